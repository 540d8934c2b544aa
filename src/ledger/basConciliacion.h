#pragma once
// Los reportes de la conciliación que imprimen otros módulos, por nombre: la cuenta corriente (los
// renglones de los mismos comprobantes, 152; el resumen por cuenta de categoría, 166; saldos contra
// saldos contables, 167) y el IVA (los renglones del libro de IVA, 252). Cada módulo registra su
// rutina al cargarse; la ventana de la conciliación la llama por su nombre y saltea la que todavía
// no está.
//
//   ERP_REGISTRAR {
//       basConciliacion::Rutinas().Registrar(basConciliacion::ConciliacionCtaCte, [](const basConciliacion::Pedido& p) {
//           clsCtaCte().GetConciliacion(p.desde, p.hasta, p.seccion, p.asiento, p.nombreSeccion, p.usuario, p.planillas);
//       });
//   }
#include "core/base/Registro.h"
#include <QDate>
#include <QString>
#include <functional>

namespace basConciliacion {

/// Lo que la ventana leyó de sus controles; cada rutina toma lo que le corresponde.
struct Pedido {
    QDate desde, hasta;
    qint64 seccion = 0;            // sección de asientos (PrefijosSecciones); 0 = todas
    QString nombreSeccion;         // su nombre para el encabezado
    qint64 asiento = 0;            // un asiento; 0 = el período
    int usuario = 0;               // usuario de caja; 0 = todos
    QString planillas;             // "12,15" (ya controlada); vacía = ninguna
    bool porFecha = false;         // "Por Fecha"
    bool porAsiento = false;       // "Por Número de Asiento"
    qint64 cuentaCategoria = 0;    // cuenta contable de la categoría elegida; 0 = todas
};
using Rutina = std::function<void(const Pedido&)>;
RegistroNombres<Rutina>& Rutinas();

/// Los renglones de cuenta corriente de los comprobantes de la selección (reporte 152): desde,
/// hasta, sección, asiento, nombre de la sección, usuario y planillas.
inline const QString ConciliacionCtaCte = QStringLiteral("clsCtaCte.GetConciliacion");
/// Los renglones del libro de IVA de la selección (reporte 252): los mismos siete valores.
inline const QString ConciliacionIVA = QStringLiteral("clsIVA.getConciliacionIVA");
/// La cuenta corriente contra el diario por cuenta de categoría (reporte 166): hasta, sección,
/// asiento, nombre de la sección, por fecha, por número de asiento y la cuenta de la categoría.
inline const QString ResumenGeneral = QStringLiteral("clsCtaCte.getResumenGeneral");
/// Saldos de cuenta corriente contra saldos contables (reporte 167): hasta, sección, asiento y
/// nombre de la sección.
inline const QString ResumenGeneralGlobal = QStringLiteral("clsCtaCte.getResumenGeneralGlobal");

/// Corre la rutina de ese nombre con el pedido; si no está registrada no hace nada y devuelve false.
bool Correr(const QString& nombre, const Pedido& p);

} // namespace basConciliacion
