#include "core/base/LectorRenglones.h"
#include "core/base/ErrorErp.h"
#include <QFileInfo>
#include <cstring>

namespace {
/// Lo que se lee del archivo de una vez.
constexpr qint64 Tramo = 64 * 1024;
} // namespace

struct LectorRenglones::Estado {
    QString nombre;
    QFile archivo;
    QByteArray memoria;       // los bytes dados, sin archivo
    bool enMemoria = false;
    qsizetype posicion = 0;   // en `memoria`
    QByteArray bufer;         // lo leído del archivo y todavía no dado
    qsizetype desde = 0;      // el primer byte de `bufer` que todavía no se dio
    bool agotado = false;     // el archivo no tiene más bytes que los de `bufer`
    qint64 numero = 0;
    qint64 maximo = 0;        // lo más que se lee del archivo
    qint64 leidos = 0;        // lo leído del archivo hasta ahora
    bool crSolo = false;      // un CR solo también termina un renglón

    /// Trae más bytes al búfer; false si no hay más.
    bool Traer() {
        if (agotado) return false;
        if (enMemoria) {
            agotado = true;
            return false;
        }
        if (desde > 0) {
            bufer.remove(0, desde);
            desde = 0;
        }
        const qsizetype antes = bufer.size();
        bufer.resize(antes + qsizetype(Tramo));
        const qint64 n = archivo.read(bufer.data() + antes, Tramo);
        bufer.resize(antes + std::max<qint64>(n, 0));
        if (n <= 0) agotado = true;
        leidos += std::max<qint64>(n, 0);
        // Un archivo que crece mientras se lee no pasa del tope que se miró al abrirlo.
        if (leidos > maximo) throw ErrorErp::Negocio(MensajeGrande(nombre, leidos, maximo));
        return n > 0;
    }

    ErrorErp Largo() const {
        return ErrorErp::Negocio(QStringLiteral("El renglón %1 del archivo %2 ocupa más de %3, y un renglón de un archivo que se importa ocupa "
                                                "a lo sumo eso: no es un archivo de texto de los que lee el programa")
                                     .arg(numero + 1)
                                     .arg(nombre, Tamano(BytesRenglon)));
    }

    /// El fin del renglón que empieza en `desde` de `t` (hasta `n`): la posición de su LF (o de su CR,
    /// con `crSolo`) y el largo del fin; -1 si todavía no terminó. Un CR al final de lo leído, con
    /// `crSolo`, espera a ver si lo sigue un LF (`fin`: no viene nada más).
    qsizetype Fin(const char* t, qsizetype desde, qsizetype n, bool fin, int& largoFin) const {
        const char* lf = static_cast<const char*>(std::memchr(t + desde, '\n', size_t(n - desde)));
        qsizetype i = lf ? lf - t : -1;
        if (crSolo) {
            const qsizetype hasta = i < 0 ? n : i;
            const char* cr = static_cast<const char*>(std::memchr(t + desde, '\r', size_t(hasta - desde)));
            if (cr) {
                const qsizetype j = cr - t;
                if (j + 1 < n) {
                    largoFin = t[j + 1] == '\n' ? 2 : 1;
                    return j;
                }
                if (!fin) return -1;
                largoFin = 1;
                return j;
            }
        }
        largoFin = 1;
        return i;
    }

    bool Siguiente(QByteArray& renglon) {
        int largoFin = 1;
        if (enMemoria) {
            if (posicion >= memoria.size()) return false;
            const qsizetype fin = Fin(memoria.constData(), posicion, memoria.size(), true, largoFin);
            const qsizetype hasta = fin < 0 ? memoria.size() : fin;
            if (hasta - posicion > BytesRenglon + 1) throw Largo();
            renglon = memoria.mid(posicion, hasta - posicion);
            posicion = fin < 0 ? memoria.size() : fin + largoFin;
        } else {
            qsizetype fin = -1;
            for (;;) {
                fin = Fin(bufer.constData(), desde, bufer.size(), agotado, largoFin);
                if (fin >= 0) break;
                if (bufer.size() - desde > BytesRenglon + 1) throw Largo();
                if (!Traer()) {
                    // Lo que quedaba, con lo último que trajo (un CR al final ya es un fin).
                    fin = Fin(bufer.constData(), desde, bufer.size(), true, largoFin);
                    break;
                }
            }
            if (fin < 0 && desde >= bufer.size()) return false;
            const qsizetype hasta = fin < 0 ? bufer.size() : fin;
            if (hasta - desde > BytesRenglon + 1) throw Largo();
            renglon = bufer.mid(desde, hasta - desde);
            desde = fin < 0 ? bufer.size() : fin + largoFin;
        }
        if (!crSolo && renglon.endsWith('\r')) renglon.chop(1);
        ++numero;
        return true;
    }

    bool AlFinal() {
        if (enMemoria) return posicion >= memoria.size();
        while (desde >= bufer.size())
            if (!Traer()) return true;
        return false;
    }

    void Volver() {
        numero = 0;
        posicion = 0;
        bufer.clear();
        desde = 0;
        agotado = false;
        leidos = 0;
        if (!enMemoria) archivo.seek(0);
    }
};

LectorRenglones::LectorRenglones(bool crSolo) : e_(std::make_unique<Estado>()) { e_->crSolo = crSolo; }

LectorRenglones::LectorRenglones(QByteArray bytes, QString nombre, bool crSolo) : e_(std::make_unique<Estado>()) {
    e_->crSolo = crSolo;
    e_->nombre = std::move(nombre);
    e_->memoria = std::move(bytes);
    e_->enMemoria = true;
}

LectorRenglones::~LectorRenglones() = default;
LectorRenglones::LectorRenglones(LectorRenglones&&) noexcept = default;
LectorRenglones& LectorRenglones::operator=(LectorRenglones&&) noexcept = default;

bool LectorRenglones::Abrir(const QString& ruta, qint64 maximo) {
    const bool crSolo = e_->crSolo;
    e_ = std::make_unique<Estado>();
    e_->crSolo = crSolo;
    e_->nombre = QFileInfo(ruta).fileName();
    e_->archivo.setFileName(ruta);
    e_->maximo = maximo;
    if (!e_->archivo.open(QIODevice::ReadOnly)) return false;
    // El tamaño se mira antes de leer nada; lo que el archivo crezca mientras se lee también cuenta.
    const qint64 tamano = e_->archivo.size();
    if (tamano > maximo) {
        e_->archivo.close();
        throw ErrorErp::Negocio(MensajeGrande(e_->nombre, tamano, maximo));
    }
    return true;
}

bool LectorRenglones::Siguiente(QByteArray& renglon) { return e_->Siguiente(renglon); }
bool LectorRenglones::AlFinal() { return e_->AlFinal(); }
void LectorRenglones::Volver() { e_->Volver(); }
qint64 LectorRenglones::Numero() const { return e_->numero; }
const QString& LectorRenglones::Nombre() const { return e_->nombre; }

QString LectorRenglones::Tamano(qint64 bytes) {
    constexpr qint64 K = 1024, M = K * K, G = M * K;
    if (bytes < K) return QStringLiteral("%1 bytes").arg(bytes);
    const auto con = [](qint64 b, qint64 unidad, const char* nombre) {
        // Un decimal (con coma) hasta diez unidades; después, enteras. Siempre hacia arriba: "más de".
        if (b < 10 * unidad) {
            const qint64 decimos = (b * 10 + unidad - 1) / unidad;
            return decimos % 10 == 0 ? QStringLiteral("%1 %2").arg(decimos / 10).arg(QLatin1String(nombre))
                                     : QStringLiteral("%1,%2 %3").arg(decimos / 10).arg(decimos % 10).arg(QLatin1String(nombre));
        }
        return QStringLiteral("%1 %2").arg((b + unidad - 1) / unidad).arg(QLatin1String(nombre));
    };
    if (bytes < M) return con(bytes, K, "kB");
    if (bytes < G) return con(bytes, M, "MB");
    return con(bytes, G, "GB");
}

QString LectorRenglones::MensajeGrande(const QString& nombre, qint64 bytes, qint64 maximo) {
    return QStringLiteral("El archivo %1 ocupa %2, y el programa lee archivos de hasta %3").arg(nombre, Tamano(bytes), Tamano(maximo));
}
