#pragma once
// Modelo de la Grilla: las filas (con las fijas), las columnas y el formato de las celdas que
// lo tienen. Lo usa solo la Grilla; las pantallas trabajan con los miembros de la Grilla.
#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class Grilla;

struct GrillaFormato {
    QColor fondo;
    QColor texto;
    qint8 negrita = -1;
    qint8 cursiva = -1;
    qint8 subrayado = -1;
    qint8 alineacion = -1;
    qint8 casilla = -1;     // -1 sin casilla propia, 0 sin marcar, 1 marcada
    QPixmap imagen;
};

struct GrillaFila {
    QStringList celdas;     // puede tener menos textos que columnas: los que faltan son vacíos
    std::unique_ptr<std::map<int, GrillaFormato>> formatos;
    QVariant dato;
    qint32 alto = -1;       // twips; -1 el de omisión; 0 oculta
    qint16 nivel = 0;
    bool nodo = false;
    bool cerrada = false;

    GrillaFila() = default;
    GrillaFila(GrillaFila&&) noexcept = default;
    GrillaFila& operator=(GrillaFila&&) noexcept = default;
    QString Texto(int col) const { return col < celdas.size() ? celdas.at(col) : QString(); }
    const GrillaFormato* Formato(int col) const;
    GrillaFormato& FormatoEditable(int col);
};

/// Las filas de la grilla (con las fijas). Una fila existe recién cuando algo se escribe en ella: hasta
/// entonces es un puntero vacío y se lee como una fila sin textos ni formato. Así cambiar la cantidad
/// de filas de una grilla grande no construye ni destruye filas que nadie escribió (una cuenta de
/// cuatrocientas mil filas que escribe solo las que se ven).
class GrillaFilas {
public:
    size_t size() const { return filas_.size(); }
    bool empty() const { return filas_.empty(); }
    /// Para leer: una fila que todavía no existe se lee vacía (sin crearla).
    const GrillaFila& Leer(size_t i) const {
        const auto& p = filas_[i];
        return p ? *p : Vacia();
    }
    /// Para escribir: la fila se crea si hace falta.
    GrillaFila& Escribir(size_t i) {
        auto& p = filas_[i];
        if (!p) p = std::make_unique<GrillaFila>();
        return *p;
    }
    /// Cada fila que existe, con su número.
    template <typename F>
    void ParaCadaEscrita(F&& f) {
        for (size_t i = 0; i < filas_.size(); ++i)
            if (filas_[i]) f(i, *filas_[i]);
    }
    void resize(size_t n) { filas_.resize(n); }
    void Quitar(size_t desde, size_t hasta) { filas_.erase(filas_.begin() + std::ptrdiff_t(desde), filas_.begin() + std::ptrdiff_t(hasta)); }
    void Insertar(size_t i, GrillaFila f) { filas_.insert(filas_.begin() + std::ptrdiff_t(i), std::make_unique<GrillaFila>(std::move(f))); }
    void Agregar(GrillaFila f) { filas_.push_back(std::make_unique<GrillaFila>(std::move(f))); }
    /// Las filas en el orden `orden` (las posiciones de ahora, todas una vez).
    void Reordenar(const std::vector<int>& orden) {
        std::vector<std::unique_ptr<GrillaFila>> nuevas;
        nuevas.reserve(filas_.size());
        for (int i : orden) nuevas.push_back(std::move(filas_[size_t(i)]));
        filas_ = std::move(nuevas);
    }

private:
    static const GrillaFila& Vacia() {
        static const GrillaFila vacia;
        return vacia;
    }
    std::vector<std::unique_ptr<GrillaFila>> filas_;
};

struct GrillaColumna {
    int ancho = 960;        // twips
    bool anchoDado = false; // la pantalla le dio su ancho (SetColWidth); si no, tiene el de omisión
    bool oculta = false;
    QString formato;
    int alineacion = 9;     // General
    int alineacionFija = -1;
    int tipo = 8;           // Texto
    QString combo;
    QString mascara;        // máscara de edición ("99/99/9999"); vacía = texto libre
    QString clave;
    QVariant dato;
};

class GrillaModelo : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GrillaModelo(Grilla* grilla);

    // ---- para QTableView
    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // ---- estado de la grilla (filas de la grilla, con las fijas)
    GrillaFilas filas;
    std::vector<GrillaColumna> columnas;
    int filasFijas = 1;
    int colsFijas = 0;
    QColor colorFijo = QColor(0xE0, 0xE0, 0xE0);
    bool hayArbol = false;

    /// Filas del modelo de la vista: las de la grilla sin la de títulos ni las pendientes.
    int Cabecera() const { return filasFijas > 0 ? 1 : 0; }
    int FilasVista() const { return int(filas.size()) - Cabecera() - pendientes_; }

    // ---- cambios que la vista tiene que saber
    void CambiarFilas(int n);
    void CambiarColumnas(int n);
    void CambiarFijas(int filasF, int colsF);
    /// Inserta una fila; con `enLote` la vista se entera recién en Confirmar().
    void InsertarFila(int fila, QStringList textos, bool enLote);
    void QuitarFila(int fila);
    void Confirmar();
    void AvisarCelda(int fila, int col);
    void AvisarFila(int fila);
    void AvisarTodo();
    void AvisarEncabezado();
    void Ordenar(int col, int orden);
    /// Texto con el formato de la columna (fecha o número), lo que se ve.
    static QString Formatear(const QString& texto, const QString& formato);

private:
    int FilaGrilla(const QModelIndex& i) const { return i.row() + Cabecera(); }
    Grilla* g_;
    int pendientes_ = 0;
};
