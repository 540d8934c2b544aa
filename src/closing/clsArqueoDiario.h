#pragma once
// Las ventas de contado de un día y un punto de venta (el listado de FrmArqueo y el reporte 520):
// facturas, notas de débito y de crédito de forma 1, no dadas de baja, por letra y número; y el
// total de las ventas en cuenta corriente (forma 2) del mismo día y punto de venta.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariantList>

struct ArqueoDiario {
    Recordset comprobantes;   // TIPOOO_C, LETRAA_C, SUCURS_C, NUMERO_C, NROCTACTE, NOMBRE, TOTALL_T, FACTURA
    Importe contado, ctacte;
    int cantidad = 0;
    Importe Total() const { return (contado + ctacte).Centavos(); }
};

class clsArqueoDiario {
public:
    /// La consulta de las ventas de contado (con sus valores ligados: fecha y punto de venta).
    static QString ConsultaContado();
    static QVariantList Valores(const QDate& fecha, int punto);
    /// El listado del día.
    static ArqueoDiario Listar(const QDate& fecha, int punto);
    /// "FC-A-0001-00000123".
    static QString Factura(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);
};
