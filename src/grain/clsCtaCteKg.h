#pragma once
// clsCtaCteKg: la clase de registro de la cuenta de kilos de los contratos de granos (CtaCteKg) y el
// lugar de toda operación sobre ella: el renglón de entrega de una carta de porte, los totales y los
// saldos del contrato, los resúmenes de kilos, las transferencias entre contratos, la aplicación de
// cartas a fijaciones, los saldos, la ficha del comprador y la posición de granos.
//
// Un renglón lleva sus kilos en Debe (entrados: entregados) o en Haber (salidos: vendidos o fijados);
// el saldo de una cuenta es la suma de Debe menos la de Haber. Clases (TipoMovimientoId): 1 entrega
// ("REMITO", una carta de porte), 2 venta ("VENTA"); los renglones de un comprobante de corredor
// llevan su clase en ComprobSecId (7, 8, 100, 108, 109, 110, 112) y su número en PrefijoSec y NroSec.
// Los renglones de clase 2, los de comprobantes de corredor, los contratos, las fijaciones y los
// comprobantes de corredor llegan con los datos de la instalación: el programa solo escribe las
// entregas (la grabación de la carta de porte).
//
//   basConexiones::Transaccion t;                   // la de la carta de porte
//   clsCtaCteKg kg;
//   const qint64 id = kg.GrabarEntrega({contrato, emision, 1, 345, Importe(30000), cartaPorteId});
//   t.Commit();
//   kg.ActualizarKilos(contrato);                   // después del commit, en su propia transacción
//
// Los miembros se declaran acá en el orden de la interfaz de la clase; la implementación, en un
// archivo por asunto:
//   clsCtaCteKg.cpp             la fila (plantilla), el renglón de entrega y ActualizarKilos
//   clsCtaCteKgResumenes.cpp    GetResumenKg, getMovimientosAnteriores, GetResumenKgSeleccion, las
//                               listas de partes y GetResumenComprobantes (reportes 9, 35, 10 y 22, con
//                               sus rutinas de sección y las palabras de la caja de comandos)
// Los asuntos que faltan agregan sus miembros en su lugar de la lista y su archivo:
//   clsCtaCteKgTransferencias.cpp   getCartasPorteATransf, getCartasPorteAAplicar,
//                                   getCartasPorteAplicadas, GrabarTransferencias,
//                                   GrabarAplicacionFijacion, GetResumenTransferencias,
//                                   GetResumenTransferenciasImp, AnularTransferencia,
//                                   GetAplicacionesFijacion
//   clsCtaCteKgSaldos.cpp           GetResumenContratos, GetResumenFichaComprador, GetSaldoKg,
//                                   GetSaldoContratos
//   clsCtaCteKgPosicion.cpp         GetPosicionCereales
//
// Opciones de la instalación que lee (apagadas por omisión):
//   InstCartaPorteReemplazo  el resumen de kilos muestra "Reemp." y la carta reemplazada
//   InstOrdenPorContrato     el resumen de kilos (no por fecha) va por el id del contrato
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>

class clsCtaCteKg : public clsRegistro {
public:
    clsCtaCteKg();

    /// El renglón de entrega de una carta de porte (clase 1, "REMITO").
    struct Entrega {
        qint64 contratoId = 0;
        QDate fecha;                 // la emisión de la carta
        qint64 prefijo = 0;
        qint64 nro = 0;
        Importe kilos;               // los kilos netos aplicados de la carta (Debe)
        qint64 cartaPorteId = 0;
    };

    // ---- la fila (clsCtaCteKg.cpp)

    // Campos (get y let), Agregar ("SELECT * FROM CtaCteKg WHERE 1 = 0" y una fila nueva), grabar
    // (la fila en su propia transacción), Borrar (borrado = 1), Buscar, MoveFirst, MoveLast, MoveNext,
    // MovePrevious, GetStructure, GetByKey y Move: la plantilla sobre CtaCteKg.

    /// El renglón de entrega de una carta de porte, en la transacción abierta de quien graba la carta
    /// (sin una abierta es un error, antes de escribir nada): clase 1, Debe = los kilos, Haber 0,
    /// confirmado 0. Devuelve su CtaCteKgId, el que le dio la base a ese renglón. Una falla deshace la
    /// transacción entera (nada de la carta queda) y llega a quien llama: un error de negocio con su
    /// número, su origen y su texto; cualquier otro con " | clsCtaCteKg.GrabarEntrega" en el origen.
    qint64 GrabarEntrega(const Entrega& e);

    /// "Camiones": la búsqueda de los camiones de las partes (Id, Camion, Acoplado, Chofer); el id
    /// elegido va a GetByKey de la cuenta de kilos (así la deja la clase original).
    // Find: la plantilla con la búsqueda de camiones.
    // CampoNombre, campoid, rsEOF, Parametro, PosicionarTxt: la plantilla.
    QString ModuloName() const override { return QStringLiteral("clsCtaCteKg"); }
    QString TablaName() const override { return QStringLiteral("CtaCteKg"); }

    // ---- resúmenes (clsCtaCteKgResumenes.cpp)

    /// El resumen de kilos de los contratos elegidos en el período, renglón por renglón con el saldo
    /// anterior de su cereal; reporte 35 (por fecha, `blnFecha`) o 9 (por cereal y contrato), vista
    /// previa con FLD3 y FLD4. 0 o vacío no filtra. Sin renglones, los contratos elegidos como
    /// "SIN MOVIMIENTOS" con su saldo anterior; sin contratos, "No existen datos para mostrar" y no
    /// imprime (false).
    bool GetResumenKg(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                      qint64 lngCorredorId, int intcerealid, const QString& strCosecha, bool blnFecha, bool blnSoloSalidas,
                      bool HabilitadosDeshabilitados, bool blnRetiros, bool blnexportacion);
    // GetResumenContratos: con los saldos de los contratos.
    /// Las sumas de Debe y de Haber del contrato antes del día `dteDesde` (0 sin renglones).
    void getMovimientosAnteriores(const QDate& dteDesde, qint64 LngContratoId, Importe& sngDebe, Importe& sngHaber);
    // GetResumenFichaComprador: con los saldos de los contratos.
    /// Los movimientos de kilos de una selección con el saldo anterior del comprador; reporte 10, vista
    /// previa con FLDDESDE, FLDFIN, FLDCosecha ("Todas" sin cosecha) y, sin `blnDetallado`, ALTA = 1
    /// (solo los totales). Sin renglones, "No hay registros para mostrar" y no imprime (false).
    bool GetResumenKgSeleccion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                               int intcerealid, int intTipoMovimientoId, bool blnDetallado, qint64 lngCorredorId,
                               const QString& strCosecha);
    /// Listas de partes para los combos (ClienteId, Nombre; una vez cada una, por nombre): los
    /// compradores y los corredores de los contratos (de exportación con "E"), los intermediarios
    /// (CtaOrden1Id) y los responsables comerciales (CtaOrden2Id) de las cartas de porte.
    Recordset getCompradores();
    Recordset getCompradoresE();
    Recordset getCorredores();
    Recordset getCorredoresE();
    Recordset getIntermediarios();
    Recordset getResComercial();
    // getCartasPorteATransf, getCartasPorteAAplicar, getCartasPorteAplicadas, GrabarTransferencias,
    // GrabarAplicacionFijacion: con las transferencias. GetSaldoKg, GetSaldoContratos: con los saldos.

    // ---- totales del contrato (clsCtaCteKg.cpp)

    /// Recalcula los totales y los saldos del contrato desde su cuenta de kilos, con una sola lectura
    /// agrupada y una actualización en su propia transacción: entregados (D, Debe de clase 1),
    /// fijados (F, Haber de clase 2 sin comprobante de corredor), ampliados (A, Haber de comprobantes de
    /// corredor), anulados (N, Debe de comprobantes de corredor), libres de cuerpos extraños (L, kilos
    /// de comprobantes de clase 7); SaldoContrato = pactados - D, SaldoFijar = pactados - (F + A - N),
    /// pactados nulos como 0; los negativos quedan. Un contrato que no existe no cambia nada.
    void ActualizarKilos(qint64 LngContratoId);

    // ---- resúmenes (clsCtaCteKgResumenes.cpp)

    /// Los comprobantes de corredores de la cuenta de kilos; reporte 22, vista previa con FLDDESDE,
    /// FLDFIN111 y FLDTIPO (el comprobante de la primera fila). El período es el de la fijación y el
    /// del movimiento (`blnVtaEjercicio`), el de la fijación (`blnVtaMes`) o el del movimiento. Sin
    /// renglones, "No hay registros para mostrar" y no imprime (false).
    bool GetResumenComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                int intComprobanteId, int intCereal, const QString& strCosecha, bool blnVtaEjercicio,
                                bool blnVtaMes);
    // GetResumenTransferencias, GetResumenTransferenciasImp, AnularTransferencia: con las
    // transferencias. GetPosicionCereales: la posición. GetAplicacionesFijacion: con las
    // transferencias.

private:
    /// Lo que eligen los argumentos del resumen de kilos.
    struct SeleccionKg;
    /// Las condiciones de la selección sobre el contrato de alias `c` y su comprador de alias `cli`,
    /// con sus valores; `movimientos` agrega los filtros de retiros y de exportación. Sin `cli` son
    /// las del saldo anterior, que va unido por el cereal y no mira al comprador: sin el filtro del
    /// cereal ni el de la empresa.
    static QString CondicionesContrato(const SeleccionKg& s, const QString& c, const QString& cli, bool movimientos,
                                       QVariantList& valores);
    /// Las filas del resumen de kilos (vacías si no hay contratos).
    Recordset LeerResumenKg(const SeleccionKg& s);
};
