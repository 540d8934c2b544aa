#pragma once
// Instancia de las pruebas de la aplicación de pagos: el objeto sistema, el reloj en el 15/04/2024,
// todas las opciones apagadas, unos tipos de comprobante y dos partes: PEREZ JUAN (cuenta 15) y GOMEZ
// ANA (cuenta 16). Los ítems se escriben como filas de CtaCte:
//
//   const qint64 f = item(perez, QDate(2024, 3, 1), Importe(100));          // débito abierto, sin saldo
//   const qint64 nc = item(perez, QDate(2024, 3, 2), Importe(30), 0, {{"TipoComprobanteId", 12}});
#include "EntornoPrueba.h"
#include "IvaPrueba.h"
#include "PadronPrueba.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include <QStringList>
#include <vector>

/// La fila r (desde 1) de un resultado como la arma la grilla: las celdas separadas por tabuladores
/// (fechas e importes con el formato de la pantalla).
inline QString FilaComoGrilla(Recordset& rs, int r) {
    rs.MoveFirst();
    rs.Move(r - 1);
    QStringList c;
    for (int k = 0; k < rs.FieldCount(); ++k) {
        const QVariant v = rs.Valor(k);
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) c << Formato::Fecha(v.toDate());
        else if (v.userType() == qMetaTypeId<Importe>()) c << Formato::Numero(v.value<Importe>());
        else c << Formato::Texto(v);
    }
    return c.join(QLatin1Char('\t'));
}

class PruebaAplicaciones : public PruebaConSistema {
protected:
    qint64 perez = 0, gomez = 0;

    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 15), QTime(10, 30)); });
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{
                 {1, "ORDEN DE PAGO"}, {2, "RECIBO"}, {5, "FACTURA"}, {12, "NOTA DE CREDITO"}})
            crearTipoComprobante(id, QString::fromLatin1(nombre));
        perez = crearCliente(ClientePrueba(QStringLiteral("PEREZ JUAN")).nro(15));
        gomez = crearCliente(ClientePrueba(QStringLiteral("GOMEZ ANA")).nro(16));
    }
    void TearDown() override {
        Opciones::Limpiar();
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }

    /// Un ítem abierto de la parte (FACTURA, Nro 1000 + día, Letra A, Prefijo 1): DH 1 débito, 0 crédito.
    qint64 item(qint64 parte, const QDate& fecha, const Importe& importe, int dh = 1, const QMap<QString, QVariant>& mas = {}) {
        QMap<QString, QVariant> c{{QStringLiteral("ClienteId"), parte},
                                  {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                                  {QStringLiteral("TipoComprobanteId"), 5},
                                  {QStringLiteral("Importe"), QVariant::fromValue(importe)},
                                  {QStringLiteral("DH"), dh},
                                  {QStringLiteral("Gravado"), QVariant::fromValue(importe)},
                                  {QStringLiteral("Alicuota"), 21},
                                  {QStringLiteral("Letra"), QStringLiteral("A")},
                                  {QStringLiteral("Prefijo"), 1},
                                  {QStringLiteral("Nro"), 1000 + fecha.day()},
                                  {QStringLiteral("Cancelado"), 0}};
        for (auto it = mas.cbegin(); it != mas.cend(); ++it) c[it.key()] = it.value();
        return crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), c);
    }

    /// Una columna de un ítem.
    static QVariant enItem(qint64 id, const char* columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM CtaCte WHERE CtaCteId = ?").arg(QLatin1String(columna)), {id});
    }
    static qint64 contar(const QString& sql, const QVariantList& valores = {}) {
        return ValorConsulta(sql, valores).toLongLong();
    }
};
