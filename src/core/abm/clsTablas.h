#pragma once
// clsTablas: la clase de registro de cualquier tabla simple cuya primera columna es el id y que
// tiene una columna Nombre (tipos de comprobante, categorías de IVA, conceptos, ...). Se le dice
// la tabla y el id con Parametro. Sirve de búsqueda y de lector de nombres, y es la clase de
// registro de la pantalla genérica de mantenimiento de tablas. No filtra por `borrado`.
//
// Es la plantilla de las clases de registro (clsRegistro) con estas diferencias: sin fila
// actual Campos lanza el error de fila inexistente; un texto vacío no escribe y un Null deja
// Null en una columna numérica o de texto; dos tablas se numeran solas al agregar; grabar exige Nombre;
// MoveLast en una tabla vacía no lanza; GetByKey acepta ids de texto; no tiene PosicionarTxt.
#include "core/abm/clsRegistro.h"

class clsTablas : public clsRegistro {
public:
    clsTablas();

    QVariant Campos(const QString& campo) override { return clsRegistro::Campos(campo); }
    void SetCampos(const QString& campo, const QVariant& valor) override;
    Recordset Agregar() override;
    void MoveLast(const QString& orden) override;
    bool GetByKey(const QVariant& id, const QString& campo = QString()) override;
    /// Por id numérico, por id de texto (`idTexto`) o por otra columna (`campo`).
    bool GetByKey(qint64 lngId, const QString& idTexto, const QString& campo);
    void Find(QWidget* txt1, QWidget* txt2, const QString& buscar, const QVariant& extra = QVariant()) override;
    /// Búsqueda con id, `campo` y Nombre: txt1 id, txt2 `campo`, txt3 nombre.
    void FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo);
    /// Búsqueda por nombre: columnas `campo`, Nombre, id en ese orden.
    void FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo);
    /// Todas las filas (editable), por la primera columna; no toca el conjunto actual.
    Recordset GetAllDatos();
    void Parametro(const QString& tabla, const QString& id, const QVariant& posicion = QVariant()) override;
    QString PosicionarTxt(const QString&, const QString&) override { return QString(); }
    bool TienePosicionarTxt() const override { return false; }
    void Cargar_Grilla(Grilla& grilla) override;
    /// Find con una condición del código (no del usuario).
    void FindConFiltro(QWidget* txt1, QWidget* txt2, const QString& filtro, const QString& buscar);
    void FindConLinea(QWidget* txt1, QWidget* txt2, qint64 lineaId, const QString& buscar);

protected:
    void AntesDeGrabar() override;

private:
    void MoverSiEligio(QWidget* txt1, bool exigirNumero);
    /// Búsqueda de tres columnas (en el orden de la consulta) hacia tres cuadros, ordenada por
    /// la primera; la fila elegida pasa a ser la actual (FindCod y FindNom).
    void BuscarTres(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QStringList& columnas,
                    const QString& titulos);
};
