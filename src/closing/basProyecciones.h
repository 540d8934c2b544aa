#pragma once
// basProyecciones: el modelo de la proyección financiera (FrmProyecciones). Corta un rango de
// fechas en períodos (días, semanas o meses) y arma las cinco consultas de la pantalla, cada una
// con una suma condicional por columna de período: una sola lectura por grilla, sea cual sea el
// número de períodos, con las fechas ligadas.
//
//   const auto q = basProyecciones::Armar(QDate(2026, 3, 1), QDate(2026, 3, 31), basProyecciones::Corte::Semanal);
//   Recordset cc = basConexiones::GetRs(q.ctacte.sql, q.ctacte.valores);   // títulos en q.ctacte.titulos
//
// Columnas de cada grilla (los títulos salen de acá; los nombres de los meses son siempre los
// castellanos, no los del equipo): la del día anterior al inicio ("Feb28"), una por período
// ("Mar01" o "Mar01_a_Mar07") y la de cierre (">Mar31"). Bancos cierra con tres columnas de
// meses: el mes siguiente al del fin (lo ya conciliado), el otro (lo pendiente) y ">=01/6/2026".
#include "core/datos/basConexiones.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace basProyecciones {

/// Los cortes del combo "Periodos", en su orden.
enum class Corte { Diario = 0, Semanal = 1, Mensual = 2 };

struct Periodo {
    QDate desde;
    QDate hasta;   // incluido
};

/// Los períodos de `inicio` a `fin`: un día, el día y los seis siguientes, o hasta el mismo día
/// del mes siguiente (los dos incluidos); el último termina en `fin`. "Periodo incorrecto" (un
/// mensaje de negocio) cuando el inicio no es anterior al fin.
std::vector<Periodo> Periodos(const QDate& inicio, const QDate& fin, Corte corte);

/// "Mmmdd": el mes abreviado en castellano y el día con dos cifras ("Mar01").
QString NombreDia(const QDate& d);
/// El título de la columna de un período: "Mar01" (diario) o "Mar01_a_Mar07".
QString NombrePeriodo(const Periodo& p, Corte corte);
/// El nombre completo del mes, en castellano ("Abril").
QString NombreMes(const QDate& d);

/// Una consulta de la pantalla: el texto, sus valores, los títulos de sus columnas y cuántas de
/// las primeras son de texto (las demás son importes).
struct Consulta {
    QString sql;
    basConexiones::Valores valores;
    QStringList titulos;
    int columnasTexto = 0;
};

struct Proyeccion {
    Consulta ctacte;      // fgrcc: CategoriaId (oculta), Categoria, NroCtaCte, Nombre y los períodos
    Consulta bancos;      // fgrchp: Codigo, Nombre, los períodos y los tres meses
    Consulta cheques;     // fgrch3: una fila, los cheques de terceros en cartera
    Consulta cajas;       // fgrcaja: Codigo, Nombre, saldo al inicio
    Consulta proyectos;   // fgrProy: los grupos con ítems proyectados en el rango
};

/// Las cinco consultas (valida el rango como Periodos).
Proyeccion Armar(const QDate& inicio, const QDate& fin, Corte corte);

} // namespace basProyecciones
