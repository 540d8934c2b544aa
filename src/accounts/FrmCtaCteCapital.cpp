/*
 * Keeps one member's capital movements in an editable grid, along with the entry and exit data
 * stored in the Clientes row. A search from the account or name box ends in CargarSocio, which
 * sets clienteId_ and fills the window; while clienteId_ is 0, Aceptar refuses to save. Edits live
 * in the grid until Aceptar validates them all and writes them in one transaction, but deleting a
 * stored row goes to the database at once. The two printed listings do not depend on the member
 * shown: they read their rows, ask for book and sheet, and go to the report server.
 */
#include "accounts/FrmCtaCteCapital.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/basLibros.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

namespace {

int PxCapital(int twips) { return twips / basGeneral::TwipsPorPixel; }

constexpr int ReporteLibroCapital = 190;
constexpr int ReporteBalanceteMembrete = 191;
constexpr int ReporteBalancete = 193;
constexpr int TeclaF3 = 114, TeclaF4 = 115, TeclaSupr = 46;

// Titles and widths are parallel arrays indexed by grid column, in the order of the table's
// fields, so a new column has to be added to both. The first two have width 0, yet the key in the
// first is still read when saving and deleting.
const char* const TitulosCapital[] = {"CtaCteCapId", "Clienteid", "Fecha", "Detalle", "Suscripto", "Rescatado/Transf.",
                                      "Total", "Realizado", "Rescatado/Transf.", "Total"};
const int AnchosCapital[] = {0, 0, 1305, 3660, 1140, 1650, 1275, 1245, 1650, 1140};

QString MensajeFilaCapital(int fila) { return QStringLiteral("La fila %1 tiene una fecha o un importe inválido").arg(fila); }

// Un importe de la grilla: sin separadores de miles; vacío = nada; false si no es un número.
bool LeerImporteCapital(const QString& texto, std::optional<Importe>& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor.reset();
        return true;
    }
    bool ok = false;
    const Importe i = Formato::LeerNumero(t, &ok);
    if (!ok) return false;
    valor = i;
    return true;
}

// An empty cell is stored as null, which keeps it distinct from a written 0.
QVariant ValorCapital(const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); }

// Una fila de la grilla lista para grabar.
struct FilaCapital {
    qint64 id = 0;   // 0 = nueva
    QDate fecha;
    QString detalle;
    // In grid order from ColSuscripto: Suscripto, Rescatado, Total, Realizado, RescatadoRe,
    // TotalRe. Aceptar fills them and passes them to the SQL in this same order.
    std::optional<Importe> importes[6];
};

// El libro y la hoja que se imprimen; false si se cancela alguna pregunta.
bool PedirLibroHoja(clsReportServer& srv) {
    const Dialogos::ResultadoEntrada libro = Dialogos::Entrada(QStringLiteral("Ingrese el numero de libro a imprimir"), QStringLiteral("Libro"),
                                                              QStringLiteral("0"));
    if (!libro.aceptado) return false;
    const Dialogos::ResultadoEntrada hoja = Dialogos::Entrada(QStringLiteral("Ingrese el numero de hoja a imprimir"), QStringLiteral("Hoja"),
                                                             QStringLiteral("0"));
    if (!hoja.aceptado) return false;
    // El libro y la hoja son números enteros, leídos enteros: "abc", "7b" o "25.9" no se imprimen como
    // 0, 7 o 25; se dice por qué y no se imprime (vacío es 0).
    const Formato::Cifra nroLibro = Formato::LeerEntero(libro.texto), nroHoja = Formato::LeerEntero(hoja.texto);
    // The pairs hold pointers, so both results are checked without copying them. The first bad
    // number is reported and ends the request before anything has been added to the report.
    for (const auto& [c, sujeto] : {std::pair{&nroLibro, "El número de libro"}, std::pair{&nroHoja, "El número de hoja"}})
        if (!c->Bien()) {
            Dialogos::Mensaje(c->Aviso(QString::fromUtf8(sujeto)), Dialogos::Exclamacion);
            return false;
        }
    srv.AgregarDatosReporte(QStringLiteral("fldlibro"), nroLibro.decimal);
    srv.AgregarDatosReporte(QStringLiteral("fldhoja"), QVariant(qlonglong(nroHoja.valor.Diezmilesimos() / Importe::Escala)));
    return true;
}

// Lee las filas de un listado del libro en la ventana de progreso; false si se cortó, si la lectura
// dice que no hay nada que listar o si no trajo filas (lo avisa).
bool LeerListadoCapital(const QString& titulo, Recordset& filas, const std::function<Recordset(bool* hay)>& leer) {
    // There are two different ways of having nothing to print. When the reader sets hay to false,
    // this function returns without a message of its own; when it says there is something but
    // brings no rows, the notice is given here.
    bool hay = false;
    const bool completo = Progreso::Correr(titulo, [&](Progreso& p) {
        p.Texto(QStringLiteral("Leyendo el libro..."));
        filas = p.Leer([&] { return leer(&hay); });
    });
    if (!completo || !hay) return false;
    if (filas.RecordCount() == 0) {
        basSaldosCtaCte::SinRegistros();
        return false;
    }
    return true;
}

} // namespace

FrmCtaCteCapital::FrmCtaCteCapital(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(QStringLiteral("FrmCtaCteCapital"));
        setWindowTitle(QStringLiteral("Capital de Asociados"));
        setAttribute(Qt::WA_DeleteOnClose);
        struct Lugar {
            const char* etiqueta;
            int izq, arriba, ancho, etiquetaAncho;
        };
        // The entries follow the order of the box indices, since the loop uses i both for the
        // place and for TxtData. The second box has no label because it shares "Socio" with the
        // first.
        const Lugar lugares[Cuadros] = {{"Socio", 1200, 150, 1200, 1000},       {nullptr, 2460, 150, 6600, 0},
                                        {"Fecha Ingreso", 1200, 570, 1300, 1000}, {"Acta", 3500, 570, 1500, 500},
                                        {"Fecha Baja", 6300, 570, 1300, 1000},    {"Acta", 8600, 570, 1500, 500},
                                        {"Observaciones", 1200, 990, 8900, 1000}};
        QFont negrita = font();
        negrita.setBold(true);
        for (int i = 0; i < Cuadros; ++i) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QStringLiteral("TxtData"));
            t->setProperty("Index", i);
            t->setGeometry(PxCapital(lugares[i].izq), PxCapital(lugares[i].arriba), PxCapital(lugares[i].ancho), PxCapital(315));
            if (lugares[i].etiqueta) {
                auto* l = new QLabel(QString::fromUtf8(lugares[i].etiqueta), this);
                // The label is placed so that it ends 60 twips before its box: for "Socio", 1200 -
                // 1000 - 60 puts it at 140.
                l->setGeometry(PxCapital(lugares[i].izq - lugares[i].etiquetaAncho - 60), PxCapital(lugares[i].arriba),
                               PxCapital(lugares[i].etiquetaAncho), PxCapital(315));
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setBuddy(t);
            }
            TxtData[size_t(i)] = t;
        }
        for (int i : {int(TxtCuenta), int(TxtNombre)}) {
            // Lo que muestran lo pone la búsqueda: una tecla abre la búsqueda y no se escribe.
            TxtData[size_t(i)]->setReadOnly(true);
            TxtData[size_t(i)]->setFont(negrita);
            TxtData[size_t(i)]->installEventFilter(this);
        }
        TxtData[TxtCuenta]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int i : {int(TxtFIngreso), int(TxtFBaja)}) TxtData[size_t(i)]->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        // Hidden box that receives the third value of the member search; BuscarSocio empties it
        // after each use.
        txtAux_ = new QLineEdit(this);
        txtAux_->hide();

        fgrData = new Grilla(this);
        fgrData->setObjectName(QStringLiteral("fgrData"));
        fgrData->setGeometry(PxCapital(120), PxCapital(1440), PxCapital(12300), PxCapital(5400));
        fgrData->SetFontSize(12);
        fgrData->SetEditable(Grilla::EditaTecladoMouse);
        LimpiarGrilla();
        connect(fgrData, &Grilla::BeforeEdit, this, [](int fila, int col, bool& cancelar) {
            // Neither the title row nor the key columns before the date can be edited; the keys
            // decide between update and insert when saving.
            if (fila < 1 || col < ColFecha) cancelar = true;
        });
        // La fecha escrita se lee entera al dejar la celda: una que no existe ("31/02/2024") se dice y la
        // celda sigue con la que tenía.
        connect(fgrData, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
            if (col != ColFecha || fila < 1) return;
            try { CeldasFecha::Validar(*fgrData, fila, col, cancelar); }
            ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.fgrData_CellChanged"))
        });
        // The total is recalculated after the cell has its new text, because Recalcular reads the
        // amounts back from the grid.
        connect(fgrData, &Grilla::AfterEdit, this, [this](int fila, int col) {
            try { Recalcular(fila, col); }
            ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.fgrData_CellChanged"))
        });
        // The key arrives by reference, and setting it to 0 after handling it keeps the grid from
        // acting on it too. Other keys return early with their value intact.
        connect(fgrData, &Grilla::KeyDown, this, [this](int& tecla, int) {
            if (tecla != TeclaF3 && tecla != TeclaF4 && tecla != TeclaSupr) return;
            try { TeclaGrilla(tecla); }
            ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.fgrData_CellChanged"))
            tecla = 0;
        });

        // Each action runs inside this handler, which is why Agregar, Aceptar and the two print
        // methods can simply throw ErrorErp to stop and have the message dealt with here.
        auto boton = [this](const char* texto, const char* nombre, int izq, auto accion) {
            auto* b = new QPushButton(QString::fromUtf8(texto), this);
            b->setObjectName(QString::fromLatin1(nombre));
            b->setGeometry(PxCapital(izq), PxCapital(6960), PxCapital(1800), PxCapital(435));
            connect(b, &QPushButton::clicked, this, [this, accion] {
                try { (this->*accion)(); }
                ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.CmdData_Click"))
            });
            return b;
        };
        cmdAgregar = boton("Agregar", "cmdAgregar", 120, &FrmCtaCteCapital::Agregar);
        cmdLibro = boton("Imprimir Libro", "cmdLibro", 2040, &FrmCtaCteCapital::ImprimirLibro);
        cmdBalancete = boton("Imprimir Balancete", "cmdBalancete", 3960, &FrmCtaCteCapital::ImprimirBalancete);
        cmdAceptar = boton("Aceptar", "cmdAceptar", 8700, &FrmCtaCteCapital::Aceptar);
        cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
        cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
        cmdSalir->setGeometry(PxCapital(10620), PxCapital(6960), PxCapital(1800), PxCapital(435));
        connect(cmdSalir, &QPushButton::clicked, this, [this] { close(); });
        setFixedSize(PxCapital(12540), PxCapital(7560));
    }
    ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.CmdData_Click"))
}

void FrmCtaCteCapital::Encabezados() {
    fgrData->SetCols(ColumnasCapital);
    for (int c = 0; c < ColumnasCapital; ++c) {
        fgrData->SetTextMatrix(0, c, QString::fromUtf8(TitulosCapital[c]));
        fgrData->SetColWidth(c, AnchosCapital[c]);
        if (c >= ColSuscripto) fgrData->SetColAlignment(c, Grilla::DerechaCentro);
        // Los importes son columnas de cifras: la edición común, leída entera al tomar la celda.
        fgrData->SetColData(c, c >= ColSuscripto && c <= ColTotalRe ? QStringLiteral("N(-15,2)") : QString());
    }
}

void FrmCtaCteCapital::LimpiarGrilla() {
    // One row is the title row alone: every movement disappears from the grid, though not from the
    // database.
    fgrData->SetRows(1);
    Encabezados();
}

void FrmCtaCteCapital::CargarSocio(qint64 clienteId) {
    LimpiarGrilla();
    // Cleared before the lookup, so a member that cannot be found leaves nobody selected and not
    // the previous one.
    clienteId_ = 0;
    clsClientes socio;
    if (!socio.GetByKey(clienteId)) return;
    clienteId_ = clienteId;
    auto texto = [&socio](const char* columna) { return Formato::Texto(socio.Campos(QString::fromLatin1(columna))); };
    // A null date is shown as an empty box. The column may arrive as a date or as a date and time,
    // and in both cases only the day is used; a value that gives no valid date is shown as its
    // first ten characters.
    auto fecha = [&socio](const char* columna) {
        const QVariant v = socio.Campos(QString::fromLatin1(columna));
        if (v.isNull()) return QString();
        const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? Formato::Fecha(d) : Formato::Texto(v).left(10);
    };
    TxtData[TxtCuenta]->setText(texto("NroCtaCte"));
    TxtData[TxtNombre]->setText(texto("Nombre"));
    TxtData[TxtFIngreso]->setText(fecha("FIngreso"));
    TxtData[TxtActaIngreso]->setText(texto("ActaIngreso"));
    TxtData[TxtFBaja]->setText(fecha("FBajaSocio"));
    TxtData[TxtActaBaja]->setText(texto("ActaBaja"));
    TxtData[TxtObserva]->setText(texto("ObservaSocio"));
    CargarGrilla();
}

void FrmCtaCteCapital::CargarGrilla() {
    // The order by date and then key matters beyond the display: Recalcular takes the balance of
    // the row above as its starting point.
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM CtaCteCapital WHERE Clienteid = ? ORDER BY Fecha, CtaCteCapId"), {clienteId_});
    basFunciones::OpcionesCarga o;
    o.posicionar = false;
    o.textoImporte = [](const Importe& i) { return Formato::Numero(i); };
    basFunciones::CargarGrilla(*fgrData, rs, o);
    // Set again after loading so that the window's own titles, widths and column formats are the
    // ones that remain.
    Encabezados();
    // La fila vacía para cargar.
    fgrData->SetRows(fgrData->Rows() + 1);
    // The cursor is left on the empty row just added, ready for a new movement.
    fgrData->SetRow(fgrData->Rows() - 1);
}

// Each half of the grid carries its own running balance: the row above, plus the first amount,
// minus the second. With 1000 above, 200 subscribed and 50 withdrawn, the total is 1150. Only the
// total of the edited row is written, and editing a column that is not one of the four amounts
// changes nothing.
void FrmCtaCteCapital::Recalcular(int fila, int col) {
    if (fila < 1 || fila >= fgrData->Rows()) return;
    int primera = 0;
    if (col == ColSuscripto || col == ColRescatado) primera = ColSuscripto;
    else if (col == ColRealizado || col == ColRescatadoRe) primera = ColRealizado;
    else return;
    // Relies on each group being three neighbouring columns: amount in, amount out, total.
    const int saldo = primera + 2;
    Importe anterior;
    // The first movement has no row above, since row 0 holds the titles, and starts from zero. In
    // later rows an unreadable balance stops the calculation instead of counting as zero.
    if (fila > 1) {
        bool ok = false;
        anterior = Formato::LeerNumero(fgrData->TextMatrix(fila - 1, saldo), &ok);
        if (!ok) throw ErrorErp::Negocio(QStringLiteral("El saldo de la fila %1 no es un número").arg(fila - 1));
    }
    // Una celda que no es una cifra no se cuenta como 0: se dice.
    auto importe = [&](int c) {
        const Formato::Cifra i = Formato::LeerCifra(fgrData->TextMatrix(fila, c));
        if (!i.Bien()) throw ErrorErp::Negocio(i.Aviso(QStringLiteral("El importe de la fila %1").arg(fila)));
        return i.valor;
    };
    fgrData->SetTextMatrix(fila, saldo, Formato::Numero(anterior + importe(primera) - importe(primera + 1)));
}

void FrmCtaCteCapital::TeclaGrilla(int tecla) {
    const int fila = fgrData->Row();
    if (fila < 1 || fila >= fgrData->Rows()) return;
    // Deletion works from whichever column the cursor is in; the two shortcut texts below apply
    // only to the detail column.
    if (tecla == TeclaSupr) {
        BorrarFila(fila);
        return;
    }
    if (fgrData->Col() != ColDetalle) return;
    fgrData->SetTextMatrix(fila, ColDetalle, tecla == TeclaF3 ? QStringLiteral("Suscripción") : QStringLiteral("Retornos Combustible"));
}

// Called when saving and when deleting a stored row, so the right is checked at the moment of the
// change and not only when the window opens. Both the menu right and the edit right are required.
void FrmCtaCteCapital::ExigirModificar() const {
    // El derecho de modificar el padrón del usuario que ingresó ahora: el ítem y su función.
    basUsuarios::ExigirDerecho(QStringLiteral("modificar el capital"), basPadron::MenuPadron);
    if (!basPadron::DerechoEdicion())
        throw ErrorErp::Negocio(QStringLiteral("No tiene permiso para modificar el Padrón de Clientes"));
}

void FrmCtaCteCapital::BorrarFila(int fila) {
    if (Dialogos::Mensaje(QStringLiteral("Elimina este registro?"), Dialogos::Pregunta | Dialogos::SiNo) != Dialogos::RespSi) return;
    const QString id = fgrData->TextMatrix(fila, ColId).trimmed();
    // A row without a key exists only in the grid, so it is removed there without asking for the
    // right or touching the database.
    if (id.isEmpty()) {
        fgrData->RemoveItem(fila);
        return;
    }
    ExigirModificar();
    basConexiones::Transaccion tr;
    basConexiones::Ejecutar(QStringLiteral("DELETE FROM CtaCteCapital WHERE CtaCteCapId = ?"), {id.toLongLong()});
    tr.Commit();
    // Reloads from the table, so edits in other rows that have not been saved with Aceptar are
    // lost at this point.
    CargarGrilla();
}

void FrmCtaCteCapital::Agregar() { fgrData->SetRows(fgrData->Rows() + 1); }

// Works in two stages: first every row and both member dates are read and checked, then everything
// is written. An invalid value throws during the first stage, before the transaction is opened.
void FrmCtaCteCapital::Aceptar() {
    ExigirModificar();
    if (clienteId_ == 0) throw ErrorErp::Negocio(QStringLiteral("Seleccione un socio"));
    // Todas las filas antes de tocar nada.
    std::vector<FilaCapital> filas;
    for (int f = 1; f < fgrData->Rows(); ++f) {
        FilaCapital r;
        const QString id = fgrData->TextMatrix(f, ColId).trimmed();
        const QString fecha = fgrData->TextMatrix(f, ColFecha).trimmed();
        // This skips the blank row that CargarGrilla leaves at the end and those added by Agregar
        // and never filled in. A row with a key is not skipped even if its date was erased; it
        // goes on to the date check.
        if (id.isEmpty() && fecha.isEmpty()) continue;   // sin clave ni fecha: no se graba
        bool ok = false;
        // Zero marks a new row, and the writing loop uses it to choose between INSERT and UPDATE.
        r.id = id.isEmpty() ? 0 : id.toLongLong(&ok);
        if (!id.isEmpty() && !ok) throw ErrorErp::Negocio(MensajeFilaCapital(f));
        r.fecha = Formato::LeerFecha(fecha, &ok);
        if (!ok) throw ErrorErp::Negocio(MensajeFilaCapital(f));
        r.detalle = fgrData->TextMatrix(f, ColDetalle);
        for (int i = 0; i < 6; ++i)
            if (!LeerImporteCapital(fgrData->TextMatrix(f, ColSuscripto + i), r.importes[i])) throw ErrorErp::Negocio(MensajeFilaCapital(f));
        filas.push_back(r);
    }
    auto fechaSocio = [this](Cuadro c, const QString& nombre) -> QVariant {
        const QString t = TxtData[c]->text().trimmed();
        // An empty box is a valid answer and becomes null, which clears the stored date. Only text
        // that cannot be read as a date is an error.
        if (t.isEmpty()) return QVariant();
        bool ok = false;
        const QDate d = Formato::LeerFecha(t, &ok);
        if (!ok) throw ErrorErp::Negocio(QStringLiteral("La fecha de %1 no es válida").arg(nombre));
        return d;
    };
    const QVariant ingreso = fechaSocio(TxtFIngreso, QStringLiteral("ingreso"));
    const QVariant baja = fechaSocio(TxtFBaja, QStringLiteral("baja"));
    // Text made only of blanks is stored as null; any other text is saved as written, spaces
    // included.
    auto texto = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); };

    basConexiones::Transaccion tr;
    for (const FilaCapital& r : filas) {
        // The list must match the question marks one by one: date, detail and the six amounts are
        // common to both statements. UPDATE then needs the key at the end, while INSERT needs the
        // member at the front.
        QVariantList v{r.fecha, texto(r.detalle)};
        for (const auto& i : r.importes) v << ValorCapital(i);
        if (r.id != 0) {
            v << r.id;
            basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteCapital SET Fecha = ?, Detalle = ?, Suscripto = ?, Rescatado = ?, Total = ?, "
                                                   "Realizado = ?, RescatadoRe = ?, TotalRe = ? WHERE CtaCteCapId = ?"),
                                    v);
        } else {
            v.prepend(clienteId_);
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO CtaCteCapital (Clienteid, Fecha, Detalle, Suscripto, Rescatado, Total, "
                                                   "Realizado, RescatadoRe, TotalRe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                    v);
        }
    }
    // An act number is kept only together with its date: without an entry date ActaIngreso is
    // stored as null even if the box has text, and the same goes for the exit pair. This update
    // shares the transaction with the movements, so both are committed together.
    basConexiones::Ejecutar(QStringLiteral("UPDATE Clientes SET FIngreso = ?, ActaIngreso = ?, FBajaSocio = ?, ActaBaja = ?, ObservaSocio = ? "
                                           "WHERE ClienteId = ?"),
                            {ingreso, ingreso.isNull() ? QVariant() : texto(TxtData[TxtActaIngreso]->text()), baja,
                             baja.isNull() ? QVariant() : texto(TxtData[TxtActaBaja]->text()), texto(TxtData[TxtObserva]->text()), clienteId_});
    tr.Commit();
    Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
    // Reloading gives the new rows their keys. Without it, a second Aceptar would still see them
    // as new and insert them again.
    CargarGrilla();
}

void FrmCtaCteCapital::ImprimirLibro() {
    // El ejercicio anterior al actual: del año antes de FIniBalance al día anterior a FIniBalance.
    const QDate iniBalance = basLibros::FechaParametro(QStringLiteral("FIniBalance"));
    if (!iniBalance.isValid()) throw ErrorErp::Negocio(QStringLiteral("Falta la fecha de inicio del ejercicio en los parámetros"));
    // With FIniBalance on 1 January 2024, the book covers from 1 January 2023 to 31 December 2023.
    const QDate inicio = iniBalance.addYears(-1), fin = iniBalance.addDays(-1);
    Recordset filas;
    if (!LeerListadoCapital(QStringLiteral("Libro de Capital"), filas,
                            [inicio, fin](bool* hay) { return clsCtaCte::FilasLibroCapital(inicio, fin, hay); }))
        return;
    clsReportServer srv;
    // Book and sheet are asked for after the reading, so a listing with nothing to print does not
    // put those questions to the user.
    if (!PedirLibroHoja(srv)) return;
    srv.ShowReportRS(ReporteLibroCapital, std::move(filas), true);
}

void FrmCtaCteCapital::ImprimirBalancete() {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la fecha del listado"));
    if (!r.aceptado) return;
    bool ok = false;
    // The parsed date is what selects the rows; the report's own date field further down receives
    // the text as the user typed it.
    const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok) {
        Dialogos::Mensaje(QStringLiteral("Fecha Ivalida"), Dialogos::Exclamacion);
        return;
    }
    Recordset filas;
    if (!LeerListadoCapital(QStringLiteral("Balancete de Capital"), filas,
                            [fecha](bool* hay) { return clsCtaCte::FilasBalanceteCapital(fecha, hay); }))
        return;
    clsReportServer srv;
    if (!PedirLibroHoja(srv)) return;
    srv.AgregarDatosReporte(QStringLiteral("FECHA191"), r.texto);
    const bool membrete = Dialogos::Mensaje(QStringLiteral("Imprime membrete?"), Dialogos::Pregunta | Dialogos::SiNo) == Dialogos::RespSi;
    // The answer about the letterhead only chooses the report design; the rows are the same for
    // both. They are moved into the call, so filas must not be used afterwards.
    srv.ShowReportRS(membrete ? ReporteBalanceteMembrete : ReporteBalancete, std::move(filas), true);
}

void FrmCtaCteCapital::BuscarSocio(bool porCuenta, const QString& tecla) {
    // The window lets go of the current member before searching, so a cancelled search leaves an
    // empty grid and clienteId_ at 0, not one person's movements under another's name.
    LimpiarGrilla();
    clienteId_ = 0;
    clsClientes socio;
    QString id;
    if (porCuenta) {
        // La búsqueda deja el id en la cuenta, el número en el nombre y el nombre en el auxiliar.
        TxtData[TxtCuenta]->clear();
        socio.FindCod(TxtData[TxtCuenta], TxtData[TxtNombre], txtAux_, tecla, true, false);
        id = TxtData[TxtCuenta]->text();
    } else {
        txtAux_->clear();
        // By name the boxes take other roles: the hidden one receives the id, which is why it is
        // read from there and not from the account box.
        socio.FindNom(txtAux_, TxtData[TxtNombre], TxtData[TxtCuenta], tecla, true, false);
        id = txtAux_->text();
    }
    txtAux_->clear();
    // No id means nothing was chosen. Both boxes are emptied because the search may have used
    // them.
    if (id.trimmed().isEmpty()) {
        TxtData[TxtCuenta]->clear();
        TxtData[TxtNombre]->clear();
        return;
    }
    // Besides loading the movements, this rewrites the account and name boxes from the member's
    // record, replacing the id that a search by account leaves in the first.
    CargarSocio(id.trimmed().toLongLong());
}

bool FrmCtaCteCapital::eventFilter(QObject* obj, QEvent* ev) {
    const bool cuenta = obj == TxtData[TxtCuenta];
    if ((cuenta || obj == TxtData[TxtNombre]) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Enter opens the search with no starting text, while a printable character is passed on
        // as its beginning. Escape, Tab, the arrows and the like follow their normal course.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool letra = !k->text().isEmpty() && k->text().at(0).isPrint();
        if (k->key() == Qt::Key_Escape || (!enter && !letra)) return QWidget::eventFilter(obj, ev);
        // Errors are handled inside the filter because Qt does not support exceptions that escape
        // from an event handler.
        try {
            BuscarSocio(cuenta, enter ? QString() : k->text());
        }
        ERP_MANEJAR(QStringLiteral("FrmCtaCteCapital.TxtData_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

ERP_REGISTRAR {
    basPadron::RegistrarVentana(QStringLiteral("FrmCtaCteCapital"), [] { return new FrmCtaCteCapital(); });
}
