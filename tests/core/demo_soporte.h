#pragma once
// Arranque sobre la configuración de demostración (la empresa "DEMO" sobre SQLite en la carpeta
// de la prueba), como el programa sin línea de comandos.
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/principal/basMain.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include <QDir>
#include <QSettings>
#include <functional>
#include <memory>

class Demostracion : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        ConfigurarDemostracion(carpeta() + "/datos", clave);
        basDemostracion::RegistrarBases();
    }
    void TearDown() override {
        basMain::SetGanchos({});
        basMain::LiberarInstancia();
        basUsuarios::SetMenuPrincipal(nullptr);
        basConexiones::CerrarConexiones();
        SetSistema(nullptr);
        PruebaBase::TearDown();
    }
    /// Arranca como el programa sin línea de comandos y revisa la ventana principal abierta.
    void Arrancar(const std::function<void(MDIMenu&)>& revisar) {
        basMain::SetGanchos({[] {}, [&]() -> int {
                                 const auto* fabrica = Registro::Ventanas().Buscar("MDIMenu");
                                 if (!fabrica) return 99;
                                 std::unique_ptr<QWidget> w((*fabrica)());
                                 auto* m = qobject_cast<MDIMenu*>(w.get());
                                 if (!m) return 98;
                                 revisar(*m);
                                 return 0;
                             }});
        ASSERT_EQ(basMain::Main(QString()), 0);
    }
    QString clave = "demo";
};
