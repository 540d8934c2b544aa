/*
 * Collects the filters for the listing of received cheques and passes them to ClsCheques, which
 * produces it. The constructor loads the two combos from the database and sets starting values;
 * Imprimir reads the controls at the moment of printing, so no filter is kept anywhere else.
 */
#include "cheques/FrmResumenCheques.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

FrmResumenCheques::FrmResumenCheques(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmResumenCheques"), QStringLiteral("frmResumenCheques"), QStringLiteral("Consulta de Cheques"), padre) {
    try {
        form_.Marco(0, 120, 60, 6500, 2100);
        // The last number of each entry is its position among controls of its kind, and the
        // accessors in the header rely on it: dates 0, 1 and 2 are due date, portfolio date and
        // falling due.
        form_.Agregar({{QStringLiteral("Cartera"), Control::Combo, QString(), QString(), 0, 1800, 150, 3900, 0},
                       {QStringLiteral("Estado"), Control::Combo, QString(), QString(), 0, 1800, 540, 3900, 1},
                       {QStringLiteral("Listado Para Cierre"), Control::Casilla, QString(), QString(), 0, 1800, 930, 2400, 0},
                       {QStringLiteral("Vencimiento Hasta"), Control::Fecha, QString(), QString(), 0, 1800, 1320, 1500, 0},
                       {QStringLiteral("Cartera a Fecha"), Control::Fecha, QString(), QString(), 0, 1800, 1710, 1500, 1},
                       {QStringLiteral("Cartera A Vencer"), Control::Fecha, QString(), QString(), 0, 4800, 1710, 1500, 2}});
        const QVariant deposito = Sistema().Campos(QStringLiteral("CajaValoresADepositar"));
        // Lists the 'CH' accounts plus the deposit account from the system settings. When that
        // setting is null, 0 is bound, so the query still has its parameter.
        basFunciones::Sn_CargarCombo(*CmbCartera(),
                                     basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE "
                                                                         "Cod_Ind = 'CH' OR CuentaContableId = ? ORDER BY 1"),
                                                          {deposito.isNull() ? QVariant(0) : deposito}),
                                     true);
        basFunciones::Sn_CargarCombo(*CmbEstado(), basConexiones::GetRsDatos(QStringLiteral("CarteraChequesEstados"),
                                                                             QStringLiteral("CarteraChequeEstadoId"), 1),
                                     false);
        for (QComboBox* c : {CmbCartera(), CmbEstado()}) c->setEditable(false);
        CmbCartera()->setCurrentIndex(0);
        // Selects state 1 by its id, not by its place. findData gives -1 when it is not in the
        // list, and max turns that into the first entry.
        CmbEstado()->setCurrentIndex(std::max(0, CmbEstado()->findData(1)));
        ChkCierre()->setChecked(true);
        const QDate hoy = Entorno::Ahora().date();
        for (QDateEdit* d : {DtpVencimiento(), DtpAFecha(), DtpAVencer()}) d->setDate(hoy);
        form_.AjustarEtiquetas();
        Botones(6740, 2280);
    }
    ERP_MANEJAR(QStringLiteral("frmResumenCheques.Form_Load"))
}

void FrmResumenCheques::Imprimir() {
    // Con una sola cuenta en el combo (además de "-- T O D O S --") el listado no se filtra por cuenta.
    const qint64 cartera = CmbCartera()->count() == 2 ? 0 : CmbCartera()->currentData().toLongLong();
    bool sinCorte = ChkCierre()->isChecked();
    // The state travels as the id held in the combo's data; with an empty list the conversion
    // gives 0.
    cheques_.GetListadoCheques(CmbEstado()->currentData().toInt(), sinCorte, DtpVencimiento()->date(), DtpAFecha()->date(),
                               DtpAVencer()->date(), cartera);
}

// Registered by name so that the window can be opened without knowing its class; each call of the
// factory creates a new one without a parent.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmResumenCheques"), [] { return new FrmResumenCheques(); });
}
