#pragma once
// El armado del balance de sumas y saldos a partir de sus consultas, en su orden (del nivel
// imputable hacia arriba, período y acumulado de cada nivel, el TOTAL al final), vengan de la
// pasada agrupada (SumasBalance), del procedimiento "Balance1" o de cualquier consulta con las
// mismas columnas:
//  - una fila del período agrega una fila con su código, su cuenta, la columna de la cuenta, debe,
//    haber y saldo, el acumulado en 0 y, en el nivel imputable, Tip_Cta;
//  - una fila del acumulado busca la primera fila con el mismo código y le pone el acumulado; si no
//    la hay agrega una con la cuenta de esa consulta y el período en 0 (sin Tip_Cta);
//  - el TOTAL agrega la fila "TOTAL" con la cuenta " ".
// Con el código con caja, el código de cada fila (no el del TOTAL) lleva "-" y la imputación de
// caja. Un importe Null cuenta 0. El resultado va ordenado por código como texto ("TOTAL" al final).
//
//   ArmadoBalance a(disposicion);
//   for (int n = 1; n <= disposicion.Consultas(); ++n) a.Agregar(n, sumas.Consulta(n));
//   Recordset filas = a.Resultado(false);
#include "balances/basBalance.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class ArmadoBalance {
public:
    explicit ArmadoBalance(const basBalance::Disposicion& d);
    /// Agrega las filas de la consulta número n.
    void Agregar(int n, Recordset filas);
    /// El balance en memoria, ordenado por código, con los campos de la disposición:
    ///  - seis y cinco niveles: Codigo, Cuenta, Cosecha, Debe, Haber, Saldo, SaldoAcum, Tip_Cta;
    ///  - debe y haber acumulados: Codigo, Cuenta, Cosecha, Debe, Haber, SaldoAcumD, SaldoAcumH,
    ///    Saldo, Tip_Cta;
    ///  - general: Codigo, Cuenta, Presupuesto (Cosecha en dólares), Debe, Haber, Saldo,
    ///    SaldoAcum, Tip_Cta.
    /// `soloPresupuesto`: solo las filas con presupuesto distinto de 0 (el TOTAL no tiene).
    Recordset Resultado(bool soloPresupuesto) const;

private:
    struct Fila {
        QString codigo;
        QVariant cuenta, extra, tipCta;
        Importe debe, haber, saldo, saldoAcum, acumDebe, acumHaber;
    };
    Fila& FilaNueva(const QString& codigo, const Recordset& r, int cuenta, int extra);

    basBalance::Disposicion d_;
    std::vector<Fila> filas_;
    QHash<QString, size_t> primera_;   // la primera fila de cada código
};
