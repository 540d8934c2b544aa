#include "core/sesion/basGeneralClaves.h"
#include "core/datos/basFunciones.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>

namespace basGeneral {

QString strNroClave;

namespace {

// Generador de números al azar repetible de las instalaciones anteriores: congruencial de
// 24 bits. Con el mismo número de clave da siempre el mismo byte, así lo mezclado con él se
// puede restituir.
class Generador {
public:
    // Estado inicial repetible (el generador vuelto a su comienzo con un argumento negativo).
    void Reiniciar() {
        quint32 bits;
        const float menosUno = -1.0f;
        std::memcpy(&bits, &menosUno, sizeof bits);
        semilla_ = (bits + (bits >> 24)) & 0xFFFFFFu;
    }
    // Siembra con un número: mezcla la mitad alta de su representación doble en la semilla.
    void Sembrar(double n) {
        quint64 bits;
        std::memcpy(&bits, &n, sizeof bits);
        quint32 alto = quint32(bits >> 32);
        alto = ((alto >> 16) ^ alto) & 0xFFFFu;
        semilla_ = (semilla_ & 0xFF0000FFu) | (alto << 8);
    }
    float Siguiente() {
        semilla_ = (semilla_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
        return float(semilla_) / 16777216.0f;
    }
private:
    quint32 semilla_ = 0x50000u;
};

constexpr int Envoltura = 256;

} // namespace

int ByteClave(const QString& nroClave) {
    Generador g;
    g.Reiniciar();
    g.Sembrar(nroClave.trimmed().toDouble());
    return int(std::lround(double(g.Siguiente()) * 255.0));
}

QString FG_Encripta(const QString& clave) {
    try {
        // El número de clave es un valor entre 0 y 1 de precisión simple, guardado como texto.
        float n = 0;
        do n = float(QRandomGenerator::global()->generateDouble());
        while (n <= 0.0f || n >= 1.0f);
        const QString nro = QString::number(double(n), 'g', 7);
        const int k = ByteClave(nro);
        const QByteArray bytes = clave.toLatin1();
        QString texto;
        for (char c : bytes) {
            int v = int(quint8(c)) + k;
            if (v >= Envoltura) v -= Envoltura;
            texto += QString::number(v) + QLatin1Char(SeparadorClave);
        }
        strNroClave = nro;
        return texto;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.FG_Encripta"))
}

QString FG_Descencripta(QString& texto, const QString& nroClave) {
    try {
        const int k = ByteClave(nroClave);
        QByteArray bytes;
        qsizetype p;
        while ((p = texto.indexOf(QLatin1Char(SeparadorClave))) >= 0) {
            int v = texto.left(p).trimmed().toInt() - k;
            if (v < 0) v += Envoltura;
            bytes += char(quint8(v));
            texto = texto.mid(p + 1);
        }
        return QString::fromLatin1(bytes);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.FG_Descencripta"))
}

// Las claves de usuario se guardan con el mismo hash salado que las de supervisor (libsodium).
QString HashClave(const QString& clave) { return basFunciones::HashClave(clave); }

bool EsHashClave(const QString& guardado) { return basFunciones::EsHashClave(guardado.trimmed()); }

namespace {
// La verificación que corre en otro hilo, con la clave y el hash que compara.
struct VerificacionAdelantada {
    QString clave, hash;
    std::shared_future<bool> resultado;
};
std::mutex g_mutexAdelantada;
std::optional<VerificacionAdelantada> g_adelantada;
} // namespace

void AdelantarVerificacionClave(const QString& clave, const QString& hash) {
    if (!EsHashClave(hash)) return;
    std::shared_future<bool> resultado =
        std::async(std::launch::async, [c = clave, h = hash.trimmed()] { return basFunciones::ClaveCoincide(h, c); }).share();
    const std::lock_guard<std::mutex> candado(g_mutexAdelantada);
    g_adelantada = VerificacionAdelantada{clave, hash, std::move(resultado)};
}

bool VerificarHashClave(const QString& clave, const QString& hash) {
    if (!EsHashClave(hash)) return false;
    std::shared_future<bool> adelantada;
    {
        const std::lock_guard<std::mutex> candado(g_mutexAdelantada);
        if (g_adelantada && g_adelantada->clave == clave && g_adelantada->hash == hash) {
            adelantada = g_adelantada->resultado;
            g_adelantada.reset();
        }
    }
    if (adelantada.valid()) return adelantada.get();
    return basFunciones::ClaveCoincide(hash.trimmed(), clave);
}

} // namespace basGeneral
