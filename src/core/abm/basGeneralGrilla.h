#pragma once
// Variante de la carga de grillas del módulo basGeneral y sus rutinas chicas de grilla.
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>
#include <optional>

class Grilla;

namespace basGeneral {

/// Como basFunciones::Sn_CargarGrilla, con anchos siempre (textos de más de 30 letras: 15
/// unidades), cada columna marcada con su tipo de entrada en ColData ("C(n)" o "N(6,d)", solo
/// cuando se dan los decimales), importes (columnas de tipo importe) en "######0.00" solo sin
/// decimales, lógicos sin convertir, `inverso` desde el último registro y
/// `casillas` con una columna de casilla al frente (sin marcar) antes de los campos.
void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& ocultas = QString(),
                     const QString& omitidas = QString(), int columnaClave = 0, bool quedarse = false,
                     bool inverso = false, bool casillas = false, std::optional<int> decimales = std::nullopt);
/// Pone la imagen `archivo` (de la carpeta de íconos) en la columna de cada fila de datos.
void sn_CargarIconoGrilla(Grilla& grilla, const QString& archivo, int columna);
/// Sin efecto.
void GraficarGrilla(Grilla& grilla, int a = 0, int b = 0, int c = 0, int d = 0);
/// Carpeta de los íconos (la del objeto sistema; sin él, <datos>/Iconos/), con la barra final.
QString CarpetaIconos();
/// La edición tipada (basFunciones::Sn_EdicionTxt) sobre la celda que se está editando: el tipo
/// de entrada es el dato de la columna `intColumna` ("C(30)" se escribe ahí si está vacío); el
/// texto, el cursor, la selección y el largo máximo son los del editor abierto (sin editor, el
/// texto de edición de la grilla con el cursor al final). Con C(n), un texto más largo que n se
/// corta a n y la tecla se traga antes que nada; el largo de C(n) no tiene tope. `sinUso` no se
/// usa.
void Sn_EdicionTxt(Grilla& grilla, const QVariant& sinUso, int intColumna, int& KeyAscii, int& KeyCode,
                   int& intEnteros, int& intDecimales, bool& blnNegativo);

} // namespace basGeneral
