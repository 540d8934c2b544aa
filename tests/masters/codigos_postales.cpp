// Códigos postales: la búsqueda y la grilla con la localidad de cada código, el código vacío que
// no se graba y la búsqueda que carga la fila solo en una instancia que ya leyó un conjunto.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "masters/clsCodigosPostales.h"
#include "platform/Grilla.h"
#include <QLineEdit>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

class CodigosPostales : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("INSERT INTO Localidades (LocalidadId, Nombre, codpostal) VALUES (1, 'ROSARIO', '2000')");
        EjecutarDirecto("INSERT INTO Localidades (LocalidadId, Nombre, codpostal) VALUES (2, 'CASILDA', '2170')");
        EjecutarDirecto("INSERT INTO CodigosPostales (Nombre, LocalidadId, borrado) VALUES ('2170', 2, 0)");
        EjecutarDirecto("INSERT INTO CodigosPostales (Nombre, LocalidadId, borrado) VALUES ('2000', 1, 0)");
        // Un código cuya localidad no está.
        EjecutarDirecto("INSERT INTO CodigosPostales (Nombre, LocalidadId, borrado) VALUES ('1000', 9, 0)");
    }
    static qint64 Id(const char* codigo) {
        return ValorConsulta("SELECT CodigoPostalId FROM CodigosPostales WHERE Nombre = ?", {QString(codigo)}).toLongLong();
    }
};

TEST_P(CodigosPostales, BusquedaYGrillaConLaLocalidadDeCadaCodigo) {
    clsCodigosPostales c;
    ::Grilla g;
    c.Cargar_Grilla(g);
    ASSERT_EQ(g.Rows(), 3) << "el código sin localidad no se lista";
    EXPECT_EQ(g.TextMatrix(1, 1), "2000");
    EXPECT_EQ(g.TextMatrix(1, 2), "ROSARIO");
    EXPECT_EQ(g.TextMatrix(2, 1), "2170");

    // Una instancia nueva: la búsqueda llena los cuadros y no carga nada.
    QLineEdit id, codigo;
    BusquedaVista v = ContestarBusqueda(2, [&] { c.Find(&id, &codigo, "2"); });
    EXPECT_EQ(v.titulo, "CodigosPoslales");
    EXPECT_EQ(v.titulos, (QStringList{"", "CodigoPostal", "Localidad"}));
    EXPECT_EQ(v.Columna(2), (QStringList{"ROSARIO", "CASILDA"}));
    EXPECT_EQ(id.text().toLongLong(), Id("2170"));
    EXPECT_EQ(codigo.text(), "2170");
    EXPECT_EQ(NumeroDeError([&] { c.Campos("Nombre"); }), Err::ObjetoNoEstablecido) << "sin conjunto leído";
    // Después de leer un conjunto, la búsqueda pasa a la fila elegida.
    c.MoveFirst("Nombre");
    EXPECT_EQ(c.Campos("Nombre").toString(), "1000");
    ContestarBusqueda(2, [&] { c.Find(&id, &codigo, QString()); });
    EXPECT_EQ(c.Campos("Nombre").toString(), "2170");
    EXPECT_EQ(c.Campos("LocalidadId").toInt(), 2);

    // El código sin localidad se carga por su clave; uno inexistente no.
    ASSERT_TRUE(c.GetByKey(Id("1000")));
    EXPECT_EQ(c.Campos("LocalidadId").toInt(), 9);
    EXPECT_FALSE(c.GetByKey(Id("1000") + 100));
}

TEST_P(CodigosPostales, UnCodigoVacioNoSeGraba) {
    clsCodigosPostales c;
    for (const QVariant& vacio : {QVariant(), QVariant(QStringLiteral("   "))}) {
        c.Agregar();
        c.SetCampos("LocalidadId", 1);
        if (!vacio.isNull()) c.SetCampos("Nombre", vacio);
        dialogos().Limpiar();
        EXPECT_FALSE(c.grabar());
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados()[0].texto, "Ingrese Datos, es Obligatorio el Campo:  Nombre");
        EXPECT_EQ(dialogos().Mostrados()[0].codigo, Dialogos::Critico);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CodigosPostales").toInt(), 3);
    }
    c.SetCampos("Nombre", " 2173 ");
    EXPECT_TRUE(c.grabar());
    EXPECT_EQ(ValorConsulta("SELECT LocalidadId FROM CodigosPostales WHERE Nombre = '2173'").toInt(), 1);
}

ERP_INSTANCIAR_MOTORES(CodigosPostales);

} // namespace
