#pragma once
// El control de lo que escribe una grabación del recorrido de grabar (core/principal/Sonda.cpp): antes
// de grabar se toma la marca (el mayor id de cada tabla controlada) y después se leen las filas nuevas
// que quedaron incompletas. Cada comprobante que se graba tiene con qué: un comprobante de caja tiene
// renglones y, si mueve importes, su asiento; una fila de cuenta corriente es la de una parte.
#include <QString>
#include <QStringList>

namespace Sonda {

/// Lo escrito hasta un momento: el mayor id de cada tabla que se controla.
struct MarcaComprobantes {
    qint64 movCaja = 0;
    qint64 ctaCte = 0;
    QString falla;   // la base no se pudo leer al marcar
};

/// La marca de este momento, en la base de la empresa (nunca lanza: una falla queda en `falla`).
MarcaComprobantes MarcarComprobantes();

/// Las filas escritas después de la marca que quedaron incompletas, una línea por falla:
/// - un comprobante de caja sin renglones (y, si además no tiene parte, lo dice);
/// - un comprobante de caja con importe que no tiene renglones de asiento con su número;
/// - una fila de cuenta corriente sin parte.
/// Una falla al leer la base vuelve como una línea más (el control no pasa callado).
QStringList ComprobantesIncompletos(const MarcaComprobantes& desde);

} // namespace Sonda
