#pragma once
// clsProyectos: los ítems proyectados de la tesorería (tabla Proyectos): lo que el tesorero espera
// cobrar o pagar sin comprobante todavía, con una descripción, un grupo (PConceptos), una fecha y
// un importe. Es la plantilla de registro sobre la definición de abajo; la pantalla "Proyectos"
// (FrmProyectos) la mantiene y "&Borrar" marca el ítem borrado: deja la grilla, la búsqueda y la
// proyección financiera (FrmProyecciones).
//
//   clsProyectos p;
//   p.Agregar();
//   p.SetCampos("Nombre", "Cuota préstamo");  p.SetCampos("PConceptoId", 3);
//   p.SetCampos("Fecha", QDate(2026, 3, 10)); p.SetCampos("Importe", "-150000");
//   p.grabar();
//
// Los grupos se agregan con AgregarConcepto (el botón "..." de la pantalla); nada los cambia ni
// los borra.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/clsRegistro.h"

class clsProyectos : public clsRegistro {
public:
    clsProyectos();
    /// La tabla, su búsqueda "Proyectos", su grilla (por descripción) y la pantalla.
    static const DefinicionMantenimiento& Definicion();
    /// Agrega el grupo `nombre` tal como se escribió (sin blancos en los extremos) en su propia
    /// transacción y devuelve su id; un nombre vacío no agrega nada y devuelve 0.
    static qint64 AgregarConcepto(const QString& nombre);
};
