/*
 * Corrects invoices already stored in the database so that they match what the fiscal printer
 * answered. CheckFiscal walks the FC invoices of the waiting point of sale, finds the answer file
 * of each, has LeerRespuesta turn it into totals and passes them to EdtaImportes. That function
 * reads the voucher and its linked rows, then renumbers and corrects them in one transaction,
 * pushing differences onto a single row of a group. Each invoice has its own transaction, so a
 * later failure leaves the earlier ones saved. The Form1 methods at the end just forward.
 */
#include "tools/RehaceComprobantes.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/LectorRenglones.h"
#include "core/base/Registro.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/CodigoPagina.h"
#include "tools/Form1.h"
#include "tools/PlanillaImportacion.h"
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <vector>

using basConexiones::Ejecutar;
using basConexiones::GetRs;

namespace {

// Los datos de la instalación para la que se armó el rehecho.
constexpr int kPuntoVentaFiscal = 27;        // el punto de venta de los números del controlador
constexpr int kPuntoVentaPorRehacer = 98;    // las facturas que esperan su número fiscal
// User ids, looked at while the option InstImpIntPorUsuario is on, to decide which ledger accounts
// hold the internal taxes in step 8. This 27 is unrelated to the point of sale 27 above.
constexpr qint64 kUsuarioInternosCuenta913 = 27;
constexpr qint64 kUsuarioInternosCuenta824 = 28;
constexpr qint64 kCuenta913 = 913, kCuenta824 = 824;

QVariant ImpFis(Importe i) { return QVariant::fromValue(i); }
Importe ImporteFis(const Recordset& rs, const char* col) { return Importe::Desde(rs.Valor(QLatin1String(col))); }

/// Una línea del asiento del comprobante (leídas de la última a la primera).
struct LineaFis {
    // Copy in memory of one Asientos row, id being its AsientoId. EdtaImportes changes it along
    // with the table, because the later sums are taken from here and not read again.
    qint64 id = 0, cuenta = 0;
    Importe debe, haber;
};

/// Lo más grande que es un archivo de respuesta de la impresora fiscal que se lee.
constexpr qint64 BytesRespuesta = 1024 * 1024;

} // namespace

namespace RehaceComprobantes {

Importe Ajuste_Redondeo(Importe Tic_total, Importe Tic_iva, Importe Tic_ImpInt, Importe Tic_gravado, Importe Tic_Exento) {
    // Exempt is left out of this first test: if the other three already make the total, there is
    // nothing to adjust. Otherwise the result is what the total has over the four parts: 121.01
    // against 21 + 0 + 100 + 0 gives 0.01. A negative result means the parts add up to more.
    if (Tic_total == Tic_iva + Tic_ImpInt + Tic_gravado) return Importe();
    return Tic_total - (Tic_iva + Tic_ImpInt + Tic_gravado + Tic_Exento);
}

QString ArchivoRespuesta(const QString& letra, qint64 numero) {
    // The number goes in without padding: letter B and number 1234 look for B1234.ANS.
    return basGeneral::RutaLocal(QStringLiteral("C:\\rfiscal\\FC\\") + letra.trimmed() + QString::number(numero) + QStringLiteral(".ANS"));
}

std::optional<TotalesFiscales> LeerRespuesta(const QByteArray& contenido, const QString& nombre) {
    // The first byte of a line gives its record type. The 'p' records work out their figures from
    // the totals of 'C', so 'C' has to come before them, and a later record overwrites what an
    // earlier one set.
    TotalesFiscales t;
    const QList<QByteArray> lineas = contenido.split('\n');
    int nro = 0;
    for (QByteArray crudo : lineas) {
        ++nro;
        if (crudo.endsWith('\r')) crudo.chop(1);
        if (crudo.isEmpty()) continue;
        // Tested on the raw byte, through uchar because char may be signed. The totals gathered so
        // far are discarded, and the caller skips the invoice.
        if (uchar(crudo.at(0)) == 0x80) return std::nullopt;   // fin de la lectura: el comprobante no se toca
        const char tipo = crudo.at(0);
        if (tipo != 'C' && tipo != '@' && tipo != 'p') continue;
        const QString linea = CodigoPagina::Decodificar(crudo, 1252);
        auto falla = [&](const QString& que) { return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre).arg(nro).arg(que)); };
        // The data begin at position 36, counting from 0, so a shorter line has nothing to read.
        // Record types that are not used were skipped above, whatever their length.
        if (linea.size() < 37) throw falla(QStringLiteral("el registro \"%1\" no trae datos").arg(QChar::fromLatin1(tipo)));
        const QString datos = linea.mid(36);
        const QStringList campos = datos.split(QLatin1Char('|'));
        auto numero = [&](int i) -> Importe {
            // A missing or blank field counts as zero, while text that does not begin with a
            // number stops the reading of the file.
            if (i >= campos.size() || campos[i].trimmed().isEmpty()) return Importe();
            Importe n;
            switch (PlanillaImportacion::LeerNumeroInicial(campos[i], n)) {
            case Importe::Lectura::Bien: return n;
            case Importe::Lectura::NoEsNumero:
                throw falla(QStringLiteral("el campo %1 (\"%2\") no es un número").arg(i).arg(campos[i].left(40)));
            case Importe::Lectura::FueraDeRango: break;
            }
            throw falla(Importe::DemasiadoGrande(QStringLiteral("el campo %1 (\"%2\")").arg(i).arg(campos[i].left(40))));
        };
        if (tipo == 'C') {
            if (campos.size() < 2) continue;
            t.T_total = numero(1);
            t.T_iva = numero(2);
            t.T_ImpInt = numero(5);
        } else if (tipo == '@') {
            bool ok = false;
            const qint32 n = datos.trimmed().toInt(&ok);
            if (!ok || n < 0) throw falla(QStringLiteral("el número fiscal \"%1\" no es un número").arg(datos.trimmed().left(40)));
            t.T_numero = n;
        } else {
            if (campos.size() < 6) continue;
            const Importe tasa = numero(1);
            if (tasa > Importe()) {
                // The record gives one rate and the other comes by difference from the 'C' totals.
                // With total 231.50 and IVA 31.50, a 10.5 record with IVA 10.50 and base 100
                // leaves 21 of IVA and 231.50 - 31.50 - 100 = 100 of base at 21. A positive rate
                // other than 21 goes to the 10.5 side.
                if (tasa != Importe(21)) {
                    t.T_iva10 = numero(2);
                    t.T_grav10 = numero(5);
                    t.T_iva21 = t.T_iva - t.T_iva10;
                    t.T_grav21 = t.T_total - t.T_iva - t.T_grav10;
                } else {
                    t.T_iva21 = numero(2);
                    t.T_grav21 = numero(5);
                    t.T_iva10 = t.T_iva - t.T_iva21;
                    t.T_grav10 = t.T_total - t.T_iva - t.T_grav21;
                }
                t.T_gravado = t.T_grav10 + t.T_grav21;
            } else {
                // A blank or zero rate means that field 5 is the exempt base, and the taxed amount
                // comes by difference: 150 in total, 29 exempt, 21 of IVA and no internal taxes
                // leave 100.
                t.T_Exento = numero(5);
                t.T_gravado = t.T_total - t.T_Exento - t.T_iva - t.T_ImpInt;
            }
        }
    }
    return t;
}

// Finds the voucher by its current key and brings its linked tables to the printer's figures. The
// parameters are references, but T_ImpInt is the one that changes, in step 8. Errors are shown
// here and not passed on, except a cancellation, so the caller goes on with the next invoice.
void EdtaImportes(qint32& T_numero, Importe& T_iva, Importe& T_iva21, Importe& T_iva10, Importe& T_gravado,
                  Importe& T_grav21, Importe& T_grav10, Importe& T_ImpInt, Importe& /*T_TasaVial*/, Importe& T_Exento,
                  Importe& T_total, QString& X_TIPOOO, QString& x_LETRAA, qint16& x_Sucurs, qint32& x_Numero) {
    try {
        // 0 means no renumbering. It results when the fiscal number equals the current one, or
        // when T_numero itself is 0.
        const qint32 nuevo = T_numero == x_Numero ? 0 : T_numero;
        const QString tipo = X_TIPOOO.trimmed(), letra = x_LETRAA.trimmed();
        const bool credito = tipo == QLatin1String("NC");
        const QString clave = QStringLiteral(" WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ?");
        const basConexiones::Valores vClave{tipo, letra, x_Sucurs, x_Numero};
        // The joins are inner, so a voucher lacking its TotFac row or its client returns nothing
        // and ends in the integrity message below, before anything is written.
        Recordset cab = GetRs(QStringLiteral("SELECT c.estado_c, c.asient_c, c.fecemi_c, t.ivains_t, t.impint_t, t.gravad_t, t.exento_t, t.totall_t "
                                             "FROM CabFac c INNER JOIN TotFac t ON c.tipooo_c = t.tipooo_t AND c.letraa_c = t.letraa_t AND c.sucurs_c = t.sucurs_t "
                                             "AND c.numero_c = t.numero_t AND c.fecemi_c = t.fecemi_t INNER JOIN Clientes b ON b.ClienteId = c.codcli_c") + clave,
                              vClave);
        Recordset det = GetRs(QStringLiteral("SELECT d.subnum_d, d.codiva_d, d.totall_d, d.tgravad_d, d.texento_d, d.tiva21_d, d.impint_d "
                                             "FROM CabFac c INNER JOIN DetFac d ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
                                             "AND c.numero_c = d.numero_d AND c.fecemi_c = d.fecemi_d INNER JOIN Clientes b ON b.ClienteId = c.codcli_c") + clave +
                                  QStringLiteral(" ORDER BY d.subnum_d"),
                              vClave);
        if (cab.Eof() || det.Eof()) {
            Dialogos::Mensaje(QStringLiteral("Error de integridad, no se encuentra comprobante en Base de Datos"), Dialogos::Critico);
            return;
        }
        if (cab.Valor(QStringLiteral("estado_c")).toString().trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) return;
        const qint64 nroAsiento = cab.Valor(QStringLiteral("asient_c")).toLongLong();
        const QVariant fecha = cab.Valor(QStringLiteral("fecemi_c"));
        // Entry number and date together link the voucher to Asientos, IVA and CtaCte. Renumbering
        // does not touch them, so the rows read now are still the right ones afterwards.
        const basConexiones::Valores vAsiento{nroAsiento, fecha};

        std::vector<LineaFis> lineas;
        {
            // The descending order matters because step 8 goes by position: lineas[0] is taken as
            // the total, lineas[1] as the IVA, and the ones after them as taxed plus exempt and
            // internal taxes.
            Recordset a = GetRs(QStringLiteral("SELECT AsientoId, CuentaContableId, Debe, Haber FROM Asientos WHERE NroAsiento = ? AND Fecha = ? ORDER BY AsientoId DESC"), vAsiento);
            for (; !a.Eof(); a.MoveNext())
                lineas.push_back({a.Valor(0).toLongLong(), a.Valor(1).toLongLong(), ImporteFis(a, "Debe"), ImporteFis(a, "Haber")});
        }
        Recordset iva = GetRs(QStringLiteral("SELECT IvaId, IVAInscPje, IVAInsc, ImpInterno, Gravado, Total FROM IVA WHERE NroAsiento = ? AND Fecha = ? ORDER BY IvaId"), vAsiento);
        Recordset cc = GetRs(QStringLiteral("SELECT CtaCteId, Importe, Gravado, Saldo FROM CtaCte WHERE NroAsiento = ? AND Fecha = ? ORDER BY CtaCteId"), vAsiento);

        // Los avisos de lo que falta se muestran después de grabar (nunca con la transacción abierta).
        QStringList avisos;
        basConexiones::Transaccion tr;
        // The key the rows have from here on. Step 7 searches TotFac and DetFac with it; after a
        // renumbering the old key would no longer find them.
        qint64 sucursal = x_Sucurs, numero = x_Numero;
        // 6. Al número fiscal.
        if (nuevo > 0) {
            const basConexiones::Valores v{kPuntoVentaFiscal, nuevo, tipo, letra, x_Sucurs, x_Numero};
            Ejecutar(QStringLiteral("UPDATE CabFac SET sucurs_c = ?, numero_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"), v);
            Ejecutar(QStringLiteral("UPDATE DetFac SET sucurs_d = ?, numero_d = ? WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"), v);
            Ejecutar(QStringLiteral("UPDATE TotFac SET sucurs_t = ?, numero_t = ? WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), v);
            Ejecutar(QStringLiteral("UPDATE Asientos SET Concepto = ? WHERE NroAsiento = ? AND Fecha = ?"),
                     {QStringLiteral("FC-%1-%2-%3").arg(letra).arg(kPuntoVentaFiscal).arg(nuevo), nroAsiento, fecha});
            Ejecutar(QStringLiteral("UPDATE CtaCte SET Prefijo = ?, Nro = ? WHERE NroAsiento = ? AND Fecha = ?"), {kPuntoVentaFiscal, nuevo, nroAsiento, fecha});
            Ejecutar(QStringLiteral("UPDATE IVA SET Prefijo = ?, Nro = ? WHERE NroAsiento = ? AND Fecha = ?"), {kPuntoVentaFiscal, nuevo, nroAsiento, fecha});
            sucursal = kPuntoVentaFiscal;
            numero = nuevo;
        }
        // 7. Totales y líneas.
        if (ImporteFis(cab, "ivains_t") != T_iva || ImporteFis(cab, "impint_t") != T_ImpInt || ImporteFis(cab, "gravad_t") != T_gravado ||
            ImporteFis(cab, "exento_t") != T_Exento || ImporteFis(cab, "totall_t") != T_total) {
            Ejecutar(QStringLiteral("UPDATE TotFac SET gravad_t = ?, ivains_t = ?, exento_t = ?, totall_t = ?, impint_t = ?, iva21_t = ?, iva105_t = ?, "
                                    "basImp21_t = ?, basImp105_t = ? WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"),
                     {ImpFis(T_gravado), ImpFis(T_iva), ImpFis(T_Exento), ImpFis(T_total), ImpFis(T_ImpInt), ImpFis(T_iva21), ImpFis(T_iva10),
                      ImpFis(T_grav21), ImpFis(T_grav10), tipo, letra, sucursal, numero});
            // codiva_d 2 goes with the 10.5 figures and 3 with the 21 ones. If the five totals of
            // TotFac already matched, the detail lines are not looked at.
            const std::pair<int, std::pair<Importe, Importe>> codigos[] = {{2, {T_grav10, T_iva10}}, {3, {T_grav21, T_iva21}}};
            for (const auto& [codigo, par] : codigos) {
                const auto [grav, iv] = par;
                Importe sTot, sGrav, sEx, sIva, sImp;
                qint64 ultima = -1;
                for (det.MoveFirst(); !det.Eof(); det.MoveNext()) {
                    if (det.Valor(QStringLiteral("codiva_d")).toInt() != codigo) continue;
                    sTot += ImporteFis(det, "totall_d");
                    sGrav += ImporteFis(det, "tgravad_d");
                    sEx += ImporteFis(det, "texento_d");
                    sIva += ImporteFis(det, "tiva21_d");
                    sImp += ImporteFis(det, "impint_d");
                    // As det is ordered by subnum_d, this ends as the highest line of the code. If
                    // it stays at -1, no line carries that code and there is nowhere to put a
                    // difference.
                    ultima = det.Valor(QStringLiteral("subnum_d")).toLongLong();
                }
                if (ultima < 0) continue;
                // Taking the sum minus the target off one line makes the column add up to the
                // target: bases of 60.00 and 40.01 against a fiscal 100.00 take 0.01 off the last
                // line, leaving 40.00.
                if (sGrav != grav || sIva != iv || sTot != grav + iv || sImp != T_ImpInt || sEx != T_Exento) {
                    // La diferencia va a la última línea de esa alícuota.
                    Ejecutar(QStringLiteral("UPDATE DetFac SET totall_d = totall_d - ?, tgravad_d = tgravad_d - ?, tiva21_d = tiva21_d - ?, impint_d = impint_d - ? "
                                            "WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? AND subnum_d = ?"),
                             {ImpFis(sTot - (grav + iv)), ImpFis(sGrav - grav), ImpFis(sIva - iv), ImpFis(sImp - T_ImpInt), tipo, letra, sucursal, numero, ultima});
                }
            }
        }
        // 8. Asiento. El haber es el crédito de una factura; en una nota de crédito, el debe.
        if (lineas.empty()) {
            avisos << QStringLiteral("El comprobante no generó asiento");
        } else {
            // Both return references, so that fijar and restar can change the line in memory.
            // colCredito and colDebito name the same sides for the SQL, and the two pairs have to
            // be kept in step.
            auto credito_ = [&](LineaFis& l) -> Importe& { return credito ? l.debe : l.haber; };
            auto debito_ = [&](LineaFis& l) -> Importe& { return credito ? l.haber : l.debe; };
            const QString colCredito = credito ? QStringLiteral("Debe") : QStringLiteral("Haber");
            const QString colDebito = credito ? QStringLiteral("Haber") : QStringLiteral("Debe");
            auto fijar = [&](const QString& col, Importe valor, LineaFis& l, Importe& campo) {
                Ejecutar(QStringLiteral("UPDATE Asientos SET %1 = ? WHERE AsientoId = ?").arg(col), {ImpFis(valor), l.id});
                campo = valor;
            };
            auto restar = [&](Importe monto, LineaFis& l) {
                Ejecutar(QStringLiteral("UPDATE Asientos SET %1 = %1 - ? WHERE AsientoId = ?").arg(colCredito), {ImpFis(monto), l.id});
                credito_(l) -= monto;
            };
            if (debito_(lineas[0]) != T_total) fijar(colDebito, T_total, lineas[0], debito_(lineas[0]));
            if (lineas.size() > 1 && credito_(lineas[1]) != T_iva) fijar(colCredito, T_iva, lineas[1], credito_(lineas[1]));
            std::vector<LineaFis*> resto;
            if (T_ImpInt > Importe()) {
                const bool porUsuario = Opcion(QStringLiteral("InstImpIntPorUsuario"));
                const qint64 usuario = HaySistema() ? Sistema().UsuarioId : 0;
                const bool con913 = porUsuario && usuario == kUsuarioInternosCuenta913;
                const qint64 cuentaInternos = porUsuario && usuario == kUsuarioInternosCuenta824
                                                  ? kCuenta824
                                                  : (HaySistema() ? Sistema().Campos(QStringLiteral("VentasCtaContableImpInt")).toLongLong() : 0);
                Importe A, B;
                LineaFis* ultimaInternos = nullptr;
                for (LineaFis& l : lineas) {
                    if (con913 && l.cuenta == kCuenta913) A += credito_(l);
                    if (l.cuenta == cuentaInternos) {
                        B += credito_(l);
                        // The lines run from last to first, so this ends on the one with the
                        // lowest AsientoId.
                        ultimaInternos = &l;
                    }
                }
                // What account 913 already holds is taken out of the tax expected in
                // cuentaInternos: with 50 of tax and 20 in 913, 30 are expected, and if B is 32, 2
                // come off. Step 9 writes this lowered T_ImpInt to IVA and the caller receives it
                // too, whereas step 7 used the full amount.
                T_ImpInt = T_ImpInt - A;
                if (B != T_ImpInt && ultimaInternos) restar(B - T_ImpInt, *ultimaInternos);
                int salteadas = 0;
                for (LineaFis& l : lineas) {
                    if (l.cuenta == cuentaInternos || (con913 && l.cuenta == kCuenta913)) continue;
                    // The first two lines outside the internal-tax accounts are taken to be the
                    // total and the IVA, already set above, so they stay out of the sum.
                    if (salteadas < 2) {
                        ++salteadas;
                        continue;
                    }
                    // These pointers stay valid because lineas does not change size after being
                    // loaded.
                    resto.push_back(&l);
                }
            } else {
                for (size_t i = 2; i < lineas.size(); ++i) resto.push_back(&lineas[i]);
            }
            Importe G;
            for (LineaFis* l : resto) G += credito_(*l);
            // The whole difference goes to one line, the last of resto, which has the lowest
            // AsientoId. With lines of 120.00 and 80.02 against 200.00 taxed and nothing exempt, G
            // is 200.02 and 0.02 come off.
            if (!resto.empty() && G != T_gravado + T_Exento) restar(G - (T_gravado + T_Exento), *resto.back());
        }
        // 9. IVA.
        if (iva.Eof()) {
            avisos << QStringLiteral("El comprobante no generó IVA");
        } else if (!Opcion(QStringLiteral("InstRehaceSinIva"))) {
            const std::pair<Importe, std::pair<Importe, Importe>> tasas[] = {{Importe::DesdeDiezmilesimos(105000), {T_grav10, T_iva10}}, {Importe(21), {T_grav21, T_iva21}}};
            for (const auto& [tasa, par] : tasas) {
                const auto [grav, iv] = par;
                for (iva.MoveFirst(); !iva.Eof(); iva.MoveNext()) {
                    if (ImporteFis(iva, "IVAInscPje") != tasa) continue;
                    if (ImporteFis(iva, "IVAInsc") != iv || ImporteFis(iva, "ImpInterno") != T_ImpInt || ImporteFis(iva, "Gravado") != grav ||
                        ImporteFis(iva, "Total") != grav + iv)
                        Ejecutar(QStringLiteral("UPDATE IVA SET Gravado = ?, IVAInsc = ?, Total = ?, ImpInterno = ?, Exento = ? WHERE IvaId = ?"),
                                 {ImpFis(grav), ImpFis(iv), ImpFis(grav + iv), ImpFis(T_ImpInt), ImpFis(T_Exento), iva.Valor(QStringLiteral("IvaId"))});
                    // The search ends at the first row of the rate, in IvaId order, whether or not
                    // it needed the update.
                    break;
                }
            }
        }
        // 10. Cuenta corriente: una fila, o las cuotas (la última lleva la diferencia).
        const qint64 n = cc.RecordCount();
        if (n == 0) {
            if (Opcion(QStringLiteral("InstRehaceSinIva"))) avisos << QStringLiteral("El comprobante no generó CTACTE");
        } else {
            Importe q = T_total, g = T_gravado;
            if (n > 1) {
                // Instalments are rounded to cents and the last one takes what is left, so that
                // they add up exactly: 100.00 in 3 gives 33.33, 33.33 and 100.00 - 66.66 = 33.34.
                q = PlanillaImportacion::DividirPar(T_total, Importe(n), 2);
                g = PlanillaImportacion::DividirPar(T_gravado, Importe(n), 2);
            }
            qint64 i = 0;
            for (cc.MoveFirst(); !cc.Eof(); cc.MoveNext()) {
                ++i;
                Importe cuota = q, grav = g;
                if (n > 1 && i == n) {
                    cuota = T_total - q * (n - 1);
                    grav = T_gravado - g * (n - 1);
                }
                if (ImporteFis(cc, "Importe") != cuota || ImporteFis(cc, "Gravado") != grav || ImporteFis(cc, "Saldo") != cuota)
                    Ejecutar(QStringLiteral("UPDATE CtaCte SET Gravado = ?, Importe = ?, Saldo = ? WHERE CtaCteId = ?"),
                             {ImpFis(grav), ImpFis(cuota), ImpFis(cuota), cc.Valor(QStringLiteral("CtaCteId"))});
            }
        }
        tr.Commit();
        for (const QString& a : avisos) Dialogos::Mensaje(a);
    } catch (const ErrorErp& e) {
        // A cancellation has to get out to whoever runs the loop. Shown here as an error, it would
        // let the run go on with the next invoice.
        if (e.Number == int(Err::Cancelado)) throw;
        Dialogos::Mensaje(QStringLiteral("Ha ocurrido un Error!. Función EditaImportes\n") + e.Description, Dialogos::Critico);
    } catch (const std::exception& e) {
        Dialogos::Mensaje(QStringLiteral("Ha ocurrido un Error!. Función EditaImportes\n") + QString::fromUtf8(e.what()), Dialogos::Critico);
    }
}

void CheckFiscal(Form1& f) {
    basFunciones::CargarConfigUsuario();
    // Unless user option 23 is "S", the button ends here without a message.
    if (basFunciones::OpcionUsuario(23).trimmed() != QLatin1String("S")) return;
    Recordset cab = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c FROM CabFac WHERE sucurs_c = ? AND tipooo_c = 'FC' ORDER BY letraa_c, numero_c"),
                          {kPuntoVentaPorRehacer});
    const qint64 cuantos = cab.RecordCount();
    if (f.ProgressBar1) f.ProgressBar1->setValue(0);
    Progreso::Correr(QStringLiteral("Check Fiscal"), [&](Progreso& p) {
        qint64 posicion = 0;
        for (; !cab.Eof(); cab.MoveNext()) {
            ++posicion;
            QString tipo = cab.Valor(0).toString().trimmed(), letra = cab.Valor(1).toString().trimmed();
            qint16 sucursal = qint16(cab.Valor(2).toInt());
            qint32 numero = cab.Valor(3).toInt();
            const QString ruta = ArchivoRespuesta(letra, numero);
            QFile archivo(ruta);
            if (archivo.exists()) {
                // A file that exists but cannot be opened ends the whole run, unlike a malformed
                // one, which skips just its invoice. If there is no file, the invoice keeps
                // waiting.
                if (!archivo.open(QIODevice::ReadOnly))
                    throw ErrorErp::Negocio(QStringLiteral("No se puede leer el archivo %1: %2").arg(ruta, archivo.errorString()));
                std::optional<TotalesFiscales> t;
                try {
                    // Una respuesta de la impresora ocupa unos cientos de bytes: una más grande no se
                    // lee entera.
                    if (archivo.size() > BytesRespuesta)
                        throw ErrorErp::Negocio(LectorRenglones::MensajeGrande(QFileInfo(ruta).fileName(), archivo.size(), BytesRespuesta) +
                                                QStringLiteral(": no es una respuesta de la impresora fiscal"));
                    // The read has its own cap, so the limit holds even if the file grows after
                    // the size check.
                    const QByteArray contenido = archivo.read(BytesRespuesta);
                    archivo.close();
                    t = LeerRespuesta(contenido, QFileInfo(ruta).fileName());
                } catch (const ErrorErp& e) {
                    // Un archivo mal formado: ese comprobante queda como estaba y se sigue con el próximo.
                    Dialogos::Mensaje(e.Description, Dialogos::Exclamacion);
                }
                // Without a value when the answer had a 0x80 line or its error was already shown;
                // in both cases the invoice stays as it was.
                if (t) {
                    t->T_TasaVial = Importe();
                    EdtaImportes(t->T_numero, t->T_iva, t->T_iva21, t->T_iva10, t->T_gravado, t->T_grav21, t->T_grav10, t->T_ImpInt,
                                 t->T_TasaVial, t->T_Exento, t->T_total, tipo, letra, sucursal, numero);
                }
            }
            if (f.ProgressBar1 && cuantos > 0) f.ProgressBar1->setValue(int(posicion * 100 / cuantos));
            if (f.lbl) f.lbl->setText(QString::number(posicion));
            p.Avanzar();
        }
    }, int(cuantos));
}

} // namespace RehaceComprobantes

// Ties button 22 of Form1 to CheckFiscal.
ERP_REGISTRAR {
    Form1::RegistrarBoton(22, [](Form1& f) { RehaceComprobantes::CheckFiscal(f); });
}

Importe Form1::Ajuste_Redondeo(Importe Tic_total, Importe Tic_iva, Importe Tic_ImpInt, Importe Tic_gravado, Importe Tic_Exento) {
    return RehaceComprobantes::Ajuste_Redondeo(Tic_total, Tic_iva, Tic_ImpInt, Tic_gravado, Tic_Exento);
}
// The references go straight through, so the change that step 8 makes to T_ImpInt reaches whoever
// calls this.
void Form1::EdtaImportes(qint32& T_numero, Importe& T_iva, Importe& T_iva21, Importe& T_iva10, Importe& T_gravado, Importe& T_grav21,
                         Importe& T_grav10, Importe& T_ImpInt, Importe& T_TasaVial, Importe& T_Exento, Importe& T_total, QString& X_TIPOOO,
                         QString& x_LETRAA, qint16& x_Sucurs, qint32& x_Numero) {
    RehaceComprobantes::EdtaImportes(T_numero, T_iva, T_iva21, T_iva10, T_gravado, T_grav21, T_grav10, T_ImpInt, T_TasaVial, T_Exento,
                                     T_total, X_TIPOOO, x_LETRAA, x_Sucurs, x_Numero);
}
