/*
 * Builds the export window in one of two layouts and runs the export that matches it. The
 * constructor reads the PadronAfiliados option once and keeps it in afiliados_; Exportar() relies
 * on that same value, so the ids loaded in the list and the query or export that receives them
 * agree. An id is an OficinaId in one layout and a ZonaId in the other, carried as the data of the
 * chosen entry.
 */
#include "clients/FrmExportarPadron.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>

ERP_REGISTRAR {
    basPadron::RegistrarHerramienta(QStringLiteral("FrmExportarPadron"), false, [] { return new FrmExportarPadron(); });
}

FrmExportarPadron::FrmExportarPadron(QWidget* padre)
    : FrmArchivoPadron(QStringLiteral("FrmExportarPadron"), QStringLiteral("Exportar Padrón de Clientes"), 6300, 3060,
                       QStringLiteral("Exportar"), [this] { Exportar(); }, padre) {
    try {
        afiliados_ = Opcion(QStringLiteral("PadronAfiliados"));
        lbl[9] = Etiqueta(QStringLiteral("lbl"), 9, afiliados_ ? QStringLiteral("Oficina") : QStringLiteral("Zona"), 240, 300, 1100);
        Cmb[0] = Lista(QStringLiteral("Cmb"), 0, 1400, 300, 4660);
        lbl[0] = Etiqueta(QStringLiteral("lbl"), 0, QStringLiteral("Desde"), 240, 780, 1100);
        dtpData[0] = Fecha(QStringLiteral("dtpData"), 0, 1400, 780);
        lbl[1] = Etiqueta(QStringLiteral("lbl"), 1, QStringLiteral("Hasta"), 3300, 780, 700);
        dtpData[1] = Fecha(QStringLiteral("dtpData"), 1, 4060, 780);
        Chk[0] = Casilla(QStringLiteral("Chk"), 0, QStringLiteral("Exportar Movimientos de Cuenta Corriente"), 1400, 1260, 4660);
        Pie(1800);
        // Sin el padrón de afiliados solo se elige la zona.
        const QList<QWidget*> periodo = {lbl[0], lbl[1], dtpData[0], dtpData[1], Chk[0], PB[0]};
        // The period controls are created in both layouts and then hidden, so the arrays hold
        // valid pointers whichever list is shown.
        for (QWidget* w : periodo) w->setVisible(afiliados_);
        basFunciones::Sn_CargarCombo(
            *Cmb[0], afiliados_ ? basConexiones::GetRsDatos(QStringLiteral("Oficinas"), QStringLiteral("OficinaId"))
                                : basConexiones::GetRs(QStringLiteral("SELECT ZonaId, Nombre FROM Rangos WHERE ZonaId IS NOT NULL "
                                                                      "ORDER BY Nombre")));
        if (!afiliados_) {
            // Solo la lista: los botones debajo de ella.
            Pie(420);
            // Heights are written in twips while setFixedHeight takes pixels, hence the division.
            // This replaces the 3060 given to the base class.
            setFixedHeight(1680 / basGeneral::TwipsPorPixel);
        }
    }
    ERP_MANEJAR(QStringLiteral("FrmExportarPadron.Form_Load"))
}

void FrmExportarPadron::Exportar() {
    // With no entry chosen, currentData() would give an invalid id, so the run stops here before
    // anything is exported.
    if (Cmb[0]->currentIndex() < 0)
        throw ErrorErp::Negocio(afiliados_ ? QStringLiteral("Elija la oficina") : QStringLiteral("Elija la zona"),
                                QStringLiteral("Cmb"));
    const QVariant id = Cmb[0]->currentData();
    if (afiliados_) {
        PB[0]->setValue(0);
        // The progress callback has to be in place before the export starts. The zone branch sets
        // none, as its bar is hidden.
        clientes_->Avance = Avance();
        clientes_->ExportarDatosLiquidacion(id.toLongLong(), dtpData[0]->date(), dtpData[1]->date(), Cmb[0]->currentText(),
                                            Chk[0]->isChecked());
    } else {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Desde, Hasta FROM Rangos WHERE ZonaId = ? ORDER BY RangoId"), {id});
        // Leaving here also skips the final message. Further down only the first row is read, the
        // one with the lowest RangoId.
        if (r.RecordCount() == 0) return;
        clientes_->ExportarPadronZonas(r.Valor(0).toLongLong(), r.Valor(1).toLongLong());
    }
    basUsuarios::MostrarMensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
}
