/*
 * Works out what the detail grid of a cash voucher receives: the cells an IVA record fills, the
 * side and fields of each cheque or coupon loader, and whether a restricted account may be used.
 * The IVA functions only return cells, which the caller writes. A loader is looked up by name in
 * one of two constant tables, and AdmiteTipo and AlDebe then read its row for a given voucher
 * type. No state is kept here between calls.
 */
#include "treasury/basGrillaCaja.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "treasury/basMovCajas.h"
#include <map>

namespace basGrillaCaja {

std::vector<CeldaIva> CeldasIva(const ValoresIva& v, bool lineaUnoAlHaber, int filaInicial,
                                const std::function<Importe(int, int)>& celda) {
    std::vector<CeldaIva> celdas;
    // Mirrors celdas by row and column, so the differential step can tell an amount produced in
    // this call from one already in the grid.
    std::map<std::pair<int, int>, Importe> escritas;
    const int lado = lineaUnoAlHaber ? ColDebe : ColHaber;
    const auto enLado = [&](const Importe& i) { return lineaUnoAlHaber ? i : i.Abs(); };
    const auto escribir = [&](int fila, int col, const Importe& i, bool arriba = false) {
        celdas.push_back({fila, col, i, arriba});
        escritas[{fila, col}] = i;
    };
    // n is the next free row. A zero amount uses no row, except a zero IVA on a "C" voucher, which
    // still skips one.
    int n = filaInicial;
    // El IVA; un comprobante "C" sin IVA deja vacío el renglón de la cuenta de IVA.
    if (!v.IVAInsc.EsCero()) escribir(n++, lado, enLado(v.IVAInsc));
    else if (v.Letra.trimmed().compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) ++n;
    // El IVA diferencial, en la cuenta de la fila anterior.
    if (!v.IVADif.EsCero()) escribir(n++, lado, enLado(v.IVADif), true);
    // Retenciones, percepciones, impuestos internos y precio: por su signo, sea cual sea el lado.
    for (const Importe& i : {v.RIngBrutos, v.RGanancias, v.RIVA, v.PercepIVA, v.ImpInterno, v.PercepIB, v.Precio}) {
        if (i.EsCero()) continue;
        if (i < Importe()) escribir(n++, ColHaber, i.Abs());
        else escribir(n++, ColDebe, i);
    }
    // La base (la fila no avanza: el IVA diferencial le suma su base).
    const Importe base = v.Exento + v.NoGravado + v.Monotributo + v.Gravado;
    // n stays on the base row for the block below. With filaInicial 2, IVAInsc 21, IVADif 10.5,
    // Gravado 100 and BaseDiferencial 50, rows 2 and 3 take 21 and 10.5, and row 4 takes 100, then
    // becomes 150.
    if (!base.EsCero()) escribir(n, lado, enLado(base));
    if (!v.IVADif.EsCero()) {
        const auto it = escritas.find({n, lado});
        // With a zero base nothing was written at row n, so the amount comes from the grid, or
        // counts as zero when celda is empty.
        const Importe actual = it != escritas.end() ? it->second : (celda ? celda(n, lado) : Importe());
        // For Haber each term loses its sign before the sum: a grid amount of -100 and a base of
        // 50 give 150, not 50.
        const Importe total = lineaUnoAlHaber ? actual + v.BaseDiferencial : actual.Abs() + v.BaseDiferencial.Abs();
        if (it != escritas.end()) {
            for (auto& c : celdas)
                if (c.fila == n && c.col == lado) c.importe = total;
        } else {
            escribir(n, lado, total);
        }
    }
    return celdas;
}

std::vector<CeldaIva> CeldasIvaCobranza(const Importe& haberTotal, int fila, const Importe& iva, const Importe& gravado) {
    // The amounts keep their sign on either side, whereas CeldasIva takes absolute values for
    // Haber.
    const int col = haberTotal.EsCero() ? ColHaber : ColDebe;
    return {{fila, col, iva, false}, {fila + 1, col, gravado, false}};
}

namespace {
using basMovCajas::MinutaMesAnterior;
using basMovCajas::Minuta;
using basMovCajas::OrdenDePago;
using basMovCajas::Recibo;
} // namespace

const std::vector<Cargador>& CargadoresCaja() {
    // Values are positional: the last three flags are fvto, nroCheque and bancoId, and swapping
    // them would still compile.
    static const std::vector<Cargador> t = {
        {"CargarCheques", {Recibo, Minuta}, CuentaCargador::Cartera, 150, "88", LadoCargador::Debe, true, true, true},
        {"CargarChequesCartera", {OrdenDePago}, CuentaCargador::CarteraDelCheque, 150, "88", LadoCargador::Haber, true, true, true},
        {"CargarChequesPropios", {}, CuentaCargador::DelItem, 149, "99", LadoCargador::DebeEnRecibosYMinutas, true, true, false},
        {"CargarChequesRechazados", {}, CuentaCargador::Rechazados, 0, "", LadoCargador::Haber, false, true, true},
        {"CargarCupones", {Recibo, Minuta, MinutaMesAnterior}, CuentaCargador::DelItem, 149, "", LadoCargador::Debe, false, true, false},
    };
    return t;
}

const std::vector<Cargador>& CargadoresCobranza() {
    static const std::vector<Cargador> t = {
        {"CargarCheques", {Recibo}, CuentaCargador::ADepositar, 150, "88", LadoCargador::Debe, true, true, true},
        {"CargarChequesPropios", {OrdenDePago, Recibo}, CuentaCargador::DelItem, 149, "99", LadoCargador::Debe, true, true, false},
        {"CargarChequesCartera", {OrdenDePago}, CuentaCargador::ADepositar, 150, "88", LadoCargador::Haber, true, true, true},
        {"CargarCupones", {Recibo, MinutaMesAnterior}, CuentaCargador::DelItem, 149, "", LadoCargador::Debe, false, true, false},
    };
    return t;
}

const Cargador* BuscarCargador(const std::vector<Cargador>& tabla, const QString& nombre) {
    // The match is exact and case-sensitive. The pointer refers into the table, so it must not
    // outlive it; a name the table lacks, such as CargarChequesRechazados in the collections one,
    // gives nullptr.
    for (const auto& c : tabla)
        if (nombre == QLatin1String(c.nombre)) return &c;
    return nullptr;
}

bool AdmiteTipo(const Cargador& c, int tipo) {
    if (c.tipos.empty()) return true;
    for (int t : c.tipos)
        if (t == tipo) return true;
    return false;
}

bool AlDebe(const Cargador& c, int tipo) {
    switch (c.lado) {
    case LadoCargador::Debe: return true;
    case LadoCargador::Haber: return false;
    // MinutaMesAnterior (4) is not included, so its row goes to Haber.
    case LadoCargador::DebeEnRecibosYMinutas: return tipo == Recibo || tipo == Minuta;
    }
    return true;
}

bool CuentaPermitida(QWidget* ventana, qint64 cuentaContableId) {
    // The checks run in this order so that the password is requested only for 200 or 210 with the
    // option on.
    if (cuentaContableId != 200 && cuentaContableId != 210) return true;
    if (!Opcion(QStringLiteral("InstClaveCuentasRestringidas"))) return true;
    return basFunciones::PedirClaveSupervisor(ventana, 1);
}

} // namespace basGrillaCaja
