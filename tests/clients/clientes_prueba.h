#pragma once
// Instancia de las pruebas del padrón: bases nuevas, ninguna opción de la instalación encendida,
// un reloj que la prueba mueve y un nombre de equipo fijo.
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "clients/clsClientes.h"
#include "core/base/Entorno.h"
#include "core/sesion/Opciones.h"
#include <functional>

class PruebaPadron : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Opciones::Limpiar();
        ahora_ = QDateTime(QDate(2024, 5, 20), QTime(10, 30, 0));
        Entorno::SetReloj([this] { return ahora_; });
        Entorno::SetNombreEquipo([] { return QStringLiteral("CAJA-2"); });
    }
    void TearDown() override {
        Opciones::Limpiar();
        Entorno::SetReloj({});
        Entorno::SetNombreEquipo({});
        PruebaConBase::TearDown();
    }
    QDate hoy() const { return ahora_.date(); }
    void fijarAhora(const QDateTime& m) { ahora_ = m; }

    /// Una parte nueva por la clase, con nombre y número, sin grabar.
    static void nueva(clsClientes& c, const QString& nombre, qint64 nro) {
        c.Agregar();
        c.SetCampos(QStringLiteral("Nombre"), nombre);
        c.SetCampos(QStringLiteral("NroCtaCte"), nro);
    }
    static QVariant uno(const QString& sql, const QVariantList& valores = {}) {
        Recordset r = basConexiones::GetRs(sql, valores);
        return r.RecordCount() == 0 ? QVariant() : r.Valor(0);
    }
    static qint64 cantidadClientes() { return uno(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toLongLong(); }

    /// La falla de `f` (número 0 si no falló).
    static ErrorErp falla(const std::function<void()>& f) {
        try {
            f();
        } catch (const ErrorErp& e) {
            return e;
        }
        return ErrorErp();
    }

private:
    QDateTime ahora_;
};
