/*
 * Exports up to six grids to one workbook, one sheet per grid, using libxlsxwriter.
 * ExportarGrillasExcel asks for the file name, adds the sheets in order through Libro and fills
 * them with Copiar; nothing counts as saved until Guardar succeeds. Any failure on the way is
 * thrown, Libro removes the file while unwinding, and the final catch turns the error into a
 * message.
 */
#include "basFuncionesExcel.h"
#include "Dialogos.h"
#include "ErrorErp.h"
#include "platform/Grilla.h"
#include <QFile>
#include <xlsxwriter.h>

namespace basFunciones {

namespace {

// Libro en construcción: si algo falla antes de guardarlo, no queda archivo.
class Libro {
public:
    explicit Libro(const QString& archivo) : archivo_(archivo) {
        // The library writes the file on closing, so a path that cannot be written shows up in
        // Guardar, not here.
        wb_ = workbook_new(QFile::encodeName(archivo).constData());
        if (!wb_) throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo crear el archivo %1").arg(archivo));
    }
    ~Libro() {
        if (wb_) {
            // Closing is also what frees the workbook, so it is needed even when abandoning it. It
            // writes the file, hence the removal comes after.
            workbook_close(wb_);
            QFile::remove(archivo_);
        }
    }
    lxw_worksheet* Hoja(const QString& nombre) {
        const QByteArray n = nombre.toUtf8();
        // Validating first gives a precise reason, such as a name over 31 characters or a repeated
        // one; adding the sheet would only return null.
        const lxw_error e = workbook_validate_sheet_name(wb_, n.constData());
        if (e != LXW_NO_ERROR)
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre de hoja no válido \"%1\": %2")
                                                  .arg(nombre, QString::fromUtf8(lxw_strerror(e))));
        lxw_worksheet* h = workbook_add_worksheet(wb_, n.constData());
        if (!h) throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo agregar la hoja %1").arg(nombre));
        return h;
    }
    void Guardar() {
        const lxw_error e = workbook_close(wb_);
        // The workbook is freed even when closing fails. Clearing the pointer before the check
        // keeps the destructor from closing it twice, and is why the failure branch removes the
        // file itself.
        wb_ = nullptr;
        if (e != LXW_NO_ERROR) {
            QFile::remove(archivo_);
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo guardar el archivo %1: %2")
                                                  .arg(archivo_, QString::fromUtf8(lxw_strerror(e))));
        }
    }
private:
    QString archivo_;
    lxw_workbook* wb_ = nullptr;
};

// Cells are written as the text the grid holds, so "1,234.50" arrives as text and not as a number.
// Grid and sheet share row and column indexes.
void Copiar(const Grilla& g, lxw_worksheet* hoja) {
    for (int r = 0; r < g.Rows(); ++r) {
        if (g.RowHeight(r) <= 0) continue;   // las filas ocultas dejan su fila vacía
        for (int c = 0; c < g.Cols(); ++c) {
            const QString t = g.TextMatrix(r, c);
            if (t.isEmpty()) continue;
            const lxw_error e = worksheet_write_string(hoja, lxw_row_t(r), lxw_col_t(c), t.toUtf8().constData(), nullptr);
            if (e != LXW_NO_ERROR)
                throw ErrorErp(Err::FallaGeneral, QString::fromUtf8(lxw_strerror(e)));
        }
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
        // "ventas" becomes "ventas.xlsx", and so does "lista.v2" become "lista.v2.xlsx";
        // "VENTAS.XLSX" stays as typed.
        if (!archivo.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)
            && !archivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
            archivo += QStringLiteral(".xlsx");
        if (!grilla1 || grilla1->Rows() == 0) Dialogos::Mensaje(QStringLiteral("No se encuentran datos"));
        Libro libro(archivo);
        lxw_worksheet* primera = libro.Hoja(hoja1);
        if (grilla1) Copiar(*grilla1, primera);
        const std::pair<const QString*, Grilla*> resto[] = {{&hoja2, grilla2}, {&hoja3, grilla3}, {&hoja4, grilla4},
                                                            {&hoja5, grilla5}, {&hoja6, grilla6}};
        for (const auto& [nombre, g] : resto) {
            // The name decides whether a sheet exists: an empty one is skipped without ending the
            // loop, while a named sheet with a null or empty grid is still added, blank.
            if (nombre->isEmpty()) continue;
            lxw_worksheet* h = libro.Hoja(*nombre);
            if (g && g->Rows() > 0) Copiar(*g, h);
        }
        libro.Guardar();
        Dialogos::Mensaje(QStringLiteral("Se creo el  archivo ") + archivo);
    } catch (...) {
        // By now Libro is already destroyed, so an unfinished file is gone before the message
        // appears.
        const ErrorErp e = Err::Actual();
        if (e.Number != 1004) Dialogos::Mensaje(e.Description, Dialogos::Critico);
    }
}

} // namespace basFunciones
