#pragma once
// Control de imagen: muestra una imagen (PNG con transparencia, JPEG, GIF, BMP, TIFF, íconos)
// con opacidad, brillo, contraste, escala de grises, espejos, giro y cinco modos de colocación,
// y puede limitar la zona del mouse a los píxeles visibles de la imagen. Guarda los bytes de la
// imagen tal como se cargaron y los escribe con las demás propiedades de la ventana que lo
// contiene, así la ventana lleva sus imágenes sin archivos aparte. También carga en ejecución
// desde un archivo, desde los recursos del programa, desde bytes o desde una dirección web
// (en segundo plano, con barra de avance opcional).
//
// El control no tiene fondo propio: se dibuja sobre la superficie de su contenedor.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <optional>

class QMimeData;
class QPainter;

class ucImage : public QWidget {
    Q_OBJECT
public:
    /// Modos de colocación (ScaleMode).
    enum Escala {
        TamanoImagen = 0,   // la imagen en su tamaño; el control toma el tamaño de la imagen
        Estirar = 1,        // la imagen ocupa todo el control
        AchicarSiNoEntra = 2,   // centrada; se achica (sin deformar) solo si no entra
        Ajustar = 3,        // centrada, agrandada o achicada hasta que entra entera
        Cubrir = 4          // centrada, cubre todo el control (lo que sobra se corta)
    };

    // Nombres de las propiedades guardadas con la ventana.
    static constexpr const char* PropBytes = "bvData";
    static constexpr const char* PropHayBytes = "bData";
    static constexpr const char* PropArchivo = "Filename";
    static constexpr const char* PropEscala = "eScale";
    static constexpr const char* PropContraste = "lContrast";
    static constexpr const char* PropBrillo = "lBrightness";
    static constexpr const char* PropAlfa = "lAlpha";
    static constexpr const char* PropGrises = "bGrayScale";
    static constexpr const char* PropAngulo = "lAngle";
    static constexpr const char* PropEspejoH = "bFlipH";
    static constexpr const char* PropEspejoV = "bFlipV";
    static constexpr const char* PropRegion = "bUseGraficRegion";
    static constexpr const char* PropHabilitado = "Enabled";

    /// Servicio de descargas que instala el programa. Corre la descarga en segundo plano y
    /// llama a `progreso` y a `fin` en el hilo de las ventanas; devuelve false si no pudo
    /// empezar. `usarCache` false pide una copia nueva.
    using FuncionProgreso = std::function<void(qint64 esperados, qint64 leidos)>;
    using FuncionFin = std::function<void(bool ok, const QByteArray& bytes)>;
    using Descargador = std::function<bool(const QString& url, bool usarCache, FuncionProgreso progreso, FuncionFin fin)>;
    static void SetDescargador(Descargador d);
    /// Mensaje del cuadro "About" (el programa lo pasa por su ventana de mensajes).
    using Aviso = std::function<void(const QString& texto, const QString& titulo)>;
    static void SetAviso(Aviso a);

    explicit ucImage(QWidget* padre = nullptr);
    ~ucImage() override;

    void About();

    bool UseGraficRegion() const { return usarRegion_; }
    void SetUseGraficRegion(bool v);
    bool FlipHorizontal() const { return espejoH_; }
    void SetFlipHorizontal(bool v);
    bool FlipVertical() const { return espejoV_; }
    void SetFlipVertical(bool v);
    bool GrayScale() const { return grises_; }
    void SetGrayScale(bool v);
    int ScaleMode() const { return escala_; }
    void SetScaleMode(int v);
    int Brightness() const { return brillo_; }
    void SetBrightness(int v);
    int Contrast() const { return contraste_; }
    void SetContrast(int v);
    int Alpha() const { return alfa_; }
    void SetAlpha(int v);
    int Angle() const { return angulo_; }
    void SetAngle(int v);
    int PictureWidth() const { return anchoImagen_; }
    int PictureHeight() const { return altoImagen_; }
    /// El control toma el mouse y el teclado.
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool v);

    /// Vuelve a dibujar; con UseGraficRegion también rearma la región de la forma.
    void Refresh();
    /// Dibuja la imagen con todos sus efectos donde se pida; un ancho o alto 0 es el de la
    /// imagen. true si la dibujó.
    bool PaintPicture(QPainter* lhDC, int dstX, int dstY, int dstWidth = 0, int dstHeight = 0, int SrcX = 0,
                      int SrcY = 0, int srcWidth = 0, int srcHeight = 0);
    /// Ícono hecho con la imagen actual (nulo sin imagen).
    QIcon IconHandle();
    /// Copia de los bytes guardados de la imagen.
    QByteArray GetStream() const { return datos_; }
    /// Decodifica los bytes; si son una imagen pasan a ser los guardados. Si no, queda todo como
    /// estaba (también la imagen que se muestra).
    bool LoadImageFromStream(const QByteArray& bvStream);
    /// Escribe los bytes guardados (el archivo tal como se cargó, sin efectos) como contenido
    /// entero del archivo. false si no hay imagen o no se pudo escribir.
    bool SaveToFile(const QString& sFile) const;
    QString GetFileName() const { return archivo_; }
    /// Lee el archivo entero. false si no se pudo leer (o está vacío) y entonces nada cambia;
    /// true si se leyó, aunque sus bytes no sean una imagen (entonces se sigue mostrando la
    /// imagen anterior).
    bool LoadImageFromFile(const QString& sFile);
    /// Imagen de los recursos del programa: ":/" + sección + "/" + identificador.
    bool LoadImageFromRes(const QString& ResIndex, const QString& ResSection);
    /// Mapa de trabajo de 32 bits (transparente) con que se arma la región. false para un ancho
    /// negativo, un alto 0 o un tamaño que desborda.
    bool InitializeDIB(int Width, int Height);
    /// Región de los píxeles de 32 bits (filas de abajo hacia arriba) cuyo alfa no es 0: un
    /// rectángulo de un píxel de alto por tramo de cada fila. Sin región para tamaños <= 0.
    static std::optional<QRegion> iparseCreateShapedRegion(const uchar* BitsPointer, int Width, int Height);
    /// Descarga en segundo plano la imagen de la dirección (a una sin protocolo se le pone
    /// "http://"). true si la descarga empezó; el resultado llega con DownloadComplete o
    /// DownloadError.
    bool LoadImageFromURL(const QString& sURL, bool UseCache = true, bool DrawProgress = false);
    /// El cursor está sobre el control (dentro de la forma si hay región) y ninguna otra
    /// ventana lo tapa.
    bool IsMouseInArea() const;

    /// Propiedades guardadas: las lee la ventana al cargarse y las escribe al guardarse.
    void ReadProperties(const QVariantMap& bolsa);
    QVariantMap WriteProperties() const;

    /// Dónde se dibuja una imagen de `imagen` en un control de `control` según el modo.
    static QRect Colocacion(int modo, QSize control, QSize imagen);
    /// La dirección que se descarga.
    static QString UrlDescarga(const QString& sURL);
    /// La región de la forma en uso (ninguna sin UseGraficRegion o sin píxeles visibles).
    std::optional<QRegion> RegionForma() const { return region_; }
    /// La imagen tal como se dibuja en el control ahora (transparente donde no hay imagen).
    QImage Dibujado();

signals:
    void Click(int Button);
    void DblClick(int Button);
    void MouseExit();
    void MouseEnter();
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseDown(int Button, int Shift, float X, float Y);
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void OLEDragDrop(const QMimeData* Data, int Effect, int Button, int Shift, float X, float Y);
    void OLEDragOver(const QMimeData* Data, int Effect, int Button, int Shift, float X, float Y, int State);
    void DownloadProgress(qint64 BytesMax, qint64 BytesLeidos);
    void DownloadComplete();
    void DownloadError();
    /// Una propiedad guardada cambió: la ventana tiene algo nuevo que guardar.
    void PropertyChanged(const QString& nombre);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool Decodificar(const QByteArray& bytes);
    /// Decodifica de nuevo los bytes guardados (así los espejos nunca se acumulan).
    void Redecodificar();
    bool DibujarImagen(QPainter& p, const QRectF& destino, QRect origen);
    void AjustarTamano();
    void ArmarRegion();
    bool RegionEnUso() const { return usarRegion_ && region_.has_value(); }
    bool Admite(const QPointF& punto) const;
    bool EnArea(const QPoint& global) const;
    void Cambio(const char* propiedad);
    void Sondear();
    void PintarAvance(QPainter& p);
    void AlAvanzar(qint64 esperados, qint64 leidos);
    void AlTerminar(bool ok, const QByteArray& bytes);

    QByteArray datos_;
    QString archivo_;
    QImage imagen_;
    int anchoImagen_ = 0, altoImagen_ = 0;
    int escala_ = 0;
    int contraste_ = 0;
    int brillo_ = 0;
    int alfa_ = 100;
    bool grises_ = false;
    int angulo_ = 0;
    bool espejoH_ = false, espejoV_ = false;
    bool usarRegion_ = false;
    std::optional<QRegion> region_;
    QImage trabajo_;
    bool dentro_ = false;
    bool dobleClic_ = false;
    int botones_ = 0;
    QTimer sondeo_;
    struct Avance {
        qint64 esperados = 0, leidos = 0;
    };
    std::optional<Avance> avance_;
    bool dibujarAvance_ = false;
    quint64 descarga_ = 0;
};
