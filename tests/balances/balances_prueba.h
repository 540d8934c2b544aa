#pragma once
// Instancia de las pruebas de los balances de sumas y saldos: el objeto sistema, ninguna opción
// encendida, la empresa de los reportes de prueba, un plan chico de cuatro niveles (2-2-2-2) y los
// renglones escritos directo con la cuenta y su código.
//
//   Renglon("01010101", Dia(2024, 3, 5), 100, 0);        // CAJA al debe, asiento 12000001
//   const Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "balances/basBalance.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include <QDateTime>
#include <QMap>
#include <functional>
#include <vector>

class PruebaBalances : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConSistema::TearDown();
    }

    /// Una cuenta del plan (nivel "0n"), con su imputación de caja y su presupuesto si se dan.
    qint64 Cuenta(const QString& codigo, const QString& nombre, int nivel, const QString& caja = QString(),
                  const QVariant& presupuesto = QVariant()) {
        CuentaPrueba c(codigo, nombre);
        c.nivel(nivel);
        if (!caja.isEmpty()) c.caja(caja);
        if (presupuesto.isValid()) c.columna(QStringLiteral("Presupuesto"), presupuesto);
        const qint64 id = crearCuenta(c);
        ids[codigo] = id;
        return id;
    }
    /// El plan chico de la disposición general: activo (caja y banco), pasivo (proveedores), ingresos
    /// (ventas, con presupuesto 2.000) y egresos (sueldos con presupuesto 1.000 y seguros).
    void PlanGeneral() {
        Cuenta("01000000", "ACTIVO", 1);
        Cuenta("01010000", "ACTIVO CORRIENTE", 2);
        Cuenta("01010100", "CAJA Y BANCOS", 3);
        Cuenta("01010101", "CAJA", 4, "0001");
        Cuenta("01010102", "BANCO", 4, "0002");
        Cuenta("02000000", "PASIVO", 1);
        Cuenta("02010000", "PASIVO CORRIENTE", 2);
        Cuenta("02010100", "DEUDAS", 3);
        Cuenta("02010101", "PROVEEDORES", 4, "0003");
        Cuenta("04000000", "INGRESOS", 1);
        Cuenta("04010000", "INGRESOS OPERATIVOS", 2);
        Cuenta("04010100", "SERVICIOS", 3);
        Cuenta("04010101", "VENTAS", 4, "0004", QVariant::fromValue(Importe(2000)));
        Cuenta("05000000", "EGRESOS", 1);
        Cuenta("05010000", "GASTOS OPERATIVOS", 2);
        Cuenta("05010100", "GASTOS GENERALES", 3);
        Cuenta("05010101", "SUELDOS", 4, "0005", QVariant::fromValue(Importe(1000)));
        Cuenta("05010102", "SEGUROS", 4, "0006");
    }
    static QDateTime Dia(int a, int m, int d, const QTime& hora = QTime(0, 0)) { return QDateTime(QDate(a, m, d), hora); }
    /// Un renglón de la cuenta de ese código (con el código copiado), o de la cuenta `id` con el
    /// código dado cuando se pasa (un renglón cuyo id y código nombran cuentas distintas).
    qint64 Renglon(const QString& codigo, const QDateTime& fecha, const Importe& debe, const Importe& haber, qint64 nro = 12000001,
                   qint64 id = 0) {
        RenglonPrueba r(id ? id : ids.value(codigo), fecha.date(), nro);
        r.columna(QStringLiteral("Fecha"), fecha).codigo(codigo).debe(debe).haber(haber);
        return crearRenglon(r);
    }
    /// El asiento de dos renglones: `debe` al debe de la primera cuenta y al haber de la segunda.
    void Asiento(const QString& alDebe, const QString& alHaber, const QDateTime& fecha, const Importe& importe, qint64 nro = 12000001) {
        Renglon(alDebe, fecha, importe, Importe(), nro);
        Renglon(alHaber, fecha, Importe(), importe, nro);
    }
    /// Los prefijos de las secciones de ajuste de la empresa.
    static void PrefijosAjuste(const QString& inflacion, const QString& impositivo) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET PrefAjInflacion = ?, PrefAjImpositivo = ?"),
                                       {inflacion, impositivo});
        Sistema().AbrirRs();
    }

    static basBalance::Pedido Pedido(const QDate& hasta) {
        basBalance::Pedido p;
        p.hasta = hasta;
        return p;
    }
    static Recordset Filas(const basBalance::Pedido& p) { return clsContabilidad().FilasBalance(p); }
    /// Las filas como texto: código, cuenta, debe, haber, saldo, acumulado y nivel.
    static QStringList Texto(const Recordset& rs) {
        return FilasTexto(rs, {QStringLiteral("Codigo"), QStringLiteral("Cuenta"), QStringLiteral("Debe:N"), QStringLiteral("Haber:N"),
                               QStringLiteral("Saldo:N"), QStringLiteral("SaldoAcum:N"), QStringLiteral("Tip_Cta")});
    }
    /// La fila de un código como texto (vacía si no está).
    static QString FilaDe(const Recordset& rs, const QString& codigo) {
        for (const QString& f : Texto(rs))
            if (f.section(QLatin1Char('|'), 0, 0) == codigo) return f;
        return QString();
    }
    /// La empresa en la base de seguridad y el ingreso del usuario ADMIN (las ventanas abiertas desde
    /// el menú controlan los derechos del usuario).
    void Ingresar() {
        basConexiones::EjecutarDirecto(
            "INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId, Localidad, "
            "provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', 'Mitre 10', '4444', '30-11111111-1', '1234', "
            "'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')",
            {}, S());
        basConexiones::EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)",
                                       {basFunciones::HashClave("clave")}, S());
        ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), 0);
    }
    /// Los pedidos de impresión que hizo `f`.
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }

    QMap<QString, qint64> ids;
};
