// clsFacturador: la impresión de un arqueo de caja guardado (hoja del arqueo y detalle de caja).
#include "closing/clsArqueo.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <array>

using namespace basConexiones;

namespace {

// Los renglones de un asiento del arqueo (a lo sumo los cuatro primeros), con la cuenta del plan de
// la empresa.
struct RenglonHojaArqueo {
    // Code, name and optional note in one text, ready for the sheet.
    QString cuenta;
    Importe debe, haber;
};

// Finds the entry by number and day. The position of each line in the result becomes the suffix 1
// to 4 of the report fields, so the order by AsientoId decides where it is printed. PlanCuentas
// carries no base prefix: lines of the second box also take their account from the company's plan.
std::vector<RenglonHojaArqueo> RenglonesHojaArqueo(const QString& base, qint64 nroAsiento, const QDate& fecha) {
    Recordset r = GetRs(QStringLiteral("SELECT p.Nombre, a.NotaExplicativa, p.Codigo, a.Debe, a.Haber FROM %1 a "
                                       "INNER JOIN PlanCuentas p ON a.CuentaContableId = p.CuentaContableId "
                                       "WHERE a.NroAsiento = ? AND %2 = ? ORDER BY a.AsientoId")
                            .arg(Tabla(base, QStringLiteral("Asientos")), SoloFecha(QStringLiteral("a.Fecha"))),
                        {nroAsiento, fecha});
    std::vector<RenglonHojaArqueo> v;
    // The limit of four also protects the caller, which uses these positions as indexes into
    // arrays of four totals.
    for (; !r.Eof() && v.size() < 4; r.MoveNext()) {
        const QString nota = r.Valor(1).toString().trimmed();
        RenglonHojaArqueo x;
        // Code "10", name "CAJA" and note "NETEO DE DIFERENCIA DE CAJA" give "10 - CAJA (NETEO DE
        // DIFERENCIA DE CAJA)"; without a note the brackets are left out.
        x.cuenta = r.Valor(2).toString().trimmed() + QStringLiteral(" - ") + r.Valor(0).toString().trimmed() +
                   (nota.isEmpty() ? QString() : QStringLiteral(" (") + nota + QLatin1Char(')'));
        x.debe = Importe::Desde(r.Valor(3));
        x.haber = Importe::Desde(r.Valor(4));
        v.push_back(x);
    }
    return v;
}

QString ImporteHojaArqueo(const Importe& i) { return i.Centavos().Texto(2); }

// Los movimientos de caja que cubrió el arqueo en una base (la empresa o la segunda caja).
void MovimientosCajaArqueo(Recordset& detalle, const QString& base, qint64 cuenta, qint64 arqueoId, const QString& marca) {
    // The amount is debit minus credit, so money coming in is positive and money going out
    // negative: a credit of 40 shows as -40. Rows with both sides at zero are skipped, such as the
    // netting line of a count without difference. The LEFT JOIN keeps movements that have no
    // client, and clients are looked up in the same base as the entries.
    Recordset r = GetRs(QStringLiteral("SELECT a.Debe - a.Haber, a.Concepto, a.NotaExplicativa, a.Fecha, c.NroCtaCte, c.Nombre "
                                       "FROM %1 a LEFT JOIN %2 c ON a.ClienteId = c.ClienteId "
                                       "WHERE (a.Debe <> 0 OR a.Haber <> 0) AND a.CuentaContableId = ? AND a.ArqueoId = ? "
                                       "ORDER BY a.Fecha, a.AsientoId")
                            .arg(Tabla(base, QStringLiteral("Asientos")), Tabla(base, QStringLiteral("Clientes"))),
                        {cuenta, arqueoId});
    for (; !r.Eof(); r.MoveNext())
        clsArqueo::AgregarDetalle(detalle, QStringLiteral("EFECTIVO"), marca + r.Valor(1).toString().trimmed(),
                                  r.Valor(2).toString().trimmed(), r.Valor(5).toString().trimmed(), r.Valor(4).toString().trimmed(),
                                  r.Valor(3), Importe::Desde(r.Valor(0)));
}

// La cuenta de caja del usuario (ítem 31 de su configuración); 0 si no tiene el ítem o está vacío.
qint64 CuentaCajaArqueo(qint32 UsuarioId) {
    Recordset r = GetRs(QStringLiteral("SELECT Estado FROM %1 WHERE UsuarioId = ? AND item = 31")
                            .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("ConfigUser"))),
                        {UsuarioId});
    // toLongLong gives 0 for empty or non-numeric text, so a badly filled item is treated like a
    // missing one.
    return r.Eof() ? 0 : r.Valor(0).toString().trimmed().toLongLong();
}

// El detalle de los movimientos que cubrió el arqueo (952): el efectivo de la cuenta de caja del
// usuario (ítem 31) en la empresa y, con segunda caja, el suyo marcado "* "; los otros cobros
// (bancos y valores a depositar) de los asientos que empiezan como el de la segunda caja (todos
// cuando no tiene). Sin cuenta de caja asignada, el aviso y ningún detalle.
void DetalleArqueo(Recordset& detalle, qint32 UsuarioId, qint32 Nro, qint64 arqueoId, const QString& central, qint64 asiento2) {
    const qint64 cuenta = CuentaCajaArqueo(UsuarioId);
    // Leaving here skips the whole 952 report, including the opening balance that the caller
    // already put in `detalle` and the other collections, which do not depend on this account.
    if (cuenta == 0) {
        Dialogos::Mensaje(QStringLiteral("El usuario no tiene cuenta de caja asignada"), Dialogos::Exclamacion);
        return;
    }
    MovimientosCajaArqueo(detalle, QString(), cuenta, arqueoId, QString());
    if (!central.isEmpty()) MovimientosCajaArqueo(detalle, central, cuenta, arqueoId, QStringLiteral("* "));

    const qint64 segundo = asiento2;
    QString sql = QStringLiteral("SELECT a.Debe - a.Haber, a.Concepto, p.Nombre, a.Fecha, c.NroCtaCte, c.Nombre FROM Asientos a "
                                 "INNER JOIN PlanCuentas p ON a.CuentaContableId = p.CuentaContableId "
                                 "LEFT JOIN Clientes c ON a.ClienteId = c.ClienteId "
                                 "WHERE (p.TrabajaCon LIKE 'BCO' OR p.CuentaContableId = ?) AND a.ArqueoId = ?");
    // The values follow the order of the placeholders: the account, the count and, when it is
    // added below, the pattern for the entry number.
    Valores v{Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong(), arqueoId};
    // The number is compared as text by its first two digits: an asiento2 of 1200045 gives the
    // pattern "12%", which keeps 1200044 and drops 1300001. With asiento2 at zero there is no such
    // filter.
    if (segundo != 0) {
        sql += QStringLiteral(" AND CAST(a.NroAsiento AS VARCHAR(20)) LIKE ?");
        v << QString::number(segundo).left(2) + QLatin1Char('%');
    }
    // The ordering is added only now because the optional condition must come before it. Asientos
    // has no base prefix in this query, so these collections come from the company base even when
    // there is a second box.
    Recordset o = GetRs(sql + QStringLiteral(" ORDER BY a.Fecha, a.AsientoId"), v);
    for (; !o.Eof(); o.MoveNext())
        clsArqueo::AgregarDetalle(detalle, QStringLiteral("OTROS COBROS"), o.Valor(1).toString().trimmed(), o.Valor(2).toString().trimmed(),
                                  o.Valor(5).toString().trimmed(), o.Valor(4).toString().trimmed(), o.Valor(3), Importe::Desde(o.Valor(0)));
    // Sorting by FORMA puts the EFECTIVO rows before the OTROS COBROS ones.
    detalle.SetSort(QStringLiteral("FORMA"));
    // The caller has already added the SALDO INICIAL row, so there is a first row even when the
    // count covers no movement.
    detalle.MoveFirst();
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lbl1_952"), QStringLiteral("DETALLE DE ARQUEO NRO: ") + QString::number(Nro));
    srv.ShowReportRS(952, detalle, true);
}

// El resumen del arqueo por planillas de turno (973): cada efectivo del resumen con la planilla, el
// responsable y el usuario de la caja.
void ResumenArqueoPlanillas(qint32 UsuarioId, qint32 Nro, const QDate& FECHA) {
    // Returns one row for each arqueocajaresumen record of the count. The count's Nro is matched
    // with the planilla number, so this only works for counts numbered by planilla. The joins to
    // the summary, user, planilla and Vendedores are INNER: if one of them finds no match, the row
    // disappears from the report.
    Recordset r = GetRs(QStringLiteral("SELECT a.*, r.arqueocajaresumenid, r.efectivo, u.apellidonombre, p.fechaini, p.fechafin, "
                                       "v.Nombre AS nombre_ven FROM ArqueoCaja a "
                                       "INNER JOIN arqueocajaresumen r ON a.arqueocajaid = r.arqueocajaid "
                                       "INNER JOIN %1 u ON a.UsuarioId = u.UsuarioId "
                                       "INNER JOIN es_planillas p ON a.Nro = p.nroplanilla "
                                       "INNER JOIN Vendedores v ON v.Vendedorid = a.ResponsableId "
                                       "WHERE a.UsuarioId = ? AND a.Nro = ? AND %2 = ? ORDER BY r.arqueocajaresumenid")
                            .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("Usuarios")), SoloFecha(QStringLiteral("a.Fecha"))),
                        {UsuarioId, Nro, FECHA});
    // Nothing to summarise means no report and no message, unlike the main sheet.
    if (r.Eof()) return;
    clsReportServer srv;
    srv.ShowReportRS(973, r, true);
}

} // namespace

// Prints a saved count in up to three reports: the sheet (585), the detail (952) if the user
// accepts it, and the summary by planilla (973) if the installation option is on. User, number and
// day locate the ArqueoCaja row; its id and its entry numbers then lead to the movements and the
// entries.
void clsFacturador::Imprimir_Arqueo2(qint32 UsuarioId, qint32 Nro, const QDate& FECHA) {
    try {
        // La base central ("Central2" de "Rutas"): solo si existe; si no, como si no hubiera.
        QString central = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Central2")).trimmed();
        // Clearing the name is what turns the second box off: each later step that would query it
        // first checks whether `central` is empty.
        if (!central.isEmpty() && !ExisteBase(central)) central.clear();
        clsArqueo::RegistrarBaseSegunda(central, QStringLiteral("empresa"));

        QString piezas, total;
        const auto& columnas = clsArqueo::ColumnasPiezas();
        // Face values paired by index with ColumnasPiezas. The loop runs to the size of that list,
        // so a column added there needs its value here in the same position, or the index would
        // run past the end. They are text because they are written as they stand into the SQL.
        const std::array<const char*, 14> valores = {"0.05", "0.10", "0.25", "0.50", "1.00", "2.00", "5",
                                                     "10.00", "20.00", "50.00", "100.00", "200.00", "500.00", "1000.00"};
        for (size_t i = 0; i < columnas.size(); ++i) {
            // Three pieces of 0.50 give 1.50 in their own "t" column and add 1.50 to TotMonBill.
            // COALESCE matters for the sum: a single null count would make the whole total null.
            const QString t = QStringLiteral("COALESCE(%1, 0) * %2").arg(QString::fromLatin1(columnas[i]), QString::fromLatin1(valores[i]));
            // Each piece starts with a comma because the list is inserted right after the `estado`
            // column.
            piezas += QStringLiteral(", %1 AS t%2").arg(t, QString::fromLatin1(columnas[i]));
            total += (total.isEmpty() ? QString() : QStringLiteral(" + ")) + t;
        }
        Recordset arqueo = GetRs(QStringLiteral("SELECT *, CASE WHEN COALESCE(Pendiente, 0) = 0 THEN 'PENDIENTE' ELSE "
                                                "'FINALIZADO' END AS estado%1, %2 AS TotMonBill FROM ArqueoCaja "
                                                "WHERE UsuarioId = ? AND Nro = ? AND %3 = ?")
                                     .arg(piezas, total, SoloFecha(QStringLiteral("Fecha"))),
                                 {UsuarioId, Nro, FECHA});
        if (arqueo.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        // Lo que sigue se lee de la fila ahora: la vista previa de la hoja recorre el recordset.
        const qint64 arqueoId = arqueo.Valor(QStringLiteral("arqueocajaid")).toLongLong();
        const qint64 asiento = arqueo.Valor(QStringLiteral("Asiento")).toLongLong();
        const qint64 asiento2 = arqueo.Valor(QStringLiteral("Asiento2")).toLongLong();
        const QDate fecha = arqueo.Valor(QStringLiteral("Fecha")).toDate();

        // The opening balance goes in before the movements and comes from the saved row, not from
        // the entries. It is needed even if the detail is declined later, since that is asked
        // after the sheet.
        Recordset detalle = clsArqueo::DetalleVacio();
        clsArqueo::AgregarDetalle(detalle, QStringLiteral("EFECTIVO"), QStringLiteral("SALDO INICIAL"), QString(), QString(), QString(),
                                  QVariant(), Importe::Desde(arqueo.Valor(QStringLiteral("Inicial"))));

        // Los asientos del arqueo: el de la empresa y, con segunda caja, el suyo; y la suma por renglón.
        clsReportServer srv;
        // Totals by line position over both boxes: a first line with debit 1000 in the company and
        // 200 in the second box gives debet1 1200. This holds because Grabar writes both entries
        // with the same accounts in the same order.
        std::array<Importe, 4> debet{}, habert{};
        const auto propios = RenglonesHojaArqueo(QString(), asiento, fecha);
        // Fields are numbered from 1, so index 0 fills cta1_585, debe1_585 and haber1_585. Fields
        // of lines that the entry lacks are not sent.
        for (size_t i = 0; i < propios.size(); ++i) {
            const QString n = QString::number(i + 1);
            srv.AgregarDatosReporte(QStringLiteral("cta") + n + QStringLiteral("_585"), propios[i].cuenta);
            srv.AgregarDatosReporte(QStringLiteral("debe") + n + QStringLiteral("_585"), ImporteHojaArqueo(propios[i].debe));
            srv.AgregarDatosReporte(QStringLiteral("haber") + n + QStringLiteral("_585"), ImporteHojaArqueo(propios[i].haber));
            debet[i] += propios[i].debe;
            habert[i] += propios[i].haber;
        }
        // Both conditions are needed: the count may have been saved without a second entry, or the
        // base may no longer be available. Account names are not sent again, since the lines match
        // those of the company by position.
        if (asiento2 > 0 && !central.isEmpty()) {
            const auto segundos = RenglonesHojaArqueo(central, asiento2, fecha);
            for (size_t i = 0; i < segundos.size(); ++i) {
                const QString n = QString::number(i + 1);
                srv.AgregarDatosReporte(QStringLiteral("deben") + n + QStringLiteral("_585"), ImporteHojaArqueo(segundos[i].debe));
                srv.AgregarDatosReporte(QStringLiteral("habern") + n + QStringLiteral("_585"), ImporteHojaArqueo(segundos[i].haber));
                debet[i] += segundos[i].debe;
                habert[i] += segundos[i].haber;
            }
        }
        // The four totals are sent in every case, even when the entries were not found, and each
        // one includes the second box only if it was read above.
        for (size_t i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            srv.AgregarDatosReporte(QStringLiteral("debet") + n + QStringLiteral("_585"), ImporteHojaArqueo(debet[i]));
            srv.AgregarDatosReporte(QStringLiteral("habert") + n + QStringLiteral("_585"), ImporteHojaArqueo(habert[i]));
        }

        // Quién arqueó: el usuario, o con planillas de turno el responsable de la caja.
        const QString sistema = Sistema().strBaseSistema;
        if (basFunciones::OpcionUsuario(15) != QLatin1String("S")) {
            Recordset u = GetRs(QStringLiteral("SELECT Nombre, apellidonombre FROM %1 WHERE UsuarioId = ?").arg(Tabla(sistema, QStringLiteral("Usuarios"))),
                                {UsuarioId});
            if (!u.Eof()) {
                srv.AgregarDatosReporte(QStringLiteral("nomuser_585"), QStringLiteral("ARQUEO DE CAJA DE: ") + u.Valor(1).toString().trimmed());
                srv.AgregarDatosReporte(QStringLiteral("user_585"), QStringLiteral("USUARIO: ") + u.Valor(0).toString().trimmed());
            }
        } else {
            // This still reads the count's row, so it must stay before ShowReportRS, which moves
            // the cursor. In this branch the user shown is the one in Sistema(), not the one in
            // the UsuarioId parameter.
            Recordset r = GetRs(QStringLiteral("SELECT nombre FROM Es_Responsables WHERE Responsableid = ?"),
                                {arqueo.Valor(QStringLiteral("ResponsableId")).toLongLong()});
            if (!r.Eof()) {
                srv.AgregarDatosReporte(QStringLiteral("nomuser_585"), QStringLiteral("RESPONSABLE DE CAJA : ") + r.Valor(0).toString().trimmed());
                srv.AgregarDatosReporte(QStringLiteral("user_585"), QStringLiteral("USUARIO: ") + Sistema().Usuario);
            }
        }
        // The loose fields must already be in `srv` when the sheet is shown, so nothing for 585
        // can be added after this.
        srv.ShowReportRS(585, arqueo, true);

        if (Dialogos::Mensaje(QStringLiteral("Desea imprimir el detalle"), Dialogos::Pregunta + Dialogos::SiNo) == Dialogos::RespSi)
            DetalleArqueo(detalle, UsuarioId, Nro, arqueoId, central, asiento2);
        // The summary does not depend on the answer about the detail.
        if (Opcion(QStringLiteral("instResumenArqueoPlanillas"))) ResumenArqueoPlanillas(UsuarioId, Nro, FECHA);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Arqueo2"))
}

// Prints the daily sales listing (520) from a query and totals that the caller supplies. The
// totals are not recalculated from the rows, so `sql`, `valores` and the amounts must belong to
// the same day and point of sale.
void clsFacturador::Imprimir_Arqueo(const QString& sql, const QVariantList& valores, const QString& FECHA, const Importe& Contado,
                                    const Importe& ctacte, const Importe& Total, const QString& CANT) {
    try {
        Recordset rs = GetRs(sql, valores);
        // The check looks only at the listing: a day without rows prints nothing, even if `ctacte`
        // or `Total` carry an amount.
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FECHA"), FECHA);
        srv.AgregarDatosReporte(QStringLiteral("CONTADO"), ImporteHojaArqueo(Contado));
        srv.AgregarDatosReporte(QStringLiteral("CTACTE"), ImporteHojaArqueo(ctacte));
        srv.AgregarDatosReporte(QStringLiteral("TOTAL"), ImporteHojaArqueo(Total));
        srv.AgregarDatosReporte(QStringLiteral("CANT"), CANT);
        srv.ShowReportRS(520, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Arqueo"))
}
