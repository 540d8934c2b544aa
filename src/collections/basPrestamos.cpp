#include "collections/basPrestamos.h"
#include <cmath>

namespace basPrestamos {

double CalcularCuotaFrances(double monto, double& tasa, int cuotas, bool* valida) {
    tasa = tasa / 12.0 / 100.0;
    const bool ok = tasa > 0 && cuotas > 0 && std::isfinite(monto);
    if (valida) *valida = ok;
    if (!ok) return 0;
    const double f = std::pow(1.0 + tasa, cuotas);
    return monto * tasa * f / (f - 1.0);
}

std::vector<CuotaFrances> CuadroFrances(double monto, double tasaAnual, int cuotas) {
    std::vector<CuotaFrances> filas;
    double i = tasaAnual;
    bool ok = false;
    const double c = CalcularCuotaFrances(monto, i, cuotas, &ok);
    if (!ok) return filas;
    double saldo = monto;
    for (int k = 1; k <= cuotas; ++k) {
        CuotaFrances f;
        f.cuota = k;
        f.interes = saldo * i;
        f.capital = c - f.interes;
        saldo -= f.capital;
        f.saldo = saldo;
        filas.push_back(f);
    }
    return filas;
}

namespace {
// Centavos, la mitad al par (el modo de redondeo por omisión), como texto con dos decimales.
QString CentavosPrestamo(double v) {
    double r = std::nearbyint(v * 100.0);
    if (r == 0) r = 0;   // sin "-0"
    return QString::number(r / 100.0, 'f', 2);
}
} // namespace

QString TextoCuota(double v) { return QString::number(v, 'g', 15); }

QString TextoCuadro(double v) {
    QString t = CentavosPrestamo(v);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) {
        const bool punto = t.endsWith(QLatin1Char('.'));
        t.chop(1);
        if (punto) break;
    }
    return t;
}

} // namespace basPrestamos
