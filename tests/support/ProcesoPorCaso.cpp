#include "ProcesoPorCaso.h"
#include "EntornoPrueba.h"
#include "core/datos/Esquema.h"
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ProcesoPorCaso {

namespace {

// El hijo sale con este código cuando su caso se omitió (GTEST_SKIP): 77, el de los omitidos de
// automake y meson.
constexpr int CodigoOmitido = 77;

bool g_esHijo = false;

// Comodines de gtest: '*' cualquier texto, '?' un carácter.
bool coincide(const char* patron, const char* texto) {
    if (*patron == '\0') return *texto == '\0';
    if (*patron == '*') return coincide(patron + 1, texto) || (*texto != '\0' && coincide(patron, texto + 1));
    if (*texto == '\0') return false;
    return (*patron == '?' || *patron == *texto) && coincide(patron + 1, texto + 1);
}

bool coincideAlguno(const std::string& patrones, const std::string& nombre) {
    size_t desde = 0;
    while (true) {
        const size_t hasta = patrones.find(':', desde);
        const std::string p = patrones.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
        if (coincide(p.c_str(), nombre.c_str())) return true;
        if (hasta == std::string::npos) return false;
        desde = hasta + 1;
    }
}

// El filtro de gtest: "positivos[-negativos]", cada parte con patrones separados por ':'.
bool pasaFiltro(const std::string& filtro, const std::string& nombre) {
    const size_t menos = filtro.find('-');
    const std::string positivos = filtro.substr(0, menos);
    const std::string negativos = menos == std::string::npos ? std::string() : filtro.substr(menos + 1);
    return (positivos.empty() || coincideAlguno(positivos, nombre)) && (negativos.empty() || !coincideAlguno(negativos, nombre));
}

// Los casos que correría RUN_ALL_TESTS() con el filtro de ahora, en el orden de gtest.
std::vector<std::string> casosElegidos() {
    std::vector<std::string> casos;
    const std::string filtro = GTEST_FLAG_GET(filter);
    const bool desactivados = GTEST_FLAG_GET(also_run_disabled_tests);
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < u.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *u.GetTestSuite(i);
        for (int j = 0; j < s.total_test_count(); ++j) {
            const std::string nombre = std::string(s.name()) + '.' + s.GetTestInfo(j)->name();
            if (!desactivados && pasaFiltro("DISABLED_*:*/DISABLED_*", nombre)) continue;
            if (pasaFiltro(filtro, nombre)) casos.push_back(nombre);
        }
    }
    return casos;
}

// ¿Se pidió algo que solo tiene sentido en un proceso (listar, repetir, mezclar, un archivo de
// resultados) o un solo proceso a propósito?
bool unSoloProceso() {
    return qEnvironmentVariable("ERP_PRUEBAS_UN_PROCESO") == QLatin1String("1") || GTEST_FLAG_GET(list_tests) ||
           GTEST_FLAG_GET(repeat) != 1 || GTEST_FLAG_GET(shuffle) || !std::string(GTEST_FLAG_GET(output)).empty() ||
           qEnvironmentVariableIsSet("GTEST_TOTAL_SHARDS");
}

// En el hijo solo se escriben las fallas y las omisiones (con su archivo y línea, como gtest);
// el padre escribe el comienzo y el resultado de cada caso.
class SoloFallas : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& r) override {
        if (r.type() == ::testing::TestPartResult::kSuccess) return;
        const char* que = r.skipped() ? "Skipped" : "Failure";
        if (r.file_name()) std::printf("%s:%d: %s\n%s\n", r.file_name(), r.line_number(), que, r.message());
        else std::printf("%s\n%s\n", que, r.message());
        std::fflush(stdout);
    }
};

// Lo que todos los casos usan y cuesta armar: se hace una vez, antes de bifurcar, y cada hijo lo
// hereda hecho. Nada de esto deja hilos ni conexiones abiertas.
void prepararComun(bool conPostgres) {
    PrepararPlantillas();
    // Los nombres declarados del esquema (todas las palabras de todos los pasos): los busca el
    // primer recordset de PostgreSQL de cada caso, y armarlos costaba más que el caso.
    if (conPostgres) (void)Esquema::NombreDeclarado(QString());
    (void)Esquema::TablaDeclarada(QString());
    (void)QFontDatabase::families();
    // Los controladores de las bases: Qt carga la biblioteca de cada uno al crear su primera
    // conexión, y cada caso la cargaba de nuevo. Se crea una conexión sin abrirla y se olvida: la
    // biblioteca queda cargada.
    QStringList controladores{QStringLiteral("QSQLITE")};
    if (conPostgres) controladores << QStringLiteral("QPSQL");
    for (const QString& c : controladores) {
        const QString nombre = QStringLiteral("erp_controlador_") + c;
        (void)QSqlDatabase::addDatabase(c, nombre);
        QSqlDatabase::removeDatabase(nombre);
    }
}

int pidfdAbrir(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Espera al hijo hasta `limiteMs`; al vencer lo mata. Devuelve su estado de waitpid y deja en
// `procesadorMs` su tiempo de procesador (el de los procesos que esperó, también).
int esperarHijo(pid_t pid, qint64 limiteMs, bool& vencido, qint64& procesadorMs) {
    vencido = false;
    QElapsedTimer reloj;
    reloj.start();
    const int fd = pidfdAbrir(pid);
    int estado = 0;
    rusage uso{};
    while (true) {
        const pid_t r = wait4(pid, &estado, WNOHANG, &uso);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) break;
        const qint64 resta = limiteMs - reloj.elapsed();
        if (resta <= 0) {
            vencido = true;
            kill(pid, SIGKILL);
            wait4(pid, &estado, 0, &uso);
            break;
        }
        if (fd >= 0) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(std::min<qint64>(resta, 1000)));
        } else {
            usleep(2000);
        }
    }
    if (fd >= 0) close(fd);
    procesadorMs = (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000LL + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000;
    return estado;
}

// Los casos con parámetro de motor llevan su nombre al final (NombreMotor).
bool esDePostgres(const std::string& caso) {
    static const std::string sufijo = "/PostgreSQL";
    return !qEnvironmentVariableIsEmpty("ERP_TEST_PG") && caso.size() > sufijo.size() &&
           caso.compare(caso.size() - sufijo.size(), sufijo.size(), sufijo) == 0;
}

const char* palabraCasos(size_t n) { return n == 1 ? "caso" : "casos"; }

QString textoSenal(int senal) {
    const char* d = strsignal(senal);
    return QStringLiteral("terminó por la señal %1 (%2)").arg(senal).arg(QString::fromLocal8Bit(d ? d : "?"));
}

} // namespace

std::optional<int> Correr() {
    if (unSoloProceso()) return std::nullopt;
    const std::vector<std::string> casos = casosElegidos();
    // Un solo caso corre en este proceso (para depurarlo), salvo en ctest, que pide siempre el
    // proceso propio: así el resultado de cada grupo se lee igual.
    if (casos.empty() || (casos.size() == 1 && qEnvironmentVariable("ERP_PRUEBAS_POR_PROCESO") != QLatin1String("1")))
        return std::nullopt;

    prepararComun(std::any_of(casos.begin(), casos.end(), esDePostgres));
    // Las páginas libres del montón vuelven al sistema antes de bifurcar: un hijo que asigna memoria
    // en ellas recibe una página nueva en vez de copiar la del padre (la copia, con su vaciado de la
    // TLB, era la falla de página más cara de cada caso).
    malloc_trim(0);
    // Una carpeta temporal por corrida y, dentro, una por caso.
    QByteArray plantilla = QDir::tempPath().toLocal8Bit() + "/erp-casos-XXXXXX";
    if (!mkdtemp(plantilla.data())) {
        std::fprintf(stderr, "No se pudo crear la carpeta temporal de los casos en %s: %s\n", qPrintable(QDir::tempPath()),
                     std::strerror(errno));
        return 1;
    }
    const QString raiz = QString::fromLocal8Bit(plantilla);
    const qint64 limiteMs = qEnvironmentVariableIsSet("ERP_PRUEBA_TIEMPO")
                                ? qEnvironmentVariableIntValue("ERP_PRUEBA_TIEMPO") * 1000LL
                                : 300 * 1000LL;

    std::vector<std::string> fallados, omitidos;
    QElapsedTimer total;
    total.start();
    std::printf("[==========] %zu %s, cada uno en su proceso.\n", casos.size(), palabraCasos(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i) {
        const std::string& caso = casos[i];
        const QString carpeta = raiz + QLatin1Char('/') + QString::number(i);
        QDir().mkpath(carpeta);
        std::printf("[ RUN      ] %s\n", caso.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        QElapsedTimer reloj;
        reloj.start();
        // Un caso de PostgreSQL recibe su base ya hecha (BasesDelEjecutor).
        const QString basePg = esDePostgres(caso) ? BasesDelEjecutor::Crear() : QString();
        const pid_t padre = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            // Hijo: muere con el padre (ctest lo mata al vencer el tiempo), encabeza su propio grupo
            // de procesos (el padre mata al terminar lo que el caso haya dejado andando) y corre
            // solo su caso.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != padre) _exit(1);   // el padre murió antes de pedirlo
            setpgid(0, 0);
            qputenv("TMPDIR", carpeta.toLocal8Bit());
            if (!basePg.isEmpty()) qputenv("ERP_PRUEBA_BASE_PG", basePg.toLatin1());
            GTEST_FLAG_SET(filter, caso);
            ::testing::TestEventListeners& l = ::testing::UnitTest::GetInstance()->listeners();
            delete l.Release(l.default_result_printer());
            l.Append(new SoloFallas);
            g_esHijo = true;
            return std::nullopt;
        }
        bool vencido = false;
        int estado = 0;
        qint64 procesadorMs = 0;
        if (pid < 0) {
            std::printf("No se pudo crear el proceso del caso: %s\n", std::strerror(errno));
            estado = 1 << 8;
        } else {
            estado = esperarHijo(pid, limiteMs, vencido, procesadorMs);
        }
        // Tiempo de pared y de procesador del caso: el que cuesta de verdad en una máquina cargada.
        const QByteArray tiempo = QStringLiteral("%1 ms, %2 ms de procesador").arg(reloj.elapsed()).arg(procesadorMs).toLatin1();
        if (pid > 0) kill(-pid, SIGKILL);   // procesos que el caso lanzó y dejó andando
        if (!basePg.isEmpty()) BasesDelEjecutor::Borrar(basePg);
        QDir(carpeta).removeRecursively();
        if (vencido) {
            std::printf("El caso pasó los %lld s y se cortó (ERP_PRUEBA_TIEMPO).\n", limiteMs / 1000);
            std::printf("[  FAILED  ] %s (%s)\n", caso.c_str(), tiempo.constData());
            fallados.push_back(caso);
        } else if (WIFSIGNALED(estado)) {
            std::printf("El proceso del caso %s.\n", qPrintable(textoSenal(WTERMSIG(estado))));
            std::printf("[  FAILED  ] %s (%s)\n", caso.c_str(), tiempo.constData());
            fallados.push_back(caso);
        } else if (WIFEXITED(estado) && WEXITSTATUS(estado) == CodigoOmitido) {
            std::printf("[  SKIPPED ] %s (%s)\n", caso.c_str(), tiempo.constData());
            omitidos.push_back(caso);
        } else if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
            std::printf("[       OK ] %s (%s)\n", caso.c_str(), tiempo.constData());
        } else {
            std::printf("[  FAILED  ] %s (%s)\n", caso.c_str(), tiempo.constData());
            fallados.push_back(caso);
        }
        std::fflush(stdout);
    }
    BasesDelEjecutor::Cerrar();
    QDir(raiz).removeRecursively();

    const size_t pasados = casos.size() - fallados.size() - omitidos.size();
    std::printf("[==========] %zu %s corridos, cada uno en su proceso. (%lld ms en total)\n", casos.size(),
                palabraCasos(casos.size()), total.elapsed());
    std::printf("[  PASSED  ] %zu %s.\n", pasados, palabraCasos(pasados));
    if (!omitidos.empty()) {
        std::printf("[  SKIPPED ] %zu %s, listados abajo:\n", omitidos.size(), palabraCasos(omitidos.size()));
        for (const std::string& c : omitidos) std::printf("[  SKIPPED ] %s\n", c.c_str());
        // El grupo entero omitido: ctest lo muestra como omitido (ver tests/RegistrarGrupos.cmake).
        if (omitidos.size() == casos.size()) std::printf("[  SKIPPED ] todos los casos omitidos\n");
    }
    if (!fallados.empty()) {
        std::printf("[  FAILED  ] %zu %s, listados abajo:\n", fallados.size(), palabraCasos(fallados.size()));
        for (const std::string& c : fallados) std::printf("[  FAILED  ] %s\n", c.c_str());
    }
    std::fflush(stdout);
    return fallados.empty() ? 0 : 1;
}

int CodigoDeSalida(int codigoGtest) {
    if (!g_esHijo) return codigoGtest;
    const int codigo =
        codigoGtest == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? CodigoOmitido : codigoGtest;
    // El hijo termina sin los destructores del programa: lo que dejó en disco está en su carpeta,
    // que borra el padre, y así no cierra la conexión de administración que heredó del padre
    // (cerrarla desde acá le cortaría la sesión al padre).
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(codigo);
}

} // namespace ProcesoPorCaso
