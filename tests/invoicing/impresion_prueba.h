#pragma once
// Instancia de las pruebas de la impresión de comprobantes guardados: la empresa del objeto sistema,
// las condiciones frente al IVA, una moneda con leyenda, dos partes, artículos con y sin fila de
// precios (y uno de los que crea la corrida de intereses), el reloj fijo y el grabador de reportes.
//
//   crearComprobanteVenta(Factura(123).renglon(Renglon(1, 10, "2", "500")));
//   const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); });
//   EXPECT_EQ(Campo(p, "lblnumero"), "Control: 0001 - 00000123");
#include "ArticulosPrueba.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "PadronPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneralNumeros.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

class PruebaImpresion : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        using basConexiones::EjecutarDirecto;
        limpiarOpcionesUsuario();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 30)); });
        clsSistema& s = Sistema();
        s.Empresa = QStringLiteral("COOPERATIVA DE PRUEBA LTDA.");
        s.Direccion = QStringLiteral("MITRE 1050");
        s.Localidad = QStringLiteral("ROSARIO");
        s.codpostal = QStringLiteral("2000");
        s.provincia = QStringLiteral("SANTA FE");
        s.cuit = QStringLiteral("30-11111111-1");
        s.IngBrutos = QStringLiteral("921-111111-1");
        s.Actividad = QStringLiteral("01/01/1990");
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre) VALUES (1, 'IVA Responsable Inscripto'), "
                                       "(5, 'Consumidor Final')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (13, 'Santa Fe', '12')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO monedas (monedaid, nombre, simbolo, leyenda, cotizacion) VALUES (3, 'EUROS', 'EUR', "
                                       "'EUROS DE LA UNION EUROPEA', 250)"));
        seccionRosario = crearFila(QStringLiteral("Secciones"), QStringLiteral("SeccionId"),
                                   {{"Nombre", QStringLiteral("ROSARIO")}, {"Localidad", QStringLiteral("ROSARIO")}});
        perez = crearCliente(ClientePrueba(QStringLiteral("PEREZ JUAN"))
                                 .nro(101)
                                 .cuit(QStringLiteral("20-12345678-6"))
                                 .seccion(seccionRosario)
                                 .columna(QStringLiteral("AFIPResponsableId"), 1)
                                 .columna(QStringLiteral("AFIPProvinciaId"), 13)
                                 .columna(QStringLiteral("Calle"), QStringLiteral("BELGRANO"))
                                 .columna(QStringLiteral("Nro"), 450)
                                 .columna(QStringLiteral("Localidad"), QStringLiteral("ROSARIO"))
                                 .columna(QStringLiteral("CodPostal"), QStringLiteral("2000"))
                                 .columna(QStringLiteral("Email"), QStringLiteral("perez@example.com")));
        gomez = crearCliente(ClientePrueba(QStringLiteral("GOMEZ ANA"))
                                 .nro(102)
                                 .columna(QStringLiteral("AFIPResponsableId"), 5)
                                 .columna(QStringLiteral("Calle"), QStringLiteral("SAN MARTIN"))
                                 .columna(QStringLiteral("Localidad"), QStringLiteral("CASILDA")));
        tornillo = crearArticulo(ArticuloPrueba(10, QStringLiteral("TORNILLO")).seccion(10).precio(1, 1, 500));
        tuerca = crearArticulo(ArticuloPrueba(11, QStringLiteral("TUERCA")).seccion(11));   // sin fila de precios
        arandela = crearArticulo(ArticuloPrueba(12, QStringLiteral("ARANDELA")).seccion(10).precio(1, 1, 100));
        interes = crearArticulo(ArticuloPrueba(999100001, QStringLiteral("INTERESES POR MORA")).precio(1, 1, 0));
    }
    void TearDown() override {
        limpiarOpcionesUsuario();
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }

    /// Una factura de PEREZ del 01/03/2026 (la clave y la parte; los renglones y totales los da la prueba).
    ComprobanteVentaPrueba Factura(qint64 numero, const QString& tipo = QStringLiteral("FC"), const QString& letra = QStringLiteral("A"),
                                   int punto = 1) const {
        return ComprobanteVentaPrueba(tipo, letra, punto, numero).cliente(perez).asiento(30000000 + numero);
    }
    /// Un renglón: cantidad × precio, neto, IVA 21 % y total con IVA.
    static RenglonVentaPrueba Renglon(int sub, qint64 codigo, const char* cantidad, const char* precio, const char* neto,
                                      const char* iva, const char* total) {
        return RenglonVentaPrueba(sub, codigo).cantidad(cantidad).precio(precio).importes(neto, iva, total);
    }
    /// El comprobante de dos renglones que usan varias pruebas: 2 TORNILLO a 500 y 1 TUERCA (sin precio) a 200.
    ComprobanteVentaPrueba FacturaDosRenglones(qint64 numero, const QString& tipo = QStringLiteral("FC")) const {
        return Factura(numero, tipo)
            .totales("1200", "252", "1452")
            .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
            .renglon(Renglon(2, 11, "1", "200", "200", "42", "242"));
    }

    /// Imprime un comprobante de venta guardado; devuelve la cotización que deja.
    Importe ImprimirFactura(const QString& tipo, const QString& letra, int punto, qint64 numero,
                            const QString& fecha = QStringLiteral("01/03/2026"), int iva = 1) {
        Importe cotizacion(1);
        clsFacturador().Imprimir_Facturas(tipo, letra, qint16(punto), qint32(numero), fecha, cotizacion, qint16(iva), 0, true);
        return cotizacion;
    }

    /// Los pedidos de impresión de `f`.
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }
    /// El único pedido de `f` (falla si hubo otra cantidad).
    static PedidoReporte UnPedido(const std::function<void()>& f) {
        const auto p = Pedidos(f);
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? PedidoReporte() : p.front();
    }
    /// Un campo con nombre del pedido como texto ("<sin campo>" si no se dio).
    static QString Campo(const PedidoReporte& p, const char* nombre) {
        const auto v = p.Valor(QString::fromLatin1(nombre));
        return v ? Formato::Texto(*v) : QStringLiteral("<sin campo>");
    }
    /// Los mensajes mostrados.
    QStringList Mensajes() {
        QStringList r;
        for (const auto& m : dialogos().Mostrados()) r << m.texto;
        return r;
    }
    static QString SinDatos() { return QStringLiteral("No se encuentran datos. Verifique datos ingresados"); }

    /// El impreso exportado como texto, con sus campos, por el servidor de reportes de verdad.
    QStringList Exportado(const PedidoReporte& p) {
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
    }

    qint64 seccionRosario = 0, perez = 0, gomez = 0, tornillo = 0, tuerca = 0, arandela = 0, interes = 0;
};
