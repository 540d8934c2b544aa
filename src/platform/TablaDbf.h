#pragma once
// TablaDbf: tablas dBASE y FoxPro (.dbf) de otros programas (la contabilidad anterior, los
// aplicativos de la AFIP y de las provincias), leídas y escritas en el archivo mismo, sin
// controlador de base de datos.
//
// Formatos: dBASE III y IV, FoxBASE, FoxPro 2 y Visual FoxPro (con su área de enlace a la base de
// datos y el campo de sistema _NullFlags). Tipos que se leen y escriben: C (texto), N y F
// (números guardados como texto), D (fecha) y L (lógico). Los demás (memos M, G, P, B de dBASE, y
// los binarios de Visual FoxPro) se leen como sus bytes tal cual y no se escriben: la escritura no
// toca sus bytes ni el archivo de memos. Los índices (.cdx, .idx, .ndx) no se actualizan: el
// programa dueño de la tabla debe reindexarla.
//
// Todo queda en memoria hasta Grabar(), que escribe en el lugar los registros cambiados, agrega al
// final los nuevos y actualiza el encabezado (cantidad de registros y fecha de la última
// modificación). Un registro borrado solo lleva la marca de borrado ("*"); las búsquedas no lo ven.
//
//   TablaDbf t = TablaDbf::Abrir(TablaDbf::Ubicar(carpeta, "mctacli"));
//   qint64 r = t.Buscar("CODIGO", "000123");
//   if (r < 0) r = t.Agregar();
//   t.Escribir(r, "NOMBRE", "PEREZ JUAN");
//   t.Escribir(r, "FECBAJA", 1);                       // 31/12/1899: las fechas numéricas cuentan días desde el 30/12/1899
//   t.Escribir(r, "SALDO", QStringLiteral("1500.50")); // los importes, como texto exacto
//   t.Grabar();
//
// Los registros se numeran desde 0. Toda falla (archivo que no está o no es una tabla, campo que
// la tabla no tiene, valor que el campo no acepta) lanza ErrorDbf con el mensaje en castellano.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

class ErrorDbf : public std::runtime_error {
public:
    explicit ErrorDbf(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

class TablaDbf {
public:
    struct Campo {
        QString nombre;        // como lo guarda el archivo (hasta 10 caracteres)
        char tipo = 'C';       // 'C', 'N', 'F', 'D', 'L', 'M', ...
        int largo = 0;         // bytes del campo en el registro
        int decimales = 0;
        bool anulable = false; // Visual FoxPro: admite Null (bit propio en _NullFlags)
        int posicion = 0;      // desplazamiento dentro del registro (el byte 0 es la marca de borrado)
        int bitNulo = -1;      // bit de _NullFlags que marca el Null
    };

    TablaDbf() = default;

    /// Lee la tabla entera. El archivo no se deja abierto.
    static TablaDbf Abrir(const QString& archivo);
    /// Ruta del archivo de la tabla `tabla` (con o sin ".dbf") dentro de la carpeta, sin distinguir
    /// mayúsculas ("MCTACLI.DBF" sirve para "mctacli"). Vacía si no está.
    static QString Ubicar(const QString& carpeta, const QString& tabla);
    /// Crea (o reemplaza) una tabla dBASE III vacía con esos campos (C, N, F, D y L; nombres de hasta
    /// 10 caracteres) y la devuelve abierta. `paginaCodigos`: 1252, 850 o 437.
    static TablaDbf Crear(const QString& archivo, const QList<Campo>& campos, int paginaCodigos = 1252);

    // ---------------------------------------------------------------- estructura
    QString Archivo() const { return archivo_; }
    /// Los campos en su orden, sin el campo de sistema _NullFlags.
    const QList<Campo>& Campos() const { return campos_; }
    /// Índice del campo (sin distinguir mayúsculas) o -1.
    int IndiceCampo(const QString& nombre) const;
    const Campo& CampoDe(const QString& nombre) const;   // lanza ErrorDbf si no está
    /// Página de códigos de los textos, de la marca del encabezado (sin marca: 1252).
    int PaginaCodigos() const { return pagina_; }
    /// Registros de la tabla, los borrados incluidos.
    qint64 Registros() const { return registros_; }
    QDate Modificada() const { return modificada_; }
    /// Tabla de Visual FoxPro (campos binarios, Null, área de enlace a la base de datos).
    bool EsVisualFox() const;

    // ---------------------------------------------------------------- lectura
    bool Borrado(qint64 registro) const;
    /// Valor de un campo. C: el texto sin los blancos de la derecha; N y F: un entero (qlonglong)
    /// cuando el campo no tiene decimales, si no el texto del número tal cual ("1500.50", para leerlo
    /// exacto); D: QDate; L: bool; los demás tipos: sus bytes. Null: un campo Null de Visual FoxPro,
    /// un número o una fecha en blanco, un lógico sin valor ("?" o blanco). Un número en asteriscos
    /// (no entró en el campo al escribirse) o una fecha que no existe lanzan ErrorDbf: la tabla está
    /// dañada.
    QVariant Valor(qint64 registro, const QString& campo) const;
    QVariant Valor(qint64 registro, int campo) const;

    /// Primer registro no borrado desde `desde` cuyo campo vale `valor` (los textos se comparan sin
    /// los blancos de la derecha; un número, por su valor). -1 si no hay.
    qint64 Buscar(const QString& campo, const QVariant& valor, qint64 desde = 0) const;
    /// Primer registro no borrado desde `desde` que cumple la condición. -1 si no hay.
    qint64 Buscar(const std::function<bool(qint64 registro)>& condicion, qint64 desde = 0) const;

    // ---------------------------------------------------------------- escritura (hasta Grabar)
    /// Agrega un registro en blanco al final y devuelve su número.
    qint64 Agregar();
    /// Escribe un valor en un campo, convertido al tipo del campo:
    ///  - C: el texto (una fecha como dd/MM/yyyy), cortado al largo y completado con blancos.
    ///  - N, F: un número (entero, double o texto con "." decimal) redondeado a los decimales del
    ///    campo y alineado a la derecha; un texto vacío deja el campo en blanco. Un número que no
    ///    entra en el largo es un error (nunca se corta).
    ///  - D: QDate o QDateTime; un número cuenta días desde el 30/12/1899 (0 = 30/12/1899,
    ///    1 = 31/12/1899); un texto "dd/mm/yy" o "dd/mm/yyyy" (dos cifras: 30 a 99 son 1930 a
    ///    1999, 00 a 29 son 2000 a 2029); vacío, la fecha en blanco.
    ///  - L: bool; un número (distinto de 0 es verdadero); "T", "S", "Y", "1", "Verdadero", "True"
    ///    y sus contrarios "F", "N", "0", "Falso", "False"; un texto vacío lo deja sin valor.
    /// Lo escrito ocupa el largo declarado del campo: en uno más largo que su tipo (una fecha de más de
    /// 8 bytes, un lógico de más de 1) el valor va con blancos hasta el largo; uno que no entra en el
    /// largo (una fecha en un campo de menos de 8) es un error, nunca se corta.
    /// Null (QVariant()) deja el campo Null si lo admite y si no en blanco.
    void Escribir(qint64 registro, const QString& campo, const QVariant& valor);
    void Borrar(qint64 registro);
    void Recuperar(qint64 registro);
    bool HayCambios() const { return !cambiados_.isEmpty() || registros_ > registrosEnArchivo_; }
    /// Escribe los cambios en el archivo. Si otro programa agregó registros desde que se abrió la
    /// tabla, no escribe nada y lanza ErrorDbf.
    void Grabar();

private:
    const Campo& CampoEn(int indice) const;
    char* Registro(qint64 registro);
    const char* Registro(qint64 registro) const;
    void ExigirRegistro(qint64 registro) const;
    void FijarNulo(qint64 registro, const Campo& c, bool nulo);
    bool EsNulo(qint64 registro, const Campo& c) const;
    static QString Nombre(const QString& archivo);

    QString archivo_;
    QByteArray encabezado_;    // los bytes del encabezado, tal cual (hasta el primer registro)
    QByteArray datos_;         // los registros, uno tras otro
    QList<Campo> campos_;
    int largoRegistro_ = 0;
    int pagina_ = 1252;
    int posNulos_ = -1;        // posición de _NullFlags en el registro
    int largoNulos_ = 0;
    qint64 registros_ = 0;
    qint64 registrosEnArchivo_ = 0;
    QDate modificada_;
    QSet<qint64> cambiados_;
};
