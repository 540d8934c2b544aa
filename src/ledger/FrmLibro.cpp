#include "ledger/FrmLibro.h"
#include "core/base/Entorno.h"
#include "core/base/basError.h"
#include <QDateEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

FrmLibro::FrmLibro(const QString& nombre, const QString& nombreErrores, const QString& titulo, QWidget* padre)
    : QWidget(padre), form_(this, nombre), nombreErrores_(nombreErrores) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmLibro::Periodo(int marco, int izq, int arriba) {
    form_.Agregar({{QStringLiteral("Desde"), Control::Fecha, QString(), QString(), marco, izq, arriba, 1500},
                   {QStringLiteral("Hasta"), Control::Fecha, QString(), QString(), marco, izq + 2400, arriba, 1500}});
    const QDate hoy = Entorno::Ahora().date();
    Hasta()->setDate(hoy);
    Desde()->setDate(QDate(hoy.year(), hoy.month(), 1));
}

void FrmLibro::Botones(int ancho, int arriba) {
    form_.Boton(CmdData, QStringLiteral("CmdData"), 1, QStringLiteral("Imprimir"), this, ancho - 2760, arriba, 1200, 400);
    form_.Boton(CmdData, QStringLiteral("CmdData"), 2, QStringLiteral("Salir"), this, ancho - 1440, arriba, 1200, 400);
    connect(CmdData[1], &QPushButton::clicked, this, [this] {
        try { Imprimir(); }
        ERP_MANEJAR(nombreErrores_ + QStringLiteral(".CmdData_Click"))
    });
    connect(CmdData[2], &QPushButton::clicked, this, [this] {
        // Hija de la ventana principal: se cierra su marco (y con él la ventana).
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    setFixedSize(FormularioABM::Px(ancho), FormularioABM::Px(arriba + 620));
}

void FrmLibro::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Centrada en el área de las ventanas hijas (o en la pantalla, suelta), una vez, cuando el
    // área ya le dio su marco.
    if (centrada_) return;
    centrada_ = true;
    QTimer::singleShot(0, this, [this] {
        QWidget* marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        QWidget* area = marco->parentWidget();
        if (!area) return;
        marco->move(std::max(0, (area->width() - marco->width()) / 2), std::max(0, (area->height() - marco->height()) / 2));
    });
}
