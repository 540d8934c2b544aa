/*
 * Each builder turns its arguments into the columns of one master table and hands them to
 * crearFila, which inserts the row in its own transaction and gives back the key. Rows point to
 * each other by id, so the parent is created first and its returned id passed on: section, line,
 * rubro, and likewise brand, model. Only crearRubro queries the database before writing.
 */
#include "MaestrosPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"

// Estado and SeccionMonedaId are fixed here; a test that needs other values can call crearFila
// with its own columns.
qint64 crearSeccionArticulos(const QString& nombre, qint64 codigo) {
    return crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("Codigo"), codigo},
                      {QStringLiteral("Estado"), QStringLiteral("A")}, {QStringLiteral("SeccionMonedaId"), 1},
                      {QStringLiteral("borrado"), 0}});
}

qint64 crearLinea(const QString& nombre, const QVariant& seccionid, qint64 codigo, const QVariant& cuenta) {
    return crearFila(QStringLiteral("LineaArt"), QStringLiteral("LineaArtid"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("seccionid"), seccionid},
                      {QStringLiteral("Codigo"), codigo}, {QStringLiteral("Estado"), QStringLiteral("A")},
                      {QStringLiteral("CuentaContableId"), cuenta}, {QStringLiteral("borrado"), 0}});
}

qint64 crearRubro(const QString& nombre, qint64 lineaartid, qint64 codigo, const QVariant& seccionid) {
    QVariant seccion = seccionid;
    // A null seccionid means that none was given, so the section is taken from the line's row. If
    // lineaartid matches no line, it stays null and the rubro is still passed on with a null
    // section.
    if (seccion.isNull()) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT seccionid FROM LineaArt WHERE LineaArtid = ?"), {lineaartid});
        if (r.RecordCount() > 0) seccion = r.Valor(0);
    }
    return crearFila(QStringLiteral("RubroArt"), QStringLiteral("RubroArtid"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("LineaArtId"), lineaartid},
                      {QStringLiteral("seccionid"), seccion}, {QStringLiteral("Codigo"), codigo},
                      {QStringLiteral("borrado"), 0}});
}

qint64 crearMarcaTaller(const QString& nombre, qint64 codigo, const QString& estado) {
    return crearFila(QStringLiteral("OT_Marcas"), QStringLiteral("MarcaId"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("Codigo"), codigo},
                      {QStringLiteral("estado"), estado}, {QStringLiteral("borrado"), 0}});
}

qint64 crearModelo(const QString& nombre, qint64 marcaid, qint64 codigo, const QVariant& seccionid, const QString& estado) {
    return crearFila(QStringLiteral("OT_Modelos"), QStringLiteral("ModeloId"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("marcaid"), marcaid},
                      {QStringLiteral("Codigo"), codigo}, {QStringLiteral("estado"), estado},
                      {QStringLiteral("seccionid"), seccionid}, {QStringLiteral("borrado"), 0}});
}
