#pragma once
// Archivos de texto de ancho fijo que se presentan a los organismos (regímenes de información,
// CITI, retenciones y percepciones): un registro por renglón, cada renglón con CR LF, sin
// encabezado ni pie, en la página de códigos 1252 (un carácter que no tiene se escribe "?").
// Un solo campo mal medido y el organismo rechaza la presentación: cada registro se mide al
// escribirlo y un valor que no cabe en su campo detiene la exportación.
//
// Este es el único lugar donde un texto pasa a la forma del archivo: un carácter de control
// (salto de línea, tabulador, ...) es un blanco, un carácter que la página no tiene es un "?" (uno
// por carácter, aunque ocupe dos unidades UTF-16, como un emoji) y los campos se miden y se cortan
// en caracteres de la página, que son los bytes del archivo. Así un nombre con un salto de línea o
// un emoji no parte un registro ni le cambia el largo.
//
// Los archivos de una exportación se escriben en temporales de la misma carpeta y solo al
// confirmarla reemplazan juntos a los anteriores: una falla o una cancelación no deja un archivo
// truncado y los de la vez anterior quedan como estaban.
//
//   ArchivoFijo::Exportacion exp;
//   const int compras = exp.Archivo(carpeta + "/Compras.txt", 325);
//   exp.Escribir(compras, ArchivoFijo::Ceros(tipo, 3, "Tipo") + ...);
//   exp.Confirmar();        // sin esta llamada (excepción, cancelación) nada cambia
#include <QString>
#include <QList>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

class QFile;
namespace ArchivoSeparado { class Registro; }

namespace ArchivoFijo {

/// Página de códigos de los archivos de los organismos.
constexpr int PaginaArchivos = 1252;

/// Falla de la exportación con su mensaje en castellano para el usuario.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString& Mensaje() const { return mensaje_; }
    /// La misma falla con el registro que se estaba armando y su parte: `registro` dice qué es
    /// ("comprobante A 0003-00000012", "retención 15") y el mensaje termina "(comprobante A
    /// 0003-00000012, PEREZ JUAN)". Una que ya los nombra queda como está.
    Error Del(const QString& registro, const QString& parte) const;
private:
    QString mensaje_;
    bool ubicada_ = false;
};

/// El texto como lo guarda el archivo: cada carácter de control es un blanco y cada carácter que la
/// página no tiene, un "?". Su largo (en QChar) es el que ocupa en el archivo.
QString Texto(const QString& texto, int pagina = PaginaArchivos);

// ---- Campos. `campo` nombra el campo en el mensaje de un valor que no cabe. ----

/// Dígitos (o cualquier texto) alineados a la derecha con ceros a la izquierda hasta `ancho`.
QString Ceros(const QString& texto, int ancho, const QString& campo);
/// Solo dígitos (un número de establecimiento, un código), con ceros a la izquierda hasta `ancho`:
/// un valor con otra cosa que dígitos, o más largo, no cabe.
QString Digitos(const QString& texto, int ancho, const QString& campo);
/// Número entero no negativo con ceros a la izquierda.
QString Ceros(qint64 numero, int ancho, const QString& campo);
/// Texto alineado a la izquierda, cortado a `ancho` y completado con blancos a la derecha.
QString Blancos(const QString& texto, int ancho);
/// Como el anterior, pero un texto más largo que el campo no se corta: no cabe.
QString Blancos(const QString& texto, int ancho, const QString& campo);
/// Texto alineado a la derecha con blancos a la izquierda; un texto más largo no cabe.
QString BlancosIzquierda(const QString& texto, int ancho, const QString& campo);
/// Importe en centavos sin separador decimal (los dos últimos dígitos son los centavos), con
/// ceros a la izquierda hasta `ancho`; negativo: "-" y el valor absoluto con ceros hasta ancho-1.
QString ImporteSinComa(qint64 centavos, int ancho, const QString& campo);
/// Importe en centavos con el formato "######0.00" (`separador` punto o coma) y ceros a la
/// izquierda hasta `ancho`; negativo: "-" y el valor absoluto con ceros hasta ancho-1.
QString ImporteConComa(qint64 centavos, int ancho, QChar separador, const QString& campo);

/// Copia de un texto que sirve como nombre de archivo dentro de una carpeta: sin separadores de
/// carpeta, "..", ":" ni caracteres de control (los que se quitan no se reemplazan).
QString NombreSeguro(const QString& nombre);

/// Los archivos de una exportación.
class Exportacion {
public:
    Exportacion();
    ~Exportacion();                       // sin Confirmar: borra los temporales
    Exportacion(const Exportacion&) = delete;
    Exportacion& operator=(const Exportacion&) = delete;

    /// Declara un archivo de la exportación (ruta final) y devuelve su número. `largo` es el
    /// largo exacto de cada registro en bytes (0: libre). El temporal se crea en la carpeta
    /// del archivo; una carpeta inexistente o sin permiso lanza Error.
    int Archivo(const QString& ruta, int largo = 0);
    /// Escribe un registro (en la forma de `Texto`) seguido de CR LF. `largo` (si no es 0)
    /// reemplaza al del archivo para este registro (un archivo con dos clases de registro); un
    /// registro de otro largo detiene la exportación antes de escribirse.
    void Escribir(int archivo, const QString& registro, int largo = 0);
    /// Escribe un registro de campos separados (por un tabulador, por ";") seguido de CR LF: los
    /// campos por la regla de ArchivoSeparado sin comillas (un tabulador, un salto de línea o el
    /// separador dentro de un campo es un blanco) y después de cada uno el separador (también después
    /// del último con `alFinal`). Devuelve las posiciones (desde 0) de los campos que cambiaron.
    QList<int> EscribirCampos(int archivo, const QStringList& campos, QChar separador, bool alFinal = false);
    /// Escribe un registro de campos separados ya armado, seguido de CR LF.
    void Escribir(int archivo, const ArchivoSeparado::Registro& registro, bool alFinal = false);
    /// Registros escritos en ese archivo.
    int Registros(int archivo) const;
    /// Cierra los temporales y los pone en lugar de los archivos finales, todos o ninguno.
    void Confirmar();
    /// Rutas finales declaradas, en orden.
    QStringList Rutas() const;

private:
    struct Salida;
    std::vector<std::unique_ptr<Salida>> salidas_;
    bool confirmada_ = false;
    void Descartar();
    void EscribirBytes(Salida& s, const QByteArray& bytes, int esperado);
};

} // namespace ArchivoFijo
