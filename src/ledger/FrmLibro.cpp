/*
 * Gives the accounting book windows their shared frame: period boxes, an action button with its
 * exit button, one-time centring, and readers that turn typed text into whole numbers. A derived
 * constructor lays out its controls with Periodo and Botones; a click then calls the derived
 * Imprimir, and errors thrown there, including those of the number readers, reach the handler set
 * in Botones. Account boxes work apart from that: TeclaEnCuenta sorts the keys, and ElegirCuenta
 * runs the search and returns nothing if no account is picked.
 */
#include "ledger/FrmLibro.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "ledger/ClsPlanCuentas.h"
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <limits>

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

void FrmLibro::Botones(int ancho, int arriba, int indice, const QString& titulo) {
    // Both buttons are 1200 wide and placed from the right edge: with a width of 8400 they start
    // at 5640 and 6960, leaving 120 between them and 240 at the right.
    form_.Boton(CmdData, QStringLiteral("CmdData"), indice, titulo, this, ancho - 2760, arriba, 1200, 400);
    form_.Boton(CmdData, QStringLiteral("CmdData"), indice + 1, QStringLiteral("Salir"), this, ancho - 1440, arriba, 1200, 400);
    connect(CmdData[size_t(indice)], &QPushButton::clicked, this, [this] {
        try { Imprimir(); }
        ERP_MANEJAR(nombreErrores_ + QStringLiteral(".CmdData_Click"))
    });
    connect(CmdData[size_t(indice + 1)], &QPushButton::clicked, this, [this] {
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
        // The floor of 0 keeps the top left corner in view: an area 1000 wide and a window 560
        // wide give 220, while an area 400 wide gives 0 instead of -80.
        marco->move(std::max(0, (area->width() - marco->width()) / 2), std::max(0, (area->height() - marco->height()) / 2));
    });
}

qint64 FrmLibro::EjercicioCuadro(const QLineEdit* t, const QString& nombre) {
    const QString texto = t->text().trimmed();
    if (texto.isEmpty()) return 0;
    // Dos años seguidos ("2024/25", "2024-2025"): el ejercicio es el primero.
    static const QRegularExpression dosAnios(QStringLiteral("^([0-9]{4})\\s*[/-]\\s*([0-9]{2}|[0-9]{4})$"));
    if (const QRegularExpressionMatch m = dosAnios.match(texto); m.hasMatch()) return m.captured(1).toLongLong();
    const Formato::Cifra c = Formato::LeerEntero(texto);
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(nombre));
    if (c.valor < Importe() || c.valor > Importe(std::numeric_limits<int>::max()))
        throw ErrorErp::Negocio(QStringLiteral("%1 debe ser un número entero").arg(nombre));
    return c.valor.Diezmilesimos() / Importe::Escala;
}

qint64 FrmLibro::EnteroCuadro(const QLineEdit* t, const QString& nombre, bool vacioEsCero) {
    const QString texto = t->text().trimmed();
    if (texto.isEmpty() && vacioEsCero) return 0;
    const Formato::Cifra c = Formato::LeerEntero(texto);
    // Empty and negative values are caught first so that they get this message; other unreadable
    // text gets the reason given by the reader.
    if (texto.isEmpty() || (c.Bien() && c.valor < Importe()))
        throw ErrorErp::Negocio(QStringLiteral("%1 debe ser un número entero").arg(nombre));
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(nombre));
    if (const QString rechazo = basFunciones::RechazoCifraCaja(t, nombre); !rechazo.isEmpty()) throw ErrorErp::Negocio(rechazo);
    return c.valor.Diezmilesimos() / Importe::Escala;
}

bool FrmLibro::TeclaEnCuenta(QLineEdit* cuadro, QKeyEvent* k, const std::function<void(const QString&)>& buscar) {
    // These keys carry no printable text, so they have to be handled before the check below, which
    // would pass them on to a read-only box that ignores them.
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
        cuadro->clear();
        cuadro->setProperty("Tag", QString());
        return true;
    }
    const QString texto = k->text();
    if (texto.isEmpty() || !texto.at(0).isPrint()) return false;   // Tab, Enter, flechas: lo de siempre
    try { buscar(texto); }
    ERP_MANEJAR(nombreErrores_ + QStringLiteral(".TxtData_KeyPress"))
    return true;
}

std::optional<FrmLibro::CuentaElegida> FrmLibro::ElegirCuenta(const QString& tecla) {
    // These boxes are never shown; they only receive what the search writes, and the content of
    // caja is not read here.
    QLineEdit id, nombre, caja, codigo;
    ClsPlanCuentas plan;
    plan.FindNom(&id, &nombre, &caja, &codigo, tecla);
    if (id.text().trimmed().isEmpty()) return std::nullopt;   // sin elegir: queda lo que había
    return CuentaElegida{id.text().trimmed(), nombre.text().trimmed(), codigo.text().trimmed()};
}
