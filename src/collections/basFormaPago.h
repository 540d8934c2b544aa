#pragma once
// Las cuentas del diálogo "Forma de Pago" (FrmFormaPagoNew), sin el diálogo: las líneas de pago por
// cuenta, el efectivo que se devuelve cuando los cheques y cupones pasan lo que se paga, el saldo con
// su estado y los renglones del detalle. El diálogo las aplica; las pruebas las llaman solas.
//
//   basFormaPago::Entrada e;
//   e.aPagar = Importe(150); e.efectivo = Importe(200); e.caja = {{31, "CAJA"}};
//   const basFormaPago::Resultado r = basFormaPago::Calcular(e);
//   // r.lineas = {31 CAJA 150}, r.saldo = 50, r.estado = Estado::Vuelto
#include "core/base/Importe.h"
#include <QString>
#include <optional>
#include <vector>

namespace basFormaPago {

/// Una línea de pago: la cuenta contable, su nombre y el importe que toma.
struct Linea {
    qint64 cuenta = 0;
    QString nombre;
    Importe importe;
    bool operator==(const Linea&) const = default;
};

enum class Estado { Vuelto, Resta, Completo };
/// "SU VUELTO", "RESTA DE PAGAR" o "PAGO COMPLETADO".
QString TextoEstado(Estado e);

struct Entrada {
    Importe aPagar, efectivo, cheques, cupones;
    /// La cuenta de caja de la opción 31 del usuario, si existe en el plan.
    std::optional<Linea> caja;
    /// La cuenta de CajaValoresADepositar, si existe (la de los cheques de terceros).
    std::optional<Linea> valores;
    /// Los cupones, cada uno con su cuenta (solo los de cuentas que existen).
    std::vector<Linea> cupones_;
};

struct Resultado {
    /// Sin cuenta de caja con efectivo: "Debe configurar la cuenta caja..." y nada más (sin líneas).
    bool faltaCaja = false;
    std::vector<Linea> lineas;
    /// El efectivo después del cálculo (negativo: lo que se devuelve en efectivo).
    Importe efectivo;
    /// efectivo + cupones + cheques − a pagar; el que se muestra es el valor absoluto del efectivo
    /// cuando el efectivo es negativo y el saldo 0.
    Importe saldo, saldoMostrado;
    Estado estado = Estado::Completo;
};

/// Las líneas y el saldo. Cambiar el efectivo vuelve a armar las líneas (como el diálogo): el
/// resultado es el de después de ese segundo armado.
Resultado Calcular(const Entrada& e);

/// Un importe en el formato de importes del usuario (opción 30, "#,##0.00"; vacío = "1,234.50").
QString TextoImporte(const Importe& i, const QString& formato);
/// Un importe como lo escribe el detalle: sin ceros de más ("150", "12.5").
QString TextoDetalle(const Importe& i);

/// Los renglones que "&Aceptar" agrega al detalle: "Efectivo: " si hay efectivo y "Su vuelto: " si
/// el saldo es positivo.
QStringList RenglonesAlAceptar(const Importe& efectivo, const Importe& saldo);

} // namespace basFormaPago
