// Reglas de los precios de venta de los artículos: precio con IVA e impuesto interno, ofertas,
// cifras de la fila de precios, precios futuros, bonificación máxima, costo en letras y especies
// de granos.
#include "invoicing/clsFacturador.h"
#include "invoicing/PrecioExacto.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include <QSet>

namespace {

using namespace basConexiones;

// ---- cuentas exactas (invoicing/PrecioExacto.h): un precio se redondea una sola vez, al final

using namespace basPrecioExacto;

// El redondeo del formato de precios del usuario (opción 30, "#######0.0000"): tantos decimales
// como marcas tiene después del punto, mitades lejos de cero. Vacío: la moneda (cuatro decimales).
Importe FormatoPrecioUsuario(const PrecioExacto& x) {
    const QString formato = basFunciones::OpcionUsuario(30);
    // An empty option and a format with more than four marks both end in MonedaPrecio, so a price
    // never carries more decimals than the currency does.
    if (formato.isEmpty()) return MonedaPrecio(x);
    const qsizetype punto = formato.indexOf(QLatin1Char('.'));
    int decimales = 0;
    // Without a point the loop starts at the end of the text, the count stays 0 and the price is
    // rounded to whole units. With "#######0.00" it starts after the point and counts two marks.
    for (qsizetype i = punto < 0 ? formato.size() : punto + 1; i < formato.size(); ++i)
        if (formato[i] == QLatin1Char('0') || formato[i] == QLatin1Char('#')) ++decimales;
    if (decimales > 4) return MonedaPrecio(x);
    return RedondeoPrecio(x, decimales, Mitades::LejosDeCero);
}

// ---- lecturas

// La fila de precios de un artículo (la de la lista y sublista dadas, o la de las más bajas) con
// su alícuota de IVA y su impuesto interno.
struct FilaPrecioVenta {
    // False means that no row was found and that the amounts below were never filled, so it must
    // be tested before using them.
    bool hay = false;
    Importe impint, coeficiente, preunitario, prebase, porutilidad, ivains, ivanoins;
    // Can only be false on a row read with alicuotaObligatoria off; otherwise the join drops an
    // article without a rate and hay is false instead.
    bool hayAlicuota = false;
    bool hayImpuesto = false;
    Importe porcentajeImpuesto, importeImpuesto;
};

// Both switches change what the caller gets. With alicuotaObligatoria the AFIPIVA join is INNER,
// so an article without a rate returns no row at all; without it the row comes back with
// hayAlicuota false. enTransaccion sends the same query through GetRsT instead of GetRs.
FilaPrecioVenta LeerFilaPrecio(qint64 articulo, std::optional<std::pair<qint64, qint64>> lista, bool enTransaccion,
                               bool alicuotaObligatoria) {
    // ImpuestoInt is joined with LEFT because an article without internal tax must still have a
    // price. PreciosFac is joined with INNER, so an article without a price row gives nothing.
    QString sql = QStringLiteral("SELECT a.IMPINT, a.Coeficiente1, a.PreBase, b.PreUnitario, b.PorUtilidad, c.AfipIvaId AS FilaIva, "
                                 "c.IVAINS, c.ivanoins, i.ImpuestoIntId AS FilaImpuesto, i.Porcentaje, i.IMPORTE "
                                 "FROM ArticulosFac a INNER JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId "
                                 "%1 JOIN AFIPIVA c ON a.afipivaid = c.AfipIvaId "
                                 "LEFT JOIN ImpuestoInt i ON i.ImpuestoIntId = COALESCE(a.impuestointid, 0) "
                                 "WHERE a.ArticuloFacId = ?")
                      .arg(alicuotaObligatoria ? QStringLiteral("INNER") : QStringLiteral("LEFT"));
    Valores v{articulo};
    // The values are appended in the order of the question marks in the text, so a new condition
    // must add its text and its value at the same point.
    if (lista) {
        sql += QStringLiteral(" AND b.ListaId = ? AND b.SubListaId = ?");
        v << lista->first << lista->second;
    }
    // When no list is given, this order together with the limit of one row is what selects the
    // lowest ListaId and, within it, the lowest SubListaId.
    sql += QStringLiteral(" ORDER BY b.ListaId, b.SubListaId") + Limite(1);
    Recordset rs = enTransaccion ? GetRsT(sql, v) : GetRs(sql, v);
    FilaPrecioVenta f;
    if (rs.RecordCount() == 0) return f;
    auto imp = [&rs](const char* c) { return Importe::Desde(rs.Valor(QLatin1String(c))); };
    f.hay = true;
    f.impint = imp("IMPINT");
    f.coeficiente = imp("Coeficiente1");
    f.prebase = imp("PreBase");
    f.preunitario = imp("PreUnitario");
    f.porutilidad = imp("PorUtilidad");
    // The test is on the key of the joined table and not on the rate, which tells a missing row
    // apart from a row whose rate is zero. FilaImpuesto is used the same way below.
    f.hayAlicuota = !rs.Valor(QStringLiteral("FilaIva")).isNull();
    f.ivains = imp("IVAINS");
    f.ivanoins = imp("ivanoins");
    f.hayImpuesto = !rs.Valor(QStringLiteral("FilaImpuesto")).isNull();
    f.porcentajeImpuesto = imp("Porcentaje");
    f.importeImpuesto = imp("IMPORTE");
    return f;
}

// La fila de precios de la familia PrecioVenta: sin ella (o sin alícuota) el artículo no tiene precio.
FilaPrecioVenta FilaPrecioObligatoria(qint64 articulo, bool enTransaccion) {
    // With no list given the row comes from the lowest list and sublist, and the rate is required,
    // so one test of hay covers both a missing price and a missing rate.
    FilaPrecioVenta f = LeerFilaPrecio(articulo, std::nullopt, enTransaccion, true);
    if (!f.hay)
        throw ErrorErp::Negocio(QStringLiteral("El artículo %1 no tiene precios o alícuota de IVA cargados").arg(articulo));
    return f;
}

// El impuesto interno de la fila: el de ImpuestoInt (porcentaje del preunitario o importe fijo)
// cuando se usa la tabla y la fila existe; si no, el de respaldo.
Importe ImpuestoInternoPrecio(const FilaPrecioVenta& f, bool usarTabla, const Importe& respaldo) {
    // The fallback is used only when the table is off or the article has no row in it. A row with
    // percentage and amount both at zero gives zero, not the fallback.
    if (!usarTabla || !f.hayImpuesto) return respaldo;
    // The percentage wins over the fixed amount: with a preunitario of 200 and 5 percent the tax
    // is 10, whatever importeImpuesto holds. A percentage of zero or less leaves the fixed amount
    // in charge.
    if (f.porcentajeImpuesto > Importe()) return MonedaPrecio(PorcentajeExacto(f.preunitario, f.porcentajeImpuesto));
    return f.importeImpuesto;
}

// The comparison is exact: a lowercase "s", a blank or an empty option keeps the fallback tax of
// each caller.
bool ImpuestoInternoDeTabla() { return basFunciones::OpcionUsuario(37) == QLatin1String("S"); }

// El precio de la oferta vigente hoy que empezó primero (las de estado "B" no cuentan).
std::optional<Importe> OfertaVigente(qint64 articulo, bool enTransaccion) {
    // BETWEEN includes both ends and the value compared is today at midnight, so an offer whose
    // FECHAFIN is stored as today without a time is still current. COALESCE keeps offers with a
    // null estado, which a plain <> would drop. OfertaId settles offers that start on the same
    // date.
    const QString sql = QStringLiteral("SELECT d.precio FROM Ofertas o INNER JOIN OfertasDetalle d ON o.OfertaId = d.OfertaId "
                                       "WHERE d.articuloid = ? AND ? BETWEEN o.FECHAINI AND o.FECHAFIN AND COALESCE(o.estado, '') <> 'B' "
                                       "ORDER BY o.FECHAINI, o.OfertaId") +
                        Limite(1);
    const Valores v{articulo, QDateTime(Entorno::Ahora().date(), QTime(0, 0))};
    Recordset rs = enTransaccion ? GetRsT(sql, v) : GetRs(sql, v);
    if (rs.RecordCount() == 0) return std::nullopt;
    return Importe::Desde(rs.Valor(0));
}

// The rate is optional here, so an article without one is still priced, with VAT at zero. A
// missing price row shows a message and returns zero instead of raising an error, unlike
// FilaPrecioObligatoria.
Importe CalcularPrecioFila(qint64 articulo, qint64 lista, qint64 sublista, int modo, bool enTransaccion) {
    const FilaPrecioVenta f = LeerFilaPrecio(articulo, std::pair{lista, sublista}, enTransaccion, false);
    if (!f.hay) {
        Dialogos::Mensaje(QStringLiteral("ERROR DE INTEGRIDAD!!!. No Existe articulo en la tabla ArticulosFac y en PreciosFac"),
                          Dialogos::Critico);
        return Importe();
    }
    // The table is consulted whatever option 37 says and the fallback is zero, so the IMPINT
    // column of the article plays no part in these modes.
    const Importe impuesto = ImpuestoInternoPrecio(f, true, Importe());
    const Importe iva = f.hayAlicuota && f.ivains > Importe() ? MonedaPrecio(PorcentajeExacto(f.preunitario, f.ivains)) : Importe();
    // With a preunitario of 100, an internal tax of 5 and VAT at 21 percent, mode 1 gives 100,
    // mode 2 gives 105 and any mode outside 1 to 5 gives 126.
    switch (modo) {
    case 1: return f.preunitario;
    case 2: return f.preunitario + impuesto;
    case 3: return f.prebase;
    case 4: return f.prebase + impuesto;
    // The margin is taken on prebase and the tax is added after it: 80 with a porutilidad of 25
    // and a tax of 5 gives 80 + 20 + 5 = 105. The sum is kept exact and rounded once.
    case 5: return MonedaPrecio(ExactoDe(f.prebase) + PorcentajeExacto(f.prebase, f.porutilidad) + ExactoDe(impuesto));
    default: return f.preunitario + impuesto + iva;
    }
}

// Las letras de las cifras 1 a 9 y 0 del costo en letras.
QString LetrasDelCosto() {
    static const QString porOmision = QStringLiteral("MURCIELAGO");
    const QString letras = basGeneral::OpcionInstalacion(QStringLiteral("LetrasCosto"), porOmision).trimmed().toUpper();
    // Each digit needs its own letter or the cost could not be read back, so a word that is not
    // ten different characters is replaced whole by the default.
    if (letras.size() != 10 || QSet<QChar>(letras.begin(), letras.end()).size() != 10) return porOmision;
    // X is refused because CostoLetras writes it to mark a repeated digit.
    for (const QChar c : letras)
        if (!c.isLetter() || c == QLatin1Char('X')) return porOmision;
    return letras;
}

} // namespace

// The caller supplies the net price, while the rate and the internal tax come from the row of the
// lowest list. A percentage tax is therefore computed on the stored preunitario, not on Precio.
// The tax is added after VAT and carries none: 100 at 21 percent with a tax of 5 gives 126.
Importe clsFacturador::PrecioVenta(qint64 ArtId, const Importe& Precio) {
    try {
        const FilaPrecioVenta f = FilaPrecioObligatoria(ArtId, false);
        const Importe impuesto = ImpuestoInternoPrecio(f, ImpuestoInternoDeTabla(), f.impint);
        return CuatroDecimalesPrecio(ConIvaExacto(Precio, f.ivains) + ExactoDe(impuesto));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVenta"))
}

Importe clsFacturador::PrecioVenta1(qint64 ArtId, bool SinIva) {
    try {
        const FilaPrecioVenta f = FilaPrecioObligatoria(ArtId, false);
        const Importe impuesto = ImpuestoInternoPrecio(f, ImpuestoInternoDeTabla(), f.impint);
        // SinIva removes only the VAT; the internal tax is added in both cases. PrecioVentaVista
        // differs here, since it drops both.
        const PrecioExacto base = SinIva ? ExactoDe(f.preunitario) : ConIvaExacto(f.preunitario, f.ivains);
        return FormatoPrecioUsuario(base + ExactoDe(impuesto));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVenta1"))
}

// There are three ways to the price. With OpcionOfertasBusqueda off, a current offer replaces the
// price and the coefficient multiplies the result. With it on, the offer counts only if
// blnOfertaElegida is set, and otherwise the price is Precio plus VAT and tax. The coefficient and
// the ivanoins rate apply only to the first way.
Importe clsFacturador::PrecioVenta2(qint64 ArtId, const Importe& Precio, const Importe& IMPINT) {
    try {
        const FilaPrecioVenta f = FilaPrecioObligatoria(ArtId, false);
        const Importe impuesto = ImpuestoInternoPrecio(f, ImpuestoInternoDeTabla(), IMPINT);
        const std::optional<Importe> oferta = OfertaVigente(ArtId, false);
        if (!Opcion(QStringLiteral("OpcionOfertasBusqueda"))) {
            const Importe tasa = Opcion(QStringLiteral("OpcionIVANoInscripto")) ? f.ivanoins : f.ivains;
            // A coefficient of zero is taken as 1, because multiplying by it would turn the price
            // into zero.
            const Importe multiplicador = f.coeficiente.EsCero() ? Importe(1) : f.coeficiente;
            // The offer is taken as a final price, with neither VAT nor internal tax added. With a
            // coefficient of 2, an offer of 90 gives 180; without an offer, 100 at 21 percent plus
            // a tax of 5 gives 126 and then 252.
            const Importe precio = oferta ? *oferta : CuatroDecimalesPrecio(ConIvaExacto(Precio, tasa) + ExactoDe(impuesto));
            return MonedaPrecio(ExactoDe(multiplicador) * ExactoDe(precio));
        }
        if (Globales::blnOfertaElegida) {
            // La oferta se cobra en la moneda de la sección del artículo.
            Recordset m = GetRs(QStringLiteral("SELECT m.Cotizacion FROM ArticulosFac a LEFT JOIN Seccion s ON a.seccionid = s.Seccionid "
                                               "LEFT JOIN monedas m ON s.SeccionMonedaId = m.monedaid WHERE a.ArticuloFacId = ?"),
                                {ArtId});
            const Importe cotizacion = m.RecordCount() > 0 ? Importe::Desde(m.Valor(0)) : Importe();
            // In this branch the offer is a net price, so VAT and tax are added before converting:
            // an offer of 100 at 21 percent, a tax of 5 and a Cotizacion of 2 give 2 * (5 + 121) =
            // 252.
            return CuatroDecimalesPrecio(ExactoDe(cotizacion) *
                                         (ExactoDe(impuesto) + ConIvaExacto(oferta.value_or(Importe()), f.ivains)));
        }
        return CuatroDecimalesPrecio(ConIvaExacto(Precio, f.ivains) + ExactoDe(impuesto));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVenta2"))
}

// The reads go through GetRsT, as ActualizaListas does once its Transaccion is open. A current
// offer is returned as stored, without looking at the search options, the coefficient or the
// currency of the section.
Importe clsFacturador::PrecioVenta2Trans(qint64 ArtId, const Importe& Precio, const Importe& IMPINT) {
    try {
        const FilaPrecioVenta f = FilaPrecioObligatoria(ArtId, true);
        const Importe impuesto = ImpuestoInternoPrecio(f, ImpuestoInternoDeTabla(), IMPINT);
        if (const std::optional<Importe> oferta = OfertaVigente(ArtId, true)) return *oferta;
        return CuatroDecimalesPrecio(ConIvaExacto(Precio, f.ivains) + ExactoDe(impuesto));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVenta2Trans"))
}

Importe clsFacturador::PrecioVenta3(qint64 ArtId, qint64 ListId, qint64 SubListId, bool SinIva) {
    try {
        const FilaPrecioVenta f = LeerFilaPrecio(ArtId, std::pair{ListId, SubListId}, false, true);
        // A list without a row for the article, or an article without a rate, gives zero here,
        // where PrecioVenta1 raises an error. The rest of the calculation is the same as in
        // PrecioVenta1.
        if (!f.hay) return Importe();
        const Importe impuesto = ImpuestoInternoPrecio(f, ImpuestoInternoDeTabla(), f.impint);
        const PrecioExacto base = SinIva ? ExactoDe(f.preunitario) : ConIvaExacto(f.preunitario, f.ivains);
        return FormatoPrecioUsuario(base + ExactoDe(impuesto));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVenta3"))
}

Importe clsFacturador::PrecioVentaVista(qint64 ArtId, qint64 ListId, qint64 SubListId, bool SinIva) {
    try {
        // Los precios finales de la lista: sin IVA el preunitario; con IVA, más el IVA y el IMPINT.
        const FilaPrecioVenta f = LeerFilaPrecio(ArtId, std::pair{ListId, SubListId}, false, true);
        if (!f.hay) return Importe();
        // The sum belongs to the second branch only, so the price without VAT leaves out the
        // internal tax too. The tax is the IMPINT stored in the article; neither ImpuestoInt nor
        // option 37 is consulted.
        const PrecioExacto final = SinIva ? ExactoDe(f.preunitario) : ConIvaExacto(f.preunitario, f.ivains) + ExactoDe(f.impint);
        return FormatoPrecioUsuario(final);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.PrecioVentaVista"))
}

Importe clsFacturador::CalculaPrecio(qint64 ArtId, qint64 ListaId, qint64 SubLisId, int Modo) {
    try {
        return CalcularPrecioFila(ArtId, ListaId, SubLisId, Modo, false);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.CalculaPrecio"))
}

// Same modes and result as CalculaPrecio, but the row is read through GetRsT, for callers that
// already work inside a transaction.
Importe clsFacturador::CalculaPrecioT(qint64 ArtId, qint64 ListaId, qint64 SubLisId, int Modo) {
    try {
        return CalcularPrecioFila(ArtId, ListaId, SubLisId, Modo, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.CalculaPrecioT"))
}

void clsFacturador::ActualizaListas(qint64 ListaId, qint64 SubListaId) {
    try {
        // Las filas vigentes hasta hoy (inclusive) que no se aplicaron; la misma condición las
        // lee, las aplica y las marca dentro de la transacción: ni una más ni una menos.
        const QDateTime manana(Entorno::Ahora().date().addDays(1), QTime(0, 0));
        const QString vigentes = QStringLiteral("FROM PreciosFacFuturo WHERE fechavigencia < ? AND listaid = ? AND sublistaid = ? "
                                                "AND COALESCE(actualizado, 0) <> 1");
        const Valores v{manana, ListaId, SubListaId};
        // With nothing pending the method ends without showing any dialog.
        if (GetRs(QStringLiteral("SELECT COUNT(*) ") + vigentes, v).Valor(0).toLongLong() == 0) return;
        if (Dialogos::Mensaje(QStringLiteral("Existen precios nuevos en la lista seleccionada, desea actualizarlos...???"),
                              Dialogos::SiNo | Dialogos::Pregunta | 256) != Dialogos::RespSi)
            return;
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        // The transaction opens only after the user has answered, so it is not held open while the
        // question waits.
        Transaccion t;
        // Por fecha: si un artículo tiene dos precios vigentes, queda el más reciente.
        Recordset filas = GetRsT(QStringLiteral("SELECT articulofacid, preunitario ") + vigentes +
                                     QStringLiteral(" ORDER BY fechavigencia, articulofacid"),
                                 v);
        // For an article with 100 from the 1st and 120 from the 5th, the loop writes 100 and then
        // 120, so 120 stays in PreciosFac and both go into PreciosEstadisticos.
        for (; filas.RecordCount() > 0 && !filas.Eof(); filas.MoveNext()) {
            const QVariant articulo = filas.Valor(0);
            const QVariant precio = QVariant::fromValue(Importe::Desde(filas.Valor(1)));
            Ejecutar(QStringLiteral("UPDATE PreciosFac SET PreUnitario = ? WHERE ListaId = ? AND SubListaId = ? AND ArticuloFacId = ?"),
                     {precio, ListaId, SubListaId, articulo});
            // The history is dated with the day the price is applied, not with its fechavigencia.
            Ejecutar(QStringLiteral("INSERT INTO PreciosEstadisticos (listaid, sublistaid, articulofacid, PreUnitario, fecha) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {ListaId, SubListaId, articulo, precio, hoy});
        }
        // The mark goes in the same transaction as the prices, so a later run does not apply these
        // rows again.
        Ejecutar(QStringLiteral("UPDATE PreciosFacFuturo SET actualizado = 1 WHERE fechavigencia < ? AND listaid = ? AND sublistaid = ? "
                                "AND COALESCE(actualizado, 0) <> 1"),
                 v);
        t.Commit();
        Dialogos::Mensaje(QStringLiteral("Los precios se modificaron correctamente"), Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ActualizaListas"))
}

Importe clsFacturador::Bonificacion_Max(qint64 Lista, qint64 Articulo) {
    try {
        Recordset rs = GetRs(QStringLiteral("SELECT bonifmax FROM bonifmax WHERE listaid = ? AND articulofacid = ?"), {Lista, Articulo});
        // The sign is changed on the way out: a stored bonifmax of 15 is returned as -15. Without
        // a row for that list and article the result is zero.
        return rs.RecordCount() > 0 ? -Importe::Desde(rs.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Bonificacion_Max"))
}

// Each digit becomes its letter and each digit equal to the one before becomes X. With MURCIELAGO,
// 100.5 gives "MOX.I" and 1000 gives "MOXX".
QString clsFacturador::CostoLetras(const Importe& Costo) {
    const QString letras = LetrasDelCosto();
    // The loop that follows trims zeros only while there is a point in the text, so 100.0000 ends
    // as "100" and does not lose its own zeros.
    QString texto = Costo.Texto(4);
    while (texto.contains(QLatin1Char('.')) && (texto.endsWith(QLatin1Char('0')) || texto.endsWith(QLatin1Char('.')))) texto.chop(1);
    QString salida;
    QChar anterior;
    for (const QChar c : texto) {
        if (c == QLatin1Char('.')) salida += c;
        else if (c == anterior) salida += QLatin1Char('X');
        else {
            const int cifra = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
            // The word starts at digit 1 and ends at 0, hence the shift: 1 goes to position 0, 9
            // to position 8 and 0 to position 9.
            salida += letras[(cifra + 9) % 10];
        }
        // The digit is remembered, not the letter written, so a third equal digit also gives X.
        // The point is remembered too and breaks a run: 5.5 gives "I.I".
        anterior = c;
    }
    return salida;
}

// A Seccion of 0 searches all sections, and if several articles share the code the lowest id is
// returned. Errors are handled here and not passed on, so a result of 0 means either not found or
// failed.
qint64 clsFacturador::GetArtId(qint64 CODIGO, qint64 Seccion) {
    try {
        QString sql = QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?");
        Valores v{CODIGO};
        if (Seccion != 0) {
            sql += QStringLiteral(" AND seccionid = ?");
            v << Seccion;
        }
        Recordset rs = GetRs(sql + QStringLiteral(" ORDER BY ArticuloFacId") + Limite(1), v);
        return rs.RecordCount() > 0 ? rs.Valor(0).toLongLong() : 0;
    } catch (...) {
        basError::ManejarError(QStringLiteral("ClsFacturador - GetArtId"), 0);
        return 0;
    }
}

namespace {

// Las especies de granos entre los artículos de la lista de condiciones (por id o por código),
// dentro de la sección del usuario si tiene una.
bool HayEspecieGranos(const QString& columna, const QVariantList& valores) {
    // An empty list would leave "IN ()" in the query, which is not valid SQL.
    if (valores.isEmpty()) return false;
    // The column name goes into the text itself, so it must be a fixed name from the code, as in
    // the two calls below. The values travel as parameters, one question mark each: three values
    // give "?,?,?".
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ArticulosFac a INNER JOIN ONCCAEspecies e ON a.productoid = e.onccaespecieid "
                                 "WHERE a.%1 IN (%2)")
                      .arg(columna, QStringList(valores.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    Valores v = valores;
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    if (seccion != 0) {
        sql += QStringLiteral(" AND a.seccionid = ?");
        v << seccion;
    }
    return GetRs(sql, v).Valor(0).toLongLong() > 0;
}

} // namespace

bool clsFacturador::EsOnccaEspecie(qint64 ArtId) {
    try {
        // The section filter also applies to a single article, so one outside the user's section
        // gives false even if it is a grain species.
        return HayEspecieGranos(QStringLiteral("ArticuloFacId"), {ArtId});
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.EsOnccaEspecie"))
}

bool clsFacturador::NoHayOnccaEspecie(Grilla& Grid) {
    try {
        // Row 0 is skipped as the heading, so a grid with fewer than two rows has no articles and
        // counts as having no species.
        if (Grid.Rows() < 2) return true;
        QVariantList codigos;
        for (int f = 1; f < Grid.Rows(); ++f) {
            const QString codigo = Formato::PrefijoNumerico(Grid.TextMatrix(f, 0).trimmed());
            bool ok = false;
            const qint64 n = codigo.toLongLong(&ok);
            // Rows whose first cell does not yield a number are left out. If none does, the list
            // is empty and the answer is true.
            if (ok) codigos << n;
        }
        return !HayEspecieGranos(QStringLiteral("Codigo"), codigos);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.NoHayOnccaEspecie"))
}

ERP_REGISTRAR {
    // La carga de grillas de las búsquedas muestra el costo en letras con OpcionCostoEnLetras.
    basUsuarios::SetCostoEnLetras([](const Importe& costo) { return clsFacturador().CostoLetras(costo); });
}
