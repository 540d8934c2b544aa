#pragma once
// Lo que comparten los libros de la contabilidad (mayor, diario, conciliación): las fechas de la
// fila de parámetros de la empresa, la sección de un número de asiento como rango, la lista de
// números de planilla que escribe el usuario y la vista previa de un libro con sus campos.
//
//   const QList<qint64> planillas = basLibros::LeerPlanillas("12, 15,20");   // {12, 15, 20}
//   const basLibros::Rango r = basLibros::RangoSeccion(12);                   // 12000000..12999999
//   basLibros::Vista(64, filas, {{"FLDINICIO", desde}, {"FLDFIN", hasta}});
#include "core/datos/Recordset.h"
#include <QStringList>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace basLibros {

/// Texto SQL y sus valores, en el orden de los "?"; se arma por partes:
///   Sql s;  s("SELECT ... WHERE Fecha >= ?", {desde});  s(" AND Cuenta = ?", {id});
struct Sql {
    QString texto;
    QVariantList valores;
    // Con constructor, así `Sql s(texto, valores)` compila también donde no llega la inicialización de
    // agregados con paréntesis (clang hasta la versión 15).
    Sql() = default;
    Sql(QString t, QVariantList v = {}) : texto(std::move(t)), valores(std::move(v)) {}
    Sql& operator()(const QString& t, const QVariantList& v = {}) {
        texto += t;
        valores += v;
        return *this;
    }
    Sql& operator()(const Sql& otro) { return (*this)(otro.texto, otro.valores); }
};

/// Una fecha de la fila de parámetros de la empresa (FechaIVA, FCierreBalance, FIniBalance);
/// inválida si está vacía.
QDate FechaParametro(const QString& campo);
/// Un número de la fila de parámetros (CajaRendicion, CajaPrefijoAsiento, ...); Null = 0.
qint64 NumeroParametro(const QString& campo);

/// El mensaje con que se rechaza una lista de planillas mal escrita.
QString MensajePlanillas();
/// Lee la lista de números de planilla ("Nro Planilla") que escribe el usuario: números enteros
/// separados por comas ("12, 15,20"); vacía o solo blancos = ninguna. Cualquier otro texto ("12,x",
/// "12,,15", "12.5") es el mensaje de negocio de MensajePlanillas() y no se lee nada.
QList<qint64> LeerPlanillas(const QString& texto);

/// Los números de asiento de una sección: las dos primeras cifras del número de ocho.
struct Rango {
    qint64 desde = 0;
    qint64 hasta = 0;
};
Rango RangoSeccion(qint64 seccion);
/// Las dos primeras cifras del texto de un número de asiento (el prefijo de sección de
/// CajaPrefijoAsiento, 12000000 da 12); 0 si no hay número.
qint64 SeccionDe(qint64 numero);

/// Período de días enteros sobre Asientos.Fecha ("Asientos.Fecha >= ? AND Asientos.Fecha < ?").
Sql Periodo(const QDate& desde, const QDate& hasta);
/// El cierre de balance (FCierreBalance); sin cargar, 01/01/1900.
QDate Cierre();
/// El número de una expresión entera como texto de `ancho` caracteres rellenado a la izquierda
/// con `relleno` ("00000123", "       123"), igual en los dos motores.
QString Relleno(const QString& expresion, int ancho, QChar relleno);
/// La parte de un renglón como la muestran el diario y la conciliación: su cuenta corriente
/// alineada a la derecha en diez lugares, "-" y el nombre; Null sin parte (tabla Clientes unida).
QString ColumnaCliente();

/// Qué renglones toman el diario resumido y la conciliación: un asiento del ejercicio abierto, los
/// asientos de los comprobantes de venta de unas planillas de la sección (InstDiarioPorPlanilla)
/// dentro del período, o el período y la sección; con InstFiltroUsuarioCaja y un usuario, cuando
/// la sección es la de la caja, solo los renglones de sus comprobantes.
struct Seleccion {
    QDate desde, hasta;
    qint64 seccion = 0;            // 0 = todas (salvo seccionSiempre)
    qint64 asiento = 0;            // un asiento; 0 = el período
    int usuario = 0;               // 0 = todos
    QString planillas;             // "12,15"; vacía = ninguna
    bool seccionSiempre = false;   // la condición de la sección aun con la sección 0 (conciliación)
    bool cierreEnUsuario = false;  // los comprobantes de un asiento, solo desde el cierre (conciliación)
};
/// La condición (sin WHERE) sobre Asientos. La lista de planillas se lee con LeerPlanillas (un
/// texto mal escrito es su mensaje); con planillas `s.asiento` queda en 1, como lo deja el diario.
Sql CondicionSeleccion(Seleccion& s);

/// Campos del encabezado de un libro, en orden (AgregarDatosReporte).
using Campos = std::vector<std::pair<QString, QVariant>>;
/// Sin filas muestra "No hay registros para mostrar" y devuelve false; si no, la vista previa del
/// reporte `numero` sobre las filas con los campos dados.
bool Vista(int numero, Recordset filas, const Campos& campos);
/// La vista previa aunque no haya filas (el diario de un período vacío). `ocultar`: los controles
/// que no se imprimen (el rótulo y el dato de un número que no se dio).
void VistaSiempre(int numero, Recordset filas, const Campos& campos, const QStringList& ocultar = {});

} // namespace basLibros
