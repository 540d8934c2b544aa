#pragma once
// Constructores de las pruebas de retenciones: regímenes de ganancias y su escala, condiciones de
// ingresos brutos, aplicaciones de pago y los comprobantes aplicados de un pago.
//
//   crearRegimen({.id = 78, .codigo = 78, .base = "10000", .pjeInscripto = "2"});
//   crearEscala({{"0", "4999.99", "0", "5"}, {"5000", "19999.99", "250", "9"}});
//   crearCondicionIB(3, "1000", "2.5");
//   Recordset rs = itemsAplicacion({{"A 1-100", fecha, "", "2000", "2000"}});
#include "EntornoPrueba.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

/// Un régimen de ganancias (importes y porcentajes como texto con punto decimal; vacío = Null).
struct RegimenPrueba {
    int id = 78;
    int codigo = 78;
    QString base = QStringLiteral("0");
    QString pjeInscripto = QStringLiteral("2");
    QString pjeNoInscripto = QStringLiteral("10");
    QString minimoInscripto = QStringLiteral("0");
    QString minimoNoInscripto = QStringLiteral("0");
    QString nombre = QStringLiteral("REGIMEN DE PRUEBA");
};
void crearRegimen(const RegimenPrueba& r);

/// Tramo de la escala: desde, hasta, fijo y porcentaje sobre el excedente.
struct TramoPrueba {
    QString desde, hasta, monto, pjeExcedente;
};
void crearEscala(const std::vector<TramoPrueba>& tramos);

/// Condición de ingresos brutos con su base (mínimo) y su alícuota.
void crearCondicionIB(int id, const QString& base, const QString& alicuota);

/// Inserta una aplicación de pago de la parte y devuelve su id.
qint64 crearAplicacionPago(qint64 clienteId, const QDate& fecha);

/// Un comprobante aplicado en un pago (importes como texto; vacío = Null).
struct ItemPrueba {
    QString nroComprob;
    QDate fecha;
    QString debe, haber, gravado;
};
/// Los comprobantes aplicados de un pago, como renglones de la aplicación (en memoria).
Recordset itemsAplicacion(const std::vector<ItemPrueba>& items);

/// Proceso hijo: graba `veces` retenciones de ingresos brutos ligadas de la serie de prueba.
/// Argumentos: certificadoIB <cadena> <veces> <proceso>.
int HijoCertificadosIngBrutos(const QStringList& argumentos);

/// Instancia de las pruebas de retenciones: el objeto sistema con el número de agente de
/// ingresos brutos "901234" y todas las opciones apagadas.
class PruebaRetenciones : public PruebaConBase {
protected:
    void SetUp() override;
    void TearDown() override;
};
