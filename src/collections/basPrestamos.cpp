#include "collections/basPrestamos.h"
#include <cmath>

namespace basPrestamos {

double CalcularCuotaFrances(double monto, double& tasa, int cuotas, bool* valida) {
    tasa = tasa / 12.0 / 100.0;
    const bool ok = tasa > 0 && cuotas > 0 && std::isfinite(monto) && std::isfinite(tasa);
    if (valida) *valida = ok;
    if (!ok) return 0;
    const double f = std::pow(1.0 + tasa, cuotas);
    if (std::isfinite(f)) return monto * tasa * f / (f - 1.0);
    // (1 + i)^n no cabe en un double (muchas cuotas a una tasa muy alta): la misma cuota escrita con
    // el factor de descuento, que ahí es 0 para el double.
    return monto * tasa / -std::expm1(-cuotas * std::log1p(tasa));
}

namespace {
// 1 − (1 + i)^−m, sin restar números casi iguales: −expm1(−m · log1p(i)).
double Descontado(double i, int m) { return -std::expm1(-double(m) * std::log1p(i)); }
} // namespace

std::vector<CuotaFrances> CuadroFrances(double monto, double tasaAnual, int cuotas) {
    std::vector<CuotaFrances> filas;
    double i = tasaAnual;
    bool ok = false;
    const double c = CalcularCuotaFrances(monto, i, cuotas, &ok);
    if (!ok) return filas;
    // El saldo después de la cuota k es el valor de las n − k cuotas que faltan:
    //   B_k = M · (1 − (1 + i)^−(n−k)) / (1 − (1 + i)^−n),
    // lo mismo que B_k = B_{k−1} − (C − B_{k−1} · i), pero calculado de nuevo en cada renglón. Restar
    // renglón a renglón multiplica por (1 + i) cada mes el error de la cuota sin redondear, y el cuadro
    // terminaba lejos de cero (o con intereses mayores que la cuota) a tasas altas o en muchas cuotas;
    // así el error no crece y la última cuota deja el saldo en cero.
    const double total = Descontado(i, cuotas);
    double saldo = monto;
    filas.reserve(size_t(cuotas));
    for (int k = 1; k <= cuotas; ++k) {
        CuotaFrances f;
        f.cuota = k;
        f.interes = saldo * i;
        f.capital = c - f.interes;
        saldo = k == cuotas ? 0.0 : monto * (Descontado(i, cuotas - k) / total);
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
