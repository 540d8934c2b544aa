/*
 * Copies current account movements from an external database into CtaCte of the central one.
 * CadenaOrigen builds the connection from the installation options, and Copiar reads the source,
 * shows the operator a sample row of the destination and inserts the movements one by one in a
 * single transaction. CopiarConProgreso runs that under a progress window.
 */
#include "tools/MigracionCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "reports/ConfigCorreo.h"
#include <QDateTime>

using basConexiones::Tabla;

namespace {

// Drops the time of day; a null or unreadable date becomes 1 January 1900, so the date columns are
// always given a value.
QVariant FechaMigracion(const QVariant& v) {
    const QDateTime d = v.toDateTime();
    return QDateTime(d.isValid() ? d.date() : QDate(1900, 1, 1), QTime(0, 0));
}

} // namespace

QString MigracionCtaCte::CadenaOrigen() {
    using basGeneral::OpcionInstalacion;
    // Without a base the result is an empty string, which Copiar takes as a missing configuration.
    const QString base = OpcionInstalacion(QStringLiteral("MigracionBase")).trimmed();
    if (base.isEmpty()) return QString();
    // Two fallbacks: the driver set for the migration, then the installation's own Motor, then
    // SQLite.
    const QString driver = OpcionInstalacion(QStringLiteral("MigracionDriver"), OpcionInstalacion(QStringLiteral("Motor"), QStringLiteral("SQLite")));
    // La clave va sellada con la clave de la instalación; una que no abre queda vacía.
    const QString sellada = OpcionInstalacion(QStringLiteral("MigracionClave"));
    const QString clave = sellada.isEmpty() ? QString() : ConfigCorreo::Abrir(sellada).value_or(QString());
    return basConexiones::ArmarCadena(driver, OpcionInstalacion(QStringLiteral("MigracionServidor")),
                                      OpcionInstalacion(QStringLiteral("MigracionUsuario")), clave, base);
}

// Returns the number of rows copied, 0 if the source has none to copy, or -1 if the source could
// not be read.
int MigracionCtaCte::Copiar(Progreso& p, const std::function<void(const QString&)>& aviso) {
    try {
        const QString cadena = CadenaOrigen();
        Recordset mov;
        try {
            // Thrown inside the inner try so that a missing option ends in the same message and -1
            // as a failed connection or query.
            if (cadena.isEmpty()) throw ErrorErp(Err::RutaInvalida, QStringLiteral("Falta la base de origen (MigracionBase)"));
            // The inner join leaves out movements whose type is not in tipocc. A null mov_impcuo
            // counts as 0, but a null mov_contad or mov_anulad does not equal 0 and excludes the
            // row. The order of the columns matters: the loop below reads them by position, 0 to
            // 10.
            mov = basConexiones::GetRsExterna(
                cadena,
                QStringLiteral("SELECT m.mov_client, m.mov_fecemi, m.mov_tipmov, m.mov_total, m.mov_fecven, letra, m.mov_ptovta, m.mov_numero, "
                               "m.mov_cancel, m.mov_detall, m.mov_cotiza FROM movcc m INNER JOIN tipocc t ON m.mov_tipmov = t.tcc_codigo "
                               "WHERE m.mov_ctacon <> 11110001 AND m.mov_contad = 0 AND COALESCE(m.mov_impcuo, 0) = 0 AND m.mov_anulad = 0"));
        } catch (const ErrorErp&) {
            Dialogos::Mensaje(QStringLiteral("No se pudo conectar con la base de origen"), Dialogos::Critico);
            return -1;
        }
        if (mov.Eof()) return 0;

        const QString central = QString::fromLatin1(BaseCentral);
        basConexiones::RegistrarBase(central, QStringLiteral("empresa"));
        const QString destino = Tabla(central, QStringLiteral("CtaCte"));
        // La primera fila que ya tenía el destino, como control para el operador.
        Recordset primera = basConexiones::GetRs(QStringLiteral("SELECT ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH FROM %1 ORDER BY CtaCteId")
                                                     .arg(destino) + basConexiones::Limite(1));
        if (!primera.Eof()) {
            QStringList resto;
            // Position 4 is Importe, shown with two decimals; the others are shown as they come.
            for (int i = 2; i < 6; ++i) resto << (i == 4 ? Importe::Desde(primera.Valor(i)).Texto(2) : primera.Valor(i).toString());
            Dialogos::Mensaje(primera.Valor(0).toString() + QStringLiteral(",'") + primera.Valor(1).toDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral("',") + resto.join(QLatin1Char(',')));
        }

        p.Total(int(mov.RecordCount()));
        // Opened after the dialog, so no transaction is held while the operator reads it.
        basConexiones::Transaccion t;
        const QString sql = QStringLiteral("INSERT INTO %1 (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, "
                                           "Letra, Prefijo, Nro, Saldo, Cancelado, Detalle, Cotizacion, FCarga) "
                                           "VALUES (?, ?, 1, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(destino);
        int copiados = 0;
        for (; !mov.Eof(); mov.MoveNext()) {
            const Importe total = Importe::Desde(mov.Valor(3));
            // The amount is stored without sign and DH keeps the side: -150 gives Importe 150 and
            // DH 0, while 150 or 0 gives DH 1. Gravado and Saldo receive the same absolute value.
            const QVariant importe = QVariant::fromValue(total.Abs());
            const QVariant emision = FechaMigracion(mov.Valor(1));
            // Only a null rate becomes 1; a rate of 0 in the source is copied as 0.
            const QVariant cotizacion = mov.Valor(10).isNull() ? QVariant::fromValue(Importe(1)) : QVariant::fromValue(Importe::Desde(mov.Valor(10)));
            basConexiones::Ejecutar(sql, {mov.Valor(0), emision, mov.Valor(2), importe, total >= Importe() ? 1 : 0, importe,
                                          FechaMigracion(mov.Valor(4)), mov.Valor(5).isNull() ? QString() : mov.Valor(5).toString(),
                                          mov.Valor(6), mov.Valor(7).isNull() ? QVariant(0) : mov.Valor(7), importe,
                                          mov.Valor(8).toBool() ? 1 : 0, mov.Valor(9).toString(), cotizacion, emision});
            ++copiados;
            if (aviso) aviso(QString::number(copiados));
            p.Avanzar();
        }
        // Confirmed once, after the last row, so a failure halfway does not leave part of the
        // movements confirmed.
        t.Commit();
        return copiados;
    }
    ERP_RELANZAR(QStringLiteral("MigracionCtaCte.Copiar"))
}

void MigracionCtaCte::CopiarConProgreso(const std::function<void(const QString&)>& aviso) {
    // Cancelada, la transacción se deshace y no queda nada de la corrida.
    Progreso::Correr(QStringLiteral("Cuentas corrientes (migración)"), [&](Progreso& p) { Copiar(p, aviso); });
}
