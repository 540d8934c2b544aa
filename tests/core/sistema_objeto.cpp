// El objeto sistema: la fila de parámetros de la empresa, sus contadores, los datos de la
// empresa, los derechos de los menús y las dos consultas del plan de cuentas.
#include "arranque_soporte.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;
using basConexiones::Tabla;

namespace {

// Exercises the clsSistema object reached through Sistema(), against a real database. Most tests
// follow the same path: AbrirRs reads the parameter row, Campos reads or changes it in memory, and
// grabar sends the pending changes; EnLaBase then queries the table separately to compare. Others
// cover counters, company data, menu rights and ledger accounts. The last part starts this same
// executable twice as child processes that compete for one counter, and checks that the numbers
// handed out don't repeat.
class ObjetoSistema : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sistema_ = std::make_unique<SistemaDePrueba>();
    }
    // Reverse order of SetUp: the system object is destroyed while the test database is still in
    // place.
    void TearDown() override {
        sistema_.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<SistemaDePrueba> sistema_;
    // Runs a new query, so it shows what is stored and not the changes pending in the system
    // object. The column name is pasted into the SQL text, so pass literals here.
    QVariant EnLaBase(const QString& columna) {
        Recordset rs = GetRs(QStringLiteral("Select %1 from Parametros").arg(columna));
        return rs.Valor(0);
    }
};

TEST_P(ObjetoSistema, NombreEnMayusculasYDosCambiosEnUnaSolaGrabacion) {
    clsSistema& s = Sistema();
    s.AbrirRs();
    // Writing Nombre trims and upper-cases it at once, before saving, and the column name is
    // matched without regard to case.
    s.Campos("Nombre", "  Cooperativa del Sur  ");
    EXPECT_EQ(s.Campos("nombre").toString(), QString("COOPERATIVA DEL SUR"));
    s.Campos("CajaPrefijo", 7);
    s.Campos("RutaFox", "arbol");
    EXPECT_EQ(EnLaBase("CajaPrefijo"), QVariant());   // nada llega a la base antes de grabar
    EXPECT_TRUE(s.grabar());
    // Still one row: grabar updates the row that was read instead of inserting another.
    EXPECT_EQ(GetRs("Select count(*) from Parametros").Valor(0).toInt(), 1);
    EXPECT_EQ(EnLaBase("Nombre").toString(), QString("COOPERATIVA DEL SUR"));
    EXPECT_EQ(EnLaBase("CajaPrefijo").toInt(), 7);
    EXPECT_EQ(EnLaBase("RutaFox").toString(), QString("arbol"));
    EXPECT_EQ(s.Campos("CajaPrefijo").toInt(), 7);
}

TEST_P(ObjetoSistema, LaTablaDeOtraBaseConElMismoNombreNoLePrestaSusColumnas) {
    // La base de seguridad tiene su propia tabla Parametros, sin las columnas de la empresa: leerla
    // antes no puede dejar sin grabar una columna de la de la empresa (ni la de un paso posterior).
    GetRs("SELECT * FROM parametros", {}, false, QString::fromLatin1(BasesPrueba::Sistema));
    clsSistema& s = Sistema();
    s.AbrirRs();
    s.Campos("ResumenEmailNroCtaCte", 7);
    s.Campos("CajaPrefijo", 3);
    EXPECT_TRUE(s.grabar());
    EXPECT_EQ(EnLaBase("ResumenEmailNroCtaCte").toInt(), 7);
    EXPECT_EQ(EnLaBase("CajaPrefijo").toInt(), 3);
}

TEST_P(ObjetoSistema, UnaColumnaInexistenteOLaFilaSinLeerFallanConSuOrigen) {
    clsSistema& s = Sistema();
    // AbrirRs hasn't run yet, so even a real column can't be found. Reading reports its origin as
    // .Get Campos and writing, further down, as .Let Campos.
    try {
        s.Campos("CajaPrefijo");
        FAIL() << "sin AbrirRs no hay columnas";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::ItemNoEncontrado);
        EXPECT_TRUE(e.Source.endsWith(" | clsSistema | .Get Campos")) << e.Source.toStdString();
    }
    s.AbrirRs();
    EXPECT_THROW(s.Campos("NoEsColumna"), ErrorErp);
    try {
        s.Campos("NoEsColumna", 1);
        FAIL();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.endsWith(" | clsSistema | .Let Campos"));
    }
}

TEST_P(ObjetoSistema, UnaGrabacionRechazadaSeInformaYSeVeLoQueHayEnLaBase) {
    clsSistema& s = Sistema();
    s.AbrirRs();
    // This has to come after AbrirRs: the object still holds the old value while the table holds
    // 9. When grabar tries to write 5, the value it read no longer matches and the save is
    // rejected.
    EjecutarDirecto("Update Parametros set CajaPrefijo = 9");   // otro puesto cambió el contador
    s.Campos("CajaPrefijo", 5);
    try {
        s.grabar();
        FAIL() << "la grabación sobre un valor cambiado por otro debe informarse";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::RegistroModificado);
        EXPECT_TRUE(e.Source.contains("clsSistema.grabar")) << e.Source.toStdString();
    }
    EXPECT_EQ(EnLaBase("CajaPrefijo").toInt(), 9);
    // After the rejection the object shows 9, not the rejected 5, and no transaction stays open,
    // so the caller can decide again from current data.
    EXPECT_EQ(s.Campos("CajaPrefijo").toInt(), 9);
    EXPECT_FALSE(basConexiones::HayTransaccion());
}

TEST_P(ObjetoSistema, TomarNumeroSumaUnoEnLaBaseYNoPisaCambiosPendientes) {
    clsSistema& s = Sistema();
    s.AbrirRs();
    EXPECT_EQ(s.TomarNumero("NDAInteres"), 1);   // Null cuenta como 0
    // The increment happens in the table without calling grabar, and the object's own copy follows
    // it, as the next line shows.
    EXPECT_EQ(s.TomarNumero("ndainteres"), 2);
    EXPECT_EQ(s.Campos("NDAInteres").toInt(), 2);
    s.Campos("RutaFox", "pendiente");
    // A pending change to another column must survive: the counter goes from 2 to 3 while RutaFox
    // keeps its unsaved text.
    EXPECT_EQ(s.TomarNumero("NDAInteres"), 3);
    EXPECT_EQ(s.Campos("RutaFox").toString(), QString("pendiente"));
    EXPECT_EQ(EnLaBase("NDAInteres").toInt(), 3);
    // The column name can't travel as a query parameter, so text that isn't a column name must be
    // refused. The count afterwards confirms the row is still there.
    EXPECT_THROW(s.TomarNumero("NDAInteres = 0; Delete from Parametros; --"), ErrorErp);
    EXPECT_EQ(GetRs("Select count(*) from Parametros").Valor(0).toInt(), 1);
}

TEST_P(ObjetoSistema, LeyendaYCuentaDePercepcionFijaAlLeerLaFila) {
    EjecutarDirecto("Update Parametros set LEYENDA = ?", {QString("Bienvenidos")});
    clsSistema& s = Sistema();
    s.UsuarioId = 12;
    // The option names user 12 and account 345. It takes effect inside AbrirRs, so both the option
    // and UsuarioId have to be set before that call.
    Opciones::Activar("OpcionCuentaPercepcionFija", {{"usuario", "12"}, {"cuenta", "345"}});
    s.AbrirRs();
    EXPECT_EQ(s.LEYENDA, QString("Bienvenidos"));
    EXPECT_EQ(s.Campos("VentasCtaContablePercep").toInt(), 345);
    EXPECT_TRUE(s.getRsSys().HayCambios());   // cambio pendiente: lo graba el próximo grabar
    s.UsuarioId = 13;
    // Reading again discards the unsaved 345, and since user 13 doesn't match the option, the
    // column shows the Null stored in the table.
    s.AbrirRs();
    EXPECT_TRUE(s.Campos("VentasCtaContablePercep").isNull());
    EjecutarDirecto("Update Parametros set LEYENDA = NULL");
    s.AbrirRs();
    EXPECT_EQ(s.LEYENDA, QString());
    EXPECT_FALSE(s.rsEOF());
}

TEST_P(ObjetoSistema, DatosDeLaEmpresaDesdeLaBaseDeSeguridad) {
    const QString b = QString::fromLatin1(BasesPrueba::Sistema);
    clsSistema& s = Sistema();
    // Company data comes from the Parametros table of the security database, which is a different
    // table from the one AbrirRs reads; with no row there the call throws.
    EXPECT_THROW(s.LeerDatosEmpresa(), ErrorErp);   // sin fila
    EjecutarDirecto("Insert into Parametros"
                        " (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId, "
                        "Localidad, provincia, codpostal, NroAgenteIBrutos) values (?,?,?,?,?,?,?,?,?,?,?,?)",
                    {QString("Cooperativa"), QVariant(), QString("Calle 1"), QString("123"), QString("30-1-1"),
                     QString("IB"), QString("Servicios"), 52, QString("Pueblo"), QString("Bs As"), QString("1234"),
                     QString("AG1")}, b);
    s.LeerDatosEmpresa();
    EXPECT_EQ(s.Empresa, QString("Cooperativa"));
    // A Null trade name becomes an empty string, whereas a Null Telefono, tested at the end, makes
    // the call throw. Not all columns tolerate Null.
    EXPECT_EQ(s.EmpresaFantasia, QString());
    EXPECT_EQ(s.EmpresaId, 52);
    EXPECT_EQ(s.codpostal, QString("1234"));
    // The agent number is left empty unless the call asks for it with true, although the row
    // already holds AG1.
    EXPECT_EQ(s.NroAgenteIBrutos, QString());
    s.LeerDatosEmpresa(true);
    EXPECT_EQ(s.NroAgenteIBrutos, QString("AG1"));
    EjecutarDirecto("Update Parametros set Telefono = NULL", {}, b);
    EXPECT_THROW(s.LeerDatosEmpresa(), ErrorErp);
}

TEST_P(ObjetoSistema, TieneAccesoSoloNiegaUnDerechoExplicitoConFuncionCero) {
    const QString s_ = QString::fromLatin1(BasesPrueba::Sistema);
    EjecutarDirecto("Insert into Perfiles (PerfilId, Nombre) values (1, 'Caja')", {}, s_);
    EjecutarDirecto("Insert into Menu (MenuId, Nombre) values (10, 'mnuPadron'), (11, 'mnuCajas'), (12, 'mnuIVA')", {}, s_);
    // Links the rights: user 5 in system 3 has profile 1, and that profile has function 0 on menu
    // 10, 2 on menu 11 and Null on menu 12. Just the 0 denies access.
    EjecutarDirecto("Insert into PerfilesUsuarios (SistemaId, UsuarioId, PerfilId) values (3, 5, 1)", {}, s_);
    EjecutarDirecto("Insert into PerfilesFunciones (PerfilId, MenuId, FuncionId) values (1, 10, 0), (1, 11, 2), (1, 12, NULL)", {}, s_);
    clsSistema& s = Sistema();
    // Must match the SistemaId inserted above; otherwise user 5 would have no profile here and
    // mnuPadron would be allowed.
    s.intSistemaId = "3";
    struct { const char* usuario; int id; const char* menu; bool esperado; } casos[] = {
        {"admin", 5, "mnuPadron", true},      // ADMIN en cualquier forma no necesita perfil
        {"Admin", 5, "mnuPadron", true},
        {"juan", 5, "mnuPadron", false},      // derecho explícito con función 0
        {"juan", 5, "mnuCajas", true},        // función distinta de 0
        {"juan", 5, "mnuIVA", true},          // función Null
        {"juan", 5, "mnuOtro", true},         // sin fila de derecho
        {"pedro", 6, "mnuPadron", true},      // sin perfil en este sistema
    };
    for (const auto& c : casos) {
        s.Usuario = c.usuario;
        s.UsuarioId = qint16(c.id);
        EXPECT_EQ(s.TieneAcceso(c.menu), c.esperado) << c.usuario << " " << c.menu;
    }
    s.Usuario = "juan";
    s.UsuarioId = 5;
    // The whole text is looked up as a menu name; no such menu exists, so there is no explicit
    // denial and the answer is true.
    EXPECT_TRUE(s.TieneAcceso("mnuPadron' or '1'='1"));   // el nombre va como valor, nunca como SQL
    // Trabajando como el usuario de facturación 7 (sin perfiles), los derechos siguen siendo los suyos.
    s.UsuarioId = 7;
    // A non-zero UsuarioRealId takes the place of UsuarioId in the lookup: user 7 has no profile
    // and would be allowed, but user 5 is denied.
    s.UsuarioRealId = 5;
    EXPECT_FALSE(s.TieneAcceso("mnuPadron"));
    s.UsuarioRealId = 0;
}

TEST_P(ObjetoSistema, CodigoYClaseDeUnaCuentaContable) {
    EjecutarDirecto("Insert into PlanCuentas (CuentaContableId, Codigo, Nombre, cod_ind) values "
                    "(1, ' 110101000000 ', 'Caja', 'RG'), (2, '110102000000', 'Banco', NULL)");
    clsSistema& s = Sistema();
    // Blanks around the stored code are removed. An unknown id gives the text "0", while
    // GetTipoCta gives an empty string both for an unknown code and for a Null class.
    EXPECT_EQ(s.GetCtaCont(1), QString("110101000000"));
    EXPECT_EQ(s.GetCtaCont(99), QString("0"));
    EXPECT_EQ(s.GetTipoCta("110101000000 "), QString("RG"));
    EXPECT_EQ(s.GetTipoCta("110102000000"), QString());
    EXPECT_EQ(s.GetTipoCta("999"), QString());
}

TEST_P(ObjetoSistema, ValorNoNuloSegunElTipoDelCampo) {
    Recordset rs = GetRs("Select RutaFox, CajaPrefijo, FechaIVA from Parametros");
    // The field's type decides the replacement for Null, not the second argument: text gives an
    // empty string even when "0" is passed, and number and date give 0 even when an empty string
    // is passed.
    EXPECT_EQ(basFunciones::ValorNoNulo(rs.Fields("RutaFox"), "0"), QVariant(QString()));
    EXPECT_EQ(basFunciones::ValorNoNulo(rs.Fields("CajaPrefijo"), ""), QVariant(0));
    EXPECT_EQ(basFunciones::ValorNoNulo(rs.Fields("FechaIVA"), ""), QVariant(0));
}

// ---- dos clientes tomando números del mismo contador

/// Un cliente: se corre como proceso aparte con la cadena de la base en el entorno.
TEST(SistemaHijo, TomaNumeros) {
    // Without this variable the test skips itself, so a normal run of the whole suite doesn't take
    // numbers.
    const QString cadena = qEnvironmentVariable("ERP_PRUEBA_CONTADOR_CADENA");
    if (cadena.isEmpty()) GTEST_SKIP() << "solo como proceso hijo de ObjetoSistema.DosClientes";
    QTemporaryDir dir;
    PrepararEntornoPrueba(dir.path());
    // The child prepares its own folder but connects to the parent's database, which is what makes
    // both children share the counter.
    UsarCadena(cadena);
    SetSistema(std::make_unique<clsSistema>());
    clsSistema& s = Sistema();
    const bool atomico = qEnvironmentVariable("ERP_PRUEBA_CONTADOR_MODO") == "atomico";
    QFile f(qEnvironmentVariable("ERP_PRUEBA_CONTADOR_SALIDA"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&f);
    for (int i = 0; i < 100; ++i) {
        qint64 n = 0;
        if (atomico) {
            n = s.TomarNumero("CajaRendicion");
        } else {
            // Optimistic variant: read, add one, save, and start over on conflict. If both clients
            // read 1000 and set 1001, one save succeeds; the other is rejected, reads 1001 and
            // saves 1002. The limit of 1000 attempts keeps a persistent conflict from looping
            // forever.
            for (int intento = 0;; ++intento) {
                ASSERT_LT(intento, 1000);
                // The row must be read again on each attempt; retrying with the old value would be
                // rejected again.
                s.AbrirRs();
                n = basFunciones::ValorNoNulo(s.Campos("CajaRendicion"), "0").toLongLong() + 1;
                s.Campos("CajaRendicion", n);
                try {
                    s.grabar();
                    break;
                } catch (const ErrorErp& e) {
                    if (e.Number != Err::RegistroModificado) throw;   // otro cliente ganó: se vuelve a leer
                }
            }
        }
        // Written after the number is secured, one per line, so rejected attempts don't reach the
        // file.
        out << n << '\n';
    }
}

TEST_P(ObjetoSistema, DosClientesNuncaRecibenElMismoNumero) {
    EjecutarDirecto("Update Parametros set CajaRendicion = 1000");
    for (const char* modo : {"atomico", "releer"}) {
        SCOPED_TRACE(modo);
        // Read again for each mode, as the counter isn't reset between them: the first starts at
        // 1000 and the second at 1200.
        const qint64 inicio = EnLaBase("CajaRendicion").toLongLong();
        std::vector<std::unique_ptr<QProcess>> hijos;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            // Starts from the parent's environment, so the child keeps its settings and adds just
            // the three test variables.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ERP_PRUEBA_CONTADOR_CADENA", bases().Cadena());
            env.insert("ERP_PRUEBA_CONTADOR_MODO", modo);
            env.insert("ERP_PRUEBA_CONTADOR_SALIDA", carpeta() + QStringLiteral("/numeros_%1_%2.txt").arg(modo).arg(i));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            // Runs this same executable, filtered to the child test alone.
            p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SistemaHijo.TomaNumeros"});
            hijos.push_back(std::move(p));
        }
        QSet<qint64> vistos;
        int total = 0;
        // The wait is in a second loop so that both children are already running together; waiting
        // inside the first would run them one after the other.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(hijos[i]->waitForFinished(240000));
            EXPECT_EQ(hijos[i]->exitCode(), 0);
            QFile f(carpeta() + QStringLiteral("/numeros_%1_%2.txt").arg(modo).arg(i));
            // Also catches a child that skipped its test: it would exit with 0 but leave no file.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
            for (const QByteArray& l : f.readAll().split('\n')) {
                // The newline after the last number leaves an empty piece at the end of the split.
                if (l.trimmed().isEmpty()) continue;
                ++total;
                EXPECT_FALSE(vistos.contains(l.toLongLong())) << "número repetido " << l.toStdString();
                vistos.insert(l.toLongLong());
            }
        }
        EXPECT_EQ(total, 200);
        // With 200 distinct numbers, an advance of exactly 200 shows that no increment was lost
        // and none was spent without being handed out.
        EXPECT_EQ(EnLaBase("CajaRendicion").toLongLong(), inicio + 200);
    }
}

ERP_INSTANCIAR_MOTORES(ObjetoSistema);

} // namespace
