#pragma once
// LectorRenglones: un archivo de texto que se importa (el padrón de otra oficina, la rendición de una
// sucursal, las cuotas de la aseguradora, la facturación de energía, las coordenadas, la lista de
// CUIT apócrifos, los pagos de los entes recaudadores), renglón por renglón, con la memoria acotada:
// se lee de a tramos y cada renglón se da apenas termina; el archivo nunca está entero en memoria.
//
//   LectorRenglones l;
//   if (!l.Abrir(ruta)) throw ErrorErp::Negocio("No se pudo abrir el archivo " + ruta);
//   QByteArray r;
//   while (l.Siguiente(r)) ... l.Numero() ...
//
// Un renglón termina en LF (un CR justo antes también se saca) o, con `crSolo`, en CR LF, LF o CR solo;
// el último fin de línea no abre un renglón. Los bytes son los del archivo: quien lee decide su página
// de códigos.
//
// Los topes: un archivo más grande de lo que el programa toma de una importación (BytesArchivo, o el
// que da quien lo abre) se rechaza al abrirlo, y un renglón más largo que BytesRenglon al leerlo, los
// dos como un ErrorErp de negocio que dice el archivo y el tamaño en palabras ("El archivo padron.txt
// ocupa 300 MB, y el programa lee archivos de hasta 256 MB").
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

class LectorRenglones {
public:
    /// Lo más grande que es un archivo que se importa. Quien junta en memoria lo que lee para grabarlo
    /// de una vez (las filas de un padrón, de una rendición) toma unas diez veces lo que ocupa en el
    /// archivo: con este tope, menos de dos gigabytes; ninguno de los que intercambia una oficina llega.
    static constexpr qint64 BytesArchivo = 128LL * 1024 * 1024;
    /// Lo más largo que es un renglón: el más largo de un padrón (una parte con todas sus columnas)
    /// ocupa unos pocos kilobytes.
    static constexpr qsizetype BytesRenglon = 1024 * 1024;

    explicit LectorRenglones(bool crSolo = false);
    /// Los renglones de bytes que ya están en memoria (una respuesta, una prueba); `nombre` es el del
    /// archivo en los mensajes.
    LectorRenglones(QByteArray bytes, QString nombre, bool crSolo = false);
    ~LectorRenglones();
    LectorRenglones(LectorRenglones&&) noexcept;
    LectorRenglones& operator=(LectorRenglones&&) noexcept;

    /// Abre el archivo para leerlo desde su primer renglón; false si no se puede abrir (quien llama lo
    /// dice a su manera). Uno que pasa de `maximo` bytes es un ErrorErp de negocio.
    bool Abrir(const QString& ruta, qint64 maximo = BytesArchivo);

    /// El renglón siguiente sin su fin de línea; false al final. Uno de más de BytesRenglon es un
    /// ErrorErp de negocio con su número.
    bool Siguiente(QByteArray& renglon);
    /// ¿No quedan renglones?
    bool AlFinal();
    /// Vuelve al primer renglón (para leer el archivo otra vez).
    void Volver();
    /// El número (desde 1) del último renglón dado; 0 antes del primero.
    qint64 Numero() const;
    /// El nombre del archivo (sin su carpeta), el de los mensajes.
    const QString& Nombre() const;

    /// Un tamaño en palabras: "512 bytes", "12 kB", "300 MB", "2,5 GB".
    static QString Tamano(qint64 bytes);
    /// "El archivo <nombre> ocupa <tamaño>, y el programa lee archivos de hasta <máximo>".
    static QString MensajeGrande(const QString& nombre, qint64 bytes, qint64 maximo);

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};
