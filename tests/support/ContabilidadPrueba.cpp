/*
 * Writes accounting test data by two routes: direct statements on the tables, and full entries
 * sent line by line through clsContabilidad::GrabarAsientos. The second route has one function
 * that works in the caller's transaction and another that wraps it in its own; the child process
 * calls the latter in a loop and prints each entry number.
 */
#include "ContabilidadPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <cstdio>

using namespace basConexiones;

namespace {
QVariant FechaOVaciaConta(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
} // namespace

// Replaces all four values in every row of Parametros, so a date left out is set to null: giving
// only iva empties balance and inicio and puts costos at 0.
void fijarCierres(const CierresPrueba& c) {
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET FechaIVA = ?, FCierreBalance = ?, FIniBalance = ?, ContabilidadCostos = ?"),
                    {FechaOVaciaConta(c.iva), FechaOVaciaConta(c.balance), FechaOVaciaConta(c.inicio), c.costos});
    if (HaySistema()) Sistema().AbrirRs();
}

qint64 crearRenglon(const RenglonPrueba& r) {
    return crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"), r.columnas, r.base);
}

void crearCotizacion(const QDate& dia, const Importe& venta, const QString& base) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Cotizaciones (Fecha, Venta) VALUES (?, ?)"), {dia, QVariant::fromValue(venta)}, base);
}

qint64 agregarAsientoPrueba(clsContabilidad& conta, const std::vector<RenglonAsientoPrueba>& renglones,
                            const QDateTime& fecha, qint64 nro) {
    qint64 numero = 0;
    for (size_t i = 0; i < renglones.size(); ++i) {
        const auto& r = renglones[i];
        qint64 cuenta = r.cuenta;
        QString concepto = r.concepto;
        // 1 marks the first line, 2 the last and 0 those between, so three lines go 1, 0, 2. A
        // lone line gets 1 and no 2.
        const int marca = i == 0 ? 1 : (i + 1 == renglones.size() ? 2 : 0);
        numero = conta.GrabarAsientos(QString(), QString(), 0, cuenta, r.debe, r.importe, concepto, fecha, marca, QString(),
                                      QString(), r.cliente, nro, QString(), Importe(), Importe(),
                                      clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
    }
    // The number from the last call; with no lines nothing is saved and this is 0.
    return numero;
}

qint64 grabarAsientoPrueba(const std::vector<RenglonAsientoPrueba>& renglones, const QDate& fecha, qint64 nro,
                           clsContabilidad* conta) {
    clsContabilidad propio;
    Transaccion tr;
    const qint64 numero = agregarAsientoPrueba(conta ? *conta : propio, renglones, QDateTime(fecha, QTime(0, 0)), nro);
    tr.Commit();
    return numero;
}

int HijoAsientos(const QStringList& a) {
    // asientos <cadena> <veces> <seccion> <cuenta debe> <cuenta haber> <fecha>
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Sistema().intSeccion = a.value(4);
    const int veces = a.value(3).toInt();
    const qint64 debe = a.value(5).toLongLong(), haber = a.value(6).toLongLong();
    const QDate fecha = QDate::fromString(a.value(7), Qt::ISODate);
    for (int i = 0; i < veces; ++i) {
        // Rounds give 1.125, 2.125 and so on; the same amount on both sides keeps the entry
        // balanced.
        const Importe importe = Importe(i + 1) + Importe::DesdeDiezmilesimos(1250);   // con centavos
        const qint64 nro = grabarAsientoPrueba({{debe, true, importe}, {haber, false, importe}}, fecha);
        std::printf("%lld\n", static_cast<long long>(nro));
    }
    std::fflush(stdout);
    SetSistema(nullptr);
    return 0;
}
