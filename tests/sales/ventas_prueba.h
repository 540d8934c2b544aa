/*
 * Puts the database and the process-wide settings into one known state before a sales test and
 * clears those settings afterwards. SetUp works in dependency order: the accounts come first
 * because the parameters, the customer's category, the articles and the expense section all store
 * their ids. Those ids stay in members, which tests pass to Cargar and to their own queries. The
 * static readers query the tables directly, so a test compares what was stored and not what a
 * clsVentas object holds in memory. The clock and the options outlive a test object, which is why
 * TearDown has to reset them.
 */
#pragma once
// Instancia de las pruebas de las ventas del módulo anterior: el objeto sistema, el reloj en el
// 15/03/2024 a las 10:30, el plan de cuentas de las ventas con sus parámetros, un cliente inscripto
// en cuenta corriente, el artículo gas oil (stock 1000), el artículo de los números anulados (6464),
// la sección de gastos TALLER y los contadores A 1531, B 200 e I 57. Todas las opciones apagadas.
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PlanPrueba.h"
#include "VentasPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "sales/clsVentas.h"
#include "sales/clsVentasImpresion.h"
#include "reports/GrabadorReportes.h"
#include <memory>
#include <vector>

// Tests reach the created rows through the id members, which hold 0 until SetUp has run.
class PruebaVentas : public PruebaConSistema {
protected:
    using Renglon = RenglonModuloVentasPrueba;

    void SetUp() override {
        PruebaConSistema::SetUp();
        // Kept in a member because the guard has to last for the whole test; a local one would end
        // with SetUp.
        reportes = std::make_unique<GrabadorReportes::Guardia>();   // los impresos quedan anotados
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
        const std::vector<qint64> c = crearCuentas({CuentaPrueba("01030100", "DEUDORES POR VENTAS"), CuentaPrueba("01010101", "CAJA"),
                                                    CuentaPrueba("02010201", "IVA DEBITO INSCRIPTOS"), CuentaPrueba("02010202", "IVA DEBITO CONSUMIDOR FINAL"),
                                                    CuentaPrueba("02010203", "IVA DEBITO MONOTRIBUTO"), CuentaPrueba("02010300", "IMPUESTOS INTERNOS"),
                                                    CuentaPrueba("05010100", "VENTAS DE COMBUSTIBLES"), CuentaPrueba("04010100", "COMPRAS DE COMBUSTIBLES"),
                                                    CuentaPrueba("06010100", "GASTOS DE TALLER")});
        // The indexes follow the order of the list above, so an account inserted in the middle
        // shifts those after it. New ones belong at the end.
        deudores = c[0], caja = c[1], ivaInsc = c[2], ivaCF = c[3], ivaMon = c[4], impInt = c[5], ventas = c[6], compras = c[7], gastos = c[8];
        // The counters hold the last number used, not the next: with A at 1531 the first A voucher
        // recorded gets 1532. One account, impInt, serves both internal tax parameters.
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE Parametros SET VentasCtaContableIVAInsc = ?, VentasCtaContableIVACF = ?, VentasCtaContableIVAMon = ?, "
                           "VentasCtaContableImpInt = ?, ProvIntCtaContableImpInt = ?, VentasNroFacA = 1531, VentasNroFacB = 200, VentasNroProvInt = 57"),
            {ivaInsc, ivaCF, ivaMon, impInt, impInt});
        // Comes after the UPDATE because that statement writes to the table without going through
        // the system object.
        Sistema().AbrirRs();
        // Ids 1 and 6 are removed first so that the insert below cannot collide with rows already
        // there.
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM AFIPResponsables WHERE AFIPResponsableId IN (1, 6)"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, LetraFiscal, Codigo) VALUES "
                                                      "(1, 'IVA Responsable Inscripto', 'I', '1'), (6, 'Monotributo', 'M', '6')"));
        // The receivable account is set on the category, and the customer is tied to it through
        // that category.
        const qint64 categoria = crearCategoria(CategoriaPrueba("COMBUSTIBLES").cuenta(deudores));
        cliente = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(10).categoria(categoria).cuit("30-71234567-9").columna("AFIPResponsableId", 1));
        gasoil = Articulo("1", "GAS OIL", 1000);
        // Inserted by hand because this article needs the fixed id 6464, while Articulo returns
        // whatever id the new row receives.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Articulos (ArticuloId, Codigo, Nombre, Stock, CtaContableVtaId, CtaContableCpraId) "
                                                      "VALUES (6464, '6464', 'ANULADO', 0, ?, ?)"),
                                       {ventas, compras});
        taller = crearFila(QStringLiteral("SeccionesGastos"), QStringLiteral("SeccionGastoId"),
                           {{QStringLiteral("Nombre"), QStringLiteral("TALLER")}, {QStringLiteral("CuentaContableId"), gastos}});
    }
    void TearDown() override {
        // SetUp installs no ticket printer; this removes one that a test may have left in place.
        clsVentasImpresion::InstalarTicketera({});
        reportes.reset();
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    // Takes both accounts from the members, so it has to be called after the accounts exist;
    // earlier it would store 0 in them.
    qint64 Articulo(const QString& codigo, const QString& nombre, int stock) {
        return crearFila(QStringLiteral("Articulos"), QStringLiteral("ArticuloId"),
                         {{QStringLiteral("Codigo"), codigo}, {QStringLiteral("Nombre"), nombre}, {QStringLiteral("Stock"), stock},
                          {QStringLiteral("CtaContableVtaId"), ventas}, {QStringLiteral("CtaContableCpraId"), compras}});
    }

    static void Cargar(clsVentas& v, qint64 clienteId, bool ctacte, const std::vector<Renglon>& renglones) {
        cargarVenta(v, clienteId, ctacte, renglones);
    }

    /// Los renglones del diario: código de cuenta, debe, haber, concepto, parte y número de asiento.
    static QStringList Diario(const QString& donde = QString()) {
        // The argument is pasted into the SQL as it stands, so it must be a complete clause with
        // its own WHERE. Left empty, it returns the whole journal in order of insertion.
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Codigo, Debe, Haber, Concepto, ClienteId, NroAsiento, DebeEsp, HaberEsp "
                                                              "FROM Asientos %1 ORDER BY AsientoId").arg(donde)),
                          {"Codigo", "Debe:N", "Haber:N", "Concepto", "ClienteId", "NroAsiento", "DebeEsp:N", "HaberEsp:N"});
    }
    static Importe Stock(qint64 articulo) {
        return Importe::Desde(ValorConsulta(QStringLiteral("SELECT Stock FROM Articulos WHERE ArticuloId = ?"), {articulo}));
    }
    // The column name goes into the text because a placeholder can stand for a value but not for
    // an identifier.
    static qint64 Contador(const char* columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM Parametros").arg(QLatin1String(columna))).toLongLong();
    }
    // A NULL result reads as 0, so a MAX or MIN over no rows looks the same as a real zero.
    static qint64 Cuantos(const QString& sql, const QVariantList& v = {}) { return ValorConsulta(sql, v).toLongLong(); }

    qint64 deudores = 0, caja = 0, ivaInsc = 0, ivaCF = 0, ivaMon = 0, impInt = 0, ventas = 0, compras = 0, gastos = 0;
    qint64 cliente = 0, gasoil = 0, taller = 0;
    std::unique_ptr<GrabadorReportes::Guardia> reportes;
};
