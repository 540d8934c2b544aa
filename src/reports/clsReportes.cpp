/*
 * Describes the maintenance of the Reportes table and adds its own rules for writing a row. The
 * definition gives the base class clsRegistro the table, its key, the search and grid queries, and
 * the controls of the form. SetCampos checks the length of a text before handing the value to the
 * base class, and AntesDeGrabar gives a number to a new row that has none. Both work on the
 * current row of `rs_`, which belongs to the base.
 */
#include "clsReportes.h"
#include "core/base/ErrorErp.h"
#include "core/base/Texto.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"

namespace DefinicionesReportes {

const DefinicionMantenimiento& Reportes() {
    // Built once, on the first call, and kept until the program ends, so the reference returned
    // stays valid for the objects built from it.
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsReportes"),
        .tabla = QStringLiteral("Reportes"),
        .clave = QStringLiteral("ReporteId"),
        .sqlBusqueda = QStringLiteral("Select ReporteId,Nombre from Reportes order by 2"),
        .tituloBusqueda = QStringLiteral("Reportes"),
        .titulosBusqueda = QStringLiteral("Id#,Reporte"),
        .camposBusqueda = QStringLiteral("ReporteId,Nombre"),
        .sqlGrilla = QStringLiteral("SELECT * From Reportes ORDER BY ReporteId"),
        .nombre = QStringLiteral("frmReportes"),
        .objeto = QStringLiteral("FrmReportes"),
        .titulo = QStringLiteral("Reportes"),
        .controles = {
            {QStringLiteral("ReporteID"), ::Control::Texto, QStringLiteral("ReporteId"), QString(), 0, 1800, 270, 1275},
            {QStringLiteral("Nombre Reporte"), ::Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1800, 690, 5700},
            {QStringLiteral("Archivo"), ::Control::Texto, QStringLiteral("Archivo"), QString(), 0, 1800, 1110, 2700},
            {QStringLiteral("Logo"), ::Control::Casilla, QStringLiteral("Logo"), QString(), 0, 1800, 1530, 1500},
            {QStringLiteral("Fondo"), ::Control::Casilla, QStringLiteral("Fondo"), QString(), 0, 3600, 1530, 1500},
            {QStringLiteral("Impresora Red"), ::Control::Texto, QStringLiteral("ImpresoraRed"), QString(), 0, 1800, 1950, 5700},
            {QStringLiteral("Impresora Local"), ::Control::Texto, QStringLiteral("ImpresoraLocal"), QString(), 0, 1800, 2370, 5700},
            {QStringLiteral("Tamaño Papel"), ::Control::Combo, QStringLiteral("ReportePapelId"), QString(), 0, 1800, 2790, 2700},
        },
        .anchos = {800, 4000, 800, 800, 800, 5000, 5000},
        .claveVisible = true,
    };
    return d;
}

} // namespace DefinicionesReportes

clsReportes::clsReportes() : clsRegistro(DefinicionesReportes::Reportes()) {}

// With no current row or with an unknown column the check is skipped and the value goes straight
// to the base class, which decides what to do with it.
void clsReportes::SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try {
        // Un texto que no entra en su columna no se corta sin avisar: la escritura falla.
        if (!rs_.IsNothing() && !rs_.Eof() && !rs_.Bof() && rs_.Indice(strCampoNombre) >= 0) {
            Campo c = rs_.Fields(strCampoNombre);
            // Only text columns with a declared size are measured; a null has no length and
            // passes.
            if (Ado::EsTexto(c.Type()) && c.DefinedSize() > 0 && !vntcampovalor.isNull()) {
                // The name is measured without its outer spaces: in a column of 5, " Caja " counts
                // as 4 and passes. Other columns are measured in the form TextoCelda gives them.
                const QString t = strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0
                                      ? vntcampovalor.toString().trimmed()
                                      : basFunciones::detalle::TextoCelda(vntcampovalor);
                if (Texto::Caracteres(t) > c.DefinedSize())
                    throw ErrorErp(Err::Desborde,
                                   QStringLiteral("El texto de %1 tiene más de %2 caracteres.").arg(c.Name()).arg(c.DefinedSize()));
            }
        }
    }
    ERP_RELANZAR(QStringLiteral("clsReportes.Campos"))
    clsRegistro::SetCampos(strCampoNombre, vntcampovalor);
}

void clsReportes::AntesDeGrabar() {
    // Dentro de la transacción de la grabación, que toma el candado de escritura: dos altas a la
    // vez no reciben el mismo número.
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof() || rs_.EstadoFila() != Recordset::Estado::Nueva) return;
    Campo id = rs_.Fields(QStringLiteral("ReporteId"));
    // A number already typed in is respected; null and 0 both mean that one is still to be
    // assigned.
    if (!id.Value().isNull() && id.Value().toLongLong() != 0) return;
    // COALESCE covers the empty table, where MAX is null: the first report gets 1. If the highest
    // number is 200, the new one is 201, and gaps below it are not reused.
    const Recordset r = basConexiones::GetRs(QStringLiteral("SELECT COALESCE(MAX(ReporteId), 0) + 1 FROM Reportes"));
    id.SetValue(r.Valor(0).toLongLong());
}
