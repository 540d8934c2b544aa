// ClsLiquidacionTelefonos: contabilización de una liquidación. Por renglón, en orden de cuenta
// corriente del socio, una factura provisoria (punto de venta provisorio) con su asiento de la
// sección 50, su fila de cuenta corriente y su fila de IVA (salvo la letra "X"); los intereses de
// las facturas anteriores pagadas fuera de término quedan marcados como cobrados y los contadores
// del servicio suben. Todo en una transacción.
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "ledger/basCajas.h"
#include <QHash>
#include <QLocale>
#include <vector>

using basConexiones::Ejecutar;
using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

/// Tipo de comprobante de la factura por su letra: 50 "A", 51 "B", 52 las demás.
int TipoFacturaLiq(const QString& letra) {
    if (letra == QLatin1String("A")) return 50;
    if (letra == QLatin1String("B")) return 51;
    return 52;
}

QString ColumnaContadorLiq(const QString& letra) {
    if (letra == QLatin1String("A")) return QStringLiteral("nrofaca");
    if (letra == QLatin1String("B")) return QStringLiteral("nrofacb");
    return QStringLiteral("nrofacx");
}

/// "LIQ.TELEFONO " y el mes de la fecha en castellano, en mayúsculas ("LIQ.TELEFONO MARZO-2024").
QString DetalleCtaCteLiq(const QDate& fecha) {
    const QLocale es(QLocale::Spanish, QLocale::Argentina);
    return QStringLiteral("LIQ.TELEFONO ") + es.toString(fecha, QStringLiteral("MMMM-yyyy")).toUpper();
}

} // namespace

ClsLiquidacionTelefonos::ImportesFactura ClsLiquidacionTelefonos::CalcularFactura(const Importe& total, const Importe& alicuota,
                                                                                    const QString& letra, bool movil) {
    ImportesFactura f;
    // Cada importe se redondea una sola vez, a centavos, desde su valor exacto: x / (1 + r / 100)
    // es x × 100 / (100 + r) y x × r / 100 se toma entero, sin pasar por cuatro decimales.
    const Importe cien(100);
    auto sinIva = [&](const Importe& x) { return Importe::Proporcion(x, cien, cien + alicuota, 2); };
    auto ivaDe = [&](const Importe& x) { return Importe::Proporcion(x, alicuota, cien, 2); };
    if (!movil) {
        // El total del renglón es neto: la factura queda en pesos enteros y los centavos que se
        // dejan van, netos de IVA, a la cuenta de redondeo.
        f.V1 = ivaDe(total);
        f.G1 = (total + f.V1).Centavos();
        f.G = Importe::DesdeDiezmilesimos(f.G1.Diezmilesimos() / (Importe::Escala) * Importe::Escala);
        f.R0 = (f.G1 - f.G).Centavos();
        f.N = sinIva(f.G);
        f.V = ivaDe(f.N);
        f.G = (f.N + f.V).Centavos();
        f.R = sinIva(f.R0);
    } else if (letra != QLatin1String("X")) {
        f.G = total;
        f.N = sinIva(total);
        f.V = (total - f.N).Centavos();
    } else {
        f.G = total;
        f.N = total;
    }
    return f;
}

bool ClsLiquidacionTelefonos::GrabarLiquidacion(qint64 lngLiquidacionId) {
    try {
        const bool movil = Opcion(QStringLiteral("OpcionTelefoniaMovil"));
        const QString sqlRenglones =
            QStringLiteral("SELECT d.*, c.NroCtaCte, c.Nombre AS NombreCliente, c.ClienteId AS ClienteDelRenglon, p.Nombre AS NomPlan, "
                           "p.IVA AS PjePlan, p.BOLETA AS LetraPlan FROM LiquidacionesTelefonoDetalle d "
                           "JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
                           "JOIN Clientes c ON c.ClienteId = t.Clienteid "
                           "JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId "
                           "WHERE d.LiquidacionTelefonoId = ? ORDER BY c.NroCtaCte, d.Nro");
        Recordset lineas = GetRs(sqlRenglones, {lngLiquidacionId});
        if (lineas.RecordCount() == 0) return false;
        for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext()) {
            if (lineas.Valor(QStringLiteral("NroAsiento")).toLongLong() != 0)
                throw ErrorErp::Negocio(QStringLiteral("La liquidación ya fue contabilizada"));
        }

        // Fechas del encabezado cargado (las de la liquidación si no es la misma).
        Recordset cab = GetRs(QStringLiteral("SELECT FEmision, FVto FROM LiquidacionesTelefono WHERE LiquidacionTelefonoId = ?"),
                              {lngLiquidacionId});
        const QDate emision = clsContabilidad::FechaDe(cab.Valor(0));
        const QDate vto = clsContabilidad::FechaDe(cab.Valor(1));
        QDate emisionIva = emision;
        if (!rs_.IsNothing() && rs_.RecordCount() > 0 && !rs_.Eof() &&
            rs_.Valor(QStringLiteral("LiquidacionTelefonoId")).toLongLong() == lngLiquidacionId)
            emisionIva = clsContabilidad::FechaDe(rs_.Valor(QStringLiteral("FEmision")));
        const QDateTime fecha(emision, QTime(0, 0));
        const QDateTime fechaIva(emisionIva, QTime(0, 0));
        const QVariant fechaVto = vto.isValid() ? QVariant(QDateTime(vto, QTime(0, 0))) : QVariant();

        const int provisorio = PrefijoProvisorio();
        const qint64 redondeo = CuentaRedondeo();
        const QString detalle = DetalleCtaCteLiq(emision);

        basConexiones::Transaccion t;
        const clsContabilidad::SeccionAsientos seccion(QStringLiteral("50"));
        Recordset srv = GetRsT(QStringLiteral("SELECT * FROM SV_Servicios WHERE ServicioId = 1"));
        if (srv.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("Falta el servicio de telefonía (servicio 1)."));
        const qint64 ctaCliente = srv.Valor(QStringLiteral("CuentaContableId")).toLongLong();
        const qint64 ctaIva = srv.Valor(QStringLiteral("cuentacontableiva")).toLongLong();
        const qint64 ctaIntereses = srv.Valor(QStringLiteral("CuentaContableIntereses")).toLongLong();
        const qint64 ctaGanancias = srv.Valor(QStringLiteral("CuentaContableGanancias")).toLongLong();
        const Importe pje = Importe::Desde(srv.Valor(QStringLiteral("pjeinteres")));
        QHash<QString, qint64> contador;
        for (const QString& c : {QStringLiteral("nrofaca"), QStringLiteral("nrofacb"), QStringLiteral("nrofacx")})
            contador[c] = srv.Valor(c).toLongLong();

        clsContabilidad conta;
        for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext()) {
            const QString letra = lineas.Valor(QStringLiteral("LetraPlan")).toString().trimmed().toUpper();
            const QString colContador = ColumnaContadorLiq(letra);
            const qint64 n = contador[colContador];
            QString concepto = (letra == QLatin1String("A")   ? QStringLiteral("LIQ. TELEFONO FAC A")
                                : letra == QLatin1String("B") ? QStringLiteral("LIQ. TELEFONO FAC B")
                                                              : QStringLiteral("LIQ. TELEFONO ")) +
                               basCajas::NumeroComprobante(provisorio, n);
            const qint64 cliente = lineas.Valor(QStringLiteral("ClienteDelRenglon")).toLongLong();
            const Importe r = Importe::Desde(lineas.Valor(QStringLiteral("PjePlan")));
            const Importe intereses = Importe::Desde(lineas.Valor(QStringLiteral("Intereses")));
            const ImportesFactura f =
                CalcularFactura(Importe::Desde(lineas.Valor(QStringLiteral("Total"))), r, letra, movil);

            // El asiento: el primer renglón numera, los demás se suman a él y el último lo graba.
            struct Renglon { qint64 cuenta; bool debe; Importe importe; };
            std::vector<Renglon> renglones{{ctaCliente, true, f.G}};
            if (letra != QLatin1String("X")) renglones.push_back({ctaIva, false, f.V});
            if (!intereses.EsCero()) renglones.push_back({ctaIntereses, false, intereses});
            if (!f.R.EsCero()) renglones.push_back({redondeo, true, f.R});
            // El servicio lleva lo que cuadra el asiento: N − intereses + R, y en la "X", que no tiene
            // renglón de IVA, también el IVA (todo lo facturado es del servicio).
            const Importe iva = letra != QLatin1String("X") ? f.V : Importe();
            renglones.push_back({ctaGanancias, false, (f.G + f.R - iva - intereses).Centavos()});
            qint64 u = 0;
            for (size_t i = 0; i < renglones.size(); ++i) {
                qint64 cuenta = renglones[i].cuenta;
                const int marca = i == 0 ? 1 : (i + 1 == renglones.size() ? 2 : 0);
                const qint64 nro = conta.GrabarAsientos(QString(), QString(), 0, cuenta, renglones[i].debe, renglones[i].importe,
                                                        concepto, fecha, marca, QString(), QString(), cliente, u, QString(),
                                                        Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                                        clsContabilidad::SinUnidad, 0, Importe());
                if (i == 0) u = nro;
            }

            const int tipo = TipoFacturaLiq(letra);
            Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, "
                                    "Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {cliente, fecha, u, tipo, QVariant::fromValue(f.G), QVariant::fromValue(f.N), QVariant::fromValue(r), fechaVto,
                      letra, provisorio, n, detalle, QVariant::fromValue(f.G)});
            if (letra != QLatin1String("X")) {
                const qint64 nroIva = letra == QLatin1String("A") || letra == QLatin1String("B") ? n : 0;
                Ejecutar(QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, "
                                        "Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {ctaIva, cliente, tipo, fechaIva, fechaIva, fechaIva, letra, provisorio, nroIva, QVariant::fromValue(-f.R),
                          QVariant::fromValue(f.N), QVariant::fromValue(f.V), QVariant::fromValue(r), QVariant::fromValue(f.G), u});
            }
            Ejecutar(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET Prefijo = ?, NroFac = ?, NroAsiento = ?, IvaInsc = ?, "
                                    "PjeIva = ?, MontoTotal = ?, Redondeo = ?, Total = ? WHERE LiquidacionTelefonoDetalleId = ?"),
                     {provisorio, n, u, QVariant::fromValue(f.V), QVariant::fromValue(r), QVariant::fromValue(f.G),
                      QVariant::fromValue(-f.R), QVariant::fromValue(f.N),
                      lineas.Valor(QStringLiteral("LiquidacionTelefonoDetalleId"))});

            // Intereses de las facturas anteriores de la línea pagadas fuera de término: quedan cobrados.
            for (Recordset atrasadas = FacturasAtrasadas(lineas.Valor(QStringLiteral("ClienteTelefonoId"))); !atrasadas.Eof();
                 atrasadas.MoveNext())
                Ejecutar(QStringLiteral("UPDATE CtaCte SET Intereses = ? WHERE CtaCteId = ?"),
                         {QVariant::fromValue(InteresAtraso(atrasadas, pje)), atrasadas.Valor(0)});
            contador[colContador] = n + 1;
        }
        Ejecutar(QStringLiteral("UPDATE SV_Servicios SET Prefijo = ?, nrofaca = ?, nrofacb = ?, nrofacx = ? WHERE ServicioId = 1"),
                 {PrefijoServicio(), contador.value(QStringLiteral("nrofaca")), contador.value(QStringLiteral("nrofacb")),
                  contador.value(QStringLiteral("nrofacx"))});
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.GrabarLiquidacion"))
}
