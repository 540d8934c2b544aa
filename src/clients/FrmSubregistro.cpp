#include "clients/FrmSubregistro.h"
#include "clients/FrmClientes.h"
#include "core/abm/clsTablas.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {
// Anchos de la grilla de un subregistro (twips): al abrir y después de grabar.
const std::vector<int> AnchosSubregistroAlAbrir{825, 4815, 2865};
const std::vector<int> AnchosSubregistroAlGrabar{825, 2000, 2000, 2000, 2000};
} // namespace

FrmSubregistro::FrmSubregistro(const DefinicionSubregistro& d, QWidget* padre)
    : FrmMantenimiento(d.tabla, padre), strCampoFiltro(QStringLiteral("ClienteId")) {
    try {
        AplicarDerechos();
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

FrmSubregistro::~FrmSubregistro() = default;

clsSubregistro* FrmSubregistro::ClaseSubregistro() const { return dynamic_cast<clsSubregistro*>(Clase()); }

bool FrmSubregistro::PuedeEditar() const { return lngFiltro != 0 && basPadron::DerechoEdicion(); }

void FrmSubregistro::PedidoPadron(qint64 filtro, const QString& campo, qint64 lngId, FrmClientes* padron) {
    lngFiltro = filtro;
    strCampoFiltro = campo.isEmpty() ? QStringLiteral("ClienteId") : campo;
    IdPedido() = lngId;
    padron_ = padron;
    if (!ligada_) {
        pendiente_ = true;
        return;
    }
    try {
        AplicarPedido();
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Activate"))
}

void FrmSubregistro::PasarFiltro() {
    clsSubregistro* c = ClaseSubregistro();
    if (!c) return;
    c->mlngFiltro = lngFiltro;
    c->mstrCampoFiltro = strCampoFiltro;
    c->mlngIdEdicion = IdPedido();
    filtroClase_ = lngFiltro;
}

void FrmSubregistro::AntesDeLigar() {
    // El filtro llega a la clase antes de la primera fila y de la primera carga de la grilla.
    PasarFiltro();
}

void FrmSubregistro::MostrarPrimeraFila() {
    // En una tabla vacía la plantilla empezaría un alta: esta ventana solo agrega por un pedido
    // del padrón. Los cuadros toman igual sus tipos de entrada.
    if (Clase()->rsEOF()) Controlador()->PrepararEntradas();
    else Controlador()->DisplayFields();
}

void FrmSubregistro::DespuesDeActivar() {
    ligada_ = true;
    AplicarDerechos();
    if (pendiente_) {
        pendiente_ = false;
        AplicarPedido();
    }
}

void FrmSubregistro::AplicarDerechos() {
    const bool edita = PuedeEditar();
    for (int i : {0, 1, 2}) form_.CmdABM[size_t(i)]->setVisible(edita);
    // El cuadro de la parte: con un filtro es siempre la parte del filtro.
    if (!form_.TxtBuscar.empty() && form_.TxtBuscar[0]) form_.TxtBuscar[0]->setEnabled(lngFiltro == 0);
}

bool FrmSubregistro::PedidoEnCurso() {
    if (lngFiltro != filtroClase_) return false;
    if (IdPedido() == 0) return Controlador()->Estado() == EstadoABM::Agregando;
    if (Controlador()->Estado() != EstadoABM::Editando) return false;
    return Formato::Texto(Clase()->Campos(def_.clave)).toLongLong() == IdPedido();
}

void FrmSubregistro::AplicarPedido() {
    clsABM* abm = Controlador();
    if (!abm->Consultando()) {
        if (PedidoEnCurso()) return;
        // Otra fila: la que se está escribiendo se cancela (con la pregunta de siempre).
        Pulsar(1);
        if (!abm->Consultando()) return;
    }
    if (lngFiltro != filtroClase_) {
        // Otra parte: su filtro, su primera fila y su grilla.
        PasarFiltro();
        Clase()->MoveFirst(Orden());
        MostrarPrimeraFila();
        Clase()->Cargar_Grilla(*grilla_);
        AnchosGrilla(false);
    }
    ClaseSubregistro()->mlngIdEdicion = IdPedido();
    AplicarDerechos();
    if (IdPedido() != 0) {
        if (!Clase()->GetByKey(IdPedido())) return;
        abm->DisplayFields();
        if (PuedeEditar()) Pulsar(1);
        else form_.SSTData->setCurrentIndex(1);
    } else if (PuedeEditar()) {
        Pulsar(0);
    }
}

void FrmSubregistro::NuevaFila() { getNombreFiltro(); }

void FrmSubregistro::getNombreFiltro() {
    if (lngFiltro == 0 || form_.TxtBuscar.empty() || !form_.TxtBuscar[0]) return;
    QLineEdit* parte = form_.TxtBuscar[0];
    clsTablas clientes;
    clientes.Parametro(QStringLiteral("Clientes"), QStringLiteral("ClienteId"));
    parte->setText(clientes.GetByKey(lngFiltro) ? clientes.Campos(QStringLiteral("Nombre")).toString().trimmed() : QString());
    parte->setProperty("Tag", lngFiltro);
    Clase()->SetCampos(strCampoFiltro, lngFiltro);
    parte->setEnabled(false);
}

void FrmSubregistro::AnchosGrilla(bool recarga) {
    const std::vector<int>& anchos = recarga ? AnchosSubregistroAlGrabar : AnchosSubregistroAlAbrir;
    for (size_t i = 0; i < anchos.size() && int(i) < grilla_->Cols(); ++i) grilla_->SetColWidth(int(i), anchos[i]);
}

void FrmSubregistro::AbrirBusqueda(int indice, const QString& inicial) {
    // La tabla del cuadro (dataMember) por su clave (la columna del cuadro): código y nombre.
    QLineEdit* cuadro = form_.TxtBuscar.at(size_t(indice));
    clsTablas tabla;
    tabla.Parametro(cuadro->property("dataMember").toString(), cuadro->property("dataField").toString());
    tabla.Find(form_.TxtAux1, cuadro, inicial);
}

void FrmSubregistro::AlCerrar() {
    if (lngFiltro != 0 && padron_) padron_->strRecargar = Clase() ? Clase()->TablaName() : def_.tabla;
    ligada_ = false;
}

void FrmSubregistro::showEvent(QShowEvent* e) {
    FrmMantenimiento::showEvent(e);
    // Con una fila a medio escribir el cursor queda en sus datos, no en "&Grabar".
    if (Controlador() && !Controlador()->Consultando())
        if (QWidget* c = ControlAlEditar()) c->setFocus();
}
