// El resumen unificado de un número de cuenta en la base de la empresa y en la compañera (un saldo
// inicial de las dos, las filas de las dos, la marca "*", la base de cada instalación) y la lista de
// los comprobantes de una parte con lo que tienen abierto.
#include "ctacte_prueba.h"

namespace {

const QString Companera = QStringLiteral("durirodoriruv");

class UnificadoCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    }
    /// La base compañera con los tipos de comprobante y la parte de número `nro`.
    static qint64 BaseCompanera(const QString& base, qint64 nro) {
        basConexiones::RegistrarBase(base, "empresa");
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{{5, "FACTURA"}, {12, "NOTA DE CREDITO"}})
            crearFila(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"),
                      {{QStringLiteral("TipoComprobanteId"), id}, {QStringLiteral("Nombre"), QString::fromLatin1(nombre)}}, base);
        // Otro ClienteId que en la empresa: las dos bases se unen por el número de cuenta.
        crearCliente(ClientePrueba("OTRA PARTE").nro(900).en(base));
        return crearCliente(ClientePrueba("PEREZ JUAN").nro(nro).en(base));
    }
    static Recordset Unificado(qint64 cuenta, const QString& tipo = QStringLiteral(" 0"), bool vencimiento = false, bool cancelados = false,
                               bool carga = false) {
        clsCtaCte cc;
        return cc.GetResumenCtaFechaUni(cuenta, D, H, 0, true, true, tipo, 3, vencimiento, cancelados, true, true, carga, true);
    }
    qint64 perez = 0;
};

TEST_P(UnificadoCtaCte, LasFilasDeLaCompaneraVanConElSaldoInicialDeLasDosBases) {
    const qint64 otra = BaseCompanera(Companera, 15);
    fila(perez, "10/02/2024").debe(100);
    fila(perez, "20/02/2024").vence("01/03/2024").debe(7).detalle("VENCE EL PRIMER DIA");   // se lista, no va al saldo inicial
    fila(otra, "11/02/2024", nullptr, Companera).debe(50);
    fila(otra, "05/03/2024", nullptr, Companera).debe(200).detalle("COMPANERA").carga("01/03/2024");
    fila(otra, "06/03/2024", nullptr, Companera).haber(30).tipo(12).carga("02/03/2024");
    fila(otra, "06/04/2024", nullptr, Companera).haber(999);                                  // posterior
    Recordset rs = Unificado(15);
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento", "AVencer", "ctacteid",
                                        "TipoComprobanteId", "SaldoIni", "Cancelado", "fcarga"}));
    // La sección, las llaves de vencido y a vencer y los dólares no cambian nada.
    EXPECT_EQ(Filas(rs, {"Fecha", "Detalle", "Debe:N", "Haber:N", "AVencer", "SaldoIni:N", "fcarga"}),
              (QStringList{"20/02/2024|VENCE EL PRIMER DIA|7.00||0|150.00|", "05/03/2024|COMPANERA|200.00||1|150.00|01/03/2024",
                           "06/03/2024|NOTA DE CREDITO||30.00|1|150.00|02/03/2024"}));
    // La marca de las filas de la compañera.
    Opciones::Activar("optMarkCompanionRows");
    EXPECT_EQ(Filas(Unificado(15), {"Detalle"}), (QStringList{"VENCE EL PRIMER DIA", "COMPANERA*", "NOTA DE CREDITO*"}));
    // Por fecha de carga (las de la empresa sin carga primero) y por tipo.
    EXPECT_EQ(Filas(Unificado(15, " 0", false, false, true), {"Detalle"}), (QStringList{"VENCE EL PRIMER DIA", "COMPANERA*", "NOTA DE CREDITO*"}));
    EXPECT_EQ(Filas(Unificado(15, " 12"), {"Detalle", "SaldoIni:N"}), (QStringList{"NOTA DE CREDITO*|150.00"}));
}

TEST_P(UnificadoCtaCte, SinFilasEnElPeriodoUnaSolaFilaConElSaldoInicialDeLasDos) {
    const qint64 otra = BaseCompanera(Companera, 15);
    fila(perez, "10/02/2024").debe(100);
    fila(otra, "11/02/2024", nullptr, Companera).haber(40);
    fila(perez, "05/03/2024").debe(1).tipo(5);
    const QStringList columnas = {"Fecha", "Detalle", "Letra", "Debe:N", "Haber:N", "ctacteid", "Tipo", "SaldoIni:N", "Cancelado", "FCARGA"};
    EXPECT_EQ(Filas(Unificado(15, " 12"), columnas), (QStringList{"|SIN MOVIMIENTOS||0.00|0.00|0|0|60.00|0|01/01/1900"}));
    // Un número de cuenta que no tiene parte en la empresa: ninguna fila.
    EXPECT_EQ(Unificado(77).RecordCount(), 0);
}

TEST_P(UnificadoCtaCte, LaBaseCompaneraEsUnValorDeLaInstalacion) {
    // La base de la instalación 102 para el resumen unificado.
    const QString central = QStringLiteral("centralgarvo");
    const qint64 otra = BaseCompanera(central, 15);
    fila(otra, "05/03/2024", nullptr, central).debe(10).detalle("EN CENTRAL");
    Opciones::Activar("instBaseUnificadaPropia");
    EXPECT_EQ(Filas(Unificado(15), {"Detalle"}), (QStringList{"EN CENTRAL"}));
    // Una base que la instalación nombra y que no existe: la falla la nombra, con el origen del resumen.
    Opciones::Limpiar();
    Opciones::Activar("optCompanionDatabase", {{QString(), "BaseQueNoEsta"}});
    QString origen, mensaje;
    EXPECT_NE(NumeroDeError([&] { Unificado(15); }, &origen, &mensaje), 0);
    EXPECT_TRUE(origen.endsWith("clsCtaCte | .GetResumenCtaFechaUni")) << origen.toStdString();
    EXPECT_TRUE(mensaje.contains("basequenoesta")) << mensaje.toStdString();
    // La segunda base derivada (la opción de la instalación 22, con sus dos nombres).
    Opciones::Limpiar();
    const QString segunda = QStringLiteral("rodevizurezuru2");
    const qint64 enSegunda = BaseCompanera(segunda, 15);
    fila(enSegunda, "06/03/2024", nullptr, segunda).debe(20).detalle("EN LA SEGUNDA");
    Opciones::Activar("InstSegundaBaseDerivada");
    EXPECT_EQ(Filas(Unificado(15), {"Detalle"}), (QStringList{"EN LA SEGUNDA"}));
}

TEST_P(UnificadoCtaCte, LosComprobantesConLoQueTienenAbierto) {
    fila(perez, "10/02/2024").vence("10/03/2024").debe(1000).saldo(400).numero("A", 3, 45);
    fila(perez, "12/02/2024").haber(250).tipo(12);
    fila(perez, "13/02/2024").debe(70).cancelado().detalle("PAGADA");
    fila(perez, "14/02/2024").debe(80).cotizacion(Importe::DesdeDiezmilesimos(9500000)).detalle("EN DOLARES");
    fila(perez, "15/02/2024").debe(60).saldo(0).detalle("APLICADA");       // sin cancelar con Saldo 0: 0 abierto
    fila(perez, "01/04/2024").debe(9);                                     // posterior
    clsCtaCte cc;
    auto cancela = [&](const QString& tipo, bool dolar, bool noCancelados) {
        return cc.GetResumenCtaCancela(perez, QDate(2000, 1, 1), H, 0, true, true, tipo, 3, false, false, true, true, false, dolar,
                                       noCancelados);
    };
    Recordset rs = cancela(" 0", false, true);
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Importe", "Vencimiento", "AVencer",
                                        "ctacteid", "TipoComprobanteId", "SaldoIni", "Cancelado"}));
    EXPECT_EQ(Filas(rs, {"Fecha", "Detalle", "L", "Numero", "Debe:N", "Haber:N", "Importe:N", "AVencer", "SaldoIni:N"}),
              (QStringList{"10/02/2024|FACTURA|A|45|400.00||400.00|0|0.00", "12/02/2024|NOTA DE CREDITO||||250.00|-250.00|1|0.00",
                           "14/02/2024|EN DOLARES|||80.00||80.00|1|0.00", "15/02/2024|APLICADA|||0.00||0.00|1|0.00"}));
    // Con los cancelados, el cancelado no tiene nada abierto; en dólares, solo los de otra moneda (en pesos).
    EXPECT_EQ(Filas(cancela(" 0", false, false), {"Detalle", "Debe:N"}),
              (QStringList{"FACTURA|400.00", "NOTA DE CREDITO|", "PAGADA|0.00", "EN DOLARES|80.00", "APLICADA|0.00"}));
    EXPECT_EQ(Filas(cancela(" 0", true, true), {"Detalle", "Importe:N"}), (QStringList{"EN DOLARES|80.00"}));
    EXPECT_EQ(Filas(cancela(" 12", false, true), {"Detalle"}), (QStringList{"NOTA DE CREDITO"}));
    // Nada abierto: una lista vacía, sin fila de relleno.
    EXPECT_EQ(cancela(" 6", false, true).RecordCount(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(UnificadoCtaCte);
