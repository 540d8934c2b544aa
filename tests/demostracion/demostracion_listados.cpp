// Cada listado de las ventanas que ya están encuentra filas en la empresa de demostración: lo que
// imprimen (los pedidos al servidor de reportes), lo que muestran en sus grillas y lo que escriben en
// sus archivos, pedido con lo que la ventana pasa a su clase y las fechas del año de trabajo.
#include "demostracion_prueba.h"
#include "accounts/clsCtaCte.h"
#include "cheques/ClsCheques.h"
#include "clients/clsClientes.h"
#include "cheques/ClsChequesUp.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "PantallaPrueba.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/base/Importe.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsBienesUso.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include "vat/clsIVA.h"
#include "vat/clsRetenciones.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <vector>

using namespace basConexiones;

namespace {

// The helpers reduce each kind of output, print requests or a text file, to one row count, so that
// a single table of listings can go through the same checks: no error number, more than zero rows
// and no notice that there is nothing to show.
class ListadosDemostracion : public PruebaDemostracion {
protected:
    /// Las filas que llevaron los pedidos de impresión de `f` (las de su recordset o las de su consulta).
    static qint64 Impresas(const std::function<void()>& f) {
        // The recorder has to be in place before f runs, because the count is taken afterwards
        // from the requests it gathered; it lasts until the return, so each call counts only its
        // own.
        GrabadorReportes::Guardia g;
        f();
        qint64 filas = 0;
        // A request's recordset takes precedence; its SQL text is run here only when it carries no
        // recordset. One request with a 3-row recordset and another whose query finds 2 rows add
        // up to 5. A request with neither adds 0, so a report sent without data does not pass as a
        // listing with rows.
        for (const PedidoReporte& p : g->Pedidos)
            filas += !p.Filas.IsNothing() ? p.Filas.RecordCount() : !p.SQL.isEmpty() ? GetRs(p.SQL).RecordCount() : 0;
        return filas;
    }
    // Counts newline bytes, so a last line without its terminator is left out: "a\nb" gives 1. A
    // file that cannot be opened gives 0, which the caller sees as an empty listing.
    static qint64 Renglones(const QString& archivo) {
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return f.readAll().count('\n');
    }
};

TEST_P(ListadosDemostracion, CadaListadoEncuentraFilasEnElAnio) {
    const QDate desde = Desde(), hasta = Hoy();
    // The book takes its accounts as text, so the two ids are joined with a comma: ids 12 and 34
    // would give "12,34".
    const QString iva = QString::number(Cuenta("02010201")) + QLatin1Char(',') + QString::number(Cuenta("01010202"));
    struct Listado {
        const char* nombre;
        std::function<qint64()> filas;
    };
    // Building the table runs no listing: each entry is a lambda called later by the loop. They
    // capture the dates and the account list by reference, so those locals have to stay alive and
    // unchanged until the loop ends.
    const std::vector<Listado> listados{
        // Reportes, maestros y padrón
        {"Definiciones de reportes", [&] { return qint64(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Reportes")).toLongLong()); }},
        {"Categorías con su cuenta", [&] {
             // Categories with a null account do not count, so a table full of categories but
             // without accounts would give 0 and fail.
             return qint64(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Categorias WHERE CuentaContableId IS NOT NULL")).toLongLong());
         }},
        {"Padrón de clientes", [&] {
             return Impresas([&] {
                 clsClientes().getListadoClientes(999, true, 0, QString(), false, false, false, QString(), false, QString(), 0);
             });
         }},
        // Contabilidad
        {"Diario General", [&] { return Impresas([&] { clsContabilidad().GetLibroDiario(desde, hasta, 0, 0, 0, 0, QString()); }); }},
        {"Diario General resumido", [&] {
             qint64 asiento = 0;
             return Impresas([&] {
                 clsContabilidad().GetLibroDiarioResumido(desde, hasta, 0, asiento, QString(), 0, false, QString(), 0, 0, 0);
             });
         }},
        {"Mayor de Cuentas", [&] {
             return Impresas([&] {
                 clsContabilidad().GetMayorCuentas(desde, hasta, Cuenta("01010102"), false, false, 0, QString(), QString(), QString(),
                                                   false, false, false, false, 9999, 9999, false, false);
             });
         }},
        {"Conciliación de Movimientos", [&] {
             return Impresas([&] { clsContabilidad().GetConciliacionConta(desde, hasta, 12, 0, QStringLiteral("CAJA CENTRAL"), 0, QString()); });
         }},
        {"Ingresos por concepto", [&] {
             return Impresas([&] { clsContabilidad().GetResumenConceptos(desde, hasta, 12, QStringLiteral("CAJA CENTRAL")); });
         }},
        {"Bienes de uso", [&] { return clsBienesUso::FilasListado(QDate(2020, 1, 1), hasta).RecordCount(); }},
        {"Amortizaciones 2025", [&] { return clsBienesUso::FilasPlanilla(QDate(2025, 12, 31)).RecordCount(); }},
        // IVA
        {"Libro IVA", [&] {
             // This entry asks for November 2026 alone, so the year's other months cannot make up
             // for an empty book in that month.
             clsIVA::PedidoLibro p;
             p.dteDesde = QDate(2026, 11, 1);
             p.dtehasta = QDate(2026, 11, 30);
             p.lngCtaContableId = iva;
             return clsIVA().FilasLibroIVA(p).RecordCount();
         }},
        {"CITI ventas", [&] {
             // The handler must be registered before the call that opens the grid, so that the
             // window is closed without a user. The rows are then counted in the written file, not
             // in the grid.
             PantallaPrueba::AlAbrir<FrmGrilla>([](FrmGrilla& f) { f.close(); });
             clsIVA().GetCitiVentas(QDate(2026, 11, 1), QString());
             return Renglones(clsIVA::ArchivoCitiVentas());
         }},
        {"CITI compras", [&] {
             PantallaPrueba::AlAbrir<FrmGrilla>([](FrmGrilla& f) { f.close(); });
             clsIVA().GetCitiCompras(QDate(2026, 11, 1), QString::number(Cuenta("01010202")));
             return Renglones(clsIVA::ArchivoCitiCompras());
         }},
        {"Retenciones de ganancias (SICORE)", [&] {
             // Both output files go to the test's folder, but only the first one is counted; an
             // empty second file would not make this entry fail.
             const QString uno = QDir(carpeta()).filePath(QStringLiteral("SICGAN1.TXT"));
             clsRetenciones().GenerarArchivoSICORE(desde, hasta, uno, QDir(carpeta()).filePath(QStringLiteral("SICGAN2.TXT")));
             return Renglones(uno);
         }},
        // Cuentas corrientes
        {"Resumen de cuenta", [&] {
             return clsCtaCte()
                 .GetResumenCtaFecha(Parte(1), desde, hasta, 0, false, false, QStringLiteral(" 0"), 0, false, false, false, false, false,
                                     false, false)
                 .RecordCount();
         }},
        {"Saldos", [&] {
             clsCtaCte::PedidoSaldos p;
             p.dtehasta = hasta;
             return clsCtaCte().FilasSaldos(p).RecordCount();
         }},
        {"Intereses de los vencidos", [&] {
             Grilla g;
             clsFacturador().getintereses(QDate(1900, 1, 1), hasta, true, 0, false, 0, 0, g, false);
             // Heading rows are taken off, so a grid with 1 fixed row and 4 rows in total counts
             // 3, and one with headings alone counts 0.
             return qint64(g.Rows() - g.FixedRows());
         }},
        {"Intereses sobre saldos diarios", [&] { return qint64(clsCtaCte().CalcularIntereses(desde, hasta, 0).filas.size()); }},
        {"Capital de los asociados", [&] { return clsCtaCte::FilasLibroCapital(QDate(2020, 1, 1), hasta).RecordCount(); }},
        {"Conciliación de la cuenta corriente", [&] { return clsCtaCte().FilasResumenGeneralGlobal(hasta).RecordCount(); }},
        // Tesorería
        {"Carga de movimientos", [&] {
             clsCajas c;
             // FindDetalle takes no key, so the object has to be placed on a record first. Its yes
             // or no becomes 1 or 0 to fit the common check.
             c.MoveLast(QStringLiteral("MovCajaId"));
             return qint64(c.FindDetalle() ? 1 : 0);
         }},
        {"Aplicación de comprobantes", [&] { return ClsAplicacionesPagoSQL().Cargar_Grilla().RecordCount(); }},
        {"Comprobantes pendientes", [&] { return ClsAplicacionesPagoSQL().GetComprobantesPendientes(3).RecordCount(); }},
        {"Consulta de cheques", [&] {
             Grilla g;
             ClsChequesUp().Cargar_Grilla(g, 0);
             return qint64(g.Rows() - g.FixedRows());
         }},
        {"Resumen de cheques de terceros", [&] {
             bool sinCorte = true;
             return Impresas([&] { ClsCheques().GetListadoCheques(1, sinCorte, hasta, hasta, hasta, 0); });
         }},
        {"Resumen de cheques propios", [&] {
             return Impresas([&] { ClsCheques().GetListadoChequesPropiosVto(0, desde, true); });
         }},
        {"Ruta de cheques", [&] {
             return Impresas([&] { ClsChequesUp().GetListadoChequesRuta(desde, hasta, 0, QString()); });
         }},
        // Cobranzas y liquidaciones
        {"Liquidación de teléfonos", [&] {
             ClsLiquidacionTelefonos l;
             // As with the cash movements, the record is chosen first, because MostrarDetalle
             // receives no id.
             l.MoveLast(QStringLiteral("LiquidacionTelefonoId"));
             return l.MostrarDetalle().RecordCount();
         }},
    };
    for (const Listado& l : listados) {
        SCOPED_TRACE(l.nombre);
        // Cleared on every turn so that a notice left by one listing is not blamed on the next.
        dialogos().Limpiar();
        // If the listing fails before returning, the assignment never happens and this stays 0.
        // The checks below are EXPECT, so one bad listing is reported and the others still run.
        qint64 filas = 0;
        const int error = NumeroDeError([&] { filas = l.filas(); });
        EXPECT_EQ(error, 0);
        EXPECT_GT(filas, 0) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
        // Sin avisos de que no hay nada (un listado puede mostrar su total).
        for (const QString& t : dialogos().Textos()) EXPECT_FALSE(t.contains(QLatin1String("No hay")) || t.contains(QLatin1String("No existen"))) << t.toStdString();
    }
}

// GoogleTest runs a TEST_P body only for the parameters of an instantiation, so without this line
// no listing would be exercised.
ERP_INSTANCIAR_MOTORES(ListadosDemostracion);

} // namespace
