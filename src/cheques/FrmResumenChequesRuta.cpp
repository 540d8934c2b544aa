/*
 * Offers a print form for cheques with a date range, a state combo and a number box, and turns the
 * choices into one report call. The constructor lays out the controls and loads the states, then
 * Imprimir reads them back and asks either by dates or by state. The window registers a factory
 * under its name, so it can be opened without its header.
 */
#include "cheques/FrmResumenChequesRuta.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

FrmResumenChequesRuta::FrmResumenChequesRuta(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmResumenChequesRuta"), QStringLiteral("frmResumenChequesRuta"), QStringLiteral("Consulta de Cheques "), padre) {
    try {
        form_.Marco(0, 120, 60, 6000, 1500);
        Periodo(0, 900, 150);
        Desde()->setDate(Entorno::Ahora().date());
        form_.Agregar({{QStringLiteral("Estado"), Control::Combo, QString(), QString(), 0, 900, 600, 3000, 0},
                       {QStringLiteral("Numero"), Control::Texto, QString(), QString(), 0, 900, 1020, 2000, 0}});
        basFunciones::Sn_CargarCombo(*CmbEstado(), basConexiones::GetRsDatos(QStringLiteral("CarteraChequesEstados"),
                                                                             QStringLiteral("CarteraChequeEstadoId"), 1),
                                     true);
        CmbEstado()->setEditable(false);
        CmbEstado()->setCurrentIndex(0);
        form_.AjustarEtiquetas();
        Botones(6240, 1680);
    }
    ERP_MANEJAR(QStringLiteral("frmResumenChequesRuta.Form_Load"))
}

void FrmResumenChequesRuta::Imprimir() {
    // A combo with nothing selected gives an invalid variant, which toInt turns into 0, so that
    // case also prints by dates.
    const int estado = CmbEstado()->currentData().toInt();
    if (estado == 0)
        cheques_.GetListadoChequesRuta(Desde()->date(), Hasta()->date(), 0, TxtNumero()->text());
    else
        cheques_.GetListadoChequesRuta(QDate(), QDate(), estado, TxtNumero()->text());
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmResumenChequesRuta"), [] { return new FrmResumenChequesRuta(); });
}
