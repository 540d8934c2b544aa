/*
 * Writes up to six grids into one workbook and saves it under the name chosen in a dialog. The
 * grids are just read: Copiar passes the text of their visible rows to the sheet index that
 * AgregarHoja returned. A failure during the export ends in the closing catch, so the caller
 * learns the outcome from the message boxes alone.
 */
#include "core/ayudas/basFuncionesExcel.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "platform/Grilla.h"
#include "platform/GrillaPlanilla.h"

namespace basFunciones {

namespace {

void Copiar(const Grilla& g, GrillaPlanilla& libro, int hoja) {
    // Starts at 0, so the title row is copied too. Grid and sheet share the index: with row 2
    // hidden, row 3 still lands on sheet row 3.
    for (int r = 0; r < g.Rows(); ++r) {
        if (g.RowHeight(r) <= 0) continue;   // las filas ocultas dejan su fila vacía
        for (int c = 0; c < g.Cols(); ++c) libro.Escribir(hoja, r, c, g.TextMatrix(r, c));
    }
}

} // namespace

void ExportarGrillasExcel(const QString& hoja1, Grilla* grilla1, const QString& hoja2, Grilla* grilla2,
                          const QString& hoja3, Grilla* grilla3, const QString& hoja4, Grilla* grilla4,
                          const QString& hoja5, Grilla* grilla5, const QString& hoja6, Grilla* grilla6) {
    try {
        QString archivo = Dialogos::Archivo(QStringLiteral("Exportar a planilla"), QString(), QString(), true);
        if (archivo.isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("Debe ingresar un nombre de archivo"));
            return;
        }
        if (!archivo.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)
            && !archivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
            archivo += QStringLiteral(".xlsx");
        // This message does not stop the export, since the other grids may still have rows.
        if (!grilla1 || grilla1->Rows() == 0) Dialogos::Mensaje(QStringLiteral("No se encuentran datos"));
        GrillaPlanilla libro;
        const int primera = libro.AgregarHoja(hoja1);
        if (grilla1) Copiar(*grilla1, libro, primera);
        const std::pair<const QString*, Grilla*> resto[] = {{&hoja2, grilla2}, {&hoja3, grilla3}, {&hoja4, grilla4},
                                                            {&hoja5, grilla5}, {&hoja6, grilla6}};
        for (const auto& [nombre, g] : resto) {
            if (nombre->isEmpty()) continue;
            const int h = libro.AgregarHoja(*nombre);
            if (g && g->Rows() > 0) Copiar(*g, libro, h);
        }
        libro.Guardar(archivo);
        Dialogos::Mensaje(QStringLiteral("Se creo el  archivo ") + archivo);
    } catch (...) {
        // Err::Actual reads the exception in flight, so it belongs inside the catch. Error 1004
        // ends the export without a message.
        const ErrorErp e = Err::Actual();
        if (e.Number != 1004) Dialogos::Mensaje(e.Description, Dialogos::Critico);
    }
}

} // namespace basFunciones
