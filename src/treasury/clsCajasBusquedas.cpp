// clsCajas: búsquedas de comprobantes, de cuentas imputables y de códigos de detalle.
#include "treasury/clsCajas.h"
#include "ledger/basCajas.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/ClsPlanCuentas.h"
#include "ledger/clsContabilidad.h"
#include <functional>
#include <vector>

using basConexiones::GetRs;

namespace {

// Días hacia atrás que lista la búsqueda de todos los comprobantes.
constexpr int DiasBusquedaCaja = 180;

// Los comprobantes con su tipo (obligatorio) y su parte (si tiene).
const QString ComprobantesBusquedaCaja = QStringLiteral(
    "SELECT MovCaja.MovCajaId, TiposComprobantes.Nombre AS Tipo, MovCaja.Prefijo, MovCaja.Nro, MovCaja.AsientoId, "
    "Clientes.Nombre AS Cliente, MovCaja.Fecha, MovCaja.Nota, MovCaja.Debe "
    "FROM MovCaja INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = MovCaja.TipoComprobanteId "
    "LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId");

InfoCampo ColumnaBusquedaCaja(const QString& nombre, int tipo) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = tipo;
    return i;
}

// Una columna de la búsqueda: de dónde sale su valor en la fila leída.
struct ColumnaCaja {
    // Name the caller uses for this column in its campos list; it need not match the field read
    // from the query, as with Pref or NroRecibo.
    QString nombre;
    int tipo;
    // Runs once per source row while that row is current, so it must read from the recordset it
    // receives and keep nothing between calls.
    std::function<QVariant(const Recordset&)> valor;
};

// Las filas leídas como las muestra la búsqueda (el tipo con el número armado en el programa).
Recordset FilasBusquedaCaja(Recordset leidas, const std::vector<ColumnaCaja>& columnas) {
    // Columns are created in the order of the vector, because the rows are later filled by index:
    // Fields(i) takes the value of columnas[i].
    Recordset filas = Recordset::Nuevo();
    for (const auto& c : columnas) filas.AgregarCampo(ColumnaBusquedaCaja(c.nombre, c.tipo));
    // With no rows read, the result still carries all its columns, so the search opens as an empty
    // list with the same layout.
    if (leidas.RecordCount() == 0) return filas;
    for (leidas.MoveFirst(); !leidas.Eof(); leidas.MoveNext()) {
        filas.AddNew();
        for (int i = 0; i < int(columnas.size()); ++i) filas.Fields(i).SetValue(columnas[size_t(i)].valor(leidas));
    }
    // Rewinds after the appends, so the caller gets the recordset at its first row and not at the
    // last one added.
    filas.MoveFirst();
    return filas;
}

QVariant ColumnaLeidaCaja(const Recordset& r, const char* nombre) { return r.Valor(QString::fromLatin1(nombre)); }

// Joins the trimmed type name and the prefix, formatted to width 4, with no separator; FindAll
// adds the hyphen and the number itself.
QString TipoYPrefijoCaja(const Recordset& r) {
    return ColumnaLeidaCaja(r, "Tipo").toString().trimmed() + basCajas::Ceros(ColumnaLeidaCaja(r, "Prefijo"), 4);
}

} // namespace

// Common end of Find and FindAll. The target boxes are registered before the list opens, and the
// choice comes back through Txt1, not through a return value. The first field in campos therefore
// has to be MovCajaId, since the text of Txt1 is converted to a number and given to GetByKey. If
// Txt1 is empty afterwards, no voucher is loaded and the current one stays.
void clsCajas::ElegirComprobante(Recordset filas, QWidget* Txt1, QWidget* Txt2, const QString& titulos,
                                 const QString& campos, const QString& strTexto) {
    basUsuarios::FijarObjetos({Txt1, Txt2});
    basUsuarios::PG_AyudasRs(filas, QStringLiteral("Comprobantes"), titulos, campos, false, strTexto);
    const QString elegido = basUsuarios::LeerDestino(Txt1).trimmed();
    if (!elegido.isEmpty()) GetByKey(elegido.toLongLong());
}

// The last two arguments are ignored; this form amounts to a search with no section and no
// blnCumplido filter.
void clsCajas::Find(QWidget* Txt1, QWidget* Txt2, const QString&, const QVariant&) { Find(Txt1, Txt2, false, 0); }

// Applies one filter, by precedence: the section, then blnCumplido, then the option for the month
// in progress, and otherwise the closing date. A call with intSeccion = 2 and blnCumplido = true
// therefore filters by section alone.
void clsCajas::Find(QWidget* Txt1, QWidget* Txt2, bool blnCumplido, int intSeccion) {
    QString condicion;
    basConexiones::Valores valores;
    const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FCierreBalance"));
    // Returns the condition with the closing date put in front and, as a side effect, appends that
    // date to valores. The placeholders are positional, so it must run before other values are
    // added. For a section the text becomes Fecha > ? AND AsientoId BETWEEN ? AND ?, with the
    // values closing date, first entry, last entry. With no valid closing date both text and
    // values stay as they were.
    auto posterioresAlCierre = [&](QString c) {
        if (!cierre.isValid()) return c;
        valores << cierre;
        return c.isEmpty() ? QStringLiteral("MovCaja.Fecha > ?") : QStringLiteral("MovCaja.Fecha > ? AND ") + c;
    };
    if (intSeccion != 0) {
        condicion = posterioresAlCierre(QStringLiteral("MovCaja.AsientoId BETWEEN ? AND ?"));
        valores << basCajas::PrimerAsiento(intSeccion) << basCajas::UltimoAsiento(intSeccion);
    } else if (blnCumplido) {
        // The closing date is not applied here: vouchers with no Rendicion are listed however old
        // they are.
        condicion = QStringLiteral("MovCaja.Rendicion IS NULL");
    } else if (Opcion(QStringLiteral("InstBusquedaMesCaja"))) {
        // El asiento de caja en curso en el mes del último comprobante y las minutas del mes anterior.
        const qint64 asientoCaja = basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento"));
        const int seccionMinutas = basCajas::SeccionDeAsiento(basCajas::ParametroEntero(QStringLiteral("MinutaPrefijoAsiento")));
        // With InstAsientoUnicoCaja the latest date is looked for only in the current cash entry;
        // without it, among all vouchers.
        Recordset u = Opcion(QStringLiteral("InstAsientoUnicoCaja"))
                          ? GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja WHERE AsientoId = ?"), {asientoCaja})
                          : GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja"));
        // MAX over no vouchers still returns one row, holding NULL, so the row count alone does
        // not detect that case. The validity test that follows does, and falls back to today.
        QDate ultima = u.RecordCount() > 0 ? clsContabilidad::FechaDe(u.Valor(0)) : QDate();
        if (!ultima.isValid()) ultima = Entorno::Ahora().date();
        // Ranges start on the first of a month and exclude the first of the next, so a time on the
        // last day still falls inside. If the last voucher is of 15 March, cash runs from 1 March
        // to before 1 April and the minutas from 1 February to before 1 March.
        const QDate mes(ultima.year(), ultima.month(), 1);
        const QDate anterior = mes.addMonths(-1);
        condicion = QStringLiteral("(MovCaja.AsientoId = ? AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ?) OR "
                                   "(MovCaja.AsientoId BETWEEN ? AND ? AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ?)");
        // Seven values for seven placeholders, in the order of the text: entry, from, to, then
        // first entry, last entry, from, to.
        valores << asientoCaja << mes << mes.addMonths(1) << basCajas::PrimerAsiento(seccionMinutas)
                << basCajas::UltimoAsiento(seccionMinutas) << anterior << mes;
    } else {
        condicion = posterioresAlCierre(QString());
    }
    // An empty condition, which happens when there is no valid closing date, drops the WHERE and
    // lists every voucher.
    const QString sql = ComprobantesBusquedaCaja + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion) +
                        QStringLiteral(" ORDER BY MovCaja.Nro, MovCaja.MovCajaId");
    // The text is kept with its question marks; the values are not stored with it.
    strSqlBusqueda_ = sql;
    Recordset filas = FilasBusquedaCaja(
        GetRs(sql, valores),
        {{QStringLiteral("MovCajaId"), Ado::adInteger, [](const Recordset& r) { return ColumnaLeidaCaja(r, "MovCajaId"); }},
         {QStringLiteral("Pref"), Ado::adVarWChar, [](const Recordset& r) { return QVariant(TipoYPrefijoCaja(r)); }},
         {QStringLiteral("NroRecibo"), Ado::adInteger, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Nro"); }},
         {QStringLiteral("Cliente"), Ado::adVarWChar, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Cliente"); }},
         {QStringLiteral("Fecha"), Ado::adDBTimeStamp, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Fecha"); }},
         {QStringLiteral("AsientoId"), Ado::adInteger, [](const Recordset& r) { return ColumnaLeidaCaja(r, "AsientoId"); }},
         {QStringLiteral("Nota"), Ado::adVarWChar, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Nota"); }},
         {QStringLiteral("Total"), Ado::adCurrency, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Debe"); }}});
    // Titles and fields are paired by position, so a column added to one list needs its
    // counterpart in the other and in the recordset built above.
    ElegirComprobante(filas, Txt1, Txt2, QStringLiteral("ID#,Tipo,Nro,Cliente,Fecha,NroAsiento*,Nota,Total"),
                      QStringLiteral("MovCajaId,Pref,NroRecibo,Cliente,Fecha,AsientoId,Nota,Total"), QString());
}

void clsCajas::FindAll(QWidget* Txt1, QWidget* Txt2, bool, const QString& strTexto, int intSeccion, qint64 lngNroASiento) {
    // Los de los últimos 180 días, sea cual sea el texto buscado (los de fecha futura también).
    QString condicion = QStringLiteral("MovCaja.Fecha >= ?");
    // Today counts as one of the 180 days, hence 1 - 180 = -179: on 30 June of a non-leap year the
    // list starts on 2 January.
    basConexiones::Valores valores{Entorno::Ahora().date().addDays(1 - DiasBusquedaCaja)};
    if (intSeccion != 0) {
        condicion += QStringLiteral(" AND MovCaja.AsientoId BETWEEN ? AND ?");
        valores << basCajas::PrimerAsiento(intSeccion) << basCajas::UltimoAsiento(intSeccion);
    }
    // Adds to the section filter instead of replacing it: an entry outside the range of the
    // section gives an empty list. Each value is appended together with its condition to keep the
    // placeholders in step.
    if (lngNroASiento != 0) {
        condicion += QStringLiteral(" AND MovCaja.AsientoId = ?");
        valores << lngNroASiento;
    }
    const QString sql = ComprobantesBusquedaCaja + QStringLiteral(" WHERE ") + condicion +
                        QStringLiteral(" ORDER BY MovCaja.AsientoId DESC, MovCaja.MovCajaId DESC");
    strSqlBusqueda_ = sql;
    Recordset filas = FilasBusquedaCaja(
        GetRs(sql, valores),
        {{QStringLiteral("MovCajaId"), Ado::adInteger, [](const Recordset& r) { return ColumnaLeidaCaja(r, "MovCajaId"); }},
         {QStringLiteral("Pref"), Ado::adVarWChar,
          [](const Recordset& r) {
              return QVariant(TipoYPrefijoCaja(r) + QLatin1Char('-') + basCajas::Ceros(ColumnaLeidaCaja(r, "Nro"), 8));
          }},
         {QStringLiteral("NroRecibo"), Ado::adInteger, [](const Recordset& r) { return ColumnaLeidaCaja(r, "AsientoId"); }},
         {QStringLiteral("Cliente"), Ado::adVarWChar, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Cliente"); }},
         {QStringLiteral("Fecha"), Ado::adDBTimeStamp, [](const Recordset& r) { return ColumnaLeidaCaja(r, "Fecha"); }}});
    ElegirComprobante(filas, Txt1, Txt2, QStringLiteral("ID#,Tipo,Nro,Cliente,Fecha"),
                      QStringLiteral("MovCajaId,Pref,NroRecibo,Cliente,Fecha"), strTexto);
}

// intCampos decides which column follows the id, and the list is sorted by that second column: 1
// by ImpCaja, 2 by Codigo, 3 by Nombre. Within each case, columnas, titulos and campos must keep
// the same order.
void clsCajas::FindCtaContable(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* Txt4, const QString& strTexto,
                               int intCampos) {
    const QString imp = ClsPlanCuentas::ImpCajaComoNumero(false) + QStringLiteral(" AS ImpCaja");
    QString columnas, titulos, campos;
    switch (intCampos) {
    case 1:
        columnas = QStringLiteral("CuentaContableId, %1, Codigo, Nombre, TrabajaCon").arg(imp);
        titulos = QStringLiteral("Id#,Imputación,Codigo,Nombre,TrabajaCon");
        campos = QStringLiteral("CuentaContableId,ImpCaja,Codigo,Nombre,TrabajaCon");
        break;
    case 2:
        columnas = QStringLiteral("CuentaContableId, Codigo, %1, Nombre, TrabajaCon").arg(imp);
        titulos = QStringLiteral("Id#,Codigo,Imputación,Nombre,TrabajaCon");
        campos = QStringLiteral("CuentaContableId,Codigo,ImpCaja,Nombre,TrabajaCon");
        break;
    case 3:
        columnas = QStringLiteral("CuentaContableId, Nombre, %1, Codigo, TrabajaCon").arg(imp);
        titulos = QStringLiteral("Id#,Nombre,Imputación,Codigo,TrabajaCon");
        campos = QStringLiteral("CuentaContableId,Nombre,ImpCaja,Codigo,TrabajaCon");
        break;
    default:
        // Thrown before strSqlBusqueda_ or the target boxes are touched, so an invalid order
        // leaves the earlier search state intact.
        throw ErrorErp(Err::OperacionInvalida,
                       QStringLiteral("La búsqueda de cuentas no tiene el orden de columnas %1 (1, 2 o 3).").arg(intCampos),
                       QStringLiteral("clsMovCajas.FindCtaContable"));
    }
    // ORDER BY 2 is a column position, so the id must stay first. The placeholder limits the list
    // to imputable accounts and takes its value in the PG_Ayudas call.
    strSqlBusqueda_ = QStringLiteral("SELECT %1 FROM PlanCuentas WHERE Tip_Cta = ? ORDER BY 2").arg(columnas);
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3, Txt4});
    basUsuarios::PG_Ayudas(strSqlBusqueda_, QStringLiteral("Plan de Cuentas"), titulos, campos, false, strTexto, false, false,
                           {ClsPlanCuentas::NivelImputable()});
}

void clsCajas::FindCodigosDetalle(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    // El código es texto: se muestra sin ceros adelante y se ordena por su valor numérico.
    const QString codigo = basConexiones::CodigoComoNumero(QStringLiteral("Codigo"));
    // Sorting by length and then by text gives numeric order once the leading zeros are gone: 9,
    // 10, 100, where text order alone would put 9 last. The id settles ties, such as 7 and 007. A
    // single arg call fills all three uses of %1.
    strSqlBusqueda_ = QStringLiteral("SELECT CodigoDetalleId, %1 AS Codigo, Nombre FROM CodigosDetalle "
                                     "ORDER BY LENGTH(%1), %1, CodigoDetalleId")
                          .arg(codigo);
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    basUsuarios::PG_Ayudas(strSqlBusqueda_, QStringLiteral("Codigos de Detalle"), QStringLiteral("Id#,Codigo,Nombre"),
                           QStringLiteral("CodigoDetalleId,Codigo,Nombre"), false, strTexto);
}

// Fills the three boxes with ImpCaja, Codigo and Nombre, in the order of the SELECT. An unknown
// account or a null field writes an empty text, so nothing from a previous account remains. Errors
// do not reach the caller; if the query itself fails, the boxes keep what they had.
void clsCajas::GetCtaContable(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 lngCtaContable) {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT ImpCaja, Codigo, Nombre FROM PlanCuentas WHERE CuentaContableId = ?"),
                            {lngCtaContable});
        const bool hay = r.RecordCount() > 0;
        QWidget* cuadros[] = {Txt1, Txt2, Txt3};
        // hay is tested first so that no field is read from an empty recordset.
        for (int i = 0; i < 3; ++i)
            basUsuarios::EscribirDestino(cuadros[i], hay && !r.Valor(i).isNull() ? r.Valor(i).toString().trimmed() : QString());
    } catch (...) {
    }
}
