/*
 * Lists the cash sales of one day and point of sale, shows their totals, and from there prints the
 * listing, reprints a receipt or sends a daily closing to the fiscal printer. Listar is the
 * centre: leaving the point of sale box or pressing the print button runs it, and it refills the
 * grid and the totals from clsArqueoDiario. Reimprimir depends on that grid, because it rebuilds
 * the receipt's key from the text of the first column and takes the day from the date box. The
 * closings go through CmdData_Click and do not use the listing.
 */
#include "closing/FrmArqueo.h"
#include "core/abm/basFuncionesEdicion.h"
#include "closing/clsArqueoDiario.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/SpoolerFiscal.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Registers the window under the mnuArqueo right, together with a word that reports whether the
// cash drawer is closed. Each time the window is asked for, the factory creates a new one, which
// deletes itself on closing.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmArqueo"), QStringLiteral("mnuArqueo"),
                                           QStringLiteral("No tiene permiso para el arqueo de caja"), [] { return new FrmArqueo(); });
    // El estado del cajón de dinero (ninguna pantalla lo pide).
    Palabras::Registrar(QStringLiteral("CAJONCERRADO"), QStringLiteral("mnuArqueo"), {}, [](const Palabras::Respuestas&) {
        Dialogos::Mensaje(clsFacturador().CajonCerrado() ? QStringLiteral("El cajón de dinero está cerrado")
                                                         : QStringLiteral("El cajón de dinero está abierto"),
                          Dialogos::Informacion);
    });
}

namespace {
const QString NombreArqueoDia = QStringLiteral("FrmArqueo");
// Positions are written in twips and divided by 15 to get pixels: 1500 becomes 100 and 285 becomes
// 19. The division is between integers, so a remainder is dropped.
constexpr int PxDia(int twips) { return twips / 15; }
// El usuario que abre el cajón después de un cierre: el valor "UsuarioCajon" de la opción
// FinancieraSecciones (28 si no lo trae).
qint64 UsuarioCajon() {
    const QString v = ValorOpcion(QStringLiteral("FinancieraSecciones"), QStringLiteral("UsuarioCajon")).trimmed();
    // A blank value falls back to 28; a text that is not a number converts to 0 instead of taking
    // that fallback.
    return v.isEmpty() ? 28 : v.toLongLong();
}
} // namespace

// Background that sets credit notes (type NC) apart from the other rows of the grid.
const QColor FrmArqueo::ColorCredito(0xCA, 0xF7, 0xD1);

FrmArqueo::FrmArqueo(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreArqueoDia);
    setWindowTitle(QStringLiteral("Arqueo de Caja"));
    // The window frees itself when closed, so it has to be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        Construir();
        basGeneral::CentrarFormulario(this);
        // The date box exists only once Construir has run, so today's date is set after it.
        // Nothing is listed yet: the first listing waits for the point of sale or the print
        // button.
        dtFecha->setDate(Entorno::Ahora().date());
    }
    ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".Form_Load"))
}

void FrmArqueo::Construir() {
    // Places a label in twips at a fixed height and returns it, so that the labels whose text
    // changes later can be kept in members.
    const auto etiqueta = [this](const QString& texto, int x, int y, int ancho) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(PxDia(x), PxDia(y), PxDia(ancho), PxDia(285));
        return l;
    };
    etiqueta(QStringLiteral("Fecha de Arqueo"), 120, 150, 1500);
    dtFecha = new QDateEdit(this);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtFecha->setGeometry(PxDia(1650), PxDia(120), PxDia(1600), PxDia(315));
    etiqueta(QStringLiteral("Punto de Vta."), 3500, 150, 1300);
    txtPunto = new QLineEdit(this);
    txtPunto->setObjectName(QStringLiteral("txtPunto"));
    // El punto de venta (hasta cuatro cifras) por la edición común de las cifras: se lee entero.
    txtPunto->setProperty("Tag", QStringLiteral("N(4,0)"));
    basFunciones::InstalarEdicion(txtPunto);
    txtPunto->setGeometry(PxDia(4800), PxDia(120), PxDia(900), PxDia(315));
    // The filter turns Enter into a move to the next control. The listing then comes from the loss
    // of focus, through editingFinished.
    txtPunto->installEventFilter(this);
    // Runs when the box is left, so the listing follows the point of sale without a button of its
    // own. Changing the date alone does not list again.
    connect(txtPunto, &QLineEdit::editingFinished, this, [this] {
        try { Listar(false); }
        ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".txtPunto_LostFocus"))
    });
    etiqueta(QStringLiteral("FACTURAS DE CONTADO"), 120, 550, 4000);
    Grid = new Grilla(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetCols(4);
    Grid->SetRows(1);
    // The only row at the start is the fixed header; Listar goes back to this state before adding
    // receipts.
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(0);
    Grid->SetSelectionMode(1);
    const char* titulos[4] = {"Factura", "Nro Cuenta", "Nombre", "Importe"};
    const int anchos[4] = {2200, 1200, 4200, 1500};
    for (int c = 0; c < 4; ++c) {
        Grid->SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        Grid->SetColWidth(c, anchos[c]);
    }
    Grid->SetColAlignment(3, Grilla::DerechaCentro);
    Grid->setGeometry(PxDia(120), PxDia(850), PxDia(9500), PxDia(4200));
    // Lets Enter on the grid reprint the chosen receipt, the same as a double click.
    Grid->installEventFilter(this);
    connect(Grid, &Grilla::DblClick, this, [this] {
        try { Reimprimir(); }
        ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".Grid_DblClick"))
    });
    lblCantidad = etiqueta(QStringLiteral("0 Comprobantes"), 120, 5120, 3000);
    etiqueta(QStringLiteral("CONTADO:"), 5200, 5120, 1500);
    lblContado = etiqueta(QStringLiteral("0.00"), 6800, 5120, 1500);
    etiqueta(QStringLiteral("CTA. CTE.:"), 5200, 5450, 1500);
    lblCtaCte = etiqueta(QStringLiteral("0.00"), 6800, 5450, 1500);
    etiqueta(QStringLiteral("TOTAL:"), 5200, 5780, 1500);
    lblTotal = etiqueta(QStringLiteral("0.00"), 6800, 5780, 1500);
    // Amounts line up on the right, unlike the captions made by the same helper.
    for (QLabel* l : {lblContado, lblCtaCte, lblTotal}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblContado->setObjectName(QStringLiteral("lblContado"));
    lblCtaCte->setObjectName(QStringLiteral("lblCtaCte"));
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblCantidad->setObjectName(QStringLiteral("lblCantidad"));
    const auto boton = [this](const QString& texto, const QString& nombre, int x) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(PxDia(x), PxDia(6250), PxDia(1500), PxDia(450));
        return b;
    };
    cmdImprimir = boton(QStringLiteral("Imprimir"), QStringLiteral("cmdImprimir"), 120);
    cmdCierreX = boton(QStringLiteral("Cierre X"), QStringLiteral("cmdCierreX"), 1720);
    cmdCierreZ = boton(QStringLiteral("Cierre Z"), QStringLiteral("cmdCierreZ"), 3320);
    cmdSalir = boton(QStringLiteral("Salir"), QStringLiteral("cmdSalir"), 8120);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        try { Listar(true); }
        ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".cmdImprimir_Click"))
    });
    // No try block is needed around these two calls, because CmdData_Click handles its own
    // exceptions.
    connect(cmdCierreX, &QPushButton::clicked, this, [this] { CmdData_Click(QLatin1Char('X')); });
    connect(cmdCierreZ, &QPushButton::clicked, this, [this] { CmdData_Click(QLatin1Char('Z')); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The controls have fixed positions and do not follow a resize, so the size of the window is
    // fixed as well.
    setFixedSize(PxDia(9750), PxDia(6900));
}

// Handles Enter for the point of sale box and for the grid. Returning true consumes the key, so
// the control itself does not process it; other keys and other controls go on to the base class.
bool FrmArqueo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == txtPunto) {
                focusNextChild();
                return true;
            }
            if (o == Grid) {
                try { Reimprimir(); }
                ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".Grid_KeyPress"))
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// Checks the point of sale, asks clsArqueoDiario for the day's figures and refills the grid and
// labels. A point of sale that is rejected returns before anything is touched, so the previous
// listing stays on screen. With `imprimir` the same figures go on to the report, so paper and
// screen agree.
void FrmArqueo::Listar(bool imprimir) {
    const QDate dia = dtFecha->date();
    // Leído entero: uno que no es un punto de venta se dice y no se lista otro.
    if (const QString r = basFunciones::RechazoCifraCaja(txtPunto, QStringLiteral("El punto de venta")); !r.isEmpty()) {
        Dialogos::Mensaje(r, Dialogos::Exclamacion);
        return;
    }
    const Formato::Cifra leido = Formato::LeerEntero(txtPunto->text());
    if (!leido.Bien()) {
        Dialogos::Mensaje(leido.Aviso(QStringLiteral("El punto de venta")), Dialogos::Exclamacion);
        return;
    }
    // The reading holds the number multiplied by the scale of Importe; dividing by that scale
    // gives back the whole point of sale.
    const int punto = int(leido.valor.Diezmilesimos() / Importe::Escala);
    ArqueoDiario a = clsArqueoDiario::Listar(dia, punto);
    // Repainting is held while rows are added one by one. Going down to one row removes the
    // previous listing and keeps the header.
    Grid->SetRedraw(false);
    Grid->SetRows(1);
    if (a.cantidad == 0)
        Dialogos::Mensaje(QStringLiteral("No existen comprobantes de Contado con fecha ") + Formato::Fecha(dia), Dialogos::Aceptar);
    // Bound by reference, so the loop advances the recordset inside `a`; it is at its end
    // afterwards.
    for (Recordset& r = a.comprobantes; !r.Eof(); r.MoveNext()) {
        const QString tipo = r.Valor(QStringLiteral("TIPOOO_C")).toString().trimmed();
        // This first cell is more than a caption: Reimprimir splits it at the hyphens to find the
        // receipt again. A change in its format has to be made in both places.
        Grid->AgregarFila({clsArqueoDiario::Factura(tipo, r.Valor(QStringLiteral("LETRAA_C")).toString().trimmed(),
                                                    r.Valor(QStringLiteral("SUCURS_C")).toLongLong(), r.Valor(QStringLiteral("NUMERO_C")).toLongLong()),
                           r.Valor(QStringLiteral("NROCTACTE")).toString(), r.Valor(QStringLiteral("NOMBRE")).toString().trimmed(),
                           Importe::Desde(r.Valor(QStringLiteral("TOTALL_T"))).Centavos().Texto(2)});
        // The row just added is the last one, hence Rows() - 1.
        if (tipo == QLatin1String("NC")) Grid->SetRangoBackColor(Grid->Rows() - 1, 0, Grid->Rows() - 1, 3, ColorCredito);
    }
    Grid->SetRedraw(true);
    // The totals come from clsArqueoDiario and are not added up from the rows shown.
    lblContado->setText(a.contado.Formato());
    lblCtaCte->setText(a.ctacte.Formato());
    lblTotal->setText(a.Total().Formato());
    const QString cantidad = QString::number(a.cantidad) + QStringLiteral(" Comprobantes");
    lblCantidad->setText(cantidad);
    if (imprimir)
        clsFacturador().Imprimir_Arqueo(clsArqueoDiario::ConsultaContado(), clsArqueoDiario::Valores(dia, punto), Formato::Fecha(dia), a.contado,
                                        a.ctacte, a.Total(), cantidad);
}

// Looks the chosen receipt up again in CabFac to get its exchange rate and sends it to the
// printing routine that suits the installation. Enter and double click on the grid both end here.
void FrmArqueo::Reimprimir() {
    const int f = Grid->Row();
    // Row 0 is the header, so only rows from 1 up to the last one name a receipt.
    if (f < 1 || f >= Grid->Rows()) return;
    // The text is expected as type, letter, point of sale and number: "FC-B-0003-00001234" gives
    // FC, B, 3 and 1234. With fewer than four parts nothing is printed.
    const QStringList p = Grid->TextMatrix(f, 0).split(QLatin1Char('-'));
    if (p.size() < 4) return;
    const QString tipo = p[0], letra = p[1];
    const qint16 punto = qint16(p[2].toInt());
    const qint32 numero = p[3].toInt();
    const QDate dia = dtFecha->date();
    // The day is part of the search, so the date box must still hold the day that was listed;
    // otherwise no row is found and the integrity message appears.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT cotiza_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND "
                                                      "numero_c = ? AND %1 = ?")
                                           .arg(basConexiones::SoloFecha(QStringLiteral("fecemi_c"))),
                                       {tipo, letra, punto, numero, dia});
    if (r.Eof()) {
        Dialogos::Mensaje(QStringLiteral("ERROR de integridad en comprobante: ") + tipo + QStringLiteral(" - ") + letra + QStringLiteral(" - ") +
                              QStringLiteral("%1").arg(punto, 4, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
                              QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')),
                          Dialogos::Aceptar);
        return;
    }
    // Only invoices, credit notes and debit notes have a reprint; another type ends here without a
    // message.
    if (tipo != QLatin1String("FC") && tipo != QLatin1String("NC") && tipo != QLatin1String("ND")) return;
    Importe cotiza = Importe::Desde(r.Valor(0));
    // The option decides between the financial form, which also takes user option 43, and the
    // ordinary invoice form.
    if (Opcion(QStringLiteral("FinancieraSecciones")))
        clsFacturador().Imprimir_Financiera(tipo, letra, punto, numero, Formato::Fecha(dia), cotiza, basFunciones::OpcionUsuario(43).toInt());
    else
        clsFacturador().Imprimir_Facturas(tipo, letra, punto, numero, Formato::Fecha(dia), cotiza, 0, 1, true);
}

// Sends an X or Z closing to the fiscal printer's spooler. The steps run from right to
// confirmation to sending, and the drawer opens last. The return value of ExigirDerecho is not
// used, so a refusal stops the closing only by throwing.
void FrmArqueo::CmdData_Click(QChar tipo) {
    try {
        // Un cierre del controlador fiscal no se deshace: lo pide el derecho del usuario que ingresó ahora.
        basUsuarios::ExigirDerecho(QStringLiteral("enviar el cierre %1").arg(tipo), this);
        // Only Z asks for confirmation; X goes straight on.
        if (tipo == QLatin1Char('Z') &&
            Dialogos::Mensaje(QStringLiteral("Está por Hacer el Cierre Z. Confirma?..."), Dialogos::SiNo + Dialogos::Pregunta) !=
                Dialogos::RespSi)
            return;
        // Without "S" in user option 23 nothing is sent, and the method ends with no message.
        if (basFunciones::OpcionUsuario(23).trimmed() != QLatin1String("S")) return;
        SpoolerFiscal::DelUsuario().CierreDiario(tipo);
        Dialogos::Mensaje(QStringLiteral("El Comando fue enviado con Exito"), Dialogos::Aceptar);
        // Reached only after the closing was handed over without an exception. The drawer opens
        // just for the user that UsuarioCajon names, and only with FinancieraSecciones on.
        if (Opcion(QStringLiteral("FinancieraSecciones")) && Sistema().UsuarioId == UsuarioCajon()) clsFacturador().AbreCajonDinero();
    }
    ERP_MANEJAR(NombreArqueoDia + QStringLiteral(".CmdData_Click"))
}
