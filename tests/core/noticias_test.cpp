// Titulares de la marquesina: una línea por ítem de la fuente, según la regla de cada fuente.
#include "EntornoPrueba.h"
#include "core/principal/basNoticias.h"
#include "ProcesoAcotado.h"
#include "ServidorWebPrueba.h"
#include "XmlHostilPrueba.h"
#include <QSettings>

namespace {

class CargaDeTitulares : public PruebaBase {
protected:
    void fijarDireccion(const QString& fuente, const QString& url) {
        FijarInstalacion(basNoticias::ClaveDireccion(fuente), url);
    }
};

const QByteArray Horoscopo =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Canal</title><description>del canal</description>"
    "<item><title>Aries</title><description>Buen día</description><media:content xmlns:media=\"m\">"
    "<title>otra</title></media:content></item>"
    "<item><description>Sin título</description></item>"
    "<item><title>Tauro</title><description>Paciencia</description></item>"
    "</channel></rss>";

TEST_F(CargaDeTitulares, CadaFuenteArmaSusLineasConSuRegla) {
    basNoticias::Titulares h = basNoticias::ArmarLineas(QStringLiteral("horoscopo"), Horoscopo);
    EXPECT_EQ(h.lineas, QStringList({"Aries: Buen día", ": Sin título", "Tauro: Paciencia"}));
    EXPECT_EQ(h.tamanoLetra, 11);

    basNoticias::Titulares f = basNoticias::ArmarLineas(QStringLiteral("Futbol Nacional"), Horoscopo);
    EXPECT_EQ(f.lineas, QStringList({"Aries", "", "Tauro"}));
    EXPECT_EQ(f.tamanoLetra, 14);

    basNoticias::Titulares c = basNoticias::ArmarLineas(QStringLiteral("CLIMA"), Horoscopo);
    EXPECT_EQ(c.lineas, QStringList({"Buen día", "Sin título", "Paciencia"}));
    EXPECT_EQ(c.tamanoLetra, 0);   // la marquesina conserva su tamaño
}

TEST_F(CargaDeTitulares, SinItemsSinFuenteODocumentoCortadoDanPocoONada) {
    const QByteArray sinItems = "<rss><channel><title>Canal vacío</title></channel></rss>";
    EXPECT_TRUE(basNoticias::ArmarLineas(QStringLiteral("HOROSCOPO"), sinItems).lineas.isEmpty());
    EXPECT_TRUE(basNoticias::ArmarLineas(QString(), Horoscopo).lineas.isEmpty());
    EXPECT_TRUE(basNoticias::ArmarLineas(QStringLiteral("EL DIARIO DE NADIE"), Horoscopo).lineas.isEmpty());
    const QByteArray cortado = "<rss><channel><item><title>Primera</title></item><item><title>Segu";
    const QStringList l = basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), cortado).lineas;
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.first(), QStringLiteral("Primera"));
    // La llamada del arranque de la ventana principal, sin fuente, no carga nada.
    EXPECT_TRUE(basNoticias::CargarNoticias(QString()).lineas.isEmpty());
}

TEST_F(CargaDeTitulares, UnaFuenteHostilNoDaTitularesYUnaEnLatin1SeLee) {
    // El lector decodificaba la codificación que declaraba el documento y expandía las entidades de su
    // DTD: la bomba (400 millones de caracteres en un título) agotaba la memoria. Un documento así no
    // da ninguna línea, en un proceso con la memoria y el tiempo acotados.
    for (const XmlHostilPrueba& h : XmlHostiles("<rss><channel><item><title>", "</title></item></channel></rss>")) {
        SCOPED_TRACE(h.nombre);
        EXPECT_EQ(EnProcesoAcotado([&] {
                      return std::to_string(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), h.documento).lineas.size()) + " líneas";
                  }),
                  "0 líneas");
    }
    // Muchas fuentes se publican todavía en ISO-8859-1 o en windows-1252: se leen.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><item><title>Ma\xF1" "ana</title></item></channel></rss>";
    EXPECT_EQ(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), latin1).lineas, QStringList{QStringLiteral("Mañana")});
    const QByteArray windows = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><rss><channel><item><title>\x93Hoy\x94</title></item></channel></rss>";
    EXPECT_EQ(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), windows).lineas, QStringList{QStringLiteral("“Hoy”")});
}

TEST_F(CargaDeTitulares, UnaFuenteRss091OEnUnaCodificacionDeUnByteDaSusTitulares) {
    // Las fuentes válidas no daban nada: la declaración de tipo de documento de RSS 0.91 (un
    // identificador externo, sin declaraciones) y US-ASCII o ISO-8859-15 declaradas se rechazaban.
    const QByteArray rss091 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
        "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\" \"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\r\n"
        "<rss version=\"0.91\"><channel><title>Diario</title><item><title>Lluvias en el oeste</title></item>"
        "<item><title>A\xF1o agr\xED" "cola</title></item></channel></rss>";
    EXPECT_EQ(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), rss091).lineas, QStringList({"Lluvias en el oeste", "Año agrícola"}));
    const QByteArray ascii = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><rss version=\"2.0\"><channel><item><title>Se&#241;ales</title>"
                             "</item></channel></rss>";
    EXPECT_EQ(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), ascii).lineas, QStringList{QStringLiteral("Señales")});
    const QByteArray latin9 = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><rss version=\"2.0\"><channel><item><title>D\xF3lar y \xA4"
                              "</title></item></channel></rss>";
    EXPECT_EQ(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), latin9).lineas, QStringList{QStringLiteral("Dólar y €")});
    // Un DTD que declara algo sigue sin dar nada.
    const QByteArray conDeclaraciones = "<!DOCTYPE rss [<!ENTITY e \"Falsa\">]><rss><channel><item><title>&e;</title></item></channel></rss>";
    EXPECT_TRUE(basNoticias::ArmarLineas(QStringLiteral("DIARIO LOCAL"), conDeclaraciones).lineas.isEmpty());
}

TEST_F(CargaDeTitulares, LaFuenteSeBajaDeLaDireccionDeLaInstalacion) {
    ServidorWebPrueba servidor(carpeta(), false);
    ASSERT_TRUE(servidor.Listo());
    servidor.Responder("/rss/horoscopo.xml", {200, Horoscopo});
    // Sin dirección configurada no se baja nada.
    EXPECT_TRUE(basNoticias::CargarNoticias(QStringLiteral("horoscopo")).lineas.isEmpty());
    EXPECT_TRUE(servidor.Pedidos().empty());

    fijarDireccion(QStringLiteral("HOROSCOPO"), servidor.Url(QStringLiteral("/rss/horoscopo.xml")));
    const basNoticias::Titulares t = basNoticias::CargarNoticias(QStringLiteral("horoscopo"));
    EXPECT_EQ(t.lineas.size(), 3);
    EXPECT_EQ(t.lineas.first(), QStringLiteral("Aries: Buen día"));
    EXPECT_EQ(t.tamanoLetra, 11);

    // Una fuente que no responde bien no da líneas ni avisa.
    fijarDireccion(QStringLiteral("DIARIO LOCAL"), servidor.Url(QStringLiteral("/no-esta.xml")));
    EXPECT_TRUE(basNoticias::CargarNoticias(QStringLiteral("diario local")).lineas.isEmpty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

} // namespace
