// Opciones del usuario (configuser) y archivo por equipo.
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "core/datos/basConexiones.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "EntornoPrueba.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <set>

namespace {

// Fixture for loading the configuser options of a user. A test writes rows with items(), runs
// CargarConfigUsuario and reads the result through the globals, which outlive a single test. The
// system object is dropped before and after each test, so one that needs a user or base from it
// must create its own.
class OpcionesDeUsuario : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        SetSistema(nullptr);
    }
    void TearDown() override {
        SetSistema(nullptr);
        PruebaConBase::TearDown();
    }
    // Item n sits at index n itself, with no shift.
    static QString opcion(int n) { return Globales::OpcionesUsuario.at(n); }
    // Filas del usuario para los ítems dados; el Estado del ítem n es "<prefijo><n>" con blancos alrededor.
    void items(qint64 usuario, const QString& prefijo, int desde, int hasta, const std::set<int>& faltan = {}) {
        // The rows become permanent only at the Commit below; leaving earlier would give the load
        // nothing to read.
        basConexiones::Transaccion t(BasesPrueba::Sistema);
        // En desorden: la carga los ordena por ítem.
        for (int n = hasta; n >= desde; --n) {
            if (faltan.count(n)) continue;
            // With prefix "u7-" and n = 5 the stored Estado is "  u7-5 ". Item 43 alone carries
            // the name seccion_user, the row that the section checks depend on.
            basConexiones::Ejecutar(
                QStringLiteral("insert into configuser (usuarioid, item, nombre, Estado) values (?, ?, ?, ?)"),
                {usuario, n, n == 43 ? QStringLiteral("seccion_user") : QStringLiteral("item%1").arg(n),
                 QStringLiteral("  %1%2 ").arg(prefijo).arg(n)});
        }
        t.Commit();
    }
};

TEST_P(OpcionesDeUsuario, JuegoCompletoCadaOpcionTieneSuItem) {
    items(7, QStringLiteral("u7-"), 1, 75);
    basFunciones::CargarConfigUsuario(7, BasesPrueba::Sistema);
    // The blanks stored around each value must be gone: "  u7-5 " is read back as "u7-5".
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(opcion(n), QStringLiteral("u7-%1").arg(n)) << n;
    EXPECT_EQ(SeccionUsuario, QStringLiteral("u7-43"));
}

TEST_P(OpcionesDeUsuario, UnItemQueFaltaDejaSuOpcionVaciaYNoCorreLasDemas) {
    items(8, QStringLiteral("u8-"), 1, 75, {10});
    basFunciones::CargarConfigUsuario(8, BasesPrueba::Sistema);
    EXPECT_EQ(opcion(9), QStringLiteral("u8-9"));
    // If values were placed by row order, the tenth row, "u8-11", would land here and shift all
    // that follow.
    EXPECT_EQ(opcion(10), QString());
    EXPECT_EQ(opcion(11), QStringLiteral("u8-11"));
    EXPECT_EQ(opcion(75), QStringLiteral("u8-75"));
}

TEST_P(OpcionesDeUsuario, OtroInicioDeSesionNoHeredaNadaDelUsuarioAnterior) {
    items(7, QStringLiteral("u7-"), 1, 75);
    items(9, QStringLiteral("u9-"), 1, 5);
    // El objeto sistema da el usuario (el de facturación, si lo hay) y la base de seguridad.
    SetSistema(std::make_unique<clsSistema>());
    Sistema().UsuarioId = 7;
    Sistema().strBaseSistema = BasesPrueba::Sistema;
    // Without arguments the load takes the user and the base from the system object set just
    // above.
    basFunciones::CargarConfigUsuario();
    EXPECT_EQ(opcion(43), QStringLiteral("u7-43"));
    EXPECT_EQ(Globales::strSeccionUsuario, QStringLiteral("u7-43"));
    Sistema().UsuarioId = 9;
    basFunciones::CargarConfigUsuario();
    EXPECT_EQ(opcion(5), QStringLiteral("u9-5"));
    // User 9 has rows 1 to 5 only, so a load that merely overwrote what it found would leave
    // "u7-6" to "u7-75" in place.
    for (int n = 6; n <= 75; ++n) EXPECT_TRUE(opcion(n).isEmpty()) << n;
    EXPECT_TRUE(SeccionUsuario.isEmpty());
    EXPECT_TRUE(Globales::strSeccionUsuario.isEmpty());
    EXPECT_EQ(basFunciones::OpcionUsuario(5), QStringLiteral("u9-5"));
    // Numbers just outside 1 to 75 give an empty text instead of an error.
    EXPECT_EQ(basFunciones::OpcionUsuario(0), QString());
    EXPECT_EQ(basFunciones::OpcionUsuario(76), QString());
    // Una consulta que falla no informa nada y deja todo vacío.
    basFunciones::CargarConfigUsuario(9, QStringLiteral("base mala"));
    // Option 1 held "u9-1" before the failed query, so finding it empty proves that clearing does
    // not depend on a successful read.
    EXPECT_TRUE(opcion(1).isEmpty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(OpcionesDeUsuario, EstadoDeUnItem) {
    items(7, QStringLiteral("u7-"), 1, 3);
    // Inserted by hand because items() always writes a text, never NULL.
    basConexiones::EjecutarDirecto(
        QStringLiteral("insert into configuser (usuarioid, item, nombre, Estado) values (7, 4, 'nulo', NULL)"), {},
        BasesPrueba::Sistema);
    // Unlike the full load, this reading keeps the blanks as stored.
    EXPECT_EQ(basFunciones::EstadoItemUsuario(7, 2, BasesPrueba::Sistema).toString(), QStringLiteral("  u7-2 "));
    // A row with NULL gives a null value, while a missing row throws, as item 60 does below.
    EXPECT_TRUE(basFunciones::EstadoItemUsuario(7, 4, BasesPrueba::Sistema).isNull());
    try {
        basFunciones::EstadoItemUsuario(7, 60, BasesPrueba::Sistema);
        FAIL() << "un ítem inexistente es un error";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.endsWith(QStringLiteral(" | basFunciones.EstadoItemUsuario"))) << e.Source.toStdString();
    }
}

class ArchivoPorEquipo : public PruebaBase {
protected:
    void escribir(const QByteArray& contenido) {
        QFile f(QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("ConfigGralPC.erp")));
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
};

TEST_F(ArchivoPorEquipo, LeerConfigPC) {
    // Must run before the first escribir(), which creates the file.
    EXPECT_EQ(basFunciones::LeerConfigPC(5), QString()) << "sin archivo";
    escribir("0|cero|valor cero\n"
             "1|Impresora|  HP  \n"
             "7|solo dos\n"
             "8|a|b|c\n"
             "5|Descripción|  valor cinco  \n"
             "5|repetida|otro\n"
             " 9 |con blancos| nueve\n"
             "x|texto|nada\n");
    // Two lines have key 5: the first wins, and its value comes trimmed.
    EXPECT_EQ(basFunciones::LeerConfigPC(5), QStringLiteral("valor cinco"));
    EXPECT_EQ(basFunciones::LeerConfigPC(1), QStringLiteral("HP"));
    // The key is matched despite the blanks in " 9 ".
    EXPECT_EQ(basFunciones::LeerConfigPC(9), QStringLiteral("nueve"));
    EXPECT_EQ(basFunciones::LeerConfigPC(7), QString()) << "línea de dos campos";
    EXPECT_EQ(basFunciones::LeerConfigPC(8), QString()) << "línea de cuatro campos";
    EXPECT_EQ(basFunciones::LeerConfigPC(3), QString()) << "sin coincidencia";
    // A well-formed line for 0 exists, yet its value is not returned.
    EXPECT_EQ(basFunciones::LeerConfigPC(0), QString()) << "la entrada 0 no se lee";
    escribir("");
    EXPECT_EQ(basFunciones::LeerConfigPC(5), QString()) << "archivo vacío";
}

// TEST_P cases run only when instantiated; the TEST_F case above does not need it.
ERP_INSTANCIAR_MOTORES(OpcionesDeUsuario);

} // namespace
