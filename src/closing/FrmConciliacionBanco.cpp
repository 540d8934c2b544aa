/*
 * Shows the movements of one bank account against the balance of its last closing and lets the
 * user mark, close, match and print them. CargarCuenta is the centre: it fills the date, the
 * balances and the grid from the database, and both saving and closing end by calling it, so the
 * screen shows what was stored. GuardarMarcas and Cerrar read the grid row by row into lists of
 * ids and hand these to clsCajas, while ConciliarPlanilla changes the grid alone and needs a later
 * save. The text boxes are also state, because the last closing date and the opening balance are
 * read back from them.
 */
#include "closing/FrmConciliacionBanco.h"
#include "core/abm/basFuncionesEdicion.h"
#include "closing/ConciliacionPlanilla.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXls.h"
#include "treasury/clsCajas.h"
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Serves as registry key, object name and origin of error messages, so changing it also changes
// the name under which the window is opened.
const QString NombreConcBanco = QStringLiteral("FrmConciliacionBanco");
// Typed in the SubGrupo column, this word makes GuardarMarcas set the stored subgroup to NULL. An
// empty cell cannot do that job, since it means "leave as it is". The comparison is exact:
// "borrar" in lower case would be saved as an ordinary subgroup.
const QString SubGrupoBorrarBanco = QStringLiteral("BORRAR");
// El largo de SubGrupo en la tabla.
constexpr int LargoSubGrupoBanco = 50;

QLineEdit* CajaImporteConc(QWidget* padre, const QString& nombre, bool soloLectura) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(soloLectura);
    // La edición común de las cifras: lo escrito ("1.234,56", "1,234.56") se lee entero al dejar el cuadro.
    t->setProperty("Tag", QStringLiteral("N(-15,2)"));
    // The call receives only the box, so the format has to be in its Tag property by then.
    basFunciones::InstalarEdicion(t);
    return t;
}

} // namespace

// The factory builds a new window without a parent each time it is called.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(NombreConcBanco, [] { return new FrmConciliacionBanco(); });
}

// Widgets come first, then the connections that use them, and the first load comes last, because
// CargarCuenta writes to the date, the balances and the grid.
FrmConciliacionBanco::FrmConciliacionBanco(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreConcBanco);
    setWindowTitle(QStringLiteral("Conciliación de Bancos"));
    try {
        auto* raiz = new QVBoxLayout(this);
        auto* arriba = new QGridLayout();
        cuenta_ = new QComboBox(this);
        cuenta_->setObjectName(QStringLiteral("cmbCuenta"));
        cuenta_->setEditable(false);
        cuenta_->setMinimumWidth(340);
        cuenta_->installEventFilter(this);
        fecha_ = new QLineEdit(this);
        fecha_->setObjectName(QStringLiteral("txtFecha"));
        // Read-only because FechaUltimoCierre reads this text back as the date of the last
        // closing, which Cerrar compares with the new one.
        fecha_->setReadOnly(true);
        fecha_->setMaximumWidth(110);
        // The one amount the user can edit: what is typed here becomes the opening balance of the
        // grid. The two balances below are results and are built read-only.
        saldo_ = CajaImporteConc(this, QStringLiteral("txtSaldo"), false);
        saldo_->setMaximumWidth(140);
        auto etiqueta = [this](const QString& t, QWidget* buddy) {
            auto* l = new QLabel(t, this);
            l->setBuddy(buddy);
            return l;
        };
        arriba->addWidget(etiqueta(QStringLiteral("Cuenta"), cuenta_), 0, 0);
        arriba->addWidget(cuenta_, 0, 1);
        arriba->addWidget(etiqueta(QStringLiteral("Fecha"), fecha_), 0, 2);
        arriba->addWidget(fecha_, 0, 3);
        arriba->addWidget(etiqueta(QStringLiteral("Saldo"), saldo_), 0, 4);
        arriba->addWidget(saldo_, 0, 5);
        arriba->setColumnStretch(6, 1);
        raiz->addLayout(arriba);

        auto* marco = new QGroupBox(QStringLiteral("Movimientos"), this);
        auto* m = new QVBoxLayout(marco);
        grilla_ = new GrillaConciliacion(marco);
        m->addWidget(grilla_);
        raiz->addWidget(marco, 1);

        auto* saldos = new QHBoxLayout();
        porFecha_ = new QRadioButton(QStringLiteral("Ordenar por Fecha"), this);
        porFecha_->setObjectName(QStringLiteral("optFecha"));
        porConciliado_ = new QRadioButton(QStringLiteral("Ordenar por Conciliado"), this);
        porConciliado_->setObjectName(QStringLiteral("optConciliado"));
        porFecha_->setChecked(true);
        saldoTecnico_ = CajaImporteConc(this, QStringLiteral("txtSaldoTecnico"), true);
        saldoContable_ = CajaImporteConc(this, QStringLiteral("txtSaldoContable"), true);
        saldos->addWidget(porFecha_);
        saldos->addWidget(porConciliado_);
        saldos->addStretch(1);
        saldos->addWidget(etiqueta(QStringLiteral("Saldo Técnico"), saldoTecnico_));
        saldos->addWidget(saldoTecnico_);
        saldos->addWidget(etiqueta(QStringLiteral("Saldo Contable"), saldoContable_));
        saldos->addWidget(saldoContable_);
        raiz->addLayout(saldos);

        auto* fila = new QHBoxLayout();
        // The position of each text is its value in the enum Boton, which is also the index
        // CmdClick receives. A new button needs its text here and its value there in the same
        // place, before Botones.
        const char* textos[] = {"Aceptar", "Salir", "Cerrar Conciliación", "Imprimir", "Imprimir SubGrupo", "Conciliar Planilla",
                                "Imprimir Cierre Anterior"};
        for (int i = 0; i < Botones; ++i) {
            botones_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
            // All the buttons share this object name; the Index property tells them apart.
            botones_[i]->setObjectName(QStringLiteral("CmdData"));
            botones_[i]->setProperty("Index", i);
            connect(botones_[i], &QPushButton::clicked, this, [this, i] {
                try { CmdClick(i); }
                ERP_MANEJAR(NombreConcBanco + QStringLiteral(".CmdData_Click"))
            });
        }
        // The order on screen is set here and is independent of the enum; Salir goes apart, after
        // the stretch.
        for (int i : {Aceptar, CerrarConciliacion, Imprimir, ImprimirSubGrupo, ImprimirCierreAnterior, ConciliarPlanillaBoton})
            fila->addWidget(botones_[i]);
        fila->addStretch(1);
        fila->addWidget(botones_[Salir]);
        raiz->addLayout(fila);
        // Never shown: it is the target where the list of earlier closings leaves the chosen date.
        cierre_ = new QLineEdit(this);
        cierre_->setObjectName(QStringLiteral("txtCierre"));
        cierre_->hide();

        connect(grilla_, &GrillaConciliacion::Recalculado, this, [this] { MostrarSaldoTecnico(); });
        // The signal clicked comes from the user's action and not from setChecked, so
        // GuardarMarcas can move the option by code without sorting the grid a second time.
        connect(porFecha_, &QRadioButton::clicked, this, [this] {
            try { grilla_->OrdenarPorFecha(); }
            ERP_MANEJAR(NombreConcBanco + QStringLiteral(".OptOrden_Click"))
        });
        connect(porConciliado_, &QRadioButton::clicked, this, [this] {
            try { grilla_->OrdenarPorConciliado(); }
            ERP_MANEJAR(NombreConcBanco + QStringLiteral(".OptOrden_Click"))
        });
        // The signal activated also comes when the user picks the same account again, and does not
        // come from setCurrentIndex. That is why the constructor calls CargarCuenta itself after
        // choosing the first account.
        connect(cuenta_, &QComboBox::activated, this, [this] {
            try { CargarCuenta(); }
            ERP_MANEJAR(NombreConcBanco + QStringLiteral(".cmbCuenta_Click"))
        });
        // Runs on Enter or when the box loses the focus. If the amount cannot be read, SaldoCaja
        // throws before the grid is touched and the grid keeps its previous opening balance.
        connect(saldo_, &QLineEdit::editingFinished, this, [this] {
            try {
                grilla_->SetSaldoInicial(SaldoCaja(saldo_));
                grilla_->Recalcular();
            }
            ERP_MANEJAR(NombreConcBanco + QStringLiteral(".txtSaldo_LostFocus"))
        });

        resize(1000, 600);
        basFunciones::Sn_CargarCombo(
            *cuenta_, basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE TrabajaCon = 'BCO' ORDER BY Nombre")));
        // Without bank accounts the list stays empty, CuentaElegida gives 0 and the window opens
        // with no movements.
        if (cuenta_->count() > 0) {
            cuenta_->setCurrentIndex(0);
            CargarCuenta();
        }
        basGeneral::CentrarFormulario(this);
    }
    ERP_MANEJAR(NombreConcBanco + QStringLiteral(".Form_Load"))
}

bool FrmConciliacionBanco::eventFilter(QObject* o, QEvent* e) {
    // La lista abierta (su ventanita) no es dejar la lista.
    if (o == cuenta_ && e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        try { CargarCuenta(); }
        ERP_MANEJAR(NombreConcBanco + QStringLiteral(".cmbCuenta_LostFocus"))
    }
    // The event is passed on, not consumed, so the combo box still does its own focus handling.
    return QWidget::eventFilter(o, e);
}

qint64 FrmConciliacionBanco::CuentaElegida() const { return cuenta_->currentIndex() < 0 ? 0 : cuenta_->currentData().toLongLong(); }

QDate FrmConciliacionBanco::FechaUltimoCierre() const { return Formato::LeerFechaInicial(fecha_->text()); }

Importe FrmConciliacionBanco::SaldoCaja(QLineEdit* caja) const {
    // Leído entero, con la coma de miles o la decimal ("1,5" es 1.5, no 15).
    const Formato::Cifra c = Formato::LeerCifra(caja->text());
    // The exception stops the caller at once: in Cerrar no row has been gathered yet, and in the
    // printing case the report has not been asked for.
    if (!c.Bien()) throw ErrorErp(1, c.Aviso(QStringLiteral("El importe")), NombreConcBanco);
    return c.valor;
}

void FrmConciliacionBanco::MostrarSaldoTecnico() { saldoTecnico_->setText(grilla_->SaldoTecnico().Formato()); }

void FrmConciliacionBanco::CargarCuenta() {
    const qint64 cuenta = CuentaElegida();
    if (cuenta == 0) return;
    ClsPlanCuentas plan;
    QDateTime fecha;
    Importe saldo;
    // Date and balance come back through the first two arguments. Without a valid date the box is
    // left empty and the movements are asked for with a null QDate.
    plan.GetSaldoBanco(fecha, saldo, cuenta);
    const QDate dia = fecha.isValid() ? fecha.date() : QDate();
    fecha_->setText(dia.isValid() ? Formato::Fecha(dia) : QString());
    // Setting the text by code does not emit editingFinished, so the grid gets its opening balance
    // from the call to Cargar below and not through this box.
    saldo_->setText(saldo.Formato());
    grilla_->Cargar(clsCajas::getMovimientosBancarios(cuenta, dia), saldo);
    // El saldo de la contabilidad como número llano (sin separador de miles ni ceros de más).
    saldoContable_->setText(Formato::Texto(QVariant::fromValue(plan.GetSaldoContable(cuenta, Entorno::Ahora().date()))));
}

void FrmConciliacionBanco::GuardarMarcas() {
    // Graba las marcas (también antes de imprimir): el derecho del usuario que ingresó ahora.
    basUsuarios::ExigirDerecho(QStringLiteral("guardar la conciliación"), this);
    const qint64 cuenta = CuentaElegida();
    // With no account or an empty balance there is nothing loaded to save, and it returns without
    // a message.
    if (cuenta == 0 || saldo_->text().isEmpty()) return;
    // The option button is moved by hand after sorting, so that it matches the order the grid now
    // has.
    grilla_->OrdenarPorFecha();
    porFecha_->setChecked(true);
    GrillaConciliacion::Listas l;
    // AgregarALista puts the row in the lists of l; starting at FixedRows leaves the headings out.
    for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f) grilla_->AgregarALista(f, l);
    // With the option off, empty vectors replace the two cereal lists, so no cereal id is sent
    // even if the grid has such rows.
    const bool cereales = Opcion(QStringLiteral("ConciliacionCereales"));
    {
        // The marks and the subgroups are stored together or not at all: an exception in any
        // update leaves the block before Commit. The inner braces end the transaction before
        // CargarCuenta reads again.
        basConexiones::Transaccion tr;
        clsCajas::ActualizaConciliacion(l.conciliados, l.pendientes, false, cereales ? l.conCereal : std::vector<qint64>{},
                                        cereales ? l.pendientesCereal : std::vector<qint64>{}, Entorno::Ahora().date(), Importe());
        for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f) {
            // Cereal rows are skipped because these updates look up MovCajaDetalle by id, while
            // cereal ids travel in lists of their own.
            if (grilla_->EsCereal(f)) continue;
            const QString subgrupo = grilla_->TextMatrix(f, GrillaConciliacion::ColSubGrupo).trimmed();
            if (subgrupo.isEmpty()) continue;
            // Three outcomes for a cell: empty changes nothing, BORRAR clears the stored value,
            // and other text is saved cut to 50 characters, so one of 60 loses its last 10.
            if (subgrupo == SubGrupoBorrarBanco)
                basConexiones::Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET SubGrupo = NULL WHERE MovCajaDetalleId = ?"), {grilla_->Id(f)});
            else
                basConexiones::Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET SubGrupo = ? WHERE MovCajaDetalleId = ?"),
                                        {subgrupo.left(LargoSubGrupoBanco), grilla_->Id(f)});
        }
        tr.Commit();
    }
    CargarCuenta();
}

// Closes with the marks as they are on the grid, whether or not they were saved before. Each check
// returns before anything is written, and the subgroups are not stored here but in GuardarMarcas.
void FrmConciliacionBanco::Cerrar() {
    basUsuarios::ExigirDerecho(QStringLiteral("cerrar la conciliación"), this);
    const qint64 cuenta = CuentaElegida();
    if (cuenta == 0 || saldo_->text().isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("Debe mostrar los movimientos de la cuenta antes"), Dialogos::Exclamacion);
        return;
    }
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la Fecha de Cierre de Conciliación"));
    if (!r.aceptado) return;
    bool ok = false;
    const QDate cierre = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok) {
        Dialogos::Mensaje(QStringLiteral("Fecha mal ingresada"), Dialogos::Exclamacion);
        return;
    }
    const QDate ultima = FechaUltimoCierre();
    // The same day is refused too: after a closing on 31/03, the first date accepted is 01/04. If
    // the account was never closed, ultima is invalid and the comparison is skipped.
    if (ultima.isValid() && cierre <= ultima) {
        Dialogos::Mensaje(QStringLiteral("La fecha ingresada es menor a la ultima conciliación"), Dialogos::Exclamacion);
        return;
    }
    // The box is read again so that SaldoInicial, the base of the sum below, equals what the user
    // sees.
    grilla_->SetSaldoInicial(SaldoCaja(saldo_));
    grilla_->Recalcular();
    // Entran los renglones hasta el cierre (por su fecha o por su vencimiento); el saldo a la fecha
    // de cierre es el del último cierre más lo conciliado hasta ella, en cualquier orden de la grilla.
    const bool porVencimiento = Opcion(QStringLiteral("ConciliacionPorVencimiento"));
    GrillaConciliacion::Listas l;
    // Example: opening balance 1000, a reconciled debit of 500, a reconciled credit of 200 and a
    // pending credit of 50, all up to the closing date, give 1000 + 500 - 200 = 1300. The pending
    // row goes to its list but does not change the balance.
    Importe saldo = grilla_->SaldoInicial();
    for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f) {
        const QDate referencia = porVencimiento ? grilla_->Vencimiento(f) : grilla_->Fecha(f);
        // A row dated on the closing day itself enters. One without a valid reference date stays
        // out of both the lists and the balance.
        if (!referencia.isValid() || referencia > cierre) continue;
        grilla_->AgregarALista(f, l);
        if (!grilla_->Pendiente(f)) saldo += grilla_->Debe(f) - grilla_->Haber(f);
    }
    const bool cereales = Opcion(QStringLiteral("ConciliacionCereales"));
    // With cereals on, their lists are sent and the last amount is zero; with cereals off, the
    // lists are empty and that amount repeats the balance.
    clsCajas::CerrarConciliacion(cuenta, cierre, saldo, l.conciliados, l.pendientes, cereales ? l.conCereal : std::vector<qint64>{},
                                 cereales ? l.pendientesCereal : std::vector<qint64>{}, cereales ? Importe() : saldo);
    CargarCuenta();
}

// Works on the screen alone: the marks and groups it sets reach the database with GuardarMarcas,
// and are lost if the account is loaded again before that.
void FrmConciliacionBanco::ConciliarPlanilla() {
    if (saldo_->text().isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("Debe mostrar los movimientos de la cuenta antes"), Dialogos::Exclamacion);
        return;
    }
    const QString archivo = Dialogos::Archivo(QStringLiteral("Extracto del banco"), QString(),
                                              QStringLiteral("Planillas (*.xls;*.xlsx)|*.xls;*.xlsx|Todos (*.*)|*.*"));
    if (archivo.isEmpty()) return;
    // The answer decides two things: the group proposed (CH or TR) and the kind of matching used
    // by Conciliar.
    const bool cheques = Dialogos::Mensaje(QStringLiteral("Concilia cheques?"), Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi;
    const Dialogos::ResultadoEntrada g =
        cheques ? Dialogos::Entrada(QStringLiteral("Ingrese el nombr del grupo de cheques"), QStringLiteral("Grupo"), QStringLiteral("CH"))
                : Dialogos::Entrada(QStringLiteral("Ingrese el nombr del grupo de transferencias"), QStringLiteral("Grupo"), QStringLiteral("TR"));
    // Cancelling stops the whole process, but an empty name is accepted: the cells are then left
    // blank and GuardarMarcas keeps the stored subgroup.
    if (!g.aceptado) return;
    const QString grupo = g.texto.trimmed().left(LargoSubGrupoBanco);

    HojaLeida extracto;
    try {
        extracto = ConciliacionPlanilla::LeerExtracto(archivo);
    } catch (const ErrorXls& e) {
        Dialogos::Mensaje(e.Mensaje(), Dialogos::Exclamacion);
        return;
    }
    // The two vectors grow together: renglones[k] was taken from grid row filas[k]. With one
    // heading row, k = 4 is grid row 5.
    std::vector<ConciliacionPlanilla::Renglon> renglones;
    std::vector<int> filas;
    for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f) {
        renglones.push_back({grilla_->TextMatrix(f, GrillaConciliacion::ColFecha), grilla_->TextMatrix(f, GrillaConciliacion::ColCliente),
                             grilla_->TextMatrix(f, GrillaConciliacion::ColCheque), grilla_->Debe(f), grilla_->Haber(f)});
        filas.push_back(f);
    }
    const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(
        extracto, renglones, cheques ? ConciliacionPlanilla::Clase::Cheques : ConciliacionPlanilla::Clase::Transferencias);
    // Primero la copia con los resultados: si no se puede escribir, la grilla queda como estaba.
    try {
        ConciliacionPlanilla::GuardarCopia(archivo, extracto, r, ConciliacionPlanilla::NombreCopia(archivo));
    } catch (const std::exception& e) {
        Dialogos::Mensaje(QString::fromStdString(e.what()), Dialogos::Exclamacion);
        return;
    }
    // r.encontrados holds positions in renglones, which filas turns back into grid rows. The grid
    // must not be sorted between the gathering and this loop, or the marks would fall on other
    // rows. Rows without a match keep their mark and subgroup.
    for (int k : r.encontrados) {
        grilla_->SetPendiente(filas[size_t(k)], false);
        grilla_->SetTextMatrix(filas[size_t(k)], GrillaConciliacion::ColSubGrupo, grupo);
    }
    grilla_->Recalcular();
    Dialogos::Mensaje(ConciliacionPlanilla::MensajeFinal(r), Dialogos::Informacion);
}

void FrmConciliacionBanco::CmdClick(int boton) {
    const qint64 cuenta = CuentaElegida();
    switch (boton) {
    case Aceptar:
        GuardarMarcas();
        break;
    case Salir:
        close();
        break;
    case CerrarConciliacion:
        Cerrar();
        break;
    case Imprimir:
    case ImprimirSubGrupo: {
        if (cuenta == 0 || saldo_->text().isEmpty()) return;
        // The report call receives the account, the balances and the filters but no grid rows, so
        // the marks are saved first. Saving also reloads the account, so the balances passed below
        // are the reloaded ones.
        GuardarMarcas();
        bool solo = false;
        QString subgrupo;
        if (boton == Imprimir) {
            solo = Dialogos::Mensaje(QStringLiteral("Imprime sólo los cheques no ingresados?"), Dialogos::SiNo | Dialogos::Pregunta) ==
                   Dialogos::RespSi;
        } else {
            const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese subgrupo a imprimir"), QStringLiteral("Subgrupo"));
            // If the question is cancelled, subgrupo stays empty and the report is still produced.
            if (r.aceptado) subgrupo = r.texto.trimmed();
        }
        clsCajas::getConciliacionBancaria(cuenta, FechaUltimoCierre(), SaldoCaja(saldo_), SaldoCaja(saldoContable_), grilla_->SaldoTecnico(),
                                          cuenta_->currentText(), solo, subgrupo);
        break;
    }
    case ImprimirCierreAnterior: {
        if (cuenta == 0) return;
        // Cleared first so that closing the list without choosing leaves it empty and ends the
        // case; otherwise the date of an earlier print would be used again.
        cierre_->clear();
        // Names the box that receives the choice, so it goes before PG_Ayudas opens the list.
        basUsuarios::FijarObjetos({cierre_});
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT DISTINCT Fcierre AS f, Fcierre FROM MovCajaDetalle "
                                              "WHERE CuentaContableId = ? AND Fcierre IS NOT NULL ORDER BY Fcierre DESC"),
                               QStringLiteral("Cierres"), QStringLiteral("f#,Fecha"), QStringLiteral("f,Fcierre"), false, QString(), false, true,
                               {cuenta});
        const QString elegida = cierre_->text().trimmed();
        if (elegida.isEmpty()) return;
        bool ok = false;
        QDate dia = Formato::LeerFechaInicial(elegida, &ok);
        // Second attempt for a date in ISO form, such as 2024-03-31T00:00:00. If this fails as
        // well, dia is invalid and nothing is shown.
        if (!ok) dia = QDateTime::fromString(elegida, Qt::ISODate).date();
        if (dia.isValid()) clsCajas::getConciliacionBancariaCierre(cuenta, dia);
        break;
    }
    case ConciliarPlanillaBoton:
        ConciliarPlanilla();
        break;
    default:
        break;
    }
}
