#pragma once
// Instancia de las pruebas de los bienes de uso: la de los libros (objeto sistema, balance cerrado al
// 31/12/2023, la empresa de los reportes de prueba) con el reloj en el 20/05/2024, las cuentas de
// la factura de compra (IVA crédito fiscal con id 13, proveedores con id 42, rodados y muebles), el
// rubro RODADOS con el subrubro UTILITARIOS (compras en rodados), el rubro MUEBLES con OFICINA y un
// proveedor con su CUIT y su número de ingresos brutos.
#include "libros_prueba.h"
#include "BienesUsoPrueba.h"
#include "core/base/Entorno.h"
#include "ledger/clsBienesUso.h"

class PruebaBienes : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(10, 30)); });
        crearCuenta(CuentaPrueba("01010202", "IVA CREDITO FISCAL").columna("CuentaContableId", 13));
        crearCuenta(CuentaPrueba("02010101", "PROVEEDORES").columna("CuentaContableId", 42));
        rodados = crearCuenta(CuentaPrueba("01020101", "RODADOS"));
        muebles = crearCuenta(CuentaPrueba("01020102", "MUEBLES Y UTILES"));
        rubroRodados = crearRubroBU("RODADOS");
        utilitarios = crearSubrubroBU("UTILITARIOS", rubroRodados, "01020101");
        rubroMuebles = crearRubroBU("MUEBLES");
        oficina = crearSubrubroBU("OFICINA", rubroMuebles, "01020102");
        proveedor = crearCliente(ClientePrueba("AUTOMOTORES DEL SUR SA").nro(500).cuit("30-71234567-8").columna("IngBrutosNro", "901-123456"));
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }

    static QDate Hoy() { return QDate(2024, 5, 20); }
    static qint64 cuantos(const QString& sql, const QVariantList& valores = {}) { return ValorConsulta(sql, valores).toLongLong(); }
    /// Cuántas filas tienen los bienes, el diario, la cuenta corriente y el libro de IVA.
    static QString Conteos() {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(cuantos("SELECT COUNT(*) FROM BienesUso"))
            .arg(cuantos("SELECT COUNT(*) FROM Asientos"))
            .arg(cuantos("SELECT COUNT(*) FROM CtaCte"))
            .arg(cuantos("SELECT COUNT(*) FROM IVA"));
    }

    qint64 rodados = 0, muebles = 0, rubroRodados = 0, utilitarios = 0, rubroMuebles = 0, oficina = 0, proveedor = 0;
};
