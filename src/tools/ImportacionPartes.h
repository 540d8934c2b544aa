#pragma once
// ImportacionPartes: las cargas de partes (clientes y proveedores), filas del libro de IVA, totales
// de comprobantes, ventas de combustible y socios de un club desde una planilla, botones de la
// ventana de herramientas (Form1). Cada una corre en la transacción que abre quien llama y recorre
// el libro con el marco de PlanillaImportacion.
#include "core/base/Importe.h"
#include <QString>
#include <QStringList>
#include <functional>

class PlanillaImportacion;
class Progreso;

class ImportacionPartes {
public:
    ImportacionPartes(const PlanillaImportacion& libro, Progreso& p, std::function<void(const QString&)> aviso);

    void Proveedores();             // "Proveedores"
    void CargaClientes();           // "Carga Clientes"
    void IvaVentas1();              // IVA ventas, primer formato (con filas que siguen el comprobante de arriba)
    void IvaVentas2();              // IVA ventas, segundo formato ("A-0003-00001234")
    void IvaCompras();              // IVA compras, hasta "FIN"
    void CabDetTot();               // "Cab-Det-Tot": totales de comprobantes
    void ActualizaDesdePlanilla();  // ventas de combustible a AAA_Ventas
    void SociosClub();              // socios del club

    /// Código de provincia de la AFIP de un nombre (sin blancos alrededor, en mayúsculas); 3 si no es ninguno.
    static int ProvinciaAfip(const QString& texto);
    /// Responsable de la AFIP de una condición de IVA: "RI" 1, "EX" 4, "MT"/"RM" 6, otra 5.
    static int ResponsableAfip(const QString& texto);

    /// Lo que la carga grabó distinto de la planilla, para decirlo al terminar: las filas cuyo CUIT
    /// quedó vacío (archivo, fila, columna y texto). Vacío si no hubo nada.
    QString AvisoFinal() const;

private:
    void Aviso(int fila);
    /// El CUIT de una celda con sus guiones; otro texto se graba vacío y se anota su fila.
    QString CuitOVacio(int fila, int col);
    QStringList cuitsVacios_;
    const PlanillaImportacion& libro_;
    Progreso& p_;
    std::function<void(const QString&)> aviso_;
};
