// La estadística de ventas de un año (EstadisticaVentas, sin filtros: vendedor 99) sobre N renglones
// de facturación (por omisión 1.000.000; --renglones=N) del catálogo de 20.000 artículos en cinco
// secciones y cincuenta líneas, con 30.000 clientes de veinte vendedores: comprobantes de diez
// renglones repartidos en los 365 días que terminan hoy, con sus totales; facturas, notas de crédito
// (devoluciones y de valor), notas de débito, salidas y un 10 % de pedidos (PD, la mitad con la
// cantidad original escrita), que sirven también para la demanda promedio de los artículos. Desde la
// llamada hasta las filas listas (la consulta que arma ConsultaEstadisticaVentas, sin mostrar el
// reporte), junto a la referencia de su meta: las mismas filas en SQL pelado (verificado antes de medir)
// y, al lado, la lectura pelada de los mismos renglones. SQLite siempre; PostgreSQL cuando ERP_TEST_PG
// nombra un servidor. Informa p50 y p95 en ms y el plan de las dos consultas.
//
//   build/bench/bench_estadisticas_ventas [--renglones=1000000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "sales/clsVentasImpresion.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <map>
#include <random>
#include <set>

using namespace basConexiones;

namespace {

constexpr qint64 ArticulosEstadistica = 20000;
constexpr qint64 ClientesEstadistica = 30000;
constexpr int LineasEstadistica = 50;
qint64 g_renglonesEstadistica = 1000000;

QDate HastaEstadistica() { return QDate::currentDate(); }
QDate DesdeEstadistica() { return HastaEstadistica().addDays(-364); }

// Vendedores, líneas de artículos (cada artículo en una) y clientes, por lotes.
void GenerarMaestrosEstadistica() {
    for (int v = 1; v <= 20; ++v)
        Ejecutar(QStringLiteral("INSERT INTO Vendedores (Vendedorid, Nombre, Codigo) VALUES (?, ?, ?)"), {v, QStringLiteral("VENDEDOR %1").arg(v), v});
    for (int l = 1; l <= LineasEstadistica; ++l)
        Ejecutar(QStringLiteral("INSERT INTO LineaArt (LineaArtid, Nombre, seccionid, Codigo) VALUES (?, ?, ?, ?)"),
                 {l, QStringLiteral("LINEA %1").arg(l), 1 + l % 5, l * 10});
    Ejecutar(QStringLiteral("UPDATE ArticulosFac SET lineaartid = 1 + (ArticuloFacId % ?)"), {LineasEstadistica});
    constexpr int Lote = 500;
    for (qint64 desde = 1; desde <= ClientesEstadistica; desde += Lote) {
        QStringList filas;
        QVariantList v;
        for (qint64 i = desde; i < std::min(ClientesEstadistica + 1, desde + Lote); ++i) {
            filas << QStringLiteral("(?, ?, ?, ?, ?)");
            v << i << i << QStringLiteral("CLIENTE %1").arg(i) << qint64(1 + i % 20) << qint64(1 + i % 5);
        }
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, VendedorId, SeccionId) VALUES ") + filas.join(QLatin1Char(',')), v);
    }
    if (EsPostgres())
        EjecutarDirecto(QStringLiteral("SELECT setval(pg_get_serial_sequence('clientes', 'clienteid'), ?)"), {ClientesEstadistica});
}

// Los comprobantes de N renglones (diez por comprobante), con semilla fija.
void GenerarVentasEstadistica(qint64 renglones) {
    std::mt19937 azar(47);
    Transaccion t;
    GenerarMaestrosEstadistica();
    // De cada 20 comprobantes: 13 facturas, 2 notas de crédito, 1 de débito, 2 pedidos y 2 salidas.
    static const char* tipos[] = {"FC", "FC", "FC", "FC", "FC", "FC", "FC", "FC", "FC", "FC",
                                  "FC", "FC", "FC", "NC", "NC", "ND", "PD", "PD", "PS", "PS"};
    constexpr int PorComprobante = 10, Lote = 40;
    const qint64 comprobantes = renglones / PorComprobante;
    for (qint64 desde = 0; desde < comprobantes; desde += Lote) {
        QStringList cab, tot, det;
        QVariantList vc, vt, vd;
        for (qint64 n = desde; n < std::min(comprobantes, desde + Lote); ++n) {
            const QString tipo = QString::fromLatin1(tipos[azar() % 20]);
            const QDateTime fecha(DesdeEstadistica().addDays(qint64(azar() % 365)), QTime(0, 0));
            const qint64 cliente = 1 + qint64(azar() % ClientesEstadistica);
            const int codemp = tipo == QLatin1String("NC") ? int(1 + azar() % 7) : 0;
            const bool original = tipo == QLatin1String("PD") && azar() % 2 == 0;
            cab << QStringLiteral("(?, 'A', 1, ?, ?, ?, ?, ?, ?, 'A', 2, 1, 1)");
            vc << tipo << n + 1 << fecha << cliente << codemp << qint64(1 + cliente % 20) << qint64(1 + azar() % 5);
            tot << QStringLiteral("(?, 'A', 1, ?, ?, 1000, 1000, 0, 0, 0)");
            vt << tipo << n + 1 << fecha;
            for (int r = 1; r <= PorComprobante; ++r) {
                const qint64 cantidad = 1 + azar() % 20;
                det << QStringLiteral("(?, 'A', 1, ?, ?, ?, ?, ?, ?, ?, ?, 100, ?, 0, ?)");
                vd << tipo << n + 1 << r << fecha << cliente << qint64(1 + azar() % ArticulosEstadistica) << cantidad
                   << (azar() % 3 == 0 ? QVariant(qint64(cantidad * 12)) : QVariant(0)) << (original ? QVariant(cantidad + 2) : QVariant())
                   << cantidad * 100 << cantidad * 121;
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, codemp_c, codven_c, seccio_c, "
                                "estado_c, formaa_c, moneda_c, cotiza_c) VALUES ") + cab.join(QLatin1Char(',')), vc);
        Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, totall_t, gravad_t, exento_t, percep_t, "
                                "ivains_t) VALUES ") + tot.join(QLatin1Char(',')), vt);
        Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, "
                                "marca1_d, cantidorig_d, precde_d, tgravad_d, texento_d, totall_d) VALUES ") + det.join(QLatin1Char(',')), vd);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

void AbrirEmpresaEstadistica(Motor m) {
    static std::set<int> generadas;
    AbrirEmpresaCatalogo(m, MedicionBench::Carpeta().path(), ArticulosEstadistica);
    if (generadas.insert(int(m)).second) {
        QElapsedTimer reloj;
        reloj.start();
        GenerarVentasEstadistica(g_renglonesEstadistica);
        std::fprintf(stderr, "ventas generadas (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglonesEstadistica), reloj.elapsed() / 1000.0);
    }
}

// La referencia: los mismos renglones (facturas y notas de crédito del año, artículos de la sección 2)
// leídos con SQL pelado, sin las cifras por línea ni el orden: lo mínimo que cuesta traerlos.
const char* const SqlPeladaEstadistica =
    "SELECT d.codart_d, d.cantid_d, d.tgravad_d FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d "
    "AND c.sucurs_c = d.sucurs_d AND c.numero_c = d.numero_d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
    "WHERE c.tipooo_c IN ('FC', 'NC') AND a.seccionid = 2 AND c.estado_c <> 'B' AND c.fecemi_c >= ? AND c.fecemi_c < ?";

// La referencia de la meta, escrita aparte del programa desde la regla de la estadística, en el SQL
// más llano que da las mismas filas (columnas y valores): los renglones de facturas y notas de crédito
// del año de los artículos de la sección 2 de código menor que 999100000, cada uno con su línea, su
// cliente y el vendedor del cliente, y las dos cifras de cada línea, cada una en su propia suma
// agrupada: las notas de valor (crédito de los tipos 3, 5, 6 y 7, positivas, y débito, negativas) de
// los artículos de la sección 4 de código menor que 999000, y el total general (la venta neta de las
// facturas y las notas de crédito) de los artículos de la línea. Para el pedido del benchmark
// (vendedor 99 con su título, sin línea, cliente ni zona).
QString SqlMismasFilasEstadistica() {
    const QString renglones = QStringLiteral(
        "FROM DetFac d JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
        "AND c.numero_c = d.numero_d JOIN ArticulosFac a ON a.Codigo = d.codart_d ");
    const QString delAnio = QStringLiteral("c.estado_c <> 'B' AND c.fecemi_c >= ? AND c.fecemi_c < ?");
    const QString devuelve = QStringLiteral("c.tipooo_c = 'NC' AND c.codemp_c IN (1, 2, 4)");
    const QString kilos = QStringLiteral("CASE WHEN d.marca1_d <> 0 THEN d.marca1_d ELSE d.cantid_d END");
    // SQLite, para no ordenar, recorrería el año entero una vez por línea siguiendo el índice del
    // código de la línea: "+" le quita el índice al orden y el año se lee una vez.
    const QString orden = EsPostgres() ? QString() : QStringLiteral("+");
    return QStringLiteral(
               "SELECT CAST(l.Codigo AS VARCHAR(20)) || '-' || l.Nombre AS Linea, v.Codigo AS VendCodigo, CAST(? AS VARCHAR(100)) AS Vendedor, "
               "'Todos' AS Cliente, a.Codigo, a.Nombre AS Articulo, "
               "CASE WHEN c.tipooo_c = 'FC' THEN d.cantid_d ELSE 0 END AS Hormas, CASE WHEN c.tipooo_c = 'FC' THEN %1 ELSE 0 END AS Kilos, "
               "CASE WHEN %2 THEN %1 ELSE 0 END AS KilosNC, CASE WHEN %2 THEN d.cantid_d ELSE 0 END AS HormasNC, "
               "CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d ELSE 0 END AS TotFac, CASE WHEN %2 THEN d.tgravad_d ELSE 0 END AS TotNC, "
               "CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d WHEN %2 THEN -d.tgravad_d ELSE 0 END AS VtaNeta, "
               "COALESCE(n.NCVs, 0) AS NCVs, COALESCE(t.TG, 0) AS TotalGeneral, "
               "CAST(? AS VARCHAR(10)) AS DteDesde, CAST(? AS VARCHAR(10)) AS dtehasta, CAST(? AS VARCHAR(20)) AS STRZONA, "
               "CAST(? AS INTEGER) AS lngVendedorId, CAST(? AS INTEGER) AS lngClienteId, CAST(? AS INTEGER) AS intlineaartid "
               "%3JOIN LineaArt l ON l.LineaArtid = a.lineaartid JOIN Clientes cl ON cl.ClienteId = c.codcli_c "
               "LEFT JOIN Vendedores v ON v.Vendedorid = cl.VendedorId "
               "LEFT JOIN (SELECT a.lineaartid AS LineaArtId, SUM(CASE WHEN c.tipooo_c = 'NC' THEN d.tgravad_d ELSE -d.tgravad_d END) AS NCVs "
               "%3WHERE ((c.tipooo_c = 'NC' AND c.codemp_c IN (3, 5, 6, 7)) OR c.tipooo_c = 'ND') AND a.seccionid = 4 AND d.codart_d < 999000 "
               "AND %4 GROUP BY a.lineaartid) n ON n.LineaArtId = a.lineaartid "
               "LEFT JOIN (SELECT a.lineaartid AS LineaArtId, SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.tgravad_d WHEN %2 THEN -d.tgravad_d ELSE 0 END) "
               "AS TG %3WHERE c.tipooo_c IN ('FC', 'NC') AND %4 GROUP BY a.lineaartid) t ON t.LineaArtId = a.lineaartid "
               "WHERE c.tipooo_c IN ('FC', 'NC') AND a.seccionid = 2 AND d.codart_d < 999100000 AND %4 ORDER BY %5l.Codigo, %5a.Codigo")
        .arg(kilos, devuelve, renglones, delAnio, orden);
}

QVariantList ValoresMismasFilasEstadistica() {
    const QDateTime desde(DesdeEstadistica(), QTime(0, 0)), hasta(HastaEstadistica().addDays(1), QTime(0, 0));
    return {QStringLiteral("TODOS"), Formato::Fecha(DesdeEstadistica()), Formato::Fecha(HastaEstadistica()), QStringLiteral("0"), 99, 0, 0,
            desde, hasta, desde, hasta, desde, hasta};
}

// Las filas de una lectura en texto (cada valor como lo lee el programa), para comparar las dos.
QStringList TextoFilasEstadistica(Recordset r) {
    QStringList filas;
    for (r.MoveFirst(); r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < r.FieldCount(); ++i) {
            const QVariant v = r.Valor(i);
            campos << (v.isNull() ? QStringLiteral("<nulo>") : v.metaType() == QMetaType::fromType<Importe>() ? v.value<Importe>().Texto(4) : v.toString());
        }
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

enum CasoEstadistica : int { Estadistica = 0, LecturaPelada, MismasFilas };

Recordset LeerEstadistica() {
    const auto q = clsVentasImpresion::ConsultaEstadisticaVentas(DesdeEstadistica(), HastaEstadistica(), 99, 0, 0, 0, QStringLiteral("TODOS"));
    return GetRs(q.sql, q.valores);
}

// Una vez por motor, antes de medir: el plan de las dos consultas y que la referencia dé las mismas
// filas que la estadística (si no, la razón no mide nada). Las filas de un mismo artículo no tienen
// orden entre sí (el reporte ordena por línea y artículo): se comparan ordenadas.
bool VerificarMismasFilas(Motor m) {
    static std::map<int, bool> verificadas;
    const auto it = verificadas.find(int(m));
    if (it != verificadas.end()) return it->second;
    const QString motor = MedicionBench::NombreMotor(m);
    const auto q = clsVentasImpresion::ConsultaEstadisticaVentas(DesdeEstadistica(), HastaEstadistica(), 99, 0, 0, 0, QStringLiteral("TODOS"));
    MedicionBench::MostrarPlan(motor + QStringLiteral(", estadística"), q.sql, q.valores);
    MedicionBench::MostrarPlan(motor + QStringLiteral(", SQL pelado de las mismas filas"), SqlMismasFilasEstadistica(), ValoresMismasFilasEstadistica());
    QStringList a = TextoFilasEstadistica(LeerEstadistica());
    QStringList b = TextoFilasEstadistica(GetRs(SqlMismasFilasEstadistica(), ValoresMismasFilasEstadistica()));
    a.sort();
    b.sort();
    const bool iguales = a == b;
    if (!iguales) {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        std::fprintf(stderr, "%s: la referencia no da las mismas filas (%lld y %lld; la %lld difiere)\n   %s\n   %s\n", qPrintable(motor),
                     static_cast<long long>(a.size()), static_cast<long long>(b.size()), static_cast<long long>(i),
                     qPrintable(a.value(i)), qPrintable(b.value(i)));
    }
    return verificadas[int(m)] = iguales;
}

void EstadisticaDeUnAnio(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const CasoEstadistica caso = CasoEstadistica(s.range(1));
    AbrirEmpresaEstadistica(m);
    if (!VerificarMismasFilas(m)) {
        s.SkipWithError("la referencia no da las mismas filas que la estadística");
        return;
    }
    const qint64 filas = MedicionBench::Medir(s, [&] {
        if (caso == LecturaPelada)
            return GetRs(QLatin1String(SqlPeladaEstadistica), {QDateTime(DesdeEstadistica(), QTime(0, 0)), QDateTime(HastaEstadistica().addDays(1), QTime(0, 0))})
                .RecordCount();
        if (caso == MismasFilas) return GetRs(SqlMismasFilasEstadistica(), ValoresMismasFilasEstadistica()).RecordCount();
        return LeerEstadistica().RecordCount();
    });
    const char* const nombres[] = {"estadística", "lectura pelada", "SQL pelado de las mismas filas"};
    s.SetLabel(QStringLiteral("%1, %2: %3 renglones de la sección 2 en un año, %4 renglones")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(nombres[caso]))
                   .arg(filas)
                   .arg(g_renglonesEstadistica)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglonesEstadistica,
        [] { MedicionBench::RegistrarPorMotor("EstadisticaVentas", EstadisticaDeUnAnio, 3, 5); }, [] { CerrarEmpresasCatalogo(); });
}
