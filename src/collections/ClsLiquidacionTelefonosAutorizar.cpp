// ClsLiquidacionTelefonos: autorización electrónica de las facturas provisorias de una
// liquidación, renglón por renglón, con el componente del fisco (platform/FacturaElectronica.h).
// Cada factura autorizada cambia, en una transacción, el renglón, su asiento, su fila de IVA y su
// fila de cuenta corriente; las ya autorizadas se saltean, así que el proceso se puede repetir.
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "platform/FacturaElectronica.h"
#include "treasury/basCajas.h"
#include <optional>

using basConexiones::Ejecutar;
using basConexiones::GetRs;

namespace {

struct DocumentoLiq {
    int tipo = 99;
    QString numero = QStringLiteral("0");
};

QString SinSeparadoresLiq(QString s) {
    return s.remove(QLatin1Char('.')).remove(QLatin1Char('-')).trimmed();
}

/// El documento del comprador, o el mensaje por el que el renglón se saltea.
std::optional<DocumentoLiq> DocumentoDelRenglon(const Recordset& r, const Importe& monto, QString& mensaje) {
    const int responsable = r.Valor(QStringLiteral("AFIPResponsableId")).toInt();
    const QString nombre = r.Valor(QStringLiteral("Nombre")).toString().trimmed();
    if (responsable == 1 || responsable == 4 || responsable == 6) {
        const QString cuit = SinSeparadoresLiq(r.Valor(QStringLiteral("CUIT")).toString());
        if (cuit.isEmpty() || cuit == QLatin1String("0")) {
            mensaje = QStringLiteral("Falta Cuit de:") + nombre;
            return std::nullopt;
        }
        return DocumentoLiq{80, cuit};
    }
    const int tipoDoc = r.Valor(QStringLiteral("AFIPDocumentoId")).toInt();
    const QString nro = SinSeparadoresLiq(r.Valor(QStringLiteral("NroDoc")).toString());
    const bool sinNumero = nro.isEmpty() || nro == QLatin1String("0");
    if (!sinNumero) return DocumentoLiq{tipoDoc == 0 ? 96 : tipoDoc, nro};
    if (monto > Importe(1000)) {
        mensaje = QStringLiteral("Debe ingresar un numero de documento para facturas de mas de 1000 pesos. Cliente ") + nombre;
        return std::nullopt;
    }
    return DocumentoLiq{};
}

} // namespace

bool ClsLiquidacionTelefonos::autorizarfacturas(qint64 lngLiquidacionId) {
    try {
        if (!FacturaElectronica::Configurado()) {
            Dialogos::Mensaje(QStringLiteral("El servicio de autorización electrónica no está configurado"), Dialogos::Exclamacion);
            return false;
        }
        Recordset filas = GetRs(
            QStringLiteral("SELECT c.NroCtaCte, c.Nombre, c.CUIT, c.NroDoc, c.AFIPResponsableId, c.AFIPDocumentoId, c.ClienteId, "
                           "p.BOLETA, h.FEmision, h.Periodo, h.FVto, d.Total, d.IvaInsc, d.PjeIva, d.MontoTotal, d.Redondeo, "
                           "d.LiquidacionTelefonoDetalleId, d.Prefijo, d.NroFac, d.NroAsiento FROM LiquidacionesTelefonoDetalle d "
                           "JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
                           "JOIN Clientes c ON c.ClienteId = t.Clienteid "
                           "JOIN LiquidacionesTelefono h ON h.LiquidacionTelefonoId = d.LiquidacionTelefonoId "
                           "JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId "
                           "WHERE d.LiquidacionTelefonoId = ? ORDER BY c.NroCtaCte, d.Nro"),
            {lngLiquidacionId});
        Recordset srv = GetRs(QStringLiteral("SELECT Prefijo FROM SV_Servicios WHERE ServicioId = 1"));
        if (filas.RecordCount() == 0 || srv.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existes comprobantes"));
            return false;
        }
        const int puntoDeVenta = srv.Valor(0).toInt();
        const int provisorio = PrefijoProvisorio();
        QString cuitEmpresa = Sistema().cuit;
        cuitEmpresa.remove(QLatin1Char('-'));

        bool terminado = false;
        const bool completo = Progreso::Correr(QStringLiteral("Autorización de facturas"), [&](Progreso& p) {
            for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
                p.Avanzar();
                if (filas.Valor(QStringLiteral("Prefijo")).toInt() != provisorio) continue;
                const QString letra = filas.Valor(QStringLiteral("BOLETA")).toString().trimmed().toUpper();
                const bool esA = letra == QLatin1String("A");
                const int tipo = esA ? 1 : 6;
                const QString nombreComprobante = esA ? QStringLiteral("Fact. Elect. A") : QStringLiteral("Fact. Elect. B");
                const Importe factor = esA ? Importe::DesdeTexto(QStringLiteral("1.27")) : Importe::DesdeTexto(QStringLiteral("1.21"));
                const int codigoAlicuota = esA ? 6 : 5;
                const Importe monto = Importe::Desde(filas.Valor(QStringLiteral("MontoTotal")));
                const Importe neto = (monto / factor).Centavos();
                const Importe iva = (monto - monto / factor).Centavos();
                const Importe total = monto.Centavos();
                p.Texto(filas.Valor(QStringLiteral("Nombre")).toString().trimmed());

                QString mensaje;
                const std::optional<DocumentoLiq> doc = DocumentoDelRenglon(filas, monto, mensaje);
                if (!doc) {
                    Dialogos::Mensaje(mensaje);
                    continue;
                }
                std::unique_ptr<FacturaElectronica::Componente> fe = FacturaElectronica::Crear();
                if (!fe || !fe->Iniciar(cuitEmpresa, false, true, false)) continue;
                QStringList puntos;
                if (!fe->PuntosDeVenta(puntos)) {
                    Dialogos::Mensaje(QStringLiteral("No se pueden obtener los puntos de ventas desde el WebService. No se generará el "
                                                     "comprobante..."),
                                      Dialogos::Critico);
                    terminado = true;
                    return;
                }
                fe->FijarPuntoDeVenta(puntoDeVenta);
                QString ultimo;
                if (!fe->UltimoAutorizado(tipo, puntoDeVenta, ultimo)) {
                    Dialogos::Mensaje(QStringLiteral("No se pueden obtener el último número de comprobante para el prefijo ") +
                                          QString::number(puntoDeVenta) +
                                          QStringLiteral(" desde el WebService. No se generará el comprobante..."),
                                      Dialogos::Critico);
                    terminado = true;
                    return;
                }
                const qint64 numero = ultimo.trimmed().toLongLong() + 1;   // "0" da 1
                const QDate emision = clsContabilidad::FechaDe(filas.Valor(QStringLiteral("FEmision")));
                fe->Concepto(3);
                fe->Moneda(QStringLiteral("PES"));
                fe->TipoComprobante(tipo);
                fe->TipoDocumento(doc->tipo);
                fe->NumeroDocumento(doc->numero);
                fe->Cotizacion(QStringLiteral("1"));
                fe->FechaComprobante(emision);
                fe->FechaServicioDesde(emision);
                fe->FechaServicioHasta(emision);
                fe->FechaVencimientoPago(emision);
                fe->ImporteNoGravado(QStringLiteral("0"));
                fe->ImporteIva(iva.Texto(2));
                fe->ImporteNeto(neto.Texto(2));
                fe->ImporteExento(QStringLiteral("0"));
                fe->ImporteOtrosTributos(QStringLiteral("0"));
                fe->ImporteTotal(total.Texto(2));
                fe->NumeroComprobante(numero);
                if (!fe->AgregarIva(codigoAlicuota, neto.Texto(2), iva.Texto(2))) {
                    Dialogos::Mensaje(QStringLiteral("No se puede agregar el iva de 21 con importe $") + iva.Texto(2));
                    terminado = true;
                    return;
                }
                const FacturaElectronica::Autorizacion a = fe->Autorizar();
                // Una respuesta sin código o sin su vencimiento no es una autorización.
                if (!a.exito || a.cae.trimmed().isEmpty() || !a.vencimiento.isValid()) {
                    Dialogos::Mensaje(QStringLiteral("No se puede autorizar comprobante. ") + a.observaciones, Dialogos::Critico);
                    continue;
                }
                const QVariant id = filas.Valor(QStringLiteral("LiquidacionTelefonoDetalleId"));
                const QVariant asiento = filas.Valor(QStringLiteral("NroAsiento"));
                const QVariant cliente = filas.Valor(QStringLiteral("ClienteId"));
                const QDateTime fecha(emision, QTime(0, 0));
                const QString letraFiscal = esA ? QStringLiteral("A") : QStringLiteral("B");
                try {
                    basConexiones::Transaccion t;
                    Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET Prefijo = ?, NroFac = ?, CAE = ?, VtoCae = ?, obscae = ?, "
                                            "FechaPerDesde = ?, FechaPerHasta = ? WHERE LiquidacionTelefonoDetalleId = ?"),
                             {puntoDeVenta, numero, a.cae.trimmed(), a.vencimiento.toString(QStringLiteral("yyyyMMdd")),
                              a.observaciones.left(100), fecha, fecha, id});
                    Ejecutar(QStringLiteral("UPDATE Asientos SET Concepto = ? WHERE NroAsiento = ? AND ClienteId = ? AND ") +
                                 basConexiones::SoloFecha(QStringLiteral("Fecha")) + QStringLiteral(" = ?"),
                             {nombreComprobante + QStringLiteral("-") + QString::number(puntoDeVenta) + QStringLiteral("-") +
                                  QString::number(numero),
                              asiento, cliente, emision});
                    Ejecutar(QStringLiteral("UPDATE IVA SET Fecha = ?, FCarga = ?, DDJJ = ?, Prefijo = ?, Nro = ?, Letra = ?, Gravado = ?, "
                                            "IVAInsc = ?, NoGravado = 0 WHERE NroAsiento = ? AND ClienteId = ? AND ") +
                                 basConexiones::SoloFecha(QStringLiteral("Fecha")) + QStringLiteral(" = ?"),
                             {fecha, fecha, fecha, puntoDeVenta, numero, letraFiscal, QVariant::fromValue(neto),
                              QVariant::fromValue(iva), asiento, cliente, emision});
                    Ejecutar(QStringLiteral("UPDATE CtaCte SET Fecha = ?, Prefijo = ?, Nro = ?, Letra = ? WHERE NroAsiento = ? "
                                            "AND ClienteId = ? AND ") +
                                 basConexiones::SoloFecha(QStringLiteral("Fecha")) + QStringLiteral(" = ?"),
                             {fecha, puntoDeVenta, numero, letraFiscal, asiento, cliente, emision});
                    t.Commit();
                } catch (const ErrorErp& e) {
                    // El fisco ya otorgó el número: que no se pierda en silencio.
                    const QString aviso = QStringLiteral("La factura %1 %2 fue autorizada con el número %3 y el CAE %4, pero no se "
                                                         "pudo grabar: ")
                                              .arg(nombreComprobante,
                                                   basCajas::NumeroComprobante(provisorio, filas.Valor(QStringLiteral("NroFac"))),
                                                   QString::number(numero), a.cae.trimmed()) +
                                          e.Description;
                    basError::GrabarErrores(aviso, e.Number, e.Source, 0);
                    throw ErrorErp(e.Number, aviso, e.Source);
                }
            }
        }, int(filas.RecordCount()));
        if (completo && !terminado) Dialogos::Mensaje(QStringLiteral("Proceso Realizado"));
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.autorizarfacturas"))
}
