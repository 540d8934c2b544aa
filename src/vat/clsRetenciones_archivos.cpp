// Archivos de las retenciones practicadas para la AFIP y la provincia:
//  - SICORE de ganancias: "SICGAN1.TXT" (una línea de 145 por retención) y "SICGAN2.TXT" (los datos
//    de la parte retenida), de las filas de RGCtaCte con certificado ligadas a su aplicación.
//  - Ingresos brutos: "Padron.txt" y "RetDGR.txt" de las filas de RIBCtaCte con certificado, o de la
//    tabla m844 del aplicativo provincial; la tabla m844caj del aplicativo, llena de nuevo.
//
// Cada exportación revisa todas las filas antes de escribir: un dato que falta o no se convierte la
// detiene con un mensaje que nombra la fila y los archivos (o la tabla) anteriores quedan como
// estaban. Los archivos de texto se reemplazan juntos solo completos.
//
// Opciones de la instalación que leen (apagadas por omisión):
//   OpcionSicoreFechaFactura  la fecha del comprobante de SICGAN1 es la del renglón aplicado cuyo
//                             Haber es el neto de la retención
//   OpcionRetIBPrefijo02      el prefijo del certificado de RetDGR es "02" (si no, "01")
//   OpcionRetIBTablasFox      el valor es la carpeta de m844 (por omisión "c:\FTP-Unix\RetDGR\");
//                             "Localidad" y "CodigoPostal" son la localidad y el código postal fijos
//                             del padrón que sale de m844
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/ArchivoFijo.h"
#include "platform/TablaDbf.h"
#include "vat/clsRetenciones.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

using ArchivoFijo::Blancos;
using ArchivoFijo::Ceros;
using ArchivoFijo::ImporteConComa;

namespace {

// The SICORE, Padron/RetDGR and m844 exports share this text; GenerarArchivoIngBrutosOld returns
// without a message when it has no rows.
const QString SinRegistrosArchivos = QStringLiteral("No existen registros para exportar");

// RetDGR.txt: el registro de una retención mide esto más su concepto; el de un comprobante, 36.
constexpr int LargoRetencionDgr = 90;
// The 36 positions are type 2, sequence 8, a fixed digit, comprobante 13 (letter 1, point of sale
// 4, number 8), date 10 and two closing digits. The 90 above add up as 11 for the same start, two
// dates of 10, prefix and year 4, certificate 10, CUIT 13, base 13, rate 8 and amount 11.
constexpr int LargoComprobanteDgr = 36;

// The amount is taken to cents first, so dividing its ten-thousandths by 100 leaves no remainder:
// 12.34 is 123400 ten-thousandths and comes back as 1234.
qint64 CentavosArchivo(const Importe& i) { return i.Centavos().Diezmilesimos() / 100; }

// The record lengths below count ten positions for each date, so a change of date format also
// changes those lengths.
QString FechaArchivo(const QVariant& v) { return Formato::Fecha(v.toDate()); }

/// Número con `decimales` decimales y coma decimal, con ceros a la izquierda hasta `ancho`.
QString DecimalComaArchivo(const Importe& valor, int decimales, int ancho, const QString& campo) {
    // The sign is set apart so that the zeros go between it and the digits, and a negative value
    // gives up one position of the width to it. With 2 decimals and width 13, -12.34 becomes
    // "12,34", is filled to 12 positions and ends as "-000000012,34".
    const QString t = valor.Abs().Redondear(decimales).Texto(decimales).replace(QLatin1Char('.'), QLatin1Char(','));
    return (valor < Importe() ? QStringLiteral("-") : QString()) + Ceros(t, valor < Importe() ? ancho - 1 : ancho, campo);
}

/// El CUIT de 13 caracteres de los archivos de ingresos brutos: los puntos pasan a guiones y sin
/// guiones se arma "NN-NNNNNNNN-N".
QString CuitIngBrutos(const QString& cuit) {
    // A text that has hyphens after the replacement keeps its own grouping. Without any, it is cut
    // by position: "20123456789" gives "20", "12345678" and the last character "9", that is
    // "20-12345678-9", which fills the 13 positions exactly.
    QString t = QString(cuit).replace(QLatin1Char('.'), QLatin1Char('-'));
    if (!t.contains(QLatin1Char('-'))) {
        const QString s = t.trimmed();
        t = s.left(2) + QStringLiteral("-") + s.mid(2, 8) + QStringLiteral("-") + s.right(1);
    }
    return Blancos(t, 13);
}

// The empty test must come first, because at(0) needs at least one character. The comparison is
// case sensitive and looks at the very first character, so a leading blank means no letter.
bool EmpiezaConLetra(const QString& t, const QString& letras) { return !t.isEmpty() && letras.contains(t.at(0)); }

/// Número de comprobante sin guion después de su letra: el texto que sigue con ceros hasta 8.
QString NumeroTrasLetra(const QString& comprobante, const QString& resto) {
    // The length is tested after trimming and before the zeros are added, so that the message can
    // quote the whole comprobante and not just the piece that is too long.
    const QString n = resto.trimmed();
    if (n.size() > 8)
        throw ErrorErp::Negocio(QStringLiteral("El comprobante \"%1\" tiene un número de más de 8 cifras").arg(comprobante.trimmed()));
    return Ceros(n, 8, QStringLiteral("Número"));
}

/// Punto de venta (8) y número (8) de SICGAN1 desde el texto del comprobante aplicado.
QString ComprobanteSicore(const QString& texto) {
    // The hyphen decides how the text is split. "A0001-00001234" loses its letter and gives
    // "00000001" plus "00001234"; "A1234" has no point of sale and gives eight zeros plus
    // "00001234"; a bare "1234" gives the same result as "A1234".
    const int guion = texto.indexOf(QLatin1Char('-'));
    // Both halves pass through this check, so a point of sale or a number of more than 8
    // characters stops the export instead of being cut. It captures the full text to name it in
    // the message.
    auto cifras = [&texto](const QString& t) {
        if (t.size() > 8)
            throw ErrorErp::Negocio(QStringLiteral("El comprobante \"%1\" tiene un número de más de 8 cifras").arg(texto.trimmed()));
        return Ceros(t, 8, QStringLiteral("Número"));
    };
    if (guion >= 0) {
        QString punto = texto.left(guion);
        if (EmpiezaConLetra(texto, QStringLiteral("ABCE"))) punto = punto.mid(1);
        // At most ten characters after the hyphen are taken, and they are trimmed before being
        // measured against the limit of 8.
        return cifras(punto.trimmed()) + cifras(texto.mid(guion + 1, 10).trimmed());
    }
    if (EmpiezaConLetra(texto, QStringLiteral("ABC"))) return QString(8, QLatin1Char('0')) + NumeroTrasLetra(texto, texto.mid(1, 20));
    return QString(8, QLatin1Char('0')) + cifras(texto.trimmed());
}

/// Letra (1), punto de venta (4) y número (8) de un comprobante de RetDGR.
QString ComprobanteDgr(const QString& texto) {
    // A text that does not start with A, B or C is written with the letter A, so the first
    // position of the 13 is never blank.
    const QString letra = EmpiezaConLetra(texto, QStringLiteral("ABC")) ? texto.left(1) : QStringLiteral("A");
    const int guion = texto.indexOf(QLatin1Char('-'));
    if (guion >= 0) {
        QString punto = texto.left(guion);
        if (EmpiezaConLetra(texto, QStringLiteral("ABCE"))) punto = punto.mid(1);
        // El número: las cifras con que empieza el texto que sigue al guion.
        const QString despues = texto.mid(guion + 1, 10).trimmed();
        // Counting stops at the first character that is not a digit: "0001-00001234/5" leaves
        // "00001234/5" after the hyphen, n reaches 8 and the number is 1234. With no digit at the
        // start the piece is empty and the number is 0. The cut to ten characters keeps the value
        // well inside a qint64.
        qsizetype n = 0;
        while (n < despues.size() && despues.at(n) >= u'0' && despues.at(n) <= u'9') ++n;
        const qint64 numero = despues.left(n).toLongLong();
        // Here the point of sale takes 4 positions, against 8 in ComprobanteSicore, because the
        // whole result has to measure 13.
        return letra + Ceros(punto.trimmed(), 4, QStringLiteral("Punto de venta")) + Ceros(numero, 8, QStringLiteral("Número"));
    }
    if (EmpiezaConLetra(texto, QStringLiteral("ABC"))) return letra + QStringLiteral("0000") + NumeroTrasLetra(texto, texto.mid(1, 20));
    // Without hyphen or letter the slashes are dropped and the digits close up: "0001/5678"
    // becomes "00015678". From nine characters on, the first eight are kept, so "123456789" gives
    // "12345678"; this branch shortens the text where NumeroTrasLetra would raise an error.
    const QString t = ArchivoFijo::Texto(texto.trimmed().remove(QLatin1Char('/')));
    return letra + QStringLiteral("0000") + (t.size() < 9 ? Ceros(t, 8, QStringLiteral("Número")) : t.left(8));
}

/// Una fila leída, por nombre de columna (los dos motores devuelven los nombres distinto).
struct FilaArchivo {
    // Keys are stored in lower case and looked up in lower case. Two selected columns with the
    // same name would leave only the last one here, so a query must give them different aliases. A
    // name that is not in the row returns an invalid QVariant, which reads as empty text and not
    // as an error.
    QHash<QString, QVariant> v;
    QVariant operator[](const char* c) const { return v.value(QString::fromLatin1(c).toLower()); }
    QString texto(const char* c) const { return (*this)[c].toString(); }
    Importe monto(const char* c) const { return Importe::Desde((*this)[c]); }
};

// Reads the whole result into memory, because the exports go over the rows more than once: first
// to check them and then in one or more writing passes. The values fill the question marks of the
// query in order.
std::vector<FilaArchivo> LeerFilasArchivo(const QString& sql, const basConexiones::Valores& valores) {
    std::vector<FilaArchivo> filas;
    Recordset r = basConexiones::GetRs(sql, valores);
    for (; !r.Eof(); r.MoveNext()) {
        FilaArchivo f;
        for (int i = 0; i < r.FieldCount(); ++i) f.v.insert(r.Info(i).Name.toLower(), r.Valor(i));
        filas.push_back(std::move(f));
    }
    return filas;
}

/// Avanza la ventana de progreso; false si el usuario canceló (entonces no se confirma nada).
bool CorrerArchivo(const QString& titulo, int total, const std::function<void(Progreso&)>& proceso) {
    // The total must match the number of Avanzar calls that the process makes; an export that goes
    // over its rows three times passes three times their count.
    return Progreso::Correr(titulo, proceso, total);
}

/// Un importe de un registro de m844, leído entero según su campo (lanza con el motivo si no lo es):
///  - un campo numérico (N o F) de una tabla .dbf guarda el número alineado a la derecha con cifras
///    de 0 a 9, el signo adelante y el punto decimal, sin separador de miles ("-1234.56"; un F,
///    también con su exponente, "1.5E+03"): se lee exactamente eso, y otro texto ("1.234,56") no es
///    un número de la tabla;
///  - un campo de texto que guarda el importe (baseimpo, imprete) lo lee la lectura común de una
///    cifra, con su coma de miles ("1,000.00") o su coma decimal ("1.234,56" es 1234.56).
/// Vacío no es un importe; uno que un importe no puede tener es "demasiado grande".
Importe ImporteM844(const TablaDbf& t, qint64 r, const QString& campo, const QString& registro) {
    // The field description supplies both the type that chooses the way of reading and the name
    // shown in the messages, spelled as the table has it.
    const TablaDbf::Campo& c = t.CampoDe(campo);
    const QVariant v = t.Valor(r, campo);
    // A null and a text of blanks end up the same here, so both get the message for a missing
    // amount and never reach the number reader as a zero.
    const QString texto = v.isNull() ? QString() : v.toString().trimmed();
    if (texto.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("El registro %1 de m844 no tiene el importe %2").arg(registro, c.nombre));
    const QString sujeto = QStringLiteral("El importe %1 del registro %2 de m844").arg(c.nombre, registro);
    // The field type travels with the text because the same characters can be valid in a text
    // field and invalid in a numeric one. The reader reports failure in its result, and the next
    // line turns that into an error naming the field and the record.
    const Formato::Cifra cifra = Formato::LeerCifraDbf(texto, c.tipo);
    if (!cifra.Bien()) throw ErrorErp::Negocio(cifra.Aviso(sujeto));
    return cifra.valor;
}

// The same option works as a switch and as a path: GenerarArchivoIngBrutosFOX asks whether it is
// on, and this function reads its text, using the default folder when the text is blank.
QString CarpetaRetIB() {
    QString c = ValorOpcion(QStringLiteral("OpcionRetIBTablasFox")).trimmed();
    if (c.isEmpty()) c = QStringLiteral("c:\\FTP-Unix\\RetDGR\\");
    return basGeneral::RutaLocal(c);
}

/// Escribe un valor en un campo de m844caj según su tipo: texto en los de texto, número en los
/// numéricos.
void EscribirM844(TablaDbf& t, qint64 registro, const QString& campo, const QString& texto) {
    // The callers pass text for every field and the table decides what to do with it. For a
    // numeric field the thousands commas are removed, "1,234.56" to "1234.56", so the text must
    // arrive with a decimal point; a blank is written as an empty string, not as zero. A text
    // field keeps its commas.
    const TablaDbf::Campo& c = t.CampoDe(campo);
    if (c.tipo == 'N' || c.tipo == 'F') {
        QString n = texto;
        n.remove(QLatin1Char(','));
        t.Escribir(registro, campo, n.trimmed().isEmpty() ? QVariant(QString()) : QVariant(n.trimmed()));
    } else {
        t.Escribir(registro, campo, texto);
    }
}

} // namespace

// ------------------------------------------------------------------ SICORE

bool clsRetenciones::GenerarArchivoSICORE(const QDate& dteDesde, const QDate& dtehasta, const QString& strArchivo1,
                                          const QString& strArchivo2) {
    // The handler for this block comes from the ERP_RELANZAR macro at its end, which carries the
    // routine name, so the two must stay together. The other exports are built the same way.
    try {
        const bool fechaFactura = Opcion(QStringLiteral("OpcionSicoreFechaFactura"));
        // Only rows with a certificate number enter, and the inner join leaves out those not tied
        // to an application. The two numbered marks receive fixed pieces of SQL that depend on the
        // option, while the dates go as parameters.
        QString sql = QStringLiteral(
            "SELECT Clientes.Nombre AS NombreParte, Clientes.CUIT AS CuitParte, Clientes.Calle, Clientes.Nro AS NroCalle, "
            "Clientes.Localidad, Clientes.AFIPProvinciaId, Clientes.CodPostal, Clientes.rgRegimenId, RGCtaCte.RgCtaCteId, "
            "RGCtaCte.fpago, RGCtaCte.NroComprobante, AplicacionesPago.MontoRG, AplicacionesPago.MontoPago, "
            "AplicacionesPago.MontoGravado%1 "
            "FROM Clientes INNER JOIN RGCtaCte ON Clientes.ClienteId = RGCtaCte.ClienteId "
            "INNER JOIN AplicacionesPago ON RGCtaCte.AplicacionPagoId = AplicacionesPago.AplicacionPagoId %2"
            "WHERE RGCtaCte.fpago >= ? AND RGCtaCte.fpago < ? AND COALESCE(RGCtaCte.NroRetencion, 0) <> 0 "
            "ORDER BY RGCtaCte.NroComprobante, RGCtaCte.RgCtaCteId");
        // The join to the detail is added only when the option asks for the invoice date. It is a
        // left join, so a retention whose net amount matches no detail line still appears, with a
        // null Fechafac.
        sql = sql.arg(fechaFactura ? QStringLiteral(", AplicacionesPagoDetalle.Fecha AS Fechafac") : QString(),
                      fechaFactura ? QStringLiteral("LEFT JOIN AplicacionesPagoDetalle ON RGCtaCte.AplicacionPagoId = "
                                                    "AplicacionesPagoDetalle.AplicacionPagoId AND RGCtaCte.MontoNeto = "
                                                    "AplicacionesPagoDetalle.Haber ")
                                   : QString());
        // The upper bound is the day after the last date, compared with less than, so a row with a
        // time of day on the last date is included: up to 31 January means before 1 February.
        std::vector<FilaArchivo> filas = LeerFilasArchivo(sql, {dteDesde, dtehasta.addDays(1)});
        // El orden del texto del comprobante, igual en los dos motores.
        std::stable_sort(filas.begin(), filas.end(), [](const FilaArchivo& a, const FilaArchivo& b) {
            // QString compares by character code, whatever collation the database used for its
            // ORDER BY. As the sort is stable, rows with the same comprobante keep the relative
            // order in which the query returned them.
            return a.texto("NroComprobante") < b.texto("NroComprobante");
        });

        // Sin retenciones no hay nada que exportar: los archivos de antes quedan como estaban.
        if (filas.empty()) {
            Dialogos::Mensaje(SinRegistrosArchivos, Dialogos::Informacion);
            return false;
        }
        // Lines are gathered in this object and the target files change only on Confirmar, so
        // every earlier return or error leaves the previous pair in place.
        ArchivoFijo::Exportacion exp;
        // The 145 positions are 2 + 10 + 16 + 16 for type, date, comprobante and amount, 4 + 3 + 1
        // + 14 up to the base, 10 + 2 + 1 + 14 up to the amount retained, and 6 + 10 + 2 + 20 + 14
        // to the end. The returned number identifies the file in Escribir.
        const int uno = exp.Archivo(basGeneral::RutaLocal(strArchivo1), 145);
        // The 83 positions are CUIT 11, name 20, address 20, town 20, province 2, postal code 8
        // and the closing "80".
        const int dos = exp.Archivo(basGeneral::RutaLocal(strArchivo2), 83);
        // Ninguna línea se escribe si a una parte le falta el CUIT.
        for (const FilaArchivo& f : filas) {
            // This goes over the full list before the writing pass starts. The case is reported
            // with a dialog and a false result instead of an exception, so the caller must look at
            // the returned value.
            if (f.texto("CuitParte").trimmed().isEmpty()) {
                Dialogos::Mensaje(QStringLiteral("El cliente ") + f.texto("NombreParte").trimmed() +
                                  QStringLiteral(" no tiene cargado el numero de cuit"));
                return false;
            }
        }
        const bool completo = CorrerArchivo(QStringLiteral("Exportar Datos SICORE"), int(filas.size()), [&](Progreso& p) {
            for (const FilaArchivo& f : filas) {
                p.Avanzar();
                // A formatting error knows only the field that failed. Catching it row by row lets
                // the handler add the comprobante and the name of the party before it goes on.
                try {
                    const QString fpago = FechaArchivo(f["fpago"]);
                    // A row without a matching detail line falls back to the payment date, so the
                    // position is filled even with the option on.
                    const QString fecha = fechaFactura && !f["Fechafac"].isNull() ? FechaArchivo(f["Fechafac"]) : fpago;
                    const qint64 regimen = f["rgRegimenId"].toLongLong();
                    // The code takes the last three digits of the régimen: 1028 gives "028" and 78
                    // gives "078". A party with no régimen gets "078", the same number as
                    // RegimenPorOmision.
                    const QString codRegimen = regimen == 0 ? QStringLiteral("078")
                                                            : Ceros(QString::number(regimen).right(3), 3, QStringLiteral("Régimen"));
                    const QString cuit = f.texto("CuitParte").trimmed().remove(QLatin1Char('-')).remove(QLatin1Char('.'));
                    // The three amounts come from the payment application and not from the
                    // RGCtaCte row. Nine blanks before an 11-digit CUIT fill its 20 positions
                    // exactly. The pieces have no separators, so changing the width of one shifts
                    // all that follow and breaks the length of 145.
                    exp.Escribir(uno, QStringLiteral("01") + fecha + ComprobanteSicore(f.texto("NroComprobante")) +
                                          ImporteConComa(CentavosArchivo(f.monto("MontoPago")), 16, QLatin1Char('.'), QStringLiteral("Importe del comprobante")) +
                                          QStringLiteral("0217") + codRegimen + QStringLiteral("1") +
                                          ImporteConComa(CentavosArchivo(f.monto("MontoGravado")), 14, QLatin1Char('.'), QStringLiteral("Base de cálculo")) +
                                          fpago + QStringLiteral("01") + QStringLiteral("0") +
                                          ImporteConComa(CentavosArchivo(f.monto("MontoRG")), 14, QLatin1Char('.'), QStringLiteral("Importe retenido")) +
                                          QStringLiteral("000.00") + fpago + QStringLiteral("80") +
                                          Blancos((QString(9, QLatin1Char(' ')) + cuit).left(20), 20) + QString(14, QLatin1Char('0')));
                    // The street number is converted to an integer, so a null or a text that is
                    // not a number is written as 0.
                    const QString domicilio = f.texto("Calle").trimmed() + QStringLiteral("  ") + QString::number(f["NroCalle"].toLongLong());
                    // El código postal como está guardado seguido de cuatro blancos: ocho posiciones.
                    exp.Escribir(dos, Blancos(f.texto("CuitParte").trimmed().remove(QLatin1Char('-')), 11) +
                                          Blancos(f.texto("NombreParte"), 20) + Blancos(domicilio, 20) +
                                          Blancos(f.texto("Localidad").trimmed(), 20) +
                                          Ceros(f["AFIPProvinciaId"].toLongLong(), 2, QStringLiteral("Provincia")) +
                                          Blancos(f.texto("CodPostal").trimmed(), 8, QStringLiteral("Código postal")) + QStringLiteral("80"));
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(QStringLiteral("comprobante ") + f.texto("NroComprobante"), f.texto("NombreParte"));
                }
            }
        });
        // A cancelled run leaves before Confirmar, so the lines already gathered are dropped and
        // both earlier files remain.
        if (!completo) return false;
        exp.Confirmar();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsRetenciones.GenerarArchivoSICORE"))
}

// ------------------------------------------------------------------ ingresos brutos

void clsRetenciones::GenerarArchivoIngBrutos(const QDate& dteDesde, const QDate& dtehasta, qint64& lngNroRetencion,
                                             const QString& strRuta) {
    try {
        // The period is that of the cash movement, not of the retention's own fpago, and the
        // movement must have both Debe and Haber different from zero. The concept comes from the
        // condition stored in the retention row, while the province is a left join, so a party
        // without one is still exported with an empty code.
        const std::vector<FilaArchivo> filas = LeerFilasArchivo(
            QStringLiteral(
                "SELECT Clientes.Nombre AS NombreParte, Clientes.CUIT AS CuitParte, Clientes.IngBrutosCondicionId, "
                "Clientes.IngBrutosNro, Clientes.Calle, Clientes.Nro AS NroCalle, Clientes.Dpto, Clientes.Piso, Clientes.Localidad, "
                "Clientes.CodPostal, Clientes.AFIPProvinciaId, RIBCtaCte.RIBCtaCteId, RIBCtaCte.ClienteId, RIBCtaCte.prefijo3, "
                "RIBCtaCte.NroRetencion, RIBCtaCte.MontoRetAcum, RIBCtaCte.pjeregimen, MovCaja.Fecha AS FechaCaja, "
                "IngBrutosCondiciones.codigoconcepto, IngBrutosProvincias.Codigo AS CodigoProvincia "
                "FROM Clientes INNER JOIN RIBCtaCte ON Clientes.ClienteId = RIBCtaCte.ClienteId "
                "INNER JOIN AplicacionesPago ON RIBCtaCte.AplicacionPagoId = AplicacionesPago.AplicacionPagoId "
                "INNER JOIN MovCaja ON AplicacionesPago.AplicacionPagoId = MovCaja.AplicacionPagoId "
                "INNER JOIN IngBrutosCondiciones ON RIBCtaCte.CodRegimen = IngBrutosCondiciones.IngBrutosCondicionId "
                "LEFT JOIN IngBrutosProvincias ON Clientes.AFIPProvinciaId = IngBrutosProvincias.AFIPProvinciaId "
                "WHERE MovCaja.Fecha >= ? AND MovCaja.Fecha < ? AND COALESCE(RIBCtaCte.NroRetencion, 0) <> 0 "
                "AND COALESCE(MovCaja.Debe, 0) <> 0 AND COALESCE(MovCaja.Haber, 0) <> 0 "
                "ORDER BY RIBCtaCte.NroRetencion, RIBCtaCte.RIBCtaCteId"),
            {dteDesde, dtehasta.addDays(1)});
        const QString carpeta = basGeneral::RutaLocal(strRuta);
        ArchivoFijo::Exportacion exp;
        // Neither file is given a fixed length here: a Padron line measures 301 or 303 and RetDGR
        // mixes two kinds of record, so each Escribir passes the length it expects.
        const int padron = exp.Archivo(QDir(carpeta).filePath(QStringLiteral("Padron.txt")));
        const int dgr = exp.Archivo(QDir(carpeta).filePath(QStringLiteral("RetDGR.txt")));
        // An empty period still confirms the export with no line written, while SICORE returns
        // before it declares its files. The caller's certificate number is not touched.
        if (filas.empty()) {
            Dialogos::Mensaje(SinRegistrosArchivos);
            exp.Confirmar();
            return;
        }
        // The rate is the divisor when the base is worked out further down, so a zero has to stop
        // the export before any line is prepared.
        for (const FilaArchivo& f : filas)
            if (f.monto("pjeregimen").EsCero())
                throw ErrorErp::Negocio(QStringLiteral("La retención ") + f.texto("NroRetencion") + QStringLiteral(" no tiene alícuota"));
        const QString prefijo = Opcion(QStringLiteral("OpcionRetIBPrefijo02")) ? QStringLiteral("02") : QStringLiteral("01");
        // The numbering runs on a local copy, and the caller's variable is updated only after
        // Confirmar. A cancelled or failed export therefore uses up no numbers.
        qint64 numero = lngNroRetencion;
        // There are three passes over the same rows: the Padron lines, then all the "01" records
        // and then all the "02" records, which is why the total is three times the row count.
        const bool completo = CorrerArchivo(QStringLiteral("Retenciones de Ingresos Brutos"), int(filas.size()) * 3, [&](Progreso& p) {
            auto retencion = [](const FilaArchivo& f) { return QStringLiteral("retención ") + f.texto("NroRetencion"); };
            for (const FilaArchivo& f : filas) {
                p.Avanzar();
                try {
                    const int condicion = f["IngBrutosCondicionId"].toInt();
                    // Conditions 4 and 7 keep these ten zeros. Otherwise the stored number loses
                    // its hyphens and the letters "CM", is cut to ten characters and filled with
                    // zeros: "901-123456-7" gives "9011234567". The digit written after it is "1"
                    // when the result is ten zeros, so it depends on this text and not on the
                    // condition.
                    QString nroIB = QString(10, QLatin1Char('0'));
                    if (condicion != 4 && condicion != 7)
                        nroIB = Ceros(f.texto("IngBrutosNro").remove(QLatin1Char('-')).remove(QStringLiteral("CM")).trimmed().left(10), 10,
                                      QStringLiteral("Número de ingresos brutos"));
                    // The province code closes the line and decides its length: without a code the
                    // line must measure 301, and with one it must measure 303, so the code has to
                    // be two characters long.
                    const QString provincia = f.texto("CodigoProvincia").trimmed();
                    exp.Escribir(padron,
                                 QStringLiteral("1") + Blancos(f.texto("NombreParte"), 100) + CuitIngBrutos(f.texto("CuitParte")) +
                                     nroIB + (nroIB == QString(10, QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0")) +
                                     Blancos(f.texto("Calle"), 50) + Ceros(f["NroCalle"].toLongLong(), 5, QStringLiteral("Número de calle")) +
                                     QStringLiteral("000000") + ArchivoFijo::BlancosIzquierda(f.texto("Dpto").trimmed(), 4, QStringLiteral("Departamento")) +
                                     ArchivoFijo::BlancosIzquierda(f.texto("Piso").trimmed(), 3, QStringLiteral("Piso")) + QString(50, QLatin1Char(' ')) +
                                     Blancos(f.texto("Localidad").trimmed(), 50) +
                                     ArchivoFijo::BlancosIzquierda(f.texto("CodPostal").trimmed(), 8, QStringLiteral("Código postal")) + provincia,
                                 provincia.isEmpty() ? 301 : 303);
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(retencion(f), f.texto("NombreParte"));
                }
            }
            // The sequence starts again at 1 for the "02" records, and both passes go over the
            // rows in the same order. That is how a comprobante record carries the same number as
            // its retention, so the two loops must not be sorted or filtered differently.
            int n = 0;
            for (const FilaArchivo& f : filas) {
                p.Avanzar();
                ++n;
                try {
                    const QString fecha = FechaArchivo(f["FechaCaja"]);
                    qint64 certificado = f["NroRetencion"].toLongLong();
                    // Zero means that the stored certificate numbers are used. With any other
                    // value each row takes the next one: starting from 500, three rows get 500,
                    // 501 and 502, and the caller ends up with 503.
                    if (numero != 0) certificado = numero++;
                    // The taxable base is not read but worked out from the accumulated retention
                    // and the rate: 35.00 retained at 3.5 gives 35 x 100 / 3.5 = 1000.00.
                    const Importe monto = f.monto("MontoRetAcum");
                    const Importe pje = f.monto("pjeregimen");
                    // El concepto va como está guardado: el registro mide lo que él más el resto.
                    const QString concepto = ArchivoFijo::Texto(f.texto("codigoconcepto"));
                    // The concept has no fixed width, so its size is added to the 90 positions of
                    // the rest; a concept of two characters makes a line of 92.
                    exp.Escribir(dgr, QStringLiteral("01") + Ceros(n, 8, QStringLiteral("Secuencia")) + QStringLiteral("1") +
                                          concepto + fecha + fecha + prefijo +
                                          Ceros(f.texto("prefijo3").trimmed(), 2, QStringLiteral("Año del certificado")) +
                                          Ceros(certificado, 10, QStringLiteral("Número de certificado")) + CuitIngBrutos(f.texto("CuitParte")) +
                                          DecimalComaArchivo(Importe::Proporcion(monto, Importe(100), pje, 2), 2, 13,
                                                             QStringLiteral("Base imponible")) +
                                          DecimalComaArchivo(pje, 4, 8, QStringLiteral("Alícuota")) +
                                          DecimalComaArchivo(monto, 2, 11, QStringLiteral("Importe retenido")),
                                 LargoRetencionDgr + int(concepto.size()));
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(retencion(f), f.texto("NombreParte"));
                }
            }
            n = 0;
            for (const FilaArchivo& f : filas) {
                p.Avanzar();
                ++n;
                try {
                    const QString fecha = FechaArchivo(f["FechaCaja"]);
                    const qint64 parte = f["ClienteId"].toLongLong();
                    // The comprobantes are found by walking back through the keys from the
                    // retention's own row. If key 12 holds the retention of a party, 11 belongs to
                    // the same party and 10 to another, then 12 and 11 are written and the walk
                    // stops at 10. The descending order is essential to this, and the limit caps
                    // the walk at 100 rows.
                    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ClienteId, NroComprobante FROM RIBCtaCte WHERE RIBCtaCteId <= ? "
                                                                      "AND ClienteId IS NOT NULL ORDER BY RIBCtaCteId DESC") +
                                                           basConexiones::Limite(100),
                                                       {f["RIBCtaCteId"]});
                    // Every row of the walk produces a record with the same sequence number n, so
                    // one retention can have several "02" records, the highest key first.
                    for (; !r.Eof() && r.Valor(0).toLongLong() == parte; r.MoveNext())
                        exp.Escribir(dgr, QStringLiteral("02") + Ceros(n, 8, QStringLiteral("Secuencia")) + QStringLiteral("1") +
                                              ComprobanteDgr(r.Valor(1).toString()) + fecha + QStringLiteral("1") + QStringLiteral("0"),
                                     LargoComprobanteDgr);
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(retencion(f), f.texto("NombreParte"));
                }
            }
        });
        if (!completo) return;
        exp.Confirmar();
        // This comes after Confirmar, so the caller sees the next free number only once the files
        // are in place. If it passed zero it gets zero back.
        lngNroRetencion = numero;
    }
    ERP_RELANZAR(QStringLiteral("clsRetenciones.GenerarArchivoIngBrutos"))
}

// The dates play different parts: the period selects rows by fpago, dteAcreditacion gives the
// declared month and year, dtefecpag gives the payment day, month and year, and the fpago of each
// row gives the day declared.
void clsRetenciones::GenerarArchivoIngBrutosOld(const QDate& dteDesde, const QDate& dtehasta, const QDate& dteAcreditacion,
                                                int intquincena, const QDate& dtefecpag, const QString& strRuta) {
    try {
        const std::vector<FilaArchivo> filas = LeerFilasArchivo(
            QStringLiteral("SELECT Clientes.Nombre AS NombreParte, Clientes.CUIT AS CuitParte, Clientes.IngBrutosNro, "
                           "Clientes.IngBrutosConvenio, Clientes.Calle, Clientes.Nro AS NroCalle, RIBCtaCte.NroRetencion, "
                           "RIBCtaCte.MontoGravado, RIBCtaCte.pjeregimen, RIBCtaCte.MontoRetPracticada, RIBCtaCte.fpago "
                           "FROM Clientes INNER JOIN RIBCtaCte ON Clientes.ClienteId = RIBCtaCte.ClienteId "
                           "WHERE RIBCtaCte.fpago >= ? AND RIBCtaCte.fpago < ? AND COALESCE(RIBCtaCte.NroRetencion, 0) <> 0 "
                           "ORDER BY RIBCtaCte.NroRetencion, RIBCtaCte.RIBCtaCteId"),
            {dteDesde, dtehasta.addDays(1)});
        if (filas.empty()) return;
        const QString carpeta = basGeneral::RutaLocal(strRuta);
        const QString archivo = TablaDbf::Ubicar(carpeta, QStringLiteral("m844caj"));
        if (archivo.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra la tabla m844caj en la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
        // The existing table is opened only as a model: its fields and code page go to the new
        // one, and none of its records are copied. It must therefore exist already, even if empty.
        const TablaDbf vieja = TablaDbf::Abrir(archivo);
        // La tabla se escribe entera en un archivo nuevo de la misma carpeta y solo completa
        // reemplaza a la anterior: una falla deja la tabla de la provincia como estaba.
        const QString temporal = QDir(carpeta).filePath(QStringLiteral("m844caj-%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128)));
        // This inner block exists for the temporary file: whatever fails between creating it and
        // renaming it, the handler deletes it and passes the same error on.
        try {
            TablaDbf t = TablaDbf::Crear(temporal, vieja.Campos(), vieja.PaginaCodigos());
            QString agente = Sistema().NroAgenteIBrutos.trimmed();
            if (agente.isEmpty()) agente = QStringLiteral("0");
            for (const FilaArchivo& f : filas) {
                const qint64 r = t.Agregar();
                const qint64 certificado = f["NroRetencion"].toLongLong();
                // El certificado con ceros a la izquierda hasta cinco cifras; uno más largo va entero.
                const QString nroCertificado = QString::number(certificado).rightJustified(5, QLatin1Char('0'));
                QString nroIB = f.texto("IngBrutosNro").remove(QLatin1Char('-')).trimmed();
                // A number of more than ten characters once the hyphens are gone is replaced by
                // ten zeros and does not stop the export; a shorter one is filled with zeros on
                // the left.
                nroIB = nroIB.size() > 10 ? QString(10, QLatin1Char('0')) : Ceros(nroIB, 10, QStringLiteral("nrocontri"));
                // The taxed amount is taken as 80 % of the operation, so 800 gives 800 x 100 / 80
                // = 1000. For a party under the convenio the result is doubled, to 2000.
                Importe operacion = f.monto("MontoGravado") * Importe(100) / Importe(80);
                if (f["IngBrutosConvenio"].toBool()) operacion = operacion * Importe(2);
                const QDate fpago = f["fpago"].toDate();
                // All the values are prepared as text, and EscribirM844 adapts them to each
                // field's type. The constancia joins "01", the last digit of the year of dtehasta
                // and the certificate: certificate 123 in a period ending in 2024 gives
                // "01400123".
                const QList<std::pair<const char*, QString>> valores = {
                    {"NroAgen", agente},
                    {"mesdecla", dteAcreditacion.toString(QStringLiteral("MM"))},
                    {"aniodecla", dteAcreditacion.toString(QStringLiteral("yyyy"))},
                    {"diaprese", QString()}, {"mesprese", QString()}, {"anioprese", QString()},
                    {"NROREG", nroCertificado},
                    {"tipoprese", QStringLiteral("01")},
                    {"concepope", QStringLiteral("04")},
                    {"quincena", QStringLiteral("0") + QString::number(intquincena)},
                    {"nrocontri", nroIB},
                    {"apecontri", f.texto("NombreParte").left(30)},
                    {"domicontri", f.texto("Calle").trimmed().left(30) + QStringLiteral(" ") + QString::number(f["NroCalle"].toLongLong())},
                    {"cuitcontri", f.texto("CuitParte").remove(QLatin1Char('-')).remove(QLatin1Char('.'))},
                    {"acticontri", QStringLiteral("00000")},
                    {"constancia", QStringLiteral("01") + QString::number(dtehasta.year() % 10) + nroCertificado},
                    {"baseimpo", f.monto("MontoGravado").Centavos().Formato()},
                    {"Alicuota", f.monto("pjeregimen").Texto(4)},
                    {"imprete", f.monto("MontoRetPracticada").Centavos().Formato()},
                    {"diafechpag", dtefecpag.toString(QStringLiteral("dd"))},
                    {"mesfechpag", dtefecpag.toString(QStringLiteral("MM"))},
                    {"anifechpag", dtefecpag.toString(QStringLiteral("yyyy"))},
                    {"imporopera", operacion.Centavos().Formato()},
                    {"diadecla", fpago.toString(QStringLiteral("dd"))},
                    {"porcaja", QStringLiteral("S")}};
                for (const auto& [campo, valor] : valores) EscribirM844(t, r, QString::fromLatin1(campo), valor);
            }
            // The table has to be saved before the rename, since from that moment the temporary
            // file is the one found under the real name.
            t.Grabar();
            // std::rename is used because QFile::rename refuses to work when the target exists,
            // and here the old table is still there. A result other than zero is a failure and
            // goes to the handler below, which removes the temporary file.
            if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(archivo).constData()) != 0)
                throw ErrorErp::Negocio(QStringLiteral("No se pudo reemplazar la tabla %1").arg(QDir::toNativeSeparators(archivo)));
        } catch (...) {
            QFile::remove(temporal);
            throw;
        }
    }
    ERP_RELANZAR(QStringLiteral("clsRetenciones.GenerarArchivoIngBrutosOld"))
}

void clsRetenciones::GenerarArchivoIngBrutosFOX(const QDate& dteDesde, const QDate& dtehasta, qint64& lngNroRetencion,
                                                const QString& strRuta) {
    try {
        // Without this check CarpetaRetIB would fall back to its default folder and the export
        // would go on to look for the table there.
        if (!Opcion(QStringLiteral("OpcionRetIBTablasFox")))
            throw ErrorErp::Negocio(QStringLiteral("La instalación no tiene la carpeta de las tablas de la provincia"));
        const QString carpetaTablas = CarpetaRetIB();
        const QString archivo = TablaDbf::Ubicar(carpetaTablas, QStringLiteral("m844"));
        if (archivo.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra la tabla m844 en la carpeta %1").arg(QDir::toNativeSeparators(carpetaTablas)));
        const TablaDbf m844 = TablaDbf::Abrir(archivo);
        // Month and year are taken from the first date alone, and the last date only chooses the
        // quincena, "02" from day 16 on. The range must therefore lie within one quincena. The
        // values are compared as text, so March is "3".
        const QString mes = QString::number(dteDesde.month());
        const QString anio = QString::number(dteDesde.year());
        const QString quincena = dtehasta.day() > 15 ? QStringLiteral("02") : QStringLiteral("01");
        auto texto = [&m844](qint64 r, const char* campo) { return m844.Valor(r, QString::fromLatin1(campo)).toString().trimmed(); };

        // Los registros de la quincena, revisados antes de escribir nada.
        struct RegistroM844 {
            qint64 r;
            QString comprobante, fecha;
            Importe base, alicuota, retenido;
        };
        std::vector<RegistroM844> registros;
        // Records marked as deleted remain physically in a .dbf file, so they have to be skipped
        // explicitly. The index starts at 0, and the messages show it plus one.
        for (qint64 r = 0; r < m844.Registros(); ++r) {
            if (m844.Borrado(r)) continue;
            if (texto(r, "mesdecla") != mes || texto(r, "aniodecla") != anio || texto(r, "quincena") != quincena) continue;
            const QString nombre = QStringLiteral("%1 (%2)").arg(r + 1).arg(texto(r, "NROREG"));
            // Only the end of this field matters: the last 23 characters are 13 of comprobante
            // followed by 10 of date. In a text of 40 characters the comprobante takes positions
            // 17 to 29 and the date 30 to 39, counting from 0. A shorter text or a date that
            // cannot be read stops the export.
            const QString t = texto(r, "Texto");
            const QString fecha = t.right(10);
            if (t.size() < 23 || !QDate::fromString(fecha, Formato::FechaCorta).isValid())
                throw ErrorErp::Negocio(QStringLiteral("El registro %1 de m844 no tiene el comprobante y su fecha en Texto").arg(nombre));
            RegistroM844 x{r, t.mid(t.size() - 23, 13), fecha, {}, {}, {}};
            // The base is read from the table here, whereas GenerarArchivoIngBrutos works it out
            // from the rate. Converting the three amounts now means that one that cannot be read
            // stops the export before any line is written.
            x.base = ImporteM844(m844, r, QStringLiteral("baseimpo"), nombre);
            x.alicuota = ImporteM844(m844, r, QStringLiteral("Alicuota"), nombre);
            x.retenido = ImporteM844(m844, r, QStringLiteral("imprete"), nombre);
            if (x.alicuota.EsCero())
                throw ErrorErp::Negocio(QStringLiteral("La retención ") + texto(r, "NROREG") + QStringLiteral(" no tiene alícuota"));
            registros.push_back(x);
        }
        // With no records it returns before the Exportacion is created, so Padron.txt and
        // RetDGR.txt stay as they were.
        if (registros.empty()) {
            Dialogos::Mensaje(SinRegistrosArchivos);
            return;
        }
        // Town and postal code are the same for every line, so they are formatted once, before the
        // files are declared.
        const QString localidad = Blancos(ValorOpcion(QStringLiteral("OpcionRetIBTablasFox"), QStringLiteral("Localidad")).trimmed(), 50);
        const QString postal = Ceros(ValorOpcion(QStringLiteral("OpcionRetIBTablasFox"), QStringLiteral("CodigoPostal")).trimmed(), 8,
                                     QStringLiteral("Código postal"));
        const QString carpeta = basGeneral::RutaLocal(strRuta);
        ArchivoFijo::Exportacion exp;
        // The length can be fixed at 303 because every line of this export ends with the two
        // characters of a constant province code.
        const int padron = exp.Archivo(QDir(carpeta).filePath(QStringLiteral("Padron.txt")), 303);
        const int dgr = exp.Archivo(QDir(carpeta).filePath(QStringLiteral("RetDGR.txt")));
        qint64 numero = lngNroRetencion;
        const bool completo = CorrerArchivo(QStringLiteral("Retenciones de Ingresos Brutos"), int(registros.size()) * 3, [&](Progreso& p) {
            auto registro = [](const RegistroM844& x) { return QStringLiteral("registro %1 de m844").arg(x.r + 1); };
            for (const RegistroM844& x : registros) {
                p.Avanzar();
                try {
                    // The number is completed with blanks and not with zeros, so the digit after
                    // it is "1" only when the table itself holds ten zeros.
                    const QString nro = Blancos(texto(x.r, "nrocontri"), 10);
                    // The layout is the one GenerarArchivoIngBrutos writes. The street number
                    // already comes inside domicontri, so its 5 positions and the 6 zeros that
                    // follow are written as 11 zeros, and apartment and floor as 4 and 3 zeros.
                    exp.Escribir(padron, QStringLiteral("1") + Blancos(texto(x.r, "apecontri"), 100) + CuitIngBrutos(texto(x.r, "cuitcontri")) + nro +
                                             (nro == QString(10, QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0")) +
                                             Blancos(texto(x.r, "domicontri"), 50) + QString(11, QLatin1Char('0')) + QStringLiteral("0000") +
                                             QStringLiteral("000") + QString(50, QLatin1Char(' ')) + localidad + postal + QStringLiteral("04"));
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(registro(x), texto(x.r, "apecontri"));
                }
            }
            int n = 0;
            for (const RegistroM844& x : registros) {
                p.Avanzar();
                ++n;
                try {
                    // The certificate fills 12 positions, the same room that the two-digit year
                    // and the ten-digit number take in GenerarArchivoIngBrutos. With the fixed
                    // concept "02" the line measures 90 + 2 = 92.
                    exp.Escribir(dgr, QStringLiteral("01") + Ceros(n, 8, QStringLiteral("Secuencia")) + QStringLiteral("1") + QStringLiteral("02") +
                                          x.fecha + x.fecha + QStringLiteral("01") + Ceros(numero++, 12, QStringLiteral("Número de certificado")) +
                                          CuitIngBrutos(texto(x.r, "cuitcontri")) + DecimalComaArchivo(x.base, 2, 13, QStringLiteral("Base imponible")) +
                                          DecimalComaArchivo(x.alicuota, 4, 8, QStringLiteral("Alícuota")) +
                                          DecimalComaArchivo(x.retenido, 2, 11, QStringLiteral("Importe retenido")),
                                 LargoRetencionDgr + 2);
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(registro(x), texto(x.r, "apecontri"));
                }
            }
            // The sequence is restarted so that each comprobante repeats the number of its "01"
            // record; here each table record has exactly one comprobante.
            n = 0;
            for (const RegistroM844& x : registros) {
                p.Avanzar();
                ++n;
                try {
                    exp.Escribir(dgr, QStringLiteral("02") + Ceros(n, 8, QStringLiteral("Secuencia")) + QStringLiteral("1") + x.comprobante +
                                          x.fecha + QStringLiteral("1") + QStringLiteral("0"),
                                 LargoComprobanteDgr);
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(registro(x), texto(x.r, "apecontri"));
                }
            }
        });
        if (!completo) return;
        exp.Confirmar();
        // As in GenerarArchivoIngBrutos, the caller receives the next number only after the files
        // are confirmed; ten records numbered from 100 return 110.
        lngNroRetencion = numero;
    }
    ERP_RELANZAR(QStringLiteral("clsRetenciones.GenerarArchivoIngBrutosFOX"))
}
