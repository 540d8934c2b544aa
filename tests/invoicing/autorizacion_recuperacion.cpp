// Lo que queda a medias entre el pedido y la renumeración: una respuesta perdida se pregunta al
// fisco (nunca se pide dos veces), un pedido en curso de otro programa se espera, una renumeración
// que falló se termina al ingresar y un número que el fisco dio a otro comprobante se borra.
#include "autorizacion_prueba.h"
#include "AplicacionesPrueba.h"
#include "core/base/Registro.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include <QElapsedTimer>
#include <thread>

using basConexiones::EjecutarDirecto;

namespace {

// Each test leaves an invoice of point 9999 half authorized, with AfipEstado_c at 'E' (request
// sent, outcome unknown) or 'C' (code granted, renumbering unfinished), and then lets a later
// authorization or a login settle it. The results are read from two sides: the keys and state in
// the database, and the requests and grants counted by the test server. Comparing both shows
// whether a number was asked for twice or lost.
class AutorizacionRecuperacion : public PruebaAutorizacion {
protected:
    /// Anota en el comprobante un pedido enviado ("E") como lo deja otro programa.
    static void anotarEnviado(qint64 numero, qint64 pedido, const QDateTime& hora) {
        // The row stays in 9999; only the requested number and its time are noted. The time
        // decides the outcome: a request stamped now is waited for, one ten minutes old is
        // resolved.
        EjecutarDirecto(QStringLiteral("UPDATE CabFac SET AfipCodigo_c = 1, AfipPtoVta_c = 5, AfipNumero_c = ?, AfipFecha_c = ?, "
                                       "AfipEstado_c = 'E' WHERE tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 9999 AND numero_c = ?"),
                        {pedido, hora, numero});
    }
    // The entry does not change with renumbering, so it still finds the invoice after its key
    // moves from 9999 to 5. With no rows, value(0) gives an empty string and the comparison fails
    // without a crash.
    static QString clave(qint64 asiento) { return filasComprobante(asiento).value(0); }
};

TEST_P(AutorizacionRecuperacion, UnaRespuestaPerdidaSeTerminaEnLaProximaAutorizacionSinPedirlaDeNuevo) {
    const qint64 primera = facturaA(1);
    // The server grants the number but the reply is lost, so it counts one grant while the invoice
    // stays at 'E'.
    afip->CortarTrasOtorgar(1);
    const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1);
    EXPECT_EQ(r.estado, clsFacturador::EstadoAutorizacion::Pendiente);
    EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1), "E");
    ASSERT_EQ(afip->Otorgados().size(), 1u);

    const qint64 segunda = facturaA(2, 200);
    // Authorizing invoice 2 first settles invoice 1, which is why they end as 5-1 and 5-2.
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(clave(primera), "CabFac FC-A-5-1");
    EXPECT_EQ(clave(segunda), "CabFac FC-A-5-2");
    EXPECT_EQ(ValorConsulta("SELECT NroCae_c FROM CabFac WHERE sucurs_c = 5 AND numero_c = 1").toString(), afip->Otorgados()[0].cae);
    // One request per invoice; a third would mean that invoice 1 was requested again instead of
    // being queried.
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 2);
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECompConsultar")), 1);
    EXPECT_EQ(cuerpo(QStringLiteral("FECompConsultar")), EsperadoAutorizacion("FECompConsultar.xml"));
    EXPECT_EQ(afip->Otorgados().size(), 2u);
}

TEST_P(AutorizacionRecuperacion, UnPedidoEnCursoDeOtroProgramaSeEspera) {
    facturaA(1);
    const qint64 segunda = facturaA(2, 200);
    anotarEnviado(1, 1, QDateTime::currentDateTime());
    // El otro programa termina el suyo (el fisco le dio el 1) un rato después.
    std::thread otro([this] {
        QThread::msleep(400);
        // The server's last number must advance before the row leaves 'E'. In the opposite order
        // the waiting authorization could go on while the last number was still 0, and take 1
        // instead of 2.
        afip->Ultimo(1, 5, 1);
        EjecutarDirecto(QStringLiteral("UPDATE CabFac SET sucurs_c = 5, numero_c = 1, AfipEstado_c = NULL WHERE sucurs_c = 9999 AND "
                                       "numero_c = 1"));
        basConexiones::CerrarConexiones();
    });
    QElapsedTimer reloj;
    reloj.start();
    const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2);
    const qint64 espera = reloj.elapsed();
    // Joined before the ASSERT, because a failed ASSERT returns at once and destroying a joinable
    // std::thread terminates the program.
    otro.join();
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_GE(espera, 400);
    EXPECT_EQ(r.NumeroAutorizado, 2);
    EXPECT_EQ(clave(segunda), "CabFac FC-A-5-2");
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECompConsultar")), 0);   // nunca se preguntó por el pedido ajeno
}

TEST_P(AutorizacionRecuperacion, UnaRenumeracionQueFallaSeTerminaAlIngresar) {
    const qint64 asiento = facturaA(1);
    // Blocks the move of CtaCte to point 5, so the failure comes after the number has been
    // granted.
    RechazarEnBase(bases().Cadena(), QStringLiteral("UPDATE"), QStringLiteral("CtaCte"), QStringLiteral("NEW.Prefijo = 5"));
    const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1);
    EXPECT_EQ(r.estado, clsFacturador::EstadoAutorizacion::Pendiente);
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos().first().startsWith(
        QStringLiteral("El comprobante FC-A-9999-1 fue autorizado con el número 1 del punto de venta 5 (CAE 74000000000001), pero no se "
                       "pudo terminar de grabar")))
        << dialogos().Textos().first().toStdString();
    EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1), "C");
    // The code survives the failed renumbering, and that lets the login finish without a new
    // request.
    EXPECT_EQ(ValorConsulta("SELECT NroCae_c FROM CabFac WHERE numero_c = 1").toString(), "74000000000001");
    // Must go before the login, or the renumbering would be rejected again.
    QuitarRechazoEnBase(QStringLiteral("UPDATE"), QStringLiteral("CtaCte"));
    // El próximo ingreso la termina.
    const QString s = QString::fromLatin1(BasesPrueba::Sistema);
    EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                                   "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', "
                                   "'Mitre 10', '4444', '30-71111111-2', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')"),
                    {}, s);
    EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)"),
                    {basFunciones::HashClave(QStringLiteral("clave"))}, s);
    dialogos().Limpiar();
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("admin"), QStringLiteral("clave")), 0);
    // All the tables must carry the new key, not just CabFac, where the state is kept.
    EXPECT_EQ(filasComprobante(asiento),
              (QStringList{"CabFac FC-A-5-1", "DetFac FC-A-5-1 x1", "TotFac FC-A-5-1 x1", "Asientos Fact. Elect. A-5-1", "IVA A-5-1 t11",
                           "CtaCte A-5-1 t11"}));
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 1);
    basUsuarios::CerrarSesion();
}

TEST_P(AutorizacionRecuperacion, UnNumeroQueElFiscoDioAOtroComprobanteSeBorraYSePideOtro) {
    // El 1 lo tiene otra factura (otro total); el 7 nunca llegó al fisco.
    facturaA(9, 500);
    // Invoice 9 takes number 1 with a net of 500, so invoice 1, with a net of 100, cannot match
    // that grant.
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 9));
    const qint64 primera = facturaA(1);
    const qint64 segunda = facturaA(2, 200);
    const QDateTime vieja = QDateTime::currentDateTime().addSecs(-10 * 60);
    anotarEnviado(1, 1, vieja);
    anotarEnviado(2, 7, vieja);
    // The dialogs are compared below as an exact list, so earlier ones must not remain.
    dialogos().Limpiar();
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    // Only the number held by another invoice gives a message; the claim on 7, never granted, is
    // cleared silently.
    EXPECT_EQ(dialogos().Textos(), QStringList{"El número 1 del punto de venta 5 fue autorizado a otro comprobante"});
    // Los dos pedidos se borraron; la primera se pidió otra vez y tomó el 2.
    EXPECT_EQ(clave(primera), "CabFac FC-A-5-2");
    EXPECT_EQ(clave(segunda), "CabFac FC-A-9999-2");
    // With the state empty, invoice 2 can be requested afresh; it gets 3, after 1 for invoice 9
    // and 2 for invoice 1.
    EXPECT_TRUE(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 2).isEmpty());
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2));
    EXPECT_EQ(clave(segunda), "CabFac FC-A-5-3");
    EXPECT_EQ(afip->Otorgados().size(), 3u);
}

} // namespace

ERP_INSTANCIAR_MOTORES(AutorizacionRecuperacion);
