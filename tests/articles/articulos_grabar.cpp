// Grabar un artículo: sus filas de precios (una por sublista con lista) y de stock (una por
// depósito, o la del depósito 0) con la fecha del último reinicio del stock; una modificación no
// agrega filas; una falla no deja nada; el catálogo espejo escribe las dos bases o ninguna.
#include "articulos_prueba.h"
#include "core/sesion/basGeneral.h"

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

class GrabarArticulos : public PruebaArticulos {};

TEST_P(GrabarArticulos, UnAltaCreaSusPreciosYSuStockYUnaModificacionNoAgregaFilas) {
    struct Caso {
        bool depositos;     // 3 depósitos (el 2 dado de baja) o ninguno
        bool reiniciado;    // el stock ya se reinició el 15/03/2024
        QStringList stock;
    };
    const QString vacia = "01/01/1900";
    const Caso casos[] = {
        {false, false, {"0|0.00|0.00|0.00|" + vacia + "|0.00|" + vacia}},
        {false, true, {"0|0.00|0.00|0.00|" + vacia + "|0.00|15/03/2024"}},
        {true, false,
         {"1|0.00|0.00|0.00|" + vacia + "|0.00|" + vacia, "2|0.00|0.00|0.00|" + vacia + "|0.00|" + vacia,
          "3|0.00|0.00|0.00|" + vacia + "|0.00|" + vacia}},
        {true, true,
         {"1|0.00|0.00|0.00|" + vacia + "|0.00|15/03/2024", "2|0.00|0.00|0.00|" + vacia + "|0.00|15/03/2024",
          "3|0.00|0.00|0.00|" + vacia + "|0.00|15/03/2024"}},
    };
    int codigo = 100;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("depósitos %1, reiniciado %2").arg(caso.depositos).arg(caso.reiniciado).toStdString());
        for (const char* t : {"StockFac", "PreciosFac", "DEPOSITOS"}) EjecutarDirecto(QString("DELETE FROM %1").arg(t));
        if (caso.depositos) {
            crearDeposito(3, "SUCURSAL");
            crearDeposito(1, "CENTRAL");
            crearDeposito(2, "VIEJO", "B");
        }
        if (caso.reiniciado)
            EjecutarDirecto("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual, FechaStkInicial) VALUES (9999, 1, 0, ?)",
                            {QDateTime(QDate(2024, 3, 15), QTime(0, 0))});
        clsArticulosFac a;
        const qint64 id = grabarArticulo(a, ++codigo, " tornillo ");
        ASSERT_GT(id, 0);
        EXPECT_EQ(precios(id), (QStringList{"1|1|0.00|0.00|150.00", "1|2|0.00|0.00|150.00", "2|1|0.00|0.00|150.00"}));
        EXPECT_EQ(stock(id), caso.stock);
        EXPECT_EQ(a.Campos("nombre"), "TORNILLO");
        // Otra vez la misma fila (modificada): ni precios ni stock nuevos.
        a.SetCampos("Nombre", "TORNILLO 1/2");
        a.SetCampos("prebase", 300);
        EXPECT_TRUE(a.grabar());
        EXPECT_EQ(a.Campos("ArticuloFacId").toLongLong(), id);
        EXPECT_EQ(precios(id).size(), 3);
        EXPECT_EQ(stock(id), caso.stock);
        EXPECT_EQ(ValorConsulta("SELECT Nombre FROM ArticulosFac WHERE ArticuloFacId = ?", {id}), "TORNILLO 1/2");
    }
}

TEST_P(GrabarArticulos, UnaFallaAMitadDeLaGrabacionNoDejaNadaYSeUneALaTransaccionAbierta) {
    crearDeposito(1, "CENTRAL");
    crearDeposito(2, "SUCURSAL");
    RechazarEnBase(bases().Cadena(), "INSERT", "StockFac", "NEW.DepositoId = 2");
    clsArticulosFac a;
    a.Agregar();
    a.SetCampos("Codigo", 7);
    a.SetCampos("Nombre", "MARTILLO");
    QString origen;
    EXPECT_NE(NumeroDeError([&] { a.grabar(); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsArticulosFac | .Grabar")) << origen.toStdString();
    for (const char* t : {"ArticulosFac", "PreciosFac", "StockFac"})
        EXPECT_EQ(ValorConsulta(QString("SELECT COUNT(*) FROM %1").arg(t)).toLongLong(), 0) << t;

    // Dentro de la transacción de quien llama: se graba con ella y se deshace con ella.
    EjecutarDirecto("DELETE FROM DEPOSITOS WHERE DepositoId = 2");
    {
        Transaccion t;
        clsArticulosFac b;
        grabarArticulo(b, 8, "PINZA");
        t.Rollback();
    }
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ArticulosFac").toLongLong(), 0);
    {
        Transaccion t;
        clsArticulosFac b;
        grabarArticulo(b, 8, "PINZA");
        t.Commit();
    }
    EXPECT_EQ(articulosIncompletos(), QStringList());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ArticulosFac").toLongLong(), 1);
}

// ---- catálogo espejo

class CatalogoEspejo : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        crearDeposito(1, "CENTRAL");
        // La otra base existe (la crea su registro) y es la de "Central2": "DataBase" es la base en uso.
        RegistrarBase("espejo", "empresa");
        GetRs("SELECT COUNT(*) FROM " + Tabla("espejo", "ArticulosFac"));
        basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresa");
        basGeneral::FG_GrabarOpcion("Rutas", "Central2", "espejo");
        Opciones::Activar("OpcionCatalogoEspejo");
    }
    static qint64 cuantos(const QString& base, const char* tabla) {
        return ValorConsulta(QString("SELECT COUNT(*) FROM %1").arg(Tabla(base, QLatin1String(tabla)))).toLongLong();
    }
};

TEST_P(CatalogoEspejo, UnAltaSeCopiaConSusPreciosYSuStockALaOtraBase) {
    clsArticulosFac a;
    a.Agregar();
    a.SetCampos("Codigo", 55);
    a.SetCampos("Nombre", "LLAVE");
    a.SetCampos("CodBarra", "779123");
    a.SetCampos("prebase", 80);
    ASSERT_TRUE(a.grabar());
    const qint64 id = a.Campos("ArticuloFacId").toLongLong();
    EXPECT_EQ(FilasTexto(GetRs("SELECT * FROM " + Tabla("espejo", "ArticulosFac")),
                         {"Codigo", "Nombre", "CodBarra", "prebase:N", "movstock", "seccionid", "estado"}),
              QStringList{"55|LLAVE|779123|80.00||0|A"});
    // Los precios y el stock llevan la clave de esta base.
    EXPECT_EQ(precios(id, "espejo"), precios(id));
    EXPECT_EQ(stock(id, "espejo"), stock(id));
    EXPECT_EQ(precios(id).size(), 3);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(CatalogoEspejo, UnaFallaEnLaOtraBaseNoDejaNadaEnNinguna) {
    // La próxima clave de esta base ya tiene precios en la otra: el alta falla allá.
    const qint64 previo = crearArticulo(ArticuloPrueba(1, "PREVIO"));
    EjecutarDirecto("DELETE FROM ArticulosFac");
    EjecutarDirecto("INSERT INTO " + Tabla("espejo", "PreciosFac") + " (ListaId, SubListaId, ArticuloFacId) VALUES (2, 1, ?)",
                    {previo + 1});
    clsArticulosFac a;
    a.Agregar();
    a.SetCampos("Codigo", 56);
    a.SetCampos("Nombre", "LLAVE");
    EXPECT_NE(NumeroDeError([&] { a.grabar(); }), 0);
    EXPECT_EQ(cuantos(QString(), "ArticulosFac"), 0);
    EXPECT_EQ(cuantos(QString(), "PreciosFac"), 0);
    EXPECT_EQ(cuantos(QString(), "StockFac"), 0);
    EXPECT_EQ(cuantos("espejo", "ArticulosFac"), 0);
    EXPECT_EQ(cuantos("espejo", "PreciosFac"), 1);
    EXPECT_EQ(cuantos("espejo", "StockFac"), 0);
}

TEST_P(CatalogoEspejo, CodigosDistintosEnLasDosBasesAvisanYLaGrabacionQueda) {
    clsArticulosFac a;
    const qint64 id = grabarArticulo(a, 57, "LLAVE");
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Otro programa agregó un artículo solo en la otra base: la próxima grabación lo nota.
    EjecutarDirecto("INSERT INTO " + Tabla("espejo", "ArticulosFac") + " (Codigo, Nombre) VALUES (999, 'AJENO')");
    a.SetCampos("Nombre", "LLAVE FIJA");
    EXPECT_TRUE(a.grabar());
    EXPECT_TRUE(Mostro(dialogos(), "Existe inconsistencia entre los codigos de los artículos"));
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM ArticulosFac WHERE ArticuloFacId = ?", {id}), "LLAVE FIJA");
}

TEST_P(CatalogoEspejo, SinLaOtraBaseNoSeGrabaNada) {
    basGeneral::FG_GrabarOpcion("Rutas", "Central2", "noexiste");
    clsArticulosFac a;
    a.Agregar();
    a.SetCampos("Codigo", 58);
    a.SetCampos("Nombre", "LLAVE");
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { a.grabar(); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, "No se encuentra la base de datos noexiste");
    EXPECT_EQ(cuantos(QString(), "ArticulosFac"), 0);
    EXPECT_FALSE(ExisteBase("noexiste"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(GrabarArticulos);
ERP_INSTANCIAR_MOTORES(CatalogoEspejo);
