// Los listados del padrón desde su pantalla ("Impresión de Padrones"), en los dos motores, con el
// grabador de reportes: por instalación y elección de la pantalla, qué reportes se piden en qué
// orden, con "fldfimp" y qué partes trae cada uno; los padrones de afiliados a la obra social.
#include "impresion_prueba.h"
#include "clients/FrmImprimirPadron.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace impresion_prueba;
using namespace PantallaPrueba;

namespace {

class ListadosPadron : public PruebaImpresionPadron {
protected:
    void TearDown() override {
        ventana_.reset();
        PruebaImpresionPadron::TearDown();
    }
    /// La pantalla de los listados con las opciones de la instalación dadas encendidas.
    FrmImprimirPadron* Abrir(const QStringList& opciones) {
        Opciones::Limpiar();
        for (const QString& o : opciones) Opciones::Activar(o);
        ventana_.reset(new FrmImprimirPadron());
        return ventana_.get();
    }
    /// Elige en la lista la entrada de ese texto (vacío: la que está).
    static void Elegir(QComboBox* c, const QString& texto) {
        if (texto.isEmpty()) return;
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
    std::unique_ptr<FrmImprimirPadron> ventana_;
};

TEST_P(ListadosPadron, CadaEleccionPideSusReportesConSusPartes) {
    struct Caso {
        const char* nombre;
        QStringList opciones;
        const char* listas[4];   // texto elegido en cada lista (vacío = "-- T O D O S --" o la vacía)
        int opcion;              // Opdata elegida
        QList<int> reportes;
        QList<qint64> cuentas;
    };
    const Caso casos[] = {
        // Sin opciones: el padrón de todas las partes (también las de baja) por categoría.
        {"todas por cuenta", {}, {}, 0, {40}, {1, 5, 3, 12}},
        {"todas por nombre", {}, {}, 1, {40}, {1, 5, 12, 3}},
        {"una categoría", {}, {"SOCIOS"}, 0, {40}, {1, 5}},
        {"un vendedor", {}, {"", "GARCIA"}, 0, {40}, {1, 12}},
        {"una localidad", {}, {"", "", "RAFAELA"}, 0, {40}, {1, 12}},
        // Los responsables inscriptos: sin categoría, vendedor ni orden; por nombre.
        {"solo inscriptos", {"SoloResponsablesInscriptos"}, {"SOCIOS", "LOPEZ", "CORDOBA"}, 2, {40}, {1, 12, 3}},
        {"por provincia", {}, {}, 3, {124}, {12, 3, 5, 1}},
        // En los listados por marca la segunda lista filtra solo cuando son zonas: el vendedor no cuenta.
        {"por provincia, un vendedor", {}, {"", "LOPEZ"}, 3, {124}, {12, 3, 5, 1}},
        {"por localidad", {}, {"", "", "RAFAELA"}, 5, {40}, {12, 1}},
        // Padrón de afiliados: sin las partes de baja, y después del 40 el 114 con las mismas filas.
        {"afiliados", {"PadronAfiliados"}, {}, 0, {40, 114}, {1, 5, 3}},
        {"afiliados de un promotor", {"PadronAfiliados"}, {"", "NORTE"}, 0, {40, 114}, {1, 3}},
        {"afiliados por actividad", {"PadronAfiliados"}, {}, 5, {117}, {1, 5}},
        // Rangos de cuentas: "todos" lista todas las cuentas.
        {"un rango", {"RangosDeCuentas"}, {"RANGO BAJO"}, 0, {40}, {1, 5, 3}},
        {"todos los rangos", {"RangosDeCuentas"}, {}, 0, {40}, {1, 5, 3, 12}},
        {"con documento", {"ListadoConDocumento"}, {}, 0, {40}, {1, 5, 3}},
        {"por zona", {"ListadoPorZona"}, {"", "NORTE"}, 0, {40}, {1, 3}},
        {"por zona y sublista", {"ListadoPorZona", "ListadoConListaDePrecios"}, {"", "", "", "MAYORISTA"}, 0, {40}, {1}},
        {"por zona, localidad", {"ListadoPorZona", "ListadoConListaDePrecios"}, {"", "", "SUNCHALES"}, 0, {40}, {3}},
        // "Clientes por Provincia" con la lista de precios imprime la consulta de las zonas por el 124.
        {"por zona, provincia", {"ListadoPorZona", "ListadoConListaDePrecios"}, {}, 3, {124}, {1, 5, 3}},
        {"general por zona", {"ListadoGeneralPorZona"}, {}, 3, {124}, {1, 5, 3}},
        {"por rubro", {"ListadoPorRubro"}, {"", "TRANSPORTES RIVAS"}, 0, {40}, {1, 12}},
        {"por ramo", {"ListadoPorRubro"}, {"", "", "AGRO"}, 0, {40}, {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FrmImprimirPadron* w = Abrir(c.opciones);
        for (int i = 0; i < 4; ++i) Elegir(w->cmbdata[size_t(i)], QString::fromUtf8(c.listas[i]));
        ASSERT_FALSE(w->Opdata[size_t(c.opcion)]->isHidden());
        w->Opdata[size_t(c.opcion)]->setChecked(true);
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(Numeros(*g), c.reportes);
        for (const auto& p : g->Pedidos) {
            EXPECT_EQ(Cuentas(p.Filas), c.cuentas) << p.Numero;
            EXPECT_TRUE(p.Preview);
            ASSERT_TRUE(p.Valor("fldfimp").has_value());
            EXPECT_EQ(p.Valor("fldfimp")->toDateTime(), ahora);
        }
        EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();
    }
}

TEST_P(ListadosPadron, LasFilasTraenLoQueMuestranLosDisenos) {
    // El nombre del rango como categoría; la dirección con el número en diez lugares; el ramo.
    FrmImprimirPadron* w = Abrir({"RangosDeCuentas"});
    Elegir(w->cmbdata[0], "RANGO BAJO");
    GrabadorReportes::Guardia g;
    w->Imprimir();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    Recordset rs = g->Pedidos[0].Filas;
    rs.MoveFirst();
    EXPECT_EQ(rs.Valor("Categoria").toString(), "RANGO BAJO");
    EXPECT_EQ(rs.Valor("Codigo").toString(), "01");
    EXPECT_EQ(rs.Valor("Direccion").toString(), "SAN MARTIN       120");
    EXPECT_EQ(rs.Valor("provincia").toString(), "SANTA FE");
    EXPECT_EQ(rs.Valor("abrevia").isNull(), true);
    rs.MoveNext();
    EXPECT_EQ(rs.Valor("Direccion").toString(), "COLON") << "sin número, solo la calle";
    EXPECT_EQ(rs.Valor("abrevia").toString(), "MT");

    w = Abrir({"SoloResponsablesInscriptos"});
    w->Opdata[2]->setChecked(true);
    GrabadorReportes::Guardia g2;
    w->Imprimir();
    ASSERT_EQ(g2->Pedidos.size(), 1u);
    rs = g2->Pedidos[0].Filas;
    rs.MoveFirst();
    EXPECT_EQ(rs.Valor("Categoria").toString(), "Responsables Insctiptos");
    EXPECT_EQ(rs.Valor("cuit").toString(), "20-12345678-6");
}

TEST_P(ListadosPadron, CadaInstalacionOfreceSusListasYOpciones) {
    auto textos = [](const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    };
    auto visibles = [](const FrmImprimirPadron* w) {
        QStringList l;
        for (const QRadioButton* o : w->Opdata)
            if (!o->isHidden()) l << o->text();
        return l;
    };
    const QStringList todos{"-- T O D O S --"};
    const QStringList orden{"Ordenar por Nro de Cuenta Corriente", "Ordenar por Razón Social"};

    FrmImprimirPadron* w = Abrir({});
    EXPECT_EQ(w->windowTitle(), "Impresión de Padrones");
    EXPECT_EQ(textos(w->cmbdata[0]), (todos + QStringList{"PROVEEDORES", "SOCIOS"}));
    EXPECT_EQ(textos(w->cmbdata[1]), (todos + QStringList{"GARCIA", "LOPEZ"}));
    EXPECT_EQ(w->lblData[1]->text(), "Vendedores");
    EXPECT_EQ(textos(w->cmbdata[2]), (todos + QStringList{"CORDOBA", "RAFAELA", "SUNCHALES"}));
    EXPECT_EQ(w->lblData[2]->text(), "Localidad");
    EXPECT_TRUE(w->cmbdata[3]->isHidden());
    EXPECT_EQ(visibles(w), (orden + QStringList{"Clientes por Provincia", "Listado por Localidad"}));
    EXPECT_TRUE(w->Opdata[0]->isChecked());

    w = Abrir({"SoloResponsablesInscriptos"});
    EXPECT_EQ(visibles(w), (orden + QStringList{"Solo Responsables Inscriptos", "Clientes por Provincia", "Listado por Localidad"}));

    w = Abrir({"PadronAfiliados"});
    EXPECT_EQ(w->lblData[1]->text(), "Promotor");
    EXPECT_EQ(textos(w->cmbdata[1]), (todos + QStringList{"NORTE", "SUR"}));
    EXPECT_EQ(textos(w->cmbdata[2]), QStringList(QString())) << "una lista sin llenar tiene una entrada vacía";
    EXPECT_EQ(visibles(w), (orden + QStringList{"Padrón de Grupos  Afiliados a APROSS", "Padrón APROSS por nro afiliado",
                                               "Listado para QERVA", "Listado por Actividad"}));

    w = Abrir({"RangosDeCuentas"});
    EXPECT_EQ(textos(w->cmbdata[0]), (todos + QStringList{"RANGO ALTO", "RANGO BAJO"}));
    EXPECT_TRUE(w->cmbdata[1]->isHidden());
    EXPECT_EQ(visibles(w), orden);

    w = Abrir({"ListadoPorZona", "ListadoConListaDePrecios"});
    EXPECT_EQ(w->lblData[1]->text(), "Zona");
    EXPECT_EQ(textos(w->cmbdata[3]), (todos + QStringList{"MAYORISTA", "MINORISTA"}));
    EXPECT_FALSE(w->cmbdata[3]->isHidden());
    w = Abrir({"ListadoPorZona", "ListadoConListaDePrecios", "ListadoSinSubListas"});
    EXPECT_EQ(textos(w->cmbdata[3]), todos);

    w = Abrir({"ListadoPorRubro"});
    EXPECT_EQ(w->lblData[1]->text(), "Zona");
    EXPECT_EQ(textos(w->cmbdata[1]), (todos + QStringList{"COMERCIOS", "TRANSPORTES RIVAS"}));
    EXPECT_EQ(textos(w->cmbdata[2]), (todos + QStringList{"AGRO", "COMERCIO"}));
    EXPECT_EQ(w->lblData[2]->text(), "Ramo Comercio");
}

TEST_P(ListadosPadron, SinFilasAvisaYNoImprime) {
    FrmImprimirPadron* w = Abrir({});
    Elegir(w->cmbdata[0], "SOCIOS");
    Elegir(w->cmbdata[2], "SUNCHALES");
    GrabadorReportes::Guardia g;
    Pulsar(w->CmdData[1]);
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No existen registros"});

    // Sin rangos en la base la lista tiene solo "-- T O D O S --": todas las cuentas.
    basConexiones::EjecutarDirecto("DELETE FROM Rangos");
    w = Abrir({"RangosDeCuentas"});
    EXPECT_EQ(w->cmbdata[0]->count(), 1);
    GrabadorReportes::Guardia g2;
    w->Imprimir();
    ASSERT_EQ(g2->Pedidos.size(), 1u);
    EXPECT_EQ(Cuentas(g2->Pedidos[0].Filas), (QList<qint64>{1, 5, 3, 12}));
}

TEST_P(ListadosPadron, PadronesDeAfiliadosPorNumeroDeAfiliadoYCuenta) {
    // Los integrantes no dados de baja de titulares no dados de baja, salvo los que no van a la
    // obra social (el integrante o su titular marcados).
    crearSocio(SocioPrueba(alvarez, "ALVAREZ ROSA").columna("CUIT", "1002/00").columna("parentescoid", 1));
    crearSocio(SocioPrueba(alvarez, "ALVAREZ PEDRO").columna("CUIT", "1002/01"));
    crearSocio(SocioPrueba(alvarez, "ALVAREZ DADO DE BAJA").columna("CUIT", "1002/02").baja(QDate(2025, 1, 1)));
    crearSocio(SocioPrueba(alvarez, "ALVAREZ SIN OBRA SOCIAL").columna("CUIT", "1002/03").columna("NOAPROSS", 1));
    crearSocio(SocioPrueba(benitez, "BENITEZ JUAN").columna("CUIT", "1002/01"));
    crearSocio(SocioPrueba(benitez, "BENITEZ ANA").columna("CUIT", "1001/00"));
    crearSocio(SocioPrueba(castro, "CASTRO HIJO").columna("CUIT", "1000/01"));   // titular de baja
    crearSocio(SocioPrueba(diaz, "DIAZ HIJA").columna("CUIT", "1000/02"));      // titular sin dato de baja
    const qint64 sinObraSocial = crearCliente(ClientePrueba("ESPINOSA").nro(20).categoria(socios).columna("NOAPROSS", 1));
    crearSocio(SocioPrueba(sinObraSocial, "ESPINOSA HIJO").columna("CUIT", "1000/03"));
    crearCliente(ClientePrueba("FERREYRA SIN GRUPO").nro(21).categoria(socios));
    crearFila("parentescos", "parentescoid", {{"parentescoid", 1}, {"nombre", "CONYUGE"}});

    auto afiliados = [](Recordset rs) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.Valor("nroafi").toString() + " " + rs.Valor("Afiliado").toString() + " " +
                     rs.Valor("NroCtaCte").toString() + " " + rs.Valor("parentesco").toString();
        return l;
    };
    const QStringList todos{"1000/02 DIAZ HIJA 3 ", "1001/00 BENITEZ ANA 5 ", "1002/00 ALVAREZ ROSA 1 CONYUGE",
                            "1002/01 ALVAREZ PEDRO 1 ", "1002/01 BENITEZ JUAN 5 "};
    struct Caso {
        int opcion;
        const char* categoria;
        const char* promotor;
        int reporte;
        QStringList filas;
    };
    const Caso casos[] = {
        {2, "", "", 900, todos},
        {3, "", "", 901, todos},
        {3, "SOCIOS", "", 901, {todos[1], todos[2], todos[3], todos[4]}},
        {2, "", "NORTE", 900, {todos[0], todos[2], todos[3]}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte);
        FrmImprimirPadron* w = Abrir({"PadronAfiliados"});
        Elegir(w->cmbdata[0], QString::fromUtf8(c.categoria));
        Elegir(w->cmbdata[1], QString::fromUtf8(c.promotor));
        w->Opdata[size_t(c.opcion)]->setChecked(true);
        GrabadorReportes::Guardia g;
        w->Imprimir();
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, c.reporte);
        EXPECT_EQ(afiliados(g->Pedidos[0].Filas), c.filas);
        EXPECT_EQ(g->Pedidos[0].Valor("fldfimp")->toDateTime(), ahora);
    }
}

TEST_P(ListadosPadron, ListadoParaQervaPorLaFacturacion) {
    // La lista de afiliados de la facturación: sin afiliados marcados para la lista, "No existen datos".
    FrmImprimirPadron* w = Abrir({"PadronAfiliados"});
    w->Opdata[4]->setChecked(true);
    GrabadorReportes::Guardia g;
    w->Imprimir();
    EXPECT_EQ(dialogos().Textos(), QStringList{"No existen datos"});
    EXPECT_TRUE(g->Pedidos.empty());
    crearSocio(SocioPrueba(alvarez, "ALVAREZ ROSA").columna("SOPAFI", 1));
    w->Imprimir();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 559);
    EXPECT_EQ(g->Pedidos[0].Valor("GRUPOS_559")->toLongLong(), 1);
    EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), 1);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ListadosPadron);
