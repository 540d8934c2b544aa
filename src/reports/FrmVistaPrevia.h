#pragma once
// Vista previa de un reporte: las páginas armadas en el visor de páginas, con la barra de
// herramientas en castellano (imprimir y configurar la impresora, las del visor, guardar, exportar
// con el diálogo "Exportar Reporte" y salir).
#include <QDialog>

class QToolBar;
class VisorPaginas;
class rptReporte;

class FrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    FrmVistaPrevia(rptReporte& reporte, QWidget* padre = nullptr);
    ~FrmVistaPrevia() override;
    QToolBar* Barra() const;
    int PaginaActual() const;
    void IrAPagina(int pagina, bool historial = true);
    VisorPaginas* Visor() const { return visor_; }

private:
    void Click(const QString& titulo);

    rptReporte& rpt_;
    VisorPaginas* visor_ = nullptr;
};
