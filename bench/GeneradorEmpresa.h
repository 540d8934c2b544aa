#pragma once
// Generador de una empresa de tamaño real para los benchmarks (nunca un archivo guardado: se
// arma cada vez, con semilla fija, así dos corridas tienen los mismos datos):
//  - un plan de unas 1.000 cuentas en cuatro niveles (2-2-2-2), 875 imputables;
//  - 20.000 partes, grabadas con los constructores del padrón;
//  - N renglones de asientos en tres ejercicios (2022, 2023 y 2024; balance cerrado al
//    31/12/2023, ejercicio abierto desde el 01/01/2024), asientos de 2 a 50 renglones en varias
//    secciones, numerados por sección y ejercicio como los numera la contabilidad (el tamaño da
//    otros perfiles: un solo ejercicio, asientos de 2 a 4 renglones, 1.000 imputables).
//
//   PrepararEntornoPrueba(dir.path());
//   JuegoDeBases bases(Motor::SQLite, dir.path());
//   const EmpresaGenerada e = GenerarEmpresa({.renglones = 1000000});
//
// Escribe en la empresa de strConexion; la fila de parámetros queda con los cierres.
#include <QDate>
#include <QtGlobal>
#include <vector>

struct TamanoEmpresa {
    qint64 renglones = 100000;   // renglones de asientos en los tres ejercicios
    int partes = 20000;
    quint64 semilla = 20240101;
    /// Parte de los renglones que van a la primera cuenta imputable (la caja de una empresa, con
    /// muchos más movimientos que las demás); 0 = todas las cuentas por igual.
    double cuentaCargada = 0;
    /// Ejercicios con asientos, los últimos hasta 2024 (3: 2022 a 2024; 1: solo 2024).
    int ejercicios = 3;
    /// Renglones por asiento: de `renglonesMinimo` a `renglonesMaximo`, más a menudo los chicos
    /// cuanto mayor el sesgo (1 = parejos).
    int renglonesMinimo = 2;
    int renglonesMaximo = 50;
    double sesgo = 3.0;
    /// Cuentas imputables por subrubro (5 x 5 x 5 subrubros: 7 dan 875 imputables, 8 dan 1.000).
    int cuentasPorSubrubro = 7;
};

struct EmpresaGenerada {
    std::vector<qint64> imputables;   // CuentaContableId de las cuentas de nivel "04" (la cargada, la primera)
    std::vector<qint64> partes;       // ClienteId
    std::vector<int> secciones;       // secciones con asientos
    QDate cierre;                     // FCierreBalance
    QDate inicio;                     // FIniBalance
    qint64 renglones = 0;             // renglones escritos
    qint64 asientos = 0;
};

EmpresaGenerada GenerarEmpresa(const TamanoEmpresa& tamano);
