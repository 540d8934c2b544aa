#include "collections/FrmAplicacionPagos.h"
#include "accounts/ClsAplicacionesPago.h"
#include "treasury/FrmMovCajas.h"
#include "vat/clsRetenciones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString NombreAplicacionesAnterior = QStringLiteral("FrmAplicacionPagos");

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(NombreAplicacionesAnterior, [] { return static_cast<QWidget*>(new FrmAplicacionPagos()); });
    // Ningún ítem la abre: la gobierna el derecho de la otra ventana de aplicaciones.
    Registro::DerechosVentanas().Registrar(NombreAplicacionesAnterior, QStringLiteral("mnuAplicacion"));
}

} // namespace

FrmAplicacionPagos::FrmAplicacionPagos(QWidget* padre)
    : FrmAplicacionPagosSQL(NombreAplicacionesAnterior, std::make_unique<ClsAplicacionesPago>(), true, padre) {
    // Siempre un pago, sin impresión, sin base imponible, períodos, IVA ni registro de granos.
    opData_[1]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{opData_[0], opData_[1], cmd_[14], chk_[4], chk_[5], chk_[6]}) w->setVisible(false);
    for (QLabel* e : findChildren<QLabel*>()) {
        if (e->buddy() == txtData_[7]) e->setText(QStringLiteral("% Descuento"));
        else if (e->buddy() == txtData_[8]) e->setText(QStringLiteral("Importe con Descuento"));
    }
    txtData_[8]->setReadOnly(true);
    // Ningún ítem la abre: su "A&ceptar Selección" siempre está para dejar la aplicación en la caja.
    cmd_[12]->setVisible(true);
    connect(txtData_[7], &QLineEdit::editingFinished, this, [this] {
        try {
            if (construyendo_ && aplicacion_->CantidadLineas() > 0) Recalcular();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".TxtData_LostFocus"))
    });
    Grilla* g = fgrData_[1];
    connect(g, &Grilla::Click, this, [this, g] {
        try {
            ClicEnFila(g->Row());
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".fgrData_Click"))
    });
}

ClsAplicacionesPago* FrmAplicacionPagos::AplicacionAnterior() const { return static_cast<ClsAplicacionesPago*>(aplicacion_.get()); }

void FrmAplicacionPagos::ClicEnFila(int fila) {
    Grilla& g = *fgrData_[1];
    if (!construyendo_ || llenando_ || !g.isEnabled() || fila < 1 || fila >= g.Rows()) return;
    if (g.TextMatrix(fila, ColNumeroAnterior).trimmed().isEmpty()) return;   // una fila sin ítem
    MarcarFila(fila, !g.CellChecked(fila, ColSeleccion));
}

void FrmAplicacionPagos::CargarPendientes(qint64 nroCtaCte) {
    Grilla& g = *fgrData_[1];
    llenando_ = true;
    Recordset rs = AplicacionAnterior()->GetComprobantesPendientes(nroCtaCte);
    basFunciones::Sn_CargarGrilla(g, rs, QStringLiteral("Nro,GRAVADO,ALICUOTA,MOCLIENTE,MONUMERO,MOCOMPROBANTE,AplicacionPagoDetalleId"));
    g.SetColDataType(ColSeleccion, Grilla::Booleano);
    for (int f = 1; f < g.Rows(); ++f) g.SetTextMatrix(f, ColSeleccion, QStringLiteral("0"));
    g.SetColWidth(ColComprobante, 1350);
    llenando_ = false;
}

void FrmAplicacionPagos::AgregarRenglon(int fila) { AplicacionAnterior()->SETRenglon(fila, TextoFila(fila)); }

void FrmAplicacionPagos::EntregarAplicacion() {
    // Se entrega con su descuento: uno que no es una cifra lo dice y no se entrega lo elegido entero.
    if (construyendo_ && aplicacion_->CantidadLineas() > 0) Recalcular();
    if (FrmMovCajas* caja = VentanaCaja()) {
        caja->mobjAplicacion.reset(static_cast<ClsAplicacionesPago*>(aplicacion_.release()));
        aplicacion_ = std::make_unique<ClsAplicacionesPago>();
    }
    close();
}

void FrmAplicacionPagos::Recalcular() {
    ClsAplicacionesPagoSQL& a = *aplicacion_;
    a.CalcularMonto(false);   // lo elegido, desde los renglones (MontoPago pudo tener el descuento)
    if (a.CantidadLineas() == 0) {
        ImportesEnCero();
        txtData_[8]->setText(Formato::Numero(Importe()));
        return;
    }
    // Ganancias e ingresos brutos sobre lo elegido, sea lo que sea (sin IVA, sin períodos).
    Recordset lineas = a.Lineas();
    const qint64 parte = ParteId();
    Importe rg, rib;
    if (combo_[0]->currentText() != QLatin1String("EXENTO") && chk_[2]->isChecked()) {
        const int regimen = RegimenGanancias();
        if (combo_[0]->currentIndex() < 0 && combo_[0]->count() > 2) combo_[0]->setCurrentIndex(2);
        bool noBase = false;
        Recordset r = retenciones_->CalcularGanancias(lineas, regimen, combo_[0]->currentData().toLongLong() == 2,
                                                      parte, rg, 0, noBase);
        basFunciones::Sn_CargarGrilla(*fgrGanancias_, r, QStringLiteral("ClienteId,RgCtaCteId"));
    }
    if (combo_[1]->currentText() != QLatin1String("EXENTO") && chk_[3]->isChecked()) {
        if (combo_[1]->currentIndex() < 0 && combo_[1]->count() > 2) combo_[1]->setCurrentIndex(2);
        Recordset r = retenciones_->CalcularIngBrutos(lineas, int(combo_[1]->currentData().toLongLong()), chk_[0]->isChecked(), parte,
                                                      Importe(), 0, false);
        basFunciones::Sn_CargarGrilla(*fgrIngBrutos_, r);
        retenciones_->Move(2, 2);
        rib = Importe::Desde(retenciones_->CamposIngBrutos(QStringLiteral("montoretpracticada")));
    }
    // Lo elegido, menos el descuento.
    const Importe seleccionado = Importe::Desde(a.Campos(QStringLiteral("MontoPago")));
    Importe pago = seleccionado;
    // El descuento escrito se lee entero: uno que no es una cifra no se toma por "sin descuento".
    const Formato::Cifra descuento = Formato::LeerCifra(txtData_[7]->text());
    if (!descuento.Bien()) throw ErrorErp::Negocio(descuento.Aviso(QStringLiteral("El descuento")), QStringLiteral("TxtData(7)"));
    // M − M × P / 100 = M × (100 − P) / 100, redondeado una sola vez.
    if (!descuento.texto.isEmpty()) pago = Importe::Proporcion(seleccionado, Importe(100) - descuento.valor, Importe(100), 2);
    a.SetCampos(QStringLiteral("MontoPago"), QVariant::fromValue(pago));
    a.SetCampos(QStringLiteral("MontoRG"), QVariant::fromValue(rg));
    a.SetCampos(QStringLiteral("MontoRIB"), QVariant::fromValue(rib));
    a.SetCampos(QStringLiteral("MontoRIVA"), QVariant::fromValue(Importe()));
    a.SetCampos(QStringLiteral("MontoEfectivo"), QVariant::fromValue(pago - rg - rib));
    MostrarImportes();
    txtData_[1]->setText(Formato::Numero(seleccionado));
    txtData_[5]->setText(QStringLiteral("0"));
    txtData_[8]->setText(Formato::Numero(pago));
}
