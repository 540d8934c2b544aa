#pragma once
// La cobranza y el pago de la solapa "Cobranzas y Pagos" de la ventana "Cuenta Corriente"
// (FrmCtaCteFechas): el usuario tilda los ítems abiertos de la parte (FgrCP) y ajusta lo que cancela de
// cada uno; "Cargar Forma de Pago" arma la aplicación de pago con sus retenciones y abre la grilla de
// formas de pago (fgFP), donde se escriben efectivo, cheques, transferencias y certificados; "Grabar "
// graba un recibo (total a cancelar cero o positivo) o una orden de pago (negativo) con su asiento,
// sus filas de cuenta corriente, sus cheques y sus retenciones. F8 en una fila del resumen que viene
// de una factura hace un presupuesto a precios de hoy.
//
// Se instala sola en cada ventana de cuenta corriente (FrmCtaCteFechas::SetCobranza al cargarse la
// biblioteca); la ventana la guarda como hija:
//
//   CobranzaCtaCte* c = CobranzaCtaCte::De(ventana);
//   c->FgrCP_LeaveCell(fila, 7);      // lo que se cancela de un ítem, con su tope
//   c->CargarFormaPago();             // botón 9
//   c->GRABAR_MOVIMIENTO();           // botón 7
//
// Grilla de formas de pago: 0 forma, 1 cuenta ("nombre@código", de la lista de la forma), 2 importe,
// 3 número, 4 banco ("id-nombre", y "@id" del cheque de cartera), 5 sucursal, 6 fecha, 7 vencimiento,
// 8 CUIT del librador, 9 titular, 10 clase (oculta), 11 id de la cuenta (oculta). La cuenta elegida y
// el cheque de cartera quedan como dato del renglón (la cuenta también en la columna 11): la grabación
// nunca los saca del texto de la celda. La fecha y el vencimiento escritos se leen enteros al dejar la
// celda y otra vez al grabar (CeldasFecha::Leer, la lectura de toda celda de fechas).
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QObject>
#include <QDate>
#include <functional>
#include <memory>

class FrmCtaCteFechas;
class Grilla;
class QLineEdit;
class clsRetenciones;

class CobranzaCtaCte : public QObject {
    Q_OBJECT
public:
    explicit CobranzaCtaCte(FrmCtaCteFechas& f);
    ~CobranzaCtaCte() override;
    /// Engancha la cobranza en cada ventana de cuenta corriente que se abra (lo hace la biblioteca
    /// al cargarse).
    static void Instalar();
    /// La cobranza de una ventana (nula si no se instaló).
    static CobranzaCtaCte* De(FrmCtaCteFechas& f);

    // Columnas de las dos grillas.
    enum ColAbiertos { cpDebe = 5, cpHaber = 6, cpImporte = 7, cpCtaCteId = 10, cpElegido = 13 };
    enum ColFormas {
        fpForma = 0, fpCuenta = 1, fpImporte = 2, fpNumero = 3, fpBanco = 4, fpSucursal = 5, fpFecha = 6, fpVto = 7,
        fpCuit = 8, fpTitular = 9, fpClase = 10, fpCuentaId = 11, fpColumnas = 12
    };

    // ---- ítems abiertos (FgrCP)
    /// El total a cancelar T (la suma de la columna 7 de las filas tildadas) en los cuadros 13 y 14.
    void FgrCP_Click();
    /// Sale de una celda: en la columna 7 el importe toma el signo del ítem y su tope (con el aviso
    /// "Ha ingresado un valor mayor al que hay para cancelar"), un importe parcial tilda la fila; en
    /// toda fila de datos recalcula el total.
    void FgrCP_LeaveCell(int fila, int col);
    /// Solo cifras, ".", "-" y el retroceso mientras se edita; otra tecla queda en 0 (descartada).
    /// El total a cancelar de las filas tildadas.
    Importe TotalACancelar() const;

    // ---- formas de pago (fgFP)
    /// Las reglas al dejar una celda (también cuando el programa mueve el cursor).
    void fgFP_LeaveCell(int fila, int col);
    /// Al terminar de editar la fecha (6) o el vencimiento (7): lo escrito se lee entero; una fecha que
    /// no existe, fuera de las que admite el programa o, en un renglón "CH", un vencimiento anterior a
    /// la fecha del cheque ("La fecha de vencimiento no puede ser menor a la fecha de emisión") se
    /// dice y la celda sigue con la que tenía.
    void fgFP_ValidateEdit(int fila, int col, bool& cancelar);
    /// Supr quita el renglón; F1 en el importe de un cheque de una orden de pago busca en cartera.
    void fgFP_KeyDown(int& tecla, int shift);
    /// Busca un cheque de terceros en cartera para el renglón (solo renglón "CH" de una orden de pago).
    void BuscarChequeCartera(int fila);
    /// Las cuentas que ofrece una forma de pago (id y "nombre@código"), las del usuario primero.
    struct Cuenta {
        qint64 id = 0;
        QString nombre;
        QString clase;   // cod_ind o TrabajaCon de la cuenta según el grupo
    };
    static std::vector<Cuenta> CuentasDeGrupo(const QString& grupo);
    /// Lo pagado (suma de los importes de los renglones) y la diferencia del cuadro 14.
    Importe Pagado() const;
    void RecalcularDiferencia();

    // ---- botones
    /// Botón 9 "Cargar Forma de Pago": arma la aplicación y las retenciones, pasa a las formas de pago
    /// y, con "Cancelar en Efectivo", pone el efectivo. false (y los ítems a la vista) si no hay tildes.
    bool CargarFormaPago();
    /// Botón 7 "Grabar ": el recibo o la orden de pago.
    void GRABAR_MOVIMIENTO();
    /// F8: el presupuesto a precios de hoy de la factura de la fila del resumen (CtaCteId).
    void GENERARPRESUPUESTO(qint64 ctacteId);

    /// La aplicación armada por el último "Cargar Forma de Pago" (nula antes).
    ClsAplicacionesPagoSQL* Aplicacion() const { return aplicacion_.get(); }

    /// La búsqueda de cheques en cartera (por omisión ClsChequesUp::FindCartera): llena los tres
    /// cuadros auxiliares (id, "banco-nombre@id", número) o los deja vacíos si no se eligió.
    using BuscadorCartera = std::function<void(QLineEdit* t1, QLineEdit* t2, QLineEdit* t3, qint64 cuenta)>;
    static void SetBuscadorCartera(BuscadorCartera b);
    /// La impresión del comprobante grabado (por omisión clsCajas::GetByKey y GetComprobante).
    using ImpresorComprobante = std::function<void(qint64 movCajaId)>;
    static void SetImpresorComprobante(ImpresorComprobante i);

    /// Número de asiento siguiente de la cobranza: 1 + el mayor de prefijo 10 (10000000 a 10999999)
    /// de MovCaja.AsientoId y Asientos.NroAsiento; 10000001 el primero. Dentro de la transacción.
    static qint64 SiguienteAsiento();

private:
    void Conectar();
    void PrepararAbiertos();
    void PrepararFormas();
    bool EsCobranza() const { return TotalACancelar() >= Importe(); }
    /// ¿Algún ítem tildado tiene importe a cancelar distinto de cero?
    bool HayImporteElegido() const;
    Recordset FormaDePago(const QString& nombre) const;
    void ReglaForma(int fila);
    void ReglaCuenta(int fila);
    /// Da formato a los importes de las formas de pago; false si uno no era una cifra (se avisó y
    /// el renglón volvió al que tenía).
    bool ReglaImporte();
    /// Las fechas de los renglones con importe, leídas enteras antes de grabar (también lo que no pasó
    /// por la edición de la celda); false si una no se toma (se dijo cuál y en qué línea).
    bool FechasDeLosRenglones() const;
    void ListasDelRenglon(int fila, int col);
    int RenglonLibre() const;
    void PonerEnRenglon(int fila, const QString& forma, const Importe& importe);
    /// Rehace la aplicación con los ítems tildados (false si no hay ninguno).
    bool ArmarAplicacion();
    void CalcularRetenciones();

    FrmCtaCteFechas& f_;
    Grilla& cp_;
    Grilla& fp_;
    std::unique_ptr<ClsAplicacionesPagoSQL> aplicacion_;
    std::unique_ptr<clsRetenciones> retenciones_;
    Importe montoRG_, montoRIB_;
};
