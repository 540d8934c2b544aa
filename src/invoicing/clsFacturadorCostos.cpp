// Centros de costo de los asientos de venta (AsientosFabrica) y el asiento de lácteos: cada fila de
// costos apunta al renglón de asiento que clasifica, leído de lo que se grabó (nunca por posición
// contra el último id de la tabla). Los números fijos de la instalación (sección 82, cuentas 112,
// 448, 612 y 613, partes 4961 y 4967, ...) son valores de la instalación con esos números por
// omisión (docs/CONFIGURACION.md).
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsContabilidad.h"
#include <QSet>

using namespace basConexiones;

namespace {

// Keeps the amount as an Importe inside the QVariant, with no conversion to double on the way to
// the query's parameters.
QVariant ImpC(const Importe& i) { return QVariant::fromValue(i); }

// Reads a whole number from the installation's options. Text that isn't a number gives the
// default, so with a default of 82 a setting of "8x" still yields 82.
qint64 ValorCostos(const char* clave, qint64 omision) {
    bool ok = false;
    const qint64 v = basGeneral::OpcionInstalacion(QString::fromLatin1(clave), QString::number(omision)).trimmed().toLongLong(&ok);
    return ok ? v : omision;
}

// Reads a comma-separated list into a set, so order and repeats don't matter. Spaces around a
// number are ignored, a piece that isn't a number enters as 0, and an empty text gives an empty
// set.
QSet<qint64> ListaCostos(const char* clave, const char* omision) {
    QSet<qint64> r;
    for (const QString& p : basGeneral::OpcionInstalacion(QString::fromLatin1(clave), QString::fromLatin1(omision)).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r.insert(p.trimmed().toLongLong());
    return r;
}

// Localización por número de cuenta de la parte: "desde-hasta:localización;..." (omisión: la tabla de siempre).
const char* const LocalizacionesOmision =
    "1-19699:2;19700-20399:11;20400-21099:4;21100-21799:8;21800-22499:72;22500-23199:2;23200-23499:10;23500-23899:2;"
    "23900-23999:12;24000-24200:2;24500-24999:7;25000-25500:3;25501-25999:6;26000-26999:2;27000-28000:1;28001-99511:2;"
    "99512-99512:1;99513-2000000:2";

// Inserta una fila de costos (las columnas sin los códigos).
void FilaCostos(const QVariant& asientoId, qint64 nroAsiento, qint64 cuenta, const QVariantList& sufijos, const Importe& debe, const Importe& haber) {
    // `sufijos` must hold exactly six values in the order of the columns named here, since they
    // fill placeholders four to nine. No transaction is opened here; the callers decide what is
    // saved together.
    Ejecutar(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, Sufijo1Id, "
                            "Sufijo2Id, Sufijo3Id, Sufijo4Id, Debe, Haber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             QVariantList{asientoId, nroAsiento, cuenta} + sufijos + QVariantList{ImpC(debe), ImpC(haber)});
}

} // namespace

// Los datos del comprobante que contabiliza el asiento de lácteos.
struct clsFacturador::ComprobanteLacteos {
    QString tipo, letra;
    int sucurs = 0;
    qint64 numero = 0;
    QDateTime fecha;
    qint64 cliente = 0;
    // Only the value 2 is treated specially; the rest follow the cash path. Recording the entry
    // may change it from 2 to 1, and the new value is then written back to the header.
    int formaa = 0;
    // Starts with the number stored in the header and is replaced by the one GrabarAsientos
    // returns, which later goes back to CabFac.
    qint64 asiento = 0;
    // `totall` is the amount of the first ledger line, `ivains` that of the IVA line, and `gravad`
    // the amount NCF3 shares out in credit notes.
    Importe totall, ivains, gravad;
    struct Renglon {
        qint64 codart = 0;
        Importe importe, cantidad;
    };
    std::vector<Renglon> renglones;
};

// Finds the location for a client's account number. Both ends of a range are included and the
// first match wins. With the default table 20450 falls in 20400-21099 and gives 4, while 24300
// falls in a gap between ranges and returns `anterior` unchanged.
int clsFacturador::LocalizacionCostos(qint64 nroCtaCte, int anterior) {
    const QString tabla = basGeneral::OpcionInstalacion(QStringLiteral("LacteosLocalizaciones"), QString::fromLatin1(LocalizacionesOmision));
    for (const QString& tramo : tabla.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList a = tramo.split(QLatin1Char(':'));
        const QStringList r = a.value(0).split(QLatin1Char('-'));
        // A piece without exactly one colon and one hyphen in its range is skipped, and the rest
        // of the table still applies.
        if (a.size() != 2 || r.size() != 2) continue;
        if (nroCtaCte >= r[0].trimmed().toLongLong() && nroCtaCte <= r[1].trimmed().toLongLong()) return a[1].trimmed().toInt();
    }
    return anterior;
}

// Gives an account only when both company and user match the configured pair, by default 2 and 25;
// otherwise 0. The third argument has no effect.
qint64 clsFacturador::Imputacion_Contado(int Empresa, int Usuario, int) {
    return Empresa == ValorCostos("ContadoEmpresa", 2) && Usuario == ValorCostos("ContadoUsuario", 25) ? ValorCostos("ContadoCuenta", 849) : 0;
}

qint64 clsFacturador::Imputacion_ContadoC(int Empresa, int Usuario, int Linea) {
    if (Empresa != ValorCostos("ContadoEmpresa", 2) || Usuario != ValorCostos("ContadoUsuario", 25)) return 0;
    return Linea == 255 ? ValorCostos("ContadoCuentaLinea255", 853) : ValorCostos("ContadoCuenta", 849);
}

// Rebuilds the document from its saved header, totals and detail, has GrabarAsientoLacteos record
// the entry, then updates the header. If one of the three reads finds no rows, it shows which one
// and stops before writing.
void clsFacturador::GenerarContaLacteos(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, qint64& NumAsiento) {
    const QVariantList clave{tipo, LETRA, SUCURS, NUMERO};
    const auto falta = [](const char* que) {
        Dialogos::Mensaje(QStringLiteral("Ha Ocurrido un ERROR de Integridad. La función para generar el asiento no encuentra %1 de la factura "
                                         "confeccionada")
                              .arg(QString::fromLatin1(que)));
    };
    Recordset cab = GetRs(QStringLiteral("SELECT fecemi_c, codcli_c, formaa_c, asient_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND "
                                         "sucurs_c = ? AND numero_c = ?"),
                          clave);
    if (cab.Eof()) return falta("la cabecera (cabfac)");
    ComprobanteLacteos c;
    c.tipo = tipo;
    c.letra = LETRA;
    c.sucurs = SUCURS;
    c.numero = NUMERO;
    c.fecha = cab.Valor(0).toDateTime();
    c.cliente = cab.Valor(1).toLongLong();
    c.formaa = cab.Valor(2).toInt();
    c.asiento = cab.Valor(3).toLongLong();
    // Uses the date exactly as read from the header, because totals and detail are also matched by
    // it and a converted value might not compare equal.
    const QVariantList claveFecha = clave + QVariantList{cab.Valor(0)};
    Recordset tot = GetRs(QStringLiteral("SELECT totall_t, ivains_t, gravad_t FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? "
                                         "AND numero_t = ? AND fecemi_t = ?"),
                          claveFecha);
    if (tot.Eof()) return falta("los totales (totfac)");
    c.totall = Importe::Desde(tot.Valor(0));
    c.ivains = Importe::Desde(tot.Valor(1));
    c.gravad = Importe::Desde(tot.Valor(2));
    Recordset det = GetRs(QStringLiteral("SELECT codart_d, tgravad_d, texento_d, marca1_d, cantid_d FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? "
                                         "AND sucurs_d = ? AND numero_d = ? AND fecemi_d = ? ORDER BY subnum_d"),
                          claveFecha);
    if (det.Eof()) return falta("el detalle (detfac)");
    for (; !det.Eof(); det.MoveNext()) {
        // A nonzero marca1_d replaces cantid_d as the quantity: 12.5 and 3 give 12.5, while 0 and
        // 3 give 3.
        const Importe marca = Importe::Desde(det.Valor(3));
        // A line's amount is its taxed part plus its exempt part, so a line with 100 and 20 is
        // posted as 120.
        c.renglones.push_back({det.Valor(0).toLongLong(), Importe::Desde(det.Valor(1)) + Importe::Desde(det.Valor(2)),
                               marca.EsCero() ? Importe::Desde(det.Valor(4)) : marca});
    }
    // El encabezado cambia (asiento y forma) solo si el asiento quedó grabado.
    try {
        if (!GrabarAsientoLacteos(c, NumAsiento)) {
            Dialogos::Mensaje(QStringLiteral("No se generó el asiento del comprobante %1-%2-%3-%4").arg(tipo, LETRA).arg(SUCURS).arg(NUMERO),
                              Dialogos::Exclamacion);
            return;
        }
        // The entry has its own transaction, already committed by now; this one covers only the
        // header update.
        Transaccion t;
        // Both values come from `c`, which the recording changed by reference: the new entry
        // number and a formaa that may have gone from 2 to 1.
        Ejecutar(QStringLiteral("UPDATE CabFac SET asient_c = ?, formaa_c = ? WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                 QVariantList{c.asiento, c.formaa} + clave);
        t.Commit();
    }
    ERP_MANEJAR(QStringLiteral("clsFacturador.GenerarContaLacteos"))
}

// Turns a failure into a reported false. `c` is changed along the way, so after false its asiento
// and formaa must not be used; GenerarContaLacteos returns at once in that case.
bool clsFacturador::GrabarAsientoLacteos(ComprobanteLacteos& c, qint64& NroAsiento) {
    // A base name of "0" ends the work before anything is read or written.
    if (Sistema().strBaseContabilidad.trimmed() == QLatin1String("0")) return false;
    // Una falla (un artículo que no está en la sección, la contabilidad cerrada) deshace todo lo
    // escrito (la guardia de la transacción), se informa y el asiento no queda.
    try {
        return GrabarAsientoLacteosEnTransaccion(c, NroAsiento);
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador.GrabarAsientoLacteos"));
        return false;
    }
}

// Posts a first line with the document's total, an IVA line if there is IVA, and one line per
// detail item on the opposite side. It then rereads the ids of those lines and adds the cost rows
// that refer to them. Everything is committed at the end, so an exception on the way leaves
// neither ledger lines nor cost rows.
bool clsFacturador::GrabarAsientoLacteosEnTransaccion(ComprobanteLacteos& c, qint64& NroAsiento) {
    Recordset parte = GetRs(QStringLiteral("SELECT NroCtaCte, CategoriaId FROM Clientes WHERE ClienteId = ?"), {c.cliente});
    const qint64 nroCtaCte = parte.Eof() ? 0 : parte.Valor(0).toLongLong();
    const QVariant categoria = parte.Eof() ? QVariant() : parte.Valor(1);
    // An account number below 6000 takes the first income account. A client that isn't found has
    // number 0 and falls there too. The cash paths below replace this choice.
    qint64 ingresos = nroCtaCte < 6000 ? ValorCostos("LacteosCuentaIngresosSocios", 612) : ValorCostos("LacteosCuentaIngresos", 613);
    // By default points of sale 33 and 39 use party 4961 and the others 4967.
    const qint64 parteContado = ListaCostos("LacteosPuntosVentaContado", "33,39").contains(c.sucurs) ? ValorCostos("LacteosParteContadoPuntos", 4961)
                                                                                                    : ValorCostos("LacteosParteContado", 4967);
    const bool provision = c.tipo == QLatin1String("PS") || c.tipo == QLatin1String("PE");
    Transaccion t;
    clsContabilidad conta;
    // Must stay a named local: it then lives until the function returns and spans all the
    // GrabarAsientos calls, whereas a temporary would end on this line.
    clsContabilidad::SeccionAsientos seccion(QString::number(ValorCostos("LacteosSeccion", 82)));
    QString concepto;
    // Decides the side of the whole entry: the first line goes on this side and the others on the
    // opposite one. It stays false for NC, whose total therefore goes to credit.
    bool primeroAlDebe = false;
    qint64 cuentaPrimera = 0, partePrimera = c.cliente;
    const QString numero = c.letra + QString::number(c.sucurs) + QStringLiteral("-") + QString::number(c.numero);
    if (!provision) {
        qint64 cuentaCategoria = 0;
        if (c.formaa == 2) {
            Recordset cat = GetRsT(QStringLiteral("SELECT CuentaContableId FROM Categorias WHERE CategoriaId = ?"), {categoria});
            cuentaCategoria = cat.Eof() ? 0 : cat.Valor(0).toLongLong();
            // From number 100000 on, a document with formaa 2 is handled as cash. For example,
            // 120000 becomes formaa 1 and takes the cash account and party below instead of the
            // category's account.
            if (nroCtaCte >= 100000) c.formaa = 1;
        } else {
            ingresos = ValorCostos("LacteosCuentaIngresos", 613);
        }
        if (c.tipo == QLatin1String("FC")) {
            concepto = QStringLiteral("FAC.LACTEOS ") + numero;
            primeroAlDebe = true;
        } else if (c.tipo == QLatin1String("ND")) {
            concepto = QStringLiteral("ND.LACTEOS") + numero;
            primeroAlDebe = true;
        } else if (c.tipo == QLatin1String("NC")) {
            concepto = QStringLiteral("NC.LACTEOS") + numero;
        }
        // formaa is tested again because the step above may just have changed it.
        if (c.formaa == 2) {
            cuentaPrimera = cuentaCategoria;
        } else {
            // Contado: a la caja y a la parte de contado; los ingresos a la cuenta de contado.
            cuentaPrimera = ValorCostos("LacteosCuentaContado", 112);
            partePrimera = parteContado;
            ingresos = ValorCostos("LacteosCuentaIngresos", 613);
        }
    } else {
        Recordset sg = GetRsT(QStringLiteral("SELECT CuentaContableId FROM SeccionesGastos WHERE ClienteId = ?"), {c.cliente});
        // Without an expense section for the client there is no account for the first line. This
        // ends with false and no exception, so the only notice is the one GenerarContaLacteos
        // shows.
        if (sg.Eof()) {
            t.Rollback();
            return false;
        }
        // An internal provision posts its first line to the section's account and keeps the client
        // as party, whatever formaa says. PS puts it on the debit side and PE on the credit side.
        cuentaPrimera = sg.Valor(0).toLongLong();
        primeroAlDebe = c.tipo == QLatin1String("PS");
        concepto = (primeroAlDebe ? QStringLiteral("PROV.INT.SALIDA ") : QStringLiteral("PROV.INT.ENTRADA ")) + numero;
    }
    const qint64 parteRenglones = c.formaa == 2 ? c.cliente : parteContado;
    const QDateTime sinVto = clsContabilidad::SinVencimiento();
    const int ultimos = int(c.renglones.size());
    // The account and the description are passed in local variables, and the description is
    // refilled from `concepto` before each later call, so each line starts from the same text.
    qint64 cuenta = cuentaPrimera;
    QString conc = concepto;
    // The first call receives the caller's number and returns the entry's number, which the later
    // calls pass on so that their lines join the same entry. The argument after the date marks the
    // position: a document with IVA and three detail lines sends 1, 0, 0, 0, 2.
    c.asiento = conta.GrabarAsientos(QString(), QString(), 0, cuenta, primeroAlDebe, c.totall, conc, c.fecha, ultimos == 0 ? 2 : 1, QString(),
                                     QString(), partePrimera, NroAsiento, QString(), Importe(), Importe(), sinVto, clsContabilidad::SinUnidad, 0,
                                     Importe());
    // With zero IVA no line is posted, and the positions of the ids read further down shift by
    // one.
    const bool conIva = !c.ivains.EsCero();
    if (conIva) {
        qint64 cuentaIva = ValorCostos("LacteosCuentaIva", 448);
        conc = concepto;
        conta.GrabarAsientos(QString(), QString(), 0, cuentaIva, !primeroAlDebe, c.ivains, conc, c.fecha, ultimos == 0 ? 2 : 0, QString(), QString(),
                             parteRenglones, c.asiento, QString(), Importe(), Importe(), sinVto, clsContabilidad::SinUnidad, 0, Importe());
    }
    // The quantity goes on the same side as the line's amount: credit for FC, ND and PS, debit for
    // NC and PE.
    const bool cantidadAlHaber = c.tipo == QLatin1String("FC") || c.tipo == QLatin1String("ND") || c.tipo == QLatin1String("PS");
    const bool cantidadAlDebe = c.tipo == QLatin1String("NC") || c.tipo == QLatin1String("PE");
    for (int k = 0; k < ultimos; ++k) {
        const auto& r = c.renglones[size_t(k)];
        // Codes from 999000000 up carry an amount but no quantity.
        const bool conCantidad = r.codart < 999000000;
        qint64 cuentaR = ingresos;
        conc = concepto;
        conta.GrabarAsientos(QString(), QString(), 0, cuentaR, !primeroAlDebe, r.importe, conc, c.fecha, k + 1 == ultimos ? 2 : 0, QString(), QString(),
                             parteRenglones, c.asiento, QString(), conCantidad && cantidadAlDebe ? r.cantidad : Importe(),
                             conCantidad && cantidadAlHaber ? r.cantidad : Importe(), sinVto, clsContabilidad::SinUnidad, 0, Importe());
    }
    // Los ids de los renglones grabados, en el orden en que se agregaron: primero, IVA, renglones.
    std::vector<QVariant> ids;
    for (Recordset g = conta.getAsiento(); !g.Eof(); g.MoveNext()) ids.push_back(g.Valor(QStringLiteral("AsientoId")));
    const int primero = conIva ? 2 : 1;
    // Lives outside the loop because a line may keep the location of the line before it; until one
    // is set it is 0.
    int localizacion = 0;
    const qint64 seccionArticulos = ValorCostos("LacteosSeccionArticulos", 4);
    for (int k = 0; k < ultimos; ++k) {
        const auto& r = c.renglones[size_t(k)];
        Recordset art = GetRsT(QStringLiteral("SELECT CNegocio, CProducto, CIva, CMercado, CFijoVariable, lineaartid FROM ArticulosFac WHERE Codigo = ? "
                                              "AND seccionid = ?"),
                               {r.codart, seccionArticulos});
        // Throwing here undoes the ledger lines already posted. The test comes before the special
        // codes of credit notes, so those codes need an article row in the section too.
        if (art.Eof())
            throw ErrorErp::Negocio(QStringLiteral("El artículo %1 del comprobante no está en la sección %2 de los artículos")
                                        .arg(r.codart)
                                        .arg(seccionArticulos));
        const auto v = [&art](int i) { return art.Valor(i); };
        const bool nota = c.tipo == QLatin1String("ND") || c.tipo == QLatin1String("NC");
        const qint64 linea = v(5).toLongLong();
        // In ND and NC, codes from 999999999 up inherit the location of the previous line, or 0
        // when they come first.
        if (r.codart >= 999999999 && nota) {
            // la localización no cambia
        } else if (linea == 13 || linea == 14 || linea == 19 || linea == 20) {
            localizacion = 2;
        } else {
            localizacion = LocalizacionCostos(nroCtaCte, localizacion);
        }
        // If fewer ids came back than lines were posted, the id is null instead of a read past the
        // end of the vector.
        const QVariant id = primero + k < int(ids.size()) ? ids[size_t(primero + k)] : QVariant();
        // In a credit note, codes above 999100000 have no classification of their own: the amount
        // is spread over the client's earlier cost rows. What is spread is the note's taxed total,
        // not the amount of this line.
        if (c.tipo == QLatin1String("NC") && r.codart > 999100000) {
            NCF3(id.toLongLong(), ingresos, parteRenglones, c.asiento, c.fecha.date(), c.gravad);
            continue;
        }
        // The location goes third, between the article's product and IVA codes, to match the
        // column order FilaCostos expects.
        const QVariantList sufijos{v(0), v(1), localizacion, v(2), v(3), v(4)};
        if (c.tipo == QLatin1String("NC")) FilaCostos(id, c.asiento, ingresos, sufijos, r.importe, Importe());
        else FilaCostos(id, c.asiento, ingresos, sufijos, Importe(), r.importe);
    }
    t.Commit();
    // The caller's number is set after the commit, so it receives the number of an entry that is
    // really stored.
    NroAsiento = c.asiento;
    return true;
}

void clsFacturador::NCF3(qint64 asientoId, qint64 cuenta, qint64 parte, qint64 nroAsiento, QDate fecha, const Importe& importe) {
    // Una falla del reparto se informa y el asiento que lo llamó sigue (sin las filas del reparto:
    // se leen todos los grupos antes de escribir).
    try {
        // The separate try matters: an exception leaving this call would reach
        // GrabarAsientoLacteos and undo the whole entry.
        RepartirBonificacion(asientoId, cuenta, parte, nroAsiento, fecha, importe);
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador.NCF3"));
    }
}

// Spreads `importe` over the cost classifications the same party used in the most recent month
// that has any with a positive net, starting with the month of `fecha`. Each share becomes a debit
// row tied to `asientoId`.
void clsFacturador::RepartirBonificacion(qint64 asientoId, qint64 cuenta, qint64 parte, qint64 nroAsiento, QDate fecha, const Importe& importe) {
    // Limits the search to entries whose number starts with the same two digits: 821234 gives
    // "82%".
    const QString prefijo = QString::number(nroAsiento).left(2) + QStringLiteral("%");
    const QString base = QStringLiteral("FROM AsientosFabrica f INNER JOIN Asientos a ON a.AsientoId = f.AsientoId "
                                        "WHERE CAST(a.NroAsiento AS VARCHAR(20)) LIKE ? AND a.ClienteId = ? AND a.Fecha >= ? AND a.Fecha < ?");
    // Looks back through 100 months at most. If none has a usable group, the function ends without
    // writing rows.
    for (int mes = 0; mes < 100; ++mes) {
        // The month runs from its first day up to, but not including, the first day of the next,
        // so a date with a time on the last day still counts. For 15 March that is from 1 March to
        // before 1 April.
        const QDate desde(fecha.year(), fecha.month(), 1);
        const Valores v{prefijo, parte, QDateTime(desde, QTime(0, 0)), QDateTime(desde.addMonths(1), QTime(0, 0))};
        Recordset grupos = GetRsT(QStringLiteral("SELECT s.Nombre, f.SufijoIngEgr1Id, f.SufijoIngEgr2Id, f.Sufijo1Id, f.Sufijo2Id, f.Sufijo3Id, "
                                                 "f.Sufijo4Id, SUM(f.Haber - f.Debe) AS neto FROM AsientosFabrica f INNER JOIN Asientos a ON "
                                                 "a.AsientoId = f.AsientoId LEFT JOIN SufijosIngEgr s ON s.SufijoIngEgrId = f.SufijoIngEgr2Id "
                                                 "WHERE CAST(a.NroAsiento AS VARCHAR(20)) LIKE ? AND a.ClienteId = ? AND a.Fecha >= ? AND a.Fecha < ? "
                                                 "GROUP BY s.Nombre, f.SufijoIngEgr1Id, f.SufijoIngEgr2Id, f.Sufijo1Id, f.Sufijo2Id, f.Sufijo3Id, "
                                                 "f.Sufijo4Id HAVING SUM(f.Haber - f.Debe) > 0 ORDER BY s.Nombre"),
                                  v);
        if (grupos.Eof()) {
            // `fecha` is a by-value copy and serves as the cursor; the caller's date doesn't
            // change.
            fecha = desde.addMonths(-1);
            continue;
        }
        const Importe total = Importe::Desde(GetRsT(QStringLiteral("SELECT SUM(f.Haber - f.Debe) ") + base, v).Valor(0));
        // The total is the divisor of each share, so zero ends the distribution before dividing.
        if (total.EsCero()) return;
        // Each share is the group's net times `importe` over the total, to four decimals with
        // halves going to the even digit. With nets of 75 and 25 and an amount of 40, the shares
        // are 30 and 10.
        std::vector<std::pair<QVariantList, Importe>> filas;
        for (; !grupos.Eof(); grupos.MoveNext())
            filas.push_back({{grupos.Valor(1), grupos.Valor(2), grupos.Valor(3), grupos.Valor(4), grupos.Valor(5), grupos.Valor(6)},
                             Importe::Proporcion(Importe::Desde(grupos.Valor(7)), importe, total, 4, Importe::Mitades::AlPar)});
        for (const auto& [sufijos, parteGrupo] : filas) FilaCostos(asientoId, nroAsiento, cuenta, sufijos, parteGrupo, Importe());
        return;
    }
}

// Adds the missing cost rows for a section's FC, NC and ND documents from a date on. Ledger lines
// that already have a row are left out by the query, so running it again doesn't duplicate them.
void clsFacturador::GeneraContaCostos(const QDate& FECHA, int Seccion) {
    try {
        const QSet<qint64> excluidas = ListaCostos("CostosCuentasExcluidas", "23,25,1221");
        QStringList marcas;
        // The values must follow the order of the placeholders: section, date, then the excluded
        // accounts, whose condition is appended at the end of the WHERE.
        Valores v{Seccion, QDateTime(FECHA, QTime(0, 0))};
        for (qint64 e : excluidas) {
            marcas << QStringLiteral("?");
            v << e;
        }
        // With the three default accounts this adds NOT IN (?,?,?). With no accounts the condition
        // is left out, because an empty list in parentheses isn't valid SQL.
        const QString fuera = marcas.isEmpty() ? QString() : QStringLiteral(" AND a.CuentaContableId NOT IN (%1)").arg(marcas.join(QLatin1Char(',')));
        // Una sola lectura: cada renglón de asiento de los comprobantes de la sección que todavía no
        // tiene su fila de costos, con el artículo del primer renglón de la sección del comprobante.
        Transaccion t;
        // v: cada comprobante de la sección con su primer renglón de un artículo de la sección.
        Recordset rs = GetRsT(
            QStringLiteral("SELECT a.AsientoId, a.NroAsiento, a.Debe, a.Haber, MIN(cl.NroCtaCte) AS nro, MIN(ar.CNegocio) AS cn, "
                           "MIN(ar.CProducto) AS cp, MIN(ar.CIva) AS ci, MIN(ar.CMercado) AS cm, MIN(ar.CFijoVariable) AS cf "
                           "FROM (SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, c.asient_c, c.codcli_c, c.seccio_c, "
                           "MIN(d.subnum_d) AS primero FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c "
                           "AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c INNER JOIN ArticulosFac ar ON ar.Codigo = d.codart_d AND "
                           "ar.seccionid = c.seccio_c WHERE c.tipooo_c IN ('FC', 'NC', 'ND') AND c.seccio_c = ? AND c.fecemi_c >= ? "
                           "GROUP BY c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, c.asient_c, c.codcli_c, c.seccio_c) v "
                           "INNER JOIN DetFac d ON d.tipooo_d = v.tipooo_c AND d.letraa_d = v.letraa_c AND d.sucurs_d = v.sucurs_c AND "
                           "d.numero_d = v.numero_c AND d.subnum_d = v.primero "
                           "INNER JOIN ArticulosFac ar ON ar.Codigo = d.codart_d AND ar.seccionid = v.seccio_c "
                           "INNER JOIN Clientes cl ON cl.ClienteId = v.codcli_c "
                           "INNER JOIN Asientos a ON a.NroAsiento = v.asient_c AND a.Fecha = v.fecemi_c "
                           "LEFT JOIN AsientosFabrica f ON f.AsientoId = a.AsientoId WHERE f.AsientoId IS NULL") +
                fuera + QStringLiteral(" GROUP BY a.AsientoId, a.NroAsiento, a.Debe, a.Haber ORDER BY a.NroAsiento, a.AsientoId"),
            v);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The income account is chosen by the client's number with the same 6000 limit as in
            // the dairy entry, but without looking at formaa.
            const qint64 cuenta = rs.Valor(4).toLongLong() < 6000 ? ValorCostos("LacteosCuentaIngresosSocios", 612) : ValorCostos("LacteosCuentaIngresos", 613);
            // Debit and credit are copied from the ledger line, so the cost row stays on its side.
            // The location is fixed at 1 here instead of being looked up in the table of ranges.
            FilaCostos(rs.Valor(0), rs.Valor(1).toLongLong(), cuenta, {rs.Valor(5), rs.Valor(6), 1, rs.Valor(7), rs.Valor(8), rs.Valor(9)},
                       Importe::Desde(rs.Valor(2)), Importe::Desde(rs.Valor(3)));
        }
        // One commit for the whole run: a failure on any row leaves none of the rows of this run
        // behind.
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.GeneraContaCostos"))
}

// Saves the pending batch and adds a single cost row, for the ledger line with the highest
// AsientoId in it. The six codes come from the caller and are stored in parameter order.
void clsFacturador::CargaContabildadFabrica(Recordset& rsc, int UNegocio, int Producto, int Localizacion, int Iva, int Mercado, int FijoVariable) {
    try {
        if (rsc.IsNothing() || rsc.RecordCount() == 0) return;
        // The batch is saved before the ids are read because the cost row must point to a ledger
        // line that is already stored.
        rsc.UpdateBatch();
        QVariant id, nro, cuenta;
        Importe debe, haber;
        qint64 mayor = -1;
        for (rsc.MoveFirst(); !rsc.Eof(); rsc.MoveNext()) {
            const qint64 a = rsc.Valor(QStringLiteral("AsientoId")).toLongLong();
            // Keeps the row with the highest id whatever the order of the set: ids 7, 9, 8 end
            // with 9. On a tie the later row replaces the earlier one.
            if (a < mayor) continue;
            mayor = a;
            id = rsc.Valor(QStringLiteral("AsientoId"));
            nro = rsc.Valor(QStringLiteral("NroAsiento"));
            cuenta = rsc.Valor(QStringLiteral("CuentaContableId"));
            debe = Importe::Desde(rsc.Valor(QStringLiteral("Debe")));
            haber = Importe::Desde(rsc.Valor(QStringLiteral("Haber")));
        }
        FilaCostos(id, nro.toLongLong(), cuenta.toLongLong(), {UNegocio, Producto, Localizacion, Iva, Mercado, FijoVariable}, debe, haber);
    } catch (...) {
        // Se informa y no sube: quien graba el lote sigue con lo suyo.
        const ErrorErp e = Err::Actual();
        basError::ManejarError(e, e.Source + QStringLiteral(". Error al generar asiento de Fábrica | ") + e.Description);
    }
}

// Builds a text with the codes of the first matching cost row of an entry, by AsientoId. It
// returns an empty text when the entry has no cost row on the side searched.
QString clsFacturador::GetNroAsientoFab(qint64 NroAsiento, const QString& TipoComp, const QDate& FECHA) {
    try {
        const bool alHaber = TipoComp == QLatin1String("NC") || TipoComp == QLatin1String("PE");
        Recordset rs = GetRs(QStringLiteral("SELECT p.ImpCaja, f.SufijoIngEgr1Id, s.Codigo, s1.Codigo, s2.Codigo, s3.Codigo, s4.Codigo FROM Asientos a "
                                            "INNER JOIN AsientosFabrica f ON f.AsientoId = a.AsientoId "
                                            "LEFT JOIN PlanCuentas p ON p.CuentaContableId = f.CuentaContableId "
                                            "LEFT JOIN SufijosIngEgr s ON s.SufijoIngEgrId = f.SufijoIngEgr2Id "
                                            "LEFT JOIN Sufijos s1 ON s1.SufijoId = f.Sufijo1Id LEFT JOIN Sufijos s2 ON s2.SufijoId = f.Sufijo2Id "
                                            "LEFT JOIN Sufijos s3 ON s3.SufijoId = f.Sufijo3Id LEFT JOIN Sufijos s4 ON s4.SufijoId = f.Sufijo4Id "
                                            "WHERE a.NroAsiento = ? AND a.Fecha = ? AND ") +
                                 (alHaber ? QStringLiteral("a.Haber > 0") : QStringLiteral("a.Debe > 0")) + QStringLiteral(" ORDER BY a.AsientoId"),
                             {NroAsiento, QDateTime(FECHA, QTime(0, 0))});
        if (rs.Eof()) return QString();
        const auto texto = [&rs](int i) { return rs.Valor(i).isNull() ? QString() : rs.Valor(i).toString().trimmed(); };
        // There are always seven pieces, so each keeps its position even when one is empty: with
        // the fourth missing, the result looks like "1 - 2 - 3 -  - 4 - 5 - 6". The second is the
        // stored id itself, not a code looked up in a table.
        return QStringList{texto(0), QString::number(rs.Valor(1).toLongLong()), texto(2), texto(3), texto(4), texto(5), texto(6)}.join(QStringLiteral(" - "));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.GetNroAsientoFab"))
}

// Registers two commands behind the same check, conCostos. The handlers capture it by value
// because they run after this block has ended.
ERP_REGISTRAR {
    const auto conCostos = [] {
        // The option is read each time a command runs, not at registration, so both commands can
        // be registered before a session's options are known.
        if (Opcion(QStringLiteral("InstAsientosFabrica"))) return true;
        Dialogos::Mensaje(QStringLiteral("Los asientos por centros de costo no están habilitados en esta instalación"), Dialogos::Informacion);
        return false;
    };
    Palabras::Registrar(QStringLiteral("CONTABILIZAR_LACTEOS"), QStringLiteral("mnuIntereses"),
                        {Palabras::Texto(QStringLiteral("Comprobante (tipo-letra-punto-número)"))}, [conCostos](const Palabras::Respuestas& r) {
                            if (!conCostos()) return;
                            const QStringList k = r.Texto(0).split(QLatin1Char('-'));
                            // Exactly four pieces are needed: "FC-A-6-1" gives type FC, letter A,
                            // point 6 and number 1, while an extra hyphen gives five and is
                            // refused.
                            if (k.size() != 4) {
                                Dialogos::Mensaje(QStringLiteral("El comprobante se escribe tipo-letra-punto-número, por ejemplo FC-A-6-1"),
                                                  Dialogos::Critico);
                                return;
                            }
                            // Starts at 0, which is what GrabarAsientos receives as the entry
                            // number for the first line. The number that comes back isn't used
                            // here.
                            qint64 asiento = 0;
                            // Type and letter are put in capitals, so "fc-a-6-1" works as well. A
                            // point or number that isn't numeric becomes 0 and is searched for as
                            // such.
                            clsFacturador().GenerarContaLacteos(k[0].trimmed().toUpper(), k[1].trimmed().toUpper(), k[2].trimmed().toInt(),
                                                                k[3].trimmed().toLongLong(), asiento);
                        });
    Palabras::Registrar(QStringLiteral("COMPLETAR_COSTOS"), QStringLiteral("mnuIntereses"),
                        {Palabras::Fecha(QStringLiteral("Comprobantes emitidos desde")), Palabras::Entero(QStringLiteral("Sección"))},
                        [conCostos](const Palabras::Respuestas& r) {
                            if (!conCostos()) return;
                            // The answers are read by position, so these indexes must follow the
                            // order in which the date and the section are declared above.
                            clsFacturador().GeneraContaCostos(r.Fecha(0), r.EnteroInt(1));
                            Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
                        });
}
