#pragma once
// "Carta": procesador de texto chico para las cartas que acompañan un comprobante (por ejemplo
// el plan de cuotas de un préstamo). Quien la abre completa sus valores públicos (cliente,
// domicilio, importes, cuotas, fechas y cada uno en letras) y la muestra; el usuario abre una
// plantilla RTF y cada marcador "@" + nombre del valor + "@" se reemplaza por el valor. Después
// se le da formato (fuente, tamaño, negrita, cursiva, subrayado, tachado, colores, resaltado,
// alineación, viñetas), se busca texto, se graba como RTF con un nombre armado con el cliente y
// el préstamo, y se imprime con los números de página.
//
// Los valores entran al RTF escapados: ningún dato del cliente cambia el formato de la carta.
// Un marcador cuyo valor está vacío queda escrito como está; uno cortado por un cambio de formato
// en la plantilla no se reemplaza.
#include "core/base/Importe.h"
#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QComboBox;
class QStatusBar;
class QTextEdit;
class QToolBar;
class QToolButton;

class FrmCartaAdjunta : public QWidget {
    Q_OBJECT
public:
    explicit FrmCartaAdjunta(QWidget* padre = nullptr);

    // ---- valores de la carta (los llena quien la abre)
    QString V_NombreCliente, V_DNICliente, V_CUITCliente, V_CalleCliente, V_CalleNroCliente, V_PisoCliente,
        V_DeptoCliente, V_DireccionCompleta, V_Ciudad, V_Provincia, V_Tel1, V_Celular;
    Importe V_ImporteTotal, V_ImporteSinIva, V_ImporteGravado, V_ImporteExento, V_ImporteImp;
    QString V_ImporteTotalLetra, V_ImporteSinIvaLetra, V_ImporteGravadoLetra, V_ImporteExentoLetra,
        V_ImporteImpLetra;
    Importe V_ImporteTotalMenosExento;
    QString V_ImporteTotalMenosExentoLetra, V_ImporteCuotas, V_ImporteCuotasLetra, V_CantidadCuotas,
        V_CantidadCuotasLetra, V_NumeroPrestamo, V_FechaFactura, V_FechaVenceFactura, V_FechaPrimerCtaCte,
        V_FechaUltimaCtaCte, V_FechaFacturaLetra, V_FechaVenceFacturaLetra, V_DiaFactura, V_DiaFacturaLetra,
        V_MesFactura, V_MesFacturaLetra, V_AnoFactura, V_AnoFacturaLetra, V_DiaVenceFactura,
        V_DiaVenceFacturaLetra, V_MesVenceFactura, V_MesVenceFacturaLetra, V_AnoVenceFactura,
        V_AnoVenceFacturaLetra, V_DiaCtaCteFactura, V_DiaCtaCteFacturaLetra, V_MesCtaCteFactura,
        V_MesCtaCteFacturaLetra, V_AnoCtaCteFactura, V_AnoCtaCteFacturaLetra, V_DiaVenceCtaCteFactura,
        V_DiaVenceCtaCteFacturaLetra, V_MesVenceCtaCteFactura, V_MesVenceCtaCteFacturaLetra,
        V_AnoVenceCtaCteFactura, V_AnoVenceCtaCteFacturaLetra;

    /// Los marcadores, en el orden en que se reemplazan ("NombreCliente", ...).
    static QStringList Marcadores();

    /// Reemplaza los marcadores del texto por los valores que no están vacíos.
    void ReemplazarValores();
    /// Imprime el texto con encabezado, pie y "Página n" en cada hoja, con los márgenes de la carta.
    void Imprimir(QTextEdit* UnRichText);
    /// Márgenes interiores izquierdo y derecho de un control de texto, en píxeles.
    void Establecer_Margen(QWidget* El_control, int intLeft, int intRight);
    /// Color de resaltado de la selección; inválido = sin resaltado (automático).
    QColor GetSelBackColor(QTextEdit* RTFhwnd) const;
    /// Resalta la selección con ese color; inválido = sin resaltado.
    void SetSelBackColor(QTextEdit* RTFhwnd, const QColor& NewSelFontBackColor);

    // ---- márgenes de impresión (twips), encabezado y pie
    int MarginTop() const { return margenes_[0]; }
    void SetMarginTop(int v) { margenes_[0] = v; }
    int MarginLeft() const { return margenes_[1]; }
    void SetMarginLeft(int v) { margenes_[1] = v; }
    int MarginRight() const { return margenes_[2]; }
    void SetMarginRight(int v) { margenes_[2] = v; }
    int MarginBottom() const { return margenes_[3]; }
    void SetMarginBottom(int v) { margenes_[3] = v; }
    QString Header() const { return encabezado_; }
    void SetHeader(const QString& v) { encabezado_ = v; }
    QString Footer() const { return pie_; }
    void SetFooter(const QString& v) { pie_ = v; }

    // ---- comandos de la barra (los botones llaman a estos)
    /// Abre una plantilla (diálogo de archivos) y reemplaza los marcadores.
    void AbrirPlantilla();
    /// Abre la plantilla de ese archivo; falso (con el aviso) si no se puede leer.
    bool CargarPlantilla(const QString& archivo);
    /// Graba el texto como RTF con el nombre que se elija (se propone cliente, préstamo y plantilla).
    void GuardarComo();
    /// Nombre de archivo que se propone al grabar.
    QString NombrePropuesto() const;
    /// Pide un texto y selecciona la primera palabra entera igual, con las mismas mayúsculas.
    void BuscarTexto();
    /// Título del documento: el nombre de la plantilla sin carpeta ni ".rtf"/".doc".
    QString Titulo() const { return titulo_; }

    /// Elección de color de los botones de muestra (las pruebas la reemplazan); recibe el color
    /// actual y devuelve el elegido (inválido = cancelado).
    using ElegirColor = std::function<QColor(const QColor& actual)>;
    static void SetElegirColor(ElegirColor f);

    // ---- controles
    QTextEdit* RTB1 = nullptr;
    QToolBar* MenuBtn = nullptr;
    QToolBar* MenuBtn1 = nullptr;
    std::map<int, QToolButton*> Check;     // 0 negrita, 1 cursiva, 2 subrayado, 3 tachado, 7 viñetas, 8
    std::map<int, QToolButton*> BtnMenu;   // 0 buscar, 1 todo, 2 resaltar, 3 y 9 colores, 4 color de letra, ...
    std::array<QComboBox*, 2> CboFont{};   // 0 fuentes, 1 tamaños
    QToolButton* Command1 = nullptr;       // imprimir
    QStatusBar* StatusBar1 = nullptr;

private:
    void Form_Load();
    void ArmarBarras();
    void CheckClick(int indice);
    void BtnMenuClick(int indice);
    void CboFontClick(int indice);
    void ColorMuestra(int indice, const QColor& c);
    void MostrarFormatoActual();

    QString titulo_;
    std::array<int, 4> margenes_{500, 500, 500, 500};
    QString encabezado_, pie_;
    QString carpetaPlantilla_;
};
