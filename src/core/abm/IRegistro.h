#pragma once
// La interfaz de las clases de registro: los miembros con nombre fijo que el controlador de
// pantallas de mantenimiento y las ventanas llaman sobre cualquier clase de tabla (categorías,
// vendedores, clientes, cuentas, artículos, ...). Cada clase la implementa sobre su tabla;
// clsTablas la implementa sobre una tabla cualquiera que se le indica con Parametro.
//
// Orden de llamada: Parametro (clsTablas), un miembro que carga filas (MoveFirst, GetByKey,
// Agregar, una búsqueda), lecturas y escrituras con Campos, y grabar o Borrar.
#include "core/datos/Recordset.h"
#include <QWidget>
#include <QString>
#include <QVariant>

class Grilla;

class IRegistro {
public:
    virtual ~IRegistro() = default;

    /// Valor de la columna en la fila actual ("NOMBRE" en mayúsculas).
    virtual QVariant Campos(const QString& campo) = 0;
    /// Escribe la columna de la fila actual (cambio pendiente hasta grabar).
    virtual void SetCampos(const QString& campo, const QVariant& valor) = 0;
    /// Empieza una fila nueva; devuelve el conjunto actual.
    virtual Recordset Agregar() = 0;
    /// Graba los cambios pendientes en una transacción; una falla llega como error.
    virtual bool grabar() = 0;
    /// Baja lógica de la fila actual.
    virtual void Borrar(const QVariant& id) = 0;
    /// Filas cuya columna `campoId` es igual al valor.
    virtual Recordset Buscar(const QVariant& valor, const QString& campoId) = 0;
    virtual void MoveFirst(const QString& orden) = 0;
    virtual void MoveLast(const QString& orden) = 0;
    /// Fila siguiente / anterior en el orden dado; en los extremos la actual queda.
    virtual void MoveNext(const QString& orden) = 0;
    virtual void MovePrevious(const QString& orden) = 0;
    /// El conjunto actual (tipos y tamaños de las columnas).
    virtual Recordset GetStructure() = 0;
    /// Carga una fila por su clave (o por la columna `campo`); true si la encontró.
    virtual bool GetByKey(const QVariant& id, const QString& campo = QString()) = 0;
    /// Carga la primera fila cuya columna de orden es igual al valor.
    virtual void Move(const QString& orden, const QVariant& valor) = 0;
    /// Búsqueda sobre la tabla: txt1 recibe el id, txt2 el nombre; luego la fila elegida es la
    /// actual. `extra` es el cuarto argumento que el controlador pasa a las clases de personas.
    virtual void Find(QWidget* txt1, QWidget* txt2, const QString& buscar, const QVariant& extra = QVariant()) = 0;
    /// Nombres de la segunda y de la primera columna de la tabla.
    virtual QString CampoNombre() = 0;
    virtual QString campoid() = 0;
    /// true cuando la clase no tiene fila para mostrar (tabla vacía).
    virtual bool rsEOF() = 0;
    /// Nombre de la clase ("clsTablas", "clsSistema", ...).
    virtual QString ModuloName() const = 0;
    virtual QString TablaName() const = 0;
    virtual void Parametro(const QString& tabla, const QString& id, const QVariant& posicion = QVariant()) = 0;
    /// Nombre a mostrar en un cuadro de búsqueda; vacío si no hay o si falla.
    virtual QString PosicionarTxt(const QString& tabla, const QString& id) { Q_UNUSED(tabla) Q_UNUSED(id) return QString(); }
    /// false en las clases que no tienen PosicionarTxt (la pantalla no tiene cuadros de búsqueda).
    virtual bool TienePosicionarTxt() const { return false; }
    virtual void Cargar_Grilla(Grilla& grilla) = 0;
};
