/*
 * Runs the cash count of a shift or user: it shows the expected cash, takes the counted pieces or
 * a typed total, and spreads the withdrawal and the difference over two cash boxes. Form_Load
 * resets the state, settles the shift sheet and fills both grids through CargarArqueo. From then
 * on the boxes drive each other through textChanged: pieces give the total, total less change
 * gives the withdrawal, and the withdrawal gives the distribution. The grid cells also store
 * figures that later steps read back, and cargando_ silences the chain while the code itself fills
 * the boxes.
 */
#include "closing/FrmArqueo2.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuariosClaves.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "reports/FrmCalculadora.h"
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>
#include <initializer_list>
#include <QTimer>

// Makes the window available by name; each request creates a new one that deletes itself on
// closing.
ERP_REGISTRAR {
    // La abre Tesorería › "Arqueo de Caja" (mnuArqueo).
    Registro::Ventanas().Registrar(QStringLiteral("FrmArqueo2"), [] { return new FrmArqueo2(); });
}

namespace {
// Twips to pixels at 15 to 1, with integer division: 450 becomes 30.
constexpr int PxArqueo(int twips) { return twips / 15; }
const QString NombreArqueo2 = QStringLiteral("FrmArqueo2");

// Los colores de la grilla (dados como azul-verde-rojo, &HBBGGRR).
const QColor GrisOscuro(0x40, 0x40, 0x40), Blanco(0xFF, 0xFF, 0xFF), Rojo(0xC0, 0, 0), Verde(0, 0x80, 0),
    FondoRojo(0xFF, 0xC0, 0xC0), FondoVerde(0xC0, 0xFF, 0xC0), FondoAzul(0xC0, 0xC0, 0xFF), Azul(0, 0, 0xC0);

// Captions of the piece boxes, from the smallest up. The position is the link: caption, box and
// clsArqueo::ValoresPiezas() share the same index, so the order must agree in all three.
const char* const FacesArqueo[14] = {"0.05", "0.10", "0.25", "0.50", "1.00", "2.00", "5.00",
                                      "10.00", "20.00", "50.00", "100.00", "200.00", "500.00", "1000.00"};

// Un importe de las grillas y de los cuadros: "########0.00" (dos decimales, sin separador de miles).
QString TextoImporteArqueo(const Importe& i) { return i.Centavos().Texto(2); }

// Una cifra escrita en un cuadro (vacío es 0): un importe con dos decimales, un texto que no es un
// número, o un número que no entra en un importe. Con las dos últimas la ventana no hace cuentas.
using CifraArqueo = Importe::Lectura;

// Reads a typed figure and reports how it went, with no exception and no message. When the text is
// not usable `valor` is left at zero, so callers must look at the result and not at the amount.
CifraArqueo LeerCifraArqueo(const QString& texto, Importe& valor) {
    // La lectura común de una cifra escrita: "1,500" es 1500 (la coma de miles), "1500,50" 1500.50.
    const Formato::Cifra c = Formato::LeerCifra(texto);
    // Rounded to cents here, so the sums work with the same two decimals that the boxes show.
    valor = c.Bien() ? c.valor.Centavos() : Importe();
    return c.Bien() ? CifraArqueo::Bien : c.demasiadoGrande ? CifraArqueo::FueraDeRango : CifraArqueo::NoEsNumero;
}

// Las piezas contadas de un cuadro, leídas enteras (lo que todavía no es un número entero cuenta 0).
qint64 Piezas(const QLineEdit* t) {
    // A box that is half typed or blank must not stop the running total, so anything that is not
    // yet a whole number counts as no pieces. FallaCifras is where such a text is rejected.
    const Formato::Cifra c = Formato::LeerEntero(t->text());
    return c.Bien() ? c.valor.Diezmilesimos() / Importe::Escala : 0;
}

// a - b, o false si el resultado no entra en un importe (sin la excepción de la resta de Importe).
bool RestarArqueo(const Importe& a, const Importe& b, Importe& r) {
    // Works on the raw 64-bit count of ten-thousandths. INT64_MIN is refused as well because it
    // has no positive counterpart, so a later change of sign would overflow. On false `r` is not
    // touched.
    int64_t d = 0;
    if (__builtin_sub_overflow(a.Diezmilesimos(), b.Diezmilesimos(), &d) || d == INT64_MIN) return false;
    r = Importe::DesdeDiezmilesimos(d);
    return true;
}

// El reparto entre las cajas suma y resta los totales de las cajas, el retiro y la diferencia: con
// el doble de la suma de sus valores absolutos dentro de un importe, ninguna cuenta se sale.
bool CabeRepartoArqueo(std::initializer_list<Importe> cifras) {
    // Example: boxes of 100.00 and 50.00, a withdrawal of 120.00 and a difference of -10.00 add up
    // to 280.00 in absolute values, and twice that must still fit.
    int64_t suma = 0;
    for (const Importe& i : cifras) {
        const int64_t v = i.Diezmilesimos();
        // INT64_MIN is tested first because changing its sign would itself overflow; the || makes
        // sure that the negation is not reached.
        if (v == INT64_MIN || __builtin_add_overflow(suma, v < 0 ? -v : v, &suma)) return false;
    }
    return suma <= INT64_MAX / 2;
}
} // namespace

// Construir has to come before Form_Load, which writes to the controls straight away. Form_Load
// may show password and input boxes, so these appear while the window is still being constructed
// and is not yet visible.
FrmArqueo2::FrmArqueo2(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreArqueo2);
        setWindowTitle(QStringLiteral("Arqueo de Caja"));
        setAttribute(Qt::WA_DeleteOnClose);
        Construir();
        basGeneral::CentrarFormulario(this);
        Form_Load();
    }
    ERP_MANEJAR(NombreArqueo2 + QStringLiteral(".Form_Load"))
}

FrmArqueo2::~FrmArqueo2() = default;

// Creates the controls at fixed positions and connects them. It does not load data; the only
// figure it writes is today's date, which CargarArqueo sets again.
void FrmArqueo2::Construir() {
    const auto etiqueta = [this](const QString& texto, int x, int y, int ancho, int alto = 285) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(PxArqueo(x), PxArqueo(y), PxArqueo(ancho), PxArqueo(alto));
        return l;
    };
    lblUsuario = etiqueta(QStringLiteral("Usuario: "), 120, 100, 3000);
    lblPlanilla = etiqueta(QStringLiteral("Planilla N°: "), 3200, 100, 1900);
    lblFecha = etiqueta(Formato::Fecha(Entorno::Ahora().date()), 5200, 100, 1300);
    lblUltimo = etiqueta(QStringLiteral("Ultimo Arqueo: "), 6600, 100, 5000);
    for (QLabel* l : {lblUsuario, lblPlanilla, lblFecha, lblUltimo}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    // Cifras esperadas.
    FG1 = new Grilla(this);
    FG1->setObjectName(QStringLiteral("FG1"));
    // This grid has no header: row 0 is an ordinary row that is coloured to look like a title.
    FG1->SetFixedRows(0);
    FG1->SetFixedCols(0);
    FG1->SetCols(4);
    // The rows have fixed meanings used by number all over the class: 1 to 4 are the movements, 5
    // the expected balance, 6 the count, 7 the difference and 8 the title of the values. Rows from
    // 9 on are added by CargarArqueo.
    FG1->SetRows(9);
    FG1->SetColWidth(0, 3600);
    FG1->SetColWidth(1, 1400);
    // The hidden columns carry the account behind a row: 2 its id and 3 its code.
    FG1->SetColHidden(2, true);
    FG1->SetColHidden(3, true);
    FG1->SetColAlignment(1, Grilla::DerechaCentro);
    FG1->setGeometry(PxArqueo(120), PxArqueo(450), PxArqueo(5300), PxArqueo(4600));

    // Piezas contadas.
    auto* piezas = new QGroupBox(QStringLiteral("Monedas y Billetes"), this);
    piezas->setGeometry(PxArqueo(5550), PxArqueo(450), PxArqueo(2700), PxArqueo(4600));
    for (int i = 0; i < 14; ++i) {
        const int y = 250 + i * 310;
        lblPieza[size_t(i)] = new QLabel(QString::fromLatin1(FacesArqueo[i]), piezas);
        lblPieza[size_t(i)]->setGeometry(PxArqueo(100), PxArqueo(y), PxArqueo(1000), PxArqueo(285));
        lblPieza[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Without this the label would not paint its background, and the highlight set in
        // eventFilter would not be seen.
        lblPieza[size_t(i)]->setAutoFillBackground(true);
        auto* t = new QLineEdit(piezas);
        t->setObjectName(QStringLiteral("txtPieza"));
        // The index lets eventFilter find the label that goes with this box.
        t->setProperty("Index", i);
        // Una cantidad de piezas: la edición común de las cifras, leída entera al dejar el cuadro.
        t->setProperty("Tag", QStringLiteral("N(7,0)"));
        basFunciones::InstalarEdicion(t);
        t->setAlignment(Qt::AlignRight);
        t->setGeometry(PxArqueo(1250), PxArqueo(y), PxArqueo(1300), PxArqueo(285));
        t->installEventFilter(this);
        // Any change recounts all the pieces instead of adjusting the total, so there is no
        // running sum that could drift.
        connect(t, &QLineEdit::textChanged, this, [this] { CambioPiezas(); });
        txtPieza[size_t(i)] = t;
    }

    // Total, cambio y retiro.
    // Los importes pasan por la edición común de las cifras: "1500,00", "1.234,56" y "1,234.56" se
    // leen enteros al dejar el cuadro y al grabar; las cifras enteras llegan hasta las de un importe
    // (más se dice donde se escriben, nunca se cortan en silencio).
    const auto importe = [&](const QString& texto, const QString& nombre, int y) {
        // The caption goes at `y` and the box 270 twips below it.
        etiqueta(texto, 8400, y, 3100);
        auto* t = new QLineEdit(this);
        t->setObjectName(nombre);
        t->setProperty("Tag", QStringLiteral("N(-15,2)"));
        basFunciones::InstalarEdicion(t);
        t->setAlignment(Qt::AlignRight);
        t->setGeometry(PxArqueo(8400), PxArqueo(y + 270), PxArqueo(2500), PxArqueo(300));
        return t;
    };
    txtTotal = importe(QStringLiteral("IMPORTE TOTAL DE CAJA"), QStringLiteral("txtTotal"), 450);
    txtCambio = importe(QStringLiteral("IMPORTE CAMBIO DE CAJA"), QStringLiteral("txtCambio"), 1100);
    txtRetiro = importe(QStringLiteral("IMPORTE RETIRO DE CAJA"), QStringLiteral("txtRetiro"), 1750);
    // Of these three boxes only the total gets the filter, so that Enter moves on from it to the
    // next control.
    txtTotal->installEventFilter(this);
    cmdCalculadora = new QPushButton(QStringLiteral("C"), this);
    cmdCalculadora->setObjectName(QStringLiteral("cmdCalculadora"));
    cmdCalculadora->setGeometry(PxArqueo(11000), PxArqueo(1370), PxArqueo(450), PxArqueo(300));
    cmdCalculadora->setToolTip(QStringLiteral("Calculadora"));
    // textChanged also fires when code changes the text, and the chain relies on that: a new total
    // rewrites the withdrawal, and that change runs DistribuirRetiro. Handlers start by checking
    // cargando_ to stay quiet during a load.
    connect(txtTotal, &QLineEdit::textChanged, this, [this] { CambioTotal(); });
    connect(txtCambio, &QLineEdit::textChanged, this, [this] { CambioCambio(); });
    connect(txtRetiro, &QLineEdit::textChanged, this, [this] { DistribuirRetiro(); });
    connect(cmdCalculadora, &QPushButton::clicked, this, [this] {
        try { Calculadora_Click(); }
        ERP_MANEJAR(NombreArqueo2 + QStringLiteral(".cmdCalculadora_Click"))
    });

    lblCuentaImputar = etiqueta(QStringLiteral("Cuenta a Imputar: "), 8400, 2500, 3200, 570);
    lblCuentaIntermedia = etiqueta(QString(), 8400, 3150, 3200, 570);
    for (QLabel* l : {lblCuentaImputar, lblCuentaIntermedia}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Cajas.
    FG2 = new Grilla(this);
    FG2->setObjectName(QStringLiteral("FG2"));
    FG2->SetFixedCols(0);
    FG2->SetCols(6);
    // One header row and one row for each of the two cash boxes.
    FG2->SetRows(3);
    FG2->SetFixedRows(1);
    const char* titulos[6] = {"CAJAS", "INICIAL", "ACTUAL", "SALDO", "RETIRO", "DIFERENCIA"};
    for (int c = 0; c < 6; ++c) {
        FG2->SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        FG2->SetColWidth(c, c == 0 ? 2300 : 1750);
        if (c > 0) FG2->SetColAlignment(c, Grilla::DerechaCentro);
    }
    FG2->setGeometry(PxArqueo(120), PxArqueo(5200), PxArqueo(11450), PxArqueo(1000));

    etiqueta(QStringLiteral("Reponsable del Arqueo de Caja"), 120, 6330, 3000);
    cmbResponsable = new QComboBox(this);
    cmbResponsable->setObjectName(QStringLiteral("cmbResponsable"));
    cmbResponsable->setGeometry(PxArqueo(3200), PxArqueo(6310), PxArqueo(3600), PxArqueo(315));
    // activated fires only when the user picks an entry. Positions set from code with
    // setCurrentIndex therefore do not ask for a password.
    connect(cmbResponsable, &QComboBox::activated, this, [this](int i) {
        try { Responsable_Click(i); }
        ERP_MANEJAR(NombreArqueo2 + QStringLiteral(".cmbResponsable_Click"))
    });
    etiqueta(QStringLiteral("Observación"), 120, 6730, 1300);
    txtObservacion = new QLineEdit(this);
    txtObservacion->setObjectName(QStringLiteral("txtObservacion"));
    txtObservacion->setMaxLength(255);
    txtObservacion->setGeometry(PxArqueo(1450), PxArqueo(6710), PxArqueo(10100), PxArqueo(315));

    // Botones.
    const auto boton = [this](const QString& texto, const QString& nombre, int x, auto accion) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(PxArqueo(x), PxArqueo(7200), PxArqueo(1300), PxArqueo(450));
        // Every button of this row calls a member function through a pointer, with one common
        // handler that builds the error origin from the button's name, such as
        // "FrmArqueo2.cmdGrabar_Click".
        connect(b, &QPushButton::clicked, this, [this, accion, nombre] {
            try { (this->*accion)(); }
            ERP_MANEJAR(NombreArqueo2 + QLatin1Char('.') + nombre + QStringLiteral("_Click"))
        });
        return b;
    };
    cmdGrabar = boton(QStringLiteral("Grabar"), QStringLiteral("cmdGrabar"), 120, &FrmArqueo2::Command2_Click);
    cmdImprimir = boton(QStringLiteral("IMPRIMIR"), QStringLiteral("cmdImprimir"), 1520, &FrmArqueo2::Imprimir_Click);
    cmdDetalle = boton(QStringLiteral("DETALLE"), QStringLiteral("cmdDetalle"), 2920, &FrmArqueo2::Detalle_Click);
    cmdCierreZ = boton(QStringLiteral("Cierre Z"), QStringLiteral("cmdCierreZ"), 4320, &FrmArqueo2::CierreZ_Click);
    cmdCtrlCajas = boton(QStringLiteral("Ctrl. Cajas"), QStringLiteral("cmdCtrlCajas"), 5720, &FrmArqueo2::CtrlCajas_Click);
    cmdAyuda = boton(QStringLiteral("?"), QStringLiteral("cmdAyuda"), 9500, &FrmArqueo2::Ayuda_Click);
    // The helper gives all buttons the same width, so the help button is narrowed afterwards.
    cmdAyuda->setGeometry(PxArqueo(9500), PxArqueo(7200), PxArqueo(450), PxArqueo(450));
    cmdSalir = boton(QStringLiteral("Salir"), QStringLiteral("cmdSalir"), 10250, &FrmArqueo2::Salir_Click);
    cmdSalir->setGeometry(PxArqueo(10250), PxArqueo(7200), PxArqueo(1300), PxArqueo(450));
    setFixedSize(PxArqueo(11700), PxArqueo(7800));
}

// ---- carga

void FrmArqueo2::Form_Load() {
    // Blocks the textChanged handlers until the end of the load, so that half-loaded balances are
    // not used in any calculation.
    cargando_ = true;
    // 1. Sin planilla ni responsable; las opciones del usuario.
    planilla_ = 0;
    // The method can run again on an open window, so what an earlier load left behind is cleared
    // first: the person in charge, the closing mark and the disabled buttons.
    responsable_.clear();
    responsableId_ = 0;
    basFunciones::CargarConfigUsuario();
    cerrarAlActivar_ = false;
    cmdGrabar->setEnabled(true);
    cmdImprimir->setEnabled(true);
    // El cierre Z y el control de cajas, cuando sus ventanas estén.
    cmdCierreZ->setEnabled(Registro::Ventanas().Existe(QStringLiteral("FrmArqueo")));
    cmdCtrlCajas->setEnabled(Registro::Ventanas().Existe(QStringLiteral("FrmArqueoCajas")));

    // 2. Las cifras se ven con la clave del supervisor (del botón, o de la sección del usuario).
    bool visibles = true;
    // A wrong or missing supervisor password does not stop the count; it only hides both grids.
    // The figures are still computed and kept in the hidden cells, since the later steps read them
    // from there.
    if (Opcion(QStringLiteral("ArqueoVisiblePorSeccion")))
        visibles = basFunciones::PedirClaveSupervisor(this, int(basFunciones::NumeroSeccionUsuario()));
    else
        visibles = basFunciones::PedirClaveSupervisorBoton(this, NombreArqueo2, QStringLiteral("Form_Load"), false);
    FG1->setVisible(visibles);
    FG2->setVisible(visibles);

    // 3. Responsables.
    CargarResponsables();
    // A previous load with a shift sheet may have locked the list, so it is opened again before
    // the sheet is asked for.
    cmbResponsable->setEnabled(true);

    // 4. Planilla de turno.
    if (basFunciones::OpcionUsuario(15) == QLatin1String("S")) PedirPlanilla();

    // 5. La segunda caja.
    modelo_.Base2 = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Central2")).trimmed();
    modelo_.Sistemas2 = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Sistemas2")).trimmed();
    clsArqueo::RegistrarBaseSegunda(modelo_.Base2, QStringLiteral("empresa"));
    clsArqueo::RegistrarBaseSegunda(modelo_.Sistemas2, QStringLiteral("sistema"));

    // 6 y 7.
    CargarArqueo();
    // From here on the boxes react to changes again.
    cargando_ = false;
    // Una planilla rechazada al cargar de nuevo (después de grabar) también cierra la ventana.
    if (cerrarAlActivar_ && isVisible()) QTimer::singleShot(0, this, [this] { close(); });
}

void FrmArqueo2::CargarResponsables() {
    // COALESCE keeps the people whose state is null; a plain comparison with 'B' would leave them
    // out.
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT Responsableid, nombre FROM Es_Responsables WHERE COALESCE(Estado, '') <> 'B' ORDER BY nombre"));
    basFunciones::Sn_CargarCombo(*cmbResponsable, r, true);
    // Position 0 stands for no choice: Responsable_Click ignores it.
    cmbResponsable->setCurrentIndex(0);
}

// Asks for the shift sheet and checks it in order: it exists, its shift is closed, and the
// password of its person in charge is right. Each failure disables the buttons and marks the
// window for closing. Form_Load does not look at the returned value, so the rejection takes effect
// through cerrarAlActivar_.
bool FrmArqueo2::PedirPlanilla() {
    // Se pide hasta que llega un número de planilla (leído entero; uno que no lo es o no está entre los
    // límites se dice y se vuelve a pedir); cancelar el cuadro no arquea ninguna planilla.
    const std::optional<qint64> leido = Dialogos::EntradaEntera(QStringLiteral("Ingrese el número de planilla"),
                                                                QStringLiteral("El número de planilla"), 1, 2147483647,
                                                                QStringLiteral("Arqueo de Turnos"));
    if (!leido) {
        DeshabilitarBotones(true);
        return false;
    }
    const qint64 numero = *leido;
    // Stored before the checks, so the rest of the load shows this number even when the sheet is
    // then rejected.
    planilla_ = numero;
    const QString n = QString::number(numero);
    Recordset p = basConexiones::GetRs(QStringLiteral("SELECT respid, estado FROM es_planillas WHERE nroplanilla = ?"), {numero});
    if (p.Eof()) {
        Dialogos::Mensaje(QStringLiteral("La planilla ") + n + QStringLiteral(" no existe"), Dialogos::Critico);
        DeshabilitarBotones(true);
        return false;
    }
    // Only a sheet in state "C" can be counted; blanks and case are ignored, so "c " is accepted.
    if (p.Valor(1).toString().trimmed().toUpper() != QLatin1String("C")) {
        Dialogos::Mensaje(QStringLiteral("Para poder hacer el Arqueo de la Planilla Nro ") + n +
                              QStringLiteral(" primero debe hacer el cambio de turno"),
                          Dialogos::Informacion);
        DeshabilitarBotones(true);
        return false;
    }
    const qint64 resp = p.Valor(0).toLongLong();
    if (!basUsuarios::PedirClaveResponsable(this, resp)) {
        // This query only chooses the wording: with no such person in Es_Responsables, the sheet
        // is reported as assigned to a salesperson.
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT nombre FROM Es_Responsables WHERE Responsableid = ?"), {resp});
        if (r.Eof())
            Dialogos::Mensaje(QStringLiteral("La planilla ") + n + QStringLiteral(" tiene asignado un Vendedor"), Dialogos::Critico);
        else
            Dialogos::Mensaje(QStringLiteral("La contraseña de ") + r.Valor(0).toString().trimmed() + QStringLiteral(" no corresponde"),
                              Dialogos::Critico);
        DeshabilitarBotones(true);
        return false;
    }
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Responsableid, nombre FROM Es_Responsables WHERE Responsableid = ?"), {resp});
    responsableId_ = resp;
    responsable_ = r.Eof() ? QString() : r.Valor(1).toString().trimmed();
    // findData gives -1 when the person is not in the list, for instance because of state 'B'. The
    // list then stays where it was, but responsableId_ still holds the right id.
    const int i = cmbResponsable->findData(resp);
    if (i >= 0) cmbResponsable->setCurrentIndex(i);
    // The sheet decides who is in charge, so the list can no longer be changed.
    cmbResponsable->setEnabled(false);
    setWindowTitle(QStringLiteral("Arqueo Caja Planilla Nro: ") + n + QStringLiteral(" - Responsable: ") + responsable_);
    // A cancelled count does not block a new one; a null in Anulado is read as not cancelled.
    Recordset hay = basConexiones::GetRs(QStringLiteral("SELECT arqueocajaid FROM ArqueoCaja WHERE COALESCE(Anulado, 0) = 0 AND Nro = ?"),
                                         {numero});
    if (!hay.Eof()) {
        Dialogos::Mensaje(QStringLiteral("El arqueo de la planilla ") + n + QStringLiteral(" ya existe. Solo podrá consultar"),
                          Dialogos::Informacion);
        // The sheet is valid but already counted, so the window stays open for consultation: false
        // keeps the cash box control as it was and does not mark the window for closing.
        DeshabilitarBotones(false);
    }
    return true;
}

// With `tambienCtrlCajas` it is a rejection: besides turning off the buttons it sets
// cerrarAlActivar_, which showEvent or Form_Load then acts on. Without it the window only becomes
// a consultation.
void FrmArqueo2::DeshabilitarBotones(bool tambienCtrlCajas) {
    cmdGrabar->setEnabled(false);
    cmdImprimir->setEnabled(false);
    cmdCierreZ->setEnabled(false);
    if (tambienCtrlCajas) {
        cmdCtrlCajas->setEnabled(false);
        cerrarAlActivar_ = true;
    }
}

// Fills the header, the expected figures and the cash boxes as they stand before anything is
// counted. It leaves the piece and amount boxes alone, so a count already typed has to be applied
// again afterwards, which is what RecontarPiezas and AplicarConteo do.
void FrmArqueo2::CargarArqueo() {
    // The earlier value is restored at the end instead of false, so a call from inside Form_Load
    // does not open the handlers too soon.
    const bool antes = cargando_;
    cargando_ = true;
    const qint64 usuario = Sistema().UsuarioId;

    // Encabezado: el número que sigue (o la planilla) y el último arqueo válido del usuario.
    lblUsuario->setText(QStringLiteral("Usuario: ") + Sistema().Usuario);
    qint64 nro = planilla_;
    // Without a shift sheet the number comes from the user's row in `numeros`; a user with no row
    // gets 0.
    if (planilla_ <= 0) {
        Recordset n = basConexiones::GetRs(QStringLiteral("SELECT NumPlanilla FROM %1 WHERE coduse = ?")
                                               .arg(basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                                           {usuario});
        nro = n.Eof() ? 0 : n.Valor(0).toLongLong();
    }
    lblPlanilla->setText(QStringLiteral("Planilla N°: ") + QString::number(nro));
    // The number is kept as a property too, so it can be read without taking the caption apart.
    lblPlanilla->setProperty("Nro", nro);
    lblFecha->setText(Formato::Fecha(Entorno::Ahora().date()));
    // The highest id is taken as the latest count, leaving out cancelled ones.
    Recordset u = basConexiones::GetRs(QStringLiteral("SELECT FechaHora, Asiento FROM ArqueoCaja WHERE UsuarioId = ? AND COALESCE(Anulado, 0) = 0 "
                                                      "ORDER BY arqueocajaid DESC") + basConexiones::Limite(1),
                                       {usuario});
    lblUltimo->setText(u.Eof() ? QStringLiteral("Ultimo Arqueo: ")
                               : QStringLiteral("Ultimo Arqueo: ") + Formato::FechaHora(u.Valor(0).toDateTime()) +
                                     QStringLiteral(" Asiento: ") + u.Valor(1).toString());

    // Las cuentas del usuario.
    caja_ = clsArqueo::LeerCuenta(basFunciones::OpcionUsuario(31));
    diferencia_ = clsArqueo::LeerCuenta(basFunciones::OpcionUsuario(12));
    retiro_ = clsArqueo::LeerCuenta(basFunciones::OpcionUsuario(28));
    const CuentaArqueo intermedia = clsArqueo::LeerCuenta(basFunciones::OpcionUsuario(25));

    // Las cifras.
    modelo_.CuentaCaja = caja_.id;
    modelo_.Prefijo = basFunciones::OpcionUsuario(29);
    modelo_.Planilla = planilla_;
    modelo_.CuentaValores = Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong();
    saldo_ = modelo_.CalcularSaldo(true);

    // Going back to nine rows drops the value rows of an earlier load, which are added again
    // below.
    FG1->SetRows(9);
    for (int f = 0; f < 9; ++f)
        for (int c = 0; c < 4; ++c) FG1->SetTextMatrix(f, c, QString());
    const char* etiquetas[9] = {"ARQUEO DE EFECTIVO", "SALDO INICAL", "IMPORTE VENTAS EFECTIVO", "COBROS POR CAJA",
                                "PAGOS POR CAJA y/o RETIROS", "SALDO DE CAJA", "ARQUEO DE CAJA", "DIFERENCIA", "COBROS CON VALORES"};
    for (int f = 0; f < 9; ++f) FG1->SetTextMatrix(f, 0, QString::fromUtf8(etiquetas[f]));
    SetCelda(1, saldo_.inicial);
    SetCelda(2, saldo_.ventas);
    SetCelda(3, saldo_.cobros);
    SetCelda(4, saldo_.pagos);
    // Row 5 is the reference for the difference: the count handlers read it back with Celda(5).
    SetCelda(5, saldo_.Saldo());
    // En reposo nada está contado: el arqueo es 0.00 y la diferencia, arqueo menos saldo, es menos el
    // saldo de caja (la de cada caja de la tabla es menos su total; sumadas dan esta).
    SetCelda(6, Importe());
    // With a balance of 280.00 and nothing counted the difference starts at -280.00.
    SetCelda(7, Importe() - saldo_.Saldo());
    FG1->SetTextMatrix(8, 1, TextoImporteArqueo(saldo_.totalValores));
    if (caja_.Existe()) {
        FG1->SetTextMatrix(2, 0, caja_.nombre);
        FG1->SetTextMatrix(2, 2, QString::number(caja_.id));
        FG1->SetTextMatrix(2, 3, caja_.codigo);
    } else {
        // A missing account does not stop the load: the row's caption says which user option has
        // to be filled in.
        FG1->SetTextMatrix(2, 0, QStringLiteral("** FALTA CUENTA (31-CTA_VTA_CDO) DE CAJA **"));
    }
    if (diferencia_.Existe()) {
        FG1->SetTextMatrix(7, 0, diferencia_.nombre);
        FG1->SetTextMatrix(7, 2, QString::number(diferencia_.id));
        FG1->SetTextMatrix(7, 3, diferencia_.codigo);
    } else {
        FG1->SetTextMatrix(7, 0, QStringLiteral("** FALTA CUENTA (12-CTA_DIF_CAJA) DE DIFERENCIA DE CAJA **"));
    }
    if (retiro_.Existe()) {
        lblCuentaImputar->setText(QStringLiteral("Cuenta a Imputar: ") + retiro_.nombre);
    } else {
        Dialogos::Mensaje(QStringLiteral("Para esta operación debe configurar una cuenta de retiro de caja (Parámetro 28-IMP_CTA_TESORERIA)"),
                          Dialogos::Aceptar);
        lblCuentaImputar->setText(QStringLiteral("No tiene cuenta de retiro de caja configurada"));
    }
    lblCuentaIntermedia->setText(intermedia.Existe() ? QStringLiteral("Cuenta de Retiro o Inermedia: ") + intermedia.codigo +
                                                           QStringLiteral(" - ") + intermedia.nombre
                                                     : QStringLiteral("Sin cuenta de Retiro o Intermedia (25-IMP_CTA_INTERMEDIA)"));
    // One row for each value account, placed after the fixed ones. The code goes in hidden column
    // 3, while column 2 is not filled.
    for (const ValorArqueo& v : saldo_.valores) {
        const int f = FG1->Rows();
        FG1->SetRows(f + 1);
        FG1->SetTextMatrix(f, 0, v.nombre);
        FG1->SetTextMatrix(f, 1, TextoImporteArqueo(v.saldo));
        FG1->SetTextMatrix(f, 3, v.codigo);
    }
    // The closing row comes after however many value rows there were, so its position is taken
    // from the grid.
    const int ultima = FG1->Rows();
    FG1->SetRows(ultima + 1);
    FG1->SetTextMatrix(ultima, 0, QStringLiteral("DISTRIBUCION DE VALORES"));
    FG1->SetTextMatrix(ultima, 1, QStringLiteral("0.00"));
    ColorearGrilla();
    // Painted by itself because ColorearGrilla only puts bold on the rows from 9 on.
    PintarFila(ultima, GrisOscuro, Blanco, true);

    // Las cajas en reposo.
    FG2->SetTextMatrix(1, 0, QStringLiteral("CAJA 1 $") + TextoImporteArqueo(saldo_.caja1.Total()));
    FG2->SetTextMatrix(2, 0, QStringLiteral("CAJA 2 $") + TextoImporteArqueo(saldo_.caja2.Total()));
    for (int f = 1; f <= 2; ++f) {
        const CajaArqueo& c = f == 1 ? saldo_.caja1 : saldo_.caja2;
        FG2->SetTextMatrix(f, 1, TextoImporteArqueo(c.inicial));
        FG2->SetTextMatrix(f, 2, TextoImporteArqueo(c.actual));
        FG2->SetTextMatrix(f, 3, QStringLiteral("0.00"));
        FG2->SetTextMatrix(f, 4, QStringLiteral("0.00"));
        // Each box starts short by its whole total: one of 100.00 shows -100.00.
        FG2->SetTextMatrix(f, 5, TextoImporteArqueo(Importe() - c.Total()));
    }
    PintarCajas();
    cargando_ = antes;
}

// ---- la grilla

Importe FrmArqueo2::ImporteCelda(const QString& texto) { return Formato::LeerNumero(texto).Centavos(); }

// Written with two decimals, so what Celda reads back later is rounded to cents.
void FrmArqueo2::SetCelda(int fila, const Importe& importe) { FG1->SetTextMatrix(fila, 1, TextoImporteArqueo(importe)); }

Importe FrmArqueo2::Celda(int fila) const { return ImporteCelda(FG1->TextMatrix(fila, 1)); }

// Paints just the two visible columns.
void FrmArqueo2::PintarFila(int fila, const QColor& fondo, const QColor& letra, bool negrita) {
    for (int c = 0; c < 2; ++c) {
        FG1->SetCellBackColor(fila, c, fondo);
        FG1->SetCellForeColor(fila, c, letra);
        FG1->SetCellFontBold(fila, c, negrita);
    }
}

void FrmArqueo2::PintarImporte(int fila) {
    const Importe v = Celda(fila);
    // The movements keep a white background and only the letter shows the sign, with grey for
    // zero. The balance and the difference colour the whole row, and there zero counts as positive
    // and comes out green.
    if (fila >= 1 && fila <= 4) {
        PintarFila(fila, Blanco, v < Importe() ? Rojo : v > Importe() ? Verde : GrisOscuro, false);
        return;
    }
    const bool negativo = v < Importe();
    PintarFila(fila, negativo ? FondoRojo : FondoVerde, negativo ? Rojo : Verde, true);
}

void FrmArqueo2::ColorearGrilla() {
    PintarFila(0, GrisOscuro, Blanco, true);
    PintarFila(8, GrisOscuro, Blanco, true);
    for (int f = 1; f <= 4; ++f) PintarImporte(f);
    PintarImporte(5);
    PintarImporte(7);
    // The count is blue whatever its sign, so it does not go through PintarImporte.
    PintarFila(6, FondoAzul, Azul, true);
    for (int f = 9; f < FG1->Rows(); ++f)
        for (int c = 0; c < 2; ++c) FG1->SetCellFontBold(f, c, true);
}

// Column 0 is the caption and is skipped; only negative amounts turn red.
void FrmArqueo2::PintarCajas() {
    for (int f = 1; f <= 2; ++f)
        for (int c = 1; c < 6; ++c) FG2->SetCellForeColor(f, c, ImporteCelda(FG2->TextMatrix(f, c)) < Importe() ? Rojo : QColor(Qt::black));
}

// ---- conteo

void FrmArqueo2::CambioPiezas() {
    // During a load the boxes are being filled or cleared by code, and the balance in row 5 may
    // not be there yet.
    if (cargando_) return;
    Importe total;
    for (size_t i = 0; i < txtPieza.size(); ++i) total += clsArqueo::ValoresPiezas()[i] * Piezas(txtPieza[i]);
    total = total.Centavos();
    SetCelda(6, total);
    // A count of 301.00 against a balance of 280.00 leaves a difference of 21.00.
    SetCelda(7, total - Celda(5));
    PintarImporte(7);
    // Changing this text runs CambioTotal, which works out the withdrawal and its distribution. If
    // the text is the same, Qt sends no signal and that part is not repeated.
    txtTotal->setText(TextoImporteArqueo(total));
}

// Clears the count, the amounts and the remark in silence. Without the flag each cleared box would
// set off a recalculation with the others still half full. The grids are not touched.
void FrmArqueo2::VaciarConteo() {
    const bool antes = cargando_;
    cargando_ = true;
    for (QLineEdit* t : txtPieza) t->clear();
    for (QLineEdit* t : {txtTotal, txtCambio, txtRetiro, txtObservacion}) t->clear();
    cargando_ = antes;
}

void FrmArqueo2::RecontarPiezas() {
    for (const QLineEdit* t : txtPieza)
        if (!t->text().trimmed().isEmpty()) {
            // One call is enough, because CambioPiezas adds up all the boxes; the loop only finds
            // out whether anything was counted.
            CambioPiezas();
            return;
        }
}

void FrmArqueo2::AplicarConteo() {
    // With both total and withdrawal blank there is no count to apply, and the grids keep their
    // resting figures.
    if (cargando_ || (txtTotal->text().trimmed().isEmpty() && txtRetiro->text().trimmed().isEmpty())) return;
    // El total como lo toma su cuadro, sin tocar el retiro escrito; después el reparto de ese retiro.
    Importe total, diferencia;
    if (LeerCifraArqueo(txtTotal->text(), total) != CifraArqueo::Bien) {
        FG1->SetTextMatrix(6, 1, QString());
        FG1->SetTextMatrix(7, 1, QString());
    } else {
        // Unlike CambioTotal, this does not derive the withdrawal from total and change, so one
        // that was typed by hand survives.
        SetCelda(6, total);
        if (RestarArqueo(total, Celda(5), diferencia)) SetCelda(7, diferencia);
        else FG1->SetTextMatrix(7, 1, QString());
    }
    PintarImporte(7);
    // Called last because the distribution reads the difference just written in row 7.
    DistribuirRetiro();
}

// Takes a new total, whether typed or set by the piece count, and carries it on to the difference,
// the withdrawal and the cash boxes. A total of 1500.00 with 200.00 of change gives a withdrawal
// of 1300.00.
void FrmArqueo2::CambioTotal() {
    if (cargando_) return;
    // Con un total que no se puede usar no hay cuentas: queda en blanco lo que sale de él.
    Importe total, cambio, diferencia, retiro;
    if (LeerCifraArqueo(txtTotal->text(), total) != CifraArqueo::Bien) {
        FG1->SetTextMatrix(6, 1, QString());
        FG1->SetTextMatrix(7, 1, QString());
        PintarImporte(7);
        txtRetiro->setText(QString());
        return;
    }
    SetCelda(6, total);
    if (RestarArqueo(total, Celda(5), diferencia)) SetCelda(7, diferencia);
    else FG1->SetTextMatrix(7, 1, QString());
    PintarImporte(7);
    const bool hayRetiro = LeerCifraArqueo(txtCambio->text(), cambio) == CifraArqueo::Bien && RestarArqueo(total, cambio, retiro);
    const QString texto = hayRetiro ? TextoImporteArqueo(retiro) : QString();
    // setText with an equal text sends no signal, yet the difference may have changed with the
    // total, so the distribution is called directly. When the text does change, the signal makes
    // that call and a second one would be redundant.
    if (txtRetiro->text() == texto) DistribuirRetiro();
    else txtRetiro->setText(texto);
}

// The change affects only the withdrawal; the count and its difference do not depend on it. If
// either figure cannot be used the withdrawal is left blank rather than showing an old result.
void FrmArqueo2::CambioCambio() {
    if (cargando_) return;
    Importe total, cambio, retiro;
    const bool hayRetiro = LeerCifraArqueo(txtTotal->text(), total) == CifraArqueo::Bien &&
                           LeerCifraArqueo(txtCambio->text(), cambio) == CifraArqueo::Bien && RestarArqueo(total, cambio, retiro);
    txtRetiro->setText(hayRetiro ? TextoImporteArqueo(retiro) : QString());
}

void FrmArqueo2::DistribuirRetiro() {
    if (cargando_) return;
    Importe retiro;
    // The difference is read from the grid, so row 7 has to be up to date before this method runs.
    const Importe t1 = saldo_.caja1.Total(), t2 = saldo_.caja2.Total(), d = Celda(7);
    // The size check comes before Repartir, so that its sums and subtractions stay within an
    // amount. On failure the three calculated columns are blanked, while the initial and current
    // figures stay.
    if (LeerCifraArqueo(txtRetiro->text(), retiro) != CifraArqueo::Bien || !CabeRepartoArqueo({t1, t2, retiro, d})) {
        for (int f = 1; f <= 2; ++f)
            for (int c = 3; c < 6; ++c) FG2->SetTextMatrix(f, c, QString());
        PintarCajas();
        return;
    }
    const RepartoArqueo x = clsArqueo::Repartir(t1, t2, retiro, d);
    FG2->SetTextMatrix(1, 3, TextoImporteArqueo(x.saldo1));
    FG2->SetTextMatrix(1, 4, TextoImporteArqueo(x.retiro1));
    FG2->SetTextMatrix(1, 5, TextoImporteArqueo(x.diferencia1));
    FG2->SetTextMatrix(2, 3, TextoImporteArqueo(x.saldo2));
    FG2->SetTextMatrix(2, 4, TextoImporteArqueo(x.retiro2));
    FG2->SetTextMatrix(2, 5, TextoImporteArqueo(x.diferencia2));
    PintarCajas();
}

// Gives the first reason why the figures cannot be used, or an empty text when there is none. It
// follows the order of the screen: pieces, then the three amounts, then the operations between
// them. It changes neither boxes nor grids.
QString FrmArqueo2::FallaCifras() const {
    Importe total, cambio, retiro, resta;
    const struct {
        const QLineEdit* cuadro;
        const char* nombre;
        Importe* valor;
    } cuadros[] = {{txtTotal, "IMPORTE TOTAL DE CAJA", &total}, {txtCambio, "IMPORTE CAMBIO DE CAJA", &cambio}, {txtRetiro, "IMPORTE RETIRO DE CAJA", &retiro}};
    // Lo escrito en un cuadro, leído entero como al dejarlo (una cifra cortada, con más decimales que
    // los del cuadro o que no es una cifra no se graba).
    for (size_t i = 0; i < txtPieza.size(); ++i)
        if (const QString r = basFunciones::RechazoCifraCaja(txtPieza[i], QStringLiteral("La cantidad de piezas de ") + lblPieza[i]->text());
            !r.isEmpty())
            return r;
    // Each reading is left in the variable that its entry points to, so total, cambio and retiro
    // are ready for the checks after the loop.
    for (const auto& c : cuadros) {
        const QString texto = c.cuadro->text().trimmed(), nombre = QString::fromLatin1(c.nombre);
        if (const QString r = basFunciones::RechazoCifraCaja(c.cuadro, QStringLiteral("El ") + nombre); !r.isEmpty()) return r;
        switch (LeerCifraArqueo(texto, *c.valor)) {
        case CifraArqueo::Bien: break;
        case CifraArqueo::NoEsNumero: return QStringLiteral("El %1 \"%2\" no es un importe").arg(nombre, texto);
        case CifraArqueo::FueraDeRango: return Importe::DemasiadoGrande(QStringLiteral("El %1 \"%2\"").arg(nombre, texto));
        }
    }
    // Here only whether the subtraction fits matters; its result is overwritten by the next one.
    if (!RestarArqueo(total, cambio, resta))
        return Importe::DemasiadoGrande(QStringLiteral("El IMPORTE RETIRO DE CAJA (IMPORTE TOTAL DE CAJA menos IMPORTE CAMBIO DE CAJA)"));
    // This leaves the difference in `resta`, which the distribution check below uses, so the order
    // of the two subtractions matters.
    if (!RestarArqueo(total, Celda(5), resta))
        return Importe::DemasiadoGrande(QStringLiteral("La diferencia de caja (IMPORTE TOTAL DE CAJA menos el saldo de caja)"));
    if (!CabeRepartoArqueo({saldo_.caja1.Total(), saldo_.caja2.Total(), retiro, resta}))
        return Importe::DemasiadoGrande(QStringLiteral("El reparto del IMPORTE RETIRO DE CAJA y de la diferencia entre las cajas"));
    return {};
}

void FrmArqueo2::Calculadora_Click() {
    const QVariant v = FrmCalculadora::Calcular(this, txtTotal->text());
    // A null result leaves the change box as it was.
    if (v.isNull()) return;
    bool ok = false;
    const Importe i = Formato::LeerNumero(v.toString(), &ok);
    // The result is read as a decimal text when possible, and goes through a double only if that
    // fails. Writing it in the change box runs CambioCambio, so the withdrawal follows.
    txtCambio->setText(TextoImporteArqueo(ok ? i : Importe::DesdeDouble(v.toDouble())));
}

// ---- responsable

void FrmArqueo2::Responsable_Click(int indice) {
    // With a shift sheet the person in charge is already fixed, and position 0 is no choice.
    if (planilla_ > 0 || indice <= 0) return;
    const qint64 id = cmbResponsable->itemData(indice).toLongLong();
    if (!basUsuarios::PedirClaveResponsable(this, id)) {
        // Back to no choice; as this is done by code, activated does not fire and the password is
        // not asked for again.
        cmbResponsable->setCurrentIndex(0);
        return;
    }
    responsableId_ = id;
    responsable_ = cmbResponsable->itemText(indice).trimmed();
}

// ---- eventos

void FrmArqueo2::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A rejection during the constructor happens before the window is visible, so the closing is
    // done here. The zero timer leaves it for the event loop, once the show has finished.
    if (cerrarAlActivar_ && !cmdCtrlCajas->isEnabled()) QTimer::singleShot(0, this, [this] { close(); });
}

bool FrmArqueo2::eventFilter(QObject* o, QEvent* e) {
    // Null for anything that is not a line edit, and those events go on to the base class.
    auto* t = qobject_cast<QLineEdit*>(o);
    if (t && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    // Highlights the caption of the piece box that has the focus and restores it on leaving. The
    // event is not consumed, so the box still handles its own focus.
    if (t && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const QVariant i = t->property("Index");
        if (i.isValid() && t->objectName() == QLatin1String("txtPieza")) {
            QLabel* l = lblPieza[size_t(i.toInt())];
            const bool dentro = e->type() == QEvent::FocusIn;
            QFont f = l->font();
            f.setBold(dentro);
            l->setFont(f);
            QPalette p = l->palette();
            // On leaving, the colour is taken from the window's own palette, so the label blends
            // in again under any theme.
            p.setColor(QPalette::Window, dentro ? QColor(0xFF, 0xFF, 0xC0) : palette().color(QPalette::Window));
            l->setPalette(p);
        }
    }
    return QWidget::eventFilter(o, e);
}
