#pragma once
// FrmCombo, "ANALISIS DE COSTOS": los artículos compuestos (un artículo hecho de otros) en
// versiones numeradas. Cada versión guarda sus renglones (tabla combos: componente, cantidad,
// observación y el costo de materiales de toda la versión) y una fila de mano de obra y
// porcentajes (CombosManoObra). Con ellos calcula la mano de obra, el costo de fabricación, el
// costo final y el precio de venta; imprime el análisis (reporte 5950) y, a pedido ("Grabar"),
// escribe el costo final en el precio base del artículo y el precio de venta en la lista 1,
// sublista 1.
//
// La abren sin modo el botón "Combo" de la pantalla de artículos y, por su nombre, la caja de
// comandos de las utilidades (derecho de "Herramientas"). El artículo se elige en la ventana: F1
// en el cuadro del código o del nombre abre el buscador de artículos de proveedores (FindNewP), y
// un código escrito se toma al dejar su cuadro (uno que no existe se dice y no borra al elegido).
// La ventana no guarda estado propio: el artículo elegido está en el "Tag" de los dos cuadros y la
// versión es el texto de la lista de versiones; todo se vuelve a leer de las tablas en cada
// elección. Cada escritura es una transacción corta propia con sus valores ligados. Un importe
// calculado que no cabe en un importe (un renglón, la mano de obra, un costo, el precio) no se
// muestra dado vuelta: su cuadro y los que siguen quedan vacíos, se avisa con el mayor importe que
// admite el programa, y "Grabar" lo vuelve a decir sin grabar nada hasta que el cálculo cierre.
#include "core/base/Importe.h"
#include <QWidget>
#include <array>
#include <memory>

class Grilla;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class clsArticulosFac;

class FrmCombo : public QWidget {
    Q_OBJECT
public:
    explicit FrmCombo(QWidget* padre = nullptr);
    ~FrmCombo() override;

    /// La alícuota (ivains) de AFIPIVA de ese id; dentro de la transacción abierta con Trans = 99.
    /// 21 si no hay fila.
    static Importe GetIva(qint64 IvaId, int Trans);

    // Las casillas de mano de obra y porcentajes, en el orden de sus columnas.
    enum Casilla { PrecioManoObra, CantManoObra, GastosGrales, CargasSociales, Flete, Impuestos, Dto, Utilidad };
    static constexpr int CantidadCasillas = 8;

    QLineEdit* TxtBuscar(int i) const { return buscar_[size_t(i)]; }
    QComboBox* CmbVersion() const { return version_; }
    QDateEdit* FechaVersion() const { return fecha_; }
    Grilla* Fg1() const { return fg1_; }
    QLineEdit* Dbl(Casilla c) const { return dbl_[size_t(c)]; }
    QLineEdit* DblPrecioVenta() const { return dblPrecioVenta_; }
    QLineEdit* TxtCostoMaterial() const { return costoMaterial_; }
    QLineEdit* TxtCostoManoObra() const { return costoManoObra_; }
    QLineEdit* TxtGastosGrales() const { return gastos_; }
    QLineEdit* TxtCargasSociales() const { return cargas_; }
    QLineEdit* TxtCostoFabrica() const { return costoFabrica_; }
    QLineEdit* TxtCostoFabricaFinal() const { return costoFinal_; }
    QLineEdit* TxtPrecioVenta() const { return precioVenta_; }
    /// Command7 "Grabar", Command6 "Actualizar", Command1 "Agregar", Command2 "Eliminar",
    /// Command3 "Imprimir", Command5 "Salir", Command4 "Nueva Vers.".
    QPushButton* Command(int i) const;

    /// Elige el artículo compuesto (lo que sigue a la búsqueda de F1): código, nombre y su id en
    /// los dos cuadros; uno dado de baja avisa y queda elegido; después carga sus versiones. 0 o
    /// un id inexistente no cambia nada.
    void ElegirArticulo(qint64 id);
    /// El artículo elegido (0 = ninguno) y la versión a la vista (0 = ninguna).
    qint64 Articulo() const;
    qint64 Version() const;

    void LimpiarPantalla();
    void CargarVersiones();
    void NuevaVersion();
    void CargarVersion();
    void Recalcular();
    /// Guarda el valor de la casilla (con artículo y versión) y recalcula.
    void DejarCasilla(Casilla c);
    /// Después de editar la celda (fila, col) de la grilla: cantidad (4) u observación (7).
    void DespuesDeEditar(int fila, int col);
    /// "Agregar" con el componente ya elegido (el buscador devuelve su id; 0 = ninguno).
    void AgregarComponente(qint64 componente);

    /// El texto con que se muestran los importes calculados ("######0.00").
    static QString Mostrar(const Importe& v);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    /// ¿El usuario que ingresó puede modificar lo que gobierna esta ventana?
    bool PuedeModificar() const;
    void Agregar();
    void Eliminar();
    void Grabar();
    void Imprimir();
    void Salir();
    /// Al dejar el cuadro del código (0) o del nombre (1): un código escrito elige su artículo o se
    /// dice que no existe; un nombre escrito se rechaza con su razón (lo elige F1).
    void ValidarArticulo(int cuadro);
    void CalcularCostoMateriales();
    Importe Valor(Casilla c) const;
    clsArticulosFac& Articulos();

    std::array<QLineEdit*, 2> buscar_{};
    QComboBox* version_ = nullptr;
    QDateEdit* fecha_ = nullptr;
    Grilla* fg1_ = nullptr;
    std::array<QLineEdit*, CantidadCasillas> dbl_{};
    QLineEdit* dblPrecioVenta_ = nullptr;
    QLineEdit* costoMaterial_ = nullptr;
    QLineEdit* costoManoObra_ = nullptr;
    QLineEdit* gastos_ = nullptr;
    QLineEdit* cargas_ = nullptr;
    QLineEdit* costoFabrica_ = nullptr;
    QLineEdit* costoFinal_ = nullptr;
    QLineEdit* precioVenta_ = nullptr;
    std::array<QPushButton*, 8> botones_{};
    std::unique_ptr<clsArticulosFac> articulos_;
    bool cargando_ = false;
    bool centrada_ = false;
    // El último cálculo terminó con todos los cuadros a la vista; si no, por qué (lo que no cupo).
    bool calculado_ = false;
    QString rechazo_;
};
