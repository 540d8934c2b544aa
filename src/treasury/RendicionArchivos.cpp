/*
 * Turns rendition rows into tab-separated text and turns that text back into typed column values.
 * On the way out, each recordset value becomes one field, and the rendition number decides the
 * folder and file name. On the way in, Lector keeps one decoded line in hand, so a section marker
 * can be recognised before it is taken; Leer assembles a row, Convertir checks each field against
 * its column, and LlenarFila writes the result. MapaIds then pairs the ids of the source with the
 * new ones by position. Reading failures come out as ErrorArchivo, which callers can tell apart
 * through EsErrorArchivo.
 */
#include "treasury/RendicionArchivos.h"
#include "core/base/Formato.h"
#include "core/base/LectorRenglones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/Opciones.h"
#include "platform/ArchivoFijo.h"
#include "platform/CodigoPagina.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

namespace RendicionArchivos {

// A marker takes up a whole line: Leer and Marca compare it for exact equality, without trimming
// or ignoring case, so writer and reader must share these same texts.
const QString MarcaMovCaja = QStringLiteral("MOVCAJA");
const QString MarcaAsientos = QStringLiteral("ASIENTOS");
const QString MarcaDetalle = QStringLiteral("MOVCAJADETALLE");
const QString MarcaCheques = QStringLiteral("CARTERACHEQUES");
const QString MarcaIva = QStringLiteral("IVA");
const QString MarcaCtaCte = QStringLiteral("CTACTE");
const QString MarcaCancela = QStringLiteral("CTACTECANCELA");

QStringList Marcas() {
    return {MarcaMovCaja, MarcaAsientos, MarcaDetalle, MarcaCheques, MarcaIva, MarcaCtaCte, MarcaCancela};
}

// Only Asientos and CtaCte depend on the layout. Leer subtracts the t member from the column count
// to know how many fields a row must bring.
Cuentas CuentasDe(Tabla tabla, Disposicion d) {
    const bool s = d == Disposicion::Secciones;
    switch (tabla) {
    case Tabla::MovCaja: return {2, 2};
    case Tabla::Asientos: return s ? Cuentas{8, 8} : Cuentas{3, 3};
    case Tabla::MovCajaDetalle: return {3, 3};
    case Tabla::CarteraCheques: return {2, 2};
    case Tabla::IVA: return {3, 3};
    case Tabla::CtaCte: return s ? Cuentas{2, 2} : Cuentas{4, 1};
    case Tabla::CtaCteCancela: return {2, 2};
    }
    return {2, 2};
}

// How many further physical lines Leer may join to a row that came up short: a MovCaja row can
// span three lines, a row of another table two.
int Continuaciones(Tabla tabla) { return tabla == Tabla::MovCaja ? 2 : 1; }

// ---------------------------------------------------------------- escritura

namespace {

/// "1500.5000" -> "1500.5"; "12.0000" -> "12".
QString SinCerosRendicion(QString s) {
    // Without a decimal point the zeros at the end are significant: "1500" must not become "15".
    if (!s.contains(QLatin1Char('.'))) return s;
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // A negative amount that vanishes at four decimals, "-0.0000", has been cut to "-0" by now and
    // is written as plain zero.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

} // namespace

QString Fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Writes a value in the form Convertir can read back. The value's own type decides first; the
// column's ADO type settles nulls, booleans and values that arrive as some other type, such as
// text.
QString Valor(const QVariant& v, int tipoAdo) {
    // A null is empty in a text column and "0" in the others. Convertir reads "0" in a date column
    // as null again, but in a numeric column it stays a zero.
    if (v.isNull() || !v.isValid()) return Ado::EsTexto(tipoAdo) ? QString() : QStringLiteral("0");
    if (tipoAdo == Ado::adBoolean || v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    // Importe is a registered type, not a built-in one, so it has to be recognised before the
    // switch on built-in types.
    if (v.userType() == qMetaTypeId<Importe>()) return SinCerosRendicion(v.value<Importe>().Texto(4));
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight counts as a date without time: 05/03/2024 00:00:00 is written "05/03/2024", and
        // reading it gives midnight back.
        if (dt.time() == QTime(0, 0)) return Fecha(dt.date());
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate: return Fecha(v.toDate());
    case QMetaType::Double:
    case QMetaType::Float: return SinCerosRendicion(Importe::DesdeDouble(v.toDouble()).Texto(4));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return QString::number(v.toLongLong());
    default: break;
    }
    if (Ado::EsFecha(tipoAdo)) {
        const QDateTime dt = v.toDateTime();
        if (dt.isValid()) return dt.time() == QTime(0, 0) ? Fecha(dt.date()) : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    // A number held as text goes through Importe to get the same form as the others, "12.5000"
    // becoming "12.5"; if it doesn't parse, it is written as it stands.
    if (Ado::EsNumero(tipoAdo) && !Ado::EsTexto(tipoAdo)) {
        bool ok = false;
        const Importe i = Importe::DesdeTexto(v.toString(), &ok);
        if (ok) return SinCerosRendicion(i.Texto(4));
    }
    return v.toString();
}

// Gives one text per column, in recordset order, so position i in the list is column i. The keys
// of the replacements must be in lower case.
QStringList CamposFila(const Recordset& rs, const QHash<QString, QString>& reemplazos) {
    QStringList campos;
    const int n = rs.FieldCount();
    campos.reserve(n);
    for (int i = 0; i < n; ++i) {
        const InfoCampo& info = rs.Info(i);
        // Column 0 is never replaced, even if its name is among the replacements.
        if (i > 0 && !reemplazos.isEmpty()) {
            const auto it = reemplazos.constFind(info.Name.toLower());
            if (it != reemplazos.constEnd()) {
                campos << it.value();
                continue;
            }
        }
        campos << Valor(rs.Valor(i), info.Type);
    }
    return campos;
}

ArchivoSeparado::Registro RenglonFila(const Recordset& rs, const QHash<QString, QString>& reemplazos) {
    ArchivoSeparado::Registro r(ArchivoSeparado::Regla::SinComillas(QLatin1Char('\t')));
    const QStringList campos = CamposFila(rs, reemplazos);
    // The column name goes along with each field; the index is valid for both because CamposFila
    // returns exactly one text per column.
    for (int i = 0; i < campos.size(); ++i) r.Campo(campos[i], rs.Info(i).Name);
    return r;
}

// ---------------------------------------------------------------- números y carpetas

QString CodigoSucursal(qint64 n) {
    // The millions identify the branch: 23000145 gives "23" and 2000145 gives "02". A number
    // outside the listed millions gives an empty code, which CarpetaTablas takes as having no
    // folder of its own.
    const qint64 millon = n / 1000000;
    // The whole range from 70 to 79 million shares code "07" with the 7 million numbers.
    if (n >= 70000000 && n <= 79999999) return QStringLiteral("07");
    switch (millon) {
    case 1: case 2: case 3: case 6: case 7: case 9: case 23: return QStringLiteral("%1").arg(millon, 2, 10, QLatin1Char('0'));
    default: return QString();
    }
}

// Differs from CodigoSucursal only for 70 to 79 million: 7000012 gives "07", while 70000012 gives
// an empty text.
QString ZonaId(qint64 n) {
    if (n >= 70000000 && n <= 79999999) return QString();
    return CodigoSucursal(n);
}

namespace {

QString CarpetaOpcionRendicion(const QString& clave, const QString& omision) {
    return basGeneral::RutaLocal(basGeneral::OpcionInstalacion(clave, omision));
}

QString CarpetaActualRendicion() { return basGeneral::RutaLocal(QString()); }

} // namespace

// Looks for the folder in order: the one of the branch code, then the local one for the 12 million
// numbers, and finally the current folder. The 12 million range gets to the second step because
// CodigoSucursal has no code for it.
QString CarpetaTablas(qint64 n) {
    const QString sucursal = CodigoSucursal(n);
    if (!sucursal.isEmpty())
        return CarpetaOpcionRendicion(QStringLiteral("RendicionCarpetaSucursal") + sucursal,
                                      QStringLiteral("\\\\Central\\Cierre\\Sucursal") + sucursal + QStringLiteral("\\"));
    if (n >= 12000000 && n <= 12999999) {
        QString local;
        // If both options are on, the branch folder wins. With neither, the name stays empty and
        // the current folder is used.
        if (Opcion(QStringLiteral("RendicionLocalSucursal")))
            local = basGeneral::OpcionInstalacion(QStringLiteral("RendicionCarpetaLocalSucursal"), QStringLiteral("Sucursal"));
        else if (Opcion(QStringLiteral("RendicionLocalAsociada")))
            local = basGeneral::OpcionInstalacion(QStringLiteral("RendicionCarpetaLocalAsociada"), QStringLiteral("Asociada"));
        if (!local.isEmpty()) {
            // El nombre de la carpeta local es un solo nombre: sin separadores ni "..".
            local = ArchivoFijo::NombreSeguro(local);
            return basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\") + local + QStringLiteral("\\Caja y Bancos\\Rend") +
                                         QString::number(n) + QStringLiteral("\\"));
        }
    }
    return CarpetaActualRendicion();
}

QString CarpetaSecciones(qint64 n) {
    // The choice rests on the first two digits as text: 71000015 goes to the folder of "71", and
    // 74000015 to the current one.
    const QString dos = QString::number(n).left(2);
    if (dos == QLatin1String("70") || dos == QLatin1String("71") || dos == QLatin1String("72") || dos == QLatin1String("73"))
        return CarpetaOpcionRendicion(QStringLiteral("RendicionCarpetaCentro") + dos,
                                      QStringLiteral("\\\\Central\\Cierre\\Centro") + dos + QStringLiteral("\\"));
    return CarpetaActualRendicion();
}

QString CarpetaCierre() {
    // El valor es siempre una carpeta, con o sin la barra final: se crea si falta.
    const QString carpeta = basGeneral::RutaLocal(basGeneral::OpcionInstalacion(QStringLiteral("RendicionCarpetaCierre"), QStringLiteral("C:\\Cierre\\")));
    // mkpath also creates the missing parents and succeeds if the folder is already there, so it
    // can run on every call.
    QDir().mkpath(carpeta);
    return carpeta;
}

QString Ruta(const QString& carpeta, const QString& nombre) {
    // filePath adds the separator when the folder lacks it, so folders with or without a final
    // slash both work.
    return QDir(carpeta.isEmpty() ? CarpetaActualRendicion() : carpeta).filePath(nombre);
}

QString NombreArchivo(const QString& base, qint64 n) { return base + QString::number(n) + QStringLiteral(".txt"); }

// Takes the integer at the start of the text and ignores the rest: " 123-A" gives 123. Text that
// doesn't begin with a number, or a number too large for 64 bits, gives 0.
qint64 NumeroInicial(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("^\\s*([-+]?\\d+)"));
    const auto m = inicio.match(texto);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qint64 v = m.captured(1).toLongLong(&ok);
    return ok ? v : 0;
}

// ---------------------------------------------------------------- lectura

Lector Lector::DeArchivo(const QString& ruta, bool obligatorio) {
    const QString nombre = QFileInfo(ruta).fileName();
    if (!QFile::exists(ruta)) {
        if (obligatorio) throw ErrorArchivo(QStringLiteral("Archivo %1: no existe en %2").arg(nombre, QFileInfo(ruta).absolutePath()));
        Lector l(nombre, QByteArray());
        // An optional file that is missing yields a reader without lines; this flag is what sets
        // it apart from a file that exists but is empty.
        l.existe_ = false;
        return l;
    }
    LectorRenglones fuente;
    try {
        if (!fuente.Abrir(ruta)) {
            // The file is opened again with QFile only to get the system's reason for the message.
            QFile f(ruta);
            f.open(QIODevice::ReadOnly);
            throw ErrorArchivo(QStringLiteral("Archivo %1: no se puede leer (%2)").arg(nombre, f.errorString()));
        }
    } catch (const ErrorErp& e) {
        // The error thrown just above lands in this catch too and passes untouched; any other is
        // wrapped again so that EsErrorArchivo recognises it.
        if (EsErrorArchivo(e)) throw;
        throw ErrorArchivo(e.Description);
    }
    return Lector(nombre, std::move(fuente));
}

Lector::Lector(const QString& nombre, const QByteArray& bytes) : Lector(nombre, LectorRenglones(bytes, nombre)) {}

Lector::Lector(const QString& nombre, LectorRenglones fuente) : nombre_(nombre), fuente_(std::move(fuente)) {
    // ¿Tiene algún renglón con algo escrito? Se mira una vez, y se vuelve al principio.
    while (Cargar()) {
        if (!siguiente_.trimmed().isEmpty()) {
            vacio_ = false;
            break;
        }
        // The line is dropped here without Consumir, because this first pass must not advance the
        // line count used in error messages.
        haySiguiente_ = false;
    }
    try {
        fuente_.Volver();
    } catch (const ErrorErp& e) {
        throw ErrorArchivo(e.Description);
    }
    // The scan may have left a line in hand or reached the end. Without resetting both flags, the
    // first read would return that stale line or report an empty file.
    haySiguiente_ = false;
    fin_ = false;
}

// Makes sure there is a line in hand, reading one only if the previous was consumed. Calling it
// repeatedly doesn't advance, which is why the const queries can rely on it.
bool Lector::Cargar() const {
    if (haySiguiente_) return true;
    if (fin_) return false;
    QByteArray b;
    try {
        if (!fuente_.Siguiente(b)) {
            fin_ = true;
            return false;
        }
    } catch (const ErrorErp& e) {
        // Un renglón demasiado largo, o un archivo que creció: un error del archivo.
        throw ErrorArchivo(e.Description);
    }
    siguiente_ = CodigoPagina::Decodificar(b, 1252);
    haySiguiente_ = true;
    return true;
}

void Lector::Consumir() {
    haySiguiente_ = false;
    ++proxima_;
}

bool Lector::Vacio() const { return vacio_; }

bool Lector::AlFinal() const { return !Cargar(); }

QString Lector::Proxima() const { return Cargar() ? siguiente_ : QString(); }

void Lector::Saltar() {
    if (!Cargar()) return;
    Consumir();
    linea_ = proxima_;
}

// Takes the line only when it is the marker; otherwise it stays in hand for the next read.
bool Lector::Marca(const QString& marca) {
    if (Cargar() && siguiente_ == marca) {
        Consumir();
        linea_ = proxima_;
        return true;
    }
    return false;
}

// The line reported is the one where the row began, even if Leer joined others to it afterwards.
ErrorErp Lector::Falla(const QString& texto) const {
    return ErrorArchivo(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre_).arg(linea_).arg(texto));
}

namespace {
const QString OrigenArchivoRendicion = QStringLiteral("RendicionArchivos.Lector");
}

ErrorErp ErrorArchivo(const QString& texto) { return ErrorErp(Err::Negocio, texto, OrigenArchivoRendicion); }
bool EsErrorArchivo(const ErrorErp& e) { return e.Number == Err::Negocio && e.Source == OrigenArchivoRendicion; }

Lector::Resultado Lector::Leer(int columnas, Tabla tabla, Disposicion d, QStringList& campos, const QStringList& marcas,
                               bool cheques) {
    // With 10 columns and a t of 3, the minimum is 7: the row needs fields 0 to 7, at least eight.
    const Cuentas k = CuentasDe(tabla, d);
    // Campos que hacen falta (índice del último >= N - t).
    const int minimo = columnas - k.t;
    while (Cargar()) {
        QString linea = siguiente_;
        // The marker is not consumed, so the caller can take it next with Marca.
        if (!marcas.isEmpty() && marcas.contains(linea)) return Resultado::Marca;
        linea_ = proxima_ + 1;
        QStringList f = linea.split(QLatin1Char('\t'));
        // While reading cheques, a line without tabs closes the block and is consumed. This
        // includes an empty line, so the test must come before the one that skips blanks.
        if (cheques && f.size() == 1) {
            Consumir();
            return Resultado::FinCheques;
        }
        Consumir();
        if (linea.isEmpty()) continue;
        // A line break inside a text splits a row in two. The pieces are joined with nothing in
        // between and split again: with a minimum of 2, "1, Pago" followed by " parcial, 5"
        // (commas standing for tabs) gives "1", "Pago parcial" and "5".
        for (int cont = 0; f.size() - 1 < minimo && cont < Continuaciones(tabla); ++cont) {
            if (!Cargar()) break;
            // A short row must not swallow the marker of the next section; it stops here and fails
            // just below for missing columns.
            if (!marcas.isEmpty() && marcas.contains(siguiente_)) break;
            linea += siguiente_;
            Consumir();
            f = linea.split(QLatin1Char('\t'));
        }
        if (f.size() - 1 < minimo) throw Falla(QStringLiteral("faltan columnas"));
        campos = f;
        return Resultado::Fila;
    }
    return Resultado::Fin;
}

namespace {

bool EsEnteroAdo(int t) {
    return t == Ado::adSmallInt || t == Ado::adInteger || t == Ado::adTinyInt || t == Ado::adBigInt;
}

QDateTime LeerFechaRendicion(const QString& s) {
    // Day comes before month in every format, so "5/3/2024" is 5 March. A date without time
    // becomes midnight.
    static const QStringList formatos = {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("d/M/yyyy H:mm:ss"),
                                         QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")};
    for (const QString& f : formatos) {
        const QDateTime dt = QDateTime::fromString(s, f);
        if (dt.isValid()) return dt;
        const QDate dd = QDate::fromString(s, f);
        if (dd.isValid()) return QDateTime(dd, QTime(0, 0));
    }
    return QDateTime();
}

} // namespace

// Converts a field to the type of its column, or throws Falla with the line and column. Rules
// LogicoCheque and NumeroInicial are settled before looking at the general type handling.
QVariant Lector::Convertir(const QString& campo, const InfoCampo& columna, Regla regla) const {
    const int tipo = columna.Type;
    const QString s = campo.trimmed();
    auto noCabe = [&] {
        return Falla(QStringLiteral("el valor \"%1\" no es válido para la columna %2").arg(campo.left(60), columna.Name));
    };
    if (regla == Regla::LogicoCheque) {
        // Anything but these three exact texts counts as true, an empty field included. Columns
        // that are not boolean receive 1 or 0.
        const bool falso = s == QLatin1String("Falso") || s == QLatin1String("False") || s == QLatin1String("0");
        return tipo == Ado::adBoolean ? QVariant(!falso) : QVariant(falso ? 0 : 1);
    }
    if (regla == Regla::NumeroInicial) return NumeroInicial(s);
    if (tipo == Ado::adBoolean) {
        if (s.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        if (s.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const Importe v = Importe::DesdeTexto(s, &ok);
        // Without a recognised word, a number other than zero is true: "-1" gives true and "0"
        // gives false.
        return ok ? !v.EsCero() : NumeroInicial(s) != 0;
    }
    if (Ado::EsFecha(tipo)) {
        // Both forms mean no date; "0" is what Valor writes for a null one.
        if (s.isEmpty() || s == QLatin1String("0")) return QVariant(QMetaType(QMetaType::QDateTime));
        const QDateTime dt = LeerFechaRendicion(s);
        if (!dt.isValid()) throw noCabe();
        if (!Formato::FechaAdmitida(dt.date())) throw Falla(Formato::FechaNoAdmitida(dt.date()) + QStringLiteral(" (columna %1)").arg(columna.Name));
        return dt;
    }
    if (Ado::EsTexto(tipo)) {
        // Spaces at the ends are part of the text and are kept, unless the rule asks for trimming.
        const QString t = regla == Regla::Recortado ? s : campo;
        for (const QChar ch : t)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                throw Falla(QStringLiteral("el texto de la columna %1 tiene caracteres de control").arg(columna.Name));
        // Text that is too long is rejected rather than cut. A defined size of zero or less means
        // no limit is checked.
        if (columna.DefinedSize > 0 && t.size() > columna.DefinedSize)
            throw Falla(QStringLiteral("el texto de la columna %1 tiene más de %2 caracteres").arg(columna.Name).arg(columna.DefinedSize));
        return t;
    }
    if (EsEnteroAdo(tipo)) {
        if (s.isEmpty()) return QVariant(QMetaType(QMetaType::LongLong));
        bool ok = false;
        qint64 v = s.toLongLong(&ok);
        if (!ok) {
            // Un entero escrito con decimales ("12.0") se toma si no tiene fracción.
            const Importe i = Importe::DesdeTexto(s, &ok);
            if (!ok || i.Redondear(0) != i) throw noCabe();
            v = i.Texto(0).toLongLong();
        }
        const qint64 tope = tipo == Ado::adSmallInt ? 32767 : tipo == Ado::adTinyInt ? 255 : tipo == Ado::adInteger ? 2147483647LL
                                                                                                                : std::numeric_limits<qint64>::max();
        // The lower limit is one further from zero than the upper: adSmallInt takes from -32768 to
        // 32767. For 64 bits, the negated maximum minus one is exactly the minimum and doesn't
        // overflow.
        if (v > tope || v < -tope - 1) throw noCabe();
        return v;
    }
    if (Ado::EsNumero(tipo)) {
        if (s.isEmpty()) return QVariant(QMetaType(QMetaType::LongLong));
        bool ok = false;
        Importe v = Importe::DesdeTexto(s, &ok);
        // The decimal separator in the file is the point; a comma is refused whatever the parser
        // makes of it.
        if (!ok || s.contains(QLatin1Char(','))) throw noCabe();
        // NUMERIC(p, e): a lo sumo p - e cifras enteras.
        if (columna.Precision > columna.NumericScale && columna.Precision - columna.NumericScale < 18) {
            // The sign is left out of the digit count. In a NUMERIC(9, 4) column five integer
            // digits fit: 12345.5 passes and 123456 is refused.
            const QString entero = v.Abs().Texto(0);
            if (entero.size() > columna.Precision - columna.NumericScale) throw noCabe();
        }
        if (regla == Regla::Redondeo2) v = v.Redondear(2);
        return QVariant::fromValue(v);
    }
    return campo;
}

// Field i of the file goes to column i, starting from 1; column 0 is left untouched. The keys of
// reglas and fijos must be in lower case, since they are looked up by the lowered column name.
void LlenarFila(Recordset& rs, const Lector& lector, const QStringList& campos, int c, const QHash<QString, Regla>& reglas,
                const QHash<QString, QVariant>& fijos) {
    const int n = rs.FieldCount();
    // With 20 columns, a c of 3 and 19 fields, the limit is the lesser of 17 and 18, so columns 18
    // and 19 don't come from the file. Surplus fields are ignored.
    const int hasta = std::min(n - c, int(campos.size()) - 1);
    for (int i = 1; i <= hasta; ++i) {
        const InfoCampo& info = rs.Info(i);
        const QString nombre = info.Name.toLower();
        const auto fijo = fijos.constFind(nombre);
        // A fixed value wins over the file, and the field it displaces isn't even converted, so a
        // bad text there raises no error.
        if (fijo != fijos.constEnd()) {
            rs.Fields(i).SetValue(fijo.value());
            continue;
        }
        rs.Fields(i).SetValue(lector.Convertir(campos[i], info, reglas.value(nombre, Regla::Comun)));
    }
    // Las columnas fijas que caen entre las que no vienen del archivo también se escriben.
    for (auto it = fijos.constBegin(); it != fijos.constEnd(); ++it) {
        const int i = rs.Indice(it.key());
        if (i > hasta) rs.Fields(i).SetValue(it.value());
    }
}

// Pairs the k-th old id with the k-th row, stopping at the shorter of the two, so the recordset
// must be in the same order in which the old ids were gathered.
void MapaIds::Aparear(Recordset& rs, const QString& campo) {
    if (rs.RecordCount() == 0) return;
    const int col = rs.Indice(campo);
    rs.MoveFirst();
    for (qint64 k = 0; k < viejos_.size() && !rs.Eof(); ++k, rs.MoveNext()) {
        const qint64 nuevo = rs.Valor(col).toLongLong();
        lista_.push_back(nuevo);
        // For a repeated old id the first pairing stands, while lista_ keeps them all: old 10, 11,
        // 10 with new 501, 502, 503 leave 10 as 501 and 11 as 502, and three ids in the list.
        if (!nuevos_.contains(viejos_[k])) nuevos_.insert(viejos_[k], nuevo);
    }
}

// Same pairing when the new keys are already in a list; the first pairing of a repeated id also
// stands.
void MapaIds::Aparear(const QVector<qint64>& claves) {
    for (qint64 k = 0; k < viejos_.size() && k < claves.size(); ++k) {
        lista_.push_back(claves[k]);
        if (!nuevos_.contains(viejos_[k])) nuevos_.insert(viejos_[k], claves[k]);
    }
}

namespace {
// The hook lives in a function-local static, so it is built on first use and doesn't depend on
// initialisation order between source files.
std::function<void()>& EnganchePruebaRendicion() {
    static std::function<void()> f;
    return f;
}
} // namespace

// Setting an empty function turns the hook off, and CorrerEnganchePrueba then does nothing.
void FijarEnganchePrueba(std::function<void()> f) { EnganchePruebaRendicion() = std::move(f); }
void CorrerEnganchePrueba() {
    if (EnganchePruebaRendicion()) EnganchePruebaRendicion()();
}

} // namespace RendicionArchivos
