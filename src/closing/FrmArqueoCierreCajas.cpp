/*
 * Closes one cash count by comparing the amount handed in with the amount a supervisor has
 * checked, and recording the resulting three-line accounting entry. The constructor loads the
 * count and the cashier's three accounts, then Form_Load shows them and enables the closing button
 * when nothing is missing. Each edit of the amounts runs ArmarAsiento, which previews the
 * difference and the entry. Command1_Click reads the amounts again, builds the lines with the same
 * clsArqueoCierre::Renglones and passes them to Supervisar. The order of cuentas_ is shared by the
 * labels, the warnings and Renglones, and must stay the same in all of them.
 */
#include "closing/FrmArqueoCierreCajas.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Opened by name, the window receives no count, and the constructor then looks for the latest one
// that is still open.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmArqueoCierreCajas"), QStringLiteral("mnuArqueo"),
                                           QStringLiteral("No tiene permiso para cerrar cajas"),
                                           [] { return new FrmArqueoCierreCajas(); });
}

namespace {
const QString NombreCierreCajas = QStringLiteral("FrmArqueoCierreCajas");
constexpr int PxCierre(int twips) { return twips / 15; }
// Brings the amount to cents before writing it with two decimals, so all the boxes of the window
// show amounts in the same form.
QString TextoCierre(const Importe& i) { return i.Centavos().Texto(2); }

// La cuenta del ítem `item` de un usuario (el cajero, no quien ingresó).
// Un ítem que el cajero no tiene configurado es una cuenta que falta.
CuentaArqueo CuentaItem(qint64 usuarioId, int item) {
    try {
        return clsArqueo::LeerCuenta(basFunciones::EstadoItemUsuario(usuarioId, item).toString().trimmed());
    } catch (const ErrorErp& e) {
        // Error 3021 alone is taken as an item that is not configured. Any other error is thrown
        // again, so that a failed read is not mistaken for a missing account.
        if (e.Number != 3021) throw;
        return CuentaArqueo();
    }
}
} // namespace

const QColor FrmArqueoCierreCajas::ColorNegativo(0xFF, 0xC0, 0xC0);
const QColor FrmArqueoCierreCajas::ColorPositivo(0xC0, 0xFF, 0xC0);

// Qt::Window makes it a separate window even when it has a parent, which the modal use from
// FrmArqueoCajas needs. Construir goes first because the loading below writes straight into the
// labels and boxes.
FrmArqueoCierreCajas::FrmArqueoCierreCajas(const Recordset& arqueo, QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(NombreCierreCajas);
    setWindowTitle(QStringLiteral("Cierre de Caja"));
    setAttribute(Qt::WA_DeleteOnClose);
    Construir();
    basGeneral::CentrarFormulario(this);
    try {
        // Works on a copy because the received record is const and may be replaced by the one
        // looked up below.
        Recordset r = arqueo;
        if (r.IsNothing() || r.Eof()) {
            // Takes the highest arqueocajaid that is neither annulled nor closed; COALESCE makes a
            // null flag count as 0. If there is none, arqueoId_ is not assigned here and the
            // window opens without data.
            Recordset u = basConexiones::GetRs(QStringLiteral("SELECT arqueocajaid FROM ArqueoCaja WHERE COALESCE(Anulado, 0) = 0 AND "
                                                              "COALESCE(Pendiente, 0) = 0 ORDER BY arqueocajaid DESC") +
                                               basConexiones::Limite(1));
            if (!u.Eof()) r = clsArqueoCierre::LeerArqueo(u.Valor(0).toLongLong());
        }
        if (!r.IsNothing() && !r.Eof()) {
            arqueoId_ = r.Valor(QStringLiteral("arqueocajaid")).toLongLong();
            nro_ = r.Valor(QStringLiteral("Nro")).toLongLong();
            usuario_ = r.Valor(QStringLiteral("APELLIDONOMBRE")).toString();
            lblUsuario->setText(QStringLiteral("Usuario: ") + usuario_);
            lblResponsable->setText(QStringLiteral("Responsable: ") + r.Valor(QStringLiteral("RESPONSABLE")).toString());
            lblPlanilla->setText(QStringLiteral("Planilla: ") + QStringLiteral("%1").arg(nro_, 8, 10, QLatin1Char('0')));
            const qint64 cajero = r.Valor(QStringLiteral("UsuarioId")).toLongLong();
            // The accounts are those of the cashier who owns the count, not of the supervisor in
            // session. Position 0 is item 28, position 1 item 12 and position 2 item 25, the order
            // of the warnings in Form_Load. They are loaded before txtRendido is set, since that
            // change already fires ArmarAsiento.
            cuentas_ = {CuentaItem(cajero, 28), CuentaItem(cajero, 12), CuentaItem(cajero, 25)};
            txtRendido->setText(TextoCierre(Importe::Desde(r.Valor(QStringLiteral("ImpRetiroCaja")))));
        }
        Form_Load();
    }
    ERP_MANEJAR(NombreCierreCajas + QStringLiteral(".Form_Load"))
}

void FrmArqueoCierreCajas::Construir() {
    const auto etiqueta = [this](const QString& texto, int x, int y, int ancho) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(PxCierre(x), PxCierre(y), PxCierre(ancho), PxCierre(285));
        return l;
    };
    // The last argument makes the box read-only; of the amounts, just the controlled one is left
    // open for typing.
    const auto caja = [this](int x, int y, int ancho, bool bloqueada) {
        auto* t = new QLineEdit(this);
        t->setGeometry(PxCierre(x), PxCierre(y), PxCierre(ancho), PxCierre(300));
        t->setAlignment(Qt::AlignRight);
        t->setReadOnly(bloqueada);
        return t;
    };
    lblUsuario = etiqueta(QStringLiteral("Usuario: "), 120, 120, 4500);
    lblResponsable = etiqueta(QStringLiteral("Responsable: "), 120, 450, 4500);
    lblPlanilla = etiqueta(QStringLiteral("Planilla: "), 4800, 120, 3000);
    etiqueta(QStringLiteral("Importe Rendido:"), 120, 900, 2000);
    txtRendido = caja(2200, 880, 1600, true);
    txtRendido->setObjectName(QStringLiteral("txtRendido"));
    etiqueta(QStringLiteral("Importe Controlado:"), 120, 1280, 2000);
    txtControlado = caja(2200, 1260, 1600, false);
    txtControlado->setObjectName(QStringLiteral("txtControlado"));
    // La edición común de las cifras: "1.234,56" y "1,234.56" se leen enteros al dejar el cuadro y al
    // cerrar la caja; una cifra de más se dice donde se escribe.
    txtControlado->setProperty("Tag", QStringLiteral("N(-15,2)"));
    basFunciones::InstalarEdicion(txtControlado);
    etiqueta(QStringLiteral("Importe Diferencia:"), 120, 1660, 2000);
    txtDiferencia = caja(2200, 1640, 1600, true);
    txtDiferencia->setObjectName(QStringLiteral("txtDiferencia"));
    txtDiferencia->setAutoFillBackground(true);
    // One row for each account, 360 twips apart: y is 2200, 2560 and 2920, which leaves the totals
    // at 3400 below them.
    for (size_t i = 0; i < 3; ++i) {
        const int y = 2200 + int(i) * 360;
        lblCuenta[i] = etiqueta(QString(), 120, y, 5200);
        txtDebe[i] = caja(5400, y, 1400, true);
        txtHaber[i] = caja(6900, y, 1400, true);
    }
    txtTotalDebe = caja(5400, 3400, 1400, true);
    txtTotalHaber = caja(6900, 3400, 1400, true);
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar Caja"), this);
    cmdCerrar->setObjectName(QStringLiteral("Command1"));
    cmdCerrar->setGeometry(PxCierre(5400), PxCierre(3950), PxCierre(1400), PxCierre(450));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(PxCierre(6900), PxCierre(3950), PxCierre(1400), PxCierre(450));
    // ArmarAsiento writes to the difference, the lines and the totals, but to neither of these two
    // boxes, so these signals do not trigger themselves again.
    connect(txtControlado, &QLineEdit::textChanged, this, [this] { ArmarAsiento(); });
    connect(txtRendido, &QLineEdit::textChanged, this, [this] { ArmarAsiento(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] {
        try { Command1_Click(); }
        ERP_MANEJAR(NombreCierreCajas + QStringLiteral(".Command1_Click"))
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(PxCierre(8500), PxCierre(4600));
}

void FrmArqueoCierreCajas::Form_Load() {
    static const char* const faltas[3] = {"** FATA CUENTA 28-IMP_VTA_CDO **", "** FALTA CUENTA DE DIFERENCIA DE CAJA 12-CTA_DIF_CAJA**",
                                          "** FALTA CUENTA DE TESORERIA 25-IMP_CPRA_CDO**"};
    // Closing needs a loaded count and all three accounts. One missing account is enough to
    // disable the button, and its label shows which parameter is lacking.
    bool completas = arqueoId_ != 0;
    for (size_t i = 0; i < 3; ++i) {
        const CuentaArqueo& c = cuentas_[i];
        lblCuenta[i]->setText(c.Existe() ? c.codigo + QStringLiteral(" - ") + c.nombre : QString::fromUtf8(faltas[i]));
        completas = completas && c.Existe();
    }
    // A missing first account also raises a message; the other two are reported just in their
    // labels. Without a loaded count the message is skipped, since no cashier was looked up.
    if (arqueoId_ != 0 && !cuentas_[0].Existe())
        Dialogos::Mensaje(QStringLiteral("Para esta operación debe configurar una cuenta de retiro de caja (Parámetro 28-IMP_VTA_CDO)"),
                          Dialogos::Aceptar);
    cmdCerrar->setEnabled(completas);
    ArmarAsiento();
}

void FrmArqueoCierreCajas::ArmarAsiento() {
    // Mientras lo controlado no es una cifra ("-", ","), el asiento no se arma con un 0 que nadie escribió.
    const Formato::Cifra rendido = Formato::LeerCifra(txtRendido->text()), controlado = Formato::LeerCifra(txtControlado->text());
    // Leaving here keeps the last valid preview on screen until the text becomes a number again.
    if (!rendido.Bien() || !controlado.Bien()) return;
    const Importe r = rendido.valor, c = controlado.valor;
    // The difference is controlled minus handed in: with 1000 handed in and 950 controlled it is
    // -50, painted with ColorNegativo. A difference of zero is not below Importe() and takes
    // ColorPositivo.
    const Importe d = (c - r).Centavos();
    txtDiferencia->setText(TextoCierre(d));
    QPalette p = txtDiferencia->palette();
    p.setColor(QPalette::Base, d < Importe() ? ColorNegativo : ColorPositivo);
    txtDiferencia->setPalette(p);
    const auto renglones = clsArqueoCierre::Renglones(r, c, cuentas_[0], cuentas_[1], cuentas_[2]);
    // The totals add the same lines that are shown, so debit and credit can be compared before
    // closing.
    Importe debe, haber;
    for (size_t i = 0; i < 3; ++i) {
        txtDebe[i]->setText(TextoCierre(renglones[i].debe));
        txtHaber[i]->setText(TextoCierre(renglones[i].haber));
        debe += renglones[i].debe;
        haber += renglones[i].haber;
    }
    txtTotalDebe->setText(TextoCierre(debe));
    txtTotalHaber->setText(TextoCierre(haber));
}

// The order is the right, the confirmation, the check of the amounts and then the recording. Each
// rejection returns with the window still open, so the amount can be corrected and tried again.
void FrmArqueoCierreCajas::Command1_Click() {
    basUsuarios::ExigirDerecho(QStringLiteral("cerrar la caja"), this);
    if (arqueoId_ == 0) return;
    if (Dialogos::Mensaje(QStringLiteral("Esta seguro que desea Supervisar la caja ") + QString::number(nro_) + QStringLiteral(" del usuario ") + usuario_,
                          Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // Lo rendido y lo controlado se leen enteros: uno que no es una cifra no se supervisa como 0, ni
    // una cifra cortada o con más decimales que los del cuadro.
    if (const QString r = basFunciones::RechazoCifraCaja(txtControlado, QStringLiteral("El importe controlado")); !r.isEmpty()) {
        Dialogos::Mensaje(r, Dialogos::Exclamacion);
        return;
    }
    const Formato::Cifra rendido = Formato::LeerCifra(txtRendido->text()), controlado = Formato::LeerCifra(txtControlado->text());
    // Goes through both amounts with the name used in the warning and stops at the first one that
    // is not a number, the handed-in amount before the controlled one.
    for (const auto& [c, sujeto] : {std::pair{&rendido, "El importe rendido"}, std::pair{&controlado, "El importe controlado"}})
        if (!c->Bien()) {
            Dialogos::Mensaje(c->Aviso(QString::fromUtf8(sujeto)), Dialogos::Exclamacion);
            return;
        }
    // The supervisor is the user in session, while the accounts in the lines remain those of the
    // cashier. The lines are calculated again from the amounts just read and not taken from the
    // boxes, which may still hold an earlier preview.
    DatosSupervision d;
    d.arqueoId = arqueoId_;
    d.nro = nro_;
    d.supervisorId = Sistema().UsuarioId;
    d.supervisor = Sistema().Usuario;
    d.prefijo = basFunciones::OpcionUsuario(29);
    d.renglones = clsArqueoCierre::Renglones(rendido.valor, controlado.valor, cuentas_[0], cuentas_[1], cuentas_[2]);
    // On an ErrorErp the description is shown and the window stays open with what was typed. Other
    // exceptions go to the handler of the button.
    try {
        clsArqueoCierre::Supervisar(d);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(e.Description, Dialogos::Aceptar);
        return;
    }
    Dialogos::Mensaje(QStringLiteral("Comandos completados con éxito"), Dialogos::Informacion);
    // Closing also destroys the window, because of Qt::WA_DeleteOnClose, and that is what makes
    // FrmArqueoCajas refresh its list when it opened this one.
    close();
}
