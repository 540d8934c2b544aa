#pragma once
// Las sumas del balance de sumas y saldos en una sola pasada por el diario: los renglones hasta el
// tope agrupados por cuenta y código (debe, haber y saldo del período y del acumulado; en dólares,
// cada renglón dividido por la cotización de su día), repartidos después en el programa nivel por
// nivel con las reglas de la disposición. Nunca una subconsulta por cuenta.
//
//   const basBalance::Lectura l = basBalance... ;
//   SumasBalance s(disposicion, SumasBalance::LeerPlan(disposicion), SumasBalance::LeerRenglones(l));
//   Recordset periodo = s.Consulta(1);   // las cuentas imputables con su período
//
// Consulta(n) da las filas de la consulta número n con las columnas de la consulta que reemplaza:
//  - período: CODIGO, Cuenta (marcas del nivel y nombre), Tip_Cta (solo el imputable), la columna de
//    la cuenta (Cosecha o Presupuesto), ImpCaja, Debe, Haber y Saldo (sin Saldo en la de debe y
//    haber acumulados); todas las cuentas del nivel;
//  - acumulado: CODIGO, Cuenta, la columna de la cuenta, IMPCAJA y SaldoAcum (Saldo, saldoacumd y
//    saldoacumh en la de debe y haber acumulados); solo las cuentas con renglones hasta el tope;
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
#include <vector>

namespace basBalance {

/// Qué renglones se suman: hasta el tope, el período desde su inicio (nulo: desde el primero), sin
/// los números de asiento excluidos, en la moneda dada.
struct Lectura {
    QDateTime tope;
    QDateTime inicioPeriodo;
    std::vector<Excluidos> excluidos;
    Moneda moneda = Moneda::Pesos;
};
/// La lectura de un pedido.
Lectura LecturaDe(const Pedido& p);

} // namespace basBalance

class SumasBalance {
public:
    /// Las cuentas de los niveles de la disposición (id, código, nombre, nivel, cosecha, caja,
    /// presupuesto).
    static basLibros::Sql SqlPlan(const basBalance::Disposicion& d);
    /// Los renglones agrupados por cuenta y código; en dólares, con el primer día sin cotización.
    static basLibros::Sql SqlRenglones(const basBalance::Lectura& l);
    static Recordset LeerPlan(const basBalance::Disposicion& d);
    static Recordset LeerRenglones(const basBalance::Lectura& l);

    /// Reparte los renglones en las cuentas. En dólares, un renglón hasta el tope de un día sin
    /// cotización (o en 0) es el mensaje "No hay cotización del dólar para el día dd/MM/yyyy".
    SumasBalance(const basBalance::Disposicion& d, Recordset plan, Recordset renglones);

    /// Las filas de la consulta número n (1 a Consultas() de la disposición).
    Recordset Consulta(int n) const;

    /// Una suma con doce decimales (los cocientes en dólares no se redondean).
    struct Suma {
        __int128 v = 0;   // billonésimos
        static Suma Desde(const QVariant& valor);
        Suma& operator+=(const Suma& o) { v += o.v; return *this; }
        /// Redondeada a centavos, mitad lejos de cero.
        Importe Centavos() const;
    };
    /// Debe, haber y saldo de un tramo (el saldo sumado renglón por renglón).
    struct Tramo {
        Suma debe, haber, saldo;
        Tramo& operator+=(const Tramo& o) {
            debe += o.debe;
            haber += o.haber;
            saldo += o.saldo;
            return *this;
        }
    };

private:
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
