/*
 * Reads the installation values that govern sending vouchers and builds names, links and checks
 * from them. Plain and sealed values share one trimmed lookup, and the message link takes its base
 * address from it. Missing or unusable settings come back as empty text, so callers must test for
 * that.
 */
#include "invoicing/basEnviosComprobantes.h"
#include "core/base/Entorno.h"
#include "core/sesion/basGeneral.h"
#include "reports/ConfigCorreo.h"
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace basEnviosComprobantes {

QString Valor(const char* clave) { return basGeneral::OpcionInstalacion(QString::fromLatin1(clave)).trimmed(); }

QString ValorSellado(const char* clave) {
    const QString v = Valor(clave);
    if (v.isEmpty()) return QString();
    return ConfigCorreo::Abrir(v).value_or(QString());
}

QString CarpetaDatos(const QString& nombre) { return QDir(Entorno::CarpetaDatos()).filePath(nombre) + QLatin1Char('/'); }

QString NombreArchivoPublico() {
    QString hex;
    // Each 32-bit number is padded to 8 digits, 1f becoming 0000001f, so the name keeps a fixed
    // length.
    for (int i = 0; i < 4; ++i) hex += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return QStringLiteral("Ftp_") + hex + QStringLiteral(".pdf");
}

QString EnlaceMensaje(const QString& celular, const QString& texto) {
    const QString direccion = Valor("DireccionEnvioMensajes");
    const QUrl url(direccion, QUrl::StrictMode);
    // An address with its own query or fragment is refused because the parameters are appended
    // after it.
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty() ||
        url.hasQuery() || url.hasFragment())
        return QString();
    return url.toString(QUrl::FullyEncoded) + QStringLiteral("?phone=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("54") + celular)) +
           QStringLiteral("&text=") + QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

bool EsDireccionCorreo(const QString& direccion) {
    // Domain labels start and end with a letter or digit; no dot is required, so user@localhost
    // passes.
    static const QRegularExpression forma(QStringLiteral(R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$)"));
    return forma.match(direccion).hasMatch();
}

} // namespace basEnviosComprobantes
