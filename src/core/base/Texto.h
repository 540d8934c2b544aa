#pragma once
// Largo y corte de textos en caracteres, como los cuentan las columnas de texto de los dos
// motores: un carácter fuera del plano básico (un emoji, por ejemplo) es un carácter, aunque en
// memoria ocupe dos unidades UTF-16, y un corte nunca lo parte al medio.
#include <QString>
#include <QStringView>

namespace Texto {
/// Cantidad de caracteres (puntos de código) del texto.
qsizetype Caracteres(QStringView s);
/// Los primeros `n` caracteres del texto.
QString Cortar(const QString& s, qsizetype n);
}
