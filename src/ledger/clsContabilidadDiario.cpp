// El libro diario: asiento por asiento con libro y folio, resumido por cuenta, por mes sobre las
// dos bases y el de una rendición de caja. Cada libro es una consulta con sus valores ligados; los
// resúmenes son una sola lectura agrupada.
#include "ledger/clsContabilidad.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"

using namespace basConexiones;

// Composes the accounting journals as SQL text with bound values and hands the rows to numbered
// reports. Each Get method calls its Filas partner, which picks the shape of the query from
// installation options, parameters or arguments and runs it through Consultar; the rows then go to
// basLibros with the header fields. The placeholders are positional, so fragments must be appended
// in the same order as their values. Consultar leaves the last query in strSQL and valoresSQL, and
// baseNegro must be set before FilasDiarioResumidoUni is called.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("InstFiltroUsuarioCaja"), QStringLiteral("optUserReconciliation"),
                           QStringLiteral("OpcionConciliacionIVAPorUsuario"), QStringLiteral("ConciliacionPorUsuario")});
    Opciones::MismaOpcion({QStringLiteral("InstDiarioPorPlanilla"), QStringLiteral("optSheetReconciliation"),
                           QStringLiteral("OpcionConciliacionIVAPorPlanilla")});
}

namespace {

// When the parameter holds this number, FilasDiarioFinanciero selects by day and ignores the
// rendition number it receives.
constexpr qint64 SinRendicionesDiario = 99999999;   // CajaRendicion: la caja no usa rendiciones

using SqlDiario = basLibros::Sql;

// Both indents are pasted between single quotes by SangradoDiario, so they must never contain a
// quote.
const char* const SangriaCodigoDiario = "    ";   // los renglones del haber: el código y la cuenta corridos
const char* const SangriaCuentaDiario = "   ";

// A null amount counts as zero and a negative one counts as credit. The argument may be a column
// or an aggregate such as SUM(Asientos.Haber), in which case the test is made on the whole group.
QString HaberDiario(const QString& importe) { return QStringLiteral("COALESCE(%1, 0) <> 0").arg(importe); }

// With the four-space indent, code 1101 comes out as '    1101' on a credit row and as '1101' on a
// debit row. The COALESCE is needed because joining text to a null gives null; in the other branch
// a null column stays null.
QString SangradoDiario(const QString& condicion, const QString& columna, const char* sangria) {
    return QStringLiteral("CASE WHEN %1 THEN '%2' || COALESCE(%3, '') ELSE %3 END").arg(condicion, QLatin1String(sangria), columna);
}

// La nota en blanco o sin nota.
const char* const SinNotaDiario = "(Asientos.NotaExplicativa IS NULL OR TRIM(Asientos.NotaExplicativa) = '')";

// Starts with AND, so it can only follow a condition already written. A comparison with null is
// not true: a row with Debe null and Haber 5 stays, while one with Debe 0 and Haber null is
// dropped.
const char* const SinCerosDiario = " AND (Asientos.Debe <> 0 OR Asientos.Haber <> 0)";

// El diario de todas las instalaciones: los renglones con el haber corrido, el número de asiento
// de ocho cifras y el encabezado del asiento (`asiento`); `seccionesAparte` deja afuera las
// secciones 10 a 21 (que se resumen) y el encabezado lleva solo la nota o el concepto.
SqlDiario RenglonesDiario(const QDate& desde, const QDate& hasta, bool seccionesAparte) {
    SqlDiario s;
    // The ELSE branch is reached only with a note that is neither null nor blank, so it needs no
    // COALESCE; the concept does, because both of them may be missing.
    QString encabezado = QStringLiteral("CASE WHEN %1 THEN LTRIM(COALESCE(Asientos.Concepto, '')) ELSE LTRIM(Asientos.NotaExplicativa) END")
                             .arg(QLatin1String(SinNotaDiario));
    // Every added piece is protected against null, since one null would erase the whole heading.
    // Rows without a party reach this point through the LEFT JOIN and add nothing, not even the
    // separating blank.
    if (!seccionesAparte)
        encabezado += QStringLiteral(" || ' ' || COALESCE(LTRIM(Asientos.Concepto), '') || "
                                     "CASE WHEN Clientes.Nombre IS NULL THEN '' ELSE ' ' || Clientes.Nombre END");
    const QString haber = HaberDiario(QStringLiteral("Asientos.Haber"));
    // The twelve columns must keep the number, order and kind of those in
    // SeccionesResumidasDiario, because UNION ALL pairs them by position. Kilos takes DebeEsp
    // unless it is null or zero, then HaberEsp. The printed note is replaced by the concept when
    // the concept contains FC-, NC- or ND- in upper or lower case, or when the note is blank. The
    // LIKE wildcards survive arg() because it only replaces a percent sign followed by a number.
    s(QStringLiteral("SELECT %1 AS Codigo, %2 AS Cuenta, %3 AS Concepto, Asientos.Debe AS Debe, Asientos.Haber AS Haber, "
                     "CASE WHEN COALESCE(Asientos.DebeEsp, 0) <> 0 THEN Asientos.DebeEsp ELSE Asientos.HaberEsp END AS Kilos, "
                     "%4 AS NroAsiento, Asientos.Fecha AS Fecha, "
                     "%5 AS Cliente, "
                     "Asientos.AsientoId AS asientoid, "
                     "CASE WHEN UPPER(COALESCE(Asientos.Concepto, '')) LIKE '%FC-%' OR UPPER(COALESCE(Asientos.Concepto, '')) LIKE '%NC-%' "
                     "OR UPPER(COALESCE(Asientos.Concepto, '')) LIKE '%ND-%' OR %6 THEN Asientos.Concepto "
                     "ELSE Asientos.NotaExplicativa END AS NotaExplicativa, %7 AS asiento"
                     " FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                     " LEFT JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId WHERE ")
          .arg(SangradoDiario(haber, QStringLiteral("PlanCuentas.Codigo"), SangriaCodigoDiario),
               SangradoDiario(haber, QStringLiteral("PlanCuentas.Nombre"), SangriaCuentaDiario),
               seccionesAparte ? QStringLiteral("COALESCE(Asientos.Concepto, '')") : QStringLiteral("Asientos.Concepto"),
               basLibros::Relleno(QStringLiteral("Asientos.NroAsiento"), 8, QLatin1Char('0')),
               basLibros::ColumnaCliente(), QLatin1String(SinNotaDiario), encabezado));
    s(basLibros::Periodo(desde, hasta));
    // With the sections apart, zero rows are dropped whatever the option says, as the summarised
    // half does too; otherwise the option decides.
    if (seccionesAparte || Opcion(QStringLiteral("InstDiarioSinLineasCero"))) s(QLatin1String(SinCerosDiario));
    // Exact complement of the BETWEEN in SeccionesResumidasDiario: entry 21999999 is summarised
    // there and 22000000 is listed here. Both limits must change together, or entries would appear
    // twice or vanish from the journal.
    if (seccionesAparte) s(QStringLiteral(" AND (Asientos.NroAsiento < 10000000 OR Asientos.NroAsiento > 21999999)"));
    return s;
}

// Secciones 10 a 21 resumidas: por día, cuenta, concepto y sección una fila con las sumas.
SqlDiario SeccionesResumidasDiario(const QDate& desde, const QDate& hasta) {
    // The indent is decided on the sum of the group: credits of 100 and -100 add up to 0, and the
    // row prints as a debit.
    const QString haber = HaberDiario(QStringLiteral("SUM(Asientos.Haber)"));
    // Relies on integer division: entry 12345678 gives '12', and with the six zeros the row is
    // numbered '12000000', eight digits like the detailed entries. Two characters are enough
    // because the WHERE only admits 10 to 21.
    const QString seccion = QStringLiteral("CAST(Asientos.NroAsiento / 1000000 AS VARCHAR(2))");
    SqlDiario s;
    // A summarised row belongs to no single party or journal line, so Cliente is empty and
    // asientoid is 0; both are there to match the columns of the other half of the union.
    s(QStringLiteral("SELECT %1 AS Codigo, %2 AS Cuenta, COALESCE(Asientos.Concepto, '') AS Concepto, SUM(Asientos.Debe) AS Debe, "
                     "SUM(Asientos.Haber) AS Haber, "
                     "SUM(CASE WHEN COALESCE(Asientos.DebeEsp, 0) <> 0 THEN Asientos.DebeEsp ELSE Asientos.HaberEsp END) AS Kilos, "
                     "%3 || '000000' AS NroAsiento, Asientos.Fecha AS Fecha, '' AS Cliente, 0 AS asientoid, "
                     "COALESCE(Asientos.Concepto, '') AS NotaExplicativa, %3 AS asiento"
                     " FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId WHERE ")
          .arg(SangradoDiario(haber, QStringLiteral("PlanCuentas.Codigo"), SangriaCodigoDiario),
               SangradoDiario(haber, QStringLiteral("PlanCuentas.Nombre"), SangriaCuentaDiario), seccion));
    s(basLibros::Periodo(desde, hasta));
    s(QLatin1String(SinCerosDiario));
    // Accounts are grouped by code and name, not by their id. The concept is grouped with its
    // COALESCE, so null and empty concepts fall in the same row.
    s(QStringLiteral(" AND Asientos.NroAsiento BETWEEN 10000000 AND 21999999"
                     " GROUP BY Asientos.Fecha, PlanCuentas.Codigo, PlanCuentas.Nombre, COALESCE(Asientos.Concepto, ''), %1")
          .arg(seccion));
    return s;
}

// El diario simple: la cuenta sin sangría, la nota (o el concepto) y la cuenta de la parte de seis cifras.
SqlDiario SimpleDiario(const QDate& desde, const QDate& hasta) {
    SqlDiario s;
    // Only a null note gives way to the concept; a note that is present but empty stays empty,
    // unlike in RenglonesDiario. The LEFT JOIN keeps the rows that have no party.
    s(QStringLiteral("SELECT PlanCuentas.Codigo AS Codigo, PlanCuentas.Nombre AS Cuenta, "
                     "COALESCE(Asientos.NotaExplicativa, Asientos.Concepto) AS NotaExplicativa, Asientos.Debe AS Debe, "
                     "Asientos.Haber AS Haber, %1 AS NroAsiento, Asientos.Fecha AS Fecha, %2 AS Cliente, Asientos.AsientoId AS asientoid"
                     " FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                     " LEFT JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId WHERE ")
          .arg(basLibros::Relleno(QStringLiteral("Asientos.NroAsiento"), 8, QLatin1Char('0')),
               basLibros::Relleno(QStringLiteral("Clientes.NroCtaCte"), 6, QLatin1Char('0'))));
    s(basLibros::Periodo(desde, hasta));
    if (Opcion(QStringLiteral("InstDiarioSinLineasCero"))) s(QLatin1String(SinCerosDiario));
    // AsientoId breaks ties, so the lines of an entry come out in the same order on every run.
    s(QStringLiteral(" ORDER BY Asientos.Fecha, Asientos.NroAsiento, Asientos.AsientoId"));
    return s;
}

// Las columnas de un resumen por cuenta (sin el FROM): código, caja y código, nombre, cosecha y
// las cuatro sumas.
QString SumasDiario(const QString& codigo) {
    // Cod is the bare account code, used for sorting, while Codigo is the text to print, given by
    // the caller. Nulls are turned into 0 inside each SUM, so a group with nothing but nulls gives
    // 0 and not null.
    return QStringLiteral("PlanCuentas.Codigo AS Cod, %1 AS Codigo, PlanCuentas.Nombre AS Cuenta, PlanCuentas.Cosecha AS Cosecha, "
                          "SUM(COALESCE(Asientos.Debe, 0)) AS Debe, SUM(COALESCE(Asientos.Haber, 0)) AS Haber, "
                          "SUM(COALESCE(Asientos.DebeEsp, 0)) AS DebeEsp, SUM(COALESCE(Asientos.HaberEsp, 0)) AS HaberEsp")
        .arg(codigo);
}
// Box A and account 1101 give 'A-1101'; an account without a box keeps the dash and gives '-1101'.
const char* const CajaYCodigoDiario = "COALESCE(PlanCuentas.ImpCaja, '') || '-' || PlanCuentas.Codigo";
// Must list each plain column used by SumasDiario, plus ImpCaja, which enters through
// CajaYCodigoDiario. A column added there without a SUM has to be added here too, or the query is
// rejected.
const char* const GrupoCuentaDiario = "PlanCuentas.Codigo, PlanCuentas.ImpCaja, PlanCuentas.Nombre, PlanCuentas.Cosecha";

QDate HoyDiario() { return Entorno::Ahora().date(); }

// Los campos de los resúmenes: el período (cada resumen con sus nombres), la fecha de impresión, la
// sección, el libro, el ejercicio y la primera hoja. Acá los nombres dicen lo que llevan: lngdiario
// es el libro y lngFolio la hoja.
basLibros::Campos CamposResumenDiario(const std::pair<QString, QVariant>& desde, const std::pair<QString, QVariant>& hasta,
                                      const QString& seccion, qint64 lngFolio, qint64 lngdiario, qint64 lngEjercicio) {
    // GetLibroDiario sends its lngFolio to FLDDIARIO, the reverse of this function, so the
    // arguments can't be carried from one to the other by name.
    return {desde,
            hasta,
            {QStringLiteral("FLDFECHA"), HoyDiario()},
            {QStringLiteral("FLDSeccion1"), seccion},
            {QStringLiteral("FLDDIARIO"), lngdiario},
            {QStringLiteral("FLDEjercicio"), lngEjercicio},
            {QStringLiteral("fldhoja"), lngFolio}};
}

} // namespace

// The text and values are stored before running, so they are still there to inspect if the query
// throws. Each call overwrites those of the previous one.
Recordset clsContabilidad::Consultar(const basLibros::Sql& s) {
    strSQL = s.texto;
    valoresSQL = s.valores;
    return GetRs(s.texto, s.valores);
}

// ---------------------------------------------------------------- diario

Recordset clsContabilidad::FilasDiario(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        SqlDiario s;
        // The simple journal wins when both options are on. The other two branches share
        // RenglonesDiario, which returns no ORDER BY so that it can serve as half of a union.
        if (Opcion(QStringLiteral("InstDiarioSimple"))) {
            s = SimpleDiario(dteDesde, dtehasta);
        } else if (Opcion(QStringLiteral("InstDiarioSeccionesResumidas"))) {
            // Each half brings its own period and values; they are appended in the order in which
            // their placeholders appear.
            s(RenglonesDiario(dteDesde, dtehasta, true));
            s(QStringLiteral(" UNION ALL "));
            s(SeccionesResumidasDiario(dteDesde, dtehasta));
            // The order of a union applies to the whole result and goes by output column names.
            // NroAsiento is text here, but padded to eight digits it sorts like a number:
            // '00000123' comes before '12000000'.
            s(QStringLiteral(" ORDER BY Fecha, NroAsiento, Concepto, Haber, asientoid"));
        } else {
            s(RenglonesDiario(dteDesde, dtehasta, false));
            // Dentro de un asiento, los renglones de un concepto con el debe primero.
            s(QStringLiteral(" ORDER BY Asientos.Fecha, Asientos.NroAsiento, COALESCE(Asientos.Concepto, ''), "
                             "COALESCE(Asientos.Haber, 0), Asientos.AsientoId"));
        }
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasDiario"))
}

void clsContabilidad::GetLibroDiario(const QDate& dteDesde, const QDate& dtehasta, qint64, qint64 lngFolio,
                                     qint64 lngdiario, qint64 lngNroASiento, const QVariant& lngEjercicio) {
    try {
        Recordset filas = FilasDiario(dteDesde, dtehasta);
        // lngFolio es el libro y lngdiario la primera hoja. Un libro o una hoja que no se dio (el
        // cuadro en blanco, que cuenta 0) no se imprime: ninguna hoja es la 0.
        QStringList ocultar;
        // Label and field are hidden in pairs, so no caption is left without its value.
        if (lngFolio == 0) ocultar << QStringLiteral("lblLibro") << QStringLiteral("flddiario");
        if (lngdiario == 0) ocultar << QStringLiteral("lblHoja") << QStringLiteral("fldhoja");
        // An empty period still shows a report, number 70, carrying just the book and the sheet.
        // The return keeps the normal journal, number 63, from opening as well.
        if (filas.RecordCount() == 0) {
            basLibros::VistaSiempre(70, filas, {{QStringLiteral("FLDDIARIO"), lngFolio}, {QStringLiteral("FLDHOJA"), lngdiario}}, ocultar);
            return;
        }
        basLibros::Campos campos;
        // Zero means that no entry number was given, and then the field is not sent at all.
        if (lngNroASiento != 0) campos.push_back({QStringLiteral("alta"), lngNroASiento});
        campos.push_back({QStringLiteral("FLDDIARIO"), lngFolio});
        campos.push_back({QStringLiteral("FLDHOJA"), lngdiario});
        campos.push_back({QStringLiteral("FLDEjercicio"), lngEjercicio});
        basLibros::VistaSiempre(63, filas, campos, ocultar);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetLibroDiario"))
}

// ---------------------------------------------------------------- resumido

Recordset clsContabilidad::FilasDiarioResumido(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                               qint64& UnAsiento, int intUsuario, const QString& lngNroPlanilla) {
    try {
        // La selección primero: una lista de planillas mal escrita no llega a consultar nada.
        basLibros::Seleccion sel{.desde = dteDesde, .hasta = dtehasta, .seccion = LNGPrefijoAsiento, .asiento = UnAsiento,
                                 .usuario = intUsuario, .planillas = lngNroPlanilla};
        // The selection is passed as a variable because CondicionSeleccion may adjust it. The
        // entry number is read back afterwards into the caller's reference; if the call throws,
        // the caller's value is untouched.
        const basLibros::Sql condicion = basLibros::CondicionSeleccion(sel);
        UnAsiento = sel.asiento;
        // By date takes precedence over by month: with both options on there is one row per date
        // and account, and no semana column.
        const bool porFecha = Opcion(QStringLiteral("InstDiarioResumidoPorFecha"));
        const bool mensual = !porFecha && Opcion(QStringLiteral("InstDiarioResumidoMensual"));
        // Year times 100 plus month gives six digits that sort in calendar order even as text:
        // December 2023 is '202312' and January 2024 is '202401'.
        const QString mes = QStringLiteral("CAST(%1 * 100 + %2 AS VARCHAR(6))")
                                .arg(ParteFecha(QStringLiteral("anio"), QStringLiteral("Asientos.Fecha")),
                                     ParteFecha(QStringLiteral("mes"), QStringLiteral("Asientos.Fecha")));

        SqlDiario s;
        s(QStringLiteral("SELECT "));
        if (porFecha) s(QStringLiteral("Asientos.Fecha AS Fecha, "));
        // The by-date summary prints the bare account code; the others put the box in front of it.
        s(SumasDiario(porFecha ? QStringLiteral("PlanCuentas.Codigo") : QString::fromLatin1(CajaYCodigoDiario)));
        if (mensual) s(QStringLiteral(", %1 AS semana").arg(mes));
        s(QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId WHERE "));
        s(condicion);
        s(QStringLiteral(" GROUP BY "));
        if (porFecha) s(QStringLiteral("Asientos.Fecha, "));
        // GROUP BY repeats the full expression, since not every engine accepts an output alias
        // there; ORDER BY can use the alias semana.
        if (mensual) s(mes + QStringLiteral(", "));
        s(QLatin1String(GrupoCuentaDiario));
        s(QStringLiteral(" ORDER BY "));
        if (porFecha) s(QStringLiteral("Asientos.Fecha, "));
        if (mensual) s(QStringLiteral("semana, "));
        s(QStringLiteral("PlanCuentas.Codigo"));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasDiarioResumido"))
}

void clsContabilidad::GetLibroDiarioResumido(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                             qint64& UnAsiento, const QString& strSeccion, int intUsuario, bool blnResumido,
                                             const QString& lngNroPlanilla, qint64 lngFolio, qint64 lngdiario,
                                             qint64 lngEjercicio) {
    try {
        Recordset filas = FilasDiarioResumido(dteDesde, dtehasta, LNGPrefijoAsiento, UnAsiento, intUsuario, lngNroPlanilla);
        // blnResumido only chooses the report; the query has already been shaped by the options
        // alone. Summarised gives 65 by date and 76 otherwise, and not summarised gives 64.
        const int numero = !blnResumido ? 64 : Opcion(QStringLiteral("InstDiarioResumidoPorFecha")) ? 65 : 76;
        basLibros::Vista(numero, filas,
                         CamposResumenDiario({QStringLiteral("FLDINICIO"), dteDesde}, {QStringLiteral("FLDFIN"), dtehasta}, strSeccion,
                                             lngFolio, lngdiario, lngEjercicio));
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetLibroDiarioResumido"))
}

// ---------------------------------------------------------------- resumen unificado

Recordset clsContabilidad::FilasDiarioResumidoUni(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        // Must come before the loop, which tells the bases apart by whether the name is empty.
        // With an empty baseNegro the second pass would look like the first, and two SELECTs would
        // follow each other with no UNION ALL between them.
        ExigirSegundaBase(baseNegro);
        const QString anio = ParteFecha(QStringLiteral("anio"), QStringLiteral("Asientos.Fecha"));
        const QString mes = ParteFecha(QStringLiteral("mes"), QStringLiteral("Asientos.Fecha"));
        SqlDiario s;
        // First pass for the main base, second for baseNegro. An account with movements in both
        // gives two rows per month, told apart by Segunda; they are not added together.
        for (const QString& base : {QString(), baseNegro}) {
            if (!base.isEmpty()) s(QStringLiteral(" UNION ALL "));
            // The second base's table is given its own bare name as alias, so that column
            // references such as Asientos.Fecha work unchanged in both passes.
            auto T = [&base](const char* tabla) {
                const QString t = QLatin1String(tabla);
                return base.isEmpty() ? t : Tabla(base, t) + QLatin1Char(' ') + t;
            };
            // La etiqueta del mes: el primer día, sin ceros adelante ("01/3/2024").
            s(QStringLiteral("SELECT '01/' || CAST(%1 AS VARCHAR(2)) || '/' || CAST(%2 AS VARCHAR(4)) AS Fecha, %3, %2 AS Anio, %1 AS Mes, "
                             "%4 AS Segunda FROM %5 INNER JOIN %6 ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId WHERE ")
                  .arg(mes, anio, SumasDiario(QString::fromLatin1(CajaYCodigoDiario)), base.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"),
                       T("Asientos"), T("PlanCuentas")));
            // Runs once per base, so the period's values are bound twice, each next to its own
            // SELECT.
            s(basLibros::Periodo(dteDesde, dtehasta));
            s(QStringLiteral(" GROUP BY %1, %2, %3").arg(anio, mes, QLatin1String(GrupoCuentaDiario)));
        }
        // Por año y mes (no por el texto de la etiqueta), la empresa antes que la segunda base.
        s(QStringLiteral(" ORDER BY Anio, Mes, Cod, Segunda"));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasDiarioResumidoUni"))
}

void clsContabilidad::GetLibroDiarioResumidoUni(const QDate& dteDesde, const QDate& dtehasta, qint64, qint64&,
                                                const QString& strSeccion, int, bool, const QString&, qint64 lngFolio,
                                                qint64 lngdiario, qint64 lngEjercicio) {
    try {
        // Has to be set first because FilasDiarioResumidoUni reads the member and takes no base as
        // argument. The unnamed parameters filter nothing here, and strSeccion is only printed.
        baseNegro = SegundaBase();
        Recordset filas = FilasDiarioResumidoUni(dteDesde, dtehasta);
        basLibros::Vista(64, filas,
                         CamposResumenDiario({QStringLiteral("FLDD"), dteDesde}, {QStringLiteral("FLDH"), dtehasta}, strSeccion, lngFolio,
                                             lngdiario, lngEjercicio));
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetLibroDiarioResumidoUni"))
}

// ---------------------------------------------------------------- rendición de caja

Recordset clsContabilidad::FilasDiarioFinanciero(qint64 lngRendicion, const QDate& FECHA) {
    try {
        SqlDiario s;
        // Both detail joins are LEFT, so a line with no detail keeps its amounts and comes out
        // with a null Detalle. The list of columns is written out here instead of using
        // SumasDiario because Detalle takes the place of Cosecha.
        s(QStringLiteral("SELECT PlanCuentas.Codigo AS Cod, %1 AS Codigo, PlanCuentas.Nombre AS Cuenta, "
                         "CodigosDetalle.Codigo || '-' || CodigosDetalle.Nombre AS Detalle, "
                         "SUM(COALESCE(Asientos.Debe, 0)) AS Debe, SUM(COALESCE(Asientos.Haber, 0)) AS Haber, "
                         "SUM(COALESCE(Asientos.DebeEsp, 0)) AS DebeEsp, SUM(COALESCE(Asientos.HaberEsp, 0)) AS HaberEsp"
                         " FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                         " LEFT JOIN MovCajaDetalle ON MovCajaDetalle.AsientoId = Asientos.AsientoId"
                         " LEFT JOIN CodigosDetalle ON CodigosDetalle.CodigoDetalleId = MovCajaDetalle.CodDetalleId"
                         " WHERE ")
              .arg(QLatin1String(CajaYCodigoDiario)));
        // Los asientos de los comprobantes de la rendición (o del día, si la caja no rinde), del
        // ejercicio abierto: la numeración vuelve a empezar en cada ejercicio.
        s(QStringLiteral("Asientos.Fecha >= ? AND Asientos.NroAsiento IN (SELECT AsientoId FROM MovCaja WHERE "), {basLibros::Cierre()});
        // Each branch closes the parenthesis of the subquery opened above. By day, the range runs
        // up to but excludes the next day, so movements with a time of day are included. Rendition
        // 0 picks the movements that have no rendition yet, which are stored as null and would
        // never match an equality.
        if (basLibros::NumeroParametro(QStringLiteral("CajaRendicion")) == SinRendicionesDiario)
            s(QStringLiteral("MovCaja.Fecha >= ? AND MovCaja.Fecha < ?)"), {FECHA, FECHA.addDays(1)});
        else if (lngRendicion == 0)
            s(QStringLiteral("MovCaja.Rendicion IS NULL)"));
        else
            s(QStringLiteral("MovCaja.Rendicion = ?)"), {lngRendicion});
        // Engines differ on where nulls sort, so the CASE fixes it: within each account the row
        // without detail comes first, then the details by code.
        s(QStringLiteral(" GROUP BY %1, CodigosDetalle.Codigo, CodigosDetalle.Nombre ORDER BY PlanCuentas.Codigo, "
                         "CASE WHEN CodigosDetalle.Codigo IS NULL THEN 0 ELSE 1 END, CodigosDetalle.Codigo, CodigosDetalle.Nombre")
              .arg(QLatin1String(GrupoCuentaDiario)));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasDiarioFinanciero"))
}

// Report 65 is also the one used by the by-date summary, but here it receives a different set of
// header fields.
void clsContabilidad::GetLibroDiarioFianciero(qint64 lngRendicion, const QDate& FECHA) {
    try {
        basLibros::Vista(65, FilasDiarioFinanciero(lngRendicion, FECHA),
                         {{QStringLiteral("FldRendicion"), basLibros::NumeroParametro(QStringLiteral("CajaRendicion"))},
                          {QStringLiteral("FldFechaRendicion"), HoyDiario()}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetLibroDiarioFianciero"))
}
