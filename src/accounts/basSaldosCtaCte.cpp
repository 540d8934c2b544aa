/*
 * Helpers shared by the balance listings: they run a query under the progress window, turn stored
 * option text into strings, numbers or lists with a fallback, and build small SQL pieces. A list
 * from NumerosOpcion can go straight into EnLista, and a finished Sql into LeerListado. No state
 * is kept between calls.
 */
#include "accounts/basSaldosCtaCte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

namespace basSaldosCtaCte {

Recordset LeerListado(const Sql& s, const QString& titulo) {
    Recordset rs;
    const bool completo = Progreso::Correr(titulo, [&](Progreso& p) {
        p.Total(1);
        p.Texto(QStringLiteral("Leyendo las cuentas corrientes..."));
        rs = p.Leer(s.texto, s.valores);
        p.Avanzar();
    });
    // A cancelled run returns a fresh, unopened recordset, so whatever rs held at that moment
    // never reaches the caller.
    return completo ? rs : Recordset();
}

void SinRegistros() { Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar); }

QString TextoOpcion(const QString& opcion, const QString& clave, const QString& porOmision) {
    const QString v = ValorOpcion(opcion, clave).trimmed();
    return v.isEmpty() ? porOmision : v;
}

QList<qint64> NumerosOpcion(const QString& opcion, const QString& clave, const QString& porOmision) {
    QList<qint64> l;
    for (const QString& p : TextoOpcion(opcion, clave, porOmision).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        // Pieces that are not whole numbers are dropped one by one: "8, x,25" gives 8 and 25. The
        // fallback applies only to a blank value, so "x" alone gives an empty list.
        if (ok) l << n;
    }
    return l;
}

qint64 NumeroOpcion(const QString& opcion, const QString& clave, qint64 porOmision) {
    bool ok = false;
    const qint64 n = ValorOpcion(opcion, clave).trimmed().toLongLong(&ok);
    return ok ? n : porOmision;
}

Sql EnLista(const QString& columna, const QList<qint64>& numeros) {
    basListaIds::Condicion c = basListaIds::En(columna, numeros);
    return Sql{std::move(c.sql), std::move(c.valores)};
}

QString Redondo(const QString& expresion) { return QStringLiteral("ROUND(%1, 2)").arg(expresion); }

qint64 NumeroEscrito(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qint64 HojaPedida(const QString& pregunta, const QString& sujeto) {
    return Dialogos::EntradaEntera(pregunta, sujeto, 0, MayorHojaPedida).value_or(0);
}

} // namespace basSaldosCtaCte
