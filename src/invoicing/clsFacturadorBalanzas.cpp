// clsFacturador: archivos para otros programas. La lista de artículos que venden las balanzas del
// mostrador (PLU: código, nombre, precio final y los campos propios de la balanza), en la forma
// vieja (1252, cada renglón entre comillas) y en UTF-8 con sus dos diseños; y cualquier conjunto de
// filas como un XML simple.
//
// Un archivo se escribe entero en un temporal y reemplaza al anterior solo al terminar: sin
// artículos o con una falla, el archivo de la vez anterior queda como estaba.
#include "core/ayudas/Progreso.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "invoicing/PrecioExacto.h"
#include "invoicing/clsFacturador.h"
#include "platform/ArchivoFijo.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <memory>

using namespace basConexiones;

namespace {

const QString TextoEsperaPlu = QStringLiteral("Generando CSV...");

// Las columnas de los artículos de las balanzas, con el precio final que se calcula en importes:
// el precio unitario con su IVA más el impuesto interno, exacto y redondeado una sola vez a dos decimales.
const QString ColumnasPlu = QStringLiteral("A.codigo, A.nombre, A.PLUTipo, A.PLUDepto, A.PLUNose, A.PLUCodEtiqueta, P.preunitario, I.ivains, A.impint");

Importe PrecioFinalPlu(const Recordset& rs) {
    const Importe unitario = Importe::Desde(rs.Valor(QStringLiteral("preunitario")));
    const Importe iva = Importe::Desde(rs.Valor(QStringLiteral("ivains")));
    using namespace basPrecioExacto;
    return RedondeoPrecio(ConIvaExacto(unitario, iva) + ExactoDe(Importe::Desde(rs.Valor(QStringLiteral("impint")))), 2,
                          Mitades::LejosDeCero);
}

// Un valor de texto de la balanza: Null es vacío.
QString TextoPlu(const Recordset& rs, const QString& campo) { return rs.Valor(campo).isNull() ? QString() : rs.Valor(campo).toString(); }

// The price as whole cents with no decimal separator: 12.35 is 123500 ten-thousandths, and divided
// by 100 gives "1235". Rounding to two decimals first leaves the last two digits at zero, so the
// division drops nothing.
QString CentavosPlu(const Importe& precio) { return QString::number(precio.Redondear(2).Diezmilesimos() / 100); }

// Sección y nombre en el diseño por secciones: sin "Ñ" ni ";".
QString LimpioPlu(QString t) {
    // Replaces one character by one, so the length changes only with the semicolons removed below:
    // "CAÑA;X" becomes "CANAX". The semicolon has to go because it separates the fields of the
    // line.
    t.replace(QChar(0x00D1), QLatin1Char('N'));
    t.remove(QLatin1Char(';'));
    return t;
}

// Una ventana de espera con el texto de las balanzas mientras dura el alcance.
struct EsperaPlu {
    EsperaPlu() : p(TextoEsperaPlu) { p.Texto(TextoEsperaPlu); }
    Progreso p;
};

} // namespace

// Returns true only once the file is confirmed. A blank path, no articles or a caught error give
// false; the errors are logged under the method's name, and the missing articles are announced in
// a dialog.
bool clsFacturador::ExportarPLU(const QString& PathConArchivo) {
    try {
        EsperaPlu espera;
        if (PathConArchivo.trimmed().isEmpty()) return false;
        // There is one row per price row, since list and sublist are not filtered: an article with
        // prices in three lists gives three lines in a row, ordered by list. The inner joins leave
        // out articles without a price or a VAT row, and coalesce lets a null estado count as not
        // 'B'.
        Recordset rs = GetRs(QStringLiteral("select %1 from articulosfac A inner join preciosfac P ON A.Articulofacid = P.Articulofacid "
                                            "inner join afipiva I ON A.Afipivaid = I.Afipivaid "
                                            "where (A.PLUTipo = 'P' or A.PLUTipo = 'N') and coalesce(A.estado, '') <> 'B' "
                                            "order by A.codigo, P.listaid, P.sublistaid")
                                 .arg(ColumnasPlu));
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No existen PLU!!!"), Dialogos::Informacion);
            return false;
        }
        ArchivoFijo::Exportacion exp;
        const int archivo = exp.Archivo(PathConArchivo);
        for (; !rs.Eof(); rs.MoveNext()) {
            // Eight fields, with the code in the first two. The quotes wrap the whole record and
            // not each field, as in "12;12;PAN;1235;P;1;0;3".
            const QStringList campos{TextoPlu(rs, QStringLiteral("codigo")),        TextoPlu(rs, QStringLiteral("codigo")),
                                     TextoPlu(rs, QStringLiteral("nombre")),        CentavosPlu(PrecioFinalPlu(rs)),
                                     TextoPlu(rs, QStringLiteral("PLUTipo")),       TextoPlu(rs, QStringLiteral("PLUDepto")),
                                     TextoPlu(rs, QStringLiteral("PLUNose")),       TextoPlu(rs, QStringLiteral("PLUCodEtiqueta"))};
            exp.Escribir(archivo, QLatin1Char('"') + campos.join(QLatin1Char(';')) + QLatin1Char('"'));
        }
        // Must come after the last line is written: an exception in the loop skips it, and then
        // nothing replaces the earlier file.
        exp.Confirmar();
        return true;
    } catch (const ArchivoFijo::Error& e) {
        basError::GrabarErrores(e.Mensaje(), 0, QStringLiteral("clsFacturador.ExportarPLU"), 0);
    } catch (const ErrorErp& e) {
        basError::GrabarErrores(e.Description, 0, QStringLiteral("clsFacturador.ExportarPLU"), 0);
    }
    return false;
}

// A formato of 1 gives the eight-field layout; every other value, zero and negatives included,
// gives the nine-field layout by sections. The lines are gathered in memory, so the file is not
// opened until every row has been converted.
bool clsFacturador::ExportarPLU_UTF8(const QString& PathConArchivo, qint16 formato) {
    try {
        EsperaPlu espera;
        if (PathConArchivo.trimmed().isEmpty()) return false;
        // Fixing list 1 and sublist 1 takes the price from that pair alone, and an article without
        // a price there drops out. The left join keeps articles with no section, which come out
        // under 'SIN SECCION'. Type 'U' is also accepted here, unlike in ExportarPLU.
        Recordset rs = GetRs(QStringLiteral("select coalesce(S.nombre, 'SIN SECCION') as Seccion, S.codigo as SeccionCodigo, %1 "
                                            "from articulosfac A inner join preciosfac P ON A.Articulofacid = P.Articulofacid "
                                            "inner join afipiva I ON A.Afipivaid = I.Afipivaid left join seccion S on A.seccionid = S.seccionid "
                                            "where (A.PLUTipo = 'P' or A.PLUTipo = 'N' or A.PLUTipo = 'U') and coalesce(A.estado, '') <> 'B' "
                                            "and P.listaid = 1 and P.sublistaid = 1 order by A.codigo")
                                 .arg(ColumnasPlu));
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No existen PLU!!!"), Dialogos::Informacion);
            return false;
        }
        QStringList lineas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString codigo = TextoPlu(rs, QStringLiteral("codigo"));
            const QString nombre = TextoPlu(rs, QStringLiteral("nombre"));
            const Importe precio = PrecioFinalPlu(rs);
            QStringList campos;
            if (formato == 1) {
                // This layout removes only the semicolon and keeps the "Ñ", so LimpioPlu is not
                // used.
                QString sinPuntoYComa = nombre;
                sinPuntoYComa.remove(QLatin1Char(';'));
                campos = {codigo, codigo, sinPuntoYComa, CentavosPlu(precio), TextoPlu(rs, QStringLiteral("PLUTipo")),
                          TextoPlu(rs, QStringLiteral("PLUDepto")), TextoPlu(rs, QStringLiteral("PLUNose")),
                          TextoPlu(rs, QStringLiteral("PLUCodEtiqueta"))};
            } else {
                // Cleaned before it is cut, so that a removed semicolon does not use up one of the
                // 18 places. The same text serves for the short name and for the long one of up to
                // 100 characters.
                const QString limpio = LimpioPlu(nombre);
                // Here the price carries its decimals, "12.35", where the other layout sends
                // "1235". A text shorter than its limit passes whole, without padding.
                campos = {LimpioPlu(TextoPlu(rs, QStringLiteral("Seccion"))).left(18), codigo, limpio.left(18), codigo, precio.Texto(2),
                          QStringLiteral("0.00"), TextoPlu(rs, QStringLiteral("PLUTipo")), QStringLiteral("0"), limpio.left(100)};
            }
            lineas << campos.join(QLatin1Char(';'));
        }
        QSaveFile f(PathConArchivo);
        // The three leading bytes are the UTF-8 byte order mark. The line break goes between
        // records only, so the last one ends without it.
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + lineas.join(QStringLiteral("\r\n")).toUtf8();
        // The order matters: each step runs only if the one before succeeded, and comparing the
        // size catches a partial write. Without commit, QSaveFile discards its temporary. The
        // exception is caught in this same method, which logs it and returns false.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            throw ErrorErp::Negocio(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(PathConArchivo));
        return true;
    } catch (const ErrorErp& e) {
        basError::GrabarErrores(e.Description, 0, QStringLiteral("clsFacturador.ExportarPLU_UTF8"), 0);
    }
    return false;
}

// Writes a root element with one Registro per row and, inside it, one element per column named in
// lower case. It moves the caller's recordset, which is left at the end after the loop.
bool clsFacturador::ExportarXML(Recordset& rs, const QString& NombreXML, const QString& RutaDestino) {
    try {
        CursorEspera reloj;
        // El nombre es el elemento raíz y el nombre del archivo: un nombre de elemento simple, que
        // tampoco puede salir de la carpeta.
        static const QRegularExpression elemento(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
        // IsNothing is asked before RecordCount, so the rows are counted only on a recordset that
        // exists.
        if (!elemento.match(NombreXML).hasMatch() || rs.IsNothing() || rs.RecordCount() == 0) return false;
        // The caller may hand over a recordset already partly read; going back to the start
        // exports all of it.
        rs.MoveFirst();
        QByteArray xml;
        // The document is built in memory and has no XML declaration. The writer escapes
        // characters such as "&" and "<" in the values.
        QXmlStreamWriter w(&xml);
        w.writeStartElement(NombreXML);
        for (; !rs.Eof(); rs.MoveNext()) {
            w.writeStartElement(QStringLiteral("Registro"));
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Valor(i);
                const QString nombre = rs.Info(i).Name.toLower();
                // A null column keeps its element, empty, so every Registro has the same columns.
                if (v.isNull()) {
                    w.writeEmptyElement(nombre);
                    continue;
                }
                QString texto;
                if (v.typeId() == QMetaType::QDateTime) {
                    // A time of exactly midnight is taken as a plain date: 5 March at 00:00:00
                    // gives only day, month and year, while at 14:30 it also gives "14:30:00".
                    const QDateTime d = v.toDateTime();
                    texto = d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                } else if (v.typeId() == QMetaType::QDate) {
                    texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                } else if (Ado::EsNumero(rs.Info(i).Type) && v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong) {
                    // Numeric columns that do not arrive as integers go through Importe, with at
                    // most four decimals; the integers go to toString below.
                    texto = Importe::Desde(v).Texto(4);
                    while (texto.contains(QLatin1Char('.')) && (texto.endsWith(QLatin1Char('0')) || texto.endsWith(QLatin1Char('.')))) texto.chop(1);
                } else {
                    texto = v.toString();
                }
                w.writeTextElement(nombre, texto);
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        QSaveFile f(QDir(RutaDestino).filePath(NombreXML + QStringLiteral(".xml")));
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit()) return false;
        return true;
    } catch (const ErrorErp& e) {
        basError::GrabarErrores(e.Description, 0, QStringLiteral("clsFacturador.ExportarXML"), 0);
    }
    return false;
}

// Registers both exports as commands under the same menu item. The answers are read by position,
// so the order of the questions must match the indexes: the file is 0 and the layout is 1.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    const QString filtro = QStringLiteral("Texto (*.csv *.txt)|*.csv;*.txt");
    Palabras::Registrar(QStringLiteral("EXPORTARPLU"), item, {Palabras::ArchivoNuevo(QStringLiteral("Archivo de PLU de las balanzas"), filtro)},
                        [](const Palabras::Respuestas& r) {
                            // The success message depends on the result; on false nothing more is
                            // shown from here.
                            if (clsFacturador().ExportarPLU(r.Archivo(0)))
                                Dialogos::Mensaje(QStringLiteral("Se exportaron los PLU a ") + QDir::toNativeSeparators(r.Archivo(0)), Dialogos::Informacion);
                        });
    Palabras::Registrar(QStringLiteral("EXPORTARPLU_UTF8"), item,
                        {Palabras::ArchivoNuevo(QStringLiteral("Archivo de PLU de las balanzas (UTF-8)"), filtro),
                         Palabras::Entero(QStringLiteral("Diseño (1, el de códigos; otro, por secciones)"))},
                        [](const Palabras::Respuestas& r) {
                            if (clsFacturador().ExportarPLU_UTF8(r.Archivo(0), r.Entero16(1)))
                                Dialogos::Mensaje(QStringLiteral("Se exportaron los PLU a ") + QDir::toNativeSeparators(r.Archivo(0)), Dialogos::Informacion);
                        });
}
