/*
 * Stands in for the invoicing component and answers out of a shared GuionFacturaElectronica, with
 * no communication of its own. The setters note their call, and some also keep the value;
 * Autorizar then combines the kept values into a granted voucher, which ConsultarComprobante can
 * find later. What belongs to one voucher lives in the component, while the numbers, the grants
 * and the list of calls live in the script, so they outlast any one component. UltimoAutorizado,
 * FijarPuntoDeVenta and NumeroComprobante have to come before Autorizar, which builds the key of
 * the grant from what they left.
 */
#pragma once
// Componente de factura electrónica guionado para las pruebas: anota cada llamada en orden
// ("UltimoAutorizado(1,12)", "ImporteTotal(121.00)", ...) y responde lo que diga el guion. Los
// números autorizados siguen al último de cada tipo; lo otorgado se puede consultar después
// (ConsultarComprobante). `desconocida`: otorga y no llega la respuesta.
//
//   auto guion = std::make_shared<GuionFacturaElectronica>();
//   InstalarFacturaElectronica guardia(guion);       // registra el componente mientras vive
#include "platform/FacturaElectronica.h"
#include <QMap>
#include <QStringList>
#include <memory>

// The test sets the answers here before the run and reads the results here afterwards. Every
// component built from the same script shares both, so a change made halfway through affects the
// next call at once.
struct GuionFacturaElectronica {
    bool iniciar = true;
    bool puntos = true;
    bool ultimo = true;
    bool iva = true;
    // A type with no entry counts as 0. The key is the type alone, so two points of sale share one
    // sequence here, although the grants are kept apart by point.
    QMap<int, qint64> ultimos;                  // último número por tipo de comprobante
    QStringList rechazarDocumentos;             // números de documento que el fisco rechaza
    QString observaciones = QStringLiteral("OK");
    bool sinVencimiento = false;                // respuesta sin el vencimiento del código
    bool servicio = true;                       // ConsultaServicio
    bool desconocida = false;                   // otorga, pero la respuesta no llega
    bool consultaDesconocida = false;           // ConsultarComprobante sin comunicación
    QString errorIniciar;                       // lo que explica un Iniciar fallido
    QStringList llamadas;                       // todas, en orden
    // Counts grants, including those whose answer is lost through `desconocida`; a rejected
    // document does not add to it.
    int autorizadas = 0;
    struct Otorgado {
        int tipoDocumento = 0;
        QString documento, total, cae;
        QDate fecha;
    };
    QMap<QString, Otorgado> otorgados;          // "tipo|punto|número"
    // Clave(1, 12, 5) gives "1|12|5". Autorizar stores and ConsultarComprobante searches with this
    // same key, so its format can only change for both together.
    static QString Clave(int tipo, int punto, qint64 numero) { return QStringLiteral("%1|%2|%3").arg(tipo).arg(punto).arg(numero); }
};

class FacturaElectronicaPrueba : public FacturaElectronica::Componente {
public:
    explicit FacturaElectronicaPrueba(std::shared_ptr<GuionFacturaElectronica> g) : g_(std::move(g)) {}
    bool Iniciar(const QString& cuit, bool prueba, bool a, bool b) override {
        anotar(QStringLiteral("Iniciar(%1,%2,%3,%4)").arg(cuit).arg(prueba).arg(a).arg(b));
        return g_->iniciar;
    }
    // Not noted in `llamadas`, so a test that compares the whole list does not see it. The
    // scripted text comes out only while `iniciar` is false.
    QString UltimoError() const override { return g_->iniciar ? QString() : g_->errorIniciar; }
    bool ConsultaServicio() override {
        anotar(QStringLiteral("ConsultaServicio"));
        return g_->servicio;
    }
    bool PuntosDeVenta(QStringList& lista) override {
        anotar(QStringLiteral("PuntosDeVenta"));
        // The list is filled even when the script makes the call fail, so the caller must go by
        // the returned value and not by the content of the list.
        lista = {QStringLiteral("12")};
        return g_->puntos;
    }
    void FijarPuntoDeVenta(int pv) override {
        punto_ = pv;
        anotar(QStringLiteral("FijarPuntoDeVenta(%1)").arg(pv));
    }
    // This is where the type used by Autorizar is remembered; TipoComprobante only notes its call.
    // The point of sale received here is noted but not kept, since Autorizar takes it from
    // FijarPuntoDeVenta. With ultimos[1] = 41 it answers "41", and after number 42 is granted it
    // answers "42".
    bool UltimoAutorizado(int tipo, int pv, QString& numero) override {
        anotar(QStringLiteral("UltimoAutorizado(%1,%2)").arg(tipo).arg(pv));
        tipo_ = tipo;
        numero = QString::number(g_->ultimos.value(tipo, 0));
        return g_->ultimo;
    }
    void Concepto(int c) override { anotar(QStringLiteral("Concepto(%1)").arg(c)); }
    void Moneda(const QString& m) override { anotar(QStringLiteral("Moneda(%1)").arg(m)); }
    void TipoComprobante(int t) override { anotar(QStringLiteral("TipoComprobante(%1)").arg(t)); }
    void TipoDocumento(int t) override {
        tipoDocumento_ = t;
        anotar(QStringLiteral("TipoDocumento(%1)").arg(t));
    }
    void CondicionIvaReceptor(int c) override { anotar(QStringLiteral("CondicionIvaReceptor(%1)").arg(c)); }
    void InformaVencimientoPago(int i) override { anotar(QStringLiteral("InformaVencimientoPago(%1)").arg(i)); }
    void NumeroDocumento(const QString& n) override {
        documento_ = n;
        anotar(QStringLiteral("NumeroDocumento(%1)").arg(n));
    }
    void Cotizacion(const QString& c) override { anotar(QStringLiteral("Cotizacion(%1)").arg(c)); }
    void FechaComprobante(const QDate& f) override {
        fecha_ = f;
        anotar(QStringLiteral("FechaComprobante(%1)").arg(f.toString(Qt::ISODate)));
    }
    void FechaServicioDesde(const QDate& f) override { anotar(QStringLiteral("FechaServicioDesde(%1)").arg(f.toString(Qt::ISODate))); }
    void FechaServicioHasta(const QDate& f) override { anotar(QStringLiteral("FechaServicioHasta(%1)").arg(f.toString(Qt::ISODate))); }
    void FechaVencimientoPago(const QDate& f) override {
        anotar(QStringLiteral("FechaVencimientoPago(%1)").arg(f.toString(Qt::ISODate)));
    }
    void ImporteNoGravado(const QString& i) override { anotar(QStringLiteral("ImporteNoGravado(%1)").arg(i)); }
    void ImporteIva(const QString& i) override { anotar(QStringLiteral("ImporteIva(%1)").arg(i)); }
    void ImporteNeto(const QString& i) override { anotar(QStringLiteral("ImporteNeto(%1)").arg(i)); }
    void ImporteExento(const QString& i) override { anotar(QStringLiteral("ImporteExento(%1)").arg(i)); }
    void ImporteOtrosTributos(const QString& i) override { anotar(QStringLiteral("ImporteOtrosTributos(%1)").arg(i)); }
    void ImporteTotal(const QString& i) override {
        total_ = i;
        anotar(QStringLiteral("ImporteTotal(%1)").arg(i));
    }
    void NumeroComprobante(qint64 n) override {
        numero_ = n;
        anotar(QStringLiteral("NumeroComprobante(%1)").arg(n));
    }
    bool AgregarIva(int codigo, const QString& base, const QString& importe) override {
        // The two texts go in through a single arg call, so a percent sign inside the first cannot
        // be taken for the place of the second.
        anotar(QStringLiteral("AgregarIva(%1,%2,%3)").arg(codigo).arg(base, importe));
        return g_->iva;
    }
    bool AgregarTributo(int id, const QString& d, const QString& base, const QString& alic, const QString& imp) override {
        anotar(QStringLiteral("AgregarTributo(%1,%2,%3,%4,%5)").arg(id).arg(d, base, alic, imp));
        return true;
    }
    bool AgregarOpcional(const QString& id, const QString& valor) override {
        anotar(QStringLiteral("AgregarOpcional(%1,%2)").arg(id, valor));
        return true;
    }
    bool AgregarComprobanteAsociado(int tipo, int pv, qint64 numero, const QString& cuit, const QDate& fecha) override {
        anotar(QStringLiteral("AgregarComprobanteAsociado(%1,%2,%3,%4,%5)").arg(tipo).arg(pv).arg(numero).arg(cuit, fecha.toString(Qt::ISODate)));
        return true;
    }
    // A rejection returns before anything is recorded: the last number, the counter and the grants
    // stay as they were, and the same number can be tried again.
    FacturaElectronica::Autorizacion Autorizar() override {
        anotar(QStringLiteral("Autorizar"));
        FacturaElectronica::Autorizacion a;
        if (g_->rechazarDocumentos.contains(documento_)) {
            a.observaciones = QStringLiteral("DOCUMENTO INVALIDO");
            return a;
        }
        a.resultado = FacturaElectronica::Resultado::Concedida;
        // The number is appended to thirteen fixed digits, so each voucher number gets its own
        // code: 5 gives "74123456789015" and 42 gives "741234567890142".
        a.cae = QStringLiteral("7412345678901%1").arg(numero_);
        if (!g_->sinVencimiento) a.vencimiento = QDate(2024, 3, 15);
        a.observaciones = g_->observaciones;
        // The number is taken as it was set, without checking that it follows the previous one.
        // The next UltimoAutorizado for this type answers with it.
        g_->ultimos[tipo_] = numero_;
        ++g_->autorizadas;
        g_->otorgados[GuionFacturaElectronica::Clave(tipo_, punto_, numero_)] = {tipoDocumento_, documento_, total_, a.cae, fecha_};
        // It has to come after the grant is stored. The caller gets neither code nor expiry, yet
        // the voucher exists, so ConsultarComprobante finds it and UltimoAutorizado already counts
        // it.
        if (g_->desconocida) return {FacturaElectronica::Resultado::Desconocida, {}, {}, QStringLiteral("sin respuesta")};
        return a;
    }
    // Has three outcomes: no communication (only `error` is filled and `estado` keeps its initial
    // value), NoExiste, or Encontrado with the data kept by Autorizar.
    FacturaElectronica::Consulta ConsultarComprobante(int tipo, int pv, qint64 numero) override {
        anotar(QStringLiteral("ConsultarComprobante(%1,%2,%3)").arg(tipo).arg(pv).arg(numero));
        FacturaElectronica::Consulta c;
        if (g_->consultaDesconocida) {
            c.error = QStringLiteral("sin comunicación");
            return c;
        }
        // Searches by the arguments and not by the fields of this object, so a new component with
        // the same script finds what an earlier one granted.
        const auto it = g_->otorgados.constFind(GuionFacturaElectronica::Clave(tipo, pv, numero));
        if (it == g_->otorgados.constEnd()) {
            c.estado = FacturaElectronica::Consulta::NoExiste;
            return c;
        }
        c.estado = FacturaElectronica::Consulta::Encontrado;
        c.tipoDocumento = it->tipoDocumento;
        c.numeroDocumento = it->documento;
        c.fecha = it->fecha;
        c.total = it->total;
        c.cae = it->cae;
        // `sinVencimiento` only affects the answer of Autorizar; the query gives the same fixed
        // date in either case.
        c.vencimiento = QDate(2024, 3, 15);
        return c;
    }

private:
    void anotar(const QString& s) { g_->llamadas << s; }
    std::shared_ptr<GuionFacturaElectronica> g_;
    // Each holds the last value received and Autorizar does not clear them, so a second voucher on
    // the same component inherits whatever is not set again.
    int tipo_ = 0, punto_ = 0, tipoDocumento_ = 0;
    qint64 numero_ = 0;
    QString documento_, total_;
    QDate fecha_;
};

/// Registra el componente guionado mientras vive (después vuelve el que estaba).
class InstalarFacturaElectronica {
public:
    // The previous factory is read in the initializer, before the body replaces it. The lambda
    // keeps its own share of the script and builds a new component on each call, so the fields
    // start clean while the script goes on.
    explicit InstalarFacturaElectronica(std::shared_ptr<GuionFacturaElectronica> g) : anterior_(FacturaElectronica::Registrada()) {
        FacturaElectronica::Registrar([g] { return std::make_unique<FacturaElectronicaPrueba>(g); });
    }
    // Nested guards must end in reverse order of creation, as local variables do; otherwise the
    // last one to go would put back a factory that belongs to another guard.
    ~InstalarFacturaElectronica() { FacturaElectronica::Registrar(anterior_); }

private:
    FacturaElectronica::Fabrica anterior_;
};
