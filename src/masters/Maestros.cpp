#include "masters/Maestros.h"
#include "core/abm/Mantenimientos.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/sesion/basUsuarios.h"
#include "masters/FrmCategorias.h"
#include "masters/FrmDtoCategorias.h"
#include "masters/FrmSecciones.h"
#include "masters/frmOrdModelos.h"
#include "masters/frmVendedores.h"

ERP_REGISTRAR {
    Mantenimientos::Registrar(Maestros::Categorias(), [] { return new FrmCategorias(); });
    Mantenimientos::Registrar(Maestros::Secciones(), [] { return new FrmSecciones(); });
    Mantenimientos::Registrar(Maestros::Vendedores(), [] { return new frmVendedores(); });
    // Secciones y vendedores se asignan en el padrón de clientes: los gobierna su derecho.
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmSecciones"), QStringLiteral("mnuPadron"));
    Registro::DerechosVentanas().Registrar(QStringLiteral("frmVendedores"), QStringLiteral("mnuPadron"));
    // Marcas y modelos del taller: ningún ítem del menú las abre; se abren por su nombre desde la
    // caja de comandos de las utilidades, con el derecho de las herramientas.
    Mantenimientos::Registrar(Maestros::OrdMarcas(),
                              Maestros::GobernadaPor(QStringLiteral("frmOrdMarcas"), QStringLiteral("mnuHerramientas"),
                                                     [] { return new FrmSecciones(Maestros::OrdMarcas()); }));
    Mantenimientos::Registrar(Maestros::OrdModelos(),
                              Maestros::GobernadaPor(QStringLiteral("frmOrdModelos"), QStringLiteral("mnuHerramientas"),
                                                     [] { return new frmOrdModelos(); }));
    // Los descuentos de una parte los abre el padrón ("Cargar Descuentos"): su derecho los gobierna.
    Registro::Ventanas().Registrar(QStringLiteral("FrmDtoCategorias"),
                                   Maestros::GobernadaPor(QStringLiteral("FrmDtoCategorias"), QStringLiteral("mnuPadron"),
                                                          [] { return new FrmDtoCategorias(); }));
}

namespace Maestros {

Registro::FabricaVentana GobernadaPor(const QString& ventana, const QString& menu, Registro::FabricaVentana crear) {
    Registro::DerechosVentanas().Registrar(ventana, menu);
    return [ventana, menu, crear]() -> QWidget* {
        if (!basUsuarios::AccesoMenu(menu)) {
            Dialogos::Mensaje(QStringLiteral("El usuario no tiene permiso para abrir la ventana \"%1\".").arg(ventana),
                              Dialogos::Exclamacion);
            return nullptr;
        }
        return crear();
    };
}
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

// ---- clasificación de artículos: sin pantalla; las listas de líneas y rubros se limitan a la
// sección de artículos del usuario (clsLimitadoPorSeccion)

// Secciones de artículos (combustibles, ferretería, agroquímicos...): nombre, código, estado y la
// moneda de sus precios (SeccionMonedaId); CodigoVelut_Sec es el código de un catálogo externo.
// La grilla lista todas por código.
const DefinicionMantenimiento& Seccion() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsSeccion"),
        .tabla = QStringLiteral("Seccion"),
        .clave = QStringLiteral("Seccionid"),
        .sqlBusqueda = QStringLiteral("Select Seccionid,Nombre from Seccion order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre"),
        .camposBusqueda = QStringLiteral("Seccionid,Nombre"),
        .sqlGrilla = QStringLiteral("Select Seccionid,Nombre,Codigo from Seccion Order by 3, 1"),
    };
    return d;
}

// Líneas de artículos de una sección: nombre, código (único entre todas las secciones: los
// descuentos por categoría nombran la línea solo por él), comisión y cuenta contable de la línea.
const DefinicionMantenimiento& LineaArt() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsLineaArt"),
        .tabla = QStringLiteral("LineaArt"),
        .clave = QStringLiteral("LineaArtid"),
        .sqlBusqueda = QStringLiteral("Select LineaArtid,Nombre from LineaArt order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre"),
        .camposBusqueda = QStringLiteral("LineaArtid,Nombre"),
        .sqlGrilla = QStringLiteral("Select LineaArtid,Nombre,Codigo from LineaArt Order by 3, 1"),
    };
    return d;
}

// Rubros de artículos de una línea: nombre, código (único dentro de la línea) y la sección de la
// línea repetida en el rubro (las listas filtran por ella).
const DefinicionMantenimiento& RubroArt() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsRubroArt"),
        .tabla = QStringLiteral("RubroArt"),
        .clave = QStringLiteral("RubroArtid"),
        .sqlBusqueda = QStringLiteral("Select RubroArtid,Nombre from RubroArt order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre"),
        .camposBusqueda = QStringLiteral("RubroArtid,Nombre"),
        .sqlGrilla = QStringLiteral("Select RubroArtid,Nombre,Codigo from RubroArt Order by 3, 1"),
    };
    return d;
}

// ---- taller

// Marcas del taller (las de los artículos y de los artefactos de las órdenes de trabajo): nombre,
// código y estado. La grilla las lista por código; la búsqueda, por nombre.
const DefinicionMantenimiento& OrdMarcas() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsOrdMarcas"),
        .tabla = QStringLiteral("OT_Marcas"),
        .clave = QStringLiteral("MarcaId"),
        .sqlBusqueda = QStringLiteral("Select MarcaId,Nombre,codigo from OT_Marcas order by 2"),
        .tituloBusqueda = QStringLiteral("OT_Marcas"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre,codigo"),
        .camposBusqueda = QStringLiteral("MarcaId,Nombre,codigo"),
        .sqlGrilla = QStringLiteral("Select MarcaId,Nombre,Codigo from OT_Marcas Order by 3, 1"),
        .objeto = QStringLiteral("frmOrdMarcas"),
        .titulo = QStringLiteral("Marcas"),
        .controles = ControlesConEstado(QStringLiteral("MarcaId")),
        .anchos = {800, 4000, 1500},
    };
    return d;
}

// Modelos de cada marca: nombre, marca, código (numerado dentro de la marca), estado y la sección
// de artículos que limita la lista de modelos (clsOrdModelos).
const DefinicionMantenimiento& OrdModelos() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsOrdModelos"),
        .tabla = QStringLiteral("OT_Modelos"),
        .clave = QStringLiteral("ModeloId"),
        .sqlBusqueda = QStringLiteral("Select ModeloId,Nombre from OT_Modelos order by 2"),
        .tituloBusqueda = QStringLiteral("OT_Modelos"),
        .titulosBusqueda = QStringLiteral("Id#,Nombre"),
        .camposBusqueda = QStringLiteral("ModeloId,Nombre"),
        .sqlGrilla = QStringLiteral("Select ModeloId,Nombre,Codigo from OT_Modelos Order by 3, 1"),
        .objeto = QStringLiteral("frmOrdModelos"),
        .titulo = QStringLiteral("Modelos"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("ModeloId"), QString(), 0, 1620, 270, 1275},
            {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1995, 1710, 4260},
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 1995, 1245, 840},
            {QStringLiteral("Estado"), Control::Texto, QStringLiteral("estado"), QString(), 0, 1995, 2280, 300},
            {QStringLiteral("Marca"), Control::Busqueda, QStringLiteral("marcaid"), QStringLiteral("OT_Marcas"), 0, 1995, 750, 4215},
        },
        .anchos = {800, 4000, 1500},
    };
    return d;
}

// ---- códigos postales: sin pantalla; cada código con su localidad (tabla Localidades, datos de
// la instalación). La búsqueda y la grilla muestran solo los códigos con localidad.
const DefinicionMantenimiento& CodigosPostales() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsCodigosPostales"),
        .tabla = QStringLiteral("CodigosPostales"),
        .clave = QStringLiteral("CodigoPostalId"),
        .sqlBusqueda = QStringLiteral("Select CodigoPostalId,C.Nombre as CP,L.Nombre as Localidad from CodigosPostales C "
                                      "inner join Localidades L on C.LocalidadId = L.LocalidadId order by 2, 1"),
        .tituloBusqueda = QStringLiteral("CodigosPoslales"),
        .titulosBusqueda = QStringLiteral("Id#,CodigoPostal,Localidad"),
        .camposBusqueda = QStringLiteral("CodigoPostalId,CP,Localidad"),
        .sqlGrilla = QStringLiteral("Select CodigoPostalID,C.Nombre as CodigoPostal,L.Nombre as Localidad from CodigosPostales C "
                                    "inner join Localidades L on C.LocalidadId = L.LocalidadId order by 2, 1"),
    };
    return d;
}

} // namespace Maestros
