/*
 * Builds sales vouchers for the tests and holds two programs that run in a child process.
 * cargarVenta fills the header and lines and calculates the amounts, but leaves saving to its
 * caller. Both programs set up the global system and scripted dialogs before touching sales, and
 * release the system if they reach their end. Progress is reported through flushed lines on
 * standard output.
 */
#include "VentasPrueba.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "sales/clsVentas.h"
#include "sales/clsVentasImpresion.h"
#include "core/base/Entorno.h"
#include "core/sesion/Opciones.h"
#include <QDate>
#include <cstdio>
#include <memory>

void cargarVenta(clsVentas& v, qint64 clienteId, bool ctacte, const std::vector<RenglonModuloVentasPrueba>& renglones) {
    v.Inicializar();
    v.Campos(QStringLiteral("ClienteId"), clienteId);
    v.Campos(QStringLiteral("ctacte"), ctacte ? 1 : 0);
    v.Campos(QStringLiteral("Sucursal"), 5);
    int n = 0;
    for (const RenglonModuloVentasPrueba& r : renglones) {
        // Lines count from 1. CamposR takes no line number, so GetRenglon must come before the
        // fields of each line.
        v.GetRenglon(++n);
        v.CamposR(QStringLiteral("Numero"), n);
        v.CamposR(QStringLiteral("ArticuloId"), r.articulo);
        v.CamposR(QStringLiteral("Cantidad"), QVariant::fromValue(r.cantidad));
        v.CamposR(QStringLiteral("Precio"), QVariant::fromValue(r.precio));
        v.CamposR(QStringLiteral("PjeDtoFac"), QVariant::fromValue(r.dto));
        v.CamposR(QStringLiteral("PjeIVAInscripto"), QVariant::fromValue(r.iva));
        v.CamposR(QStringLiteral("PjeImpuestoInt"), 0);
    }
    v.BorrarMontos();
    // n is now the number of lines loaded, so an empty list calculates nothing.
    for (int i = 1; i <= n; ++i) v.CalcularImporte(i);
}

int HijoVentas(const QStringList& a) {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    // QStringList::value gives an empty string for a missing argument; an unknown or absent mode
    // saves nothing and still returns 0.
    const QString modo = a.value(3);
    if (modo == QLatin1String("numerar")) {
        const int veces = a.value(4).toInt();
        for (int i = 0; i < veces; ++i) {
            clsVentas v;
            cargarVenta(v, a.value(5).toLongLong(), true, {{a.value(6).toLongLong(), 1, 100}});
            v.grabar(1, 2, false);
        }
    } else if (modo == QLatin1String("corte")) {
        // Has no exit: the process runs until it is killed. The quantity 1 + i % 3 cycles through
        // 2, 3, 1, so at price 100 successive vouchers are worth 200, 300 and 100 before tax.
        for (int i = 1;; ++i) {
            clsVentas v;
            cargarVenta(v, a.value(4).toLongLong(), true, {{a.value(5).toLongLong(), 1 + i % 3, 100}});
            v.SetRenglonNombre(1, QStringLiteral("VIAJE %1").arg(i), 0, QString());
            v.grabar(1, 2, false);
            std::printf("ok %lld\n", static_cast<long long>(v.Campos(QStringLiteral("VentaId")).toLongLong()));
            // Output to a pipe is buffered, and a killed process loses what is in the buffer.
            // Flushing each time keeps the "ok" lines in step with the vouchers whose grabar has
            // returned.
            std::fflush(stdout);
        }
    }
    SetSistema(nullptr);
    return 0;
}

int HijoRendicionVentas(const QStringList& a) {
    // Here argument 3 is the data folder, not a mode as in HijoVentas.
    Entorno::SetCarpetaDatos(a.value(3));
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    Opciones::Activar(QStringLiteral("InstVentasCombustible"));
    std::printf("ok inicio\n");
    std::fflush(stdout);
    const bool importada = clsVentasImpresion().ImportarRendicion(QDate::fromString(a.value(4), QStringLiteral("dd/MM/yyyy")));
    // The result travels only in this line, 1 if imported and 0 if not; the function returns 0
    // either way.
    std::printf("ok fin %d\n", importada ? 1 : 0);
    std::fflush(stdout);
    SetSistema(nullptr);
    return 0;
}
