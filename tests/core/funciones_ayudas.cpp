// Rutinas chicas compartidas: textos a medida, renglones, tipos de entrada, bytes, ventanas.
#include "EntornoPrueba.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "core/base/Dialogos.h"
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace {

// Pins down the exact results of small shared helpers for text, line breaking, field types, bytes,
// windows and external programs. The value tests call the helper directly, several of them walking
// a table whose rows hold the inputs and the expected result. The window tests share a fixture
// built on PruebaBase, through which the messages shown can be read back. Each test builds its own
// inputs and widgets. Window sizes passed to the helpers are in twips, at 15 to the pixel, while
// the widgets report pixels.
TEST(Ayudas, Rellenar) {
    // The flag picks the side twice over: true pads on the right but keeps the end of a text that
    // is too long ("abcdef" in 4 gives "cdef"), while false pads on the left and keeps the start
    // ("abcd"). A width of 0 gives an empty text.
    struct { const char* valor; int ancho; bool bandera; const char* esperado; } casos[] = {
        {"abc", 5, true, "abc  "}, {"abc", 5, false, "  abc"},
        {"abcdef", 4, true, "cdef"}, {"abcdef", 4, false, "abcd"},
        {"abcd", 4, true, "abcd"}, {"", 3, false, "   "}, {"abc", 0, true, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(basGeneral::Rellenar(c.valor, c.ancho, c.bandera), QString(c.esperado)) << c.valor << " " << c.ancho;
}

TEST(Ayudas, AlinearDerechaYTruncar) {
    // Trailing spaces move to the front, so the length stays at 4; inner spaces stay put.
    EXPECT_EQ(basGeneral::AlinearDerecha("ab  "), QString("  ab"));
    EXPECT_EQ(basGeneral::AlinearDerecha(""), QString());
    EXPECT_EQ(basGeneral::AlinearDerecha("a b"), QString("a b"));
    EXPECT_EQ(basGeneral::Truncar(Importe::DesdeTexto("12.3456"), 2), Importe::DesdeTexto("12.34"));
    EXPECT_EQ(basGeneral::Truncar(Importe(7), 2), Importe(7));
    // Extra decimals are cut toward zero, never rounded: -12.3456 at 3 places gives -12.345, and
    // 0.99 at 0 places gives 0.
    EXPECT_EQ(basGeneral::Truncar(Importe::DesdeTexto("-12.3456"), 3), Importe::DesdeTexto("-12.345"));
    EXPECT_EQ(basGeneral::Truncar(Importe::DesdeTexto("0.99"), 0), Importe(0));
}

TEST(Ayudas, ContarLineasYBuscarLinea) {
    // The result says whether the text fits, not how many lines it has: 3 breaks pass and 4 fail.
    // Long text without breaks counts too, here in step with one break per 50 characters (150 / 50
    // = 3, 200 / 50 = 4).
    EXPECT_TRUE(basGeneral::ContarLineas(QString(150, 'x')));    // 3 saltos
    EXPECT_FALSE(basGeneral::ContarLineas(QString(200, 'x')));   // 4 saltos
    // A CR LF pair must not count as two breaks, or these two pairs would reach 4 and fail. The
    // next case shows that a lone CR counts as one.
    EXPECT_TRUE(basGeneral::ContarLineas("uno\r\ndos\r\ntres"));
    EXPECT_FALSE(basGeneral::ContarLineas("a\rb\rc\rd\re"));

    // Arguments are the text, the line number from 1 and the width. "uno dos" is exactly 7 long,
    // so a line may fill the whole width.
    EXPECT_EQ(basGeneral::BuscarLinea("uno dos tres", 1, 7), QString("uno dos"));
    EXPECT_EQ(basGeneral::BuscarLinea("uno dos tres", 2, 7), QString("tres"));
    EXPECT_EQ(basGeneral::BuscarLinea("uno dos tres", 3, 7), QString());
    EXPECT_EQ(basGeneral::BuscarLinea("uno dos tres", 5, 7), QString());
    // A break in the text ends the line even with room left; "dos tres cuatro" then wraps at a
    // space because it is longer than 10.
    EXPECT_EQ(basGeneral::BuscarLinea("uno\r\ndos tres cuatro", 1, 10), QString("uno"));
    EXPECT_EQ(basGeneral::BuscarLinea("uno\r\ndos tres cuatro", 2, 10), QString("dos tres"));
    // A word longer than the width is split hard: "abcde", "fghij", "kl".
    EXPECT_EQ(basGeneral::BuscarLinea("abcdefghijkl", 1, 5), QString("abcde"));
    EXPECT_EQ(basGeneral::BuscarLinea("abcdefghijkl", 3, 5), QString("kl"));
    // Nunca más de cuatro renglones.
    EXPECT_EQ(basGeneral::BuscarLinea("a b c d e f", 4, 1), QString("d"));
}

TEST(Ayudas, TipoDeEntradaPorTipoDeCampo) {
    // The type code arrives as text. The size shows up in the C results alone, and a size of 0
    // leaves the parentheses empty. An unlisted code such as "72", or an empty one, falls back to
    // C().
    struct { const char* tipo; int tam; const char* esperado; } casos[] = {
        {"135", 0, "H()"}, {"133", 0, "F()"}, {"7", 0, "F()"}, {"129", 10, "C(10)"}, {"202", 50, "C(50)"},
        {"200", 0, "C()"}, {"200", 40, "C(40)"}, {"12", 0, "C()"}, {"11", 0, "B()"}, {"128", 0, "B()"},
        {"6", 0, "N(7,3)"}, {"14", 0, "N(7,3)"}, {"131", 0, "N(10,0)"}, {"20", 0, "N(10,0)"},
        {"2", 0, "N(2,0)"}, {"16", 0, "N(2,0)"}, {"18", 0, "N(4,0)"}, {"3", 0, "N(8,0)"},
        {"4", 0, "N(7,7)"}, {"5", 0, "N(10,10)"}, {"72", 0, "C()"}, {"", 0, "C()"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(basFunciones::GetDataType(c.tipo, c.tam), QString(c.esperado)) << c.tipo;
}

TEST(Ayudas, ValorNoNuloDeUnValorSuelto) {
    EXPECT_EQ(basFunciones::ValorNoNulo(QVariant(), ""), QVariant(QString()));
    // The text "0" as substitute becomes a numeric 0, while other substitutes stay text. A value
    // that is not null passes through unchanged.
    EXPECT_EQ(basFunciones::ValorNoNulo(QVariant(), "0"), QVariant(0));
    EXPECT_EQ(basFunciones::ValorNoNulo(QVariant(), "x"), QVariant(QString("x")));
    EXPECT_EQ(basFunciones::ValorNoNulo(QVariant(5), "0"), QVariant(5));
}

TEST(Ayudas, BytesYTextos) {
    const QString t = QStringLiteral("Año €");
    // Two bytes per character: these 5 characters take 10 bytes, and the way back must restore the
    // same text.
    EXPECT_EQ(basGeneral::TextoABytes(t).size(), t.size() * 2);
    EXPECT_EQ(basGeneral::BytesATexto(basGeneral::TextoABytes(t)), t);
    EXPECT_EQ(basGeneral::AnsiATexto(QByteArray("\xf1\x41", 2)), QStringLiteral("ñA"));
    EXPECT_EQ(basGeneral::TextoABytesAnsi(QStringLiteral("ñA")), QByteArray("\xf1\x41", 2));
    // One character that does not fit switches the whole text to the two-byte form, so the length
    // of the result depends on the content.
    EXPECT_EQ(basGeneral::TextoABytesAnsi(t), basGeneral::TextoABytes(t));   // € no entra en un byte
    EXPECT_TRUE(basGeneral::TextoABytesAnsi("").isEmpty());
    EXPECT_EQ(basGeneral::LargoArreglo(QByteArray()), 0);
    EXPECT_TRUE(basGeneral::HRFAILED(-1));
    EXPECT_TRUE(basGeneral::HRSUCCEEDED(0));
}

class AyudasDePantalla : public PruebaBase {};

TEST_F(AyudasDePantalla, CentrarFormularioDejaLaVentana1100TwipsArribaDelCentro) {
    QWidget w;
    w.resize(300, 200);
    basGeneral::CentrarFormulario(&w);
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    const QSize tam = w.frameGeometry().size();
    EXPECT_EQ(w.size(), QSize(300, 200));
    EXPECT_NEAR(w.frameGeometry().x(), (pantalla.width() - tam.width()) / 2, 1);
    // 1100 / 15 is an integer division giving 73 pixels. The tolerance of 1 absorbs rounding when
    // the leftover space is odd.
    EXPECT_NEAR(w.frameGeometry().y(), (pantalla.height() - tam.height()) / 2 - 1100 / 15, 1);
    // The optional size is in twips: 4500 x 3000 is 300 x 200 pixels, the size the window already
    // has. Below, 6000 x 1500 turns 10 x 10 into 400 x 100.
    basGeneral::CentrarFormulario(&w, 4500, 3000);
    EXPECT_EQ(w.size(), QSize(300, 200));
    w.resize(10, 10);
    basGeneral::CentrarFormulario(&w, 6000, 1500);
    EXPECT_EQ(w.size(), QSize(400, 100));
}

TEST_F(AyudasDePantalla, CentrarUnaVentanaHijaMueveSuMarcoYNoLaPrincipal) {
    QMdiArea area;
    area.resize(900, 700);
    area.move(40, 30);
    area.show();
    auto* hija = new QWidget;
    hija->resize(300, 200);
    QMdiSubWindow* marco = area.addSubWindow(hija);
    marco->show();
    // The inner widget is passed, but the frame around it has to move, measured against the area's
    // viewport and not the screen.
    basGeneral::CentrarFormulario(hija);
    EXPECT_EQ(area.pos(), QPoint(40, 30));
    const QSize lugar = area.viewport()->size();
    const QSize tam = marco->frameGeometry().size();
    EXPECT_NEAR(marco->x(), (lugar.width() - tam.width()) / 2, 1);
    // Works in twips until the last division. With a viewport 700 high and a frame of 230, 470 *
    // 15 / 2 = 3525, less 1100 is 2425, and / 15 gives 161.
    EXPECT_NEAR(marco->y(), ((lugar.height() - tam.height()) * 15 / 2 - 1100) / 15, 1);
    // Una hija más alta que el lugar queda con el título a la vista.
    marco->resize(320, 950);
    basGeneral::CentrarFormulario(hija);
    EXPECT_EQ(marco->y(), 0);
}

TEST_F(AyudasDePantalla, PeriodoYSeparadoresDeFecha) {
    // Equal dates form a valid period and show no message; a reversed pair returns false and shows
    // exactly one.
    EXPECT_TRUE(basGeneral::VerificaPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 1)));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_FALSE(basGeneral::VerificaPeriodo(QDate(2024, 2, 1), QDate(2024, 1, 1)));
    ASSERT_EQ(dialogos().Textos(), QStringList("La fecha desde no puede ser mayor que la fecha Hasta Verifique"));

    QLineEdit t;
    t.setText("05");
    // The key code comes back unchanged, and the text already in the box decides the separator:
    // "/" after 2 characters, "-" after 4. The cursor must end behind it so that typing goes on
    // from there.
    EXPECT_EQ(basGeneral::AgregarSeparadores(51, &t), 51);
    EXPECT_EQ(t.text(), QString("05/"));
    t.setText("0503");
    basGeneral::AgregarSeparadores(50, &t);
    EXPECT_EQ(t.text(), QString("0503-"));
    EXPECT_EQ(t.cursorPosition(), 5);
}

TEST_F(AyudasDePantalla, PosicionarControlEnfocaElCampoVisibleYHabilitado) {
    QWidget w;
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    a->setProperty("dataField", "Nombre");
    b->setProperty("dataField", "CUIT");
    w.show();
    w.activateWindow();
    // The match is on the dataField property and ignores case.
    basGeneral::PosicionarControl(&w, "cuit");
    EXPECT_EQ(w.focusWidget(), b);
    b->setEnabled(false);
    // Focus is put on the first box explicitly, so the next check proves that a disabled target
    // leaves it where it was.
    a->setFocus();
    basGeneral::PosicionarControl(&w, "CUIT");
    EXPECT_EQ(w.focusWidget(), a);
    // No expectation follows: an empty name just has to return without failing.
    basGeneral::PosicionarControl(&w, "");
}

TEST(Ayudas, ProgramaExternoDevuelveSuCodigo) {
    EXPECT_EQ(basGeneral::ShellAndWait("sh -c \"exit 3\""), 3);
    // -1 marks a program that could not be started, as opposed to the exit code 3 of one that ran.
    EXPECT_EQ(basGeneral::ShellAndWait("programa-que-no-existe-xyz"), -1);
    EXPECT_EQ(basFunciones::NumeroAleatorio(6).size(), 6);
}

} // namespace
