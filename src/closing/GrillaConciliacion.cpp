#include "closing/GrillaConciliacion.h"
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include <QFont>

namespace {

constexpr int TeclaF3Conc = 114;
constexpr int TeclaF11Conc = 122;
const QString SubGrupoNuevo = QStringLiteral("NUEVO");
const QString FormatoImporteConc = QStringLiteral("##,###,##0.00");

constexpr qint64 MsPorDiaConc = 86400000;

// "dd/MM/yyyy" armado a mano: en una cuenta de cientos de miles de renglones, el formato general de
// fechas pesa en la carga.
QString TextoDiaConc(const QDate& d) {
    QString t(10, QLatin1Char('/'));
    auto dos = [&t](int pos, int n) {
        t[pos] = QLatin1Char(char('0' + n / 10));
        t[pos + 1] = QLatin1Char(char('0' + n % 10));
    };
    dos(0, d.day());
    dos(3, d.month());
    dos(6, d.year() / 100 % 100);
    dos(8, d.year() % 100);
    return t;
}

QString TextoFechaConc(const QVariant& v) {
    if (v.isNull()) return QString();
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return d.isValid() ? TextoDiaConc(d) : Formato::Texto(v).left(10);
}

/// La fecha de la columna `i` de la fila actual. Con `directa`, del valor guardado (día juliano, sin
/// armar la fecha con hora local, que es lo que más cuesta al cargar); si no se puede, del valor.
QString FechaDeFilaConc(const Recordset& rs, int i, bool directa) {
    if (directa) {
        qint64 v = 0;
        bool nulo = false;
        if (rs.ValorComparable(i, v, nulo) && v >= 0) return nulo ? QString() : TextoDiaConc(QDate::fromJulianDay(v / MsPorDiaConc));
    }
    return TextoFechaConc(rs.Valor(i));
}

bool EsFechaConc(const QVariant& v) { return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate; }

} // namespace

GrillaConciliacion::GrillaConciliacion(QWidget* padre) : Grilla(padre) {
    setObjectName(QStringLiteral("fgrData"));
    SetCols(Columnas);
    SetRows(1);
    SetFixedRows(1);
    SetFixedCols(0);
    const char* titulos[] = {"Id", "Fecha", "Cliente", "Nro Cheque", "Vencimiento", "Debe", "Haber", "Saldo", "No Ingreso", "SubGrupo", "Nro Asiento"};
    const char* claves[] = {"movcajadetalleid", "Fecha", "Cliente", "nrocheque", "Fvto", "Debe", "Haber", "Saldo", "NoIngreso", "SubGrupo", "NroAsiento"};
    const int anchos[] = {0, 1550, 3500, 1500, 1700, 1900, 1900, 1900, 1300, 1900, 1600};
    for (int c = 0; c < Columnas; ++c) {
        SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        SetColKey(c, QLatin1String(claves[c]));
        SetColWidth(c, anchos[c]);
    }
    SetColHidden(ColId, true);
    for (int c : {ColDebe, ColHaber, ColSaldo}) SetColAlignment(c, DerechaCentro);
    SetColFormat(ColDebe, FormatoImporteConc);
    SetColFormat(ColHaber, FormatoImporteConc);
    // Los importes son columnas de cifras: la edición común, leída entera al tomar la celda.
    for (int c : {ColDebe, ColHaber}) SetColData(c, QStringLiteral("N(-15,2)"));
    SetColDataType(ColMarca, Booleano);
    SetColComboList(ColSubGrupo, QStringLiteral("|NUEVO|BORRAR"));
    SetEditable(EditaTecladoMouse);
    SetFontSize(12);
    // Maximizada la ventana, las columnas crecen con ella: el cliente ("6-EMPRESA PROVINCIAL DE LA
    // ENERGIA") se lee entero en lugar de cortarse con lugar libre a la derecha.
    SetAnchoConLaVentana(true);
    connect(this, &Grilla::KeyDown, this, [this](int& tecla, int shift) {
        try { KeyDownGrilla(tecla, shift); }
        ERP_MANEJAR(QStringLiteral("FrmConciliacionBanco.fgrData_KeyDown"))
    });
    connect(this, &Grilla::AfterEdit, this, [this](int fila, int col) {
        try { AfterEditGrilla(fila, col); }
        ERP_MANEJAR(QStringLiteral("FrmConciliacionBanco.fgrData_AfterEdit"))
    });
    connect(this, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
        // Las fechas escritas se leen enteras: una que no existe ("31/02/2026") se dice y la celda sigue
        // con la que tenía (el cierre elige los renglones por esta fecha).
        if (col == ColFecha || col == ColVto) {
            try { CeldasFecha::Validar(*this, fila, col, cancelar); }
            ERP_MANEJAR(QStringLiteral("FrmConciliacionBanco.fgrData_ValidateEdit"))
            return;
        }
        // Los importes solo con números.
        if (col != ColDebe && col != ColHaber) return;
        // Leído entero, con la coma de miles o la decimal ("150,50" es 150.50, no 15050).
        bool ok = false;
        const Importe i = Formato::LeerNumero(EditText(), &ok);
        if (!ok) {
            cancelar = true;
            Dialogos::Mensaje(QStringLiteral("Debe ingresar un valor numerico"), Dialogos::Exclamacion);
            return;
        }
        SetEditText(i.Texto(2));
    });
    connect(this, &Grilla::Click, this, [this] {
        try {
            if (Row() >= FixedRows() && Col() == ColMarca) ClicMarca(Row());
        }
        ERP_MANEJAR(QStringLiteral("FrmConciliacionBanco.fgrData_Click"))
    });
    connect(this, &Grilla::DblClick, this, [this] {
        try {
            // La casilla ya cambia con cada clic: el doble clic da vuelta la marca en las otras columnas.
            if (Row() >= FixedRows() && Col() != ColMarca) InvertirMarca(Row());
        }
        ERP_MANEJAR(QStringLiteral("FrmConciliacionBanco.fgrData_DblClick"))
    });
}

void GrillaConciliacion::Cargar(Recordset rs, const Importe& saldoInicial) {
    saldoInicial_ = saldoInicial;
    SetRedraw(false);
    SetRows(1);
    QStringList subgrupos;
    QString lista;
    // El saldo corrido se calcula al cargar: los pendientes quedan sin saldo.
    Importe b = saldoInicial_;
    if (!rs.IsNothing() && rs.RecordCount() > 0) {
        rs.MoveFirst();
        const bool fechaDirecta = EsFechaConc(rs.Valor(1)), vtoDirecto = EsFechaConc(rs.Valor(4));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString subgrupo = rs.Valor(9).toString().trimmed();
            const Importe debe = Importe::Desde(rs.Valor(5)), haber = Importe::Desde(rs.Valor(6));
            const bool pendiente = rs.Valor(8).toInt() == 1;
            if (!pendiente) b += debe - haber;
            AgregarFila({rs.Valor(0).toString(), FechaDeFilaConc(rs, 1, fechaDirecta), rs.Valor(2).toString(), rs.Valor(3).toString(),
                         FechaDeFilaConc(rs, 4, vtoDirecto), debe.Texto(2), haber.Texto(2), pendiente ? QString() : b.Formato(),
                         pendiente ? QStringLiteral("1") : QStringLiteral("0"), subgrupo, rs.Valor(10).toString()});
            // Cada subgrupo una vez: se saltea el que ya está dentro de la lista (sin distinguir mayúsculas).
            if (!subgrupo.isEmpty() && !lista.contains(subgrupo, Qt::CaseInsensitive)) {
                subgrupos << subgrupo;
                lista = subgrupos.join(QLatin1Char('|'));
            }
        }
    }
    SetColComboList(ColSubGrupo, lista + QStringLiteral("|NUEVO|BORRAR"));
    SetRedraw(true);
    saldoTecnico_ = b;
    emit Recalculado();
}

void GrillaConciliacion::Recalcular() {
    // Sin avisar a la vista celda por celda: una sola vez al final.
    const bool dibujando = Redraw();
    if (dibujando) SetRedraw(false);
    Importe b = saldoInicial_;
    for (int f = FixedRows(); f < Rows(); ++f) {
        if (Pendiente(f)) {
            SetTextMatrix(f, ColSaldo, QString());
        } else {
            b += Debe(f) - Haber(f);
            SetTextMatrix(f, ColSaldo, b.Formato());
        }
    }
    if (dibujando) SetRedraw(true);
    saldoTecnico_ = b;
    emit Recalculado();
}

bool GrillaConciliacion::Pendiente(int fila) const {
    const QString t = TextMatrix(fila, ColMarca).trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

void GrillaConciliacion::SetPendiente(int fila, bool pendiente) {
    SetTextMatrix(fila, ColMarca, pendiente ? QStringLiteral("1") : QStringLiteral("0"));
}

void GrillaConciliacion::ClicMarca(int fila) {
    if (fila < FixedRows() || fila >= Rows()) return;
    SetPendiente(fila, Pendiente(fila));
    Recalcular();
}

void GrillaConciliacion::InvertirMarca(int fila) {
    if (fila < FixedRows() || fila >= Rows()) return;
    SetPendiente(fila, !Pendiente(fila));
    Recalcular();
}

void GrillaConciliacion::OrdenarPorFecha() {
    Sort(ColId, NumericoAscendente);
    Recalcular();
}

void GrillaConciliacion::OrdenarPorConciliado() {
    Sort(ColMarca, NumericoAscendente);
    Recalcular();
}

qint64 GrillaConciliacion::Id(int fila) const { return TextMatrix(fila, ColId).toLongLong(); }
Importe GrillaConciliacion::Debe(int fila) const { return Importe::DesdeTexto(TextMatrix(fila, ColDebe)); }
Importe GrillaConciliacion::Haber(int fila) const { return Importe::DesdeTexto(TextMatrix(fila, ColHaber)); }
// La celda tiene la fecha que escribió la carga o la que tomó la regla de la celda: se lee entera.
QDate GrillaConciliacion::Fecha(int fila) const { return Formato::LeerFecha(TextMatrix(fila, ColFecha)); }
QDate GrillaConciliacion::Vencimiento(int fila) const { return Formato::LeerFecha(TextMatrix(fila, ColVto)); }
bool GrillaConciliacion::EsCereal(int fila) const { return TextMatrix(fila, ColCheque) == Cereales; }

void GrillaConciliacion::AgregarALista(int fila, Listas& l) const {
    // Pendiente solo la marca "1" exacta; cualquier otra cuenta como conciliada.
    const bool pendiente = TextMatrix(fila, ColMarca).trimmed() == QLatin1String("1");
    if (EsCereal(fila))
        (pendiente ? l.pendientesCereal : l.conCereal).push_back(Id(fila));
    else
        (pendiente ? l.pendientes : l.conciliados).push_back(Id(fila));
}

void GrillaConciliacion::KeyDownGrilla(int& tecla, int shift) {
    Q_UNUSED(shift)
    if (tecla == TeclaF11Conc) {
        tecla = 0;
        Buscar(false);
    } else if (tecla == TeclaF3Conc) {
        tecla = 0;
        Buscar(true);
    }
}

bool GrillaConciliacion::Coincide(int fila, int col, const QString& buscado) const {
    QString t = TextMatrix(fila, col);
    if (col == ColDebe || col == ColHaber || col == ColSaldo) t.remove(QLatin1Char(','));
    return t.contains(buscado, Qt::CaseInsensitive);
}

void GrillaConciliacion::Buscar(bool siguiente) {
    const int col = Col() < 0 ? ColCliente : Col();
    if (!siguiente) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el valor buscado en ") + TextMatrix(0, col));
        if (!r.aceptado || r.texto.isEmpty()) return;
        buscado_ = r.texto;
    }
    if (buscado_.isEmpty()) return;
    QString buscado = buscado_;
    if (col == ColDebe || col == ColHaber || col == ColSaldo) buscado.remove(QLatin1Char(','));
    const int primera = FixedRows();
    const int desde = siguiente ? std::max(Row() + 1, primera) : primera;
    int hallada = -1;
    for (int f = desde; f < Rows() && hallada < 0; ++f)
        if (Coincide(f, col, buscado)) hallada = f;
    for (int f = primera; f < desde && hallada < 0; ++f)
        if (Coincide(f, col, buscado)) hallada = f;
    if (hallada < 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentra el valor ingresado"), Dialogos::Informacion);
        return;
    }
    Select(hallada, col);
    SetTopRow(hallada);
}

void GrillaConciliacion::AfterEditGrilla(int fila, int col) {
    if (fila < FixedRows()) return;
    if (col == ColMarca) {
        ClicMarca(fila);
    } else if (col == ColDebe || col == ColHaber) {
        Recalcular();
    } else if (col == ColSubGrupo && TextMatrix(fila, col) == SubGrupoNuevo) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el nombre del nuevo subgrupo"), QStringLiteral("Subgrupo"));
        const QString nombre = r.aceptado ? r.texto.trimmed() : QString();
        SetTextMatrix(fila, col, nombre);
        if (!nombre.isEmpty()) {
            // El nuevo va antes de "NUEVO|BORRAR", que quedan al final de la lista.
            QStringList items = ColComboList(ColSubGrupo).split(QLatin1Char('|'));
            items.insert(std::max<qsizetype>(0, items.size() - 2), nombre);
            if (items.value(0).isEmpty() && items.size() > 3) items.removeFirst();
            SetColComboList(ColSubGrupo, items.join(QLatin1Char('|')));
        }
    }
}
