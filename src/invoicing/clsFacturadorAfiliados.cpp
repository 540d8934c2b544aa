// clsFacturador: los afiliados de las partes (ClientesSocios) para la institución y para otros. La
// lista de afiliados (559) la pide la impresión del padrón; los archivos y libros para la agencia
// provincial, las aseguradoras y la asistencia al viajero son palabras de la caja de comandos.
//
// Los nombres de archivo, libros, títulos, planes, convenio, documentos excluidos y partes fijas
// son valores de la instalación (docs/CONFIGURACION.md, opciones "Afiliados..."); los archivos se
// escriben enteros en la carpeta de datos del programa y reemplazan al anterior solo al terminar.
#include "clients/basPadron.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/ArchivoFijo.h"
#include "platform/GrillaPlanilla.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

using namespace basConexiones;

namespace {

// The filter assumes the alias A for ClientesSocios and B for Clientes, so a query that names its
// tables otherwise cannot use it. COALESCE makes a NULL flag count as 0, which keeps members who
// were never marked.
const QString FiltroAfiliadosVigentes = QStringLiteral("COALESCE(A.BAJAFI, 0) = 0 AND COALESCE(B.BAJA, 0) = 0");

// Un valor de la instalación de una exportación; sin él, la exportación no puede nombrar su archivo.
QString ValorAfiliados(const QString& opcion, const QString& clave, const QString& porOmision = QString()) {
    // Trimming serves only to detect a blank value; the text goes back with its own spaces. A
    // blank value with no default is an error, so leaving out the third argument makes the setting
    // mandatory.
    const QString v = ValorOpcion(opcion, clave);
    if (!v.trimmed().isEmpty()) return v;
    if (porOmision.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("Falta el valor %1 de la opción de instalación %2").arg(clave, opcion));
    return porOmision;
}

// El nombre de la institución: el de la instalación o el de la empresa.
QString InstitucionAfiliados(const QString& opcion) {
    // The ternary covers the whole condition: a configured name wins, and Sistema() is touched
    // only when HaySistema() holds. With neither, the result is empty and the heading cell stays
    // blank instead of failing.
    const QString v = ValorOpcion(opcion, QStringLiteral("Institucion")).trimmed();
    return !v.isEmpty() || !HaySistema() ? v : Sistema().Empresa;
}

// El nombre de un archivo de la carpeta del programa (sin carpetas dentro del nombre).
QString ArchivoAfiliados(const QString& nombre) {
    const QString seguro = ArchivoFijo::NombreSeguro(nombre);
    // The check comes after the name has been cleaned, since a name made only of rejected
    // characters could end up blank, and joining a blank name to the path would point at the
    // folder itself.
    if (seguro.trimmed().isEmpty()) throw ErrorErp::Negocio(QStringLiteral("El nombre de archivo \"%1\" no es válido").arg(nombre));
    return QDir(basGeneral::AppPath()).filePath(seguro);
}

// Entries are trimmed and blank ones dropped, so "A, ,B," yields just A and B. Order and repeated
// entries are kept.
QStringList ValoresListaAfiliados(const QString& texto) {
    QStringList l;
    for (const QString& p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) l << p.trimmed();
    return l;
}

// Builds the placeholders of an IN list: 3 gives "?,?,?". The caller has to bind exactly that many
// values, at the same position in the value list as the marks have in the SQL.
QString Signos(int n) { return QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')); }

// The locale is fixed to Spanish so that headings and file names do not change with the regional
// settings of the machine.
QString MesAfiliados(int mes) { return QLocale(QLocale::Spanish).monthName(mes); }

// The same constant feeds the prompt and the command registrations at the end of the file, so both
// always carry the same text.
const QString PreguntaFechaAfiliados = QStringLiteral("Ingrese fecha del listado con formato dd/mm/yyyy");

// La fecha del listado; nada si se canceló o no es una fecha ("Fecha no válida.").
std::optional<QDate> PedirFechaAfiliados() {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(PreguntaFechaAfiliados);
    // Cancelling is silent, while a bad date shows a message; both return an empty optional, so
    // callers need a single test and leave before querying or writing.
    if (!r.aceptado) return std::nullopt;
    bool ok = false;
    const QDate d = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok || !d.isValid()) {
        Dialogos::Mensaje(QStringLiteral("Fecha no válida."), Dialogos::Critico);
        return std::nullopt;
    }
    return d;
}

// La edad en años enteros a la fecha del listado: días enteros / 365.
QString EdadAfiliados(const QString& nacimiento) { return QStringLiteral("(%1 / 365)").arg(DiasEntre(nacimiento, QStringLiteral("?"))); }

QString TextoAfiliados(const Recordset& rs, const QString& campo) {
    const QVariant v = rs.Valor(campo);
    return v.isNull() ? QString() : v.toString();
}

// A NULL date becomes eight blanks rather than an empty text, because the fields that follow in a
// fixed-width record would otherwise shift. 5 March 1980 gives 19800305.
QString FechaArchivoAfiliados(const QVariant& v) { return v.isNull() ? QString(8, QLatin1Char(' ')) : v.toDate().toString(QStringLiteral("yyyyMMdd")); }

void GuardarLibroAfiliados(const GrillaPlanilla& libro, const QString& archivo) {
    // Any standard exception from saving turns into a business error that names the path in the
    // platform's own notation. The original detail is not carried over.
    try {
        libro.Guardar(archivo);
    } catch (const std::exception&) {
        throw ErrorErp::Negocio(QStringLiteral("No se pudo guardar el libro ") + QDir::toNativeSeparators(archivo));
    }
}

void AvisarExportados(int n) {
    Dialogos::Mensaje(QStringLiteral("Se exportaron %1 afiliados correctamente!!!").arg(n), Dialogos::Informacion);
}

void SinRegistrosAfiliados() { Dialogos::Mensaje(QStringLiteral("No hay registros para exportar!!"), Dialogos::Exclamacion); }

} // namespace

void clsFacturador::ListaAfiliados() {
    // The count and the listing share this FROM and WHERE, so the group total in the report
    // describes the same members that are printed. A change to the conditions belongs here, not in
    // one of the two queries.
    const QString desde = QStringLiteral(" FROM ClientesSocios A INNER JOIN Clientes B ON A.ClienteId = B.ClienteId WHERE ") + FiltroAfiliadosVigentes +
                          QStringLiteral(" AND A.SOPAFI = 1");
    // Groups are distinct account numbers, not members: an account with four listed members adds 1
    // here and four rows below. COUNT DISTINCT ignores NULL account numbers, although their
    // members are still listed.
    const qint64 grupos = GetRs(QStringLiteral("SELECT COUNT(DISTINCT B.nroctacte)") + desde).Valor(0).toLongLong();
    // ClienteSocioId closes the ordering so that members with the same holder name and own name
    // come out in a stable order.
    Recordset rs = GetRs(QStringLiteral("SELECT B.nroctacte, B.nombre AS Titular, A.nombre, A.nrodoc, A.fnaafi, A.sexoid, B.calle, B.nro, "
                                        "A.parentescoId") +
                         desde + QStringLiteral(" ORDER BY B.nombre, A.nombre, A.ClienteSocioId"));
    if (rs.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existen datos"));
        return;
    }
    clsReportServer srv;
    // The names of the report data end in the report number, 559, which is also passed to
    // ShowReportRS; they have to change together. Both values are added before the report is
    // shown.
    srv.AgregarDatosReporte(QStringLiteral("FECEMI_559"), Formato::Fecha(Entorno::Ahora().date()));
    srv.AgregarDatosReporte(QStringLiteral("GRUPOS_559"), grupos);
    srv.ShowReportRS(559, rs, true);
}

void clsFacturador::ExportarAfiliadosAgencia() {
    try {
        const QString opcion = QStringLiteral("AfiliadosAgencia");
        // The option is read first, so an installation without it stops before the database is
        // queried.
        const QString prefijo = ValorAfiliados(opcion, QStringLiteral("Archivo"));
        // Besides the shared filter, this export leaves out members flagged NOAPROSS, clients with
        // a nonzero rodados and members without CUIT. NULL in either flag counts as 0.
        Recordset rs = GetRs(QStringLiteral("SELECT B.SECCIONID, A.CUIT FROM ClientesSocios A INNER JOIN Clientes B ON A.ClienteId = B.ClienteId "
                                            "WHERE COALESCE(A.NOAPROSS, 0) = 0 AND ") +
                             FiltroAfiliadosVigentes +
                             QStringLiteral(" AND COALESCE(B.rodados, 0) = 0 AND A.CUIT IS NOT NULL ORDER BY B.SECCIONID, A.CUIT"));
        if (rs.Eof()) {
            SinRegistrosAfiliados();
            return;
        }
        ArchivoFijo::Exportacion exp;
        // The width 14 is the sum of the two fields written below, 2 for the section and 12 for
        // the CUIT. The name carries the month but no year, so a run in March replaces the file of
        // the previous March.
        const int archivo = exp.Archivo(ArchivoAfiliados(prefijo + MesAfiliados(Entorno::Ahora().date().month()) + QStringLiteral(".txt")), 14);
        static const QRegularExpression noDigitos(QStringLiteral("[^0-9]"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // Only digits survive, so a CUIT stored with two hyphens keeps its 11 digits. Taking
            // the last 12 afterwards stops a longer value from exceeding the field.
            QString cuit = TextoAfiliados(rs, QStringLiteral("CUIT"));
            cuit.remove(noDigitos);
            exp.Escribir(archivo, ArchivoFijo::Ceros(rs.Valor(0).toLongLong(), 2, QStringLiteral("Sección")) +
                                      ArchivoFijo::Ceros(cuit.right(12), 12, QStringLiteral("CUIT")));
        }
        // Confirming has to follow the last record: until then the previous file stays in place,
        // and an error in the loop leaves it untouched.
        exp.Confirmar();
        AvisarExportados(exp.Registros(archivo));
    } catch (const ArchivoFijo::Error& e) {
        // The nested try is needed because an exception thrown in one handler is not caught by the
        // other handlers of the same try. Thrown here, the business error reaches the ERP_RELANZAR
        // below and takes the same route as other failures, with the method's name attached.
        try {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAgencia"))
    }
    // The macro supplies the handlers that close the outer try, which is why it follows the brace
    // with no catch of its own.
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAgencia"))
}

void clsFacturador::ExportarAfiliadosPlanilla() {
    try {
        const QString opcion = QStringLiteral("AfiliadosPlanilla");
        const QString libroNombre = ValorAfiliados(opcion, QStringLiteral("Libro"));
        const QString institucion = InstitucionAfiliados(opcion);
        // The date is asked for after the settings are read, so the user is not prompted for an
        // export that cannot run.
        const auto fecha = PedirFechaAfiliados();
        if (!fecha) return;
        // The single placeholder is the list date inside the age expression. The limit of 80 means
        // 80 × 365 = 29,200 days: 29,199 days still enters and 29,200 does not, so leap days move
        // the cut about 20 days before the 80th birthday. The LEFT JOIN keeps members whose
        // kinship has no row in parentescos.
        Recordset rs = GetRs(QStringLiteral("SELECT B.NROCTACTE, A.nombre, A.NRODOC, A.FNAAFI, C.nombre AS parent, C.parentescoid "
                                            "FROM ClientesSocios A INNER JOIN Clientes B ON A.ClienteId = B.ClienteId "
                                            "LEFT JOIN parentescos C ON C.parentescoid = A.parentescoid "
                                            "WHERE COALESCE(A.NOAPROSS, 0) = 0 AND ") +
                                 FiltroAfiliadosVigentes + QStringLiteral(" AND ") + EdadAfiliados(QStringLiteral("A.FNAAFI")) +
                                 QStringLiteral(" < 80 ORDER BY B.nroctacte, C.parentescoid, A.ClienteSocioId"),
                             {*fecha});
        if (rs.Eof()) {
            SinRegistrosAfiliados();
            return;
        }
        GrillaPlanilla libro;
        const int h = libro.AgregarHoja(QStringLiteral("Hoja1"));
        libro.Escribir(h, 0, 0, institucion);
        libro.Escribir(h, 1, 0, QStringLiteral("LISTADO DE AFILIADOS"));
        libro.Escribir(h, 2, 0, QStringLiteral("MES: %1/%2").arg(MesAfiliados(fecha->month())).arg(fecha->year()));
        const QStringList titulos{QStringLiteral("SOCIO Nº"), QStringLiteral("APELLIDO Y NOMBRE"), QStringLiteral("DOC.Nº"), QStringLiteral("F.NACIM."),
                                  QStringLiteral("CONDICIÓN")};
        // Rows and columns count from 0: headings take rows 0 to 2, row 3 stays blank, titles go
        // in row 4 and data starts in row 5.
        for (int c = 0; c < titulos.size(); ++c) libro.Escribir(h, 4, c, titulos[c]);
        for (int fila = 5; !rs.Eof(); rs.MoveNext(), ++fila) {
            // A NULL account number leaves the cell empty; converting it would write a 0 that
            // looks like a real account.
            if (!rs.Valor(0).isNull()) libro.EscribirNumero(h, fila, 0, QString::number(rs.Valor(0).toLongLong()));
            libro.Escribir(h, fila, 1, TextoAfiliados(rs, QStringLiteral("nombre")));
            libro.Escribir(h, fila, 2, TextoAfiliados(rs, QStringLiteral("NRODOC")));
            libro.Escribir(h, fila, 3, Formato::Fecha(rs.Valor(QStringLiteral("FNAAFI")).toDate()));
            libro.Escribir(h, fila, 4, TextoAfiliados(rs, QStringLiteral("parent")));
        }
        // The month is padded to two digits and the year follows it: a book named Lista for March
        // 2024 is saved as Lista032024.xlsx.
        GuardarLibroAfiliados(libro, ArchivoAfiliados(QStringLiteral("%1%2%3.xlsx").arg(libroNombre).arg(fecha->month(), 2, 10, QLatin1Char('0')).arg(fecha->year())));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosPlanilla"))
}

void clsFacturador::ExportarAfiliadosPlanes() {
    try {
        const QString opcion = QStringLiteral("AfiliadosPlanes");
        const QString libroNombre = ValorAfiliados(opcion, QStringLiteral("Libro"));
        const QString titulo = ValorAfiliados(opcion, QStringLiteral("Titulo"));
        const QStringList planes = ValoresListaAfiliados(ValorAfiliados(opcion, QStringLiteral("Planes")));
        const QString institucion = InstitucionAfiliados(opcion);
        const auto fecha = PedirFechaAfiliados();
        if (!fecha) return;
        // This fragment appears seven times in the final SQL: in the total, in each of the five
        // age bands and in the WHERE. Every appearance needs the whole plan list bound again.
        const QString enPlanes = QStringLiteral(" IN (") + Signos(int(planes.size())) + QLatin1Char(')');
        Valores valores;
        // The subquery is left without its closing parenthesis on purpose: the total closes it at
        // once, while the bands first append their age condition. It counts the current members of
        // the client who are in one of the plans.
        const QString integrantes = QStringLiteral("(SELECT COUNT(S.ClienteSocioId) FROM ClientesSocios S WHERE S.ClienteId = A.ClienteId AND S.reiafi") + enPlanes +
                                    QStringLiteral(" AND COALESCE(S.BAJAFI, 0) = 0");
        // Age here is the list year minus the birth year, without looking at the birthday: someone
        // born in December 2004 counts as 20 in a list of January 2024 and falls in the 20-29
        // band. The other exports count days instead.
        const QString anios = QStringLiteral(" AND ? - ") + ParteFecha(QStringLiteral("anio"), QStringLiteral("S.fnaafi"));
        QString sql = QStringLiteral("SELECT B.NROCTACTE, B.nombre, C.reiafi AS plan_, ") + integrantes + QStringLiteral(") AS Capitas");
        for (const QString& plan : planes) valores << plan;
        // The bands touch without overlapping, so an age of 0 or more falls in exactly one. The
        // letters are the column aliases read back when the rows are written, and their order must
        // match the titles from 0-19 to >64.
        const struct {
            const char* condicion;
            const char* nombre;
        } franjas[] = {{" BETWEEN 0 AND 19", "a"}, {" BETWEEN 20 AND 29", "b"}, {" BETWEEN 30 AND 49", "c"}, {" BETWEEN 50 AND 64", "d"}, {" > 64", "e"}};
        for (const auto& f : franjas) {
            sql += QStringLiteral(", ") + integrantes + anios + QLatin1String(f.condicion) + QStringLiteral(") AS ") + QLatin1String(f.nombre);
            for (const QString& plan : planes) valores << plan;
            valores << fecha->year();
        }
        // The period is the whole month of the date entered, whatever its day. One month forward
        // and one day back gives the right end: for February 2024, 1 March less a day is 29
        // February.
        const QDate primero(fecha->year(), fecha->month(), 1);
        // Each row starts from a CtaCte entry, not from a member. The conditions on C in the WHERE
        // also drop clients without a matching row of kinship 0, even though that join is a LEFT
        // JOIN. The entry number is compared as text, by its first two digits.
        sql += QStringLiteral(", A.importe, A.gravado, sv.categoriaid FROM CtaCte A INNER JOIN Clientes B ON A.ClienteId = B.ClienteId "
                              "LEFT JOIN ClientesSocios C ON B.ClienteId = C.ClienteId INNER JOIN sv_clientesservicios sv ON A.ClienteId = sv.clienteid "
                              "WHERE CAST(A.nroasiento AS VARCHAR(20)) LIKE '21%' AND A.tipocomprobanteid IN (26, 28) AND ") +
               SoloFecha(QStringLiteral("A.fecha")) + QStringLiteral(" BETWEEN ? AND ? AND C.parentescoid = 0 AND C.reiafi") + enPlanes +
               QStringLiteral(" ORDER BY B.nombre, A.CtaCteId, C.ClienteSocioId");
        // Values follow the order of the marks in the SQL: plans for the total, plans and year for
        // each band, the two dates, and the plans once more. With two plans that makes 2 + 5 × 3 +
        // 2 + 2 = 21 values.
        valores << primero << primero.addMonths(1).addDays(-1);
        for (const QString& plan : planes) valores << plan;
        Recordset rs = GetRs(sql, valores);
        if (rs.Eof()) {
            SinRegistrosAfiliados();
            return;
        }
        GrillaPlanilla libro;
        const int h = libro.AgregarHoja(QStringLiteral("Hoja1"));
        libro.Escribir(h, 0, 0, institucion);
        libro.Escribir(h, 1, 0, titulo);
        libro.Escribir(h, 2, 0, QStringLiteral("PERIODO: %1/%2").arg(MesAfiliados(fecha->month())).arg(fecha->year()));
        const QStringList titulos{QStringLiteral("SOCIO Nº"), QStringLiteral("APELLIDO Y NOMBRE"), QStringLiteral("PLAN"), QStringLiteral("CAPITAS"),
                                  QStringLiteral("0-19"), QStringLiteral("20-29"), QStringLiteral("30-49"), QStringLiteral("50-64"), QStringLiteral(">64"),
                                  QStringLiteral("DIRECTOS - %8,5"), QStringLiteral("DESRREGULADOS - %8,5"), QStringLiteral("Cuota Pura"),
                                  QStringLiteral("Interés"), QStringLiteral("TOTAL")};
        // Las columnas de los importes: las dos primeras en negrita, las tres últimas en rojo.
        auto letra = [&](int fila, int c) {
            if (c == 9 || c == 10) libro.Letra(h, fila, c, true);
            else if (c >= 11) libro.Letra(h, fila, c, false, 0xFF0000u);
        };
        for (int c = 0; c < titulos.size(); ++c) {
            libro.Escribir(h, 4, c, titulos[c]);
            letra(4, c);
        }
        for (int fila = 5; !rs.Eof(); rs.MoveNext(), ++fila) {
            // The interest comes from gravado and is part of importe, so the pure fee is the
            // difference. With importe 1300 and gravado 100, the pure fee is 1200 and the net fee
            // 1200 × 1,000,000 / 1,198,925 = 1000.90.
            const Importe total = Importe::Desde(rs.Valor(QStringLiteral("importe")));
            const Importe interes = Importe::Desde(rs.Valor(QStringLiteral("gravado")));
            const Importe pura = total - interes;
            // La cuota neta: pura / 1.085 / 1.105 = pura × 10^6 / (1085 × 1105), redondeada una sola vez.
            const Importe neto = Importe::Proporcion(pura, Importe(1000 * 1000), Importe(1085 * 1105), 2);
            // Category 15 sends the net fee to the DIRECTOS column and any other value, NULL
            // included, to the next one. The column not used receives a zero amount, not a blank.
            const bool directo = rs.Valor(QStringLiteral("categoriaid")).toLongLong() == 15;
            if (!rs.Valor(0).isNull()) libro.EscribirNumero(h, fila, 0, QString::number(rs.Valor(0).toLongLong()));
            libro.Escribir(h, fila, 1, TextoAfiliados(rs, QStringLiteral("nombre")));
            libro.Escribir(h, fila, 2, TextoAfiliados(rs, QStringLiteral("plan_")));
            // The column counter runs through both loops: six counts fill columns 3 to 8 and five
            // amounts fill 9 to 13, which completes the 14 titles. Adding a column means changing
            // the titles and the font rule too.
            int c = 3;
            for (const char* n : {"Capitas", "a", "b", "c", "d", "e"})
                libro.EscribirNumero(h, fila, c++, QString::number(rs.Valor(QLatin1String(n)).toLongLong()));
            for (const Importe& i : {directo ? neto : Importe(), directo ? Importe() : neto, pura, interes, total}) {
                // The counter advances in the font call, not here, so that the value and its
                // format land on the same cell.
                libro.EscribirNumero(h, fila, c, i.Texto(2));
                letra(fila, c++);
            }
        }
        GuardarLibroAfiliados(libro, ArchivoAfiliados(QStringLiteral("%1%2%3.xlsx").arg(libroNombre).arg(fecha->month(), 2, 10, QLatin1Char('0')).arg(fecha->year())));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosPlanes"))
}

void clsFacturador::ExportarAfiliadosAseguradora() {
    try {
        const QString opcion = QStringLiteral("AfiliadosAseguradora");
        const QString nombreArchivo = ValorAfiliados(opcion, QStringLiteral("Archivo"));
        const QString convenio = ValorAfiliados(opcion, QStringLiteral("Convenio"));
        // The exclusion list is read directly, without the mandatory check, because an
        // installation may have nobody to exclude.
        const QStringList excluidos = ValoresListaAfiliados(ValorOpcion(opcion, QStringLiteral("Excluidos")));
        // The aliases are the reverse of the other queries: A is Clientes and B is ClientesSocios.
        // That is why the shared filter is not used and the conditions are written out below.
        const QString columnas = QStringLiteral("SELECT %1 AS parte, A.ClienteId, B.ClienteSocioId, B.nombre, B.tdoafi, B.NroDoc, B.fnaafi, B.sexoid, "
                                                "A.codpostal, A.Localidad, A.Tel1 FROM Clientes A INNER JOIN ClientesSocios B ON A.ClienteId = B.ClienteId ");
        // The client flag is compared without COALESCE, so a client whose BAJA is NULL stays out
        // of this export, while the member flags accept NULL as 0.
        const QString vigente = QStringLiteral(" AND A.BAJA = 0 AND COALESCE(B.BAJAFI, 0) = 0 AND COALESCE(B.NOAPROSS, 0) = 0");
        // This piece opens the WHERE, so it must come right after the columns and before the
        // fragments that start with AND.
        auto grupo = [](int g) { return QStringLiteral("WHERE A.SECCIONID IN (SELECT SECCIONID FROM Secciones WHERE GRUPOSECCION = %1)").arg(g); };
        QStringList partes;
        // Part 1 takes categories 1 and 2 of group 1 and is the only part that does not look at
        // rodados.
        partes << columnas.arg(1) + grupo(1) +
                      QStringLiteral(" AND A.CATEGORIAID IN (1, 2) AND A.ClienteId IN (SELECT Clientes.ClienteId FROM Clientes INNER JOIN ClientesSocios "
                                     "ON Clientes.ClienteId = ClientesSocios.ClienteId AND COALESCE(ClientesSocios.BAJAFI, 0) = 0 "
                                     "AND COALESCE(ClientesSocios.NOAPROSS, 0) = 0 GROUP BY Clientes.ClienteId HAVING SUM(Clientes.ClienteId) > 1)") +
                      vigente;
        partes << columnas.arg(2) + grupo(1) + QStringLiteral(" AND A.CATEGORIAID = 10") + vigente + QStringLiteral(" AND COALESCE(A.rodados, 0) = 0");
        int n = 3;
        // The part number comes from the position in this list, not from the group: groups 3, 2, 4
        // and 5 become parts 3, 4, 5 and 6. As the result is sorted by part, client and member,
        // reordering the list reorders the file.
        for (int g : {3, 2, 4, 5}) partes << columnas.arg(n++) + grupo(g) + vigente + QStringLiteral(" AND COALESCE(A.rodados, 0) = 0");
        Recordset rs = GetRs(partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3"));
        if (rs.Eof()) return;
        ArchivoFijo::Exportacion exp;
        // The width is the sum of the fields joined below: 11 + 3 + 8 + 20 + 20 + 8 + 1 + 40 + 8 +
        // 30 + 1 + 30 = 180. Changing any field means changing this number.
        const int archivo = exp.Archivo(ArchivoAfiliados(nombreArchivo), 180);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QVariant doc = rs.Valor(QStringLiteral("NroDoc"));
            // The exclusion compares the document as it is stored, before hyphens are removed, so
            // the option has to list it in that same form.
            if (doc.isNull() || excluidos.contains(doc.toString().trimmed())) continue;
            const QString tipo = TextoAfiliados(rs, QStringLiteral("tdoafi")).trimmed().toUpper();
            QString numero = doc.toString().trimmed();
            numero.remove(QLatin1Char('-'));
            // Apellido: la primera palabra, o las dos primeras si la primera tiene menos de 3 letras.
            QStringList palabras = TextoAfiliados(rs, QStringLiteral("nombre")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QString apellido = palabras.isEmpty() ? QString() : palabras.takeFirst();
            // "DI PAOLO ANA" gives the surname "DI PAOLO" and leaves "ANA" as the given name,
            // while "GOMEZ ANA MARIA" takes only "GOMEZ". A short name with no second word stays
            // as it is.
            if (apellido.size() < 3 && !palabras.isEmpty()) apellido += QLatin1Char(' ') + palabras.takeFirst();
            const QVariant nacimiento = rs.Valor(QStringLiteral("fnaafi"));
            // Document types other than LE, LC and CI, blank ones included, go out as DU. Sex is F
            // only for code 2; any other value, NULL included, gives M.
            const QString registro =
                ArchivoFijo::Blancos(convenio, 11) +
                (tipo == QLatin1String("LE") || tipo == QLatin1String("LC") || tipo == QLatin1String("CI") ? ArchivoFijo::Blancos(tipo, 3)
                                                                                                         : QStringLiteral("DU ")) +
                ArchivoFijo::Ceros(numero.left(8), 8, QStringLiteral("Documento")) + ArchivoFijo::Blancos(apellido, 20) +
                ArchivoFijo::Blancos(palabras.join(QLatin1Char(' ')), 20) + FechaArchivoAfiliados(nacimiento) +
                (rs.Valor(QStringLiteral("sexoid")).toLongLong() == 2 ? QStringLiteral("F") : QStringLiteral("M")) +
                ArchivoFijo::Blancos(QStringLiteral("S/D"), 40) + ArchivoFijo::Blancos(TextoAfiliados(rs, QStringLiteral("codpostal")), 8) +
                ArchivoFijo::Blancos(TextoAfiliados(rs, QStringLiteral("Localidad")), 30) + QStringLiteral("X") +
                ArchivoFijo::Blancos(TextoAfiliados(rs, QStringLiteral("Tel1")).trimmed(), 30);
            exp.Escribir(archivo, registro);
        }
        const int escritos = exp.Registros(archivo);
        // Rows may exist and all be skipped for lack of document or by exclusion. Leaving before
        // the confirmation keeps the previous file instead of replacing it with an empty one.
        if (escritos == 0) return;
        exp.Confirmar();
        AvisarExportados(escritos);
    } catch (const ArchivoFijo::Error& e) {
        try {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAseguradora"))
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAseguradora"))
}

void clsFacturador::ExportarAfiliadosAsistencia() {
    try {
        const QString opcion = QStringLiteral("AfiliadosAsistencia");
        // The service code has a default, so this export runs without the option. It is both the
        // name of the file and the first field of every record.
        const QString servicio = ValorAfiliados(opcion, QStringLiteral("Servicio"), QStringLiteral("139"));
        QList<qint64> fijas;
        for (const QString& p : ValoresListaAfiliados(ValorOpcion(opcion, QStringLiteral("Partes")))) {
            bool ok = false;
            const qint64 id = p.toLongLong(&ok);
            // One entry that is not a number stops the whole export before the date is asked for,
            // instead of silently leaving that client out.
            if (!ok) throw ErrorErp::Negocio(QStringLiteral("La parte \"%1\" de la opción de instalación %2 no es un número").arg(p, opcion));
            fijas << id;
        }
        const auto fecha = PedirFechaAfiliados();
        if (!fecha) return;
        const QDate primero(fecha->year(), fecha->month(), 1), ultimo = primero.addMonths(1).addDays(-1);
        // The branches share this column list because UNION needs the same columns in each. UNION
        // without ALL also removes identical rows, so a member reached through several entries, or
        // through more than one branch, appears once.
        const QString columnas = QStringLiteral("SELECT B.nroctacte, A.parentescoid, A.nombre, B.calle, B.Nro, B.piso, B.dpto, B.localidad, B.codpostal, "
                                                "A.finafi, A.fegafi, A.NroDoc ");
        const QString desdeAsientos = QStringLiteral("FROM Asientos C INNER JOIN ClientesSocios A ON A.ClienteId = C.ClienteId "
                                                     "INNER JOIN Clientes B ON A.ClienteId = B.ClienteId ");
        // The limit is 85 × 365 = 31,025 days, so 31,024 still enters. The expression holds one
        // placeholder, and every branch that uses it needs the list date bound after its other
        // values.
        const QString edad = QStringLiteral(" AND ") + EdadAfiliados(QStringLiteral("A.fnaafi")) + QStringLiteral(" < 85");
        const QString mes = QStringLiteral(" AND ") + SoloFecha(QStringLiteral("C.fecha")) + QStringLiteral(" BETWEEN ? AND ?");
        // The first branch looks for the assistance concept with a credit and skips NOAPROSS
        // members; the second goes by entry numbers that begin with 10 and does not test either
        // condition.
        QString sql = columnas + desdeAsientos +
                      QStringLiteral("WHERE C.concepto = 'ASIST. VIAJERO' AND (C.notaexplicativa LIKE 'CUOTA SOCIAL Y MUTUAL%' OR "
                                     "C.notaexplicativa LIKE '1-CUOTA SOCIAL Y MUTUAL%')") +
                      mes + QStringLiteral(" AND C.haber > 0 AND COALESCE(A.bajafi, 0) = 0 AND COALESCE(A.noapross, 0) = 0") + edad +
                      QStringLiteral(" UNION ") + columnas + desdeAsientos +
                      QStringLiteral("WHERE COALESCE(A.bajafi, 0) = 0 AND CAST(C.nroasiento AS VARCHAR(20)) LIKE '10%'") + mes + edad;
        // Three values per branch, in the order of its marks: first and last day of the month for
        // the entry date, then the list date for the age.
        Valores valores{primero, ultimo, *fecha, primero, ultimo, *fecha};
        // The third branch is added only when there are fixed clients, since an empty IN list is
        // not valid SQL. It needs no entry in the month and tests nothing but the age.
        if (!fijas.isEmpty()) {
            sql += QStringLiteral(" UNION ") + columnas + QStringLiteral("FROM ClientesSocios A INNER JOIN Clientes B ON A.ClienteId = B.ClienteId WHERE A.ClienteId IN (") +
                   Signos(int(fijas.size())) + QLatin1Char(')') + edad;
            for (qint64 id : fijas) valores << id;
            valores << *fecha;
        }
        Recordset rs = GetRs(sql + QStringLiteral(" ORDER BY 1, 2, 3"), valores);
        if (rs.Eof()) {
            SinRegistrosAfiliados();
            return;
        }
        ArchivoFijo::Exportacion exp;
        // The width adds up the fields of the record: 3 + 15 + 2 + 50 + 55 + 4 + 8 + 8 + 1 + 10 =
        // 156.
        const int archivo = exp.Archivo(ArchivoAfiliados(servicio + QStringLiteral(".txt")), 156);
        int integrante = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Kinship 0 restarts the numbering and every other row adds one, so kinships 0, 1 and
            // 3 become 00, 01 and 02. This relies on the sort by account and kinship, which puts
            // the 0 at the head of its account.
            integrante = rs.Valor(QStringLiteral("parentescoid")).toLongLong() == 0 ? 0 : integrante + 1;
            const QVariant nro = rs.Valor(QStringLiteral("Nro"));
            // The separating spaces are written even when a part is missing, and a NULL street
            // number leaves its place empty instead of showing 0.
            const QString direccion = TextoAfiliados(rs, QStringLiteral("calle")) + QLatin1Char(' ') + (nro.isNull() ? QString() : QString::number(nro.toLongLong())) +
                                      QLatin1Char(' ') + TextoAfiliados(rs, QStringLiteral("piso")) + QLatin1Char(' ') + TextoAfiliados(rs, QStringLiteral("dpto"));
            const QVariant cuenta = rs.Valor(QStringLiteral("nroctacte"));
            const QString registro = ArchivoFijo::Blancos(servicio, 3) +
                                     ArchivoFijo::Blancos(cuenta.isNull() ? QString() : QString::number(cuenta.toLongLong()), 15) +
                                     QString::number(integrante % 100).rightJustified(2, QLatin1Char('0')) +
                                     ArchivoFijo::Blancos(TextoAfiliados(rs, QStringLiteral("nombre")), 50) +
                                     ArchivoFijo::Blancos(direccion + QLatin1Char(' ') + TextoAfiliados(rs, QStringLiteral("localidad")) + QStringLiteral(" CBA."), 55) +
                                     ArchivoFijo::Blancos(TextoAfiliados(rs, QStringLiteral("codpostal")), 4) +
                                     FechaArchivoAfiliados(rs.Valor(QStringLiteral("finafi"))) + QStringLiteral("99991231") + QStringLiteral("0") +
                                     TextoAfiliados(rs, QStringLiteral("NroDoc")).trimmed().right(10).rightJustified(10, QLatin1Char(' '));
            exp.Escribir(archivo, registro);
        }
        // No count is checked here because this loop skips no rows: once the query has returned
        // something, the file has at least one record.
        exp.Confirmar();
        AvisarExportados(exp.Registros(archivo));
    } catch (const ArchivoFijo::Error& e) {
        try {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAsistencia"))
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarAfiliadosAsistencia"))
}

// Each callback creates its own clsFacturador, so nothing carries over between runs. The exports
// that ask for a date register that question as the last argument; one that starts or stops using
// PedirFechaAfiliados needs its registration changed as well.
ERP_REGISTRAR {
    // La impresión del padrón corre la lista de afiliados con su opción de afiliados.
    basPadron::Rutinas().Registrar(QStringLiteral("ListaAfiliados"), [](clsClientes&, const QVariant&) { clsFacturador().ListaAfiliados(); });
    const QString item = QStringLiteral("mnuHerramientas");
    Palabras::Registrar(QStringLiteral("EXPORTARAFILIADOSAGENCIA"), item, {}, [](const Palabras::Respuestas&) { clsFacturador().ExportarAfiliadosAgencia(); });
    Palabras::Registrar(QStringLiteral("EXPORTARAFILIADOSPLANILLA"), item, {}, [](const Palabras::Respuestas&) { clsFacturador().ExportarAfiliadosPlanilla(); },
                        {PreguntaFechaAfiliados});
    Palabras::Registrar(QStringLiteral("EXPORTARAFILIADOSPLANES"), item, {}, [](const Palabras::Respuestas&) { clsFacturador().ExportarAfiliadosPlanes(); },
                        {PreguntaFechaAfiliados});
    Palabras::Registrar(QStringLiteral("EXPORTARAFILIADOSASEGURADORA"), item, {},
                        [](const Palabras::Respuestas&) { clsFacturador().ExportarAfiliadosAseguradora(); });
    Palabras::Registrar(QStringLiteral("EXPORTARAFILIADOSASISTENCIA"), item, {},
                        [](const Palabras::Respuestas&) { clsFacturador().ExportarAfiliadosAsistencia(); }, {PreguntaFechaAfiliados});
}
