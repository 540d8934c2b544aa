#pragma once
// Exportación de grillas de una pantalla a un libro de planilla (.xlsx), una hoja por grilla
// (parte del módulo basFunciones).
#include <QString>

class Grilla;

namespace basFunciones {

/// Copia hasta seis grillas a un libro, cada una en una hoja con su nombre, y lo guarda con el
/// nombre que elige el usuario (sin extensión se le agrega ".xlsx"; ".xls" y ".xlsx" quedan).
/// La primera grilla se escribe siempre; un par con nombre de hoja vacío se saltea. Las filas
/// ocultas dejan su fila de la hoja vacía. Informa el resultado; no relanza fallas.
void ExportarGrillasExcel(const QString& hoja1, Grilla* grilla1, const QString& hoja2 = QString(),
                          Grilla* grilla2 = nullptr, const QString& hoja3 = QString(), Grilla* grilla3 = nullptr,
                          const QString& hoja4 = QString(), Grilla* grilla4 = nullptr,
                          const QString& hoja5 = QString(), Grilla* grilla5 = nullptr,
                          const QString& hoja6 = QString(), Grilla* grilla6 = nullptr);

} // namespace basFunciones
