#pragma once
// Instancia de las pruebas del libro de IVA: el objeto sistema, el reloj en el 15/03/2024, un plan
// chico (IVA débito y crédito, retenciones de ganancias, ingresos brutos e IVA, caja), los
// parámetros de IVA, el mes de IVA cerrado antes del 01/03/2024 y el balance al 31/12/2023, el tipo
// 11 "FACTURA", un proveedor registrado con CUIT y todas las opciones apagadas.
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "IvaPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsIVA.h"

class PruebaIva : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(10, 30)); });
        const auto ids = crearCuentas({CuentaPrueba("02010101", "IVA DEBITO FISCAL").trabajaCon("IVA"),
                                       CuentaPrueba("01010401", "IVA CREDITO FISCAL").trabajaCon("IVA"),
                                       CuentaPrueba("02010202", "RETENCION GANANCIAS").trabajaCon("IVA"),
                                       CuentaPrueba("02010203", "RETENCION INGRESOS BRUTOS").trabajaCon("IVA"),
                                       CuentaPrueba("02010204", "RETENCION IVA").trabajaCon("IVA"),
                                       CuentaPrueba("01010101", "CAJA").trabajaCon("EFE")});
        debito = ids[0];
        credito = ids[1];
        retGanancias = ids[2];
        retIngBrutos = ids[3];
        retIva = ids[4];
        caja = ids[5];
        fijarParametrosIva({.debito = debito, .credito = credito, .rGanancias = retGanancias, .rIngBrutos = retIngBrutos,
                            .rIVA = retIva});
        fijarCierres({.iva = QDate(2024, 3, 1), .balance = QDate(2023, 12, 31)});
        crearTipoComprobante(Factura, QStringLiteral("FACTURA"));
        proveedor = crearCliente(ClientePrueba("FERRETERIA SUR").cuit("20-12345678-6").columna("IngBrutosNro", "901-123456-7"));
        Opciones::Limpiar();
    }
    void TearDown() override {
        Opciones::Limpiar();
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }

    static QDate Hoy() { return QDate(2024, 3, 15); }
    static constexpr int Factura = 11;
    static qint64 cuantos(const QString& sql, const QVariantList& valores = {}) { return ValorConsulta(sql, valores).toLongLong(); }

    /// Una fila nueva del conjunto (Agregar, o Agregar(true) después de la primera) del proveedor,
    /// factura A 0003-00001542 de marzo.
    static void filaFactura(clsIVA& iva, bool otra, qint64 cuenta, qint64 cliente) {
        iva.Agregar(otra);
        iva.SetCampos("CuentaContableId", cuenta);
        iva.SetCampos("ClienteId", cliente);
        iva.SetCampos("TipoComprobanteId", Factura);
        iva.SetCampos("Letra", "A");
        iva.SetCampos("Prefijo", 3);
        iva.SetCampos("Nro", 1542);
        iva.SetCampos("Fecha", QDate(2024, 3, 10));
        iva.SetCampos("DDJJ", QDate(2024, 3, 1));
    }

    qint64 debito = 0, credito = 0, retGanancias = 0, retIngBrutos = 0, retIva = 0, caja = 0, proveedor = 0;
};
