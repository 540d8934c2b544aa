// Amortización anual en línea recta de los bienes de uso (ver clsBienesUso.h): la lista de trabajo
// de un período, sus cuotas, su grabación y la planilla impresa.
#include "ledger/clsBienesUso.h"
#include "reports/clsReportServer.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"

using namespace basConexiones;

namespace {

// Midnight is used both when Periodo is saved and when it is searched, so the equality on
// A.Periodo finds the rows; a time of day on either side would make them miss.
QDateTime PeriodoAmort(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// ¿La fila de la lista lleva cuota? Se amortiza, tiene años de vida útil y le queda una cuota.
bool ConCuotaAmort(const Recordset& lista) {
    const QVariant amortiza = lista.Valor(QStringLiteral("Amortiza"));
    // A null Amortiza counts as yes; a value of zero takes the asset out.
    if (!amortiza.isNull() && Importe::Desde(amortiza).EsCero()) return false;
    const QVariant anos = lista.Valor(QStringLiteral("Anos"));
    // This also protects the division by Anos in CalcularLista, which is done just for rows that
    // pass this test.
    if (anos.isNull() || anos.toLongLong() == 0) return false;
    return lista.Valor(QStringLiteral("Cuota")).toLongLong() != 0;
}

} // namespace

// Lists what is already saved for the period, read from Amortizaciones. With no rows it returns
// false and leaves the grid untouched, so the caller can tell that the period has nothing
// recorded.
bool clsBienesUso::Cargar_GrillaAmortAnt(Grilla& fgrGrilla, const QDate& dtePeriodo) {
    Recordset rs = GetRs(QStringLiteral("SELECT BU.BienUsoId, BU.Nombre AS BienUso, BU.ValorOrigen, A.Cuota, A.Importe, "
                                        "A.Saldo FROM BienesUso BU INNER JOIN Amortizaciones A ON BU.BienUsoId = A.bienusoId "
                                        "WHERE A.Periodo = ? ORDER BY 2, 1"),
                         {PeriodoAmort(dtePeriodo)});
    if (rs.RecordCount() == 0) return false;
    basFunciones::Sn_CargarGrilla(fgrGrilla, rs, QStringLiteral("BienUsoId"));
    fgrGrilla.SetColWidth(1, 3000);
    return true;
}

// Cuota is the number of the next yearly quota: with Anos at 5, a null AnosAmortizados gives 1, 4
// gives 5 and 5 gives 0. Assets with Baja at 1 or bought after the period date stay out of the
// list.
void clsBienesUso::Cargar_GrillaAmort(Grilla& fgrGrilla, const QDate& dtePeriodo) {
    // La cuota siguiente: 0 cuando ya se amortizaron todos los años.
    lista_ = GetRs(QStringLiteral(
                       "SELECT BienUsoId, BienesUso.Nombre AS BienUso, Anos, ValorOrigen, "
                       "CASE WHEN COALESCE(AnosAmortizados, 0) = Anos THEN 0 ELSE COALESCE(AnosAmortizados, 0) + 1 END AS Cuota, "
                       "Aux AS Importe, Saldo, COALESCE(Amortiza, 1) AS Amortiza FROM BienesUso "
                       "INNER JOIN BUSubrubros ON BienesUso.SubRubroId = BUSubrubros.SubRubroId "
                       "INNER JOIN BURubros ON BUSubrubros.RubroId = BURubros.RubroId "
                       "WHERE COALESCE(Baja, 0) <> 1 AND FCompra <= ? "
                       "ORDER BY BURubros.Nombre, BUSubrubros.Nombre, BienesUso.Nombre, BienUsoId"),
                   {PeriodoAmort(dtePeriodo)}, true);
    // Saldo still holds the balance before this quota, so the list must be marked as not
    // calculated; otherwise GrabarAmortizacion would save the old figures.
    calculada_ = false;
    MostrarLista(fgrGrilla, true);
}

// Writes the quota and the new balance over the Importe and Saldo that were loaded, in memory.
// With ValorOrigen 1000 and Anos 5, a null Saldo gives a quota of 200 and a balance of 800; a
// Saldo of 800 gives 600.
void clsBienesUso::CalcularLista() {
    if (lista_.IsNothing()) return;
    for (lista_.MoveFirst(); !lista_.Eof(); lista_.MoveNext()) {
        Importe cuota, saldo;
        if (ConCuotaAmort(lista_)) {
            const Importe origen = Importe::Desde(lista_.Valor(QStringLiteral("ValorOrigen")));
            cuota = origen / Importe(lista_.Valor(QStringLiteral("Anos")).toLongLong());
            const QVariant anterior = lista_.Valor(QStringLiteral("Saldo"));
            saldo = (anterior.isNull() ? origen : Importe::Desde(anterior)) - cuota;
        }
        // Rows without a quota are written too, with zero in both columns, so the loaded Aux and
        // Saldo are not shown as if they were results.
        lista_.Fields(QStringLiteral("Importe")) = QVariant::fromValue(cuota);
        lista_.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(saldo);
    }
    calculada_ = true;
}

void clsBienesUso::CalcularAmortizacion(Grilla& fgrGrilla) {
    if (lista_.IsNothing() || lista_.RecordCount() == 0) return;
    CalcularLista();
    MostrarLista(fgrGrilla, false);
}

void clsBienesUso::MostrarLista(Grilla& fgrGrilla, bool anchosCompletos) {
    basFunciones::Sn_CargarGrilla(fgrGrilla, lista_, QStringLiteral("BienUsoId,Anos"));
    fgrGrilla.SetColWidth(1, 3000);
    if (anchosCompletos) {
        fgrGrilla.SetColWidth(3, 1500);
        fgrGrilla.SetColWidth(6, 1500);
    }
    if (lista_.RecordCount() > 0) lista_.MoveFirst();
}

void clsBienesUso::GrabarAmortizacion(const QDate& dtePeriodo) {
    if (lista_.IsNothing() || lista_.RecordCount() == 0) return;
    // Calculates just when it has not been done yet: after a pass Saldo is already net of the
    // quota, and another pass would deduct it again.
    if (!calculada_) CalcularLista();
    const QDateTime periodo = PeriodoAmort(dtePeriodo);
    // Las cuotas, los bienes y los que terminaron, todo o nada.
    Transaccion t;
    // The check comes before the first insert, and the exception leaves the transaction without
    // its Commit, so a period that is already saved keeps its rows.
    if (GetRs(QStringLiteral("SELECT COUNT(*) FROM Amortizaciones WHERE Periodo = ?"), {periodo}).Valor(0).toLongLong() > 0)
        throw ErrorErp::Negocio(QStringLiteral("El período ya fue amortizado"));
    for (lista_.MoveFirst(); !lista_.Eof(); lista_.MoveNext()) {
        // Uses the same test as CalcularLista, so rows that were zeroed there leave no row in
        // Amortizaciones.
        if (!ConCuotaAmort(lista_)) continue;
        const QVariant id = lista_.Valor(QStringLiteral("BienUsoId"));
        const QVariant cuota = lista_.Valor(QStringLiteral("Cuota"));
        const QVariant importe = QVariant::fromValue(Importe::Desde(lista_.Valor(QStringLiteral("Importe"))));
        const QVariant saldo = QVariant::fromValue(Importe::Desde(lista_.Valor(QStringLiteral("Saldo"))));
        Ejecutar(QStringLiteral("INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) VALUES (?, ?, ?, ?, ?)"),
                 {id, periodo, cuota, importe, saldo});
        // The quota number becomes AnosAmortizados, from which the next load derives the following
        // quota. When quota 5 of 5 is saved, both columns match and the update after the loop sets
        // Amortiza to 0.
        Ejecutar(QStringLiteral("UPDATE BienesUso SET AnosAmortizados = ?, Saldo = ? WHERE BienUsoId = ?"), {cuota, saldo, id});
    }
    // Los bienes que llegaron a su último año dejan de amortizarse.
    Ejecutar(QStringLiteral("UPDATE BienesUso SET Amortiza = 0 WHERE Anos = AnosAmortizados"));
    t.Commit();
    lista_.MoveFirst();
}

// Acumulado is quota number times amount, which holds because the yearly amount is constant. Quota
// 2 of 5 at 200 gives Resto 3, pjeam 20 and Acumulado 400. Rows are ordered by rubro, subrubro,
// purchase date and name.
Recordset clsBienesUso::FilasPlanilla(const QDate& dtePeriodo) {
    return GetRs(QStringLiteral(
                     "SELECT BURubros.Nombre AS Rubro, BUSubrubros.Nombre AS Subrubro, BienesUso.Nombre AS BienUso, "
                     "BienesUso.FCompra, BienesUso.ValorOrigen, BienesUso.Anos, A.Cuota, BienesUso.Anos - A.Cuota AS Resto, "
                     "A.Importe, CASE WHEN COALESCE(BienesUso.Anos, 0) <> 0 THEN ROUND(100.0 / BienesUso.Anos, 2) ELSE 0 END AS pjeam, "
                     "A.Saldo, A.Cuota * A.Importe AS Acumulado FROM Amortizaciones A "
                     "INNER JOIN BienesUso ON A.bienusoId = BienesUso.BienUsoId "
                     "INNER JOIN BUSubrubros ON BienesUso.SubRubroId = BUSubrubros.SubRubroId "
                     "INNER JOIN BURubros ON BUSubrubros.RubroId = BURubros.RubroId "
                     "WHERE A.Periodo = ? ORDER BY 1, 2, 4, 3"),
                 {PeriodoAmort(dtePeriodo)});
}

void clsBienesUso::GetPlanillaAmortizacion(const QDate& dtePeriodo) {
    Recordset filas = FilasPlanilla(dtePeriodo);
    if (filas.RecordCount() == 0) return;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FldPeriodo"), Formato::Fecha(dtePeriodo));
    srv.ShowReportRS(326, filas, true);
}
