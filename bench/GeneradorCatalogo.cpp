/*
 * Fills an empty company with an article catalogue and keeps one such company per engine while the
 * process needs it. AbrirEmpresaCatalogo creates the databases the first time an engine is asked
 * for, has GenerarCatalogoArticulos fill them through the current connection, and leaves
 * strConexion pointing at them. Later calls for that engine only switch strConexion, until
 * CerrarEmpresasCatalogo destroys the companies.
 */
#include "GeneradorCatalogo.h"
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <QStringList>
#include <algorithm>
#include <random>

using namespace basConexiones;

// N artículos con nombres de dos palabras al azar en cinco secciones, sus precios en las tres
// sublistas de la lista 1 y su stock en cinco depósitos.
void GenerarCatalogoArticulos(qint64 articulos) {
    static const char* palabras[] = {"ACEITE",  "TORNILLO", "ARANDELA", "FILTRO",   "CORREA", "BULON",   "TUERCA", "MARTILLO",
                                     "LLAVE",   "PINZA",    "CABLE",    "MANGUERA", "BOMBA",  "VALVULA", "RULEMAN", "RETEN",
                                     "JUNTA",   "CADENA",   "PIÑON",    "DISCO"};
    std::mt19937 azar(17);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO listas (ListaId, codigo, nombre) VALUES (1, '1', 'GENERAL')"));
    for (int s = 1; s <= 3; ++s)
        Ejecutar(QStringLiteral("INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (?, 1, ?, ?, 'A')"),
                 {s, QString::number(s), QStringLiteral("SUBLISTA %1").arg(s)});
    for (int d = 1; d <= 5; ++d)
        Ejecutar(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (?, ?, ?, 'A')"),
                 {d, QString::number(d), QStringLiteral("DEPOSITO %1").arg(d)});
    for (int s = 1; s <= 5; ++s)
        Ejecutar(QStringLiteral("INSERT INTO Seccion (Seccionid, Nombre, Codigo, Estado, SeccionMonedaId) VALUES (?, ?, ?, 'A', 1)"),
                 {s, QStringLiteral("SECCION %1").arg(s), s});
    // Articles per round. Each one binds 6 values in ArticulosFac, 9 in PreciosFac and 15 in
    // StockFac, so a full round sends 2,400, 3,600 and 6,000. Engines limit the bound values of a
    // statement, and the stock one would reach the limit first if this grew.
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= articulos; desde += Lote) {
        // The last round may be shorter: 1,000 articles go as 1 to 400, 401 to 800 and 801 to
        // 1,000.
        const qint64 hasta = std::min(articulos, desde + Lote - 1);
        QStringList filas, precios, stock;
        QVariantList v, vp, vs;
        for (qint64 i = desde; i <= hasta; ++i) {
            const QString nombre = QStringLiteral("%1 %2 %3")
                                       .arg(QString::fromUtf8(palabras[azar() % 20]), QString::fromUtf8(palabras[azar() % 20]))
                                       .arg(azar() % 100000);
            filas << QStringLiteral("(?, ?, ?, ?, ?, ?, 3, 'A')");
            // Values follow the column order of the INSERT below. Article 7 gets section 3 and
            // base price 107, then 159 in sublist 2 and 21 units in deposit 3. Ending the supplier
            // code in the id keeps it unique even when the random part repeats.
            v << i << i << nombre << QStringLiteral("P%1-%2").arg(azar() % 1000).arg(i) << qint64(1 + i % 5) << qint64(100 + i % 900);
            for (int s = 1; s <= 3; ++s) {
                precios << QStringLiteral("(1, ?, ?, 0, ?)");
                vp << s << i << qint64(150 + i % 900 + s);
            }
            for (int d = 1; d <= 5; ++d) {
                stock << QStringLiteral("(?, ?, ?)");
                vs << i << d << qint64((i * d) % 50);
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro, seccionid, prebase, afipivaid, estado) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 v);
        Ejecutar(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PreUnitario) VALUES ") +
                     precios.join(QLatin1Char(',')),
                 vp);
        Ejecutar(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) VALUES ") + stock.join(QLatin1Char(',')), vs);
    }
    t.Commit();
    // The ids were written explicitly, which doesn't advance the PostgreSQL sequence; without this
    // the next insert would be given an id already in use.
    if (EsPostgres())
        EjecutarDirecto(QStringLiteral("SELECT setval(pg_get_serial_sequence('articulosfac', 'articulofacid'), ?)"), {articulos});
    // Gives the query planner statistics of the rows just loaded.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}


namespace {
std::map<int, std::unique_ptr<JuegoDeBases>>& EmpresasCatalogo() {
    static std::map<int, std::unique_ptr<JuegoDeBases>> empresas;
    return empresas;
}
} // namespace

void CerrarEmpresasCatalogo() { EmpresasCatalogo().clear(); }

void AbrirEmpresaCatalogo(Motor m, const QString& carpeta, qint64 articulos) {
    // The first request for an engine inserts a null pointer, which is what the test below
    // detects. The folder and the number of articles therefore count only in that first call.
    auto& e = EmpresasCatalogo()[int(m)];
    if (!e) {
        const QString dir = carpeta + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(dir);
        e = std::make_unique<JuegoDeBases>(m, dir);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCatalogoArticulos(articulos);
        std::fprintf(stderr, "catálogo generado (%s): %lld artículos en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     static_cast<long long>(articulos), reloj.elapsed() / 1000.0);
    }
    // Set on every call, since another engine's company may have been opened in between.
    strConexion = e->Cadena();
}
