// El primer inicio del programa crea la empresa de demostración con su año de trabajo, y "Sistema" ›
// "Cerrar Cesión" deja entrar con otro usuario de ejemplo sin cerrar las ventanas abiertas. Un ingreso
// no graba nada, ningún día; las ventas del mostrador llevan el número de CAJERO de la base de
// seguridad. La demostración es la base que tiene la marca de su creación: una empresa
// que ya existe con el nombre "DEMO" no recibe nada de ella.
#include "../core/demo_soporte.h"
#include "core/base/Entorno.h"
#include "core/base/Importe.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QFileInfo>
#include <QMdiArea>

namespace {

TEST_F(Demostracion, ElPrimerInicioTraeElAnioYCerrarCesionEntraConOtroUsuario) {
    bool ingreso = false;
    Arrancar([&](MDIMenu& m) {
        EXPECT_EQ(m.Panel(2), QString("Usuario:ADMIN"));
        // El año de trabajo, en la base de la empresa que creó el inicio.
        EXPECT_GT(basConexiones::GetRs("SELECT COUNT(*) FROM MovCaja WHERE Fecha >= ?", {QDateTime(QDate(2026, 1, 1), QTime(0, 0))})
                      .Valor(0)
                      .toInt(),
                  80);
        Recordset a = basConexiones::GetRs("SELECT SUM(Debe), SUM(Haber) FROM Asientos");
        EXPECT_EQ(Importe::Desde(a.Valor(0)), Importe::Desde(a.Valor(1)));
        m.EjecutarMenu(QStringLiteral("mnuLibroDiario"));
        ASSERT_EQ(m.Area()->subWindowList().size(), 1);
        // La ventana de ingreso de "Cerrar Cesión" (aquí contestada como la contestaría el usuario).
        MDIMenu::SetIngreso([&](MDIMenu*) {
            ingreso = true;
            ASSERT_EQ(basUsuarios::VrificaUsuario("CONTADOR", "contador"), 0);
        });
        m.EjecutarMenu(QStringLiteral("mnuCerrarCesion"));
        MDIMenu::SetIngreso({});
        EXPECT_EQ(m.Panel(2), QString("Usuario:CONTADOR"));
        EXPECT_EQ(m.Area()->subWindowList().size(), 1);
    });
    EXPECT_TRUE(ingreso);
}

// Lo que graba un comprobante, en la empresa y en la seguridad: sus filas y sus contadores.
QStringList FotoComprobantes() {
    QStringList f;
    for (const char* sql : {"SELECT tipooo_c, letraa_c, sucurs_c, numero_c, asient_c FROM CabFac ORDER BY 1, 2, 3, 4",
                            "SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM Asientos", "SELECT COUNT(*), SUM(Total) FROM IVA",
                            "SELECT COUNT(*), SUM(Importe) FROM CtaCte", "SELECT COUNT(*) FROM DetFac", "SELECT COUNT(*) FROM MovCaja"}) {
        for (Recordset rs = basConexiones::GetRs(QString::fromLatin1(sql)); !rs.Eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.FieldCount(); ++i) c << rs.Valor(i).toString();
            f << c.join(QLatin1Char('|'));
        }
    }
    for (Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT coduse, SUCURS, numfca, numfcb, NumAsiento FROM numeros ORDER BY coduse"), {},
                                             false, QStringLiteral("DEMOSEGURIDAD"));
         !rs.Eof(); rs.MoveNext())
        f << QStringLiteral("numeros %1|%2|%3|%4|%5").arg(rs.Valor(0).toString(), rs.Valor(1).toString(), rs.Valor(2).toString(),
                                                         rs.Valor(3).toString(), rs.Valor(4).toString());
    return f;
}

TEST_F(Demostracion, DosIngresosEnDosDiasNoGrabanNada) {
    QStringList creada;
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 12, 17), QTime(8, 0)); });
    Arrancar([&](MDIMenu&) {
        creada = FotoComprobantes();
        ASSERT_EQ(basUsuarios::VrificaUsuario("CONSULTA", "consulta"), 0);
        EXPECT_EQ(FotoComprobantes(), creada);
    });
    ASSERT_FALSE(creada.isEmpty());
    // Al otro día, el primer ingreso (el automático de ADMIN) y el de CAJERO.
    basMain::LiberarInstancia();
    basConexiones::CerrarConexiones();
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 12, 18), QTime(8, 0)); });
    Arrancar([&](MDIMenu& m) {
        EXPECT_EQ(m.Panel(2), QString("Usuario:ADMIN"));
        EXPECT_EQ(FotoComprobantes(), creada);
        ASSERT_EQ(basUsuarios::VrificaUsuario("cajero", "cajero"), 0);
        EXPECT_EQ(FotoComprobantes(), creada);
    });
}

// Las ventas del mostrador son de CAJERO, buscado por su nombre en la base de seguridad: si allí tiene
// otro número (se lo dio de alta otra vez), el arranque se lo pone a sus ventas.
TEST_F(Demostracion, LasVentasDelMostradorSonDeCajeroPorSuNombre) {
    const auto usuarios = [] {
        QStringList u;
        for (Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT DISTINCT usuarioid_c FROM CabFac WHERE sucurs_c = 7 AND letraa_c = 'B' "
                                                                "AND asient_c BETWEEN 31000001 AND 31000004"));
             !rs.Eof(); rs.MoveNext())
            u << rs.Valor(0).toString();
        return u;
    };
    const auto cajero = [] {
        return basConexiones::GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = 'CAJERO'"), {}, false, QStringLiteral("DEMOSEGURIDAD"))
            .Valor(0)
            .toString();
    };
    Arrancar([&](MDIMenu&) { EXPECT_EQ(usuarios(), QStringList{cajero()}); });
    basMain::LiberarInstancia();
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Usuarios SET UsuarioId = 9 WHERE Nombre = 'CAJERO'"), {}, QStringLiteral("DEMOSEGURIDAD"));
    basConexiones::CerrarConexiones();
    Arrancar([&](MDIMenu&) {
        EXPECT_EQ(cajero(), "9");
        EXPECT_EQ(usuarios(), QStringList{"9"});
    });
}

// Una empresa real guardada con el nombre de la demostración (y su base de seguridad con el de la de
// la demostración): sin la marca que deja la creación de la demostración, no recibe sus datos, ni sus
// usuarios, ni sus archivos, ni el ingreso automático como ADMIN aunque su ADMIN tenga la clave de
// demostración.
TEST_F(Demostracion, UnaEmpresaLlamadaDemoSinLaMarcaNoRecibeNada) {
    using basConexiones::EjecutarDirecto;
    const QString datos = carpeta() + "/datos";
    basConexiones::strBaseEmpresa = QStringLiteral("DEMO");
    basConexiones::strConexion = basConexiones::ArmarCadena(QStringLiteral("SQLite"), datos, QStringLiteral("demo"), QString(), QStringLiteral("DEMO"));
    basConexiones::RegistrarBase(QStringLiteral("DEMO"), QStringLiteral("empresa"));
    basConexiones::RegistrarBase(QStringLiteral("DEMOSEGURIDAD"), QStringLiteral("sistema"));
    const QString seg = QStringLiteral("DEMOSEGURIDAD");
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET Nombre = 'COOPERATIVA REAL'"));
    EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId, "
                                   "Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa Real Ltda.', '', 'Mitre 10', '4444', "
                                   "'30-71610450-4', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')"),
                    {}, seg);
    EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (Nombre, PassWord, Deshabilitado) VALUES ('ADMIN', ?, 0)"),
                    {basFunciones::HashClave(QStringLiteral("demo"))}, seg);
    EjecutarDirecto(QStringLiteral("INSERT INTO Perfiles (Nombre, UsuarioFacturacion) VALUES ('TODO', 0)"), {}, seg);
    EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) SELECT MAX(p.PerfilId), MAX(u.UsuarioId), 4 "
                                   "FROM Perfiles p, Usuarios u WHERE p.Nombre = 'TODO' AND u.Nombre = 'ADMIN'"),
                    {}, seg);
    EjecutarDirecto(QStringLiteral("INSERT INTO Menu (Nombre, sistemaid, borrado) VALUES ('mnuSistema', 4, 0)"), {}, seg);
    EjecutarDirecto(QStringLiteral("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT p.PerfilId, m.MenuId, m.Nombre, 4 "
                                   "FROM Perfiles p, Menu m WHERE p.Nombre = 'TODO' AND m.Nombre = 'mnuSistema'"),
                    {}, seg);
    basConexiones::CerrarConexiones();

    bool ingresoMostrado = false;
    MDIMenu::SetIngreso([&](MDIMenu*) {
        ingresoMostrado = true;
        ASSERT_EQ(basUsuarios::VrificaUsuario("ADMIN", "demo"), 0);
    });
    Arrancar([&](MDIMenu& m) {
        EXPECT_NE(m.windowTitle(), QString("Software Educativo"));
        EXPECT_EQ(basConexiones::GetRs("SELECT Nombre FROM Parametros").Valor(0).toString(), "COOPERATIVA REAL");
        for (const char* t : {"MovCaja", "CabFac", "IVA", "CtaCte"})
            EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).Valor(0).toInt(), 0) << t;
        EXPECT_EQ(basConexiones::GetRs("SELECT COUNT(*) FROM Usuarios", {}, false, seg).Valor(0).toInt(), 1);
        EXPECT_EQ(basConexiones::GetRs("SELECT Empresa FROM Parametros", {}, false, seg).Valor(0).toString(), "Cooperativa Real Ltda.");
    });
    MDIMenu::SetIngreso({});
    EXPECT_TRUE(ingresoMostrado) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(datos + "/romaneo.dbf"));
}

} // namespace
