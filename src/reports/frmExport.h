#pragma once
// frmExport ("Export"): el diálogo con que la vista previa del diseñador de reportes escribe sus
// páginas. Los mismos paneles que frmReportesExportar con sus propios textos y reglas: nada
// elegido de entrada (una versión PDF, una versión HTML o un formato de índice sin elegir se
// entregan como -1); el nombre del HTML es el prefijo tal cual y las carpetas son las de sus
// cajas (vacías: la carpeta del programa); la planilla entrega sus cajas y casillas tal cual; los
// botones de carpeta abren la elección de carpeta; una falla se muestra con su número y su texto
// y el diálogo sigue; después de escribir queda abierto para otra exportación.
#include "DialogoExportacion.h"

class QLabel;

class frmExport : public DialogoExportacion {
    Q_OBJECT
public:
    explicit frmExport(QWidget* padre = nullptr);

    QWidget* picBanner = nullptr;

protected:
    void AjustarFiltro(basExportarReporte::Filtro& f) override;
    void BotonCarpeta(bool imagenes) override;
    void Fallo(const QString& rutina) override;
    bool CerrarAlEscribir() const override { return false; }
};
