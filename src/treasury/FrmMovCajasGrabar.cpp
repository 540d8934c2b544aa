// "&Grabar" de la ventana de caja: los controles, las preguntas antes de toda transacción y, en una
// sola transacción, el comprobante con su asiento (clsCajas::grabar) y sus filas de cuenta corriente
// (GrabarCtaCte); después del Commit, la ventana pasa a consultar con los renglones cargados a la
// vista. Lo que no llega a la base (una falla, un control que no pasa) deja el comprobante abierto tal
// como estaba, para corregirlo y volver a grabar.
#include "treasury/FrmMovCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QDateEdit>

clsCajas::ContextoGrabacion FrmMovCajas::ContextoDeGrabacion() const {
    clsCajas::ContextoGrabacion c;
    c.seccion = SeccionDevengamiento();
    if (costos_)
        for (int f = 1; f < fgrCostos_->Rows(); ++f) {
            const QString unidad = fgrCostos_->TextMatrix(f, 0).trimmed();
            if (!unidad.isEmpty()) c.costos.insert(f, {unidad, fgrCostos_->TextMatrix(f, 1).trimmed()});
        }
    return c;
}

QDateTime FrmMovCajas::FechaCtaCte() const {
    return dtp_->date() == clsABM::FechaNula ? QDateTime() : QDateTime(dtp_->date(), QTime(0, 0));
}

void FrmMovCajas::Grabar() {
    if (!caja_->ValidarCuentasContables()) {
        Dialogos::Mensaje(QStringLiteral("Error en las imputaciones contables"), Dialogos::Informacion);
        return;
    }
    if (!caja_->ControlarExtraccion()) return;
    caja_->contextoGrabacion = ContextoDeGrabacion();
    caja_->NoFechaIva = !frmIVA;
    QDateTime fecha = FechaCtaCte();
    {
        basConexiones::Transaccion t;
        if (!caja_->grabar()) return;
        caja_->GrabarCtaCte(rsCheques, rsChequesProp, rsChequesCartera,
                            Importe::Desde(Sistema().Campos(QStringLiteral("Cotizacion"))), fecha);
        t.Commit();
    }
    abm_->ReponerBoton();
    OlvidarEntregas();
    PasosDeCierre();
    Rellenar();
    PintarNumeros(basMovCajas::ColorNumeros(Tipo(), false), false);
}
