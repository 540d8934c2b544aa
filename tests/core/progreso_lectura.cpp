// La ventana de progreso de los procesos largos y su lectura que se puede cortar.
#include "EntornoPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/HilosLectura.h"
#include "core/datos/basConexiones.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>

using namespace basConexiones;

namespace {

// Una consulta que tarda muchos segundos en los dos motores si nadie la corta.
const QString ConsultaEterna = QStringLiteral(
    "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 400000000) "
    "SELECT COUNT(*) AS N FROM c");

struct GuionInstalado {
    Progreso::Guion g;
    GuionInstalado() { Progreso::Guionar(&g); }
    ~GuionInstalado() { Progreso::Guionar(nullptr); }
};

class ProgresoLectura : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto(QStringLiteral("CREATE TABLE Partes (Id INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(30))"));
        for (int i = 1; i <= 5; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO Partes (Id, Nombre) VALUES (?, ?)"),
                            {i, QStringLiteral("Parte %1").arg(i)});
    }
};

TEST_P(ProgresoLectura, CancelarCortaLaConsultaEnElMotorMientrasLaVentanaSigueAtendiendo) {
    GuionInstalado gi;
    gi.g.cancelarEnLecturaTrasMs = 150;
    QElapsedTimer reloj;
    reloj.start();
    int numero = 0;
    bool impreso = false;
    const bool completo = Progreso::Correr(QStringLiteral("Resumen de todas las cuentas"), [&](Progreso& p) {
        try {
            p.Leer(ConsultaEterna);
        } catch (const ErrorErp& e) {
            numero = e.Number;
            throw;
        }
        impreso = true;
    });
    EXPECT_FALSE(completo);
    EXPECT_FALSE(impreso);
    EXPECT_EQ(numero, Err::Cancelado);
    EXPECT_TRUE(gi.g.cancelado);
    EXPECT_TRUE(gi.g.ventanaVisible);
    EXPECT_GE(gi.g.vueltasEnLectura, 3) << "la ventana no atendió sus eventos mientras leía";
    EXPECT_LT(reloj.elapsed(), 8000) << "el motor no cortó la consulta";
    // La conexión del programa sigue sana después del corte.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 5);
    EXPECT_EQ(gi.g.titulos, QStringList{QStringLiteral("Resumen de todas las cuentas")});
}

TEST_P(ProgresoLectura, UnaLecturaSinCorteDevuelveSusFilasYLaVentanaAvanzaPorRegistro) {
    GuionInstalado gi;
    QStringList nombres;
    const bool completo = Progreso::Correr(QStringLiteral("Listado"), [&](Progreso& p) {
        Recordset rs = p.Leer(QStringLiteral("SELECT Id, Nombre FROM Partes WHERE Id >= ? ORDER BY Id"), {2});
        p.Total(rs.RecordCount());
        auto* barra = qApp->activeModalWidget() ? qApp->activeModalWidget()->findChild<QProgressBar*>() : nullptr;
        for (; !rs.Eof(); rs.MoveNext()) {
            nombres << rs("Nombre").toString();
            p.Avanzar();
        }
        if (barra) {
            EXPECT_EQ(barra->maximum(), 4);
        }
    });
    EXPECT_TRUE(completo);
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Parte 2"), QStringLiteral("Parte 3"), QStringLiteral("Parte 4"),
                                    QStringLiteral("Parte 5")}));
    EXPECT_EQ(gi.g.lecturas, 1);
    EXPECT_EQ(gi.g.pasos, 4);
    EXPECT_FALSE(gi.g.cancelado);
}

TEST_P(ProgresoLectura, CancelarEntreRegistrosDetieneElRecorridoEnEsePaso) {
    GuionInstalado gi;
    gi.g.cancelarEnPaso = 2;
    int procesados = 0;
    const bool completo = Progreso::Correr(QStringLiteral("Envío"), [&](Progreso& p) {
        Recordset rs = p.Leer(QStringLiteral("SELECT Id FROM Partes ORDER BY Id"));
        for (; !rs.Eof(); rs.MoveNext()) {
            ++procesados;
            p.Avanzar();
        }
    });
    EXPECT_FALSE(completo);
    EXPECT_EQ(procesados, 2);
    EXPECT_TRUE(gi.g.cancelado);
}

TEST_P(ProgresoLectura, LosErroresDeLaLecturaPasanTalCualYNoSonUnCorte) {
    GuionInstalado gi;
    struct Caso {
        const char* nombre;
        std::function<Recordset()> lectura;
        int32_t numero;
    };
    const std::vector<Caso> casos = {
        {"consulta inválida", [] { return GetRs(QStringLiteral("SELECT Nada FROM TablaQueNoEsta")); }, Err::Sintaxis},
        {"grabar bajo la lectura", [] {
             BeginT();
             return Recordset();
         }, Err::OperacionInvalida},
        {"comando bajo la lectura", [] {
             EjecutarDirecto(QStringLiteral("DELETE FROM Partes"));
             return Recordset();
         }, Err::OperacionInvalida},
        {"error de negocio", []() -> Recordset { throw ErrorErp::Negocio(QStringLiteral("Falta la fecha")); }, Err::Negocio},
    };
    for (const Caso& c : casos) {
        int32_t numero = 0;
        try {
            Progreso::Correr(QStringLiteral("Prueba"), [&](Progreso& p) { p.Leer(c.lectura); });
        } catch (const ErrorErp& e) {
            numero = e.Number;
        }
        EXPECT_EQ(numero, c.numero) << c.nombre;
    }
    EXPECT_FALSE(HayTransaccion());
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 5);
}

TEST_P(ProgresoLectura, LasLecturasSiguientesUsanLaMismaConexionAunDespuesDeUnCorteYVenLoGrabado) {
    // Cada lectura de una ventana de progreso corre en un hilo de lecturas que guarda su conexión:
    // la siguiente no abre otra (ni otra sesión del servidor), tampoco después de un corte, y ve lo
    // que se grabó entre tanto.
    GuionInstalado gi;
    const QString sesion = esPostgres() ? QStringLiteral("SELECT pg_backend_pid() AS N") : QStringLiteral("SELECT 0 AS N");
    const auto leer = [](const QString& sql) {
        Recordset rs;
        EXPECT_TRUE(Progreso::Correr(QStringLiteral("Lectura"), [&](Progreso& p) { rs = p.Leer(sql); }));
        return rs;
    };
    const int primera = leer(sesion)("N").toInt();
    const int conexiones = int(QSqlDatabase::connectionNames().size());
    EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 5);

    gi.g.cancelarEnLecturaTrasMs = 100;
    EXPECT_FALSE(Progreso::Correr(QStringLiteral("Cortada"), [&](Progreso& p) { p.Leer(ConsultaEterna); }));
    gi.g.cancelarEnLecturaTrasMs = -1;

    EjecutarDirecto(QStringLiteral("INSERT INTO Partes (Id, Nombre) VALUES (?, ?)"), {6, QStringLiteral("Nueva")});
    EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 6);
    EXPECT_EQ(leer(sesion)("N").toInt(), primera);
    EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), conexiones);
    EXPECT_EQ(HilosLectura::Vivos(), 1);

    // Al cerrar las conexiones del programa, los hilos de lecturas cierran las suyas y terminan.
    CerrarConexiones();
    EXPECT_EQ(HilosLectura::Vivos(), 0);
    EXPECT_LT(int(QSqlDatabase::connectionNames().size()), conexiones);
    EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 6);
}

TEST_P(ProgresoLectura, LaConexionPreparadaAlIngresarEsLaQueUsaLaPrimeraLectura) {
    // Al ingresar se abre de antemano la conexión del hilo de lecturas: la primera lectura larga no
    // abre otra.
    CerrarConexiones();
    const int antes = int(QSqlDatabase::connectionNames().size());
    PrepararLecturas().get();
    const int preparadas = int(QSqlDatabase::connectionNames().size());
    ASSERT_GT(preparadas, antes);
    Recordset rs;
    EXPECT_TRUE(Progreso::Correr(QStringLiteral("Primera"), [&](Progreso& p) { rs = p.Leer(QStringLiteral("SELECT COUNT(*) AS N FROM Partes")); }));
    EXPECT_EQ(rs("N").toInt(), 5);
    EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), preparadas);
    EXPECT_EQ(HilosLectura::Vivos(), 1);
}

TEST_P(ProgresoLectura, DentroDeUnaTransaccionAbiertaLeeEnEllaYVeLoQueEscribio) {
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO Partes (Id, Nombre) VALUES (?, ?)"), {9, QStringLiteral("Sin grabar")});
    Recordset rs;
    EXPECT_TRUE(Progreso::Correr(QStringLiteral("Dentro"), [&](Progreso& p) {
        rs = p.Leer(QStringLiteral("SELECT Nombre FROM Partes WHERE Id = ?"), {9});
    }));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs("Nombre").toString(), QStringLiteral("Sin grabar"));
    t.Rollback();
}

TEST_P(ProgresoLectura, LaLecturaAparteNoTocaLaTransaccionAbiertaDeLaVentana) {
    // Un interruptor puesto en este hilo simula el hilo de lectura: su consulta va por una
    // conexión propia y no ve la fila sin grabar de la transacción de la ventana.
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO Partes (Id, Nombre) VALUES (?, ?)"), {9, QStringLiteral("Sin grabar")});
    Interruptor i;
    {
        ConInterruptor bajo(i);
        EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 5);
    }
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) AS N FROM Partes"))("N").toInt(), 6);
    t.Rollback();
}

TEST_P(ProgresoLectura, UnCortePedidoAntesDeLeerNoCorreLaConsulta) {
    Interruptor i;
    i.Cancelar();
    ConInterruptor bajo(i);
    try {
        GetRs(QStringLiteral("SELECT Id FROM Partes"));
        FAIL() << "la consulta corrió";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::Cancelado);
        EXPECT_EQ(e.Description, QStringLiteral("Proceso cancelado por el usuario"));
    }
}

ERP_INSTANCIAR_MOTORES(ProgresoLectura);

} // namespace

TEST(HilosDeLecturas, UnaLecturaTrasOtraTomaElHiloQueEntregoLaAnterior) {
    // Quien recibe un resultado y encarga enseguida la lectura siguiente encuentra libre el hilo que
    // se lo entregó, aunque ese hilo todavía no volvió a esperar: no se crea otro (con otra conexión).
    HilosLectura::Terminar();
    for (int i = 0; i < 500; ++i) ASSERT_EQ(HilosLectura::Lanzar([i] { return i; }).get(), i);
    EXPECT_EQ(HilosLectura::Vivos(), 1);
    // Lo que lanza la tarea llega por el future; una tarea sin resultado también avisa que terminó.
    EXPECT_THROW(HilosLectura::Lanzar([]() -> int { throw std::runtime_error("falla"); }).get(), std::runtime_error);
    bool corrio = false;
    HilosLectura::Lanzar([&corrio] { corrio = true; }).get();
    EXPECT_TRUE(corrio);
    EXPECT_EQ(HilosLectura::Vivos(), 1);
    HilosLectura::Terminar();
    EXPECT_EQ(HilosLectura::Vivos(), 0);
}
