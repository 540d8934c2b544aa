// clsFacturador: el listado de tasa vial (los renglones de venta que la llevan, por parte, con el
// resumen de cada parte en el encabezado).
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <algorithm>
#include <optional>

using namespace basConexiones;

namespace {

// Pide una fecha; una respuesta que no es fecha (o cancelar) avisa "Fecha Inválida" y no da nada.
std::optional<std::pair<QDate, QString>> PedirFechaTasaVial(const QString& pregunta) {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(pregunta);
    const QString texto = r.aceptado ? r.texto.trimmed() : QString();
    bool ok = false;
    const QDate fecha = texto.isEmpty() ? QDate() : Formato::LeerFecha(texto, &ok);
    if (!ok || !fecha.isValid()) {
        Dialogos::Mensaje(QStringLiteral("Fecha Inválida"));
        return std::nullopt;
    }
    return std::make_pair(fecha, texto);
}

struct ResumenTasaVial {
    QString nombre;
    Importe cantidad, promedio, tasa;
    Importe promedioCentavos;   // el promedio exacto redondeado una sola vez, para mostrarlo
};

} // namespace

void clsFacturador::Imprimir_TasaVial() {
    try {
        const auto desde = PedirFechaTasaVial(QStringLiteral("Ingrese Fecha desde (dd/MM/yyyy)"));
        if (!desde) return;
        const auto hasta = PedirFechaTasaVial(QStringLiteral("Ingrese Fecha hasta (dd/MM/yyyy)"));
        if (!hasta) return;
        const QString entre = SoloFecha(QStringLiteral("fecemi_c")) + QStringLiteral(" BETWEEN ? AND ?");
        const Valores fechas{desde->first, hasta->first};
        Recordset detalle = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, nombre, cantid_d, tasa, Ttasa "
                                                 "FROM ViewTasaVial WHERE %1 "
                                                 "ORDER BY nombre, fecemi_c, tipooo_c, letraa_c, sucurs_c, numero_c")
                                      .arg(entre),
                                  fechas);
        if (detalle.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        // El resumen por parte: la tasa promedio se calcula en importes (suma / cantidad de renglones
        // con tasa) y ordena de la más baja a la más alta.
        Recordset r = GetRs(QStringLiteral("SELECT nombre, SUM(cantid_d), SUM(tasa), COUNT(tasa), SUM(Ttasa) FROM ViewTasaVial "
                                           "WHERE %1 GROUP BY nombre ORDER BY nombre")
                                .arg(entre),
                            fechas);
        std::vector<ResumenTasaVial> resumen;
        for (; !r.Eof(); r.MoveNext()) {
            ResumenTasaVial x;
            x.nombre = r.Valor(0).toString().trimmed();
            x.cantidad = Importe::Desde(r.Valor(1));
            const qint64 renglones = r.Valor(3).toLongLong();
            x.promedio = renglones > 0 ? Importe::Desde(r.Valor(2)) / Importe(renglones) : Importe();
            x.promedioCentavos = renglones > 0 ? Importe::Desde(r.Valor(2)).Dividir(Importe(renglones), 2) : Importe();
            x.tasa = Importe::Desde(r.Valor(4));
            resumen.push_back(x);
        }
        std::stable_sort(resumen.begin(), resumen.end(),
                         [](const ResumenTasaVial& a, const ResumenTasaVial& b) { return a.promedio < b.promedio; });

        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FECHADESDE"), desde->second);
        srv.AgregarDatosReporte(QStringLiteral("FECHAHASTA"), hasta->second);
        for (size_t i = 0; i < resumen.size(); ++i) {
            const QString n = QStringLiteral("Label") + QString::number(i + 1);
            srv.AgregarDatosReporte(n + QStringLiteral("_1_416"), resumen[i].nombre);
            srv.AgregarDatosReporte(n + QStringLiteral("_2_416"), resumen[i].cantidad.Centavos().Texto(2));
            srv.AgregarDatosReporte(n + QStringLiteral("_3_416"), resumen[i].promedioCentavos.Texto(2));
            srv.AgregarDatosReporte(n + QStringLiteral("_4_416"), resumen[i].tasa.Centavos().Texto(2));
        }
        srv.ShowReportRS(4160, detalle, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_TasaVial"))
}
