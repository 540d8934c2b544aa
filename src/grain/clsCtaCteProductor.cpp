// clsCtaCteProductor: la fila (plantilla), los renglones de una carta de porte, las búsquedas de
// productores y las listas de los combos.
#include "grain/clsCtaCteProductor.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

// Records what a carta de porte adds to a producer's grain account, and supplies the producer
// searches and combo lists. The constructor gives the clsRegistro template its table, its key and
// the carta's definition, and the template does the rest of the work on the loaded row. The two
// saving methods bypass that row: they pass a list of columns and values to
// basCartasPorte::AgregarEnTransaccion, and need the transaction of whoever is saving the carta to
// be open already. The two searches share BuscarProductor and differ only in column order.
clsCtaCteProductor::clsCtaCteProductor()
    : clsRegistro(basCartasPorte::DefinicionConCamiones(QStringLiteral("clsCtaCteProductor"), QStringLiteral("CtaCteProductores"),
                                                        QStringLiteral("CtaCteProductorId"))) {}

namespace {

// An invalid date is stored as null; a valid one is stored at midnight, with no time of day.
QVariant DiaProductor(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }
QVariant KilosProductor(const Importe& i) { return QVariant::fromValue(i); }

} // namespace

qint64 clsCtaCteProductor::GrabarMovimiento(const Movimiento& m) {
    try {
        // Debe is saved as received: it is not worked out from neto and mermas, so the caller must
        // pass the kilos already applied to the producer. IdTablaOrigen ties the row to its carta,
        // and borrado starts at 0 because deleting through the template sets it to 1.
        return basCartasPorte::AgregarEnTransaccion(QStringLiteral("CtaCteProductores"), QStringLiteral("CtaCteProductorId"),
                                                    {{QStringLiteral("Clienteid"), m.productorId},
                                                     {QStringLiteral("TipoMovimientoId"), 1},
                                                     {QStringLiteral("Prefijo"), m.prefijo},
                                                     {QStringLiteral("Nro"), m.nro},
                                                     {QStringLiteral("Fecha"), DiaProductor(m.fecha)},
                                                     {QStringLiteral("Bruto"), KilosProductor(m.bruto)},
                                                     {QStringLiteral("Tara"), KilosProductor(m.tara)},
                                                     {QStringLiteral("Neto"), KilosProductor(m.neto)},
                                                     {QStringLiteral("Mermas"), KilosProductor(m.mermas)},
                                                     {QStringLiteral("Debe"), KilosProductor(m.debe)},
                                                     {QStringLiteral("IdTablaOrigen"), m.cartaPorteId},
                                                     {QStringLiteral("borrado"), 0}},
                                                    QStringLiteral("El movimiento del productor de la carta de porte"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GrabarMovimiento"))
}

void clsCtaCteProductor::GrabarSubCuenta(const MovimientoSubCuenta& m) {
    try {
        // Without a key there is no id to give back, hence the void result. SubCtaId is not among
        // the columns written, which leaves the row in the producer's own subaccount; the weights
        // of the unloading are not kept here either, only the kilos in Debe.
        basCartasPorte::AgregarEnTransaccion(QStringLiteral("CtaCteSubCta"), QString(),
                                             {{QStringLiteral("Clienteid"), m.productorId},
                                              {QStringLiteral("TipoMovimientoId"), 1},
                                              {QStringLiteral("Prefijo"), m.prefijo},
                                              {QStringLiteral("Nro"), m.nro},
                                              {QStringLiteral("Fecha"), DiaProductor(m.fecha)},
                                              {QStringLiteral("Debe"), KilosProductor(m.debe)},
                                              {QStringLiteral("IdTablaOrigen"), m.cartaPorteId}},
                                             QStringLiteral("El movimiento de la subcuenta del productor"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GrabarSubCuenta"))
}

// ---- búsquedas

void clsCtaCteProductor::BuscarProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar, bool porCuenta) {
    // Productor de unos renglones o contraparte de otros: la unión deja a cada parte una vez.
    const QString columnas = porCuenta ? QStringLiteral("Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre AS Cliente")
                                       : QStringLiteral("Clientes.ClienteId, Clientes.Nombre AS Cliente, Clientes.NroCtaCte");
    // Qt's arg replaces both occurrences of %1, so the two halves of the union always have the
    // same columns, as UNION requires. Ordering goes by position: column 2 is the name or the
    // account number depending on porCuenta, and the id settles ties.
    const QString sql = QStringLiteral("SELECT %1 FROM Clientes INNER JOIN CtaCteProductores ON Clientes.ClienteId = CtaCteProductores.Clienteid "
                                       "UNION SELECT %1 FROM Clientes INNER JOIN CtaCteProductores ON Clientes.ClienteId = CtaCteProductores.ClienteSecId "
                                       "ORDER BY 2, 1")
                            .arg(columnas);
    // La ventana llena los cuadros en el orden de las columnas: los tres reciben id, nombre y cuenta.
    if (porCuenta) basUsuarios::FijarObjetos({Txt1, Txt3, Txt2});
    else basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    // The boxes are not passed in this call, so FijarObjetos has to run first. The visible titles
    // change order along with the columns of the query; if only one of them changed, the account
    // number would appear under the client's title.
    basUsuarios::PG_Ayudas(sql, QStringLiteral("Productores"),
                           porCuenta ? QStringLiteral("Id#,NroCtaCte,Cliente") : QStringLiteral("Id#,Cliente,NroCtaCte"),
                           QStringLiteral("ClienteId,Cliente,NroCtaCte"), false, strBuscar);
}

// Lists by name, with the name as the second column. The text to search for goes to the help
// window and is not part of the SQL.
void clsCtaCteProductor::FindProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar) {
    try {
        BuscarProductor(Txt1, Txt2, Txt3, strBuscar, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.FindProductor"))
}

// Lists by account number, yet the caller passes the boxes in the same order as for FindProductor:
// Txt2 still receives the name and Txt3 the account.
void clsCtaCteProductor::FindCodProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar) {
    try {
        BuscarProductor(Txt1, Txt2, Txt3, strBuscar, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.FindCodProductor"))
}

// ---- listas de los combos

Recordset clsCtaCteProductor::GetProductores() {
    try {
        // DISTINCT is needed because a producer has one row per movement. Only Clienteid is
        // joined, so someone who appears solely as a counterparty can be found in the searches but
        // is not in this list.
        return basConexiones::GetRs(QStringLiteral("SELECT DISTINCT Clientes.ClienteId, Clientes.Nombre FROM Clientes "
                                                   "INNER JOIN CtaCteProductores ON Clientes.ClienteId = CtaCteProductores.Clienteid "
                                                   "ORDER BY Clientes.Nombre, Clientes.ClienteId"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetProductores"))
}

Recordset clsCtaCteProductor::getCorredores() {
    try {
        // Delegates to the kilos account, so both classes offer the same list of corredores and a
        // change there also shows here.
        return clsCtaCteKg().getCorredores();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.getCorredores"))
}
