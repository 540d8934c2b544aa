#pragma once
// Rutinas chicas que usan todas las pantallas: reemplazo de Null, tipo de entrada de un campo,
// espera, números al azar.
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>

class QLineEdit;

namespace basFunciones {

/// Reemplazo de Null de un campo de recordset: un campo Null de tipo texto (o variante) da
/// texto vacío y de cualquier otro tipo 0, sea cual sea el predeterminado. Sin Null, su valor.
QVariant ValorNoNulo(const Campo& campo, const QString& predeterminado = QString());
/// Reemplazo de Null de un valor suelto: Null da el predeterminado ("0" exacto da el número 0).
QVariant ValorNoNulo(const QVariant& valor, const QString& predeterminado = QString());

/// Un número como lo guarda la columna: entero redondeado en las columnas enteras, redondeado a
/// los decimales de la columna en las demás (así los dos motores guardan lo mismo).
QVariant NumeroParaCampo(const Campo& campo, const Importe& numero);
/// Escribe el valor en el campo; un texto más largo que la columna se corta a su largo.
void EscribirCortando(Campo& campo, const QVariant& valor);

/// Selecciona todo el texto del cuadro.
void SeleccionarTexto(QLineEdit* txt);
/// Tipo de entrada de un campo por su número de tipo ("H()", "F()", "C(40)", "N(10,0)", ...).
QString GetDataType(const QString& tipo, int tamanio);
/// Tipo de entrada de una columna por su tipo declarado en la base: "N(p-s,s)" para un
/// NUMERIC(p,s), "C(n)" para un texto de n caracteres ("C()" sin límite), "F()" para fechas y
/// "B()" para lógicos; los demás (enteros, ...) como GetDataType por su número de tipo.
QString TipoEntradaColumna(const InfoCampo& campo);
/// Espera los segundos dados atendiendo a la ventana mientras tanto.
void Esperar(double segundos);
/// Texto de `cantidad` dígitos decimales al azar.
QString NumeroAleatorio(int cantidad);

} // namespace basFunciones
