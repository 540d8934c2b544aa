/*
 * Classifies grain documents, formats their numbers, resolves account and contract numbers to ids,
 * and inserts rows as part of a larger save. The functions keep no state between calls: results
 * come from the arguments, the installation options and the database. ParteDeCuenta and
 * ContratoDeNumero turn a missing record into a business error whose text MostrarErrorGrabar can
 * show to the user. AgregarEnTransaccion needs a transaction that its caller has already opened.
 */
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basCajas.h"
#include <QApplication>

namespace basCartasPorte {

bool EsCartaPorte(int tipoCartaPorte) { return tipoCartaPorte < 7; }

// The tests run upwards and the first match wins, so their order matters: 6 gives "01", 80 gives
// "02", and 90 or 500 gives "03".
QString GrupoTipo(int tipoCartaPorte) {
    if (tipoCartaPorte < 7) return QStringLiteral("01");
    if (tipoCartaPorte < 90) return QStringLiteral("02");
    return QStringLiteral("03");
}

QString NumeroTexto(const QVariant& prefijo, const QVariant& nro) { return basCajas::NumeroComprobante(prefijo, nro); }

QString Numero12(const QVariant& prefijo, const QVariant& nro) { return basCajas::Ceros(prefijo, 4) + basCajas::Ceros(nro, 8); }

// With the option on, nro 345, sender account 100000, prefijoR 1 and nroR 300 give
// "345Anulado-Reemp.1-300". A null nroR converts to 0 and so adds no suffix.
QString NumeroMostrado(const QVariant& nro, const QVariant& nroCtaCteRemitente, const QVariant& prefijoR, const QVariant& nroR) {
    if (nro.isNull()) return QString();
    QString texto = QString::number(nro.toLongLong());
    if (!nroCtaCteRemitente.isNull() && nroCtaCteRemitente.toLongLong() == CuentaAnulados) texto += QStringLiteral("Anulado");
    if (Opcion(QStringLiteral("InstCartaPorteReemplazo")) && nroR.toLongLong() != 0)
        texto += QStringLiteral("-Reemp.") + QString::number(prefijoR.toLongLong()) + QLatin1Char('-') + QString::number(nroR.toLongLong());
    return texto;
}

qint64 CuentaRetiros() { return Opcion(QStringLiteral("InstCuentaRetiros")) ? CuentaRetirosPropia : CuentaRetirosComun; }

qint64 ClienteIdDeCuenta(qint64 nroCtaCte) {
    try {
        // MIN without GROUP BY yields one row even when no client matches; its NULL converts to 0,
        // which callers read as "not found".
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = ?"), {nroCtaCte});
        return r.RecordCount() > 0 ? r.Valor(0).toLongLong() : 0;
    }
    ERP_RELANZAR(QStringLiteral("basCartasPorte.ClienteIdDeCuenta"))
}

// Builds a new recordset in two passes: first the columns, noting in origen where each one comes
// from, then the rows. Reading Id, Prefijo, Nro, Fecha while replacing Prefijo and Nro with one
// built column gives Id, built, Fecha, and origen holds 0, -1, 3.
Recordset ConColumnasArmadas(Recordset leidas, const QStringList& quitar, const std::vector<ColumnaArmada>& armadas) {
    // Qué lleva cada columna de salida: una columna leída (su índice) o una armada (-1 - su índice).
    std::vector<int> origen;
    Recordset filas = Recordset::Nuevo();
    bool puestas = false;
    const auto agregarArmadas = [&] {
        for (size_t k = 0; k < armadas.size(); ++k) {
            InfoCampo i;
            i.Name = armadas[k].nombre;
            i.Type = armadas[k].tipo;
            i.Escribible = false;
            filas.AgregarCampo(i);
            // Negative codes start at -1 because 0 is already a valid read column; the third built
            // column (k = 2) is stored as -3 and decoded as -1 - (-3) = 2.
            origen.push_back(-1 - int(k));
        }
        puestas = true;
    };
    for (int c = 0; c < leidas.FieldCount(); ++c) {
        if (quitar.contains(leidas.Info(c).Name, Qt::CaseInsensitive)) {
            // Only the first removed column inserts the built block; later ones are just dropped,
            // otherwise the block would appear twice.
            if (!puestas) agregarArmadas();
            continue;
        }
        InfoCampo i = leidas.Info(c);
        i.Escribible = false;
        i.Identidad = false;
        i.Clave = false;
        filas.AgregarCampo(i);
        origen.push_back(c);
    }
    if (!puestas) agregarArmadas();
    // An empty result still carries the full column layout, so a caller can show headings without
    // rows.
    if (leidas.RecordCount() == 0) return filas;
    for (leidas.MoveFirst(); !leidas.Eof(); leidas.MoveNext()) {
        filas.AddNew();
        for (int c = 0; c < int(origen.size()); ++c) {
            const int o = origen[size_t(c)];
            // The callback receives leidas placed on the current row, so it can still read the
            // columns that the output leaves out.
            filas.Fields(c).SetValue(o >= 0 ? leidas.Valor(o) : armadas[size_t(-1 - o)].valor(leidas));
        }
    }
    filas.MoveFirst();
    return filas;
}

// ---- las cuentas de granos

DefinicionMantenimiento DefinicionConCamiones(const QString& modulo, const QString& tabla, const QString& clave) {
    return {.modulo = modulo,
            .tabla = tabla,
            .clave = clave,
            .sqlBusqueda = QStringLiteral("SELECT cc.ClienteCamionId AS CamionId, cc.ChasisDominio, cc.AcopladoDominio, cc.ChoferNombre "
                                          "FROM ClientesCamiones cc INNER JOIN Clientes c ON cc.ClienteId = c.ClienteId "
                                          "ORDER BY cc.ChasisDominio, cc.ClienteCamionId"),
            .tituloBusqueda = QStringLiteral("Camiones"),
            .titulosBusqueda = QStringLiteral("Id#,Camion,Acoplado,Chofer"),
            .camposBusqueda = QStringLiteral("CamionId,ChasisDominio,AcopladoDominio,ChoferNombre")};
}

qint64 AgregarEnTransaccion(const QString& tabla, const QString& clave,
                            const std::vector<std::pair<QString, QVariant>>& columnas, const QString& que) {
    // This must come before the guard below: with no outer transaction the guard would open its
    // own, and the row could be committed apart from its carta de porte.
    if (!basConexiones::HayTransaccion())
        throw ErrorErp(Err::OperacionInvalida,
                       QStringLiteral("%1 se graba dentro de la transacción de la carta de porte, y no hay una abierta.").arg(que));
    // La guardia se une a la transacción de quien llama: una falla la deshace entera.
    basConexiones::Transaccion t;
    // The impossible condition brings the column layout and no rows. The table name is spliced
    // into the SQL text, so it has to be a constant from the code, never user input.
    Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    rs.AddNew();
    for (const auto& [columna, valor] : columnas) rs.Fields(columna).SetValue(valor);
    rs.UpdateBatch();
    t.Commit();
    return clave.isEmpty() ? 0 : rs.Valor(clave).toLongLong();
}

void MostrarErrorGrabar(const ErrorErp& e, const QString& rutina) {
    if (e.Number != Err::Negocio) {
        basError::ManejarError(e, rutina);
        return;
    }
    Dialogos::Mensaje(e.Description, Dialogos::Critico, QStringLiteral("Error al Grabar"));
    // For a business error, Source names the control to focus. The cast skips this step when the
    // process runs without a QApplication, where there is no active window to search.
    if (!e.Source.isEmpty() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        basError::PosicionarCampo(QApplication::activeWindow(), e.Source);
}

// Account 0 means no party and returns 0 without a query, whereas a nonzero account with no client
// throws, so a mistyped account cannot pass as "none". que supplies the role named in the message.
qint64 ParteDeCuenta(qint64 nroCtaCte, const QString& que) {
    if (nroCtaCte == 0) return 0;
    const qint64 id = ClienteIdDeCuenta(nroCtaCte);
    if (id == 0) throw ErrorErp::Negocio(QStringLiteral("No existe el %1 de cuenta %2.").arg(que).arg(nroCtaCte));
    return id;
}

// A blank number means no contract and returns 0. RTRIM lets padded column values match the
// trimmed argument, and the ordering makes the lowest ContratoId win when a number is repeated.
qint64 ContratoDeNumero(const QString& nro) {
    if (nro.trimmed().isEmpty()) return 0;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ContratoId FROM Contratos WHERE RTRIM(NroContrato) = ? ORDER BY ContratoId") +
                                           basConexiones::Limite(1),
                                       {nro.trimmed()});
    if (r.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No existe el contrato %1.").arg(nro.trimmed()));
    return r.Valor(0).toLongLong();
}

} // namespace basCartasPorte
