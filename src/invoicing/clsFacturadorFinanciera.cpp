// Impresión por sección de un comprobante de venta: los renglones de una sección de artículos en los
// diseños de cada sección (las instalaciones cuyos puntos de venta venden cada uno una sección), con
// dos copias en un mismo impreso por opción. Una falla sube a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;

namespace {

// La sección que vende cada punto de venta (la sección 9999 de un pedido); 0 = ninguna.
qint64 SeccionDelPunto(qint64 punto) {
    switch (punto) {
    case 1: return 14;
    case 2: return 10;
    case 3: return 11;
    case 5: return 12;
    case 6: return 9;
    case 7: return 13;
    case 8: return 8;
    default: return 0;
    }
}

constexpr qint32 SeccionDelPuntoDeVenta = 9999;

} // namespace

void clsFacturador::Imprimir_Financiera(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                        const Importe& COTIZ, qint32 Seccion) {
    Q_UNUSED(COTIZ);
    try {
        const bool secciones = Opcion(QStringLiteral("FinancieraSecciones"));
        const bool formulario5001 = Opcion(QStringLiteral("FinancieraFormulario5001"));
        const qint64 seccionPunto = Seccion == SeccionDelPuntoDeVenta ? SeccionDelPunto(SUCURS) : 0;
        const basConsultasImpresion::ClaveComprobante c{Tipooo, LETRAA, SUCURS, NUMERO, FechaArgumento(FecEmi)};
        Recordset rs = basConsultasImpresion::Seccion(c, seccionPunto, Seccion, basFunciones::NumeroSeccionUsuario() != 0)
                           .Leer(QStringLiteral("Copia"), secciones || formulario5001 ? 2 : 1);
        // Desde acá la sección del punto de venta cuenta como la 10.
        const qint32 seccion = Seccion == SeccionDelPuntoDeVenta ? 10 : Seccion;
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion,
                              QStringLiteral("Advertencia"));
            return;
        }
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblnumero"),
                                TextoControl(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), rs.Valor(QStringLiteral("numero_c")).toLongLong()));
        const QString tipo = Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper();
        if (tipo == QLatin1String("FC") || tipo == QLatin1String("NC") || tipo == QLatin1String("ND")) {
            MarcasTipo(srv, tipo);
            srv.AgregarDatosReporte(QStringLiteral("label44"), TituloTipo(tipo));
            srv.AgregarDatosReporte(QStringLiteral("lblnc2"), QString(31, QLatin1Char('-')));
        }
        srv.AgregarDatosReporte(QStringLiteral("label100"), rs.Valor(QStringLiteral("leyend_c")));

        const bool remito = Tipooo == QLatin1String("RS") || Tipooo == QLatin1String("RE");
        const bool presupuesto = tipo == QLatin1String("PR");
        int diseno = 500;
        if (formulario5001 || (secciones && seccion == 10)) diseno = remito ? 5002 : presupuesto ? 505 : 5001;
        else if (secciones && seccion == 11) diseno = remito ? 5004 : 5003;
        srv.ShowReportRS(diseno, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Financiera"))
}
