#include "core/datos/Recordset.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/RecordsetDatos.h"
#include "core/datos/GrabadorLote.h"
#include "core/base/Texto.h"
#include <QRegularExpression>
#include <algorithm>

namespace {
GrabadorLote* g_grabadorLote = nullptr;
}

void GrabadorLote::Instalar(GrabadorLote* grabador) { g_grabadorLote = grabador; }
GrabadorLote* GrabadorLote::Actual() { return g_grabadorLote; }

namespace Ado {
bool EsTexto(int t) {
    return t == adChar || t == adWChar || t == adVarChar || t == adVarWChar || t == adLongVarChar ||
           t == adLongVarWChar;
}
bool EsNumero(int t) {
    return t == adSmallInt || t == adInteger || t == adSingle || t == adDouble || t == adCurrency ||
           t == adDecimal || t == adTinyInt || t == adBigInt || t == adNumeric;
}
bool EsFecha(int t) { return t == adDate || t == adDBDate || t == adDBTimeStamp; }
}

namespace {
ErrorErp noEstablecido() {
    return ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o de bloque With no establecida"));
}
ErrorErp sinFilaActual() {
    return ErrorErp(3021, QStringLiteral("BOF o EOF es True, o el registro actual se eliminó; la operación "
                                         "solicitada requiere un registro actual."), QString(), 5003021);
}
bool esImporte(int t) { return t == Ado::adNumeric || t == Ado::adDecimal || t == Ado::adCurrency; }
bool esEntero(int t) {
    return t == Ado::adSmallInt || t == Ado::adInteger || t == Ado::adTinyInt || t == Ado::adBigInt;
}
} // namespace

namespace RecordsetInterno {

QDateTime LeerFechaTexto(const QString& s) {
    // yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]]
    const int n = int(s.size());
    auto dig = [&](int i, int k, bool& ok) {
        int v = 0;
        for (int j = i; j < i + k; ++j) {
            if (j >= n || !s[j].isDigit()) { ok = false; return 0; }
            v = v * 10 + s[j].digitValue();
        }
        return v;
    };
    bool ok = n >= 10 && s[4] == '-' && s[7] == '-';
    const int a = dig(0, 4, ok), m = dig(5, 2, ok), d = dig(8, 2, ok);
    int h = 0, mi = 0, se = 0, ms = 0;
    if (ok && n >= 16 && (s[10] == ' ' || s[10] == 'T')) {
        h = dig(11, 2, ok);
        mi = dig(14, 2, ok);
        if (n >= 19) se = dig(17, 2, ok);
        if (n >= 23 && s[19] == '.') ms = dig(20, 3, ok);
    }
    if (!ok) {
        QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!t.isValid()) t = QDateTime::fromString(s, Formato::FechaHoraLarga);
        if (!t.isValid()) t = QDateTime(QDate::fromString(s, Formato::FechaCorta), QTime(0, 0));
        return t;
    }
    return QDateTime(QDate(a, m, d), QTime(h, mi, se, ms));
}

QVariant Convertir(const InfoCampo& c, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QVariant();
    const int t = c.Type;
    auto tipoMal = [&]() {
        return ErrorErp(3421, QStringLiteral("Error en Conversion de Tipo de Datos"), c.Name, 5003421);
    };
    if (Ado::EsTexto(t)) {
        QString s = v.metaType() == QMetaType::fromType<Importe>() ? v.value<Importe>().Texto(4)
                  : v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(Formato::FechaHoraLarga)
                  : v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Formato::FechaCorta)
                  : v.toString();
        if (c.DefinedSize > 0 && Texto::Caracteres(s) > c.DefinedSize)
            throw ErrorErp(Err::Desborde,
                           QStringLiteral("El texto es más largo que el campo %1 (%2 caracteres como máximo)")
                               .arg(c.Name).arg(c.DefinedSize),
                           c.Name);
        return s;
    }
    if (esImporte(t)) {
        bool ok = true;
        Importe i = v.metaType().id() == QMetaType::QString ? Importe::DesdeTexto(v.toString(), &ok) : Importe::Desde(v);
        if (!ok) throw tipoMal();
        if (v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty()) throw tipoMal();
        return QVariant::fromValue(i);
    }
    if (esEntero(t)) {
        if (v.metaType() == QMetaType::fromType<Importe>()) return QVariant(qlonglong(v.value<Importe>().Redondear(0).Diezmilesimos() / Importe::Escala));
        bool ok = false;
        if (v.metaType().id() == QMetaType::Double) return QVariant(qlonglong(std::llround(v.toDouble())));
        const qlonglong n = v.metaType().id() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toString().trimmed().toLongLong(&ok);
        if (!ok && v.metaType().id() != QMetaType::Bool) {
            const double d = v.toString().trimmed().toDouble(&ok);
            if (!ok) throw tipoMal();
            return QVariant(qlonglong(std::llround(d)));
        }
        return QVariant(n);
    }
    if (t == Ado::adBoolean) {
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("verdadero")) return QVariant(1);
            if (s == QLatin1String("false") || s == QLatin1String("falso")) return QVariant(0);
            bool ok = false;
            const int n = s.toInt(&ok);
            if (!ok) throw tipoMal();
            return QVariant(n != 0 ? 1 : 0);
        }
        return QVariant(v.toBool() ? 1 : 0);
    }
    if (t == Ado::adDouble || t == Ado::adSingle) {
        if (v.metaType() == QMetaType::fromType<Importe>()) return v.value<Importe>().ToDouble();
        bool ok = false;
        const double d = v.toString().trimmed().replace(',', '.').toDouble(&ok);
        if (!ok) throw tipoMal();
        return d;
    }
    if (Ado::EsFecha(t)) {
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return v;
        case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            QDateTime d = QDateTime::fromString(s, Formato::FechaHoraLarga);
            if (!d.isValid()) d = QDateTime(QDate::fromString(s, Formato::FechaCorta), QTime(0, 0));
            if (!d.isValid()) d = LeerFechaTexto(s);
            if (!d.isValid()) throw tipoMal();
            return d;
        }
        default: throw tipoMal();
        }
    }
    return v;
}

} // namespace RecordsetInterno

// ---------------------------------------------------------------- Campo

QString Campo::Name() const { return Info().Name; }
int Campo::Type() const { return Info().Type; }
int Campo::DefinedSize() const { return Info().DefinedSize; }
bool Campo::EsIdentidad() const { return Info().Identidad; }
const InfoCampo& Campo::Info() const { return rs_->Info(i_); }
QVariant Campo::Value() const { return rs_->Valor(i_); }

QVariant Campo::OriginalValue() const {
    auto& d = rs_->d();
    const qint64 f = rs_->FilaFisica();
    if (f < 0) throw sinFilaActual();
    auto it = d.originales.find(f);
    if (d.estados[size_t(f)] == Recordset::Estado::Nueva) return QVariant();
    return it == d.originales.end() ? d.valor(f, i_) : it->second[size_t(i_)];
}

void Campo::SetValue(const QVariant& v) {
    auto& d = rs_->d();
    if (!d.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite cambios"), Name(), 5003251);
    const qint64 f = rs_->FilaFisica();
    if (f < 0) throw sinFilaActual();
    QVariant nuevo = RecordsetInterno::Convertir(Info(), v);
    if (d.estados[size_t(f)] == Recordset::Estado::SinCambios) {
        std::vector<QVariant> orig(d.valores.begin() + f * d.nc(), d.valores.begin() + (f + 1) * d.nc());
        d.originales.emplace(f, std::move(orig));
        d.estados[size_t(f)] = Recordset::Estado::Modificada;
    }
    d.valor(f, i_) = std::move(nuevo);
}

QDate Campo::toDate() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

// ---------------------------------------------------------------- Recordset

void Recordset::Datos::reconstruirVista() {
    vista.clear();
    vista.reserve(size_t(filas()));
    for (qint64 f = 0; f < filas(); ++f)
        if (estados[size_t(f)] != Estado::Borrada && !enviadas[size_t(f)]) vista.push_back(f);
}

Recordset Recordset::Nuevo() {
    auto d = std::make_shared<Datos>();
    d->editable = true;
    return Recordset(d);
}

Recordset::Datos& Recordset::d() const {
    if (!d_) throw noEstablecido();
    return *d_;
}

int Recordset::FieldCount() const { return d().nc(); }

const InfoCampo& Recordset::Info(int i) const {
    auto& dd = d();
    if (i < 0 || i >= dd.nc())
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado."),
                       QString(), 5003265);
    return dd.campos[size_t(i)];
}

int Recordset::Indice(const QString& nombre) const {
    auto& dd = d();
    auto it = dd.exacto.constFind(nombre);
    if (it != dd.exacto.constEnd()) return *it;
    return dd.indice.value(nombre.toUpper(), -1);
}

Campo Recordset::Fields(int i) {
    Info(i);
    return Campo(this, i);
}

Campo Recordset::Fields(const QString& nombre) {
    const int i = Indice(nombre);
    if (i < 0)
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado: %1").arg(nombre),
                       QString(), 5003265);
    return Campo(this, i);
}

QVariant Recordset::Valor(int i) const {
    auto& dd = d();
    Info(i);
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    return dd.valor(f, i);
}

QVariant Recordset::Valor(const QString& nombre) const {
    const int i = Indice(nombre);
    if (i < 0)
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado: %1").arg(nombre),
                       QString(), 5003265);
    return Valor(i);
}

void Recordset::AgregarCampo(const InfoCampo& info) {
    auto& dd = d();
    if (dd.filas() > 0)
        throw ErrorErp(3219, QStringLiteral("No se pueden agregar campos a un recordset con filas"), QString(), 5003219);
    dd.agregarCampo(info);
}

qint64 Recordset::FilaFisica() const {
    auto& dd = d();
    if (dd.pos < 0 || dd.pos >= qint64(dd.vista.size())) return -1;
    return dd.vista[size_t(dd.pos)];
}

bool Recordset::Eof() const {
    auto& dd = d();
    return dd.pos >= qint64(dd.vista.size()) || dd.vista.empty();
}
bool Recordset::Bof() const {
    auto& dd = d();
    return dd.pos < 0 || dd.vista.empty();
}

namespace {
// Quita de la vista la fila actual si se borró; devuelve true si la quitó.
bool purgarActual(Recordset::Datos& d) {
    if (d.pos >= 0 && d.pos < qint64(d.vista.size()) &&
        d.estados[size_t(d.vista[size_t(d.pos)])] == Recordset::Estado::Borrada) {
        d.vista.erase(d.vista.begin() + d.pos);
        return true;
    }
    return false;
}
} // namespace

void Recordset::MoveFirst() {
    auto& dd = d();
    purgarActual(dd);
    dd.pos = 0;
}
void Recordset::MoveLast() {
    auto& dd = d();
    purgarActual(dd);
    dd.pos = qint64(dd.vista.size()) - 1;
    if (dd.vista.empty()) dd.pos = 0;
}
void Recordset::MoveNext() {
    auto& dd = d();
    if (Eof()) throw sinFilaActual();
    if (!purgarActual(dd)) ++dd.pos;
}
void Recordset::MovePrevious() {
    auto& dd = d();
    if (Bof()) throw sinFilaActual();
    purgarActual(dd);
    --dd.pos;
    if (dd.pos < -1) dd.pos = -1;
}
void Recordset::Move(qint64 n) {
    auto& dd = d();
    if (n == 0) return;
    purgarActual(dd);
    dd.pos = std::clamp<qint64>(dd.pos + n, -1, qint64(dd.vista.size()));
}

qint64 Recordset::RecordCount() const {
    auto& dd = d();
    qint64 n = qint64(dd.vista.size());
    if (dd.pos >= 0 && dd.pos < n && dd.estados[size_t(dd.vista[size_t(dd.pos)])] == Estado::Borrada) --n;
    return n;
}

qint64 Recordset::AbsolutePosition() const {
    auto& dd = d();
    if (dd.vista.empty() || dd.pos < 0) return Ado::adPosBOF;
    if (dd.pos >= qint64(dd.vista.size())) return Ado::adPosEOF;
    return dd.pos + 1;
}

void Recordset::SetAbsolutePosition(qint64 p) {
    auto& dd = d();
    purgarActual(dd);
    if (p < 1 || p > qint64(dd.vista.size()))
        throw ErrorErp(3001, QStringLiteral("Argumentos incorrectos, fuera del intervalo permitido o en conflicto con otros."),
                       QString(), 50003001);
    dd.pos = p - 1;
}

Recordset::Marcador Recordset::Bookmark() const {
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    return f;
}

void Recordset::SetBookmark(Marcador m) {
    auto& dd = d();
    purgarActual(dd);
    auto it = std::find(dd.vista.begin(), dd.vista.end(), m);
    if (it == dd.vista.end())
        throw ErrorErp(3001, QStringLiteral("El marcador no corresponde a una fila visible"), QString(), 50003001);
    dd.pos = it - dd.vista.begin();
}

// ---- orden y filtro

namespace {
int compararValores(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.metaType() == QMetaType::fromType<Importe>() || b.metaType() == QMetaType::fromType<Importe>()) {
        const Importe x = Importe::Desde(a), y = Importe::Desde(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less) return -1;
    if (o == QPartialOrdering::Greater) return 1;
    if (o == QPartialOrdering::Equivalent) return 0;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

struct Condicion {
    int campo = -1;
    QString op;
    QVariant valor;
};

// "Campo op valor [AND ...]": valores entre comillas simples o #fecha# o números.
std::vector<Condicion> leerCriterio(const Recordset& rs, const QString& criterio) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*\[?(\w+)\]?\s*(<=|>=|<>|=|<|>|\bLIKE\b)\s*('(?:[^']|'')*'|#[^#]*#|[-+]?[\d.]+|NULL)\s*(?:\bAND\b|$))"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<Condicion> res;
    QString resto = criterio;
    while (!resto.trimmed().isEmpty()) {
        auto m = re.match(resto);
        if (!m.hasMatch())
            throw ErrorErp(3001, QStringLiteral("Criterio de búsqueda inválido: %1").arg(criterio), QString(), 50003001);
        Condicion c;
        c.campo = rs.Indice(m.captured(1));
        if (c.campo < 0)
            throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("Campo no encontrado: %1").arg(m.captured(1)), QString(), 5003265);
        c.op = m.captured(2).toUpper();
        QString v = m.captured(3);
        if (v.startsWith('\'')) c.valor = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else if (v.startsWith('#')) c.valor = RecordsetInterno::LeerFechaTexto(v.mid(1, v.size() - 2));
        else if (v.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0) c.valor = QVariant();
        else {
            // Un número mal escrito ("1.2.3") es un criterio inválido, no un 0 que deja pasar todo.
            bool ok = false;
            if (v.contains('.')) c.valor = QVariant::fromValue(Importe::DesdeTexto(v, &ok));
            else c.valor = QVariant(v.toLongLong(&ok));
            if (!ok)
                throw ErrorErp(3001, QStringLiteral("Criterio de búsqueda inválido: %1 no es un número").arg(v), QString(),
                               50003001);
        }
        res.push_back(c);
        resto = resto.mid(m.capturedLength());
    }
    return res;
}

bool cumple(const Recordset::Datos& d, qint64 fila, const std::vector<Condicion>& cs) {
    for (const auto& c : cs) {
        const QVariant& v = d.valor(fila, c.campo);
        if (c.op == QLatin1String("LIKE")) {
            // "*" y "%" son comodines de cualquier texto; lo demás se compara tal cual.
            static const QRegularExpression comodin(QStringLiteral("[*%]"));
            const QStringList partes = c.valor.toString().split(comodin);
            QString patron;
            for (qsizetype i = 0; i < partes.size(); ++i) {
                if (i > 0) patron += QStringLiteral(".*");
                patron += QRegularExpression::escape(partes[i]);
            }
            QRegularExpression re(QStringLiteral("^") + patron + QStringLiteral("$"), QRegularExpression::CaseInsensitiveOption);
            if (v.isNull() || !re.match(v.toString()).hasMatch()) return false;
            continue;
        }
        if (c.valor.isNull()) {
            const bool igual = v.isNull();
            if ((c.op == QLatin1String("=") && !igual) || (c.op == QLatin1String("<>") && igual)) return false;
            continue;
        }
        if (v.isNull()) return false;
        QVariant valor = c.valor;
        if (v.metaType().id() == QMetaType::QString) valor = c.valor.toString();
        const int r = v.metaType().id() == QMetaType::QString
                          ? QString::compare(v.toString(), valor.toString(), Qt::CaseInsensitive)
                          : compararValores(v, valor);
        if (c.op == QLatin1String("=") && r != 0) return false;
        if (c.op == QLatin1String("<>") && r == 0) return false;
        if (c.op == QLatin1String("<") && r >= 0) return false;
        if (c.op == QLatin1String(">") && r <= 0) return false;
        if (c.op == QLatin1String("<=") && r > 0) return false;
        if (c.op == QLatin1String(">=") && r < 0) return false;
    }
    return true;
}

void aplicarVista(Recordset& rs) {
    auto& d = *rs.datos();
    d.reconstruirVista();
    if (d.filtro) {
        std::vector<qint64> v;
        const qint64 pos = d.pos;
        for (qint64 f : d.vista) {
            d.vista = {f};
            d.pos = 0;
            if (d.filtro(rs)) v.push_back(f);
        }
        d.vista = std::move(v);
        d.pos = pos;
    }
    if (!d.orden.trimmed().isEmpty()) {
        std::vector<std::pair<int, bool>> claves;
        for (const QString& parte : d.orden.split(',', Qt::SkipEmptyParts)) {
            const QStringList w = parte.simplified().split(' ');
            const int i = rs.Indice(w.value(0));
            if (i < 0)
                throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("Campo no encontrado: %1").arg(w.value(0)), QString(), 5003265);
            claves.emplace_back(i, w.value(1).compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0);
        }
        std::stable_sort(d.vista.begin(), d.vista.end(), [&](qint64 a, qint64 b) {
            for (auto [i, desc] : claves) {
                const int r = compararValores(d.valor(a, i), d.valor(b, i));
                if (r != 0) return desc ? r > 0 : r < 0;
            }
            return false;
        });
    }
    d.pos = 0;
}
} // namespace

void Recordset::SetSort(const QString& orden) {
    d().orden = orden;
    aplicarVista(*this);
}
QString Recordset::Sort() const { return d().orden; }

void Recordset::SetFilter(std::function<bool(const Recordset&)> pred) {
    d().filtro = std::move(pred);
    aplicarVista(*this);
}

void Recordset::SetFilter(const QString& criterio) {
    if (criterio.trimmed().isEmpty()) {
        SetFilter(std::function<bool(const Recordset&)>());
        return;
    }
    auto cs = leerCriterio(*this, criterio);
    SetFilter([cs](const Recordset& rs) { return cumple(*rs.datos(), rs.FilaFisica(), cs); });
}

void Recordset::Find(const QString& criterio, qint64 saltear, bool haciaAdelante) {
    auto& dd = d();
    const auto cs = leerCriterio(*this, criterio);
    purgarActual(dd);
    qint64 p = dd.pos + (haciaAdelante ? saltear : -saltear);
    if (haciaAdelante) {
        if (p < 0) p = 0;
        for (; p < qint64(dd.vista.size()); ++p)
            if (cumple(dd, dd.vista[size_t(p)], cs)) { dd.pos = p; return; }
        dd.pos = qint64(dd.vista.size());
    } else {
        if (p >= qint64(dd.vista.size())) p = qint64(dd.vista.size()) - 1;
        for (; p >= 0; --p)
            if (cumple(dd, dd.vista[size_t(p)], cs)) { dd.pos = p; return; }
        dd.pos = -1;
    }
}

// ---- edición

bool Recordset::Editable() const { return d().editable; }
void Recordset::SetEditable(bool e) { d().editable = e; }

void Recordset::AddNew() {
    auto& dd = d();
    if (!dd.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite altas"), QString(), 5003251);
    purgarActual(dd);
    const qint64 f = dd.agregarFila();
    dd.estados[size_t(f)] = Estado::Nueva;
    dd.vista.push_back(f);
    dd.pos = qint64(dd.vista.size()) - 1;
}

void Recordset::Delete() {
    auto& dd = d();
    if (!dd.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite bajas"), QString(), 5003251);
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    if (dd.estados[size_t(f)] == Estado::Nueva) {
        // Una fila que nunca llegó a la base simplemente desaparece.
        dd.estados[size_t(f)] = Estado::Borrada;
        dd.enviadas[size_t(f)] = true;
        return;
    }
    dd.estados[size_t(f)] = Estado::Borrada;
}

void Recordset::CancelUpdate() {
    auto& dd = d();
    const qint64 f = FilaFisica();
    if (f < 0) return;
    if (dd.estados[size_t(f)] == Estado::Nueva) {
        dd.estados[size_t(f)] = Estado::Borrada;
        dd.enviadas[size_t(f)] = true;
        purgarActual(dd);
        if (dd.pos >= qint64(dd.vista.size())) dd.pos = qint64(dd.vista.size()) - 1;
        return;
    }
    auto it = dd.originales.find(f);
    if (it != dd.originales.end()) {
        std::copy(it->second.begin(), it->second.end(), dd.valores.begin() + f * dd.nc());
        dd.originales.erase(it);
    }
    dd.estados[size_t(f)] = Estado::SinCambios;
}

void Recordset::CancelBatch() {
    auto& dd = d();
    for (qint64 f = 0; f < dd.filas(); ++f) {
        auto& e = dd.estados[size_t(f)];
        if (dd.enviadas[size_t(f)]) continue;
        if (e == Estado::Nueva) { e = Estado::Borrada; dd.enviadas[size_t(f)] = true; continue; }
        auto it = dd.originales.find(f);
        if (it != dd.originales.end()) {
            std::copy(it->second.begin(), it->second.end(), dd.valores.begin() + f * dd.nc());
        }
        e = Estado::SinCambios;
    }
    dd.originales.clear();
    aplicarVista(*this);
}

Recordset::Estado Recordset::EstadoFila() const {
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    return d().estados[size_t(f)];
}

bool Recordset::HayCambios() const {
    auto& dd = d();
    for (qint64 f = 0; f < dd.filas(); ++f)
        if (!dd.enviadas[size_t(f)] && dd.estados[size_t(f)] != Estado::SinCambios) return true;
    return false;
}

void Recordset::UpdateBatch() {
    if (!g_grabadorLote)
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay conexión para grabar el lote"),
                       QStringLiteral("Recordset.UpdateBatch"));
    g_grabadorLote->GrabarLote(*this);
}

QString Recordset::Tabla() const { return d().tabla; }
void Recordset::SetTabla(const QString& tabla) { d().tabla = tabla; }
QString Recordset::Base() const { return d().base; }
void Recordset::SetBase(const QString& base) { d().base = base; }
