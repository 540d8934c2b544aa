#pragma once
// Expresiones de los controles de un diseño. Un control cuyo dato (atributo `campo`) empieza con
// "=" no muestra una columna sino el valor de una expresión sobre las columnas de la fila y
// constantes:
//
//   <Campo nombre="fldEstado" campo="=IIf(Saldo &gt; 0, &quot;Deudor&quot;, &quot;Al día&quot;)"/>
//   <Campo nombre="fldSemana" campo="=&quot;Semana &quot; &amp; Format(Fecha, &quot;ww&quot;)"/>
//
// Lo único que se evalúa:
//  - constantes: números (punto decimal), textos entre comillas ("" es una comilla), fechas
//    #dd/MM/yyyy#, True, False y Null;
//  - columnas de los datos por su nombre, o entre corchetes si tienen blancos ([Nro Cuenta]); una
//    columna que los datos no traen vale Null;
//  - los operadores + - * / (números), & (unión de textos), = <> < > <= >=, And, Or, Not y
//    paréntesis;
//  - las tres funciones del objeto de apoyo de los diseños (vbo): IIf(condición, si, no),
//    Format(valor, formato) y getChartDataFromRecordset(datos), cuyo único argumento nombra los
//    datos del reporte.
// Cualquier otra cosa (otra función, un objeto, un carácter suelto) hace que el diseño se rechace
// al cargarse con "El diseño tiene una expresión no permitida: " y la expresión: un diseño es un
// dato, no un programa.
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace Reportes {

struct NodoExpresion;

class Expresion {
public:
    /// ¿El dato del control es una expresión ("=...")?
    static bool EsExpresion(const QString& dato);
    /// La expresión compilada (el texto con o sin el "=" del principio). Una expresión que no es
    /// de las permitidas lanza el error de negocio "El diseño tiene una expresión no permitida: "
    /// seguido del texto. Las compiladas se guardan: compilar dos veces el mismo texto no cuesta.
    static std::shared_ptr<const Expresion> Compilar(const QString& texto);
    /// Valor sobre la fila actual de los datos (que vuelve a quedar donde estaba).
    QVariant Evaluar(Recordset& datos) const;
    const QString& Texto() const { return texto_; }

    /// Mensaje del rechazo, sin la expresión.
    static const QString& MensajeNoPermitida();

    explicit Expresion(QString texto, std::shared_ptr<const NodoExpresion> raiz);

private:
    QString texto_;
    std::shared_ptr<const NodoExpresion> raiz_;
};

/// El valor que muestra un control ligado: su columna, o el de su expresión. false (sin tocar
/// `valor`) cuando el dato nombra una columna que los datos no traen.
bool ValorLigado(Recordset& datos, const QString& dato, QVariant& valor);

/// ¿El valor es una tabla de getChartDataFromRecordset (lista de columnas)?
bool EsTabla(const QVariant& v);
/// Una tabla como texto: una fila por parte, separadas por "; ", las columnas por un blanco.
QString TextoTabla(const QVariant& tabla);

} // namespace Reportes

/// El objeto de apoyo de los diseños: las tres funciones que las expresiones llaman por nombre.
namespace vbo {
/// `TruePart` cuando `Expression` es verdadera, si no `FalsePart`.
QVariant IIf(bool Expression, const QVariant& TruePart, const QVariant& FalsePart);
/// El valor con un formato de los diseños: nombres ("Short Date", "Standard",
/// "Percent", "Yes/No", ...), patrones de número ("#,##0.00", "0.0%", "0;(0);cero") y de fecha
/// ("dd/mm/yyyy", "dddd d \de mmmm", "ww", "q", "hh:nn:ss", "AM/PM"). Las semanas empiezan el
/// domingo y la primera del año es la del 1 de enero. Nombres de días y meses en castellano.
QString Format(const QVariant& Expression, const QString& sFormat);
/// Todas las filas de los datos (el cursor queda en la primera): una lista por columna con el
/// valor de cada fila, las dos contadas desde 0.
QVariantList getChartDataFromRecordset(Recordset& rsData);
} // namespace vbo
