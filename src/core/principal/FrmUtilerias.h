#pragma once
// "Utilerías": herramientas de soporte. Una lista de herramientas, un cuadro de comandos que
// corre un comando fijo ("AFIP", "SQL_..."), una palabra registrada (Palabras.h) o abre cualquier
// ventana del sistema por su nombre, el cambio de aspecto ("Cambiar Skin"), la copia de
// seguridad, la actualización de la base con el documento firmado (del servidor de
// actualizaciones o de un archivo) y la consulta del estado del servicio de factura electrónica
// de la AFIP.
//
// Valores de la instalación que usa:
//   ServidorActualizacion, ClavePublicaActualizacion   servidor HTTPS y clave pública (Ed25519,
//       base64) del documento de actualización; sin los dos la actualización está apagada.
//   ArchivoCAActualizacion                               autoridad propia del servidor (opcional).
//   UsuarioAdministrador                                 usuario administrador del servidor de
//       PostgreSQL con que corren los comandos (en SQLite corren en la conexión del programa).
//   AfipEntorno ("HOMOLOGACION" o "PRODUCCION"), AfipUrlHomologacion, AfipUrlProduccion,
//   ArchivoCAAfip                                        estado del servicio de la AFIP.
#include "core/base/Registro.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class FrmUtilerias : public QWidget {
    Q_OBJECT
public:
    explicit FrmUtilerias(QWidget* padre = nullptr);

    // ---------------------------------------------------------------- enlaces con el resto
    /// ENLACE CON LA VENTANA PRINCIPAL. Abre (o trae al frente) la ventana de ese nombre por la
    /// misma rutina de la barra de menús: el control de derechos del usuario, las preguntas de
    /// supervisor y la preparación de la ventana (la marca de acceso del padrón, ...). Devuelve
    /// la ventana mostrada, o nullptr cuando no se abre. Lo fija la ventana principal al
    /// cargarse; sin él ninguna ventana se abre por nombre.
    using AbrirVentanaAutorizada = std::function<QWidget*(const QString& nombreVentana)>;
    static void SetAbrirVentanaAutorizada(AbrirVentanaAutorizada f);
    /// Aspecto de la ventana principal: carga y aplica el archivo (vacío = vuelve a aplicar el
    /// actual). Lo fija la ventana principal; sin él, la hoja de estilos del archivo se aplica a
    /// la ventana principal directamente.
    using CambiarAspecto = std::function<void(const QString& archivo)>;
    static void SetCambiarAspecto(CambiarAspecto f);
    /// Carga y aplica ese archivo de aspecto a la ventana principal por el enlace fijado (vacío = vuelve
    /// a aplicar el actual); sin enlace no hace nada.
    static void AplicarAspecto(const QString& archivo);

    /// Los comandos del cuadro que empiezan con "SQL_" (los registra el facturador bajo "SQL_"):
    /// reciben el texto del cuadro sin blancos alrededor y devuelven true cuando el comando se
    /// ejecutó. Las demás palabras del cuadro se registran en Palabras (Palabras.h).
    using Comando = std::function<bool(const QString& texto)>;
    static RegistroNombres<Comando>& Comandos();

    // ---------------------------------------------------------------- la ventana
    /// Las herramientas de la lista, en orden.
    static QStringList Herramientas();
    /// "Ejecutar": el comando del cuadro o, con el cuadro en blanco, la herramienta elegida.
    void Ejecutar();

    QComboBox* CmbForms = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Ejecutar"
    QPushButton* Command2 = nullptr;   // "Salir"

    // ---------------------------------------------------------------- ventanas por nombre
    /// Muestra la ventana de ese nombre (tipo "F"; "S" en el último argumento = modal, un
    /// número = el tema de enlace). Devuelve la ventana o nullptr.
    static QWidget* MuestraForma(const QString& nombre, bool instanciaUnica, const QString& tipo,
                                 const QString& modalOParametro = QString());
    /// Las ventanas abiertas del programa, en el orden en que se abrieron (las hijas de la
    /// ventana principal y las ventanas sueltas visibles).
    static QList<QWidget*> VentanasAbiertas();

    // ---------------------------------------------------------------- actualización por la WEB
    /// Baja el documento de actualización y su firma del servidor de la instalación y lo corre.
    void ActualizarPorWeb();
    /// "Ejecutar Actualizaciones": el documento de un archivo que elige el usuario, con su firma
    /// al lado (el mismo nombre terminado en ".sig"); los mismos controles que por la WEB.
    void ActualizarDesdeArchivo();
    /// Verifica la firma, que la versión sea más nueva que la última aplicada, cuenta los
    /// comandos, pregunta y los corre (una misma versión corre una sola vez). Devuelve los
    /// comandos ejecutados con éxito (-1 si no se corrió nada). `archivo`: el nombre del archivo
    /// de donde vino el documento (vacío = de la WEB), para los mensajes.
    int Actualizar(const QByteArray& documento, const QByteArray& firma, const QString& archivo = QString());
    /// true cuando `firma` (64 bytes, o su texto en base64) es la firma de `documento` con la
    /// clave pública de la instalación.
    static bool FirmaValida(const QByteArray& documento, const QByteArray& firma, const QString& clavePublica);
    /// Los comandos del documento: el texto de cada elemento GO, en orden (los vacíos no cuentan).
    /// Esta y VersionDocumento leen el documento después de verificar su firma (Actualizar), por
    /// XmlSeguro como todo XML de afuera: uno que sus reglas rechazan (un DTD, otra codificación) o
    /// mal formado no da ningún comando, y `error` dice por qué.
    static QStringList PartirComandos(const QByteArray& documento, QString* error = nullptr);
    /// La versión del documento (atributo "version" de su elemento raíz: números separados por
    /// puntos, como "2024.06.15.1"); vacía si no la trae o no es válida.
    static QString VersionDocumento(const QByteArray& documento);
    /// Compara dos versiones número por número: negativo, 0 o positivo.
    static int CompararVersiones(const QString& a, const QString& b);
    /// La versión de la última actualización aplicada en la base de la empresa (vacía = ninguna).
    static QString UltimaVersionAplicada();
    /// Un comando de la actualización en su propia transacción; una falla se deshace y no se dice.
    void EjecutarComando(const QString& sql);
    /// Pasa a la conexión del administrador (PostgreSQL) y la prueba.
    bool ConectarSA();
    /// Vuelve a la conexión del usuario configurado y la prueba; si falla, termina el programa.
    bool ConectarUsuarioFijo();
    /// Comandos ejecutados con éxito en la última actualización.
    int Actualizaciones() const { return actualizaciones_; }

    // ---------------------------------------------------------------- copia de seguridad
    /// "Copia de Seguridad (BackUp)": pregunta la carpeta, copia las bases de la empresa y de
    /// seguridad con la ventana de progreso y dice qué archivos escribió.
    void CopiaDeSeguridad();

    // ---------------------------------------------------------------- AFIP
    /// ¿Responde el servicio de factura electrónica de la AFIP? (FEDummy en la dirección de
    /// homologación o de producción que elige la instalación).
    static bool ServidorAfipActivo();
    /// La dirección de la factura electrónica de la AFIP: la de homologación o la de producción
    /// (`produccion`), de la instalación o la publicada. Sin https, vacía.
    static QString UrlServicioAfip(bool produccion);
    /// ¿La instalación trabaja con el servicio de producción? (AfipEntorno "PRODUCCION"; cualquier
    /// otro valor, homologación.)
    static bool AfipProduccion();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CambiarSkin();
    void EjecutarHerramienta(const QString& herramienta);
    int actualizaciones_ = 0;
    bool enSA_ = false;
    bool centrada_ = false;
    QString cadenaUsuario_;
};
