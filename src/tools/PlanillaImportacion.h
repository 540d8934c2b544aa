#pragma once
// PlanillaImportacion: el marco común de las cargas desde planillas de la ventana de herramientas
// (Form1). Abre el libro (.xls o .xlsx) de la ruta, da sus celdas por fila y columna (desde 1, como
// las nombra la planilla) y recorre las filas con la regla de las filas vacías:
//
//   PlanillaImportacion libro(ruta, PlanillaImportacion::PorFormula);
//   libro.Recorrer({6, 1, 20}, p, aviso, [&](int fila) { ... libro.Entero(fila, 1) ... });
//
//  - Hoja: la que estaba a la vista al guardar el libro (.xlsx); en un .xls, la primera (el lector de
//    .xls no sabe cuál estaba a la vista). Por fórmula: el texto de la fórmula de una celda calculada,
//    el valor de una constante; un .xls no guarda ese texto, y da el valor.
//  - Celdas sin blancos alrededor. Número: el número del principio del texto ("." decimal); vacío es
//    0, y un texto sin número al principio detiene la carga. Entero: el número redondeado con las
//    mitades al par. Fecha: dd/mm/aaaa (o la fecha de la celda), del 01/01/1900 al 31/12/2099; otra
//    cosa detiene la carga.
//  - Los valores con un rango propio se leen por él y uno fuera de él detiene la carga antes de
//    grabar, igual en los dos motores: precios no negativos, porcentajes de 0 a 100, punto de venta
//    de hasta 4 cifras, número de comprobante de hasta 8, CUIT "NN-NNNNNNNN-N" (u once cifras).
//  - Una falla de una celda es ErrorErp de negocio "Planilla <archivo>, fila N, columna C: <motivo>".
//  - Un archivo que no está es ErrorErp 53. Un libro que no se puede leer (que no es un libro, dañado, o
//    que pasa de los límites del lector de libros: LibroXlsx::Limites, uno .xls los de LibroXls) es
//    ErrorErp de negocio con el mensaje del lector, que nombra el archivo.
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "platform/HojaLeida.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Progreso;

class PlanillaImportacion {
public:
    enum Lectura { PorValor, PorFormula };

    explicit PlanillaImportacion(const QString& archivo, Lectura lectura = PorValor);

    QString Archivo() const { return archivo_; }
    /// Última fila con celdas (desde 1); 0 en una hoja vacía.
    int UltimaFila() const { return int(valores_.size()); }
    /// Lectura por omisión de las celdas.
    void SetLectura(Lectura l) const { lectura_ = l; }

    /// La celda sin blancos alrededor (vacía fuera de la hoja).
    QString Texto(int fila, int col) const { return Texto(fila, col, lectura_); }
    QString Texto(int fila, int col, Lectura lectura) const;
    /// El texto de la celda, que no puede pasar de `largo` caracteres (0 = sin límite).
    QString Texto(int fila, int col, int largo) const;
    /// ¿Vacía o un solo blanco?
    bool Vacia(int fila, int col) const { return Texto(fila, col).isEmpty(); }
    /// El número del principio de la celda, a cuatro decimales con las mitades al par.
    Importe Numero(int fila, int col) const;
    /// El número redondeado a un entero, mitades al par.
    qint64 Entero(int fila, int col) const;
    /// La fecha de la celda; vacía da una fecha nula (solo donde la carga lo admite).
    QDate Fecha(int fila, int col, bool admiteVacia = false) const;

    // ---- valores con su rango (uno fuera de él es una falla de la celda)
    /// Un precio: no negativo.
    Importe Precio(int fila, int col) const;
    /// Un porcentaje de 0 a 100 (la celda por `factor`: 100 cuando la planilla lo trae como 0.21).
    Importe Porcentaje(int fila, int col, int factor = 1) const;
    /// Punto de venta (hasta 4 cifras) y número de comprobante (hasta 8), no negativos.
    qint64 PuntoDeVenta(int fila, int col) const;
    qint64 NumeroComprobante(int fila, int col) const;
    /// Los mismos rangos para un valor ya leído de la celda (un número sacado de un texto).
    void ExigirPuntoDeVenta(int fila, int col, qint64 valor) const;
    void ExigirNumeroComprobante(int fila, int col, qint64 valor) const;
    /// Un CUIT: vacío, "NN-NNNNNNNN-N" u once cifras (que vuelven con los guiones).
    QString Cuit(int fila, int col) const;
    /// El CUIT de un texto con guiones: "NN-NNNNNNNN-N" u once cifras; vacío si no es ninguno.
    static QString FormaCuit(const QString& texto);

    /// El error de una celda: "Planilla <archivo>, fila N, columna C: <motivo>" (sin columna, de la fila).
    ErrorErp Falla(int fila, int col, const QString& motivo) const;
    /// El nombre del archivo del libro, sin la carpeta.
    QString NombreArchivo() const;

    struct Recorrido {
        int primera = 1;        // primera fila
        int columnaPrueba = 1;  // la columna que dice si la fila está vacía
        int limiteVacias = 10;  // más filas vacías seguidas que esto terminan el recorrido (-1 = la primera vacía)
        int ultima = 0;         // última fila a mirar (0 = sin tope)
    };
    /// Recorre las filas: `fila` recibe cada una llena; después de cada fila llama `aviso` con su
    /// número y avanza el progreso (que atiende las ventanas y corta con "Cancelar").
    void Recorrer(const Recorrido& r, Progreso& p, const std::function<void(int)>& aviso,
                  const std::function<void(int)>& fila) const;

    // ---- números de texto (también para las pruebas)
    /// El número del principio de un texto, exacto y con las mitades al par: Bien, NoEsNumero (no
    /// empieza con un número) o FueraDeRango (uno que un importe no puede tener).
    static Importe::Lectura LeerNumeroInicial(const QString& texto, Importe& valor);
    /// El número del principio de un texto; nullopt si no empieza con un número. Uno que no cabe en
    /// un importe lanza ErrorErp (Importe::ErrorFueraDeRango) con el mensaje del programa.
    static std::optional<Importe> NumeroInicial(const QString& texto);
    /// El número del principio de `texto`, leído de la celda (fila, col): uno que no es un número o
    /// que no cabe en un importe es la falla de la celda, con su motivo.
    Importe NumeroDe(int fila, int col, const QString& texto) const;
    /// Redondeo a `decimales` (0 a 4) con las mitades al par.
    static Importe RedondearPar(Importe v, int decimales);
    /// El entero más cercano, mitades al par (también para el mayor importe).
    static qint64 RedondearEntero(Importe v);
    /// a / b redondeado a `decimales` con las mitades al par (sin pasar por cuatro decimales).
    static Importe DividirPar(Importe a, Importe b, int decimales);

private:
    /// La fecha si está entre las que admite el programa; si no, la falla de la celda.
    QDate Admitida(const QDate& d, int fila, int col) const;
    QString archivo_;
    mutable Lectura lectura_;
    HojaLeida valores_;
    HojaLeida formulas_;
};
