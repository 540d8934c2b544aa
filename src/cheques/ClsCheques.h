#pragma once
// ClsCheques: la cartera de cheques (tabla CarteraCheques): cheques de terceros recibidos y cheques
// propios emitidos, con su estado y los comprobantes de caja con que entraron y salieron.
//
// Cada ventana de cheques crea la suya al abrirse y la suelta al cerrarse. La clase guarda en memoria
// un lote (el conjunto de cheques que la ventana va cargando, una fila por renglón de su grilla) y lo
// graba con el comprobante de caja; da la lista de cheques en cartera para elegir, entrega los
// elegidos y arma la sección de cheques del comprobante impreso:
//
//   ClsCheques ch;
//   ch.Agregar();                                    // lote vacío
//   ch.SetCamposA(1, "BancoId", "011");              // renglón 1 de la grilla
//   ch.SetCamposA(1, "Importe", "1,500.00");
//   basConexiones::Transaccion t;                    // la de la grabación del comprobante
//   ... clsCajas::grabar ...
//   ch.grabar(movCajaId, 0, fecha, cuentaCartera, false);
//   t.Commit();
//
//   ch.ActualizaSeleccion({id1, id2}, {});           // los elegidos en la lista de cartera
//   ch.ActualizarCartera(ordenDePagoId, proveedor);  // dentro de la transacción de la orden
//
// Grabar y entregar escriben dentro de la transacción de quien llama (o en una propia si no hay
// ninguna), nunca la cierran solos y lanzan su falla. Ningún miembro borra una fila de la cartera.
//
// Estados (CarteraChequeEstadoId): 1 en cartera, 2 entregado, 6 rechazado, 9 remitido, 10 vuelto a
// entrar (devuelto), 11 en garantía, 12 en una cuenta de cartera que no es la de valores a depositar.
//
// Opciones de la instalación que lee (todas apagadas por omisión):
//   optDepositAccountOnly  = InstCarteraValoresADepositar: la cuenta de cartera es siempre la del
//                            parámetro CajaValoresADepositar; fuera de ella el estado es 12
//   optReturnedChequeState la lista de cartera ofrece también los devueltos (10)
//   optSiblingPortfolio    la lista suma los cheques de la base hermana (su valor nombra la base;
//                          sin valor "central", o "durirodoriruv" si la empresa es "CENTRAL")
//   optShortChequeSection  la sección del comprobante se resume desde 7 cheques (si no, desde 11)
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <vector>
#include <QtGlobal>

class QWidget;

class ClsCheques : public clsRegistro {
public:
    ClsCheques();

    /// Marca de todo el programa (Globales::blnChequesAdjuntos): GetCheques la enciende cuando
    /// resume los cheques de un comprobante en una sola fila; la impresión del comprobante la baja
    /// al empezar y, si quedó encendida, imprime la lista completa aparte.
    static bool& blnChequesAdjuntos;

    /// La regla de las dos fechas de un cheque: se paga el día de su emisión o después. Un
    /// vencimiento (FVto) anterior a la emisión (FCheque) no se toma, en ninguna ventana.
    static inline const QString VencimientoAntesDeEmision =
        QStringLiteral("La fecha de vencimiento no puede ser menor a la fecha de emisión");
    /// ¿Rompen la regla? (Una fecha vacía, o la del 01/01/1900, no cuenta.)
    static bool VenceAntesDeEmitirse(const QDate& emision, const QDate& vencimiento);

    // ---- el lote
    /// Valor de la columna en el renglón `lngNro` del lote (del tipo de la columna; "NOMBRE" en
    /// mayúsculas); Null si el renglón no está.
    QVariant CamposA(qint64 lngNro, const QString& strCampoNombre) const;
    /// Escribe un valor en el renglón `lngNro` del lote (lo agrega si no está): "NOMBRE" recortado y
    /// en mayúsculas; una columna numérica, el número con que empieza el texto ("1,500.50"; sin
    /// número, 0); un texto recortado y cortado al largo de la columna; una fecha "dd/MM/yyyy" como
    /// fecha (un texto que no es fecha, Null); lo demás tal cual.
    void SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor);
    /// No hace nada: la cartera no se recorre por la plantilla.
    Recordset GetStructure() override { return Recordset(); }
    /// Abre el lote vacío (mblnAlta).
    Recordset Agregar() override;
    using clsRegistro::grabar;
    /// Agrega las filas del lote a la cartera con el comprobante `lngMovCajaId`, la parte, la fecha y
    /// la cuenta de cartera (con optDepositAccountOnly, la de valores a depositar). En un lote nuevo
    /// el estado es 1 (10 y 11 quedan; 12 fuera de la cuenta de valores a depositar con
    /// optDepositAccountOnly). Un cheque propio con vencimiento deja el próximo número de su cuenta
    /// (PlanCuentas.NroCheque) en el suyo más uno, salvo `NoActualizaNro` (e-cheq): manda el último
    /// del lote de cada cuenta; su número tiene que ser entero. El lote queda como estaba: si la
    /// transacción de quien llama se deshace, se puede grabar de nuevo.
    bool grabar(qint64 lngMovCajaId, qint64 lngClienteid, const QDateTime& DteFecha, qint64 CtaCarteraId,
                bool NoActualizaNro);
    /// No hace nada: los cheques no se borran desde la cartera.
    void Borrar(const QVariant& id = QVariant()) override;

    // ---- plantilla
    /// Recarga el lote con el cheque cuya clave es la primera columna de la fila actual.
    bool FindDetalle();
    /// Los artículos de la compra de la fila actual (columna compraid).
    Recordset MostrarDetalle();

    // ---- búsquedas
    /// Búsqueda "Bancos": Txt1 recibe el id del banco y Txt2 su código.
    void FindBanco(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString());
    /// ¿Existe el banco? Se compara por su valor numérico ("7" = "007").
    bool GetBanco(const QString& strBancoId);
    /// El código del banco como está guardado ("7" da "007"); vacío si no existe.
    QString CodigoBanco(const QString& strBancoId);
    /// El lote tal cual (las ventanas lo entregan a la caja).
    Recordset GetRsCheques() const { return lote_; }
    /// Búsqueda "Cuentas Bancarias": id, imputación, nombre y próximo número de cheque.
    void FindCuentaBancaria(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto = QString());

    // ---- lista de cartera, elección y entrega
    /// Cheques de terceros en el estado dado (y 10 con optReturnedChequeState o 12 con
    /// optDepositAccountOnly) para elegir: Banco, Sucursal, NroCheque, FCheque, FVto, Importe,
    /// CuitLibrador, Seleccion, CarteraChequeId, Clienteid, por vencimiento. `strCondicion` es una
    /// condición armada por el programa que empieza con " and " (los valores de afuera van en
    /// `valores`). `idCartera` filtra por cuenta de cartera (la de valores a depositar ofrece también
    /// los cheques sin cuenta). Con optSiblingPortfolio suma los de la base hermana, con "*" antes
    /// del banco.
    Recordset GetChequesCartera(const QString& strCondicion, int intEstadoId, qint64 idCartera,
                                const QVariantList& valores = {});
    /// La condición de la cuenta de cartera `idCartera` sobre CarteraCheques (" AND ...", vacía con
    /// 0): esa cuenta y, si es la de valores a depositar, también los cheques sin cuenta. Su valor
    /// va al final de `valores`.
    static QString CondicionCuentaCartera(qint64 idCartera, QVariantList& valores);
    /// Agrega los elegidos (de esta base y de la hermana) y recarga el lote con todos; la columna
    /// S dice dónde vive cada uno (1 esta base, 2 la hermana). Un id 0 no elige nada.
    void ActualizaSeleccion(const QList<qint64>& strCarteraChequeId, const QList<qint64>& strCarteraChequeId2 = {});
    /// Los elegidos para mostrar (Banco, con "*" los de la base hermana, Sucursal, NroCheque, FCheque,
    /// FVto, Importe, CUITLibrador, CarteraChequeid); suma sus importes a `sngMonto`.
    Recordset MostrarChequesSeleccionados(Importe& sngMonto);
    /// Entrega los cheques del lote con el comprobante y la parte: los de estado 1 y 12 pasan a 2 y
    /// los devueltos (10) a 6; con `blnDevuelto` (cheques rechazados) a 6; `intEstado` distinto de 0
    /// manda. Cada cheque cambia solo si sigue en el estado en que se eligió: si no, "El cheque N ya
    /// no está en cartera" y no se entrega ninguno.
    bool ActualizarCartera(qint64 lngCajaId, qint64 lngClienteid, bool blnDevuelto = false, int intEstado = 0);
    /// Los ids elegidos en la lista de cartera (0 = uno que se quitó).
    QList<qint64> mstrCarteraId;
    /// Los mismos de la base hermana (optSiblingPortfolio).
    QList<qint64> mstrCarteraId2;

    // ---- comprobante impreso
    /// La sección de cheques del comprobante `lngCajaId`: Tipo ("Cheques Propios" o "Cheques de
    /// Terceros"), Banco (el nombre del banco o, en los propios, el de la cuenta), Sucursal,
    /// NroCheque, Vencimiento, Importe (los propios en negativo salvo en una orden de pago), CUITLibrador,
    /// TipoC, Fecha, Prefijo, NroRec y NroFormulario del comprobante con que entró o salió. Son los
    /// propios con vencimiento emitidos con el comprobante, los de terceros recibidos con él y los de
    /// terceros entregados con él, por Tipo (filas iguales van una sola vez). Con `pollos`, de la
    /// segunda cartera y los segundos comprobantes (CarteraCheques1, MovCaja1).
    ///
    /// Con la marca baja, más de 10 cheques (más de 6 con optShortChequeSection) o más de 15 ítems
    /// aplicados (`lngCantRec`) se resumen: enciende la marca y devuelve una sola fila, Tipo "Cheques
    /// Recibidos Segun Detalle", Banco "Cheques Recibidos en Detalle Adjunto" y la suma en Importe.
    /// Con la marca encendida devuelve siempre todos.
    static Recordset GetCheques(qint64 lngCajaId, qint64 lngCantRec, bool pollos);

    /// El asiento de un cheque rechazado (sección 80, "Cheque Rechazado N" + número, hoy): al Debe la
    /// cuenta de la parte por el neto; al Haber el recupero, el cheque y el IVA (con la misma parte);
    /// el cheque pasa a 6. Dentro de la transacción de quien llama (o en una propia).
    void GrabarChequeDevuelto(qint64 lngClienteid, const Importe& sngMontoNeto, qint64 lngCtaRecupero,
                              const Importe& sngMontoRecupero, qint64 lngCtaCheRechazado, const Importe& sngMontoCheque,
                              const QString& strBancoId, const QString& strPlaza, const QString& strNroCheque,
                              qint64 lngCtaIVA, const Importe& sngmontoiva, qint64 lngCarteraChequeId);

    // (Los listados de cheques y la impresión de los cheques propios van aquí.)

    // ---- plazas
    /// ¿Tiene el banco esa plaza? (por sus valores numéricos; false sin consultar si los dos están vacíos).
    bool FindPlaza(const QString& strBancoId, const QString& strPlazaId);
    /// Agrega la plaza si el nombre no está vacío (en la transacción abierta o en una propia).
    void SetPlaza(const QString& strBancoId, const QString& strPlazaId, const QString& strPlazaNombre);

    /// La compensación de los cheques de la base hermana que se entregan con el comprobante
    /// `lngCajaId` (optSiblingPortfolio; la llama ActualizarCartera antes de entregar los propios). En
    /// cada base una minuta contable "COPENSACION CARTERA" con un renglón y su asiento por cheque en
    /// la cuenta de valores a depositar (CajaValoresADepositar; al Haber en la hermana, al Debe en
    /// esta) y el cierre por el total en la cuenta de compensación (CajaCompensacioCartera); los
    /// cheques de la hermana pasan a 2 con su minuta y esta base recibe una copia de cada uno, en 2,
    /// entrada con su minuta y salida con `lngCajaId`. Las dos bases en la misma transacción: una
    /// falla no deja nada en ninguna. Sin cheques de la hermana no escribe nada.
    void CompensarCartera(qint64 lngCajaId);

    /// El listado de cheques recibidos, una consulta con los valores ligados: sin
    /// `DteAFecha` solo el estado `intEstadoChequeId`, con él todos; con `dtehasta` los que vencen
    /// hasta ese día; si no, con `DteAFecha` la cartera a esa fecha (recibidos hasta ese día y no
    /// entregados hasta ese día); si no, con `Avencer` los que vencen después. `idCartera` 0 = todas
    /// (la de valores a depositar cuenta también los cheques sin cuenta de cartera). Siempre el
    /// reporte 209 con "FldRendicion" y "FldFechaRendicion"; pone `blnSinCorte` en true. Una fecha
    /// inválida o 01/01/1900 es un selector vacío. false (sin reporte) si no hay filas. Con
    /// optChequeListingByReceipt y sin `DteAFecha`: la variante por recibo (el estado, `dtehasta`, la
    /// cartera; reporte 209 con `blnSinCorte`, si no 206).
    bool GetListadoCheques(int intEstadoChequeId, bool& blnSinCorte, const QDate& dtehasta, const QDate& DteAFecha,
                           const QDate& Avencer, qint64 idCartera);

    /// Los cheques propios que vencen desde `dtphasta` (todos los estados), de la cuenta bancaria
    /// `lngCtaContableId` (0 = todas): banco (ImpCaja y nombre de la cuenta), número, vencimiento,
    /// importe, fecha, la parte del comprobante que lo registró (cuenta-nombre, o el CUIT librador sin
    /// parte), el comprobante (0001-00000045) y el saldo contable de la cuenta. Con `blnResumen` por
    /// banco y número (reporte 207); si no, por banco, vencimiento y número (211). false sin filas.
    bool GetListadoChequesPropiosVto(qint64 lngCtaContableId, const QDate& dtphasta, bool blnResumen);
    /// Los cheques propios registrados el día `dtphasta` por un comprobante con parte; mismos
    /// reportes y orden que GetListadoChequesPropiosVto (sin la fecha).
    bool GetListadoChequesPropios(qint64 lngCtaContableId, const QDate& dtphasta, bool blnResumen);
    /// Los cheques propios por período de vencimiento (reporte 224): los no rechazados que vencen
    /// entre `dtpvto` y `dtpvtoh` (y, con `dtpdesde`, emitidos entre `dtpdesde` y `dtphasta`, vacía =
    /// `dtpdesde`); con `blnNoConciliados` además los no conciliados que vencen entre `dtpdesde` y
    /// `dtpvto`; `inttipo` (optChequeDepositKind, 0 = todos) el tipo de cheque. `intCorte` 1 día,
    /// 2 semana (de sábado a viernes), 3 quincena, 4 mes, 5 bimestre, 6 trimestre, 7 semestre, 8 año:
    /// el primer período empieza en el primer vencimiento (o en `dtpvto` si es anterior); un período
    /// sin cheques no deja filas. Sin vencimientos: "Ingrese las fechas de vencimiento"; sin filas:
    /// "No hay registros para mostrar". false si no mostró el reporte.
    bool GetListadoChequesPropiosDH(qint64 lngCtaContableId, const QDate& dtpdesde, const QDate& dtphasta, const QDate& dtpvto,
                                    const QDate& dtpvtoh, int intCorte, bool blnNoConciliados, int inttipo);
    /// Las filas del listado por períodos de vencimiento (las que GetListadoChequesPropiosDH lleva al
    /// 224), ordenadas por período y banco; sin filas un recordset vacío.
    static Recordset PeriodosChequesPropios(Recordset cheques, const QDate& dtpvto, const QDate& dtpvtoh, int intCorte);
    /// La planilla de saldos de las cuentas bancarias de la base central (optCentralDatabase, sin
    /// valor "central") y, con optBankSheetCompanyGroup ("base=etiqueta,..."), de cada base del grupo
    /// con su etiqueta en Empresa: Banco, SaldoBco, Saldo, SaldoHoy (con lo no conciliado vencido) y
    /// lo que vence a 15, 30, 60, 180 y 365 días. Con optNoBankSheet, Nothing.
    static Recordset GetPlanillaBancos();
    /// Imprime los cheques propios de la cuenta `lngCtaId` numerados de `strCh1` a `strCh2` (como
    /// texto) en el formulario de su banco, si la cuenta imprime cheques y el usuario lo confirma
    /// ("Imprime Cheque/s?"). Los formularios vienen de la opción de la instalación (valor con clave
    /// "ImprimirCheques": "PALABRA=reporte,..."); optChequeFormSheets imprime hojas de cuatro. Sin
    /// opción, todos en el 210. false si no imprimió nada.
    bool ImprimirCheques(const QString& strCh1, const QString& strCh2, qint64 lngCtaId);
    /// Un formulario de cheques: la palabra del nombre de la cuenta que nombra al banco y su reporte.
    struct FormularioCheque {
        QString texto;
        int reporte = 0;
    };
    /// Los formularios de una opción: su valor de `clave` ("MACRO=210,CBA=289"), o el de omisión.
    /// Un valor mal escrito es un error de negocio con la opción y el valor.
    static std::vector<FormularioCheque> FormulariosCheque(const QString& opcion, const QString& clave, const QString& porOmision);

    /// ¿Lote abierto con Agregar (los cheques que se graban son nuevos)?
    bool mblnAlta = false;

private:
    Recordset lote_;
    QString sqlCartera_;
};
