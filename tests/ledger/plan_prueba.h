#pragma once
// Instancia de las pruebas del plan de cuentas: bases nuevas con el objeto sistema, ninguna opción
// de la instalación encendida, los constructores del plan y una base compañera a pedido.
#include "EntornoPrueba.h"
#include "PlanPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/ClsPlanCuentas.h"

class PruebaPlan : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
    }
    void TearDown() override {
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    static qint64 cuentas(const QString& base = QString()) {
        return basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(basConexiones::Tabla(base, QStringLiteral("PlanCuentas"))))
            .Valor(0)
            .toLongLong();
    }
    /// Crea la base compañera (una base más de la clase empresa, con sus tablas).
    static void crearBaseCompanera(const QString& base) {
        basConexiones::RegistrarBase(base, QStringLiteral("empresa"));
        cuentas(base);
    }
    /// Sufijos de costos: la unidad CAMPO (1) con tres filas en la sección 1 y cinco en la 2, la
    /// unidad TAMBO (2) solo en la sección 2 (su producto guardado "1"), y los clasificadores.
    static void sufijosDePrueba() {
        crearUnidadNegocio(1, QStringLiteral("CAMPO"));
        crearUnidadNegocio(2, QStringLiteral("TAMBO"));
        const struct {
            qint64 id;
            const char* codigo;
            const char* nombre;
            int integracion, seccion, unidad;
        } filas[] = {{10, "000", "CAMPO", 1, 1, 1},        {11, "001", "SOJA", 1, 1, 1},
                     {12, "002", "MAIZ", 1, 1, 1},         {20, "000", "CAMPO", 1, 2, 1},
                     {21, "001", "SEMILLAS", 1, 2, 1},     {22, "002", "FERTILIZANTES", 1, 2, 1},
                     {23, "003", "AGROQUIMICOS", 1, 2, 1}, {24, "004", "LABORES", 1, 2, 1},
                     {30, "000", "TAMBO", 2, 2, 2},        {31, "1", "ALIMENTO", 2, 2, 2}};
        for (const auto& f : filas)
            crearSufijoIngEgr(SufijoIngEgrPrueba(f.id, QString::fromLatin1(f.codigo), QString::fromLatin1(f.nombre))
                                  .integracion(f.integracion)
                                  .seccion(f.seccion)
                                  .unidadNegocio(f.unidad));
        const struct {
            qint64 id;
            const char* codigo;
            const char* nombre;
            int rubro, seccion;
        } clasificadores[] = {{101, "01", "NORTE", 1, 1},   {102, "02", "SUR", 1, 1},      {103, "01", "NORTE", 1, 2},
                              {201, "01", "GRAVADO", 2, 1}, {202, "01", "GRAVADO", 2, 2},  {203, "02", "EXENTO", 2, 2},
                              {301, "01", "INTERNO", 3, 1}, {302, "02", "EXTERNO", 3, 1},  {303, "01", "INTERNO", 3, 2},
                              {401, "01", "FIJO", 4, 2},    {402, "02", "VARIABLE", 4, 2}};
        for (const auto& c : clasificadores)
            crearSufijo(c.id, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nombre), c.rubro, c.seccion);
    }
    /// Las primeras cuentas del plan estándar: título, capítulo, rubro y la caja.
    static qint64 planChico() {
        crearCuenta(CuentaPrueba(QStringLiteral("01000000"), QStringLiteral("ACTIVO")).nivel(1));
        crearCuenta(CuentaPrueba(QStringLiteral("01010000"), QStringLiteral("ACTIVO CORRIENTE")).nivel(2).integra(QStringLiteral("01000000")));
        crearCuenta(CuentaPrueba(QStringLiteral("01010100"), QStringLiteral("CAJA Y BANCOS")).nivel(3).integra(QStringLiteral("01010000")));
        return crearCuenta(CuentaPrueba(QStringLiteral("01010101"), QStringLiteral("CAJA"))
                               .integra(QStringLiteral("01010100"))
                               .trabajaCon(QStringLiteral("EFE"))
                               .caja(QStringLiteral("0001")));
    }
};
