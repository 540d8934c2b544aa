// Consumo de energía del mes por categoría de tarifa y concepto: por lecturas (567) y facturado (566).
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

// Checks the monthly energy consumption listing that clsFacturador builds, both by readings and by
// invoiced entries. SetUp loads categories, concepts, supplies, readings and ledger entries, and
// filas() runs the query and flattens its rows to text for comparison. The first test goes on to
// the printed report, answering the dialogs from a queue filled beforehand. The second checks that
// a concept whose condition tries to write makes the query fail.
class ConsumoEnergia : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        const qint64 gomez = crearCliente(ClientePrueba("GOMEZ"));
        const qint64 paz = crearCliente(ClientePrueba("PAZ"));
        // No supply belongs to categories 3 and 4, so a row for either would mean the listing
        // shows categories without consumption.
        EjecutarDirecto("INSERT INTO sv_categorias (categoriaid, codigo, nombre, servicioid) VALUES (1, 1, 'RESIDENCIAL', 2), (2, 2, 'COMERCIAL', 2), "
                        "(3, 40, 'FUERA DE LISTA', 2), (4, 3, 'AGUA', 1)");
        // Each concept carries an SQL condition that selects its supplies. URBANO has a NULL
        // Formulalistado and must fall back to Formula; RURAL has 'x' as Formula, which is no
        // condition, so Formulalistado must win. The spaces around URBANO must be trimmed in the
        // listing.
        EjecutarDirecto("INSERT INTO sv_conceptos (categoriaid, nombre, Formula, Formulalistado) VALUES "
                        "(1, ' URBANO ', 'SV_Suministros.ruta = ''U''', NULL), (1, 'RURAL', 'x', 'SV_Suministros.ruta = ''R'''), "
                        "(2, 'GENERAL', '1 = 1', '')");
        for (const auto& [id, cliente, categoria, ruta, coef] :
             std::vector<std::tuple<int, qint64, int, const char*, int>>{{1, gomez, 1, "U", 1}, {2, paz, 1, "R", 10}, {3, paz, 2, "C", 1}, {4, gomez, 1, "U", 1}})
            EjecutarDirecto("INSERT INTO SV_Suministros (suministroid, clienteid, categoriaid, ruta, coeficientem) VALUES (?, ?, ?, ?, ?)",
                            {id, cliente, categoria, ruta, coef});
        lectura(1, 12, 150);
        lectura(2, 12, 250);   // × 10: 2500, "**"
        lectura(3, 12, 80);
        lectura(1, 11, 999);   // otro mes
        lectura(4, 12, 0);     // sin consumo
        // Dated the 20th while filas() asks with the 14th: the date picks the whole month and does
        // not cut it at that day.
        EjecutarDirecto("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, suministroid) VALUES (?, ?, 20000001, 1), (?, ?, 30000001, 3)",
                        {gomez, QDateTime(QDate(2026, 12, 20), QTime(0, 0)), paz, QDateTime(QDate(2026, 12, 20), QTime(0, 0))});
    }
    void lectura(int suministro, int mes, int consumo) {
        EjecutarDirecto("INSERT INTO sv_lecturas (suministroid, FECHA, consumo) VALUES (?, ?, ?)",
                        {suministro, QDateTime(QDate(2026, mes, 5), QTime(0, 0)), consumo});
    }
    QStringList filas(bool lecturas) {
        return FilasTexto(clsFacturador().ConsumoEnergia(lecturas, QDate(2026, 12, 14)),
                          {"CATEGORIA", "CONCEPTO", "NOMBRE", "MARCA", "CONSUMO:N", "SUMINISTROS:N"});
    }
};

TEST_P(ConsumoEnergia, PorLecturasYFacturado) {
    EXPECT_EQ(filas(true), (QStringList{"RESIDENCIAL|URBANO|GOMEZ||150.00|1.00", "RESIDENCIAL|RURAL|PAZ|**|2500.00|1.00",
                                        "COMERCIAL|GENERAL|PAZ||80.00|1.00"}));
    // Lo facturado: solo los asientos que empiezan con 20.
    EXPECT_EQ(filas(false), QStringList{"RESIDENCIAL|URBANO|||150.00|1.00"});
    GrabadorReportes::Guardia g;
    // Replies are queued before the call because printing asks while it runs; Yes leads to report
    // 567, the one by readings.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada("14/12/2026");
    clsFacturador().ImprimirConsumoEnergia();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 567);
    EXPECT_EQ(g->Pedidos[0].Valor("Label340_567")->toString(), "Período : diciembre de 2026");
    // Una fecha que no es fecha termina el listado.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    dialogos().ResponderEntrada("31/13/2026");
    clsFacturador().ImprimirConsumoEnergia();
    // Still the single request from the valid date.
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Fecha no válida."));
}

TEST_P(ConsumoEnergia, UnaCondicionQueQuiereEscribirFallaYNadaCambia) {
    EjecutarDirecto("UPDATE sv_conceptos SET Formulalistado = '1 = 1; DELETE FROM Clientes' WHERE nombre = 'RURAL'");
    // The concept's text becomes part of the query, so the second statement in it must raise an
    // error, and both customers must still be there.
    EXPECT_NE(NumeroDeError([&] { clsFacturador().ConsumoEnergia(true, QDate(2026, 12, 1)); }), 0);
    EXPECT_EQ(GetRs("SELECT COUNT(*) FROM Clientes").Valor(0).toInt(), 2);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ConsumoEnergia);
