#pragma once
// ClsLiquidacionTelefonos: la liquidación de las líneas telefónicas de los socios, una por período.
// El encabezado (LiquidacionesTelefono: período y fechas) es la fila de la plantilla de registro; los
// renglones (LiquidacionesTelefonoDetalle, uno por línea facturada) viven en memoria, desconectados,
// y se direccionan por su Nro.
//
//   ClsLiquidacionTelefonos liq;
//   liq.Agregar();
//   liq.SetCampos("Periodo", periodo);  liq.SetCampos("FEmision", emision);  ...
//   liq.SetCamposA(1, "ClienteTelefonoId", linea);     // "Esta linea ya fue ingresada..." si repite
//   liq.SetCamposA(1, "Abono", 100);  liq.SetCamposA(1, "Consumo", 120);  ...
//   liq.grabar();                                      // renglones 1, 2, 3 ... y calculados
//   liq.GrabarLiquidacion(id);                         // una factura provisoria (9999) por renglón
//
// Con OpcionTelefoniaMovil los renglones llevan mensajes e Internet y su total incluye el IVA; sin
// ella el total es neto.
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"

class ClsLiquidacionTelefonos : public clsRegistro {
public:
    ClsLiquidacionTelefonos();

    /// Punto de venta provisorio de las facturas sin autorizar (valor de la instalación
    /// "LiquidacionTelefonosPrefijoProvisorio", 9999 por omisión).
    static int PrefijoProvisorio();
    /// Punto de venta del servicio después de contabilizar ("LiquidacionTelefonosPrefijo", 12).
    static int PrefijoServicio();
    /// Cuenta contable del redondeo ("LiquidacionTelefonosCuentaRedondeo", 251).
    static qint64 CuentaRedondeo();

    /// true desde Agregar hasta que el encabezado se graba o se lee otro.
    bool mblnAlta = false;

    /// Una columna del renglón `lngNro`; Null si no hay ese renglón.
    QVariant CamposA(qint64 lngNro, const QString& strCampoNombre);
    /// Escribe una columna del renglón `lngNro` (lo agrega si no está). Una línea que ya está en
    /// otro renglón: error de negocio "Esta linea ya fue ingresada en esta liquidación" (origen
    /// "Linea Duplicada") y nada cambia.
    void SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor);

    /// Encabezado nuevo (vacío) y renglones vacíos.
    Recordset Agregar() override;
    /// Encabezado y renglones en una transacción: el encabezado nuevo toma la clave que le da la
    /// base; los renglones se ordenan por Nro, se renumeran 1, 2, 3 ... y se calculan.
    bool grabar() override;
    /// Borra los renglones y el encabezado de esa clave en una transacción y pasa a la última.
    void Borrar(const QVariant& id = QVariant()) override;
    /// Búsqueda "Liquidaciones de Telefonos" por clave y período.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;

    /// Carga los renglones del encabezado actual (editables); true si hay alguno.
    bool FindDetalle();
    /// Quita el renglón de ese Nro (se borra al grabar).
    void DeleteDetalle(qint64 intNro);
    /// Los renglones del encabezado actual con su línea, para una grilla.
    Recordset MostrarDetalle();
    /// El encabezado más nuevo.
    Recordset TraerUltimosDatos();
    /// La línea telefónica con sus planes.
    Recordset getplan(qint64 lngclientetelefonoid);
    /// Intereses por pago fuera de término de las facturas anteriores de la línea, todavía no cobrados.
    Importe getintereses(qint64 lngclientetelefonoid);
    /// Calcula el renglón actual (el último escrito o leído).
    void Calcular();
    /// Suma los renglones a los argumentos (que no se ponen en cero).
    void gettotales(Importe& sngconsumo, Importe& sngexcedente, Importe& sngSubTotal, Importe& sngdatos,
                    Importe& sngpaquete, Importe& sngIntereses, Importe& sngTotal, Importe& sngTotalSinInteres,
                    Importe& sngInternet, Importe& sngExcedenteSMS, Importe& sngTotSms);

    /// Contabiliza la liquidación: por renglón, en orden de cuenta corriente, una factura provisoria
    /// con su asiento (sección 50), su fila de cuenta corriente y, salvo la letra "X", su fila de
    /// IVA; marca los intereses cobrados y sube los contadores del servicio. Todo en una
    /// transacción. false sin renglones. Una liquidación con algún renglón ya contabilizado se
    /// rechaza con "La liquidación ya fue contabilizada".
    bool GrabarLiquidacion(qint64 lngLiquidacionId);

    /// Pide al fisco la autorización de las facturas provisorias de la liquidación, renglón por
    /// renglón en orden de cuenta, con la ventana de progreso ("Cancelar" para antes del renglón
    /// siguiente; los ya autorizados quedan). Cada renglón queda anotado antes del pedido
    /// (AfipNumero, AfipEstado "E"), la respuesta se guarda primero ("C" con el código, o "R") y
    /// después se renumeran el renglón, su asiento, su IVA y su cuenta corriente: lo que quedó a
    /// medias lo termina la recuperación de las autorizaciones (basAutorizacionElectronica). Sin
    /// componente registrado: "El servicio de autorización electrónica no está configurado". Los
    /// mensajes dicen el resultado; devuelve false.
    bool autorizarfacturas(qint64 lngLiquidacionId);

    /// Vista previa del reporte 500 con las facturas de esa letra y punto de venta cuyo número de
    /// cuenta corriente está en el rango; sin ninguna: "No hay registros para imprimir".
    void ImprimirLiquidacion(const QString& letra, int intPrefijo, qint64 LngDesde, qint64 LngHasta);
    /// Lo mismo elegido por la letra del plan, el punto de venta y los números guardados en los
    /// renglones (sin la fila de cuenta corriente), con los campos de mensajes e Internet; en la
    /// "A" los importes guardados (con IVA) se muestran netos (÷ 1.21) y se agrega ImpIva.
    void ImprimirLiquidacion1(const QString& letra, int intPrefijo, qint64 LngDesde, qint64 LngHasta);

    /// Importes de la factura de un renglón (los de la contabilización).
    struct ImportesFactura {
        Importe G, N, V, R, V1, G1, R0;
    };
    static ImportesFactura CalcularFactura(const Importe& total, const Importe& alicuota, const QString& letra,
                                           bool movil);

    /// Los renglones en memoria (para la pantalla).
    Recordset Renglones() const { return rsDetalle_; }

protected:
    void AltaTerminada() override { mblnAlta = false; }

private:
    /// Las filas de CtaCte de las facturas anteriores de la línea pagadas después de su vencimiento
    /// y sin intereses cobrados: CtaCteId, Fvto, FPago, Importe (en la transacción abierta, si hay).
    static Recordset FacturasAtrasadas(const QVariant& lngclientetelefonoid);
    /// Interés de una de esas filas: días de atraso × (tasa mensual / 30) × importe / 100, a centavos.
    static Importe InteresAtraso(const Recordset& fila, const Importe& pjeinteres);
    bool IrARenglon(qint64 lngNro);
    void CalcularFilaActual();
    Recordset rsDetalle_;
};
