// El lector de libros .xlsx frente a un libro dañado: una parte (la hoja, los textos compartidos,
// los estilos, el libro, sus relaciones) que no se descomprime entera o que no es XML bien formado
// termina la lectura enseguida con "El libro <archivo> está dañado: …", sin quedarse esperando datos
// que no vienen. Cada lectura corre con un plazo: si no termina, el caso falla en vez de colgarse.
#include "LibroXlsxPrueba.h"
#include "PlazoPrueba.h"
#include "platform/LibroXlsx.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Hoja = QStringLiteral("xl/worksheets/sheet1.xml"), Compartidos = QStringLiteral("xl/sharedStrings.xml"),
              Estilos = QStringLiteral("xl/styles.xml"), Libro = QStringLiteral("xl/workbook.xml"),
              Relaciones = QStringLiteral("xl/_rels/workbook.xml.rels");

/// Las partes de un libro de una lista de precios: doce hojas en el libro (a la vista la primera),
/// 300 artículos con su nombre entre los textos compartidos, su precio y una fecha con estilo de fecha.
QList<QPair<QString, QByteArray>> PartesLibro() {
    static const char* meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    QByteArray libro("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                     "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>");
    QByteArray rels("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    for (int i = 0; i < 12; ++i) {
        libro += QStringLiteral("<sheet name=\"Precios de %1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(QLatin1String(meses[i])).arg(i + 1).toUtf8();
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                               "Target=\"worksheets/sheet%2.xml\"/>")
                    .arg(i + 1)
                    .arg(i == 0 ? 1 : i + 100)
                    .toUtf8();
    }
    libro += "</sheets></workbook>";
    rels += "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
            "</Relationships>";
    QByteArray estilos("<styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts><cellXfs>");
    for (int i = 0; i < 40; ++i) estilos += QStringLiteral("<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"0\" borderId=\"%3\"/>").arg(i == 1 ? 164 : i % 3).arg(i % 5).arg(i % 2).toUtf8();
    estilos += "</cellXfs></styleSheet>";
    QByteArray compartidos("<sst count=\"300\" uniqueCount=\"300\">");
    QByteArray hoja("<worksheet><sheetData>");
    for (int f = 1; f <= 300; ++f) {
        compartidos += QStringLiteral("<si><t>Artículo %1 de la sección %2, marca %3</t></si>").arg(f * 7919 % 1000).arg(f % 17).arg(f * 31 % 97).toUtf8();
        hoja += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>%2</v></c><c r=\"B%1\"><v>%3.%4</v></c><c r=\"C%1\" s=\"1\"><v>%5</v></c></row>")
                    .arg(f)
                    .arg(f - 1)
                    .arg(f * 137 % 5000)
                    .arg(f % 100)
                    .arg(45000 + f)
                    .toUtf8();
    }
    compartidos += "</sst>";
    hoja += "</sheetData></worksheet>";
    return {{Libro, libro}, {Relaciones, rels}, {Estilos, estilos}, {Compartidos, compartidos}, {Hoja, hoja}};
}

/// La lectura del libro (la hoja activa con sus fórmulas, como las cargas de la ventana de
/// herramientas), con un plazo: el mensaje de su ErrorXls, vacío si se leyó.
QString Leer(const QString& ruta, const QString& caso, HojaLeida* leida = nullptr) {
    PlazoPrueba plazo(5000, "la lectura del libro con " + caso.toStdString());
    try {
        HojaLeida formulas;
        const HojaLeida h = LibroXlsx::LeerHojaActiva(ruta, &formulas);
        if (leida) *leida = h;
        return {};
    } catch (const ErrorXls& e) {
        return e.Mensaje();
    }
}

TEST(LibrosDanados, CadaParteDanadaTerminaLaLecturaConElAviso) {
    QTemporaryDir dir;
    const QString sano = dir.filePath(QStringLiteral("precios.xlsx"));
    EscribirLibroXlsxPartes(sano, PartesLibro());
    HojaLeida leida;
    ASSERT_EQ(Leer(sano, QStringLiteral("todo sano"), &leida), QString());
    ASSERT_EQ(leida.size(), 300);
    EXPECT_EQ(leida.at(0).value(0), QStringLiteral("Artículo 919 de la sección 1, marca 31"));
    EXPECT_EQ(leida.at(0).value(1), QStringLiteral("137.1"));
    EXPECT_EQ(leida.at(0).value(2), QStringLiteral("16/03/2023"));

    const auto con = [](const QString& parte, const QByteArray& xml) {
        QList<QPair<QString, QByteArray>> partes = PartesLibro();
        for (auto& p : partes)
            if (p.first == parte) p.second = xml;
        return partes;
    };
    const QString descomprimir = QStringLiteral("no se puede descomprimir."), xml = QStringLiteral("no es un XML completo y bien formado");
    const struct {
        const char* nombre;
        QString parte;
        bool datosRotos;                          // 60 bytes de sus datos comprimidos sobrescritos
        QList<QPair<QString, QByteArray>> partes; // si no: el libro con esta parte cambiada
        QString motivo;
    } casos[] = {
        {"la hoja con sus datos comprimidos rotos", Hoja, true, {}, descomprimir},
        {"los textos compartidos con sus datos comprimidos rotos", Compartidos, true, {}, descomprimir},
        {"los estilos con sus datos comprimidos rotos", Estilos, true, {}, descomprimir},
        {"el libro con sus datos comprimidos rotos", Libro, true, {}, descomprimir},
        {"las relaciones del libro con sus datos comprimidos rotos", Relaciones, true, {}, descomprimir},
        {"la hoja cortada", Hoja, false, con(Hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c>"), xml},
        {"los textos compartidos cortados", Compartidos, false, con(Compartidos, "<sst><si><t>uno</t></si><si><t>do"), xml},
        {"los estilos mal formados", Estilos, false, con(Estilos, "<styleSheet><cellXfs><xf numFmtId=\"14\"></cellXfs></styleSheet>"), xml},
        {"el libro mal formado", Libro, false, con(Libro, "<workbook><sheets><sheet r:id=\"rId1\"/></sheets></workbook>"), xml},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.filePath(QStringLiteral("dañado.xlsx"));
        QFile::remove(ruta);
        if (c.datosRotos) {
            ASSERT_TRUE(QFile::copy(sano, ruta));
            DanarParteLibroXlsx(ruta, c.parte, 10, 60);
        } else {
            EscribirLibroXlsxPartes(ruta, c.partes);
        }
        QElapsedTimer reloj;
        reloj.start();
        const QString mensaje = Leer(ruta, QString::fromUtf8(c.nombre));
        EXPECT_LT(reloj.elapsed(), 1000);
        EXPECT_TRUE(mensaje.startsWith(QStringLiteral("El libro %1 está dañado: su parte %2 ").arg(ruta, c.parte))) << mensaje.toStdString();
        EXPECT_TRUE(mensaje.contains(c.motivo)) << mensaje.toStdString();
    }
}

TEST(LibrosDanados, LaCopiaConTextosDeUnaHojaDanadaNoSeEscribe) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("extracto.xlsx")), copia = dir.filePath(QStringLiteral("extracto_Conciliado.xlsx"));
    EscribirLibroXlsxPartes(ruta, PartesLibro());
    DanarParteLibroXlsx(ruta, Hoja, 10, 60);
    PlazoPrueba plazo(5000, "la copia del libro dañado");
    try {
        LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
        ADD_FAILURE() << "se copió el libro dañado";
    } catch (const ErrorXls& e) {
        EXPECT_EQ(e.Mensaje(), QStringLiteral("El libro %1 está dañado: su parte %2 no se puede descomprimir.").arg(ruta, Hoja));
    }
    EXPECT_FALSE(QFile::exists(copia));
}

} // namespace
