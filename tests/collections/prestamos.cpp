// Préstamos en cuotas francesas: el calculador (cuota y cuadro de marcha) y el liquidador (la cuota
// siguiente de los préstamos con saldo en la última liquidación y su grabación con fecha de pago).
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "collections/FrmPrestamos.h"
#include "collections/basPrestamos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include <QLabel>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

QStringList FilasPrestamo(const Grilla& g, int cols) {
    QStringList filas;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList c;
        for (int k = 0; k < cols; ++k) c << g.TextMatrix(r, k);
        filas << c.join(QLatin1Char('|'));
    }
    return filas;
}

class CalculadorPrestamos : public PruebaBase {
protected:
    /// Escribe el monto, la tasa y las cuotas en la ventana y pulsa "Calcular".
    static void Calcular(FrmPrestamosCalc& w, const QString& monto, const QString& tasa, const QString& cuotas) {
        w.TxtMonto()->setText(monto);
        w.TxtTasa()->setText(tasa);
        w.TxtCuotas()->setText(cuotas);
        w.CmdCalcular()->click();
    }
};

TEST_F(CalculadorPrestamos, CuotaFrancesaYCuadroDeMarcha) {
    FrmPrestamosCalc w;
    Calcular(w, QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("12"));
    EXPECT_EQ(w.LblCuota()->text(), QStringLiteral("La cuota mensual es: 888.487886783417"));
    const QStringList filas = FilasPrestamo(*w.Grid(), 5);
    ASSERT_EQ(filas.size(), 12);
    EXPECT_EQ(filas.first(), "1|100|788.49|888.49|9211.51");
    EXPECT_EQ(filas.last(), "12|8.8|879.69|888.49|0");
    double tasa = 12;
    EXPECT_NEAR(w.CalcularCuotaFrances(10000, tasa, 12), 888.4878867834, 1e-9);
    EXPECT_DOUBLE_EQ(tasa, 0.01) << "la tasa vuelve mensual";
}

// La cuota se muestra con todas sus cifras, sin separador de miles; el cuadro, en centavos con la
// mitad al centavo par, como número llano.
TEST_F(CalculadorPrestamos, LaCuotaConTodasSusCifrasYElCuadroEnCentavosLlanos) {
    struct { const char* monto; const char* tasa; const char* cuotas; const char* texto; } casos[] = {
        {"1000000", "24", "12", "La cuota mensual es: 94559.5966229514"},
        {"120000", "0.0001", "12", "La cuota mensual es: 10000.0054156037"},
        {"100", "12", "1", "La cuota mensual es: 101"},
    };
    for (const auto& c : casos) {
        FrmPrestamosCalc w;
        Calcular(w, QString::fromUtf8(c.monto), QString::fromUtf8(c.tasa), QString::fromUtf8(c.cuotas));
        EXPECT_EQ(w.LblCuota()->text(), QString::fromUtf8(c.texto)) << c.monto;
    }
    FrmPrestamosCalc w;
    Calcular(w, QStringLiteral("1000000"), QStringLiteral("24"), QStringLiteral("12"));
    EXPECT_EQ(FilasPrestamo(*w.Grid(), 5).first(), "1|20000|74559.6|94559.6|925440.4");
    // Centavos con la mitad al par, sin separador de miles ni ceros de sobra.
    EXPECT_EQ(basPrestamos::TextoCuadro(1234.125), QString("1234.12"));
    EXPECT_EQ(basPrestamos::TextoCuadro(-0.001), QString("0"));
}

TEST_F(CalculadorPrestamos, ValoresQueNoSonNumerosOTasaCeroSeAvisan) {
    const char* casos[][3] = {{"10000", "0", "12"}, {"diez mil", "12", "12"}, {"10000", "12", "0"}, {"10000", "", "12"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c[0] + std::string("/") + c[1] + "/" + c[2]);
        dialogos().Limpiar();
        FrmPrestamosCalc w;
        Calcular(w, QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), QString::fromUtf8(c[2]));
        EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Ingrese valores numéricos y una tasa mayor que cero")));
        EXPECT_EQ(w.Grid()->Rows(), 1);
    }
}

// Un monto que un importe no puede tener no se calcula: se dice el mayor importe que admite el
// programa y no hay cuota ni cuadro (con 21 cifras la ventana decía "La cuota mensual es:
// 1.00462085472963e+20" y llenaba el cuadro con cifras como 27886137435811110912). Tampoco una tasa
// que da una cuota así.
TEST_F(CalculadorPrestamos, UnMontoQueNoCabeEnUnImporteNoSeCalcula) {
    const struct {
        const char *monto, *tasa, *sujeto;
    } casos[] = {
        {"123456789012345678901", "12", "El MONTO PRESTAMO \"123456789012345678901\""},
        {"922337203685478", "12", "El MONTO PRESTAMO \"922337203685478\""},
        {"1e20", "12", "El MONTO PRESTAMO \"1e20\""},
        {"-1,000,000,000,000,000", "12", "El MONTO PRESTAMO \"-1,000,000,000,000,000\""},
        {"1000000", "1e13", "La cuota mensual"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.monto) + " al " + c.tasa);
        dialogos().Limpiar();
        FrmPrestamosCalc w;
        Calcular(w, QString::fromUtf8(c.monto), QString::fromUtf8(c.tasa), QStringLiteral("12"));
        EXPECT_EQ(dialogos().Textos(), QStringList{Importe::DemasiadoGrande(QString::fromLatin1(c.sujeto))});
        EXPECT_EQ(w.LblCuota()->text(), QString());
        EXPECT_EQ(w.Grid()->Rows(), 1);
    }
    // Hasta el mayor, se calcula.
    dialogos().Limpiar();
    FrmPrestamosCalc w;
    Calcular(w, QStringLiteral("922337203685477"), QStringLiteral("12"), QStringLiteral("12"));
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_TRUE(w.LblCuota()->text().startsWith(QStringLiteral("La cuota mensual es: 8194"))) << w.LblCuota()->text().toStdString();
    EXPECT_EQ(w.Grid()->Rows(), 13);
}

// Una cantidad de cuotas que no es un entero corto (hasta 32767) no se vuelve otra ni arma un cuadro
// sin fin; una de las de siempre sí se calcula.
TEST_F(CalculadorPrestamos, UnaCantidadDeCuotasDemasiadoGrandeNoSeCalcula) {
    for (const char* cuotas : {"1e12", "4294967297", "32768"}) {
        SCOPED_TRACE(cuotas);
        dialogos().Limpiar();
        FrmPrestamosCalc w;
        Calcular(w, QStringLiteral("10000"), QStringLiteral("12"), QString::fromUtf8(cuotas));
        ASSERT_EQ(dialogos().Textos().size(), 1);
        EXPECT_TRUE(dialogos().Textos().first().startsWith(
            QStringLiteral("La CANTIDAD DE CUOTAS \"%1\" es demasiado grande").arg(QString::fromLatin1(cuotas))));
        EXPECT_EQ(w.LblCuota()->text(), QString());
        EXPECT_EQ(w.Grid()->Rows(), 1);
    }
    dialogos().Limpiar();
    FrmPrestamosCalc w;
    Calcular(w, QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("360"));
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_EQ(w.Grid()->Rows(), 361);
}

// Todo cuadro termina en saldo cero, a cualquier tasa y en cualquier cantidad de cuotas: ningún
// interés pasa de la cuota, ningún saldo es negativo ni sube, y cada renglón resta su capital del
// saldo anterior. Restando renglón a renglón, el error de la cuota sin redondear crecía (1 + i) por
// mes: 1.000.000 al 120 % en 360 cuotas terminaba con 44.196,74 de saldo, 50.000.000 al 150 % en 240
// con −13.403,03 y 1.000 al 1000 % en 360 mostraba intereses de −1,9·10^81. El liquidador toma el
// primer renglón del mismo cuadro sobre lo que falta: liquidado mes a mes, también termina en cero.
TEST_F(CalculadorPrestamos, TodoCuadroTerminaEnSaldoCeroSinInteresesMayoresQueLaCuota) {
    const struct {
        double monto, tasa;
        int cuotas;
    } casos[] = {
        {10000, 12, 12},        {1000000, 120, 240},   {1000000, 120, 360}, {50000000, 150, 240},
        {1000000, 200, 120},    {1000, 1000, 360},     {922337203685, 300, 600}, {1000000, 0.0001, 360},
        {123456.78, 45, 9000}, {100, 12, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.monto) + " al " + std::to_string(c.tasa) + " en " + std::to_string(c.cuotas));
        FrmPrestamosCalc w;
        Calcular(w, QString::number(c.monto, 'f', 2), QString::number(c.tasa, 'g', 10), QString::number(c.cuotas));
        const QStringList filas = FilasPrestamo(*w.Grid(), 5);
        ASSERT_EQ(filas.size(), c.cuotas);
        EXPECT_TRUE(filas.last().endsWith(QStringLiteral("|0"))) << filas.last().toStdString();
        double anterior = c.monto;
        int fallas = 0;
        for (const QString& f : filas) {
            const QStringList v = f.split(QLatin1Char('|'));
            const double interes = v[1].toDouble(), capital = v[2].toDouble(), cuota = v[3].toDouble(), saldo = v[4].toDouble();
            const bool bien = interes >= 0 && capital >= 0 && interes <= cuota && saldo >= 0 && saldo <= anterior &&
                              std::abs(anterior - capital - saldo) <= 0.0151 + 1e-12 * anterior;
            if (!bien && fallas++ < 3) ADD_FAILURE() << f.toStdString() << " (saldo anterior " << anterior << ")";
            anterior = saldo;
        }
        // El liquidador, mes a mes sobre el saldo y las cuotas que faltan, como lo graba (en centavos).
        frmPrestamosLiq liq;
        double saldo = c.monto;
        for (int falta = c.cuotas; falta >= 1 && c.cuotas <= 600; --falta) {
            double tasa = c.tasa, interes = 0, capital = 0, despues = 0;
            const double cuota = liq.CalcularCuotaFrances(saldo, tasa, falta, 1, interes, capital, despues);
            ASSERT_LE(interes, cuota * (1 + 1e-12)) << "faltan " << falta;
            ASSERT_GE(despues, 0) << "faltan " << falta;
            saldo = std::nearbyint(despues * 100) / 100;
        }
        if (c.cuotas <= 600) EXPECT_EQ(saldo, 0);
    }
}

// Una cantidad de cuotas que no es un número entero no se calcula (antes 1.5 daba una sola cuota sin
// decirlo); las cifras se leen enteras ("10.000,50" es 10000.50 y "1,500" 1500, nunca su comienzo).
TEST_F(CalculadorPrestamos, UnaCantidadDeCuotasQueNoEsEnteraNoSeCalcula) {
    for (const char* cuotas : {"1.5", "12,5", "0.1"}) {
        SCOPED_TRACE(cuotas);
        dialogos().Limpiar();
        FrmPrestamosCalc w;
        Calcular(w, QStringLiteral("10000"), QStringLiteral("12"), QString::fromLatin1(cuotas));
        EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("La CANTIDAD DE CUOTAS \"%1\" no es un número entero").arg(QLatin1String(cuotas))});
        EXPECT_EQ(w.LblCuota()->text(), QString());
        EXPECT_EQ(w.Grid()->Rows(), 1);
    }
    for (const auto& [monto, cuotas] : {std::pair{"10000,00", "12"}, std::pair{"10,000", "12.0"}}) {
        SCOPED_TRACE(monto);
        dialogos().Limpiar();
        FrmPrestamosCalc w;
        Calcular(w, QLatin1String(monto), QStringLiteral("12"), QLatin1String(cuotas));
        EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();
        EXPECT_EQ(w.Grid()->Rows(), 13);
        EXPECT_EQ(w.Grid()->TextMatrix(1, 1), "100");
    }
    dialogos().Limpiar();
    FrmPrestamosCalc w;
    Calcular(w, QStringLiteral("10000abc"), QStringLiteral("12"), QStringLiteral("12"));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Ingrese valores numéricos y una tasa mayor que cero")));
    EXPECT_EQ(w.Grid()->Rows(), 1);
}

class LiquidadorPrestamos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 15), QTime(10, 0)); });
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO TipoCredito (IdTipoCredito, Nombre) VALUES (1, 'PERSONAL')"));
        socios = crearCategoria(QStringLiteral("SOCIOS"));
        const qint64 otros = crearCategoria(QStringLiteral("OTROS"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO TasaCredito (idTipoCredito, idTipoAfiliado, TNA) VALUES (1, ?, 12)"), {socios});
        perez = prestamo("PEREZ", 15, socios, 12, 0, 10000, "01/03/2024");
        prestamo("LOPEZ", 16, socios, 12, 3, 5000, "01/02/2024");   // de una liquidación anterior
        prestamo("RUIZ", 17, socios, 12, 12, 0, "01/03/2024");      // cancelado
        ultima = prestamo("SOSA", 18, socios, 12, 11, 879.69, "01/03/2024");
        prestamo("VEGA", 19, otros, 12, 0, 1000, "01/03/2024");     // sin tasa para su categoría
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaConBase::TearDown();
    }
    qint64 prestamo(const char* nombre, qint64 nro, qint64 categoria, int cuotas, int cuota, double saldo, const char* fecha) {
        const qint64 cliente = crearCliente(ClientePrueba(QString::fromLatin1(nombre)).nro(nro).categoria(categoria));
        const qint64 id = crearFila(QStringLiteral("Credito"), QStringLiteral("idcredito"),
                                    {{QStringLiteral("IdTipoCredito"), 1}, {QStringLiteral("idAfiliado"), cliente},
                                     {QStringLiteral("monto"), 10000}, {QStringLiteral("CUOTAS"), cuotas}});
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO CreditoDetalle (IDCredito, Saldo, Cuota, FechaPago, Afiliado, IDEstadoCreditoDetalle) VALUES (?, ?, ?, ?, ?, 1)"),
            {id, saldo, cuota, QDateTime(Formato::LeerFecha(QString::fromLatin1(fecha)), QTime(0, 0)), nro});
        return id;
    }
    qint64 socios = 0, perez = 0, ultima = 0;
};

TEST_P(LiquidadorPrestamos, ListaLaCuotaSiguienteDeLosPrestamosDeLaUltimaFecha) {
    frmPrestamosLiq w;
    w.Command(QStringLiteral("Calcular"))->click();
    EXPECT_EQ(FilasPrestamo(*w.Grid(), 12),
              (QStringList{"15|PEREZ|PERSONAL|10,000.00|12|9,211.51|1|100.00|788.49|888.49|12.00|" + QString::number(perez),
                           "18|SOSA|PERSONAL|10,000.00|12|0.00|12|8.80|879.69|888.49|12.00|" + QString::number(ultima)}));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Préstamos sin tasa o sin cuotas pendientes: 19")));
}

TEST_P(LiquidadorPrestamos, LaFechaDePagoDebeSerPosteriorAHoy) {
    frmPrestamosLiq w;
    w.Command(QStringLiteral("Calcular"))->click();
    const int antes = ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CreditoDetalle")).toInt();
    const struct { const char* fecha; const char* mensaje; } casos[] = {
        {"15/04/2024", "Fecha de pago incorrecta"}, {"01/04/2024", "Fecha de pago incorrecta"}, {"31/02/2024", "Debe ingresar una fecha valida"},
        {"mañana", "Debe ingresar una fecha valida"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        dialogos().ResponderEntrada(QString::fromUtf8(c.fecha));
        w.Command(QStringLiteral("Grabar"))->click();
        EXPECT_TRUE(Mostro(dialogos(), QString::fromLatin1(c.mensaje)));
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CreditoDetalle")).toInt(), antes);
    }
}

TEST_P(LiquidadorPrestamos, GrabaLaLiquidacionConEstadoTresAlSaldoCero) {
    frmPrestamosLiq w;
    w.Command(QStringLiteral("Calcular"))->click();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("15/05/2024"));
    w.Command(QStringLiteral("Grabar"))->click();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Proceso Realizado")));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Saldo, Cuota, Valor, Intereses, Capital, FechaPago, TNA, Afiliado, "
                                                             "IDTipoCreditoDetalle, IDEstadoCreditoDetalle FROM CreditoDetalle "
                                                             "WHERE FechaPago > ? ORDER BY Afiliado"),
                                              {QDateTime(QDate(2024, 4, 1), QTime(0, 0))}),
                         {"Saldo:N", "Cuota", "Valor:N", "Intereses:N", "Capital:N", "FechaPago", "TNA:N", "Afiliado",
                          "IDTipoCreditoDetalle", "IDEstadoCreditoDetalle"}),
              (QStringList{"9211.51|1|888.49|100.00|788.49|15/05/2024|12.00|15|1|1",
                           "0.00|12|888.49|8.80|879.69|15/05/2024|12.00|18|1|3"}));
    // La próxima liquidación sigue desde la grabada: el saldado ya no aparece.
    w.Command(QStringLiteral("Calcular"))->click();
    ASSERT_EQ(w.Grid()->Rows(), 2);
    EXPECT_EQ(w.Grid()->TextMatrix(1, 6), "2");
}

TEST_P(LiquidadorPrestamos, UnaFallaAlGrabarNoDejaNada) {
    frmPrestamosLiq w;
    w.Command(QStringLiteral("Calcular"))->click();
    RechazarEnBase(bases().Cadena(), "INSERT", "CreditoDetalle", "NEW.Afiliado = 18");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("15/05/2024"));
    w.Command(QStringLiteral("Grabar"))->click();
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Realizado")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CreditoDetalle WHERE FechaPago > ?"), {QDateTime(QDate(2024, 4, 1), QTime(0, 0))})
                  .toInt(),
              0);
    EXPECT_FALSE(basConexiones::HayTransaccion());
}

} // namespace

ERP_INSTANCIAR_MOTORES(LiquidadorPrestamos);
