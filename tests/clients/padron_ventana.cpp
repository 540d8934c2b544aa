// La ventana del padrón ("Padrones") fuera de pantalla, en los dos motores: el alta desde un padrón
// vacío y con partes, grabar, cancelar y navegar; los cuadros del CUIT y del número de cuenta; los
// botones de los subregistros sobre una ventana de prueba y la recarga de una sola grilla.
#include "padron_prueba.h"
#include "core/abm/clsABM.h"
#include "core/sesion/Opciones.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

class VentanaPadron : public PruebaVentanaPadron {};

TEST_P(VentanaPadron, UnPadronVacioEmpiezaUnaParteQueSeGrabaYSeNavega) {
    GrillasDePrueba grillas;
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Padrones");
    EXPECT_EQ(f.CmdABM[0]->text(), "&Grabar");
    EXPECT_EQ(f.TxtData[1]->text(), "1");
    EXPECT_TRUE(w->Encabezado()->text().isEmpty());

    Tipear(f.TxtData[2], "gomez juan");
    grillas.cargas.clear();
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Clientes WHERE NroCtaCte = 1").toString(), "GOMEZ JUAN");
    EXPECT_EQ(f.CmdABM[0]->text(), "&Agregar");
    // Grabada: las grillas de los subregistros se miran sin usarse, salvo la de los domicilios.
    for (int m : {8, 9, 10, 11, 15}) EXPECT_FALSE(w->Marco(m)->isEnabled()) << m;
    EXPECT_TRUE(w->CmdTabAux(11)->isEnabled() && w->CmdTabAux(10)->isEnabled()) << "Agregar y Editar de los domicilios";
    EXPECT_EQ(grillas.cargas.size(), 6) << "las seis grillas se recargan";

    // Una navegación habilita los marcos y el encabezado muestra la parte.
    Pulsar(f.CmdABM[4]);
    for (int m : {8, 9, 10, 11, 15, 21}) EXPECT_TRUE(w->Marco(m)->isEnabled()) << m;
    EXPECT_EQ(w->Encabezado()->text(), "GOMEZ JUAN - 1");
    EXPECT_FALSE(w->Marco(7)->isEnabled()) << "consultando no se tipea";

    // La parte recién grabada ya no es nueva: al editarla, el número de otra parte habilitada se
    // rechaza como en cualquier modificación.
    const qint64 otra = crearCliente(ClientePrueba("PEREZ ANA").nro(2));
    Q_UNUSED(otra)
    Pulsar(f.CmdABM[0]);
    Tipear(f.TxtData[2], "lopez");
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toInt(), 3);
    Pulsar(f.CmdABM[1]);
    w->Clase()->SetCampos("NroCtaCte", 2);
    dialogos().Limpiar();
    Pulsar(f.CmdABM[0]);
    EXPECT_TRUE(Mostro(dialogos(), "Este número de cuenta ya lo posee el cliente PEREZ ANA"));
    EXPECT_EQ(f.CmdABM[0]->text(), "&Grabar") << "la grabación rechazada sigue editando";
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes WHERE NroCtaCte = 2").toInt(), 1);
}

TEST_P(VentanaPadron, AgregarProponeElNumeroSiguienteYVaciaLasGrillasCancelarVuelve) {
    crearCliente(ClientePrueba("ALVAREZ").nro(1));
    crearCliente(ClientePrueba("BENITEZ").nro(57));
    crearCliente(ClientePrueba("FUERA DE RANGO").nro(99950));
    GrillasDePrueba grillas;
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->Encabezado()->text(), "ALVAREZ - 1");
    for (int g = 0; g < 6; ++g) EXPECT_EQ(w->FgrData(g)->Rows(), 3) << g;

    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.TxtData[1]->text(), "58");
    EXPECT_EQ(w->Clase()->Campos("NroCtaCte").toLongLong(), 58);
    EXPECT_TRUE(w->Encabezado()->text().isEmpty());
    for (int g = 0; g < 4; ++g) EXPECT_EQ(w->FgrData(g)->Rows(), 1) << g;
    for (int g = 4; g < 6; ++g) EXPECT_EQ(w->FgrData(g)->Rows(), 3) << g;

    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_TRUE(Mostro(dialogos(), 8));
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(w->Encabezado()->text(), "ALVAREZ - 1");
    for (int m : {8, 9, 10, 11, 15}) EXPECT_FALSE(w->Marco(m)->isEnabled()) << m;
    EXPECT_TRUE(w->Marco(21)->isEnabled()) << "domicilios";
    for (int g = 0; g < 6; ++g) EXPECT_EQ(w->FgrData(g)->Rows(), 3) << g;
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(w->Encabezado()->text(), "BENITEZ - 57");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toInt(), 3);
}

TEST_P(VentanaPadron, CuadroDelCuitSegunLaCondicionFrenteAlIva) {
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    crearCliente(ClientePrueba("FERNANDEZ MARIA").nro(2).cuit("27-23456789-1"));
    const QString otra = "El cuit ingresado corresponde a la cuenta 2-FERNANDEZ MARIA. Ingresa de todos modos?";
    const QString digito = "Cuit mal ingresado. Ingresa de todos modos?";
    struct Caso {
        const char* nombre;
        QVariant responsable;   // Null = la parte no tiene condición
        const char* tipeado;
        std::vector<int> respuestas;
        const char* cuadro;     // lo que queda en el cuadro
        QVariant columna;       // lo que queda en la fila (Null = lo que tenía: nada)
        QStringList mensajes;
        bool sigueEditando;
    };
    const Caso casos[] = {
        {"once dígitos", 1, "20123456786", {}, "20-12345678-6", "20-12345678-6", {}, true},
        {"diez dígitos", 1, "2012345678", {}, "", QVariant(), {"CUIT mal ingresado"}, true},
        {"dígito equivocado, sí", 1, "20-12345678-5", {Dialogos::RespSi}, "20-12345678-5", "20-12345678-5", {digito}, true},
        {"dígito equivocado, no", 1, "20123456785", {Dialogos::RespNo}, "", "", {digito}, true},
        {"de otra parte, sí", 1, "27234567891", {Dialogos::RespSi}, "27-23456789-1", "27-23456789-1", {otra}, true},
        {"de otra parte, no", 1, "27-23456789-1", {Dialogos::RespNo, Dialogos::RespSi}, "", QVariant(),
         {otra, basError::Mensajes(8)}, false},
        {"del exterior", 8, "2012345678", {}, "2012345678", "2012345678", {}, true},
        {"sin condición", QVariant(), "12", {}, "12", "12", {}, true},
    };
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Pulsar(f.CmdABM[1]);
        f.SSTData->setCurrentIndex(1);
        if (!c.responsable.isNull()) Elegir(f.CmbData[2], c.responsable);
        dialogos().Limpiar();
        for (int r : c.respuestas) dialogos().ResponderMensaje(r);
        Tipear(f.TxtData[16], c.tipeado);
        Dejar(f.TxtData[19]);
        EXPECT_EQ(dialogos().Textos(), c.mensajes);
        EXPECT_EQ(f.TxtData[16]->text(), c.cuadro);
        const QVariant columna = w->Clase()->Campos("CUIT");
        EXPECT_EQ(columna.isNull(), c.columna.isNull());
        if (!c.columna.isNull()) {
            EXPECT_EQ(columna.toString(), c.columna.toString());
        }
        EXPECT_EQ(!w->Controlador()->Consultando(), c.sigueEditando);
        if (!w->Controlador()->Consultando()) {
            dialogos().ResponderMensaje(Dialogos::RespSi);
            Pulsar(f.CmdABM[1]);
        }
        ASSERT_TRUE(w->Controlador()->Consultando());
        EXPECT_EQ(w->Encabezado()->text(), "GOMEZ JUAN - 1");
    }
    EXPECT_TRUE(ValorConsulta("SELECT CUIT FROM Clientes WHERE NroCtaCte = 1").isNull()) << "nada se grabó";
}

TEST_P(VentanaPadron, ElNumeroDeCuentaDeOtraParteSeAvisaYElCuadroSeVacia) {
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    crearCliente(ClientePrueba("FERNANDEZ MARIA").nro(2).baja());
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    Pulsar(f.CmdABM[1]);
    struct Caso {
        const char* tipeado;
        const char* mensaje;   // vacío = ninguno
        const char* cuadro;
    };
    const Caso casos[] = {
        {"2", "El numero de cuenta ingresado corresponde a 2-FERNANDEZ MARIA", ""},   // deshabilitada también
        {"1", "", "1"},                                                               // la suya
        {"", "", ""},                                                                 // vacío: lo controla la grabación
        {"31", "", "31"},
        {"1,500", "", "1500"},   // leído entero: la coma de miles (el cuadro la reescribe)
        {"0,2", "El número \"0,2\" tiene decimales y el cuadro admite hasta 8 cifras, sin decimales", ""},   // no es la 2
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipeado);
        dialogos().Limpiar();
        f.TxtData[1]->clear();
        Tipear(f.TxtData[1], c.tipeado);
        Dejar(f.TxtData[2]);
        EXPECT_EQ(dialogos().Textos(), QByteArray(c.mensaje).isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(f.TxtData[1]->text(), c.cuadro);
    }
}

TEST_P(VentanaPadron, LosBotonesDeSubregistrosGrabanLaParteNuevaYAbrenSuVentana) {
    GrillasDePrueba grillas;
    auto cuentas = Subregistro("FrmClientesCuentasBancarias", "ClientesCtasBancarias");
    EntradaTemporal<Registro::FabricaVentana> sinIntegrantes(Registro::Ventanas(), "FrmClientesSocios");
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    QPushButton* agregar = w->CmdTabAux(6);
    QPushButton* editar = w->CmdTabAux(7);
    ASSERT_TRUE(agregar->isEnabled());
    EXPECT_FALSE(w->CmdTabAux(2)->isEnabled()) << "la ventana de los integrantes no está registrada";
    f.SSTData->setCurrentIndex(3);

    // Parte nueva sin nombre, después sin número: nada se abre.
    Pulsar(agregar);
    EXPECT_TRUE(Mostro(dialogos(), "Debe Ingresar Razón Social"));
    f.SSTData->setCurrentIndex(0);
    Tipear(f.TxtData[2], "gomez juan");
    f.TxtData[1]->clear();
    Tipear(f.TxtData[1], "");
    Dejar(f.TxtData[3]);
    f.SSTData->setCurrentIndex(3);
    dialogos().Limpiar();
    Pulsar(agregar);
    EXPECT_TRUE(Mostro(dialogos(), "Debe Ingresar el numero de Cuenta Corriente"));
    EXPECT_TRUE(pedidos.empty());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toInt(), 0);

    // Una grabación que falla (faltan los responsables) tampoco abre nada y sigue agregando.
    Opciones::Activar("ResponsablesDeCarga");
    f.SSTData->setCurrentIndex(0);
    Tipear(f.TxtData[1], "7");
    Dejar(f.TxtData[3]);
    f.SSTData->setCurrentIndex(3);
    dialogos().Limpiar();
    Pulsar(agregar);
    EXPECT_TRUE(Mostro(dialogos(), "Debe ingresar el responsable de ingreso de este cliente"));
    EXPECT_TRUE(pedidos.empty());
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toInt(), 0);

    // Con todo, la parte se graba, queda editándose y la ventana se abre para ella.
    Opciones::Apagar("ResponsablesDeCarga");
    Pulsar(agregar);
    const qint64 id = ValorConsulta("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7").toLongLong();
    ASSERT_NE(id, 0);
    EXPECT_EQ(f.lblEstado->text(), "Editando...");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].filtro, id);
    EXPECT_EQ(pedidos[0].campo, "ClienteId");
    EXPECT_EQ(pedidos[0].id, 0);
    QWidget* sub = nullptr;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->isVisible() && v->objectName() == "FrmClientesCuentasBancarias") sub = v;
    ASSERT_NE(sub, nullptr);
    (void)QTest::qWaitForWindowActive(sub, 2000);

    // Al cerrarla, la próxima activación del padrón recarga solo esa grilla (con sus anchos de recarga).
    sub->close();
    QApplication::processEvents();
    EXPECT_EQ(w->strRecargar, "ClientesCtasBancarias");
    grillas.cargas.clear();
    Activar(w);
    EXPECT_EQ(grillas.cargas, (QMap<QString, int>{{"ClientesCtasBancarias", 1}}));
    EXPECT_EQ(w->FgrData(3)->ColWidth(4), 765);
    EXPECT_EQ(w->FgrData(3)->ColWidth(2), 2280);

    // Editar: con una fila elegida se pide esa fila; sin ninguna no se abre nada. (Después de
    // cancelar, los marcos de las solapas vuelven con una navegación.)
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    ASSERT_TRUE(w->Controlador()->Consultando());
    EXPECT_FALSE(editar->isEnabled());
    Pulsar(f.CmdABM[4]);
    f.SSTData->setCurrentIndex(3);
    w->FgrData(3)->SetRow(2);
    Pulsar(editar);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].filtro, id);
    EXPECT_EQ(pedidos[1].id, 12);
    // El doble clic en una fila es el botón de editar de su grilla; en los domicilios no abre nada.
    w->FgrData(3)->SetRow(1);
    emit w->FgrData(3)->DblClick();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[2].id, 11);
    {
        auto domicilios = Subregistro("frmClientesDomicilios", "ClientesDomicilios");
        w->FgrData(5)->SetRow(1);
        emit w->FgrData(5)->DblClick();
        EXPECT_EQ(pedidos.size(), 3u);
    }
    grillas.filas = 0;
    w->CargarGrillas();
    Pulsar(editar);
    EXPECT_EQ(pedidos.size(), 3u) << "sin filas no se abre nada";
}

TEST_P(VentanaPadron, BuscarDejaFueraLasDeshabilitadasYBuscarTodosLasOfrece) {
    // "B&uscar" no ofrece las partes dadas de baja; "B&uscar Todos", a la vista debajo de él, sí: así
    // se encuentra una para volver a habilitarla.
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    crearCliente(ClientePrueba("PEREZ ROBERTO").nro(5).baja());
    crearCliente(ClientePrueba("RUIZ ANA").nro(7));
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    ASSERT_EQ(w->Encabezado()->text(), "GOMEZ JUAN - 1");
    BusquedaVista vista = ContestarBusqueda(2, [&] { Pulsar(f.CmdABM[13]); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(vista.Columna(1), (QStringList{"GOMEZ JUAN", "RUIZ ANA"}));
    EXPECT_EQ(w->Encabezado()->text(), "RUIZ ANA - 7");

    QPushButton* todos = f.CmdABM[3];
    EXPECT_TRUE(todos->isVisibleTo(w));
    EXPECT_EQ(todos->text(), "B&uscar Todos");
    EXPECT_EQ(todos->x(), f.CmdABM[13]->x()) << "debajo de B&uscar";
    EXPECT_GT(todos->y(), f.CmdABM[13]->y());
    EXPECT_TRUE(todos->isEnabled());
    vista = ContestarBusqueda(2, [&] { Pulsar(todos); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(vista.Columna(1), (QStringList{"GOMEZ JUAN", "PEREZ ROBERTO", "RUIZ ANA"}));
    EXPECT_EQ(w->Encabezado()->text(), "PEREZ ROBERTO - 5");
    EXPECT_TRUE(f.ChkData[4]->isChecked()) << "se ve como deshabilitada";
    // Se la vuelve a habilitar desde ahí.
    Pulsar(f.CmdABM[1]);
    f.SSTData->setCurrentIndex(4);
    QTest::mouseClick(f.ChkData[4], Qt::LeftButton);
    EXPECT_FALSE(f.ChkData[4]->isChecked());
    Dejar(f.ChkData[6]);
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT COALESCE(Baja, 0) FROM Clientes WHERE NroCtaCte = 5").toInt(), 0);
}

TEST_P(VentanaPadron, LaActividadSeMuestraPorSuCodigoYSeGuardaPorSuId) {
    EjecutarDirecto("INSERT INTO AFIPActividades (AFIPActividadId, Nombre, Codigo) VALUES (5, 'CULTIVO DE ARROZ', '011111'), "
                    "(9, 'VENTA DE CEREALES', '461011')");
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).columna("AFIPActividadId", 5));
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    EXPECT_EQ(f.TxtData[51]->text(), "011111");
    EXPECT_EQ(w->TxtActividad()->text(), "CULTIVO DE ARROZ");
    Pulsar(f.CmdABM[1]);
    f.SSTData->setCurrentIndex(1);
    f.TxtData[51]->clear();
    Tipear(f.TxtData[51], "461011");
    Dejar(f.TxtData[19]);
    EXPECT_EQ(w->TxtActividad()->text(), "VENTA DE CEREALES");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT AFIPActividadId FROM Clientes").toInt(), 9);
    EXPECT_EQ(f.TxtData[51]->text(), "461011") << "después de grabar también se ve el código";
    // Un código que no existe deja la parte sin actividad.
    Pulsar(f.CmdABM[1]);
    f.SSTData->setCurrentIndex(1);
    f.TxtData[51]->clear();
    Tipear(f.TxtData[51], "999");
    Dejar(f.TxtData[19]);
    EXPECT_TRUE(w->TxtActividad()->text().isEmpty());
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT AFIPActividadId FROM Clientes").toInt(), 0);
}

TEST_P(VentanaPadron, CadaBotonSeHabilitaConSuVentanaOSuRutinaRegistrada) {
    // Las secciones están en el programa; la ficha, el sobre, los listados, los CUIT apócrifos y el
    // libro de capital llegan con sus módulos: sus botones se habilitan cuando se registran.
    struct Boton {
        int indice;
        const char* ventana;
        const char* rutina;
    };
    const Boton botones[] = {{9, nullptr, "GetFicha"},        {10, nullptr, "GetFichaEnBlanco"}, {11, "FrmImprimirPadron", nullptr},
                             {12, nullptr, "ImprimirSobre"},  {15, "FrmReproweb", nullptr},     {16, nullptr, "Reproweb2"},
                             {17, "FrmCtaCteCapital", nullptr}, {18, "FrmSecciones", nullptr}};
    auto registrado = [](const Boton& b) {
        return b.ventana ? Registro::Ventanas().Existe(b.ventana) : basPadron::Rutinas().Existe(b.rutina);
    };
    FrmClientes* w = Abrir();
    // El padrón vacío empieza un alta: "Imprimir" (la ficha) lo deshabilita el controlador mientras
    // se agrega; se mira abajo, con una parte a la vista.
    for (const Boton& b : botones) {
        if (b.indice != 9) {
            EXPECT_EQ(w->Form().CmdABM[size_t(b.indice)]->isEnabled(), registrado(b)) << b.indice;
        }
    }
    EXPECT_TRUE(w->Form().CmdABM[18]->isEnabled()) << "las secciones ya están";

    // Una rutina registrada habilita su botón y corre sobre la parte de la ventana.
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    QStringList corridas;
    EntradaTemporal<basPadron::Rutina> sobre(basPadron::Rutinas(), "ImprimirSobre", [&](clsClientes& c, const QVariant& id) {
        corridas << c.Campos("Nombre").toString() + " " + id.toString();
    });
    FrmClientes* otra = Abrir();
    EXPECT_EQ(otra->Form().CmdABM[9]->isEnabled(), registrado(botones[0]));
    ASSERT_TRUE(otra->Form().CmdABM[12]->isEnabled());
    Pulsar(otra->Form().CmdABM[12]);
    EXPECT_EQ(corridas, QStringList{"GOMEZ JUAN " + ValorConsulta("SELECT ClienteId FROM Clientes").toString()});
}

ERP_INSTANCIAR_MOTORES(VentanaPadron);

} // namespace
