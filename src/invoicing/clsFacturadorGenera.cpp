// Creación de los comprobantes de venta: numera, valoriza cada renglón y escribe encabezado,
// renglones, totales, stock, pendientes del origen, cuenta corriente, IVA, asiento y contadores en
// una transacción. Con la factura electrónica la autorización se pide después de confirmar.
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/PrecioExacto.h"
#include "invoicing/basComprobantesVenta.h"
#include "invoicing/basNumeracionVentas.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsContabilidad.h"
#include "ledger/basCtaCte.h"
#include <QHash>

using namespace basConexiones;
using namespace basPrecioExacto;

namespace {

// Turns a PedidoComprobante into a stored FC, ND, PS or RS and returns its reference, or an empty
// string when there is none to give. Lines are valued first and feed both the accumulators and a
// list of entry lines; once posted, the credits of that entry become the total used by TotFac and
// CtaCte. An electronic document is committed under a provisional number, then authorised, and
// BorrarProvisorioGenera takes it out in a second transaction if it is rejected. GetPocIva and
// Aplica_NC are separate queries that write nothing.
const QString OrigenGenera = QStringLiteral("clsFacturador.GetGeneraComprobante");

// Wraps the amount with its own type, so it reaches the bound parameter without passing through a
// double.
QVariant ImpV(const Importe& i) { return QVariant::fromValue(i); }

// Multiplies the exact values and rounds once, ties to the even digit. With four decimals, 0.5 ×
// 0.0001 gives 0.0000 and 1.5 × 0.0001 gives 0.0002.
Importe ProductoPar(const Importe& a, const Importe& b, int decimales) {
    return RedondeoPrecio(ExactoDe(a) * ExactoDe(b), decimales, Mitades::AlPar);
}

// El formato "#######0.0000" de los acumuladores: las mitades lejos de cero.
Importe Acumulado(const Importe& i) { return i.Redondear(4); }

// Factor de IVA por el afipivaid del artículo (1 = exento) y la alícuota de las filas de IVA.
struct AlicuotaGenera {
    int afipIvaId;
    // Kept as text and parsed by Importe::DesdeTexto, because 1.105 has no exact binary form.
    const char* factor;
    // Percentage stored in IVAInscPje for the VAT book row of this rate.
    const char* porcentaje;
};
// The order is part of the contract: positions 0, 1 and 2 index ivaTasa, baseTasa and totalTasa,
// which are written to the 21, 10.5 and 27 columns of TotFac. Reordering the rows would put
// amounts under the wrong rate.
const AlicuotaGenera AlicuotasGenera[] = {{3, "1.21", "21"}, {2, "1.105", "10.5"}, {4, "1.27", "27"}};

// Gives the position in the table, or -1 for any other id, which the line calculation treats as
// exempt.
int IndiceAlicuota(qint64 afipIvaId) {
    for (int i = 0; i < 3; ++i)
        if (AlicuotasGenera[i].afipIvaId == afipIvaId) return i;
    return -1;
}

// Las columnas leídas de cada artículo (en el orden de la consulta, sin su id).
enum ColumnaArticuloGenera {
    // Each value is the column's position in the article SELECT minus one, because the id is
    // skipped when the row is copied. A column added to the query in between needs its place here
    // too.
    ArtCodigo, ArtNombre, ArtImpint, ArtTomaPesaje, ArtUnidad, ArtPreBase, ArtImpVen, ArtImpCom, ArtAfipIva, ArtPreUnitario, ArtIvains
};

// Un renglón del asiento antes de grabarlo.
struct RenglonAsientoGenera {
    qint64 cuenta;
    // True posts to the debit side, false to the credit side.
    bool debe;
    Importe importe;
    QString nota;
    // Due date sent with the line; the internal tax line carries the current day instead of the
    // document's due date.
    QDateTime fvto;
    // Marks the balancing lines (cash, payment forms or the client category's account). They are
    // left out when the posted credits are added up and are the ones that receive the ArqueoId.
    bool contrapartida;
};

// La cuenta existe en el plan (leída en la transacción)?
bool ExisteCuentaGenera(qint64 cuenta) {
    // Zero is what a missing parameter yields, so it is turned down without a query.
    if (cuenta <= 0) return false;
    return !GetRsT(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta}).Eof();
}

qint64 ParametroCuenta(const QString& campo) {
    // A null parameter becomes 0, which ExisteCuentaGenera rejects. The error therefore appears
    // only if a document really needs the account.
    const QVariant v = Sistema().Campos(campo);
    return v.isNull() ? 0 : v.toLongLong();
}

// Quita un comprobante provisorio rechazado: sus filas, lo que movió y los contadores que tomó.
void BorrarProvisorioGenera(const NumeroVenta& n, const QString& columnaContador, const QVariant& contadorTomado,
                            const QVariant& asientoTomado) {
    const QVariantList clave{n.tipo, n.letra, n.punto, n.numero};
    Recordset cab = GetRsT(QStringLiteral("SELECT fecemi_c, codcli_c, depositoid_c, asient_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? "
                                          "AND sucurs_c = ? AND numero_c = ?"),
                           clave);
    // Without a header there is nothing to undo, and the counters are left alone as well.
    if (cab.Eof()) return;
    // Copied now because the header is deleted below, before the entry, VAT and current account
    // rows that are located with these values.
    const QVariant fecha = cab.Valor(0), cliente = cab.Valor(1), deposito = cab.Valor(2), asiento = cab.Valor(3);
    // El stock y los pendientes del origen vuelven a como estaban.
    for (Recordset d = GetRsT(QStringLiteral("SELECT ArticuloId_d, cantid_d, movstk_d, remfac_d, subnum_d FROM DetFac WHERE tipooo_d = ? "
                                             "AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"),
                              clave);
         !d.Eof(); d.MoveNext()) {
        const QVariant art = d.Valor(0);
        const Importe cant = Importe::Desde(d.Valor(1));
        // Only lines marked "SI" took stock when they were created, so only they give it back: 10
        // less 3 sold left 7, and adding 3 returns to 10.
        if (d.Valor(2).toString().trimmed() == QLatin1String("SI"))
            Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId = ? AND DepositoId = ?"),
                     {ImpV(cant), art, deposito});
        // remfac_d may hold a reference such as FC-A-3-125. Only a result of four parts can
        // identify the source lines whose pending quantity goes up.
        const QStringList o = basComprobantesVenta::PartesReferencia(d.Valor(3).toString());
        if (o.size() == 4)
            Ejecutar(QStringLiteral("UPDATE DetFac SET penfac_d = COALESCE(penfac_d, 0) + ? WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? "
                                    "AND numero_d = ? AND ArticuloId_d = ?"),
                     {ImpV(cant), o[0], o[1], o[2].toLongLong(), o[3].toLongLong(), art});
    }
    // The lines can go only now, since the loop above reads from them what has to be given back.
    Ejecutar(QStringLiteral("DELETE FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"), clave);
    Ejecutar(QStringLiteral("DELETE FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), clave);
    Ejecutar(QStringLiteral("DELETE FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"), clave);
    // Matched by date and client as well as number. The date works because the header and the
    // entry were stored with the same midnight value.
    Ejecutar(QStringLiteral("DELETE FROM Asientos WHERE NroAsiento = ? AND Fecha = ? AND ClienteId = ?"), {asiento, fecha, cliente});
    Ejecutar(QStringLiteral("DELETE FROM IVA WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ?"),
             {asiento, n.punto, n.numero, n.letra, cliente});
    Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE NroAsiento = ? AND Prefijo = ? AND Nro = ? AND Letra = ? AND ClienteId = ?"),
             {asiento, n.punto, n.numero, n.letra, cliente});
    // Los contadores vuelven atrás solo si nadie tomó un número después.
    const QString numeros = Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"));
    // The comparison with the value taken is what protects later numbers: a counter read as 126
    // and still at 126 goes back to 125, but one already at 127 does not change.
    if (!contadorTomado.isNull())
        Ejecutar(QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE coduse = ? AND %2 = ?").arg(numeros, columnaContador),
                 {Sistema().UsuarioId, contadorTomado});
    // Tested apart from the document counter, because either of them may have advanced on its own.
    if (!asientoTomado.isNull())
        Ejecutar(QStringLiteral("UPDATE %1 SET NumAsiento = NumAsiento - 1 WHERE coduse = ? AND NumAsiento = ?").arg(numeros),
                 {Sistema().UsuarioId, asientoTomado});
}

} // namespace

// One value for the whole process, returned by reference so that callers can set it. Separate
// clsFacturador objects share it, and GetPocIva reads it.
QString& clsFacturador::TipoEnCarga() {
    static QString tipo;
    return tipo;
}

void clsFacturador::GetImpuestoInterno(const Importe&, const Importe&, const Importe&) {}

// Returns the article's VAT percentage, not a factor. Zero covers the cases that carry no VAT, an
// article that is not found and a failed read, so no exception leaves this method.
Importe clsFacturador::GetPocIva(qint64 ArtId, const QString& LetraComp) {
    try {
        if (basFunciones::OpcionUsuario(11).trimmed() == QLatin1String("S")) return Importe();
        if (LetraComp.trimmed() == QLatin1String("E")) return Importe();
        // Depends on TipoEnCarga having been set beforehand to the type being loaded; the article
        // alone does not tell that it is a PD.
        if (Opcion(QStringLiteral("OpcionPedidosSinIVA")) && TipoEnCarga() == QLatin1String("PD")) return Importe();
        Recordset rs = GetRs(QStringLiteral("SELECT B.ivains FROM ArticulosFac A INNER JOIN AFIPIVA B ON A.afipivaid = B.afipivaid "
                                            "WHERE A.ArticuloFacId = ?"),
                             {ArtId});
        if (rs.Eof()) return Importe();
        return Importe::Desde(rs.Valor(0));
    } catch (...) {
        return Importe();
    }
}

// Finds the client's ten most recent FC lines for an article, newest first, leaving out documents
// in state 'B'.
Recordset clsFacturador::Aplica_NC(qint64 CODART, qint64 codcli, qint64 SeccionU) {
    try {
        QString sql = QStringLiteral(
            "SELECT DetFac.*, ArticulosFac.Nombre AS nombre FROM DetFac INNER JOIN CabFac ON tipooo_d = tipooo_c AND letraa_d = letraa_c "
            "AND sucurs_d = sucurs_c AND numero_d = numero_c INNER JOIN ArticulosFac ON codart_d = Codigo "
            "WHERE codart_d = ? AND codcli_d = ? AND tipooo_d = 'FC' AND estado_c <> 'B'");
        Valores v{CODART, codcli};
        // Zero means no section filter. The condition and its value are added together so that
        // placeholders and parameters stay paired.
        if (SeccionU != 0) {
            sql += QStringLiteral(" AND seccionid = ?");
            v << SeccionU;
        }
        sql += QStringLiteral(" ORDER BY fecemi_d DESC, numero_c DESC") + Limite(10);
        // La referencia de cada renglón ("FC-A-3-125") la arma quien lee con basComprobantesVenta::Referencia.
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Aplica_NC"))
}

// Works in three stages: checks that write nothing, one transaction that stores everything, and
// the electronic authorisation with its possible removal. Failures are reported here and come back
// as an empty string, so callers should not expect an exception.
QString clsFacturador::GenerarComprobante(const PedidoComprobante& pedido) {
    // A working copy, because the line loop overwrites remfac and the step callbacks receive this
    // object.
    PedidoComprobante p = pedido;
    const QString tipo = p.TipoFacturaEmitir.trimmed().toUpper();
    // 1 a 3: opciones, cliente y letra (nada se escribe todavía).
    basFunciones::CargarConfigUsuario();
    clsClientes cliente;
    // An id of zero or less is rejected without querying.
    if (p.Clienteid <= 0 || !cliente.GetByKey(p.Clienteid)) {
        Dialogos::Mensaje(QStringLiteral("No existe cliente"), Dialogos::Critico);
        return QString();
    }
    const qint64 responsable = cliente.Campos(QStringLiteral("afipresponsableid")).toLongLong();
    const qint64 vendedor = cliente.Campos(QStringLiteral("Vendedorid")).toLongLong();
    const QVariant categoria = cliente.Campos(QStringLiteral("categoriaid"));
    if (tipo != QLatin1String("FC") && tipo != QLatin1String("ND") && tipo != QLatin1String("PS") && tipo != QLatin1String("RS")) {
        Dialogos::Mensaje(QStringLiteral("la Función GetGeneraComprobante no contempla este tipo de comprobante ") + p.TipoFacturaEmitir,
                          Dialogos::Critico);
        return QString();
    }
    const QString letra = basComprobantesVenta::Letra(tipo, responsable);
    // Needs user option 64 at "S" as well as the type, so PS and RS are never sent for
    // authorisation.
    const bool electronica = basFunciones::OpcionUsuario(64).trimmed() == QLatin1String("S") &&
                             (tipo == QLatin1String("FC") || tipo == QLatin1String("ND"));
    const bool opcion39G = basFunciones::OpcionUsuario(39).trimmed() == QLatin1String("G");
    const bool mueveStock = basFunciones::OpcionUsuario(7).trimmed() == QLatin1String("S");
    // FC and ND always post an entry, PS only when option 39 is "G", and RS never. The same flag
    // decides whether a sale on account reaches CtaCte.
    const bool contabiliza = tipo == QLatin1String("FC") || tipo == QLatin1String("ND") || (tipo == QLatin1String("PS") && opcion39G);
    const bool conIva = tipo == QLatin1String("FC") || tipo == QLatin1String("ND");
    // Kept apart because p.remfac takes a different value for lines that bring their own source.
    const QString remfacLlamador = p.remfac;

    // Las preguntas de la autorización van antes de la transacción.
    clsFacturador::PreparacionAutorizacion prep;
    if (electronica) {
        // The request must follow a confirmed document, and an enclosing transaction would hold
        // that confirmation back.
        if (HayTransaccion()) {
            Dialogos::Mensaje(QStringLiteral("La autorización electrónica no puede pedirse con una transacción abierta: "
                                             "el comprobante no se grabó"),
                              Dialogos::Critico);
            return QString();
        }
        prep.tipo = tipo;
        prep.letra = letra;
        prep.clienteId = p.Clienteid;
        Importe totalPrevio;
        // An estimate for the preparation only: requested price by quantity, over the shorter of
        // the two lists. A line of 2 at 1000 counts 2000 even with a -10 discount; the stored
        // totals are worked out again below.
        for (int i = 0; i < p.ArtPre.size() && i < p.ArtCant.size(); ++i) totalPrevio += p.ArtPre[i] * p.ArtCant[i];
        prep.total = totalPrevio;
        // Stopping here leaves no trace, as no number has been taken yet.
        if (!PrepararAutorizacion(prep)) return QString();
    }

    // These outlive the try block because the returned reference and the removal after a rejection
    // need them once the transaction is over.
    NumeroVenta n;
    QString columnaContador;
    QVariant contadorTomado, asientoTomado;
    try {
        Transaccion t;
        // Runs inside the transaction and before numbering, so its database work there is undone
        // with the rest if a later step fails.
        if (p.PasoInicial) p.PasoInicial(p);
        // 4 y 5: el número y el asiento del contador del usuario, tomados y subidos acá mismo.
        n = basNumeracionVentas::TomarNumero(tipo, letra, true);
        columnaContador = basNumeracionVentas::ContadorDe(tipo, letra).columna;
        {
            // Reads the counters after TomarNumero has raised them. These are the values
            // BorrarProvisorioGenera compares with before lowering anything.
            Recordset num = GetRsT(QStringLiteral("SELECT %1, NumAsiento FROM %2 WHERE coduse = ?")
                                       .arg(columnaContador, Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                                   {Sistema().UsuarioId});
            if (!num.Eof()) {
                contadorTomado = num.Valor(0);
                asientoTomado = num.Valor(1);
            }
        }
        // Dates are stored at midnight. The removal finds the entry by equality with fecemi_c, so
        // header and entry must share this value.
        const QDateTime emision(p.FechaEmision, QTime(0, 0));
        const QDateTime vence(p.FechaVencimiento, QTime(0, 0));
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        // Type, letter, point and number, in the order the header, line and total statements
        // expect them.
        const QVariantList clave{n.tipo, n.letra, n.punto, n.numero};
        const QString referencia = n.Referencia();

        // 7. Encabezado.
        const QString leyenda = p.LeyendaLiquidaPeriodo
                                    ? QStringLiteral("PERIODO LIQUIDADO: ") + p.FechaPerDesde.toString(QStringLiteral("MM/yyyy"))
                                    : p.LEYENDA;
        // Literals are mixed among the placeholders, so a new column has to keep the column list,
        // VALUES and this parameter list aligned. The legend is cut to 255 characters and the
        // reference to 100. A deposit of zero or less becomes 1, the same rule the stock update
        // uses.
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, "
                                "movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, "
                                "remfac_c, PlanillaId_C, FechaPerDesde_c, FechaPerHasta_c, depositoid_c, usuarioid_c, FecHor_c) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'S', 'A', 0, ?, 0, ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 clave + QVariantList{emision, vence, p.Clienteid, p.Contado ? 1 : 2, vendedor, n.tipoComprobanteId, leyenda.left(255),
                                      n.asiento, remfacLlamador.left(100), p.PlanillaId, QDateTime(p.FechaPerDesde, QTime(0, 0)),
                                      QDateTime(p.FechaPerHasta, QTime(0, 0)), p.DepositoId > 0 ? p.DepositoId : 1,
                                      Sistema().UsuarioId, Entorno::Ahora()});

        // Las cuentas se miran una vez cada una (los renglones suelen repetirlas).
        QHash<qint64, bool> cuentasVistas;
        // Remembers missing accounts as well as existing ones. The memory lasts for this document
        // only.
        const auto existeCuenta = [&cuentasVistas](qint64 cuenta) {
            auto it = cuentasVistas.constFind(cuenta);
            if (it == cuentasVistas.constEnd()) it = cuentasVistas.insert(cuenta, ExisteCuentaGenera(cuenta));
            return *it;
        };
        // 8. Renglones: los artículos con su fila de precios y su IVA, leídos juntos; los renglones,
        // en un lote.
        QHash<qint64, QVariantList> articulosLeidos;
        {
            QList<qint64> ids;
            for (qint64 id : p.ArtId)
                if (!ids.contains(id)) ids << id;
            // Blocks of 500 keep the number of placeholders bounded: 1200 distinct articles take
            // three queries of 500, 500 and 200.
            for (qsizetype desde = 0; desde < ids.size(); desde += 500) {
                const QList<qint64> parte = ids.mid(desde, 500);
                Valores v;
                for (qint64 id : parte) v << id;
                // List and sublist go after the ids because their placeholders follow the IN list.
                v << p.ListaId << p.SubListaId;
                // The inner joins drop an article without a price in this list and sublist or
                // without a VAT row. The line loop finds it missing and stops the document.
                Recordset rs = GetRsT(QStringLiteral("SELECT a.ArticuloFacId, a.Codigo, a.Nombre, a.IMPINT, a.tomapesaje, a.unidadid, a.PreBase, "
                                                     "a.impvenid, a.impcomid, a.afipivaid, b.preunitario, c.ivains FROM ArticulosFac a "
                                                     "INNER JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId "
                                                     "INNER JOIN AFIPIVA c ON a.afipivaid = c.afipivaid "
                                                     "WHERE a.ArticuloFacId IN (%1) AND b.ListaId = ? AND b.SubListaId = ?")
                                          .arg(QStringList(parte.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                                      v);
                for (; !rs.Eof(); rs.MoveNext()) {
                    QVariantList fila;
                    // Starts at 1 to skip the id, which is what makes the positions match
                    // ColumnaArticuloGenera.
                    for (int k = 1; k < rs.FieldCount(); ++k) fila << rs.Valor(k);
                    // If an article comes back in more than one row, the last one read stays.
                    articulosLeidos.insert(rs.Valor(0).toLongLong(), fila);
                }
            }
        }
        // A query that returns no rows but brings the columns, so lines can be added in memory and
        // written together by UpdateBatch.
        Recordset renglones = GetRsT(QStringLiteral("SELECT * FROM DetFac WHERE 1 = 0"));
        Importe netoV, ivaV, exentoV, internoV, totalV;
        // Indexed by position in AlicuotasGenera; exempt lines do not enter these arrays.
        Importe ivaTasa[3], baseTasa[3], totalTasa[3];
        std::vector<RenglonAsientoGenera> asiento;
        const int deposito = p.DepositoId > 0 ? p.DepositoId : 1;
        const qint64 cuentaInterno = ParametroCuenta(QStringLiteral("ventasctacontableimpint"));
        const qint64 cuentaIva = ParametroCuenta(QStringLiteral("ventasctacontableivainsc"));
        // ArtId sets the number of lines; the other lists may be shorter.
        for (int i = 0; i < p.ArtId.size(); ++i) {
            // A list that ends early counts as zero, which means list price for ArtPre and no
            // discount for ArtDto.
            const auto valor = [](const QVector<Importe>& v, int k) { return k < v.size() ? v[k] : Importe(); };
            const Importe cant = valor(p.ArtCant, i), peso = valor(p.ArtPeso, i), pre = valor(p.ArtPre, i), dto = valor(p.ArtDto, i);
            const auto leido = articulosLeidos.constFind(p.ArtId[i]);
            // Reached when the joined query gave no row. The exception undoes the number, the
            // header and the source and stock changes of earlier lines.
            if (leido == articulosLeidos.constEnd()) {
                Recordset nombre = GetRsT(QStringLiteral("SELECT Nombre FROM ArticulosFac WHERE ArticuloFacId = ?"), {p.ArtId[i]});
                throw ErrorErp::Negocio(QStringLiteral("El artículo %1 no tiene precio en la lista %2 (sublista %3)")
                                            .arg(nombre.Eof() ? QString::number(p.ArtId[i]) : nombre.Valor(0).toString().trimmed())
                                            .arg(p.ListaId)
                                            .arg(p.SubListaId));
            }
            const QVariantList& art = *leido;
            // Unit amount taken off a requested price before the VAT is removed: 126 with 5 of
            // internal tax and 21 % gives (126 - 5) / 1.21 = 100.000. A requested price of zero
            // uses the list price untouched.
            const Importe impint = Importe::Desde(art[ArtImpint]);
            const Importe ivains = Importe::Desde(art[ArtIvains]);
            const qint64 afipIva = art[ArtAfipIva].toLongLong();
            const bool pesa = art[ArtTomaPesaje].toString().trimmed().toUpper() == QLatin1String("SI");
            // 8.2 a 8.7.
            const Importe unitario = pre.EsCero() ? Importe::Desde(art[ArtPreUnitario])
                                                  : CocienteRedondeado(pre - impint, Importe(1) + ivains / Importe(100), 3, Mitades::AlPar);
            // The sign of dto decides the direction: 100 with -10 gives 90.00, and with 5 gives
            // 105.00. Without a discount the unit price keeps its three decimals.
            Importe aplicado = dto.EsCero() ? unitario : Importe::Proporcion(unitario, Importe(100) + dto, Importe(100), 2, Importe::Mitades::AlPar);
            // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
            if (Opcion(QStringLiteral("OpcionPreciosEnterosVenta"))) aplicado = aplicado.Redondear(0, Importe::Mitades::AlPar);
            // Weighed articles are valued by weight, but stock and pending quantities below still
            // move by cant.
            const Importe cantidad = pesa ? peso : cant;
            // Holds the exempt amount too for the moment; it is split once the rate is known.
            Importe neto = ProductoPar(cantidad, aplicado, 4);
            const Importe interno = ProductoPar(cantidad, impint, 4);
            const int a = IndiceAlicuota(afipIva);
            // A net of 200 gives 242 at factor 1.21 and 221 at 1.105. Without a rate the total
            // equals the net.
            Importe total = a < 0 ? neto : ProductoPar(neto, Importe::DesdeTexto(QString::fromLatin1(AlicuotasGenera[a].factor)), 4);
            Importe exento;
            if (a >= 0) {
                // Taken before the internal tax is added, so the totals by rate contain only net
                // plus VAT.
                ivaTasa[a] += (total - neto).Redondear(4);
                baseTasa[a] += neto;
                totalTasa[a] += total;
            } else {
                // Moves the amount from net to exempt; the total was already computed from it
                // above.
                exento = neto;
                neto = Importe();
            }
            total = (total + interno).Redondear(4);
            // VAT comes out by difference, so the parts add up to the line total: 247 - 200 - 0 -
            // 5 = 42. On an exempt line it comes to zero.
            const Importe ivaRenglon = (total - neto - exento - interno).Redondear(4);
            netoV = Acumulado(netoV + neto);
            ivaV = Acumulado(ivaV + ivaRenglon);
            exentoV = Acumulado(exentoV + exento);
            internoV = Acumulado(internoV + interno);
            totalV = Acumulado(totalV + total);
            // 8.9 Origen.
            QString tipoO, letraO;
            qint64 puntoO = 0, numeroO = 0;
            int lineaO = 0;
            bool conOrigen = false;
            // A line with its own source takes precedence over the reference given for the whole
            // document.
            if (i < p.TipoPte.size() && !p.TipoPte[i].trimmed().isEmpty()) {
                tipoO = p.TipoPte[i].trimmed();
                letraO = i < p.LetraPte.size() ? p.LetraPte[i].trimmed() : QString();
                puntoO = i < p.SucursPte.size() ? p.SucursPte[i] : 0;
                numeroO = i < p.NumeroPte.size() ? p.NumeroPte[i] : 0;
                lineaO = i < p.SubNumPte.size() ? p.SubNumPte[i] : 0;
                p.remfac = basComprobantesVenta::Referencia(tipoO, letraO, puntoO, numeroO);
                conOrigen = true;
            } else {
                // Must be set again on each such line, or it would inherit the reference of the
                // previous one.
                p.remfac = remfacLlamador;
                const QStringList partes = p.remfac.split(QLatin1Char('-'));
                // "FC-A-3-125" yields type, letter, point and number. A text with fewer parts is
                // still stored in remfac_d but does not touch any pending quantity.
                if (partes.size() >= 4) {
                    tipoO = partes[0].trimmed();
                    letraO = partes[1].trimmed();
                    puntoO = partes[2].trimmed().toLongLong();
                    numeroO = partes[3].trimmed().toLongLong();
                    conOrigen = true;
                }
            }
            // Any reference, even one that cannot be split, keeps the line from moving stock.
            const bool lineaMueveStock = p.remfac.isEmpty() && mueveStock;
            // 8.10 Renglón.
            renglones.AddNew();
            const QStringList nombresClave{QStringLiteral("tipooo_d"), QStringLiteral("letraa_d"), QStringLiteral("sucurs_d"), QStringLiteral("numero_d")};
            for (int k = 0; k < 4; ++k) renglones(nombresClave[k]) = clave[k];
            renglones("fecemi_d") = emision;
            renglones("codart_d") = art[ArtCodigo];
            renglones("codlis_d") = p.ListaId;
            renglones("codsub_d") = p.SubListaId;
            renglones("cantid_d") = ImpV(cant);
            renglones("presde_d") = ImpV(unitario);
            renglones("totall_d") = ImpV(total.CentavosPar());
            renglones("precde_d") = ImpV(aplicado);
            renglones("pordes_d") = ImpV(dto);
            renglones("dtorgo_d") = ImpV(dto);
            renglones("estado_d") = QStringLiteral("A");
            // Numbered from 1 in request order; later documents can point to a single line through
            // this number.
            renglones("subnum_d") = i + 1;
            renglones("impint_d") = ImpV(interno.CentavosPar());
            renglones("codemp_d") = 0;
            renglones("codund_d") = art[ArtUnidad];
            renglones("codcli_d") = p.Clienteid;
            renglones("tgravad_d") = ImpV(neto.CentavosPar());
            renglones("texento_d") = ImpV(exento.CentavosPar());
            // Receives the line's VAT whatever its rate; codiva_d tells which rate it was.
            renglones("tiva21_d") = ImpV(ivaRenglon.CentavosPar());
            renglones("tiva10_d") = ImpV(Importe());
            renglones("codiva_d") = afipIva;
            renglones("codimp_d") = 0;
            // BorrarProvisorioGenera relies on this mark to decide whether to give stock back.
            renglones("movstk_d") = lineaMueveStock ? QStringLiteral("SI") : QStringLiteral("NO");
            renglones("remfac_d") = p.remfac.left(100);
            // For 5 units, FC and PS start with nothing pending here, while ND and RS start with
            // 5.
            renglones("penrem_d") = ImpV(tipo == QLatin1String("FC") || tipo == QLatin1String("PS") ? Importe() : cant);
            // Only RS starts at zero in this one; the other types keep the full quantity.
            renglones("penfac_d") = ImpV(tipo == QLatin1String("RS") ? Importe() : cant);
            renglones("penacr_d") = ImpV(cant);
            renglones("prebas_d") = art[ArtPreBase];
            renglones("marca1_d") = ImpV(Importe());
            renglones("canti2_d") = ImpV(peso);
            renglones("pesaje_d") = pesa ? QStringLiteral("S") : QStringLiteral("N");
            renglones("ArticuloId_d") = p.ArtId[i];
            // 8.11 Cuentas, origen y stock (FC, ND y PS).
            if (tipo == QLatin1String("RS")) continue;
            const QString nombreArt = art[ArtNombre].toString().trimmed();
            const qint64 impven = art[ArtImpVen].toLongLong();
            const qint64 impcom = art[ArtImpCom].toLongLong();
            // Both accounts are required, although FC and ND post only to impven and PS only to
            // impcom. A PS that posts no entry is checked as well.
            if (!existeCuenta(impven) || !existeCuenta(impcom))
                throw ErrorErp::Negocio(QStringLiteral("El artículos ") + nombreArt + QStringLiteral(" no tiene asociados cuentas contables"));
            if (conIva) {
                // El renglón exento con impuesto interno acredita el neto más el exento: así el asiento cuadra.
                asiento.push_back({impven, false, neto + exento, QStringLiteral("Factura ") + letra, vence, false});
                // The internal tax account is demanded only when a line carries that tax, so a
                // document without it works with the parameter empty.
                if (interno > Importe()) {
                    if (!existeCuenta(cuentaInterno))
                        throw ErrorErp::Negocio(QStringLiteral("El parámetro 'ventasctacontableimpint' no tiene asignada una Cuenta Contable de "
                                                               "Impuestos internos. El sistema cancelará la operación, verifique"));
                    asiento.push_back({cuentaInterno, false, interno, QStringLiteral("Factura -") + letra, hoy, false});
                }
            } else if (opcion39G) {
                // Only PS gets here, and the whole line total is credited in one amount, VAT and
                // internal tax included.
                asiento.push_back({impcom, false, total, QStringLiteral("Mov.Int. Salida"), vence, false});
            }
            if (conOrigen) {
                // Lowers what the source still has pending: 10 less 4 leaves 6. Nothing here stops
                // it from going below zero.
                QString sql = QStringLiteral("UPDATE DetFac SET penfac_d = COALESCE(penfac_d, 0) - ? WHERE tipooo_d = ? AND letraa_d = ? AND "
                                             "sucurs_d = ? AND numero_d = ? AND ArticuloId_d = ?");
                Valores v{ImpV(cant), tipoO, letraO, puntoO, numeroO, p.ArtId[i]};
                // With a line number only that source line is lowered; without it, all the lines
                // of the article in the source document match.
                if (lineaO > 0) {
                    sql += QStringLiteral(" AND subnum_d = ?");
                    v << lineaO;
                }
                Ejecutar(sql, v);
            }
            // Updates an existing StockFac row; if the article has none in this deposit, the
            // statement changes nothing.
            if (lineaMueveStock)
                Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) - ? WHERE ArticuloFacId = ? AND DepositoId = ?"),
                         {ImpV(cant), p.ArtId[i], deposito});
        }
        // Restores what the caller sent, since p is used again after the loop and may be handed to
        // DeshacerPasoInicial.
        p.remfac = remfacLlamador;
        // The lines reach the table here, once all of them have passed their checks.
        renglones.UpdateBatch();

        // 12. IVA del asiento.
        if (conIva && ivaV > Importe()) {
            if (!existeCuenta(cuentaIva))
                throw ErrorErp::Negocio(QStringLiteral("El parámetro 'ventasctacontableivainsc' no tiene asignada una Cuenta Contable de Iva "
                                                       "Ventas. El sistema cancelará la operación, verifique"));
            // One credit for the VAT of all rates together; the breakdown by rate is kept in
            // TotFac and in the VAT book.
            asiento.push_back({cuentaIva, false, ivaV, QStringLiteral("Factura -") + letra, vence, false});
        }
        // 13. Contrapartida.
        qint64 contrapartida = 0;
        // Checked for every type, so even an RS, which posts nothing, needs a cash account or a
        // client category with a valid one.
        if (p.Contado) {
            // Text that is not a number converts to 0 and is rejected by the check that follows.
            contrapartida = basFunciones::OpcionUsuario(31).trimmed().toLongLong();
            if (!existeCuenta(contrapartida))
                throw ErrorErp::Negocio(QStringLiteral("No tiene asignada una cuenta contable de caja. Se cancelará la operación. Consulte con "
                                                       "el proveedor del sistema"));
        } else {
            Recordset cat = GetRsT(QStringLiteral("SELECT CuentaContableId FROM Categorias WHERE CategoriaId = ?"), {categoria});
            if (categoria.isNull() || cat.Eof())
                throw ErrorErp::Negocio(QStringLiteral("El cliente no tiene asignada una categoría. Se cancelará la operación. Consulte con el "
                                                       "proveedor del sistema"));
            contrapartida = cat.Valor(0).toLongLong();
            if (!existeCuenta(contrapartida))
                throw ErrorErp::Negocio(QStringLiteral("La categoria del cliente no tiene asignada una cuenta contable. Se cancelará la "
                                                       "operación. Consulte con el proveedor del sistema"));
        }
        // 14. Renglones de la contrapartida y el asiento, que cuadra al centavo.
        Importe totalAsentado = totalV;
        // When nothing is posted, the document keeps the total accumulated from its lines.
        if (contabiliza) {
            const QString nota = conIva ? QStringLiteral("Factura - ") + letra : QStringLiteral("Mov.Int. Salida");
            Importe acreditado;
            // Adds amounts already rounded to cents: two credits of 10.004 give 20.00, whereas
            // rounding their sum would give 20.01 and the entry would not balance.
            for (const auto& r : asiento) acreditado += r.importe.CentavosPar();
            bool conFormas = false;
            if (p.Contado) {
                for (int k = 0; k < p.FPCtaCble.size(); ++k) {
                    // Account 0 means an unused payment slot. If all of them are empty, the single
                    // cash line below is used.
                    if (p.FPCtaCble[k] == 0) continue;
                    conFormas = true;
                    const Importe imp = k < p.FPImporte.size() ? p.FPImporte[k] : Importe();
                    // The sign picks the side: 50 is debited, and -50 is credited as 50.
                    asiento.push_back({p.FPCtaCble[k], imp > Importe(), imp.Abs(), nota, vence, true});
                }
            }
            // A single debit for everything credited, so both sides match.
            if (!conFormas) asiento.push_back({contrapartida, true, acreditado, nota, vence, true});
            clsContabilidad conta;
            QString concepto = referencia;
            for (std::size_t k = 0; k < asiento.size(); ++k) {
                qint64 cuenta = asiento[k].cuenta;
                // Tells GrabarAsientos the line's position: with four lines the marks are 1, 0, 0
                // and 2.
                const int marca = k == 0 ? 1 : k + 1 == asiento.size() ? 2 : 0;
                conta.GrabarAsientos(QString(), QString(), 0, cuenta, asiento[k].debe, asiento[k].importe, concepto, emision, marca,
                                     QString(), QString(), p.Clienteid, n.asiento, asiento[k].nota, Importe(), Importe(),
                                     asiento[k].fvto, clsContabilidad::SinUnidad, 0, Importe());
            }
            // Lo asentado manda: el total del comprobante es lo que se acreditó, redondeado como quedó.
            Recordset grabado = conta.getAsiento();
            Importe haber;
            QVariantList idsContrapartida;
            std::size_t k = 0;
            // Walks the posted rows and the prepared list in step, which requires getAsiento to
            // return them in the order they were recorded.
            for (; !grabado.Eof(); grabado.MoveNext(), ++k) {
                // Balancing lines are set aside even when they are credits, such as a negative
                // payment, so they do not inflate the document total.
                if (k < asiento.size() && asiento[k].contrapartida) idsContrapartida << grabado.Valor(QStringLiteral("AsientoId"));
                else haber += Importe::Desde(grabado.Valor(QStringLiteral("Haber")));
            }
            totalAsentado = haber;
            // Zero means no cash count to link; otherwise only the balancing rows are tied to it.
            if (p.ArqueoId != 0)
                for (const QVariant& id : idsContrapartida)
                    Ejecutar(QStringLiteral("UPDATE Asientos SET ArqueoId = ? WHERE AsientoId = ?"), {p.ArqueoId, id});
        }

        // 9. Totales.
        Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, ivains_t, ivanin_t, gravad_t, exento_t, "
                                "totall_t, estado_t, impint_t, saldoo_t, codcli_t, dtorgo_t, iva21_t, iva105_t, iva27_t, basImp21_t, "
                                "basImp105_t, basImp27_t, total21_t, total105_t, total27_t) "
                                "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 'A', ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 clave + QVariantList{emision, ImpV(ivaV.CentavosPar()), ImpV(netoV.CentavosPar()), ImpV(exentoV.CentavosPar()),
                                      ImpV(totalAsentado.CentavosPar()), ImpV(internoV.CentavosPar()), ImpV(totalAsentado.CentavosPar()),
                                      p.Clienteid, ImpV(ivaTasa[0].CentavosPar()), ImpV(ivaTasa[1].CentavosPar()),
                                      ImpV(ivaTasa[2].CentavosPar()), ImpV(baseTasa[0].CentavosPar()), ImpV(baseTasa[1].CentavosPar()),
                                      ImpV(baseTasa[2].CentavosPar()), ImpV(totalTasa[0].CentavosPar()), ImpV(totalTasa[1].CentavosPar()),
                                      ImpV(totalTasa[2].CentavosPar())});

        // 10. Cuenta corriente.
        if (!p.Contado && contabiliza) {
            // Only sales on account that were posted get here: a cash sale leaves no debt, and RS
            // is excluded by contabiliza.
            basCtaCte::Filas filas;
            basCtaCte::Fila& f = filas.Agregar();
            f.clienteId = p.Clienteid;
            f.fecha = emision;
            f.nroAsiento = n.asiento;
            f.tipoComprobanteId = int(n.tipoComprobanteId);
            // The same rounded figure as totall_t and saldoo_t, so the client's debt agrees with
            // the document.
            f.importe = totalAsentado.CentavosPar();
            f.dh = basCtaCte::Debe;
            f.gravado = ImpV(netoV.CentavosPar());
            f.alicuota = ImpV(Importe(21));
            f.fvto = vence;
            f.letra = letra;
            f.prefijo = n.punto;
            f.nro = n.numero;
            f.cotizacion = ImpV(Importe(1));
            filas.Grabar();
        }

        // 11. Libro de IVA.
        if (conIva) {
            const QString sql = QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, "
                                               "NroAsiento, FCarga, IVANoInsc, IVANoInscPje, Exento, Gravado, IVAInsc, Total, IVAInscPje, "
                                               "ImpInterno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?)");
            // The internal tax of the whole document must appear in one row only, so the first row
            // written takes it.
            bool primera = true;
            const auto fila = [&](const Importe& exe, const Importe& grav, const Importe& iva, Importe tot, const Importe& pje) {
                const Importe interno = primera ? internoV : Importe();
                // With 5 of internal tax, a first row of 242 is stored as 247 and the following
                // rates keep their own totals.
                if (primera && !iva.EsCero()) tot += internoV;
                primera = false;
                Ejecutar(sql, {cuentaIva, p.Clienteid, n.tipoComprobanteId, emision, emision, letra, n.punto, n.numero, n.asiento, hoy,
                               ImpV(exe.CentavosPar()), ImpV(grav.CentavosPar()), ImpV(iva.CentavosPar()), ImpV(tot.CentavosPar()), ImpV(pje),
                               ImpV(interno.CentavosPar())});
            };
            // One row per rate that has VAT, in table order: a sale with 21 % and 10.5 % articles
            // produces two.
            for (int a = 0; a < 3; ++a)
                if (ivaTasa[a] > Importe())
                    fila(Importe(), baseTasa[a], ivaTasa[a], totalTasa[a], Importe::DesdeTexto(QString::fromLatin1(AlicuotasGenera[a].porcentaje)));
            // The exempt part gets its own row, after those with VAT.
            if (exentoV > Importe()) fila(exentoV, Importe(), Importe(), exentoV, Importe());
        }
        // 15. Los contadores ya subieron al tomar el número.
        t.Commit();
    } catch (...) {
        // La transacción ya se deshizo (y con ella el número): recién ahora se avisa.
        basError::ManejarError(OrigenGenera);
        // Nothing from the transaction remains, so the same request can be issued again.
        return QString();
    }

    // 16. Fin.
    if (!electronica) return n.Referencia();
    qint64 asocNumero = prep.asociadoNumero;
    int asocPunto = prep.asociadoPuntoVenta;
    QString asocFecha = prep.asociadoFecha;
    ResultadoAutorizacion r;
    try {
        // From here the document is already committed, and an exception can no longer undo it.
        // prep carries what was gathered before the transaction.
        r = GenerarFacturaElectronica_WsFactElecV1_Trans(n.tipo, n.letra, n.punto, n.numero, true,
                                                         p.FechaPerDesde.toString(QStringLiteral("dd/MM/yyyy")),
                                                         p.FechaPerHasta.toString(QStringLiteral("dd/MM/yyyy")), asocNumero, asocPunto,
                                                         QString(), asocFecha, &prep);
    } catch (...) {
        // Sin saber qué respondió el fisco: el comprobante queda en el 9999 para la recuperación.
        basError::ManejarError(OrigenGenera);
        // Pending rather than rejected: otherwise the flow would reach the removal below and could
        // erase a document that had in fact been authorised.
        r.estado = EstadoAutorizacion::Pendiente;
    }
    // The reference is built from the authorised type, point and number, which may differ from the
    // provisional ones; only the letter is kept from n.
    if (r.estado == EstadoAutorizacion::Autorizado)
        return basComprobantesVenta::Referencia(r.TipoAutorizado, n.letra, r.PuntoVentaAutorizado, r.NumeroAutorizado);
    if (r.estado == EstadoAutorizacion::Pendiente) {
        Dialogos::Mensaje(QStringLiteral("La autorización del comprobante %1 quedó pendiente de verificación").arg(n.Referencia()),
                          Dialogos::Exclamacion);
        // Empty although the document is still stored, so callers cannot take an empty result as
        // proof that nothing was written.
        return QString();
    }
    // With this option the rejected document stays and its provisional reference is returned as a
    // valid result.
    if (Opcion(QStringLiteral("OpcionConservarNoAutorizados"))) {
        Dialogos::Mensaje(QStringLiteral("No se generó Factura Electrónica!. Problema con WebService de AFIP"), Dialogos::Critico);
        return n.Referencia();
    }
    // Rechazado: el comprobante provisorio se quita entero, con lo que movió y sus contadores.
    try {
        // A new transaction, since the first is already confirmed. Removal and DeshacerPasoInicial
        // go together: if either fails, the provisional document stays whole.
        Transaccion t;
        BorrarProvisorioGenera(n, columnaContador, contadorTomado, asientoTomado);
        // Optional counterpart of PasoInicial, whose work was committed with the document and can
        // no longer be rolled back.
        if (p.DeshacerPasoInicial) p.DeshacerPasoInicial(p);
        t.Commit();
    } catch (...) {
        basError::ManejarError(OrigenGenera);
    }
    // Shown even if the removal failed, after that error has been reported.
    Dialogos::Mensaje(QStringLiteral("No se genero Factura Electrónica!. Problema con WebService"), Dialogos::Critico);
    return QString();
}

// Lets other modules request documents by this name without depending on the class. Each call uses
// a new clsFacturador, so no object state passes from one document to the next.
ERP_REGISTRAR {
    clsFacturador::Generadores().Registrar(QStringLiteral("clsFacturador.GetGeneraComprobante"),
                                           [](const PedidoComprobante& p) { return clsFacturador().GenerarComprobante(p); });
}
