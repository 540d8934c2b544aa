// La plantilla de las clases de registro sobre las categorías: navegación por nombre y por clave
// (nombres repetidos, prefijos, comillas), tabla vacía, escritura por Campos según el tipo de
// columna, lectura por clave y grabaciones de dos usuarios sobre la misma fila.
#include "EntornoPrueba.h"
#include "masters/clsCategorias.h"
#include "masters/clsSecciones.h"
#include "masters/clsVendedores.h"
#include "platform/Grilla.h"

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {


} // namespace

class PlantillaRegistro : public PruebaConBase {
protected:
    // Cinco categorías: dos con el mismo nombre, una cuyo nombre empieza con otro y una con comilla.
    void CincoCategorias() {
        for (const char* n : {"CENTRO", "CENTRO NORTE", "O'HIGGINS", "CENTRO", "ALFA"})
            EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo, borrado) VALUES (?, ?, 0)", {QString(n), QString("0") + n[0]});
    }
    static int Id(clsRegistro& c) { return c.Campos("CategoriaId").toInt(); }
};

TEST_P(PlantillaRegistro, LaNavegacionAlcanzaCadaFilaEnCadaOrden) {
    CincoCategorias();
    // En orden de nombre: ALFA(5), CENTRO(1), CENTRO(4), CENTRO NORTE(2), O'HIGGINS(3).
    // Mayúscula = por nombre, minúscula = por clave: F primera, L última, N siguiente, P anterior.
    struct Caso { const char* pasos; int id; };
    const Caso casos[] = {
        {"F", 5}, {"L", 3}, {"FN", 1},
        {"FNN", 4},          // el segundo de dos nombres iguales
        {"FNNN", 2},         // "CENTRO NORTE" después de "CENTRO"
        {"FNNNN", 3},        // el nombre con comilla
        {"FNNNNNN", 3},      // en la última se queda
        {"FPP", 5},          // en la primera se queda
        {"LP", 2}, {"LPP", 4}, {"LPPP", 1},   // de la tercera de cinco a la segunda
        {"f", 1}, {"l", 5}, {"fn", 2}, {"fnnnn", 5}, {"lp", 4}, {"lnn", 5}, {"fpp", 1},
        {"FNNn", 5}, {"FNNp", 3},            // cambio de la columna de orden a mitad de camino
        {"lpN", 2}, {"fnnnP", 1},
    };
    clsCategorias c;
    for (const auto& caso : casos) {
        for (const char* p = caso.pasos; *p; ++p) {
            const QString orden = QChar(*p).isUpper() ? "Nombre" : "CategoriaId";
            switch (QChar(*p).toUpper().toLatin1()) {
            case 'F': c.MoveFirst(orden); break;
            case 'L': c.MoveLast(orden); break;
            case 'N': c.MoveNext(orden); break;
            case 'P': c.MovePrevious(orden); break;
            }
        }
        EXPECT_EQ(Id(c), caso.id) << caso.pasos;
    }
    // Ubicarse en un valor: con comilla; sin ninguna fila con el valor, la primera del orden;
    // con nombres repetidos, la fila que estaba a la vista.
    c.Move("Nombre", "O'HIGGINS");
    EXPECT_EQ(Id(c), 3);
    c.Move("Nombre", "NO EXISTE");
    EXPECT_EQ(Id(c), 5);
    ASSERT_TRUE(c.GetByKey(4));
    c.Agregar();
    c.Move("Nombre", "CENTRO");
    EXPECT_EQ(Id(c), 4);
    EXPECT_EQ(c.ValorOrden().toString(), "CENTRO");
}

TEST_P(PlantillaRegistro, TablaVacia) {
    clsCategorias c;
    EXPECT_NE(NumeroDeError([&] { c.MoveNext("Nombre"); }), 0) << "antes de la primera consulta no hay conjunto";
    EXPECT_TRUE(c.rsEOF());
    EXPECT_EQ(c.CampoNombre().toLower(), "nombre");
    EXPECT_EQ(c.campoid().toLower(), "categoriaid");
    c.MoveFirst("Nombre");
    EXPECT_TRUE(c.Campos("Nombre").isNull());
    c.SetCampos("Nombre", "nada");   // sin fila no escribe ni falla
    c.MoveNext("Nombre");
    c.MovePrevious("Nombre");
    EXPECT_EQ(NumeroDeError([&] { c.MoveLast("Nombre"); }), 0) << "sin filas queda sin fila actual, como MoveFirst";
    EXPECT_TRUE(c.Campos("Nombre").isNull());
    EXPECT_FALSE(c.GetByKey(1));
    EXPECT_TRUE(c.Campos("Codigo").isNull());
    EXPECT_EQ(c.ModuloName(), "clsCategorias");
    EXPECT_EQ(c.TablaName(), "Categorias");
}

TEST_P(PlantillaRegistro, CamposEscribeSegunElTipoYNoTocaLaClave) {
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo, TasaDebito, borrado) VALUES ('ORIGINAL', '01', 1, 0)");
    const int id = ValorConsulta("SELECT CategoriaId FROM Categorias").toInt();
    struct Caso { const char* columna; QVariant valor; QString esperado; };
    const Caso casos[] = {
        {"nombre", "  centro sur  ", "CENTRO SUR"},
        {"NOMBRE", "Mixto", "MIXTO"},
        {"TasaDebito", "12,5abc", "12"},        // el número termina en la coma
        {"TasaDebito", "3.75", "3.75"},
        {"TasaDebito", "abc", "0"},
        {"TasaCredito", QVariant(), "0"},       // Null en un número: 0
        {"Codigo", QVariant(), ""},             // Null en un texto: texto vacío
        {"Codigo", 7, "7"},
        {"CuentaContableId", "15", "15"},
        {"CategoriaId", "99", QString::number(id)},   // la clave la numera la base
    };
    clsCategorias c;
    for (const auto& caso : casos) {
        ASSERT_TRUE(c.GetByKey(id));
        c.SetCampos(caso.columna, caso.valor);
        ASSERT_TRUE(c.grabar()) << caso.columna;
        const QVariant leido = ValorConsulta(QString("SELECT %1 FROM Categorias").arg(caso.columna));
        QString texto = leido.userType() == qMetaTypeId<Importe>() ? Importe::Desde(leido).Texto(2) : leido.toString();
        if (texto.contains('.')) { while (texto.endsWith('0')) texto.chop(1); if (texto.endsWith('.')) texto.chop(1); }
        EXPECT_EQ(texto, caso.esperado) << caso.columna << " <- " << caso.valor.toString().toStdString();
        EXPECT_FALSE(basConexiones::HayTransaccion());
    }
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Categorias").toInt(), 1);
    // Leer el nombre de una fila en minúsculas lo da en mayúsculas.
    EjecutarDirecto("UPDATE Categorias SET Nombre = 'minusculas'");
    ASSERT_TRUE(c.GetByKey(id));
    EXPECT_EQ(c.Campos("Nombre").toString(), "MINUSCULAS");
}

TEST_P(PlantillaRegistro, AgregarGrabarBorrarYLeerPorCodigo) {
    clsCategorias c;
    c.Agregar();
    c.SetCampos("Nombre", " nueva ");
    c.SetCampos("Codigo", "007");
    ASSERT_TRUE(c.grabar());
    const int id = ValorConsulta("SELECT CategoriaId FROM Categorias").toInt();
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Categorias").toString(), "NUEVA");
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo) VALUES ('OTRA', '70')");
    // Un código de texto buscado como número: "007" es el 7; "70" no lo es.
    clsCategorias d;
    ASSERT_TRUE(d.GetByKey(7, "Codigo"));
    EXPECT_EQ(d.Campos("CategoriaId").toInt(), id);
    EXPECT_FALSE(d.GetByKey(8, "Codigo"));
    // Borrar marca la fila, que sigue siendo la actual y sigue en la navegación y la grilla.
    ASSERT_TRUE(d.GetByKey(id));
    d.Borrar();
    EXPECT_EQ(ValorConsulta("SELECT borrado FROM Categorias WHERE CategoriaId = ?", {id}).toInt(), 1);
    EXPECT_EQ(d.Campos("CategoriaId").toInt(), id);
    d.MoveFirst("Nombre");
    d.MoveNext("Nombre");
    EXPECT_EQ(d.Campos("Nombre").toString(), "OTRA");
    Grilla g;
    d.Cargar_Grilla(g);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), "NUEVA");
    EXPECT_EQ(g.TextMatrix(1, 0), "007");
    // El nombre de la fila a la que apunta una columna (la cuenta de la categoría).
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('1.1.01', 'Caja', '04')");
    d.SetCampos("CuentaContableId", ValorConsulta("SELECT CuentaContableId FROM PlanCuentas"));
    EXPECT_EQ(d.PosicionarTxt("PlanCuentas", "CuentaContableId"), "Caja");
    EXPECT_EQ(d.PosicionarTxt("PlanCuentas p", "CuentaContableId"), "Caja");
    EXPECT_EQ(d.PosicionarTxt("PlanCuentas; DROP TABLE Categorias", "CuentaContableId"), "");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Categorias").toInt(), 2);
}

TEST_P(PlantillaRegistro, DosUsuariosSobreLaMismaCategoria) {
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo, TasaDebito, borrado) VALUES ('SOCIOS', '01', 1, 0)");
    clsCategorias uno, otro;
    ASSERT_TRUE(uno.GetByKey(1));
    ASSERT_TRUE(otro.GetByKey(1));
    // Los dos cambian el nombre: el segundo no graba nada y se entera.
    uno.SetCampos("Nombre", "socios activos");
    ASSERT_TRUE(uno.grabar());
    otro.SetCampos("Nombre", "socios plenos");
    otro.SetCampos("TasaDebito", "5");
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { otro.grabar(); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains("Otro usuario modificó")) << texto.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Categorias").toString(), "SOCIOS ACTIVOS");
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT TasaDebito FROM Categorias")), Importe(1));
    EXPECT_FALSE(basConexiones::HayTransaccion());
    // Cada uno cambia una columna distinta: los dos graban.
    clsCategorias a, b;
    ASSERT_TRUE(a.GetByKey(1));
    ASSERT_TRUE(b.GetByKey(1));
    a.SetCampos("Codigo", "77");
    ASSERT_TRUE(a.grabar());
    b.SetCampos("TasaCredito", "2.5");
    ASSERT_TRUE(b.grabar());
    Recordset rs = GetRs("SELECT Nombre, Codigo, TasaCredito FROM Categorias");
    EXPECT_EQ(rs.Valor(0).toString(), "SOCIOS ACTIVOS");
    EXPECT_EQ(rs.Valor(1).toString(), "77");
    EXPECT_EQ(Importe::Desde(rs.Valor(2)), Importe::DesdeTexto("2.5"));
    EXPECT_EQ(b.Campos("Codigo").toString(), "77") << "después de grabar la fila se relee";
    // Las dos pantallas ponen 0 en la cuenta vacía al mostrarla y cada una cambia otra columna;
    // el mismo cambio hecho por los dos no es un choque.
    EjecutarDirecto("UPDATE Categorias SET CuentaContableId = NULL");
    clsCategorias c1, c2;
    ASSERT_TRUE(c1.GetByKey(1));
    ASSERT_TRUE(c2.GetByKey(1));
    c1.SetCampos("CuentaContableId", 0);
    c2.SetCampos("CuentaContableId", 0);
    c1.SetCampos("Nombre", "socios");
    ASSERT_TRUE(c1.grabar());
    c2.SetCampos("Codigo", "78");
    ASSERT_TRUE(c2.grabar());
    rs = GetRs("SELECT Nombre, Codigo, CuentaContableId FROM Categorias");
    EXPECT_EQ(rs.Valor(0).toString(), "SOCIOS");
    EXPECT_EQ(rs.Valor(1).toString(), "78");
    EXPECT_EQ(rs.Valor(2).toInt(), 0);
    EXPECT_EQ(c2.Campos("Nombre").toString(), "SOCIOS");
}

// Una clase de subregistros: su ventana fija el filtro (aquí, las secciones de una oficina).
class SeccionesDeOficina : public clsSecciones {
public:
    using clsRegistro::mlngFiltro;
    using clsRegistro::mstrCampoFiltro;
};

TEST_P(PlantillaRegistro, ConFiltroLaNavegacionRecorreSoloLasFilasDelTitular) {
    const QList<QPair<const char*, int>> filas{{"AA", 1}, {"BB", 2}, {"CC", 2}, {"DD", 1}, {"EE", 2}};
    for (const auto& [nombre, oficina] : filas)
        EjecutarDirecto("INSERT INTO Secciones (Nombre, OficinaId) VALUES (?, ?)", {QString(nombre), oficina});
    SeccionesDeOficina s;
    s.mstrCampoFiltro = "OficinaId";
    s.mlngFiltro = 2;
    QStringList ida;
    s.MoveFirst("Nombre");
    for (int i = 0; i < 4; ++i) {
        ida << s.Campos("Nombre").toString();
        s.MoveNext("Nombre");
    }
    EXPECT_EQ(ida, (QStringList{"BB", "CC", "EE", "EE"}));
    s.MoveLast("Nombre");
    s.MovePrevious("Nombre");
    s.MovePrevious("Nombre");
    s.MovePrevious("Nombre");
    EXPECT_EQ(s.Campos("Nombre").toString(), "BB");
    s.mlngFiltro = 0;
    s.MoveFirst("Nombre");
    EXPECT_EQ(s.Campos("Nombre").toString(), "AA");
}

TEST_P(PlantillaRegistro, SeccionesYVendedoresSonLaPlantillaSobreSuTabla) {
    EjecutarDirecto("INSERT INTO Secciones (Nombre, Codigo, estado, Localidad) VALUES ('NORTE', 3, 'A', 'RAFAELA')");
    EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo) VALUES ('PEREZ', 9, 'B', 'S')");
    clsSecciones s;
    s.MoveFirst("Nombre");
    EXPECT_EQ(s.Campos("Localidad").toString(), "RAFAELA");
    EXPECT_EQ(s.campoid().toLower(), "seccionid");
    EXPECT_EQ(s.ModuloName(), "clsSecciones");
    clsVendedores v;
    ASSERT_TRUE(v.GetByKey(1));
    EXPECT_EQ(v.Campos("tipo").toString(), "S");
    EXPECT_EQ(v.TablaName(), "Vendedores");
    Grilla g;
    v.Cargar_Grilla(g);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3) << "clave, código y nombre: ni el tipo ni la clave del vendedor";
    EXPECT_EQ(g.TextMatrix(1, 2), "PEREZ");
}

ERP_INSTANCIAR_MOTORES(PlantillaRegistro);
