#pragma once
// ClsCompras: los comprobantes de compra (encabezado en `Compras`, renglones en `ComprasDetalle`)
// con su movimiento de stock, y los resúmenes de compras, de combustible y la ficha de stock.
//
// Orden de uso: una compra nueva, Agregar, SetCampos del encabezado, SetCamposA de cada renglón
// (por su número) y grabar; una grabada, GetByKey (o la búsqueda o la navegación), FindDetalle antes
// de leer o cambiar un renglón, y grabar. Anular: AnulaCompras con su CompraId.
//
// Grabar (una transacción; se une a la de quien llama, por ejemplo la de la orden de pago):
//  - la clave de una compra nueva es la de la fila que se acaba de insertar;
//  - salvo en una orden de compra (letra "OC"), el stock se mueve en un solo depósito: el valor de
//    la instalación `DepositoCompras`, o el depósito más bajo del artículo; una factura (tipo 1)
//    suma, otro tipo resta. Una compra ya grabada que se vuelve a grabar mueve solo la diferencia
//    con lo que tenía (y devuelve lo de los renglones quitados);
//  - en una factura, un precio de venta distinto del de compra va a la lista 1, sublista 1; si no,
//    el renglón lo guarda en 0. Un precio de compra distinto de 0 pasa a ser el costo del artículo
//    (`prebase`) con el proveedor y la fecha de hoy.
// Sin transacción abierta al llamar, después del Commit se muestra la compra (reporte 95, o 550 de
// una orden de compra); dentro de la de otro, quien llama la muestra con Imprimir después de su Commit.
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QDate>

class ClsCompras : public clsRegistro {
public:
    ClsCompras();

    /// Columna del renglón cuyo `Nro` es `lngNro` (NOMBRE en mayúsculas); Null si no hay ese
    /// renglón; sin ningún renglón, falla.
    QVariant CamposA(qint64 lngNro, const QString& strCampoNombre);
    /// Escribe la columna del renglón `lngNro` (lo agrega si no existe) según su tipo: los números,
    /// el valor numérico del texto; los textos recortados (cortados al largo de la columna).
    void SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor);
    /// Quita el renglón `lngNro` (al grabar, su stock vuelve).
    void QuitarRenglon(qint64 lngNro);
    /// Cantidad de renglones cargados.
    int Renglones() const;

    Recordset Agregar() override;
    bool grabar() override;
    /// Carga los renglones de la compra actual (y su copia como estaban); true si tiene alguno.
    bool FindDetalle();
    /// Los renglones de la compra actual para mostrar, con el código, el código de barras y el nombre.
    Recordset MostrarDetalle();
    /// Búsqueda de compras: Txt1 recibe la clave, Txt2 el número del comprobante.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    void Cargar_Grilla(Grilla&) override {}

    /// Anula una compra grabada: devuelve su stock y borra encabezado y renglones, en una
    /// transacción. Una falla va al informe de errores y no deja nada a medias.
    void AnulaCompras(qint64 lngCompraId);
    /// Lo mismo dentro de la transacción de quien llama: la falla llega a quien llama.
    static void AnularEnTransaccion(qint64 lngCompraId);
    /// true para la letra de una orden de compra ("OC"): no mueve stock ni precios.
    static bool EsOrden(const QString& letra);
    /// Muestra la compra actual como la muestra la grabación (una falla va al informe de errores).
    void Imprimir();

    // ---- resúmenes (ClsComprasResumenes.cpp)
    /// Compras entre dos fechas, renglón por renglón (95, o 550 con la letra "OC") o sumadas por
    /// proveedor y artículo (5510). Un id 0 no filtra.
    void GetResumenCompras(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId,
                           qint64 lngClienteid, qint64 compraid, bool Resumen);
    Recordset ResumenCompras(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId,
                             qint64 lngClienteid, qint64 compraid, bool Resumen);
    /// Planilla de combustible por períodos de tanque lleno (556).
    void GetResumenCombustible(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid);
    Recordset ResumenCombustible(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid);
    /// Planilla de combustible por comprobante (556) con el consumo y el precio promedio.
    struct PlanillaCombustible {
        Recordset filas;
        QString consumoPromedio, precioPromedio;
    };
    void GetResumenCombustibleII(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid);
    PlanillaCombustible ResumenCombustibleII(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid,
                                             qint64 compraid);
    /// Ficha de stock de un artículo (513). `dteFechaDesde` pasa a la fecha del stock inicial si
    /// es posterior. Con `Sumariza` = 1 no imprime y devuelve allí el saldo final; si no, queda en 0.
    void GetMovimientosStock(QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                             qint64 DepositoId, int Historial, Importe& Sumariza);
    /// Los renglones de la ficha (sin ventana de progreso ni impresión) y el saldo anterior.
    Recordset MovimientosStock(QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                               qint64 DepositoId, int Historial, Importe* saldoAnterior = nullptr);

protected:
    void AntesDeGrabar() override;
    void DespuesDeMandar() override;
    void AltaTerminada() override {}

private:
    /// Ubica el renglón de ese número; false si no está.
    bool IrARenglon(qint64 lngNro);
    void AbrirRenglonesVacios();

    Recordset rsDetalle_;   // los renglones, editables
    Recordset rsCargado_;   // los renglones como se cargaron (FindDetalle)
    // El encabezado como se cargó (para la diferencia al volver a grabar).
    int tipoCargado_ = 0;
    QString letraCargada_;
    bool cargada_ = false;
    qint64 compraGrabada_ = 0;
};
