// clsVentas: apertura del comprobante, montos y numeración.
#include "sales/clsVentas.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QHash>

using basConexiones::GetRs;

namespace {

/// `x` por el porcentaje `pje` (21 = 21 %).
Importe Porcentaje(const Importe& x, const Importe& pje) { return x * pje / Importe(100); }

// Amounts that BorrarMontos and Recalcular set to 0; a new total column in the header has to be
// added here for both to reset it. PjeDtoRecGral is left out because it is a rate, not an
// accumulated amount.
const char* const MontosEncabezado[] = {"MontoExcento", "MontoGravado", "MontoDtoRecGral", "MontoDtoRecXitem",
                                        "montoinscripto", "MontoNoInscripto", "montocliente", "MontoImpuestoint"};

} // namespace

// Drops the previous voucher before opening the new one, and the header row has to exist before
// BorrarMontos writes to it. The set of texts stays closed until SetRenglonNombre needs it.
void clsVentas::Inicializar() {
    try {
        Soltar();
        rs_ = GetRs(QStringLiteral("select * from ventas where 1 = 0"), {}, true);
        rs_.AddNew();
        const QDateTime ahora = Entorno::Ahora();
        rs_("FComprobante") = ahora;
        rs_("Fvto") = ahora;
        rs_("UsuarioId") = int(Sistema().UsuarioId);
        // Looks only at suspended vouchers. The query returns one row even when there are none,
        // with a Null maximum, which gives number 1; with a maximum of 17 it gives 18.
        // GetNroComprobante later replaces this number with the one for the letter.
        rsT_ = GetRs(QStringLiteral("select max(nrocomprobante) as nro from ventas where suspendida <> 0"));
        const QVariant mayor = rsT_.Valor(0);
        rsT_ = Recordset();
        rs_("NroComprobante") = mayor.isNull() ? qint64(1) : mayor.toLongLong() + 1;
        rs_("comprobantetipoid") = 1;
        rs_("Suspendida") = 0;
        rs_("Integrado") = 0;
        BorrarMontos();
        rsR_ = GetRs(QStringLiteral("select * from ventasrenglones where 1 = 0"), {}, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.Inicializar"))
}

// Call it before each full pass of CalcularImporte over the lines, since that method adds to
// whatever the header already holds. The general discount rate is only filled in when Null, so a
// rate set earlier survives the pass.
void clsVentas::BorrarMontos() {
    try {
        for (const char* m : MontosEncabezado) rs_(QLatin1String(m)) = Dato(Importe());
        if (rs_.Valor(QStringLiteral("PjeDtoRecGral")).isNull()) rs_("PjeDtoRecGral") = Dato(Importe());
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.BorrarMontos"))
}

// Adds to the header, so running it twice for one line counts that line twice. Example: 10 units
// at 100 with a 10 % line discount, 5 % general discount and 21 % IVA: 1000 − 100 = 900, the
// general discount takes 45, the net returned is 855, IVA is 179.55 and `montocliente` grows by
// 1034.55.
Importe clsVentas::CalcularImporte(int intRow) {
    try {
        if (!HayRenglones()) return Importe();
        // With no lines at all the result is 0, but a number missing among existing lines is an
        // error, so a wrong number can't pass as a zero amount.
        if (!GetByKeyEdit(intRow)) throw ErrorErp::Negocio(QStringLiteral("No existe el renglón %1 del comprobante").arg(intRow));
        // Desde la quinta columna del renglón, lo vacío vale 0.
        for (int i = 4; i < rsR_.FieldCount(); ++i)
            if (rsR_.Valor(i).isNull() && rsR_.Info(i).Escribible && Ado::EsNumero(rsR_.Info(i).Type)) rsR_.Fields(i) = 0;
        Importe a = ValorImporte(rsR_.Valor(QStringLiteral("Cantidad"))) * ValorImporte(rsR_.Valor(QStringLiteral("Precio")));
        // A line with no amount has nothing to discount, so its rate is cleared; the sums below
        // then add 0 for it.
        if (a == Importe()) {
            rsR_("PjeDtoFac") = Dato(Importe());
        } else {
            const Importe d = Porcentaje(a, ValorImporte(rsR_.Valor(QStringLiteral("PjeDtoFac"))));
            a -= d;
            rs_("MontoDtoRecXitem") = Dato(ValorImporte(rs_.Valor(QStringLiteral("MontoDtoRecXitem"))) + d);
        }
        // The general rate comes from the header and applies to the amount already reduced by the
        // line discount, so the two rates are chained, not added.
        const Importe general = ValorImporte(rs_.Valor(QStringLiteral("PjeDtoRecGral")));
        if (general != Importe())
            rs_("MontoDtoRecGral") = Dato(ValorImporte(rs_.Valor(QStringLiteral("MontoDtoRecGral"))) + Porcentaje(a, general));
        else
            rs_("MontoDtoRecGral") = Dato(Importe());
        const Importe n = a - Porcentaje(a, general);
        const Importe iva = ValorImporte(rsR_.Valor(QStringLiteral("PjeIVAInscripto")));
        const Importe interno = ValorImporte(rsR_.Valor(QStringLiteral("PjeImpuestoInt")));
        const auto sumar = [&](const char* columna, const Importe& x) {
            rs_(QLatin1String(columna)) = Dato(ValorImporte(rs_.Valor(QLatin1String(columna))) + x);
        };
        // The net goes whole to one column or the other: a zero or Null IVA rate makes the line
        // exempt.
        if (iva != Importe()) {
            sumar("MontoGravado", n);
            sumar("montoinscripto", Porcentaje(n, iva));
        } else {
            sumar("MontoExcento", n);
        }
        if (interno != Importe()) sumar("MontoImpuestoint", Porcentaje(n, interno));
        // Both taxes are taken on the same net; neither is calculated on top of the other.
        sumar("montocliente", n + Porcentaje(n, iva) + Porcentaje(n, interno));
        return n;
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.CalcularImporte"))
}

// Needs `MontoGravado` and `montoinscripto` already loaded and at least one line. Example: 10000
// taxed plus 2100 of IVA gives a total of 12100, and with a price of 500 the first line gets
// quantity 20.
void clsVentas::CalcularImporteManual() {
    try {
        const Importe gravado = ValorImporte(rs_.Valor(QStringLiteral("MontoGravado")));
        rs_("montocliente") = Dato(gravado + ValorImporte(rs_.Valor(QStringLiteral("montoinscripto"))));
        rsR_.MoveFirst();
        const Importe precio = ValorImporte(rsR_.Valor(QStringLiteral("Precio")));
        // The price is the divisor of the quantity, so zero can't be accepted.
        if (precio == Importe()) throw ErrorErp::Negocio(QStringLiteral("El precio del primer renglón es cero"));
        rsR_("Cantidad") = Dato(gravado / precio);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.CalcularImporteManual"))
}

// Leaves out the general discount of the header. Example: price 1000 with 10 % discount is 900; 21
// % IVA and 5 % internal tax, both on 900, give 1134. The line should already exist, because
// GetRenglon adds one for an unknown number. A failure is reported and returns 0, the same value
// as a line without price.
Importe clsVentas::GetPrecioUnitario(int intReglon) {
    try {
        GetRenglon(intReglon);
        Importe p = ValorImporte(rsR_.Valor(QStringLiteral("Precio")));
        const Importe dto = ValorImporte(rsR_.Valor(QStringLiteral("PjeDtoFac")));
        if (p != Importe() && dto != Importe()) p -= Porcentaje(p, dto);
        Importe s = p;
        const Importe iva = ValorImporte(rsR_.Valor(QStringLiteral("PjeIVAInscripto")));
        if (iva != Importe()) s = p + Porcentaje(p, iva);
        const Importe interno = ValorImporte(rsR_.Valor(QStringLiteral("PjeImpuestoInt")));
        if (interno != Importe()) s += Porcentaje(p, interno);
        return s;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GetPrecioUnitario"), 0);
        return Importe();
    }
}

int clsVentas::GetNroRenglones() {
    try {
        return rsR_.IsNothing() ? 0 : int(rsR_.RecordCount());
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GetNroRenglones"), 0);
        return 0;
    }
}

// Works on rows read again from the database, not on the lines in memory; only the old total comes
// from the header in memory, which must therefore be the same voucher. The header and lines in
// memory are not refreshed with the result.
bool clsVentas::Recalcular(const Importe& sngMonto, qint64 lngVentaId) {
    try {
        const Importe diferencia = sngMonto - ValorImporte(rs_.Valor(QStringLiteral("montocliente")));
        Recordset cab = GetRs(QStringLiteral("Select * from ventas where ventaId = ?"), {lngVentaId}, true);
        Recordset ren = GetRs(QStringLiteral("Select * from ventasrenglones Where VentaId = ? ORDER BY Numero"), {lngVentaId}, true);
        if (cab.Eof()) throw ErrorErp::Negocio(QStringLiteral("No existe el comprobante %1").arg(lngVentaId));
        // Checked before the difference is divided by the number of lines.
        if (ren.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("El comprobante no tiene renglones"));
        // Antes de cambiar nada: una cantidad en cero no puede repartir su parte.
        for (ren.MoveFirst(); !ren.Eof(); ren.MoveNext())
            if (ValorImporte(ren.Valor(QStringLiteral("Cantidad"))) == Importe())
                throw ErrorErp::Negocio(QStringLiteral("La cantidad de la línea %1 es cero").arg(ren.Valor(QStringLiteral("Numero")).toLongLong()));
        // Each line takes an equal part, whatever its amount. Example: two lines of 10 units at 50
        // with 21 % IVA total 1210; to reach 1452 the difference is 242 and each part 121.
        const Importe parte = diferencia / Importe(int(ren.RecordCount()));
        for (ren.MoveFirst(); !ren.Eof(); ren.MoveNext()) {
            const Importe tasas = ValorImporte(ren.Valor(QStringLiteral("PjeIVAInscripto"))) + ValorImporte(ren.Valor(QStringLiteral("PjeImpuestoInt")));
            // The part includes taxes, so they are taken out before touching the price: 121 / 1.21
            // = 100 net, and over 10 units the price rises by 10, from 50 to 60. Two lines of 600
            // plus IVA then give 1452.
            const Importe neta = parte / (Importe(1) + tasas / Importe(100));
            const Importe unitario = neta / ValorImporte(ren.Valor(QStringLiteral("Cantidad")));
            ren("Precio") = Dato(ValorImporte(ren.Valor(QStringLiteral("Precio"))) + unitario);
        }
        // Totals are rebuilt from the new prices in a second pass, with the same split between
        // taxed and exempt as CalcularImporte.
        Importe gravado, exento, inscripto, interno;
        for (ren.MoveFirst(); !ren.Eof(); ren.MoveNext()) {
            const Importe a = ValorImporte(ren.Valor(QStringLiteral("Cantidad"))) * ValorImporte(ren.Valor(QStringLiteral("Precio")));
            const Importe iva = ValorImporte(ren.Valor(QStringLiteral("PjeIVAInscripto")));
            const Importe ii = ValorImporte(ren.Valor(QStringLiteral("PjeImpuestoInt")));
            if (iva != Importe()) {
                gravado += a;
                inscripto += Porcentaje(a, iva);
            } else {
                exento += a;
            }
            if (ii != Importe()) interno += Porcentaje(a, ii);
        }
        // Clears the whole list first, so the amounts not recalculated here, such as the
        // discounts, don't keep their old values.
        for (const char* m : MontosEncabezado) cab(QLatin1String(m)) = Dato(Importe());
        cab("MontoGravado") = Dato(gravado);
        cab("MontoExcento") = Dato(exento);
        cab("montoinscripto") = Dato(inscripto);
        cab("MontoImpuestoint") = Dato(interno);
        // Stores the requested total itself rather than the sum of the parts, so fractions left by
        // the divisions can't move it.
        cab("montocliente") = Dato(sngMonto);
        if (cab.Valor(QStringLiteral("ClienteId")).isNull()) cab("ClienteId") = 0;
        // Up to here the changes are only in memory; header and lines are written in one
        // transaction so that the total and the prices change together. An error in either write
        // skips the Commit and returns false.
        basConexiones::Transaccion t;
        cab.UpdateBatch();
        ren.UpdateBatch();
        t.Commit();
        return true;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.Recalcular"), 0);
        return false;
    }
}

// ---- numeración

QString clsVentas::ContadorDeLetra(const QString& letra) {
    // Trims and ignores case. An unknown letter returns an empty name, which callers must not use
    // as a column.
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("A")) return QStringLiteral("VentasNroFacA");
    if (l == QLatin1String("B")) return QStringLiteral("VentasNroFacB");
    if (l == QLatin1String("I")) return QStringLiteral("VentasNroProvInt");
    return QString();
}

namespace {

// The type is checked before the IVA condition: type 99 with condition 1 gives "I", while type 1
// with condition 1 gives "A" and with any condition other than 1 or 2 gives "B".
QString LetraPara(int condicion, int tipo) {
    if (tipo == 99 || tipo == 98) return QStringLiteral("I");
    if (condicion == 1 || condicion == 2) return QStringLiteral("A");
    return QStringLiteral("B");
}

/// El último número usado de la letra (la fila de parámetros en la base; dentro de una transacción,
/// por su conexión).
qint64 ContadorActual(const QString& columna) {
    // The column name goes into the text of the query because a name can't be passed as a
    // parameter; it comes from the fixed names of ContadorDeLetra. No row, or a Null counter,
    // counts as 0, so numbering starts at 1.
    Recordset r = GetRs(QStringLiteral("SELECT %1 FROM Parametros").arg(columna));
    return r.Eof() ? 0 : r.Valor(0).toLongLong();
}

} // namespace

// Needs an open header. With the counter of the letter at 1531 it proposes 1532, and repeats it on
// the next call while the counter hasn't moved.
qint64 clsVentas::GetNroComprobante(int intCondicionIVA, int intTipoComprobante) {
    try {
        const QString letra = LetraPara(intCondicionIVA, intTipoComprobante);
        rs_("NroComprobante") = ContadorActual(ContadorDeLetra(letra)) + 1;
        rs_("comprobantetipoid") = intTipoComprobante;
        rs_("LETRA") = letra;
        // The order of these options matters, since a later one overwrites the point of sale of an
        // earlier one: with InstVentasCereal it ends as 3 whatever the others say. With none of
        // them active, Sucursal keeps the value it had.
        if (Opcion(QStringLiteral("InstVentasCombustible"))) rs_("Sucursal") = 29;
        if (Opcion(QStringLiteral("InstVentasCtaCtePorRenglon"))) {
            rs_("Sucursal") = 1;
            static const QHash<int, int> recodificado{{1, 10}, {3, 30}, {5, 110}, {7, 130}};
            // Replaces the type written above, for example 1 by 10; a type outside the table stays
            // as it came. The letter was already chosen with the original type, so the recoding
            // doesn't affect it.
            if (recodificado.contains(intTipoComprobante)) rs_("comprobantetipoid") = recodificado.value(intTipoComprobante);
        }
        if (Opcion(QStringLiteral("InstVentasCereal"))) rs_("Sucursal") = 3;
        return rs_.Valor(QStringLiteral("NroComprobante")).toLongLong();
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetNroComprobante"))
}
