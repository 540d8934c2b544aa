#pragma once
// frmReportesExportar ("Exportar Reporte"): el diálogo con que el servidor de reportes exporta
// cuando quien pide la exportación no nombra el formato (clsReportServer::ExportReport con el
// tipo vacío; lo instala basReportes::SetDialogoExportar al cargarse la biblioteca) y el que abre
// la herramienta "Exportar" de la vista previa de cualquier reporte. Corre el reporte (desde la
// vista previa toma las páginas ya armadas), propone su Tag como título del HTML y empieza en el
// formato RTF.
//
// Lo propio frente a frmExport: los textos en castellano y la imagen del formato; las versiones
// PDF "1", HTML "1", calidad "75", índice "0" y planilla "8.x" elegidas de entrada; el nombre del
// HTML es una ruta completa que se parte en la última barra de carpeta (lo de después es el
// prefijo; lo de antes, con la barra, la carpeta de las páginas y de las imágenes, que se escribe
// en las dos cajas); el espacio de borde y el ancho mínimo de columna de la planilla llevan 100
// twips más y nunca saltos de página ni varias hojas; los botones de carpeta vacían su caja; una
// falla va al manejador de errores; se cierra después de escribir.
#include "DialogoExportacion.h"

class QLabel;
class rptReporte;

class frmReportesExportar : public DialogoExportacion {
    Q_OBJECT
public:
    explicit frmReportesExportar(QWidget* padre = nullptr);
    /// Corre el reporte, guarda sus páginas, pone su Tag como título del HTML, elige el formato 0
    /// y muestra el diálogo (modal). Devuelve 0.
    int ExportReport(rptReporte& Report);
    /// Prepara el diálogo como ExportReport sin mostrarlo (las pruebas lo muestran ellas).
    void Preparar(rptReporte& Report);

    QLabel* picFormato = nullptr;
    QLabel* lblDesc = nullptr;

protected:
    void AjustarFiltro(basExportarReporte::Filtro& f) override;
    void BotonCarpeta(bool imagenes) override;
    void Fallo(const QString& rutina) override;
    bool CerrarAlEscribir() const override { return true; }
    void FormatoMostrado(int indice) override;
};
