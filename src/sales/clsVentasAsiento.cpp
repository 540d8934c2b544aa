// clsVentas: el asiento de los comprobantes (uno por comprobante: el comprador o la sección por el
// total, el IVA, el impuesto interno y un renglón por artículo), la contabilización de un día, la
// renumeración de un comprobante sin integrar y el período sin integrar.
#include "sales/clsVentas.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <QHash>

using basConexiones::Ejecutar;
using basConexiones::GetRs;

namespace {

// The two types share their accounts: the first line takes the expense section's account, the
// items take their purchase account and the internal tax has its own parameter. They differ in
// side: 99 opens on the debit, 98 on the credit.
bool EsProvision(int tipo) { return tipo == 98 || tipo == 99; }
// A value that is missing or not a number comes out as 0; Asentar rejects that 0 when a VAT or
// internal tax line has to use it.
qint64 Parametro(const char* columna) { return Sistema().Campos(QLatin1String(columna)).toLongLong(); }
/// La primera columna de la primera fila (Null sin filas).
QVariant Primero(const QString& sql, const basConexiones::Valores& valores) {
    Recordset r = GetRs(sql, valores);
    return r.Eof() ? QVariant() : r.Valor(0);
}

/// Cuenta y parte de las ventas de contado: valores de la instalación (InstVentasContado, claves
/// "Cuenta" y "Cliente"); sin ellos, la cuenta 850 y la parte 5397.
qint64 ValorContado(const QString& clave, qint64 omision) {
    bool ok = false;
    // Blank text or text that is not a number leaves ok false, and a stored 0 is discarded as
    // well, so the default applies in those cases too.
    const qint64 v = ValorOpcion(QStringLiteral("InstVentasContado"), clave).trimmed().toLongLong(&ok);
    return ok && v != 0 ? v : omision;
}
qint64 CuentaContado() { return ValorContado(QStringLiteral("Cuenta"), 850); }
qint64 ParteContado() { return ValorContado(QStringLiteral("Cliente"), 5397); }

} // namespace

// Asentar builds its clsContabilidad::SeccionAsientos from this value, so it decides the section
// under which the entries are recorded.
QString clsVentas::SeccionAsientos() { return Opcion(QStringLiteral("InstVentasCombustible")) ? QStringLiteral("57") : QStringLiteral("90"); }

// Fuel wins when both options are on. Without either, types 1 to 3 carry no prefix, while 98 and
// 99 have theirs whatever the options say.
QString clsVentas::PrefijoConcepto(int tipo) {
    const bool combustible = Opcion(QStringLiteral("InstVentasCombustible"));
    const bool cereal = Opcion(QStringLiteral("InstVentasCereal"));
    switch (tipo) {
    case 1: return combustible ? QStringLiteral("FAC.COMB.") : cereal ? QStringLiteral("FAC.CEREAL ") : QString();
    case 2: return combustible ? QStringLiteral("ND.COMB.") : cereal ? QStringLiteral("ND.CEREAL ") : QString();
    case 3: return combustible ? QStringLiteral("NC.COMB.") : cereal ? QStringLiteral("NC.CEREAL ") : QString();
    case 99: return QStringLiteral("PROV.INTERNA ");
    case 98: return QStringLiteral("NC.PROV.INTERNA ");
    default: return QString();
    }
}

// With the fuel option, type 1, letter "A ", branch 3 and number 125 give "FAC.COMB.A3-125": the
// letter is trimmed and the numbers are not zero-padded. Asentar writes this text and
// ActualizarFac rebuilds it, so a change of format here reaches both.
QString clsVentas::Concepto(int tipo, const QString& letra, qint64 sucursal, qint64 nro) {
    return PrefijoConcepto(tipo) + letra.trimmed() + QString::number(sucursal) + QLatin1Char('-') + QString::number(nro);
}

// The database in which the entry's transaction is opened. A name comes back just for the fuel
// option with an accounting database that differs, ignoring case, from the main one; "0" means
// there is no accounting.
QString clsVentas::BaseAsiento() {
    if (!Opcion(QStringLiteral("InstVentasCombustible"))) return QString();
    const QString b = Sistema().strBaseContabilidad.trimmed();
    if (b.isEmpty() || b == QLatin1String("0") || b.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) == 0) return QString();
    return b;
}

// Qualifies a sales table when the current transaction runs in another database, so that an UPDATE
// on Ventas still reaches the main one. The answer depends on the open transaction: call it after
// creating the Transaccion, as GenerarConta and ActualizarFac do.
QString clsVentas::T(const QString& tabla) {
    const QString b = basConexiones::BaseTransaccion().trimmed();
    if (b.isEmpty() || b.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) == 0) return tabla;
    return basConexiones::Tabla(Sistema().strBase, tabla);
}

// Either option is enough to leave the sale without an entry: both have to be off.
bool clsVentas::ConAsiento() {
    return !Opcion(QStringLiteral("InstVentasCtaCtePorRenglon")) && !Opcion(QStringLiteral("InstVentasSinAsiento"));
}

// Chooses the account of the first line and the fiscal letter that decides the VAT account. It
// serves two kinds of row: the joined one from GenerarConta, which needs no further reads, and
// rs_, for which each value is looked up by its id. CtaCategoria alone tells them apart, so
// CtaSeccion and LetraFiscalCliente must be in the same query as that column.
clsVentas::CuentasAsiento clsVentas::CuentasDe(Recordset& cab) {
    CuentasAsiento c;
    const int tipo = cab.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
    const qint64 cliente = cab.Valor(QStringLiteral("ClienteId")).toLongLong();
    const bool unida = cab.Indice(QStringLiteral("CtaCategoria")) >= 0;   // la consulta del día trae las cuentas
    if (EsProvision(tipo)) {
        const qint64 seccion = cab.Valor(QStringLiteral("SeccionGastoId")).toLongLong();
        c.primera = unida ? cab.Valor(QStringLiteral("CtaSeccion")).toLongLong()
                          : Primero(QStringLiteral("Select CuentaContableId from SeccionesGastos Where SeccionGastoId = ?"), {seccion}).toLongLong();
        // A section that does not exist and one without an account both arrive here as 0. The
        // error stops the entry before any line is recorded.
        if (c.primera == 0)
            throw ErrorErp::Negocio(QStringLiteral("La sección de gastos %1 no tiene cuenta contable.").arg(seccion));
        // Provisions leave here, so neither the customer's category nor the fiscal letter is
        // looked up for them.
        return c;
    }
    // On current account the first line goes to the account of the customer's category; a cash
    // sale goes to the installation's cash account and needs no category.
    if (cab.Valor(QStringLiteral("ctacte")).toBool()) {
        c.primera = unida ? cab.Valor(QStringLiteral("CtaCategoria")).toLongLong()
                          : Primero(QStringLiteral("Select Categorias.CuentaContableId from Categorias inner join Clientes on "
                                                   "Categorias.CategoriaId = Clientes.CategoriaId Where Clientes.ClienteId = ?"),
                                    {cliente})
                                .toLongLong();
        if (c.primera == 0)
            throw ErrorErp::Negocio(QStringLiteral("El cliente %1 no tiene una categoría con cuenta contable.").arg(cliente));
    } else {
        c.primera = CuentaContado();
    }
    if (cliente != 0) {
        const QVariant letra = unida ? cab.Valor(QStringLiteral("LetraFiscalCliente"))
                                     : Primero(QStringLiteral("Select LetraFiscal from AFIPResponsables inner join Clientes on "
                                                              "AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId Where Clientes.ClienteId = ?"),
                                               {cliente});
        // Trimmed and in capitals because Asentar compares it with exactly "I" and "M". A Null or
        // blank letter leaves the initial value of the structure.
        if (!letra.isNull() && !letra.toString().trimmed().isEmpty()) c.letraFiscal = letra.toString().trimmed().toUpper();
    }
    return c;
}

// Copies the lines so that Asentar can go through them twice. The account stays at 0 here;
// GenerarConta fills it in on its own lines.
std::vector<clsVentas::RenglonAsiento> clsVentas::RenglonesAsiento(Recordset& ren) {
    std::vector<RenglonAsiento> v;
    if (ren.IsNothing() || ren.RecordCount() == 0) return v;
    for (ren.MoveFirst(); !ren.Eof(); ren.MoveNext())
        v.push_back({ren.Valor(QStringLiteral("ArticuloId")).toLongLong(), ValorImporte(ren.Valor(QStringLiteral("Cantidad"))),
                     ValorImporte(ren.Valor(QStringLiteral("Precio"))), ValorImporte(ren.Valor(QStringLiteral("PjeIVAInscripto"))), 0});
    // The loop ends past the last row; this returns the caller's recordset, which is shared, to
    // its first one.
    ren.MoveFirst();
    return v;
}

// Records one entry: the total on one side, and VAT, internal tax and items on the other. It opens
// no transaction and updates no sale; the callers do that. It needs at least one item line,
// because the items carry the remaining difference and the last of them sends the final 2. The
// return value is the entry number given by the first GrabarAsientos.
qint64 clsVentas::Asentar(Recordset& cab, const std::vector<RenglonAsiento>& ren, const CuentasAsiento& c) {
    const int tipo = cab.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
    const bool cereal = Opcion(QStringLiteral("InstVentasCereal"));
    const bool provision = EsProvision(tipo);
    // El lado del primer renglón; los demás van del otro.
    const bool primeroDebe = tipo == 1 || tipo == 2 || tipo == 99;
    // The time is dropped: the whole entry is dated at 0 hours of the day of the sale.
    const QDateTime fecha(cab.Valor(QStringLiteral("FComprobante")).toDateTime().date(), QTime(0, 0));
    const bool ctacte = cab.Valor(QStringLiteral("ctacte")).toBool();
    // A cash sale is recorded against the installation's cash party, even if the row has a
    // ClienteId.
    const qint64 parte = ctacte ? cab.Valor(QStringLiteral("ClienteId")).toLongLong() : ParteContado();
    const Importe total = ValorImporte(cab.Valor(QStringLiteral("MontoCliente")));
    const Importe iva = ValorImporte(cab.Valor(QStringLiteral("MontoInscripto")));
    const Importe interno = ValorImporte(cab.Valor(QStringLiteral("MontoImpuestoInt")));
    const QString nota = cab.Valor(QStringLiteral("Observacion")).toString();
    QString concepto = Concepto(tipo, cab.Valor(QStringLiteral("Letra")).toString(), cab.Valor(QStringLiteral("Sucursal")).toLongLong(),
                                cab.Valor(QStringLiteral("NroComprobante")).toLongLong());

    // With the cereal option the type of document decides and the fiscal letter is not looked at;
    // otherwise the letter decides, and anything other than "I" or "M" goes to the CF account.
    qint64 cuentaIva = 0;
    if (cereal)
        cuentaIva = Parametro(tipo == 1 ? "VentasCtaContableIVAInsc" : "VentasCtaContableIVACF");
    else if (c.letraFiscal == QLatin1String("I"))
        cuentaIva = Parametro("VentasCtaContableIVAInsc");
    else if (c.letraFiscal == QLatin1String("M"))
        cuentaIva = Parametro("VentasCtaContableIVAMon");
    else
        cuentaIva = Parametro("VentasCtaContableIVACF");
    const qint64 cuentaInterno = Parametro(provision ? "ProvIntCtaContableImpInt" : "VentasCtaContableImpInt");

    // Not used again by name: it has to stay alive until the last GrabarAsientos call below, so do
    // not move it into an inner block.
    clsContabilidad::SeccionAsientos seccion(SeccionAsientos());
    clsContabilidad conta;
    const QDateTime sinVto = clsContabilidad::SinVencimiento();
    // For VAT and internal tax. The account is checked here and not when it is read, so a missing
    // parameter does not hinder a sale that lacks that tax. The 0 after the date marks a middle
    // line; the first call of the entry sends 1 and the last item 2.
    const auto renglon = [&](qint64 cuenta, bool debe, const Importe& importe) {
        qint64 cta = cuenta;
        if (cta == 0) throw ErrorErp::Negocio(QStringLiteral("Falta la cuenta contable del IVA o del impuesto interno en los parámetros de ventas."));
        conta.GrabarAsientos(QString(), QString(), 0, cta, debe, importe, concepto, fecha, 0, QString(), QString(), parte, 0, QString(), Importe(),
                             Importe(), sinVto, clsContabilidad::SinUnidad, 0, Importe());
    };
    qint64 primera = c.primera;
    const qint64 nro = conta.GrabarAsientos(QString(), QString(), 0, primera, primeroDebe, total, concepto, fecha, 1, QString(), QString(), parte, 0,
                                            QString(), Importe(), Importe(), sinVto, clsContabilidad::SinUnidad, 0, Importe());
    // What is left for the items. Total 110, VAT 10 and items of 2 x 30 and 1 x 45 leave 110 - 10
    // - 60 - 45 = -5; the first item is recorded as 55 and the second as 45, and 10 + 55 + 45
    // gives 110 again.
    Importe resto = total;
    if (iva != Importe()) {
        renglon(cuentaIva, !primeroDebe, iva);
        resto -= iva;
    }
    if (interno != Importe()) {
        renglon(cuentaInterno, !primeroDebe, interno);
        resto -= interno;
    }
    // All the items must be subtracted before the first one is recorded, since that one already
    // takes the whole difference.
    for (const RenglonAsiento& r : ren) resto -= r.cantidad * r.precio;
    // El primer artículo lleva la diferencia (descuentos y redondeos): el asiento cuadra.
    for (std::size_t i = 0; i < ren.size(); ++i) {
        const RenglonAsiento& r = ren[i];
        const Importe importe = r.cantidad * r.precio + resto;
        // Cleared after the first item so that the following ones keep quantity by price.
        resto = Importe();
        Importe debeEsp, haberEsp;
        // Cereal lines at 10.5 also carry a special amount of quantity by 1000, on the debit for
        // type 3 and on the credit for type 1: a quantity of 25 gives 25000. Other types leave
        // both at zero.
        if (cereal && r.pjeIva == Importe::DesdeTexto(QStringLiteral("10.5"))) {
            if (tipo == 3) debeEsp = r.cantidad * Importe(1000);
            if (tipo == 1) haberEsp = r.cantidad * Importe(1000);
        }
        qint64 cuenta = r.cuenta;
        // The article's key and the name of its account column go along with the account, which is
        // 0 when the lines come from RenglonesAsiento. The column follows the same rule as
        // GenerarConta: purchase for provisions, sale for the rest. The sale's note goes on these
        // lines alone.
        conta.GrabarAsientos(QStringLiteral("Articulos"), QStringLiteral("ArticuloId"), r.articuloId, cuenta, !primeroDebe, importe, concepto, fecha,
                             i + 1 == ren.size() ? 2 : 0, QString(), provision ? QStringLiteral("CtaContableCpraId") : QStringLiteral("CtaContableVtaId"),
                             parte, 0, nota, debeEsp, haberEsp, sinVto, clsContabilidad::SinUnidad, 0, Importe());
    }
    return nro;
}

// Works on the current sale in rs_ and rsR_. It returns 0 when there is no accounting or the
// period is closed. It opens no transaction and lets other errors through, so the caller has to
// provide for both. The number is left in rs_; no UPDATE is run here.
qint64 clsVentas::AsentarSiAbierto() {
    if (Sistema().strBaseContabilidad.trimmed() == QLatin1String("0")) return 0;
    // Un período cerrado no se contabiliza: el comprobante se graba sin asiento.
    try {
        clsContabilidad().ValidarFechaAbierta(rs_.Valor(QStringLiteral("FComprobante")).toDateTime());
    } catch (const ErrorErp& e) {
        // Just the business error of the date check means a closed period. Asentar stays outside
        // this try so that a missing account, also a business error, is not mistaken for one.
        if (e.Number != Err::Negocio) throw;
        return 0;
    }
    const std::vector<RenglonAsiento> ren = RenglonesAsiento(rsR_);
    const qint64 nro = Asentar(rs_, ren, CuentasDe(rs_));
    rs_("NroAsiento") = nro;
    return nro;
}

// Unlike AsentarSiAbierto, it opens its own transaction, does not check the period itself and
// turns errors into false. The number is assigned before Commit, so use it when the result is
// true.
bool clsVentas::GrabarAsiento(qint64& NroAsiento) {
    try {
        if (Sistema().strBaseContabilidad.trimmed() == QLatin1String("0")) return false;
        basConexiones::Transaccion t(BaseAsiento());
        const std::vector<RenglonAsiento> ren = RenglonesAsiento(rsR_);
        NroAsiento = Asentar(rs_, ren, CuentasDe(rs_));
        rs_("NroAsiento") = NroAsiento;
        t.Commit();
        return true;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GrabarAsiento"), 0);
        return false;
    }
}

// Records the day's pending sales in a single transaction and returns how many, 0 if there were
// none, or -1 on error. An error in one sale leaves the loop before Commit, so the day is not
// confirmed in part.
int clsVentas::GenerarConta(const QDate& dteDia) {
    try {
        // El día entero: de las 0 horas a las 0 horas del día siguiente. Los ya contabilizados quedan.
        const basConexiones::Valores dia{QDateTime(dteDia, QTime(0, 0)), QDateTime(dteDia.addDays(1), QTime(0, 0))};
        // Shared by both queries, which must therefore name Ventas as v and receive the same two
        // values. Null and 0 both count as not yet recorded.
        const QString delDia = QStringLiteral("v.FComprobante >= ? AND v.FComprobante < ? AND COALESCE(v.NroAsiento, 0) = 0");
        // The LEFT JOINs keep sales without a customer, category or section; CuentasDe then
        // reports the missing account instead of the sale silently dropping out.
        Recordset cab = GetRs(QStringLiteral("SELECT v.*, cat.CuentaContableId AS CtaCategoria, r.LetraFiscal AS LetraFiscalCliente, "
                                             "sg.CuentaContableId AS CtaSeccion FROM Ventas v "
                                             "LEFT JOIN Clientes c ON c.ClienteId = v.ClienteId "
                                             "LEFT JOIN Categorias cat ON cat.CategoriaId = c.CategoriaId "
                                             "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = c.AFIPResponsableId "
                                             "LEFT JOIN SeccionesGastos sg ON sg.SeccionGastoId = v.SeccionGastoId WHERE ") +
                                  delDia + QStringLiteral(" ORDER BY v.NroComprobante, v.VentaId"),
                              dia);
        if (cab.RecordCount() == 0) return 0;
        Recordset ren = GetRs(QStringLiteral("SELECT r.VentaId, r.ArticuloId, r.Cantidad, r.Precio, r.PjeIVAInscripto, a.CtaContableVtaId, "
                                             "a.CtaContableCpraId FROM VentasRenglones r INNER JOIN Ventas v ON v.VentaId = r.VentaId "
                                             "LEFT JOIN Articulos a ON a.ArticuloId = r.ArticuloId WHERE ") +
                                  delDia + QStringLiteral(" ORDER BY r.VentaId, r.Numero"),
                              dia);
        // Los renglones de cada comprobante y las dos cuentas de cada artículo (venta y compra), que ya
        // vinieron en la consulta.
        QHash<qint64, std::vector<RenglonAsiento>> renglones;
        QHash<qint64, std::pair<qint64, qint64>> cuentasArticulo;
        // Columns are read by position: 0 to 6 follow the order of the SELECT above, so change
        // both together.
        for (ren.MoveFirst(); !ren.Eof(); ren.MoveNext()) {
            const qint64 articulo = ren.Valor(1).toLongLong();
            renglones[ren.Valor(0).toLongLong()].push_back(
                {articulo, ValorImporte(ren.Valor(2)), ValorImporte(ren.Valor(3)), ValorImporte(ren.Valor(4)), 0});
            // An article repeated in several lines is stored again with the same pair. One not
            // found in Articulos gets 0 in both.
            cuentasArticulo.insert(articulo, {ren.Valor(5).toLongLong(), ren.Valor(6).toLongLong()});
        }

        int contabilizados = 0;
        // Opened once the reading is done and before the loop, because T() below looks at the
        // current transaction.
        basConexiones::Transaccion t(BaseAsiento());
        for (cab.MoveFirst(); !cab.Eof(); cab.MoveNext()) {
            const qint64 venta = cab.Valor(QStringLiteral("VentaId")).toLongLong();
            // A copy, so the accounts can be filled in without touching the hash; a sale with no
            // lines gets an empty vector.
            std::vector<RenglonAsiento> lineas = renglones.value(venta);
            if (lineas.empty()) continue;   // un comprobante sin renglones no tiene asiento
            const bool provision = EsProvision(cab.Valor(QStringLiteral("ComprobanteTipoId")).toInt());
            for (RenglonAsiento& r : lineas) {
                const auto cuentas = cuentasArticulo.value(r.articuloId);
                r.cuenta = provision ? cuentas.second : cuentas.first;
            }
            const qint64 nro = Asentar(cab, lineas, CuentasDe(cab));
            // In the same transaction as the entry: the number stored in the sale is also what
            // excludes it from the next run.
            Ejecutar(QStringLiteral("UPDATE %1 SET NroAsiento = ? WHERE VentaId = ?").arg(T(QStringLiteral("Ventas"))), {nro, venta});
            ++contabilizados;
        }
        t.Commit();
        return contabilizados;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GenerarConta"), 0);
        return -1;
    }
}

bool clsVentas::GetFechaIntegracion(QDate& dtp1, QDate& dtp2) {
    try {
        Recordset r = GetRs(QStringLiteral("Select min(FComprobante) as minimo, max(fComprobante) as maximo from Ventas where integrado = 0"));
        // MIN and MAX return one row even when no sale matches, with Null in it, so checking Eof
        // alone would not be enough. Both dates are left as they were when the result is false.
        if (r.Eof() || r.Valor(0).isNull()) return false;
        dtp1 = r.Valor(0).toDateTime().date();
        dtp2 = r.Valor(1).toDateTime().date();
        return true;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GetFechaIntegracion"), 0);
        return false;
    }
}

// Renumbers the current sale in rs_, in the database and in the concept of its entry. False means
// either that it is already integrated, with nothing touched, or that an error was handled.
bool clsVentas::ActualizarFac(qint64 lngNro, const QString& strLetra, qint64 lngsucursal, bool blnCtaCte) {
    try {
        if (rs_.Valor(QStringLiteral("Integrado")).toBool()) return false;
        rs_("NroComprobante") = lngNro;
        rs_("LETRA") = strLetra;
        rs_("Sucursal") = lngsucursal;
        rs_("ctacte") = blnCtaCte ? 1 : 0;
        const qint64 asiento = rs_.Valor(QStringLiteral("NroAsiento")).toLongLong();
        // The same function Asentar uses, with the new letter, branch and number, so the entry
        // reads as if recorded with them.
        const QString concepto = Concepto(rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt(), strLetra, lngsucursal, lngNro);
        // El comprobante y el concepto de su asiento juntos (cuentas, lados e importes quedan).
        basConexiones::Transaccion t(BaseAsiento());
        Ejecutar(QStringLiteral("UPDATE %1 SET NroComprobante = ?, Letra = ?, Sucursal = ?, ctacte = ? WHERE VentaId = ?").arg(T(QStringLiteral("Ventas"))),
                 {lngNro, strLetra, lngsucursal, blnCtaCte ? 1 : 0, rs_.Valor(QStringLiteral("VentaId"))});
        // Without an entry there is no concept to change. Asientos is not qualified, unlike
        // Ventas, because the transaction is opened in the database of the entries.
        if (asiento != 0) Ejecutar(QStringLiteral("UPDATE Asientos SET Concepto = ? WHERE NroAsiento = ?"), {concepto, asiento});
        t.Commit();
        // After Commit, so that the row read back is the confirmed one.
        Releer(rs_.Valor(QStringLiteral("VentaId")).toLongLong());
        return true;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.ActualizarFac"), 0);
        return false;
    }
}
