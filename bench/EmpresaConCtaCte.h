#pragma once
// La empresa generada con sus cuentas corrientes en bases propias de un motor: la de los
// benchmarks de la cuenta corriente (resumen, conciliación, saldos, intereses).
//
//   auto& e = MedicionBench::EmpresasPorMotor<EmpresaConCtaCte>()[int(m)];
//   const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_filas);
#include "EmpresaGuardada.h"
#include "EntornoPrueba.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <memory>

struct EmpresaConCtaCte {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    CtaCteGenerada ctacte;
};

/// Crea las bases del motor `m` en `carpeta`/<motor> y genera en ellas una empresa de `renglones`
/// renglones del diario con `filas` filas de cuenta corriente (`filasParte` en la parte cargada; 0, la
/// décima parte), o la toma guardada (ERP_BENCH_CACHE). Devuelve los segundos que llevó (sin crear
/// las bases).
inline double GenerarEmpresaConCtaCte(EmpresaConCtaCte& e, basConexiones::Motor m, const QString& carpeta, qint64 renglones,
                                      qint64 filas, qint64 filasParte = 0) {
    const QString dir = carpeta + QStringLiteral("/%1").arg(int(m));
    QDir().mkpath(dir);
    e.bases = std::make_unique<JuegoDeBases>(m, dir);
    QElapsedTimer reloj;
    reloj.start();
    const qint64 parte = filasParte > 0 ? filasParte : filas / 10;
    const QString clave = EmpresaGuardada::Clave(QStringLiteral("ctacte"), m, QStringLiteral("%1-%2-%3").arg(renglones).arg(filas).arg(parte),
                                                 QStringLiteral("1"));
    QByteArray datos;
    if (EmpresaGuardada::Restaurar(clave, datos)) {
        const qsizetype corte = datos.indexOf("\nctacte ");
        e.empresa = EmpresaGuardada::Leer(datos.left(corte));
        const QList<QByteArray> c = datos.mid(corte + 8).trimmed().split(' ');
        e.ctacte = CtaCteGenerada{c.value(0).toLongLong(), c.value(1).toLongLong(), c.value(2).toLongLong(), c.value(3).toLongLong(),
                                  c.value(4).toLongLong()};
    } else {
        e.empresa = GenerarEmpresa({.renglones = renglones});
        e.ctacte = GenerarCtaCte(e.empresa, {.filas = filas, .filasParteCargada = parte});
        const CtaCteGenerada& c = e.ctacte;
        EmpresaGuardada::Guardar(clave, EmpresaGuardada::Escribir(e.empresa) + QByteArrayLiteral("\nctacte ") +
                                            QByteArray::number(c.parteCargada) + ' ' + QByteArray::number(c.cuentaCargada) + ' ' +
                                            QByteArray::number(c.filas) + ' ' + QByteArray::number(c.filasParteCargada) + ' ' +
                                            QByteArray::number(c.cheques) + '\n');
    }
    return reloj.elapsed() / 1000.0;
}
