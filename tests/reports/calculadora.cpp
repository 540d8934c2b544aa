// La calculadora: la cuenta por secuencias de teclas y la ventana con su apertura desde otra
// pantalla (Insert lleva el valor, Suprimir o la cruz no llevan nada).
#include "EntornoPrueba.h"
#include "core/sesion/Globales.h"
#include "platform/ucImage.h"
#include "reports/Calculadora.h"
#include "reports/FrmCalculadora.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

/// Pulsa las teclas de la secuencia, separadas por blancos, en la cuenta.
void PulsarTeclas(Calculadora& c, const QString& secuencia) {
    for (const QString& t : secuencia.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (t.size() == 1 && t[0].isDigit()) c.Digito(t[0].digitValue());
        else if (t == QLatin1String(".")) c.Punto();
        else if (t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("x") || t == QLatin1String("/"))
            c.Operador(t[0]);
        else if (t == QLatin1String("=")) c.Igual();
        else if (t == QLatin1String("CE")) c.Borrar();
        else if (t == QLatin1String("Back")) c.Retroceso();
        else if (t == QLatin1String("+/-")) c.CambiarSigno();
        else if (t == QLatin1String("Raiz")) c.Raiz();
        else if (t == QLatin1String("M+")) c.MemoriaSumar();
        else if (t == QLatin1String("M-")) c.MemoriaRestar();
        else if (t == QLatin1String("MR")) c.MemoriaLeer();
        else if (t == QLatin1String("MC")) c.MemoriaBorrar();
        else ADD_FAILURE() << "tecla desconocida " << t.toStdString();
    }
}

class VentanaCalculadora : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        Globales::ValorCalculadora = QVariant();
    }
};


TEST(Calculadora, SecuenciasDeTeclas) {
    struct Caso { const char* inicio; const char* teclas; const char* pantalla; };
    const Caso casos[] = {
        {"150", "2", "1502"},                      // abierta sobre un importe, se sigue escribiendo
        {"150", "+ 2 =", "152"},                   // el importe queda como primer operando
        {"0", "2 + 3 +", "5"},                     // el segundo operador muestra el parcial
        {"0", "2 + 3 + 4 =", "9"},
        {"0", "5 + +", "10"},
        {"0", "5 + 3 =", "8"},
        {"0", "5 + 3 = 2", "82"},                  // después del "=" se sigue escribiendo
        {"0", "5 + 3 + . 5 =", "8.5"},
        {"0", "7 / 0 =", "Error "},
        {"0", "7 / 0 = 4", "4"},                   // después del error empieza un número nuevo
        {"0", "7 / 0 = 4 + 1 =", "5"},
        {"0", "0 0 7", "7"},
        {"0", ". 0", "0.0"},
        {"0", "1 . 5 . 2", "1.52"},                // un solo punto
        {"0", "5 x 4 =", "20"},
        {"0", "2 - 5 =", "-3"},
        {"0", "1 / 3 =", "0.333333333333333"},
        {"0", "4 +/- Raiz", "Error "},             // raíz de un negativo
        {"0", "4 +/- Raiz 9 Raiz", "3"},
        {"0", "5 M+ M+ MR", "10"},
        {"0", "5 M+ M+ MR 3", "3"},                // después de MR empieza un número nuevo
        {"0", "5 M- MR", "-5"},
        {"0", "5 M+ MC MR", "0"},
        {"0", "1 2 3 Back", "12"},
        {"0", "5 Back Back", ""},                  // sobre la pantalla vacía no hace nada
        {"0", "5 + 3 CE", "0"},
        {"0", "5 + 3 CE 2 =", "2"},                // CE también olvida el operador
        {"12.5", "+/-", "-12.5"},
        {"0", "9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 =", "9.9999998E+15"},
    };
    for (const Caso& k : casos) {
        Calculadora c;
        c.SetPantalla(QString::fromLatin1(k.inicio));
        PulsarTeclas(c, QString::fromLatin1(k.teclas));
        EXPECT_EQ(c.Pantalla(), QString::fromLatin1(k.pantalla)) << k.inicio << " | " << k.teclas;
    }
}

TEST(Calculadora, ElErrorVuelveAEmpezar) {
    Calculadora c;
    PulsarTeclas(c, "7 / 0 =");
    EXPECT_EQ(c.Pantalla(), Calculadora::TextoError);
    EXPECT_FALSE(c.Escribiendo());
    EXPECT_EQ(c.Indicador(), QString("/"));   // el indicador sigue mostrando el último operador
    PulsarTeclas(c, "+ 2 =");   // el operando anterior volvió a 0
    EXPECT_EQ(c.Pantalla(), QString("2"));
    EXPECT_EQ(c.Memoria(), QString("0"));
}

TEST(Calculadora, LecturaYTextoDeLosNumeros) {
    const std::pair<const char*, double> lecturas[] = {
        {"12.5abc", 12.5}, {"  -3", -3}, {"", 0}, {"abc", 0}, {"1E3", 1000}, {"2e-2x", 0.02}, {"1e", 1},
        {".", 0}, {"-.5", -0.5}, {"Error ", 0}, {"1.2.3", 1.2}, {"+7", 7}, {"1,5", 1},
    };
    for (const auto& [texto, valor] : lecturas) EXPECT_DOUBLE_EQ(Calculadora::LeerNumero(texto), valor) << texto;
    const std::pair<double, const char*> textos[] = {
        {1e15, "1E+15"}, {0.00001, "1E-05"}, {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {2.5, "2.5"}, {-1234.75, "-1234.75"},
    };
    for (const auto& [valor, texto] : textos) EXPECT_EQ(Calculadora::TextoNumero(valor), QString(texto)) << texto;
}

TEST_F(VentanaCalculadora, InsertLlevaElValorYCierra) {
    Globales::ValorCalculadora = 99.0;   // de una apertura anterior
    FrmCalculadora f;
    EXPECT_TRUE(Globales::ValorCalculadora.isNull());   // al cargarse se vacía
    EXPECT_EQ(f.windowTitle(), QString("Calculadora"));
    EXPECT_EQ(f.Display(), QString("0"));
    f.SetDisplay("12.5");
    f.show();
    QTest::keyClick(&f, Qt::Key_Insert);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_FALSE(f.isVisible());
    ASSERT_FALSE(Globales::ValorCalculadora.isNull());
    EXPECT_DOUBLE_EQ(Globales::ValorCalculadora.toDouble(), 12.5);
}

TEST_F(VentanaCalculadora, SuprimirOLaCruzNoLlevanNada) {
    {
        FrmCalculadora f;
        f.SetDisplay("12.5");
        f.show();
        QTest::keyClick(&f, Qt::Key_Delete);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(Globales::ValorCalculadora.isNull());
    }
    {
        FrmCalculadora f;
        f.SetDisplay("12.5");
        f.show();
        f.close();
        EXPECT_TRUE(Globales::ValorCalculadora.isNull());
    }
}

TEST_F(VentanaCalculadora, TeclasPorLoQueEscriben) {
    FrmCalculadora f;
    f.show();
    QTest::keyClicks(&f, "5+3");
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.Display(), QString("8"));
    QTest::keyClick(&f, Qt::Key_Escape);   // pone en cero, no cierra
    EXPECT_EQ(f.Display(), QString("0"));
    EXPECT_TRUE(f.isVisible());
    // Del teclado numérico: dígitos, punto, "*" multiplica, "/" divide, Enter es "=".
    QTest::keyClick(&f, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Slash, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.Display(), QString("5"));
    QTest::keyClicks(&f, "x3-1");
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.Display(), QString("14"));
    QTest::keyClick(&f, Qt::Key_Backspace);
    EXPECT_EQ(f.Display(), QString("1"));
    QTest::keyClicks(&f, "q=");   // teclas que no son de la calculadora no hacen nada
    EXPECT_EQ(f.Display(), QString("1"));
    // Un botón enfocado no recibe el Enter: la ventana lo ve antes.
    QTest::keyClick(f.cmdNumber[7], Qt::Key_Return);
    EXPECT_EQ(f.Display(), QString("1"));
}

TEST_F(VentanaCalculadora, BotonesEImagenes) {
    FrmCalculadora f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cmdNumber[7]->click();
    f.cmdOperator[2]->click();   // "x"
    f.cmdNumber[6]->click();
    f.cmdIsEqualTo->click();
    EXPECT_EQ(f.Display(), QString("42"));
    EXPECT_EQ(f.Label1->text(), QString("x"));
    f.cmdSqrt->click();
    EXPECT_EQ(f.Display(), QString("6.48074069840786"));
    f.cmdCE->click();
    // El teclado de imágenes: 1, "+", 2, "=".
    ASSERT_EQ(f.Img.size(), 18u);
    for (int i : {1, 11, 2, 16}) QTest::mouseClick(f.Img[size_t(i)], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(f.Display(), QString("3"));
    QTest::mouseClick(f.Img[17], Qt::LeftButton, {}, QPoint(2, 2));   // la placa no hace nada
    EXPECT_EQ(f.Display(), QString("3"));
    // Veinte cifras o más achican la letra de la pantalla al dar "=".
    f.SetDisplay("12345678901234567890");
    f.cmdIsEqualTo->click();
    EXPECT_EQ(f.lblDisplay->font().pointSize(), 10);
    f.SetDisplay("1");
    f.cmdIsEqualTo->click();
    EXPECT_EQ(f.lblDisplay->font().pointSize(), 15);
}

TEST_F(VentanaCalculadora, AyudaDeLasTeclas) {
    FrmCalculadora f;
    f.Command2->click();
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    const QStringList lineas = dialogos().Mostrados()[0].texto.split('\n');
    EXPECT_EQ(lineas.value(0), QString("Teclas de funcionamiento"));
    EXPECT_EQ(lineas.value(2), QString("Suprimir\tPara cerrar la calculadora"));
    EXPECT_EQ(lineas.value(14), QString("/\tDivide"));
    EXPECT_EQ(lineas.last(), QString("y llevarlo a esta columna con la tecla Insert."));
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, 0);
}

TEST_F(VentanaCalculadora, AperturaDesdeOtraPantalla) {
    // Así la abre el arqueo: sobre el total, y lee lo que el usuario llevó.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<FrmCalculadora*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Display(), QString("1530.25"));
        QTest::keyClicks(f, "-30.25");
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(f, Qt::Key_Insert);
    });
    const QVariant v = FrmCalculadora::Calcular(nullptr, "1530.25");
    ASSERT_FALSE(v.isNull());
    EXPECT_DOUBLE_EQ(v.toDouble(), 1500);

    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<FrmCalculadora*>(QApplication::activeModalWidget())) f->close();
    });
    EXPECT_TRUE(FrmCalculadora::Calcular(nullptr, "10").isNull());
}

} // namespace
