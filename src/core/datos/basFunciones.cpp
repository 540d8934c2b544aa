/*
 * Adapts values to recordset fields, derives input-type codes for columns and offers small
 * interface helpers. NumeroParaCampo shapes an amount for its column and EscribirCortando stores a
 * value, while the two ValorNoNulo overloads replace Null on reading. TipoEntradaColumna works
 * from the declared column and passes what it does not settle itself to GetDataType. The functions
 * keep no state of their own between calls.
 */
#include "core/datos/basFunciones.h"
#include "core/base/ErrorErp.h"
#include "core/base/Texto.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QThread>

namespace basFunciones {

QVariant NumeroParaCampo(const Campo& campo, const Importe& numero) {
    const int tipo = campo.Type();
    // Rounding comes before the division, which would otherwise drop the fraction: 12.6 has to
    // become 13, not 12.
    if (tipo == Ado::adInteger || tipo == Ado::adSmallInt || tipo == Ado::adTinyInt || tipo == Ado::adBigInt)
        return qlonglong(numero.Redondear(0).Diezmilesimos() / Importe::Escala);
    const int escala = campo.Info().NumericScale;
    // Rounds only for scales 1 to 3; with scale 0, or 4 and above, the amount passes unchanged.
    return QVariant::fromValue(escala > 0 && escala < 4 ? numero.Redondear(escala) : numero);
}

void EscribirCortando(Campo& campo, const QVariant& valor) {
    try {
        campo.SetValue(valor);
    } catch (const ErrorErp& e) {
        // Only an overflow on a text column of known size is solved by cutting. The second
        // SetValue is outside the try, so its own failure reaches the caller too.
        if (e.Number != Err::Desborde || !Ado::EsTexto(campo.Type()) || campo.DefinedSize() <= 0) throw;
        campo.SetValue(Texto::Cortar(valor.toString(), campo.DefinedSize()));
    }
}

QVariant ValorNoNulo(const Campo& campo, const QString& predeterminado) {
    Q_UNUSED(predeterminado);
    try {
        const QVariant v = campo.Value();
        if (!v.isNull()) return v;
        switch (campo.Type()) {
        case 12:
        case Ado::adChar: case Ado::adWChar: case Ado::adVarChar: case Ado::adLongVarChar:
        case Ado::adVarWChar: case Ado::adLongVarWChar:
            return QVariant(QString());
        default:
            return QVariant(0);
        }
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.ValorNoNulo"))
}

QVariant ValorNoNulo(const QVariant& valor, const QString& predeterminado) {
    if (!valor.isNull()) return valor;
    if (predeterminado == QLatin1String("0")) return QVariant(0);
    return QVariant(predeterminado);
}

void SeleccionarTexto(QLineEdit* txt) {
    if (txt) txt->selectAll();
}

QString GetDataType(const QString& tipo, int tamanio) {
    try {
        bool ok = false;
        const int t = tipo.trimmed().toInt(&ok);
        // Empty or non-numeric text ends here, before the type table is consulted.
        if (!ok) return QStringLiteral("C()");
        switch (t) {
        case 135: return QStringLiteral("H()");
        case 133: case 7: return QStringLiteral("F()");
        case 129: case 130: case 202: return QStringLiteral("C(%1)").arg(tamanio);
        case 200: case 201: case 203: case 12:
            return tamanio != 0 ? QStringLiteral("C(%1)").arg(tamanio) : QStringLiteral("C()");
        case 11: case 128: return QStringLiteral("B()");
        case 6: case 14: return QStringLiteral("N(7,3)");
        case 131: case 20: return QStringLiteral("N(10,0)");
        case 16: case 17: case 2: return QStringLiteral("N(2,0)");
        case 18: return QStringLiteral("N(4,0)");
        case 3: return QStringLiteral("N(8,0)");
        case 4: return QStringLiteral("N(7,7)");
        case 5: return QStringLiteral("N(10,10)");
        default: return QStringLiteral("C()");
        }
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.GetDataType"))
}

QString TipoEntradaColumna(const InfoCampo& campo) {
    switch (campo.Type) {
    case Ado::adNumeric:
    case Ado::adDecimal:
        // The integer part is precision minus scale, but at least 1: NUMERIC(10,2) gives N(8,2)
        // and NUMERIC(4,4) gives N(1,4). Without a precision, GetDataType decides.
        if (campo.Precision > 0)
            return QStringLiteral("N(%1,%2)").arg(std::max(campo.Precision - campo.NumericScale, 1)).arg(campo.NumericScale);
        break;
    case Ado::adChar: case Ado::adWChar: case Ado::adVarChar: case Ado::adVarWChar:
    case Ado::adLongVarChar: case Ado::adLongVarWChar:
        return campo.DefinedSize > 0 ? QStringLiteral("C(%1)").arg(campo.DefinedSize) : QStringLiteral("C()");
    case Ado::adDate: case Ado::adDBDate: case Ado::adDBTimeStamp:
        return QStringLiteral("F()");
    case Ado::adBoolean:
        return QStringLiteral("B()");
    default:
        break;
    }
    return GetDataType(QString::number(campo.Type), campo.DefinedSize);
}

// Pending events are handled while waiting, so window handlers can run before this returns, and a
// slow one lengthens the wait. Zero or negative seconds return at once.
void Esperar(double segundos) {
    // Reloj monotónico: una espera que cruza la medianoche dura lo pedido.
    QElapsedTimer t;
    t.start();
    const qint64 ms = qint64(segundos * 1000.0);
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The result is text because leading zeros count, as in "0073"; a count of zero or less gives an
// empty string.
QString NumeroAleatorio(int cantidad) {
    QString s;
    for (int i = 0; i < cantidad; ++i) s += QChar(u'0' + QRandomGenerator::global()->bounded(10));
    return s;
}

} // namespace basFunciones
