// Palabra "Menu": el árbol del menú principal escrito en la tabla Menu de la base de seguridad,
// la renumeración de una segunda corrida y las reglas de los códigos de nivel.
#include "EntornoPrueba.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include <optional>

namespace {

using Padre = std::optional<QString>;

// PadresMenu gives one parent per item, by position. Level 1 starts a group and has no value at
// all, which differs from the empty text of an entry with nothing open above it. Levels 2 and 3
// open submenus, 111 is an entry that closes the innermost one after itself, and the other codes
// used here (0, 7, 11) are plain entries under whatever is open.
TEST(MenuNiveles, LosCodigosDeNivelDanElPadreDeCadaItem) {
    struct Caso {
        const char* nombre;
        std::vector<basUsuarios::ItemNivel> items;
        // Parallel to items: padres[i] is the parent expected for items[i], so both lists need the
        // same length.
        std::vector<Padre> padres;
    };
    // Trace of the case with two submenu levels: G, S and T open one inside another; t1 and t2
    // belong to T, and t2 (111) closes it. Then s1 and s2 belong to S, s2 closes it, and g1 falls
    // back to G. A level 2 item goes back to the group even with submenus open, as R does after T.
    const Caso casos[] = {
        {"todos en 0: sin padre", {{"mnuAbm", 0}, {"mnuPadron", 0}, {"mnuSistema", 0}}, {"", "", ""}},
        {"grupos y entradas",
         {{"G", 1}, {"a", 11}, {"b", 11}, {"H", 1}, {"c", 0}, {"d", 7}},
         {std::nullopt, "G", "G", std::nullopt, "H", "H"}},
        {"un submenú que la última entrada cierra",
         {{"G", 1}, {"a", 11}, {"S", 2}, {"s1", 11}, {"s2", 111}, {"b", 11}},
         {std::nullopt, "G", "G", "S", "S", "G"}},
        {"dos niveles de submenú",
         {{"G", 1}, {"S", 2}, {"T", 3}, {"t1", 11}, {"t2", 111}, {"s1", 11}, {"s2", 111}, {"g1", 11}},
         {std::nullopt, "G", "S", "T", "T", "S", "S", "G"}},
        {"un segundo submenú después de cerrar el primero",
         {{"G", 1}, {"S", 2}, {"s", 111}, {"R", 2}, {"r", 11}},
         {std::nullopt, "G", "S", "G", "R"}},
        {"nivel 2 con P2 y nivel 3 con P1 igual a P2",
         {{"G", 1}, {"S", 2}, {"T", 3}, {"R", 2}, {"Q", 3}, {"q", 11}},
         {std::nullopt, "G", "S", "G", "R", "Q"}},
        {"nivel 3 sin coincidencia deja P1",
         {{"G", 1}, {"S", 2}, {"T", 3}, {"U", 3}},
         {std::nullopt, "G", "S", "S"}},
        {"111 sin nada abierto vacía todo", {{"x", 111}, {"y", 11}}, {"", ""}},
        {"un grupo nuevo olvida los submenús abiertos",
         {{"G", 1}, {"S", 2}, {"T", 3}, {"H", 1}, {"h", 11}, {"K", 2}},
         {std::nullopt, "G", "S", std::nullopt, "H", "H"}},
    };
    for (const Caso& c : casos) {
        // Adds the name of the case to any failure, since all cases share the same comparison
        // line.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(basUsuarios::PadresMenu(c.items), c.padres);
    }
}

// Fixture that runs the export with a prepared answer and reads the Menu table back. Tests compare
// the rows with MDIMenu::Items(), the source of the export.
class MenuExportar : public PruebaConSistema {
protected:
    struct Fila {
        qint64 id;
        QString nombre, real, padre;
        int sistema;
        // Kept as QVariant because these columns may hold NULL, which an int could not tell from
        // 0.
        QVariant borrado, nro;
    };
    // Ordered by MenuId, that is by order of insertion, so that positions can be compared with the
    // order of the menu. Rows of other systems are included.
    std::vector<Fila> Filas() {
        std::vector<Fila> r;
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("Select MenuId, Nombre, NombreReal, Padre, sistemaid, borrado, Nro from Menu order by MenuId"), {}, false,
            S());
        for (; !rs.Eof(); rs.MoveNext())
            r.push_back({rs.Valor(0).toLongLong(), rs.Valor(1).toString(), rs.Valor(2).toString(), rs.Valor(3).toString(),
                         rs.Valor(4).toInt(), rs.Valor(5), rs.Valor(6)});
        return r;
    }
    // The pointer refers into the vector passed in and is valid only while that vector lives
    // unchanged; nullptr when the name is missing.
    const Fila* Buscar(const std::vector<Fila>& filas, const QString& nombre) {
        for (const Fila& f : filas)
            if (f.nombre == nombre) return &f;
        return nullptr;
    }
    // The answer is queued before the call because GetDatosMenu asks for the database while it
    // runs. The result tells whether the table was written.
    bool Correr(const QString& respuesta = QStringLiteral("SISTEMA")) {
        dialogos().ResponderEntrada(respuesta);
        return basUsuarios::GetDatosMenu();
    }
};

TEST_P(MenuExportar, UnaTablaVaciaRecibeCadaItemEnElOrdenDelMenu) {
    ASSERT_TRUE(Correr());
    // La pregunta, con su título.
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().front().tipo, QString("entrada"));
    EXPECT_EQ(dialogos().Mostrados().front().texto, QString("Ingrese la base de datos de seguridad"));
    EXPECT_EQ(dialogos().Mostrados().front().titulo, QString("Base Seguridad"));
    // El nombre elegido queda con la escritura configurada.
    EXPECT_EQ(Sistema().strBaseSistema, S());

    const auto filas = Filas();
    const auto& items = MDIMenu::Items();
    // An ASSERT and not an EXPECT, because the loop below indexes filas with the positions of
    // items.
    ASSERT_EQ(filas.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].nombre);
        EXPECT_EQ(filas[i].nombre, QString::fromUtf8(items[i].nombre));
        // The '&' that marks the shortcut letter in a menu title is not stored.
        EXPECT_EQ(filas[i].real, QString::fromUtf8(items[i].titulo).remove('&'));
        EXPECT_EQ(filas[i].padre, QString());
        EXPECT_EQ(filas[i].sistema, 4);
        EXPECT_EQ(filas[i].borrado.toInt(), 0);
        // Numbers start at 1: the item at position 0 gets Nro 1.
        EXPECT_EQ(filas[i].nro.toInt(), int(i) + 1);
    }
    EXPECT_EQ(Buscar(filas, "mnuSistema")->real, QString("Sistema"));
    EXPECT_EQ(Buscar(filas, "mnuSegParametrosGenerales")->real, QString("Parametros Generales"));
}

TEST_P(MenuExportar, UnaSegundaCorridaSoloRenumeraYCorrigeTitulos) {
    ASSERT_TRUE(Correr());
    const auto antes = Filas();
    using basConexiones::EjecutarDirecto;
    // mnuPadron se agrega al menú después de la primera corrida.
    EjecutarDirecto(QStringLiteral("Delete from Menu where Nombre = 'mnuPadron'"), {}, S());
    // Spoils the title and parent of an existing row, which the second run has to restore without
    // creating a new row.
    EjecutarDirecto(QStringLiteral("Update Menu set NombreReal = 'Viejo', Padre = 'mnuX' where Nombre = 'mnuSistema'"), {}, S());
    EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, NombreReal, Padre, sistemaid, borrado, Nro) "
                                   "values ('mnuQuitado', 'Ya no está', '', 4, 0, 99)"),
                    {}, S());
    EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, NombreReal, Padre, sistemaid, borrado, Nro) "
                                   "values ('mnuSinMarca', 'Sin marca', '', 4, NULL, 5)"),
                    {}, S());
    // Same table but sistemaid 5. It is already marked as deleted and has its own number and
    // parent, so any change to it would show.
    EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, NombreReal, Padre, sistemaid, borrado, Nro) "
                                   "values ('mnuAjeno', 'De otro sistema', 'mnuY', 5, 1, 7)"),
                    {}, S());
    ASSERT_TRUE(Correr());
    const auto despues = Filas();
    // One row deleted, three inserted by hand and mnuPadron added again by the run: -1 + 3 + 1 =
    // +3.
    ASSERT_EQ(despues.size(), antes.size() + 3);

    // Las filas que estaban conservan su clave; los números se dan de nuevo en el orden del conjunto.
    int nro = 0;
    for (const Fila& f : despues) {
        if (f.nombre == "mnuQuitado" || f.nombre == "mnuAjeno" || f.nombre == "mnuPadron" || f.nombre == "mnuSinMarca") continue;
        SCOPED_TRACE(f.nombre.toStdString());
        const Fila* a = Buscar(antes, f.nombre);
        ASSERT_NE(a, nullptr);
        // Rows are updated in place. The key must not change, because other tables such as
        // MenuUsuarios refer to a menu by its MenuId.
        EXPECT_EQ(f.id, a->id);
        EXPECT_EQ(f.real, a->real);
        // The numbers must come out consecutive, so the gap left by mnuPadron is closed and later
        // items move down by one.
        EXPECT_EQ(f.nro.toInt(), ++nro);
        EXPECT_EQ(f.borrado.toInt(), 0);
    }
    // One less than the menu, because the loop skips mnuPadron.
    EXPECT_EQ(nro, int(MDIMenu::Items().size()) - 1);
    EXPECT_EQ(Buscar(despues, "mnuSistema")->real, QString("Sistema"));
    EXPECT_EQ(Buscar(despues, "mnuSistema")->padre, QString());
    // Un ítem que ya no está en el menú queda como estaba.
    EXPECT_EQ(Buscar(despues, "mnuQuitado")->nro.toInt(), 99);
    EXPECT_EQ(Buscar(despues, "mnuQuitado")->borrado.toInt(), 0);
    // Una fila sin marca se numera y queda viva; la agregada va después de todas las anteriores.
    EXPECT_EQ(Buscar(despues, "mnuSinMarca")->nro.toInt(), nro + 1);
    EXPECT_EQ(Buscar(despues, "mnuSinMarca")->borrado.toInt(), 0);
    // With N items in the menu, the surviving rows take 1 to N-1, mnuSinMarca takes N and
    // mnuPadron takes N+1. A new item therefore does not get its menu position on this run.
    EXPECT_EQ(Buscar(despues, "mnuPadron")->nro.toInt(), nro + 2);
    EXPECT_EQ(Buscar(despues, "mnuPadron")->real, QString("Padron de Clientes"));
    // Las filas de otro sistema no se tocan.
    const Fila* ajeno = Buscar(despues, "mnuAjeno");
    EXPECT_EQ(ajeno->nro.toInt(), 7);
    EXPECT_EQ(ajeno->borrado.toInt(), 1);
    EXPECT_EQ(ajeno->padre, QString("mnuY"));
}

TEST_P(MenuExportar, UnaBaseNoConfiguradaOUnSistemaSinAltaNoEscribenNada) {
    EXPECT_FALSE(Correr(QStringLiteral("master")));
    ASSERT_FALSE(dialogos().Textos().isEmpty());
    EXPECT_TRUE(dialogos().Textos().last().contains("no es una de las bases configuradas")) << dialogos().Textos().last().toStdString();
    EXPECT_TRUE(Filas().empty());
    // A rejected name must not replace the configured security base.
    EXPECT_EQ(Sistema().strBaseSistema, S());

    // Un nombre que no es identificador tampoco llega al SQL.
    EXPECT_FALSE(Correr(QStringLiteral("Sistema; drop table Menu")));
    EXPECT_TRUE(Filas().empty());

    dialogos().Limpiar();
    // The database name is accepted this time; what stops the export is that this system has no
    // record in it.
    Sistema().StrSistema = QStringLiteral("OTRO");
    EXPECT_FALSE(Correr());
    EXPECT_EQ(dialogos().Textos().last(), QString("El sistema no esta dado de alta en la Base de Sistemas"));
    EXPECT_EQ(dialogos().Mostrados().back().codigo, int(Dialogos::Exclamacion));
    EXPECT_TRUE(Filas().empty());
}

TEST_P(MenuExportar, ElTrabajoDeLaPalabraMenuTerminaBienSoloSiGrabo) {
    // The search returns a pointer to a callable, null when the word is not registered, hence the
    // ASSERT before calling through it.
    const auto* trabajo = Registro::Trabajos().Buscar(QStringLiteral("Menu"));
    ASSERT_NE(trabajo, nullptr);
    dialogos().ResponderEntrada(QStringLiteral("Contabilidad2"));
    // The job returns 1 when nothing was written and 0 when the export succeeded, the opposite
    // sense of the bool from GetDatosMenu.
    EXPECT_EQ((*trabajo)(QStringLiteral("Menu")), 1);
    dialogos().ResponderEntrada(S());
    EXPECT_EQ((*trabajo)(QStringLiteral("Menu")), 0);
    // Exactly one row per item, so the failed first attempt left nothing behind.
    EXPECT_EQ(Filas().size(), MDIMenu::Items().size());
}

TEST_P(MenuExportar, CancelarLaPreguntaDejaVaciaLaBaseDeSeguridad) {
    // The second argument set to false stands for cancelling the question instead of answering it.
    dialogos().ResponderEntrada(QString(), false);
    try {
        // The call may return or throw, and both are accepted. If it throws, the error must be an
        // ErrorErp whose Source names this method; any other exception fails the test.
        basUsuarios::GetDatosMenu();
    } catch (const ErrorErp& e) {
        // Sin base de seguridad las sentencias van a la base de la empresa.
        EXPECT_TRUE(e.Source.contains("basUsuarios.GetDatosMenu")) << e.Source.toStdString();
    }
    // Unlike a rejected name, which keeps the configured base, cancelling does replace it.
    EXPECT_EQ(Sistema().strBaseSistema, QString());
}

// Needed for the TEST_P cases of MenuExportar; MenuNiveles is a plain TEST and runs once without
// it.
ERP_INSTANCIAR_MOTORES(MenuExportar);

} // namespace
