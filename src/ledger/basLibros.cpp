#include "ledger/basLibros.h"
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"

namespace basLibros {

namespace {
constexpr qint64 AsientosDeSeccion = 1000000;   // NroAsiento = sección y seis cifras
}

QDate FechaParametro(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    if (v.isNull()) return QDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    const QString texto = v.toString().trimmed();
    if (texto.isEmpty()) return QDate();
    bool ok = false;
    const QDate d = Formato::LeerFecha(texto.left(10), &ok);
    if (ok) return d;
    return QDate::fromString(texto.left(10), Qt::ISODate);
}

qint64 NumeroParametro(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    if (v.isNull()) return 0;
    return Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

QString MensajePlanillas() {
    return QStringLiteral("Los números de planilla deben ser números enteros separados por comas");
}

QList<qint64> LeerPlanillas(const QString& texto) { return basListaIds::Leer(texto, MensajePlanillas()); }

Rango RangoSeccion(qint64 seccion) {
    return {seccion * AsientosDeSeccion, seccion * AsientosDeSeccion + AsientosDeSeccion - 1};
}

qint64 SeccionDe(qint64 numero) { return QString::number(numero).left(2).toLongLong(); }

namespace {
void VistaLibro(int numero, Recordset filas, const Campos& campos) {
    clsReportServer srv;
    for (const auto& [nombre, valor] : campos) srv.AgregarDatosReporte(nombre, valor);
    srv.ShowReportRS(numero, std::move(filas), true);
}
} // namespace

bool Vista(int numero, Recordset filas, const Campos& campos) {
    if (filas.IsNothing() || filas.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
        return false;
    }
    VistaLibro(numero, std::move(filas), campos);
    return true;
}

void VistaSiempre(int numero, Recordset filas, const Campos& campos) { VistaLibro(numero, std::move(filas), campos); }

} // namespace basLibros
