// ClsLiquidacionTelefonos: autorización electrónica de las facturas provisorias de una
// liquidación, renglón por renglón, con el componente del fisco (platform/FacturaElectronica.h).
// Cada renglón se anota antes de pedir (número y estado "E"), la respuesta se guarda primero
// ("C" con el código, o "R") y una transacción cambia el renglón, su asiento, su fila de IVA y su
// fila de cuenta corriente; las ya autorizadas se saltean, así que el proceso se puede repetir.
// Los renglones son un origen de pedidos de la recuperación de las autorizaciones.
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "ledger/clsContabilidad.h"
#include "platform/FacturaElectronica.h"
#include "ledger/basCajas.h"
#include <optional>

using basConexiones::Ejecutar;
using basConexiones::GetRs;
namespace bae = basAutorizacionElectronica;

namespace {

// The same text is the origin's registered name and the mark on each request, so both must stay
// equal for a request to be traced back to this origin.
const QString OrigenTelefonia = QStringLiteral("LiquidacionesTelefonoDetalle");

// The defaults, type 99 and number "0", are what a buyer without a document number is sent with.
struct DocumentoLiq {
    int tipo = 99;
    QString numero = QStringLiteral("0");
};

// Works on its own copy, so the caller's text is not altered: "12.345.678" becomes "12345678".
QString SinSeparadoresLiq(QString s) {
    return s.remove(QLatin1Char('.')).remove(QLatin1Char('-')).trimmed();
}

/// El documento del comprador, o el mensaje por el que el renglón se saltea.
std::optional<DocumentoLiq> DocumentoDelRenglon(const Recordset& r, const Importe& monto, QString& mensaje) {
    const int responsable = r.Valor(QStringLiteral("AFIPResponsableId")).toInt();
    const QString nombre = r.Valor(QStringLiteral("Nombre")).toString().trimmed();
    // These three categories must have a CUIT, whatever the amount. An empty one or "0" skips the
    // row with a message.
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
    // A number without a document type is sent as type 96.
    if (!sinNumero) return DocumentoLiq{tipoDoc == 0 ? 96 : tipoDoc, nro};
    // The limit itself is accepted: 1000.00 without a document passes and 1000.01 is refused.
    if (monto > Importe(1000)) {
        mensaje = QStringLiteral("Debe ingresar un numero de documento para facturas de mas de 1000 pesos. Cliente ") + nombre;
        return std::nullopt;
    }
    return DocumentoLiq{};
}

/// Los renglones de las liquidaciones con su cliente, su encabezado y su plan (uno, todos los de
/// una liquidación o los de un estado de autorización).
const QString ConsultaRenglonesLiq = QStringLiteral(
    "SELECT c.NroCtaCte, c.Nombre, c.CUIT, c.NroDoc, c.AFIPResponsableId, c.AFIPDocumentoId, c.ClienteId, p.BOLETA, h.FEmision, "
    "h.Periodo, h.FVto, d.Total, d.IvaInsc, d.PjeIva, d.MontoTotal, d.Redondeo, d.LiquidacionTelefonoDetalleId, d.Prefijo, d.NroFac, "
    "d.NroAsiento, d.AfipNumero, d.AfipEstado, d.AfipFecha FROM LiquidacionesTelefonoDetalle d "
    "JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
    "JOIN Clientes c ON c.ClienteId = t.Clienteid "
    "JOIN LiquidacionesTelefono h ON h.LiquidacionTelefonoId = d.LiquidacionTelefonoId "
    "JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId ");

// Case and surrounding blanks do not matter. Anything other than "A", an empty BOLETA included, is
// handled as "B" throughout this code.
bool EsLetraALiq(const Recordset& r) { return r.Valor(QStringLiteral("BOLETA")).toString().trimmed().toUpper() == QLatin1String("A"); }
int CodigoLiq(const Recordset& r) { return EsLetraALiq(r) ? 1 : 6; }

/// Neto e IVA de la factura desde su total M con el factor fijo f de su tipo (1.27 la "A", 1.21 la
/// "B"): M / f y M − M / f, cada uno redondeado una sola vez, a centavos.
struct NetoIvaLiq { Importe neto, iva; };
// A "B" total of 121 gives 121 / 1.21 = 100.00 net and 121 * 0.21 / 1.21 = 21.00 tax. An "A" total
// of 127 gives 100.00 and 27.00.
NetoIvaLiq NetoIvaDeLiq(const Importe& monto, bool esA) {
    const Importe factor = esA ? Importe::DesdeTexto(QStringLiteral("1.27")) : Importe::DesdeTexto(QStringLiteral("1.21"));
    return {monto.Dividir(factor, 2), Importe::Proporcion(monto, factor - Importe(1), factor, 2)};
}
QString NombreComprobanteLiq(const Recordset& r) {
    return EsLetraALiq(r) ? QStringLiteral("Fact. Elect. A") : QStringLiteral("Fact. Elect. B");
}
// Returns 0 when the service row does not exist, and autorizarfacturas refuses to start with 0.
int PuntoVentaServicioLiq() {
    Recordset srv = GetRs(QStringLiteral("SELECT Prefijo FROM SV_Servicios WHERE ServicioId = 1"));
    return srv.Eof() ? 0 : srv.Valor(0).toInt();
}

/// Renumera el renglón ya concedido ("C"): el renglón, su asiento, su IVA y su cuenta corriente.
void RenumerarRenglonLiq(const Recordset& f, int puntoDeVenta) {
    const bool esA = EsLetraALiq(f);
    const auto [neto, iva] = NetoIvaDeLiq(Importe::Desde(f.Valor(QStringLiteral("MontoTotal"))), esA);
    // The number is the one noted on the row before the request was sent, so the renumbering can
    // be finished later without asking the service again.
    const qint64 numero = f.Valor(QStringLiteral("AfipNumero")).toLongLong();
    const QDate emision = clsContabilidad::FechaDe(f.Valor(QStringLiteral("FEmision")));
    const QDateTime fecha(emision, QTime(0, 0));
    const QVariant id = f.Valor(QStringLiteral("LiquidacionTelefonoDetalleId"));
    const QVariant asiento = f.Valor(QStringLiteral("NroAsiento"));
    const QVariant cliente = f.Valor(QStringLiteral("ClienteId"));
    const QString letraFiscal = esA ? QStringLiteral("A") : QStringLiteral("B");
    basConexiones::Transaccion t;
    // This update is the gate for the rest. It requires state 'C' and clears it in the same
    // statement, so a second run over the same row changes nothing and leaves before the ledger is
    // touched.
    const qint64 n = Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET Prefijo = ?, NroFac = ?, FechaPerDesde = ?, "
                                             "FechaPerHasta = ?, AfipEstado = NULL WHERE LiquidacionTelefonoDetalleId = ? AND "
                                             "AfipEstado = 'C'"),
                              {puntoDeVenta, numero, fecha, fecha, id});
    if (n != 1) return;   // otro equipo ya lo terminó
    // Ledger, tax and current-account rows are found by entry number, customer and issue date. The
    // three placeholders come last in each statement, so asiento, cliente and emision must close
    // every parameter list in that order.
    const QString donde = QStringLiteral(" WHERE NroAsiento = ? AND ClienteId = ? AND ") + basConexiones::SoloFecha(QStringLiteral("Fecha")) +
                          QStringLiteral(" = ?");
    Ejecutar(QStringLiteral("UPDATE Asientos SET Concepto = ?") + donde,
             {NombreComprobanteLiq(f) + QStringLiteral("-") + QString::number(puntoDeVenta) + QStringLiteral("-") + QString::number(numero),
              asiento, cliente, emision});
    // Net and tax are worked out again from MontoTotal with the same function used for the
    // request, so the tax book matches the authorised amounts.
    Ejecutar(QStringLiteral("UPDATE IVA SET Fecha = ?, FCarga = ?, DDJJ = ?, Prefijo = ?, Nro = ?, Letra = ?, Gravado = ?, IVAInsc = ?, "
                            "NoGravado = 0") +
                 donde,
             {fecha, fecha, fecha, puntoDeVenta, numero, letraFiscal, QVariant::fromValue(neto), QVariant::fromValue(iva), asiento, cliente,
              emision});
    // Prefix, number and letter here are the same values just written to the tax row, which keeps
    // both records pointing at one invoice.
    Ejecutar(QStringLiteral("UPDATE CtaCte SET Fecha = ?, Prefijo = ?, Nro = ?, Letra = ?") + donde,
             {fecha, puntoDeVenta, numero, letraFiscal, asiento, cliente, emision});
    t.Commit();
}

/// Los renglones de las liquidaciones como origen de pedidos de autorización.
class OrigenTelefonos : public bae::Origen {
public:
    QString Nombre() const override { return OrigenTelefonia; }

    // Lists the rows whose authorisation was started and not finished: 'E' was noted before
    // asking, and 'C' was granted but not yet renumbered. With puntoVenta 0 or less there is no
    // filter and codigo is ignored.
    QVector<bae::Pedido> Pendientes(int puntoVenta, int codigo) override {
        QVector<bae::Pedido> r;
        Recordset f = GetRs(ConsultaRenglonesLiq + QStringLiteral("WHERE d.AfipEstado IN ('E', 'C')"));
        if (f.Eof()) return r;
        // The point of sale comes from the service and not from the row, because the row keeps its
        // provisional prefix until it is renumbered.
        const int punto = PuntoVentaServicioLiq();
        for (; !f.Eof(); f.MoveNext()) {
            bae::Pedido p;
            p.origen = OrigenTelefonia;
            // The key has a single element, the detail row id, which the other methods read back
            // with value(0).
            p.clave = {f.Valor(QStringLiteral("LiquidacionTelefonoDetalleId"))};
            p.codigo = CodigoLiq(f);
            p.puntoVenta = punto;
            if (puntoVenta > 0 && (p.puntoVenta != puntoVenta || p.codigo != codigo)) continue;
            p.nombre = QStringLiteral("La factura de teléfonos de ") + f.Valor(QStringLiteral("Nombre")).toString().trimmed();
            p.numero = f.Valor(QStringLiteral("AfipNumero")).toLongLong();
            p.estado = bae::EstadoDe(f.Valor(QStringLiteral("AfipEstado")));
            p.hora = f.Valor(QStringLiteral("AfipFecha")).toDateTime();
            r.append(p);
        }
        return r;
    }

    void GuardarConcedida(const bae::Pedido& p, const QString& cae, const QDate& vencimiento, const QString& observaciones) override {
        GuardarConcedidaLiq(p.clave.value(0), cae, vencimiento, observaciones);
    }
    // Static and based on the row id, so that autorizarfacturas and the recovery store a granted
    // answer through the same code.
    static void GuardarConcedidaLiq(const QVariant& id, const QString& cae, const QDate& vencimiento, const QString& observaciones) {
        basConexiones::Transaccion t;
        // The answer is accepted only while the row is in state 'E', so one already stored is not
        // overwritten. The due date is kept as text, for example "20260310", and the remarks are
        // cut to 100 characters.
        Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET CAE = ?, VtoCae = ?, obscae = ?, AfipEstado = 'C' WHERE "
                                "LiquidacionTelefonoDetalleId = ? AND AfipEstado = 'E'"),
                 {cae.trimmed(), vencimiento.toString(QStringLiteral("yyyyMMdd")), observaciones.left(100), id});
        t.Commit();
    }

    void Renumerar(const bae::Pedido& p) override {
        // The row is read again, so the number used is the one stored in AfipNumero. If another
        // station has already finished it, the state is no longer 'C' and nothing happens.
        Recordset f = GetRs(ConsultaRenglonesLiq + QStringLiteral("WHERE d.LiquidacionTelefonoDetalleId = ? AND d.AfipEstado = 'C'"),
                            {p.clave.value(0)});
        if (!f.Eof()) RenumerarRenglonLiq(f, p.puntoVenta);
    }

    void Limpiar(const bae::Pedido& p) override {
        basConexiones::Transaccion t;
        // Returns the row to its state before the request. Requiring 'E' keeps a granted
        // authorisation from being wiped.
        Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET AfipEstado = NULL, AfipNumero = NULL, AfipFecha = NULL WHERE "
                                "LiquidacionTelefonoDetalleId = ? AND AfipEstado = 'E'"),
                 {p.clave.value(0)});
        t.Commit();
    }

    // Rebuilds from the stored row what autorizarfacturas sent: the same document rules, the same
    // issue date and the total rounded to cents. A change to how the request is filled in has to
    // be made here as well, or the two will stop matching.
    bae::Enviado DatosEnviados(const bae::Pedido& p) override {
        bae::Enviado e;
        Recordset f = GetRs(ConsultaRenglonesLiq + QStringLiteral("WHERE d.LiquidacionTelefonoDetalleId = ?"), {p.clave.value(0)});
        if (f.Eof()) return e;
        const Importe monto = Importe::Desde(f.Valor(QStringLiteral("MontoTotal")));
        QString mensaje;
        const std::optional<DocumentoLiq> doc = DocumentoDelRenglon(f, monto, mensaje);
        // Without a valid document the type and number keep their defaults, while date and total
        // are still filled in.
        if (doc) {
            e.tipoDocumento = doc->tipo;
            e.numeroDocumento = doc->numero;
        }
        e.fecha = clsContabilidad::FechaDe(f.Valor(QStringLiteral("FEmision")));
        e.total = monto.Centavos();
        return e;
    }
};

ERP_REGISTRAR { bae::RegistrarOrigen(std::make_shared<OrigenTelefonos>()); }

} // namespace

// Each provisional row goes through the same steps: take the next number, note it on the row, ask,
// store the answer and renumber. In the loop over the rows, "continue" skips one row, while
// "return" leaves the lambda and ends the whole run.
bool ClsLiquidacionTelefonos::autorizarfacturas(qint64 lngLiquidacionId) {
    try {
        if (!FacturaElectronica::Configurado()) {
            Dialogos::Mensaje(QStringLiteral("El servicio de autorización electrónica no está configurado"), Dialogos::Exclamacion);
            return false;
        }
        // Lo que quedó a medias de otras autorizaciones, antes de leer los renglones.
        bae::Recuperar();
        Recordset filas = GetRs(ConsultaRenglonesLiq + QStringLiteral("WHERE d.LiquidacionTelefonoId = ? ORDER BY c.NroCtaCte, d.Nro"),
                                {lngLiquidacionId});
        const int puntoDeVenta = PuntoVentaServicioLiq();
        // A missing service row is reported with the same message as a settlement without rows,
        // because the point of sale is then 0.
        if (filas.RecordCount() == 0 || puntoDeVenta == 0) {
            Dialogos::Mensaje(QStringLiteral("No existes comprobantes"));
            return false;
        }
        const int provisorio = PrefijoProvisorio();
        bool homologacion = true;
        const QString cuitEmpresa = bae::CuitAfip(&homologacion);

        // The lambda cannot return a result to this method, so the flag carries out the news that
        // the run was cut short.
        bool terminado = false;
        const bool completo = Progreso::Correr(QStringLiteral("Autorización de facturas"), [&](Progreso& p) {
            for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
                p.Avanzar();
                // Renumbering replaces the provisional prefix, so a row finished in an earlier run
                // is skipped here.
                if (filas.Valor(QStringLiteral("Prefijo")).toInt() != provisorio) continue;
                // Un pedido sin resolver (en curso en otro equipo): no se vuelve a pedir.
                const QString estado = filas.Valor(QStringLiteral("AfipEstado")).toString().trimmed().toUpper();
                if (estado == QLatin1String("E") || estado == QLatin1String("C")) continue;
                const bool esA = EsLetraALiq(filas);
                const int tipo = CodigoLiq(filas);
                const QString nombreComprobante = NombreComprobanteLiq(filas);
                // The rate code must agree with the factor in NetoIvaDeLiq: 6 goes with 1.27 and 5
                // with 1.21. Changing one without the other would declare a rate that does not
                // match the amounts.
                const int codigoAlicuota = esA ? 6 : 5;
                const Importe monto = Importe::Desde(filas.Valor(QStringLiteral("MontoTotal")));
                const auto [neto, iva] = NetoIvaDeLiq(monto, esA);
                const Importe total = monto.Centavos();
                const QString cliente = filas.Valor(QStringLiteral("Nombre")).toString().trimmed();
                p.Texto(cliente);

                QString mensaje;
                const std::optional<DocumentoLiq> doc = DocumentoDelRenglon(filas, monto, mensaje);
                // A customer with missing data does not stop the run: the message is shown and the
                // next row follows.
                if (!doc) {
                    Dialogos::Mensaje(mensaje);
                    continue;
                }
                // Each row gets its own component, so nothing loaded for one invoice carries over
                // to the next.
                std::unique_ptr<FacturaElectronica::Componente> fe = FacturaElectronica::Crear();
                if (!fe) continue;
                // A failure with an error text ends the run, while one without text skips just
                // this row.
                if (!fe->Iniciar(cuitEmpresa, homologacion, true, false)) {
                    // Sin certificado, clave o ingreso: ningún renglón se podrá autorizar.
                    if (!fe->UltimoError().isEmpty()) {
                        Dialogos::Mensaje(fe->UltimoError(), Dialogos::Critico);
                        terminado = true;
                        return;
                    }
                    continue;
                }
                QStringList puntos;
                // A failure here ends the run before anything has been noted on the row.
                if (!fe->PuntosDeVenta(puntos)) {
                    Dialogos::Mensaje(bae::FallaServicio(QStringLiteral("No se pueden obtener los puntos de ventas desde el WebService. No se "
                                                                        "generará el comprobante..."),
                                                         *fe, QStringLiteral("clsLiquidacionTelefonos.autorizarfacturas")),
                                      Dialogos::Critico);
                    terminado = true;
                    return;
                }
                const QVariant id = filas.Valor(QStringLiteral("LiquidacionTelefonoDetalleId"));
                // The component is filled once per row, and a retry changes just the number.
                // Without this flag each new attempt would call AgregarIva again for the same
                // invoice.
                bool cargado = false;
                // There is no limit in the loop itself. Each "continue" below checks the attempt
                // count, and the other paths leave with break or return.
                for (int intento = 1;; ++intento) {
                    QString error;
                    // The wait comes before asking for the last number and is repeated on each
                    // attempt, since a request still open for this point of sale and type could
                    // take the next number.
                    if (!bae::EsperarLibre(puntoDeVenta, tipo, fe.get(), error)) {
                        Dialogos::Mensaje(error, Dialogos::Critico);
                        terminado = true;
                        return;
                    }
                    fe->FijarPuntoDeVenta(puntoDeVenta);
                    fe->NombreComprobante(QStringLiteral("La factura de teléfonos de ") + cliente);
                    QString ultimo;
                    if (!fe->UltimoAutorizado(tipo, puntoDeVenta, ultimo)) {
                        Dialogos::Mensaje(bae::FallaServicio(QStringLiteral("No se pueden obtener el último número de comprobante para el prefijo ") +
                                                                 QString::number(puntoDeVenta) +
                                                                 QStringLiteral(" desde el WebService. No se generará el comprobante..."),
                                                             *fe, QStringLiteral("clsLiquidacionTelefonos.autorizarfacturas")),
                                          Dialogos::Critico);
                        terminado = true;
                        return;
                    }
                    // The number is calculated again on each attempt, because another station may
                    // have used the previous one in the meantime.
                    const qint64 numero = ultimo.trimmed().toLongLong() + 1;   // "0" da 1
                    const QDate emision = clsContabilidad::FechaDe(filas.Valor(QStringLiteral("FEmision")));
                    if (!cargado) {
                        fe->Concepto(3);
                        fe->Moneda(QStringLiteral("PES"));
                        fe->TipoComprobante(tipo);
                        fe->TipoDocumento(doc->tipo);
                        fe->NumeroDocumento(doc->numero);
                        fe->Cotizacion(QStringLiteral("1"));
                        // The invoice, service period and payment due dates are all the issue
                        // date. RenumerarRenglonLiq later writes that same date to the period
                        // columns of the row.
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
                    }
                    fe->NumeroComprobante(numero);
                    // The check on cargado comes first, so on a retry AgregarIva is not called at
                    // all.
                    if (!cargado && !fe->AgregarIva(codigoAlicuota, neto.Texto(2), iva.Texto(2))) {
                        Dialogos::Mensaje(QStringLiteral("No se puede agregar el iva de 21 con importe $") + iva.Texto(2));
                        terminado = true;
                        return;
                    }
                    cargado = true;
                    // El renglón queda anotado antes del pedido.
                    const bool anotado = bae::AnotarEnvio(puntoDeVenta, tipo, [&] {
                        // The conditions let a single station take the row: it must still be
                        // provisional and have no state or a rejected one. Once it is 'E', the
                        // same update from elsewhere changes 0 rows, and the comparison with 1
                        // gives false.
                        return Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET AfipNumero = ?, AfipEstado = 'E', "
                                                       "AfipFecha = ? WHERE LiquidacionTelefonoDetalleId = ? AND Prefijo = ? AND "
                                                       "(AfipEstado IS NULL OR AfipEstado = 'R')"),
                                       {numero, Entorno::Ahora(), id, provisorio}) == 1;
                    });
                    if (!anotado) {
                        // Attempts 1 to 4 start over with a fresh number. The fifth gives up on
                        // this row without a message and goes on to the next.
                        if (intento < 5) continue;
                        break;   // lo está autorizando otro equipo
                    }
                    const FacturaElectronica::Autorizacion a = fe->Autorizar();
                    // Describes the request with the same origin, key and code that Pendientes
                    // would give it, so the shared methods can act on it.
                    bae::Pedido pedido;
                    pedido.origen = OrigenTelefonia;
                    pedido.clave = {id};
                    pedido.codigo = tipo;
                    pedido.puntoVenta = puntoDeVenta;
                    pedido.numero = numero;
                    pedido.nombre = QStringLiteral("La factura de teléfonos de ") + cliente;
                    OrigenTelefonos origen;
                    if (a.resultado == FacturaElectronica::Resultado::Rechazada) {
                        // A rejection with this code is retried with a newly read number on
                        // attempts 1 and 2, and the third is recorded as final.
                        if (a.observaciones.contains(QLatin1String("10016")) && intento < 3) {
                            // The row is in state 'E' at this point. Unless it is cleared, the
                            // update that notes the next attempt would find no row to change.
                            origen.Limpiar(pedido);
                            continue;
                        }
                        basConexiones::Transaccion t;
                        // A rejected row keeps its provisional prefix, and the noting update
                        // accepts 'R', so a later run can ask for it again.
                        Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET AfipEstado = 'R', obscae = ? WHERE "
                                                "LiquidacionTelefonoDetalleId = ? AND AfipEstado = 'E'"),
                                 {a.observaciones.left(100), id});
                        t.Commit();
                        Dialogos::Mensaje(QStringLiteral("No se puede autorizar comprobante. ") + a.observaciones, Dialogos::Critico);
                        // A rejection concerns this invoice alone, so the run goes on with the
                        // next row.
                        break;
                    }
                    // Una respuesta sin código o sin su vencimiento no es una autorización: no se sabe.
                    if (a.resultado == FacturaElectronica::Resultado::Desconocida || a.cae.trimmed().isEmpty() ||
                        !a.vencimiento.isValid()) {
                        // Neither 'C' nor 'R' is written, because the service may have used the
                        // number. The run stops too, since the next invoice would take its number
                        // from a sequence that is still in doubt.
                        bae::MarcarAbandonado(pedido);
                        Dialogos::Mensaje(QStringLiteral("La autorización de la factura de %1 quedó pendiente de verificación: %2")
                                              .arg(cliente, a.observaciones),
                                          Dialogos::Exclamacion);
                        terminado = true;
                        return;
                    }
                    // This commits on its own before the renumbering starts. If that fails, the
                    // row stays in 'C' with its code saved, and Pendientes lists it for the
                    // recovery.
                    OrigenTelefonos::GuardarConcedidaLiq(id, a.cae, a.vencimiento, a.observaciones);
                    try {
                        origen.Renumerar(pedido);
                    } catch (const ErrorErp& e) {
                        // El fisco ya otorgó el número y el código quedó guardado: la recuperación la termina.
                        const QString aviso =
                            QStringLiteral("La factura %1 %2 fue autorizada con el número %3 y el CAE %4, pero no se pudo terminar de "
                                           "grabar: %5. Se completará al ingresar al sistema o en la próxima autorización.")
                                .arg(nombreComprobante,
                                     basCajas::NumeroComprobante(provisorio, filas.Valor(QStringLiteral("NroFac"))),
                                     QString::number(numero), a.cae.trimmed(), e.Description);
                        // The notice is logged as well as shown, so the number and code granted
                        // can still be found after the dialog is closed.
                        basError::GrabarErrores(aviso, e.Number, e.Source, 0);
                        Dialogos::Mensaje(aviso, Dialogos::Critico);
                        terminado = true;
                        return;
                    }
                    // Reached once the row is authorised and renumbered; it leaves the attempts
                    // and moves on to the next row.
                    break;
                }
            }
        }, int(filas.RecordCount()));
        // The closing message needs a run that was neither cancelled nor cut short. Rows that were
        // skipped or rejected do not prevent it.
        if (completo && !terminado) Dialogos::Mensaje(QStringLiteral("Proceso Realizado"));
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.autorizarfacturas"))
}
