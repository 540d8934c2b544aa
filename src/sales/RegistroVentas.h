#pragma once
// RegistroVentas: el comprobante de ventas del módulo anterior en memoria (tablas Ventas,
// VentasRenglones y VentasRenglonesNombre): el encabezado, los renglones y los textos de los
// renglones sin artículo. Lo comparten la carga (clsVentas) y la impresión (clsVentasImpresion):
// los mismos miembros de registro sobre los tres conjuntos de filas de cada una.
//
//   clsVentas v;
//   v.Inicializar();                         // encabezado nuevo y renglones vacíos
//   v.GetRenglon(1);                         // renglón 1 (nuevo: el número lo pone quien llama)
//   v.CamposR("Numero", 1);
//   v.CamposR("ArticuloId", 0);
//   v.SetRenglonNombre(1, "LAVADO", 0, "");  // el texto del renglón sin artículo
//
// Los cambios quedan en memoria hasta que la grabación los escribe en un lote.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>

class RegistroVentas {
public:
    virtual ~RegistroVentas() = default;

    /// Columna del encabezado; "NOMBRE" (sin mirar mayúsculas) vuelve en mayúsculas.
    QVariant Campos(const QString& strCampoNombre);
    void Campos(const QString& strCampoNombre, const QVariant& vntcampovalor);
    /// Columna del renglón actual.
    QVariant CamposR(const QString& strCampoNombre);
    void CamposR(const QString& strCampoNombre, const QVariant& vntcampovalor);
    /// Columna del texto del renglón `intRenglon`; vacío (QVariant nulo) sin texto de ese renglón.
    QVariant CamposN(const QString& strCampoNombre, int intRenglon);
    /// Cambia la columna del texto del renglón; sin texto de ese renglón no hace nada.
    void CamposN(const QString& strCampoNombre, int intRenglon, const QVariant& vntcampovalor);

    /// Deja actual el renglón `lngRow`; si no existe agrega uno nuevo (su Numero lo pone quien llama).
    void GetRenglon(qint64 lngRow);
    /// El texto del renglón: el nombre si no está vacío; si no, la cuenta si no es 0; si no, la observación.
    void SetRenglonNombre(int intRenglon, const QString& strnombre, int intcuenta, const QString& strObservacion);
    /// Los renglones, en el primero.
    Recordset GetRenglones();
    /// Busca el renglón por su número; true si lo encontró (queda actual).
    bool GetByKeyEdit(qint64 lngId);
    /// Borra el renglón (y su texto si no tiene artículo), en memoria.
    void BorrarRenglon(int intRow);

protected:
    /// Un importe leído de una columna (Null = 0) y un importe para escribir en una.
    static Importe ValorImporte(const QVariant& v) { return Importe::Desde(v); }
    static QVariant Dato(const Importe& i) { return QVariant::fromValue(i); }
    /// Nombre de la clase para el origen de los errores.
    virtual QString Clase() const = 0;
    /// Suelta encabezado, renglones y textos.
    void Soltar();
    bool HayRenglones() const { return !rsR_.IsNothing() && rsR_.RecordCount() > 0; }
    /// Deja actual el texto del renglón; false si no hay.
    bool BuscarTexto(int intRenglon);

    Recordset rs_;    // encabezado (una fila de Ventas)
    Recordset rsR_;   // renglones
    Recordset rsN_;   // textos de los renglones (se abren con el primero)
};
