#pragma once
// FrmProyectos ("Proyectos"): el mantenimiento de los ítems proyectados (clsProyectos) sobre la
// plantilla FrmMantenimiento. La abre el botón "Agregar Proyección" de la proyección financiera y
// la gobierna el ítem "Proyectos Financieros" (mnuProyectosFinancieros). Lo propio: el grupo se
// elige en la búsqueda de PConceptos (una tecla en el cuadro la abre con esa letra) y el botón
// "..." (CmdAux(0)) agrega un grupo nuevo con el nombre que se escribe en "Ingrese el nuevo
// concepto para proyectar"; una respuesta vacía no agrega nada.
#include "core/abm/FrmMantenimiento.h"

class QPushButton;

class FrmProyectos : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmProyectos(QWidget* padre = nullptr);

    /// El botón "..." del grupo: pide el nombre del grupo nuevo y lo agrega.
    void NuevoConcepto();

    std::vector<QPushButton*> CmdAux;

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    /// Después de "&Borrar" la grilla se recarga: el ítem borrado sale de ella.
    void DespuesDePulsar(int indice) override;
};
