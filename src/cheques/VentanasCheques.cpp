#include "cheques/VentanasCheques.h"
#include "cheques/ClsCheques.h"
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace VentanasCheques {

QWidget* VentanaAbierta(const QWidget* yo, const QString& nombre) {
    QWidget* oculta = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w == yo || w->objectName().compare(nombre, Qt::CaseInsensitive) != 0) continue;
        if (w->isVisible()) return w;
        if (!oculta) oculta = w;
    }
    return oculta;
}

ReceptorCheques* Receptor(const QWidget* yo, const QString& nombre) {
    ReceptorCheques* oculto = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w == yo || w->objectName().compare(nombre, Qt::CaseInsensitive) != 0) continue;
        auto* r = dynamic_cast<ReceptorCheques*>(w);
        if (!r) continue;
        if (w->isVisible()) return r;
        if (!oculto) oculto = r;
    }
    return oculto;
}

void Ocultar(QWidget* w) {
    w->hide();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->hide();
}

bool SoloOcultar(QWidget* w, QCloseEvent* e, bool tieneCheques, bool quienLaAbrioSigue) {
    if (w->property("blnDescargar").toBool() || !tieneCheques || !quienLaAbrioSigue) return false;
    e->ignore();
    Ocultar(w);
    return true;
}

bool TieneCheques(ClsCheques& ch, const Grilla& g) {
    Recordset lote = ch.GetRsCheques();
    if (!lote.IsNothing() && lote.RecordCount() > 0) return true;
    for (int f = 1; f < g.Rows(); ++f)
        for (int c = 0; c < g.Cols(); ++c)
            if (!g.TextMatrix(f, c).trimmed().isEmpty()) return true;
    return false;
}

void RegistrarVentana(const QString& nombre, std::function<QWidget*()> fabrica) {
    Registro::DerechosVentanas().Registrar(nombre, QStringLiteral("mnuMovCaja"));
    Registro::Ventanas().Registrar(nombre, [fabrica]() -> QWidget* {
        const bool caja = basUsuarios::AccesoMenu(QStringLiteral("mnuMovCaja"));
        if (!caja && !basUsuarios::AccesoMenu(QStringLiteral("mnuResumenCta"))) {
            Dialogos::Mensaje(QStringLiteral("No tiene permiso para cargar cheques"), Dialogos::Exclamacion);
            return nullptr;
        }
        // Lo que la ventana graba lo gobierna el ítem con que se la pudo abrir.
        QWidget* w = fabrica();
        if (w) w->setProperty("ItemMenu", caja ? QStringLiteral("mnuMovCaja") : QStringLiteral("mnuResumenCta"));
        return w;
    });
}

QString CeldaSinComas(const Grilla& g, int fila, int col) { return g.TextMatrix(fila, col).remove(QLatin1Char(',')).trimmed(); }

void EditarFecha(Grilla& g, ClsCheques& ch, int fila, int col, int colEmision, int colPago) {
    const QString clave = g.ColKey(col);
    const auto fechaDe = [](const QVariant& v) {
        return v.isNull() ? QDate() : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    };
    const QDate antes = fechaDe(ch.CamposA(fila, clave));
    // Lo que no se toma deja la celda con la fecha que el renglón tenía (la que puso el programa,
    // si la puso) y lo dice.
    const auto rechazar = [&](const QString& motivo) {
        g.SetTextMatrix(fila, col, Formato::Fecha(antes));
        CeldasFecha::Avisar(motivo, Formato::Fecha(antes));
    };
    const QString texto = g.TextMatrix(fila, col).trimmed();
    if (texto.isEmpty()) {
        // La celda vaciada deja el renglón sin esa fecha, como se ve.
        if (antes.isValid()) ch.SetCamposA(fila, clave, QVariant());
        return;
    }
    // La fecha escrita se lee entera: una que no existe ("31/02/2026") o fuera de las que admite el
    // programa no se toma.
    const Formato::FechaEscrita f = CeldasFecha::Leer(texto);
    if (!f.Bien()) return rechazar(f.motivo);
    // Un cheque no vence antes de emitirse: la otra fecha es la que el renglón tiene.
    const QDate emision = col == colEmision ? f.fecha : fechaDe(ch.CamposA(fila, g.ColKey(colEmision)));
    const QDate pago = col == colPago ? f.fecha : fechaDe(ch.CamposA(fila, g.ColKey(colPago)));
    if (ClsCheques::VenceAntesDeEmitirse(emision, pago)) return rechazar(ClsCheques::VencimientoAntesDeEmision);
    ch.SetCamposA(fila, clave, f.fecha);
    g.SetTextMatrix(fila, col, Formato::Fecha(f.fecha));
}

void EditarTexto(Grilla& g, ClsCheques& ch, int fila, int col, int colImporte) {
    if (col == colImporte) {
        // El importe se lee entero, con la regla de la coma ("150,50" es 150.50, "1,500" es 1500; antes
        // se sacaban las comas y "150,50" era 15050): uno que no es una cifra se dice y la celda vuelve a
        // lo que el renglón tiene.
        const Formato::Cifra c = Formato::LeerCifra(g.TextMatrix(fila, col));
        if (!c.Bien()) {
            const QVariant antes = ch.CamposA(fila, QStringLiteral("Importe"));
            g.SetTextMatrix(fila, col, antes.isNull() ? QString() : Formato::Numero(Importe::Desde(antes)));
            Dialogos::Mensaje(c.Aviso(QStringLiteral("El importe")), Dialogos::Exclamacion);
            return;
        }
        ch.SetCamposA(fila, g.ColKey(col), c.texto.isEmpty() ? QVariant(QString()) : QVariant::fromValue(c.valor));
        if (!c.texto.isEmpty()) g.SetTextMatrix(fila, col, Formato::Numero(Importe::Desde(ch.CamposA(fila, QStringLiteral("Importe")))));
        return;
    }
    ch.SetCamposA(fila, g.ColKey(col), CeldaSinComas(g, fila, col));
}

} // namespace VentanasCheques
