// Importación de renglones del diario de otro sistema (tablas de FoxPro leídas por quien llama):
// los números de asiento y las fechas quedan como vienen (no se numera, no se cuadra ni se miran
// los cierres). La cuenta sale de su código y la parte de su número de cuenta corriente, cada una
// de una lectura ligada para todos los renglones; todo se graba en un lote o nada.
#include "ledger/clsContabilidad.h"
#include "clients/basListaIds.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include <QHash>
#include <QSet>

using namespace basConexiones;

namespace {

constexpr int LargoNotaImportada = 30;
// El renglón que el origen no tiene (la fila de la búsqueda que no existe).
constexpr int32_t SinFilaImportacion = 3021;
// Lecturas por listas ligadas de a tantos valores.
constexpr int ListaImportacion = 500;

const QString OrigenImportacion = QStringLiteral("clsContabilidad | .ImportarMovimientosFOX");

// Un texto recortado de blancos a los dos lados; Null queda Null.
QVariant RecortadoImportacion(const QVariant& v) { return v.isNull() ? v : QVariant(v.toString().trimmed()); }

// El número de cuenta corriente de la parte: el valor numérico del texto o del número (Null: no hay).
std::optional<Importe> NumeroParteImportacion(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return Formato::NumeroInicial(v.toString().trimmed());
    return Importe::Desde(v);
}

// Las cuentas de los códigos dados, comparados sin blancos a los costados; con un código repetido
// en el plan, la de menor id (las filas llegan de mayor a menor y la última reemplaza).
QHash<QString, qint64> CuentasImportacion(const QSet<QString>& codigos) {
    QHash<QString, qint64> cuentas;
    const QStringList lista(codigos.begin(), codigos.end());
    for (qsizetype i = 0; i < lista.size(); i += ListaImportacion) {
        const QStringList parte = lista.mid(i, ListaImportacion);
        QVariantList valores(parte.begin(), parte.end());
        const QString marcas = QStringLiteral("?,").repeated(int(parte.size())).chopped(1);
        Recordset rs = GetRs(QStringLiteral("SELECT CuentaContableId, TRIM(Codigo) AS Codigo FROM PlanCuentas WHERE TRIM(Codigo) IN (%1) "
                                            "ORDER BY CuentaContableId DESC")
                                 .arg(marcas),
                             valores);
        for (; !rs.Eof(); rs.MoveNext())
            cuentas.insert(rs.Valor(QStringLiteral("Codigo")).toString(), rs.Valor(QStringLiteral("CuentaContableId")).toLongLong());
    }
    return cuentas;
}

// Las partes de los números de cuenta corriente dados; con un número repetido, la de menor id.
QHash<qint64, qint64> PartesImportacion(const QSet<qint64>& numeros) {
    QHash<qint64, qint64> partes;
    const QList<qint64> lista(numeros.begin(), numeros.end());
    for (qsizetype i = 0; i < lista.size(); i += ListaImportacion) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("NroCtaCte"), lista.mid(i, ListaImportacion));
        Recordset rs = GetRs(QStringLiteral("SELECT ClienteId, NroCtaCte FROM Clientes WHERE ") + en.sql +
                                 QStringLiteral(" ORDER BY ClienteId DESC"),
                             en.valores);
        for (; !rs.Eof(); rs.MoveNext())
            partes.insert(rs.Valor(QStringLiteral("NroCtaCte")).toLongLong(), rs.Valor(QStringLiteral("ClienteId")).toLongLong());
    }
    return partes;
}

} // namespace

void clsContabilidad::ImportarMovimientosFOX(Recordset& rs) {
    try {
        // Los códigos y las cuentas corrientes del origen, para leerlos de una vez.
        QSet<QString> codigos;
        QSet<qint64> numeros;
        int renglon = 0;
        if (rs.RecordCount() > 0) rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            ++renglon;
            codigos.insert(rs.Valor(QStringLiteral("CODIGO")).toString().trimmed());
            const std::optional<Importe> numero = NumeroParteImportacion(rs.Valor(QStringLiteral("Cliente")));
            if (!numero)
                throw ErrorErp(SinFilaImportacion,
                               QStringLiteral("El renglón %1 de la importación no tiene el número de cuenta corriente de la parte").arg(renglon));
            if (numero->Redondear(0) == *numero) numeros.insert(numero->Diezmilesimos() / Importe::Escala);
        }
        if (renglon == 0) return;
        const QHash<QString, qint64> cuentas = CuentasImportacion(codigos);
        const QHash<qint64, qint64> partes = PartesImportacion(numeros);

        Recordset lote = GetRs(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"), {}, true);
        renglon = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            ++renglon;
            const QString codigo = rs.Valor(QStringLiteral("CODIGO")).toString().trimmed();
            const auto cuenta = cuentas.constFind(codigo);
            if (cuenta == cuentas.constEnd())
                throw ErrorErp(SinFilaImportacion,
                               QStringLiteral("La cuenta \"%1\" del renglón %2 de la importación no está en el plan de cuentas").arg(codigo).arg(renglon));
            const Importe numero = *NumeroParteImportacion(rs.Valor(QStringLiteral("Cliente")));
            const qint64 parte = numero.Redondear(0) == numero ? partes.value(numero.Diezmilesimos() / Importe::Escala) : 0;
            const QVariant nota = rs.Valor(QStringLiteral("notaexpli"));

            lote.AddNew();
            lote("NroAsiento") = rs.Valor(QStringLiteral("Nro_Asi"));
            lote("Fecha") = rs.Valor(QStringLiteral("FECHA"));
            lote("Codigo") = codigo;
            lote("CuentaContableId") = cuenta.value();
            lote("Debe") = QVariant::fromValue(Importe::Desde(rs.Valor(QStringLiteral("debe"))));
            lote("Haber") = QVariant::fromValue(Importe::Desde(rs.Valor(QStringLiteral("haber"))));
            lote("Concepto") = RecortadoImportacion(rs.Valor(QStringLiteral("detalle")));
            lote("DebeEsp") = QVariant::fromValue(Importe());
            lote("HaberEsp") = QVariant::fromValue(Importe());
            lote("NotaExplicativa") = nota.isNull() ? nota : QVariant(nota.toString().left(LargoNotaImportada));
            lote("ClienteId") = parte;
        }

        Transaccion t;
        lote.UpdateBatch();
        t.Commit();
    } catch (...) {
        ErrorErp e = Err::Actual();
        throw ErrorErp(e.Number, e.Description, OrigenImportacion, e.HelpContext);
    }
}
