// El lector de los documentos XML que vienen de afuera (XmlSeguro): lo que el documento declara no
// decide lo que el lector ve. Un DTD, otra codificación que las del formato (o bytes que no son de la
// suya), más atributos o más niveles de los del formato se rechazan con su motivo antes de que el
// lector lea nada, en un proceso con la memoria y el tiempo acotados; lo que no es una declaración
// ("<!" en un comentario o en una sección CDATA) y las codificaciones admitidas se leen igual, dado
// entero o de a un byte.
#include "ProcesoAcotado.h"
#include "XmlHostilPrueba.h"
#include "platform/XmlSeguro.h"
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

const XmlSeguro::Reglas Reglas{8, 4, false, QStringLiteral("los documentos de prueba"), QStringLiteral("ningún documento de prueba"),
                               QStringLiteral("un documento de prueba")};
XmlSeguro::Reglas ConUnByte() {
    XmlSeguro::Reglas r = Reglas;
    r.unByte = true;
    return r;
}
XmlSeguro::Reglas ConTipoDocumento() {
    XmlSeguro::Reglas r = Reglas;
    r.tipoDocumento = true;
    return r;
}

/// Los textos de los elementos del documento, unidos por "|", o "rechazado: <motivo>".
std::string Leido(const QByteArray& documento, const XmlSeguro::Reglas& reglas = Reglas) {
    XmlSeguro::Lector x(documento, reglas);
    QStringList textos;
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::Characters && !x.isWhitespace()) textos << x.text().toString();
    if (x.hasError()) return "rechazado: " + x.Motivo().toStdString();
    return textos.join(QLatin1Char('|')).toStdString();
}

QByteArray En(QStringConverter::Encoding codificacion, const QString& texto, bool marca) {
    QStringEncoder a(codificacion, marca ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return QByteArray(a(texto));
}

TEST(XmlSeguro, UnDocumentoHostilSeRechazaConSuMotivoAntesDeLeerlo) {
    // Sin las reglas, la bomba se expandía a 400 millones de caracteres, y los 55.000 atributos
    // tomaban segundos.
    XmlSeguro::Reglas reglas = Reglas;
    reglas.niveles = 64;
    reglas.atributos = 64;
    for (const XmlHostilPrueba& h : XmlHostiles("<r><t>", "</t></r>")) {
        SCOPED_TRACE(h.nombre);
        EXPECT_EQ(EnProcesoAcotado([&] { return Leido(h.documento, reglas); }), "rechazado: " + MotivoHostil(h.clase, reglas).toStdString());
    }
}

TEST(XmlSeguro, CadaReglaSeCumpleHastaSuLimite) {
    const struct {
        const char* nombre;
        QByteArray documento;
        std::string leido;
    } casos[] = {
        {"ocho niveles", "<a><b><c><d><e><f><g><h>8</h></g></f></e></d></c></b></a>", "8"},
        {"nueve niveles", "<a><b><c><d><e><f><g><h><i>9</i></h></g></f></e></d></c></b></a>",
         "rechazado: anida sus elementos en más de 8 niveles, más de los que tiene un documento de prueba"},
        {"miles de elementos vacíos, uno al lado del otro", "<a><b>" + QByteArray("<c/><d x='1'/>").repeated(3000) + "fin</b></a>", "fin"},
        {"cuatro atributos", "<a w='1' x='2' y=\"3\" z='4'>t</a>", "t"},
        {"cinco atributos", "<a v='0' w='1' x='2' y='3' z='4'>t</a>",
         "rechazado: tiene un elemento con más de 4 atributos, más de los que lleva uno de un documento de prueba"},
        {"un = dentro de los valores no es un atributo", "<a x='=' y=\"==>\">t</a>", "t"},
        {"<! en un comentario, una sección CDATA y una instrucción", "<!-- revisado: <!importante> --><a><![CDATA[<!ver>]]><?pi <!x?></a>", "<!ver>"},
        {"un DTD", "<!DOCTYPE a><a>t</a>", "rechazado: trae una declaración de tipo de documento (<!DOCTYPE …), que ningún documento de prueba lleva"},
        {"una entidad después de la raíz", "<a>t</a><!ENTITY b 'x'>",
         "rechazado: trae una declaración de tipo de documento (<!DOCTYPE …), que ningún documento de prueba lleva"},
        {"un comentario mal abierto", "<a><!- x --></a>",
         "rechazado: trae una declaración de tipo de documento (<!DOCTYPE …), que ningún documento de prueba lleva"},
        {"UTF-32", En(QStringConverter::Utf32LE, QStringLiteral("<a>t</a>"), true),
         "rechazado: está en UTF-32, y los documentos de prueba se escriben en UTF-8 o en UTF-16"},
        {"UTF-7 declarado", "<?xml version='1.0' encoding='utf-7'?><a>t</a>",
         "rechazado: declara la codificación \"utf-7\", y los documentos de prueba se escriben en UTF-8 o en UTF-16"},
        {"ISO-8859-1 sin admitirla", "<?xml version='1.0' encoding='ISO-8859-1'?><a>A\xF1o</a>",
         "rechazado: declara la codificación \"ISO-8859-1\", y los documentos de prueba se escriben en UTF-8 o en UTF-16"},
        {"UTF-16 declarado en UTF-8", "<?xml version='1.0' encoding='UTF-16'?><a>t</a>", "rechazado: declara la codificación \"UTF-16\" y está en UTF-8"},
        {"un byte que no es de UTF-8", "<a>a\xC0\xAF</a>", "rechazado: tiene en su byte 5 un carácter mal escrito en UTF-8"},
        {"un carácter cortado al final", "<a>t</a>\xC3", "rechazado: tiene en su byte 9 un carácter mal escrito en UTF-8"},
        {"una declaración sin fin", "<?xml version='1.0' " + QByteArray(2000, ' '),
         "rechazado: empieza con una declaración XML (<?xml …?>) que no termina en sus primeros 1024 bytes"},
        {"UTF-8 con su marca", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><a>A\xC3\xB1o</a>", "Año"},
        {"UTF-16 con su marca", En(QStringConverter::Utf16LE, QStringLiteral("<?xml version='1.0' encoding='UTF-16'?><a>Año</a>"), true), "Año"},
        {"UTF-16 sin su marca", En(QStringConverter::Utf16BE, QStringLiteral("<a>Año €</a>"), false), "Año €"},
        {"un documento cortado", "<a><b>t</b>", "rechazado: no es un XML completo y bien formado (línea 1)"},
        {"un documento vacío", "", "rechazado: no es un XML completo y bien formado (línea 1)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Leido(c.documento), c.leido);
    }
}

TEST(XmlSeguro, LasCodificacionesDeUnBytePasanAUtf8DondeElFormatoLasAdmite) {
    const XmlSeguro::Reglas r = ConUnByte();
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>A\xF1o \x80</a>", r), "Año \xC2\x80");
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>A\xF1o \x80</a>", r), "Año €");
    // ISO-8859-15 tiene el euro y siete letras donde ISO-8859-1 tiene signos; US-ASCII, solo siete bits.
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>A\xF1o \xA4 \xA6\xBD \xA3</a>", r), "Año € Šœ £");
    EXPECT_EQ(Leido("<?xml version='1.0' encoding='latin-9'?><a>\xBE</a>", r), "Ÿ");
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a>Hoy &#241;</a>", r), "Hoy ñ");
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"us-ascii\"?><a>A\xF1o</a>", r), "rechazado: tiene en su byte 46 un carácter mal escrito en US-ASCII");
    // La declaración del texto que se da dice UTF-8, como el texto.
    QString motivo;
    EXPECT_EQ(XmlSeguro::Utf8("<?xml version=\"1.0\" encoding=\"latin1\"?><a>\xF1</a>", r, &motivo), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xB1</a>");
    EXPECT_EQ(motivo, QString());
    // Sin declaración un documento está en UTF-8; con la marca de UTF-8 no puede declarar otra.
    EXPECT_EQ(Leido("<a>A\xF1o</a>", r), "rechazado: tiene en su byte 5 un carácter mal escrito en UTF-8");
    EXPECT_EQ(Leido("\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a>t</a>", r),
              "rechazado: declara la codificación \"ISO-8859-1\" y está en UTF-8");
    EXPECT_EQ(Leido("<?xml version='1.0' encoding='UTF-7'?><a>t</a>", r),
              "rechazado: declara la codificación \"UTF-7\", y los documentos de prueba se escriben en UTF-8, en UTF-16, en US-ASCII, en "
              "ISO-8859-1, en ISO-8859-15 o en windows-1252");
    // Las de un byte son solo de los formatos que las admiten.
    EXPECT_EQ(Leido("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a>t</a>"),
              "rechazado: declara la codificación \"US-ASCII\", y los documentos de prueba se escriben en UTF-8 o en UTF-16");
}

TEST(XmlSeguro, UnTipoDeDocumentoSinDeclaracionesSeLeeDondeElFormatoLoAdmite) {
    // El de RSS 0.91 nombra un DTD de afuera, que el lector nunca trae; sin subconjunto interno no
    // declara nada. Una entidad que declararía ese DTD (&nbsp;) queda sin leer.
    const QByteArray rss091 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS "
                              "0.91//EN\"\n \"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\n<rss version=\"0.91\"><t>Ma\xF1" "ana&nbsp;</t></rss>";
    XmlSeguro::Reglas noticias = ConTipoDocumento();
    noticias.unByte = true;
    EXPECT_EQ(Leido(rss091, noticias), "Mañana");
    const std::string declaraciones =
        "rechazado: trae declaraciones de tipo de documento o de entidades (<!DOCTYPE … [ … ]>, <!ENTITY …), que ningún documento de prueba lleva";
    const struct {
        const char* nombre;
        QByteArray documento;
        std::string leido;
    } casos[] = {
        {"solo el nombre", "<!DOCTYPE a><a>t</a>", "t"},
        {"SYSTEM con un > en su literal", "<!-- x --><!DOCTYPE a SYSTEM 'b>c.dtd' ><a>t</a>", "t"},
        {"un subconjunto interno", "<!DOCTYPE a [<!ENTITY b 'x'>]><a>&b;</a>", declaraciones},
        {"un subconjunto interno vacío", "<!DOCTYPE a SYSTEM \"a.dtd\" []><a>t</a>", declaraciones},
        {"un [ en el literal del sistema", "<!DOCTYPE a PUBLIC \"-//x//EN\" \"y[z]\"><a>t</a>", "t"},
        {"un literal sin SYSTEM ni PUBLIC", "<!DOCTYPE a \"[<!ENTITY b 'x'>]\"><a>t</a>", declaraciones},
        {"PUBLIC con un solo literal", "<!DOCTYPE a PUBLIC \"x\"><a>t</a>", declaraciones},
        {"dos tipos de documento", "<!DOCTYPE a><!DOCTYPE a><a>t</a>", declaraciones},
        {"después de la raíz", "<a>t</a><!DOCTYPE a>", declaraciones},
        {"una entidad sin tipo de documento", "<!ENTITY b 'x'><a>t</a>", declaraciones},
        {"en minúsculas", "<!doctype a><a>t</a>", declaraciones},
        {"interminable", "<!DOCTYPE a SYSTEM '" + QByteArray(3000, 'x') + "'><a>t</a>", declaraciones},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Leido(c.documento, ConTipoDocumento()), c.leido);
    }
    // Donde el formato no lo admite sigue siendo una declaración que el documento no lleva.
    EXPECT_EQ(Leido("<!DOCTYPE a><a>t</a>"), "rechazado: trae una declaración de tipo de documento (<!DOCTYPE …), que ningún documento de prueba lleva");
}

TEST(XmlSeguro, UnDocumentoDadoDeAUnByteDaLoMismoQueEntero) {
    const QByteArray documentos[] = {
        En(QStringConverter::Utf16LE, QStringLiteral("<?xml version='1.0' encoding='UTF-16'?><a x='1'><!-- <!no> --><b>Año 😀</b></a>"), true),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xF1</a>",
        "<a><b>\xE2\x82\xAC</b><![CDATA[<!x]]></a>",
        "<a><!DOCTYPE x></a>",
        "<a>\xE2\x82</a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><!DOCTYPE a PUBLIC '-//a>//EN' \"b\"><a>\xA4</a>",
        "<!DOCTYPE a [<!ENTITY b 'x'>]><a/>",
    };
    for (const QByteArray& d : documentos) {
        SCOPED_TRACE(d.toStdString());
        XmlSeguro::Reglas r = ConUnByte();
        r.tipoDocumento = true;
        QString motivo;
        const QByteArray entero = XmlSeguro::Utf8(d, r, &motivo);
        XmlSeguro::Texto t(r);
        QByteArray deAUno;
        for (qsizetype i = 0; i < d.size(); ++i) deAUno += t.Dar(d.sliced(i, 1), i + 1 == d.size());
        EXPECT_EQ(t.Motivo(), motivo);
        if (!t.Rechazado()) EXPECT_EQ(deAUno, entero);
    }
}

} // namespace
