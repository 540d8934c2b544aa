// El período de tesorería en el programa que arranca el usuario, sobre la empresa de demostración:
// las tres palabras registradas con su ítem; la exportación del asiento de una minuta con IVA a las
// plantillas de la instalación, los sueldos de diciembre incorporados desde el banco y la copia: sin
// segundo servidor configurado lo dice; con una carpeta que tiene la empresa sin ese asiento, lo copia.
#include "EntornoPrueba.h"
#include "IntegracionPrueba.h"
#include "ProgramaPrueba.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

TEST(ProgramaPeriodoCaja, LasTresPalabrasCorrenDesdeLaCajaDeComandos) {
    QTemporaryDir dir;
    crearPlantillasIntegracion(dir.path() + QStringLiteral("/plantillas"));
    QDir().mkpath(dir.path() + QStringLiteral("/trabajo"));
    const QByteArray instalacion = "IntegracionPlantillas=" + dir.path().toUtf8() + "/plantillas\nIntegracionCarpeta=" + dir.path().toUtf8() + "/trabajo\n";
    const QString integracion = QStringLiteral("mnuHerramientas>Text1=INTEGRACION>?entrada=12000003>?entrada=31/01/2026>Command1");
    const QString sueldos = QStringLiteral("mnuHerramientas>Text1=SUELDOS>?entrada=01010102>Command1>tool_Zoom+");
    const QString copia = QStringLiteral("mnuHerramientas>Text1=COPIA_ASIENTO>?entrada=12000003>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {integracion, sueldos, copia}, instalacion);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(QStringLiteral(" | "));
    for (const char* p : {"INTEGRACION", "SUELDOS", "COPIA_ASIENTO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuMovCaja").arg(QLatin1String(p)))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("Las tablas de la contabilidad quedaron listas."))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("Se incorporaron 3 órdenes de pago de sueldos."))) << todo.toStdString();
    EXPECT_TRUE(s.Tiene(QStringLiteral("abrir ") + sueldos + QStringLiteral(" FrmVistaPrevia"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("No está configurado el segundo servidor"))) << todo.toStdString();
    // La minuta del asiento 12000003 y su factura, en las tablas de la carpeta de trabajo.
    const TablaDbf diario = TablaDbf::Abrir(TablaDbf::Ubicar(dir.path() + QStringLiteral("/trabajo"), QStringLiteral("zcodia")));
    EXPECT_GT(diario.Registros(), 1);
    EXPECT_EQ(diario.Valor(0, QStringLiteral("Nro_Asi")).toString(), QStringLiteral("12000003"));
    const TablaDbf iva = TablaDbf::Abrir(TablaDbf::Ubicar(dir.path() + QStringLiteral("/trabajo"), QStringLiteral("zivareg")));
    EXPECT_GE(iva.Registros(), 1);

    // El segundo servidor: una carpeta con una copia de la empresa sin el asiento 12000003.
    const QString segundo = dir.path() + QStringLiteral("/segundo");
    QDir().mkpath(segundo);
    ASSERT_TRUE(QFile::copy(dir.path() + QStringLiteral("/datos/demo.db"), segundo + QStringLiteral("/demo.db")));
    auto contar = [](const QString& archivo, const QString& sql) {
        qint64 n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("periodo"));
            db.setDatabaseName(archivo);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql));
            if (q.isSelect() && q.next()) n = q.value(0).toLongLong();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("periodo"));
        return n;
    };
    for (const char* t : {"Asientos", "CtaCte", "IVA"})
        contar(segundo + QStringLiteral("/demo.db"), QStringLiteral("DELETE FROM %1 WHERE NroAsiento = 12000003").arg(QLatin1String(t)));
    const qint64 renglones = contar(dir.path() + QStringLiteral("/datos/demo.db"),
                                    QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 12000003"));
    const qint64 prefijo = contar(dir.path() + QStringLiteral("/datos/demo.db"), QStringLiteral("SELECT CajaPrefijoAsiento FROM Parametros"));
    const Sonda c = CorrerPrograma(dir.path(), {copia}, instalacion + "SegundoServidorServidor=" + segundo.toUtf8() + "\n");
    ASSERT_EQ(c.codigo, 0) << c.salida.toStdString();
    EXPECT_TRUE(c.lineas.join(QStringLiteral(" | ")).contains(QStringLiteral("El asiento 12000003 quedó copiado en el segundo servidor.")))
        << c.lineas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(renglones, 0);
    EXPECT_EQ(contar(segundo + QStringLiteral("/demo.db"), QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 12000003")), renglones);
    EXPECT_EQ(contar(dir.path() + QStringLiteral("/datos/demo.db"), QStringLiteral("SELECT CajaPrefijoAsiento FROM Parametros")), prefijo + 1);
}

} // namespace
