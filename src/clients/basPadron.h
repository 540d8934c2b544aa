#pragma once
// basPadron: lo que comparten la ventana del padrón (FrmClientes) y las ventanas que se abren desde
// ella: el derecho que las gobierna, las ventanas por nombre, la carga de las grillas de los
// subregistros, las rutinas de sus botones de impresión y el cuadro del CUIT.
//
// Cómo se enchufa un módulo a la ventana del padrón (todo por nombre, sin tocar FrmClientes; un
// botón cuya ventana o rutina no está registrada queda deshabilitado):
//  - Ventana de un subregistro ("FrmClientesContactos", "FrmClientesSocios", "FrmClientesCampos",
//    "FrmClientesCuentasBancarias", "FrmClientesReferencias", "frmClientesDomicilios"):
//      ERP_REGISTRAR {
//          basPadron::RegistrarVentana("FrmClientesCuentasBancarias", [] { return new FrmClientesCuentasBancarias; });
//          basPadron::Grillas().Registrar("ClientesCtasBancarias", [](Grilla& g, qint64 clienteId) {
//              // la lista de la clase del subregistro para esa parte (columna 0 = la clave de la fila)
//          });
//      }
//    La ventana implementa VentanaSubregistro (clients/VentanaSubregistro.h): el padrón le pasa la
//    parte, la columna del filtro y la fila a editar, y ella, al cerrarse, le devuelve el nombre de
//    su tabla en FrmClientes::strRecargar; el padrón recarga solo esa grilla en su próxima
//    activación.
//  - Otra ventana que abre un botón ("FrmImprimirPadron", "FrmReproweb", "FrmDtoCategorias",
//    "FrmCtaCteCapital"): basPadron::RegistrarVentana(nombre, fábrica) (o Registro::Ventanas() con
//    su propio ítem del menú). "FrmDtoCategorias" recibe la parte en la propiedad Qt
//    "lngClienteid" antes de mostrarse.
//  - Rutina de un botón ("GetFicha", "GetFichaEnBlanco", "ImprimirSobre", "Reproweb2"):
//      basPadron::Rutinas().Registrar("GetFicha", [](clsClientes& c, const QVariant& id) { c.GetFicha(id.toLongLong()); });
//    GetFicha recibe 0 (la parte de la ventana), ImprimirSobre el ClienteId, Reproweb2 el primer
//    día del período (QDate) y GetFichaEnBlanco nada.
#include "core/base/Registro.h"
#include <QString>
#include <QVariant>
#include <functional>

class Grilla;
class IRegistro;
class QLineEdit;
class QWidget;
class clsClientes;

namespace basPadron {

/// El ítem del menú del padrón: su derecho gobierna el padrón y todas sus ventanas.
inline const QString MenuPadron = QStringLiteral("mnuPadron");

/// Registra por su nombre una ventana que se abre desde el padrón (o por su nombre desde las
/// utilidades): la gobierna el derecho de "mnuPadron" y su fábrica no la arma para un usuario sin
/// él ("No tiene permiso para abrir el Padrón de Clientes").
void RegistrarVentana(const QString& nombre, Registro::FabricaVentana fabrica);

/// El ítem de las herramientas: su derecho gobierna las ventanas que la caja de comandos de las
/// utilidades abre por su nombre.
inline const QString MenuHerramientas = QStringLiteral("mnuHerramientas");

/// Registra por su nombre una herramienta del padrón (la importación y la exportación de archivos):
/// la gobierna el derecho de "mnuHerramientas" y su fábrica exige además el del padrón: el de abrirlo
/// ("No tiene permiso para abrir el Padrón de Clientes") y, con `edicion`, también el de modificarlo
/// (DerechoEdicion; "No tiene permiso para modificar el Padrón de Clientes").
void RegistrarHerramienta(const QString& nombre, bool edicion, Registro::FabricaVentana fabrica);

/// Derecho de edición del padrón (agregar y editar partes y subregistros): el de la función de
/// "mnuPadron" en los perfiles del usuario (Sistema().TieneAcceso). Sin objeto sistema, ninguno.
bool DerechoEdicion();

/// Carga de la grilla de un subregistro para una parte, por el nombre de la tabla del subregistro
/// ("ClientesContactos", "ClientesSocios", "ClientesCampos", "ClientesCtasBancarias",
/// "ClientesReferencias", "ClientesDomicilios"): la columna 0 es la clave de la fila.
using CargaGrilla = std::function<void(Grilla& grilla, qint64 clienteId)>;
RegistroNombres<CargaGrilla>& Grillas();

/// Rutinas de los botones de impresión del padrón, por nombre; reciben la parte de la ventana y
/// el argumento de cada una.
using Rutina = std::function<void(clsClientes& clase, const QVariant& argumento)>;
RegistroNombres<Rutina>& Rutinas();

/// Cuadro del CUIT al dejarlo, con texto: se quitan los guiones; si no quedan 11 caracteres,
/// "CUIT mal ingresado", el cuadro se vacía y la fila queda con lo que tenía (false: nada más que
/// hacer). Si no, el cuadro queda como NN-NNNNNNNN-N; con el dígito verificador equivocado se
/// pregunta "Cuit mal ingresado. Ingresa de todos modos?": Sí escribe el cuadro en la columna,
/// No la deja vacía y vacía el cuadro. true: el llamador sigue (su control de repetidos y la
/// escritura del controlador).
bool ValidarCuadroCuit(QLineEdit* cuadro, IRegistro& clase, const QString& columna);

/// Abre (o trae, si ya está abierta) una ventana registrada por su nombre: como hija de la ventana
/// principal cuando la hay, si no suelta. Una ventana con ítem propio del menú exige el derecho de
/// ese ítem. nullptr si no está registrada, si el usuario no tiene el derecho o si su fábrica la
/// negó. Todavía no la muestra (quien la abre la prepara antes).
QWidget* AbrirVentana(const QString& nombre);
/// Muestra y activa una ventana que dio AbrirVentana.
void MostrarVentana(QWidget* ventana);

} // namespace basPadron
