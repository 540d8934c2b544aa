// Secciones, líneas y rubros de artículos: las listas de líneas y rubros según la sección de
// artículos del usuario (todas, una, ninguna cargada, una que no es número), la primera fila
// limitada y las siguientes no, las búsquedas de una sección y una línea dadas, y la lectura de
// una sección por su clave.
#include "EntornoPrueba.h"
#include "MaestrosPrueba.h"
#include "PantallaPrueba.h"
#include "core/sesion/OpcionesUsuario.h"
#include "masters/clsLineaArt.h"
#include "masters/clsRubroArt.h"
#include "masters/clsSeccion.h"
#include "platform/Grilla.h"
#include <QLineEdit>

using namespace PantallaPrueba;

namespace {

class ClasificacionArticulos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ferreteria = crearSeccionArticulos("FERRETERIA", 2);
        agro = crearSeccionArticulos("AGROQUIMICOS", 1);
        // Por código las líneas alternan secciones.
        aceites = crearLinea("ACEITES", agro, 5);
        herramientas = crearLinea("HERRAMIENTAS", ferreteria, 10);
        bulones = crearLinea("BULONERIA", ferreteria, 11);
        herbicidas = crearLinea("HERBICIDAS", agro, 20);
        crearRubro("MANUALES", herramientas, 2);
        crearRubro("ELECTRICAS", herramientas, 1);
        crearRubro("GLIFOSATOS", herbicidas, 1);
        // Un rubro que quedó con otra sección que la de su línea: cuenta la suya.
        crearRubro("TUERCAS", bulones, 3, agro);
    }
    void TearDown() override {
        SeccionUsuario.clear();
        PruebaConBase::TearDown();
    }
    /// Los nombres (columna 1) de la grilla que carga la clase.
    static QStringList Grilla(IRegistro& c) {
        ::Grilla g;
        c.Cargar_Grilla(g);
        QStringList l;
        for (int f = 1; f < g.Rows(); ++f) l << g.TextMatrix(f, 1);
        return l;
    }
    qint64 ferreteria = 0, agro = 0, aceites = 0, herramientas = 0, bulones = 0, herbicidas = 0;
};

TEST_P(ClasificacionArticulos, LasListasDeLineasYRubrosSiguenLaSeccionDelUsuario) {
    const QStringList todasLineas{"ACEITES", "HERRAMIENTAS", "BULONERIA", "HERBICIDAS"};
    const QStringList todosRubros{"ELECTRICAS", "GLIFOSATOS", "MANUALES", "TUERCAS"};
    struct Caso {
        QString seccion;
        QStringList lineas;   // grilla, por código
        QStringList rubros;
        QStringList busquedaLineas;   // búsqueda, por nombre
    };
    const Caso casos[] = {
        {"0", todasLineas, todosRubros, {"ACEITES", "BULONERIA", "HERBICIDAS", "HERRAMIENTAS"}},
        {"", todasLineas, todosRubros, {"ACEITES", "BULONERIA", "HERBICIDAS", "HERRAMIENTAS"}},
        {QString::number(ferreteria), {"HERRAMIENTAS", "BULONERIA"}, {"ELECTRICAS", "MANUALES"}, {"BULONERIA", "HERRAMIENTAS"}},
        {" " + QString::number(agro), {"ACEITES", "HERBICIDAS"}, {"GLIFOSATOS", "TUERCAS"}, {"ACEITES", "HERBICIDAS"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.seccion.toStdString());
        SeccionUsuario = caso.seccion;
        clsLineaArt lineas;
        clsRubroArt rubros;
        EXPECT_EQ(Grilla(lineas), caso.lineas);
        EXPECT_EQ(Grilla(rubros), caso.rubros);
        QLineEdit id, nombre;
        const BusquedaVista v = ContestarBusqueda(0, [&] { lineas.Find(&id, &nombre, QString()); });
        EXPECT_EQ(v.titulo, "LineaArt");
        EXPECT_EQ(v.Columna(1), caso.busquedaLineas);
        // Las secciones no se limitan nunca.
        clsSeccion secciones;
        EXPECT_EQ(Grilla(secciones), (QStringList{"AGROQUIMICOS", "FERRETERIA"}));
    }

    // Una sección que no es un número: cada lista lo dice y no muestra nada.
    SeccionUsuario = "x";
    clsLineaArt lineas;
    clsRubroArt rubros;
    QLineEdit id, nombre;
    for (const auto& [que, f] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"grilla de líneas", [&] { Grilla(lineas); }},
             {"grilla de rubros", [&] { Grilla(rubros); }},
             {"búsqueda", [&] { ContestarBusqueda(0, [&] { rubros.Find(&id, &nombre, QString()); }); }},
             {"primera", [&] { lineas.MoveFirst("Nombre"); }}}) {
        QString descripcion;
        EXPECT_EQ(NumeroDeError(f, nullptr, &descripcion), 13) << que;
        EXPECT_EQ(descripcion, "La sección del usuario no es un número") << que;
    }
}

TEST_P(ClasificacionArticulos, LaPrimeraFilaSeLimitaALaSeccionYLasSiguientesNo) {
    SeccionUsuario = QString::number(ferreteria);
    clsLineaArt lineas;
    lineas.MoveFirst("Nombre");
    EXPECT_EQ(lineas.Campos("Nombre").toString(), "BULONERIA");
    lineas.MoveNext("Nombre");
    EXPECT_EQ(lineas.Campos("Nombre").toString(), "HERBICIDAS") << "la siguiente sale de la sección";
    lineas.MoveLast("Nombre");
    EXPECT_EQ(lineas.Campos("Nombre").toString(), "HERRAMIENTAS");
    clsRubroArt rubros;
    rubros.MoveFirst("Codigo");
    EXPECT_EQ(rubros.Campos("Nombre").toString(), "ELECTRICAS");
    rubros.MoveLast("Codigo");
    EXPECT_EQ(rubros.Campos("Nombre").toString(), "TUERCAS");
    // Por clave, cualquiera.
    ASSERT_TRUE(lineas.GetByKey(aceites));
    EXPECT_EQ(lineas.Campos("Codigo").toInt(), 5);
}

TEST_P(ClasificacionArticulos, BusquedasDeUnaSeccionYUnaLinea) {
    SeccionUsuario = QString::number(ferreteria);
    QLineEdit id, nombre;
    // Las líneas de otra sección que la del usuario, por nombre, con su código; la elegida queda cargada.
    clsLineaArt lineas;
    BusquedaVista v = ContestarBusqueda(2, [&] { lineas.FindNom(&id, &nombre, agro, QString()); });
    EXPECT_EQ(v.titulo, "LineaArt");
    EXPECT_EQ(v.titulos, (QStringList{"", "Nombre", "codigo"}));
    EXPECT_EQ(v.Columna(1), (QStringList{"ACEITES", "HERBICIDAS"}));
    EXPECT_EQ(id.text().toLongLong(), herbicidas);
    EXPECT_EQ(nombre.text(), "HERBICIDAS");
    EXPECT_EQ(lineas.Campos("Codigo").toInt(), 20);

    clsRubroArt rubros;
    v = ContestarBusqueda(1, [&] { rubros.FindNom(&id, &nombre, ferreteria, herramientas, "E"); });
    EXPECT_EQ(v.titulo, "RubroArt");
    EXPECT_EQ(v.Columna(1), (QStringList{"ELECTRICAS", "MANUALES"}));
    EXPECT_EQ(v.Columna(2), (QStringList{"1", "2"}));
    EXPECT_EQ(nombre.text(), "ELECTRICAS");
    EXPECT_EQ(rubros.Campos("Codigo").toInt(), 1);

    // Una línea de otra sección que la dada: nada que buscar, los cuadros quedan.
    dialogos().Limpiar();
    v = ContestarBusqueda(1, [&] { rubros.FindNom(&id, &nombre, agro, herramientas, QString()); });
    EXPECT_FALSE(v.abrio);
    EXPECT_TRUE(Mostro(dialogos(), "No existen registros para buscar"));
    EXPECT_EQ(nombre.text(), "ELECTRICAS");
}

TEST_P(ClasificacionArticulos, UnaSeccionPorSuClave) {
    clsSeccion s;
    EXPECT_FALSE(s.GetByKey(ferreteria + agro + 100));
    EXPECT_TRUE(s.Campos("nombre").isNull());
    ASSERT_TRUE(s.GetByKey(ferreteria));
    EXPECT_EQ(s.Campos("nombre").toString(), "FERRETERIA");
    EXPECT_EQ(s.ModuloName(), "clsSeccion");
    EXPECT_EQ(s.TablaName(), "Seccion");
}

ERP_INSTANCIAR_MOTORES(ClasificacionArticulos);

} // namespace
