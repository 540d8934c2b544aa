#pragma once
// ClsPlanCuentas: la clase de registro del plan de cuentas (tabla PlanCuentas, clave
// CuentaContableId). Por ahora trae las búsquedas de cuentas imputables que usan las demás
// pantallas (por código y por nombre) y la lectura por clave; la fila elegida queda como fila
// actual y se lee con Campos.
#include "core/datos/Recordset.h"
#include <QWidget>
#include <QString>
#include <QVariant>

class ClsPlanCuentas {
public:
    /// Búsqueda de cuentas imputables por código: txt1 id, txt2 código, txt3 imputación de
    /// caja, txt4 nombre. `trabajaCon` limita a un tipo de cuenta ("BCO", "EFE", ...; vacío = todas).
    void FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, QWidget* txt4, const QString& texto,
                 const QString& trabajaCon = QString());
    /// Búsqueda por nombre: txt1 id, txt2 nombre, txt3 imputación de caja, txt4 código.
    void FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, QWidget* txt4, const QString& texto,
                 const QString& trabajaCon = QString());
    /// Carga la cuenta de ese id (o cuya columna `campo` vale `id`); true si existe.
    bool GetByKey(const QVariant& id, const QString& campo = QString());
    /// Valor de una columna de la fila actual ("NOMBRE" en mayúsculas); Null sin fila actual.
    QVariant Campos(const QString& campo);
    Recordset GetStructure() { return rs_; }
    QString ModuloName() const { return QStringLiteral("clsPlanCuentas"); }
    QString TablaName() const { return QStringLiteral("PlanCuentas"); }

    /// Nivel imputable de las búsquedas: "06" con el plan de seis niveles, "04" si no.
    static QString NivelImputable();

private:
    void Buscar(const QString& columnas, const QString& titulos, const QString& campos,
                std::initializer_list<QWidget*> destinos, const QString& texto, const QString& trabajaCon);
    Recordset rs_;
    bool nuevo_ = false;
};
