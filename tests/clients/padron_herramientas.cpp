// Las ventanas de importación y exportación del padrón, en los dos motores: abiertas por su nombre
// desde la caja de comandos de las utilidades de la ventana principal (Sistema > Herramientas) con
// los derechos de cada usuario, y manejadas fuera de pantalla (el archivo elegido, lo que muestra
// al terminar o al fallar, la importación que elige su título, la facturación que todavía no está).
#include "padron_prueba.h"
#include "clients/FrmExportarPadron.h"
#include "clients/FrmImportarPadron.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "platform/CodigoPagina.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

class HerramientasPadron : public PruebaVentanaPadron {
protected:
    void SetUp() override {
        PruebaVentanaPadron::SetUp();
        EjecutarDirecto("Insert into Menu (Nombre, sistemaid, borrado) values ('mnuHerramientas', 4, 0)", {}, S());
        // PADRON edita el padrón; VENTAS lo ve sin editarlo; CAJA no lo tiene; CONSULTA tiene el
        // padrón pero no las herramientas; LECTOR edita el padrón y tiene las herramientas solo para
        // consultar.
        Usuario(31, "PADRON", "padron");
        Usuario(30, "VENTAS", "ventas");
        Usuario(32, "CAJA", "caja");
        Usuario(33, "CONSULTA", "consulta");
        Usuario(34, "LECTOR", "lector");
        Perfil(31, "Padrón", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuHerramientas"});
        Perfil(30, "Ventas", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuHerramientas"});
        Perfil(32, "Caja", 0, {"mnuSistema", "mnuHerramientas"});
        Perfil(33, "Consulta", 0, {"mnuAbm", "mnuPadron", "mnuSistema"});
        Perfil(34, "Lector", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuHerramientas"});
        for (int i = 30; i <= 34; ++i) Asignar(i, i);
        EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                        "SELECT 30, MenuId, 0, 4 FROM Menu WHERE Nombre = 'mnuPadron'",
                        {}, S());
        EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                        "SELECT 34, MenuId, 0, 4 FROM Menu WHERE Nombre = 'mnuHerramientas'",
                        {}, S());
        crearCliente(ClientePrueba("PEREZ JUAN").nro(10).columna("ONCCANroOperador", 777));
    }
    void TearDown() override {
        MDIMenu::SetIngreso({});
        principal.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmArchivoPadron*>(w)) delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PruebaVentanaPadron::TearDown();
    }
    MDIMenu& Cargar(const QString& usuario, const QString& clave) {
        MDIMenu::SetIngreso([usuario, clave](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(usuario, clave), 0); });
        principal.reset();
        principal = std::make_unique<MDIMenu>();
        principal->Form_Load();
        principal->show();
        (void)QTest::qWaitForWindowExposed(principal.get(), 2000);
        dialogos().Limpiar();
        return *principal;
    }
    /// Sistema > Herramientas y el nombre de la ventana en la caja de comandos. La ventana que quedó
    /// abierta con ese nombre, o nullptr.
    static QWidget* PorHerramientas(MDIMenu& m, const QString& ventana) {
        QAction* herramientas = m.Accion(QStringLiteral("mnuHerramientas"));
        if (!herramientas || !herramientas->isEnabled() || !herramientas->isVisible()) return nullptr;
        herramientas->trigger();
        QApplication::processEvents();
        auto* utilerias = qobject_cast<FrmUtilerias*>(m.VentanaAbierta(QStringLiteral("FrmUtilerias")));
        if (!utilerias) return nullptr;
        utilerias->Text1->setText(ventana);
        Pulsar(utilerias->Command1);
        return m.VentanaAbierta(ventana);
    }
    /// Un padrón de zona de una sola parte (más campos que columnas tiene la tabla, todos 0 menos el
    /// id, la cuenta y el nombre).
    QString ArchivoZona(const QString& nombre) {
        QStringList campos;
        for (int i = 0; i < 120; ++i) campos << "0";
        campos[0] = "5";
        campos[1] = "55";
        campos[2] = nombre;
        return Archivo("zona.txt", campos.join('\t') + "\r\n");
    }
    QString Archivo(const QString& nombre, const QString& texto) {
        const QString archivo = carpeta() + "/" + nombre;
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CodigoPagina::Codificar(texto, 1252));
        return archivo;
    }

    /// Los mensajes mostrados (sin los diálogos de archivo).
    QStringList Mensajes() {
        QStringList l;
        for (const auto& m : dialogos().Mostrados())
            if (m.tipo == QLatin1String("mensaje")) l << m.texto;
        return l;
    }

    std::unique_ptr<MDIMenu> principal;
};

TEST_P(HerramientasPadron, SeAbrenDesdeLasUtilidadesConLosDerechosDelPadron) {
    const QString modificar = "No tiene permiso para modificar el Padrón de Clientes";
    const QString abrir = "No tiene permiso para abrir el Padrón de Clientes";
    struct Caso {
        const char* usuario;
        const char* clave;
        QString importar, exportar;   // vacío = se abre; si no, el mensaje
    };
    const Caso casos[] = {
        {"admin", "clave", {}, {}},
        {"PADRON", "padron", {}, {}},
        {"VENTAS", "ventas", modificar, {}},
        {"CAJA", "caja", modificar, abrir},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        for (const auto& [ventana, mensaje] : {std::pair{QStringLiteral("FrmImportarPadron"), c.importar},
                                               std::pair{QStringLiteral("FrmExportarPadron"), c.exportar}}) {
            SCOPED_TRACE(ventana.toStdString());
            MDIMenu& m = Cargar(c.usuario, c.clave);
            QWidget* w = PorHerramientas(m, ventana);
            EXPECT_EQ(w != nullptr, mensaje.isEmpty());
            if (mensaje.isEmpty()) {
                EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();
            } else {
                EXPECT_EQ(dialogos().Textos(), QStringList{mensaje});
            }
        }
    }
    // Sin las herramientas no hay caja de comandos; por su nombre, la ventana principal la niega.
    MDIMenu& m = Cargar("CONSULTA", "consulta");
    EXPECT_EQ(PorHerramientas(m, "FrmImportarPadron"), nullptr);
    EXPECT_EQ(m.AbrirPorNombre("FrmImportarPadron"), nullptr);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El usuario no tiene permiso para abrir la ventana \"FrmImportarPadron\"."});
}

TEST_P(HerramientasPadron, ImportarElPadronYLasCuotasPorElTituloDeLaVentana) {
    auto abrir = [this](const QString& titulo) {
        auto* w = new FrmImportarPadron();
        if (!titulo.isEmpty()) w->setWindowTitle(titulo);
        Activar(w);
        dialogos().Limpiar();
        return QPointer<FrmImportarPadron>(w);
    };
    // Sin archivo elegido no pasa nada.
    QPointer<FrmImportarPadron> w = abrir({});
    EXPECT_EQ(w->windowTitle(), "Importar Padron Clientes");
    EXPECT_EQ(w->DTPdata[0]->date(), Entorno::Ahora().date());
    dialogos().ResponderArchivo(QString());
    Pulsar(w->CmdData[1]);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Mensajes().isEmpty());

    // Un archivo que no es un padrón: el mensaje, la ventana abierta y el padrón como estaba.
    dialogos().ResponderArchivo(Archivo("malo.txt", "CLIENTE\r\n"));
    Pulsar(w->CmdData[1]);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Mostro(dialogos(), "El archivo no corresponde a un padrón (línea 1)")) << Mensajes().join('|').toStdString();
    EXPECT_FALSE(Mostro(dialogos(), "Proceso realizado"));
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Clientes").toString(), "PEREZ JUAN");

    // Un archivo de una zona (sin el padrón de afiliados): "Proceso realizado" y se cierra.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(ArchivoZona("GOMEZ ANA"));
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(Mensajes(), QStringList{"Proceso realizado"});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Clientes").toString(), "GOMEZ ANA");

    // Con el título de las cuotas: un afiliado que no está avisa, no graba y la ventana sigue.
    const QString titulos = "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\r\n";
    w = abrir(FrmImportarPadron::TituloSancor);
    dialogos().ResponderArchivo(Archivo("cuotas.txt", titulos + "0\t0\t0\t0\t999\tLOPEZ\t0\t0\t0\t0\t3\t100\t20240305\t10\r\n"));
    Pulsar(w->CmdData[1]);
    ASSERT_TRUE(w);
    EXPECT_EQ(Mensajes(), QStringList{"No se ha encontrado el cliente en el padron del sistema 999-LOPEZ. Por favor revisar?"});
    EXPECT_EQ(w->PB[0]->value(), 100);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), 0);
    // Una cuota sin afiliado se graba.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(Archivo("cuotas.txt", titulos + "0\t0\t0\t0\t\tSIN\t0\t0\t0\t0\t3\t100\t20240305\t10\r\n"));
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(Mensajes(), QStringList{"Proceso realizado"});
    EXPECT_EQ(ValorConsulta("SELECT Detalle FROM CtaCte").toString(), "CUOTA SANCOR mar/24");
}

// Las cuotas de la aseguradora tienen su propio nombre en la caja de comandos: la misma ventana con
// un título propio, gobernada como la importación del padrón.
TEST_P(HerramientasPadron, LasCuotasDeLaAseguradoraSeAbrenPorSuNombreEImportan) {
    MDIMenu& ventas = Cargar("VENTAS", "ventas");
    PorHerramientas(ventas, "FrmImportarCuotas");
    EXPECT_EQ(ventas.VentanaAbierta("FrmImportarCuotas"), nullptr);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No tiene permiso para modificar el Padrón de Clientes"});

    MDIMenu& m = Cargar("PADRON", "padron");
    PorHerramientas(m, "FrmImportarCuotas");
    QPointer<FrmImportarPadron> w = qobject_cast<FrmImportarPadron*>(m.VentanaAbierta("FrmImportarCuotas"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Importar cuotas de la aseguradora");
    // Con las cuotas abiertas, el padrón por su nombre es otra ventana, con su título; y las cuotas
    // otra vez, la misma.
    auto* padron = qobject_cast<FrmImportarPadron*>(PorHerramientas(m, "FrmImportarPadron"));
    ASSERT_TRUE(padron);
    EXPECT_NE(padron, w.data());
    EXPECT_EQ(padron->windowTitle(), "Importar Padron Clientes");
    EXPECT_EQ(PorHerramientas(m, "FrmImportarCuotas"), w.data());
    dialogos().Limpiar();
    dialogos().ResponderArchivo(Archivo("cuotas.txt", "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\r\n"
                                                      "0\t0\t0\t0\t777\tPEREZ\t0\t0\t0\t0\t3\t1234567\t20240305\t10.5\r\n"));
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(Mensajes(), QStringList{"Proceso realizado"});
    Recordset r = basConexiones::GetRs("SELECT c.NroCtaCte, t.TipoComprobanteId, t.Nro, t.NroAsiento, t.Importe FROM CtaCte t "
                                       "JOIN Clientes c ON c.ClienteId = t.ClienteId");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("NroCtaCte").toLongLong(), 10);
    EXPECT_EQ(r.Valor("TipoComprobanteId").toInt(), 15);
    EXPECT_EQ(r.Valor("NroAsiento").toLongLong(), 99234567);
    EXPECT_EQ(Importe::Desde(r.Valor("Importe")), Importe::DesdeTexto("10.5"));
}

// "Importar" pide los derechos al usuario que ingresó cuando se pulsa: en la ventana que abrió ADMIN,
// usada tras "Cerrar Cesión" por quien no puede modificar, no pide el archivo ni graba nada.
TEST_P(HerramientasPadron, ImportarPideLosDerechosDelUsuarioQueIngresoAlPulsar) {
    const QString cuotas = "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\r\n0\t0\t0\t0\t\tSIN\t0\t0\t0\t0\t3\t100\t20240305\t10\r\n";
    struct Caso {
        const char* ventana;
        const char* usuario;
        const char* clave;
        const char* mensaje;   // vacío: importa
    };
    const Caso casos[] = {
        {"FrmImportarPadron", "VENTAS", "ventas",
         "Sin permiso para importar el padrón: el usuario VENTAS no tiene el derecho de modificar en \"Padron de Clientes\"."},
        {"FrmImportarCuotas", "VENTAS", "ventas",
         "Sin permiso para importar las cuotas: el usuario VENTAS no tiene el derecho de modificar en \"Padron de Clientes\"."},
        {"FrmImportarPadron", "CAJA", "caja",
         "Sin permiso para importar el padrón: el usuario CAJA no tiene el derecho \"Padron de Clientes\"."},
        {"FrmImportarCuotas", "CONSULTA", "consulta",
         "Sin permiso para importar las cuotas: el usuario CONSULTA no tiene el derecho \"Herramientas\"."},
        {"FrmImportarPadron", "LECTOR", "lector",
         "Sin permiso para importar el padrón: el usuario LECTOR no tiene el derecho de modificar en \"Herramientas\"."},
        {"FrmImportarCuotas", "PADRON", "padron", ""},
        {"FrmImportarPadron", "PADRON", "padron", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ventana) + " " + c.usuario);
        const bool padron = QLatin1String(c.ventana) == QLatin1String("FrmImportarPadron");
        MDIMenu& m = Cargar("admin", "clave");
        PorHerramientas(m, c.ventana);
        QPointer<FrmImportarPadron> w = qobject_cast<FrmImportarPadron*>(m.VentanaAbierta(c.ventana));
        ASSERT_TRUE(w);
        // "Cerrar Cesión": entra el otro usuario y la ventana sigue abierta.
        ASSERT_EQ(basUsuarios::VrificaUsuario(c.usuario, c.clave), basUsuarios::IngresoAceptado);
        const qint64 cuentas = ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong();
        dialogos().Limpiar();
        dialogos().ResponderArchivo(padron ? ArchivoZona("GOMEZ ANA") : Archivo("cuotas.txt", cuotas));
        Pulsar(w->CmdData[1]);
        const bool importa = !*c.mensaje;
        if (importa) {
            EXPECT_EQ(Mensajes(), QStringList{"Proceso realizado"});
        } else {
            // Ni el archivo se pide.
            EXPECT_EQ(dialogos().Textos(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_TRUE(w);
            // El archivo que no se pidió sale de la cola.
            (void)dialogos().Archivo(QString(), QString(), QString(), false);
        }
        EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Clientes").toString(), importa && padron ? "GOMEZ ANA" : "PEREZ JUAN");
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), cuentas + (importa && !padron ? 1 : 0));
    }
}

TEST_P(HerramientasPadron, LaFacturacionDeEnergiaPorSuEnganche) {
    auto* w = new FrmImportarPadron();
    w->setWindowTitle(FrmImportarPadron::TituloFacturacion);
    Activar(w);
    // Sin el módulo de IVA: el aviso, sin pedir el archivo.
    FrmImportarPadron::SetImportarFacturacion({});
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(Mensajes(), QStringList{"Esta opción todavía no está disponible"});
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);

    // Con el módulo: la carpeta del archivo elegido con su separador, la fecha y la barra.
    QString carpetaRecibida;
    QDate fechaRecibida;
    FrmImportarPadron::SetImportarFacturacion([&](const QString& carpeta, const QDate& fecha, const std::function<void(int)>& avance) {
        carpetaRecibida = carpeta;
        fechaRecibida = fecha;
        avance(40);
    });
    const QString sub = carpeta() + "/rendicion.txt/marzo";   // la carpeta lleva el nombre del archivo
    QDir().mkpath(sub);
    w->DTPdata[0]->setDate(QDate(2024, 3, 31));
    dialogos().Limpiar();
    dialogos().ResponderArchivo(sub + "/rendicion.txt");
    Pulsar(w->CmdData[1]);
    FrmImportarPadron::SetImportarFacturacion({});
    EXPECT_EQ(carpetaRecibida, QDir::toNativeSeparators(sub) + QDir::separator());
    EXPECT_EQ(fechaRecibida, QDate(2024, 3, 31));
    EXPECT_EQ(w->PB[0]->value(), 40);
    // Ella avisa cómo terminó; la ventana no agrega nada.
    EXPECT_EQ(Mensajes(), QStringList{});
    EXPECT_TRUE(w->isVisible());
}

TEST_P(HerramientasPadron, ExportarPorOficinaOPorZona) {
    // Sin el padrón de afiliados: solo la zona.
    EjecutarDirecto("INSERT INTO Rangos (RangoId, ZonaId, Nombre, Desde, Hasta) VALUES (1, 7, 'ZONA SUR', 10, 20), "
                    "(2, NULL, 'NO ES ZONA', 1, 5)");
    {
        auto* w = new FrmExportarPadron();
        Activar(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Exportar Padrón de Clientes"));
        EXPECT_EQ(w->lbl[9]->text(), "Zona");
        EXPECT_TRUE(w->dtpData[0]->isHidden());
        EXPECT_TRUE(w->Chk[0]->isHidden());
        EXPECT_TRUE(w->PB[0]->isHidden());
        ASSERT_EQ(w->Cmb[0]->count(), 1);
        EXPECT_EQ(w->Cmb[0]->itemData(0).toLongLong(), 7);
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso realizado"});
        QFile f(clsClientes::ArchivoZona());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("1\t10\tPEREZ JUAN\t"));
        // Sin zona elegida, el mensaje.
        dialogos().Limpiar();
        w->Cmb[0]->setCurrentIndex(-1);
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(dialogos().Textos(), QStringList{"Elija la zona"});
        w->close();
    }
    // Con el padrón de afiliados: la oficina, el período y los movimientos.
    Opciones::Activar("PadronAfiliados");
    EjecutarDirecto("INSERT INTO Oficinas (OficinaId, Nombre) VALUES (1, 'NORTE'), (2, 'SUR')");
    auto* w = new FrmExportarPadron();
    Activar(w);
    dialogos().Limpiar();
    EXPECT_EQ(w->lbl[9]->text(), "Oficina");
    EXPECT_FALSE(w->dtpData[1]->isHidden());
    EXPECT_FALSE(w->Chk[0]->isHidden());
    EXPECT_EQ(w->Chk[0]->text(), "Exportar Movimientos de Cuenta Corriente");
    w->Cmb[0]->setCurrentIndex(w->Cmb[0]->findData(2));
    w->Chk[0]->setChecked(true);
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso realizado"});
    EXPECT_EQ(w->PB[0]->value(), 100);
    QFile f(clsClientes::ArchivoOficina("SUR"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("CLIENTES\r\nCLIENTESSOCIOS\r\nCTACTE\r\n0\t0\t01/01/1900\t"));
}

ERP_INSTANCIAR_MOTORES(HerramientasPadron);

} // namespace
