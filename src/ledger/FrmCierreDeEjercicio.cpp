/*
 * Collects a closing date, two result accounts and an option, and hands them to the accounting
 * object to post the year-end closing entries. A key typed in an account box passes from the event
 * filter to the shared key handler of the base window; the account picked in the search leaves its
 * name in the box, its id in the box's Tag and its code in codigos_. The action button, wired by
 * the base class, ends in Imprimir, which needs both ids before it posts.
 */
#include "ledger/FrmCierreDeEjercicio.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/basUsuarios.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

FrmCierreDeEjercicio::FrmCierreDeEjercicio(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmCierreDeEjercicio"), QStringLiteral("frmCeirreEjercicio"), QStringLiteral("Cierre de Ejercicio Contable"),
               padre) {
    try {
        // Las cuentas con su título encima: los títulos son largos para ir a la izquierda.
        form_.Marco(0, 120, 60, 8160, 600);
        form_.Marco(2, 120, 720, 8160, 1620);
        form_.Marco(3, 120, 2400, 8160, 600);
        // The last number of a field is its index in its control list: the date takes 1, because
        // Fecha() reads DTPData 1, and the account boxes take 0 and 1, the values of Cuadro.
        form_.Agregar({{QStringLiteral("Fecha de Cierre"), Control::Fecha, QString(), QString(), 0, 1800, 150, 1500, 1},
                       {QStringLiteral("Cuenta Contable para asignar el resultado positivo"), Control::Etiqueta, QString(), QString(), 2,
                        240, 120, 7680},
                       {QString(), Control::Texto, QString(), QString(), 2, 240, 420, 7680, ResultadoPositivo},
                       {QStringLiteral("Cuenta Contable para asignar el resultado negativo"), Control::Etiqueta, QString(), QString(), 2,
                        240, 840, 7680},
                       {QString(), Control::Texto, QString(), QString(), 2, 240, 1140, 7680, ResultadoNegativo},
                       {QStringLiteral("Generar asiento de cierre de cuentas patrimoniales"), Control::Casilla, QString(), QString(), 3, 240,
                        150, 6000, 0}});
        Fecha()->setDate(Entorno::Ahora().date());
        for (QLineEdit* t : form_.TxtData) {
            t->setReadOnly(true);   // lo que muestran lo pone la búsqueda
            t->installEventFilter(this);
        }
        form_.AjustarEtiquetas();
        Botones(8400, 3120, 1, QStringLiteral("Generar"));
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
        // Keys the handler does not take, such as Tab, return false and keep their normal effect.
        return TeclaEnCuenta(Cuenta(i), static_cast<QKeyEvent*>(ev), [this, i](const QString& tecla) {
            const std::optional<CuentaElegida> c = ElegirCuenta(tecla);
            if (!c) return;
            Cuenta(i)->setText(c->nombre);
            Cuenta(i)->setProperty("Tag", c->id);
            // Backspace empties the box and its Tag but leaves this code as it was; Imprimir stops
            // on the zero id before an old code could be used.
            codigos_[i] = c->codigo;
        });
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmCierreDeEjercicio::Imprimir() {
    // Graba los asientos del cierre.
    basUsuarios::ExigirDerecho(QStringLiteral("cerrar el ejercicio"), this);
    qint64 ids[2] = {0, 0};
    for (int i : {ResultadoPositivo, ResultadoNegativo}) {
        if (Cuenta(i)->text().trimmed().isEmpty()) Cuenta(i)->setProperty("Tag", QString());
        // An empty Tag converts to 0, which stands for no account chosen.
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
