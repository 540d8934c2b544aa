/*
 * Prepares a database in which telephone settlements can be created, and offers a helper that
 * saves one from a compact list of rows. SetUp builds things in dependency order: accounts first,
 * then the service that points to them, the plans, the customers and finally their lines. Tests
 * then call grabarLiquidacion with line ids 1 to 3 and go on working with the same settlement
 * object.
 */
#pragma once
// La base de las pruebas de la liquidación de líneas telefónicas: cuentas, servicio, planes "A", "B"
// y "X", tres socios (cuentas 30, 10 y 20, en orden inverso al alta) con una línea cada uno.
#include "../support/ContabilidadPrueba.h"
#include "../support/EntornoPrueba.h"
#include "../support/PadronPrueba.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/datos/basConexiones.h"


inline QDateTime DiaLiq(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class PruebaLiquidacionTelefonos : public PruebaConSistema {
protected:
    // Kept as members so that tests can look up postings by account; each concept has its own
    // account, so amounts cannot be mixed up.
    qint64 ctaDeudores = 0, ctaIva = 0, ctaIntereses = 0, ctaVentas = 0, ctaRedondeo = 0;
    qint64 perez = 0, gomez = 0, lopez = 0;

    void SetUp() override {
        PruebaConSistema::SetUp();
        ctaDeudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES TELEFONIA"));
        ctaIva = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO FISCAL"));
        ctaIntereses = crearCuenta(CuentaPrueba("41020001", "INTERESES GANADOS"));
        ctaVentas = crearCuenta(CuentaPrueba("41010001", "SERVICIO TELEFONICO"));
        ctaRedondeo = crearCuenta(CuentaPrueba("51090001", "REDONDEOS"));
        // The rounding account is an installation value stored as text, not a column of the
        // service, so it has to be set separately.
        FijarInstalacion(QStringLiteral("LiquidacionTelefonosCuentaRedondeo"), QString::number(ctaRedondeo));
        // The placeholders are bound by position: receivables, VAT, interest, sales. The interest
        // percentage is 3, not zero, so late charges can take effect.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO SV_Servicios (ServicioId, Nombre, CuentaContableId, Prefijo, nrofaca, nrofacb, "
                                       "nrofacx, cuentacontableiva, CuentaContableIntereses, CuentaContableGanancias, pjeinteres) "
                                       "VALUES (1, 'TELEFONIA', ?, 5, 100, 200, 300, ?, ?, ?, 3)"),
                        {ctaDeudores, ctaIva, ctaIntereses, ctaVentas});
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PlanesTelefono (PlanTelefonoId, Nombre, IVA, BOLETA) VALUES "
                                       "(1, 'P1 PLAN INSCRIPTO', 21, 'A'), (2, 'P2 PLAN FINAL', 21, 'B'), (3, 'P3 INTERNO', 21, 'X')"));
        // Cuentas en orden inverso al alta: la contabilización va por número de cuenta.
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(30).cuit("20-12345678-6"));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(10));
        lopez = crearCliente(ClientePrueba("LOPEZ LUIS").nro(20));
        // Line ids are fixed, and line n uses plan n: 1 is billed as A, 2 as B and 3 as X.
        crearLinea(1, perez, 1, "4441111");
        crearLinea(2, gomez, 2, "4442222");
        crearLinea(3, lopez, 3, "4443333");
        fijarCierres({});
    }

    // Writes straight to the table, so the customer and the plan must already exist for the line
    // to make sense.
    static void crearLinea(qint64 id, qint64 cliente, int plan, const char* nro) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ClientesTelefonos (ClienteTelefonoId, Clienteid, NroTelefono, Nombre, PlanTelefonoId) "
                                       "VALUES (?, ?, ?, 'USUARIO', ?)"),
                        {id, cliente, QString::fromLatin1(nro), plan});
    }

    /// Una liquidación grabada con un renglón por línea: (línea, abono, consumo, libres, precio) y,
    /// si se dan, los datos de cada renglón en su orden.
    qint64 grabarLiquidacion(ClsLiquidacionTelefonos& liq, const std::vector<std::tuple<qint64, int, int, int, QString>>& renglones,
                             const std::vector<int>& datos = {}) {
        // The caller supplies the object and keeps it, so it can read or change the settlement
        // after it has been saved.
        liq.Agregar();
        liq.SetCampos(QStringLiteral("Periodo"), DiaLiq(2024, 3, 1));
        liq.SetCampos(QStringLiteral("FEmision"), DiaLiq(2024, 3, 5));
        liq.SetCampos(QStringLiteral("FVto"), DiaLiq(2024, 3, 20));
        liq.SetCampos(QStringLiteral("FCierre"), DiaLiq(2024, 2, 29));
        qint64 nro = 0;
        for (const auto& [linea, abono, consumo, libres, precio] : renglones) {
            ++nro;
            liq.SetCamposA(nro, QStringLiteral("ClienteTelefonoId"), linea);
            liq.SetCamposA(nro, QStringLiteral("Abono"), abono);
            liq.SetCamposA(nro, QStringLiteral("Consumo"), consumo);
            liq.SetCamposA(nro, QStringLiteral("MinLibres"), libres);
            liq.SetCamposA(nro, QStringLiteral("PrecioEcxendete"), precio);
            // Rows count from 1 and the vector from 0, so row 3 reads datos[2]. If datos is
            // shorter than the rows, the remaining ones are left without a value.
            if (nro <= qint64(datos.size())) liq.SetCamposA(nro, QStringLiteral("Datos"), datos[size_t(nro - 1)]);
        }
        // The settlement is only saved here, not posted; a test that needs the accounting entries
        // must call GrabarLiquidacion with the returned id.
        EXPECT_TRUE(liq.grabar());
        return liq.Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
    }
};
