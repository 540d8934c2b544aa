#pragma once
// clsCobranzasBancarias: las cobranzas de los entes recaudadores ("BANCO ROELA", "RED LINK",
// "CONVENIO"). Importa el archivo de pagos de un ente (ArchivosCobranza) a su tabla, arma la planilla
// de los pagos sin tomar, busca el ítem abierto que cancela cada pago ("Verificar"), graba la planilla
// como recibos y hace los listados de los pagos ya tomados (2000) y el resumen a acreditar (2001).
//
// Importación: el archivo se lee entero; un renglón mal formado no importa nada. Los pagos ya tomados
// por una planilla ("Archivo ya importado...") y los de cuentas que no son de ningún afiliado ("En la
// fila N°...") se informan y se saltean; los demás reemplazan, en una transacción, las filas sin tomar
// del ente. Afiliados y repetidos se buscan de una vez por archivo.
//
// Grabación: por fila un AplicacionesPago (y su detalle y el ítem cancelado si la fila encontró uno),
// el recibo (MovCaja tipo 2 con el ente en Rendicion, renglón 1 al haber de la cuenta de la categoría
// del afiliado, renglón 2 al debe del banco, pendiente de conciliar), su asiento de la sección 10
// ("RECIBO N°prefijo-número"), el crédito en CtaCte y la marca de la fila del ente; todo en una
// transacción. Después, cada fila encontrada pasa al sistema hermano: una liquidación de sueldos
// (asientos 66, 67, 68) o una declaración jurada (81) quedan pagadas, cada una en su transacción en la
// base de declaraciones; una falla ahí se informa con la fila y los recibos quedan.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "treasury/ArchivosCobranza.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Progreso;

namespace clsCobranzasBancarias {

/// Una fila de la planilla (las columnas de la grilla de la ventana).
struct Fila {
    qint64 nroCtaCte = 0;
    QString nombre;
    QDate fechaPago;
    QDate fechaVcto;
    Importe importe;
    QString compLink;
    QString boleta;
    QString referencia;
    qint64 idFila = 0;          // IDRoela, IDBancor o IDConvenio
    QVariant idTribexa;         // el afiliado en el sistema de declaraciones (Null si no tiene)
    qint64 clienteId = 0;
    qint64 nroAsiento = 0;      // del ítem encontrado por "Verificar" (0 = ninguno)
    qint64 ctaCteId = 0;        // el ítem encontrado (0 = ninguno)
    bool verificado = false;    // la casilla "Verificado"
    /// Cancela un ítem: marcada y con ítem encontrado.
    bool Encontrada() const { return verificado && ctaCteId != 0; }
};

/// Resultado de revisar un archivo leído: lo que se graba y los avisos de lo que se saltea.
struct Revision {
    std::vector<ArchivosCobranza::Pago> pagos;   // con nroCtaCte resuelto a clienteId en `clientes`
    std::vector<qint64> clientes;
    QStringList avisos;
};

/// "Archivo ya importado. Afiliado " (RED LINK sin el espacio) + cuenta + " Importe " + importe.
QString AvisoRepetido(int medio, const ArchivosCobranza::Pago& p);
/// "En la fila N°" N " viene informado un movimiento para el afiliado " ... 
QString AvisoSinAfiliado(const ArchivosCobranza::Pago& p);

/// Separa los pagos repetidos (ya tomados, o antes en el mismo archivo) y los sin afiliado. Con
/// ventana de progreso, las lecturas corren bajo ella.
Revision Revisar(int medio, const std::vector<ArchivosCobranza::Pago>& pagos, Progreso* progreso = nullptr);
/// Reemplaza las filas sin tomar del ente por los pagos revisados, en una transacción.
void Guardar(int medio, const Revision& r);
/// Lee el archivo (lo cierra siempre), lo revisa con la ventana de progreso, muestra los avisos y
/// guarda. false si el archivo se rechazó (mensaje ya mostrado) o se canceló (nada cambia). Un
/// archivo que no se puede abrir es un error.
bool Importar(int medio, const QString& archivo);

/// Las filas sin tomar del ente, por número de cuenta.
std::vector<Fila> Planilla(int medio);

/// "Verificar": a cada fila, el ítem al debe abierto más antiguo del afiliado con su importe exacto
/// que otra fila no tomó. Las filas sin ítem quedan como estaban.
void Verificar(std::vector<Fila>& filas);

/// La grabación de la planilla (todo o nada, con la ventana de progreso: "Cancelar" no graba nada y
/// deja `cancelado`) y, tras ella, el paso a los sistemas hermanos. Devuelve los avisos de las filas
/// que no pasaron al sistema hermano.
QStringList Grabar(int medio, qint64 cuentaBanco, const std::vector<Fila>& filas, bool* cancelado = nullptr);

/// Las filas tomadas del ente con vencimiento entre las fechas: aplicadas o no. "RED LINK" no mira la
/// cuenta. Columnas numafiliado, nomafiliado, FechaPago, FechaVcto, Importe, CompLink, Boleta,
/// ReferenciaLink y el id de la tabla.
Recordset Pagos(int medio, qint64 cuentaBanco, const QDate& desde, const QDate& hasta, bool aplicados);
/// Por vencimiento, los pagos desde el 1/5/2023: FechaVcto, Importe (suma), Operaciones.
Recordset Resumen(int medio);
/// Muestran los listados (2000 y 2001); nada sin filas.
void ListarPagos(int medio, qint64 cuentaBanco, const QDate& desde, const QDate& hasta, bool aplicados);
void ListarResumen(int medio);

} // namespace clsCobranzasBancarias
