#pragma once
// Renglones cuyos importes sumados en double (en el orden en que se graban) dan otra cifra, para las
// pruebas de los reportes que suman: cada caso con sus renglones (positivos al debe, negativos al
// haber) y las sumas exactas del debe, del haber y del saldo, en el texto de los listados.
//
//   for (const SumaInexacta& c : SumasInexactas()) {
//       for (const Importe& i : c.renglones) ... grabar al debe (i > 0) o al haber (-i) ...
//       EXPECT_EQ(saldoDelReporte, c.saldo);
//   }
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include <QString>
#include <vector>

struct SumaInexacta {
    const char* caso;
    std::vector<Importe> renglones;   // positivos al debe, negativos al haber
    QString debe, haber, saldo;       // "0.00", sin miles
};

inline std::vector<SumaInexacta> SumasInexactas() {
    const auto i = [](const char* t) { return Importe::DesdeTexto(QLatin1String(t)); };
    const auto texto = [&i](const char* t) { return Formato::Numero(i(t), 2, false); };
    const auto veces = [](std::vector<Importe>& v, int n, const Importe& x) { v.insert(v.end(), size_t(n), x); };
    std::vector<SumaInexacta> casos;
    // En double cada centavo detrás de 40 billones suma 0.0078125.
    SumaInexacta muchos{"muchos renglones con centavos detrás de uno grande", {i("40000000000000.00")}, texto("40000000000000.20"),
                        texto("0"), texto("40000000000000.20")};
    veces(muchos.renglones, 20, i("0.01"));
    casos.push_back(muchos);
    // Grandes y chicos juntos, al debe y al haber: el saldo es lo que queda de los chicos.
    SumaInexacta juntos{"grandes y chicos juntos, al debe y al haber", {i("35000000000000.00")}, texto("35000000000000.30"),
                        texto("35000000000000.09"), texto("0.21")};
    veces(juntos.renglones, 10, i("0.03"));
    juntos.renglones.push_back(-i("34999999999999.99"));
    veces(juntos.renglones, 10, -i("0.01"));
    casos.push_back(juntos);
    // Un saldo negativo grande con centavos al debe.
    SumaInexacta negativo{"un saldo negativo", {-i("50000000000000.00")}, texto("1.40"), texto("50000000000000.00"), texto("-49999999999998.60")};
    veces(negativo.renglones, 20, i("0.07"));
    casos.push_back(negativo);
    return casos;
}
