// Las búsquedas de artículos de la ventana de búsqueda: qué filas ofrece cada una (estados A, B y C,
// con y sin precios, uno y dos depósitos, códigos del sistema e intereses), sus títulos, qué llega a
// los cuadros y qué carga después; el stock con lo comprometido (clsFacturador::FindStock).
#include "articulos_prueba.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include <QLineEdit>
#include <memory>

using namespace basConexiones;

namespace {

class BusquedasArticulos : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        crearDeposito(1, "CENTRAL");
        crearDeposito(2, "NORTE");
        girasol = crearArticulo(ArticuloPrueba(120, "ACEITE GIRASOL").seccion(5).columna("codpro", "AC-120").columna("codbarra", "779120")
                                    .columna("codbarra1", "X120").columna("estado", "A").columna("lineaartid", 3).precio(1, 1, 100).precio(1, 2, 110).precio(2, 1, 90));
        crearStock(girasol, 1, 10);
        crearStock(girasol, 2, 5);
        aceitunas = crearArticulo(ArticuloPrueba(512, "ACEITUNAS").seccion(6).columna("codpro", "512-AC").columna("codbarra", "779512")
                                      .columna("estado", "A").precio(1, 1, 50));
        crearStock(aceitunas, 1, 3);
        bidon = crearArticulo(ArticuloPrueba(1200, "BIDON ACEITE GIRASOL").seccion(5).columna("codpro", "BD-1200").columna("estado", "A")
                                  .columna("lineaartid", 3)
                                  .precio(1, 1, 80));
        crearStock(bidon, 1, 2);
        baja = crearArticulo(ArticuloPrueba(121, "ACEITE DE BAJA").columna("estado", "B").precio(1, 1, 10));
        crearStock(baja, 1, 1);
        congelado = crearArticulo(ArticuloPrueba(122, "ACEITE CONGELADO").columna("estado", "C").precio(1, 1, 10));
        crearStock(congelado, 1, 1);
        sinPrecio = crearArticulo(ArticuloPrueba(123, "ACEITE SIN PRECIO").columna("estado", "A"));
        crearStock(sinPrecio, 1, 4);
        generado = crearArticulo(ArticuloPrueba(999000500, "ACEITE GENERADO").columna("estado", "A").precio(1, 1, 10));
        crearStock(generado, 1, 1);
        interes = crearArticulo(ArticuloPrueba(999100001, "INTERES ACEITE").columna("estado", "N").precio(1, 1, 10));
        crearStock(interes, 1, 1);
        t1 = std::make_unique<QLineEdit>();
        t2 = std::make_unique<QLineEdit>();
        t3 = std::make_unique<QLineEdit>();
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaArticulos::TearDown();
    }
    /// Las claves de las filas ofrecidas, en orden.
    static QList<qint64> Claves(const PantallaPrueba::BusquedaVista& v) {
        QList<qint64> l;
        for (const QString& c : v.Columna(0)) l << c.toLongLong();
        return l;
    }
    qint64 girasol = 0, aceitunas = 0, bidon = 0, baja = 0, congelado = 0, sinPrecio = 0, generado = 0, interes = 0;
    std::unique_ptr<QLineEdit> t1, t2, t3;
    clsArticulosFac art;
};

TEST_P(BusquedasArticulos, CadaBusquedaOfreceSusFilasConSusTitulos) {
    struct Caso {
        const char* miembro;
        std::function<void(clsArticulosFac&, QLineEdit*, QLineEdit*, QLineEdit*)> buscar;
        QList<qint64> claves;
        QString titulos;   // vacío = no se mira
    };
    const QString precio = ",Base,Unitario,Stock Acual,Costo";
    const std::vector<Caso> casos = {
        // Sin lista: cada fila de precios y de stock; el que no tiene precios, una vez; sin tope de código.
        {"FindCod lista 0", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod(x, y, z, 0); },
         {girasol, girasol, girasol, girasol, girasol, girasol, sinPrecio, aceitunas, bidon, generado},
         ",Codigo,Nombre" + precio},
        {"FindNom lista 1", [](auto& a, auto* x, auto* y, auto* z) { a.FindNom(x, y, z, 1); },
         {generado, girasol, girasol, girasol, girasol, aceitunas, bidon}, ",Nombre,Codigo,Cod. Proveedor" + precio},
        // No dados de baja, con precio en la lista y sublista, debajo de 999000000.
        {"FindCod1", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod1(x, y, z, 1, 1, 0); },
         {girasol, girasol, congelado, aceitunas, bidon}, ",Codigo,Nombre" + precio},
        {"FindNom1 sección 5", [](auto& a, auto* x, auto* y, auto* z) { a.FindNom1(x, y, z, 1, 1, 5); }, {girasol, girasol, bidon},
         ",Nombre,Codigo" + precio},
        {"FindCod2 empieza con 12", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod2(x, y, z, 1, 1, 0, 0, "12", 0); },
         {girasol, girasol, bidon}, ",Codigo,Nombre" + precio},
        {"FindCod2 contiene 12", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod2(x, y, z, 1, 1, 0, 1, "12", 0); },
         {girasol, girasol, aceitunas, bidon}, QString()},
        {"FindCod4 código de búsqueda", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod4(x, y, z, 1, 1, 0, 0, "x1", 0); },
         {girasol, girasol}, ",Cod. Proveedor,Cod. Interno,Nombre" + precio},
        // Un solo depósito: cada artículo una vez.
        {"FindCod5 depósito 1", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod5(x, y, z, 1, 1, 0, 1); },
         {girasol, congelado, aceitunas, bidon}, QString()},
        {"FindCodPro sección 5", [](auto& a, auto* x, auto* y, auto* z) { a.FindCodPro(x, y, z, 1, 1, 5, 1, "C+1", 0); },
         {girasol, girasol}, ",Cod. Proveedor,Cod. Interno,Nombre" + precio},
        // Sin sección busca el código de barras, ordena por el código interno.
        {"FindCodPro sin sección", [](auto& a, auto* x, auto* y, auto* z) { a.FindCodPro(x, y, z, 1, 1, 0, 0, "779", 0); },
         {girasol, girasol, aceitunas}, QString()},
        {"FindCodPro2 sin sección", [](auto& a, auto* x, auto* y, auto* z) { a.FindCodPro2(x, y, z, 1, 1, 0, 1, "AC", 0); },
         {aceitunas, girasol, girasol}, QString()},
        {"FindCodProv1", [](auto& a, auto* x, auto* y, auto* z) { a.FindCodProv1(x, y, z, 2, 1, 0); }, {girasol, girasol},
         ",Codigo Proveedor,Nombre" + precio},
        {"FindNomPI2 sin partir por +", [](auto& a, auto* x, auto* y, auto* z) { a.FindNomPI2(x, y, z, 1, 1, 0, 1, "ACE+GIR", 0); },
         {}, QString()},
        {"FindEstacion", [](auto& a, auto* x, auto* y, auto* z) { a.FindEstacion(x, y, z, 5, 3); }, {girasol, bidon},
         ",Nombre,Codigo"},
        // El stock con lo comprometido: los de baja no, los de intereses no (sí el generado).
        {"FindCod3", [](auto& a, auto* x, auto* y, auto* z) { a.FindCod3(x, y, z, 1, 1, 0); },
         {girasol, girasol, congelado, sinPrecio, aceitunas, bidon, generado},
         ",Codigo,Nombre,Stock Actual,Comprometido Clientes,Comprometido Proveedores,Pedido Clientes,Pedido Proveedores,Disponible"},
        {"FindNom3", [](auto& a, auto* x, auto* y, auto* z) { a.FindNom3(x, y, z, 1, 1, 0); },
         {congelado, generado, girasol, girasol, sinPrecio, aceitunas, bidon}, QString()},
    };
    // La ventana ofrece las filas ordenadas por su segunda columna.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.miembro);
        const auto vista = PantallaPrueba::ContestarBusqueda(0, [&] { c.buscar(art, t1.get(), t2.get(), t3.get()); });
        if (c.claves.isEmpty()) {
            EXPECT_FALSE(vista.abrio);
            EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen registros para buscar"));
            continue;
        }
        EXPECT_EQ(vista.titulo, "Artículos");
        EXPECT_EQ(Claves(vista), c.claves);
        if (!c.titulos.isEmpty()) {
            EXPECT_EQ(vista.titulos.join(","), c.titulos);
        }
    }
}

TEST_P(BusquedasArticulos, LaEleccionLlegaALosCuadrosYCargaElArticulo) {
    // FindCod1: clave, código y nombre a los cuadros; el artículo queda cargado.
    PantallaPrueba::ContestarBusqueda(4, [&] { art.FindCod1(t1.get(), t2.get(), t3.get(), 1, 1, 0); });
    EXPECT_EQ(t1->text().toLongLong(), aceitunas);
    EXPECT_EQ(t2->text(), "512");
    EXPECT_EQ(t3->text(), "ACEITUNAS");
    EXPECT_EQ(art.Campos("ArticuloFacId").toLongLong(), aceitunas);

    // FindCodProv: el tercer cuadro recibe el nombre.
    t1->clear();
    PantallaPrueba::ContestarBusqueda(1, [&] { art.FindCodProv(t1.get(), t2.get(), t3.get(), 1, 1, 0); });
    EXPECT_EQ(t2->text(), "779120");
    EXPECT_EQ(t3->text(), "ACEITE GIRASOL");

    // Cancelar no escribe nada; el id de antes se vuelve a cargar.
    t1->setText(QString::number(bidon));
    t2->setText("quedó");
    PantallaPrueba::ContestarBusqueda(0, [&] { art.FindNom1(t1.get(), t2.get(), t3.get(), 1, 1, 0); });
    EXPECT_EQ(t2->text(), "quedó");
    EXPECT_EQ(art.Campos("ArticuloFacId").toLongLong(), bidon);

    // FindCod2 en la pantalla de facturación: código y nombre en TxtBuscar 8 y 9, con la clave.
    QWidget facturador;
    facturador.setObjectName("FrmFacturador1");
    QLineEdit* cuadros[2];
    for (int i = 0; i < 2; ++i) {
        cuadros[i] = new QLineEdit(&facturador);
        cuadros[i]->setObjectName("TxtBuscar");
        cuadros[i]->setProperty("Index", 8 + i);
    }
    t1->clear();
    clsArticulosFac otro;
    PantallaPrueba::ContestarBusqueda(4, [&] { otro.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 1, "12", 0, QString(), &facturador); });
    EXPECT_EQ(cuadros[0]->text(), "1200");
    EXPECT_EQ(cuadros[1]->text(), "BIDON ACEITE GIRASOL");
    EXPECT_EQ(cuadros[1]->property("Tag").toString(), QString::number(bidon));
    EXPECT_TRUE(otro.GetStructure().IsNothing());   // no carga el artículo
    // En otra pantalla solo los tres cuadros.
    facturador.setObjectName("FrmOtra");
    cuadros[0]->clear();
    PantallaPrueba::ContestarBusqueda(1, [&] { otro.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 1, "12", 0, QString(), &facturador); });
    EXPECT_TRUE(cuadros[0]->text().isEmpty());
    EXPECT_EQ(t2->text(), "120");
}

TEST_P(BusquedasArticulos, LasColumnasDeCodigoSiguenALasOpciones) {
    // La opción 32 del usuario en 3 busca por el código del proveedor; vacía queda en "0".
    EXPECT_TRUE(basFunciones::OpcionUsuario(32).isEmpty());
    auto v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 1, "AC", 0); });
    EXPECT_FALSE(v.abrio);
    EXPECT_EQ(basFunciones::OpcionUsuario(32), "0");
    fijarOpcionUsuario(32, "3");
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 1, "AC", 0); });
    EXPECT_EQ(Claves(v), (QList<qint64>{aceitunas, girasol, girasol}));
    EXPECT_EQ(v.titulos.mid(1, 2).join(","), "Cod. Proveedor,Cod. Interno");
    fijarOpcionUsuario(32, "0");

    // Búsqueda por código de barras para la instalación que pasa quien llama (su valor "empresas").
    Opciones::Activar("OpcionBusquedasCodBarra", {{"empresas", "7"}});
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 0, "779", 8); });
    EXPECT_FALSE(v.abrio);
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 0, "779", 7); });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol, aceitunas}));
    Opciones::Apagar("OpcionBusquedasCodBarra");

    // Los usuarios designados (valor "usuarios") buscan por código de barras; los demás, no.
    Opciones::Activar("OpcionCodBarraUsuarios", {{"usuarios", QString::number(Sistema().UsuarioId + 1)}});
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCodPI2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 0, "779", 0); });
    EXPECT_FALSE(v.abrio);
    Opciones::Activar("OpcionCodBarraUsuarios", {{"usuarios", QString::number(Sistema().UsuarioId)}});
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCodPI2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 0, "779", 0); });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol, aceitunas}));
    Opciones::Apagar("OpcionCodBarraUsuarios");

    // "ace+gir": empieza con ace y después gir; con el catálogo espejo, contiene (y lo devuelve).
    int tipo = 0;
    v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindNom2(t1.get(), t2.get(), t3.get(), 1, 1, 0, tipo, "ace+gir", 0); });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol}));
    Opciones::Activar("OpcionCatalogoEspejo");
    v = PantallaPrueba::ContestarBusqueda(0, [&] {
        art.FindNom2(t1.get(), t2.get(), t3.get(), 1, 1, 0, tipo, "ace+gir", Sistema().EmpresaId);
    });
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol, bidon}));
    EXPECT_EQ(v.titulos.mid(1, 3).join(","), "Nombre,Cod. Proveedor,Cod. Interno");
    // El tercer cuadro acota por el comienzo del código de barras.
    t3->setText("779");
    v = PantallaPrueba::ContestarBusqueda(0, [&] {
        art.FindNom2(t1.get(), t2.get(), t3.get(), 1, 1, 0, tipo, "ace+gir", Sistema().EmpresaId);
    });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol}));
    Opciones::Apagar("OpcionCatalogoEspejo");
}

TEST_P(BusquedasArticulos, TextosRarosBuscanSinFallar) {
    // Apóstrofos, comodines y blancos van ligados: ninguna búsqueda falla.
    for (const char* texto : {"O'HIGGINS", "%", "ACE%", "   ", "\\", "_"}) {
        SCOPED_TRACE(texto);
        int tipo = 1;
        EXPECT_EQ(NumeroDeError([&] {
                      PantallaPrueba::ContestarBusqueda(0, [&] { art.FindNom2(t1.get(), t2.get(), t3.get(), 1, 1, 0, tipo, texto, 0); });
                      PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCodPro(t1.get(), t2.get(), t3.get(), 1, 1, 0, 1, texto, 0); });
                  }),
                  0);
    }
    // "%" es un comodín: lista todo lo activo con precio.
    const auto v = PantallaPrueba::ContestarBusqueda(0, [&] { art.FindCod2(t1.get(), t2.get(), t3.get(), 1, 1, 0, 0, "%", 0); });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, girasol, aceitunas, bidon}));
}

TEST_P(BusquedasArticulos, FindSeccMueveSoloConUnConjuntoYUnIdElegido) {
    const qint64 seccion = crearFila("Seccion", "Seccionid", {{"Nombre", "ACEITES"}, {"Codigo", 5}});
    const qint64 linea = crearFila("LineaArt", "LineaArtid", {{"Nombre", "COMESTIBLES"}, {"seccionid", seccion}, {"Codigo", 1}});
    EjecutarDirecto("UPDATE ArticulosFac SET lineaartid = ? WHERE ArticuloFacId = ?", {linea, bidon});
    clsArticulosFac nuevo;
    nuevo.Parametro("lineaart", "lineaartid");
    // Un objeto nuevo no tiene conjunto: elige y no se mueve.
    auto v = PantallaPrueba::ContestarBusqueda(1, [&] { nuevo.FindSecc(t1.get(), t2.get(), seccion); });
    EXPECT_EQ(v.titulo, "LineaArt");
    EXPECT_EQ(t1->text().toLongLong(), linea);
    EXPECT_EQ(t2->text(), "COMESTIBLES");
    EXPECT_TRUE(nuevo.GetStructure().IsNothing());
    // Con un conjunto abierto: pasa al primer artículo de esa línea.
    nuevo.GetByKey(girasol);
    t1->clear();
    PantallaPrueba::ContestarBusqueda(1, [&] { nuevo.FindSecc(t1.get(), t2.get(), seccion); });
    EXPECT_EQ(nuevo.Campos("ArticuloFacId").toLongLong(), bidon);
    // Con 0 o cancelando no se mueve.
    nuevo.GetByKey(girasol);
    t1->setText("0");
    PantallaPrueba::ContestarBusqueda(0, [&] { nuevo.FindSecc(t1.get(), t2.get(), seccion); });
    EXPECT_EQ(nuevo.Campos("ArticuloFacId").toLongLong(), girasol);
    // Los rubros de una sección y una línea.
    const qint64 rubro = crearFila("RubroArt", "RubroArtid", {{"Nombre", "ENVASADOS"}, {"seccionid", seccion}, {"LineaArtId", linea}});
    t1->clear();
    PantallaPrueba::ContestarBusqueda(1, [&] { nuevo.FindRubro(t1.get(), t2.get(), seccion, linea); });
    EXPECT_EQ(t1->text().toLongLong(), rubro);
}

TEST_P(BusquedasArticulos, FindYBuscarQuedanEnLaSeccionDelUsuario) {
    // Find: cualquier estado, sin los códigos del sistema, por nombre; la sección la lee de las opciones guardadas.
    auto v = PantallaPrueba::ContestarBusqueda(0, [&] { art.Find(t1.get(), t2.get()); });
    EXPECT_EQ(Claves(v), (QList<qint64>{congelado, baja, girasol, sinPrecio, aceitunas, bidon}));
    crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", 43}, {"nombre", "SECCION_USER"}, {"Estado", "5"}},
              Sistema().strBaseSistema);
    v = PantallaPrueba::ContestarBusqueda(2, [&] { art.Find(t1.get(), t2.get()); });
    EXPECT_EQ(Claves(v), (QList<qint64>{girasol, bidon}));
    EXPECT_EQ(art.Campos("ArticuloFacId").toLongLong(), bidon);
    // Buscar: la columna (verificada) igual al valor, en la sección.
    Recordset rs = art.Buscar("A", "estado");
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_NE(NumeroDeError([&] { art.Buscar("A", "estado; DROP TABLE ArticulosFac"); }), 0);
}

TEST_P(BusquedasArticulos, ElStockRestaLoQueSeLlevanLosClientesYSumaLoQueTraenLosProveedores) {
    // 10 en el depósito 1: 3 facturados sin entregar, 2 comprados sin recibir, 1 pedido que vence hoy
    // y 4 en órdenes de compra. Lo anulado y el pedido vencido no cuentan.
    EjecutarDirecto("UPDATE StockFac SET StkActual = 10 WHERE ArticuloFacId = ? AND DepositoId = 1", {girasol});
    const auto venta = [](const char* tipo, int numero, const char* estado, const QDate& vence, int pendiente) {
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, estado_c, fecvto_c) VALUES (?, 'A', 1, ?, ?, ?)",
                        {tipo, numero, estado, vence});
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, penrem_d) VALUES (?, 'A', 1, ?, 1, 120, ?)",
                        {tipo, numero, pendiente});
    };
    const auto compra = [](const char* tipo, int numero, const char* estado, int pendiente) {
        EjecutarDirecto("INSERT INTO cabfacp (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, codcli_cp, estado_cp) VALUES (?, 'A', 1, ?, 9, ?)",
                        {tipo, numero, estado});
        EjecutarDirecto("INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, codcli_dp, subnum_dp, codart_dp, penrem_dp) "
                        "VALUES (?, 'A', 1, ?, 9, 1, 120, ?)",
                        {tipo, numero, pendiente});
    };
    venta("FC", 1, "A", QDate(2026, 3, 1), 3);
    venta("FC", 2, "B", QDate(2026, 3, 1), 50);
    venta("PD", 3, "A", QDate(2026, 3, 10), 1);
    venta("PD", 4, "A", QDate(2026, 3, 9), 7);
    compra("FC", 5, "A", 2);
    compra("OC", 6, "A", 4);
    const QStringList columnas{"articulofacid", "codigo", "nombre_art", "stock_actual:N", "stock_comprometido_clientes:N",
                               "stock_comprometido_proveedores:N", "stock_pedido_clientes:N", "stock_pedido_proveedores:N", "stock_Disponible:N"};
    const QStringList esperadas{QString("%1|120|ACEITE GIRASOL|10.00|-3.00|2.00|-1.00|4.00|12.00").arg(girasol),
                                QString("%1|120|ACEITE GIRASOL|5.00|-3.00|2.00|-1.00|4.00|7.00").arg(girasol)};
    Recordset rs = clsFacturador().FindStock(1, 120);
    EXPECT_EQ(FilasTexto(rs, columnas), esperadas);
    // Todos los artículos (la consulta recorre los comprobantes de otro modo): las mismas filas
    // para este, y nada comprometido en los demás.
    const QStringList todas = FilasTexto(clsFacturador().FindStock(1, 0), columnas);
    const QString prefijo = QString("%1|").arg(girasol);
    QStringList deGirasol;
    for (const QString& f : todas) {
        if (f.startsWith(prefijo)) deGirasol << f;
        else EXPECT_TRUE(f.endsWith("|0.00|0.00|0.00|0.00|" + f.section('|', 3, 3))) << f.toStdString();
    }
    EXPECT_EQ(deGirasol, esperadas);
    // Con la sección del usuario, solo los comprobantes de esa sección.
    fijarOpcionUsuario(43, "5");
    rs = clsFacturador().FindStock(2, 120);
    EXPECT_EQ(Importe::Desde(rs.Valor("stock_Disponible")), Importe(10));
    EXPECT_EQ(rs.Info(1).Name.toLower(), "nombre_art");
}

ERP_INSTANCIAR_MOTORES(BusquedasArticulos);

} // namespace
