/*
 * Gets one company's invoices authorised by the AFIP web service and asks the service what it
 * already holds. Iniciar must succeed first: it checks the settings, obtains the ticket and
 * empties the pending request, which the setters and the Agregar methods then fill until Autorizar
 * sends it. Requests to the invoice service go through Enviar, which returns the result tree, or
 * null with the reason in error_. The callers read that tree, and those that ask about a
 * comprobante check its numbers against their request before using it. The credential, the
 * environment and the pending request are kept in the object between calls.
 */
#include "invoicing/clsAfipFacturacion.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/base/basWeb.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "invoicing/clsAfipAcceso.h"

// The factory builds a new object on each call, so a request, credential or error held by one
// component is not shared with another.
ERP_REGISTRAR {
    FacturaElectronica::Registrar([] { return std::make_unique<clsAfipFacturacion>(); });
}

using basAfipSoap::Nodo;

namespace {

/// ¿El número que trae la respuesta es el del pedido? Vacío o 0 (las respuestas de error no los
/// traen) pasa solo cuando no se exige.
bool CorrespondeAfip(const QString& valor, qint64 pedido, bool exigido) {
    // The comparison is numeric, so "0015" matches 15. With exigido false, an empty text or "0"
    // passes; with it true, both fail. Text that is not a number, such as "abc", fails either way,
    // because ok is false and the text is not empty.
    const QString v = valor.trimmed();
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (v.isEmpty() || (ok && n == 0)) return !exigido;
    return ok && n == pedido;
}

// Gives the mismatch messages a visible word where the answer had no value, instead of a gap in
// the sentence.
QString MostrarAfip(const QString& valor) { return valor.trimmed().isEmpty() ? QStringLiteral("ninguno") : valor.trimmed(); }

} // namespace

// Every early return leaves iniciado_ false, so after a failed start Enviar refuses to send, even
// if an earlier start had left a credential in the object.
bool clsAfipFacturacion::Iniciar(const QString& cuit, bool prueba, bool, bool) {
    error_.clear();
    iniciado_ = false;
    prueba_ = prueba;
    // Settings are checked before the ticket is requested, so a missing value is reported by name
    // without contacting the service.
    error_ = FaltaConfiguracion(prueba);
    if (!error_.isEmpty()) return false;
    QString digitos;
    // Keeps only the digits 0 to 9: "20-12345678-3" becomes "20123456783", 11 characters. Ten
    // digits, or an empty text, stop at the length check below.
    for (const QChar c : cuit)
        if (c >= u'0' && c <= u'9') digitos += c;
    if (digitos.size() != 11) {
        error_ = QStringLiteral("El CUIT de la empresa (%1) no es válido para la factura electrónica").arg(cuit);
        return false;
    }
    // May wait for the network or for another machine's ticket. On failure the reason is written
    // straight into error_.
    const std::optional<clsAfipAcceso::Ticket> t = clsAfipAcceso::Obtener(digitos, QStringLiteral("wsfe"), prueba, error_);
    if (!t) return false;
    // The credential carries the digits alone, the same form under which the ticket was requested;
    // Enviar needs that match to discard the right ticket later.
    credencial_ = {t->token, t->sign, digitos};
    // Drops the data and the appended lists of the previous invoice. Nothing else empties those
    // lists, Autorizar included, so without a new Iniciar the next invoice would also carry the
    // earlier VAT, tax, optional and associated lines.
    s_ = basAfipSoap::Solicitud();
    iniciado_ = true;
    return true;
}

// Works from its argument and not from prueba_, so it can be asked about either environment before
// Iniciar. The invoice address is checked first, then the access settings; an empty text means
// nothing is missing.
QString clsAfipFacturacion::FaltaConfiguracion(bool prueba) const {
    // UrlServicioAfip takes the opposite flag, true for production, hence the negation here and in
    // Enviar.
    if (FrmUtilerias::UrlServicioAfip(!prueba).isEmpty())
        return QStringLiteral("La dirección de la factura electrónica de la AFIP (valor de la instalación %1) debe ser https")
            .arg(prueba ? QStringLiteral("AfipUrlHomologacion") : QStringLiteral("AfipUrlProduccion"));
    return clsAfipAcceso::Leer(prueba).error;
}

// Needs no ticket and no previous Iniciar.
bool clsAfipFacturacion::ConsultaServicio() { return FrmUtilerias::ServidorAfipActivo(); }

// With no description for type 999, point of sale 3 and number 25 give "comprobante 999-3-25"; if
// the program's name for it is "Venta 8", the result is "Venta 8 (comprobante 999-3-25)".
QString clsAfipFacturacion::Comprobante(int tipo, int puntoDeVenta, qint64 numero) const {
    QString fisco = basAutorizacionElectronica::Descripcion(tipo);
    if (fisco.isEmpty()) fisco = QStringLiteral("comprobante %1").arg(tipo);
    fisco += QLatin1Char('-') + QString::number(puntoDeVenta);
    // The default of -1 means no number is known and leaves it out; 0 is printed.
    if (numero >= 0) fisco += QLatin1Char('-') + QString::number(numero);
    return nombre_.isEmpty() ? fisco : nombre_ + QStringLiteral(" (") + fisco + QLatin1Char(')');
}

void clsAfipFacturacion::Registrar(const QString& texto, const QString& operacion) const {
    basError::GrabarErrores(texto, 0, QStringLiteral("clsAfipFacturacion.") + operacion, 0);
}

// A null return always comes with error_ set. A non-null one only means that the operation's
// result element arrived: it may still hold Errors, which each caller has to read.
std::shared_ptr<Nodo> clsAfipFacturacion::Enviar(const QString& operacion, const QByteArray& cuerpo, int segundos,
                                                 const QString& comprobante) {
    if (!iniciado_) {
        error_ = QStringLiteral("No se ingresó al servicio de la AFIP");
        return nullptr;
    }
    basWeb::Pedido p;
    // Uses the environment fixed by Iniciar, the same one the ticket was issued for.
    p.url = FrmUtilerias::UrlServicioAfip(!prueba_);
    p.soloHttps = true;
    p.segundos = segundos;
    p.maximoBytes = 1024 * 1024;
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAAfip")).trimmed();
    // SOAP 1.1 expects the action between double quotes: the service namespace followed directly
    // by the operation name.
    p.encabezados = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", "\"" + QByteArray(basAfipSoap::EspacioFe) + operacion.toLatin1() + "\""}};
    p.cuerpo = cuerpo;
    const basWeb::Respuesta r = basWeb::Transferir(p);
    // An incomplete transfer does not tell whether the service processed the request, which is why
    // Autorizar turns a null from here into an unknown result and not a rejection.
    if (!r.completa) {
        error_ = QStringLiteral("No se recibió la respuesta de la AFIP: ") + r.error;
        return nullptr;
    }
    QString motivo;
    const std::shared_ptr<Nodo> raiz = basAfipSoap::Leer(r.cuerpo, &motivo);
    QString codigo, texto;
    // Looked at before the HTTP status, because SOAP faults normally arrive with status 500 and
    // their own text explains more than the status does.
    if (raiz && basAfipSoap::Falla(raiz.get(), &codigo, &texto)) {
        error_ = QStringLiteral("La AFIP respondió con una falla: ") + texto + QStringLiteral(" (") + codigo + QLatin1Char(')');
        return nullptr;
    }
    // For FECAESolicitar this looks for FECAESolicitarResult. When it is absent, the message is
    // chosen in order: the HTTP error, then a readable XML without that element, then the reason
    // the XML could not be read.
    const Nodo* resultado = raiz ? raiz->Buscar(operacion + QStringLiteral("Result")) : nullptr;
    if (!resultado) {
        error_ = !r.Ok() ? r.error
                 : raiz  ? QStringLiteral("La respuesta de la AFIP no se puede leer")
                         : QStringLiteral("La respuesta de la AFIP no es una respuesta válida: ") + motivo;
        return nullptr;
    }
    // Los avisos del servicio (una versión nueva, una parada programada) quedan en el registro.
    for (const basAfipSoap::Aviso& e : basAfipSoap::Avisos(resultado, QStringLiteral("Events"), QStringLiteral("Evt")))
        Registrar(comprobante + QStringLiteral(": evento de la AFIP en ") + operacion + QStringLiteral(": ") + e.codigo +
                      QStringLiteral(": ") + e.mensaje,
                  operacion);
    // 600: el servicio no acepta el ticket (vencido para su reloj, de otro CUIT o servicio). Se
    // descarta para que el próximo pedido ingrese de nuevo.
    for (const basAfipSoap::Aviso& e : basAfipSoap::Avisos(resultado, QStringLiteral("Errors"), QStringLiteral("Err")))
        if (e.codigo.trimmed() == QLatin1String("600")) {
            // Only the stored ticket goes. credencial_ keeps the rejected token, so this object
            // needs another Iniciar to work with a new one. The result is still returned, and the
            // caller reports the 600 with its other errors.
            clsAfipAcceso::Descartar(credencial_.cuit, QStringLiteral("wsfe"), prueba_, credencial_.token);
            break;
        }
    // El árbol entero vive mientras viva la raíz: se devuelve el resultado sin copiarlo.
    return std::shared_ptr<Nodo>(raiz, const_cast<Nodo*>(resultado));
}

// Returns true with an empty list when no point of sale qualifies. The list is filled before the
// errors are examined, so after a false it must not be used.
bool clsAfipFacturacion::PuntosDeVenta(QStringList& lista) {
    lista.clear();
    const std::shared_ptr<Nodo> r =
        Enviar(QStringLiteral("FEParamGetPtosVenta"), basAfipSoap::PedidoPuntosVenta(credencial_), 30, QStringLiteral("Puntos de venta"));
    if (!r) return false;
    if (const Nodo* res = r->Buscar(QStringLiteral("ResultGet")))
        for (const Nodo* pv : res->Hijos(QStringLiteral("PtoVenta"))) {
            // Los bloqueados y los dados de baja no autorizan.
            const QString baja = pv->Hijo(QStringLiteral("FchBaja"));
            // The date may come as the literal text "NULL", which counts as no date, just like an
            // empty value. Any other content, such as "20240131", excludes the point of sale.
            const bool deBaja = !baja.isEmpty() && baja.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
            if (pv->Hijo(QStringLiteral("Bloqueado")).compare(QLatin1String("S"), Qt::CaseInsensitive) != 0 && !deBaja)
                lista << pv->Hijo(QStringLiteral("Nro"));
        }
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    // 602: "Sin Resultados" (ningún punto de venta dado de alta para el servicio web).
    for (const basAfipSoap::Aviso& e : errores)
        if (e.codigo != QLatin1String("602")) {
            // One error other than 602 is enough to fail, and the message then includes all the
            // errors received.
            error_ = basAfipSoap::TextoAvisos(errores);
            return false;
        }
    return true;
}

// numero is filled only when the method returns true; on every failure it is left empty, so an old
// value cannot be taken for the answer.
bool clsAfipFacturacion::UltimoAutorizado(int tipoComprobante, int puntoDeVenta, QString& numero) {
    const QString operacion = QStringLiteral("FECompUltimoAutorizado");
    const std::shared_ptr<Nodo> r = Enviar(operacion, basAfipSoap::PedidoUltimoAutorizado(credencial_, puntoDeVenta, tipoComprobante), 30,
                                           Comprobante(tipoComprobante, puntoDeVenta));
    numero.clear();
    if (!r) return false;
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    const QString ultimo = r->Hijo(QStringLiteral("CbteNro"));
    // Any error invalidates the answer, even if a number came with it. An answer of "0" is not
    // empty and is accepted as a number.
    if (!errores.isEmpty() || ultimo.isEmpty()) {
        error_ = errores.isEmpty() ? QStringLiteral("La AFIP no informó el último número") : basAfipSoap::TextoAvisos(errores);
        return false;
    }
    // El último número de otro tipo o punto de venta no sirve para numerar este.
    const QString tipo = r->Hijo(QStringLiteral("CbteTipo")), punto = r->Hijo(QStringLiteral("PtoVta"));
    // Type and point of sale are required here, so an answer that omits either is refused as well
    // as one that brings others.
    if (!CorrespondeAfip(tipo, tipoComprobante, true) || !CorrespondeAfip(punto, puntoDeVenta, true)) {
        error_ = QStringLiteral("La respuesta de la AFIP no corresponde al pedido: se pidió el último número del tipo %1 en el punto de "
                                "venta %2 y la respuesta es del tipo %3 en el punto de venta %4")
                     .arg(tipoComprobante)
                     .arg(puntoDeVenta)
                     .arg(MostrarAfip(tipo), MostrarAfip(punto));
        Registrar(Comprobante(tipoComprobante, puntoDeVenta) + QStringLiteral(": ") + error_, operacion);
        return false;
    }
    numero = ultimo;
    return true;
}

// Adds one line per call without merging repeated rates or checking amounts, which stay as text.
// Call it after Iniciar, which empties the list.
bool clsAfipFacturacion::AgregarIva(int codigoAlicuota, const QString& baseImponible, const QString& importe) {
    s_.alicuotas.append({codigoAlicuota, baseImponible, importe});
    return true;
}

bool clsAfipFacturacion::AgregarTributo(int id, const QString& descripcion, const QString& baseImponible, const QString& alicuota,
                                        const QString& importe) {
    s_.tributosDetalle.append({id, descripcion, baseImponible, alicuota, importe});
    return true;
}

bool clsAfipFacturacion::AgregarOpcional(const QString& id, const QString& valor) {
    // A blank identifier adds nothing and returns false. Otherwise the identifier is stored
    // trimmed and the value exactly as given.
    if (id.trimmed().isEmpty()) return false;
    s_.opcionales.append({id.trimmed(), valor});
    return true;
}

bool clsAfipFacturacion::AgregarComprobanteAsociado(int tipo, int puntoDeVenta, qint64 numero, const QString& cuit,
                                                    const QDate& fecha) {
    s_.asociados.append({tipo, puntoDeVenta, numero, cuit, fecha});
    return true;
}

// Only a matching approval with its code and a valid expiry date gives Concedida. Whatever leaves
// doubt about what the service did gives Desconocida, so that the number is queried before it is
// used again.
FacturaElectronica::Autorizacion clsAfipFacturacion::Autorizar() {
    FacturaElectronica::Autorizacion a;
    // Works on a copy, so the currency indicator added below does not stay in the pending request.
    basAfipSoap::Solicitud s = s_;
    // The indicator is set only for currencies other than "PES", ignoring case and outer spaces.
    // Only "S" in the setting enables it: " s " gives "S", while "SI" or an empty value gives "N".
    if (s.moneda.trimmed().toUpper() != QLatin1String("PES"))
        s.mismaMonedaExtranjera =
            basGeneral::OpcionInstalacion(QStringLiteral("AfipMismaMonedaExtranjera"), QStringLiteral("N")).trimmed().toUpper() ==
                    QLatin1String("S")
                ? QStringLiteral("S")
                : QStringLiteral("N");
    const QString operacion = QStringLiteral("FECAESolicitar");
    const QString comprobante = Comprobante(s.tipo, s.puntoDeVenta, s.numero);
    const std::shared_ptr<Nodo> r = Enviar(operacion, basAfipSoap::PedidoSolicitar(credencial_, s), LimiteAutorizacion, comprobante);
    // Covers every null from Enviar: no start, an incomplete transfer, a SOAP fault or an
    // unreadable answer.
    if (!r) {
        // Sin una respuesta legible no se sabe si el fisco lo autorizó.
        a.resultado = FacturaElectronica::Resultado::Desconocida;
        a.observaciones = error_;
        return a;
    }
    const Nodo* cab = r->Buscar(QStringLiteral("FeCabResp"));
    const Nodo* det = r->Buscar(QStringLiteral("FECAEDetResponse"));
    // Also false when the detail is missing, so past this point aprobado guarantees that det is
    // not null.
    const bool aprobado = det && det->Hijo(QStringLiteral("Resultado")) == QLatin1String("A");
    // La respuesta tiene que ser la de este pedido: una repetida o de otro pedido (otro tipo,
    // punto de venta o número) no se guarda como la autorización de este comprobante. Se toma como
    // una respuesta perdida: la recuperación le pregunta al fisco por el número pedido.
    const QString tipo = cab ? cab->Hijo(QStringLiteral("CbteTipo")) : QString();
    const QString punto = cab ? cab->Hijo(QStringLiteral("PtoVta")) : QString();
    const QString desde = det ? det->Hijo(QStringLiteral("CbteDesde")) : QString();
    const QString hasta = det ? det->Hijo(QStringLiteral("CbteHasta")) : QString();
    // An approval must carry all four values; a refusal may lack them, but any it does bring must
    // match. If number 120 was requested, an approval for 119 becomes Desconocida, while a refusal
    // with "0" goes on to be read as a refusal. Both ends of the range must equal the number
    // because one comprobante is requested at a time.
    if (!CorrespondeAfip(tipo, s.tipo, aprobado) || !CorrespondeAfip(punto, s.puntoDeVenta, aprobado) ||
        !CorrespondeAfip(desde, s.numero, aprobado) || !CorrespondeAfip(hasta, s.numero, aprobado)) {
        error_ = QStringLiteral("La respuesta de la AFIP no corresponde al pedido: se pidió el tipo %1, punto de venta %2, número %3 y la "
                                "respuesta trae el tipo %4, punto de venta %5, números %6 a %7")
                     .arg(s.tipo)
                     .arg(s.puntoDeVenta)
                     .arg(s.numero)
                     .arg(MostrarAfip(tipo), MostrarAfip(punto), MostrarAfip(desde), MostrarAfip(hasta));
        Registrar(comprobante + QStringLiteral(": ") + error_, operacion);
        a.resultado = FacturaElectronica::Resultado::Desconocida;
        a.observaciones = error_;
        return a;
    }
    // Only leaves a trace in the log: the result is decided below in the same way as for a first
    // answer.
    if (cab && cab->Hijo(QStringLiteral("Reproceso")).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        Registrar(comprobante + QStringLiteral(": la AFIP contestó como reproceso (Reproceso S): devolvió lo que ya había resuelto para el "
                                               "mismo pedido") +
                      (aprobado ? QStringLiteral(", CAE ") + det->Hijo(QStringLiteral("CAE")) : QString()),
                  operacion);
    // Joins the errors of the whole answer with the observations of the detail. They are returned
    // in every case from here on, so a granted authorisation can carry observations too.
    QVector<basAfipSoap::Aviso> avisos = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    if (det) avisos += basAfipSoap::Avisos(det, QStringLiteral("Observaciones"), QStringLiteral("Obs"));
    a.observaciones = basAfipSoap::TextoAvisos(avisos);
    if (aprobado) {
        a.cae = det->Hijo(QStringLiteral("CAE"));
        a.vencimiento = basAfipSoap::Fecha(det->Hijo(QStringLiteral("CAEFchVto")));
        // Both the code and a readable expiry date are required; a code with an invalid date falls
        // through to Desconocida.
        if (!a.cae.isEmpty() && a.vencimiento.isValid()) {
            a.resultado = FacturaElectronica::Resultado::Concedida;
            return a;
        }
        // Aprobado sin código: no se puede dar por autorizado ni por rechazado.
        a.resultado = FacturaElectronica::Resultado::Desconocida;
        return a;
    }
    // Reached only with an answer that was read, does not contradict the request and is not marked
    // "A".
    a.resultado = FacturaElectronica::Resultado::Rechazada;
    return a;
}

// Has three outcomes: Encontrado with the data, NoExiste, or the initial state with the reason in
// c.error. Callers must not treat the last as NoExiste, since it says nothing about whether the
// number was used.
FacturaElectronica::Consulta clsAfipFacturacion::ConsultarComprobante(int tipoComprobante, int puntoDeVenta, qint64 numero) {
    FacturaElectronica::Consulta c;
    const QString operacion = QStringLiteral("FECompConsultar");
    const QString comprobante = Comprobante(tipoComprobante, puntoDeVenta, numero);
    const std::shared_ptr<Nodo> r =
        Enviar(operacion, basAfipSoap::PedidoConsultar(credencial_, tipoComprobante, puntoDeVenta, numero), 30, comprobante);
    if (!r) {
        c.error = error_;
        return c;
    }
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    const Nodo* res = r->Buscar(QStringLiteral("ResultGet"));
    // A record without an authorisation code is handled like no record at all, and the errors
    // decide which of the two remaining outcomes applies.
    if (!res || res->Hijo(QStringLiteral("CodAutorizacion")).isEmpty()) {
        // 602: no existen datos para ese tipo, punto de venta y número.
        bool noExiste = false;
        // A single 602 is enough, even among other errors.
        for (const basAfipSoap::Aviso& e : errores) noExiste = noExiste || e.codigo == QLatin1String("602");
        if (noExiste) c.estado = FacturaElectronica::Consulta::NoExiste;
        else c.error = errores.isEmpty() ? QStringLiteral("La AFIP no informó el comprobante") : basAfipSoap::TextoAvisos(errores);
        return c;
    }
    // Lo que trae tiene que ser el comprobante consultado; otro no dice nada de este número.
    const QString tipo = res->Hijo(QStringLiteral("CbteTipo")), punto = res->Hijo(QStringLiteral("PtoVta"));
    const QString desde = res->Hijo(QStringLiteral("CbteDesde")), hasta = res->Hijo(QStringLiteral("CbteHasta"));
    // All four values are required, because a record that does not identify itself cannot prove
    // that this number was authorised.
    if (!CorrespondeAfip(tipo, tipoComprobante, true) || !CorrespondeAfip(punto, puntoDeVenta, true) || !CorrespondeAfip(desde, numero, true) ||
        !CorrespondeAfip(hasta, numero, true)) {
        c.error = QStringLiteral("La respuesta de la AFIP no corresponde a la consulta: se consultó el tipo %1, punto de venta %2, número %3 "
                                 "y la respuesta trae el tipo %4, punto de venta %5, números %6 a %7")
                      .arg(tipoComprobante)
                      .arg(puntoDeVenta)
                      .arg(numero)
                      .arg(MostrarAfip(tipo), MostrarAfip(punto), MostrarAfip(desde), MostrarAfip(hasta));
        error_ = c.error;
        Registrar(comprobante + QStringLiteral(": ") + c.error, operacion);
        return c;
    }
    // Set only after the checks, so the fields below always belong to the number consulted.
    c.estado = FacturaElectronica::Consulta::Encontrado;
    c.tipoDocumento = res->Hijo(QStringLiteral("DocTipo")).toInt();
    c.numeroDocumento = res->Hijo(QStringLiteral("DocNro"));
    c.fecha = basAfipSoap::Fecha(res->Hijo(QStringLiteral("CbteFch")));
    c.total = res->Hijo(QStringLiteral("ImpTotal"));
    c.cae = res->Hijo(QStringLiteral("CodAutorizacion"));
    c.vencimiento = basAfipSoap::Fecha(res->Hijo(QStringLiteral("FchVto")));
    // Read from the record itself, not from the whole answer, so general errors are not mixed into
    // its observations.
    c.observaciones = basAfipSoap::TextoAvisos(basAfipSoap::Avisos(res, QStringLiteral("Observaciones"), QStringLiteral("Obs")));
    return c;
}
