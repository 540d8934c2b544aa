#pragma once
// FrmReportes ("Reportes"): la pantalla de las definiciones de los reportes, que abre el ítem
// "Reportes" del menú Sistema. La plantilla de mantenimiento sobre clsReportes con el número
// (ReporteID, a la vista y sin edición), nombre, archivo del diseño, logo, fondo, impresora de red,
// impresora local y el tamaño de papel, elegido de la lista de ReportesPapel (se guarda su
// código). La grilla lista todas las definiciones, también las borradas. El botón 10
// "Diseñador de Reportes" abre el diseñador sin esperar: la pantalla sigue en uso.
#include "core/abm/FrmMantenimiento.h"

class QComboBox;
class QPushButton;

class FrmReportes : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmReportes(QWidget* padre = nullptr);

    /// El botón "Diseñador de Reportes" (CmdABM 10).
    QPushButton* CmdDisenador() const { return disenador_; }
    QComboBox* CmbPapel() const;

protected:
    std::unique_ptr<IRegistro> CrearClase() override;

private:
    void AbrirDisenador();
    QPushButton* disenador_ = nullptr;
};
