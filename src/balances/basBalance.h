#pragma once
// Lo que comparten los balances de sumas y saldos: el pedido (fecha, opciones de la ventana), la
// disposición del plan que rige el balance (cuatro, elegidas por opciones de la instalación), sus
// niveles con las marcas de sangría y la forma en que un renglón del diario llega a cada cuenta,
// las fechas que los acotan, las secciones de ajuste que se dejan afuera y la opción "alta" del
// reporte.
//
//   disposición               largo  niveles, del imputable hacia arriba (prefijo del código)  columna
//   seis niveles              12     06 (cuenta), 05 (10), 04 (8), 03 (6), 02 (4), 01 (2)      Cosecha
//   cinco niveles             10     04 (cuenta), 05 (8), 03 (6), 02 (4), 01 (2)              Cosecha
//   acumulado debe y haber     8     04 (cuenta), 03 (6), 02 (4), 01 (2)                      Cosecha
//   general                    8     04 (cuenta), 03 (6), 02 (4), 01 (2); 9 cifras: 03 (7)    Presupuesto
//                                    y, según la base de la empresa, 02 y 01 en nueve cifras  (Cosecha en dólares)
//
// En el nivel imputable el período toma los renglones de la cuenta (su id) y el acumulado los
// renglones con su mismo código; en los demás niveles un renglón llega a la cuenta cuyo código es el
// del renglón cortado al prefijo del nivel y completado con ceros. Cada nivel es dos consultas (el
// período y el acumulado) y el TOTAL una más, numeradas en ese orden (1 y 2 el nivel imputable, ...,
// la última el TOTAL): el número que recibe el procedimiento "Balance1".
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace basBalance {

enum class Diseno { SeisNiveles, CincoNiveles, AcumuladoDebeHaber, General };
enum class Moneda { Pesos, Dolares };
/// Qué da una consulta: las cuentas de un nivel con su período, las de un nivel con su acumulado,
/// o la fila TOTAL.
enum class Clase { Periodo, Acumulado, Total };

/// Un nivel del plan en el balance.
struct Nivel {
    QString tipCta;             // "06", "05", ... como se guarda en PlanCuentas.Tip_Cta
    QString sangriaPeriodo;     // marcas delante del nombre en las filas del período
    QString sangriaAcumulado;   // y en las que agrega el acumulado
    // Prefijo del código del renglón y ceros que se le agregan; 0 = el nivel imputable (el período
    // por la cuenta del renglón, el acumulado por el código igual).
    int prefijoPeriodo = 0, cerosPeriodo = 0;
    int prefijoAcumulado = 0, cerosAcumulado = 0;
    bool Imputable() const { return prefijoPeriodo == 0; }
};

/// Una consulta del balance: su nivel (índice en `niveles`; -1 el TOTAL) y qué da.
struct Consulta {
    int nivel = -1;
    Clase clase = Clase::Total;
};

/// La disposición que rige el balance.
struct Disposicion {
    Diseno diseno = Diseno::General;
    Moneda moneda = Moneda::Pesos;
    std::vector<Nivel> niveles;   // del imputable hacia arriba, en el orden en que se arman
    bool codigoConCaja = false;   // el código con "-" y la imputación de caja (general)
    bool conPresupuesto = true;   // la general en pesos lleva el presupuesto (entre fechas, la cosecha)
    /// La columna de la cuenta que acompaña al nombre: "Cosecha" o "Presupuesto".
    QString Extra() const;
    /// Saldo, debe y haber acumulados en lugar del saldo acumulado solo.
    bool DebeHaberAcumulados() const { return diseno == Diseno::AcumuladoDebeHaber; }
    /// Consultas del balance (dos por nivel y el TOTAL).
    int Consultas() const { return int(niveles.size()) * 2 + 1; }
    /// La consulta número `n` (1 a Consultas()).
    Consulta ConsultaNumero(int n) const;
};

/// La disposición de la instalación: instPlanSeisNiveles, si no instPlanCincoNiveles, si no
/// instBalanceAcumuladoDebeHaber, si no la general (con instPlanNueveDigitos e instCodigoConCaja).
Diseno DisenoVigente();
/// ¿La base de la empresa está entre las que instPlanNueveDigitos nombra con esa clave? (Nombres
/// separados por comas en el valor de la opción con esa clave; sin valor, los de `porOmision`.)
bool BaseEnNueveCifras(const QString& clave, const char* porOmision);
Disposicion DisposicionVigente(Moneda moneda);
/// La disposición del balance unificado: seis niveles con instPlanSeisNiveles, cinco con
/// instPlanCincoNiveles (que no lee la segunda base), si no la general de ocho cifras sin la caja en
/// el código, con sus propias marcas y la cosecha.
Disposicion DisposicionUnificada();
/// Con instBalanceServidor, el procedimiento "Balance1" da las filas en lugar de las consultas
/// (solo en las disposiciones de cinco niveles y general, las que tienen sus números).
bool PorServidor(Diseno d);

/// Lo que se pide imprimir.
struct Pedido {
    QDate hasta;
    QDate desde;                 // "Con fecha desde": el acumulado solo desde este día (entre fechas)
    QString segundaBase;         // unificado: los renglones de esta base se suman a los de la empresa
    bool todas = false;          // "Imprimir cuentas en cero"
    bool noAcumulado = false;    // "No Mostrar Acumulado": el período desde el primer asiento
    bool cierre = false;         // "Incluir asiento de cierre": hasta las 12:00:00
    Moneda moneda = Moneda::Pesos;
    bool ajInf = true;           // incluye los asientos de ajuste por inflación
    bool ajImpo = true;          // y los de ajuste impositivo
    bool presupuesto = false;    // solo las cuentas con presupuesto (reporte 1060)

    /// El tope de todos los renglones: el día a las 00:00, o a las 12:00:00 con el cierre.
    QDateTime Tope() const;
    /// Primer día del mes del tope (a las 00:00); nulo con noAcumulado (el período desde el primero).
    QDateTime InicioPeriodo() const;
    /// "dd/MM/yyyy" y, con el cierre, " 12:00:00" (el campo "flddesde").
    QString TextoHasta() const;
    /// Entre fechas: el acumulado de las cuentas desde `desde` a las 00:00 (el período y el acumulado
    /// del TOTAL no cambian), sin procedimiento del servidor, sin dejar afuera ningún ajuste y sin
    /// presupuesto.
    bool EntreFechas() const { return desde.isValid(); }
    /// Unificado: el diario de la segunda base se suma al de la empresa (con el plan de la empresa),
    /// en la disposición de DisposicionUnificada, sin procedimiento, ajustes excluidos ni presupuesto.
    bool Unificado() const { return !segundaBase.isEmpty(); }
};

/// Números de asiento que un pedido deja afuera (las secciones de ajuste).
struct Excluidos {
    qint64 desde = 0, hasta = 0;
};
/// Las secciones de ajuste que no entran: la de PrefAjInflacion si no se incluyen los de ajuste por
/// inflación y la de PrefAjImpositivo si no se incluyen los impositivos; ninguna en dólares, entre
/// fechas, en el unificado, con instAjustesIncluidos o con el prefijo vacío (o que no es una sección).
std::vector<Excluidos> SeccionesExcluidas(const Pedido& p);

/// "alta" del reporte: 0 con todas las cuentas y el acumulado, 1 sin las cuentas en cero, 2 todas
/// sin el acumulado, 3 sin las cuentas en cero ni el acumulado.
int Alta(bool todas, bool noAcumulado);

/// El inicio del ejercicio que recibe el procedimiento: FIniBalance si es anterior al tope; si no,
/// un año antes, y así, salvo que el año quede antes de 2011 (ahí se toma esa fecha). Inválida sin
/// FIniBalance.
QDate InicioEjercicio(const QDate& inicio, const QDate& hasta);

/// El código de una fila: el de la cuenta y, con el código con caja, "-" y la imputación de caja
/// (sin blancos alrededor; sin imputación, solo el código).
QString CodigoFila(const Disposicion& d, const QString& codigo, const QString& impCaja);

} // namespace basBalance
