// Un diseño de reporte que declara una codificación que no es de las de un diseño: QXmlStreamReader
// la decodificaba (en UTF-7 dejaba en los textos mitades sueltas de pares UTF-16, y el diseño, leído,
// se guardaba sin ningún nombre: "<Reporte nombre=\"\" =\"\" ...>"; y "<!" se escribe "<+ACE-"). Se
// rechaza como dañado antes de leerlo; uno en Latin-1 o en UTF-8 se lee y se guarda igual.
#include "ProcesoAcotado.h"
#include "XmlHostilPrueba.h"
#include "core/base/ErrorErp.h"
#include "reports/DisenoReporte.h"
#include <gtest/gtest.h>

using Reportes::Diseno;

TEST(DisenosCodificacion, UnTextoQueNoSeLeeEnSuCodificacionRechazaElDiseno) {
    const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n"
                            "<Reporte nombre=\"Formas get!hartDataFromRe+cordset([N ro!C\" ancho=\"100\"><Seccion nombre=\"Detail\" alto=\"300\"/></Reporte>";
    try {
        (void)Diseno::DesdeXml(utf7, QStringLiteral("utf7.rpx"));
        ADD_FAILURE() << "se leyó el diseño en UTF-7";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("El diseño utf7.rpx está dañado: declara la codificación \"UTF-7\", y los diseños de reporte se "
                                                "escriben en UTF-8, en UTF-16, en US-ASCII, en ISO-8859-1, en ISO-8859-15 o en windows-1252."));
    }
    const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Reporte nombre=\"Cu\xf1" "as\"><Seccion nombre=\"Detail\" "
                                         "alto=\"300\"><Etiqueta nombre=\"lbl\" x=\"0\" y=\"0\" ancho=\"100\" alto=\"100\">A\xf1o</Etiqueta></Seccion></Reporte>");
    const Diseno d = Diseno::DesdeXml(latin1, QStringLiteral("latin1.rpx"));
    EXPECT_EQ(d.Nombre, QStringLiteral("Cuñas"));
    EXPECT_EQ(Diseno::DesdeXml(d.AXml(), QStringLiteral("escrito.rpx")).AXml(), d.AXml());
}

TEST(DisenosCodificacion, UnDisenoHostilSeRechazaComoDanado) {
    // Un diseño se importa o se copia de otra instalación: la bomba de entidades en el título de una
    // etiqueta (400 millones de caracteres) agotaba la memoria del diseñador. Cada uno se rechaza como
    // dañado antes de leerlo, en un proceso con la memoria y el tiempo acotados.
    const XmlSeguro::Reglas reglas{16, 64, true, QStringLiteral("los diseños de reporte"), QStringLiteral("ningún diseño de reporte"),
                                   QStringLiteral("un diseño de reporte")};
    for (const XmlHostilPrueba& h :
         XmlHostiles("<Reporte nombre=\"x\"><Seccion nombre=\"Detail\" alto=\"300\"><Etiqueta nombre=\"e\">", "</Etiqueta></Seccion></Reporte>")) {
        SCOPED_TRACE(h.nombre);
        EXPECT_EQ(EnProcesoAcotado([&] {
                      try {
                          (void)Diseno::DesdeXml(h.documento, QStringLiteral("hostil.rpx"));
                          return std::string("leído");
                      } catch (const ErrorErp& e) {
                          return e.Description.toStdString();
                      }
                  }),
                  QStringLiteral("El diseño hostil.rpx está dañado: %1.").arg(MotivoHostil(h.clase, reglas)).toStdString());
    }
}
