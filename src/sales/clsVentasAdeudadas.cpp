// clsVentasImpresion: quién debe qué según la cuenta corriente. Seis listados de las partes con
// comprobantes sin pagar a una fecha de corte (teléfonos y servicios sociales por sus liquidaciones;
// libros, equipos celulares, útiles y deudores varios por el servicio del tipo de comprobante), con
// una cantidad mínima de comprobantes que se pregunta, y el detalle de los vencimientos de una
// sección. Solo leen: una consulta agrupada por listado, todo valor ligado. Sus palabras de la caja
// de comandos van al final.
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "reports/clsReportServer.h"
#include <QTime>
#include <limits>
#include <optional>

using basConexiones::GetRs;

namespace {

// Servicios de los tipos de comprobante que tienen listado propio.
constexpr int AdeudadasServicioDeudoresVarios = 5;
constexpr int AdeudadasServicioEquiposCelulares = 7;
constexpr int AdeudadasServicioLibros = 11;
constexpr int AdeudadasServicioUtiles = 17;

// Qué renglones toma cada listado.
enum class AdeudadasOrigen {
    Telefono,            // los de una línea de la liquidación de teléfonos, una fila por línea
    ServiciosSociales,   // los de una línea de la liquidación de servicios sociales
    Servicio,            // los comprobantes de un servicio
    DeudoresVarios       // los del servicio 5, con la fecha de la aplicación que los canceló
};

const QString PreguntaAdeudadasMinimo = QStringLiteral("Ingrese la cantidad mínima de factura adeudadas");

// La cantidad mínima de comprobantes adeudados, entera (en blanco, 0: sin mínimo): "2x" o "1.5" se
// avisan y se vuelven a pedir; sin valor si se canceló la pregunta.
std::optional<qint64> AdeudadasMinimo() {
    return Dialogos::EntradaEntera(PreguntaAdeudadasMinimo, QStringLiteral("La cantidad mínima de facturas"), 0,
                                   std::numeric_limits<int>::max());
}

// Arma, lee e imprime un listado de comprobantes adeudados al corte `hasta`.
void AdeudadasImprimir(AdeudadasOrigen origen, int servicio, const QString& de, int reporte, const QDate& hasta) {
    const std::optional<qint64> minimo = AdeudadasMinimo();
    if (!minimo) return;
    // El corte incluye todo el día: fechados antes del día siguiente; pagados desde el día siguiente.
    const QDateTime siguiente(hasta.addDays(1), QTime(0, 0));
    basConexiones::Valores valores;
    QString columnas = QStringLiteral("'' AS Nrotelefono, '' AS Estado");
    QString desde = QStringLiteral("CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId");
    QString grupo = QStringLiteral("Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre");
    QString orden = QStringLiteral("Clientes.Nombre, Clientes.NroCtaCte");
    QString donde;
    switch (origen) {
    case AdeudadasOrigen::Telefono:
        // Una línea cuyo número empieza con 9 está dada de baja.
        columnas = QStringLiteral("ClientesTelefonos.NroTelefono AS Nrotelefono, "
                                  "CASE WHEN ClientesTelefonos.NroTelefono LIKE '9%' THEN 'Baja' ELSE 'Activo' END AS Estado");
        desde += QStringLiteral(" INNER JOIN LiquidacionesTelefonoDetalle ON LiquidacionesTelefonoDetalle.NroAsiento = CtaCte.NroAsiento "
                                "AND LiquidacionesTelefonoDetalle.NroFac = CtaCte.Nro "
                                "INNER JOIN ClientesTelefonos ON ClientesTelefonos.ClienteTelefonoId = LiquidacionesTelefonoDetalle.ClienteTelefonoId");
        grupo += QStringLiteral(", ClientesTelefonos.NroTelefono");
        orden = QStringLiteral("Estado, Clientes.NroCtaCte, ClientesTelefonos.NroTelefono");
        break;
    case AdeudadasOrigen::ServiciosSociales:
        donde = QStringLiteral(" AND EXISTS (SELECT 1 FROM LiquidacionesSSDetalle WHERE LiquidacionesSSDetalle.nroasiento = CtaCte.NroAsiento "
                               "AND LiquidacionesSSDetalle.nrofac = CtaCte.Nro)");
        break;
    case AdeudadasOrigen::Servicio:
    case AdeudadasOrigen::DeudoresVarios:
        desde += QStringLiteral(" INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId");
        donde = QStringLiteral(" AND TiposComprobantes.ServicioId = ?");
        break;
    }
    valores << siguiente;
    if (origen == AdeudadasOrigen::Servicio || origen == AdeudadasOrigen::DeudoresVarios) valores << servicio;
    if (origen == AdeudadasOrigen::DeudoresVarios) {
        // Pagado después del corte, o sin fecha de pago y sin una aplicación que lo cancelara hasta el corte.
        donde += QStringLiteral(" AND (CtaCte.FPago >= ? OR (CtaCte.FPago IS NULL AND NOT EXISTS (SELECT 1 FROM AplicacionesPagoDetalle "
                                "INNER JOIN AplicacionesPago ON AplicacionesPago.AplicacionPagoId = AplicacionesPagoDetalle.AplicacionPagoId "
                                "WHERE AplicacionesPagoDetalle.MoNumero = CtaCte.CtaCteId AND AplicacionesPago.Fecha < ?)))");
        valores << siguiente << siguiente;
    } else {
        donde += QStringLiteral(" AND (CtaCte.FPago IS NULL OR CtaCte.FPago >= ?)");
        valores << siguiente;
    }
    QString having;
    if (*minimo != 0) {
        having = QStringLiteral(" HAVING COUNT(CtaCte.Importe) >= ?");
        valores << *minimo;
    }
    // Los importes se suman como están, sean débitos o créditos.
    Recordset rs = GetRs(QStringLiteral("SELECT Clientes.NroCtaCte AS nroctacte, Clientes.Nombre AS nombre, %1, "
                                        "COUNT(CtaCte.Importe) AS Cantidad, SUM(CtaCte.Importe) AS Importe FROM %2 "
                                        "WHERE CtaCte.Fecha < ?%3 GROUP BY %4%5 ORDER BY %6")
                             .arg(columnas, desde, donde, grupo, having, orden),
                         valores);
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Aceptar);
        return;
    }
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("LBLEMISION_578"), Formato::FechaHora(Entorno::Ahora()));
    srv.AgregarDatosReporte(QStringLiteral("LBLTITULO_578"), QStringLiteral("LISTADO DE FACTURAS ADEUDADAS DE ") + de);
    srv.ShowReportRS(reporte, rs, true, 1);
}

// El prefijo de sección de un número de asiento: sus dos primeras cifras.
QString AdeudadasPrefijoAsiento(const QString& columna) {
    return QStringLiteral("CAST(SUBSTR(CAST(%1 AS VARCHAR(20)), 1, 2) AS INTEGER)").arg(columna);
}

} // namespace

void clsVentasImpresion::ImprimirFCadeudadas(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::Telefono, 0, QStringLiteral("TELEFONO"), 580, dtehasta);
}

void clsVentasImpresion::ImprimirFCadeudadasSS(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::ServiciosSociales, 0, QStringLiteral("SERVICIOS SOCIALES"), 580, dtehasta);
}

void clsVentasImpresion::ImprimirFCadeudadasLibros(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::Servicio, AdeudadasServicioLibros, QStringLiteral("LIBROS"), 594, dtehasta);
}

void clsVentasImpresion::ImprimirFCadeudadasEqCel(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::Servicio, AdeudadasServicioEquiposCelulares, QStringLiteral("EQUIPOS CELULARES"), 594, dtehasta);
}

void clsVentasImpresion::ImprimirFCadeudadasUtiles(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::Servicio, AdeudadasServicioUtiles, QStringLiteral("UTILES"), 594, dtehasta);
}

void clsVentasImpresion::ImprimirFCadeudadasDsVs(const QDate& dtehasta) {
    AdeudadasImprimir(AdeudadasOrigen::DeudoresVarios, AdeudadasServicioDeudoresVarios, QStringLiteral("DEUDORES VARIOS"), 594, dtehasta);
}

void clsVentasImpresion::getDetalleVencimientos(const QDate& dteDesde, int intSeccion, const QDate& dteVto) {
    try {
        basConexiones::Valores valores{QDateTime(dteDesde, QTime(0, 0)), intSeccion};
        QString vto;
        if (dteVto.isValid() && dteVto != QDate(1900, 1, 1)) {
            vto = QStringLiteral(" AND CtaCte.Fvto >= ? AND CtaCte.Fvto < ?");
            valores << QDateTime(dteVto, QTime(0, 0)) << QDateTime(dteVto.addDays(1), QTime(0, 0));
        }
        // La cotización es la del comprobante de facturación del mismo asiento, fecha y parte.
        Recordset rs = GetRs(
            QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, CtaCte.Detalle AS Comprobante, CtaCte.Prefijo, CtaCte.Nro, "
                           "CtaCte.Fecha, CtaCte.Fvto AS FVto, CASE WHEN CtaCte.DH = 0 THEN -CtaCte.Importe ELSE CtaCte.Importe END AS Importe, "
                           "CASE WHEN CtaCte.Importe = CtaCte.Gravado THEN 'NO' ELSE 'SI' END AS IVA, "
                           "(SELECT MAX(CabFac.cotiza_c) FROM CabFac WHERE CabFac.asient_c = CtaCte.NroAsiento AND %1 = %2 "
                           "AND CabFac.codcli_c = CtaCte.ClienteId) AS cotiza_c "
                           "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                           "INNER JOIN PrefijosSecciones ON PrefijosSecciones.PrefijoSeccionId = %3 "
                           "WHERE CtaCte.Fvto >= ? AND PrefijosSecciones.SeccionId = ?%4 ORDER BY CtaCte.Fvto, Clientes.NroCtaCte, CtaCte.CtaCteId")
                .arg(basConexiones::ClaveDia(QStringLiteral("CabFac.fecemi_c")), basConexiones::ClaveDia(QStringLiteral("CtaCte.Fecha")),
                     AdeudadasPrefijoAsiento(QStringLiteral("CtaCte.NroAsiento")), vto),
            valores);
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldfecha"), Formato::Fecha(Entorno::Ahora().date()));
        srv.ShowReportRS(245, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.getDetalleVencimientos"))
}

// Palabras de la caja de comandos (derecho de "Herramientas"): los seis listados de adeudados, con
// la fecha de corte, y el detalle de vencimientos.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    using Miembro = void (clsVentasImpresion::*)(const QDate&);
    const std::pair<const char*, Miembro> listados[] = {
        {"IMPRIMIRFCADEUDADAS", &clsVentasImpresion::ImprimirFCadeudadas},
        {"IMPRIMIRFCADEUDADASSS", &clsVentasImpresion::ImprimirFCadeudadasSS},
        {"IMPRIMIRFCADEUDADASLIBROS", &clsVentasImpresion::ImprimirFCadeudadasLibros},
        {"IMPRIMIRFCADEUDADASEQCEL", &clsVentasImpresion::ImprimirFCadeudadasEqCel},
        {"IMPRIMIRFCADEUDADASUTILES", &clsVentasImpresion::ImprimirFCadeudadasUtiles},
        {"IMPRIMIRFCADEUDADASDSVS", &clsVentasImpresion::ImprimirFCadeudadasDsVs},
    };
    for (const auto& [palabra, miembro] : listados)
        Palabras::Registrar(QLatin1String(palabra), item, {Palabras::Fecha(QStringLiteral("Comprobantes adeudados al"))},
                            [miembro = miembro](const Palabras::Respuestas& r) { (clsVentasImpresion().*miembro)(r.Fecha(0)); },
                            {PreguntaAdeudadasMinimo});
    Palabras::Registrar(QStringLiteral("GETDETALLEVENCIMIENTOS"), item,
                        {Palabras::Fecha(QStringLiteral("Vencimientos desde")), Palabras::Entero(QStringLiteral("Sección")),
                         Palabras::Fecha(QStringLiteral("Solo los que vencen el (01/01/1900 = todos)"))},
                        [](const Palabras::Respuestas& r) {
                            const std::optional<int> seccion = Dialogos::EnteroInt(r.Entero(1), QStringLiteral("La sección"));
                            if (seccion) clsVentasImpresion().getDetalleVencimientos(r.Fecha(0), *seccion, r.Fecha(2));
                        });
}
