// Intereses de los débitos vencidos de la cuenta corriente: la consulta que llena las grillas de la
// generación de débitos por intereses (una fila por cliente o una por comprobante).
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QDateTime>
#include <vector>

namespace {

// Un importe con el formato de números del usuario (su opción 30; "##,###,##0.00" sin ella).
QString TextoInteres(const Importe& i) {
    // The number of decimals is whatever follows the point in the pattern, and a comma anywhere
    // turns on thousands separators. For "##,###,##0.00", 13 characters with the point at index
    // 10, this gives 13 - 10 - 1 = 2 decimals; a pattern without a point gives none.
    const QString f = basFunciones::OpcionUsuario(30).trimmed();
    if (f.isEmpty()) return Formato::Numero(i);
    const int punto = f.indexOf(QLatin1Char('.'));
    return Formato::Numero(i, punto < 0 ? 0 : int(f.size() - punto - 1), f.contains(QLatin1Char(',')));
}

// Running sums for one client in the summary mode; interes holds interest before IVA, and the
// factor is applied once when the row is written.
struct ClienteInteres {
    qint64 id = 0;
    QString cuenta, nombre;
    Importe tasaDebito, tasaCredito, abierto, interes;
    qint64 dias = 0;
};

} // namespace

// The result depends on the mode. With one row per item it is the total interest before IVA; in
// the summary it is the interest with IVA when exactly one client came out, and zero for none or
// several.
Importe clsFacturador::getintereses(const QDate& dteDesde, const QDate& dtehasta, bool Resumido, qint64 IvaId,
                                    bool MismaFecha, qint64 Clienteid, qint64 categoriaid, Grilla& FG1,
                                    bool TildaCasilla) {
    try {
        // El factor de IVA de la alícuota elegida (1 sin fila).
        Importe factor(1);
        {
            // An ivains of 21 gives a factor of 1.21, which turns an interest of 20.00 into 24.20.
            Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT ivains FROM AFIPIVA WHERE AfipIvaId = ?"), {IvaId});
            if (!rs.Eof()) factor = Importe(1) + Importe::Desde(rs.Valor(0)) / Importe(100);
        }
        // Una sola lectura del período; el día de emisión contra el vencimiento se compara acá, por
        // fecha (las columnas pueden traer hora).
        QString sql = QStringLiteral(
            "SELECT c.CtaCteId, c.ClienteId, c.Fecha, c.Fvto, c.Importe, c.Saldo, c.DH, c.Letra, c.Prefijo, c.Nro, "
            "c.NroAsiento, t.Nombre AS TipoNombre, cl.NroCtaCte, cl.Nombre AS ClienteNombre, cat.TasaDebito, "
            "cat.TasaCredito FROM CtaCte c INNER JOIN Clientes cl ON cl.ClienteId = c.ClienteId "
            "INNER JOIN Categorias cat ON cat.CategoriaId = cl.CategoriaId "
            "LEFT JOIN TiposComprobantes t ON t.TipoComprobanteId = c.TipoComprobanteId "
            "WHERE COALESCE(c.Cancelado, 0) = 0 AND COALESCE(c.DH, 0) <> 0 AND c.Fvto >= ? AND c.Fvto < ?");
        // The upper bound is the day after dtehasta, compared with a strict less-than, so a due
        // date stored with a time on the last day is still included.
        basConexiones::Valores v{QDateTime(dteDesde, QTime(0, 0)), QDateTime(dtehasta.addDays(1), QTime(0, 0))};
        // An id of zero or less means no filter. Each condition adds its marker and its value
        // together, because values are bound by position.
        if (Clienteid > 0) {
            sql += QStringLiteral(" AND c.ClienteId = ?");
            v << Clienteid;
        }
        if (categoriaid > 0) {
            sql += QStringLiteral(" AND cl.CategoriaId = ?");
            v << categoriaid;
        }
        // The summary depends on this order: it compares each row only with the last client
        // collected. ClienteId after the name keeps two clients with the same name from
        // interleaving.
        sql += QStringLiteral(" ORDER BY cl.Nombre, c.ClienteId, c.Fvto, c.CtaCteId");
        Recordset rs = basConexiones::GetRs(sql, v);

        // The grid is emptied only once the query has succeeded, keeping its fixed rows; a failed
        // read leaves the previous contents in place.
        FG1.SetRows(FG1.FixedRows());
        const QString tilde = TildaCasilla ? QStringLiteral("1") : QStringLiteral("0");
        std::vector<ClienteInteres> clientes;
        Importe totalSinIva;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QDate emision = rs.Valor(QStringLiteral("Fecha")).toDate();
            const QDate vence = rs.Valor(QStringLiteral("Fvto")).toDate();
            // Items issued after their due date are skipped, and those issued on the due date
            // itself count only with MismaFecha.
            if (!(emision < vence || (MismaFecha && emision == vence))) continue;
            // Never negative, since the query stops at dtehasta; an item due that same day has 0
            // days and therefore no interest.
            const qint64 dias = vence.daysTo(dtehasta);
            const Importe saldo = Importe::Desde(rs.Valor(QStringLiteral("Saldo")));
            const Importe importe = Importe::Desde(rs.Valor(QStringLiteral("Importe")));
            // A balance that is not above zero falls back to the item's full amount as the base
            // for the interest.
            const Importe abierto = saldo > Importe() ? saldo : importe;
            const Importe tasa = Importe::Desde(rs.Valor(QStringLiteral("TasaDebito")));
            // Solo el interés va a centavos, una sola vez desde su valor exacto; con IVA es ese interés
            // por el factor, sin redondear otra vez.
            const Importe interes = Importe::Proporcion(tasa * Importe(dias), abierto, Importe(3000), 2);
            // With a rate of 3, 20 days and 1000.00 open, the interest is 3 * 20 * 1000 / 3000 =
            // 20.00, and 24.20 with a factor of 1.21.
            const Importe conIva = interes * factor;
            const qint64 cliente = rs.Valor(QStringLiteral("ClienteId")).toLongLong();
            if (Resumido) {
                // A change of client opens a new accumulator. The rates are taken from its first
                // row, which is enough because they come from the client's category.
                if (clientes.empty() || clientes.back().id != cliente) {
                    ClienteInteres c;
                    c.id = cliente;
                    c.cuenta = Formato::Texto(rs.Valor(QStringLiteral("NroCtaCte")));
                    c.nombre = Formato::Texto(rs.Valor(QStringLiteral("ClienteNombre")));
                    c.tasaDebito = tasa;
                    c.tasaCredito = Importe::Desde(rs.Valor(QStringLiteral("TasaCredito")));
                    clientes.push_back(c);
                }
                ClienteInteres& c = clientes.back();
                c.abierto += abierto;
                // Days are added across items, so two items 10 and 20 days overdue show 30.
                c.dias += dias;
                c.interes += interes;
                continue;
            }
            // Interest is totalled before IVA although the row below shows it with IVA.
            totalSinIva += interes;
            const bool debe = rs.Valor(QStringLiteral("DH")).toInt() != 0;
            // Values go in by position, so this order has to match the grid's columns.
            FG1.AgregarFila({QString::number(rs.Valor(QStringLiteral("CtaCteId")).toLongLong()), tilde,
                             Formato::Fecha(emision), Formato::Fecha(vence), QString::number(dias),
                             Formato::Texto(rs.Valor(QStringLiteral("TipoNombre"))),
                             Formato::Texto(rs.Valor(QStringLiteral("Letra"))),
                             Formato::Texto(rs.Valor(QStringLiteral("Prefijo"))),
                             Formato::Texto(rs.Valor(QStringLiteral("Nro"))), TextoInteres(importe),
                             TextoInteres(abierto), TextoInteres(debe ? abierto : Importe()),
                             TextoInteres(debe ? Importe() : abierto), TextoInteres(conIva), TextoInteres(Importe()),
                             TextoInteres(abierto + conIva), Formato::Texto(rs.Valor(QStringLiteral("NroAsiento")))});
        }
        // In the summary, net interests of 20.01 and 10.00 for one client give 30.01 * 1.21 =
        // 36.3121; with a two-decimal format the caller receives 36.31, the figure shown in the
        // grid.
        if (!Resumido) return totalSinIva;
        // El resumen: la suma de los intereses redondeados de los ítems, por el factor de IVA.
        for (const ClienteInteres& c : clientes)
            FG1.AgregarFila({QString::number(c.id), tilde, c.cuenta, c.nombre, c.tasaDebito.Texto(2), c.tasaCredito.Texto(2),
                             TextoInteres(c.abierto), TextoInteres(Importe()), QString::number(c.dias),
                             TextoInteres(c.interes * factor), TextoInteres(Importe())});
        // Un solo cliente: el interés con IVA tal como lo muestra el formato.
        return clientes.size() == 1 ? Formato::LeerNumero(TextoInteres(clientes.front().interes * factor)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | .GetIntereses"))
}

void clsFacturador::Imprimir_Intereses(Recordset rs, qint32, qint16) {
    try {
        // IsNothing goes first so that the count is not requested from a recordset that does not
        // exist.
        if (rs.IsNothing() || rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        // The caller may have left the cursor on another row, so it is rewound before the report
        // receives it.
        rs.MoveFirst();
        clsReportServer srv;
        srv.ShowReportRS(500, rs, true, 2);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Intereses"))
}

// ---------------------------------------------------------------- servicios por nombre

RegistroNombres<clsFacturador::GeneraComprobante>& clsFacturador::Generadores() {
    // Built on the first call, so code that registers during static initialization finds it ready
    // whatever the order; every caller shares this one instance.
    static RegistroNombres<GeneraComprobante> r;
    return r;
}

RegistroNombres<clsFacturador::RutinaImpresion>& clsFacturador::Impresiones() {
    static RegistroNombres<RutinaImpresion> r;
    return r;
}

// Looks up the same name as GetGeneraComprobante, so callers can ask first instead of catching its
// error.
bool clsFacturador::HayGeneraComprobante() { return Generadores().Existe(QStringLiteral("clsFacturador.GetGeneraComprobante")); }

QString clsFacturador::GetGeneraComprobante(const PedidoComprobante& p) {
    const GeneraComprobante* f = Generadores().Buscar(QStringLiteral("clsFacturador.GetGeneraComprobante"));
    if (!f) throw ErrorErp::Negocio(QStringLiteral("La creación de comprobantes no está disponible en esta instalación"));
    return (*f)(p);
}

// False means that no routine has that name, and nothing is run. True only says that the routine
// was called and returned; an exception from it reaches the caller.
bool clsFacturador::Imprimir(const QString& rutina, const QVariantList& argumentos) {
    const RutinaImpresion* f = Impresiones().Buscar(rutina);
    if (!f) return false;
    (*f)(argumentos);
    return true;
}
