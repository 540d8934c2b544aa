#include "accounts/CargaGrillaCtaCte.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include "platform/GrillaModelo.h"
#include <QEvent>
#include <algorithm>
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
} // namespace

bool CargaGrillaCtaCte::EsImporteCarga(const QString& columna) {
    static const QStringList importes = {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"), QStringLiteral("Importe"),
                                         QStringLiteral("SaldoIni"), QStringLiteral("SaldoConv")};
    return importes.contains(columna, Qt::CaseInsensitive);
}

CargaGrillaCtaCte::CargaGrillaCtaCte(Grilla& g) : g_(g) {
    tanda_.setInterval(0);
    connect(&tanda_, &QTimer::timeout, this, [this] { Tanda(); });
    g_.viewport()->installEventFilter(this);
}

CargaGrillaCtaCte::~CargaGrillaCtaCte() = default;

void CargaGrillaCtaCte::Vaciar() {
    tanda_.stop();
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

CargaGrillaCtaCte::Saldos CargaGrillaCtaCte::Correr(Recordset& rs, const Corrida& c) {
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
    saldos_.assign(size_t(n), Importe());
    const int iDebe = rs.Indice(QStringLiteral("Debe")), iHaber = rs.Indice(QStringLiteral("Haber"));
    const int iVto = rs.Indice(c.columnaVencimiento), iAVencer = rs.Indice(QStringLiteral("AVencer"));
    const int iConvenio = c.convenios ? rs.Indice(QStringLiteral("Convenio")) : -1;
    for (int k = 0; k < n; ++k) {
        rs.SetAbsolutePosition(Posicion(k) + 1);
        const Importe movimiento = (iDebe >= 0 ? Importe::Desde(rs.Valor(iDebe)) : Importe()) -
                                   (iHaber >= 0 ? Importe::Desde(rs.Valor(iHaber)) : Importe());
        s.final += movimiento;
        saldos_[size_t(k)] = s.final;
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
    if (n <= FilasDeUnaVez) Completar();
    if (n > 0) basFunciones::detalle::PosicionarTrasCarga(g_, false, 0, QString(), false);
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

std::optional<CargaGrillaCtaCte::Saldos> CargaGrillaCtaCte::CargarPorClaves(const basLecturasCtaCte::Sql& resumen, ConsultaPorIds porIds,
                                                                            const QString& ocultas, const Corrida& c,
                                                                            const basLecturasCtaCte::Orden& orden) {
    Vaciar();
    // Primero, de todas las filas, solo lo que ordena y lo que suma.
    QString columnas = QStringLiteral("Fecha, ctacteid, Debe, Haber, Numero, %1, AVencer, Cancelado, SaldoIni").arg(c.columnaVencimiento);
    if (c.convenios) columnas += QStringLiteral(", SaldoConv, Convenio");
    Recordset claves = basConexiones::GetRs(EnvolverCarga(columnas, resumen.texto), resumen.valores);
    const int n = int(claves.RecordCount());
    if (n == 0) return std::nullopt;
    if (auto o = basLecturasCtaCte::OrdenEnMemoria(claves, orden)) orden_ = std::move(*o);
    const Saldos s = Correr(claves, c);
    ids_.resize(size_t(n));
    const int iId = claves.Indice(QStringLiteral("ctacteid"));
    for (int k = 0; k < n; ++k) {
        claves.SetAbsolutePosition(Posicion(k) + 1);
        ids_[size_t(k)] = claves.Valor(iId).toLongLong();
        filaDeId_.insert(ids_[size_t(k)], k);
    }
    orden_.clear();   // las filas completas se ubican por su id
    ubicacion_.assign(size_t(n), Ubicacion{});
    resumen_ = resumen;
    porIds_ = std::move(porIds);
    Estructura(basConexiones::GetRs(EnvolverCarga(QStringLiteral("*"), resumen.texto) + QStringLiteral(" WHERE 1 = 0"), resumen.valores), ocultas);
    Mostrar(n);
    return s;
}

void CargaGrillaCtaCte::Leer(const std::vector<int>& filas) {
    std::vector<int> faltan;
    for (int k : filas)
        if (k >= 0 && k < int(ubicacion_.size()) && ubicacion_[size_t(k)].lote < 0) faltan.push_back(k);
    if (faltan.empty() || !porIds_) return;
    auto ubicar = [this](Recordset lote) {
        const int l = int(lotes_.size());
        lotes_.push_back(lote);
        const int iId = lote.Indice(QStringLiteral("ctacteid"));
        int p = 0;
        for (lote.MoveFirst(); lote.RecordCount() > 0 && !lote.Eof(); lote.MoveNext(), ++p) {
            auto it = filaDeId_.constFind(lote.Valor(iId).toLongLong());
            if (it != filaDeId_.cend()) ubicacion_[size_t(it.value())] = {l, p};
        }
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
    g_.Modelo()->filas[size_t(k + 1)].celdas = std::move(celdas);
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

void CargaGrillaCtaCte::Completar() {
    Asegurar(1, int(escrita_.size()));
    tanda_.stop();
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
