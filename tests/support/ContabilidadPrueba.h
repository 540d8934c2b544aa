#pragma once
// Constructores de las pruebas de contabilidad (y de los generadores de datos): cuentas del plan,
// fechas de cierre de la empresa y asientos grabados por la interfaz de asientos.
//
//   const qint64 caja = crearCuenta(CuentaPrueba("11010001", "CAJA"));
//   fijarCierres({.iva = QDate(2024, 6, 30), .balance = QDate(2023, 12, 31)});
//   const qint64 nro = grabarAsientoPrueba({{caja, true, Importe(100)}, {ventas, false, Importe(100)}},
//                                          QDate(2024, 7, 1));
#include "PlanPrueba.h"
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class clsContabilidad;

/// Fechas de la fila de parámetros de la empresa que gobiernan los asientos (inválida = vacía).
struct CierresPrueba {
    QDate iva = QDate();
    QDate balance = QDate();
    QDate inicio = QDate();
    int costos = 0;   // ContabilidadCostos
};
/// Las graba en Parametros y recarga la fila del objeto sistema.
void fijarCierres(const CierresPrueba& c);

/// Un renglón para grabarAsientoPrueba.
struct RenglonAsientoPrueba {
    qint64 cuenta;
    bool debe;
    Importe importe;
    QString concepto = QStringLiteral("ASIENTO DE PRUEBA");
    qint64 cliente = 0;
};
/// Graba un asiento completo por clsContabilidad::GrabarAsientos en una transacción propia
/// (numerado por Sistema().intSeccion cuando `nro` es 0) y devuelve su número. Con `conta`, usa
/// ese objeto (y deja en él el asiento para getAsiento).
qint64 grabarAsientoPrueba(const std::vector<RenglonAsientoPrueba>& renglones, const QDate& fecha, qint64 nro = 0,
                           clsContabilidad* conta = nullptr);
/// Lo mismo dentro de la transacción abierta de quien llama (sin abrir ni cerrar otra).
qint64 agregarAsientoPrueba(clsContabilidad& conta, const std::vector<RenglonAsientoPrueba>& renglones,
                            const QDateTime& fecha, qint64 nro = 0);

/// Un renglón de Asientos escrito directo, como lo escriben la caja, el cierre o una importación (sin
/// los controles de la interfaz de asientos: sirve también en períodos cerrados):
///
///   crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(200).concepto("COBRANZA").cliente(perez));
struct RenglonPrueba {
    RenglonPrueba(qint64 cuenta, const QDate& fecha, qint64 nroAsiento) {
        columnas[QStringLiteral("CuentaContableId")] = cuenta;
        columnas[QStringLiteral("Fecha")] = QDateTime(fecha, QTime(0, 0));
        columnas[QStringLiteral("NroAsiento")] = nroAsiento;
        columnas[QStringLiteral("Concepto")] = QStringLiteral("ASIENTO DE PRUEBA");
        columnas[QStringLiteral("NotaExplicativa")] = QStringLiteral("");
    }
    RenglonPrueba& debe(const Importe& i) { return columna(QStringLiteral("Debe"), QVariant::fromValue(i)); }
    RenglonPrueba& haber(const Importe& i) { return columna(QStringLiteral("Haber"), QVariant::fromValue(i)); }
    RenglonPrueba& concepto(const QString& c) { return columna(QStringLiteral("Concepto"), c); }
    RenglonPrueba& nota(const QString& n) { return columna(QStringLiteral("NotaExplicativa"), n); }
    RenglonPrueba& cliente(qint64 id) { return columna(QStringLiteral("ClienteId"), id); }
    /// Kilos al debe y al haber.
    RenglonPrueba& kilos(const Importe& debe, const Importe& haber) {
        columna(QStringLiteral("DebeEsp"), QVariant::fromValue(debe));
        return columna(QStringLiteral("HaberEsp"), QVariant::fromValue(haber));
    }
    /// Unidad de negocio (establecimiento) y lote de la contabilidad de costos.
    RenglonPrueba& costos(int unidad, int lote) {
        columna(QStringLiteral("UnidadId"), unidad);
        return columna(QStringLiteral("LoteId"), lote);
    }
    RenglonPrueba& cotizacion(const Importe& c) { return columna(QStringLiteral("Cotizacion"), QVariant::fromValue(c)); }
    /// El código de la cuenta copiado en el renglón (como lo copia la interfaz de asientos).
    RenglonPrueba& codigo(const QString& c) { return columna(QStringLiteral("Codigo"), c); }
    RenglonPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    /// Base lógica donde se graba (sin darla: la de la empresa).
    RenglonPrueba& en(const QString& b) { base = b; return *this; }
    QMap<QString, QVariant> columnas;
    QString base;
};
/// Graba el renglón y devuelve su AsientoId.
qint64 crearRenglon(const RenglonPrueba& r);
/// La cotización de venta del dólar de un día.
void crearCotizacion(const QDate& dia, const Importe& venta, const QString& base = QString());

/// Proceso hijo: graba `veces` asientos de dos renglones en la sección dada, cada uno en su
/// transacción. Argumentos: asientos <cadena> <veces> <seccion> <cuenta debe> <cuenta haber> <fecha aaaa-mm-dd>.
int HijoAsientos(const QStringList& argumentos);
