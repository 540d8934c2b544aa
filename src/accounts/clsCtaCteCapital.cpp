// Las lecturas del libro de capital de los asociados (tabla CtaCteCapital): el libro de un año con el
// transporte de cada socio (190) y los saldos de los socios a un día (191, 193). Cada fila lleva dos
// cuentas: lo suscripto (Suscripto, Rescatado, Total) y lo realizado (Realizado, RescatadoRe,
// TotalRe). Una fila de movimiento tiene importe en la primera o la segunda columna de la cuenta; una
// de saldo las tiene vacías y da el saldo en la tercera.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include <QHash>
#include <algorithm>
#include <map>
#include <vector>

using namespace basConexiones;
using basLecturasCtaCte::CampoEnMemoriaConEscala;

namespace {

// El valor con signo de una fila en una cuenta: el saldo si no hay movimiento; si no, la primera
// columna si la tiene, o la segunda con signo menos.
QString FirmadoCapital(const QString& primera, const QString& segunda, const QString& saldo) {
    // Returns SQL text, not a value. The column names are spliced in as they come, so pass fixed
    // names, and the query must alias CtaCteCapital as k. With Suscripto 300 the expression gives
    // 300; with Suscripto NULL and Rescatado 200 it gives -200; with both NULL and Total 500 it
    // gives 500. The COALESCE makes a row with nothing in this account count as 0.
    return QStringLiteral("CASE WHEN k.%1 IS NULL AND k.%2 IS NULL THEN COALESCE(k.%3, 0) WHEN k.%1 IS NOT NULL THEN k.%1 ELSE -k.%2 END")
        .arg(primera, segunda, saldo);
}

// FilasLibroCapital reads ClienteId and NroCtaCte by position (0 and 1), so those two must stay
// first; LeerSocioCapital looks its columns up by name. The query must alias Clientes as cl.
const char* const ColumnasSocioCapital =
    "cl.ClienteId, cl.NroCtaCte, cl.Nombre, cl.Calle, cl.Nro, cl.Localidad, cl.NroDoc, cl.Cuit, cl.FIngreso, cl.ActaIngreso, "
    "cl.FBajaSocio, cl.ActaBaja, cl.ObservaSocio";

// Los datos de un socio que lleva cada fila del libro.
struct SocioCapital {
    QString nro, nombre, domicilio, documento;
    // Kept as variants so that a NULL date or act number reaches the output row still NULL.
    QVariant fIngreso, actaIngreso, fBaja, actaBaja, observa;
};

SocioCapital LeerSocioCapital(const Recordset& rs) {
    SocioCapital s;
    s.nro = Formato::Texto(rs.Valor(QStringLiteral("NroCtaCte")));
    s.nombre = rs.Valor(QStringLiteral("Nombre")).toString();
    // The separators go in even when a part is empty: Mitre, 120 and Rosario give "Mitre
    // 120-Rosario", and without a locality the text ends in the dash.
    s.domicilio = rs.Valor(QStringLiteral("Calle")).toString() + QLatin1Char(' ') + Formato::Texto(rs.Valor(QStringLiteral("Nro"))) +
                  QLatin1Char('-') + rs.Valor(QStringLiteral("Localidad")).toString();
    // NroDoc wins and Cuit stands in when it is NULL or blank; without the trim, a value made of
    // spaces would hide the Cuit.
    const QString doc = rs.Valor(QStringLiteral("NroDoc")).toString().trimmed();
    s.documento = doc.isEmpty() ? rs.Valor(QStringLiteral("Cuit")).toString() : doc;
    s.fIngreso = rs.Valor(QStringLiteral("FIngreso"));
    s.actaIngreso = rs.Valor(QStringLiteral("ActaIngreso"));
    s.fBaja = rs.Valor(QStringLiteral("FBajaSocio"));
    s.actaBaja = rs.Valor(QStringLiteral("ActaBaja"));
    s.observa = rs.Valor(QStringLiteral("ObservaSocio"));
    return s;
}

// Works on its own copy, so the caller's text does not change. Leading blanks stay, and a text of
// nothing but blanks ends up empty.
QString SinBlancosAlFinal(QString t) {
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return t;
}

// El número y el nombre de la cuenta del titular llevan los del cotitular.
struct UnionCapital {
    clsCtaCte::CuentasCapital cuentas;
    QString nombreCotitular;
    bool hayCotitular = false;
    // Changes labels, never amounts, and leaves both texts alone unless nro is the titular and the
    // cotitular was found in Clientes. With titular 12 and cotitular 34, "12" becomes "12-34" and
    // "Ana  " with "Luis" becomes "Ana-Luis".
    void Aplicar(qint64 nro, QString& texto, QString& nombre) const {
        if (nro != cuentas.titular || !hayCotitular) return;
        texto = QStringLiteral("%1-%2").arg(cuentas.titular).arg(cuentas.cotitular);
        // Both names go in one arg call, so a "%2" inside the first name is not taken for a
        // placeholder.
        nombre = QStringLiteral("%1-%2").arg(SinBlancosAlFinal(nombre), SinBlancosAlFinal(nombreCotitular));
    }
};

UnionCapital LeerUnionCapital() {
    UnionCapital u;
    u.cuentas = clsCtaCte::CuentasUnidasCapital();
    Recordset rs = GetRs(QStringLiteral("SELECT Nombre FROM Clientes WHERE NroCtaCte = ?"), {u.cuentas.cotitular});
    // Without a client under the cotitular's number the flag stays false and Aplicar does nothing,
    // though the number itself still serves to leave that account out of the queries.
    if (rs.RecordCount() > 0) {
        u.hayCotitular = true;
        u.nombreCotitular = rs.Valor(0).toString();
    }
    return u;
}

// An empty or non-numeric option gives omision; a "0" is a valid number and is returned as such.
qint64 OpcionNumeroCapital(const QString& clave, qint64 omision) {
    bool ok = false;
    const qint64 v = ValorOpcion(QStringLiteral("optCapitalJointAccounts"), clave).trimmed().toLongLong(&ok);
    return ok ? v : omision;
}

} // namespace

// The values a new CuentasCapital starts with are the defaults, so each is passed in before being
// overwritten. The options are asked for again on every call.
clsCtaCte::CuentasCapital clsCtaCte::CuentasUnidasCapital() {
    CuentasCapital c;
    c.titular = OpcionNumeroCapital(QStringLiteral("Titular"), c.titular);
    c.cotitular = OpcionNumeroCapital(QStringLiteral("Cotitular"), c.cotitular);
    return c;
}

// Both dates are inclusive. The members are loaded first, because that map then decides which rows
// enter the book; the opening balances and the period's rows are gathered, sorted together and
// copied to an in-memory recordset.
Recordset clsCtaCte::FilasLibroCapital(const QDate& inicio, const QDate& fin, bool* hayFilas) {
    try {
        const UnionCapital u = LeerUnionCapital();
        // Los socios con filas hasta el fin del año (sin el cotitular).
        std::map<qint64, SocioCapital> socios;
        QHash<qint64, qint64> nroDe;
        {
            // Comparing with the day after fin takes in rows of that last day that carry a time.
            // The COALESCE keeps clients whose NroCtaCte is NULL, since a plain <> against NULL
            // would drop them.
            Recordset rs = GetRs(QStringLiteral("SELECT %1 FROM Clientes cl WHERE cl.ClienteId IN (SELECT k.Clienteid FROM CtaCteCapital k "
                                                "WHERE k.Fecha < ?) AND COALESCE(cl.NroCtaCte, 0) <> ?")
                                     .arg(QLatin1String(ColumnasSocioCapital)),
                                 {fin.addDays(1), u.cuentas.cotitular});
            for (; !rs.Eof(); rs.MoveNext()) {
                const qint64 id = rs.Valor(0).toLongLong();
                SocioCapital s = LeerSocioCapital(rs);
                // The joined name is set before sorting, so the titular's rows are ordered by the
                // same text that is shown.
                u.Aplicar(rs.Valor(1).toLongLong(), s.nro, s.nombre);
                socios[id] = s;
                nroDe[id] = rs.Valor(1).toLongLong();
            }
        }
        // One row of the book before output. valores follows the table: 0 to 2 are Suscripto,
        // Rescatado and Total, 3 to 5 are Realizado, RescatadoRe and TotalRe.
        struct FilaLibro {
            qint64 id = 0, cliente = 0;
            QDate fecha;
            QString detalle;
            QVariant valores[6];
        };
        std::vector<FilaLibro> filas;
        // El transporte: los saldos arrastrados de cada socio con filas anteriores al año.
        {
            Recordset rs = GetRs(QStringLiteral("SELECT k.Clienteid, SUM(%1), SUM(%2) FROM CtaCteCapital k WHERE k.Fecha < ? GROUP BY k.Clienteid")
                                     .arg(FirmadoCapital(QStringLiteral("Suscripto"), QStringLiteral("Rescatado"), QStringLiteral("Total")),
                                          FirmadoCapital(QStringLiteral("Realizado"), QStringLiteral("RescatadoRe"), QStringLiteral("TotalRe"))),
                                 {inicio});
            for (; !rs.Eof(); rs.MoveNext()) {
                const qint64 cliente = rs.Valor(0).toLongLong();
                // Drops clients left out of the map, such as the cotitular. The sort and the
                // output call socios.at, which throws on an unknown client, so this check has to
                // stay.
                if (!socios.count(cliente)) continue;
                FilaLibro f;
                f.cliente = cliente;
                // Dated on the first day and with id 0, the opening row sorts ahead of that day's
                // rows with a positive id. Its movement columns stay empty, as in any balance row.
                f.fecha = inicio;
                f.detalle = QStringLiteral("Transporte");
                f.valores[2] = QVariant::fromValue(Importe::Desde(rs.Valor(1)));
                f.valores[5] = QVariant::fromValue(Importe::Desde(rs.Valor(2)));
                filas.push_back(f);
            }
        }
        {
            Recordset rs = GetRs(QStringLiteral("SELECT k.CtaCteCapId, k.Clienteid, k.Fecha, k.Detalle, k.Suscripto, k.Rescatado, k.Total, "
                                                "k.Realizado, k.RescatadoRe, k.TotalRe FROM CtaCteCapital k WHERE k.Fecha >= ? AND k.Fecha < ?"),
                                 {inicio, fin.addDays(1)});
            for (; !rs.Eof(); rs.MoveNext()) {
                FilaLibro f;
                f.cliente = rs.Valor(1).toLongLong();
                if (!socios.count(f.cliente)) continue;
                f.id = rs.Valor(0).toLongLong();
                f.fecha = rs.Valor(2).toDate();
                // If the variant does not convert to a date by itself, its text is parsed instead.
                if (!f.fecha.isValid()) f.fecha = Formato::LeerFechaInicial(rs.Valor(2).toString());
                f.detalle = rs.Valor(3).toString();
                for (int i = 0; i < 6; ++i) {
                    const QVariant v = rs.Valor(4 + i);
                    // NULL must not become 0 here: an empty column tells a balance row from a
                    // movement.
                    f.valores[i] = v.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(v));
                }
                filas.push_back(f);
            }
        }
        // Set before rows without a Total are discarded, so it can be true while the returned
        // recordset is empty.
        if (hayFilas) *hayFilas = !filas.empty();
        std::stable_sort(filas.begin(), filas.end(), [&](const FilaLibro& a, const FilaLibro& b) {
            const QString& na = socios.at(a.cliente).nombre;
            const QString& nb = socios.at(b.cliente).nombre;
            if (na != nb) return na < nb;
            if (a.fecha != b.fecha) return a.fecha < b.fecha;
            return a.id < b.id;
        });

        Recordset r = Recordset::Nuevo();
        // The fields are filled by position further down (0 to 18), so a column added or moved
        // here needs the same change there.
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("CtaCteCapId"), Ado::adBigInt));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Clienteid"), Ado::adBigInt));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Fecha"), Ado::adDate));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Detalle"), Ado::adVarChar, 100));
        for (const char* n : {"Suscripto", "Rescatado", "Total", "Realizado", "RescatadoRe", "TotalRe"})
            r.AgregarCampo(CampoEnMemoriaConEscala(QString::fromLatin1(n), Ado::adCurrency));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("NroCtaCte"), Ado::adVarChar, 20));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Nombre"), Ado::adVarChar, 200));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Domicilio"), Ado::adVarChar, 200));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Documento"), Ado::adVarChar, 20));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("FIngreso"), Ado::adDate));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("ActaIngreso"), Ado::adVarChar, 50));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("FBajaSocio"), Ado::adDate));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("ActaBaja"), Ado::adVarChar, 50));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("ObservaSocio"), Ado::adVarChar, 255));
        for (const FilaLibro& f : filas) {
            // Sin las filas de saldo suscripto 0 (ni las que no lo tienen).
            if (f.valores[2].isNull() || Importe::Desde(f.valores[2]).EsCero()) continue;
            const SocioCapital& s = socios.at(f.cliente);
            r.AddNew();
            r.Fields(0).SetValue(f.id);
            r.Fields(1).SetValue(f.cliente);
            r.Fields(2).SetValue(f.fecha);
            r.Fields(3).SetValue(f.detalle);
            for (int i = 0; i < 6; ++i) r.Fields(4 + i).SetValue(f.valores[i]);
            r.Fields(10).SetValue(s.nro);
            r.Fields(11).SetValue(s.nombre);
            r.Fields(12).SetValue(s.domicilio);
            r.Fields(13).SetValue(s.documento);
            r.Fields(14).SetValue(s.fIngreso);
            r.Fields(15).SetValue(s.actaIngreso);
            r.Fields(16).SetValue(s.fBaja);
            r.Fields(17).SetValue(s.actaBaja);
            r.Fields(18).SetValue(s.observa);
        }
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .FilasLibroCapital"))
}

// Balance of each account up to and including fecha, found by walking its rows in order and
// writing one line when the account changes. Accounts with both balances at 0 are left out, so
// hayFilas can be true with an empty result.
Recordset clsCtaCte::FilasBalanceteCapital(const QDate& fecha, bool* hayFilas) {
    try {
        const UnionCapital u = LeerUnionCapital();
        // The order is part of the calculation: an account's rows must come together for the break
        // on NroCtaCte, and by date and id because a balance row replaces what came before it.
        Recordset rs = GetRs(QStringLiteral("SELECT cl.NroCtaCte, cl.Nombre, k.Suscripto, k.Rescatado, k.Total, k.Realizado, k.RescatadoRe, "
                                            "k.TotalRe FROM CtaCteCapital k JOIN Clientes cl ON cl.ClienteId = k.Clienteid "
                                            "WHERE k.Fecha < ? AND COALESCE(cl.NroCtaCte, 0) <> ? ORDER BY cl.Nombre, cl.NroCtaCte, k.Fecha, k.CtaCteCapId"),
                             {fecha.addDays(1), u.cuentas.cotitular});
        if (hayFilas) *hayFilas = rs.RecordCount() > 0;
        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("NroCtacte"), Ado::adVarChar, 20));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Cliente"), Ado::adVarChar, 200));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Total"), Ado::adCurrency));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("TotalRe"), Ado::adCurrency));
        // Cada cuenta por separado: una fila de saldo fija el saldo; una de movimiento suma la primera
        // columna y resta la segunda (vacías en 0). Una fila sin nada en la cuenta (ni movimiento ni
        // saldo: la de la otra cuenta) no la toca.
        auto cuenta = [&rs](int primera, Importe& saldo) {
            const QVariant a = rs.Valor(primera), b = rs.Valor(primera + 1), total = rs.Valor(primera + 2);
            if (a.isNull() && b.isNull()) {
                if (!total.isNull()) saldo = Importe::Desde(total);
            } else {
                saldo += Importe::Desde(a) - Importe::Desde(b);
            }
        };
        // Tells "no account yet" from an account whose number reads as 0.
        bool hay = false;
        qint64 nroActual = 0;
        QString nombreActual;
        Importe total, totalRe;
        auto cerrar = [&] {
            if (!hay || (total.EsCero() && totalRe.EsCero())) return;
            QString texto = QString::number(nroActual);
            QString nombre = nombreActual;
            u.Aplicar(nroActual, texto, nombre);
            r.AddNew();
            r.Fields(0).SetValue(texto);
            r.Fields(1).SetValue(nombre);
            r.Fields(2).SetValue(QVariant::fromValue(total));
            r.Fields(3).SetValue(QVariant::fromValue(totalRe));
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 nro = rs.Valor(0).toLongLong();
            if (!hay || nro != nroActual) {
                // Writes the previous account while its number, name and balances are still in the
                // variables; the lines below then overwrite them.
                cerrar();
                hay = true;
                nroActual = nro;
                nombreActual = rs.Valor(1).toString();
                total = totalRe = Importe();
            }
            cuenta(2, total);
            cuenta(5, totalRe);
        }
        // No change of account follows the last one, so it is written here; with no rows at all,
        // hay is false and nothing is added.
        cerrar();
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .FilasBalanceteCapital"))
}
