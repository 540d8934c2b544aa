/*
 * Asks for an end date and whether to print zero accounts, and passes both to conta_ to print the
 * balance by concept.
 */
#include "balances/FrmBalanceConceptos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/basUsuarios.h"
#include <QCheckBox>
#include <QDateEdit>

FrmBalanceConceptos::FrmBalanceConceptos(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmBalanceConceptos"), QStringLiteral("FrmBalanceConceptos"), QStringLiteral("Balance de Conceptos"), padre) {
    try {
        form_.Marco(2, 120, 60, 4460, 900);
        form_.Marco(0, 120, 1020, 4460, 500);
        // The trailing indexes matter: 1 is the end date, and 0 is the box that CuentasEnCero()
        // fetches from ChkData.
        form_.Agregar({{QStringLiteral("Hasta Fecha"), ::Control::Fecha, QString(), QString(), 2, 1500, 150, 1500, 1},
                       {QStringLiteral("Imprimir cuentas en cero"), ::Control::Casilla, QString(), QString(), 2, 240, 540, 3800, 0}});
        form_.Auxiliares();
        Hasta()->setDate(Entorno::Ahora().date());
        form_.AjustarEtiquetas();
        Botones(4700, 1080);
        // Pairs are linked in sequence, each starting where the previous one ended: date, box,
        // print, exit.
        setTabOrder(Hasta(), CuentasEnCero());
        setTabOrder(CuentasEnCero(), CmdData[1]);
        setTabOrder(CmdData[1], CmdData[2]);
    }
    ERP_MANEJAR(QStringLiteral("FrmBalanceConceptos.Form_Load"))
}

void FrmBalanceConceptos::Imprimir() { conta_.GetBalanceConceptos(Hasta()->date(), CuentasEnCero()->isChecked()); }

// Unlike FrmBalance, this window is registered through basUsuarios together with the right that
// governs it and the refusal message, so keep the three together.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmBalanceConceptos"), QStringLiteral("mnuBalance"),
                                           QStringLiteral("El usuario no tiene permiso para abrir la ventana \"FrmBalanceConceptos\"."),
                                           [] { return new FrmBalanceConceptos(); });
}
