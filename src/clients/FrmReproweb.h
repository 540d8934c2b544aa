#pragma once
// FrmReproweb ("Reproweb"): el padrón contra la lista de CUIT apócrifos que publica la AFIP. La
// abre el botón "Cuit Apocrifos" del padrón (o su nombre, con el derecho de mnuPadron).
//
// Cada vez que se activa (al abrirse y cada vez que se vuelve a ella desde otra ventana del
// programa; no al cerrar un mensaje propio) baja la lista por HTTPS con el certificado
// verificado: "https://" + el valor de la instalación ServidorReproweb +
// "/genericos/facturasApocrifas/download/facacop.txt" (ArchivoCAReproweb: una autoridad propia,
// opcional). La guarda como "c:\reproweb.txt" de la instalación (basGeneral::RutaLocal), la pone
// en "Archivo" y procesa. Sin servidor configurado ("No está configurado el servidor de la
// lista") o si la descarga falla o llega vacía ("No se pudo descargar la lista de la AFIP") la
// copia anterior queda como estaba y no se procesa sola: "Procesar" la usa si está.
//
// "Procesar" lista en la lista de resultados las partes de la lista publicada en el mes del
// "Periodo" con comprobantes "A" en el libro de IVA de ese mes (clsClientes::Reproweb). "..."
// elige otro archivo de la lista.
#include <QPointer>
#include <QWidget>
#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QWindow;

class FrmReproweb : public QWidget {
    Q_OBJECT
public:
    explicit FrmReproweb(QWidget* padre = nullptr);

    /// La ruta de la lista en la AFIP.
    static const QString RutaLista;

    /// Baja la lista y, si llegó, la guarda, la pone en "Archivo" y procesa (lo que hace cada
    /// activación). false si no se pudo bajar (ya avisado).
    bool Descargar();
    /// "Procesar".
    void Procesar();

    std::array<QLineEdit*, 1> TxtData{};     // "Archivo"
    std::array<QDateEdit*, 1> DTPData{};     // "Periodo"
    std::array<QPushButton*, 3> CmdData{};   // 0 "Salir", 1 "...", 2 "Procesar"
    std::array<QListWidget*, 1> lst{};       // resultados

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    /// Una activación de la ventana: baja la lista y procesa (sin volver a entrar).
    void Activada();
    void ElegirArchivo();

    QPointer<QMdiSubWindow> sub_;        // el marco de la ventana principal, si la tiene
    QPointer<QMdiSubWindow> anterior_;   // la última ventana del programa que estuvo activa
    QPointer<QWindow> ultimaVentana_;    // suelta: la última ventana (no mensaje) con el foco
    bool atendiendo_ = false;
    bool conectada_ = false;
};
