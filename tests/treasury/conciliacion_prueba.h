#pragma once
// Instancia de las pruebas de la conciliación bancaria: la de los comprobantes de caja con renglones
// de banco escritos como quedan en la base (fecha, importes, estado, cheque, subgrupo).
#include "cajas_prueba.h"
#include "reports/GrabadorReportes.h"

class PruebaConciliacion : public PruebaCajas {
protected:
    void TearDown() override {
        for (const char* o : {"ConciliacionCereales", "ConciliacionPorVencimiento"}) Opciones::Apagar(QLatin1String(o));
        PruebaCajas::TearDown();
    }
    struct Linea {
        QDate fecha;
        int debe = 0;
        int haber = 0;
        int estado = 1;
        QString cheque = QString();
        QString subgrupo = QString();
        QString nota = QStringLiteral("NOTA");
        QVariant cliente = QVariant();
        QVariant vence = QVariant();
        QVariant cuenta = QVariant();   // sin dar: el banco
    };
    /// Un comprobante con su renglón de banco (y la contrapartida en caja); el id del renglón de banco.
    qint64 linea(const Linea& l) {
        const QVariant cuenta = l.cuenta.isNull() ? QVariant(banco) : l.cuenta;
        ComprobanteCajaPrueba c(3);
        c.nro(++nro_).fecha(l.fecha).nota(l.nota);
        if (!l.cliente.isNull()) c.cliente(l.cliente.toLongLong());
        c.renglon(cuenta, l.debe, l.haber).enRenglon(QStringLiteral("noconciliado"), l.estado);
        if (!l.cheque.isEmpty()) c.enRenglon(QStringLiteral("NroCheque"), l.cheque);
        if (!l.subgrupo.isEmpty()) c.enRenglon(QStringLiteral("SubGrupo"), l.subgrupo);
        if (!l.vence.isNull()) c.enRenglon(QStringLiteral("Fvto"), QDateTime(l.vence.toDate(), QTime(0, 0)));
        c.renglon(caja, l.haber, l.debe);
        const qint64 mov = crearComprobanteCaja(c);
        return cuantos(QStringLiteral("SELECT MovCajaDetalleId FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ?"), {mov, cuenta});
    }
    /// El último cierre del banco.
    void cierre(const QDate& d, int saldo) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET fechasaldo = ?, saldo = ? WHERE CuentaContableId = ?"),
                                       {QDateTime(d, QTime(0, 0)), saldo, banco});
    }
    /// Estado, día de la marca y saldo de un renglón: "2|15/03/2024|0.00" (vacíos los Null).
    static QString estado(qint64 id) {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT noconciliado, Fcierre, Saldo FROM MovCajaDetalle WHERE MovCajaDetalleId = ?"),
                                               {id}),
                          {"noconciliado", "Fcierre", "Saldo:N"})
            .value(0);
    }
    /// Los ids de la primera columna.
    static std::vector<qint64> ids(Recordset rs) {
        std::vector<qint64> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v.push_back(rs.Valor(0).toLongLong());
        return v;
    }
    qint64 nro_ = 0;
};
