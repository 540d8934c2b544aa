#pragma once
// Las sumas del balance de sumas y saldos leídas del diario de una vez, repartidas después en el
// programa nivel por nivel con las reglas de la disposición. Nunca una subconsulta por cuenta.
//
// Una sola lectura del diario, sin ordenar nada aparte: los renglones hasta el tope agrupados por
// cuenta y código (un grupo por cada código que traen los renglones de la cuenta, también el Null),
// con debe y haber, los del período (desde el inicio del mes) y, entre fechas, los desde la fecha
// desde.
//  - PostgreSQL: GROUP BY CuentaContableId, Codigo en una pasada; en dólares cada renglón por la
//    inversa de la cotización de su día y el primer día sin cotización;
//  - SQLite: la función de agregado del balance (SumasBalanceSQLite) da por cuenta, sobre el índice
//    de la cuenta y la fecha, cada código con sus tramos; el período es la misma lectura desde su
//    primer día.
// El saldo es el debe menos el haber de las mismas sumas.
//
//   const SumasBalance s = SumasBalance::Leer(disposicion, basBalance::LecturaDe(pedido));
//   Recordset periodo = s.Consulta(1);   // las cuentas imputables con su período
//
// Consulta(n) da las filas de la consulta número n con las columnas de la consulta que reemplaza:
//  - período: CODIGO, Cuenta (marcas del nivel y nombre), Tip_Cta (solo el imputable), la columna de
//    la cuenta (Cosecha o Presupuesto), ImpCaja, Debe, Haber y Saldo (sin Saldo en la de debe y
//    haber acumulados); todas las cuentas del nivel;
//  - acumulado: CODIGO, Cuenta, la columna de la cuenta, IMPCAJA y SaldoAcum (Saldo, saldoacumd y
//    saldoacumh en la de debe y haber acumulados); solo las cuentas con renglones hasta el tope
//    (entre fechas, con renglones desde la fecha desde);
//  - TOTAL: una fila, codigo "TOTAL", Cuenta " ", Debe, Haber, Saldo del período y SaldoAcum (Debe,
//    Haber, Saldo, Saldoacumd, Saldoacumh) de todos los renglones, tengan o no cuenta en el plan.
// En dólares cada cifra es la suma de los cocientes sin redondear (llevada con doce decimales) y se
// redondea una sola vez a centavos, mitad lejos de cero: un nivel y el TOTAL salen de los renglones,
// no de las filas redondeadas de abajo.
#include "balances/basBalance.h"
#include "core/datos/Recordset.h"
#include "ledger/basLibros.h"
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace basBalance {

/// Qué renglones se suman: hasta el tope, el período desde su inicio (nulo: desde el primero), sin
/// los números de asiento excluidos, en la moneda dada.
struct Lectura {
    QDateTime tope;
    QDateTime inicioPeriodo;
    /// Entre fechas: el acumulado de las cuentas desde aquí (el del TOTAL, siempre desde el primero).
    QDateTime desdeAcumulado;
    std::vector<Excluidos> excluidos;
    Moneda moneda = Moneda::Pesos;
    /// Unificado: los renglones de esta base (registrada) se leen igual y se suman a los de la empresa
    /// (las consultas de SumasBalance con ella leen su diario).
    QString segundaBase;
};
/// La lectura de un pedido.
Lectura LecturaDe(const Pedido& p);

} // namespace basBalance

class SumasBalance {
public:
    /// Una suma con doce decimales (los cocientes en dólares no se redondean).
    struct Suma {
        __int128 v = 0;   // billonésimos
        static Suma Desde(const QVariant& valor);
        Suma& operator+=(const Suma& o) { v += o.v; return *this; }
        Suma operator-(const Suma& o) const { return Suma{v - o.v}; }
        /// Redondeada a centavos, mitad lejos de cero.
        Importe Centavos() const;
    };
    /// Debe y haber de un tramo; el saldo, su diferencia.
    struct Tramo {
        Suma debe, haber;
        Suma Saldo() const { return debe - haber; }
        Tramo& operator+=(const Tramo& o) {
            debe += o.debe;
            haber += o.haber;
            return *this;
        }
    };
    /// Los renglones de una cuenta (su id; Null sin cuenta) con un código (Null sin código), sumados:
    /// el período, el acumulado de las cuentas (entre fechas, desde la fecha desde; `conAcumulado`
    /// si algún renglón cae en él) y todos hasta el tope (el TOTAL).
    struct Grupo {
        QVariant cuenta, codigo;
        Tramo periodo, acumulado, total;
        bool conAcumulado = true;
    };
    /// Corre una lectura (la ventana de progreso la corre fuera de su hilo y la puede cortar).
    using Lector = std::function<Recordset(const basLibros::Sql&)>;

    /// Las cuentas de los niveles de la disposición (id, código, nombre, nivel, cosecha, caja,
    /// presupuesto).
    static basLibros::Sql SqlPlan(const basBalance::Disposicion& d);
    /// Los renglones agrupados por cuenta y código, con el período (la lectura del diario). En SQLite,
    /// con la función de agregado del balance (`clave`: las cotizaciones de la lectura en dólares,
    /// ver SumasBalanceSQLite).
    static basLibros::Sql SqlCuentas(const basBalance::Lectura& l, qint64 clave = 0);
    static Recordset LeerPlan(const basBalance::Disposicion& d);
    /// Los grupos de la lectura. En dólares, un renglón hasta el tope de un día sin cotización (o en
    /// 0) es el mensaje "No hay cotización del dólar para el día dd/MM/yyyy".
    static std::vector<Grupo> LeerGrupos(const basBalance::Lectura& l, const Lector& leer = {});
    /// El plan y los grupos leídos y repartidos.
    static SumasBalance Leer(const basBalance::Disposicion& d, const basBalance::Lectura& l, const Lector& leer = {});

    /// Reparte los grupos en las cuentas del plan.
    SumasBalance(const basBalance::Disposicion& d, Recordset plan, const std::vector<Grupo>& grupos);

    /// Las filas de la consulta número n (1 a Consultas() de la disposición).
    Recordset Consulta(int n) const;

private:
    /// Los grupos de un solo diario: el de la segunda base de la lectura o, sin ella, el de la empresa.
    static std::vector<Grupo> LeerDiario(const basBalance::Lectura& l, const Lector& correr);

    struct Cuenta {
        QString codigo;
        QVariant nombre, tipCta, cosecha, impCaja, presupuesto;
        Tramo periodo, acumulado;
        bool conRenglones = false;   // algún renglón llegó a su acumulado
    };
    Recordset FilasPeriodo(int nivel) const;
    Recordset FilasAcumulado(int nivel) const;
    Recordset FilaTotal() const;

    basBalance::Disposicion d_;
    std::vector<std::vector<Cuenta>> cuentas_;   // por nivel, en orden de código
    Tramo totalPeriodo_, totalAcumulado_;
};
