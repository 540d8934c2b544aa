#pragma once
// "Balance1": el procedimiento del servidor que da las filas del balance de sumas y saldos en las
// instalaciones con instBalanceServidor (disposiciones de cinco niveles y general). Es una rutina
// nuestra registrada por nombre (basConexiones::RegistrarProcedimiento) que contesta cada número de
// consulta (1 y 2 el período y el acumulado del nivel imputable, ..., el último el TOTAL) con las
// filas y columnas de la consulta que reemplaza, sacadas de la misma pasada agrupada del diario
// (SumasBalance): todo hasta @dteHasta, el período desde @dtedesde (desde el primer asiento con
// @blnNoAcumulado). No deja afuera ninguna sección de ajuste; @dteIni no cambia nada (el acumulado
// corre desde el primer asiento).
//
// La llamada no dice la moneda: mientras vive un `EnDolares` en el hilo que llama, el procedimiento
// da dólares (el balance en dólares lo pide así).
#include "core/datos/basConexiones.h"

namespace basBalanceServidor {

/// Mientras vive, "Balance1" da dólares en este hilo.
class EnDolares {
public:
    EnDolares();
    ~EnDolares();
    EnDolares(const EnDolares&) = delete;
    EnDolares& operator=(const EnDolares&) = delete;
private:
    bool anterior_;
};

Recordset Balance1(const basConexiones::ParametrosProcedimiento& p);

} // namespace basBalanceServidor
