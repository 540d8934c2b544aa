// Las rutinas de impresión de la tesorería que la cuenta corriente busca por nombre
// (clsCtaCte::RutinasImpresion): el comprobante de caja de una fila y el recibo de la segunda
// tesorería. La cuenta corriente está debajo de la tesorería y no la incluye.
#include "accounts/clsCtaCte.h"
#include "core/base/Registro.h"
#include "treasury/clsCajas.h"

ERP_REGISTRAR {
    auto& r = clsCtaCte::RutinasImpresion();
    // El comprobante de caja, en un objeto propio: con renglones, cargados antes de imprimir.
    r.Registrar(QStringLiteral("clsCajas.GetComprobante"), [](const QVariantList& a) {
        const qint64 id = a.value(0).toLongLong();
        clsCajas caja;
        if (!caja.GetByKey(id)) return QVariant(false);
        if (a.value(1).toBool()) caja.FindDetalle();
        caja.GetComprobante(id, false, false, false);
        return QVariant(true);
    });
    // "Imprimir Recibo" de la ventana "Cuenta Corriente": el recibo del comprobante de caja.
    r.Registrar(QStringLiteral("clsCajas.ImprimirRecibo"), [](const QVariantList& a) {
        clsCajas cajas;
        cajas.GetComprobante(a.value(0).toLongLong(), false, false, true);
        return QVariant(true);
    });
}
