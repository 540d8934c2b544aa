#pragma once
// basArchivosPadron: los archivos de texto separados por tabulaciones del padrón (el archivo de
// intercambio de las oficinas, el archivo de una zona "Clientes.txt", el de las cuotas de la
// aseguradora). Una fila por renglón terminado en CR LF, los valores unidos por un tabulador, sin
// comillas, en la página de códigos 1252.
//
// Escritura de un valor (Texto): Null en una columna de texto, vacío; cualquier otro Null, "0";
// fechas "dd/MM/yyyy" y la hora " HH:mm:ss" cuando no es medianoche; números con "." decimal, sin
// separador de miles ni ceros de más; lógicos "Verdadero" y "Falso"; un tabulador, retorno de
// carro o salto de línea dentro de un texto se escribe como un blanco (correría los campos).
//
// Lectura (LeerValor): lo que se escribió vuelve a su columna; un valor que la columna no acepta
// es un mensaje de negocio que nombra la columna y el renglón.
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include "core/datos/Recordset.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace basArchivosPadron {

inline const QString Verdadero = QStringLiteral("Verdadero");
inline const QString Falso = QStringLiteral("Falso");

/// El texto de un valor de una columna del tipo dado, por las reglas de arriba.
QString Texto(const QVariant& valor, int tipo);
/// Un texto sin tabuladores ni saltos de línea.
QString SinSeparadores(QString texto);
/// Los textos de los campos de la fila actual del conjunto, en el orden de sus columnas.
QStringList Campos(const Recordset& rs);
/// Un renglón del archivo: los campos unidos por tabuladores, en 1252, con CR LF.
QByteArray Renglon(const QStringList& campos);

/// Escribe el archivo entero de una vez (crea su carpeta; no deja uno a medias si falla).
void Grabar(const QString& archivo, const QByteArray& contenido);
/// Los renglones de un archivo, de a uno y en 1252 (CR LF o LF; el último salto de línea no abre un
/// renglón), con la memoria acotada (LectorRenglones): el archivo nunca está entero en memoria. Un
/// archivo que no se puede abrir, uno más grande de lo que el programa toma de una importación o un
/// renglón demasiado largo son un mensaje de negocio.
///
///   basArchivosPadron::Renglones r(archivo);
///   QString renglon;
///   while (r.Siguiente(renglon)) ... r.Numero() ...
class Renglones {
public:
    explicit Renglones(const QString& archivo);
    /// Los renglones de bytes que ya están en memoria, como si fueran el archivo `nombre`.
    Renglones(const QByteArray& bytes, const QString& nombre);
    /// El renglón siguiente; false al final.
    bool Siguiente(QString& renglon);
    /// El número (desde 1) del último renglón dado.
    int Numero() const;
    /// ¿No quedan renglones?
    bool AlFinal();
    /// Vuelve al primer renglón.
    void Volver();

private:
    LectorRenglones lector_;
};
/// Los campos de un renglón.
QStringList Partir(const QString& renglon);

/// El valor de un campo para una columna (`recortar`: sin blancos en los extremos):
///  - lógica: "Falso"/"False" 0, "Verdadero"/"True" 1; si no, el número (distinto de 0 es 1; vacío 0);
///  - fecha: "dd/MM/yyyy" con la hora si la trae; vacío o "0" es Null;
///  - número: con "." decimal, sin miles (entero en una columna entera, dentro de su rango); vacío es Null;
///  - texto: tal cual, si entra en la columna.
/// Lo que no se puede leer es un mensaje de negocio con la columna y el número de renglón.
QVariant LeerValor(const QString& campo, const InfoCampo& columna, int renglon, bool recortar);
/// Ese mensaje: "El valor "x" de la columna C no es <que> (línea N)".
ErrorErp NoSeLee(const QString& campo, const InfoCampo& columna, int renglon, const QString& que);

} // namespace basArchivosPadron
