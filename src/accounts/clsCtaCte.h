#pragma once
// clsCtaCte: la clase de las cuentas corrientes (tabla CtaCte): las lecturas de los resúmenes y
// saldos y las rutinas que trabajan sobre las filas de un asiento. Como basFunciones, está repartida
// en archivos por asunto con el nombre de la clase; cada miembro se declara acá, en la sección de su
// archivo. Las reglas de la fila de cuenta corriente (signo, saldo, lo abierto, cancelar) son de
// basCtaCte (treasury/basCtaCte.h).
#include "accounts/GrillaArreglo.h"
#include <QDate>
#include <QList>
#include <QString>

class clsCtaCte {
public:
    // ---- corrección manual de un asiento (clsCtaCteArreglos.cpp)
    //
    // Las filas que un asiento dejó en el diario (Asientos), en las cuentas corrientes (CtaCte), en el
    // libro de IVA (IVA) y, con InstAsientosFabrica (= OpcionAsientosFabrica), en el reparto de
    // costos de fábrica (AsientosFabrica), en cuatro grillas crudas (GrillaArreglo): todas las
    // columnas de la tabla, en su orden, con su nombre como título; la columna 0 es el id. Las grillas
    // van siempre en ese orden: fgr1 diario, fgr2 cuenta corriente, fgr3 IVA, fgr4 fábrica.
    //
    // Ventana de fechas de un asiento elegido por número (`Actual`): 1 toma lo fechado desde
    // FIniBalance; cualquier otro valor, lo posterior a FCierreBalance (el IVA por DDJJ, lo demás por
    // Fecha; el reparto de fábrica, el de los renglones del diario posteriores a FCierreBalance).
    //
    // Grabar una grilla en su tabla (las dos grabaciones, las cuatro grillas), dentro de una sola
    // transacción para todo: cada fila se busca entre las filas de la selección por su id (columna
    // 0): la que está se actualiza, una fila con id 0 o vacío es un alta y una con un id que no está
    // en la selección no se graba. Cada celda con texto (sin contar los blancos) se escribe en la
    // columna de su título, ligada como valor de esa columna; una celda vacía deja el valor guardado.
    // La columna 0 no se escribe nunca. Una fila de la selección que ninguna fila de la grilla nombra
    // se borra. Una grilla sin columnas (sin cargar) no toca su tabla. Las filas de solo lectura no
    // se graban.
    //
    // Se rechaza todo (mensaje de negocio, nada grabado, las grillas como estaban):
    //  - un título que no es una columna de la tabla, o un texto que la columna no admite;
    //  - "El asiento no balancea" (origen "Asientos"): la suma de Debe - Haber de los renglones que
    //    quedan, a centavos, no es 0;
    //  - una fecha escrita o cambiada en "FECHA" (diario y cuenta corriente), "FCARGA" (cuenta
    //    corriente e IVA) o "DDJJ" (IVA) anterior a FCierreBalance, o una del IVA anterior a FechaIVA
    //    (los mensajes de ControlarFechaMovimiento).
    //
    // Opciones que lee: InstAsientosFabrica (= OpcionAsientosFabrica) la cuarta grilla;
    // InstArreglosCorredor (= OpcionComprobantesCorredor) el comprobante de corretaje de un asiento 88.

    /// Carga las filas del asiento dentro de la ventana de fechas de `Actual`, por id. Anchos: las
    /// columnas 3 y 4 del diario 2000; los ids de la cuenta corriente, del IVA y de la fábrica y los
    /// Codigo1 a Codigo6 de la fábrica, ocultos. Sin InstAsientosFabrica la cuarta queda vacía.
    void getRegistrosAsiento(qint64 lngNroASiento, GrillaArreglo& fgr1, GrillaArreglo& fgr2, GrillaArreglo& fgr3,
                             GrillaArreglo& fgr4, int Actual);
    /// Carga las filas de un comprobante de caja (sin ventana de fechas) y guarda los ids para
    /// GrabarArreglosCaja: los renglones del diario de sus renglones de tesorería; su IVA (por
    /// MovCajaId); sus filas de cuenta corriente (una orden de pago o recibo: las del asiento con su
    /// día, tipo y número; una minuta: las de la identidad de su primer IVA o, si no hay, la suya); el
    /// reparto de fábrica de esos renglones. Lo que su grabación no va a escribir (lo anterior a
    /// FCierreBalance, o de otro asiento) queda de solo lectura. Una cuenta corriente, un IVA o un
    /// reparto sin filas quedan sin columnas (no se agregan filas que no se grabarían). Sin renglones,
    /// las cuatro vacías.
    void getRegistrosAsientoCaja(qint64 lngNroASiento, qint64 lngMovCajaId, GrillaArreglo& fgr1, GrillaArreglo& fgr2,
                                 GrillaArreglo& fgr3, GrillaArreglo& fgr4);
    /// Graba las grillas de un asiento elegido por número, sobre las filas de la ventana de fechas de
    /// `Actual`. Cada renglón de tesorería de un renglón guardado que queda toma su cuenta, Debe,
    /// Haber y parte (un renglón agregado no agrega renglón de tesorería; el de uno borrado queda).
    /// Con InstArreglosCorredor, un asiento que empieza con 88 corrige las líneas de su comprobante de
    /// corretaje (mismo asiento y día) en el orden de los renglones: cuenta, Debe, Haber y KILOS (los
    /// kilos al Debe o, si son 0, al Haber); los renglones que sobran agregan líneas.
    void GrabarArreglos(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                        const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, int Actual);
    /// Graba las grillas del comprobante de caja de la última getRegistrosAsientoCaja (otro
    /// comprobante es un mensaje): solo las filas que cargó, fechadas desde FCierreBalance (el IVA
    /// por FCarga). Cada renglón del diario que queda lleva su renglón de tesorería con su cuenta,
    /// Debe, Haber, kilos y parte; uno sin renglón de tesorería recibe uno nuevo cuyo Nro es su lugar
    /// entre los renglones del comprobante.
    void GrabarArreglosCaja(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                            const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, qint64 movcajaid);

    /// Rechaza (mensaje de negocio) la fecha a la que se lleva un movimiento: anterior a
    /// FCierreBalance "No se puede ingresar este movimiento a un ejercicio ya cerrado"; con IVA
    /// (`conIva`), anterior a FechaIVA "No se puede modificar este movimiento porque la fecha de
    /// cierre de iva es superior". La fecha de cada cierre misma se acepta.
    static void ControlarFechaMovimiento(const QDate& fecha, bool conIva);

private:
    /// Los ids que cargó getRegistrosAsientoCaja, para su grabación.
    struct CargaCaja {
        qint64 movCajaId = 0;
        QList<qint64> asientos, ctacte, iva, fabrica;
    };
    CargaCaja cajaCargada_;
};
