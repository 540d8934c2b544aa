/*
 * Writes complete accounting entries, rewrites them over and over in a child process, and then
 * checks that no rewrite stayed half done. crearAsientoArreglo ties the rows of the diary, the
 * current account and the IVA book through one entry number. HijoArreglos loads an entry into
 * grids through clsCtaCte, changes the amounts and saves the grids together.
 * asientosArregloIncompletos reads the tables afterwards and accepts only the two amounts the
 * child alternates between, so the constants of both functions must change together.
 */
#include "ArreglosPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <cstdio>
#include <memory>

using namespace basConexiones;

FilasArregloPrueba crearAsientoArreglo(const AsientoArregloPrueba& a) {
    FilasArregloPrueba f;
    f.debe = crearRenglon(RenglonPrueba(a.cuentaDebe, a.fecha, a.nro).debe(a.importe).concepto(QStringLiteral("COBRANZA")).cliente(a.clienteId));
    f.haber = crearRenglon(RenglonPrueba(a.cuentaHaber, a.fecha, a.nro).haber(a.importe).concepto(QStringLiteral("COBRANZA")));
    // Keeps the last six digits of the entry number: 12000045 gives 45.
    const qint64 numero = a.nro % 1000000;
    if (a.ctacte)
        f.ctacte = crearRenglonCtaCte(RenglonCtaCtePrueba(a.clienteId)
                                          .fecha(a.fecha)
                                          .asiento(a.nro)
                                          .importe(a.importe)
                                          .columna(QStringLiteral("Nro"), numero)
                                          .columna(QStringLiteral("Prefijo"), 1)
                                          .columna(QStringLiteral("FCarga"), QDateTime(a.fecha, QTime(0, 0))));
    // Account 0 means no IVA row, and f.iva then keeps its 0.
    if (a.cuentaIva != 0)
        f.iva = crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
                          {{QStringLiteral("CuentaContableId"), a.cuentaIva},
                           {QStringLiteral("ClienteId"), a.clienteId},
                           {QStringLiteral("Nombre"), QStringLiteral("PARTE DE PRUEBA")},
                           {QStringLiteral("TipoComprobanteId"), 1},
                           {QStringLiteral("Letra"), QStringLiteral("A")},
                           {QStringLiteral("Prefijo"), 1},
                           {QStringLiteral("Nro"), numero},
                           {QStringLiteral("Fecha"), QDateTime(a.fecha, QTime(0, 0))},
                           {QStringLiteral("DDJJ"), QDateTime(QDate(a.fecha.year(), a.fecha.month(), 1), QTime(0, 0))},
                           {QStringLiteral("Total"), QVariant::fromValue(a.importe)},
                           {QStringLiteral("NroAsiento"), a.nro},
                           {QStringLiteral("FCarga"), QDateTime(a.fecha, QTime(0, 0))}});
    return f;
}

int HijoArreglos(const QStringList& a) {
    // <programa> arreglos <cadena> <primer asiento> <cantidad>
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    const qint64 primero = a.value(3).toLongLong();
    const int cantidad = a.value(4).toInt();
    for (qint64 vuelta = 1;; ++vuelta) {
        // Entries are created with 1,500 by default, so round 1 writes 2,700 and already changes
        // them; round 2 goes back to 1,500.
        const QString monto = vuelta % 2 ? QStringLiteral("2,700.00") : QStringLiteral("1,500.00");
        for (int i = 0; i < cantidad; ++i) {
            clsCtaCte c;
            GrillaArreglo g[4];
            c.getRegistrosAsiento(primero + i, g[0], g[1], g[2], g[3], 0);
            const int debe = g[0].Columna(QStringLiteral("Debe")), haber = g[0].Columna(QStringLiteral("Haber"));
            for (int f = 0; f < g[0].Filas(); ++f) {
                // The side that already holds an amount is the one rewritten: a line with 1,500 in
                // Debe gets 2,700 in Debe and its Haber is left alone. Both lines get the same
                // amount, so the entry still balances.
                const bool alDebe = !Formato::LeerNumero(g[0].Celda(f, debe)).EsCero();
                g[0].PonerCelda(f, alDebe ? debe : haber, monto);
            }
            for (int f = 0; f < g[1].Filas(); ++f) g[1].PonerCelda(f, g[1].Columna(QStringLiteral("Importe")), monto);
            for (int f = 0; f < g[2].Filas(); ++f) g[2].PonerCelda(f, g[2].Columna(QStringLiteral("Total")), monto);
            // The fourth grid goes back as it was read. A single call covers the whole entry,
            // which is what lets the check demand equal amounts everywhere.
            c.GrabarArreglos(primero + i, g[0], g[1], g[2], g[3], 0);
        }
        std::printf("ok %lld\n", static_cast<long long>(vuelta));
        std::fflush(stdout);
    }
}

QStringList asientosArregloIncompletos(qint64 primero, int cantidad) {
    QStringList problemas;
    for (int i = 0; i < cantidad; ++i) {
        const qint64 nro = primero + i;
        Recordset as = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {nro});
        const Importe debe = Importe::Desde(as.Valor(1)), haber = Importe::Desde(as.Valor(2));
        const QString quien = QStringLiteral("asiento %1").arg(nro);
        if (as.Valor(0).toLongLong() != 2) problemas << quien + QStringLiteral(": renglones");
        // Catches a rewrite that reached one side only, such as 2,700 against 1,500.
        if (debe != haber) problemas << quien + QStringLiteral(": no balancea");
        if (debe != Importe(1500) && debe != Importe(2700)) problemas << quien + QStringLiteral(": importe ") + debe.Texto();
        // This check and the IVA one run for each entry, so the entries need both rows; one made
        // with sinCtaCte or without iva does not fit here.
        const Importe ctacte = Importe::Desde(GetRs(QStringLiteral("SELECT Importe FROM CtaCte WHERE NroAsiento = ?"), {nro}).Valor(0));
        const Importe iva = Importe::Desde(GetRs(QStringLiteral("SELECT Total FROM IVA WHERE NroAsiento = ?"), {nro}).Valor(0));
        if (ctacte != debe) problemas << quien + QStringLiteral(": cuenta corriente ") + ctacte.Texto();
        if (iva != debe) problemas << quien + QStringLiteral(": IVA ") + iva.Texto();
    }
    return problemas;
}
