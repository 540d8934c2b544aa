// Los asientos de la sección lácteos: los comprobantes de facturación (CabFac, TotFac, DetFac) de
// venta (FC, ND, NC) y las provisiones internas (PS salida, PE entrada) van a la sección 82 con la
// cuenta de ventas de cada renglón elegida por la línea del artículo y el rango de la cuenta del
// comprador. Las cuentas, los rangos y las cuentas internas son datos de la instalación (tablas
// LacteosCuentasLinea, LacteosCuentasRango y LacteosCuentasInternas); la cuenta de contado, la parte
// de los renglones de contado y los filtros de la carga de las provisiones, valores de la opción
// InstVentasLacteos.
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <optional>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

// GrabarAsiento and Carga_Contabilidad open a SeccionAsientos with this value before their first
// ledger entry.
const QString SeccionLacteos = QStringLiteral("82");
/// Los artículos de las notas de crédito y débito desde este código llevan su propia cuenta de ventas.
constexpr qint64 ArticulosConCuentaPropiaLacteos = 999100000;

/// Un valor numérico de la opción InstVentasLacteos, o el de siempre.
qint64 ValorLacteos(const QString& clave, qint64 predeterminado) {
    // A missing, empty or non-integer value leaves ok false and gives the default. A written 0 is
    // a valid integer and is returned as it is.
    bool ok = false;
    const qint64 v = ValorOpcion(QStringLiteral("InstVentasLacteos"), clave).trimmed().toLongLong(&ok);
    return ok ? v : predeterminado;
}
// Account of the first entry when a sale is not on account. It stands where a CuentaContableId
// would, so it is that identifier and not a code of the chart of accounts.
qint64 CuentaContadoLacteos() { return ValorLacteos(QStringLiteral("CuentaContado"), 1221); }
// ClienteId that carries the cash entries in place of the real buyer.
qint64 ClienteContadoLacteos() { return ValorLacteos(QStringLiteral("Cliente"), 4961); }
// Section an article must belong to, both when looking up its accounts and when choosing the
// provisions to load.
qint64 SeccionArticulosLacteos() { return ValorLacteos(QStringLiteral("SeccionArticulos"), 4); }

/// Texto del concepto del asiento y lado del primer renglón por el tipo del comprobante.
struct TipoLacteos {
    // The letter and number are joined to it with nothing between, so a trailing blank belongs to
    // the text: FC, letter A, 33-1250 gives "FAC.LACTEOS A33-1250".
    QString prefijo;
    // Side of the first entry, which carries the total. The VAT and the lines go to the opposite
    // side.
    bool debe = true;
};
// The comparison is exact, so the caller passes the type trimmed and in upper case. With no value
// returned, GrabarAsiento rejects the document before opening its transaction.
std::optional<TipoLacteos> TipoComprobanteLacteos(const QString& tipo) {
    if (tipo == QLatin1String("FC")) return TipoLacteos{QStringLiteral("FAC.LACTEOS "), true};
    if (tipo == QLatin1String("ND")) return TipoLacteos{QStringLiteral("ND.LACTEOS"), true};
    if (tipo == QLatin1String("NC")) return TipoLacteos{QStringLiteral("NC.LACTEOS"), false};
    if (tipo == QLatin1String("PS")) return TipoLacteos{QStringLiteral("PROV.INT.SALIDA "), true};
    if (tipo == QLatin1String("PE")) return TipoLacteos{QStringLiteral("PROV.INT.ENTRADA "), false};
    return std::nullopt;
}

// The account shown is the buyer's NroCtaCte, the number the user knows, and not the ledger
// account that was being looked for.
QString NoSeEncontroCuentaLacteos(qint64 cuenta, const QString& tipo, qint64 punto, qint64 numero) {
    return QStringLiteral("No se encontró la cuenta contable de la cuenta %1 (comprobante %2 %3-%4)").arg(cuenta).arg(tipo).arg(punto).arg(numero);
}

// Returns 0 both for a client that does not exist and for one without an account number.
qint64 NroCtaCteLacteos(qint64 clienteId) {
    Recordset c = GetRsT(QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?"), {clienteId});
    return c.Eof() ? 0 : c.Valor(0).toLongLong();
}

/// La cuenta de ventas de los renglones de un comprobante: la de la línea fija o la del rango del
/// comprador; un renglón sin cuenta propia lleva la del renglón anterior.
class CuentasVentaLacteos {
public:
    // Reads the range table once and keeps the accounts by article line for this buyer. If the
    // buyer has no account number the map stays empty, and only fixed lines and articles with
    // their own account can give a result.
    CuentasVentaLacteos(const QString& tipo, qint64 clienteId) : tipo_(tipo) {
        const qint64 nroCta = NroCtaCteLacteos(clienteId);
        if (nroCta == 0) return;
        // La primera fila (por orden) cuyo rango contiene al comprador y vale para el comprobante.
        Recordset r = GetRsT(QStringLiteral("SELECT Orden, Comprobantes, LineaArtId, CuentaContableId FROM LacteosCuentasRango "
                                            "WHERE ? BETWEEN NroCtaCteDesde AND NroCtaCteHasta ORDER BY Orden, LacteosCuentaRangoId"),
                             {nroCta});
        // -1 means that no row has been accepted yet.
        qint64 orden = -1;
        for (; !r.Eof(); r.MoveNext()) {
            const qint64 o = r.Valor(0).toLongLong();
            // All rows sharing the first accepted Orden are loaded, not just one. For an FC with
            // rows of Orden 1 (NC only), 2, 2 and 3, the first is skipped without fixing the
            // order, both 2s are loaded and the 3 ends the loop.
            if (orden >= 0 && o != orden) break;
            const QString tipos = r.Valor(1).toString().trimmed().toUpper();
            // An empty list is valid for every type. The items are not trimmed after the split, so
            // the list is written without blanks around its commas: "FC,NC".
            if (!tipos.isEmpty() && !tipos.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(tipo_)) continue;
            orden = o;
            // If a line appears twice within the same Orden, the last row read wins.
            porLinea_.insert(r.Valor(2).toLongLong(), r.Valor(3).toLongLong());
        }
    }

    /// La cuenta del renglón; 0 si ni él ni uno anterior la tienen.
    qint64 Cuenta(const QString& tipoRenglon, qint64 codigo) {
        qint64 cuenta = 0;
        // Credit and debit notes with codes from 999100000 up take the account from the article
        // itself. They do not go through the line tables, even when that account is empty.
        if ((tipoRenglon == QLatin1String("NC") || tipoRenglon == QLatin1String("ND")) && codigo >= ArticulosConCuentaPropiaLacteos) {
            Recordset a = GetRsT(QStringLiteral("SELECT impvenid FROM ArticulosFac WHERE Codigo = ?"), {codigo});
            if (!a.Eof()) cuenta = a.Valor(0).toLongLong();
        } else {
            // An article outside the dairy section, or without a line, finds nothing here and
            // falls back on the previous line's account.
            Recordset a = GetRsT(QStringLiteral("SELECT lineaartid FROM ArticulosFac WHERE SeccionId = ? AND Codigo = ?"),
                                 {SeccionArticulosLacteos(), codigo});
            if (!a.Eof() && !a.Valor(0).isNull()) {
                const qint64 linea = a.Valor(0).toLongLong();
                Recordset fija = GetRsT(QStringLiteral("SELECT CuentaContableId FROM LacteosCuentasLinea WHERE LineaArtId = ?"), {linea});
                // The fixed account of the line comes before the buyer's range. The range is
                // consulted only when the line has no row in LacteosCuentasLinea.
                if (!fija.Eof()) cuenta = fija.Valor(0).toLongLong();
                else cuenta = porLinea_.value(linea, 0);
            }
        }
        // Lines that find 0, 500 and 0 return 0, 500 and 500. The result depends on the order of
        // the calls, so this is called once per line in document order.
        if (cuenta != 0) anterior_ = cuenta;
        return anterior_;
    }

private:
    QString tipo_;
    // From LineaArtId to CuentaContableId. Only the constructor fills it.
    QHash<qint64, qint64> porLinea_;
    // Carried from one call to the next, which is why each document needs its own object.
    qint64 anterior_ = 0;
};

} // namespace

// Fills the three recordsets that GrabarAsiento works from. The result speaks only for the header:
// missing totals or lines are detected later, when posting.
bool clsVentasImpresion::CargarComprobanteFac(const QString& tipo, const QString& letra, qint64 sucursal, qint64 numero) {
    try {
        const basConexiones::Valores clave{tipo, letra, sucursal, numero};
        cabFac_ = GetRs(QStringLiteral("SELECT * FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"), clave);
        totFac_ = GetRs(QStringLiteral("SELECT * FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), clave);
        // The order by subnum_d matters beyond presentation, because a line without an account
        // inherits the one before it.
        detFac_ = GetRs(QStringLiteral("SELECT * FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? ORDER BY subnum_d"), clave);
        return !cabFac_.Eof();
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.CargarComprobanteFac"))
}

qint64 clsVentasImpresion::ObtenerCuenta(qint64 ctacte) {
    try {
        // Dentro de la transacción de quien asienta, si hay una.
        auto leer = [](const QString& sql, const basConexiones::Valores& v) { return basConexiones::HayTransaccion() ? GetRsT(sql, v) : GetRs(sql, v); };
        Recordset m = leer(QStringLiteral("SELECT Codigo FROM LacteosCuentasInternas WHERE NroCtaCte = ?"), {ctacte});
        // 0 is an ordinary answer here, and Carga_Contabilidad turns it into a notice and goes on
        // with the next document. The errors below stop the whole load.
        if (m.Eof()) return 0;
        // Una cuenta interna de la tabla cuyo código no está en el plan es una falla para quien llama:
        // nunca se asienta en la cuenta 0.
        const QString texto = m.Valor(0).toString().trimmed();
        bool ok = false;
        // An empty code also fails the conversion, so it ends in the error and not in account 0.
        const qint64 codigo = texto.toLongLong(&ok);
        if (!ok)
            throw ErrorErp::Negocio(QStringLiteral("El código \"%1\" de la cuenta interna %2 no es un número").arg(texto).arg(ctacte));
        // El código del plan tiene ocho cifras con ceros a la izquierda y se compara como número.
        const QString codigoPlan = QStringLiteral("%1").arg(codigo, 8, 10, QLatin1Char('0'));
        // The code is rebuilt with eight digits to match the text in the chart: a stored 110105 is
        // searched as 00110105.
        Recordset c = leer(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {codigoPlan});
        if (c.Eof())
            throw ErrorErp::Negocio(QStringLiteral("La cuenta contable %1 de la cuenta interna %2 no está en el plan de cuentas").arg(codigoPlan).arg(ctacte));
        return c.Valor(0).toLongLong();
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.ObtenerCuenta"))
}

// Chooses the first account, resolves the account of every line, and only then writes the entries,
// notes the ledger number in CabFac and commits. NroAsiento changes only on success.
bool clsVentasImpresion::GrabarAsiento(qint64& NroAsiento) {
    try {
        // With "0" in this setting it returns before checking anything, without a message.
        if (Sistema().strBaseContabilidad == QLatin1String("0")) return false;
        // CargarComprobanteFac must have been called and have found both the header and the
        // totals. The lines are checked further down.
        if (cabFac_.IsNothing() || cabFac_.Eof() || totFac_.IsNothing() || totFac_.Eof())
            throw ErrorErp::Negocio(QStringLiteral("No hay un comprobante de facturación cargado"));
        const QString tipo = cabFac_.Valor(QStringLiteral("tipooo_c")).toString().trimmed().toUpper();
        const QString letra = cabFac_.Valor(QStringLiteral("letraa_c")).toString().trimmed();
        const qint64 punto = cabFac_.Valor(QStringLiteral("sucurs_c")).toLongLong();
        const qint64 numero = cabFac_.Valor(QStringLiteral("numero_c")).toLongLong();
        const qint64 cliente = cabFac_.Valor(QStringLiteral("codcli_c")).toLongLong();
        const std::optional<TipoLacteos> t = TipoComprobanteLacteos(tipo);
        if (!t) throw ErrorErp::Negocio(QStringLiteral("El comprobante %1 no se asienta en la sección lácteos").arg(tipo));
        // The key keeps type and letter as they were read, not the trimmed copies above, so that
        // the UPDATEs find the same row.
        const basConexiones::Valores clave{cabFac_.Valor(QStringLiteral("tipooo_c")), cabFac_.Valor(QStringLiteral("letraa_c")), punto, numero};

        clsContabilidad conta;
        // From here to the Commit everything is one unit, including the change of formaa_c:
        // neither the entries nor the header change are kept without the other.
        basConexiones::Transaccion tr;
        const clsContabilidad::SeccionAsientos seccion(SeccionLacteos);
        int forma = cabFac_.Valor(QStringLiteral("formaa_c")).toInt();
        // 0 means the account has not been found, and the check below the branches relies on it.
        // In a provision the party of the first entry stays the document's client.
        qint64 cuentaPrimera = 0, partePrimera = cliente;
        const bool provision = tipo == QLatin1String("PS") || tipo == QLatin1String("PE");
        if (!provision) {
            if (forma == 2) {
                Recordset c = GetRsT(QStringLiteral("SELECT Categorias.CuentaContableId, Clientes.NroCtaCte FROM Clientes "
                                                    "LEFT JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId WHERE Clientes.ClienteId = ?"),
                                     {cliente});
                // A client with account number 100250 is treated as internal and switches to cash,
                // while one with 4200 takes the account of its category. A client without a
                // category gets 0 and ends in the error below.
                if (!c.Eof() && c.Valor(1).toLongLong() >= 100000) {
                    // Las cuentas internas compran de contado.
                    forma = 1;
                    // The header is updated too, so the stored payment form agrees with the entry
                    // that is about to be written.
                    basConexiones::Ejecutar(QStringLiteral("UPDATE CabFac SET formaa_c = 1 WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                                            clave);
                } else if (!c.Eof()) {
                    cuentaPrimera = c.Valor(0).toLongLong();
                }
            }
            // This is a separate test and not an else, because the block above may have just
            // changed forma from 2 to 1.
            if (forma != 2) {
                cuentaPrimera = CuentaContadoLacteos();
                partePrimera = ClienteContadoLacteos();
            }
        } else {
            // In a provision the client stands for an expense section, and that section's account
            // takes the first entry.
            Recordset s = GetRsT(QStringLiteral("SELECT CuentaContableId FROM SeccionesGastos WHERE ClienteId = ?"), {cliente});
            // A client that is no section ends in a plain false with no message. A section with an
            // empty account goes on and fails in the check below.
            if (s.Eof()) {
                tr.Rollback();
                return false;
            }
            cuentaPrimera = s.Valor(0).toLongLong();
        }
        if (cuentaPrimera == 0) {
            throw ErrorErp::Negocio(NoSeEncontroCuentaLacteos(NroCtaCteLacteos(cliente), tipo, punto, numero));
        }
        // Uses forma after the possible change above, so the remaining entries of an internal
        // account's purchase go to the cash client.
        const qint64 parteResto = forma == 2 ? cliente : ClienteContadoLacteos();
        const QDateTime fecha = cabFac_.Valor(QStringLiteral("fecemi_c")).toDateTime();
        QString concepto = t->prefijo + letra + QString::number(punto) + QLatin1Char('-') + QString::number(numero);
        const Importe total = Importe::Desde(totFac_.Valor(QStringLiteral("totall_t")));
        const Importe iva = Importe::Desde(totFac_.Valor(QStringLiteral("ivains_t")));

        // Las cuentas de los renglones antes de grabar: un comprobante sin cuenta no se asienta.
        CuentasVentaLacteos cuentas(tipo, cliente);
        struct RenglonLacteos { qint64 cuenta; Importe importe; };
        QList<RenglonLacteos> renglones;
        // MoveFirst is needed because an earlier run over the same loaded document leaves the
        // recordset at its end.
        for (detFac_.MoveFirst(); !detFac_.Eof(); detFac_.MoveNext()) {
            const qint64 cuenta = cuentas.Cuenta(detFac_.Valor(QStringLiteral("tipooo_d")).toString().trimmed().toUpper(),
                                                 detFac_.Valor(QStringLiteral("codart_d")).toLongLong());
            // Happens only until some line finds an account, since the later ones inherit it.
            if (cuenta == 0) {
                throw ErrorErp::Negocio(NoSeEncontroCuentaLacteos(NroCtaCteLacteos(cliente), tipo, punto, numero));
            }
            // The VAT is left out because it has its own entry. With 100 taxed, 50 exempt and 21
            // of VAT, the line carries 150, and 150 + 21 matches a first entry of 171.
            renglones.append({cuenta, Importe::Desde(detFac_.Valor(QStringLiteral("tgravad_d"))) + Importe::Desde(detFac_.Valor(QStringLiteral("texento_d")))});
        }
        if (renglones.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("El comprobante %1 %2-%3 no tiene renglones").arg(tipo).arg(punto).arg(numero));

        // Must equal the number of renglon calls below, because the closing mark is placed by this
        // count. Three lines with VAT give 1 + 1 + 3 = 5.
        const int cantidad = 1 + (iva.EsCero() ? 0 : 1) + int(renglones.size());
        int orden = 0;
        qint64 nro = 0;
        // The first call passes 0 as the ledger number and keeps the one returned. The following
        // calls pass that number, so all the entries join the same one.
        auto renglon = [&](qint64 cuenta, bool debe, const Importe& importe, qint64 parte) {
            ++orden;
            // With five entries the marks are 1, 0, 0, 0, 2.
            const int marca = orden == 1 ? 1 : (orden == cantidad ? 2 : 0);
            nro = conta.GrabarAsientos(QString(), QString(), 0, cuenta, debe, importe, concepto, fecha, marca, QString(), QString(), parte,
                                       orden == 1 ? 0 : nro, QString(), Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                       clsContabilidad::SinUnidad, 0, Importe());
        };
        // Goes first because it obtains the number. For an FC the total is a debit and the rest
        // are credits; for an NC the sides are reversed.
        renglon(cuentaPrimera, t->debe, total, partePrimera);
        // A document without VAT writes no entry for it, and cantidad has already allowed for
        // that.
        if (!iva.EsCero()) renglon(basConexiones::GetRsT(QStringLiteral("SELECT IVADebito FROM Parametros")).Valor(0).toLongLong(), !t->debe, iva, parteResto);
        for (const RenglonLacteos& r : renglones) renglon(r.cuenta, !t->debe, r.importe, parteResto);
        // A number other than 0 here is also what keeps Carga_Contabilidad from taking the
        // document again.
        basConexiones::Ejecutar(QStringLiteral("UPDATE CabFac SET asient_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                                {nro, clave[0], clave[1], clave[2], clave[3]});
        tr.Commit();
        // Reads the header again after the commit, so the loaded copy shows the new asient_c and,
        // if it changed, formaa_c.
        cabFac_ = GetRs(QStringLiteral("SELECT * FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"), clave);
        NroAsiento = nro;
        return true;
    }
    ERP_MANEJAR(QStringLiteral("clsVentasImpresion | GrabarAsiento"))
    return false;
}

// Reads all the pending provisions in one query, groups their rows by document and posts each in
// its own transaction. If an error stops the load, the documents already committed stay posted.
int clsVentasImpresion::Carga_Contabilidad() {
    const QString origen = QStringLiteral("clsVentasImpresion.Carga_Contabilidad");
    try {
        QList<qint64> puntos;
        // Pieces that are not integers are dropped and blanks are ignored: "33, x,39" leaves 33
        // and 39. If nothing valid remains, the default list is used.
        for (const QString& p : ValorOpcion(QStringLiteral("InstVentasLacteos"), QStringLiteral("Puntos")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 n = p.trimmed().toLongLong(&ok);
            if (ok) puntos << n;
        }
        if (puntos.isEmpty()) puntos = {33, 39};
        // The values follow the order of the placeholders: lowest number, points of sale, article
        // section. With the defaults they are 326, 33, 39 and 4, and the IN list has two
        // placeholders.
        basConexiones::Valores valores{ValorLacteos(QStringLiteral("NumeroDesde"), 326)};
        for (qint64 p : puntos) valores << p;
        valores << SeccionArticulosLacteos();
        // Las provisiones de salida todavía sin asiento, un renglón por fila.
        Recordset rs = GetRs(QStringLiteral("SELECT CabFac.tipooo_c, CabFac.letraa_c, CabFac.sucurs_c, CabFac.numero_c, CabFac.fecemi_c, "
                                            "Clientes.ClienteId, Clientes.NroCtaCte, TotFac.totall_t, DetFac.codart_d, DetFac.totall_d "
                                            "FROM CabFac INNER JOIN DetFac ON CabFac.tipooo_c = DetFac.tipooo_d AND CabFac.letraa_c = DetFac.letraa_d AND "
                                            "CabFac.sucurs_c = DetFac.sucurs_d AND CabFac.numero_c = DetFac.numero_d "
                                            "INNER JOIN TotFac ON CabFac.tipooo_c = TotFac.tipooo_t AND CabFac.letraa_c = TotFac.letraa_t AND "
                                            "CabFac.sucurs_c = TotFac.sucurs_t AND CabFac.numero_c = TotFac.numero_t "
                                            "INNER JOIN Clientes ON CabFac.codcli_c = Clientes.ClienteId "
                                            "INNER JOIN ArticulosFac ON DetFac.codart_d = ArticulosFac.Codigo "
                                            "WHERE CabFac.numero_c >= ? AND CabFac.tipooo_c = 'PS' AND CabFac.sucurs_c IN (%1) AND ArticulosFac.SeccionId = ? "
                                            "AND (CabFac.asient_c IS NULL OR CabFac.asient_c = 0) "
                                            "ORDER BY CabFac.sucurs_c, CabFac.numero_c, CabFac.letraa_c, DetFac.subnum_d")
                                 .arg(QStringList(puntos.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                             valores);
        int asentados = 0;
        while (!rs.Eof()) {
            const QString letra = rs.Valor(1).toString();
            const qint64 punto = rs.Valor(2).toLongLong(), numero = rs.Valor(3).toLongLong();
            const QDateTime fecha = rs.Valor(4).toDateTime();
            const qint64 cliente = rs.Valor(5).toLongLong(), nroCta = rs.Valor(6).toLongLong();
            // The document total is repeated in each of its rows, so it is taken from the first
            // one, before the loop below moves on.
            const Importe total = Importe::Desde(rs.Valor(7));
            struct RenglonPS { qint64 codigo; Importe importe; };
            QList<RenglonPS> renglones;
            // Collects the consecutive rows of one document, which the ORDER BY keeps together. It
            // is the only place that advances rs, and it does so before any check, so skipping a
            // document still moves on to the next.
            for (; !rs.Eof() && rs.Valor(1).toString() == letra && rs.Valor(2).toLongLong() == punto && rs.Valor(3).toLongLong() == numero; rs.MoveNext())
                renglones.append({rs.Valor(8).toLongLong(), Importe::Desde(rs.Valor(9))});

            basConexiones::Transaccion tr;
            const clsContabilidad::SeccionAsientos seccion(SeccionLacteos);
            // A buyer that is not an internal account gives 0 and only this document is skipped.
            // An invalid code in the table throws and ends the load.
            qint64 cuenta = ObtenerCuenta(nroCta);
            QList<qint64> cuentasCompra;
            QString falta;
            if (cuenta == 0) falta = NoSeEncontroCuentaLacteos(nroCta, QStringLiteral("PS"), punto, numero);
            for (const RenglonPS& r : renglones) {
                if (!falta.isEmpty()) break;
                // Provisions loaded here use the article's impcomid account, not the sales account
                // that GrabarAsiento looks up.
                Recordset a = GetRsT(QStringLiteral("SELECT impcomid FROM ArticulosFac WHERE Codigo = ? AND SeccionId = ?"), {r.codigo, SeccionArticulosLacteos()});
                const qint64 c = a.Eof() ? 0 : a.Valor(0).toLongLong();
                if (c == 0) falta = QStringLiteral("No se encontró la cuenta contable del artículo %1 (comprobante PS %2-%3)").arg(r.codigo).arg(punto).arg(numero);
                // Runs parallel to renglones, with the same index for the same line. It is
                // complete only when falta is empty, the one case in which it is used.
                cuentasCompra << c;
            }
            if (!falta.isEmpty()) {
                // Ese comprobante queda sin asiento; los demás siguen.
                tr.Rollback();
                // The rollback comes first, so no transaction is held open while the message waits
                // for the user.
                Dialogos::Mensaje(falta, Dialogos::Exclamacion);
                // asient_c is still empty, so the next load will take this document again.
                continue;
            }
            clsContabilidad conta;
            QString concepto = QStringLiteral("PS -%1-%2").arg(punto).arg(numero);
            // The total goes to the debit with mark 1, and the 0 as ledger number asks for a new
            // one, which the credits below reuse.
            const qint64 nro = conta.GrabarAsientos(QString(), QString(), 0, cuenta, true, total, concepto, fecha, 1, QString(), QString(), cliente, 0,
                                                    QString(), Importe(), Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
            // The last line carries mark 2: three lines give 0, 0, 2 and a single line gives 2.
            // There is at least one line, because the row that started the group belongs to it.
            for (qsizetype i = 0; i < renglones.size(); ++i) {
                qint64 c = cuentasCompra[i];
                conta.GrabarAsientos(QString(), QString(), 0, c, false, renglones[i].importe, concepto, fecha, i + 1 == renglones.size() ? 2 : 0,
                                     QString(), QString(), cliente, nro, QString(), Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                     clsContabilidad::SinUnidad, 0, Importe());
            }
            // letra is used exactly as it was read, without trimming, so that it matches the
            // stored key.
            basConexiones::Ejecutar(QStringLiteral("UPDATE CabFac SET asient_c = ? WHERE tipooo_c = 'PS' AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                                    {nro, letra, punto, numero});
            tr.Commit();
            // Counted after the commit, so the result covers only documents that were really
            // posted.
            ++asentados;
        }
        return asentados;
    }
    ERP_RELANZAR(origen)
}
