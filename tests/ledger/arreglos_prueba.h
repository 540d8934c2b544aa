#pragma once
// Instancia de las pruebas de la corrección manual de asientos: el objeto sistema, un plan chico
// (caja, banco, deudores, ventas, IVA débito), cierre de balance al 31/12/2023 e inicio del
// ejercicio el 01/01/2024, IVA cerrado al 01/02/2024, los parámetros de caja de CajasPrueba.h (el
// asiento de caja en curso es el 12000000), una parte, el reloj en el 15/03/2024 y todas las
// opciones apagadas.
#include "ArreglosPrueba.h"
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

class PruebaArreglos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA").trabajaCon("EFE").caja("0001"),
                                       CuentaPrueba("01010102", "BANCO NACION").trabajaCon("BCO").caja("0002"),
                                       CuentaPrueba("01010201", "DEUDORES").caja("0004"),
                                       CuentaPrueba("04010101", "VENTAS").caja("0015"),
                                       CuentaPrueba("02010301", "IVA DEBITO FISCAL").caja("0020"),
                                       CuentaPrueba("06010101", "COSTO DE CAMPO")});
        caja = ids[0];
        banco = ids[1];
        deudores = ids[2];
        ventas = ids[3];
        ivaDebito = ids[4];
        costoCampo = ids[5];
        fijarCierres({.iva = QDate(2024, 2, 1), .balance = QDate(2023, 12, 31), .inicio = QDate(2024, 1, 1)});
        fijarParametrosCaja({});
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11));
    }
    void TearDown() override {
        Opciones::Limpiar();
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }

    /// El asiento de siempre: 1.500 de caja (con la parte) contra ventas, su cuenta corriente y su IVA.
    AsientoArregloPrueba Asiento(qint64 nro, const QDate& fecha = QDate(2024, 3, 1)) const {
        return AsientoArregloPrueba(nro, fecha).cuentas(caja, ventas).cliente(perez).iva(ivaDebito);
    }

    static qint64 cuantos(const QString& sql, const QVariantList& valores = {}) { return ValorConsulta(sql, valores).toLongLong(); }
    /// Las columnas dadas de las filas de la consulta, como texto ("a|b"), los importes con dos decimales.
    static QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
        QStringList l;
        Recordset rs = basConexiones::GetRs(sql, valores);
        if (rs.RecordCount() == 0) return l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Valor(i);
                f << (v.metaType() == QMetaType::fromType<Importe>() ? Formato::Numero(Importe::Desde(v), 2, false) : Formato::Texto(v));
            }
            l << f.join(QLatin1Char('|'));
        }
        return l;
    }
    /// Una foto de las filas de los libros de un asiento (para ver que nada cambió).
    static QStringList Foto(qint64 nro) {
        QStringList l;
        l << Filas(QStringLiteral("SELECT AsientoId, CuentaContableId, Concepto, Debe, Haber, Fecha, ClienteId FROM Asientos "
                                  "WHERE NroAsiento = ? ORDER BY AsientoId"),
                   {nro});
        l << Filas(QStringLiteral("SELECT CtaCteId, ClienteId, Importe, Fecha, FCarga FROM CtaCte WHERE NroAsiento = ? ORDER BY CtaCteId"), {nro});
        l << Filas(QStringLiteral("SELECT IvaId, CuentaContableId, Total, DDJJ, FCarga FROM IVA WHERE NroAsiento = ? ORDER BY IvaId"), {nro});
        l << Filas(QStringLiteral("SELECT d.MovCajaDetalleId, d.Nro, d.CuentaContableId, d.Debe, d.Haber, d.ClienteId FROM MovCajaDetalle d "
                                  "ORDER BY d.MovCajaDetalleId"));
        return l;
    }
    /// La fila de la grilla cuyo id es `id`; -1 si no está.
    static int FilaDe(const GrillaArreglo& g, qint64 id) {
        for (int f = 0; f < g.Filas(); ++f)
            if (g.Celda(f, 0).toLongLong() == id) return f;
        return -1;
    }
    static void Poner(GrillaArreglo& g, qint64 id, const QString& columna, const QString& texto) {
        const int f = FilaDe(g, id), c = g.Columna(columna);
        ASSERT_GE(f, 0) << "fila " << id;
        ASSERT_GE(c, 0) << columna.toStdString();
        g.PonerCelda(f, c, texto);
    }
    static void Quitar(GrillaArreglo& g, qint64 id) {
        const int f = FilaDe(g, id);
        ASSERT_GE(f, 0);
        g.filas.erase(g.filas.begin() + f);
    }
    /// Agrega una fila con las columnas dadas.
    static void Agregar(GrillaArreglo& g, const QMap<QString, QString>& columnas) {
        g.Agregar();
        for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
            const int c = g.Columna(it.key());
            ASSERT_GE(c, 0) << it.key().toStdString();
            g.PonerCelda(g.Filas() - 1, c, it.value());
        }
    }

    qint64 caja = 0, banco = 0, deudores = 0, ventas = 0, ivaDebito = 0, costoCampo = 0, perez = 0, gomez = 0;
};
