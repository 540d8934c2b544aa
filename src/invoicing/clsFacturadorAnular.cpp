// Anulación de los comprobantes de venta: todas las preguntas primero, después una transacción
// devuelve el stock y los pendientes de los orígenes, anula el asiento, el IVA y la cuenta
// corriente y deja el comprobante en "B" con importes 0 (nunca se borra). Lo que sigue (remitos
// valorizados, cartas de porte, fijaciones, pedido y comprobante X) va en transacciones propias.
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basComprobantesVenta.h"
#include "invoicing/clsFacturador.h"
#include <QSet>

using namespace basConexiones;

namespace {

const QString OrigenAnular = QStringLiteral("clsFacturador.AnularComprobante");

// Amounts reach the SQL layer inside a QVariant, so each Importe bound to a "?" or stored in a
// recordset field goes through this wrapper.
QVariant ImpA(const Importe& i) { return QVariant::fromValue(i); }

// The comparison is exact, with no trimming or case folding. AnularComprobante normalises the type
// to trimmed upper case first; a lower-case "fc" would match none of these lists.
bool EsDe(const QString& tipo, std::initializer_list<const char*> tipos) {
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

// Un renglón leído del comprobante a anular.
struct RenglonAnular {
    // The members are filled by position from the line query in AnularComprobante, so adding or
    // moving one means changing that braced initialiser as well.
    qint64 codart = 0;
    Importe cantid, penfac;
    // remfac holds the reference to the origin document as text. Empty and "0" both mean there is
    // no origin. movstk holds "SI" when this line moved stock.
    QString remfac, movstk;
    // This comes from the header or from the article, depending on whether the user is tied to a
    // section. Zero selects the stock update by deposit, any other value the update by section.
    qint64 seccion = 0;
    // Kept as a QVariant because the check on settled invoices needs to tell a null mark from an
    // empty one.
    QVariant marca3;
};

// Las filas de cuenta corriente del asiento y, si hay, las otras cuotas del mismo comprobante.
struct CuotasAnular {
    // False when the entry has no current account rows on that date; the key fields below are then
    // unset and must not be used.
    bool hayFilas = false;
    QVariant prefijo, nro, letra, cliente;
    bool otrasCuotas = false;
};

// Takes the document key from the first row of the entry on the given date, by CtaCteId, and then
// counts rows with that same key on other dates. It runs before the main transaction because its
// result decides whether the user is asked about instalments.
CuotasAnular LeerCuotas(qint64 asiento, const QDate& fecha) {
    CuotasAnular c;
    // Dates are bound as midnight timestamps and compared with equality, here and in the other
    // queries, so a stored date with a time part would not match.
    Recordset rs = GetRs(QStringLiteral("SELECT Prefijo, Nro, Letra, ClienteId FROM CtaCte WHERE NroAsiento = ? AND Fecha = ? ORDER BY CtaCteId"),
                         {asiento, QDateTime(fecha, QTime(0, 0))});
    if (rs.Eof()) return c;
    c.hayFilas = true;
    c.prefijo = rs.Valor(0);
    c.nro = rs.Valor(1);
    c.letra = rs.Valor(2);
    c.cliente = rs.Valor(3);
    const qint64 restantes =
        GetRs(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ? "
                             "AND NOT (Fecha = ?)"),
              {asiento, c.prefijo, c.nro, c.letra, c.cliente, QDateTime(fecha, QTime(0, 0))})
            .Valor(0)
            .toLongLong();
    c.otrasCuotas = restantes > 1;
    return c;
}

// Una base central nombrada por la instalación o la configuración: tiene que existir (nunca se crea)
// y se registra como base de la empresa una vez.
QString BaseCentralAnular(const QString& base) {
    // A blank or unknown name throws a business error instead of being skipped, so a misconfigured
    // central base stops the caller before it touches any rows there.
    if (base.trimmed().isEmpty() || !ExisteBase(base.trimmed()))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + base.trimmed());
    static QSet<QString> registradas;
    // The set lives as long as the process and its keys are lower case, so "Central" and "CENTRAL"
    // count as one base. The name is added after RegistrarBase returns; if that call throws, the
    // next attempt registers it again.
    if (!registradas.contains(base.trimmed().toLower())) {
        RegistrarBase(base.trimmed(), QStringLiteral("empresa"));
        registradas.insert(base.trimmed().toLower());
    }
    return base.trimmed();
}

// La provisión en la base central: fuera sus filas de cuenta corriente e IVA y su asiento en 0.
void AnularEnCentral(const QString& base, qint64 asiento, int sucurs, qint64 numero, const QString& letra, const QVariant& cliente,
                     const QDateTime& fecha) {
    // The order of these five values must follow the placeholders of both DELETE statements below.
    // The entry rows are located differently, by number, client and date.
    const Valores clave{asiento, sucurs, numero, letra, cliente};
    Ejecutar(QStringLiteral("DELETE FROM %1 WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ?")
                 .arg(Tabla(base, QStringLiteral("CtaCte"))),
             clave);
    Ejecutar(QStringLiteral("DELETE FROM %1 WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ?")
                 .arg(Tabla(base, QStringLiteral("IVA"))),
             clave);
    const QString asientos = Tabla(base, QStringLiteral("Asientos"));
    Recordset rs = GetRsT(QStringLiteral("SELECT AsientoId, NotaExplicativa FROM %1 WHERE NroAsiento = ? AND ClienteId = ? AND Fecha = ?").arg(asientos),
                          {asiento, cliente, fecha});
    // Entry lines are kept with zero amounts and marked in their note. The note is cut to 50
    // characters: one of 45 plus the 10 of " Cancelado" would be 55, so it ends in " Canc".
    for (; !rs.Eof(); rs.MoveNext())
        Ejecutar(QStringLiteral("UPDATE %1 SET Debe = 0, Haber = 0, DebeEsp = 0, HaberEsp = 0, NotaExplicativa = ? WHERE AsientoId = ?").arg(asientos),
                 {(rs.Valor(1).toString().trimmed() + QStringLiteral(" Cancelado")).left(50), rs.Valor(0)});
}

// Condición de la clave de un comprobante en una de sus tres tablas.
QString ClaveAnular(const QChar sufijo) {
    // One argument replaces all five %1 marks, so 'c' gives tipooo_c, letraa_c, sucurs_c, numero_c
    // and fecemi_c. The placeholders must stay in the order of valoresClave: type, letter, point
    // of sale, number, date.
    return QStringLiteral("tipooo_%1 = ? AND letraa_%1 = ? AND sucurs_%1 = ? AND numero_%1 = ? AND fecemi_%1 = ?").arg(sufijo);
}

} // namespace

// Number and date are both needed for a match; the same entry number on another day does not
// count.
bool clsFacturador::Existe_Asiento(qint64 Nro, const QDate& FECHA) {
    return !GetRsT(QStringLiteral("SELECT AsientoId FROM Asientos WHERE NroAsiento = ? AND Fecha = ?"), {Nro, QDateTime(FECHA, QTime(0, 0))}).Eof();
}

// The argument is the AsientoId of a single entry line, not the entry number that Existe_Asiento
// takes. AnularContab relies on the same id to reach the matching AsientosFabrica row.
bool clsFacturador::Existe_Asiento_Costos(qint64 AtoId) {
    return !GetRsT(QStringLiteral("SELECT AsientoId FROM AsientosFabrica WHERE AsientoId = ?"), {AtoId}).Eof();
}

// Finds an entry by the document named in its concept text, for when the number stored on the
// document leads nowhere. Candidates are entries whose number, written as text, starts with
// Prefijo: 5 admits 5, 51 and 5020. They are tried from the highest number down, the first match
// wins, and 0 means none was found.
qint64 clsFacturador::BuscaAsiento(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, int Prefijo) {
    try {
        Recordset rs = GetRsT(QStringLiteral("SELECT DISTINCT NroAsiento, Concepto, Fecha FROM Asientos WHERE CAST(NroAsiento AS VARCHAR(20)) "
                                             "LIKE ? ORDER BY NroAsiento DESC"),
                              {QString::number(Prefijo) + QStringLiteral("%")});
        for (; !rs.Eof(); rs.MoveNext()) {
            // The concept is read from its end, so earlier text may contain dashes too.
            // "Ventas-FC-A-3-120" gives number 120, point of sale 3, letter A and type FC. Plain
            // "FC-A-3-120" has four parts and is skipped, since at least one part must come before
            // the type.
            const QStringList partes = rs.Valor(1).toString().split(QLatin1Char('-'));
            if (partes.size() < 5) continue;
            const int k = int(partes.size());
            bool okN = false, okP = false;
            const qint64 numero = partes[k - 1].trimmed().toLongLong(&okN);
            const qint64 punto = partes[k - 2].trimmed().toLongLong(&okP);
            // Once a concept has five parts, its last two must be numbers. One that breaks this
            // ends the whole search with an error; it is not passed over like the short ones.
            if (!okN || !okP)
                throw ErrorErp(13, QStringLiteral("El concepto del asiento %1 no termina en un punto de venta y un número")
                                                          .arg(rs.Valor(0).toLongLong()));
            // The letter is upper-cased here but the type is compared as given, so callers must
            // pass the type already in upper case.
            if (partes[k - 4].trimmed() == tipo && partes[k - 3].trimmed() == LETRA.toUpper() && punto == SUCURS && numero == NUMERO)
                return rs.Valor(0).toLongLong();
        }
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.BuscaAsiento"))
}

// Cancels the accounting of one entry in the current base: entry lines go to zero, VAT rows are
// zeroed or deleted, and current account rows are deleted. It opens no transaction of its own, so
// it must be called inside one. Prefijo matters just for the choice of VAT treatment, and cuotas
// extends the current account deletion to other dates.
void clsFacturador::AnularContab(qint64 lngNroASiento, const QDate& FECHA, bool Compras, int Prefijo, bool cuotas) {
    try {
        const QDateTime fecha(FECHA, QTime(0, 0));
        Recordset rs = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = ? AND Fecha = ?"), {lngNroASiento, fecha});
        const bool fabrica = Opcion(QStringLiteral("InstAsientosFabrica"));
        if (!rs.Eof()) {
            // The edits stay in the recordset until UpdateBatch writes them after the loop, while
            // the AsientosFabrica updates are executed at once. Both belong to the caller's
            // transaction, so an error between them leaves neither behind.
            for (; !rs.Eof(); rs.MoveNext()) {
                rs("Debe") = ImpA(Importe());
                rs("Haber") = ImpA(Importe());
                rs("DebeEsp") = ImpA(Importe());
                rs("HaberEsp") = ImpA(Importe());
                rs("NotaExplicativa") = (rs.Valor(QStringLiteral("NotaExplicativa")).toString().trimmed() + QStringLiteral(" Cancelado")).left(50);
                if (fabrica)
                    Ejecutar(QStringLiteral("UPDATE AsientosFabrica SET Debe = 0, Haber = 0 WHERE AsientoId = ?"), {rs.Valor(QStringLiteral("AsientoId"))});
            }
            rs.UpdateBatch();
        }
        // Three VAT outcomes. A sale normally keeps its row, with zero amounts and moved to the
        // client whose NroCtaCte is 100000. A purchase row is deleted. A sale at the provisional
        // point of sale is also deleted when user option 64 is "S".
        if (!Compras && (Prefijo != basComprobantesVenta::PuntoVentaProvisorio || basFunciones::OpcionUsuario(64).trimmed() != QLatin1String("S"))) {
            Ejecutar(QStringLiteral("UPDATE IVA SET ClienteId = (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 100000), Exento = 0, "
                                    "NoGravado = 0, Gravado = 0, IVAInsc = 0, IVANoInsc = 0, Total = 0, IVAInscPje = 0, IVANoInscPje = 0, "
                                    "ImpInterno = 0, PercepIVA = 0, PercepIVAPje = 0 WHERE NroAsiento = ? AND Fecha = ?"),
                     {lngNroASiento, fecha});
        } else if (Compras) {
            // Purchases are matched on DDJJ instead of Fecha, so the date passed in must be the
            // one stored in that column.
            Ejecutar(QStringLiteral("DELETE FROM IVA WHERE NroAsiento = ? AND DDJJ = ?"), {lngNroASiento, fecha});
        } else {
            Ejecutar(QStringLiteral("DELETE FROM IVA WHERE NroAsiento = ? AND Fecha = ?"), {lngNroASiento, fecha});
        }
        Recordset cc = GetRsT(QStringLiteral("SELECT Prefijo, Nro, Letra, ClienteId FROM CtaCte WHERE NroAsiento = ? AND Fecha = ? ORDER BY CtaCteId"),
                              {lngNroASiento, fecha});
        if (!cc.Eof()) {
            // The key of the first row has to be copied before the next DELETE, because that row
            // is among those deleted and the instalment deletion still needs it.
            const QVariantList primera{cc.Valor(0), cc.Valor(1), cc.Valor(2), cc.Valor(3)};
            Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE NroAsiento = ? AND Fecha = ?"), {lngNroASiento, fecha});
            // This second DELETE has no date condition, which is how it reaches instalments of the
            // same document that fall on other days. For an entry with rows on 1 March, 1 April
            // and 1 May, the first DELETE takes March and this one takes the other two.
            if (cuotas)
                Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ?"),
                         QVariantList{lngNroASiento} + primera);
        }
    }
    // Quien llama tiene la transacción en su guardia: al subir el error se deshace.
    ERP_RELANZAR(QStringLiteral("clsFacturador.AnularContab"))
}

// Control runs in three stages. First come the checks and nearly all the questions, where a
// refusal returns with nothing written. Then one transaction reverses stock, pending quantities
// and accounting and marks the document "B"; a failure there undoes it all and ends the method.
// Last come follow-up steps that commit separately, so a failure in one leaves the cancellation
// standing and skips the steps after it.
void clsFacturador::AnularComprobante(const QString& tipoDado, const QString& letraDada, int sucurs, qint64 numero, const QDate& fechaDada) {
    const QString tipo = tipoDado.trimmed().toUpper(), letra = letraDada.trimmed().toUpper();
    const QDateTime fecha(fechaDada, QTime(0, 0));
    // Readable key for messages, such as FC-A-3-120. It omits the date, which valoresClave does
    // include when searching.
    const QString clave = QStringLiteral("%1-%2-%3-%4").arg(tipo, letra).arg(sucurs).arg(numero);
    const QVariantList valoresClave{tipo, letra, sucurs, numero, fecha};
    const bool op64 = basFunciones::OpcionUsuario(64).trimmed() == QLatin1String("S");

    // 1. Avisos de los comprobantes fiscales.
    if (EsDe(tipo, {"FC", "NC", "ND"})) {
        if ((basFunciones::OpcionUsuario(22).trimmed() == QLatin1String("S") || basFunciones::OpcionUsuario(23).trimmed() == QLatin1String("S") ||
             op64) &&
            sucurs != basComprobantesVenta::PuntoVentaProvisorio) {
            // Cancel merely shows the warning again, so this acts as a notice to acknowledge. The
            // ways to back out are the questions further down.
            while (Dialogos::Mensaje(QStringLiteral("ADVERTENCIA. Por su configuración no correspondería anular el comprobante."),
                                     Dialogos::Critico | Dialogos::AceptarCancelar | 256) != Dialogos::RespAceptar) {
            }
        }
        if (op64) {
            Recordset num = GetRs(QStringLiteral("SELECT SucursElectronica FROM %1 WHERE coduse = ?")
                                      .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                                  {Sistema().UsuarioId});
            // The null test matters because a null converts to 0 and would then match a point of
            // sale numbered 0. The warnings apply when the document's point of sale equals the one
            // in the current user's row.
            if (!num.Eof() && !num.Valor(0).isNull() && num.Valor(0).toLongLong() == sucurs) {
                Dialogos::Mensaje(QStringLiteral("No se puede anular un coprobante que ya fue autorizado por afip"), Dialogos::Informacion);
                if (Dialogos::Mensaje(QStringLiteral("Desea continuar...?"), Dialogos::SiNo | Dialogos::Pregunta | 256) != Dialogos::RespSi) return;
                if (Dialogos::Mensaje(QStringLiteral("Esto puede causar inconsistecias en su facturación. Continua?"),
                                      Dialogos::SiNo | Dialogos::Critico | 256) == Dialogos::RespNo)
                    return;
            }
        }
    }
    // 2 y 3. El encabezado y la confirmación.
    Recordset cab = GetRs(QStringLiteral("SELECT * FROM CabFac WHERE ") + ClaveAnular(QLatin1Char('c')), valoresClave);
    // The date is part of the key, so a correct number with the wrong issue date ends here too;
    // that is why the message shows the date.
    if (cab.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existe comprobante: ") + clave + QStringLiteral(" con fecha: ") + Formato::Fecha(fechaDada));
        return;
    }
    // Stops a second cancellation, which would return the stock and the pending quantities of the
    // origins twice.
    if (cab.Valor(QStringLiteral("estado_c")).toString().trimmed() == QLatin1String("B")) {
        Dialogos::Mensaje(QStringLiteral("El Comprobante: ") + clave + QStringLiteral(" ya se encuentra cancelado"));
        return;
    }
    if (Dialogos::Mensaje(QStringLiteral("Está por ANULAR el Comprobante: ") + clave + QStringLiteral(", confirma...?"),
                          Dialogos::SiNo | Dialogos::Pregunta | 256) != Dialogos::RespSi)
        return;

    // 4. Los renglones y las opciones; todo lo que se pregunta, antes de la transacción.
    basFunciones::CargarConfigUsuario();
    // Zero means the user is not tied to a section. Then all lines are read and each takes the
    // section of the header; otherwise just the lines whose article belongs to the user's section
    // are read.
    const qint64 seccionUsuario = basFunciones::NumeroSeccionUsuario();
    const qint64 asiento = cab.Valor(QStringLiteral("asient_c")).toLongLong();
    const qint64 deposito = cab.Valor(QStringLiteral("depositoid_c")).toLongLong();
    const QString remfacC = cab.Valor(QStringLiteral("remfac_c")).toString();
    // The inner joins drop lines whose article is not in ArticulosFac, and all lines if the client
    // is missing from Clientes. If nothing is left, the integrity message below stops the
    // cancellation before any write.
    QString sql = QStringLiteral("SELECT d.codart_d, d.cantid_d, d.penfac_d, d.remfac_d, d.movstk_d, d.marca3_d, %1 AS seccion "
                                 "FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND "
                                 "c.sucurs_c = d.sucurs_d AND c.numero_c = d.numero_d AND c.fecemi_c = d.fecemi_d "
                                 "INNER JOIN ArticulosFac a ON d.codart_d = a.Codigo INNER JOIN Clientes b ON b.ClienteId = c.codcli_c "
                                 "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c = ? "
                                 "AND c.estado_c <> 'B'")
                      .arg(seccionUsuario == 0 ? QStringLiteral("c.seccio_c") : QStringLiteral("a.seccionid"));
    Valores v = valoresClave;
    // The extra condition and its value are added together and after the five key values, because
    // placeholders are bound by position.
    if (seccionUsuario != 0) {
        sql += QStringLiteral(" AND a.seccionid = ?");
        v << seccionUsuario;
    }
    sql += QStringLiteral(" ORDER BY a.Nombre, d.subnum_d");
    std::vector<RenglonAnular> renglones;
    // Column 6 (seccion) is read before column 5 (marca3_d) because the initialiser follows the
    // member order of RenglonAnular, not the order of the SELECT.
    for (Recordset rs = GetRs(sql, v); !rs.Eof(); rs.MoveNext())
        renglones.push_back({rs.Valor(0).toLongLong(), Importe::Desde(rs.Valor(1)), Importe::Desde(rs.Valor(2)), rs.Valor(3).toString().trimmed(),
                             rs.Valor(4).toString().trimmed(), rs.Valor(6).toLongLong(), rs.Valor(5)});
    // Later code depends on this exit: the order step reads renglones.front(), which needs at
    // least one line.
    if (renglones.empty()) {
        Dialogos::Mensaje(QStringLiteral("Error de integridad"), Dialogos::Critico);
        return;
    }
    const bool liquidos = Opcion(QStringLiteral("OpcionLiquidosProducto")) && tipo == QLatin1String("FC");
    bool liberarLiquidadas = false;
    // For "FC" documents with this option on, points of sale 8, 21 and 4 hold the documents that
    // settle others, and 7, 17 and 1 the ones that can be settled. The two groups do not overlap,
    // so liberarLiquidadas and liquidada are never both true.
    if (liquidos && (sucurs == 8 || sucurs == 21 || sucurs == 4)) {
        if (Dialogos::Mensaje(QStringLiteral("Esta por anular un liquido producto, se liberaran las facturas que estan asociadas, continua?"),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        liberarLiquidadas = true;
    }
    const bool liquidada = liquidos && (sucurs == 7 || sucurs == 17 || sucurs == 1);
    // One line with both an origin and a non-null mark blocks the whole document. The settling
    // document has to be cancelled first, since that is what sets marca3_d back to NULL.
    if (liquidada)
        for (const auto& r : renglones)
            if (!r.remfac.isEmpty() && r.remfac != QLatin1String("0") && !r.marca3.isNull()) {
                Dialogos::Mensaje(QStringLiteral("Imposible anular. Factura ya incluida en un liquido producto."), Dialogos::Informacion);
                return;
            }
    // La contabilidad: cuál asiento se anula y, si tiene cuotas, si van también.
    const bool contable = EsDe(tipo, {"FC", "NC", "ND", "PS", "PE", "LP"});
    // Zero means there is no local entry to cancel. It stays so for central provisions and when no
    // entry is found, and the document is then cancelled without calling AnularContab.
    qint64 asientoAnular = 0;
    bool cuotas = false;
    // Provisiones contabilizadas en una base central: allá se anulan sus filas.
    QString baseCentral;
    // Two setups send the accounting to a central base: the provisions option, for PS at the
    // provisional point of sale, and user option 39 set to "N", for PE or PS while working in the
    // base named under Rutas/DataBase. If the configured name is empty, the local path is used.
    if (contable && Opcion(QStringLiteral("OpcionProvisionesCentrales")) && tipo == QLatin1String("PS") &&
        sucurs == basComprobantesVenta::PuntoVentaProvisorio)
        baseCentral = ValorOpcion(QStringLiteral("OpcionProvisionesCentrales"), QStringLiteral("Base"));
    else if (contable && basFunciones::OpcionUsuario(39).trimmed() == QLatin1String("N") && EsDe(tipo, {"PE", "PS"}) &&
             basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed().compare(Sistema().strBase.trimmed(),
                                                                                                               Qt::CaseInsensitive) == 0)
        baseCentral = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Central2"));
    if (contable && !baseCentral.isEmpty()) {
        try {
            // Resolved before the transaction so that a bad name stops the process with nothing
            // changed. If the call throws, baseCentral keeps the configured name and the
            // ExisteBase check that follows ends the method.
            baseCentral = BaseCentralAnular(baseCentral);
        }
        ERP_MANEJAR(OrigenAnular)
        if (!ExisteBase(baseCentral)) return;
    } else if (contable) {
        // The entry number stored in the header is trusted when it exists on the document's date.
        // Otherwise the search by concept proposes another, which is used just with the user's
        // agreement.
        if (!GetRs(QStringLiteral("SELECT AsientoId FROM Asientos WHERE NroAsiento = ? AND Fecha = ?"), {asiento, fecha}).Eof()) {
            asientoAnular = asiento;
        } else {
            // A short transaction wraps the search and is rolled back straight away, so it is
            // closed before the next dialog waits for an answer.
            Transaccion lectura;
            // Option 29 supplies the leading digits of the entry numbers to search. Text that is
            // not a number converts to 0, which looks for entries starting with "0".
            const qint64 hallado = BuscaAsiento(tipo, letra, sucurs, numero, basFunciones::OpcionUsuario(29).trimmed().toInt());
            lectura.Rollback();
            if (hallado != 0) {
                if (Dialogos::Mensaje(QStringLiteral("No coincide el asiento de la factura con la contabilidad (Factura:%1 - Asiento:%2). El sistema "
                                                     "propone anular el asiento:%2. Verifique en Conciliación")
                                          .arg(asiento)
                                          .arg(hallado),
                                      Dialogos::SiNo | Dialogos::Informacion | 256) != Dialogos::RespSi)
                    return;
                asientoAnular = hallado;
            }
        }
        if (asientoAnular != 0) {
            const CuotasAnular c = LeerCuotas(asientoAnular, fechaDada);
            // The answer is kept in cuotas for AnularContab. A "no" does not stop the
            // cancellation; it limits the current account deletion to the rows on the document's
            // date.
            if (c.hayFilas && c.otrasCuotas)
                cuotas = Dialogos::Mensaje(QStringLiteral("Este comprobente se originó en cuotas...?"), Dialogos::SiNo | Dialogos::Pregunta) ==
                         Dialogos::RespSi;
        }
    }

    try {
        Transaccion t;
        // 5. El comprobante del corredor que lo nombra.
        const int barra = remfacC.indexOf(QLatin1Char('/'));
        // The id is the text after the first slash, so "C/57" gives 57. The slash is required
        // because without one indexOf returns -1 and mid(0) would take the whole reference as the
        // id.
        if (Opcion(QStringLiteral("InstArreglosCorredor")) && barra >= 0) {
            const qint64 id = remfacC.mid(barra + 1).trimmed().toLongLong();
            const QString tiprem = cab.Valor(QStringLiteral("tiprem_c")).toString().trimmed().toUpper();
            // tiprem_c tells which of the two references to clear. With any other value the row is
            // left as it is.
            if (tiprem == QLatin1String("VENDEDOR"))
                Ejecutar(QStringLiteral("UPDATE c_comprobantes SET compvend = '' WHERE comprobanteid = ?"), {id});
            else if (tiprem == QLatin1String("COMPRADOR"))
                Ejecutar(QStringLiteral("UPDATE c_comprobantes SET compcomp = '' WHERE comprobanteid = ?"), {id});
        }
        // 7. El stock vuelve si el comprobante lo movió.
        bool op7 = basFunciones::OpcionUsuario(7).trimmed() == QLatin1String("S");
        const bool op39G = basFunciones::OpcionUsuario(39).trimmed() == QLatin1String("G");
        // The types listed return stock whatever option 7 says. PS and PE lose that privilege when
        // option 39 is "G" and then depend on option 7 like an FC: a PS with "G" and option 7 not
        // "S" returns nothing.
        if (EsDe(tipo, {"RS", "RE", "PE", "PS", "XS", "XE"}) && !(EsDe(tipo, {"PS", "PE"}) && op39G)) op7 = true;
        // 8. Las facturas que tomó el líquido producto quedan libres.
        if (liberarLiquidadas)
            Ejecutar(QStringLiteral("UPDATE DetFac SET marca3_d = NULL WHERE marca3_d LIKE ?"), {QStringLiteral("%1-%2-%3").arg(letra).arg(sucurs).arg(numero)});
        // 9. Renglones.
        const int signo = EsDe(tipo, {"PE", "XE", "NC", "RE"}) ? -1 : 1;
        for (const auto& r : renglones) {
            // Both conditions are needed: the line was recorded as having moved stock, and this
            // kind of document gives it back. Lines that fail still go on to restore their origin
            // below.
            if (r.movstk == QLatin1String("SI") && op7) {
                // The change is the opposite of the original movement. Cancelling an FC of 5 units
                // adds 5 to the stock; cancelling an NC of 5 subtracts 5.
                const Importe cambio = signo > 0 ? r.cantid : -r.cantid;
                if (r.seccion == 0) {
                    if (deposito > 0) {
                        // COALESCE treats a null balance as 0; without it, null plus the quantity
                        // would stay null and the return would be lost.
                        Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE DepositoId = ? AND ArticuloFacId IN "
                                                "(SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?)"),
                                 {ImpA(cambio), deposito, r.codart});
                    } else {
                        // Sin depósito guardado: al depósito de menor id del artículo (nunca a todos).
                        Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE StockFacId = (SELECT MIN(s.StockFacId) "
                                                "FROM StockFac s INNER JOIN ArticulosFac a ON a.ArticuloFacId = s.ArticuloFacId WHERE a.Codigo = ? "
                                                "AND s.DepositoId = (SELECT MIN(s2.DepositoId) FROM StockFac s2 INNER JOIN ArticulosFac a2 ON "
                                                "a2.ArticuloFacId = s2.ArticuloFacId WHERE a2.Codigo = ?))"),
                                 {ImpA(cambio), r.codart, r.codart});
                    }
                } else {
                    // The article is looked up by code and section together, so a row with the
                    // same code in another section keeps its stock.
                    Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId IN "
                                            "(SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ? AND seccionid = ?)"),
                             {ImpA(cambio), r.codart, r.seccion});
                }
            }
            // The stock has already been handled at this point. Lines without an origin have
            // nothing more to restore.
            if (r.remfac.isEmpty() || r.remfac == QLatin1String("0")) continue;
            if (liquidada) {
                const int guion = r.remfac.indexOf(QLatin1Char('-'));
                // The reference is cut by position: two leading characters, the point of sale up
                // to the dash, then at most eight characters of number. "RE0004-00001234" gives
                // point of sale 4 and number 1234.
                const qint64 puntoRe = r.remfac.mid(2, guion - 2).trimmed().toLongLong();
                const qint64 numeroRe = r.remfac.mid(guion + 1, 8).trimmed().toLongLong();
                const Valores cRe{puntoRe, numeroRe, r.codart};
                // The pending quantity is restored when exactly one row matches. With none or
                // several, nothing is changed, since the row to credit could not be told apart.
                if (GetRsT(QStringLiteral("SELECT COUNT(*) FROM detfacp WHERE tipooo_dp = 'RE' AND sucurs_dp = ? AND numero_dp = ? AND CODART_DP = ?"), cRe)
                        .Valor(0)
                        .toLongLong() == 1)
                    Ejecutar(QStringLiteral("UPDATE detfacp SET penfac_dp = COALESCE(penfac_dp, 0) + ? WHERE tipooo_dp = 'RE' AND sucurs_dp = ? "
                                            "AND numero_dp = ? AND CODART_DP = ?"),
                             Valores{ImpA(r.cantid)} + cRe);
                const QString propia = QStringLiteral("FC-%1-%2-%3").arg(letra).arg(sucurs).arg(numero);
                // The reference may sit anywhere inside remfac_d, hence the wildcards at both
                // ends. EscaparLike is applied to the reference alone, so that those two keep
                // their meaning.
                Recordset liq = GetRsT(QStringLiteral("SELECT * FROM DetFac WHERE remfac_d LIKE ?"), {QStringLiteral("%") + EscaparLike(propia) + QStringLiteral("%")});
                for (; !liq.Eof(); liq.MoveNext()) {
                    const Importe propiaCant = Importe::Desde(liq.Valor(QStringLiteral("cantid_d")));
                    const Importe pend = Importe::Desde(liq.Valor(QStringLiteral("penfac_d")));
                    liq("remfac_d") = liq.Valor(QStringLiteral("remfac_d")).toString().remove(propia);
                    // If the line's quantity equals its pending amount, it becomes the cancelled
                    // quantity; otherwise the two are added with the pending amount as ceiling.
                    // With 20 cancelled and 100 pending, 30 becomes 50, 90 becomes 100 instead of
                    // 110, and 100 becomes 20.
                    liq("cantid_d") = ImpA(propiaCant == pend ? r.cantid : std::min(r.cantid + propiaCant, pend));
                }
                liq.UpdateBatch();
                // The reference format handled here differs from the dashed one parsed below, so
                // these lines must not fall through.
                continue;
            }
            const QStringList o = r.remfac.split(QLatin1Char('-'));
            // An origin needs type, letter, point of sale and number. Shorter references are
            // ignored without an error, and parts after the fourth are not used.
            if (o.size() < 4) continue;
            const QString tipoO = o[0].trimmed(), letraO = o[1].trimmed();
            const qint64 puntoO = o[2].trimmed().toLongLong(), numeroO = o[3].trimmed().toLongLong();
            const Valores claveO{tipoO, letraO, puntoO, numeroO};
            if (tipo == QLatin1String("LP")) {
                // Cancelling an LP sets the origin's lines for this article back to state "A"; no
                // pending quantity is touched.
                Ejecutar(QStringLiteral("UPDATE DetFac SET estado_d = 'A' WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? AND codart_d = ?"),
                         claveO + Valores{r.codart});
            } else if (tipoO == QLatin1String("OT")) {
                // The order is matched by the text of the fourth part, not by numeroO, so leading
                // zeros survive: "0042" is searched as written, not as 42.
                Ejecutar(QStringLiteral("UPDATE OT_OrdenesTrabajo SET %1 = '' WHERE codigo = ?")
                             .arg(EsDe(tipo, {"FC", "PS"}) ? QStringLiteral("facturanro") : QStringLiteral("remitonro")),
                         {o[3].trimmed()});
            } else {
                Recordset lin = GetRsT(QStringLiteral("SELECT subnum_d FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? "
                                                      "AND codart_d = ? ORDER BY subnum_d"),
                                       claveO + Valores{r.codart});
                if (lin.Eof()) continue;
                QString columnas;
                // The pair of document type and origin type decides which pending columns grow
                // back. FC, PS and RS restore both penfac_d and penrem_d when they come from a PR.
                // Other origins get penfac_d back from FC or PS, and penrem_d from RS. NC and PE
                // restore penacr_d.
                if (EsDe(tipo, {"FC", "PS"})) columnas = tipoO == QLatin1String("PR") ? QStringLiteral("penfac_d,penrem_d") : QStringLiteral("penfac_d");
                else if (tipo == QLatin1String("RS")) {
                    if (tipoO == QLatin1String("PR")) columnas = QStringLiteral("penrem_d,penfac_d");
                    else if (!(sucurs == 20 && tipoO == QLatin1String("PD") && Opcion(QStringLiteral("OpcionRemitosValorizados"))))
                        columnas = QStringLiteral("penrem_d");
                } else if (EsDe(tipo, {"NC", "PE"})) columnas = QStringLiteral("penacr_d");
                // Types with no column, such as ND or RE, and an RS of point of sale 20 that came
                // from a PD under the OpcionRemitosValorizados option, leave the origin untouched.
                if (columnas.isEmpty()) continue;
                QStringList sets;
                for (const QString& c : columnas.split(QLatin1Char(','))) sets << QStringLiteral("%1 = COALESCE(%1, 0) + ?").arg(c);
                Valores vals;
                // One copy of the quantity is bound for each SET column, ahead of the key. With
                // "penfac_d,penrem_d" and 5 units the values are 5, 5, the four key values and
                // subnum_d.
                for (int k = 0; k < sets.size(); ++k) vals << ImpA(r.cantid);
                Ejecutar(QStringLiteral("UPDATE DetFac SET %1 WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? AND subnum_d = ?")
                             .arg(sets.join(QStringLiteral(", "))),
                         vals + claveO + Valores{lin.Valor(0)});
            }
        }
        // 11. Contabilidad.
        if (contable && !baseCentral.isEmpty())
            AnularEnCentral(baseCentral, asiento, sucurs, numero, letra, cab.Valor(QStringLiteral("codcli_c")), fecha);
        else if (contable && asientoAnular != 0) AnularContab(asientoAnular, fechaDada, false, asientoAnular == asiento ? sucurs : 0, cuotas);
        // 12. El comprobante queda anulado.
        Ejecutar(QStringLiteral("UPDATE CabFac SET estado_c = 'B', leyend_c = 'COMPROBANTE CANCELADO' WHERE ") + ClaveAnular(QLatin1Char('c')), valoresClave);
        // Header, totals and lines must reach state "B" together, which is why the three updates
        // share the transaction with the reversals above.
        Ejecutar(QStringLiteral("UPDATE TotFac SET gravad_t = 0, ivains_t = 0, totall_t = 0, estado_t = 'B' WHERE ") + ClaveAnular(QLatin1Char('t')),
                 valoresClave);
        // Prices, taxes and totals go to zero, but cantid_d and remfac_d are not in the list, so
        // the cancelled lines still show what was moved and from which document.
        Ejecutar(QStringLiteral("UPDATE DetFac SET presde_d = 0, precde_d = 0, totall_d = 0, tiva21_d = 0, tiva10_d = 0, tgravad_d = 0, "
                                "texento_d = 0, estado_d = 'B' WHERE ") + ClaveAnular(QLatin1Char('d')),
                 valoresClave);
        t.Commit();
    } catch (...) {
        // An exception leaves the try block before Commit, so its Transaccion is destroyed
        // uncommitted. Returning here keeps the follow-up steps from running for a document that
        // is still valid.
        basError::ManejarError(OrigenAnular);
        return;
    }

    // 13 a 16: cada uno en su transacción; el comprobante ya quedó anulado.
    QString paso;
    // paso names the step in progress and must be set before each one, because the catch block
    // uses it to tell the user what was left undone.
    try {
        paso = QStringLiteral("los remitos valorizados de la cuenta corriente");
        // Two cases qualify: an RS of point of sale 20, and any RS or RE when a central base is
        // configured. In the first the rows are deleted locally only; in the second, both locally
        // and in the central base.
        if (Opcion(QStringLiteral("OpcionRemitosValorizados")) &&
            ((tipo == QLatin1String("RS") && sucurs == 20) || (EsDe(tipo, {"RS", "RE"}) && !ValorOpcion(QStringLiteral("OpcionRemitosValorizados"),
                                                                                                          QStringLiteral("Central")).isEmpty()))) {
            Transaccion t;
            Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE Nro = ? AND Prefijo = ? AND TipoComprobanteId = ? AND Letra = ? AND ClienteId = ? AND NroAsiento = ?"),
                     {numero, sucurs, cab.Valor(QStringLiteral("tipcom_c")), letra, cab.Valor(QStringLiteral("codcli_c")), asiento});
            // The local deletion is committed before the central base is resolved, so an error
            // about that base does not bring the local rows back.
            t.Commit();
            const QString central = ValorOpcion(QStringLiteral("OpcionRemitosValorizados"), QStringLiteral("Central"));
            if (!central.isEmpty() && !(tipo == QLatin1String("RS") && sucurs == 20)) {
                const QString base = BaseCentralAnular(central);
                Transaccion tc;
                // The central rows are matched by issue date, where the local deletion uses letter
                // and entry number.
                Ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nro = ? AND Prefijo = ? AND TipoComprobanteId = ? AND Fecha = ? AND ClienteId = ?")
                             .arg(Tabla(base, QStringLiteral("CtaCte"))),
                         {numero, sucurs, cab.Valor(QStringLiteral("tipcom_c")), fecha, cab.Valor(QStringLiteral("codcli_c"))});
                tc.Commit();
            }
        }
        paso = QStringLiteral("las cartas de porte");
        DelCartaPorte(tipo, letra, sucurs, numero);
        paso = QStringLiteral("las fijaciones");
        DelFijacion(tipo, letra, sucurs, numero);
        paso = QStringLiteral("el pedido de origen");
        // The option's value is a comma-separated list of user ids compared as exact text. "3,12"
        // enables user 12, while "3, 12" does not, because the space stays in the second item.
        const QStringList usuarios = ValorOpcion(QStringLiteral("OpcionLiberaPedidoAlAnular")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The order is taken from the first line alone, in the article name order of the line
        // query.
        const QStringList o = renglones.front().remfac.split(QLatin1Char('-'));
        if (Opcion(QStringLiteral("OpcionLiberaPedidoAlAnular")) && usuarios.contains(QString::number(Sistema().UsuarioId)) && o.size() >= 4) {
            const Valores claveP{o[0].trimmed(), o[1].trimmed(), o[2].trimmed().toLongLong(), o[3].trimmed().toLongLong()};
            const QString condicion = QStringLiteral(" WHERE tipooo_cp = ? AND letraa_cp = ? AND sucurs_cp = ? AND numero_cp = ?");
            // The reference may name any kind of document. The questions appear just when that key
            // exists in cabped.
            if (!GetRs(QStringLiteral("SELECT tipooo_cp FROM cabped") + condicion, claveP).Eof()) {
                const QString pedido = QStringList{o[0], o[1], o[2], o[3]}.join(QLatin1Char('-'));
                // There are three outcomes: cancel the order, release it for invoicing and
                // weighing, or release it for invoicing alone. Answering "no" twice still resets
                // factur_cp.
                QString cambio;
                if (Dialogos::Mensaje(QStringLiteral("Este comprobante está afectado al pedido ") + pedido + QStringLiteral(", desea anular el pedido...?"),
                                      Dialogos::SiNo | Dialogos::Informacion | 256) == Dialogos::RespSi)
                    cambio = QStringLiteral("estado_cp = 'B', leyend_cp = 'COMPROBANTE CANCELADO'");
                else if (Dialogos::Mensaje(QStringLiteral("Desea que el pedido ") + pedido + QStringLiteral(", quede apto para pesaje...?"),
                                           Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi)
                    cambio = QStringLiteral("factur_cp = 0, pesado_cp = 0, leyend_cp = 'MODIFICADO PARA REFACTURACION'");
                else
                    cambio = QStringLiteral("factur_cp = 0, leyend_cp = 'MODIFICADO PARA REFACTURACION'");
                // Opened after both dialogs, so no transaction is held while the user decides.
                Transaccion t;
                Ejecutar(QStringLiteral("UPDATE cabped SET ") + cambio + condicion, claveP);
                t.Commit();
            }
        }
        paso = QStringLiteral("el comprobante X de la base principal");
        // Must follow the commit above: AnulaX reads the state of this document again, and "B" is
        // what makes it look for the X document by reference.
        AnulaX(tipo, letra, sucurs, numero, seccionUsuario);
    } catch (...) {
        ErrorErp e = Err::Actual();
        e.Description = QStringLiteral("El comprobante %1 quedó anulado, pero no se completó %2: %3").arg(clave, paso, e.Description);
        // The error is reported as a business one, with the document key and the pending step in
        // front of the original text, so the user knows the cancellation itself went through.
        e.Number = Err::Negocio;
        basError::ManejarError(e, OrigenAnular);
    }
}

namespace {

// Borra los documentos de granos de un comprobante (cartas de porte o fijaciones) que el usuario confirma.
void BorrarGranosAnular(const QString& referencia, bool cartas) {
    // Both kinds of document share the same flow. The table and its id column are chosen here and
    // placed in the SQL text, since names cannot be bound as parameters; they come from these
    // fixed literals.
    const QString tabla = cartas ? QStringLiteral("CartasPorte") : QStringLiteral("Fijaciones");
    const QString id = cartas ? QStringLiteral("CartaPorteId") : QStringLiteral("FijacionId");
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM %1 WHERE Observaciones = ? ORDER BY %2").arg(tabla, id), {referencia});
    for (; !rs.Eof(); rs.MoveNext()) {
        // Numbers are padded with zeros to 4 and 8 digits: prefix 3 and number 120 are shown as
        // "0003 - 00000120".
        const QString pregunta = cartas ? QStringLiteral("Esta por eliminar un movimiento de cerales, Remito X - %1 - %2. Confirma...?")
                                              .arg(rs.Valor(QStringLiteral("Prefijo")).toLongLong(), 4, 10, QLatin1Char('0'))
                                              .arg(rs.Valor(QStringLiteral("Nro")).toLongLong(), 8, 10, QLatin1Char('0'))
                                        : QStringLiteral("Esta por eliminar una Fijacion de cerales, Confirma...?");
        // A refusal skips this document and goes on to the next. Each confirmed one commits
        // separately, so an error later in the loop does not restore those already deleted.
        if (Dialogos::Mensaje(pregunta, Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) continue;
        Transaccion t;
        // The CtaCteKg movements are found through the document's id, so they go first and the
        // document itself last, within one transaction.
        Ejecutar(QStringLiteral("DELETE FROM CtaCteKg WHERE %1 = ?").arg(id), {rs.Valor(id)});
        Ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, id), {rs.Valor(id)});
        t.Commit();
    }
}

} // namespace

// Documents are found by the exact text that Referencia builds from the key, compared with
// Observaciones, so an edited observation would no longer match.
void clsFacturador::DelCartaPorte(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO) {
    try {
        BorrarGranosAnular(basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO), true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.DelCartaPorte"))
}

void clsFacturador::DelFijacion(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO) {
    try {
        BorrarGranosAnular(basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO), false);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.DelFijacion"))
}

// Carries the cancellation over to the matching XS or XE in the main base: its stock is reversed
// and its three tables are marked "B". It does nothing when there is no counterpart, so callers
// need not check first.
void clsFacturador::AnulaX(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, qint64) {
    try {
        const QString principal = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed();
        // Leaves when no main base is configured, when it is "Empresas", or when the current base
        // is the main one and so has no other base to update.
        if (principal.isEmpty() || principal.compare(QStringLiteral("Empresas"), Qt::CaseInsensitive) == 0 ||
            principal.compare(Sistema().strBase, Qt::CaseInsensitive) == 0)
            return;
        if (!ExisteBase(principal)) return;
        const QString referencia = basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO);
        Recordset propia = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, estado_c FROM CabFac WHERE tipooo_c = ? AND "
                                                "letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                                 {tipo, LETRA, SUCURS, NUMERO});
        if (propia.Eof()) return;
        // Anulado: el X de la principal que lo nombra. Sin anular: su gemelo de la principal (la
        // misma clave), si el comprobante es un X. En los dos casos, un X que allá ya está anulado
        // no se toca (su stock ya volvió).
        const QString cabeceraPrincipal = QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, estado_c FROM %1 WHERE ")
                                              .arg(Tabla(principal, QStringLiteral("CabFac")));
        Recordset x = propia.Valor(4).toString().trimmed() == QLatin1String("B")
                          ? GetRs(cabeceraPrincipal + QStringLiteral("remfac_c = ?"), {referencia})
                          : GetRs(cabeceraPrincipal + QStringLiteral("tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                                  {propia.Valor(0), propia.Valor(1), propia.Valor(2), propia.Valor(3)});
        if (x.Eof() || x.Valor(4).toString().trimmed() == QLatin1String("B")) return;
        // This is the key of the X document found in the main base. When the search went by
        // reference it can differ from the key received, so the updates below must use this one.
        const QVariantList claveX{x.Valor(0), x.Valor(1), x.Valor(2), x.Valor(3)};
        const QString tipoX = claveX[0].toString().trimmed();
        if (tipoX != QLatin1String("XS") && tipoX != QLatin1String("XE")) return;
        // The issue date is not part of this condition, unlike ClaveAnular; the four values of
        // claveX identify the document here.
        const QString cond = QStringLiteral("tipooo_%1 = ? AND letraa_%1 = ? AND sucurs_%1 = ? AND numero_%1 = ?");
        Recordset lineas = GetRs(QStringLiteral("SELECT codart_d, cantid_d FROM %1 WHERE ").arg(Tabla(principal, QStringLiteral("DetFac"))) +
                                     cond.arg(QLatin1Char('d')),
                                 claveX);
        // Without lines the document in the main base is left as it was, header included.
        if (lineas.Eof()) return;
        // The statements below use bare table names, so they depend on this transaction being
        // opened on the main base. The earlier reads were outside it and had to qualify their
        // tables with Tabla.
        Transaccion t(principal);
        for (; !lineas.Eof(); lineas.MoveNext()) {
            const Importe c = Importe::Desde(lineas.Valor(1));
            // An XE is subtracted and an XS added back: 5 units give -5 and +5.
            Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId IN "
                                    "(SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?)"),
                     {ImpA(tipoX == QLatin1String("XE") ? -c : c), lineas.Valor(0)});
        }
        Ejecutar(QStringLiteral("UPDATE CabFac SET estado_c = 'B', leyend_c = 'COMPROBANTE CANCELADO' WHERE ") + cond.arg(QLatin1Char('c')), claveX);
        Ejecutar(QStringLiteral("UPDATE TotFac SET gravad_t = 0, ivains_t = 0, totall_t = 0, estado_t = 'B' WHERE ") + cond.arg(QLatin1Char('t')), claveX);
        Ejecutar(QStringLiteral("UPDATE DetFac SET presde_d = 0, precde_d = 0, totall_d = 0, tiva21_d = 0, tiva10_d = 0, tgravad_d = 0, "
                                "texento_d = 0, estado_d = 'B' WHERE ") + cond.arg(QLatin1Char('d')),
                 claveX);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.AnulaX"))
}

// Registers the cancellation as the command ANULAR_COMPROBANTE. The last list holds the
// confirmations the user may meet, each with its condition, and has to be kept in step with the
// dialogs above.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("ANULAR_COMPROBANTE"), QStringLiteral("mnuIntereses"),
                        {Palabras::Texto(QStringLiteral("Tipo de comprobante (FC, ND, NC, PS, RS...)")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::PuntoDeVenta(), Palabras::NumeroComprobante(), Palabras::Fecha(QStringLiteral("Fecha de emisión"))},
                        [](const Palabras::Respuestas& r) {
                            // Answers are read by position, so the order of the five prompts must
                            // match the parameters: type, letter, point of sale, number and issue
                            // date.
                            clsFacturador().AnularComprobante(r.Texto(0), r.Texto(1), r.EnteroInt(2), r.Entero(3), r.Fecha(4));
                        },
                        {QStringLiteral("ADVERTENCIA. Por su configuración no correspondería anular el comprobante. (si su configuración "
                                        "no lo permite)"),
                         QStringLiteral("Desea continuar...? (si ya fue autorizado)"),
                         QStringLiteral("Esto puede causar inconsistecias en su facturación. Continua? (si ya fue autorizado)"),
                         QStringLiteral("Está por ANULAR el Comprobante: …, confirma...?"),
                         QStringLiteral("Esta por anular un liquido producto, se liberaran las facturas que estan asociadas, continua? (si es "
                                        "un líquido producto)"),
                         QStringLiteral("No coincide el asiento de la factura con la contabilidad … Verifique en Conciliación (si el asiento "
                                        "no coincide)"),
                         QStringLiteral("Este comprobente se originó en cuotas...? (si tiene otras cuotas)"),
                         QStringLiteral("Este comprobante está afectado al pedido …, desea anular el pedido...? (si viene de un pedido)"),
                         QStringLiteral("Desea que el pedido …, quede apto para pesaje...? (si no anula el pedido)"),
                         QStringLiteral("Esta por eliminar un movimiento de cerales, Remito X - … Confirma...? (si tiene remitos de cereales)"),
                         QStringLiteral("Esta por eliminar una Fijacion de cerales, Confirma...? (si tiene fijaciones de cereales)")});
}
