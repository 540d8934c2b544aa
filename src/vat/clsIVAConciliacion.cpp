// La conciliación de IVA: las filas del libro de IVA de los asientos de una sección en un período,
// de un asiento o de las facturas de unas planillas, para compararlas renglón por renglón con el
// diario (reporte 252, lo pide la ventana de la conciliación por su nombre), y las mismas sumadas por
// cuenta. El impreso reparte los importes del Total con la regla de todos los libros
// (basLibroIVA::ColumnasImpresas). Nada se escribe.
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionConciliacionIVAPorPlanilla (= InstDiarioPorPlanilla)  los asientos de las facturas de las
//                                     planillas dadas, dentro del período
//   OpcionConciliacionIVAPorUsuario (= InstFiltroUsuarioCaja)   en la sección de la caja, solo las
//                                     filas de los comprobantes de caja del usuario; un usuario sin
//                                     comprobantes no muestra nada
#include "clients/basListaIds.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basConciliacion.h"
#include "ledger/basLibros.h"
#include "vat/basLibroIVA.h"
#include "vat/clsIVA.h"

using basLibros::Sql;
using basLibroIVA::N0;

ERP_REGISTRAR {
    basConciliacion::Rutinas().Registrar(basConciliacion::ConciliacionIVA, [](const basConciliacion::Pedido& p) {
        clsIVA().getConciliacionIVA(p.desde, p.hasta, p.seccion, p.asiento, p.nombreSeccion, p.usuario, p.planillas);
    });
}

namespace {

/// Qué filas de IVA entran: los asientos (dados o de las planillas) o el período de la sección, y
/// los comprobantes del usuario.
struct AlcanceConciliacionIVA {
    QList<qint64> asientos;   // los asientos dados (uno, o los de las planillas)
    bool conLista = false;    // se dio un asiento o unas planillas
    bool porPlanillas = false;
    bool vacio = false;       // nada entra (planillas sin facturas de la sección, usuario sin comprobantes)
};

AlcanceConciliacionIVA LeerAlcanceIVA(const QDate& desde, const QDate& hasta, qint64 seccion, qint64 unAsiento, int usuario,
                                      const QString& planillas) {
    AlcanceConciliacionIVA a;
    const QList<qint64> hojas = basLibros::LeerPlanillas(planillas);
    if (Opcion(QStringLiteral("OpcionConciliacionIVAPorPlanilla")) && !hojas.isEmpty()) {
        // Los asientos de las facturas de esas planillas con el prefijo de la sección.
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("planillaid_c"), hojas);
        Sql s;
        s(QStringLiteral("SELECT DISTINCT asient_c FROM CabFac WHERE asient_c IS NOT NULL AND "))(en.sql, en.valores);
        s(basLibroIVA::Seccion(QStringLiteral("asient_c"), seccion))(QStringLiteral(" ORDER BY asient_c"));
        for (Recordset rs = basConexiones::GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) a.asientos << rs.Valor(0).toLongLong();
        a.conLista = a.porPlanillas = true;
        a.vacio = a.asientos.isEmpty();
    } else if (unAsiento != 0) {
        a.asientos = {unAsiento};
        a.conLista = true;
    }
    if (!a.vacio && basLibroIVA::PorUsuario(usuario, seccion) &&
        basLibroIVA::MovimientosUsuario(usuario, a.asientos, desde, hasta, seccion).isEmpty())
        a.vacio = true;
    return a;
}

/// FROM y WHERE de la selección (sin la palabra FROM).
Sql DesdeConciliacionIVA(const AlcanceConciliacionIVA& a, const QDate& desde, const QDate& hasta, qint64 seccion, int usuario) {
    Sql s;
    s(QStringLiteral(" FROM IVA LEFT JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId LEFT JOIN AFIPResponsables ON "
                     "AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId LEFT JOIN PlanCuentas ON PlanCuentas.CuentaContableId = "
                     "IVA.CuentaContableId LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = IVA.TipoComprobanteId "
                     "LEFT JOIN MovCaja ON MovCaja.MovCajaId = IVA.MovCajaId WHERE 1 = 1"));
    if (a.conLista) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.NroAsiento"), a.asientos);
        s(QStringLiteral(" AND "))(en.sql, en.valores)(basLibroIVA::Periodo(QStringLiteral("IVA.Fecha"), QDate(desde.year(), 1, 1),
                                                                             QDate(desde.year(), 12, 31)));
        if (a.porPlanillas) s(QStringLiteral(" AND IVA.DDJJ >= ? AND IVA.DDJJ <= ?"), {desde, hasta});
    } else if (seccion == basLibroIVA::SeccionCaja()) {
        // La sección de la caja: por la fecha del comprobante de caja, no por la de carga.
        s(basLibroIVA::Periodo(QStringLiteral("MovCaja.Fecha"), desde, hasta))(basLibroIVA::Seccion(QStringLiteral("MovCaja.AsientoId"), seccion));
    } else {
        s(basLibroIVA::Periodo(QStringLiteral("IVA.FCarga"), desde, hasta))(basLibroIVA::Seccion(QStringLiteral("IVA.NroAsiento"), seccion));
    }
    if (basLibroIVA::PorUsuario(usuario, seccion)) {
        const basListaIds::Condicion en =
            basListaIds::En(QStringLiteral("IVA.MovCajaId"), basLibroIVA::MovimientosUsuario(usuario, a.asientos, desde, hasta, seccion));
        s(QStringLiteral(" AND "))(en.sql, en.valores);
    }
    return s;
}

} // namespace

Recordset clsIVA::FilasConciliacionIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, int intUsuario,
                                       const QString& lngNroPlanilla) {
    try {
        const AlcanceConciliacionIVA a = LeerAlcanceIVA(dteDesde, dtehasta, lngAsientPrefijo, UnAsiento, intUsuario, lngNroPlanilla);
        if (a.vacio) return Recordset::Nuevo();
        QStringList c;
        c << QStringLiteral("PlanCuentas.Codigo AS cuenta") << QStringLiteral("PlanCuentas.Nombre AS NomCta")
          << QStringLiteral("IVA.CuentaContableId AS CuentaContableId") << QStringLiteral("IVA.Fecha AS Fecha")
          << basLibroIVA::Cliente() + QStringLiteral(" AS Cliente") << QStringLiteral("TiposComprobantes.Nombre AS Comprobante")
          << basLibroIVA::Numero() + QStringLiteral(" AS numero") << QStringLiteral("AFIPResponsables.LetraFiscal AS LetraFiscal")
          << basLibroIVA::Cuit() + QStringLiteral(" AS CUIT") << basLibroIVA::IngBrutos() + QStringLiteral(" AS IngBrutosNro");
        c << basLibroIVA::Importes({"Gravado", "NoGravado", "RIva"});
        c << QStringLiteral("CAST(? AS VARCHAR(10)) AS dtedesde") << QStringLiteral("CAST(? AS VARCHAR(10)) AS dtehasta");
        c << basLibroIVA::Importes({"Exento", "IVAInsc", "IVAInscPje", "ImpInterno", "IVANoInscPje", "RIngBrutos", "RGanancias", "RIVAPje",
                                    "PercepIVA", "PercepIVAPje", "Total"});
        c << QStringLiteral("IVA.DDJJ AS ddjj") << QStringLiteral("IVA.NroAsiento AS nroasiento");
        // Las columnas impresas de todos los libros: el diseño imprime cada importe del Total una vez.
        c << basLibroIVA::ColumnasImpresas(basLibroIVA::RepartoSegunOpciones());
        Sql s;
        s(QStringLiteral("SELECT ") + c.join(QStringLiteral(", ")), {Formato::Fecha(dteDesde), Formato::Fecha(dtehasta)});
        s(DesdeConciliacionIVA(a, dteDesde, dtehasta, lngAsientPrefijo, intUsuario));
        s(QStringLiteral(" ORDER BY PlanCuentas.Codigo, IVA.NroAsiento, IVA.Fecha, IVA.IvaId"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getConciliacionIVA"))
}

void clsIVA::getConciliacionIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, const QString& strSeccion,
                                int intUsuario, const QString& lngNroPlanilla) {
    try {
        const QList<qint64> hojas = basLibros::LeerPlanillas(lngNroPlanilla);
        // Con planillas, los asientos salen de ellas; el aviso del usuario solo sin planillas.
        if ((hojas.isEmpty() || !Opcion(QStringLiteral("OpcionConciliacionIVAPorPlanilla"))) &&
            basLibroIVA::UsuarioSinMovimientos(intUsuario, lngAsientPrefijo, UnAsiento != 0 ? QList<qint64>{UnAsiento} : QList<qint64>{}, dteDesde,
                                               dtehasta))
            return;
        Recordset rs = FilasConciliacionIVA(dteDesde, dtehasta, lngAsientPrefijo, UnAsiento, intUsuario, lngNroPlanilla);
        if (rs.RecordCount() == 0) return;
        basLibros::VistaSiempre(252, rs,
                           {{QStringLiteral("fldInicio"), Formato::Fecha(dteDesde)},
                            {QStringLiteral("fldfin"), Formato::Fecha(dtehasta)},
                            {QStringLiteral("fldfecha"), Formato::FechaHora(Entorno::Ahora())},
                            {QStringLiteral("FLDSeccion"), strSeccion},
                            {QStringLiteral("lblPercepIVA"), basLibroIVA::RotulosPercepciones(basLibroIVA::RepartoSegunOpciones()).first}});
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getConciliacionIVA"))
}

Recordset clsIVA::getConciliacionIVATotales(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento,
                                            const QString&, int intUsuario) {
    try {
        const AlcanceConciliacionIVA a = LeerAlcanceIVA(dteDesde, dtehasta, lngAsientPrefijo, UnAsiento, intUsuario, QString());
        if (a.vacio) return Recordset::Nuevo();
        QStringList c{QStringLiteral("PlanCuentas.Codigo AS cuenta"), QStringLiteral("PlanCuentas.Nombre AS NomCta")};
        for (const char* i : {"Gravado", "NoGravado", "RIva", "Exento", "IVAInsc", "ImpInterno", "RIngBrutos", "RGanancias", "PercepIVA", "Total"})
            c << QStringLiteral("SUM(%1) AS %2").arg(N0(QString::fromLatin1(i)), QString::fromLatin1(i));
        Sql s;
        s(QStringLiteral("SELECT ") + c.join(QStringLiteral(", ")))(DesdeConciliacionIVA(a, dteDesde, dtehasta, lngAsientPrefijo, intUsuario));
        s(QStringLiteral(" GROUP BY PlanCuentas.Codigo, PlanCuentas.Nombre ORDER BY PlanCuentas.Codigo"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getConciliacionIVATotales"))
}
