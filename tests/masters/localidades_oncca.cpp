// Localidades de la ONCCA: la búsqueda por las primeras letras con la provincia (dos provincias,
// provincia que falta, comillas, comodines, mayúsculas), la fila que no se carga hasta GetByKey,
// la grabación sin nombre y el filtro de la plantilla.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "clients/clsONCCALocalidades.h"
#include "platform/Grilla.h"
#include <QLineEdit>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

class LocalidadesOncca : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (3, 'CORDOBA'), (12, 'SANTA FE')");
        EjecutarDirecto("INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (3049, 'MARCOS JUAREZ'), (12014, 'CASEROS')");
        EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES "
                        "(21412, 'SANFORD', 12, 12014), (21560, 'SARMIENTO', 12, 12014), (30560, 'SARMIENTO', 3, 3049), "
                        "(21300, 'SALTO GRANDE', 12, 12014), (21405, 'CASILDA', 12, 12014), (21433, 'Pujato', 12, 12014), "
                        "(10700, 'O''HIGGINS', 12, 12014), (21999, 'SOLDINI', 99, 12014)");
    }
};

TEST_P(LocalidadesOncca, LaBusquedaListaLasLocalidadesQueEmpiezanConLoTipeadoConSuProvincia) {
    struct Caso {
        const char* tipeado;
        QStringList codigos;   // en el orden ofrecido
    };
    const Caso casos[] = {
        // Por nombre; el mismo nombre en dos provincias son dos filas; sin provincia, nunca.
        {"S", {"21300", "21412", "21560", "30560"}},
        {"s", {"21300", "21412", "21560", "30560"}},
        {"SAR", {"21560", "30560"}},
        {"O'H", {"10700"}},
        {"pu", {"21433"}},
        // "%" y "_" son comodines.
        {"S_N", {"21412"}},
        {"%ILD", {"21405"}},
        {"SOLDINI", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipeado);
        clsONCCALocalidades l;
        QLineEdit codigo, nombre;
        nombre.setText("antes");
        dialogos().Limpiar();
        const BusquedaVista v = ContestarBusqueda(0, [&] { l.Find(&codigo, &nombre, c.tipeado); });
        EXPECT_EQ(v.Columna(0), c.codigos);
        if (c.codigos.isEmpty()) {
            EXPECT_FALSE(v.abrio);
            EXPECT_TRUE(Mostro(dialogos(), "No existen registros para buscar"));
            EXPECT_EQ(nombre.text(), "antes");
            continue;
        }
        EXPECT_EQ(v.titulo, "Localidades");
        EXPECT_EQ(v.titulos, (QStringList{"Código", "Localidad", "Provincia"}));
    }

    // Las columnas: código, localidad y provincia; el texto inicial marca la primera.
    clsONCCALocalidades l;
    QLineEdit codigo, nombre;
    const BusquedaVista v = ContestarBusqueda(3, [&] { l.Find(&codigo, &nombre, "S"); });
    EXPECT_EQ(v.filas.value(2), (QStringList{"21560", "SARMIENTO", "SANTA FE"}));
    EXPECT_EQ(v.filas.value(3), (QStringList{"30560", "SARMIENTO", "CORDOBA"}));
    EXPECT_EQ(v.filaInicial, 1);
    EXPECT_EQ(codigo.text(), "21560");
    EXPECT_EQ(nombre.text(), "SARMIENTO");
    // La búsqueda no carga la fila: la carga quien llama.
    EXPECT_EQ(NumeroDeError([&] { l.Campos("Nombre"); }), Err::ObjetoNoEstablecido);
    ASSERT_TRUE(l.GetByKey(codigo.text()));
    EXPECT_EQ(l.Campos("ONCCAPartidoId").toInt(), 12014);
    EXPECT_EQ(l.Campos("ONCCAProvinciaId").toInt(), 12);
    EXPECT_FALSE(l.GetByKey(99999));
    EXPECT_TRUE(l.Campos("ONCCAPartidoId").isNull());

    // El nombre llega como está guardado; Campos lo da en mayúsculas.
    ContestarBusqueda(1, [&] { l.Find(&codigo, &nombre, "p"); });
    EXPECT_EQ(nombre.text(), "Pujato");
    ASSERT_TRUE(l.GetByKey(codigo.text()));
    EXPECT_EQ(l.Campos("Nombre").toString(), "PUJATO");
}

TEST_P(LocalidadesOncca, SinNombreNoSeGrabaNada) {
    clsONCCALocalidades l;
    ASSERT_TRUE(l.GetByKey(21405));
    l.SetCampos("Nombre", "   ");
    QString origen, texto;
    EXPECT_EQ(NumeroDeError([&] { l.grabar(); }, &origen, &texto), 1);
    EXPECT_EQ(origen, "Nombre");
    EXPECT_EQ(texto, "Ingrese Datos, es Obligatorio el Campo:  Nombre");
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM ONCCALocalidades WHERE ONCCALocalidadId = 21405").toString(), "CASILDA");

    l.Agregar();
    l.SetCampos("ONCCALocalidadId", 21999);
    EXPECT_EQ(NumeroDeError([&] { l.grabar(); }, &origen), 1);
    EXPECT_EQ(origen, "Nombre");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCALocalidades").toInt(), 8);
}

TEST_P(LocalidadesOncca, ConFiltroSoloLasDeEseValor) {
    // Nadie fija el filtro en el programa; la plantilla lo respeta en la navegación, la búsqueda y
    // la grilla.
    clsONCCALocalidades l;
    Grilla g;
    l.Cargar_Grilla(g);
    EXPECT_EQ(g.Rows(), 9) << "la grilla lista todas, también la que no tiene provincia";
    EXPECT_EQ(g.TextMatrix(1, 0), "10700");
    l.mlngFiltro = 3;
    l.mstrCampoFiltro = "ONCCAProvinciaId";
    l.Cargar_Grilla(g);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 2), "CORDOBA");
    l.MoveFirst("Nombre");
    EXPECT_EQ(l.Campos("ONCCALocalidadId").toInt(), 30560);
    l.MoveNext("Nombre");
    EXPECT_EQ(l.Campos("ONCCALocalidadId").toInt(), 30560);
    QLineEdit codigo, nombre;
    EXPECT_EQ(ContestarBusqueda(0, [&] { l.Find(&codigo, &nombre, "X"); }).Columna(0), QStringList{"30560"});
    // GetByKey no mira el filtro.
    EXPECT_TRUE(l.GetByKey(21405));
}

ERP_INSTANCIAR_MOTORES(LocalidadesOncca);

} // namespace
