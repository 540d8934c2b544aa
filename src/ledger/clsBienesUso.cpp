/*
 * Stores fixed assets and, when a new one is saved with the invoice option on, books its purchase
 * in the same transaction; it also gathers the rows for the printed list and the asset sheet.
 * Saving splits on EsAlta: an existing asset updates its own row, while a new one is inserted from
 * a copy, its invoice is posted from the fields still in memory, and the record is reloaded after
 * the commit. The invoice step relies on that open transaction and on the number returned by the
 * first ledger line, which ties the supplier account and the VAT book to the entry. The print
 * methods take their rows from static functions that can be called without showing a report.
 */
#include "ledger/clsBienesUso.h"
#include "ledger/clsContabilidad.h"
#include "ledger/basCtaCte.h"
#include "reports/clsReportServer.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

namespace {

const QString OpcionFacturaBU = QStringLiteral("InstFacturaBienesUso");

// Un valor entero de la opción de la factura (una cuenta, un tipo de comprobante); sin valor, el
// de siempre.
qint64 ValorFacturaBU(const QString& clave, qint64 omision) {
    // A missing or non-numeric value leaves ok false and gives the default; a configured 0 is a
    // valid number and is returned as 0.
    bool ok = false;
    const qint64 v = ValorOpcion(OpcionFacturaBU, clave).trimmed().toLongLong(&ok);
    return ok ? v : omision;
}

// El número guardado como texto sin blancos, con ceros a la izquierda hasta `cifras`; uno más largo
// no entra en el número del comprobante.
QString CerosBU(const QVariant& v, int cifras, const QString& que, const QString& campo) {
    // The length check comes before the padding because the count of zeros, cifras - s.size(),
    // must not be negative. For example, "123" with 8 cifras gets 5 zeros and becomes "00000123".
    const QString s = Formato::Texto(v).trimmed();
    if (s.size() > cifras)
        throw ErrorErp::Negocio(QStringLiteral("%1 de la factura no puede tener más de %2 cifras").arg(que).arg(cifras), campo);
    return QString(cifras - s.size(), QLatin1Char('0')) + s;
}

// Las columnas, las tablas y el orden de los listados de bienes por rubro y subrubro.
const QString ColumnasListadoBU = QStringLiteral(
    "SELECT BURubros.Nombre AS Rubro, BUSubrubros.Nombre AS Subrubro, BienesUso.Nombre AS BienUso, "
    "BienesUso.FCompra, BienesUso.ValorOrigen, BienesUso.Anos, BienesUso.Saldo, BienesUso.FBaja");
// The second join needs a rubro reached through the subrubro, so an asset without a subrubro drops
// out despite the LEFT JOIN before it. This holds for the list, its previous balances and the
// sheet.
const QString TablasListadoBU = QStringLiteral(
    " FROM BienesUso LEFT JOIN BUSubrubros ON BienesUso.SubRubroId = BUSubrubros.SubRubroId "
    "INNER JOIN BURubros ON BUSubrubros.RubroId = BURubros.RubroId");

} // namespace

const QString clsBienesUso::FaltanDatosFactura = QStringLiteral("Debe llenar todos los datos para grabar el comprobante");
const QString clsBienesUso::FaltaProveedor = QStringLiteral("Debe llenar el campo proveedor");
const QString clsBienesUso::FaltaFechaCompra = QStringLiteral("Debe llenar el campo fecha de compra");
const QString clsBienesUso::FaltaMesIva = QStringLiteral("Debe llenar el campo Mes IVA");

const DefinicionMantenimiento& clsBienesUso::Definicion() {
    // The search uses inner joins, so an asset without subrubro or rubro can be seen in the grid
    // but not found there. The seven grid titles follow the order of the columns in sqlGrilla and
    // must change together with them.
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsBienesUso"),
        .tabla = QStringLiteral("BienesUso"),
        .clave = QStringLiteral("BienUsoId"),
        .sqlBusqueda = QStringLiteral(
            "SELECT BienUsoId, BienesUso.Nombre, FCompra, ValorOrigen, BURubros.Nombre AS Rubro, "
            "BUSubrubros.Nombre AS Subrubro FROM BienesUso "
            "INNER JOIN BUSubrubros ON BienesUso.SubRubroId = BUSubrubros.SubRubroId "
            "INNER JOIN BURubros ON BUSubrubros.RubroId = BURubros.RubroId ORDER BY 2"),
        .tituloBusqueda = QStringLiteral("BienesUso"),
        .titulosBusqueda = QStringLiteral("Código,BienUso,FCompra,Importe,Rubro,SubRubro"),
        .camposBusqueda = QStringLiteral("BienUsoId,Nombre,FCompra,ValorOrigen,Rubro,Subrubro"),
        // Todos los bienes (los dados de baja y los que no tienen subrubro también), por rubro,
        // subrubro y nombre; los que no tienen rubro primero.
        .sqlGrilla = QStringLiteral(
            "SELECT BienUsoId, BU.Nombre AS BienUso, SR.Nombre AS Subrubro, R.Nombre AS Rubro, FCompra, Anos, "
            "ValorOrigen FROM BienesUso BU LEFT JOIN BUSubrubros SR ON BU.SubRubroId = SR.SubRubroId "
            "LEFT JOIN BURubros R ON SR.RubroId = R.RubroId "
            "ORDER BY COALESCE(R.Nombre, ''), COALESCE(SR.Nombre, ''), BU.Nombre, BienUsoId"),
        .titulosGrilla = {QStringLiteral("Código"), QStringLiteral("Bien de Uso"), QStringLiteral("Subrubro"), QStringLiteral("Rubro"),
                          QStringLiteral("Fecha Compra"), QStringLiteral("Años"), QStringLiteral("Valor Origen")},
        .titulo = QStringLiteral("Bienes de Uso"),
    };
    return d;
}

clsBienesUso::clsBienesUso() : clsRegistro(Definicion()) {}

// ---- ayudas

void clsBienesUso::ExigirNombre(const QVariant& nombre) {
    // Null, empty and blank-only names are all rejected; the subrubros class uses this same check.
    if (nombre.isNull() || nombre.toString().trimmed().isEmpty())
        throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral(" Nombre"), QStringLiteral("Nombre"));
}

bool clsBienesUso::FechaVacia(const QDate& d) {
    // The limit is inclusive: 1 January 1900 and anything earlier count as no date, while 2
    // January 1900 is a real one.
    return !d.isValid() || d <= QDate(1900, 1, 1);
}

int clsBienesUso::TipoComprobanteFactura(const QString& letra) {
    // Trimming and upper-casing make " a" equal to "A". An empty letter falls through to the type
    // for other letters.
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("A")) return int(ValorFacturaBU(QStringLiteral("tipoA"), 502));
    if (l == QLatin1String("B")) return int(ValorFacturaBU(QStringLiteral("tipoB"), 503));
    return int(ValorFacturaBU(QStringLiteral("tipoOtra"), 918));
}

QString clsBienesUso::ConceptoFactura(const QString& letra, const QVariant& sucursal, const QVariant& nroFac) {
    // The letter keeps its case here, unlike in TipoComprobanteFactura. Either padded number can
    // throw, which stops the invoice before any ledger line is written.
    return QStringLiteral("FAC ") + letra.trimmed() + QStringLiteral(" COM.B.USO ") +
           CerosBU(sucursal, 4, QStringLiteral("El punto de venta"), QStringLiteral("Sucursal")) + QLatin1Char('-') +
           CerosBU(nroFac, 8, QStringLiteral("El número"), QStringLiteral("NroFac"));
}

// ---- grabar y borrar

void clsBienesUso::AntesDeGrabar() { ExigirNombre(Campos(QStringLiteral("Nombre"))); }

bool clsBienesUso::grabar() {
    try {
        // Saving needs a current record and throws without one, whereas Borrar simply returns in
        // the same situation.
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof())
            throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay un bien de uso cargado para grabar"));
        if (EsAlta())
            GrabarAlta();
        else
            GrabarFila();   // un bien ya grabado: solo su fila, también con la factura
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsBienesUso | .Grabar"))
}

void clsBienesUso::GrabarAlta() {
    // Opened before the checks and the insert, and committed only after the invoice: an exception
    // on the way skips the Commit, so the asset and its postings are kept together or not at all.
    Transaccion t;
    AntesDeGrabar();
    // La fila se escribe desde una copia: si algo falla después (la factura), el bien en memoria
    // sigue siendo un alta que se puede corregir y volver a grabar.
    Recordset fila = GetRsT(QStringLiteral("SELECT * FROM BienesUso WHERE 1 = 0"));
    fila.AddNew();
    for (int i = 0; i < rs_.FieldCount(); ++i) {
        // The identity column is left for the database to number. The other fields are copied by
        // name, and nulls are skipped so those columns stay as AddNew left them.
        if (rs_.Info(i).Identidad) continue;
        const QVariant v = rs_.Valor(i);
        if (!v.isNull()) fila.Fields(rs_.Info(i).Name) = v;
    }
    fila.UpdateBatch();
    // The key can be read only after UpdateBatch, because the insert is what generates it.
    const QVariant id = fila.Valor(QStringLiteral("BienUsoId"));
    if (Opcion(OpcionFacturaBU)) GrabarFactura();
    t.Commit();
    // Reloading by key turns the record in memory from a new asset into a stored one. A second
    // grabar then takes the GrabarFila branch and does not post the invoice again.
    GetByKey(id);
}

void clsBienesUso::GrabarFactura() {
    auto vacio = [this](const char* c) {
        const QVariant v = Campos(QString::fromLatin1(c));
        return v.isNull() || Formato::Texto(v).trimmed().isEmpty();
    };
    for (const char* c : {"Letra", "Sucursal", "NroFac", "Gravado", "IVA", "Neto", "Alicuota"})
        if (vacio(c)) throw ErrorErp::Negocio(FaltanDatosFactura);
    // A null or non-numeric supplier code converts to 0, so it ends in the same rejection as a
    // missing one.
    const qint64 proveedor = Campos(QStringLiteral("Codigo")).toLongLong();
    if (proveedor == 0) throw ErrorErp::Negocio(FaltaProveedor);
    const QDate fechaFactura = clsContabilidad::FechaDe(Campos(QStringLiteral("Fecha")));
    if (FechaVacia(fechaFactura)) throw ErrorErp::Negocio(FaltaFechaCompra);
    const QDate mesIva = clsContabilidad::FechaDe(Campos(QStringLiteral("FIVA")));
    if (FechaVacia(mesIva)) throw ErrorErp::Negocio(FaltaMesIva);

    const QString letra = Formato::Texto(Campos(QStringLiteral("Letra"))).trimmed();
    const QVariant sucursal = Campos(QStringLiteral("Sucursal"));
    const QVariant nroFac = Campos(QStringLiteral("NroFac"));
    // Built before the postings so that a point of sale or number that is too long is rejected
    // first.
    QString concepto = ConceptoFactura(letra, sucursal, nroFac);
    const int tipo = TipoComprobanteFactura(letra);
    const Importe gravado = Importe::Desde(Campos(QStringLiteral("Gravado")));
    const Importe iva = Importe::Desde(Campos(QStringLiteral("IVA")));
    const Importe neto = Importe::Desde(Campos(QStringLiteral("Neto")));
    const Importe alicuota = Importe::Desde(Campos(QStringLiteral("Alicuota")));

    // El asiento va con la fecha de hoy cuando el mes de IVA es el mes actual; si no, con la de la
    // factura.
    const QDate hoy = Entorno::Ahora().date();
    // The year is compared as well, so May of last year is not the current month. If today is 20
    // May and the VAT month is May, an invoice of 28 April is booked on 20 May; if its VAT month
    // is April, it is booked on 28 April.
    const bool mesActual = mesIva.year() == hoy.year() && mesIva.month() == hoy.month();
    // This date goes to the ledger entry, to the supplier account and to FCarga in the VAT book.
    // The VAT row's Fecha keeps the invoice date, and its DDJJ takes the VAT month.
    const QDateTime fecha(mesActual ? hoy : fechaFactura, QTime(0, 0));

    // La cuenta de compras del subrubro (su código en el plan).
    Recordset cuenta = GetRs(QStringLiteral("SELECT p.CuentaContableId FROM BUSubrubros s "
                                            "INNER JOIN PlanCuentas p ON s.ctacontablecompras = p.Codigo "
                                            "WHERE s.SubRubroId = ?"),
                             {Campos(QStringLiteral("SubRubroId"))});
    // No row comes back when the asset has no subrubro or when the subrubro's purchase code is not
    // in the plan. Nothing can be debited then, so the whole save stops here.
    if (cuenta.RecordCount() == 0 || cuenta.Valor(0).isNull())
        throw ErrorErp::Negocio(QStringLiteral("La cuenta de compras del subrubro del bien no está en el plan de cuentas"),
                                QStringLiteral("SubRubroId"));

    // El asiento de la sección 15: compras y el IVA al debe, el proveedor al haber.
    const clsContabilidad::SeccionAsientos seccion(QStringLiteral("15"));
    const QString nota = concepto;
    clsContabilidad conta;
    auto renglon = [&](qint64 cuentaId, bool debe, const Importe& importe, int marca, qint64 nro) {
        return conta.GrabarAsientos(QString(), QString(), 0, cuentaId, debe, importe, concepto, fecha, marca, QString(),
                                    QString(), proveedor, nro, nota, Importe(), Importe(),
                                    clsContabilidad::SinVencimiento(), 0, 0, Importe());
    };
    // The first line goes in with entry number 0 and returns the number assigned; the next two
    // pass it on so that all three form one entry. With gravado 1000, IVA 210 and neto 1210, the
    // debits of 1000 and 210 match the credit of 1210.
    const qint64 nroAsiento = renglon(cuenta.Valor(0).toLongLong(), true, gravado, 1, 0);
    // Kept in a variable because the VAT book row must carry the same account as the ledger line.
    const qint64 cuentaIva = ValorFacturaBU(QStringLiteral("cuentaIva"), 13);
    renglon(cuentaIva, true, iva, 0, nroAsiento);
    renglon(ValorFacturaBU(QStringLiteral("cuentaProveedores"), 42), false, neto, 2, nroAsiento);

    // La cuenta corriente del proveedor: el neto a su haber, vence el día de la factura.
    basCtaCte::Filas filas;
    // f refers to the row inside filas, so it has to be filled in before filas.Grabar() runs.
    // nroAsiento links this movement to the entry above.
    basCtaCte::Fila& f = filas.Agregar();
    f.clienteId = proveedor;
    f.fecha = fecha;
    f.nroAsiento = nroAsiento;
    f.tipoComprobanteId = tipo;
    f.importe = neto;
    f.dh = basCtaCte::Haber;
    f.gravado = QVariant::fromValue(gravado);
    f.alicuota = QVariant::fromValue(alicuota);
    f.fvto = QDateTime(fechaFactura, QTime(0, 0));
    f.letra = letra;
    f.prefijo = sucursal.toLongLong();
    f.nro = nroFac.toLongLong();
    f.detalle = QStringLiteral("");
    filas.Grabar();

    // El libro de IVA compras, marcado como compra de un bien de uso.
    Ejecutar(QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, "
                            "Nro, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento, FCarga, BienUso) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
             {cuentaIva, proveedor, tipo, QDateTime(fechaFactura, QTime(0, 0)), QDateTime(mesIva, QTime(0, 0)), letra,
              sucursal.toLongLong(), nroFac.toLongLong(), QVariant::fromValue(gravado), QVariant::fromValue(iva),
              QVariant::fromValue(alicuota), QVariant::fromValue(neto), nroAsiento, fecha});
}

void clsBienesUso::Borrar(const QVariant&) {
    try {
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return;
        // The key comes from the record in view, as the argument is not read. A new asset that was
        // never saved has a null key, so there is nothing to delete.
        const QVariant id = rs_.Valor(QStringLiteral("BienUsoId"));
        if (id.isNull()) return;
        Transaccion t;
        Ejecutar(QStringLiteral("DELETE FROM BienesUso WHERE BienUsoId = ?"), {id});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsBienesUso.Borrar"))
}

// ---- impresiones

Recordset clsBienesUso::FilasListado(const QDate& Fdesde, const QDate& Fhasta) {
    // Without a start date the end date is ignored too. The positions 1, 2, 4, 3 mean Rubro,
    // Subrubro, FCompra and BienUso, the same order SetSort gives the dated list.
    if (FechaVacia(Fdesde)) return GetRs(ColumnasListadoBU + TablasListadoBU + QStringLiteral(" ORDER BY 1, 2, 4, 3"));

    const QDateTime desde(Fdesde, QTime(0, 0));
    // COALESCE makes a null Baja count as not retired; a plain comparison with null would drop
    // those assets.
    QString condicion = QStringLiteral(" WHERE COALESCE(BienesUso.Baja, 0) <> 1 AND BienesUso.FCompra >= ?");
    QVariantList valores{desde};
    if (!FechaVacia(Fhasta)) {
        condicion += QStringLiteral(" AND BienesUso.FCompra <= ?");
        valores << QDateTime(Fhasta, QTime(0, 0));
    }
    // Strictly before the start date here, and from that date on in the detail, so no purchase is
    // counted in both. An asset with no purchase date meets neither condition and is absent from a
    // dated list.
    Recordset saldos = GetRs(QStringLiteral("SELECT BURubros.Nombre AS Rubro, BUSubrubros.Nombre AS Subrubro, "
                                            "SUM(BienesUso.ValorOrigen) AS ValorOrigen, SUM(BienesUso.Saldo) AS Saldo") +
                                 TablasListadoBU +
                                 QStringLiteral(" WHERE BienesUso.FCompra < ? AND COALESCE(BienesUso.Baja, 0) <> 1 "
                                                "GROUP BY BURubros.Nombre, BUSubrubros.Nombre"),
                             {desde});
    Recordset rango = GetRs(ColumnasListadoBU + TablasListadoBU + condicion, valores);

    // Las dos lecturas en un solo conjunto, con las columnas del detalle, en el orden del listado.
    Recordset filas = Recordset::Nuevo();
    for (int i = 0; i < rango.FieldCount(); ++i) filas.AgregarCampo(rango.Info(i));
    for (saldos.MoveFirst(); !saldos.Eof(); saldos.MoveNext()) {
        // One row stands for all earlier purchases of a subrubro: two assets of 1000 and 500 give
        // a single ValorOrigen of 1500. Anos and FBaja are not filled in, since they belong to
        // individual assets.
        filas.AddNew();
        filas.Fields(QStringLiteral("Rubro")) = saldos.Valor(QStringLiteral("Rubro"));
        filas.Fields(QStringLiteral("Subrubro")) = saldos.Valor(QStringLiteral("Subrubro"));
        filas.Fields(QStringLiteral("BienUso")) = QStringLiteral("SALDO ANTERIOR");
        filas.Fields(QStringLiteral("FCompra")) = desde;
        filas.Fields(QStringLiteral("ValorOrigen")) = QVariant::fromValue(Importe::Desde(saldos.Valor(QStringLiteral("ValorOrigen"))));
        filas.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(Importe::Desde(saldos.Valor(QStringLiteral("Saldo"))));
    }
    for (rango.MoveFirst(); !rango.Eof(); rango.MoveNext()) {
        filas.AddNew();
        // Copying by position works because filas received its columns from rango in that same
        // order.
        for (int i = 0; i < rango.FieldCount(); ++i) filas.Fields(i) = rango.Valor(i);
    }
    // Balances and purchases were appended as two blocks; this sort brings each balance into its
    // own rubro and subrubro.
    filas.SetSort(QStringLiteral("Rubro, Subrubro, FCompra, BienUso"));
    // The cursor was left on the last row added, so it is moved back for whoever reads the set
    // next.
    if (filas.RecordCount() > 0) filas.MoveFirst();
    return filas;
}

void clsBienesUso::GetListadoBienesUso(const QDate& Fdesde, const QDate& Fhasta) {
    Recordset filas = FilasListado(Fdesde, Fhasta);
    if (filas.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
        return;
    }
    clsReportServer srv;
    srv.ShowReportRS(325, filas, true);
}

Recordset clsBienesUso::FilasFicha(qint64 bienusoid) {
    // The filter is on the key, so there is one row at most, with the same columns as the list.
    return GetRs(ColumnasListadoBU + TablasListadoBU + QStringLiteral(" WHERE BienesUso.BienUsoId = ?"), {bienusoid});
}

void clsBienesUso::GetFichaBienesUso(qint64 bienusoid) {
    Recordset filas = FilasFicha(bienusoid);
    // Returns without a message, unlike the list, when the asset does not exist or has no
    // subrubro.
    if (filas.RecordCount() == 0) return;
    clsReportServer srv;
    srv.ShowReportRS(327, filas, true);
}
