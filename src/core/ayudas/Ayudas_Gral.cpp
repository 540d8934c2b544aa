/*
 * Runs a modal list over the rows of a query and copies the accepted row into the destination
 * controls. Mostrar fills and lays out the grid before exec, and the first show event places the
 * cursor on the initial text. From there Enter in the text box filters rows, a click on a header
 * changes the search column, and accepting writes the row and closes. Rows, titles and
 * destinations travel in the globals of basUsuarios and Globales, so they must be set before
 * Mostrar. Titles and destinations count from 1 and grid columns from 0, so title k describes
 * column k - 1.
 */
#include "core/ayudas/Ayudas_Gral.h"
#include "core/sesion/Globales.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include "core/base/Formato.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Sizes are written in twips: dividing by this gives pixels for Qt, and multiplying turns pixel
// measures into twips for the grid columns.
constexpr int TwipsAyuda = Grilla::TwipsPorPixel;
}

Ayudas_Gral::Ayudas_Gral(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("Ayudas_Gral"));
    setWindowTitle(QStringLiteral("Búsqueda..."));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    resize(5865 / TwipsAyuda, 3780 / TwipsAyuda);
    Grilla_ = new Grilla(this);
    Grilla_->setObjectName(QStringLiteral("Grilla"));
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    Txt = new QLineEdit(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    cmd_Salir = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmd_Salir->setObjectName(QStringLiteral("cmd_Salir"));
    // Qt makes the buttons of a dialog auto-default, and Enter could then press one. Here Enter
    // belongs to the text box, where it filters, and to the grid, where it accepts.
    Aceptar->setAutoDefault(false);
    cmd_Salir->setAutoDefault(false);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(100 / TwipsAyuda, 100 / TwipsAyuda, 100 / TwipsAyuda, 100 / TwipsAyuda);
    v->addWidget(Grilla_, 1);
    v->addWidget(lbl);
    v->addWidget(Txt);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Aceptar);
    botones->addSpacing(100 / TwipsAyuda);
    botones->addWidget(cmd_Salir);
    v->addLayout(botones);

    Txt->installEventFilter(this);
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        try {
            // Un texto escrito y no buscado todavía se busca primero: se elige la fila que muestra.
            if (Txt->text() != filtroAplicado_) Buscar();
            ActuBusca();
        } ERP_MANEJAR("Ayudas_Gral.ActuBusca")
    });
    connect(cmd_Salir, &QPushButton::clicked, this, [this] {
        try { Cancelar(); } ERP_MANEJAR("Ayudas_Gral.cmd_Salir_Click")
    });
    connect(Grilla_, &Grilla::DblClick, this, [this] {
        // Row 0 holds the headers, so a double click there accepts nothing.
        try { if (Grilla_->MouseRow() != 0) ActuBusca(); } ERP_MANEJAR("Ayudas_Gral.ActuBusca")
    });
    connect(Grilla_, &Grilla::KeyPress, this, [this](int& tecla) {
        try {
            // The key arrives by reference and is set to 0 before acting, so whoever reads it
            // after this handler finds no key left to process.
            if (tecla == 13) { tecla = 0; ActuBusca(); }
            else if (tecla == 27) { tecla = 0; Cancelar(); }
        } ERP_MANEJAR("Ayudas_Gral.Grilla_KeyPress")
    });
    connect(Grilla_, &Grilla::ClickEncabezado, this, [this](int col) {
        try {
            // Buscar filters on the grid's current column, so this is what makes the clicked
            // column the one searched. Sorting needs at least two data rows, hence more than 2
            // rows with the header.
            Grilla_->SetCol(col);
            if (Grilla_->Rows() > 2) Grilla_->Sort(col, Grilla::GenericoAscendente);
            CargarTitulos();
            lbl->setText(Grilla_->TextMatrix(0, col));
        } ERP_MANEJAR("Ayudas_Gral.Grilla_Click")
    });
}

Ayudas_Gral& Ayudas_Gral::Compartida() {
    // The QPointer becomes null if the window is destroyed, and the next call creates another.
    // Otherwise the same window serves every search, which is why FormLoad clears what the last
    // one left.
    static QPointer<Ayudas_Gral> ventana;
    if (!ventana) ventana = new Ayudas_Gral();
    return *ventana;
}

void Ayudas_Gral::SetLetraGrande(bool grande) {
    if (grande) Grilla_->SetFontSize(14);
}

int Ayudas_Gral::Mostrar() {
    // Lowering the mark lets FormActivate run again for this search. The grid must be loaded
    // before exec, because FormActivate looks for the initial text in its rows.
    activada_ = false;
    FormLoad();
    return exec();
}

void Ayudas_Gral::FormLoad() {
    try {
        // Data handed to this window replaces the global search state. The member is then emptied
        // so that the next Mostrar does not load the same rows again.
        if (!Rs_Ayuda.IsNothing()) {
            basUsuarios::Rs_Ayuda = Rs_Ayuda;
            basUsuarios::vTitulos = vTitulos;
            basUsuarios::vCampoBusq = vCampoBusq;
            Globales::ObjetosDestino = oObjetos;
            Rs_Ayuda = Recordset();
        }
        colBusqueda_ = 0;
        Txt->clear();
        basUsuarios::Sn_CargarGrilla(*Grilla_, basUsuarios::Rs_Ayuda, QString(), QString(), 0);
        ActuGrilla();
        basGeneral::CentrarFormulario(this, 0, 0);
        setWindowTitle(basUsuarios::strTituloAyuda);
        // Removes one level of override cursor, so a wait cursor set before the search does not
        // stay over the list.
        QApplication::restoreOverrideCursor();
    }
    ERP_MANEJAR("Ayudas_Gral.Form_Load")
}

void Ayudas_Gral::ActuGrilla() {
    Grilla& g = *Grilla_;
    Recordset& rs = basUsuarios::Rs_Ayuda;
    const QStringList& titulos = basUsuarios::vTitulos;
    int total = 0;
    const int campos = rs.IsNothing() ? 0 : rs.FieldCount();
    const QFontMetrics fm(font());
    for (int i = 0; i < campos && i < g.Cols(); ++i) {
        try {
            const InfoCampo& info = rs.Info(i);
            const bool hayTitulo = i + 1 < titulos.size();
            // A column with no title is hidden, just like one whose title ends in "#".
            if (!hayTitulo || titulos.at(i + 1).endsWith(QLatin1Char('#'))) {
                g.SetColWidth(i, 0);
            } else {
                const bool texto = info.Type == Ado::adChar || info.Type == Ado::adVarChar || info.Type == Ado::adVarWChar;
                int ancho = fm.horizontalAdvance(QString(texto ? 35 : 10, QLatin1Char('O'))) * TwipsAyuda;
                // Anything wider than 2500 twips is cut to 2500, except NOMBRE, which goes to
                // 3700: a measure of 2600 becomes 2500 in one case and 3700 in the other.
                if (ancho > 2500) ancho = info.Name.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 ? 3700 : 2500;
                g.SetColWidth(i, ancho);
                total += ancho;
            }
            basUsuarios::FormatoColumnaAyuda(g, i, info);
            g.SetFixedAlignment(i, Grilla::CentroCentro);
            g.SetCellFontBold(0, i, true);
        } catch (...) {
            // Una columna que no se puede disponer queda como está.
        }
    }
    try {
        // The window only grows. Columns of 2500 and 3700 add up to 6200; with 600 more they
        // exceed the initial width of about 5865, so the window goes to 7000 twips.
        if (total + 600 > width() * TwipsAyuda) resize((total + 800) / TwipsAyuda, height());
        // The 200 twips taken off are the left and right margins of 100 each.
        g.SetAnchoTwips(width() * TwipsAyuda - 200);
    } catch (...) {}
    colBusqueda_ = 0;
    for (int k = 1; k < titulos.size(); ++k) {
        try {
            const QString t = titulos.at(k);
            if (t.endsWith(QLatin1Char('*'))) {
                g.SetTextMatrix(0, k - 1, t.left(t.size() - 1));
                // The first "*" wins and later ones only lose their mark, whereas each "@"
                // replaces what was chosen before.
                if (colBusqueda_ == 0) colBusqueda_ = k;
            } else if (t.endsWith(QLatin1Char('@'))) {
                colBusqueda_ = k;
                g.SetTextMatrix(0, k - 1, QString());
            } else if (t.endsWith(QLatin1Char('#'))) {
                g.SetTextMatrix(0, k - 1, QString());
                g.SetColWidth(k - 1, 0);
            } else {
                g.SetTextMatrix(0, k - 1, t);
            }
        } catch (...) {}
    }
    // "@" gana sobre "*": la última "@" manda.
    for (int k = 1; k < titulos.size(); ++k)
        if (titulos.at(k).endsWith(QLatin1Char('@'))) colBusqueda_ = k;
    // With no mark the search uses the second column, which is Nombre in a list of code and name.
    if (colBusqueda_ == 0) colBusqueda_ = 2;
    g.SetCol(colBusqueda_ - 1);
    // NoOrdenar keeps the order the query gave.
    if (!NoOrdenar) g.Sort(colBusqueda_ - 1, Grilla::GenericoAscendente);
    if (g.Rows() > 1) g.SetRow(1);
}

void Ayudas_Gral::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt also sends show events when a window is restored, and running FormActivate again would
    // undo the user's text and position.
    if (activada_) return;
    activada_ = true;
    FormActivate();
}

void Ayudas_Gral::FormActivate() {
    try {
        abriendo_ = true;
        // A zero timer fires once control is back in the event loop, which ends the opening phase
        // even if no focus event consumed the flag.
        QTimer::singleShot(0, this, [this] { abriendo_ = false; });
        Grilla& g = *Grilla_;
        lbl->setText(g.TextMatrix(0, 1));
        if (!strTexto.isEmpty()) {
            g.SetCol(colBusqueda_ - 1);
            int encontrada = -1;
            for (int f = 1; f < g.Rows(); ++f) {
                // The initial text only positions the list and hides nothing: "ma" goes to the
                // first row whose second column starts with "Ma".
                if (g.TextMatrix(f, 1).startsWith(strTexto, Qt::CaseInsensitive)) {
                    encontrada = f;
                    break;
                }
            }
            // Without a match the row is -1, and accepting then takes the first visible row.
            g.SetRow(encontrada);
            if (encontrada > 0) g.SetTopRow(encontrada);
            Txt->setText(strTexto);
            Txt->setCursorPosition(int(strTexto.size()));
        }
        // The initial text counts as already applied, so accepting without editing it takes the
        // row found above instead of filtering first.
        filtroAplicado_ = Txt->text();
        Txt->setFocus();
        lbl->setText(g.TextMatrix(0, 1));
    }
    ERP_MANEJAR("Ayudas_Gral.Form_Activate")
}

bool Ayudas_Gral::eventFilter(QObject* obj, QEvent* e) {
    if (obj == Txt && e->type() == QEvent::FocusIn && abriendo_) {
        // Al mostrarse, el diálogo le da el foco al cuadro como si se llegara con Tab, y un cuadro
        // que recibe así el foco selecciona todo su texto: la tecla que abrió la búsqueda quedaría
        // reemplazada por la siguiente. Ese foco llega sin selección, con el cursor al final.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) {
            // The flag is lowered first so that reaching the box with Tab later selects its text
            // as usual. The substitute event passes through this filter too, but with another
            // reason, and goes on to the box; returning true discards the original.
            abriendo_ = false;
            QFocusEvent otro(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(Txt, &otro);
            return true;
        }
    }
    if (obj == Txt && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The key is consumed here, so Tab does not move the focus by itself. Buscar gives the
        // focus to the grid, where a second Enter accepts the row.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab) {
            try { Buscar(); } ERP_MANEJAR("Ayudas_Gral.CargarTitulos")
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void Ayudas_Gral::Buscar() {
    Grilla& g = *Grilla_;
    const QString texto = Txt->text();
    filtroAplicado_ = texto;
    const int col = g.Col();
    int primera = -1;
    g.SetRedraw(false);
    for (int f = 1; f < g.Rows(); ++f) {
        // Matches the text anywhere in the current column, ignoring case: "mar" keeps both "Marta"
        // and "Gomar". Empty text shows all the rows again.
        const bool muestra = texto.isEmpty() || g.TextMatrix(f, col).contains(texto, Qt::CaseInsensitive);
        // Height 0 hides the row and -1 gives it back its normal height; ActuBusca relies on this
        // to skip hidden rows.
        g.SetRowHeight(f, muestra ? -1 : 0);
        if (muestra && primera < 0) primera = f;
    }
    g.SetRedraw(true);
    if (!texto.isEmpty() && primera > 0) {
        g.SetTopRow(primera);
        // El cursor va a la primera fila que quedó a la vista: aceptar nunca toma una fila oculta.
        g.SetRow(primera);
    } else if (primera < 0) {
        // Nada coincide: no queda ninguna fila elegida.
        g.SetRow(-1);
    }
    g.setFocus();
}

void Ayudas_Gral::CargarTitulos() {
    const QStringList& titulos = basUsuarios::vTitulos;
    for (int k = 1; k < titulos.size() && k - 1 < Grilla_->Cols(); ++k) {
        QString t = titulos.at(k);
        if (t.endsWith(QLatin1Char('*'))) t.chop(1);
        // Columns marked "#" or "@" keep the blank header that ActuGrilla gave them.
        if (t.endsWith(QLatin1Char('#')) || t.endsWith(QLatin1Char('@'))) continue;
        Grilla_->SetTextMatrix(0, k - 1, t);
        Grilla_->SetFixedAlignment(k - 1, Grilla::CentroCentro);
    }
}

void Ayudas_Gral::ActuBusca() {
    Grilla& g = *Grilla_;
    // Sin fila elegida vale la primera que se ve; una fila oculta por la búsqueda nunca se elige.
    if (g.Row() == -1)
        for (int f = 1; f < g.Rows(); ++f)
            if (!g.RowHidden(f)) {
                g.SetRow(f);
                break;
            }
    // With no visible row to take, the window stays open and the destinations are not touched.
    if (g.Row() <= 0 || g.RowHidden(g.Row())) return;
    const int fila = g.Row();
    const auto& destinos = Globales::ObjetosDestino;
    // Column i goes to destination i + 1, so entry 0 is never written. Hidden columns are copied
    // as well, which is how an id that is not shown reaches its control; columns beyond the last
    // destination are ignored.
    for (int i = 0; i < g.Cols() && size_t(i + 1) < destinos.size(); ++i)
        basUsuarios::EscribirDestino(destinos[size_t(i + 1)], g.TextMatrix(fila, i));
    // The shared rows are released before closing, and done then makes exec, and with it Mostrar,
    // return the result.
    basUsuarios::Rs_Ayuda = Recordset();
    done(QDialog::Accepted);
}

void Ayudas_Gral::Cancelar() {
    // Only the rows are dropped; the destination controls keep what they had.
    basUsuarios::Rs_Ayuda = Recordset();
    done(QDialog::Rejected);
}
