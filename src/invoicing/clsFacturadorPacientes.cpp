// Dos variantes del impreso de un comprobante guardado con su propia consulta: la percepción cobrada
// en un comprobante como su único renglón (500) y el comprobante de un paciente a cargo de la parte
// que paga (505). Cada paso con su guardia: nada llega a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <climits>

using namespace basImpresionComprobantes;

namespace {

bool SinFilas(const Recordset& rs) {
    if (!rs.IsNothing() && rs.RecordCount() > 0) return false;
    Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
    return true;
}

// El 505 lo imprimen también el presupuesto y el pedido, sin los datos del paciente: los renglones
// del paciente (tag "paciente") no se ven y lo que los sigue en el encabezado sube a su lugar. Una
// sola vez por corrida: los controles conservan lo que se les pone.
void RenglonesPaciente505(rptReporte& r) {
    if (!r.DataSource.IsNothing() && r.DataSource.Indice(QStringLiteral("nombre_pac")) >= 0) return;
    Reportes::Seccion& s = r.Sections(Reportes::GroupHeader1);
    const QString marca = QStringLiteral("paciente");
    int arriba = INT_MAX, abajo = INT_MIN;
    for (const Reportes::Control& c : s.Controles)
        if (c.Tag == marca && c.Visible) arriba = std::min(arriba, c.Top), abajo = std::max(abajo, c.Top + c.Height);
    if (arriba == INT_MAX) return;
    int siguiente = INT_MAX;
    for (const Reportes::Control& c : s.Controles)
        if (c.Tag != marca && c.Top >= abajo) siguiente = std::min(siguiente, c.Top);
    const int sube = siguiente == INT_MAX ? abajo - arriba : siguiente - arriba;
    for (Reportes::Control& c : s.Controles) {
        if (c.Tag == marca) {
            c.Visible = false;
        } else if (c.Top >= abajo) {
            c.Top -= sube;
            if (c.Tipo == Reportes::TipoControl::Linea) c.Y2 -= sube;
        }
    }
    s.Height = std::max(0, s.Height - sube);
}

} // namespace

ERP_REGISTRAR { rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QStringLiteral("505"), RenglonesPaciente505); }

void clsFacturador::Imprimir_FacturasPercepcion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                                const Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza) {
    (void)COTIZ, (void)Iva, (void)CUOTAS, (void)Previsualiza;   // no cambian el impreso
    const QString rutina = QStringLiteral("clsFacturador.Imprimir_FacturasPercepcion"), clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&](const QString& nombre, const std::function<void()>& f) { return Paso(rutina, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] {
        rs = basConsultasImpresion::Percepcion({Tipooo, LETRAA, SUCURS, NUMERO, FechaArgumento(FecEmi)}).Leer();
    });
    if (SinFilas(rs)) return;
    rs.MoveFirst();
    paso(QStringLiteral("encabezado"), [&] {
        CamposEncabezado(srv, rs, Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper());
        srv.AgregarDatosReporte(QStringLiteral("label100"), Formato::Texto(rs.Valor(QStringLiteral("leyend_c"))));
        CamposEmpresa(srv);
    });
    paso(QStringLiteral("importe en letras"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t")));
    });
    paso(QStringLiteral("diseño 500"), [&] { srv.ShowReportRS(500, rs, true, 2, false, Formato::Texto(rs.Valor(QStringLiteral("email")))); });
}

void clsFacturador::Imprimir_Facturas_Pacientes(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, bool Previsualiza) {
    const QString rutina = QStringLiteral("clsFacturador.Imprimir_Facturas_Pacientes"), clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&](const QString& nombre, const std::function<void()>& f) { return Paso(rutina, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] { rs = basConsultasImpresion::Pacientes(Tipooo, LETRAA, SUCURS, NUMERO).Leer(); });
    if (SinFilas(rs)) return;
    rs.MoveFirst();
    paso(QStringLiteral("encabezado"), [&] { CamposEncabezado(srv, rs, Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper()); });
    paso(QStringLiteral("importe en letras"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_505"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t")));
    });
    paso(QStringLiteral("diseño 505"), [&] { srv.ShowReportRS(505, rs, Previsualiza, 2); });
}
