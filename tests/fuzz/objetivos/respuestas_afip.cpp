// Las respuestas del servicio de factura electrónica (FEParamGetPtosVenta, FECompUltimoAutorizado,
// FECAESolicitar, FECompConsultar) leídas como las lee la facturación: el árbol (basAfipSoap::Leer,
// con respuestas de hasta 1 MB), la falla SOAP, el resultado de la operación, sus eventos, errores
// y observaciones, y los campos de cada respuesta.
#include "Objetivo.h"
#include "invoicing/basAfipSoap.h"

using basAfipSoap::Nodo;

ERP_OBJETIVO(respuestas_afip) {
    const std::shared_ptr<Nodo> raiz = basAfipSoap::Leer(Fuzz::Bytes(datos, largo));
    // A null root means the bytes did not yield a tree, and the input ends there. The calls below
    // dereference raiz, so this check has to come first.
    if (!raiz) return 0;
    QString codigo, texto;
    basAfipSoap::Falla(raiz.get(), &codigo, &texto);
    // The input does not say which operation it answers, so the same tree is searched for the four
    // result nodes. For FECAESolicitar the name looked up is FECAESolicitarResult, and a result
    // that is not there is skipped.
    for (const char* operacion : {"FEParamGetPtosVenta", "FECompUltimoAutorizado", "FECAESolicitar", "FECompConsultar"}) {
        const Nodo* r = raiz->Buscar(QLatin1String(operacion) + QStringLiteral("Result"));
        if (!r) continue;
        QStringList leido;
        leido << basAfipSoap::TextoAvisos(basAfipSoap::Avisos(r, QStringLiteral("Events"), QStringLiteral("Evt")))
              << basAfipSoap::TextoAvisos(basAfipSoap::Avisos(r, QStringLiteral("Errors"), QStringLiteral("Err")));
        // ResultGet is read in two ways, whatever the operation: here as a list of PtoVenta nodes,
        // and further down as the data of a single voucher. A document that mixes both shapes
        // therefore goes through both readings.
        if (const Nodo* res = r->Buscar(QStringLiteral("ResultGet")))
            for (const Nodo* pv : res->Hijos(QStringLiteral("PtoVenta")))
                leido << pv->Hijo(QStringLiteral("Nro")) << pv->Hijo(QStringLiteral("Bloqueado")) << pv->Hijo(QStringLiteral("FchBaja"));
        leido << r->Hijo(QStringLiteral("CbteNro")) << r->Hijo(QStringLiteral("CbteTipo")) << r->Hijo(QStringLiteral("PtoVta"));
        const Nodo* cab = r->Buscar(QStringLiteral("FeCabResp"));
        const Nodo* det = r->Buscar(QStringLiteral("FECAEDetResponse"));
        if (cab) leido << cab->Hijo(QStringLiteral("CbteTipo")) << cab->Hijo(QStringLiteral("PtoVta")) << cab->Hijo(QStringLiteral("Reproceso"));
        if (det) {
            leido << det->Hijo(QStringLiteral("Resultado")) << det->Hijo(QStringLiteral("CbteDesde")) << det->Hijo(QStringLiteral("CbteHasta"))
                  << det->Hijo(QStringLiteral("CAE"));
            leido << basAfipSoap::TextoAvisos(basAfipSoap::Avisos(det, QStringLiteral("Observaciones"), QStringLiteral("Obs")));
            // The date text comes straight from the input, so it can be empty or malformed. Fecha
            // is called for the parsing itself and its result is not compared with anything.
            basAfipSoap::Fecha(det->Hijo(QStringLiteral("CAEFchVto")));
        }
        if (const Nodo* g = r->Buscar(QStringLiteral("ResultGet"))) {
            for (const char* campo : {"CodAutorizacion", "EmisionTipo", "FchVto", "CbteFch", "ImpTotal", "DocNro", "Resultado"})
                leido << g->Hijo(QLatin1String(campo));
            basAfipSoap::Fecha(g->Hijo(QStringLiteral("FchVto")));
            basAfipSoap::Fecha(g->Hijo(QStringLiteral("CbteFch")));
        }
    }
    return 0;
}
