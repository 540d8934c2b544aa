// La lista de saldos de todas las partes a un día (151, en pesos o en dólares) y los tramos de
// vencimiento (154): una consulta agrupada por parte con el saldo, lo vencido, lo a vencer, los
// tramos y las columnas de cada instalación como sumas condicionales de una sola pasada sobre las
// filas hasta H. Los remitos pendientes y las filas de la base compañera son mitades UNION ALL.
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "reports/clsReportServer.h"
#include "ledger/basCtaCte.h"
#include <vector>

using namespace basConexiones;
using namespace basLecturasCtaCte;
using namespace basSaldosCtaCte;

ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("optZeroBalanceFilterAfter"), QStringLiteral("instSaldosSoloConSaldo")});
    Opciones::MismaOpcion({QStringLiteral("optCategoryZeroReal"), QStringLiteral("instSaldosSiempreCategoria")});
    Opciones::MismaOpcion({QStringLiteral("optFixedNameOrder"), QStringLiteral("instSaldosOrdenPorNombre")});
}

namespace {

constexpr int ReporteListaSaldos = 151;
constexpr int ReporteTramosSaldos = 154;

bool Op(const char* nombre) { return Opcion(QString::fromLatin1(nombre)); }

// Una columna de la lista: su nombre, su expresión y lo que la lleva en las filas de remitos
// pendientes (la otra mitad de la unión).
struct ColumnaSaldos {
    QString nombre;
    Sql expresion;
    QString remito;
    bool suma = false;   // una suma (o máximo) de las filas de la parte: va en la lectura agrupada
};

// Lo que cambia entre la mitad de la empresa y la de la base compañera.
struct MitadSaldos {
    QString ctacte = QStringLiteral("CtaCte");   // la tabla de las filas
    bool marca = false;                         // "*" después del nombre
};

QString DesdeCtaCteSaldos(const MitadSaldos& m) {
    return m.ctacte == QStringLiteral("CtaCte") ? QStringLiteral("CtaCte") : m.ctacte + QStringLiteral(" CtaCte");
}

// La ruta de la parte: una sola por parte (la de zona menor), así una parte con dos rutas no suma
// dos veces sus filas.
QString RutaSaldos() {
    return QStringLiteral(" LEFT JOIN (SELECT clienteid, MIN(zonaid) AS zonaid FROM rutas GROUP BY clienteid) rut ON rut.clienteid = "
                          "Clientes.ClienteId LEFT JOIN Vendedores v ON v.VendedorId = rut.zonaid");
}

// El filtro del vendedor de la lista en pesos, por instalación.
Sql VendedorSaldos(int vendedor) {
    if (vendedor == 0) return {};
    if (Op("optSellerIsSection")) return Sql{QStringLiteral(" AND Clientes.SeccionId = ?"), {vendedor}};
    if (Op("optBalanceUnified")) return Sql{QStringLiteral(" AND v.VendedorId = ?"), {vendedor}};
    if (Op("optSellerByInvoices"))
        return Sql{QStringLiteral(" AND CtaCte.ClienteId IN (SELECT DISTINCT codcli_c FROM CabFac WHERE UPPER(COALESCE(estado_c, '')) <> 'B' "
                                  "AND codven_c = ?)"),
                   {vendedor}};
    return Sql{QStringLiteral(" AND Clientes.VendedorId = ?"), {vendedor}};
}

// El vendedor por sus ventas filtra las filas (va en la lectura agrupada); los demás, la parte.
bool VendedorPorVentasSaldos() { return !Op("optSellerIsSection") && !Op("optBalanceUnified") && Op("optSellerByInvoices"); }

Sql CategoriaSaldos(int categoria) {
    if (categoria != 0 || Op("optCategoryZeroReal")) return Sql{QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoria}};
    return {};
}

// La sección de las filas (la de la fila o la de su tipo de comprobante).
Sql SeccionSaldos(int seccion, bool dolares) {
    if (seccion == 0 || !Op("optBalanceSectionFilter")) return {};
    if (!dolares && TextoOpcion(QStringLiteral("optBalanceSectionFilter"), QStringLiteral("soloDolares"), QString()) == QStringLiteral("1"))
        return {};
    return Sql{QStringLiteral(" AND (CtaCte.Seccion = ? OR TiposComprobantes.seccion = ?)"), {seccion, seccion}};
}

QString LocalidadSaldos() { return TextoOpcion(QStringLiteral("optBalanceTownFilter"), QString(), QStringLiteral("RAFAELA")).toUpper(); }

Sql LocalidadFiltroSaldos(int localidad) {
    if (localidad == 0 || !Op("optBalanceTownFilter")) return {};
    return Sql{QStringLiteral(" AND UPPER(TRIM(COALESCE(Clientes.Localidad, ''))) = ?"), {LocalidadSaldos()}};
}

// La lista de categorías del usuario ("4,5,29"): números ligados; otra cosa no lista nada.
Sql CategoriasUsuarioSaldos(const QString& strcat) {
    if (strcat.trimmed().isEmpty()) return {};
    QList<qint64> l;
    for (const QString& p : strcat.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (ok) l << n;
    }
    Sql s{QStringLiteral(" AND "), {}};
    return s(EnLista(QStringLiteral("Clientes.CategoriaId"), l));
}

QString FirmadoSaldos(Moneda m) { return SqlImporteFirmado(QStringLiteral("CtaCte"), m); }

// SUM(CASE WHEN condición THEN importe firmado ELSE 0 END), redondeada.
Sql SumaSiSaldos(const Sql& condicion, Moneda m) {
    Sql s{QStringLiteral("ROUND(SUM(CASE WHEN "), {}};
    s(condicion)(QStringLiteral(" THEN %1 ELSE 0 END), 2)").arg(FirmadoSaldos(m)));
    return s;
}

Sql VencidoSaldos(const QDate& h, Moneda m) {
    Sql c{QStringLiteral("(CtaCte.Fvto IS NULL OR "), {}};
    c(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, h))(QStringLiteral(")"));
    return SumaSiSaldos(c, m);
}

Sql AVencerSaldos(const QDate& h, Moneda m) { return SumaSiSaldos(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, h), m); }

// Las filas de remitos pendientes de facturar de la lista: una por parte.
Sql RemitosListaSaldos(const std::vector<ColumnaSaldos>& cols, const QDate& h, int localidad) {
    Sql s{QStringLiteral("SELECT "), {}};
    for (size_t i = 0; i < cols.size(); ++i) s((i ? QStringLiteral(", ") : QString()) + cols[i].remito + QStringLiteral(" AS ") + cols[i].nombre);
    s(QStringLiteral(" FROM DetFac JOIN CabFac ON CabFac.tipooo_c = DetFac.tipooo_d AND CabFac.letraa_c = DetFac.letraa_d AND "
                     "CabFac.sucurs_c = DetFac.sucurs_d AND CabFac.numero_c = DetFac.numero_d JOIN Clientes ON Clientes.ClienteId = "
                     "DetFac.codcli_d LEFT JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId LEFT JOIN Secciones ON "
                     "Secciones.SeccionId = Clientes.SeccionId WHERE DetFac.penfac_d > 0 AND CabFac.tipooo_c = 'RS' AND "
                     "UPPER(COALESCE(CabFac.estado_c, '')) <> 'B' AND "));
    s(Fecha(QStringLiteral("CabFac.fecemi_c"), Comparacion::HastaInclusive, h));
    s(LocalidadFiltroSaldos(localidad));
    s(QStringLiteral(" GROUP BY Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre, Clientes.CUIT"));
    if (Op("optLocalityOrder")) s(QStringLiteral(", Secciones.Localidad"));
    return s;
}

// Lo pendiente de un renglón de remito o devolución, con IVA: precio por cantidad pendiente (la de
// `cantidadRE` en las devoluciones), por 1.21 (código 3) o 1.105 (código 2), negativo en las
// devoluciones.
QString PendienteSaldos(const QString& cantidadRE) {
    return QStringLiteral("COALESCE(DetFac.precde_d, 0) * COALESCE(CASE WHEN CabFac.tipooo_c = 'RS' THEN DetFac.penfac_d ELSE DetFac.%1 END, 0) * "
                          "CASE DetFac.codiva_d WHEN 3 THEN 1.21 WHEN 2 THEN 1.105 ELSE 1 END * CASE WHEN CabFac.tipooo_c = 'RE' THEN -1 ELSE 1 END")
        .arg(cantidadRE);
}

QString UnirRemitosSaldos() {
    return QStringLiteral(" FROM DetFac JOIN CabFac ON CabFac.tipooo_c = DetFac.tipooo_d AND CabFac.letraa_c = DetFac.letraa_d AND CabFac.sucurs_c = "
                          "DetFac.sucurs_d AND CabFac.numero_c = DetFac.numero_d");
}

// El orden de la lista: fijo por nombre, por localidad, o la pregunta del usuario.
QString OrdenListaSaldos(bool dolares, const clsCtaCte::PedidoSaldos& p, bool resumen) {
    if (Op("optFixedNameOrder")) return QStringLiteral(" ORDER BY Categoria NULLS FIRST, Cliente, NroCtaCte");
    if (Op("optLocalityOrder")) return QStringLiteral(" ORDER BY Categoria NULLS FIRST, Localidad, Cliente, NroCtaCte");
    QString o = QStringLiteral(" ORDER BY Categoria NULLS FIRST, ");
    if (!dolares && Op("optSectionZoneColumn")) o += QStringLiteral("Zona, ");
    if (resumen && p.blnResumen) return o + QStringLiteral("NroCtaCte, Cliente");
    if (resumen && p.Dias != 0) return o + QStringLiteral("Cliente, NroCtaCte");
    if (p.ordenPorCuenta) return o + QStringLiteral("NroCtaCte, Cliente");
    const int r = basUsuarios::MostrarMensaje(QStringLiteral("Ingrese el orden de Listado"), 100, QStringLiteral("Por_Nombre,Por_Cuenta"));
    return o + (r == 1 ? QStringLiteral("NroCtaCte, Cliente") : QStringLiteral("Cliente, NroCtaCte"));
}

// Las columnas de la lista en pesos (una mitad: la de la empresa o la de la compañera).
std::vector<ColumnaSaldos> ColumnasPesosSaldos(const clsCtaCte::PedidoSaldos& p, const MitadSaldos& m) {
    const QDate h = p.dtehasta;
    const QString f = FirmadoSaldos(Moneda::Pesos);
    const QString remitoSaldo = Redondo(QStringLiteral("SUM(COALESCE(DetFac.totall_d, 0))"));
    std::vector<ColumnaSaldos> c;
    c.push_back({QStringLiteral("Categoria"), Sql{QStringLiteral("Categorias.Nombre"), {}}, QStringLiteral("Categorias.Nombre")});
    c.push_back({QStringLiteral("NroCtaCte"), Sql{QStringLiteral("Clientes.NroCtaCte"), {}}, QStringLiteral("Clientes.NroCtaCte")});
    c.push_back({QStringLiteral("Cliente"), Sql{m.marca ? QStringLiteral("Clientes.Nombre || '*'") : QStringLiteral("Clientes.Nombre"), {}},
                 QStringLiteral("Clientes.Nombre || ' Remitos Pendientes'")});
    c.push_back({QStringLiteral("CUIT"), Sql{QStringLiteral("Clientes.CUIT"), {}}, QStringLiteral("Clientes.CUIT")});
    c.push_back({QStringLiteral("saldo"), Sql{Redondo(QStringLiteral("SUM(%1)").arg(f)), {}}, remitoSaldo, true});
    c.push_back({QStringLiteral("saldoVencido"), VencidoSaldos(h, Moneda::Pesos), remitoSaldo, true});
    c.push_back({QStringLiteral("saldoAVencer"), AVencerSaldos(h, Moneda::Pesos), QStringLiteral("0"), true});
    c.push_back({QStringLiteral("Clienteid"), Sql{QStringLiteral("Clientes.ClienteId"), {}}, QStringLiteral("0")});
    c.push_back({QStringLiteral("Categoriaid"), Sql{QStringLiteral("Clientes.CategoriaId"), {}}, QStringLiteral("0")});
    if (Op("optLocalityOrder")) c.push_back({QStringLiteral("Localidad"), Sql{QStringLiteral("Secciones.Localidad"), {}}, QStringLiteral("Secciones.Localidad")});
    c.push_back({QStringLiteral("Vendedor"), Sql{QStringLiteral("Vendedores.Nombre"), {}}, QStringLiteral("''")});
    if (Op("optPreviousMonthBalance"))
        c.push_back({QStringLiteral("SaldoMesAnterior"),
                     SumaSiSaldos(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, h.addMonths(-1)), Moneda::Pesos),
                     QStringLiteral("0"), true});
    if (Op("optSectionZoneColumn")) c.push_back({QStringLiteral("Zona"), Sql{QStringLiteral("Secciones.Nombre"), {}}, QStringLiteral("''")});
    else if (Op("optBalanceUnified")) c.push_back({QStringLiteral("Zona"), Sql{QStringLiteral("v.Nombre"), {}}, QStringLiteral("''")});
    c.push_back({QStringLiteral("UltimaFecha"),
                 Sql{Op("optLastDebitDate") ? QStringLiteral("MAX(CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN CtaCte.Fecha END)")
                                            : QStringLiteral("MAX(CtaCte.Fecha)"), {}},
                 QStringLiteral("NULL"), true});
    c.push_back({QStringLiteral("AntigFirma"), Sql{QStringLiteral("Clientes.AntigFirma"), {}}, QStringLiteral("''")});
    if (Op("optBalanceSummary"))
        c.push_back({QStringLiteral("Mora"),
                     Sql{DiasEntre(QStringLiteral("MAX(CASE WHEN CtaCte.DH = 1 AND COALESCE(CtaCte.Cancelado, 0) = 0 THEN CtaCte.Fecha END)"),
                                   QStringLiteral("?")),
                         {QDateTime(h, QTime(0, 0))}},
                     QStringLiteral("NULL"), true});
    return c;
}

std::vector<ColumnaSaldos> ColumnasDolaresSaldos(const clsCtaCte::PedidoSaldos& p) {
    const QDate h = p.dtehasta;
    const QString f = FirmadoSaldos(Moneda::Dolares);
    const QString remitoSaldo = Redondo(QStringLiteral("SUM(COALESCE(DetFac.totall_d, 0))"));
    std::vector<ColumnaSaldos> c;
    c.push_back({QStringLiteral("Categoria"), Sql{QStringLiteral("Categorias.Nombre"), {}}, QStringLiteral("Categorias.Nombre")});
    c.push_back({QStringLiteral("NroCtaCte"), Sql{QStringLiteral("Clientes.NroCtaCte"), {}}, QStringLiteral("Clientes.NroCtaCte")});
    c.push_back({QStringLiteral("Cliente"), Sql{QStringLiteral("Clientes.Nombre"), {}}, QStringLiteral("Clientes.Nombre || ' Remitos Pendientes'")});
    c.push_back({QStringLiteral("cuit"), Sql{QStringLiteral("Clientes.CUIT"), {}}, QStringLiteral("Clientes.CUIT")});
    c.push_back({QStringLiteral("saldo"), Sql{Redondo(QStringLiteral("SUM(%1)").arg(f)), {}}, remitoSaldo, true});
    c.push_back({QStringLiteral("vendedor"), Sql{QStringLiteral("Vendedores.Nombre"), {}}, QStringLiteral("''")});
    c.push_back({QStringLiteral("saldoVencido"), VencidoSaldos(h, Moneda::Dolares), remitoSaldo, true});
    c.push_back({QStringLiteral("saldoAVencer"), AVencerSaldos(h, Moneda::Dolares), QStringLiteral("0"), true});
    c.push_back({QStringLiteral("UltimaFecha"), Sql{QStringLiteral("MAX(CtaCte.Fecha)"), {}}, QStringLiteral("NULL"), true});
    if (Op("optLocalityOrder")) c.push_back({QStringLiteral("Localidad"), Sql{QStringLiteral("Secciones.Localidad"), {}}, QStringLiteral("Secciones.Localidad")});
    return c;
}

// Una mitad de la lista (sin orden): las sumas de cada parte en una lectura agrupada por parte sobre
// las filas hasta H (recorre el índice de la parte en su orden, sin ordenar las filas), unida
// después a la parte, su categoría, su sección, su vendedor y su ruta.
Sql MitadListaSaldos(const clsCtaCte::PedidoSaldos& p, bool dolares, const MitadSaldos& m) {
    const std::vector<ColumnaSaldos> cols = dolares ? ColumnasDolaresSaldos(p) : ColumnasPesosSaldos(p, m);
    const Moneda moneda = dolares ? Moneda::Dolares : Moneda::Pesos;
    const Sql seccion = SeccionSaldos(p.Seccion, dolares);

    // Las sumas de cada parte.
    Sql t{QStringLiteral("SELECT CtaCte.ClienteId AS ClienteIdSaldos"), {}};
    for (const ColumnaSaldos& c : cols) {
        if (!c.suma) continue;
        t(QStringLiteral(", "))(c.expresion)(QStringLiteral(" AS ") + c.nombre);
    }
    t(QStringLiteral(" FROM %1").arg(DesdeCtaCteSaldos(m)));
    if (!seccion.texto.isEmpty()) t(QStringLiteral(" LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId"));
    t(QStringLiteral(" WHERE "))(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(seccion);
    if (dolares) t(QStringLiteral(" AND COALESCE(CtaCte.Cotizacion, 0) <> 0"));
    else if (VendedorPorVentasSaldos()) t(VendedorSaldos(p.Vendedorid));
    t(QStringLiteral(" GROUP BY CtaCte.ClienteId"));
    if (!p.blnSaldoCero) {
        // Se queda la parte con saldo, vencido o a vencer distintos de 0 (con optBalanceSummary, el
        // valor absoluto de alguno mayor que 1).
        const bool umbral = !dolares && Op("optBalanceSummary");
        const QString f = FirmadoSaldos(moneda);
        auto prueba = [umbral](const Sql& e) {
            Sql r{umbral ? QStringLiteral("ABS(") : QString(), {}};
            r(e)(umbral ? QStringLiteral(") > 1") : QStringLiteral(" <> 0"));
            return r;
        };
        t(QStringLiteral(" HAVING "))(prueba(Sql{Redondo(QStringLiteral("SUM(%1)").arg(f)), {}}))(QStringLiteral(" OR "));
        t(prueba(VencidoSaldos(p.dtehasta, moneda)))(QStringLiteral(" OR "))(prueba(AVencerSaldos(p.dtehasta, moneda)));
    }

    // La parte y sus datos.
    Sql s{QStringLiteral("SELECT "), {}};
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i) s(QStringLiteral(", "));
        if (cols[i].suma) s(QStringLiteral("t.%1 AS %1").arg(cols[i].nombre));
        else s(cols[i].expresion)(QStringLiteral(" AS ") + cols[i].nombre);
    }
    s(QStringLiteral(" FROM ("))(t)(QStringLiteral(") t JOIN Clientes ON Clientes.ClienteId = t.ClienteIdSaldos LEFT JOIN Categorias ON "
                                                   "Categorias.CategoriaId = Clientes.CategoriaId LEFT JOIN Secciones ON Secciones.SeccionId = "
                                                   "Clientes.SeccionId LEFT JOIN Vendedores ON Vendedores.VendedorId = Clientes.VendedorId"));
    if (!dolares && Op("optBalanceUnified")) s(RutaSaldos());
    s(QStringLiteral(" WHERE 1 = 1"))(CategoriaSaldos(p.categoriaid));
    if (dolares) {
        if (p.Vendedorid != 0) s(QStringLiteral(" AND Clientes.VendedorId = ?"), {p.Vendedorid});
    } else {
        if (!VendedorPorVentasSaldos()) s(VendedorSaldos(p.Vendedorid));
        s(CategoriasUsuarioSaldos(p.strcat));
        s(LocalidadFiltroSaldos(p.Localidad));
    }
    return s;
}

// La consulta entera de la lista (pesos o dólares), con sus uniones y su orden.
Sql ListaSaldos(const clsCtaCte::PedidoSaldos& p, bool dolares) {
    Sql s = MitadListaSaldos(p, dolares, {});
    if (Op("optFixedNameOrder") && Op("optPendingDeliveryNotes")) {
        s(QStringLiteral(" UNION ALL "))(RemitosListaSaldos(dolares ? ColumnasDolaresSaldos(p) : ColumnasPesosSaldos(p, {}), p.dtehasta,
                                                            dolares ? 0 : p.Localidad));
        s(QStringLiteral(" ORDER BY Categoria NULLS FIRST, Cliente"));
        return s;
    }
    if (Op("optFixedNameOrder") || Op("optLocalityOrder") || dolares) {
        s(OrdenListaSaldos(dolares, p, false));
        return s;
    }
    if (Op("optBalanceSummary") && ExisteBase(BaseCompanera(false))) {
        const QString companera = TablaCompanera(BaseCompanera(false), QStringLiteral("CtaCte"));
        if (p.blnResumen) {
            s(QStringLiteral(" UNION ALL "))(MitadListaSaldos(p, false, {companera, false}));
        } else if (p.Dias != 0 ||
                   Dialogos::Mensaje(QStringLiteral("Imprime solo B?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespNo) {
            s(QStringLiteral(" UNION ALL "))(MitadListaSaldos(p, false, {companera, true}));
        }
        s(OrdenListaSaldos(false, p, true));
        return s;
    }
    if (Op("optBalanceSummary")) {
        s(OrdenListaSaldos(false, p, true));
        return s;
    }
    s(OrdenListaSaldos(false, p, false));
    return s;
}

// Los tramos de vencimiento (154).
Sql TramosSaldos(const clsCtaCte::PedidoSaldos& p) {
    const QDate h = p.dtehasta;
    const QString f = FirmadoSaldos(Moneda::Pesos);
    const QString saldo = Redondo(QStringLiteral("SUM(%1)").arg(f));
    Sql filtros;
    if (p.categoriaid != 0) filtros(QStringLiteral(" AND Clientes.CategoriaId = ?"), {p.categoriaid});
    if (p.Vendedorid != 0) filtros(QStringLiteral(" AND Clientes.VendedorId = ?"), {p.Vendedorid});

    // Las sumas de cada parte, en una lectura agrupada por parte (el índice de la parte en su orden).
    const bool remitos = Op("optAgeingDeliveryNotes");
    Sql t{QStringLiteral("SELECT CtaCte.ClienteId AS ClienteIdSaldos, %1 AS saldo").arg(saldo), {}};
    if (!remitos) {
        // Cada tramo: después de su piso (exclusivo) y hasta su techo (inclusive), en días desde H.
        auto tramo = [&](int piso, int techo, const QString& nombre) {
            Sql c = Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, h.addDays(piso));
            if (techo > 0) c(QStringLiteral(" AND "))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, h.addDays(techo)));
            t(QStringLiteral(", "))(SumaSiSaldos(c, Moneda::Pesos))(QStringLiteral(" AS ") + nombre);
        };
        tramo(0, 30, QStringLiteral("Saldo30"));
        tramo(30, 60, QStringLiteral("Saldo60"));
        tramo(60, 90, QStringLiteral("Saldo90"));
        tramo(90, 0, QStringLiteral("SaldoLejos"));
    }
    t(QStringLiteral(" FROM CtaCte WHERE "))(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, h));
    t(QStringLiteral(" GROUP BY CtaCte.ClienteId"));
    if (!p.blnSaldoCero) t(QStringLiteral(" HAVING SUM(%1) <> 0").arg(f));

    Sql s{QStringLiteral("SELECT Categorias.Nombre AS Categoria, Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, t.saldo AS saldo, "),
          {}};
    if (remitos)
        s(QStringLiteral("COALESCE(rp.pendiente, 0) AS Saldo30, t.saldo + COALESCE(rp.pendiente, 0) AS Saldo60, 0 AS Saldo90, 0 AS SaldoLejos"));
    else
        s(QStringLiteral("t.Saldo30 AS Saldo30, t.Saldo60 AS Saldo60, t.Saldo90 AS Saldo90, t.SaldoLejos AS SaldoLejos"));
    s(QStringLiteral(" FROM ("))(t)(QStringLiteral(") t JOIN Clientes ON Clientes.ClienteId = t.ClienteIdSaldos JOIN Categorias ON "
                                                   "Categorias.CategoriaId = Clientes.CategoriaId"));
    if (remitos) {
        // Lo pendiente de facturar de cada parte (remitos y devoluciones con cantidad pendiente).
        s(QStringLiteral(" LEFT JOIN (SELECT DetFac.codcli_d AS clienteid, %1 AS pendiente").arg(Redondo(QStringLiteral("SUM(%1)").arg(PendienteSaldos(QStringLiteral("penfac_d"))))));
        s(UnirRemitosSaldos());
        s(QStringLiteral(" WHERE COALESCE(DetFac.penfac_d, 0) <> 0 AND UPPER(COALESCE(CabFac.estado_c, '')) <> 'B' AND CabFac.tipooo_c IN ('RS', 'RE') AND "));
        s(Fecha(QStringLiteral("CabFac.fecemi_c"), Comparacion::HastaInclusive, h));
        s(QStringLiteral(" GROUP BY DetFac.codcli_d) rp ON rp.clienteid = Clientes.ClienteId"));
    }
    s(QStringLiteral(" WHERE 1 = 1"))(filtros);
    if (remitos) {
        s(QStringLiteral(" ORDER BY Categoria NULLS FIRST, Cliente"));
        return s;
    }
    if (Op("optPendingDeliveryNotes")) {
        // Una fila por parte con remitos o devoluciones pendientes, con lo pendiente como saldo.
        s(QStringLiteral(" UNION ALL SELECT 'Remito Pendiente' AS Categoria, Clientes.NroCtaCte, Clientes.Nombre, %1, 0, 0, 0, 0")
              .arg(Redondo(QStringLiteral("SUM(%1)").arg(PendienteSaldos(QStringLiteral("penacr_d"))))));
        s(UnirRemitosSaldos());
        s(QStringLiteral(" JOIN Clientes ON Clientes.ClienteId = DetFac.codcli_d LEFT JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId "
                         "WHERE ((DetFac.penfac_d > 0 AND CabFac.tipooo_c = 'RS') OR (DetFac.penacr_d > 0 AND CabFac.tipooo_c = 'RE')) AND "
                         "UPPER(COALESCE(CabFac.estado_c, '')) <> 'B' AND "));
        s(Fecha(QStringLiteral("CabFac.fecemi_c"), Comparacion::HastaInclusive, h))(filtros);
        s(QStringLiteral(" GROUP BY Clientes.NroCtaCte, Clientes.Nombre"));
    }
    s(QStringLiteral(" ORDER BY Cliente"));
    return s;
}

} // namespace

Recordset clsCtaCte::FilasSaldos(const PedidoSaldos& p) {
    try {
        Sql s;
        QString titulo;
        if (p.blnVencimientos) {
            s = TramosSaldos(p);
            titulo = QStringLiteral("Saldos por vencimiento");
        } else {
            const bool dolares = p.blnDolar && !Op("optBalanceTownFilter");
            s = ListaSaldos(p, dolares);
            titulo = QStringLiteral("Saldos de cuentas corrientes");
        }
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = LeerListado(s, titulo);
        if (rs.IsNothing()) return rs;
        if (p.blnVencimientos) {
            if (Op("optAgeingDeliveryNotes")) rs.SetFilter(QStringLiteral("Saldo60 <> 0"));
            return rs;
        }
        if (Op("optZeroBalanceFilterAfter") && !p.blnSaldoCero && !Op("optBookPageHeader")) rs.SetFilter(QStringLiteral("saldo <> 0"));
        if (Op("optBalanceSummary") && p.Dias != 0) {
            const qint64 dias = p.Dias;
            rs.SetFilter([dias](const Recordset& r) {
                const QVariant m = r.Valor(QStringLiteral("Mora"));
                return !m.isNull() && m.toLongLong() > dias;
            });
        }
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldos"))
}

void clsCtaCte::GetSaldos(const QDate& dtehasta, bool blnSaldoCero, bool blnVencimientos, int categoriaid, int Vendedorid, int Seccion,
                          const QString& strSeccion, bool blnDolar, int Localidad, const QString& strcat, bool blnResumen, int Dias) {
    GetSaldos(PedidoSaldos{dtehasta, blnSaldoCero, blnVencimientos, categoriaid, Vendedorid, Seccion, strSeccion, blnDolar, Localidad, strcat,
                           blnResumen, Dias});
}

void clsCtaCte::GetSaldos(const PedidoSaldos& p) {
    try {
        Recordset rs = FilasSaldos(p);
        if (rs.IsNothing()) return;   // cancelado
        if (p.blnVencimientos) {
            if (rs.RecordCount() == 0) return SinRegistros();
            clsReportServer srv;
            srv.ShowReportRS(ReporteTramosSaldos, rs, true);
            return;
        }
        if (p.blnResumen) {
            // El resumen de aplicaciones con artículos de cada parte, una vez por número de cuenta, en
            // la ventana de progreso ("Cancelar" corta entre una parte y la siguiente).
            const QDate desde(p.dtehasta.year(), p.dtehasta.month(), 1);
            Progreso::Correr(QStringLiteral("Resúmenes de las cuentas"), [&](Progreso& pr) {
                pr.Total(int(rs.RecordCount()));
                QVariant anterior;
                for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
                    pr.Avanzar();
                    const QVariant cuenta = rs.Valor(QStringLiteral("NroCtaCte"));
                    if (anterior.isValid() && cuenta == anterior) continue;
                    anterior = cuenta;
                    pr.Texto(rs.Valor(QStringLiteral("Cliente")).toString().trimmed());
                    GetResumenAplicacionArticulos(desde, p.dtehasta, rs.Valor(QStringLiteral("Clienteid")).toLongLong(), true,
                                                  rs.Valor(QStringLiteral("Categoriaid")).toInt(), true);
                }
            });
            return;
        }
        if (rs.RecordCount() == 0) return SinRegistros();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Formato::Fecha(p.dtehasta));
        if (Op("optBookPageHeader")) {
            const qint64 hoja = HojaPedida(QStringLiteral("Ingrese el número de hoja"), QStringLiteral("El número de hoja"));
            const qint64 libro = HojaPedida(QStringLiteral("Ingrese el número de libro"), QStringLiteral("El número de libro"));
            srv.AgregarDatosReporte(QStringLiteral("page"), hoja);
            srv.AgregarDatosReporte(QStringLiteral("libro"), libro);
        }
        if (!p.strSeccion.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("lblseccion"), p.strSeccion);
        srv.ShowReportRS(ReporteListaSaldos, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldos"))
}
