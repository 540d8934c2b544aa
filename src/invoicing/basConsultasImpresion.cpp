#include "invoicing/basConsultasImpresion.h"
#include "core/sesion/Opciones.h"
#include "invoicing/PrecioExacto.h"

namespace basConsultasImpresion {

using namespace basImpresionComprobantes;
using namespace basPrecioExacto;

namespace {

// ---- textos armados en la consulta (iguales en los dos motores)

QString NumeroComoTexto(const QString& columna) {
    return QStringLiteral("COALESCE(TRIM(CAST(%1 AS VARCHAR(20))), '')").arg(columna);
}
// Calle, un blanco y el número (nada si no tiene).
QString CalleNumero(const QString& parte) {
    return QStringLiteral("COALESCE(%1.Calle, '') || ' ' || %2").arg(parte, NumeroComoTexto(parte + QStringLiteral(".Nro")));
}
// Calle, número, " - " y localidad.
QString Direccion(const QString& parte) {
    return CalleNumero(parte) + QStringLiteral(" || ' - ' || COALESCE(%1.Localidad, '')").arg(parte);
}
// Piso, un blanco y departamento.
QString PisoDepto(const QString& parte) { return QStringLiteral("COALESCE(%1.Piso, '') || ' ' || COALESCE(%1.Dpto, '')").arg(parte); }

// El tipo y la forma de pago escritos, por la tabla de nombres del programa (un CASE con constantes
// del código).
QString CasoTipo(const QString& columna, const std::function<QString(const QString&)>& nombre, std::initializer_list<const char*> tipos) {
    QString s = QStringLiteral("CASE %1").arg(columna);
    for (const char* t : tipos) s += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(t), nombre(QLatin1String(t)));
    return s + QStringLiteral(" END");
}
QString CasoForma(const QString& columna) {
    return QStringLiteral("CASE %1 WHEN 1 THEN '%2' WHEN 2 THEN '%3' END").arg(columna, NombreForma(1), NombreForma(2));
}

// ---- cuentas de un renglón

// El factor del IVA del renglón: 1.105 (código 2), 1.21 (código 3), 1.
Importe FactorIva(const Recordset& f, const char* codigo) {
    switch (f.Valor(QLatin1String(codigo)).toInt()) {
    case 2: return Importe::DesdeDiezmilesimos(11050);
    case 3: return Importe::DesdeDiezmilesimos(12100);
    default: return Importe(1);
    }
}

// ¿Parte inscripta (los precios sin IVA)? Condición frente al IVA 1 o 6.
bool ParteA(const Recordset& f) {
    const int r = f.Valor(QStringLiteral("afipresponsableid")).toInt();
    return r == 1 || r == 6;
}

QVariant V(const Importe& i) { return QVariant::fromValue(i); }

// El precio de la columna con o sin IVA según la parte, a dos decimales.
QVariant PrecioPorParte(const Recordset& f, const char* columna) {
    if (!HayValor(f, columna)) return QVariant();
    const Importe p = ImporteDe(f, columna);
    return V(ParteA(f) ? p.Redondear(2) : ProductoRedondeado(p, FactorIva(f, "codiva_d"), 2));
}

// El precio de la columna con IVA, a cuatro decimales.
QVariant PrecioFinal(const Recordset& f, const char* columna) {
    if (!HayValor(f, columna)) return QVariant();
    return V(ProductoRedondeado(ImporteDe(f, columna), FactorIva(f, "codiva_d"), 4));
}

// El total del renglón sin su IVA (el de 21 %, o el de 10.5 % si aquel es 0).
QVariant TotalSinIva(const Recordset& f, const char* total, const char* iva21, const char* iva10) {
    if (!HayValor(f, total)) return QVariant();
    const Importe i21 = ImporteDe(f, iva21);
    return V(ImporteDe(f, total) - (i21.EsCero() ? ImporteDe(f, iva10) : i21));
}

// Precio más el impuesto interno del artículo.
QVariant ConImpuestoInterno(const Recordset& f, const char* precio) {
    if (!HayValor(f, precio)) return QVariant();
    return V(ImporteDe(f, precio) + ImporteDe(f, "impint_articulo"));
}

// La clave del comprobante en la condición (el día de la emisión como período de un día).
void CondicionClave(ConsultaImpresion& q, const QString& sufijo, const ClaveComprobante& c) {
    q.Donde(QStringLiteral("c.tipooo_%1 = ? AND c.letraa_%1 = ? AND c.sucurs_%1 = ? AND c.numero_%1 = ? "
                           "AND c.fecemi_%1 >= ? AND c.fecemi_%1 < ?")
                .arg(sufijo),
            {c.tipo, c.letra, c.punto, c.numero, c.emision, c.emision.isValid() ? c.emision.addDays(1) : QDate()});
}

// ---- grupos de columnas que comparten los impresos

// La parte: cuenta, documento y nombre.
void ColumnasParte(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"));
}
// La condición frente al IVA, el CUIT y los ingresos brutos de la parte.
void ColumnasImpositivasParte(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("nombre_iva"), QStringLiteral("r.Nombre"))
        .Sql(QStringLiteral("cuit"), QStringLiteral("k.CUIT"))
        .Sql(QStringLiteral("ingbrutosnro"), QStringLiteral("k.IngBrutosNro"));
}
// El impuesto interno del artículo (porcentaje e importe).
void ColumnasImpuestoInterno(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("porcentaje"), QStringLiteral("ii.Porcentaje")).Sql(QStringLiteral("importe"), QStringLiteral("ii.IMPORTE"));
}
// Los coeficientes del artículo.
void ColumnasCoeficientes(ConsultaImpresion& q) { q.Columnas(QStringLiteral("a"), {"coeficiente1", "coeficiente2"}); }
// Fax, correo, web y observaciones de la parte.
void ColumnasContacto(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("fax"), QStringLiteral("k.Fax"))
        .Sql(QStringLiteral("email"), QStringLiteral("k.Email"))
        .Sql(QStringLiteral("web"), QStringLiteral("k.WEB"))
        .Sql(QStringLiteral("Observaciones"), QStringLiteral("k.Observaciones"));
}
// Nombre, símbolo, leyenda y cotización de la moneda.
void ColumnasMoneda(ConsultaImpresion& q) {
    q.Sql(QStringLiteral("nombre_mon"), QStringLiteral("m.nombre"))
        .Sql(QStringLiteral("simbolo"), QStringLiteral("m.simbolo"))
        .Sql(QStringLiteral("leyenda"), QStringLiteral("m.leyenda"))
        .Sql(QStringLiteral("cotizacion"), QStringLiteral("m.cotizacion"));
}

const char* const UnionRenglonesVenta = "d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                                        "AND d.numero_d = c.numero_c AND d.fecemi_d = c.fecemi_c";
const char* const UnionTotalesVenta = "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                                      "AND t.numero_t = c.numero_c AND t.fecemi_t = c.fecemi_c";

} // namespace

ConsultaImpresion Venta(const ClaveComprobante& c, qint64 seccion, int iva) {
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
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"))
        .Calculada(QStringLiteral("SinDto"),
                   [](const Recordset& f) {
                       return HayValor(f, "presde_d") ? V(ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4))
                                                      : QVariant();
                   })
        .Calculada(QStringLiteral("descuento"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       return V(ImporteDe(f, "tgravad_d") - ProductoRedondeado(ImporteDe(f, "presde_d"), ImporteDe(f, "cantid_d"), 4));
                   })
        .Columnas(QStringLiteral("d"), {"pordes_d"});
    ColumnasImpositivasParte(q);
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
    for (const char* n : {"percep_t", "perpje_t", "PercepIIBBPje_t"})
        q.Sql(QLatin1String(n), QStringLiteral("COALESCE(t.%1, 0)").arg(QLatin1String(n)));
    q.Columnas(QStringLiteral("t"), {"totall_t"});
    ColumnasImpuestoInterno(q);
    q.Sql(QStringLiteral("ivains"), QStringLiteral("CASE WHEN COALESCE(ai.ivains, 0) = 0 THEN 21 ELSE ai.ivains END"))
        .Sql(QStringLiteral("alicuota"), QStringLiteral("ai.alicuota"))
        .Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"))
        .Sql(QStringLiteral("articulofacid"), QStringLiteral("a.ArticuloFacId"));
    ColumnasCoeficientes(q);
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    q.Columnas(QStringLiteral("d"), {"subnum_d"})
        .Columnas(QStringLiteral("c"), {"formaa_c", "codven_c"})
        .Columnas(QStringLiteral("d"), {"tgravad_d", "tiva21_d", "remfac_d", "tiva10_d"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("nombre_lot"), QStringLiteral("lo.lote"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_c"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"))
        .Columnas(QStringLiteral("c"), {"moneda_c", "cotiza_c"});
    ColumnasMoneda(q);
    q.Columnas(QStringLiteral("c"), {"asient_c"})
        .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
        .Sql(QStringLiteral("nroplanilla"), QStringLiteral("pl.nroplanilla"));
    if (Opcion(QStringLiteral("CodigosBarraAdicionales")))
        for (int i = 1; i <= 6; ++i) q.Sql(QStringLiteral("CodBarra%1").arg(i), QStringLiteral("a.codbarra%1").arg(i));
    q.Calculada(QStringLiteral("PrecioSinDto"), [](const Recordset& f) { return PrecioPorParte(f, "presde_d"); })
        .Calculada(QStringLiteral("PrecioConDto"), [](const Recordset& f) { return PrecioPorParte(f, "precde_d"); })
        .Calculada(QStringLiteral("PrecioSinDtoFinal"), [](const Recordset& f) { return PrecioFinal(f, "presde_d"); })
        .Calculada(QStringLiteral("PrecioConDtoFinal"), [](const Recordset& f) { return PrecioFinal(f, "precde_d"); })
        .Calculada(QStringLiteral("TotalSinDto"),
                   [](const Recordset& f) {
                       if (!HayValor(f, "presde_d")) return QVariant();
                       PrecioExacto x = ExactoDe(ImporteDe(f, "presde_d")) * ExactoDe(ImporteDe(f, "cantid_d"));
                       if (!ParteA(f)) x = x * ExactoDe(FactorIva(f, "codiva_d"));
                       return V(RedondeoPrecio(x, 2, Mitades::LejosDeCero));
                   })
        .Sql(QStringLiteral("nombre_mot"), QStringLiteral("mo.nombre"))
        .Sql(QStringLiteral("nombre_opc"), QStringLiteral("op.Nombre"))
        .Sql(QStringLiteral("nomlista"), QStringLiteral("li.nombre"))
        .Sql(QStringLiteral("nomsublista"), QStringLiteral("sl.nombre"))
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("preven"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
        .Calculada(QStringLiteral("presiv"),
                   [netoA](const Recordset& f) {
                       if (netoA) return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d");
                       return f.Valor(QStringLiteral("totall_d"));
                   })
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"))
        .Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d"))
        .Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"));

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
    CondicionClave(q, QStringLiteral("c"), c);
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

ConsultaImpresion Seccion(const ClaveComprobante& c, qint64 seccionPunto, qint64 seccion, bool seccionUsuario) {
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c"});
    ColumnasParte(q);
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
    q.Sql(QStringLiteral("transporte"), QStringLiteral("tr.Nombre"))
        .Sql(QStringLiteral("direcctrans"), CalleNumero(QStringLiteral("tr")))
        .Sql(QStringLiteral("localtrans"), QStringLiteral("tr.Localidad"))
        .Sql(QStringLiteral("cuittrans"), QStringLiteral("tr.CUIT"))
        .Sql(QStringLiteral("chofernombre"), QStringLiteral("cc.ChoferNombre"))
        .Sql(QStringLiteral("cuilcamion"), QStringLiteral("cc.CUIL"))
        .Sql(QStringLiteral("cuitcamion"), QStringLiteral("cc.cuit"))
        .Sql(QStringLiteral("chasisdominio"), QStringLiteral("cc.ChasisDominio"))
        .Sql(QStringLiteral("acopladodominio"), QStringLiteral("cc.AcopladoDominio"))
        .Sql(QStringLiteral("tipooo1_c"), CasoTipo(QStringLiteral("c.tipooo_c"), NombreTipoVenta, {"FC", "NC", "ND", "PD", "RE", "RS", "PR"}))
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Calculada(QStringLiteral("presiv"), [](const Recordset& f) { return TotalSinIva(f, "totall_d", "tiva21_d", "tiva10_d"); });

    QVariantList valoresUnion;
    QString seccionDelPunto;
    if (seccionPunto != 0) {
        seccionDelPunto = QStringLiteral(" AND a.seccionid = ?");
        valoresUnion << seccionPunto;
    }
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
    if (seccionUsuario) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    // Los renglones en su orden, como los daba la clave de la tabla.
    q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

ConsultaImpresion Compra(const ClaveComprobante& c, qint64 proveedor, qint64 seccion, int iva) {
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
    q.Sql(QStringLiteral("codart_dp"),
          Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_dp"))
        .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_dp", "presde_dp", "precde_dp", "canti2_dp"})
        .Calculada(QStringLiteral("precde1_dp"), [](const Recordset& f) { return ConImpuestoInterno(f, "precde_dp"); })
        .Columnas(QStringLiteral("d"), {"impint_dp", "dtorgo_dp", "totall_dp"})
        .Columnas(QStringLiteral("t"), {"ivains_tp", "ivanin_tp", "gravad_tp", "exento_tp", "impint_tp", "dtorgo_tp", "totall_tp"});
    ColumnasImpuestoInterno(q);
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    ColumnasContacto(q);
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
    q.Columnas(QStringLiteral("c"), {"asient_cp"})
        .Sql(QStringLiteral("tipooo1_cp"),
             CasoTipo(QStringLiteral("c.tipooo_cp"), NombreTipoCompra, {"FC", "NC", "ND", "RE", "RS", "OP", "OC"}))
        .Sql(QStringLiteral("formaa1_cp"), CasoForma(QStringLiteral("c.formaa_cp")))
        .Calculada(QStringLiteral("presiv"),
                   [neto](const Recordset& f) {
                       if (neto) return TotalSinIva(f, "totall_dp", "tiva21_dp", "tiva10_dp");
                       return f.Valor(QStringLiteral("totall_dp"));
                   })
        .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"));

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
    q.Donde(QStringLiteral("c.tipooo_cp = ? AND c.letraa_cp = ? AND c.sucurs_cp = ? AND d.sucurs_dp = ? AND c.numero_cp = ? "
                           "AND d.numero_dp = ? AND c.fecemi_cp >= ? AND c.fecemi_cp < ?"),
            {c.tipo, c.letra, c.punto, c.punto, c.numero, c.numero, c.emision, c.emision.isValid() ? c.emision.addDays(1) : QDate()});
    if (proveedor > 0) q.Donde(QStringLiteral(" AND k.ClienteId = ?"), {proveedor});
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    q.Orden(QStringLiteral("d.subnum_dp"));
    return q;
}

} // namespace basConsultasImpresion
