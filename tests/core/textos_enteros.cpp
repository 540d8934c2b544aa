// La medida de los textos que no se ven enteros en una ventana (AjusteTextos::Desajustes, la que usa
// la sonda del programa entregado en cada ventana que abre): cuadros, cuadros de fechas, etiquetas,
// listas y celdas y títulos de las grillas, con el texto libre de una columna de descripción que puede
// cortarse; y el ajuste que agranda los cuadros de fechas hasta su fecha.
#include "core/base/AjusteTextos.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

void Dibujar(QWidget& w) {
    w.grab();
    QApplication::processEvents();
}

/// Cuántos renglones de la medida nombran ese control.
qsizetype De(const QStringList& desajustes, const QString& control) {
    return std::count_if(desajustes.begin(), desajustes.end(), [&](const QString& d) { return d.startsWith(control + QLatin1Char(':')); });
}

TEST(TextosEnteros, LosValoresDeLosCuadrosYLasEtiquetasCortadosSeNombran) {
    // Angostos se nombran; agrandados por el ajuste hasta su texto, o anchos, no.
    struct Caso {
        const char* nombre;
        int ancho;          // píxeles
        bool ajustar;
        bool cortado;
    };
    const Caso casos[] = {{"angosto", 40, false, true}, {"ajustado", 40, true, false}, {"ancho", 300, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QWidget v;
        v.resize(800, 200);
        auto* importe = new QLineEdit(QStringLiteral("12,137,720.00"), &v);
        importe->setObjectName(QStringLiteral("txtSaldo"));
        importe->setReadOnly(true);
        importe->setAlignment(Qt::AlignRight);
        auto* cuit = new QLineEdit(QStringLiteral("30-99903208-3"), &v);   // el ajuste lo deja justo
        cuit->setObjectName(QStringLiteral("txtCuit"));
        auto* etiqueta = new QLabel(QStringLiteral("Fecha Vencimiento"), &v);
        etiqueta->setObjectName(QStringLiteral("lblVence"));
        auto* lista = new QComboBox(&v);
        lista->setObjectName(QStringLiteral("cmbTipo"));
        lista->addItem(QStringLiteral("Minuta Contable Mes Anterior"));
        int y = 0;
        for (QWidget* w : {static_cast<QWidget*>(importe), static_cast<QWidget*>(cuit), static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(lista)}) {
            w->setGeometry(0, y, c.ancho, 24);
            y += 30;
        }
        v.show();
        if (c.ajustar) AjusteTextos::Ajustar(&v);
        Dibujar(v);
        const QStringList d = AjusteTextos::Desajustes(&v);
        for (const char* control : {"txtSaldo", "txtCuit", "lblVence"})
            EXPECT_EQ(De(d, QString::fromLatin1(control)), c.cortado ? 1 : 0) << control << "\n" << d.join(QLatin1Char('\n')).toStdString();
        // El texto libre de una lista (o de un cuadro) no cuenta: su ancho es el de la ventana.
        EXPECT_EQ(De(d, QStringLiteral("cmbTipo")), 0);
    }
}

TEST(TextosEnteros, UnCuadroDeFechasAngostoCreceHastaSuFecha) {
    QWidget v;
    v.resize(600, 100);
    auto* fecha = new QDateEdit(QDate(2026, 11, 6), &v);
    fecha->setObjectName(QStringLiteral("DTPData"));
    fecha->setProperty("Index", 0);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    fecha->setGeometry(10, 10, 70, 24);   // pierde parte del último dígito
    auto* vecino = new QLineEdit(QStringLiteral("Caja"), &v);
    vecino->setGeometry(300, 10, 100, 24);
    v.show();
    Dibujar(v);
    EXPECT_EQ(AjusteTextos::Desajustes(&v), QStringList({QStringLiteral("DTPData(0): 06/11/2026")}));
    AjusteTextos::Ajustar(&v);
    Dibujar(v);
    EXPECT_EQ(AjusteTextos::Desajustes(&v), QStringList());
    EXPECT_LT(fecha->geometry().right(), vecino->geometry().left()) << "crece sin tapar al vecino";
}

TEST(TextosEnteros, EnLasGrillasLosValoresSeVenEnterosYElTextoLibreSeCortaSoloEnUnaDescripcion) {
    QWidget v;
    v.resize(1000, 300);
    auto* g = new Grilla(&v);
    g->setObjectName(QStringLiteral("fgrData"));
    g->setGeometry(0, 0, 1000, 300);
    g->SetCols(6);
    g->SetRows(2);
    const QStringList titulos{QStringLiteral("Fecha"), QStringLiteral("Importe"), QStringLiteral("Cliente"), QStringLiteral("Detalle"),
                              QStringLiteral("Comprobante"), QStringLiteral("Vendedor")};
    const QStringList fila{QStringLiteral("06/11/2026"), QStringLiteral("1,416,258.62"), QStringLiteral("EMPRESA DE TRANSPORTES DEL SUR"),
                           QStringLiteral("Liquidación de teléfonos del mes de noviembre, líneas de la sede central y de la sucursal"),
                           QStringLiteral("0001-00000123"), QStringLiteral("MARTINEZ LUCIA FERNANDA")};
    const int anchos[] = {600, 600, 0, 6000, 600, 1200};   // 0: el de omisión
    for (int c = 0; c < 6; ++c) {
        g->SetTextMatrix(0, c, titulos[c]);
        g->SetTextMatrix(1, c, fila[c]);
        if (anchos[c]) g->SetColWidth(c, anchos[c]);
    }
    v.show();
    Dibujar(v);
    // La fecha, el importe y el código ensanchan su columna al dibujarse; el nombre en una columna con
    // el ancho de omisión no se ve entero; el detalle y el vendedor, en las columnas a las que la
    // pantalla les dio su ancho, se cortan con "…".
    EXPECT_EQ(AjusteTextos::Desajustes(&v), QStringList({QStringLiteral("fgrData: EMPRESA DE TRANSPORTES DEL SUR [Cliente: 1 fila]")}));
    EXPECT_FALSE(g->AnchoDado(2));
    EXPECT_TRUE(g->AnchoDado(5));
    EXPECT_EQ(g->ColWidth(0), 600) << "el ancho dado no cambia (la impresión lo usa)";
}

} // namespace
