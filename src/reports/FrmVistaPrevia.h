#pragma once
// Vista previa de un reporte: las páginas armadas en el visor de páginas, con la barra de
// herramientas en castellano (imprimir y configurar la impresora, las del visor, guardar, exportar
// con el diálogo "Exportar Reporte" y salir). Se abre del ancho de la página al 100 % y al menos del
// de la barra en un renglón (dentro de la pantalla; si no entra, la barra sigue abajo).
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
    /// El tamaño al abrirse: el de la página al 100 % y al menos el de la barra en un renglón, dentro
    /// de la pantalla.
    void Dimensionar();

    rptReporte& rpt_;
    VisorPaginas* visor_ = nullptr;
};
