// Las impresiones de comprobantes por su nombre: la creación de comprobantes, la corrida de
// intereses y el presupuesto de F8 las llaman por clsFacturador::Impresiones(); la reimpresión de la
// cuenta corriente, por clsCtaCte::RutinasImpresion(). Los argumentos llegan en el orden que dicen
// esos registros; la fecha como texto "dd/MM/yyyy", como fecha o como el valor de la columna, la
// cotización como Importe o como número.
#include "invoicing/clsFacturador.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Formato.h"
#include "invoicing/basImpresionComprobantes.h"

using namespace basImpresionComprobantes;

namespace {

// La fecha como la reciben las impresiones ("dd/MM/yyyy"); un texto que no es una fecha pasa tal cual
// (y no encuentra ningún comprobante).
QString FechaTexto(const QVariant& v) {
    const QDate d = FechaArgumento(v);
    return d.isValid() ? Formato::Fecha(d) : v.toString();
}

QString TextoDe(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }

void Facturas(const QVariantList& a) {
    Importe cotizacion = ImporteArgumento(a.value(5));
    clsFacturador().Imprimir_Facturas(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()),
                                      FechaTexto(a.value(4)), cotizacion, qint16(a.value(6).toInt()), qint16(a.value(7).toInt()),
                                      a.value(8, QVariant(true)).toBool());
}

} // namespace

ERP_REGISTRAR {
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), Facturas);

    auto& r = clsCtaCte::RutinasImpresion();
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), [](const QVariantList& a) {
        Facturas(a);
        return QVariant();
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_Financiera"), [](const QVariantList& a) {
        clsFacturador().Imprimir_Financiera(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()),
                                            FechaTexto(a.value(4)), ImporteArgumento(a.value(5)), qint32(a.value(6).toLongLong()));
        return QVariant();
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_Compras"), [](const QVariantList& a) {
        clsFacturador().Imprimir_Compras(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()),
                                         FechaTexto(a.value(4)), qint32(a.value(5).toLongLong()), ImporteArgumento(a.value(6)),
                                         a.value(7).toString(), a.value(8).toString(), qint16(a.value(9).toInt()));
        return QVariant();
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_Talon"), [](const QVariantList& a) {
        clsFacturador().Imprimir_Talon(qint32(a.value(0).toLongLong()), FechaTexto(a.value(1)));
        return QVariant();
    });
}
