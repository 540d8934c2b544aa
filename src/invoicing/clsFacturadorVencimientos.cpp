// clsFacturador: lo que deben las cuentas corrientes. Los saldos por categoría a un día, vencidos y a
// vencer (151) o por tramos de vencimiento (154), con la lista de saldos de las cuentas corrientes; y
// lo abierto por sección de negocio y mes de vencimiento (525), en una sola consulta con la fecha
// ligada.
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;
using basLecturasCtaCte::Sql;

// Asks clsCtaCte for the balances at a date and sends them to one of two reports: 154 when
// blnVencimientos is set, 151 otherwise. Both reports use the same request and the same exits for
// a cancelled or empty result; they part only after the rows are in hand.
void clsFacturador::SaldosCtaCte(const QDate& dtehasta, bool blnSaldoCero, bool blnVencimientos, qint16 categoriaid) {
    try {
        clsCtaCte::PedidoSaldos p;
        p.dtehasta = dtehasta;
        p.blnSaldoCero = blnSaldoCero;
        p.blnVencimientos = blnVencimientos;
        p.categoriaid = blnVencimientos ? 0 : categoriaid;   // los tramos no miran la categoría
        p.ordenPorCuenta = true;
        Recordset rs = clsCtaCte().FilasSaldos(p);
        // This test must come before RecordCount: a cancelled request gives no recordset at all,
        // which is different from one with zero rows.
        if (rs.IsNothing()) return;   // cancelado
        if (rs.RecordCount() == 0) return basSaldosCtaCte::SinRegistros();
        clsReportServer srv;
        if (blnVencimientos) {
            srv.ShowReportRS(154, rs, true);
            return;
        }
        // Only report 151 receives the date and the sheet number; 154 has already returned above.
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Formato::Fecha(dtehasta));
        // The sheet number is asked for only if the installation option is on, and after the rows
        // are known to exist, so nobody is asked for a number for a report that will not be shown.
        if (Opcion(QStringLiteral("instNumeroDeHoja")))
            srv.AgregarDatosReporte(QStringLiteral("page"),
                                    basSaldosCtaCte::HojaPedida(QStringLiteral("Ingrese el número de hoja"), QStringLiteral("El número de hoja")));
        srv.ShowReportRS(151, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | .SaldosCtaCte"))
}

// Adds up the open amounts by section, month and year of due date. The inner query groups by
// voucher type name and the outer one joins the types that fall in the same section: two
// "Agroquimicos" types with 100 and -30 in the same month come out as one row of 70.
Recordset clsFacturador::FilasVtoSecciones(const QDate& dteDesde) {
    const QString nombre = QStringLiteral("TiposComprobantes.Nombre");
    // Builds the SQL condition that a word appears in the type name, a position other than 0. The
    // words are fixed text from this method, so they can go between quotes without being bound.
    const auto hay = [&](const char* palabra) { return Posicion(QStringLiteral("'%1'").arg(QLatin1String(palabra)), nombre) + QStringLiteral(" <> 0"); };
    // La sección es la primera de las cuatro palabras que está en el nombre del tipo; la de
    // ferretería se busca con su blanco detrás.
    const QString seccion = QStringLiteral("CASE WHEN %1 THEN 'Ferret. ' WHEN %2 THEN 'Agroquimicos' WHEN %3 THEN 'Semillas H.' WHEN %4 THEN "
                                           "'Combustible' END")
                                .arg(hay("Ferret. "), hay("Agroquimicos"), hay("Semillas H."), hay("Combustible"));
    const QString mes = ParteFecha(QStringLiteral("mes"), QStringLiteral("CtaCte.Fvto"));
    const QString anio = ParteFecha(QStringLiteral("anio"), QStringLiteral("CtaCte.Fvto"));
    // DH gives the sign: 1 adds the amount and 0 subtracts it. A null Cancelado is read as 0, so
    // those entries count as open. The filter looks for "Ferret." without the trailing blank that
    // the CASE requires, so a name ending in "Ferret." enters with a null section.
    Sql s{QStringLiteral("SELECT Seccion, mesvencimiento, aniovencimiento, SUM(monto) AS monto FROM (SELECT %1 AS Seccion, %2 AS mesvencimiento, "
                         "%3 AS aniovencimiento, SUM(CASE CtaCte.DH WHEN 1 THEN CtaCte.Importe WHEN 0 THEN -CtaCte.Importe END) AS monto "
                         "FROM CtaCte INNER JOIN TiposComprobantes ON CtaCte.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
                         "WHERE (%4 OR %5 OR %6 OR %7) AND COALESCE(CtaCte.Cancelado, 0) <> 1 AND ")
              .arg(seccion, mes, anio, hay("Ferret."), hay("Agroquimicos"), hay("Semillas H."), hay("Combustible")),
          {}};
    // The date condition is added together with its value, which keeps the markers in the text and
    // the list of values in step. It must be added here, right after the trailing AND and before
    // the GROUP BY.
    s(basLecturasCtaCte::Fecha(QStringLiteral("CtaCte.Fvto"), basLecturasCtaCte::Comparacion::Despues, dteDesde));
    // Rows with a null section are not discarded: NULLS FIRST puts them at the head of the report.
    s(QStringLiteral(" GROUP BY %1, %2, %3) t GROUP BY Seccion, mesvencimiento, aniovencimiento "
                     "ORDER BY Seccion NULLS FIRST, mesvencimiento, aniovencimiento")
          .arg(nombre, mes, anio));
    return GetRs(s.texto, s.valores);
}

// Shows report 525 with the rows of FilasVtoSecciones, plus the starting date and the moment of
// printing. With no rows it ends without a message, unlike SaldosCtaCte, which calls SinRegistros.
void clsFacturador::ConsultaVtoSecciones(const QDate& dteDesde) {
    try {
        Recordset rs = FilasVtoSecciones(dteDesde);
        if (rs.RecordCount() == 0) return;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FldInicio"), dteDesde.toString(QStringLiteral("dd-MM-yyyy")));
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
        srv.ShowReportRS(525, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | .ConsultaVtoSecciones"))
}

// The numbers in the lambdas are positions in the question lists, so both must be kept in the same
// order. The final text of SALDOS_CTACTE describes the sheet number, which SaldosCtaCte asks for
// later by itself and is not among the answers.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("SALDOS_CTACTE"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Saldos al")), Palabras::SiNo(QStringLiteral("¿También las cuentas en cero?")),
                         Palabras::SiNo(QStringLiteral("¿Por tramos de vencimiento?")), Palabras::Entero(QStringLiteral("Categoría (0 = todas)"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().SaldosCtaCte(r.Fecha(0), r.SiNo(1), r.SiNo(2), r.Entero16(3)); },
                        {QStringLiteral("Ingrese el número de hoja (si la instalación numera las hojas y no es por tramos)")});
    Palabras::Registrar(QStringLiteral("VENCIMIENTOS_SECCIONES"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Vencidos después del"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().ConsultaVtoSecciones(r.Fecha(0)); });
}
