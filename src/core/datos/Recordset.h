#pragma once
// Recordset: el conjunto de filas desconectado que devuelven las consultas.
//
// - Los campos se encuentran por nombre sin distinguir mayúsculas (PostgreSQL devuelve los
//   nombres en minúsculas).
// - Es una referencia compartida: copiar un Recordset
//   comparte las mismas filas. Un Recordset construido por omisión es "Nothing": usarlo lanza
//   el error de objeto no establecido (91). Recordset::Nuevo() crea uno vacío.
// - Las ediciones (AddNew, asignar un campo, Delete) quedan en memoria; llegan a la base solo
//   con UpdateBatch, dentro de una transacción abierta (basConexiones::BeginT).
// - Los importes (columnas NUMERIC/DECIMAL) se leen como Importe, redondeados a cuatro
//   decimales, en los dos motores; las fechas como QDateTime; los lógicos como bool.
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

/// Tipos de campo con los números del proveedor de datos original (los que compara el programa).
namespace Ado {
enum TipoCampo : int {
    adEmpty = 0, adSmallInt = 2, adInteger = 3, adSingle = 4, adDouble = 5, adCurrency = 6,
    adDate = 7, adBoolean = 11, adDecimal = 14, adTinyInt = 16, adBigInt = 20, adBinary = 128,
    adChar = 129, adWChar = 130, adNumeric = 131, adDBDate = 133, adDBTimeStamp = 135,
    adVarChar = 200, adLongVarChar = 201, adVarWChar = 202, adLongVarWChar = 203,
    adVarBinary = 204, adLongVarBinary = 205
};
/// Posiciones especiales de AbsolutePosition.
enum Posicion : int { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
bool EsTexto(int tipo);
bool EsNumero(int tipo);
bool EsFecha(int tipo);
}

/// Descripción de un campo.
struct InfoCampo {
    QString Name;
    int Type = Ado::adVarWChar;
    int DefinedSize = 0;        // caracteres para texto; 0 = sin límite conocido
    int Precision = 0;
    int NumericScale = 0;
    bool Identidad = false;     // columna autonumérica
    bool Clave = false;         // parte de la clave primaria de su tabla
    bool Escribible = true;     // columna real de la tabla base (no calculada)
};

class Recordset;

/// Un campo de la fila actual (un intermediario: lee y escribe a través del Recordset).
class Campo {
public:
    Campo(Recordset* rs, int indice) : rs_(rs), i_(indice) {}
    QString Name() const;
    int Type() const;
    int DefinedSize() const;
    bool EsIdentidad() const;
    const InfoCampo& Info() const;

    QVariant Value() const;
    QVariant OriginalValue() const;
    void SetValue(const QVariant& v);
    Campo& operator=(const QVariant& v) { SetValue(v); return *this; }
    Campo& operator=(const Campo& o) { SetValue(o.Value()); return *this; }
    operator QVariant() const { return Value(); }

    bool IsNull() const { return Value().isNull(); }
    QString toString() const { return Value().toString(); }
    int toInt() const { return Value().toInt(); }
    qint64 toLongLong() const { return Value().toLongLong(); }
    bool toBool() const { return Value().toBool(); }
    Importe toImporte() const { return Importe::Desde(Value()); }
    QDate toDate() const;
    QDateTime toDateTime() const { return Value().toDateTime(); }

private:
    Recordset* rs_;
    int i_;
};

class Recordset {
public:
    using Marcador = qint64;
    enum class Estado : unsigned char { SinCambios = 0, Nueva = 1, Modificada = 2, Borrada = 3 };

    Recordset() = default;                 // Nothing
    static Recordset Nuevo();              // vacío, sin campos, abierto
    bool IsNothing() const { return !d_; }
    explicit operator bool() const { return bool(d_); }
    bool MismoObjeto(const Recordset& o) const { return d_ == o.d_; }

    // ---- estructura
    int FieldCount() const;
    const InfoCampo& Info(int i) const;
    /// Índice del campo por nombre sin distinguir mayúsculas; -1 si no existe.
    int Indice(const QString& nombre) const;
    Campo Fields(int i);
    Campo Fields(const QString& nombre);   // lanza ItemNoEncontrado (3265) si no existe
    Campo operator()(const QString& nombre) { return Fields(nombre); }
    Campo operator[](const QString& nombre) { return Fields(nombre); }
    /// Valor del campo en la fila actual.
    QVariant Valor(const QString& nombre) const;
    QVariant Valor(int i) const;
    /// El valor del campo en la fila actual como un número que ordena igual que el valor, sin armar
    /// el QVariant (para ordenar muchas filas leídas): enteros e importes en diezmilésimos (el entero
    /// n es n × 10000, así se comparan con los importes), fechas en milisegundos desde el día juliano 0
    /// (sin pasar por la zona horaria); `nulo` dice si
    /// es Null. false si el campo no guarda así sus valores (textos, reales, filas editadas o
    /// agregadas): quien llama lee Valor.
    bool ValorComparable(int i, qint64& valor, bool& nulo) const;
    /// Un número (del tipo del campo o convertible a él) que no cabe en esa columna de una tabla: un
    /// entero fuera del rango de su tipo o un NUMERIC(p, e) con más de p - e cifras enteras. Lanza
    /// Err::Desborde con el campo, como una asignación a un recordset de la tabla.
    static void ExigirQueQuepa(const InfoCampo& campo, const QVariant& valor);
    /// Agrega un campo a un recordset sin filas (recordsets armados en memoria).
    void AgregarCampo(const InfoCampo& info);

    // ---- navegación
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(qint64 n);
    /// Se ubica en la primera fila cuyo campo entero `campo` vale `valor` (las filas con Null no
    /// cuentan); false si no hay ninguna (o no hay filas) y queda en Eof.
    bool IrAFila(const QString& campo, qint64 valor);
    /// Filas visibles (sin las borradas, con el filtro aplicado).
    qint64 RecordCount() const;
    /// Posición 1..RecordCount, o Ado::adPosBOF / adPosEOF.
    qint64 AbsolutePosition() const;
    void SetAbsolutePosition(qint64 p);
    Marcador Bookmark() const;
    void SetBookmark(Marcador m);
    /// Ordena las filas visibles: "Campo [ASC|DESC], Otro ..."; vacío vuelve al orden leído.
    void SetSort(const QString& orden);
    QString Sort() const;
    /// Filtra con un predicado sobre la fila (vacío quita el filtro). La fila actual pasa a la primera.
    void SetFilter(std::function<bool(const Recordset&)> pred);
    /// Filtro en texto, en la forma "Campo = valor [AND Campo <> 'texto' ...]"
    /// (operadores =, <>, <, >, <=, >=, LIKE con * o %); vacío quita el filtro.
    void SetFilter(const QString& criterio);
    /// Busca desde la fila actual (incluida, salvo `saltear`) la primera que cumple
    /// "Campo op valor"; si no hay, queda en EOF (o BOF hacia atrás).
    void Find(const QString& criterio, qint64 saltear = 0, bool haciaAdelante = true);

    // ---- edición en memoria
    bool Editable() const;
    void SetEditable(bool e);
    void AddNew();
    void Delete();
    /// Cierra la edición de la fila actual (las ediciones ya están en memoria).
    void Update() {}
    /// Deshace los cambios de la fila actual (una fila nueva desaparece).
    void CancelUpdate();
    /// Deshace todos los cambios pendientes.
    void CancelBatch();
    Estado EstadoFila() const;
    bool HayCambios() const;

    /// Graba las filas pendientes (altas, cambios y bajas) en la transacción abierta, por clave.
    /// Lee de vuelta la identidad de las altas. Una fila cuyos campos cambiados fueron
    /// cambiados por otro usuario se rechaza (Err::RegistroModificado) y nada del lote queda
    /// grabado. Sin transacción abierta: error de objeto no establecido.
    void UpdateBatch();

    /// Tabla y base de origen que usa UpdateBatch (las fija la consulta; se pueden cambiar).
    QString Tabla() const;
    void SetTabla(const QString& tabla);
    QString Base() const;
    void SetBase(const QString& base);

    // ---- para el acceso a datos
    struct Datos;
    Datos* datos() const { return d_.get(); }
    explicit Recordset(std::shared_ptr<Datos> d) : d_(std::move(d)) {}
    /// Fila física actual (-1 si EOF/BOF).
    qint64 FilaFisica() const;

private:
    friend class Campo;
    Datos& d() const;
    std::shared_ptr<Datos> d_;
};
