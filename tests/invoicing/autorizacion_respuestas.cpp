// Las respuestas del fisco, grabadas, contra sus pedidos: una autorización o una consulta que trae
// otro tipo, punto de venta o número (repetida o de otro pedido) no se guarda; la falla de los
// puntos de venta o del último número muestra y registra el motivo del fisco; un ticket que el
// servicio rechaza (600) se descarta y el próximo pedido ingresa de nuevo; el reproceso y los
// eventos quedan en el registro de errores con su comprobante.
#include "autorizacion_prueba.h"
#include "core/base/basError.h"

namespace {

/// Una respuesta grabada de tests/invoicing/respuestas.
QByteArray RespuestaGrabada(const char* nombre) {
    QFile f(QStringLiteral(ERP_FUENTES "/tests/invoicing/respuestas/") + QString::fromLatin1(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AutorizacionRespuestas : public PruebaAutorizacion {
protected:
    /// El registro de errores del programa.
    static QString registro() {
        QFile f(basError::ArchivoErrores(QStringLiteral("clsAfipFacturacion.FECAESolicitar")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString clave(qint64 asiento) { return filasComprobante(asiento).value(0); }
    static QString cae(const QString& condicion, const QVariantList& valores = {}) {
        return ValorConsulta(QStringLiteral("SELECT NroCae_c FROM CabFac WHERE ") + condicion, valores).toString().trimmed();
    }
    /// El CAE que el fisco de prueba dio a ese número del punto de venta 5, tipo 1.
    QString otorgado(qint64 numero) const {
        for (const ServidorAfipPrueba::Otorgado& o : afip->Otorgados())
            if (o.tipo == 1 && o.punto == 5 && o.numero == numero) return o.cae;
        return QString();
    }
};

TEST_P(AutorizacionRespuestas, UnaAutorizacionQueNoEsLaDelPedidoNoSeGuardaYSeRecuperaPreguntando) {
    const QByteArray grabada = RespuestaGrabada("FECAESolicitar_otro_pedido.xml");   // la factura 8 del punto de venta 5
    ASSERT_FALSE(grabada.isEmpty());
    const struct {
        const char* nombre;
        const char* de;       // lo que cambia de la respuesta grabada
        const char* a;
        bool numeroPedido;    // la respuesta trae el número pedido (solo cambia el resto)
        bool atendido;        // el fisco otorgó el pedido (solo la respuesta es de otro)
        const char* trae;     // lo que trae la respuesta, como lo registra el programa (%1: el número pedido)
    } casos[] = {
        {"otro número", "", "", false, false, "tipo 1, punto de venta 5, números 8 a 8"},
        {"otro punto de venta", "<PtoVta>5</PtoVta>", "<PtoVta>12</PtoVta>", true, false, "tipo 1, punto de venta 12, números %1 a %1"},
        {"otro tipo", "<CbteTipo>1</CbteTipo>", "<CbteTipo>6</CbteTipo>", true, false, "tipo 6, punto de venta 5, números %1 a %1"},
        {"otro número, el pedido otorgado", "", "", false, true, "tipo 1, punto de venta 5, números 8 a 8"},
    };
    qint64 provisorio = 0, autorizadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ++provisorio;
        const qint64 asiento = facturaA(provisorio, 100 + int(provisorio));
        const qint64 pedido = afip->Ultimo(1, 5) + 1;
        QByteArray respuesta = grabada;
        if (c.numeroPedido)
            respuesta.replace("<CbteDesde>8</CbteDesde><CbteHasta>8</CbteHasta>",
                              QStringLiteral("<CbteDesde>%1</CbteDesde><CbteHasta>%1</CbteHasta>").arg(pedido).toUtf8());
        if (*c.de) respuesta.replace(c.de, c.a);
        const QString trae = QString::fromUtf8(c.trae).replace(QStringLiteral("%1"), QString::number(pedido));
        afip->Reproducir(QStringLiteral("FECAESolicitar"), respuesta, c.atendido);
        const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), provisorio);
        // No se guarda: el comprobante queda enviado y sin código, como una respuesta perdida.
        EXPECT_EQ(r.estado, clsFacturador::EstadoAutorizacion::Pendiente);
        EXPECT_EQ(clave(asiento), QStringLiteral("CabFac FC-A-9999-%1").arg(provisorio));
        EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, provisorio), "E");
        EXPECT_TRUE(cae(QStringLiteral("numero_c = ? AND sucurs_c = 9999"), {provisorio}).isEmpty());
        EXPECT_TRUE(registro().contains(QStringLiteral("El comprobante FC-A-9999-%1 (Fact. Elect. A-5-%2): La respuesta de la AFIP no "
                                                       "corresponde al pedido: se pidió el tipo 1, punto de venta 5, número %2 y la "
                                                       "respuesta trae el %3")
                                            .arg(provisorio)
                                            .arg(pedido)
                                            .arg(trae)))
            << registro().toStdString();
        // La próxima autorización le pregunta al fisco por el número pedido: si lo otorgó, el
        // comprobante toma ese código; si no, se pide de nuevo. Nunca un número en dos comprobantes.
        ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), provisorio)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
        ++autorizadas;
        EXPECT_EQ(clave(asiento), QStringLiteral("CabFac FC-A-5-%1").arg(autorizadas));
        EXPECT_EQ(cae(QStringLiteral("sucurs_c = 5 AND numero_c = ?"), {autorizadas}), otorgado(autorizadas));
        EXPECT_EQ(afip->Otorgados().size(), size_t(autorizadas));
    }
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE NroCae_c = '74109876543218'")).toLongLong(), 0);
}

TEST_P(AutorizacionRespuestas, UnaConsultaQueTraeOtroComprobanteNoTerminaElPedido) {
    // La factura 1 se otorgó y la respuesta se perdió.
    const qint64 primera = facturaA(1);
    afip->CortarTrasOtorgar(1);
    ASSERT_EQ(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1).estado, clsFacturador::EstadoAutorizacion::Pendiente);
    // La consulta por el 1 contesta la del 2: mismo cliente, fecha y total, otro número.
    const qint64 segunda = facturaA(2);
    afip->Reproducir(QStringLiteral("FECompConsultar"), RespuestaGrabada("FECompConsultar_otro_numero.xml"));
    dialogos().Limpiar();
    EXPECT_FALSE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2));
    EXPECT_EQ(dialogos().Textos(),
              QStringList{QStringLiteral("No se pudo verificar una autorización anterior del punto de venta 5: La respuesta de la AFIP no "
                                         "corresponde a la consulta: se consultó el tipo 1, punto de venta 5, número 1 y la respuesta trae "
                                         "el tipo 1, punto de venta 5, números 2 a 2")});
    EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1), "E");
    EXPECT_TRUE(cae(QStringLiteral("numero_c = 1")).isEmpty());
    EXPECT_EQ(clave(segunda), "CabFac FC-A-9999-2");
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 1);
    // Con la respuesta que corresponde, la primera toma su código y la segunda el número siguiente.
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(clave(primera), "CabFac FC-A-5-1");
    EXPECT_EQ(clave(segunda), "CabFac FC-A-5-2");
    EXPECT_EQ(cae(QStringLiteral("sucurs_c = 5 AND numero_c = 1")), otorgado(1));
}

TEST_P(AutorizacionRespuestas, UnTicketQueElServicioRechazaSeDescartaYElMotivoSeMuestra) {
    facturaA(1);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1));
    // El servicio deja de aceptar el ticket, que para el reloj del equipo vale 12 horas más.
    afip->VencerTicket();
    const qint64 segunda = facturaA(2);
    dialogos().Limpiar();
    EXPECT_FALSE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2));
    const QString mensaje = QStringLiteral("No se pueden obtener los puntos de ventas desde el WebService (wsfac.ConsultaPuntosVenta(PtosVta)=False). "
                                           "No se generará el comprobante...");
    const QString motivo = QStringLiteral("600: ValidacionDeToken: No validaron las credenciales");
    EXPECT_EQ(dialogos().Textos(), QStringList{mensaje + QLatin1Char('\n') + motivo});
    EXPECT_TRUE(registro().contains(mensaje + QLatin1Char(' ') + motivo)) << registro().toStdString();
    // El próximo pedido ingresa de nuevo.
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(clave(segunda), "CabFac FC-A-5-2");
    EXPECT_EQ(afip->Ingresos(), 2);
}

TEST_P(AutorizacionRespuestas, UnUltimoNumeroQueFallaOQueEsDeOtroPuntoDeVentaNoPideNada) {
    // La respuesta del otro punto de venta con el punto de venta pedido puesto por una entidad de un DTD
    // (la que expandía el lector del XML): se rechaza como inválida sin leerla.
    QByteArray conEntidad = RespuestaGrabada("FECompUltimoAutorizado_otro_punto.xml");
    conEntidad.replace("?><soap:Envelope", "?><!DOCTYPE soap:Envelope [<!ENTITY pv \"5\">]><soap:Envelope").replace("<PtoVta>12<", "<PtoVta>&pv;<");
    const struct {
        const char* nombre;
        QByteArray respuesta;
        QString motivo;
    } casos[] = {
        {"un error del servicio", RespuestaGrabada("FECompUltimoAutorizado_error.xml"),
         QStringLiteral("501: Error interno de base de datos - FECompUltimoAutorizado")},
        {"el último número de otro punto de venta", RespuestaGrabada("FECompUltimoAutorizado_otro_punto.xml"),
         QStringLiteral("La respuesta de la AFIP no corresponde al pedido: se pidió el último número del tipo 1 en el punto de venta 5 y "
                        "la respuesta es del tipo 1 en el punto de venta 12")},
        {"una respuesta con un DTD", conEntidad,
         QStringLiteral("La respuesta de la AFIP no es una respuesta válida: trae una declaración de tipo de documento (<!DOCTYPE …), que "
                        "ninguna respuesta de la AFIP lleva")},
    };
    facturaA(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        afip->Reproducir(QStringLiteral("FECompUltimoAutorizado"), c.respuesta);
        dialogos().Limpiar();
        EXPECT_FALSE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1));
        const QString mensaje = QStringLiteral("No se pueden obtener el último número de comprobante para el prefijo 5 desde el WebService. No "
                                               "se generará el comprobante...");
        EXPECT_EQ(dialogos().Textos(), QStringList{mensaje + QLatin1Char('\n') + c.motivo});
        EXPECT_TRUE(registro().contains(mensaje + QLatin1Char(' ') + c.motivo)) << registro().toStdString();
        EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 0);
        EXPECT_TRUE(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1).isEmpty());
    }
    // Ninguno es un rechazo del ticket: no se vuelve a ingresar.
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1));
    EXPECT_EQ(afip->Ingresos(), 1);
}

TEST_P(AutorizacionRespuestas, ElReprocesoYLosEventosQuedanEnElRegistroConSuComprobante) {
    facturaA(1);
    afip->Reproducir(QStringLiteral("FECAESolicitar"), RespuestaGrabada("FECAESolicitar_reproceso.xml"), true);
    const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1);
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(cae(QStringLiteral("sucurs_c = 5 AND numero_c = 1")), "74000000000001");
    const QString log = registro();
    const QString comprobante = QStringLiteral("El comprobante FC-A-9999-1 (Fact. Elect. A-5-1): ");
    EXPECT_TRUE(log.contains(comprobante + QStringLiteral("la AFIP contestó como reproceso (Reproceso S): devolvió lo que ya había "
                                                          "resuelto para el mismo pedido, CAE 74000000000001")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(comprobante + QStringLiteral("evento de la AFIP en FECAESolicitar: 35: El servicio tendra una interrupcion "
                                                          "programada el 10/03/2024 de 22 a 24 hs.")))
        << log.toStdString();
}

} // namespace

ERP_INSTANCIAR_MOTORES(AutorizacionRespuestas);
