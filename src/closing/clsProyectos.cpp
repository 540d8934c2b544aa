/*
 * Describes the maintenance of Proyectos as data: its table, key, searches, grid and form
 * controls. The constructor hands that description to clsRegistro, so changing the screen means
 * changing the definition and not adding code. AgregarConcepto stands apart: it adds a row to
 * PConceptos, the table behind the Grupo control.
 */
#include "closing/clsProyectos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The search query, its titles and its fields list the same five columns in the same order, and
// must change together. The LEFT JOIN keeps projects without a group, and a null `borrado` counts
// as not deleted.
const DefinicionMantenimiento& clsProyectos::Definicion() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsProyectos"),
        .tabla = QStringLiteral("Proyectos"),
        .clave = QStringLiteral("ProyectoId"),
        .sqlBusqueda = QStringLiteral("SELECT Proyectos.ProyectoId, Proyectos.Nombre, PConceptos.Nombre AS Grupo, Proyectos.Fecha, "
                                      "Proyectos.Importe FROM Proyectos LEFT JOIN PConceptos ON Proyectos.PConceptoId = "
                                      "PConceptos.PConceptoId WHERE COALESCE(Proyectos.borrado, 0) = 0 ORDER BY 2"),
        .tituloBusqueda = QStringLiteral("Proyectos"),
        .titulosBusqueda = QStringLiteral("Id#,Proyecto,Grupo,Fecha,Importe"),
        .camposBusqueda = QStringLiteral("ProyectoId,Nombre,Grupo,Fecha,Importe"),
        .sqlGrilla = QStringLiteral("SELECT Proyectos.ProyectoId AS Codigo, Proyectos.Nombre AS Proyecto, PConceptos.Nombre AS Grupo, "
                                    "Proyectos.Fecha, Proyectos.Importe FROM Proyectos LEFT JOIN PConceptos ON "
                                    "Proyectos.PConceptoId = PConceptos.PConceptoId WHERE COALESCE(Proyectos.borrado, 0) = 0 "
                                    "ORDER BY Proyectos.Nombre, Proyectos.ProyectoId"),
        .objeto = QStringLiteral("FrmProyectos"),
        .titulo = QStringLiteral("Proyectos"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("ProyectoId"), QString(), 0, 1620, 270, 1275},
            {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1620, 720, 5000},
            {QStringLiteral("Grupo"), Control::Busqueda, QStringLiteral("PConceptoId"), QStringLiteral("PConceptos"), 0, 1620, 1170, 4000},
            {QStringLiteral("Fecha"), Control::Fecha, QStringLiteral("Fecha"), QString(), 0, 1620, 1620, 1500},
            {QStringLiteral("Importe"), Control::Texto, QStringLiteral("Importe"), QString(), 0, 1620, 2070, 1500},
        },
        .anchos = {200, 4000, 2500, 1500, 1500},
    };
    return d;
}

clsProyectos::clsProyectos() : clsRegistro(Definicion()) {}

qint64 clsProyectos::AgregarConcepto(const QString& nombre) {
    try {
        const QString texto = nombre.trimmed();
        // A blank name returns 0 without opening a transaction.
        if (texto.isEmpty()) return 0;
        basConexiones::Transaccion tr;
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO PConceptos (Nombre) VALUES (?)"), {texto});
        // Names may repeat, so MAX picks the newest row when ids ascend: with 3 and 9 under the
        // same name it returns 9. It is read before Commit, inside the transaction that made the
        // insert.
        Recordset r = basConexiones::GetRsT(QStringLiteral("SELECT MAX(PConceptoId) FROM PConceptos WHERE Nombre = ?"), {texto});
        const qint64 id = r.RecordCount() > 0 ? r.Valor(0).toLongLong() : 0;
        tr.Commit();
        return id;
    }
    ERP_RELANZAR(QStringLiteral("clsProyectos.AgregarConcepto"))
}
