#include "closing/FrmPlanillaCobranza.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include "treasury/ArchivosCobranza.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString NombrePlanillaCobranza = QStringLiteral("FrmPlanillaCobranza");

QString TextoFechaCobranza(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Una fecha de los listados: la respuesta leída como fecha; vacía si se canceló o no es fecha (con
// su mensaje).
std::optional<QDate> PedirFechaCobranza(const QString& pregunta, const QString& titulo) {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(pregunta, titulo, Formato::Fecha(Entorno::Ahora().date()));
    if (!r.aceptado) return std::nullopt;
    bool ok = false;
    const QDate d = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok) {
        Dialogos::Mensaje(QStringLiteral("La fecha ingresada no es válida"), Dialogos::Exclamacion);
        return std::nullopt;
    }
    return d;
}

} // namespace

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(NombrePlanillaCobranza, [] { return new FrmPlanillaCobranza(); });
}

FrmPlanillaCobranza::FrmPlanillaCobranza(QWidget* padre) : QWidget(padre) {
    setObjectName(NombrePlanillaCobranza);
    setWindowTitle(QStringLiteral("Cobranzas"));
    try {
        auto* raiz = new QVBoxLayout(this);
        auto* arriba = new QGridLayout();
        ente_ = new QComboBox(this);
        ente_->setObjectName(QStringLiteral("cmbEnte"));
        ente_->addItems({QString(), ArchivosCobranza::Nombre(1), ArchivosCobranza::Nombre(2), ArchivosCobranza::Nombre(3)});
        ente_->setMinimumWidth(150);
        cuenta_ = new QComboBox(this);
        cuenta_->setObjectName(QStringLiteral("cmbCuenta"));
        cuenta_->setMinimumWidth(220);
        fecha_ = new QLineEdit(this);
        fecha_->setObjectName(QStringLiteral("txtFecha"));
        fecha_->setMaximumWidth(110);
        fecha_->setText(Formato::Fecha(Entorno::Ahora().date()));
        auto etiqueta = [this](const QString& t, QWidget* buddy) {
            auto* l = new QLabel(t, this);
            l->setBuddy(buddy);
            return l;
        };
        arriba->addWidget(etiqueta(QStringLiteral("Ente Recaudador"), ente_), 0, 0);
        arriba->addWidget(ente_, 0, 1);
        arriba->addWidget(etiqueta(QStringLiteral("Cuenta Contable"), cuenta_), 0, 2);
        arriba->addWidget(cuenta_, 0, 3);
        arriba->addWidget(etiqueta(QStringLiteral("Fecha"), fecha_), 0, 4);
        arriba->addWidget(fecha_, 0, 5);
        arriba->setColumnStretch(6, 1);
        raiz->addLayout(arriba);

        auto* marco = new QGroupBox(QStringLiteral("Pagos"), this);
        auto* m = new QVBoxLayout(marco);
        grilla_ = new Grilla(marco);
        grilla_->setObjectName(QStringLiteral("fgrData"));
        grilla_->SetCols(Columnas);
        grilla_->SetRows(1);
        grilla_->SetFixedRows(1);
        grilla_->SetFixedCols(0);
        const char* titulos[] = {"Nro. Cta. Cte.", "Nombre", "Fecha Pago", "Fecha Vto.", "Importe", "Comp. Link", "Boleta", "Referencia Link",
                                 "Id", "Id Tribexa", "Id Cliente", "", "", "Verificado"};
        const int anchos[] = {1100, 2500, 1200, 1200, 1300, 900, 900, 2500, 0, 1000, 1000, 1100, 900, 1000};
        for (int c = 0; c < Columnas; ++c) {
            grilla_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
            grilla_->SetColWidth(c, anchos[c]);
        }
        // Las claves las usa la ventana; el socio se ve por su cuenta y su nombre.
        for (int c : {int(ColId), int(ColTribexa), int(ColCliente)}) grilla_->SetColHidden(c, true);
        grilla_->SetColAlignment(ColImporte, Grilla::DerechaCentro);
        grilla_->SetColDataType(ColVerificado, Grilla::Booleano);
        grilla_->SetEditable(Grilla::EditaTecladoMouse);
        // Solo la casilla se edita.
        connect(grilla_, &Grilla::BeforeEdit, this, [](int, int col, bool& cancelar) { cancelar = col != ColVerificado; });
        m->addWidget(grilla_);
        raiz->addWidget(marco, 1);

        auto* fila = new QHBoxLayout();
        const char* textos[] = {"Verificar", "Listado de Pagos Aplicados", "Listado de Pagos sin Aplicar", "Resumen a Acreditaciones ",
                                "Confirmar", "Salir"};
        for (int i = 0; i < Botones; ++i) {
            botones_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
            botones_[i]->setObjectName(QStringLiteral("CmdData"));
            botones_[i]->setProperty("Index", i);
            connect(botones_[i], &QPushButton::clicked, this, [this, i] {
                try { CmdClick(i); }
                ERP_MANEJAR(NombrePlanillaCobranza + QStringLiteral(".CmdData_Click"))
            });
            if (i == Salir) fila->addStretch(1);
            fila->addWidget(botones_[i]);
        }
        raiz->addLayout(fila);
        botones_[Confirmar]->setEnabled(false);

        basFunciones::Sn_CargarCombo(*cuenta_, basConexiones::GetRs(QStringLiteral(
                                                   "SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE TrabajaCon = 'BCO' ORDER BY Nombre")));
        if (cuenta_->count() > 0) cuenta_->setCurrentIndex(0);
        connect(ente_, &QComboBox::activated, this, [this](int i) {
            try { ElegirEnte(i); }
            ERP_MANEJAR(NombrePlanillaCobranza + QStringLiteral(".cmbEnte_Click"))
        });
        resize(1000, 600);
    }
    ERP_MANEJAR(NombrePlanillaCobranza + QStringLiteral(".Form_Load"))
}

int FrmPlanillaCobranza::Ente() const { return ente_->currentIndex() < 0 ? 0 : ente_->currentIndex(); }

qint64 FrmPlanillaCobranza::Cuenta() const { return cuenta_->currentIndex() < 0 ? 0 : cuenta_->currentData().toLongLong(); }

void FrmPlanillaCobranza::ElegirEnte(int ente) {
    if (ente < 1 || ente > 3) return;
    const QString archivo = Dialogos::Archivo(QStringLiteral("Archivo de ") + ArchivosCobranza::Nombre(ente), QString(),
                                              QStringLiteral("Archivos de texto|*.txt|Todos|*.*"));
    if (archivo.isEmpty()) return;
    if (!clsCobranzasBancarias::Importar(ente, archivo)) return;
    enteCargado_ = ente;
    botones_[Confirmar]->setEnabled(false);
    CargarPlanilla();
}

void FrmPlanillaCobranza::CargarPlanilla() {
    filas_ = enteCargado_ == 0 ? std::vector<clsCobranzasBancarias::Fila>() : clsCobranzasBancarias::Planilla(enteCargado_);
    MostrarFilas();
}

void FrmPlanillaCobranza::MostrarFilas() {
    grilla_->SetRedraw(false);
    grilla_->SetRows(1);
    for (const auto& f : filas_) {
        grilla_->AgregarFila({QString::number(f.nroCtaCte), f.nombre, TextoFechaCobranza(f.fechaPago), TextoFechaCobranza(f.fechaVcto),
                              f.importe.Formato(), f.compLink, f.boleta, f.referencia, QString::number(f.idFila),
                              f.idTribexa.isNull() ? QString() : f.idTribexa.toString(), QString::number(f.clienteId),
                              f.nroAsiento ? QString::number(f.nroAsiento) : QString(), f.ctaCteId ? QString::number(f.ctaCteId) : QString(),
                              f.verificado ? QStringLiteral("-1") : QStringLiteral("0")});
    }
    grilla_->SetRedraw(true);
}

void FrmPlanillaCobranza::LeerMarcas() {
    for (size_t i = 0; i < filas_.size(); ++i) filas_[i].verificado = grilla_->CellChecked(int(i) + 1, ColVerificado);
}

void FrmPlanillaCobranza::VerificarPlanilla() {
    LeerMarcas();
    clsCobranzasBancarias::Verificar(filas_);
    MostrarFilas();
    botones_[Confirmar]->setEnabled(true);
}

void FrmPlanillaCobranza::grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("grabar la planilla"), this);
    LeerMarcas();
    if (filas_.empty()) return;
    // Una falla no deja nada grabado y la planilla sigue como estaba.
    bool cancelado = false;
    const QStringList avisos = clsCobranzasBancarias::Grabar(enteCargado_, Cuenta(), filas_, &cancelado);
    if (cancelado) return;
    botones_[Confirmar]->setEnabled(false);
    CargarPlanilla();
    for (const QString& a : avisos) Dialogos::Mensaje(a, Dialogos::Exclamacion);
    Dialogos::Mensaje(QStringLiteral("Porceso realizado"), Dialogos::Informacion);
}

void FrmPlanillaCobranza::Listar(bool aplicados) {
    const int ente = Ente();
    if (ente == 0) {
        Dialogos::Mensaje(QStringLiteral("Elija el Ente Recaudador"), Dialogos::Exclamacion);
        return;
    }
    const auto desde = PedirFechaCobranza(QStringLiteral("Ingrese la fecha desde"), QStringLiteral("Fecha Desde"));
    if (!desde) return;
    const auto hasta = PedirFechaCobranza(QStringLiteral("Ingrese la fecha hasta"), QStringLiteral("Fecha Hasta"));
    if (!hasta) return;
    clsCobranzasBancarias::ListarPagos(ente, Cuenta(), *desde, *hasta, aplicados);
}

void FrmPlanillaCobranza::CmdClick(int boton) {
    switch (boton) {
    case Verificar: VerificarPlanilla(); break;
    case Aplicados: Listar(true); break;
    case SinAplicar: Listar(false); break;
    case Resumen:
        if (Ente() == 0) {
            Dialogos::Mensaje(QStringLiteral("Elija el Ente Recaudador"), Dialogos::Exclamacion);
            return;
        }
        clsCobranzasBancarias::ListarResumen(Ente());
        break;
    case Confirmar: grabar(); break;
    case Salir: close(); break;
    default: break;
    }
}
