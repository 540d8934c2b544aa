#pragma once
// Declaraciones mensuales de granos: el C14 (existencias por establecimiento, cosecha y especie,
// con su cierre al mes siguiente), su gemelo por tipo de grano y el C15 (las salidas partidas en
// las de producción y las otras). Un solo motor con sus diferencias en `Pedido`:
//   - la tabla de saldos (ONCCASaldos u OnccaSaldosTipo) y si se compara el tipo;
//   - el período: un rango de fechas (C14) o un mes calendario que después de volver al mes
//     anterior cubre hasta fin de año (C15);
//   - la partición de las salidas (C15) y el cierre (solo el C14).
// La forma sale de Plantas: una sola planta, saldos sin establecimiento; varias, por planta.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <vector>

namespace DeclaracionGranos {

enum class Clase { C14, C14Tipos, C15 };

struct Pedido {
    Clase clase = Clase::C14;
    QDate desde;                 // primer día del mes; vuelve un mes atrás si no hay saldos
    QDate hasta;                 // C14: último día del período (el C15 lo calcula)
    bool kgAplicados = false;
    bool cierra = false;
    bool toneladas = false;
    QString archivo;             // vacío: sin archivo
    bool sinPantalla = false;
    bool fDescarga = false;
    bool noSaldoFin = false;     // recalcula el saldo final aunque esté guardado
    bool devolverFilas = false;  // BLNRS: las filas a quien llama, sin vista previa
};

/// Un renglón de la declaración (los importes ya en kilos o en toneladas).
struct Renglon {
    int especie = 0;
    QString cereal, establecimiento, cosecha, tipo;
    qint64 campoId = 0;          // ClienteCampoId de la planta (0 en la forma de una planta)
    bool transitoria = false;
    Importe saldoIni, entradas, salidas, salidasProd, saldoFin, saldoIniTn, saldoFinTn;
};

struct Resultado {
    bool hecho = false;          // false: "Periodo incorrecto", sin filas o sin plantas
    bool retrocedio = false;     // volvió al mes anterior (sin archivo ni cierre)
    std::vector<Renglon> renglones;
    Recordset filas;             // los renglones como filas del reporte
};

/// Corre la declaración completa (saldos faltantes, consulta, archivo, cierre y vista previa).
/// `p.desde` vuelve un mes atrás cuando el mes no tiene saldos y el anterior sí.
Resultado Correr(Pedido& p);

/// Las líneas del archivo de un renglón (sin CR LF); lanza ArchivoFijo::Error si un campo no cabe.
QString LineaArchivo(const Renglon& r, Clase clase);

/// Saldo inicial de libro: suma de SaldoIni de la especie en el mes de `periodo`, de los
/// establecimientos de la lista (vacía: todos).
Importe SaldoLibro(int especie, const QDate& periodo, const QString& establecimientos);

/// Posición física contra las cuentas de productores al día `hasta` (reporte 635). Devuelve las
/// filas (ESPECIE, CEREAL, SALDOP, SALDOC, SALDOE, POSICION); vacías, el mensaje.
Recordset PosicionGranos(const QDate& hasta, bool mostrar = true);

} // namespace DeclaracionGranos
