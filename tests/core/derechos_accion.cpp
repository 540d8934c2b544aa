// Los derechos se controlan cuando se actúa, para el usuario que ingresó en ese momento: una ventana
// que abrió ADMIN y que quedó abierta tras "Cerrar Cesión" no graba, no corre comandos ni palabras
// para el usuario que entró después; el mismo rechazo nombra el derecho que falta; un perfil con la
// función del ítem en 0 consulta sin modificar.
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/Palabras.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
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
                                                              "tiene el derecho \"Herramientas\".")});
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
                                                              "el derecho \"Herramientas\".")});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT FormaPagoId FROM Clientes")).toInt(), 3);

    // ADMIN vuelve a entrar: la misma ventana corre el comando.
    CerrarCesion("ADMIN", "clave");
    EXPECT_TRUE(m->VentanasSinDerecho().isEmpty());
    Pulsar(caja->Command1);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Comando ejecutado con éxito")});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT FormaPagoId FROM Clientes")).toInt(), 0);
}

// Los derechos guardan lo que una ventana hace, nunca la salida: en las ventanas que abrió ADMIN, el
// usuario que entró después sale con "Salir", cancela y se mueve entre los registros sin ningún
// rechazo; lo que escribe sigue rechazado.
TEST_P(DerechosAlActuar, SalirCancelarYMoverseEntreLosRegistrosLoPuedeCualquierUsuario) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Secciones (Nombre, Codigo, estado) VALUES ('NORTE', 2, 'A')"));
    m->EjecutarMenu(QStringLiteral("mnuHerramientas"));
    QPointer<QWidget> caja = m->VentanaAbierta(QStringLiteral("FrmUtilerias"));
    QPointer<QWidget> cuotas = m->AbrirPorNombre(QStringLiteral("FrmImportarCuotas"));
    QPointer<QWidget> secciones = m->AbrirPorNombre(QStringLiteral("FrmSecciones"));
    ASSERT_TRUE(caja && cuotas && secciones);
    const auto botonRotulado = [](QWidget* w, const QString& rotulo) -> QPushButton* {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (QString(b->text()).remove(QLatin1Char('&')) == rotulo) return b;
        return nullptr;
    };

    CerrarCesion("Perez", "Secreta");   // tesorería: ni "Herramientas" ni el padrón
    EXPECT_EQ(m->VentanasSinDerecho().size(), 3);
    // Lo que escribe no llega.
    Pulsar(botonRotulado(cuotas, QStringLiteral("Importar")));
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos().front().startsWith(QStringLiteral("Sin permiso para usar la ventana \"Importar cuotas de la aseguradora\"")));
    dialogos().Limpiar();
    // Las flechas de los registros y la salida sí, sin ningún mensaje.
    Activar(secciones);
    for (int flecha : {4, 6, 7, 5}) Pulsar(Boton(secciones, flecha));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Boton(secciones, 0)->text(), QStringLiteral("&Agregar"));
    Pulsar(Boton(secciones, 8));
    for (QWidget* w : {cuotas.data(), caja.data()})
        if (w) Pulsar(botonRotulado(w, QStringLiteral("Salir")));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    QApplication::processEvents();
    for (const QPointer<QWidget>& w : {caja, cuotas, secciones}) EXPECT_TRUE(!w || !w->isVisible()) << w->objectName().toStdString();
    for (QMdiSubWindow* marco : m->Area()->subWindowList()) EXPECT_FALSE(marco->isVisible()) << marco->windowTitle().toStdString();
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
                                                              "en \"Padron de Clientes\".")});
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

// Cada ventana que graba algo fuera de la grabación de la pantalla de mantenimiento, abierta por su
// nombre por ADMIN y usada tras "Cerrar Cesión" por quien tiene todos los ítems solo para consultar:
// el botón (la tecla, la casilla) que graba muestra el rechazo que nombra la acción y no escribe nada.
TEST_P(DerechosAlActuar, CadaAccionQueGrabaPideElDerechoDeModificarAlUsuarioQueIngreso) {
    using basConexiones::EjecutarDirecto;
    // LECTOR: todos los ítems del menú, cada uno con la función en 0.
    for (const MDIMenu::ItemMenu& it : MDIMenu::Items()) {
        const QString nombre = QString::fromUtf8(it.nombre);
        EjecutarDirecto(QStringLiteral("INSERT INTO Menu (Nombre, sistemaid, borrado) SELECT ?, 4, 0 WHERE NOT EXISTS "
                                       "(SELECT 1 FROM Menu WHERE Nombre = ?)"),
                        {nombre, nombre}, S());
    }
    Usuario(40, "LECTOR", "lector");
    EjecutarDirecto(QStringLiteral("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (40, 'Lectura', 0)"), {}, S());
    EjecutarDirecto(QStringLiteral("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT 40, MenuId, Nombre, 4 FROM Menu"),
                    {}, S());
    EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) SELECT 40, MenuId, 0, 4 FROM Menu"),
                    {}, S());
    Asignar(40, 40);

    // Un cheque en cartera para la grilla de la modificación de cheques.
    EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, FECHA, CarteraChequeEstadoId, NroCheque, FCheque, FVto, Importe, borrado) "
                                   "VALUES (1, ?, 1, '1', ?, ?, 100, 0)"),
                    {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                     QDateTime(QDate(2024, 4, 1), QTime(0, 0))});

    // Un paso: el texto de un botón; "F2@nombre", la tecla en ese control; "[x]nombre", la casilla.
    struct Caso {
        const char* ventana;
        const char* paso;
        const char* accion;
        const char* tabla;   // la que no cambia (o la consulta cuyo valor no cambia)
    };
    const Caso casos[] = {
        {"FrmImportarPadron", "Importar", "importar el padrón", "Clientes"},
        {"FrmImportarCuotas", "Importar", "importar las cuotas", "CtaCte"},
        {"FrmConciliacionBanco", "Aceptar", "guardar la conciliación", "MovCajaDetalle"},
        {"FrmConciliacionBanco", "Cerrar Conciliación", "cerrar la conciliación", "MovCajaDetalle"},
        {"FrmConciliacionBancoAut", "Cerrar Conciliación", "cerrar la conciliación", "MovCajaDetalle"},
        {"FrmBienesUso", "Eliminar", "eliminar el bien de uso", "BienesUso"},
        {"FrmABMContaCtaCteIVA", "Grabar", "grabar", "Asientos"},
        {"FrmArqueoCajas", "Anula Caja", "anular la caja", "ArqueoCaja"},
        {"FrmArqueoCierreCajas", "Cerrar Caja", "cerrar la caja", "ArqueoCaja"},
        {"FrmArqueo", "Cierre Z", "enviar el cierre Z", "ArqueoCaja"},
        {"FrmCodBarra", "Guardar", "guardar los códigos de barra", "ArticulosFac"},
        {"FrmCombo", "Agregar", "agregar un componente", "combos"},
        {"FrmCombo", "Eliminar", "eliminar un componente", "combos"},
        {"FrmCombo", "Grabar", "actualizar el precio", "ArticulosFac"},
        {"FrmCtaCteCapital", "Aceptar", "modificar el capital", "CtaCteCapital"},
        {"FrmFTransporteOrigen", "Aplicar Cambios", "aplicar los pagos", "CartasPorte"},
        {"frmPrestamosLiq", "Grabar", "grabar la liquidación", "CreditoDetalle"},
        {"FrmIVAABM", "Anular", "eliminar el comprobante", "IVA"},
        {"FrmIntereses", "Grabar", "grabar los intereses", "CtaCte"},
        {"FrmMovCajaAnula", "Anular", "anular", "MovCaja"},
        {"FrmPlanillaCobranza", "Confirmar", "grabar la planilla", "MovCaja"},
        {"FrmProyectos", "...", "agregar un concepto", "PConceptos"},
        {"FrmLiquidacionTelefonos", "Grabar", "grabar la liquidación", "LiquidacionesTelefono"},
        {"FrmLiquidacionTelefonos", "Contabilizar", "contabilizar la liquidación", "LiquidacionesTelefono"},
        {"FrmLiquidacionTelefonos", "Autorizar", "autorizar las facturas", "LiquidacionesTelefono"},
        {"FrmCierreDeEjercicio", "Generar", "cerrar el ejercicio", "Asientos"},
        {"FrmChequesUp", "F2@FgrData", "cambiar el estado del cheque", "CarteraCheques WHERE CarteraChequeEstadoId = 1"},
        {"FrmClientesCampos", "[x]Chk", "dar de baja el establecimiento", "ClientesCampos"},
    };
    // ADMIN abre todas; después entra LECTOR y las ventanas quedan abiertas.
    std::vector<QPointer<QWidget>> ventanas;
    for (const Caso& c : casos) {
        ventanas.emplace_back(m->AbrirPorNombre(QString::fromLatin1(c.ventana)));
        ASSERT_TRUE(ventanas.back()) << c.ventana;
    }
    CerrarCesion("LECTOR", "lector");
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(std::string(c.ventana) + " " + c.paso);
        QWidget* w = ventanas[i];
        ASSERT_TRUE(w);
        const QString tabla = QString::fromLatin1(c.tabla);
        const qint64 antes = Contar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
        dialogos().Limpiar();
        const QString paso = QString::fromUtf8(c.paso);
        if (paso.startsWith(QLatin1String("F2@"))) {
            QWidget* control = w->findChild<QWidget*>(paso.mid(3));
            ASSERT_TRUE(control);
            Activar(w);
            QTest::keyClick(control, Qt::Key_F2);
        } else if (paso.startsWith(QLatin1String("[x]"))) {
            QCheckBox* casilla = w->findChild<QCheckBox*>(paso.mid(3));
            ASSERT_TRUE(casilla);
            const bool marcada = casilla->isChecked();
            // Habilitada con su marco, como la deja una edición que empezó ADMIN.
            for (QWidget* p = casilla; p && p != w; p = p->parentWidget()) p->setEnabled(true);
            casilla->click();
            EXPECT_EQ(casilla->isChecked(), marcada);   // vuelve a mostrar lo guardado
        } else {
            QPushButton* boton = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (QString(b->text()).remove(QLatin1Char('&')).trimmed() == paso) boton = b;
            ASSERT_TRUE(boton);
            boton->setEnabled(true);   // el botón que la ventana apaga hasta tener con qué grabar
            boton->click();
        }
        QApplication::processEvents();
        EXPECT_TRUE(dialogos().Textos().value(0).startsWith(QStringLiteral("Sin permiso para %1: el usuario LECTOR no tiene el derecho de "
                                                                          "modificar en ")
                                                                .arg(QString::fromUtf8(c.accion))))
            << dialogos().Textos().join('|').toStdString();
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla), antes);
    }
}

ERP_INSTANCIAR_MOTORES(DerechosAlActuar);

} // namespace
