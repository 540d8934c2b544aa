/*
 * Maintenance window for fixed assets: it lays out the asset and its purchase invoice, and adds a
 * rubro box and three buttons to the general maintenance screen. The record object clase_ holds
 * the asset, abm_ the state of the screen, and the hooks below run around its button presses. The
 * rubro is not stored in the asset: it is looked up through the subrubro for display, and picked
 * by hand to narrow the subrubro search. Its chosen id lives in the Tag property of rubro_, so a
 * rubro has to be picked before the subrubro search will open.
 */
#include "ledger/FrmBienesUso.h"
#include "ledger/clsBienesUso.h"
#include "ledger/clsBUSubrubros.h"
#include "clients/clsClientes.h"
#include "core/abm/Mantenimientos.h"
#include "core/abm/clsTablas.h"
#include "core/base/Registro.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

// Registers the window under its definition, together with a factory that builds it without a
// parent. Definicion() therefore runs here as well as in the constructor, and must not depend on
// an existing window.
ERP_REGISTRAR { Mantenimientos::Registrar(FrmBienesUso::Definicion(), [] { return new FrmBienesUso(); }); }

namespace {

int PxBU(int twips) { return FormularioABM::Px(twips); }

// Teclas que abren una búsqueda como en un cuadro de búsqueda: un carácter, Enter o Retroceso.
bool TeclaDeBusquedaBU(const QKeyEvent* k) {
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // A printable character includes digits and the space. Escape and Tab carry control characters
    // and the arrows carry no text, so they fail this test and keep their usual handling.
    return enter || k->key() == Qt::Key_Backspace || (!k->text().isEmpty() && k->text().at(0).isPrint());
}

// El texto con que una tecla abre una búsqueda (Enter y Retroceso: ninguno).
QString InicialBU(const QKeyEvent* k) {
    // Enter and Backspace do carry text of their own, a control character, which would otherwise
    // be handed to the search as its first letter.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Backspace) return QString();
    return k->text();
}

} // namespace

// Starts from the definition given by the record class and adds what belongs to the window: title,
// sizes, frame and controls.
const DefinicionMantenimiento& FrmBienesUso::Definicion() {
    // Built once, on the first call. Registration and constructor get a reference to the same
    // object, which lives until the program ends.
    static const DefinicionMantenimiento d = [] {
        DefinicionMantenimiento r = clsBienesUso::Definicion();
        r.objeto = QStringLiteral("FrmBienesUso");
        r.titulo = QStringLiteral("Bienes de Uso");
        r.claveVisible = true;
        r.anchoExtra = 3000;
        r.altoExtra = 900;
        r.anchos = {825, 2000, 2000, 2000, 1100, 600, 1500};
        // The index 2 is what the invoice controls below give as their frame; the asset's own
        // controls give 0.
        r.marcos = {{.indice = 2, .dentroDe = 0, .izq = 5280, .arriba = 1020, .ancho = 5400, .alto = 3300,
                     .titulo = QStringLiteral("Datos Factura Compra")}};
        using C = ::Control;
        // The last number of a row is its place in the array of its kind, and the methods below
        // use those numbers directly: Proveedor is TxtData[14], the invoice texts from Letra to
        // Alicuota are TxtData[7] to [13], Fecha and FIVA are DTPData[1] and [2], SubRubro is
        // TxtBuscar[1]. Renumber a row and that code must follow. The gap between Nombre (660) and
        // SubRubro (1500) is where the constructor puts the rubro box, at 1080.
        r.controles = {
            {QStringLiteral("Código"), C::Texto, QStringLiteral("BienUsoId"), QString(), 0, 1800, 240, 1000, 0},
            {QStringLiteral("Nombre"), C::Texto, QStringLiteral("Nombre"), QString(), 0, 1800, 660, 5400, 1},
            {QStringLiteral("SubRubro"), C::Busqueda, QStringLiteral("SubRubroId"), QStringLiteral("BUSubRubros"), 0, 1800,
             1500, 3000, 1},
            {QStringLiteral("Fecha Compra"), C::Fecha, QStringLiteral("FCompra"), QString(), 0, 1800, 1920, 1500, 0},
            {QStringLiteral("Años Vida Util"), C::Texto, QStringLiteral("Anos"), QString(), 0, 1800, 2340, 800, 2},
            {QStringLiteral("Valor Compra"), C::Texto, QStringLiteral("ValorOrigen"), QString(), 0, 1800, 2760, 1500, 3},
            {QStringLiteral("Coeficiente"), C::Texto, QStringLiteral("Coef"), QString(), 0, 1800, 3180, 1000, 4},
            {QStringLiteral("Años Amortizados"), C::Texto, QStringLiteral("AnosAmortizados"), QString(), 0, 1800, 3600, 800, 5},
            {QStringLiteral("Saldo a Amortizar"), C::Texto, QStringLiteral("Saldo"), QString(), 0, 1800, 4020, 1500, 6},
            {QStringLiteral("Calcula Amortización"), C::Casilla, QStringLiteral("Amortiza"), QString(), 0, 300, 4440, 2300, 0},
            {QStringLiteral("Dado de Baja"), C::Casilla, QStringLiteral("Baja"), QString(), 0, 2700, 4440, 1500, 1},
            {QString(), C::Fecha, QStringLiteral("FBaja"), QString(), 0, 4260, 4440, 1500, 3},
            // Datos Factura Compra
            {QStringLiteral("Proveedor"), C::Texto, QStringLiteral("Proveedor"), QString(), 2, 1300, 300, 3900, 14},
            {QStringLiteral("Factura"), C::Texto, QStringLiteral("Letra"), QString(), 2, 1300, 720, 450, 7},
            {QString(), C::Texto, QStringLiteral("Sucursal"), QString(), 2, 1800, 720, 700, 8},
            {QString(), C::Texto, QStringLiteral("NroFac"), QString(), 2, 2550, 720, 1300, 9},
            {QStringLiteral("Fecha"), C::Fecha, QStringLiteral("Fecha"), QString(), 2, 1300, 1140, 1500, 1},
            {QStringLiteral("Mes IVA"), C::Fecha, QStringLiteral("FIVA"), QString(), 2, 1300, 1560, 1100, 2},
            {QStringLiteral("Gravado"), C::Texto, QStringLiteral("Gravado"), QString(), 2, 1300, 1980, 1500, 10},
            {QStringLiteral("IVA Insc"), C::Texto, QStringLiteral("IVA"), QString(), 2, 1300, 2400, 1500, 11},
            {QStringLiteral("Neto"), C::Texto, QStringLiteral("Neto"), QString(), 2, 1300, 2820, 1500, 12},
            {QStringLiteral("Alic."), C::Texto, QStringLiteral("Alicuota"), QString(), 2, 3700, 2400, 800, 13},
        };
        return r;
    }();
    return d;
}

FrmBienesUso::FrmBienesUso(QWidget* padre) : FrmMantenimiento(Definicion(), padre) {
    try {
        // El rubro: sin ligar (el bien guarda su subrubro), en el renglón de arriba del subrubro.
        rubro_ = new QLineEdit(form_.FraData[0]);
        rubro_->setObjectName(QStringLiteral("TxtBuscar1"));
        rubro_->setProperty("Index", 0);
        rubro_->setGeometry(PxBU(1800), PxBU(1080), PxBU(3000), PxBU(form_.altoControl));
        auto* etiqueta = new QLabel(QStringLiteral("Rubro"), form_.FraData[0]);
        etiqueta->setObjectName(QStringLiteral("lblData"));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta->setGeometry(PxBU(140), PxBU(1080), PxBU(1600), PxBU(form_.altoControl));
        etiqueta->setBuddy(rubro_);
        // Rubro and supplier are watched by this window's eventFilter, which turns a keystroke
        // into a search instead of typed text.
        rubro_->installEventFilter(this);
        form_.TxtData[14]->installEventFilter(this);

        // Las fechas empiezan vacías; el mes de IVA se elige como año y mes.
        for (int i = 0; i < 3; ++i) form_.DTPData[size_t(i)]->setDate(clsABM::FechaNula);
        // The day is hidden but still part of the date in the control, which is why
        // FacturaCompleta puts it back to 1.
        form_.DTPData[2]->setDisplayFormat(Formato::MesAnio);

        // Los botones propios, en la fila de botones entre las flechas y "&Salir".
        const struct {
            int indice;
            const char* titulo;
            int izq;
        } botones[] = {{10, "Imprimir", 5460}, {11, "Eliminar", 6930}, {12, "Imprimir Ficha", 8400}};
        // Indexes 10 to 12 are the positions that Boton() reads later to enable or disable these
        // buttons. With a step of 1470 and a width of 1400, there are 70 twips between neighbours.
        for (const auto& b : botones) {
            QPushButton* boton = form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), b.indice, QString::fromUtf8(b.titulo),
                                             form_.fraABM, b.izq, 135, 1400, 555);
            // Copied by value into the click handler, because the botones array is gone once the
            // constructor returns.
            const int i = b.indice;
            connect(boton, &QPushButton::clicked, this, [this, i] {
                // Errors are handled inside the slot: Qt does not support exceptions that travel
                // out through its event loop.
                try {
                    if (i == 10) Imprimir();
                    else if (i == 11) Eliminar();
                    else ImprimirFicha();
                }
                ERP_MANEJAR(def_.nombre + QStringLiteral(".cmdAbm_Click"))
            });
        }
        // El orden de tabulación: los datos, la factura y la lista.
        basFunciones::SetTabIndex(this, 0, 2, 1, 3, 4);
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

// Bienes() casts clase_ to this type without a check, so the two must change together.
std::unique_ptr<IRegistro> FrmBienesUso::CrearClase() { return std::make_unique<clsBienesUso>(); }

clsBienesUso* FrmBienesUso::Bienes() const { return static_cast<clsBienesUso*>(clase_.get()); }

QPushButton* FrmBienesUso::Boton(int indice) const { return form_.CmdABM.at(size_t(indice)); }

// Goes from the asset's subrubro to its row, from there to RubroId, and then to the name in
// buRubros. If a step finds nothing the box is emptied, so the name from the previous asset does
// not stay on screen. The Tag is left alone: showing a name does not choose a rubro for the
// subrubro search.
void FrmBienesUso::mostrardatos() {
    clsBienesUso* b = Bienes();
    if (!b) return;
    const QVariant sub = b->Campos(QStringLiteral("SubRubroId"));
    QString rubro;
    clsBUSubrubros subrubros;
    if (!sub.isNull() && sub.toLongLong() != 0 && subrubros.GetByKey(sub)) {
        const QVariant rubroId = subrubros.Campos(QStringLiteral("RubroId"));
        clsTablas rubros;
        rubros.Parametro(QStringLiteral("buRubros"), QStringLiteral("RubroId"));
        if (!rubroId.isNull() && rubros.GetByKey(rubroId)) rubro = rubros.Campos(QStringLiteral("nombre")).toString();
    }
    rubro_->setText(rubro);
}

void FrmBienesUso::DespuesDeActivar() {
    // The call above covers the asset already on screen; this connection serves the later ones.
    mostrardatos();
    // Cada bien que se muestra (navegación, búsqueda, grabar, cancelar) trae el nombre de su rubro.
    connect(abm_.get(), &clsABM::Display, this, [this] {
        try { mostrardatos(); }
        ERP_MANEJAR(def_.nombre + QStringLiteral(".mostrardatos"))
    });
    // Print, delete and card act on a stored asset, so they are off while one is being added or
    // edited. DespuesDePulsar repeats this after a button press.
    for (int i = 10; i <= 12; ++i) Boton(i)->setEnabled(abm_->Consultando());
}


// A new asset starts with neither a visible rubro nor a chosen id, so the subrubro search stays
// closed until one is picked.
void FrmBienesUso::NuevaFila() {
    rubro_->clear();
    rubro_->setProperty("Tag", QString());
}

// The earlier choice is dropped before anything else, so Escape, or a search closed without
// choosing, leaves the rubro empty. On a choice the name goes to the box and the id to its Tag:
// with id 3, the Tag is "3" and AbrirBusqueda filters the subrubros by 3.
void FrmBienesUso::TeclaRubro(const QString& inicial, bool escape) {
    rubro_->clear();
    rubro_->setProperty("Tag", QString());
    if (escape) return;
    // Emptied before the search because a filled TxtAux1 is the sign that something was chosen; an
    // id left by another search would be taken for a choice.
    form_.TxtAux1->clear();
    clsTablas rubros;
    rubros.Parametro(QStringLiteral("BURubros"), QStringLiteral("RubroId"));
    rubros.Find(form_.TxtAux1, rubro_, inicial);
    const QString elegido = form_.TxtAux1->text().trimmed();
    if (!elegido.isEmpty()) rubro_->setProperty("Tag", elegido);
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
}

void FrmBienesUso::AbrirBusqueda(int indice, const QString& inicial) {
    // Los subrubros del rubro elegido en la ventana; sin rubro no se abre nada.
    if (indice != 1) return;
    const QString rubro = rubro_->property("Tag").toString().trimmed();
    if (rubro.isEmpty()) return;
    clsBUSubrubros subrubros;
    // The filter has to be set before Find, which runs the search.
    subrubros.mlngFiltro = rubro.toLongLong();
    subrubros.Find(form_.TxtAux1, form_.TxtBuscar.at(1), inicial);
}

void FrmBienesUso::BuscarProveedor(const QString& inicial) {
    QLineEdit* cuadro = form_.TxtData[14];
    form_.TxtAux1->clear();
    clsClientes partes;
    partes.Find(form_.TxtAux1, cuadro, inicial);
    const QString elegido = form_.TxtAux1->text().trimmed();
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
    // Without a choice the record keeps the supplier data it had.
    if (elegido.isEmpty() || !clase_) return;
    cuadro->setProperty("ClienteId", elegido);
    // Code, CUIT and IB have no control in this window, so they are written straight to the
    // record. FacturaCompleta later reads Codigo to know whether a supplier was chosen.
    clase_->SetCampos(QStringLiteral("Codigo"), elegido);
    clase_->SetCampos(QStringLiteral("CUIT"), partes.Campos(QStringLiteral("cuit")));
    clase_->SetCampos(QStringLiteral("IB"), partes.Campos(QStringLiteral("IngBrutosNro")));
    clase_->SetCampos(QStringLiteral("Proveedor"), cuadro->text());
}

bool FrmBienesUso::eventFilter(QObject* obj, QEvent* ev) {
    const bool tecla = ev->type() == QEvent::KeyPress;
    const bool dobleClic = ev->type() == QEvent::MouseButtonDblClick;
    if (rubro_ && obj == rubro_ && (tecla || dobleClic)) {
        auto* k = tecla ? static_cast<QKeyEvent*>(ev) : nullptr;
        const bool escape = k && k->key() == Qt::Key_Escape;
        // Keys that start no search, such as Tab or the arrows, go on to the general screen.
        // Escape is let through here because TeclaRubro uses it to clear the box.
        if (k && !escape && !TeclaDeBusquedaBU(k)) return FrmMantenimiento::eventFilter(obj, ev);
        // A double click has no key text, so a space is passed as the initial text.
        try { TeclaRubro(k ? InicialBU(k) : QStringLiteral(" "), escape); }
        ERP_MANEJAR(def_.nombre + QStringLiteral(".TxtBuscar1_KeyPress"))
        // Enter pasa al control siguiente, como en toda la ventana; la tecla no se escribe.
        if (k && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            QWidget* sig = rubro_->nextInFocusChain();
            // Skips controls that are disabled, hidden or not reachable with Tab. The focus chain
            // is a ring, so the test against rubro_ ends the loop when no other control qualifies.
            while (sig && sig != rubro_ && (!sig->isEnabled() || !sig->isVisible() || !(sig->focusPolicy() & Qt::TabFocus)))
                sig = sig->nextInFocusChain();
            if (sig && sig != rubro_) sig->setFocus(Qt::TabFocusReason);
        }
        // The event is consumed, so the letter that opened the search is not added to the chosen
        // name.
        return true;
    }
    if (!form_.TxtData.empty() && obj == form_.TxtData[14] && tecla) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Unlike in the rubro box, Escape goes to the general screen and does not clear the
        // supplier.
        if (k->key() == Qt::Key_Escape || !TeclaDeBusquedaBU(k)) return FrmMantenimiento::eventFilter(obj, ev);
        try { BuscarProveedor(InicialBU(k)); }
        ERP_MANEJAR(def_.nombre + QStringLiteral(".TxtData_KeyPress"))
        // Enter sigue su camino (pasa al control siguiente); una letra no se escribe.
        return !(k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    }
    return FrmMantenimiento::eventFilter(obj, ev);
}

// Stops at the first gap, in the order texts, supplier, invoice date, IVA month: it shows the
// message, moves the focus there and returns false. Texts are tested for being empty, so a "0"
// counts as filled in. The record is changed only once everything has passed.
bool FrmBienesUso::FacturaCompleta() {
    auto falta = [](const QString& texto, QWidget* control) {
        Dialogos::Mensaje(texto, Dialogos::Exclamacion);
        if (control) control->setFocus(Qt::OtherFocusReason);
        return false;
    };
    for (int i = 7; i <= 13; ++i)
        if (form_.TxtData[size_t(i)]->text().trimmed().isEmpty()) return falta(clsBienesUso::FaltanDatosFactura, form_.TxtData[size_t(i)]);
    // A null code converts to 0 and so also counts as no supplier.
    if (clase_->Campos(QStringLiteral("Codigo")).toLongLong() == 0) return falta(clsBienesUso::FaltaProveedor, form_.TxtData[14]);
    if (form_.DTPData[1]->date() == clsABM::FechaNula) return falta(clsBienesUso::FaltaFechaCompra, form_.DTPData[1]);
    // For example, a control holding 17/03/2024 is written to the record as 01/03/2024.
    const QDate mes = form_.DTPData[2]->date();
    if (mes == clsABM::FechaNula) return falta(clsBienesUso::FaltaMesIva, form_.DTPData[2]);
    // El mes de IVA es el primer día del mes elegido.
    clase_->SetCampos(QStringLiteral("FIVA"), QDate(mes.year(), mes.month(), 1));
    return true;
}

bool FrmBienesUso::AntesDePulsar(int indice) {
    // Button 0 counts as a save only when the screen is not in its consulting state. The state is
    // noted now because the press itself changes it.
    grabando_ = indice == 0 && !abm_->Consultando();
    // The invoice is demanded only for a new asset and with the option switched on; saving changes
    // to an existing one passes straight through.
    if (!grabando_ || abm_->Estado() != EstadoABM::Agregando || !Opcion(QStringLiteral("InstFacturaBienesUso"))) return true;
    if (FacturaCompleta()) return true;
    // The save is refused, so the mark is removed and DespuesDePulsar cannot take it for a failed
    // one.
    grabando_ = false;
    return false;
}

void FrmBienesUso::DespuesDePulsar(int indice) {
    const bool consultando = abm_->Consultando();
    // A save that worked brings the screen back to consulting; still being outside that state
    // means it did not go through.
    if (grabando_ && !consultando) {
        // La grabación falló: el rubro se vuelve a elegir.
        rubro_->clear();
        rubro_->setProperty("Tag", QString());
    }
    grabando_ = false;
    // "&Borrar" que borró el bien: se pasa al último.
    if (indice == 2 && consultando && clase_) {
        // The table is asked because the press alone does not prove the deletion: if the asset is
        // still there, the screen stays on it.
        const QString id = form_.TxtData[0]->text().trimmed();
        if (!id.isEmpty() && basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM BienesUso WHERE BienUsoId = ?"), {id})
                                     .Valor(0)
                                     .toLongLong() == 0)
            MostrarUltimo();
    }
    for (int i = 10; i <= 12; ++i) Boton(i)->setEnabled(abm_->Consultando());
}

// Common ending of both ways of deleting. The record moves first, since the fields and the rubro
// are read from it, and then the list is loaded again so the deleted asset drops out.
void FrmBienesUso::MostrarUltimo() {
    // Sin bienes, la pantalla empieza un alta (como al abrirse sobre una tabla vacía).
    if (!clase_->rsEOF()) clase_->MoveLast(QStringLiteral("bienusoid"));
    abm_->DisplayFields();
    mostrardatos();
    clase_->Cargar_Grilla(*grilla_);
    AnchosGrilla(true);
}

void FrmBienesUso::Imprimir() {
    if (!clase_) return;
    const Dialogos::ResultadoEntrada desde = Dialogos::Entrada(QStringLiteral("Ingrese la fecha desde de incorporaciones"));
    bool okDesde = false;
    const QDate fDesde = Formato::LeerFecha(desde.texto, &okDesde);
    // Cancelling the first date, or typing one that cannot be read, does not cancel the listing:
    // it is requested with two null dates in place of a range.
    if (!desde.aceptado || !okDesde) {
        Bienes()->GetListadoBienesUso(QDate(), QDate());
        return;
    }
    const Dialogos::ResultadoEntrada hasta = Dialogos::Entrada(QStringLiteral("Ingrese la fecha hasta de incorporaciones"));
    bool okHasta = false;
    const QDate fHasta = Formato::LeerFecha(hasta.texto, &okHasta);
    // Here, with a first date already given, a cancelled or unreadable second one gives a message
    // and no listing.
    if (!hasta.aceptado || !okHasta) {
        Dialogos::Mensaje(QStringLiteral("Fecha mal ingresada"), Dialogos::Exclamacion);
        return;
    }
    Bienes()->GetListadoBienesUso(fDesde, fHasta);
}

void FrmBienesUso::Eliminar() {
    // Borra sin pasar por el borrado de la pantalla de mantenimiento: el derecho lo pide aquí.
    basUsuarios::ExigirDerecho(QStringLiteral("eliminar el bien de uso"), this);
    // Nothing is deleted while an asset is being added or edited.
    if (!clase_ || !abm_->Consultando()) return;
    if (form_.TxtData[0]->text().trimmed().isEmpty()) return;
    if (Dialogos::Mensaje(QStringLiteral("Esta seguro que decea elimiar el siguiene bien de uso: ") + form_.TxtData[1]->text(),
                          Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    clase_->Borrar(QVariant());
    MostrarUltimo();
}

void FrmBienesUso::ImprimirFicha() {
    if (!clase_) return;
    // The id comes from the code box on screen; while it is empty there is no card to print.
    const QString id = form_.TxtData[0]->text().trimmed();
    if (id.isEmpty()) return;
    Bienes()->GetFichaBienesUso(id.toLongLong());
}
