#pragma once
// Instancia de las pruebas de las lecturas de la cuenta corriente: el objeto sistema, el reloj en el
// 15/04/2024, todas las opciones apagadas, la empresa de los reportes de prueba, unos tipos de
// comprobante con nombre y el período de marzo de 2024. Las filas se escriben como las deja el
// programa (constructores del padrón), con un renglón por línea:
//
//   const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
//   fila(perez, "10/02/2024").vence("01/03/2024").debe(100);
//   fila(perez, "12/03/2024").haber(50).tipo(12).detalle("PAGO");
//   EXPECT_EQ(Filas(cc.GetResumenCtaFecha(...), {"Fecha", "Debe:N", "Haber:N"}), (QStringList{...}));
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include <QStringList>
#include <functional>
#include <vector>

class PruebaCtaCte : public PruebaConSistema {
protected:
    static QDate Dia(const char* ddMMyyyy) { return QDate::fromString(QString::fromLatin1(ddMMyyyy), QStringLiteral("dd/MM/yyyy")); }
    /// El período de los resúmenes de las pruebas.
    static inline const QDate D = QDate(2024, 3, 1), H = QDate(2024, 3, 31);

    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 15), QTime(10, 30)); });
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{
                 {5, "FACTURA"}, {6, "NOTA DE DEBITO"}, {10, "FACTURA PROVEEDOR"}, {12, "NOTA DE CREDITO"}, {24, "FACTURA A FUTURO"}})
            crearFila(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"),
                      {{QStringLiteral("TipoComprobanteId"), id}, {QStringLiteral("Nombre"), QString::fromLatin1(nombre)}});
    }
    void TearDown() override {
        Opciones::Limpiar();
        Entorno::SetReloj({});
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConSistema::TearDown();
    }

    /// Una fila de la cuenta corriente de una parte, escrita al destruirse el constructor (al final
    /// de la instrucción): por omisión un débito abierto de 100 de una FACTURA (tipo 5) sin
    /// vencimiento, sin detalle y sin cotización.
    class FilaPrueba {
    public:
        FilaPrueba(qint64 parte, const QDate& fecha, qint64* id, const QString& base) : r_(parte), id_(id), base_(base) {
            r_.tipo(5).fecha(fecha).columna(QStringLiteral("Fvto"), QVariant()).columna(QStringLiteral("Saldo"), QVariant());
        }
        ~FilaPrueba() noexcept(false) {
            const qint64 id = crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), r_.columnas, base_);
            if (id_) *id_ = id;
        }
        FilaPrueba& debe(const Importe& i) { return importe(i, 1); }
        FilaPrueba& haber(const Importe& i) { return importe(i, 0); }
        FilaPrueba& vence(const char* d) { r_.vence(Dia(d)); return *this; }
        FilaPrueba& tipo(int t) { r_.tipo(t); return *this; }
        FilaPrueba& detalle(const QString& d) { return columna("Detalle", d); }
        FilaPrueba& numero(const QString& letra, int prefijo, int nro) {
            columna("Letra", letra);
            columna("Prefijo", prefijo);
            return columna("Nro", nro);
        }
        FilaPrueba& saldo(const Importe& s) { return columna("Saldo", QVariant::fromValue(s)); }
        FilaPrueba& cancelado() { return columna("Cancelado", 1); }
        FilaPrueba& cotizacion(const Importe& c) { return columna("Cotizacion", QVariant::fromValue(c)); }
        FilaPrueba& carga(const char* d) { return columna("FCarga", QDateTime(Dia(d), QTime(0, 0))); }
        FilaPrueba& columna(const char* nombre, const QVariant& v) {
            r_.columna(QString::fromLatin1(nombre), v);
            return *this;
        }
    private:
        FilaPrueba& importe(const Importe& i, int dh) {
            r_.columna(QStringLiteral("Importe"), QVariant::fromValue(i));
            r_.columna(QStringLiteral("DH"), dh);
            return *this;
        }
        RenglonCtaCtePrueba r_;
        qint64* id_;
        QString base_;
    };
    /// Una fila de la parte (de la base dada; vacía = la empresa); con `id`, su CtaCteId queda ahí.
    static FilaPrueba fila(qint64 parte, const char* fecha, qint64* id = nullptr, const QString& base = QString()) {
        return FilaPrueba(parte, Dia(fecha), id, base);
    }

    /// Un comprobante de caja (1 orden de pago, 2 recibo, 3 minuta) de la parte.
    static qint64 Caja(int tipo, qint64 parte, const char* fecha, int prefijo, int nro) {
        return crearFila("MovCaja", "MovCajaId",
                         {{"TipoComprobanteId", tipo}, {"ClienteId", parte}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))},
                          {"Prefijo", prefijo}, {"Nro", nro}});
    }
    /// Un renglón del comprobante de caja con un número de cheque.
    static void RenglonCheque(qint64 movCaja, const char* nroCheque) {
        crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", movCaja}, {"Nro", 1}, {"NroCheque", nroCheque}});
    }
    /// Una fila del libro de IVA grabada con el comprobante de caja.
    static void Iva(qint64 movCaja, qint64 parte, const char* fecha, int prefijo, int nro) {
        crearFila("IVA", "IvaId", {{"MovCajaId", movCaja}, {"ClienteId", parte}, {"TipoComprobanteId", 6}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))},
                                   {"Prefijo", prefijo}, {"Nro", nro}});
    }
    /// Un cheque de la cartera: de terceros con banco, propio con la cuenta del banco.
    struct Cheque {
        qint64 movCaja = 0;
        const char* nro = nullptr;
        const char* fecha = nullptr;
        const char* vence = nullptr;
        Importe importe;
        const char* banco = nullptr;     // nullptr: propio
        qint64 cuenta = 0;
        int estado = 1;
        qint64 egreso = 0;
    };
    static qint64 Alta(const Cheque& c) {
        QMap<QString, QVariant> m{{"Nro", 1}, {"MovCajaId", c.movCaja}, {"Clienteid", 0}, {"FECHA", QDateTime(Dia(c.fecha), QTime(0, 0))},
                                  {"CarteraChequeEstadoId", c.estado}, {"Importe", QVariant::fromValue(c.importe)}};
        if (c.nro) m["NroCheque"] = QString::fromLatin1(c.nro);
        if (c.vence) m["FVto"] = QDateTime(Dia(c.vence), QTime(0, 0));
        if (c.banco) m["BancoId"] = QString::fromLatin1(c.banco);
        if (c.cuenta) m["CuentaContableId"] = c.cuenta;
        if (c.egreso) m["MovCajaIdEgreso"] = c.egreso;
        return crearFila("CarteraCheques", "CarteraChequeId", m);
    }

    static QStringList Filas(Recordset rs, const QStringList& columnas) { return FilasTexto(rs, columnas); }
    /// Los nombres de las columnas de un recordset, en orden y en minúsculas (los campos se buscan sin
    /// distinguir mayúsculas, y PostgreSQL no conserva la forma de un alias).
    static QStringList Columnas(const Recordset& rs) {
        QStringList l;
        for (int i = 0; i < rs.FieldCount(); ++i) l << rs.Info(i).Name.toLower();
        return l;
    }
    static QStringList Minusculas(QStringList l) {
        for (QString& s : l) s = s.toLower();
        return l;
    }
    /// Los pedidos de impresión que hizo `f`.
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }
};
