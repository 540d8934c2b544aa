/*
 * Asks for the password of a seller or of a cash desk's responsible and checks it against the
 * stored one. Both routines first probe their table, then prompt, and only afterwards read the
 * person's row by id. The row and the answer go to one shared check, which also replaces a
 * matching plain-text password with its hash. A rejected answer shows the message and returns
 * false.
 */
#include "core/sesion/basUsuariosClaves.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"

namespace basUsuarios {
namespace {

// Compara la respuesta con la clave de la fila leída por id; una clave en claro que coincide se
// reescribe como hash (fuera de una transacción abierta).
bool VerificarFila(Recordset& rs, const QString& tabla, const QString& campoId, const QString& respuesta) {
    // Un cuadro cancelado (o nada escrito) es siempre un rechazo: nunca coincide con una clave
    // guardada vacía.
    if (rs.Eof() || respuesta.trimmed().isEmpty()) return false;
    bool enClaro = false;
    const QVariant guardada = rs.Valor(QStringLiteral("pass"));
    if (!basFunciones::ClaveCoincide(guardada, respuesta, &enClaro)) return false;
    // Inside an open transaction the rewrite is skipped and the password stays in plain text; a
    // later successful check outside a transaction converts it.
    if (enClaro && !basConexiones::HayTransaccion()) {
        try {
            // The old value in the WHERE makes this change nothing if another session replaced the
            // password after the row was read, so a newer password is not overwritten.
            basConexiones::EjecutarDirecto(
                QStringLiteral("UPDATE %1 SET pass = ? WHERE %2 = ? AND pass = ?").arg(tabla, campoId),
                {basFunciones::HashClave(guardada.toString()), rs.Valor(campoId), guardada});
        } catch (...) {
            // The answer has already matched, so a failed rewrite is only logged and the caller
            // still gets true.
            const ErrorErp e = Err::Actual();
            basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | basUsuarios.VerificarFila"), 0);
        }
    }
    return true;
}

} // namespace

bool PedirClaveVendedor(QWidget* formulario, qint64 vendedorId) {
    try {
        // COALESCE makes a Null estado count as active. One row is enough, since only existence
        // matters.
        Recordset activos = basConexiones::GetRs(
            QStringLiteral("select vendedorid from vendedores where UPPER(COALESCE(estado,''))<>'B'") +
            basConexiones::Limite(1));
        if (activos.Eof()) return true;
        const QString respuesta =
            basFunciones::PedirClaveEnmascarada(formulario, QStringLiteral("Ingrese Contraseña del Supervisor"));
        // Reading after the prompt, with the same estado filter, means a seller marked 'B' while
        // the dialog was open yields no row and is rejected.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("select vendedorid, pass from vendedores where vendedorid=? and UPPER(COALESCE(estado,''))<>'B'"),
            {vendedorId});
        if (VerificarFila(rs, QStringLiteral("vendedores"), QStringLiteral("vendedorid"), respuesta)) return true;
        MostrarMensaje(QStringLiteral("Contraseña Incorrecta!!!"), Dialogos::Critico);
        return false;
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PedirClaveVendedor"))
}

bool PedirClaveResponsable(QWidget* formulario, qint64 responsableId) {
    try {
        // Unlike the sellers' probe there is no estado filter: a single row of any kind makes the
        // prompt appear.
        Recordset hay = basConexiones::GetRs(QStringLiteral("select Responsableid from Es_Responsables") +
                                             basConexiones::Limite(1));
        if (hay.Eof()) return true;
        const QString respuesta =
            basFunciones::PedirClaveEnmascarada(formulario, QStringLiteral("Ingrese Contraseña del Responsable"));
        // An id that is not in the table gives an empty result, which ends in the same message as
        // a wrong password.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("select Responsableid, pass from Es_Responsables where Responsableid=?"), {responsableId});
        if (VerificarFila(rs, QStringLiteral("Es_Responsables"), QStringLiteral("Responsableid"), respuesta)) return true;
        MostrarMensaje(QStringLiteral("Contraseña Incorrecta!!!"), Dialogos::Critico);
        return false;
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PedirClaveResponsable"))
}

} // namespace basUsuarios
