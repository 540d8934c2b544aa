/*
 * Child process body that invoices one customer repeatedly and reports each result on standard
 * output. Scripted dialogs take the user's place, and each round fills a fresh request, hands it
 * to clsFacturador and prints the key that comes back.
 */
#include "ComprobantesVentaPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include <cstdio>

int HijoGenerarComprobantes(const QStringList& a) {
    auto dialogos = std::make_shared<Dialogos::Guionado>();
    Dialogos::Instalar(dialogos);
    SistemaDePrueba sistema;
    Sistema().UsuarioId = qint16(a.value(3).toInt());
    Sistema().AbrirRs();   // los parámetros de la empresa (cuentas de IVA y de impuestos internos)
    Sistema().cuit = QStringLiteral("30-71111111-2");
    for (int i = 0; i < a.value(4).toInt(); ++i) {
        const Importe neto = Importe(a.value(5).toInt() + i);
        PedidoComprobante p;
        p.Clienteid = a.value(6).toLongLong();
        p.TipoFacturaEmitir = QStringLiteral("FC");
        p.FechaEmision = p.FechaVencimiento = p.FechaPerDesde = p.FechaPerHasta = QDate::currentDate();
        p.ArtId << a.value(7).toLongLong();
        p.ArtCant << Importe(1);
        p.ArtPeso << Importe();
        // The request carries the price with 21 % added: a starting net of 100 gives 121 in the
        // first round and 122.21 in the second.
        p.ArtPre << neto * Importe::DesdeTexto(QStringLiteral("1.21"));
        p.ArtDto << Importe();
        const QString clave = clsFacturador().GetGeneraComprobante(p);
        // Sin clave, lo que se mostró (para la prueba que lo lanzó).
        const QString motivo = clave.isEmpty() ? dialogos->Textos().join(QStringLiteral(" | ")) : QString();
        // Cleared each round so that a reason holds only its own round's messages.
        dialogos->Limpiar();
        std::printf("ok %s %s\n", clave.toUtf8().constData(), motivo.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
