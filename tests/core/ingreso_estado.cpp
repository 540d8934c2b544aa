// Estado del ingreso: ADMIN deshabilitado no entra, un rechazo se anota a nombre de quien lo
// intentó y no deja nada suyo en memoria, un aspecto que falta es solo un aviso, y sin un ingreso
// completo (auditoría incluida) no hay derechos ni ventana principal: tampoco con la base de
// solo lectura.
#include "SeguridadPrueba.h"
#include "sin_escritura.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QSettings>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {

class EstadoDelIngreso : public SeguridadPrueba {
protected:
    void TearDown() override {
        MDIMenu::SetIngreso({});
        SeguridadPrueba::TearDown();
    }
    struct Memoria {
        qint16 usuarioId, usuarioRealId;
        QString usuario;
        bool admin, ingreso;
        QStringList derechos;
        bool operator==(const Memoria&) const = default;
    };
    static Memoria Leer() {
        const clsSistema& s = Sistema();
        QStringList d = basUsuarios::DerechosMenu();
        d.sort();
        return {s.UsuarioId, s.UsuarioRealId, s.Usuario, basUsuarios::EsAdministrador(), basUsuarios::HayIngreso(), d};
    }
    Recordset UltimaAuditoria() {
        return GetRs(QStringLiteral("Select * from Auditoria order by AuditoriaId desc"), {}, false, S());
    }
    /// La ventana principal con un ingreso que hace lo que la ventana de ingreso: intenta y, si
    /// falla, lo informa y sigue ahí (acá: vuelve sin ingreso).
    std::unique_ptr<MDIMenu> Cargar(const QString& usuario, const QString& clave) {
        MDIMenu::SetIngreso([usuario, clave](MDIMenu*) {
            try {
                basUsuarios::VrificaUsuario(usuario, clave);
            } catch (...) {
                basError::ManejarError(QStringLiteral("frmSplash.cmdOk_Click"), 0);
            }
        });
        Sistema().AbrirRs();
        auto m = std::make_unique<MDIMenu>();
        cargada_ = m->Form_Load();
        return m;
    }
    static int Visibles(const MDIMenu& m) {
        int n = 0;
        for (const auto& it : MDIMenu::Items())
            if (QAction* a = m.Accion(QString::fromUtf8(it.nombre)); a && a->isVisible()) ++n;
        return n;
    }
    bool cargada_ = false;
};

TEST_P(EstadoDelIngreso, AdminDeshabilitadoNoEntraYQuedaAnotadoASuNombre) {
    EjecutarDirecto(QStringLiteral("Update Usuarios set Deshabilitado = 1 where UsuarioId = 1"), {}, S());
    for (const char* nombre : {"ADMIN", "admin", "Admin"}) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(nombre), "clave"), basUsuarios::IngresoDeshabilitado);
        Recordset a = UltimaAuditoria();
        EXPECT_EQ(a.Valor("AccionId").toInt(), basUsuarios::AuditoriaIngresoRechazado);
        EXPECT_EQ(a.Valor("UsuarioId").toInt(), 1);
        EXPECT_EQ(a.Valor("Valor1").toString(), QString::fromLatin1(nombre));
        EXPECT_FALSE(basUsuarios::EsAdministrador());
        EXPECT_FALSE(basUsuarios::AccesoMenu("mnuHerramientas"));
    }
    // Con la clave equivocada sigue siendo "contraseña incorrecta": no revela que está deshabilitado.
    EXPECT_EQ(basUsuarios::VrificaUsuario("admin", "otra"), basUsuarios::IngresoClaveErronea);
    // Habilitado de nuevo, entra con todo.
    EjecutarDirecto(QStringLiteral("Update Usuarios set Deshabilitado = 0 where UsuarioId = 1"), {}, S());
    EXPECT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), basUsuarios::IngresoAceptado);
    EXPECT_TRUE(basUsuarios::EsAdministrador());
}

TEST_P(EstadoDelIngreso, UnRechazoNoDejaNadaDelQueLoIntento) {
    EjecutarDirecto(QStringLiteral("Update Usuarios set Deshabilitado = 1 where UsuarioId = 1"), {}, S());
    struct Caso {
        const char* usuario;
        const char* clave;
        qint16 resultado;
        int auditado;
    };
    const Caso rechazos[] = {
        {"admin", "clave", basUsuarios::IngresoDeshabilitado, 1},
        {"Deshab", "uno", basUsuarios::IngresoDeshabilitado, 3},
        {"SinPerfil", "tres", basUsuarios::IngresoSinPermiso, 5},
        {"Gomez", "mal", basUsuarios::IngresoClaveErronea, 8},
        {"Nadie", "x", basUsuarios::IngresoUsuarioInexistente, 0},
    };
    // Sin nadie adentro todavía, y después con Perez trabajando ("Cerrar Cesión" y otro intenta).
    const Memoria vacia{0, 0, QString(), false, false, {}};
    for (bool conPerez : {false, true}) {
        if (conPerez) {
            ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoAceptado);
        }
        const Memoria antes = Leer();
        EXPECT_EQ(antes == vacia, !conPerez);
        for (const Caso& c : rechazos) {
            SCOPED_TRACE(std::string(c.usuario) + (conPerez ? " con Perez" : " sin nadie"));
            EXPECT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(c.usuario), QString::fromLatin1(c.clave)), c.resultado);
            EXPECT_EQ(UltimaAuditoria().Valor("UsuarioId").toInt(), c.auditado);
            const Memoria despues = Leer();
            EXPECT_TRUE(despues == antes) << despues.usuario.toStdString() << " " << despues.usuarioId;
        }
    }
}

TEST_P(EstadoDelIngreso, UnAspectoQueFaltaEsUnAvisoYElIngresoSigue) {
    QSettings(qEnvironmentVariable("ERP_CONFIG"), QSettings::IniFormat).setValue("Rutas/Skin", "NoHayTalAspecto");
    auto m = Cargar("Perez", "Secreta");
    EXPECT_TRUE(cargada_);
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"No se encontró el archivo de aspecto \"NoHayTalAspecto\": se usa el aspecto predeterminado."});
    EXPECT_TRUE(m->HojaEstilo().isEmpty());
    EXPECT_EQ(m->Panel(2), QString("Usuario:Perez"));
    EXPECT_TRUE(m->Accion("mnuMovCaja")->isVisible());
    EXPECT_FALSE(m->Accion("mnuPadron")->isVisible());
}

TEST_P(EstadoDelIngreso, SinIngresoCompletoNoHayVentanaPrincipal) {
    // La ventana de ingreso se cierra sin que nadie entre (o el ingreso automático falla).
    MDIMenu::SetIngreso([](MDIMenu*) {});
    auto m = std::make_unique<MDIMenu>();
    EXPECT_FALSE(m->Form_Load());
    EXPECT_EQ(Visibles(*m), 0);
    EXPECT_TRUE(m->Panel(2).isEmpty());
    // El programa termina en lugar de mostrar la ventana.
    const auto* fabrica = Registro::Ventanas().Buscar("MDIMenu");
    ASSERT_NE(fabrica, nullptr);
    try {
        (*fabrica)();
        ADD_FAILURE() << "la ventana principal se abrió sin ingreso";
    } catch (const TerminacionPrograma& t) {
        EXPECT_EQ(t.codigo, 1);
    }
}

TEST_P(EstadoDelIngreso, ConLaBaseSinEscrituraElIngresoFallaSinDejarDerechos) {
    SinEscritura sin(esPostgres(), carpeta() + "/datos", S(), "Auditoria");
    if (!sin.Lista()) GTEST_SKIP() << "este sistema de archivos no admite chattr +i";
    const qint64 filas = FilasAuditoria();
    // El control del ingreso falla al anotar la auditoría: el mensaje es del programa.
    try {
        basUsuarios::VrificaUsuario("admin", "clave");
        ADD_FAILURE() << "el ingreso no falló";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::SinPermiso);
        EXPECT_TRUE(e.Description.startsWith("No hay permiso para escribir en la base de datos")) << e.Description.toStdString();
        EXPECT_FALSE(e.Description.contains("Auditoria", Qt::CaseInsensitive));
    }
    EXPECT_EQ(FilasAuditoria(), filas);
    EXPECT_EQ(Leer(), (Memoria{0, 0, QString(), false, false, {}}));
    // La ventana principal no se abre con los menús de ADMIN ni con ningún otro.
    auto m = Cargar("admin", "clave");
    EXPECT_FALSE(cargada_);
    EXPECT_EQ(Visibles(*m), 0);
    EXPECT_FALSE(basUsuarios::AccesoMenu("mnuHerramientas"));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Textos().last().contains("No hay permiso para escribir")) << dialogos().Textos().last().toStdString();
}

ERP_INSTANCIAR_MOTORES(EstadoDelIngreso);

} // namespace
