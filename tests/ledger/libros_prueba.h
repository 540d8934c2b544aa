#pragma once
// Instancia de las pruebas de los libros (mayor y diario): el objeto sistema, el balance cerrado al
// 31/12/2023, un plan chico, ninguna opción encendida, la empresa de los reportes de prueba, y lo
// que hace falta para mirar lo que se pidió imprimir.
#include "ReportesPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/clsContabilidad.h"
#include "reports/GrabadorReportes.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

class PruebaLibros : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        fijarCierres({.balance = QDate(2023, 12, 31)});
        const auto ids = crearCuentas({CuentaPrueba("11010001", "CAJA").caja("0001").trabajaCon("EFE"),
                                       CuentaPrueba("11020001", "BANCO NACION").caja("0002").trabajaCon("BCO"),
                                       CuentaPrueba("11030001", "DEUDORES POR VENTAS").caja("0003"),
                                       CuentaPrueba("41010001", "VENTAS").caja("0004")});
        caja = ids[0];
        banco = ids[1];
        deudores = ids[2];
        ventas = ids[3];
    }
    void TearDown() override {
        rptReporte::SetSalidaImpresion(QString());
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConSistema::TearDown();
    }

    /// La empresa en la base de seguridad y el ingreso del usuario ADMIN (las ventanas abiertas desde
    /// el menú controlan los derechos del usuario).
    void Ingresar() {
        using basConexiones::EjecutarDirecto;
        EjecutarDirecto("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                        "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', 'Mitre 10', "
                        "'4444', '30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')",
                        {}, S());
        EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)",
                        {basFunciones::HashClave("clave")}, S());
        ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), 0);
    }
    /// Los pedidos de impresión que hizo `f` (ninguno si mostró un mensaje).
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }
    /// El único pedido de `f`, una vista previa sobre las filas dadas.
    static PedidoReporte Pedido(const std::function<void()>& f) {
        const auto p = Pedidos(f);
        if (p.size() != 1) {
            ADD_FAILURE() << "pedidos: " << p.size();
            return {};
        }
        EXPECT_EQ(p[0].Llamada, "ShowReportRS");
        EXPECT_TRUE(p[0].Preview);
        return p[0];
    }
    /// Las columnas dadas de cada fila como texto ("a|b|c"); una columna con ":N" es un importe y va
    /// con dos decimales (Null vacío).
    static QStringList Filas(Recordset rs, const QStringList& columnas) { return FilasTexto(rs, columnas); }
    static QStringList HojasPdf(const QString& pdf) { return PruebaReportes::RenglonesPdf(pdf); }
    /// Lo que `imprimir` muestra en la vista previa, impreso a un PDF con su botón "&Imprimir": las
    /// hojas como renglones (sin ningún mensaje mostrado).
    QStringList Impreso(const QString& nombre, const std::function<void()>& imprimir) {
        const QString pdf = QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf"));
        rptReporte::SetSalidaImpresion(pdf);
        bool visto = false;
        PruebaReportes::PulsarEnVistaPrevia({QStringLiteral("&Imprimir"), QStringLiteral("Salir")}, &visto);
        imprimir();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
        return HojasPdf(pdf);
    }
    static QStringList Esperado(const QString& archivo) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/ledger/esperados/") + archivo);
    }
    /// Un comprobante de caja con su número de asiento y sus renglones de tesorería (cada uno con el
    /// renglón de asiento que produjo y, si se da, un cheque o un código de detalle).
    struct RenglonCajaPrueba {
        qint64 asientoId;
        QString cheque = QString();
        qint64 cliente = 0;
        qint64 codDetalle = 0;
    };
    static qint64 crearMovCaja(qint64 nroAsiento, const QDate& fecha, int tipo, const std::vector<RenglonCajaPrueba>& renglones,
                               const QVariant& rendicion = QVariant(), qint64 usuario = 0, const QString& base = QString()) {
        const qint64 mov = crearFila(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"),
                                     {{QStringLiteral("TipoComprobanteId"), tipo},
                                      {QStringLiteral("AsientoId"), nroAsiento},
                                      {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                                      {QStringLiteral("Rendicion"), rendicion},
                                      {QStringLiteral("UsuarioId"), usuario}},
                                     base);
        int nro = 0;
        for (const auto& r : renglones) {
            QMap<QString, QVariant> c{{QStringLiteral("MovCajaId"), mov},
                                      {QStringLiteral("Nro"), ++nro},
                                      {QStringLiteral("AsientoId"), r.asientoId}};
            if (!r.cheque.isEmpty()) c[QStringLiteral("NroCheque")] = r.cheque;
            if (r.cliente) c[QStringLiteral("ClienteId")] = r.cliente;
            if (r.codDetalle) c[QStringLiteral("CodDetalleId")] = r.codDetalle;
            crearFila(QStringLiteral("MovCajaDetalle"), QStringLiteral("MovCajaDetalleId"), c, base);
        }
        return mov;
    }

    /// La ventana que abre un ítem del menú (activa), o nullptr.
    template <typename Ventana>
    static Ventana* Abrir(MDIMenu& m, const char* item) {
        m.EjecutarMenu(QLatin1String(item));
        QMdiSubWindow* sub = m.Area()->activeSubWindow();
        Ventana* w = sub ? qobject_cast<Ventana*>(sub->widget()) : nullptr;
        if (w) PantallaPrueba::Activar(w);
        return w;
    }

    qint64 caja = 0, banco = 0, deudores = 0, ventas = 0;
};
