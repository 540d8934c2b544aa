/*
 * Fills the cash tables with generated movements and runs a rendición import or export as a
 * separate process. The generator works in batches, saving movements and asiento lines first and
 * then the detail rows that refer to both. The child opens its own session, picks the operation
 * from its arguments and reports progress as lines on standard output, which the launching process
 * can use to time its own steps.
 */
#include "RendicionPrueba.h"
#include "EntornoPrueba.h"
#include "treasury/RendicionArchivos.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <memory>

void crearMovimientosPendientes(int cantidad, int renglones, qint64 caja, qint64 cuenta, qint64 cliente, qint64 primerAsiento) {
    using namespace basConexiones;
    const QDateTime fecha(QDate(2024, 3, 15), QTime(0, 0));
    constexpr int Lote = 2000;
    // Each batch commits by itself, so a failure in a later one leaves the earlier ones stored.
    // With cantidad = 4500 the batches start at 0, 2000 and 4000, and the last holds 500.
    for (int desde = 0; desde < cantidad; desde += Lote) {
        const int hasta = std::min(cantidad, desde + Lote);
        Transaccion t;
        // The condition matches no row: the recordset brings only the columns, ready for AddNew.
        Recordset mov = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
        Recordset ato = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
        for (int i = desde; i < hasta; ++i) {
            const qint64 nro = primerAsiento + i;
            // One share per line after the first. For i = 5 and renglones = 3 the total is 105 * 2
            // = 210: one debit of 210 against two credits of 105. With a single line the total is
            // 0.
            const Importe total = Importe(100 + i % 900) * (renglones - 1);
            mov.AddNew();
            mov.Fields(QStringLiteral("TipoComprobanteId")) = 2;
            mov.Fields(QStringLiteral("Prefijo")) = 1;
            mov.Fields(QStringLiteral("Nro")) = i + 1;
            mov.Fields(QStringLiteral("AsientoId")) = nro;
            mov.Fields(QStringLiteral("Fecha")) = fecha;
            mov.Fields(QStringLiteral("ClienteId")) = cliente;
            mov.Fields(QStringLiteral("CuentaContableId")) = cuenta;
            mov.Fields(QStringLiteral("Debe")) = QVariant::fromValue(total);
            mov.Fields(QStringLiteral("Haber")) = QVariant::fromValue(total);
            mov.Fields(QStringLiteral("Nota")) = QStringLiteral("RECIBO %1").arg(i + 1);
            for (int r = 0; r < renglones; ++r) {
                ato.AddNew();
                ato.Fields(QStringLiteral("CuentaContableId")) = r == 0 ? caja : cuenta;
                ato.Fields(QStringLiteral("Concepto")) = QStringLiteral("REC 0001-%1").arg(i + 1, 8, 10, QLatin1Char('0'));
                ato.Fields(QStringLiteral("Debe")) = QVariant::fromValue(r == 0 ? total : Importe());
                ato.Fields(QStringLiteral("Haber")) = QVariant::fromValue(r == 0 ? Importe() : Importe(100 + i % 900));
                ato.Fields(QStringLiteral("NroAsiento")) = nro;
                ato.Fields(QStringLiteral("Fecha")) = fecha;
                ato.Fields(QStringLiteral("ClienteId")) = r == 0 ? 0 : cliente;
            }
        }
        // Both batches are saved before the detail is built, because its rows copy MovCajaId and
        // AsientoId from these recordsets.
        mov.UpdateBatch();
        ato.UpdateBatch();
        // Los renglones, con su movimiento y su renglón de asiento.
        Recordset det = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
        ato.MoveFirst();
        for (mov.MoveFirst(); !mov.Eof(); mov.MoveNext()) {
            for (int r = 0; r < renglones; ++r, ato.MoveNext()) {
                det.AddNew();
                det.Fields(QStringLiteral("MovCajaId")) = mov.Valor(QStringLiteral("MovCajaId"));
                det.Fields(QStringLiteral("Nro")) = r + 1;
                det.Fields(QStringLiteral("CuentaContableId")) = ato.Valor(QStringLiteral("CuentaContableId"));
                det.Fields(QStringLiteral("Detalle")) = r == 0 ? QString() : QStringLiteral("CUOTA %1").arg(r);
                det.Fields(QStringLiteral("Debe")) = ato.Valor(QStringLiteral("Debe"));
                det.Fields(QStringLiteral("Haber")) = ato.Valor(QStringLiteral("Haber"));
                det.Fields(QStringLiteral("ClienteId")) = ato.Valor(QStringLiteral("ClienteId"));
                // Here AsientoId is the key of the single Asientos row, while in MovCaja the same
                // name holds the asiento number.
                det.Fields(QStringLiteral("AsientoId")) = ato.Valor(QStringLiteral("AsientoId"));
            }
        }
        det.UpdateBatch();
        t.Commit();
    }
}

int HijoRendicion(const QStringList& a) {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    auto dialogos = std::make_shared<Dialogos::Guionado>();
    Dialogos::Instalar(dialogos);
    auto escribir = [](const char* texto) {
        std::printf("%s\n", texto);
        std::fflush(stdout);
    };
    const QString modo = a.value(3);
    clsCajas cajas;
    if (modo == QLatin1String("importar") || modo == QLatin1String("importarsinfin")) {
        qint64 n = a.value(4).toLongLong();
        QDate fecha(2024, 3, 15);
        if (modo == QLatin1String("importar")) {
            // Printed once the session is open, so start-up time stays out of what follows the
            // signal. The wait has no time limit.
            escribir("listo");
            while (!QFileInfo::exists(a.value(5))) QThread::msleep(1);
        } else {
            escribir("ok inicio");
        }
        const bool importada = cajas.ImportarRendicion(n, fecha);
        escribir(modo == QLatin1String("importar") ? (importada ? "importada" : "repetida") : "ok fin");
    } else if (modo == QLatin1String("exportar")) {
        // The callback uses the local escribir by reference, so it is valid only while this
        // function is running.
        RendicionArchivos::FijarEnganchePrueba([&] { escribir("ok marcando"); });
        cajas.ExportarRendicion();
        escribir("ok fin");
    } else {
        // An unknown or absent mode prints nothing and ends with code 2.
        return 2;
    }
    SetSistema(nullptr);
    return 0;
}
