// Los derechos se controlan cuando se actúa, para el usuario que ingresó en ese momento: una ventana
// que abrió ADMIN y que quedó abierta tras "Cerrar Cesión" no graba, no corre comandos ni palabras
// para el usuario que entró después; el mismo rechazo nombra el derecho que falta; un perfil con la
// función del ítem en 0 consulta sin modificar.
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/Palabras.h"
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

class DerechosAlActuar : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        using basConexiones::EjecutarDirecto;
        // El perfil de facturación (Gomez) ve el padrón pero no lo modifica: su función vale 0; también
        // puede cerrar su sesión.
        EjecutarDirecto(QStringLiteral("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT 2, MenuId, Nombre, 4 "
                                       "FROM Menu WHERE Nombre = 'mnuCerrarCesion'"),
                        {}, S());
        EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId) SELECT 2, MenuId, 0 FROM Menu "
                                       "WHERE Nombre = 'mnuPadron'"),
                        {}, S());
        EjecutarDirecto(QStringLiteral("INSERT INTO Clientes (NroCtaCte, Nombre, FormaPagoId) VALUES (15, 'PEREZ JUAN', 3)"));
        EjecutarDirecto(QStringLiteral("INSERT INTO Secciones (Nombre, Codigo, estado) VALUES ('CENTRO', 1, 'A')"));
        Palabras::Registrar(QStringLiteral("PRUEBA_PARAMETROS"), QStringLiteral("mnuHerramientas"), {},
                            [this](const Palabras::Respuestas&) { ++corridas; });
        MDIMenu::SetIngreso([this](MDIMenu*) {
            ASSERT_EQ(basUsuarios::VrificaUsuario(siguiente.first, siguiente.second), 0) << siguiente.first.toStdString();
        });
        m = std::make_unique<MDIMenu>();
        ASSERT_TRUE(m->Form_Load());
        m->show();
        (void)QTest::qWaitForWindowExposed(m.get(), 2000);
    }
    void TearDown() override {
        if (m) m->Area()->closeAllSubWindows();
        m.reset();
        MDIMenu::SetIngreso({});
        Palabras::Quitar(QStringLiteral("PRUEBA_PARAMETROS"));
        SeguridadPrueba::TearDown();
    }
    /// "Sistema" › "Cerrar Cesión" y entra otro usuario; las ventanas quedan abiertas.
    void CerrarCesion(const char* usuario, const char* clave) {
        siguiente = {QString::fromLatin1(usuario), QString::fromLatin1(clave)};
        m->EjecutarMenu(QStringLiteral("mnuCerrarCesion"));
        ASSERT_EQ(Sistema().Usuario.toUpper(), QString::fromLatin1(usuario).toUpper());
        dialogos().Limpiar();
    }
    /// Escribe en la caja de comandos y pulsa "Ejecutar" (por el programa, sin el ratón).
    void EjecutarEnCaja(FrmUtilerias& caja, const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
        QApplication::processEvents();
    }
    static QPushButton* Boton(QWidget* w, int indice) {
        for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("CmdABM")))
            if (b->property("Index").toInt() == indice) return b;
        return nullptr;
    }
    static qint64 Contar(const QString& sql) { return ValorConsulta(sql).toLongLong(); }

    std::pair<QString, QString> siguiente{QStringLiteral("ADMIN"), QStringLiteral("clave")};
    std::unique_ptr<MDIMenu> m;
    int corridas = 0;
};

TEST_P(DerechosAlActuar, LaCajaDeComandosQueAbrioAdminNoCorreNadaParaElUsuarioQueEntroDespues) {
    m->EjecutarMenu(QStringLiteral("mnuHerramientas"));
    auto* caja = qobject_cast<FrmUtilerias*>(m->VentanaAbierta(QStringLiteral("FrmUtilerias")));
    ASSERT_NE(caja, nullptr);

    CerrarCesion("Perez", "Secreta");   // tesorería: sin "Herramientas"
    EjecutarEnCaja(*caja, QStringLiteral("SQL_FormaPagoClientes"));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Sin permiso para ejecutar \"SQL_FormaPagoClientes\": el usuario Perez no "
                                                              "tiene el derecho \"Herramientas\" (mnuHerramientas).")});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT FormaPagoId FROM Clientes")).toInt(), 3);
    dialogos().Limpiar();
    EjecutarEnCaja(*caja, QStringLiteral("prueba_parametros"));
    EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QStringLiteral("PRUEBA_PARAMETROS"))});
    EXPECT_EQ(corridas, 0);
    // La herramienta de la lista (sin texto en la caja) tampoco.
    dialogos().Limpiar();
    caja->Text1->clear();
    caja->CmbForms->setCurrentText(QStringLiteral("Copia de Seguridad (BackUp)"));
    caja->Command1->click();
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Textos().front().startsWith(QStringLiteral("Sin permiso para usar \"Copia de Seguridad (BackUp)\"")));

    // Con el ratón la ventana ni siquiera recibe el clic: la vigila la ventana principal.
    ASSERT_EQ(m->VentanasSinDerecho(), QList<QWidget*>{caja});
    dialogos().Limpiar();
    caja->Text1->setText(QStringLiteral("SQL_FormaPagoClientes"));
    Pulsar(caja->Command1);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Sin permiso para usar la ventana \"Utilerías\": el usuario Perez no tiene "
                                                              "el derecho \"Herramientas\" (mnuHerramientas).")});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT FormaPagoId FROM Clientes")).toInt(), 3);

    // ADMIN vuelve a entrar: la misma ventana corre el comando.
    CerrarCesion("ADMIN", "clave");
    EXPECT_TRUE(m->VentanasSinDerecho().isEmpty());
    Pulsar(caja->Command1);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Comando ejecutado con éxito")});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT FormaPagoId FROM Clientes")).toInt(), 0);
}

TEST_P(DerechosAlActuar, LasSeccionesQueAbrioAdminNoSeAgreganParaQuienSoloConsultaElPadron) {
    QWidget* w = m->AbrirPorNombre(QStringLiteral("FrmSecciones"));
    ASSERT_NE(w, nullptr);
    Activar(w);
    const qint64 antes = Contar(QStringLiteral("SELECT COUNT(*) FROM Secciones"));

    CerrarCesion("Gomez", "ocho");   // el padrón, solo para consultar
    EXPECT_TRUE(m->VentanasSinDerecho().isEmpty());   // la ventana es de un ítem que tiene
    Pulsar(Boton(w, 0));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Sin permiso para agregar: el usuario Gomez no tiene el derecho de modificar "
                                                              "en \"Padron de Clientes\" (mnuPadron).")});
    EXPECT_EQ(Boton(w, 0)->text(), QStringLiteral("&Agregar"));   // no empezó ningún alta
    Pulsar(Boton(w, 2));
    EXPECT_TRUE(dialogos().Textos().last().startsWith(QStringLiteral("Sin permiso para borrar: el usuario Gomez")));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM Secciones")), antes);

    // Quien no tiene el padrón ni la ve actuar; ADMIN agrega y graba en la misma ventana.
    CerrarCesion("Perez", "Secreta");
    EXPECT_EQ(m->VentanasSinDerecho(), QList<QWidget*>{w});
    CerrarCesion("ADMIN", "clave");
    Pulsar(Boton(w, 0));
    EXPECT_EQ(Boton(w, 0)->text(), QStringLiteral("&Grabar"));
    EXPECT_TRUE(dialogos().Textos().isEmpty());
}

ERP_INSTANCIAR_MOTORES(DerechosAlActuar);

} // namespace
