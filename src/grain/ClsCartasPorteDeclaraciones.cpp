// ClsCartasPorte: las declaraciones mensuales de granos (C14, C14 por tipo, C15), la posición de
// granos y el saldo inicial de libro, sobre el motor DeclaracionGranos; y sus palabras de la caja de
// comandos.
#include "grain/ClsCartasPorte.h"
#include "grain/DeclaracionGranos.h"
#include "core/base/Registro.h"
#include "core/principal/Palabras.h"

namespace {

// Seven flags travel by position here, so a swapped pair would still compile. Mind pantalla: it
// lands in sinPantalla, so true asks for no screen, and the commands below pass false. rs becomes
// devolverFilas.
DeclaracionGranos::Pedido PedidoC14(DeclaracionGranos::Clase clase, const QDate& desde, const QDate& hasta, bool kg, bool cierra,
                                    bool tn, const QString& archivo, bool pantalla, bool fDescarga, bool noSaldoFin, bool rs) {
    DeclaracionGranos::Pedido p;
    p.clase = clase;
    p.desde = desde;
    p.hasta = hasta;
    p.kgAplicados = kg;
    p.cierra = cierra;
    p.toneladas = tn;
    p.archivo = archivo;
    p.sinPantalla = pantalla;
    p.fDescarga = fDescarga;
    p.noSaldoFin = noSaldoFin;
    p.devolverFilas = rs;
    return p;
}

// The request is a copy, and the start date is read from it after the run, so the caller gets
// whatever date the engine left there. rsExterno is replaced when rows were asked for and the run
// reports hecho; otherwise it keeps what the caller had.
void CorrerC14(DeclaracionGranos::Pedido p, QDate& dtePeriodo, Recordset& rsExterno) {
    const DeclaracionGranos::Resultado r = DeclaracionGranos::Correr(p);
    dtePeriodo = p.desde;
    if (p.devolverFilas && r.hecho) rsExterno = r.filas;
}

} // namespace

// The request is built from both dates before CorrerC14 writes dtePeriodo. The end date is taken
// by reference too but is just read.
void ClsCartasPorte::GetC14(QDate& dtePeriodo, QDate& dtePeriodoH, bool KgAplicados, bool blnCierraC14, bool blnToneladas,
                            const QString& strarchivo, bool blnPantalla, bool blnFDescarga, bool blnNoSaldoFin, Recordset& rsExterno,
                            bool BLNRS) {
    CorrerC14(PedidoC14(DeclaracionGranos::Clase::C14, dtePeriodo, dtePeriodoH, KgAplicados, blnCierraC14, blnToneladas, strarchivo,
                        blnPantalla, blnFDescarga, blnNoSaldoFin, BLNRS),
              dtePeriodo, rsExterno);
}

// Same path as GetC14 with another class in the request; a parameter added to one needs the same
// place in the other.
void ClsCartasPorte::GetC14Tipos(QDate& dtePeriodo, QDate& dtePeriodoH, bool KgAplicados, bool blnCierraC14, bool blnToneladas,
                                 const QString& strarchivo, bool blnPantalla, bool blnFDescarga, bool blnNoSaldoFin,
                                 Recordset& rsExterno, bool BLNRS) {
    CorrerC14(PedidoC14(DeclaracionGranos::Clase::C14Tipos, dtePeriodo, dtePeriodoH, KgAplicados, blnCierraC14, blnToneladas,
                        strarchivo, blnPantalla, blnFDescarga, blnNoSaldoFin, BLNRS),
              dtePeriodo, rsExterno);
}

// This declaration takes a single date: the end date goes as a null QDate, and the flags for
// closing, noSaldoFin and returning rows are fixed to false. The closing argument of the signature
// has no effect.
void ClsCartasPorte::GetC15(QDate& dtePeriodo, bool KgAplicados, bool /*blnCierraC14*/, bool blnToneladas, const QString& strarchivo,
                            bool blnPantalla, bool blnFDescarga) {
    // CorrerC14 needs a recordset by reference; with devolverFilas false it stays empty.
    Recordset nada;
    CorrerC14(PedidoC14(DeclaracionGranos::Clase::C15, dtePeriodo, QDate(), KgAplicados, false, blnToneladas, strarchivo, blnPantalla,
                        blnFDescarga, false, false),
              dtePeriodo, nada);
}

void ClsCartasPorte::GetPosicionGranos(QDate& dtehasta) { DeclaracionGranos::PosicionGranos(dtehasta); }

Importe ClsCartasPorte::getSaldoLibro(int intCereal, const QDate& dtePeriodo, const QString& intEstablecimiento) {
    return DeclaracionGranos::SaldoLibro(intCereal, dtePeriodo, intEstablecimiento);
}

void ClsCartasPorte::getC17M(const QDate&) {}

ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto kilos = SiNo(QStringLiteral("¿Cuenta los kilos aplicados?"));
    const auto cierra = SiNo(QStringLiteral("¿Cierra el mes?"));
    const auto tn = SiNo(QStringLiteral("¿En toneladas?"));
    const auto archivo = Texto(QStringLiteral("Archivo de la declaración (vacío = sin archivo)"));
    const auto descarga = SiNo(QStringLiteral("¿Por fecha de descarga?"));
    const auto recalcula = SiNo(QStringLiteral("¿Recalcula el stock final guardado?"));
    const auto c14 = [](DeclaracionGranos::Clase clase) {
        // Returns the command for one class. clase is captured by value because the command runs
        // after this factory has returned, when a reference to its parameter would dangle.
        return [clase](const Respuestas& r) {
            // GetC14 and GetC14Tipos take the dates by reference, so they need variables; what is
            // written back ends with the command.
            QDate desde = r.Fecha(0), hasta = r.Fecha(1);
            Recordset nada;
            ClsCartasPorte cp;
            // Answers 2 to 7 follow argsC14. The fixed false between 5 and 6 is blnPantalla, and
            // the last one is BLNRS, so nada is not filled.
            if (clase == DeclaracionGranos::Clase::C14)
                cp.GetC14(desde, hasta, r.SiNo(2), r.SiNo(3), r.SiNo(4), r.Texto(5), false, r.SiNo(6), r.SiNo(7), nada, false);
            else
                cp.GetC14Tipos(desde, hasta, r.SiNo(2), r.SiNo(3), r.SiNo(4), r.Texto(5), false, r.SiNo(6), r.SiNo(7), nada, false);
        };
    };
    const QList<Argumento> argsC14{Fecha(QStringLiteral("Primer día del mes")), Fecha(QStringLiteral("Último día del período")),
                                   kilos, cierra, tn, archivo, descarga, recalcula};
    Registrar(QStringLiteral("GETC14"), item, argsC14, c14(DeclaracionGranos::Clase::C14));
    Registrar(QStringLiteral("GETC14TIPOS"), item, argsC14, c14(DeclaracionGranos::Clase::C14Tipos));
    Registrar(QStringLiteral("GETC15"), item, {Fecha(QStringLiteral("Mes a declarar (cualquier día)")), kilos, tn, archivo, descarga},
              [](const Respuestas& r) {
                  QDate mes = r.Fecha(0);
                  ClsCartasPorte().GetC15(mes, r.SiNo(1), false, r.SiNo(2), r.Texto(3), false, r.SiNo(4));
              });
    Registrar(QStringLiteral("GETPOSICIONGRANOS"), item, {Fecha(QStringLiteral("Posición al día"))}, [](const Respuestas& r) {
        // GetPosicionGranos takes the date by reference, hence the local variable.
        QDate d = r.Fecha(0);
        ClsCartasPorte().GetPosicionGranos(d);
    });
}
