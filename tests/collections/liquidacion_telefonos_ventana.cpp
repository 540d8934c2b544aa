// La pantalla de la liquidación de líneas telefónicas, sin ventanas a la vista: abierta por su
// nombre, una liquidación de dos líneas cargada, escrita, calculada, grabada, contabilizada e impresa.
#include "liquidacion_telefonos_prueba.h"
#include "../support/ServidorAfipPrueba.h"
#include "../support/ReportesPrueba.h"
#include "PantallaPrueba.h"
#include "collections/FrmLiquidacionTelefonos.h"
#include "core/base/Registro.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/GrabadorReportes.h"
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

using namespace PantallaPrueba;

namespace {

class VentanaLiquidacionTelefonos : public PruebaLiquidacionTelefonos {};

TEST_P(VentanaLiquidacionTelefonos, DosLineasCargadasCalculadasGrabadasContabilizadasEImpresas) {
    using F = FrmLiquidacionTelefonos;
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM ClientesTelefonos WHERE ClienteTelefonoId = 3"));
    const QString* derecho = Registro::DerechosVentanas().Buscar(QStringLiteral("FrmLiquidacionTelefonos"));
    ASSERT_TRUE(derecho);
    EXPECT_EQ(*derecho, QStringLiteral("mnuAplicacion"));
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("FrmLiquidacionTelefonos"));
    ASSERT_TRUE(fabrica && *fabrica);
    std::unique_ptr<QWidget> ventana((*fabrica)());
    auto* w = qobject_cast<F*>(ventana.get());
    ASSERT_TRUE(w);
    Activar(w);
    w->DTPData(0)->setDate(QDate(2024, 3, 1));
    w->DTPData(1)->setDate(QDate(2024, 3, 5));
    w->DTPData(2)->setDate(QDate(2024, 3, 20));
    w->DTPData(3)->setDate(QDate(2024, 2, 29));

    // Las líneas con su plan: PEREZ "A", GOMEZ "B".
    Pulsar(w->Command(F::BtnCargar));
    Grilla* fg = w->FG();
    ASSERT_EQ(fg->Rows(), 3);
    EXPECT_EQ(fg->TextMatrix(1, F::ColTelefono), "4441111");
    EXPECT_EQ(fg->TextMatrix(1, F::ColLetra), "A");
    EXPECT_EQ(fg->TextMatrix(2, F::ColLetra), "B");
    EXPECT_EQ(fg->TextMatrix(2, F::ColIntereses), "0.00");

    // Abono, consumo, minutos libres, precio y datos escritos: PEREZ 40 de 50 (excedente negativo,
    // el subtotal queda en el abono); GOMEZ 60 de 50 a 1.5 y 10 de datos.
    const std::array<std::array<const char*, 5>, 2> escritos{{{"100", "40", "50", "1.5", "0"}, {"100", "60", "50", "1.5", "10"}}};
    for (int f = 1; f <= 2; ++f) {
        const int cols[5] = {F::ColAbono, F::ColConsumo, F::ColMinLibres, F::ColPrecio, F::ColDatos};
        for (int k = 0; k < 5; ++k) fg->SetTextMatrix(f, cols[k], QString::fromLatin1(escritos[size_t(f - 1)][size_t(k)]));
    }
    Pulsar(w->Command(F::BtnGrabar));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(fg->TextMatrix(1, F::ColExcedente), "-10.00");
    EXPECT_EQ(fg->TextMatrix(1, F::ColSubtotal), "100.00");
    EXPECT_EQ(fg->TextMatrix(1, F::ColTotal), "100.00");
    EXPECT_EQ(fg->TextMatrix(2, F::ColSubtotal), "115.00");
    EXPECT_EQ(fg->TextMatrix(2, F::ColTotal), "125.00");
    EXPECT_TRUE(w->lblTotales()->text().contains(QStringLiteral("Total 225.00"))) << w->lblTotales()->text().toStdString();
    const qint64 id = w->Liquidacion().Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Nro, ClienteTelefonoId, Total FROM LiquidacionesTelefonoDetalle "
                                                             "WHERE LiquidacionTelefonoId = ? ORDER BY Nro"), {id}),
                         {"Nro", "ClienteTelefonoId", "Total:N"}),
              (QStringList{"1|1|100.00", "2|2|125.00"}));

    // Contabilizar: una factura provisoria por línea, numerada con el contador de su letra.
    Pulsar(w->Command(F::BtnContabilizar));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Proceso Realizado"))) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(fg->TextMatrix(1, F::ColPrefijo), "9999");
    EXPECT_EQ(fg->TextMatrix(1, F::ColNroFac), "100");
    EXPECT_EQ(fg->TextMatrix(2, F::ColNroFac), "200");
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) AS n FROM CtaCte WHERE Prefijo = 9999")).Valor(QStringLiteral("n")).toInt(), 2);

    // Imprimir: cada letra por su punto de venta y su rango de números.
    GrabadorReportes::Guardia g;
    Pulsar(w->Command(F::BtnImprimir));
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos.at(0).Numero, 500);
    EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, {"Cliente", "Letra", "NroFac", "Total:N"}),
              QStringList{"PEREZ JUAN|A|9999-00000100|100.00"});
    EXPECT_EQ(FilasTexto(g->Pedidos.at(1).Filas, {"Cliente", "Letra", "NroFac"}), QStringList{"GOMEZ ANA|B|9999-00000200"});

    // Contabilizar otra vez se rechaza y no agrega facturas.
    dialogos().Limpiar();
    Pulsar(w->Command(F::BtnContabilizar));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("La liquidación ya fue contabilizada"))) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) AS n FROM CtaCte WHERE Prefijo = 9999")).Valor(QStringLiteral("n")).toInt(), 2);
}

std::unique_ptr<QWidget> AbrirVentanaLiq() {
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("FrmLiquidacionTelefonos"));
    if (!fabrica || !*fabrica) return {};
    return std::unique_ptr<QWidget>((*fabrica)());
}

// Una liquidación anterior se reabre con "Buscar", se corrige, se le quita una línea y se vuelve a
// grabar renumerada; contabilizada ya no se corrige.
TEST_P(VentanaLiquidacionTelefonos, ReabrirCorregirYQuitarLineas) {
    using F = FrmLiquidacionTelefonos;
    std::unique_ptr<QWidget> ventana = AbrirVentanaLiq();
    auto* w = qobject_cast<F*>(ventana.get());
    ASSERT_TRUE(w);
    Activar(w);
    w->DTPData(0)->setDate(QDate(2024, 3, 1));
    w->DTPData(1)->setDate(QDate(2024, 3, 5));
    w->DTPData(2)->setDate(QDate(2024, 3, 20));
    Pulsar(w->Command(F::BtnCargar));
    Grilla* fg = w->FG();
    ASSERT_EQ(fg->Rows(), 4);
    for (int f = 1; f <= 3; ++f) fg->SetTextMatrix(f, F::ColAbono, QStringLiteral("100"));
    Pulsar(w->Command(F::BtnGrabar));
    const qint64 id = ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong();
    EXPECT_FALSE(w->Liquidacion().mblnAlta);
    EXPECT_TRUE(w->lblTotales()->text().contains(QStringLiteral("Total 300.00"))) << w->lblTotales()->text().toStdString();

    // Otra nueva deja la grilla vacía; "Buscar" trae la grabada.
    Pulsar(w->Command(F::BtnNueva));
    EXPECT_EQ(fg->Rows(), 1);
    ElegirEnBusqueda(1);
    Pulsar(w->Command(F::BtnBuscar));
    ASSERT_EQ(fg->Rows(), 4);
    EXPECT_EQ(w->DTPData(2)->date(), QDate(2024, 3, 20));
    EXPECT_EQ(fg->TextMatrix(2, F::ColTelefono), "4442222");
    EXPECT_EQ(fg->TextMatrix(3, F::ColAbono), "100.00");

    // Sin la segunda línea y con otro abono en la tercera: quedan los renglones 1 y 2.
    fg->SetRow(2);
    Pulsar(w->Command(F::BtnQuitar));
    ASSERT_EQ(fg->Rows(), 3);
    fg->SetTextMatrix(2, F::ColAbono, QStringLiteral("150"));
    w->DTPData(2)->setDate(QDate(2024, 3, 22));
    Pulsar(w->Command(F::BtnGrabar));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefono").toInt(), 1);
    EXPECT_EQ(ValorConsulta("SELECT FVto FROM LiquidacionesTelefono").toDateTime().date(), QDate(2024, 3, 22));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Nro, ClienteTelefonoId, Total FROM LiquidacionesTelefonoDetalle "
                                                             "WHERE LiquidacionTelefonoId = ? ORDER BY Nro"), {id}),
                         {"Nro", "ClienteTelefonoId", "Total:N"}),
              (QStringList{"1|1|100.00", "2|3|150.00"}));
    EXPECT_EQ(fg->TextMatrix(2, F::ColTotal), "150.00");

    // Contabilizada: ni quitar ni grabar.
    Pulsar(w->Command(F::BtnContabilizar));
    dialogos().Limpiar();
    fg->SetRow(1);
    Pulsar(w->Command(F::BtnQuitar));
    EXPECT_EQ(fg->Rows(), 3);
    Pulsar(w->Command(F::BtnGrabar));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"La liquidación ya fue contabilizada", "La liquidación ya fue contabilizada"}));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle").toInt(), 2);
}

// "Autorizar" desde la pantalla: sin certificado, el aviso que nombra el valor de la instalación;
// con el fisco de prueba en el loopback, cada factura provisoria pasa al punto de venta autorizado
// con su número y la grilla lo muestra.
TEST_P(VentanaLiquidacionTelefonos, AutorizarDesdeLaPantalla) {
    using F = FrmLiquidacionTelefonos;
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM ClientesTelefonos WHERE ClienteTelefonoId = 3"));
    Sistema().cuit = QStringLiteral("30-71111111-2");
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPResponsableId = 1 WHERE ClienteId = ?"), {perez});
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPResponsableId = 5, AFIPDocumentoId = 0, NroDoc = '' "
                                                  "WHERE ClienteId = ?"), {gomez});
    std::unique_ptr<QWidget> ventana = AbrirVentanaLiq();
    auto* w = qobject_cast<F*>(ventana.get());
    ASSERT_TRUE(w);
    Activar(w);
    w->DTPData(0)->setDate(QDate(2024, 3, 1));
    w->DTPData(1)->setDate(QDate(2024, 3, 5));
    w->DTPData(2)->setDate(QDate(2024, 3, 20));
    Pulsar(w->Command(F::BtnCargar));
    Grilla* fg = w->FG();
    ASSERT_EQ(fg->Rows(), 3);
    for (int f = 1; f <= 2; ++f) fg->SetTextMatrix(f, F::ColAbono, QStringLiteral("100"));
    Pulsar(w->Command(F::BtnGrabar));
    Pulsar(w->Command(F::BtnContabilizar));
    ASSERT_EQ(fg->TextMatrix(1, F::ColPrefijo), "9999");

    dialogos().Limpiar();
    Pulsar(w->Command(F::BtnAutorizar));
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"Falta el certificado de la AFIP: el valor de la instalación AfipCertificado no está configurado"});
    EXPECT_EQ(fg->TextMatrix(1, F::ColPrefijo), "9999");

    ServidorAfipPrueba afip(carpeta());
    ASSERT_TRUE(afip.Listo());
    afip.Configurar();
    afip.Ultimo(1, 12, 7);
    afip.Ultimo(6, 12, 20);
    dialogos().Limpiar();
    Pulsar(w->Command(F::BtnAutorizar));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
    ASSERT_EQ(afip.Otorgados().size(), 2u);
    EXPECT_EQ(afip.Ingresos(), 1);
    // PEREZ "A" (tipo 1) sigue al 7; GOMEZ "B" (tipo 6) al 20.
    EXPECT_EQ(fg->TextMatrix(1, F::ColPrefijo), "12");
    EXPECT_EQ(fg->TextMatrix(1, F::ColNroFac), "8");
    EXPECT_EQ(fg->TextMatrix(2, F::ColPrefijo), "12");
    EXPECT_EQ(fg->TextMatrix(2, F::ColNroFac), "21");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE Prefijo = 12").toInt(), 2);
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaLiquidacionTelefonos);
