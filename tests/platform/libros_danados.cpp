// El lector de libros .xlsx frente a un libro dañado: un directorio del zip que miente (registros
// sobre los mismos bytes, nombres repetidos, demasiadas partes), una parte (la hoja, los textos
// compartidos, los estilos, el libro, sus relaciones) que no se descomprime entera, que no está en
// UTF-8 ni en UTF-16 o que no es XML bien formado, que trae una declaración de tipo de documento, un
// elemento con demasiados atributos o elementos anidados sin fin, una relación que no lleva a una
// hoja, o una referencia que no apunta a ningún lado o que repite o vuelve atrás termina la lectura
// (y la copia con los resultados) enseguida con "El libro <archivo> está dañado: …", sin quedarse
// esperando datos que no vienen. Cada lectura corre con un plazo: si no termina, el caso falla en vez
// de colgarse; las de los libros hostiles, en un proceso aparte con la memoria acotada.
#include "LibroXlsxPrueba.h"
#include "PlazoPrueba.h"
#include "ProcesoAcotado.h"
#include "platform/LibroXlsx.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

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

TEST(LibrosDanados, LaCopiaConTextosDeUnLibroConUnaParteDanadaNoSeEscribe) {
    // La hoja, que la copia reescribe, y cada parte que pasa tal como está comprimida: unos bytes de sus
    // datos comprimidos cambiados. Antes las demás partes pasaban sin descomprimirse y la copia salía
    // tan dañada como el libro (los textos compartidos: la lectura rechazaba el libro y la copia no).
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("extracto.xlsx")), copia = dir.filePath(QStringLiteral("extracto_Conciliado.xlsx"));
    QList<QPair<QString, QByteArray>> partes = PartesLibro();
    QByteArray imagen;
    for (int i = 0; i < 4000; ++i) imagen += QByteArray::number(i * 7919 % 10007);
    partes.append({QStringLiteral("xl/media/image1.png"), imagen});
    for (const QString& parte : {Hoja, Compartidos, Estilos, QStringLiteral("xl/media/image1.png")}) {
        SCOPED_TRACE(parte.toStdString());
        QFile::remove(ruta);
        EscribirLibroXlsxPartes(ruta, partes);
        DanarParteLibroXlsx(ruta, parte, 10, 60);
        PlazoPrueba plazo(5000, "la copia del libro dañado");
        try {
            LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
            ADD_FAILURE() << "se copió el libro dañado";
        } catch (const ErrorXls& e) {
            EXPECT_EQ(e.Mensaje(), QStringLiteral("El libro %1 está dañado: su parte %2 no se puede descomprimir.").arg(ruta, parte));
        }
        EXPECT_FALSE(QFile::exists(copia));
    }
}

TEST(LibrosDanados, UnTextoParaUnaFilaQueLaHojaNoTieneNoSePierdeSinAviso) {
    // La copia pone cada texto en su fila; uno para una fila que la hoja no tiene (después de la última,
    // o entre dos filas escritas) no se escribía y la copia salía igual. La conciliación solo marca filas
    // que leyó; un texto así no cabe en la copia: no se escribe, y el mensaje dice la fila.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("extracto.xlsx")), copia = dir.filePath(QStringLiteral("extracto_Conciliado.xlsx"));
    EscribirLibroXlsxPartes(ruta, {{Hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"3\"><c r=\"A3\"><v>3</v></c>"
                                          "</row></sheetData></worksheet>"}});
    for (const int fila : {1, 40}) {
        SCOPED_TRACE(fila);
        try {
            LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}, {{fila, 4}, QStringLiteral("VALOR NO ENCONTRADO")}});
            ADD_FAILURE() << "se escribió la copia sin el texto de la fila " << fila + 1;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("No se puede marcar la copia del libro %1: su hoja no tiene la fila %2, donde iba el "
                                                                   "texto \"VALOR NO ENCONTRADO\"")
                                                       .arg(ruta)
                                                       .arg(fila + 1));
        }
        EXPECT_FALSE(QFile::exists(copia));
    }
    LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}, {{2, 4}, QStringLiteral("VALOR NO ENCONTRADO")}});
    EXPECT_EQ(LibroXlsx::LeerHojaActiva(copia), (HojaLeida{{"1", "", "", "", "VALOR ENCONTRADO"}, {}, {"3", "", "", "", "VALOR NO ENCONTRADO"}}));
}

TEST(LibrosDanados, UnaReferenciaQueNoApuntaANingunLadoEsDano) {
    // Antes cada una se leía como una celda vacía o se salteaba sin decir nada: la lista de precios
    // entraba con un precio de menos, el extracto se cruzaba hasta la fila mala. Ahora el aviso, que
    // nombra la parte y la celda (o la fila).
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("referencias.xlsx"));
    // El libro con estos reemplazos en una de sus partes (o con una parte más).
    const auto conParte = [](const QString& parte, const QList<QPair<QByteArray, QByteArray>>& cambios) {
        QList<QPair<QString, QByteArray>> partes = PartesLibro();
        bool esta = false;
        for (auto& p : partes) {
            if (p.first != parte) continue;
            esta = true;
            for (const auto& [de, a] : cambios) p.second.replace(de, a);
        }
        if (!esta) partes.append({parte, cambios.value(0).second});
        return partes;
    };
    const auto conHoja = [&](const char* de, const QByteArray& a) { return conParte(Hoja, {{de, a}}); };
    const auto conDestino = [&](const QByteArray& destino) {
        return conParte(Relaciones, {{"Target=\"worksheets/sheet1.xml\"", destino}});
    };
    // Cincuenta filas sin celdas con referencia, todas con el número 3.
    QByteArray filasDe3("<worksheet><sheetData>");
    for (int f = 1; f <= 50; ++f) filasDe3 += QStringLiteral("<row r=\"3\"><c><v>%1</v></c></row>").arg(f).toUtf8();
    filasDe3 += "</sheetData></worksheet>";
    const QString tipos = QStringLiteral("[Content_Types].xml");
    const auto conTipos = [&](const QByteArray& tipoHoja) {
        return conParte(tipos, {{"", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" + tipoHoja + "</Types>"}});
    };
    const QString noEsHoja = QStringLiteral("no es una hoja de cálculo: empieza con el elemento <%1>, y una hoja empieza con <worksheet>"),
                  destinoQueNoEsta = QStringLiteral("da como la hoja \"Precios de Enero\" %1, que no es una parte del libro"),
                  tipoQueNoEs = QStringLiteral("no es una hoja de cálculo: su tipo de contenido es \"%1\"");
    const QString compartido = QStringLiteral("nombra en la celda A7 el texto compartido \"%1\", y los del libro van del 0 al 299"),
                  celda = QStringLiteral("nombra la celda \"%1\", que no es una celda de la hoja (de A1 a XFD1048576)"),
                  fila = QStringLiteral("nombra la fila \"%1\", que no es una fila de la hoja (de 1 a 1048576)"),
                  sinCompartidos = QStringLiteral("nombra en la celda A1 el texto compartido \"0\", y el libro no tiene su parte xl/sharedStrings.xml");
    const char* fila7 = "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>6</v></c>";
    QList<QPair<QString, QByteArray>> sinParte = PartesLibro();
    sinParte.removeIf([](const auto& p) { return p.first == Compartidos; });
    const struct {
        const char* nombre;
        QList<QPair<QString, QByteArray>> partes;
        QString motivo;
        bool nombreDanado = false;   // el nombre de los textos compartidos dañado en el directorio del zip
        QString parte = Hoja;        // la que nombra el mensaje
    } casos[] = {
        {"texto compartido -1", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>-1</v></c>"), compartido.arg("-1")},
        {"texto compartido 99999", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>99999</v></c>"), compartido.arg("99999")},
        {"texto compartido 300, uno más que el último", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>300</v></c>"), compartido.arg("300")},
        {"texto compartido 2^31", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>2147483648</v></c>"), compartido.arg("2147483648")},
        {"texto compartido abc", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>abc</v></c>"), compartido.arg("abc")},
        {"texto compartido vacío", conHoja(fila7, "<row r=\"7\"><c r=\"A7\" t=\"s\"><v></v></c>"), compartido.arg("")},
        {"textos compartidos que no están", sinParte, sinCompartidos},
        {"un texto compartido con la mitad de un par UTF-16", conParte(Compartidos, {{"<si><t>Artículo 919", "<si><t>&#xD800;Artículo 919"}}),
         QStringLiteral("no es un XML completo y bien formado (línea 1)"), false, Compartidos},
        {"textos compartidos con su nombre dañado en el directorio", PartesLibro(), sinCompartidos, true},
        {"celda XFE, después de la última columna", conHoja("r=\"B7\"", "r=\"XFE7\""), celda.arg("XFE7")},
        {"celda ZZZZZZ99999999999", conHoja("r=\"B7\"", "r=\"ZZZZZZ99999999999\""), celda.arg("ZZZZZZ99999999999")},
        {"celda con una letra que no es de la A a la Z", conHoja("r=\"B7\"", "r=\"Ñ7\""), celda.arg("Ñ7")},
        {"celda de la fila 0", conHoja("r=\"B7\"", "r=\"B0\""), celda.arg("B0")},
        {"celda después de la última fila", conHoja("r=\"B7\"", "r=\"B1048577\""), celda.arg("B1048577")},
        {"celda sin letras", conHoja("r=\"B7\"", "r=\"7\""), celda.arg("7")},
        {"celda vacía", conHoja("r=\"B7\"", "r=\"\""), celda.arg("")},
        {"fila después de la última", conHoja("<row r=\"7\">", "<row r=\"1048577\">"), fila.arg("1048577")},
        {"fila 0", conHoja("<row r=\"7\">", "<row r=\"0\">"), fila.arg("0")},
        {"fila que no es un número", conHoja("<row r=\"7\">", "<row r=\"siete\">"), fila.arg("siete")},
        {"fila sin número después de la última", conHoja("</sheetData>", "<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row></sheetData>"),
         QStringLiteral("tiene una fila sin número después de la última de la hoja (1048576)")},
        {"celda sin referencia después de la última columna",
         conHoja("</row></sheetData>", "<c r=\"XFD300\"><v>1</v></c><c><v>2</v></c></row></sheetData>"),
         QStringLiteral("tiene en la fila 300 una celda sin referencia después de la última columna de la hoja (XFD)")},
        // La hoja que nombra el libro es la parte a la que apunta su relación, y tiene que ser una hoja.
        {"la relación de la hoja a los textos compartidos", conDestino("Target=\"sharedStrings.xml\""), noEsHoja.arg("sst"), false, Compartidos},
        {"la relación de la hoja a /xl/sharedStrings.xml", conDestino("Target=\"/xl/sharedStrings.xml\""), noEsHoja.arg("sst"), false, Compartidos},
        {"la relación de la hoja al libro", conDestino("Target=\"workbook.xml\""), noEsHoja.arg("workbook"), false, Libro},
        {"la relación de la hoja a los estilos", conDestino("Target=\"./../xl/styles.xml\""), noEsHoja.arg("styleSheet"), false, Estilos},
        {"la relación de la hoja a una parte que no está", conDestino("Target=\"worksheets/sheet99.xml\""),
         QStringLiteral("da como la hoja \"Precios de Enero\" la parte xl/worksheets/sheet99.xml, que el libro no tiene"), false, Relaciones},
        {"la relación de la hoja fuera del libro", conDestino("Target=\"../../afuera.xml\""), destinoQueNoEsta.arg("\"../../afuera.xml\""), false, Relaciones},
        {"la relación de la hoja a un sitio", conDestino("TargetMode=\"External\" Target=\"http://ejemplo.com/sheet1.xml\""),
         destinoQueNoEsta.arg("\"http://ejemplo.com/sheet1.xml\""), false, Relaciones},
        {"la hoja con el tipo de contenido de los textos compartidos",
         conTipos("<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"),
         tipoQueNoEs.arg("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml")},
        {"la hoja sin su tipo de contenido", conTipos({}), tipoQueNoEs.arg("application/xml")},
        // Las filas van en orden y las celdas de una fila también: una que repite o vuelve atrás no se lee en otro lugar.
        {"cincuenta filas con el número 3", conParte(Hoja, {{PartesLibro().at(4).second, filasDe3}}),
         QStringLiteral("nombra la fila 3 después de la fila 3: las filas de una hoja van en orden, sin repetirse")},
        {"la cuarta fila con el número de la última",
         conParte(Hoja, {{"<row r=\"4\">", "<row r=\"1048576\">"}, {"r=\"A4\"", "r=\"A1048576\""}, {"r=\"B4\"", "r=\"B1048576\""}, {"r=\"C4\"", "r=\"C1048576\""}}),
         QStringLiteral("nombra la fila 5 después de la fila 1048576: las filas de una hoja van en orden, sin repetirse")},
        {"una celda repetida", conHoja("r=\"B7\"", "r=\"C7\""),
         QStringLiteral("nombra en la fila 7 la celda C7 después de la celda C7: las celdas de una fila van en orden, sin repetirse")},
        {"una celda que vuelve atrás", conHoja("r=\"C7\"", "r=\"A7\""),
         QStringLiteral("nombra en la fila 7 la celda A7 después de la celda B7: las celdas de una fila van en orden, sin repetirse")},
        {"una celda de otra fila", conHoja("r=\"B7\"", "r=\"B8\""), QStringLiteral("nombra la celda B8 dentro de la fila 7")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(ruta);
        EscribirLibroXlsxPartes(ruta, c.partes);
        if (c.nombreDanado) DanarNombreParteLibroXlsx(ruta, Compartidos);
        const std::string esperado = QStringLiteral("El libro %1 está dañado: su parte %2 %3.").arg(ruta, c.parte, c.motivo).toStdString();
        EXPECT_EQ(Leer(ruta, QString::fromUtf8(c.nombre)).toStdString(), esperado);
        // La copia con los resultados, igual: lee el libro como la lectura antes de escribir nada (antes
        // no leía los textos compartidos y copiaba un libro que nombra uno que no está).
        const QString copia = dir.filePath(QStringLiteral("referencias_Conciliado.xlsx"));
        try {
            LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
            ADD_FAILURE() << "se copió";
        } catch (const ErrorXls& e) {
            EXPECT_EQ(e.Mensaje().toStdString(), esperado);
        }
        EXPECT_FALSE(QFile::exists(copia));
    }
}

TEST(LibrosDanados, UnGraficoALaVistaNoEsDanoSinoUnaHojaSinFilas) {
    // Un libro sano guardado con un gráfico como pestaña a la vista se llamaba dañado ("su parte
    // xl/chartsheets/sheet1.xml no es una hoja de cálculo"). La hoja activa es la que leen las
    // importaciones, y un gráfico no tiene filas: se dice eso, y la primera hoja de cálculo se lee.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("con_grafico.xlsx"));
    const QByteArray tipos =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/chartsheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml\"/>"
        "</Types>";
    const QByteArray libro = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView activeTab=\"1\"/>"
                             "</bookViews><sheets><sheet name=\"Datos\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Gráfico1\" sheetId=\"2\" r:id=\"rId2\"/>"
                             "</sheets></workbook>";
    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
        "</Relationships>";
    EscribirLibroXlsxPartes(ruta, {{QStringLiteral("[Content_Types].xml"), tipos},
                                   {Libro, libro},
                                   {Relaciones, rels},
                                   {Hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Mes</t></is></c><c r=\"B1\"><v>12.5</v></c>"
                                          "</row></sheetData></worksheet>"},
                                   {QStringLiteral("xl/chartsheets/sheet1.xml"),
                                    "<chartsheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetViews><sheetView "
                                    "tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews><drawing r:id=\"rId1\" "
                                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"/></chartsheet>"}});
    const QString grafico = QStringLiteral("La hoja activa del libro %1 (\"Gráfico1\") es un gráfico, no una hoja de cálculo: no tiene filas que "
                                           "leer. Abra el libro en la planilla, deje a la vista la hoja con los datos y guárdelo.")
                                .arg(ruta);
    EXPECT_EQ(Leer(ruta, QStringLiteral("un gráfico a la vista")), grafico);
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(ruta), (HojaLeida{{"Mes", "12.5"}}));
    // La copia con los resultados lee la misma hoja: tampoco la hay.
    const QString copia = dir.filePath(QStringLiteral("con_grafico_Conciliado.xlsx"));
    try {
        LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 2}, QStringLiteral("VALOR ENCONTRADO")}});
        ADD_FAILURE() << "se copió";
    } catch (const ErrorXls& e) {
        EXPECT_EQ(e.Mensaje(), grafico);
    }
    EXPECT_FALSE(QFile::exists(copia));
}

TEST(LibrosDanados, UnaFilaOCeldaSinSuReferenciaVaDespuesDeLaAnterior) {
    // Como lo escriben algunos programas de planillas: sin `r`, una fila es la siguiente a la anterior
    // y una celda la que sigue a la anterior de su fila (la primera, en la columna A); las que la
    // traen, donde dice. La copia con textos las cuenta igual, y pone sus celdas entre las etiquetas
    // aunque la hoja esté escrita con saltos de línea y sangría, y empiece con la marca de orden de
    // bytes de UTF-8.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("sin referencias.xlsx")), copia = dir.filePath(QStringLiteral("copia.xlsx"));
    EscribirLibroXlsxPartes(ruta, {{Hoja, "\xEF\xBB\xBF<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">\r\n<sheetData>\r\n"
                                          "  <row><c><v>1</v></c><c r=\"c1\"><v>3</v></c>\r\n    <c><v>4</v></c>\r\n  </row>\r\n"
                                          "  <row r=\"3\"><c t=\"s\"><v>1</v></c><c r=\"XFD3\"><v>9</v></c></row>\r\n"
                                          "  <row><c r=\"B4\" t=\"inlineStr\"><is><t>cuatro</t></is></c></row>\r\n"
                                          "  <row r=\"6\"><c><v>5</v></c></row>\r\n</sheetData>\r\n</worksheet>"},
                                   {Compartidos, "<sst><si><t>cero</t></si><si><t>uno</t></si></sst>"}});
    HojaLeida leida;
    ASSERT_EQ(Leer(ruta, QStringLiteral("filas y celdas sin referencia"), &leida), QString());
    EXPECT_EQ(leida, (HojaLeida{{"1", "", "3", "4"}, {}, FilaLeida::DeCeldas({{0, QStringLiteral("uno")}, {16383, QStringLiteral("9")}}), {"", "cuatro"}, {}, {"5"}}));

    LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 1}, QStringLiteral("dos")}, {{0, 3}, QStringLiteral("CUATRO")}, {{3, 0}, QStringLiteral("tres")}});
    HojaLeida copiada;
    ASSERT_EQ(Leer(copia, QStringLiteral("la copia"), &copiada), QString());
    EXPECT_EQ(copiada, (HojaLeida{{"1", "dos", "3", "CUATRO"}, {}, FilaLeida::DeCeldas({{0, QStringLiteral("uno")}, {16383, QStringLiteral("9")}}),
                                  {"tres", "cuatro"}, {}, {"5"}}));
}

/// Corre `leer` en un proceso aparte con la memoria y el tiempo acotados (EnProcesoAcotado): el mensaje
/// de su ErrorXls, "leído" si terminó sin error, o lo que le pasó al proceso.
std::string LecturaAcotada(const std::function<void()>& leer, qint64 megabytes = 512, int milisegundos = 10000) {
    const std::function<std::string()> mensaje = [&]() -> std::string {
        try {
            leer();
            return "leído";
        } catch (const ErrorXls& e) {
            return e.Mensaje().toStdString();
        }
    };
    return ::EnProcesoAcotado(mensaje, megabytes, milisegundos);
}

TEST(LibrosDanados, UnaDeclaracionDeTipoOElementosAnidadosSinFinSeRechazanEnseguida) {
    // Un libro de cien kilobytes que se hacía gigabytes: una entidad de 4.000 caracteres (y ocho por
    // celda, justo lo que cabe en una) en 20.000 celdas, millones de elementos sin cerrar o de niveles
    // cerrados (cada nivel abierto ocupaba unos 170 bytes). Ningún libro trae una declaración de tipo de documento ni anida sus
    // elementos más que unos pocos niveles: cada uno se rechaza antes de expandir nada, leído y copiado
    // (la copia con los resultados de la conciliación) en un proceso con el plazo y la memoria acotada,
    // que un libro sano de las mismas celdas no roza.
    QTemporaryDir dir;
    const QString hoja = QStringLiteral("xl/worksheets/sheet1.xml"), compartidos = QStringLiteral("xl/sharedStrings.xml"),
                  estilos = QStringLiteral("xl/styles.xml");
    const QByteArray decl("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    const auto tipo = [](const char* raiz, const QByteArray& mas = {}) {
        return QByteArray("<!DOCTYPE ") + raiz + " [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">" + mas + "]>";
    };
    const QByteArray ocho("&e;&e;&e;&e;&e;&e;&e;&e;"), celda("<row><c t=\"inlineStr\"><is><t>" + ocho + "</t></is></c></row>");
    const QByteArray abre("<worksheet><sheetData>"), cierra("</sheetData></worksheet>");
    const QByteArray unaCelda = abre + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" + cierra;
    // La hoja en UTF-16, con su marca de orden de bytes al principio.
    const auto utf16 = [](const QByteArray& t) {
        QStringEncoder a(QStringConverter::Utf16LE);
        return QByteArray(a(QString::fromUtf8(t)));
    };
    const QString tipoDoc = QStringLiteral("trae una declaración de tipo de documento (<!DOCTYPE …), que ningún libro lleva"),
                  niveles = QStringLiteral("anida sus elementos en más de 64 niveles, más de los que tiene un libro");
    const struct {
        const char* nombre;
        QString parte;
        QList<QPair<QByteArray, qint64>> tramos;
        QString motivo;   // vacío: se lee
    } casos[] = {
        {"20.000 celdas con la entidad", hoja, {{decl + tipo("worksheet") + abre, 1}, {celda, 20'000}, {cierra, 1}}, tipoDoc},
        {"el mismo libro sin la declaración", hoja, {{decl + abre, 1}, {"<row><c t=\"inlineStr\"><is><t>x</t></is></c></row>", 20'000}, {cierra, 1}}, {}},
        {"20.000 textos compartidos con la entidad", compartidos, {{decl + tipo("sst") + "<sst>", 1}, {"<si><t>" + ocho + "</t></si>", 20'000}, {"</sst>", 1}},
         tipoDoc},
        {"atributos con la entidad en la declaración (se expanden al leerla)", estilos,
         {{decl + tipo("styleSheet"), 1}, {"<!ATTLIST xf a CDATA \"" + ocho + "\">", 5'000}, {"]><styleSheet/>", 1}}, tipoDoc},
        {"la entidad en una hoja en UTF-16", hoja,
         {{"\xFF\xFE" + utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + tipo("worksheet") + abre), 1}, {utf16(celda), 20'000}, {utf16(cierra), 1}},
         tipoDoc},
        {"5 millones de elementos sin cerrar", hoja, {{abre, 1}, {"<a>", 5'000'000}}, niveles},
        {"5 millones de niveles cerrados", hoja, {{abre, 1}, {"<a>", 5'000'000}, {"</a>", 5'000'000}, {cierra, 1}}, niveles},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.filePath(QStringLiteral("hostil.xlsx")), copia = dir.filePath(QStringLiteral("hostil_Conciliado.xlsx"));
        QFile::remove(ruta);
        QList<QPair<QString, QByteArray>> partes;
        if (c.parte != hoja) partes.append({hoja, unaCelda});
        if (c.parte != compartidos) partes.append({compartidos, "<sst><si><t>uno</t></si></sst>"});
        EscribirLibroXlsxRepetido(ruta, partes, c.parte, c.tramos);
        ASSERT_LT(QFileInfo(ruta).size(), 300'000);
        const std::string esperado =
            c.motivo.isEmpty() ? "leído" : QStringLiteral("El libro %1 está dañado: su parte %2 %3.").arg(ruta, c.parte, c.motivo).toStdString();
        EXPECT_EQ(LecturaAcotada([&] {
                      HojaLeida formulas;
                      (void)LibroXlsx::LeerHojaActiva(ruta, &formulas);
                  }),
                  esperado);
        // La copia lee el libro como la lectura antes de escribir nada: rechaza lo mismo, con el mismo
        // aviso (antes leía solo la hoja y copiaba los textos compartidos y los estilos sin leerlos).
        EXPECT_EQ(LecturaAcotada([&] { LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}}); }), esperado);
        EXPECT_EQ(QFile::exists(copia), c.motivo.isEmpty());
        QFile::remove(copia);
    }
}


/// Un texto en UTF-7 como lo escribe un programa que lo usa: "<" tal cual y "!" en base 64 ("+ACE-").
QByteArray Utf7(const QByteArray& t) {
    QByteArray r = t;
    return r.replace("!", "+ACE-");
}

/// Un texto en UTF-16 (o UTF-32) con la marca de orden de bytes al principio, si `marca`.
QByteArray EnCodificacion(const QByteArray& t, QStringConverter::Encoding codificacion, bool marca = true) {
    QStringEncoder a(codificacion, marca ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return QByteArray(a(QString::fromUtf8(t)));
}

/// Un elemento con `n` atributos distintos.
QByteArray ConAtributos(const char* nombre, int n, const QByteArray& resto = "/>") {
    QByteArray e = QByteArray("<") + nombre;
    for (int i = 0; i < n; ++i) e += " a" + QByteArray::number(i) + "=\"\"";
    return e + resto;
}

TEST(LibrosDanados, UnaParteEnOtraCodificacionOConMasAtributosDeLosDeUnLibroSeRechazaAntesDeLeerla) {
    // QXmlStreamReader decodificaba la codificación que la parte declaraba: en UTF-7 "<!" se escribe
    // "<+ACE-" y la entidad de 4.000 caracteres en 20.000 celdas se expandía otra vez (gigabytes); en
    // UTF-32 la parte se leía. Las partes de un libro se escriben en UTF-8 o en UTF-16: cualquier otra
    // codificación, declarada o usada, y bytes que no son de la que usa, son daño antes de decodificar
    // nada. Un elemento con 55.000 atributos tomaba segundos por parte (el lector compara cada uno con
    // los anteriores): más de 128 es daño, antes de que el lector lo arme. Cada uno leído y copiado en
    // un proceso con el plazo y la memoria acotada.
    QTemporaryDir dir;
    const QByteArray decl7("<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n");
    const auto tipo = [](const char* raiz) { return QByteArray("<!DOCTYPE ") + raiz + " [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>"; };
    const QByteArray ocho("&e;&e;&e;&e;&e;&e;&e;&e;"), celda("<row><c t=\"inlineStr\"><is><t>" + ocho + "</t></is></c></row>");
    const QByteArray abre("<worksheet><sheetData>"), cierra("</sheetData></worksheet>");
    const QByteArray unaCelda = abre + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" + cierra;
    const QByteArray libro("<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                           "<sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    const QByteArray relaciones("<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    const QString utf7 = QStringLiteral("declara la codificación \"UTF-7\", y las partes de un libro se escriben en UTF-8 o en UTF-16"),
                  utf32 = QStringLiteral("está en UTF-32, y las partes de un libro se escriben en UTF-8 o en UTF-16"),
                  atributos = QStringLiteral("tiene un elemento con más de 128 atributos, más de los que lleva uno de un libro");
    const struct {
        const char* nombre;
        QString parte;
        QList<QPair<QByteArray, qint64>> tramos;
        QString motivo;
    } casos[] = {
        {"la entidad en una hoja en UTF-7", Hoja, {{decl7 + Utf7(tipo("worksheet")) + abre, 1}, {celda, 20'000}, {cierra, 1}}, utf7},
        {"la entidad en los textos compartidos en UTF-7", Compartidos,
         {{decl7 + Utf7(tipo("sst")) + "<sst>", 1}, {"<si><t>" + ocho + "</t></si>", 20'000}, {"</sst>", 1}}, utf7},
        {"los estilos en UTF-7", Estilos, {{decl7 + "<styleSheet/>", 1}}, utf7},
        {"el libro en UTF-7", Libro, {{decl7 + libro, 1}}, utf7},
        {"las relaciones del libro en UTF-7", Relaciones, {{decl7 + relaciones, 1}}, utf7},
        {"una hoja en UTF-32", Hoja, {{EnCodificacion("<?xml version=\"1.0\" encoding=\"UTF-32\"?>" + unaCelda, QStringConverter::Utf32LE), 1}}, utf32},
        {"una hoja en UTF-32 sin la marca de orden", Hoja, {{EnCodificacion(unaCelda, QStringConverter::Utf32BE, false), 1}}, utf32},
        {"una hoja en ISO-8859-1", Hoja,
         {{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + abre + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Caf\xE9</t></is></c></row>" + cierra, 1}},
         QStringLiteral("declara la codificación \"ISO-8859-1\", y las partes de un libro se escriben en UTF-8 o en UTF-16")},
        {"una hoja que declara UTF-16 escrita en UTF-8", Hoja, {{"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + unaCelda, 1}},
         QStringLiteral("declara la codificación \"UTF-16\" y está en UTF-8")},
        {"un carácter mal escrito en UTF-8", Hoja, {{abre + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a\xC0\xAF</t></is></c></row>" + cierra, 1}},
         QStringLiteral("tiene en su byte 66 un carácter mal escrito en UTF-8")},
        {"media sustitución en UTF-16", Hoja,
         {{EnCodificacion(abre + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>", QStringConverter::Utf16LE) + QByteArray("\x00\xD8", 2) +
               EnCodificacion("x</t></is></c></row>" + cierra, QStringConverter::Utf16LE, false), 1}},
         QStringLiteral("tiene en su byte 131 un carácter mal escrito en UTF-16")},
        {"una celda con 55.000 atributos", Hoja, {{abre + "<row r=\"1\">" + ConAtributos("c", 55'000, "><v>1</v></c>") + "</row>" + cierra, 1}}, atributos},
        {"una celda con 129 atributos", Hoja, {{abre + "<row r=\"1\">" + ConAtributos("c", 129, "><v>1</v></c>") + "</row>" + cierra, 1}}, atributos},
        {"un texto compartido con 55.000 atributos", Compartidos, {{"<sst>" + ConAtributos("si", 55'000, "><t>x</t></si>") + "</sst>", 1}}, atributos},
        {"un estilo con 55.000 atributos", Estilos, {{"<styleSheet><cellXfs>" + ConAtributos("xf", 55'000) + "</cellXfs></styleSheet>", 1}}, atributos},
        {"el libro con 55.000 atributos", Libro, {{ConAtributos("workbook", 55'000, "/>"), 1}}, atributos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.filePath(QStringLiteral("codificado.xlsx")), copia = dir.filePath(QStringLiteral("codificado_Conciliado.xlsx"));
        QFile::remove(ruta);
        QList<QPair<QString, QByteArray>> partes;
        if (c.parte != Hoja) partes.append({Hoja, unaCelda});
        if (c.parte != Compartidos) partes.append({Compartidos, "<sst><si><t>uno</t></si></sst>"});
        if (c.parte == Relaciones) partes.append({Libro, libro});
        if (c.parte == Libro) partes.append({Relaciones, relaciones});
        EscribirLibroXlsxRepetido(ruta, partes, c.parte, c.tramos);
        ASSERT_LT(QFileInfo(ruta).size(), 300'000);
        const std::string esperado = QStringLiteral("El libro %1 está dañado: su parte %2 %3.").arg(ruta, c.parte, c.motivo).toStdString();
        EXPECT_EQ(LecturaAcotada([&] {
                      HojaLeida formulas;
                      (void)LibroXlsx::LeerHojaActiva(ruta, &formulas);
                  }),
                  esperado);
        // La copia lee el libro como la lectura antes de escribir nada: rechaza lo mismo.
        EXPECT_EQ(LecturaAcotada([&] { LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}}); }), esperado);
        EXPECT_FALSE(QFile::exists(copia));
        QFile::remove(copia);
    }
}

TEST(LibrosDanados, UnComentarioUnaSeccionCdataOUnaParteEnUtf16SeLeenYSeCopian) {
    // "<!" dentro de un comentario, de una sección CDATA o de una instrucción no es una declaración
    // (antes: "trae una declaración de tipo de documento"); una hoja en UTF-16, con la marca de orden
    // de bytes o sin ella, se lee y su copia con los resultados se escribe (antes la copia decía "no es
    // un XML completo y bien formado") en UTF-8, que lo dice su declaración; un elemento con 128
    // atributos se lee. Cada uno en un proceso con el plazo y la memoria acotada.
    QTemporaryDir dir;
    const QByteArray filas("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[<!ver> & <b>]]></t></is></c><c r=\"B1\"><v>-1500.5</v></c></row>"
                           "<!-- revisado: <!importante> --><?proceso <!x?>"
                           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Débito ñandú €</t></is></c><c r=\"C2\" t=\"s\"><v>0</v></c></row>");
    const QByteArray hoja = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- <!DOCTYPE no> -->"
                            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + filas + "</sheetData></worksheet>";
    const QByteArray hoja16 = QByteArray(hoja).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
    const HojaLeida esperada{{"<!ver> & <b>", "-1500.5"}, {"Débito ñandú €", "", "Ochenta y ocho"}};
    const HojaLeida copiada{{"<!ver> & <b>", "-1500.5", "", "", "VALOR ENCONTRADO"}, {"Débito ñandú €", "", "Ochenta y ocho", "", "VALOR NO ENCONTRADO"}};
    const struct {
        const char* nombre;
        QByteArray hoja;
    } casos[] = {
        {"en UTF-8", hoja},
        {"en UTF-16 con la marca de orden", EnCodificacion(hoja16, QStringConverter::Utf16LE)},
        {"en UTF-16 big-endian con la marca de orden", EnCodificacion(hoja16, QStringConverter::Utf16BE)},
        {"en UTF-16 sin la marca de orden", EnCodificacion(hoja16, QStringConverter::Utf16LE, false)},
        {"en UTF-16LE declarado", EnCodificacion(QByteArray(hoja).replace("encoding=\"UTF-8\"", "encoding='utf-16le'"), QStringConverter::Utf16LE, false)},
        {"con una celda de 128 atributos", QByteArray(hoja).replace("<c r=\"B1\">", ConAtributos("c", 127, " r=\"B1\">"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.filePath(QStringLiteral("extracto.xlsx")), copia = dir.filePath(QStringLiteral("extracto_Conciliado.xlsx"));
        QFile::remove(ruta);
        QFile::remove(copia);
        EscribirLibroXlsxPartes(ruta, {{Hoja, c.hoja}, {Compartidos, EnCodificacion("<sst><si><t>Ochenta y ocho</t></si></sst>", QStringConverter::Utf16LE)}});
        const auto igual = [](const HojaLeida& leida, const HojaLeida& esperada) {
            if (leida != esperada) throw std::runtime_error("la hoja leída no es la esperada: " + QString::number(leida.size()).toStdString() + " filas");
        };
        EXPECT_EQ(LecturaAcotada([&] {
                      HojaLeida formulas;
                      igual(LibroXlsx::LeerHojaActiva(ruta, &formulas), esperada);
                  }),
                  "leído");
        EXPECT_EQ(LecturaAcotada([&] {
                      LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}, {{1, 4}, QStringLiteral("VALOR NO ENCONTRADO")}});
                      igual(LibroXlsx::LeerHojaActiva(copia), copiada);
                  }),
                  "leído");
        static const QRegularExpression enUtf8(QStringLiteral("^<\\?xml version=\"1.0\" encoding=([\"'])UTF-8\\1 standalone=\"yes\"\\?>"));
        EXPECT_TRUE(enUtf8.match(QString::fromUtf8(ParteLibroXlsx(copia, Hoja))).hasMatch()) << ParteLibroXlsx(copia, Hoja).left(80).toStdString();
    }
}

TEST(LibrosDanados, UnDirectorioDelZipQueMienteSeRechazaAntesDeLeerNingunaParte) {
    // Trescientos registros del directorio que apuntan a los mismos datos (un archivo de un megabyte
    // que la copia hacía de cientos), dos partes con un mismo nombre (se leía una, la copia llevaba
    // las dos) y más partes de las que tiene un libro: cada uno se rechaza antes de leer ninguna parte,
    // leído y copiado, en un proceso con el plazo y la memoria acotada; la copia no se escribe.
    QTemporaryDir dir;
    const QByteArray hoja("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>");
    const QList<EntradaZipPrueba> base{{Hoja, hoja}, {QStringLiteral("xl/media/imagen0000.bin"), QByteArray(1 << 20, 'x')}};
    QList<DirectorioQueMientePrueba> casos = DirectoriosQueMienten(base, QStringLiteral("xl/media/imagen0000.bin"));
    QList<EntradaZipPrueba> mayusculas = base;
    mayusculas.append({QStringLiteral("XL/Worksheets/Sheet1.xml"), hoja});
    casos.append({QStringLiteral("dos partes con un nombre en otras mayúsculas"), mayusculas, QStringLiteral("tiene dos partes con el nombre XL/Worksheets/Sheet1.xml")});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        const QString ruta = dir.filePath(QStringLiteral("directorio.xlsx")), copia = dir.filePath(QStringLiteral("directorio_Conciliado.xlsx"));
        EscribirZipPrueba(ruta, c.entradas);
        ASSERT_LT(QFileInfo(ruta).size(), 5'000'000);
        const std::string esperado = QStringLiteral("El libro %1 está dañado: %2.").arg(ruta, c.motivo).toStdString();
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_EQ(LecturaAcotada([&] { (void)LibroXlsx::LeerHojaActiva(ruta); }), esperado);
        EXPECT_EQ(LecturaAcotada([&] { LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}}); }), esperado);
        EXPECT_FALSE(QFile::exists(copia));
        EXPECT_LT(reloj.elapsed(), 3000);
    }
    // El mismo libro sin los registros de más se lee y se copia.
    const QString sano = dir.filePath(QStringLiteral("sano.xlsx")), copia = dir.filePath(QStringLiteral("sano_Conciliado.xlsx"));
    EscribirZipPrueba(sano, base);
    EXPECT_EQ(LibroXlsx::LeerHojaActiva(sano), (HojaLeida{{"1"}}));
    LibroXlsx::GuardarCopiaConTextos(sano, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
    EXPECT_EQ(LibroXlsx::LeerHojaActiva(copia), (HojaLeida{{"1", "", "", "", "VALOR ENCONTRADO"}}));
    EXPECT_EQ(ParteLibroXlsx(copia, QStringLiteral("xl/media/imagen0000.bin")), QByteArray(1 << 20, 'x'));
}

} // namespace
