#pragma once
// clsBienesUso: la clase de registro de los bienes de uso (tabla BienesUso, clave BienUsoId). Un bien
// tiene su subrubro (BUSubrubros, que pertenece a un rubro de BURubros), su valor de compra, años de
// vida útil y el estado de su amortización (años amortizados, saldo a amortizar, si se amortiza,
// si está dado de baja) y, cuando entró por una factura de compra, los datos de la factura.
//
// Sobre la plantilla de registro:
//  - grabar exige el nombre (mensaje 7 y " Nombre", origen "Nombre"). Con la opción
//    InstFacturaBienesUso, el alta de un bien graba también su factura de compra en la misma
//    transacción: el asiento de la sección 15 (la cuenta de compras del subrubro al debe por el
//    gravado, la de IVA al debe por el IVA y la del proveedor al haber por el neto, con el concepto
//    "FAC A COM.B.USO 0001-00000123"), la fila de la cuenta corriente del proveedor y la fila del
//    libro de IVA marcada como bien de uso. El asiento lleva la fecha de hoy cuando el mes de IVA
//    es el mes actual (año y mes) y la de la factura si no. Se graba todo o nada. Cambiar un bien
//    ya grabado cambia solo su fila.
//  - Borrar borra la fila para siempre, en su propia transacción.
//  - Find, GetByKey y Cargar_Grilla son los de la plantilla sobre la definición (búsqueda
//    "BienesUso" con rubro y subrubro; grilla de todos los bienes, los dados de baja también).
//
// Impresiones: el listado (325) y la ficha de un bien (327).
//
// Amortización anual en línea recta (sin ventana: quien la usa da el período y una grilla, en este
// orden): Cargar_GrillaAmortAnt (¿ya se amortizó el período?, y sus cuotas), Cargar_GrillaAmort (la
// lista de trabajo del período), CalcularAmortizacion, GrabarAmortizacion y la planilla
// GetPlanillaAmortizacion (326). La cuota es el valor de origen dividido por los años de vida útil,
// con cuatro decimales y sin redondeos; el saldo, el anterior (o el valor de origen) menos la cuota.
//
// Opción InstFacturaBienesUso, con sus valores (clave: por omisión): cuentaIva (13) la cuenta del
// IVA, cuentaProveedores (42) la del proveedor, y los tipos de comprobante de la letra "A" (tipoA,
// 502), de la "B" (tipoB, 503) y de cualquier otra (tipoOtra, 918).
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QDate>

class Grilla;

class clsBienesUso : public clsRegistro {
public:
    clsBienesUso();

    /// La definición de la tabla (búsqueda y grilla); la ventana le agrega sus controles.
    static const DefinicionMantenimiento& Definicion();

    // ---- la clase de registro

    /// Graba el bien (y, en un alta con InstFacturaBienesUso, su factura de compra) en una
    /// transacción. Una falla no deja nada grabado y el bien en memoria queda como estaba, para
    /// corregir y volver a grabar.
    bool grabar() override;
    /// Borra para siempre la fila del bien a la vista (en su propia transacción).
    void Borrar(const QVariant& id = QVariant()) override;

    // ---- la factura de compra (InstFacturaBienesUso)

    /// Los rechazos de una factura de compra incompleta, en el orden en que se controlan.
    static const QString FaltanDatosFactura;   // letra, punto de venta, número, gravado, IVA, neto o alícuota
    static const QString FaltaProveedor;
    static const QString FaltaFechaCompra;     // la fecha de la factura
    static const QString FaltaMesIva;
    /// El tipo de comprobante de la letra: "A" 502, "B" 503, otra 918 (o los valores de la opción).
    static int TipoComprobanteFactura(const QString& letra);
    /// El concepto del asiento: "FAC " + letra + " COM.B.USO " + punto de venta con 4 cifras + "-"
    /// + número con 8. Un punto de venta de más de 4 cifras o un número de más de 8 no entran: un
    /// mensaje de negocio.
    static QString ConceptoFactura(const QString& letra, const QVariant& sucursal, const QVariant& nroFac);

    // ---- impresiones

    /// Vista previa del listado (325). Con fecha desde: primero, por rubro y subrubro, una fila
    /// "SALDO ANTERIOR" con los bienes comprados antes y no dados de baja; después los comprados en el
    /// rango, sin los dados de baja. Sin fecha desde (fecha vacía): todos los bienes, los dados de
    /// baja también. Sin filas, "No hay registros para mostrar".
    void GetListadoBienesUso(const QDate& Fdesde, const QDate& Fhasta);
    /// Las filas del listado: Rubro, Subrubro, BienUso, FCompra, ValorOrigen, Anos, Saldo, FBaja, en
    /// el orden rubro, subrubro, fecha de compra y bien.
    static Recordset FilasListado(const QDate& Fdesde, const QDate& Fhasta);
    /// Vista previa de la ficha del bien (327); sin fila (un bien sin subrubro), nada.
    void GetFichaBienesUso(qint64 bienusoid);
    static Recordset FilasFicha(qint64 bienusoid);

    // ---- amortización

    /// ¿Ya hay cuotas grabadas del período? Si las hay las muestra en la grilla (bien, valor de
    /// origen, cuota, importe y saldo); si no, la grilla queda como estaba.
    bool Cargar_GrillaAmortAnt(Grilla& fgrGrilla, const QDate& dtePeriodo);
    /// Arma la lista de trabajo del período y la muestra: los bienes con subrubro y rubro, no dados
    /// de baja y comprados hasta el período, con su cuota siguiente (0 si ya se amortizaron todos
    /// los años) y el importe de partida (Aux).
    void Cargar_GrillaAmort(Grilla& fgrGrilla, const QDate& dtePeriodo);
    /// Calcula la cuota y el saldo de cada fila de la lista y la vuelve a mostrar. Sin amortizar
    /// (Amortiza en 0), sin años, con años 0 o cuota 0: importe 0 y saldo 0.
    void CalcularAmortizacion(Grilla& fgrGrilla);
    /// Graba las cuotas calculadas del período en una transacción: una fila de Amortizaciones por
    /// bien con cuota, y el bien con sus años amortizados y su saldo; los que terminaron dejan de
    /// amortizarse. Las filas sin cuota no graban nada. Un período que ya tiene cuotas es el
    /// mensaje "El período ya fue amortizado" y nada se graba. Una lista vacía no graba nada.
    void GrabarAmortizacion(const QDate& dtePeriodo);
    /// Vista previa de la planilla de amortización del período (326) con el período en
    /// "FldPeriodo"; sin cuotas grabadas, nada.
    void GetPlanillaAmortizacion(const QDate& dtePeriodo);
    static Recordset FilasPlanilla(const QDate& dtePeriodo);
    /// La lista de trabajo: BienUsoId, BienUso, Anos, ValorOrigen, Cuota, Importe, Saldo, Amortiza.
    Recordset ListaAmortizacion() const { return lista_; }

    // ---- ayudas

    /// El nombre es obligatorio: mensaje 7 y " Nombre", origen "Nombre".
    static void ExigirNombre(const QVariant& nombre);
    /// ¿Es la fecha vacía (sin fecha, la fecha cero o "01/01/1900")?
    static bool FechaVacia(const QDate& d);

protected:
    void AntesDeGrabar() override;

private:
    void GrabarAlta();
    /// El asiento, la cuenta corriente y el IVA de la factura del alta (en la transacción abierta).
    void GrabarFactura();
    /// Las reglas de la cuota sobre la lista de trabajo.
    void CalcularLista();
    /// Muestra la lista en la grilla.
    void MostrarLista(Grilla& fgrGrilla, bool anchosCompletos);

    Recordset lista_;
    bool calculada_ = false;
};
