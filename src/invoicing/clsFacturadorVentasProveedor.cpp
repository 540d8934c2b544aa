// clsFacturador: el archivo de las ventas de los productos de un proveedor en un período, para ese
// proveedor: un renglón por renglón de factura o nota de crédito de un artículo con código de barras,
// con el CUIT del comprador y la ubicación oficial de su campo de domicilio fiscal. Dos formas: la
// de la sección de artículos del proveedor (con los códigos de ubicación) y la agro (todos los
// artículos con código de barras, sin ubicación).
//
// La carpeta, el número de cliente ante el proveedor y la sección son valores de la instalación
// (opción "VentasProveedor", claves Carpeta, Cliente y Seccion).
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "platform/ArchivoFijo.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

using namespace basConexiones;

namespace {

// Shared by the reading of the values and by the error messages, so a message names the same
// option that was consulted.
const QString OpcionVentasProveedor = QStringLiteral("VentasProveedor");

// Reads one key of the option. A value made only of blanks counts as missing; then the default is
// used, and a key without a default is compulsory and raises a business error that names it.
QString ValorVentasProveedor(const QString& clave, const QString& porOmision = QString()) {
    const QString v = ValorOpcion(OpcionVentasProveedor, clave).trimmed();
    if (!v.isEmpty()) return v;
    if (porOmision.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("Falta el valor %1 de la opción de instalación %2").arg(clave, OpcionVentasProveedor));
    return porOmision;
}

// Un número sin ceros de más: "-5", "2.5".
QString NumeroVentasProveedor(const Importe& i) {
    // Starts from four decimals and cuts zeros from the end: "2.5000" gives "2.5". The point stops
    // the cut, so "10.0000" becomes "10." and then "10", never "1". A "-0" left by a negative zero
    // is written as "0".
    QString t = i.Texto(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Puts every field between quotes, numbers and empty ones included, and separates them with
// commas: A and 5 give "A","5".
QString EntreComillas(const QStringList& campos) {
    QStringList l;
    for (const QString& c : campos) l << QLatin1Char('"') + c + QLatin1Char('"');
    return l.join(QLatin1Char(','));
}

} // namespace

// Writes the sales of the period to a text file, one line per row of the query. The settings are
// read and checked first, then the rows and the destination folder, and the file is started only
// when all of that is in order. Credit notes go out with negative quantity and total.
void clsFacturador::ExportarVentasProveedor(const QDate& Fdesde, const QDate& Fhasta, bool FormaAgro) {
    try {
        if (!Fdesde.isValid() || !Fhasta.isValid()) throw ErrorErp::Negocio(QStringLiteral("Fecha no válida."));
        const QString cliente = ValorVentasProveedor(QStringLiteral("Cliente"));
        const QString carpetaProveedor = ValorVentasProveedor(QStringLiteral("Carpeta"));
        bool ok = false;
        // Cliente and Carpeta are compulsory, while Seccion falls back to 2. The section is
        // checked in the agro form too, although that form does not filter by it.
        const int seccion = ValorVentasProveedor(QStringLiteral("Seccion"), QStringLiteral("2")).toInt(&ok);
        if (!ok) throw ErrorErp::Negocio(QStringLiteral("La sección de la opción de instalación %1 no es un número").arg(OpcionVentasProveedor));
        // The inner joins leave out a sale whose customer has no fiscal address with a known
        // locality, even in the agro form, which does not write the location. A null bar code
        // fails the comparison with '' and is also left out, while a null ESTADO_C is kept as not
        // 'B'.
        QString sql = QStringLiteral(
                          "SELECT CLI.NOMBRE, CLI.CUIT, SUCURS_C, NUMERO_C, FECEMI_C, CODBARRA, TIPOOO_C, CANTID_D, PRECDE_D, TGRAVAD_D, COTIZA_C, "
                          "ONCCA.ONCCAProvinciaId, ONCCA.ONCCAPartidoId, ONCCA.ONCCALocalidadId, letraa_c "
                          "FROM CABFAC INNER JOIN DETFAC ON TIPOOO_C = TIPOOO_D AND LETRAA_C = LETRAA_D AND SUCURS_C = SUCURS_D AND NUMERO_C = NUMERO_D "
                          "INNER JOIN ARTICULOSFAC ART ON ART.CODIGO = CODART_D INNER JOIN CLIENTES CLI ON CODCLI_C = CLI.CLIENTEID "
                          "INNER JOIN CLIENTESCAMPOS CLICAM ON CLI.CLIENTEID = CLICAM.CLIENTEID "
                          "INNER JOIN ONCCALOCALIDADES ONCCA ON ONCCA.ONCCALocalidadId = CLICAM.ONCCALocalidadId "
                          "WHERE TIPOOO_C IN ('FC', 'NC') AND %1 BETWEEN ? AND ? AND RTRIM(LTRIM(CODBARRA)) <> '' "
                          "AND coalesce(ESTADO_C, '') <> 'B' AND SUCURS_C = 1 AND CLICAM.EsDomicilioFiscal = 1 ")
                          .arg(SoloFecha(QStringLiteral("FECEMI_C")));
        Valores valores{Fdesde, Fhasta};
        // The section marker comes after the two dates in the text, so its value has to be added
        // after them in the list.
        if (!FormaAgro) {
            sql += QStringLiteral("AND ART.seccionid = ? ");
            valores << seccion;
        }
        sql += QStringLiteral("ORDER BY NUMERO_C, FECEMI_C, TIPOOO_C, letraa_c, SUBNUM_D, CLICAM.ONCCALocalidadId");
        Recordset rs = GetRs(sql, valores);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para exportar!!"), Dialogos::Exclamacion);
            return;
        }
        // The folder is that of the month of the starting date: a period from 15 March to 10 April
        // goes to "marzo".
        const QString mes = QLocale(QLocale::Spanish).monthName(Fdesde.month());
        QString raiz = carpetaProveedor;
        if (!raiz.endsWith(QLatin1Char('\\')) && !raiz.endsWith(QLatin1Char('/'))) raiz += QLatin1Char('\\');
        const QString carpeta = basGeneral::RutaLocal(raiz + mes + QLatin1Char('\\'));
        const QDate hoy = Entorno::Ahora().date();
        // Day, month and year are written without padding, so on 5 March 2024 the agro name starts
        // with "532024", followed by the customer number. The other form uses a fixed name, the
        // same for each export to that month's folder.
        const QString nombre = FormaAgro ? QStringLiteral("%1%2%3%4.txt").arg(hoy.day()).arg(hoy.month()).arg(hoy.year()).arg(ArchivoFijo::NombreSeguro(cliente))
                                         : QStringLiteral("FACTSEM.txt");
        // The month folder must already exist; it is not created here. The message shows the path
        // as configured, before its conversion to a local one.
        if (!QFileInfo(carpeta).isDir()) {
            Dialogos::Mensaje(QStringLiteral("Verifique que exista la rura ") + raiz + mes, Dialogos::Exclamacion);
            return;
        }
        ArchivoFijo::Exportacion exp;
        const int archivo = exp.Archivo(QDir(carpeta).filePath(nombre));
        static const QRegularExpression soloDigitos(QStringLiteral("^\\d+$"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // Whatever is not FC is treated as a credit note, which holds because the query brings
            // only FC and NC. Another type added there would need its sign decided here.
            const bool credito = rs.Valor(QStringLiteral("TIPOOO_C")).toString().trimmed().toUpper() != QLatin1String("FC");
            Importe cotizacion = Importe::Desde(rs.Valor(QStringLiteral("COTIZA_C")));
            // A rate of zero is taken as 1, which avoids dividing by zero and leaves the amounts
            // as stored. With a rate of 1000, a price of 1500 is written as 1.50.
            if (cotizacion.EsCero()) cotizacion = Importe(1);
            const Importe cantidad = Importe::Desde(rs.Valor(QStringLiteral("CANTID_D")));
            // Precio y total en la moneda del comprobante, cada uno redondeado una sola vez a centavos.
            const Importe precio = Importe::Desde(rs.Valor(QStringLiteral("PRECDE_D"))).Dividir(cotizacion, 2);
            const Importe total = Importe::Desde(rs.Valor(QStringLiteral("TGRAVAD_D"))).Dividir(cotizacion, 2);
            const QString barra = rs.Valor(QStringLiteral("CODBARRA")).toString().trimmed();
            QString nombreCliente = rs.Valor(QStringLiteral("NOMBRE")).toString().trimmed();
            // Commas separate the fields of the line, so they are removed from the customer's
            // name.
            nombreCliente.remove(QLatin1Char(','));
            QString cuit = rs.Valor(QStringLiteral("CUIT")).toString();
            cuit.remove(QLatin1Char('-'));
            // The order of this list is the order of the columns. The voucher number joins the
            // letter, four digits and eight digits: A, 1 and 1234 give "A000100001234". A bar code
            // of up to 18 digits is filled with zeros on the left to 18; one with letters or
            // longer goes as it is. The price keeps its sign in a credit note, since the quantity
            // and the total already carry the minus.
            QStringList campos{cliente,
                               nombreCliente,
                               cuit,
                               rs.Valor(QStringLiteral("letraa_c")).toString() +
                                   QStringLiteral("%1").arg(rs.Valor(QStringLiteral("SUCURS_C")).toLongLong(), 4, 10, QLatin1Char('0')) +
                                   QStringLiteral("%1").arg(rs.Valor(QStringLiteral("NUMERO_C")).toLongLong(), 8, 10, QLatin1Char('0')),
                               Formato::Fecha(rs.Valor(QStringLiteral("FECEMI_C")).toDateTime()),
                               soloDigitos.match(barra).hasMatch() && barra.size() <= 18 ? barra.rightJustified(18, QLatin1Char('0')) : barra,
                               NumeroVentasProveedor(credito ? -cantidad : cantidad),
                               precio.Texto(2),
                               (credito ? -total : total).Texto(2)};
            // The form by section adds three columns to the nine common ones. Only the province is
            // padded, to two digits: 6 is written as "06".
            if (!FormaAgro)
                campos << QStringLiteral("%1").arg(rs.Valor(QStringLiteral("ONCCAProvinciaId")).toLongLong(), 2, 10, QLatin1Char('0'))
                       << QString::number(rs.Valor(QStringLiteral("ONCCAPartidoId")).toLongLong())
                       << QString::number(rs.Valor(QStringLiteral("ONCCALocalidadId")).toLongLong());
            exp.Escribir(archivo, EntreComillas(campos));
        }
        // Confirmar comes after the last line, so a run cut short by an error never reaches it or
        // the success message.
        exp.Confirmar();
        Dialogos::Mensaje(QStringLiteral("Los datos se exportaron correctamente!!!"), Dialogos::Exclamacion);
    } catch (const ArchivoFijo::Error& e) {
        // An exception thrown inside a handler is not caught by the other handlers of the same
        // try. The inner try is there so that the file error, turned into a business error, still
        // goes through ERP_RELANZAR like the rest.
        try {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarVentasProveedor"))
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarVentasProveedor"))
}

// The third answer is FormaAgro: yes exports the articles of every section, no limits the file to
// the configured one.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("EXPORTARVENTASPROVEEDOR"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Ventas desde")), Palabras::Fecha(QStringLiteral("Ventas hasta")),
                         Palabras::SiNo(QStringLiteral("¿Todos los artículos con código de barras (forma agro)?"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().ExportarVentasProveedor(r.Fecha(0), r.Fecha(1), r.SiNo(2)); });
}
