// clsFacturador: autorización electrónica de los comprobantes de venta grabados en el punto de
// venta 9999 (FC, ND, NC y liquidaciones de producto), con el componente del fisco.
//
// Orden de una autorización:
//   1. preguntas y controles que no necesitan número (PrepararAutorizacion);
//   2. lo pendiente de ese punto de venta y código se termina (o se espera, si está en curso);
//   3. ingreso, puntos de venta, último número, el comprobante entero al componente;
//   4. transacción corta: si nadie tiene un pedido sin respuesta del mismo punto de venta y código,
//      el comprobante queda anotado ("E" con código, punto de venta, número y hora);
//   5. el pedido; la respuesta se guarda primero ("C" con el código, o "R");
//   6. una transacción renumera las seis tablas (CabFac, DetFac, TotFac, Asientos, IVA, CtaCte,
//      estas tres por el asiento, la fecha y el cliente) y borra el estado.
// Una respuesta que no llega deja la "E": la recuperación pregunta por ella (FECompConsultar).
#include "clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/principal/Palabras.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "invoicing/basComprobantesVenta.h"
#include "ledger/clsContabilidad.h"
#include <optional>

using basConexiones::Ejecutar;
using basConexiones::GetRs;
namespace bae = basAutorizacionElectronica;

namespace {

// The key that ties a stored request to its origin: OrigenCabFac returns it from Nombre, each
// request built here carries it in `origen`, and the authorization looks the origin up by it. The
// three must stay equal.
const QString OrigenComprobantes = QStringLiteral("CabFac");
const QString OpcionPuntoElegido = QStringLiteral("OpcionPuntoVentaElectronicoElegido");
// When on, Renumerar also rewrites the Detalle text of the current account; when off, it changes
// only the numbering there.
const QString OpcionDetalleRenumerado = QStringLiteral("OpcionDetalleCtaCteRenumerado");
const QString OpcionPeriodoLP = QStringLiteral("OpcionPeriodoServicioLP");

// The four ways of sending. They share one flow in AutorizarComprobanteAfip and differ in the
// accepted type, the source of the service period, the calculation of the amounts, the due date
// and how strictly the service and the point of sale are checked.
enum class FormaAfip { Trans, V1, LP, Zentripo };

/// El comprobante como lo lee la autorización: encabezado, totales, cliente y su condición, y
/// los renglones (alícuota, neto y total) en su orden.
struct ComprobanteAfip {
    QString tipo, letra;
    int sucurs = 0;
    qint64 numero = 0;
    QDate fecemi, fecvto, perDesde, perHasta;
    qint64 cliente = 0, asiento = 0;
    // Only the value 2 is treated as a foreign currency when sending. With any other value the
    // amounts go in pesos, at rate 1.
    int moneda = 1;
    Importe cotiza;
    Importe totall, gravad, ivains, ivanin, exento, impint, percep, perpje, iva105, iva21, iva27, bas105, bas21, bas27;
    int tipoDocumento = 0, responsable = 0, codImpuesto = 0, condicionIva = 0;
    QString cuit, nroDoc, nombreCliente, nombreCondicion, observacionGuardada;
    // Empty when the column is NULL, which means that no request is open. "E" is sent without a
    // known answer, "C" is granted but not yet renumbered, and "R" is rejected and free to be sent
    // again.
    QString estadoAfip;
    int afipCodigo = 0, afipPunto = 0;
    qint64 afipNumero = 0;
    struct Renglon {
        int codiva = 0;
        Importe neto, total;
    };
    QVector<Renglon> renglones;
    QString Referencia() const { return basComprobantesVenta::Referencia(tipo, letra, sucurs, numero); }
    // The order type, letter, point of sale, number is fixed: it fills the last four placeholders
    // of the UPDATE statements, and OrigenCabFac reads the parts of a request key by position.
    QVariantList Clave() const { return {tipo, letra, sucurs, numero}; }
};

QDate FechaAfipV(const QVariant& v) { return clsContabilidad::FechaDe(v); }

// Reads a voucher by its current key. The header, the totals, the client and at least one line
// must exist, or the result is empty. The tax condition is a LEFT JOIN, so a client without one is
// still read, with condicionIva 0. After Renumerar the old key finds nothing, and
// AutorizarComprobanteAfip takes that as proof that a recovery finished the voucher.
std::optional<ComprobanteAfip> LeerComprobanteAfip(const QString& tipo, const QString& letra, int sucurs, qint64 numero) {
    Recordset rs = GetRs(
        QStringLiteral(
            "SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, c.fecvto_c, c.codcli_c, c.moneda_c, c.cotiza_c, "
            "c.asient_c, c.FechaPerDesde_c, c.FechaPerHasta_c, c.obscae_c, c.AfipEstado_c, c.AfipCodigo_c, c.AfipPtoVta_c, "
            "c.AfipNumero_c, t.totall_t, t.gravad_t, t.ivains_t, "
            "t.ivanin_t, t.exento_t, t.impint_t, t.percep_t, t.perpje_t, t.iva105_t, t.iva21_t, t.iva27_t, t.basImp105_t, "
            "t.basImp21_t, t.basImp27_t, cl.AFIPDocumentoId, cl.CUIT, cl.NroDoc, cl.AFIPResponsableId, cl.CodImpuestoId, "
            "cl.Nombre AS NombreCliente, r.CondicionIVAReceptorId, r.Nombre AS NombreCondicion FROM CabFac c "
            "INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND "
            "t.numero_t = c.numero_c INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c "
            "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = cl.AFIPResponsableId "
            "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ?"),
        {tipo, letra, sucurs, numero});
    if (rs.Eof()) return std::nullopt;
    ComprobanteAfip c;
    auto txt = [&](const char* n) { return rs.Valor(QString::fromLatin1(n)).toString().trimmed(); };
    auto imp = [&](const char* n) { return Importe::Desde(rs.Valor(QString::fromLatin1(n))); };
    auto ent = [&](const char* n) { return rs.Valor(QString::fromLatin1(n)).toLongLong(); };
    c.tipo = txt("tipooo_c");
    c.letra = txt("letraa_c");
    c.sucurs = int(ent("sucurs_c"));
    c.numero = ent("numero_c");
    c.fecemi = FechaAfipV(rs.Valor(QStringLiteral("fecemi_c")));
    c.fecvto = FechaAfipV(rs.Valor(QStringLiteral("fecvto_c")));
    c.perDesde = FechaAfipV(rs.Valor(QStringLiteral("FechaPerDesde_c")));
    c.perHasta = FechaAfipV(rs.Valor(QStringLiteral("FechaPerHasta_c")));
    c.cliente = ent("codcli_c");
    c.asiento = ent("asient_c");
    c.moneda = int(ent("moneda_c"));
    c.cotiza = imp("cotiza_c");
    c.totall = imp("totall_t");
    c.gravad = imp("gravad_t");
    c.ivains = imp("ivains_t");
    c.ivanin = imp("ivanin_t");
    c.exento = imp("exento_t");
    c.impint = imp("impint_t");
    c.percep = imp("percep_t");
    c.perpje = imp("perpje_t");
    c.iva105 = imp("iva105_t");
    c.iva21 = imp("iva21_t");
    c.iva27 = imp("iva27_t");
    c.bas105 = imp("basImp105_t");
    c.bas21 = imp("basImp21_t");
    c.bas27 = imp("basImp27_t");
    c.tipoDocumento = int(ent("AFIPDocumentoId"));
    c.responsable = int(ent("AFIPResponsableId"));
    c.codImpuesto = int(ent("CodImpuestoId"));
    c.condicionIva = int(ent("CondicionIVAReceptorId"));
    c.cuit = txt("CUIT");
    c.nroDoc = txt("NroDoc");
    c.nombreCliente = txt("NombreCliente");
    c.nombreCondicion = txt("NombreCondicion");
    c.observacionGuardada = rs.Valor(QStringLiteral("obscae_c")).toString();
    c.estadoAfip = txt("AfipEstado_c").toUpper();
    c.afipCodigo = int(ent("AfipCodigo_c"));
    c.afipPunto = int(ent("AfipPtoVta_c"));
    c.afipNumero = ent("AfipNumero_c");
    // The order by subnum_d matters: the repair of missing bases takes the first taxed line as the
    // one that decides the rate.
    Recordset rr = GetRs(QStringLiteral("SELECT codiva_d, tgravad_d, totall_d FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND "
                                        "sucurs_d = ? AND numero_d = ? ORDER BY subnum_d"),
                         {tipo, letra, sucurs, numero});
    for (; !rr.Eof(); rr.MoveNext())
        c.renglones.append({rr.Valor(0).toInt(), Importe::Desde(rr.Valor(1)), Importe::Desde(rr.Valor(2))});
    if (c.renglones.isEmpty()) return std::nullopt;
    return c;
}

/// Lo que se manda de un importe: dividido por la cotización (1 en pesos), redondeado una sola vez a
/// centavos con las mitades al centavo par.
Importe RAfip(const Importe& x, const Importe& tasa) {
    // A zero rate counts as 1, which avoids a division by zero. Halves go to the even cent:
    // 12345.00 at a rate of 1000 is 12.345 and gives 12.34, while 12355.00 is 12.355 and gives
    // 12.36.
    return tasa.EsCero() || tasa == Importe(1) ? x.CentavosPar() : x.Dividir(tasa, 2, Importe::Mitades::AlPar);
}
QString TAfip(const Importe& x) { return x.Texto(2); }

void MensajeAfip(const QString& texto, int codigo = Dialogos::Critico) { Dialogos::Mensaje(texto, codigo); }

/// Un parámetro de la empresa (LimiteSaldoFCE, NroCBU) de la fila que tiene el objeto sistema; si
/// todavía no la leyó, de la tabla.
QString ParametroAfip(const QString& columna) {
    // The column name is spliced into the SQL text of the fallback, so it must be a literal from
    // the code, never something typed. The result is trimmed text, and it is empty if Parametros
    // has no row.
    try {
        return basFunciones::ValorNoNulo(Sistema().Campos(columna)).toString().trimmed();
    } catch (const ErrorErp&) {
        Recordset rs = GetRs(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM Parametros ORDER BY ParametroId") + basConexiones::Limite(1));
        return rs.Eof() ? QString() : rs.Valor(0).toString().trimmed();
    }
}

/// Pide el punto de venta o el número de la factura relacionada, leído entero y entre los límites del
/// organismo (1 a `maximo`): lo que no lo es se dice y se vuelve a pedir. Cancelar: nada (false).
bool PreguntarNumeroAfip(const QString& pregunta, const QString& sujeto, qint64 maximo, qint64& valor) {
    // `valor` is written only when a number was accepted. After a cancel it keeps what the caller
    // had.
    const std::optional<qint64> leido = Dialogos::EntradaEntera(pregunta, sujeto, 1, maximo);
    if (!leido) return false;
    valor = *leido;
    return true;
}

/// Todo lo que se le da al componente, decidido antes de hablar con él.
struct EnvioAfip {
    FormaAfip forma = FormaAfip::Trans;
    int codigo = 0;
    QString descripcion;
    int puntoVenta = 0;
    bae::Documento documento;
    int condicionIva = 0;
    // The flow overwrites this: 1 for the Zentripo form, 3 for the other three.
    int concepto = 3;
    QString moneda = QStringLiteral("PES"), cotizacion = QStringLiteral("1");
    QDate fecha, servicioDesde, servicioHasta, vencimientoPago;
    // Three separate decisions about the due date: the value given to InformaVencimientoPago,
    // whether that call is made at all (Trans and V1), and whether a date may be sent (not in
    // Zentripo). A date that is not valid is not sent either.
    bool informaVencimiento = true;
    bool llamarInforma = false;   // el componente recibe InformaVencimientoPago
    bool mandaVencimiento = true;
    Importe neto, iva, tributos, total;
    struct Iva {
        int codigo;
        Importe base, importe;
        QString falla;   // el mensaje si el componente no la acepta
    };
    QVector<Iva> alicuotas;
    struct Tributo {
        int id;
        QString descripcion;
        Importe base, alicuota, importe;
        QString falla;
    };
    QVector<Tributo> tributosDetalle;
    QVector<QPair<QString, QString>> opcionales;   // id, valor
    // Runs parallel to the first two entries of `opcionales`, by index. An empty text means that a
    // refusal of that entry by the component is ignored, so both lists must be filled in the same
    // order.
    QString fallaOpcional[2];
    bool asociado = false;
    int asociadoTipo = 0, asociadoPunto = 0;
    qint64 asociadoNumero = 0;
    QString asociadoCuit;
    QDate asociadoFecha;
    QString textoObservacion;   // lo que el programa agrega a las observaciones del fisco
    // La forma anterior deja el comprobante con la fecha del envío, su IVA y su neto.
    bool refechar = false;
    // What AnotarComprobanteAfip writes into TotFac when `refechar` is set. They are copied after
    // the cent adjustment, so the stored totals match the amounts sent.
    Importe netoRefechado, ivaRefechado;
};

/// La percepción (con su descripción y su base) y el impuesto interno del comprobante, con lo que
/// se manda de cada importe (`R`).
void TributosAfip(const ComprobanteAfip& c, const std::function<Importe(const Importe&)>& R, const QString& percepcion,
                  const Importe& basePercepcion, EnvioAfip& e) {
    // The test is made on the rounded amount, so a perception that rounds to 0.00 is left out. The
    // callers put the same rounded values into e.tributos, and that keeps the detail equal to the
    // header figure.
    if (!R(c.percep).EsCero())
        e.tributosDetalle.append({99, percepcion, basePercepcion, c.perpje.CentavosPar(), R(c.percep),
                                  QStringLiteral("No se puede agregar la percepción con importe $") + c.percep.Texto(2)});
    // The rate is worked back from the amounts, as tax × 100 / taxed net: 50.00 over 1000.00 gives
    // 5.00. With a net of 0 the rate is left at zero, since the division would have no divisor.
    if (!R(c.impint).EsCero())
        e.tributosDetalle.append({4, QStringLiteral("IMPUESTO INTERNO"), R(c.gravad),
                                  R(c.gravad).EsCero() ? Importe() : Importe::Proporcion(R(c.impint), Importe(100), R(c.gravad), 2, Importe::Mitades::AlPar), R(c.impint),
                                  QStringLiteral("No se puede agregar impuestos internos con importe $") + c.impint.Texto(2)});
}

/// Neto, IVA y tributos tienen que sumar el total: un centavo de diferencia (la división por la
/// cotización) va al neto y a la base mayor; más, no se manda.
bool CuadrarAfip(EnvioAfip& e, QString& error) {
    // 100 ten-thousandths are one cent. Example: 40.00 net, 8.40 VAT and 48.40 total at a rate of
    // 9 round to 4.44, 0.93 and 5.38. The parts add up to 5.37, so 0.01 is missing, and net and
    // base both become 4.45.
    const Importe diferencia = e.total - (e.neto + e.iva + e.tributos);
    if (diferencia.Abs() > Importe::DesdeDiezmilesimos(100)) {
        error = QStringLiteral("Los importes del comprobante no suman el total");
        return false;
    }
    // The cent goes to the net and to one base together, so that the sum of the bases does not
    // drift away from the net. The total and the VAT stay as they were rounded.
    if (!diferencia.EsCero()) {
        e.neto += diferencia;
        int mayor = -1;
        // The comparison is strict, so between equal bases the first one added gets the cent.
        // Without alícuotas `mayor` stays at -1 and just the net changes.
        for (int i = 0; i < e.alicuotas.size(); ++i)
            if (mayor < 0 || e.alicuotas[i].base > e.alicuotas[mayor].base) mayor = i;
        if (mayor >= 0) e.alicuotas[mayor].base += diferencia;
    }
    return true;
}

/// Los montos del comprobante al fisco: con IVA (letras A, B, ...) sus alícuotas como las guarda
/// el comprobante; la C, el total sin alícuotas. Un centavo de diferencia con el total por la
/// división de la cotización va al neto (y a la base mayor); más, no se manda.
bool ArmarImportesAfip(const ComprobanteAfip& c, const Importe& tasa, EnvioAfip& e, QString& error) {
    const bool letraC = c.letra.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
    auto R = [&](const Importe& x) { return RAfip(x, tasa); };
    e.total = R(c.totall);
    e.tributos = R(c.impint) + R(c.percep);
    if (letraC) {
        // Sin IVA discriminado: el neto es el total menos los tributos que se detallan.
        e.neto = e.total - e.tributos;
        e.iva = Importe();
    } else {
        // Untaxed and exempt amounts travel inside the net, because the request sends
        // ImporteNoGravado and ImporteExento as 0. Moving either one out of here means changing
        // those two calls as well.
        e.neto = R(c.gravad) + R(c.ivanin) + R(c.exento);
        // The exempt part is detailed as alícuota 3, with its own base and no VAT, so that its
        // share of the net has a line behind it.
        if (R(c.exento) > Importe()) e.alicuotas.append({3, R(c.exento), Importe(), QStringLiteral("No se puede agregar el iva de 0 con importe $") + c.exento.Texto(2)});
        const struct {
            Importe iva, base;
            int codigo;
            const char* texto;
        } tasas[] = {{c.iva105, c.bas105, 4, "10.5"}, {c.iva21, c.bas21, 5, "21"}, {c.iva27, c.bas27, 6, "27"}};
        // A rate is sent only if its rounded VAT is above zero. A stored base whose VAT is 0 adds
        // no line here.
        for (const auto& t : tasas)
            if (R(t.iva) > Importe())
                e.alicuotas.append({t.codigo, R(t.base), R(t.iva),
                                    QStringLiteral("No se puede agregar el iva de %1 con importe $").arg(QLatin1String(t.texto)) + t.iva.Texto(2)});
        // A voucher with a total but with no exempt amount and no VAT still needs a line, so the
        // whole total goes as the base of alícuota 3 with VAT 0.
        if (e.total > Importe() && R(c.exento).EsCero() && R(c.iva105).EsCero() && R(c.iva21).EsCero() && R(c.iva27).EsCero() &&
            e.alicuotas.isEmpty())
            e.alicuotas.append({3, e.total, Importe(), QStringLiteral("No se puede agregar el iva de 0 con importe $") + c.exento.Texto(2)});
        // The VAT is added up from the rounded lines instead of rounding ivains_t, so the header
        // and the detail of the request cannot differ by a cent. Any difference with the total is
        // left for CuadrarAfip.
        e.iva = Importe();
        for (const EnvioAfip::Iva& a : e.alicuotas) e.iva += a.importe;
    }
    TributosAfip(c, R, QStringLiteral("PERCEPCION IIBB"), R(c.gravad) + R(c.exento), e);
    return CuadrarAfip(e, error);
}

/// Una liquidación de producto: con IVA solo el 10,5 %, cualquiera sea la letra; la percepción es de IVA.
bool ImportesLiquidacionAfip(const ComprobanteAfip& c, const Importe& tasa, EnvioAfip& e, QString& error) {
    auto R = [&](const Importe& x) { return RAfip(x, tasa); };
    e.total = R(c.totall);
    e.tributos = R(c.impint) + R(c.percep);
    // The exempt amount counts in the net but gets no line. VAT stored at 21 or 27 is not added
    // either, so a total that includes it would not match the sum and CuadrarAfip would stop the
    // request.
    e.neto = R(c.gravad) + R(c.ivanin) + R(c.exento);
    if (R(c.iva105) > Importe())
        e.alicuotas.append({4, R(c.bas105), R(c.iva105), QStringLiteral("No se puede agregar el iva de 10.5 con importe $") + c.iva105.Texto(2)});
    for (const EnvioAfip::Iva& a : e.alicuotas) e.iva += a.importe;
    TributosAfip(c, R, QStringLiteral("PERCEPCION IVA"), R(c.gravad), e);
    return CuadrarAfip(e, error);
}

/// La forma anterior, siempre en pesos: la base de cada alícuota sale de la suma de los totales de
/// sus renglones dividida por su factor, el IVA de la base, y el neto de esas bases. El comprobante
/// queda con ese neto y ese IVA (y con la fecha del envío).
bool ImportesFormaAnteriorAfip(const ComprobanteAfip& c, EnvioAfip& e, QString& error) {
    // No rate is taken here: the amounts are rounded to cents as they are stored, whatever the
    // currency of the voucher.
    auto R = [](const Importe& x) { return x.CentavosPar(); };
    e.total = R(c.totall);
    e.tributos = R(c.impint) + R(c.percep);
    if (c.letra.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) {
        // With letter C there are no alícuotas and e.iva stays at zero. That zero, and this net,
        // are also what is written back to TotFac.
        e.neto = e.total - e.tributos;
    } else {
        Importe bases;
        if (R(c.exento) > Importe())
            e.alicuotas.append({3, R(c.exento), Importe(), QStringLiteral("No se puede agregar el iva de 0 con importe $") + c.exento.Texto(2)});
        // Each row ties the codiva of the lines to the alícuota code sent, the stored base that
        // switches it on, the divisor, and the rate and VAT used in the error text.
        const struct {
            int codiva, codigo;
            Importe base;
            const char* factor;
            const char* texto;
            Importe iva;
        } tasas[] = {{2, 4, c.bas105, "1.105", "10.5", c.iva105}, {3, 5, c.bas21, "1.21", "21", c.iva21}, {4, 6, c.bas27, "1.27", "27", c.iva27}};
        for (const auto& ta : tasas) {
            // The stored base only decides whether the rate takes part; its amount comes from the
            // lines. This is why AutorizarComprobanteAfip fills empty bases before it calls this
            // function: with all of them at 0, no rate would be sent.
            if (ta.base <= Importe()) continue;
            Importe suma;
            for (const auto& r : c.renglones)
                if (r.codiva == ta.codiva) suma += r.total;
            // The line totals include VAT, hence the division. Two lines with codiva 3, of 121.00
            // and 60.50, add up to 181.50; divided by 1.21 that is a base of 150.00 with 31.50 of
            // VAT.
            const Importe f = Importe::DesdeTexto(QString::fromLatin1(ta.factor));
            // La base y su IVA (b × f − b = b × (f − 1)), cada uno redondeado una sola vez a centavos.
            const Importe b = suma.Dividir(f, 2, Importe::Mitades::AlPar);
            // Base and VAT are rounded separately and may miss a cent. A total of 100.00 at 21
            // gives a base of 82.64 and 17.35 of VAT, which is 99.99; CuadrarAfip then raises both
            // the net and the base to 82.65.
            e.alicuotas.append({ta.codigo, b, Importe::Proporcion(b, f - Importe(1), Importe(1), 2, Importe::Mitades::AlPar),
                                QStringLiteral("No se puede agregar el iva de %1 con importe $").arg(QLatin1String(ta.texto)) + ta.iva.Texto(2)});
            bases += b;
        }
        e.neto = R(c.ivanin) + R(c.exento) + bases;
        for (const EnvioAfip::Iva& a : e.alicuotas) e.iva += a.importe;
    }
    TributosAfip(c, R, QStringLiteral("PERCEPCION IVA"), R(c.gravad), e);
    if (!CuadrarAfip(e, error)) return false;
    // Set after CuadrarAfip has succeeded, so that the figures kept for the tables already include
    // the adjusted cent.
    e.refechar = true;
    e.netoRefechado = e.neto;
    e.ivaRefechado = e.iva;
    return true;
}

/// La fila de numeros del usuario: su punto de venta electrónico (y la lista para elegir).
bool PuntoVentaAfip(EnvioAfip& e, bool elegir, int elegido) {
    // One row per user, in the numeros table of the system database. Without it, or with its own
    // point of sale at 0, there is no authorization, even if the caller brought a point of sale
    // already chosen.
    Recordset rs = GetRs(QStringLiteral("SELECT SucursElectronica, SucursElectronicaAlt FROM ") +
                             basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("numeros")) + QStringLiteral(" WHERE coduse = ?"),
                         {Sistema().UsuarioId});
    if (rs.Eof()) {
        MensajeAfip(QStringLiteral("Debe configurar el la tabla númeos"));
        return false;
    }
    const int propio = rs.Valor(0).toInt();
    if (propio == 0) {
        MensajeAfip(QStringLiteral("Prefijo de factura en parámetros inválido"));
        return false;
    }
    // A point of sale already chosen, for example during the preparation, wins over the user's own
    // one and also skips the question below.
    e.puntoVenta = elegido > 0 ? elegido : propio;
    const QString lista = rs.Valor(1).toString().trimmed();
    // The question is asked only if the form allows it, nothing was chosen before, the option is
    // on and the list can hold two values. The shortest list of two, such as "1,2", has three
    // characters.
    if (!elegir || elegido > 0 || !Opcion(OpcionPuntoElegido) || lista.size() <= 2) return true;
    QList<qint64> valores;
    // A piece that is not a number becomes 0. The question accepts nothing below 1, so such an
    // entry can never be chosen.
    for (const QString& v : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) valores << v.trimmed().toLongLong();
    if (valores.size() < 2) return true;
    for (;;) {
        // Leído entero con los límites del organismo (lo que no es un punto de venta se dice y se vuelve
        // a pedir); uno que no es de la lista también se dice.
        const std::optional<qint64> v =
            Dialogos::EntradaEntera(QStringLiteral("Ingrese el Punto de venta con el que desea Facturar. Valores posibles (") + lista + QLatin1Char(')'),
                                    QStringLiteral("El punto de venta"), 1, 99998, QStringLiteral("Seleccione Punto de Venta"), QString::number(propio));
        // Cancelling stops the whole authorization; it does not fall back to the user's own point
        // of sale.
        if (!v) return false;
        if (valores.contains(*v)) {
            e.puntoVenta = int(*v);
            return true;
        }
        Dialogos::Mensaje(QStringLiteral("El punto de venta %1 no es uno de los valores posibles (%2)").arg(*v).arg(lista), Dialogos::Exclamacion);
    }
}

/// Un dato opcional que se trae dado o se pregunta ("Ingrese una Opción"); la respuesta, sin blancos y
/// en mayúsculas, tiene que ser uno de los valores; si no, "Datos inválido!!. Valores posibles: ..." y
/// vacío.
QString OpcionAfip(const QString& dada, const QString& pregunta, const QString& predeterminado, const QStringList& valores) {
    // A value brought by the caller is checked like a typed one but is not asked again: if it is
    // wrong, the message is shown and the result is empty. A cancel ends the same way. Callers
    // treat the empty text as an order to stop.
    QString r = dada.trimmed().toUpper();
    if (r.isEmpty()) {
        const Dialogos::ResultadoEntrada a = Dialogos::Entrada(pregunta, QStringLiteral("Ingrese una Opción"), predeterminado);
        r = a.aceptado ? a.texto.trimmed().toUpper() : QString();
    }
    if (valores.contains(r)) return r;
    MensajeAfip(QStringLiteral("Datos inválido!!. Valores posibles: ") + valores.join(QStringLiteral(" o ")));
    return QString();
}

/// Las preguntas y controles previos: código, punto de venta, documento, condición, datos
/// opcionales de las facturas de crédito y el comprobante asociado de las notas.
bool PrepararEnvioAfip(clsFacturador::PreparacionAutorizacion& p, FormaAfip forma, EnvioAfip& e) {
    // `p` is both input and output. The answers are written back into it, so a second call with
    // the same object does not ask those questions again. That lets the creation of a voucher ask
    // before saving and the authorization reuse the answers. `lista` is cleared first and set only
    // at the successful exits.
    p.lista = false;
    e.forma = forma;
    const QString tipo = p.tipo.trimmed().toUpper();
    const QString letra = p.letra.trimmed().toUpper();
    if (forma == FormaAfip::LP ? tipo != QLatin1String("LP")
                               : tipo != QLatin1String("FC") && tipo != QLatin1String("NC") && tipo != QLatin1String("ND")) {
        MensajeAfip(QStringLiteral("Comprobante no válido para esta operación"));
        return false;
    }
    // This component serves only to check the configuration, before the questions, so that nobody
    // answers them in vain. The request itself is made with another one, created in
    // AutorizarComprobanteAfip.
    std::unique_ptr<FacturaElectronica::Componente> fe = FacturaElectronica::Crear();
    if (!fe) {
        MensajeAfip(QStringLiteral("El servicio de autorización electrónica no está configurado"));
        return false;
    }
    bool homologacion = true;
    bae::CuitAfip(&homologacion);
    const QString falta = fe->FaltaConfiguracion(homologacion);
    if (!falta.isEmpty()) {
        MensajeAfip(falta);
        return false;
    }
    // The client is read here directly, since during the preparation there may be no saved voucher
    // yet. The LEFT JOIN lets a client without a tax condition through to the specific message
    // further down.
    Recordset cl = GetRs(QStringLiteral("SELECT cl.AFIPDocumentoId, cl.CUIT, cl.NroDoc, cl.AFIPResponsableId, cl.CodImpuestoId, "
                                        "r.CondicionIVAReceptorId, r.Nombre FROM Clientes cl LEFT JOIN AFIPResponsables r ON "
                                        "r.AFIPResponsableId = cl.AFIPResponsableId WHERE cl.ClienteId = ?"),
                         {p.clienteId});
    if (cl.Eof()) {
        MensajeAfip(QStringLiteral("No existe cliente"));
        return false;
    }
    const int responsable = cl.Valor(3).toInt();
    // Código y descripción.
    if (forma == FormaAfip::LP) {
        // For a liquidación the letter alone decides: A gives 60 and any other letter gives 61.
        p.codigo = letra == QLatin1String("A") ? 60 : 61;
    } else if (forma == FormaAfip::Zentripo) {
        // Here the letter comes from the client's responsable (1 gives A, anything else B) and not
        // from the letter of the voucher. The credit invoice variant is not used in this form.
        p.codigo = bae::CodigoAfip(tipo, responsable == 1 ? QStringLiteral("A") : QStringLiteral("B"), false);
    } else {
        // Both conditions are needed: the client's CodImpuestoId is 2101 and the total reaches
        // LimiteSaldoFCE. The limit itself counts: with a limit of 100000, a total of 100000.00
        // qualifies and 99999.99 does not.
        const bool mipyme = cl.Valor(4).toInt() == 2101 &&
                            p.total >= Importe::DesdeTexto(Formato::PrefijoNumerico(ParametroAfip(QStringLiteral("LimiteSaldoFCE"))));
        p.codigo = bae::CodigoAfip(tipo, letra, mipyme);
    }
    p.descripcion = bae::Descripcion(p.codigo);
    e.codigo = p.codigo;
    e.descripcion = p.descripcion;
    // Only the V1 form may open the question about the point of sale. The others take the one
    // brought in `p` or the user's own.
    if (!PuntoVentaAfip(e, forma == FormaAfip::V1, p.puntoVenta)) return false;
    p.puntoVenta = e.puntoVenta;
    // Comprador: documento y condición frente al IVA.
    e.documento = bae::DocumentoComprador(cl.Valor(0).toInt(), responsable, cl.Valor(1).toString(), cl.Valor(2).toString());
    if (!e.documento.error.isEmpty()) {
        MensajeAfip(e.documento.error);
        return false;
    }
    e.condicionIva = cl.Valor(5).toInt();
    // Covers a client without a condition, a condition without a code and a code of zero. The name
    // of the condition, if there is one, decides which message is shown, so the user knows whether
    // to correct the client or the table of conditions.
    if (e.condicionIva <= 0) {
        const QString condicion = cl.Valor(6).toString().trimmed();
        MensajeAfip(condicion.isEmpty()
                        ? QStringLiteral("El cliente no tiene condición frente al IVA: no se puede informar a la AFIP")
                        : QStringLiteral("La condición frente al IVA \"%1\" no tiene su código de la AFIP (CondicionIVAReceptorId)").arg(condicion));
        return false;
    }
    // Liquidaciones finish here: the optional data and the associated voucher below belong to
    // invoices and notes.
    if (forma == FormaAfip::LP) {
        p.lista = true;
        return true;
    }
    // Factura de crédito MiPyME: CBU y forma de transferencia.
    if (bae::EsFacturaCredito(p.codigo)) {
        // Just the length is checked, 22 characters after trimming. An empty parameter fails the
        // same test.
        const QString cbu = ParametroAfip(QStringLiteral("NroCBU"));
        if (cbu.size() != 22) {
            MensajeAfip(QStringLiteral("CBU Incorrecto. el CBU debe estar registrado en las bases de AFIP, vigente y") +
                        QStringLiteral(" pertenecer al emisor del comprobante. Debe tener 22 caracteres"));
            return false;
        }
        // The CBU must be the first entry and the transfer type the second: fallaOpcional[0] and
        // [1] hold their messages by position.
        e.opcionales.append({QStringLiteral("2101"), cbu});
        e.fallaOpcional[0] = QStringLiteral("No se puede agregar el item opcional código 2101 - CBU ") + cbu;
        const QString r = OpcionAfip(p.opcionTransferencia,
                                     QStringLiteral("Informar si es por TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA o") +
                                         QStringLiteral(" AGENTE DE DEPOSITO COLECTIVO\n\nValores posibles:\nSCA\nADC"),
                                     QStringLiteral("SCA"), {QStringLiteral("SCA"), QStringLiteral("ADC")});
        if (r.isEmpty()) return false;
        p.opcionTransferencia = r;
        e.opcionales.append({QStringLiteral("27"), r});
        e.fallaOpcional[1] = QStringLiteral("No se puede agregar el item opcional código 27 - ") + r;
        e.textoObservacion = QStringLiteral("Nro CBU: ") + cbu + QLatin1Char(' ');
        e.textoObservacion += QStringLiteral(". ") + (r == QLatin1String("SCA") ? QStringLiteral("SISTEMA DE CIRCULACION ABIERTA")
                                                                                 : QStringLiteral("AGENTE DE DEPOSITO COLECTIVO"));
    }
    if (bae::EsNota(p.codigo)) {
        const bool mipyme = bae::EsNotaMiPyme(p.codigo);
        if (mipyme) {
            // The default is empty on purpose of the check: accepting without typing S or N gives
            // the error and stops, so the reason is always stated by the user or by the caller.
            const QString r = OpcionAfip(p.anulacion,
                                         QStringLiteral("Ingrese Motivo de la ") + p.descripcion +
                                             QStringLiteral("\n\nS = Es de Anulación\nN = No es de Anulación"),
                                         QString(), {QStringLiteral("S"), QStringLiteral("N")});
            if (r.isEmpty()) return false;
            p.anulacion = r;
            // No text is stored in fallaOpcional for this entry, and so a refusal by the component
            // does not stop the request.
            e.opcionales.append({QStringLiteral("22"), r});
            const QString parte = p.descripcion + (r == QLatin1String("S") ? QStringLiteral(" es de ANULACION")
                                                                            : QStringLiteral(" NO es de ANULACION"));
            e.textoObservacion += e.textoObservacion.isEmpty() ? parte : QStringLiteral(". ") + parte;
        }
        // El punto de venta (1 a 99998) y el número (1 a 99999999) de la factura relacionada, como los
        // admite el organismo: lo que se manda es lo que se escribió y se guarda en la observación.
        qint64 punto = p.asociadoPuntoVenta;
        // Zero or less means that the number is not known yet, and it is asked. A positive value
        // from the caller is taken without a question.
        if (punto <= 0) {
            // Cancelar no manda nada (la pregunta no vuelve sola).
            if (!PreguntarNumeroAfip(QStringLiteral("Ingrese el Punto de Venta de Factura relacionada. Ejemplo: 3"),
                                     QStringLiteral("El Punto de Venta de la factura relacionada"), Palabras::PuntoVentaMaximo, punto))
                return false;
        }
        // PreguntarNumeroAfip already limits what is typed. This test is for values that came from
        // the caller and skipped the question.
        if (punto < 1 || punto > Palabras::PuntoVentaMaximo) {
            MensajeAfip(QStringLiteral("Punto de Venta inválido: %1 %2").arg(punto).arg(Dialogos::FueraDeLimites(1, Palabras::PuntoVentaMaximo)));
            return false;
        }
        qint64 numero = p.asociadoNumero;
        if (numero <= 0) {
            if (!PreguntarNumeroAfip(QStringLiteral("Ingrese el NUMERO de Factura relacionada. Ejemplo: 465"),
                                     QStringLiteral("El número de la factura relacionada"), Palabras::NumeroComprobanteMaximo, numero))
                return false;
        }
        if (numero < 1 || numero > Palabras::NumeroComprobanteMaximo) {
            MensajeAfip(QStringLiteral("Número inválido: %1 %2").arg(numero).arg(Dialogos::FueraDeLimites(1, Palabras::NumeroComprobanteMaximo)));
            return false;
        }
        // Written back once both numbers are valid. Through `p` they reach the reference
        // parameters of the public methods.
        p.asociadoPuntoVenta = int(punto);
        p.asociadoNumero = numero;
        e.asociado = true;
        e.asociadoTipo = bae::TipoAsociado(p.codigo);
        e.asociadoPunto = int(punto);
        e.asociadoNumero = numero;
        if (mipyme) {
            // Only MiPyME notes need the date of the associated invoice. A text that does not have
            // 10 characters counts as missing and is asked.
            QString fecha = p.asociadoFecha.trimmed();
            if (fecha.size() != 10) {
                const Dialogos::ResultadoEntrada a =
                    Dialogos::Entrada(QStringLiteral("Ingrese la FECHA de Factura relacionada con formato DD/MM/YYYY"), QString());
                fecha = a.aceptado ? a.texto.trimmed() : QString();
            }
            const QDate d = Formato::LeerFecha(fecha);
            // The length is checked again on the typed answer: "1/2/2024" has 8 characters and is
            // refused, whatever date could be read from it.
            if (fecha.size() != 10 || !d.isValid()) {
                MensajeAfip(QStringLiteral("Fecha inválida"));
                return false;
            }
            p.asociadoFecha = fecha;
            e.asociadoFecha = d;
            e.asociadoCuit = bae::CuitAfip();
        }
        // With letter A, point of sale 3 and number 465, the text is "Comp. Asociado Factura
        // A-3-465". It is joined to the previous observations with a full stop and a blank.
        QString parte = QStringLiteral("Comp. Asociado ") + QStringLiteral("Factura ") + bae::LetraAsociado(p.codigo) + QLatin1Char('-') +
                        QString::number(punto) + QLatin1Char('-') + QString::number(numero);
        if (forma == FormaAfip::V1) parte += QLatin1Char(' ') + (mipyme ? p.asociadoFecha : QString());
        e.textoObservacion += e.textoObservacion.isEmpty() ? parte : QStringLiteral(". ") + parte;
    }
    p.lista = true;
    return true;
}

// ---------------------------------------------------------------- estados en CabFac

/// Anota el envío: código, punto de venta, número, hora y período (y la observación propia).
bool AnotarComprobanteAfip(const ComprobanteAfip& c, const EnvioAfip& e, qint64 numero) {
    // Claims the voucher with a conditional UPDATE: the state must be NULL or "R" at the moment of
    // writing. It runs inside bae::AnotarEnvio, before the request leaves, so that an answer that
    // gets lost still leaves the code, point of sale and number to ask about.
    const QDateTime hora = Entorno::Ahora();
    const qint64 n = Ejecutar(
        QStringLiteral("UPDATE CabFac SET AfipCodigo_c = ?, AfipPtoVta_c = ?, AfipNumero_c = ?, AfipFecha_c = ?, AfipEstado_c = 'E', "
                       "FechaPerDesde_c = ?, FechaPerHasta_c = ?, obscae_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND "
                       "numero_c = ? AND (AfipEstado_c IS NULL OR AfipEstado_c = 'R')"),
        {e.codigo, e.puntoVenta, numero, hora, QDateTime(e.servicioDesde, QTime(0, 0)), QDateTime(e.servicioHasta, QTime(0, 0)),
         e.textoObservacion.left(249), c.tipo, c.letra, c.sucurs, c.numero});
    // No row changed means that another machine claimed the voucher, or that it is no longer under
    // this key. It returns before the dates are touched.
    if (n != 1) return false;
    if (e.refechar) {
        // La forma anterior: el comprobante, su asiento, su IVA y su cuenta corriente pasan al día del
        // envío (la fecha que lleva el pedido), con el IVA y el neto que se mandan.
        const QDateTime hoy(e.fecha, QTime(0, 0));
        // The voucher still has its provisional key here. The new number is put in later, by
        // Renumerar.
        const QVariantList clave = c.Clave();
        Ejecutar(QStringLiteral("UPDATE CabFac SET fecemi_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                 QVariantList{hoy} + clave);
        Ejecutar(QStringLiteral("UPDATE DetFac SET fecemi_d = ? WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"),
                 QVariantList{hoy} + clave);
        Ejecutar(QStringLiteral("UPDATE TotFac SET fecemi_t = ?, ivains_t = ?, gravad_t = ? WHERE tipooo_t = ? AND letraa_t = ? AND "
                                "sucurs_t = ? AND numero_t = ?"),
                 QVariantList{hoy, QVariant::fromValue(e.ivaRefechado), QVariant::fromValue(e.netoRefechado)} + clave);
        // These three tables do not have the voucher key in the condition. Their rows are found by
        // entry, client and day, comparing the date without its time.
        const QString donde = QStringLiteral(" WHERE NroAsiento = ? AND ClienteId = ? AND ") + basConexiones::SoloFecha(QStringLiteral("Fecha")) +
                              QStringLiteral(" = ?");
        // c.fecemi is still the date read before the updates above, and the rows carry that date
        // until the next statements move them. Rereading the voucher in between would make the
        // condition miss them.
        const QVariantList asiento{c.asiento, c.cliente, c.fecemi};
        Ejecutar(QStringLiteral("UPDATE Asientos SET Fecha = ?") + donde, QVariantList{hoy} + asiento);
        Ejecutar(QStringLiteral("UPDATE IVA SET Fecha = ?, FCarga = ?, DDJJ = ?") + donde, QVariantList{hoy, hoy, hoy} + asiento);
        Ejecutar(QStringLiteral("UPDATE CtaCte SET Fecha = ?") + donde, QVariantList{hoy} + asiento);
    }
    return true;
}

// Closes an open request as rejected, with the reason in the observations. Only "E" may change to
// "R", so a grant already stored is not overwritten. "R" is one of the states
// AnotarComprobanteAfip accepts, so the voucher can be sent again once it is corrected.
void MarcarRechazoAfip(const ComprobanteAfip& c, const QString& observaciones) {
    basConexiones::Transaccion t;
    Ejecutar(QStringLiteral("UPDATE CabFac SET AfipEstado_c = 'R', obscae_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND "
                            "numero_c = ? AND AfipEstado_c = 'E'"),
             QVariantList{observaciones.left(249)} + c.Clave());
    t.Commit();
}

/// Los comprobantes de venta como origen de pedidos.
class OrigenCabFac : public bae::Origen {
public:
    QString Nombre() const override { return OrigenComprobantes; }

    // Returns the open requests, "E" and also "C": a granted voucher whose renumbering failed
    // still has to be finished. With a point of sale above 0 the list is limited to that point and
    // code; with 0 it covers all of them.
    QVector<bae::Pedido> Pendientes(int puntoVenta, int codigo) override {
        QString sql = QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, AfipCodigo_c, AfipPtoVta_c, AfipNumero_c, AfipEstado_c, "
                                     "AfipFecha_c FROM CabFac WHERE AfipEstado_c IN ('E', 'C')");
        QVariantList v;
        if (puntoVenta > 0) {
            sql += QStringLiteral(" AND AfipPtoVta_c = ? AND AfipCodigo_c = ?");
            v = {puntoVenta, codigo};
        }
        Recordset rs = GetRs(sql, v);
        QVector<bae::Pedido> r;
        for (; !rs.Eof(); rs.MoveNext()) {
            bae::Pedido p;
            p.origen = OrigenComprobantes;
            // Same order and types as ComprobanteAfip::Clave. The texts are trimmed because they
            // are bound again as search values.
            p.clave = {rs.Valor(0).toString().trimmed(), rs.Valor(1).toString().trimmed(), rs.Valor(2).toInt(), rs.Valor(3).toLongLong()};
            p.nombre = QStringLiteral("El comprobante ") +
                       basComprobantesVenta::Referencia(p.clave[0].toString(), p.clave[1].toString(), p.clave[2].toInt(), p.clave[3].toLongLong());
            p.codigo = rs.Valor(4).toInt();
            p.puntoVenta = rs.Valor(5).toInt();
            p.numero = rs.Valor(6).toLongLong();
            p.estado = bae::EstadoDe(rs.Valor(7));
            p.hora = rs.Valor(8).toDateTime();
            r.append(p);
        }
        return r;
    }

    // Stores the CAE in a transaction of its own, before the renumbering. If Renumerar fails
    // later, the grant is already saved and the state "C" says what is left to do.
    void GuardarConcedida(const bae::Pedido& p, const QString& cae, const QDate& vencimiento, const QString& observaciones) override {
        basConexiones::Transaccion t;
        Recordset rs = GetRs(QStringLiteral("SELECT obscae_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND "
                                            "numero_c = ? AND AfipEstado_c = 'E'"),
                             p.clave);
        // The state is no longer "E", so someone else has already dealt with the answer. Nothing
        // has been written at this point.
        if (rs.Eof()) return;
        // Las observaciones del fisco y después las del programa, enteras hasta 249.
        const QString obs = (observaciones + rs.Valor(0).toString()).left(249);
        Ejecutar(QStringLiteral("UPDATE CabFac SET NroCae_c = ?, VtoCae_c = ?, obscae_c = ?, AfipEstado_c = 'C' WHERE tipooo_c = ? AND "
                                "letraa_c = ? AND sucurs_c = ? AND numero_c = ? AND AfipEstado_c = 'E'"),
                 QVariantList{cae.trimmed(), QDateTime(vencimiento, QTime(0, 0)), obs} + p.clave);
        t.Commit();
    }

    // Moves the voucher from its provisional key to the authorized one. Apart from the key,
    // everything is read from the tables and not from the request, so it gives the same result
    // just after the answer or in a later recovery. One transaction covers the six tables; a
    // failure in the middle must not leave them with different numbers.
    void Renumerar(const bae::Pedido& p) override {
        basConexiones::Transaccion t;
        Recordset rs = GetRs(QStringLiteral("SELECT c.fecemi_c, c.asient_c, c.codcli_c, c.AfipCodigo_c, c.AfipPtoVta_c, c.AfipNumero_c, "
                                            "t.totall_t, t.exento_t, t.iva105_t, t.iva21_t, t.iva27_t FROM CabFac c INNER JOIN TotFac t ON "
                                            "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND "
                                            "t.numero_t = c.numero_c WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND "
                                            "c.numero_c = ? AND c.AfipEstado_c = 'C'"),
                             p.clave);
        if (rs.Eof()) return;   // otro equipo ya lo terminó
        const QString tipo = p.clave[0].toString();
        const QString letra = p.clave[1].toString();
        const qint64 viejo = p.clave[3].toLongLong();
        // The day does not change here: the updates only set the time to midnight. This same day
        // also serves to find the rows of the accounting tables.
        const QDate fecha = FechaAfipV(rs.Valor(0));
        const QDateTime fechaHora(fecha, QTime(0, 0));
        const qint64 asiento = rs.Valor(1).toLongLong();
        const qint64 cliente = rs.Valor(2).toLongLong();
        const int codigo = rs.Valor(3).toInt();
        const int punto = rs.Valor(4).toInt();
        const qint64 numero = rs.Valor(5).toLongLong();
        const QString nuevoTipo = bae::TipoAutorizado(codigo, tipo);
        const QString concepto = bae::Descripcion(codigo) + QLatin1Char('-') + QString::number(punto) + QLatin1Char('-') + QString::number(numero);
        const bool mipyme = codigo >= 201 && codigo <= 213;
        // Clearing the state and changing the key in one statement means that nobody can find the
        // voucher as pending under its new number. The code, point of sale and number requested
        // are kept.
        Ejecutar(QStringLiteral("UPDATE CabFac SET tipooo_c = ?, fecemi_c = ?, sucurs_c = ?, numero_c = ?, AfipEstado_c = NULL WHERE "
                                "tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                 QVariantList{nuevoTipo, fechaHora, punto, numero} + p.clave);
        // The header already has its new key, but the lines and totals still carry the old one, so
        // p.clave remains the right condition for them.
        Ejecutar(QStringLiteral("UPDATE DetFac SET tipooo_d = ?, fecemi_d = ?, sucurs_d = ?, numero_d = ? WHERE tipooo_d = ? AND "
                                "letraa_d = ? AND sucurs_d = ? AND numero_d = ?"),
                 QVariantList{nuevoTipo, fechaHora, punto, numero} + p.clave);
        Ejecutar(QStringLiteral("UPDATE TotFac SET tipooo_t = ?, fecemi_t = ?, sucurs_t = ?, numero_t = ? WHERE tipooo_t = ? AND "
                                "letraa_t = ? AND sucurs_t = ? AND numero_t = ?"),
                 QVariantList{nuevoTipo, fechaHora, punto, numero} + p.clave);
        // Shared by Asientos, IVA and, with the option off, CtaCte. The condition goes at the end
        // of the text, so its three values must come after those of the SET part.
        const QString donde = QStringLiteral(" WHERE NroAsiento = ? AND ClienteId = ? AND ") + basConexiones::SoloFecha(QStringLiteral("Fecha")) +
                              QStringLiteral(" = ?");
        const QVariantList delAsiento{asiento, cliente, fecha};
        Ejecutar(QStringLiteral("UPDATE Asientos SET Fecha = ?, Concepto = ?") + donde, QVariantList{fechaHora, concepto} + delAsiento);
        // Sin IVA ni exento (un total no gravado), el libro lo lleva como no gravado.
        const bool sinIva = Importe::Desde(rs.Valor(6)) > Importe() && Importe::Desde(rs.Valor(7)).EsCero() &&
                            Importe::Desde(rs.Valor(8)).EsCero() && Importe::Desde(rs.Valor(9)).EsCero() &&
                            Importe::Desde(rs.Valor(10)).EsCero();
        // Example: a total of 500.00 with exempt amount and VATs at 0 is left with NoGravado
        // 500.00 and Gravado 0. For codes 201 to 213 the type of voucher is replaced too.
        Ejecutar(QStringLiteral("UPDATE IVA SET Fecha = ?, FCarga = ?, DDJJ = ?, Prefijo = ?, Nro = ?") +
                     (sinIva ? QStringLiteral(", NoGravado = Total, Gravado = 0, IVAInscPje = 0") : QString()) +
                     (mipyme ? QStringLiteral(", TipoComprobanteId = ") + QString::number(codigo) : QString()) + donde,
                 QVariantList{fechaHora, fechaHora, fechaHora, punto, numero} + delAsiento);
        // On this path the rows are found by letter, provisional prefix, old number and client,
        // and not by the accounting entry, and each is updated by its own id because its text
        // differs.
        if (Opcion(OpcionDetalleRenumerado)) {
            // El detalle de la cuenta corriente lleva el número nuevo delante de lo que tenía entre paréntesis.
            Recordset cc = GetRs(QStringLiteral("SELECT CtaCteId, Detalle FROM CtaCte WHERE Letra = ? AND Prefijo = 9999 AND Nro = ? AND "
                                                "ClienteId = ?"),
                                 {letra, viejo, cliente});
            for (; !cc.Eof(); cc.MoveNext()) {
                const QString detalle = cc.Valor(1).toString();
                // "FC A-9999-12 (2 cuotas)" with point of sale 3 and number 465 becomes "FC
                // A-3-465(2 cuotas)". From the parenthesis on, at most 20 characters are kept;
                // without one, the first 19 of the old text follow the new number.
                const qsizetype abre = detalle.indexOf(QLatin1Char('('));
                const QString resto = abre < 0 ? detalle.left(19) : detalle.mid(abre, 20);
                Ejecutar(QStringLiteral("UPDATE CtaCte SET Prefijo = ?, Nro = ?, Detalle = ?") +
                             (mipyme ? QStringLiteral(", TipoComprobanteId = ") + QString::number(codigo) : QString()) +
                             QStringLiteral(" WHERE CtaCteId = ?"),
                         {punto, numero,
                          QStringLiteral("FC ") + letra + QLatin1Char('-') + QString::number(punto) + QLatin1Char('-') + QString::number(numero) + resto,
                          cc.Valor(0)});
            }
        } else {
            Ejecutar(QStringLiteral("UPDATE CtaCte SET Prefijo = ?, Nro = ?") +
                         (mipyme ? QStringLiteral(", TipoComprobanteId = ") + QString::number(codigo) : QString()) + donde,
                     QVariantList{punto, numero} + delAsiento);
        }
        t.Commit();
    }

    // Puts the voucher back as if it had not been sent, for a number that was not used. It acts
    // only on "E". A granted voucher must not pass through here, since it would lose the number it
    // has to be given.
    void Limpiar(const bae::Pedido& p) override {
        basConexiones::Transaccion t;
        Ejecutar(QStringLiteral("UPDATE CabFac SET AfipEstado_c = NULL, AfipCodigo_c = NULL, AfipPtoVta_c = NULL, AfipNumero_c = NULL, "
                                "AfipFecha_c = NULL WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ? AND "
                                "AfipEstado_c = 'E'"),
                 p.clave);
        t.Commit();
    }

    // Rebuilds from the tables the data of a request that was sent, with the same document and
    // rounding functions. The issue date serves in the Zentripo form too, because
    // AnotarComprobanteAfip has already stored the day of sending in it. If the voucher is not
    // found, the result is left as constructed.
    bae::Enviado DatosEnviados(const bae::Pedido& p) override {
        bae::Enviado e;
        const std::optional<ComprobanteAfip> c =
            LeerComprobanteAfip(p.clave[0].toString(), p.clave[1].toString(), p.clave[2].toInt(), p.clave[3].toLongLong());
        if (!c) return e;
        const bae::Documento d = bae::DocumentoComprador(c->tipoDocumento, c->responsable, c->cuit, c->nroDoc);
        e.tipoDocumento = d.tipo;
        e.numeroDocumento = d.numero;
        e.fecha = c->fecemi;
        e.total = RAfip(c->totall, c->moneda == 2 ? c->cotiza : Importe(1));
        return e;
    }
};

// The registration has to come before any authorization: AutorizarComprobanteAfip gets its origin
// from BuscarOrigen and uses it directly.
ERP_REGISTRAR { bae::RegistrarOrigen(std::make_shared<OrigenCabFac>()); }

// Fills in only the identity of the voucher. The code, point of sale and number are added by the
// caller when they are known.
bae::Pedido PedidoDeComprobante(const ComprobanteAfip& c) {
    bae::Pedido p;
    p.origen = OrigenComprobantes;
    p.clave = c.Clave();
    p.nombre = QStringLiteral("El comprobante ") + c.Referencia();
    return p;
}

// ---------------------------------------------------------------- la autorización

struct OpcionesEnvio {
    FormaAfip forma = FormaAfip::Trans;
    // Silences the notices of a pending authorization, because the caller receives that state in
    // the result. Errors and rejections are still shown.
    bool trans = false;
    bool consultarServicio = false;   // V1 con CheckFuncionamientos, LP siempre
    // Passed as they are to Componente::Iniciar: V1 sets both, LP just the first, and Trans and
    // Zentripo neither.
    bool iniciar1 = false, iniciar2 = false;
};

// The common flow of the four forms. Each early return gives back `res` as it stands, so the state
// has to be set before leaving wherever a request may be open. `prep` comes in with the answers
// known so far and goes out with those given here.
clsFacturador::ResultadoAutorizacion AutorizarComprobanteAfip(const QString& tipo, const QString& letra, int sucurs, qint64 numero,
                                                              const OpcionesEnvio& o, clsFacturador::PreparacionAutorizacion& prep,
                                                              const QString& perDesde, const QString& perHasta) {
    using Estado = clsFacturador::EstadoAutorizacion;
    clsFacturador::ResultadoAutorizacion res;
    // Tells the catch at the end whether a request may have gone out. It is true from just before
    // Autorizar and goes back to false once a refusal has been recorded or cleaned up.
    bool enviado = false;
    try {
        // 1. El comprobante.
        const QString t = tipo.trimmed().toUpper();
        if (o.forma == FormaAfip::LP ? t != QLatin1String("LP")
                                     : t != QLatin1String("FC") && t != QLatin1String("NC") && t != QLatin1String("ND")) {
            MensajeAfip(QStringLiteral("Comprobante no válido para esta operación"));
            return res;
        }
        // Any other point of sale means that the voucher already has a definitive number, so it
        // must not be sent from here.
        if (sucurs != basComprobantesVenta::PuntoVentaProvisorio) {
            MensajeAfip(QStringLiteral("Solo se admiten comprobantes con prefijo 9999"));
            return res;
        }
        const QString l = letra.trimmed().toUpper();
        std::optional<ComprobanteAfip> c = LeerComprobanteAfip(t, l, sucurs, numero);
        if (!c) {
            MensajeAfip(QStringLiteral("no se encuentran datos del comprobante ") + t + QLatin1Char('-') + l + QLatin1Char('-') +
                        QString::number(sucurs) + QLatin1Char('-') + QString::number(numero));
            return res;
        }
        // Un pedido anterior del mismo comprobante se termina antes (nunca se pide dos veces).
        if (c->estadoAfip == QLatin1String("E") || c->estadoAfip == QLatin1String("C")) {
            // A copy is needed because `c` is read again. If the recovery finishes the voucher,
            // its old key disappears, and this copy is the only place left with the code, point of
            // sale and number it was given.
            const ComprobanteAfip antes = *c;
            bae::Recuperar(antes.afipPunto, antes.afipCodigo);
            c = LeerComprobanteAfip(t, l, sucurs, numero);
            if (!c) {
                // La recuperación lo terminó: ya está autorizado con su número.
                res.estado = Estado::Autorizado;
                res.TipoAutorizado = bae::TipoAutorizado(antes.afipCodigo, t);
                res.PuntoVentaAutorizado = antes.afipPunto;
                res.NumeroAutorizado = antes.afipNumero;
                return res;
            }
            // Still open after the recovery: the answer is not known yet or the renumbering could
            // not be finished. Sending now could authorize the same sale twice. If the state came
            // back empty or as "R", the flow goes on and sends it.
            if (c->estadoAfip == QLatin1String("E") || c->estadoAfip == QLatin1String("C")) {
                res.estado = Estado::Pendiente;
                if (!o.trans)
                    MensajeAfip(QStringLiteral("La autorización del comprobante %1 quedó pendiente de verificación").arg(c->Referencia()),
                                Dialogos::Exclamacion);
                return res;
            }
        }
        // 2. Reparación de las alícuotas: todas las bases en 0.
        if (c->exento.EsCero() && c->bas105.EsCero() && c->bas21.EsCero() && c->bas27.EsCero() && o.forma != FormaAfip::LP) {
            bool cambio = false;
            basConexiones::Transaccion tr;
            if (o.forma == FormaAfip::Zentripo) {
                // In this form each rate gets the sum of the nets of its own lines: two lines with
                // codiva 3, of 100.00 and 50.00, leave 150.00 in basImp21_t. A rate without lines
                // is not touched.
                for (const auto& [codiva, columna] : {std::pair{2, "basImp105_t"}, std::pair{3, "basImp21_t"}, std::pair{4, "basImp27_t"}}) {
                    Importe suma;
                    bool hay = false;
                    for (const auto& r : c->renglones)
                        if (r.codiva == codiva) {
                            suma += r.neto;
                            hay = true;
                        }
                    if (!hay) continue;
                    Ejecutar(QStringLiteral("UPDATE TotFac SET %1 = ? WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?")
                                 .arg(QLatin1String(columna)),
                             QVariantList{QVariant::fromValue(suma)} + c->Clave());
                    cambio = true;
                }
            } else {
                // Here the first taxed line decides, and the whole VAT and net go to its rate.
                // With ivains 21.00, gravad 100.00 and codiva 3 in that line, iva21_t becomes
                // 21.00 and basImp21_t 100.00. A single arg() fills both %1.
                for (const auto& r : c->renglones)
                    if (r.codiva > 1) {
                        const char* tasa = r.codiva == 2 ? "105" : r.codiva == 3 ? "21" : r.codiva == 4 ? "27" : nullptr;
                        if (tasa) {
                            Ejecutar(QStringLiteral("UPDATE TotFac SET iva%1_t = ivains_t, basImp%1_t = gravad_t WHERE tipooo_t = ? AND "
                                                    "letraa_t = ? AND sucurs_t = ? AND numero_t = ?")
                                         .arg(QLatin1String(tasa)),
                                     c->Clave());
                            cambio = true;
                        }
                        break;
                    }
            }
            tr.Commit();
            // The amounts are built from the structure and not from the table, so it has to be
            // read again to see the repaired bases.
            if (cambio) c = LeerComprobanteAfip(t, l, sucurs, numero);
            if (!c) return res;
        }
        // Preguntas y controles (los que la creación ya hizo vienen hechos).
        EnvioAfip e;
        // Lo que ya se preguntó (la creación lo hace antes de grabar) no se vuelve a preguntar.
        prep.tipo = t;
        prep.letra = l;
        prep.clienteId = c->cliente;
        prep.total = c->totall;
        if (!PrepararEnvioAfip(prep, o.forma, e)) return res;
        // 3. Moneda (la forma anterior, siempre en pesos).
        Importe tasa(1);
        // The rate is sent as text with four decimals, while the amounts are divided by the full
        // stored value. The Zentripo form stays with PES and 1, in agreement with its amounts.
        if (c->moneda == 2 && o.forma != FormaAfip::Zentripo) {
            e.moneda = QStringLiteral("DOL");
            e.cotizacion = c->cotiza.Texto(4);
            tasa = c->cotiza;
        }
        // Fechas.
        e.fecha = o.forma == FormaAfip::Zentripo ? Entorno::Ahora().date() : c->fecemi;
        e.concepto = o.forma == FormaAfip::Zentripo ? 1 : 3;
        // The period given by the caller counts only if both dates are valid. With one missing or
        // wrong, both ends take the issue date, so a half period is not sent.
        if (o.forma == FormaAfip::Trans) {
            const QDate d = Formato::LeerFecha(perDesde);
            const QDate h = Formato::LeerFecha(perHasta);
            e.servicioDesde = d.isValid() && h.isValid() ? d : c->fecemi;
            e.servicioHasta = d.isValid() && h.isValid() ? h : c->fecemi;
        } else if (o.forma == FormaAfip::V1) {
            // The year must be above 1900, so a very old stored date counts as no period. The end
            // date is used only if the start is valid; otherwise it is the issue date.
            e.servicioDesde = c->perDesde.isValid() && c->perDesde.year() > 1900 ? c->perDesde : c->fecemi;
            e.servicioHasta = c->perDesde.isValid() && c->perDesde.year() > 1900 && c->perHasta.isValid() ? c->perHasta : c->fecemi;
        } else if (o.forma == FormaAfip::LP) {
            e.servicioDesde = e.servicioHasta = c->fecemi;
            // With the option off, the period is just the issue day. With it on, each date is
            // asked until it can be read, and a cancel ends the process before anything has been
            // noted or sent.
            if (Opcion(OpcionPeriodoLP)) {
                for (int i = 0; i < 2; ++i) {
                    for (;;) {
                        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(
                            i == 0 ? QStringLiteral("Ingrese la Fecha de Servicio Desde (dd/MM/yyyy)")
                                   : QStringLiteral("Ingrese la Fecha de Servicio Hasta (dd/MM/yyyy)"),
                            QStringLiteral("Informe de período"), Entorno::Ahora().date().toString(QStringLiteral("dd/MM/yyyy")));
                        if (!r.aceptado) return res;
                        const QDate d = Formato::LeerFecha(r.texto);
                        if (d.isValid()) {
                            (i == 0 ? e.servicioDesde : e.servicioHasta) = d;
                            break;
                        }
                    }
                }
            }
        } else {
            e.servicioDesde = e.servicioHasta = e.fecha;
        }
        // Vencimiento del pago: las notas MiPyME no lo informan; la liquidación de producto manda el
        // guardado; la forma anterior, ninguno.
        if (o.forma == FormaAfip::LP) {
            e.vencimientoPago = c->fecvto;
        } else if (o.forma == FormaAfip::Zentripo) {
            e.mandaVencimiento = false;
        } else {
            e.llamarInforma = true;
            e.informaVencimiento = !bae::EsNotaMiPyme(e.codigo);
            // The due date is never sent earlier than the issue date: issued on 10/05 with a
            // stored due date of 01/05, 10/05 goes out.
            if (e.informaVencimiento) e.vencimientoPago = c->fecvto > c->fecemi ? c->fecvto : c->fecemi;
        }
        // Importes y renglones.
        QString error;
        const bool importes = o.forma == FormaAfip::Zentripo ? ImportesFormaAnteriorAfip(*c, e, error)
                              : o.forma == FormaAfip::LP     ? ImportesLiquidacionAfip(*c, tasa, e, error)
                                                             : ArmarImportesAfip(*c, tasa, e, error);
        if (!importes) {
            MensajeAfip(error);
            return res;
        }

        // 4 a 10. El componente: servicio, ingreso, puntos de venta.
        std::unique_ptr<FacturaElectronica::Componente> fe = FacturaElectronica::Crear();
        if (!fe) {
            MensajeAfip(QStringLiteral("El servicio de autorización electrónica no está configurado"));
            return res;
        }
        // LP stops if the service does not answer. V1 informs the user of the result and, if it is
        // down, lets them decide whether to go on.
        if (o.consultarServicio) {
            if (o.forma == FormaAfip::LP) {
                if (!fe->ConsultaServicio()) {
                    MensajeAfip(QStringLiteral("El WebService del AFIP no está en fuencionamiento. Intente nuevamente mas tarde."));
                    return res;
                }
            } else if (fe->ConsultaServicio()) {
                MensajeAfip(QStringLiteral("La página está en funcionamiento"), Dialogos::Informacion);
            } else if (Dialogos::Mensaje(QStringLiteral("La página NO está en funcionamiento. Continúa...?"),
                                         Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi) {
                return res;
            }
        }
        bool homologacion = true;
        const QString cuit = bae::CuitAfip(&homologacion);
        // `homologacion` comes from CuitAfip together with the CUIT, so both belong to the same
        // environment. A failure without a text from the component ends in silence.
        if (!fe->Iniciar(cuit, homologacion, o.iniciar1, o.iniciar2)) {
            if (!fe->UltimoError().isEmpty()) MensajeAfip(fe->UltimoError());
            return res;
        }
        QStringList puntos;
        if (!fe->PuntosDeVenta(puntos)) {
            MensajeAfip(bae::FallaServicio(QStringLiteral("No se pueden obtener los puntos de ventas desde el WebService "
                                                          "(wsfac.ConsultaPuntosVenta(PtosVta)=False). No se generará el comprobante..."),
                                           *fe, QStringLiteral("clsFacturador.GenerarFacturaElectronica")));
            return res;
        }
        bool habilitado = false;
        // The comparison is between numbers, so a point of sale returned as "00003" matches 3.
        for (const QString& pv : puntos) habilitado = habilitado || pv.trimmed().toLongLong() == e.puntoVenta;
        if (!habilitado) {
            // Trans stops in production and goes on without a notice in homologación. The other
            // forms warn and continue, and leave the decision to the service.
            if (o.forma == FormaAfip::Trans) {
                if (!homologacion) {
                    MensajeAfip(QStringLiteral("El punto de venta especificado no coincide con los del webService"));
                    return res;
                }
            } else {
                MensajeAfip(QStringLiteral("El punto de venta especificado no coincide con los del webService"), Dialogos::Exclamacion);
            }
        }
        const QString referencia = c->Referencia();
        bool cargado = false;
        // One turn per attempt to get a number. A turn is repeated if someone else noted a request
        // first or if the number turned out to be taken. Both causes share the counter, with a
        // limit of 5 for the first and 3 for the second.
        for (int intento = 1;; ++intento) {
            // Lo pendiente del mismo punto de venta y código, primero.
            if (!bae::EsperarLibre(e.puntoVenta, e.codigo, fe.get(), error)) {
                MensajeAfip(error);
                return res;
            }
            fe->FijarPuntoDeVenta(e.puntoVenta);
            fe->NombreComprobante(PedidoDeComprobante(*c).nombre);
            QString ultimo;
            // Asked again in every turn: a repeated turn means that another request came in
            // between and may have used the number.
            if (!fe->UltimoAutorizado(e.codigo, e.puntoVenta, ultimo)) {
                MensajeAfip(bae::FallaServicio(QStringLiteral("No se pueden obtener el último número de comprobante para el prefijo ") +
                                                   QString::number(e.puntoVenta) +
                                                   QStringLiteral(" desde el WebService. No se generará el comprobante..."),
                                               *fe, QStringLiteral("clsFacturador.GenerarFacturaElectronica")));
                return res;
            }
            const qint64 nuevo = ultimo.trimmed().toLongLong() + 1;   // "0" da 1
            // The data of the voucher do not change between turns, so they are loaded once and
            // each alícuota, tax and optional is added a single time. Only the number, set below,
            // is renewed.
            if (!cargado) {
                fe->Concepto(e.concepto);
                fe->TipoComprobante(e.codigo);
                fe->TipoDocumento(e.documento.tipo);
                fe->NumeroDocumento(e.documento.numero);
                fe->CondicionIvaReceptor(e.condicionIva);
                fe->Moneda(e.moneda);
                fe->Cotizacion(e.cotizacion);
                fe->FechaComprobante(e.fecha);
                fe->FechaServicioDesde(e.servicioDesde);
                fe->FechaServicioHasta(e.servicioHasta);
                if (e.llamarInforma) fe->InformaVencimientoPago(e.informaVencimiento ? 1 : 0);
                if (e.mandaVencimiento && e.vencimientoPago.isValid()) fe->FechaVencimientoPago(e.vencimientoPago);
                // Zero here and in ImporteExento because both amounts are already included in
                // e.neto. Sending them separately as well would count them twice against the
                // total.
                fe->ImporteNoGravado(QStringLiteral("0"));
                fe->ImporteIva(TAfip(e.iva));
                fe->ImporteNeto(TAfip(e.neto));
                fe->ImporteExento(QStringLiteral("0"));
                fe->ImporteOtrosTributos(TAfip(e.tributos));
                fe->ImporteTotal(TAfip(e.total));
            }
            fe->NumeroComprobante(nuevo);
            if (!cargado) {
                // A refusal by the component returns before AnotarEnvio, so the voucher keeps the
                // state it had and can be sent again.
                for (const EnvioAfip::Iva& a : e.alicuotas)
                    if (!fe->AgregarIva(a.codigo, TAfip(a.base), TAfip(a.importe))) {
                        MensajeAfip(a.falla);
                        return res;
                    }
                for (const EnvioAfip::Tributo& tr : e.tributosDetalle)
                    if (!fe->AgregarTributo(tr.id, tr.descripcion, TAfip(tr.base), TAfip(tr.alicuota), TAfip(tr.importe))) {
                        MensajeAfip(tr.falla);
                        return res;
                    }
                for (int i = 0; i < e.opcionales.size(); ++i)
                    // El CBU y la forma de transferencia de una factura de crédito se controlan; el
                    // motivo de una nota, no.
                    if (!fe->AgregarOpcional(e.opcionales[i].first, e.opcionales[i].second) && i < 2 && !e.fallaOpcional[i].isEmpty()) {
                        MensajeAfip(e.fallaOpcional[i]);
                        return res;
                    }
                // The CUIT and the date are filled in for MiPyME notes only; for the other notes
                // they go empty. The answer of the component is not checked.
                if (e.asociado)
                    fe->AgregarComprobanteAsociado(e.asociadoTipo, e.asociadoPunto, e.asociadoNumero, e.asociadoCuit, e.asociadoFecha);
                cargado = true;
            }
            // El pedido queda anotado antes de salir; si otro anotó el mismo punto de venta y
            // código en el medio, se vuelve a esperar.
            if (!bae::AnotarEnvio(e.puntoVenta, e.codigo, [&] { return AnotarComprobanteAfip(*c, e, nuevo); })) {
                // The note can fail for two reasons, and the voucher is read again to tell them
                // apart. If it is open or gone, another machine has it. If it is still free, the
                // point of sale and code are what is busy, and it is worth waiting again.
                const std::optional<ComprobanteAfip> ahora = LeerComprobanteAfip(t, l, sucurs, numero);
                if (!ahora || ahora->estadoAfip == QLatin1String("E") || ahora->estadoAfip == QLatin1String("C")) {
                    // Otro equipo lo está autorizando.
                    res.estado = Estado::Pendiente;
                    if (!o.trans)
                        MensajeAfip(QStringLiteral("La autorización del comprobante %1 quedó pendiente de verificación").arg(referencia),
                                    Dialogos::Exclamacion);
                    return res;
                }
                // The fifth failed attempt gives up, so that two busy machines cannot keep the
                // user waiting without end. Nothing has been sent for this voucher.
                if (intento >= 5) {
                    MensajeAfip(QStringLiteral("Hay una autorización en curso en el punto de venta %1 desde otro equipo. Intente nuevamente en "
                                               "unos minutos.")
                                    .arg(e.puntoVenta));
                    return res;
                }
                continue;
            }
            // Set before the call, because an exception inside Autorizar does not tell whether the
            // request arrived. In that case the voucher must be reported as pending.
            enviado = true;
            const FacturaElectronica::Autorizacion a = fe->Autorizar();
            bae::Pedido p = PedidoDeComprobante(*c);
            p.codigo = e.codigo;
            p.puntoVenta = e.puntoVenta;
            p.numero = nuevo;
            if (a.resultado == FacturaElectronica::Resultado::Desconocida) {
                // The state "E" stays in CabFac with its number, and that is what the recovery
                // needs to ask for the result. Cleaning it here would allow a second request for a
                // voucher that may be authorized.
                bae::MarcarAbandonado(p);
                res.estado = Estado::Pendiente;
                if (!o.trans)
                    MensajeAfip(QStringLiteral("La autorización del comprobante %1 quedó pendiente de verificación: %2").arg(referencia, a.observaciones),
                                Dialogos::Exclamacion);
                return res;
            }
            bae::Origen* origen = bae::BuscarOrigen(OrigenComprobantes);
            if (a.resultado == FacturaElectronica::Resultado::Rechazada) {
                // 10016: el número no es el próximo (otro lo tomó entre la consulta y el pedido):
                // el número no se usó, se pide otra vez.
                if (a.observaciones.contains(QLatin1String("10016")) && intento < 3) {
                    // Limpiar must run before the new turn: AnotarComprobanteAfip does not accept
                    // a voucher in "E". On the third attempt this branch no longer applies and the
                    // answer is recorded as a rejection.
                    origen->Limpiar(p);
                    enviado = false;
                    continue;
                }
                // The rejection is stored before `enviado` goes back to false. If the UPDATE
                // throws, the voucher is still in "E" and the result must say pending.
                MarcarRechazoAfip(*c, a.observaciones);
                enviado = false;
                MensajeAfip(QStringLiteral("No se puede autorizar comprobante. ") + a.observaciones);
                if (o.forma == FormaAfip::V1) {
                    // These hints are given only if the observations have at least two parts
                    // separated by semicolons, and the code is looked for in the first part alone.
                    const QStringList partes = a.observaciones.split(QLatin1Char(';'));
                    if (partes.size() >= 2) {
                        const QString primera = partes.first().trimmed();
                        if (primera.contains(QLatin1String("10192")))
                            MensajeAfip(QStringLiteral("Al cliente hay que realizarle una FACTURA DE CRÉDITO ELECTRÓNICA MiPyME (FCE)"),
                                        Dialogos::Informacion);
                        if (primera.contains(QLatin1String("10180")))
                            MensajeAfip(QStringLiteral("El importe no alcanza para realizarle una FACTURA DE CRÉDITO ELECTRÓNICA MiPyME (FCE)"),
                                        Dialogos::Informacion);
                    }
                }
                return res;
            }
            // Concedida: primero la respuesta, después el número.
            res.estado = Estado::Pendiente;
            // The number is put in the result before anything is saved, with the state still
            // pending. If a later step fails, the caller still learns which number was granted.
            res.TipoAutorizado = bae::TipoAutorizado(e.codigo, t);
            res.PuntoVentaAutorizado = e.puntoVenta;
            res.NumeroAutorizado = nuevo;
            origen->GuardarConcedida(p, a.cae, a.vencimiento, a.observaciones);
            p.estado = QLatin1Char('C');
            try {
                // It has its own try because the voucher is already authorized and its CAE stored:
                // an error here must not be reported as a failed request. The state stays "C" and
                // the result stays pending, so a later recovery can complete the renumbering.
                origen->Renumerar(p);
            } catch (const ErrorErp& er) {
                const QString aviso = QStringLiteral("%1 fue autorizado con el número %2 del punto de venta %3 (CAE %4), pero no se pudo terminar "
                                                     "de grabar: %5. Se completará al ingresar al sistema o en la próxima autorización.")
                                          .arg(p.nombre)
                                          .arg(nuevo)
                                          .arg(e.puntoVenta)
                                          .arg(a.cae, er.Description);
                // It is also written to the error log, so the number and the CAE remain on record
                // after the message is closed.
                basError::GrabarErrores(aviso, er.Number, er.Source + QStringLiteral(" | clsFacturador.GenerarFacturaElectronica"), 0);
                MensajeAfip(aviso);
                return res;
            }
            res.estado = Estado::Autorizado;
            return res;
        }
    } catch (const ErrorErp& er) {
        MensajeAfip(QStringLiteral("Se produjo una excepción a intentar generar Factura Electrónica. ") + er.Description);
        // Before the request the result stays as it was. After it, whatever happened, the only
        // honest answer is pending, and the state in CabFac guides the recovery.
        if (enviado) res.estado = Estado::Pendiente;
        return res;
    }
}

/// Imprime el comprobante autorizado por la impresión registrada; sin ella lo avisa (la
/// autorización queda igual).
void ImprimirAutorizadoAfip(const QString& rutina, const QVariantList& argumentos) {
    if (!clsFacturador::Imprimir(rutina, argumentos))
        Dialogos::Mensaje(QStringLiteral("La impresión de este comprobante todavía no está disponible"), Dialogos::Informacion);
}

// User option 41 with "COM" selects format 1; any other value, even an empty one, gives 0.
int FormatoImpresionAfip() {
    return basFunciones::OpcionUsuario(41).trimmed().toUpper() == QLatin1String("COM") ? 1 : 0;
}
// The preview is on unless user option 13 is "N", so an option that is not set means with preview.
bool VistaPreviaAfip() { return basFunciones::OpcionUsuario(13).trimmed().toUpper() != QLatin1String("N"); }

} // namespace

// Runs the questions and checks in the Trans form before the voucher is saved. `e` is discarded;
// what matters is what stays in `p`, which is then handed over as `preparada` so the questions are
// not repeated. True means that `p` is ready.
bool clsFacturador::PrepararAutorizacion(PreparacionAutorizacion& p) {
    try {
        EnvioAfip e;
        return PrepararEnvioAfip(p, FormaAfip::Trans, e);
    } catch (const ErrorErp& er) {
        MensajeAfip(QStringLiteral("Se produjo una excepción a intentar generar Factura Electrónica. ") + er.Description);
        return false;
    }
}

clsFacturador::ResultadoAutorizacion clsFacturador::GenerarFacturaElectronica_WsFactElecV1_Trans(
    const QString& Tipooo, const QString& LETRAA, int SUCURS, qint64 NUMERO, bool Trans, const QString& FecPerDes,
    const QString& FecPerHas, qint64& CompAsocNumero, int& CompAsocPV, const QString& CompAsocCuit, QString& CompAsocFecha,
    const PreparacionAutorizacion* preparada) {
    (void)CompAsocCuit;   // no se lee: el CUIT del asociado es el de la empresa
    // It works on a copy, so the preparation of the caller is not changed. What was already
    // prepared wins, and the reference parameters only fill in what is missing.
    PreparacionAutorizacion prep;
    if (preparada) prep = *preparada;
    if (prep.asociadoNumero <= 0) prep.asociadoNumero = CompAsocNumero;
    if (prep.asociadoPuntoVenta <= 0) prep.asociadoPuntoVenta = CompAsocPV;
    if (prep.asociadoFecha.isEmpty()) prep.asociadoFecha = CompAsocFecha;
    OpcionesEnvio o;
    o.forma = FormaAfip::Trans;
    o.trans = Trans;
    ResultadoAutorizacion r = AutorizarComprobanteAfip(Tipooo, LETRAA, SUCURS, NUMERO, o, prep, FecPerDes, FecPerHas);
    // The associated voucher goes back to the caller whatever the result, so a new attempt can
    // bring the answers already given.
    CompAsocNumero = prep.asociadoNumero;
    CompAsocPV = prep.asociadoPuntoVenta;
    if (!prep.asociadoFecha.isEmpty()) {
        // The date goes out in another format: "05/03/2024" returns as "20240305". A text that
        // cannot be read in that way is returned unchanged.
        const QDate d = QDate::fromString(prep.asociadoFecha, QStringLiteral("dd/MM/yyyy"));
        CompAsocFecha = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : prep.asociadoFecha;
    }
    if (r.estado == EstadoAutorizacion::Autorizado) {
        // Only this form publishes the number in Globales, and only when the voucher is fully
        // renumbered. A pending one leaves there whatever was before.
        Globales::TipoAutorizado = r.TipoAutorizado;
        Globales::PuntoVentaAutorizado = r.PuntoVentaAutorizado;
        Globales::NumeroAutorizado = r.NumeroAutorizado;
        // With Trans set, nothing is printed here. The caller has the definitive number in the
        // result and in Globales.
        if (!Trans)
            ImprimirAutorizadoAfip(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                                   {r.TipoAutorizado, LETRAA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado, VistaPreviaAfip(), 0,
                                    FormatoImpresionAfip()});
    }
    return r;
}

bool clsFacturador::GenerarFacturaElectronica_WsFactElecV1(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO,
                                                           bool CheckFuncionamientos, qint64& CompAsocNumero, int& CompAsocPV,
                                                           const QString& CompAsocCuit, QString& CompAsocFecha) {
    (void)CompAsocCuit;
    // There is no previous preparation in this form, so the point of sale and any missing answers
    // are asked during the authorization itself.
    PreparacionAutorizacion prep;
    prep.asociadoNumero = CompAsocNumero;
    prep.asociadoPuntoVenta = CompAsocPV;
    prep.asociadoFecha = CompAsocFecha;
    OpcionesEnvio o;
    o.forma = FormaAfip::V1;
    o.consultarServicio = CheckFuncionamientos;
    o.iniciar1 = o.iniciar2 = true;
    const ResultadoAutorizacion r = AutorizarComprobanteAfip(tipo, LETRA, SUCURS, NUMERO, o, prep, QString(), QString());
    CompAsocNumero = prep.asociadoNumero;
    CompAsocPV = prep.asociadoPuntoVenta;
    CompAsocFecha = prep.asociadoFecha;
    // False does not always mean rejected: a pending voucher, whose answer or renumbering is
    // missing, also ends here. It must not be taken as permission to issue another one.
    if (r.estado != EstadoAutorizacion::Autorizado) return false;
    // "COM" in option 41 always prints, in format 1. Otherwise format 0 is printed, unless option
    // 22 is "X", which turns printing off.
    if (basFunciones::OpcionUsuario(41).trimmed().toUpper() == QLatin1String("COM"))
        ImprimirAutorizadoAfip(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                               {r.TipoAutorizado, LETRA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado, VistaPreviaAfip(), 0, 1});
    else if (basFunciones::OpcionUsuario(22).trimmed().toUpper() != QLatin1String("X"))
        ImprimirAutorizadoAfip(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                               {r.TipoAutorizado, LETRA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado, VistaPreviaAfip(), 0, 0});
    return true;
}

bool clsFacturador::GenerarFacturaElectronica_WsFactElecV1_LP(const QString& Tipooo, const QString& LETRAA, int SUCURS, qint64 NUMERO) {
    // The preparation starts empty because the liquidación has no optional data and no associated
    // voucher. The period, if its option is on, is asked inside the flow.
    PreparacionAutorizacion prep;
    OpcionesEnvio o;
    o.forma = FormaAfip::LP;
    o.consultarServicio = true;
    o.iniciar1 = true;
    const ResultadoAutorizacion r = AutorizarComprobanteAfip(Tipooo, LETRAA, SUCURS, NUMERO, o, prep, QString(), QString());
    if (r.estado != EstadoAutorizacion::Autorizado) return false;
    // The voucher is read by its new key, because the provisional one no longer exists after
    // Renumerar. If the row is not found, the date goes to the printing as an empty text.
    Recordset rs = GetRs(QStringLiteral("SELECT fecemi_c FROM CabFac WHERE tipooo_c = 'LP' AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                         {LETRAA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado});
    const QString fecha = rs.Eof() ? QString() : clsContabilidad::FechaDe(rs.Valor(0)).toString(QStringLiteral("dd/MM/yyyy"));
    ImprimirAutorizadoAfip(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                           {QStringLiteral("LP"), LETRAA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado, fecha, 1, 0, 1, true});
    return true;
}

bool clsFacturador::GenerarFacturaElectronica_ZENTRIPO(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO) {
    PreparacionAutorizacion prep;
    OpcionesEnvio o;
    // The remaining options keep their defaults: no check of the service beforehand and both start
    // flags off. This form does change the date, the net and the VAT of the voucher when the
    // request is noted.
    o.forma = FormaAfip::Zentripo;
    const ResultadoAutorizacion r = AutorizarComprobanteAfip(tipo, LETRA, SUCURS, NUMERO, o, prep, QString(), QString());
    if (r.estado != EstadoAutorizacion::Autorizado) return false;
    // Preview and format are fixed here; the printing options of the user are not consulted.
    ImprimirAutorizadoAfip(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                           {r.TipoAutorizado, LETRA.trimmed().toUpper(), r.PuntoVentaAutorizado, r.NumeroAutorizado, true, 0, 0});
    return true;
}

bool clsFacturador::GenerarFacturaElectronica_WsFactElecMTXCA(const QString&, const QString&, int, qint64) { return false; }

bool clsFacturador::ConsultaFacturaElectronica(const QString&, const QString&, int, qint64) {
    Dialogos::Mensaje(QStringLiteral("En construcción"), Dialogos::Informacion);
    return false;
}
