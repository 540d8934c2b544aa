#pragma once
// Acceso a datos: toda consulta y toda escritura del programa pasa por acá.
//
// Cadena de conexión (pares clave=valor, con el nombre de la base al final):
//   "DRIVER={SQLite};SERVER=<carpeta de datos>;UID=<usuario>;PWD=<clave>;DATABASE=<base>"
//   "DRIVER={PostgreSQL};SERVER=<host>[:<puerto>][/<base del servidor>];UID=...;PWD=...;DATABASE=<base>"
// La palabra del DRIVER elige el motor (SQLite por omisión). Cada base lógica del sistema
// (la empresa, seguridad, contabilidad, cuentas corrientes, "Empresas", "Central", ...) es un
// archivo <carpeta>/<base en minúsculas>.db en SQLite (las demás se adjuntan a la conexión) o un esquema en
// PostgreSQL. Tabla(base, tabla) devuelve "base.tabla", que sirve en los dos.
//
// Los valores de afuera nunca entran al texto SQL: van como parámetros ("?") en `valores`.
//
// Transacciones: BeginT abre (o se une a) la transacción; solo el CommitT más externo graba.
// Un RoolbackT interno deshace todo al instante y, desde ahí, todo comando y todo CommitT de
// los niveles que la envolvían fallan hasta cerrarse el último nivel. Dentro de la
// transacción un comando que falla no la arruina (punto de guardado por comando). GetRs,
// GetRsDatos y GetRsProcedimiento dentro de una transacción no la tocan: si consultan la misma
// base corren en la conexión de la transacción (ven lo que ella escribió); si no, en una propia.
#include "core/base/ErrorErp.h"
#include "core/datos/Recordset.h"
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <future>
#include <memory>

class QSqlDatabase;

namespace basConexiones {

using Valores = QVariantList;

/// La cadena de conexión de la empresa; termina siempre con el nombre de la base de la empresa.
extern QString strConexion;
/// La cadena de la base de declaraciones juradas (sistema hermano).
extern QString strConexionDeclaraciones;
/// Nombre de la base de la empresa (clsSistema.strBase); la regla del nombre de base cuenta
/// sus caracteres para reemplazarlo al final de strConexion.
extern QString strBaseEmpresa;

enum class Motor { SQLite, PostgreSQL };

/// Partes de una cadena de conexión.
struct Cadena {
    Motor motor = Motor::SQLite;
    QString driver;     // la palabra tal como vino ("SQLite", "PostgreSQL", ...)
    QString server;
    QString uid;
    QString pwd;
    QString database;
    static Cadena Leer(const QString& texto);
    /// La cadena sin la clave (para mensajes y registros).
    QString SinClave() const;
};
/// Arma "DRIVER={driver};SERVER=...;UID=...;PWD=...;DATABASE=base".
QString ArmarCadena(const QString& driver, const QString& server, const QString& uid,
                    const QString& pwd, const QString& base);
/// La cadena que corresponde a una base dada (vacía = la empresa) o a declaraciones.
QString ElegirCadena(const QString& base, bool declaraciones);

// ---- consultas y transacciones
Recordset GetRs(const QString& sql, const Valores& valores = {}, bool editable = false,
                const QString& base = QString(), bool declaraciones = false);
Recordset GetRsT(const QString& sql, const Valores& valores = {});
void BeginT(const QString& base = QString(), bool declaraciones = false);
void CommitT();
void RoolbackT();
/// Llena la ranura de conexión con una conexión abierta para la cadena dada.
void GetConexion(const QString& cadena);
/// Una consulta de solo lectura en una base de afuera del programa (la de un sistema que se usaba
/// antes): la cadena da el motor, el servidor, el usuario, la clave y la base. No le aplica el
/// esquema ni le adjunta las bases del programa, no la crea si falta y nunca toca la cadena de la
/// empresa ni la transacción abierta. Una base que no existe o no responde es un error.
Recordset GetRsExterna(const QString& cadena, const QString& sql, const Valores& valores = {});
/// Ejecuta un comando en la transacción abierta (la conexión de la ranura). Devuelve las filas afectadas.
qint64 Ejecutar(const QString& sql, const Valores& valores = {});
/// Ejecuta un comando fuera de transacción, en una conexión propia (autocommit).
qint64 EjecutarDirecto(const QString& sql, const Valores& valores = {}, const QString& base = QString());
/// "Select <id>,Nombre from <tabla> order by <n>" (0 = 2). Tabla e id vienen del código.
Recordset GetRsDatos(const QString& tabla, const QString& campoId, int orden = 0);

/// Parámetros de un procedimiento almacenado.
struct ParametrosProcedimiento {
    QString nombre;
    int intConsulta = 0;
    bool blnNoAcumulado = false;   // solo "Balance1"
    QDateTime dtedesde, dteHasta, dteIni;
    QString base;
};
using Procedimiento = std::function<Recordset(const ParametrosProcedimiento&)>;
/// Los procedimientos almacenados son rutinas C++ registradas por nombre.
void RegistrarProcedimiento(const QString& nombre, Procedimiento p);
Recordset GetRsProcedimiento(const QString& nombre, bool noUsado, const QString& base, bool noAcumulado,
                             const QDateTime& desde, const QDateTime& hasta, const QDateTime& inicio,
                             int consulta);

Recordset CopiarRs(const Recordset& origen);
void CopiarRegistroRs(Recordset& destino, Recordset& origen);
/// Rearma strConexion con los datos dados y prueba la conexión. Muestra el error y devuelve false si falla.
bool ConectarServidorSQL(const QString& server, const QString& login, const QString& password,
                         const QString& base, bool loginSeguro);

// ---- estado de la transacción
bool HayTransaccion();
/// Nivel de anidamiento (0 = sin transacción).
int NivelTransaccion();
/// Base de la transacción abierta.
QString BaseTransaccion();
/// Si quedó una transacción abierta al terminar el evento o trabajo que la abrió, la deshace
/// y lo anota en el registro de errores con el contexto dado. Devuelve true si había una.
bool CerrarTransaccionHuerfana(const QString& contexto, bool forzar = false);
/// Profundidad de eventos de ventana en curso (la mantiene la aplicación).
void SetProfundidadEvento(int p);
int ProfundidadEvento();

/// Guardia de transacción: BeginT al construir; si se destruye sin Commit(), RoolbackT.
class Transaccion {
public:
    explicit Transaccion(const QString& base = QString(), bool declaraciones = false);
    ~Transaccion();
    void Commit();
    void Rollback();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
private:
    bool abierta_ = true;
};

// ---- bases lógicas y dialecto
/// Clase de una base lógica: qué pasos del esquema se le aplican.
/// "empresa" (por omisión), "sistema", "contabilidad", "ctacte", "empresas", "declaraciones".
void RegistrarBase(const QString& nombre, const QString& clase);
QStringList ClasesDeBase(const QString& nombre);
/// Motor de la cadena de la empresa.
Motor MotorActual();
bool EsPostgres();
/// "base.tabla" para una tabla de otra base lógica (vacía = la de la empresa, sin calificar).
QString Tabla(const QString& base, const QString& tabla);
/// " LIMIT n"
QString Limite(int n);
/// " LIMIT n OFFSET saltear": n filas después de las primeras `saltear`.
QString Limite(int n, int saltear);
/// Comparación sin distinguir mayúsculas: "UPPER(col) = UPPER(?)".
QString IgualSinMayusculas(const QString& columna);
/// "UPPER(col) LIKE UPPER(?)" con '\' como escape (ver EscaparLike).
QString ParecidoSinMayusculas(const QString& columna);
/// Escapa %, _ y \ de un texto para usarlo literal en un LIKE de ParecidoSinMayusculas.
QString EscaparLike(const QString& texto);
/// Parte de una fecha como entero: "anio", "mes", "dia", "hora", "minuto".
QString ParteFecha(const QString& parte, const QString& expresion);
/// Solo la fecha (sin hora) de una expresión de fecha y hora, comparable con un QDate ligado.
QString SoloFecha(const QString& expresion);
/// El día de una expresión de fecha y hora como clave de igualdad entre dos expresiones de fecha
/// (no para comparar con un valor ligado): más barato que SoloFecha en SQLite.
QString ClaveDia(const QString& expresion);
/// El primer día del mes de una expresión de fecha (a las 0 horas), una fecha en los dos motores.
QString InicioMes(const QString& expresion);
/// La fecha de una expresión más `dias` días enteros (la hora queda), una fecha en los dos motores.
QString SumarDias(const QString& expresion, int dias);
/// Un código guardado como texto en la forma que se compara con su valor numérico escrito sin ceros
/// adelante ("007", "7" y " 7 " dan "7"; vacío da "0"): igual en los dos motores y sin fallar
/// aunque alguna fila tenga letras (un CAST fallaría en PostgreSQL).
QString CodigoComoNumero(const QString& columna);
/// Comparación que trata dos Null como iguales: "a IS b" / "a IS NOT DISTINCT FROM b".
QString IgualNulos(const QString& a, const QString& b);
/// El número de una expresión entera como texto de `ancho` caracteres rellenado a la izquierda con
/// `relleno` ("00000045", "        45"), igual en los dos motores; uno más largo queda entero y
/// Null sigue Null.
QString Relleno(const QString& expresion, int ancho, QChar relleno = QLatin1Char('0'));
/// Un número calculado (una suma de cocientes) como texto con todas sus cifras, para leerlo sin el
/// redondeo a cuatro decimales de los importes: PostgreSQL el NUMERIC exacto, SQLite el double con
/// 17 cifras significativas (puede venir con exponente: "1.25e-05"). Null sigue Null.
QString TextoNumero(const QString& expresion);
/// Días enteros de la fecha `desde` a la fecha `hasta` (negativo si `hasta` es anterior), sin mirar
/// la hora: un entero en los dos motores. Cada expresión puede ser una columna o un "?".
QString DiasEntre(const QString& desde, const QString& hasta);
/// Posición (desde 1) de la primera aparición del texto `buscado` en el texto `expresion`; 0 si no
/// está, Null si alguno es Null. Cada una puede ser una columna o un "?".
QString Posicion(const QString& buscado, const QString& expresion);

/// Ruta del archivo SQLite de una base lógica (para la copia de seguridad y las pruebas).
QString ArchivoSQLite(const QString& base);
/// ¿Existe ya la base lógica de ese nombre en la instalación? (SQLite: su archivo en la carpeta
/// de datos; PostgreSQL: su esquema en el servidor.) No la crea ni la registra; un nombre que no
/// es un identificador simple no existe.
bool ExisteBase(const QString& nombre);
/// ¿Tiene la base de la empresa una tabla con ese nombre (sin distinguir mayúsculas)? Se le
/// pregunta a la lista de tablas del controlador (SQLite: la base principal; PostgreSQL: el esquema
/// de la empresa), nunca al catálogo de la empresa en el texto de una consulta. Para las tablas
/// que una instalación puede no tener.
bool ExisteTabla(const QString& tabla);
/// Cierra y olvida todas las conexiones guardadas (al cambiar de empresa o en las pruebas).
void CerrarConexiones();
/// Abre de antemano, en un hilo de lecturas, la conexión con la que leerá la primera lectura larga
/// (la de la empresa, con el usuario que acaba de ingresar): en PostgreSQL, su proceso del servidor;
/// en SQLite, el archivo con las bases adjuntas. No espera ni muestra nada: si no puede abrirla, la primera
/// lectura larga la abre como siempre y da el error allí. El future avisa cuando quedó abierta.
std::future<void> PrepararLecturas();
// ---- lecturas que se pueden cortar desde otro hilo
/// El corte de las lecturas largas. Las copias comparten el estado: la ventana que pulsa
/// "Cancelar" y el hilo que lee tienen el mismo interruptor.
class Interruptor {
public:
    Interruptor();
    /// Desde cualquier hilo: marca el corte y corta la sentencia que esté corriendo bajo este
    /// interruptor (SQLite: sqlite3_interrupt; PostgreSQL: pg_cancel_backend desde otra conexión).
    void Cancelar();
    bool Cancelado() const;
    /// Lanza ErrorErp(Err::Cancelado, "Proceso cancelado por el usuario") si se pidió el corte.
    void Verificar() const;
    struct Estado;
    std::shared_ptr<Estado> estado;
};
/// Mientras vive, las consultas de este hilo quedan bajo el interruptor: cada una corre en una
/// conexión propia (nunca en la transacción de otro hilo), se corta con Cancelar() y entonces
/// lanza Err::Cancelado. Grabar (BeginT, Ejecutar, ...) bajo un interruptor es un error.
class ConInterruptor {
public:
    explicit ConInterruptor(const Interruptor& i);
    ~ConInterruptor();
    ConInterruptor(const ConInterruptor&) = delete;
    ConInterruptor& operator=(const ConInterruptor&) = delete;
private:
    const Interruptor* anterior_;
};
/// El error de un corte pedido por el usuario.
ErrorErp ErrorCancelado();

/// Convierte un QSqlError en ErrorErp con los números que el programa compara.
ErrorErp TraducirError(const class QSqlError& e, const QString& origen);

} // namespace basConexiones
