#pragma once
// Interior del Recordset, compartido con el acceso a datos (que lo llena y graba sus lotes).
//
// Las filas leídas de la base viven por columna, cada una en la forma más chica de su tipo
// (ColumnaLeida): enteros e importes como enteros de 64 bits, fechas como día juliano y
// milisegundos, textos juntos en un solo bloque de bytes. El QVariant que ve quien llama se arma
// recién cuando lee el valor. Una fila que se edita, o que se agrega con AddNew, pasa a una fila
// "viva" de QVariant (la forma de siempre); la columna leída no cambia nunca.
#include "core/datos/Recordset.h"
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

/// Enteros de 64 bits guardados en 32 mientras todos caben (la mitad de memoria para códigos,
/// cantidades y fechas).
class EnterosCompactos {
public:
    int64_t operator[](size_t i) const { return anchos_ ? a64_[i] : a32_[i]; }
    size_t size() const { return anchos_ ? a64_.size() : a32_.size(); }
    void push_back(int64_t v) {
        if (!anchos_) {
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                a32_.push_back(int32_t(v));
                return;
            }
            ensanchar();
        }
        a64_.push_back(v);
    }
    void reserve(size_t n) {
        if (anchos_) a64_.reserve(n);
        else a32_.reserve(n);
    }
    /// Multiplica todos los valores por `factor`.
    void multiplicar(int64_t factor) {
        if (!anchos_) ensanchar();
        for (int64_t& v : a64_) v *= factor;
    }

private:
    void ensanchar() {
        std::vector<int64_t> a;
        a.reserve(std::max(a32_.capacity(), a32_.size() + 1));
        a.assign(a32_.begin(), a32_.end());
        a64_ = std::move(a);
        a32_ = std::vector<int32_t>();
        anchos_ = true;
    }
    bool anchos_ = false;
    std::vector<int32_t> a32_;
    std::vector<int64_t> a64_;
};

/// Los valores de una columna de las filas leídas.
class ColumnaLeida {
public:
    /// Cómo guarda la columna sus valores. La fija el primer valor no nulo; un valor de otra
    /// forma (SQLite admite cualquier tipo en cualquier columna) pasa la columna a Variante.
    enum class Forma : unsigned char { SinValores, Entero, Real, Importe, Fecha, Texto, Variante };

    size_t size() const { return n_; }
    Forma forma() const { return forma_; }
    /// El valor de la fila i tal como lo ve quien llama (Null es un QVariant inválido).
    QVariant valor(size_t i) const;
    bool esNulo(size_t i) const;
    /// El valor de la fila i como número ordenable (Recordset::ValorComparable); false si la columna no
    /// es de enteros, importes o fechas.
    bool comparable(size_t i, int64_t& v, bool& nulo) const;

    /// Agrega un valor cualquiera, sin cambiarlo.
    void agregar(const QVariant& v);
    void agregarNulo();
    /// Agrega un texto no nulo.
    void agregarTexto(const QString& s);
    void agregarImporte(int64_t diezmilesimos);
    /// Agrega una fecha local válida (día juliano y milisegundos desde la medianoche).
    void agregarFecha(int64_t diaJuliano, int msDelDia);
    void reservar(size_t n);

private:
    bool prepararForma(Forma f, int tipo = 0);
    void pasarAVariante();
    void marcarNulo(bool nulo);
    void agregarEntero(int64_t v, int tipo);
    void agregarVariante(const QVariant& v);
    static QVariant valorEntero(int64_t v, int tipo);

    Forma forma_ = Forma::SinValores;
    int tipoEntero_ = 0;               // QMetaType del entero (int, qlonglong, bool, ...)
    size_t n_ = 0;
    size_t reserva_ = 0;               // filas esperadas (para reservar cuando se conoce la forma)
    EnterosCompactos enteros_;         // Entero, Importe (diezmilésimos), Fecha (día juliano, o
                                       // día * ms por día + ms desde que alguna trae hora)
    bool conHora_ = false;             // Fecha: alguna fecha trae hora
    std::vector<double> reales_;
    std::vector<uint8_t> nulos_;       // Entero/Real/Importe/Fecha: 1 = Null; vacío = ninguno todavía
    std::vector<char> bytes_;          // Texto: todos los textos, uno tras otro
    std::vector<uint32_t> fin_;        // Texto: dónde termina cada uno en bytes_
    std::vector<uint8_t> marca_;       // Texto: 0 Latin-1, 1 UTF-16 (alineado a 2 bytes), 2 Null
    std::vector<QVariant> variantes_;  // Variante (y SinValores: solo Null)
};

struct Recordset::Datos {
    std::vector<InfoCampo> campos;
    QHash<QString, int> indice;                 // nombre en mayúsculas -> posición
    std::vector<ColumnaLeida> leidas;           // filas físicas 0 .. nLeidas-1, por columna
    qint64 nLeidas = 0;
    std::vector<std::vector<QVariant>> vivas;   // filas editadas o agregadas
    std::vector<int32_t> viva;                  // por fila física: índice en `vivas` o -1 (vacío = ninguna)
    std::vector<Estado> estados;                // por fila física
    std::vector<bool> enviadas;                 // baja ya grabada: la fila no existe más
    std::unordered_map<qint64, std::vector<QVariant>> originales;  // filas cambiadas
    std::vector<qint64> vista;                  // filas visibles, en orden
    qint64 pos = 0;                             // índice en `vista`; <0 BOF, >= size EOF
    bool bof = true;
    bool editable = false;
    QString tabla;
    QString base;
    QString cadena;                             // cadena de conexión de origen
    QString orden;
    std::function<bool(const Recordset&)> filtro;

    int nc() const { return int(campos.size()); }
    qint64 filas() const { return qint64(estados.size()); }
    void agregarCampo(const InfoCampo& c) {
        indice.insert(c.Name.toUpper(), int(campos.size()));
        campos.push_back(c);
        leidas.emplace_back();
    }
    /// Agrega una fila física vacía al final, viva (sin tocar la vista).
    qint64 agregarFila();
    /// Cierra una lectura: las filas de `leidas` pasan a ser las filas físicas, todas visibles.
    void terminarLectura();
    /// Valor de una celda.
    QVariant valor(qint64 fila, int col) const {
        const int32_t v = viva.empty() ? -1 : viva[size_t(fila)];
        return v < 0 ? leidas[size_t(col)].valor(size_t(fila)) : vivas[size_t(v)][size_t(col)];
    }
    bool esNulo(qint64 fila, int col) const {
        const int32_t v = viva.empty() ? -1 : viva[size_t(fila)];
        return v < 0 ? leidas[size_t(col)].esNulo(size_t(fila)) : vivas[size_t(v)][size_t(col)].isNull();
    }
    /// La celda para escribirla (la fila pasa a viva).
    QVariant& celda(qint64 fila, int col) { return filaViva(fila)[size_t(col)]; }
    /// Los valores de una fila (copia).
    std::vector<QVariant> copiaFila(qint64 fila) const;
    std::vector<QVariant>& filaViva(qint64 fila);
    void reconstruirVista();
};

namespace RecordsetInterno {
/// Convierte un valor al tipo del campo (para asignaciones y para CopiarRs).
QVariant Convertir(const InfoCampo& c, const QVariant& v);
/// Un número (ya convertido) que no cabe en la columna de la tabla: un entero fuera del rango de su
/// tipo (SMALLINT, INTEGER) o un NUMERIC(p, e) con más de p - e cifras enteras. Lanza Err::Desborde
/// con el campo: los dos motores lo rechazan igual antes de grabar (SQLite lo guardaría entero).
void ExigirQueQuepa(const InfoCampo& c, const QVariant& v);
/// Lectura rápida de "yyyy-MM-dd[ HH:mm:ss[.zzz]]" (el formato de fechas de SQLite).
QDateTime LeerFechaTexto(const QString& s);
/// Como LeerFechaTexto, sin armar el QDateTime: día juliano y milisegundos de una fecha local
/// válida en la forma corta. false si el texto necesita la lectura completa.
bool PartesFechaTexto(const QChar* s, qsizetype n, int64_t& diaJuliano, int& msDelDia);
/// Un importe escrito "[-]digitos[.digitos]" en diezmilésimos, igual que Importe::DesdeTexto.
/// false si el texto tiene otra forma (la lee Importe::DesdeTexto).
bool ImporteTextoSimple(const QChar* s, qsizetype n, int64_t& diezmilesimos);
}
