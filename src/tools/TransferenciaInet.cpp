/*
 * Carries out two text commands, CD and PUT, and reports how they go as numbered states through
 * StateChanged. Execute splits the command into words, keeps the folder of a CD in carpeta_ for
 * the PUTs that follow, and passes a PUT to basWeb::SubirFtp, whose answer decides the closing
 * state. The connection fields and any CD must be set before the PUT that uses them.
 */
#include "tools/TransferenciaInet.h"
#include "core/base/basWeb.h"
#include <QFileInfo>
#include <QStringList>

TransferenciaInet::TransferenciaInet(QObject* padre) : QObject(padre) { setObjectName(QStringLiteral("Inet1")); }

QString TransferenciaInet::NombreEstado(int estado) {
    // The state number is the index, so these names must keep the order of the Estado enum; 12 is
    // the last valid one.
    static const char* const nombres[] = {"icNada", "icHostResolvingHost", "icHostResolved", "icConnecting", "icConnected",
                                          "icRequesting", "icRequestSent", "icReceivingResponse", "icResponseReceived",
                                          "icDisconnecting", "icDisconnected", "icError", "icResponseCompleted"};
    return estado >= 0 && estado <= 12 ? QString::fromLatin1(nombres[estado]) : QString();
}

namespace {
/// Las palabras de una operación; un nombre entre comillas puede tener blancos.
QStringList PalabrasInet(const QString& texto) {
    QStringList r;
    QString actual;
    bool comillas = false;
    // Quotes switch blanks on or off as separators and are dropped: Put "a b.txt" c.txt gives
    // three words, the second being a b.txt.
    for (QChar c : texto) {
        if (c == QLatin1Char('"')) comillas = !comillas;
        else if (c.isSpace() && !comillas) {
            if (!actual.isEmpty()) r << actual;
            actual.clear();
        } else actual += c;
    }
    if (!actual.isEmpty()) r << actual;
    return r;
}
} // namespace

void TransferenciaInet::Execute(const QString& url, const QString& operacion) {
    const QStringList partes = PalabrasInet(operacion);
    const QString verbo = partes.value(0).toUpper();
    error_.clear();
    if (verbo == QLatin1String("CD") || verbo == QLatin1String("CHDIR")) {
        // El cambio de carpeta vale para las subidas que siguen (cada subida entra desde la raíz).
        carpeta_ = partes.value(1);
        Estado_(icResponseCompleted);
        return;
    }
    if (verbo != QLatin1String("PUT") || partes.size() < 2) {
        error_ = QStringLiteral("Operación no admitida: %1").arg(operacion);
        Estado_(icError);
        return;
    }
    basWeb::SubidaFtp s;
    s.servidor = url.isEmpty() ? URL : url;
    s.usuario = UserName;
    s.password = Password;
    s.carpeta = carpeta_;
    s.archivo = partes.value(1);
    s.nombre = partes.size() > 2 ? partes.value(2) : QFileInfo(s.archivo).fileName();
    s.segundos = RequestTimeout;
    // Raised before icConnecting is emitted and lowered before the closing states, so a slot that
    // asks StillExecuting gets the matching answer.
    ocupado_ = true;
    Estado_(icConnecting);
    const basWeb::Respuesta r = basWeb::SubirFtp(s);
    ocupado_ = false;
    if (!r.completa) {
        error_ = r.error;
        Estado_(icError);
        return;
    }
    Estado_(icResponseCompleted);
    Estado_(icDisconnected);
}
