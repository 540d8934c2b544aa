#pragma once
// El balance de conceptos: el balance de sumas y saldos en cantidades (DebeEsp y HaberEsp del
// diario) de las cuentas imputables que trabajan con kilos y pesos ("KL$") o con conceptos
// ("CON"), y de las cuentas que esas nombran en su Imputa, un nivel y dos niveles más arriba.
//
// Las siete consultas del balance (1 y 2 el mes y el acumulado del nivel 04, 3 y 4 los del 03, 5 y
// 6 los del 02, 7 el TOTAL) salen de dos lecturas agrupadas por código del diario (`Sumas`): el
// mes del hasta (desde su primer día) y el acumulado (desde el inicio de instInicioAcumuladoConceptos
// o, sin ella, el día hasta solo); cada consulta reparte esas sumas por cuenta con las columnas de
// siempre. Nunca una subconsulta por cuenta. Con instConceptosServidor las pide al procedimiento
// "Balance2" (registrado aquí), que contesta cada número de consulta con esas mismas filas.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace basBalanceConceptos {

/// Primer día del acumulado: el valor de instInicioAcumuladoConceptos (dd/MM/yyyy; la opción
/// encendida sin valor, "01/07/2009"); sin la opción, el hasta mismo.
QDate InicioAcumulado(const QDate& hasta);
/// Largo del prefijo del nivel 03: 7 con instPlanNueveDigitos en las bases que nombra su clave
/// "Conceptos03" (por omisión CENTRAL y RAVUDUDOVAZEZAR), 6 en las demás.
int PrefijoNivel03();
/// ¿Entra el nivel 02? No con instPlanNueveDigitos.
bool ConNivel02();

/// Las imputaciones de las cuentas del nivel 04, en su orden y con repetidos, como los guarda el
/// plan: cada una sin blancos y, si es un número más corto que el código de su cuenta, completada
/// con ceros a la izquierda hasta ese largo ("1000000" de una cuenta de ocho cifras es "01000000").
/// Las vacías no entran.
QStringList Imputaciones(Recordset& nivel04);

/// Las sumas del diario de un balance de conceptos y sus siete consultas.
class Sumas {
public:
    /// `leer` corre cada lectura (la ventana de progreso la pasa a otro hilo); sin ella, directo.
    static Sumas Leer(const QDate& hasta, const QDate& inicio,
                      const std::function<Recordset(const QString&, const basConexiones::Valores&)>& leer = {});
    /// Las filas de la consulta número n (1 a 7) con sus columnas; otra, un error.
    Recordset Consulta(int n) const;

    struct Cifras {
        std::optional<Importe> debe, haber, saldo;   // Null cuando no hubo renglones (o todos Null)
    };
    struct Acumulado {
        Importe saldo;
        qint64 renglones = 0;
    };

private:
    struct Cuenta {
        QString codigo, nombre, imputa, tipCta, cosecha, trabajaCon;
    };
    // Las sumas por código del diario agrupadas con la clave del nivel (prefijo y ceros; 0 = el código).
    QHash<QString, Cifras> mesPor(int prefijo, int ceros) const;
    QHash<QString, Acumulado> acumuladoPor(int prefijo, int ceros) const;
    Recordset periodo(int prefijo, int ceros, const QString& marca) const;
    Recordset acumulado(int prefijo, int ceros, const QString& marca) const;
    std::vector<const Cuenta*> enLista() const;

    std::vector<Cuenta> plan_;                      // ordenado por código
    QHash<QString, Cifras> mes_;                    // por código del diario (sin blancos)
    QHash<QString, Acumulado> acumulado_;
    Cifras totalMes_;
    Importe totalAcumulado_;
    QStringList lista_;
};

/// El procedimiento "Balance2": la consulta @intConsulta del balance al @dteHasta con el
/// acumulado desde @dteIni.
Recordset Balance2(const basConexiones::ParametrosProcedimiento& p);

} // namespace basBalanceConceptos
