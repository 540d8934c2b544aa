// La página "Picture" del control de imagen: muestra la imagen del control elegido, busca otro
// archivo y, al aplicar, el control lo carga.
#include "EntornoPrueba.h"
#include "platform/ucImage.h"
#include "reports/ppgImage.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PaginaImagen : public PruebaBase {
protected:
    QString Imagen(const QString& nombre, QColor color, int ancho) {
        QImage img(ancho, 10, QImage::Format_ARGB32);
        img.fill(color);
        const QString ruta = carpeta() + QLatin1Char('/') + nombre;
        img.save(ruta, "PNG");
        return ruta;
    }
};


TEST_F(PaginaImagen, EligeYAplicaLaImagenDelControl) {
    ucImage control;
    ASSERT_TRUE(control.LoadImageFromFile(Imagen("actual.png", Qt::red, 20)));
    ppgImage p;
    EXPECT_EQ(p.windowTitle(), QString("Picture"));
    EXPECT_EQ(p.txtFile->text(), QString("No file selected"));
    p.SelectionChanged({&control});
    EXPECT_EQ(p.txtFile->text(), QString("actual.png"));
    EXPECT_EQ(p.ucImage1->GetStream(), control.GetStream());   // la vista previa muestra la del control
    EXPECT_EQ(p.ucImage1->geometry(), QRect(16, 12, 325, 161));

    // Aplicar sin haber elegido nada no cambia nada; buscar y cancelar tampoco.
    p.ApplyChanges();
    dialogos().ResponderArchivo(QString());
    p.cmdBrowse->click();
    EXPECT_FALSE(p.Changed());
    EXPECT_EQ(control.GetFileName(), QString("actual.png"));

    const QString nueva = Imagen("nueva.png", Qt::blue, 30);
    dialogos().ResponderArchivo(nueva);
    p.cmdBrowse->click();
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().opciones, ppgImage::FiltroImagenes);
    EXPECT_EQ(p.txtFile->text(), QString("nueva.png"));
    EXPECT_TRUE(p.Changed());
    EXPECT_EQ(p.ucImage1->PictureWidth(), 30);   // la vista previa ya la muestra
    EXPECT_EQ(control.PictureWidth(), 20);       // el control, todavía no
    p.cmdAplicar->click();
    EXPECT_EQ(control.GetFileName(), QString("nueva.png"));
    EXPECT_EQ(control.PictureWidth(), 30);
    EXPECT_FALSE(p.Changed());

    // Un archivo que ya no existe no se toma.
    dialogos().ResponderArchivo(carpeta() + "/borrada.png");
    p.cmdBrowse->click();
    EXPECT_FALSE(p.Changed());
}

} // namespace
