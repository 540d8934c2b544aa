/*
 * Two child loops that work on the cash counts of a test database: one keeps recording them, the
 * other keeps closing them. HijoArqueos adds a collection, asks the model for the balance and
 * saves a count built from that balance. HijoCierresArqueo takes the open counts it finds in
 * ArqueoCaja and supervises or annuls them until none remains. Both report an id on stdout only
 * after the operation on it has returned.
 */
#include "ArqueoPrueba.h"
#include "EntornoPrueba.h"
#include "closing/clsArqueo.h"
#include "closing/clsArqueoCierre.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <cstdio>

int HijoArqueos(const QStringList& a) {
    using namespace basConexiones;
    SistemaDePrueba sistema;
    const qint64 usuario = a.value(3).toLongLong();
    Sistema().UsuarioId = qint16(usuario);
    clsArqueo modelo;
    modelo.Prefijo = a.value(4);
    modelo.CuentaCaja = a.value(5).toLongLong();
    const auto rango = clsArqueo::RangoSeccion(modelo.Prefijo);
    for (int i = 0; i < a.value(8).toInt(); ++i) {
        // The entry number stays within 1000 values above the start of the section's range: i = 5
        // gives first + 999005, and i = 1000 starts again at first + 999000.
        EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) "
                                       "VALUES (?, '', 'COBRO', 10, 0, ?, ?, 0)"),
                        {modelo.CuentaCaja, rango.first + 999000 + i % 1000, QDateTime(Entorno::Ahora().date(), QTime(0, 0))});
        const SaldoArqueo s = modelo.CalcularSaldo(false);
        DatosArqueo d;
        d.usuarioId = usuario;
        d.usuario = QStringLiteral("CAJERO %1").arg(usuario);
        d.prefijo = modelo.Prefijo;
        d.nro = i + 1;
        d.fecha = Entorno::Ahora().date();
        d.caja = clsArqueo::LeerCuenta(a.value(5));
        d.diferencia = clsArqueo::LeerCuenta(a.value(6));
        d.retiro = clsArqueo::LeerCuenta(a.value(7));
        // Total, withdrawal and counted amount take the same balance, so what is counted equals
        // what the books say.
        d.totalCaja = s.Saldo();
        d.retiroCaja = s.Saldo();
        d.retiro1 = s.Saldo();
        d.inicial = s.inicial;
        d.ventas = s.ventas;
        d.cobros = s.cobros;
        d.pagos = s.pagos;
        d.saldo = s.Saldo();
        d.arqueo = s.Saldo();
        const qint64 id = modelo.Grabar(d);
        std::printf("ok %lld\n", static_cast<long long>(id));
        // Redirected output is buffered, so without the flush a killed process could lose the ids
        // of counts it had already saved.
        std::fflush(stdout);
    }
    return 0;
}

int HijoCierresArqueo(const QStringList& a) {
    using namespace basConexiones;
    SistemaDePrueba sistema;
    clsArqueo::RegistrarBaseSegunda(a.value(3), QStringLiteral("empresa"));
    clsArqueoCierre cierre;
    cierre.Base2 = a.value(3);
    const qint64 supervisor = a.value(4).toLongLong();
    Sistema().UsuarioId = qint16(supervisor);
    for (;;) {
        // The query runs afresh in each round and depends on Supervisar or Anular taking the row
        // out of the open set; a row that stayed open would come back forever.
        Recordset r = GetRs(QStringLiteral("SELECT arqueocajaid, Nro, ImpRetiroCaja FROM ArqueoCaja WHERE COALESCE(Pendiente, 0) = 0 AND "
                                           "COALESCE(Anulado, 0) = 0 ORDER BY arqueocajaid") +
                            Limite(1));
        if (r.Eof()) {
            // Sin arqueos por cerrar: lo dice, para que quien lo cortó no lo tome por una caída.
            std::printf("fin\n");
            std::fflush(stdout);
            return 0;
        }
        const qint64 id = r.Valor(0).toLongLong();
        if (id % 2 == 1) {
            DatosSupervision d;
            d.arqueoId = id;
            d.nro = r.Valor(1).toLongLong();
            d.supervisorId = supervisor;
            d.supervisor = QStringLiteral("SUPER");
            d.prefijo = a.value(5);
            const Importe rendido = Importe::Desde(r.Valor(2));
            d.renglones = clsArqueoCierre::Renglones(rendido, rendido - Importe(1), clsArqueo::LeerCuenta(a.value(6)),
                                                     clsArqueo::LeerCuenta(a.value(7)), clsArqueo::LeerCuenta(a.value(8)));
            clsArqueoCierre::Supervisar(d);
        } else {
            cierre.Anular(id);
        }
        std::printf("ok %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}
