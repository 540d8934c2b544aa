#pragma once
// FrmMovCajasAplicacion ("Carga de Cobranzas"): la caja reducida del mostrador de cobranzas. Un
// recibo de una parte y los ítems abiertos de cuenta corriente que paga, tipeados, leídos de su
// código de barras o elegidos de la lista de la parte. Es una variante de FrmMovCajas: el mismo
// objeto clsCajas, el mismo controlador, la misma botonera, la misma grilla de detalle con su liga,
// las mismas búsquedas y cargadores; aquí solo lo que cambia (FrmMovCajas.h cuenta el resto).
//
// Ningún ítem del menú la abre: se abre por su nombre (la caja de comandos de las utilidades) y su
// fábrica controla antes el derecho de "Carga de Movimientos" (mnuMovCaja).
//
// Lo que cambia:
//   - tipos "recibo" (2) y "recibo contado" (4) (OptData(1) y OptData(3)); la elección del tipo es
//     basMovCajas::ElegirTipoCobranza: fecha, números provisorios, cuadros de número en azul;
//   - sin rendición, nota, vencimiento, cuenta del encabezado, saldo, cotización, fecha de cuenta
//     corriente, comprobante de la parte, grillas de costos ni botones 10 y 14; con InstSeccionesCaja
//     la lista "Oficina" Cmb(2), que se aplica al cambiar;
//   - "&Agregar" marca la cobranza (clsCajas::blnAplicacion: la grabación la numera en la serie de
//     caja); con InstTipoCobranza pregunta "Ingrese el tipo de Cobranza";
//   - "Cheques de Terceros" (11) abre FrmCheques con TxtCob "1"; "Cheques Propios" (12) abre
//     FrmChequesPropios con TxtCob "1" y Tag "Cupon"; "Carga de Stock" (13) no hace nada; "Imprimir"
//     (9) imprime el recibo (200) y los ítems que canceló (220);
//   - la grilla de pendientes fgrCtaCte(0) (FrmMovCajasAplicacionGrillas.cpp): fila r = renglón r; un
//     ítem cobrado lleva la marca roja y su renglón al Haber de la cuenta de su servicio; la de deudas
//     fgrDeuda(0) con InstGrillaDeuda;
//   - "&Grabar": una transacción (FrmMovCajas::GrabarEnTransaccion) con el comprobante, los cheques
//     recibidos y de cartera, el IVA y clsCajas::GrabarCtaCteCobranza con los ítems marcados; después
//     del Commit el recibo (no el recibo contado) se imprime (200 y 220).
//
// Opciones (apagadas por omisión): InstSeccionesCaja, InstGrillaDeuda, InstGrillaPromotor,
// InstTipoCobranza, InstSufijosCobranza, InstCodigoCobranzaCorto, InstFechaCancelacionHoy,
// InstClaveCuentasRestringidas.
#include "treasury/FrmMovCajas.h"
#include <vector>

class QLabel;

class FrmMovCajasAplicacion : public FrmMovCajas {
    Q_OBJECT
public:
    explicit FrmMovCajasAplicacion(QWidget* padre = nullptr);
    ~FrmMovCajasAplicacion() override;

    /// La ventana de cobranzas abierta, o nullptr (la ventana de IVA la llama por aquí).
    static FrmMovCajasAplicacion* Instancia();

    /// Tecla en la parte (0 número de cuenta, 1 nombre): la búsqueda con las partes dadas de baja y sin
    /// las restricciones de cuenta corriente; la parte elegida llena la grilla de pendientes.
    void txt_KeyPresss(int Index, int& KeyAscii) override;
    /// "Aceptar" o "Cancelar" de la ventana de IVA abierta desde la cobranza (basGrillaCaja::CeldasIvaCobranza).
    void CargarIva(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos);

    /// fgrCtaCte(0), fgrDeuda(0) y su título Lbl(3).
    Grilla* FgrCtaCte() const { return fgrCtaCte_; }
    Grilla* FgrDeuda() const { return fgrDeuda_; }
    QLabel* LblDeuda() const { return lblDeuda_; }

    // ---- la grilla de pendientes (FrmMovCajasAplicacionGrillas.cpp)

    /// Después de editar una celda de la fila r (solo con la grilla de detalle habilitada): 0 el
    /// servicio, 2 el número o el código leído, 5 la fecha de pago (InstFechaCancelacionHoy).
    void fgrCtaCte_AfterEdit(int fila, int col);
    /// Al terminar de editar la fecha de pago (5): lo escrito se lee entero; una fecha que no existe o
    /// fuera de las que admite el programa se dice y la celda sigue con la que tenía.
    void fgrCtaCte_ValidateEdit(int fila, int col, bool& cancelar);
    /// F7 (118) en la fila actual: cobra el ítem de la parte listado en ella.
    void fgrCtaCte_KeyDown(int tecla);
    /// La celda actual cambió: una fila vacía copia el servicio y la fecha de pago de la de arriba.
    void fgrCtaCte_EnterCell();
    /// Los ítems marcados (fondo rojo de la columna 0), como los graba clsCajas::GrabarCtaCteCobranza.
    std::vector<clsCajas::ItemCobranza> ItemsMarcados() const;
    /// ¿Está marcada como cobrada la fila r?
    bool Marcada(int fila) const;

protected:
    void Pulsar(int indice) override;
    void Agregar() override;
    void Grabar() override;
    void OpData_Click(int indice) override;
    void SeguirCuenta(int fila, int col, qint64 cuenta) override;
    const std::vector<basGrillaCaja::Cargador>& Cargadores() const override;
    QColor ColorAlMostrar() const override;
    void AlPrepararse() override;
    void AlVaciarGrillas() override;
    /// FrmSufijos abierto desde la cobranza solo controla el código: el reparto no va a ninguna parte.
    void AgregarFilaSufijos(const FilaSufijos& fila) override;

private:
    void Disponer();
    void ElegirTipo(int tipo);
    void ChequesDeTerceros();
    void Cupones();
    void AbrirIvaCobranza(qint64 cuenta);
    void PrepararGrillaCtaCte(int filas);
    void VaciarDeuda();

    // grilla de pendientes (FrmMovCajasAplicacionGrillas.cpp)
    /// El servicio (tipo de comprobante) por su nombre o por su id; false si no está.
    bool ServicioPorNombre(const QString& nombre, int& tipo, qint64& cuenta) const;
    QString NombreServicio(int tipo, qint64* cuenta = nullptr) const;
    void TomarNumero(int fila);
    void VaciarFila(int fila);
    void Marcar(int fila);
    void RenglonDeCobranza(int fila, qint64 cuenta, const Importe& importe, const QString& parte, qint64 clienteId);
    void DeudaAnterior(qint64 clienteId, const QDate& fecha);
    static qint64 EnteroDe(const QVariant& v);

    Grilla* fgrCtaCte_ = nullptr;
    Grilla* fgrDeuda_ = nullptr;
    QLabel* lblDeuda_ = nullptr;
    /// Los tipos de comprobante de servicios: Comprobante, TipoComprobanteId, NOMBRE, CuentaContableId.
    Recordset servicios_;
    bool enCtaCte_ = false;   // un manejador de la grilla de pendientes está escribiendo
};
