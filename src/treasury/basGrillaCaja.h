#pragma once
// Reglas de la grilla de detalle de los comprobantes de caja que no dependen de la ventana: el paso
// de un comprobante de IVA a importes de renglones, la tabla de los cargadores de cheques y cupones
// (la de la caja y la de cobranzas son filas de la misma tabla) y el control de las cuentas
// restringidas. Las ventanas las aplican; las pruebas las llaman sin ventana.
//
//   const auto celdas = basGrillaCaja::CeldasIva(valores, lineaUnoAlHaber, fila, leerCelda);
//   for (const auto& c : celdas) ... escribir c.importe en (c.fila, c.col) ...
#include "core/base/Importe.h"
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace basGrillaCaja {

constexpr int ColDebe = 5, ColHaber = 6;

// ---- IVA

/// Los importes del registro de IVA actual (Null = 0) y la base del IVA diferencial (Txta(0)).
struct ValoresIva {
    Importe IVAInsc, IVADif, RIngBrutos, RGanancias, RIVA, PercepIVA, ImpInterno, PercepIB, Precio;
    Importe Exento, NoGravado, Monotributo, Gravado;
    QString Letra;
    Importe BaseDiferencial;
};

/// Una celda que escribe la carga del IVA: un importe en Debe (5) o Haber (6) de una fila; con
/// `cuentaDeArriba` la fila toma antes la cuenta de la fila anterior (el IVA diferencial).
struct CeldaIva {
    int fila = 0;
    int col = ColDebe;
    Importe importe;
    bool cuentaDeArriba = false;
    bool operator==(const CeldaIva&) const = default;
};

/// Las celdas que escribe un registro de IVA desde `filaInicial`: el IVA y la base van al Debe si el
/// renglón 1 del comprobante tiene Haber (`lineaUnoAlHaber`), si no al Haber en valor absoluto; las
/// retenciones y percepciones al Debe si son positivas y al Haber en valor absoluto si son negativas.
/// `celda(fila, col)` da el importe que ya tiene una celda (la base del IVA diferencial se le suma).
std::vector<CeldaIva> CeldasIva(const ValoresIva& v, bool lineaUnoAlHaber, int filaInicial,
                                const std::function<Importe(int fila, int col)>& celda);

/// La carga del IVA de la ventana de cobranzas, con los dos importes que da la ventana de IVA: si el
/// Haber total del comprobante no es 0, el IVA al Debe de `fila` y el gravado al Debe de `fila` + 1;
/// si no, los dos al Haber. Un registro de IVA cancelado da ceros en las dos celdas.
std::vector<CeldaIva> CeldasIvaCobranza(const Importe& haberTotal, int fila, const Importe& iva, const Importe& gravado);

// ---- cargadores de cheques y cupones

/// De dónde sale la cuenta de cada renglón cargado.
enum class CuentaCargador {
    Cartera,           // cheques recibidos: en garantía, a depositar (InstCarteraValoresADepositar) o la del combo
    CarteraDelCheque,  // cheques de cartera entregados: su CtaCarteraId, sin ella CajaValoresADepositar
    DelItem,           // cheques propios y cupones: el cuentacontableid del ítem
    Rechazados,        // cheques rechazados devueltos: CajaChequesRechazados
    ADepositar,        // CajaValoresADepositar
};
enum class LadoCargador { Debe, Haber, DebeEnRecibosYMinutas };

struct Cargador {
    const char* nombre;                 // el del cargador de la ventana ("CargarCheques", ...)
    std::vector<int> tipos;             // tipos de comprobante admitidos (vacío: todos)
    CuentaCargador cuenta;
    qint64 codDetalleId;                // 0: sin código de detalle
    const char* codigo;                 // el código que se muestra en la columna 4 (vacío: solo la 3)
    LadoCargador lado;
    bool fvto, nroCheque, bancoId;      // campos del ítem que pasan al renglón
};

/// Los cargadores de la ventana de caja (FrmMovCajas) y los de cobranzas (FrmMovCajasAplicacion).
const std::vector<Cargador>& CargadoresCaja();
const std::vector<Cargador>& CargadoresCobranza();
const Cargador* BuscarCargador(const std::vector<Cargador>& tabla, const QString& nombre);
/// ¿Admite el cargador ese tipo de comprobante?
bool AdmiteTipo(const Cargador& c, int tipo);
/// ¿Va el renglón al Debe en ese tipo de comprobante?
bool AlDebe(const Cargador& c, int tipo);

// ---- cuentas restringidas

/// Con InstClaveCuentasRestringidas las cuentas 200 y 210 piden la clave de un supervisor de la
/// sección 1. true: la cuenta se puede usar (no es restringida o la clave fue aceptada).
bool CuentaPermitida(QWidget* ventana, qint64 cuentaContableId);

} // namespace basGrillaCaja
