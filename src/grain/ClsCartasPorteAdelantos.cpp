// ClsCartasPorte: los adelantos al transportista de un viaje. El efectivo (AdelantoPesos) es una orden
// de pago (clase 1) pagada con la caja; el combustible (adelantolitros, lo que un proveedor de
// combustible le entrega al transportista por cuenta de la empresa) es una minuta contable (clase 3)
// que debita al transportista y acredita al proveedor. Cada uno graba, en una sola transacción, el
// comprobante de tesorería con sus dos renglones, un asiento por renglón (el número de asiento es
// CajaPrefijoAsiento de los parámetros) y sus filas de la cuenta corriente (canceladas), y marca la
// carta pagada con el comprobante. La anulación deja el comprobante, sus renglones y sus asientos en
// cero (los asientos "ANULADO") y borra las filas de la cuenta corriente.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "ledger/basCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using basConexiones::GetRsT;

struct ClsCartasPorte::Adelanto {
    int tipoComprobante;        // 1 orden de pago, 3 minuta contable
    const char* importe;        // la columna del importe en la carta
    const char* pago;           // la marca de pagado
    const char* comprobante;    // la columna con el MovCajaId
    const char* concepto;       // el concepto de los asientos, antes del número
    const char* detalle;        // la nota de los asientos y el detalle de la cuenta corriente
    bool combustible;
};

namespace {

qint64 EnteroAd(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) ? 0 : v.toLongLong();
}
QVariant ImporteAd(const Importe& i) { return QVariant::fromValue(i); }

// La cuenta contable de una parte: la de su categoría.
qint64 CuentaDeParteAd(qint64 clienteId, const QString& papel) {
    Recordset r = GetRsT(QStringLiteral("SELECT Categorias.CuentaContableId, Clientes.Nombre FROM Clientes "
                                        "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId WHERE Clientes.ClienteId = ?"),
                         {clienteId});
    if (r.RecordCount() == 0 || EnteroAd(r.Valor(0)) == 0)
        throw ErrorErp::Negocio(QStringLiteral("El %1 de la carta de porte no tiene una categoría con cuenta contable.").arg(papel));
    return r.Valor(0).toLongLong();
}

// El código de una cuenta del plan.
QString CodigoCuentaAd(qint64 cuentaContableId) {
    Recordset r = GetRsT(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuentaContableId});
    if (r.RecordCount() == 0)
        throw ErrorErp::Negocio(QStringLiteral("La cuenta contable %1 no está en el plan de cuentas.").arg(cuentaContableId));
    return r.Valor(0).toString().trimmed();
}

// Una fila agregada en la transacción abierta; devuelve la clave que le dio la base.
qint64 AgregarAd(const QString& tabla, const QString& clave, const std::vector<std::pair<QString, QVariant>>& columnas) {
    return basCartasPorte::AgregarEnTransaccion(tabla, clave, columnas, QStringLiteral("El adelanto al transportista"));
}

} // namespace

void ClsCartasPorte::GrabarAdelanto(const Adelanto& a) {
    const auto valor = [&](const char* c) { return rs_.Valor(QLatin1String(c)); };
    const Recordset filaAntes = CopiaFila(rs_);
    try {
        basConexiones::Transaccion t;
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        const qint64 transportista = EnteroAd(valor("TransportistaId"));
        const qint64 proveedor = EnteroAd(valor("ProveedorId"));
        const Importe importe = Importe::Desde(valor(a.importe));
        const qint64 prefijo = EnteroAd(Sistema().Campos(QStringLiteral("CajaPrefijo")));
        const qint64 asiento = EnteroAd(Sistema().Campos(QStringLiteral("CajaPrefijoAsiento")));

        // El número: el mayor de la clase más uno, leído con el candado de escritura de la transacción.
        Recordset mayor = GetRsT(QStringLiteral("SELECT MAX(Nro) FROM MovCaja WHERE TipoComprobanteId = ?"), {a.tipoComprobante});
        const qint64 nro = (mayor.RecordCount() > 0 ? EnteroAd(mayor.Valor(0)) : 0) + 1;
        const qint64 cuentaDebe = CuentaDeParteAd(transportista, QStringLiteral("transportista"));
        const qint64 cuentaHaber = a.combustible ? CuentaDeParteAd(proveedor, QStringLiteral("proveedor de combustible"))
                                                 : EnteroAd(Sistema().Campos(QStringLiteral("CajaEfectivo")));
        const qint64 clienteHaber = a.combustible ? proveedor : transportista;

        const qint64 movCaja = AgregarAd(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"),
                                         {{QStringLiteral("Fecha"), hoy},
                                          {QStringLiteral("TipoComprobanteId"), a.tipoComprobante},
                                          {QStringLiteral("Prefijo"), prefijo},
                                          {QStringLiteral("Nro"), nro},
                                          {QStringLiteral("NroFormulario"), nro},
                                          {QStringLiteral("AsientoId"), asiento},
                                          {QStringLiteral("ClienteId"), a.combustible ? QVariant() : QVariant(transportista)},
                                          {QStringLiteral("Debe"), ImporteAd(importe)},
                                          {QStringLiteral("Haber"), ImporteAd(importe)},
                                          {QStringLiteral("Fvto"), hoy}});
        const QString concepto = QString::fromUtf8(a.concepto) + QString::number(prefijo) + QLatin1Char('-') + QString::number(nro);
        const QString detalle = QString::fromUtf8(a.detalle) + QString::number(EnteroAd(valor("Nro")));

        // Cada renglón con su asiento: el del debe primero, el del haber después.
        const auto renglon = [&](int n, qint64 cuenta, qint64 cliente, bool debe) {
            const qint64 asientoId = AgregarAd(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                                               {{QStringLiteral("CuentaContableId"), cuenta},
                                                {QStringLiteral("Codigo"), CodigoCuentaAd(cuenta)},
                                                {QStringLiteral("Concepto"), concepto},
                                                {QStringLiteral("NotaExplicativa"), detalle},
                                                {QStringLiteral("Debe"), ImporteAd(debe ? importe : Importe())},
                                                {QStringLiteral("Haber"), ImporteAd(debe ? Importe() : importe)},
                                                {QStringLiteral("NroAsiento"), asiento},
                                                {QStringLiteral("Fecha"), hoy},
                                                {QStringLiteral("ClienteId"), cliente},
                                                {QStringLiteral("DebeEsp"), ImporteAd(Importe())},
                                                {QStringLiteral("HaberEsp"), ImporteAd(Importe())}});
            AgregarAd(QStringLiteral("MovCajaDetalle"), QStringLiteral("MovCajaDetalleId"),
                      {{QStringLiteral("MovCajaId"), movCaja},
                       {QStringLiteral("CuentaContableId"), cuenta},
                       {QStringLiteral("Nro"), n},
                       {debe ? QStringLiteral("Debe") : QStringLiteral("Haber"), ImporteAd(importe)},
                       {QStringLiteral("ClienteId"), a.combustible ? QVariant(cliente) : QVariant()},
                       {QStringLiteral("AsientoId"), asientoId}});
        };
        renglon(1, cuentaDebe, transportista, true);
        renglon(2, cuentaHaber, clienteHaber, false);

        // La cuenta corriente: el transportista al debe y, en el combustible, el proveedor al haber.
        basCtaCte::Filas filas;
        const auto fila = [&](qint64 cliente, int dh) {
            basCtaCte::Fila& f = filas.Agregar();
            f.clienteId = cliente;
            f.fecha = hoy;
            f.nroAsiento = asiento;
            f.tipoComprobanteId = a.tipoComprobante;
            f.importe = importe;
            f.dh = dh;
            f.gravado = ImporteAd(Importe());
            f.alicuota = ImporteAd(Importe());
            f.fvto = hoy;
            f.letra = QString();
            f.prefijo = prefijo;
            f.nro = nro;
            f.cancelado = 1;
            f.detalle = detalle;
        };
        fila(transportista, basCtaCte::Debe);
        if (a.combustible) fila(proveedor, basCtaCte::Haber);
        filas.Grabar();

        // La carta queda pagada con su comprobante.
        rs_.Fields(QLatin1String(a.pago)).SetValue(true);
        rs_.Fields(QLatin1String(a.comprobante)).SetValue(movCaja);
        GrabarFila();
        t.Commit();
    } catch (...) {
        rs_ = filaAntes;
        throw;
    }
}

void ClsCartasPorte::AnularAdelanto(const Adelanto& a) {
    basConexiones::Transaccion t;
    Recordset mc = GetRsT(QStringLiteral("SELECT MovCajaId, TipoComprobanteId, Nro, Prefijo, Fecha FROM MovCaja WHERE MovCajaId = ?"),
                          {EnteroAd(rs_.Valor(QLatin1String(a.comprobante)))});
    if (mc.RecordCount() == 0 || EnteroAd(rs_.Valor(QLatin1String(a.comprobante))) == 0) {
        t.Commit();
        return;
    }
    const qint64 id = mc.Valor(0).toLongLong();
    basConexiones::Ejecutar(QStringLiteral("UPDATE MovCaja SET Debe = 0, Haber = 0 WHERE MovCajaId = ?"), {id});
    basConexiones::Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE TipoComprobanteId = ? AND Nro = ? AND Prefijo = ? AND Fecha = ?"),
                            {mc.Valor(1), mc.Valor(2), mc.Valor(3), mc.Valor(4)});
    Recordset lineas = GetRsT(QStringLiteral("SELECT AsientoId FROM MovCajaDetalle WHERE MovCajaId = ?"), {id});
    QStringList marcas;
    basConexiones::Valores asientos;
    for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext())
        if (!lineas.Valor(0).isNull()) {
            marcas << QStringLiteral("?");
            asientos << lineas.Valor(0);
        }
    basConexiones::Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET Debe = 0, Haber = 0 WHERE MovCajaId = ?"), {id});
    if (!asientos.isEmpty())
        basConexiones::Ejecutar(QStringLiteral("UPDATE Asientos SET Debe = 0, Haber = 0, NotaExplicativa = 'ANULADO' WHERE AsientoId IN (%1)")
                                    .arg(marcas.join(QLatin1Char(','))),
                                asientos);
    t.Commit();
    // La carta cargada queda sin el adelanto (una vez anulado); la graba quien llama.
    const auto cero = [&](const char* c, const QVariant& v) { rs_.Fields(QLatin1String(c)).SetValue(v); };
    cero(a.pago, false);
    cero(a.importe, 0);
    cero(a.comprobante, 0);
    if (a.combustible) {
        cero("litros", 0);
        cero("PrecioLitros", 0);
    }
}

namespace {

const ClsCartasPorte::Adelanto Efectivo{1, "AdelantoPesos", "PagoPesos", "movcaja1id", "OP N°", "ADELANTO EFEC. VIAJE ", false};
const ClsCartasPorte::Adelanto Combustible{3, "adelantolitros", "PagoLitros", "movcaja2id", "MINUTA CONTABLE N°", "ADELANTO LITROS. VIAJE ", true};

} // namespace

void ClsCartasPorte::grabarAdelantoCaja() {
    try {
        GrabarAdelanto(Efectivo);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.grabarAdelantoCaja"))
}

void ClsCartasPorte::grabarAdelantolitros() {
    try {
        GrabarAdelanto(Combustible);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.grabarAdelantolitros"))
}

void ClsCartasPorte::anulaComprobanteGasOil() {
    try {
        AnularAdelanto(Combustible);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.anulaComprobanteGasOil"))
}

void ClsCartasPorte::anulaComprobanteAdelanto() {
    try {
        AnularAdelanto(Efectivo);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.anulaComprobanteAdelanto"))
}
