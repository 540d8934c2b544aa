#pragma once
// Arranque del programa: una copia por instalación, configuración, conexión, formatos, fila de
// parámetros y datos de la empresa, y la palabra de la línea de comandos.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QLockFile;

namespace basMain {

/// Lo que hace el arranque con la palabra de la línea de comandos.
enum class Accion {
    VentanaPrincipal,   // abre la ventana principal (con la presentación si la línea está vacía)
    Factu,              // terminal de facturación: servidor "Server2", ventana principal
    Estado,             // termina después de leer la configuración y la empresa
    Terminar,           // "LIQUIDA", "TOVRA": termina enseguida
    Trabajo             // corre el trabajo registrado con esa palabra y termina
};

struct Plan {
    Accion accion = Accion::VentanaPrincipal;
    bool instanciaUnica = true;   // se controla que no haya otra copia corriendo
    bool leerEmpresa = true;      // se leen los datos de la empresa antes de actuar
    bool presentacion = false;    // se muestra frmSplash1
    bool centralPrimero = false;  // la base de la empresa pasa a "Central" antes del trabajo
    QString trabajo;              // palabra con que está registrado el trabajo
};

/// Plan de la línea de comandos (comparada exacta; solo "BACKUP" por sus seis primeros caracteres).
Plan Planificar(const QString& linea);
/// ¿Corre la línea sin ventanas? (los trabajos, "Estado", "LIQUIDA" y "TOVRA"). Así corrida nada
/// espera a una persona: los mensajes van al registro de errores y a la salida del proceso, lo que
/// falta de la configuración no se pregunta y ninguna base se crea.
bool Desatendida(const Plan& p);
/// ¿Arranca sin pantalla? (ni DISPLAY, ni WAYLAND_DISPLAY, ni una plataforma elegida en
/// QT_QPA_PLATFORM por quien arranca el programa, como en cron.)
bool SinPantalla();
/// Las palabras con que la línea de comandos corre sin ventanas, para nombrarlas.
QString PalabrasDesatendidas();
/// Antes de crear la aplicación: sin pantalla, una línea desatendida corre en la plataforma
/// "offscreen" y otra palabra (que abriría la ventana principal sin que nadie la vea) se rechaza
/// con un mensaje en la salida de errores. La línea vacía sigue como siempre. Devuelve el código
/// de salida del rechazo, o -1 para seguir.
int PrepararPantalla(const QString& linea);
/// Antes de crear la aplicación: sin XDG_RUNTIME_DIR (cron, un servicio, `env -i`) Qt avisa en la
/// salida de errores de cada arranque que no lo tiene ("QStandardPaths: XDG_RUNTIME_DIR not set…"),
/// y la salida de errores de un trabajo es solo para sus propios mensajes. Le da una carpeta propia
/// del usuario, solo para él (0700), en la carpeta temporal: la misma que Qt tomaría, sin el aviso.
/// Devuelve la carpeta fijada (vacía si la variable ya estaba o no se pudo preparar una).
QString PrepararCarpetaDeEjecucion();

/// Letra de unidad de la copia de seguridad: el último carácter de la línea ("BACKUP" solo: "P").
QString UnidadBackup(const QString& linea);

/// Consultas fijas de la liquidación (1 a 4); otro código da vacío.
QString GetSqlLiquidacion(qint16 codigo);

/// Arma strConexion con el objeto sistema (sin blancos alrededor) y la clave de la configuración.
void ArmarConexion();
/// Arma strConexionDeclaraciones con los valores de la instalación.
void ArmarConexionDeclaraciones();
/// Registra la clase de cada base lógica configurada en el objeto sistema (después de
/// ArmarConexion: la de la demostración se decide mirando la base).
void RegistrarBases();

/// Archivo de bloqueo de esta instalación (uno por almacén de configuración).
QString ArchivoBloqueo();
/// Cuánto tiene que tener un archivo de bloqueo que no nombra a ningún proceso para tomarlo.
inline constexpr std::chrono::milliseconds EdadBloqueoSinDueno{5000};
/// El bloqueo de un archivo: libre, de un proceso que ya no corre, o sin dueño (o de otro nombre de
/// equipo sin el identificador de la máquina) y con más de EdadBloqueoSinDueno, se toma; el de un
/// proceso vivo no (nullptr). Dos que lo piden a la vez no lo
/// toman los dos.
std::unique_ptr<QLockFile> TomarBloqueo(const QString& archivo);
/// Toma el bloqueo de una sola copia; false cuando otra copia de la instalación lo tiene.
bool TomarInstancia();
void LiberarInstancia();

/// Lo que el arranque muestra; las pruebas lo reemplazan.
struct Ganchos {
    std::function<void()> presentacion;      // muestra frmSplash1 modal
    std::function<int()> ventanaPrincipal;   // abre la ventana principal y corre el bucle de eventos
};
void SetGanchos(Ganchos g);   // vacíos = los reales

/// Arranque del programa con la línea de comandos (una palabra). Devuelve el código de salida.
int Main(const QString& lineaComandos);

} // namespace basMain
