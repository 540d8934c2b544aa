/*
 * Asks for a file name and writes a set of report pages to it. The caller must hand over the pages
 * with SetPaginas before showing the dialog; Buscar only fills in the name, and Aceptar does the
 * writing.
 */
#include "frmSaveRDF.h"
#include "basReportes.h"
#include "core/base/Dialogos.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


// Fixed positions in a window of fixed size, so a new control means adjusting the coordinates by
// hand.
frmSaveRDF::frmSaveRDF(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmSaveRDF"));
    setWindowTitle(QStringLiteral("Save Report Output"));
    setModal(true);
    auto* rotulo = new QLabel(QStringLiteral("&File Name"), this);
    rotulo->setGeometry(8, 12, 100, 21);
    txtFilename = new QLineEdit(this);
    txtFilename->setObjectName(QStringLiteral("txtFilename"));
    txtFilename->setGeometry(8, 34, 330, 23);
    rotulo->setBuddy(txtFilename);
    btnBrowse = new QPushButton(QStringLiteral("..."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setGeometry(344, 34, 28, 23);
    auto* opciones = new QGroupBox(QStringLiteral("&Options"), this);
    opciones->setObjectName(QStringLiteral("fraOptions"));
    opciones->setGeometry(8, 66, 364, 70);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter in the name box presses this button.
    btnOK->setDefault(true);
    btnOK->setGeometry(212, 146, 76, 26);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(296, 146, 76, 26);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(380, 180);
}

// Keeps its own copy, so later changes to the caller's pages do not affect what is saved. The flag
// records that pages were given, even if the document has none inside.
void frmSaveRDF::SetPaginas(const Reportes::DocumentoPaginas& paginas) {
    paginas_ = paginas;
    hayPaginas_ = true;
}

void frmSaveRDF::Buscar() {
    try {
        const QString r = Dialogos::Archivo(QStringLiteral("Guardar documento de reporte"), QString(),
                                            QStringLiteral("Documento de Reporte (*.RDF)|*.rdf"), true);
        // Cancelling returns an empty name, and the text already typed stays.
        if (!r.isEmpty()) txtFilename->setText(r);
    } catch (...) {
        basReportes::MostrarFalla(QStringLiteral("Error browsing for file"));
    }
}

void frmSaveRDF::Aceptar() {
    try {
        // With nothing to save or no name, the dialog stays open without a message.
        if (!hayPaginas_ || txtFilename->text().isEmpty()) return;
        paginas_.Guardar(txtFilename->text());
        // Reached only if Guardar did not throw, so an accepted result means the write returned
        // normally; after a failure the dialog remains for another try.
        accept();
    } catch (...) {
        basReportes::MostrarFalla(QStringLiteral("Error Saving RDF File"));
    }
}
