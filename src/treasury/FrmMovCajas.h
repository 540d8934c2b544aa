#pragma once
// FrmMovCajas ("Caja y Bancos"): la ventana donde el cajero carga, recorre e imprime los
// comprobantes de caja (órdenes de pago, recibos y minutas contables) sobre un objeto clsCajas y el
// controlador clsABM. Es una sola: "Carga de Movimientos" (mnuMovCaja) la abre en modo caja o la trae
// adelante como esté; "Devengamiento de Comprobantes" (mnudev) la prepara antes para minutas
// (PrepararDevengamiento: solo "Minuta Contable", sin los botones de cheques y con la lista de
// secciones Cmb(1), que da la numeración).
//
// Estados (los del controlador): consultando ("&Agregar"; marcos de datos deshabilitados, grilla sin
// edición, "&Cancelar" oculto) y comprobante nuevo ("&Grabar"/"&Cancelar"; el marco de datos se
// habilita al elegir el tipo, la grilla se edita). Los números que muestra un comprobante nuevo son
// provisorios: la grabación numera de nuevo. La elección del tipo (fecha propuesta, números, nota,
// preguntas) corre solo cuando el usuario elige un tipo para un comprobante nuevo (basMovCajas.h);
// mostrar un comprobante grabado no la corre.
//
// Repartida en archivos con el nombre de la ventana:
//   FrmMovCajas.cpp         carga, activación, botones, estados, tipo, secciones, cotización, fechas
//   FrmMovCajasDiseno.cpp   la disposición: marcos, controles ligados y sueltos, botones y grillas
//   FrmMovCajasParte.cpp    la parte (búsquedas por cuenta y por nombre, parte ocasional, saldo) y la
//                           carga de una aplicación de pagos (CargarDatosSQL)
//   FrmMovCajasGrilla.cpp   la grilla de detalle: columnas, claves, filas y la liga de cada celda con
//                           su renglón; la grilla de costos y la de costos de fábrica
//   FrmMovCajasGrabar.cpp   "&Grabar": preguntas antes, una transacción, impresión después (VentanasDeCaja.h)
//
// Grilla de detalle fgrData(0): fila r = renglón cuyo Nro es r; 12 columnas con la columna del
// renglón como clave (ver FrmMovCajasGrilla.cpp); el dato de la fila es la cuenta. Cada celda que
// cambia, la tipee el usuario o la escriba el programa (búsquedas, cargadores), pasa a su renglón
// mientras la grilla se edita; un importe guarda el número de su texto, se muestra "1,234.50" y los
// totales y las diferencias lo siguen.
//
// Lo que entregan otras ventanas queda en la ventana hasta grabar o cancelar: los cheques
// (rsCheques, rsChequesProp, rsChequesCartera, rsChequesDevueltos), la ventana de IVA del
// comprobante (frmIVA) y la aplicación de pagos (mobjAplicacionSQL, que la próxima activación
// convierte en renglones). Las ventanas de cheques ("FrmCheques", "FrmChequesPropios",
// "FrmChequesBusqueda") y la de aplicaciones ("FrmAplicacionPagosSQL") se buscan por su nombre en
// Registro::Ventanas(): mientras no están, sus botones (10 a 12) quedan deshabilitados. Antes de
// mostrarlas se les fijan las propiedades que esperan: "Tag" ("Cupon" para los cupones),
// "sngDiferencia" (Importe) y su cuadro Txt(5), "blnCobranza" y "lngFiltro", y se hace visible su
// botón CmdABM(12). Al cancelar, cada ventana de cheques recibe "blnDescargar" = true y se cierra, y
// la de IVA recibe Cancelar().
//
// "Carga de Cobranzas" (FrmMovCajasAplicacion, src/collections) es una subclase: el constructor
// protegido con su nombre y `cobranza`, y los miembros virtuales de "lo que una variante cambia".
//
// Opciones de la instalación que lee (todas apagadas por omisión): InstSeccionesCaja (la lista de
// secciones de caja Cmb(2); su valor es el título, "Sección" por omisión), InstSeccionCajaPorBoton
// (la sección elegida se aplica después de cada botón), InstFormaPagoCaja, InstAsientosFabrica,
// InstContabilidadCostos (o el parámetro ContabilidadCostos = 1), InstGrillaReducida,
// InstGrillaPromotor, InstBuscarTodosClientes, InstSinMinutaMesAnterior, InstReciboConsignacion,
// InstCotizacionPorComprobante, InstElegirDocumento, InstCtaCtePorRenglon, InstControlCondicionFiscal,
// InstLimiteExtraccionEfectivo, InstServiciosPorAplicacion y las de basMovCajas.h.
#include "core/abm/FormularioABM.h"
#include "core/datos/Recordset.h"
#include "ledger/IReceptorSufijos.h"
#include "ledger/VentanasDeCaja.h"
#include "treasury/basGrillaCaja.h"
#include "treasury/basMovCajas.h"
#include "treasury/clsCajas.h"
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

class ClsAplicacionesPago;
class ClsAplicacionesPagoSQL;
class IFrmIVA;
class Grilla;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsClientes;

class FrmMovCajas : public QWidget, public IReceptorSufijos, public ReceptorCheques {
    Q_OBJECT
public:
    explicit FrmMovCajas(QWidget* padre = nullptr);
    ~FrmMovCajas() override;

    /// La ventana abierta (hay una sola), o nullptr.
    static FrmMovCajas* Instancia();

    // ---- lo que entregan otras ventanas (queda hasta grabar o cancelar)

    /// Aplicación de pagos que entregó "Aplicación de Comprobantes": la próxima activación la carga
    /// en el comprobante (CargarDatosSQL) y la suelta.
    std::unique_ptr<ClsAplicacionesPagoSQL> mobjAplicacionSQL;
    /// Aplicación que entregó la ventana de aplicaciones del sistema anterior (FrmAplicacionPagos):
    /// no se convierte en renglones; queda en la caja hasta que la caja se cierra.
    std::unique_ptr<ClsAplicacionesPago> mobjAplicacion;
    /// Cheques recibidos, propios (transferencias o cupones), de cartera entregados y rechazados
    /// devueltos, como los entregaron las ventanas de cheques.
    Recordset rsCheques, rsChequesProp, rsChequesCartera, rsChequesDevueltos;
    /// La ventana de IVA del comprobante (nullptr: el comprobante no lleva comprobante de IVA).
    QPointer<QWidget> frmIVA;
    // La ventana de compras de la orden de pago que se está agregando (botón "Compras").
    QPointer<QWidget> frmCompras;

    // ---- miembros públicos de la ventana

    /// Tecla en un cuadro de la parte (0 número de cuenta, 1 nombre) o de la cuenta del encabezado (2
    /// código, 3 nombre): corre la búsqueda con la tecla como texto inicial y, si se eligió, los pasos
    /// de la parte. `KeyAscii` vuelve 0 cuando corrió una búsqueda (la tecla no se escribe). Un "0" en
    /// el número de cuenta es una parte ocasional: la tecla se escribe y no se busca nada.
    virtual void txt_KeyPresss(int Index, int& KeyAscii);
    /// false: consultando (búsqueda y navegación habilitadas, marcos de datos deshabilitados, grilla
    /// sin edición). true: cargando (lo contrario, y los cuadros de datos vacíos).
    void controles(bool blnEstado);
    /// Muestra los renglones del comprobante a la vista (fechas, números y grilla). No hace nada
    /// mientras se carga uno nuevo (ni justo después de grabarlo: quedan los renglones cargados).
    void MostrarDetalle();
    /// Convierte la aplicación de pagos entregada en la parte y los renglones del comprobante.
    void CargarDatosSQL();
    /// Totales del comprobante desde sus renglones y lo que falta al Debe (Txt(0)) o al Haber (Txt(1)).
    void CalcularTotales();
    /// La activación de la ventana (la primera arma todo; las siguientes cargan lo entregado).
    void Form_Activate();

    // ---- para las ventanas que completan el comprobante y las pruebas

    clsCajas* Caja() const { return caja_.get(); }
    clsABM* Controlador() const { return abm_.get(); }
    const FormularioABM& Form() const { return form_; }
    QPushButton* Boton(int indice) const { return form_.CmdABM.at(size_t(indice)); }
    /// fgrData(0), fgrCostos(0) y FlexFabrica(0).
    Grilla* FgrData() const { return fgrData_; }
    Grilla* FgrCostos() const { return fgrCostos_; }
    Grilla* FlexFabrica() const { return flexFabrica_; }
    /// Cuadros sueltos Txt(0), Txt(1) (diferencias), Txt(3), Txt(10), Txt(11), Txt(13) (comprobante de la parte).
    QLineEdit* Txt(int indice) const { return txt_.at(size_t(indice)); }
    /// Cmb(0) tipo de comprobante de la parte, Cmb(1) secciones de devengamiento, Cmb(2) secciones de caja o
    /// formas de pago.
    QComboBox* Cmb(int indice) const { return cmb_.at(size_t(indice)); }
    /// DTP(0) "Cta.Cte.": la fecha de cuenta corriente ("01/01/1900" = ninguna).
    QDateEdit* DTP() const { return dtp_; }
    QLineEdit* TxtCotizacion() const { return txtCotizacion_; }
    QLabel* LblSaldo() const { return lblSaldo_; }
    QCheckBox* Chk() const { return chk_; }
    /// TxtAux3 y TxtAux4 (TxtAux1 y TxtAux2 están en Form()).
    QLineEdit* TxtAux(int indice) const;
    /// FraCash(0), el movimiento de fondos que se está escribiendo al grabar (oculto), con TxtCash(0) a
    /// TxtCash(5) ("Contable" código y nombre, "Cliente", "Concepto", "Debe", "Haber") y DTPCash(0).
    QGroupBox* FraCash() const { return fraCash_; }
    QLineEdit* TxtCash(int indice) const { return txtCash_.at(size_t(indice)); }
    QDateEdit* DTPCash() const { return dtpCash_; }
    /// Modo devengamiento: la lista de secciones Cmb(1) a la vista.
    bool Devengamiento() const { return devengamiento_; }
    /// La sección elegida en Cmb(1) (solo en devengamiento).
    std::optional<int> SeccionDevengamiento() const;
    /// Lo que la grabación lee de la ventana: la sección de devengamiento y la grilla de costos.
    clsCajas::ContextoGrabacion ContextoDeGrabacion() const;
    /// La fecha de cuenta corriente para la grabación: la de "Cta.Cte." (inválida si es "01/01/1900").
    QDateTime FechaCtaCte() const;
    /// Pasos de cierre de cada botón (salvo "&Salir"), después de que el controlador actuó: comprobante
    /// nuevo abierto, la grilla se edita y las fechas son las del comprobante; consultando, se
    /// muestran sus renglones en la disposición de consulta; "&Cancelar" y el número de formulario
    /// no se ofrecen.
    void PasosDeCierre();
    /// Olvida los cheques y la ventana de IVA entregados (después de grabar o de cancelar).
    void OlvidarEntregas();
    /// Deja ir a las ventanas de cheques que abrió el comprobante ("blnDescargar" = true y se cierran)
    /// y cancela la de IVA (su Cancelar(), o se cierra).
    void DescargarVentanas();
    /// La ventana de cheques de ese nombre que abrió el comprobante ("FrmCheques", "FrmChequesPropios",
    /// "FrmChequesBusqueda"), o nullptr.
    QWidget* VentanaCheques(const QString& nombre) const;
    // ---- lo que devuelven la ventana de IVA y las de cheques (FrmMovCajasCargadores.cpp)

    /// "Aceptar" o "Cancelar" de la ventana de IVA: los importes del registro de IVA actual pasan a
    /// los renglones desde la fila actual (los tres importes no se usan: se leen de la ventana). Con
    /// DESCARGAR y blnTodos la ventana se olvida; con DESCARGAR solo, no se escribe nada.
    void CargarIva(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos,
                   const Importe& sngPercep);
    /// Los cargadores de cheques y cupones: guardan el recordset, sacan los renglones de la carga
    /// anterior del mismo cargador (todos, y solo esos) y escriben un renglón por ítem debajo de los
    /// que hay. Fuera de sus tipos de comprobante no hacen nada.
    void CargarCheques(Recordset rs) override;
    void CargarChequesCartera(Recordset rs) override;
    void CargarChequesPropios(Recordset rs) override;
    void CargarChequesRechazados(Recordset rs) override;
    void CargarCupones(Recordset rs);
    /// El reparto de costos de fábrica (FrmSufijos) del renglón actual.
    RenglonSufijos RenglonParaSufijos() const override;
    void AgregarFilaSufijos(const FilaSufijos& fila) override;

    /// El tipo del comprobante a la vista (TipoComprobanteId; 0 sin comprobante).
    int Tipo() const;
    /// Los números a la vista con ceros a la izquierda (8 cifras; el prefijo 4) y los totales como
    /// importes ("1,234.50").
    void Rellenar();

public slots:
    /// Prepara la ventana para devengar minutas (el ítem "Devengamiento de Comprobantes").
    void PrepararDevengamiento();

protected:
    /// Las variantes de la ventana (la de cobranzas) la arman con su nombre: comparten todo lo que
    /// sigue y cambian lo suyo por los miembros virtuales. `cobranza` apaga lo que la cobranza no tiene
    /// (costos, kilos, fletes, forma de pago, la instancia única de la caja).
    FrmMovCajas(QWidget* padre, const QString& nombre, bool cobranza);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

    // ---- lo que una variante cambia
    /// Botones, "&Agregar", "&Grabar" y la elección del tipo.
    virtual void Pulsar(int indice);
    virtual void Agregar();
    virtual void Grabar();
    virtual void OpData_Click(int indice);
    /// Lo que sigue a la cuenta elegida en la grilla de detalle.
    virtual void SeguirCuenta(int fila, int col, qint64 cuenta);
    /// La tabla de los cargadores de cheques y cupones de la ventana.
    virtual const std::vector<basGrillaCaja::Cargador>& Cargadores() const;
    /// Color de los cuadros de número de un comprobante grabado a la vista.
    virtual QColor ColorAlMostrar() const;
    /// Al final de la primera activación, antes de mostrar el último comprobante.
    virtual void AlPrepararse() {}
    /// Después de que la grilla de detalle se vació para un comprobante nuevo.
    virtual void AlVaciarGrillas() {}

    /// El nombre de la ventana (el origen de sus errores).
    const QString nombre_;
    const bool cobranza_ = false;

    // ---- disposición (FrmMovCajasDiseno.cpp)
    void Armar();
    void ArmarGrillas();

    // ---- carga, activación y botones (FrmMovCajas.cpp)
    void Form_Load();
    void PrimeraActivacion();
    void AplicarBotones();
    void CmdABM_Click(int indice);
    void Cancelar();
    /// "Compras": abre (o vuelve a mostrar) la carga de la compra de la orden de pago nueva.
    void Compras();
    /// Cierra la ventana de compras descartando lo cargado.
    void DescartarCompras();
    void Aplicacion();
    void ChequesTerceros();
    void ChequesPropios();
    void CargaArchivo();
    void Cmb_LostFocus(int indice);
    void TxtCotizacion_LostFocus();
    void DTPData_LostFocus(int indice);
    void DTP_LostFocus();
    void Txt_LostFocus(int indice);
    void AlDejar(const QString& grupo, int indice);
    void MostrarEleccion(const basMovCajas::Eleccion& e);
    /// Pinta los cuadros de número (con el de la rendición al elegir el tipo).
    void PintarNumeros(const QColor& color, bool conRendicion);
    /// "Rend." y su cuadro solo donde la caja usa rendiciones (basCajas::UsaRendiciones): sin
    /// rendiciones ningún comprobante lleva un número de rendición que diga algo.
    void MostrarRendicion();

    // ---- la parte (FrmMovCajasParte.cpp)
    void PasosDeParte(int indice);
    /// "Saldo Cuenta Corriente:" y el saldo de la cuenta corriente de la parte (su número de cuenta en
    /// TxtBuscar(0)) hasta hoy.
    void MostrarSaldo();
    void CondicionFiscal(qint64 clienteId);
    void TxtBuscar_LostFocus(int indice);
    /// La cuenta contable de la categoría de la parte cargada en clientes_ (0 sin categoría o sin cuenta).
    qint64 CuentaDeCategoria();
    /// Pone una cuenta en el renglón 1: celdas 0 a 2, dato de la fila y cuenta del renglón.
    void CuentaEnRenglon(int fila, qint64 cuenta);
    void ServiciosDeAplicacion(qint64 aplicacionId, int& fila);

    // ---- grilla (FrmMovCajasGrilla.cpp)
    void PrepararGrilla();
    void VaciarGrillas();
    void fgrData_CellChanged(int fila, int col);
    void fgrData_ValidateEdit(int fila, int col, bool& cancelar);
    /// Escribe un importe en una celda de Debe o Haber (la liga lo pasa a su renglón).
    void EscribirImporte(int fila, int col, const Importe& importe);

    // ---- búsquedas y ventanas que siguen a una cuenta (FrmMovCajasBusquedas.cpp)
    void fgrData_KeyPress(int fila, int col, int& tecla);
    /// La búsqueda de la columna con el texto inicial. false: la clave de una cuenta restringida fue
    /// rechazada (la fila queda como estaba).
    bool BuscarEnCelda(int fila, int col, const QString& texto);
    void AbrirIva(qint64 cuenta);
    /// La ventana de IVA del comprobante: la que ya tiene (si se contesta que sí a "Carga un nuevo
    /// registro de IVA?", con un registro más) o una nueva (`nueva`). nullptr: no está registrada o no
    /// se sigue.
    IFrmIVA* VentanaIva(bool& nueva);
    /// Reglas de la celda que cambió más allá de la liga: kilos, cotización y costos de fábrica.
    /// false: la celda no se toma (kilos del lado equivocado, o una cifra que no cabe en un importe:
    /// el renglón y la celda vuelven a lo que tenían, con el mensaje).
    bool ReglasDeCelda(int fila, int col);
    bool ReglasDeCifras(int fila, int col);
    void ControlDeCostos();
    void fgrCostos_CellChanged(int fila, int col);
    /// Abre una ventana de las que completan el comprobante por su nombre (nullptr si no está).
    QWidget* AbrirSeguimiento(const QString& nombre);
    void MostrarSeguimiento(QWidget* w);

    // ---- cargadores (FrmMovCajasCargadores.cpp)
    void Cargar(const char* cargador, Recordset rs);

    // ---- "&Grabar" (FrmMovCajasGrabar.cpp)
    /// Una sola transacción con `pasos` (false: no se grabó nada y no hay error). Una falla la deshace
    /// entera, devuelve el comprobante a su memoria de antes, llama a `alFallar`, muestra el error con
    /// origen "<ventana>.CmdABM_Click" y después "Es probable que el comprobante no se haya grabado
    /// correctamente..."; la ventana sigue con el comprobante nuevo. Después del Commit: el
    /// controlador pasa a consultar, se sueltan las ventanas de cheques y de IVA, `despues` (la
    /// impresión; su falla se muestra sola) y los pasos de cierre.
    void GrabarEnTransaccion(const std::function<bool()>& pasos, const std::function<void()>& despues,
                             const std::function<void()>& alFallar);
    /// Los cheques del comprobante recién grabado, cada uno por la ventana que los cargó (en la
    /// transacción abierta): recibidos, propios (`conPropios`), de cartera y rechazados entregados.
    void GrabarCheques(bool conPropios);
    /// La impresión o el correo del comprobante recién grabado, por las opciones de la instalación.
    void Imprimir(int tipo);
    /// Antes de escribir o numerar nada: un comprobante sin el tipo elegido, sin renglones con importe
    /// o sin parte (la piden las órdenes de pago, los recibos y toda cobranza que no lleve comprobante
    /// de IVA) no se graba; se dice qué falta y false.
    bool ComprobanteCompleto();

    FormularioABM form_;
    std::unique_ptr<clsCajas> caja_;
    std::unique_ptr<clsClientes> clientes_;
    std::unique_ptr<clsABM> abm_;
    Grilla* fgrData_ = nullptr;
    Grilla* fgrCostos_ = nullptr;
    Grilla* flexFabrica_ = nullptr;
    std::array<QLineEdit*, 14> txt_{};
    std::array<QComboBox*, 3> cmb_{};
    QDateEdit* dtp_ = nullptr;
    QLabel* lblDtp_ = nullptr;
    QLineEdit* txtCotizacion_ = nullptr;
    QLabel* lblSaldo_ = nullptr;
    QLabel* lbl12_ = nullptr;
    QCheckBox* chk_ = nullptr;
    QLineEdit* txtAux3_ = nullptr;
    QLineEdit* txtAux4_ = nullptr;
    QGroupBox* fraCash_ = nullptr;
    std::array<QLineEdit*, 6> txtCash_{};
    QDateEdit* dtpCash_ = nullptr;
    /// Las ventanas de cheques que abrió este comprobante, por nombre.
    std::map<QString, QPointer<QWidget>> ventanasCheques_;
    /// Las filas que escribió la última carga de cada cargador (la próxima carga las saca).
    std::map<QString, std::vector<int>> filasCargadas_;
    bool enReglas_ = false;       // una regla de celda está escribiendo (no se vuelve a entrar)
    bool devengamiento_ = false;
    bool armando_ = false;        // la primera activación está corriendo
    bool cargando_ = false;       // la grilla se llena desde un comprobante grabado
    bool costos_ = false;         // la grilla de costos está a la vista
    bool tipoElegido_ = false;    // el comprobante nuevo ya tiene su tipo elegido
    int cmbAplicado_[3] = {-1, -1, -1};   // el último ítem de Cmb(1) y Cmb(2) que se aplicó
};
