// Los totales de los promotores de zona (getCobranzasParaComision): por zona con facturas del período,
// lo facturado (más los débitos de tesorería a la cuenta de la instalación), lo cobrado de facturas del
// período y de anteriores (reporte 175), y después la lista de las facturas cobradas (178). Cada
// total es una suma agrupada por zona en el motor.
#include "accounts/basComisiones.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include <QHash>

using namespace basComisiones;
using basLecturasCtaCte::Comparacion;
using basLecturasCtaCte::Sql;

namespace {
// Las facturas de la cuenta corriente.
constexpr int TipoFacturaPromotor = 10;
}

void clsCtaCte::getCobranzasParaComision(const QDate& dteDesde, const QDate& dtehasta, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        // Zonas con facturas del período y lo facturado (los débitos).
        Sql z{QStringLiteral("SELECT Secciones.SeccionId, Secciones.Localidad, "
                             "SUM(CASE WHEN CtaCte.DH = 1 THEN CtaCte.Importe ELSE 0 END) AS TotFac "
                             "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                             "INNER JOIN Secciones ON Secciones.SeccionId = Clientes.SeccionId "
                             "WHERE CtaCte.TipoComprobanteId = ? AND "),
              {TipoFacturaPromotor}};
        z(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        z(QStringLiteral(" GROUP BY Secciones.SeccionId, Secciones.Localidad ORDER BY Secciones.Localidad, Secciones.SeccionId"));
        Recordset zonas = basComisiones::Leer(z.texto, z.valores);
        if (zonas.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        // Los débitos de tesorería a la cuenta de la instalación, por zona del cliente del comprobante.
        Sql t{QStringLiteral("SELECT Clientes.SeccionId, SUM(MovCajaDetalle.Debe) "
                             "FROM MovCajaDetalle INNER JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                             "INNER JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                             "WHERE MovCajaDetalle.CuentaContableId = ? AND "),
              {Numero("CuentaPromotor", 24)}};
        t(basLecturasCtaCte::EnPeriodo(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta))(QStringLiteral(" GROUP BY Clientes.SeccionId"));
        QHash<qint64, Importe> tesoreria;
        for (Recordset r = basComisiones::Leer(t.texto, t.valores); !r.Eof(); r.MoveNext())
            tesoreria.insert(r.Valor(0).toLongLong(), Importe::Desde(r.Valor(1)));
        // Lo cobrado en el período: de facturas del período y de anteriores.
        Sql c{QStringLiteral("SELECT Clientes.SeccionId, SUM(CASE WHEN "), {}};
        c(basLecturasCtaCte::Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::DesdeInclusive, dteDesde));
        c(QStringLiteral(" AND "))(basLecturasCtaCte::Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, dtehasta));
        c(QStringLiteral(" THEN CtaCte.Importe ELSE 0 END), SUM(CASE WHEN "));
        c(basLecturasCtaCte::Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, dteDesde));
        c(QStringLiteral(" THEN CtaCte.Importe ELSE 0 END) "
                         "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                         "WHERE CtaCte.TipoComprobanteId = ? AND "),
          {TipoFacturaPromotor});
        c(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.FPago"), dteDesde, dtehasta))(QStringLiteral(" GROUP BY Clientes.SeccionId"));
        QHash<qint64, std::pair<Importe, Importe>> cobrado;
        for (Recordset r = basComisiones::Leer(c.texto, c.valores); !r.Eof(); r.MoveNext())
            cobrado.insert(r.Valor(0).toLongLong(), {Importe::Desde(r.Valor(1)), Importe::Desde(r.Valor(2))});

        Recordset totales = EnMemoria({{"Promotorid", Ado::adInteger},
                                       {"PromotorNombre", Ado::adVarWChar, 100},
                                       {"TotFac", Ado::adCurrency},
                                       {"TotCob", Ado::adCurrency},
                                       {"TotCobMA", Ado::adCurrency}});
        for (; !zonas.Eof(); zonas.MoveNext()) {
            const qint64 zona = zonas.Valor(0).toLongLong();
            const auto cob = cobrado.value(zona);
            Agregar(totales, {zona, zonas.Valor(1), QVariant::fromValue(Importe::Desde(zonas.Valor(2)) + tesoreria.value(zona)),
                              QVariant::fromValue(cob.first), QVariant::fromValue(cob.second)});
        }
        const Encabezados encabezados{{QStringLiteral("FLDDESDE1"), Formato::Fecha(dteDesde)},
                                      {QStringLiteral("FLDFIN1"), Formato::Fecha(dtehasta)}};
        Previsualizar(175, totales, encabezados);

        // Las facturas cobradas en el período, de todas las zonas.
        Sql d{QStringLiteral("SELECT DISTINCT Secciones.SeccionId, Secciones.Localidad AS Promotor, Clientes.NroCtaCte AS nroctacte, "
                             "Clientes.Nombre, CtaCte.Nro, CtaCte.Fecha, CtaCte.FPago AS fpago, CtaCte.Importe "
                             "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                             "INNER JOIN Secciones ON Secciones.SeccionId = Clientes.SeccionId "
                             "WHERE CtaCte.TipoComprobanteId = ? AND "),
              {TipoFacturaPromotor}};
        d(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.FPago"), dteDesde, dtehasta));
        d(QStringLiteral(" ORDER BY Secciones.SeccionId, Promotor, CtaCte.Fecha, nroctacte, CtaCte.Nro"));
        Recordset detalle = basComisiones::Leer(d.texto, d.valores);
        if (detalle.RecordCount() > 0) Previsualizar(178, detalle, encabezados);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getCobranzasParaComision"))
}
