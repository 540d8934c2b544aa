#pragma once
// ClsChequesUp: el mantenimiento de un cheque de la cartera (tabla CarteraCheques) y sus búsquedas,
// para la consulta de cheques ("Modicar Cheques", FrmChequesUp) y la cobranza de la cuenta, que
// elige un cheque de terceros en cartera con FindCartera.
//
//   ClsChequesUp ch;
//   ch.GetByKey(id);
//   ch.SetCampos("NroCheque", "00012346");
//   ch.grabar();                   // también corrige el renglón del comprobante que registró el cheque
//   ch.ActualizarEstado(id, 2);    // "Estado Actualizado"
//
// Opción de la instalación: optLongChequeLookup (la búsqueda abarca 1000 días de vencimientos en vez
// de 365).
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/clsRegistro.h"
#include <QDate>

class Grilla;
class QWidget;

class ClsChequesUp : public clsRegistro {
public:
    ClsChequesUp();
    static const DefinicionMantenimiento& Definicion();

    /// Graba la fila en una transacción. Si el cheque tiene comprobante (movcajaid), el primer
    /// renglón de ese comprobante con el número que el cheque tenía en la base recibe el número y el
    /// vencimiento nuevos; el de un cheque propio (con cuenta) también la cuenta y el Haber por el
    /// importe. El asiento no se toca.
    bool grabar() override;
    /// Cambia el estado de un cheque y muestra "Estado Actualizado"; si el cheque no existe, "No se
    /// encontró el cheque" y no cambia nada. true si lo cambió.
    bool ActualizarEstado(qint64 chequeid, int estado);
    /// Los cheques que vencen desde hace menos de 365 días (y los que vencen después), por banco;
    /// `intEstado` distinto de 0 filtra por estado. Columnas: id, banco, número, importe,
    /// vencimiento, estado (e).
    void Cargar_Grilla(Grilla& fgrGrilla, int intEstado);
    /// La grilla con el último estado pedido (al principio, todos).
    void Cargar_Grilla(Grilla& fgrGrilla) override { Cargar_Grilla(fgrGrilla, estadoGrilla_); }

    /// Búsqueda de cheques (Txt1 id, Txt2 número); con un cheque elegido lo lee y, si se dan, llena
    /// los cuadros de su recorrido: ingreso, egreso y banco.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(), const QVariant& extra = QVariant()) override;
    void FindRecorrido(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, QWidget* ingreso, QWidget* egreso, QWidget* banco);
    /// Búsqueda por id: Txt1 id, Txt2 número, Txt3 fecha.
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());
    /// Búsqueda por número: Txt1 id, Txt2 número.
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());
    /// Cheques de terceros en cartera (estado 1, sin cuenta propia) de la cuenta de cartera dada (la
    /// de valores a depositar ofrece también los que no tienen cuenta; 0 = todos): Txt1 id, Txt2
    /// "banco-nombre@id", Txt3 número.
    void FindCartera(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 lngCarteraId, const QString& strTexto = QString());

    /// El recorrido de un cheque: quién lo entregó y con qué comprobante, a quién se entregó.
    struct Recorrido {
        QString ingreso, egreso, banco;   // como los muestra la búsqueda (nombre o encabezado)
        QString ingresoRecibo;            // solo si entró con un recibo (tipo 2)
        QString egresoOrden;              // solo si salió con (o lo emitió) una orden de pago (tipo 1)
    };
    static Recorrido LeerRecorrido(qint64 chequeId);

    /// El recorrido de los cheques (reporte 216, "fldincio" y "fldfin" con las fechas): con
    /// `intEstado` distinto de 0 los de terceros en ese estado (las fechas no cuentan); con 0 los de
    /// las dos clases cargados entre las fechas. Un número no vacío elige ese cheque. Sin filas no
    /// muestra nada; devuelve si mostró.
    bool GetListadoChequesRuta(const QDate& dtpdesde, const QDate& dtehasta, int intEstado, const QString& nroCheque);

    QString TipoBusqueda;
    qint64 ValorFiltro = 0;

private:
    static int DiasBusqueda();
    int estadoGrilla_ = 0;
};
