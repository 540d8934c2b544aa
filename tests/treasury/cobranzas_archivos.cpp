// Los archivos de pagos de los tres entes recaudadores leídos sin base: filas, fechas, importes y
// referencias; los renglones que se saltean; el primer renglón de "BANCO ROELA"; el afiliado de
// "CONVENIO"; el mensaje del renglón mal formado; y archivos mutados que nunca rompen la lectura.
#include "cobranzas_prueba.h"
#include <gtest/gtest.h>
#include <QRandomGenerator>

using namespace CobranzasPrueba;
using namespace ArchivosCobranza;

namespace {

QString TextoPago(const Pago& p) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(p.fila)
        .arg(p.cuentaArchivo)
        .arg(p.nroCtaCte)
        .arg(p.fechaPago.toString(QStringLiteral("dd/MM/yyyy")), p.fechaVcto.toString(QStringLiteral("dd/MM/yyyy")), p.importe.Texto(2),
             p.referencia.trimmed());
}
QStringList Todos(const Lectura& l) {
    QStringList r;
    for (const auto& p : l.pagos) r << TextoPago(p);
    return r;
}

QByteArray ArchivoRoela() {
    return Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 12345, 1234, "REF-UNO") + QByteArray(1200, 'Z'), LineaRoela(PagoCob, VenceCob, 0, 1234, "REF-CERO"),
                   LineaRoela(PagoCob.addDays(1), VenceCob, 100, 56, "REF-TRES")});
}
QByteArray ArchivoLink() {
    return Lineas({LinkCabecera(QDate(2024, 3, 5)), LineaLink("LNK001", 1234, 15050, QDate(2024, 3, 4), "A"), "2 TOTALES 000000015050",
                   LineaLink("LNK002", 56, 100, QDate(2024, 3, 3), "B")});
}
QByteArray ArchivoConvenio() {
    return Lineas({ConvenioCabecera(QDate(2024, 3, 1)), LineaConvenio(42, 10000, QDate(2024, 2, 28)), "3 TOTALES", LineaConvenio(7, 1, QDate(2024, 2, 29))});
}

TEST(ArchivosCobranza, LeeLosTresEntes) {
    const Lectura r = Leer(Roela, ArchivoRoela());
    ASSERT_TRUE(r.Ok());
    // El primer renglón pierde sus tres letras y se lee hasta 1000; el de importe cero cuenta como fila.
    EXPECT_EQ(Todos(r), (QStringList{"1|00001234|1234|10/03/2024|15/03/2024|123.45|REF-UNO", "3|00000056|56|11/03/2024|15/03/2024|1.00|REF-TRES"}));
    EXPECT_EQ(r.pagos[0].referencia.size(), 59);

    const Lectura l = Leer(Bancor, ArchivoLink());
    ASSERT_TRUE(l.Ok());
    // El encabezado es el vencimiento; el renglón "2" no cuenta.
    EXPECT_EQ(Todos(l), (QStringList{"1|00001234|1234|04/03/2024|05/03/2024|150.50|" + QString::fromLatin1(LineaLink("LNK001", 1234, 15050, QDate(2024, 3, 4), "A").left(67)).trimmed(),
                                     "2|00000056|56|03/03/2024|05/03/2024|1.00|" + QString::fromLatin1(LineaLink("LNK002", 56, 100, QDate(2024, 3, 3), "B").left(67)).trimmed()}));

    const Lectura c = Leer(Convenio, ArchivoConvenio());
    ASSERT_TRUE(c.Ok());
    // El afiliado 0042 es la cuenta 420000; el año de dos cifras es del 2000; la referencia es el renglón.
    EXPECT_EQ(Todos(c), (QStringList{"1|00420000|420000|28/02/2024|01/03/2024|100.00|" + QString::fromLatin1(LineaConvenio(42, 10000, QDate(2024, 2, 28))),
                                     "2|00070000|70000|29/02/2024|01/03/2024|0.01|" + QString::fromLatin1(LineaConvenio(7, 1, QDate(2024, 2, 29)))}));
}

TEST(ArchivosCobranza, FinesDeRenglonYRenglonesMalFormados) {
    // CR solo y LF solo leen lo mismo que CR LF.
    for (const QByteArray& fin : {QByteArray("\r"), QByteArray("\n")}) {
        QByteArray b = ArchivoLink();
        b.replace("\r\n", fin);
        EXPECT_EQ(Todos(Leer(Bancor, b)), Todos(Leer(Bancor, ArchivoLink())));
    }
    struct Caso {
        int medio;
        QByteArray contenido;
        int linea;
        const char* campo;
    };
    const Caso casos[] = {
        {Roela, Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 100, 1, "A"), LineaRoela(PagoCob, VenceCob, 100, 1, "B").replace(4, 4, "0230")}), 2, "fecha"},
        {Roela, Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 100, 1, "A").replace(27, 2, "1O")}), 1, "importe"},
        {Roela, Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 100, 1, "A").left(40)}), 1, "afiliado"},
        {Bancor, Lineas({"HDR02024131", LineaLink("L", 1, 1, PagoCob, "")}), 1, "fecha"},
        {Bancor, Lineas({LinkCabecera(VenceCob), LineaLink("L", 1, 1, PagoCob, ""), LineaLink("L", 1, 1, PagoCob, "").replace(8, 1, "x")}), 3, "afiliado"},
        {Convenio, Lineas({ConvenioCabecera(VenceCob), LineaConvenio(1, 5, QDate(2024, 2, 28)).replace(26, 6, "240231")}), 2, "fecha"},
        {Convenio, Lineas({ConvenioCabecera(VenceCob), LineaConvenio(1, 5, PagoCob).left(20)}), 2, "importe"},
        {Bancor, QByteArray(), 1, "fecha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        const Lectura l = Leer(c.medio, c.contenido);
        EXPECT_FALSE(l.Ok());
        EXPECT_TRUE(l.pagos.empty());
        EXPECT_EQ(l.Mensaje(), QStringLiteral("Línea %1 del archivo: el campo %2 no es válido. No se importó ningún pago.")
                                   .arg(c.linea)
                                   .arg(QLatin1String(c.campo)));
    }
}

// Mutaciones con semilla fija de los tres archivos: la lectura nunca se rompe, y o lee pagos
// válidos o rechaza con el renglón y el campo.
TEST(ArchivosCobranza, MutacionesNuncaRompenLaLectura) {
    QRandomGenerator azar(20240315);
    const std::pair<int, QByteArray> bases[] = {{Roela, ArchivoRoela()}, {Bancor, ArchivoLink()}, {Convenio, ArchivoConvenio()}};
    int rechazados = 0, leidos = 0;
    for (int vuelta = 0; vuelta < 600; ++vuelta) {
        const auto& [medio, original] = bases[vuelta % 3];
        QByteArray b = original;
        switch (azar.bounded(7)) {
        case 0: b.truncate(azar.bounded(b.size() + 1)); break;                           // cortado
        case 1: b.insert(azar.bounded(b.size() + 1), QByteArray(azar.bounded(1, 40), '9')); break;   // alargado
        case 2: b[azar.bounded(b.size())] = char('A' + azar.bounded(26)); break;           // una letra
        case 3: b.replace("\r\n", "\r"); b[azar.bounded(b.size())] = '9'; break;         // CR solo
        case 4: b.clear(); break;                                                        // vacío
        case 5:
            b.resize(azar.bounded(1, 400));
            for (auto& x : b) x = char(azar.bounded(256));
            break;                                                                       // bytes al azar
        default: b.replace(QByteArray("20240"), QByteArray("20249")); break;            // fechas imposibles
        }
        const Lectura l = Leer(medio, b);
        if (l.Ok()) {
            ++leidos;
            for (const auto& p : l.pagos) {
                EXPECT_TRUE(p.fechaPago.isValid());
                EXPECT_TRUE(p.fechaVcto.isValid());
                EXPECT_GE(p.importe, Importe());
            }
        } else {
            ++rechazados;
            EXPECT_TRUE(l.pagos.empty());
            EXPECT_GE(l.lineaError, 1);
            EXPECT_TRUE(QStringList({"fecha", "importe", "afiliado"}).contains(l.campoError)) << l.campoError.toStdString();
        }
    }
    EXPECT_GT(rechazados, 0);
    EXPECT_GT(leidos, 0);
}

} // namespace
