// clsFacturador: el remito y lo que viaja con él (el ticket de balanza, los tickets de las cajas de
// un embalaje, la receta fitosanitaria de los agroquímicos y el remito que viaja como carta de porte).
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionDocumentos.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <optional>

using namespace basConexiones;
using namespace basImpresionComprobantes;
using basImpresionDocumentos::CopiasDeOpcion;
using basImpresionDocumentos::EsPuesto;

namespace {

// Prints the delivery note and the papers that go with it. The methods follow one path: read a
// recordset by the document key or packing number, stop if it has no rows, put label texts into a
// clsReportServer, and call ShowReportRS with a design number. Labels have to be in place before
// that call. Imprimir_Remitos has the most steps and hands the choice of design to
// ImprimirRemitoPorInstalacion, which can call back into Imprimir_TicketBalanza.
// Imprimir_RecetaFito also writes: it takes a number from the user's counter in a transaction and
// commits it before printing.
const QString RutinaRemitos = QStringLiteral("clsFacturador.Imprimir_Remitos");

QString SinDatos() { return QStringLiteral("No se encuentran datos. Verifique datos ingresados"); }

// El título del remito por su tipo; vacío para los demás tipos (no se pone el campo).
QString TituloRemito(const QString& tipo) {
    // Trimmed and upper-cased first, so " rs " still matches RS. The caller tests the result with
    // isEmpty() and leaves the label out for other types.
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("RS")) return QStringLiteral("REMITO DE SALIDA");
    if (t == QLatin1String("RE")) return QStringLiteral("REMITO DE ENTRADA");
    if (t == QLatin1String("OD")) return QStringLiteral("ORDEN DE DEVOLUCION");
    if (t == QLatin1String("XS")) return QStringLiteral("REMITO X DE TRANSFERENCIA");
    return QString();
}

// El diseño del remito por la opción de la instalación y el puesto; false si el puesto no imprime.
void ImprimirRemitoPorInstalacion(clsFacturador& f, clsReportServer& srv, Recordset& rs, const QString& Tipooo, const QString& LETRAA,
                                  qint16 SUCURS, qint32 NUMERO, bool Previsualiza, int copias, const QString& email) {
    // The options are tested in a fixed order and each branch returns, so the first one that is on
    // decides alone. With this one and RemitoPeriodo505 both on, design 505 is not reached. Moving
    // a block changes what such an installation prints.
    if (Opcion(QStringLiteral("RemitoPorUsuario5024"))) {
        const QString o = QStringLiteral("RemitoPorUsuario5024");
        // Only 5024 follows the configured number of copies; the other three designs have theirs
        // fixed at 3. A station that matches none of the four prints nothing, because there is no
        // final else.
        if (EsPuesto(o, QStringLiteral("Usuario5024"))) srv.ShowReportRS(5024, rs, true, copias, false);
        else if (EsPuesto(o, QStringLiteral("Usuario5025"))) srv.ShowReportRS(5025, rs, true, 3, false);
        else if (EsPuesto(o, QStringLiteral("Usuario5026"))) srv.ShowReportRS(5026, rs, true, 3, false);
        else if (EsPuesto(o, QStringLiteral("Usuario5029"))) srv.ShowReportRS(5029, rs, true, 3, false);
        return;
    }
    if (Opcion(QStringLiteral("RemitoPeriodo505"))) {
        // The period fields go into srv first, since the report is shown from what srv holds at
        // the time of the ShowReportRS call.
        basImpresionDocumentos::CamposPeriodoMercaderia(srv, rs);
        srv.ShowReportRS(505, rs, true, copias, false, email);
        return;
    }
    if (Opcion(QStringLiteral("RemitoPorUsuario5011"))) {
        const QString o = QStringLiteral("RemitoPorUsuario5011");
        // Unlike the block for 5024, this chain has a last else: a station that is not listed
        // still gets design 500, with the configured copies instead of the fixed single one.
        if (EsPuesto(o, QStringLiteral("Usuarios5013"))) srv.ShowReportRS(5013, rs, true, 1, false);
        else if (EsPuesto(o, QStringLiteral("Usuario5012"))) srv.ShowReportRS(5012, rs, true, 1, false);
        else if (EsPuesto(o, QStringLiteral("Usuario5011"))) srv.ShowReportRS(5011, rs, true, 1, false);
        else srv.ShowReportRS(500, rs, true, copias, false);
        return;
    }
    if (Opcion(QStringLiteral("RemitoPorUsuario5002"))) {
        const QString o = QStringLiteral("RemitoPorUsuario5002");
        // Two copies fixed for both designs, and no fallback: any other station prints nothing.
        if (EsPuesto(o, QStringLiteral("Usuario5002"))) srv.ShowReportRS(5002, rs, true, 2, false);
        else if (EsPuesto(o, QStringLiteral("Usuarios502"))) srv.ShowReportRS(502, rs, true, 2, false);
        return;
    }
    // A transfer note returns here, so it gets neither the e-mail address nor the question about
    // the scale ticket, and the Previsualiza argument has no effect on it.
    if (Tipooo.trimmed().toUpper() == QLatin1String("XS")) {
        srv.ShowReportRS(502, rs, true, copias, false);
        return;
    }
    // The default design is the one place in this function where the caller's Previsualiza is
    // passed on; the other branches pass a literal true.
    srv.ShowReportRS(502, rs, Previsualiza, copias, false, email);
    // The && keeps the question from appearing unless the option is on. The ticket comes after the
    // delivery note has been shown, and it reads its own data again from the four key values.
    if (Opcion(QStringLiteral("RemitoTicketBalanza")) &&
        Dialogos::Mensaje(QStringLiteral("Desea Imprimir Ticket Balanza...?"), Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi)
        f.Imprimir_TicketBalanza(Tipooo, LETRAA, SUCURS, NUMERO);
}

} // namespace

void clsFacturador::Imprimir_TicketCaja(qint32 NroEmbalaje) {
    const QString texto = QStringLiteral("CAST(%1 AS VARCHAR(20))");
    // Each nullable part is wrapped in COALESCE because in SQL one NULL operand turns the whole ||
    // chain into NULL. The number is cast to text so that it can share a COALESCE with ''. The
    // order is street, floor, number, flat: 'Sur', NULL, 120, NULL gives 'Sur', two spaces and
    // '120', with the trailing blank trimmed.
    const QString direccion = QStringLiteral("RTRIM(COALESCE(C.Calle, '') || ' ' || COALESCE(C.Piso, '') || ' ' || COALESCE(%1, '') || ' ' || "
                                             "COALESCE(C.Dpto, ''))")
                                  .arg(texto.arg(QStringLiteral("C.Nro")));
    const QString localidad = QStringLiteral("RTRIM(COALESCE(C.Localidad, '')) || ' - ' || COALESCE(P.Nombre, '') || ' - (' || "
                                             "COALESCE(C.CodPostal, '') || ')'");
    // Rows are grouped by box and peso is summed: lines of 5 and 3 in box 1 and one of 4 in box 2
    // give two rows, 8 and 4, both with CantCajas 2. CantCajas is the highest box number of the
    // whole packing, hence the subquery outside the grouping. The address and locality expressions
    // are inserted in both SELECT and GROUP BY by the same arg call and must stay identical there.
    // A client without province or Rubros row is kept by the LEFT JOINs.
    Recordset rs = GetRs(QStringLiteral("SELECT E.NroEmbalaje AS nroembalaje, C.NroCtaCte AS nroctacte, C.Nombre AS nombre, C.Tel1 AS tel1, "
                                        "%1 AS direccion, %2 AS localidad, E.nrocaja AS nrocaja, V.Codigo AS codven, V.Nombre AS nomven, "
                                        "SUM(E.peso) AS peso, (SELECT MAX(x.nrocaja) FROM embalajes x WHERE x.NroEmbalaje = E.NroEmbalaje) AS CantCajas, "
                                        "R.Nombre AS Transporte "
                                        "FROM embalajes E INNER JOIN Clientes C ON C.ClienteId = E.clienteid "
                                        "INNER JOIN Vendedores V ON V.Vendedorid = E.vendedorid "
                                        "LEFT JOIN AFIPProvincias P ON P.AFIPProvinciaId = C.AFIPProvinciaId "
                                        "LEFT JOIN Rubros R ON R.RubroId = C.RubroID "
                                        "WHERE E.NroEmbalaje = ? "
                                        "GROUP BY E.NroEmbalaje, C.NroCtaCte, C.Nombre, C.Tel1, %1, %2, E.nrocaja, V.Codigo, V.Nombre, R.Nombre "
                                        "ORDER BY E.nrocaja")
                             .arg(direccion, localidad),
                         {NroEmbalaje});
    if (rs.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Exclamacion);
        return;
    }
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblfecha_402"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
    srv.ShowReportRS(402, rs, true);
}

void clsFacturador::Imprimir_TicketBalanza(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    try {
        // The key carries a null date here, whereas Imprimir_Remitos fills that field from FecEmi.
        const basConsultasImpresion::ClaveComprobante c{Tipooo, LETRAA, SUCURS, NUMERO, QDate()};
        // The option is worded in the negative, so it is inverted: with BalanzaSinFantasia on, the
        // last argument is false.
        Recordset rs = basConsultasImpresion::Remito(c, false, basFunciones::NumeroSeccionUsuario(), !Opcion(QStringLiteral("BalanzaSinFantasia")))
                           .Leer();
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinDatos(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(4200, rs, true);
    }
    // The macro supplies the handler that the try above needs, so it must directly follow the
    // closing brace. The text is the name of this routine.
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_TicketBalanza"))
}

// Works in named steps: read, header labels, company labels, optional discounts, then design. The
// steps share rs, srv and email through reference captures, so each depends on the earlier ones
// having finished.
void clsFacturador::Imprimir_Remitos(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                     const QString& retira, bool Previsualiza) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    // Fixes the routine name and document key so that each step gives only its name and body. It
    // holds clave by reference, so it must not outlive this call.
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaRemitos, nombre, clave, f); };
    const int copias = CopiasDeOpcion(QStringLiteral("CopiasRemito"));
    // Una sección de trabajo vacía queda en "0" (todas) hasta que se vuelvan a cargar las opciones del usuario.
    if (SeccionUsuario.trimmed().isEmpty()) SeccionUsuario = QStringLiteral("0");
    Recordset rs;
    paso(QStringLiteral("lectura del remito"), [&] {
        const basConsultasImpresion::ClaveComprobante c{Tipooo, LETRAA, SUCURS, NUMERO, FechaArgumento(FecEmi)};
        const auto q = basConsultasImpresion::Remito(c, true, basFunciones::NumeroSeccionUsuario(), !Opcion(QStringLiteral("RemitoSinFantasia")));
        rs = Opcion(QStringLiteral("RemitoCopiaDoble")) ? q.Leer(QStringLiteral("Copia"), 2) : q.Leer();
    });
    // rs starts out unassigned and is filled inside the step, so IsNothing() is tested first and
    // RecordCount() is reached only on a recordset that exists.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(SinDatos(), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    clsReportServer srv;
    QString email;
    paso(QStringLiteral("encabezado"), [&] {
        // The title comes from the type stored in the row, not from the Tipooo argument. For a
        // type without a title the label is not added at all.
        const QString titulo = TituloRemito(Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))));
        if (!titulo.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("tipo"), titulo);
        // Builds type, letter, branch on 4 digits and number on 8, with no separators: RS, R, 3
        // and 4512 give RSR000300004512. The widths are minimums, so a longer number is not cut
        // and makes the text longer.
        if (Opcion(QStringLiteral("RemitoNroBarra")))
            srv.AgregarDatosReporte(QStringLiteral("NroRemito"),
                                    Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed() +
                                        Formato::Texto(rs.Valor(QStringLiteral("letraa_c"))).trimmed() +
                                        QStringLiteral("%1%2")
                                            .arg(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), 4, 10, QLatin1Char('0'))
                                            .arg(rs.Valor(QStringLiteral("numero_c")).toLongLong(), 8, 10, QLatin1Char('0')));
        // The total is rounded to two decimals before it is turned into words, so the text is
        // built from whole cents.
        if (Opcion(QStringLiteral("RemitoImporteEnLetras")))
            srv.AgregarDatosReporte(QStringLiteral("lblImporteLetras_502"),
                                    ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t").Redondear(2)));
        // The departure time is the current time plus 15 minutes: at 14:50:00 the label reads
        // 15:05:00. Only the time is shown, so at 23:50:00 it reads 00:05:00 with no sign of the
        // next day.
        if (Opcion(QStringLiteral("RemitoHoraSalida")))
            srv.AgregarDatosReporte(QStringLiteral("lblhora_502"), QStringLiteral("Hora: ") + Entorno::Ahora().addSecs(15 * 60).toString(QStringLiteral("HH:mm:ss")));
        srv.AgregarDatosReporte(QStringLiteral("retira"), QStringLiteral("Recibió: ") + retira);
        // Day, month and year go out as three separate two-digit labels. The year is taken by
        // subtracting 2000, so 2009 gives 09 and 2024 gives 24; this holds for the years 2000 to
        // 2099.
        const QDate fecha = rs.Valor(QStringLiteral("fecemi_c")).toDate();
        srv.AgregarDatosReporte(QStringLiteral("xd"), QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0')));
        srv.AgregarDatosReporte(QStringLiteral("xm"), QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0')));
        srv.AgregarDatosReporte(QStringLiteral("xa"), QStringLiteral("%1").arg(fecha.year() - 2000, 2, 10, QLatin1Char('0')));
        // Kept in a variable outside the step because the design step needs it later; there only
        // design 505 and the default 502 receive it.
        email = Formato::Texto(rs.Valor(QStringLiteral("email")));
    });
    paso(QStringLiteral("empresa"), [&] { CamposEmpresa(srv, QStringLiteral("502")); });
    if (Opcion(QStringLiteral("FacturaDescuentos"))) paso(QStringLiteral("descuentos"), [&] { ResumenDescuentos(srv, rs); });
    // ResumenDescuentos has had the recordset in its hands, so it is rewound here; the design then
    // starts at the first row whether or not that step ran.
    rs.MoveFirst();
    // The object itself is passed because the helper is a free function and may have to call
    // Imprimir_TicketBalanza. That question and ticket therefore run inside this step too.
    paso(QStringLiteral("diseño del remito"),
         [&] { ImprimirRemitoPorInstalacion(*this, srv, rs, Tipooo, LETRAA, SUCURS, NUMERO, Previsualiza, copias, email); });
}

// Gives one row per line of the note, in subnum_d order, with the line's quantity as the net
// weight. Articles and clients are inner joined, so a line whose article code has no match in
// ArticulosFac drops out, while a missing unit only leaves its name empty.
void clsFacturador::Imprimir_Remitos_X(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    try {
        Recordset rs = GetRs(
            QStringLiteral("SELECT %1 || '-' || %2 AS cartaportenro, c.numero_c AS numero_c, d.cantid_d AS pesonetocarga, a.Nombre AS cereal, "
                           "k.Nombre AS remnombre, k.CUIT AS cuit, k.IngBrutosNro AS IngBrutosNro, k.Calle AS remcalle, k.Nro AS remnro, "
                           "k.Localidad AS remlocalidad, c.leyend_c AS observaciones, c.fecemi_c AS femision, 1 AS DestInternacional, "
                           "u.nombre AS nombre "
                           "FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                           "AND d.numero_d = c.numero_c INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                           "INNER JOIN Clientes k ON k.ClienteId = c.codcli_c LEFT JOIN Unidades u ON u.UnidadId = a.unidadid "
                           "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? ORDER BY d.subnum_d")
                .arg(Relleno(QStringLiteral("CAST(c.sucurs_c AS VARCHAR(10))"), 4), Relleno(QStringLiteral("CAST(c.numero_c AS VARCHAR(10))"), 8)),
            {Tipooo, LETRAA, SUCURS, NUMERO});
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        // Only RS counts as outgoing; any other type, OD and XS included, is labelled ENTRADA.
        const QString tipo = Tipooo.trimmed().toUpper() == QLatin1String("RS") ? QStringLiteral("SALIDA") : QStringLiteral("ENTRADA");
        srv.AgregarDatosReporte(QStringLiteral("LBLTIPO_618"), tipo);
        srv.AgregarDatosReporte(QStringLiteral("LBLTIPO_6188"), tipo);
        srv.ShowReportRS(618, rs, true, 1, false);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Remitos_X"))
}

// ---------------------------------------------------------------- receta fitosanitaria

namespace {

// Used both by the input box and by TomarNumeroReceta, so a typed number and one from the counter
// have the same upper limit.
constexpr qint64 RecetaMaxima = 32767;

// Pads to eight digits: 57 becomes 00000057.
QString NumeroReceta(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

// El número de la receta: el contador del usuario (o el escrito a mano) se toma y se deja en el
// siguiente en una sola transacción, así dos impresiones a la vez del mismo usuario no repiten número.
// Un número fuera de 1 a 32767 se rechaza y el contador queda como estaba.
qint64 TomarNumeroReceta(std::optional<qint64> escrito) {
    const QString numeros = Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"));
    const qint64 usuario = Sistema().UsuarioId;
    // Commit is reached only after the checks have passed. The throws in between leave with the
    // transaction uncommitted, and the counter keeps its old value because of that.
    Transaccion t;
    qint64 numero = 0;
    if (escrito) {
        numero = *escrito;
    } else {
        // Primero se sube el contador: la fila queda tomada hasta el fin de la transacción.
        Ejecutar(QStringLiteral("UPDATE %1 SET numreceta = COALESCE(numreceta, 0) + 1 WHERE coduse = ?").arg(numeros), {usuario});
        // Reads the counter after the increment and subtracts one to get the number for this
        // print: a stored 57 becomes 58, and 57 is used. An empty counter goes from 0 to 1 and
        // yields 0, which the range check rejects.
        Recordset fila = GetRsT(QStringLiteral("SELECT numreceta FROM %1 WHERE coduse = ?").arg(numeros), {usuario});
        // If the user has no row, the UPDATE above changed nothing and did not complain; this
        // check is what turns that case into an error.
        if (fila.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No se encuentran los numeradores para este usuario"));
        numero = fila.Valor(0).toLongLong() - 1;
    }
    // Covers both sources. A counter at 32767 is raised to 32768 and 32767 is still accepted; the
    // next print gets 32768 and is refused, until a typed number sets the counter again.
    if (numero < 1 || numero > RecetaMaxima) throw ErrorErp::Negocio(QStringLiteral("El número de receta debe estar entre 1 y 32767"));
    // The UPDATE runs inside the condition, and only for a typed number. Typing 100 leaves the
    // counter at 101, even if it stood higher before. Zero affected rows means that the user has
    // no counter row.
    if (escrito && Ejecutar(QStringLiteral("UPDATE %1 SET numreceta = ? WHERE coduse = ?").arg(numeros), {numero + 1, usuario}) == 0)
        throw ErrorErp::Negocio(QStringLiteral("No se encuentran los numeradores para este usuario"));
    t.Commit();
    return numero;
}

} // namespace

void clsFacturador::Imprimir_RecetaFito(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                        bool Previsualiza) {
    try {
        const QDate emision = FechaArgumento(FecEmi);
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const QString filtroSeccion = seccion != 0 ? QStringLiteral(" AND a.seccionid = ? AND c.seccio_c = ?") : QString();
        // The date is matched as a half-open range, from the day itself up to but not including
        // the next one, so a time of day stored in fecemi_c does not hide the note. The values
        // follow the order of the placeholders in donde.
        QVariantList valores{Tipooo, LETRAA, SUCURS, NUMERO, emision, emision.isValid() ? emision.addDays(1) : QDate()};
        // Added twice because filtroSeccion has two placeholders, and last because that filter
        // closes the condition. Section 0 means no filter and adds no values.
        if (seccion != 0) valores << seccion << seccion;
        // desde, donde and valores serve both the class query and the prescription query, so both
        // work on the same note. Joins put between the two pieces must not contain placeholders,
        // or the values would shift.
        const QString desde = QStringLiteral("FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c "
                                             "AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c "
                                             "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d ");
        const QString donde = QStringLiteral("c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? "
                                             "AND c.fecemi_c < ?") +
                              filtroSeccion;

        // 1. La clase toxicológica más grave de los renglones (1 es la más grave; 0 o vacía, no es agroquímico).
        Recordset claseRs = GetRs(QStringLiteral("SELECT MIN(a.clasefito) ") + desde + QStringLiteral("WHERE a.clasefito > 0 AND ") + donde, valores);
        // MIN without GROUP BY returns a row even when nothing matches, holding NULL, which is
        // read as 0. Lines of class 0, 3 and 2 give 2, because zeros are filtered out before the
        // minimum is taken.
        const qint64 clase = claseRs.RecordCount() > 0 ? claseRs.Valor(0).toLongLong() : 0;
        if (clase == 0) return;

        // 2. Imprimir o preguntar.
        const QString claseTexto = QStringLiteral("El Remito contiene artículos de Clase %1. ").arg(clase);
        // With Previsualiza the print is treated as a reprint and the user is always asked.
        // Otherwise class 1 or 2 prints without asking unless RecetaPreguntaSiempre is on, while
        // class 3 and up asks.
        if (Previsualiza) {
            if (Dialogos::Mensaje(claseTexto + QStringLiteral("Desea Re-Imprimir Receta Fitosanitaria...?"), Dialogos::SiNo | Dialogos::Pregunta) !=
                Dialogos::RespSi)
                return;
        } else if (clase > 2 || Opcion(QStringLiteral("RecetaPreguntaSiempre"))) {
            if (Dialogos::Mensaje(claseTexto + QStringLiteral("Desea Imprimir Receta Fitosanitaria...?"), Dialogos::SiNo | Dialogos::Pregunta) !=
                Dialogos::RespSi)
                return;
        }

        // 3. El número: el del contador, o el que se escribe (propuesto el contador) hasta que sea un número.
        const bool manual = Opcion(QStringLiteral("RecetaNumeroManual"));
        std::optional<qint64> escrito;
        if (manual) {
            // This read is only for the proposal and reserves nothing; the counter is changed
            // later in TomarNumeroReceta. A user without a row is offered 0, and a number typed
            // then is refused there.
            Recordset contador = GetRs(QStringLiteral("SELECT numreceta FROM %1 WHERE coduse = ?")
                                           .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                                       {Sistema().UsuarioId});
            const QString propuesto = QString::number(contador.RecordCount() > 0 ? contador.Valor(0).toLongLong() : 0);
            // Leído entero y entre 1 y 32767: lo que no lo es se dice y se vuelve a pedir.
            escrito = Dialogos::EntradaEntera(QStringLiteral("Ingrese el N° de Receta Fitosanitaria"), QStringLiteral("El número de receta"), 1,
                                              RecetaMaxima, QStringLiteral("ERP"), propuesto);
            if (!escrito) return;   // cancelada: no se imprime y el contador no cambia
        }

        // 4. La receta: una fila por renglón del remito, agroquímico o no.
        Recordset rs = GetRs(QStringLiteral("SELECT c.*, d.cantid_d AS cantid_d, a.Codigo AS codigo_art, a.Nombre AS nombre_art, k.NroCtaCte AS nroctacte, "
                                            "k.Nombre AS nombre_cli, k.Calle AS calle, k.Nro AS nro, k.Piso AS piso, k.Dpto AS dpto, "
                                            "ra.leyenda AS modouso, u.nombre AS unidad ") +
                                 desde +
                                 QStringLiteral("INNER JOIN Clientes k ON k.ClienteId = c.codcli_c LEFT JOIN RubroArt ra ON ra.RubroArtid = a.rubroartid "
                                                "LEFT JOIN Unidades u ON u.UnidadId = a.unidadid WHERE ") +
                                 donde + QStringLiteral(" ORDER BY d.subnum_d"),
                             valores);
        // Checked before the number is taken, so a note with no printable rows does not use one
        // up. The client join, which the class query lacks, can leave this result empty.
        if (rs.Eof()) return;
        // The number is committed when this returns, so a failure while printing does not give it
        // back. A reprint takes a number in the same way as a first print.
        const qint64 numero = TomarNumeroReceta(escrito);

        clsReportServer srv;
        auto texto = [&](const char* c) { return Formato::Texto(rs.Valor(QLatin1String(c))); };
        auto fecha = [&] { srv.AgregarDatosReporte(QStringLiteral("lblfecha_516"), Formato::Fecha(rs.Valor(QStringLiteral("fecemi_c")).toDate())); };
        srv.AgregarDatosReporte(QStringLiteral("lblremito_516"),
                                QStringLiteral("Remito: ") + NumeroControl(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(),
                                                                           rs.Valor(QStringLiteral("numero_c")).toLongLong()));
        fecha();
        srv.AgregarDatosReporte(QStringLiteral("lbllugar_516"), QStringLiteral("LUGAR: ") + Sistema().Localidad);
        srv.AgregarDatosReporte(QStringLiteral("lblcliente_516"), texto("nombre_cli"));
        srv.AgregarDatosReporte(QStringLiteral("lbldireccion_516"),
                                texto("calle") + QLatin1Char(' ') + texto("nro") + QLatin1Char(' ') + texto("piso") + QLatin1Char(' ') + texto("dpto"));
        srv.AgregarDatosReporte(QStringLiteral("lblnumero_516"), QStringLiteral("N° DE RECETA: ") + NumeroReceta(numero));
        srv.AgregarDatosReporte(QStringLiteral("lblNum_516"), NumeroReceta(numero));

        // 5. Una copia para cada parte; con el número a mano, solo la que se adjunta al original.
        struct Copia {
            const char* leyenda;
            const char* entrega;
        };
        // In manual mode only this first entry is used, with its caption changed; the other two
        // are skipped by the loop limit.
        const Copia copias[] = {{manual ? "Adjuntar al Original" : "Original", "Para Expendedor (Vendedor)"},
                                {"Duplicado", "Para Asesor Fitosanitario"},
                                {"Triplicado", "Para Usuario (Productor)"}};
        // The 3 has to match the length of copias; another recipient means changing both.
        for (int i = 0; i < (manual ? 1 : 3); ++i) {
            srv.AgregarDatosReporte(QStringLiteral("lbloriginal_516"), QString::fromUtf8(copias[i].leyenda));
            srv.AgregarDatosReporte(QStringLiteral("lblentrega_516"), QString::fromUtf8(copias[i].entrega));
            fecha();
            // Each copy is a separate report because its captions differ, so the rows are rewound
            // to print in full every time.
            rs.MoveFirst();
            srv.ShowReportRS(516, rs, true, 1, false);
        }
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_RecetaFito"))
}
