#pragma once
// Textos técnicos a la vista del usuario: lo que la sonda busca en cada ventana y en cada mensaje
// del recorrido del programa. Solo reglas exactas, que ningún texto propio del programa cumple:
//  - una fecha con el formato de intercambio ("2026-12-01T00:00:00"): las fechas se muestran dd/MM/yyyy;
//  - un número con más de cuatro decimales ("10046.2085472963"): un importe guarda cuatro, así que
//    es un número de coma flotante escrito tal cual;
//  - el título de una columna visible que es el nombre de una columna de SQL: con "_"
//    ("stock_comprometido_clientes") o una palabra pegada a "Id" ("CarteraChequeId", "articulofacid").
#include <QString>
#include <vector>

class QWidget;

namespace TextosTecnicos {

/// Por qué un texto a la vista es técnico ("fecha ISO", "más de cuatro decimales"); vacío si no lo es.
QString EnTexto(const QString& texto);
/// Por qué el título de una columna es técnico ("nombre de columna SQL"); vacío si no lo es.
QString EnTitulo(const QString& titulo);

struct Hallado {
    QString control;   // nombre del control (o su clase)
    QString motivo;
    QString texto;
};
/// Los textos técnicos de los controles visibles de una ventana: rótulos, cuadros de texto, el título
/// de la ventana, y los títulos y las celdas de las grillas y listas (las columnas visibles, las
/// primeras filas). Uno por control y motivo.
std::vector<Hallado> EnVentana(QWidget* ventana);

} // namespace TextosTecnicos
