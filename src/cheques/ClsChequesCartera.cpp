// La lista de cheques en cartera, la elección, la entrega con un comprobante y el cheque rechazado.
#include "cheques/ClsCheques.h"
#include "core/base/CursorEspera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/datos/basNumeracion.h"
#include "clients/basListaIds.h"
#include "ledger/clsContabilidad.h"
#include <limits>
#include <vector>
#include <QMutex>
#include <QSet>

using namespace basConexiones;

// Ties the two option names together, so the code below asks only for optDepositAccountOnly and an
// installation configured under the other name is still recognised.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("optDepositAccountOnly"), QStringLiteral("InstCarteraValoresADepositar")});
}

namespace {

// Only the states that this file assigns or compares are named here. The two minute-based updates
// of the sister compensation write the delivered state as a literal 2 in their SQL, so renumbering
// a state means changing those statements too.
constexpr int EstadoCartera = 1, EstadoEntregado = 2, EstadoRechazado = 6, EstadoDevueltoCartera = 10,
              EstadoFueraDeDepositoCartera = 12;

// Los estados que ofrece la lista de cartera para un estado pedido: ese, y los devueltos (10) con
// optReturnedChequeState o los que están fuera de la cuenta de valores a depositar (12) con
// optDepositAccountOnly.
QList<qint64> EstadosDeLista(int estado) {
    // The requested state is always offered. The extra one is a single choice in which
    // optReturnedChequeState wins: with both options on, a request for 1 gives 1 and 10, and 12 is
    // left out. GetChequesCartera filters with this list and ActualizarCartera starts its own
    // check from it, so a change here affects both.
    QList<qint64> l{estado};
    if (Opcion(QStringLiteral("optReturnedChequeState"))) l << EstadoDevueltoCartera;
    else if (Opcion(QStringLiteral("optDepositAccountOnly"))) l << EstadoFueraDeDepositoCartera;
    return l;
}

// La base de la empresa hermana que comparte la cartera (optSiblingPortfolio): el valor de la
// opción o, sin valor, "central" ("durirodoriruv" si la empresa es "CENTRAL"). Es una base lógica
// con los pasos de la empresa; se registra una vez por programa.
QString BaseHermanaCheques() {
    // The name is read again on every call, but each name is registered only once. Callers need
    // this function rather than the bare option value, because Tabla must receive a base that is
    // already registered.
    QString base = ValorOpcion(QStringLiteral("optSiblingPortfolio")).trimmed();
    if (base.isEmpty())
        base = Sistema().strBase.trimmed().toUpper() == QLatin1String("CENTRAL") ? QStringLiteral("durirodoriruv")
                                                                                : QStringLiteral("central");
    static QMutex mutex;
    static QSet<QString> registradas;
    // The lock covers both the lookup and the registration, so a second thread cannot get the name
    // back while the first is still registering it. Keys are lowercase, which makes "Central" and
    // "central" one entry.
    QMutexLocker l(&mutex);
    if (!registradas.contains(base.toLower())) {
        RegistrarBase(base, QStringLiteral("empresa"));
        // Noted only after RegistrarBase has returned: if that call throws, the name stays
        // unmarked and the next call tries again.
        registradas.insert(base.toLower());
    }
    return base;
}

// Los cheques de terceros de una base en los estados dados (la lista de cartera).
QString ListaCartera(const QString& base, const QString& banco, const QString& estados, const QString& condicion) {
    // One SELECT serves both bases, so the halves of the UNION keep the same columns in the same
    // order. A cheque whose bank is not in Bancos drops out through the INNER JOIN, while one with
    // no voucher or no party stays, with a null Clienteid. All the pieces go in through a single
    // arg call, so a percent sign inside the condition, as in a LIKE, is not taken for a
    // placeholder.
    return QStringLiteral("SELECT %1 AS Banco, CarteraCheques.Sucursal, CarteraCheques.NroCheque, CarteraCheques.FCheque, "
                          "CarteraCheques.FVto, CarteraCheques.Importe, CarteraCheques.CUITLibrador AS CuitLibrador, 0 AS Seleccion, "
                          "CarteraCheques.CarteraChequeId, Clientes.ClienteId AS Clienteid "
                          "FROM %2 CarteraCheques INNER JOIN %3 Bancos ON Bancos.BancoId = CarteraCheques.BancoId "
                          "LEFT JOIN %4 MovCaja ON MovCaja.MovCajaId = CarteraCheques.MovCajaId "
                          "LEFT JOIN %5 Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                          "WHERE %6 %7")
        .arg(banco, Tabla(base, QStringLiteral("CarteraCheques")), Tabla(base, QStringLiteral("Bancos")),
             Tabla(base, QStringLiteral("MovCaja")), Tabla(base, QStringLiteral("Clientes")), estados, condicion);
}

} // namespace

// Builds the SQL text and its list of values side by side. The placeholders are positional, so
// each piece of text that carries a question mark must add its values at the same moment and in
// the same order. With the sister base the final order is: states, valores, account, states,
// valores.
Recordset ClsCheques::GetChequesCartera(const QString& strCondicion, int intEstadoId, qint64 idCartera,
                                        const QVariantList& valores) {
    try {
        const basListaIds::Condicion estados =
            basListaIds::En(QStringLiteral("CarteraCheques.CarteraChequeEstadoId"), EstadosDeLista(intEstadoId));
        QVariantList v = estados.valores + valores;
        // CondicionCuentaCartera appends the account to v while it returns the text, so this must
        // come after v holds the states and the caller's values, matching the place of the account
        // filter at the end of the WHERE.
        const QString condicion = strCondicion + CondicionCuentaCartera(idCartera, v);
        QString sql = ListaCartera(QString(), QStringLiteral("Bancos.Nombre"), estados.sql, condicion);
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            // The sister half receives strCondicion and not the account filter, so its cheques are
            // listed whatever idCartera was asked for. That is also why the account value is not
            // repeated in the values added below.
            sql += QStringLiteral(" UNION ALL ") + ListaCartera(BaseHermanaCheques(), QStringLiteral("'*' || RTRIM(Bancos.Nombre)"),
                                                                estados.sql, strCondicion);
            v += estados.valores + valores;
        }
        // The order is given by position because it applies to the whole UNION: column 5 is FVto.
        // Inserting a column before it in ListaCartera would silently change the sort.
        sql += QStringLiteral(" ORDER BY 5");
        sqlCartera_ = sql;
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetChequesCartera"))
}

QString ClsCheques::CondicionCuentaCartera(qint64 idCartera, QVariantList& valores) {
    // With no account neither text nor value is added, which keeps the count of question marks
    // equal to the count of values.
    if (idCartera == 0) return QString();
    valores << idCartera;
    const qint64 deposito = Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong();
    // Both variants hold exactly one question mark, for the value added above. If the deposit
    // account is 15, asking for 15 also brings cheques whose account is null, while asking for 20
    // brings only those stored with 20.
    return idCartera == deposito ? QStringLiteral(" AND (CarteraCheques.CtaCarteraId = ? OR CarteraCheques.CtaCarteraId IS NULL)")
                                 : QStringLiteral(" AND CarteraCheques.CtaCarteraId = ?");
}

void ClsCheques::ActualizaSeleccion(const QList<qint64>& strCarteraChequeId, const QList<qint64>& strCarteraChequeId2) {
    try {
        // The ids pile up over successive calls, and the lot is then read again in full from both
        // lists. Choosing 7 and later 9 leaves a lot with 7 and 9, each with its state as of the
        // last call. ActualizarCartera later compares against that state.
        mstrCarteraId += strCarteraChequeId;
        mstrCarteraId2 += strCarteraChequeId2;
        const basListaIds::Condicion propios = basListaIds::En(QStringLiteral("CarteraChequeId"), mstrCarteraId);
        QString sql = QStringLiteral("SELECT CarteraCheques.*, 1 AS S FROM CarteraCheques WHERE ") + propios.sql;
        QVariantList v = propios.valores;
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            const basListaIds::Condicion hermanos = basListaIds::En(QStringLiteral("CarteraChequeId"), mstrCarteraId2);
            // The two halves select every column, so CarteraCheques must have the same columns in
            // the same order in both bases. The S mark is needed because each base numbers its own
            // cheques and the same id can turn up in both.
            sql += QStringLiteral(" UNION ALL SELECT CarteraCheques.*, 2 AS S FROM %1 CarteraCheques WHERE %2")
                       .arg(Tabla(BaseHermanaCheques(), QStringLiteral("CarteraCheques")), hermanos.sql);
            v += hermanos.valores;
        }
        lote_ = GetRs(sql, v);
        // These rows already exist in the portfolio, so the lot no longer counts as one of new
        // cheques.
        mblnAlta = false;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .ActualizaSeleccion"))
}

Recordset ClsCheques::MostrarChequesSeleccionados(Importe& sngMonto) {
    try {
        // The columns are defined before the lot is looked at, so a window gets a usable empty
        // grid even when nothing has been chosen.
        Recordset rs = Recordset::Nuevo();
        const auto campo = [&rs](const char* nombre, int tipo, int largo) {
            InfoCampo i;
            i.Name = QLatin1String(nombre);
            i.Type = tipo;
            i.DefinedSize = largo;
            rs.AgregarCampo(i);
        };
        campo("Banco", Ado::adVarWChar, 100);
        campo("Sucursal", Ado::adVarWChar, 10);
        campo("NroCheque", Ado::adVarWChar, 10);
        campo("FCheque", Ado::adDate, 0);
        campo("FVto", Ado::adDate, 0);
        campo("Importe", Ado::adCurrency, 0);
        campo("CUITLibrador", Ado::adVarWChar, 100);
        campo("CarteraChequeid", Ado::adBigInt, 0);
        Recordset lote = lote_;
        if (lote.IsNothing()) return rs;
        // A lot opened with Agregar may not carry the S column, so its presence is checked before
        // reading it.
        const bool conBase = lote.Indice(QStringLiteral("S")) >= 0;
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            // The bank is looked up in this base, also for cheques of the sister base. A bank that
            // is not found leaves the name empty and the cheque is still shown and added up.
            Recordset banco = GetRs(QStringLiteral("SELECT Nombre FROM Bancos WHERE BancoId = ?"), {lote.Valor(QStringLiteral("BancoId"))});
            QString nombre = banco.RecordCount() > 0 ? banco.Valor(0).toString() : QString();
            if (conBase && lote.Valor(QStringLiteral("S")).toInt() == 2) nombre += QLatin1Char('*');
            const Importe importe = Importe::Desde(lote.Valor(QStringLiteral("Importe")));
            rs.AddNew();
            rs(QStringLiteral("Banco")) = nombre;
            rs(QStringLiteral("Sucursal")) = lote.Valor(QStringLiteral("Sucursal")).toString();
            rs(QStringLiteral("NroCheque")) = lote.Valor(QStringLiteral("NroCheque")).toString();
            rs(QStringLiteral("FCheque")) = lote.Valor(QStringLiteral("FCheque"));
            rs(QStringLiteral("FVto")) = lote.Valor(QStringLiteral("FVto"));
            rs(QStringLiteral("Importe")) = QVariant::fromValue(importe);
            rs(QStringLiteral("CUITLibrador")) = lote.Valor(QStringLiteral("CUITLibrador")).toString();
            rs(QStringLiteral("CarteraChequeid")) = lote.Valor(QStringLiteral("CarteraChequeId")).toLongLong();
            // Adds to what the caller already had: with 500 on entry and cheques of 100 and 250 it
            // ends at 850. The caller must set it to zero to get the sum of the cheques alone.
            sngMonto += importe;
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .MostrarChequesSeleccionados"))
}

// First compensates the sister's cheques, if there are any, and then updates this base's cheques
// one by one. Any failure leaves through an exception before Commit, so neither step stands
// without the other. An empty lot returns true and writes nothing.
bool ClsCheques::ActualizarCartera(qint64 lngCajaId, qint64 lngClienteid, bool blnDevuelto, int intEstado) {
    try {
        CursorEspera espera;
        Recordset lote = lote_;
        if (lote.IsNothing() || lote.RecordCount() == 0) return true;
        const int colBase = lote.Indice(QStringLiteral("S"));
        const auto deLaHermana = [&] { return colBase >= 0 && lote.Valor(colBase).toInt() == 2; };
        // La compensación con la base hermana y la entrega van juntas: una falla no deja ninguna.
        Transaccion t;
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            bool hay = false;
            // Stops at the first sister cheque; CompensarCartera goes through the lot again and
            // takes them all.
            for (lote.MoveFirst(); !lote.Eof() && !hay; lote.MoveNext()) hay = deLaHermana();
            if (hay) CompensarCartera(lngCajaId);
        }
        // Un cheque se entrega una sola vez: cambia solo si sigue en el estado en que se eligió y ese
        // estado es uno de los que ofrece la lista.
        const QList<qint64> ofrecidos = EstadosDeLista(blnDevuelto ? EstadoEntregado : EstadoCartera) +
                                        (blnDevuelto ? QList<qint64>{} : QList<qint64>{EstadoDevueltoCartera, EstadoFueraDeDepositoCartera});
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            // Sister cheques were already delivered by CompensarCartera in their own base. Their
            // ids mean nothing in this table, where the same number could belong to another
            // cheque.
            if (deLaHermana()) continue;
            const int leido = lote.Valor(QStringLiteral("CarteraChequeEstadoId")).toInt();
            int estado = intEstado;
            // Without an explicit state, a cheque read in 1 or 12 goes to 2 and one read in 10
            // goes to 6. With blnDevuelto the result is 6 whatever was read.
            if (estado == 0) estado = blnDevuelto || leido == EstadoDevueltoCartera ? EstadoRechazado : EstadoEntregado;
            const QString nro = lote.Valor(QStringLiteral("NroCheque")).toString().trimmed();
            const QString yaNo = QStringLiteral("El cheque %1 ya no está en cartera").arg(nro);
            // A normal delivery accepts 1, 10 and 12 regardless of the options, wider than the
            // list itself. With blnDevuelto the cheque must be in 2, or in the extra state that
            // the options add. An explicit intEstado skips this check but not the one in the
            // UPDATE.
            if (intEstado == 0 && !ofrecidos.contains(leido)) throw ErrorErp::Negocio(yaNo);
            // The state read when the cheque was chosen is part of the WHERE. If another user
            // delivered it in the meantime, no row matches, n is 0 and the whole delivery is
            // abandoned, including the cheques already updated in this loop.
            const qint64 n = Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = ?, MovCajaIdEgreso = ?, "
                                                     "ClienteIdEgreso = ? WHERE CarteraChequeId = ? AND CarteraChequeEstadoId = ?"),
                                      {estado, lngCajaId, lngClienteid, lote.Valor(QStringLiteral("CarteraChequeId")), leido});
            if (n == 0) throw ErrorErp::Negocio(yaNo);
        }
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .Grabar"))
}

// ---- compensación con la base hermana

namespace {

// El próximo número de minuta contable (tipo 3, cualquier prefijo) de la base: el mayor más uno, leído
// en la transacción abierta (bajo su candado de escritura); la primera de una base es la 1.
qint64 ProximaMinutaCompensacion(const QString& base) {
    // An empty base means the company's own, whose number comes from the shared numbering routine,
    // limited to the range of a 32-bit integer.
    if (base.isEmpty()) return basNumeracion::SiguienteEnRango(QStringLiteral("MovCaja"), QStringLiteral("Nro"), 0,
                                                              std::numeric_limits<qint32>::max(), QStringLiteral("TipoComprobanteId = 3"));
    Recordset r = GetRsT(QStringLiteral("SELECT MAX(Nro) FROM %1 WHERE TipoComprobanteId = 3").arg(Tabla(base, QStringLiteral("MovCaja"))));
    // MAX over no rows still returns one row, holding null, so the null test is what gives 1 to a
    // base without minutes. With 41 as the highest number the next is 42.
    return r.Eof() || r.Valor(0).isNull() ? 1 : r.Valor(0).toLongLong() + 1;
}

// El id que la base acaba de dar a la última fila agregada a la tabla (bajo el candado de escritura
// de la transacción nadie más agrega).
qint64 UltimoIdCompensacion(const QString& base, const QString& tabla, const QString& clave) {
    // Valid only right after the INSERT and inside the same transaction: another row added to that
    // table in between would be the one returned. It also relies on ids that grow.
    return GetRsT(QStringLiteral("SELECT MAX(%1) FROM %2").arg(clave, Tabla(base, tabla))).Valor(0).toLongLong();
}

// A copy of what the compensation needs from a lot row, because the list is gone through several
// times, once per minute and once per base's cheques. The descriptive fields stay as QVariant so
// that a null is written back as null.
struct ChequeCompensado {
    qint64 id = 0;
    int estado = 0;
    QVariant bancoId, sucursal, nroCheque, fecha, fCheque, fVto, titular;
    Importe importe;
};

// Read once from this company's parameters and used for both minutes, so the two account ids must
// exist in the chart of accounts of both bases.
struct MinutaCompensacion {
    qint64 deposito = 0, compensacion = 0, prefijoAsiento = 0;
    QString prefijo;
    QDateTime hoy;
};

// La minuta de la base: encabezado, un renglón y su asiento por cheque en la cuenta de valores a
// depositar y el cierre por el total en la de compensación (los cheques al Haber en la hermana, al
// Debe en esta). Devuelve el id del encabezado.
qint64 GrabarMinutaCompensacion(const QString& base, const MinutaCompensacion& m, const std::vector<ChequeCompensado>& cheques,
                                bool chequesAlDebe) {
    // The total is worked out first because the header stores it, on both sides, before any line
    // exists.
    Importe total;
    for (const ChequeCompensado& c : cheques) total += c.importe;
    const qint64 nro = ProximaMinutaCompensacion(base);
    const QString nota = QStringLiteral("COPENSACION CARTERA");
    // The prefix is stored as a number here and kept as text in the concept: "0001" with minute 45
    // stores 1 and reads "Minuta Contable 0001-45".
    Ejecutar(QStringLiteral("INSERT INTO %1 (TipoComprobanteId, Nro, NroFormulario, Fecha, Prefijo, IngEgr, Fvto, AsientoId, Nota, "
                            "Debe, Haber, borrado) VALUES (3, ?, 0, ?, ?, 0, ?, ?, ?, ?, ?, 0)")
                 .arg(Tabla(base, QStringLiteral("MovCaja"))),
             {nro, m.hoy, m.prefijo.toLongLong(), m.hoy, m.prefijoAsiento, nota, QVariant::fromValue(total), QVariant::fromValue(total)});
    // Taken before anything else is inserted in MovCaja, since every detail line hangs from this
    // id.
    const qint64 movCajaId = UltimoIdCompensacion(base, QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"));
    const QString concepto = QStringLiteral("Minuta Contable %1-%2").arg(m.prefijo).arg(nro);

    // El código de cada cuenta, del plan de esa base.
    const auto codigo = [&base](qint64 cuenta) {
        Recordset r = GetRsT(QStringLiteral("SELECT Codigo FROM %1 WHERE CuentaContableId = ?").arg(Tabla(base, QStringLiteral("PlanCuentas"))),
                             {cuenta});
        // The same account id can have a different code in each base, so it is looked up in the
        // plan of the base being written. A missing account throws, and the header already
        // inserted goes away with the transaction.
        if (r.Eof() || r.Valor(0).isNull())
            throw ErrorErp::Negocio(QStringLiteral("La cuenta %1 no está en el plan de cuentas de la base %2")
                                        .arg(cuenta)
                                        .arg(base.isEmpty() ? QStringLiteral("de la empresa") : base));
        return r.Valor(0).toString().trimmed();
    };
    const QString codigoDeposito = codigo(m.deposito), codigoCompensacion = codigo(m.compensacion);
    int renglon = 0;
    // Writes one accounting entry and the detail line that points to it. The entry goes first
    // because the line stores its AsientoId. The side that is not used is written as zero, not
    // null.
    const auto linea = [&](qint64 cuenta, const QString& cod, bool alDebe, const Importe& importe, const QVariant& banco,
                           const QVariant& nroCheque) {
        const QVariant debe = QVariant::fromValue(alDebe ? importe : Importe());
        const QVariant haber = QVariant::fromValue(alDebe ? Importe() : importe);
        Ejecutar(QStringLiteral("INSERT INTO %1 (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(Tabla(base, QStringLiteral("Asientos"))),
                 {cuenta, cod, concepto, nota, debe, haber, m.prefijoAsiento, m.hoy});
        const qint64 asientoId = UltimoIdCompensacion(base, QStringLiteral("Asientos"), QStringLiteral("AsientoId"));
        // The counter goes up before use, so lines run from 1: three cheques take 1 to 3 and the
        // closing line is 4.
        Ejecutar(QStringLiteral("INSERT INTO %1 (MovCajaId, Nro, CuentaContableId, BancoId, NroCheque, Debe, Haber, AsientoId) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(Tabla(base, QStringLiteral("MovCajaDetalle"))),
                 {movCajaId, ++renglon, cuenta, banco, nroCheque, debe, haber, asientoId});
    };
    // Each minute balances by itself. With cheques of 100 and 250, the sister gets 100 and 250 in
    // Haber on the deposit account and 350 in Debe on the compensation account; this base gets the
    // same figures with the sides swapped.
    for (const ChequeCompensado& c : cheques) linea(m.deposito, codigoDeposito, chequesAlDebe, c.importe, c.bancoId, c.nroCheque);
    linea(m.compensacion, codigoCompensacion, !chequesAlDebe, total, QVariant(), QVariant());
    return movCajaId;
}

} // namespace

// Gathers the sister cheques, writes the sister's minute, marks those cheques as delivered with
// it, writes this base's minute and finally adds the copies. Each minute must precede the cheque
// rows that store its id. It reads the state loaded by ActualizaSeleccion, so the lot must come
// from there.
void ClsCheques::CompensarCartera(qint64 lngCajaId) {
    try {
        Recordset lote = lote_;
        if (lote.IsNothing() || lote.RecordCount() == 0 || lote.Indice(QStringLiteral("S")) < 0) return;
        std::vector<ChequeCompensado> cheques;
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            if (lote.Valor(QStringLiteral("S")).toInt() != 2) continue;
            ChequeCompensado c;
            c.id = lote.Valor(QStringLiteral("CarteraChequeId")).toLongLong();
            c.estado = lote.Valor(QStringLiteral("CarteraChequeEstadoId")).toInt();
            c.bancoId = lote.Valor(QStringLiteral("BancoId"));
            c.sucursal = lote.Valor(QStringLiteral("Sucursal"));
            c.nroCheque = lote.Valor(QStringLiteral("NroCheque"));
            c.fecha = lote.Valor(QStringLiteral("FECHA"));
            c.fCheque = lote.Valor(QStringLiteral("FCheque"));
            c.fVto = lote.Valor(QStringLiteral("FVto"));
            c.titular = lote.Valor(QStringLiteral("titular"));
            c.importe = Importe::Desde(lote.Valor(QStringLiteral("Importe")));
            cheques.push_back(c);
        }
        // Leaves before reading parameters or opening the transaction, so no empty minute uses up
        // a number.
        if (cheques.empty()) return;

        MinutaCompensacion m;
        m.deposito = Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong();
        m.compensacion = Sistema().Campos(QStringLiteral("CajaCompensacioCartera")).toLongLong();
        m.prefijo = Sistema().Campos(QStringLiteral("CajaPrefijo")).toString().trimmed();
        m.prefijoAsiento = Sistema().Campos(QStringLiteral("CajaPrefijoAsiento")).toLongLong();
        // Today at midnight, fixed once so that both minutes and all their entries carry the same
        // date.
        m.hoy = QDateTime(Entorno::Ahora().date(), QTime(0, 0));
        const QString hermana = BaseHermanaCheques();

        // Las dos bases comparten la conexión: una sola transacción las deja a las dos o a ninguna.
        Transaccion t;
        const qint64 minutaHermana = GrabarMinutaCompensacion(hermana, m, cheques, false);
        for (const ChequeCompensado& c : cheques) {
            // Same guard as in ActualizarCartera, here against the sister's table: a cheque that
            // has changed state since it was chosen matches no row, and the error undoes the
            // sister's minute as well.
            const qint64 n = Ejecutar(QStringLiteral("UPDATE %1 SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = ? "
                                                     "WHERE CarteraChequeId = ? AND CarteraChequeEstadoId = ?")
                                          .arg(Tabla(hermana, QStringLiteral("CarteraCheques"))),
                                      {minutaHermana, c.id, c.estado});
            if (n == 0) throw ErrorErp::Negocio(QStringLiteral("El cheque %1 ya no está en cartera").arg(c.nroCheque.toString().trimmed()));
        }
        const qint64 minutaPropia = GrabarMinutaCompensacion(QString(), m, cheques, true);
        // The copy is born in state 2, so it never passes through this base as a cheque available
        // for delivery. It is not in the lot either, so the loop in ActualizarCartera does not
        // touch it.
        for (const ChequeCompensado& c : cheques)
            Ejecutar(QStringLiteral("INSERT INTO CarteraCheques (MovCajaId, Nro, BancoId, Sucursal, NroCheque, FECHA, FCheque, FVto, Importe, "
                                    "titular, CarteraChequeEstadoId, MovCajaIdEgreso, borrado) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 2, ?, 0)"),
                     {minutaPropia, c.bancoId, c.sucursal, c.nroCheque, c.fecha, c.fCheque, c.fVto, QVariant::fromValue(c.importe),
                      c.titular, lngCajaId});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .CompensarCartera"))
}

void ClsCheques::GrabarChequeDevuelto(qint64 lngClienteid, const Importe& sngMontoNeto, qint64 lngCtaRecupero,
                                      const Importe& sngMontoRecupero, qint64 lngCtaCheRechazado,
                                      const Importe& sngMontoCheque, const QString& strBancoId, const QString& strPlaza,
                                      const QString& strNroCheque, qint64 lngCtaIVA, const Importe& sngmontoiva,
                                      qint64 lngCarteraChequeId) {
    Q_UNUSED(strBancoId)
    Q_UNUSED(strPlaza)
    try {
        Recordset parte = GetRs(QStringLiteral("SELECT Categorias.CuentaContableId FROM Categorias INNER JOIN Clientes ON "
                                               "Categorias.CategoriaId = Clientes.CategoriaId WHERE Clientes.ClienteId = ?"),
                                {lngClienteid});
        // The account to debit comes from the party's category, so a party without one has nowhere
        // to post. It is checked before the transaction is opened and before any entry is written.
        if (parte.RecordCount() == 0)
            throw ErrorErp::Negocio(QStringLiteral("La parte del cheque rechazado no existe o no tiene categoría"));
        Transaccion t;
        const clsContabilidad::SeccionAsientos seccion(QStringLiteral("80"));
        QString concepto = QStringLiteral("Cheque Rechazado N") + strNroCheque;
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        clsContabilidad conta;
        struct Linea {
            qint64 cuenta;
            bool debe;
            Importe importe;
        };
        // One debit against three credits. The entry balances only if the caller passes a net
        // equal to the sum of the other three, for example 1,121 = 100 of recovery + 1,000 of the
        // cheque + 21 of IVA.
        const Linea lineas[] = {{parte.Valor(0).toLongLong(), true, sngMontoNeto},
                                {lngCtaRecupero, false, sngMontoRecupero},
                                {lngCtaCheRechazado, false, sngMontoCheque},
                                {lngCtaIVA, false, sngmontoiva}};
        for (int i = 0; i < 4; ++i) {
            qint64 cuenta = lineas[i].cuenta;
            conta.GrabarAsientos(QString(), QString(), 0, cuenta, lineas[i].debe, lineas[i].importe, concepto,
                                                    hoy,
                                 i == 0 ? 1 : i == 3 ? 2 : 0, QString(), QString(), lngClienteid,
                                 0, QString(), Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                 clsContabilidad::SinUnidad, 0, Importe());
        }
        // Inside the same transaction as the four entries, so the cheque cannot end up as rejected
        // without its accounting, nor the other way round.
        Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = ? WHERE CarteraChequeId = ?"),
                 {EstadoRechazado, lngCarteraChequeId});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GrabarChequeDevuelto"))
}
