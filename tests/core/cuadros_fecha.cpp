// Lo que se escribe en un cuadro de fechas de cualquier ventana (CajasFecha): se lee entero al dejar
// el cuadro; una fecha que no existe se dice y el cuadro sigue con la que tenía. El cuadro de Qt lo
// tomaba por partes: "31/02/2026" sobre el texto entero elegido caía en el año (20/12/3102), un "31"
// en el día de febrero no se tomaba, y al dejarlo quedaba otra fecha sin decir nada.
#include "EntornoPrueba.h"
#include "core/base/CajasFecha.h"
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

class CuadrosFecha : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        auto* l = new QVBoxLayout(&ventana);
        fecha = new QDateEdit(&ventana);
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setMinimumDate(QDate(1900, 1, 1));
        fecha->setCalendarPopup(true);
        mes = new QDateEdit(&ventana);
        mes->setDisplayFormat(Formato::MesAnio);
        otro = new QLineEdit(&ventana);
        for (QWidget* w : {static_cast<QWidget*>(fecha), static_cast<QWidget*>(mes), static_cast<QWidget*>(otro)}) l->addWidget(w);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    static QLineEdit* Texto(QDateEdit* d) { return d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }
    /// Elige el texto entero del cuadro (clic y Ctrl+A) y escribe tecla por tecla.
    static void EscribirTodo(QDateEdit* d, const QString& teclas) {
        QTest::mouseClick(Texto(d), Qt::LeftButton, {}, QPoint(4, Texto(d)->height() / 2));
        QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d, teclas);
    }
    QWidget ventana;
    QDateEdit* fecha = nullptr;
    QDateEdit* mes = nullptr;
    QLineEdit* otro = nullptr;
};

TEST_F(CuadrosFecha, LoEscritoSeLeeEnteroAlDejarElCuadro) {
    const QDate tenia(2026, 12, 20);
    const struct {
        const char* teclas;
        QDate mientras;      // la fecha del cuadro mientras se escribe: solo una entera (con el año entero) que admite
        Qt::Key deja;        // la tecla con que se deja (o se toma) lo escrito
        const char* aviso;   // vacío: se toma
        QDate queda;
    } casos[] = {
        {"31/02/2026", tenia, Qt::Key_Tab, "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. El cuadro sigue con 20/12/2026.",
         tenia},
        {"15/03/2026", QDate(2026, 3, 15), Qt::Key_Tab, "", QDate(2026, 3, 15)},
        {"1/2/26", tenia, Qt::Key_Return, "", QDate(2026, 2, 1)},
        {"29/02/2023", tenia, Qt::Key_Return,
         "La fecha \"29/02/2023\" no existe: febrero de 2023 tiene 28 días. El cuadro sigue con 20/12/2026.", tenia},
        {"12/1", tenia, Qt::Key_Tab, "La fecha \"12/1\" no es una fecha: se escribe día, mes y año (31/12/2024). El cuadro sigue con 20/12/2026.",
         tenia},
        {"01/01/1899", tenia, Qt::Key_Tab,
         "La fecha \"01/01/1899\" está fuera de las que admite el cuadro (del 01/01/1900 al 31/12/2099). El cuadro sigue con 20/12/2026.",
         tenia},
        {"10-05-2026", QDate(2026, 5, 10), Qt::Key_Return, "", QDate(2026, 5, 10)},
        {"30/02/2026", tenia, Qt::Key_Escape, "", tenia},                // Escape deja lo escrito
        {"15/03/2026", QDate(2026, 3, 15), Qt::Key_Escape, "", tenia},   // también una fecha ya tomada
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        fecha->setDate(tenia);
        dialogos().Limpiar();
        EscribirTodo(fecha, QString::fromUtf8(c.teclas));
        EXPECT_EQ(Texto(fecha)->text(), QString::fromUtf8(c.teclas)) << "se ve lo que se escribe";
        // Mientras se escribe, el cuadro toma solo una fecha entera que admite (como el de Qt): quien lo
        // lee sin dejarlo (un menú) ve la escrita; lo que no es una fecha no se toma.
        EXPECT_EQ(fecha->date(), c.mientras);
        EXPECT_TRUE(CajasFecha::Escribiendo(fecha));
        QTest::keyClick(fecha, c.deja);
        EXPECT_EQ(dialogos().Textos(), QString::fromUtf8(c.aviso).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(fecha->date(), c.queda);
        EXPECT_EQ(Texto(fecha)->text(), c.queda.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_FALSE(CajasFecha::Escribiendo(fecha));
        if (c.deja == Qt::Key_Tab) {
            EXPECT_EQ(QApplication::focusWidget(), QString::fromUtf8(c.aviso).isEmpty() ? static_cast<QWidget*>(mes) : static_cast<QWidget*>(fecha))
                << "Tab deja el cuadro (uno rechazado sigue en el cuadro)";
        }
    }
    // Un clic afuera (el foco que sale) también toma lo escrito; letras no escriben.
    fecha->setDate(QDate(2026, 12, 20));
    EscribirTodo(fecha, QStringLiteral("3x1/0y2/2026"));
    EXPECT_EQ(Texto(fecha)->text(), "31/02/2026");
    dialogos().Limpiar();
    otro->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialogos().Textos().size(), 1);
    EXPECT_EQ(fecha->date(), QDate(2026, 12, 20));
}

// Sin elegir el texto entero: la primera tecla reemplaza la parte donde está el cursor (el día al
// entrar con Tab o con un clic al principio), "/" pasa a la parte siguiente, y el día que no existe
// en el mes del cuadro se dice (el cuadro de Qt no tomaba el "31" y dejaba el día que tenía).
TEST_F(CuadrosFecha, EntrandoConTabOConUnClicSeEscribePorPartes) {
    fecha->setDate(QDate(2026, 2, 20));
    otro->setFocus();
    fecha->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(fecha, QStringLiteral("15/03/2027"));
    EXPECT_EQ(Texto(fecha)->text(), "15/03/2027");
    QTest::keyClick(fecha, Qt::Key_Tab);
    EXPECT_EQ(fecha->date(), QDate(2027, 3, 15));

    fecha->setDate(QDate(2026, 2, 20));
    QTest::mouseClick(Texto(fecha), Qt::LeftButton, {}, QPoint(4, Texto(fecha)->height() / 2));
    dialogos().Limpiar();
    QTest::keyClicks(fecha, QStringLiteral("31"));
    EXPECT_EQ(Texto(fecha)->text(), "31/02/2026");
    QTest::keyClick(fecha, Qt::Key_Return);
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. El cuadro sigue con 20/02/2026."});
    EXPECT_EQ(fecha->date(), QDate(2026, 2, 20));

    // Borrar y volver a escribir una parte.
    QTest::mouseClick(Texto(fecha), Qt::LeftButton, {}, QPoint(4, Texto(fecha)->height() / 2));
    QTest::keyClick(fecha, Qt::Key_End);
    for (int i = 0; i < 4; ++i) QTest::keyClick(fecha, Qt::Key_Backspace);
    QTest::keyClicks(fecha, QStringLiteral("2028"));
    QTest::keyClick(fecha, Qt::Key_Return);
    EXPECT_EQ(fecha->date(), QDate(2028, 2, 20));
}

// Un cuadro de un mes ("yyyy/MM") lee año y mes enteros y da el día 1.
TEST_F(CuadrosFecha, UnCuadroDeMesLeeAnioYMes) {
    mes->setDate(QDate(2026, 12, 1));
    dialogos().Limpiar();
    EscribirTodo(mes, QStringLiteral("2026/13"));
    QTest::keyClick(mes, Qt::Key_Return);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El mes \"2026/13\" no existe: el mes va de 1 a 12. El cuadro sigue con 2026/12."});
    EXPECT_EQ(mes->date(), QDate(2026, 12, 1));
    EscribirTodo(mes, QStringLiteral("2027/3"));
    QTest::keyClick(mes, Qt::Key_Return);
    EXPECT_EQ(mes->date(), QDate(2027, 3, 1));

    const struct { const char* texto; const char* formato; QDate fecha; const char* motivo; } lecturas[] = {
        {"2026/02", "yyyy/MM", QDate(2026, 2, 1), ""},
        {"02/2026", "MM/yyyy", QDate(2026, 2, 1), ""},
        {"2026/02/01", "yyyy/MM", QDate(), "El mes \"2026/02/01\" no es un mes: se escribe año y mes (2024/12)"},
        {"13/2026", "MM/yyyy", QDate(), "El mes \"13/2026\" no existe: el mes va de 1 a 12"},
        {"31/12/26", "dd/MM/yy", QDate(2026, 12, 31), ""},
    };
    for (const auto& l : lecturas) {
        const Formato::FechaEscrita f = CajasFecha::Leer(QString::fromUtf8(l.texto), QLatin1String(l.formato));
        EXPECT_EQ(f.fecha, l.fecha) << l.texto;
        EXPECT_EQ(f.motivo, QString::fromUtf8(l.motivo)) << l.texto;
    }
    // Los que llevan hora, nombres de meses u otro orden quedan como en Qt.
    for (const char* formato : {"dd/MM/yyyy HH:mm", "dd MMM yyyy", "yyyy-MM-dd", "HH:mm"})
        EXPECT_FALSE(CajasFecha::FormatoLeido(QLatin1String(formato))) << formato;
    for (const char* formato : {"dd/MM/yyyy", "d/M/yy", "yyyy/MM", "MM/yyyy"}) EXPECT_TRUE(CajasFecha::FormatoLeido(QLatin1String(formato))) << formato;
}

} // namespace
