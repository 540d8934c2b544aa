#pragma once
// Generador de las cuentas corrientes de la empresa generada (GeneradorEmpresa), con semilla fija:
//  - N filas de CtaCte (por omisión 1.000.000) repartidas entre las partes, en los tres ejercicios
//    (2022 a 2024); una parte (la primera) tiene muchas más (por omisión 100.000);
//  - facturas al debe con vencimiento a 30, 60 o 90 días (las viejas casi todas canceladas, algunas
//    en parte), recibos y notas de crédito al haber, algunas filas en dólares (cotización 800 a
//    1.100), algunas con sección;
//  - recibos con cheques de terceros y órdenes de pago que entregan algunos y emiten cheques propios.
//
//   const EmpresaGenerada e = GenerarEmpresa({.renglones = 1000});
//   const CtaCteGenerada cc = GenerarCtaCte(e, {.filas = 1000000});
//
// Escribe en la empresa de strConexion.
#include "GeneradorEmpresa.h"
#include <QtGlobal>

struct TamanoCtaCte {
    qint64 filas = 1000000;
    qint64 filasParteCargada = 100000;
    qint64 recibosConCheques = 20000;   // de 1 a 3 cheques cada uno
    quint64 semilla = 20240401;
};

struct CtaCteGenerada {
    qint64 parteCargada = 0;    // ClienteId de la parte con más filas
    qint64 cuentaCargada = 0;   // su NroCtaCte
    qint64 filas = 0;
    qint64 filasParteCargada = 0;
    qint64 cheques = 0;
};

CtaCteGenerada GenerarCtaCte(const EmpresaGenerada& empresa, const TamanoCtaCte& tamano);
