#pragma once
// Geodesia: la distancia entre dos puntos de la ventana de herramientas (ley esférica de los
// cosenos, con los factores y las retenciones a cuatro decimales del tipo moneda) y la carga de la
// tabla Coordenadas desde un archivo de texto.
//
// Botones de Form1: "Importar desde archivo" (Command5) y "Calcula KM" (Command6).
#include "core/base/Importe.h"
#include <QString>

namespace Geodesia {

/// Distancia en kilómetros entre (lat1, long1) y (lat2, long2), en grados (sur y oeste negativos).
Importe DistanciaGeodesica(Importe lat1, Importe long1, Importe lat2, Importe long2);
/// Arco coseno en radianes (-1 da pi y 1 da 0 sin calcular la raíz).
double ArcCos(double Angle);
/// Arco seno y arco coseno en radianes, retenidos a cuatro decimales.
Importe ArcoSeno(Importe X);
Importe ArcoCoseno(Importe X);

/// Reemplaza las filas de Coordenadas con las del archivo: una fila por línea, Nombre@Latitud@Longitud.
/// Una línea sin "@" se salta; una línea mala detiene la carga con "Archivo <nombre>, línea N:
/// <motivo>" y la tabla queda como estaba. Todo en una transacción. Devuelve true al grabar.
bool ImportarCoordenadas(const QString& strArchivo);

/// Los dos puntos de "Calcula KM" (valores de la instalación CalculaKmOrigen y CalculaKmDestino,
/// "latitud;longitud") y su distancia.
struct Punto {
    Importe latitud, longitud;
};
Punto PuntoCalculaKm(const QString& clave, const QString& predeterminado);
Importe CalculaKm();

} // namespace Geodesia
