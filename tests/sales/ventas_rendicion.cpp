// La rendición de la sucursal: ida y vuelta entre la sucursal y la casa central (la misma base de
// prueba: después de exportar se sacan las filas rendidas, como si la central no las tuviera),
// archivos dañados que no graban nada, el archivo de ventas de chatarra y un programa matado
// mientras importa.
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PlanPrueba.h"
#include "UsuarioPrueba.h"
#include "ProcesoHijo.h"
#include "VentasPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "core/principal/Palabras.h"
#include "sales/clsVentasImpresion.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <random>

namespace {

using basConexiones::EjecutarDirecto;

// The clock, the file names and the import folder all depend on this day. Some expected texts
// repeat it literally, such as AsientosVta15032024.txt and the due date 15/03/2024, and must
// change with it.
const QDate DiaRendicion(2024, 3, 15);
// Base names without date or extension, which Archivo adds. The damage test picks from this list
// by random index, so reordering it changes which files its fixed seed damages.
const QStringList ArchivosRendicion = {"AsientosVta", "IVAVta", "CtaCteVta", "AsientosFabricaVTA"};

// The steps build on one another: Sucursal creates the rows, ExportarRendicion writes the files to
// Cierre, PasarALaCentral copies them and deletes the exported rows, and ImportarRendicion reads
// the copies. Importing without the deletion would find the same entries still in the journal.
class RendicionVentas : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Opciones::Activar(QStringLiteral("InstVentasCombustible"));
        // The hour matters too: the import test expects 18:00:00 in the load date of the IVA row.
        Entorno::SetReloj([] { return QDateTime(DiaRendicion, QTime(18, 0)); });
        // AsientoVentas is the last entry already handed over, so the export starts above 57000000
        // and then moves the mark forward. The closing date leaves out older entries whatever
        // their number.
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET AsientoVentas = 57000000, FCierreBalance = ?"), {QDateTime(QDate(2023, 12, 31), QTime(0, 0))});
        Sistema().AbrirRs();
        const std::vector<qint64> c = crearCuentas({CuentaPrueba("01010101", "CAJA"), CuentaPrueba("05010100", "VENTAS")});
        caja = c[0], ventas = c[1];
        cliente = crearCliente(ClientePrueba("ESTACION NORTE").nro(300));
    }
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    // Writes one journal line directly, with no balance check, so the caller has to add the
    // opposite line. The returned id is what Costo needs. Without a due date the column stays
    // null, and the import later fills it with 15/03/2024.
    qint64 Renglon(qint64 nro, qint64 cuenta, const Importe& debe, const Importe& haber, const QVariant& concepto, const QDate& fecha,
                   const QVariant& fvto = QVariant()) {
        return crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                         {{QStringLiteral("NroAsiento"), nro}, {QStringLiteral("CuentaContableId"), cuenta}, {QStringLiteral("Codigo"), QStringLiteral("X")},
                          {QStringLiteral("Debe"), QVariant::fromValue(debe)}, {QStringLiteral("Haber"), QVariant::fromValue(haber)},
                          {QStringLiteral("Concepto"), concepto}, {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                          {QStringLiteral("ClienteId"), cliente}, {QStringLiteral("Fvto"), fvto}});
    }
    // The line id and the entry number are separate arguments, so a cost can point at a line of a
    // different entry; Sucursal uses this for its second cost.
    void Costo(qint64 asientoId, qint64 nro, const Importe& debe) {
        crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
                  {{QStringLiteral("AsientoId"), asientoId}, {QStringLiteral("NroAsiento"), nro}, {QStringLiteral("CuentaContableId"), ventas},
                   {QStringLiteral("Debe"), QVariant::fromValue(debe)}, {QStringLiteral("Haber"), 0}});
    }

    /// La sucursal: dos asientos nuevos de la sección 57 con su IVA, su cuenta corriente y sus
    /// costos, y lo que no se rinde (otra sección, el ya rendido, uno anterior al cierre).
    void Sucursal() {
        // Its number equals AsientoVentas, which is the limit itself and therefore not exported.
        // The id is kept for the cost that will point at this line.
        ya = Renglon(57000000, caja, Importe(5), Importe(), "YA RENDIDO", QDate(2024, 3, 1));
        Renglon(57000000, ventas, Importe(), Importe(5), "YA RENDIDO", QDate(2024, 3, 1));
        Renglon(56000009, caja, Importe(7), Importe(), "OTRA SECCION", QDate(2024, 3, 10));
        Renglon(56000009, ventas, Importe(), Importe(7), "OTRA SECCION", QDate(2024, 3, 10));
        // The number 57000005 is above the mark, so the date alone keeps this entry out. If it
        // were exported, the mark would end at 57000005 and not at 57000002.
        Renglon(57000005, caja, Importe(9), Importe(), "ANTES DEL CIERRE", QDate(2023, 12, 20));
        Renglon(57000005, ventas, Importe(), Importe(9), "ANTES DEL CIERRE", QDate(2023, 12, 20));
        // The blanks around the concept show where trimming happens: the file keeps them and the
        // import removes them. This is the one line with its own due date, 10/04/2024.
        primero = Renglon(57000001, caja, Importe(121), Importe(), "  VENTA CONTADO  ", QDate(2024, 3, 10), QDateTime(QDate(2024, 4, 10), QTime(0, 0)));
        Renglon(57000001, ventas, Importe(), Importe(121), "  VENTA CONTADO  ", QDate(2024, 3, 10));
        // The line break inside the concept makes each of these two rows take two physical lines
        // in the file.
        Renglon(57000002, caja, Importe::DesdeTexto("50.5"), Importe(), "VENTA\r\nCON SALTO", QDate(2024, 3, 11));
        Renglon(57000002, ventas, Importe(), Importe::DesdeTexto("50.5"), "VENTA\r\nCON SALTO", QDate(2024, 3, 11));
        // The blanks in the name must survive the import, unlike those of the journal concept. The
        // 1 in Cereales leaves as the word Verdadero and comes back as 1.
        crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
                  {{QStringLiteral("NroAsiento"), 57000001}, {QStringLiteral("Nombre"), QStringLiteral("  ESTACION NORTE  ")},
                   {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 10), QTime(0, 0))}, {QStringLiteral("Total"), 121}, {QStringLiteral("Cereales"), 1},
                   {QStringLiteral("ClienteId"), cliente}, {QStringLiteral("TipoComprobanteId"), 1}});
        // AdicionalEdad gets a value here so that the test can see it arrive empty at the central
        // office.
        crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                  {{QStringLiteral("NroAsiento"), 57000002}, {QStringLiteral("ClienteId"), cliente}, {QStringLiteral("Detalle"), QStringLiteral(" FAC A 2 ")},
                   {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 11), QTime(0, 0))}, {QStringLiteral("Importe"), QStringLiteral("50.5")},
                   {QStringLiteral("AdicionalEdad"), 3}});
        Costo(primero, 57000001, Importe(121));
        Costo(ya, 57000002, Importe(2));   // su renglón del diario no viaja: queda con el id de la sucursal
    }

    // The folder must already end in a separator because the parts are simply joined: for IVAVta
    // the result is the folder followed by IVAVta15032024.txt.
    static QString Archivo(const QString& carpeta, const QString& nombre) {
        return carpeta + nombre + DiaRendicion.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".txt");
    }
    // Adds the final slash that Archivo relies on.
    static QString Cierre() { return basGeneral::RutaLocal(QStringLiteral("C:\\Cierre\\")) + QLatin1Char('/'); }

    /// La casa central recibe los archivos y no tiene las filas rendidas; su diario ya tiene otros
    /// renglones (las identidades nuevas no son las de la sucursal).
    void PasarALaCentral() {
        const QString destino = clsVentasImpresion::CarpetaRendicion(DiaRendicion);
        QDir().mkpath(destino);
        for (const QString& n : ArchivosRendicion) {
            // QFile::copy refuses to overwrite, so a file left by an earlier run would make the
            // next line fail.
            QFile::remove(Archivo(destino, n));
            ASSERT_TRUE(QFile::copy(Archivo(Cierre(), n), Archivo(destino, n))) << n.toStdString();
        }
        for (const char* t : {"AsientosFabrica", "IVA", "CtaCte", "Asientos"})
            EjecutarDirecto(QStringLiteral("DELETE FROM %1 WHERE NroAsiento IN (57000001, 57000002)").arg(QLatin1String(t)));
        // These lines take up ids after the deletion. Without them, an engine that reuses freed
        // ids could give the imported lines the same ids as in the branch, and the check that
        // costs are relinked would prove nothing.
        for (int i = 0; i < 3; ++i) Renglon(90000001, caja, Importe(1), Importe(1), "DE LA CENTRAL", QDate(2024, 3, 1));
    }

    // Gives one text per table, such as "IVA 1", so that two states compare in a single check and
    // a failure shows which table changed. It compares numbers of rows, not their contents.
    static QStringList Conteos() {
        QStringList r;
        for (const char* t : {"Asientos", "IVA", "CtaCte", "AsientosFabrica"})
            r << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt());
        return r;
    }

    qint64 caja = 0, ventas = 0, cliente = 0, ya = 0, primero = 0;
};

// Follows the same rows from export to import and then repeats both operations, which must refuse
// without changing anything.
TEST_P(RendicionVentas, IdaYVueltaEntreLaSucursalYLaCentral) {
    Sucursal();
    ASSERT_TRUE(clsVentasImpresion().ExportarRendicion());
    EXPECT_EQ(ValorConsulta("SELECT AsientoVentas FROM Parametros").toLongLong(), 57000002);
    // Un renglón por fila, el concepto con el salto de línea en dos.
    const QByteArray asientos = ContenidoArchivo(Archivo(Cierre(), "AsientosVta"));
    // Entry 57000001 gives two lines, and the two rows of 57000002 give two each because of their
    // line break: 2 + 4 = 6.
    EXPECT_EQ(asientos.count("\r\n"), 6) << asientos.toStdString();
    // Fields are separated by tabs and the concept still has its outer blanks. The first field is
    // the id of the line in the branch, which the import uses to relink the costs.
    EXPECT_TRUE(asientos.startsWith(QString::number(primero).toLatin1() + "\t" + QByteArray::number(caja) + "\tX\t  VENTA CONTADO  \t\t121\t0\t57000001\t10/03/2024\t"))
        << asientos.toStdString();
    EXPECT_TRUE(ContenidoArchivo(Archivo(Cierre(), "IVAVta")).contains("\tVerdadero\t"));

    PasarALaCentral();
    // Counted after the exported rows are gone, so the difference from the later count comes from
    // the import alone.
    const QStringList antes = Conteos();
    ASSERT_TRUE(clsVentasImpresion().ImportarRendicion(DiaRendicion));
    // The line break disappears with no blank in its place, so VENTA and CON SALTO come back as
    // VENTACON SALTO. Three of the four lines had no due date and receive 15/03/2024.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT NroAsiento, Concepto, Debe, Haber, Fecha, Fvto FROM Asientos WHERE NroAsiento IN (57000001, 57000002) "
                                              "ORDER BY AsientoId"),
                         {"NroAsiento", "Concepto", "Debe:N", "Haber:N", "Fecha", "Fvto"}),
              (QStringList{"57000001|VENTA CONTADO|121.00|0.00|10/03/2024|10/04/2024", "57000001|VENTA CONTADO|0.00|121.00|10/03/2024|15/03/2024",
                           "57000002|VENTACON SALTO|50.50|0.00|11/03/2024|15/03/2024", "57000002|VENTACON SALTO|0.00|50.50|11/03/2024|15/03/2024"}));
    // El IVA y la cuenta corriente sin recortar; la última columna de la cuenta corriente es local.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Nombre, Cereales, NroAsiento, FCarga FROM IVA"), {"Nombre", "Cereales", "NroAsiento", "FCarga"}),
              QStringList{"  ESTACION NORTE  |1|57000001|15/03/2024 18:00:00"});
    // The branch row had no FPago and had 3 in AdicionalEdad; after the import the first holds
    // 15/03/2024 and the second is empty.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Detalle, Importe, FPago, AdicionalEdad FROM CtaCte"), {"Detalle", "Importe:N", "FPago", "AdicionalEdad"}),
              QStringList{" FAC A 2 |50.50|15/03/2024|"});
    // Los costos siguen al renglón nuevo; el que apunta a un renglón que no vino conserva su id.
    const qint64 nuevo = ValorConsulta("SELECT MIN(AsientoId) FROM Asientos WHERE NroAsiento = 57000001").toLongLong();
    // If the ids matched, the next check could not tell a relinked cost from one copied unchanged.
    EXPECT_NE(nuevo, primero);
    // The cost of 121 pointed at an exported line and now holds that line's new id. The cost of 2
    // pointed at the line of entry 57000000, which is not in the file, so there is nothing to
    // translate it to.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT AsientoId, NroAsiento, Debe FROM AsientosFabrica ORDER BY NroAsiento"), {"AsientoId", "NroAsiento", "Debe:N"}),
              (QStringList{QStringLiteral("%1|57000001|121.00").arg(nuevo), QStringLiteral("%1|57000002|2.00").arg(ya)}));

    // La misma rendición otra vez: el aviso, false y nada nuevo.
    const QStringList despues = Conteos();
    // Makes sure the first import did add rows; otherwise the equality after the second attempt
    // would hold even if nothing worked.
    EXPECT_NE(despues, antes);
    EXPECT_FALSE(clsVentasImpresion().ImportarRendicion(DiaRendicion));
    EXPECT_TRUE(dialogos().Textos().contains("Rendicion ya importada. Verifique datos")) << dialogos().Textos().join("\n").toStdString();
    EXPECT_EQ(Conteos(), despues);

    // Nada nuevo que rendir: el aviso y AsientoVentas queda.
    EXPECT_FALSE(clsVentasImpresion().ExportarRendicion());
    EXPECT_TRUE(dialogos().Textos().contains("No hay registros para exportar"));
    EXPECT_EQ(ValorConsulta("SELECT AsientoVentas FROM Parametros").toLongLong(), 57000002);
}

// Reaches the export through its command word, because the dialog with the list of changed fields
// is what is being checked.
TEST_P(RendicionVentas, LaExportacionDiceQueCamposNoLleganTalCualYEnQueFilas) {
    // El archivo no tiene escape: el salto de línea de los conceptos se pierde al leer, el tabulador
    // pasa a ser un blanco y el emoji un "?". La palabra de la caja de comandos dice cuántos y dónde.
    Sucursal();
    // The name contains both a tab and an emoji but counts as one changed field. With the two
    // concepts of 57000002 and the current account detail, that gives the 4 fields in 4 rows
    // expected below.
    EjecutarDirecto(QStringLiteral("UPDATE IVA SET Nombre = ? WHERE NroAsiento = 57000001"), {QString::fromUtf8("ESTACION\tNORTE \xF0\x9F\x98\x80")});
    EjecutarDirecto(QStringLiteral("UPDATE CtaCte SET Detalle = ? WHERE NroAsiento = 57000002"), {QString::fromUtf8("FAC A 2 \xF0\x9F\x98\x80")});
    ASSERT_TRUE(UsuarioPrueba::Ingresar(31, QStringLiteral("RENDIDOR"), {"mnuHerramientas"}, false));
    // Drops earlier messages so that the count of one dialog refers to this word alone.
    dialogos().Limpiar();
    ASSERT_TRUE(Palabras::Correr(QStringLiteral("EXPORTARRENDICION")));
    ASSERT_EQ(dialogos().Textos().size(), 1) << dialogos().Textos().join("\n").toStdString();
    const QString aviso = dialogos().Textos()[0];
    EXPECT_TRUE(aviso.startsWith("Rendición exportada en ")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("\n\nSe cambiaron 4 campos en 4 filas ")) << aviso.toStdString();
    // Cada fila nombrada por su asiento, su fecha y lo que es, no por su id.
    const auto fecha = [](qint64 asiento) {
        // Reads the date from the table and formats it with Formato, so the expected text does not
        // depend on a date layout written here.
        return Formato::Fecha(ValorConsulta(QStringLiteral("SELECT MIN(Fecha) FROM Asientos WHERE NroAsiento = %1").arg(asiento)).toDate());
    };
    const QString dos = QStringLiteral("Asiento 57000002 del ") + fecha(57000002);
    // The list goes file by file, journal first, then IVA, then current account. That is why the
    // lines of 57000002 come before the IVA row of 57000001.
    EXPECT_TRUE(aviso.endsWith(":\n" + dos + ", renglón 1: Concepto\n" + dos + ", renglón 2: Concepto\nAsiento 57000001 del " + fecha(57000001) +
                               ", fila 1 de IVA: Nombre\n" + dos + ", fila 1 de cuenta corriente: Detalle"))
        << aviso.toStdString();
    // El archivo lleva el tabulador como un blanco y el emoji como "?".
    EXPECT_TRUE(ContenidoArchivo(Archivo(Cierre(), "IVAVta")).contains("\tESTACION NORTE ?\t"));
}

// Each of the 20 rounds damages one line of one file, tries the import, checks that no table
// gained or lost rows and restores the file, so no damage carries over to the next round.
TEST_P(RendicionVentas, UnArchivoDanadoNoGrabaNadaYNombraLaLinea) {
    Sucursal();
    ASSERT_TRUE(clsVentasImpresion().ExportarRendicion());
    PasarALaCentral();
    const QString carpeta = clsVentasImpresion::CarpetaRendicion(DiaRendicion);
    QMap<QString, QByteArray> buenos;
    for (const QString& n : ArchivosRendicion) buenos[n] = ContenidoArchivo(Archivo(carpeta, n));
    const QStringList antes = Conteos();
    // Columnas con tipo de cada archivo (número, fecha, lógico) donde cae un valor que no se lee.
    const QMap<QString, QList<int>> tipadas = {{"AsientosVta", {5, 6, 8}}, {"IVAVta", {10, 17, 40}}, {"CtaCteVta", {2, 5, 9}}, {"AsientosFabricaVTA", {2, 16}}};
    // The fixed seed repeats the same 20 combinations in each run; the trace names the file, the
    // kind of damage and the round of a failure.
    std::mt19937 azar(20241215);
    const QStringList clases = {"corte", "numero", "fecha", "campo de más", "binario"};
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        const QString archivo = ArchivosRendicion[int(azar() % ArchivosRendicion.size())];
        const QString clase = clases[int(azar() % clases.size())];
        SCOPED_TRACE((archivo + " " + clase + " " + QString::number(vuelta)).toStdString());
        QList<QByteArray> lineas = buenos[archivo].split('\n');
        // The text ends in a line feed, so split leaves an empty last piece that must not be
        // chosen as a row.
        lineas.removeLast();   // después del último CR LF
        // Una fila entera (no la mitad de una partida por un salto de línea).
        QList<int> enteras;
        // A row broken by a line break has its tabs shared between two pieces, so neither reaches
        // the maximum. In AsientosVta this leaves the two lines of 57000001 as candidates.
        qsizetype maximo = 0;
        for (const QByteArray& x : lineas) maximo = qMax(maximo, x.count('\t'));
        for (int i = 0; i < lineas.size(); ++i)
            if (lineas[i].count('\t') == maximo) enteras << i;
        const int l = enteras[int(azar() % enteras.size())];
        QByteArray linea = lineas[l].chopped(1);   // sin el CR
        QList<QByteArray> campos = linea.split('\t');
        // Positions count from 0, as in the split fields: in AsientosVta 5 is the debit, 6 the
        // credit and 8 the date.
        const QList<int> cols = tipadas[archivo];
        const int col = cols[int(azar() % cols.size())];
        if (clase == "corte") {
            // Cortada después del tercer campo y antes del séptimo (una fila partida de verdad lo está
            // en un texto, y se une con el renglón siguiente).
            qsizetype desde = -1, hasta = -1;
            // The search starts at -1 so that the first lookup begins at character 0. After six
            // tabs, desde is the position of the third (k = 2) and hasta that of the sixth (k =
            // 5).
            for (int k = 0, pos = -1; k < 6; ++k) {
                pos = int(linea.indexOf('\t', pos + 1));
                if (k == 2) desde = pos;
                if (k == 5) hasta = pos;
            }
            // The random part goes from 0 to hasta - desde - 1, so the kept length lies between
            // desde + 1 and hasta: the third tab stays and the sixth is lost.
            linea = linea.left(desde + 1 + qsizetype(azar() % quint32(hasta - desde)));
        } else {
            // The bad value may land on a column of another type, such as 12,5x in a date, and
            // must be rejected there too. 31/02/2024 has the shape of a date but names no real
            // day. The binary value states its length of 4 because it contains a zero byte, which
            // would otherwise end it.
            if (clase == "numero") campos[col] = "12,5x";
            else if (clase == "fecha") campos[col] = "31/02/2024";
            else if (clase == "campo de más") campos << "SOBRA";
            else campos[col] = QByteArray("\x01\xff\x00\x7f", 4);
            linea = campos.join('\t');
        }
        // Puts back the CR removed above, so the chosen damage is the one difference from the good
        // file.
        lineas[l] = linea + '\r';
        QFile f(Archivo(carpeta, archivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The final line feed replaces the empty piece dropped after the split.
        f.write(lineas.join('\n') + '\n');
        f.close();
        // Imports twice, first for the error number and then for its text. The second attempt
        // fails in the same way because the first one stored nothing.
        const int numero = NumeroDeError([] { clsVentasImpresion().ImportarRendicion(DiaRendicion); });
        EXPECT_NE(numero, 0);
        QString descripcion;
        NumeroDeError([] { clsVentasImpresion().ImportarRendicion(DiaRendicion); }, nullptr, &descripcion);
        EXPECT_TRUE(descripcion.startsWith(QStringLiteral("Archivo %1%2.txt, línea ").arg(archivo, DiaRendicion.toString("ddMMyyyy"))))
            << descripcion.toStdString();
        EXPECT_EQ(Conteos(), antes);
        // Opening with WriteOnly truncates, so the good bytes fully replace the damaged ones; the
        // file is closed when g goes out of scope at the end of the round.
        QFile g(Archivo(carpeta, archivo));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(buenos[archivo]);
    }
    // Sin el archivo de la cuenta corriente no hay rendición; vacío, sí (sin cuenta corriente ni IVA).
    QFile::remove(Archivo(carpeta, "CtaCteVta"));
    EXPECT_NE(NumeroDeError([] { clsVentasImpresion().ImportarRendicion(DiaRendicion); }), 0);
    EXPECT_EQ(Conteos(), antes);
    QFile vacio(Archivo(carpeta, "CtaCteVta"));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    ASSERT_TRUE(clsVentasImpresion().ImportarRendicion(DiaRendicion));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento IN (57000001, 57000002)").toInt(), 4);
    // IVAVta still contains its row, yet it is not stored: an empty current account file leaves
    // both tables without rows while the four journal lines go in.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM IVA").toInt(), 0);
}

// Here the files can be split into fields correctly, but their contents break accounting rules,
// and the whole message is compared, not just its beginning.
TEST_P(RendicionVentas, ImportesFechasYAsientosQueLaContabilidadNoAdmiteNoEntran) {
    Sucursal();
    ASSERT_TRUE(clsVentasImpresion().ExportarRendicion());
    PasarALaCentral();
    const QString carpeta = clsVentasImpresion::CarpetaRendicion(DiaRendicion);
    const QByteArray bueno = ContenidoArchivo(Archivo(carpeta, "AsientosVta"));
    const QStringList antes = Conteos();
    const QList<QByteArray> lineas = bueno.split('\n');
    // Takes the line number from 1, as the messages do, and returns a full changed copy, leaving
    // the original lines for the next case. Each line keeps its CR because the split is by line
    // feed.
    auto conLinea = [&](int n, const std::function<QByteArray(QByteArray)>& cambio) {
        QList<QByteArray> l = lineas;
        l[n - 1] = cambio(l[n - 1]);
        return l.join('\n');
    };
    // Línea 1 y 2: el asiento 57000001 (121 al debe y al haber).
    struct Caso {
        QByteArray archivo;
        QString mensaje;
    };
    const QString archivo = QStringLiteral("Archivo AsientosVta15032024.txt, línea ");
    const Caso casos[] = {
        {conLinea(1, [](QByteArray b) { return b.replace("\t121\t0\t", "\t100000000000000000000\t0\t"); }),
         archivo + "1: El valor \"100000000000000000000\" de la columna Debe no es un número"},
        {conLinea(1, [](QByteArray b) { return b.replace("10/03/2024", "31/12/9999"); }),
         archivo + "1: la fecha 31/12/9999 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099) (columna Fecha)"},
        {conLinea(1, [](QByteArray b) { return b.replace("10/03/2024", "01/01/2023"); }),
         archivo + "1: La contabilidad esta cerrada al 31/12/2023. No se podrán ingresar movimientos anteriores a esta fecha"},
        {conLinea(2, [](QByteArray b) { return b.replace("\t0\t121\t", "\t0\t120\t"); }),
         archivo + "1: el asiento 57000001 no balancea: Debe 121.00 y Haber 120.00"},
        {conLinea(2, [](QByteArray b) { return b + "\n" + b; }), archivo + "3: el renglón %1 de la sucursal ya vino en la línea 2"},
    };
    for (const Caso& k : casos) {
        // The id in the repeated line message is known only at run time. It is primero + 1 because
        // Sucursal inserts the credit line immediately after the debit line.
        const QString esperado = k.mensaje.contains(QLatin1String("%1")) ? k.mensaje.arg(primero + 1) : k.mensaje;
        SCOPED_TRACE(esperado.toStdString());
        QFile f(Archivo(carpeta, "AsientosVta"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.archivo);
        f.close();
        QString descripcion;
        EXPECT_NE(NumeroDeError([] { clsVentasImpresion().ImportarRendicion(DiaRendicion); }, nullptr, &descripcion), 0);
        // PostgreSQL da el nombre de la columna Fecha en otra forma de mayúsculas.
        EXPECT_EQ(descripcion.toLower(), esperado.toLower());
        EXPECT_EQ(Conteos(), antes);
    }
    // El archivo bueno: cada asiento entra cuadrado, por la interfaz de asientos.
    QFile f(Archivo(carpeta, "AsientosVta"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bueno);
    f.close();
    ASSERT_TRUE(clsVentasImpresion().ImportarRendicion(DiaRendicion));
    // Subtracts the sums in the database, so an imbalance between the two entries would show as a
    // value other than zero.
    EXPECT_TRUE(Importe::Desde(ValorConsulta("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento IN (57000001, 57000002)")).EsCero());
}

// Checks one fixed-width record character by character, then an empty period, then a value too
// long for its field.
TEST_P(RendicionVentas, ArchivoDeVentasDeChatarra) {
    // The blanks around the document and the dot in the name are there to be removed: the record
    // carries 00000012345 and J PEREZ.
    const qint64 perez = crearCliente(ClientePrueba("J. PEREZ").nro(301).doc(" 12345 ").columna("AFIPDocumentoId", 96));
    // Writes header, total and one detail line under the same four-part key. Quantity 2.5 and
    // price 400 are fixed; the total is used for both the voucher and its detail line.
    auto comprobante = [&](qint64 numero, const QDate& fecha, const char* estado, const QString& total) {
        const basConexiones::Valores clave{"FC", "A", 5, numero};
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c) VALUES (?, ?, ?, ?, ?, ?, ?)",
                        clave + basConexiones::Valores{QDateTime(fecha, QTime(0, 0)), perez, estado});
        EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, totall_t) VALUES (?, ?, ?, ?, ?)", clave + basConexiones::Valores{total});
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, cantid_d, precde_d, totall_d) VALUES (?, ?, ?, ?, 1, 7, 2.5, 400, ?)",
                        clave + basConexiones::Valores{total});
    };
    comprobante(123, QDate(2024, 3, 7), "A", "1210.5");
    comprobante(124, QDate(2024, 3, 8), "B", "99");   // anulado
    const QString ruta = basGeneral::RutaLocal(QStringLiteral("c:\\CHATARRA.TXT"));
    ASSERT_TRUE(clsVentasImpresion().ExportarChatarra(QDate(2024, 3, 1), QDate(2024, 3, 31)));
    // Amounts are in hundredths without a decimal point: 1210.5 becomes 000000121050 and 2.5
    // becomes 00000250. 000000048400 is 484.00, which equals 400 x 1.21. The name is filled with
    // blanks to 25 characters, 7 + 18.
    const QStringList campos = {"032", "0005", "00000123", "07032024", "96", "00000012345", "J PEREZ" + QString(18, ' '), "000000121050", "000000000000",
                                "000000121050", "07", "00000250", "01", "000000048400", "000000121050", "1", "000000000000"};
    EXPECT_EQ(ContenidoArchivo(ruta), RenglonesCrLf({campos.join("")}));
    // Un período sin comprobantes deja el archivo vacío.
    ASSERT_TRUE(clsVentasImpresion().ExportarChatarra(QDate(2024, 4, 1), QDate(2024, 4, 30)));
    EXPECT_EQ(ContenidoArchivo(ruta), QByteArray());
    // Un número que no cabe: el mensaje del campo con la línea, y el archivo queda como estaba.
    comprobante(123456789, QDate(2024, 5, 2), "A", "1");
    QString descripcion;
    // The voucher number has nine digits and its field holds eight, as in 00000123.
    NumeroDeError([] { clsVentasImpresion().ExportarChatarra(QDate(2024, 5, 1), QDate(2024, 5, 31)); }, nullptr, &descripcion);
    EXPECT_TRUE(descripcion.contains("(línea 1). Los archivos quedaron como estaban.")) << descripcion.toStdString();
    // Empty is the state left by the April export, so this shows that the failed run did not touch
    // the file.
    EXPECT_EQ(ContenidoArchivo(ruta), QByteArray());
}

TEST_P(RendicionVentas, UnProgramaMatadoMientrasImportaDejaLaRendicionEnteraONada) {
    // Una rendición grande: 1500 asientos de dos renglones.
    basConexiones::Transaccion t;
    // Numbers run from 57000001 to 57001500. Each turn adds a debit and a credit of 10, giving
    // 3000 lines, and each tenth turn adds a current account row, giving 150.
    for (int i = 1; i <= 1500; ++i) {
        basConexiones::Ejecutar("INSERT INTO Asientos (NroAsiento, CuentaContableId, Debe, Haber, Concepto, Fecha) VALUES (?, ?, 10, 0, 'V', ?), (?, ?, 0, 10, 'V', ?)",
                                {57000000 + i, caja, QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 57000000 + i, ventas, QDateTime(QDate(2024, 3, 10), QTime(0, 0))});
        if (i % 10 == 0)
            basConexiones::Ejecutar("INSERT INTO CtaCte (NroAsiento, ClienteId, Importe, Fecha) VALUES (?, ?, 10, ?)",
                                    {57000000 + i, cliente, QDateTime(QDate(2024, 3, 10), QTime(0, 0))});
    }
    // The commit has to come before the child processes, which open their own connections and see
    // committed rows only.
    t.Commit();
    ASSERT_TRUE(clsVentasImpresion().ExportarRendicion());
    const QString destino = clsVentasImpresion::CarpetaRendicion(DiaRendicion);
    QDir().mkpath(destino);
    // There is no previous removal here, so the destination folder must not already contain these
    // files.
    for (const QString& n : ArchivosRendicion) ASSERT_TRUE(QFile::copy(Archivo(Cierre(), n), Archivo(destino, n)));
    // Deletes above 57000000, which covers everything created in this test. It also has to run
    // after each cut: a complete import left in place would make the next one stop as already
    // imported.
    auto borrarRendida = [] {
        for (const char* tabla : {"AsientosFabrica", "IVA", "CtaCte", "Asientos"})
            EjecutarDirecto(QStringLiteral("DELETE FROM %1 WHERE NroAsiento > 57000000").arg(QLatin1String(tabla)));
    };
    borrarRendida();
    // The seed repeats the waiting times, but the point the import has reached when it is cut
    // still depends on the speed of the machine.
    std::mt19937 azar(15122026);
    std::uniform_int_distribution<int> espera(0, 400);
    int enteras = 0;
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        // The child is a separate process and shares no variables with the test, so the database,
        // the data folder and the day travel as arguments.
        auto p = LanzarHijo({"rendicionVentas", bases().Cadena(), Entorno::CarpetaDatos(), DiaRendicion.toString("dd/MM/yyyy")});
        CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        // Forces the counts below through newly opened connections, so they read what the killed
        // process really left in the database.
        basConexiones::CerrarConexiones();
        const int asientos = ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento > 57000000").toInt();
        const int ctacte = ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento > 57000000").toInt();
        // Both tables have to agree. For example, 3000 lines with 0 current account rows would
        // mean that the import was stored in parts.
        EXPECT_TRUE((asientos == 0 && ctacte == 0) || (asientos == 3000 && ctacte == 150)) << asientos << " " << ctacte;
        if (asientos > 0) ++enteras;
        borrarRendida();
    }
    if (!esPostgres()) {
        Recordset ic = basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
    // Sin cortes la misma rendición entra entera.
    ASSERT_TRUE(clsVentasImpresion().ImportarRendicion(DiaRendicion));
    // Shows that the four interrupted attempts left nothing behind that prevents a complete
    // import.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento > 57000000").toInt(), 3000);
}

} // namespace

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
ERP_INSTANCIAR_MOTORES(RendicionVentas);
