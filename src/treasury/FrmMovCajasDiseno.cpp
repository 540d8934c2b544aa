// La disposición de la ventana de caja (FrmMovCajas): marcos, controles ligados a las columnas de
// MovCaja, cuadros sueltos, botones y grillas. Medidas en twips.
//
//   FraData(0) "Tipo de Comprobante"   las cuatro opciones y, en devengamiento, las secciones Cmb(1)
//   FraData(1) el encabezado           números, fechas, parte, saldo, nota, cotización, Cmb(2)
//   FraData(3) el comprobante de la parte   tipo Cmb(0), letra, punto de venta, número, alícuota
//   la grilla de detalle y, a su derecha, la de costos
//   FraData(2) "Totales" y "Diferencia"
//   FraABM(6) los botones CmdABM 0 a 14 y, debajo, la grilla de costos de fábrica
#include "treasury/FrmMovCajas.h"
#include "core/base/Formato.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

int PxCaja(int twips) { return FormularioABM::Px(twips); }

constexpr ::Control T = ::Control::Texto, B = ::Control::Busqueda, O = ::Control::Opcion, F = ::Control::Fecha;
constexpr int Tipos = 0, Encabezado = 1, Totales = 2, DeLaParte = 3;
// Renglones del encabezado.
constexpr int R0 = 240, R1 = 600, R2 = 960, R3 = 1320, R4 = 1680;

// Una etiqueta a la derecha alineada, que termina a 60 twips del control que nombra.
QLabel* EtiquetaCaja(QWidget* padre, const QString& texto, QWidget* control, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Lbl"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int izq = control->x() * FormularioABM::TwipsPorPixel - 60 - ancho;
    l->setGeometry(PxCaja(izq), control->y(), PxCaja(ancho), control->height());
    l->setBuddy(control);
    return l;
}

template <typename W>
W* SueltoCaja(QWidget* padre, const char* nombre, int indice, int izq, int arriba, int ancho, int alto = 315) {
    auto* w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setProperty("Index", indice);
    w->setGeometry(PxCaja(izq), PxCaja(arriba), PxCaja(ancho), PxCaja(alto));
    return w;
}

QDateEdit* FechaCaja(QWidget* padre, const char* nombre, int indice, int izq, int arriba) {
    auto* d = SueltoCaja<QDateEdit>(padre, nombre, indice, izq, arriba, 1500);
    d->setDisplayFormat(Formato::FechaCorta);
    d->setMinimumDate(clsABM::FechaNula);
    d->setCalendarPopup(true);
    d->setDate(clsABM::FechaNula);
    return d;
}

} // namespace

void FrmMovCajas::Armar() {
    form_.altoControl = 315;
    form_.Auxiliares();
    txtAux3_ = SueltoCaja<QLineEdit>(this, "TxtAux3", 0, 0, 0, 100);
    txtAux4_ = SueltoCaja<QLineEdit>(this, "TxtAux4", 0, 0, 0, 100);
    txtAux3_->hide();
    txtAux4_->hide();
    // Orden, estado y "Imprimir" (CmdABM(2)): el controlador los usa, el usuario no los ve.
    form_.Estado(60, 0, 8000);
    form_.fraOrden->hide();

    form_.Marco(Tipos, 60, 60, 3120, 2100, nullptr, QStringLiteral("Tipo de Comprobante"));
    form_.Marco(Encabezado, 3240, 60, 8400, 2100);
    form_.Marco(Totales, 60, 6720, 11580, 540);
    form_.Marco(DeLaParte, 60, 2220, 11580, 600);
    form_.Agregar({
        {QStringLiteral("Orden de Pago"), O, QStringLiteral("TipoComprobanteId"), QStringLiteral("1"), Tipos, 90, 240, 2990, 0},
        {QStringLiteral("Recibo"), O, QStringLiteral("TipoComprobanteId"), QStringLiteral("2"), Tipos, 90, 540, 2990, 1},
        {QStringLiteral("Minuta Contable"), O, QStringLiteral("TipoComprobanteId"), QStringLiteral("3"), Tipos, 90, 840, 2990, 2},
        {QStringLiteral("Minuta Contable Mes Anterior"), O, QStringLiteral("TipoComprobanteId"), QStringLiteral("4"), Tipos, 90,
         1140, 2990, 3},
        {QStringLiteral("For."), T, QStringLiteral("NroFormulario"), QString(), Encabezado, 780, R0, 1200, 0},
        {QStringLiteral("Totales"), T, QStringLiteral("Debe"), QString(), Totales, 1000, 150, 1500, 1},
        {QString(), T, QStringLiteral("Haber"), QString(), Totales, 2560, 150, 1500, 2},
        {QStringLiteral("Nota"), T, QStringLiteral("Nota"), QStringLiteral("C(1000)"), Encabezado, 780, R3, 7520, 3},
        {QStringLiteral("Com."), T, QStringLiteral("Nro"), QString(), Encabezado, 2580, R0, 1200, 4},
        {QStringLiteral("Ato."), T, QStringLiteral("AsientoId"), QString(), Encabezado, 4380, R0, 1200, 5},
        {QStringLiteral("Pre."), T, QStringLiteral("Prefijo"), QString(), Encabezado, 6180, R0, 750, 6},
        {QStringLiteral("Rend."), T, QStringLiteral("Rendicion"), QString(), Encabezado, 7160, R1, 1100, 7},
        {QStringLiteral("Fecha"), F, QStringLiteral("Fecha"), QString(), Encabezado, 780, R1, 1500, 0},
        {QStringLiteral("Vto"), F, QStringLiteral("Fvto"), QString(), Encabezado, 2720, R1, 1500, 1},
        {QStringLiteral("Cliente"), B, QStringLiteral("ClienteId"), QStringLiteral("ClientesNro"), Encabezado, 780, R2, 900, 0},
        {QString(), B, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), Encabezado, 1740, R2, 3000, 1},
        {QStringLiteral("Contable"), B, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentasNro"), Encabezado, 3940, R4,
         900, 2},
        {QString(), B, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentas"), Encabezado, 4900, R4, 3200, 3},
    });
    for (QLabel* l : form_.lblData)
        if (l && l->buddy() == form_.TxtBuscar[2]) lbl12_ = l;
    // Los totales solo se muestran.
    form_.TxtData[1]->setReadOnly(true);
    form_.TxtData[2]->setReadOnly(true);

    QWidget* encabezado = form_.FraData[Encabezado];
    QWidget* tipos = form_.FraData[Tipos];
    QWidget* deLaParte = form_.FraData[DeLaParte];
    QWidget* totales = form_.FraData[Totales];

    // Sueltos del encabezado: fecha de cuenta corriente, cotización, "Todos", saldo y las secciones de caja.
    dtp_ = FechaCaja(encabezado, "DTP", 0, 5000, R1);
    lblDtp_ = EtiquetaCaja(encabezado, QStringLiteral("Cta.Cte."), dtp_, 760);
    txtCotizacion_ = SueltoCaja<QLineEdit>(encabezado, "TxtCotizacion", 0, 1620, R4, 1200);
    txtCotizacion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EtiquetaCaja(encabezado, QStringLiteral("Cotización Dolar"), txtCotizacion_, 1500);
    chk_ = SueltoCaja<QCheckBox>(encabezado, "Chk", 0, 4800, R2, 800);
    chk_->setText(QStringLiteral("Todos"));
    lblSaldo_ = SueltoCaja<QLabel>(encabezado, "LblSaldo", 0, 5660, R2, 2700);
    cmb_[2] = SueltoCaja<QComboBox>(encabezado, "Cmb", 2, 3940, R4, 4160);
    // Las etiquetas de los ligados no tapan a los sueltos de su renglón.
    form_.AjustarEtiquetas();
    // Las secciones de devengamiento, debajo de las opciones.
    cmb_[1] = SueltoCaja<QComboBox>(tipos, "Cmb", 1, 90, 1500, 2940);

    // El comprobante de la parte (el que lleva el comprobante de IVA).
    cmb_[0] = SueltoCaja<QComboBox>(deLaParte, "Cmb", 0, 1760, 180, 3240);
    EtiquetaCaja(deLaParte, QStringLiteral("Tipo Comprobante"), cmb_[0], 1640);
    txt_[13] = SueltoCaja<QLineEdit>(deLaParte, "Txt", 13, 7120, 180, 450);
    txt_[3] = SueltoCaja<QLineEdit>(deLaParte, "Txt", 3, 7630, 180, 750);
    txt_[11] = SueltoCaja<QLineEdit>(deLaParte, "Txt", 11, 8440, 180, 1200);
    EtiquetaCaja(deLaParte, QStringLiteral("Letra-Pto.Venta-Nro"), txt_[13], 1980);
    txt_[10] = SueltoCaja<QLineEdit>(deLaParte, "Txt", 10, 10260, 180, 900);
    EtiquetaCaja(deLaParte, QStringLiteral("Alic."), txt_[10], 500);

    // Lo que falta al Debe y al Haber.
    txt_[0] = SueltoCaja<QLineEdit>(totales, "Txt", 0, 5760, 150, 1500);
    txt_[1] = SueltoCaja<QLineEdit>(totales, "Txt", 1, 7320, 150, 1500);
    EtiquetaCaja(totales, QStringLiteral("Diferencia"), txt_[0], 1200);
    for (int i : {0, 1}) {
        txt_[size_t(i)]->setReadOnly(true);
        txt_[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i : {1, 2}) form_.TxtData[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // El movimiento de fondos que se está escribiendo al grabar (oculto hasta entonces).
    fraCash_ = SueltoCaja<QGroupBox>(this, "FraCash", 0, 1500, 2900, 8700, 2280);
    const struct {
        const char* etiqueta;
        int indice, izq, arriba, ancho;
    } cash[] = {{"Contable", 0, 1300, 240, 1200}, {nullptr, 1, 2560, 240, 4000}, {"Cliente", 2, 1300, 960, 5260},
                {"Concepto", 3, 1300, 1320, 5260}, {"Debe", 4, 1300, 1680, 1500}, {"Haber", 5, 4300, 1680, 1500}};
    for (const auto& c : cash) {
        txtCash_[size_t(c.indice)] = SueltoCaja<QLineEdit>(fraCash_, "TxtCash", c.indice, c.izq, c.arriba, c.ancho);
        if (c.etiqueta) EtiquetaCaja(fraCash_, QString::fromUtf8(c.etiqueta), txtCash_[size_t(c.indice)], 1100);
    }
    dtpCash_ = FechaCaja(fraCash_, "DTPCash", 0, 1300, 600);
    EtiquetaCaja(fraCash_, QStringLiteral("Fecha Pago"), dtpCash_, 1100);
    fraCash_->hide();

    // Botones: los del controlador arriba, los de la caja abajo; "Imprimir" (2) en el marco oculto.
    auto* botonera = SueltoCaja<QGroupBox>(this, "FraABM", 6, 60, 7320, 11580, 1110);
    form_.fraABM = botonera;
    const struct {
        int indice;
        const char* titulo;
        int izq, arriba, ancho;
    } botones[] = {{0, "&Agregar", 90, 90, 1100},       {1, "&Cancelar", 1230, 90, 1100},
                   {3, "B&uscar", 2370, 90, 1100},       {4, "|<", 3510, 90, 450},
                   {5, "<", 3990, 90, 450},              {6, ">", 4470, 90, 450},
                   {7, ">|", 4950, 90, 450},             {15, "Compras", 5450, 90, 1100},
                   {8, "&Salir", 10350, 90, 1100},
                   {9, "Imprimir", 90, 570, 1100},       {14, "Enviar", 1230, 570, 1100},
                   {10, "Aplicación de Comprobantes", 2370, 570, 2800},
                   {11, "Cheques de Terceros", 5210, 570, 2000},
                   {12, "Ch.Propios/Transf.", 7250, 570, 2000},
                   {13, "Carga de Archivo", 9290, 570, 2160}};
    for (const auto& b : botones)
        form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), b.indice, QString::fromUtf8(b.titulo), botonera, b.izq, b.arriba,
                    b.ancho, 420);
    form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), 2, QStringLiteral("Imprimir"), form_.fraOrden, 4000, 90, 1100, 345);

    ArmarGrillas();
}

void FrmMovCajas::ArmarGrillas() {
    fgrData_ = SueltoCaja<Grilla>(this, "fgrData", 0, 60, 2880, 11580, 3780);
    fgrCostos_ = SueltoCaja<Grilla>(this, "fgrCostos", 0, 11700, 2880, 3400, 3780);
    flexFabrica_ = SueltoCaja<Grilla>(form_.fraABM, "FlexFabrica", 0, 90, 1110, 11400, 1740);
    PrepararGrilla();
}
