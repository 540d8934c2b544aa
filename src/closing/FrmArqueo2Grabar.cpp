// FrmArqueo2: "Grabar" y los demás botones.
#include "closing/FrmArqueo2.h"
#include "core/sesion/basUsuarios.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Handles the buttons of the cash count window, above all the one that saves the count.
// Command2_Click runs the checks and questions, GrabarArqueo then gathers boxes, grids and
// accounts into one DatosArqueo and hands it to modelo_.Grabar, and the window is loaded again
// whether or not the save went through. The id returned by GrabarArqueo, 0 meaning nothing saved,
// decides whether the counted pieces are emptied or counted again. The other handlers print, show
// the movement detail, open the related windows, close the window and show the help text, working
// on the same members and the session user.
const QString NombreArqueo2Grabar = QStringLiteral("FrmArqueo2");

// Only an explicit yes returns true, so any other answer counts as a refusal. The codigo argument
// is the sum of the button set and the icon.
bool PreguntaArqueo(const QString& texto, int codigo, const QString& titulo = QString()) {
    return Dialogos::Mensaje(texto, codigo, titulo) == Dialogos::RespSi;
}

// Sin la segunda ventana del arqueo (el cierre Z o el control de cajas) su botón queda apagado.
QWidget* AbrirVentanaArqueo(const QString& nombre) {
    // An unregistered name gives nullptr, which callers must test before using the window. With a
    // main menu present the window is opened through it, otherwise as a loose window.
    if (!Registro::Ventanas().Existe(nombre)) return nullptr;
    return MDIMenu::Principal() ? MDIMenu::Principal()->AbrirVentana(nombre) : MDIMenu::VentanaSuelta(nombre);
}
} // namespace

void FrmArqueo2::Command2_Click() {
    // Graba quien ingresó ahora (la ventana pudo abrirla otro usuario).
    basUsuarios::ExigirDerecho(QStringLiteral("grabar el arqueo"), this);
    // Una cifra que no se lee o no entra se rechaza antes de preguntar nada (no se toma por 0).
    if (const QString falla = FallaCifras(); !falla.isEmpty()) {
        Dialogos::Mensaje(falla + QStringLiteral(". No se grabará el Arqueo"), Dialogos::Critico);
        return;
    }
    // 1. Las cifras de la pantalla contra las del diario de ahora.
    SaldoArqueo pantalla;
    // Only these four figures are filled in, because they are the ones compared with the journal.
    // They are read back from grid rows 1 to 4, so the comparison uses what the cashier actually
    // sees.
    pantalla.inicial = Celda(1);
    pantalla.ventas = Celda(2);
    pantalla.cobros = Celda(3);
    pantalla.pagos = Celda(4);
    const QStringList cambios = modelo_.Cambios(pantalla);
    // Both answers end here without saving. After a yes the cashier sees refreshed figures and
    // must press the button again, so a count is never saved against figures that changed unseen.
    if (!cambios.isEmpty()) {
        if (PreguntaArqueo(QStringLiteral("No se puede grabar el arqueo porque se registran movientos (") + cambios.join(QStringLiteral(", ")) +
                               QStringLiteral(") posteriores al abrir la pantalla del Arqueo. Desea actualizar los datos actuales...?"),
                           Dialogos::SiNo + Dialogos::Pregunta, QStringLiteral("Arqueo..."))) {
            txtTotal->clear();
            txtCambio->clear();
            txtTotal->setFocus();
            Form_Load();
            RecontarPiezas();
        }
        return;
    }
    // 2 a 5. Las preguntas, todas antes de la transacción.
    if (!PreguntaArqueo(QStringLiteral("Está seguro que desea grabar el Arqueo...?"), Dialogos::SiNo + Dialogos::Pregunta)) return;
    const QDate hoy = Entorno::Ahora().date();
    // The warning about a second count on the same day applies only when no shift sheet is in use.
    // COALESCE makes a count with a null Anulado weigh as a live one, while those marked 1 are
    // ignored.
    if (planilla_ <= 0) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT arqueocajaid FROM ArqueoCaja WHERE UsuarioId = ? AND COALESCE(Anulado, 0) <> 1 AND %1 = ?")
                                               .arg(basConexiones::SoloFecha(QStringLiteral("Fecha"))),
                                           {Sistema().UsuarioId, hoy});
        if (!r.Eof() && !PreguntaArqueo(QStringLiteral("Ya se grabó un arqueo con fecha ") + Formato::Fecha(hoy) +
                                            QStringLiteral(". Desea generar uno nuevo...?"),
                                        Dialogos::SiNo + Dialogos::Pregunta))
            return;
    }
    // A typed zero compares equal to Importe() just as a missing amount does, so both lead to the
    // same questions.
    const bool sinTotal = ImporteCelda(txtTotal->text()) == Importe(), sinCambio = ImporteCelda(txtCambio->text()) == Importe();
    const auto negar = [] {
        Dialogos::Mensaje(QStringLiteral("No se grabará el Arqueo"), Dialogos::Informacion);
        return;
    };
    // Each missing amount has its own question, and a third follows when both are missing. With a
    // total of 500 and no change only the second is asked; with neither, all three are, and one
    // refusal stops the save.
    if (sinTotal && !PreguntaArqueo(QStringLiteral("No ingresó IMPORTE TOTAL DE CAJA... Es correcto?"), Dialogos::SiNo + Dialogos::Pregunta))
        return negar();
    if (sinCambio && !PreguntaArqueo(QStringLiteral("No ingresó IMPORTE CAMBIO DE CAJA... Es correcto?"), Dialogos::SiNo + Dialogos::Pregunta))
        return negar();
    if (sinTotal && sinCambio &&
        !PreguntaArqueo(QStringLiteral("El total de SALDO DE CAJA se enviará a la cuenta de diferencia de caja... Desea continuar?"),
                        Dialogos::SiNo + Dialogos::Pregunta))
        return negar();
    // An id of 0 means no responsible person is chosen, which blocks the save only when this
    // option is on.
    if (Opcion(QStringLiteral("ArqueoResponsableObligatorio")) && responsableId_ == 0) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar un responsable"), Dialogos::Critico);
        return;
    }
    // 6. La grabación y la carga de nuevo, grabe o no. Grabado, la ventana es la planilla que sigue,
    // vacía: las piezas contadas y la observación eran del arqueo grabado (dejadas, la planilla siguiente
    // las grabaría como suyas con otro total). Sin grabar, las piezas contadas quedan y dan su total.
    const bool grabado = GrabarArqueo() != 0;
    if (grabado) {
        VaciarConteo();
    } else {
        txtTotal->clear();
        txtCambio->clear();
    }
    Form_Load();
    // Runs after Form_Load because it puts the total of the pieces on top of the figures just
    // loaded.
    if (!grabado) RecontarPiezas();
}

qint64 FrmArqueo2::GrabarArqueo() {
    // The three accounts must exist before anything is gathered. Each early exit returns 0, which
    // the caller treats as not saved, so the counted pieces stay on screen.
    if (!caja_.Existe()) {
        Dialogos::Mensaje(QStringLiteral("Falta configurar la cuenta de caja"), Dialogos::Critico);
        return 0;
    }
    if (!diferencia_.Existe()) {
        Dialogos::Mensaje(QStringLiteral("Falta configurar la cuenta de diferencia de caja"), Dialogos::Critico);
        return 0;
    }
    if (!retiro_.Existe()) {
        Dialogos::Mensaje(QStringLiteral("Falta configurar la cuenta de retiro de caja"), Dialogos::Critico);
        return 0;
    }
    // A withdrawal of exactly zero passes; -0.01 is refused.
    if (ImporteCelda(txtRetiro->text()) < Importe()) {
        Dialogos::Mensaje(QStringLiteral("El importe de Retiro de Caja no debe ser menor que cero"), Dialogos::Informacion);
        return 0;
    }
    DatosArqueo d;
    d.usuarioId = Sistema().UsuarioId;
    d.usuario = Sistema().Usuario;
    d.prefijo = basFunciones::OpcionUsuario(29);
    // The number travels as a dynamic property of the label, not as its text. If the property was
    // not set, this reads 0.
    d.nro = lblPlanilla->property("Nro").toLongLong();
    d.fecha = Entorno::Ahora().date();
    d.planilla = planilla_;
    d.responsableId = responsableId_;
    d.observacion = txtObservacion->text();
    d.caja = caja_;
    d.diferencia = diferencia_;
    d.retiro = retiro_;
    // Rows 1 and 2 of FG2 are the two cash boxes, column 4 the withdrawal and column 5 the
    // difference. These are amounts, whereas d.retiro and d.diferencia above are accounts.
    d.retiro1 = ImporteCelda(FG2->TextMatrix(1, 4));
    d.diferencia1 = ImporteCelda(FG2->TextMatrix(1, 5));
    d.retiro2 = ImporteCelda(FG2->TextMatrix(2, 4));
    d.diferencia2 = ImporteCelda(FG2->TextMatrix(2, 5));
    d.totalCaja = ImporteCelda(txtTotal->text());
    d.cambioCaja = ImporteCelda(txtCambio->text());
    d.retiroCaja = ImporteCelda(txtRetiro->text());
    // Row numbers must match the FG1 layout: 5 is the cash balance, 6 the count and 7 the
    // difference. Moving a grid row means changing these calls and the ones in Command2_Click.
    d.inicial = Celda(1);
    d.ventas = Celda(2);
    d.cobros = Celda(3);
    d.pagos = Celda(4);
    d.saldo = Celda(5);
    d.arqueo = Celda(6);
    d.dif = Celda(7);
    // A blank box becomes 0 pieces. The position in txtPieza is also the position in d.piezas, so
    // both must keep the same order.
    for (size_t i = 0; i < txtPieza.size(); ++i) d.piezas[i] = txtPieza[i]->text().trimmed().toLongLong();
    qint64 id = 0;
    try {
        id = modelo_.Grabar(d);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(QStringLiteral("Los datos no se grabaron. Se produjo una Excepción: ") + QString::number(e.Number) +
                              QStringLiteral(" - ") + e.Description,
                          Dialogos::Critico);
        return 0;
    }
    // El arqueo ya está grabado: una falla de la impresión se informa y la pantalla se carga igual.
    try {
        // Uses the user, number and date held in d, so the printout asks for the count just saved
        // even though the window has not been reloaded yet.
        clsFacturador().Imprimir_Arqueo2(qint32(d.usuarioId), qint32(d.nro), d.fecha);
    }
    ERP_MANEJAR(NombreArqueo2Grabar + QStringLiteral(".GrabarArqueo"))
    return id;
}

void FrmArqueo2::Imprimir_Click() {
    try {
        if (!basFunciones::PedirClaveSupervisorBoton(this, NombreArqueo2Grabar, QStringLiteral("IMPRIMIR"), false)) return;
        // Prints the session user's most recent saved count, the one with the highest id, not the
        // figures on screen.
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Nro, Fecha FROM ArqueoCaja WHERE UsuarioId = ? ORDER BY arqueocajaid DESC") +
                                               basConexiones::Limite(1),
                                           {Sistema().UsuarioId});
        if (r.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsFacturador().Imprimir_Arqueo2(qint32(Sistema().UsuarioId), r.Valor(0).toInt(), r.Valor(1).toDate());
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(QStringLiteral("Se produjo una exepcion. ") + e.Description, Dialogos::Critico);
    }
}

void FrmArqueo2::Detalle_Click() {
    try {
        if (!basFunciones::PedirClaveSupervisorBoton(this, NombreArqueo2Grabar, QStringLiteral("DETALLE"), false)) return;
        // The rows come from saldo_, already held by the window, so no new query is made here.
        // IsNothing is tested before RecordCount so that a missing recordset is never counted.
        Recordset d = basConexiones::CopiarRs(saldo_.detalle);
        if (d.IsNothing() || d.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos en detalles de movimientos de caja"), Dialogos::Informacion,
                              QStringLiteral("Advertencia"));
            return;
        }
        d.SetSort(QStringLiteral("FORMA"));
        // Goes back to the first row after sorting, so the report starts at the beginning of the
        // FORMA order.
        d.MoveFirst();
        clsReportServer srv;
        srv.ShowReportRS(952, d, true);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(QStringLiteral("Se produjo una exepcion. ") + e.Description, Dialogos::Critico);
    }
}

void FrmArqueo2::CierreZ_Click() {
    // If the window is not registered, the click does nothing.
    if (QWidget* w = AbrirVentanaArqueo(QStringLiteral("FrmArqueo"))) w->show();
}

void FrmArqueo2::CtrlCajas_Click() {
    const QString nombre = QStringLiteral("FrmArqueoCajas");
    // Checked before the supervisor password, so nobody is asked for one to open a window that is
    // not there. The password is requested under that window's name, not this one's.
    if (!Registro::Ventanas().Existe(nombre)) return;
    if (!basFunciones::PedirClaveSupervisorBoton(this, nombre, QString(), false)) return;
    QWidget* w = AbrirVentanaArqueo(nombre);
    if (!w) return;
    // El responsable elegido pasa a la consulta como su filtro.
    w->setProperty("Responsable", responsable_.isEmpty() ? QString() : QStringLiteral("Responsable: ") + responsable_);
    // Both properties are set before show(), so they are already in place when the window appears.
    // An id of 0 is passed on when nobody is chosen.
    w->setProperty("ResponsableId", responsableId_);
    w->show();
    // Las cifras de ahora con lo que ya se escribió: el arqueo, la diferencia y el reparto.
    CargarArqueo();
    AplicarConteo();
}

void FrmArqueo2::Salir_Click() {
    // Any answer but yes leaves the window open with everything typed in it.
    if (Dialogos::Mensaje(QStringLiteral("Está seguro que desea salir"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi) close();
}

QString FrmArqueo2::TextoAyuda() {
    // Parameters 12, 28 and 31 appear in both modes, but 28 changes role: treasury account in the
    // conventional one, intermediate account in the supervised one, where 25 takes over as
    // treasury.
    return QStringLiteral("Configuración de cuentas contables con Caja Convencional\n\n"
                          "Parámetro 12 - CTA-DIF_CAJA = Cuenta de diferencia de caja\n"
                          "Parámetro 28 - IMP_CTA_TESORERIA = Cuenta de Tesorería (imputa al grabar arqueo)\n"
                          "Parámetro 31 - CTA_VTA_CDO = Cuenta de caja de venta de contado\n\n"
                          "Configuración de cuentas contables con Caja Supervizadas\n\n"
                          "Parámetro 12 - CTA-DIF_CAJA = Cuenta de diferencia de caja\n"
                          "Parámetro 28 - IMP_CTA_TESORERIA = Cuenta de Caja Intermedia (imputa al grabar arqueo)\n"
                          "Parámetro 31 - CTA_VTA_CDO = Cuenta de caja de venta de contado\n"
                          "Parámetro 25 - IMP_CPRA_CDO = Cuenta de Tesorería (Imputa al supervisar el arqueo)");
}

void FrmArqueo2::Ayuda_Click() { Dialogos::Mensaje(TextoAyuda(), Dialogos::Informacion); }
