#include "accounts/CargaGrillaCtaCte.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Formato.h"
#include "platform/Grilla.h"
#include "platform/GrillaModelo.h"
#include <QEvent>
#include <algorithm>

namespace {
// Filas que se escriben en cada tanda con el programa libre.
constexpr int FilasPorTanda = 2000;

// Un valor verdadero de una columna lógica o de convenio ("1", "-1", "True").
bool VerdaderoCarga(const QVariant& v) {
    if (v.isNull()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || Importe::Desde(v) != Importe();
}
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
    rs_ = Recordset();
    orden_.clear();
    escrita_.clear();
    saldos_.clear();
    escritas_ = siguiente_ = 0;
    g_.SetRows(std::min(1, g_.Rows()));
}

CargaGrillaCtaCte::Saldos CargaGrillaCtaCte::Cargar(Recordset rs, const QString& ocultas, const Corrida& c, const std::vector<int>* orden) {
    Vaciar();
    // Los títulos y las columnas, como los deja la carga de siempre (con un recordset sin filas).
    Recordset estructura = Recordset::Nuevo();
    for (int i = 0; i < rs.FieldCount(); ++i) estructura.AgregarCampo(rs.Info(i));
    basFunciones::Sn_CargarGrilla(g_, estructura, ocultas);
    importe_.assign(size_t(rs.FieldCount()), 0);
    logico_.assign(size_t(rs.FieldCount()), 0);
    for (int i = 0; i < rs.FieldCount(); ++i) {
        // Las columnas de importes de los resumenes lo son también cuando el motor no dice su tipo
        // (una expresión en SQLite llega con el tipo de su valor).
        importe_[size_t(i)] = basFunciones::detalle::EsImporte(rs.Info(i)) || EsImporteCarga(rs.Info(i).Name);
        logico_[size_t(i)] = rs.Info(i).Type == Ado::adBoolean;
    }
    colSaldo_ = rs.Indice(QStringLiteral("Saldo"));

    // El saldo corrido, una sola pasada.
    Saldos s;
    s.final = c.inicial;
    const int n = int(rs.RecordCount());
    saldos_.assign(size_t(n), Importe());
    const int iDebe = rs.Indice(QStringLiteral("Debe")), iHaber = rs.Indice(QStringLiteral("Haber"));
    const int iVto = rs.Indice(c.columnaVencimiento), iAVencer = rs.Indice(QStringLiteral("AVencer"));
    const int iConvenio = c.convenios ? rs.Indice(QStringLiteral("Convenio")) : -1;
    orden_.clear();
    if (orden && int(orden->size()) == n) orden_ = *orden;
    for (int k = 0; k < n; ++k) {
        rs.SetAbsolutePosition(Posicion(k) + 1);
        const Importe movimiento = (iDebe >= 0 ? Importe::Desde(rs.Valor(iDebe)) : Importe()) -
                                   (iHaber >= 0 ? Importe::Desde(rs.Valor(iHaber)) : Importe());
        s.final += movimiento;
        saldos_[size_t(k)] = s.final;
        if (iVto >= 0 && iAVencer >= 0 && !rs.Valor(iVto).isNull() && Importe::Desde(rs.Valor(iAVencer)) == Importe(1)) s.aVencer += movimiento;
        if (iConvenio >= 0 && VerdaderoCarga(rs.Valor(iConvenio))) s.convenios += movimiento;
    }
    rs_ = rs;
    escrita_.assign(size_t(n), 0);

    // Todas las filas, vacías: cada una recibe sus textos antes de dibujarse.
    g_.SetRedraw(false);
    g_.SetRows(1 + n);
    g_.SetRedraw(true);
    if (n <= FilasDeUnaVez) Completar();
    if (n > 0) basFunciones::detalle::PosicionarTrasCarga(g_, false, 0, QString(), false);
    if (escritas_ < n) tanda_.start();
    return s;
}

void CargaGrillaCtaCte::EscribirFila(int k) {
    if (k < 0 || k >= int(escrita_.size()) || escrita_[size_t(k)]) return;
    rs_.SetAbsolutePosition(Posicion(k) + 1);
    QStringList celdas;
    const int campos = rs_.FieldCount();
    celdas.reserve(campos);
    for (int i = 0; i < campos; ++i) {
        if (i == colSaldo_) {
            celdas << saldos_[size_t(k)].Formato();
            continue;
        }
        const QVariant v = rs_.Valor(i);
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
    for (int r = desde; r <= hasta; ++r) EscribirFila(r - 1);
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
    if (escritas_ >= n) tanda_.stop();
}

bool CargaGrillaCtaCte::eventFilter(QObject* obj, QEvent* ev) {
    // Antes de dibujar, las filas a la vista reciben sus textos.
    if (ev->type() == QEvent::Paint && obj == g_.viewport() && escritas_ < int(escrita_.size())) {
        const int arriba = g_.rowAt(0);
        int abajo = g_.rowAt(g_.viewport()->height() - 1);
        if (abajo < 0) abajo = g_.Modelo()->FilasVista() - 1;
        if (arriba >= 0) Asegurar(arriba + 1, abajo + 1);
    }
    return QObject::eventFilter(obj, ev);
}
