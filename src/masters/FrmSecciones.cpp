#include "FrmSecciones.h"
#include "clsSecciones.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QComboBox>
#include <QLineEdit>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmSecciones"), [] { return new FrmSecciones(); });
}

FrmMantenimiento::Definicion FrmSecciones::DefinicionEstado(const QString& nombre, const QString& objeto,
                                                            const QString& titulo, const QString& solapa,
                                                            const QString& nombreClase, const QString& clave) {
    Definicion d;
    d.nombre = nombre;
    d.objeto = objeto;
    d.titulo = titulo;
    d.nombreClase = nombreClase;
    d.solapas = {solapa, QStringLiteral("Datos")};
    d.controles = {
        {QStringLiteral("Código"), Control::Texto, clave, QString(), 0, 1620, 270, 1275},
        {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 2730, 1590, 4260},
        {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 2715, 1125, 840},
        {QStringLiteral("Estado"), Control::Texto, QStringLiteral("estado"), QString(), 0, 2760, 2160, 300},
    };
    d.anchos = {800, 4000, 1500};
    return d;
}

FrmSecciones::FrmSecciones(QWidget* padre)
    : FrmSecciones(DefinicionEstado(QStringLiteral("frmSecciones"), QStringLiteral("FrmSecciones"),
                                    QStringLiteral("Secciones - Zonas"), QStringLiteral("Zonas"),
                                    QStringLiteral("Secciones"), QStringLiteral("SeccionId")),
                   padre) {}

FrmSecciones::FrmSecciones(Definicion d, QWidget* padre) : FrmMantenimiento(std::move(d), padre) {
    try {
        QLineEdit* estado = form_.TxtData[3];
        estado->setText(QStringLiteral("A"));
        estado->setEnabled(false);
        cmb_ = new QComboBox(form_.FraData[0]);
        cmb_->setObjectName(QStringLiteral("Cmb"));
        cmb_->setProperty("Index", 0);
        cmb_->addItems({QStringLiteral("A - Activo"), QStringLiteral("B - Baja")});
        cmb_->setGeometry(FormularioABM::Px(3120), FormularioABM::Px(2160), FormularioABM::Px(3360),
                          FormularioABM::Px(315));
        setTabOrder(estado, cmb_);
        // Solo la elección del usuario escribe: cuando la pantalla pone la lista no se escribe nada.
        QObject::connect(cmb_, &QComboBox::activated, this, [this](int i) {
            try { ElegirEstado(i); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".Cmb_Click"))
        });
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

std::unique_ptr<IRegistro> FrmSecciones::CrearClase() { return std::make_unique<clsSecciones>(); }

void FrmSecciones::PonerLista() {
    cmb_->setCurrentIndex(form_.TxtData[3]->text() == QLatin1String("A") ? 0 : 1);
}

void FrmSecciones::ElegirEstado(int indice) {
    if (indice < 0) return;
    form_.TxtData[3]->setText(cmb_->itemText(indice).left(1));
    abm_->DataLostFocus(QStringLiteral("txt"), 3);
}

void FrmSecciones::AntesDeLigar() { PonerLista(); }

void FrmSecciones::FilaElegida() { PonerLista(); }

void FrmSecciones::NuevaFila() {
    form_.TxtData[3]->setText(QStringLiteral("A"));
    cmb_->setCurrentIndex(0);
    abm_->DataLostFocus(QStringLiteral("txt"), 3);
    // El código siguiente, como número entero.
    const Importe siguiente = basFunciones::MaxCodigo(clase_->TablaName());
    form_.TxtData[2]->setText(QString::number(siguiente.Redondear(0).Diezmilesimos() / Importe::Escala));
    abm_->DataLostFocus(QStringLiteral("txt"), 2);
}
