#pragma once
// Archivos de texto de campos separados (por ";", por un tabulador, por "|"): el único lugar donde un
// campo de uno de esos archivos toma la forma del archivo, como ArchivoFijo lo es para los de ancho
// fijo. Cada archivo tiene su regla (`Regla`): el separador, si entrecomilla campos y qué pasa con un
// separador dentro de un campo sin comillas.
//
//  - Cada valor pasa por ArchivoFijo::Texto: un carácter de control (salto de línea, tabulador, ...)
//    es un blanco y uno que la página de códigos no tiene es un "?" (uno por carácter, un emoji
//    también). Los anchos se miden después, en caracteres de la página, que son los bytes del archivo.
//  - Un campo entre comillas lleva el separador tal cual y cada comilla de adentro doblada ("").
//  - Un campo sin comillas no puede llevar el separador: según la regla no cabe (ArchivoFijo::Error
//    con el campo y el valor; quien arma el registro le agrega el comprobante y la parte con
//    `Error::Del`) o se cambia por un blanco.
//  - Lo que la forma del archivo cambió de un valor (un control, un carácter fuera de la página, un
//    separador) queda anotado por campo (`Cambiados`), para quien tiene que decirlo; `Cambios` junta
//    los de una exportación y arma el aviso.
//
//   ArchivoSeparado::Registro r(ArchivoSeparado::Regla::PuntoYComa());
//   r.Campo(tipo, "TipoCP").Relleno(nombre, 50, "Remitente", true).Ancho(cosecha, 5, "Cosecha", true);
//   exp.Escribir(archivo, r.Texto());
#include "platform/ArchivoFijo.h"
#include <QString>
#include <QStringList>

namespace ArchivoSeparado {

struct Regla {
    QChar separador = QLatin1Char(';');
    QChar comillas;                        // nulo: el archivo no entrecomilla ningún campo
    bool cambiarSeparador = false;         // sin comillas, un separador es un blanco (si no, no cabe)
    int pagina = ArchivoFijo::PaginaArchivos;

    /// ";" con campos entre comillas dobles; un ";" en un campo sin comillas no cabe.
    static Regla PuntoYComa();
    /// Un separador sin comillas; un separador dentro de un valor se cambia por un blanco.
    static Regla SinComillas(QChar separador);
};

/// El valor en la forma del archivo completado con blancos hasta `ancho` caracteres de la página (un
/// valor más largo queda entero).
QString Rellenar(const QString& valor, int ancho, int pagina = ArchivoFijo::PaginaArchivos);

/// Un renglón del archivo, campo por campo.
class Registro {
public:
    explicit Registro(const Regla& regla);

    /// Un campo tal cual.
    Registro& Campo(const QString& valor, const QString& nombre, bool comillas = false);
    /// Completado con blancos hasta `ancho`; un valor más largo queda entero.
    Registro& Relleno(const QString& valor, int ancho, const QString& nombre, bool comillas = false);
    /// Completado con blancos hasta `ancho`; un valor más largo no cabe.
    Registro& Ancho(const QString& valor, int ancho, const QString& nombre, bool comillas = false);

    /// El renglón sin CR LF: los campos con el separador entre ellos (y después del último con
    /// `alFinal`). Todos sus caracteres están en la página del archivo.
    QString Texto(bool alFinal = false) const;
    /// Los campos armados, sin comillas ni separadores (lo que muestra una grilla de soporte).
    const QStringList& Valores() const { return valores_; }
    /// Nombres de los campos cuyo valor cambió al tomar la forma del archivo, en orden.
    const QStringList& Cambiados() const { return cambiados_; }

private:
    void Agregar(const QString& valor, const QString& nombre, bool comillas, int ancho, bool cabeMas);
    Regla regla_;
    QStringList valores_, campos_, cambiados_;
};

/// Lo que la forma del archivo cambió en una exportación, fila por fila, para decírselo a quien
/// exportó (el formato no tiene escape).
struct Cambios {
    qint64 campos = 0;
    QStringList filas;   // "MovCaja 12: Observaciones, Detalle"

    /// Anota los campos cambiados de una fila ("MovCaja 12"); sin ninguno, nada.
    void Anotar(const QString& fila, const QStringList& nombres);
    /// El párrafo del aviso: "Se cambiaron N campos en M filas (...):" y las filas, las primeras
    /// veinte una por renglón y cuántas más; vacío si no cambió ninguno.
    QString Aviso() const;
};

} // namespace ArchivoSeparado
