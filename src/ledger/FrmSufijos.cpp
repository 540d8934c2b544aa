/*
 * Takes a 14-digit suffix code, looks up its six parts in the database and delivers the result as
 * one row to the receiver that opened the dialog. ChequearCodigo is the centre: leaving the box,
 * Enter, Validar and Aceptar all go through it, and it remembers the last code checked, its result
 * and the ids found. Each part found is selected in its list, and the search stops at the first
 * one that fails. Aceptar needs a valid check; it then reads the chosen rows again by key, adds
 * the entry data and amount supplied by the receiver, and closes.
 */
#include "ledger/FrmSufijos.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/abm/FormularioABM.h"
#include "core/sesion/basGeneral.h"
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using basConexiones::GetRs;

namespace {

const QString CodigoIncorrectoSufijos = QStringLiteral("Código Incorrecto");

// Un código guardado como texto comparado por su valor numérico ("001" = "1" = 1).
QString CodigoComoNumeroSufijos() { return basConexiones::CodigoComoNumero(QStringLiteral("Codigo")) + QStringLiteral(" = ?"); }

int PxSufijos(int twips) { return FormularioABM::Px(twips); }

// Los clasificadores de Sufijos por rubro, con su mensaje cuando el código no existe.
struct ClasificadorSufijos {
    int rubro;
    const char* etiqueta;
    const char* mensaje;
};
// The order is that of the last four parts of the code: entry i goes with part, id and list i + 2,
// so moving an entry would look up a part under the wrong Rubro.
const ClasificadorSufijos ClasificadoresSufijos[4] = {
    {1, "Localizacion", "La localización no es correcta"},
    {2, "IVA", "El IVA no es correcto"},
    {3, "Mercado", "El mercado no es correcto"},
    {4, "Tipo", "El sifijo Fijo/Variable no es correcto"},
};

// If the value is not in the list, findData gives -1 and the list is left with nothing selected.
void ElegirPorDatoSufijos(QComboBox* c, const QVariant& dato) {
    c->setCurrentIndex(c->findData(dato.toLongLong()));
}

} // namespace

// The receiver is an interface and may or may not be a QObject. If it is, the guard reveals
// whether it was destroyed meanwhile; the flag tells that case apart from a receiver that never
// was an object, whose guard is null from the start.
FrmSufijos::FrmSufijos(IReceptorSufijos* receptor, QWidget* padre)
    : QDialog(padre), guardaReceptor_(dynamic_cast<QObject*>(receptor)),
      receptorEsObjeto_(dynamic_cast<QObject*>(receptor) != nullptr), receptor_(receptor) {
    setObjectName(QStringLiteral("FrmSufijos"));
    setWindowTitle(QStringLiteral("Carga de Sufijos"));
    auto ubicar = [](QWidget* w, int x, int y, int ancho, int alto) {
        w->setGeometry(PxSufijos(x), PxSufijos(y), PxSufijos(ancho), PxSufijos(alto));
    };
    auto etiqueta = [&](const QString& texto, int y, QWidget* de) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ubicar(l, 120, y, 1800, 315);
        l->setBuddy(de);
    };
    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtData"));
    txtCodigo_->setProperty("Index", 0);
    txtCodigo_->setMaxLength(14);
    ubicar(txtCodigo_, 2040, 240, 2000, 315);
    etiqueta(QStringLiteral("Código"), 240, txtCodigo_);
    txtCodigo_->installEventFilter(this);

    const char* botones[2] = {"Aceptar", "Validar"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(botones[i]), this);
        b->setObjectName(QStringLiteral("CmdData"));
        b->setProperty("Index", i);
        // Keeps Enter from pressing a button of the dialog; in the code box Enter means checking
        // the code.
        b->setAutoDefault(false);
        cmd_.push_back(b);
    }
    ubicar(cmd_[1], 4200, 200, 1100, 390);
    ubicar(cmd_[0], 5400, 200, 1100, 390);

    const char* listas[6] = {"Unidad de Negocio", "Producto", ClasificadoresSufijos[0].etiqueta,
                             ClasificadoresSufijos[1].etiqueta, ClasificadoresSufijos[2].etiqueta,
                             ClasificadoresSufijos[3].etiqueta};
    for (int i = 0; i < 6; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Cmb"));
        c->setProperty("Index", i);
        // The lists only show what the code stands for; the choice is made by typing the code.
        c->setEnabled(false);
        ubicar(c, 2040, 780 + i * 420, 4460, 315);
        etiqueta(QString::fromLatin1(listas[i]), 780 + i * 420, c);
        cmb_.push_back(c);
    }
    cmb_[0]->installEventFilter(this);
    setFixedSize(PxSufijos(6750), PxSufijos(3600));

    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        try {
            ChequearCodigo();
            // Enabled whatever the check returned, since Aceptar asks for the result again before
            // using the code.
            cmd_[0]->setEnabled(true);
        }
        ERP_MANEJAR(QStringLiteral("FrmSufijos.CmdData_Click"))
    });
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        try { Aceptar(); }
        ERP_MANEJAR(QStringLiteral("FrmSufijos.CmdData_Click"))
    });
}

// Splits the code into its six numbers, or returns nothing unless it has exactly 14 characters,
// all digits.
std::optional<std::array<qint64, 6>> FrmSufijos::PartesCodigo(const QString& codigo) {
    if (codigo.size() != 14) return std::nullopt;
    // Compares with '0' to '9' directly, so digits of other scripts are refused as well.
    for (QChar c : codigo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Start and length of each part. "00100203040506" is cut into 001, 002, 03, 04, 05 and 06,
    // giving 1, 2, 3, 4, 5 and 6.
    static const int desde[6] = {0, 3, 6, 8, 10, 12};
    static const int largo[6] = {3, 3, 2, 2, 2, 2};
    std::array<qint64, 6> partes{};
    for (int i = 0; i < 6; ++i) partes[size_t(i)] = codigo.mid(desde[i], largo[i]).toLongLong();
    return partes;
}

void FrmSufijos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        // The lists are loaded on the first show only; later ones keep the code and just return
        // the focus to it.
        if (!cargado_) {
            cargado_ = true;
            basGeneral::CentrarFormulario(this, 0, 0);
            CargarListas();
            // Stays disabled until Validar is pressed; leaving the box or pressing Enter checks
            // the code but does not enable it.
            cmd_[0]->setEnabled(false);
            txtCodigo_->clear();
        }
        txtCodigo_->setFocus();
    }
    ERP_MANEJAR(QStringLiteral("FrmSufijos.Form_Activate"))
}

void FrmSufijos::CargarListas() {
    // The units are loaded with Integracion as their first column, the number used in the code,
    // while the other lists use the row id; ChequearCodigo selects by those same values.
    basFunciones::Sn_CargarCombo(
        *cmb_[0], GetRs(QStringLiteral("SELECT Integracion, Nombre FROM SufijosIngEgr WHERE TRIM(Codigo) = '000' "
                                       "AND Seccion = ? ORDER BY 1"),
                        {intSeccion}));
    for (int i = 0; i < 4; ++i)
        basFunciones::Sn_CargarCombo(
            *cmb_[size_t(i + 2)], GetRs(QStringLiteral("SELECT SufijoId, Nombre FROM Sufijos WHERE Rubro = ? AND Seccion = ? "
                                                       "ORDER BY 1"),
                                        {ClasificadoresSufijos[i].rubro, intSeccion}));
}

// The products depend on the unit, so they are reloaded for each one; the "000" rows are left out
// because they stand for the units themselves.
void FrmSufijos::CargarProductos(const QVariant& unidad) {
    basFunciones::Sn_CargarCombo(
        *cmb_[1], GetRs(QStringLiteral("SELECT SufijoIngEgrId, Nombre FROM SufijosIngEgr WHERE TRIM(Codigo) <> '000' "
                                       "AND Integracion = ? AND Seccion = ? ORDER BY 1"),
                        {unidad, intSeccion}));
}

bool FrmSufijos::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut) {
        // Un mensaje que se abre también le saca el foco al cuadro: eso no es dejarlo.
        const auto razon = static_cast<QFocusEvent*>(ev)->reason();
        const bool dejado = isVisible() && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
        if (obj == txtCodigo_ && dejado) {
            try { ChequearCodigo(); }
            ERP_MANEJAR(QStringLiteral("FrmSufijos.TxtData_LostFocus"))
        } else if (obj == cmb_[0] && dejado && cmb_[0]->currentIndex() >= 0) {
            try { CargarProductos(cmb_[0]->currentData()); }
            ERP_MANEJAR(QStringLiteral("FrmSufijos.Cmb_LostFocus"))
        }
    } else if (obj == txtCodigo_ && ev->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(ev)->key();
        // The key is consumed here, so neither the box nor the dialog reacts to it afterwards.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            try { ChequearCodigo(); }
            ERP_MANEJAR(QStringLiteral("FrmSufijos.TxtData_KeyPress"))
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

bool FrmSufijos::ChequearCodigo() {
    const QString codigo = txtCodigo_->text();
    // A message opened below can take the focus from the box and call this again; the flag stops
    // that nested check. The same text as last time returns the stored result, with no queries and
    // no repeated message.
    if (chequeando_ || codigo == chequeado_) return valido_;
    chequeando_ = true;
    // Its destructor lowers the flag on every way out, including the early returns and an
    // exception.
    struct Fin {
        bool& f;
        ~Fin() { f = false; }
    } fin{chequeando_};
    // The code is noted and the old result erased before searching, so a check that stops halfway
    // counts as invalid and keeps no id from the previous code.
    chequeado_ = codigo;
    valido_ = false;
    for (qint64& id : ids_) id = 0;
    const auto partes = PartesCodigo(codigo);
    if (!partes) {
        Dialogos::Mensaje(CodigoIncorrectoSufijos, Dialogos::Aceptar);
        return false;
    }
    // Returns false so that each failed search can inform and leave in a single statement.
    auto informar = [](const QString& texto) {
        Dialogos::Mensaje(texto, Dialogos::Aceptar + Dialogos::Informacion);
        return false;
    };
    // 1. La unidad de negocio: su fila "000" de la sección; la lista la muestra por su número.
    const qint64 unidad = (*partes)[0];
    Recordset u = GetRs(QStringLiteral("SELECT SufijoIngEgrId, Nombre FROM SufijosIngEgr WHERE Integracion = ? "
                                       "AND TRIM(Codigo) = '000' AND Seccion = ?"),
                        {unidad, intSeccion});
    if (u.RecordCount() == 0) return informar(QStringLiteral("La unidad de negocio es incorrecta"));
    // The unit is kept by its number and not by a row id, so ids_[0] stays at 0; part "001" is
    // stored as "1".
    unidad_ = QString::number(unidad);
    ElegirPorDatoSufijos(cmb_[0], unidad);
    // Must come before the product is selected, because the selection searches the list that is
    // loaded here.
    CargarProductos(unidad);
    // 2. El producto dentro de la unidad y la sección.
    Recordset p = GetRs(QStringLiteral("SELECT SufijoIngEgrId, Nombre FROM SufijosIngEgr WHERE ") + CodigoComoNumeroSufijos() +
                            QStringLiteral(" AND Seccion = ? AND Integracion = ?"),
                        {QString::number((*partes)[1]), intSeccion, unidad});
    if (p.RecordCount() == 0) return informar(QStringLiteral("El producto no es correcto"));
    ids_[1] = p.Valor(0).toLongLong();
    ElegirPorDatoSufijos(cmb_[1], ids_[1]);
    // 3 a 6. Los cuatro clasificadores.
    for (int i = 0; i < 4; ++i) {
        // With "03" as third part, i = 0 looks for a code equal to 3 in the current section with
        // Rubro 1.
        Recordset s = GetRs(QStringLiteral("SELECT SufijoId, Nombre FROM Sufijos WHERE ") + CodigoComoNumeroSufijos() +
                                QStringLiteral(" AND Seccion = ? AND Rubro = ?"),
                            {QString::number((*partes)[size_t(i + 2)]), intSeccion, ClasificadoresSufijos[i].rubro});
        if (s.RecordCount() == 0) return informar(QString::fromUtf8(ClasificadoresSufijos[i].mensaje));
        ids_[i + 2] = s.Valor(0).toLongLong();
        ElegirPorDatoSufijos(cmb_[size_t(i + 2)], ids_[i + 2]);
    }
    // Reached only when the six parts were found; until then Aceptar refuses the code.
    valido_ = true;
    return true;
}

void FrmSufijos::Aceptar() {
    // A code that had already failed returns false without a message of its own, so the user is
    // told here.
    if (!ChequearCodigo()) {
        Dialogos::Mensaje(CodigoIncorrectoSufijos, Dialogos::Aceptar);
        return;
    }
    // Checked before calling the receiver, which may have been destroyed while the dialog was
    // open.
    if (!receptor_ || (receptorEsObjeto_ && guardaReceptor_.isNull()))
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La carga de sufijos no tiene a quién entregar el reparto"));
    FilaSufijos f;
    // Cada elegido se vuelve a leer por su clave: la unidad por su número, "000" y la sección.
    Recordset u = GetRs(QStringLiteral("SELECT SufijoIngEgrId, Integracion FROM SufijosIngEgr WHERE Integracion = ? "
                                       "AND TRIM(Codigo) = '000' AND Seccion = ?"),
                        {unidad_.toLongLong(), intSeccion});
    Recordset p = GetRs(QStringLiteral("SELECT SufijoIngEgrId, Codigo FROM SufijosIngEgr WHERE SufijoIngEgrId = ?"), {ids_[1]});
    // The rows may have disappeared since the check. The stored result is then turned to invalid,
    // so the same text is refused from now on without searching again.
    if (u.RecordCount() == 0 || p.RecordCount() == 0) {
        valido_ = false;
        Dialogos::Mensaje(CodigoIncorrectoSufijos, Dialogos::Aceptar);
        return;
    }
    f.unidadId = u.Valor(0).toLongLong();
    f.unidad = u.Valor(1).toString().trimmed();
    f.productoId = p.Valor(0).toLongLong();
    f.producto = p.Valor(1).toString().trimmed();
    for (int i = 0; i < 4; ++i) {
        Recordset s = GetRs(QStringLiteral("SELECT SufijoId, Codigo FROM Sufijos WHERE SufijoId = ?"), {ids_[i + 2]});
        if (s.RecordCount() == 0) {
            valido_ = false;
            Dialogos::Mensaje(CodigoIncorrectoSufijos, Dialogos::Aceptar);
            return;
        }
        f.clasificadorId[i] = s.Valor(0).toLongLong();
        // Passes the code as it is stored, not as typed: "03" may have matched a row whose code is
        // "3", and "3" is what the receiver gets.
        f.clasificador[i] = s.Valor(1).toString().trimmed();
    }
    const RenglonSufijos r = receptor_->RenglonParaSufijos();
    f.nroAsiento = r.nroAsiento;
    f.cuentaContableId = r.cuentaContableId;
    f.renglon = r.renglon;
    // Only one side carries the amount and the debit is looked at first. A blank debit with a
    // credit of "150" gives "0" and "150"; with both blank, neither field is assigned.
    if (!r.debe.trimmed().isEmpty()) {
        f.debe = r.debe;
        f.haber = QStringLiteral("0");
    } else if (!r.haber.trimmed().isEmpty()) {
        f.debe = QStringLiteral("0");
        f.haber = r.haber;
    }
    // The row is delivered before closing, so if the receiver throws, accept is not reached and
    // the dialog stays open.
    receptor_->AgregarFilaSufijos(f);
    accept();
}
