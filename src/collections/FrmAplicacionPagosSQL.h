#pragma once
// FrmAplicacionPagosSQL ("Aplicación de Comprobantes "): la pantalla en que se arma una aplicación
// de pagos (ClsAplicacionesPagoSQL): se elige la parte, se marcan sus ítems abiertos (se puede
// aplicar menos que lo abierto de un ítem), se ven las retenciones de un pago a un proveedor y se
// graba. La abre el ítem "Aplicacion de Comprobantes" (mnuAplicacion) y la caja por su nombre, con
// las propiedades "blnCobranza" y "lngFiltro" y el botón "A&ceptar Selección" a la vista: ese botón
// le da la aplicación a la ventana de caja (mobjAplicacionSQL) y cierra.
//
// Solapas: 1 "Pagos" (las aplicaciones libres), 2 "Selección de Comprobantes" (parte, modo y la
// grilla de ítems fgrData(1): fila r = renglón r), 3 "Cálculo de Retenciones" (grillas de las
// retenciones y "Datos Impositivos"), 4 "Resúmen de Pago" (importes e importe manual).
//
// "&Grabar" pregunta antes las dos fechas (la de pago y, si hay ítems marcados en "Cancelado", la de
// su cancelación) y graba en una sola transacción la aplicación, sus retenciones de ganancias e
// ingresos brutos y las cancelaciones directas: una falla no deja nada.
//
// La ventana de aplicaciones del sistema anterior (FrmAplicacionPagos) es una variante de esta: sus
// diferencias van por los miembros virtuales.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QWidget>
#include <array>
#include <memory>

class ClsAplicacionesPagoSQL;
class clsClientes;
class clsRetenciones;
class FrmMovCajas;
class Grilla;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FrmAplicacionPagosSQL : public QWidget {
    Q_OBJECT
public:
    explicit FrmAplicacionPagosSQL(QWidget* padre = nullptr);
    ~FrmAplicacionPagosSQL() override;

    /// Columnas de la grilla de ítems.
    enum Columna : int {
        ColDetalle = 0, ColComprobante = 1, ColNro = 2, ColFecha = 3, ColFVto = 4, ColDebe = 5, ColHaber = 6,
        ColSeleccion = 7, ColCancelado = 8, ColGravado = 9, ColAlicuota = 10, ColCliente = 11, ColNumero = 12,
        ColNroComprobante = 13, ColId = 14, ColSaldo = 15
    };

    /// La búsqueda de la parte: índice 0 por número de cuenta, 1 por nombre; `tecla` es el texto
    /// inicial. Con `Clienteid` toma esa parte sin buscar (la cuenta es la escrita en TxtBuscar(0)).
    void txt_KeyPresss(int Index, const QString& tecla, qint64 Clienteid = 0);
    /// false: navegación y consulta habilitadas, grilla de ítems no; true al revés y cuadros vacíos.
    void controles(bool blnEstado);
    /// Muestra los renglones de la aplicación cargada en la grilla de ítems.
    void MostrarDetalle();

    /// Los botones: 0 "&Agregar"/"&Grabar", 3 "B&uscar", 4..7 navegación, 8 "&Salir", 9 "&Consultar"
    /// (cancela el armado), 10 "X", 11 "Datos Impositivos", 12 "A&ceptar Selección", 13 "Anular
    /// Selección", 14 "&Imprimir".
    void CmdABM_Click(int indice);
    /// Una marca de la columna "Selección" (o su baja) en la fila.
    void MarcarFila(int fila, bool marcar);
    /// Un importe nuevo en la columna 5 o 6 de la fila.
    void CambiarImporte(int fila, int col, const QString& nuevo);
    /// El importe manual (al dejar "Monto Seleccionado").
    void ImporteManual();

    ClsAplicacionesPagoSQL* Aplicacion() const { return aplicacion_.get(); }
    clsRetenciones* Retenciones() const { return retenciones_.get(); }
    Grilla* FgrData(int i) const { return fgrData_.at(size_t(i)); }
    Grilla* FgrGanancias() const { return fgrGanancias_; }
    Grilla* FgrIngBrutos() const { return fgrIngBrutos_; }
    Grilla* FgrIVA() const { return fgrIVA_; }
    QLineEdit* TxtData(int i) const { return txtData_.at(size_t(i)); }
    QLineEdit* TxtBuscar(int i) const { return txtBuscar_.at(size_t(i)); }
    QLineEdit* Txt(int i) const { return txt_.at(size_t(i)); }
    QCheckBox* Chk(int i) const { return chk_.at(size_t(i)); }
    QRadioButton* Opdata(int i) const { return opData_.at(size_t(i)); }
    QComboBox* Combo(int i) const { return combo_.at(size_t(i)); }
    QPushButton* CmdABM(int i) const { return cmd_.at(size_t(i)); }
    QTabWidget* SSTData() const { return tabs_; }
    /// El orden de la navegación: "Nro" (la segunda columna de la tabla) o "AplicacionPagoId".
    QComboBox* CmbOrden() const { return cmbOrden_; }

protected:
    /// Constructor de las variantes: su nombre y su título.
    FrmAplicacionPagosSQL(const QString& nombre, std::unique_ptr<ClsAplicacionesPagoSQL> aplicacion, bool legado,
                          QWidget* padre = nullptr);
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // ---- lo que cambia la variante del sistema anterior
    /// Los ítems abiertos de la parte (número de cuenta) en la grilla.
    virtual void CargarPendientes(qint64 nroCtaCte);
    /// El renglón de una fila marcada.
    virtual void AgregarRenglon(int fila);
    /// Da la aplicación a la ventana de caja.
    virtual void EntregarAplicacion();
    /// Recalcula las retenciones y los cinco importes.
    virtual void Recalcular();

    /// La ventana de caja abierta (nullptr si no hay).
    static FrmMovCajas* VentanaCaja();
    /// Columnas de la grilla de ítems: 16; la del sistema anterior, 14 (sin "Cancelado").
    int ColumnasGrilla() const { return legado_ ? 14 : 16; }
    /// La columna de orden elegida en cmbOrden.
    QString Orden() const;
    /// Texto de la fila: sus celdas separadas por tabuladores.
    QString TextoFila(int fila) const;
    /// El modo de la aplicación en armado (Opdata(0) "Cobranza").
    bool EsCobranza() const;
    /// Los cinco importes a 0 (y sus cuadros).
    void ImportesEnCero();
    void MostrarImportes();
    void CargarLibres();
    void Agregar();
    bool Grabar();
    void Cancelar();
    void Navegar(int indice);
    void Anular();
    void PrimeraActivacion();
    void Armar();
    qint64 ParteId() const;
    /// El régimen de ganancias escrito en "Régimen" (Txt(0)), leído entero: vacío es 0 (ningún régimen:
    /// el cálculo toma el de omisión); "12abc", "1.5", un negativo o uno que no cabe en un régimen son
    /// un error de negocio que lo dice, y no se calcula nada con otro régimen.
    int RegimenGanancias() const;

    std::unique_ptr<ClsAplicacionesPagoSQL> aplicacion_;
    std::unique_ptr<clsRetenciones> retenciones_;
    std::unique_ptr<clsClientes> clientes_;
    const bool legado_;
    bool armando_ = false;   // la primera activación ya corrió o está corriendo
    bool llenando_ = false;  // la ventana escribe la grilla: sus cambios no son del usuario
    bool construyendo_ = false;  // entre "&Agregar" y grabar o cancelar
    QString importeAnterior_;

    QTabWidget* tabs_ = nullptr;
    std::array<Grilla*, 2> fgrData_{};
    Grilla* fgrGanancias_ = nullptr;
    Grilla* fgrIngBrutos_ = nullptr;
    Grilla* fgrIVA_ = nullptr;
    std::array<QLineEdit*, 9> txtData_{};
    std::array<QLineEdit*, 2> txtBuscar_{};
    std::array<QLineEdit*, 9> txt_{};
    std::array<QCheckBox*, 7> chk_{};
    std::array<QRadioButton*, 2> opData_{};
    std::array<QComboBox*, 2> combo_{};
    std::array<QPushButton*, 15> cmd_{};
    QGroupBox* fraImpositivos_ = nullptr;
    QLineEdit* txtAux_ = nullptr;
    QComboBox* cmbOrden_ = nullptr;
};
