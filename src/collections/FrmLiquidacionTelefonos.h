#pragma once
// FrmLiquidacionTelefonos ("Liquidación de Teléfonos"): la pantalla de ClsLiquidacionTelefonos. Sin
// ítem de menú: se abre por su nombre (caja de comandos de las utilidades) con el derecho de
// mnuAplicacion. El encabezado (período y fechas), la grilla de renglones —"Cargar Líneas" la llena
// con las líneas de ClientesTelefonos, su plan (getplan) y sus intereses (getintereses); el abono,
// el consumo, los minutos libres, el precio, los datos, el paquete, los mensajes e Internet se
// escriben en la grilla—, los totales de gettotales y "Grabar", "Contabilizar", "Autorizar",
// "Imprimir" (las facturas de la liquidación, por letra y punto de venta). "Buscar" reabre una
// liquidación anterior (la búsqueda de la clase): mientras no esté contabilizada se corrigen sus
// renglones, se quitan ("Quitar Línea") y se vuelve a grabar, renumerada.
#include <QWidget>
#include <array>
#include <memory>

class ClsLiquidacionTelefonos;
class Grilla;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmLiquidacionTelefonos : public QWidget {
    Q_OBJECT
public:
    enum Boton { BtnCargar = 0, BtnGrabar, BtnContabilizar, BtnAutorizar, BtnImprimir, BtnNueva, BtnBuscar, BtnQuitar, CantBotones };
    /// Columnas de la grilla; las escritas van de ColAbono a ColIntereses.
    enum Columna {
        ColLinea = 0, ColTelefono, ColUsuario, ColLetra, ColAbono, ColConsumo, ColMinLibres, ColPrecio, ColDatos,
        ColMontoPlan, ColSMS, ColSMSLibres, ColPrecioSMS, ColInternet, ColIntereses, ColExcedente, ColSubtotal,
        ColTotal, ColPrefijo, ColNroFac, CantColumnas
    };

    explicit FrmLiquidacionTelefonos(QWidget* padre = nullptr);
    ~FrmLiquidacionTelefonos() override;

    /// 0 período, 1 emisión, 2 vencimiento, 3 cierre.
    QDateEdit* DTPData(int i) const { return dtp_[size_t(i)]; }
    QPushButton* Command(Boton b) const { return cmd_[size_t(b)]; }
    Grilla* FG() const { return fg_; }
    /// Los totales de gettotales, como texto ("Consumo 0.00  Excedente ...").
    QLabel* lblTotales() const { return lblTotales_; }
    ClsLiquidacionTelefonos& Liquidacion() { return *liq_; }
    /// Muestra la liquidación grabada de esa clave (encabezado, renglones y totales); false si no existe.
    bool Abrir(qint64 id);

private:
    /// El derecho de modificar del usuario que ingresó ahora; sin él, el rechazo y false.
    bool Exigir(const QString& accion);
    void ArmarControles();
    void Nueva();
    void CargarLineas();
    bool Grabar();
    void Contabilizar();
    void Autorizar();
    void Imprimir();
    void Buscar();
    void QuitarLinea();
    bool Contabilizada() const;
    void MostrarRenglones();
    void MostrarTotales();
    qint64 IdActual() const;

    std::unique_ptr<ClsLiquidacionTelefonos> liq_;
    std::array<QDateEdit*, 4> dtp_{};
    std::array<QPushButton*, CantBotones> cmd_{};
    Grilla* fg_ = nullptr;
    QLabel* lblTotales_ = nullptr;
    std::array<QLineEdit*, 2> busqueda_{};   // destino (oculto) de la búsqueda: clave y período
};
