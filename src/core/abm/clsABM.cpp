/*
 * Runs a record-maintenance window: it carries data between the window's controls and an IRegistro
 * and keeps the state of consulting, adding or editing. Parameters must come first, as it stores
 * the window, the record and the controls. cmdABMClick moves or saves the record, DisplayFields
 * copies the record into the controls, and DataLostFocus copies one control back when the user
 * leaves it. The binding lives in dynamic properties: dataField names the column, and Tag holds an
 * entry type, a column and value pair, or a hidden code, depending on the control. The event
 * filter keeps the window from closing over unfinished work.
 */
#include "core/abm/clsABM.h"
#include "core/sesion/basUsuarios.h"
#include <QEvent>
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/abm/basFuncionesEdicion.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>

// Buttons 0 and 1 swap between these texts in Fijar. cmdABMClick decides by the state and not by
// the caption, so the texts can change without touching the logic.
const QString clsABM::Agregar = QStringLiteral("&Agregar");
const QString clsABM::Grabar = QStringLiteral("&Grabar");
const QString clsABM::Editar = QStringLiteral("&Editar");
const QString clsABM::Cancelar = QStringLiteral("&Cancelar");

namespace {
// MarcarCambios sets this property on any change, including those made by DisplayFields and
// ClearFields, so a loaded box also counts as changed. DataLostFocus turns it off again when it
// refuses a figure or a date.
const char* const Cambiado = "Cambiado";

QString CampoDe(QWidget* w) { return w ? w->property("dataField").toString() : QString(); }
QString TagDe(QWidget* w) { return w ? w->property("Tag").toString() : QString(); }

void Fondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    // Base is the palette role that text entries paint behind their text; the other colours stay
    // as they were.
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// Marca de "cambiado" del control: cualquier cambio de su contenido desde que se creó la ventana.
void MarcarCambios(QWidget* w) {
    // The second property remembers that the signal is already connected, so calling Parameters
    // again with the same controls does not connect it twice.
    if (!w || w->property("MarcaCambios").toBool()) return;
    w->setProperty("MarcaCambios", true);
    // The control is also the context object of the connection, so the connection dies with it and
    // the captured pointer is not used afterwards.
    auto marcar = [w] { w->setProperty(Cambiado, true); };
    if (auto* t = qobject_cast<QLineEdit*>(w)) QObject::connect(t, &QLineEdit::textChanged, w, marcar);
    else if (auto* c = qobject_cast<QComboBox*>(w)) QObject::connect(c, &QComboBox::currentIndexChanged, w, marcar);
    else if (auto* k = qobject_cast<QCheckBox*>(w)) QObject::connect(k, &QCheckBox::toggled, w, marcar);
}
bool EstaCambiado(QWidget* w) { return w->property(Cambiado).toBool(); }

// El número con que empieza un texto, listo para escribir ("" da 0).
QString NumeroDe(const QString& s) {
    const QString n = basFunciones::PrefijoNumerico(s);
    return n.isEmpty() ? QStringLiteral("0") : n;
}
} // namespace

clsABM::~clsABM() {
    // The record is just let go, not deleted: it belongs to whoever passed it to Parameters.
    rec_ = nullptr;
}

QString clsABM::Texto(const QVariant& v) { return Formato::Texto(v); }

void clsABM::SetCaption(int i, const QString& t) {
    // Fijar sets captions 0 and 1, so a window without those two buttons gets error 340 at its
    // first change of state.
    if (i >= int(c_.CmdABM.size()) || !c_.CmdABM[i])
        throw ErrorErp(340, QStringLiteral("Falta el botón %1").arg(i));
    c_.CmdABM[i]->setText(t);
}
void clsABM::Fijar(EstadoABM e) {
    // The state changes before the captions and masks, so an error in those leaves the new state
    // in force.
    estado_ = e;
    const bool consultando = e == EstadoABM::Consultando;
    SetCaption(0, consultando ? Agregar : Grabar);
    SetCaption(1, consultando ? Editar : Cancelar);
    if (c_.lblEstado)
        c_.lblEstado->setText(consultando              ? QStringLiteral("Consultando...")
                              : e == EstadoABM::Agregando ? QStringLiteral("Agregando...")
                                                          : QStringLiteral("Editando..."));
    // Each position of the mask stands for the button of that index. While adding or editing, the
    // ones are at 0, 1 and 8: Grabar, Cancelar and the exit, so the record cannot be moved or
    // deleted halfway through.
    MascaraBotones(consultando ? QStringLiteral("1111111111") : QStringLiteral("1100000010"));
}

void clsABM::Solapa(int k) {
    // k counts from 1 and the tab bar from 0. Asking for tab 2 in a window with a single tab does
    // nothing.
    if (c_.SSTData && k - 1 < c_.SSTData->count()) c_.SSTData->setCurrentIndex(k - 1);
}
void clsABM::MascaraBotones(const QString& m) { basFunciones::Sn_CtrlEnabled(c_.CmdABM, m); }
void clsABM::MascaraMarcos(const QString& m) {
    // Una máscara más larga que los marcos de la ventana ("001" con dos marcos) rige solo los que hay.
    QString mascara = m.left(qsizetype(c_.FraData.size()));
    if (!c_.FraData.empty()) basFunciones::Sn_CtrlEnabled(c_.FraData, mascara);
}

void clsABM::Parameters(QWidget* frmTemp, IRegistro* objRecurso, const QString& NameObjRecursos,
                        const ControlesABM& controles, bool CargarIcons, bool BuscarNumero, bool blnTxtIdDisabled) {
    try {
        Q_UNUSED(NameObjRecursos)
        if (frm_) frm_->removeEventFilter(this);
        frm_ = frmTemp;
        if (frm_) frm_->installEventFilter(this);
        rec_ = objRecurso;
        c_ = controles;
        for (auto* t : c_.TxtData) MarcarCambios(t);
        for (auto* t : c_.TxtBuscar) MarcarCambios(t);
        for (auto* t : c_.CmbData) MarcarCambios(t);
        for (auto* t : c_.ChkData) MarcarCambios(t);
        // The first text box is the one for the id, and its own enabled flag is set apart from
        // that of its frame: it stays locked even when EnableFrame opens the frame.
        if (!c_.TxtData.empty() && c_.TxtData[0]) c_.TxtData[0]->setEnabled(!blnTxtIdDisabled);
        EnableFrame(false);
        // Without CargarIcons the call ends here: the tips, the state, the label, buscarNumero_
        // and the frame mask keep what they had.
        if (!CargarIcons) return;
        const QString T = rec_ ? rec_->TablaName() : QString();
        const std::pair<int, QString> tips[] = {
            {0, QStringLiteral("Agregar ") + T + QStringLiteral(" / Guardar Cambios")},
            {1, QStringLiteral("Editar ") + T + QStringLiteral(" / Cancelar")},
            {3, QStringLiteral("Buscar ") + T},
            {4, QStringLiteral("Navegar al Primer Registro de ") + T},
            {5, QStringLiteral("Navegar al Registro Anterior de ") + T},
            {6, QStringLiteral("Navegar al Registro Siguiente de  ") + T},
            {7, QStringLiteral("Navegar al Ultimo Registro de  ") + T},
            {8, QStringLiteral("Salir de ") + T},
        };
        // A window may lack some of these buttons; here they are skipped, unlike in SetCaption,
        // which throws.
        for (const auto& [i, tip] : tips)
            if (i < int(c_.CmdABM.size()) && c_.CmdABM[i]) c_.CmdABM[i]->setToolTip(tip);
        estado_ = EstadoABM::Consultando;
        if (c_.lblEstado) c_.lblEstado->setText(QStringLiteral("Consultando..."));
        buscarNumero_ = BuscarNumero;
        MascaraMarcos(QStringLiteral("01"));
    }
    ERP_RELANZAR(QStringLiteral("clsABM.Parameters"))
}

// One entry point for the whole button bar. Buttons 0 and 1 have two meanings: Agregar and Editar
// while consulting, Grabar and Cancelar otherwise. Index is a reference and comes back as 1 when
// an add begins. The result is true whenever no error is thrown, also after a refused question or
// a grabar that gave false, so it does not tell whether something was saved.
bool clsABM::cmdABMClick(int& Index) {
    try {
        if (!rec_) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("El controlador no tiene clase de registro"));
        if (c_.cmbOrden) orden_ = c_.cmbOrden->currentText();
        const bool conGrilla = c_.fgrData != nullptr;
        switch (Index) {
        case 0:
            // El derecho es el del usuario que ingresó ahora (la ventana pudo abrirla otro).
            basUsuarios::ExigirDerecho(estado_ == EstadoABM::Consultando ? QStringLiteral("agregar") : QStringLiteral("grabar"),
                                       frm_.data());
            if (estado_ == EstadoABM::Consultando) {
                if (c_.cmbOrden) {
                    c_.cmbOrden->setEnabled(false);
                    orden_ = c_.cmbOrden->currentText();
                }
                // The order value of the row on screen is kept so that Cancelar can go back to it.
                // It has to be read before rec_->Agregar leaves that row.
                if (!rec_->rsEOF() && !orden_.isEmpty()) valorCampo_ = rec_->Campos(orden_);
                rec_->Agregar();
                ClearFields();
                EnableFrame(true);
                Index = 1;
                Fijar(EstadoABM::Agregando);
                // The mask goes after EnableFrame(true), since the last of the two decides. With a
                // grid the mask is "10" and the second tab is shown; without one both frames are
                // marked and the first tab is shown.
                MascaraMarcos(conGrilla ? QStringLiteral("10") : QStringLiteral("11"));
                Solapa(conGrilla ? 2 : 1);
            } else {
                if (c_.cmbOrden) c_.cmbOrden->setEnabled(true);
                // When grabar gives false the state and the fields stay as they are, so the user
                // can correct them and try again.
                if (rec_->grabar()) {
                    ReponerBoton();
                    Solapa(1);
                }
            }
            break;
        case 1:
            if (estado_ == EstadoABM::Consultando) {
                basUsuarios::ExigirDerecho(QStringLiteral("editar"), frm_.data());
                if (c_.cmbOrden) {
                    orden_ = c_.cmbOrden->currentText();
                    c_.cmbOrden->setEnabled(false);
                    // An edit remembers its row by the value of the order column, as an add does;
                    // the id is not kept.
                    if (!rec_->rsEOF()) valorCampo_ = rec_->Campos(orden_);
                }
                EnableFrame(true);
                Fijar(EstadoABM::Editando);
                MascaraMarcos(conGrilla ? QStringLiteral("10") : QStringLiteral("11"));
                Solapa(conGrilla ? 2 : 1);
            } else {
                // An invalid value means nothing was remembered, while a valid Null means the row
                // had no value in that column. The second becomes 0, whose text "0" is not empty,
                // so it takes the branch that asks and returns to the row.
                if (valorCampo_.isValid() && valorCampo_.isNull()) valorCampo_ = 0;
                // With nothing remembered there is no question: the record steps back from where
                // it is. If there are no rows at all, the message is shown and the break leaves
                // the state untouched.
                if (!valorCampo_.isValid() || Texto(valorCampo_).isEmpty()) {
                    if (rec_->rsEOF()) {
                        Dialogos::Mensaje(basError::Mensajes(14), Dialogos::Critico, QStringLiteral("Atención"));
                        break;
                    }
                    rec_->MovePrevious(orden_);
                } else {
                    // Any answer other than yes leaves the switch before the record or the state
                    // has changed, and the user goes on editing.
                    if (Dialogos::Mensaje(basError::Mensajes(8), Dialogos::SiNo + Dialogos::Pregunta,
                                          QStringLiteral("Pregunta Para Cancelar")) != Dialogos::RespSi)
                        break;
                    rec_->Move(orden_, valorCampo_);
                    EnableFrame(false);
                    if (c_.cmbOrden) c_.cmbOrden->setEnabled(true);
                }
                // Lo que se agregaba o editaba quedó descartado. Si no queda ninguna fila que mostrar (un
                // alta sin grabar en una tabla que la clase daba por no vacía), la pantalla solo se limpia:
                // mostrar empezaría otra alta y, en el estado de alta, grabaría la fila descartada.
                Fijar(EstadoABM::Consultando);
                if (rec_->rsEOF()) {
                    ClearFields();
                    EnableFrame(false);
                    if (c_.cmbOrden) c_.cmbOrden->setEnabled(true);
                } else {
                    DisplayFields();
                }
                // Without a grid, "001" marks just the third frame; with two frames MascaraMarcos
                // cuts it to "00".
                MascaraMarcos(conGrilla ? QStringLiteral("01") : QStringLiteral("001"));
                Solapa(conGrilla ? 2 : 1);
            }
            break;
        case 2:
            basUsuarios::ExigirDerecho(QStringLiteral("borrar"), frm_.data());
            if (Dialogos::Mensaje(basError::Mensajes(0), Dialogos::SiNo + Dialogos::Pregunta, QString()) == Dialogos::RespSi) {
                rec_->Borrar(valoresClave_.empty() ? QVariant() : valoresClave_.front());
                // If the deleted row was the last one, DisplayFields finds no rows and starts an
                // add by itself, which needs the right to add as well.
                DisplayFields();
            }
            break;
        case 3:
            rec_->Find(c_.TxtAux1, c_.TxtAux2, QString(), c_.extraBusqueda);
            DisplayFields();
            Solapa(conGrilla ? 2 : 1);
            break;
        case 4: case 5: case 6: case 7:
            // Una lista vacía no tiene adónde ir: la navegación no hace nada (mostrar empezaría un alta).
            if (rec_->rsEOF()) break;
            if (Index == 4) rec_->MoveFirst(orden_);
            else if (Index == 5) rec_->MovePrevious(orden_);
            else if (Index == 6) rec_->MoveNext(orden_);
            else rec_->MoveLast(orden_);
            DisplayFields();
            break;
        case 8:
            // The same rule as in eventFilter: leaving is allowed while consulting or when the
            // table has no rows; otherwise the user must save or cancel first.
            if (estado_ == EstadoABM::Consultando || rec_->rsEOF()) Cerrar();
            else Dialogos::Mensaje(basError::Mensajes(5), Dialogos::Critico, QString());
            break;
        default:
            break;
        }
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsABM.cmdABMClick"))
}

void clsABM::Cerrar() {
    if (!frm_) return;
    // The flag lets this close pass through eventFilter without being judged again. It is lowered
    // afterwards because the window may still refuse to close, and later attempts must be checked.
    cerrando_ = true;
    frm_->close();
    cerrando_ = false;
}

bool clsABM::eventFilter(QObject* objeto, QEvent* e) {
    // Everything passes through except a Close of this window while adding or editing. The close
    // that Cerrar asks for also passes.
    if (e->type() != QEvent::Close || objeto != frm_ || cerrando_ || !rec_ || estado_ == EstadoABM::Consultando)
        return QObject::eventFilter(objeto, e);
    bool conFilas = true;
    try {
        conFilas = !rec_->rsEOF();
    } catch (...) {
        // Sin poder mirar la tabla, se protege lo que se está editando.
    }
    // On an empty table DisplayFields starts an add without being asked, so holding the window
    // open would trap someone who merely opened it.
    if (!conFilas) return QObject::eventFilter(objeto, e);
    Dialogos::Mensaje(basError::Mensajes(5), Dialogos::Critico, QString());
    // Both steps are needed: ignore tells close() that the window stays open, and returning true
    // keeps the event from reaching the window.
    e->ignore();
    return true;
}

void clsABM::PrepararEntradas() {
    try {
        if (!rec_) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("El controlador no tiene clase de registro"));
        // Lowered before the work, so the preparation is tried once and an error in it is not
        // repeated at each display.
        primeraVez_ = false;
        Recordset rs = rec_->GetStructure();
        // El tipo de entrada sale de la columna declarada (haya filas o no); el que puso la
        // ventana gana.
        if (!c_.TxtData.empty() && !rs.IsNothing() && rs.FieldCount() > 0) {
            static const QRegularExpression texto(QStringLiteral(R"(^\s*C\(\s*(\d*)\s*\)\s*$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
            for (auto* t : c_.TxtData) {
                if (!t) continue;
                // A box whose dataField is not a column of the structure keeps the Tag and length
                // the window gave it.
                const int i = rs.Indice(CampoDe(t));
                if (i < 0) continue;
                if (TagDe(t).isEmpty()) t->setProperty("Tag", basFunciones::TipoEntradaColumna(rs.Info(i)));
                // Un cuadro de texto no admite más de lo que entra en su columna (la clase de
                // registro cortaría el resto sin avisar): el cuadro deja de aceptar antes,
                // también lo que se pega con el menú.
                const InfoCampo& info = rs.Info(i);
                const auto m = texto.match(TagDe(t));
                if (!Ado::EsTexto(info.Type) || info.DefinedSize <= 0 || !m.hasMatch()) continue;
                const int propio = m.captured(1).toInt();
                // For a column of 40, a box tagged C(20) keeps its stricter limit. C(60), C() and
                // C(0) all become C(40) with a maximum length of 40.
                if (propio > 0 && propio < info.DefinedSize) continue;
                t->setProperty("Tag", QStringLiteral("C(%1)").arg(info.DefinedSize));
                t->setMaxLength(info.DefinedSize);
            }
        }
        for (auto* d : c_.DTPData)
            if (d) d->setDate(Entorno::Ahora().date());
    }
    ERP_RELANZAR(QStringLiteral("clsABM.PrepararEntradas"))
}

// Copies the current record into each kind of control in turn. The Display signal goes last, so a
// window that listens to it finds the controls already filled.
void clsABM::DisplayFields() {
    try {
        if (!rec_) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("El controlador no tiene clase de registro"));
        if (primeraVez_) PrepararEntradas();
        if (rec_->rsEOF()) {
            // An empty table acts as a click on button 0, which starts an add while consulting.
            // The same call in any other state would save, so callers must mind the state they
            // come in with. The index is a local because the click writes to it.
            int i = 0;
            cmdABMClick(i);
            if (c_.SSTData && estado_ == EstadoABM::Consultando) Solapa(1);
            return;
        }
        for (auto* t : c_.TxtData) {
            if (!t) continue;
            const QVariant v = rec_->Campos(CampoDe(t));
            QString s = Texto(v).trimmed();
            const QString tag = TagDe(t).trimmed();
            if (tag.startsWith('N', Qt::CaseInsensitive)) {
                t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // An entry type such as N(6,3) is shown rounded to two decimals; this step does
                // not change the record.
                if (tag.endsWith(QLatin1String(",3)")) && !s.isEmpty())
                    s = Importe::DesdeTexto(NumeroDe(s)).Redondear(2).Formato();
            }
            t->setText(s);
        }
        for (auto* t : c_.TxtBuscar) {
            if (!t) continue;
            const QString df = CampoDe(t);
            QVariant v = rec_->Campos(df);
            if (v.isNull()) {
                // A Null code is set to 0 in the record too, not just on screen.
                rec_->SetCampos(df, 0);
                v = 0;
            }
            const QString s = Texto(v);
            if (!s.isEmpty()) {
                // The box shows a description while its Tag keeps the code; DataLostFocus writes
                // the Tag back. The search text is the dataMember followed by the tool tip, when
                // there is one.
                QString tabla = t->property("dataMember").toString();
                if (!t->toolTip().isEmpty()) tabla += QLatin1Char(' ') + t->toolTip();
                t->setText(rec_->PosicionarTxt(tabla, df).toUpper());
                t->setProperty("Tag", s);
            } else {
                t->clear();
            }
        }
        for (auto* c : c_.CmbData) {
            if (!c) continue;
            const QVariant v = rec_->Campos(CampoDe(c));
            int idx = -1;
            if (!v.isNull()) {
                bool num = false;
                const qint64 n = Texto(v).toLongLong(&num);
                if (num) {
                    for (int i = 0; i < c->count(); ++i)
                        if (c->itemData(i).toLongLong() == n && c->itemData(i).isValid()) { idx = i; break; }
                } else {
                    // A value that is not a whole number is looked up among the visible texts.
                    // With no match the index stays at -1 and the combo shows no choice.
                    idx = c->findText(Texto(v));
                }
            }
            c->setCurrentIndex(idx);
        }
        for (auto* o : c_.OptData) {
            if (!o) continue;
            const QString tag = TagDe(o);
            // The Tag of an option is "columna,valor". For "Tipo,2" the value is read from Tipo; a
            // 2 there rebuilds "Tipo,2", which equals the Tag, and the option is turned on. Signs
            // and decimals are dropped, so -1 selects the option of value 1.
            const QString col = tag.section(',', 0, 0);
            // Una columna de sí/no elige la opción de valor 1 o 0.
            const QVariant v = rec_->Campos(col);
            const qint64 n = v.typeId() == QMetaType::Bool
                                 ? (v.toBool() ? 1 : 0)
                                 : std::llabs(qint64(basFunciones::PrefijoNumerico(
                                       Texto(basFunciones::ValorNoNulo(v, QStringLiteral("0")))).toDouble()));
            if ((col + QLatin1Char(',') + QString::number(n)).compare(tag, Qt::CaseInsensitive) == 0) o->setChecked(true);
        }
        for (auto* k : c_.ChkData) {
            if (!k) continue;
            // Solo una columna de sí/no se muestra tildada (un 1 en una columna numérica, no).
            const QVariant v = rec_->Campos(CampoDe(k));
            // The type of the value settles it when it is already a boolean; otherwise the
            // declared column decides, so a yes/no column delivered as the number 1 is still
            // ticked.
            bool siNo = v.typeId() == QMetaType::Bool;
            Recordset rs = rec_->GetStructure();
            if (!siNo && !rs.IsNothing()) siNo = rs.Fields(CampoDe(k)).Type() == Ado::adBoolean;
            k->setChecked(siNo && !v.isNull() && Texto(v) != QLatin1String("0") && v.toBool());
        }
        for (auto* d : c_.DTPData) {
            if (!d) continue;
            const QVariant v = rec_->Campos(CampoDe(d));
            // FechaNula stands for a Null date on screen, and DataLostFocus recognises it and
            // writes nothing.
            d->setDate(v.isNull() ? FechaNula : (v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate()));
        }
        emit Display();
    }
    ERP_RELANZAR(QStringLiteral("clsABM.DisplayFields"))
}

void clsABM::ClearFields() {
    try {
        for (auto* t : c_.TxtData) if (t) t->clear();
        for (auto* t : c_.TxtBuscar) if (t) t->clear();
        for (auto* c : c_.CmbData) if (c) c->setCurrentIndex(-1);
        for (auto* o : c_.OptData) {
            if (!o) continue;
            // Qt does not let the checked button of an exclusive group be turned off directly, so
            // exclusivity is lifted for the moment and then put back as it was.
            const bool exclusivo = o->autoExclusive();
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(exclusivo);
        }
        for (auto* k : c_.ChkData) if (k) k->setChecked(false);
        for (auto* d : c_.DTPData) if (d) d->setDate(FechaNula);
    }
    ERP_RELANZAR(QStringLiteral("clsABM.ClearFields"))
}

void clsABM::DataGotFocus(const QString& TipoControl, int Index) {
    try {
        if (TipoControl.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) return;
        QLineEdit* t = c_.TxtData.at(Index);
        if (t->text().size() > 1) {
            // At most the first 100 characters are selected, so a text of 250 leaves 150
            // unselected. Texts of one character or none are neither selected nor coloured.
            t->setSelection(0, std::min<int>(100, t->text().size()));
            Fondo(t, QColor(239, 239, 241));
        }
    }
    ERP_RELANZAR(QStringLiteral("clsABM.DataGotFocus"))
}

// Takes one control to the record when the focus leaves it; TipoControl picks the list and Index
// the position in it. Text boxes, combos, search boxes and check boxes write if their changed mark
// is on. An unknown kind does nothing.
void clsABM::DataLostFocus(const QString& TipoControl, int Index) {
    try {
        if (!rec_) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("El controlador no tiene clase de registro"));
        const QString tipo = TipoControl.toLower();
        if (tipo == QLatin1String("txt")) {
            QLineEdit* t = c_.TxtData.at(Index);
            // Typing exactly Null is the way to leave a column without a value; an emptied plain
            // text box writes an empty text instead.
            if (t->text() == QLatin1String("Null")) {
                rec_->SetCampos(CampoDe(t), QVariant());
                return;
            }
            if (EstaCambiado(t)) {
                const QString tag = TagDe(t).trimmed();
                if (tag.startsWith('N', Qt::CaseInsensitive)) {
                    // La cifra escrita se lee entera (nunca su comienzo): una que no es un número o
                    // que ningún importe puede tener no se toma, y el cuadro vuelve a mostrar lo que
                    // tiene el registro.
                    // (También la que quedó corta: se escribieron más cifras de las que el cuadro admite.)
                    const Formato::Cifra cifra = Formato::LeerCifra(t->text());
                    const QString rechazo = basFunciones::RechazoCifraCaja(t, QStringLiteral("El número"));
                    if (!rechazo.isEmpty()) {
                        t->setText(Texto(rec_->Campos(CampoDe(t))).trimmed());
                        // The mark is lowered after setText, because setText itself fires the
                        // change signal and would raise it again. The error carries the column
                        // name and is thrown when the box already shows the record's value.
                        t->setProperty(Cambiado, false);
                        throw ErrorErp::Negocio(rechazo, CampoDe(t));
                    }
                    // The record takes the figure as written; the rounding to two decimals below
                    // affects just the text of the box.
                    rec_->SetCampos(CampoDe(t), cifra.decimal);
                    if (tag.endsWith(QLatin1String(",2)"))) t->setText(cifra.valor.Redondear(2).Formato());
                } else if (tag.startsWith(QLatin1String("F("), Qt::CaseInsensitive) && !t->text().trimmed().isEmpty()) {
                    // Una fecha escrita se lee entera; una que no lo es (un año negativo o cero, un día
                    // que no existe) no se toma y el cuadro vuelve a mostrar la del registro.
                    const Formato::FechaEscrita f = Formato::LeerFechaEscrita(t->text());
                    if (!f.Bien()) {
                        t->setText(Texto(rec_->Campos(CampoDe(t))).trimmed());
                        // As with figures, the mark goes down after the text is restored, so
                        // leaving the box again does not write the restored text.
                        t->setProperty(Cambiado, false);
                        throw ErrorErp::Negocio(f.motivo, CampoDe(t));
                    }
                    rec_->SetCampos(CampoDe(t), f.fecha);
                } else {
                    rec_->SetCampos(CampoDe(t), t->text());
                }
            }
            Fondo(t, Qt::white);
        } else if (tipo == QLatin1String("cmb")) {
            QComboBox* c = c_.CmbData.at(Index);
            // The item's data is written, not its visible text. With no item chosen the column
            // keeps what it had.
            if (c->currentIndex() >= 0 && EstaCambiado(c)) rec_->SetCampos(CampoDe(c), c->currentData());
            Fondo(c, Qt::white);
        } else if (tipo == QLatin1String("txb")) {
            QLineEdit* t = c_.TxtBuscar.at(Index);
            // The code kept in Tag is written, since the visible text is a description. An emptied
            // search box leaves the column as it was.
            if (!t->text().isEmpty() && EstaCambiado(t)) rec_->SetCampos(CampoDe(t), t->property("Tag"));
            Fondo(t, Qt::white);
        } else if (tipo == QLatin1String("opt")) {
            // Una opción apagada no escribe: la que quedó prendida ya escribió su valor.
            QRadioButton* o = c_.OptData.at(Index);
            if (o->isChecked()) {
                const QString tag = TagDe(o);
                // "Tipo,2" writes "2" into Tipo. Everything after the first comma counts as the
                // value, up to four characters.
                rec_->SetCampos(tag.section(',', 0, 0), tag.section(',', 1).left(4));
            }
        } else if (tipo == QLatin1String("chk")) {
            QCheckBox* k = c_.ChkData.at(Index);
            if (EstaCambiado(k)) rec_->SetCampos(CampoDe(k), k->isChecked() ? 1 : 0);
        } else if (tipo == QLatin1String("dtp")) {
            QDateEdit* d = c_.DTPData.at(Index);
            // Date boxes carry no changed mark, so each time the focus leaves one its date is
            // written, unless it is FechaNula.
            if (d->date() != FechaNula) rec_->SetCampos(CampoDe(d), d->date());
        }
    }
    ERP_RELANZAR(QStringLiteral("clsABM.DataLostFocus"))
}

QString clsABM::ValorCampo() const {
    return Texto(valorCampo_);
}

void clsABM::KeyFieldsName(const QStringList& campos) {
    try {
        claves_ = campos;
        // One empty value is reserved for each key field, so both lists keep the same length. The
        // delete button passes the first value, or an empty one when no keys were given.
        valoresClave_.assign(campos.size(), QVariant());
    }
    ERP_RELANZAR(QStringLiteral("clsABM.Let KeyFieldsName"))
}

// Returns the window to consulting after a successful save: the controls are filled again from the
// record, then the buttons and the frame mask change.
void clsABM::ReponerBoton() {
    try {
        DisplayFields();
        Fijar(EstadoABM::Consultando);
        MascaraMarcos(QStringLiteral("01"));
    }
    ERP_RELANZAR(QStringLiteral("clsABM.ReponerBoton"))
}

void clsABM::EnableFrame(bool habilitar) {
    try {
        // Treats all frames alike; a caller that needs them to differ applies MascaraMarcos
        // afterwards.
        for (auto* f : c_.FraData)
            if (f) f->setEnabled(habilitar);
    }
    ERP_RELANZAR(QStringLiteral("clsABM.EnableFrame"))
}
