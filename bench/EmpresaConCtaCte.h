#pragma once
// La empresa generada con sus cuentas corrientes en bases propias de un motor: la de los
// benchmarks de la cuenta corriente (resumen, conciliación, saldos, intereses).
//
//   auto& e = MedicionBench::EmpresasPorMotor<EmpresaConCtaCte>()[int(m)];
//   const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_filas);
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
/// décima parte). Devuelve los segundos que llevó generarla (sin crear las bases).
inline double GenerarEmpresaConCtaCte(EmpresaConCtaCte& e, basConexiones::Motor m, const QString& carpeta, qint64 renglones,
                                      qint64 filas, qint64 filasParte = 0) {
    const QString dir = carpeta + QStringLiteral("/%1").arg(int(m));
    QDir().mkpath(dir);
    e.bases = std::make_unique<JuegoDeBases>(m, dir);
    QElapsedTimer reloj;
    reloj.start();
    e.empresa = GenerarEmpresa({.renglones = renglones});
    e.ctacte = GenerarCtaCte(e.empresa, {.filas = filas, .filasParteCargada = filasParte > 0 ? filasParte : filas / 10});
    return reloj.elapsed() / 1000.0;
}
