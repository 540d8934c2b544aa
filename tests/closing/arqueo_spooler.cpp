// El intercambio con el spooler de la impresora fiscal: bytes de los pedidos, copia completa,
// respuesta del estado del cajón y la pausa.
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "invoicing/SpoolerFiscal.h"
#include "invoicing/clsFacturador.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Spooler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        anterior_ = Entorno::CarpetaDatos();
        Entorno::SetCarpetaDatos(ruta(QStringLiteral("datos")));
        QDir().mkpath(ruta(QStringLiteral("datos")));
        QDir().mkpath(ruta(QStringLiteral("fiscal/spool")));
        QDir().mkpath(ruta(QStringLiteral("fiscal/rfiscal")));
        s_.RutaFiscal = ruta(QStringLiteral("fiscal")) + QLatin1Char('/');
        s_.CarpetaFiscal = QStringLiteral("spool");
    }
    void TearDown() override { Entorno::SetCarpetaDatos(anterior_); }
    QString ruta(const QString& r) const { return dir_.path() + QLatin1Char('/') + r; }
    static QByteArray leer(const QString& archivo) {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    }
    static void escribir(const QString& archivo, const QByteArray& b) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    QTemporaryDir dir_;
    QString anterior_;
    SpoolerFiscal s_;
};

TEST_F(Spooler, BytesDeLosPedidosYCopiaCompleta) {
    escribir(ruta(QStringLiteral("fiscal/spool/fiscal.txt")), QByteArray("viejo pedido mucho mas largo\r\n"));
    s_.AbrirCajon();
    s_.CierreDiario(QLatin1Char('Z'));
    EXPECT_EQ(leer(ruta(QStringLiteral("fiscal/spool/cajon.erp"))), QByteArray("{\r\n"));
    EXPECT_EQ(leer(ruta(QStringLiteral("fiscal/spool/fiscal.txt"))), QByteArray("9\x1cZ\r\n"));
    s_.CierreDiario(QLatin1Char('X'));
    EXPECT_EQ(leer(ruta(QStringLiteral("fiscal/spool/fiscal.txt"))), QByteArray("9\x1cX\r\n"));
    // Lo preparado queda en la carpeta de datos; en la del spooler, solo pedidos completos.
    EXPECT_EQ(leer(ruta(QStringLiteral("datos/fiscal.txt"))), QByteArray("9\x1cX\r\n"));
    EXPECT_EQ(QDir(ruta(QStringLiteral("fiscal/spool"))).entryList(QDir::Files), (QStringList{"cajon.erp", "fiscal.txt"}));

    // Sin carpeta de spooler: error y nada copiado.
    s_.CarpetaFiscal = QStringLiteral("no_existe");
    EXPECT_THROW(s_.CierreDiario(QLatin1Char('Z')), ErrorErp);
    // Carpeta vacía: la del spooler es RutaFiscal misma.
    s_.CarpetaFiscal.clear();
    s_.AbrirCajon();
    EXPECT_EQ(leer(ruta(QStringLiteral("fiscal/cajon.erp"))), QByteArray("{\r\n"));
}

TEST_F(Spooler, EstadoDelCajon) {
    const QString respuesta = ruta(QStringLiteral("fiscal/rfiscal/STATUS.ANS"));
    EXPECT_EQ(s_.ArchivoRespuesta(), respuesta);
    struct Caso {
        QByteArray linea;
        bool cerrado;
    };
    for (const Caso& c : {Caso{"xx00\r\n", true}, Caso{"xx01\r\n", false}, Caso{"a00\r\n", true}, Caso{"00\r\n", true}, Caso{"0001\r\n", false}}) {
        int pausas = 0;
        // El spooler falso responde en la tercera mirada; una respuesta vieja se borra antes de pedir.
        escribir(respuesta, "vieja00");
        s_.Pausa = [&](double segundos) {
            EXPECT_EQ(segundos, 1.0);
            EXPECT_FALSE(QFile::exists(respuesta) && pausas == 0 && leer(respuesta) == "vieja00");
            if (++pausas == 3) escribir(respuesta, c.linea);
        };
        EXPECT_EQ(s_.CajonCerrado(), c.cerrado) << c.linea.constData();
        EXPECT_EQ(pausas, 3);
        EXPECT_EQ(leer(ruta(QStringLiteral("fiscal/spool/status.erp"))), QByteArray("*\r\n"));
    }
    // Sin respuesta: error después de la décima mirada.
    QFile::remove(respuesta);
    int pausas = 0;
    s_.Pausa = [&](double) { ++pausas; };
    EXPECT_THROW(s_.CajonCerrado(), ErrorErp);
    EXPECT_EQ(pausas, 10);
    // Con la carpeta del spooler "rfiscal" pedido y respuesta comparten carpeta.
    s_.CarpetaFiscal = QStringLiteral("rfiscal");
    s_.Pausa = [&](double) { escribir(respuesta, "1200"); };
    EXPECT_TRUE(s_.CajonCerrado());
    EXPECT_TRUE(QFile::exists(ruta(QStringLiteral("fiscal/rfiscal/status.erp"))));
}

TEST_F(Spooler, PausaConRelojMonotono) {
    QElapsedTimer t;
    t.start();
    clsFacturador::DELAY(0);
    clsFacturador::DELAY(-5);
    EXPECT_LT(t.elapsed(), 50);
    // El reloj del sistema en la medianoche no la alarga: la pausa no mira la hora del día.
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 990)); });
    t.restart();
    clsFacturador::DELAY(0.05);
    Entorno::SetReloj({});
    EXPECT_GE(t.elapsed(), 45);
    EXPECT_LT(t.elapsed(), 1000);
}

} // namespace
