#pragma once
// FrmArticulosFac ("Artículos"): el catálogo de artículos, un artículo a la vez en ocho solapas
// ("Seleccion", "General", "Impuestos", "Imputaciones", "Unidades", "Carga", "Precio", "Estado")
// sobre clsArticulosFac y el controlador clsABM. No tiene ítem de menú: la abre por su nombre la
// caja de comandos de las utilidades (derecho de "Herramientas"). La segunda edición
// (FrmArticulosFac2) es esta misma ventana con los cinco datos del vehículo en la solapa General.
//
// Además de la carga de datos:
//  - "GenCod" propone el primer código libre desde el que está escrito (con una sola consulta;
//    dentro de la sección del artículo si el usuario tiene sección, opción 43);
//  - al dejar la Descripción mientras se agrega, un código que ya tiene otro artículo se rechaza
//    con el mensaje y el foco vuelve al código; al grabar se controla otra vez dentro de la
//    transacción (otra sesión pudo tomarlo entretanto);
//  - la cadena de precios (costo, precio sin IVA y con IVA) sigue al precio base mientras se
//    escribe; la alícuota y el impuesto interno se leen cuando cambia su elección;
//  - "Combo" abre el análisis de costos (FrmCombo) y "..." los códigos de barras (FrmCodBarra).
//
// Índices de los controles: TxtData 0 la clave (oculta), 1 Codigo, 2 Descripción, 3 Código de
// Barra, 4 y 5 los coeficientes, 6 la letra de la carga, 7 Cant x bulto, 8 Peso, 9 y 10 el stock
// mínimo y máximo, 11 Precio Base, 12 y 13 el pesaje máximo y mínimo, 14 el formato, 15 la clase
// fitosanitaria, 16 el impuesto interno, 17 la letra del estado, 18 "Toma Pesaje", 19 la especie,
// 20 el código de búsqueda, 21 a 25 los datos del vehículo (segunda edición). TxtBuscar 1 a 8 las
// búsquedas (sección, línea, rubro, las dos imputaciones, las dos unidades, el proveedor). Cmb 0
// Estado, 1 Tipo de Carga, 2 Pide Precio, 3 Mueve Stock, 4 Toma Pesaje, 5 Clase Fitosanitaria.
// Txt 12 a 16 los precios calculados. CmdABM 0 a 9 los del controlador (2 oculto), 10 "Combo",
// 11 "Ver Estructura", 12 "Foto".
//
// Opciones de la instalación: OpcionCodigoBusqueda (el código de búsqueda a la vista, ligado a
// CodBarra1), OpcionFotosArticulos (foto, "Ver Estructura" y las alturas de armado),
// OpcionBotonEstructura ("Ver Estructura"), OpcionImputacionesCosto (los combos de centros de
// costo) y OpcionCuentaRepuestos (la imputación de ventas de un artículo nuevo: la cuenta del
// valor "CuentaVentasRepuestos" de la instalación, 809 por omisión).
#include "core/abm/FormularioABM.h"
#include "core/base/Importe.h"
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class Grilla;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class clsArticulosFac;

class FrmArticulosFac : public QWidget {
    Q_OBJECT
public:
    explicit FrmArticulosFac(QWidget* padre = nullptr) : FrmArticulosFac(false, padre) {}
    ~FrmArticulosFac() override;

    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    clsArticulosFac* Clase() const { return clase_.get(); }
    bool SegundaEdicion() const { return segunda_; }
    QComboBox* Cmb(int i) const { return cmb_[size_t(i)]; }
    QLineEdit* Txt(int i) const { return txt_[size_t(i)]; }
    QDateEdit* DTPData(int i) const { return fechas_[size_t(i)]; }
    QPushButton* Command1() const { return genCod_; }
    QPushButton* Command2() const { return puntos_; }
    QProgressBar* ProgressBar1() const { return progreso_; }
    QLabel* Foto() const { return foto_; }
    QComboBox* CmbCosto(int i) const { return cmbCosto_[size_t(i)]; }
    QLineEdit* Txtx(int i) const { return txtx_[size_t(i)]; }
    /// La segunda edición: el cuadro deshabilitado de "Proveedor Base" con el nombre del artículo.
    QLineEdit* Proveedor2() const { return proveedor2_; }
    /// 1 mientras se agrega un artículo.
    int Agregando() const { return agregando_; }
    /// Muestra el artículo de esa clave en la solapa "General" (el de la fila elegida de la grilla,
    /// el que se eligió en el buscador de artículos); sin `aGeneral`, sin cambiar de solapa.
    void MostrarArticulo(qint64 id, bool aGeneral = true);

    /// "GenCod": el primer código libre desde el escrito.
    void GenCod();
    /// El control de código repetido al dejar la Descripción: true si se puede dejar.
    bool ControlarCodigo();
    /// La cadena de precios desde el precio base.
    void CadenaPrecios();
    /// "% Utilidad" desde el precio sin IVA escrito.
    void CalcularUtilidad();
    /// Muestra el artículo de la fila de la grilla de selección (la de títulos no hace nada).
    void MostrarFila(int fila);
    /// Elegir una fila de la grilla de selección (clic o flechas) mientras se consulta pone ese
    /// artículo en las demás solapas, sin cambiar de solapa: "General" muestra el elegido.
    void ElegirFila();
    /// La grilla de selección en el orden que dice "Orden:" (el código o el número del artículo).
    void OrdenarGrilla();
    /// La foto de un nombre de archivo de la carpeta "BITMAPS" (vacía si no se puede mostrar).
    void MostrarFoto(const QString& nombre);

protected:
    FrmArticulosFac(bool segunda, QWidget* padre);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Armar();
    void Activar();
    void Pulsar(int indice);
    void PrepararAlta();
    void Buscar(int indice, const QString& caracter);
    void AlDejar(const QString& grupo, int indice);
    void Solapa(int solapa);
    void CargarGrilla();
    void PosicionarCombos();
    void ClickEstado();
    void ClickClase();
    void ClickCarga();
    void ClickPesaje();
    void LeerTasas();
    void CargarCostos();
    void PosicionarCostos();
    void GrabarCostos();
    void RecargarProductos(int frame);
    void MostrarFotoYAlturas();
    void ElegirFoto();
    void DejarAltura(int i);
    QString Nombre(const QString& evento) const;

    bool segunda_ = false;
    QString nombre_;
    FormularioABM form_;
    std::unique_ptr<clsArticulosFac> clase_;
    std::unique_ptr<clsABM> abm_;
    Grilla* grilla_ = nullptr;
    std::array<QComboBox*, 6> cmb_{};
    std::array<QLineEdit*, 17> txt_{};
    std::array<QDateEdit*, 2> fechas_{};
    std::array<QComboBox*, 12> cmbCosto_{};
    std::array<QLineEdit*, 10> txtx_{};
    QPushButton* genCod_ = nullptr;
    QPushButton* puntos_ = nullptr;
    QProgressBar* progreso_ = nullptr;
    QLabel* foto_ = nullptr;
    QWidget* fraFoto_ = nullptr;
    QLineEdit* proveedor2_ = nullptr;
    QLineEdit* aux3_ = nullptr;
    QLineEdit* aux4_ = nullptr;
    bool activado_ = false;
    bool cargandoGrilla_ = false;
    int agregando_ = 0;
    bool comboQuieto_ = false;
    // La alícuota de IVA y el impuesto interno elegidos (se leen al cambiar la elección).
    Importe ivains_;
    Importe impuestoFijo_;
    Importe impuestoPorcentaje_;
};
