// La lista de cheques en cartera, la elección, la entrega con un comprobante y el cheque rechazado.
#include "cheques/ClsCheques.h"
#include "core/base/CursorEspera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <QMutex>
#include <QSet>

using namespace basConexiones;

ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("optDepositAccountOnly"), QStringLiteral("InstCarteraValoresADepositar")});
}

namespace {

constexpr int EstadoCartera = 1, EstadoEntregado = 2, EstadoRechazado = 6, EstadoDevueltoCartera = 10,
              EstadoFueraDeDepositoCartera = 12;

// Los estados que ofrece la lista de cartera para un estado pedido: ese, y los devueltos (10) con
// optReturnedChequeState o los que están fuera de la cuenta de valores a depositar (12) con
// optDepositAccountOnly.
QVariantList EstadosDeLista(int estado) {
    QVariantList l{estado};
    if (Opcion(QStringLiteral("optReturnedChequeState"))) l << EstadoDevueltoCartera;
    else if (Opcion(QStringLiteral("optDepositAccountOnly"))) l << EstadoFueraDeDepositoCartera;
    return l;
}

// "?, ?, ?" para una lista de n valores.
QString MarcasCartera(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// La base de la empresa hermana que comparte la cartera (optSiblingPortfolio): el valor de la
// opción o, sin valor, "central" ("durirodoriruv" si la empresa es "CENTRAL"). Es una base lógica
// con los pasos de la empresa; se registra una vez por programa.
QString BaseHermanaCheques() {
    QString base = ValorOpcion(QStringLiteral("optSiblingPortfolio")).trimmed();
    if (base.isEmpty())
        base = Sistema().strBase.trimmed().toUpper() == QLatin1String("CENTRAL") ? QStringLiteral("durirodoriruv")
                                                                                : QStringLiteral("central");
    static QMutex mutex;
    static QSet<QString> registradas;
    QMutexLocker l(&mutex);
    if (!registradas.contains(base.toLower())) {
        RegistrarBase(base, QStringLiteral("empresa"));
        registradas.insert(base.toLower());
    }
    return base;
}

// Los cheques de terceros de una base en los estados dados (la lista de cartera).
QString ListaCartera(const QString& base, const QString& banco, const QString& estados, const QString& condicion) {
    return QStringLiteral("SELECT %1 AS Banco, CarteraCheques.Sucursal, CarteraCheques.NroCheque, CarteraCheques.FCheque, "
                          "CarteraCheques.FVto, CarteraCheques.Importe, CarteraCheques.CUITLibrador AS CuitLibrador, 0 AS Seleccion, "
                          "CarteraCheques.CarteraChequeId, Clientes.ClienteId AS Clienteid "
                          "FROM %2 CarteraCheques INNER JOIN %3 Bancos ON Bancos.BancoId = CarteraCheques.BancoId "
                          "LEFT JOIN %4 MovCaja ON MovCaja.MovCajaId = CarteraCheques.MovCajaId "
                          "LEFT JOIN %5 Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                          "WHERE CarteraCheques.CarteraChequeEstadoId IN (%6) %7")
        .arg(banco, Tabla(base, QStringLiteral("CarteraCheques")), Tabla(base, QStringLiteral("Bancos")),
             Tabla(base, QStringLiteral("MovCaja")), Tabla(base, QStringLiteral("Clientes")), estados, condicion);
}

} // namespace

Recordset ClsCheques::GetChequesCartera(const QString& strCondicion, int intEstadoId, qint64 idCartera,
                                        const QVariantList& valores) {
    try {
        const QVariantList estados = EstadosDeLista(intEstadoId);
        const QString marcas = MarcasCartera(estados.size());
        QVariantList v = estados + valores;
        QString condicion = strCondicion;
        if (idCartera != 0) {
            const qint64 deposito = Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong();
            condicion += idCartera == deposito
                             ? QStringLiteral(" AND (CarteraCheques.CtaCarteraId = ? OR CarteraCheques.CtaCarteraId IS NULL)")
                             : QStringLiteral(" AND CarteraCheques.CtaCarteraId = ?");
            v << idCartera;
        }
        QString sql = ListaCartera(QString(), QStringLiteral("Bancos.Nombre"), marcas, condicion);
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            sql += QStringLiteral(" UNION ALL ") + ListaCartera(BaseHermanaCheques(), QStringLiteral("'*' || RTRIM(Bancos.Nombre)"),
                                                                marcas, strCondicion);
            v += estados + valores;
        }
        sql += QStringLiteral(" ORDER BY 5");
        sqlCartera_ = sql;
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetChequesCartera"))
}

void ClsCheques::ActualizaSeleccion(const QList<qint64>& strCarteraChequeId, const QList<qint64>& strCarteraChequeId2) {
    try {
        mstrCarteraId += strCarteraChequeId;
        mstrCarteraId2 += strCarteraChequeId2;
        const auto ids = [](const QList<qint64>& l) {
            QVariantList v;
            for (qint64 id : l) v << id;
            if (v.isEmpty()) v << qint64(0);
            return v;
        };
        const QVariantList propios = ids(mstrCarteraId);
        QString sql = QStringLiteral("SELECT CarteraCheques.*, 1 AS S FROM CarteraCheques WHERE CarteraChequeId IN (%1)")
                          .arg(MarcasCartera(propios.size()));
        QVariantList v = propios;
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            const QVariantList hermanos = ids(mstrCarteraId2);
            sql += QStringLiteral(" UNION ALL SELECT CarteraCheques.*, 2 AS S FROM %1 CarteraCheques WHERE CarteraChequeId IN (%2)")
                       .arg(Tabla(BaseHermanaCheques(), QStringLiteral("CarteraCheques")), MarcasCartera(hermanos.size()));
            v += hermanos;
        }
        lote_ = GetRs(sql, v);
        mblnAlta = false;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .ActualizaSeleccion"))
}

Recordset ClsCheques::MostrarChequesSeleccionados(Importe& sngMonto) {
    try {
        Recordset rs = Recordset::Nuevo();
        const auto campo = [&rs](const char* nombre, int tipo, int largo) {
            InfoCampo i;
            i.Name = QLatin1String(nombre);
            i.Type = tipo;
            i.DefinedSize = largo;
            rs.AgregarCampo(i);
        };
        campo("Banco", Ado::adVarWChar, 100);
        campo("Sucursal", Ado::adVarWChar, 10);
        campo("NroCheque", Ado::adVarWChar, 10);
        campo("FCheque", Ado::adDate, 0);
        campo("FVto", Ado::adDate, 0);
        campo("Importe", Ado::adCurrency, 0);
        campo("CUITLibrador", Ado::adVarWChar, 100);
        campo("CarteraChequeid", Ado::adBigInt, 0);
        Recordset lote = lote_;
        if (lote.IsNothing()) return rs;
        const bool conBase = lote.Indice(QStringLiteral("S")) >= 0;
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            Recordset banco = GetRs(QStringLiteral("SELECT Nombre FROM Bancos WHERE BancoId = ?"), {lote.Valor(QStringLiteral("BancoId"))});
            QString nombre = banco.RecordCount() > 0 ? banco.Valor(0).toString() : QString();
            if (conBase && lote.Valor(QStringLiteral("S")).toInt() == 2) nombre += QLatin1Char('*');
            const Importe importe = Importe::Desde(lote.Valor(QStringLiteral("Importe")));
            rs.AddNew();
            rs(QStringLiteral("Banco")) = nombre;
            rs(QStringLiteral("Sucursal")) = lote.Valor(QStringLiteral("Sucursal")).toString();
            rs(QStringLiteral("NroCheque")) = lote.Valor(QStringLiteral("NroCheque")).toString();
            rs(QStringLiteral("FCheque")) = lote.Valor(QStringLiteral("FCheque"));
            rs(QStringLiteral("FVto")) = lote.Valor(QStringLiteral("FVto"));
            rs(QStringLiteral("Importe")) = QVariant::fromValue(importe);
            rs(QStringLiteral("CUITLibrador")) = lote.Valor(QStringLiteral("CUITLibrador")).toString();
            rs(QStringLiteral("CarteraChequeid")) = lote.Valor(QStringLiteral("CarteraChequeId")).toLongLong();
            sngMonto += importe;
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .MostrarChequesSeleccionados"))
}

bool ClsCheques::ActualizarCartera(qint64 lngCajaId, qint64 lngClienteid, bool blnDevuelto, int intEstado) {
    try {
        CursorEspera espera;
        Recordset lote = lote_;
        if (lote.IsNothing() || lote.RecordCount() == 0) return true;
        const int colBase = lote.Indice(QStringLiteral("S"));
        const auto deLaHermana = [&] { return colBase >= 0 && lote.Valor(colBase).toInt() == 2; };
        if (Opcion(QStringLiteral("optSiblingPortfolio"))) {
            bool hay = false;
            for (lote.MoveFirst(); !lote.Eof() && !hay; lote.MoveNext()) hay = deLaHermana();
            if (hay) CompensarCartera(lngCajaId);
        }
        // Un cheque se entrega una sola vez: cambia solo si sigue en el estado en que se eligió y ese
        // estado es uno de los que ofrece la lista.
        const QVariantList ofrecidos = EstadosDeLista(blnDevuelto ? EstadoEntregado : EstadoCartera) +
                                       (blnDevuelto ? QVariantList{} : QVariantList{EstadoDevueltoCartera, EstadoFueraDeDepositoCartera});
        Transaccion t;
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            if (deLaHermana()) continue;
            const int leido = lote.Valor(QStringLiteral("CarteraChequeEstadoId")).toInt();
            int estado = intEstado;
            if (estado == 0) estado = blnDevuelto || leido == EstadoDevueltoCartera ? EstadoRechazado : EstadoEntregado;
            const QString nro = lote.Valor(QStringLiteral("NroCheque")).toString().trimmed();
            const QString yaNo = QStringLiteral("El cheque %1 ya no está en cartera").arg(nro);
            if (intEstado == 0 && !ofrecidos.contains(QVariant(leido))) throw ErrorErp::Negocio(yaNo);
            const qint64 n = Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = ?, MovCajaIdEgreso = ?, "
                                                     "ClienteIdEgreso = ? WHERE CarteraChequeId = ? AND CarteraChequeEstadoId = ?"),
                                      {estado, lngCajaId, lngClienteid, lote.Valor(QStringLiteral("CarteraChequeId")), leido});
            if (n == 0) throw ErrorErp::Negocio(yaNo);
        }
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .Grabar"))
}

void ClsCheques::CompensarCartera(qint64 lngCajaId) {
    Q_UNUSED(lngCajaId)
    throw ErrorErp::Negocio(QStringLiteral("La entrega de cheques de la cartera hermana todavía no está disponible"));
}

void ClsCheques::GrabarChequeDevuelto(qint64 lngClienteid, const Importe& sngMontoNeto, qint64 lngCtaRecupero,
                                      const Importe& sngMontoRecupero, qint64 lngCtaCheRechazado,
                                      const Importe& sngMontoCheque, const QString& strBancoId, const QString& strPlaza,
                                      const QString& strNroCheque, qint64 lngCtaIVA, const Importe& sngmontoiva,
                                      qint64 lngCarteraChequeId) {
    Q_UNUSED(strBancoId)
    Q_UNUSED(strPlaza)
    try {
        Recordset parte = GetRs(QStringLiteral("SELECT Categorias.CuentaContableId FROM Categorias INNER JOIN Clientes ON "
                                               "Categorias.CategoriaId = Clientes.CategoriaId WHERE Clientes.ClienteId = ?"),
                                {lngClienteid});
        if (parte.RecordCount() == 0)
            throw ErrorErp::Negocio(QStringLiteral("La parte del cheque rechazado no existe o no tiene categoría"));
        Transaccion t;
        Sistema().intSeccion = QStringLiteral("80");
        QString concepto = QStringLiteral("Cheque Rechazado N") + strNroCheque;
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        clsContabilidad conta;
        struct Linea {
            qint64 cuenta;
            bool debe;
            Importe importe;
        };
        const Linea lineas[] = {{parte.Valor(0).toLongLong(), true, sngMontoNeto},
                                {lngCtaRecupero, false, sngMontoRecupero},
                                {lngCtaCheRechazado, false, sngMontoCheque},
                                {lngCtaIVA, false, sngmontoiva}};
        for (int i = 0; i < 4; ++i) {
            qint64 cuenta = lineas[i].cuenta;
            conta.GrabarAsientos(QString(), QString(), 0, cuenta, lineas[i].debe, lineas[i].importe, concepto,
                                                    hoy,
                                 i == 0 ? 1 : i == 3 ? 2 : 0, QString(), QString(), lngClienteid,
                                 0, QString(), Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                 clsContabilidad::SinUnidad, 0, Importe());
        }
        Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = ? WHERE CarteraChequeId = ?"),
                 {EstadoRechazado, lngCarteraChequeId});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GrabarChequeDevuelto"))
}
