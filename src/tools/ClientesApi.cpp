/*
 * Turns each selected customer row into a JSON object, posts it to the customer web API and shows
 * the outcome in a grid. Form1's button 32 starts EnviarClientes, which reads the rows and, for
 * each one, passes the text from JsonCliente to InsertCliApi. JsonCliente builds its values from
 * two helpers, one quoting texts and one reducing a database value to a bare number. No state is
 * kept between customers: server, timeout and certificate file are read from the installation
 * options again on each send.
 */
#include "tools/ClientesApi.h"
#include "core/base/Dialogos.h"
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "core/base/basWeb.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include "tools/Form1.h"
#include <QRegularExpression>

namespace {

/// Un texto entre comillas con el escape de JSON (comillas, barras y caracteres de control).
QString TextoJsonCliente(const QString& s) {
    QString r;
    r.reserve(s.size() + 2);
    r += QLatin1Char('"');
    // Works on UTF-16 units, so a character outside the basic plane passes through as its two
    // halves, in order. Accented letters are not escaped either; InsertCliApi encodes them as
    // UTF-8.
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': r += QStringLiteral("\\\""); break;
        case '\\': r += QStringLiteral("\\\\"); break;
        case '\n': r += QStringLiteral("\\n"); break;
        case '\r': r += QStringLiteral("\\r"); break;
        case '\t': r += QStringLiteral("\\t"); break;
        case '\b': r += QStringLiteral("\\b"); break;
        case '\f': r += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20) r += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else r += c;
        }
    }
    r += QLatin1Char('"');
    return r;
}

} // namespace

namespace ClientesApi {

/// El número con que empieza un valor ("12 bis" da 12, "s/n" da 0, Null da 0), para JSON.
QString NumeroJson(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QStringLiteral("0");
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Short:
        return QString::number(v.toLongLong());
    // A logical value goes out as 1 or 0, since JSON's true and false are not numbers.
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    if (v.canConvert<Importe>() && v.userType() == qMetaTypeId<Importe>()) {
        const Importe i = v.value<Importe>();
        // Zeros are cut only while a point remains, so whole amounts keep theirs: "100.0000"
        // shrinks to "100." and then "100", where the loop stops; "12.5000" ends as "12.5".
        QString t = i.Texto(4);
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
        return t;
    }
    // Every part is optional, so the pattern matches any text; having neither digits nor decimals
    // is what marks a value without a number. A point counts only with a digit after it: "12."
    // gives 12.
    static const QRegularExpression inicial(QStringLiteral("^\\s*([-+]?)(\\d*)(\\.\\d+)?"));
    const auto m = inicial.match(v.toString());
    const QString enteros = m.captured(2);
    QString decimales = m.captured(3);
    if (enteros.isEmpty() && decimales.isEmpty()) return QStringLiteral("0");
    while (decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
    if (decimales == QLatin1String(".")) decimales.clear();
    // JSON allows no leading zeros and requires a digit before the point: "007.50" becomes 7.5 and
    // ".5" becomes 0.5.
    QString e = enteros;
    while (e.size() > 1 && e.startsWith(QLatin1Char('0'))) e.remove(0, 1);
    if (e.isEmpty()) e = QStringLiteral("0");
    // The sign is judged after trimming, so "-0.00" gives 0 while "-0.50" keeps its minus and
    // gives -0.5. A plus sign is dropped because JSON does not accept it.
    const QString signo = m.captured(1) == QLatin1String("-") && (e != QLatin1String("0") || !decimales.isEmpty()) ? QStringLiteral("-") : QString();
    return signo + e + decimales;
}


QString JsonCliente(const Recordset& cli) {
    // A Null column comes out as an empty quoted text, never as JSON null. Blanks at the ends are
    // removed unless the caller passes false, as the postal code does.
    auto texto = [&](const char* col, bool recortar = true) {
        const QString s = cli.Valor(QLatin1String(col)).toString();
        return TextoJsonCliente(recortar ? s.trimmed() : s);
    };
    auto numero = [&](const char* col) { return NumeroJson(cli.Valor(QLatin1String(col))); };
    // A vector keeps the keys in the order written here. Each value is already valid JSON, quoted
    // or numeric, so the loop below joins them without further escaping.
    const std::vector<std::pair<const char*, QString>> pares = {
        {"clienteId", numero("Clienteid")},
        {"empresaWebId", QStringLiteral("1")},
        {"nroCtaCte", numero("nroctacte")},
        {"nombre", texto("NOMBRE")},
        {"categoriaId", numero("categoriaid")},
        {"seccionId", numero("Seccionid")},
        {"rubroId", numero("Rubroid")},
        {"calle", texto("Calle")},
        {"nro", numero("Nro")},
        {"piso", texto("piso")},
        {"dpto", texto("dpto")},
        {"codPostal", texto("codpostal", false)},
        {"cpa", texto("CPA")},
        {"localidad", texto("Localidad")},
        {"afipProvinciaId", numero("afipprovinciaid")},
        {"afipPaisId", numero("afipPaisId")},
        {"tel1", texto("Tel1")},
        {"tel2", texto("Tel2")},
        {"movil", texto("Movil")},
        {"fax", texto("Fax")},
        {"email", texto("email")},
        {"web", texto("Web")},
        {"afipDocumentoId", numero("afipdocumentoid")},
        {"nroDoc", texto("NroDoc")},
        {"afipResponsableId", numero("afipresponsableid")},
        {"afipActividadId", numero("afipactividadid")},
        {"ingBrutosCondicionId", numero("IngBrutosCondicionId")},
        {"ingBrutosNro", texto("ingbrutosnro")},
        {"ingBrutosJurisdiccionId", numero("ingBrutosJurisdiccionId")},
        {"listaPrecioId", numero("listaprecioid")},
        {"formaPagoId", numero("formapagoid")},
        {"valoresA", texto("valoresA")},
        {"vendedorId", numero("Vendedorid")},
    };
    QString json = QStringLiteral("{");
    bool primero = true;
    for (const auto& [clave, valor] : pares) {
        if (!primero) json += QStringLiteral(", ");
        primero = false;
        json += QLatin1Char('"') + QLatin1String(clave) + QStringLiteral("\":") + valor;
    }
    json += QLatin1Char('}');
    return json;
}

QString InsertCliApi(const QString& TxtParamsJson) {
    QString servidor = basGeneral::OpcionInstalacion(QStringLiteral("ServidorApiClientes")).trimmed();
    // Shows the reason and returns the empty text that callers read as a failure, distinct from an
    // answer of "Bad".
    const auto falla = [](const QString& motivo) {
        Dialogos::Mensaje(QStringLiteral("Se produjo una excepción. ") + motivo, Dialogos::Critico);
        return QString();
    };
    if (servidor.isEmpty())
        return falla(QStringLiteral("No está configurado el servidor de la API de clientes (ServidorApiClientes)."));
    while (servidor.endsWith(QLatin1Char('/'))) servidor.chop(1);
    if (!servidor.contains(QStringLiteral("://"))) servidor = QStringLiteral("https://") + servidor;
    basWeb::Pedido p;
    p.url = servidor + QStringLiteral("/api/v1/clientes/insertar");
    p.cuerpo = TxtParamsJson.toUtf8();
    p.encabezados.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    p.soloHttps = true;
    p.segundos = basGeneral::OpcionInstalacion(QStringLiteral("SegundosApiClientes"), QStringLiteral("30")).toInt();
    // toInt gives 0 for a text that is not a number, so an unreadable, zero or negative setting
    // falls back to 30 seconds.
    if (p.segundos <= 0) p.segundos = 30;
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAApiClientes")).trimmed();
    const basWeb::Respuesta r = basWeb::Transferir(p);
    // The status code is looked at only once the transfer is complete; otherwise the transfer's
    // own error is shown.
    if (!r.completa) return falla(r.error);
    return r.codigo == 200 ? QStringLiteral("Ok") : QStringLiteral("Bad");
}

void EnviarClientes(Form1& ventana) {
    // A customer whose Nombre or NroCtaCte is Null is left out too, because in SQL a <> comparison
    // with Null is not true.
    Recordset cli = basConexiones::GetRs(
        QStringLiteral("SELECT * FROM Clientes WHERE CategoriaId = 1 AND NroCtaCte <> 99999 AND Nombre <> 'CONSUMIDOR FINAL' "
                       "AND LENGTH(TRIM(COALESCE(NroDoc, ''))) >= 7 ORDER BY ClienteId"));
    Grilla* g = ventana.Fg1;
    g->SetCols(3);
    // Shrinking to the heading row drops the results of an earlier run, as AgregarFila adds below
    // what is there.
    g->SetRows(1);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetTextMatrix(0, 0, QStringLiteral("Cliente"));
    g->SetTextMatrix(0, 1, QStringLiteral("Nombre"));
    g->SetTextMatrix(0, 2, QStringLiteral("Respuesta"));
    g->SetColWidth(1, 3500);   // el nombre del cliente
    for (; !cli.Eof(); cli.MoveNext()) {
        // A failed send does not end the loop: its message is shown, the row gets an empty
        // Respuesta and the next customer follows.
        const QString respuesta = InsertCliApi(JsonCliente(cli));
        g->AgregarFila({cli.Valor(QStringLiteral("ClienteId")).toString(), cli.Valor(QStringLiteral("Nombre")).toString().trimmed(), respuesta});
    }
}

} // namespace ClientesApi

// The number must stay that of the window's Command32 button.
ERP_REGISTRAR {
    Form1::RegistrarBoton(32, [](Form1& f) { ClientesApi::EnviarClientes(f); });
}

// The namespace prefix is needed: unqualified, the name would resolve to this same member and call
// itself without end.
QString Form1::InsertCliApi(const QString& TxtParamsJson) { return ClientesApi::InsertCliApi(TxtParamsJson); }
