#pragma once
// ArchivosCartasPorte: lo que comparten los archivos de texto de las cartas de porte (cierre,
// soporte, transportistas): la grilla de soporte que muestra las filas antes de escribir y la
// escritura del archivo entero (página 1252, CR LF) en la ventana de progreso, que reemplaza al
// anterior solo completo.
#include <QList>
#include <QString>
#include <QStringList>

namespace ArchivosCartasPorte {

/// Muestra las filas en la grilla general (FrmGrilla) con ese título, modal; una columna por nombre.
void MostrarGrilla(const QString& titulo, const QStringList& columnas, const QList<QStringList>& filas);
/// Escribe las líneas en `archivo` (una ruta con letra de unidad, de los datos de la instalación, pasa por basGeneral::RutaLocal) en
/// la ventana de progreso; "Cancelar" deja el archivo anterior como estaba y es un mensaje. Un
/// archivo sin líneas queda vacío.
void EscribirLineas(const QString& archivo, const QStringList& lineas);
/// "No hay registros para exportar" y el archivo vacío.
void ArchivoVacio(const QString& archivo);
/// La ruta local de un archivo de ruta fija (c:\...) con su carpeta creada.
QString RutaFija(const QString& ruta);

/// Las tablas FoxPro de la instalación: la plantilla vacía "romaneo.dbf" de la carpeta de datos del
/// programa, la carpeta de entradas "c:\Entradas" de la planta y la carpeta de la tabla de salidas
/// MFORLIB (RutaFox + "FORC14").
QString PlantillaEntradas();
QString CarpetaEntradas();
QString CarpetaSalidasDbf();
/// La empresa de demostración trae esas tablas (vacías) y la carpeta de entradas: las crea lo que
/// falte, nunca reemplaza una tabla que ya está.
void PrepararDemostracion();

} // namespace ArchivosCartasPorte
