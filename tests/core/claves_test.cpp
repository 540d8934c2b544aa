// Claves de supervisor, de vendedor, de responsable de caja y de operación; el cuadro enmascarado.
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuariosClaves.h"
#include "core/datos/basConexiones.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "EntornoPrueba.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

// Checks the password questions of supervisors, sellers, cash responsables and operations against
// scripted dialogs and real rows. Each test inserts people and, where needed, button rules, loads
// the next answer, calls the routine and then looks at three things: the result, the dialogs shown
// and the password left in the table. The shared rules are that nothing is asked when nobody is
// set up to answer, that a blank or cancelled answer does not approve, and that a password kept as
// plain text becomes a hash on its first correct use outside a transaction. The last test opens
// the real input box to check its mask.
const QString Incorrecta = QStringLiteral("Contraseña Incorrecta!!!");
const QString PreguntaSupervisor = QStringLiteral("Ingrese Contraseña del Supervisor");
// Respuestas que en una comparación de texto armado o de patrón pasarían.
const QStringList Hostiles = {QStringLiteral("%"), QStringLiteral("' or '1'='1"), QStringLiteral("_____"),
                              QStringLiteral("*"), QStringLiteral("clave' --")};

class Claves : public PruebaConBase {
protected:
    // Los valores de la instalación, en el almacén de configuración propio de la prueba.
    static void instalacion(const QString& clave, const QString& valor) {
        FijarInstalacion(clave, valor);
    }
    // The options are cleared here and again in TearDown, because a test may activate one and the
    // next must start without it. The two installation values are fixed so that the master
    // password and the operation number do not depend on the machine.
    void SetUp() override {
        PruebaConBase::SetUp();
        Opciones::Limpiar();
        instalacion(QStringLiteral("ClaveMaestraSupervisor"), QStringLiteral("r58k"));
        instalacion(QStringLiteral("ClaveOperaciones"), QStringLiteral("clave de operaciones de prueba"));
        // The supervisor routine looks at the name of the window that asks. This one is not an
        // account summary, so the master password rule does not apply unless a test changes the
        // name.
        ventana_.setObjectName(QStringLiteral("FrmPlanCuentas"));
    }
    void TearDown() override {
        Opciones::Limpiar();
        PruebaConBase::TearDown();
    }

    /// Alta de un vendedor; `pass` tal cual se guarda (en claro, hash o Null). Devuelve su id.
    qint64 vendedor(const QString& nombre, const QString& tipo, const QVariant& pass, const QVariant& seccion = QVariant(),
                    const QString& estado = QStringLiteral("A")) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("insert into Vendedores (Nombre, Codigo, estado, tipo, pass, seccionid) values (?, 1, ?, ?, ?, ?)"),
            {nombre, estado, tipo, pass, seccion});
        // The id is looked up by name, so each seller in a test needs a different name; with a
        // repeated one the id could belong to the other row.
        Recordset rs = basConexiones::GetRs(QStringLiteral("select Vendedorid from Vendedores where Nombre = ?"), {nombre});
        return rs.Valor(0).toLongLong();
    }
    QString passDe(qint64 id) {
        return basConexiones::GetRs(QStringLiteral("select pass from Vendedores where Vendedorid = ?"), {id})
            .Valor(0).toString();
    }
    // Adds a row to ClavesSupervisor. A Null button makes the rule cover the whole window, lista
    // holds seller ids separated by commas, and acceso says whether ordinary sellers may answer as
    // well as supervisors.
    void regla(const QString& formulario, const QVariant& boton, const QVariant& lista, bool acceso,
               const QVariant& seccion = QVariant()) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("insert into ClavesSupervisor (NombreFormulario, NombreBoton, vendedoresid, accesousuarios, "
                           "Seccionid) values (?, ?, ?, ?, ?)"),
            {formulario, boton, lista, acceso ? 1 : 0, seccion});
    }
    /// Supervisor con la respuesta dada.
    bool supervisor(const QString& respuesta, int seccion = 0) {
        // Loads exactly one answer for the one question expected. Cases where no question should
        // appear call the routine directly instead, so that no unused answer is left waiting.
        dialogos().ResponderEntrada(respuesta);
        return basFunciones::PedirClaveSupervisor(&ventana_, seccion);
    }
    // Same idea for the button rules. The last argument stays false here; the transaction test
    // passes true by calling the routine itself.
    bool boton(const QString& respuesta, const QString& formulario = QStringLiteral("FrmArqueoCajas"),
               const QString& nombreBoton = QStringLiteral("Form_Load")) {
        dialogos().ResponderEntrada(respuesta);
        return basFunciones::PedirClaveSupervisorBoton(&ventana_, formulario, nombreBoton, false);
    }
    // Counts the refusal messages shown since the last Limpiar. Type and text must both match, so
    // the password questions are left out. The const_cast is there because this const method has
    // to call dialogos().
    int mensajesIncorrecta() const {
        int n = 0;
        for (const auto& m : const_cast<Claves*>(this)->dialogos().Mostrados())
            if (m.tipo == QLatin1String("mensaje") && m.texto == Incorrecta) ++n;
        return n;
    }
    int entradas() const {
        int n = 0;
        for (const auto& m : const_cast<Claves*>(this)->dialogos().Mostrados())
            if (m.tipo == QLatin1String("entrada")) ++n;
        return n;
    }

    QWidget ventana_;
};

// With empty tables the four routines approve without asking, even for seller 1 and responsable 1,
// who do not exist. Otherwise an installation that has not set up passwords would be locked out of
// its own windows.
TEST_P(Claves, SinNadieConfiguradoNoSePregunta) {
    EXPECT_TRUE(basFunciones::PedirClaveSupervisor(&ventana_, 0));
    EXPECT_TRUE(basFunciones::PedirClaveSupervisorBoton(&ventana_, QStringLiteral("FrmClientes"), QString(), false));
    EXPECT_TRUE(basUsuarios::PedirClaveVendedor(&ventana_, 1));
    EXPECT_TRUE(basUsuarios::PedirClaveResponsable(&ventana_, 1));
    // Vendedores que no son supervisores: el supervisor tampoco pregunta.
    vendedor(QStringLiteral("VENDEDOR"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("v")));
    // Only type S counts as supervisor, so a seller of type V with a password does not cause the
    // question.
    EXPECT_TRUE(basFunciones::PedirClaveSupervisor(&ventana_, 0));
    // Una regla sin vendedores habilitados tampoco.
    regla(QStringLiteral("FrmArqueoCajas"), QStringLiteral("Form_Load"), QVariant(), false);
    // The rule exists but does not admit ordinary sellers, and there is no supervisor. Nobody
    // could answer, so the button is let through.
    EXPECT_TRUE(basFunciones::PedirClaveSupervisorBoton(&ventana_, QStringLiteral("FrmArqueoCajas"),
                                                        QStringLiteral("Form_Load"), false));
    // This is what separates approving without a question from approving after one: no dialog was
    // opened by the calls above.
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(Claves, SupervisorClaveCorrectaIncorrectaYConBlancos) {
    vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("clave")));
    EXPECT_FALSE(supervisor(QStringLiteral("otra")));
    EXPECT_EQ(mensajesIncorrecta(), 1);
    ASSERT_FALSE(dialogos().Mostrados().empty());
    // The first dialog is the question and the second the refusal message, in that order. Limpiar
    // below restarts the list.
    EXPECT_EQ(dialogos().Mostrados()[0].texto, PreguntaSupervisor);
    EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
    EXPECT_EQ(dialogos().Mostrados()[1].codigo, Dialogos::Critico);
    dialogos().Limpiar();
    // Blanks around the answer are dropped before comparing, but upper and lower case still count,
    // as the third call shows.
    EXPECT_TRUE(supervisor(QStringLiteral(" clave ")));
    EXPECT_TRUE(supervisor(QStringLiteral("clave")));
    EXPECT_FALSE(supervisor(QStringLiteral("CLAVE")));
    // Un cuadro cancelado no coincide con una clave guardada.
    EXPECT_FALSE(basFunciones::PedirClaveSupervisor(&ventana_, 0));
    for (const QString& h : Hostiles) EXPECT_FALSE(supervisor(h)) << h.toStdString();
}

TEST_P(Claves, RespuestasHostilesNoPasanEnNingunaRutina) {
    // Claves en claro: la comparación es en el código, nunca en el texto SQL ni con patrones.
    const qint64 v = vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), QStringLiteral("clave"));
    basConexiones::EjecutarDirecto(QStringLiteral("insert into Es_Responsables (nombre, pass) values ('CAJA', 'resp')"));
    const qint64 r = basConexiones::GetRs(QStringLiteral("select Responsableid from Es_Responsables")).Valor(0).toLongLong();
    // With access for users and no list, the rule lets any active seller answer, so the button
    // routine also has a stored password to compare.
    regla(QStringLiteral("FrmArqueoCajas"), QStringLiteral("Form_Load"), QVariant(), true);
    for (const QString& h : Hostiles) {
        EXPECT_FALSE(supervisor(h)) << h.toStdString();
        EXPECT_FALSE(boton(h)) << h.toStdString();
        dialogos().ResponderEntrada(h);
        EXPECT_FALSE(basUsuarios::PedirClaveVendedor(&ventana_, v)) << h.toStdString();
        dialogos().ResponderEntrada(h);
        EXPECT_FALSE(basUsuarios::PedirClaveResponsable(&ventana_, r)) << h.toStdString();
    }
    // Each of the five answers goes through four routines, so 20 refusals are expected, one
    // message for each.
    EXPECT_EQ(mensajesIncorrecta(), 4 * Hostiles.size());
    EXPECT_EQ(passDe(v), QStringLiteral("clave")) << "nada coincidió: nada se reescribe";
}

TEST_P(Claves, ClaveEnClaroPasaAHashEnSuPrimerUsoCorrecto) {
    // The stored text has a blank on each side and the answer has none, yet they match: the stored
    // plain value is trimmed too. A wrong answer leaves it as it was, blanks included.
    const qint64 v = vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), QStringLiteral(" clave "));
    EXPECT_FALSE(supervisor(QStringLiteral("otra")));
    EXPECT_EQ(passDe(v), QStringLiteral(" clave "));
    EXPECT_TRUE(supervisor(QStringLiteral("clave")));
    const QString guardada = passDe(v);
    EXPECT_TRUE(basFunciones::EsHashClave(guardada)) << guardada.toStdString();
    EXPECT_FALSE(guardada.contains(QStringLiteral("clave")));
    EXPECT_TRUE(supervisor(QStringLiteral("clave")));
    EXPECT_FALSE(supervisor(QStringLiteral("otra")));
    // Compares with the hash saved after the first correct use. Neither a later correct answer nor
    // a wrong one may change the stored value.
    EXPECT_EQ(passDe(v), guardada) << "un hash no se vuelve a escribir";

    // Lo mismo para el vendedor y el responsable.
    const qint64 w = vendedor(QStringLiteral("VENDE"), QStringLiteral("V"), QStringLiteral("vv"));
    dialogos().ResponderEntrada(QStringLiteral("vv"));
    EXPECT_TRUE(basUsuarios::PedirClaveVendedor(&ventana_, w));
    EXPECT_TRUE(basFunciones::EsHashClave(passDe(w)));
    basConexiones::EjecutarDirecto(QStringLiteral("insert into Es_Responsables (nombre, pass) values ('CAJA', 'resp')"));
    const qint64 r = basConexiones::GetRs(QStringLiteral("select Responsableid from Es_Responsables")).Valor(0).toLongLong();
    dialogos().ResponderEntrada(QStringLiteral("resp"));
    EXPECT_TRUE(basUsuarios::PedirClaveResponsable(&ventana_, r));
    const QString passResp =
        basConexiones::GetRs(QStringLiteral("select pass from Es_Responsables where Responsableid = ?"), {r}).Valor(0).toString();
    EXPECT_TRUE(basFunciones::EsHashClave(passResp));
    // A second correct answer checks that the responsable can still get in once the password has
    // become a hash.
    dialogos().ResponderEntrada(QStringLiteral("resp"));
    EXPECT_TRUE(basUsuarios::PedirClaveResponsable(&ventana_, r));
}

// A correct answer inside a transaction approves but leaves the plain password alone; the
// conversion waits for a correct use outside it. Otherwise the password write would become part of
// the work of whoever opened the transaction.
TEST_P(Claves, DentroDeUnaTransaccionNoSeEscribe) {
    const qint64 v = vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), QStringLiteral("clave"));
    regla(QStringLiteral("FrmArqueoCajas"), QStringLiteral("cmdCerrar"), QVariant(), false);
    {
        basConexiones::Transaccion t;
        dialogos().ResponderEntrada(QStringLiteral("clave"));
        // Here the last argument is true, whereas the boton helper passes false. The supervisor
        // call that follows has no such argument and must not write either.
        EXPECT_TRUE(basFunciones::PedirClaveSupervisorBoton(&ventana_, QStringLiteral("FrmArqueoCajas"),
                                                            QStringLiteral("cmdCerrar"), true));
        EXPECT_TRUE(supervisor(QStringLiteral("clave")));
        // Committing matters for the check: a rollback would undo any password write and hide it,
        // while after a commit it would show up in the table.
        t.Commit();
    }
    EXPECT_EQ(passDe(v), QStringLiteral("clave"));
    // Fuera de la transacción, el primer uso correcto la reescribe.
    EXPECT_TRUE(boton(QStringLiteral("clave"), QStringLiteral("FrmArqueoCajas"), QStringLiteral("cmdCerrar")));
    EXPECT_TRUE(basFunciones::EsHashClave(passDe(v)));
}

TEST_P(Claves, UnCuadroCanceladoYUnaClaveVaciaNuncaAprueban) {
    // Un supervisor con clave y otros con la clave vacía, Null o el hash de un texto vacío.
    vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("clave")));
    vendedor(QStringLiteral("NULO"), QStringLiteral("S"), QVariant());
    const qint64 vacio = vendedor(QStringLiteral("VACIO"), QStringLiteral("S"), QStringLiteral(""));
    // The hash of an empty text is a well-formed hash, so a blank answer would match it if the
    // routine only compared hashes. The blank has to be refused before that.
    vendedor(QStringLiteral("HASH"), QStringLiteral("S"), basFunciones::HashClave(QString()));
    regla(QStringLiteral("FrmArqueoCajas"), QStringLiteral("Form_Load"), QVariant(), false);
    basConexiones::EjecutarDirecto(QStringLiteral("insert into Es_Responsables (nombre, pass) values ('CAJA', '')"));
    const qint64 r = basConexiones::GetRs(QStringLiteral("select Responsableid from Es_Responsables")).Valor(0).toLongLong();
    // El cuadro cancelado (sin respuesta) y una respuesta en blanco: siempre un rechazo.
    for (const QString& respuesta : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(respuesta.size());
        // A null text loads nothing, which stands for a cancelled box, while the three blanks are
        // loaded as a real answer. Both take the same path through the four routines.
        auto responder = [&] {
            if (!respuesta.isNull()) dialogos().ResponderEntrada(respuesta);
        };
        responder();
        EXPECT_FALSE(basFunciones::PedirClaveSupervisor(&ventana_, 0));
        responder();
        EXPECT_FALSE(basFunciones::PedirClaveSupervisorBoton(&ventana_, QStringLiteral("FrmArqueoCajas"), QStringLiteral("Form_Load"), false));
        responder();
        // Asked by id, this seller has an empty password stored. Comparing empty with empty must
        // still be a refusal.
        EXPECT_FALSE(basUsuarios::PedirClaveVendedor(&ventana_, vacio));
        responder();
        EXPECT_FALSE(basUsuarios::PedirClaveResponsable(&ventana_, r));
    }
    // An accepted blank would have been turned into a hash here, so the empty value shows that no
    // conversion took place.
    EXPECT_EQ(passDe(vacio), QString()) << "nada coincidió: nada se reescribe";
    // La clave del supervisor que la tiene sigue aprobando.
    EXPECT_TRUE(supervisor(QStringLiteral("clave")));
    EXPECT_FALSE(supervisor(QStringLiteral("algo")));
}

// A supervisor answers only for their own section when one is given, and section 0 accepts those
// of any section. So the supervisor of section 5 is refused for 3 but accepted for 0.
TEST_P(Claves, SupervisorDeUnaSeccion) {
    vendedor(QStringLiteral("JEFE3"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("tres")), 3);
    vendedor(QStringLiteral("JEFE5"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("cinco")), 5);
    EXPECT_FALSE(supervisor(QStringLiteral("cinco"), 3));
    EXPECT_TRUE(supervisor(QStringLiteral("tres"), 3));
    EXPECT_TRUE(supervisor(QStringLiteral("cinco"), 0));
    EXPECT_TRUE(supervisor(QStringLiteral("tres"), 0));
    // Sección sin supervisores: no se pregunta.
    EXPECT_TRUE(basFunciones::PedirClaveSupervisor(&ventana_, 9));
}

// With the option active, the account summary windows accept only the master password, and the
// other windows keep accepting any supervisor. MAESTRO is a supervisor whose own password equals
// the master value, while JEFE has an ordinary one.
TEST_P(Claves, ClaveMaestraEnLosResumenesDeCuenta) {
    EXPECT_EQ(basFunciones::ClaveMaestraSupervisor(), QStringLiteral("r58k"));
    vendedor(QStringLiteral("MAESTRO"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("r58k")));
    vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("comun")));
    ventana_.setObjectName(QStringLiteral("FrmCtaCteFechas"));
    EXPECT_TRUE(supervisor(QStringLiteral("comun"))) << "sin la opción, cualquier supervisor";

    Opciones::Activar(QStringLiteral("OpcionClaveMaestraResumen"));
    dialogos().Limpiar();
    EXPECT_FALSE(supervisor(QStringLiteral("comun")));
    // JEFE's password is valid but not enough for this window, so the refusal comes back as plain
    // false, without the usual message.
    EXPECT_EQ(mensajesIncorrecta(), 0) << "falso sin mensaje";
    EXPECT_TRUE(supervisor(QStringLiteral("r58k")));
    ventana_.setObjectName(QStringLiteral("FrmSaldosCtaCte"));
    EXPECT_FALSE(supervisor(QStringLiteral("comun")));
    EXPECT_TRUE(supervisor(QStringLiteral("r58k")));
    // The option is still active here. Only the window name changes, and the ordinary supervisor
    // is accepted again.
    ventana_.setObjectName(QStringLiteral("FrmPlanCuentas"));
    EXPECT_TRUE(supervisor(QStringLiteral("comun")));

    // La clave maestra es un valor de la instalación: se cambia sin tocar el programa.
    instalacion(QStringLiteral("ClaveMaestraSupervisor"), QStringLiteral("comun"));
    ventana_.setObjectName(QStringLiteral("FrmSaldosCtaCte"));
    // The new value takes effect at once and the roles are swapped: JEFE's password now opens the
    // summary, and MAESTRO's is refused although that seller's row has not changed.
    EXPECT_TRUE(supervisor(QStringLiteral("comun")));
    EXPECT_FALSE(supervisor(QStringLiteral("r58k")));
}

// Adds four people to the common setup for testing button rules: a supervisor without section, two
// sellers in sections 3 and 5, and a supervisor who is no longer active. Their passwords are all
// different, so the answer alone tells who is replying.
class ReglasDeBoton : public Claves {
protected:
    void SetUp() override {
        // The base setup has to run first, since the rows below go into the tables it prepares.
        Claves::SetUp();
        jefe = vendedor(QStringLiteral("JEFE"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("sup")), 0);
        ana = vendedor(QStringLiteral("ANA"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("ana")), 3);
        vendedor(QStringLiteral("LUIS"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("luis")), 5);
        vendedor(QStringLiteral("BAJA"), QStringLiteral("S"), basFunciones::HashClave(QStringLiteral("baja")), 0,
                 QStringLiteral("B"));
    }
    // Only these two ids are kept, because the seller list test needs them to write its rule.
    qint64 jefe = 0, ana = 0;
};

TEST_P(ReglasDeBoton, AccesoDeUsuariosYReglaDeLaVentana) {
    // Acceso de usuarios sin lista: cualquier vendedor activo.
    regla(QStringLiteral("FrmArqueoCajas"), QStringLiteral("Form_Load"), QString(), true);
    EXPECT_TRUE(boton(QStringLiteral("ana")));
    EXPECT_TRUE(boton(QStringLiteral(" luis ")));
    EXPECT_TRUE(boton(QStringLiteral("sup")));
    // BAJA is of type S and the password is right; state B alone is enough to refuse it.
    EXPECT_FALSE(boton(QStringLiteral("baja"))) << "un vendedor dado de baja no contesta";
    EXPECT_EQ(mensajesIncorrecta(), 1);

    // Sin acceso de usuarios: solo supervisores. Regla de la ventana entera (botón Null), sin
    // distinguir mayúsculas en el nombre de la ventana.
    regla(QStringLiteral("FrmClientes"), QVariant(), QVariant(), false);
    // ANA is active and gives her own password, but this rule does not admit ordinary sellers. The
    // supervisor passes with the same window name in lower case.
    EXPECT_FALSE(boton(QStringLiteral("ana"), QStringLiteral("frmclientes"), QString()));
    EXPECT_TRUE(boton(QStringLiteral("sup"), QStringLiteral("frmclientes"), QString()));
    EXPECT_TRUE(basFunciones::PedirClaveSupervisorBoton(&ventana_, QStringLiteral("FrmClientes"),
                                                        QStringLiteral("cmdOtro"), false))
        << "otro botón no tiene regla";
}

TEST_P(ReglasDeBoton, ListaDeVendedoresYSeccion) {
    // The list is written with a blank after the comma, so with ids 1 and 2 it would be "1, 2",
    // and both must be recognised. LUIS is active and the rule admits users, but his id is not in
    // it.
    regla(QStringLiteral("FrmLista"), QString(), QStringLiteral("%1, %2").arg(jefe).arg(ana), true);
    EXPECT_TRUE(boton(QStringLiteral("ana"), QStringLiteral("FrmLista"), QString()));
    EXPECT_TRUE(boton(QStringLiteral("sup"), QStringLiteral("FrmLista"), QString()));
    EXPECT_FALSE(boton(QStringLiteral("luis"), QStringLiteral("FrmLista"), QString()));

    // Sección: vendedores sin sección o de esa sección.
    regla(QStringLiteral("FrmSeccion"), QString(), QString(), true, 3);
    // ANA belongs to section 3 and JEFE has section 0, which counts as having none, so both may
    // answer. LUIS, in section 5, may not.
    EXPECT_TRUE(boton(QStringLiteral("ana"), QStringLiteral("FrmSeccion"), QString()));
    EXPECT_TRUE(boton(QStringLiteral("sup"), QStringLiteral("FrmSeccion"), QString()));
    EXPECT_FALSE(boton(QStringLiteral("luis"), QStringLiteral("FrmSeccion"), QString()));

    // Una lista mal cargada es un error claro, no una puerta abierta.
    regla(QStringLiteral("FrmMala"), QString(), QStringLiteral("1,x"), true);
    // The second item of the list is not a number. The routine must stop with an ErrorErp that
    // quotes the list, instead of ignoring the item and deciding with the rest; FAIL covers the
    // case where it returns normally.
    try {
        boton(QStringLiteral("sup"), QStringLiteral("FrmMala"), QString());
        FAIL() << "sin error";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.contains(QStringLiteral("1,x"))) << e.Description.toStdString();
    }
}

// Here the password must belong to the person whose id is given. The correct password of another
// seller is refused, and so is the right one of a seller in state B.
TEST_P(Claves, VendedorYResponsablePorId) {
    const qint64 ana = vendedor(QStringLiteral("ANA"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("ana")));
    const qint64 luis = vendedor(QStringLiteral("LUIS"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("luis")));
    const qint64 baja = vendedor(QStringLiteral("BAJA"), QStringLiteral("V"), basFunciones::HashClave(QStringLiteral("baja")),
                                 QVariant(), QStringLiteral("B"));
    dialogos().ResponderEntrada(QStringLiteral("ana"));
    EXPECT_TRUE(basUsuarios::PedirClaveVendedor(&ventana_, ana));
    dialogos().ResponderEntrada(QStringLiteral("ana"));
    EXPECT_FALSE(basUsuarios::PedirClaveVendedor(&ventana_, luis)) << "la clave de otro vendedor";
    dialogos().ResponderEntrada(QStringLiteral("baja"));
    EXPECT_FALSE(basUsuarios::PedirClaveVendedor(&ventana_, baja)) << "dado de baja";
    EXPECT_EQ(mensajesIncorrecta(), 2);

    basConexiones::EjecutarDirecto(QStringLiteral("insert into Es_Responsables (nombre, pass) values (?, ?)"),
                                   {QStringLiteral("CAJA"), basFunciones::HashClave(QStringLiteral("resp"))});
    const qint64 r = basConexiones::GetRs(QStringLiteral("select Responsableid from Es_Responsables")).Valor(0).toLongLong();
    // Empties the list so that index 0 below is the responsable's question and the message count
    // starts from zero again.
    dialogos().Limpiar();
    dialogos().ResponderEntrada(QStringLiteral(" resp "));
    EXPECT_TRUE(basUsuarios::PedirClaveResponsable(&ventana_, r));
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Ingrese Contraseña del Responsable"));
    EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
    dialogos().ResponderEntrada(QStringLiteral("resp"));
    // No row has this id, but there is a responsable with a password, so the question is asked and
    // refused. With the table empty the same routine approves without asking.
    EXPECT_FALSE(basUsuarios::PedirClaveResponsable(&ventana_, r + 1)) << "otro responsable";
    EXPECT_EQ(mensajesIncorrecta(), 1);
}

// The operation number has six digits and is worked out from the date, the hour and the
// installation's operations password. PedirClaveOperacion works it out again from the program
// clock, so the clock is fixed at the same moment used for the expected number.
TEST_P(Claves, NumeroDeOperacionDelMomento) {
    const QDateTime ahora(QDate(2026, 3, 14), QTime(10, 25));
    Entorno::SetReloj([ahora] { return ahora; });
    const qint64 numero = basFunciones::NumeroOperacion(ahora);
    EXPECT_GE(numero, 100000);
    EXPECT_LE(numero, 999999);
    // Minutes do not count: 10:25 and 10:59 give the same number, while 11:00 or the same time on
    // the next day gives another.
    EXPECT_EQ(basFunciones::NumeroOperacion(QDateTime(QDate(2026, 3, 14), QTime(10, 59))), numero) << "vale toda la hora";
    EXPECT_NE(basFunciones::NumeroOperacion(QDateTime(QDate(2026, 3, 14), QTime(11, 0))), numero);
    EXPECT_NE(basFunciones::NumeroOperacion(QDateTime(QDate(2026, 3, 15), QTime(10, 25))), numero);

    dialogos().ResponderEntrada(QString::number(numero));
    EXPECT_TRUE(basFunciones::PedirClaveOperacion(&ventana_, QString()));
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Ingrese Contraseña para realizar esta operación"));
    EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
    // The neighbouring number is refused, so the whole value must match. This call also passes its
    // own question, which replaces the default text.
    dialogos().ResponderEntrada(QString::number(numero + 1));
    EXPECT_FALSE(basFunciones::PedirClaveOperacion(&ventana_, QStringLiteral("Clave de anulación")));
    EXPECT_EQ(dialogos().Mostrados()[1].texto, QStringLiteral("Clave de anulación"));
    EXPECT_FALSE(basFunciones::PedirClaveOperacion(&ventana_, QString())) << "cancelado";
    EXPECT_EQ(mensajesIncorrecta(), 0);
    // The three dialogs are the three questions; neither the wrong number nor the cancelled box
    // adds a message.
    EXPECT_EQ(dialogos().Mostrados().size(), 3u) << "sin mensajes";
    // Con otra clave de operaciones el número cambia.
    instalacion(QStringLiteral("ClaveOperaciones"), QStringLiteral("otra clave"));
    EXPECT_NE(basFunciones::NumeroOperacion(ahora), numero);
    // Takes away the fixed clock, so that it does not stay set for the tests that come later.
    Entorno::SetReloj({});
}

ERP_INSTANCIAR_MOTORES(Claves);
// GoogleTest instantiates parameterised tests by suite name, so the derived fixture needs its own
// line even though Claves already has one.
ERP_INSTANCIAR_MOTORES(ReglasDeBoton);

// El cuadro de entrada real: lo escrito se ve con la máscara "*".
class CuadroEnmascarado : public PruebaBase {};

// PedirClaveEnmascarada does not return until its box closes, so the checks run from a timer while
// the box is open. The timer finds the box, notes its mask, types a text and accepts, and only
// then does the call return.
TEST_F(CuadroEnmascarado, LaMascaraLlegaAlCuadroAbierto) {
    Dialogos::Instalar(nullptr);   // las ventanas de verdad (fuera de pantalla)
    QWidget ventana;
    bool visto = false;
    QChar mascara;
    QLineEdit::EchoMode modo = QLineEdit::Normal;
    int intentos = 0;
    // Looks once for a visible input box and, if it is not ready, schedules itself again in 50 ms.
    // It works on the test's local variables by reference, which remain alive while the call below
    // is waiting.
    std::function<void()> revisar = [&] {
        QInputDialog* caja = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) caja = d;
        QLineEdit* edicion = caja ? caja->findChild<QLineEdit*>() : nullptr;
        // Espera a que el temporizador de la máscara haya puesto su estilo.
        if (edicion && edicion->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edicion) == '*') {
            // The values are noted before accepting, because afterwards the box may no longer
            // exist.
            visto = true;
            mascara = QChar(edicion->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edicion));
            modo = edicion->echoMode();
            edicion->setText(QStringLiteral("secreto"));
            caja->accept();
            return;
        }
        if (++intentos > 100) {   // cinco segundos: la prueba falla en vez de colgarse
            // Rejecting the box lets the blocked call return; visto is still false, so the test
            // ends with a failure.
            if (caja) caja->reject();
            return;
        }
        QTimer::singleShot(50, revisar);
    };
    // The first check must be scheduled before the call below, since nothing after that call runs
    // while the box is open.
    QTimer::singleShot(50, revisar);
    const QString r = basFunciones::PedirClaveEnmascarada(&ventana, PreguntaSupervisor);
    // The scripted dialogs are put back before the checks, so later tests do not open real windows
    // even if one of these fails.
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    EXPECT_TRUE(visto);
    EXPECT_EQ(mascara, QLatin1Char('*'));
    EXPECT_EQ(modo, QLineEdit::Password);
    EXPECT_EQ(r, QStringLiteral("secreto"));
}

} // namespace
