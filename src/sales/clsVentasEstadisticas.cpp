// clsVentasImpresion: estadísticas y ranquin de ventas sobre los comprobantes de facturación
// (CabFac, DetFac): el detalle por línea de artículos (422), su resumen, el ranquin de clientes
// (180), el de productos (182) y el resumen de una línea repartido en las doce zonas de clientes
// (438). Solo leen; todo valor va ligado. Cada listado es una consulta agrupada (o unas pocas por
// zona), nunca una por cliente o artículo; las largas corren en la ventana de progreso.
#include "sales/clsVentasImpresion.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/FuncionesSQLite.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include <QHash>
#include <QTime>
#include <cmath>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

using basConexiones::GetRs;
using basConexiones::Valores;

namespace {

// Renglones con su comprobante, su artículo, su línea y su cliente (alias d, c, a, l, cl).
const QString EstadisticasVentasDesde = QStringLiteral(
    " FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
    "AND c.numero_c = d.numero_d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
    "LEFT JOIN LineaArt l ON l.LineaArtid = a.lineaartid INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c ");

// Los kilos de un renglón: los escritos en marca1_d, si no la cantidad.
const QString EstadisticasVentasKilos = QStringLiteral("(CASE WHEN COALESCE(d.marca1_d, 0) <> 0 THEN d.marca1_d ELSE d.cantid_d END)");
// Nota de crédito que devuelve mercadería (cantidades e importes).
const QString EstadisticasVentasNCDevuelve = QStringLiteral("(c.tipooo_c = 'NC' AND c.codemp_c IN (1, 2, 4))");
// Notas de valor: crédito de los tipos 3, 5, 6 o 7 y débito.
const QString EstadisticasVentasNotaValor = QStringLiteral("((c.tipooo_c = 'NC' AND c.codemp_c IN (3, 5, 6, 7)) OR c.tipooo_c = 'ND')");

// Los renglones de los artículos de una sección. SQLite busca el artículo de cada renglón del período
// por su índice: ahí el artículo se busca recién cuando el código es de la sección (una búsqueda en la
// lista de sus códigos, armada una vez). PostgreSQL junta los renglones con los artículos de la sección
// en una tabla en memoria: le basta la condición del artículo.
QString EstadisticasVentasDeSeccion(int seccion) {
    if (basConexiones::EsPostgres()) return QStringLiteral("a.seccionid = %1").arg(seccion);
    return QStringLiteral("+d.codart_d IN (SELECT Codigo FROM ArticulosFac WHERE seccionid = %1) AND a.seccionid = %1").arg(seccion);
}

// El período a día cerrado (un período al revés no da filas).
QString EstadisticasVentasPeriodo(const QDate& desde, const QDate& hasta, Valores& v) {
    v << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta.addDays(1), QTime(0, 0));
    return QStringLiteral(" AND c.estado_c <> 'B' AND c.fecemi_c >= ? AND c.fecemi_c < ?");
}

// La zona de `Rangos`: la cuenta del cliente en alguno de sus tramos (0 = todas).
QString EstadisticasVentasZonaRangos(qint64 zona, Valores& v) {
    if (zona == 0) return {};
    v << zona;
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM Rangos R WHERE R.ZonaId = ? AND cl.NroCtaCte BETWEEN R.Desde AND R.Hasta)");
}

// Los filtros del pedido: zona, vendedor (99 = todos), línea y cliente (0 = sin filtro).
QString EstadisticasVentasFiltros(qint64 zona, qint64 vendedor, const QString& columnaVendedor, qint64 linea, qint64 cliente, Valores& v) {
    QString w = EstadisticasVentasZonaRangos(zona, v);
    if (vendedor != 99) {
        w += QStringLiteral(" AND ") + columnaVendedor + QStringLiteral(" = ?");
        v << vendedor;
    }
    if (linea != 0) {
        w += QStringLiteral(" AND a.lineaartid = ?");
        v << linea;
    }
    if (cliente != 0) {
        w += QStringLiteral(" AND c.codcli_c = ?");
        v << cliente;
    }
    return w;
}

// Un número exacto en ambos motores (SQLite divide enteros como enteros).
QString EstadisticasVentasDecimal(const QString& expr) { return QStringLiteral("(%1 * 1.0)").arg(expr); }

// Importe / kilos, 0 sin kilos.
QString EstadisticasVentasPromedio(const QString& importe, const QString& kilos) {
    return QStringLiteral("CASE WHEN %2 <> 0 THEN %1 / %2 ELSE 0 END").arg(EstadisticasVentasDecimal(importe), EstadisticasVentasDecimal(kilos));
}

// La clave de orden de los ranquin: 1 kilos, 2 importe, 3 precio promedio (otro orden = 1).
QString EstadisticasVentasClaveOrden(int orden, int desplazamiento) {
    const int k = 6 + desplazamiento, i = 7 + desplazamiento, p = 8 + desplazamiento;
    switch (orden) {
    case 2: return QStringLiteral("%1 DESC, %2, %3").arg(i).arg(k).arg(p);
    case 3: return QStringLiteral("%1 DESC, %2, %3").arg(p).arg(i).arg(k);
    default: return QStringLiteral("%1 DESC, %2, %3").arg(k).arg(i).arg(p);
    }
}

// Lee bajo la ventana de progreso; false si el usuario canceló.
bool EstadisticasVentasLeer(const QString& titulo, const QString& sql, const Valores& valores, Recordset& rs) {
    return Progreso::Correr(titulo, [&](Progreso& p) { rs = p.Leer(sql, valores); });
}

bool EstadisticasVentasVacio(Recordset& rs) {
    if (rs.RecordCount() != 0) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
    return true;
}

// ---- las zonas del resumen por zona

struct EstadisticasZona {
    int numero = 0;
    QList<qint64> sufijos;   // vacía: sin filtro de sufijos
};

QList<EstadisticasZona> EstadisticasVentasZonas() {
    QList<EstadisticasZona> zonas;
    Recordset r = GetRs(QStringLiteral("SELECT Zona, MIN(Sufijos) AS Sufijos FROM ZonasEstadistica GROUP BY Zona ORDER BY Zona"));
    for (; !r.Eof(); r.MoveNext()) {
        EstadisticasZona z;
        z.numero = r.Fields(QStringLiteral("Zona")).toInt();
        if (z.numero < 1 || z.numero > 12) continue;
        const QList<qint64> s = basListaIds::Leer(r.Fields(QStringLiteral("Sufijos")).toString(),
                                                  QStringLiteral("Los sufijos de la zona %1 no son una lista de números").arg(z.numero));
        if (!s.isEmpty() && s.first() != 0) z.sufijos = s;
        zonas << z;
    }
    return zonas;
}

// La cuenta del cliente dentro de la zona: en alguno de sus tramos y en ninguno de los excluidos.
QString EstadisticasVentasEnZona(int zona, Valores& v) {
    v << zona << zona;
    return QStringLiteral(
        " AND EXISTS (SELECT 1 FROM ZonasEstadistica z WHERE z.Zona = ? AND z.Excluye = 0 AND cl.NroCtaCte BETWEEN z.Desde AND z.Hasta)"
        " AND NOT EXISTS (SELECT 1 FROM ZonasEstadistica z WHERE z.Zona = ? AND z.Excluye <> 0 AND cl.NroCtaCte BETWEEN z.Desde AND z.Hasta)");
}

Importe EstadisticasVentasImporte(Recordset& r, const char* campo) { return Importe::Desde(r.Valor(QLatin1String(campo))); }

// Una cifra por línea de artículos (LineaArtId -> suma).
QHash<qint64, Importe> EstadisticasVentasPorLinea(const QString& sql, const Valores& v) {
    QHash<qint64, Importe> h;
    for (Recordset r = GetRs(sql, v); !r.Eof(); r.MoveNext())
        h.insert(r.Fields(QStringLiteral("LineaArtId")).toLongLong(), EstadisticasVentasImporte(r, "Suma"));
    return h;
}

InfoCampo EstadisticasVentasCampo(const QString& nombre, int tipo, int largo = 0) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = tipo;
    i.DefinedSize = largo;
    if (tipo == Ado::adCurrency || tipo == Ado::adNumeric) {
        i.Precision = 18;
        i.NumericScale = 4;
    }
    return i;
}

const char* const EstadisticasVentasColumnasZona[] = {"Hormas", "Kilos", "VtaNeta", "Promedio"};

// ---- la suma por artículo en SQLite sin ordenar los renglones

// SQLite agrupa ordenando todos los renglones del GROUP BY; las cifras por línea suman cada artículo
// del año (casi todos los renglones) y ese orden era lo que más costaba. El agregado
// erp_sumas_por_clave(clave, a, b) suma a y b por clave entera en una tabla en memoria, en una sola
// pasada y exacto (en millonésimos), y da un arreglo JSON [[clave, a, b], ...] en el orden en que
// aparecen las claves, que json_each abre en filas. Una clave nula no suma (como el grupo nulo, que
// ninguna unión por código encuentra).
namespace SumasPorClave {

using Entero = __int128;
constexpr Entero Millon = 1000000;

// Un valor en millonésimos.
Entero Millonesimos(sqlite3_value* v) { return basConexiones::MillonesimosSQLite(v); }

// El número exacto en JSON: entero si no tiene decimales.
void Escribir(std::string& s, Entero v) {
    if (v < 0) {
        s += '-';
        v = -v;
    }
    const Entero entero = v / Millon;
    const long long fraccion = static_cast<long long>(v % Millon);
    std::string digitos;
    for (Entero e = entero; digitos.empty() || e > 0; e /= 10) digitos.insert(digitos.begin(), char('0' + int(e % 10)));
    s += digitos;
    if (fraccion == 0) return;
    std::string f = std::to_string(fraccion);
    f.insert(0, 6 - f.size(), '0');
    while (f.back() == '0') f.pop_back();
    s += '.' + f;
}

struct Estado {
    std::unordered_map<qint64, std::size_t> lugar;
    std::vector<qint64> claves;
    std::vector<std::pair<Entero, Entero>> sumas;
};

void Paso(sqlite3_context* ctx, int, sqlite3_value** a) {
    auto** lugar = static_cast<Estado**>(sqlite3_aggregate_context(ctx, sizeof(Estado*)));
    if (!lugar) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!*lugar) *lugar = new Estado;
    if (sqlite3_value_numeric_type(a[0]) == SQLITE_NULL) return;
    Estado& e = **lugar;
    const qint64 clave = sqlite3_value_int64(a[0]);
    const auto [it, nueva] = e.lugar.try_emplace(clave, e.claves.size());
    if (nueva) {
        e.claves.push_back(clave);
        e.sumas.emplace_back(0, 0);
    }
    auto& [x, y] = e.sumas[it->second];
    try {
        x += Millonesimos(a[1]);
        y += Millonesimos(a[2]);
    } catch (const ErrorErp&) {
        basConexiones::SumaFueraDeRangoSQLite(ctx);
    }
}

void Final(sqlite3_context* ctx) {
    auto** lugar = static_cast<Estado**>(sqlite3_aggregate_context(ctx, 0));
    std::unique_ptr<Estado> e(lugar ? *lugar : nullptr);
    if (lugar) *lugar = nullptr;
    std::string s = "[";
    if (e)
        for (std::size_t i = 0; i < e->claves.size(); ++i) {
            if (i != 0) s += ',';
            s += '[' + std::to_string(e->claves[i]) + ',';
            Escribir(s, e->sumas[i].first);
            s += ',';
            Escribir(s, e->sumas[i].second);
            s += ']';
        }
    s += ']';
    sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

void Instalar(sqlite3* db) {
    sqlite3_create_function_v2(db, "erp_sumas_por_clave", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, Paso, Final, nullptr);
}

[[maybe_unused]] const bool instalada = (basConexiones::AgregarFuncionesSQLite(Instalar), true);

} // namespace SumasPorClave

} // namespace

// ---- detalle por línea

clsVentasImpresion::Ranquin clsVentasImpresion::ConsultaEstadisticaVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId,
                                                                         qint64 lngLineaid, qint64 lngClienteid, qint64 lngZona,
                                                                         const QString& strTitulo) {
    Ranquin q;
    Valores v;
    // Los valores en el orden del texto: el título del vendedor (con 99), las columnas constantes del
    // pedido y los filtros de las cifras por línea y de los renglones.
    const QString vendedor = lngVendedorId == 99 ? QStringLiteral("CAST(? AS VARCHAR(100))") : QStringLiteral("v.Nombre");
    if (lngVendedorId == 99) v << strTitulo;
    v << Formato::Fecha(dteDesde) << Formato::Fecha(dtehasta) << QString::number(lngZona) << lngVendedorId << lngClienteid << lngLineaid;
    const QString cliente = lngClienteid != 0 ? QStringLiteral("cl.Nombre") : QStringLiteral("'Todos'");
    const QString kilos = EstadisticasVentasKilos, nc = EstadisticasVentasNCDevuelve;
    const QString vtaNeta = QStringLiteral("CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d WHEN %1 THEN -d.tgravad_d ELSE 0 END").arg(nc);
    // Las cifras por línea, en una sola pasada por los comprobantes del período: las notas de valor de
    // la sección 4 y el total general de la línea.
    Valores vl;
    QString wl = EstadisticasVentasPeriodo(dteDesde, dtehasta, vl);
    wl += EstadisticasVentasFiltros(lngZona, lngVendedorId, QStringLiteral("cl.VendedorId"), 0, lngClienteid, vl);
    if (lngLineaid != 0) vl << lngLineaid;
    Valores vw;
    QString w = EstadisticasVentasPeriodo(dteDesde, dtehasta, vw);
    w += EstadisticasVentasFiltros(lngZona, lngVendedorId, QStringLiteral("cl.VendedorId"), lngLineaid, lngClienteid, vw);
    v << vl << vw;
    const QString notas = QStringLiteral("CASE WHEN %1 THEN (CASE WHEN c.tipooo_c = 'NC' THEN d.tgravad_d ELSE -d.tgravad_d END) ELSE 0 END")
                              .arg(EstadisticasVentasNotaValor);
    const QString t = QStringLiteral("CASE WHEN c.tipooo_c IN ('FC', 'NC') THEN %1 ELSE 0 END").arg(vtaNeta);
    // Los renglones del período: sus tablas y su condición.
    const QString desdeRenglones = QStringLiteral(
        " FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
        "AND c.numero_c = d.numero_d INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c");
    const QString dondeRenglones = QStringLiteral(" WHERE c.tipooo_c IN ('FC', 'NC', 'ND')") + wl;
    QString porLinea;
    if (basConexiones::EsPostgres()) {
        // PostgreSQL junta cada renglón con su artículo y suma por línea en una tabla en memoria (sumar
        // antes por artículo le cuesta más que buscar el artículo de cada renglón).
        porLinea = QStringLiteral("SELECT a.lineaartid AS LineaArtId, SUM(CASE WHEN a.seccionid = 4 AND d.codart_d < 999000 THEN %1 ELSE 0 END) AS NCVs, "
                                  "SUM(%2) AS TG%3 INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d%4%5 GROUP BY a.lineaartid")
                       .arg(notas, t, desdeRenglones, dondeRenglones, lngLineaid != 0 ? QStringLiteral(" AND a.lineaartid = ?") : QString());
    } else {
        // SQLite ordenaría los renglones del año para agruparlos: el agregado propio suma cada artículo
        // en una pasada (así cada artículo se busca una vez), json_each da una fila por artículo y se
        // suman por línea.
        const QString porArticulo =
            QStringLiteral("SELECT json_extract(j.value, '$[0]') AS codart_d, json_extract(j.value, '$[1]') AS N, "
                           "json_extract(j.value, '$[2]') AS T FROM json_each((SELECT erp_sumas_por_clave(d.codart_d, %1, %2)%3)) j")
                .arg(notas, t, desdeRenglones + dondeRenglones);
        porLinea = QStringLiteral("SELECT a.lineaartid AS LineaArtId, SUM(CASE WHEN a.seccionid = 4 AND x.codart_d < 999000 THEN x.N ELSE 0 END) AS NCVs, "
                                  "SUM(x.T) AS TG FROM (%1) x INNER JOIN ArticulosFac a ON a.Codigo = x.codart_d%2 GROUP BY a.lineaartid")
                       .arg(porArticulo, lngLineaid != 0 ? QStringLiteral(" WHERE a.lineaartid = ?") : QString());
    }
    // El orden por expresiones: la consulta recorre los comprobantes por su fecha, nunca una vez por línea.
    q.sql = QStringLiteral(
                "SELECT CAST(l.Codigo AS VARCHAR(20)) || '-' || l.Nombre AS Linea, v.Codigo AS VendCodigo, %1 AS Vendedor, %2 AS Cliente, "
                "a.Codigo, a.Nombre AS Articulo, "
                "CASE WHEN c.tipooo_c = 'FC' THEN d.cantid_d ELSE 0 END AS Hormas, CASE WHEN c.tipooo_c = 'FC' THEN %3 ELSE 0 END AS Kilos, "
                "CASE WHEN %4 THEN %3 ELSE 0 END AS KilosNC, CASE WHEN %4 THEN d.cantid_d ELSE 0 END AS HormasNC, "
                "CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d ELSE 0 END AS TotFac, CASE WHEN %4 THEN d.tgravad_d ELSE 0 END AS TotNC, "
                "%5 AS VtaNeta, COALESCE(pl.NCVs, 0) AS NCVs, COALESCE(pl.TG, 0) AS TotalGeneral, "
                "CAST(? AS VARCHAR(10)) AS DteDesde, CAST(? AS VARCHAR(10)) AS dtehasta, CAST(? AS VARCHAR(20)) AS STRZONA, "
                "CAST(? AS INTEGER) AS lngVendedorId, CAST(? AS INTEGER) AS lngClienteId, CAST(? AS INTEGER) AS intlineaartid "
                "FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
                "AND c.numero_c = d.numero_d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                "INNER JOIN LineaArt l ON l.LineaArtid = a.lineaartid INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c "
                "LEFT JOIN Vendedores v ON v.Vendedorid = cl.VendedorId "
                "LEFT JOIN (%6) pl ON pl.LineaArtId = a.lineaartid "
                "WHERE c.tipooo_c IN ('FC', 'NC') AND %7 AND d.codart_d < 999100000%8 ORDER BY l.Codigo + 0, a.Codigo + 0")
                .arg(vendedor, cliente, kilos, nc, vtaNeta, porLinea, EstadisticasVentasDeSeccion(2), w);
    q.valores = v;
    return q;
}

void clsVentasImpresion::EstadisticaVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                           qint64 lngClienteid, qint64 lngZona, int /*intlocalizacion*/, const QString& strTitulo) {
    try {
        const Ranquin q = ConsultaEstadisticaVentas(dteDesde, dtehasta, lngVendedorId, lngLineaid, lngClienteid, lngZona, strTitulo);
        Recordset rs;
        if (!EstadisticasVentasLeer(QStringLiteral("Estadística de ventas"), q.sql, q.valores, rs)) return;
        if (EstadisticasVentasVacio(rs)) return;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDINI1"), dteDesde);
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN1"), dtehasta);
        srv.ShowReportRS(422, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.EstadisticaVentas"))
}

// ---- resumen por línea

Recordset clsVentasImpresion::ResumenEstadistica(const QDate& dteDesde, const QDate& dtehasta, qint64 lngZona, qint64 lngVendedorId,
                                                 qint64 lngClienteid, qint64 intLineaArtId) {
    try {
        // El vendedor del resumen es el pueblo de la instalación (valor de su opción; si no, la
        // localidad de la empresa).
        QString pueblo = ValorOpcion(QStringLiteral("InstResumenEstadistica"), QStringLiteral("Localidad"));
        if (pueblo.isEmpty() && HaySistema()) pueblo = Sistema().Localidad;
        Valores v{pueblo};
        QString w = EstadisticasVentasPeriodo(dteDesde, dtehasta, v);
        w += EstadisticasVentasFiltros(lngZona, lngVendedorId, QStringLiteral("cl.VendedorId"), intLineaArtId, lngClienteid, v);
        const QString k = EstadisticasVentasKilos, nc = EstadisticasVentasNCDevuelve;
        const QString vta = QStringLiteral("SUM(CASE WHEN c.tipooo_c IN ('FC', 'ND') THEN d.tgravad_d "
                                           "WHEN c.tipooo_c = 'NC' AND c.codemp_c BETWEEN 1 AND 7 THEN -d.tgravad_d ELSE 0 END)");
        const QString denominador = QStringLiteral("SUM(CASE WHEN c.tipooo_c = 'FC' THEN %1 WHEN %2 THEN 0.001 - %1 ELSE 0 END)").arg(k, nc);
        return GetRs(QStringLiteral("SELECT l.Codigo, l.Nombre AS Linea, CAST(? AS VARCHAR(100)) AS Vendedor, 'Todos' AS Cliente, "
                                    "SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.cantid_d WHEN %1 THEN -d.cantid_d ELSE 0 END) AS Hormas, "
                                    "SUM(CASE WHEN c.tipooo_c = 'FC' THEN %2 WHEN %1 THEN -%2 ELSE 0 END) AS Kilos, %3 AS VtaNeta, %4 AS Promedio"
                                    "%5WHERE c.tipooo_c IN ('FC', 'NC', 'ND') AND %6%7 GROUP BY l.Codigo, l.Nombre ORDER BY 1")
                         .arg(nc, k, vta, EstadisticasVentasPromedio(vta, denominador), EstadisticasVentasDesde, EstadisticasVentasDeSeccion(2), w),
                     v);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.ResumenEstadistica"))
}

// ---- ranquin de clientes

clsVentasImpresion::Ranquin clsVentasImpresion::ConsultaRanquingVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId,
                                                                      qint64 lngLineaid, qint64 lngArticuloId, qint64 lngZona, int intOrden) {
    Ranquin q;
    Valores v;
    const bool porPeso = Opcion(QStringLiteral("InstRanquingPorPeso"));
    QString kilos, importe, w = EstadisticasVentasPeriodo(dteDesde, dtehasta, v);
    if (porPeso) {
        kilos = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -COALESCE(d.marca1_d, 0) ELSE COALESCE(d.marca1_d, 0) END");
        importe = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -d.tgravad_d ELSE d.tgravad_d END");
        w += QStringLiteral(" AND (c.tipooo_c = 'FC' OR %1) AND %2").arg(EstadisticasVentasNCDevuelve, EstadisticasVentasDeSeccion(4));
        w += EstadisticasVentasZonaRangos(lngZona, v);
    } else {
        kilos = QStringLiteral("CASE WHEN c.tipooo_c IN ('NC', 'PE') THEN -d.cantid_d ELSE d.cantid_d END");
        importe = QStringLiteral("CASE WHEN c.tipooo_c IN ('NC', 'PE') THEN -d.tgravad_d ELSE d.tgravad_d END");
        w += QStringLiteral(" AND c.tipooo_c IN ('FC', 'NC', 'PE', 'PS')");
        if (lngZona != 0) {
            w += QStringLiteral(" AND cl.seccionid = ?");
            v << lngZona;
        }
    }
    if (lngArticuloId != 0) {
        w += QStringLiteral(" AND a.ArticuloFacId = ?");
        v << lngArticuloId;
    } else if (lngLineaid != 0) {
        w += QStringLiteral(" AND a.lineaartid = ?");
        v << lngLineaid;
    }
    if (lngVendedorId != 99) {
        w += porPeso ? QStringLiteral(" AND cl.VendedorId = ?") : QStringLiteral(" AND c.codven_c = ?");
        v << lngVendedorId;
    }
    QString columnas, grupo, orden;
    if (lngArticuloId != 0) {
        columnas = QStringLiteral("l.Nombre AS Linea, a.Codigo AS Codigo, a.Nombre AS Articulo");
        grupo = QStringLiteral(", l.Nombre, a.Codigo, a.Nombre");
        orden = QStringLiteral("l.Nombre, a.Codigo, ");
        q.alta = 2;
    } else if (lngLineaid != 0) {
        columnas = QStringLiteral("l.Nombre AS Linea, 0 AS Codigo, 'TODOS' AS Articulo");
        grupo = QStringLiteral(", l.Nombre");
        orden = QStringLiteral("l.Nombre, ");
        q.alta = 1;
    } else {
        columnas = QStringLiteral("'TODOS' AS Linea, 0 AS Codigo, 'TODOS' AS Articulo");
    }
    q.sql = QStringLiteral("SELECT cl.NroCtaCte, cl.Nombre AS Cliente, %1, SUM(%2) AS Kilos, SUM(%3) AS Importe, %4 AS Promedio%5 "
                           "WHERE 1 = 1%6 GROUP BY cl.NroCtaCte, cl.Nombre%7 ORDER BY %8%9")
                .arg(columnas, kilos, importe, EstadisticasVentasPromedio(QStringLiteral("SUM(%1)").arg(importe), QStringLiteral("SUM(%1)").arg(kilos)),
                     EstadisticasVentasDesde, w, grupo, orden, EstadisticasVentasClaveOrden(intOrden, 0));
    q.valores = v;
    q.orden = intOrden == 2 ? QStringLiteral("Importe Facturado") : intOrden == 3 ? QStringLiteral("Precio Promedio") : QStringLiteral("Kilos Vendidos");
    return q;
}

// Lee el ranquin bajo la ventana de progreso y lo muestra con el período, el título, "alta" y el orden.
static void ImprimirRanquinVentas(int reporte, const QString& titulo, const clsVentasImpresion::Ranquin& q, const QDate& dteDesde,
                                  const QDate& dtehasta, const QString& strTitulo) {
    Recordset rs;
    if (!EstadisticasVentasLeer(titulo, q.sql, q.valores, rs)) return;
    if (EstadisticasVentasVacio(rs)) return;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FLDINI1"), dteDesde);
    srv.AgregarDatosReporte(QStringLiteral("FLDFIN1"), dtehasta);
    srv.AgregarDatosReporte(QStringLiteral("FLDVendedor"), strTitulo);
    srv.AgregarDatosReporte(QStringLiteral("alta"), q.alta);
    srv.AgregarDatosReporte(QStringLiteral("FLDOrden"), q.orden);
    srv.ShowReportRS(reporte, rs, true);
}

void clsVentasImpresion::RanquingVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                        qint64 lngArticuloId, qint64 /*lngClienteid*/, qint64 lngZona, int /*intlocalizacion*/,
                                        const QString& strTitulo, int intOrden) {
    try {
        ImprimirRanquinVentas(180, QStringLiteral("Ranquin de clientes"),
                        ConsultaRanquingVentas(dteDesde, dtehasta, lngVendedorId, lngLineaid, lngArticuloId, lngZona, intOrden), dteDesde,
                        dtehasta, strTitulo);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.RanquingVentas"))
}

// ---- ranquin de productos

clsVentasImpresion::Ranquin clsVentasImpresion::ConsultaRanquingProducto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId,
                                                                        qint64 lngLineaid, qint64 lngClienteid, qint64 lngZona, int intOrden) {
    Ranquin q;
    Valores v;
    if (intOrden != 2 && intOrden != 3 && intOrden != 5) intOrden = 1;
    const bool porPeso = Opcion(QStringLiteral("InstRanquingPorPeso"));
    QString kilos, importe, w = EstadisticasVentasPeriodo(dteDesde, dtehasta, v);
    if (porPeso) {
        kilos = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -COALESCE(d.marca1_d, 0) ELSE COALESCE(d.marca1_d, 0) END");
        w += QStringLiteral(" AND (c.tipooo_c = 'FC' OR %1) AND %2").arg(EstadisticasVentasNCDevuelve, EstadisticasVentasDeSeccion(4));
        w += EstadisticasVentasZonaRangos(lngZona, v);
    } else {
        kilos = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -d.cantid_d ELSE d.cantid_d END");
        w += QStringLiteral(" AND c.tipooo_c IN ('FC', 'NC')");
        if (lngZona != 0) {
            w += Opcion(QStringLiteral("InstSeccionDelArticulo")) ? QStringLiteral(" AND a.seccionid = ?") : QStringLiteral(" AND c.seccio_c = ?");
            v << lngZona;
        }
    }
    importe = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -d.tgravad_d ELSE d.tgravad_d END");
    if (lngLineaid != 0) {
        w += QStringLiteral(" AND a.lineaartid = ?");
        v << lngLineaid;
    }
    if (lngClienteid != 0) {
        w += QStringLiteral(" AND cl.ClienteId = ?");
        v << lngClienteid;
    }
    if (lngVendedorId != 99) {
        w += QStringLiteral(" AND cl.VendedorId = ?");
        v << lngVendedorId;
    }
    const bool porSeccion = intOrden == 5;
    QString columnas = porSeccion ? QStringLiteral("s.Nombre AS Seccion, a.codpro AS Codigo, a.Nombre AS Articulo")
                                  : QStringLiteral("a.codpro AS Codigo, a.Nombre AS Articulo");
    QString grupo = porSeccion ? QStringLiteral("s.Nombre, a.codpro, a.Nombre") : QStringLiteral("a.codpro, a.Nombre");
    QString orden;
    if (lngClienteid != 0) {
        columnas += QStringLiteral(", 'TODOS' AS Linea, cl.NroCtaCte, cl.Nombre AS Cliente");
        grupo += QStringLiteral(", l.Nombre, cl.NroCtaCte, cl.Nombre");
        orden = QStringLiteral("cl.NroCtaCte, ");
        q.alta = 2;
    } else if (lngLineaid != 0) {
        columnas += QStringLiteral(", l.Nombre AS Linea, 0 AS NroCtaCte, 'TODOS' AS Cliente");
        grupo += QStringLiteral(", l.Nombre");
        orden = QStringLiteral("l.Nombre, ");
        q.alta = 1;
    } else {
        columnas += QStringLiteral(", 'TODOS' AS Linea, 0 AS NroCtaCte, 'TODOS' AS Cliente");
    }
    orden += porSeccion ? QStringLiteral("1, 2") : EstadisticasVentasClaveOrden(intOrden, 0);
    q.sql = QStringLiteral("SELECT %1, SUM(%2) AS Kilos, SUM(%3) AS Importe, %4 AS Promedio%5 LEFT JOIN Seccion s ON s.Seccionid = a.seccionid "
                           "WHERE 1 = 1%6 GROUP BY %7 ORDER BY %8")
                .arg(columnas, kilos, importe, EstadisticasVentasPromedio(QStringLiteral("SUM(%1)").arg(importe), QStringLiteral("SUM(%1)").arg(kilos)),
                     EstadisticasVentasDesde, w, grupo, orden);
    q.valores = v;
    q.orden = intOrden == 1 ? QStringLiteral("Cantidad Vendida") : intOrden == 2 ? QStringLiteral("Importe Facturado") : QStringLiteral("Precio Promedio");
    return q;
}

void clsVentasImpresion::RanquingVentasProducto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                                qint64 /*lngArticuloId*/, qint64 lngClienteid, qint64 lngZona, int /*intlocalizacion*/,
                                                const QString& strTitulo, int intOrden) {
    try {
        ImprimirRanquinVentas(182, QStringLiteral("Ranquin de productos"),
                        ConsultaRanquingProducto(dteDesde, dtehasta, lngVendedorId, lngLineaid, lngClienteid, lngZona, intOrden), dteDesde,
                        dtehasta, strTitulo);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.RanquingVentasProducto"))
}

// ---- resumen de una línea por zona

Recordset clsVentasImpresion::ResumenZonas(const QDate& dteDesde, const QDate& dtehasta, qint64 intLineaArtId) {
    try {
        Recordset res = Recordset::Nuevo();
        res.AgregarCampo(EstadisticasVentasCampo(QStringLiteral("CodLinea"), Ado::adInteger));
        res.AgregarCampo(EstadisticasVentasCampo(QStringLiteral("Linea"), Ado::adVarWChar, 90));
        res.AgregarCampo(EstadisticasVentasCampo(QStringLiteral("CodArt"), Ado::adNumeric));
        res.AgregarCampo(EstadisticasVentasCampo(QStringLiteral("Articulo"), Ado::adVarWChar, 90));
        for (int n = 1; n <= 13; ++n)
            for (const char* c : EstadisticasVentasColumnasZona)
                res.AgregarCampo(EstadisticasVentasCampo(QLatin1String(c) + QString::number(n), Ado::adCurrency));
        std::map<qint64, qint64> filaDe;   // CodArt -> posición en el resultado
        const QString k = EstadisticasVentasKilos, nc = EstadisticasVentasNCDevuelve;
        for (const EstadisticasZona& zona : EstadisticasVentasZonas()) {
            const int i = zona.numero;
            // Los artículos de la sección 4 de la zona.
            Valores v;
            QString w = EstadisticasVentasPeriodo(dteDesde, dtehasta, v);
            w += EstadisticasVentasEnZona(i, v);
            if (intLineaArtId != 0) {
                w += QStringLiteral(" AND a.lineaartid = ?");
                v << intLineaArtId;
            }
            Recordset art = GetRs(
                QStringLiteral("SELECT a.lineaartid AS LineaArtId, l.Codigo AS CodLinea, l.Nombre AS Linea, a.Codigo AS CodArt, a.Nombre AS Articulo, "
                               "SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.cantid_d WHEN %1 THEN -d.cantid_d ELSE 0 END) AS Hormas, "
                               "SUM(CASE WHEN c.tipooo_c = 'FC' THEN %2 WHEN %1 THEN -%2 ELSE 0 END) AS Kilos, "
                               "SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d WHEN %1 THEN -d.tgravad_d ELSE 0 END) AS VtaNeta%3 "
                               "WHERE c.tipooo_c IN ('FC', 'NC') AND %5 AND d.codart_d < 999100000%4 "
                               "GROUP BY a.lineaartid, l.Codigo, l.Nombre, a.Codigo, a.Nombre ORDER BY 2, 4")
                    .arg(nc, k, EstadisticasVentasDesde, w, EstadisticasVentasDeSeccion(4)),
                v);
            if (art.RecordCount() == 0) continue;
            // Las tres cifras de cada línea en la zona: notas de valor, costos de las notas y venta neta.
            Valores vNcv;
            QString pNcv = EstadisticasVentasPeriodo(dteDesde, dtehasta, vNcv);
            pNcv += EstadisticasVentasEnZona(i, vNcv);
            const QHash<qint64, Importe> ncv = EstadisticasVentasPorLinea(
                QStringLiteral("SELECT a.lineaartid AS LineaArtId, SUM(CASE WHEN c.tipooo_c = 'NC' THEN d.tgravad_d ELSE -d.tgravad_d END) AS Suma"
                               "%1 WHERE %2 AND %4 AND d.codart_d < 999000%3 GROUP BY a.lineaartid")
                    .arg(EstadisticasVentasDesde, EstadisticasVentasNotaValor, pNcv, EstadisticasVentasDeSeccion(4)),
                vNcv);
            Valores vCf;
            QString pCf = EstadisticasVentasPeriodo(dteDesde, dtehasta, vCf);
            pCf += EstadisticasVentasEnZona(i, vCf);
            if (!zona.sufijos.isEmpty()) {
                const basListaIds::Condicion s = basListaIds::En(QStringLiteral("af.Sufijo1Id"), zona.sufijos);
                pCf += QStringLiteral(" AND ") + s.sql;
                vCf << s.valores;
            }
            // Cada renglón de costos cuenta una vez, tenga el comprobante uno o varios renglones de esos artículos.
            const QHash<qint64, Importe> ncvcf = EstadisticasVentasPorLinea(
                QStringLiteral("SELECT s.linea AS LineaArtId, SUM(CASE WHEN c.tipooo_c = 'NC' THEN af.Debe ELSE -af.Haber END) AS Suma "
                               "FROM CabFac c INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c "
                               "INNER JOIN AsientosFabrica af ON af.NroAsiento = c.asient_c "
                               "INNER JOIN SufijosIngEgr s ON s.SufijoIngEgrId = af.SufijoIngEgr2Id "
                               "WHERE %1 AND EXISTS (SELECT 1 FROM DetFac d WHERE d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c "
                               "AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c AND d.codart_d > 999000)%2 GROUP BY s.linea")
                    .arg(EstadisticasVentasNotaValor, pCf),
                vCf);
            Valores vTg;
            QString pTg = EstadisticasVentasPeriodo(dteDesde, dtehasta, vTg);
            pTg += EstadisticasVentasEnZona(i, vTg);
            const QHash<qint64, Importe> tg = EstadisticasVentasPorLinea(
                QStringLiteral("SELECT a.lineaartid AS LineaArtId, "
                               "SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d WHEN %1 THEN -d.tgravad_d ELSE 0 END) AS Suma"
                               "%2 WHERE c.tipooo_c IN ('FC', 'NC') AND %4%3 GROUP BY a.lineaartid")
                    .arg(nc, EstadisticasVentasDesde, pTg, EstadisticasVentasDeSeccion(4)),
                vTg);
            const QString n = QString::number(i);
            for (; !art.Eof(); art.MoveNext()) {
                const qint64 linea = art.Fields(QStringLiteral("LineaArtId")).toLongLong();
                const qint64 codArt = art.Fields(QStringLiteral("CodArt")).toLongLong();
                auto f = filaDe.find(codArt);
                if (f == filaDe.end()) {
                    res.AddNew();
                    res.Fields(QStringLiteral("CodLinea")) = art.Fields(QStringLiteral("CodLinea")).toInt();
                    res.Fields(QStringLiteral("Linea")) = art.Fields(QStringLiteral("Linea")).toString().left(90);
                    res.Fields(QStringLiteral("CodArt")) = codArt;
                    res.Fields(QStringLiteral("Articulo")) = art.Fields(QStringLiteral("Articulo")).toString().left(90);
                    f = filaDe.emplace(codArt, res.AbsolutePosition()).first;
                } else {
                    res.SetAbsolutePosition(f->second);
                }
                const Importe kilos = EstadisticasVentasImporte(art, "Kilos"), vta = EstadisticasVentasImporte(art, "VtaNeta");
                res.Fields(QStringLiteral("Hormas") + n) = QVariant::fromValue(EstadisticasVentasImporte(art, "Hormas"));
                res.Fields(QStringLiteral("Kilos") + n) = QVariant::fromValue(kilos);
                Importe neta, promedio;
                if (!kilos.EsCero() && !vta.EsCero()) {
                    // Las notas de valor y sus costos se reparten en la línea según la venta neta de
                    // cada artículo; sin venta neta de la línea en la zona no hay reparto.
                    const Importe total = tg.value(linea), notas = ncv.value(linea) + ncvcf.value(linea);
                    // Cada cociente se redondea una sola vez: la parte de las notas a centavos y el
                    // promedio a centavos en la primera zona (en las demás queda con cuatro decimales).
                    neta = total.EsCero() ? vta : vta - Importe::Proporcion(vta, notas, total, 2);
                    promedio = i == 1 ? neta.Dividir(kilos, 2) : neta / kilos;
                }
                res.Fields(QStringLiteral("VtaNeta") + n) = QVariant::fromValue(neta);
                res.Fields(QStringLiteral("Promedio") + n) = QVariant::fromValue(promedio);
            }
        }
        if (res.RecordCount() > 0) {
            res.SetSort(QStringLiteral("codlinea,codart"));
            res.MoveFirst();
        }
        return res;
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.ResumenZonas"))
}

void clsVentasImpresion::ResumenEstadisticaZonas(const QDate& dteDesde, const QDate& dtehasta, qint64 intLineaArtId) {
    try {
        Recordset rs;
        if (!Progreso::Correr(QStringLiteral("Resumen de ventas por zona"),
                              [&](Progreso& p) { rs = p.Leer([&] { return ResumenZonas(dteDesde, dtehasta, intLineaArtId); }); }))
            return;
        if (EstadisticasVentasVacio(rs)) return;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldini1"), dteDesde);
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), dtehasta);
        srv.ShowReportRS(438, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.ResumenEstadisticaZonas"))
}

// ---- palabras de la caja de comandos (derecho de "Herramientas")

ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    const auto periodo = [] { return QList<Palabras::Argumento>{Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta"))}; };
    const auto vendedor = [] { return Palabras::Entero(QStringLiteral("Número del vendedor (99 = todos)")); };
    Palabras::Registrar(QStringLiteral("ESTADISTICAVENTAS"), item,
                        periodo() << vendedor() << Palabras::Entero(QStringLiteral("Número de la línea de artículos (0 = todas)"))
                                  << Palabras::Entero(QStringLiteral("Número del cliente (0 = todos)"))
                                  << Palabras::Entero(QStringLiteral("Zona (0 = todas)")) << Palabras::Texto(QStringLiteral("Título del vendedor")),
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            clsVentasImpresion().EstadisticaVentas(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Entero(4), r.Entero(5), 0,
                                                                   r.Texto(6));
                        });
    const auto ranquin = [periodo, vendedor](const QString& zona) {
        return periodo() << vendedor() << Palabras::Entero(QStringLiteral("Número de la línea de artículos (0 = todas)"))
                         << Palabras::Entero(QStringLiteral("Número del artículo (0 = todos)"))
                         << Palabras::Entero(QStringLiteral("Número del cliente (0 = todos)")) << Palabras::Entero(zona)
                         << Palabras::Texto(QStringLiteral("Título del vendedor"));
    };
    Palabras::Registrar(QStringLiteral("RANQUINGVENTAS"), item,
                        ranquin(QStringLiteral("Zona o sección (0 = todas)"))
                            << Palabras::Entero(QStringLiteral("Orden (1 kilos, 2 importe, 3 precio promedio)")),
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            clsVentasImpresion().RanquingVentas(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Entero(4), r.Entero(5),
                                                                r.Entero(6), 0, r.Texto(7), r.EnteroInt(8));
                        });
    Palabras::Registrar(QStringLiteral("RANQUINGVENTASPRODUCTO"), item,
                        ranquin(QStringLiteral("Zona o sección (0 = todas)"))
                            << Palabras::Entero(QStringLiteral("Orden (1 cantidad, 2 importe, 3 precio promedio, 5 por sección)")),
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            clsVentasImpresion().RanquingVentasProducto(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Entero(4), r.Entero(5),
                                                                        r.Entero(6), 0, r.Texto(7), r.EnteroInt(8));
                        });
    Palabras::Registrar(QStringLiteral("RESUMENESTADISTICAZONAS"), item,
                        periodo() << Palabras::Entero(QStringLiteral("Número de la línea de artículos (0 = todas)")),
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            clsVentasImpresion().ResumenEstadisticaZonas(r.Fecha(0), r.Fecha(1), r.Entero(2));
                        });
}
