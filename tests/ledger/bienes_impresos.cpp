// Las impresiones de los bienes de uso: las filas del listado (325) con y sin rango y las de la
// ficha (327); el listado, la planilla de amortización (326) y la ficha impresos desde la vista
// previa, contra su texto esperado (tests/ledger/esperados).
#include "bienes_prueba.h"
#include "PantallaPrueba.h"
#include "platform/Grilla.h"

namespace {

// Checks the rows and the printed text of the fixed asset reports. SetUp creates a set of assets
// in which each one stands for a case of the listing: bought before, within or after the range,
// disposed of, or without a subcategory. The first test compares rows and report requests, and the
// second compares printed output with the expected text files. The second test also replaces the
// assets and runs three yearly depreciations, so its listing and asset card have to be printed
// first.
class BienesImpresos : public PruebaBienes {
protected:
    void SetUp() override {
        PruebaBienes::SetUp();
        torno = crearBien(BienPrueba("TORNO").subrubro(oficina).compra(QDate(2023, 2, 1)).valor(300).anos(10).saldo(300));
        // Disposed of before 2024, so it stays out of the opening balance: OFICINA shows 300 and
        // not 380.
        crearBien(BienPrueba("MESA").subrubro(oficina).compra(QDate(2023, 5, 1)).valor(80).anos(10).saldo(80).baja(QDate(2023, 12, 1)));
        crearBien(BienPrueba("SILLAS").subrubro(oficina).compra(QDate(2024, 2, 10)).valor(100).anos(5).saldo(100));
        // Its balance differs from its original value, so swapping the two columns would be
        // noticed.
        crearBien(BienPrueba("CAMION").subrubro(utilitarios).compra(QDate(2021, 6, 1)).valor(20000).anos(5).saldo(12000));
        // Disposed of on 02/01/2024, inside the range, and still left out: the opening balance of
        // UTILITARIOS is 20000 and not 20900.
        crearBien(BienPrueba("MOTO").subrubro(utilitarios).compra(QDate(2022, 3, 1)).valor(900).anos(5).saldo(900).baja(QDate(2024, 1, 2)));
        crearBien(BienPrueba("AUTO").subrubro(utilitarios).compra(QDate(2024, 3, 1)).valor(9000).anos(5).saldo(9000));
        // Bought after the end of the range, so it appears only in the listing without dates.
        crearBien(BienPrueba("FUTURO").subrubro(utilitarios).compra(QDate(2025, 1, 15)).valor(50).anos(5).saldo(50));
        // It has no subcategory and appears in neither listing.
        crearBien(BienPrueba("SUELTO").compra(QDate(2023, 1, 1)).valor(10).anos(1));
    }
    static QStringList Listado(const QDate& desde, const QDate& hasta) {
        return Filas(clsBienesUso::FilasListado(desde, hasta),
                     {"Rubro", "Subrubro", "BienUso", "FCompra", "ValorOrigen:N", "Anos", "Saldo:N", "FBaja"});
    }
    qint64 torno = 0;
};

TEST_P(BienesImpresos, ElListadoConRangoEmpiezaCadaSubrubroConSuSaldoAnteriorYSinRangoListaTodo) {
    // Assets bought before the start date are merged into one row per subcategory, dated at the
    // start of the range and with no useful life. Those bought within it keep their own row.
    EXPECT_EQ(Listado(QDate(2024, 1, 1), QDate(2024, 12, 31)),
              (QStringList{"MUEBLES|OFICINA|SALDO ANTERIOR|01/01/2024|300.00||300.00|",
                           "MUEBLES|OFICINA|SILLAS|10/02/2024|100.00|5|100.00|",
                           "RODADOS|UTILITARIOS|SALDO ANTERIOR|01/01/2024|20000.00||12000.00|",
                           "RODADOS|UTILITARIOS|AUTO|01/03/2024|9000.00|5|9000.00|"}));
    // Sin fecha desde (la fecha vacía, como la pide la ventana): todos, los dados de baja también.
    for (const QDate& vacia : {QDate(), QDate(1900, 1, 1)})
        EXPECT_EQ(Listado(vacia, vacia),
                  (QStringList{"MUEBLES|OFICINA|TORNO|01/02/2023|300.00|10|300.00|",
                               "MUEBLES|OFICINA|MESA|01/05/2023|80.00|10|80.00|01/12/2023",
                               "MUEBLES|OFICINA|SILLAS|10/02/2024|100.00|5|100.00|",
                               "RODADOS|UTILITARIOS|CAMION|01/06/2021|20000.00|5|12000.00|",
                               "RODADOS|UTILITARIOS|MOTO|01/03/2022|900.00|5|900.00|02/01/2024",
                               "RODADOS|UTILITARIOS|AUTO|01/03/2024|9000.00|5|9000.00|",
                               "RODADOS|UTILITARIOS|FUTURO|15/01/2025|50.00|5|50.00|"}));
    // Sin filas, el mensaje; la ficha de un bien sin subrubro no muestra nada.
    clsBienesUso b;
    // The earliest purchase is from 2021, so a 2010 range finds nothing and no report may be
    // requested.
    EXPECT_TRUE(Pedidos([&] { b.GetListadoBienesUso(QDate(2010, 1, 1), QDate(2010, 12, 31)); }).empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
    const qint64 suelto = ValorConsulta("SELECT BienUsoId FROM BienesUso WHERE Nombre = 'SUELTO'").toLongLong();
    EXPECT_TRUE(Pedidos([&] { b.GetFichaBienesUso(suelto); }).empty());
    const PedidoReporte ficha = Pedido([&] { b.GetFichaBienesUso(torno); });
    EXPECT_EQ(ficha.Numero, 327);
    EXPECT_EQ(Filas(ficha.Filas, {"Rubro", "Subrubro", "BienUso", "FCompra", "ValorOrigen:N", "Anos", "Saldo:N", "FBaja"}),
              QStringList{"MUEBLES|OFICINA|TORNO|01/02/2023|300.00|10|300.00|"});
}

TEST_P(BienesImpresos, ElListadoLaPlanillaYLaFichaImpresos) {
    clsBienesUso b;
    // Both prints use the assets from SetUp, and the id in torno is no longer valid after the
    // DELETE below.
    EXPECT_EQ(Impreso("325", [&] { b.GetListadoBienesUso(QDate(2024, 1, 1), QDate(2024, 12, 31)); }), Esperado("325.txt"));
    EXPECT_EQ(Impreso("327", [&] { b.GetFichaBienesUso(torno); }), Esperado("327.txt"));
    // La planilla de la tercera cuota de dos bienes.
    basConexiones::EjecutarDirecto("DELETE FROM BienesUso");
    crearBien(BienPrueba("TORNO").subrubro(oficina).compra(QDate(2020, 1, 10)).valor(1000).anos(5));
    crearBien(BienPrueba("AUTO").subrubro(utilitarios).compra(QDate(2020, 3, 1)).valor(5000).anos(10));
    // One run per year end, in order, so that 2022 is the third instalment of both assets, bought
    // in 2020.
    for (int anio = 2020; anio <= 2022; ++anio) {
        Grilla g;
        // A new object and grid each year, so a run can build only on what the previous one
        // stored. The grid is loaded, then calculated, then saved.
        clsBienesUso corrida;
        corrida.Cargar_GrillaAmort(g, QDate(anio, 12, 31));
        corrida.CalcularAmortizacion(g);
        corrida.GrabarAmortizacion(QDate(anio, 12, 31));
    }
    // b took no part in the runs, so the sheet has to come from the saved depreciation.
    EXPECT_EQ(Impreso("326", [&] { b.GetPlanillaAmortizacion(QDate(2022, 12, 31)); }), Esperado("326.txt"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(BienesImpresos);
