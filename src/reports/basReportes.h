#pragma once
// Lo que los reportes toman del resto del programa: los datos de la empresa para los
// encabezados, las opciones de la instalación, la normalización del celular, el envío de
// correo y dónde están los diseños. Sin proveedor instalado: la empresa sale del objeto
// sistema (sin imágenes propias), las opciones de Opcion(), el celular de
// basFunciones::NormalizarCelular y el correo no se envía. El módulo de correo y el ingreso
// (imágenes de la empresa) instalan los suyos.
#include <QString>
#include <functional>

class rptReporte;

namespace basReportes {

/// Datos de la empresa que llevan los encabezados y las imágenes del reporte.
struct DatosEmpresa {
    QString Empresa, cuit, IngBrutos, Direccion, Localidad, provincia;
    int EmpresaId = 0;
    QString Encabezado;     // imagen de encabezado, relativa a la carpeta del programa
    QString Fondo;          // imagen de fondo, relativa a la carpeta del programa
    QString BaseSistema;    // nombre de la base de seguridad (la de "parametros" del correo)
};
void SetProveedorEmpresa(std::function<DatosEmpresa()> f);
DatosEmpresa Empresa();

/// Opción de la instalación por nombre ("OpcionFolioDiarioSinLimite", ...).
void SetProveedorOpcion(std::function<bool(const QString&)> f);
bool Opcion(const QString& nombre);

/// Normalización de un número de celular.
void SetNormalizadorCelular(std::function<QString(const QString&)> f);
QString NormalizarCelular(const QString& numero);

/// Diálogo de exportación de un reporte cargado (ExportReport sin tipo). Devuelve si se
/// escribió un archivo. Sin diálogo instalado, el servidor pide el archivo y toma el formato
/// de su extensión.
using DialogoExportar = std::function<bool(rptReporte&)>;
void SetDialogoExportar(DialogoExportar f);
const DialogoExportar& DialogoExportacion();

/// Muestra la falla en curso (dentro de un catch) como "número" + separador + "descripción", con
/// el título dado: así avisan sus fallas el diseñador de reportes y sus diálogos.
void MostrarFalla(const QString& titulo, const QString& separador = QStringLiteral(" - "));

/// Carpeta de los diseños de la instalación: <carpeta del programa>/RPT.
QString CarpetaRPT();
/// Ruta del diseño `archivo` (sin carpeta ni extensión; ".rpx" si no la trae): primero la
/// carpeta RPT de la instalación, después los diseños que trae el programa. Vacía si no está.
QString RutaDiseno(const QString& archivo);

} // namespace basReportes
