// Rendición de sucursales con otros programas: dos importaciones de la misma rendición a la vez y un
// programa matado mientras importa o mientras marca la exportación: todo o nada.
#include "ProcesoHijo.h"
#include "RendicionPrueba.h"
#include "cajas_prueba.h"
#include <QDir>
#include <random>

using namespace basConexiones;

namespace {

// Checks that importing or exporting a cash batch is all or nothing when other processes compete
// or die midway. The fixture points the export folder and the branch folder at the same directory,
// so files written by an export are the ones a later import reads. Each test prepares movements,
// launches child processes on the rendicion command, then judges the outcome by row counts in the
// database rather than by the child's word alone. Batch number 2000015, set in SetUp, is what the
// tests expect in tables, arguments and file names.
class ProcesosRendicion : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        cierre = carpeta() + QStringLiteral("/cierre");
        FijarInstalacion("RendicionCarpetaCierre", cierre);
        FijarInstalacion("RendicionCarpetaSucursal02", cierre);
        EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000015");
        Sistema().AbrirRs();
        perez = crearCliente(ClientePrueba("PEREZ JUAN"));
    }
    QStringList argumentos(const QStringList& resto) const {
        return QStringList{QStringLiteral("rendicion"), bases().Cadena()} + resto;
    }
    /// La rendición escrita y la base vacía, como una casa central.
    void rendicionEscrita(int movimientos) {
        crearMovimientosPendientes(movimientos, 3, caja, deudores, perez);
        clsCajas c;
        ASSERT_TRUE(c.ExportarRendicion());
        // The exported files stay on disk while their rows go, so the import has something to read
        // and no earlier copy to collide with.
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos"}) EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
    static qint64 cuantos(const QString& sql) { return ValorConsulta(sql).toLongLong(); }
    QString cierre;
    qint64 perez = 0;
};

TEST_P(ProcesosRendicion, DosImportacionesALaVezLaTomaUnaSola) {
    rendicionEscrita(20);
    const QString senal = carpeta() + QStringLiteral("/ya");
    auto a = LanzarHijo(argumentos({"importar", "2000015", senal}));
    auto b = LanzarHijo(argumentos({"importar", "2000015", senal}));
    QByteArray sa, sb;
    while (!sa.contains("listo") && a->waitForReadyRead(60000)) sa += a->readAllStandardOutput();
    while (!sb.contains("listo") && b->waitForReadyRead(60000)) sb += b->readAllStandardOutput();
    // Both children received this path and have been waited on for "listo"; creating the file only
    // now lets the two imports overlap instead of running in sequence.
    QFile(senal).open(QIODevice::WriteOnly);
    ASSERT_TRUE(a->waitForFinished(60000));
    ASSERT_TRUE(b->waitForFinished(60000));
    sa += a->readAllStandardOutput();
    sb += b->readAllStandardOutput();
    EXPECT_EQ(int(sa.contains("importada")) + int(sb.contains("importada")), 1) << sa.toStdString() << " / " << sb.toStdString();
    EXPECT_EQ(int(sa.contains("repetida")) + int(sb.contains("repetida")), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 2000015"), 20);
    // Three entries per movement: 20 x 3 = 60. A double import would give 120.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 60);
}

TEST_P(ProcesosRendicion, UnProgramaMatadoMientrasImportaNoDejaNadaAMedias) {
    rendicionEscrita(3000);
    std::mt19937 azar(20241215);
    std::uniform_int_distribution<int> espera(0, 500);
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        auto p = LanzarHijo(argumentos({"importarsinfin", "2000015"}));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        CerrarConexiones();
        const qint64 movs = cuantos("SELECT COUNT(*) FROM MovCaja"), renglones = cuantos("SELECT COUNT(*) FROM MovCajaDetalle"),
                     asientos = cuantos("SELECT COUNT(*) FROM Asientos");
        // With three lines per movement, a whole import is 3000 movements, 9000 detail rows and
        // 9000 entries; any mix with the all-zero state is a partial import.
        const bool entera = movs == 3000 && renglones == 9000 && asientos == 9000;
        EXPECT_TRUE(entera || (movs == 0 && renglones == 0 && asientos == 0)) << movs << " " << renglones << " " << asientos;
        // Checked one way only: the child can die after its data is saved but before it prints the
        // message.
        if (salida.contains("ok fin")) {
            EXPECT_TRUE(entera);
        }
        // Once the batch is in, another import would be refused as repeated, so further cuts would
        // prove nothing.
        if (entera) break;
    }
}

TEST_P(ProcesosRendicion, UnProgramaMatadoMientrasMarcaNoDejaMarcasAMedias) {
    crearMovimientosPendientes(3000, 3, caja, deudores, perez);
    std::mt19937 azar(20241216);
    std::uniform_int_distribution<int> espera(0, 150);
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        auto p = LanzarHijo(argumentos({"exportar"}));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        CerrarConexiones();
        const qint64 marcados = cuantos("SELECT COUNT(*) FROM MovCaja WHERE Rendicion IS NOT NULL");
        const qint64 numero = cuantos("SELECT CajaRendicion FROM Parametros");
        // Marks and counter must move together: none marked with 2000015, or all 3000 marked with
        // the number advanced to 2000016.
        EXPECT_TRUE((marcados == 0 && numero == 2000015) || (marcados == 3000 && numero == 2000016)) << marcados << " " << numero;
        if (marcados == 3000) {
            EXPECT_TRUE(QFile::exists(cierre + "/MovCaja2000015.txt"));
            // Undoes a completed export so the next round again starts with 3000 pending movements
            // and the same number.
            EjecutarDirecto("UPDATE MovCaja SET Rendicion = NULL");
            EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000015");
        }
        (void)salida;
    }
}

ERP_INSTANCIAR_MOTORES(ProcesosRendicion);

} // namespace
