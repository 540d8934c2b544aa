// Proceso hijo de las pruebas: otro programa que trabaja sobre las mismas bases a la vez.
//   erp_prueba_hijo maximo <cadena> <veces> <proceso>  lee el máximo y agrega máximo + 1, en transacción
//   erp_prueba_hijo ciclo <cadena>                     graba transacciones sobre dos bases sin parar
//   erp_prueba_hijo certificadoIB <cadena> <veces> <proceso>  graba retenciones de ingresos brutos numeradas
#include "ConstructoresRetenciones.h"
//   erp_prueba_hijo asientos <cadena> <veces> <seccion> <cuenta debe> <cuenta haber> <fecha>
//                                                      graba asientos numerados por la sección
#include "ContabilidadPrueba.h"
//   erp_prueba_hijo cajas <cadena> recibos|corte ...    graba comprobantes de caja (ver CajasPrueba.h)
//   erp_prueba_hijo rendicion <cadena> importar|importarsinfin|exportar ...
//                                                      importa o exporta una rendición (ver RendicionPrueba.h)
#include "CajasPrueba.h"
#include "RendicionPrueba.h"
//   erp_prueba_hijo arreglos <cadena> <primer asiento> <cantidad>
//                                                      corrige asientos sin parar (ver ArreglosPrueba.h)
#include "ArreglosPrueba.h"
//   erp_prueba_hijo rehecho <cadena> <primer número> <cantidad>
//                                                      rehace facturas sin parar (ver RehechoPrueba.h)
#include "RehechoPrueba.h"
//   erp_prueba_hijo arqueos <cadena> <usuario> <prefijo> <caja> <diferencia> <retiro> <veces>
//                                                      arquea la caja del usuario (ver ArqueoPrueba.h)
//   erp_prueba_hijo cierresArqueo <cadena> <segunda caja> <supervisor> <prefijo> <cuentas...>
//                                                      supervisa y anula arqueos sin parar (ver ArqueoPrueba.h)
#include "ArqueoPrueba.h"
//   erp_prueba_hijo bienes <cadena> <subrubro> <proveedor>  graba bienes de uso con su factura (ver BienesUsoPrueba.h)
#include "BienesUsoPrueba.h"
//   erp_prueba_hijo cheques <cadena> entregar <cheque> <comprobante> <parte> <señal>
//                                                      entrega un cheque a la vez que otro (ver ChequesPrueba.h)
#include "ChequesPrueba.h"
//   erp_prueba_hijo cliente <cadena> <nro> <nombre> <señal>
//                                                      prepara un cliente nuevo, avisa "listo", espera que
//                                                      exista el archivo <señal> y lo graba: "grabado" o
//                                                      "rechazado <origen>|<texto>" (un mensaje de negocio)
//   erp_prueba_hijo aplicaciones <cadena> <veces> <proceso> <clienteId>
//                                                      graba aplicaciones de pagos (ver AplicacionesPrueba.h)
#include "AplicacionesPrueba.h"
//   erp_prueba_hijo articulos <cadena>                 graba artículos nuevos sin parar (ver ArticulosPrueba.h)
//   erp_prueba_hijo numeracion <cadena> <usuario> <veces> <S/N>  toma números de facturas A (ver ArticulosPrueba.h)
#include "ArticulosPrueba.h"
//   erp_prueba_hijo autorizar <cadena> <usuario> <veces> ...  graba facturas electrónicas y las autoriza
//                                                      (ver AutorizacionPrueba.h)
#include "AutorizacionPrueba.h"
//   erp_prueba_hijo generar <cadena> <usuario> <veces> ...  crea facturas electrónicas por la creación de
//                                                      comprobantes (ver ComprobantesVentaPrueba.h)
#include "ComprobantesVentaPrueba.h"
//   erp_prueba_hijo cereales <cadena> <veces> <contrato> graba entregas de kilos del contrato (ver CerealesPrueba.h)
//   erp_prueba_hijo cartasporte <cadena> una|adelanto|corte|derivadas ...  graba cartas de porte, adelantos y
//                                                      cartas derivadas (ver CerealesPrueba.h)
#include "CerealesPrueba.h"
//   erp_prueba_hijo ventas <cadena> numerar|corte ...  graba comprobantes de ventas (ver VentasPrueba.h)
//   erp_prueba_hijo rendicionVentas <cadena> <carpeta> <fecha>  importa la rendición de ventas de ese día (ver VentasPrueba.h)
#include "VentasPrueba.h"
#include "IntegracionPrueba.h"
//   erp_prueba_hijo cobranzaAsientos <cadena> <veces>  toma números de asiento de la cobranza de la
//                                                      cuenta corriente y los graba, en transacción
#include "collections/CobranzaCtaCte.h"
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/base/Entorno.h"
#include "clients/clsClientes.h"
#include <QFileInfo>
#include <QThread>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace basConexiones;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) return 2;
    QTemporaryDir dir;
    Entorno::SetCarpetaDatos(dir.path());
    UsarCadena(a[2]);
    try {
        if (a[1] == QLatin1String("maximo")) {
            const int veces = a.value(3).toInt();
            const QString proceso = a.value(4);
            for (int i = 0; i < veces; ++i) {
                BeginT();
                Recordset rs = GetRsT(QStringLiteral("SELECT COALESCE(MAX(Numero), 0) AS M FROM Numeros"));
                const qint64 siguiente = rs.Fields(0).toLongLong() + 1;
                Ejecutar(QStringLiteral("INSERT INTO Numeros (Numero, Proceso) VALUES (?, ?)"), {siguiente, proceso});
                CommitT();
            }
            return 0;
        }
        if (a[1] == QLatin1String("certificadoIB")) return HijoCertificadosIngBrutos(a);
        if (a[1] == QLatin1String("arqueos")) return HijoArqueos(a);
        if (a[1] == QLatin1String("cierresArqueo")) return HijoCierresArqueo(a);
        if (a[1] == QLatin1String("asientos")) return HijoAsientos(a);
        if (a[1] == QLatin1String("cajas")) return HijoCajas(a);
        if (a[1] == QLatin1String("rendicion")) return HijoRendicion(a);
        if (a[1] == QLatin1String("periodocaja")) return HijoPeriodoCaja(a);
        if (a[1] == QLatin1String("arreglos")) return HijoArreglos(a);
        if (a[1] == QLatin1String("rehecho")) return HijoRehecho(a);
        if (a[1] == QLatin1String("bienes")) return HijoBienesUso(a);
        if (a[1] == QLatin1String("cheques")) return HijoCheques(a);
        if (a[1] == QLatin1String("aplicaciones")) return HijoAplicaciones(a);
        if (a[1] == QLatin1String("articulos")) return HijoArticulos(a);
        if (a[1] == QLatin1String("numeracion")) return HijoNumeracion(a);
        if (a[1] == QLatin1String("autorizar")) return HijoAutorizar(a);
        if (a[1] == QLatin1String("generar")) return HijoGenerarComprobantes(a);
        if (a[1] == QLatin1String("cereales")) return HijoCereales(a);
        if (a[1] == QLatin1String("cartasporte")) return HijoCartasPorte(a);
        if (a[1] == QLatin1String("intercambio")) return HijoIntercambioCartas(a);
        if (a[1] == QLatin1String("ventas")) return HijoVentas(a);
        if (a[1] == QLatin1String("rendicionVentas")) return HijoRendicionVentas(a);
        if (a[1] == QLatin1String("cobranzaAsientos")) {
            for (int i = 0; i < a.value(3).toInt(); ++i) {
                Transaccion t;
                const qint64 n = CobranzaCtaCte::SiguienteAsiento();
                // Uno de cada dos queda solo en el diario: el número sigue a los dos lugares.
                if (i % 2 == 0) Ejecutar(QStringLiteral("INSERT INTO MovCaja (AsientoId, TipoComprobanteId) VALUES (?, 2)"), {n});
                Ejecutar(QStringLiteral("INSERT INTO Asientos (NroAsiento, CuentaContableId) VALUES (?, 1)"), {n});
                t.Commit();
            }
            return 0;
        }
        if (a[1] == QLatin1String("cliente")) {
            clsClientes c;
            c.Agregar();
            c.SetCampos(QStringLiteral("NroCtaCte"), a.value(3).toLongLong());
            c.SetCampos(QStringLiteral("Nombre"), a.value(4));
            std::printf("listo\n");
            std::fflush(stdout);
            while (!QFileInfo::exists(a.value(5))) QThread::msleep(2);
            try {
                c.grabar();
                std::printf("grabado\n");
            } catch (const ErrorErp& e) {
                if (e.Number != Err::Negocio) throw;
                std::printf("rechazado %s|%s\n", e.Source.toUtf8().constData(), e.Description.toUtf8().constData());
            }
            std::fflush(stdout);
            return 0;
        }
        if (a[1] == QLatin1String("ciclo")) {
            Recordset r = GetRs(QStringLiteral("SELECT COALESCE(MAX(K), 0) FROM Movs"));
            qint64 k = r.Fields(0).toLongLong();
            const QString otra = Tabla(BasesPrueba::Sistema, QStringLiteral("Movs2"));
            for (;;) {
                ++k;
                BeginT();
                for (int parte = 1; parte <= 3; ++parte)
                    Ejecutar(QStringLiteral("INSERT INTO Movs (K, Parte, Texto) VALUES (?, ?, ?)"),
                             {k, parte, QString(200, QChar('x'))});
                Ejecutar(QStringLiteral("INSERT INTO ") + otra + QStringLiteral(" (K) VALUES (?)"), {k});
                CommitT();
                std::printf("ok %lld\n", static_cast<long long>(k));
                std::fflush(stdout);
            }
        }
    } catch (const ErrorErp& e) {
        std::fprintf(stderr, "%s (%d) %s\n", qPrintable(e.Description), e.Number, qPrintable(e.Source));
        return 1;
    }
    return 2;
}
