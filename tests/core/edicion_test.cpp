// Edición tipada de cuadros, habilitación por máscara y orden de tabulación.
#include "EntornoPrueba.h"
#include "core/datos/basFunciones.h"
#include "core/base/ErrorErp.h"
#include "core/abm/basGeneralGrilla.h"
#include "platform/Grilla.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Importe.h"
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <functional>
#include <QtTest/QTest>

using namespace basFunciones;

namespace {

struct Paso {
    const char* nombre;
    const char* tag;
    const char* texto;
    int selInicio, selLargo;
    int tecla;               // KeyAscii (o TeclaSuprimir con esSupr)
    bool esSupr;
    const char* portapapeles;
    bool pasa;               // la tecla sigue su curso
    const char* textoFinal;  // después de aplicar la tecla si pasa
    int cursorFinal;         // -1 = no se mira
};

// Corre el filtro como lo llama una ventana (límites desde el Tag) y aplica la tecla si pasa.
CajaTexto Correr(const Paso& p, bool& pasa) {
    CajaTexto c;
    c.Tag = QString::fromUtf8(p.tag);
    c.Text = QString::fromUtf8(p.texto);
    c.SelStart = p.selInicio;
    c.SelLength = p.selLargo;
    int ascii = p.esSupr ? 0 : p.tecla, codigo = p.esSupr ? p.tecla : 0, ent = 0, dec = 0;
    bool neg = true;
    Sn_EdicionTxt(c, ascii, codigo, ent, dec, neg, QString::fromUtf8(p.portapapeles));
    pasa = p.esSupr ? codigo != 0 : ascii != 0;
    if (pasa && !p.esSupr) AplicarTecla(c, ascii);
    return c;
}

} // namespace

TEST(EdicionTipada, TablaDeCasos) {
    const Paso casos[] = {
        {"N(8,2) lleno: un dígito más se traga", "N(8,2)", "12345678", 8, 0, '9', false, "", false, "12345678", -1},
        {"N(8,2) lleno: el punto entra", "N(8,2)", "12345678", 8, 0, '.', false, "", true, "12345678.", 9},
        {"N(8,2) primer decimal", "N(8,2)", "12345678.", 9, 0, '1', false, "", true, "12345678.1", -1},
        {"N(8,2) segundo decimal", "N(8,2)", "12345678.1", 10, 0, '2', false, "", true, "12345678.12", -1},
        {"N(8,2) tercer decimal se traga", "N(8,2)", "12345678.12", 11, 0, '3', false, "", false, "12345678.12", -1},
        {"punto en cuadro vacío da 0.", "N(8,2)", "", 0, 0, '.', false, "", true, "0.", 2},
        {"punto tras el primer dígito", "N(8,2)", "123", 1, 0, '.', false, "", true, "1.23", 2},
        {"punto tras cuatro cifras que no caben como decimales", "N(8,2)", "12345", 1, 0, '.', false, "", false, "12345", -1},
        {"punto en un cuadro sin decimales (lo decide la lectura)", "N(5,0)", "12", 2, 0, '.', false, "", true, "12.", -1},
        {"segundo punto tras un grupo que no es de miles se traga", "N(5,2)", "1.2", 3, 0, '.', false, "", false, "1.2", -1},
        {"segundo punto tras un grupo de miles", "N(9,2)", "1.234", 5, 0, '.', false, "", true, "1.234.", -1},
        {"coma decimal tras los miles con punto", "N(9,2)", "1.234", 5, 0, ',', false, "", true, "1.234,", -1},
        {"tres cifras tras el punto: pueden ser miles", "N(9,2)", "1.23", 4, 0, '4', false, "", true, "1.234", -1},
        {"cuatro cifras tras el punto no son miles ni decimales", "N(9,2)", "1.234", 5, 0, '5', false, "", false, "1.234", -1},
        {"decimales tras la coma decimal", "N(9,2)", "1.234,5", 7, 0, '6', false, "", true, "1.234,56", -1},
        {"un tercer decimal tras la coma decimal se traga", "N(9,2)", "1.234,56", 8, 0, '7', false, "", false, "1.234,56", -1},
        {"un separador tras el decimal se traga", "N(9,2)", "1.234,5", 7, 0, '.', false, "", false, "1.234,5", -1},
        {"dos separadores seguidos se tragan", "N(9,2)", "12.", 3, 0, ',', false, "", false, "12.", -1},
        {"retroceso tras el punto borra como el cuadro", "N(3,2)", "123.45", 4, 0, TeclaRetroceso, false, "", true, "12345", 3},
        {"retroceso común pasa", "N(3,2)", "123.45", 6, 0, TeclaRetroceso, false, "", true, "123.4", -1},
        {"retroceso sobre selección con punto", "N(3,2)", "123.45", 2, 2, TeclaRetroceso, false, "", true, "1245", 2},
        {"menos al comienzo con tipo negativo", "N(-12,2)", "5", 0, 0, '-', false, "", true, "-5", -1},
        {"menos sin tipo negativo se traga", "N(12,2)", "5", 0, 0, '-', false, "", false, "5", -1},
        {"menos fuera del comienzo se traga", "N(-12,2)", "5", 1, 0, '-', false, "", false, "5", -1},
        {"segundo menos se traga", "N(-12,2)", "-5", 0, 0, '-', false, "", false, "-5", -1},
        {"dígito antes del menos se traga", "N(-12,2)", "-5", 0, 0, '7', false, "", false, "-5", -1},
        {"el menos no cuenta como entero", "N(-2,0)", "-1", 2, 0, '2', false, "", true, "-12", -1},
        {"letra en numérico se traga", "N(8,2)", "1", 1, 0, 'a', false, "", false, "1", -1},
        {"Ctrl+C pasa", "N(8,2)", "1", 1, 0, TeclaCopiar, false, "", true, "1", -1},
        {"pegar 1234.567 en N(6,2)", "N(6,2)", "9", 1, 0, TeclaPegar, false, "1234.567", false, "1234.57", 7},
        {"pegar texto sin número no pega", "N(1,0)", "9", 1, 0, TeclaPegar, false, "abc", false, "9", 1},
        {"la coma entra como se escribe", "N(8,2)", "1500", 4, 0, ',', false, "", true, "1500,", 5},
        {"la coma en el medio", "N(8,2)", "123", 1, 0, ',', false, "", true, "1,23", 2},
        {"pegar en cuadro de texto", "C(20)", "x", 1, 0, TeclaPegar, false, "hola mundo", false, "HOLA MUNDO", 10},
        {"letra en mayúscula", "C(5)", "ab", 2, 0, 'c', false, "", true, "abC", -1},
        {"C(n) respeta el largo", "C(2)", "AB", 2, 0, 'c', false, "", true, "AB", -1},
        {"tipo en minúscula no convierte", "c(5)", "", 0, 0, 'x', false, "", true, "x", -1},
        {"fecha sin filtro", "F()", "1", 1, 0, 'z', false, "", true, "1z", -1},
        {"Supr delante del punto borra como el cuadro", "N(3,2)", "123.45", 3, 0, TeclaSuprimir, true, "", true, "123.45", -1},
        {"Supr sobre selección con punto", "N(3,2)", "123.45", 3, 2, TeclaSuprimir, true, "", true, "123.45", -1},
        {"Supr común pasa", "N(3,2)", "123.45", 0, 0, TeclaSuprimir, true, "", true, "123.45", -1},
    };
    for (const auto& p : casos) {
        bool pasa = false;
        const CajaTexto c = Correr(p, pasa);
        EXPECT_EQ(pasa, p.pasa) << p.nombre;
        EXPECT_EQ(c.Text, QString::fromUtf8(p.textoFinal)) << p.nombre;
        if (p.cursorFinal >= 0) {
            EXPECT_EQ(c.SelStart, p.cursorFinal) << p.nombre;
        }
    }
}

// Pegar y tipear coinciden: el pegado deja los decimales que la caja admite (mitad lejos de
// cero) y un número que no cabe se rechaza entero, dejando la caja como estaba ("9").
TEST(EdicionTipada, PegadoEnCajaNumerica) {
    const struct { const char* tag; const char* portapapeles; const char* esperado; } casos[] = {
        {"N(7,7)", "0.1234567", "0.1234567"},
        {"N(8,4)", "2.00005", "2.0001"},
        {"N(8,4)", "-2.00005", "9"},            // negativo donde no se admite
        {"N(-8,4)", "-2.00005", "-2.0001"},
        {"N(6,2)", "1234.567", "1234.57"},
        {"N(3,2)", "12345", "9"},               // más enteros que los de la caja
        {"N(1,2)", "9.999", "9"},               // el redondeo lo lleva a 10.00
        {"N(2,2)", "9.999", "10.00"},
        {"N(16,2)", "123456789012.3456", "123456789012.35"},
        {"N(5,0)", "0.5", "1"},
        {"N(-5,2)", "-0.001", "0.00"},
        {"N(4,3)", ".5", "0.500"},
    };
    for (const auto& c : casos) {
        CajaTexto caja;
        caja.Tag = QString::fromLatin1(c.tag);
        caja.Text = QStringLiteral("9");
        caja.SelStart = 1;
        int ascii = TeclaPegar, codigo = 0, ent = 0, dec = 0;
        bool neg = false;
        Sn_EdicionTxt(caja, ascii, codigo, ent, dec, neg, QString::fromLatin1(c.portapapeles));
        EXPECT_EQ(ascii, 0) << c.tag << " " << c.portapapeles;
        EXPECT_EQ(caja.Text, QString::fromLatin1(c.esperado)) << c.tag << " " << c.portapapeles;
    }
}

// Lo pegado se lee entero, por la misma lectura que el control de la ventana: o es una cifra que el
// cuadro puede tener, o no se pega y el motivo lo dice (antes se tomaba el número del comienzo:
// "１２３" y "nan" daban 0.00, "1e20" 1.00, "1.5e3" 1.50, "12٣" 12.00 y "1.234,56" 1.23).
TEST(EdicionTipada, LoPegadoEsUnaCifraEnteraOSeRechazaConSuMotivo) {
    const QString noEs = QStringLiteral(" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)");
    const QString ajenas = QStringLiteral(" no es un número: lleva cifras que no son de 0 a 9");
    const QString ancho = QStringLiteral(" no cabe: el cuadro admite hasta 9 cifras enteras y 2 decimales");
    const struct {
        const char* tag;
        const char* pegado;
        const char* texto;    // lo que queda en el cuadro ("100.00" es lo que tenía)
        QString rechazo;
    } casos[] = {
        {"N(-9,2)", "１２３", "100.00", QStringLiteral("Lo pegado \"１２３\"") + ajenas},
        {"N(-9,2)", "١٢٣", "100.00", QStringLiteral("Lo pegado \"١٢٣\"") + ajenas},
        {"N(-9,2)", "12٣", "100.00", QStringLiteral("Lo pegado \"12٣\"") + ajenas},
        {"N(-9,2)", "nan", "100.00", QStringLiteral("Lo pegado \"nan\"") + noEs},
        {"N(-9,2)", "0x10", "100.00", QStringLiteral("Lo pegado \"0x10\"") + noEs},
        {"N(-9,2)", "12abc", "100.00", QStringLiteral("Lo pegado \"12abc\"") + noEs},
        {"N(-9,2)", "1e20", "100.00", Importe::DemasiadoGrande(QStringLiteral("Lo pegado \"1e20\""))},
        {"N(-9,2)", "12345678901", "100.00", QStringLiteral("Lo pegado \"12345678901\"") + ancho},
        {"N(-9,2)", "999999999.999", "100.00", QStringLiteral("Lo pegado \"999999999.999\"") + ancho},
        {"N(9,2)", "-5", "100.00", QStringLiteral("Lo pegado \"-5\" es negativo y el cuadro no admite negativos")},
        {"N(-9,2)", "1,5e3", "1500.00", QString()},
        {"N(-9,2)", "1.5e3", "1500.00", QString()},
        {"N(-9,2)", "1e-300", "0.00", QString()},
        {"N(-9,2)", "1.234,56", "1234.56", QString()},
        {"N(-9,2)", "1500,00", "1500.00", QString()},
        {"N(-9,2)", "1,234.56\r\n", "1234.56", QString()},   // una celda copiada de una planilla
        {"N(-9,2)", "-1,5", "-1.50", QString()},
        {"N(-9,2)", "", "100.00", QString()},                  // el portapapeles vacío no pega nada
        {"N(7,7)", "0,1234567", "0.1234567", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.pegado);
        CajaTexto caja;
        caja.Tag = QString::fromLatin1(c.tag);
        caja.Text = QStringLiteral("100.00");
        caja.SelStart = 2;
        int ascii = TeclaPegar, codigo = 0, ent = 0, dec = 0;
        bool neg = false;
        Sn_EdicionTxt(caja, ascii, codigo, ent, dec, neg, QString::fromUtf8(c.pegado));
        EXPECT_EQ(ascii, 0);
        EXPECT_EQ(caja.Text, QString::fromUtf8(c.texto));
        EXPECT_EQ(caja.Rechazo, c.rechazo);
        // La lectura pura, sin cuadro: lo mismo.
        const Pegado p = FormatoPegado(QString::fromUtf8(c.pegado), ent, dec, neg);
        EXPECT_EQ(p.motivo, c.rechazo);
        if (p.Bien() && !p.texto.isEmpty()) EXPECT_EQ(p.texto, QString::fromUtf8(c.texto));
    }
}

// Una tecla que el cuadro no toma se ve: el cuadro dice cuántas cifras toma (antes 20 cifras en
// "Gravado" quedaban en las 9 primeras sin un aviso, y "Grabar" guardaba 123,456,789.00).
TEST(EdicionTipada, LaTeclaQueNoEntraDiceLoQueAdmiteElCuadro) {
    const struct {
        const char* tag;
        const char* texto;
        int cursor;
        int tecla;
        const char* aviso;
    } casos[] = {
        {"N(-9,2)", "123456789", 9, '0', "El cuadro admite hasta 9 cifras enteras y 2 decimales"},
        {"N(-9,2)", "1.257", 5, '7', "El cuadro admite hasta 9 cifras enteras y 2 decimales"},
        {"N(-9,2)", "12", 2, 'a', "El cuadro admite hasta 9 cifras enteras y 2 decimales"},
        {"N(4,0)", "1234", 4, '5', "El cuadro admite hasta 4 cifras, sin decimales"},
        {"N(1,1)", "1", 1, '2', "El cuadro admite hasta 1 cifra entera y 1 decimal"},
        {"N(-9,2)", "1.5", 3, ',', "Los miles se separan de a tres cifras (1,234,567.50 o 1.234.567,50) y el decimal va una sola vez"},
        {"N(9,2)", "5", 0, '-', "El cuadro no admite negativos"},
        {"N(-9,2)", "-5", 0, '-', "El signo menos va una sola vez, adelante"},
        {"C(3)", "ABC", 3, 'd', "El cuadro admite hasta 3 caracteres"},
        {"N(-9,2)", "12", 2, '3', ""},
        {"N(-9,2)", "12", 2, TeclaRetroceso, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.texto + " " + char(c.tecla));
        CajaTexto caja;
        caja.Tag = QString::fromLatin1(c.tag);
        caja.Text = QString::fromLatin1(c.texto);
        caja.SelStart = c.cursor;
        int ascii = c.tecla, codigo = 0, ent = 0, dec = 0;
        bool neg = false;
        Sn_EdicionTxt(caja, ascii, codigo, ent, dec, neg, QString());
        EXPECT_EQ(caja.Aviso, QString::fromUtf8(c.aviso));
        EXPECT_TRUE(caja.Rechazo.isEmpty());
    }
    // Pegar en un cuadro de texto más de lo que admite lo corta y lo dice.
    CajaTexto texto;
    texto.Tag = QStringLiteral("C(5)");
    texto.MaxLength = 5;
    int ascii = TeclaPegar, codigo = 0, ent = 0, dec = 0;
    bool neg = false;
    Sn_EdicionTxt(texto, ascii, codigo, ent, dec, neg, QStringLiteral("abcdefgh"));
    EXPECT_EQ(texto.Text, QStringLiteral("ABCDE"));
    EXPECT_EQ(texto.Aviso, QStringLiteral("El cuadro admite hasta 5 caracteres"));
}

TEST(EdicionTipada, LimitesDelTipoVuelvenAlLlamador) {
    CajaTexto c;
    c.Tag = QStringLiteral("n(-12,3)");
    int ascii = '1', codigo = 0, ent = 0, dec = 0;
    bool neg = false;
    Sn_EdicionTxt(c, ascii, codigo, ent, dec, neg, QString());
    EXPECT_EQ(ent, 12);
    EXPECT_EQ(dec, 3);
    EXPECT_TRUE(neg);
    EXPECT_TRUE(c.Derecha);

    // Con límites dados no se lee el tipo.
    CajaTexto d;
    d.Tag = QStringLiteral("C(5)");
    d.Text = QStringLiteral("12");
    d.SelStart = 2;
    ascii = '3'; ent = 2; dec = 0; neg = false;
    Sn_EdicionTxt(d, ascii, codigo, ent, dec, neg, QString());
    EXPECT_EQ(ascii, 0) << "N(2,0) por los límites dados: un tercer entero se traga";

    // C() y C(n) enorme no tienen límite.
    for (const char* t : {"C()", "C(70000)"}) {
        CajaTexto e;
        e.Tag = QString::fromLatin1(t);
        e.MaxLength = 9;
        ascii = 'a'; ent = 0;
        Sn_EdicionTxt(e, ascii, codigo, ent, dec, neg, QString());
        EXPECT_EQ(e.MaxLength, 0) << t;
    }
}

TEST(EdicionTipada, CuadroSinTipoAceptaTreintaMayusculas) {
    CajaTexto c;
    for (int i = 0; i < 35; ++i) {
        int ascii = 'a' + (i % 26), codigo = 0, ent = 0, dec = 0;
        bool neg = true;
        Sn_EdicionTxt(c, ascii, codigo, ent, dec, neg, QString());
        AplicarTecla(c, ascii);
    }
    EXPECT_EQ(c.Tag, QStringLiteral("C(30)"));
    EXPECT_EQ(c.Text.size(), 30);
    EXPECT_EQ(c.Text, c.Text.toUpper());
}

TEST(EdicionTipada, FiltroSobreUnCuadroReal) {
    QLineEdit vacio;
    InstalarEdicion(&vacio);
    QTest::keyClicks(&vacio, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    EXPECT_EQ(vacio.text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
    EXPECT_EQ(vacio.property("Tag").toString(), QStringLiteral("C(30)"));

    QLineEdit num;
    num.setProperty("Tag", QStringLiteral("N(8,2)"));
    InstalarEdicion(&num);
    QTest::keyClicks(&num, QStringLiteral("12a345678.9x12"));
    EXPECT_EQ(num.text(), QStringLiteral("12345678.91"));
    EXPECT_TRUE(num.alignment() & Qt::AlignRight);

    QLineEdit vacioNum;
    vacioNum.setProperty("Tag", QStringLiteral("N(8,2)"));
    InstalarEdicion(&vacioNum);
    QTest::keyClicks(&vacioNum, QStringLiteral(".5"));
    EXPECT_EQ(vacioNum.text(), QStringLiteral("0.5"));

    QApplication::clipboard()->setText(QStringLiteral("1234.567"));
    QLineEdit pegar;
    pegar.setProperty("Tag", QStringLiteral("N(6,2)"));
    InstalarEdicion(&pegar);
    QTest::keyClick(&pegar, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pegar.text(), QStringLiteral("1234.57"));

    QLineEdit supr;
    supr.setProperty("Tag", QStringLiteral("N(3,2)"));
    supr.setText(QStringLiteral("123.45"));
    InstalarEdicion(&supr);
    supr.setCursorPosition(3);
    QTest::keyClick(&supr, Qt::Key_Delete);
    EXPECT_EQ(supr.text(), QStringLiteral("12345"));   // borra como el cuadro: la lectura al dejarlo no lo toma
}

TEST(EdicionTipada, CeldaDeGrillaEnEdicion) {
    Grilla g;
    g.SetCols(3);
    g.SetRows(1);
    g.AddItem(QStringLiteral("1\tABCDE\t12"));
    g.SetEditable(Grilla::EditaTecladoMouse);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.SetRow(1);
    g.SetCol(1);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.Editando());
    auto* editor = qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex()));
    ASSERT_NE(editor, nullptr);
    int enteros = 0, decimales = 0;
    bool negativo = true;

    // Columna sin tipo: queda "C(30)" y la letra entra en mayúscula.
    editor->setText(QStringLiteral("ab"));
    editor->setCursorPosition(2);
    int ascii = 'c', codigo = 0;
    basGeneral::Sn_EdicionTxt(g, QVariant(), 1, ascii, codigo, enteros, decimales, negativo);
    EXPECT_EQ(g.ColData(1).toString(), QStringLiteral("C(30)"));
    EXPECT_EQ(ascii, int('C'));

    // C(3) con un texto más largo: se corta y la tecla no entra.
    g.SetColData(1, QStringLiteral("C(3)"));
    editor->setText(QStringLiteral("ABCDE"));
    ascii = 'x';
    enteros = 0;
    basGeneral::Sn_EdicionTxt(g, QVariant(), 1, ascii, codigo, enteros, decimales, negativo);
    EXPECT_EQ(editor->text(), QStringLiteral("ABC"));
    EXPECT_EQ(ascii, 0);

    // N(2,0): una letra no entra; un tercer entero tampoco.
    g.SetColData(1, QStringLiteral("N(2,0)"));
    editor->setText(QStringLiteral("12"));
    editor->setCursorPosition(2);
    ascii = 'a';
    enteros = 0;
    basGeneral::Sn_EdicionTxt(g, QVariant(), 1, ascii, codigo, enteros, decimales, negativo);
    EXPECT_EQ(ascii, 0);
    EXPECT_EQ(enteros, 2);
    ascii = '3';
    enteros = 0;
    basGeneral::Sn_EdicionTxt(g, QVariant(), 1, ascii, codigo, enteros, decimales, negativo);
    EXPECT_EQ(ascii, 0);
}

TEST(HabilitarPorMascara, DiezBotones) {
    std::vector<QPushButton*> botones;
    std::vector<std::unique_ptr<QPushButton>> dueños;
    for (int i = 0; i < 10; ++i) {
        dueños.push_back(std::make_unique<QPushButton>());
        botones.push_back(dueños.back().get());
    }
    QString m = QStringLiteral("  1100000010 ");
    EXPECT_EQ(Sn_CtrlEnabled(botones, m), 0);
    EXPECT_EQ(m, QStringLiteral("1100000010"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(botones[i]->isEnabled(), i == 0 || i == 1 || i == 8) << i;

    // Un carácter que no es 0 ni 1 deja el control como estaba.
    Sn_CtrlEnabled(botones, QStringLiteral("0x1"));
    EXPECT_FALSE(botones[0]->isEnabled());
    EXPECT_TRUE(botones[1]->isEnabled());
    EXPECT_TRUE(botones[2]->isEnabled());

    // Una máscara más larga que el grupo falla en el primer faltante; los anteriores ya cambiaron.
    try {
        Sn_CtrlEnabled(botones, QStringLiteral("00000000000"));
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.contains(QStringLiteral("basFunciones.Sn_CtrlEnabled")));
    }
    EXPECT_FALSE(botones[9]->isEnabled());

    // La variante desde un índice: otro carácter deshabilita y se detiene al pasar el tope.
    int desde = 2;
    QString m2 = QStringLiteral("1x11111");
    Sn_CtrlEnabledInt(Grupo(botones), m2, desde, 4);
    EXPECT_TRUE(botones[2]->isEnabled());
    EXPECT_FALSE(botones[3]->isEnabled());
    EXPECT_TRUE(botones[4]->isEnabled());
    EXPECT_FALSE(botones[5]->isEnabled());
    EXPECT_EQ(desde, 5);
}

TEST(OrdenTabulacion, MarcosDeDatosPrimeroDeArribaAbajo) {
    QWidget w;
    auto marco = [&](int idx, int x, int y, int ancho, int alto) {
        auto* f = new QGroupBox(&w);
        f->setObjectName(QStringLiteral("FraData"));
        f->setProperty("Index", idx);
        f->setGeometry(x, y, ancho, alto);
        return f;
    };
    QGroupBox* f0 = marco(0, 0, 0, 300, 200);
    QGroupBox* f1 = marco(1, 0, 210, 400, 100);
    auto* salir = new QPushButton(&w); // fuera de los marcos: después
    salir->setGeometry(0, 0, 10, 10);
    auto* grilla = new QTableView(f1);
    grilla->setObjectName(QStringLiteral("FgrData"));
    grilla->setProperty("Index", 0);
    std::vector<QLineEdit*> txt;
    const int alturas[3] = {90, 10, 50};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(f0);
        t->setObjectName(QStringLiteral("TxtData"));
        t->setProperty("Index", i);
        t->move(10, alturas[i]);
        txt.push_back(t);
    }
    SetTabIndex(&w, 0, 0, 0, 0, 0);
    // txt1 (10) -> txt2 (50) -> txt0 (90) -> grilla
    EXPECT_EQ(txt[1]->nextInFocusChain(), txt[2]);
    EXPECT_EQ(txt[2]->nextInFocusChain(), txt[0]);
    QWidget* despues = txt[0]->nextInFocusChain();
    EXPECT_EQ(despues, grilla);
    EXPECT_EQ(w.width(), (400 * 15 + 200) / 15);
    EXPECT_EQ(w.height(), (310 * 15 + 750) / 15);

    // Sin marcos: 750 twips de alto y 200 de ancho.
    QWidget sola;
    SetTabIndex(&sola);
    EXPECT_EQ(sola.width(), 200 / 15);
    EXPECT_EQ(sola.height(), 750 / 15);

    // Un control suelto en un marco de datos (sin índice) no se puede ordenar.
    auto* suelto = new QLineEdit(f0);
    Q_UNUSED(suelto)
    EXPECT_THROW(SetTabIndex(&w), ErrorErp);
}

TEST(ResaltarAlEntrar, SeleccionaYPintaDeCian) {
    QLineEdit t;
    t.setText(QStringLiteral("hola"));
    DataGotFocus(&t);
    EXPECT_EQ(t.selectedText(), QStringLiteral("hola"));
    EXPECT_EQ(t.palette().color(QPalette::Base), QColor(0, 255, 255));
}

// Sobre un cuadro real: Ctrl+V, Mayús+Insert, "Pegar" del menú del cuadro, un texto soltado y lo que
// escribe un método de entrada pasan por la misma lectura (antes el menú, soltar y el método de
// entrada se saltaban el filtro, y Ctrl+V tomaba el número del comienzo).
class CuadroNumericoReal : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        caja.setProperty("Tag", QStringLiteral("N(-9,2)"));
        caja.setText(QStringLiteral("100.00"));
        InstalarEdicion(&caja);
        caja.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
        caja.setFocus();
    }
public:
    // Elige una acción del menú del cuadro ("&Paste", "Cu&t"), que se abre con el evento del botón derecho.
    void PorElMenu(const char* accion = "&Paste") {
        bool elegida = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(accion)) {
                    menu->close();
                    a->trigger();
                    elegida = true;
                }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), caja.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&caja, &e);
        for (int i = 0; i < 200 && !elegida; ++i) QTest::qWait(5);
        EXPECT_TRUE(elegida) << accion;
    }
    void Entrar() {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&caja, &e);
    }
    void Dejar() {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&caja, &e);
    }
    QLineEdit caja;
};

TEST_F(CuadroNumericoReal, CadaCaminoDePegadoLeeLoPegadoEntero) {
    const QString ajenas = QStringLiteral("Lo pegado \"１２３\" no es un número: lleva cifras que no son de 0 a 9");
    const std::function<void(CuadroNumericoReal&)> caminos[] = {
        [](CuadroNumericoReal& p) { QTest::keyClick(&p.caja, Qt::Key_V, Qt::ControlModifier); },
        [](CuadroNumericoReal& p) { QTest::keyClick(&p.caja, Qt::Key_Insert, Qt::ShiftModifier); },
        [](CuadroNumericoReal& p) { p.PorElMenu(); },
        [](CuadroNumericoReal& p) {
            QMimeData datos;
            datos.setText(QApplication::clipboard()->text());
            QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&p.caja, &entra);
            QDropEvent e(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&p.caja, &e);
        },
    };
    int n = 0;
    for (const auto& pegar : caminos) {
        SCOPED_TRACE(n++);
        caja.setText(QStringLiteral("100.00"));
        QApplication::clipboard()->setText(QStringLiteral("１２３"));
        dialogos().Limpiar();
        pegar(*this);
        EXPECT_EQ(caja.text(), QStringLiteral("100.00"));
        EXPECT_EQ(dialogos().Textos(), QStringList{ajenas});
        // Lo que una planilla argentina escribe como 1234.56.
        QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
        dialogos().Limpiar();
        pegar(*this);
        EXPECT_EQ(caja.text(), QStringLiteral("1234.56"));
        EXPECT_TRUE(dialogos().Textos().isEmpty());
    }
}

// "Cortar" y "Eliminar" del menú borran como Supr, como el cuadro: "123.45" sin el punto es 12345, que
// en un cuadro de tres cifras enteras no se toma al dejarlo (antes se cortaba en silencio a 123).
TEST_F(CuadroNumericoReal, CortarDelMenuBorraComoSupr) {
    caja.setProperty("Tag", QStringLiteral("N(3,2)"));
    for (const char* accion : {"Cu&t", "Delete"}) {
        caja.setText(QStringLiteral("123.45"));
        caja.setProperty("TextoAlEntrar", caja.text());
        caja.setSelection(3, 1);
        PorElMenu(accion);
        EXPECT_EQ(caja.text(), QStringLiteral("12345")) << accion;
        dialogos().Limpiar();
        Dejar();
        EXPECT_EQ(caja.text(), QStringLiteral("123.45")) << accion;
        EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("El importe \"12345\" no cabe: el cuadro admite hasta 3 cifras enteras y 2 decimales")});
    }
}

// Tecla por tecla, como la escribe un usuario de acá o una planilla, y dejando el cuadro: lo que queda
// es lo escrito entero (antes "1.234,56" quedaba 1.23, "1,234.56" 1.23 y "1500,00" pasaba por el punto).
TEST_F(CuadroNumericoReal, LoEscritoSeLeeEnteroAlDejarElCuadro) {
    const struct {
        const char* tag;
        const char* teclas;
        const char* escrito;   // lo que se ve antes de dejar el cuadro
        const char* queda;     // después
        const char* mensaje;   // vacío: ninguno
    } casos[] = {
        {"N(-9,2)", "1500,00", "1500,00", "1500.00", ""},
        {"N(-9,2)", "1.234,56", "1.234,56", "1234.56", ""},
        {"N(-9,2)", "1,234.56", "1,234.56", "1234.56", ""},
        {"N(-9,2)", "150,50", "150,50", "150.50", ""},
        {"N(-9,2)", "1500", "1500", "1500", ""},
        {"N(-9,2)", "-1.234,5", "-1.234,5", "-1234.50", ""},
        {"N(12,4)", "1,050.25", "1,050.25", "1050.2500", ""},
        {"N(7,0)", "1500,00", "1500,00", "1500", ""},
        {"N(7,0)", "1,5", "1,5", "100.00", "El número \"1,5\" tiene decimales y el cuadro admite hasta 7 cifras, sin decimales"},
        {"N(-9,2)", "12345678901234567890", "123456789", "100.00",
         "El importe escrito no entra en el cuadro, que admite hasta 9 cifras enteras y 2 decimales: se escribieron más cifras de las que se ven"},
        {"N(-9,2)", "1.234", "1.234", "100.00",
         "El importe \"1.234\" tiene 3 decimales y el cuadro admite hasta 9 cifras enteras y 2 decimales (un punto solo es el decimal; los "
         "miles se separan con coma: 1,234 o 1.234,00)"},
        {"N(-9,2)", "1,23,4", "1,234", "100.00",
         "El importe escrito no se toma: los miles se separan de a tres cifras (1,234,567.50 o 1.234.567,50) y el decimal va una sola vez (el "
         "cuadro no tomó un separador)"},
        {"N(7,0)", "1.234,56", "1.234,56", "100.00", "El número \"1.234,56\" tiene decimales y el cuadro admite hasta 7 cifras, sin decimales"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.teclas);
        caja.setProperty("Tag", QString::fromLatin1(c.tag));
        caja.setText(QStringLiteral("100.00"));
        Entrar();
        caja.selectAll();
        dialogos().Limpiar();
        QTest::keyClicks(&caja, QString::fromUtf8(c.teclas));
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.escrito));
        EXPECT_TRUE(dialogos().Textos().isEmpty()) << "una tecla no abre un mensaje";
        Dejar();
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(dialogos().Textos().join('\n'), QString::fromUtf8(c.mensaje));
    }
}

// Ctrl+A selecciona todo el cuadro: "seleccionar todo y escribir 12" sobre 8500 da 12 (antes 128500).
TEST_F(CuadroNumericoReal, CtrlASeleccionaTodoElCuadro) {
    caja.setText(QStringLiteral("8500"));
    caja.setCursorPosition(0);
    QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(caja.selectedText(), QStringLiteral("8500"));
    QTest::keyClicks(&caja, QStringLiteral("12"));
    EXPECT_EQ(caja.text(), QStringLiteral("12"));
}

TEST_F(CuadroNumericoReal, LoQueNoEntraSeVeJuntoAlCuadro) {
    // Veinte cifras: entran las que el cuadro toma y el cuadro dice cuántas.
    caja.clear();
    caja.setProperty("AvisoEdicion", QVariant());
    QTest::keyClicks(&caja, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(caja.text(), QStringLiteral("123456789"));
    EXPECT_EQ(caja.property("AvisoEdicion").toString(), QStringLiteral("El cuadro admite hasta 9 cifras enteras y 2 decimales"));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << "una tecla no abre un mensaje";
    // La coma entra como se escribe: "1500,00" es 1500.00, no 150000.
    caja.clear();
    QTest::keyClicks(&caja, QStringLiteral("1500,00"));
    EXPECT_EQ(caja.text(), QStringLiteral("1500,00"));
    EXPECT_EQ(basFunciones::RechazoCifraCaja(&caja, QStringLiteral("La cifra")), QString());
    // Un método de entrada (un teclado de ancho completo) pasa por el filtro carácter por carácter.
    caja.clear();
    caja.setProperty("AvisoEdicion", QVariant());
    QInputMethodEvent e(QString(), {});
    e.setCommitString(QStringLiteral("１２３"));
    QApplication::sendEvent(&caja, &e);
    EXPECT_EQ(caja.text(), QString());
    EXPECT_EQ(caja.property("AvisoEdicion").toString(), QStringLiteral("El cuadro admite hasta 9 cifras enteras y 2 decimales"));
    QInputMethodEvent ascii(QString(), {});
    ascii.setCommitString(QStringLiteral("42,5"));
    QApplication::sendEvent(&caja, &ascii);
    EXPECT_EQ(caja.text(), QStringLiteral("42,5"));
}

// Una columna de cifras de una grilla (dato "N(p,s)") se edita como un cuadro numérico, en toda grilla y
// sin que la ventana haga nada: tecla por tecla en el editor de la celda el punto y la coma entran como se
// escriben, la letra y la cifra de más no entran (y se dice junto a la celda), Ctrl+A selecciona todo, y lo
// escrito se lee entero cuando la grilla toma la celda; lo que no se toma se dice y la celda (y su
// ValidateEdit) quedan como estaban. Antes el editor tomaba cualquier texto: "1.234,56" llegaba así a la
// ventana, veinte cifras también, y en una grilla sin filtro propio la letra entraba.
class CeldaDeCifras : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        g.SetCols(3);
        g.SetRows(1);
        g.AddItem(QStringLiteral("1\t100.00\tx"));
        g.SetColData(1, QStringLiteral("N(-9,2)"));
        g.SetEditable(Grilla::EditaTecladoMouse);
        QObject::connect(&g, &Grilla::ValidateEdit, [this](int, int, bool&) { validados << g.EditText(); });
        QObject::connect(&g, &Grilla::KeyPressEdit, [this](int, int, int& tecla) { teclas += QChar(tecla); });
        g.resize(400, 300);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    QLineEdit* Abrir() {
        g.setFocus();
        g.Select(1, 1);
        QTest::keyClick(&g, Qt::Key_F2);
        return g.Editando() ? qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex())) : nullptr;
    }
    Grilla g;
    QStringList validados;
    QString teclas;
};

TEST_F(CeldaDeCifras, LoEscritoTeclaPorTeclaSeLeeEnteroAlTomarLaCelda) {
    const struct {
        const char* teclas;
        const char* escrito;   // lo que se ve en el editor antes de tomar la celda
        const char* queda;     // la celda después
        const char* mensaje;   // vacío: ninguno
    } casos[] = {
        {"1500,00", "1500,00", "1500.00", ""},
        {"1.234,56", "1.234,56", "1234.56", ""},
        {"1,234.56", "1,234.56", "1234.56", ""},
        {"-1.2a34,5", "-1.234,5", "-1234.50", ""},
        {"12345678901234567890", "123456789", "100.00",
         "El importe escrito no entra en el cuadro, que admite hasta 9 cifras enteras y 2 decimales: se escribieron más cifras de las que se ven"},
        {"1.234", "1.234", "100.00",
         "El importe \"1.234\" tiene 3 decimales y el cuadro admite hasta 9 cifras enteras y 2 decimales (un punto solo es el decimal; los "
         "miles se separan con coma: 1,234 o 1.234,00)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        g.SetTextMatrix(1, 1, QStringLiteral("100.00"));
        QLineEdit* e = Abrir();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->property("Tag").toString(), QStringLiteral("N(-9,2)"));
        dialogos().Limpiar();
        validados.clear();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        teclas.clear();
        QTest::keyClicks(e, QString::fromUtf8(c.teclas));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.escrito));
        EXPECT_FALSE(teclas.contains(QLatin1Char('a'))) << "la ventana no ve la tecla que no entró";
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_FALSE(g.Editando());
        EXPECT_EQ(g.TextMatrix(1, 1), QString::fromUtf8(c.queda));
        EXPECT_EQ(dialogos().Textos().join('\n'), QString::fromUtf8(c.mensaje));
        if (*c.mensaje) EXPECT_TRUE(validados.isEmpty()) << "lo que no se toma no llega a ValidateEdit";
        else EXPECT_EQ(validados, QStringList{QString::fromUtf8(c.queda)});
    }
    // Ctrl+A y "12" sobre 8500 dan 12, también al ir a otra celda con Tab.
    g.SetTextMatrix(1, 1, QStringLiteral("8500"));
    QLineEdit* e = Abrir();
    ASSERT_NE(e, nullptr);
    e->setCursorPosition(0);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QStringLiteral("12"));
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("12"));
    if (g.Editando()) QTest::keyClick(g.indexWidget(g.currentIndex()), Qt::Key_Escape);
    // Una columna sin tipo sigue tomando el texto como se escribe.
    g.SetTextMatrix(1, 2, QString());
    g.setFocus();
    g.Select(1, 2);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.Editando());
    e = qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex()));
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, QStringLiteral("1.2a"));
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("1.2a"));
}
