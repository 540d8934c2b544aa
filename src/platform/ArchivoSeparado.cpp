/*
 * Builds delimited records field by field and keeps account of what the file form altered. The
 * public field methods all go through Agregar, which converts, measures, pads and quotes a value;
 * Texto then joins the finished fields. The names a record gathers in Cambiados can be handed to
 * Cambios, which turns them into one notice for the user.
 */
#include "platform/ArchivoSeparado.h"

namespace ArchivoSeparado {

Regla Regla::PuntoYComa() {
    Regla r;
    r.separador = QLatin1Char(';');
    r.comillas = QLatin1Char('"');
    return r;
}

Regla Regla::SinComillas(QChar separador) {
    Regla r;
    r.separador = separador;
    r.cambiarSeparador = true;
    return r;
}

QString Rellenar(const QString& valor, int ancho, int pagina) {
    return ArchivoFijo::Texto(valor, pagina).leftJustified(ancho, QLatin1Char(' '));
}

Registro::Registro(const Regla& regla) : regla_(regla) {}

void Registro::Agregar(const QString& valor, const QString& nombre, bool comillas, int ancho, bool cabeMas) {
    // Quotes need both the caller's request and a rule with a quote character. Under SinComillas
    // the request is ignored and the field takes the unquoted path, separator check included.
    const bool entre = comillas && !regla_.comillas.isNull();
    QString t = ArchivoFijo::Texto(valor, regla_.pagina);
    // The comparison is with the NFC form, so a text that differs from the raw value only by
    // composed accents does not count as changed.
    bool cambiado = t != valor.normalized(QString::NormalizationForm_C);
    // El ancho se mide en la forma del archivo: un emoji ocupa un "?".
    if (!cabeMas && t.size() > ancho)
        throw ArchivoFijo::Error(QStringLiteral("El valor \"%1\" no cabe en el campo %2 (%3 posiciones)").arg(t, nombre).arg(ancho));
    if (!entre && t.contains(regla_.separador)) {
        if (!regla_.cambiarSeparador)
            throw ArchivoFijo::Error(QStringLiteral("El valor \"%1\" del campo %2 lleva el separador \"%3\" del archivo")
                                         .arg(t.trimmed(), nombre, QString(regla_.separador)));
        // One character replaces another, so the width check above still holds.
        t.replace(regla_.separador, QLatin1Char(' '));
        cambiado = true;
    }
    if (cambiado) cambiados_ << nombre;
    // Padding comes before quoting, so the quotes and the doubled ones fall outside the width: a"b
    // in a field of 5 is padded to 5 characters and written as 8.
    if (ancho > 0) t = t.leftJustified(ancho, QLatin1Char(' '));
    valores_ << t;
    if (!entre) {
        campos_ << t;
    } else {
        const QString doble = QString(2, regla_.comillas);
        campos_ << regla_.comillas + QString(t).replace(regla_.comillas, doble) + regla_.comillas;
    }
}

Registro& Registro::Campo(const QString& valor, const QString& nombre, bool comillas) {
    Agregar(valor, nombre, comillas, 0, true);
    return *this;
}

Registro& Registro::Relleno(const QString& valor, int ancho, const QString& nombre, bool comillas) {
    Agregar(valor, nombre, comillas, ancho, true);
    return *this;
}

Registro& Registro::Ancho(const QString& valor, int ancho, const QString& nombre, bool comillas) {
    Agregar(valor, nombre, comillas, ancho, false);
    return *this;
}

QString Registro::Texto(bool alFinal) const {
    QString r = campos_.join(regla_.separador);
    if (alFinal && !campos_.isEmpty()) r += regla_.separador;
    return r;
}

void Cambios::Anotar(const QString& fila, const QStringList& nombres) {
    if (nombres.isEmpty()) return;
    campos += nombres.size();
    filas << fila + QStringLiteral(": ") + nombres.join(QStringLiteral(", "));
}

QString Cambios::Aviso() const {
    if (campos == 0) return {};
    // With 25 noted rows the notice lists 20 and ends with "y 5 filas más".
    constexpr int Nombradas = 20;
    QStringList l = filas.mid(0, Nombradas);
    if (filas.size() > Nombradas) l << QStringLiteral("y %1 filas más").arg(filas.size() - Nombradas);
    const QString cuantos = (campos == 1 ? QStringLiteral("Se cambió 1 campo") : QStringLiteral("Se cambiaron %1 campos").arg(campos)) +
                            (filas.size() == 1 ? QStringLiteral(" en 1 fila") : QStringLiteral(" en %1 filas").arg(filas.size()));
    return cuantos + QStringLiteral(" (un tabulador o un salto de línea no llega tal cual y un carácter que el archivo no admite llega "
                                    "como \"?\"):\n") +
           l.join(QLatin1Char('\n'));
}

} // namespace ArchivoSeparado
