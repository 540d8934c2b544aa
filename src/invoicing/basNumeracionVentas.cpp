/*
 * Gives a sales voucher its key by reading the user's row in numeros, building type, letter, point
 * of sale and number, and raising the counters before returning. TomarNumero is the entry that
 * does this, and the other functions each settle one part of the key or of its accounting data.
 * Its checks and reads come before its single UPDATE, so a rejected voucher leaves the counters as
 * they were. The caller owns the transaction, and the raised counters last only if it commits.
 */
#include "invoicing/basNumeracionVentas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basNumeracion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include <algorithm>
#include <limits>

namespace basNumeracionVentas {

namespace {

// The other functions compare types through this, so " fc" and "FC" choose the same counter.
QString TipoNumeracion(const QString& tipo) { return tipo.trimmed().toUpper(); }

// El mayor número que entra en numero_c (INTEGER en los dos motores).
constexpr qint64 NumeroMaximoVenta = std::numeric_limits<qint32>::max();

} // namespace

// The column names come only from these literals, which is why TomarNumero can place them in its
// SQL text instead of binding them. NC has no entry and ends in the exception.
Contador ContadorDe(const QString& tipo, const QString& letra) {
    const QString t = TipoNumeracion(tipo);
    // Any letter other than A, an empty one included, falls to the B counter.
    const bool a = letra.trimmed().toUpper() == QLatin1String("A");
    if (t == QLatin1String("FC")) return a ? Contador{QStringLiteral("numfca"), 26} : Contador{QStringLiteral("numfcb"), 27};
    if (t == QLatin1String("ND")) return a ? Contador{QStringLiteral("numnda"), 61} : Contador{QStringLiteral("numndb"), 62};
    if (t == QLatin1String("RS")) return {QStringLiteral("numrem"), 63};
    if (t == QLatin1String("PS")) return {QStringLiteral("numpin"), 65};
    // Option 0 tells TomarNumero to skip the lookup of the voucher type, which then stays 0.
    if (t == QLatin1String("PR")) return {QStringLiteral("numpre"), 0};
    throw ErrorErp::Negocio(QStringLiteral("El tipo de comprobante %1 no tiene numerador").arg(tipo.trimmed()));
}

// Answers without throwing, so a caller can ask first. The list must name the same types as
// ContadorDe.
bool TieneContador(const QString& tipo) {
    static const QStringList tipos{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("RS"), QStringLiteral("PS"),
                                   QStringLiteral("PR")};
    return tipos.contains(TipoNumeracion(tipo));
}

// Takes what follows the first colon: "FC: 12" gives 12.
qint64 TipoComprobanteId(int opcion) {
    const QString valor = basFunciones::OpcionUsuario(opcion);
    const qsizetype dos = valor.indexOf(QLatin1Char(':'));
    // Stays false when there is no colon, so the one check below covers both a missing colon and
    // text that is not a number.
    bool ok = false;
    const qint64 id = dos < 0 ? 0 : valor.mid(dos + 1).trimmed().toLongLong(&ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("La opción %1 del usuario no tiene el tipo de comprobante").arg(opcion));
    return id;
}

int PuntoDeVenta(const QString& tipo, int sucursUsuario) {
    const QString t = TipoNumeracion(tipo);
    const bool electronico = t == QLatin1String("FC") || t == QLatin1String("NC") || t == QLatin1String("ND");
    // The option is read only for electronic types, and only an exact "S" switches to the
    // provisional point of sale.
    if (electronico && basFunciones::OpcionUsuario(64) == QLatin1String("S")) return basComprobantesVenta::PuntoVentaProvisorio;
    return sucursUsuario;
}

qint64 NumeroAsiento(const QString& prefijo, qint64 numAsiento) {
    const QString p = prefijo.trimmed();
    // toLongLong would accept a sign, so the characters are checked one by one. An empty prefix
    // passes, and the entry number is then the counter alone.
    const bool digitos = std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    // Six is a minimum width: counter 1234567 after prefix 12 gives 121234567. Prefix 2148 gives
    // at least 2148000000, above the limit of 2147483647, and is rejected with the same message as
    // a prefix with letters.
    const qint64 asiento = (p + QStringLiteral("%1").arg(numAsiento, 6, 10, QLatin1Char('0'))).toLongLong(&ok);
    if (!digitos || !ok || asiento > NumeroMaximoVenta)
        throw ErrorErp::Negocio(QStringLiteral("El prefijo de asientos del usuario (opción 29) no es válido: %1").arg(p));
    return asiento;
}

NumeroVenta TomarNumero(const QString& tipo, const QString& letra, bool conAsiento, int punto) {
    using namespace basConexiones;
    try {
        // Without an open transaction, the read and the later UPDATE would not be one unit, and
        // two sessions could take the same number.
        if (!HayTransaccion())
            throw ErrorErp(Err::OperacionInvalida,
                           QStringLiteral("El número de un comprobante de venta se toma en la transacción que lo graba"));
        NumeroVenta n;
        n.tipo = TipoNumeracion(tipo);
        n.letra = letra.trimmed().toUpper();
        const Contador c = ContadorDe(n.tipo, n.letra);
        if (c.opcion != 0) n.tipoComprobanteId = TipoComprobanteId(c.opcion);
        const qint64 usuario = Sistema().UsuarioId;
        const QString numeros = Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"));
        // The column order matters: below, 0 is the point of sale, 1 the voucher counter and 2 the
        // entry counter.
        Recordset fila = GetRsT(QStringLiteral("SELECT SUCURS, %1, NumAsiento FROM %2 WHERE coduse = ?").arg(c.columna, numeros),
                                {usuario});
        if (fila.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No se encuentran los numeradores para este usuario"));
        // Only a negative punto means "use the user's own"; 0 counts as a given point of sale.
        n.punto = punto >= 0 ? punto : PuntoDeVenta(n.tipo, fila.Valor(0).toInt());
        // Looks at the final point of sale and not at option 64, so a caller that passes 9999 also
        // gets a provisional number.
        if (n.Provisorio()) {
            n.numero = basNumeracion::SiguienteEnRango(QStringLiteral("CabFac"), QStringLiteral("numero_c"), 0, NumeroMaximoVenta,
                                                       QStringLiteral("tipooo_c = ? AND letraa_c = ? AND sucurs_c = ?"),
                                                       {n.tipo, n.letra, n.punto});
        } else {
            n.numero = fila.Valor(1).toLongLong();   // Null = 0
        }
        if (conAsiento) n.asiento = NumeroAsiento(basFunciones::OpcionUsuario(29), fila.Valor(2).toLongLong());
        // Runs on the finished key and before the UPDATE. If FC-A-3-125 is already stored and the
        // counter still says 125, the voucher is refused and the counter stays at 125.
        Recordset existe = GetRsT(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? "
                                                 "AND numero_c = ?"),
                                  {n.tipo, n.letra, n.punto, n.numero});
        if (existe.Valor(0).toLongLong() > 0)
            throw ErrorErp::Negocio(
                QStringLiteral("El comprobante %1 ya existe: revise los numeradores del usuario").arg(n.Referencia()));
        // COALESCE matches the read above, where Null counts as 0: the first voucher takes 0 and
        // the counter becomes 1.
        QString subir = QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(c.columna);
        if (conAsiento) subir += QStringLiteral(", NumAsiento = COALESCE(NumAsiento, 0) + 1");
        Ejecutar(QStringLiteral("UPDATE %1 SET %2 WHERE coduse = ?").arg(numeros, subir), {usuario});
        return n;
    }
    ERP_RELANZAR(QStringLiteral("basNumeracionVentas.TomarNumero"))
}

} // namespace basNumeracionVentas
