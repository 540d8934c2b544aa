// El registro de un artículo: Campos en los dos sentidos, la navegación y la grilla dentro de la
// sección del usuario (Move y GetByKey fuera de ella), los precios de una lista, el stock de un
// depósito, los nombres de las columnas que apuntan a otras tablas y la búsqueda por sección.
#include "articulos_prueba.h"
#include "platform/Grilla.h"

using namespace basConexiones;

namespace {

class RegistroArticulos : public PruebaArticulos {
protected:
    static QStringList grilla(clsArticulosFac& a, int columna) {
        Grilla g;
        a.Cargar_Grilla(g);
        QStringList l;
        for (int f = 1; f < g.Rows(); ++f) l << g.TextMatrix(f, columna);
        return l;
    }
};

TEST_P(RegistroArticulos, CamposEscribeSegunElTipoYNuncaLaClave) {
    clsArticulosFac a;
    EXPECT_TRUE(a.rsEOF());
    a.Agregar();
    struct Caso {
        const char* columna;
        QVariant valor;
        QVariant leido;
    };
    const Caso casos[] = {
        {"Nombre", " tornillo ", "TORNILLO"},
        {"Codigo", "12abc", 12},
        {"prebase", "", 0},
        {"impint", "2.5", QVariant::fromValue(Importe::DesdeTexto("2.5"))},
        {"CodBarra", 779, "779"},
        {"ArticuloFacId", 99, QVariant()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columna);
        a.SetCampos(c.columna, c.valor);
        const QVariant v = a.Campos(c.columna);
        if (c.leido.isNull()) EXPECT_TRUE(v.isNull());
        else if (c.leido.userType() == qMetaTypeId<Importe>() || c.leido.typeId() == QMetaType::Int)
            EXPECT_EQ(Importe::Desde(v), Importe::Desde(c.leido));
        else EXPECT_EQ(v.toString(), c.leido.toString());
    }
    ASSERT_TRUE(a.grabar());
    const qint64 id = a.Campos("ArticuloFacId").toLongLong();
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 99);
    a.SetCampos("ArticuloFacId", id + 1);
    EXPECT_EQ(a.Campos("ArticuloFacId").toLongLong(), id);
    EXPECT_FALSE(a.rsEOF());
    // Un nombre guardado en minúsculas se lee en mayúsculas; por código: GetByKey(12, "Codigo").
    EjecutarDirecto("UPDATE ArticulosFac SET Nombre = 'tornillo' WHERE ArticuloFacId = ?", {id});
    clsArticulosFac b;
    ASSERT_TRUE(b.GetByKey(12, "Codigo"));
    EXPECT_EQ(b.Campos("nombre"), "TORNILLO");
    EXPECT_FALSE(b.GetByKey(12));
    EXPECT_EQ(b.CampoNombre(), "Codigo");
    EXPECT_EQ(b.campoid(), "ArticuloFacId");
    EXPECT_EQ(b.ModuloName(), "clsArticulosFac");
    EXPECT_EQ(b.TablaName(), "ArticulosFac");
}

TEST_P(RegistroArticulos, LaNavegacionYLaGrillaQuedanEnLaSeccionDelUsuario) {
    const qint64 tornillo = crearArticulo(ArticuloPrueba(3, "TORNILLO").seccion(7));
    const qint64 medio = crearArticulo(ArticuloPrueba(1, "TORNILLO 1/2").seccion(7));
    const qint64 arandela = crearArticulo(ArticuloPrueba(2, "ARANDELA").seccion(7));
    const qint64 clavo = crearArticulo(ArticuloPrueba(4, "CLAVO").seccion(8));
    const qint64 bulon = crearArticulo(ArticuloPrueba(5, "BULON").seccion(8));
    const qint64 intereses = crearArticulo(ArticuloPrueba(999100001, "VARIOS INTERESES").seccion(7));   // fuera de la grilla
    fijarOpcionUsuario(43, "7");
    clsArticulosFac a;
    auto actual = [&a] { return a.Campos("ArticuloFacId").toLongLong(); };
    a.MoveFirst("Nombre");
    EXPECT_EQ(actual(), arandela);
    // "TORNILLO" y "TORNILLO 1/2" se recorren los dos; en la última vuelve a leerla.
    for (qint64 siguiente : {tornillo, medio, intereses, intereses}) {
        a.MoveNext("Nombre");
        EXPECT_EQ(actual(), siguiente);
    }
    a.MovePrevious("Nombre");
    EXPECT_EQ(actual(), medio);
    a.MovePrevious("Nombre");
    EXPECT_EQ(actual(), tornillo);
    a.MoveLast("Codigo");
    EXPECT_EQ(a.Campos("Codigo").toLongLong(), 999100001);
    a.MoveFirst("Codigo");
    EXPECT_EQ(actual(), medio);
    a.MovePrevious("Codigo");
    EXPECT_EQ(actual(), medio);
    EXPECT_EQ(grilla(a, 2), (QStringList{"ARANDELA", "TORNILLO", "TORNILLO 1/2"}));
    EXPECT_EQ(grilla(a, 0), (QStringList{QString::number(arandela), QString::number(tornillo), QString::number(medio)}));
    // Move y GetByKey llegan a otras secciones.
    a.Move("Nombre", "CLAVO");
    EXPECT_EQ(actual(), clavo);
    ASSERT_TRUE(a.GetByKey(bulon));
    EXPECT_EQ(a.Campos("Nombre"), "BULON");
    a.Move("Nombre", "NO EXISTE");
    EXPECT_EQ(actual(), arandela);   // el primero por nombre de todo el catálogo

    // Sin sección: los más nuevos, por nombre.
    fijarOpcionUsuario(43, "0");
    EXPECT_EQ(grilla(a, 2), (QStringList{"ARANDELA", "BULON", "CLAVO", "TORNILLO", "TORNILLO 1/2"}));
    a.MoveFirst("Nombre");
    EXPECT_EQ(actual(), arandela);
    a.MoveNext("Nombre");
    EXPECT_EQ(actual(), bulon);
    // Una sección que no es un número es un error, no una lista.
    fijarOpcionUsuario(43, "siete");
    EXPECT_NE(NumeroDeError([&] { grilla(a, 2); }), 0);
}

TEST_P(RegistroArticulos, PreciosDeUnaListaStockDeUnDepositoYNombresDeLasColumnas) {
    const qint64 cuenta = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "04010101"}, {"Nombre", "Ventas de ferreteria"}});
    const qint64 id = crearArticulo(ArticuloPrueba(10, "PALA")
                                        .columna("prebase", 80)
                                        .columna("impint", 3)
                                        .columna("impvenid", cuenta)
                                        .precio(1, 1, 100)
                                        .precio(1, 2, Importe::DesdeTexto("112.5"), 40));
    clsArticulosFac a;
    ASSERT_TRUE(a.GetByKeyPrecios(id, 1, 2));
    EXPECT_EQ(Importe::Desde(a.Campos("preunitario")), Importe::DesdeTexto("112.5"));
    EXPECT_EQ(Importe::Desde(a.Campos("porutilidad")), Importe(40));
    EXPECT_EQ(Importe::Desde(a.Campos("prebase")), Importe(80));
    EXPECT_EQ(Importe::Desde(a.Campos("impint")), Importe(3));
    EXPECT_FALSE(a.GetByKeyPrecios(id, 2, 1));

    // Dos depósitos: el stock de uno, nunca la suma; sin filas o con una falla, 0.
    EjecutarDirecto("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) VALUES (?, 2, 5), (?, 1, 3)", {id, id});
    EXPECT_EQ(a.GetStock(id), Importe(3));
    EXPECT_EQ(a.GetStock(id + 100), Importe());

    ASSERT_TRUE(a.GetByKey(id));
    QString columna = "impvenid";
    EXPECT_EQ(a.PosicionarTxt("plancuentas", columna), "Ventas de ferreteria");
    EXPECT_EQ(columna, "cuentacontableid");
    columna = "impcomid";   // Null
    EXPECT_EQ(a.PosicionarTxt("plancuentas", columna), "");
    // Solo los pares conocidos: otra tabla u otra columna no se consultan.
    columna = "impvenid";
    EXPECT_EQ(a.PosicionarTxt("usuarios", columna), "");
    EXPECT_EQ(a.PosicionarTxt("plancuentas", QString("Nombre")), "");

    // La búsqueda por sección guarda su tabla; ninguna otra.
    a.Parametro("lineaart", "lineaartid", 2);
    EXPECT_EQ(a.TablaParametro(), "LineaArt");
    EXPECT_EQ(a.IdParametro(), "LineaArtId");
    EXPECT_NE(NumeroDeError([&] { a.Parametro("usuarios", "password"); }), 0);
    EXPECT_EQ(a.TablaParametro(), "LineaArt");
}

} // namespace

ERP_INSTANCIAR_MOTORES(RegistroArticulos);
