// Los comprobantes de venta que se pasan entre instalaciones en tres archivos (cabeceras, renglones
// y totales): lo exportado vuelve igual a una base vacía, una segunda importación no agrega nada, lo
// que no se lee deshace todo y lo dice con el archivo y la línea.
#include "EntornoPrueba.h"
#include "clients/basArchivosPadron.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

// This day shows up in three forms below: as the stamp 14122026 in the file names, as 14/12/2026
// where a null date is read back, and as Rend14122026 in a folder name. Changing it means changing
// those literals and the stored totals file check with them.
const QDate HoyIntercambio(2026, 12, 14);

// The starting data is chosen so that a filter by type, date or section leaves out something
// visible: 123 and 7 are the invoices wanted, 99 is too early and NC 5 is of another type.
// Sections 3 and 4 split the two wanted ones.
class IntercambioComprobantes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // The clock stands still ten seconds before midnight, so a slow run cannot move the stamp
        // of a later file to the 15th. It returns the same instant however often it is asked.
        Entorno::SetReloj([] { return QDateTime(HoyIntercambio, QTime(23, 59, 50)); });
        // The tab and the line break are the field and record separators of the exchange files, so
        // this legend would split its record if it were written as it is.
        cabecera("FC", "A", 1, 123, QDate(2026, 12, 5), 3, "ENTREGA\tEN\nCAMPO");
        // This header has a Null legend and is the one row in section 4; the section filter and
        // the return of a Null text both depend on it.
        cabecera("FC", "A", 2, 7, QDate(2026, 12, 6), 4, nullptr);
        cabecera("FC", "A", 1, 99, QDate(2026, 11, 30), 3, "ANTERIOR");   // antes de la fecha
        cabecera("NC", "A", 1, 5, QDate(2026, 12, 7), 3, "OTRO TIPO");
        renglon("FC", "A", 1, 123, 1, 101, "5", "10");
        renglon("FC", "A", 1, 123, 2, 102, "1.5", "2.25");
        renglon("FC", "A", 2, 7, 1, 101, "2", "10");
        // Invoice 2-7 gets no totals row, which is why exporting section 4 gives a totals file
        // with nothing in it.
        EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, ivains_t, totall_t, codcli_t) "
                        "VALUES ('FC', 'A', 1, 123, ?, 100, 21, 121, 7)",
                        {QDateTime(QDate(2026, 12, 5), QTime(0, 0))});
    }
    void TearDown() override {
        // The clock and the options are shared state outside the database, so they are put back
        // here; otherwise the stopped clock or the branch option of the last test would reach the
        // tests that follow.
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConBase::TearDown();
    }
    void cabecera(const char* tipo, const char* letra, int suc, int nro, const QDate& fecha, int seccion, const char* leyenda) {
        // The due date fecvto_c is left out on purpose and stays Null. A null legend pointer has
        // to become an empty QVariant, which is bound as Null, because a Null text and an empty
        // one are told apart later.
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, seccio_c, leyend_c, cotiza_c) "
                        "VALUES (?, ?, ?, ?, ?, 7, ?, ?, 1)",
                        {tipo, letra, suc, nro, QDateTime(fecha, QTime(10, 30)), seccion, leyenda ? QVariant(leyenda) : QVariant()});
    }
    void renglon(const char* tipo, const char* letra, int suc, int nro, int sub, int art, const char* cant, const char* precio) {
        // Quantities and prices are passed as Importe built from text, so 1.5 and 2.25 do not go
        // through binary floating point before being stored.
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, cantid_d, precde_d, fecemi_d) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {tipo, letra, suc, nro, sub, art, QVariant::fromValue(Importe::DesdeTexto(cant)),
                         QVariant::fromValue(Importe::DesdeTexto(precio)), QDateTime(QDate(2026, 12, 5), QTime(0, 0))});
    }
    QString ventas() const { return basGeneral::RutaLocal(QStringLiteral("C:\\Ventas\\")); }
    QString importar() const { return basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\")); }
    // A missing file gives a marker text instead of an empty array, so comparing with an empty
    // QByteArray proves that the file exists and has no content.
    static QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
    // calling test. The file is flushed and closed when f goes out of scope.
    static void escribir(const QString& ruta, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    /// Un registro de la tabla con los valores dados por columna (los demás vacíos o "0"), como lo
    /// escribe la exportación.
    static QByteArray registro(const QString& tabla, const QMap<QString, QString>& valores) {
        // The condition 1 = 0 brings no rows but does bring the columns, so the record follows the
        // number and order of columns of the real table and keeps up with changes to it.
        Recordset rs = GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        QStringList campos;
        // Column names are lowered before the lookup, so the keys of valores must be in lower
        // case. A key that matches no column is dropped without notice and its column gets the
        // default.
        for (int i = 0; i < rs.FieldCount(); ++i)
            campos << valores.value(rs.Info(i).Name.toLower(), Ado::EsTexto(rs.Info(i).Type) ? QString() : QStringLiteral("0"));
        return basArchivosPadron::Renglon(campos);
    }
    static QStringList cabeceras() {
        // The ":N" suffix asks FilasTexto for a number with two decimals, so a rate of 1 is read
        // as 1.00 whatever the engine returns.
        return FilasTexto(GetRs("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, seccio_c, leyend_c, cotiza_c FROM CabFac "
                                "ORDER BY tipooo_c, sucurs_c, numero_c"),
                          {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "seccio_c", "leyend_c", "cotiza_c:N"});
    }
    static QStringList renglones() {
        return FilasTexto(GetRs("SELECT numero_d, subnum_d, codart_d, cantid_d, precde_d FROM DetFac ORDER BY sucurs_d, numero_d, subnum_d"),
                          {"numero_d", "subnum_d", "codart_d", "cantid_d:N", "precde_d:N"});
    }
    static qint64 contar(const char* tabla) { return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toLongLong(); }
};

TEST_P(IntercambioComprobantes, LoExportadoVuelveIgualAUnaBaseVaciaYUnaSegundaVezNoAgregaNada) {
    ASSERT_TRUE(QDir().mkpath(ventas()));
    // Section 0 does not filter, since invoices of sections 3 and 4 both come out. The date leaves
    // out number 99 of 30 November and the type list leaves out the NC, so two headers remain.
    ASSERT_TRUE(clsFacturador().ExportarComprobantes(0, QDate(2026, 12, 1), QStringLiteral("'FC'")));
    // Un solo sello para los tres archivos; el texto con tabulador y salto de línea queda en un renglón.
    const QByteArray cab = leer(QDir(ventas()).filePath("CabFac_14122026.txt"));
    // Por tipo, letra y número (no por punto de venta); la fecha Null es "0".
    EXPECT_TRUE(cab.startsWith("FC\tA\t2\t7\t06/12/2026 10:30:00\t0\t7\t")) << cab.toStdString();
    // The leading line break ties the match to the start of a record and proves the order: 2-7
    // goes before 1-123 because 7 is less than 123 and the point of sale does not count.
    EXPECT_TRUE(cab.contains("\r\nFC\tA\t1\t123\t05/12/2026 10:30:00\t0\t7\t")) << cab.toStdString();
    EXPECT_TRUE(cab.contains("\tENTREGA EN CAMPO\t")) << cab.toStdString();
    EXPECT_EQ(cab.count("\r\n"), 2);
    // Two lines of invoice 123 and one of invoice 7 make three records.
    EXPECT_EQ(leer(QDir(ventas()).filePath("DetFac_14122026.txt")).count("\r\n"), 3);
    // The totals are compared byte for byte with a stored file, so separators, decimals and date
    // format are all fixed by it.
    EXPECT_EQ(leer(QDir(ventas()).filePath("TotFac_14122026.txt")), leer(QStringLiteral(ERP_FUENTES "/tests/invoicing/esperados/TotFac_intercambio.txt")));

    // The lines are copied before the tables are emptied; this is the reference for what the
    // import has to rebuild.
    const QStringList antes = renglones();
    for (const char* t : {"CabFac", "DetFac", "TotFac"}) EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    ASSERT_TRUE(QDir().mkpath(importar()));
    // QFile::copy does not overwrite and returns false if the target exists, so the assertion also
    // proves that the import folder started without these files.
    for (const char* n : {"CabFac", "DetFac", "TotFac"})
        ASSERT_TRUE(QFile::copy(QDir(ventas()).filePath(QStringLiteral("%1_14122026.txt").arg(QLatin1String(n))),
                                QDir(importar()).filePath(QStringLiteral("%1_14122026.txt").arg(QLatin1String(n)))));
    ASSERT_TRUE(clsFacturador().ImportarComprobantes(0, HoyIntercambio));
    // La fecha Null vuelve como la de la importación; el texto Null, vacío.
    EXPECT_EQ(cabeceras(), (QStringList{"FC|A|1|123|05/12/2026 10:30:00|14/12/2026|3|ENTREGA EN CAMPO|1.00", "FC|A|2|7|06/12/2026 10:30:00|14/12/2026|4||1.00"}));
    // In SQL a Null is not equal to '', so this count tells an empty legend from a Null one, which
    // look alike in the text rows above.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE leyend_c = ''").toLongLong(), 1);
    EXPECT_EQ(renglones(), antes);
    EXPECT_EQ(FilasTexto(GetRs("SELECT numero_t, gravad_t, totall_t, estado_t FROM TotFac"), {"numero_t", "gravad_t:N", "totall_t:N", "estado_t"}),
              QStringList{"123|100.00|121.00|"});

    // The same files are read again over the rows they created: the call still succeeds, and the
    // counts stay at 2, 3 and 1 because rows already present are skipped.
    ASSERT_TRUE(clsFacturador().ImportarComprobantes(0, HoyIntercambio));
    EXPECT_EQ(contar("CabFac"), 2);
    EXPECT_EQ(contar("DetFac"), 3);
    EXPECT_EQ(contar("TotFac"), 1);
}

TEST_P(IntercambioComprobantes, SeccionYTiposElegidosSinNadaQueExportarNoSeEscribeNada) {
    ASSERT_TRUE(QDir().mkpath(ventas()));
    // NC is in the list but its header belongs to section 3, so with section 4 just FC 2-7 comes
    // out.
    ASSERT_TRUE(clsFacturador().ExportarComprobantes(4, QDate(2026, 12, 1), QStringLiteral("'FC', 'NC'")));
    EXPECT_EQ(leer(QDir(ventas()).filePath("CabFac_14122026.txt")).count("\r\n"), 1);
    EXPECT_EQ(leer(QDir(ventas()).filePath("TotFac_14122026.txt")), QByteArray());
    // Nada desde esa fecha: el aviso y los archivos de antes quedan.
    EXPECT_FALSE(clsFacturador().ExportarComprobantes(0, QDate(2027, 1, 1), QStringLiteral("'FC'")));
    EXPECT_EQ(dialogos().Textos().last(), "No hay registros para exportar");
    // The stopped clock gives this export the same file name as the earlier one, so a file opened
    // too soon would have been emptied; the one record from before shows it was not touched.
    EXPECT_EQ(leer(QDir(ventas()).filePath("CabFac_14122026.txt")).count("\r\n"), 1);
    // Un tipo que no es un código no llega a la consulta.
    EXPECT_EQ(NumeroDeError([] { clsFacturador().ExportarComprobantes(0, QDate(2026, 12, 1), QStringLiteral("'FC') OR (1=1")); }), Err::Negocio);
}

TEST_P(IntercambioComprobantes, RepetidosPartidosYCabecerasQueYaEstan) {
    // FC A 1 123 ya está con sus dos renglones: le llega el tercero. FC B 1 1 viene dos veces y
    // partido por un salto de línea en su leyenda.
    QByteArray partido = registro("CabFac", {{"tipooo_c", "FC"}, {"letraa_c", "B"}, {"sucurs_c", "1"}, {"numero_c", "1"},
                                             {"fecemi_c", "10/12/2026"}, {"leyend_c", "PRIMERA\r\nSEGUNDA"}});
    // The names use a different case from the exported ones and must still be found. The first
    // record repeats a stored header with another legend, and the last repeats the new one, so
    // neither CAMBIADA nor OTRA VEZ may be stored.
    escribir(QDir(importar()).filePath("CABFAC_14122026.TXT"),
             registro("CabFac", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", "1"}, {"numero_c", "123"}, {"leyend_c", "CAMBIADA"}}) + partido +
                 registro("CabFac", {{"tipooo_c", "FC"}, {"letraa_c", "B"}, {"sucurs_c", "1"}, {"numero_c", "1"}, {"leyend_c", "OTRA VEZ"}}));
    escribir(QDir(importar()).filePath("detfac_14122026.txt"),
             registro("DetFac", {{"tipooo_d", "FC"}, {"letraa_d", "A"}, {"sucurs_d", "1"}, {"numero_d", "123"}, {"subnum_d", "3"}, {"cantid_d", "4"}}) +
                 registro("DetFac", {{"tipooo_d", "FC"}, {"letraa_d", "A"}, {"sucurs_d", "1"}, {"numero_d", "123"}, {"subnum_d", "1"}, {"cantid_d", "99"}}));
    // No totals file is written in this test, and the import still succeeds: that file may be
    // absent, unlike the lines file.
    ASSERT_TRUE(clsFacturador().ImportarComprobantes(0, HoyIntercambio));
    // The two halves of the split legend are joined with nothing between them. The tab and line
    // break still in 123 show that the stored header was not rewritten.
    EXPECT_EQ(FilasTexto(GetRs("SELECT numero_c, letraa_c, leyend_c FROM CabFac WHERE sucurs_c = 1 AND numero_c IN (1, 123) ORDER BY numero_c"),
                         {"numero_c", "letraa_c", "leyend_c"}),
              (QStringList{"1|B|PRIMERASEGUNDA", "123|A|ENTREGA\tEN\nCAMPO"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT subnum_d, cantid_d FROM DetFac WHERE sucurs_d = 1 AND numero_d = 123 ORDER BY subnum_d"), {"subnum_d", "cantid_d:N"}),
              (QStringList{"1|5.00", "2|1.50", "3|4.00"}));
}

TEST_P(IntercambioComprobantes, UnaFechaQueNoSeLeeDeshaceTodoYNombraLaLinea) {
    // Letter C is not used by the starting data, so counting it measures just what the import left
    // behind.
    const QMap<QString, QString> bien{{"tipooo_c", "FC"}, {"letraa_c", "C"}, {"sucurs_c", "1"}, {"fecemi_c", "10/12/2026"}};
    QMap<QString, QString> uno = bien, dos = bien, mal = bien;
    uno["numero_c"] = "1";
    dos["numero_c"] = "2";
    mal["numero_c"] = "3";
    mal["fecemi_c"] = "31/02/2026";
    // The impossible date, 31 February, comes third so that two good headers go before it; finding
    // none of them afterwards proves the rollback.
    escribir(QDir(importar()).filePath("Cabfac_14122026.txt"), registro("CabFac", uno) + registro("CabFac", dos) + registro("CabFac", mal));
    // The lines file has to exist, even empty, or the import would stop for the missing file and
    // not for the date.
    escribir(QDir(importar()).filePath("DetFac_14122026.txt"), QByteArray());
    QString descripcion;
    EXPECT_EQ(NumeroDeError([] { clsFacturador().ImportarComprobantes(0, HoyIntercambio); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_TRUE(descripcion.startsWith("Archivo Cabfac_14122026.txt, línea 3: ")) << descripcion.toStdString();
    EXPECT_TRUE(descripcion.contains("fecemi_c")) << descripcion.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE letraa_c = 'C'").toLongLong(), 0);
    // Un archivo que falta se dice por su nombre.
    QFile::remove(QDir(importar()).filePath("DetFac_14122026.txt"));
    // With a single good header the missing lines file is the one obstacle left, and the header
    // must not stay in the database.
    escribir(QDir(importar()).filePath("Cabfac_14122026.txt"), registro("CabFac", uno));
    EXPECT_EQ(NumeroDeError([] { clsFacturador().ImportarComprobantes(0, HoyIntercambio); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, "No se encuentra el archivo DetFac_14122026.txt");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE letraa_c = 'C'").toLongLong(), 0);
}

TEST_P(IntercambioComprobantes, CancelarNoImportaNadaYLaSucursalTieneSuCarpeta) {
    QMap<QString, QString> c{{"tipooo_c", "FC"}, {"letraa_c", "C"}, {"sucurs_c", "1"}, {"numero_c", "1"}};
    escribir(QDir(importar()).filePath("Cabfac_14122026.txt"), registro("CabFac", c));
    // Header and line are both valid, so with no cancellation they would be imported and the zero
    // count below can come just from the cancel.
    escribir(QDir(importar()).filePath("DetFac_14122026.txt"),
             registro("DetFac", {{"tipooo_d", "FC"}, {"letraa_d", "C"}, {"sucurs_d", "1"}, {"numero_d", "1"}, {"subnum_d", "1"}}));
    // Progreso keeps a pointer to this local object, so it is set back to nullptr before g goes
    // out of scope. A cancelled import returns false and raises no error.
    Progreso::Guion g;
    g.cancelarEnPaso = 2;
    Progreso::Guionar(&g);
    EXPECT_FALSE(clsFacturador().ImportarComprobantes(0, HoyIntercambio));
    Progreso::Guionar(nullptr);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE letraa_c = 'C'").toLongLong(), 0);

    Opciones::Activar(QStringLiteral("instImportarDeSucursal"), {{QString(), QStringLiteral("Suc-Prueba")}});
    // Only the path is worked out, so the folder need not exist. Both sides go through cleanPath
    // because joining the pieces can leave a doubled slash.
    EXPECT_EQ(QDir::cleanPath(clsFacturador::CarpetaImportarComprobantes(HoyIntercambio)),
              QDir::cleanPath(importar() + QStringLiteral("/Suc-Prueba/Ventas/Rend14122026")));
}

// TEST_P cases run once for each parameter given here, so the same file rules are checked on each
// engine.
ERP_INSTANCIAR_MOTORES(IntercambioComprobantes);

} // namespace
