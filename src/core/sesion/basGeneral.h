#pragma once
// Rutinas generales: configuración guardada (sección "Rutas" y la de la instalación), archivos
// INI, nombre del equipo, guardia de la configuración regional, ubicación de ventanas, textos a
// medida, conversiones de bytes, programas externos y el mapeo de las rutas de Windows.
#include "core/base/Importe.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QLineEdit;

namespace basGeneral {

// ---------------------------------------------------------------- configuración guardada
/// Nombre de la aplicación en el almacén: "HKLM\SOFTWARE\Solvana\" + el nombre del sistema.
extern QString strAplicacionRegistro;

/// Variable de entorno que apunta el almacén de configuración a un archivo propio (una prueba,
/// una segunda instalación en la misma cuenta).
inline constexpr const char* VariableConfiguracion = "ERP_CONFIG";
/// Variable de entorno con el archivo de valores por omisión de la instalación.
inline constexpr const char* VariableConfiguracionSistema = "ERP_CONFIG_SISTEMA";
/// Sección de los valores de la instalación (motor, claves de conexión, servidores, claves
/// maestras, carpetas de las unidades, ...) en el archivo de la instalación. La configuración
/// del usuario no los cambia: solo guarda ahí los suyos la clave de demostración y la clave de
/// sellado que el equipo se genera cuando la instalación no trae una.
inline constexpr const char* SeccionInstalacion = "Instalacion";

/// Archivo (o ruta del registro) del almacén de configuración del usuario.
QString ArchivoConfiguracion();
/// Archivo de valores por omisión de la instalación (de todo el sistema).
QString ArchivoConfiguracionSistema();

/// Valor guardado de sección y clave; si falta o está vacío, FG_VerificaEntrada.
QString FG_BuscarOpcion(const QString& seccion, const QString& clave, bool bandera = false);
/// Guarda el valor y lo devuelve; vacío no se guarda; una falla da vacío.
QString FG_GrabarOpcion(const QString& seccion, const QString& clave, const QString& valor);
/// Carga la configuración de conexión en el objeto sistema, pidiendo lo que falte (con la
/// pregunta de configuración instalada). false cuando el usuario rechazó una pregunta.
bool FG_BuscarConfiguracion();
/// Pregunta de un valor de configuración que falta: el texto de la pregunta y la respuesta, o
/// nada si el usuario la rechazó. La instala la ventana de arranque (FRM_NoBase).
using PreguntaConfiguracion = std::optional<QString> (*)(const QString& pregunta);
void SetPreguntaConfiguracion(PreguntaConfiguracion f);
bool FG_BuscarConfiguracionRutas();
/// Valor de una configuración faltante: nada se guarda y el resultado es vacío.
QString FG_VerificaEntrada(const QString& seccion, const QString& clave);

/// Valor de la sección de la instalación: del archivo de ERP_CONFIG_SISTEMA cuando la variable
/// está fijada, si no del archivo de la instalación del sistema; nunca de la configuración del
/// usuario (cualquier usuario del equipo puede escribirla).
QString OpcionInstalacion(const QString& clave, const QString& predeterminado = QString());

// ---------------------------------------------------------------- INI y equipo
QString IniGet(const QString& archivo, const QString& seccion, const QString& clave, const QString& predeterminado);
void IniWrite(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);
/// Borra la clave; con clave vacía borra la sección entera.
void IniDelete(const QString& archivo, const QString& seccion, const QString& clave = QString());
/// Nombres de las secciones; nada (nullopt) cuando el archivo no tiene ninguna.
std::optional<QStringList> IniGetSections(const QString& archivo);
/// Entradas de la sección como clave, valor, clave, valor...; nada cuando está vacía.
std::optional<QStringList> IniGetSection(const QString& archivo, const QString& seccion);
/// Nombre de red del equipo; vacío si no se puede obtener.
QString ComputerName();
bool HRFAILED(qint32 codigo);
bool HRSUCCEEDED(qint32 codigo);

// ---------------------------------------------------------------- configuración regional
/// Compara la configuración regional con la requerida, cambia lo que difiere y lo avisa.
/// -1 cuando algo no se pudo leer o escribir (y avisa qué poner a mano); 1 si no.
qint16 SetConfigReg(const QString& fechaCorta, const QString& decimal, const QString& miles,
                    const QString& monedaDecimal, const QString& monedaMiles);
QString getSepMilesNum();
QString getSepDecimalNum();
QString getSepMilesMon();
QString getSepDecimalMon();

// ---------------------------------------------------------------- ventanas
/// Twips por píxel de las medidas heredadas (pantalla de 96 ppp).
inline constexpr int TwipsPorPixel = 15;
/// Centra la ventana: horizontal al medio y 1100 twips arriba del centro vertical. Ancho y
/// alto (twips) distintos de 0 la redimensionan primero.
void CentrarFormulario(QWidget* frm, int ancho = 0, int alto = 0);
/// Muestra la ventana delante de las otras: la hija del área de la ventana principal pasa a ser la
/// activa y se queda con el foco de la principal. Así sigue delante aunque la principal no esté activa
/// al abrirla (la abre una palabra después de cerrarse su búsqueda, un diálogo): al volver la
/// activación, Qt da el foco al control que lo tenía en la principal, y la ventana de ese control (la
/// de utilidades) pasaría delante de la nueva.
void TraerAlFrente(QWidget* w);
/// Enfoca el primer control de datos cuyo campo (propiedad "dataField") es el nombre dado.
void PosicionarControl(QWidget* frm, const QString& campo);

// ---------------------------------------------------------------- textos
/// Texto de exactamente `ancho` caracteres (ver el detalle en el .cpp).
QString Rellenar(const QString& valor, int ancho, bool bandera);
/// Los blancos del final pasan al principio.
QString AlinearDerecha(const QString& texto);
/// Corta (no redondea) el importe a `decimales`.
Importe Truncar(const Importe& importe, int decimales);
/// true cuando el texto tiene menos de 4 saltos (cada CR y cada 50 caracteres seguidos).
bool ContarLineas(const QString& texto);
/// Línea `linea` (1 a 4) del texto partido en renglones de `ancho`.
QString BuscarLinea(const QString& texto, int linea, int ancho);
/// Ayuda de tipeo de fechas: agrega "/" con 2 caracteres y "-" con 4.
int AgregarSeparadores(int codigoTecla, QLineEdit* txt);

// ---------------------------------------------------------------- bytes
QByteArray TextoABytes(const QString& texto);      // dos bytes por carácter
QString BytesATexto(const QByteArray& bytes);
QString AnsiATexto(const QByteArray& bytes);        // un carácter por byte
QByteArray TextoABytesAnsi(const QString& texto);
int LargoArreglo(const QByteArray& bytes);

// ---------------------------------------------------------------- programas, archivos, diálogos
/// Ejecuta la línea de comandos y espera que termine atendiendo a la ventana. Devuelve el
/// código de salida (-1 si no arrancó).
int ShellAndWait(const QString& lineaComandos, int estiloVentana = 0);
/// Elección de carpeta que abre en `carpeta`; true y la carpeta elegida en `carpeta`.
bool hlpBrowseForFolder(QWidget* duenio, const QString& titulo, QString& carpeta);
/// false (con aviso) cuando desde es posterior a hasta.
bool VerificaPeriodo(const QDate& desde, const QDate& hasta);

/// Carpeta "al lado del programa": la carpeta de datos del programa.
QString AppPath();
/// Ruta local de una ruta con letra de unidad, de los datos de la instalación: una letra de unidad ("c:\Sistema\x.log") va a
/// la carpeta configurada para esa unidad (Instalacion/Unidad_C, por omisión
/// <datos>/unidades/C); una ruta relativa va a la carpeta de datos; una ruta absoluta local
/// (elegida en un diálogo) queda como está.
QString RutaLocal(const QString& ruta);
/// RutaLocal de un archivo (o de una carpeta: "C:\\", "c:\\RetDGR\\") que el programa va a
/// escribir: crea la carpeta que lo contiene, si falta.
QString RutaLocalParaEscribir(const QString& ruta);

} // namespace basGeneral
