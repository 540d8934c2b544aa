// clsCtaCteProductor: las fichas de los productores. Una sola lectura de los movimientos (todas las
// especies y cosechas del productor en el período, agrupadas después por par) y un solo armado de las
// filas (ArmarFicha) para la ficha impresa de todas las especies (611) y la de la pantalla; las fichas
// de una especie usan la misma lectura. Los números ("0001-00000345"), las claves K (cada número en
// diez lugares, alineado a la derecha) y los rótulos los escribe el programa; los saldos anteriores
// salen de la regla de SaldoProductores.
#include "grain/clsCtaCteProductor.h"
#include "grain/SaldoProductores.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include <map>

using basConexiones::GetRs;

namespace {

// Builds the producers' grain cards, for print and for the screen. LeerMovimientos reads the
// period once and groups it by species and crop; LeerPares adds opening balances and the pairs
// without movements, and ArmarFicha turns the pairs into rows. The single-species cards skip those
// last two steps: they flatten the pairs into one list by date and write their own rows.
// VarianteFicha decides how a movement is read and FormaFicha how a row is laid out. The
// InstFichaCalidad option changes the meaning of the seven values of a movement, so the reader and
// the columns must see the same setting.
QVariant DiaFicha(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Un número en diez lugares alineado a la derecha (la clave de orden de un renglón).
QString DiezFicha(const QVariant& v) { return QStringLiteral("%1").arg(v.isNull() ? 0 : v.toLongLong(), 10); }

// Empty text means there is no document at all, and callers test for that before adding a form
// name. If just one of the two parts is null, the number is still written.
QString NumeroFicha(const QVariant& prefijo, const QVariant& nro) {
    return prefijo.isNull() && nro.isNull() ? QString() : basCartasPorte::NumeroTexto(prefijo, nro);
}

// Goes in the Cereal column of the screen card, as a row of its own that closes a pair.
const char* const FichaSeparador = "********************";

} // namespace

// Writes an amount without idle decimals and with a leading space in place of the minus sign. A
// text of 12.5000 becomes " 12.5", 100.0000 becomes " 100" and -3.2500 becomes "-3.25".
QString clsCtaCteProductor::NumeroLlano(const Importe& v) {
    QString t = v.Texto(4);
    // Zeros are cut only behind a decimal point; without this test 100 would shrink to 1.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A tiny negative that shows as -0.0000 is trimmed down to -0, and zero must not carry a sign.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

// ---- la lectura

std::vector<clsCtaCteProductor::ParFicha> clsCtaCteProductor::LeerMovimientos(VarianteFicha variante, const QDate& dteDesde,
                                                                              const QDate& dtehasta, qint64 productor, int especie,
                                                                              const QString& cosecha) {
    const bool calidad = Opcion(QStringLiteral("InstFichaCalidad"));
    const bool consulta = variante == VarianteFicha::ConsultaTodos || variante == VarianteFicha::UnaConsulta;
    // The two expressions are reused in the SELECT, the species join, the filters and the order,
    // so a movement is filtered under the same species and crop it is shown with.
    const QString esp = SaldoProductores::ExpresionEspecie(false), cos = SaldoProductores::ExpresionCosecha(false);
    // Column positions matter: Especie is the third and Cosecha the fifth, and the ORDER BY
    // further down refers to them by number.
    QString sql = QStringLiteral(
                      "SELECT p.NroCtaCte, p.Nombre AS Cliente, %1 AS Especie, e.Nombre AS Cereal, %2 AS Cosecha, m.TipoMovimientoId, "
                      "m.Prefijo, m.Nro, m.NroSec, tm.Nombre AS Tipo, m.Fecha, m.Debe, m.Haber, m.Neto, m.Mermas, m.Pizarra, m.Flete, "
                      "m.GsAdmin, m.Comision, m.Precio, m.IVACBU, m.Pago, m.IdTablaOrigen, cd.Prefijo AS CertPrefijo, cd.Nro AS CertNro, "
                      "o2.Prefijo AS C2Prefijo, o2.Nro AS C2Nro, lq.TipoMovimientoId AS LiqTipo, lq.Prefijo AS LiqPrefijo, lq.Nro AS LiqNro, "
                      "o3.DepositanteId, o3.ReceptorId, o3.Retira, cs.NroCtaCte AS NroRecibe, cs.Nombre AS ClienteRecibe, "
                      "o1.Exportada, o1.HumedadPje, o1.HumedadKg, o1.ZarandeoKg, o1.DanadosKg, o1.ExtranosKg, o1.OtrasKg, o1.PesoNetoDescarga")
                      .arg(esp, cos);
    // With the option off the analysis columns are still selected, as NULL, so the result has the
    // same column names. The analysis table itself is joined only when the option is on.
    sql += calidad ? QStringLiteral(", a.porc_tierra_real, a.porc_palos_real, a.porc_granos_desc_real")
                   : QStringLiteral(", NULL AS porc_tierra_real, NULL AS porc_palos_real, NULL AS porc_granos_desc_real");
    // Each source is joined under its movement type, so equal ids in different tables do not mix.
    // Certificates appear twice: cd is the one a waybill was certified with, o2 is the one that is
    // itself the movement.
    sql += QStringLiteral(
        " FROM CtaCteProductores m INNER JOIN Clientes p ON m.Clienteid = p.ClienteId "
        "LEFT JOIN TipoMovEntradas tm ON m.TipoMovimientoId = tm.TipoMovEntradaId "
        "LEFT JOIN CartasPorte o1 ON m.TipoMovimientoId = 1 AND o1.CartaPorteId = m.IdTablaOrigen "
        "LEFT JOIN CertificadosDeposito cd ON o1.CertificadoDepositoId = cd.CertificadoDepositoId "
        "LEFT JOIN CertificadosDeposito o2 ON m.TipoMovimientoId = 2 AND o2.CertificadoDepositoId = m.IdTablaOrigen "
        "LEFT JOIN RT o3 ON m.TipoMovimientoId = 3 AND o3.RTId = m.IdTablaOrigen "
        "LEFT JOIN Boletos o4 ON m.TipoMovimientoId IN (105, 106) AND o4.BoletoId = m.IdTablaOrigen "
        "LEFT JOIN TransfCtas o5 ON m.TipoMovimientoId = 900 AND o5.TransfCtaId = m.IdTablaOrigen ");
    // La liquidación del boleto: en la impresa, la del productor del boleto como mandante.
    sql += variante == VarianteFicha::ConsultaTodos || variante == VarianteFicha::UnaConsulta
               ? QStringLiteral("LEFT JOIN LiquidacionesCereal lq ON lq.boletoid = o4.BoletoId ")
               : QStringLiteral("LEFT JOIN LiquidacionesCereal lq ON lq.boletoid = o4.BoletoId AND lq.mandanteid = o4.ProductorId ");
    // The other party has meaning for type 3 alone, so other movements get null there.
    sql += QStringLiteral("LEFT JOIN Clientes cs ON m.TipoMovimientoId = 3 AND cs.ClienteId = m.ClienteSecId ");
    if (calidad) sql += QStringLiteral("LEFT JOIN MN_ANALISIS_DESCARGA a ON a.cartaporteid = o1.CartaPorteId ");
    // Types 1, 2, 105 and 106 enter only when they carry no secondary type, while type 3 enters
    // either way. The COALESCE drops movements whose source document is not found. The date range
    // excludes its upper bound, which is the day after dtehasta.
    sql += QStringLiteral("LEFT JOIN ONCCAEspecies e ON e.ONCCAEspecieId = ") + esp +
           QStringLiteral(" WHERE m.Clienteid = ? AND m.Fecha >= ? AND m.Fecha < ? "
                          "AND ((m.TipoMovimientoId IN (1, 2, 105, 106) AND m.TipoMovimientoSecId IS NULL) OR m.TipoMovimientoId = 3) "
                          "AND COALESCE(o1.CartaPorteId, o2.CertificadoDepositoId, o3.RTId, o4.BoletoId) IS NOT NULL");
    QVariantList v{productor, DiaFicha(dteDesde), DiaFicha(dtehasta.addDays(1))};
    // Species 0 means no filter. Markers and values are added together, in the same order, here
    // and for the crop.
    if (especie != 0) {
        sql += QStringLiteral(" AND ") + esp + QStringLiteral(" = ?");
        v << especie;
    }
    if (!cosecha.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + cos + QStringLiteral(" = ?");
        v << cosecha.trimmed();
    }
    // The grouping loop depends on this order: species, null crops first, crop, then date. The
    // movement id settles ties within a day, so the running balance comes out the same on each
    // read.
    sql += QStringLiteral(" ORDER BY 3, CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, 5, m.Fecha, m.CtaCteProductorId").arg(cos);
    Recordset r = GetRs(sql, v);

    std::vector<ParFicha> pares;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const int sp = r.Valor(QStringLiteral("Especie")).toInt();
        const QString h = r.Valor(QStringLiteral("Cosecha")).toString();
        // Compares with the last pair only, which is enough because the query returns equal pairs
        // together. A null crop and an empty one both read as empty text; as they are neighbours
        // in that order, they share a pair. The opening balance stays at its default and is filled
        // in by LeerPares.
        if (pares.empty() || pares.back().especie != sp || pares.back().cosecha != h)
            pares.push_back({sp, r.Valor(QStringLiteral("Cereal")).toString().trimmed(), h, Importe(), {}});
        MovimientoFicha f;
        const int clase = r.Valor(QStringLiteral("TipoMovimientoId")).toInt();
        f.nroCtaCte = r.Valor(QStringLiteral("NroCtaCte")).toString();
        f.cliente = r.Valor(QStringLiteral("Cliente")).toString();
        // Only the printed card of all species includes the prefix in the key, giving four blocks
        // of ten characters instead of three.
        const bool conPrefijo = variante == VarianteFicha::Todos;
        // Right-aligned blocks make text order follow numeric order: 2 takes nine spaces and a
        // digit and so sorts before 10, which takes eight spaces and two digits. Nulls count as 0.
        // Ten is a minimum width, so a longer number widens its block.
        f.k = DiezFicha(clase) + (conPrefijo ? DiezFicha(r.Valor(QStringLiteral("Prefijo"))) : QString()) +
              DiezFicha(r.Valor(QStringLiteral("Nro"))) + DiezFicha(r.Valor(QStringLiteral("NroSec")));
        f.tipo = r.Valor(QStringLiteral("Tipo")).toString();
        f.fecha = r.Valor(QStringLiteral("Fecha")).toDate();
        f.debe = Importe::Desde(r.Valor(QStringLiteral("Debe")));
        f.haber = Importe::Desde(r.Valor(QStringLiteral("Haber")));
        f.neto = r.Valor(QStringLiteral("Neto"));
        f.mermas = r.Valor(QStringLiteral("Mermas"));
        const char* const propios[7] = {"Pizarra", "Flete", "GsAdmin", "Comision", "Precio", "IVACBU", "Pago"};
        // These are the values of the account movement itself. For waybills they are replaced
        // further down when the quality option is on, so the position in the array matters, not
        // the name.
        for (int i = 0; i < 7; ++i) f.valores[i] = r.Valor(QString::fromLatin1(propios[i]));
        f.idTablaOrigen = r.Valor(QStringLiteral("IdTablaOrigen")).toString();
        // A default for movements without another party; the type 3 branch overwrites it.
        f.nroCtaCteRecibe = QStringLiteral("0");
        const QString numero = NumeroFicha(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
        if (clase == 1) {
            // A waybill with no quantity on the Debe side is marked P/A after its number.
            f.nro = numero + (f.debe.Diezmilesimos() == 0 ? QStringLiteral(" P/A") : QString());
            const QString cert = NumeroFicha(r.Valor(QStringLiteral("CertPrefijo")), r.Valor(QStringLiteral("CertNro")));
            // The form name is added only if the waybill has a certificate, otherwise the cell
            // would show a name with no number.
            f.nroCert = cert.isEmpty() ? QString() : QStringLiteral("C1116A ") + cert;
            if (calidad) {
                const QVariant neto = r.Valor(QStringLiteral("PesoNetoDescarga"));
                // For instance 1.25 percent of 28450 is 355.625, which is stored as 356. Rounding
                // the percentage beforehand would shift the result.
                const auto porcion = [&](const char* columna) {
                    // Los kilos: porcentaje × neto / 100, redondeado una sola vez a kilos enteros.
                    return QVariant::fromValue(
                        Importe::Proporcion(Importe::Desde(r.Valor(QString::fromLatin1(columna))), Importe::Desde(neto), Importe(100), 0));
                };
                // The screen cards name their quality columns in this same order, from Humedad to
                // Otros, and copy by index. Exportada therefore lands in the sixth position, under
                // GranosVerdes.
                if (consulta) {
                    // Humedad, HumedadKg, Zarandeo, Dañados, CposExtraños, GranosVerdes, Otros.
                    const char* const q[7] = {"HumedadPje", "HumedadKg", "ZarandeoKg", "DanadosKg", "ExtranosKg", "Exportada", "OtrasKg"};
                    for (int i = 0; i < 7; ++i) f.valores[i] = r.Valor(QString::fromLatin1(q[i]));
                } else {
                    // The printed card keeps its column names from Pizarra to Pago and reuses them
                    // for quality data: Exportada travels in Pizarra, HumedadPje in Flete and
                    // HumedadKg in GsAdmin.
                    f.valores[0] = r.Valor(QStringLiteral("Exportada"));
                    f.valores[1] = r.Valor(QStringLiteral("HumedadPje"));
                    f.valores[2] = r.Valor(QStringLiteral("HumedadKg"));
                    // For species 3 the last four positions hold kilos worked out from the
                    // analysis percentages. EncabezadoFicha changes the report labels under the
                    // same species and option, so both conditions must change together.
                    if (sp == 3) {
                        f.valores[3] = porcion("porc_tierra_real");
                        f.valores[4] = porcion("porc_palos_real");
                        f.valores[5] = QVariant::fromValue(Importe());
                        f.valores[6] = porcion("porc_granos_desc_real");
                    } else {
                        f.valores[3] = r.Valor(QStringLiteral("ZarandeoKg"));
                        f.valores[4] = r.Valor(QStringLiteral("DanadosKg"));
                        f.valores[5] = r.Valor(QStringLiteral("ExtranosKg"));
                        f.valores[6] = r.Valor(QStringLiteral("OtrasKg"));
                    }
                }
            }
        } else if (clase == 105 || clase == 106) {
            f.nro = numero;
            const QString liq = NumeroFicha(r.Valor(QStringLiteral("LiqPrefijo")), r.Valor(QStringLiteral("LiqNro")));
            // A sale that has no settlement joined leaves the certificate column empty.
            if (!liq.isEmpty()) {
                const int tl = r.Valor(QStringLiteral("LiqTipo")).toInt();
                // Settlement types 5 and 6 have their own form names, and any other type is shown
                // as an invoice.
                f.nroCert = (tl == 5 ? QStringLiteral("C1116B ") : tl == 6 ? QStringLiteral("C1116C ") : QStringLiteral("FACTURA ")) + liq;
            }
            // On the printed card with quality on, the seven columns carry quality data, so a
            // price or commission from a sale would be read as humidity or kilos.
            if (calidad && !consulta)
                for (QVariant& x : f.valores) x = QVariant();
        } else if (clase == 2) {
            // Takes the number from the certificate itself and not from the account movement.
            f.nro = NumeroFicha(r.Valor(QStringLiteral("C2Prefijo")), r.Valor(QStringLiteral("C2Nro")));
        } else {
            // Transferencia o retiro de un certificado: el rótulo dice qué fue para este productor.
            f.nro = numero;
            const QVariant dep = r.Valor(QStringLiteral("DepositanteId")), rec = r.Valor(QStringLiteral("ReceptorId"));
            // True when the depositor and the receiver are the same client; a null on either side
            // counts as different.
            const bool mismo = !dep.isNull() && !rec.isNull() && dep.toLongLong() == rec.toLongLong();
            const bool retiro = r.Valor(QStringLiteral("Retira")).toInt() == 1;
            QString rotulo;
            // The order of the tests depends on the variant. A withdrawal whose depositor is also
            // the receiver gives B on the printed card of all species but Retiro in its screen
            // version. The single-species variants do not use B. Without either case, a Debe
            // amount means Recibe and otherwise it is Transfiere.
            if (variante == VarianteFicha::Todos && mismo) rotulo = QStringLiteral("B");
            else if (retiro) rotulo = QStringLiteral("Retiro");
            else if (variante == VarianteFicha::ConsultaTodos && mismo) rotulo = QStringLiteral("B");
            else rotulo = f.debe.Diezmilesimos() != 0 ? QStringLiteral("Recibe") : QStringLiteral("Transfiere");
            f.tipo = f.tipo.trimmed() + QLatin1Char('-') + rotulo;
            // Only this variant shows the other party's name in the certificate column; the
            // variants share the two recipient fields below.
            if (variante == VarianteFicha::Todos) f.nroCert = r.Valor(QStringLiteral("ClienteRecibe")).toString();
            f.nroCtaCteRecibe = r.Valor(QStringLiteral("NroRecibe")).toString();
            f.clienteRecibe = r.Valor(QStringLiteral("ClienteRecibe")).toString();
        }
        // The movement goes to the last pair, the one opened or confirmed at the top of this turn.
        // It is moved, so f must not be read afterwards.
        pares.back().movimientos.push_back(std::move(f));
    }
    return pares;
}

// Starts from the producer's documents rather than from the movements, so a pair that merely
// carries an old balance is returned too. Balances and movements are then attached by species and
// crop. Pairs with neither are returned as well, and ArmarFicha leaves them out.
std::vector<clsCtaCteProductor::ParFicha> clsCtaCteProductor::LeerPares(VarianteFicha variante, const QDate& dteDesde, const QDate& dtehasta,
                                                                        qint64 productor, int especie, const QString& cosecha) {
    // Los pares del productor: los de sus cartas, sus certificados, sus retiros y transferencias y sus boletos.
    QString sql = QStringLiteral(
        "SELECT DISTINCT e.ONCCAEspecieId, e.Nombre, x.Cosecha, CASE WHEN x.Cosecha IS NULL THEN 0 ELSE 1 END AS ConCosecha "
        "FROM ONCCAEspecies e INNER JOIN ("
        "SELECT ONCCAEspecieId AS Esp, RTRIM(Cosecha) AS Cosecha FROM CartasPorte WHERE ProductorId = ? "
        "UNION SELECT OnccaEspecieId, RTRIM(Cosecha) FROM RT WHERE DepositanteId = ? OR ReceptorId = ? "
        "UNION SELECT OnccaEspecieId, RTRIM(Cosecha) FROM CertificadosDeposito WHERE DepositanteId = ? "
        "UNION SELECT onccaespecieid, RTRIM(cosecha) FROM Boletos WHERE ProductorId = ?) x ON x.Esp = e.ONCCAEspecieId WHERE 1 = 1");
    // Five copies for the five markers inside the UNION, one of them extra because RT is searched
    // both as depositor and as receiver. They must precede the filter values.
    QVariantList v{productor, productor, productor, productor, productor};
    if (especie != 0) {
        sql += QStringLiteral(" AND e.ONCCAEspecieId = ?");
        v << especie;
    }
    if (!cosecha.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND x.Cosecha = ?");
        v << cosecha.trimmed();
    }
    // Species, then null crop first, then crop: the order in which LeerMovimientos also sorts.
    // ArmarFicha needs the species together to close their totals.
    sql += QStringLiteral(" ORDER BY 1, 4, 3");
    Recordset rp = GetRs(sql, v);

    // Los saldos anteriores de todos los pares en una lectura agrupada.
    std::map<std::pair<int, QString>, Importe> anteriores;
    // Uses the same filters as the movements and stops just before dteDesde, so opening balance
    // and period neither overlap nor leave a gap. Columns come as species, crop, balance.
    Recordset ra = SaldoProductores::Cuenta().productor(productor).especie(especie).cosecha(cosecha).antesDe(dteDesde)
                       .agrupar(SaldoProductores::Especie | SaldoProductores::Cosecha).LeerFilas();
    for (ra.MoveFirst(); !ra.Eof(); ra.MoveNext())
        anteriores[{ra.Valor(0).toInt(), ra.Valor(1).toString()}] = Importe::Desde(ra.Valor(2));

    // Must stay alive and unchanged while porPar is in use, since the map points into its vectors.
    std::vector<ParFicha> movidos = LeerMovimientos(variante, dteDesde, dtehasta, productor, especie, cosecha);
    std::map<std::pair<int, QString>, std::vector<MovimientoFicha>*> porPar;
    for (ParFicha& p : movidos) porPar[{p.especie, p.cosecha}] = &p.movimientos;

    std::vector<ParFicha> pares;
    for (rp.MoveFirst(); !rp.Eof(); rp.MoveNext()) {
        ParFicha p;
        p.especie = rp.Valor(0).toInt();
        p.cereal = rp.Valor(1).toString().trimmed();
        p.cosecha = rp.Valor(2).toString();
        // The crop text is part of the key, so it has to be written alike in the three reads. A
        // null crop becomes empty text in all of them.
        const auto clave = std::make_pair(p.especie, p.cosecha);
        if (auto a = anteriores.find(clave); a != anteriores.end()) p.saldoAnterior = a->second;
        // The movements are moved out of movidos, not copied; nothing reads them from there again.
        if (auto m = porPar.find(clave); m != porPar.end()) p.movimientos = std::move(*m->second);
        pares.push_back(std::move(p));
    }
    return pares;
}

// ---- el armado

Recordset clsCtaCteProductor::ArmarFicha(FormaFicha forma, const QString& nroCtaCte, const QString& cliente, const std::vector<ParFicha>& pares,
                                         const std::vector<CertificadoFicha>& certificados, bool conCertificados, bool resumen,
                                         const QDate& dteDesde, bool calidad) {
    // One routine serves two layouts. The printed one carries account and client columns and
    // summary rows under species 99; the screen one has other column names and separator rows.
    const bool impresa = forma == FormaFicha::Impresa;
    Recordset rs = Recordset::Nuevo();
    const auto texto = [&](const QString& n, int largo) { rs.AgregarCampo({n, Ado::adVarWChar, largo}); };
    const auto dinero = [&](const QString& n) { rs.AgregarCampo({n, Ado::adCurrency}); };
    // The quality names appear only on screen with the option on. Seven names in either case,
    // matched by index to the seven values that LeerMovimientos stored.
    const QStringList valores = impresa || !calidad
                                    ? QStringList{QStringLiteral("Pizarra"), QStringLiteral("Flete"), QStringLiteral("GsAdmin"),
                                                  QStringLiteral("Comision"), QStringLiteral("Precio"), QStringLiteral("IVACBU"),
                                                  QStringLiteral("Pago")}
                                    : QStringList{QStringLiteral("Humedad"), QStringLiteral("HumedadKg"), QStringLiteral("Zarandeo"),
                                                  QStringLiteral("Dañados"), QStringLiteral("CposExtraños"), QStringLiteral("GranosVerdes"),
                                                  QStringLiteral("Otros")};
    // These four names change with the layout, so rows must be written through the variables and
    // not through literal names.
    const QString tipo = impresa ? QStringLiteral("Tipo") : QStringLiteral("Comprob_Respald");
    const QString cert = impresa ? QStringLiteral("NroCert") : QStringLiteral("NroCert·Liquidacion");
    const QString debe = impresa ? QStringLiteral("Debe") : QStringLiteral("Ingresos");
    const QString haber = impresa ? QStringLiteral("Haber") : QStringLiteral("Egresos");
    if (impresa) {
        texto(QStringLiteral("NroCtaCte"), 10);
        texto(QStringLiteral("Cliente"), 100);
    }
    rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
    texto(QStringLiteral("Cereal"), 30);
    texto(QStringLiteral("Cosecha"), 10);
    dinero(QStringLiteral("SaldoAnt"));
    texto(QStringLiteral("k"), 50);
    rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
    texto(tipo, 100);
    texto(QStringLiteral("Nro"), 50);
    texto(cert, 50);
    dinero(debe);
    dinero(haber);
    dinero(QStringLiteral("Saldo"));
    dinero(QStringLiteral("Neto"));
    dinero(QStringLiteral("Mermas"));
    for (const QString& n : valores) dinero(n);
    texto(QStringLiteral("NroCtaCteRecibe"), 10);
    texto(QStringLiteral("ClienteRecibe"), 200);
    texto(QStringLiteral("IdTablaOrigen"), 15);

    const auto importe = [](const Importe& x) { return QVariant::fromValue(x); };
    // Una fila nueva de la especie y la cosecha del par, con la cuenta y el nombre dados.
    const auto fila = [&](const ParFicha& p, const QString& cuenta, const QString& nombre) {
        // The new row becomes the current one, and the assignments that follow a call to this
        // helper complete or overwrite it.
        rs.AddNew();
        if (impresa) {
            rs[QStringLiteral("NroCtaCte")] = cuenta.left(10);
            rs[QStringLiteral("Cliente")] = nombre.left(100);
        }
        rs[QStringLiteral("OnccaEspecieId")] = p.especie;
        rs[QStringLiteral("Cereal")] = p.cereal.left(30);
        rs[QStringLiteral("Cosecha")] = p.cosecha.left(10);
        // Starts the balance columns at zero so that rows which set only some of them do not leave
        // the others null.
        for (const QString& n : {QStringLiteral("SaldoAnt"), debe, haber, QStringLiteral("Saldo")}) rs[n] = importe(Importe());
    };
    // U adds the closing balances of the species in progress and ultimo keeps the latest one; the
    // end of the species compares them.
    Importe U, ultimo;
    for (size_t i = 0; i < pares.size(); ++i) {
        const ParFicha& p = pares[i];
        const Importe W0 = p.saldoAnterior;
        Importe W = W0;
        const bool conMovimientos = !p.movimientos.empty();
        // A pair with no movements and a zero opening balance leaves no row and does not count in
        // the totals.
        if (conMovimientos || W0.Diezmilesimos() != 0) {
            // Account and name come from the movements when there are some, otherwise from the
            // producer data the caller passed.
            const QString cuentaIni = conMovimientos ? p.movimientos.front().nroCtaCte : nroCtaCte;
            const QString nombreIni = conMovimientos ? p.movimientos.front().cliente : cliente;
            if (!resumen) {
                fila(p, cuentaIni, nombreIni);
                rs[tipo] = QStringLiteral("Saldo Anterior");
                rs[QStringLiteral("SaldoAnt")] = importe(W0);
                // Dated the day before the period: a card from 01/04 shows its opening balance at
                // 31/03.
                rs[QStringLiteral("Fecha")] = QDateTime(dteDesde.addDays(-1), QTime(0, 0));
                rs[QStringLiteral("Saldo")] = importe(W0);
            }
            for (const MovimientoFicha& m : p.movimientos) {
                // Opening 100, Debe 50 and Haber 30 leave 120. This runs before the summary test
                // because the summary writes no movement rows but still needs the closing balance.
                W = W + m.debe - m.haber;
                if (resumen) continue;
                fila(p, m.nroCtaCte, m.cliente);
                rs[QStringLiteral("SaldoAnt")] = importe(W0);
                rs[QStringLiteral("k")] = m.k.left(50);
                // A movement without a valid date leaves the cell null.
                rs[QStringLiteral("Fecha")] = m.fecha.isValid() ? QVariant(QDateTime(m.fecha, QTime(0, 0))) : QVariant();
                rs[tipo] = m.tipo.trimmed().left(impresa ? 50 : 100);
                rs[QStringLiteral("Nro")] = m.nro.left(50);
                rs[cert] = m.nroCert.trimmed().left(50);
                rs[debe] = importe(m.debe);
                rs[haber] = importe(m.haber);
                rs[QStringLiteral("Saldo")] = importe(W);
                rs[QStringLiteral("Neto")] = importe(Importe::Desde(m.neto));
                rs[QStringLiteral("Mermas")] = importe(Importe::Desde(m.mermas));
                // Copied by position, so the order set in LeerMovimientos decides what appears
                // under each name.
                for (int v = 0; v < 7; ++v) rs[valores[v]] = importe(Importe::Desde(m.valores[v]));
                rs[QStringLiteral("NroCtaCteRecibe")] = m.nroCtaCteRecibe.left(10);
                rs[QStringLiteral("ClienteRecibe")] = m.clienteRecibe.left(200);
                rs[QStringLiteral("IdTablaOrigen")] = m.idTablaOrigen.left(15);
            }
            // Without movements the opening row already shows the balance, so a closing row would
            // repeat it.
            if (conMovimientos && !resumen) {
                fila(p, p.movimientos.back().nroCtaCte, p.movimientos.back().cliente);
                rs[tipo] = QStringLiteral("Saldo Actual");
                rs[QStringLiteral("SaldoAnt")] = importe(W0);
                rs[QStringLiteral("Saldo")] = importe(W);
                // On screen the closing row blanks species, grain and crop, which fila had filled
                // in, so it stands apart from the movement rows.
                if (!impresa) {
                    rs[QStringLiteral("OnccaEspecieId")] = QVariant();
                    rs[QStringLiteral("Cereal")] = QString();
                    rs[QStringLiteral("Cosecha")] = QString();
                }
            }
            U = U + W;
            ultimo = W;
            // Left out of the summary, and also when the producer has no certificate balance
            // whatever, in which case no difference is written.
            if (!resumen && conCertificados && !certificados.empty()) {
                Importe V;
                for (const CertificadoFicha& c : certificados) {
                    // The list holds the producer's certificates of all pairs, so those of other
                    // species or crops are passed over.
                    if (c.especie != p.especie || c.cosecha.trimmed() != p.cosecha.trimmed()) continue;
                    fila(p, nroCtaCte, cliente);
                    rs[tipo] = c.rotulo;
                    // The printed card shows the certificate balance as text in the number column,
                    // while the screen card puts it as an amount under Egresos.
                    if (impresa) {
                        rs[QStringLiteral("Nro")] = NumeroLlano(c.saldo).trimmed();
                        rs[QStringLiteral("k")] = conMovimientos ? p.cosecha + c.rotulo : p.cosecha;
                    } else {
                        rs[haber] = importe(c.saldo);
                    }
                    V = V + c.saldo;
                }
                // La diferencia entre la cuenta y los certificados, en la última fila agregada.
                if (impresa) rs[cert] = QStringLiteral("Diferencia=") + NumeroLlano(W - V);
                else rs[QStringLiteral("Saldo")] = importe(W - V);
            }
            // The printed card repeats the closing balance under species 99, so that the sort by
            // species gathers these rows into a block after species with lower numbers. In a
            // summary these rows and the species totals are the whole card.
            if (impresa) {
                fila(p, nroCtaCte, cliente);
                // A species 7 called Trigo would read 7-Trigo. The same text starts the key of the
                // species total further down, which ties the two together.
                const QString rotulo = QString::number(p.especie) + QLatin1Char('-') + p.cereal.trimmed();
                rs[QStringLiteral("OnccaEspecieId")] = 99;
                rs[QStringLiteral("Cereal")] = QStringLiteral("TODOS");
                rs[QStringLiteral("Cosecha")] = QString();
                rs[tipo] = rotulo;
                rs[QStringLiteral("k")] = (rotulo + QLatin1Char(' ') + p.cosecha).left(50);
                rs[QStringLiteral("Nro")] = p.cosecha.left(50);
                rs[QStringLiteral("Saldo")] = importe(W);
            } else {
                // This row does not go through fila, so apart from the separator its columns are
                // not set.
                rs.AddNew();
                rs[QStringLiteral("Cereal")] = QString::fromLatin1(FichaSeparador);
            }
        }
        // Al terminar la especie: su total, si suma más de un saldo distinto del último.
        const bool finEspecie = i + 1 == pares.size() || pares[i + 1].especie != p.especie;
        if (finEspecie) {
            // Closing balances of 120 and 30 add to 150, which differs from the last, 30, and is
            // written. A single pair of 120 equals its own total and needs no extra row, and a sum
            // of zero is also skipped. A leftover ultimo from an earlier species does no harm: U
            // can be non-zero only if this species has just set it.
            if (U.Diezmilesimos() != 0 && U != ultimo) {
                const bool alFinal = i + 1 == pares.size();
                rs.AddNew();
                if (impresa) {
                    rs[QStringLiteral("NroCtaCte")] = nroCtaCte.left(10);
                    rs[QStringLiteral("Cliente")] = cliente.left(100);
                    rs[QStringLiteral("OnccaEspecieId")] = 99;
                    rs[QStringLiteral("Cereal")] = alFinal ? QString() : QStringLiteral("TODOS");
                    rs[QStringLiteral("Cosecha")] = QString();
                    rs[QStringLiteral("SaldoAnt")] = importe(Importe());
                    rs[QStringLiteral("k")] = QString::number(p.especie) + QLatin1Char('-') + p.cereal.trimmed();
                }
                rs[tipo] = QStringLiteral("Total ") + p.cereal.trimmed();
                rs[QStringLiteral("Saldo")] = importe(U);
            }
            // Reset even if no total was written, otherwise the next species would start with this
            // one's balance.
            U = Importe();
        }
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// ---- las cuatro fichas

namespace {

// Balances of the deposit certificates the producer deposited and of the RT documents received,
// added by species and crop. No date takes part, so they do not follow the period of the card.
// Zero sums are dropped, and the order puts the C1116A label before C1116RT within a pair.
std::vector<clsCtaCteProductor::CertificadoFicha> CertificadosFicha(qint64 productor) {
    Recordset r = GetRs(QStringLiteral("SELECT 'Saldo C1116A' AS Rotulo, OnccaEspecieId, RTRIM(Cosecha) AS Cosecha, SUM(Saldo) AS Saldo "
                                       "FROM CertificadosDeposito WHERE DepositanteId = ? GROUP BY OnccaEspecieId, RTRIM(Cosecha) "
                                       "HAVING SUM(Saldo) <> 0 UNION SELECT 'Saldo C1116RT', OnccaEspecieId, RTRIM(Cosecha), SUM(Saldo) FROM RT "
                                       "WHERE ReceptorId = ? GROUP BY OnccaEspecieId, RTRIM(Cosecha) HAVING SUM(Saldo) <> 0 ORDER BY 2, 3, 1"),
                        {productor, productor});
    std::vector<clsCtaCteProductor::CertificadoFicha> c;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        c.push_back({r.Valor(0).toString(), r.Valor(1).toInt(), r.Valor(2).toString(), Importe::Desde(r.Valor(3))});
    return c;
}

// La cuenta y el nombre del productor.
std::pair<QString, QString> ProductorFicha(qint64 productor) {
    Recordset r = GetRs(QStringLiteral("SELECT NroCtaCte, Nombre FROM Clientes WHERE ClienteId = ?"), {productor});
    // An unknown id gives two empty texts instead of an error, and the card is built without
    // account or name.
    if (r.RecordCount() == 0) return {};
    return {r.Valor(0).toString(), r.Valor(1).toString()};
}

// Must run before ShowReportRS, as it hands the report the period and, for species 3 with the
// quality option, the labels that match the values LeerMovimientos put in those columns.
void EncabezadoFicha(clsReportServer& srv, const QDate& desde, const QDate& hasta, int especie) {
    srv.AgregarDatosReporte(QStringLiteral("fldDesde611"), Formato::Fecha(desde));
    srv.AgregarDatosReporte(QStringLiteral("fldHasta611"), Formato::Fecha(hasta));
    if (especie == 3 && Opcion(QStringLiteral("InstFichaCalidad"))) {
        srv.AgregarDatosReporte(QStringLiteral("LBLTIERRA"), QStringLiteral("Tierra"));
        srv.AgregarDatosReporte(QStringLiteral("LBLPALOS"), QStringLiteral("Palos"));
        srv.AgregarDatosReporte(QStringLiteral("LBLDESCASCARADO"), QStringLiteral("Descas."));
    }
}

} // namespace

// The printed card of all species: read the pairs, lay them out, sort and print. Returns false
// when there is nothing to show, otherwise the answer of the report server.
bool clsCtaCteProductor::GetFichaProductorTodos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                                const QString& strCosecha, bool blnconcerti, bool blnResumen) {
    try {
        const std::vector<ParFicha> pares = LeerPares(VarianteFicha::Todos, dteDesde, dtehasta, lngproductorid, intcerealid, strCosecha);
        const auto [cuenta, nombre] = ProductorFicha(lngproductorid);
        // Certificates are queried only when asked for; an empty list keeps ArmarFicha from
        // writing their rows.
        Recordset rs = ArmarFicha(FormaFicha::Impresa, cuenta, nombre, pares, blnconcerti ? CertificadosFicha(lngproductorid)
                                                                                           : std::vector<CertificadoFicha>{},
                                  blnconcerti, blnResumen, dteDesde, Opcion(QStringLiteral("InstFichaCalidad")));
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen registros"), Dialogos::Informacion);
            return false;
        }
        // Sorting by species sends the summary rows, numbered 99, behind species with lower
        // numbers, although ArmarFicha wrote them right after each pair.
        rs.SetSort(QStringLiteral("NROCTACTE,ONCCAESPECIEID,COSECHA"));
        clsReportServer srv;
        EncabezadoFicha(srv, dteDesde, dtehasta, pares.empty() ? 0 : pares.back().especie);
        return srv.ShowReportRS(611, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaProductorTodos"))
}

// The screen version of the same card: same steps, but the rows are returned in the order
// ArmarFicha wrote them. There is no summary mode, and an empty result is returned without a
// message.
Recordset clsCtaCteProductor::GetFichaProductorConsultaTodos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                                             const QString& strCosecha, bool blnconcerti) {
    try {
        const std::vector<ParFicha> pares = LeerPares(VarianteFicha::ConsultaTodos, dteDesde, dtehasta, lngproductorid, intcerealid, strCosecha);
        const auto [cuenta, nombre] = ProductorFicha(lngproductorid);
        return ArmarFicha(FormaFicha::Consulta, cuenta, nombre, pares,
                          blnconcerti ? CertificadosFicha(lngproductorid) : std::vector<CertificadoFicha>{}, blnconcerti, false, dteDesde,
                          Opcion(QStringLiteral("InstFichaCalidad")));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaProductorConsultaTodos"))
}

// One continuous account for the chosen species. With no crop given, the crops are merged into a
// single running balance instead of one block per crop as in the card of all species.
bool clsCtaCteProductor::GetFichaProductor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                           const QString& strCosecha) {
    try {
        // A single figure under the same filters as the movements, since the running balance below
        // starts from it.
        const Importe W0 =
            SaldoProductores::Cuenta().productor(lngproductorid).especie(intcerealid).cosecha(strCosecha).antesDe(dteDesde).Leer();
        const std::vector<ParFicha> pares = LeerMovimientos(VarianteFicha::Una, dteDesde, dtehasta, lngproductorid, intcerealid, strCosecha);
        const bool todas = strCosecha.trimmed().isEmpty();
        Recordset rs = Recordset::Nuevo();
        const auto texto = [&](const char* n, int largo) { rs.AgregarCampo({QString::fromLatin1(n), Ado::adVarWChar, largo}); };
        const auto dinero = [&](const char* n) { rs.AgregarCampo({QString::fromLatin1(n), Ado::adCurrency}); };
        texto("NroCtaCte", 10);
        texto("Cliente", 100);
        rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
        texto("Cereal", 30);
        texto("Cosecha", 10);
        dinero("SaldoAnt");
        texto("K", 50);
        texto("Tipo", 100);
        texto("Nro", 50);
        rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
        texto("NroCert", 50);
        for (const char* n : {"Debe", "Haber", "Saldo", "Neto", "Mermas", "Pizarra", "Flete", "GsAdmin", "Comision", "Precio", "IVACBU", "Pago"})
            dinero(n);
        texto("NroCtaCteRecibe", 10);
        texto("ClienteRecibe", 200);
        // El saldo corrido desde el anterior, en el orden de las fechas de todos los pares.
        std::vector<std::pair<const ParFicha*, const MovimientoFicha*>> todos;
        // The list points into pares, which must therefore outlive it and not change size.
        for (const ParFicha& p : pares)
            for (const MovimientoFicha& m : p.movimientos) todos.push_back({&p, &m});
        // The read is ordered by crop before date, so the dates of several crops have to be
        // interleaved. The stable sort keeps movements of the same day in the order they were
        // read, which holds the running balance steady between runs.
        std::stable_sort(todos.begin(), todos.end(), [](const auto& a, const auto& b) { return a.second->fecha < b.second->fecha; });
        Importe W = W0;
        const char* const valores[7] = {"Pizarra", "Flete", "GsAdmin", "Comision", "Precio", "IVACBU", "Pago"};
        for (const auto& [p, m] : todos) {
            // From 200, a Debe of 40 gives 240 and a later Haber of 90 gives 150. Each row shows
            // the balance after its own movement, so this has to follow the sort.
            W = W + m->debe - m->haber;
            rs.AddNew();
            rs[QStringLiteral("NroCtaCte")] = m->nroCtaCte;
            rs[QStringLiteral("Cliente")] = m->cliente;
            rs[QStringLiteral("OnccaEspecieId")] = p->especie;
            rs[QStringLiteral("Cereal")] = p->cereal;
            // When the crops are merged the row does not say which one it came from; the crop is
            // shown only if it was asked for.
            rs[QStringLiteral("Cosecha")] = todas ? QStringLiteral("Todas") : p->cosecha;
            rs[QStringLiteral("SaldoAnt")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = m->k;
            rs[QStringLiteral("Tipo")] = m->tipo;
            rs[QStringLiteral("Nro")] = m->nro;
            rs[QStringLiteral("Fecha")] = QDateTime(m->fecha, QTime(0, 0));
            rs[QStringLiteral("NroCert")] = m->nroCert;
            rs[QStringLiteral("Debe")] = QVariant::fromValue(m->debe);
            rs[QStringLiteral("Haber")] = QVariant::fromValue(m->haber);
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(W);
            rs[QStringLiteral("Neto")] = m->neto;
            rs[QStringLiteral("Mermas")] = m->mermas;
            for (int i = 0; i < 7; ++i) rs[QString::fromLatin1(valores[i])] = m->valores[i];
            rs[QStringLiteral("NroCtaCteRecibe")] = m->nroCtaCteRecibe;
            rs[QStringLiteral("ClienteRecibe")] = m->clienteRecibe;
        }
        // Without movements there is no row to move to, and the report is still opened, unlike the
        // card of all species, which stops with a message.
        if (rs.RecordCount() > 0) rs.MoveFirst();
        clsReportServer srv;
        EncabezadoFicha(srv, dteDesde, dtehasta, intcerealid);
        return srv.ShowReportRS(611, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaProductor"))
}

// The screen version of the single-species card. It returns rows and prints nothing, and it gives
// at least one row even when the period has no movements.
Recordset clsCtaCteProductor::GetFichaProductorConsulta(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                                        const QString& strCosecha) {
    try {
        const Importe W0 =
            SaldoProductores::Cuenta().productor(lngproductorid).especie(intcerealid).cosecha(strCosecha).antesDe(dteDesde).Leer();
        const std::vector<ParFicha> pares =
            LeerMovimientos(VarianteFicha::UnaConsulta, dteDesde, dtehasta, lngproductorid, intcerealid, strCosecha);
        const bool calidad = Opcion(QStringLiteral("InstFichaCalidad"));
        const bool todas = strCosecha.trimmed().isEmpty();
        Recordset rs = Recordset::Nuevo();
        const auto texto = [&](const QString& n, int largo) { rs.AgregarCampo({n, Ado::adVarWChar, largo}); };
        const auto dinero = [&](const QString& n) { rs.AgregarCampo({n, Ado::adCurrency}); };
        // The names follow the order in which LeerMovimientos fills the seven values for this
        // variant, and the row loop pairs them by index.
        const QStringList valores = calidad ? QStringList{QStringLiteral("Humedad"), QStringLiteral("HumedadKg"), QStringLiteral("Zarandeo"),
                                                          QStringLiteral("Dañados"), QStringLiteral("CposExtraños"),
                                                          QStringLiteral("GranosVerdes"), QStringLiteral("Otros")}
                                            : QStringList{QStringLiteral("Pizarra"), QStringLiteral("Flete"), QStringLiteral("GsAdmin"),
                                                          QStringLiteral("Comision"), QStringLiteral("Precio"), QStringLiteral("IVACBU"),
                                                          QStringLiteral("Pago")};
        texto(QStringLiteral("NroCtaCte"), 10);
        texto(QStringLiteral("Cliente"), 100);
        rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
        texto(QStringLiteral("Cereal"), 30);
        texto(QStringLiteral("Cosecha"), 10);
        dinero(QStringLiteral("SaldoAnt"));
        texto(QStringLiteral("K"), 50);
        texto(QStringLiteral("Tipo"), 100);
        texto(QStringLiteral("Nro"), 50);
        rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
        texto(QStringLiteral("NroCert"), 50);
        dinero(QStringLiteral("Debe"));
        dinero(QStringLiteral("Haber"));
        dinero(QStringLiteral("Saldo"));
        dinero(QStringLiteral("Neto"));
        dinero(QStringLiteral("Mermas"));
        for (const QString& n : valores) dinero(n);
        texto(QStringLiteral("NroCtaCteRecibe"), 10);
        texto(QStringLiteral("ClienteRecibe"), 200);
        std::vector<std::pair<const ParFicha*, const MovimientoFicha*>> todos;
        for (const ParFicha& p : pares)
            for (const MovimientoFicha& m : p.movimientos) todos.push_back({&p, &m});
        // The same ordering as the printed card: by date across crops, with the reading order kept
        // within a day.
        std::stable_sort(todos.begin(), todos.end(), [](const auto& a, const auto& b) { return a.second->fecha < b.second->fecha; });
        for (const auto& [p, m] : todos) {
            rs.AddNew();
            rs[QStringLiteral("NroCtaCte")] = m->nroCtaCte;
            rs[QStringLiteral("Cliente")] = m->cliente;
            rs[QStringLiteral("OnccaEspecieId")] = p->especie;
            rs[QStringLiteral("Cereal")] = p->cereal;
            rs[QStringLiteral("Cosecha")] = todas ? QStringLiteral("Todas") : p->cosecha;
            rs[QStringLiteral("SaldoAnt")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = m->k;
            rs[QStringLiteral("Tipo")] = m->tipo;
            rs[QStringLiteral("Nro")] = m->nro;
            rs[QStringLiteral("Fecha")] = QDateTime(m->fecha, QTime(0, 0));
            rs[QStringLiteral("NroCert")] = m->nroCert;
            rs[QStringLiteral("Debe")] = QVariant::fromValue(m->debe);
            rs[QStringLiteral("Haber")] = QVariant::fromValue(m->haber);
            // The running balance is not worked out here: Saldo goes out as zero in each row and
            // SaldoAnt carries the opening figure.
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Neto")] = m->neto;
            rs[QStringLiteral("Mermas")] = m->mermas;
            for (int i = 0; i < 7; ++i) rs[valores[i]] = m->valores[i];
            rs[QStringLiteral("NroCtaCteRecibe")] = m->nroCtaCteRecibe;
            rs[QStringLiteral("ClienteRecibe")] = m->clienteRecibe;
        }
        // The replacement row keeps the opening balance visible when nothing moved. Account and
        // name must be looked up, because they otherwise come with the movements.
        if (rs.RecordCount() == 0) {
            // Sin movimientos: el productor con su saldo anterior.
            const auto [cuenta, nombre] = ProductorFicha(lngproductorid);
            rs.AddNew();
            rs[QStringLiteral("NroCtaCte")] = cuenta;
            rs[QStringLiteral("Cliente")] = nombre;
            // Holds the requested number as given, so it is 0 when no species was chosen; the
            // grain name is not set in this row.
            rs[QStringLiteral("OnccaEspecieId")] = intcerealid;
            rs[QStringLiteral("Cosecha")] = todas ? QStringLiteral("Todas") : strCosecha.trimmed();
            rs[QStringLiteral("SaldoAnt")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = QStringLiteral("1");
            rs[QStringLiteral("Tipo")] = QStringLiteral("SIN MOVIMIENTOS");
            rs[QStringLiteral("Nro")] = QString();
            rs[QStringLiteral("NroCert")] = QString();
            rs[QStringLiteral("Debe")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Haber")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("NroCtaCteRecibe")] = QString();
            rs[QStringLiteral("ClienteRecibe")] = QString();
        }
        // Needs no test for rows, since the block above guarantees one.
        rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaProductorConsulta"))
}
