// Búsquedas de partes por la ventana de búsqueda real: qué filas ofrece cada una según las opciones
// de la instalación y el usuario, qué escribe en los cuadros de quien busca, qué parte queda cargada,
// camiones y vehículos del taller, garantías e integrantes, y listas escritas con mala intención.
#include "clientes_prueba.h"
#include "PantallaPrueba.h"
#include "clients/basListaIds.h"
#include "clients/clsClientesCamiones.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QLineEdit>
#include <algorithm>

using PantallaPrueba::BusquedaVista;
using PantallaPrueba::ContestarBusqueda;

namespace {

// Los cuadros de una pantalla que busca una parte.
struct CuadrosBusq {
    // The searches take between two and five of these boxes. The tests still compare all five, so
    // a search that writes into a box it was not given fails the comparison.
    QLineEdit t1, t2, t3, t4, t5;
    // Writes all five boxes whatever the length of the list, because value(i) gives an empty text
    // past the end. Poner({}) therefore clears everything, and Poner({"7", "QUEDA", "QUEDA"}) also
    // empties t4 and t5.
    void Poner(const QStringList& textos) {
        QLineEdit* todos[] = {&t1, &t2, &t3, &t4, &t5};
        for (int i = 0; i < 5; ++i) todos[i]->setText(textos.value(i));
    }
    // The list has five texts in every case, so an expected list must be padded with "" for the
    // boxes that a search leaves alone.
    QStringList Textos() const { return {t1.text(), t2.text(), t3.text(), t4.text(), t5.text()}; }
};

} // namespace

// Fixture shared by the tests below. It adds a test system object to the registry fixture and a
// shortcut for changing the current user, whose id and own client decide what some installation
// options let through.
class BusquedasCliente : public PruebaPadron {
protected:
    // The base is set up first and the test system is built on top of it. TearDown undoes this in
    // the opposite order, so sistema_ does not outlive what the base prepared.
    void SetUp() override {
        PruebaPadron::SetUp();
        sistema_ = std::make_unique<SistemaDePrueba>();
    }
    // The reset must come before the base TearDown. Left to the destructor, sistema_ would still
    // exist while the base is being taken down.
    void TearDown() override {
        sistema_.reset();
        PruebaPadron::TearDown();
    }
    // Changes the user in the global Sistema(), so the value stays until the next call and each
    // case has to set its own. The ids are narrowed to 16 and 32 bits, which holds for the small
    // numbers used here. A clienteId of 0 means a user with no client of his own.
    static void usuario(int id, qint64 clienteId = 0) {
        Sistema().UsuarioId = qint16(id);
        Sistema().Clienteid = qint32(clienteId);
    }

private:
    std::unique_ptr<SistemaDePrueba> sistema_;
};

// Runs one table of cases against the same eight clients. Each case sets the options, the user and
// the filters, opens the search, cancels it and compares the names offered, order included.
TEST_P(BusquedasCliente, FilasOfrecidasSegunOpcionesUsuarioYFiltros) {
    // The category ids are fixed by hand because the cases and the options under test refer to
    // them by number, 7 for instance. The first element is spelled out as std::pair so that the
    // list gets its type; the remaining braces rely on it.
    for (auto [id, nombre] : {std::pair{1, "CLIENTES A"}, {3, "CLIENTES B"}, {7, "ASOCIADOS"}, {12, "SEGUROS"}, {13, "SALUD"}})
        crearCategoria(CategoriaPrueba(nombre).columna("CategoriaId", id));
    // Maps each name to its key, so the cases can be written with names while the filters receive
    // the numbers that the database assigned.
    QMap<QString, qint64> ids;
    // Una parte con la clave 0 no la ofrece nunca ninguna búsqueda.
    ids["CERO"] = crearCliente(ClientePrueba("CERO").nro(5).columna("ClienteId", 0).categoria(1));
    // Account numbers, categories and sellers are crossed on purpose. By name the order is ACOSTA,
    // BENITEZ, DIAZ, but by account it is 10, 1500, 2500, that is ACOSTA, DIAZ, BENITEZ, so a
    // search sorted by the wrong column fails.
    ids["ACOSTA"] = crearCliente(ClientePrueba("ACOSTA").nro(10).categoria(1).vendedor(2));
    ids["BENITEZ"] = crearCliente(ClientePrueba("BENITEZ").nro(2500).categoria(3).vendedor(1));
    // Account 9999 is the special one: the search by name offers it and the search by account
    // leaves it out, unless an option changes that.
    ids["CUENTA INTERNA"] = crearCliente(ClientePrueba("CUENTA INTERNA").nro(9999).categoria(1).vendedor(2));
    ids["DIAZ"] = crearCliente(ClientePrueba("DIAZ").nro(1500).categoria(7).vendedor(2));
    ids["ESPINOZA"] = crearCliente(ClientePrueba("ESPINOZA").nro(3000).categoria(7).vendedor(1));
    ids["FARIAS"] = crearCliente(ClientePrueba("FARIAS").nro(20).categoria(12).baja());
    // Baja Null: habilitada.
    ids["GIMENEZ"] = crearCliente(ClientePrueba("GIMENEZ").nro(4000).categoria(13).columna("Baja", QVariant()));
    // If the engine replaced the explicit 0 with a generated key, CERO would be an ordinary client
    // and every expected list would be wrong, so the test stops here.
    ASSERT_EQ(ids["CERO"], 0);

    // Chooses the search of the case: Nom runs FindNom, Cod runs FindCod and General runs Find.
    enum Miembro { Nom, Cod, General };
    struct Caso {
        const char* nombre;
        Miembro miembro;
        // Options to switch on, each with its values. An empty map still activates the option,
        // without values of its own; leaving the option out of the vector keeps it off. Client
        // names inside the values are replaced by keys before activation.
        std::vector<std::pair<const char*, QMap<QString, QString>>> opciones;
        int usuario;
        const char* propia;   // la parte del usuario (Sistema().Clienteid)
        // ctacte reaches only FindNom and FindCod. Find has no such argument, so the value has no
        // effect in the General cases.
        bool baja, ctacte;
        // Goes to strCategorias untouched, so the blank in " 1,3" is part of the test. With
        // SociosPorUsuario active the malformed "1,3) or (1=1" neither filters nor fails, while
        // without options the same text raises an error in the test of badly written lists.
        const char* categorias;
        const char* filtroIds;   // nombres de partes
        // Compared as a list, so the order counts too: by name for FindNom and Find, by account
        // number for FindCod.
        QStringList esperadas;   // nombres en el orden ofrecido
    };
    // What a search by name offers without filters. CERO is missing because its key is 0 and
    // FARIAS because it is disabled; GIMENEZ stays, since its Baja is Null.
    const QStringList todas{"ACOSTA", "BENITEZ", "CUENTA INTERNA", "DIAZ", "ESPINOZA", "GIMENEZ"};
    const QStringList sin9999{"ACOSTA", "BENITEZ", "DIAZ", "ESPINOZA", "GIMENEZ"};
    // Example with CuentasPorUsuario, user 24 and ctacte: ACOSTA (10) and DIAZ (1500) fall below
    // 2000, leaving 2500, 9999, 3000 and 4000, which by name gives BENITEZ, CUENTA INTERNA,
    // ESPINOZA, GIMENEZ. Example with "41=1, 36=3" in VendedorPorUsuario: user 41 is tied to
    // seller 1, so only BENITEZ and ESPINOZA remain, although the same user sees everything when
    // the option has no values.
    const Caso casos[] = {
        {"por nombre ofrece la 9999", Nom, {}, 1, "", false, false, "", "", todas},
        {"por nombre con las deshabilitadas", Nom, {}, 1, "", true, false, "", "",
         {"ACOSTA", "BENITEZ", "CUENTA INTERNA", "DIAZ", "ESPINOZA", "FARIAS", "GIMENEZ"}},
        {"por cuenta nunca la 9999", Cod, {}, 1, "", false, false, "", "", {"ACOSTA", "DIAZ", "BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"por cuenta con deshabilitadas, tampoco la 9999", Cod, {}, 1, "", true, false, "", "",
         {"ACOSTA", "FARIAS", "DIAZ", "BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"general sin deshabilitadas ni 9999", General, {}, 1, "", false, false, "", "", sin9999},
        {"general con deshabilitadas y la 9999", General, {}, 1, "", true, false, "", "",
         {"ACOSTA", "BENITEZ", "CUENTA INTERNA", "DIAZ", "ESPINOZA", "FARIAS", "GIMENEZ"}},
        {"categorías 1 y 3", Nom, {}, 1, "", false, false, " 1,3", "", {"ACOSTA", "BENITEZ", "CUENTA INTERNA"}},
        {"ids elegidos", Nom, {}, 1, "", false, false, "", "DIAZ,ACOSTA", {"ACOSTA", "DIAZ"}},
        {"cuentas: el usuario 4 no ve la 9999", Nom, {{"CuentasPorUsuario", {}}}, 4, "", false, false, "", "", sin9999},
        {"cuentas: otro usuario sí", Nom, {{"CuentasPorUsuario", {}}}, 5, "", false, false, "", "", todas},
        {"cuentas: 24 con cuenta corriente, desde 2000", Nom, {{"CuentasPorUsuario", {}}}, 24, "", false, true, "", "",
         {"BENITEZ", "CUENTA INTERNA", "ESPINOZA", "GIMENEZ"}},
        {"cuentas: 24 sin cuenta corriente, todas", Nom, {{"CuentasPorUsuario", {}}}, 24, "", false, false, "", "", todas},
        {"cuentas: 25 por cuenta", Cod, {{"CuentasPorUsuario", {}}}, 25, "", false, true, "", "",
         {"BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"cuentas configuradas", Nom, {{"CuentasPorUsuario", {{"desde2000", "60"}, {"sin9999", "60"}}}}, 60, "", false, true,
         "", "", {"BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"vendedor: 36 ve al vendedor 2", Nom, {{"VendedorPorUsuario", {}}}, 36, "", false, false, "", "",
         {"ACOSTA", "CUENTA INTERNA", "DIAZ"}},
        {"vendedor: 36 por cuenta", Cod, {{"VendedorPorUsuario", {}}}, 36, "", false, false, "", "", {"ACOSTA", "DIAZ"}},
        {"vendedor: 41 ve todas", Nom, {{"VendedorPorUsuario", {}}}, 41, "", false, false, "", "", todas},
        {"vendedor configurado", Nom, {{"VendedorPorUsuario", {{"", "41=1, 36=3"}}}}, 41, "", false, false, "", "",
         {"BENITEZ", "ESPINOZA"}},
        {"socios: la categoría 7 solo si es la propia", Nom, {{"SociosPorUsuario", {}}}, 50, "DIAZ", false, true, "", "",
         {"ACOSTA", "BENITEZ", "DIAZ", "GIMENEZ"}},
        {"socios: sin parte propia", Cod, {{"SociosPorUsuario", {}}}, 50, "", false, true, "", "",
         {"ACOSTA", "BENITEZ", "GIMENEZ"}},
        {"socios: el 44 ve también las partes de la opción", Nom, {{"SociosPorUsuario", {{"partes", "ESPINOZA"}}}}, 44, "",
         false, true, "", "", {"ACOSTA", "BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"socios: sin cuenta corriente ni categorías, sin filtro", Nom, {{"SociosPorUsuario", {}}}, 50, "", false, false, "",
         "", sin9999},
        {"socios: otras categorías no filtran", Nom, {{"SociosPorUsuario", {}}}, 50, "", false, false, "1,3) or (1=1", "",
         sin9999},
        {"categorías por usuario: el 40", Nom, {{"CategoriasPorUsuario", {}}}, 40, "", false, false, "", "", {"GIMENEZ"}},
        {"categorías por usuario: el 40, general con bajas", General, {{"CategoriasPorUsuario", {}}}, 40, "", true, false, "",
         "", {"FARIAS", "GIMENEZ"}},
        {"categorías por usuario: otro usuario", Cod, {{"CategoriasPorUsuario", {}}}, 41, "", false, false, "", "",
         {"ACOSTA", "DIAZ", "BENITEZ", "ESPINOZA", "GIMENEZ"}},
        {"ampliada con ids", Nom, {{"BusquedaAmpliada", {}}}, 1, "", false, false, "", "GIMENEZ,DIAZ", {"DIAZ", "GIMENEZ"}},
        {"ampliada por cuenta ofrece la 9999", Cod, {{"BusquedaAmpliada", {}}}, 1, "", false, false, "1", "",
         {"ACOSTA", "CUENTA INTERNA"}},
    };
    // Replaces names with keys as plain text and returns the changed copy, so "DIAZ,ACOSTA"
    // becomes two numbers in the same order and "41=1, 36=3" passes unchanged. This works because
    // no name in the map is contained in another; a new client called "DIAZ HNOS", for example,
    // could be replaced in part.
    auto conIds = [&](QString lista) {
        for (auto it = ids.constBegin(); it != ids.constEnd(); ++it) lista.replace(it.key(), QString::number(it.value()));
        return lista;
    };
    for (const auto& caso : casos) {
        // The options are global, so whatever the previous case activated would go on filtering
        // this one.
        Opciones::Limpiar();
        for (const auto& [opcion, valores] : caso.opciones) {
            QMap<QString, QString> v;
            for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) v.insert(it.key(), conIds(it.value()));
            Opciones::Activar(opcion, v);
        }
        // ids.value gives 0 for an unknown name as well, so a misspelt propia would silently
        // become a user without a client.
        usuario(caso.usuario, QString(caso.propia).isEmpty() ? 0 : ids.value(caso.propia));
        // A new instance per case, because a search can change strCategorias on the object, as the
        // end of this test checks.
        clsClientes c;
        c.strCategorias = caso.categorias;
        c.strFiltroId = conIds(caso.filtroIds);
        CuadrosBusq q;
        // The first argument is the answer given to the window: 0 cancels, a positive number picks
        // that row counting from 1, and -1 accepts the row marked on opening. Cancelling is enough
        // here, as only the rows offered matter.
        const BusquedaVista v = ContestarBusqueda(0, [&] {
            if (caso.miembro == Nom) c.FindNom(&q.t1, &q.t2, &q.t3, QString(), caso.baja, caso.ctacte);
            else if (caso.miembro == Cod) c.FindCod(&q.t1, &q.t2, &q.t3, QString(), caso.baja, caso.ctacte);
            else c.Find(&q.t1, &q.t2, QString(), caso.baja);
        });
        EXPECT_EQ(v.titulo, "Clientes") << caso.nombre;
        // Column 0 holds the key. FindCod shows the account in column 1 and the name in column 2,
        // while the other two searches have the name in column 1.
        EXPECT_EQ(v.Columna(caso.miembro == Cod ? 2 : 1), caso.esperadas) << caso.nombre;
        // The box started empty and the window was cancelled, so a key here would mean the search
        // wrote without a choice.
        EXPECT_EQ(q.t1.text(), "") << caso.nombre;
    }

    // La búsqueda de socios deja la categoría que eligió en la instancia.
    Opciones::Limpiar();
    // Activated without values, so the category left behind depends on the user alone: 8 for user
    // 44 and 7 for user 45.
    Opciones::Activar("SociosPorUsuario");
    usuario(44);
    clsClientes c;
    CuadrosBusq q;
    ContestarBusqueda(0, [&] { c.FindNom(&q.t1, &q.t2, &q.t3, QString(), false, true); });
    EXPECT_EQ(c.strCategorias, "8");
    // The instance is the same one and still holds the "8" of the previous search. Getting "7"
    // shows that FindCod replaces the earlier category instead of keeping it.
    usuario(45);
    ContestarBusqueda(0, [&] { c.FindCod(&q.t1, &q.t2, &q.t3, QString(), false, true); });
    EXPECT_EQ(c.strCategorias, "7");
}

// For each search, checks the window title, the column titles, the full row of GOMEZ and what
// reaches the boxes when that row is chosen. Every case runs twice: once cancelled to find the row
// and once choosing it.
TEST_P(BusquedasCliente, ColumnasYTitulosDeCadaBusqueda) {
    const qint64 cat = crearCategoria(CategoriaPrueba("ASOCIADOS"));
    // GOMEZ points to province 21, and the extended searches show its name, SANTA FE, instead of
    // the number.
    basConexiones::EjecutarDirecto("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (21, 'SANTA FE')");
    // Has a value in every column that some search shows, so an empty cell in his row can only
    // come from the search itself.
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ JUAN").nro(7).categoria(cat).cuit("20-12345678-6").doc("12345678")
                                          .vendedor(4)
                                          .columna("Calle", "BELGRANO").columna("Nro", 450).columna("Localidad", "ROSARIO")
                                          .columna("AFIPProvinciaId", 21).columna("Email", "jgomez@example.com")
                                          .columna("Tel1", "0341-4555555").columna("MOVIL", "341-155-0000"));
    // Sin número de calle; sin número de cuenta (FindCuit y los suyos no la ofrecen).
    crearCliente(ClientePrueba("PEREZ ROBERTO").nro(8).cuit("20-30111222-0").vendedor(4)
                     .columna("Calle", "MITRE").columna("Localidad", "CASILDA").columna("Email", "a@b.co"));
    const qint64 sinCuenta =
        crearCliente(ClientePrueba("SIN CUENTA").cuit("20-11111111-2").columna("Email", "   sincuenta@example.com "));
    // Sets the account to exactly 0. This client does have a CUIT, so its absence from FindCuit
    // can only be due to the account.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET NroCtaCte = 0 WHERE ClienteId = ?", {sinCuenta});
    const QString g = QString::number(gomez);

    struct Caso {
        const char* nombre;
        std::vector<const char*> opciones;
        // Receives the instance and the boxes as arguments so that the same search can be repeated
        // on the same objects in both passes.
        std::function<void(clsClientes&, CuadrosBusq&)> buscar;
        QString titulo;
        QStringList titulos;   // como los muestra la ventana (las ocultas vacías)
        QStringList filaGomez;
        QStringList cuadros;   // lo que recibieron los cuadros al elegir a GOMEZ
    };
    // The boxes are filled from the left with the columns of the row, hidden key included, up to
    // the number of boxes passed. Find takes two and gets key and name; FindCuit takes three and
    // gets key, CUIT and name. With BusquedaAmpliada the last column is Email, but adding
    // BusquedaConDireccion puts Direccion there, "BELGRANO 450".
    const Caso casos[] = {
        {"general", {}, [](clsClientes& c, CuadrosBusq& q) { c.Find(&q.t1, &q.t2, "G"); }, "Clientes",
         {"", "Cliente", "NroCta", "CUIT", "Categoria"}, {g, "GOMEZ JUAN", "7", "20-12345678-6", "ASOCIADOS"},
         {g, "GOMEZ JUAN", "", "", ""}},
        {"general con documento", {"DocumentoEnLugarDeCuit"}, [](clsClientes& c, CuadrosBusq& q) { c.Find(&q.t1, &q.t2); },
         "Clientes", {"", "Cliente", "NroCta", "NroDoc", "Categoria"}, {g, "GOMEZ JUAN", "7", "12345678", "ASOCIADOS"},
         {g, "GOMEZ JUAN", "", "", ""}},
        {"general ampliada", {"BusquedaAmpliada"}, [](clsClientes& c, CuadrosBusq& q) { c.Find(&q.t1, &q.t2); }, "Clientes",
         {"", "Cliente", "NroCta", "CUIT", "Categoria", "Provincia", "Localidad", "Email"},
         {g, "GOMEZ JUAN", "7", "20-12345678-6", "ASOCIADOS", "SANTA FE", "ROSARIO", "jgomez@example.com"},
         {g, "GOMEZ JUAN", "", "", ""}},
        {"por nombre ampliada con dirección", {"BusquedaAmpliada", "BusquedaConDireccion"},
         [](clsClientes& c, CuadrosBusq& q) { c.FindNom(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "Nombre", "NroCtaCte", "Categoria", "Provincia", "Localidad", "Direccion"},
         {g, "GOMEZ JUAN", "7", "ASOCIADOS", "SANTA FE", "ROSARIO", "BELGRANO 450"}, {g, "GOMEZ JUAN", "7", "", ""}},
        {"por cuenta ampliada", {"BusquedaAmpliada"}, [](clsClientes& c, CuadrosBusq& q) { c.FindCod(&q.t1, &q.t2, &q.t3); },
         "Clientes", {"", "NroCtaCte", "Nombre", "Categoria", "Provincia", "Localidad", "Email"},
         {g, "7", "GOMEZ JUAN", "ASOCIADOS", "SANTA FE", "ROSARIO", "jgomez@example.com"}, {g, "7", "GOMEZ JUAN", "", ""}},
        {"por nombre", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindNom(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "Nombre", "NroCtaCte", "Categoria"}, {g, "GOMEZ JUAN", "7", "ASOCIADOS"}, {g, "GOMEZ JUAN", "7", "", ""}},
        {"por cuenta", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindCod(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "NroCtaCte", "Nombre", "Categoria"}, {g, "7", "GOMEZ JUAN", "ASOCIADOS"}, {g, "7", "GOMEZ JUAN", "", ""}},
        {"por CUIT", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindCuit(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "CUIT", "Nombre", "Localidad", "Categoria"}, {g, "20-12345678-6", "GOMEZ JUAN", "BELGRANO 450 - ROSARIO", "ASOCIADOS"},
         {g, "20-12345678-6", "GOMEZ JUAN", "", ""}},
        {"por documento", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindDni(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "NroDoc", "Nombre", "Localidad", "Categoria"}, {g, "12345678", "GOMEZ JUAN", "BELGRANO 450 - ROSARIO", "ASOCIADOS"},
         {g, "12345678", "GOMEZ JUAN", "", ""}},
        {"por teléfono", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindTel(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "Tel1", "Nombre", "Localidad", "Categoria"}, {g, "0341-4555555", "GOMEZ JUAN", "BELGRANO 450 - ROSARIO", "ASOCIADOS"},
         {g, "0341-4555555", "GOMEZ JUAN", "", ""}},
        {"por celular", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindMovil(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "Movil", "Nombre", "Localidad", "Categoria"}, {g, "341-155-0000", "GOMEZ JUAN", "BELGRANO 450 - ROSARIO", "ASOCIADOS"},
         {g, "341-155-0000", "GOMEZ JUAN", "", ""}},
        {"por correo", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindNomEmail(&q.t1, &q.t2, &q.t3); }, "Clientes",
         {"", "Nombre", "NroCtaCte", "Email"}, {g, "GOMEZ JUAN", "7", "jgomez@example.com"}, {g, "GOMEZ JUAN", "7", "", ""}},
        {"del vendedor por nombre", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindNomV(&q.t1, &q.t2, &q.t3, 4); }, "Clientes",
         {"", "Nombre", "NroCtaCte", "Categoria"}, {g, "GOMEZ JUAN", "7", "ASOCIADOS"}, {g, "GOMEZ JUAN", "7", "", ""}},
        {"del vendedor por cuenta", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindCodV(&q.t1, &q.t2, &q.t3, 4); }, "Clientes",
         {"", "NroCtaCte", "Nombre", "Categoria"}, {g, "7", "GOMEZ JUAN", "ASOCIADOS"}, {g, "7", "GOMEZ JUAN", "", ""}},
        {"socios por cuenta", {}, [](clsClientes& c, CuadrosBusq& q) { c.FindCodNoMdi(&q.t1, &q.t2, &q.t3); }, "Socios",
         {"", "NroCtaCte", "Nombre"}, {g, "7", "GOMEZ JUAN"}, {g, "7", "GOMEZ JUAN", "", ""}},
    };
    for (const auto& caso : casos) {
        Opciones::Limpiar();
        for (const char* o : caso.opciones) Opciones::Activar(o);
        clsClientes c;
        CuadrosBusq q;
        // Elige a GOMEZ donde esté.
        int filaGomez = 0;
        // First pass, cancelled: it only reads the rows and leaves the boxes empty for the second
        // one.
        BusquedaVista v = ContestarBusqueda(0, [&] { caso.buscar(c, q); });
        // Looks for the row by its key, not by its name. The result counts from 1, as
        // ContestarBusqueda expects, so 0 is left to mean not found.
        for (int i = 0; i < v.filas.size(); ++i)
            if (v.filas[i].value(0) == g) filaGomez = i + 1;
        // Has to stop the case: with 0, the index filaGomez - 1 below would be -1, and the second
        // pass would cancel instead of choosing.
        ASSERT_GT(filaGomez, 0) << caso.nombre;
        EXPECT_EQ(v.titulo, caso.titulo) << caso.nombre;
        EXPECT_EQ(v.titulos, caso.titulos) << caso.nombre;
        EXPECT_EQ(v.filas[filaGomez - 1], caso.filaGomez) << caso.nombre;
        ContestarBusqueda(filaGomez, [&] { caso.buscar(c, q); });
        EXPECT_EQ(q.Textos(), caso.cuadros) << caso.nombre;
        // Choosing must also load the client into the instance, not just fill the boxes.
        EXPECT_EQ(c.Campos("ClienteId").toLongLong(), gomez) << caso.nombre;
    }

    // Correo de más de seis letras (sin los blancos del final): el de PEREZ tiene seis.
    Opciones::Limpiar();
    clsClientes c;
    CuadrosBusq q;
    EXPECT_EQ(ContestarBusqueda(0, [&] { c.FindNomEmail(&q.t1, &q.t2, &q.t3); }).Columna(1),
              (QStringList{"GOMEZ JUAN", "SIN CUENTA"}));
    // Por CUIT, en orden de CUIT y sin la cuenta 0; sin número de calle, la calle y un blanco.
    const BusquedaVista cuits = ContestarBusqueda(0, [&] { c.FindCuit(&q.t1, &q.t2, &q.t3); });
    // SIN CUENTA has CUIT 20-11111111-2 and would come first if it were offered, ahead of
    // 20-12345678-6.
    EXPECT_EQ(cuits.Columna(1), (QStringList{"20-12345678-6", "20-30111222-0"}));
    // The double blank is expected: one follows the street, the number adds nothing, and then
    // comes " - " with the town.
    EXPECT_EQ(cuits.filas.value(1).value(3), "MITRE  - CASILDA");
}

// Follows the boxes and the loaded client through the possible outcomes: a row chosen, the marked
// row accepted, a cancelled window and a search with no rows. The order of the steps matters,
// since several start from the client or the boxes left by the previous one.
TEST_P(BusquedasCliente, LaEleccionLlenaLosCuadrosYCargaLaParte) {
    const qint64 cat = crearCategoria(CategoriaPrueba("PROVEEDORES"));
    const qint64 sinCuit = crearCliente(ClientePrueba("ALFA SIN CUIT").nro(30).categoria(cat));
    const qint64 beta = crearCliente(ClientePrueba("BETA SRL").nro(31).cuit("30-71555444-1").columna("Localidad", "FUNES"));
    const qint64 gamma = crearCliente(ClientePrueba("GAMMA SA").nro(32).cuit("30-70123456-8"));
    clsClientes c;
    CuadrosBusq q;

    // Una celda Null llega como texto vacío; los cuadros en el orden de las columnas.
    q.Poner({"x", "viejo", "viejo"});
    ContestarBusqueda(1, [&] { c.FindCuit(&q.t1, &q.t2, &q.t3); });   // sin CUIT: primero en orden de CUIT
    // The second box held "viejo" and must end up empty: a Null CUIT overwrites the old text
    // instead of leaving it there.
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(sinCuit), "", "ALFA SIN CUIT", "", ""}));
    EXPECT_EQ(c.Campos("Nombre").toString(), "ALFA SIN CUIT");
    EXPECT_EQ(c.Campos("CategoriaId").toLongLong(), cat);

    // El texto tipeado marca la fila al abrir; aceptarla carga esa parte.
    const BusquedaVista v = ContestarBusqueda(-1, [&] { c.FindNom(&q.t1, &q.t2, &q.t3, "b"); });
    // filaInicial counts from 1, hence the subtraction. A lower case "b" is enough to mark BETA
    // SRL, so the match ignores case.
    EXPECT_EQ(v.filas.value(v.filaInicial - 1).value(1), "BETA SRL");
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(beta), "BETA SRL", "31", "", ""}));
    EXPECT_EQ(c.Campos("Localidad").toString(), "FUNES");

    // Cancelar con el id de antes en Txt1 vuelve a cargar esa parte; con Txt1 vacío, nada.
    ASSERT_TRUE(c.GetByKey(gamma));
    // The instance is on GAMMA while the boxes name BETA. Ending on BETA shows that the cancelled
    // search really reloaded from Txt1 and did not just keep what it had.
    q.Poner({QString::number(beta), "BETA SRL", "31"});
    EXPECT_TRUE(ContestarBusqueda(0, [&] { c.FindCod(&q.t1, &q.t2, &q.t3); }).abrio);
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), beta);
    clsClientes nueva;
    q.Poner({});
    ContestarBusqueda(0, [&] { nueva.FindNom(&q.t1, &q.t2, &q.t3); });
    EXPECT_TRUE(nueva.GetStructure().IsNothing());

    // Sin filas: el mensaje, los cuadros quedan; con un id en Txt1 esa parte se carga igual.
    dialogos().Limpiar();
    // No client has category 999, so the filter is valid but leaves no rows.
    c.strCategorias = "999";
    q.Poner({QString::number(gamma), "GAMMA SA", "32"});
    // Row 1 is requested but there is no window to answer, so abrio is false and only the message
    // is shown.
    EXPECT_FALSE(ContestarBusqueda(1, [&] { c.FindNom(&q.t1, &q.t2, &q.t3); }).abrio);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, "No existen registros para buscar");
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, "Busquedas...");
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(gamma), "GAMMA SA", "32", "", ""}));
    // The instance was on BETA. It moves to GAMMA because the key in Txt1 is read even though the
    // window never opened.
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), gamma);
    q.Poner({});
    nueva.strCategorias = "999";
    ContestarBusqueda(1, [&] { nueva.FindNom(&q.t1, &q.t2, &q.t3); });
    EXPECT_TRUE(nueva.GetStructure().IsNothing());

    // Promotores: las secciones con su id a la vista; la parte cargada no cambia.
    basConexiones::EjecutarDirecto("INSERT INTO Secciones (Nombre, Localidad) VALUES ('ZONA SUR', 'CASILDA')");
    basConexiones::EjecutarDirecto("INSERT INTO Secciones (Nombre, Localidad) VALUES ('ZONA NORTE', 'RAFAELA')");
    // The key is read back instead of assumed, because the database assigns it. ZONA NORTE was
    // inserted second but comes first by name, so it is the row chosen below.
    const QString norte = ValorConsulta("SELECT SeccionId FROM Secciones WHERE Nombre = 'ZONA NORTE'").toString();
    // The "999" of the earlier step is still in the instance and would leave the last FindNom
    // without rows, and so without a window.
    c.strCategorias.clear();
    ASSERT_TRUE(c.GetByKey(gamma));
    const BusquedaVista p = ContestarBusqueda(1, [&] { c.FindPromotor(&q.t1, &q.t2, &q.t3); });
    EXPECT_EQ(p.titulo, "Promotores");
    EXPECT_EQ(p.titulos, (QStringList{"ID", "Nombre", "Localidad"}));
    EXPECT_EQ(q.Textos(), (QStringList{norte, "ZONA NORTE", "RAFAELA", "", ""}));
    // Txt1 now holds the key of a section, not of a client. Using it to load a client, as the
    // other searches do, would take the instance off GAMMA.
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), gamma);

    // Socios: su propia ventana, no la compartida.
    const BusquedaVista s = ContestarBusqueda(1, [&] { c.FindNomNoMdi(&q.t1, &q.t2, &q.t3); });
    EXPECT_TRUE(s.propia);
    EXPECT_EQ(s.titulo, "Socios");
    EXPECT_EQ(s.titulos, (QStringList{"", "Nombre", "NroCtaCte"}));
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), sinCuit);
    EXPECT_FALSE(ContestarBusqueda(0, [&] { c.FindNom(&q.t1, &q.t2, &q.t3); }).propia);
}

// Checks which clients count as truck owners and which trucks the workshop search lists. The two
// rules differ: the owner searches accept a truck whose brand is missing, and the workshop one
// does not.
TEST_P(BusquedasCliente, DuenosDeCamionesYVehiculosDelTaller) {
    // The blanks at the end of this brand, of plate "AB123CD " and of model "STRALIS 410 " are
    // deliberate: the workshop search must trim them before joining the parts.
    crearMarca(1, "IVECO ");
    crearMarca(2, "SCANIA");
    const qint64 ohiggins = crearCliente(ClientePrueba("O'HIGGINS HNOS.").nro(3));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ ROBERTO").nro(5).baja());
    crearCliente(ClientePrueba("SIN CAMIONES").nro(2));
    const qint64 stralis = crearCamion(CamionPrueba(ohiggins, "AB123CD ").marca(1, "STRALIS 410 ").acoplado("AC456EF").chofer("RIVAS"));
    // Marked as deleted, yet the workshop search still lists it and its owner still counts as
    // having trucks.
    const qint64 scania = crearCamion(CamionPrueba(ohiggins, "OKR512").marca(2, "G 410").chofer("MOLINA").columna("borrado", 1));
    // Brand 9 does not exist, which keeps this truck out of the workshop search. It is the only
    // truck GOMEZ has, so it is also what makes him an owner in FindNomT.
    const qint64 sinMarca = crearCamion(CamionPrueba(gomez, "AD870KL").marca(9, "ATEGO").chofer("GOMEZ JUAN"));
    crearCamion(CamionPrueba(perez, "XYZ999").marca(2, "R 450").chofer("PEREZ"));
    clsClientes c;
    CuadrosBusq q;

    // Dueños de camiones, una vez cada uno; los deshabilitados solo con blnBaja.
    const BusquedaVista duenos = ContestarBusqueda(2, [&] { c.FindNomT(&q.t1, &q.t2, &q.t3, "O"); });
    // O'HIGGINS has two trucks and takes a single row. SIN CAMIONES is missing for having none and
    // PEREZ for being disabled.
    EXPECT_EQ(duenos.Columna(1), (QStringList{"GOMEZ JUAN", "O'HIGGINS HNOS."}));
    EXPECT_EQ(duenos.titulos, (QStringList{"", "Nombre", "NroCtaCte"}));
    // Una instancia nueva no carga nada: los cuadros quedan llenos.
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(ohiggins), "O'HIGGINS HNOS.", "3", "", ""}));
    EXPECT_TRUE(c.GetStructure().IsNothing());
    // The order is by account: 1, 3 and 5. PEREZ comes in only because the last argument asks for
    // the disabled ones.
    EXPECT_EQ(ContestarBusqueda(0, [&] { c.FindCodT(&q.t1, &q.t2, &q.t3, QString(), true); }).Columna(2),
              (QStringList{"GOMEZ JUAN", "O'HIGGINS HNOS.", "PEREZ ROBERTO"}));
    // Con una parte ya leída, va a la elegida.
    ASSERT_TRUE(c.GetByKey(perez));
    ContestarBusqueda(1, [&] { c.FindCodT(&q.t1, &q.t2, &q.t3); });
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(gomez), "1", "GOMEZ JUAN", "", ""}));
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), gomez);

    // Taller: un renglón por camión con marca, de partes habilitadas ("dominio-MARCA modelo").
    const BusquedaVista taller = ContestarBusqueda(1, [&] { c.FindNomTaller(&q.t1, &q.t2, &q.t3, &q.t4, &q.t5); });
    EXPECT_EQ(taller.titulos, (QStringList{"", "Nombre", "NroCtaCte", "Vehiculo", "VehiculoId"}));
    // Both rows belong to the same client, so ordering by name does not say which truck goes
    // first. The copy is sorted to keep the check independent of the engine.
    QStringList vehiculos = taller.Columna(3);
    vehiculos.sort();
    EXPECT_EQ(vehiculos, (QStringList{"AB123CD-IVECO STRALIS 410", "OKR512-SCANIA G 410"}));
    // Compared with the row actually shown first, and not with a fixed truck, because either of
    // the two may be there.
    EXPECT_EQ(q.t4.text(), taller.filas[0][3]);
    EXPECT_EQ(q.t5.text(), taller.filas[0][4]);
    EXPECT_EQ(c.Campos("ClienteId").toLongLong(), ohiggins);
    const BusquedaVista tallerCod = ContestarBusqueda(0, [&] { c.FindCodTaller(&q.t1, &q.t2, &q.t3, &q.t4, &q.t5); });
    EXPECT_EQ(tallerCod.titulos, (QStringList{"", "NroCtaCte", "Nombre", "Vehiculo", "VehiculoId"}));
    QStringList claves = tallerCod.Columna(4);
    // The keys are compared as numbers: as text, "10" would go before "9" and the check would
    // depend on how many digits they have.
    std::sort(claves.begin(), claves.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    EXPECT_EQ(claves, (QStringList{QString::number(stralis), QString::number(scania)}));

    // Los camiones se leen por su clase: el de la marca que falta y el borrado también.
    clsClientesCamiones camiones;
    // Reading by key does not go through the conditions of the workshop search, so the truck left
    // out there for its brand can be loaded here.
    ASSERT_TRUE(camiones.GetByKey(sinMarca));
    EXPECT_EQ(camiones.Campos("ChoferNombre").toString(), "GOMEZ JUAN");
    ASSERT_TRUE(camiones.GetByKey(scania));
    EXPECT_EQ(camiones.ModuloName(), "clsClientesCamiones");
    EXPECT_EQ(camiones.TablaName(), "ClientesCamiones");
}

// Checks trucks in three places: the search, the step by step navigation and the grid. mlngFiltro
// limits the first two to one owner and has no effect on the third.
TEST_P(BusquedasCliente, BusquedaYNavegacionDeCamionesPorDueno) {
    crearMarca(1, "IVECO");
    const qint64 ohiggins = crearCliente(ClientePrueba("O'HIGGINS HNOS.").nro(3));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    const qint64 c1 = crearCamion(CamionPrueba(ohiggins, "OKR512").acoplado("TDA908").chofer("MOLINA").marca(1));
    const qint64 c2 = crearCamion(CamionPrueba(gomez, "AD870KL").chofer("GOMEZ JUAN"));
    // Created last but first by plate, so order by plate and order of creation can be told apart.
    // Being marked as deleted does not take it out of the search.
    const qint64 c3 = crearCamion(CamionPrueba(ohiggins, "AB123CD").acoplado("AC456EF").chofer("RIVAS").columna("borrado", 1));
    // Un camión sin dueño en el padrón no aparece en la búsqueda.
    crearCamion(CamionPrueba(999, "HUERFANO"));

    clsClientesCamiones camiones;
    QLineEdit id, dominio;
    const BusquedaVista todos = ContestarBusqueda(2, [&] { camiones.Find(&id, &dominio); });
    EXPECT_EQ(todos.titulo, "Camiones");
    EXPECT_EQ(todos.titulos, (QStringList{"", "Camion", "Acoplado", "Chofer"}));
    // Sorted by plate. Row 2 is therefore AD870KL, the truck of GOMEZ, which is the one chosen in
    // this search.
    EXPECT_EQ(todos.Columna(1), (QStringList{"AB123CD", "AD870KL", "OKR512"}));
    EXPECT_EQ(id.text(), QString::number(c2));
    EXPECT_EQ(dominio.text(), "AD870KL");
    EXPECT_EQ(camiones.Campos("ClienteId").toLongLong(), gomez);

    // Limitada a un dueño: búsqueda y navegación (la grilla no).
    camiones.mlngFiltro = ohiggins;
    EXPECT_EQ(ContestarBusqueda(0, [&] { camiones.Find(&id, &dominio); }).Columna(1), (QStringList{"AB123CD", "OKR512"}));
    // With the filter set, the walk by plate is AB123CD and then OKR512. AD870KL lies between them
    // but belongs to GOMEZ, so it is skipped.
    camiones.MoveFirst("ChasisDominio");
    EXPECT_EQ(camiones.Campos("ClienteCamionId").toLongLong(), c3);
    camiones.MoveNext("ChasisDominio");
    EXPECT_EQ(camiones.Campos("ClienteCamionId").toLongLong(), c1);
    // Already on the last truck of the owner: moving on stays there, without leaving the filter or
    // emptying the record.
    camiones.MoveNext("ChasisDominio");
    EXPECT_EQ(camiones.Campos("ClienteCamionId").toLongLong(), c1);
    Grilla grilla;
    camiones.Cargar_Grilla(grilla);
    // One header row plus three trucks. The truck of GOMEZ is there in spite of the filter, and
    // the one with no registered owner is not.
    ASSERT_EQ(grilla.Rows(), 4);
    EXPECT_EQ(grilla.TextMatrix(1, 1), "GOMEZ JUAN");
    EXPECT_EQ(grilla.TextMatrix(2, 1), "O'HIGGINS HNOS.");
    EXPECT_EQ(grilla.TextMatrix(3, 1), "O'HIGGINS HNOS.");
    // The grid goes by owner name, and within O'HIGGINS OKR512 comes before AB123CD, so it does
    // not follow the order by plate of the search.
    EXPECT_EQ(grilla.TextMatrix(2, 3), "OKR512");
}

// A list of ids that is not well formed must end in an error with nothing shown, written or
// loaded. The second half checks that a quote in the text being searched for causes no trouble.
TEST_P(BusquedasCliente, ListasMalEscritasNoListanNadaYLosTextosNoEntranAlSql) {
    // Three names that differ only in the character after the O: a blank, a quote and nothing.
    // Marking the right one requires the quote to be compared as it is.
    crearCliente(ClientePrueba("O HIGGINS").nro(1));
    const qint64 ohiggins = crearCliente(ClientePrueba("O'HIGGINS HNOS.").nro(2));
    crearCliente(ClientePrueba("OHIGGINS SA").nro(3));
    // Counted before the cases, because one of the lists contains a DELETE. The same number at the
    // end shows that it was not executed.
    const qint64 antes = ValorConsulta("SELECT COUNT(*) FROM Clientes").toLongLong();
    const QString lista = basListaIds::MensajeListaInvalida();

    struct Caso {
        const char* nombre;
        // May be empty: the first three cases put the bad list in the instance itself and have no
        // option to prepare.
        std::function<void()> preparar;
        std::function<void(clsClientes&, CuadrosBusq&)> buscar;
    };
    // Covers the places where a list comes from: strCategorias, strFiltroId, the users of an
    // option and its user=seller pairs. "1=2=3" is not a valid pair because it has two equal
    // signs.
    const Caso casos[] = {
        {"categorías", {}, [](clsClientes& c, CuadrosBusq& q) {
             c.strCategorias = "1,3) or (1=1";
             c.FindNom(&q.t1, &q.t2, &q.t3);
         }},
        {"categorías en la general", {}, [](clsClientes& c, CuadrosBusq& q) {
             c.strCategorias = "1); DELETE FROM Clientes; --";
             c.Find(&q.t1, &q.t2);
         }},
        {"ids", {}, [](clsClientes& c, CuadrosBusq& q) {
             c.strFiltroId = "0) OR (1=1";
             c.FindNomEmail(&q.t1, &q.t2, &q.t3);
         }},
        {"usuarios de una opción", [] { Opciones::Activar("CategoriasPorUsuario", {{"usuarios", "40 OR 1=1"}}); },
         [](clsClientes& c, CuadrosBusq& q) { c.FindCod(&q.t1, &q.t2, &q.t3); }},
        {"vendedores de una opción", [] { Opciones::Activar("VendedorPorUsuario", {{"", "1=2=3"}}); },
         [](clsClientes& c, CuadrosBusq& q) { c.FindNom(&q.t1, &q.t2, &q.t3); }},
    };
    for (const auto& caso : casos) {
        Opciones::Limpiar();
        if (caso.preparar) caso.preparar();
        dialogos().Limpiar();
        clsClientes c;
        CuadrosBusq q;
        // The 7 in Txt1 would normally make the search try to load that client. Since the error
        // comes first, the boxes keep their text and the instance stays without data.
        q.Poner({"7", "QUEDA", "QUEDA"});
        QString descripcion;
        // Row 1 is requested in case a window did open: a choice would then change the boxes and
        // the checks below would notice it.
        const int n = NumeroDeError([&] { ContestarBusqueda(1, [&] { caso.buscar(c, q); }); }, nullptr, &descripcion);
        EXPECT_EQ(n, 1) << caso.nombre;
        EXPECT_EQ(descripcion, lista) << caso.nombre;
        // The notice that there are no records must not appear either: a badly written list is an
        // error, not a search without results.
        EXPECT_TRUE(dialogos().Mostrados().empty()) << caso.nombre;
        EXPECT_EQ(q.Textos(), (QStringList{"7", "QUEDA", "QUEDA", "", ""})) << caso.nombre;
        EXPECT_TRUE(c.GetStructure().IsNothing()) << caso.nombre;
    }
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toLongLong(), antes);

    // El texto buscado va a la ventana, no a la consulta: marca justo esa parte.
    Opciones::Limpiar();
    clsClientes c;
    CuadrosBusq q;
    const BusquedaVista v = ContestarBusqueda(-1, [&] { c.FindNom(&q.t1, &q.t2, &q.t3, "O'HIGGINS"); });
    // All three clients are offered: the text only decides which row is marked and does not reduce
    // the list.
    EXPECT_EQ(v.filas.size(), 3);
    EXPECT_EQ(q.t1.text(), QString::number(ohiggins));
    EXPECT_EQ(c.Campos("Nombre").toString(), "O'HIGGINS HNOS.");
}

// In both searches the row shows another person, a guarantor or a family member, but its hidden
// key is that of the account holder, so choosing it loads the holder.
TEST_P(BusquedasCliente, GarantiasEIntegrantesCarganAlTitular) {
    const qint64 cat = crearCategoria(CategoriaPrueba("ASOCIADOS"));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).categoria(cat));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ ROBERTO").nro(2).baja());
    // These six values count as a guarantor without a name: empty, a dot, a zero, only blanks, a
    // zero followed by blanks, and Null. None of them may appear in the search.
    for (const QVariant& sinNombre : {QVariant(""), QVariant("."), QVariant("0"), QVariant("   "), QVariant("0  "), QVariant()})
        crearReferencia(ReferenciaPrueba(gomez, sinNombre));
    crearReferencia(ReferenciaPrueba(gomez, "ZAPATA LUIS").doc("20111222"));
    crearReferencia(ReferenciaPrueba(perez, "ALVAREZ ANA").doc("27333444"));
    crearSocio(SocioPrueba(gomez, "GOMEZ ANA").columna("NroDoc", "40111222"));
    crearSocio(SocioPrueba(gomez, "GOMEZ PEDRO").baja(QDate(2023, 1, 5)));
    // A Null leaving date means the person is still a member, the same as in GOMEZ ANA, who has no
    // leaving date set here.
    crearSocio(SocioPrueba(perez, "PEREZ LUCIA").columna("BajAfi", QVariant()));
    clsClientes c;
    CuadrosBusq q;

    // Las garantías con nombre, también las de titulares deshabilitados, por nombre.
    const BusquedaVista g = ContestarBusqueda(2, [&] { c.FindGarantia(&q.t1, &q.t2); });
    EXPECT_EQ(g.titulo, "Garantías de Socios");
    EXPECT_EQ(g.titulos, (QStringList{"", "Garantia", "Titular", "NroDoc", "Categoria"}));
    // Eight guarantors were created and only the two with a real name remain. The test stops if
    // not, since the next lines read both rows by index.
    ASSERT_EQ(g.filas.size(), 2);
    // PEREZ is disabled and has no category: the row appears all the same, with the category as an
    // empty text.
    EXPECT_EQ(g.filas[0], (QStringList{QString::number(perez), "ALVAREZ ANA", "PEREZ ROBERTO", "27333444", ""}));
    EXPECT_EQ(g.filas[1], (QStringList{QString::number(gomez), "ZAPATA LUIS", "GOMEZ JUAN", "20111222", "ASOCIADOS"}));
    // Txt1 gets the key of the holder and Txt2 the name of the guarantor, so the two boxes
    // describe different people.
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(gomez), "ZAPATA LUIS", "", "", ""}));
    EXPECT_EQ(c.Campos("Nombre").toString(), "GOMEZ JUAN");

    // Integrantes: sin los de baja propia, salvo con blnBaja; la baja del titular no cuenta.
    const BusquedaVista i = ContestarBusqueda(2, [&] { c.FindIntegrante(&q.t1, &q.t2); });
    EXPECT_EQ(i.titulo, "Integrantes Grupo Familiar");
    EXPECT_EQ(i.titulos, (QStringList{"", "Integrante", "Titular", "NroDoc", "Categoria"}));
    // GOMEZ PEDRO is out because of his own leaving date. PEREZ LUCIA stays although her holder is
    // disabled, and as row 2 she is the one chosen.
    EXPECT_EQ(i.Columna(1), (QStringList{"GOMEZ ANA", "PEREZ LUCIA"}));
    EXPECT_EQ(q.Textos(), (QStringList{QString::number(perez), "PEREZ LUCIA", "", "", ""}));
    EXPECT_EQ(c.Campos("Nombre").toString(), "PEREZ ROBERTO");
    EXPECT_EQ(ContestarBusqueda(0, [&] { c.FindIntegrante(&q.t1, &q.t2, QString(), true); }).Columna(1),
              (QStringList{"GOMEZ ANA", "GOMEZ PEDRO", "PEREZ LUCIA"}));
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters. The
// name given here must be that of the fixture class.
ERP_INSTANCIAR_MOTORES(BusquedasCliente);
