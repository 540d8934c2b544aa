// Archivos de ancho fijo para los organismos: los formatos de campo, la medida de cada registro,
// la página 1252 con CR LF, los caracteres de control y los que la página no tiene, y el reemplazo
// conjunto de los archivos de una exportación. Los de campos separados: comillas dobladas, el
// separador dentro de un campo, los anchos medidos en la página y lo que cambió de cada campo.
#include "EntornoPrueba.h"
#include "platform/ArchivoFijo.h"
#include "platform/ArchivoSeparado.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace ArchivoFijo;

namespace {

void EscribirArchivoFijo(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ArchivoFijo, FormatosDeCampo) {
    struct Caso { QString obtenido; const char* esperado; };
    const Caso casos[] = {
        {Ceros(QStringLiteral("12"), 5, QStringLiteral("Pto.Vta")), "00012"},
        {Ceros(qint64(0), 3, QStringLiteral("Tipo")), "000"},
        {Blancos(QStringLiteral("PEÑA"), 6), "PEÑA  "},
        {Blancos(QStringLiteral("COOPERATIVA AGRICOLA"), 11), "COOPERATIVA"},
        {ImporteSinComa(123450, 15, QStringLiteral("Total")), "000000000123450"},
        {ImporteSinComa(-1230, 15, QStringLiteral("Total")), "-00000000001230"},
        {ImporteSinComa(0, 15, QStringLiteral("Total")), "000000000000000"},
        {ImporteConComa(123450, 16, QLatin1Char('.'), QStringLiteral("Importe")), "0000000001234.50"},
        {ImporteConComa(-1230, 16, QLatin1Char('.'), QStringLiteral("Importe")), "-000000000012.30"},
        {ImporteConComa(1250, 11, QLatin1Char(','), QStringLiteral("Importe")), "00000012,50"},
        {ImporteConComa(5, 6, QLatin1Char('.'), QStringLiteral("Importe")), "000.05"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, QString::fromUtf8(c.esperado));
}

TEST(ArchivoFijo, ControlesYCaracteresFueraDeLaPaginaSeMidenComoLosGuardaElArchivo) {
    // Un salto de línea o un tabulador es un blanco; un emoji (dos unidades UTF-16) es un "?"; una
    // letra con su acento aparte es la letra acentuada de la página. Cada uno ocupa una posición.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString nombre = QStringLiteral("PEREZ\nJUAN\tA") + emoji + QStringLiteral("Z");
    const struct { QString obtenido; QString esperado; } casos[] = {
        {Texto(nombre), QStringLiteral("PEREZ JUAN A?Z")},
        {Texto(QStringLiteral("A\r\nB\x7F") + QChar(0x2028) + QChar(0x85)), QStringLiteral("A  B   ")},
        {Texto(QStringLiteral("PEN") + QChar(0x0303) + QStringLiteral("A")), QStringLiteral("PEÑA")},
        {Blancos(nombre, 20), QStringLiteral("PEREZ JUAN A?Z      ")},
        {Blancos(emoji + emoji + QStringLiteral("ABC"), 4), QStringLiteral("??AB")},
        {Blancos(QStringLiteral("AB") + emoji, 3, QStringLiteral("Nombre")), QStringLiteral("AB?")},
        {BlancosIzquierda(emoji + QStringLiteral("1"), 4, QStringLiteral("Piso")), QStringLiteral("  ?1")},
        {Ceros(QStringLiteral("1") + emoji, 3, QStringLiteral("Nro")), QStringLiteral("01?")},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
    EXPECT_THROW(Blancos(emoji + emoji + emoji + emoji, 3, QStringLiteral("Nombre")), Error);

    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("CitiVen.txt"));
    {
        Exportacion exp;
        const int ia = exp.Archivo(a, 20);
        // Armado con Blancos o escrito tal cual: un registro queda en su renglón y con su largo.
        exp.Escribir(ia, Blancos(nombre, 20));
        exp.Escribir(ia, QStringLiteral("12345\r\n78\t0") + emoji + QString(8, QLatin1Char('X')));
        EXPECT_THROW(exp.Escribir(ia, nombre), Error);   // 14 posiciones de 20
        exp.Confirmar();
    }
    EXPECT_EQ(ContenidoArchivo(a), QByteArray("PEREZ JUAN A?Z      \r\n12345  78 0?XXXXXXXX\r\n"));

    // Un archivo de campos separados por tabuladores: el separador queda, el tabulador o el salto
    // de línea de un campo es un blanco.
    const QString t = dir.filePath(QStringLiteral("RETORNOS.Txt"));
    {
        Exportacion exp;
        const int it = exp.Archivo(t);
        exp.EscribirCampos(it, {QStringLiteral("nroctacte"), QStringLiteral("cliente")}, QLatin1Char('\t'), true);
        exp.EscribirCampos(it, {QStringLiteral("12"), nombre}, QLatin1Char(';'));
        exp.Confirmar();
    }
    EXPECT_EQ(ContenidoArchivo(t), QByteArray("nroctacte\tcliente\t\r\n12;PEREZ JUAN A?Z\r\n"));
}

TEST(ArchivoFijo, UnaFallaNombraElRegistroYSuParteUnaSolaVez) {
    const Error e = Error(QStringLiteral("El valor \"1000000000000.00\" no cabe en el campo Total (15 posiciones)"))
                        .Del(QStringLiteral("comprobante A 0003-00000012"), QStringLiteral(" PEREZ\nJUAN "));
    EXPECT_EQ(e.Mensaje(), QStringLiteral("El valor \"1000000000000.00\" no cabe en el campo Total (15 posiciones) "
                                          "(comprobante A 0003-00000012, PEREZ JUAN)"));
    EXPECT_EQ(e.Del(QStringLiteral("otro"), QStringLiteral("OTRA")).Mensaje(), e.Mensaje());
    EXPECT_EQ(Error(QStringLiteral("Falla")).Del(QStringLiteral("retención 15"), QString()).Mensaje(), QStringLiteral("Falla (retención 15)"));
}

TEST(ArchivoFijo, ValorQueNoCabeDetieneConMensaje) {
    try {
        Ceros(qint64(100000), 5, QStringLiteral("Punto de venta"));
        FAIL() << "debió detenerse";
    } catch (const Error& e) {
        EXPECT_TRUE(e.Mensaje().contains(QStringLiteral("Punto de venta"))) << e.Mensaje().toStdString();
        EXPECT_TRUE(e.Mensaje().contains(QStringLiteral("100000")));
    }
    EXPECT_THROW(Ceros(qint64(-1), 4, QStringLiteral("Nro")), Error);
    // 13 dígitos enteros caben positivos; negativos solo 12.
    EXPECT_NO_THROW(ImporteSinComa(999999999999999LL, 15, QStringLiteral("Total")));
    EXPECT_THROW(ImporteSinComa(-999999999999999LL, 15, QStringLiteral("Total")), Error);
    EXPECT_THROW(ImporteConComa(100000000, 6, QLatin1Char('.'), QStringLiteral("Importe")), Error);
}

TEST(ArchivoFijo, NombreSeguroQuedaEnLaCarpeta) {
    const struct { const char* nombre; const char* esperado; } casos[] = {
        {"RetIVA", "RetIVA"},
        {"Ret/../IVA", "Ret.IVA"},
        {"C:\\Windows\\x", "CWindowsx"},
        {"..\x01oculto", "oculto"},
    };
    for (const auto& c : casos) EXPECT_EQ(NombreSeguro(QString::fromLatin1(c.nombre)), QString::fromLatin1(c.esperado));
}

TEST(ArchivoFijo, EscribeEn1252ConCrLfYReemplazaJuntos) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("Compras.txt"));
    const QString b = dir.filePath(QStringLiteral("ComprasAlicuotas.txt"));
    EscribirArchivoFijo(a, "viejo A\r\n");
    {
        Exportacion exp;
        const int ia = exp.Archivo(a, 6);
        const int ib = exp.Archivo(b);
        exp.Escribir(ia, QStringLiteral("PEÑAé€"));
        exp.Escribir(ia, QStringLiteral("Ω12345"));     // sin lugar en 1252: "?"
        exp.Escribir(ib, QStringLiteral("libre"));
        EXPECT_EQ(exp.Registros(ia), 2);
        // Antes de confirmar nada cambió.
        EXPECT_EQ(ContenidoArchivo(a), QByteArray("viejo A\r\n"));
        EXPECT_FALSE(QFile::exists(b));
        exp.Confirmar();
    }
    EXPECT_EQ(ContenidoArchivo(a), QByteArray("PE\xD1" "A\xE9\x80\r\n?12345\r\n"));
    EXPECT_EQ(ContenidoArchivo(b), QByteArray("libre\r\n"));
    // No quedan temporales ni apartados.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(ArchivoFijo, FallaOCancelacionNoTocaLosAnteriores) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("RIVA.Txt"));
    EscribirArchivoFijo(a, "anterior\r\n");
    {
        Exportacion exp;
        const int ia = exp.Archivo(a, 58);
        EXPECT_THROW(exp.Escribir(ia, QStringLiteral("corto")), Error);   // registro mal medido
        // Se abandona sin confirmar (como tras una falla o "Cancelar").
    }
    EXPECT_EQ(ContenidoArchivo(a), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    Exportacion exp;
    EXPECT_THROW(exp.Archivo(dir.filePath(QStringLiteral("no-existe/x.txt"))), Error);
}

TEST(ArchivoSeparado, ComillasSeparadoresYAnchosPorLaReglaDelArchivo) {
    using namespace ArchivoSeparado;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // ";" con comillas: la comilla de adentro se dobla, el ";" entre comillas queda, el ancho se mide
    // en la página (el emoji es un "?": el campo sigue midiendo 8).
    Registro r(Regla::PuntoYComa());
    r.Campo(QStringLiteral("5"), QStringLiteral("Tipo"))
        .Relleno(QStringLiteral("EL \"TANO\"; SA"), 16, QStringLiteral("Nombre"), true)
        .Relleno(QStringLiteral("AB") + emoji, 8, QStringLiteral("Calle"), true)
        .Ancho(QStringLiteral("25/26"), 5, QStringLiteral("Cosecha"), true)
        .Campo(QStringLiteral("A\nB"), QStringLiteral("Obs"));
    EXPECT_EQ(r.Texto(), QStringLiteral("5;\"EL \"\"TANO\"\"; SA   \";\"AB?     \";\"25/26\";A B"));
    EXPECT_EQ(r.Valores().at(2), QStringLiteral("AB?     "));
    EXPECT_EQ(r.Cambiados(), (QStringList{QStringLiteral("Calle"), QStringLiteral("Obs")}));

    // Sin comillas, un ";" partiría el renglón: no cabe, con el campo y el valor; lo que no entra en
    // su ancho tampoco.
    struct Caso {
        std::function<void(Registro&)> campo;
        QString mensaje;
    };
    const Caso malos[] = {
        {[](Registro& x) { x.Campo(QStringLiteral("TRANSPORTES; SA"), QStringLiteral("Transportista")); },
         QStringLiteral("El valor \"TRANSPORTES; SA\" del campo Transportista lleva el separador \";\" del archivo")},
        {[](Registro& x) { x.Ancho(QStringLiteral("2025/2026"), 5, QStringLiteral("Cosecha"), true); },
         QStringLiteral("El valor \"2025/2026\" no cabe en el campo Cosecha (5 posiciones)")},
    };
    for (const Caso& c : malos) {
        Registro x(Regla::PuntoYComa());
        try {
            c.campo(x);
            ADD_FAILURE() << c.mensaje.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.Mensaje(), c.mensaje);
        }
    }

    // Tabulador sin comillas (la rendición): el tabulador, el salto de línea y lo que la página no
    // tiene cambian y quedan anotados por campo.
    Registro t(Regla::SinComillas(QLatin1Char('\t')));
    t.Campo(QStringLiteral("12"), QStringLiteral("MovCajaId"))
        .Campo(QStringLiteral("Cuota\tmarzo"), QStringLiteral("Nota"))
        .Campo(QString::fromUtf8("ñandú ✓"), QStringLiteral("Detalle"))
        .Campo(QStringLiteral("PEN") + QChar(0x0303) + QStringLiteral("A"), QStringLiteral("Nombre"));
    EXPECT_EQ(t.Texto(), QString::fromUtf8("12\tCuota marzo\tñandú ?\tPEÑA"));
    EXPECT_EQ(t.Cambiados(), (QStringList{QStringLiteral("Nota"), QStringLiteral("Detalle")})) << "la letra con su acento aparte no cambia";
}

TEST(ArchivoFijo, DigitosSoloAceptaCifras) {
    EXPECT_EQ(Digitos(QStringLiteral("4567"), 6, QStringLiteral("Establecimiento")), QStringLiteral("004567"));
    for (const char* malo : {"12;45", "12A45", "1234567"}) EXPECT_THROW(Digitos(QString::fromLatin1(malo), 6, QStringLiteral("Establecimiento")), Error) << malo;
}
