// El talón de pago de una fila de la cuenta corriente y la carta de un comprobante en cuotas (sus
// valores, la ventana "Carta" y la palabra "CARTA_CUOTAS" de la caja de comandos de las utilidades).
#include "impresion_prueba.h"
#include "core/principal/Palabras.h"
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "reports/FrmCartaAdjunta.h"
#include <QLineEdit>
#include <QPushButton>

using namespace basConexiones;

namespace {

// La ventana "Carta" abierta (suelta, sin ventana principal), o nullptr.
FrmCartaAdjunta* CartaAbierta() {
    // The list can hold windows of other classes; qobject_cast gives nullptr for those and they
    // are passed over.
    for (QWidget* w : FrmUtilerias::VentanasAbiertas())
        if (auto* c = qobject_cast<FrmCartaAdjunta*>(w)) return c;
    return nullptr;
}

// Deletes at once, so a pointer obtained earlier from CartaAbierta is dangling afterwards and has
// to be fetched again. The loop relies on a deleted window leaving VentanasAbiertas.
void CerrarCarta() {
    while (FrmCartaAdjunta* c = CartaAbierta()) delete c;
}

// Una factura en tres cuotas del 01/03/2026 (10/03, 10/04 y 10/05) de la parte dada, y sus filas.
void FacturaEnCuotas(qint64 parte, qint64 numero) {
    // The total is the sum of the instalments, 3 × 484 = 1452, and the entry number is the same in
    // the voucher and its rows: 30000123 for number 123.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, numero)
                              .cliente(parte)
                              .asiento(30000000 + numero)
                              .cabecera("tipcom_c", 11)
                              .vence(QDate(2026, 5, 10))
                              .totales("1200", "252", "1452")
                              .total("exento_t", "0")
                              .total("impint_t", "0"));
    // The rows go in as April, May, March, so the first and last due dates cannot be had from the
    // insertion order. The instalment number is the month less 2: March is 1 and May is 3.
    for (const QDate& vence : {QDate(2026, 4, 10), QDate(2026, 5, 10), QDate(2026, 3, 10)})
        crearRenglonCtaCte(RenglonCtaCtePrueba(parte)
                               .asiento(30000000 + numero)
                               .tipo(11)
                               .fecha(QDate(2026, 3, 1))
                               .vence(vence)
                               .importe(484)
                               .columna("Letra", "A")
                               .columna("Prefijo", 1)
                               .columna("Nro", numero)
                               .columna("Cuota", vence.month() - 2));
}

class TalonCarta : public PruebaImpresion {
protected:
    // A letter left open would be found by CartaAbierta in the next test, so it is closed before
    // the base takes its own things down.
    void TearDown() override {
        CerrarCarta();
        PruebaImpresion::TearDown();
    }
};

TEST_P(TalonCarta, ElTalonLlevaElServicioLaParteYElImporteSinElGravado) {
    // The blanks around the name must not reach the slip, which expects "CUOTA SOCIAL".
    EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (51, '  CUOTA SOCIAL  ')"));
    // The slip shows importe without gravado: 1000 - 210 = 790, with saldo still 1000. The 50 of
    // AdicionalEdad travels in its own field and enters neither figure.
    const qint64 fila = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(51).importe(1000).asiento(10000007).vence(QDate(2026, 3, 10))
                                               .columna("Gravado", QVariant::fromValue(Importe(210))).columna("Prefijo", 1).columna("Nro", 77)
                                               .columna("AdicionalEdad", QVariant::fromValue(Importe(50))));
    const qint64 sinSeccion = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(51).importe(300).columna("Gravado", 0));
    // No party is created with id 999999; the row exists but its party does not, and that ends in
    // a notice and no request.
    const qint64 sinParte = crearRenglonCtaCte(RenglonCtaCtePrueba(999999).tipo(51).importe(300));

    const PedidoReporte p = UnPedido([&] { clsFacturador().Imprimir_Talon(qint32(fila), "01/03/2026"); });
    EXPECT_EQ(p.Numero, 5470);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(FilasTexto(p.Filas, {"Servicio", "nroctacte", "nombre", "direccion", "numero", "prefijo", "fvto", "nroasiento", "promotor",
                                   "AdicionalEdad:N", "importe:N", "gravado:N", "saldo:N", "tipocomprobanteid"}),
              QStringList{QStringLiteral("CUOTA SOCIAL|101|PEREZ JUAN|BELGRANO 450   - ROSARIO|77|1|10/03/2026|10000007|%1 - ROSARIO|50.00|790.00|210.00|1000.00|51")
                              .arg(seccionRosario)});
    EXPECT_EQ(FilasTexto(UnPedido([&] { clsFacturador().Imprimir_Talon(qint32(sinSeccion), QString()); }).Filas, {"nombre", "promotor", "importe:N"}),
              QStringList{"GOMEZ ANA||300.00"});
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Talon(qint32(sinParte), QString()); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{"No existen datos"});
    QString origen;
    // Here the account row itself is missing. Unlike a missing party, this raises an error that
    // names the method.
    EXPECT_NE(NumeroDeError([&] { clsFacturador().Imprimir_Talon(qint32(fila + 1000), QString()); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsFacturador.Imprimir_Talon")) << origen.toStdString();
}

TEST_P(TalonCarta, LaCartaLlevaLosValoresDelComprobanteYDeSusCuotas) {
    FacturaEnCuotas(perez, 123);
    // The letter is a window and not a report request, so it is looked up among the open windows.
    // Being non-modal, it lets the call return while its values can still be read.
    clsFacturador().Imprimir_Carta("FC", "A", 1, 123);
    FrmCartaAdjunta* c = CartaAbierta();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    // The expected words come from BuscarNumeros itself, so these checks prove which number is
    // spelled out, not how it is worded.
    auto letras = [](qint64 n) { return basGeneral::BuscarNumeros(Importe(n), QStringLiteral("pesos")); };
    // Two groups of dates are easy to mix up: the DiaCtaCte and MesCtaCte values come from the
    // issue date, 01/03, and the DiaVence and MesVence ones from the last due date, 10/05. The
    // address expects no space between the street and "Nº".
    const std::vector<std::pair<QString, QString>> valores{
        {c->V_NombreCliente, "PEREZ JUAN"},
        {c->V_CUITCliente, "20-12345678-6"},
        {c->V_CalleNroCliente, "450"},
        {c->V_DireccionCompleta, "BELGRANONº 450 de la ciudad de ROSARIO, provincia de Santa Fe"},
        {c->V_Ciudad, "ROSARIO"},
        {c->V_FechaFactura, "01/03/2026"},
        {c->V_FechaFacturaLetra, "1 de MARZO de 2026"},
        {c->V_FechaVenceFactura, "10/05/2026"},
        {c->V_DiaFactura, "1"},
        {c->V_MesFactura, "3"},
        {c->V_MesFacturaLetra, "MARZO"},
        {c->V_AnoFactura, "2026"},
        {c->V_AnoFacturaLetra, letras(2026)},
        {c->V_CantidadCuotas, "3"},
        {c->V_CantidadCuotasLetra, letras(3)},
        {c->V_FechaPrimerCtaCte, "10/03/2026"},
        {c->V_FechaUltimaCtaCte, "10/05/2026"},
        {c->V_DiaCtaCteFactura, "1"},
        {c->V_MesCtaCteFactura, "3"},
        {c->V_MesCtaCteFacturaLetra, "MARZO"},
        {c->V_DiaVenceCtaCteFactura, "10"},
        {c->V_DiaVenceCtaCteFacturaLetra, letras(10)},
        {c->V_MesVenceCtaCteFactura, "5"},
        {c->V_MesVenceCtaCteFacturaLetra, "MAYO"},
        {c->V_ImporteCuotas, "484"},
        {c->V_ImporteTotalLetra, letras(1452)},
    };
    // A failure prints the zero-based position in the table above.
    for (size_t i = 0; i < valores.size(); ++i) EXPECT_EQ(valores[i].first, valores[i].second) << i;
    EXPECT_EQ(c->V_ImporteTotal, Importe(1452));
    EXPECT_EQ(c->V_ImporteSinIva, Importe(1200));
    EXPECT_EQ(c->V_ImporteTotalMenosExento, Importe(1452));
    EXPECT_EQ(clsFacturador::NombreMes(12), "DICIEMBRE");
    // Months outside 1 to 12 give an empty text instead of an error.
    for (qint16 mes : {0, 13, -1}) EXPECT_EQ(clsFacturador::NombreMes(mes), "") << mes;
}

TEST_P(TalonCarta, SinNumeroDeCalleNiLocalidadYSinComprobanteLaCartaSeAbreIgual) {
    // Street number 0 becomes "S/N", and without a locality the address stops after the number,
    // with no city or province phrase.
    const qint64 sinDatos = crearCliente(ClientePrueba(QStringLiteral("SOSA RAMIRO")).columna("Calle", QStringLiteral("RUTA 33")).columna("Nro", 0));
    FacturaEnCuotas(sinDatos, 124);
    clsFacturador().Imprimir_Carta("FC", "A", 1, 124);
    FrmCartaAdjunta* c = CartaAbierta();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->V_CalleNroCliente, "S/N");
    EXPECT_EQ(c->V_DireccionCompleta, "RUTA 33Nº S/N");
    // With the first letter still open, CartaAbierta could return it instead of the second.
    CerrarCarta();
    // Un comprobante que no existe: la carta se abre con sus valores vacíos.
    clsFacturador().Imprimir_Carta("FC", "A", 1, 999);
    c = CartaAbierta();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->V_NombreCliente, "");
    // A missing voucher gives no notice here, unlike the slip for a missing party.
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// La palabra de la caja de comandos, con los derechos de la base de seguridad de prueba.
class CartaDesdeLaCaja : public SeguridadPrueba {
protected:
    void TearDown() override {
        CerrarCarta();
        SeguridadPrueba::TearDown();
    }
    // The dialogs are cleared after the login, so what is counted later comes from the word alone;
    // answers queued before the call must survive that. The word is typed in lower case with
    // blanks around it and must still be recognised. A failed ASSERT leaves this helper, not the
    // test that called it.
    void Ejecutar(const char* usuario, const char* clave) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
        FrmUtilerias caja;
        caja.Text1->setText(QStringLiteral(" carta_cuotas "));
        caja.Command1->click();
    }
};

TEST_P(CartaDesdeLaCaja, SeRechazaSinElDerechoDeLaCuentaCorrienteYPideLaClaveHastaQueEsteBien) {
    // This fixture does not derive from PruebaImpresion, so the test creates its own party.
    const qint64 parte = crearCliente(ClientePrueba(QStringLiteral("PEREZ JUAN")).columna("Localidad", QStringLiteral("ROSARIO")));
    FacturaEnCuotas(parte, 123);
    // "Perez" no tiene el ítem de la cuenta corriente: ni la pregunta.
    Ejecutar("Perez", "Secreta");
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados().front().texto, Palabras::MensajeSinDerecho(QStringLiteral("CARTA_CUOTAS")));
    EXPECT_EQ(CartaAbierta(), nullptr);
    // ADMIN: una clave que no es numérica se pide otra vez.
    dialogos().ResponderEntrada("FC-A-uno-123");
    dialogos().ResponderEntrada("FC-A");
    dialogos().ResponderEntrada("fc-a-0001-00000123");
    Ejecutar("ADMIN", "clave");
    QStringList entradas, avisos;
    // Whatever is not an input box goes to avisos. Reading it with value(0) gives an empty text if
    // there was no notice, so the check fails without an out-of-range access.
    for (const auto& m : dialogos().Mostrados()) (m.tipo == QLatin1String("entrada") ? entradas : avisos) << m.texto;
    EXPECT_EQ(entradas.size(), 3);
    EXPECT_EQ(avisos.value(0), "Debe ingresar un valor numerico");
    FrmCartaAdjunta* c = CartaAbierta();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->V_NombreCliente, "PEREZ JUAN");
    EXPECT_EQ(c->V_CantidadCuotas, "3");
    // Cancelar no abre nada.
    CerrarCarta();
    // The three answers are used up, so the question now finds none queued and counts as
    // cancelled.
    Ejecutar("ADMIN", "clave");
    EXPECT_EQ(CartaAbierta(), nullptr);
}

} // namespace

// A TEST_P runs for the parameters its suite is instantiated with, so the two suites of this file
// need a line each.
ERP_INSTANCIAR_MOTORES(TalonCarta);
ERP_INSTANCIAR_MOTORES(CartaDesdeLaCaja);
