/*
 * Fills the current accounts of a company that GenerarEmpresa has already created, then adds
 * receipts and payment orders with their cheques. Rows pass through LoteGenerador, which groups
 * them into large statements and transactions. A single seeded generator makes all the random
 * choices, so adding, removing or moving one draw changes the data that follows. Once everything
 * is committed, the key sequence and the engine's statistics are brought up to date, and the
 * returned counts describe what was written.
 */
#include "GeneradorCtaCte.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <random>

using namespace basConexiones;

namespace {

// Multiplied by the columns of the table, this gives the bound values per statement: 16,000 for
// the 16 columns of CtaCte.
constexpr int FilasPorSentenciaCtaCte = 1000;
constexpr qint64 FilasPorTransaccionCtaCte = 50000;

// Inserta filas de a muchas por sentencia y de a muchas sentencias por transacción.
class LoteGenerador {
public:
    LoteGenerador(QString tabla, QStringList columnas) : tabla_(std::move(tabla)), columnas_(std::move(columnas)) {}
    // The row must bring one value per column, in the order given to the constructor, because all
    // rows are joined into one flat list. The transaction opens with the first row, so an unused
    // loader opens none.
    void Agregar(const QVariantList& fila) {
        if (enTransaccion_ == 0) BeginT();
        valores_ += fila;
        if (++pendientes_ == FilasPorSentenciaCtaCte) Volcar();
        if (++enTransaccion_ >= FilasPorTransaccionCtaCte) {
            // Sends what is pending before the commit. With the present constants 50,000 is a
            // multiple of 1,000 and nothing is left here; it matters if they stop dividing evenly.
            Volcar();
            CommitT();
            enTransaccion_ = 0;
        }
    }
    // Must be called after the last row: no destructor does it, and the incomplete batch and its
    // open transaction would be left pending. A second call does nothing.
    void Terminar() {
        Volcar();
        if (enTransaccion_ > 0) CommitT();
        enTransaccion_ = 0;
    }

private:
    void Volcar() {
        // Without rows the statement would end at VALUES, which isn't valid SQL.
        if (pendientes_ == 0) return;
        // The text is built for the rows actually pending: two columns and three rows give
        // "(?,?),(?,?),(?,?)".
        const QString fila = QLatin1Char('(') + QStringList(columnas_.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabla_, columnas_.join(QStringLiteral(", "))) +
                     QStringList(pendientes_, fila).join(QLatin1Char(',')),
                 valores_);
        valores_.clear();
        pendientes_ = 0;
    }
    QString tabla_;
    QStringList columnas_;
    QVariantList valores_;
    int pendientes_ = 0;
    qint64 enTransaccion_ = 0;
};

QVariant DiaGenerado(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// Needs at least two parties if there are rows beyond those of the loaded one, since the others
// are drawn from index 1 on, and at least one imputable account for the cheques issued by payment
// orders.
CtaCteGenerada GenerarCtaCte(const EmpresaGenerada& e, const TamanoCtaCte& t) {
    CtaCteGenerada g;
    std::mt19937_64 azar(t.semilla);
    auto uniforme = [&azar]() { return std::uniform_real_distribution<double>(0.0, 1.0)(azar); };
    g.parteCargada = e.partes.front();
    g.cuentaCargada = GetRs(QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?"), {g.parteCargada}).Valor(0).toLongLong();

    // Los tipos con nombre que leen los resúmenes.
    for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{
             {5, "FACTURA"}, {6, "NOTA DE DEBITO"}, {10, "FACTURA PROVEEDOR"}, {12, "NOTA DE CREDITO"}})
        if (GetRs(QStringLiteral("SELECT 1 FROM TiposComprobantes WHERE TipoComprobanteId = ?"), {id}).RecordCount() == 0)
            EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (?, ?)"),
                            {id, QString::fromLatin1(nombre)});

    // ---- filas de la cuenta corriente
    LoteGenerador ctacte(QStringLiteral("CtaCte"),
                         {QStringLiteral("ClienteId"), QStringLiteral("Fecha"), QStringLiteral("NroAsiento"), QStringLiteral("TipoComprobanteId"),
                          QStringLiteral("Importe"), QStringLiteral("DH"), QStringLiteral("Fvto"), QStringLiteral("Letra"),
                          QStringLiteral("Prefijo"), QStringLiteral("Nro"), QStringLiteral("Detalle"), QStringLiteral("Saldo"),
                          QStringLiteral("Cancelado"), QStringLiteral("Cotizacion"), QStringLiteral("FCarga"), QStringLiteral("Seccion")});
    const QDate inicio(2022, 1, 1);
    // Both ends count, hence the + 1: 365 + 365 + 366 = 1,096 days.
    const int dias = int(inicio.daysTo(QDate(2024, 12, 31))) + 1;
    const QDate corte(2024, 9, 1);   // lo anterior está casi todo cancelado
    qint64 nro = 0;
    const qint64 otras = t.filas - t.filasParteCargada;
    for (qint64 i = 0; i < t.filas; ++i) {
        const bool cargada = i < t.filasParteCargada;
        // Cada parte avanza en el tiempo con sus filas: la cargada en el orden de su índice, las demás al azar.
        const qint64 k = cargada ? i : i - t.filasParteCargada;
        const qint64 total = cargada ? t.filasParteCargada : otras;
        // Spreads the rows evenly over the period. With 900,000 rows for the other parties, row
        // 450,000 falls on day 548, which is 2023-07-03. The max avoids dividing by zero and the
        // min keeps the date inside the period.
        const QDate fecha = inicio.addDays(std::min<qint64>(dias - 1, k * dias / std::max<qint64>(1, total)));
        // Index 0 is left out of the draw, so the loaded party ends up with exactly
        // filasParteCargada rows.
        const qint64 parte = cargada ? g.parteCargada : e.partes[1 + size_t(azar() % (e.partes.size() - 1))];
        const double u = uniforme();
        const bool debe = u < 0.65;
        // The same draw decides side and type: 60 % type 5 and 5 % type 6 on the debit side, 25 %
        // type 2 and 10 % type 12 on the credit side. For example, 0.62 is a debit of type 6.
        const int tipo = debe ? (u < 0.6 ? 5 : 6) : (u < 0.9 ? 2 : 12);
        // Amounts are held in ten-thousandths; multiplying by 100 keeps them in whole cents, from
        // 0.01 up.
        const Importe importe = Importe::DesdeDiezmilesimos(qint64(1 + azar() % 2000000) * 100);   // hasta 20.000,00
        const bool dolares = uniforme() < 0.05;
        // Credit rows keep these values: no due date, no balance and not cancelled.
        QVariant fvto, saldo, cancelado = 0;
        if (debe) {
            fvto = DiaGenerado(fecha.addDays(30 * (1 + qint64(azar() % 3))));
            // Of the debits before the cut-off, 90 % are cancelled with a zero balance. The second
            // draw applies to the rest and to later debits: 20 % of them keep half the amount as
            // balance, and the others have it null.
            if (fecha < corte && uniforme() < 0.9) {
                cancelado = 1;
                saldo = QVariant::fromValue(Importe());
            } else if (uniforme() < 0.2) {
                // Half of an odd number of cents isn't a whole cent (0.03 gives 150
                // ten-thousandths), hence the call to Centavos.
                saldo = QVariant::fromValue(Importe::DesdeDiezmilesimos(importe.Diezmilesimos() / 2).Centavos());
            }
        }
        // From 800.00 to 1,099.99; null when the row isn't in dollars.
        const QVariant cotizacion = dolares ? QVariant::fromValue(Importe::DesdeDiezmilesimos(qint64(800 + azar() % 300) * 10000 + qint64(azar() % 100) * 100))
                                            : QVariant();
        const QVariant seccion = uniforme() < 0.1 ? QVariant(int(1 + azar() % 3)) : QVariant();
        ++nro;
        ctacte.Agregar({parte, DiaGenerado(fecha), qint64(12000000 + nro % 1000000), tipo, QVariant::fromValue(importe), debe ? 1 : 0, fvto,
                        tipo == 5 ? QStringLiteral("A") : QString(), 1, nro, tipo == 2 ? QStringLiteral("COBRANZA") : QString(), saldo,
                        cancelado, cotizacion, DiaGenerado(fecha), seccion});
        ++g.filas;
        if (cargada) ++g.filasParteCargada;
    }
    ctacte.Terminar();

    // ---- cheques: recibos con cheques de terceros, órdenes de pago que entregan algunos y emiten propios
    const qint64 primerMov = GetRs(QStringLiteral("SELECT COALESCE(MAX(MovCajaId), 0) FROM MovCaja")).Valor(0).toLongLong() + 1;
    LoteGenerador movs(QStringLiteral("MovCaja"), {QStringLiteral("MovCajaId"), QStringLiteral("TipoComprobanteId"), QStringLiteral("Prefijo"),
                                                   QStringLiteral("Nro"), QStringLiteral("Fecha"), QStringLiteral("ClienteId")});
    LoteGenerador cheques(QStringLiteral("CarteraCheques"),
                          {QStringLiteral("Nro"), QStringLiteral("MovCajaId"), QStringLiteral("Clienteid"), QStringLiteral("FECHA"),
                           QStringLiteral("CarteraChequeEstadoId"), QStringLiteral("BancoId"), QStringLiteral("NroCheque"),
                           QStringLiteral("FVto"), QStringLiteral("Importe"), QStringLiteral("CuentaContableId"),
                           QStringLiteral("MovCajaIdEgreso")});
    qint64 mov = primerMov;
    for (qint64 r = 0; r < t.recibosConCheques; ++r) {
        const QDate fecha = inicio.addDays(qint64(r * dias / std::max<qint64>(1, t.recibosConCheques)));
        // The loaded party gets a tenth of the receipts directly, besides its share of the general
        // draw.
        const qint64 parte = uniforme() < 0.1 ? g.parteCargada : e.partes[size_t(azar() % e.partes.size())];
        const qint64 recibo = mov++;
        movs.Agregar({recibo, 2, 1, recibo, DiaGenerado(fecha), parte});
        // Una de cada cuatro veces, una orden de pago a otra parte que entrega el primer cheque y emite uno propio.
        const bool entrega = uniforme() < 0.25;
        // The order takes the number right after its receipt, and only when there is one, so the
        // numbering has no gaps.
        const qint64 orden = entrega ? mov++ : 0;
        if (entrega) movs.Agregar({orden, 1, 1, orden, DiaGenerado(fecha.addDays(3)), e.partes[size_t(azar() % e.partes.size())]});
        const int cantidad = 1 + int(azar() % 3);
        for (int c = 0; c < cantidad; ++c) {
            const bool entregado = entrega && c == 0;
            // A cheque handed over has state 2 and the order as its outgoing movement; the two
            // values go together. The others have no outgoing movement and get state 6 in 2 % of
            // cases, otherwise 1. The bank is padded to three digits, so 7 becomes "007", and the
            // running count makes each cheque number different.
            cheques.Agregar({c + 1, recibo, 0, DiaGenerado(fecha), entregado ? 2 : (uniforme() < 0.02 ? 6 : 1),
                             QStringLiteral("%1").arg(1 + azar() % 40, 3, 10, QLatin1Char('0')), QString::number(10000000 + g.cheques),
                             DiaGenerado(fecha.addDays(qint64(azar() % 120))),
                             QVariant::fromValue(Importe::DesdeDiezmilesimos(qint64(1 + azar() % 500000) * 100)), QVariant(),
                             entregado ? QVariant(orden) : QVariant()});
            ++g.cheques;
        }
        if (entrega) {
            // The cheque issued hangs from the order instead of the receipt, carries an account
            // instead of a bank, and falls due 30 days after the order. Its numbers start at
            // 50,000,000, apart from those of the received ones.
            cheques.Agregar({1, orden, 0, DiaGenerado(fecha.addDays(3)), 1, QVariant(), QString::number(50000000 + g.cheques),
                             DiaGenerado(fecha.addDays(33)), QVariant::fromValue(Importe::DesdeDiezmilesimos(qint64(1 + azar() % 500000) * 100)),
                             e.imputables.front(), QVariant()});
            ++g.cheques;
        }
    }
    movs.Terminar();
    cheques.Terminar();
    // PostgreSQL ajusta el numerador a la clave más alta (las altas llevaron su clave escrita).
    if (EsPostgres())
        EjecutarDirecto(QStringLiteral("SELECT setval(pg_get_serial_sequence('movcaja', 'movcajaid'), (SELECT MAX(MovCajaId) FROM MovCaja))"));

    // Las estadísticas del motor (y en PostgreSQL el mapa de visibilidad), como en una base en uso.
    if (EsPostgres()) {
        // VACUUM can't run inside a PostgreSQL transaction, so it has to come after the loaders
        // have finished and committed.
        for (const char* tabla : {"CtaCte", "MovCaja", "CarteraCheques", "Clientes"})
            EjecutarDirecto(QStringLiteral("VACUUM ANALYZE %1").arg(QString::fromLatin1(tabla)));
    } else {
        EjecutarDirecto(QStringLiteral("ANALYZE"));
    }
    return g;
}
