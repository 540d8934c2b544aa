#pragma once
// Instancia común de las pruebas.
//
// PruebaBase: carpeta temporal de datos, almacén de configuración propio, diálogos guionados
// y un terminador que en vez de salir lanza TerminacionPrograma.
// PruebaConBase: además, un juego de bases nuevo (esquema y datos de referencia) en el motor
// del parámetro: SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor
// ("host:puerto", usuario ERP_TEST_PG_USER o postgres). El juego sale de una plantilla con todos
// los pasos del esquema ya aplicados, armada una vez por versión del esquema (SQLite: archivos
// en la carpeta temporal que se copian; PostgreSQL: una base plantilla del servidor de prueba);
// ERP_TEST_SIN_PLANTILLA=1 aplica los pasos en cada prueba.
//
//   class MiPrueba : public PruebaConBase {};
//   TEST_P(MiPrueba, Algo) { ... }
//   ERP_INSTANCIAR_MOTORES(MiPrueba);
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

/// gtest muestra los QString como texto.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct TerminacionPrograma {
    int codigo;
};

struct MotorPrueba {
    basConexiones::Motor motor;
    QString nombre;   // "SQLite" / "PostgreSQL"
};
/// gtest y la lista de ctest muestran el motor por su nombre, no sus bytes.
inline void PrintTo(const MotorPrueba& m, std::ostream* os) { *os << m.nombre.toStdString(); }
std::vector<MotorPrueba> MotoresDePrueba();
std::string NombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info);

/// Nombres de las bases lógicas de las pruebas.
namespace BasesPrueba {
inline const char* const Empresa = "Empresa";
inline const char* const Sistema = "Sistema";
inline const char* const Contabilidad = "Contabilidad";
inline const char* const CtaCte = "CtaCte";
inline const char* const Empresas = "Empresas";
}

class PruebaBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Dialogos::Guionado& dialogos() { return *dialogos_; }
    QString carpeta() const { return dir_->path(); }
private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<Dialogos::Guionado> dialogos_;
};

/// Prepara el entorno de prueba sin gtest (proceso hijo, benchmarks): carpeta, diálogos, terminador,
/// configuración del usuario (ERP_CONFIG) y archivo de la instalación (ERP_CONFIG_SISTEMA) propios.
void PrepararEntornoPrueba(const QString& carpeta);
/// Escribe un valor en el archivo de la instalación de la prueba (sección "Instalacion").
void FijarInstalacion(const QString& clave, const QString& valor);
/// La configuración del usuario (ERP_CONFIG) de una instalación de demostración como la deja el
/// primer inicio: la empresa "DEMO" sobre SQLite en `carpetaDatos`, su base de seguridad, el aspecto
/// y la clave de demostración.
void ConfigurarDemostracion(const QString& carpetaDatos, const QString& clave);

/// Juego de bases de un motor: crea (y al final borra) la base de PostgreSQL o la carpeta de SQLite
/// y deja strConexion apuntando a la empresa de prueba.
class JuegoDeBases {
public:
    JuegoDeBases(basConexiones::Motor motor, const QString& carpeta);
    ~JuegoDeBases();
    /// Cadena de conexión de la empresa de prueba (para pasarla a un proceso hijo).
    QString Cadena() const { return cadena_; }
private:
    basConexiones::Motor motor_;
    QString baseServidor_;
    QString cadena_;
    bool baseDelEjecutor_ = false;   // la borra el ejecutable, no este juego
};
/// Arma (o encuentra) las plantillas de las bases de prueba de los motores de esta corrida. Las
/// pruebas no la necesitan (el juego de bases la pide); el ejecutable la llama una vez antes de
/// repartir los casos en procesos, así cada caso la hereda hecha.
void PrepararPlantillas();

/// Las bases de PostgreSQL que el ejecutable arma para sus casos (ProcesoPorCaso): una base nueva
/// desde la plantilla antes de cada caso de ese motor y borrada al terminar, por una sola conexión
/// de administración que queda abierta toda la corrida (dos conexiones menos por caso). El caso la
/// recibe en ERP_PRUEBA_BASE_PG y su primer juego de bases la usa en vez de crear otra.
namespace BasesDelEjecutor {
/// Crea la base y devuelve su nombre (vacío si el servidor la rechaza: el caso arma la suya).
QString Crear();
void Borrar(const QString& nombre);
/// Cierra la conexión de administración (al final de la corrida).
void Cerrar();
}
/// Conecta a una cadena existente (proceso hijo): registra las bases de prueba y fija strConexion.
void UsarCadena(const QString& cadena);
/// Una conexión de Qt directa a la base de la empresa de la cadena, sin el acceso a datos del
/// programa (la vara con que se miden los recordsets). La reusa si ya existe con ese nombre.
QSqlDatabase ConexionQtDirecta(const QString& cadena, const QString& nombre);

/// Arma en la base de un sistema hermano ("declaraciones", "sueldos") las tablas que el programa
/// lee y escribe allá (schema/hermanos), por la conexión de `base` o por la de declaraciones.
void CrearTablasHermanas(const QString& clase, const QString& base = QString(), bool declaraciones = false);

class PruebaConBase : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override;
    void TearDown() override;
    Dialogos::Guionado& dialogos() { return *dialogos_; }
    QString carpeta() const { return dir_->path(); }
    bool esPostgres() const { return GetParam().motor == basConexiones::Motor::PostgreSQL; }
    const JuegoDeBases& bases() const { return *bases_; }
private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<Dialogos::Guionado> dialogos_;
    std::unique_ptr<JuegoDeBases> bases_;
};

/// Primera columna de la primera fila de una consulta sobre la empresa de prueba (Null sin filas).
QVariant ValorConsulta(const QString& sql, const QVariantList& valores = {});

/// Las columnas dadas de cada fila de un recordset como texto ("a|b|c"), para comparar con una lista
/// escrita a mano: una columna con ":N" es un importe con dos decimales (Null vacío); lo demás, como
/// lo muestra el programa (Formato::Texto: las fechas dd/MM/yyyy).
QStringList FilasTexto(Recordset rs, const QStringList& columnas);

/// Aplica pasos de esquema dados (no los del catálogo) a la empresa de prueba, con el cargador
/// del programa: una tabla que solo existe para una prueba no entra en schema/.
void AplicarPasosDePrueba(const QString& archivo, const QString& texto);

/// Desde ahora la base de la cadena rechaza `operacion` ("INSERT" o "UPDATE") en `tabla` cuando la
/// fila nueva cumple `condicion` (sobre NEW): una falla a mitad de una grabación, en los dos motores.
void RechazarEnBase(const QString& cadena, const QString& operacion, const QString& tabla, const QString& condicion);

/// Número del error que lanza la acción (0 si no lanza), con su origen y su descripción.
int32_t NumeroDeError(const std::function<void()>& f, QString* origen = nullptr, QString* descripcion = nullptr);

/// El objeto sistema de las pruebas mientras vive: sistema "ERP" sobre la base de seguridad de
/// prueba, sin opciones de instalación encendidas; al terminar las apaga y suelta el objeto.
class SistemaDePrueba {
public:
    SistemaDePrueba();
    ~SistemaDePrueba();
    SistemaDePrueba(const SistemaDePrueba&) = delete;
    SistemaDePrueba& operator=(const SistemaDePrueba&) = delete;
};

/// Prueba con base y con el objeto sistema de prueba sobre la empresa, la seguridad y la
/// contabilidad de prueba.
class PruebaConSistema : public PruebaConBase {
protected:
    void SetUp() override;
    void TearDown() override;
    /// La base de seguridad de prueba.
    static QString S() { return QString::fromLatin1(BasesPrueba::Sistema); }
private:
    std::unique_ptr<SistemaDePrueba> sistema_;
};

/// Todo el contenido de un archivo escrito por el programa ("(sin archivo)" si no se puede leer, para
/// que la comparación lo muestre).
QByteArray ContenidoArchivo(const QString& ruta);
/// Renglones en Latin-1, cada uno terminado en CR LF: el contenido esperado de un archivo de texto
/// para la AFIP o rentas escrito a mano.
QByteArray RenglonesCrLf(const QStringList& renglones);

#define ERP_INSTANCIAR_MOTORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Motor, Suite, ::testing::ValuesIn(MotoresDePrueba()), NombreMotor)
