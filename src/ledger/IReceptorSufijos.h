#pragma once
// Lo que la carga de sufijos de costos (FrmSufijos) necesita de la ventana que la abre: el
// renglón del comprobante que se reparte y dónde dejar el reparto. La ventana de movimientos de
// caja la implementa sobre su grilla de detalle y su grilla de costos (columnas 2 a 18); la de
// cobranzas, sobre las suyas.
//
//   class FrmMovCajas : public QWidget, public IReceptorSufijos { ... };
//   auto* f = new FrmSufijos(this, this);      // receptor y ventana madre
//   f->intSeccion = tipo == "E" ? 1 : 2;
//   f->exec();                                  // "Aceptar" llama a AgregarFilaSufijos una vez
#include <QString>
#include <QStringList>

/// El renglón del comprobante que se reparte.
struct RenglonSufijos {
    QString nroAsiento;          // el número de asiento del comprobante (el cuadro ligado a AsientoId)
    qint64 cuentaContableId = 0; // la cuenta del renglón de la grilla de detalle
    QString debe;                // el texto de la celda "Debe" del renglón
    QString haber;               // el texto de la celda "Haber"
    int renglon = 0;             // el número de fila del renglón en la grilla de detalle
};

/// Un reparto elegido: la unidad de negocio, el producto y los cuatro clasificadores (cada uno
/// con su id y su código), el importe y el renglón. Columnas() da las celdas 2 a 18 de la grilla
/// de costos; la grabación del comprobante escribe las 2 a 17 en AsientosFabrica (NroAsiento,
/// CuentaContableid, SufijoIngEgr1Id, Codigo1, ..., Sufijo4Id, Codigo6, debe, haber) y busca el
/// renglón del asiento por la 18.
struct FilaSufijos {
    QString nroAsiento;
    qint64 cuentaContableId = 0;
    qint64 unidadId = 0;         // SufijoIngEgrId de la fila de la unidad
    QString unidad;              // su número de unidad (Integracion)
    qint64 productoId = 0;       // SufijoIngEgrId del producto
    QString producto;            // su código
    qint64 clasificadorId[4] = {0, 0, 0, 0};   // SufijoId: localización, IVA, mercado, fijo/variable
    QString clasificador[4];                   // sus códigos
    QString debe;                // "Debe" del renglón y "0", o "0" y su "Haber"; vacíos si los dos lo están
    QString haber;
    int renglon = 0;

    /// Las celdas 2 a 18 de la fila de la grilla de costos, en orden.
    QStringList Columnas() const {
        QStringList c{nroAsiento, QString::number(cuentaContableId), QString::number(unidadId), unidad,
                      QString::number(productoId), producto};
        for (int i = 0; i < 4; ++i) c << QString::number(clasificadorId[i]) << clasificador[i];
        c << debe << haber << QString::number(renglon);
        return c;
    }
};

class IReceptorSufijos {
public:
    virtual ~IReceptorSufijos() = default;
    /// El renglón que se está repartiendo (se lee al pulsar "Aceptar").
    virtual RenglonSufijos RenglonParaSufijos() const = 0;
    /// Agrega la fila del reparto a la grilla de costos.
    virtual void AgregarFilaSufijos(const FilaSufijos& fila) = 0;
};
