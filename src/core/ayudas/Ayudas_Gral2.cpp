/*
 * Runs a modal search over a query supplied by the caller and copies the chosen row into the
 * fields in Globales::ObjetosDestino. Cargar runs the base query, publishes titles and field names
 * in the basUsuarios globals, lays out the grid and opens the dialog. Buscar has ArmarConsulta add
 * one condition to that base query, and Correr executes the result and redraws the grid. Accepting
 * goes through ActuBusca and leaving through Cancelar, which both release the recordset and fix
 * the value that Cargar returns. Titles, fields and grid columns are matched by position, with
 * index 0 reserved for the fixed column.
 */
#include "core/ayudas/Ayudas_Gral2.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include "core/base/Formato.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Sizes in this form are written in twips and divided by this factor wherever Qt expects pixels;
// grid column widths stay in twips.
constexpr int TwipsAyudaFiltro = Grilla::TwipsPorPixel;

bool EsNumerico(int tipo) { return Ado::EsNumero(tipo); }
// Separates whole-number columns from the other numeric ones, because ArmarConsulta binds their
// values as 64-bit integers.
bool EsEntero(int tipo) {
    return tipo == Ado::adInteger || tipo == Ado::adSmallInt || tipo == Ado::adTinyInt || tipo == Ado::adBigInt;
}
}

Ayudas_Gral2::Ayudas_Gral2(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("Ayudas_Gral2"));
    setWindowTitle(QStringLiteral("  Búsqueda..."));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    resize(7890 / TwipsAyudaFiltro, 6015 / TwipsAyudaFiltro);

    auto* filtro = new QGroupBox(QStringLiteral("Filtro "), this);
    cboAlias_ = new QComboBox(filtro);
    cboAlias_->setObjectName(QStringLiteral("cboAlias"));
    cboOperador_ = new QComboBox(filtro);
    cboOperador_->setObjectName(QStringLiteral("cboOperador"));
    // The order of this list matters: Buscar passes the position of the chosen item, not its
    // attached number, and the switch in ArmarConsulta is written for these positions. For example
    // "igual a" is position 3 and reaches case 3. Inserting or sorting items without changing the
    // switch would alter the comparison.
    const QList<std::pair<QString, int>> operadores{{QStringLiteral("como"), 6}, {QStringLiteral("mayor que"), 1},
                                                    {QStringLiteral("menor que"), 2}, {QStringLiteral("igual a"), 3},
                                                    {QStringLiteral("distinto de"), 7}};
    for (const auto& [t, d] : operadores) cboOperador_->addItem(t, d);
    txtParametro_ = new QLineEdit(filtro);
    txtParametro_->setObjectName(QStringLiteral("txtParametro"));
    cmdBuscar_ = new QPushButton(QStringLiteral("Buscar"), filtro);
    cmdBuscar_->setObjectName(QStringLiteral("cmdBuscar"));
    // With autoDefault off on the three buttons, Enter doesn't press one of them by itself; it is
    // handled by the event filter of txtParametro_ and by the KeyPress signal of the grid.
    cmdBuscar_->setAutoDefault(false);
    auto* hf = new QHBoxLayout(filtro);
    hf->addWidget(cboAlias_, 2);
    hf->addWidget(cboOperador_, 1);
    hf->addWidget(txtParametro_, 2);
    hf->addWidget(cmdBuscar_);

    auto* resultados = new QGroupBox(QStringLiteral("Resultados "), this);
    chkTodos_ = new QCheckBox(QStringLiteral("Mostrar &todos"), resultados);
    chkTodos_->setObjectName(QStringLiteral("chkTodos"));
    auto* hr = new QHBoxLayout(resultados);
    hr->addWidget(chkTodos_);
    hr->addStretch(1);

    Grilla_ = new Grilla(this);
    Grilla_->setObjectName(QStringLiteral("Grilla"));
    Aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    Aceptar_->setObjectName(QStringLiteral("Aceptar"));
    Aceptar_->setAutoDefault(false);
    Cmd_Salir_ = new QPushButton(QStringLiteral("Cancelar"), this);
    Cmd_Salir_->setObjectName(QStringLiteral("Cmd_Salir"));
    Cmd_Salir_->setAutoDefault(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(filtro);
    v->addWidget(resultados);
    v->addWidget(Grilla_, 1);
    auto* hb = new QHBoxLayout;
    hb->addStretch(1);
    hb->addWidget(Aceptar_);
    hb->addSpacing(100 / TwipsAyudaFiltro);
    hb->addWidget(Cmd_Salir_);
    v->addLayout(hb);

    // Lets eventFilter see Enter in the text box before the dialog does.
    txtParametro_->installEventFilter(this);
    connect(cmdBuscar_, &QPushButton::clicked, this, [this] {
        try { Buscar(); } ERP_MANEJAR("Ayudas_Gral2.cmdBuscar_Click")
    });
    connect(chkTodos_, &QCheckBox::clicked, this, [this] {
        try {
            // Flips between no limit and the limit given to Cargar, whatever the check mark says:
            // with maxFilas_ = 50, limite_ goes 50, 0, 50. Correr reads 0 as "add no limit".
            limite_ = limite_ > 0 ? 0 : maxFilas_;
            // Repeats the last successful search with its bound values, or the base query if there
            // has been none, so that changing the limit keeps the current condition.
            Correr(ultimaSql_.isEmpty() ? sqlBase_ : ultimaSql_, ultimosValores_);
        } ERP_MANEJAR("Ayudas_Gral2.chkTodos_Click")
    });
    connect(Aceptar_, &QPushButton::clicked, this, [this] {
        try { ActuBusca(); } ERP_MANEJAR("Ayudas_Gral2.ActuBusca")
    });
    connect(Cmd_Salir_, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(Grilla_, &Grilla::DblClick, this, [this] {
        // Row 0 holds the titles, so a double click there chooses nothing.
        try { if (Grilla_->MouseRow() != 0) ActuBusca(); } ERP_MANEJAR("Ayudas_Gral2.ActuBusca")
    });
    connect(Grilla_, &Grilla::KeyPress, this, [this](int& tecla) {
        try {
            // 13 is Enter and 27 is Escape. The key arrives by reference and is set to 0 to mark
            // it as consumed before the dialog closes.
            if (tecla == 13) { tecla = 0; ActuBusca(); }
            else if (tecla == 27) { tecla = 0; Cancelar(); }
        } ERP_MANEJAR("Ayudas_Gral2.ActuBusca")
    });
    auto* ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    ctrlW->setContext(Qt::WindowShortcut);
    connect(ctrlW, &QShortcut::activated, this, [this] { Cancelar(); });
}

QString Ayudas_Gral2::ObtenerTipoOrdenActual(const QString& direccion) {
    return direccion.compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DESC")
                                                                              : QStringLiteral("ASC");
}

// The same dialog can be loaded repeatedly, so the result, the limit and the last search are reset
// first. Returns false without opening the window when the query has no rows or something throws
// while loading; otherwise it blocks in exec() until ActuBusca or Cancelar ends the dialog.
bool Ayudas_Gral2::Cargar(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                          bool reposicionar, int maxFilas) {
    resultado_ = false;
    sqlBase_ = sql;
    maxFilas_ = maxFilas;
    limite_ = maxFilas;
    ultimaSql_.clear();
    ultimosValores_.clear();
    setWindowTitle(titulo + QStringLiteral("  "));
    cboOperador_->setCurrentIndex(0);
    orden_ = QStringLiteral("ASC");
    try {
        // Runs before the globals are replaced, so an empty result leaves the titles and fields of
        // the previous search in place.
        Correr(sql, {});
        if (rs_.IsNothing() || rs_.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen registros para buscar"), 64, QStringLiteral("Busquedas..."));
            return false;
        }
        // The empty first element shifts the lists by one to line them up with the grid, whose
        // column 0 is fixed. "Code*,Name" becomes "", "Code*", "Name", so title 1 belongs to grid
        // column 1 and to recordset field 0.
        basUsuarios::vTitulos = QStringList{QString()} + titulos.split(QLatin1Char(','));
        basUsuarios::vCampoBusq = QStringList{QString()} + campos.split(QLatin1Char(','));
        basUsuarios::strSqlAyuda = sql;
        basUsuarios::blnMarcaAyuda = reposicionar;
        // Needed even though Correr can lay out the grid itself: it did so, if at all, before
        // these titles were in place. CargoFiltro reads the same two lists, so it also has to come
        // after them.
        ActuGrilla();
        CargoFiltro();
    } catch (...) {
        basError::ManejarError(QStringLiteral("Ayudas_Gral2.Cargar"));
        return false;
    }
    basGeneral::CentrarFormulario(this, 0, 0);
    // Keeps the horizontal centring and replaces only the vertical position.
    move(x(), 1200 / TwipsAyudaFiltro);
    exec();
    return resultado_;
}

// Adds the row limit to a copy of the text, so the queries kept by the callers stay free of it and
// can be run again with another limit. Errors from the query reach the caller, which Buscar relies
// on.
void Ayudas_Gral2::Correr(const QString& sql, const QVariantList& valores) {
    QString texto = sql;
    if (limite_ > 0) texto += basConexiones::Limite(limite_);
    rs_ = basConexiones::GetRs(texto, valores, false, QString());
    if (!basUsuarios::vTitulos.isEmpty() && Grilla_->Cols() > 0) ActuGrilla();
}

// Rebuilds the whole grid from rs_: columns and widths from the field information, then the
// caller's titles over the field names, then the rows. Redrawing is off meanwhile, so the
// intermediate states aren't painted.
void Ayudas_Gral2::ActuGrilla() {
    try {
        Grilla& g = *Grilla_;
        const QStringList& titulos = basUsuarios::vTitulos;
        g.SetRedraw(false);
        colBusqueda_ = 1;
        const int campos = rs_.IsNothing() ? 0 : rs_.FieldCount();
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        // Going down to the title row discards the rows of the previous query; the new ones are
        // appended further on.
        g.SetRows(1);
        // Takes the larger of both counts, so neither a title nor a field is left without a
        // column. With 3 fields and 2 titles, titulos has 3 elements and the grid gets max(3, 4) =
        // 4 columns.
        g.SetCols(std::max(int(titulos.size()), campos + 1));
        g.SetColWidth(0, 200);
        const QFontMetrics fm(font());
        int total = 0;
        for (int i = 0; i < campos; ++i) {
            const InfoCampo& info = rs_.Info(i);
            const int c = i + 1;
            const bool texto = info.Type == Ado::adChar || info.Type == Ado::adVarChar || info.Type == Ado::adVarWChar;
            // Estimates the width as 25 capital O for text columns and 10 for the others, measured
            // in the dialog's font and converted to twips.
            const int ancho = fm.horizontalAdvance(QString(texto ? 25 : 10, QLatin1Char('O'))) * TwipsAyudaFiltro;
            g.SetColWidth(c, ancho);
            // Undoes the hiding left by an earlier layout; the "#" marks are applied again below.
            g.SetColHidden(c, false);
            total += ancho;
            basUsuarios::FormatoColumnaAyuda(g, c, info);
            g.SetFixedAlignment(c, Grilla::CentroCentro);
            g.SetTextMatrix(0, c, info.Name);
            g.SetCellFontBold(0, c, true);
        }
        // The window only grows, never shrinks. It takes the column total plus 800 twips, unless
        // the total exceeds the width of another active window, which then becomes the limit. The
        // total includes columns that a "#" hides afterwards.
        if (total > width() * TwipsAyudaFiltro) {
            QWidget* principal = QApplication::activeWindow();
            const int maximo = principal && principal != this ? principal->width() * TwipsAyudaFiltro : 0;
            resize((maximo > 0 && total > maximo ? maximo : total + 800) / TwipsAyudaFiltro, height());
        }
        // The last character of a title is an instruction: "#" hides the column, "*" makes it the
        // one selected at the end and is cut from the visible text. If several carry "*", the last
        // one wins.
        for (int k = 1; k < titulos.size() && k < g.Cols(); ++k) {
            const QString t = titulos.at(k);
            if (t.endsWith(QLatin1Char('#'))) {
                g.SetTextMatrix(0, k, QString());
                g.SetColHidden(k, true);
            } else if (t.endsWith(QLatin1Char('*'))) {
                g.SetTextMatrix(0, k, t.left(t.size() - 1));
                colBusqueda_ = k;
            } else {
                g.SetTextMatrix(0, k, t);
            }
        }
        if (!rs_.IsNothing() && rs_.RecordCount() > 0) {
            rs_.MoveFirst();
            QStringList fila;
            while (!rs_.Eof()) {
                fila.clear();
                // Blank cell for the fixed column, so that field i lands in column i + 1.
                fila << QString();
                for (int i = 0; i < campos; ++i) fila << basFunciones::detalle::TextoCelda(rs_.Valor(i));
                g.AgregarFila(fila);
                rs_.MoveNext();
            }
        }
        g.SetRedraw(true);
        g.SetCol(colBusqueda_);
    }
    ERP_MANEJAR("Ayudas_Gral2.ActuGrilla")
}

void Ayudas_Gral2::CargoFiltro() {
    try {
        cboAlias_->clear();
        lstCampo_.clear();
        const QStringList& titulos = basUsuarios::vTitulos;
        const QStringList& campos = basUsuarios::vCampoBusq;
        // Pairs titles and fields by position and stops at the shorter list, so an entry without
        // its counterpart isn't offered.
        for (int k = 1; k < campos.size() && k < titulos.size(); ++k) {
            QString t = titulos.at(k);
            if (t.endsWith(QLatin1Char('#'))) continue;
            if (t.endsWith(QLatin1Char('*'))) t.chop(1);
            // Stores the field index with the item because hidden columns are skipped and combo
            // positions drift from it. With "Code,Id#,Name" the second item is Name, at position 1
            // but with data 2.
            cboAlias_->addItem(t, k - 1);
            lstCampo_ << campos.at(k);
        }
        // Con una sola columna de búsqueda se elige esa; con más, la segunda (como siempre).
        if (cboAlias_->count() > 1) cboAlias_->setCurrentIndex(1);
        else if (cboAlias_->count() == 1) cboAlias_->setCurrentIndex(0);
    }
    ERP_MANEJAR("Ayudas_Gral2.CargoFiltro")
}

// Builds the filtered query without running it. Every early return hands back r with valida false,
// which Buscar treats as "don't search". campo counts from 0 as in the recordset, hence the + 1
// when reading vCampoBusq.
Ayudas_Gral2::Consulta Ayudas_Gral2::ArmarConsulta(int campo, int operador, const QString& valor) const {
    Consulta r;
    const QStringList& campos = basUsuarios::vCampoBusq;
    if (campo < 0 || campo + 1 >= campos.size()) return r;
    // El nombre del campo viene de la lista del código que abrió la búsqueda, no del usuario.
    const QString nombre = campos.at(campo + 1).trimmed();
    // The name is concatenated into the SQL, since a column can't be a bound parameter. Letters,
    // digits, "_" and "." are accepted, which allows "t.name" but rejects spaces, brackets and
    // expressions.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    if (!identificador.match(nombre).hasMatch()) return r;
    // The type comes from the current recordset by position, so the field list must follow the
    // column order of the query. Without that column it is handled as text.
    const int tipo = !rs_.IsNothing() && campo < rs_.FieldCount() ? rs_.Info(campo).Type : Ado::adVarWChar;
    QVariant ligado;
    QString expresion = nombre;
    if (EsNumerico(tipo)) {
        const QString v = valor.trimmed();
        // Accepts "12", "12.5" and ".5", but not "12." or a comma. The check holds for every
        // operator, so "como" on a numeric column also needs a number.
        static const QRegularExpression numero(QStringLiteral("^[0-9]+(\\.[0-9]+)?$|^\\.[0-9]+$"));
        if (v.contains(QLatin1Char('-')) || !numero.match(v).hasMatch()) return r;
        // On an integer column "12" is bound as the integer 12, while "12.5" is bound as text with
        // its decimals intact.
        ligado = EsEntero(tipo) && !v.contains(QLatin1Char('.')) ? QVariant(v.toLongLong()) : QVariant(v);
    } else if (Ado::EsFecha(tipo)) {
        const QDate d = Formato::LeerFecha(valor);
        // With "como" a date column is searched as text, so a fragment that isn't a full date is
        // allowed. The other operators need a valid date and compare it with the expression that
        // SoloFecha gives for the column.
        if (operador != 0) {
            if (!d.isValid()) return r;
            ligado = d;
            expresion = basConexiones::SoloFecha(nombre);
        }
    } else {
        ligado = valor;
    }
    QString condicion;
    QVariantList valores;
    switch (operador) {
    case 0: {   // como
        // A column that isn't text is cast to text first, so a partial match can be applied to it.
        const QString columna = Ado::EsTexto(tipo) ? nombre : QStringLiteral("CAST(%1 AS VARCHAR(100))").arg(nombre);
        condicion = basConexiones::ParecidoSinMayusculas(columna) + QLatin1Char(' ');
        // EscaparLike treats only what the user typed; the surrounding "%" are added afterwards so
        // they keep working as wildcards and find the value anywhere in the column.
        valores << QVariant(QLatin1Char('%') + basConexiones::EscaparLike(valor) + QLatin1Char('%'));
        break;
    }
    case 1: condicion = expresion + QStringLiteral(" >= ? "); valores << ligado; break;
    case 2: condicion = expresion + QStringLiteral(" <= ? "); valores << ligado; break;
    case 3: condicion = expresion + QStringLiteral(" = ? "); valores << ligado; break;
    case 4: condicion = expresion + QStringLiteral(" <> ? "); valores << ligado; break;
    default: return r;
    }
    // The condition goes before the last ORDER BY, or at the end if there is none. "SELECT a FROM
    // t ORDER BY a" with a = ? becomes "SELECT a FROM t  WHERE a = ? ORDER BY a". A base query
    // that already contains WHERE gets AND instead.
    const QString mayus = sqlBase_.toUpper();
    const QString union_ = mayus.contains(QLatin1String("WHERE")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    const int orden = int(mayus.lastIndexOf(QLatin1String("ORDER BY")));
    if (orden >= 0) r.sql = sqlBase_.left(orden) + union_ + condicion + sqlBase_.mid(orden);
    else r.sql = sqlBase_ + union_ + condicion;
    r.valores = valores;
    r.valida = true;
    return r;
}

void Ayudas_Gral2::Buscar() {
    if (cboAlias_->currentIndex() < 0) return;
    const Consulta c = ArmarConsulta(cboAlias_->currentData().toInt(), cboOperador_->currentIndex(), txtParametro_->text());
    if (!c.valida) {
        // An unusable value is erased and the grid keeps the rows it had.
        txtParametro_->clear();
        return;
    }
    // La condición nueva queda solo si la consulta corrió: un valor que la base rechaza (un
    // carácter nulo) deja la anterior, también para "Mostrar todos".
    Correr(c.sql, c.valores);
    ultimaSql_ = c.sql;
    ultimosValores_ = c.valores;
    // More than the title row means there are results: the first is selected and focused, so a
    // second Enter accepts it.
    if (Grilla_->Rows() > 1) {
        Grilla_->SetRow(1);
        Grilla_->SetTopRow(1);
        Grilla_->setFocus();
    }
}

bool Ayudas_Gral2::eventFilter(QObject* obj, QEvent* e) {
    if (obj == txtParametro_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Returning true afterwards stops the key here, so neither the text box nor the dialog
            // acts on it again.
            try { Buscar(); } ERP_MANEJAR("Ayudas_Gral2.cmdBuscar_Click")
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

// Escape goes through Cancelar rather than the default handling, so the result and the recordset
// are reset as with the button.
void Ayudas_Gral2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Cancelar();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Ayudas_Gral2::ActuBusca() {
    Grilla& g = *Grilla_;
    // Does nothing while no data row is selected, and the dialog stays open.
    if (g.Row() <= 0 || g.Rows() <= 1) return;
    const auto& destinos = Globales::ObjetosDestino;
    // Destination k receives column k; element 0 isn't used, like the fixed column. Hidden columns
    // are copied too, so a key marked "#" can reach its field. The result turns true only if at
    // least one destination was written.
    for (int k = 1; size_t(k) < destinos.size() && k < g.Cols(); ++k) {
        resultado_ = true;
        basUsuarios::EscribirDestino(destinos[size_t(k)], g.TextMatrix(g.Row(), k));
    }
    rs_ = Recordset();
    done(QDialog::Accepted);
}

void Ayudas_Gral2::Cancelar() {
    resultado_ = false;
    rs_ = Recordset();
    done(QDialog::Rejected);
}
