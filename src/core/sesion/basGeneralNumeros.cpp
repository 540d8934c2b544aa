/*
 * Writes amounts of money in Spanish words and, separately, looks for the repeated name or CUIT
 * behind a rejected save. BuscarNumeros rounds the amount to cents, splits the whole part into
 * millions, thousands and units, has NumeroLetras word each group of up to three digits and joins
 * them with the nouns of the currency table. NumeroLetras relies on the recursive Palabras and
 * then fills in the gender ending. ValidarCamposDuplicados shares nothing with them: it queries
 * the table and reports what it finds by a message or an exception.
 */
#include "core/sesion/basGeneralNumeros.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"

namespace basGeneral {
namespace {

// The words carry their own leading blank, so they are appended with no separator. genero is also
// the letter that replaces the '@' of the hundreds, and centavos is kept in the singular because
// the plural 's' is added later.
struct Moneda {
    const char* palabra;
    const char* genero;
    const char* singular;
    const char* plural;
    const char* centavos;
};

// La palabra de la moneda se compara tal cual. "pesos" no lleva palabra propia (el prefijo del
// comprobante ya la nombra): su singular y su plural son un blanco.
const Moneda Monedas[] = {
    {"pesos", "o", " ", " ", " centavo"},
    {"euro", "o", " euro", " euros", " céntimo"},
    {"peseta", "a", " peseta", " pesetas", " céntimo"},
    {"libra", "a", " libra", " libras", " penique"},
    {"dolar", "o", " dólar", " dólares", " centavo"},
};

// Una moneda que no está en la tabla se escribe en masculino y sin palabras propias.
const Moneda SinMoneda = {"", "o", "", "", ""};

const Moneda& BuscarMoneda(const QString& palabra) {
    for (const auto& m : Monedas)
        if (palabra == QString::fromUtf8(m.palabra)) return m;
    return SinMoneda;
}

// Indexed directly by the number, so the order is part of the data. This table and the next two
// hold plain ASCII, which is why they are read as Latin-1 while the currency words, which have
// accents, are read as UTF-8.
const char* const Unidades[] = {"cero", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
                                "nueve", "diez", "once", "doce", "trece", "catorce", "quince"};
const char* const Decenas[] = {"", "", "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta",
                               "ochenta", "noventa"};
const char* const Centenas[] = {"", "cien", "doscient@s", "trescient@s", "cuatrocient@s", "quinient@s",
                                "seiscient@s", "setecient@s", "ochocient@s", "novecient@s"};

// Peels off the leading part and calls itself for the rest: 234 gives "doscient@s " plus
// Palabras(34), which gives "treinta y " plus Palabras(4). The '@' is left for NumeroLetras to
// replace.
QString Palabras(qint64 n, const QString& genero) {
    if (n < 0 || n > 999) return QString();
    if (n == 1) return genero == QLatin1String("a") ? QStringLiteral("una") : QStringLiteral("un");
    if (n <= 15) return QString::fromLatin1(Unidades[n]);
    if (n <= 19) return QStringLiteral("dieci") + Palabras(n - 10, genero);
    if (n == 20) return QStringLiteral("veinte");
    if (n <= 29) return QStringLiteral("veinti") + Palabras(n - 20, genero);
    if (n <= 99) {
        const QString d = QString::fromLatin1(Decenas[n / 10]);
        return n % 10 == 0 ? d : d + QStringLiteral(" y ") + Palabras(n % 10, genero);
    }
    if (n == 100) return QStringLiteral("cien");
    if (n <= 199) return QStringLiteral("ciento ") + Palabras(n - 100, genero);
    const QString c = QString::fromLatin1(Centenas[n / 100]);
    return n % 100 == 0 ? c : c + QLatin1Char(' ') + Palabras(n % 100, genero);
}

} // namespace

QString NumeroLetras(qint64 numero, const QString& genero) {
    QString s = Palabras(numero, genero);
    // One replacement is enough, since a number up to 999 has a single hundreds word: 234 with "a"
    // becomes "doscientas treinta y cuatro".
    const int arroba = s.indexOf(QLatin1Char('@'));
    if (arroba >= 0) s.replace(arroba, 1, genero);
    return s;
}

QString BuscarNumeros(const Importe& importe, const QString& moneda) {
    try {
        // Se escribe siempre un importe en centavos: con más decimales los centavos no
        // tendrían palabras.
        const Importe valor = importe.Abs().Centavos();
        // Tested after rounding, so an amount such as 0.004 also gives empty text.
        if (valor.EsCero()) return QString();
        const qint64 entero = valor.Diezmilesimos() / Importe::Escala;
        // For 1234.56 the value is 12345600 ten-thousandths: the whole part is 1234 and the
        // remainder 5600, divided by 100, gives 56 cents.
        const qint64 centavos = (valor.Diezmilesimos() % Importe::Escala) / 100;
        // From here on the millions would reach 1000, for which NumeroLetras returns empty text
        // and the group would lose its words.
        if (entero >= 1000000000LL)
            throw ErrorErp(6, QStringLiteral("El importe %1 es demasiado grande para escribirlo en letras "
                                             "(el máximo es 999999999.99)").arg(valor.Texto(2)),
                           QStringLiteral("basGeneral.NumeroLetras"));
        const Moneda& m = BuscarMoneda(moneda);
        const QString genero = QString::fromUtf8(m.genero);

        QString textoCentavos;
        if (centavos > 0) {
            textoCentavos = NumeroLetras(centavos, QStringLiteral("o"));
            if (entero != 0) textoCentavos = QStringLiteral(" con ") + textoCentavos;
            textoCentavos += QString::fromUtf8(m.centavos);
            // The second test keeps a currency without a word for cents from ending in a stray
            // 's'.
            if (centavos > 1 && *m.centavos) textoCentavos += QLatin1Char('s');
        }

        QString texto;
        const qint64 millones = entero / 1000000;
        qint64 resto = entero % 1000000;
        // Millions are worded in masculine whatever the currency, because they agree with
        // "millones"; thousands and units take the gender of the currency.
        if (millones > 1)
            texto = NumeroLetras(millones, QStringLiteral("o")) + QStringLiteral(" millones");
        else if (millones == 1)
            texto = QStringLiteral(" un millón");
        if (resto != 0) {
            const qint64 miles = resto / 1000;
            resto %= 1000;
            if (miles > 0) {
                // One thousand is just "mil", so the count is written only from two upwards.
                if (miles > 1) texto += QLatin1Char(' ') + NumeroLetras(miles, genero);
                texto += QStringLiteral(" mil");
            }
            if (resto > 0) texto += QLatin1Char(' ') + NumeroLetras(resto, genero);
        }

        // With no whole part the cents stand alone, without " con " and without the currency noun.
        if (texto.isEmpty()) return textoCentavos;
        return texto.trimmed() + QString::fromUtf8(entero == 1 ? m.singular : m.plural) + textoCentavos;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.BuscarNumeros"))
}

void ValidarCamposDuplicados(const QString& tabla, const QString& campoNombre, const QString& campoId,
                             Recordset rs, const QString& campoCuit) {
    try {
        // These names are pasted into the SQL text, where parameters cannot be used, so each is
        // validated before any query is built.
        basFunciones::ValidarIdentificador(tabla);
        basFunciones::ValidarIdentificador(campoNombre);
        basFunciones::ValidarIdentificador(campoId);
        if (!campoCuit.isEmpty()) basFunciones::ValidarIdentificador(campoCuit);

        const QVariant id = rs.Valor(0);
        const bool nuevo = id.isNull();

        // Los nombres se comparan sin distinguir mayúsculas; el del registro, sin blancos de los extremos.
        QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(%3) = UPPER(TRIM(?))")
                          .arg(campoId, tabla, campoNombre);
        basConexiones::Valores valores{rs.Valor(QStringLiteral("NOMBRE")).toString()};
        if (!nuevo) {
            // An existing record must not be reported as a duplicate of itself; a new one has no
            // id to exclude.
            sql += QStringLiteral(" AND %1 <> ?").arg(campoId);
            valores << id;
        }
        Recordset rsNombre = basConexiones::GetRs(sql, valores);
        if (!rsNombre.Eof()) {
            basUsuarios::MostrarMensaje(basError::Mensajes(12), Dialogos::Informacion);
            // A repeated name ends the check normally, so the CUIT is looked at only when the name
            // is free.
            return;
        }

        if (campoCuit.isEmpty()) return;
        const QVariant cuit = rs.Valor(QStringLiteral("cuit"));
        // Records without a CUIT do not count as duplicates of each other.
        if (cuit.isNull() || cuit.toString().isEmpty()) return;
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(campoId, tabla, campoCuit);
        valores = {cuit.toString()};
        if (!nuevo) {
            sql += QStringLiteral(" AND %1 <> ?").arg(campoId);
            valores << id;
        }
        Recordset rsCuit = basConexiones::GetRs(sql, valores);
        if (!rsCuit.Eof())
            throw ErrorErp::Negocio(basError::Mensajes(12) + QStringLiteral("Cuit"), QStringLiteral("Cuit"));
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.ValidarCamposDuplicados"))
}

} // namespace basGeneral
