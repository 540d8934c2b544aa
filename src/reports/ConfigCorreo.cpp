#include "ConfigCorreo.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include <sodium.h>
#include <mutex>

namespace {

const QString Prefijo = QStringLiteral("$sb1$");

/// Clave de sellado en la sección de la instalación: la que deja el instalador en los valores
/// por omisión (igual en todos los equipos que comparten la base) o, si falta, una propia.
const QString ClaveConfig = QStringLiteral("ClaveSellado");

void iniciarSodium() {
    static std::once_flag una;
    std::call_once(una, [] {
        if (sodium_init() < 0) throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo iniciar libsodium"),
                                              QStringLiteral("ConfigCorreo.iniciarSodium"));
    });
}

/// La clave de sellado de la instalación; `crear` la genera y la guarda si falta.
QByteArray claveInstalacion(bool crear) {
    iniciarSodium();
    // La de la instalación; si no trae una, la que este equipo se generó (se guarda con el
    // usuario y solo sella lo que él mismo grabó).
    QString guardada = basGeneral::OpcionInstalacion(ClaveConfig);
    if (guardada.isEmpty()) guardada = basGeneral::FG_BuscarOpcion(QString::fromLatin1(basGeneral::SeccionInstalacion), ClaveConfig);
    QByteArray clave = QByteArray::fromBase64(guardada.toLatin1());
    if (clave.size() == crypto_secretbox_KEYBYTES) return clave;
    if (!crear) return {};
    clave.resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(clave.data(), size_t(clave.size()));
    // Sin la clave guardada no se sella: lo sellado no se podría volver a abrir.
    if (basGeneral::FG_GrabarOpcion(QString::fromLatin1(basGeneral::SeccionInstalacion), ClaveConfig,
                                    QString::fromLatin1(clave.toBase64())).isEmpty())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo guardar la clave de sellado en la configuración"),
                       QStringLiteral("ConfigCorreo.claveInstalacion"));
    return clave;
}

QString texto(const Recordset& rs, const char* campo) {
    const int i = rs.Indice(QString::fromLatin1(campo));
    if (i < 0) return {};
    const QVariant v = rs.Valor(i);
    return v.isNull() ? QString() : v.toString();
}

/// Reemplaza en la base la contraseña en claro por la sellada. Primero la pisa con un relleno
/// del mismo largo (SQLite reescribe la fila en su lugar), así el texto claro no queda en el
/// espacio libre de la página cuando la fila sellada, más larga, se muda.
void sellarEnBase(const QString& baseSistema, const QString& clara) {
    const QString relleno(clara.toUtf8().size(), QLatin1Char('*'));
    const QString sql = QStringLiteral("UPDATE parametros SET PassWord = ? WHERE PassWord = ?");
    basConexiones::Transaccion t(baseSistema);
    basConexiones::Ejecutar(sql, {relleno, clara});
    basConexiones::Ejecutar(sql, {ConfigCorreo::Sellar(clara), relleno});
    t.Commit();
}

} // namespace

bool ConfigCorreo::EstaSellada(const QString& valor) { return valor.startsWith(Prefijo); }

QString ConfigCorreo::Sellar(const QString& clara) {
    const QByteArray clave = claveInstalacion(true);
    const QByteArray m = clara.toUtf8();
    QByteArray caja(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + m.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(caja.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(m.constData()),
                          size_t(m.size()), nonce, reinterpret_cast<const unsigned char*>(clave.constData()));
    return Prefijo + QString::fromLatin1(caja.toBase64());
}

std::optional<QString> ConfigCorreo::Abrir(const QString& sellada) {
    if (!EstaSellada(sellada)) return std::nullopt;
    const QByteArray clave = claveInstalacion(false);
    if (clave.isEmpty()) return std::nullopt;
    const QByteArray caja = QByteArray::fromBase64(sellada.mid(Prefijo.size()).toLatin1());
    const int largo = caja.size() - int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (largo < 0) return std::nullopt;
    QByteArray m(largo, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(caja.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(m.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(caja.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(clave.constData())) != 0)
        return std::nullopt;
    const QString r = QString::fromUtf8(m);
    sodium_memzero(m.data(), size_t(m.size()));
    return r;
}

ConfigCorreo ConfigCorreo::Leer(const QString& baseSistema) {
    ConfigCorreo c;
    QString guardada;
    try {
        // En la conexión de la base de seguridad (así existe aunque nadie la haya abierto antes).
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM parametros"), {}, false, baseSistema);
        if (rs.Eof()) return c;
        c.email = texto(rs, "email").trimmed();
        c.smtp = texto(rs, "smtp").trimmed();
        c.puerto = texto(rs, "puerto").trimmed();
        c.firma = texto(rs, "firma").trimmed();
        guardada = texto(rs, "PassWord");
        c.leida = true;
    } catch (...) {
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | ConfigCorreo.Leer"), 0);
        return c;
    }
    if (guardada.trimmed().isEmpty()) return c;
    if (EstaSellada(guardada)) {
        // Sellada con otra clave (la configuración se perdió o vino de otra instalación): se
        // pide como si no hubiera ninguna.
        c.PassWord = Abrir(guardada).value_or(QString()).trimmed();
        return c;
    }
    c.PassWord = guardada.trimmed();
    try {
        sellarEnBase(baseSistema, guardada);
    } catch (...) {
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | ConfigCorreo.Leer"), 0);
    }
    return c;
}

bool ConfigCorreo::Completa() const { return !email.isEmpty() && !smtp.isEmpty() && !puerto.isEmpty(); }

QString ConfigCorreo::PasswordParaEnviar() const {
    if (!PassWord.isEmpty()) return PassWord;
    const auto r = Dialogos::Entrada(QStringLiteral("Ingrese la Contraseña de ") + email, QString(), QString(), true);
    return r.aceptado ? r.texto : QString();
}

QString ConfigCorreo::ArchivoCA() {
    return basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCACorreo")).trimmed();
}
