// La palabra "AUTORIZAR" de la caja de comandos de las utilidades: se niega a quien no tiene el
// derecho de los intereses; desde la ventana principal termina lo pendiente, pregunta tipo, letra
// y número (un número que no es número se vuelve a preguntar), autoriza e imprime por la impresión
// registrada. Los parámetros del sistema no muestran los tickets de la AFIP.
#include "autorizacion_prueba.h"
#include "core/principal/Palabras.h"
#include "PrincipalPrueba.h"
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "platform/Grilla.h"
#include "tools/FrmParametros.h"
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using basConexiones::EjecutarDirecto;

namespace {

class AutorizarSinDerecho : public SeguridadPrueba {};

TEST_P(AutorizarSinDerecho, SinElDerechoDeLosInteresesNoPreguntaNada) {
    for (const char* m : {"mnuHerramientas", "mnuIntereses"})
        EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, sistemaid, borrado) values (?, 4, 0)"), {QString::fromLatin1(m)}, S());
    Perfil(4, "Soporte", 0, {"mnuHerramientas", "mnuSistema"});
    Usuario(10, "Soporte", "diez");
    Asignar(4, 10);
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("soporte"), QStringLiteral("diez")), 0);
    dialogos().Limpiar();
    FrmUtilerias caja;
    caja.Text1->setText(QStringLiteral(" autorizar "));
    caja.Command1->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QStringLiteral("AUTORIZAR"))});
}

class AutorizarDesdeLaCaja : public PruebaAutorizacion {};

TEST_P(AutorizarDesdeLaCaja, AutorizaUnComprobanteDelNueveMilImprimeYLosParametrosNoMuestranElTicket) {
    QList<QVariantList> impresos;
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                                           [&impresos](const QVariantList& a) { impresos << a; });
    std::unique_ptr<MDIMenu> m = VentanaPrincipalPrueba(dialogos());
    // La fila de parámetros que el programa lee al arrancar: todavía sin ticket.
    Sistema().AbrirRs();
    // ADMIN (usuario 1) con su punto de venta electrónico; la empresa de la ventana principal.
    crearNumeradores(NumeradoresPrueba(1).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5));
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 3, perez).renglon(3, 100, 21));
    m->Accion(QStringLiteral("mnuHerramientas"))->trigger();
    auto* caja = qobject_cast<FrmUtilerias*>(m->Area()->activeSubWindow() ? m->Area()->activeSubWindow()->widget() : nullptr);
    ASSERT_TRUE(caja);
    for (const char* r : {"fc", "a", "tres", "3"}) dialogos().ResponderEntrada(QString::fromLatin1(r));
    dialogos().Limpiar();
    caja->Text1->setText(QStringLiteral("AUTORIZAR"));
    caja->Command1->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Tipo del comprobante a autorizar (FC, ND, NC o LP)", "Letra del comprobante",
                                                "Número del comprobante en el punto de venta 9999",
                                                "Número del comprobante en el punto de venta 9999", "La página está en funcionamiento"}));
    EXPECT_EQ(filasComprobante(30000003).first(), "CabFac FC-A-5-1");
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos[0], (QVariantList{"FC", "A", 5, 1, true, 0, 0}));   // vista previa: la opción 13 no es "N"
    for (const auto& d : dialogos().Mostrados()) EXPECT_FALSE(d.enTransaccion) << d.texto.toStdString();
    clsFacturador::Impresiones().Quitar(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"));

    // El ticket quedó guardado; la pantalla de parámetros no lo lista y al salir no lo toca.
    const QString ticket = ValorConsulta(QStringLiteral("SELECT AfipTickets FROM Parametros")).toString();
    ASSERT_FALSE(ticket.isEmpty());
    auto* p = new FrmParametros();
    Grilla* g = p->findChild<Grilla*>(QStringLiteral("fgrdata"));
    ASSERT_TRUE(g);
    int filaRuta = -1;
    for (int f = 1; f < g->Rows(); ++f) {
        EXPECT_NE(g->TextMatrix(f, 0).toUpper(), "AFIPTICKETS");
        if (g->TextMatrix(f, 0) == QLatin1String("RutaArchivos")) filaRuta = f;
    }
    ASSERT_GT(filaRuta, 0);
    // Otro parámetro cambiado y grabado al salir: el ticket que llegó después queda como estaba.
    g->SetRow(filaRuta);
    dialogos().ResponderEntrada(QStringLiteral("NUEVA"));
    p->CmdABM(0)->click();
    p->CmdABM(8)->click();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT RutaArchivos FROM Parametros")).toString(), "NUEVA");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT AfipTickets FROM Parametros")).toString(), ticket);
}

} // namespace

ERP_INSTANCIAR_MOTORES(AutorizarSinDerecho);
ERP_INSTANCIAR_MOTORES(AutorizarDesdeLaCaja);
