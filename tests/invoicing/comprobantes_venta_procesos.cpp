// Un programa que crea facturas electrónicas sin parar y se mata en momentos elegidos por una
// semilla: después de reiniciar y recuperar, cada factura falta entera o está entera con su número
// autorizado (encabezado, renglón, totales, asiento que cuadra, IVA y cuenta corriente), y ningún
// comprobante se otorgó dos veces.
#include "autorizacion_prueba.h"
#include "PadronPrueba.h"
#include "PlanPrueba.h"
#include "ProcesoHijo.h"
#include <QSet>
#include <random>

using basConexiones::EjecutarDirecto;

namespace {

// Prepares user 8, under whom a child program issues invoices until it is killed, on top of the
// authorisation fixture that supplies the customer and the simulated service. The test then runs
// the recovery in its own process and compares what the service granted with what the database
// holds.
class CreacionProcesos : public PruebaAutorizacion {
protected:
    void SetUp() override {
        PruebaAutorizacion::SetUp();
        // The child is launched with user 8 and must number in electronic branch 5, not in 3; the
        // test looks for that 5 in its output and in CabFac.
        crearNumeradores(NumeradoresPrueba(8).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5).contador("numfca", 1)
                             .contador(QStringLiteral("NumAsiento"), 1));
        for (const auto& [n, v] : std::vector<std::pair<int, QString>>{{26, "FACTURA A:11"}, {29, "20"}, {64, "S"}, {13, "N"}})
            EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, Estado) VALUES (8, ?, ?)"), {n, v}, Sistema().strBaseSistema);
        const qint64 ventas = crearCuenta(CuentaPrueba("41010001", "VENTAS"));
        const qint64 deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES"));
        const qint64 iva = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO"));
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = ?"), {iva});
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ? WHERE ClienteId = ?"),
                        {crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores)), perez});
        // Only id 3 is replaced, so the insert below does not clash with a row that is already
        // there.
        EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA WHERE AfipIvaId = 3"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (3, '21%', 21)"));
        crearLista(1, QStringLiteral("GENERAL"));
        crearSubLista(1, 1, QStringLiteral("CONTADO"));
        crearDeposito(1, QStringLiteral("CENTRAL"));
        articulo = crearArticulo(ArticuloPrueba(101, "SERVICIO").columna("impvenid", ventas).columna("impcomid", ventas).precio(1, 1, 100));
    }
    qint64 articulo = 0;
};

TEST_P(CreacionProcesos, UnProgramaMatadoDejaCadaFacturaEnteraOAusenteYNadaOtorgadoDosVeces) {
    // Slower answers make it likelier that a kill lands while a request is in progress.
    afip->Demorar(25);
    // The fixed seed repeats the same sequence of kill moments on each run, so a failing round can
    // be tried again.
    std::mt19937 semilla(20261214);
    std::uniform_int_distribution<int> momento(30, 450);
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // Each round passes a different number, from 1000 to 6000. Totals must not repeat between
        // rounds, because the check below takes a repeated total as a double grant.
        auto hijo = LanzarHijo({QStringLiteral("generar"), bases().Cadena(), QStringLiteral("8"), QStringLiteral("100000"),
                                QString::number(1000 * (vuelta + 1)), QString::number(perez), QString::number(articulo)});
        const QByteArray salida = CortarHijo(*hijo, static_cast<unsigned long>(momento(semilla)));
        // Requires at least one finished invoice per round, so the kill hit a program at work and
        // not one still starting.
        EXPECT_TRUE(salida.contains("ok FC-A-5-")) << salida.left(300).constData() << hijo->readAllStandardError().toStdString();
        // El reinicio: con el reloj más allá de los pedidos en curso, la recuperación.
        const QDateTime despues = QDateTime::currentDateTime().addSecs(6 * 60);
        // The clock must be moved before recovering and released afterwards, so that the next
        // round starts again in real time.
        Entorno::SetReloj([despues] { return despues; });
        clsFacturador::RecuperarAutorizaciones();
        Entorno::SetReloj({});
    }
    // The service's own list is the reference here: it includes grants whose answer the killed
    // program never got to save.
    const auto otorgados = afip->Otorgados();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(otorgados.empty());
    QSet<QString> totales;
    for (const auto& o : otorgados) {
        SCOPED_TRACE(o.numero);
        EXPECT_FALSE(totales.contains(o.total)) << "otorgado dos veces: " << o.total.toStdString();
        totales.insert(o.total);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 5 AND numero_c = ?"), {o.numero}).toInt(), 1);
    }
    // The loop proves that each grant has one header; equal counts add the reverse, that no header
    // in branch 5 lacks a grant.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 5").toLongLong(), qint64(otorgados.size()));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE AfipEstado_c IN ('E', 'C')").toLongLong(), 0);
    // Cada comprobante que quedó (autorizado o en el 9999 a la espera) está entero.
    for (Recordset c = basConexiones::GetRs(QStringLiteral("SELECT sucurs_c, numero_c, asient_c FROM CabFac")); !c.Eof(); c.MoveNext()) {
        // The same branch and number must be found in all four detail tables, so a renumbering
        // that reached only some of them fails here.
        const QVariantList k{c.Valor(0), c.Valor(1)};
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.Valor(0).toString(), c.Valor(1).toString()).toStdString());
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM DetFac WHERE sucurs_d = ? AND numero_d = ?"), k).toInt(), 1);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM TotFac WHERE sucurs_t = ? AND numero_t = ?"), k).toInt(), 1);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE Prefijo = ? AND Nro = ?"), k).toInt(), 1);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Prefijo = ? AND Nro = ?"), k).toInt(), 1);
        // Three lines are expected: debtors against sales and VAT. This count also gives meaning
        // to the balance below, since the SUM over no rows is null and would read as 0.
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {c.Valor(2)}).toInt(), 3);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {c.Valor(2)}).toDouble(), 0.0);
    }
}

} // namespace

// Instantiates the fixture, without which the TEST_P above would not run.
ERP_INSTANCIAR_MOTORES(CreacionProcesos);
