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
//   clsCtaCteKgTransferencias.cpp   getCartasPorteATransf, getCartasPorteAAplicar,
//                                   getCartasPorteAplicadas, GrabarTransferencias,
//                                   GrabarAplicacionFijacion, GetResumenTransferencias,
//                                   GetResumenTransferenciasImp, AnularTransferencia,
//                                   GetAplicacionesFijacion (reportes 38 y 112)
//   clsCtaCteKgSaldos.cpp           GetResumenContratos, GetResumenFichaComprador, GetSaldoKg,
//                                   GetSaldoContratos (reportes 11, 13 y 116)
//   clsCtaCteKgPosicion.cpp         GetPosicionCereales (reporte 43)
//   clsCtaCteKgComandos.cpp         las palabras de la caja de comandos de los saldos y la posición
//
// Opciones de la instalación que lee (apagadas por omisión):
//   InstCartaPorteReemplazo  el resumen de kilos muestra "Reemp." y la carta reemplazada
//   InstOrdenPorContrato     el resumen de kilos (no por fecha) va por el id del contrato
//   InstExcluyeRecibidos     los saldos y la ficha del comprador dejan afuera los contratos recibidos
//   InstFijarSobreEntregado  los kilos a fijar de un contrato son los entregados menos los fijados
//   InstFichaCompradorExcluido  (valor: un número de cuenta) el comprador que la ficha del comprador
//                            deja afuera de las ventas pendientes de liquidar
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <vector>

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

    /// Una carta de la lista que pasa quien transfiere o aplica: la fecha, el contrato de origen, el
    /// de destino (en una aplicación, la fijación), los kilos que se mueven, los que quedan en el
    /// origen (0 = la carta entera) y la carta.
    struct CartaMovida {
        QDate fecha;
        qint64 origen = 0;
        qint64 destino = 0;
        Importe kg;
        Importe saldoOrigen;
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
    /// elegido va a GetByKey de la cuenta de kilos (la cuenta queda abierta en ese registro).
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
    /// Los contratos sin cumplir que no tienen renglones de kilos hasta `dtehasta` (solo lectura, por
    /// número de contrato): las columnas del contrato con el nombre y la cuenta del comprador. 0 no
    /// filtra; `intSoloSalidas` = 1 deja afuera los de la empresa, `intDeshabilitado` = 1 los recibidos.
    Recordset GetResumenContratos(qint64 lngCompradorId, qint64 lngCorredorId, int intcerealid, const QDate& dtehasta,
                                  int intSoloSalidas, int intDeshabilitado);
    /// Las sumas de Debe y de Haber del contrato antes del día `dteDesde` (0 sin renglones).
    void getMovimientosAnteriores(const QDate& dteDesde, qint64 LngContratoId, Importe& sngDebe, Importe& sngHaber);
    /// La ficha del comprador en el período: los ocho conceptos (Nro, Concepto, Kilos) sobre los
    /// contratos elegidos; del 1 al 6 un renglón cada uno (0 si no hay), el 7 y el 8 uno por comprador
    /// de destino u origen de las transferencias (ninguno sin comprador o sin especie).
    Recordset GetResumenFichaComprador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                       qint64 lngCorredorId, int intcerealid, int intSoloSalidas, const QString& strCosecha,
                                       int Deshabilitado);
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

    // ---- transferencias y aplicaciones (clsCtaCteKgTransferencias.cpp)

    /// Las cartas del contrato que se ofrecen para transferir (solo lectura, por número): CartaPorteId,
    /// CartaPorte ("0001-00000345"), FEmision, SaldoKgAplic, contratoid; sin InstCartaPorteReemplazo,
    /// solo las que tienen SaldoKgAplic.
    Recordset getCartasPorteATransf(qint64 LngContratoId);
    /// Las cartas del contrato que quedan por aplicar a fijaciones: las mismas columnas con
    /// KGNetosAplic (lo libre de TurnoNro si la carta se aplicó en parte); no las aplicadas enteras.
    Recordset getCartasPorteAAplicar(qint64 LngContratoId);
    /// Las cartas aplicadas a una fijación del contrato, con los kilos aplicados como KGNetosAplic.
    Recordset getCartasPorteAplicadas(qint64 LngContratoId, qint64 lngFijacionid);
    /// Transfiere las cartas de la lista, en una transacción y con un solo número (el mayor + 1, leído
    /// bajo su candado): la carta entera cambia de contrato con sus renglones; una parte deja el saldo
    /// en la carta (SaldoKgAplic) y en su renglón de origen y agrega en el destino una copia del
    /// renglón con los kilos movidos. Después recalcula los dos contratos (los que no son 0). Una lista
    /// vacía es "No hay cartas de porte para procesar" y no graba nada. Devuelve el número.
    qint64 GrabarTransferencias(const std::vector<CartaMovida>& rsTransf, qint64 lngContratoOridenId, qint64 lngContratoDestino);
    /// Aplica las cartas de la lista a sus fijaciones (destino), en una transacción y con un solo
    /// número; una parte deja lo libre de la carta en TurnoNro. No toca la cuenta de kilos ni la
    /// fijación (los dos ids no se usan: cada carta lleva los suyos). Devuelve el número.
    qint64 GrabarAplicacionFijacion(const std::vector<CartaMovida>& rsTransf, qint64 lngContratoOridenId, qint64 lngFijacionid);
    // ---- saldos (clsCtaCteKgSaldos.cpp)

    /// El saldo de kilos a la fecha por comprador y cereal (con el corredor salvo `blnAgrupado`; por
    /// contrato si se da uno) de los contratos sin cumplir; reporte 11, vista previa con FLDDESDE y
    /// FLDCosecha. Sin filas, "No hay registros para mostrar" (false).
    bool GetSaldoKg(const QDate& dtehasta, qint64 lngCompradorId, qint64 lngcerealId, qint64 LngContratoId, bool blnAgrupado,
                    const QString& strCosecha);
    /// Los saldos a entregar y a fijar de los contratos en el estado pedido (1 sin cumplir, 2 con
    /// kilos por entregar, 3 con kilos por fijar, 4 cumplidos, otro todos); reporte 13, o 116 para los
    /// de exportación con el calendario de entregas de doce meses desde el mes de `dtehasta`
    /// (Vto1..Vto12, Kg1..Kg12). Sin filas, "No hay registros para mostrar" (false).
    bool GetSaldoContratos(qint64 LngContratoId, qint64 lngCorredorId, const QDate& dtehasta, int intEstado, int intCereal,
                           const QString& strCosecha, qint64 lngCompradorId, const QString& strTitulo, bool blnexportacion,
                           int intMerca, const QString& strMerca);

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

    // ---- transferencias y aplicaciones (clsCtaCteKgTransferencias.cpp)

    /// Las transferencias del período (solo lectura, por número de carta): TransferenciaId, Nro (de la
    /// carta), Origen, CerealOrigen, Destino, CerealDestino, Fecha, SaldoOrigen, Kg. 0 no filtra; el
    /// tercer argumento es el comprador del contrato de origen. Las anuladas no salen (sus contratos
    /// marcados no se unen con ninguno).
    Recordset GetResumenTransferencias(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCorredorId, qint64 LngContratoOrigenId,
                                       qint64 LngContratoDestinoId);
    /// La misma lista con el corredor del contrato de origen como tercer argumento, impresa: reporte 38,
    /// vista previa con FLDDES y FLDhas. Sin filas, "No hay registros para mostrar" (false).
    bool GetResumenTransferenciasImp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCorredorId, qint64 LngContratoOrigenId,
                                     qint64 LngContratoDestinoId);
    /// Anula una transferencia en una transacción: la carta entera vuelve al origen con sus renglones;
    /// una parte devuelve sus kilos a la carta y al renglón de origen y los quita del renglón de
    /// destino (que se borra al quedar en 0; otras transferencias de la carta quedan). Los contratos de
    /// la transferencia quedan marcados con 90000 delante (15 da 9000015). No recalcula los contratos.
    /// Un id que no existe es "La transferencia no existe" y no cambia nada. Devuelve true.
    bool AnularTransferencia(qint64 lngTransferenciaId);
    // ---- posición (clsCtaCteKgPosicion.cpp)

    /// El primer día de los movimientos de la posición de granos.
    static QDate InicioPosicion() { return QDate(2009, 7, 1); }
    /// La posición del cereal a `dtehasta` (cosecha vacía = todas): reporte 43, vista previa sobre la
    /// fila de la especie con cada cifra como dato (A, L, B, C, D, E, O, F, FF, G, GG, H, N, I, J, JJ,
    /// K, M, P, tote, TOTS, TOTG), FLDDESDE (`dteDesde`, el día del saldo inicial) y FLDFIN111. Sin
    /// movimientos imprime ceros; una especie que no existe es un mensaje (false).
    bool GetPosicionCereales(int intCereal, const QString& strCosecha, const QDate& dteDesde, const QDate& dtehasta);
    /// Las aplicaciones de cartas a las fijaciones del contrato (todas con fijación 0), impresas:
    /// reporte 112, vista previa. Sin filas, "No hay registros para mostrar" (false).
    bool GetAplicacionesFijacion(qint64 lngCompradorId, qint64 lngFijacionid);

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
    /// Las filas de los saldos de exportación con el calendario de doce meses desde el de `dtehasta`
    /// en lugar de las columnas de las cuotas.
    static Recordset CalendarioExportacion(Recordset leidas, const QDate& dtehasta);
    /// Las filas de los listados de transferencias (`filtroTercero`: la columna del contrato de origen
    /// que filtra `tercero`).
    static Recordset LeerTransferencias(const QDate& dteDesde, const QDate& dtehasta, const QString& filtroTercero, qint64 tercero,
                                        qint64 origen, qint64 destino);
};
