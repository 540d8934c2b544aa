/*
 * Lets a user load one accounting entry into four grids (journal, current account, VAT and
 * factory), edit the rows by hand and save them together. Buscar reads the entry through ctacte_
 * into GrillaArreglo models, LlenarGrilla shows them, and Grabar reads the grids back with
 * LeerGrilla and sends them to ctacte_. Cells that hold ids are filled through a floating frame:
 * AbrirIngreso, then BuscarIngreso, then AceptarIngreso. What was loaded is kept in cargado_, and
 * a save needs it; the Tag properties of the text boxes carry ids behind the visible text.
 */
#include "treasury/FrmABMContaCtaCteIVA.h"
#include "clients/clsClientes.h"
#include "core/abm/clsTablas.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/ClsPlanCuentas.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "ledger/basCajas.h"
#include "treasury/clsCajas.h"
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using basConexiones::GetRs;

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmABMContaCtaCteIVA"), [] { return new FrmABMContaCtaCteIVA(); });
    Opciones::MismaOpcion({QStringLiteral("InstSupervisorOperacionesVarias"), QStringLiteral("OpcionSupervisorOperacionesVarias")});
}

namespace {

using TipoIngresoArreglos = FrmABMContaCtaCteIVA::TipoIngreso;

const QString NombreArreglos = QStringLiteral("FrmABMContaCtaCteIVA");
const QColor FondoSoloLecturaArreglos(0xe4, 0xe4, 0xe4);
constexpr int AnchoColumnaArreglos = 1000;

int PxArreglos(int twips) { return FormularioABM::Px(twips); }

// La consulta que muestra el valor actual de cada clase: id, código y nombre.
QString ConsultaValorArreglos(TipoIngresoArreglos t) {
    // Each query must give id, code and name in that order, because mostrardatos reads the second
    // and third by position. Where the id itself is what the user sees as code, it is selected
    // twice. SufijosIngEgr1 does so because the rows offered for it in BuscarIngreso all share the
    // code '000', which would not tell them apart.
    switch (t) {
    case TipoIngresoArreglos::PlanCuentas: return QStringLiteral("SELECT CuentaContableId, Codigo, Nombre FROM PlanCuentas WHERE CuentaContableId = ?");
    case TipoIngresoArreglos::Clientes: return QStringLiteral("SELECT ClienteId, NroCtaCte, Nombre FROM Clientes WHERE ClienteId = ?");
    case TipoIngresoArreglos::TiposComprobantes:
        return QStringLiteral("SELECT TipoComprobanteId, TipoComprobanteId AS Codigo, Nombre FROM TiposComprobantes WHERE TipoComprobanteId = ?");
    case TipoIngresoArreglos::SufijosIngEgr1:
        return QStringLiteral("SELECT SufijoIngEgrId, SufijoIngEgrId AS Codigo, Nombre FROM SufijosIngEgr WHERE SufijoIngEgrId = ?");
    case TipoIngresoArreglos::SufijosIngEgr2: return QStringLiteral("SELECT SufijoIngEgrId, Codigo, Nombre FROM SufijosIngEgr WHERE SufijoIngEgrId = ?");
    case TipoIngresoArreglos::Sufijos1: case TipoIngresoArreglos::Sufijos2: case TipoIngresoArreglos::Sufijos3: case TipoIngresoArreglos::Sufijos4:
        return QStringLiteral("SELECT SufijoId, Codigo, Nombre FROM Sufijos WHERE SufijoId = ?");
    case TipoIngresoArreglos::AsientosLotes: return QStringLiteral("SELECT LoteId, LoteId AS Codigo, Nombre FROM AsientosLotes WHERE LoteId = ?");
    case TipoIngresoArreglos::AsientosUnidades: return QStringLiteral("SELECT UnidadId, UnidadId AS Codigo, Nombre FROM AsientosUnidades WHERE UnidadId = ?");
    case TipoIngresoArreglos::Ninguno: break;
    }
    return QString();
}

int RubroSufijoArreglos(TipoIngresoArreglos t) {
    // The number is the Rubro value by which BuscarIngreso filters the Sufijos table; 0 stands for
    // a class that has none.
    switch (t) {
    case TipoIngresoArreglos::Sufijos1: return 1;
    case TipoIngresoArreglos::Sufijos2: return 2;
    case TipoIngresoArreglos::Sufijos3: return 3;
    case TipoIngresoArreglos::Sufijos4: return 4;
    default: return 0;
    }
}

// Un id escrito en una celda o un cuadro: vacío si no es un número.
QString IdDeTextoArreglos(const QString& texto) {
    bool ok = false;
    const Importe n = Formato::LeerNumero(texto.trimmed(), &ok);
    // Zero and numbers with decimals count as no id, so a new row's "0" or an empty cell both come
    // out as an empty string. A valid 125 is held as 1250000 ten-thousandths, and the division by
    // the scale gives "125" without thousands separators.
    if (!ok || texto.trimmed().isEmpty() || n.Redondear(0) != n || n.EsCero()) return QString();
    return QString::number(n.Diezmilesimos() / Importe::Escala);
}

// The flag is put in the row's data by LlenarGrilla; a row added by hand has none and so can be
// edited.
bool SoloLecturaArreglos(const Grilla& g, int fila) { return g.RowData(fila).toBool(); }

// El nombre de la columna de la tabla (la clave de la columna): el título muestra ese nombre en palabras.
QString ColumnaArreglos(const Grilla& g, int col) { return g.ColKey(col); }

} // namespace

// Builds the window with positions given in twips. The index given to each control is what the
// rest of the class uses to find it: boxes 0 and 3 are the entry and the cash voucher, 1 and 2 are
// the code and name of the floating frame, and cmd_[n] is the button wired by boton(n) further
// down.
FrmABMContaCtaCteIVA::FrmABMContaCtaCteIVA(QWidget* padre) : QWidget(padre), form_(this, NombreArreglos) {
    setObjectName(NombreArreglos);
    setWindowTitle(QStringLiteral("Carga manual de Contabilidad,Cuenta Corriente e IVA"));
    setAttribute(Qt::WA_DeleteOnClose);
    constexpr int ancho = 10200, alto = 7000;

    // El asiento y el comprobante de caja.
    form_.Marco(0, 120, 60, ancho - 240, 720);
    form_.Agregar({{QStringLiteral("Asiento"), Control::Busqueda, QString(), QString(), 0, 1080, 240, 1500, 0},
                   {QStringLiteral("Comprobante de Caja"), Control::Busqueda, QString(), QString(), 0, 6000, 240, 3700, 3}});
    form_.Boton(cmd_, QStringLiteral("CmdData"), 0, QStringLiteral("Buscar"), form_.FraData[0], 2700, 200, 1100, 390);

    // Las solapas, cada una con su marco, su grilla y su "Agregar".
    sst = new QTabWidget(this);
    sst->setObjectName(QStringLiteral("sst"));
    sst->setGeometry(PxArreglos(120), PxArreglos(900), PxArreglos(ancho - 240), PxArreglos(5280));
    // The row order fixes the grid numbers, so it must agree with Diario, CuentaCorriente, Iva and
    // Fabrica. The "Agregar" indices do not follow the tabs: button 7 belongs to the second tab
    // and button 6 to the third, as the wiring below expects.
    const struct {
        const char* titulo;
        int marco, agregar;
    } solapas[] = {{"Contabilidad", 1, 5}, {"Cuenta Corriente", 2, 7}, {"IVA", 3, 6}, {"Contabilidad de Fábrica", 6, 8}};
    for (int i = 0; i < 4; ++i) {
        auto* pagina = new QWidget(sst);
        sst->addTab(pagina, QString::fromUtf8(solapas[i].titulo));
        QGroupBox* marco = form_.Marco(solapas[i].marco, 60, 60, ancho - 480, 4740, pagina);
        auto* g = new Grilla(marco);
        g->setObjectName(QStringLiteral("fgrData"));
        g->setProperty("Index", i);
        g->setGeometry(PxArreglos(60), PxArreglos(120), PxArreglos(ancho - 600), PxArreglos(3960));
        g->SetEditable(Grilla::EditaTeclado);
        // The grid has to be in the list before ConectarGrilla(i) runs, since that method fetches
        // it by index.
        grillas_.push_back(g);
        form_.Boton(cmd_, QStringLiteral("CmdData"), solapas[i].agregar, QStringLiteral("Agregar"), marco, ancho - 1800, 4200, 1200,
                    390);
        ConectarGrilla(i);
    }

    // La barra de abajo.
    form_.Boton(cmd_, QStringLiteral("CmdData"), 1, QStringLiteral("Grabar"), this, 120, alto - 660, 1200, 420);
    form_.Boton(cmd_, QStringLiteral("CmdData"), 2, QStringLiteral("Cancelar"), this, 1440, alto - 660, 1200, 420);
    form_.Boton(cmd_, QStringLiteral("CmdData"), 9, QStringLiteral("Cambiar Fecha de Operación"), this, 2760, alto - 660, 3000,
                420);
    form_.Boton(cmd_, QStringLiteral("CmdData"), 3, QStringLiteral("Salir"), this, ancho - 1320, alto - 660, 1200, 420);

    // El marco flotante de ingreso de ids, oculto hasta que una celda lo pide.
    QGroupBox* ingreso = form_.Marco(5, 2070, 2550, 6600, 1380, this, QStringLiteral("Ingreso de Datos"));
    form_.Agregar({{QStringLiteral("Código"), Control::Busqueda, QString(), QString(), 5, 1080, 360, 1800, 1},
                   {QStringLiteral("Nombre"), Control::Busqueda, QString(), QString(), 5, 1080, 780, 4200, 2}});
    form_.Boton(cmd_, QStringLiteral("CmdData"), 4, QStringLiteral("Aceptar"), ingreso, 5400, 320, 1080, 390);
    ingreso->setAutoFillBackground(true);   // flota sobre la grilla
    ingreso->hide();
    form_.Auxiliares();
    form_.AjustarEtiquetas();

    // Lo que muestran los cuadros de búsqueda lo ponen las búsquedas.
    for (int i : {1, 2, 3}) TxtBuscar(i)->setReadOnly(true);
    // The boxes are read-only, so the filter is what turns a keystroke into a search; box 0 is
    // left out because its number is typed directly.
    for (int i : {1, 2, 3}) TxtBuscar(i)->installEventFilter(this);
    // textEdited fires for the user's typing and not for setText. Typing another number therefore
    // drops the voucher chosen before, while ElegirComprobante can write the number itself without
    // losing the voucher it is setting.
    connect(TxtBuscar(0), &QLineEdit::textEdited, this, [this] { OlvidarComprobante(); });
    setFixedSize(PxArreglos(ancho), PxArreglos(alto));

    // Wraps each action in the same error handling, so that an exception such as the ones Buscar
    // and Grabar throw is dealt with here and does not escape into Qt's event loop.
    auto boton = [this](int i, auto f) {
        connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, f] {
            try { f(); }
            ERP_MANEJAR(NombreArreglos + QStringLiteral(".CmdData_Click"))
        });
    };
    boton(0, [this] { Buscar(); });
    boton(1, [this] { Grabar(); });
    boton(2, [this] { Cancelar(); });
    boton(3, [this] {
        // Inside an MDI area the frame around the window must be closed; closing just this widget
        // would leave the frame to itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    boton(4, [this] { AceptarIngreso(); });
    boton(5, [this] { AgregarFila(Diario); });
    boton(6, [this] { AgregarFila(Iva); });
    boton(7, [this] { AgregarFila(CuentaCorriente); });
    boton(8, [this] { AgregarFila(Fabrica); });
    boton(9, [this] { CambiarFecha(); });

    // Sin reparto de fábrica la cuarta solapa queda vacía.
    cmd_[8]->setEnabled(Opcion(QStringLiteral("InstAsientosFabrica")));
    VaciarGrillas();
    sst->setCurrentIndex(0);
}

void FrmABMContaCtaCteIVA::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing can happen more than once, for instance after being hidden; centring just the first
    // time respects where the user has moved the window since. The zero timer leaves it until the
    // show event has been handled.
    if (centrada_) return;
    centrada_ = true;
    QTimer::singleShot(0, this, [this] { basGeneral::CentrarFormulario(this); });
}

void FrmABMContaCtaCteIVA::ConectarGrilla(int i) {
    Grilla* g = grillas_[size_t(i)];
    // El id y las filas de solo lectura no se editan.
    connect(g, &Grilla::BeforeEdit, this, [g](int fila, int col, bool& cancelar) {
        if (col == 0 || SoloLecturaArreglos(*g, fila)) cancelar = true;
    });
    // Enter en una celda de búsqueda abre el marco de ingreso; en las columnas de parte, lote y
    // unidad del diario la tecla también le llega a la grilla.
    connect(g, &Grilla::KeyPressEdit, this, [this, i, g](int fila, int col, int& tecla) {
        // Key 13 is Enter. The heading row and cells whose class is Ninguno are left to the grid's
        // usual handling.
        if (tecla != 13 || fila < 1 || TipoDeCelda(i, col, ColumnaArreglos(*g, col)) == TipoIngresoArreglos::Ninguno) return;
        const bool sigue = i == Diario && (col == 9 || (col >= 13 && col <= 16));
        // Setting the key to 0 tells the grid that it has been used up.
        if (!sigue) tecla = 0;
        // El id de la celda es el que tiene antes de que la edición escriba lo tipeado.
        const QString id = IdActual(i, fila, col);
        auto abrir = [this, i, fila, col, id] {
            try { AbrirIngreso(i, fila, col, id); }
            ERP_MANEJAR(NombreArreglos + QStringLiteral(".fgrData_KeyPressEdit"))
        };
        // Cuando Enter sigue a la grilla, la edición se cierra en un aviso encolado: el marco se
        // abre después (si le sacara el foco antes, la grilla cerraría dos veces la misma edición).
        QTimer::singleShot(0, this, [this, sigue, abrir] {
            // The first zero timer runs once this handler has returned; the second queues the
            // opening again, behind the notice the grid has queued by then.
            if (sigue) QTimer::singleShot(0, this, abrir);
            else abrir();
        });
    });
    connect(g, &Grilla::KeyDown, this, [this, i, g](int& tecla, int) {
        try {
            // Key 46 is Delete. It removes the whole current row, not the contents of the cell,
            // and is used up even when QuitarFila declines.
            if (tecla == 46) {
                QuitarFila(i);
                // Covers Enter on a cell that is merely selected; while a cell is being edited,
                // KeyPressEdit above takes care of it, so the frame is not opened twice.
                tecla = 0;
            } else if (tecla == 13 && !g->Editando() && g->Row() >= 1 && TipoDeCelda(i, g->Col(), ColumnaArreglos(*g, g->Col())) != TipoIngresoArreglos::Ninguno) {
                AbrirIngreso(i, g->Row(), g->Col(), IdActual(i, g->Row(), g->Col()));
                tecla = 0;
            }
        }
        ERP_MANEJAR(NombreArreglos + QStringLiteral(".fgrData_KeyDown"))
    });
}

// ---------------------------------------------------------------- grillas

GrillaArreglo FrmABMContaCtaCteIVA::LeerGrilla(const Grilla& g) {
    // The reverse of LlenarGrilla. Headings come from the column keys, not from the readable
    // captions, because saving finds the table columns by those names.
    GrillaArreglo m;
    // No columns means nothing is loaded in this grid, and an empty model is returned.
    if (g.Cols() == 0) return m;
    for (int c = 0; c < g.Cols(); ++c) {
        m.titulos << ColumnaArreglos(g, c);
        if (g.ColumnaDeCifras(c)) m.tipos[c] = g.ColData(c).toString();
    }
    // Row 0 is the heading, so data starts at 1. Read-only rows are included with their flag,
    // which leaves it to the receiver to tell them apart.
    for (int r = 1; r < g.Rows(); ++r) {
        GrillaArreglo::Fila f;
        for (int c = 0; c < g.Cols(); ++c) f.celdas << g.TextMatrix(r, c);
        f.soloLectura = SoloLecturaArreglos(g, r);
        m.filas.push_back(f);
    }
    return m;
}

void FrmABMContaCtaCteIVA::LlenarGrilla(Grilla& g, const GrillaArreglo& m) {
    g.SetRedraw(false);
    // Cutting down to the heading row discards the earlier contents before the columns change.
    g.SetRows(1);
    g.SetCols(int(m.titulos.size()));
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // Cada columna lleva el nombre de la de la tabla como clave (la grabación escribe por él) y lo
    // muestra en palabras. Los anchos que pide la carga; los demás, lo que ocupa el título. La
    // columna 0, el id de la fila, se usa y no se muestra.
    const QFontMetrics letra = g.horizontalHeader()->fontMetrics();
    for (int c = 0; c < g.Cols(); ++c) {
        const QString titulo = basFunciones::TituloLegible(m.titulos[c]);
        g.SetColKey(c, m.titulos[c]);
        // Las columnas de cifras (importes, kilos, alícuotas) con la edición común de las cifras.
        g.SetColData(c, m.tipos.value(c));
        g.SetTextMatrix(0, c, titulo);
        const int porTitulo = (letra.horizontalAdvance(titulo) + 16) * Grilla::TwipsPorPixel;
        // A width given by the model wins. Otherwise the column takes the larger of 1000 twips and
        // the caption's width plus 16 pixels, so short captions share the minimum and long ones
        // are not cut.
        g.SetColWidth(c, c == 0 ? 0 : m.anchos.value(c, std::max(AnchoColumnaArreglos, porTitulo)));
    }
    for (const GrillaArreglo::Fila& f : m.filas) {
        g.AgregarFila(f.celdas);
        const int r = g.Rows() - 1;
        // The flag is what blocks editing, deleting and date changes on the row; the grey
        // background just shows it.
        g.SetRowData(r, f.soloLectura);
        if (f.soloLectura) g.SetRangoBackColor(r, 0, r, g.Cols() - 1, FondoSoloLecturaArreglos);
    }
    g.SetRedraw(true);
}

void FrmABMContaCtaCteIVA::VaciarGrillas() {
    // An empty model leaves the grids with no columns, the state that AgregarFila and LeerGrilla
    // recognise as nothing loaded.
    for (Grilla* g : grillas_) LlenarGrilla(*g, GrillaArreglo());
}

void FrmABMContaCtaCteIVA::AgregarFila(int grilla) {
    Grilla& g = *grillas_[size_t(grilla)];
    // Without a loaded entry there are no columns to type in, so the button does nothing.
    if (g.Cols() == 0) return;
    // Only the hidden id column is filled, with 0, as the row has no id yet. The cursor goes to
    // column 1, the first visible one, or to column 0 if the grid has no other.
    g.AgregarFila({QStringLiteral("0")});
    g.Select(g.Rows() - 1, std::min(1, g.Cols() - 1));
    g.setFocus();
}

void FrmABMContaCtaCteIVA::QuitarFila(int grilla) {
    Grilla& g = *grillas_[size_t(grilla)];
    const int fila = g.Row();
    // The heading and read-only rows stay. Removing a row changes the grid alone; the entry is
    // touched when Grabar sends the rows that are left.
    if (fila < 1 || fila >= g.Rows() || SoloLecturaArreglos(g, fila)) return;
    g.RemoveItem(fila);
}

// ---------------------------------------------------------------- buscar

int FrmABMContaCtaCteIVA::Actual(bool alCargar) {
    // Tells ctacte_ which financial year the entry belongs to: 1 if the user said it is the
    // current one, 2 if not, and 0 when the option is off. With alCargar it may ask and keeps the
    // answer in modo_; without it, it works from that answer and asks nothing.
    if (!Opcion(QStringLiteral("InstPreguntaEjercicio"))) return 0;
    const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FCierreBalance"));
    const QDate inicio = clsContabilidad::FechaParametro(QStringLiteral("FIniBalance"));
    // Both dates must be valid for the comparison to count. A close on 31/12/2022 with a start on
    // 01/01/2023 makes it true, and then the question is asked on loading.
    const bool cierreAntesDelInicio = cierre.isValid() && inicio.isValid() && cierre < inicio;
    if (!alCargar) return cierreAntesDelInicio ? (modo_ == 1 ? 1 : 2) : 0;
    if (!cierreAntesDelInicio) {
        // No question is needed here: the load gets 2, modo_ goes back to 0 so an old answer does
        // not linger, and a later save under the same dates gets 0.
        modo_ = 0;
        return 2;
    }
    const int r = Dialogos::Mensaje(QStringLiteral("La modificacion es del ejercicio actual?"), Dialogos::SiNo + Dialogos::Pregunta);
    modo_ = r == Dialogos::RespSi ? 1 : 2;
    return modo_;
}

void FrmABMContaCtaCteIVA::Buscar() {
    const QString texto = TxtBuscar(0)->text().trimmed();
    // The Tag holds the movcajaid left by ElegirComprobante. It is 0 when the number was typed by
    // hand, and that decides both the check below and which reading is used.
    const qint64 movCajaId = TxtBuscar(0)->property("Tag").toLongLong();
    const qint64 cajaActual = basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento"));
    const QString id = IdDeTextoArreglos(texto);
    // The current cash entry is refused just when it is asked for as a whole; with a chosen
    // voucher the search goes on, limited to that voucher.
    if (movCajaId == 0 && cajaActual != 0 && id == QString::number(cajaActual)) {
        Dialogos::Mensaje(QStringLiteral("No se pueden modificar los movimientos de la caja actual"), Dialogos::Exclamacion);
        return;
    }
    if (id.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("El número de asiento no es válido."), QStringLiteral("Asiento"));
    const qint64 nro = id.toLongLong();
    OcultarIngreso();
    // The four parts are read into local models first. If the reading throws, the grids and
    // cargado_ still match each other, both on the earlier entry.
    GrillaArreglo m[4];
    if (movCajaId != 0) ctacte_.getRegistrosAsientoCaja(nro, movCajaId, m[0], m[1], m[2], m[3]);
    else ctacte_.getRegistrosAsiento(nro, m[0], m[1], m[2], m[3], Actual(true));
    for (int i = 0; i < 4; ++i) LlenarGrilla(*grillas_[size_t(i)], m[i]);
    // Grabar works from this record and not from the text box, so changing the number after
    // loading does not send the rows to another entry.
    cargado_ = Carga{nro, movCajaId};
    sst->setCurrentIndex(0);
}

void FrmABMContaCtaCteIVA::ElegirComprobante(const QString& tecla) {
    const int seccionCaja = basCajas::SeccionDeAsiento(basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento")));
    const QString id = IdDeTextoArreglos(TxtBuscar(0)->text());
    const qint64 nro = id.isEmpty() ? 0 : id.toLongLong();
    // The typed entry must belong to the same section as the current cash entry. An empty or
    // invalid number goes in as 0, and a missing cash parameter shows up as section 0, which is
    // refused too.
    if (seccionCaja == 0 || basCajas::SeccionDeAsiento(nro) != seccionCaja) {
        Dialogos::Mensaje(QStringLiteral("Para utilizar esta opcion debe seleccionar un asiento de la caja"), Dialogos::Exclamacion);
        return;
    }
    clsCajas caja;
    // Emptied beforehand so that an empty box after the search means nothing was chosen; in that
    // case the entry number and its Tag stay as they were.
    TxtAux1()->clear();
    caja.FindAll(TxtAux1(), TxtBuscar(3), false, tecla, seccionCaja, nro);
    if (TxtAux1()->text().trimmed().isEmpty()) return;
    TxtBuscar(0)->setText(Formato::Texto(caja.Campos(QStringLiteral("asientoid"))));
    // Number and voucher are set together, and Buscar needs both: the first says which entry to
    // read, the second which of its movements.
    TxtBuscar(0)->setProperty("Tag", caja.Campos(QStringLiteral("movcajaid")).toLongLong());
    TxtAux1()->clear();
}

void FrmABMContaCtaCteIVA::OlvidarComprobante() {
    TxtBuscar(0)->setProperty("Tag", QVariant());
    TxtBuscar(3)->clear();
}

// ---------------------------------------------------------------- marco de ingreso

FrmABMContaCtaCteIVA::TipoIngreso FrmABMContaCtaCteIVA::TipoDeCelda(int grilla, int col, const QString& titulo) {
    // Columns are recognised by position, so a change in the column order of the readings in
    // ctacte_ has to be carried over here. Batch and unit are the exception: within columns 13 to
    // 16 they are told apart by name.
    const QString t = titulo.trimmed().toUpper();
    switch (grilla) {
    case Diario:
        // Columns 1 and 2 are the id and the code of one account, so both open the same search.
        if (col == 1 || col == 2) return TipoIngresoArreglos::PlanCuentas;
        if (col == 9) return TipoIngresoArreglos::Clientes;
        if (col >= 13 && col <= 16 && t == QLatin1String("LOTEID")) return TipoIngresoArreglos::AsientosLotes;
        if (col >= 13 && col <= 16 && t == QLatin1String("UNIDADID")) return TipoIngresoArreglos::AsientosUnidades;
        break;
    case CuentaCorriente:
        if (col == 1) return TipoIngresoArreglos::Clientes;
        if (col == 4) return TipoIngresoArreglos::TiposComprobantes;
        break;
    case Iva:
        if (col == 1) return TipoIngresoArreglos::PlanCuentas;
        if (col == 2) return TipoIngresoArreglos::Clientes;
        if (col == 6) return TipoIngresoArreglos::TiposComprobantes;
        break;
    case Fabrica:
        switch (col) {
        case 3: return TipoIngresoArreglos::PlanCuentas;
        case 4: return TipoIngresoArreglos::SufijosIngEgr1;
        case 6: return TipoIngresoArreglos::SufijosIngEgr2;
        case 8: return TipoIngresoArreglos::Sufijos1;
        case 10: return TipoIngresoArreglos::Sufijos2;
        case 12: return TipoIngresoArreglos::Sufijos3;
        case 14: return TipoIngresoArreglos::Sufijos4;
        default: break;
        }
        break;
    default: break;
    }
    return TipoIngresoArreglos::Ninguno;
}

QString FrmABMContaCtaCteIVA::IdActual(int grilla, int fila, int col) const {
    // El de la cuenta del diario está en la columna 1.
    const int deId = grilla == Diario && (col == 1 || col == 2) ? 1 : col;
    return IdDeTextoArreglos(grillas_[size_t(grilla)]->TextMatrix(fila, deId));
}

void FrmABMContaCtaCteIVA::AbrirIngreso(int grilla, int fila, int col, const QString& id) {
    Grilla& g = *grillas_[size_t(grilla)];
    const TipoIngresoArreglos tipo = TipoDeCelda(grilla, col, ColumnaArreglos(g, col));
    // Checked again because the opening comes through a timer, and by then the row may have been
    // removed or the grid reloaded.
    if (tipo == TipoIngresoArreglos::Ninguno || fila < 1 || fila >= g.Rows() || SoloLecturaArreglos(g, fila)) return;
    tipo_ = tipo;
    celda_ = {grilla, fila, col};
    for (int i : {1, 2}) {
        TxtBuscar(i)->clear();
        // Both boxes start with the cell's present id in their Tag, so accepting without choosing
        // anything writes the same id back.
        TxtBuscar(i)->setProperty("Tag", id);
    }
    mostrardatos();
    Fradata(5)->show();
    Fradata(5)->raise();
    TxtBuscar(1)->setFocus();
}

void FrmABMContaCtaCteIVA::mostrardatos() {
    const QString id = TxtBuscar(1)->property("Tag").toString().trimmed();
    const QString sql = ConsultaValorArreglos(tipo_);
    // With no id yet, the frame opens with empty boxes. An id that is not found also leaves them
    // empty, though its Tag remains.
    if (id.isEmpty() || sql.isEmpty()) return;
    Recordset rs = GetRs(sql, {id.toLongLong()});
    if (rs.RecordCount() == 0) return;
    TxtBuscar(1)->setText(Formato::Texto(rs.Valor(1)).trimmed());
    TxtBuscar(2)->setText(Formato::Texto(rs.Valor(2)).trimmed());
}

void FrmABMContaCtaCteIVA::BuscarIngreso(bool desdeCodigo, const QString& tecla) {
    QLineEdit* codigo = TxtBuscar(1);
    QLineEdit* nombre = TxtBuscar(2);
    // TxtAux1 receives the chosen id in every branch. A leftover from an earlier search would be
    // taken as a new choice at the end of this method.
    TxtAux1()->clear();
    TxtAux2()->clear();
    // Los sufijos se buscan en la sección de la cuenta del renglón (columna 3 de la fábrica):
    // 1 si su código empieza con "06", si no 2.
    auto seccionSufijo = [this]() -> int {
        // The factory row under edit is read at the moment of searching. A result of 0, for a
        // missing or unknown account, makes the callers return without opening a search.
        const QString cuenta = IdDeTextoArreglos(fgrData(Fabrica)->TextMatrix(celda_.fila, 3));
        if (cuenta.isEmpty()) return 0;
        Recordset rs = GetRs(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta.toLongLong()});
        if (rs.RecordCount() == 0) return 0;
        return rs.Valor(0).toString().trimmed().startsWith(QLatin1String("06")) ? 1 : 2;
    };
    auto ayuda = [&](std::initializer_list<QWidget*> destinos, const QString& sql, const QString& titulo, const QString& titulos,
                     const QString& campos, const QVariantList& valores) {
        // The target boxes must be set before the search opens, and in the order of the fields in
        // campos: for id, code and name they are TxtAux1, codigo and nombre.
        basUsuarios::FijarObjetos(destinos);
        basUsuarios::PG_Ayudas(sql, titulo, titulos, campos, false, tecla, false, false, valores);
    };
    switch (tipo_) {
    case TipoIngresoArreglos::PlanCuentas: {
        ClsPlanCuentas plan;
        // The box where the user typed is the one searched by, and the other is filled from the
        // result; the same pairing holds for clients and voucher types.
        if (desdeCodigo) plan.FindCod(TxtAux1(), codigo, TxtAux2(), nombre, tecla);
        else plan.FindNom(TxtAux1(), nombre, TxtAux2(), codigo, tecla);
        break;
    }
    case TipoIngresoArreglos::Clientes: {
        clsClientes c;
        if (desdeCodigo) c.FindCod(TxtAux1(), codigo, nombre, tecla, false, false);
        else c.FindNom(TxtAux1(), nombre, codigo, tecla, false, false);
        break;
    }
    case TipoIngresoArreglos::TiposComprobantes: {
        clsTablas t;
        t.Parametro(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"));
        if (desdeCodigo) t.FindCod(TxtAux1(), codigo, nombre, tecla, QStringLiteral("TipoComprobanteId"));
        else t.FindNom(TxtAux1(), nombre, codigo, tecla, QStringLiteral("TipoComprobanteId"));
        break;
    }
    case TipoIngresoArreglos::SufijosIngEgr1: {
        const int seccion = seccionSufijo();
        if (seccion == 0) return;
        // These are the group rows, marked by code '000'. Since that code is the same in all of
        // them, the id is shown in its place.
        ayuda({TxtAux1(), codigo, nombre},
              QStringLiteral("SELECT SufijoIngEgrId, SufijoIngEgrId AS Codigo, Nombre FROM SufijosIngEgr WHERE Seccion = ? "
                             "AND TRIM(Codigo) = '000' ORDER BY 1"),
              QStringLiteral("Sufijos"), QStringLiteral("ID#,Codigo,Nombre"), QStringLiteral("SufijoIngEgrId,Codigo,Nombre"), {seccion});
        break;
    }
    case TipoIngresoArreglos::SufijosIngEgr2: {
        // Column 4 holds the group chosen through SufijosIngEgr1, and the detail rows are those
        // whose Integracion is that id. The group must therefore be filled in before column 6 can
        // be searched.
        const QString grupo = IdDeTextoArreglos(fgrData(Fabrica)->TextMatrix(celda_.fila, 4));
        if (grupo.isEmpty()) return;
        ayuda({TxtAux1(), codigo, nombre},
              QStringLiteral("SELECT SufijoIngEgrId, Codigo, Nombre FROM SufijosIngEgr WHERE Integracion = ? "
                             "AND TRIM(Codigo) <> '000' ORDER BY 1"),
              QStringLiteral("Sufijos"), QStringLiteral("ID#,Codigo,Nombre"), QStringLiteral("SufijoIngEgrId,Codigo,Nombre"),
              {grupo.toLongLong()});
        break;
    }
    case TipoIngresoArreglos::Sufijos1: case TipoIngresoArreglos::Sufijos2: case TipoIngresoArreglos::Sufijos3: case TipoIngresoArreglos::Sufijos4: {
        const int seccion = seccionSufijo();
        if (seccion == 0) return;
        ayuda({TxtAux1(), codigo, nombre},
              QStringLiteral("SELECT SufijoId, Codigo, Nombre FROM Sufijos WHERE Seccion = ? AND Rubro = ? ORDER BY 1"),
              QStringLiteral("Sufijos"), QStringLiteral("ID#,Codigo,Nombre"), QStringLiteral("SufijoId,Codigo,Nombre"),
              {seccion, RubroSufijoArreglos(tipo_)});
        break;
    }
    case TipoIngresoArreglos::AsientosLotes:
        ayuda({TxtAux1(), nombre}, QStringLiteral("SELECT LoteId, Nombre FROM AsientosLotes ORDER BY 1"), QStringLiteral("Unidades"),
              QStringLiteral("ID#,Nombre"), QStringLiteral("LoteId,Nombre"), {});
        // Batches have no code of their own, so the search fills id and name, and the id is copied
        // into the code box.
        if (!TxtAux1()->text().trimmed().isEmpty()) codigo->setText(TxtAux1()->text().trimmed());
        break;
    case TipoIngresoArreglos::AsientosUnidades:
        ayuda({TxtAux1(), nombre}, QStringLiteral("SELECT UnidadId, Nombre FROM AsientosUnidades ORDER BY 1"), QStringLiteral("Unidades"),
              QStringLiteral("ID,Nombre"), QStringLiteral("UnidadId,Nombre"), {});
        if (!TxtAux1()->text().trimmed().isEmpty()) codigo->setText(TxtAux1()->text().trimmed());
        break;
    case TipoIngresoArreglos::Ninguno:
        return;
    }
    const QString elegido = TxtAux1()->text().trimmed();
    // An empty result means the search was left without choosing, and the earlier id in the Tags
    // is kept.
    if (elegido.isEmpty()) return;
    for (QLineEdit* t : {codigo, nombre}) t->setProperty("Tag", elegido);
    TxtAux1()->clear();
}

void FrmABMContaCtaCteIVA::AceptarIngreso() {
    const QString id = TxtBuscar(1)->property("Tag").toString().trimmed();
    // Fetched before OcultarIngreso resets celda_, because the pointer is still needed afterwards
    // to return the focus.
    Grilla* grilla = celda_.grilla >= 0 ? grillas_[size_t(celda_.grilla)] : nullptr;
    if (!id.isEmpty() && grilla) {
        Grilla& g = *grilla;
        if (celda_.grilla == Diario && (celda_.col == 1 || celda_.col == 2)) {
            // An account takes two cells, the id in column 1 and its code in column 2, and they
            // must change together. Other classes write just the id in the cell that opened the
            // frame.
            g.SetTextMatrix(celda_.fila, 1, id);
            g.SetTextMatrix(celda_.fila, 2, TxtBuscar(1)->text().trimmed());
        } else {
            g.SetTextMatrix(celda_.fila, celda_.col, id);
        }
    }
    OcultarIngreso();
    // El foco vuelve a la grilla de la celda.
    if (grilla) grilla->setFocus();
}

void FrmABMContaCtaCteIVA::OcultarIngreso() {
    Fradata(5)->hide();
    for (int i : {1, 2}) {
        TxtBuscar(i)->clear();
        TxtBuscar(i)->setProperty("Tag", QVariant());
    }
    // Clearing the class and the cell along with the Tags keeps a later "Aceptar" from writing
    // into a row that no longer applies.
    tipo_ = TipoIngresoArreglos::Ninguno;
    celda_ = Celda{};
}

bool FrmABMContaCtaCteIVA::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    // Printable characters and Backspace start a search; Tab, the arrows and similar keys go on to
    // the box as usual.
    const bool letra = !k->text().isEmpty() && (k->text().at(0).isPrint() || k->key() == Qt::Key_Backspace);
    if (!letra) return QWidget::eventFilter(obj, ev);
    // Backspace starts the search with no initial text, where a letter would be passed on as its
    // beginning.
    const QString tecla = k->key() == Qt::Key_Backspace ? QString() : k->text();
    if (obj == TxtBuscar(3)) {
        try { ElegirComprobante(tecla); }
        ERP_MANEJAR(NombreArreglos + QStringLiteral(".TxtBuscar_KeyPress"))
        return true;
    }
    if (obj == TxtBuscar(1) || obj == TxtBuscar(2)) {
        try { BuscarIngreso(obj == TxtBuscar(1), tecla); }
        ERP_MANEJAR(NombreArreglos + QStringLiteral(".TxtBuscar_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- fecha, grabar, cancelar

void FrmABMContaCtaCteIVA::CambiarFecha() {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la nueva fecha del movimiento"));
    if (!r.aceptado) return;
    bool ok = false;
    const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
    // Text that is not a date ends the action with nothing changed, the same as cancelling.
    if (!ok) return;
    const bool conIva = fgrData(Iva)->Rows() > 1;
    // The date is checked before a single cell is written. Having VAT rows, meaning more than the
    // heading, is passed along as part of that check.
    clsCtaCte::ControlarFechaMovimiento(fecha, conIva);
    const QString texto = Formato::Fecha(fecha);
    // The columns are sought by key, in capitals, so their position does not matter. In VAT the
    // date goes to DDJJ and FCARGA; a column called FECHA there would be left alone.
    const struct {
        int grilla;
        QStringList columnas;
    } destinos[] = {{Diario, {QStringLiteral("FECHA")}},
                    {CuentaCorriente, {QStringLiteral("FECHA"), QStringLiteral("FCARGA")}},
                    {Iva, {QStringLiteral("DDJJ"), QStringLiteral("FCARGA")}}};
    for (const auto& d : destinos) {
        Grilla& g = *grillas_[size_t(d.grilla)];
        for (int c = 0; c < g.Cols(); ++c) {
            if (!d.columnas.contains(ColumnaArreglos(g, c).trimmed().toUpper())) continue;
            for (int f = 1; f < g.Rows(); ++f)
                if (!SoloLecturaArreglos(g, f)) g.SetTextMatrix(f, c, texto);
        }
    }
}

void FrmABMContaCtaCteIVA::Grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("grabar"), this);
    if (!cargado_) throw ErrorErp::Negocio(QStringLiteral("Busque un asiento antes de grabar."), QStringLiteral("Asiento"));
    // Closes the floating frame first, so a choice that was not accepted is not saved.
    OcultarIngreso();
    const GrillaArreglo m[4] = {LeerGrilla(*grillas_[0]), LeerGrilla(*grillas_[1]), LeerGrilla(*grillas_[2]), LeerGrilla(*grillas_[3])};
    // The saving method must match the way the entry was loaded: one voucher of a cash entry, or
    // the whole entry. In the second case Actual(false) reuses the answer given on loading.
    if (cargado_->movCajaId != 0)
        ctacte_.GrabarArreglosCaja(cargado_->asiento, m[0], m[1], m[2], m[3], cargado_->movCajaId);
    else
        ctacte_.GrabarArreglos(cargado_->asiento, m[0], m[1], m[2], m[3], Actual(false));
    Dialogos::Mensaje(QStringLiteral("Operación Realizada"), Dialogos::Informacion);
    // Reached only if saving did not throw; after a failure the edited rows stay on screen. Once
    // cleared, a second click on "Grabar" finds nothing loaded and is refused.
    Cancelar();
}

void FrmABMContaCtaCteIVA::Cancelar() {
    // Discards what is on screen without touching the database. Clearing by code does not fire
    // textEdited, so the voucher has to be forgotten explicitly on the next line.
    TxtBuscar(0)->clear();
    OlvidarComprobante();
    VaciarGrillas();
    OcultarIngreso();
    cargado_.reset();
}
