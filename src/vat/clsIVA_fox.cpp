// Importación de las filas de IVA del sistema anterior (la tabla de FoxPro que abre quien llama): la
// cuenta por su código, la parte por su número de cuenta corriente y el tipo de comprobante por su
// código de IVA pasan a las claves de este sistema. Cada fila se revisa entera antes de grabar: una
// cuenta o un código de comprobante que no existen, un dato obligatorio vacío o un valor que no se
// lee detienen la importación con el número de la fila, y no se graba nada; las filas buenas se
// graban juntas en un lote.
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionImportarRetencionGanancias  la retención de ganancias (retgs) pasa a RGanancias (si no, 0)
//   OpcionIVANoInscComoImpInterno     el IVA de no inscriptos (IVAni) pasa a ImpInterno (si no, a IVANoInsc)
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "vat/clsIVA.h"
#include <QHash>
#include <QRegularExpression>

using basConexiones::GetRs;

namespace {

const QString OrigenFoxIva = QStringLiteral("clsIVA | .ImportarMovimientosFOX");

/// El valor de una columna del origen sin distinguir mayúsculas (Null si no la tiene).
QVariant ValorFoxIva(const Recordset& rs, const QString& columna) {
    const int i = rs.Indice(columna);
    return i < 0 ? QVariant() : rs.Valor(i);
}

/// Un importe del origen (número o texto con punto decimal); Null es 0; otro texto, falla.
Importe MontoFoxIva(const QVariant& v, int fila, const QString& campo) {
    if (v.isNull()) return Importe();
    if (v.typeId() == QMetaType::QString) {
        static const QRegularExpression numero(QStringLiteral("^-?[0-9]*(\\.[0-9]+)?$"));
        const QString t = v.toString().trimmed();
        bool ok = numero.match(t).hasMatch();
        const Importe i = ok ? Importe::DesdeTexto(t, &ok) : Importe();
        if (!ok) throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: %2 inválido").arg(fila).arg(campo));
        return i;
    }
    return Importe::Desde(v);
}

qint64 EnteroFoxIva(const QVariant& v, int fila, const QString& campo) {
    const Importe i = MontoFoxIva(v, fila, campo);
    if (i != i.Redondear(0)) throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: %2 inválido").arg(fila).arg(campo));
    return i.Diezmilesimos() / Importe::Escala;
}

QVariant ObligatorioFoxIva(const Recordset& rs, const QString& columna, int fila) {
    const QVariant v = ValorFoxIva(rs, columna);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: falta %2").arg(fila).arg(columna));
    return v;
}

QString TextoFoxIva(const QVariant& v) { return v.isNull() ? QString(QLatin1String("")) : v.toString().trimmed(); }

} // namespace

void clsIVA::ImportarMovimientosFOX(Recordset& rs) {
    try {
        const bool conGanancias = Opcion(QStringLiteral("OpcionImportarRetencionGanancias"));
        const bool comoImpInterno = Opcion(QStringLiteral("OpcionIVANoInscComoImpInterno"));
        QHash<QString, qint64> cuentas, tipos;
        QHash<qint64, QVariant> partes;
        Recordset nuevas = GetRs(QStringLiteral("SELECT * FROM IVA WHERE 1 = 0"), {}, true);
        int fila = 0;
        if (rs.RecordCount() > 0) rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            ++fila;
            // La cuenta por su código.
            const QString codigo = ObligatorioFoxIva(rs, QStringLiteral("cuenta"), fila).toString().trimmed();
            if (!cuentas.contains(codigo)) {
                Recordset c = GetRs(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE TRIM(Codigo) = ? ORDER BY CuentaContableId"), {codigo});
                if (c.Eof())
                    throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: la cuenta \"%2\" no está en el plan de cuentas").arg(fila).arg(codigo));
                cuentas.insert(codigo, c.Valor(0).toLongLong());
            }
            // El tipo de comprobante por su código de IVA (el texto de su valor numérico).
            const QString coddet = QString::number(EnteroFoxIva(ObligatorioFoxIva(rs, QStringLiteral("coddet"), fila), fila, QStringLiteral("coddet")));
            if (!tipos.contains(coddet)) {
                Recordset t = GetRs(QStringLiteral("SELECT TipoComprobanteId FROM TiposComprobantes WHERE TRIM(Codigoiva) = ? ORDER BY TipoComprobanteId"),
                                    {coddet});
                if (t.Eof())
                    throw ErrorErp::Negocio(
                        QStringLiteral("Fila %1 de la importación: el código de comprobante %2 no está en los tipos de comprobante").arg(fila).arg(coddet));
                tipos.insert(coddet, t.Valor(0).toLongLong());
            }
            // La parte por su número de cuenta corriente.
            const qint64 nro = EnteroFoxIva(ObligatorioFoxIva(rs, QStringLiteral("CLIENT"), fila), fila, QStringLiteral("CLIENT"));
            if (!partes.contains(nro)) {
                Recordset p = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ? ORDER BY ClienteId"), {nro});
                partes.insert(nro, p.Eof() ? QVariant() : p.Valor(0));
            }
            const QVariant parte = partes.value(nro);
            // El mes de IVA: "AAAAMM" es el primer día de ese mes.
            const QString anomes = ObligatorioFoxIva(rs, QStringLiteral("ANOMES"), fila).toString().trimmed();
            const QDate ddjj = QDate::fromString(QStringLiteral("01/") + anomes.right(2) + QLatin1Char('/') + anomes.left(4), Formato::FechaCorta);
            if (anomes.size() != 6 || !ddjj.isValid())
                throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: ANOMES inválido").arg(fila));
            auto fecha = [&](const char* columna) {
                const QVariant v = ValorFoxIva(rs, QLatin1String(columna));
                if (v.isNull()) return QVariant();
                const QDate d = v.typeId() == QMetaType::QString ? Formato::LeerFechaInicial(v.toString().trimmed()) : clsIVA::FechaDe(v);
                if (!d.isValid()) throw ErrorErp::Negocio(QStringLiteral("Fila %1 de la importación: %2 inválida").arg(fila).arg(QLatin1String(columna)));
                return QVariant(QDateTime(d, QTime(0, 0)));
            };
            auto monto = [&](const char* columna) {
                return QVariant::fromValue(MontoFoxIva(ValorFoxIva(rs, QLatin1String(columna)), fila, QLatin1String(columna)));
            };

            nuevas.AddNew();
            nuevas("CuentaContableId") = cuentas.value(codigo);
            nuevas("ClienteId") = parte;
            nuevas("Nombre") = parte.isNull() ? TextoFoxIva(ValorFoxIva(rs, QStringLiteral("NOMBRE"))) : QString(QLatin1String(""));
            nuevas("CUIT") = parte.isNull() ? TextoFoxIva(ValorFoxIva(rs, QStringLiteral("cuit"))) : QString(QLatin1String(""));
            nuevas("IngBrutos") = parte.isNull() ? TextoFoxIva(ValorFoxIva(rs, QStringLiteral("Ib"))) : QString(QLatin1String(""));
            nuevas("TipoComprobanteId") = tipos.value(coddet);
            nuevas("Fecha") = fecha("FECHA");
            nuevas("DDJJ") = QDateTime(ddjj, QTime(0, 0));
            nuevas("Letra") = TextoFoxIva(ValorFoxIva(rs, QStringLiteral("LETRA")));
            nuevas("Prefijo") = EnteroFoxIva(ValorFoxIva(rs, QStringLiteral("Sucur")), fila, QStringLiteral("Sucur"));
            nuevas("Nro") = EnteroFoxIva(ValorFoxIva(rs, QStringLiteral("NUMERO")), fila, QStringLiteral("NUMERO"));
            nuevas("RGanancias") = conGanancias ? monto("retgs") : QVariant::fromValue(Importe());
            nuevas("Exento") = monto("EXENTO");
            nuevas("NoGravado") = monto("NoGrab");
            nuevas("Gravado") = monto("Grabad");
            nuevas("RIVA") = monto("RetenI");
            nuevas("RIVAPje") = monto("AliRet");
            nuevas("IVAInsc") = monto("IVAI");
            nuevas("IVAInscPje") = monto("AliIva");
            nuevas(comoImpInterno ? "ImpInterno" : "IVANoInsc") = monto("IVAni");
            nuevas("IVANoInscPje") = monto("Alini");
            nuevas("IVADif") = monto("IVADIF");
            nuevas("PercepIVA") = monto("PERCEP");
            nuevas("PercepIVAPje") = monto("AliPer");
            nuevas("Total") = monto("Neto");
            nuevas("NroAsiento") = EnteroFoxIva(ValorFoxIva(rs, QStringLiteral("nroasi")), fila, QStringLiteral("nroasi"));
            nuevas("FCarga") = fecha("FECCARGA");
            nuevas("CAI") = QString(QLatin1String(""));
            for (const char* cero : {"RIngBrutos", "RIngBrutosPje", "RGananciasPje", "IVADifPje"}) nuevas(QLatin1String(cero)) = QVariant::fromValue(Importe());
        }

        basConexiones::Transaccion t;
        nuevas.UpdateBatch();
        t.Commit();
        rs_ = nuevas;
    } catch (...) {
        ErrorErp e = Err::Actual();
        throw ErrorErp(e.Number, e.Description, OrigenFoxIva, e.HelpContext);
    }
}
