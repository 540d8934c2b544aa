#pragma once
// La lectura del balance de sumas y saldos en SQLite en una sola pasada por cuenta: una función de
// agregado propia (erp_sumas_balance) suma cada código de los renglones de la cuenta con el total y
// el acumulado desde la fecha desde, sin las sumas, mínimos y cuentas sueltas de SQL por renglón ni
// otra lectura de los códigos. El período es la misma lectura desde su primer día (el índice de la
// cuenta y la fecha salta en cada cuenta a ese día).
//
// En dólares la función suma los renglones de cada día y divide una sola vez por día por las
// cotizaciones del día (las que registra Cotizaciones mientras dura la lectura): sin la unión con
// las cotizaciones ni el cálculo del día de cada renglón en SQL. El cociente lleva 18 decimales y la
// suma de los cocientes se redondea una sola vez.
//
//   SumasBalanceSQLite::Cotizaciones c(dias);        // solo en dólares
//   Recordset r = GetRs(SumasBalance::SqlCuentas(lectura, c.Clave()));
//   for (...) SumasBalanceSQLite::Leer(r.Valor("Sumas"), r.Valor("Cuenta"), lectura, grupos, sinCotizacion);
#include "balances/SumasBalance.h"
#include <QByteArray>
#include <QHash>
#include <vector>

namespace SumasBalanceSQLite {

/// Las cotizaciones de cada día ("yyyy-MM-dd"): una por cada fecha guardada del día, en
/// diezmilésimos (0: la fecha está, sin cotización).
using Dias = QHash<QByteArray, std::vector<qint64>>;

/// Las cotizaciones de una lectura en dólares, a mano de la función mientras vive el objeto.
class Cotizaciones {
public:
    explicit Cotizaciones(Dias dias);
    ~Cotizaciones();
    Cotizaciones(const Cotizaciones&) = delete;
    Cotizaciones& operator=(const Cotizaciones&) = delete;
    /// La clave que la consulta le pasa a la función.
    qint64 Clave() const { return clave_; }

private:
    qint64 clave_;
};

/// Las cotizaciones guardadas, todas (una con hora sirve a todo su día, aun pasado el tope).
basLibros::Sql SqlCotizaciones();
Dias LeerCotizaciones(const Recordset& r);

/// La lectura por cuenta con la función (`clave` 0: en pesos); con `periodo`, solo los renglones
/// desde el inicio del período (su total es el período de cada grupo).
basLibros::Sql SqlCuentas(const basBalance::Lectura& l, qint64 clave, bool periodo = false);

/// Los grupos (un código de una cuenta) del texto que devolvió la función para `cuenta`; el primer
/// día sin cotización queda en `sinCotizacion` si es anterior al que ya tiene.
void Leer(const QVariant& texto, const QVariant& cuenta, const basBalance::Lectura& l, std::vector<SumasBalance::Grupo>& grupos,
          QByteArray& sinCotizacion);

} // namespace SumasBalanceSQLite
