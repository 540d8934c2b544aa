// Los archivos CITI del mes de IVA: ventas ("C:\CitiVen.txt", 398 caracteres por comprobante) y
// compras ("C:\CitiCom.txt", 130). Cada archivo se escribe entero en un temporal y reemplaza al
// anterior solo completo; después se muestra la vista previa de los registros y el total de IVA.
//
// Opciones de la instalación que leen (apagadas por omisión):
//   OpcionCitiVentasOtrasCuentasPorFecha  ventas: también las filas de las otras cuentas fechadas en
//                                         el mes, sin la condición de IVA
//   OpcionCitiVentasTodasLasCuentas       ventas: las filas de todas las cuentas
//   OpcionCitiComprasCuentasFijas         compras: dos cuentas fijas con su mapa propio (mapa 0 de
//                                         CitiCodigosCompras); valores "Cuenta" (13), "TipoExcluido"
//                                         (709), "CuentaTipos" (46) y "Tipos" ("14,15,814,914")
//   OpcionCitiComprasPorNombreDeTipo      compras: la cuenta del valor "Cuenta" (137), el código del
//                                         nombre del tipo, hasta la fecha dada
//   MapaCodigosCitiCompras                compras: el valor es el número del mapa de códigos (1 a 9);
//                                         sin él todos los tipos son "01"
#include "clients/basListaIds.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/ArchivoFijo.h"
#include "platform/Grilla.h"
#include "ledger/basCajas.h"
#include "vat/clsIVA.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>

using ArchivoFijo::Blancos;
using ArchivoFijo::Ceros;
using ArchivoFijo::ImporteSinComa;

namespace {

/// Centavos del valor absoluto de una columna (Null = 0).
qint64 CentavosCiti(const QVariant& v) {
    // Abs drops the sign, so a negative amount is written as a positive one and the callers carry
    // the sign in their totals. Ten-thousandths divided by 100 give hundredths: 1234.50 is
    // 12345000 and comes back as 123450.
    return Importe::Desde(v).Abs().Centavos().Diezmilesimos() / 100;
}

/// La cuenta que da quien llama: un número entero.
qint64 CuentaCiti(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Blank text fails the conversion too and ends here, so callers deal with an empty account
    // before calling.
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("La cuenta de IVA \"%1\" no es válida").arg(texto.trimmed()));
    return n;
}

// Missing or non-numeric text falls back silently to the given default, while a 0 that was really
// entered is kept as 0.
qint64 ValorEnteroCiti(const QString& opcion, const QString& clave, qint64 omision) {
    bool ok = false;
    const qint64 n = ValorOpcion(opcion, clave).trimmed().toLongLong(&ok);
    return ok ? n : omision;
}

/// Lista de números enteros de un valor de opción ("14,15,814").
QList<qint64> ListaEnterosCiti(const QString& opcion, const QString& clave, const QString& omision) {
    QString texto = ValorOpcion(opcion, clave).trimmed();
    // The default replaces only blank text. A malformed list is handed to Leer with the message to
    // use, unlike ValorEnteroCiti, which falls back on its default without notice.
    if (texto.isEmpty()) texto = omision;
    return basListaIds::Leer(texto, QStringLiteral("La opción %1 tiene un tipo de comprobante inválido: %2").arg(opcion, texto));
}

/// Dígitos de un CUIT: sin "-", recortado, los primeros 11, con ceros a la izquierda.
QString DigitosCuitCiti(const QString& cuit) {
    // Hyphens go before the cut to 11, otherwise "20-12345678-9" would lose its last digits.
    // Cutting before padding means Ceros never gets more than 11 characters; a short "123" becomes
    // "00000000123".
    return Ceros(QString(cuit).remove(QLatin1Char('-')).trimmed().left(11), 11, QStringLiteral("CUIT"));
}

// Describes one column of the preview. Its position in the list is what ties it to a value, so the
// order has to match the QStringList built for each record.
struct CampoCiti {
    const char* nombre;
    int ancho;
};

/// La vista previa: una columna de texto por campo, una fila por registro.
void MostrarVistaCiti(const QString& titulo, const QList<CampoCiti>& campos, const QList<QStringList>& filas) {
    Recordset rs = Recordset::Nuevo();
    for (const CampoCiti& c : campos) {
        InfoCampo i;
        i.Name = QString::fromLatin1(c.nombre);
        i.DefinedSize = c.ancho;
        rs.AgregarCampo(i);
    }
    for (const QStringList& f : filas) {
        rs.AddNew();
        // Values are matched to columns by position alone, so a row must not carry more values
        // than there are fields.
        for (int i = 0; i < f.size(); ++i) rs.Fields(i) = f[i];
    }
    // Back to the first record so that the grid is loaded from the top. The purchases can arrive
    // here with no rows, and then there is no first record to go to.
    if (!filas.isEmpty()) rs.MoveFirst();
    FrmGrilla frm;
    frm.setWindowTitle(titulo);
    basFunciones::Sn_CargarGrilla(*frm.fgrdata, rs);
    // The dialog is modal: the caller's message with the total appears after the user closes the
    // preview.
    frm.exec();
}

// The widths add up to 398, the record length declared for the sales file. They size the preview
// columns only; the text written gets its widths in GetCitiVentas, so a layout change has to be
// made in both places. The static list is built once and returned by reference.
const QList<CampoCiti>& CamposVentasCiti() {
    static const QList<CampoCiti> c = {
        {"TipoReg", 1}, {"Fecha", 8}, {"TipComp", 2}, {"Controlador", 1}, {"Nro", 24}, {"NroHasta", 20},
        {"TipDoc", 2}, {"CUIT", 11}, {"Nombre", 30}, {"Importe", 15}, {"Importe1", 15}, {"Neto", 15},
        {"Alicuota", 4}, {"IVA", 15}, {"IVANI", 15}, {"IVAEXE", 15}, {"PERCEP", 15}, {"PERCEPIB", 15},
        {"PERCEPMUNI", 15}, {"IMPINT", 15}, {"TIPORESP", 2}, {"CODMON", 3}, {"TIPOCAMBIO", 10},
        {"IVAALICUOTAS", 1}, {"CODOPERA", 1}, {"CAI", 14}, {"FVTO", 8}, {"FANULACOMP", 8}, {"INFADIC", 75},
        {"FPAGORET", 8}, {"IMPRETENCION", 15}};
    return c;
}

// The widths add up to 130, the length of a purchases record. Tax takes two columns, 10 digits of
// whole units and 2 of cents, and "Campos" is the constant 48-character tail.
const QList<CampoCiti>& CamposComprasCiti() {
    static const QList<CampoCiti> c = {{"TipComp", 2}, {"Nro", 24}, {"Fecha", 8}, {"CUIT", 11},
                                       {"Nombre", 25}, {"IVA", 10}, {"Punto", 2}, {"Campos", 48}};
    return c;
}

/// Código de ventas de la familia del tipo y la letra.
QString CodigoVentaCiti(const QVariant& familia, const QString& letra) {
    // A null family becomes -1, which matches no case and so takes the default codes.
    const qint64 f = familia.isNull() ? -1 : familia.toLongLong();
    // Compares the letter with a single one; every other letter, and an empty one, gets the second
    // code.
    auto segun = [&letra](const char* probada, const char* si, const char* no) {
        return QString::fromLatin1(letra == QLatin1String(probada) ? si : no);
    };
    // Which letter is tested decides where letters other than A and B end up. Families 3 and 8
    // both give "03" for A and "08" for B, but a C gives "08" in family 3 and "03" in family 8.
    // Merging those cases would change the file.
    switch (f) {
    case 1: case 6: return segun("A", "01", "06");
    case 2: case 7: return segun("B", "07", "02");
    case 3: return segun("A", "03", "08");
    case 8: return segun("B", "08", "03");
    case 4: case 9: return segun("B", "09", "04");
    default: return segun("A", "39", "40");
    }
}

/// Código de compras del texto del tipo (mayúsculas y minúsculas distintas).
QString CodigoPorNombreCiti(const QString& t) {
    // The tests run in order and the first match wins, so a text with both "Fac" and "Credito"
    // yields "01". Accents count as well: "Crédito" does not match "Credito".
    if (t.contains(QLatin1String("Fac")) || t.contains(QLatin1String("F.C"))) return QStringLiteral("01");
    if (t.contains(QLatin1String("Debito")) || t.contains(QLatin1String("N.D"))) return QStringLiteral("02");
    if (t.contains(QLatin1String("Credito")) || t.contains(QLatin1String("N.C"))) return QStringLiteral("03");
    return QStringLiteral("39");
}

/// El comprobante de una fila para los mensajes: "comprobante A 0003-00001542".
QString ComprobanteCiti(const Recordset& rs, const QString& letra) {
    // Purchases pass an empty letter because their query does not select it. The row needs the
    // columns Prefijo and Nro.
    return QStringLiteral("comprobante ") + (letra.isEmpty() ? QString() : letra + QLatin1Char(' ')) +
           basCajas::NumeroComprobante(rs.Valor(QStringLiteral("Prefijo")), rs.Valor(QStringLiteral("Nro")));
}

/// El mapa de códigos de compras (tipo → código).
QHash<qint64, QString> MapaCiti(qint64 mapa) {
    QHash<qint64, QString> m;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT TipoComprobanteId, Codigo FROM CitiCodigosCompras WHERE Mapa = ?"), {mapa});
    // If a type appears twice in the map, the last row read replaces the earlier one, and the
    // query sets no order. Codes are trimmed because they go unpadded into a two-character field.
    for (; !r.Eof(); r.MoveNext()) m.insert(r.Valor(0).toLongLong(), r.Valor(1).toString().trimmed());
    return m;
}

} // namespace

// Callers must use the path returned here and not the literal, since RutaLocalParaEscribir decides
// where the file is really written.
QString clsIVA::ArchivoCitiVentas() { return basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\CitiVen.txt")); }
QString clsIVA::ArchivoCitiCompras() { return basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\CitiCom.txt")); }

// Selects the month's sales, writes one record per voucher while collecting the preview rows and
// the tax total, and confirms the file only when the loop has run to its end. A failure or an
// interruption before that leaves the earlier file in place.
void clsIVA::GetCitiVentas(const QDate& dteDesde, const QString& strcuenta) {
    try {
        // With no account given, the system's IVADebito account is used. GetCitiCompras has no
        // such fallback and rejects a blank account when it needs one.
        const qint64 cuenta = strcuenta.trimmed().isEmpty() ? Sistema().Campos(QStringLiteral("IVADebito")).toLongLong()
                                                            : CuentaCiti(strcuenta);
        // Any day of the month will do: 17 March gives 1 March up to, but not including, 1 April.
        // The open upper end also covers dates with a time on the last day.
        const QDate desde(dteDesde.year(), dteDesde.month(), 1);
        const QDate hasta = desde.addMonths(1);
        // DDJJ places a row in the period, so Fecha may belong to another month. The inner join
        // drops rows without a voucher type. Name and CUIT are chosen by whether the customer
        // exists, not by whether the field is filled: a registered customer with a null CUIT does
        // not fall back to the CUIT of the row.
        QString sql = QStringLiteral(
            "SELECT IVA.Fecha, IVA.Letra, IVA.Prefijo, IVA.Nro, IVA.Total, IVA.Gravado, IVA.Exento, IVA.IVAInsc, IVA.IVAInscPje, "
            "TiposComprobantes.AfipComprobanteId, "
            "CASE WHEN Clientes.ClienteId IS NULL THEN IVA.Nombre ELSE Clientes.Nombre END AS NombreCiti, "
            "CASE WHEN Clientes.ClienteId IS NULL THEN IVA.CUIT ELSE Clientes.CUIT END AS CuitCiti "
            "FROM IVA INNER JOIN TiposComprobantes ON IVA.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
            "LEFT JOIN Clientes ON IVA.ClienteId = Clientes.ClienteId "
            "WHERE COALESCE(IVA.Prefijo, 0) <> 0 AND IVA.DDJJ >= ? AND IVA.DDJJ < ? AND TiposComprobantes.CitiVentas = 1 ");
        // Values are bound by position. Each branch below has to append its own in the same order
        // as its question marks.
        basConexiones::Valores valores{desde, hasta};
        // This option wins if both are on. The DDJJ range still applies: a row of another account
        // declared in March enters if dated 3 March, but not if dated 28 February. Rows with zero
        // tax are accepted here, while the other two branches leave them out.
        if (Opcion(QStringLiteral("OpcionCitiVentasOtrasCuentasPorFecha"))) {
            sql += QStringLiteral("AND (IVA.CuentaContableId = ? OR (IVA.Fecha >= ? AND IVA.Fecha < ?)) ");
            valores << cuenta << desde << hasta;
        } else if (Opcion(QStringLiteral("OpcionCitiVentasTodasLasCuentas"))) {
            // No account condition and no extra value to bind: the account worked out above plays
            // no part in this branch.
            sql += QStringLiteral("AND COALESCE(IVA.IVAInsc, 0) <> 0 ");
        } else {
            sql += QStringLiteral("AND COALESCE(IVA.IVAInsc, 0) <> 0 AND IVA.CuentaContableId = ? ");
            valores << cuenta;
        }
        sql += QStringLiteral("ORDER BY IVA.Fecha, IVA.Nro");
        Recordset rs = basConexiones::GetRs(sql, valores);
        // Leaves before the export is opened, so a month without sales does not touch an existing
        // file.
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No hay registros"), Dialogos::Informacion);
            return;
        }

        ArchivoFijo::Exportacion exp;
        const int archivo = exp.Archivo(ArchivoCitiVentas(), 398);
        QList<QStringList> vista;
        Importe total;
        // Zeros for the 15-digit amount fields that this export does not fill from the row.
        const QString quince = QString(15, QLatin1Char('0'));
        const bool completo = Progreso::Correr(QStringLiteral("CITI Ventas"), [&](Progreso& p) {
            for (; !rs.Eof(); rs.MoveNext()) {
                p.Avanzar();
                // Trimmed because CodigoVentaCiti compares the whole text, and a padded "A " would
                // count as another letter.
                const QString letra = rs.Valor(QStringLiteral("Letra")).toString().trimmed();
                try {
                    const QString codigo = CodigoVentaCiti(rs.Valor(QStringLiteral("AfipComprobanteId")), letra);
                    const QString cuit = rs.Valor(QStringLiteral("CuitCiti")).toString().trimmed();
                    QString tipDoc = QStringLiteral("99");
                    QString digitos = QString(11, QLatin1Char('0'));
                    // These three spellings mean that there is no CUIT. Such a row keeps document
                    // type "99" and eleven zeros, even when its code is "01".
                    const bool sinCuit = cuit.isEmpty() || cuit == QLatin1String("00-00000000-0") || cuit == QLatin1String("0");
                    // A CUIT that fails validation is still reported under type "80" for codes
                    // "01" to "04". With any other code, such as "06", the same number is replaced
                    // by "99" and zeros.
                    if (!sinCuit && (basFunciones::ValidarCuit(cuit) || QStringList{"01", "02", "03", "04"}.contains(codigo))) {
                        tipDoc = QStringLiteral("80");
                        digitos = DigitosCuitCiti(cuit);
                    }
                    const Importe gravado = Importe::Desde(rs.Valor(QStringLiteral("Gravado")));
                    const Importe exento = Importe::Desde(rs.Valor(QStringLiteral("Exento")));
                    const QVariant ivaInsc = rs.Valor(QStringLiteral("IVAInsc"));
                    const Importe pje = Importe::Desde(rs.Valor(QStringLiteral("IVAInscPje")));
                    // The rate has two implied decimals, so the cents helper serves for it too: 21
                    // gives "2100" and 10.5 gives "1050". Without tax on the row the rate is
                    // written as zero, whatever the percentage says.
                    const QString alicuota = pje.EsCero() || Importe::Desde(ivaInsc).EsCero()
                                                 ? QStringLiteral("0000")
                                                 : ImporteSinComa(CentavosCiti(QVariant::fromValue(pje)), 4, QStringLiteral("Alicuota"));
                    // Used twice: after the 4-digit prefix it forms the 24-character "Nro", and
                    // alone it is "NroHasta", as each record covers a single voucher.
                    const QString nro = Ceros(rs.Valor(QStringLiteral("Nro")).toLongLong(), 20, QStringLiteral("Nro"));
                    // The order here is both the record layout and the column order of
                    // CamposVentasCiti: 31 values, 398 characters when joined.
                    QStringList f;
                    // When taxed and exempt amounts are both zero, the net field takes the tax
                    // amount itself: a row with tax 210.00 and nothing else writes 000000000021000
                    // in both "Neto" and "IVA".
                    f << QStringLiteral("1") << rs.Valor(QStringLiteral("Fecha")).toDate().toString(QStringLiteral("yyyyMMdd")) << codigo
                      << QStringLiteral("0") << Ceros(rs.Valor(QStringLiteral("Prefijo")).toLongLong(), 4, QStringLiteral("Prefijo")) + nro << nro
                      << tipDoc << digitos << Blancos(rs.Valor(QStringLiteral("NombreCiti")).toString().trimmed(), 30)
                      << ImporteSinComa(CentavosCiti(rs.Valor(QStringLiteral("Total"))), 15, QStringLiteral("Importe")) << quince
                      << ImporteSinComa(CentavosCiti(gravado.EsCero() && exento.EsCero() ? ivaInsc : QVariant::fromValue(gravado)), 15,
                                        QStringLiteral("Neto"))
                      << alicuota << ImporteSinComa(CentavosCiti(ivaInsc), 15, QStringLiteral("IVA")) << quince
                      << ImporteSinComa(CentavosCiti(QVariant::fromValue(exento)), 15, QStringLiteral("IVAEXE")) << quince << quince
                      << quince << quince << QStringLiteral("00") << QStringLiteral("000") << QString(10, QLatin1Char('0'))
                      << QStringLiteral("1") << QStringLiteral("0") << QString(14, QLatin1Char('0')) << QString(8, QLatin1Char('0'))
                      << QString(8, QLatin1Char('0')) << QString(75, QLatin1Char('0')) << QString(8, QLatin1Char('0')) << quince;
                    exp.Escribir(archivo, f.join(QString()));
                    const Importe iva = Importe::Desde(ivaInsc).Abs();
                    // The sign stored in the row is ignored and the code decides: "03" and "08"
                    // subtract, the rest add. A tax of 210 under "01" and one of 21 under "03"
                    // leave 189. Rows are summed as stored and brought to cents only for the
                    // message.
                    total += (codigo == QLatin1String("03") || codigo == QLatin1String("08")) ? -iva : iva;
                    // Must come after the write: the file needs the two-digit "01", while the
                    // preview shows "1".
                    f[2] = QString::number(codigo.toInt());
                    vista << f;
                } catch (const ArchivoFijo::Error& e) {
                    // Adds the voucher and the customer to a field error, so the user knows which
                    // row to correct. Other errors go straight to the outer handler.
                    throw e.Del(ComprobanteCiti(rs, letra), rs.Valor(QStringLiteral("NombreCiti")).toString());
                }
            }
        }, int(rs.RecordCount()));
        // An interrupted run ends without confirming, so it shows neither preview nor total.
        if (!completo) return;
        // Confirmed before the preview opens: the new file is already in place while the user
        // looks at the grid, and closing the grid does not undo it.
        exp.Confirmar();
        MostrarVistaCiti(QStringLiteral("CITI Ventas Detalle"), CamposVentasCiti(), vista);
        // El total en centavos, como número llano (sin separador de miles ni ceros de más).
        Dialogos::Mensaje(QStringLiteral("Total de IVA de las ventas del período: ") + Formato::Texto(QVariant::fromValue(total.Centavos())),
                          Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.GetCitiVentas"))
}

// Three ways of selecting and coding the rows share one writing loop. The account argument is read
// only when neither option is on, and the day of the date matters only when coding by type name.
void clsIVA::GetCitiCompras(const QDate& dteDesde, const QString& strcuenta) {
    try {
        const bool fijas = Opcion(QStringLiteral("OpcionCitiComprasCuentasFijas"));
        // The fixed accounts take precedence, so the two flags are never both true and the
        // branches below can test them in any order.
        const bool porNombre = !fijas && Opcion(QStringLiteral("OpcionCitiComprasPorNombreDeTipo"));
        const QDate desde(dteDesde.year(), dteDesde.month(), 1);
        // Left joins keep rows whose type or supplier is not registered. "Registrada" is null when
        // the supplier was not found, which the loop uses to choose between the supplier's data
        // and the row's own.
        const QString columnas = QStringLiteral(
            "SELECT IVA.Fecha, IVA.Prefijo, IVA.Nro, IVA.TipoComprobanteId, IVA.IVAInsc, IVA.Detalle, IVA.ClienteId, "
            "IVA.Nombre AS NombreFila, IVA.CUIT AS CuitFila, Clientes.ClienteId AS Registrada, Clientes.Nombre AS NombreParte, "
            "Clientes.CUIT AS CuitParte, TiposComprobantes.Nombre AS NombreTipo "
            "FROM IVA LEFT JOIN Clientes ON IVA.ClienteId = Clientes.ClienteId "
            "LEFT JOIN TiposComprobantes ON IVA.TipoComprobanteId = TiposComprobantes.TipoComprobanteId ");
        QString sql;
        basConexiones::Valores valores;
        QHash<qint64, QString> mapa;
        if (fijas) {
            const basListaIds::Condicion tipos = basListaIds::En(
                QStringLiteral("IVA.TipoComprobanteId"),
                ListaEnterosCiti(QStringLiteral("OpcionCitiComprasCuentasFijas"), QStringLiteral("Tipos"), QStringLiteral("14,15,814,914")));
            // The first account takes every type except the excluded one, and a missing type
            // counts as 0. The second takes only the listed types. The %1 is the condition built
            // by En, with its own question marks.
            sql = columnas + QStringLiteral("WHERE IVA.DDJJ >= ? AND IVA.DDJJ < ? AND COALESCE(IVA.IVAInsc, 0) <> 0 AND "
                                            "((IVA.CuentaContableId = ? AND COALESCE(IVA.TipoComprobanteId, 0) <> ?) OR "
                                            "(IVA.CuentaContableId = ? AND %1)) ORDER BY IVA.Fecha")
                                 .arg(tipos.sql);
            valores << desde << desde.addMonths(1)
                    << ValorEnteroCiti(QStringLiteral("OpcionCitiComprasCuentasFijas"), QStringLiteral("Cuenta"), 13)
                    << ValorEnteroCiti(QStringLiteral("OpcionCitiComprasCuentasFijas"), QStringLiteral("TipoExcluido"), 709)
                    << ValorEnteroCiti(QStringLiteral("OpcionCitiComprasCuentasFijas"), QStringLiteral("CuentaTipos"), 46);
            // The list's values go last because its condition is the last one in the text.
            valores += tipos.valores;
            // Map 0 is reachable only through this option, since the ordinary branch accepts 1 to
            // 9.
            mapa = MapaCiti(0);
        } else if (porNombre) {
            sql = columnas + QStringLiteral("WHERE IVA.CuentaContableId = ? AND IVA.DDJJ >= ? AND IVA.DDJJ < ? "
                                            "ORDER BY IVA.Fecha, IVA.CuentaContableId");
            // The range ends on the given day, included: 17 March selects 1 to 17 March. The
            // account is bound first here, unlike in the other two queries. Rows with zero tax are
            // not filtered in the query but skipped in the loop.
            valores << ValorEnteroCiti(QStringLiteral("OpcionCitiComprasPorNombreDeTipo"), QStringLiteral("Cuenta"), 137) << desde
                    << dteDesde.addDays(1);
        } else {
            if (strcuenta.trimmed().isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Falta la cuenta de IVA de las compras"));
            sql = columnas + QStringLiteral("WHERE IVA.DDJJ >= ? AND IVA.DDJJ < ? AND IVA.CuentaContableId = ? "
                                            "AND COALESCE(IVA.IVAInsc, 0) <> 0 ORDER BY IVA.Fecha, IVA.Nro");
            valores << desde << desde.addMonths(1) << CuentaCiti(strcuenta);
            const qint64 n = ValorEnteroCiti(QStringLiteral("MapaCodigosCitiCompras"), QString(), 0);
            // Outside 1 to 9 the map stays empty, and the lookup in the loop then gives "01" for
            // each type.
            if (n >= 1 && n <= 9) mapa = MapaCiti(n);
        }
        // There is no early return for an empty result as in the sales: a month without rows still
        // opens the export and follows the same steps.
        Recordset rs = basConexiones::GetRs(sql, valores);

        ArchivoFijo::Exportacion exp;
        const int archivo = exp.Archivo(ArchivoCitiCompras(), 130);
        QList<QStringList> vista;
        Importe total;
        // The company's data is the same for all rows and is prepared once, outside the loop. An
        // error in it is therefore not attributed to a voucher.
        const QString empresaCuit = DigitosCuitCiti(Sistema().cuit);
        const QString empresa = Blancos(Sistema().Empresa.trimmed(), 25);
        // The fixed tail of the record: 11 zeros, 25 blanks and 12 zeros make the 48 characters of
        // "Campos".
        const QString campos = QString(11, QLatin1Char('0')) + QString(25, QLatin1Char(' ')) + QString(12, QLatin1Char('0'));
        const bool completo = Progreso::Correr(QStringLiteral("CITI Compras"), [&](Progreso& p) {
            for (; !rs.Eof(); rs.MoveNext()) {
                p.Avanzar();
                const Importe iva = Importe::Desde(rs.Valor(QStringLiteral("IVAInsc")));
                // Does here what the other two queries do in their WHERE. Skipped rows reach
                // neither the file nor the preview.
                if (porNombre && iva.EsCero()) continue;
                QString codigo;
                QString nombre, cuit;
                if (porNombre) {
                    const QString detalle = rs.Valor(QStringLiteral("Detalle")).toString();
                    // The detail typed on the row has priority; the name of the voucher type is
                    // used only when the detail is blank.
                    codigo = CodigoPorNombreCiti(detalle.trimmed().isEmpty() ? rs.Valor(QStringLiteral("NombreTipo")).toString() : detalle);
                    // Decided by the id on the row, not by whether the supplier exists. An id with
                    // no match in Clientes gives a null name and falls into the case below.
                    const bool parte = rs.Valor(QStringLiteral("ClienteId")).toLongLong() != 0;
                    nombre = rs.Valor(parte ? QStringLiteral("NombreParte") : QStringLiteral("NombreFila")).toString();
                    cuit = rs.Valor(parte ? QStringLiteral("CuitParte") : QStringLiteral("CuitFila")).toString();
                    if (rs.Valor(parte ? QStringLiteral("NombreParte") : QStringLiteral("NombreFila")).isNull()) {
                        nombre.clear();   // sin nombre: blancos y el CUIT de la fila (o ceros)
                        cuit = rs.Valor(QStringLiteral("CuitFila")).toString();
                    }
                } else {
                    // A type absent from the map gets "01". A null type is looked up as 0.
                    codigo = mapa.value(rs.Valor(QStringLiteral("TipoComprobanteId")).toLongLong(), QStringLiteral("01"));
                    const bool parte = !rs.Valor(QStringLiteral("Registrada")).isNull();
                    nombre = rs.Valor(parte ? QStringLiteral("NombreParte") : QStringLiteral("NombreFila")).toString();
                    cuit = rs.Valor(parte ? QStringLiteral("CuitParte") : QStringLiteral("CuitFila")).toString();
                }
                // Records with code "03" carry the company's own CUIT and name in place of the
                // supplier's.
                const bool propia = codigo == QLatin1String("03");
                // Whole cents without sign, split below into units and remainder: 1234.56 is
                // 123456, written as "0000001234" and "56".
                const qint64 centavos = iva.Abs().Centavos().Diezmilesimos() / 100;
                QStringList f;
                // Opened before the fields are built because padding the numbers and the CUIT can
                // fail as well as the write. The message names the supplier even when the record
                // carries the company.
                try {
                    f << codigo
                      << Ceros(rs.Valor(QStringLiteral("Prefijo")).toLongLong(), 4, QStringLiteral("Prefijo")) +
                             Ceros(rs.Valor(QStringLiteral("Nro")).toLongLong(), 20, QStringLiteral("Nro"))
                      << rs.Valor(QStringLiteral("Fecha")).toDate().toString(QStringLiteral("ddMMyyyy"))
                      << (propia ? empresaCuit : DigitosCuitCiti(cuit)) << (propia ? empresa : Blancos(nombre.trimmed(), 25))
                      << Ceros(centavos / 100, 10, QStringLiteral("IVA")) << Ceros(centavos % 100, 2, QStringLiteral("Punto")) << campos;
                    exp.Escribir(archivo, f.join(QString()));
                } catch (const ArchivoFijo::Error& e) {
                    throw e.Del(ComprobanteCiti(rs, QString()), nombre);
                }
                vista << f;
                // The fixed accounts add the signed amount as stored, and coding by name adds it
                // signed but in cents row by row. The ordinary mode ignores the stored sign and
                // subtracts only code "42". A tax of -21 under "01" thus lowers the first two
                // totals and raises the third, while the file shows 21 in all three.
                if (fijas) total += iva;
                else if (porNombre) total += iva.Centavos();
                else total += codigo == QLatin1String("42") ? -iva.Abs().Centavos() : iva.Abs().Centavos();
            }
        }, int(rs.RecordCount()));
        if (!completo) return;
        // From here on the new file replaces the previous one; the preview and the message only
        // report on it.
        exp.Confirmar();
        MostrarVistaCiti(QStringLiteral("CITI Compras Detalle"), CamposComprasCiti(), vista);
        // Un número llano (sin separador de miles ni ceros de más): en centavos, salvo con las cuentas
        // fijas, donde va tal como se sumó.
        Dialogos::Mensaje(QStringLiteral("Total de IVA de las compras del período: ") +
                              Formato::Texto(QVariant::fromValue(fijas ? total : total.Centavos())),
                          Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.GetCitiCompras"))
}
