#include "invoicing/clsAfipFacturacion.h"
#include "core/base/Registro.h"
#include "core/base/basWeb.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsAfipAcceso.h"

ERP_REGISTRAR {
    FacturaElectronica::Registrar([] { return std::make_unique<clsAfipFacturacion>(); });
}

using basAfipSoap::Nodo;

bool clsAfipFacturacion::Iniciar(const QString& cuit, bool prueba, bool, bool) {
    error_.clear();
    iniciado_ = false;
    prueba_ = prueba;
    error_ = FaltaConfiguracion(prueba);
    if (!error_.isEmpty()) return false;
    QString digitos;
    for (const QChar c : cuit)
        if (c.isDigit()) digitos += c;
    if (digitos.size() != 11) {
        error_ = QStringLiteral("El CUIT de la empresa (%1) no es válido para la factura electrónica").arg(cuit);
        return false;
    }
    const std::optional<clsAfipAcceso::Ticket> t = clsAfipAcceso::Obtener(digitos, QStringLiteral("wsfe"), prueba, error_);
    if (!t) return false;
    credencial_ = {t->token, t->sign, digitos};
    s_ = basAfipSoap::Solicitud();
    iniciado_ = true;
    return true;
}

QString clsAfipFacturacion::FaltaConfiguracion(bool prueba) const {
    if (FrmUtilerias::UrlServicioAfip(!prueba).isEmpty())
        return QStringLiteral("La dirección de la factura electrónica de la AFIP (valor de la instalación %1) debe ser https")
            .arg(prueba ? QStringLiteral("AfipUrlHomologacion") : QStringLiteral("AfipUrlProduccion"));
    return clsAfipAcceso::Leer(prueba).error;
}

bool clsAfipFacturacion::ConsultaServicio() { return FrmUtilerias::ServidorAfipActivo(); }

std::shared_ptr<Nodo> clsAfipFacturacion::Enviar(const QString& operacion, const QByteArray& cuerpo, int segundos,
                                                 std::shared_ptr<Nodo>* raizSalida) {
    if (!iniciado_) {
        error_ = QStringLiteral("No se ingresó al servicio de la AFIP");
        return nullptr;
    }
    basWeb::Pedido p;
    p.url = FrmUtilerias::UrlServicioAfip(!prueba_);
    p.soloHttps = true;
    p.segundos = segundos;
    p.maximoBytes = 1024 * 1024;
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAAfip")).trimmed();
    p.encabezados = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", "\"" + QByteArray(basAfipSoap::EspacioFe) + operacion.toLatin1() + "\""}};
    p.cuerpo = cuerpo;
    const basWeb::Respuesta r = basWeb::Transferir(p);
    if (!r.completa) {
        error_ = QStringLiteral("No se recibió la respuesta de la AFIP: ") + r.error;
        return nullptr;
    }
    const std::shared_ptr<Nodo> raiz = basAfipSoap::Leer(r.cuerpo);
    if (raizSalida) *raizSalida = raiz;
    QString codigo, texto;
    if (raiz && basAfipSoap::Falla(raiz.get(), &codigo, &texto)) {
        error_ = QStringLiteral("La AFIP respondió con una falla: ") + texto + QStringLiteral(" (") + codigo + QLatin1Char(')');
        return nullptr;
    }
    const Nodo* resultado = raiz ? raiz->Buscar(operacion + QStringLiteral("Result")) : nullptr;
    if (!resultado) {
        error_ = r.Ok() ? QStringLiteral("La respuesta de la AFIP no se puede leer") : r.error;
        return nullptr;
    }
    // El árbol entero vive mientras viva la raíz: se devuelve el resultado sin copiarlo.
    return std::shared_ptr<Nodo>(raiz, const_cast<Nodo*>(resultado));
}

bool clsAfipFacturacion::PuntosDeVenta(QStringList& lista) {
    lista.clear();
    const std::shared_ptr<Nodo> r = Enviar(QStringLiteral("FEParamGetPtosVenta"), basAfipSoap::PedidoPuntosVenta(credencial_), 30);
    if (!r) return false;
    if (const Nodo* res = r->Buscar(QStringLiteral("ResultGet")))
        for (const Nodo* pv : res->Hijos(QStringLiteral("PtoVenta"))) {
            // Los bloqueados y los dados de baja no autorizan.
            const QString baja = pv->Hijo(QStringLiteral("FchBaja"));
            const bool deBaja = !baja.isEmpty() && baja.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
            if (pv->Hijo(QStringLiteral("Bloqueado")).compare(QLatin1String("S"), Qt::CaseInsensitive) != 0 && !deBaja)
                lista << pv->Hijo(QStringLiteral("Nro"));
        }
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    // 602: "Sin Resultados" (ningún punto de venta dado de alta para el servicio web).
    for (const basAfipSoap::Aviso& e : errores)
        if (e.codigo != QLatin1String("602")) {
            error_ = basAfipSoap::TextoAvisos(errores);
            return false;
        }
    return true;
}

bool clsAfipFacturacion::UltimoAutorizado(int tipoComprobante, int puntoDeVenta, QString& numero) {
    const std::shared_ptr<Nodo> r = Enviar(QStringLiteral("FECompUltimoAutorizado"),
                                           basAfipSoap::PedidoUltimoAutorizado(credencial_, puntoDeVenta, tipoComprobante), 30);
    if (!r) return false;
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    numero = r->Hijo(QStringLiteral("CbteNro"));
    if (!errores.isEmpty() || numero.isEmpty()) {
        error_ = errores.isEmpty() ? QStringLiteral("La AFIP no informó el último número") : basAfipSoap::TextoAvisos(errores);
        return false;
    }
    return true;
}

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
    if (id.trimmed().isEmpty()) return false;
    s_.opcionales.append({id.trimmed(), valor});
    return true;
}

bool clsAfipFacturacion::AgregarComprobanteAsociado(int tipo, int puntoDeVenta, qint64 numero, const QString& cuit,
                                                    const QDate& fecha) {
    s_.asociados.append({tipo, puntoDeVenta, numero, cuit, fecha});
    return true;
}

FacturaElectronica::Autorizacion clsAfipFacturacion::Autorizar() {
    FacturaElectronica::Autorizacion a;
    basAfipSoap::Solicitud s = s_;
    if (s.moneda.trimmed().toUpper() != QLatin1String("PES"))
        s.mismaMonedaExtranjera =
            basGeneral::OpcionInstalacion(QStringLiteral("AfipMismaMonedaExtranjera"), QStringLiteral("N")).trimmed().toUpper() ==
                    QLatin1String("S")
                ? QStringLiteral("S")
                : QStringLiteral("N");
    const std::shared_ptr<Nodo> r =
        Enviar(QStringLiteral("FECAESolicitar"), basAfipSoap::PedidoSolicitar(credencial_, s), LimiteAutorizacion);
    if (!r) {
        // Sin una respuesta legible no se sabe si el fisco lo autorizó.
        a.resultado = FacturaElectronica::Resultado::Desconocida;
        a.observaciones = error_;
        return a;
    }
    const Nodo* det = r->Buscar(QStringLiteral("FECAEDetResponse"));
    QVector<basAfipSoap::Aviso> avisos = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    if (det) avisos += basAfipSoap::Avisos(det, QStringLiteral("Observaciones"), QStringLiteral("Obs"));
    a.observaciones = basAfipSoap::TextoAvisos(avisos);
    if (det && det->Hijo(QStringLiteral("Resultado")) == QLatin1String("A")) {
        a.cae = det->Hijo(QStringLiteral("CAE"));
        a.vencimiento = basAfipSoap::Fecha(det->Hijo(QStringLiteral("CAEFchVto")));
        if (!a.cae.isEmpty() && a.vencimiento.isValid()) {
            a.resultado = FacturaElectronica::Resultado::Concedida;
            return a;
        }
        // Aprobado sin código: no se puede dar por autorizado ni por rechazado.
        a.resultado = FacturaElectronica::Resultado::Desconocida;
        return a;
    }
    a.resultado = FacturaElectronica::Resultado::Rechazada;
    return a;
}

FacturaElectronica::Consulta clsAfipFacturacion::ConsultarComprobante(int tipoComprobante, int puntoDeVenta, qint64 numero) {
    FacturaElectronica::Consulta c;
    const std::shared_ptr<Nodo> r = Enviar(QStringLiteral("FECompConsultar"),
                                           basAfipSoap::PedidoConsultar(credencial_, tipoComprobante, puntoDeVenta, numero), 30);
    if (!r) {
        c.error = error_;
        return c;
    }
    const QVector<basAfipSoap::Aviso> errores = basAfipSoap::Avisos(r.get(), QStringLiteral("Errors"), QStringLiteral("Err"));
    const Nodo* res = r->Buscar(QStringLiteral("ResultGet"));
    if (!res || res->Hijo(QStringLiteral("CodAutorizacion")).isEmpty()) {
        // 602: no existen datos para ese tipo, punto de venta y número.
        bool noExiste = false;
        for (const basAfipSoap::Aviso& e : errores) noExiste = noExiste || e.codigo == QLatin1String("602");
        if (noExiste) c.estado = FacturaElectronica::Consulta::NoExiste;
        else c.error = errores.isEmpty() ? QStringLiteral("La AFIP no informó el comprobante") : basAfipSoap::TextoAvisos(errores);
        return c;
    }
    c.estado = FacturaElectronica::Consulta::Encontrado;
    c.tipoDocumento = res->Hijo(QStringLiteral("DocTipo")).toInt();
    c.numeroDocumento = res->Hijo(QStringLiteral("DocNro"));
    c.fecha = basAfipSoap::Fecha(res->Hijo(QStringLiteral("CbteFch")));
    c.total = res->Hijo(QStringLiteral("ImpTotal"));
    c.cae = res->Hijo(QStringLiteral("CodAutorizacion"));
    c.vencimiento = basAfipSoap::Fecha(res->Hijo(QStringLiteral("FchVto")));
    c.observaciones = basAfipSoap::TextoAvisos(basAfipSoap::Avisos(res, QStringLiteral("Observaciones"), QStringLiteral("Obs")));
    return c;
}
