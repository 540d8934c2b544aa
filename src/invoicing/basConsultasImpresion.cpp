/*
 * Builds the SELECT statements behind the printed sales, purchase, authorised, dollar, delivery
 * and export documents. A query function fills a ConsultaImpresion with columns, then with Desde,
 * Donde and usually Orden, and returns it without executing it. Sql and Columnas name SQL
 * expressions, while Calculada holds a C++ function that works out its value from a fetched row by
 * column name, so whatever it reads must be registered too, sometimes through Auxiliar. The shared
 * column groups rely on fixed table aliases (c header, d rows, t totals, k party, a article) that
 * the FROM text must supply. Grupos offers the same pieces as separate functions.
 */
#include "invoicing/basConsultasImpresion.h"
#include "core/sesion/Opciones.h"
#include "invoicing/PrecioExacto.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basImpresionElectronica.h"
#include <QMap>

namespace basConsultasImpresion {

using namespace basImpresionComprobantes;
using namespace basPrecioExacto;

// ---- textos armados en la consulta (iguales en los dos motores)

QString NumeroComoTexto(const QString& columna) {
    // Joining text with || gives NULL as soon as one side is NULL, so the COALESCE keeps a missing
    // number from wiping out the whole address. The column is pasted into the SQL as it comes, so
    // it must be a name written in the code and not a value typed by a user.
    return QStringLiteral("COALESCE(TRIM(CAST(%1 AS VARCHAR(20))), '')").arg(columna);
}
// Calle, un blanco y el número (nada si no tiene).
QString CalleNumero(const QString& parte) {
    // The blank is added even without a number: street Mitre and number 120 give 'Mitre 120',
    // while a NULL number gives 'Mitre ' with the blank at the end.
    return QStringLiteral("COALESCE(%1.Calle, '') || ' ' || %2").arg(parte, NumeroComoTexto(parte + QStringLiteral(".Nro")));
}
// Calle, número, " - " y localidad.
QString Direccion(const QString& parte) {
    // The dash does not depend on the data: 'Mitre 120 - Rosario' with a locality, 'Mitre 120 - '
    // without one. The arg call applies to the second literal alone, because CalleNumero has
    // already filled in its own alias.
    return CalleNumero(parte) + QStringLiteral(" || ' - ' || COALESCE(%1.Localidad, '')").arg(parte);
}
// Piso, un blanco y departamento.
QString PisoDepto(const QString& parte) { return QStringLiteral("COALESCE(%1.Piso, '') || ' ' || COALESCE(%1.Dpto, '')").arg(parte); }

// El tipo y la forma de pago escritos, por la tabla de nombres del programa (un CASE con constantes
// del código).
QString CasoTipo(const QString& columna, const std::function<QString(const QString&)>& nombre, std::initializer_list<const char*> tipos) {
    // Column and names go into the SQL text and are not bound, so a name with a single quote would
    // break the statement. The CASE is put together here, once, by calling nombre for each listed
    // type.
    QString s = QStringLiteral("CASE %1").arg(columna);
    // For FC this adds WHEN 'FC' THEN and the name that the function returns. A type that is in
    // the column but not in the list meets no branch and comes out NULL, because the CASE has no
    // ELSE; a new type has to be added to the list of each query that prints it.
    for (const char* t : tipos) s += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(t), nombre(QLatin1String(t)));
    return s + QStringLiteral(" END");
}
// Knows the forms 1 and 2; another number or a NULL in the column gives NULL, as in CasoTipo.
QString CasoForma(const QString& columna) {
    return QStringLiteral("CASE %1 WHEN 1 THEN '%2' WHEN 2 THEN '%3' END").arg(columna, NombreForma(1), NombreForma(2));
}

// ---- cuentas de un renglón

// El factor del IVA del renglón: 1.105 (código 2), 1.21 (código 3), 1.
Importe FactorIva(const Recordset& f, const char* codigo) {
    // The factors are written in ten-thousandths, so 11050 stands for 1.1050 and 12100 for 1.2100.
    // A NULL or unknown code falls to the factor 1 and leaves the price as it was. The column
    // named by codigo must be in the row, which is why the queries register codiva_d even when
    // they do not list it with the others.
    switch (f.Valor(QLatin1String(codigo)).toInt()) {
    case 2: return Importe::DesdeDiezmilesimos(11050);
    case 3: return Importe::DesdeDiezmilesimos(12100);
    default: return Importe(1);
    }
}

namespace {

// ¿Parte inscripta (los precios sin IVA)? Condición frente al IVA 1 o 6.
bool ParteA(const Recordset& f) {
    // A NULL condition becomes 0 through toInt, so a party without one is treated like a final
    // consumer and gets its prices with IVA. The row must carry afipresponsableid.
    const int r = f.Valor(QStringLiteral("afipresponsableid")).toInt();
    return r == 1 || r == 6;
}

// Wraps an amount so that the calculated columns can return either an amount or a null QVariant
// from the same function.
QVariant V(const Importe& i) { return QVariant::fromValue(i); }

// El precio de la columna con o sin IVA según la parte, a dos decimales.
QVariant PrecioPorParte(const Recordset& f, const char* columna) {
    // A column without a value gives a null QVariant and not a zero, so a row with no price can be
    // told from one priced at 0. With price 100 and IVA code 3, a party with condition 1 gets
    // 100.00 and one with condition 5 gets 121.00.
    if (!HayValor(f, columna)) return QVariant();
    const Importe p = ImporteDe(f, columna);
    return V(ParteA(f) ? p.Redondear(2) : ProductoRedondeado(p, FactorIva(f, "codiva_d"), 2));
}

// El precio de la columna con IVA, a cuatro decimales.
QVariant PrecioFinal(const Recordset& f, const char* columna) {
    // Here the party does not matter, the IVA is applied to everyone: 10.3333 with code 3 is
    // 12.503293, which leaves 12.5033. PrecioPorParte is the variant that looks at the condition
    // and keeps two decimals.
    if (!HayValor(f, columna)) return QVariant();
    return V(ProductoRedondeado(ImporteDe(f, columna), FactorIva(f, "codiva_d"), 4));
}

// El total del renglón sin su IVA (el de 21 %, o el de 10.5 % si aquel es 0).
QVariant TotalSinIva(const Recordset& f, const char* total, const char* iva21, const char* iva10) {
    // A row without a total stays null instead of turning into a negative amount of tax.
    if (!HayValor(f, total)) return QVariant();
    const Importe i21 = ImporteDe(f, iva21);
    // One of the two taxes is subtracted, never both, and the 21 % column is looked at first. A
    // total of 121 with 21 in iva21 gives 100; a total of 110.50 with 0 in iva21 and 10.50 in
    // iva10 also gives 100. The result is not rounded.
    return V(ImporteDe(f, total) - (i21.EsCero() ? ImporteDe(f, iva10) : i21));
}

// Precio más el impuesto interno del artículo.
QVariant ConImpuestoInterno(const Recordset& f, const char* precio) {
    // The tax comes from the article (impint_articulo), not from impint_d of the row. A query that
    // uses this has to register that name with Auxiliar, as Venta, Compra, Electronica and
    // Pacientes do.
    if (!HayValor(f, precio)) return QVariant();
    return V(ImporteDe(f, precio) + ImporteDe(f, "impint_articulo"));
}

// La clave del comprobante en la condición (el día de la emisión como período de un día).
void CondicionClave(ConsultaImpresion& q, const QString& sufijo, const ClaveComprobante& c) {
    // The day is searched as a half-open range, so an emission stored with a time of day still
    // matches: for 31 May the limits are >= 31 May and < 1 June. The six values must follow the
    // order of the question marks. An emission that is not valid is passed as an invalid date at
    // both ends.
    q.Donde(QStringLiteral("c.tipooo_%1 = ? AND c.letraa_%1 = ? AND c.sucurs_%1 = ? AND c.numero_%1 = ? "
                           "AND c.fecemi_%1 >= ? AND c.fecemi_%1 < ?")
                .arg(sufijo),
            {c.tipo, c.letra, c.punto, c.numero, c.emision, c.emision.isValid() ? c.emision.addDays(1) : QDate()});
}

} // namespace

// ---- grupos de columnas que comparten los impresos

// La parte: cuenta, documento y nombre.
void ColumnasParte(ConsultaImpresion& q) {
    // The column groups only name columns and join nothing themselves. This one needs Clientes
    // joined as k; a query that calls a group without its alias in Desde would be rejected by the
    // database.
    q.Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"));
}
// La condición frente al IVA, el CUIT y los ingresos brutos de la parte.
void ColumnasImpositivasParte(ConsultaImpresion& q) {
    // Needs two aliases, k for Clientes and r for AFIPResponsables. The condition is printed by
    // its name here; the numeric code that ParteA reads is registered apart.
    q.Sql(QStringLiteral("nombre_iva"), QStringLiteral("r.Nombre"))
        .Sql(QStringLiteral("cuit"), QStringLiteral("k.CUIT"))
        .Sql(QStringLiteral("ingbrutosnro"), QStringLiteral("k.IngBrutosNro"));
}
// El impuesto interno del artículo (porcentaje e importe).
void ColumnasImpuestoInterno(ConsultaImpresion& q) {
    // Needs ImpuestoInt as ii, joined through the article, so both columns are NULL for a row
    // without an article or an article without this tax.
    q.Sql(QStringLiteral("porcentaje"), QStringLiteral("ii.Porcentaje")).Sql(QStringLiteral("importe"), QStringLiteral("ii.IMPORTE"));
}
// Los coeficientes del artículo.
void ColumnasCoeficientes(ConsultaImpresion& q) { q.Columnas(QStringLiteral("a"), {"coeficiente1", "coeficiente2"}); }
// Fax, correo, web y observaciones de la parte.
void ColumnasContacto(ConsultaImpresion& q) {
    // These go by plain names such as email or web and belong to the party k, not to the transport
    // or the seller, even in the queries that also join those tables.
    q.Sql(QStringLiteral("fax"), QStringLiteral("k.Fax"))
        .Sql(QStringLiteral("email"), QStringLiteral("k.Email"))
        .Sql(QStringLiteral("web"), QStringLiteral("k.WEB"))
        .Sql(QStringLiteral("Observaciones"), QStringLiteral("k.Observaciones"));
}

// The key of a sales document has five parts, with the emission compared for equality. Without one
// of them, a header would also pick up rows of another document that shares the rest, for example
// the same number under another letter. UnionTotalesVenta uses the same five parts for the totals,
// so the two texts have to change together.
const char* const UnionRenglonesVenta = "d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                                        "AND d.numero_d = c.numero_c AND d.fecemi_d = c.fecemi_c";
const char* const UnionTotalesVenta = "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                                      "AND t.numero_t = c.numero_c AND t.fecemi_t = c.fecemi_c";

namespace {

// La alícuota del renglón (21 si no tiene), el artículo, sus coeficientes, la unidad y el contacto.
void ColumnasAlicuotaArticuloYContacto(ConsultaImpresion& q) {
    // Zero and NULL both count as no rate: an article without a rate prints 21, and one with 10.5
    // keeps 10.5. A header without rows also gets 21, because its article columns are NULL. The
    // columns alicuota and ivanoins come as they are stored, with no such default.
    q.Sql(QStringLiteral("ivains"), QStringLiteral("CASE WHEN COALESCE(ai.ivains, 0) = 0 THEN 21 ELSE ai.ivains END"))
        .Sql(QStringLiteral("alicuota"), QStringLiteral("ai.alicuota"))
        .Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"))
        .Sql(QStringLiteral("articulofacid"), QStringLiteral("a.ArticuloFacId"));
    ColumnasCoeficientes(q);
    // The plain name nombre is the unit of measure; article, party, seller and currency use longer
    // names such as nombre_art and nombre_cli so that they do not collide with it.
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
}

// Nombre, símbolo, leyenda y cotización de la moneda.
void ColumnasMoneda(ConsultaImpresion& q) {
    // Here cotizacion is the rate kept in the currency table, which may differ from the one stored
    // in the document itself (cotiza_c). Needs monedas as m.
    q.Sql(QStringLiteral("nombre_mon"), QStringLiteral("m.nombre"))
        .Sql(QStringLiteral("simbolo"), QStringLiteral("m.simbolo"))
        .Sql(QStringLiteral("leyenda"), QStringLiteral("m.leyenda"))
        .Sql(QStringLiteral("cotizacion"), QStringLiteral("m.cotizacion"));
}

// El transporte (la parte que lleva) y el camión con su chofer.
void ColumnasTransporte(ConsultaImpresion& q, bool nacionalidad) {
    // The transport is another row of Clientes, joined a second time as tr, and the truck and its
    // driver come from ClientesCamiones as cc. With both on LEFT JOIN, a document without
    // transport prints these columns empty, except direcctrans, which is a single blank because
    // CalleNumero replaces the NULLs.
    q.Sql(QStringLiteral("transporte"), QStringLiteral("tr.Nombre"))
        .Sql(QStringLiteral("direcctrans"), CalleNumero(QStringLiteral("tr")))
        .Sql(QStringLiteral("localtrans"), QStringLiteral("tr.Localidad"))
        .Sql(QStringLiteral("cuittrans"), QStringLiteral("tr.CUIT"))
        .Sql(QStringLiteral("chofernombre"), QStringLiteral("cc.ChoferNombre"));
    // Added between the name of the driver and his numbers just when asked for; Seccion leaves it
    // out and Remito asks for it when it searches without a date.
    if (nacionalidad) q.Sql(QStringLiteral("ChoferNacionalidad"), QStringLiteral("cc.ChoferNacionalidad"));
    q.Sql(QStringLiteral("cuilcamion"), QStringLiteral("cc.CUIL"))
        .Sql(QStringLiteral("cuitcamion"), QStringLiteral("cc.cuit"))
        .Sql(QStringLiteral("chasisdominio"), QStringLiteral("cc.ChasisDominio"))
        .Sql(QStringLiteral("acopladodominio"), QStringLiteral("cc.AcopladoDominio"));
}

// El total del renglón sin descuento, con IVA si la parte no es inscripta, a dos decimales.
QVariant TotalSinDtoPorParte(const Recordset& f) {
    // Without a list price there is no total, and the column stays null.
    if (!HayValor(f, "presde_d")) return QVariant();
    // The product is kept exact and rounded once at the end. With price 10.005, quantity 3 and IVA
    // code 3, the exact value is 36.31815 and prints 36.32; rounding the unit price first would
    // give 12.11 by 3, that is 36.33. For this reason the total may differ by a cent from the
    // printed price times the quantity.
    PrecioExacto x = ExactoDe(ImporteDe(f, "presde_d")) * ExactoDe(ImporteDe(f, "cantid_d"));
    if (!ParteA(f)) x = x * ExactoDe(FactorIva(f, "codiva_d"));
    // An exact half moves away from zero, so 2.345 becomes 2.35 and -2.345 becomes -2.35, and a
    // credit mirrors its invoice.
    return V(RedondeoPrecio(x, 2, Mitades::LejosDeCero));
}

// El precio de lista con o sin IVA según la parte y el total sin descuento.
void ColumnasPreciosConIva(ConsultaImpresion& q) {
    // Both calculations read presde_d and codiva_d by name, and also afipresponsableid;
    // TotalSinDto needs cantid_d as well. The query that calls this group must register them,
    // before or after, because the functions run later on the fetched row.
    q.Calculada(QStringLiteral("PrecioSinDto"), [](const Recordset& f) { return PrecioPorParte(f, "presde_d"); })
        .Calculada(QStringLiteral("TotalSinDto"), TotalSinDtoPorParte);
}

// Lo que la venta sin descuento y el descuento de un renglón.
void ColumnasDescuento(ConsultaImpresion& q) {
    // The two columns are net of IVA, whatever the condition of the party. They read presde_d,
    // cantid_d and tgravad_d, which the calling query may add later, as Venta does.
    q.Calculada(QStringLiteral("SinDto"),
                [](const Recordset& f) {
                    // List price by quantity, to four decimals: 100 by 2 gives 200.0000. No price
                    // gives null.
                    return HayValor(f, "presde_d") ? V(ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4)) : QVariant();
                })
        .Calculada(QStringLiteral("descuento"), [](const Recordset& f) {
            if (!HayValor(f, "presde_d")) return QVariant();
            // The taxed amount minus the amount at list price, so a discount comes out negative:
            // with price 100, quantity 2 and tgravad_d 180 the result is 180 - 200 = -20. A
            // surcharge comes out positive. The product is rounded exactly as in SinDto, so that
            // SinDto plus descuento gives tgravad_d back.
            return V(ImporteDe(f, "tgravad_d") - ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4));
        });
}

// El rubro de la parte (el transporte de los embalajes, la dirección del rubro en los remitos).
void ColumnasRubro(ConsultaImpresion& q) {
    // Needs Rubros as ru. Remito has that join at all times, while Electronica adds it under an
    // option and must call this group under the same option.
    q.Sql(QStringLiteral("CodigoRubro"), QStringLiteral("ru.Codigo"))
        .Sql(QStringLiteral("NombreRubro"), QStringLiteral("ru.Nombre"))
        .Sql(QStringLiteral("CalleRubro"), QStringLiteral("ru.calle"))
        .Sql(QStringLiteral("NroRubro"), QStringLiteral("ru.nro"))
        .Sql(QStringLiteral("LocalidadRubro"), QStringLiteral("ru.Localidad"))
        .Sql(QStringLiteral("provinciaRubro"), QStringLiteral("ru.provincia"))
        .Sql(QStringLiteral("codpostalrubro"), QStringLiteral("ru.codpostal"))
        .Sql(QStringLiteral("telrubro"), QStringLiteral("ru.Tel"))
        .Sql(QStringLiteral("mailrubro"), QStringLiteral("ru.mail"));
}

// El renglón, la forma de pago, el vendedor, los bultos, el lote (si se pide), el precio de lista y la leyenda.
void ColumnasRenglonYVendedor(ConsultaImpresion& q, bool lote) {
    // Besides the row itself this needs the aliases a, p and v, and lo if the lot is asked for.
    // The taxed amount and the two IVA columns added here are also what descuento and TotalSinIva
    // read.
    q.Columnas(QStringLiteral("d"), {"subnum_d"})
        .Columnas(QStringLiteral("c"), {"formaa_c", "codven_c"})
        .Columnas(QStringLiteral("d"), {"tgravad_d", "tiva21_d", "remfac_d", "tiva10_d"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"));
    // The lot needs StockFacLotes joined as lo. Grupos::Extras passes false because the FROM text
    // of Grupos::Desde does not have that join.
    if (lote) q.Sql(QStringLiteral("nombre_lot"), QStringLiteral("lo.lote"));
    q.Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_c"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"));
}


} // namespace

// One result row per document row, with header and totals repeated. A document without rows still
// gives one result row with the article part empty, unless a section is asked for. The parameter
// iva affects just the presiv column.
ConsultaImpresion Venta(const ClaveComprobante& c, qint64 seccion, int iva) {
    // Net amounts need both things, iva equal to 0 and letter A; the letter is trimmed and raised
    // first, so ' a' counts as A. It is worked out now and captured by value, because presiv is
    // calculated when the rows are read, after this function has returned.
    const bool netoA = iva == 0 && c.letra.trimmed().toUpper() == QLatin1String("A");
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "remfac_c"})
        .Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre"))
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"))
        .Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"))
        .Sql(QStringLiteral("tipodoc"), QStringLiteral("dc.Nombre"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), Direccion(QStringLiteral("k")))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL"))
        .Sql(QStringLiteral("estado_c"), QStringLiteral("c.estado_c"))
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"));
    // presde_d, cantid_d and tgravad_d are registered further down; the calculation finds them by
    // name in the row.
    ColumnasDescuento(q);
    q.Columnas(QStringLiteral("d"), {"pordes_d"});
    ColumnasImpositivasParte(q);
    // With the option, codart_d carries the bar code, and it is NULL for an article that has none.
    // The code stored in the row is still there as codart_dd, so whoever needs the real code must
    // read that one.
    q.Sql(QStringLiteral("codart_d"), Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_d"))
        .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_d", "canti2_d", "presde_d"})
        .Sql(QStringLiteral("codart_dd"), QStringLiteral("d.codart_d"))
        .Columnas(QStringLiteral("d"), {"precde_d"})
        .Calculada(QStringLiteral("precde1_d"), [](const Recordset& f) { return ConImpuestoInterno(f, "precde_d"); })
        .Calculada(QStringLiteral("preventa"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
        .Columnas(QStringLiteral("d"), {"impint_d"})
        .Calculada(QStringLiteral("impint"), [](const Recordset& f) { return Cociente(f, "impint_d", "cantid_d"); })
        .Columnas(QStringLiteral("d"), {"dtorgo_d", "codund_d", "totall_d", "marca1_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t", "ivadif_t", "dtorgo_t"});
    // Documents stored without perceptions have NULL in these columns, and here they leave as 0
    // under the same names.
    for (const char* n : {"percep_t", "perpje_t", "PercepIIBBPje_t"})
        q.Sql(QLatin1String(n), QStringLiteral("COALESCE(t.%1, 0)").arg(QLatin1String(n)));
    q.Columnas(QStringLiteral("t"), {"totall_t"});
    ColumnasImpuestoInterno(q);
    ColumnasAlicuotaArticuloYContacto(q);
    // The lot can be asked for because the FROM text below joins StockFacLotes as lo.
    ColumnasRenglonYVendedor(q, true);
    // This is the rate stored with the document; ColumnasMoneda adds next to it the rate of the
    // currency table under the name cotizacion.
    q.Columnas(QStringLiteral("c"), {"moneda_c", "cotiza_c"});
    ColumnasMoneda(q);
    q.Columnas(QStringLiteral("c"), {"asient_c"})
        .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("nroplanilla"), QStringLiteral("pl.nroplanilla"));
    // Adds CodBarra1 to CodBarra6 from the article columns codbarra1 to codbarra6. Without the
    // option these names do not exist in the result, so a layout that uses them depends on it.
    if (Opcion(QStringLiteral("CodigosBarraAdicionales")))
        for (int i = 1; i <= 6; ++i) q.Sql(QStringLiteral("CodBarra%1").arg(i), QStringLiteral("a.codbarra%1").arg(i));
    // The two plain prices follow the condition of the party and keep two decimals; the ones
    // ending in Final carry IVA for everyone and keep four. With price 100, code 3 and condition 1
    // they are 100.00 and 121.0000. The auxiliary columns at the end of this chain feed these
    // calculations and also precde1_d.
    q.Calculada(QStringLiteral("PrecioSinDto"), [](const Recordset& f) { return PrecioPorParte(f, "presde_d"); })
        .Calculada(QStringLiteral("PrecioConDto"), [](const Recordset& f) { return PrecioPorParte(f, "precde_d"); })
        .Calculada(QStringLiteral("PrecioSinDtoFinal"), [](const Recordset& f) { return PrecioFinal(f, "presde_d"); })
        .Calculada(QStringLiteral("PrecioConDtoFinal"), [](const Recordset& f) { return PrecioFinal(f, "precde_d"); })
        .Calculada(QStringLiteral("TotalSinDto"), TotalSinDtoPorParte)
        .Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"))
        .Sql(QStringLiteral("nombre_opc"), QStringLiteral("op.Nombre"))
        .Sql(QStringLiteral("nomlista"), QStringLiteral("li.nombre"))
        .Sql(QStringLiteral("nomsublista"), QStringLiteral("sl.nombre"))
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("preven"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
        .Calculada(QStringLiteral("presiv"),
                   [netoA](const Recordset& f) {
                       // With netoA a row of 121 that holds 21 of IVA prints 100; in the other
                       // case the stored total of 121 passes unchanged.
                       if (netoA) return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d");
                       return f.Valor(QStringLiteral("totall_d"));
                   })
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"))
        .Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d"))
        .Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"));

    // Totals and party are inner joins, so a header that lacks either gives no result at all. The
    // rows are joined to their article inside the parentheses: a row whose article code does not
    // exist is dropped, but the header stays because the group hangs from a LEFT JOIN. The price
    // is matched by article, list and sublist of the row, and the unit is the one of the article.
    q.Desde(QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
            QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                           "LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d) ON ") +
            QLatin1String(UnionRenglonesVenta) +
            QStringLiteral(" LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
                           "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid "
                           "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                           "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
                           "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                           "LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                           "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
                           "LEFT JOIN monedas m ON m.monedaid = c.moneda_c "
                           "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                           "LEFT JOIN AFIPDocumentos dc ON dc.AFIPDocumentoId = k.AFIPDocumentoId "
                           "LEFT JOIN MotivosNC mo ON mo.motivoncid = c.motivoncid_c "
                           "LEFT JOIN OpcionalFAC op ON op.OpcionalFacId = c.OpcFac_c "
                           "LEFT JOIN StockFacLotes lo ON lo.StockFacLoteId = d.LoteId_d "
                           "LEFT JOIN es_planillas pl ON pl.planillaid = c.PlanillaId_C "
                           "LEFT JOIN listas li ON li.ListaId = d.codlis_d "
                           "LEFT JOIN SubListas sl ON sl.ListaId = d.codlis_d AND sl.SubListaId = d.codsub_d"));
    // Must come before the section filter, whose text starts with AND and whose value has to
    // follow the six of the key.
    CondicionClave(q, QStringLiteral("c"), c);
    // The filter is in the WHERE, so a document with no article of that section returns no rows,
    // not even the header. Section 0 means no filter.
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// Two section filters live together and act differently: seccionPunto narrows the joined rows and
// keeps the header, while seccion, used when seccionUsuario is true, filters the final result and
// may leave it empty.
ConsultaImpresion Seccion(const ClaveComprobante& c, qint64 seccionPunto, qint64 seccion, bool seccionUsuario) {
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c"});
    ColumnasParte(q);
    // Street and number without the locality, unlike Venta, where direcc also ends with it; here
    // the locality is read from its own column.
    q.Sql(QStringLiteral("direcc"), CalleNumero(QStringLiteral("k")))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"));
    ColumnasImpositivasParte(q);
    q.Columnas(QStringLiteral("d"), {"codart_d"})
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_d", "presde_d", "precde_d", "pordes_d", "impint_d", "dtorgo_d", "codund_d", "totall_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "percep_t", "perpje_t", "exento_t", "impint_t", "dtorgo_t",
                                        "totall_t"});
    ColumnasImpuestoInterno(q);
    // The rate goes out as stored, NULL or 0 included; the default of 21 belongs to
    // ColumnasAlicuotaArticuloYContacto, which this query does not use.
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    q.Columnas(QStringLiteral("d"), {"subnum_d"})
        .Columnas(QStringLiteral("c"), {"formaa_c", "codven_c", "cotiza_c"})
        .Columnas(QStringLiteral("d"), {"tgravad_d", "tiva21_d", "remfac_d", "tiva10_d"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_c"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"))
        .Columnas(QStringLiteral("c"), {"moneda_c"});
    ColumnasMoneda(q);
    ColumnasTransporte(q, false);
    // The presiv of this query is net of IVA for every letter; there is no parameter to ask for
    // the full total as in Venta.
    q.Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("presiv"), [](const Recordset& f) { return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d"); });

    // The value for the question mark inside the FROM text. It travels with Desde and not with
    // Donde, because that mark comes before those of the WHERE and the values are matched by
    // position.
    QVariantList valoresUnion;
    QString seccionDelPunto;
    if (seccionPunto != 0) {
        // Placed in the ON of the inner group, before the closing parenthesis. Rows of other
        // sections are left out there, and a document with none of this section still gives its
        // header with the article columns empty; the same text in the WHERE would remove that
        // header.
        seccionDelPunto = QStringLiteral(" AND a.seccionid = ?");
        valoresUnion << seccionPunto;
    }
    // The unit is taken from the row (d.codund_d) and not from the article as in Venta, so a row
    // sold in another unit prints its own. The transport comes from a second join of Clientes, as
    // tr, that does not disturb the party k.
    q.Desde(QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
                QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                               "LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d") +
                seccionDelPunto + QStringLiteral(") ON ") + QLatin1String(UnionRenglonesVenta) +
                QStringLiteral(" LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d "
                               "AND p.SubListaId = d.codsub_d "
                               "LEFT JOIN Unidades u ON u.UnidadId = d.codund_d "
                               "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                               "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
                               "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                               "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
                               "LEFT JOIN monedas m ON m.monedaid = c.moneda_c "
                               "LEFT JOIN Clientes tr ON tr.ClienteId = c.transporteid_c "
                               "LEFT JOIN ClientesCamiones cc ON cc.ClienteCamionId = c.camionid_c"),
            valoresUnion);
    CondicionClave(q, QStringLiteral("c"), c);
    // The flag decides, not the number: with seccionUsuario true and seccion 0 the query looks for
    // section 0 and does not skip the filter. As it is in the WHERE, it also removes a header left
    // without rows.
    if (seccionUsuario) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    // Los renglones en su orden, como los daba la clave de la tabla.
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// Starts from the rows and not from the header, so a purchase without rows, or whose articles do
// not exist, returns nothing. The supplier is part of the key of a purchase, because two suppliers
// may use the same number.
ConsultaImpresion Compra(const ClaveComprobante& c, qint64 proveedor, qint64 seccion, int iva) {
    // The rule is the reverse of Venta: any letter other than B is printed net when iva is 0. For
    // a total of 121 with 21 of IVA, letter C gives 100 and letter B gives 121.
    const bool neto = iva == 0 && c.letra.trimmed().toUpper() != QLatin1String("B");
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("c"), {"tipooo_cp", "letraa_cp", "feciva_cp", "sucurs_cp", "numero_cp", "fecemi_cp", "fecimp_cp",
                                     "cotiza_cp", "fecvto_cp"});
    ColumnasParte(q);
    q.Sql(QStringLiteral("direcc"), Direccion(QStringLiteral("k")))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"));
    ColumnasImpositivasParte(q);
    // Under the option the bar code takes the place of the row code. Here there is no second
    // column with the real code as codart_dd is in Venta.
    q.Sql(QStringLiteral("codart_dp"),
          Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_dp"))
        .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_dp", "presde_dp", "precde_dp", "canti2_dp"})
        .Calculada(QStringLiteral("precde1_dp"), [](const Recordset& f) { return ConImpuestoInterno(f, "precde_dp"); })
        .Columnas(QStringLiteral("d"), {"impint_dp", "dtorgo_dp", "totall_dp"})
        .Columnas(QStringLiteral("t"), {"ivains_tp", "ivanin_tp", "gravad_tp", "exento_tp", "impint_tp", "dtorgo_tp", "totall_tp"});
    ColumnasImpuestoInterno(q);
    // Rates as stored, without the default of 21 that Venta applies.
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    ColumnasContacto(q);
    // codven_cp and leyend_cp come from the header and tgravad_dp and the IVA amounts from the
    // row; presiv below needs tiva21_dp and tiva10_dp from here.
    q.Columnas(QStringLiteral("d"), {"subnum_dp"})
        .Columnas(QStringLiteral("c"), {"codven_cp"})
        .Columnas(QStringLiteral("d"), {"tgravad_dp"})
        .Columnas(QStringLiteral("t"), {"percep_tp", "perpje_tp"})
        .Columnas(QStringLiteral("d"), {"tiva21_dp", "remfac_dp", "tiva10_dp"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("nombre_lot"), QStringLiteral("lo.lote"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_cp"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"))
        .Columnas(QStringLiteral("c"), {"moneda_cp"});
    ColumnasMoneda(q);
    // The list differs from that of sales: it adds OP and OC and has no PD or PR, and the names
    // come from NombreTipoCompra.
    q.Columnas(QStringLiteral("c"), {"asient_cp"})
        .Sql(QStringLiteral("tipooo1_cp"),
             CasoTipo(QStringLiteral("c.tipooo_cp"), NombreTipoCompra, {"FC", "NC", "ND", "RE", "RS", "OP", "OC"}))
        .Sql(QStringLiteral("formaa1_cp"), CasoForma(QStringLiteral("c.formaa_cp")))
        .Calculada(QStringLiteral("presiv"),
                   [neto](const Recordset& f) {
                       // Uses the same rule as the sales, with the purchase columns: the 21 % tax
                       // is subtracted, or the 10.5 % one if the first is 0.
                       if (neto) return TotalSinIva(f, "totall_dp", "tiva21_dp", "tiva10_dp");
                       return f.Valor(QStringLiteral("totall_dp"));
                   })
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"));

    // The join between rows and headers compares type, letter, point, day and supplier but not the
    // number, which is completed in the WHERE below. The totals do compare the number and the
    // supplier. The price always comes from list 1, sublist 1, since purchase rows are not matched
    // by a list of their own here; an article without that price keeps its row with preunitario
    // NULL.
    q.Desde(QStringLiteral(
        "detfacp d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_dp "
        "INNER JOIN cabfacp c ON c.tipooo_cp = d.tipooo_dp AND c.letraa_cp = d.letraa_dp AND c.sucurs_cp = d.sucurs_dp "
        "AND c.fecemi_cp = d.fecemi_dp AND c.codcli_cp = d.codcli_dp "
        "INNER JOIN totfacp t ON t.tipooo_tp = c.tipooo_cp AND t.letraa_tp = c.letraa_cp AND t.sucurs_tp = c.sucurs_cp "
        "AND t.numero_tp = c.numero_cp AND t.fecemi_tp = c.fecemi_cp AND t.codcli_tp = c.codcli_cp "
        "LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = 1 AND p.SubListaId = 1 "
        "INNER JOIN Clientes k ON k.ClienteId = c.codcli_cp "
        "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
        "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
        "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
        "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_cp "
        "LEFT JOIN monedas m ON m.monedaid = c.moneda_cp "
        "LEFT JOIN StockFacLotes lo ON lo.StockFacLoteId = d.LoteId_dp"));
    // Point and number are asked of both the header and the rows, so the same value is bound
    // twice. Without the condition on d.numero_dp, this header would also be paired with rows of
    // other purchases made to the same supplier on the same day with the same type, letter and
    // point.
    q.Donde(QStringLiteral("c.tipooo_cp = ? AND c.letraa_cp = ? AND c.sucurs_cp = ? AND d.sucurs_dp = ? AND c.numero_cp = ? "
                           "AND d.numero_dp = ? AND c.fecemi_cp >= ? AND c.fecemi_cp < ?"),
            {c.tipo, c.letra, c.punto, c.punto, c.numero, c.numero, c.emision, c.emision.isValid() ? c.emision.addDays(1) : QDate()});
    // With 0 or a negative number there is no filter, and if two suppliers have a document with
    // the same key, the rows of both come back together.
    if (proveedor > 0) q.Donde(QStringLiteral(" AND k.ClienteId = ?"), {proveedor});
    // Each extra filter adds its text and its value at the end, so the order of the question marks
    // is kept whichever of them is present.
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    q.Orden(QStringLiteral("d.subnum_dp"));
    return q;
}

// ---------------------------------------------------------------- comprobantes autorizados y variantes

namespace {

// Short form for the calculated columns that only round an amount and need it wrapped.
QVariant Redondeado(const Importe& i, int decimales) { return V(i.Redondear(decimales)); }
// a × b × c redondeado, exacto.
Importe Producto3(const Importe& a, const Importe& b, const Importe& c, int decimales) {
    // Rounds once, after the three factors. With 0.335, 3 and 1.21 the exact product is 1.21605
    // and gives 1.22 at two decimals; rounding 0.335 to 0.34 first would give 1.2342, that is
    // 1.23.
    return RedondeoPrecio(ExactoDe(a) * ExactoDe(b) * ExactoDe(c), decimales, Mitades::LejosDeCero);
}

// La clave sin fecha (los impresos autorizados la buscan por tipo, letra, punto y número).
void CondicionSinFecha(ConsultaImpresion& q, const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    // Without the day, the query trusts that type, letter, point and number point to one document;
    // if two shared them with different emissions, both would be returned.
    q.Donde(QStringLiteral("c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ?"), {tipo, letra, punto, numero});
}

// La parte del comprobante: sección, cuenta, documento, nombre, domicilio y teléfonos.
void ColumnasDomicilioParte(ConsultaImpresion& q, bool fantasia) {
    // Needs se for Secciones and dc for AFIPDocumentos besides k; ReferenciasParte supplies the
    // first two.
    q.Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre")).Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"));
    // Trade name and start of activity are added just on request, in the middle of the group.
    if (fantasia) q.Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia")).Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"));
    q.Sql(QStringLiteral("tipodoc"), QStringLiteral("dc.Nombre"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), Direccion(QStringLiteral("k")))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"));
}

// The three lists are turned by Todas into columns that keep the name they have in the table. A
// name that is missing in the database makes every query that uses the list fail, and a column
// left out here is not visible to the calculated ones, which look them up by these names.
const char* const ColumnasCabFac[] = {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "codcli_c", "formaa_c",
                                      "movstk_c", "estado_c", "codemp_c", "codven_c", "seccio_c", "tipcom_c", "leyend_c", "moneda_c",
                                      "cotiza_c", "asient_c", "remfac_c", "tiprem_c", "PlanillaId_C", "FechaPerDesde_c", "FechaPerHasta_c",
                                      "depositoid_c", "usuarioid_c", "FecHor_c", "NroCae_c", "VtoCae_c", "obscae_c", "transporteid_c",
                                      "camionid_c", "clientecampoid_c", "bruto_c", "tara_c", "neto_c", "motivoncid_c", "OpcFac_c",
                                      "Ex_NroCAECAI", "Ex_VtoCAECAI", "Contratoid_c", "fijacionid_c", "contro_c", "facturado_c"};
const char* const ColumnasDetFac[] = {"tipooo_d", "letraa_d", "sucurs_d", "numero_d", "fecemi_d", "subnum_d", "codart_d", "ArticuloId_d",
                                      "codlis_d", "codsub_d", "cantid_d", "canti2_d", "pesaje_d", "presde_d", "precde_d", "pordes_d",
                                      "dtorgo_d", "tgravad_d", "texento_d", "tiva21_d", "tiva10_d", "impint_d", "totall_d", "codiva_d",
                                      "codimp_d", "codund_d", "codemp_d", "codcli_d", "estado_d", "movstk_d", "remfac_d", "penrem_d",
                                      "penfac_d", "penacr_d", "prebas_d", "marca1_d", "marca3_d", "marca2_d", "acrfac_d", "pidzin_d",
                                      "porzin_d", "cantidorig_d", "prebas2_d", "LoteId_d", "saldocomision_d", "comision_d"};
// The totals include TotallPesos_t as a stored column; Dolar does not use this list and fills a
// column of that name from totall_t.
const char* const ColumnasTotFac[] = {"tipooo_t", "letraa_t", "sucurs_t", "numero_t", "fecemi_t", "gravad_t", "exento_t", "ivains_t",
                                      "ivanin_t", "impint_t", "totall_t", "saldoo_t", "codcli_t", "dtorgo_t", "estado_t", "iva21_t",
                                      "iva105_t", "iva27_t", "basImp21_t", "basImp105_t", "basImp27_t", "total21_t", "total105_t",
                                      "total27_t", "percep_t", "perpje_t", "codemp_t", "ivadif_t", "PercepIIBBPje_t", "TotallPesos_t"};

// The size of the array is deduced by the template, so a list can grow without touching a count.
// The names in salvo are skipped, compared letter by letter with upper and lower case counted as
// different; when it is empty the whole list goes in.
template <size_t N>
void Todas(ConsultaImpresion& q, const QString& alias, const char* const (&columnas)[N], std::initializer_list<const char*> salvo = {}) {
    for (const char* c : columnas) {
        bool fuera = false;
        for (const char* s : salvo) fuera = fuera || qstrcmp(c, s) == 0;
        if (!fuera) q.Sql(QLatin1String(c), alias + QLatin1Char('.') + QLatin1String(c));
    }
}

// Los nombres del tipo de los impresos autorizados.
QString NombreTipoAutorizado(const QString& tipo) {
    // Built the first time it is used and kept. A type that is not in the map gives an empty text,
    // so a type added to the CasoTipo lists of Electronica or Dolar must be added here too, or it
    // would print blank.
    static const QMap<QString, QString> n = {{QStringLiteral("FC"), QStringLiteral("Factura")},
                                             {QStringLiteral("NC"), QStringLiteral("Nota de Crédito")},
                                             {QStringLiteral("ND"), QStringLiteral("Nota de Débito")},
                                             {QStringLiteral("CR"), QStringLiteral("Factura de Crédito Electrónica MiPyME")},
                                             {QStringLiteral("CC"), QStringLiteral("Nota de Cédito Electrónica MiPyME (FCE)")},
                                             {QStringLiteral("CD"), QStringLiteral("Nota de Débito Electrónica MiPyME (FCE)")},
                                             {QStringLiteral("PR"), QStringLiteral("Presupuesto")}};
    return n.value(tipo);
}
QString NombreTipoExportacion(const QString& tipo) {
    // Has the same three types that Dolar passes to CasoTipo for an export; the English names
    // below follow the same set.
    static const QMap<QString, QString> n = {{QStringLiteral("FC"), QStringLiteral("FACTURA DE EXPORTACIÓN")},
                                             {QStringLiteral("NC"), QStringLiteral("Nota de Crédito de Exportación")},
                                             {QStringLiteral("ND"), QStringLiteral("Nota de Débito de Exportación")}};
    return n.value(tipo);
}
QString NombreTipoIngles(const QString& tipo) {
    static const QMap<QString, QString> n = {{QStringLiteral("FC"), QStringLiteral("EXPORT INVOCE")},
                                             {QStringLiteral("NC"), QStringLiteral("NOTE EXPORT CREDIT")},
                                             {QStringLiteral("ND"), QStringLiteral("DEBIT NOTE EXPORT")}};
    return n.value(tipo);
}

// Las uniones de los renglones con su artículo y de las tablas de referencia de la parte.
QString UnionArticulo(bool porCodigo) {
    // The row stores both the code and the id of its article. By id, a row still finds its article
    // after the code has been changed in ArticulosFac; by code, it finds whichever article has
    // that code now.
    return porCodigo ? QStringLiteral("a.Codigo = d.codart_d") : QStringLiteral("a.ArticuloFacId = d.ArticuloId_d");
}
// Starts and ends with a blank because it is placed between two pieces of SQL; without them the
// words would run together. It refers to k and c, so it must go after both have been joined.
const char* const ReferenciasParte = " LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                                     "LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                                     "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                                     "LEFT JOIN AFIPDocumentos dc ON dc.AFIPDocumentoId = k.AFIPDocumentoId "
                                     "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
                                     "LEFT JOIN monedas m ON m.monedaid = c.moneda_c ";

} // namespace

// Brings the three tables of the document almost whole and adds the party, the reference names and
// the calculated prices. It is searched without the emission date. Some prices depend on the
// condition of the party and others on the letter of the document, so the two groups may show
// different bases for the same row.
ConsultaImpresion Electronica(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    ConsultaImpresion q;
    // Header, rows and totals enter under their own names, so the calculations below already find
    // codiva_d, tgravad_d, pesaje_d and the rest. That is why a single auxiliary column is enough
    // at the end.
    Todas(q, QStringLiteral("c"), ColumnasCabFac);
    Todas(q, QStringLiteral("d"), ColumnasDetFac);
    Todas(q, QStringLiteral("t"), ColumnasTotFac);
    ColumnasDomicilioParte(q, true);
    q.Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL")).Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"));
    ColumnasImpositivasParte(q);
    q.Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra")).Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"));
    ColumnasImpuestoInterno(q);
    ColumnasAlicuotaArticuloYContacto(q);
    q.Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"));
    ColumnasMoneda(q);
    // netooo_t adds ivains_t, gravad_t and exento_t of the totals. afipresponsableid, which other
    // queries register as auxiliary, is an ordinary column here and is the one ParteA reads.
    // depositoid is 0 when the document has no deposit, while its code and name stay NULL.
    q.Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"))
        .Sql(QStringLiteral("afipdocumentoid"), QStringLiteral("k.AFIPDocumentoId"))
        .Sql(QStringLiteral("CPA"), QStringLiteral("k.CPA"))
        .Sql(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"))
        .Calculada(QStringLiteral("netooo_t"),
                   [](const Recordset& f) { return V(ImporteDe(f, "ivains_t") + ImporteDe(f, "gravad_t") + ImporteDe(f, "exento_t")); })
        .Sql(QStringLiteral("codigo_ven"), QStringLiteral("v.Codigo"))
        .Sql(QStringLiteral("depositoid"), QStringLiteral("COALESCE(c.depositoid_c, 0)"))
        .Sql(QStringLiteral("coddeposito"), QStringLiteral("dp.codigo"))
        .Sql(QStringLiteral("nomdeposito"), QStringLiteral("dp.nombre"))
        .Sql(QStringLiteral("Codigo_Secciones"), QStringLiteral("se.Codigo"))
        .Sql(QStringLiteral("articuloseccion"), QStringLiteral("sa.Nombre"))
        .Sql(QStringLiteral("articuloseccioncod"), QStringLiteral("sa.Codigo"))
        .Sql(QStringLiteral("articulolinea"), QStringLiteral("la.Nombre"))
        .Sql(QStringLiteral("articulolineacod"), QStringLiteral("la.Codigo"))
        .Sql(QStringLiteral("articulomarca"), QStringLiteral("ma.Nombre"))
        .Sql(QStringLiteral("articulomarcacod"), QStringLiteral("ma.Codigo"))
        .Sql(QStringLiteral("nombre_ter"), QStringLiteral("te.Nombre"))
        .Sql(QStringLiteral("AntigFirma_Ter"), QStringLiteral("te.AntigFirma"))
        .Sql(QStringLiteral("nroctacte_Ter"), QStringLiteral("te.NroCtaCte"));
    // Read once and used twice, for the columns and for the join of Rubros, so that one is never
    // present without the other.
    const bool rubro = Opcion(QStringLiteral("ClienteRubro"));
    if (rubro) ColumnasRubro(q);
    ColumnasDescuento(q);
    q.Calculada(QStringLiteral("precde1_d"), [](const Recordset& f) { return ConImpuestoInterno(f, "precde_d"); })
        .Calculada(QStringLiteral("preventa"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
        .Calculada(QStringLiteral("impint"), [](const Recordset& f) { return Cociente(f, "impint_d", "cantid_d"); })
        .Calculada(QStringLiteral("Subtotal"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "totall_d")) return QVariant();
                       // For a party with condition 1 or 6 the amount of tiva21_d is taken off:
                       // 121 - 21 = 100.00. For the others the stored total passes as it is,
                       // without rounding.
                       return ParteA(f) ? Redondeado(ImporteDe(f, "totall_d") - ImporteDe(f, "tiva21_d"), 2) : f.Valor(QStringLiteral("totall_d"));
                   })
        .Calculada(QStringLiteral("PrecioConDto"),
                   [](const Recordset& f) {
                       // The test is on the total because the other branch divides it; a header
                       // without rows leaves here with null.
                       if (!HayValor(f, "totall_d")) return QVariant();
                       // With condition 1 or 6 the discounted price is taken from the row, to
                       // three decimals. The others get it back from the total, so that it
                       // includes the IVA.
                       if (ParteA(f)) return Redondeado(ImporteDe(f, "precde_d"), 3);
                       Importe cantidad = ImporteDe(f, "cantid_d");
                       // For rows marked S in pesaje_d the divisor is the second quantity. With a
                       // total of 121 and canti2_d 2.5 the price is 48.400, whatever cantid_d
                       // says.
                       if (Formato::Texto(f.Valor(QStringLiteral("pesaje_d"))).trimmed() == QLatin1String("S")) {
                           cantidad = ImporteDe(f, "canti2_d");
                           // A second quantity that is zero or negative is replaced by 1, so the
                           // price equals the total of the row and the division stays possible.
                           if (cantidad <= Importe()) cantidad = Importe(1);
                       }
                       // Can only happen to rows that are not marked S; there is no unit price for
                       // a quantity of 0, and the column stays null instead of dividing by zero.
                       if (cantidad.EsCero()) return QVariant();
                       // A total of 121 and a quantity of 3 give 40.333.
                       return V(CocienteRedondeado(ImporteDe(f, "totall_d"), cantidad, 3));
                   })
        .Calculada(QStringLiteral("PrecioSinDto"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       // The net price keeps three decimals and the one with IVA two: 10.5555
                       // gives 10.556 or, with code 3, 12.77 (from 12.772155).
                       return ParteA(f) ? Redondeado(ImporteDe(f, "presde_d"), 3)
                                        : V(ProductoRedondeado(ImporteDe(f, "presde_d"), FactorIva(f, "codiva_d"), 2));
                   })
        .Calculada(QStringLiteral("TotalSinDto"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       // Same split as PrecioSinDto. With price 100, quantity 2 and code 3 the
                       // total is 200.000 for condition 1 and 242.00 for condition 5; it
                       // multiplies the stored price, not the rounded one.
                       return ParteA(f) ? V(ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 3))
                                        : V(Producto3(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), FactorIva(f, "codiva_d"), 2));
                   })
        .Calculada(QStringLiteral("SinDescuento"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       const Importe marca = ImporteDe(f, "marca1_d");
                       // When marca1_d is not zero it takes the place of the quantity. This q is
                       // that quantity and has nothing to do with the query of the same name
                       // outside.
                       const Importe q = marca.EsCero() ? ImporteDe(f, "cantid_d") : marca;
                       // Here the letter of the document decides whether the IVA is added, not the
                       // condition of the party as in TotalSinDto.
                       const bool a = Formato::Texto(f.Valor(QStringLiteral("letraa_d"))).trimmed().toUpper() == QLatin1String("A");
                       // Price 100, quantity 2 and code 3 give 200.00 with letter A and 242.00
                       // with letter B.
                       return V(Producto3(q, ImporteDe(f, "presde_d"), a ? Importe(1) : FactorIva(f, "codiva_d"), 2));
                   })
        .Calculada(QStringLiteral("Descuentos"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       const Importe marca = ImporteDe(f, "marca1_d");
                       const Importe q = marca.EsCero() ? ImporteDe(f, "cantid_d") : marca;
                       const bool a = Formato::Texto(f.Valor(QStringLiteral("letraa_d"))).trimmed().toUpper() == QLatin1String("A");
                       // Repeats the calculation of SinDescuento, since it works from the stored
                       // columns of the row; a change in one has to be made in the other or the
                       // two columns will stop matching.
                       const Importe sin = Producto3(q, ImporteDe(f, "presde_d"), a ? Importe(1) : FactorIva(f, "codiva_d"), 2);
                       // Compares like with like, the taxed amount against the net for letter A
                       // and the full total against the amount with IVA for the rest. With letter
                       // B, price 100, quantity 2, code 3 and a total of 217.80, the result is
                       // 217.80 - 242.00 = -24.20, negative because it is a discount.
                       return V(ImporteDe(f, a ? "tgravad_d" : "totall_d") - sin);
                   })
        .Sql(QStringLiteral("tipooo1_c"),
             CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoAutorizado, {"FC", "NC", "ND", "CR", "CC", "CD", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"));

    // The article is joined by code or by id according to DetalleArticuloPorCodigo. Clientes
    // enters twice, as k for codcli_c and as te for codemp_c; the second is optional. The price is
    // on a LEFT JOIN, so a row whose article is not in the list is still printed.
    q.Desde(QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
            QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON ") +
            UnionArticulo(Opcion(QStringLiteral("DetalleArticuloPorCodigo"))) + QStringLiteral(") ON ") + QLatin1String(UnionRenglonesVenta) +
            QStringLiteral(" LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
                           "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid "
                           "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                           "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid") +
            QLatin1String(ReferenciasParte) +
            QStringLiteral("LEFT JOIN MotivosNC mo ON mo.motivoncid = c.motivoncid_c "
                           "LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                           "LEFT JOIN LineaArt la ON la.LineaArtid = a.lineaartid "
                           "LEFT JOIN OT_Marcas ma ON ma.MarcaId = a.marcaid "
                           "LEFT JOIN DEPOSITOS dp ON dp.DepositoId = c.depositoid_c "
                           "LEFT JOIN Clientes te ON te.ClienteId = c.codemp_c") +
            (rubro ? QStringLiteral(" LEFT JOIN Rubros ru ON ru.RubroId = k.RubroID") : QString()));
    CondicionSinFecha(q, tipo, letra, punto, numero);
    // The first option wins if both are set. The order by discount continues with the same
    // section, brand, line and article name as the order by section, and without either option the
    // rows keep the order in which they were entered.
    if (Opcion(QStringLiteral("OrdenPorDescuento")))
        q.Orden(QStringLiteral("d.pordes_d, sa.Codigo, ma.Codigo, la.Codigo, a.Nombre"));
    else if (Opcion(QStringLiteral("OrdenPorSeccion")))
        q.Orden(QStringLiteral("sa.Codigo, ma.Codigo, la.Codigo, a.Nombre"));
    else
        q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// The database holds the amounts in pesos; this query divides them by the rate of the document
// (cotiza_c) and hands them over under their usual names. The flag exportacion changes the type
// names, some columns, who counts as registered and how the article is joined.
ConsultaImpresion Dolar(const QString& tipo, const QString& letra, qint64 punto, qint64 numero, bool exportacion) {
    ConsultaImpresion q;
    // Just the header is taken whole. The lists of rows and totals are not used because their
    // names are needed for the amounts already divided; it also brings cotiza_c, the divisor of
    // everything that follows.
    Todas(q, QStringLiteral("c"), ColumnasCabFac);
    const bool fantasia = Opcion(QStringLiteral("ClienteFantasiaAntiguedad"));
    q.Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre")).Sql(QStringLiteral("afipdocumentoid"), QStringLiteral("k.AFIPDocumentoId"));
    // This option brings the trade name in capitals, NOMBREFANTASIA.
    if (Opcion(QStringLiteral("ClienteCPAFantasia")))
        q.Sql(QStringLiteral("CPA"), QStringLiteral("k.CPA")).Sql(QStringLiteral("NOMBREFANTASIA"), QStringLiteral("k.NombreFantasia"));
    q.Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"));
    // Left out when the option above has already added the trade name, so that the result does not
    // have two columns whose names differ just in capitals.
    if (fantasia && !Opcion(QStringLiteral("ClienteCPAFantasia"))) q.Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"));
    if (fantasia) q.Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"));
    q.Sql(QStringLiteral("tipodoc"), QStringLiteral("dc.Nombre"));
    // The reason of the credit note needs the join of MotivosNC, which the FROM text adds when it
    // is not an export.
    if (!exportacion) q.Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"));
    q.Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), Direccion(QStringLiteral("k")))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"));
    // Los importes en pesos se leen aparte y salen divididos por la cotización.
    for (const char* n : {"presde_d", "precde_d", "totall_d", "impint_d", "dtorgo_d", "tgravad_d", "texento_d", "tiva21_d", "tiva10_d"})
        q.Auxiliar(QStringLiteral("pesos_") + QLatin1String(n), QStringLiteral("d.") + QLatin1String(n));
    // The prefix pesos_ separates the stored amount from the divided one, which keeps the plain
    // name. This list and the one of the rows above must match the two loops below that divide
    // them: a name missing here would leave its calculated column without a source.
    for (const char* n : {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "totall_t", "ivadif_t", "percep_t", "iva21_t", "iva105_t", "iva27_t",
                          "basImp21_t", "basImp105_t", "basImp27_t", "Total21_t", "Total105_t", "Total27_t"})
        q.Auxiliar(QStringLiteral("pesos_") + QLatin1String(n), QStringLiteral("t.") + QLatin1String(n));
    // impint_articulo is also in pesos and is divided where it is used; codiva_d is a code and is
    // read as it is.
    q.Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint")).Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d"));
    // Gives the column n divided by the rate: 121000 pesos at 1000 are 121. The result may be
    // null, so the callers test for it before turning it into an amount.
    auto dolares = [](const Recordset& f, const char* n) { return Cociente(f, n, "cotiza_c"); };
    // The functions copy dolares into themselves. They are run after this function has returned,
    // when a reference to the local variable would no longer be valid.
    q.Calculada(QStringLiteral("SinDto"),
                [dolares](const Recordset& f) {
                    const QVariant p = dolares(f, "pesos_presde_d");
                    if (p.isNull()) return QVariant();
                    // The unit price is converted first and then multiplied: 1000 pesos at 800 are
                    // 1.25, and by 3 give 3.7500.
                    return V(ProductoRedondeado(Importe::Desde(p), ImporteDe(f, "cantid_d"), 4));
                })
        .Calculada(QStringLiteral("descuento"),
                   [dolares](const Recordset& f) {
                       const QVariant p = dolares(f, "pesos_presde_d"), g = dolares(f, "pesos_tgravad_d");
                       if (p.isNull() || g.isNull()) return QVariant();
                       // Taxed amount less amount at list price, both already in dollars, so a
                       // discount is negative as in ColumnasDescuento. If either conversion is
                       // null there is no result.
                       return V(Importe::Desde(g) - ProductoRedondeado(Importe::Desde(p), ImporteDe(f, "cantid_d"), 4));
                   })
        .Columnas(QStringLiteral("d"), {"pordes_d"});
    ColumnasImpositivasParte(q);
    q.Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra")).Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"));
    if (!exportacion) q.Columnas(QStringLiteral("d"), {"remfac_d"});
    q.Calculada(QStringLiteral("precde1_d"),
                [dolares](const Recordset& f) {
                    const QVariant p = dolares(f, "pesos_precde_d");
                    if (p.isNull()) return QVariant();
                    // The internal tax of the article is converted at the same rate before it is
                    // added; adding it in pesos to a price in dollars would mix two currencies.
                    return V(Importe::Desde(p) + Importe::Desde(dolares(f, "impint_articulo")));
                })
        .Calculada(QStringLiteral("preventa"),
                   [dolares](const Recordset& f) {
                       const QVariant t = dolares(f, "pesos_totall_d");
                       const Importe c = ImporteDe(f, "cantid_d");
                       // A row without total or with quantity 0 has no unit price. The test comes
                       // before the division.
                       if (t.isNull() || c.EsCero()) return QVariant();
                       // Two divisions, first by the rate and then by the quantity: 121000 pesos
                       // at 1000 with quantity 2 give 60.50.
                       return V(Importe::Desde(t) / c);
                   })
        .Calculada(QStringLiteral("impint"),
                   [dolares](const Recordset& f) {
                       const QVariant t = dolares(f, "pesos_impint_d");
                       const Importe c = ImporteDe(f, "cantid_d");
                       // Same precaution as in preventa: the tax per unit does not exist without a
                       // quantity.
                       if (t.isNull() || c.EsCero()) return QVariant();
                       return V(Importe::Desde(t) / c);
                   })
        .Columnas(QStringLiteral("d"), {"subnum_d", "codart_d", "cantid_d"});
    // Gives back to the row amounts their plain names, now divided. A layout made for pesos can
    // therefore read totall_d without knowing about the conversion.
    for (const char* n : {"presde_d", "precde_d", "totall_d", "impint_d", "dtorgo_d", "tgravad_d", "texento_d", "tiva21_d", "tiva10_d"}) {
        // The name with its prefix is built in a QByteArray and copied into the function. Keeping
        // just the pointer from constData would leave it pointing to memory freed at the end of
        // this turn of the loop.
        const QByteArray aux = QByteArray("pesos_") + n;
        q.Calculada(QLatin1String(n), [aux](const Recordset& f) { return Cociente(f, aux.constData(), "cotiza_c"); });
    }
    // The totals follow the same path. Here Total21_t, Total105_t and Total27_t are written with a
    // capital, unlike in ColumnasTotFac.
    for (const char* n : {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "totall_t", "ivadif_t", "percep_t", "iva21_t", "iva105_t", "iva27_t",
                          "basImp21_t", "basImp105_t", "basImp27_t", "Total21_t", "Total105_t", "Total27_t"}) {
        const QByteArray aux = QByteArray("pesos_") + n;
        q.Calculada(QLatin1String(n), [aux](const Recordset& f) { return Cociente(f, aux.constData(), "cotiza_c"); });
    }
    q.Calculada(QStringLiteral("netooo_t"),
                [](const Recordset& f) {
                    const Importe r = ImporteDe(f, "cotiza_c");
                    // A document with rate 0 gets null instead of a division by zero.
                    if (r.EsCero()) return QVariant();
                    // Adds in pesos and divides once, so the rounding of three separate
                    // conversions does not pile up.
                    return V((ImporteDe(f, "pesos_ivains_t") + ImporteDe(f, "pesos_gravad_t") + ImporteDe(f, "pesos_exento_t")) / r);
                })
        .Sql(QStringLiteral("perpje_t"), QStringLiteral("COALESCE(t.perpje_t, 0)"));
    ColumnasImpuestoInterno(q);
    // In this query alicuota takes the same ivains of the article but as stored, while the column
    // ivains replaces NULL or 0 with 21.
    q.Sql(QStringLiteral("ivains"), QStringLiteral("CASE WHEN COALESCE(ai.ivains, 0) = 0 THEN 21 ELSE ai.ivains END"))
        .Sql(QStringLiteral("alicuota"), QStringLiteral("ai.ivains"))
        .Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"))
        .Sql(QStringLiteral("articulofacid"), QStringLiteral("a.ArticuloFacId"));
    ColumnasCoeficientes(q);
    // Lot and reason of the credit note share the condition, because their joins are added
    // together at the end of the FROM text.
    if (!exportacion) q.Sql(QStringLiteral("nombre_lot"), QStringLiteral("lo.lote"));
    // The unit changes its name in the export documents, so a layout of one kind does not find it
    // under the name of the other.
    q.Sql(exportacion ? QStringLiteral("nombre_uni") : QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    q.Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"));
    ColumnasMoneda(q);
    // TotallPesos_t is the total of the document without dividing, the one amount that is meant to
    // go out in pesos here. The condition of the party is registered for the function that
    // follows.
    q.Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("depositoid"), QStringLiteral("COALESCE(c.depositoid_c, 0)"))
        .Sql(QStringLiteral("coddeposito"), QStringLiteral("dp.codigo"))
        .Sql(QStringLiteral("nomdeposito"), QStringLiteral("dp.nombre"))
        .Sql(QStringLiteral("TotallPesos_t"), QStringLiteral("t.totall_t"))
        .Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"));
    // Parte inscripta: condición 1 o 6 (en la exportación, solo 1).
    auto inscripta = [exportacion](const Recordset& f) {
        const int r = f.Valor(QStringLiteral("afipresponsableid")).toInt();
        // With condition 6 the party gets net prices in an ordinary document and prices with IVA
        // in an export; condition 1 gets net prices in both. ParteA is not used here for that
        // reason.
        return r == 1 || (!exportacion && r == 6);
    };
    q.Calculada(QStringLiteral("Subtotal"),
                [inscripta](const Recordset& f) {
                    const QVariant t = Cociente(f, "pesos_totall_d", "cotiza_c");
                    if (t.isNull()) return QVariant();
                    // Passes the converted total without rounding it.
                    if (!inscripta(f)) return t;
                    // Total and tax are converted separately and the difference is rounded to
                    // three decimals: 121000 and 21000 pesos at 1000 give 121 - 21 = 100.000.
                    return Redondeado(Importe::Desde(t) - Importe::Desde(Cociente(f, "pesos_tiva21_d", "cotiza_c")), 3);
                })
        .Sql(QStringLiteral("articuloseccion"), QStringLiteral("sa.Nombre"))
        .Calculada(QStringLiteral("PrecioConDto"),
                   [inscripta](const Recordset& f) {
                       // The registered party gets the price stored in the row, converted; the
                       // other gets the total over the quantity, so that the IVA is included. The
                       // second quantity and the mark pesaje_d that Electronica looks at do not
                       // take part.
                       if (inscripta(f)) {
                           const QVariant p = Cociente(f, "pesos_precde_d", "cotiza_c");
                           return p.isNull() ? p : Redondeado(Importe::Desde(p), 3);
                       }
                       const QVariant t = Cociente(f, "pesos_totall_d", "cotiza_c");
                       const Importe c = ImporteDe(f, "cantid_d");
                       if (t.isNull() || c.EsCero()) return QVariant();
                       // A total of 121 dollars and a quantity of 3 give 40.333.
                       return V(CocienteRedondeado(Importe::Desde(t), c, 3));
                   })
        .Calculada(QStringLiteral("PrecioSinDto"),
                   [inscripta](const Recordset& f) {
                       const QVariant p = Cociente(f, "pesos_presde_d", "cotiza_c");
                       if (p.isNull()) return QVariant();
                       // Three decimals in both branches, while Electronica keeps two for the
                       // price with IVA.
                       return inscripta(f) ? Redondeado(Importe::Desde(p), 3)
                                           : V(ProductoRedondeado(Importe::Desde(p), FactorIva(f, "codiva_d"), 3));
                   })
        .Calculada(QStringLiteral("TotalSinDto"),
                   [inscripta](const Recordset& f) {
                       const QVariant p = Cociente(f, "pesos_presde_d", "cotiza_c");
                       if (p.isNull()) return QVariant();
                       // With 100000 pesos at 1000, quantity 2 and code 3: 200.000 for a
                       // registered party and 242.000 for the rest.
                       return inscripta(f) ? V(ProductoRedondeado(Importe::Desde(p), ImporteDe(f, "cantid_d"), 3))
                                           : V(Producto3(Importe::Desde(p), ImporteDe(f, "cantid_d"), FactorIva(f, "codiva_d"), 3));
                   })
        .Sql(QStringLiteral("tipooo1_c"), exportacion ? CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoExportacion, {"FC", "NC", "ND"})
                                                      : CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoAutorizado,
                                                                 {"FC", "NC", "ND", "CR", "CC", "CD", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")));
    // The text about the authorisation looks at just one thing, whether NroCae_c holds something:
    // NULL and blank both give 'Comprobante NO Autorizado'. tipooo2_c adds the type in English
    // next to the Spanish one.
    if (exportacion)
        q.Sql(QStringLiteral("InfoCaeAfip"),
              QStringLiteral("CASE WHEN COALESCE(c.NroCae_c, '') = '' THEN 'Comprobante NO Autorizado' ELSE 'Comprobante Autorizado' END"))
            .Sql(QStringLiteral("tipooo2_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoIngles, {"FC", "NC", "ND"}));

    // The price is an inner join inside the group of the rows, so a row whose article has no price
    // in its list and sublist is not printed, unlike in Electronica; the header remains. An export
    // always joins the article by id, whatever the option says.
    q.Desde(QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
            QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON ") +
            UnionArticulo(!exportacion && Opcion(QStringLiteral("DetalleArticuloPorCodigo"))) +
            QStringLiteral(" INNER JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d) ON ") +
            QLatin1String(UnionRenglonesVenta) +
            QStringLiteral(" LEFT JOIN Unidades u ON u.UnidadId = a.unidadid "
                           "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                           "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid") +
            QLatin1String(ReferenciasParte) +
            QStringLiteral("LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                           "LEFT JOIN DEPOSITOS dp ON dp.DepositoId = c.depositoid_c") +
            (exportacion ? QString()
                         : QStringLiteral(" LEFT JOIN MotivosNC mo ON mo.motivoncid = c.motivoncid_c "
                                          "LEFT JOIN StockFacLotes lo ON lo.StockFacLoteId = d.LoteId_d")));
    CondicionSinFecha(q, tipo, letra, punto, numero);
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// Prints the perception as if it were the single article of the document. It does not read the
// rows; it makes up one with quantity 1 and the perception as price and total, and fills with
// zeros, ones or blanks the columns that a row would have. There is one result row per document
// found.
ConsultaImpresion Percepcion(const ClaveComprobante& c) {
    ConsultaImpresion q;
    // Reads percep_t from the result, where NULL has already been turned into 0 by the expression
    // registered further down.
    auto percepcion = [](const Recordset& f) { return V(ImporteDe(f, "percep_t")); };
    // Gives an amount of zero, so the filled columns have the same kind of value as the calculated
    // ones.
    auto cero = [](const Recordset&) { return V(Importe()); };
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "remfac_c"});
    ColumnasDomicilioParte(q, true);
    q.Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL")).Sql(QStringLiteral("estado_c"), QStringLiteral("c.estado_c"));
    for (const char* n : {"codpro", "SinDto", "descuento", "pordes_d"}) q.Calculada(QLatin1String(n), cero);
    ColumnasImpositivasParte(q);
    for (const char* n : {"codart_d", "codbarra"}) q.Sql(QLatin1String(n), QStringLiteral("1"));
    // Quantity 1 keeps the row consistent: with a perception of 350, the price, the unit price and
    // the total are all 350.
    q.Sql(QStringLiteral("nombre_art"), QStringLiteral("'PERCEPCION'")).Sql(QStringLiteral("cantid_d"), QStringLiteral("1"));
    q.Calculada(QStringLiteral("canti2_d"), cero).Calculada(QStringLiteral("presde_d"), percepcion);
    q.Sql(QStringLiteral("codart_dd"), QStringLiteral("1"));
    q.Calculada(QStringLiteral("precde_d"), percepcion).Calculada(QStringLiteral("precde1_d"), cero).Calculada(QStringLiteral("preventa"), percepcion);
    for (const char* n : {"impint_d", "impint", "dtorgo_d", "codund_d"}) q.Calculada(QLatin1String(n), cero);
    q.Calculada(QStringLiteral("totall_d"), percepcion).Calculada(QStringLiteral("marca1_d"), cero);
    for (const char* n : {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t", "ivadif_t", "dtorgo_t"}) q.Calculada(QLatin1String(n), cero);
    // Source of the function percepcion; if percep_t were removed from here, price and total would
    // lose their value.
    q.Sql(QStringLiteral("percep_t"), QStringLiteral("COALESCE(t.percep_t, 0)")).Sql(QStringLiteral("perpje_t"), QStringLiteral("COALESCE(t.perpje_t, 0)"));
    // The total of the document is replaced by the perception as well, so the foot of the print
    // agrees with its single row and not with the stored total.
    q.Calculada(QStringLiteral("PercepIIBBPje_t"), cero).Calculada(QStringLiteral("totall_t"), percepcion);
    for (const char* n : {"porcentaje", "importe", "ivains", "alicuota", "ivanoins", "articulofacid", "coeficiente1", "coeficiente2"})
        q.Calculada(QLatin1String(n), cero);
    // Text columns are filled with an empty text and not with zero, which would appear printed as
    // a unit.
    q.Sql(QStringLiteral("nombre"), QStringLiteral("''"));
    ColumnasContacto(q);
    q.Sql(QStringLiteral("subnum_d"), QStringLiteral("1")).Columnas(QStringLiteral("c"), {"formaa_c", "codven_c"});
    q.Calculada(QStringLiteral("tgravad_d"), cero).Calculada(QStringLiteral("tiva21_d"), cero);
    q.Sql(QStringLiteral("remfac_d"), QStringLiteral("''"));
    q.Calculada(QStringLiteral("tiva10_d"), cero);
    q.Sql(QStringLiteral("cantbulto"), QStringLiteral("1"));
    q.Calculada(QStringLiteral("preunitario"), cero);
    q.Columnas(QStringLiteral("c"), {"leyend_c"}).Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre")).Columnas(QStringLiteral("c"), {"moneda_c", "cotiza_c"});
    ColumnasMoneda(q);
    q.Columnas(QStringLiteral("c"), {"asient_c"})
        .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("nroplanilla"), QStringLiteral("pl.nroplanilla"));
    // These prices go to zero even though presde_d and totall_d hold the perception, so a layout
    // for this document must take the amount from those.
    for (const char* n : {"PrecioSinDto", "PrecioConDto", "TotalSinDto"}) q.Calculada(QLatin1String(n), cero);
    q.Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"))
        .Sql(QStringLiteral("nomlista"), QStringLiteral("''"))
        .Sql(QStringLiteral("nomsublista"), QStringLiteral("''"))
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")));
    q.Calculada(QStringLiteral("preven"), cero).Calculada(QStringLiteral("presiv"), cero);
    // Neither rows nor articles are joined, which is why so many columns above are constants. The
    // totals are an inner join, needed for the perception itself.
    q.Desde(QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
            QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c") + QLatin1String(ReferenciasParte) +
            QStringLiteral("LEFT JOIN MotivosNC mo ON mo.motivoncid = c.motivoncid_c "
                           "LEFT JOIN es_planillas pl ON pl.planillaid = c.PlanillaId_C"));
    CondicionClave(q, QStringLiteral("c"), c);
    return q;
}

// Here two parties take part. k, the one the printed header describes, comes from codemp_c, and
// pa, the patient, comes from codcli_c; in the other sales queries k comes from codcli_c. The
// condition that decides the IVA is therefore that of the party in codemp_c.
ConsultaImpresion Pacientes(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    ConsultaImpresion q;
    // The name and the address are of k, but nombrefantasia and antigfirma are taken from pa. The
    // address joins the locality with a blank instead of a dash.
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "remfac_c"})
        .Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre"))
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nombrefantasia"), QStringLiteral("pa.NombreFantasia"))
        .Sql(QStringLiteral("antigfirma"), QStringLiteral("pa.AntigFirma"))
        .Sql(QStringLiteral("tipodoc"), QStringLiteral("dc.Nombre"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), QStringLiteral("COALESCE(k.Calle, '') || ' ' || ") + NumeroComoTexto(QStringLiteral("k.Nro")) +
                                           QStringLiteral(" || ' ' || COALESCE(TRIM(k.Localidad), '')"))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Columnas(QStringLiteral("c"), {"estado_c"})
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"))
        .Calculada(QStringLiteral("SinDto"), [](const Recordset& f) { return V(ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4)); })
        .Calculada(QStringLiteral("descuento"),
                   [](const Recordset& f) {
                       return V(ImporteDe(f, "tgravad_d") - ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4));
                   })
        .Columnas(QStringLiteral("d"), {"pordes_d"});
    ColumnasImpositivasParte(q);
    // For articles of the section MODULOS the quantity printed is NULL. The unit prices and
    // TotalSinDto use cantidad_renglon, registered below from the stored quantity, so they do not
    // depend on what is printed. The prices without and with discount turn to null when the stored
    // price is 0.
    q.Sql(QStringLiteral("codart_d"), Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_d"))
        .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Sql(QStringLiteral("cantid_d"), QStringLiteral("CASE WHEN UPPER(TRIM(sa.Nombre)) = 'MODULOS' THEN NULL ELSE d.cantid_d END"))
        .Columnas(QStringLiteral("d"), {"presde_d"})
        .Sql(QStringLiteral("codart_dd"), QStringLiteral("d.codart_d"))
        .Columnas(QStringLiteral("d"), {"precde_d"})
        .Calculada(QStringLiteral("precde1_d"), [](const Recordset& f) { return ConImpuestoInterno(f, "precde_d"); })
        .Calculada(QStringLiteral("preventa"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantidad_renglon"); })
        .Columnas(QStringLiteral("d"), {"impint_d"})
        .Calculada(QStringLiteral("impint"), [](const Recordset& f) { return Cociente(f, "impint_d", "cantidad_renglon"); })
        .Columnas(QStringLiteral("d"), {"dtorgo_d", "codund_d", "totall_d", "marca1_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t", "ivadif_t", "dtorgo_t"})
        .Sql(QStringLiteral("percep_t"), QStringLiteral("COALESCE(t.percep_t, 0)"))
        .Sql(QStringLiteral("perpje_t"), QStringLiteral("COALESCE(t.perpje_t, 0)"))
        .Columnas(QStringLiteral("t"), {"totall_t"});
    ColumnasImpuestoInterno(q);
    ColumnasAlicuotaArticuloYContacto(q);
    q.Columnas(QStringLiteral("d"), {"subnum_d"})
        .Columnas(QStringLiteral("c"), {"formaa_c", "codven_c"})
        .Columnas(QStringLiteral("d"), {"tgravad_d", "tiva21_d", "remfac_d", "tiva10_d"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_c"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"))
        .Columnas(QStringLiteral("c"), {"moneda_c", "cotiza_c"});
    ColumnasMoneda(q);
    q.Columnas(QStringLiteral("c"), {"asient_c"})
        .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Calculada(QStringLiteral("PrecioSinDto"),
                   [](const Recordset& f) { return ImporteDe(f, "presde_d").EsCero() ? QVariant() : PrecioPorParte(f, "presde_d"); })
        .Calculada(QStringLiteral("PrecioConDto"),
                   [](const Recordset& f) { return ImporteDe(f, "precde_d").EsCero() ? QVariant() : PrecioPorParte(f, "precde_d"); })
        .Calculada(QStringLiteral("TotalSinDto"),
                   [](const Recordset& f) {
                       // Exact product of price and stored quantity, rounded once at the end as in
                       // TotalSinDtoPorParte, but with cantidad_renglon because cantid_d may have
                       // been hidden.
                       PrecioExacto x = ExactoDe(ImporteDe(f, "presde_d")) * ExactoDe(ImporteDe(f, "cantidad_renglon"));
                       if (!ParteA(f)) x = x * ExactoDe(FactorIva(f, "codiva_d"));
                       return V(RedondeoPrecio(x, 2, Mitades::LejosDeCero));
                   })
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("preven"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantidad_renglon"); })
        .Sql(QStringLiteral("nroctapaciente"), QStringLiteral("pa.NroCtaCte"))
        .Sql(QStringLiteral("nrodocpaciente"), QStringLiteral("pa.NroDoc"))
        .Sql(QStringLiteral("nombre_pac"), QStringLiteral("pa.Nombre"))
        .Sql(QStringLiteral("direccpaciente"), Direccion(QStringLiteral("pa")))
        .Sql(QStringLiteral("localidadpaciente"), QStringLiteral("pa.Localidad"))
        .Sql(QStringLiteral("codpostalpaciente"), QStringLiteral("pa.CodPostal"))
        .Sql(QStringLiteral("pisopaciente"), PisoDepto(QStringLiteral("pa")))
        .Sql(QStringLiteral("tel1paciente"), QStringLiteral("pa.Tel1"))
        .Sql(QStringLiteral("faxpaciente"), QStringLiteral("pa.Fax"))
        .Calculada(QStringLiteral("presiv"),
                   [](const Recordset& f) {
                       // The letter is read from the row and decides here by itself, with no
                       // parameter iva as in Venta.
                       if (Formato::Texto(f.Valor(QStringLiteral("letraa_c"))).trimmed().toUpper() == QLatin1String("A"))
                           return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d");
                       // For the other letters, a row with a discounted price of 0 leaves the
                       // amount empty; the rest show the stored total with its IVA.
                       return ImporteDe(f, "precde_d").EsCero() ? QVariant() : f.Valor(QStringLiteral("totall_d"));
                   })
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"))
        .Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d"))
        .Auxiliar(QStringLiteral("cantidad_renglon"), QStringLiteral("d.cantid_d"))
        .Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"));
    // Rows, totals, article, price and both parties are inner joins: if one is missing, the row is
    // not printed, and a document without rows returns nothing. The article is joined by id, with
    // no option to do it by code.
    q.Desde(QStringLiteral("CabFac c INNER JOIN DetFac d ON ") + QLatin1String(UnionRenglonesVenta) +
            QStringLiteral(" INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) +
            QStringLiteral(" INNER JOIN ArticulosFac a ON a.ArticuloFacId = d.ArticuloId_d "
                           "INNER JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
                           "INNER JOIN Clientes k ON k.ClienteId = c.codemp_c "
                           "INNER JOIN Clientes pa ON pa.ClienteId = c.codcli_c "
                           "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid "
                           "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                           "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid") +
            QLatin1String(ReferenciasParte) + QStringLiteral("LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid"));
    CondicionSinFecha(q, tipo, letra, punto, numero);
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// Keeps the amounts in pesos under their own names and adds the dollar ones beside them, instead
// of replacing them as Dolar does.
ConsultaImpresion ExportacionGranos(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    ConsultaImpresion q;
    Todas(q, QStringLiteral("c"), ColumnasCabFac);
    Todas(q, QStringLiteral("d"), ColumnasDetFac);
    Todas(q, QStringLiteral("t"), ColumnasTotFac);
    // The new names end in dol, for example totall_d gives totall_ddol, equal to totall_d over
    // cotiza_c. The function keeps just the pointer n, which is enough because it points to a
    // literal that lasts as long as the program.
    for (const char* n : {"precde_d", "totall_d", "tgravad_d", "texento_d", "gravad_t", "exento_t", "totall_t"})
        q.Calculada(QLatin1String(n) + QStringLiteral("dol"), [n](const Recordset& f) { return Cociente(f, n, "cotiza_c"); });
    // This address leaves out what is missing: 'Mitre 120 2 B - Rosario' when complete and 'Mitre
    // - Rosario' with number NULL or 0 and no floor. The apartment is shown just when there is a
    // floor. In this query pa is the country, not the patient.
    q.Sql(QStringLiteral("mercaderia"), QStringLiteral("me.Nombre"))
        .Sql(QStringLiteral("NomCli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"),
             QStringLiteral("COALESCE(k.Calle, '') || CASE WHEN COALESCE(k.Nro, 0) = 0 THEN '' ELSE ' ' || ") + NumeroComoTexto(QStringLiteral("k.Nro")) +
                 QStringLiteral(" END || CASE WHEN COALESCE(TRIM(k.Piso), '') = '' THEN '' ELSE ' ' || k.Piso || ' ' || COALESCE(k.Dpto, '') END"
                                " || ' - ' || COALESCE(k.Localidad, '')"))
        .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("pais"), QStringLiteral("pa.Nombre"))
        .Sql(QStringLiteral("unidad"), QStringLiteral("u.nombre"))
        .Sql(QStringLiteral("nomart"), QStringLiteral("a.Nombre"))
        .Sql(QStringLiteral("codart"), QStringLiteral("a.Codigo"))
        .Sql(QStringLiteral("nommercaderia"), QStringLiteral("me.Nombre"))
        .Sql(QStringLiteral("NroContrato"), QStringLiteral("co.NroContrato"))
        .Sql(QStringLiteral("PrecioFijacion"), QStringLiteral("fi.Precio"));
    // Rows and totals are joined by type, letter, point and number, without the emission that
    // UnionRenglonesVenta also compares. The goods come from the contract, so a document without
    // one prints mercaderia empty but is still returned, as contract and price fixing are LEFT
    // JOINs.
    q.Desde(QStringLiteral("CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                           "AND d.numero_d = c.numero_c "
                           "INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                           "AND t.numero_t = c.numero_c "
                           "INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                           "LEFT JOIN Contratos co ON co.ContratoId = c.Contratoid_c "
                           "LEFT JOIN Fijaciones fi ON fi.FijacionId = c.fijacionid_c "
                           "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                           "LEFT JOIN mn_mercaderias me ON me.mercaderiaid = co.Mercaderia "
                           "LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                           "LEFT JOIN AFIPPaises pa ON pa.AFIPPaisId = k.AFIPPaisId "
                           "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid"));
    CondicionSinFecha(q, tipo, letra, punto, numero);
    return q;
}

namespace {
// La marca y el número de un descuento o recargo de la cotización ("S 5"): el número como texto
// simple, igual en los dos motores.
ConsultaImpresion::Calculo ConSigno(const char* marca, const char* numero, bool recortar) {
    // Returns a function and runs nothing yet. The names are kept as pointers, so they must be
    // literals, as in the calls below.
    return [marca, numero, recortar](const Recordset& f) {
        QString m = Formato::Texto(f.Valor(QLatin1String(marca)));
        // Asked for the discount alone; the marks of the other two columns keep their blanks.
        if (recortar) m = m.trimmed();
        // The blank is there even without a number: mark S with 5 gives 'S 5' and mark S without a
        // value gives 'S '.
        return QVariant(m + QLatin1Char(' ') + (HayValor(f, numero) ? basImpresionElectronica::NumeroTexto(ImporteDe(f, numero)) : QString()));
    };
}
} // namespace

// Each product is combined with each of the goods of the quotation, since both are joined just by
// its id: with two goods and three products there are six rows. The layout that reads this has to
// count on the repetition.
ConsultaImpresion CotizacionExportacion(qint64 cotizacionId) {
    ConsultaImpresion q;
    // Makes the function that divides one amount by the rate of the quotation, which is the column
    // cotizacion of the same row. Precio, neto and total use it with their values in pesos.
    auto dividido = [](const char* n) {
        return [n](const Recordset& f) { return Cociente(f, n, "cotizacion"); };
    };
    // cantidadkg multiplies the quantity by 1000, so 2.5 gives 2500. The values in pesos are
    // auxiliary and go out divided. The discount, contraflete and desactivado are text that joins
    // a mark and a number, hence the type adVarChar. For the delivery terms, 1 gives FCA and
    // anything else, NULL included, gives FOB.
    q.Columnas(QStringLiteral("x"), {"fecha", "numero"})
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("cliente"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direccion"), CalleNumero(QStringLiteral("k")))
        .Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"))
        .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"))
        .Columnas(QStringLiteral("x"), {"Observacion"})
        .Columnas(QStringLiteral("me"), {"codmerca", "nommerca", "cantidad"})
        .Calculada(QStringLiteral("cantidadkg"), [](const Recordset& f) { return HayValor(f, "cantidad") ? V(ImporteDe(f, "cantidad") * 1000) : QVariant(); })
        .Columnas(QStringLiteral("x"), {"cotizacion", "fleteinter", "pseguro", "seguro", "pderechos", "derechos", "utilidad", "tipocotizacion",
                                        "cotizacionfinal", "netomercaderia"})
        .Sql(QStringLiteral("codprod"), QStringLiteral("a.Codigo"))
        .Sql(QStringLiteral("nomprod"), QStringLiteral("a.Nombre"))
        .Auxiliar(QStringLiteral("precio_pesos"), QStringLiteral("pr.precio"))
        .Auxiliar(QStringLiteral("neto_pesos"), QStringLiteral("pr.neto"))
        .Auxiliar(QStringLiteral("total_pesos"), QStringLiteral("pr.total"))
        .Calculada(QStringLiteral("precio"), dividido("precio_pesos"))
        .Auxiliar(QStringLiteral("sdto"), QStringLiteral("pr.sdto"))
        .Auxiliar(QStringLiteral("dto_numero"), QStringLiteral("pr.dto"))
        .Auxiliar(QStringLiteral("scontraflete"), QStringLiteral("pr.scontraflete"))
        .Auxiliar(QStringLiteral("contraflete_numero"), QStringLiteral("pr.contraflete"))
        .Auxiliar(QStringLiteral("sdesactivado"), QStringLiteral("pr.sdesactivado"))
        .Auxiliar(QStringLiteral("desactivado_numero"), QStringLiteral("pr.desactivado"))
        .Calculada(QStringLiteral("dto"), ConSigno("sdto", "dto_numero", true), Ado::adVarChar)
        .Calculada(QStringLiteral("contraflete"), ConSigno("scontraflete", "contraflete_numero", false), Ado::adVarChar)
        .Calculada(QStringLiteral("desactivado"), ConSigno("sdesactivado", "desactivado_numero", false), Ado::adVarChar)
        .Calculada(QStringLiteral("neto"), dividido("neto_pesos"))
        .Columnas(QStringLiteral("pr"), {"mezcla"})
        .Calculada(QStringLiteral("total"), dividido("total_pesos"))
        .Sql(QStringLiteral("intercoms"), QStringLiteral("CASE WHEN x.incoterms = 1 THEN 'FCA' ELSE 'FOB' END"))
        .Sql(QStringLiteral("unidad"), QStringLiteral("u.nombre"))
        .Sql(QStringLiteral("corredor"), QStringLiteral("co.Nombre"));
    // Goods, products and articles are inner joins: a quotation that lacks goods or products
    // returns nothing. Buyer and broker are two optional joins of Clientes, so a quotation without
    // them is still printed.
    q.Desde(QStringLiteral("Ex_Cotizacion x INNER JOIN ex_mercaderia me ON me.CotizacionId = x.CotizacionId "
                           "INNER JOIN Ex_CotizacionProductos pr ON pr.CotizacionId = x.CotizacionId "
                           "INNER JOIN ArticulosFac a ON a.ArticuloFacId = pr.productoid "
                           "LEFT JOIN Clientes k ON k.ClienteId = x.compradorid "
                           "LEFT JOIN Clientes co ON co.ClienteId = x.corredorid "
                           "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid"));
    q.Donde(QStringLiteral("x.CotizacionId = ?"), {cotizacionId});
    // Sorted by product code, so the rows of one product for its different goods come together.
    q.Orden(QStringLiteral("a.Codigo"));
    return q;
}

// ---- el remito, el ticket de balanza y los demás documentos de un comprobante

namespace {

// La clave sin fecha (tipo, letra, punto de venta y número).
void CondicionClaveSinFecha(ConsultaImpresion& q, const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    // The same condition as CondicionSinFecha, here for Grupos::Clave; a change in the key has to
    // be made in both.
    q.Donde(QStringLiteral("c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ?"), {tipo, letra, punto, numero});
}


} // namespace

QString NombreTipoRemito(const QString& tipo) {
    // Adds the type OD to those that NombreTipoVenta knows, and leaves the rest to it. The type is
    // trimmed and raised for this comparison alone; the other function receives it as it came.
    if (tipo.trimmed().toUpper() == QLatin1String("OD")) return QStringLiteral("Orden de Devolución");
    return NombreTipoVenta(tipo);
}

// Builds on Grupos::Desde and adds its own joins after it. With conFecha the emission is part of
// the key; without it the query searches by the four other parts and also brings the nationality
// of the driver.
ConsultaImpresion Remito(const ClaveComprobante& c, bool conFecha, qint64 seccion, bool conFantasia) {
    // The letter alone decides presiv here, there is no parameter iva as in Venta.
    const bool letraA = c.letra.trimmed().toUpper() == QLatin1String("A");
    ConsultaImpresion q;
    // The dash of the address has two blanks on each side, so Direccion, which puts one, is not
    // used.
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c"})
        .Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre"))
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("VendF"), QStringLiteral("v.Codigo"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), CalleNumero(QStringLiteral("k")) + QStringLiteral(" || '  -  ' || COALESCE(k.Localidad, '')"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"));
    if (conFantasia)
        q.Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia")).Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"));
    q.Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL"))
        .Sql(QStringLiteral("nombre_provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("articulofacid"), QStringLiteral("a.ArticuloFacId"));
    ColumnasImpositivasParte(q);
    q.Columnas(QStringLiteral("d"), {"codart_d"})
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
        .Columnas(QStringLiteral("d"), {"cantid_d", "canti2_d", "presde_d", "precde_d", "marca1_d", "marca2_d", "pordes_d", "impint_d",
                                        "dtorgo_d", "codund_d", "totall_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t"})
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"));
    // It finds tgravad_d in the row thanks to ColumnasRenglonYVendedor, called a few lines below.
    ColumnasDescuento(q);
    q.Columnas(QStringLiteral("t"), {"dtorgo_t", "totall_t"});
    ColumnasImpuestoInterno(q);
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    ColumnasRenglonYVendedor(q, true);
    // Despite its name, planillaid_c carries the number of the sheet (nroplanilla) and not its id.
    q.Sql(QStringLiteral("planillaid_c"), QStringLiteral("pl.nroplanilla"))
        .Sql(QStringLiteral("coddeposito"), QStringLiteral("dp.codigo"))
        .Sql(QStringLiteral("nomdeposito"), QStringLiteral("dp.nombre"));
    // The flag is inverted: the nationality of the driver is printed just in the search without a
    // date.
    ColumnasTransporte(q, !conFecha);
    ColumnasPreciosConIva(q);
    q.Sql(QStringLiteral("articuloseccion"), QStringLiteral("sa.Nombre"))
        .Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"))
        .Sql(QStringLiteral("nombre_opc"), QStringLiteral("op.Nombre"))
        .Calculada(QStringLiteral("PreUniIVA"), [](const Recordset& f) {
            if (!HayValor(f, "presde_d")) return QVariant();
            // Price with IVA for everyone, to two decimals: 100 with code 3 gives 121.00.
            // PrecioSinDto, just added, would give 100.00 to a party with condition 1.
            return V(ProductoRedondeado(ImporteDe(f, "presde_d"), FactorIva(f, "codiva_d"), 2));
        })
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoRemito, {"FC", "NC", "ND", "PD", "RE", "RS", "OD", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("preven"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
        .Sql(QStringLiteral("NomCliCam"), QStringLiteral("cp.Nombre"))
        .Columnas(QStringLiteral("c"), {"bruto_c", "tara_c", "neto_c"})
        .Sql(QStringLiteral("usuario_nom"), QStringLiteral("us.Nombre"))
        .Calculada(QStringLiteral("presiv"), [letraA](const Recordset& f) {
            // For letter A a row of 121 with 21 of IVA prints 100; for other letters it prints
            // 121.
            if (letraA) return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d");
            return f.Valor(QStringLiteral("totall_d"));
        });
    // Without an option, unlike Electronica, because the join of Rubros is always part of this
    // query.
    ColumnasRubro(q);
    q.Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d")).Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"));

    // Desde ends with a blank, so the next join can follow directly. The names of the users are in
    // the system database, not in the one of the documents, and basConexiones::Tabla writes the
    // table name for it. All these joins are LEFT, so a missing reference empties its column
    // without removing the row.
    q.Desde(Grupos::Desde() +
            QStringLiteral("LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                           "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                           "LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                           "LEFT JOIN ClientesCampos cp ON cp.ClienteCampoId = c.clientecampoid_c "
                           "LEFT JOIN Rubros ru ON ru.RubroId = k.RubroID "
                           "LEFT JOIN DEPOSITOS dp ON dp.DepositoId = c.depositoid_c "
                           "LEFT JOIN MotivosNC mo ON mo.motivoncid = c.motivoncid_c "
                           "LEFT JOIN OpcionalFAC op ON op.OpcionalFacId = c.OpcFac_c "
                           "LEFT JOIN StockFacLotes lo ON lo.StockFacLoteId = d.LoteId_d "
                           "LEFT JOIN es_planillas pl ON pl.planillaid = c.PlanillaId_C "
                           "LEFT JOIN Clientes tr ON tr.ClienteId = c.transporteid_c "
                           "LEFT JOIN ClientesCamiones cc ON cc.ClienteCamionId = c.camionid_c "
                           "LEFT JOIN ") +
            basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("Usuarios")) + QStringLiteral(" us ON us.UsuarioId = c.usuarioid_c"));
    // A null pointer means a search without the date; otherwise the emission limits the result to
    // its day.
    Grupos::Clave(q, c.tipo, c.letra, c.punto, c.numero, conFecha ? &c.emision : nullptr);
    // As in Venta, the filter is in the WHERE, and a delivery note without articles of that
    // section returns nothing.
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// ---- los grupos de columnas de los demás documentos de un comprobante

namespace Grupos {

// The two join conditions are handed out as text so that a query with its own FROM compares the
// same key as the ones here.
QString UnionRenglones() { return QLatin1String(UnionRenglonesVenta); }
QString UnionTotales() { return QLatin1String(UnionTotalesVenta); }

// The parameter unidad is the SQL expression that gives the unit, for example a.unidadid or
// d.codund_d. It is pasted into the text, so it has to be written in the code. The joins cover c,
// t, k, d, a, p, u, ai, ii, r and v; currency, lot, transport and section must be added by the
// caller after the final blank.
QString Desde(const QString& unidad) {
    return QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + UnionTotales() +
           QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                          "LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d) ON ") +
           UnionRenglones() +
           QStringLiteral(" LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
                          "LEFT JOIN Unidades u ON u.UnidadId = ") +
           unidad +
           QStringLiteral(" LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                          "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
                          "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                          "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c ");
}

// The condition EXISTS goes in the ON and not in the WHERE: a row without article is discarded and
// the header stays. Without it, such a row would appear with its article columns empty, which
// Desde does not do. The remaining joins are the same and must be changed in both functions.
QString DesdeSinAgrupar(const QString& unidad) {
    // Lo mismo que Desde, con los renglones unidos directo y no como un grupo entre paréntesis: el
    // motor busca los renglones de cada comprobante por su clave en lugar de armar antes la unión de
    // todos los renglones con sus artículos. Los renglones cuyo artículo no existe siguen afuera.
    return QStringLiteral("CabFac c INNER JOIN TotFac t ON ") + UnionTotales() +
           QStringLiteral(" INNER JOIN Clientes k ON k.ClienteId = c.codcli_c LEFT JOIN DetFac d ON ") + UnionRenglones() +
           QStringLiteral(" AND EXISTS (SELECT 1 FROM ArticulosFac a2 WHERE a2.Codigo = d.codart_d) "
                          "LEFT JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                          "LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
                          "LEFT JOIN Unidades u ON u.UnidadId = ") +
           unidad +
           QStringLiteral(" LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
                          "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
                          "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                          "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c ");
}

QString Domicilio(const QString& parte) { return CalleNumero(parte); }

// Works with the aliases k and r, both present in Desde. The address includes the locality, and
// there is no document number, which ColumnasParte does give.
void Parte(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), Direccion(QStringLiteral("k")))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"));
    ColumnasImpositivasParte(q);
}

// The amounts of the row and the totals, as stored. The quantity is not among them, so a query
// that calculates unit prices has to add cantid_d on its own; the rate comes without the default
// of 21.
void Importes(ConsultaImpresion& q) {
    q.Columnas(QStringLiteral("d"), {"presde_d", "precde_d", "pordes_d", "impint_d", "dtorgo_d", "codund_d", "totall_d", "marca1_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t", "dtorgo_t", "totall_t"});
    ColumnasImpuestoInterno(q);
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
}

// Does not ask for the lot, since neither Desde nor DesdeSinAgrupar joins StockFacLotes. The
// aliases a, u, k, d, c, p and v that it needs are in both.
void Extras(ConsultaImpresion& q) {
    ColumnasCoeficientes(q);
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    ColumnasRenglonYVendedor(q, false);
}

// The type and the form of payment in words. With provisiones the list also knows PE and PS;
// without it those two types would come out NULL.
void Textos(ConsultaImpresion& q, bool provisiones) {
    q.Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")));
    if (!provisiones) {
        q.Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}));
        // Leaves here so that tipooo1_c is not added a second time by the longer list.
        return;
    }
    // Names the two internal types and leaves the rest to NombreTipoVenta. CasoTipo calls it while
    // it builds the text, so it can be a local function.
    const auto nombre = [](const QString& t) {
        if (t == QLatin1String("PE")) return QStringLiteral("Provisión Interna de Entrada");
        if (t == QLatin1String("PS")) return QStringLiteral("Provisión Interna de Salida");
        return NombreTipoVenta(t);
    };
    q.Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), nombre, {"FC", "NC", "ND", "PD", "RE", "RS", "PR", "PE", "PS"}));
}

void Transporte(ConsultaImpresion& q, bool nacionalidad) { ColumnasTransporte(q, nacionalidad); }

// The date is optional and is passed by pointer: with one, the search is limited to that day
// through CondicionClave; with null, just the four other parts count. The day is copied, so the
// pointer has to be valid only during the call. It must go before any other filter, whose text
// starts with AND.
void Clave(ConsultaImpresion& q, const QString& tipo, const QString& letra, qint64 punto, qint64 numero, const QDate* emision) {
    if (emision) CondicionClave(q, QStringLiteral("c"), ClaveComprobante{tipo, letra, punto, numero, *emision});
    else CondicionClaveSinFecha(q, tipo, letra, punto, numero);
}

} // namespace Grupos

} // namespace basConsultasImpresion
