// El lector de libros .xls frente a un archivo cortado o dañado: un lector que confía en la cabecera y
// en las tablas del contenedor compuesto (cuántos sectores tiene la tabla de sectores, dónde sigue cada
// cadena, cuánto mide cada secuencia) lee fuera de lo que tiene con un archivo que no las tiene enteras.
// El lector revisa el contenedor y los registros del libro y lee las celdas de esa misma secuencia, o
// rechaza el archivo con un mensaje que lo nombra (y una hoja que dice tener más filas o columnas de las
// que tiene un .xls). Un libro entero se sigue leyendo.
#include "PlanillaXlsPrueba.h"
#include "ProcesoAcotado.h"
#include "platform/LibroXls.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>

namespace {

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void Poner32(QByteArray& b, qsizetype lugar, quint32 v) { qToLittleEndian(v, b.data() + lugar); }

} // namespace

TEST(XlsDanados, UnContenedorCortadoODanadoSeRechazaSinLeerFueraDelArchivo) {
    QTemporaryDir dir;
    const QString entero = dir.filePath(QStringLiteral("cheques.xls"));
    EscribirXlsPrueba(entero, {{QStringLiteral("Banco"), QStringLiteral("Numero")}, {11, QStringLiteral("12345678")}, {7, 1500.5}});
    const QByteArray original = Leer(entero);
    ASSERT_GT(original.size(), 2048);
    // El contenedor de la prueba: cabecera, la tabla de sectores en el sector 0, el directorio en el
    // 1 y la secuencia del libro desde el 2.
    struct Caso {
        const char* que;
        std::function<QByteArray(QByteArray)> danar;
    };
    const Caso casos[] = {
        {"cortado a la mitad de la secuencia del libro", [](QByteArray b) { return b.left(2686); }},
        {"una cabecera que cuenta millones de sectores de la tabla",
         [](QByteArray b) {
             for (qsizetype p = 44; p < 512; p += 4) Poner32(b, p, 0xFFFFFFFF);
             return b;
         }},
        {"solo la cabecera", [](QByteArray b) { return b.left(512); }},
        {"la tabla de sectores fuera del archivo", [](QByteArray b) { Poner32(b, 76, 5000); return b; }},
        {"el directorio fuera del archivo", [](QByteArray b) { Poner32(b, 48, 5000); return b; }},
        {"la cadena del libro que vuelve sobre sí misma", [](QByteArray b) { Poner32(b, 512 + 4 * 3, 2); return b; }},
        {"la secuencia del libro más larga que su cadena", [](QByteArray b) { Poner32(b, 1024 + 128 + 120, 1'000'000); return b; }},
        {"el nombre de la hoja más largo que su registro",
         [](QByteArray b) {
             const qsizetype hoja = b.indexOf(QByteArray::fromHex("85000d00"));
             if (hoja > 0) b[hoja + 4 + 6] = char(0xFF);
             return b;
         }},
        {"el nombre de la hoja más largo que su registro, y ceros de más en el nombre del libro",
         [](QByteArray b) {
             const qsizetype hoja = b.indexOf(QByteArray::fromHex("85000d00"));
             if (hoja > 0) b[hoja + 4 + 6] = char(0xFF);
             b[1024 + 128 + 64] = 36;
             return b;
         }},
        {"un nombre de entrada del directorio más largo que su lugar",
         [](QByteArray b) {
             b[1024 + 128 + 64] = char(0xFF);
             b[1024 + 128 + 65] = char(0xFF);
             return b;
         }},
    };
    for (const Caso& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("danado.xls"));
        Escribir(ruta, c.danar(original));
        try {
            (void)LibroXls::LeerHoja(ruta);
            ADD_FAILURE() << "se leyó un libro con " << c.que;
        } catch (const ErrorXls& e) {
            EXPECT_TRUE(e.Mensaje().startsWith(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer").arg(ruta)))
                << c.que << ": " << e.what();
        }
    }
    EXPECT_EQ(LibroXls::LeerHoja(entero).value(2), (QVariantList{qint64(7), 1500.5}));
}

TEST(XlsDanados, LosLibrosQueEncontroElFuzzingSeRechazanNombrandoElArchivo) {
    // Cada uno hacía que FreeXL leyera fuera de lo que tiene (o pidiera gigabytes): cortados, con la
    // tabla de sectores sin fin, un nombre de entrada largo, un texto de celda más largo que su
    // registro, una hoja de millones de filas, la dimensión de la hoja al revés.
    const QDir hallazgos(QStringLiteral(ERP_FUENTES "/tests/fuzz/hallazgos/libro_xls"));
    const QStringList libros = hallazgos.entryList(QDir::Files);
    ASSERT_GE(libros.size(), 7);
    for (const QString& n : libros) {
        const QString ruta = hallazgos.filePath(n);
        try {
            (void)LibroXls::LeerHoja(ruta);
            ADD_FAILURE() << "se leyó " << n.toStdString();
        } catch (const ErrorXls& e) {
            EXPECT_TRUE(e.Mensaje().contains(ruta)) << e.what();
        }
    }
}

namespace {

/// El libro con la DIMENSION de su hoja cambiada por esos registros (los registros, recorridos de uno
/// en uno hasta el primero de tipo 0x0200).
QByteArray ConDimension(const QByteArray& libro, const QByteArray& registros) {
    for (qsizetype p = 0; p + 4 <= libro.size();) {
        const quint16 tipo = qFromLittleEndian<quint16>(libro.constData() + p), largo = qFromLittleEndian<quint16>(libro.constData() + p + 2);
        if (tipo == 0x0200) return libro.left(p) + registros + libro.mid(p + 4 + largo);
        p += 4 + largo;
    }
    return libro;
}

QByteArray Dimension(quint32 primeraFila, quint32 finFilas, quint16 primeraCol, quint16 finCols) {
    QByteArray d(14, '\0');
    qToLittleEndian(primeraFila, d.data());
    qToLittleEndian(finFilas, d.data() + 4);
    qToLittleEndian(primeraCol, d.data() + 8);
    qToLittleEndian(finCols, d.data() + 10);
    return RegistroXlsPrueba(0x0200, d);
}

/// Un registro LABEL en la celda A1 que dice traer 65.535 caracteres en sus 17 bytes.
QByteArray TextoMasLargoQueSuRegistro() {
    QByteArray d = QByteArray::fromHex("0000" "0000" "0f00" "ffff" "01");
    d += "ABCDEFGH";
    return RegistroXlsPrueba(0x0204, d);
}

/// La lectura de la primera hoja en un proceso aparte, con 30 segundos y 2 GB a lo sumo: el mensaje de
/// su ErrorXls, o sus filas como texto.
std::string LeerAcotado(const QString& ruta) {
    return EnProcesoAcotado(
        [&]() -> std::string {
            try {
                QStringList filas;
                for (const QVariantList& f : LibroXls::LeerHoja(ruta)) {
                    QStringList celdas;
                    for (const QVariant& v : f) celdas << v.toString();
                    filas << celdas.join(QLatin1Char('|'));
                }
                return filas.join(QLatin1Char('/')).toStdString();
            } catch (const ErrorXls& e) {
                return e.Mensaje().toStdString();
            }
        },
        2048, 30000);
}

} // namespace

TEST(XlsDanados, UnLibroConDosSecuenciasDelLibroEsUnDirectorioDanado) {
    // El directorio nombra dos veces la secuencia del libro (el nombre sin distinguir mayúsculas): antes
    // la revisión miraba la última y FreeXL leía la primera, y una hoja de 2^32 filas o un texto más
    // largo que su registro en la que no se revisaba tumbaba el programa. Ahora es un directorio dañado,
    // en cualquier orden, sin leer ninguna.
    QTemporaryDir dir;
    const QByteArray sano = LibroXlsPrueba({{QStringLiteral("Banco"), 11}});
    const QByteArray millones = ConDimension(sano, Dimension(0, 0xFFFFFFFF, 0, 1));
    const QByteArray textoLargo = LibroXlsPrueba({{QStringLiteral("Banco"), 11}}, TextoMasLargoQueSuRegistro());
    const QList<QPair<QString, QByteArray>> casos[] = {
        {{QStringLiteral("Workbook"), millones}, {QStringLiteral("Workbook"), sano}},
        {{QStringLiteral("Workbook"), sano}, {QStringLiteral("Workbook"), millones}},
        {{QStringLiteral("Workbook"), sano}, {QStringLiteral("WORKBOOK"), textoLargo}},
        {{QStringLiteral("workbook"), textoLargo}, {QStringLiteral("Workbook"), sano}},
        {{QStringLiteral("Book"), sano}, {QStringLiteral("BOOK"), millones}},
        {{QStringLiteral("Book"), sano}, {QStringLiteral("Workbook"), sano}, {QStringLiteral("book"), sano}},
    };
    for (const auto& secuencias : casos) {
        SCOPED_TRACE((secuencias[0].first + QLatin1Char(' ') + secuencias[1].first).toStdString());
        const QString ruta = dir.filePath(QStringLiteral("extracto.xls"));
        Escribir(ruta, ContenedorXlsPrueba(secuencias));
        EXPECT_EQ(LeerAcotado(ruta), QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer: está dañado o cortado "
                                                    "(su directorio nombra dos veces la secuencia del libro)")
                                         .arg(ruta)
                                         .toStdString());
    }
}

TEST(XlsDanados, UnLibroDeExcel97Y95SeLeeDeSuSecuenciaWorkbook) {
    // Guardado para Excel 97 y para Excel 5 y 95 a la vez, el libro trae "Workbook" y "Book": se lee
    // "Workbook", en cualquier orden; una sola secuencia se lee con su nombre en mayúsculas o minúsculas.
    QTemporaryDir dir;
    const QByteArray de97 = LibroXlsPrueba({{QStringLiteral("de Excel 97"), 97}}), de95 = LibroXlsPrueba({{QStringLiteral("de Excel 95"), 95}});
    const struct {
        QList<QPair<QString, QByteArray>> secuencias;
        std::string filas;
    } casos[] = {
        {{{QStringLiteral("Book"), de95}, {QStringLiteral("Workbook"), de97}}, "de Excel 97|97"},
        {{{QStringLiteral("Workbook"), de97}, {QStringLiteral("Book"), de95}}, "de Excel 97|97"},
        {{{QStringLiteral("WORKBOOK"), de97}}, "de Excel 97|97"},
        {{{QStringLiteral("book"), de95}}, "de Excel 95|95"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.secuencias[0].first.toStdString());
        const QString ruta = dir.filePath(QStringLiteral("extracto.xls"));
        Escribir(ruta, ContenedorXlsPrueba(c.secuencias));
        EXPECT_EQ(LeerAcotado(ruta), c.filas);
    }
}

TEST(XlsDanados, LaDimensionDeUnaHojaNoTomaMemoriaAntesDelLimite) {
    // Cada DIMENSION de 65.536 filas por 256 columnas hacía que FreeXL tomara unos 262 MB al abrir el
    // libro, antes de que se mirara el límite de celdas: diez en un archivo de 5 kB tomaban 2,6 GB. Ahora
    // la hoja se mide antes de tomar memoria: una es demasiado grande; más de una, una hoja dañada. Y un
    // texto que dice ser más largo que su registro es un registro dañado.
    QTemporaryDir dir;
    const QByteArray libro = LibroXlsPrueba({{QStringLiteral("Banco"), 11}});
    const QString ruta = dir.filePath(QStringLiteral("lista.xls"));
    const QString danado = QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer: está dañado o cortado (%2)");
    for (int veces : {1, 10, 100}) {
        SCOPED_TRACE(veces);
        QByteArray dimensiones;
        for (int i = 0; i < veces; ++i) dimensiones += Dimension(0, 65'536, 0, 256);
        Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"), ConDimension(libro, dimensiones)}}));
        EXPECT_EQ(LeerAcotado(ruta), veces == 1 ? QStringLiteral("La planilla %1 es demasiado grande para leerla: su hoja 1 ocupa 65536 filas por 256 "
                                                                 "columnas, más de 4000000 celdas. Ningún extracto ni lista de precios llega a "
                                                                 "tanto; revise que sea el archivo correcto.")
                                                      .arg(ruta)
                                                      .toStdString()
                                                : danado.arg(ruta, QStringLiteral("la dimensión de una hoja")).toStdString());
    }
    Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"), LibroXlsPrueba({{QStringLiteral("Banco")}}, TextoMasLargoQueSuRegistro())}}));
    EXPECT_EQ(LeerAcotado(ruta), danado.arg(ruta, QStringLiteral("un registro del libro")).toStdString());
}

TEST(XlsDanados, CadaClaseDeCeldaYLosTextosPartidosEnVariosRegistrosSeLeen) {
    // Los números RK (entero, con centésimos, double), MULRK, un texto propio de un byte por carácter,
    // un lógico, un error (una celda sin valor, no el número 1), una fecha; y los textos compartidos
    // partidos en registros CONTINUE, algunos seguidos de a un byte por carácter.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("cheques.xls"));
    const auto celda = [](quint16 tipo, quint16 fila, quint16 col, quint16 xf, const QByteArray& resto) {
        QByteArray d(6, '\0');
        qToLittleEndian(fila, d.data());
        qToLittleEndian(col, d.data() + 2);
        qToLittleEndian(xf, d.data() + 4);
        return RegistroXlsPrueba(tipo, d + resto);
    };
    const auto rk = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray mulrk = rk(0) + QByteArray::fromHex("0f00") + rk((1u << 2) | 2) + QByteArray::fromHex("0f00") + rk((2u << 2) | 2) +
                       QByteArray::fromHex("0f00") + rk((3u << 2) | 2) + QByteArray::fromHex("0200");
    qToLittleEndian<quint16>(2, mulrk.data());   // la fila 2 desde la columna 0
    const QByteArray celdas = celda(0x027E, 1, 0, 15, rk(quint32(-7 * 4) | 2)) + celda(0x027E, 1, 1, 15, rk((1234u << 2) | 3)) +
                              celda(0x027E, 1, 2, 15, rk(0x40040000)) + RegistroXlsPrueba(0x00BD, mulrk) +
                              celda(0x0204, 2, 3, 15, QByteArray::fromHex("0a0000") + "Sucursal \xD1") + celda(0x0205, 1, 3, 15, QByteArray::fromHex("0100")) +
                              celda(0x0205, 1, 4, 15, QByteArray::fromHex("2a01")) + celda(0x027E, 2, 4, 16, rk((45000u << 2) | 2));
    Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"),
                                         LibroXlsPrueba({{QStringLiteral("Banco"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {}, {}}, celdas)}}));
    EXPECT_EQ(LibroXls::LeerHoja(ruta), (QList<QVariantList>{{QStringLiteral("Banco")},
                                                             {qint64(-7), 12.34, 2.5, qint64(1)},
                                                             {qint64(1), qint64(2), qint64(3), QStringLiteral("Sucursal Ñ"), QDate(2023, 3, 15)}}));

    QList<QVariantList> filas;
    for (int i = 0; i < 300; ++i) filas << QVariantList{QStringLiteral("— Artículo n.º %1 de la sección %2, ñandú").arg(i).arg(i % 17)};
    Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"), LibroXlsPrueba(filas, {}, 100)}}));
    EXPECT_EQ(LibroXls::LeerHoja(ruta), filas);
}

namespace {

/// Una celda con fórmula (sin sus símbolos: el lector no la calcula) y el valor que guardó el libro.
QByteArray FormulaXls(quint16 fila, quint16 col, quint16 xf, const QByteArray& resultado) {
    QByteArray d;
    const auto u16 = [&d](quint16 v) { d.append(char(v & 0xFF)).append(char(v >> 8)); };
    u16(fila);
    u16(col);
    u16(xf);
    d.append(resultado);
    u16(0);
    d.append(QByteArray(4, '\0'));   // chn
    u16(0);                          // cce
    return RegistroXlsPrueba(0x0006, d);
}
QByteArray ResultadoNumero(double v) {
    QByteArray r(8, '\0');
    quint64 x = 0;
    std::memcpy(&x, &v, 8);
    qToLittleEndian(x, r.data());
    return r;
}
QByteArray ResultadoEspecial(quint8 tipo, quint8 valor) { return QByteArray(1, char(tipo)) + '\0' + char(valor) + QByteArray(3, '\0') + "\xFF\xFF"; }

} // namespace

TEST(XlsDanados, UnaFormulaValeLoQueElLibroGuardoDeSuUltimoCalculo) {
    // Un número (con el formato de fecha corta, una fecha), un texto en el registro STRING que sigue, un
    // lógico; un error no tiene valor. Un texto sin su registro STRING es un libro dañado.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("precios.xls"));
    const QByteArray formulas = FormulaXls(0, 1, 15, ResultadoNumero(1500.5)) + FormulaXls(0, 2, 15, ResultadoEspecial(0, 0)) +
                                RegistroXlsPrueba(0x0207, QByteArray("\x05\x00\x00", 3) + "TOTAL") +
                                FormulaXls(0, 3, 15, ResultadoEspecial(1, 1)) + FormulaXls(1, 0, 15, ResultadoEspecial(2, 0x2A)) +
                                FormulaXls(1, 1, 16, ResultadoNumero(46370)) + FormulaXls(1, 2, 15, ResultadoNumero(12));
    Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"),
                                         LibroXlsPrueba({{QStringLiteral("Arroz"), QVariant(), QVariant(), QVariant()}, {}}, formulas)}}));
    const QList<QVariantList> filas = LibroXls::LeerHoja(ruta);
    ASSERT_EQ(filas.size(), 2);
    ASSERT_EQ(filas[0].size(), 4);
    EXPECT_EQ(filas[0][1], QVariant(1500.5));
    EXPECT_EQ(filas[0][2], QVariant(QStringLiteral("TOTAL")));
    EXPECT_EQ(filas[0][3], QVariant(qint64(1)));
    ASSERT_EQ(filas[1].size(), 3);
    EXPECT_TRUE(filas[1][0].isNull());
    EXPECT_EQ(filas[1][1], QVariant(QDate(2026, 12, 14)));
    EXPECT_EQ(filas[1][2], QVariant(qint64(12)));

    Escribir(ruta, ContenedorXlsPrueba({{QStringLiteral("Workbook"),
                                         LibroXlsPrueba({{QStringLiteral("Arroz"), QVariant(), QVariant()}}, FormulaXls(0, 2, 15, ResultadoEspecial(0, 0)))}}));
    try {
        LibroXls::LeerHoja(ruta);
        ADD_FAILURE() << "un texto de fórmula sin su registro STRING se leyó";
    } catch (const ErrorXls& e) {
        EXPECT_NE(std::string(e.what()).find("el texto que dio una fórmula"), std::string::npos) << e.what();
    }
}
