/*
 * Runs a callback in a forked child under a memory limit and brings its text back through a pipe,
 * so that only the child dies if the callback exhausts memory, crashes or hangs. The parent reads
 * until the child closes its end or the deadline passes, then reaps it.
 */
#include "ProcesoAcotado.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <exception>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// La memoria virtual del proceso, en kilobytes.
qint64 MemoriaVirtualKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmSize:")) return l.mid(7).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

std::string EnProcesoAcotado(const std::function<std::string()>& leer, qint64 megabytes, int milisegundos) {
    int tubo[2];
    if (pipe(tubo) != 0) return "sin tubo";
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        rlimit tope{};
        // The limit covers the whole address space, and the child starts with the parent's: with
        // 300000 kB in use and 512 MB allowed it is 824288 kB.
        tope.rlim_cur = tope.rlim_max = rlim_t(MemoriaVirtualKb() + megabytes * 1024) * 1024;
        setrlimit(RLIMIT_AS, &tope);
        std::string r;
        try {
            r = leer();
        } catch (const std::bad_alloc&) {
            r = "sin memoria";
        } catch (const std::exception& e) {
            r = std::string("falla: ") + e.what();
        }
        for (size_t hecho = 0; hecho < r.size();) {
            const ssize_t n = write(tubo[1], r.data() + hecho, r.size() - hecho);
            if (n <= 0) break;
            hecho += size_t(n);
        }
        // Leaves without running the destructors or flushing the output buffers inherited from the
        // parent.
        _exit(0);
    }
    // While the parent held this end open, read would never see the end of the data.
    close(tubo[1]);
    std::string r;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        pollfd p{tubo[0], POLLIN, 0};
        const qint64 resta = milisegundos - reloj.elapsed();
        if (resta <= 0 || poll(&p, 1, int(resta)) <= 0) {
            kill(hijo, SIGKILL);
            waitpid(hijo, nullptr, 0);
            close(tubo[0]);
            return "no terminó en " + std::to_string(milisegundos) + " ms";
        }
        char b[4096];
        const ssize_t n = read(tubo[0], b, sizeof b);
        if (n <= 0) break;
        r.append(b, size_t(n));
    }
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado)) return "terminó por la señal " + std::to_string(WTERMSIG(estado));
    return r;
}
