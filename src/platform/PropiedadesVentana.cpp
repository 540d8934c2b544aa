/*
 * Moves the properties of a window's ucImage controls to and from indented JSON, keyed by object
 * name. Saving goes from Tomar through Guardar and ATexto to disk; loading goes from Leer through
 * DeTexto to Aplicar. Both directions share one marker key for bytes, so the two value converters
 * must change together.
 */
#include "PropiedadesVentana.h"
#include "ucImage.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace PropiedadesVentana {

namespace {

const QString ClaveBytesVentana = QStringLiteral("base64");

QJsonValue ValorJsonVentana(const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray)
        return QJsonObject{{ClaveBytesVentana, QString::fromLatin1(v.toByteArray().toBase64())}};
    return QJsonValue::fromVariant(v);
}

// An object holding the marker key is read as bytes, whatever other keys it has.
QVariant ValorVariantVentana(const QJsonValue& j) {
    if (j.isObject() && j.toObject().contains(ClaveBytesVentana))
        return QByteArray::fromBase64(j.toObject().value(ClaveBytesVentana).toString().toLatin1());
    if (j.isDouble()) {
        // JSON has a single number type, so whole values within ±2147483647 return as int: 3.0
        // becomes 3, while 2.5 and 3000000000 stay double.
        const double d = j.toDouble();
        double entero = 0;
        if (std::modf(d, &entero) == 0 && std::abs(d) <= 2147483647.0) return int(d);
        return d;
    }
    return j.toVariant();
}

} // namespace

QByteArray ATexto(const Juegos& juegos) {
    QJsonObject raiz;
    for (auto it = juegos.cbegin(); it != juegos.cend(); ++it) {
        QJsonObject juego;
        for (auto p = it->cbegin(); p != it->cend(); ++p) juego.insert(p.key(), ValorJsonVentana(p.value()));
        raiz.insert(it.key(), juego);
    }
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

Juegos DeTexto(const QByteArray& texto) {
    Juegos juegos;
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    if (!doc.isObject()) return juegos;
    const QJsonObject raiz = doc.object();
    for (auto it = raiz.begin(); it != raiz.end(); ++it) {
        // An entry that is not an object is skipped and the rest still load.
        if (!it->isObject()) continue;
        QVariantMap juego;
        const QJsonObject o = it->toObject();
        for (auto p = o.begin(); p != o.end(); ++p) juego.insert(p.key(), ValorVariantVentana(p.value()));
        juegos.insert(it.key(), juego);
    }
    return juegos;
}

Juegos Leer(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return DeTexto(f.readAll());
}

bool Guardar(const QString& archivo, const Juegos& juegos) {
    // QSaveFile replaces the target only on commit, which also fails after a write error, so a
    // failed save keeps the previous file.
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(ATexto(juegos));
    return f.commit();
}

Juegos Tomar(const QWidget* ventana) {
    Juegos juegos;
    if (!ventana) return juegos;
    // Unnamed controls are left out; among controls sharing a name, the last one visited wins.
    for (const ucImage* c : ventana->findChildren<ucImage*>())
        if (!c->objectName().isEmpty()) juegos.insert(c->objectName(), c->WriteProperties());
    return juegos;
}

int Aplicar(QWidget* ventana, const Juegos& juegos) {
    int n = 0;
    if (!ventana) return n;
    for (ucImage* c : ventana->findChildren<ucImage*>()) {
        const auto it = juegos.constFind(c->objectName());
        // Controls without a saved set stay untouched and uncounted.
        if (it == juegos.cend()) continue;
        c->ReadProperties(*it);
        ++n;
    }
    return n;
}

} // namespace PropiedadesVentana
