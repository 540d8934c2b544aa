/*
 * Keeps the table of sales document types and answers from it the printed name, the stock
 * direction and the type behind a code; it also picks a document's letter and turns its key into
 * text and back. Tipo is the one lookup: NombreTipo and SignoStock go through it, so they share
 * its tolerance of case and outer blanks.
 */
#include "invoicing/basComprobantesVenta.h"
#include "core/sesion/OpcionesUsuario.h"
#include "ledger/basCajas.h"

namespace basComprobantesVenta {

const QList<TipoVenta>& Tipos() {
    // Built on the first call and kept until the program ends, so the pointers Tipo hands out stay
    // valid.
    static const QList<TipoVenta> tipos{
        {QStringLiteral("FC"), QStringLiteral("Factura"), -1},
        {QStringLiteral("ND"), QStringLiteral("Nota de Débito"), -1},
        {QStringLiteral("NC"), QStringLiteral("Nota de Cédito"), +1},
        {QStringLiteral("PS"), QStringLiteral("Provisión Interna de Salida"), -1},
        {QStringLiteral("PE"), QStringLiteral("Provisión Interna de Entrada"), +1},
        {QStringLiteral("RS"), QStringLiteral("Remito de Salida"), -1},
        {QStringLiteral("RE"), QStringLiteral("Remito de Entrada"), +1},
        {QStringLiteral("PR"), QStringLiteral("Presupuesto"), -1},
        {QStringLiteral("PD"), QStringLiteral("Pedido"), -1},
        {QStringLiteral("XS"), QStringLiteral("Comprobante X de Salida"), -1},
        {QStringLiteral("XE"), QStringLiteral("Comprobante X de Entrada"), +1},
        {QStringLiteral("LP"), QStringLiteral("Liquidación de Productos"), -1},
    };
    return tipos;
}

const TipoVenta* Tipo(const QString& codigo) {
    const QString c = codigo.trimmed().toUpper();
    for (const TipoVenta& t : Tipos())
        if (t.codigo == c) return &t;
    return nullptr;
}

QString NombreTipo(const QString& codigo) {
    const TipoVenta* t = Tipo(codigo);
    return t ? t->nombre : QString();
}

int SignoStock(const QString& codigo) {
    const TipoVenta* t = Tipo(codigo);
    return t ? t->signoStock : 0;
}

QString Letra(const QString& tipo, qint64 afipResponsableId) {
    // The RS test comes first, so option 11 cannot turn its R into a C.
    if (tipo.trimmed().toUpper() == QLatin1String("RS")) return QStringLiteral("R");
    if (basFunciones::OpcionUsuario(11) == QLatin1String("S")) return QStringLiteral("C");
    return afipResponsableId == 1 || afipResponsableId == 6 ? QStringLiteral("A") : QStringLiteral("B");
}

QString Referencia(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    return QStringLiteral("%1-%2-%3-%4").arg(tipo.trimmed(), letra.trimmed()).arg(punto).arg(numero);
}

QStringList PartesReferencia(const QString& referencia) {
    QStringList p = referencia.split(QLatin1Char('-'));
    // split keeps empty parts: "FC--3-125" passes with an empty letter, while a negative number
    // adds a hyphen, makes five parts and gives an empty list.
    if (p.size() != 4) return {};
    bool okPunto = false, okNumero = false;
    p[2].trimmed().toLongLong(&okPunto);
    p[3].trimmed().toLongLong(&okNumero);
    if (!okPunto || !okNumero) return {};
    // Blanks go but zeros stay: "0003" is returned as "0003".
    for (QString& s : p) s = s.trimmed();
    return p;
}

QString NumeroImpreso(qint64 punto, qint64 numero) { return basCajas::NumeroComprobante(punto, numero); }

} // namespace basComprobantesVenta
