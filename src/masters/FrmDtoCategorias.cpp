/*
 * Shows and edits a client's discounts by pair of line and rubro, in a grid that is loaded whole
 * and saved whole. The client arrives in two ways: SetClienteId leaves an id that Activar takes up
 * when the window is shown, or a key in either client box opens the search through eventFilter and
 * BuscarParte. Both end in MostrarParte, which keeps the id in the Tag of TxtData[0], and in
 * cargardto, which fills the grid. Grabar depends on that Tag and on the grid's cells, hidden code
 * columns included, so the two must always belong to the same client.
 */
#include "masters/FrmDtoCategorias.h"
#include "core/sesion/basUsuarios.h"
#include "clients/clsClientes.h"
#include "core/abm/basGeneralGrilla.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <vector>

namespace {

// Fifteen twips to the pixel, which is 96 pixels per inch: 315 twips give 21 pixels. The division
// drops any remainder, so measures that are multiples of 15 convert exactly.
int PxDto(int twips) { return twips / 15; }

// Los pares guardados de la parte (con su línea y su rubro existentes) y los demás pares cuya
// línea tiene cuenta contable, con 0 y 0. Un par está guardado si la parte tiene una fila con su
// código de línea y su código de rubro.
const char* const SqlDescuentosParte =
    "SELECT LineaArt.Codigo AS codlin, LineaArt.Nombre AS Linea, RubroArt.Codigo AS codrub, RubroArt.Nombre AS Rubro, "
    "DtoCategorias.Descuento AS Descuento, DtoCategorias.DtoGral AS DtoGral "
    "FROM DtoCategorias INNER JOIN LineaArt ON DtoCategorias.Codlin = LineaArt.Codigo "
    "INNER JOIN RubroArt ON DtoCategorias.Codrub = RubroArt.Codigo AND LineaArt.LineaArtid = RubroArt.LineaArtId "
    "WHERE DtoCategorias.Clienteid = ? "
    "UNION ALL "
    "SELECT LineaArt.Codigo, LineaArt.Nombre, RubroArt.Codigo, RubroArt.Nombre, 0, 0 "
    "FROM RubroArt INNER JOIN LineaArt ON RubroArt.LineaArtId = LineaArt.LineaArtid "
    "WHERE LineaArt.CuentaContableId IS NOT NULL AND NOT EXISTS (SELECT 1 FROM DtoCategorias D WHERE D.Clienteid = ? "
    "AND D.Codlin = LineaArt.Codigo AND D.Codrub = RubroArt.Codigo) "
    "ORDER BY 1, 3";
// Sin ninguno de esos pares: todos, con o sin cuenta, con 0 y 0.
const char* const SqlTodosLosPares =
    "SELECT LineaArt.Codigo AS codlin, LineaArt.Nombre AS Linea, RubroArt.Codigo AS codrub, RubroArt.Nombre AS Rubro, "
    "0 AS Descuento, 0 AS DtoGral "
    "FROM RubroArt INNER JOIN LineaArt ON RubroArt.LineaArtId = LineaArt.lineaartid "
    "ORDER BY 1, 3";

// Un renglón de la grilla leído como números.
struct RenglonDescuento {
    // The codes of the line and the rubro, not their row ids, because DtoCategorias is joined to
    // both tables by code.
    qint64 codlin;
    qint64 codrub;
    Importe descuento;
    Importe dtoGral;
};

// Borra los descuentos de la parte y graba los renglones, en una transacción de la base dada
// (vacía = la empresa).
void GrabarDescuentos(const QString& base, qint64 clienteId, const std::vector<RenglonDescuento>& renglones) {
    // Opened before the statements because they name no base themselves; it is the transaction
    // that carries the base.
    basConexiones::Transaccion tr(base);
    // The grid holds the client's full set, so replacing everything avoids comparing rows. Pairs
    // left at 0 are stored too, and with no rows at all only the delete takes effect.
    basConexiones::Ejecutar(QStringLiteral("DELETE FROM DtoCategorias WHERE Clienteid = ?"), {clienteId});
    for (const RenglonDescuento& r : renglones)
        basConexiones::Ejecutar(
            QStringLiteral("INSERT INTO DtoCategorias (Clienteid, Descuento, Codlin, Codrub, DtoGral) VALUES (?, ?, ?, ?, ?)"),
            {clienteId, QVariant::fromValue(r.descuento), r.codlin, r.codrub, QVariant::fromValue(r.dtoGral)});
    // An exception in the delete or in any insert skips this line, so a half-written set is not
    // committed.
    tr.Commit();
}

} // namespace

FrmDtoCategorias::FrmDtoCategorias(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(QStringLiteral("FrmDtoCategorias"));
        setWindowTitle(QStringLiteral("Descuentos por Categorias"));
        // Closing destroys the window, so it has to be created with new, and a pointer kept by a
        // caller is no longer valid after the close.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        auto* etiqueta = new QLabel(QStringLiteral("Cliente"), this);
        etiqueta->setGeometry(PxDto(120), PxDto(150), PxDto(700), PxDto(315));
        QFont negrita = font();
        negrita.setBold(true);
        for (int i = 0; i < 2; ++i) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QStringLiteral("TxtData"));
            t->setProperty("Index", i);
            t->setFont(negrita);
            // Lo que muestran lo pone la búsqueda: una tecla abre la búsqueda y no se escribe.
            t->setReadOnly(true);
            // The boxes are read-only, so it is this filter that turns a key press into a search.
            t->installEventFilter(this);
            TxtData[size_t(i)] = t;
        }
        TxtData[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtData[0]->setGeometry(PxDto(900), PxDto(150), PxDto(1200), PxDto(315));
        TxtData[1]->setGeometry(PxDto(2160), PxDto(150), PxDto(6720), PxDto(315));
        etiqueta->setBuddy(TxtData[0]);
        // Never shown: it receives the third value of the search, since the client has only two
        // visible boxes.
        txtaux1 = new QLineEdit(this);
        txtaux1->setObjectName(QStringLiteral("txtaux1"));
        txtaux1->hide();

        fgrdata = new Grilla(this);
        fgrdata->setObjectName(QStringLiteral("fgrdata"));
        fgrdata->setProperty("Index", 0);
        fgrdata->setGeometry(PxDto(120), PxDto(600), PxDto(8760), PxDto(5355));
        fgrdata->SetEditable(Grilla::EditaTecladoMouse);
        // Sin parte, solo la línea de títulos.
        fgrdata->SetCols(6);
        fgrdata->SetRows(1);
        const char* const titulos[] = {"codlin", "Linea", "codrub", "Rubro", "Descuento", "DtoGral"};
        for (int c = 0; c < 6; ++c) fgrdata->SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        AnchosGrilla();
        // Solo el descuento y el descuento general se escriben: columnas de cifras ("N(5,4)", AnchosGrilla),
        // con la edición común de las cifras.
        connect(fgrdata, &Grilla::BeforeEdit, this, [](int fila, int col, bool& cancelar) {
            // Row 0 is the titles. The codes and names identify the pair, so an edit there would
            // save the discount under another one.
            if (fila < 1 || (col != ColDescuento && col != ColDtoGral)) cancelar = true;
        });

        cmdGrabar = new QPushButton(QStringLiteral("Grabar"), this);
        cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
        cmdGrabar->setGeometry(PxDto(6120), PxDto(6090), PxDto(1320), PxDto(435));
        cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
        cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
        cmdSalir->setGeometry(PxDto(7560), PxDto(6090), PxDto(1320), PxDto(435));
        // The exception is handled inside the slot because Qt does not support exceptions that
        // escape through its signal delivery.
        connect(cmdGrabar, &QPushButton::clicked, this, [this] {
            try { Grabar(); }
            ERP_MANEJAR(QStringLiteral("frmDtoCategorias.cmdGrabar_Click"))
        });
        connect(cmdSalir, &QPushButton::clicked, this, [this] { close(); });
        setTabOrder(TxtData[0], TxtData[1]);
        setTabOrder(TxtData[1], fgrdata);
        setTabOrder(fgrdata, cmdGrabar);
        setTabOrder(cmdGrabar, cmdSalir);
        setFixedSize(PxDto(9000), PxDto(6690));
    }
    ERP_MANEJAR(QStringLiteral("frmDtoCategorias.Form_Load"))
}

// Before the window is shown the id just waits for showEvent; with the window already visible no
// such event would come, so the load is done here.
void FrmDtoCategorias::SetClienteId(qint64 lngClienteid) {
    lngClienteid_ = lngClienteid;
    if (isVisible()) {
        try { Activar(); }
        ERP_MANEJAR(QStringLiteral("frmDtoCategorias.Form_Activate"))
    }
}

void FrmDtoCategorias::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try { Activar(); }
    ERP_MANEJAR(QStringLiteral("frmDtoCategorias.Form_Activate"))
}

// Uses up the pending id: once it is back to 0, showing the window again does not reload the grid
// or discard what was being typed. It is cleared before the lookup, so an id that isn't found is
// not tried again and the client on screen stays.
void FrmDtoCategorias::Activar() {
    const qint64 id = lngClienteid_;
    if (id == 0) return;
    lngClienteid_ = 0;
    clsClientes parte;
    if (!parte.GetByKey(id)) return;
    MostrarParte(Formato::Texto(parte.Campos(QStringLiteral("clienteid"))), Formato::Texto(parte.Campos(QStringLiteral("nroctacte"))),
                 Formato::Texto(parte.Campos(QStringLiteral("nombre"))));
    cargardto(id);
}

void FrmDtoCategorias::MostrarParte(const QString& id, const QString& nro, const QString& nombre) {
    // The visible text is the account number, so the id travels apart in the Tag, where Grabar and
    // BuscarParte read it.
    TxtData[0]->setProperty("Tag", id.trimmed());
    TxtData[0]->setText(nro);
    TxtData[1]->setText(nombre);
}

void FrmDtoCategorias::cargardto(qint64 lngClienteid) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, including an exception from a query.
    const auto reponer = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The id goes in twice, once for each half of the UNION: the stored pairs and the pairs still
    // to be excluded as stored.
    Recordset rs = basConexiones::GetRs(QString::fromLatin1(SqlDescuentosParte), {lngClienteid, lngClienteid});
    if (rs.RecordCount() == 0) rs = basConexiones::GetRs(QString::fromLatin1(SqlTodosLosPares));
    basFunciones::OpcionesCarga o;
    o.ocultas = QStringLiteral("codlin,codrub");
    o.posicionar = false;
    // Los valores con todos sus decimales: lo que se ve es lo que se vuelve a grabar.
    o.textoImporte = [](const Importe& i) { return Formato::Texto(QVariant::fromValue(i)); };
    basFunciones::CargarGrilla(*fgrdata, rs, o);
    // Applied again after the load so that the code columns stay hidden and the figures keep their
    // format.
    AnchosGrilla();
    // With only the titles row there is no row 1 to select.
    if (fgrdata->Rows() > 1) {
        fgrdata->SetRow(1);
        fgrdata->SetTopRow(1);
    }
}

void FrmDtoCategorias::AnchosGrilla() {
    // Width 0 hides the codes but keeps them in the cells, from which Grabar takes them.
    fgrdata->SetColWidth(ColCodLin, 0);
    fgrdata->SetColWidth(ColCodRub, 0);
    fgrdata->SetColWidth(ColLinea, 2700);
    fgrdata->SetColWidth(ColRubro, 3000);
    for (int col : {int(ColDescuento), int(ColDtoGral)}) {
        fgrdata->SetColWidth(col, 1200);
        fgrdata->SetColData(col, QStringLiteral("N(5,4)"));
        fgrdata->SetColAlignment(col, Grilla::DerechaCentro);
    }
}

// Everything is read and checked before the question, and nothing is written until the user
// agrees. The company's base goes first, then the central copy if the option is on.
void FrmDtoCategorias::Grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("grabar los descuentos"), this);
    const QString id = TxtData[0]->property("Tag").toString().trimmed();
    if (id.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("Seleccione un cliente"), Dialogos::Exclamacion);
        return;
    }
    const qint64 clienteId = id.toLongLong();
    // Cada renglón como números antes de tocar nada.
    std::vector<RenglonDescuento> renglones;
    renglones.reserve(size_t(std::max(0, fgrdata->Rows() - 1)));
    for (int f = 1; f < fgrdata->Rows(); ++f) {
        // okGral starts as true because an empty general discount is valid and becomes 100, while
        // an empty discount leaves okDto false and stops the save. A 0 typed or loaded in DtoGral
        // stays 0.
        bool okLin = false, okRub = false, okDto = false, okGral = true;
        RenglonDescuento r{};
        r.codlin = fgrdata->TextMatrix(f, ColCodLin).trimmed().toLongLong(&okLin);
        r.codrub = fgrdata->TextMatrix(f, ColCodRub).trimmed().toLongLong(&okRub);
        const QString descuento = fgrdata->TextMatrix(f, ColDescuento).trimmed();
        if (!descuento.isEmpty()) r.descuento = Formato::LeerNumero(descuento, &okDto);
        const QString general = fgrdata->TextMatrix(f, ColDtoGral).trimmed();
        r.dtoGral = general.isEmpty() ? Importe(100) : Formato::LeerNumero(general, &okGral);
        // f matches the data row as the user counts it, since the titles are row 0. One bad row
        // stops the whole save with nothing written.
        if (!okLin || !okRub || !okDto || !okGral)
            throw ErrorErp::Negocio(QStringLiteral("El valor de la línea %1 no es un número").arg(f));
        renglones.push_back(r);
    }
    if (Dialogos::Mensaje(QStringLiteral("Confirma cambio?"), Dialogos::Pregunta | Dialogos::SiNo) != Dialogos::RespSi)
        return;
    GrabarDescuentos(QString(), clienteId, renglones);
    // The copy has its own transaction, begun after the company's was committed, so a failure here
    // does not undo the first save.
    if (Opcion(QStringLiteral("CopiaCentral"))) {
        const QString base = clsClientes::BaseCopiaCentral();
        try {
            clsClientes::RegistrarBaseCompanera(base);
            GrabarDescuentos(base, clienteId, renglones);
        } catch (...) {
            // The message has to tell that half of the work is done: the company has the new
            // discounts and the copy does not. A business error is renumbered as a general failure
            // before going up.
            ErrorErp e = Err::Actual();
            e.Description = QStringLiteral("Los descuentos quedaron grabados en la empresa, pero no se pudieron grabar en la base %1: %2")
                                .arg(base, e.Description);
            if (e.Number == Err::Negocio) e.Number = Err::FallaGeneral;
            e.Propagar(QStringLiteral("frmDtoCategorias.Grabar"));
            throw e;
        }
    }
    Dialogos::Mensaje(QStringLiteral("Operacion realizada"), Dialogos::Aceptar);
}

void FrmDtoCategorias::BuscarParte(bool porCuenta, const QString& tecla) {
    const QString antes = TxtData[0]->property("Tag").toString();
    const QString nroAntes = TxtData[0]->text();
    const QString nombreAntes = TxtData[1]->text();
    // Empties the grid before searching, so edits not yet saved are lost even if the user picks
    // nobody; in that case the earlier client is read again from the base.
    fgrdata->SetRows(fgrdata->FixedRows());
    clsClientes parte;
    QString id, nro, nombre;
    if (porCuenta) {
        // La búsqueda deja el id en la cuenta, el número en el nombre y el nombre en el auxiliar.
        TxtData[0]->clear();
        parte.FindCod(TxtData[0], TxtData[1], txtaux1, tecla, true, false);
        id = TxtData[0]->text();
        nro = TxtData[1]->text();
        nombre = txtaux1->text();
    } else {
        // Here the id comes back in the hidden box, so that is the one that must start empty.
        txtaux1->clear();
        parte.FindNom(txtaux1, TxtData[1], TxtData[0], tecla, true, false);
        id = txtaux1->text();
        nombre = TxtData[1]->text();
        nro = TxtData[0]->text();
    }
    txtaux1->clear();
    if (id.trimmed().isEmpty()) {
        // Sin elegir: vuelve la parte que estaba.
        MostrarParte(antes, nroAntes, nombreAntes);
        if (!antes.trimmed().isEmpty()) cargardto(antes.toLongLong());
        return;
    }
    // Also puts the boxes right after a search by account, which left the id and the number in
    // each other's places.
    MostrarParte(id, nro, nombre);
    cargardto(id.trimmed().toLongLong());
}

bool FrmDtoCategorias::eventFilter(QObject* obj, QEvent* ev) {
    const bool cuenta = obj == TxtData[0];
    if ((cuenta || obj == TxtData[1]) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool letra = !k->text().isEmpty() && (k->text().at(0).isPrint() || k->key() == Qt::Key_Backspace);
        // Escape, Tab, the arrows and other keys without printable text follow their normal
        // course. Enter is tested apart because its text is not printable.
        if (k->key() == Qt::Key_Escape || (!enter && !letra)) return QWidget::eventFilter(obj, ev);
        try {
            // A printable key becomes the start of the search: "g" opens it with "g", while Enter
            // and Backspace open it with no initial text.
            BuscarParte(cuenta, enter || k->key() == Qt::Key_Backspace ? QString() : k->text());
        }
        ERP_MANEJAR(QStringLiteral("frmDtoCategorias.TxtData_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}
