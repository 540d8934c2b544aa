#include "ArqueoPrueba.h"
#include "EntornoPrueba.h"
#include "closing/clsArqueo.h"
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
        std::fflush(stdout);
    }
    return 0;
}
