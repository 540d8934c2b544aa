#pragma once
// La ventana de mensajes del programa: texto en negrita y botones con leyendas en castellano.
#include <QDialog>
#include <QString>
#include <array>

class QFontMetrics;
class QLabel;
class QPushButton;
class QCheckBox;

class FrmMsg : public QDialog {
    Q_OBJECT
public:
    /// Disposición calculada de la ventana (medidas en twips), según el mensaje y el código.
    struct Disposicion {
        int lineas = 0;
        int altoEtiqueta = 0;
        int topControles = 960;
        int altoVentana = 0;
        struct Boton { bool visible = false; QString caption; int tag = 0; int left = 0; };
        std::array<Boton, 3> botones;
        struct Casilla { bool visible = false; QString caption; int width = 0; };
        std::array<Casilla, 2> casillas;
        int predeterminado = 0;   // lugar (0 a 2) del botón que toma el foco y responde a Enter; -1 = ninguno
        int icono = 0;            // 0, 16, 32, 48 o 64 (no elige dibujo)
    };
    /// Calcula la disposición; lanza ErrorErp con origen "frmMsg.mostrar" si el código 100 no
    /// trae la coma que separa las dos opciones.
    static Disposicion Disponer(const QString& mensaje, int codigo, const QString& opciones);
    /// El texto con cada palabra más ancha que `ancho` en esa letra (la ruta de un archivo) partida en
    /// tramos que entran: se corta después de "/", "\\", "_", "-", ".", ... y, un tramo que igual no
    /// entra, donde se llena el renglón. Los cortes son espacios de ancho cero: no se ven.
    static QString PartirPalabrasLargas(const QString& texto, const QFontMetrics& letra, int ancho);

    /// Muestra la ventana modal y devuelve el código elegido (0 si se cerró con la X).
    /// Texto vacío = un blanco; código 0 = 32. Titulo vacío = el nombre de la empresa.
    static int Mostrar(const QString& mensaje, int codigo, const QString& titulo, const QString& opciones);

    /// Nombre de la empresa para el título de la ventana (lo fija el objeto sistema).
    static void SetEmpresa(const QString& empresa);
    static QString Empresa();

    int respuesta = 0;

    explicit FrmMsg(QWidget* padre = nullptr);
    void mostrar(const QString& mensaje, int codigo, const QString& titulo, const QString& opciones);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* lbl_;
    std::array<QPushButton*, 3> CmdDatos_{};
    std::array<QCheckBox*, 2> Chk_{};
    int predeterminado_ = -1;
};
