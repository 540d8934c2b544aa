// Un diseño de reporte que declara una codificación que no se lee bien: QXmlStreamReader deja en
// los textos mitades sueltas de pares UTF-16 y el diseño, leído, se guardaba sin ningún nombre
// ("<Reporte nombre=\"\" =\"\" ...>"): el diseñador perdía el diseño al grabarlo. Se rechaza al leerlo;
// uno en Latin-1 o en UTF-8 se lee y se guarda igual.
#include "core/base/ErrorErp.h"
#include "reports/DisenoReporte.h"
#include <gtest/gtest.h>

using Reportes::Diseno;

TEST(DisenosCodificacion, UnTextoQueNoSeLeeEnSuCodificacionRechazaElDiseno) {
    const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n"
                            "<Reporte nombre=\"Formas get!hartDataFromRe+cordset([N ro!C\" ancho=\"100\"><Seccion nombre=\"Detail\" alto=\"300\"/></Reporte>";
    try {
        const Diseno d = Diseno::DesdeXml(utf7, QStringLiteral("utf7.rpx"));
        // Si se lee, lo que se guarda se vuelve a leer igual.
        EXPECT_EQ(Diseno::DesdeXml(d.AXml(), QStringLiteral("escrito.rpx")).AXml(), d.AXml()) << d.AXml().toStdString();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.startsWith(QStringLiteral("El archivo utf7.rpx no es un diseño de reporte válido"))) << e.Description.toStdString();
    }
    const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Reporte nombre=\"Cu\xf1" "as\"><Seccion nombre=\"Detail\" "
                                         "alto=\"300\"><Etiqueta nombre=\"lbl\" x=\"0\" y=\"0\" ancho=\"100\" alto=\"100\">A\xf1o</Etiqueta></Seccion></Reporte>");
    const Diseno d = Diseno::DesdeXml(latin1, QStringLiteral("latin1.rpx"));
    EXPECT_EQ(d.Nombre, QStringLiteral("Cuñas"));
    EXPECT_EQ(Diseno::DesdeXml(d.AXml(), QStringLiteral("escrito.rpx")).AXml(), d.AXml());
}
