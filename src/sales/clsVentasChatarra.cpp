// El archivo de las ventas de chatarra: "c:\CHATARRA.TXT", un registro de ancho fijo por renglón de
// los comprobantes de facturación emitidos en el período (los anulados no), sin separadores. Los
// importes van con el formato "######0.00" y ceros a la izquierda; al final se quitan todos los
// puntos del registro, así cada importe lleva dos decimales implícitos.
#include "sales/clsVentasImpresion.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "platform/ArchivoFijo.h"

namespace {

// Turns the invoice lines of a period into fixed-width text records. The query gives one row per
// detail line, so a voucher with three lines yields three rows that repeat its number, customer
// and total. ExportarChatarra binds the two dates, walks the rows in query order, joins the fields
// of each record by position and confirms the file after the last row. ImporteChatarra formats the
// amounts. Position is all that identifies a field, so changing one width moves the columns after
// it.
const QString ConsultaChatarra = QStringLiteral(
    "SELECT CabFac.sucurs_c, CabFac.numero_c, CabFac.fecemi_c, Clientes.AFIPDocumentoId, Clientes.NroDoc, Clientes.Nombre, "
    "TotFac.totall_t, DetFac.codart_d, DetFac.cantid_d, DetFac.precde_d, DetFac.totall_d "
    "FROM CabFac INNER JOIN DetFac ON CabFac.tipooo_c = DetFac.tipooo_d AND CabFac.letraa_c = DetFac.letraa_d AND "
    "CabFac.sucurs_c = DetFac.sucurs_d AND CabFac.numero_c = DetFac.numero_d "
    "INNER JOIN TotFac ON DetFac.tipooo_d = TotFac.tipooo_t AND DetFac.letraa_d = TotFac.letraa_t AND DetFac.sucurs_d = TotFac.sucurs_t AND "
    "DetFac.numero_d = TotFac.numero_t "
    "INNER JOIN Clientes ON CabFac.codcli_c = Clientes.ClienteId "
    "WHERE CabFac.fecemi_c >= ? AND CabFac.fecemi_c < ? AND (CabFac.estado_c IS NULL OR CabFac.estado_c <> 'B') "
    "ORDER BY CabFac.fecemi_c, CabFac.tipooo_c, CabFac.letraa_c, CabFac.sucurs_c, CabFac.numero_c, DetFac.subnum_d");

/// Un importe con el formato "######0.00", redondeado a dos decimales y con ceros hasta `ancho`.
QString ImporteChatarra(const QVariant& v, int ancho, const QString& campo) {
    // Rounding has to come before the division, which cuts off what is left: 12.346 becomes 12.35,
    // then 123500 ten-thousandths, then 1235 cents. Without it the result would be 1234.
    return ArchivoFijo::ImporteConComa(Importe::Desde(v).Redondear(2).Diezmilesimos() / 100, ancho, QLatin1Char('.'), campo);
}

} // namespace

bool clsVentasImpresion::ExportarChatarra(const QDate& dteDesde, const QDate& dtehasta) {
    const QString origen = QStringLiteral("clsVentasImpresion.ExportarChatarra");
    // Declared outside the try so the handler can read it. It goes up before any field of the row
    // is built, so the message names the row that failed, counting from 1.
    int linea = 0;
    try {
        // The upper limit is midnight of the day after dtehasta and is excluded by the query: with
        // 31 March as the last day, a voucher stamped 31 March 18:30 still enters.
        Recordset rs = basConexiones::GetRs(ConsultaChatarra, {QDateTime(dteDesde, QTime(0, 0)), QDateTime(dtehasta.addDays(1), QTime(0, 0))});
        const QString ruta = basGeneral::RutaLocalParaEscribir(QStringLiteral("c:\\CHATARRA.TXT"));
        return Progreso::Correr(
            QStringLiteral("Ventas de chatarra"),
            [&](Progreso& p) {
                ArchivoFijo::Exportacion exp;
                const int a = exp.Archivo(ruta);
                for (; !rs.Eof(); rs.MoveNext()) {
                    ++linea;
                    QString nombre = rs.Valor(QStringLiteral("Nombre")).toString();
                    // The dots go before the padding to 25. If "PEREZ S.A." were padded first, the
                    // final removal of dots would leave 23 characters and shift the rest of the
                    // record.
                    nombre.remove(QLatin1Char('.'));
                    const QVariant total = rs.Valor(QStringLiteral("totall_t"));
                    QString r = QStringLiteral("032");
                    r += ArchivoFijo::Ceros(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), 4, QStringLiteral("Punto de venta"));
                    r += ArchivoFijo::Ceros(rs.Valor(QStringLiteral("numero_c")).toLongLong(), 8, QStringLiteral("Número"));
                    r += rs.Valor(QStringLiteral("fecemi_c")).toDate().toString(QStringLiteral("ddMMyyyy"));
                    r += rs.Valor(QStringLiteral("AFIPDocumentoId")).toString();
                    r += ArchivoFijo::Ceros(rs.Valor(QStringLiteral("NroDoc")).toString().trimmed(), 11, QStringLiteral("Documento"));
                    r += ArchivoFijo::Blancos(nombre, 25);
                    r += ImporteChatarra(total, 13, QStringLiteral("Total"));
                    r += ImporteChatarra(0, 13, QStringLiteral("Importe"));
                    r += ImporteChatarra(total, 13, QStringLiteral("Total"));
                    r += ArchivoFijo::Ceros(rs.Valor(QStringLiteral("codart_d")).toString().trimmed(), 2, QStringLiteral("Artículo"));
                    r += ImporteChatarra(rs.Valor(QStringLiteral("cantid_d")), 9, QStringLiteral("Cantidad"));
                    r += QStringLiteral("01");
                    // The factor is read from text to keep it an exact decimal. A price of 100.00
                    // gives 121.00, written "0000000121.00" and left as "000000012100" once the
                    // dot is removed.
                    r += ImporteChatarra(QVariant::fromValue(Importe::Desde(rs.Valor(QStringLiteral("precde_d"))) * Importe::DesdeTexto(QStringLiteral("1.21"))),
                                         13, QStringLiteral("Precio"));
                    r += ImporteChatarra(rs.Valor(QStringLiteral("totall_d")), 13, QStringLiteral("Importe del renglón"));
                    r += QStringLiteral("1");
                    r += ImporteChatarra(0, 13, QStringLiteral("Importe"));
                    r.remove(QLatin1Char('.'));
                    exp.Escribir(a, r);
                    p.Avanzar();
                }
                // Reached after the last row; an exception in the loop skips it.
                exp.Confirmar();
            },
            int(rs.RecordCount()));
    } catch (const ArchivoFijo::Error& e) {
        // Los mensajes de los campos que no caben nombran el renglón; no queda ningún archivo a medias.
        throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(" (línea %1). Los archivos quedaron como estaban.").arg(linea));
    }
    ERP_RELANZAR(origen)
}
