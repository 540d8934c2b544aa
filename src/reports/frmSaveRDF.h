#pragma once
// frmSaveRDF ("Save Report Output"): guarda las páginas de la vista previa del diseñador como
// documento de reporte (.rdf, el que DocumentoPaginas guarda y abre). "..." elige el archivo;
// "&OK" no hace nada sin páginas o sin nombre, y si no guarda y cierra; "&Cancel" cierra. Una
// falla se muestra con su número y su texto y el diálogo sigue.
#include "PaginasReporte.h"
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmSaveRDF : public QDialog {
    Q_OBJECT
public:
    explicit frmSaveRDF(QWidget* padre = nullptr);
    /// Las páginas a guardar (las da quien abre el diálogo).
    void SetPaginas(const Reportes::DocumentoPaginas& paginas);

    QLineEdit* txtFilename = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Buscar();
    void Aceptar();

    Reportes::DocumentoPaginas paginas_;
    bool hayPaginas_ = false;
};
