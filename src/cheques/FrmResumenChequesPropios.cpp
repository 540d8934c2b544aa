/*
 * Gathers the filters for the listings of the institution's own cheques and can show the bank
 * balances in a grid. The constructor fills the combos and dates; Imprimir then chooses between
 * two listings according to the closing box, turning blank dates into the null date first. The
 * balances follow a separate path: PlanillaBancos runs its own query, takes no filter from the
 * window and shows the result in a modal dialog.
 */
#include "cheques/FrmResumenChequesPropios.h"
#include "core/abm/clsABM.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {
// 01/01/1900 para un selector vacío.
QDate FechaPropios(const QDateEdit* d) {
    // An invalid date, or one before 1900 such as 31/12/1899, also becomes the null date, so the
    // listings receive a single value for "no date".
    const QDate f = d->date();
    return f.isValid() && f > clsABM::FechaNula ? f : clsABM::FechaNula;
}
} // namespace

FrmResumenChequesPropios::FrmResumenChequesPropios(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmResumenChequesPropios"), QStringLiteral("frmResumenChequesPropios"),
               QStringLiteral("Consulta de Cheques Propios"), padre) {
    try {
        form_.Marco(0, 120, 60, 7000, 2900);
        // The last number is the position within each kind of control. Dates 0 and 1 are the issue
        // range, and 2 and 3 the due range; the loop that sets today's date counts on there being
        // four.
        form_.Agregar({{QStringLiteral("Cuenta"), Control::Combo, QString(), QString(), 0, 1900, 150, 4900, 0},
                       {QStringLiteral("Listado Para Cierre"), Control::Casilla, QString(), QString(), 0, 1900, 540, 2400, 0},
                       {QStringLiteral("Emitidos entre"), Control::Fecha, QString(), QString(), 0, 1900, 930, 1500, 0},
                       {QStringLiteral("y"), Control::Fecha, QString(), QString(), 0, 3900, 930, 1500, 1},
                       {QStringLiteral("Vencimiento entre"), Control::Fecha, QString(), QString(), 0, 1900, 1320, 1500, 2},
                       {QStringLiteral("y"), Control::Fecha, QString(), QString(), 0, 3900, 1320, 1500, 3},
                       {QStringLiteral("Totalizar por"), Control::Combo, QString(), QString(), 0, 1900, 1710, 2000, 1},
                       {QStringLiteral("Tipo de Cheque"), Control::Combo, QString(), QString(), 0, 1900, 2100, 2000, 2},
                       {QStringLiteral("Solo sin conciliar"), Control::Casilla, QString(), QString(), 0, 1900, 2490, 2400, 1}});
        // COALESCE is needed because joining a null with || gives null, which would leave the
        // account without text. ORDER BY 2 sorts by the text shown, so the list follows ImpCaja
        // first and then the name.
        basFunciones::Sn_CargarCombo(*CmbCuenta(),
                                     basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, COALESCE(ImpCaja, '') || '-' || "
                                                                         "COALESCE(Nombre, '') AS Cta FROM PlanCuentas WHERE TrabajaCon = 'BCO' "
                                                                         "ORDER BY 2")),
                                     true);
        // The order matters: these items carry no data, and Imprimir sends the position plus one,
        // from 1 for "Día" to 8 for "Año". Inserting or moving an item changes what the others
        // send.
        for (const char* p : {"Día", "Semana", "Quincena", "Mes", "Bimestre", "Trimestre", "Semestre", "Año"})
            CmbCorte()->addItem(QString::fromUtf8(p));
        const std::pair<const char*, int> tipos[] = {{"Financiero", 1}, {"Producción", 2}, {"Retiro", 3}, {"Todos", 0}};
        for (const auto& [t, id] : tipos) CmbTipo()->addItem(QString::fromUtf8(t), id);
        for (QComboBox* c : {CmbCuenta(), CmbCorte(), CmbTipo()}) {
            c->setEditable(false);
            c->setCurrentIndex(0);
        }
        const bool conTipo = Opcion(QStringLiteral("optChequeDepositKind"));
        CmbTipo()->setVisible(conTipo);
        // The label has no accessor of its own, so it is found by its buddy and shown or hidden
        // with the combo.
        for (QLabel* l : form_.lblData)
            if (l->buddy() == CmbTipo()) l->setVisible(conTipo);
        ChkCierre()->setChecked(false);
        ChkNoConciliados()->setChecked(false);
        const QDate hoy = Entorno::Ahora().date();
        for (int i = 0; i < 4; ++i) form_.DTPData.at(size_t(i))->setDate(hoy);
        form_.AjustarEtiquetas();
        Botones(7240, 3080);
        form_.Boton(CmdData, QStringLiteral("CmdData"), 0, QStringLiteral("Detalle de Vencimientos"), this, 120, 3080, 2600, 400);
        form_.Boton(CmdData, QStringLiteral("CmdData"), 3, QStringLiteral("Impresion Masiva"), this, 2200, 3080, 1400, 400)->setVisible(false);
        form_.Boton(CmdData, QStringLiteral("CmdData"), 4, QStringLiteral("Planilla Bancos"), this, 2200, 3080, 1400, 400)->setVisible(false);
        connect(CmdPlanillaBancos(), &QPushButton::clicked, this, [this] {
            try { PlanillaBancos(); }
            ERP_MANEJAR(QStringLiteral("frmResumenChequesPropios.CmdData_Click"))
        });
    }
    ERP_MANEJAR(QStringLiteral("frmResumenChequesPropios.Form_Load"))
}

void FrmResumenChequesPropios::Imprimir() {
    const qint64 cuenta = CmbCuenta()->currentData().toLongLong();
    // The closing listing uses just the account and the first due date; the issue dates, the
    // totals, the type and the unreconciled box play no part in it.
    if (ChkCierre()->isChecked()) {
        cheques_.GetListadoChequesPropiosVto(cuenta, FechaPropios(DtpVtoDesde()), true);
        return;
    }
    const QDate desde = FechaPropios(DtpEmisionDesde());
    // Without a first issue date the second is dropped too, so the range is either open or has a
    // start: with the first blank and the second 30/06, both go as 01/01/1900. The due dates are
    // converted each on its own.
    const QDate hasta = desde == clsABM::FechaNula ? clsABM::FechaNula : FechaPropios(DtpEmisionHasta());
    cheques_.GetListadoChequesPropiosDH(cuenta, desde, hasta, FechaPropios(DtpVtoDesde()), FechaPropios(DtpVtoHasta()),
                                        CmbCorte()->currentIndex() + 1, ChkNoConciliados()->isChecked(),
                                        CmbTipo()->currentData().toInt());
}

void FrmResumenChequesPropios::PlanillaBancos() {
    Recordset rs = ClsCheques::GetPlanillaBancos();
    // With no result or no rows it returns before creating the dialog, so no empty window appears.
    if (rs.IsNothing() || rs.RecordCount() == 0) return;
    FrmGrilla f(this);
    f.setWindowTitle(QStringLiteral("Saldos Cuentas Bancarias"));
    Grilla& g = *f.fgrdata;
    basFunciones::Sn_CargarGrilla(g, rs);
    // The widths are set after loading, when the grid has its final columns: 2500 for the first,
    // 3510 for the second and 1200 for the rest. In the fixed width of 17200 that leaves 11190,
    // room for nine more columns. The dialog is 500 units wider than the grid.
    for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, c == 0 ? 2500 : c == 1 ? 3510 : 1200);
    g.setFixedWidth(FormularioABM::Px(17200));
    f.setFixedWidth(FormularioABM::Px(17700));
    f.setModal(true);
    // exec waits until the dialog closes, so the dialog can live on the stack and is destroyed on
    // return.
    f.exec();
}

// The name is the same one the constructor gives to FrmLibro; keep both equal when renaming.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmResumenChequesPropios"), [] { return new FrmResumenChequesPropios(); });
}
