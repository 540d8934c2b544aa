// La carta de un comprobante en cuotas: los valores de la ventana "Carta" (FrmCartaAdjunta) leídos del
// comprobante, su parte y sus cuotas de la cuenta corriente, cada uno también en palabras. La palabra
// "CARTA_CUOTAS" de la caja de comandos de las utilidades pide la clave del comprobante y la abre.
#include "invoicing/clsFacturador.h"
#include "clients/basPadron.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basGeneralNumeros.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/FrmCartaAdjunta.h"

using namespace basImpresionComprobantes;

namespace {

// Fills the V_ members of a FrmCartaAdjunta window from one query and then shows the window.
// Imprimir_Carta opens the window first, reads one row per installment with the voucher's header
// repeated on it, and fills the members in separate steps: party, voucher dates, amounts, first
// installment, last installment. The helpers read a column by name or turn dates into digits and
// words, so the steps share only the window, the recordset and its current row. The party, date
// and amount steps read the row that is current, while the two installment steps move it.
const QString RutinaCarta = QStringLiteral("clsFacturador.Imprimir_Carta");

QString EnPalabras(const Importe& i) { return basGeneral::BuscarNumeros(i, QStringLiteral("pesos")); }
// Whole numbers, such as a day, a year or a count of installments, take the same route as amounts
// by becoming an Importe first.
QString EnPalabras(qint64 n) { return EnPalabras(Importe(n)); }

// El valor de una columna como lo da ValorNoNulo (Null: texto vacío o 0).
QVariant Valor(Recordset& rs, const char* columna) { return basFunciones::ValorNoNulo(rs.Fields(QLatin1String(columna))); }
QString TextoDe(Recordset& rs, const char* columna) { return Formato::Texto(Valor(rs, columna)); }
// The field is read without ValorNoNulo: a null gives an invalid QDate, which Partes and
// FechaEnLetras answer with empty text.
QDate FechaDe(Recordset& rs, const char* columna) { return rs.Fields(QLatin1String(columna)).toDate(); }

// Día, mes y año de una fecha con sus palabras: el día y el año en palabras, el mes por su nombre.
struct PartesFecha {
    // Partes fills these by position, so their order must match its return list. As the six are
    // QString, a swap would compile unnoticed.
    QString dia, mes, ano, diaLetra, mesLetra, anoLetra;
};
// 1 March 2026 gives "1", "3" and "2026", then the day through EnPalabras, "MARZO", and the year
// through EnPalabras. An invalid date gives six empty texts.
PartesFecha Partes(const QDate& d) {
    if (!d.isValid()) return {};
    return {QString::number(d.day()),   QString::number(d.month()), QString::number(d.year()),
            EnPalabras(qint64(d.day())), clsFacturador::NombreMes(qint16(d.month())), EnPalabras(qint64(d.year()))};
}
// "1 de MARZO de 2026".
QString FechaEnLetras(const QDate& d) {
    // Only the month goes into words here; day and year stay in digits. Without this test an
    // invalid date would come out as "0 de  de 0".
    if (!d.isValid()) return QString();
    return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(clsFacturador::NombreMes(qint16(d.month()))).arg(d.year());
}

} // namespace

QString clsFacturador::NombreMes(qint16 mes) {
    static const char* const meses[] = {"ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
                                        "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    // Months count from 1 and the array from 0, so 3 reads meses[2], "MARZO". Outside 1 to 12 the
    // array is not touched and the result is empty.
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
}

// With no rows for the key the filling steps are skipped, but the window is still shown, with its
// V_ members as they were when it opened.
void clsFacturador::Imprimir_Carta(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    // Passes the routine, the step's name and the voucher's key to Paso along with the work. The
    // lambda holds clave by reference, which is valid because both live until the method returns.
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { Paso(RutinaCarta, nombre, clave, f); };
    QWidget* ventana = nullptr;
    paso(QStringLiteral("ventana"), [&] { ventana = basPadron::AbrirVentana(QStringLiteral("FrmCartaAdjunta")); });
    // ventana stays null if the step did not set it, and qobject_cast gives null for that as well
    // as for a window of another class. Either way the method ends before any query.
    auto* carta = qobject_cast<FrmCartaAdjunta*>(ventana);
    if (!carta) return;

    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] {
        // The LEFT JOIN to CtaCte keeps a voucher without installments as one row with null
        // installment columns, while the inner joins drop a voucher without client or totals. The
        // order puts null installment numbers first and then rises, so the last row carries the
        // highest number, which the last installment step relies on.
        rs = basConexiones::GetRs(
            QStringLiteral("SELECT c.fecemi_c, c.fecvto_c, t.exento_t, t.gravad_t, t.impint_t, t.totall_t, t.ivains_t, "
                           "k.NroCtaCte AS nroctacte, k.Nombre AS NOMBRE, k.Calle AS Calle, k.Nro AS NroCalle, k.Piso AS piso, k.Dpto AS dpto, "
                           "k.Localidad AS Localidad, k.CUIT AS cuit, k.NroDoc AS NroDoc, k.Tel1 AS Tel1, pv.Nombre AS provincia, "
                           "pa.Nombre AS pais, x.Fecha AS FECHA, x.Fvto AS Fvto, x.Cuota AS cuota, x.Importe AS IMPORTE "
                           "FROM CabFac c INNER JOIN Clientes k ON c.codcli_c = k.ClienteId "
                           "INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                           "AND t.numero_t = c.numero_c "
                           "LEFT JOIN CtaCte x ON x.TipoComprobanteId = c.tipcom_c AND x.Letra = c.letraa_c AND x.Nro = c.numero_c "
                           "AND x.Prefijo = c.sucurs_c AND x.NroAsiento = c.asient_c "
                           "LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                           "LEFT JOIN AFIPPaises pa ON pa.AFIPPaisId = k.AFIPPaisId "
                           "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? "
                           "ORDER BY CASE WHEN x.Cuota IS NULL THEN 0 ELSE 1 END, x.Cuota, x.Fecha"),
            {Tipooo, LETRAA, SUCURS, NUMERO});
    });

    if (!rs.IsNothing() && rs.RecordCount() > 0) {
        FrmCartaAdjunta& c = *carta;
        rs.MoveFirst();
        paso(QStringLiteral("parte"), [&] {
            c.V_NombreCliente = TextoDe(rs, "NOMBRE");
            c.V_DNICliente = TextoDe(rs, "NroDoc");
            c.V_CUITCliente = TextoDe(rs, "cuit");
            c.V_CalleCliente = TextoDe(rs, "Calle");
            // A null number arrives here as 0, so a missing number and a stored 0 both read "S/N".
            const qint64 nro = Valor(rs, "NroCalle").toLongLong();
            c.V_CalleNroCliente = nro == 0 ? QStringLiteral("S/N") : QString::number(nro);
            c.V_PisoCliente = TextoDe(rs, "piso");
            c.V_DeptoCliente = TextoDe(rs, "dpto");
            c.V_Ciudad = TextoDe(rs, "Localidad");
            c.V_Provincia = TextoDe(rs, "provincia");
            c.V_Tel1 = TextoDe(rs, "Tel1");
            c.V_Celular = TextoDe(rs, "Tel1");
            QString d = c.V_CalleCliente + QStringLiteral("Nº ") + (nro > 0 ? QString::number(nro) : QStringLiteral("S/N"));
            // Each optional piece brings its own label and is left out whole when empty: with
            // floor 2 and no flat, " Piso: 2" is added and " Dpto: " is not.
            if (!c.V_PisoCliente.isEmpty()) d += QStringLiteral(" Piso: ") + c.V_PisoCliente;
            if (!c.V_DeptoCliente.isEmpty()) d += QStringLiteral(" Dpto: ") + c.V_DeptoCliente;
            if (!c.V_Ciudad.isEmpty()) d += QStringLiteral(" de la ciudad de ") + c.V_Ciudad;
            if (!c.V_Provincia.isEmpty()) d += QStringLiteral(", provincia de ") + c.V_Provincia;
            c.V_DireccionCompleta = d;
        });
        paso(QStringLiteral("fechas del comprobante"), [&] {
            // Both dates take the same three forms: the column's text, FechaEnLetras and the six
            // parts of Partes. A null due date leaves its words and parts empty without affecting
            // the issue date.
            const QDate emision = FechaDe(rs, "fecemi_c"), vence = FechaDe(rs, "fecvto_c");
            c.V_FechaFactura = Formato::Texto(rs.Valor(QStringLiteral("fecemi_c")));
            c.V_FechaFacturaLetra = FechaEnLetras(emision);
            c.V_FechaVenceFactura = Formato::Texto(rs.Valor(QStringLiteral("fecvto_c")));
            c.V_FechaVenceFacturaLetra = FechaEnLetras(vence);
            const PartesFecha e = Partes(emision), v = Partes(vence);
            c.V_DiaFactura = e.dia, c.V_MesFactura = e.mes, c.V_AnoFactura = e.ano;
            c.V_DiaFacturaLetra = e.diaLetra, c.V_MesFacturaLetra = e.mesLetra, c.V_AnoFacturaLetra = e.anoLetra;
            c.V_DiaVenceFactura = v.dia, c.V_MesVenceFactura = v.mes, c.V_AnoVenceFactura = v.ano;
            c.V_DiaVenceFacturaLetra = v.diaLetra, c.V_MesVenceFacturaLetra = v.mesLetra, c.V_AnoVenceFacturaLetra = v.anoLetra;
        });
        paso(QStringLiteral("importes"), [&] {
            // A null column counts as 0 through Valor, so the subtractions below have a figure to
            // work with.
            auto imp = [&rs](const char* col) { return Importe::Desde(Valor(rs, col)); };
            c.V_ImporteExento = imp("exento_t");
            c.V_ImporteExentoLetra = EnPalabras(c.V_ImporteExento.Redondear(3));
            c.V_ImporteGravado = imp("gravad_t");
            c.V_ImporteGravadoLetra = EnPalabras(c.V_ImporteGravado);
            c.V_ImporteImp = imp("impint_t");
            c.V_ImporteImpLetra = EnPalabras(c.V_ImporteImp);
            // Total less ivains_t: 121 less 21 gives 100. Whatever else the total includes, exempt
            // amounts among it, stays in the figure.
            c.V_ImporteSinIva = imp("totall_t") - imp("ivains_t");
            c.V_ImporteSinIvaLetra = EnPalabras(c.V_ImporteSinIva);
            c.V_ImporteTotal = imp("totall_t");
            c.V_ImporteTotalLetra = EnPalabras(c.V_ImporteTotal);
            c.V_ImporteTotalMenosExento = imp("totall_t") - imp("exento_t");
            c.V_ImporteTotalMenosExentoLetra = EnPalabras(c.V_ImporteTotalMenosExento);
        });
        // La primera cuota: su vencimiento, y el día y el año de su fecha con el mes de su vencimiento.
        paso(QStringLiteral("primera cuota"), [&] {
            // Goes back to the first row itself, so the step does not depend on where earlier ones
            // left the cursor.
            rs.MoveFirst();
            c.V_FechaPrimerCtaCte = TextoDe(rs, "Fvto");
            const PartesFecha f = Partes(FechaDe(rs, "FECHA")), v = Partes(FechaDe(rs, "Fvto"));
            c.V_DiaCtaCteFactura = f.dia, c.V_DiaCtaCteFacturaLetra = f.diaLetra;
            c.V_AnoCtaCteFactura = f.ano, c.V_AnoCtaCteFacturaLetra = f.anoLetra;
            c.V_MesCtaCteFactura = v.mes, c.V_MesCtaCteFacturaLetra = v.mesLetra;
        });
        paso(QStringLiteral("última cuota"), [&] {
            rs.MoveLast();
            c.V_FechaUltimaCtaCte = TextoDe(rs, "Fvto");
            const PartesFecha v = Partes(FechaDe(rs, "Fvto"));
            c.V_DiaVenceCtaCteFactura = v.dia, c.V_DiaVenceCtaCteFacturaLetra = v.diaLetra;
            c.V_MesVenceCtaCteFactura = v.mes, c.V_MesVenceCtaCteFacturaLetra = v.mesLetra;
            c.V_AnoVenceCtaCteFactura = v.ano, c.V_AnoVenceCtaCteFacturaLetra = v.anoLetra;
            // Rows are not counted: the installment number of the last row serves as the count,
            // thanks to the rising order of the query. Installments 1, 2 and 3 give "3"; a voucher
            // without installments has a null number and gives "0".
            const qint64 cuotas = Valor(rs, "cuota").toLongLong();
            c.V_CantidadCuotas = QString::number(cuotas);
            c.V_CantidadCuotasLetra = EnPalabras(cuotas);
            // This is the amount of the last installment alone, neither a sum nor an average:
            // installments of 100, 100 and 101 put 101 in the letter.
            const Importe importe = Importe::Desde(Valor(rs, "IMPORTE"));
            c.V_ImporteCuotas = Formato::Texto(QVariant::fromValue(importe));
            c.V_ImporteCuotasLetra = EnPalabras(importe);
        });
    }
    paso(QStringLiteral("ventana"), [&] { basPadron::MostrarVentana(carta); });
}

// The key arrives already split into its four parts, which go in the same order to Imprimir_Carta
// on a temporary clsFacturador.
ERP_REGISTRAR {
    // La carta de las cuotas de un comprobante: pide la clave hasta que se escriba bien o se cancele.
    basImpresionComprobantes::PalabraConClave(QStringLiteral("CARTA_CUOTAS"), QStringLiteral("mnuResumenCta"), {},
                                              [](const Palabras::Respuestas&, const QString& tipo, const QString& letra, qint16 punto,
                                                 qint32 numero) { clsFacturador().Imprimir_Carta(tipo, letra, punto, numero); });
}
