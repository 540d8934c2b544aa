#pragma once
// FrmCtaCteFechas ("Cuenta Corriente"), ítem "Resúmen de Cuenta": la consulta de la cuenta de una
// parte. El usuario elige la parte (una tecla en "Cliente" abre la búsqueda por número de cuenta, en
// el nombre la búsqueda por nombre; Enter la abre sin letra), el período, el tipo de resumen y sus
// opciones, y "Consultar" muestra:
//  - "Estado de Cuenta": el resumen por fechas (o el unificado) con el saldo corrido, y los saldos
//    inicial, actual, vencido y a vencer, lo pendiente de facturar y, con las cuentas de convenio,
//    los convenios, las facturas a futuro y los fletes;
//  - los cheques recibidos, entregados y rechazados del período, con su total y el promedio de días;
//  - en "Cobranzas y Pagos", lo abierto de la parte (la grilla FgrCP) para la cobranza de ese módulo.
// Las cuentas protegidas (rangos de números y categoría de opciones de la instalación) piden la clave
// de supervisor por cualquier camino que llegue la parte (búsqueda o cuenta siguiente); sin ella los
// cuadros quedan vacíos.
//
// Grilla del resumen (fgrData): el doble clic reimprime el comprobante de la fila (clsCtaCte, sección
// de la reimpresión) o, por instalación y columna, cambia la fecha de pago, el vencimiento, la
// cancelación, el detalle, el convenio o la cotización (cada cambio una sentencia ligada en su
// transacción). Teclas: F11 busca desde arriba, F3 sigue buscando, F12 muestra las aplicaciones de la
// cuenta, F7 abre o adjunta el documento de la fila (optRowDocuments), F10 cambia la cotización de
// todo el comprobante, F8 (presupuesto) la instala la cobranza.
//
// Una cuenta grande se muestra enseguida: del resumen se leen primero solo las columnas que ordenan y
// suman de todas sus filas (ordenadas en memoria, el saldo corrido y las cifras en una pasada) y las
// filas completas de las que se van a ver; las demás, al desplazarse. Toda acción que recorre la
// grilla la completa antes. Lo abierto de "Cobranzas y Pagos" y los cheques se leen al mostrar su
// solapa (con lo elegido al consultar).
//
// La cobranza (los botones 7 "Grabar " y 9 "Cargar Forma de Pago", F8 y los eventos de FgrCP y fgFP)
// la agrega su módulo con SetCobranza; sin ella esos botones quedan deshabilitados. "Imprimir", el
// débito de intereses, "..." e "Imprimir Recibo": FrmCtaCteFechasImpresion.cpp.
#include "accounts/CargaGrillaCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/abm/FormularioABM.h"
#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class Grilla;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class clsClientes;

class FrmCtaCteFechas : public QWidget {
    Q_OBJECT
public:
    explicit FrmCtaCteFechas(QWidget* padre = nullptr);
    ~FrmCtaCteFechas() override;

    // ---- controles (los nombres y números de siempre)
    QLineEdit* TxtData(int i) const { return form_.TxtData.at(size_t(i)); }
    QDateEdit* DTPData(int i) const { return form_.DTPData.at(size_t(i)); }
    QComboBox* cmbdata(int i) const { return form_.CmbData.at(size_t(i)); }
    QRadioButton* OpData(int i) const { return form_.OptData.at(size_t(i)); }
    QCheckBox* ChkData(int i) const { return form_.ChkData.at(size_t(i)); }
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }
    QGroupBox* FraData(int i) const { return form_.FraData.at(size_t(i)); }
    /// La etiqueta 33 (la de "Monto Seleccionado", TxtData(13)).
    QLabel* lblData33() const { return lbl33_; }
    /// Los valores del panel de rotación de crédito: 0 "Saldo Cuenta Corriente", 1 "Cheques
    /// Recibidos", 2 "Total Crédito", 3 "Ventas del Período", 4 "Coeficiente", 5 "Días de Rotación
    /// de Crédito", 6 "Período consultado".
    QLabel* Rotacion(int i) const { return rotacion_.at(size_t(i)); }

    QTabWidget* SSTab = nullptr;
    Grilla* fgrData = nullptr;
    Grilla* FgrCheques = nullptr;
    Grilla* fgrChequesProp = nullptr;
    Grilla* fgrChequesRechazados = nullptr;
    Grilla* fgrAgenda = nullptr;
    Grilla* FgrCP = nullptr;
    Grilla* fgFP = nullptr;
    Grilla* fgrAplicacion = nullptr;   // fgrAplicacion(0)
    QGroupBox* fraCP = nullptr;
    QGroupBox* fraaplicacion = nullptr;
    QGroupBox* fraNotas = nullptr;
    QWidget* fraRotacion = nullptr;
    QGroupBox* fraInteres = nullptr;
    QCheckBox* chkEfe = nullptr;
    QLineEdit* TxtAux1 = nullptr;
    QLineEdit* TxtAux2 = nullptr;
    QLineEdit* TxtAux3 = nullptr;

    // ---- lo que la ventana guarda (lo leen la cobranza y la impresión)
    clsClientes& Clientes() { return *clientes_; }
    clsCtaCte& CtaCte() { return ctacte_; }
    /// La parte elegida (ClienteId, en la propiedad "Tag" del cuadro de la cuenta; 0 sin parte).
    qint64 ClienteId() const;
    /// Su número de cuenta (el texto del cuadro "Cliente"; 0 sin parte).
    qint64 NroCtaCte() const;
    /// Las formas de pago (todas las filas de MovCajaFPago) y la lista de bancos ("id-Nombre|...")
    /// leídas al abrir.
    Recordset rsFormasPago;
    QString strBancos;
    /// La fecha de cancelación recordada (nula hasta que se pregunta la primera vez).
    QDate FechaCancelacion() const { return fechaCancelacion_; }

    // ---- acciones
    /// Un botón de CmdData como si se pulsara (0 "Consultar": la cobranza refresca la cuenta así).
    void CmdData_Click(int indice);
    /// "Consultar": el resumen y los saldos. Lo abierto de "Cobranzas y Pagos" y las grillas de
    /// cheques se leen (con lo elegido al consultar) la primera vez que se muestra una de esas
    /// solapas, o con CompletarConsulta.
    void Consultar();
    /// Lee ya lo que "Consultar" dejó para cuando se muestren sus solapas (lo abierto y los cheques).
    void CompletarConsulta();
    /// La grilla del resumen con todas sus filas (las acciones que la recorren la completan antes).
    void CompletarGrilla();
    /// Filas de datos que la grilla del resumen ya tiene escritas (las demás llegan al desplazarse).
    int FilasEscritas() const;

    /// La cobranza de la solapa "Cobranzas y Pagos": la instala su módulo al cargarse y corre en cada
    /// ventana nueva (conecta los botones 7 y 9, los eventos de FgrCP y fgFP y `alF8`).
    using EngancheCobranza = std::function<void(FrmCtaCteFechas&)>;
    static void SetCobranza(EngancheCobranza e);
    /// F8 de la grilla del resumen (presupuesto de la fila); vacío = nada.
    std::function<void(int fila)> alF8;
    /// El CtaCteId de una fila de la grilla del resumen (0 si no tiene); la completa si hace falta.
    qint64 CtaCteIdFila(int fila) { return IdFila(fila); }

    /// Abre un documento: con `programa` (la ruta que el usuario eligió) le pasa el documento como su
    /// único argumento; sin programa, el visor de PDF del escritorio. false si no se pudo. Las
    /// pruebas lo reemplazan.
    using AbridorDocumentos = std::function<bool(const QString& programa, const QString& documento)>;
    static void SetAbridorDocumentos(AbridorDocumentos a);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void ArmarControles();
    void ArmarSolapas(int arriba, int ancho, int alto);
    void ArmarCobranza(QWidget* pagina, int ancho, int alto);
    void ArmarRotacion(QWidget* pagina, int ancho, int alto);
    void CargarListas();
    void LimpiarGrillaResumen();
    /// Tecla en TxtData(0) a TxtData(4): la búsqueda de la parte y la consulta.
    void TeclaParte(int indice, const QString& caracter);
    void MostrarParte();
    /// Las cuentas protegidas: sin la clave de supervisor vacía la parte; false si la vació.
    bool ControlarCuentaProtegida();
    void VaciarParte();
    void CuentaSiguiente();
    void Solapa(int indice);
    void CargarCheques(Grilla& g, Recordset rs, const std::vector<int>& anchos, const QString& promedio);
    void Figuras();
    /// Las cifras del resumen: saldo inicial, actual, vencido, a vencer y de convenios.
    void MostrarCifras(const CargaGrillaCtaCte::Saldos& s);
    /// La etiqueta de un cuadro de TxtData (nula si no tiene).
    QLabel* Etiqueta(int cuadro) const;
    void MostrarCuadro(int cuadro, bool visible);
    /// Una fila y columna del resumen por el título de la columna (-1 si no está).
    int Columna(const QString& titulo) const;
    qint64 IdFila(int fila);
    void RefrescarEnLugar();

    // la grilla del resumen
    void DobleClicResumen();
    void TeclaResumen(int& tecla, int shift);
    bool ClaveSupervisor();
    /// Los cambios de la cuenta corriente piden poder modificar en el ítem de la ventana (al usuario que
    /// ingresó ahora); sin él, el error de negocio con el rechazo.
    void ExigirModificar() const;
    void CambiarFechaPago(int fila);
    void CambiarVencimiento(int fila);
    void CambiarCancelacion(int fila);
    void CambiarDetalle(int fila, bool conSupervisor);
    void CambiarConvenio(int fila);
    void CambiarCotizacionFila(int fila);
    void Reimprimir(int fila);
    void Buscar(bool desdeArriba);
    void Aplicaciones();
    void Documentos();
    void CotizacionComprobante();
    void ReimprimirRechazado();

    // la impresión y las acciones del costado (FrmCtaCteFechasImpresion.cpp)
    void ConectarImpresion();
    /// "Imprimir" (botón 1): lo que muestra la solapa elegida.
    void Imprimir();
    void ImprimirEstadoCuenta();
    void ImprimirRotacion();
    /// "% Interes Mensual" pierde el foco: "Importe Interes" = "Saldo Vencido" × % / 100.
    void CalcularInteres();
    /// "Agregar a Cuenta Corriente" (botón 3): la nota de débito de intereses.
    void AgregarInteres();
    /// "..." (botón 6): lo que la parte tiene a futuro (225).
    void ImprimirFuturo();
    /// "Imprimir Recibo" (botón 8): un recibo de la segunda tesorería por número.
    void ImprimirRecibo();
    QString EmailParte() const;

    FormularioABM form_;
    std::vector<QPushButton*> cmd_;
    std::vector<QLabel*> rotacion_;
    QLabel* lbl33_ = nullptr;
    QLineEdit* txtId_ = nullptr;   // el ClienteId que escribe la búsqueda
    std::unique_ptr<clsClientes> clientes_;
    clsCtaCte ctacte_;
    std::unique_ptr<CargaGrillaCtaCte> carga_;
    QDate fechaCancelacion_;
    bool supervisorConvenio_ = false;
    QString textoBuscado_;
    bool convenios_ = false;   // optAgreementAccounts: la disposición de convenios
    /// Lo elegido en el último "Consultar" (las solapas que se leen después lo usan).
    struct ConsultaCtaCte {
        qint64 cliente = 0, cuenta = 0;
        QDate desde, hasta;
        QString filtro;
        int seccion = 0;
        bool vencido = false, aVencer = false, vencimiento = false, cancelados = false, carga = false, dolar = false;
        bool abiertosPendientes = false, chequesPendientes = false;
    } consulta_;
    bool centrada_ = false;
};
