#pragma once
// Préstamos a los socios en cuotas del sistema francés (cuotas iguales; el interés sobre el saldo,
// el resto amortiza capital). Las dos ventanas, el calculador y el liquidador, calculan igual.
#include <QString>
#include <vector>

namespace basPrestamos {

/// Un renglón del cuadro de marcha.
struct CuotaFrances {
    int cuota = 0;
    double interes = 0, capital = 0, saldo = 0;   // saldo después de la cuota
};

/// La cuota francesa de `monto` a la tasa nominal anual `tasa` (por ciento) en `cuotas` cuotas, en
/// doble precisión y sin redondear; `tasa` vuelve con la tasa mensual (tasa / 12 / 100). Con tasa 0
/// o sin cuotas no hay cuota: devuelve 0 y `valida` queda falso.
double CalcularCuotaFrances(double monto, double& tasa, int cuotas, bool* valida = nullptr);
/// El cuadro de marcha completo: cuota k, interés = saldo × i, capital = cuota − interés; el saldo después
/// de cada cuota es el valor de las que faltan (sin acumular el error renglón a renglón): la última lo deja
/// en cero y ningún interés pasa de la cuota, a cualquier tasa y cantidad de cuotas.
std::vector<CuotaFrances> CuadroFrances(double monto, double tasaAnual, int cuotas);
/// Un importe del cuadro redondeado a centavos (la mitad al centavo par) como número llano: sin
/// separador de miles ni ceros de sobra ("100", "788.49", "8.8", "0").
QString TextoCuadro(double v);
/// La cuota a la vista con todas sus cifras, sin redondear a centavos: las quince cifras
/// significativas de un double ("888.487886783417").
QString TextoCuota(double v);

inline const char* const MensajeValores = "Ingrese valores numéricos y una tasa mayor que cero";

} // namespace basPrestamos
