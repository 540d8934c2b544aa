// La carga "Precios" de la ventana de herramientas: la lista de un proveedor de N filas (por omisión
// 100.000; --renglones=N) de las que una de cada cien es un artículo del catálogo (20.000 artículos
// con dos precios cada uno), en su ventana de progreso (fuera de pantalla) y una transacción, contra
// su referencia pelada: leer las mismas celdas del mismo libro, leer los artículos una vez con una
// consulta y grabar con sentencias sueltas los mismos cambios, en una transacción. Caso 0 la
// referencia, caso 1 la carga. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Meta: la carga en no más de 3 veces la referencia, en los dos motores.
//
//   build/bench/bench_precios_proveedor [--renglones=100000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "platform/GrillaPlanilla.h"
#include "tools/ImportacionArticulos.h"
#include "tools/PlanillaImportacion.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <cstdio>

using namespace basConexiones;

namespace {

qint64 g_renglones = 100000;
constexpr qint64 ArticulosCatalogo = 20000;
constexpr qint64 UnoCada = 100;   // una fila de cada cien es un artículo del catálogo
const char* const NombresCaso[] = {"referencia pelada", "carga Precios"};

struct EmpresaPrecios {
    std::unique_ptr<JuegoDeBases> bases;
    QString libro;
};

// Desde la fila 6: código del proveedor, nombre, costo (columna 5) y precio (columna 7).
QString EscribirLibro(const QString& carpeta, qint64 filas) {
    GrillaPlanilla g;
    const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
    for (qint64 i = 1; i <= filas; ++i) {
        const int f = int(i) + 4;
        const qint64 articulo = i / UnoCada;
        const bool delCatalogo = i % UnoCada == 0 && articulo <= ArticulosCatalogo;
        g.Escribir(h, f, 0, delCatalogo ? QStringLiteral("prv-%1").arg(articulo) : QStringLiteral("OTRO-%1").arg(i));
        g.Escribir(h, f, 1, delCatalogo ? QStringLiteral("Articulo %1").arg(articulo) : QStringLiteral("SIN CATALOGO %1").arg(i));
        g.EscribirNumero(h, f, 4, QStringLiteral("%1.21").arg(i % 900 + 1));
        g.EscribirNumero(h, f, 6, QStringLiteral("%1.42").arg(i % 900 + 2));
    }
    const QString ruta = carpeta + QStringLiteral("/precios.xlsx");
    g.Guardar(ruta);
    return ruta;
}

void CrearCatalogo() {
    Transaccion t;
    for (qint64 a = 1; a <= ArticulosCatalogo; ++a) {
        Ejecutar(QStringLiteral("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro, prebase, estado) VALUES (?, ?, ?, ?, 0, 'A')"),
                 {a, a, QStringLiteral("ARTICULO %1").arg(a), QStringLiteral("PRV-%1").arg(a)});
        for (int sub = 1; sub <= 2; ++sub)
            Ejecutar(QStringLiteral("INSERT INTO PreciosFac (ArticuloFacId, ListaId, SubListaId, PreUnitario) VALUES (?, 1, ?, 0)"), {a, sub});
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

EmpresaPrecios& Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaPrecios>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaPrecios>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        strConexion = e->bases->Cadena();
        QElapsedTimer reloj;
        reloj.start();
        e->libro = EscribirLibro(carpeta, g_renglones);
        CrearCatalogo();
        std::fprintf(stderr, "libro de %lld filas y catálogo de %lld artículos en %.1f s\n", static_cast<long long>(g_renglones),
                     static_cast<long long>(ArticulosCatalogo), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    return *e;
}

// La referencia: las mismas celdas, los artículos leídos una vez y las mismas sentencias.
qint64 Referencia(const QString& ruta) {
    PlanillaImportacion libro(ruta);
    struct Fila {
        QString clave;
        Importe costo, precio;
    };
    std::vector<Fila> filas;
    for (int f = 6; f <= libro.UltimaFila(); ++f)
        filas.push_back({libro.Texto(f, 1).toUpper() + QChar(0) + libro.Texto(f, 2).toUpper(), libro.Precio(f, 5), libro.Precio(f, 7)});
    Transaccion t;
    QHash<QString, qint64> ids;
    for (Recordset rs = GetRsT(QStringLiteral("SELECT ArticuloFacId, UPPER(codpro), UPPER(Nombre) FROM ArticulosFac")); !rs.Eof(); rs.MoveNext())
        ids.insert(rs.Valor(1).toString() + QChar(0) + rs.Valor(2).toString(), rs.Valor(0).toLongLong());
    qint64 cambiados = 0;
    for (const Fila& f : filas) {
        const auto id = ids.constFind(f.clave);
        if (id == ids.constEnd()) continue;
        Ejecutar(QStringLiteral("UPDATE ArticulosFac SET prebase = ? WHERE ArticuloFacId = ?"), {QVariant::fromValue(f.costo), *id});
        Ejecutar(QStringLiteral("UPDATE PreciosFac SET PreUnitario = ? WHERE ArticuloFacId = ?"), {QVariant::fromValue(f.precio), *id});
        ++cambiados;
    }
    t.Commit();
    return cambiados;
}

// La carga como la corre la ventana de herramientas.
qint64 Carga(const QString& ruta) {
    const bool completa = Progreso::Correr(QStringLiteral("Precios"), [&](Progreso& p) {
        PlanillaImportacion libro(ruta);
        Transaccion t;
        ImportacionArticulos(libro, p, {}).Precios();
        t.Commit();
    });
    return completa ? GetRs(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac WHERE prebase <> 0")).Valor(0).toLongLong() : -1;
}

void Precios(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int caso = int(s.range(1));
    const QString ruta = Empresa(m).libro;
    const qint64 cambiados = MedicionBench::Medir(s, [&] { return caso == 0 ? Referencia(ruta) : Carga(ruta); });
    const qint64 esperados = std::min(g_renglones / UnoCada, ArticulosCatalogo);
    if (cambiados != esperados) s.SkipWithError("no se cambiaron los precios esperados");
    s.counters["articulos"] = double(cambiados);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas").arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso])).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("Precios", Precios, 2, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaPrecios>().clear(); }, true);
}
