// Las importaciones de archivos de texto que leen de a un renglón (LectorRenglones) y graban lo leído
// de una vez, cada una como la llama el programa, según el primer byte de la entrada:
//   0: el padrón de otra oficina (clsClientes::ImportarPadronClientes, que reemplaza el padrón; el
//      segundo byte impar, con sus secciones de afiliados: PadronAfiliados);
//   1: las cuotas de la aseguradora (clsClientes::ImportarPadronClientesSancor);
//   2: las cartas de porte de otra instalación (ClsCartasPorte::ImportarCP: CP.txt y CtaCteKg.txt,
//      separados en la entrada por un byte 0);
//   3: la rendición de ventas de una sucursal (clsVentasImpresion::ImportarRendicion: asientos, cuenta
//      corriente e IVA, separados por un byte 0);
//   4: la lista de CUIT apócrifos de la AFIP contra el padrón (clsClientes::Reproweb);
//   5: un archivo de pagos de un ente recaudador (clsCobranzasBancarias::Importar; el segundo byte,
//      el medio).
// Lo que no se lee es un ErrorErp con su mensaje y no graba nada; cada entrada empieza con las tablas
// que graban vacías.
#include "Objetivo.h"
#include "clients/clsClientes.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "grain/ClsCartasPorte.h"
#include "sales/clsVentasImpresion.h"
#include "treasury/clsCobranzasBancarias.h"
#include <QDir>
#include <QFile>

namespace {

const char* const TablasImportadas[] = {"Clientes", "ClientesSocios", "CtaCte", "CartasPorte", "CtaCteKg", "Asientos", "IVA",
                                        "ArchivoRoela", "ArchivoBancor", "ArchivoConvenio"};

void VaciarImportadas() {
    for (const char* t : TablasImportadas) basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

qint64 FilasImportadas() {
    qint64 n = 0;
    for (const char* t : TablasImportadas)
        n += basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).Valor(0).toLongLong();
    return n;
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) Fuzz::Falla("importaciones_texto", ruta);
}

/// Los archivos de un juego, separados por un byte 0, en la carpeta y con los nombres dados (los que
/// la entrada no trae no están).
void EscribirJuego(const QString& carpeta, const QStringList& nombres, const QByteArray& bytes) {
    QDir().mkpath(carpeta);
    const QList<QByteArray> partes = bytes.split('\0');
    for (int i = 0; i < nombres.size(); ++i) {
        const QString ruta = QDir(carpeta).filePath(nombres[i]);
        QFile::remove(ruta);
        if (i < partes.size()) Escribir(ruta, partes[i]);
    }
}

} // namespace

ERP_OBJETIVO(importaciones_texto) {
    if (largo < 2) return 0;
    const QString datosPrograma = Fuzz::PrepararEmpresa();
    // Dos cuentas del plan para los asientos de una rendición.
    static const bool cuentas = [] {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PlanCuentas (CuentaContableId, Codigo, Nombre, Tip_Cta) VALUES "
                                                      "(1, '01010101', 'CAJA', '04'), (2, '04010101', 'VENTAS', '04')"));
        return true;
    }();
    (void)cuentas;
    VaciarImportadas();
    const int cual = datos[0] % 6;
    const QByteArray resto = Fuzz::Bytes(datos + 1, largo - 1);
    const QString archivo = datosPrograma + QStringLiteral("/importar/entrada.txt");
    const QDate dia(2024, 3, 5);
    try {
        switch (cual) {
        case 0:
            if (uchar(resto[0]) & 1) Opciones::Activar(QStringLiteral("PadronAfiliados"));
            else Opciones::Apagar(QStringLiteral("PadronAfiliados"));
            EscribirJuego(QFileInfo(archivo).absolutePath(), {QStringLiteral("entrada.txt")}, resto.mid(1));
            clsClientes().ImportarPadronClientes(archivo);
            break;
        case 1:
            EscribirJuego(QFileInfo(archivo).absolutePath(), {QStringLiteral("entrada.txt")}, resto);
            clsClientes().ImportarPadronClientesSancor(archivo);
            break;
        case 2: {
            const QString carpeta = datosPrograma + QStringLiteral("/cartas");
            EscribirJuego(carpeta, {QStringLiteral("CP.txt"), QStringLiteral("CtaCteKg.txt")}, resto);
            ClsCartasPorte().ImportarCP(carpeta + QStringLiteral("/CP.txt"));
            break;
        }
        case 3: {
            const QString carpeta = clsVentasImpresion::CarpetaRendicion(dia);
            EscribirJuego(carpeta, {QStringLiteral("AsientosVta05032024.txt"), QStringLiteral("CtaCteVta05032024.txt"), QStringLiteral("IVAVta05032024.txt")},
                          resto);
            clsVentasImpresion().ImportarRendicion(dia);
            break;
        }
        case 4: {
            EscribirJuego(QFileInfo(archivo).absolutePath(), {QStringLiteral("entrada.txt")}, resto);
            const QStringList lineas = clsClientes().Reproweb(archivo, dia);
            // Sin comprobantes "A" en el libro de IVA, ninguna entrada de la lista coincide.
            if (!lineas.isEmpty()) Fuzz::Falla("importaciones_texto", QStringLiteral("la lista coincidió sin comprobantes: ") + lineas.first());
            break;
        }
        case 5:
            EscribirJuego(QFileInfo(archivo).absolutePath(), {QStringLiteral("entrada.txt")}, resto.mid(1));
            clsCobranzasBancarias::Importar(1 + uchar(resto[0]) % 3, archivo);
            break;
        }
    } catch (const ErrorErp& e) {
        if (e.Description.isEmpty()) Fuzz::Falla("importaciones_texto", QStringLiteral("un rechazo sin mensaje (importación %1)").arg(cual));
        if (FilasImportadas() != 0)
            Fuzz::Falla("importaciones_texto", QStringLiteral("un archivo rechazado grabó filas (importación %1): %2").arg(cual).arg(e.Description));
    }
    return 0;
}
