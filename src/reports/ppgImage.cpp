/*
 * Lets the user replace the picture of an image control, with a preview before anything changes.
 * SelectionChanged sets the control being edited, cmdBrowse_Click loads the chosen file only into
 * the preview ucImage1 and remembers it in ruta_, and ApplyChanges loads that file into the
 * control. Until a control is selected and a file is chosen, applying has no effect.
 */
#include "ppgImage.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "platform/ucImage.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const QString ppgImage::FiltroImagenes = QStringLiteral(
    "Pictures (*.bmp *.gif *.jpg *.jpeg *.png *.dib *.rle *.jpe *.jfif *.emf *.wmf *.tif *.tiff *.ico *.cur)");

ppgImage::ppgImage(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("ppgImage"));
    setWindowTitle(QStringLiteral("Picture"));
    constexpr int tw = basGeneral::TwipsPorPixel;
    // Measures are in twips and divided as integers, which drops fractions; at 15 twips to the
    // pixel this gives 357 by 260.
    setFixedSize(5355 / tw, 3900 / tw);

    ucImage1 = new ucImage(this);
    ucImage1->setObjectName(QStringLiteral("ucImage1"));
    ucImage1->SetScaleMode(ucImage::AchicarSiNoEntra);

    lblArchivo = new QLabel(QStringLiteral("Filename:"), this);
    txtFile = new QLineEdit(QStringLiteral("No file selected"), this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    // Stays disabled until a file is picked; SelectionChanged and ApplyChanges disable it again.
    cmdAplicar->setEnabled(false);

    // La vista previa va arriba, en su lugar fijo; el archivo y los botones, debajo.
    const int arriba = (180 + 2415) / tw + 10;
    lblArchivo->setGeometry(240 / tw, arriba + 4, 70, 22);
    txtFile->setGeometry(240 / tw + 72, arriba, 5115 / tw - 72 - 90, 24);
    cmdBrowse->setGeometry(5115 / tw - 84, arriba, 84, 24);
    auto* botones = new QWidget(this);
    auto* fila = new QHBoxLayout(botones);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addStretch();
    fila->addWidget(cmdAceptar);
    fila->addWidget(cmdCancelar);
    fila->addWidget(cmdAplicar);
    botones->setGeometry(240 / tw, arriba + 34, 5115 / tw - 240 / tw, 28);
    ucImage1->setGeometry(240 / tw, 180 / tw, 4875 / tw, 2415 / tw);

    // Wrapped in a handler of its own so that a failure while browsing is dealt with inside the
    // slot instead of escaping into Qt's event loop. ERP_MANEJAR supplies the catch that goes with
    // the try.
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        try {
            cmdBrowse_Click();
        }
        ERP_MANEJAR(QStringLiteral("ppgImage.cmdBrowse_Click"))
    });
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { ApplyChanges(); });
    // Applies and then closes; with no file chosen it only closes.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        ApplyChanges();
        accept();
    });
    // Only closes: a picture already applied with the Aplicar button is not put back.
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Works on the first control of the selection and ignores the others. The pending file is cleared
// first, so a picture chosen for one control cannot be applied to the next. With an empty
// selection control_ becomes null and ApplyChanges does nothing.
void ppgImage::SelectionChanged(const QList<ucImage*>& seleccion) {
    control_ = seleccion.isEmpty() ? nullptr : seleccion.first();
    ruta_.clear();
    cambiada_ = false;
    cmdAplicar->setEnabled(false);
    if (!control_) return;
    const QString nombre = control_->GetFileName();
    txtFile->setText(nombre.isEmpty() ? QStringLiteral("No file selected") : nombre);
    ucImage1->LoadImageFromStream(control_->GetStream());
    ucImage1->setGeometry(240 / basGeneral::TwipsPorPixel, 180 / basGeneral::TwipsPorPixel,
                          4875 / basGeneral::TwipsPorPixel, 2415 / basGeneral::TwipsPorPixel);
}

void ppgImage::cmdBrowse_Click() {
    const QString ruta = Dialogos::Archivo(windowTitle(), QString(), FiltroImagenes);
    // Cancelling or naming something that is not an existing file keeps the previous choice.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
    // The full path is kept for loading, while the box shows only the file name.
    ruta_ = ruta;
    txtFile->setText(QFileInfo(ruta).fileName());
    cambiada_ = true;
    cmdAplicar->setEnabled(true);
    ucImage1->LoadImageFromFile(ruta);
}

void ppgImage::ApplyChanges() {
    // Tests the path and not cambiada_. As ruta_ is kept after applying, Aceptar following Aplicar
    // loads the same file once more.
    if (ruta_.isEmpty() || !control_) return;
    control_->LoadImageFromFile(ruta_);
    cambiada_ = false;
    cmdAplicar->setEnabled(false);
}
