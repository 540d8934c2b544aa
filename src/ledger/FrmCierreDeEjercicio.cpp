#include "ledger/FrmCierreDeEjercicio.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

FrmCierreDeEjercicio::FrmCierreDeEjercicio(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmCierreDeEjercicio"), QStringLiteral("frmCeirreEjercicio"), QStringLiteral("Cierre de Ejercicio Contable"),
               padre) {
    try {
        form_.Marco(0, 120, 60, 8160, 600);
        form_.Marco(2, 120, 720, 8160, 1320, nullptr, QStringLiteral("Cuentas de Resultado"));
        form_.Marco(3, 120, 2100, 8160, 600);
        form_.Agregar({{QStringLiteral("Fecha de Cierre"), Control::Fecha, QString(), QString(), 0, 1800, 180, 1500, 1},
                       {QStringLiteral("Cuenta Contable para asignar el resultado positivo"), Control::Texto, QString(), QString(), 2, 4200,
                        300, 3780, ResultadoPositivo},
                       {QStringLiteral("Cuenta Contable para asignar el resultado negativo"), Control::Texto, QString(), QString(), 2, 4200,
                        780, 3780, ResultadoNegativo},
                       {QStringLiteral("Generar asiento de cierre de cuentas patrimoniales"), Control::Casilla, QString(), QString(), 3, 240,
                        180, 6000, 0}});
        Fecha()->setDate(Entorno::Ahora().date());
        for (QLineEdit* t : form_.TxtData) {
            t->setReadOnly(true);   // lo que muestran lo pone la búsqueda
            t->installEventFilter(this);
        }
        form_.AjustarEtiquetas();
        Botones(8400, 2820, 1, QStringLiteral("Generar"));
        setTabOrder(Fecha(), Cuenta(ResultadoPositivo));
        setTabOrder(Cuenta(ResultadoPositivo), Cuenta(ResultadoNegativo));
        setTabOrder(Cuenta(ResultadoNegativo), Chk(0));
    }
    ERP_MANEJAR(QStringLiteral("frmCeirreEjercicio.Form_Load"))
}

bool FrmCierreDeEjercicio::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    for (int i : {ResultadoPositivo, ResultadoNegativo}) {
        if (obj != Cuenta(i)) continue;
        return TeclaEnCuenta(Cuenta(i), static_cast<QKeyEvent*>(ev), [this, i](const QString& tecla) {
            const std::optional<CuentaElegida> c = ElegirCuenta(tecla);
            if (!c) return;
            Cuenta(i)->setText(c->nombre);
            Cuenta(i)->setProperty("Tag", c->id);
            codigos_[i] = c->codigo;
        });
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmCierreDeEjercicio::Imprimir() {
    qint64 ids[2] = {0, 0};
    for (int i : {ResultadoPositivo, ResultadoNegativo}) {
        if (Cuenta(i)->text().trimmed().isEmpty()) Cuenta(i)->setProperty("Tag", QString());
        ids[i] = Cuenta(i)->property("Tag").toString().toLongLong();
    }
    if (ids[ResultadoPositivo] == 0 || ids[ResultadoNegativo] == 0)
        throw ErrorErp::Negocio(QStringLiteral("Debe elegir las dos cuentas de resultado"));
    conta_.CierreEjercicio(Fecha()->date(), ids[ResultadoPositivo], ids[ResultadoNegativo], codigos_[ResultadoPositivo],
                           codigos_[ResultadoNegativo], Chk(0)->isChecked());
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmCierreDeEjercicio"), [] { return new FrmCierreDeEjercicio(); });
}
