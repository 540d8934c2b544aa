// La respuesta del ingreso a los servicios de la AFIP (LoginCms), que leen la autorización
// electrónica y el servicio de cartas de porte: la falla SOAP o el ticket que viaja como un XML
// dentro del texto de loginCmsReturn.
#include "Objetivo.h"
#include "invoicing/basAfipSoap.h"

ERP_OBJETIVO(respuesta_ingreso) {
    const basAfipSoap::RespuestaIngreso r = basAfipSoap::LeerIngreso(Fuzz::Bytes(datos, largo));
    if ((r.falla || r.ConTicket()) && !r.legible)
        Fuzz::Falla("respuesta_ingreso", QStringLiteral("una respuesta ilegible con falla o ticket"));
    if (r.falla && r.ConTicket()) Fuzz::Falla("respuesta_ingreso", QStringLiteral("una falla con ticket"));
    return 0;
}
