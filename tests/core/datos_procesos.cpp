// Dos programas sobre las mismas bases, un programa que muere a mitad de camino y una
// transacción olvidada por un manejador de ventana.
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "ProcesoHijo.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <random>

using namespace basConexiones;

// Puts the data layer where one healthy process is not enough: two child processes competing for
// numbers, a child killed at random moments, and an event handler that throws with a transaction
// open. Each test creates its tables, lets the children or the handler work on them, and then
// judges mainly by the rows left behind. The children get the connection string as an argument, so
// they reach the same databases as the test.
class Procesos : public PruebaConBase {};

TEST_P(Procesos, DosProgramasQueTomanElMaximoMasUnoNuncaRepitenNumero) {
    EjecutarDirecto(QStringLiteral("CREATE TABLE Numeros (Numero INTEGER NOT NULL, Proceso VARCHAR(5))"));
    constexpr int veces = 60;
    // Both children start before either is waited for, so their work can overlap; waiting for A
    // before launching B would turn the contest into two separate turns.
    std::unique_ptr<QProcess> a = LanzarHijo({QStringLiteral("maximo"), bases().Cadena(), QString::number(veces), QStringLiteral("A")});
    std::unique_ptr<QProcess> b = LanzarHijo({QStringLiteral("maximo"), bases().Cadena(), QString::number(veces), QStringLiteral("B")});
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    // With 60 rounds each, all three figures must be 120: a repeated number lowers D, a lost
    // insert lowers N, and a skipped number pushes M above 120.
    Recordset r = GetRs(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT Numero) AS D, MAX(Numero) AS M FROM Numeros"));
    EXPECT_EQ(r("N").toInt(), 2 * veces);
    EXPECT_EQ(r("D").toInt(), 2 * veces);
    EXPECT_EQ(r("M").toInt(), 2 * veces);
}

TEST_P(Procesos, UnProgramaMatadoNoDejaTransaccionesAMedias) {
    EjecutarDirecto(QStringLiteral("CREATE TABLE Movs (K INTEGER NOT NULL, Parte INTEGER NOT NULL, Texto VARCHAR(250), "
                                   "PRIMARY KEY (K, Parte))"));
    EjecutarDirecto(QStringLiteral("CREATE TABLE Movs2 (K INTEGER PRIMARY KEY)"), {}, BasesPrueba::Sistema);
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> espera(0, 250);
    // Grows through the six cuts and is never emptied, so a transaction reported in the first cut
    // must still be there after the last.
    QSet<qint64> informadas;
    for (int corte = 0; corte < 6; ++corte) {
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("ciclo"), bases().Cadena()});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)), 30000);
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informadas.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        QSet<qint64> enEmpresa, enSistema;
        Recordset r = GetRs(QStringLiteral("SELECT K, COUNT(*) AS N FROM Movs GROUP BY K"));
        for (; !r.Eof(); r.MoveNext()) {
            EXPECT_EQ(r("N").toInt(), 3) << "transacción " << r("K").toLongLong() << " a medias";
            enEmpresa.insert(r("K").toLongLong());
        }
        Recordset s = GetRs(QStringLiteral("SELECT K FROM Movs2"), {}, false, BasesPrueba::Sistema);
        for (; !s.Eof(); s.MoveNext()) enSistema.insert(s("K").toLongLong());
        // Each K must be in both databases or in neither. A K that is stored but was not reported
        // is accepted, because the child can die after committing and before its "ok" line gets
        // out.
        EXPECT_EQ(enEmpresa, enSistema) << "corte " << corte;
        for (qint64 k : informadas) EXPECT_TRUE(enEmpresa.contains(k)) << "se perdió la transacción " << k;
    }
    EXPECT_FALSE(informadas.isEmpty());
    if (!esPostgres()) {
        for (const char* base : {BasesPrueba::Empresa, BasesPrueba::Sistema}) {
            Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"), {}, false, QString::fromLatin1(base));
            EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok")) << base;
        }
    }
}

namespace {
// Un manejador de ventana que abre una transacción y falla sin cerrarla.
class ManejadorDescuidado : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        BeginT();
        Ejecutar(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('del manejador')"));
        throw ErrorErp(5, QStringLiteral("falla a mitad del manejador"), QStringLiteral("ManejadorDescuidado"));
    }
};
} // namespace

TEST_P(Procesos, LaTransaccionQueDejaAbiertaUnManejadorSeDeshaceYLaSiguienteGraba) {
    EjecutarDirecto(QStringLiteral("CREATE TABLE Notas (Texto VARCHAR(50))"));
    ManejadorDescuidado m;
    QEvent ev(QEvent::User);
    // sendEvent delivers at once, so the failure has already been dealt with when the checks below
    // run. The exception has to be caught on the way back, or it would leave the test from here.
    QCoreApplication::sendEvent(&m, &ev);
    EXPECT_FALSE(HayTransaccion());
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_TRUE(dialogos().Mostrados().front().texto.contains(QStringLiteral("falla a mitad del manejador")));
    QFile log(Entorno::CarpetaLogs() + QStringLiteral("/ErroresOnline.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Transacci\xc3\xb3n abierta al terminar evento de ventana"));

    // The second transaction also tests the undoing of the first: if the handler's insert were
    // still pending, this commit would save it too and two rows would come back.
    BeginT();
    Ejecutar(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('normal')"));
    CommitT();
    Recordset r = GetRs(QStringLiteral("SELECT Texto FROM Notas"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r("Texto").toString(), QStringLiteral("normal"));
}

ERP_INSTANCIAR_MOTORES(Procesos);
