#include "masters/Maestros.h"
#include "core/abm/Mantenimientos.h"
#include "core/base/Registro.h"
#include "masters/FrmCategorias.h"
#include "masters/FrmSecciones.h"
#include "masters/frmVendedores.h"

ERP_REGISTRAR {
    Mantenimientos::Registrar(Maestros::Categorias(), [] { return new FrmCategorias(); });
    Mantenimientos::Registrar(Maestros::Secciones(), [] { return new FrmSecciones(); });
    Mantenimientos::Registrar(Maestros::Vendedores(), [] { return new frmVendedores(); });
    // Secciones y vendedores se asignan en el padrón de clientes: los gobierna su derecho.
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmSecciones"), QStringLiteral("mnuPadron"));
    Registro::DerechosVentanas().Registrar(QStringLiteral("frmVendedores"), QStringLiteral("mnuPadron"));
}

namespace Maestros {
namespace {

// Código, descripción, código visible y el cuadro de una letra del estado (la pantalla pone al
// lado la lista "A - Activo" / "B - Baja").
std::vector<DefControl> ControlesConEstado(const QString& clave) {
    return {
        {QStringLiteral("Código"), Control::Texto, clave, QString(), 0, 1620, 270, 1275},
        {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 2730, 1590, 4260},
        {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 2715, 1125, 840},
        {QStringLiteral("Estado"), Control::Texto, QStringLiteral("estado"), QString(), 0, 2760, 2160, 300},
    };
}

} // namespace

// Categorías de los clientes: nombre, código, la cuenta contable de las cuentas corrientes de sus
// clientes (CuentaContableId, y CuentaContableAId que lee tesorería) y las tasas de interés
// mensuales en por ciento (TasaDebito para los saldos deudores vencidos, TasaCredito para los
// acreedores). La grilla muestra código, categoría y la cuenta; el doble clic abre la categoría
// por el valor numérico de su código ("007" abre el código 7).
const DefinicionMantenimiento& Categorias() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsCategorias"),
        .tabla = QStringLiteral("Categorias"),
        .clave = QStringLiteral("CategoriaId"),
        .sqlBusqueda = QStringLiteral("Select CategoriaId,Nombre from Categorias order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Categoria"),
        .camposBusqueda = QStringLiteral("CategoriaId,Nombre"),
        // Código, categoría, código y nombre de la cuenta; sin cuenta, las dos vacías.
        .sqlGrilla = QStringLiteral("SELECT Categorias.Codigo AS Codigo, Categorias.Nombre AS Categoria, "
                                    "PlanCuentas.Codigo AS Cuenta, PlanCuentas.Nombre AS Nombre FROM Categorias "
                                    "LEFT JOIN PlanCuentas ON Categorias.CuentaContableId = PlanCuentas.CuentaContableId "
                                    "ORDER BY Categorias.Nombre, Categorias.CategoriaId"),
        .objeto = QStringLiteral("FrmCategorias"),
        .titulo = QStringLiteral("Categorías"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("CategoriaId"), QString(), 0, 1620, 270, 1275},
            {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 2970, 1710, 4260},
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 2955, 1245, 840},
            {QStringLiteral("% Interes Saldo Deudor"), Control::Texto, QStringLiteral("TasaDebito"), QString(), 0, 3000, 2880, 720},
            {QStringLiteral("% Interes Saldo Acreedor"), Control::Texto, QStringLiteral("TasaCredito"), QString(), 0, 6300, 2880, 720},
            {QStringLiteral("Cuenta Contable"), Control::Busqueda, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentas"), 0, 2970, 2145, 2115},
        },
        .anchos = {800, 4000, 1500, 5000},
        .columnaGrilla = QStringLiteral("Codigo"),
    };
    return d;
}

// Secciones o zonas del padrón: nombre, código, estado ("A" activa, "B" de baja) y los datos que
// leen los listados, las planillas de cobranza, las comisiones y el intercambio con las oficinas
// (Localidad, OficinaId, GRUPOSECCION, bajpro, PjeVenta, MaxBomba, MaxOtros).
const DefinicionMantenimiento& Secciones() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsSecciones"),
        .tabla = QStringLiteral("Secciones"),
        .clave = QStringLiteral("Seccionid"),
        .sqlBusqueda = QStringLiteral("Select Seccionid,Nombre,codigo from Secciones order by 2"),
        .tituloBusqueda = QStringLiteral("Secciones"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre,codigo"),
        .camposBusqueda = QStringLiteral("Seccionid,Nombre,codigo"),
        .sqlGrilla = QStringLiteral("Select Seccionid,Codigo,Nombre from Secciones Order by 3, 1"),
        .objeto = QStringLiteral("FrmSecciones"),
        .titulo = QStringLiteral("Secciones - Zonas"),
        .solapas = {QStringLiteral("Zonas"), QStringLiteral("Datos")},
        .controles = ControlesConEstado(QStringLiteral("SeccionId")),
        .anchos = {800, 4000, 1500},
    };
    return d;
}

// Vendedores: nombre, código y estado ("A" activo, "B" de baja). Los supervisores (tipo "S")
// contestan las claves de supervisor con su clave (`pass`, guardada como hash), de su sección
// (seccionid); zonaid es la zona del vendedor. Esas cuatro columnas no las cambia ninguna
// pantalla: como la grabación manda solo las columnas cambiadas, quedan como estaban.
const DefinicionMantenimiento& Vendedores() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsVendedores"),
        .tabla = QStringLiteral("Vendedores"),
        .clave = QStringLiteral("Vendedorid"),
        .sqlBusqueda = QStringLiteral("Select Vendedorid,Nombre,codigo from Vendedores order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre,codigo"),
        .camposBusqueda = QStringLiteral("Vendedorid,Nombre,codigo"),
        .sqlGrilla = QStringLiteral("Select Vendedorid,Codigo,Nombre from Vendedores Order by 3, 1"),
        .nombre = QStringLiteral("FrmVendedores"),
        .objeto = QStringLiteral("frmVendedores"),
        .titulo = QStringLiteral("Vendedores"),
        .controles = ControlesConEstado(QStringLiteral("Vendedorid")),
        .anchos = {800, 4000, 1500},
    };
    return d;
}

} // namespace Maestros
