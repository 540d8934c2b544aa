// Mejoras de una lista en columnas: encabezado dibujado con la imagen de aspecto (estado normal,
// resaltado y presionado, títulos acortados), edición en el lugar con sus eventos y el globo.
#include "reports/cSubclassListView.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Los nueve colores de la imagen de aspecto generada: borde izquierdo, medio y borde derecho
// del estado normal, del resaltado y del presionado. El medio resaltado y el presionado solo
// difieren en el azul, así el texto encima se dibuja igual en los dos.
const QColor kSkin[9] = {{200, 0, 0},   {0, 120, 0},   {0, 0, 200},  {200, 200, 0}, {0, 220, 220},
                         {200, 0, 200}, {100, 50, 0}, {0, 220, 221}, {50, 0, 100}};
constexpr int kParte = 6;
constexpr int kAltoSkin = 24;

QPixmap SkinGenerado() {
    QPixmap p(9 * kParte, kAltoSkin);
    QPainter g(&p);
    for (int i = 0; i < 9; ++i) g.fillRect(QRect(i * kParte, 0, kParte, kAltoSkin), kSkin[i]);
    return p;
}

QIcon IconoNegro() {
    QPixmap p(16, 16);
    p.fill(Qt::black);
    return QIcon(p);
}

void Mouse(QWidget* w, QEvent::Type tipo, const QPoint& p, Qt::MouseButton boton = Qt::LeftButton) {
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove ? Qt::NoButton : boton;
    QMouseEvent e(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : boton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

/// Una ventana con un marco y, dentro, una lista de artículos de tres columnas.
struct VentanaLista {
    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
    QFrame* marco;
    QTreeWidget* lista;
    cSubclassListView mejora;

    explicit VentanaLista(int filas) {
        ventana->setObjectName(QStringLiteral("FrmBuscar"));
        ventana->setGeometry(100, 100, 520, 360);
        marco = new QFrame(ventana.get());
        marco->setGeometry(10, 10, 500, 330);
        lista = new QTreeWidget(marco);
        lista->setObjectName(QStringLiteral("ListArt"));
        lista->setGeometry(20, 15, 440, 240);
        lista->setRootIsDecorated(false);
        lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción del artículo"),
                                QStringLiteral("Cantidad")});
        lista->header()->resizeSection(0, 90);
        lista->header()->resizeSection(1, 200);
        for (int i = 0; i < filas; ++i)
            lista->addTopLevelItem(new QTreeWidgetItem(
                {QString::number(1000 + i), QStringLiteral("Artículo %1").arg(i), QString::number(i)}));
    }
    QWidget* Area() const { return lista->viewport(); }
    QWidget* Encabezado() const { return lista->header()->viewport(); }
    QPoint Celda(int fila, int col) const {
        return lista->visualRect(lista->model()->index(fila, col)).center();
    }
    QString Texto(int fila, int col) const { return lista->topLevelItem(fila)->text(col); }
};

class ListaColumnas : public PruebaBase {};

// ---------------------------------------------------------------- encabezado

TEST_F(ListaColumnas, TitulosAcortados) {
    QFont f;
    f.setPixelSize(14);
    const QFontMetrics fm(f);
    const QString largo = QStringLiteral("Descripción del artículo");
    struct Caso { int disponible; bool entero; bool vacio; };
    const Caso casos[] = {
        {fm.horizontalAdvance(largo), true, false},                        // entra justo
        {fm.horizontalAdvance(QStringLiteral("Descrip...")), false, false},   // pierde el final
        {fm.horizontalAdvance(QStringLiteral("D...")) - 1, false, true},      // no entra ni una letra
        {-5, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.disponible);
        const QString t = cSubclassListView::TituloAcortado(largo, fm, c.disponible);
        EXPECT_LE(fm.horizontalAdvance(t), std::max(0, c.disponible));
        if (c.entero) EXPECT_EQ(t, largo);
        else if (c.vacio) EXPECT_TRUE(t.isEmpty());
        else {
            EXPECT_TRUE(t.endsWith(QStringLiteral("...")));
            EXPECT_TRUE(largo.startsWith(t.chopped(3)));
            // La letra siguiente ya no entraba.
            EXPECT_GT(fm.horizontalAdvance(largo.left(t.size() - 3 + 1) + QStringLiteral("...")), c.disponible);
        }
    }
}

TEST_F(ListaColumnas, PosicionDelTituloYDelIcono) {
    // Columna de 100 a 300, título de 41 píxeles, ícono de 16.
    struct Caso { int formato; bool imagen, derecha; int x, ix; };
    const Caso casos[] = {
        {Qt::AlignLeft, false, false, 109, 0},
        {Qt::AlignRight, false, false, 250, 0},
        {Qt::AlignHCenter, false, false, 180, 0},   // 200 - 20.5, redondeado
        {Qt::AlignLeft, true, false, 134, 109},
        {Qt::AlignLeft, true, true, 109, 150},
        {Qt::AlignHCenter, true, false, 187, 162},
        {Qt::AlignHCenter, true, true, 171, 212},
        {Qt::AlignRight, true, false, 250, 225},
        {Qt::AlignRight, true, true, 234, 275},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.formato << " " << c.imagen << " " << c.derecha);
        const QPoint p = cSubclassListView::PosicionesColumna(c.formato, c.imagen, c.derecha, 100, 300, 41, 16);
        EXPECT_EQ(p.x(), c.x);
        if (c.imagen) {
            EXPECT_EQ(p.y(), c.ix);
        }
    }
}

TEST_F(ListaColumnas, EncabezadoNormalResaltadoYPresionado) {
    VentanaLista v(5);
    v.lista->headerItem()->setIcon(1, IconoNegro());
    v.lista->headerItem()->setText(1, QStringLiteral("Detalle"));
    ASSERT_TRUE(v.mejora.SubClassListView(v.lista));
    v.mejora.SetSkinPicture(SkinGenerado());
    v.lista->header()->setMinimumSectionSize(20);
    v.lista->header()->resizeSection(0, 30);   // demasiado angosta para una letra y "..."

    v.mejora.SetTextNormalColor(Qt::white);
    v.mejora.SetTextResalteColor(Qt::black);
    PantallaPrueba::Activar(v.ventana.get());

    QHeaderView* h = v.lista->header();
    const auto imagen = [&] { return v.Encabezado()->grab().toImage(); };
    const auto pixel = [](const QImage& i, int x, int y) { return i.pixelColor(x, y).rgb(); };
    const int L1 = h->sectionViewportPosition(1), R1 = L1 + h->sectionSize(1);
    const int medio1 = L1 + (R1 - L1) / 2;

    // Normal: bordes y medio normales en todas las columnas.
    QImage img = imagen();
    EXPECT_EQ(pixel(img, L1 + 2, 1), kSkin[0].rgb());
    EXPECT_EQ(pixel(img, R1 - 3, 1), kSkin[2].rgb());
    EXPECT_EQ(pixel(img, medio1, 1), kSkin[1].rgb());
    EXPECT_EQ(pixel(img, R1 + 20, 1), kSkin[1].rgb());   // lo que queda a la derecha de las columnas
    // La columna angosta no muestra título: solo el medio y sus bordes.
    for (int x = kParte; x < 30 - kParte; ++x)
        for (int y = 0; y < img.height(); ++y) ASSERT_EQ(pixel(img, x, y), kSkin[1].rgb()) << x << "," << y;
    // El título de la columna 1 (ícono a la izquierda) está entre el ícono y el borde derecho.
    bool blanco = false;
    for (int x = L1 + 16 + 18; x < R1 - kParte; ++x)
        for (int y = 0; y < img.height(); ++y) blanco = blanco || (img.pixelColor(x, y).red() > 150 && img.pixelColor(x, y).green() > 150);
    EXPECT_TRUE(blanco);

    // Resaltada con el mouse encima.
    QCursor::setPos(v.Encabezado()->mapToGlobal(QPoint(medio1, 5)));
    QApplication::processEvents();
    EXPECT_EQ(v.mejora.ColumnaResaltada(), 1);
    img = imagen();
    EXPECT_EQ(pixel(img, L1 + 2, 1), kSkin[3].rgb());
    EXPECT_EQ(pixel(img, medio1, 1), kSkin[4].rgb());
    EXPECT_EQ(pixel(img, R1 - 3, 1), kSkin[5].rgb());
    EXPECT_EQ(pixel(img, 2, 1), kSkin[0].rgb());   // las otras columnas siguen normales
    const QImage resaltada = img;

    // Presionada: partes presionadas, título e ícono un píxel a la derecha y abajo.
    Mouse(v.Encabezado(), QEvent::MouseButtonPress, QPoint(medio1, 5));
    img = imagen();
    EXPECT_EQ(pixel(img, L1 + 2, 1), kSkin[6].rgb());
    EXPECT_EQ(pixel(img, medio1, 1), kSkin[7].rgb());
    EXPECT_EQ(pixel(img, R1 - 3, 1), kSkin[8].rgb());
    const auto tinta = [&](const QImage& i) {
        QRect r;
        for (int x = L1 + kParte; x < R1 - kParte; ++x)
            for (int y = 0; y < i.height(); ++y)
                if (i.pixelColor(x, y).green() < 200) r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect antes = tinta(resaltada), despues = tinta(img);
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(despues, antes.translated(1, 1));
    Mouse(v.Encabezado(), QEvent::MouseButtonRelease, QPoint(medio1, 5));
    EXPECT_EQ(pixel(imagen(), medio1, 1), kSkin[4].rgb());

    // El puntero se va del encabezado: el reloj de 10 ms vuelve todo a normal.
    QCursor::setPos(QPoint(5, 5));
    for (int i = 0; i < 300 && v.mejora.ColumnaResaltada() != -1; ++i) QTest::qWait(10);
    EXPECT_EQ(v.mejora.ColumnaResaltada(), -1);
    img = imagen();
    EXPECT_EQ(pixel(img, L1 + 2, 1), kSkin[0].rgb());
    EXPECT_EQ(pixel(img, medio1, 1), kSkin[1].rgb());
    EXPECT_EQ(pixel(img, R1 - 3, 1), kSkin[2].rgb());
}

// ---------------------------------------------------------------- edición en el lugar

/// Los eventos de edición que levantó la mejora.
struct EventosEdicion {
    std::vector<std::pair<int, QString>> despues;
    int antes = 0;
    bool cancelarAntes = false, cancelarDespues = false;
    explicit EventosEdicion(cSubclassListView& m) {
        QObject::connect(&m, &cSubclassListView::BeforeEdit, [this](int, bool& c) {
            ++antes;
            c = cancelarAntes;
        });
        QObject::connect(&m, &cSubclassListView::AfterEdit, [this](int col, bool& c, const QString& t) {
            despues.push_back({col, t});
            c = cancelarDespues;
        });
    }
};

TEST_F(ListaColumnas, EditarEnElLugar) {
    VentanaLista v(40);
    ASSERT_TRUE(v.mejora.SubClassListView(v.lista));
    EventosEdicion ev(v.mejora);
    PantallaPrueba::Activar(v.ventana.get());
    QLineEdit* caja = v.mejora.CajaEdicion();
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->objectName(), QStringLiteral("txtEdit0"));
    EXPECT_EQ(caja->parentWidget(), v.marco);
    EXPECT_FALSE(caja->isVisible());

    // Doble clic en una celda: la caja sobre la celda, con su texto, todo elegido.
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(2, 1));
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(ev.antes, 1);
    EXPECT_EQ(caja->text(), QStringLiteral("Artículo 2"));
    EXPECT_EQ(caja->selectedText(), QStringLiteral("Artículo 2"));
    const QRect celda = v.lista->visualRect(v.lista->model()->index(2, 1))
                            .translated(v.Area()->mapTo(v.marco, QPoint(0, 0)));
    EXPECT_EQ(caja->geometry(), QRect(celda.left() + 3, celda.top() + 3, celda.width() - 1, celda.height()));

    // Enter con otro texto: AfterEdit y la celda escrita.
    QTest::keyClicks(caja, QStringLiteral("Tornillo"));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_FALSE(caja->isVisible());
    ASSERT_EQ(ev.despues.size(), 1u);
    EXPECT_EQ(ev.despues[0], std::make_pair(1, QStringLiteral("Tornillo")));
    EXPECT_EQ(v.Texto(2, 1), QStringLiteral("Tornillo"));

    // Solo cambian las mayúsculas: también es un cambio.
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(2, 1));
    QTest::keyClicks(caja, QStringLiteral("TORNILLO"));
    QTest::keyClick(caja, Qt::Key_Return);
    ASSERT_EQ(ev.despues.size(), 2u);
    EXPECT_EQ(v.Texto(2, 1), QStringLiteral("TORNILLO"));

    // Sin cambios: no hay AfterEdit.
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(2, 1));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(ev.despues.size(), 2u);

    // Cancelado en AfterEdit o con Escape: la celda queda como estaba.
    ev.cancelarDespues = true;
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(3, 2));
    QTest::keyClicks(caja, QStringLiteral("99"));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(ev.despues.size(), 3u);
    EXPECT_EQ(v.Texto(3, 2), QStringLiteral("3"));
    ev.cancelarDespues = false;
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(3, 2));
    QTest::keyClicks(caja, QStringLiteral("77"));
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(ev.despues.size(), 3u);
    EXPECT_EQ(v.Texto(3, 2), QStringLiteral("3"));

    // Un clic en otra celda confirma la edición abierta.
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(4, 0));
    // La primera columna empieza en el borde de la lista y es un poco más ancha.
    const QRect c0 = v.lista->visualRect(v.lista->model()->index(4, 0));
    EXPECT_EQ(caja->geometry().left(), v.lista->x() + 3);
    EXPECT_EQ(caja->width(), c0.width() + 1);
    QTest::keyClicks(caja, QStringLiteral("A-1"));
    QTest::mouseClick(v.Area(), Qt::LeftButton, {}, v.Celda(6, 1));
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(v.Texto(4, 0), QStringLiteral("A-1"));
    EXPECT_EQ(v.mejora.FilaTocada(), 6);

    // Desplazar la lista cierra la caja sin escribir.
    const auto escritos = ev.despues.size();
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(1, 1));
    QTest::keyClicks(caja, QStringLiteral("Perdido"));
    v.lista->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(ev.despues.size(), escritos);
    EXPECT_EQ(v.Texto(1, 1), QStringLiteral("Artículo 1"));

    // Cancelado en BeforeEdit: no se abre.
    ev.cancelarAntes = true;
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(8, 1));
    EXPECT_FALSE(caja->isVisible());
}

TEST_F(ListaColumnas, CajaDeLaUltimaColumnaYDebajoDeLasFilas) {
    VentanaLista v(40);
    ASSERT_TRUE(v.mejora.SubClassListView(v.lista));
    PantallaPrueba::Activar(v.ventana.get());
    QLineEdit* caja = v.mejora.CajaEdicion();
    // La última columna llega hasta la barra de desplazamiento: la caja termina antes de ella.
    const int barra = v.mejora.GetScrollListViewWidth(v.lista);
    ASSERT_GT(barra, 0);
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(1, 2));
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->geometry().right() + 1, v.lista->geometry().right() + 1 - barra);

    // Con pocas filas no hay barra; un doble clic debajo de la última fila no abre nada.
    VentanaLista pocas(3);
    ASSERT_TRUE(pocas.mejora.SubClassListView(pocas.lista));
    EventosEdicion ev(pocas.mejora);
    PantallaPrueba::Activar(pocas.ventana.get());
    EXPECT_EQ(pocas.mejora.GetScrollListViewWidth(pocas.lista), 0);
    QTest::mouseDClick(pocas.Area(), Qt::LeftButton, {}, QPoint(100, pocas.Area()->height() - 10));
    EXPECT_EQ(ev.antes, 1);
    EXPECT_EQ(pocas.mejora.FilaTocada(), -1);
    EXPECT_FALSE(pocas.mejora.CajaEdicion()->isVisible());
}

TEST_F(ListaColumnas, TeclasCambiosYNombreLibre) {
    VentanaLista v(5);
    // El nombre "txtEdit0" ya lo usa otro control de la ventana.
    (new QLineEdit(v.ventana.get()))->setObjectName(QStringLiteral("txtEdit0"));
    ASSERT_TRUE(v.mejora.SubClassListView(v.lista));
    QLineEdit* caja = v.mejora.CajaEdicion();
    EXPECT_EQ(caja->objectName(), QStringLiteral("txtEdit1"));
    v.mejora.SetPropertyTextBoxEdit(QColor(255, 255, 192), Qt::black);
    EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(255, 255, 192));

    QStringList cambios;
    QObject::connect(&v.mejora, &cSubclassListView::Change, [&](int, const QString& t) { cambios << t; });
    // Solo números en la cantidad; la coma se escribe como punto.
    QObject::connect(&v.mejora, &cSubclassListView::EditKeyPress, [](int col, bool& cancelar, int& tecla) {
        if (col != 2) return;
        if (tecla == ',') tecla = '.';
        else if (tecla != '.' && (tecla < '0' || tecla > '9')) cancelar = true;
    });
    PantallaPrueba::Activar(v.ventana.get());
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(1, 2));
    ASSERT_TRUE(caja->isVisible());
    QTest::keyClicks(caja, QStringLiteral("1x2,5"));
    EXPECT_EQ(caja->text(), QStringLiteral("12.5"));
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(caja->text(), QStringLiteral("12."));
    EXPECT_EQ(cambios.last(), QStringLiteral("12."));
    EXPECT_TRUE(cambios.contains(QStringLiteral("1")));
    // Dejar la caja también confirma.
    v.lista->setFocus();
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(v.Texto(1, 2), QStringLiteral("12."));
}

TEST_F(ListaColumnas, GloboEnElUltimoPuntoPresionado) {
    VentanaLista v(5);
    cSubclassListView sinLista;
    sinLista.SowToolTipText(QStringLiteral("Nada"), QStringLiteral("sin lista"));
    EXPECT_EQ(sinLista.Globo(), nullptr);

    ASSERT_TRUE(v.mejora.SubClassListView(v.lista));
    PantallaPrueba::Activar(v.ventana.get());
    const QPoint punto = v.Celda(1, 1);
    QTest::mouseClick(v.Area(), Qt::LeftButton, {}, punto);
    const QPoint puntero = QCursor::pos();
    v.mejora.SowToolTipText(QStringLiteral("Precio"), QStringLiteral("Precio con cotización"), 1, 1, true,
                            Qt::darkBlue, QColor(255, 255, 192), 5000, 0);
    QWidget* g = v.mejora.Globo();
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 300 && !g->isVisible(); ++i) QTest::qWait(10);
    EXPECT_TRUE(g->isVisible());
    const QPoint global = v.Area()->mapToGlobal(punto);
    EXPECT_EQ(g->geometry().top(), global.y());
    EXPECT_EQ(g->geometry().left(), global.x() - g->width() / 2);   // centrado sobre el punto
    EXPECT_EQ(QCursor::pos(), puntero);                             // el puntero no se movió

    // Sin centrar, empieza en el punto; un clic en la lista lo cierra.
    v.mejora.SowToolTipText(QString(), QStringLiteral("Otro"), 0, 0, false);
    ASSERT_NE(v.mejora.Globo(), nullptr);
    EXPECT_EQ(v.mejora.Globo()->pos(), global);
    QTest::mouseClick(v.Area(), Qt::LeftButton, {}, v.Celda(2, 1));
    EXPECT_EQ(v.mejora.Globo(), nullptr);
}

TEST_F(ListaColumnas, AlTerminarQuitaLaCajaYLosEnganches) {
    VentanaLista v(3);
    auto mejora = std::make_unique<cSubclassListView>();
    ASSERT_TRUE(mejora->SubClassListView(v.lista));
    EXPECT_EQ(mejora->Enganches().Enganches(), 4);   // encabezado, ventana, marco y lista
    QPointer<QLineEdit> caja = mejora->CajaEdicion();
    mejora.reset();
    EXPECT_TRUE(caja.isNull());
    // La lista sigue funcionando sin la mejora.
    QTest::mouseDClick(v.Area(), Qt::LeftButton, {}, v.Celda(1, 1));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

} // namespace
