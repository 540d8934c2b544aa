#pragma once
// clsTablas: la clase de registro de cualquier tabla simple cuya primera columna es el id y que
// tiene una columna Nombre (tipos de comprobante, categorías de IVA, conceptos, ...). Se le dice
// la tabla y el id con Parametro. Sirve de búsqueda y de lector de nombres, y es la clase de
// registro de la pantalla genérica de mantenimiento de tablas. No filtra por `borrado`.
#include "IRegistro.h"

class clsTablas : public IRegistro {
public:
    QVariant Campos(const QString& campo) override;
    void SetCampos(const QString& campo, const QVariant& valor) override;
    Recordset Agregar() override;
    bool grabar() override;
    void Borrar(const QVariant& id = QVariant()) override;
    Recordset Buscar(const QVariant& valor, const QString& campoId) override;
    void MoveFirst(const QString& orden) override;
    void MoveLast(const QString& orden) override;
    void MoveNext(const QString& orden) override;
    void MovePrevious(const QString& orden) override;
    Recordset GetStructure() override { return rs_; }
    bool GetByKey(const QVariant& id, const QString& campo = QString()) override;
    /// Por id numérico, por id de texto (`idTexto`) o por otra columna (`campo`).
    bool GetByKey(qint64 lngId, const QString& idTexto, const QString& campo);
    void Move(const QString& orden, const QVariant& valor) override;
    void Find(QWidget* txt1, QWidget* txt2, const QString& buscar, const QVariant& extra = QVariant()) override;
    /// Búsqueda con id, `campo` y Nombre: txt1 id, txt2 `campo`, txt3 nombre.
    void FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo);
    /// Búsqueda por nombre: columnas `campo`, Nombre, id en ese orden.
    void FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo);
    QString CampoNombre() override;
    QString campoid() override;
    bool rsEOF() override;
    /// Todas las filas (editable), por la primera columna; no toca el conjunto actual.
    Recordset GetAllDatos();
    void Parametro(const QString& tabla, const QString& id, const QVariant& posicion = QVariant()) override;
    void Cargar_Grilla(Grilla& grilla) override;
    QString ModuloName() const override { return QStringLiteral("clsTablas"); }
    QString TablaName() const override { return tabla_; }
    /// Find con una condición del código (no del usuario).
    void FindConFiltro(QWidget* txt1, QWidget* txt2, const QString& filtro, const QString& buscar);
    void FindConLinea(QWidget* txt1, QWidget* txt2, qint64 lineaId, const QString& buscar);

    /// Valor de orden de la fila actual (el que recuerda la navegación).
    QVariant ValorOrden() const { return valorOrden_; }

private:
    QString T() const;
    void CargarActual(Recordset rs, const QString& orden);
    void MoverSiEligio(QWidget* txt1, bool exigirNumero);

    QString tabla_;
    QString id_;
    Recordset rs_;
    Recordset rsEsquema_;
    QVariant valorOrden_;
};
