// Las respuestas de los servicios de la AFIP frente a un XML anidado sin fin: la factura electrónica
// acepta respuestas de hasta 1 MB y el ingreso de hasta 256 kB, y cada nivel era una llamada al
// leerla, al buscar en ella y al destruir su árbol. Una respuesta más honda que cualquiera de los
// servicios es ilegible; las de los servicios se siguen leyendo.
#include "invoicing/basAfipSoap.h"
#include <gtest/gtest.h>

namespace {

QByteArray Anidada(int niveles, bool cerrada) {
    QByteArray x = QByteArray("<a>").repeated(niveles);
    if (cerrada) x += QByteArray("</a>").repeated(niveles);
    return x;
}

} // namespace

TEST(RespuestasAnidadasAfip, UnaRespuestaAnidadaSinFinEsIlegibleSinTerminarElPrograma) {
    // 100.000 elementos sin cerrar (300 kB), y los mismos cerrados (700 kB, un XML bien formado).
    EXPECT_EQ(basAfipSoap::Leer(Anidada(100'000, false)), nullptr);
    EXPECT_EQ(basAfipSoap::Leer(Anidada(100'000, true)), nullptr);
    EXPECT_EQ(basAfipSoap::Leer("<soap:Envelope xmlns:soap=\"s\"><soap:Body>" + Anidada(100'000, true) + "</soap:Body></soap:Envelope>"), nullptr);
    // El ingreso: el sobre anidado, o el ticket que viaja como texto anidado.
    const basAfipSoap::RespuestaIngreso sobre = basAfipSoap::LeerIngreso(Anidada(80'000, false));
    EXPECT_FALSE(sobre.legible);
    const QByteArray ticket = Anidada(80'000, true).replace('<', "&lt;").replace('>', "&gt;");
    const basAfipSoap::RespuestaIngreso adentro =
        basAfipSoap::LeerIngreso("<Envelope><Body><loginCmsResponse><loginCmsReturn>" + ticket + "</loginCmsReturn></loginCmsResponse></Body></Envelope>");
    EXPECT_TRUE(adentro.legible);
    EXPECT_FALSE(adentro.ConTicket());
}

TEST(RespuestasAnidadasAfip, LasRespuestasDeLosServiciosSeLeenConSusNiveles) {
    // 64 niveles se leen (los servicios llegan a unos diez); 65, no.
    const std::shared_ptr<basAfipSoap::Nodo> hondo = basAfipSoap::Leer(Anidada(63, false) + "<CAE>123</CAE>" + QByteArray("</a>").repeated(63));
    ASSERT_NE(hondo, nullptr);
    ASSERT_NE(hondo->Buscar(QStringLiteral("CAE")), nullptr);
    EXPECT_EQ(hondo->Buscar(QStringLiteral("CAE"))->texto, QStringLiteral("123"));
    EXPECT_EQ(basAfipSoap::Leer(Anidada(64, false) + "<CAE>123</CAE>" + QByteArray("</a>").repeated(64)), nullptr);

    const QByteArray ticket =
        "<loginTicketResponse><header><expirationTime>2026-12-14T22:00:00.000-03:00</expirationTime></header>"
        "<credentials><token>T0K</token><sign>S1G</sign></credentials></loginTicketResponse>";
    QByteArray escapado = ticket;
    escapado.replace('<', "&lt;").replace('>', "&gt;");
    const basAfipSoap::RespuestaIngreso r = basAfipSoap::LeerIngreso(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><loginCmsResponse>"
        "<loginCmsReturn>" + escapado + "</loginCmsReturn></loginCmsResponse></soapenv:Body></soapenv:Envelope>");
    EXPECT_TRUE(r.legible);
    EXPECT_FALSE(r.falla);
    EXPECT_TRUE(r.ConTicket());
    EXPECT_EQ(r.token, QStringLiteral("T0K"));
    EXPECT_EQ(r.sign, QStringLiteral("S1G"));
    EXPECT_EQ(r.vence, QDateTime(QDate(2026, 12, 15), QTime(1, 0), Qt::UTC));
    const basAfipSoap::RespuestaIngreso f = basAfipSoap::LeerIngreso(
        "<Envelope><Body><Fault><faultcode>ns1:coe.alreadyAuthenticated</faultcode><faultstring>Ya tiene</faultstring></Fault></Body></Envelope>");
    EXPECT_TRUE(f.falla);
    EXPECT_EQ(f.codigo, QStringLiteral("coe.alreadyAuthenticated"));
    EXPECT_EQ(f.texto, QStringLiteral("Ya tiene"));
}
