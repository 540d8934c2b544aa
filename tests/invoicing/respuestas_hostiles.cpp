// Las respuestas de los servicios de la AFIP (la factura electrónica acepta hasta 1 MB, el ingreso
// hasta 256 kB) frente a un XML hostil: el lector las decodificaba en la codificación que
// declaraban y expandía las entidades de su DTD (400 millones de caracteres en una respuesta de
// 700 kB), y comparaba cada atributo de un elemento con los anteriores. Se rechazan antes de leerlas
// y el motivo llega a quien pidió ("no es una respuesta válida: ..."); cada una en un proceso con la
// memoria y el tiempo acotados.
#include "ProcesoAcotado.h"
#include "XmlHostilPrueba.h"
#include "invoicing/basAfipSoap.h"
#include <gtest/gtest.h>

namespace {

const QByteArray Sobre = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><FECompUltimoAutorizadoResponse "
                         "xmlns=\"http://ar.gov.afip.dif.FEV1/\"><FECompUltimoAutorizadoResult><CbteNro>";
const QByteArray FinSobre = "</CbteNro></FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse></soap:Body></soap:Envelope>";

TEST(RespuestasHostilesAfip, UnaRespuestaHostilNoSeLeeYDiceElMotivo) {
    for (const XmlHostilPrueba& h : XmlHostiles(Sobre, FinSobre)) {
        SCOPED_TRACE(h.nombre);
        const std::string esperado = MotivoHostil(h.clase, XmlSeguro::ReglasAfip).toStdString();
        EXPECT_EQ(EnProcesoAcotado([&] {
                      QString motivo;
                      return basAfipSoap::Leer(h.documento, &motivo) ? std::string("leída") : motivo.toStdString();
                  }),
                  esperado);
        EXPECT_EQ(EnProcesoAcotado([&] {
                      const basAfipSoap::RespuestaIngreso r = basAfipSoap::LeerIngreso(h.documento);
                      return r.legible ? std::string("leída") : r.motivo.toStdString();
                  }),
                  esperado);
        // El ticket del ingreso es otro documento, que viaja como texto de loginCmsReturn: se lee con
        // las mismas reglas (un ticket así no es un ticket).
        QByteArray ticket = h.documento;
        ticket.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        EXPECT_EQ(EnProcesoAcotado([&] {
                      const basAfipSoap::RespuestaIngreso r = basAfipSoap::LeerIngreso(
                          "<Envelope><Body><loginCmsResponse><loginCmsReturn>" + ticket + "</loginCmsReturn></loginCmsResponse></Body></Envelope>");
                      return std::string(r.legible ? "legible" : "ilegible") + (r.ConTicket() ? " con ticket" : " sin ticket");
                  }),
                  "legible sin ticket");
    }
    // Una respuesta sana se sigue leyendo.
    QString motivo;
    const std::shared_ptr<basAfipSoap::Nodo> sana = basAfipSoap::Leer("<?xml version=\"1.0\" encoding=\"utf-8\"?>" + Sobre + "41" + FinSobre, &motivo);
    ASSERT_NE(sana, nullptr) << motivo.toStdString();
    EXPECT_EQ(sana->Buscar(QStringLiteral("FECompUltimoAutorizadoResult"))->Hijo(QStringLiteral("CbteNro")), QStringLiteral("41"));
    EXPECT_EQ(motivo, QString());
}

} // namespace
