#include "accounts/CargaGrillaCtaCte.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/HilosLectura.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include "platform/GrillaModelo.h"
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
#include <exception>

namespace {
// Filas que se escriben en cada tanda con el programa libre.
constexpr int FilasPorTanda = 2000;
// Filas completas que se piden por su ctacteid en una lectura; más que estas que falten, se lee el
// resumen entero de una vez.
constexpr int FilasPorLectura = 250;
constexpr int LecturaEntera = 5000;
// Filas de más que se leen arriba y abajo de las que se van a dibujar (un desplazamiento corto no
// vuelve a leer).
constexpr int MargenLectura = 100;

// Un valor verdadero de una columna lógica o de convenio ("1", "-1", "True").
bool VerdaderoCarga(const QVariant& v) {
    if (v.isNull()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || Importe::Desde(v) != Importe();
}

QString EnvolverCarga(const QString& columnas, const QString& sql) { return QStringLiteral("SELECT %1 FROM (%2) t").arg(columnas, sql); }

// Lo que se lee de las últimas filas en el orden por fecha: lo que las ordena.
QString ColumnasUltimas() { return QStringLiteral("Fecha, ctacteid, Haber, Numero"); }

// Debe - Haber de una fila leída.
Importe MovimientoCarga(const Recordset& rs, int iDebe, int iHaber) {
    return (iDebe >= 0 ? Importe::Desde(rs.Valor(iDebe)) : Importe()) - (iHaber >= 0 ? Importe::Desde(rs.Valor(iHaber)) : Importe());
}

// La suma exacta de una expresión de importes de las filas, en diezmilésimos (un entero en los dos
// motores).
QString SumaCarga(const QString& expresion) { return basLecturasCtaCte::SqlSumaDiezmilesimos(expresion); }
Importe SumaLeida(const QVariant& v) { return basLecturasCtaCte::ImporteDeDiezmilesimos(v); }

// Las cifras que muestra la ventana: ¿las mismas?
bool MismasCifras(const CargaGrillaCtaCte::Saldos& a, const CargaGrillaCtaCte::Saldos& b) {
    return a.inicial == b.inicial && a.final == b.final && a.aVencer == b.aVencer && a.convenios == b.convenios;
}
} // namespace

struct CargaGrillaCtaCte::LecturaClaves {
    basConexiones::Interruptor interruptor;
    std::atomic<bool> lista{false};
    std::optional<Claves> claves;
    std::exception_ptr error;
};

bool CargaGrillaCtaCte::EsImporteCarga(const QString& columna) {
    static const QStringList importes = {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"), QStringLiteral("Importe"),
                                         QStringLiteral("SaldoIni"), QStringLiteral("SaldoConv")};
    return importes.contains(columna, Qt::CaseInsensitive);
}

CargaGrillaCtaCte::CargaGrillaCtaCte(Grilla& g) : g_(g) {
    tanda_.setInterval(0);
    connect(&tanda_, &QTimer::timeout, this, [this] { Tanda(); });
    vigia_.setInterval(20);
    connect(&vigia_, &QTimer::timeout, this, [this] { Vigilar(); });
    arranque_.setSingleShot(true);
    arranque_.setInterval(0);
    connect(&arranque_, &QTimer::timeout, this, [this] { EmpezarPendientes(); });
    g_.viewport()->installEventFilter(this);
}

CargaGrillaCtaCte::~CargaGrillaCtaCte() { CortarClaves(); }

void CargaGrillaCtaCte::Vaciar() {
    tanda_.stop();
    CortarClaves();
    lotes_.clear();
    ubicacion_.clear();
    orden_.clear();
    escrita_.clear();
    saldos_.clear();
    ids_.clear();
    filaDeId_.clear();
    resumen_ = {};
    porIds_ = nullptr;
    escritas_ = siguiente_ = 0;
    cifras_ = {};
    g_.SetRows(std::min(1, g_.Rows()));
}

void CargaGrillaCtaCte::Estructura(const Recordset& rs, const QString& ocultas) {
    // Los títulos y las columnas, como los deja la carga de siempre (con un recordset sin filas).
    Recordset estructura = Recordset::Nuevo();
    for (int i = 0; i < rs.FieldCount(); ++i) estructura.AgregarCampo(rs.Info(i));
    basFunciones::Sn_CargarGrilla(g_, estructura, ocultas);
    importe_.assign(size_t(rs.FieldCount()), 0);
    logico_.assign(size_t(rs.FieldCount()), 0);
    for (int i = 0; i < rs.FieldCount(); ++i) {
        // Las columnas de importes de los resúmenes lo son también cuando el motor no dice su tipo
        // (una expresión en SQLite llega con el tipo de su valor).
        importe_[size_t(i)] = basFunciones::detalle::EsImporte(rs.Info(i)) || EsImporteCarga(rs.Info(i).Name);
        logico_[size_t(i)] = rs.Info(i).Type == Ado::adBoolean;
    }
    colSaldo_ = rs.Indice(QStringLiteral("Saldo"));
}

CargaGrillaCtaCte::Saldos CargaGrillaCtaCte::Correr(Recordset& rs, const Corrida& c) { return CorrerFilas(rs, c, orden_, &saldos_); }

CargaGrillaCtaCte::Saldos CargaGrillaCtaCte::CorrerFilas(Recordset& rs, const Corrida& c, const std::vector<int>& orden,
                                                        std::vector<Importe>* saldos) {
    Saldos s;
    const int n = int(rs.RecordCount());
    s.inicial = c.inicial;
    const int iIni = rs.Indice(QStringLiteral("SaldoIni")), iConv = rs.Indice(QStringLiteral("SaldoConv"));
    if (n > 0) {
        rs.MoveFirst();
        if (c.inicialDeLasFilas && iIni >= 0) s.inicial = Importe::Desde(rs.Valor(iIni));
        if (c.convenios && iConv >= 0) s.convenios = Importe::Desde(rs.Valor(iConv));
    }
    s.final = s.inicial;
    if (saldos) saldos->assign(size_t(n), Importe());
    const int iDebe = rs.Indice(QStringLiteral("Debe")), iHaber = rs.Indice(QStringLiteral("Haber"));
    const int iVto = rs.Indice(c.columnaVencimiento), iAVencer = rs.Indice(QStringLiteral("AVencer"));
    const int iConvenio = c.convenios ? rs.Indice(QStringLiteral("Convenio")) : -1;
    for (int k = 0; k < n; ++k) {
        rs.SetAbsolutePosition((orden.empty() ? k : orden[size_t(k)]) + 1);
        const Importe movimiento = MovimientoCarga(rs, iDebe, iHaber);
        s.final += movimiento;
        if (saldos) (*saldos)[size_t(k)] = s.final;
        if (iVto >= 0 && iAVencer >= 0 && !rs.Valor(iVto).isNull() && Importe::Desde(rs.Valor(iAVencer)) == Importe(1)) s.aVencer += movimiento;
        if (iConvenio >= 0 && VerdaderoCarga(rs.Valor(iConvenio))) s.convenios += movimiento;
    }
    if (n > 0) rs.MoveFirst();
    return s;
}

void CargaGrillaCtaCte::Mostrar(int n) {
    // Todas las filas, vacías: cada una recibe sus textos antes de dibujarse.
    escrita_.assign(size_t(n), 0);
    g_.SetRedraw(false);
    g_.SetRows(1 + n);
    g_.SetRedraw(true);
    if (n <= FilasDeUnaVez) EscribirTodas();
    if (!escrita_.empty()) basFunciones::detalle::PosicionarTrasCarga(g_, false, 0, QString(), false);
}

CargaGrillaCtaCte::Saldos CargaGrillaCtaCte::Cargar(Recordset rs, const QString& ocultas, const Corrida& c, const std::vector<int>* orden) {
    Vaciar();
    Estructura(rs, ocultas);
    const int n = int(rs.RecordCount());
    if (orden && int(orden->size()) == n) orden_ = *orden;
    const Saldos s = Correr(rs, c);
    lotes_.push_back(rs);
    ubicacion_.resize(size_t(n));
    for (int k = 0; k < n; ++k) ubicacion_[size_t(k)] = {0, Posicion(k)};
    Mostrar(n);
    if (escritas_ < n) tanda_.start();
    return s;
}

CargaGrillaCtaCte::Claves CargaGrillaCtaCte::LeerClaves(const basLecturasCtaCte::Sql& resumen, const basLecturasCtaCte::Sql& inicial,
                                                       const Corrida& c, const basLecturasCtaCte::Orden& orden,
                                                       const basConexiones::Interruptor& corte) {
    // El saldo inicial sumado de las filas, cuando el de la consulta salió de los totales guardados.
    Corrida corrida = c;
    if (!inicial.texto.isEmpty()) {
        corrida.inicial = SumaLeida(basLecturasCtaCte::Valor(inicial));
        corrida.inicialDeLasFilas = false;
    }
    // De todas las filas, solo lo que ordena y lo que suma.
    QString columnas = QStringLiteral("Fecha, ctacteid, Debe, Haber, Numero, %1, AVencer, Cancelado, SaldoIni").arg(c.columnaVencimiento);
    if (c.convenios) columnas += QStringLiteral(", SaldoConv, Convenio");
    Recordset rs = basConexiones::GetRs(EnvolverCarga(columnas, resumen.texto), resumen.valores);
    const int n = int(rs.RecordCount());
    // Un corte pedido mientras se leía no espera el resto.
    corte.Verificar();
    std::vector<int> posiciones;
    if (auto o = basLecturasCtaCte::OrdenEnMemoria(rs, orden)) posiciones = std::move(*o);
    corte.Verificar();
    Claves r;
    r.cifras = CorrerFilas(rs, corrida, posiciones, &r.saldos);
    r.ids.resize(size_t(n));
    r.filaDeId.reserve(n);
    const int iId = rs.Indice(QStringLiteral("ctacteid"));
    for (int k = 0; k < n; ++k) {
        rs.SetAbsolutePosition((posiciones.empty() ? k : posiciones[size_t(k)]) + 1);
        r.ids[size_t(k)] = rs.Valor(iId).toLongLong();
        r.filaDeId.insert(r.ids[size_t(k)], k);
    }
    return r;
}

basLecturasCtaCte::Sql CargaGrillaCtaCte::SqlCifras(const basLecturasCtaCte::Sql& filas, const Corrida& c) {
    // Cuántas son, su movimiento, lo que vence después y lo de convenios, con los saldos iniciales que
    // traen.
    const QString movimiento = QStringLiteral("COALESCE(Debe, 0) - COALESCE(Haber, 0)");
    const QString despues = QStringLiteral("CASE WHEN %1 IS NOT NULL AND AVencer = 1 THEN %2 END").arg(c.columnaVencimiento, movimiento);
    QString cifras = QStringLiteral("COUNT(*) AS Filas, %1 AS Movimiento, %2 AS AVencer, MAX(SaldoIni) AS SaldoIni")
                         .arg(SumaCarga(movimiento), SumaCarga(despues));
    if (c.convenios)
        cifras += QStringLiteral(", %1 AS Convenios, MAX(SaldoConv) AS SaldoConv")
                      .arg(SumaCarga(QStringLiteral("CASE WHEN COALESCE(Convenio, 0) <> 0 THEN %1 END").arg(movimiento)));
    return {EnvolverCarga(cifras, filas.texto), filas.valores};
}

basLecturasCtaCte::Sql CargaGrillaCtaCte::SqlUltimasPorFecha(const basLecturasCtaCte::Sql& resumen) {
    // El piso de la fecha no cambia lo que se encuentra (las filas de antes quedarían más atrás; si no
    // llegan a FilasDeUnaVez, se ordenan todas en el motor): con él, SQLite prefiere recorrer hacia
    // atrás el índice de la parte y la fecha también en una cuenta grande, en lugar de juntar las dos
    // ramas del período y ordenarlas.
    QVariantList valores = resumen.valores;
    valores << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    return {EnvolverCarga(ColumnasUltimas(), resumen.texto) + QStringLiteral(" WHERE Fecha >= ? ORDER BY Fecha DESC") +
                basConexiones::Limite(FilasDeUnaVez),
            valores};
}

std::vector<qint64> CargaGrillaCtaCte::UltimasClaves(const basLecturasCtaCte::Sql& resumen, const basLecturasCtaCte::Orden& orden) {
    auto ids = [](Recordset& rs, const std::vector<int>& posiciones) {
        std::vector<qint64> r;
        const int iId = rs.Indice(QStringLiteral("ctacteid"));
        for (int p : posiciones) {
            rs.SetAbsolutePosition(p + 1);
            r.push_back(rs.Valor(iId).toLongLong());
        }
        return r;
    };
    if (!orden.vencimiento && !orden.cancelados && !orden.carga) {
        // En el orden por fecha, las últimas FilasDeUnaVez por fecha nada más: el motor las encuentra
        // recorriendo hacia atrás el índice de la parte y la fecha, sin ordenar la cuenta entera. El
        // día de la más antigua puede tener más filas: las de ese día se leen todas (por su fecha
        // exacta) y las del final se ordenan en memoria con las claves de siempre.
        const basLecturasCtaCte::Sql ultimas = SqlUltimasPorFecha(resumen);
        Recordset cola = basConexiones::GetRs(ultimas.texto, ultimas.valores);
        if (cola.RecordCount() == FilasDeUnaVez) {
            cola.MoveLast();
            const QVariant dia = cola.Valor(0);
            QVariantList valores = resumen.valores;
            valores << dia;
            Recordset delDia = basConexiones::GetRs(EnvolverCarga(ColumnasUltimas(), resumen.texto) + QStringLiteral(" WHERE Fecha = ?"), valores);
            Recordset juntas = Recordset::Nuevo();
            for (int i = 0; i < cola.FieldCount(); ++i) juntas.AgregarCampo(cola.Info(i));
            QSet<qint64> delDiaEnLaCola;
            auto agregar = [&juntas](Recordset& rs) {
                juntas.AddNew();
                for (int i = 0; i < rs.FieldCount(); ++i) juntas.Fields(i).SetValue(rs.Valor(i));
            };
            for (cola.MoveFirst(); !cola.Eof(); cola.MoveNext()) {
                if (cola.Valor(0) == dia) delDiaEnLaCola.insert(cola.Valor(1).toLongLong());
                else agregar(cola);
            }
            for (delDia.MoveFirst(); !delDia.Eof(); delDia.MoveNext()) {
                delDiaEnLaCola.remove(delDia.Valor(1).toLongLong());
                agregar(delDia);
            }
            // (Si la lectura del día no trajo todas las de la cola, la cuenta cambió entre las dos: se
            // ordena en el motor.)
            const std::optional<std::vector<int>> o = delDiaEnLaCola.isEmpty() ? basLecturasCtaCte::OrdenEnMemoria(juntas, orden) : std::nullopt;
            if (o) {
                std::vector<int> alReves(o->rbegin(), o->rbegin() + std::min<size_t>(o->size(), FilasDeUnaVez));
                return ids(juntas, alReves);
            }
        }
    }
    // Las demás: el motor las ordena de la última para atrás.
    Recordset ultimas = basConexiones::GetRs(EnvolverCarga(QStringLiteral("Fecha, ctacteid"), resumen.texto) +
                                                 basLecturasCtaCte::SqlOrden(orden, true) + basConexiones::Limite(FilasDeUnaVez),
                                             resumen.valores);
    std::vector<int> enOrden(size_t(ultimas.RecordCount()));
    for (size_t j = 0; j < enOrden.size(); ++j) enOrden[j] = int(j);
    return ids(ultimas, enOrden);
}

std::optional<CargaGrillaCtaCte::Saldos> CargaGrillaCtaCte::CargarPorClaves(const basLecturasCtaCte::Sql& resumen, const Cifras& origen,
                                                                            ConsultaPorIds porIds, const QString& ocultas, const Corrida& c,
                                                                            const basLecturasCtaCte::Orden& orden) {
    Vaciar();
    // Las cifras de todas las filas, leídas al mismo tiempo que las últimas.
    const basLecturasCtaCte::Sql cifras =
        !origen.armadas.texto.isEmpty() ? origen.armadas : SqlCifras(origen.sumas.texto.isEmpty() ? resumen : origen.sumas, c);
    std::future<Recordset> leyendoCifras = LeerAparte(cifras.texto, cifras.valores);
    const std::vector<qint64> ultimas = UltimasClaves(resumen, orden);
    Recordset suma = leyendoCifras.get();
    const int n = suma.RecordCount() > 0 ? int(suma.Valor(0).toLongLong()) : 0;
    if (n == 0) return std::nullopt;
    Saldos s;
    s.inicial = c.inicialDeLasFilas ? Importe::Desde(suma.Valor(QStringLiteral("SaldoIni"))) : c.inicial;
    s.final = s.inicial + SumaLeida(suma.Valor(QStringLiteral("Movimiento")));
    s.aVencer = SumaLeida(suma.Valor(QStringLiteral("AVencer")));
    if (c.convenios) s.convenios = Importe::Desde(suma.Valor(QStringLiteral("SaldoConv"))) + SumaLeida(suma.Valor(QStringLiteral("Convenios")));

    const int m = std::min(n, int(ultimas.size()));
    saldos_.assign(size_t(n), Importe());
    ids_.assign(size_t(n), 0);
    ubicacion_.assign(size_t(n), Ubicacion{});
    for (int j = 0; j < m; ++j) {
        const int k = n - 1 - j;
        ids_[size_t(k)] = ultimas[size_t(j)];
        filaDeId_.insert(ids_[size_t(k)], k);
    }
    resumen_ = resumen;
    porIds_ = std::move(porIds);
    // Las filas completas de las que se ven primero; su saldo corrido se cuenta hacia atrás desde el
    // final.
    std::vector<int> filas;
    for (int j = 0; j < (n <= FilasDeUnaVez ? m : std::min(m, FilasFinales)); ++j) filas.push_back(n - 1 - j);
    LeerPorIds(filas);
    if (lotes_.empty()) return std::nullopt;
    Estructura(lotes_.front(), ocultas);
    Importe saldo = s.final;
    bool contadas = true;
    for (int k : filas) {
        const Ubicacion u = ubicacion_[size_t(k)];
        if (u.lote < 0) {
            contadas = false;   // la cuenta cambió entre las lecturas: los saldos, de las claves
            break;
        }
        saldos_[size_t(k)] = saldo;
        Recordset& rs = lotes_[size_t(u.lote)];
        rs.SetAbsolutePosition(u.fila + 1);
        saldo -= MovimientoCarga(rs, rs.Indice(QStringLiteral("Debe")), rs.Indice(QStringLiteral("Haber")));
    }
    // Las claves de las demás (con cifras de los totales guardados, siempre: las de las claves las
    // confirman o las corrigen). Se empiezan a leer en otro hilo cuando la grilla ya dibujó su primera
    // pantalla (o al primer vistazo del vigía, si no se dibuja), para no competir con ella; quien las
    // necesita antes las empieza y las espera.
    cifras_ = s;
    if (int(filas.size()) < n || !contadas || origen.Guardadas()) {
        clavesPendientes_ = PedidoClaves{origen.inicial, c, orden};
        // (Sin otro hilo, o con saldos sin contar, se leen ya.)
        if (!contadas || !LeerEnOtroHilo()) EsperarClaves();
    }
    Mostrar(int(ids_.size()));
    if (ClavesPorLlegar()) vigia_.start();
    return cifras_;
}

bool CargaGrillaCtaCte::LeerEnOtroHilo() {
    // Dentro de una transacción (que otra conexión no ve) o fuera del hilo de las ventanas, no.
    const bool enVentanas = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    return enVentanas && !basConexiones::HayTransaccion();
}

std::future<Recordset> CargaGrillaCtaCte::LeerAparte(const QString& sql, const QVariantList& valores) {
    if (!LeerEnOtroHilo())
        return std::async(std::launch::deferred, [sql, valores] { return basConexiones::GetRs(sql, valores); });
    return HilosLectura::Lanzar([sql, valores] {
        const basConexiones::Interruptor interruptor;
        basConexiones::ConInterruptor bajo(interruptor);
        return basConexiones::GetRs(sql, valores);
    });
}

void CargaGrillaCtaCte::EmpezarClaves(const basLecturasCtaCte::Sql& inicial, const Corrida& c, const basLecturasCtaCte::Orden& orden) {
    auto lectura = std::make_shared<LecturaClaves>();
    claves_ = lectura;
    const basLecturasCtaCte::Sql resumen = resumen_;
    auto leer = [lectura, resumen, inicial, c, orden] {
        try {
            lectura->claves = LeerClaves(resumen, inicial, c, orden, lectura->interruptor);
        } catch (...) {
            lectura->error = std::current_exception();
        }
        lectura->lista = true;
    };
    if (!LeerEnOtroHilo()) {
        leer();
        return;
    }
    hilo_ = HilosLectura::Lanzar([lectura, leer] {
        basConexiones::ConInterruptor bajo(lectura->interruptor);
        leer();
    });
}

void CargaGrillaCtaCte::EmpezarPendientes() {
    if (!clavesPendientes_) return;
    const PedidoClaves p = std::move(*clavesPendientes_);
    clavesPendientes_.reset();
    EmpezarClaves(p.inicial, p.corrida, p.orden);
}

void CargaGrillaCtaCte::EsperarClaves() {
    EmpezarPendientes();
    if (!claves_) return;
    vigia_.stop();
    if (hilo_.valid()) hilo_.get();
    const std::shared_ptr<LecturaClaves> lectura = std::move(claves_);
    claves_.reset();
    if (lectura->error) std::rethrow_exception(lectura->error);
    Claves& k = *lectura->claves;
    // Si la cuenta cambió entre las dos lecturas (o los totales guardados no estaban al día), valen
    // las claves: sus filas, sus saldos y sus cifras; lo ya escrito se vuelve a escribir.
    const bool otras = k.ids.size() != ids_.size() || !MismasCifras(k.cifras, cifras_);
    const size_t n = k.ids.size();
    ids_ = std::move(k.ids);
    saldos_ = std::move(k.saldos);
    filaDeId_ = std::move(k.filaDeId);
    // Las filas ya leídas se ubican por su id.
    ubicacion_.assign(n, Ubicacion{});
    for (int l = 0; l < int(lotes_.size()); ++l) Ubicar(l);
    if (!otras) return;
    cifras_ = k.cifras;
    escrita_.assign(n, 0);
    escritas_ = siguiente_ = 0;
    if (g_.Rows() != int(n) + 1) {
        g_.SetRedraw(false);
        g_.SetRows(1 + int(n));
        g_.SetRedraw(true);
    }
    g_.viewport()->update();
    if (alCorregir_) alCorregir_(cifras_);
}

void CargaGrillaCtaCte::Vigilar() {
    if (clavesPendientes_) {
        // La grilla no se dibujó todavía (otra solapa a la vista, ventana tapada): las claves igual.
        EmpezarPendientes();
        return;
    }
    if (!claves_) {
        vigia_.stop();
        return;
    }
    if (!claves_->lista) return;
    try {
        EsperarClaves();
    }
    ERP_MANEJAR(QStringLiteral("frmCtaCte.cmdData_Click"))
}

void CargaGrillaCtaCte::CortarClaves() {
    vigia_.stop();
    arranque_.stop();
    clavesPendientes_.reset();
    if (claves_ && !claves_->lista) claves_->interruptor.Cancelar();
    if (hilo_.valid()) hilo_.get();
    claves_.reset();
}

void CargaGrillaCtaCte::Ubicar(int l) {
    Recordset& lote = lotes_[size_t(l)];
    const int iId = lote.Indice(QStringLiteral("ctacteid"));
    for (int p = 0; p < int(lote.RecordCount()); ++p) {
        lote.SetAbsolutePosition(p + 1);
        auto it = filaDeId_.constFind(lote.Valor(iId).toLongLong());
        if (it != filaDeId_.cend() && it.value() < int(ubicacion_.size())) ubicacion_[size_t(it.value())] = {l, p};
    }
}

void CargaGrillaCtaCte::Leer(const std::vector<int>& filas) {
    auto faltantes = [&] {
        std::vector<int> f;
        for (int k : filas)
            if (k >= 0 && k < int(ubicacion_.size()) && ubicacion_[size_t(k)].lote < 0) f.push_back(k);
        return f;
    };
    std::vector<int> faltan = faltantes();
    if (faltan.empty() || !porIds_) return;
    // Las que no están entre las ya leídas se piden por su id: hacen falta las claves.
    if (ClavesPorLlegar()) {
        EsperarClaves();
        faltan = faltantes();
        if (faltan.empty()) return;
    }
    LeerPorIds(faltan);
}

void CargaGrillaCtaCte::LeerPorIds(const std::vector<int>& faltan) {
    auto ubicar = [this](const Recordset& lote) {
        lotes_.push_back(lote);
        Ubicar(int(lotes_.size()) - 1);
    };
    if (int(faltan.size()) > LecturaEntera) {
        ubicar(basConexiones::GetRs(resumen_.texto, resumen_.valores));
        return;
    }
    for (size_t i = 0; i < faltan.size(); i += FilasPorLectura) {
        QList<qint64> ids;
        for (size_t j = i; j < std::min(faltan.size(), i + FilasPorLectura); ++j) ids << ids_[size_t(faltan[j])];
        const basLecturasCtaCte::Sql s = porIds_(ids);
        ubicar(basConexiones::GetRs(s.texto, s.valores));
    }
}

void CargaGrillaCtaCte::EscribirFila(int k) {
    if (k < 0 || k >= int(escrita_.size()) || escrita_[size_t(k)]) return;
    const Ubicacion u = ubicacion_[size_t(k)];
    if (u.lote < 0) return;   // la fila ya no está en la base
    Recordset& rs = lotes_[size_t(u.lote)];
    rs.SetAbsolutePosition(u.fila + 1);
    QStringList celdas;
    const int campos = std::min(rs.FieldCount(), int(importe_.size()));
    celdas.reserve(campos);
    for (int i = 0; i < campos; ++i) {
        if (i == colSaldo_) {
            celdas << saldos_[size_t(k)].Formato();
            continue;
        }
        const QVariant v = rs.Valor(i);
        if (v.isNull()) celdas << QString();
        else if (importe_[size_t(i)]) celdas << Importe::Desde(v).Formato();
        else if (logico_[size_t(i)]) celdas << (v.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
        else celdas << Formato::Texto(v);
    }
    // Directo en el modelo: la fila se está por dibujar (o no se ve todavía).
    g_.Modelo()->filas.Escribir(size_t(k + 1)).celdas = std::move(celdas);
    escrita_[size_t(k)] = 1;
    ++escritas_;
}

void CargaGrillaCtaCte::Asegurar(int desde, int hasta) {
    if (escritas_ == int(escrita_.size())) return;
    desde = std::max(1, desde);
    hasta = std::min(hasta, int(escrita_.size()));
    std::vector<int> filas;
    for (int r = desde; r <= hasta; ++r)
        if (!escrita_[size_t(r - 1)]) filas.push_back(r - 1);
    Leer(filas);
    for (int k : filas) EscribirFila(k);
}

void CargaGrillaCtaCte::EscribirTodas() {
    Asegurar(1, int(escrita_.size()));
    tanda_.stop();
}

void CargaGrillaCtaCte::Completar() {
    // Quien recorre la grilla entera la quiere con las filas y los saldos de las claves.
    EsperarClaves();
    EscribirTodas();
}

void CargaGrillaCtaCte::Tanda() {
    const int n = int(escrita_.size());
    int hechas = 0;
    while (siguiente_ < n && hechas < FilasPorTanda) {
        if (!escrita_[size_t(siguiente_)]) {
            EscribirFila(siguiente_);
            ++hechas;
        }
        ++siguiente_;
    }
    if (escritas_ >= n || siguiente_ >= n) tanda_.stop();
}

bool CargaGrillaCtaCte::eventFilter(QObject* obj, QEvent* ev) {
    // Las claves que esperan la primera pantalla se empiezan a leer apenas termina de dibujarse.
    if (ev->type() == QEvent::Paint && obj == g_.viewport() && clavesPendientes_ && !arranque_.isActive()) arranque_.start();
    // Antes de dibujar, las filas a la vista (y unas de más, para desplazarse sin volver a leer)
    // reciben sus textos. Una falla no se muestra en medio del dibujo: se informa después.
    if (ev->type() == QEvent::Paint && obj == g_.viewport() && escritas_ < int(escrita_.size())) {
        const int arriba = g_.rowAt(0);
        int abajo = g_.rowAt(g_.viewport()->height() - 1);
        if (abajo < 0) abajo = g_.Modelo()->FilasVista() - 1;
        if (arriba >= 0) {
            try {
                const int margen = porIds_ ? MargenLectura : 0;
                Asegurar(arriba + 1 - margen, abajo + 1 + margen);
            } catch (...) {
                const std::exception_ptr e = std::current_exception();
                escrita_.assign(escrita_.size(), 1);   // no se vuelve a intentar en cada dibujo
                escritas_ = int(escrita_.size());
                QTimer::singleShot(0, this, [e] {
                    try {
                        std::rethrow_exception(e);
                    }
                    ERP_MANEJAR(QStringLiteral("frmCtaCte.fgrData_Paint"))
                });
            }
        }
    }
    return QObject::eventFilter(obj, ev);
}
