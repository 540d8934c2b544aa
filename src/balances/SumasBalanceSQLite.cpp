#include "balances/SumasBalanceSQLite.h"
#include "core/base/ErrorErp.h"
#include "core/datos/FuncionesSQLite.h"
#include <QMutex>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace SumasBalanceSQLite {

namespace {

using Entero = __int128;

// Los registros de cotizaciones vivos, por clave.
struct RegistroCotizaciones {
    QMutex mutex;
    std::unordered_map<qint64, std::shared_ptr<const Dias>> porClave;
    std::atomic<qint64> ultima{0};
};
RegistroCotizaciones& Registro() {
    static RegistroCotizaciones r;
    return r;
}

constexpr Entero Millon = 1000000;

// Un importe del renglón en millonésimos.
Entero Millonesimos(sqlite3_value* v) { return basConexiones::MillonesimosSQLite(v); }

// Los bytes de un texto sin copiarlo (sqlite3_value_text le agregaría el cero del final).
const char* Bytes(sqlite3_value* v, size_t& n) {
    const void* b = sqlite3_value_blob(v);
    n = size_t(sqlite3_value_bytes(v));
    return b ? static_cast<const char*>(b) : "";
}

// a / b redondeado, mitad lejos de cero (b > 0).
Entero Dividir(Entero a, Entero b) {
    const Entero q = a / b, r = a % b;
    if (r == 0) return q;
    if ((r < 0 ? -r : r) * 2 >= b) return a < 0 ? q - 1 : q + 1;
    return q;
}

void Escribir(std::string& s, Entero v) {
    char buf[48];
    int n = 0;
    const bool negativo = v < 0;
    unsigned __int128 u = negativo ? (unsigned __int128)(-(v + 1)) + 1 : (unsigned __int128)v;
    do {
        buf[n++] = char('0' + int(u % 10));
        u /= 10;
    } while (u != 0);
    s += ' ';
    if (negativo) s += '-';
    while (n > 0) s += buf[--n];
}

// Un tramo: debe y haber.
struct Par {
    Entero debe = 0, haber = 0;
};

// Un código de la cuenta: el total, desde la fecha desde y sus renglones desde ella.
// En pesos en millonésimos; en dólares en unidades de 10^-18 (ya divididos: 16 cifras por debajo del
// centavo, así la suma de los cocientes de un año no se corre) que el final redondea una sola vez.
struct Codigo {
    bool nulo = true;
    std::string texto;
    Par total, desde;
    qint64 renglonesDesde = 0;
    // En dólares: los renglones del día en curso, en millonésimos, antes de dividirlos.
    char dia[10] = {};
    int largoDia = -1;
    bool diaDesde = false;
    Par delDia;
};

struct Estado {
    std::shared_ptr<const Dias> cotizaciones;   // nulo: en pesos
    std::vector<Codigo> codigos;
    size_t ultimo = 0;
    std::string sinCotizacion;
    bool fueraDeRango = false;   // un cociente o una suma en dólares que no cabe
};

// El día en curso de un código, dividido por las cotizaciones del día y sumado a sus tramos: el
// cociente de cada día no se redondea a las cifras de la suma (los 3.50 de tres días a 1050 suman
// 0.01, no 0.009999999999), solo a 10^-18.
void Volcar(Estado& e, Codigo& c) {
    if (c.largoDia < 0) return;
    const QByteArray dia = QByteArray::fromRawData(c.dia, c.largoDia);
    const auto it = e.cotizaciones->constFind(dia);
    bool sin = it == e.cotizaciones->cend() || it->empty();
    if (!sin)
        for (qint64 r : *it) sin = sin || r <= 0;
    if (sin) {
        const std::string d(c.dia, size_t(c.largoDia));
        if (e.sinCotizacion.empty() || d < e.sinCotizacion) e.sinCotizacion = d;
    } else {
        // (millonésimos × 10^16) / diezmilésimos = 10^-18 del cociente.
        constexpr Entero Escala = Entero(10000000000000000LL);
        for (qint64 r : *it) {
            Par q;
            if (__builtin_mul_overflow(c.delDia.debe, Escala, &q.debe) || __builtin_mul_overflow(c.delDia.haber, Escala, &q.haber)) {
                e.fueraDeRango = true;
                break;
            }
            q = Par{Dividir(q.debe, r), Dividir(q.haber, r)};
            for (Par* p : {&c.total, c.diaDesde ? &c.desde : nullptr})
                if (p && (__builtin_add_overflow(p->debe, q.debe, &p->debe) || __builtin_add_overflow(p->haber, q.haber, &p->haber)))
                    e.fueraDeRango = true;
        }
    }
    c.largoDia = -1;
    c.delDia = Par{};
}

Codigo& CodigoDe(Estado& e, sqlite3_value* v) {
    const bool nulo = sqlite3_value_type(v) == SQLITE_NULL;
    size_t n = 0;
    const char* t = nulo ? "" : Bytes(v, n);
    const auto es = [&](const Codigo& c) { return c.nulo == nulo && c.texto.size() == n && std::memcmp(c.texto.data(), t, n) == 0; };
    if (e.ultimo < e.codigos.size() && es(e.codigos[e.ultimo])) return e.codigos[e.ultimo];
    for (size_t i = 0; i < e.codigos.size(); ++i)
        if (es(e.codigos[i])) {
            e.ultimo = i;
            return e.codigos[i];
        }
    Codigo c;
    c.nulo = nulo;
    c.texto.assign(t, n);
    e.codigos.push_back(std::move(c));
    e.ultimo = e.codigos.size() - 1;
    return e.codigos.back();
}

// erp_sumas_balance(clave, fecha, desde, debe, haber, codigo): clave de las cotizaciones (0 en
// pesos), fecha (en dólares), si el renglón cae desde la fecha desde, debe, haber y código.
void Paso(sqlite3_context* ctx, int, sqlite3_value** a) {
    auto** lugar = static_cast<Estado**>(sqlite3_aggregate_context(ctx, sizeof(Estado*)));
    if (!lugar) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!*lugar) {
        auto e = std::make_unique<Estado>();
        if (const qint64 clave = sqlite3_value_int64(a[0]); clave != 0) {
            RegistroCotizaciones& r = Registro();
            QMutexLocker l(&r.mutex);
            const auto it = r.porClave.find(clave);
            if (it == r.porClave.end()) {
                sqlite3_result_error(ctx, "erp_sumas_balance: cotizaciones no registradas", -1);
                return;
            }
            e->cotizaciones = it->second;
        }
        *lugar = e.release();
    }
    Estado& e = **lugar;
    Codigo& c = CodigoDe(e, a[5]);
    const bool desde = sqlite3_value_int(a[2]) != 0;
    Entero debe = 0, haber = 0;
    try {
        debe = Millonesimos(a[3]);
        haber = Millonesimos(a[4]);
    } catch (const ErrorErp&) {
        basConexiones::SumaFueraDeRangoSQLite(ctx, "La suma del balance");
        return;
    }
    if (!e.cotizaciones) {
        c.total.debe += debe;
        c.total.haber += haber;
        if (desde) {
            c.desde.debe += debe;
            c.desde.haber += haber;
            ++c.renglonesDesde;
        }
        return;
    }
    if (desde) ++c.renglonesDesde;
    // En dólares: el día de la fecha ("yyyy-MM-dd hh:mm:ss" guardada como texto).
    size_t bytes = 0;
    const char* f = sqlite3_value_type(a[1]) == SQLITE_NULL ? "" : Bytes(a[1], bytes);
    const int largo = int(std::min<size_t>(10, bytes));
    if (c.largoDia != largo || c.diaDesde != desde || std::memcmp(c.dia, f, size_t(largo)) != 0) {
        Volcar(e, c);
        if (largo > 0) std::memcpy(c.dia, f, size_t(largo));
        c.largoDia = largo;
        c.diaDesde = desde;
    }
    c.delDia.debe += debe;
    c.delDia.haber += haber;
}

// Una línea por código: "C<largo>:<código>" (o "N" sin código), el total y desde la fecha desde
// (debe y haber de cada uno, en billonésimos) y los renglones desde esa fecha; al final
// "S<día>" con el primer día sin cotización.
void Final(sqlite3_context* ctx) {
    auto** lugar = static_cast<Estado**>(sqlite3_aggregate_context(ctx, 0));
    if (!lugar || !*lugar) {
        sqlite3_result_null(ctx);
        return;
    }
    std::unique_ptr<Estado> e(*lugar);
    *lugar = nullptr;
    // En billonésimos: los millonésimos en pesos; en dólares, los 10^-18 redondeados una vez.
    const auto billonesimos = [&e](Entero v) { return e->cotizaciones ? Dividir(v, Millon) : v * Millon; };
    std::string s;
    for (Codigo& c : e->codigos) {
        if (e->cotizaciones) Volcar(*e, c);
        if (c.nulo) s += 'N';
        else s += 'C' + std::to_string(c.texto.size()) + ':' + c.texto;
        for (const Par& p : {c.total, c.desde}) {
            Escribir(s, billonesimos(p.debe));
            Escribir(s, billonesimos(p.haber));
        }
        Escribir(s, c.renglonesDesde);
        s += '\n';
    }
    if (e->fueraDeRango) {
        basConexiones::SumaFueraDeRangoSQLite(ctx, "La suma del balance");
        return;
    }
    if (!e->sinCotizacion.empty()) s += 'S' + e->sinCotizacion + '\n';
    sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

void Instalar(sqlite3* db) {
    sqlite3_create_function_v2(db, "erp_sumas_balance", 6, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, Paso, Final, nullptr);
}

// Se instala en cada conexión SQLite que se abra.
[[maybe_unused]] const bool instalada = (basConexiones::AgregarFuncionesSQLite(Instalar), true);

// Un entero escrito en el texto desde `i` (saltea un espacio antes).
Entero LeerEntero(const QByteArray& t, qsizetype& i) {
    if (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && t[i] == '-') {
        negativo = true;
        ++i;
    }
    Entero v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') v = v * 10 + (t[i++] - '0');
    return negativo ? -v : v;
}

} // namespace

Cotizaciones::Cotizaciones(Dias dias) {
    RegistroCotizaciones& r = Registro();
    clave_ = ++r.ultima;
    QMutexLocker l(&r.mutex);
    r.porClave[clave_] = std::make_shared<const Dias>(std::move(dias));
}

Cotizaciones::~Cotizaciones() {
    RegistroCotizaciones& r = Registro();
    QMutexLocker l(&r.mutex);
    r.porClave.erase(clave_);
}

Dias LeerCotizaciones(const Recordset& cotizaciones) {
    Recordset r = cotizaciones;
    Dias dias;
    const int iFecha = r.Indice(QStringLiteral("Fecha")), iVenta = r.Indice(QStringLiteral("Venta"));
    for (r.MoveFirst(); r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        const QVariant fecha = r.Valor(iFecha);
        if (fecha.isNull()) continue;
        const QByteArray dia = fecha.toDateTime().isValid() ? fecha.toDateTime().toString(QStringLiteral("yyyy-MM-dd")).toLatin1()
                                                            : fecha.toString().left(10).toLatin1();
        const QVariant venta = r.Valor(iVenta);
        dias[dia].push_back(venta.isNull() ? 0 : Importe::Desde(venta).Diezmilesimos());
    }
    return dias;
}

void Leer(const QVariant& texto, const QVariant& cuenta, const basBalance::Lectura& l, std::vector<SumasBalance::Grupo>& grupos,
          QByteArray& sinCotizacion) {
    const QByteArray t = texto.toString().toUtf8();
    const bool conDesde = l.desdeAcumulado.isValid();
    qsizetype i = 0;
    while (i < t.size()) {
        if (t[i] == 'S') {
            const qsizetype fin = t.indexOf('\n', i);
            const QByteArray dia = t.mid(i + 1, fin - i - 1);
            if (sinCotizacion.isEmpty() || dia < sinCotizacion) sinCotizacion = dia;
            i = fin < 0 ? t.size() : fin + 1;
            continue;
        }
        SumasBalance::Grupo g;
        g.cuenta = cuenta;
        if (t[i] == 'C') {
            ++i;
            const qsizetype dos = t.indexOf(':', i);
            const qsizetype largo = t.mid(i, dos - i).toLongLong();
            g.codigo = QString::fromUtf8(t.mid(dos + 1, largo));
            i = dos + 1 + largo;
        } else {
            ++i;
        }
        SumasBalance::Tramo tramos[2];
        for (SumasBalance::Tramo& tr : tramos) {
            tr.debe.v = LeerEntero(t, i);
            tr.haber.v = LeerEntero(t, i);
        }
        const Entero renglonesDesde = LeerEntero(t, i);
        if (i >= t.size() || t[i] != '\n') throw ErrorErp::Negocio(QStringLiteral("La suma del balance no se pudo leer"));
        ++i;
        g.total = tramos[0];
        g.periodo = g.total;   // el período sale de la lectura desde su inicio
        g.acumulado = conDesde ? tramos[1] : g.total;
        g.conAcumulado = !conDesde || renglonesDesde > 0;
        grupos.push_back(std::move(g));
    }
}

} // namespace SumasBalanceSQLite
