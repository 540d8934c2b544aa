/*
 * Extends the shared subrecord window with three controls of its own: two disabled boxes and a
 * check box, created in the constructor once the base class has built the form. The controller's
 * Display signal refreshes them through MostrarFila, while a locality search or a new row updates
 * them directly. Edits to the bound fields are handed to the base class when a box is left, but a
 * click on the check box goes straight to the database in CambioBaja.
 */
#include "clients/FrmClientesCampos.h"
#include "clients/clsClientesCampos.h"
#include "core/abm/clsTablas.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "clients/clsONCCALocalidades.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

ERP_REGISTRAR { FrmSubregistro::Registrar<FrmClientesCampos, clsClientesCampos>(QStringLiteral("FrmClientesCampos")); }

namespace {
// Cuadros de la ventana: TxtData(7) el CUIT, (8) el contra flete; TxtBuscar(1) la localidad.
constexpr int TxtCuitCampo = 7, TxtContraFleteCampo = 8, TxbLocalidadCampo = 1;

/// El nombre de la fila `id` de una tabla de la ONCCA; vacío si no está.
QString NombreOnccaCampo(const QString& tabla, const QString& clave, const QVariant& id) {
    // A null code is the normal case of a row without a locality, so it gives an empty name
    // without querying the table.
    if (id.isNull()) return QString();
    clsTablas t;
    t.Parametro(tabla, clave);
    return t.GetByKey(id) ? Formato::Texto(t.Campos(QStringLiteral("Nombre"))).trimmed() : QString();
}
} // namespace

FrmClientesCampos::FrmClientesCampos(QWidget* padre) : FrmSubregistro(clsClientesCampos::Definicion(), padre) {
    try {
        QWidget* datos = form_.FraData.at(0);
        // Partido y provincia: a la derecha de sus rótulos, de solo lectura.
        const int filas[2] = {2145, 2520};
        for (int i = 0; i < 2; ++i) {
            auto* t = new QLineEdit(datos);
            t->setObjectName(QStringLiteral("Txt"));
            t->setProperty("Index", i);
            t->setGeometry(FormularioABM::Px(1860), FormularioABM::Px(filas[i]), FormularioABM::Px(5835),
                           FormularioABM::Px(form_.altoControl));
            t->setEnabled(false);
            txt_[size_t(i)] = t;
        }
        for (QLabel* l : form_.lblData) {
            if (l->objectName() == QLatin1String("lblPartido")) l->setBuddy(txt_[0]);
            if (l->objectName() == QLatin1String("lblProvincia")) l->setBuddy(txt_[1]);
        }
        chkBaja_ = new QCheckBox(QStringLiteral("Baja"), datos);
        chkBaja_->setObjectName(QStringLiteral("Chk"));
        chkBaja_->setProperty("Index", 1);
        chkBaja_->setGeometry(FormularioABM::Px(6600), FormularioABM::Px(3630), FormularioABM::Px(1100),
                              FormularioABM::Px(form_.altoControl));

        // Sin la opción, "Baja" y "Contra Flete" no se ven (un cuadro oculto no recibe el foco: el
        // contra flete no se escribe).
        const bool conBaja = Opcion(QStringLiteral("CamposConBaja"));
        chkBaja_->setVisible(conBaja);
        QLineEdit* flete = form_.TxtData.at(TxtContraFleteCampo);
        flete->setVisible(conBaja);
        for (QLabel* l : form_.lblData)
            if (l->buddy() == flete) l->setVisible(conBaja);

        // clicked, unlike toggled, is not emitted by setChecked, so showing a row or restoring the
        // box in code does not reach CambioBaja and writes nothing.
        QObject::connect(chkBaja_, &QCheckBox::clicked, this, [this](bool marcada) {
            try { CambioBaja(marcada); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".Chk_Click"))
        });
        QObject::connect(Controlador(), &clsABM::Display, this, [this] {
            try { MostrarFila(); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".Display"))
        });
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

std::unique_ptr<IRegistro> FrmClientesCampos::CrearClase() { return std::make_unique<clsClientesCampos>(); }

void FrmClientesCampos::AlDejar(const QString& grupo, int indice) {
    if (grupo == QLatin1String("txt") && indice == TxtCuitCampo) {
        QLineEdit* cuit = form_.TxtData.at(TxtCuitCampo);
        // An empty CUIT skips the check and goes on to the base class; one that fails it returns
        // here, so the base class does not process that box.
        if (!cuit->text().isEmpty() && !basPadron::ValidarCuadroCuit(cuit, *Clase(), QStringLiteral("cuit"))) return;
    }
    FrmSubregistro::AlDejar(grupo, indice);
}

void FrmClientesCampos::AbrirBusqueda(int indice, const QString& inicial) {
    if (indice != TxbLocalidadCampo) {
        FrmSubregistro::AbrirBusqueda(indice, inicial);
        return;
    }
    // La lista de la ONCCA: el código a TxtAux1, el nombre (como está guardado) al cuadro.
    clsONCCALocalidades localidades;
    localidades.Find(form_.TxtAux1, form_.TxtBuscar.at(TxbLocalidadCampo), inicial);
    // With an empty code in TxtAux1 there is nothing to look up, and both boxes keep what they
    // show.
    if (!form_.TxtAux1->text().trimmed().isEmpty()) MostrarPartidoYProvincia(form_.TxtAux1->text().trimmed());
}

void FrmClientesCampos::NuevaFila() {
    FrmSubregistro::NuevaFila();
    // A null locality empties both boxes, which would otherwise keep the names of the row shown
    // before.
    MostrarPartidoYProvincia(QVariant());
    chkBaja_->setChecked(false);
}

void FrmClientesCampos::MostrarFila() {
    MostrarPartidoYProvincia(Clase()->Campos(QStringLiteral("ONCCALocalidadId")));
    chkBaja_->setChecked(Clase()->Campos(QStringLiteral("baja")).toBool());
}

void FrmClientesCampos::MostrarPartidoYProvincia(const QVariant& localidadId) {
    QVariant partido, provincia;
    clsONCCALocalidades localidad;
    // Blank, zero or non-numeric codes all convert to 0 and skip the lookup. Then, as with a code
    // that is not found, both variants stay null and the lines below clear text and Tag instead of
    // leaving the previous row's values.
    if (Formato::Texto(localidadId).trimmed().toLongLong() != 0 && localidad.GetByKey(localidadId)) {
        partido = localidad.Campos(QStringLiteral("ONCCAPartidoId"));
        provincia = localidad.Campos(QStringLiteral("ONCCAProvinciaId"));
    }
    txt_[0]->setProperty("Tag", partido);
    txt_[0]->setText(NombreOnccaCampo(QStringLiteral("ONCCAPartidos"), QStringLiteral("ONCCAPartidoId"), partido));
    txt_[1]->setProperty("Tag", provincia);
    txt_[1]->setText(NombreOnccaCampo(QStringLiteral("ONCCAProvincias"), QStringLiteral("ONCCAProvinciaId"), provincia));
}

// marcada is the state the box already took with the click, so each exit without saving must put
// back !marcada: ticking an empty box arrives as true, and a refusal unticks it again.
void FrmClientesCampos::CambioBaja(bool marcada) {
    try {
        basUsuarios::ExigirDerecho(QStringLiteral("dar de baja el establecimiento"), this);
    } catch (...) {
        chkBaja_->setChecked(!marcada);
        throw;
    }
    // A row not yet saved has no key, which reads as 0, so the UPDATE below would have no row to
    // address.
    const qint64 id = Formato::Texto(Clase()->Campos(QStringLiteral("ClienteCampoId"))).toLongLong();
    if (id == 0) {
        chkBaja_->setChecked(!marcada);
        basUsuarios::MostrarMensaje(QStringLiteral("Grabe el establecimiento antes de darlo de baja"), Dialogos::Exclamacion);
        return;
    }
    // tr lives inside the try, so after a failure it is already destroyed, uncommitted, when the
    // catch restores the box and passes the error to the click handler.
    try {
        basConexiones::Transaccion tr;
        basConexiones::Ejecutar(QStringLiteral("UPDATE ClientesCampos SET baja = ? WHERE ClienteCampoId = ?"),
                                {marcada ? 1 : 0, id});
        tr.Commit();
    } catch (...) {
        // Nada se grabó: la casilla vuelve a mostrar lo guardado.
        chkBaja_->setChecked(!marcada);
        throw;
    }
}
