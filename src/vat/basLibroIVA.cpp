/*
 * Builds the pieces of SQL text, the printed columns and the report heading that the VAT books
 * have in common. A Reparto, worked out from the installation options and the amounts filter,
 * decides through ColumnaDe where an amount is printed; Suma turns that rule into an expression,
 * and the column lists and the percepción labels follow the same Reparto. So one Reparto has to
 * serve both the query and the heading of a book. The fragments assume the table names IVA,
 * Clientes, TiposComprobantes and AFIPResponsables in the query that takes them in. The rest
 * supplies the empty sheet, the period, section and locality conditions, and the restriction to
 * one user's cash vouchers.
 */
#include "vat/basLibroIVA.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "clients/basListaIds.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include <QLocale>
#include <algorithm>
#include <tuple>

namespace basLibroIVA {

namespace {
// One option holds three values, read by key: localidad, codigoPostal and nombreCorto.
const QString OpcionLocalidadIVA = QStringLiteral("OpcionLibroIVAPorLocalidad");
}

// The null becomes 0 because in SQL one null operand would make a whole sum null. The column name
// is pasted into the text, so it must come from the code and not from user input.
QString N0(const QString& columna) { return QStringLiteral("COALESCE(IVA.%1, 0)").arg(columna); }

QString SinParte() { return QStringLiteral("Clientes.ClienteId IS NULL"); }

// The choice depends on whether the join found a Clientes row, not on the name being filled: a
// registered party with a null name gives null, without falling back to IVA.Nombre.
QString Cliente() { return QStringLiteral("CASE WHEN %1 THEN IVA.Nombre ELSE Clientes.Nombre END").arg(SinParte()); }

QString Cuit() { return QStringLiteral("CASE WHEN %1 THEN IVA.CUIT ELSE Clientes.CUIT END").arg(SinParte()); }

QString IngBrutos() { return QStringLiteral("CASE WHEN %1 THEN IVA.IngBrutos ELSE Clientes.IngBrutosNro END").arg(SinParte()); }

// Each part is protected from null, since one null would blank the whole concatenation. Without a
// letter the separator stays, so prefix 3 and number 1542 give " 0003-00001542" with a leading
// blank.
QString Numero() {
    return QStringLiteral("RTRIM(COALESCE(IVA.Letra, '')) || ' ' || %1 || '-' || %2")
        .arg(basConexiones::Relleno(QStringLiteral("COALESCE(IVA.Prefijo, 0)"), 4), basConexiones::Relleno(QStringLiteral("COALESCE(IVA.Nro, 0)"), 8));
}

QString Comprobante() {
    return QStringLiteral("CASE WHEN COALESCE(IVA.Detalle, '') <> '' THEN IVA.Detalle ELSE TiposComprobantes.Nombre END");
}

// The order of the branches matters: a row with neither abbreviation nor CUIT is "CF." even if it
// carries IVAInsc, and IVAInsc is looked at before Monotributo. A row with a CUIT and none of
// those amounts gets an empty text.
QString LetraFiscal() {
    return QStringLiteral("CASE WHEN COALESCE(AFIPResponsables.abrevia, '') <> '' THEN AFIPResponsables.abrevia WHEN COALESCE(IVA.CUIT, '') = '' "
                          "THEN 'CF.' WHEN COALESCE(IVA.IVAInsc, 0) <> 0 THEN 'RIN' WHEN COALESCE(IVA.Monotributo, 0) <> 0 THEN 'MON' ELSE '' END");
}

// The alias gives the COALESCE expression back the plain column name, so the result can be read by
// that name.
QStringList Importes(std::initializer_list<const char*> columnas) {
    QStringList l;
    for (const char* c : columnas) l << QStringLiteral("%1 AS %2").arg(N0(QString::fromLatin1(c)), QString::fromLatin1(c));
    return l;
}

// Diferencia and Suma both walk this list. A name added here also needs its branch in ColumnaDe,
// which throws for a name it does not know, and that would stop every Suma.
const QStringList& ImportesDelTotal() {
    static const QStringList importes = {QStringLiteral("Exento"),     QStringLiteral("NoGravado"), QStringLiteral("Gravado"),
                                         QStringLiteral("RIngBrutos"), QStringLiteral("RGanancias"), QStringLiteral("RIVA"),
                                         QStringLiteral("IVAInsc"),    QStringLiteral("IVANoInsc"),  QStringLiteral("PercepIVA"),
                                         QStringLiteral("ImpInterno"), QStringLiteral("Monotributo"), QStringLiteral("PercepIB"),
                                         QStringLiteral("Precio")};
    return importes;
}

// With Gravado 100, IVAInsc 21 and PercepIB 3, a Total of 124 gives 0 and a Total of 121 gives 3.
// The text has no outer parentheses, so wrap it before putting it inside a larger expression.
QString Diferencia() {
    QStringList partes;
    for (const QString& i : ImportesDelTotal()) partes << N0(i);
    return partes.join(QStringLiteral(" + ")) + QStringLiteral(" - ") + N0(QStringLiteral("Total"));
}

// With both options on, the exempt amount wins and the internal taxes keep their own column.
NoGravadoDelLibro NoGravadoSegunOpciones() {
    if (Opcion(QStringLiteral("OpcionLibroIVANoGravadoConExento"))) return NoGravadoDelLibro::ConExento;
    if (Opcion(QStringLiteral("OpcionLibroIVANoGravadoConImpInterno"))) return NoGravadoDelLibro::ConImpInterno;
    return NoGravadoDelLibro::Solo;
}

// Adds only the amounts named here, without Monotributo, which Suma does put in
// Columna::NoGravado. With NoGravado 10, Exento 5 and Monotributo 2, ConExento gives 15 here and
// 17 through Suma.
QString NoGravado(NoGravadoDelLibro suma) {
    switch (suma) {
    case NoGravadoDelLibro::ConExento: return N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("Exento"));
    case NoGravadoDelLibro::ConImpInterno: return N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("ImpInterno"));
    case NoGravadoDelLibro::Solo: break;
    }
    return N0(QStringLiteral("NoGravado"));
}

Reparto RepartoSegunOpciones(const QString& filtro) {
    // El libro de granos lleva el no gravado y las percepciones como están en la fila.
    if (Opcion(QStringLiteral("OpcionLibroIVALiquidacionesGranos"))) return Reparto{};
    Reparto r;
    r.noGravado = NoGravadoSegunOpciones();
    // The filter is tested before the option, so it prevails when both apply. The test is
    // "contains", so the combined key "Precio <> 0 or PercepIb" also selects IngresosBrutos.
    if (filtro.contains(QLatin1String("PercepIb"))) r.percepIva = PercepcionesEnPercepIVA::IngresosBrutos;
    else if (Opcion(QStringLiteral("OpcionLibroIVAPercepcionesSumadas"))) r.percepIva = PercepcionesEnPercepIVA::IVAeIngresosBrutos;
    return r;
}

// Returning a single column per amount is what keeps a line equal to its total: nothing is printed
// twice or lost. With PercepIVA 4, PercepIB 6 and Precio 1, the pair PercepIVA/PercepOtras is 4
// and 7 by default, 10 and 1 with the percepciones added together, and 6 and 5 with the gross
// income filter.
Columna ColumnaDe(const QString& importe, const Reparto& r) {
    using P = PercepcionesEnPercepIVA;
    if (importe == QLatin1String("Gravado")) return Columna::Gravado;
    if (importe == QLatin1String("NoGravado") || importe == QLatin1String("Monotributo")) return Columna::NoGravado;
    if (importe == QLatin1String("Exento")) return r.noGravado == NoGravadoDelLibro::ConExento ? Columna::NoGravado : Columna::Exento;
    if (importe == QLatin1String("ImpInterno"))
        return r.noGravado == NoGravadoDelLibro::ConImpInterno ? Columna::NoGravado : Columna::ImpInterno;
    if (importe == QLatin1String("IVAInsc")) return Columna::IVA;
    if (importe == QLatin1String("IVANoInsc")) return Columna::IVANoInsc;
    if (importe == QLatin1String("RIVA")) return Columna::RetIVA;
    if (importe == QLatin1String("RGanancias")) return Columna::RetGanancias;
    if (importe == QLatin1String("RIngBrutos")) return Columna::RetIngBrutos;
    if (importe == QLatin1String("PercepIVA")) return r.percepIva == P::IngresosBrutos ? Columna::PercepOtras : Columna::PercepIVA;
    if (importe == QLatin1String("PercepIB")) return r.percepIva == P::IVA ? Columna::PercepOtras : Columna::PercepIVA;
    if (importe == QLatin1String("Precio")) return Columna::PercepOtras;
    // Names are compared with case, so "PercepIb", as the filter spells it, ends here too; the
    // list's spelling is "PercepIB".
    throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("%1 no es un importe del total de IVA").arg(importe), QStringLiteral("basLibroIVA.ColumnaDe"));
}

// Walks the list of amounts and not the requested columns, so an amount enters once even if a
// column is repeated in the request.
QString Suma(std::initializer_list<Columna> columnas, const Reparto& r) {
    QStringList partes;
    for (const QString& i : ImportesDelTotal())
        if (std::find(columnas.begin(), columnas.end(), ColumnaDe(i, r)) != columnas.end()) partes << N0(i);
    // A column can be left without amounts, as Exento is under ConExento; the "0" keeps the SELECT
    // valid and the column present.
    return partes.isEmpty() ? QStringLiteral("0") : partes.join(QStringLiteral(" + "));
}

namespace {

/// Una columna impresa: su nombre y su expresión.
struct Impresa {
    QString nombre;
    QString expresion;
};

// The single source of names, expressions and order for the three functions below. The joined and
// split columns repeat amounts of the simple ones, so a layout that adds up its columns must use
// either the joined one or its parts. RetPercImpreso leaves out PercepIVA, which has to be printed
// beside it.
std::vector<Impresa> Impresas(const Reparto& r) {
    using C = Columna;
    const QString gravado = Suma({C::Gravado}, r), iva = Suma({C::IVA}, r);
    // A null BienUso counts as 0, so the two halves add up to the taxed amount: with Gravado 100
    // and BienUso 1, GravadoBUImpreso is 100 and GravadoSImpreso is 0.
    auto bienUso = [&](bool deUso) {
        return QStringLiteral("CASE WHEN COALESCE(IVA.BienUso, 0) %1 1 THEN %2 ELSE 0 END").arg(deUso ? QStringLiteral("=") : QStringLiteral("<>"), gravado);
    };
    auto alicuota = [&](const QString& condicion) { return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(condicion, iva); };
    // A null rate becomes 0 and so falls in IVA21Impreso. The four rate conditions exclude one
    // another and cover the remaining values: IVAInsc 50 at rate 5 goes only to IVAOtrasImpreso. A
    // new rate column must also be added to the NOT IN list, or its tax would be printed twice.
    const QString pje = QStringLiteral("COALESCE(IVA.IVAInscPje, 0)");
    return {
        {QStringLiteral("GravadoImpreso"), gravado},
        {QStringLiteral("NoGravadoImpreso"), Suma({C::NoGravado}, r)},
        {QStringLiteral("ExentoImpreso"), Suma({C::Exento}, r)},
        {QStringLiteral("IVAImpreso"), iva},
        {QStringLiteral("IVANoInscImpreso"), Suma({C::IVANoInsc}, r)},
        {QStringLiteral("ImpInternoImpreso"), Suma({C::ImpInterno}, r)},
        {QStringLiteral("RetIVAImpreso"), Suma({C::RetIVA}, r)},
        {QStringLiteral("RetGananciasImpreso"), Suma({C::RetGanancias}, r)},
        {QStringLiteral("RetIngBrutosImpreso"), Suma({C::RetIngBrutos}, r)},
        {QStringLiteral("PercepIVAImpreso"), Suma({C::PercepIVA}, r)},
        {QStringLiteral("PercepOtrasImpreso"), Suma({C::PercepOtras}, r)},
        {QStringLiteral("RetPercImpreso"), Suma({C::RetIVA, C::RetGanancias, C::RetIngBrutos, C::PercepOtras}, r)},
        {QStringLiteral("NoGravExeImpreso"), Suma({C::NoGravado, C::Exento}, r)},
        {QStringLiteral("GravadoSImpreso"), bienUso(false)},
        {QStringLiteral("GravadoBUImpreso"), bienUso(true)},
        {QStringLiteral("IVA105Impreso"), alicuota(pje + QStringLiteral(" = 10.5"))},
        {QStringLiteral("IVA21Impreso"), alicuota(pje + QStringLiteral(" IN (0, 21)"))},
        {QStringLiteral("IVA27Impreso"), alicuota(pje + QStringLiteral(" = 27"))},
        {QStringLiteral("IVAOtrasImpreso"), alicuota(pje + QStringLiteral(" NOT IN (0, 10.5, 21, 27)"))},
    };
}

} // namespace

QStringList ColumnasImpresas(const Reparto& r) {
    QStringList l;
    for (const Impresa& i : Impresas(r)) l << i.expresion + QStringLiteral(" AS ") + i.nombre;
    return l;
}

QStringList SumasImpresas(const Reparto& r) {
    QStringList l;
    for (const Impresa& i : Impresas(r)) l << QStringLiteral("SUM(%1) AS %2").arg(i.expresion, i.nombre);
    return l;
}

// Any Reparto would do here: it changes the expressions, never the names or their order.
QStringList NombresImpresas() {
    QStringList l;
    for (const Impresa& i : Impresas(Reparto{})) l << i.nombre;
    return l;
}

// These texts mirror the percepción branches of ColumnaDe; a change there must be carried here, or
// the heading would name amounts the column does not hold.
std::pair<QString, QString> RotulosPercepciones(const Reparto& r) {
    switch (r.percepIva) {
    case PercepcionesEnPercepIVA::IVAeIngresosBrutos: return {QStringLiteral("Perc. IVA+IIBB"), QStringLiteral("Perc. IIBB Otras")};
    case PercepcionesEnPercepIVA::IngresosBrutos: return {QStringLiteral("Perc. IIBB"), QStringLiteral("Perc. IVA y Otras")};
    case PercepcionesEnPercepIVA::IVA: break;
    }
    return {QStringLiteral("Perc. IVA"), QStringLiteral("Perc. IIBB")};
}

QString RotuloParte(const QList<qint64>& cuentas) {
    // A parameter of 0 counts as not configured and matches no account. With both accounts ticked,
    // or neither, the label is the double one.
    const qint64 debito = basLibros::NumeroParametro(QStringLiteral("IVADebito"));
    const qint64 credito = basLibros::NumeroParametro(QStringLiteral("IVACredito"));
    const bool compras = credito != 0 && cuentas.contains(credito), ventas = debito != 0 && cuentas.contains(debito);
    if (compras && !ventas) return QStringLiteral("Proveedor");
    if (ventas && !compras) return QStringLiteral("Cliente");
    return QStringLiteral("Cliente/Proveedor");
}

void Encabezado(clsReportServer& srv, const QList<qint64>& cuentas, const Reparto& r, const DadosLibro& dados) {
    srv.AgregarDatosReporte(QStringLiteral("lblParte"), RotuloParte(cuentas));
    const auto [percepIva, percepOtras] = RotulosPercepciones(r);
    srv.AgregarDatosReporte(QStringLiteral("lblPercepIVA"), percepIva);
    srv.AgregarDatosReporte(QStringLiteral("lblPercepOtras"), percepOtras);
    // Label and field are hidden together: a rubrica of 0 hides lblRubrica and fldRubrica. A real
    // 0 cannot be told from a value not given.
    for (const auto& [dado, rotulo, campo] : {std::tuple{dados.folio, "lblFolio", "FldFolio"}, std::tuple{dados.rubrica, "lblRubrica", "fldRubrica"},
                                               std::tuple{dados.libro, "lblLibro", "fldNroLibro"}})
        if (dado == 0)
            for (const char* control : {rotulo, campo}) srv.AgregarControlaOcultar(QString::fromLatin1(control), QString());
}

QString BaseCompanera() {
    // The base name is only asked for with the option on; option off and empty name end in the
    // same error, before a query can be built with a blank base.
    const QString base = Opcion(QStringLiteral("CopiaCentral")) ? clsClientes::BaseCopiaCentral() : QString();
    if (base.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("No hay base compañera para el libro unificado"));
    return base;
}

QString Mes(const QDate& d, bool mayusculas) {
    // The locale is fixed so that month names do not change with the machine's regional settings.
    const QString t = QLocale(QLocale::Spanish, QLocale::Argentina).toString(d, QStringLiteral("MMMM-yyyy"));
    return mayusculas ? t.toUpper() : t;
}

// 42 gives "00000042"; a number longer than 8 digits is not cut.
QString Rubrica(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

// Appends two values in the order of its two question marks, so the text must go in the query
// right after the placeholders whose values are already in the list. The parentheses keep the OR
// from escaping into the surrounding ANDs.
QString CondicionLocalidad(QVariantList& valores) {
    valores << ValorOpcion(OpcionLocalidadIVA, QStringLiteral("localidad")) << ValorOpcion(OpcionLocalidadIVA, QStringLiteral("codigoPostal"));
    return QStringLiteral("(UPPER(Clientes.Localidad) = UPPER(?) OR Clientes.CodPostal = ?)");
}

QString NombreCortoLocalidad() { return ValorOpcion(OpcionLocalidadIVA, QStringLiteral("nombreCorto")); }

Recordset SinMovimientos(qint64 cuenta, const QDate& ddjj, const QString& cliente, bool nroDoc, bool litros) {
    Recordset r = Recordset::Nuevo();
    auto campo = [&](const QString& nombre, int tipo) {
        InfoCampo i;
        i.Name = nombre;
        i.Type = tipo;
        r.AgregarCampo(i);
    };
    // The lists of names serve twice, to declare the fields and then to fill them, so a name added
    // to one gets both. NombresImpresas brings in the printed columns, which keeps this sheet in
    // step with Impresas.
    QStringList textos = {QStringLiteral("Fecha"), QStringLiteral("Comprobante"), QStringLiteral("numero"), QStringLiteral("LetraFiscal"),
                          QStringLiteral("CUIT"), QStringLiteral("IngBrutosNro")};
    if (nroDoc) textos << QStringLiteral("Nrodoc");
    const QStringList importes = QStringList{QStringLiteral("Gravado"),      QStringLiteral("NoGravado"),  QStringLiteral("RIngBrutos"),
                                             QStringLiteral("RGanancias"),   QStringLiteral("Exento"),     QStringLiteral("IVAInsc"),
                                             QStringLiteral("IVAInscPje"),   QStringLiteral("IVANoInsc"),  QStringLiteral("IVANoInscPje"),
                                             QStringLiteral("RIVA"),         QStringLiteral("RIVAPje"),    QStringLiteral("PercepIVA"),
                                             QStringLiteral("PercepIVAPje"), QStringLiteral("Total"),      QStringLiteral("Monotributo")} +
                                 NombresImpresas();
    campo(QStringLiteral("CuentaContableId"), Ado::adInteger);
    campo(QStringLiteral("Cliente"), Ado::adVarWChar);
    for (const QString& t : textos) campo(t, Ado::adVarWChar);
    for (const QString& t : importes) campo(t, Ado::adCurrency);
    campo(QStringLiteral("ddjj"), Ado::adDate);
    if (litros) campo(QStringLiteral("litros"), Ado::adCurrency);
    // The fields are all declared before the row is added, and the row is filled afterwards.
    r.AddNew();
    r.Fields(QStringLiteral("CuentaContableId")) = cuenta;
    r.Fields(QStringLiteral("Cliente")) = cliente;
    for (const QString& t : textos) r.Fields(t) = QString();
    for (const QString& t : importes) r.Fields(t) = QVariant::fromValue(Importe());
    r.Fields(QStringLiteral("ddjj")) = ddjj;
    if (litros) r.Fields(QStringLiteral("litros")) = QVariant::fromValue(Importe());
    r.MoveFirst();
    return r;
}

QString ExpresionFiltro(const QString& clave) {
    static const QStringList claves = {QStringLiteral("RIngBrutos"), QStringLiteral("RGanancias"), QStringLiteral("RIVA"),
                                       QStringLiteral("PercepIVA"), QStringLiteral("PercepIb"), QStringLiteral("Precio")};
    // An empty result means no condition, so the caller must not put an AND in front of it.
    if (clave.isEmpty()) return QString();
    if (clave == QLatin1String("Precio <> 0 or PercepIb")) return QStringLiteral("(COALESCE(IVA.Precio, 0) <> 0 OR COALESCE(IVA.PercepIB, 0) <> 0)");
    // The comparison ignores case, but the name that goes into the SQL is the one from the list:
    // "rganancias" gives "COALESCE(IVA.RGanancias, 0) <> 0".
    for (const QString& c : claves)
        if (c.compare(clave, Qt::CaseInsensitive) == 0) return QStringLiteral("COALESCE(IVA.%1, 0) <> 0").arg(c);
    throw ErrorErp::Negocio(QStringLiteral("Filtro de importes desconocido: %1").arg(clave));
}

// The upper bound is the day after, excluded, so rows with a time of day on the last date still
// enter: 1 to 31 March becomes >= 1 March and < 1 April. The text starts with AND, so it needs a
// condition before it.
basLibros::Sql Periodo(const QString& columna, const QDate& desde, const QDate& hasta) {
    return basLibros::Sql{QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(columna), {desde, hasta.addDays(1)}};
}

qint64 SeccionCaja() { return basLibros::SeccionDe(basLibros::NumeroParametro(QStringLiteral("CajaPrefijoAsiento"))); }

basLibros::Sql Seccion(const QString& columna, qint64 seccion) {
    // The empty fragment carries neither text nor values, so it can be chained without shifting
    // the parameters.
    if (seccion == 0) return basLibros::Sql{};
    const basLibros::Rango r = basLibros::RangoSeccion(seccion);
    return basLibros::Sql{QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(columna), {r.desde, r.hasta}};
}

QList<qint64> MovimientosUsuario(int usuario, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta, qint64 seccion) {
    basLibros::Sql s;
    s(QStringLiteral("SELECT m.MovCajaId FROM MovCaja m WHERE m.UsuarioId = ?"), {usuario});
    // Given entries replace the period and the section, which are then not applied at all. In both
    // branches text and values are added together, keeping the question marks in line with their
    // values.
    if (!asientos.isEmpty()) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("m.AsientoId"), asientos);
        s(QStringLiteral(" AND "))(en.sql, en.valores);
    } else {
        s(Periodo(QStringLiteral("m.Fecha"), desde, hasta))(Seccion(QStringLiteral("m.AsientoId"), seccion));
    }
    QList<qint64> ids;
    for (Recordset rs = basConexiones::GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) ids << rs.Valor(0).toLongLong();
    return ids;
}

// User 0 means no restriction. The section is compared last, so the cash parameter is not read
// unless the option is on and there is a user.
bool PorUsuario(int usuario, qint64 seccion) {
    return Opcion(QStringLiteral("OpcionConciliacionIVAPorUsuario")) && usuario != 0 && seccion == SeccionCaja();
}

bool UsuarioSinMovimientos(int usuario, qint64 seccion, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta) {
    // False covers two cases, no restriction or at least one voucher; the query runs only when the
    // restriction applies. On true the user has already been told, so the caller only has to stop.
    if (!PorUsuario(usuario, seccion) || !MovimientosUsuario(usuario, asientos, desde, hasta, seccion).isEmpty()) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
    return true;
}

} // namespace basLibroIVA
