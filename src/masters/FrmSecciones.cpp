/*
 * Puts a pick list over the one-letter state box of a maintenance form and keeps both in step.
 * Loading or choosing a row moves the list to match the box; a user's choice goes the other way,
 * into the box and then through abm_. New rows start with state "A" and a proposed code.
 */
#include "masters/FrmSecciones.h"
#include "masters/Maestros.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QComboBox>
#include <QLineEdit>

FrmSecciones::FrmSecciones(QWidget* padre) : FrmSecciones(Maestros::Secciones(), padre) {}

FrmSecciones::FrmSecciones(const Definicion& d, QWidget* padre, int listaIzq, int listaArriba)
    : FrmMantenimiento(d, padre) {
    try {
        QLineEdit* estado = form_.TxtData[3];
        estado->setText(QStringLiteral("A"));
        estado->setEnabled(false);
        cmb_ = new QComboBox(form_.FraData[0]);
        cmb_->setObjectName(QStringLiteral("Cmb"));
        cmb_->setProperty("Index", 0);
        cmb_->addItems({QStringLiteral("A - Activo"), QStringLiteral("B - Baja")});
        cmb_->setGeometry(FormularioABM::Px(listaIzq), FormularioABM::Px(listaArriba), FormularioABM::Px(3360),
                          FormularioABM::Px(315));
        setTabOrder(estado, cmb_);
        // Solo la elección del usuario escribe: cuando la pantalla pone la lista no se escribe nada.
        QObject::connect(cmb_, &QComboBox::activated, this, [this](int i) {
            try { ElegirEstado(i); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".Cmb_Click"))
        });
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

void FrmSecciones::PonerLista() {
    // Anything but exactly "A", even an empty box, shows as "B - Baja"; the box itself keeps its
    // text.
    cmb_->setCurrentIndex(form_.TxtData[3]->text() == QLatin1String("A") ? 0 : 1);
}

void FrmSecciones::ElegirEstado(int indice) {
    if (indice < 0) return;
    // The first letter of the item is the stored value: "B - Baja" gives "B".
    form_.TxtData[3]->setText(cmb_->itemText(indice).left(1));
    // The box is disabled, so the user can't leave it; the lost-focus step must be called by hand
    // after setText.
    abm_->DataLostFocus(QStringLiteral("txt"), 3);
}

void FrmSecciones::AntesDeLigar() { PonerLista(); }

void FrmSecciones::FilaElegida() { PonerLista(); }

void FrmSecciones::PonerActivo() {
    form_.TxtData[3]->setText(QStringLiteral("A"));
    cmb_->setCurrentIndex(0);
    abm_->DataLostFocus(QStringLiteral("txt"), 3);
}

void FrmSecciones::NuevaFila() {
    PonerActivo();
    // El código siguiente, como número entero.
    const Importe siguiente = basFunciones::MaxCodigo(clase_->TablaName());
    // Rounding comes first because the integer division truncates: 12.6 would otherwise give 12,
    // not 13.
    form_.TxtData[2]->setText(QString::number(siguiente.Redondear(0).Diezmilesimos() / Importe::Escala));
    abm_->DataLostFocus(QStringLiteral("txt"), 2);
}
