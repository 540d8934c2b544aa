/*
 * Runs the menu window that maintains VAT ledger rows directly, on top of the screen and field
 * rules of FrmIVAComun. Button clicks arrive at Pulsado, which sends them to Agregar, Grabar or
 * Anular, or straight to the controller. Whether button 0 adds or saves depends on the controller
 * state, so that state has to be read before the click is passed on. The current row lives in
 * mobjRecurso, which Ligar must have bound before anything else here runs.
 */
#include "vat/FrmIVAABM.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

ERP_REGISTRAR { Registro::Ventanas().Registrar(QStringLiteral("FrmIVAABM"), [] { return new FrmIVAABM(); }); }

FrmIVAABM::FrmIVAABM(QWidget* padre) : FrmIVAComun(true, padre) {}

// The frames follow the controller state, so this has to run after each action that may change it.
void FrmIVAABM::Marcos() {
    const bool editando = abm_->Estado() != EstadoABM::Consultando;
    for (QGroupBox* f : form_.FraData)
        if (f) f->setEnabled(editando);
}

void FrmIVAABM::PrimeraActivacion() {
    Ligar();
    if (mobjRecurso->rsEOF()) {
        Agregar();
    } else {
        // MoveFirst only positions the row; DisplayFields is what brings it to the boxes.
        mobjRecurso->MoveFirst(form_.cmbOrden->currentText());
        abm_->DisplayFields();
    }
    Marcos();
}

void FrmIVAABM::Pulsado(int indice) {
    // The destructor refreshes the frames on the way out, even when an action returns early or
    // throws.
    struct AlFinal {
        FrmIVAABM* f;
        ~AlFinal() { f->Marcos(); }
    } alFinal{this};
    if (indice == 0 && abm_->Estado() == EstadoABM::Consultando) Agregar();
    else if (indice == 0) Grabar();
    else if (indice == 10) Anular();
    else PulsarControlador(indice);
}

void FrmIVAABM::Mostrada() {
    FrmIVAComun::Mostrada();
    if (Opcion(QStringLiteral("OpcionIVAMuestraCanje")))
        ChkCanje()->setChecked(mobjRecurso && mobjRecurso->Campos(QStringLiteral("Cereales")).toBool());
}

// PulsarControlador(0) opens the new row, so the proposed values are written after it. With no
// earlier row to copy from, only the dates are proposed.
void FrmIVAABM::Agregar() {
    LimpiarSueltos();
    PulsarControlador(0);
    clsIVA& r = *mobjRecurso;
    const QDate hoy = Entorno::Ahora().date();
    if (r.GetByKeyUltimo()) {
        r.SetCampos(QStringLiteral("FCarga"), hoy);
        const QVariant tipo = r.CamposUltimo(QStringLiteral("TipoComprobanteId"));
        r.SetCampos(QStringLiteral("TipoComprobanteId"), tipo);
        MostrarTipo(clsIVA::EnteroDe(tipo));
        const qint64 cuenta = clsIVA::EnteroDe(r.CamposUltimo(QStringLiteral("CuentaContableId")));
        r.SetCampos(QStringLiteral("CuentaContableId"), cuenta);
        MostrarCuenta(cuenta);
        const QDate ddjj = clsIVA::FechaDe(r.CamposUltimo(QStringLiteral("DDJJ")));
        if (ddjj.isValid()) {
            r.SetCampos(QStringLiteral("DDJJ"), ddjj);
            DtpMes()->setDate(ddjj);
        }
        const Importe pje = Importe::Desde(r.CamposUltimo(QStringLiteral("IVAInscPje")));
        r.SetCampos(QStringLiteral("IVAInscPje"), QVariant::fromValue(pje));
        Txt(TxtIVAInscPje)->setText(pje.Texto(2));
    }
    r.SetCampos(QStringLiteral("Fecha"), hoy);
    r.SetCampos(QStringLiteral("FCarga"), hoy);
    // Sin mes de IVA propuesto, el del comprobante (nunca 190001).
    if (!clsIVA::FechaDe(r.Campos(QStringLiteral("DDJJ"))).isValid()) {
        // The month is stored as its first day: on 17 March the proposal is 1 March.
        const QDate mes(hoy.year(), hoy.month(), 1);
        r.SetCampos(QStringLiteral("DDJJ"), mes);
        DtpMes()->setDate(mes);
    }
    DtpFecha()->setDate(hoy);
    form_.DTPData.at(2)->setDate(hoy);
}

void FrmIVAABM::Grabar() {
    clsIVA& r = *mobjRecurso;
    // The checks go through only for a new row; the last one, the CUIT, comes after the duplicate
    // question.
    if (r.mblnAlta) {
        if (!ControlarComprobante(true)) return;
        if (clsIVA::EnteroDe(r.Campos(QStringLiteral("CuentaContableId"))) == 0) {
            Dialogos::Mensaje(QStringLiteral("Debe Ingresar la cuenta contable para el comprobante"));
            return;
        }
        // VerificaComprobante returning false is what triggers the question, and any answer but
        // yes leaves the row unsaved and still being edited.
        if (!r.VerificaComprobante(clsIVA::EnteroDe(r.Campos(QStringLiteral("ClienteId"))),
                                   int(clsIVA::EnteroDe(r.Campos(QStringLiteral("TipoComprobanteId")))),
                                   clsIVA::EnteroDe(r.Campos(QStringLiteral("Prefijo"))), clsIVA::EnteroDe(r.Campos(QStringLiteral("Nro")))) &&
            Dialogos::Mensaje(QStringLiteral("Comprobante ya ingresado para este cliente. Graba de todos modos?"),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        if (!ControlarCuit()) return;
    }
    // Calls the controller directly; going through Pulsado would come back to this method.
    PulsarControlador(0);
}

void FrmIVAABM::Anular() {
    basUsuarios::ExigirDerecho(QStringLiteral("eliminar el comprobante"), this);
    clsIVA& r = *mobjRecurso;
    // An unsaved new row is not deleted here.
    if (r.Filas() == 0 || r.mblnAlta) return;
    if (clsIVA::MesCerrado(clsIVA::FechaDe(r.Campos(QStringLiteral("DDJJ"))))) {
        Dialogos::Mensaje(QStringLiteral("No se puede eliminar el comprobante porque la Declaración Jurada de IVA de este mes ya fue cerrada"),
                          Dialogos::Informacion);
        return;
    }
    if (Dialogos::Mensaje(QStringLiteral("Elimina este comprobante?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;
    r.Borrar();
    Dialogos::Mensaje(QStringLiteral("Proceso Realizado"));
    // Deleting the last remaining row leaves nothing to show, so the window goes back to adding,
    // as on first opening.
    if (r.rsEOF()) {
        Agregar();
        return;
    }
    r.MoveLast(QStringLiteral("IvaId"));
    abm_->DisplayFields();
}
