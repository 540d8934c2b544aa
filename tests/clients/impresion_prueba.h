#pragma once
// Instancia de las pruebas de las impresiones del padrón (listados, fichas, sobre, CUIT apócrifos):
// la de la ventana del padrón (ADMIN ingresado, reloj fijo el 14/03/2026 09:05:07) con un padrón
// chico, los datos de la empresa de los reportes y el grabador de reportes a mano.
//
// El padrón (cuenta, nombre, categoría, sección, vendedor, rubro, provincia, localidad, ramo,
// condición de IVA):
//   1  ALVAREZ JUAN  SOCIOS (01)       NORTE  GARCIA  TRANSPORTES RIVAS  SANTA FE  RAFAELA    AGRO      1
//   5  BENITEZ ANA   SOCIOS (01)       SUR    LOPEZ   COMERCIOS          CORDOBA   CORDOBA    COMERCIO  6
//   12 CASTRO LUIS   PROVEEDORES (02)  NORTE  GARCIA  TRANSPORTES RIVAS  SANTA FE  RAFAELA    -         1  dada de baja
//   3  DIAZ EVA      PROVEEDORES (02)  NORTE  LOPEZ   -                  SANTA FE  SUNCHALES  -         1  baja sin dato
#include "padron_prueba.h"
#include "ReportesPrueba.h"
#include "core/sesion/Opciones.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include <QFile>

namespace impresion_prueba {

/// Las cuentas de las filas de un pedido, en orden.
inline QList<qint64> Cuentas(Recordset rs) {
    QList<qint64> l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.Valor(QStringLiteral("NroCtaCte")).toLongLong();
    return l;
}
/// Los números de reporte de los pedidos, en orden.
inline QList<int> Numeros(const GrabadorReportes& g) {
    QList<int> l;
    for (const auto& p : g.Pedidos) l << p.Numero;
    return l;
}

class PruebaImpresionPadron : public padron_prueba::PruebaVentanaPadron {
protected:
    void SetUp() override {
        PruebaVentanaPadron::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia) VALUES (6, 'MONOTRIBUTO', 'MT')"));
        socios = crearCategoria(CategoriaPrueba("SOCIOS").codigo("01").columna("CategoriaId", 1));
        proveedores = crearCategoria(CategoriaPrueba("PROVEEDORES").codigo("02").columna("CategoriaId", 2));
        norte = crearFila("Secciones", "SeccionId", {{"SeccionId", 1}, {"Nombre", "NORTE"}, {"estado", "A"}});
        sur = crearFila("Secciones", "SeccionId", {{"SeccionId", 2}, {"Nombre", "SUR"}, {"estado", "A"}});
        garcia = crearFila("Vendedores", "Vendedorid", {{"Vendedorid", 1}, {"Nombre", "GARCIA"}, {"estado", "A"}});
        lopez = crearFila("Vendedores", "Vendedorid", {{"Vendedorid", 2}, {"Nombre", "LOPEZ"}, {"estado", "A"}});
        crearFila("Rubros", "RubroId", {{"RubroId", 1}, {"Nombre", "TRANSPORTES RIVAS"}});
        crearFila("Rubros", "RubroId", {{"RubroId", 2}, {"Nombre", "COMERCIOS"}});
        crearFila("RamaActividad", "RamaActividadId", {{"RamaActividadId", 1}, {"Nombre", "AGRO"}});
        crearFila("RamaActividad", "RamaActividadId", {{"RamaActividadId", 2}, {"Nombre", "COMERCIO"}});
        crearFila("AFIPProvincias", "AFIPProvinciaId", {{"AFIPProvinciaId", 3}, {"Nombre", "CORDOBA"}, {"Codigo", "3"}});
        crearFila("AFIPProvincias", "AFIPProvinciaId", {{"AFIPProvinciaId", 21}, {"Nombre", "SANTA FE"}, {"Codigo", "21"}});
        crearFila("Rangos", "RangoId", {{"RangoId", 1}, {"Nombre", "RANGO BAJO"}, {"Desde", 1}, {"Hasta", 10}});
        crearFila("Rangos", "RangoId", {{"RangoId", 2}, {"Nombre", "RANGO ALTO"}, {"Desde", 11}, {"Hasta", 100}});
        crearFila("SubListas", "SubListaId", {{"SubListaId", 1}, {"ListaId", 1}, {"nombre", "MAYORISTA"}});
        crearFila("SubListas", "SubListaId", {{"SubListaId", 2}, {"ListaId", 1}, {"nombre", "MINORISTA"}});

        alvarez = crearCliente(ClientePrueba("ALVAREZ JUAN").nro(1).categoria(socios).seccion(norte).vendedor(garcia)
                                   .columna("RubroID", 1).columna("AFIPProvinciaId", 21).columna("Localidad", "RAFAELA")
                                   .columna("RamoActividad", "AGRO").columna("AFIPResponsableId", 1).cuit("20-12345678-6")
                                   .columna("Calle", "SAN MARTIN").columna("Nro", 120).columna("CodPostal", "2300")
                                   .columna("Tel1", "3492-421100").columna("SubListaPrecioId", 1)
                                   .columna("FAlta", QDateTime(QDate(2020, 5, 4), QTime(0, 0))));
        benitez = crearCliente(ClientePrueba("BENITEZ ANA").nro(5).categoria(socios).seccion(sur).vendedor(lopez)
                                   .columna("RubroID", 2).columna("AFIPProvinciaId", 3).columna("Localidad", "CORDOBA")
                                   .columna("RamoActividad", "COMERCIO").columna("AFIPResponsableId", 6).cuit("27-22222222-5")
                                   .columna("Calle", "COLON").columna("SubListaPrecioId", 2));
        castro = crearCliente(ClientePrueba("CASTRO LUIS").nro(12).categoria(proveedores).seccion(norte).vendedor(garcia)
                                  .columna("RubroID", 1).columna("AFIPProvinciaId", 21).columna("Localidad", "RAFAELA")
                                  .columna("AFIPResponsableId", 1).cuit("30333333339").baja());
        diaz = crearCliente(ClientePrueba("DIAZ EVA").nro(3).categoria(proveedores).seccion(norte).vendedor(lopez)
                                .columna("AFIPProvinciaId", 21).columna("Localidad", "SUNCHALES").columna("AFIPResponsableId", 1)
                                .cuit("27-44444444-0").columna("Baja", QVariant()));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaVentanaPadron::TearDown();
    }
    /// Un texto esperado escrito a mano (tests/clients/esperados).
    static QByteArray Esperado(const QString& archivo) {
        QFile f(QStringLiteral(ERP_FUENTES "/tests/clients/esperados/") + archivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << archivo.toStdString();
        return f.readAll();
    }

    qint64 socios = 0, proveedores = 0, norte = 0, sur = 0, garcia = 0, lopez = 0;
    qint64 alvarez = 0, benitez = 0, castro = 0, diaz = 0;
};

} // namespace impresion_prueba
