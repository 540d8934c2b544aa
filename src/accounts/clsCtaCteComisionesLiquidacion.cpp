// La liquidación de comisiones sobre lo aplicado (GetComisionPelzano): cada renglón de factura que
// alcanza una aplicación de pago del período cobra comisión en la medida en que la aplicación cubre su
// comprobante; el que queda cubierto en parte guarda lo que falta (saldocomision_d) para la próxima.
// Una consulta trae los renglones de las tres clases (empresa, base compañera, notas de crédito de la
// empresa aplicadas en la compañera); las tasas del cliente y los rubros se leen una vez. El recorrido
// arma las filas del 184 (y pregunta el descuento de una línea sin descuento, sin transacción
// abierta); el cierre, después de dos Sí, escribe una transacción por comprobante.
#include "accounts/basComisiones.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include <QHash>
#include <optional>
#include <functional>
#include <vector>

using namespace basComisiones;
using basLecturasCtaCte::Sql;

namespace {

// Un renglón de factura alcanzado por una aplicación.
struct RenglonLiquidacion {
    int conjunto = 1;      // 1 empresa, 2 compañera, 3 notas de crédito de la empresa en la compañera
    int base = 1;          // 1 empresa (importes con IVA en la aplicación), 2 compañera
    qint64 aplicacion = 0;
    // Already without IVA when base is 1. CerrarLiquidacion has to put it back before comparing
    // with netoT.
    Importe debe, haber;
    QVariant nroCtaCte;
    QString cliente;
    qint64 clienteId = 0;
    QString linea, codbarra;
    QVariant fecha;
    Importe c, p;          // comisión de la línea y descuento del renglón (positivo)
    qint64 lineaArtId = 0, rubroArtId = 0;
    QVariant subnum, codart;
    // Two measures of the same line. total, without IVA, is what the report compares with the
    // application; netoT, with IVA for the company, is what the closing compares and what
    // saldocomision_d keeps.
    Importe total, netoT;
    QString comprobante;   // el texto del comprobante (con "*" en la compañera)
    // tipo comes from DH in the current account and not from the type of the line; the closing
    // searches DetFac with it.
    QString tipo, letra;   // la clave del renglón para el cierre
    qint64 sucurs = 0, numero = 0;
    QString zona;
    // Caps of the client's zone, as percentages. A client without zone reads them as 0 and so has
    // no cap.
    Importe maxBomba, maxOtros;
};

Importe Redondo2Liquidacion(const Importe& v) { return RedondearPar(v, 2); }

// Las columnas comunes de las tres clases; `t` da el nombre de cada tabla en su base.
Sql ConsultaClase(int conjunto, const std::function<QString(const char*, bool)>& t, const QDate& d, const QDate& h, qint64 clienteId,
                  qint64 zonaId, qint64 zonaLineas, qint64 cuentaLineas) {
    // Conjunto 3: renglones, facturas, artículos y líneas de la empresa; lo demás de la compañera.
    const bool renglonCompanera = conjunto == 2, restoCompanera = conjunto != 1;
    // One query for the three classes: 1 takes all the tables from the company, 2 all from the
    // companion, 3 mixes them. The SELECTs are joined with UNION ALL, so they must have the same
    // columns in the same order, and the aliases are there for the common ORDER BY.
    Sql s{QStringLiteral("SELECT %1 AS conjunto, AP.AplicacionPagoId AS AplicacionPagoId, APD.AplicacionPagoDetalleId AS AplicacionPagoDetalleId, "
                         "APD.Nro AS NroDetalle, APD.Debe, "
                         "APD.Haber, C.NroCtaCte AS NroCtaCte, C.Nombre AS Cliente, C.ClienteId, LA.Nombre AS Linea, A.CodBarra AS codbarra, "
                         "AP.Fecha, LA.Comision, LA.LineaArtid AS LineaArtId, A.rubroartid, D.subnum_d AS subnum_d, D.pordes_d, D.codart_d, "
                         "D.saldocomision_d, D.tgravad_d, D.texento_d, D.totall_d, D.tiva21_d, D.marca1_d, D.tipooo_d, D.letraa_d, "
                         "D.sucurs_d, D.numero_d, CC.DH, S.Nombre AS zona, S.MaxBomba, S.MaxOtros "
                         "FROM %2 D INNER JOIN %3 F ON F.tipooo_c = D.tipooo_d AND F.letraa_c = D.letraa_d AND F.sucurs_c = D.sucurs_d "
                         "AND F.numero_c = D.numero_d "
                         "INNER JOIN %4 CC ON CC.NroAsiento = F.asient_c AND CC.ClienteId = F.codcli_c%5 "
                         "INNER JOIN %6 APD ON APD.MoNumero = CC.CtaCteId "
                         "INNER JOIN %7 AP ON AP.AplicacionPagoId = APD.AplicacionPagoId "
                         "INNER JOIN %8 C ON C.ClienteId = AP.ClienteId "
                         "INNER JOIN %9 A ON A.Codigo = D.codart_d ")
              .arg(QString::number(conjunto), t("DetFac", renglonCompanera), t("CabFac", renglonCompanera), t("CtaCte", restoCompanera),
                   conjunto == 3 ? QString() : QStringLiteral(" AND CC.Nro = F.numero_c"), t("AplicacionesPagoDetalle", restoCompanera),
                   t("AplicacionesPago", restoCompanera), t("Clientes", restoCompanera), t("ArticulosFac", renglonCompanera)),
          {}};
    // Leaves out what an earlier closing marked: the application with Comision = 1 and the line
    // with comision_d = 1. A line covered in part has comision_d at 0 and comes back when another
    // application reaches it.
    s(QStringLiteral("INNER JOIN %1 LA ON LA.LineaArtid = A.lineaartid LEFT JOIN %2 S ON S.SeccionId = C.SeccionId "
                     "WHERE COALESCE(AP.Comision, 0) <> 1 AND COALESCE(D.comision_d, 0) <> 1 AND ")
          .arg(t("LineaArt", renglonCompanera), t("Secciones", restoCompanera)));
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("AP.Fecha"), d, h));
    if (conjunto == 3) s(QStringLiteral(" AND D.tipooo_d = 'NC'"));
    if (clienteId != 0) s(QStringLiteral(" AND AP.ClienteId = ?"), {clienteId});
    // zonaLineas is not a zone of the clients: it changes the filter to the accounting account of
    // the product lines. With 0 there is no zone filter, and another value filters by the client's
    // zone.
    if (zonaId == zonaLineas) s(QStringLiteral(" AND LA.CuentaContableId = ?"), {cuentaLineas});
    else if (zonaId != 0) s(QStringLiteral(" AND C.SeccionId = ?"), {zonaId});
    return s;
}

std::vector<RenglonLiquidacion> LeerRenglones(const QDate& d, const QDate& h, qint64 clienteId, qint64 zonaId) {
    const QString companera = basLecturasCtaCte::BaseCompanera(false);
    auto t = [&](const char* tabla, bool enCompanera) {
        return enCompanera ? basLecturasCtaCte::TablaCompanera(companera, QString::fromLatin1(tabla)) : QString::fromLatin1(tabla);
    };
    const qint64 zonaLineas = Numero("ZonaLineas", 99), cuentaLineas = Numero("CuentaLineas", 188);
    Sql s;
    for (int conjunto = 1; conjunto <= 3; ++conjunto) {
        // The values of each class are added in the same order as its text, so the question marks
        // of the three SELECTs keep their own values.
        if (conjunto > 1) s(QStringLiteral(" UNION ALL "));
        s(ConsultaClase(conjunto, t, d, h, clienteId, zonaId, zonaLineas, cuentaLineas));
    }
    // The report and the closing detect a new document when its text differs from that of the
    // previous row, so the lines of one document must come together. The last two columns also
    // decide which lines are covered first when the money is not enough for all.
    s(QStringLiteral(" ORDER BY NroCtaCte, AplicacionPagoId, conjunto, NroDetalle, AplicacionPagoDetalleId, Linea, subnum_d"));
    const QString rotulo = Texto("RotuloZonaLineas", "TODAS LAS ZONAS");
    std::vector<RenglonLiquidacion> filas;
    for (Recordset r = basComisiones::Leer(s.texto, s.valores); !r.Eof(); r.MoveNext()) {
        auto imp = [&](const char* c) { return Importe::Desde(r.Valor(QString::fromLatin1(c))); };
        RenglonLiquidacion f;
        f.conjunto = r.Valor(QStringLiteral("conjunto")).toInt();
        f.base = f.conjunto == 1 ? 1 : 2;
        f.aplicacion = r.Valor(QStringLiteral("AplicacionPagoId")).toLongLong();
        f.nroCtaCte = r.Valor(QStringLiteral("NroCtaCte"));
        f.cliente = r.Valor(QStringLiteral("Cliente")).toString();
        f.clienteId = r.Valor(QStringLiteral("ClienteId")).toLongLong();
        f.linea = r.Valor(QStringLiteral("Linea")).toString();
        f.codbarra = r.Valor(QStringLiteral("codbarra")).toString();
        f.fecha = r.Valor(QStringLiteral("Fecha"));
        f.c = imp("Comision");
        // The sign of the discount is dropped because the rate formula expects it positive.
        f.p = imp("pordes_d").Abs();
        f.lineaArtId = r.Valor(QStringLiteral("LineaArtId")).toLongLong();
        f.rubroArtId = r.Valor(QStringLiteral("rubroartid")).toLongLong();
        f.subnum = r.Valor(QStringLiteral("subnum_d"));
        f.codart = r.Valor(QStringLiteral("codart_d"));
        // With the filter by lines the clients can be from several zones, so the rows carry the
        // configured label instead.
        f.zona = zonaId == zonaLineas ? rotulo : r.Valor(QStringLiteral("zona")).toString();
        f.maxBomba = imp("MaxBomba");
        f.maxOtros = imp("MaxOtros");
        f.tipo = r.Valor(QStringLiteral("DH")).toInt() == 0 ? QStringLiteral("NC") : QStringLiteral("FC");
        f.letra = r.Valor(QStringLiteral("letraa_d")).toString().trimmed();
        f.sucurs = r.Valor(QStringLiteral("sucurs_d")).toLongLong();
        f.numero = r.Valor(QStringLiteral("numero_d")).toLongLong();
        // Type, letter, branch with 4 digits and number with 8: "FC A 0003-00000125". The asterisk
        // also keeps a companion document from being taken for the company's document of the same
        // number.
        f.comprobante = QStringLiteral("%1 %2 %3-%4%5")
                            .arg(f.tipo, f.letra)
                            .arg(f.sucurs, 4, 10, QLatin1Char('0'))
                            .arg(f.numero, 8, 10, QLatin1Char('0'))
                            .arg(f.base == 2 ? QStringLiteral("*") : QString());

        // Importes: la aplicación de la empresa lleva IVA (se quita); lo que queda de una liquidación
        // anterior, si lo hay; si no el neto del renglón (negativo en una nota de crédito).
        const bool credito = r.Valor(QStringLiteral("tipooo_d")).toString().trimmed() == QLatin1String("NC");
        // Null and zero mean different things: null is a line without a pending balance, which
        // uses its full amount; a value, even zero, replaces that amount.
        const QVariant saldoComision = r.Valor(QStringLiteral("saldocomision_d"));
        const Importe sc = Importe::Desde(saldoComision);
        const Importe neto = imp("tgravad_d") + imp("texento_d");
        const Importe totall = imp("totall_d");
        if (f.base == 1) {
            f.debe = DividirPar(imp("Debe"), Iva121(), 2);
            f.haber = DividirPar(imp("Haber"), Iva121(), 2);
        } else {
            f.debe = Redondo2Liquidacion(imp("Debe"));
            f.haber = Redondo2Liquidacion(imp("Haber"));
        }
        // The closing stores the balance in terms of netoT, with IVA for the company. That is why
        // it is divided here for total and used as it is for netoT just below.
        if (!saldoComision.isNull()) f.total = f.base == 1 ? DividirPar(sc, Iva121(), 2) : sc;
        else f.total = credito ? -neto : neto;
        if (!saldoComision.isNull()) f.netoT = sc;
        else if (f.conjunto == 3) f.netoT = -DividirPar(totall, Iva121(), 2);
        else f.netoT = credito ? -totall : totall + imp("tiva21_d");
        if (f.conjunto == 3) {
            // Lo que es de la otra base: (100 - marca1) / marca1 (sin marca, o marca 0, todo).
            const Importe marca = imp("marca1_d");
            if (!r.Valor(QStringLiteral("marca1_d")).isNull() && !marca.EsCero()) {
                // With marca 40 the factor is (100 - 40) / 40 = 1.5, so a total of -200 becomes
                // -300; with marca 100 nothing is left. Factor and divisor are both in
                // ten-thousandths, which cancel out, and the 128 bits give room for the product
                // before dividing.
                const __int128 factor = __int128(Importe(100).Diezmilesimos() - marca.Diezmilesimos());
                f.total = FraccionPar(__int128(f.total.Diezmilesimos()) * factor, marca.Diezmilesimos(), 4);
                f.netoT = FraccionPar(__int128(f.netoT.Diezmilesimos()) * factor, marca.Diezmilesimos(), 4);
            }
        }
        filas.push_back(f);
    }
    return filas;
}

// Los descuentos y comisiones acordados de los clientes (DtoCategorias) y el código de cada rubro con su línea.
struct AcuerdosCliente {
    struct Acuerdo {
        // d is the agreed discount and k the agreed commission, both as percentages; Elegir reads
        // a zero as "not agreed".
        Importe d, k;
    };
    // The rubro in this key is its Codigo, not its RubroArtid, because that is what DtoCategorias
    // keeps in Codrub. The rubros map makes the translation.
    QHash<QString, Acuerdo> porClave;   // "cliente|línea|rubro"
    QHash<qint64, std::pair<qint64, qint64>> rubros;   // RubroArtid -> (Codigo, LineaArtId)

    static QString Clave(qint64 cliente, qint64 linea, qint64 rubro) {
        return QStringLiteral("%1|%2|%3").arg(cliente).arg(linea).arg(rubro);
    }
    explicit AcuerdosCliente(qint64 clienteId) {
        Sql s{QStringLiteral("SELECT Clienteid, Codlin, Codrub, Descuento, Comision FROM DtoCategorias"), {}};
        // Client 0 loads the agreements of all the clients, in step with the filter of
        // ConsultaClase.
        if (clienteId != 0) s(QStringLiteral(" WHERE Clienteid = ?"), {clienteId});
        for (Recordset r = basComisiones::Leer(s.texto, s.valores); !r.Eof(); r.MoveNext()) {
            const QString clave = Clave(r.Valor(0).toLongLong(), r.Valor(1).toLongLong(), r.Valor(2).toLongLong());
            // If a key is repeated, the first agreement read stays.
            if (!porClave.contains(clave)) porClave.insert(clave, {Importe::Desde(r.Valor(3)), Importe::Desde(r.Valor(4))});
        }
        for (Recordset r = basComisiones::Leer(QStringLiteral("SELECT RubroArtid, Codigo, LineaArtId FROM RubroArt")); !r.Eof(); r.MoveNext())
            rubros.insert(r.Valor(0).toLongLong(), {r.Valor(1).toLongLong(), r.Valor(2).toLongLong()});
    }
    // Goes from the line's rubro to its code and from there to the agreement. Returns empty if the
    // rubro is unknown, if it belongs to a line other than the article's, or if the client has
    // nothing agreed for it.
    std::optional<Acuerdo> De(const RenglonLiquidacion& f) const {
        const auto rubro = rubros.constFind(f.rubroArtId);
        if (rubro == rubros.constEnd() || rubro->second != f.lineaArtId) return std::nullopt;
        const auto it = porClave.constFind(Clave(f.clienteId, f.lineaArtId, rubro->first));
        if (it == porClave.constEnd()) return std::nullopt;
        return *it;
    }
};

const QString LineaVariosLiquidacion = QStringLiteral("VARIOS");

// La elección de la tasa de un renglón (fracción, cuatro decimales).
class EleccionTasa {
public:
    // Lasts as long as the object, which GetComisionPelzano creates once for the whole run. A
    // typed value therefore serves later rows that reach Tipeada without asking.
    Importe w;   // el último descuento tipeado

    // Chooses by three questions: is there an agreement, does it carry a discount, and is the
    // amount negative. With a positive amount the rate goes through the zone's cap. With a
    // negative one the cap applies only if there is an agreed discount; the fixed or typed rates
    // go without it.
    Importe Elegir(const RenglonLiquidacion& f, bool completo, bool negativo, const std::optional<AcuerdosCliente::Acuerdo>& acuerdo,
                   Importe& totalF) {
        if (!acuerdo) {
            // Without agreement, a credit covered in full takes the typed rate and one covered in
            // part the fixed rate. With an agreement that has no discount, the two cases are the
            // other way round.
            if (negativo) return completo ? Tipeada(f) : R0(f);
            return Limitada(f, F(f, f.p));
        }
        // The agreed commission wins if it is not zero. Otherwise the rate comes from F, with the
        // agreed discount for a negative amount and the line's own discount for a positive one.
        if (!acuerdo->d.EsCero()) return Limitada(f, acuerdo->k.EsCero() ? F(f, negativo ? acuerdo->d : f.p) : Centesimo(acuerdo->k));
        // Sin descuento del cliente.
        if (completo && negativo) {
            if (f.linea == LineaVariosLiquidacion) {
                // totalF is a reference to the caller's amount, so the printed base also becomes
                // zero and not only the rate. The caller still deducts the line from the
                // application.
                totalF = Importe();
                return Importe();
            }
            return R0(f);
        }
        if (!completo && negativo) return Tipeada(f);
        return Limitada(f, acuerdo->k.EsCero() ? F(f, f.p) : Centesimo(acuerdo->k));
    }

private:
    static Importe Centesimo(const Importe& v) { return DividirPar(v, Importe(100), 4); }
    // F(x) = 1 - (100 - c) / (100 - x) = (c - x) / (100 - x), a cuatro decimales.
    static Importe F(const RenglonLiquidacion& f, const Importe& x) {
        // With c = 30 and x = 10 the result is 20 / 90 = 0.2222. A discount greater than c gives a
        // negative rate: c = 30 and x = 40 give -10 / 60 = -0.1667. A discount of 100 would divide
        // by zero, so the rate is 0.
        const Importe divisor = Importe(100) - x;
        return divisor.EsCero() ? Importe() : DividirPar(f.c - x, divisor, 4);
    }
    static Importe R0(const RenglonLiquidacion& f) {
        // The amounts are in ten-thousandths: 0.20 if the line's commission is exactly 58, and
        // 0.10 in the other cases.
        return f.c == Importe(58) ? Importe::DesdeDiezmilesimos(2000) : Importe::DesdeDiezmilesimos(1000);
    }
    Importe Tipeada(const RenglonLiquidacion& f) {
        // Asks only if the line has no discount and is not VARIOS; the other rows go straight to
        // the last typed value.
        if (f.linea != LineaVariosLiquidacion && f.p.EsCero()) {
            const Dialogos::ResultadoEntrada e = Dialogos::Entrada(QStringLiteral("La linea ") + f.linea + QStringLiteral(" no tiene descuento. Ingrese el valor"));
            bool ok = false;
            const Importe v = Importe::DesdeTexto(e.texto.trimmed(), &ok);
            // Cancelling, leaving the box empty or typing something that is not a number keeps the
            // previous w. Typing 0 does change it, and brings back the fixed rate.
            if (e.aceptado && ok && !e.texto.trimmed().isEmpty()) w = v;
        }
        return w.EsCero() ? R0(f) : Centesimo(w);
    }
    static Importe Limitada(const RenglonLiquidacion& f, const Importe& tasa) {
        // maxBomba governs both caps: if it is zero, maxOtros is not applied either.
        if (f.maxBomba.EsCero()) return tasa;
        const bool bomba = f.linea == QLatin1String("BOMBAS DE AGUA") || f.linea == QLatin1String("ANTECUERPOS PARA BOMBAS DE AGUA");
        // With maxBomba 15 and maxOtros 10, a rate of 0.22 drops to 0.15 on a pump line and to
        // 0.10 on the rest. Only the upper side is limited, so a negative rate passes unchanged.
        const Importe tope = Centesimo(bomba ? f.maxBomba : f.maxOtros);
        return tasa > tope ? tope : tasa;
    }
};

// A bar code that is empty or begins with 99 counts as no code; GetComisionPelzano uses this to
// leave the line's amount out of the commission base.
bool SinCodigoLiquidacion(const QString& codbarra) {
    const QString c = codbarra.trimmed();
    return c.isEmpty() || c.startsWith(QLatin1String("99"));
}

// a - a × gasto / 100, a centavos con las mitades al par.
Importe SinGastoLiquidacion(const Importe& a, const Importe& gasto) {
    // Multiplies first and divides once, so there is a single rounding: 200.00 with an expense of
    // 10 is 200 × 90 / 100 = 180.00. The product is held in 128 bits because both factors are in
    // ten-thousandths.
    return FraccionPar(__int128(a.Diezmilesimos()) * (Importe(100) - gasto).Diezmilesimos(), Importe(100).Diezmilesimos(), 2);
}

Recordset FilasLiquidacion() {
    // GetComisionPelzano adds its values by position, so a change in this list has to be made
    // there too. The client's 50 characters are the reason for the cut with left(50).
    return EnMemoria({{"zona", Ado::adVarWChar, 100},
                      {"aplicacionpagoid", Ado::adBigInt},
                      {"nroctacte", Ado::adBigInt},
                      {"cliente", Ado::adVarWChar, 50},
                      {"Nro", Ado::adVarWChar, 20},
                      {"totalf", Ado::adCurrency},
                      {"totalr", Ado::adCurrency},
                      {"saldo", Ado::adCurrency},
                      {"Linea", Ado::adVarWChar, 100},
                      {"codart", Ado::adVarWChar, 30},
                      {"codbarra", Ado::adVarWChar, 30},
                      {"subnum", Ado::adBigInt},
                      {"Fpago", Ado::adDate},
                      {"Comision", Ado::adCurrency},
                      {"TotComision", Ado::adCurrency}});
}

// El cierre de un comprobante de la liquidación: marca la aplicación y los renglones que cubre.
void CerrarLiquidacion(const std::vector<RenglonLiquidacion>& filas) {
    // Repeats the walk of the report over the same rows, but with the amounts of netoT. It relies
    // on the order of LeerRenglones: a document split in two places would open two transactions
    // and start again with the full application.
    const QString companera = basLecturasCtaCte::BaseCompanera(false);
    std::optional<basConexiones::Transaccion> tr;
    QString actual;
    bool primero = true;
    Importe t;
    for (const RenglonLiquidacion& f : filas) {
        if (primero || f.comprobante != actual) {
            if (tr) {
                // The previous document is committed and its transaction released before the next
                // one opens, which may be on the other database. If something fails later, the
                // documents already committed stay closed.
                tr->Commit();
                tr.reset();
            }
            tr.emplace(f.base == 1 ? QString() : companera);
            primero = false;
            actual = f.comprobante;
            // t is what the application still has to share out. For the company the IVA removed by
            // LeerRenglones is put back, because netoT includes it.
            t = f.base == 1 ? Redondo2Liquidacion(MultiplicarPar(f.debe - f.haber, Iva121(), 4)) : f.debe - f.haber;
            // Marked once for each document, before looking at the amount, so an application that
            // covers nothing is also closed.
            basConexiones::Ejecutar(QStringLiteral("UPDATE AplicacionesPago SET Comision = 1 WHERE AplicacionPagoId = ?"), {f.aplicacion});
        }
        // Once the money is used up, the remaining lines of the document are not touched and stay
        // open for another liquidation.
        if (t.EsCero()) continue;
        // El renglón del comprobante y el artículo (el del mismo número de renglón primero).
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT subnum_d FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? "
                                                          "AND numero_d = ? AND codart_d = ? "
                                                          "ORDER BY CASE WHEN subnum_d = ? THEN 0 ELSE 1 END, subnum_d") +
                                               basConexiones::Limite(1),
                                           {f.tipo, f.letra, f.sucurs, f.numero, f.codart, f.subnum}, false, f.base == 1 ? QString() : companera);
        // Compared without sign, so it works alike for invoices and credits.
        const bool completo = t.Abs() >= Redondo2Liquidacion(f.netoT.Abs());
        if (r.RecordCount() > 0) {
            // Uses the line number that was found, which may differ from f.subnum when the article
            // appears under another number.
            const QVariantList clave{f.tipo, f.letra, f.sucurs, f.numero, r.Valor(0)};
            const QString donde = QStringLiteral(" WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? AND subnum_d = ?");
            // With 700 applied to lines of 500 and 400, the first is marked as done and leaves
            // 200; the second is covered in part and stores 400 - 200 = 200 in saldocomision_d,
            // which LeerRenglones will use as its amount next time.
            if (completo) basConexiones::Ejecutar(QStringLiteral("UPDATE DetFac SET comision_d = 1") + donde, clave);
            else
                basConexiones::Ejecutar(QStringLiteral("UPDATE DetFac SET comision_d = 0, saldocomision_d = ?") + donde,
                                        QVariantList{QVariant::fromValue(f.netoT - t)} + clave);
        }
        // After a partly covered line nothing is left to share. The deduction is made even if the
        // line was not found in DetFac, so the following lines receive the same share.
        t = completo ? t - f.netoT : Importe();
    }
    // The loop commits a document only on reaching the next one, so the last is left for here.
    if (tr) tr->Commit();
}

} // namespace

void clsCtaCte::GetComisionPelzano(const QDate& dteDesde, const QDate& dtehasta, qint64 Clienteid, qint64 zonaid, const Importe& lngPjeGasto, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        // The same rows feed the report and the closing; they are not read again in between, so
        // the closing works on the lines the preview was built from.
        const std::vector<RenglonLiquidacion> renglones = LeerRenglones(dteDesde, dtehasta, Clienteid, zonaid);
        if (renglones.empty()) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar o las comisiones ya han sido liquidadas"), Dialogos::Informacion);
            return;
        }
        const AcuerdosCliente acuerdos(Clienteid);
        EleccionTasa eleccion;
        Recordset rs = FilasLiquidacion();
        QString actual;
        bool primero = true;
        Importe t;
        basComisiones::Total(int(renglones.size()));
        for (const RenglonLiquidacion& f : renglones) {
            basComisiones::Avanzar();
            if (primero || f.comprobante != actual) {
                primero = false;
                actual = f.comprobante;
                // What the application covers of this document, negative for a credit. It is
                // shared among the lines in order until nothing is left.
                t = f.debe - f.haber;
            }
            if (t.EsCero()) continue;
            const bool sinCodigo = SinCodigoLiquidacion(f.codbarra);
            // Measured with total, without IVA; the closing makes the same comparison with netoT.
            const bool completo = t.Abs() >= Redondo2Liquidacion(f.total.Abs());
            Importe totalR, totalF, saldo;
            if (completo) {
                totalR = f.netoT;
                // Without code a positive line gives no commission base, but a credit covered in
                // full keeps its own and so subtracts.
                totalF = (f.total > Importe() && sinCodigo) ? Importe() : SinGastoLiquidacion(f.total, lngPjeGasto);
            } else {
                // In a partial line the printed amount is what was applied, with IVA for the
                // company, and saldo is what is still to be covered. With 200 left for a line of
                // 400, the saldo is 200.
                totalR = f.base == 1 ? MultiplicarPar(t, Iva121(), 4) : t;
                totalF = sinCodigo ? Importe() : SinGastoLiquidacion(t, lngPjeGasto);
                saldo = f.total - t;
            }
            // The sign is taken from totalF after removing the expense and the lines without code,
            // so a partial credit without code counts as not negative. Elegir can set totalF to
            // zero, which is why the commission is calculated afterwards.
            const Importe tasa = eleccion.Elegir(f, completo, totalF < Importe(), acuerdos.De(f), totalF);
            // Goes after the branches above because the partial case still needs the old value of
            // t.
            t = completo ? t - f.total : Importe();
            // For a line of 500.00 and an expense of 10 the base is 450.00; at 0.2222 the
            // commission is 99.99.
            const Importe totComision = MultiplicarPar(totalF, tasa, 2);
            // Follows the column order of FilasLiquidacion; codart goes empty. The percentage is
            // printed as 0 if the commission comes to zero, even when a rate was chosen.
            Agregar(rs, {f.zona, f.aplicacion, f.nroCtaCte, f.cliente.left(50), f.comprobante, QVariant::fromValue(totalF),
                         QVariant::fromValue(totalR), QVariant::fromValue(saldo), f.linea, QString(), f.codbarra, f.subnum, f.fecha,
                         QVariant::fromValue(totComision.EsCero() ? Importe() : tasa * Importe(100)), QVariant::fromValue(totComision)});
        }
        // Sin nada que liquidar (aplicaciones que no cubren nada) no hay vista previa; el cierre igual
        // puede marcarlas.
        if (rs.RecordCount() > 0)
            Previsualizar(184, rs,
                          {{QStringLiteral("FldFecImp"), Formato::FechaHora(Entorno::Ahora())},
                           {QStringLiteral("flddesde189"), Formato::Fecha(dteDesde)},
                           {QStringLiteral("fldHasta189"), Formato::Fecha(dtehasta)}});

        const int preguntas = Dialogos::SiNo | Dialogos::Pregunta;
        // The zone in the question is that of the first row, although with zone 0 the list can
        // contain several. Any answer other than Yes, here or in the next question, leaves without
        // writing anything.
        if (Dialogos::Mensaje(QStringLiteral("Cierra liquidacion de comisiones hasta el ") + Formato::Fecha(dtehasta) + QStringLiteral(" para la zona ") +
                                  renglones.front().zona,
                              preguntas) != Dialogos::RespSi)
            return;
        if (Dialogos::Mensaje(QStringLiteral("Se procedera al cierre de comisiones para esta zona. Continúa?"), preguntas) != Dialogos::RespSi) return;
        CerrarLiquidacion(renglones);
        Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionPelzano"))
}
