#pragma once
// clsContabilidad: la clase del libro mayor. Acá, la interfaz de asientos que usan todos los
// módulos que escriben en la contabilidad (tesorería, cheques, IVA, intereses, facturación,
// bienes de uso, ...):
//
//   basConexiones::Transaccion t;                    // la transacción la abre quien graba
//   Sistema().intSeccion = "12";                     // sección que numera el asiento
//   clsContabilidad conta;
//   QString concepto = "RECIBO 0003-00000045";       // puede volver acortado ("REC 0003-...")
//   qint64 caja = 101, deudores = 0;                 // 0: se busca en la tabla dada
//   conta.GrabarAsientos("", "", 0, caja, true, Importe(150), concepto, fecha, 1, "", "", cliente, 0,
//                        nota, 0, 0, clsContabilidad::SinVencimiento(), 9999, 0, 0);
//   conta.GrabarAsientos("Clientes", "ClienteId", cliente, deudores, false, Importe(150), concepto,
//                        fecha, 2, "", "", cliente, 0, nota, 0, 0, clsContabilidad::SinVencimiento(),
//                        9999, 0, 0);
//   t.Commit();
//
// Un asiento se arma renglón por renglón: el primero (marca 1) abre el lote y numera, los del
// medio (0) se agregan en memoria y el último (2) cuadra el asiento y graba todo el lote en la
// transacción de quien llama. Nada llega a la base antes del último renglón; el Commit de quien
// llama lo deja firme, su Rollback no deja ningún renglón.
//
// Cierres: ningún renglón puede tener fecha hasta el cierre de balance (FCierreBalance, ese día
// incluido) ni anterior al cierre de IVA (FechaIVA; ese día pasa) salvo con NoFechaIva. El
// rechazo es un mensaje de negocio (número 1) que la ventana muestra tal cual.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

class clsContabilidad {
public:
    /// Sin el cierre de IVA: el llamador lo enciende (la tesorería lo pide al usuario); la clase
    /// nunca lo apaga.
    bool NoFechaIva = false;
    /// Segunda base de la empresa que unen los mayores y balances unificados (no la usa el asiento).
    QString baseNegro;

    /// Vencimiento "ninguno" (la hora 12:00:00 sola, como lo pasan los llamadores): Fvto queda Null.
    static QDateTime SinVencimiento();
    /// ¿Es la marca de "sin vencimiento" (o una fecha vacía)?
    static bool EsSinVencimiento(const QDateTime& d);
    /// El día de una fecha leída de una fila o de un parámetro (fecha, fecha y hora o texto
    /// "dd/MM/yyyy" o "yyyy-MM-dd..."); inválida si está vacía.
    static QDate FechaDe(const QVariant& v);
    /// Fecha de un parámetro de la empresa (FechaIVA, FCierreBalance, FIniBalance); inválida si
    /// está vacío.
    static QDate FechaParametro(const QString& campo);
    /// Unidad de costos "ninguna": el renglón no lleva datos de costos.
    static constexpr int SinUnidad = 9999;

    /// Agrega un renglón al asiento que se está armando y devuelve su número.
    ///  strTabla, strCampoId, lngCampoId: fila de donde leer la cuenta cuando lngCuentaContableId
    ///    es 0 (columna strCampoCuentaContable, vacía = CuentaContableId; base strBase, vacía = la
    ///    empresa); la cuenta encontrada vuelve en lngCuentaContableId.
    ///  blnDebeHaber: true al Debe, false al Haber. sngImporte se redondea a centavos (mitades al par).
    ///  strConcepto: "ORDEN DE PAGO...", "MINUTA..." y "RECIBO..." se acortan a "OP ", "MTA " y
    ///    "REC " (también en la variable de quien llama).
    ///  intPrincipioFin: 1 primer renglón, 0 del medio, 2 último.
    ///  NroAsiento: 0 = numerar por la sección Sistema().intSeccion; si no, el número a usar.
    ///  strNota: nota explicativa (se guardan sus primeros 50 caracteres).
    ///  dteFvto: vencimiento o SinVencimiento(). EstId, LoteId, sngCotizacion: datos de costos
    ///    (EstId 9999 = ninguno), solo con la contabilidad de costos encendida.
    qint64 GrabarAsientos(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                          qint64& lngCuentaContableId, bool blnDebeHaber, const Importe& sngImporte,
                          QString& strConcepto, const QDateTime& dtFecha, int intPrincipioFin,
                          const QString& strBase, const QString& strCampoCuentaContable, qint64 lngClienteid,
                          qint64 NroAsiento, const QString& strNota, const Importe& sngDebeEsp,
                          const Importe& sngHaberEsp, const QDateTime& dteFvto, int EstId, int LoteId,
                          const Importe& sngCotizacion);

    /// Próximo número de asiento de la sección para un renglón de esa fecha (el mayor posterior al
    /// cierre de balance más uno; con InstNumeracionPorEjercicio, en las secciones 88, 40, 50 y 51,
    /// dentro de la parte del ejercicio partida en FIniBalance). Lee en la transacción abierta.
    qint64 NumerarAsiento(int intSeccion, const QDateTime& dtFecha);

    /// El mayor número de asiento de la sección S (rango S000000 a S999999) entre los renglones
    /// posteriores al cierre de balance; con `partirEnInicio` (y FIniBalance cargado), solo los
    /// de la misma parte del ejercicio que `fecha`: desde FIniBalance, o entre el cierre y
    /// FIniBalance. Sin ninguno, nullopt. Lee en la transacción abierta (sin ella, provisorio).
    static std::optional<qint64> MayorDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio);
    /// El mayor más uno; sin ninguno, S000001.
    static qint64 SiguienteDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio);
    /// Secciones que la numeración de los asientos parte en FIniBalance con InstNumeracionPorEjercicio.
    static bool SeccionPorEjercicio(int seccion);

    /// Los renglones del último asiento armado, en el orden en que se agregaron, en el primero;
    /// después del último renglón traen el AsientoId que les dio la base. El argumento no se usa.
    Recordset getAsiento(qint64 lngNroASiento = 0);

    /// Debe y Haber en 0 en todos los renglones del asiento (quedan, con su número). En su propia
    /// transacción sobre la base de contabilidad del sistema (vacía o "0" = la de la empresa).
    void AnularAsiento(qint64 lngNroASiento);
    /// Cambia el Concepto de todos los renglones del asiento (misma transacción y base).
    void ModificarAsiento(qint64 lngNroASiento, const QString& strConcepto);
    /// Cambia una columna de un renglón (base de la empresa). La columna tiene que ser de
    /// Asientos; el valor se liga como dato. CuentaContableId cambia también el renglón de
    /// tesorería que produjo el renglón (MovCajaDetalle).
    void ModificaDatos(const QString& strCampo, const QVariant& STRVALOR, qint64 lngAsientoid);

    /// Búsqueda "Plan de Cuentas": la fila elegida llena txt1 (id), txt2 (código) y txt3 (nombre).
    void FindCuentaCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& strTexto);

    /// El rechazo de los cierres para un renglón de esa fecha (nada si la fecha está abierta).
    void ValidarFechaAbierta(const QDateTime& dtFecha) const;

private:
    qint64 GetCuentaContable(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                             const QString& strBase, const QString& strCampoCuentaContable);
    void AgregarRenglon(qint64 cuenta, bool debe, const Importe& importe, QString& concepto,
                        const QDateTime& fecha, qint64 clienteId, const QString& nota, const Importe& debeEsp,
                        const Importe& haberEsp, const QDateTime& fvto, int estId, int loteId,
                        const Importe& cotizacion);
    void CerrarAsiento();
    QString CodigoCuenta(qint64 cuenta);
    bool ConCostos() const;

    qint64 nroAsiento_ = 0;
    Recordset lote_;
    bool abierto_ = false;                  // entre el primer renglón y el último
    QHash<qint64, QString> codigos_;        // códigos de cuenta leídos en este asiento
    bool planLeido_ = false;                // codigos_ tiene el plan entero
};
