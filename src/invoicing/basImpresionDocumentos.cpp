/*
 * Decides who prints and how many copies from installation options, and fills the period, amount
 * and goods fields of a report. The options are read on each call, with a fixed fallback for
 * missing or bad values. CamposPeriodoMercaderia takes its data from one row and asks
 * MercaderiaDelArticulo for the section name, which costs a query and a clsSeccion lookup.
 */
#include "invoicing/basImpresionDocumentos.h"
#include "clients/basListaIds.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/Recordset.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/clsFacturador.h"
#include "masters/clsSeccion.h"
#include "reports/clsReportServer.h"

namespace basImpresionDocumentos {

bool EsPuesto(const QString& opcion, const QString& clave, const QString& omision) {
    QString valor = ValorOpcion(opcion, clave).trimmed();
    if (valor.isEmpty()) valor = omision;
    if (valor.trimmed().isEmpty()) return false;
    // The list is read whole: if Leer throws, nobody matches, not even the ids that were well
    // written.
    try {
        return basListaIds::Leer(valor).contains(Sistema().UsuarioId);
    } catch (...) {
        return false;
    }
}

int CopiasDeOpcion(const QString& opcion) {
    if (!Opcion(opcion)) return 1;
    bool ok = false;
    const int n = ValorOpcion(opcion).trimmed().toInt(&ok);
    // A number out of range isn't clipped to the nearest limit: "12" gives 1, not 9.
    return ok && n >= 1 && n <= 9 ? n : 1;
}

QString MercaderiaDelArticulo(qint64 articuloFacId) {
    Recordset a = basConexiones::GetRs(QStringLiteral("SELECT SeccionId FROM ArticulosFac WHERE ArticuloFacId = ?"), {articuloFacId});
    if (a.Eof()) return QString();
    clsSeccion s;
    if (!s.GetByKey(a.Valor(0).toLongLong())) return QString();
    return QStringLiteral("Mercaderia: ") + Formato::Texto(s.Campos(QStringLiteral("nombre"))).trimmed();
}

void CamposPeriodoMercaderia(clsReportServer& srv, const Recordset& f) {
    using namespace basImpresionComprobantes;
    // With a Null or invalid due date the period field isn't sent at all; the amount in words goes
    // out regardless.
    const QDate vence = f.Valor(QStringLiteral("fecvto_c")).toDate();
    if (vence.isValid())
        srv.AgregarDatosReporte(QStringLiteral("LblPeriodo_500"),
                                QStringLiteral("Período: ") + clsFacturador::NombreMes(qint16(vence.month())) + QLatin1Char('/') +
                                    QString::number(vence.year()));
    srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(f, "totall_t")));
    const QString mercaderia = MercaderiaDelArticulo(f.Valor(QStringLiteral("articulofacid")).toLongLong());
    if (!mercaderia.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("LblMercaderia_500"), mercaderia);
}

} // namespace basImpresionDocumentos
