/*
 * Runs a chain calculation as a small state machine over text: digits and the point build the
 * screen number, an operator marks it as finished, and the next digit or point moves it to the
 * left operand. A second operator or the equals step applies the pending one, so evaluation goes
 * left to right without precedence. With 2 + 3 x 4, the second operator leaves 5 and equals gives
 * 20.
 */
#include "Calculadora.h"
#include <cmath>

const QString Calculadora::TextoError = QStringLiteral("Error ");

Calculadora::Calculadora() = default;

double Calculadora::LeerNumero(const QString& texto) {
    // Se arma el prefijo numérico y se lo convierte con la lectura de Qt, que no depende del
    // idioma del equipo.
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto[i].isSpace()) ++i;
    QString numero;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) numero += texto[i++];
    bool digitos = false;
    while (i < n && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9')) {
        numero += texto[i++];
        digitos = true;
    }
    if (i < n && texto[i] == QLatin1Char('.')) {
        numero += texto[i++];
        while (i < n && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9')) {
            numero += texto[i++];
            digitos = true;
        }
    }
    // Empty text, a lone sign or point, and the error text all end here, so they count as 0 in an
    // operation.
    if (!digitos) return 0;
    // The exponent is built apart and joined only if it has digits: "2E+" reads as 2, while
    // "1E+15" from TextoNumero is read whole.
    if (i < n && (texto[i] == QLatin1Char('E') || texto[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        QString exponente = QStringLiteral("E");
        if (j < n && (texto[j] == QLatin1Char('+') || texto[j] == QLatin1Char('-'))) exponente += texto[j++];
        bool conDigitos = false;
        while (j < n && texto[j] >= QLatin1Char('0') && texto[j] <= QLatin1Char('9')) {
            exponente += texto[j++];
            conDigitos = true;
        }
        if (conDigitos) numero += exponente;
    }
    if (numero.endsWith(QLatin1Char('.'))) numero.chop(1);
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (ok) return v;
    // Fuera del rango de un double: el infinito de su signo, que la cuenta convierte en "Error ".
    return numero.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
}

QString Calculadora::TextoNumero(double valor) {
    if (valor == 0) return QStringLiteral("0");   // sin "-0"
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 shows 0.3 instead of
    // 0.30000000000000004.
    return QString::number(valor, 'G', 15);
}

void Calculadora::Digito(int d) {
    const QString c = QString::number(d);
    if (escribiendo_) {
        if (pantalla_ == QLatin1String("0") && !punto_) pantalla_.clear();
        pantalla_ += c;
    } else {
        // The finished number becomes the left operand before the digit replaces it; after a
        // chained operator this carries the partial result forward.
        anterior_ = pantalla_;
        pantalla_ = c;
        escribiendo_ = true;
    }
}

void Calculadora::Punto() {
    if (escribiendo_) {
        if (punto_) return;
        pantalla_ += QLatin1Char('.');
        punto_ = true;
    } else if (!punto_) {
        anterior_ = pantalla_;
        pantalla_ = QStringLiteral("0.");
        escribiendo_ = true;
        punto_ = true;
    }
}

void Calculadora::Operador(QChar o) {
    punto_ = false;
    escribiendo_ = false;
    if (!pendiente_.isEmpty()) {
        AplicarPendiente();
    } else {
        // Saved at once because = or MR may follow with no digit: 5 + MR = needs the 5 here.
        anterior_ = pantalla_;
    }
    pendiente_ = QString(o);
    indicador_ = QString(o);
}

void Calculadora::AplicarPendiente() {
    if (pendiente_.isEmpty()) return;
    const double a = LeerNumero(anterior_);
    const double b = LeerNumero(pantalla_);
    const QChar o = pendiente_.at(0);
    if (o == QLatin1Char('+')) Resultado(a + b);
    else if (o == QLatin1Char('-')) Resultado(a - b);
    else if (o == QLatin1Char('x')) Resultado(a * b);
    else if (o == QLatin1Char('/')) Resultado(b == 0 ? NAN : a / b);
}

void Calculadora::Resultado(double r) {
    // Invalid operations arrive as NAN and overflow as infinity, so one test catches both.
    if (!std::isfinite(r)) {
        Falla();
        return;
    }
    pantalla_ = TextoNumero(r);
}

void Calculadora::Falla() {
    // División por cero, desborde o raíz de un negativo: la pantalla avisa y la cuenta vuelve a
    // empezar; el dígito siguiente empieza un número nuevo.
    pantalla_ = TextoError;
    pendiente_.clear();
    anterior_ = QStringLiteral("0");
    punto_ = false;
    escribiendo_ = false;
}

// With nothing pending a repeated = changes nothing: 7 - 2 = = stays at 5.
void Calculadora::Igual() {
    AplicarPendiente();
    pendiente_.clear();
}

void Calculadora::Borrar() {
    pantalla_ = QStringLiteral("0");
    pendiente_.clear();
    anterior_ = QStringLiteral("0");
    punto_ = false;
}

bool Calculadora::Retroceso() {
    if (pantalla_.isEmpty()) return false;
    pantalla_.chop(1);
    return true;
}

// Works on the screen number alone and leaves the pending operator waiting: 9 + 4, sign change, =
// gives 5.
void Calculadora::CambiarSigno() { Resultado(-LeerNumero(pantalla_)); }

void Calculadora::Raiz() {
    const double v = LeerNumero(pantalla_);
    Resultado(v < 0 ? NAN : std::sqrt(v));
}

// The sum goes back to text, so the memory keeps at most 15 significant digits; the screen and the
// pending operator stay as they were.
void Calculadora::MemoriaSumar() { memoria_ = TextoNumero(LeerNumero(memoria_) + LeerNumero(pantalla_)); }

void Calculadora::MemoriaRestar() { memoria_ = TextoNumero(LeerNumero(memoria_) - LeerNumero(pantalla_)); }

void Calculadora::MemoriaLeer() {
    pantalla_ = memoria_;
    escribiendo_ = false;
}

void Calculadora::MemoriaBorrar() {
    memoria_ = QStringLiteral("0");
    pantalla_ = QStringLiteral("0");
}
