#include "clients/basPadron.h"
#include "core/abm/IRegistro.h"
#include "core/base/Dialogos.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include <QApplication>
#include <QLineEdit>

namespace basPadron {

void RegistrarVentana(const QString& nombre, Registro::FabricaVentana fabrica) {
    basUsuarios::RegistrarVentanaGobernada(nombre, MenuPadron, QStringLiteral("No tiene permiso para abrir el Padrón de Clientes"),
                                           std::move(fabrica));
}

void RegistrarHerramienta(const QString& nombre, bool edicion, Registro::FabricaVentana fabrica) {
    basUsuarios::RegistrarVentanaGobernada(
        nombre, MenuHerramientas, QStringLiteral("El usuario no tiene permiso para abrir la ventana \"%1\".").arg(nombre),
        [edicion, fabrica = std::move(fabrica)]() -> QWidget* {
            // Modificar el padrón pide también poder abrirlo: la función de un ítem que el perfil
            // no tiene no está negada en ninguna fila.
            const bool derecho = basUsuarios::AccesoMenu(MenuPadron) && (!edicion || DerechoEdicion());
            if (!derecho) {
                basUsuarios::MostrarMensaje(edicion ? QStringLiteral("No tiene permiso para modificar el Padrón de Clientes")
                                                    : QStringLiteral("No tiene permiso para abrir el Padrón de Clientes"),
                                            Dialogos::Critico);
                return nullptr;
            }
            return fabrica();
        });
}

bool DerechoEdicion() { return HaySistema() && Sistema().TieneAcceso(MenuPadron); }

RegistroNombres<CargaGrilla>& Grillas() {
    static RegistroNombres<CargaGrilla> r;
    return r;
}

RegistroNombres<Rutina>& Rutinas() {
    static RegistroNombres<Rutina> r;
    return r;
}

bool ValidarCuadroCuit(QLineEdit* cuadro, IRegistro& clase, const QString& columna) {
    const QString digitos = cuadro->text().remove(QLatin1Char('-'));
    if (digitos.size() != 11) {
        basUsuarios::MostrarMensaje(QStringLiteral("CUIT mal ingresado"), Dialogos::Exclamacion);
        cuadro->clear();
        return false;
    }
    cuadro->setText(digitos.left(2) + QLatin1Char('-') + digitos.mid(2, 8) + QLatin1Char('-') + digitos.mid(10));
    if (!basFunciones::ValidarCuit(cuadro->text())) {
        if (basUsuarios::MostrarMensaje(QStringLiteral("Cuit mal ingresado. Ingresa de todos modos?"),
                                        Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi) {
            clase.SetCampos(columna, cuadro->text());
        } else {
            clase.SetCampos(columna, QString());
            cuadro->clear();
        }
    }
    return true;
}

QWidget* AbrirVentana(const QString& nombre) {
    if (MDIMenu* principal = MDIMenu::Principal()) {
        // Una ventana con ítem propio del menú (el libro de capital) pide el derecho de ese ítem;
        // las demás las controla su fábrica.
        if (MDIMenu::ItemDeVentana(nombre) && !MDIMenu::PuedeAbrirPorNombre(nombre)) {
            Dialogos::Mensaje(QStringLiteral("El usuario no tiene permiso para abrir la ventana \"%1\".").arg(nombre),
                              Dialogos::Exclamacion);
            return nullptr;
        }
        return principal->AbrirVentana(nombre);
    }
    // Sin ventana principal (herramientas, pruebas): una ventana suelta, la misma si ya está abierta.
    return MDIMenu::VentanaSuelta(nombre);
}

void MostrarVentana(QWidget* ventana) {
    if (!ventana) return;
    MDIMenu* principal = MDIMenu::Principal();
    if (principal && principal->VentanaAbierta(ventana->objectName()) == ventana) {
        principal->MostrarVentana(ventana->objectName());
        return;
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

} // namespace basPadron
