// El libro mayor: cuenta por cuenta, los renglones del período con el saldo anterior de su cuenta.
//
// Una consulta por pedido (una más por base en el unificado): los renglones del período unidos al
// plan, a la tesorería (cheque y recibo), a la parte, al contrato del comprobante de corretaje del
// mismo asiento y, cuando corresponde, a las unidades y lotes de costos y a la cotización del día;
// el saldo anterior de cada cuenta sale de una sola lectura agrupada por cuenta (todos los
// renglones anteriores al período, sin los filtros del listado) unida al listado por la cuenta.
// Todo valor va ligado: fechas como fechas, la sección como el rango de sus números de asiento,
// las cuentas como una lista.
#include "ledger/clsContabilidad.h"
#include "clients/basListaIds.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"

using namespace basConexiones;

ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("InstSegundaBaseFija"), QStringLiteral("instBaseUnificadaPropia")});
    Opciones::MismaOpcion({QStringLiteral("InstSegundaBaseDerivada"), QStringLiteral("instBaseUnificadaGemela"),
                           QStringLiteral("optCompanionSecondDatabase")});
}

namespace {

constexpr int TodosMayor = 9999;   // establecimiento o lote "todos"

using SqlMayor = basLibros::Sql;

enum class MonedaMayor { Pesos, DolarDia, DolarPropia };
enum class DisposicionMayor { General, ChequeCliente, ChequeSinKilos, Globalizado };
// Las filas de la empresa sola, o las de la empresa y las de la segunda base del unificado.
enum class LadoMayor { Empresa, Unificado1, Unificado2 };

// Las cuentas pedidas: todas, una lista de ids o ninguna (un rango que no encontró cuentas).
struct CuentasMayor {
    enum Tipo { Todas, Lista, Ninguna } tipo = Todas;
    QList<qint64> ids;
    SqlMayor Condicion(const QString& columna) const {
        if (tipo == Todas) return {};
        const basListaIds::Condicion c = basListaIds::En(columna, ids);
        return SqlMayor{QStringLiteral(" AND ") + c.sql, c.valores};
    }
};

// Un código de cuenta leído como número (los códigos son cifras '0' a '9'); nullopt si no lo es.
std::optional<qint64> CodigoComoNumeroMayor(const QString& codigo) {
    const QString t = codigo.trimmed();
    if (t.size() > 18 || !Formato::SoloCifras(t)) return std::nullopt;
    return t.toLongLong();
}

CuentasMayor ElegirCuentasMayor(const clsContabilidad::PedidoMayor& p) {
    CuentasMayor c;
    const QString desde = p.lngCtaContableId1.trimmed(), hasta = p.lngCtaContableId2.trimmed();
    if (!desde.isEmpty() || !hasta.isEmpty()) {
        // Un rango con un extremo vacío no lista nada.
        c.tipo = CuentasMayor::Ninguna;
        if (desde.isEmpty() || hasta.isEmpty()) return c;
        const auto d = CodigoComoNumeroMayor(desde), h = CodigoComoNumeroMayor(hasta);
        for (const auto& [texto, n] : {std::pair{desde, d}, std::pair{hasta, h}})
            if (!n) throw ErrorErp::Negocio(QStringLiteral("El código de cuenta \"%1\" del rango no es un número").arg(texto));
        // Los códigos se comparan como números, igual en los dos motores.
        Recordset plan = GetRs(QStringLiteral("SELECT CuentaContableId, Codigo FROM PlanCuentas ORDER BY CuentaContableId"));
        for (; !plan.Eof(); plan.MoveNext()) {
            const auto n = CodigoComoNumeroMayor(plan.Valor(1).toString());
            if (n && *n >= *d && *n <= *h) c.ids << plan.Valor(0).toLongLong();
        }
        if (!c.ids.isEmpty()) c.tipo = CuentasMayor::Lista;
        return c;
    }
    if (!p.STRCtaContableId.trimmed().isEmpty()) {
        c.ids = basListaIds::Leer(p.STRCtaContableId);
        c.tipo = CuentasMayor::Lista;
    } else if (p.lngCtaContableId != 0) {
        c.ids = {p.lngCtaContableId};
        c.tipo = CuentasMayor::Lista;
    }
    return c;
}

// Las tablas de una base: la de la empresa sin calificar, la segunda con su nombre y el alias
// de la tabla ("durirodoriruv.Asientos Asientos").
struct BaseMayor {
    QString base;
    QString T(const char* tabla) const {
        const QString t = QLatin1String(tabla);
        return base.isEmpty() ? t : Tabla(base, t) + QLatin1Char(' ') + t;
    }
    QString Sola(const char* tabla) const { return base.isEmpty() ? QString::fromLatin1(tabla) : Tabla(base, QLatin1String(tabla)); }
};

// Cómo se arma el mayor pedido.
struct FormaMayor {
    DisposicionMayor disposicion = DisposicionMayor::General;
    MonedaMayor moneda = MonedaMayor::Pesos;
    bool tablaLotes = true;        // la base tiene AsientosLotes
    bool unidadEnCheque = false;   // la columna del cheque muestra la unidad en lugar del lote
    bool columnaLote = false;      // la columna Lote al final
    bool unirCostos = false;       // unidades y lotes unidos
    bool cuentaPrimero = false;    // con el resumen por lote: la cuenta antes que la unidad y el lote
    QDate cierre;                  // cierre de balance (contratos posteriores)
};

// Un importe del renglón en la moneda pedida (alias `a` del renglón).
QString ImporteMayor(MonedaMayor m, const QString& a, const char* columna) {
    const QString col = a + QLatin1Char('.') + QLatin1String(columna);
    switch (m) {
    case MonedaMayor::Pesos: return QStringLiteral("COALESCE(%1, 0)").arg(col);
    // "* 1.0": la división nunca es entera (SQLite guarda enteros los importes sin decimales).
    case MonedaMayor::DolarDia: return QStringLiteral("ROUND(%1 * 1.0 / NULLIF(C.Venta, 0), 2)").arg(col);
    case MonedaMayor::DolarPropia:
        return QStringLiteral("ROUND(CASE WHEN %1.Cotizacion > 1 THEN %2 * 1.0 / %1.Cotizacion ELSE 0 END, 2)").arg(a, col);
    }
    return col;
}

QString SinCotizacionMayor(const QString& a) {
    return QStringLiteral("CASE WHEN C.Venta IS NULL OR C.Venta = 0 THEN %1.Fecha END").arg(a);
}

// La cotización del día del renglón (alias C).
QString CotizacionDelDiaMayor(const BaseMayor& b, const QString& a) {
    return QStringLiteral(" LEFT JOIN %1 C ON C.Fecha = %2").arg(b.Sola("Cotizaciones"), SoloFecha(a + QStringLiteral(".Fecha")));
}

// El saldo anterior de cada cuenta: una lectura agrupada de todos los renglones anteriores al
// período de las cuentas pedidas, unida al listado por la cuenta (SaldoIni.Saldo). En dólares
// por el día, también el primer día anterior sin cotización (SaldoIni.SinCotizacion).
SqlMayor SaldoInicialMayor(const BaseMayor& b, MonedaMayor m, const CuentasMayor& cuentas, const QDate& desde) {
    SqlMayor s;
    s(QStringLiteral(" LEFT JOIN (SELECT a.CuentaContableId, SUM(%1 - %2) AS Saldo")
          .arg(ImporteMayor(m, QStringLiteral("a"), "Debe"), ImporteMayor(m, QStringLiteral("a"), "Haber")));
    if (m == MonedaMayor::DolarDia) s(QStringLiteral(", MIN(%1) AS SinCotizacion").arg(SinCotizacionMayor(QStringLiteral("a"))));
    s(QStringLiteral(" FROM %1 a").arg(b.Sola("Asientos")));
    if (m == MonedaMayor::DolarDia) s(CotizacionDelDiaMayor(b, QStringLiteral("a")));
    s(QStringLiteral(" WHERE a.Fecha < ?"), {desde});
    s(cuentas.Condicion(QStringLiteral("a.CuentaContableId")));
    s(QStringLiteral(" GROUP BY a.CuentaContableId) SaldoIni ON SaldoIni.CuentaContableId = Asientos.CuentaContableId"));
    return s;
}

// Columnas de la cuenta.
const char* const ColumnasCuentaMayor =
    "PlanCuentas.ImpCaja AS ImpCaja, PlanCuentas.Codigo AS codigo, PlanCuentas.Nombre AS Cuenta, "
    "PlanCuentas.TrabajaCon AS TrabajaCon";

// La nota explicativa sin blancos adelante, o el concepto si la nota está en blanco (sin nota: vacío).
const char* const ConceptoMayor =
    "CASE WHEN Asientos.NotaExplicativa IS NULL THEN '' WHEN TRIM(Asientos.NotaExplicativa) = '' "
    "THEN COALESCE(Asientos.Concepto, '') ELSE LTRIM(Asientos.NotaExplicativa) END";

// Número de cuenta y nombre de la parte; sin parte, la nota explicativa.
const char* const ClienteMayor =
    "CASE WHEN Clientes.ClienteId IS NULL THEN Asientos.NotaExplicativa "
    "ELSE COALESCE(LTRIM(CAST(Clientes.NroCtaCte AS VARCHAR(20))), '') || '-' || COALESCE(RTRIM(Clientes.Nombre), '') END";

// Importe por kilo de un renglón con kilos.
const char* const PrecioMayor =
    "CASE WHEN COALESCE(Asientos.DebeEsp, 0) + COALESCE(Asientos.HaberEsp, 0) <> 0 THEN "
    "ROUND((COALESCE(Asientos.Debe, 0) + COALESCE(Asientos.Haber, 0)) * 1.0 / "
    "(COALESCE(Asientos.DebeEsp, 0) + COALESCE(Asientos.HaberEsp, 0)), 4) END";

const char* const TieneChequeMayor = "MovCajaDetalle.NroCheque IS NOT NULL AND TRIM(MovCajaDetalle.NroCheque) <> ''";

// La columna del cheque: dos blancos y el número del cheque del renglón de tesorería; si no tiene,
// el lote (o la unidad) seguido del contrato del comprobante de corretaje del asiento; sin tabla de
// lotes, "**" y el contrato. En el unificado, un blanco y el cheque o el contrato.
QString ChequeMayor(const FormaMayor& f, LadoMayor lado) {
    QString otro;
    if (lado != LadoMayor::Empresa) {
        return QStringLiteral("CASE WHEN %1 THEN ' ' || MovCajaDetalle.NroCheque ELSE ' ' || COALESCE(Contratos.NroContrato, '') END")
            .arg(QLatin1String(TieneChequeMayor));
    }
    if (!f.tablaLotes) otro = QStringLiteral("'**' || COALESCE(Contratos.NroContrato, '')");
    else if (f.unidadEnCheque) otro = QStringLiteral("AsientosUnidades.Nombre || COALESCE(Contratos.NroContrato, '')");
    else otro = QStringLiteral("AsientosLotes.Nombre || COALESCE(Contratos.NroContrato, '')");
    return QStringLiteral("CASE WHEN %1 THEN '  ' || MovCajaDetalle.NroCheque ELSE %2 END").arg(QLatin1String(TieneChequeMayor), otro);
}

// Orden de una columna que puede ser Null: los Null primero en los dos motores.
QString NulosPrimeroMayor(const QString& columna) {
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(columna);
}

// Período, cuentas y sección: las condiciones de toda disposición.
SqlMayor CondicionesMayor(const clsContabilidad::PedidoMayor& p, const CuentasMayor& cuentas) {
    SqlMayor w;
    w(QStringLiteral(" WHERE Asientos.Fecha >= ? AND Asientos.Fecha < ?"), {p.dteDesde, p.dtehasta.addDays(1)});
    w(cuentas.Condicion(QStringLiteral("Asientos.CuentaContableId")));
    if (p.Seccion != 0) {
        const basLibros::Rango r = basLibros::RangoSeccion(p.Seccion);
        w(QStringLiteral(" AND Asientos.NroAsiento BETWEEN ? AND ?"), {r.desde, r.hasta});
    }
    return w;
}

// La disposición de todas las instalaciones (y la del unificado): un renglón por fila.
SqlMayor DetalleMayor(const clsContabilidad::PedidoMayor& p, const FormaMayor& f, const CuentasMayor& cuentas,
                      const BaseMayor& b, LadoMayor lado) {
    const bool unificado = lado != LadoMayor::Empresa;
    const bool resumen = p.lbnResumenLote && !unificado;
    const bool costos = f.unirCostos && !unificado;
    SqlMayor s;
    s(QStringLiteral("SELECT "));
    if (resumen) s(QStringLiteral("AsientosUnidades.Nombre AS Unidad, AsientosLotes.Nombre AS Lote, "));
    QString concepto = QLatin1String(ConceptoMayor);
    if (f.tablaLotes && costos) concepto = QStringLiteral("%1 || ' -' || COALESCE(AsientosLotes.Nombre, '')").arg(concepto);
    if (lado == LadoMayor::Unificado2) concepto = QStringLiteral("'*' || ") + concepto;
    s(QStringLiteral("%1, Asientos.NroAsiento AS NroAsiento, %2 AS nrocheque, Asientos.Fecha AS Fecha, %3 AS mes, %4 AS Concepto, "
                     "%5 AS Debe, %6 AS Haber, ")
          .arg(QLatin1String(ColumnasCuentaMayor), ChequeMayor(f, lado), ParteFecha(QStringLiteral("mes"), QStringLiteral("Asientos.Fecha")),
               concepto, ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Debe"),
               ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Haber")));
    if (f.moneda == MonedaMayor::Pesos) s(QStringLiteral("Asientos.Concepto AS concep, "));
    s(QStringLiteral("COALESCE(SaldoIni.Saldo, 0) AS Saldo, %1 AS Cliente, Asientos.DebeEsp AS DebeEsp, Asientos.HaberEsp AS HaberEsp, "
                     "PlanCuentas.Cosecha AS Cosecha, %2 AS PRECIO, ")
          .arg(QLatin1String(ClienteMayor), QLatin1String(PrecioMayor)));
    if (f.columnaLote && !resumen && !unificado) s(QStringLiteral("AsientosLotes.Nombre AS Lote, "));
    s(QStringLiteral("Asientos.AsientoId AS AsientoId"));
    if (f.moneda == MonedaMayor::DolarDia)
        s(QStringLiteral(", %1 AS SinCotizacion, SaldoIni.SinCotizacion AS SinCotizacionIni").arg(SinCotizacionMayor(QStringLiteral("Asientos"))));

    s(QStringLiteral(" FROM %1 INNER JOIN %2 ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId").arg(b.T("Asientos"), b.T("PlanCuentas")));
    s(QStringLiteral(" LEFT JOIN %1 ON Asientos.AsientoId = MovCajaDetalle.AsientoId").arg(b.T("MovCajaDetalle")));
    s(QStringLiteral(" LEFT JOIN %1 ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId").arg(b.T("MovCaja")));
    s(QStringLiteral(" LEFT JOIN %1 ON Clientes.ClienteId = Asientos.ClienteId").arg(b.T("Clientes")));
    s(QStringLiteral(" LEFT JOIN %1 ON ComprobantesCorredor.NroAsiento = Asientos.NroAsiento AND ComprobantesCorredor.Fecha = Asientos.Fecha")
          .arg(b.T("ComprobantesCorredor")));
    s(QStringLiteral(" LEFT JOIN %1 ON Contratos.ContratoId = ComprobantesCorredor.ContratoId AND ComprobantesCorredor.Fecha > ?")
          .arg(b.T("Contratos")),
      {f.cierre});
    if (costos)
        s(QStringLiteral(" LEFT JOIN %1 ON AsientosUnidades.UnidadId = Asientos.UnidadId LEFT JOIN %2 ON AsientosLotes.LoteId = Asientos.LoteId")
              .arg(b.T("AsientosUnidades"), b.T("AsientosLotes")));
    if (f.moneda == MonedaMayor::DolarDia) s(CotizacionDelDiaMayor(b, QStringLiteral("Asientos")));
    s(SaldoInicialMayor(b, f.moneda, cuentas, p.dteDesde));

    s(CondicionesMayor(p, cuentas));
    if (p.solocobranza) s(QStringLiteral(" AND MovCaja.TipoComprobanteId = 2 AND MovCajaDetalle.ClienteId IS NOT NULL"));
    if (!unificado && p.intEst != TodosMayor) s(QStringLiteral(" AND Asientos.UnidadId = ?"), {p.intEst});
    if (!unificado && p.intLoteId != TodosMayor) s(QStringLiteral(" AND Asientos.LoteId = ?"), {p.intLoteId});
    if (unificado) return s;   // el orden va después de las dos partes

    const QString resto = QStringLiteral("Asientos.Fecha, Asientos.NroAsiento, Asientos.AsientoId");
    const QString costosPrimero = NulosPrimeroMayor(QStringLiteral("AsientosUnidades.Nombre")) + QStringLiteral(", ") +
                                  NulosPrimeroMayor(QStringLiteral("AsientosLotes.Nombre"));
    if (!resumen) s(QStringLiteral(" ORDER BY PlanCuentas.Codigo, ") + resto);
    else if (f.cuentaPrimero) s(QStringLiteral(" ORDER BY PlanCuentas.Codigo, %1, %2").arg(costosPrimero, resto));
    else s(QStringLiteral(" ORDER BY %1, PlanCuentas.Codigo, %2").arg(costosPrimero, resto));
    return s;
}

// Las disposiciones con el cheque del renglón de tesorería y la parte (sin filtros de recibos,
// unidades ni lotes); la segunda sin los kilos.
SqlMayor ChequeClienteMayor(const clsContabilidad::PedidoMayor& p, const FormaMayor& f, const CuentasMayor& cuentas,
                            bool unificado) {
    const BaseMayor b;
    const bool kilos = f.disposicion == DisposicionMayor::ChequeCliente;
    SqlMayor s;
    s(QStringLiteral("SELECT %1, Asientos.NroAsiento AS NroAsiento, MovCajaDetalle.NroCheque AS NroCheque, Asientos.Fecha AS Fecha, "
                     "Asientos.Concepto AS Concepto, %2 AS Debe, %3 AS Haber, COALESCE(SaldoIni.Saldo, 0) AS Saldo, %4 AS Cliente, ")
          .arg(QLatin1String(ColumnasCuentaMayor), ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Debe"),
               ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Haber"), QLatin1String(ClienteMayor)));
    if (kilos) s(QStringLiteral("Asientos.DebeEsp AS debeesp, Asientos.HaberEsp AS haberesp, "));
    s(QStringLiteral("PlanCuentas.Cosecha AS Cosecha, Asientos.AsientoId AS AsientoId"));
    if (f.moneda == MonedaMayor::DolarDia)
        s(QStringLiteral(", %1 AS SinCotizacion, SaldoIni.SinCotizacion AS SinCotizacionIni").arg(SinCotizacionMayor(QStringLiteral("Asientos"))));
    s(QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                     " LEFT JOIN MovCajaDetalle ON Asientos.AsientoId = MovCajaDetalle.AsientoId"
                     " LEFT JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId"));
    if (f.moneda == MonedaMayor::DolarDia) s(CotizacionDelDiaMayor(b, QStringLiteral("Asientos")));
    s(SaldoInicialMayor(b, f.moneda, cuentas, p.dteDesde));
    s(CondicionesMayor(p, cuentas));
    if (!kilos) {
        s(QStringLiteral(" ORDER BY PlanCuentas.Codigo, Asientos.Fecha, Asientos.AsientoId"));
        return s;
    }
    const QString parte = NulosPrimeroMayor(QStringLiteral("Clientes.NroCtaCte")) + QStringLiteral(", ");
    s(QStringLiteral(" ORDER BY "));
    if (p.blnOrdenCliente) s(parte);
    s(QStringLiteral("PlanCuentas.Codigo, "));
    if (p.blnCliente) s(parte);
    s(QStringLiteral("Asientos.Fecha, Asientos.NroAsiento, "));
    // En pesos (y en el unificado) el cheque desempata; en dólares no.
    if (f.moneda == MonedaMayor::Pesos && !unificado) s(NulosPrimeroMayor(QStringLiteral("MovCajaDetalle.NroCheque")) + QStringLiteral(", "));
    s(QStringLiteral("Asientos.AsientoId"));
    return s;
}

// Una fila por cuenta, día y sección.
SqlMayor GlobalizadoMayor(const clsContabilidad::PedidoMayor& p, const FormaMayor& f, const CuentasMayor& cuentas) {
    const BaseMayor b;
    SqlMayor s;
    s(QStringLiteral("SELECT %1, 0 AS NroAsiento, 0 AS NroCheque, Asientos.Fecha AS Fecha, PrefijosSecciones.Nombre AS Concepto, "
                     "SUM(%2) AS Debe, SUM(%3) AS Haber, COALESCE(SaldoIni.Saldo, 0) AS Saldo, '' AS Cliente, "
                     "SUM(COALESCE(Asientos.DebeEsp, 0)) AS DebeEsp, SUM(COALESCE(Asientos.HaberEsp, 0)) AS haberesp, "
                     "PlanCuentas.Cosecha AS Cosecha")
          .arg(QLatin1String(ColumnasCuentaMayor), ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Debe"),
               ImporteMayor(f.moneda, QStringLiteral("Asientos"), "Haber")));
    if (f.moneda == MonedaMayor::DolarDia)
        s(QStringLiteral(", MIN(%1) AS SinCotizacion, SaldoIni.SinCotizacion AS SinCotizacionIni").arg(SinCotizacionMayor(QStringLiteral("Asientos"))));
    s(QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                     " LEFT JOIN PrefijosSecciones ON PrefijosSecciones.PrefijoSeccionId = Asientos.NroAsiento / 1000000"));
    if (f.moneda == MonedaMayor::DolarDia) s(CotizacionDelDiaMayor(b, QStringLiteral("Asientos")));
    s(SaldoInicialMayor(b, f.moneda, cuentas, p.dteDesde));
    s(CondicionesMayor(p, cuentas));
    s(QStringLiteral(" GROUP BY PlanCuentas.ImpCaja, PlanCuentas.Codigo, PlanCuentas.Nombre, PlanCuentas.TrabajaCon, PlanCuentas.Cosecha, "
                     "Asientos.CuentaContableId, Asientos.Fecha, PrefijosSecciones.Nombre, SaldoIni.Saldo"));
    if (f.moneda == MonedaMayor::DolarDia) s(QStringLiteral(", SaldoIni.SinCotizacion"));
    s(QStringLiteral(" ORDER BY PlanCuentas.Codigo, Asientos.Fecha, MIN(Asientos.NroAsiento)"));
    return s;
}

// Fecha de un valor leído (fecha, o texto "yyyy-MM-dd ..." de una expresión en SQLite).
QDate FechaDeValorMayor(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Un mayor en dólares por la cotización del día no se imprime con un día sin cotización (o con
// cotización 0), del listado o del saldo anterior: se nombra el primero.
void ExigirCotizacionesMayor(Recordset& filas) {
    QDate primero;
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext())
        for (const char* col : {"SinCotizacion", "SinCotizacionIni"}) {
            const QVariant v = filas.Valor(QLatin1String(col));
            if (v.isNull()) continue;
            const QDate d = FechaDeValorMayor(v);
            if (d.isValid() && (!primero.isValid() || d < primero)) primero = d;
        }
    if (primero.isValid())
        throw ErrorErp::Negocio(QStringLiteral("No hay cotización del dólar para el día ") + Formato::Fecha(primero));
    if (filas.RecordCount() > 0) filas.MoveFirst();
}

// ¿La contabilidad de costos está encendida en la empresa?
bool CostosEmpresaMayor() { return basLibros::NumeroParametro(QStringLiteral("ContabilidadCostos")) == 1; }

FormaMayor ElegirFormaMayor(const clsContabilidad::PedidoMayor& p, bool unificado) {
    FormaMayor f;
    const bool chequeCliente = Opcion(QStringLiteral("InstMayorChequeCliente"));
    const bool chequeSinKilos = Opcion(QStringLiteral("InstMayorChequeSinKilos"));
    const bool propia = Opcion(QStringLiteral("InstMayorDolarCotizacionPropia"));
    if (p.blnGlobalizado) f.disposicion = DisposicionMayor::Globalizado;
    else if (chequeCliente) f.disposicion = DisposicionMayor::ChequeCliente;
    else if (chequeSinKilos) f.disposicion = DisposicionMayor::ChequeSinKilos;
    if (p.blnDolar && !unificado)
        f.moneda = propia && f.disposicion == DisposicionMayor::General ? MonedaMayor::DolarPropia : MonedaMayor::DolarDia;
    f.cierre = basLibros::FechaParametro(QStringLiteral("FCierreBalance"));
    if (!f.cierre.isValid()) f.cierre = QDate(1900, 1, 1);
    // El unificado no une unidades ni lotes.
    if (f.disposicion != DisposicionMayor::General || unificado) return f;

    // La tabla de lotes es opcional en una instalación: se pregunta al controlador.
    f.tablaLotes = ExisteTabla(QStringLiteral("AsientosLotes"));
    f.columnaLote = propia;
    if (f.moneda == MonedaMayor::Pesos) {
        f.unidadEnCheque = Opcion(QStringLiteral("InstMayorUnidadEnCheque")) || CostosEmpresaMayor();
        f.unirCostos = p.lbnResumenLote || f.tablaLotes || propia;
        f.cuentaPrimero = Opcion(QStringLiteral("InstMayorLoteCuentaPrimero"));
    } else if (f.moneda == MonedaMayor::DolarDia) {
        f.unirCostos = p.lbnResumenLote || f.tablaLotes || propia;
        f.cuentaPrimero = Opcion(QStringLiteral("InstMayorLoteCuentaPrimero"));
    } else {
        f.unirCostos = true;
    }
    if (f.unirCostos && !f.tablaLotes)
        throw ErrorErp::Negocio(QStringLiteral("La base de la empresa no tiene la tabla de lotes (AsientosLotes) que pide este mayor"));
    return f;
}

} // namespace

void clsContabilidad::ExigirSegundaBase(const QString& base) {
    if (!ExisteBase(base)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + base);
    RegistrarBase(base, QStringLiteral("empresa"));
}

QString clsContabilidad::SegundaBase() {
    QString base;
    if (Opcion(QStringLiteral("InstSegundaBaseFija"))) {
        base = ValorOpcion(QStringLiteral("InstSegundaBaseFija")).trimmed();
        if (base.isEmpty()) base = QStringLiteral("centralgarvo");
    } else if (Opcion(QStringLiteral("InstSegundaBaseDerivada"))) {
        base = ValorOpcion(QStringLiteral("InstSegundaBaseDerivada")).trimmed();
        if (base.isEmpty()) base = QStringLiteral("rodevizurezuru2");
    } else {
        base = QStringLiteral("durirodoriruv");
    }
    return base.toLower();
}

Recordset clsContabilidad::FilasMayor(const PedidoMayor& p, bool unificado) {
    try {
        const CuentasMayor cuentas = ElegirCuentasMayor(p);
        if (cuentas.tipo == CuentasMayor::Ninguna) return Recordset::Nuevo();
        const FormaMayor f = ElegirFormaMayor(p, unificado);
        SqlMayor s;
        if (f.disposicion == DisposicionMayor::Globalizado) {
            s = GlobalizadoMayor(p, f, cuentas);
        } else if (f.disposicion != DisposicionMayor::General) {
            s = ChequeClienteMayor(p, f, cuentas, unificado);
        } else if (!unificado) {
            s = DetalleMayor(p, f, cuentas, BaseMayor(), LadoMayor::Empresa);
        } else {
            ExigirSegundaBase(baseNegro);
            s(DetalleMayor(p, f, cuentas, BaseMayor(), LadoMayor::Unificado1));
            s(QStringLiteral(" UNION ALL "));
            s(DetalleMayor(p, f, cuentas, BaseMayor{baseNegro}, LadoMayor::Unificado2));
            s(QStringLiteral(" ORDER BY codigo, Fecha, NroAsiento, AsientoId"));
        }
        Recordset filas = Consultar(s);
        if (f.moneda == MonedaMayor::DolarDia) ExigirCotizacionesMayor(filas);
        return filas;
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasMayor"))
}

namespace {

// Vista previa del mayor: el 67 o el 68 ampliado, si no el 61 (243 resumido por lote) con sus campos.
void ImprimirMayor(const clsContabilidad& conta, const clsContabilidad::PedidoMayor& p, Recordset filas, bool unificado) {
    if (filas.IsNothing() || filas.RecordCount() == 0) {
        basLibros::Vista(61, filas, {});
        return;
    }
    // El unificado suma el saldo anterior de las dos bases también en el ampliado.
    basLibros::Campos campos;
    if (p.blnampliado) {
        int numero = 67;
        if (Opcion(QStringLiteral("InstMayorAmpliadoPorTipo"))) {
            filas.MoveFirst();
            const QString tipo = filas.Valor(QStringLiteral("TrabajaCon")).toString().trimmed();
            if (tipo != QLatin1String("KL$") && tipo != QLatin1String("CON")) numero = 68;
        }
        if (unificado) campos.push_back({QStringLiteral("alta"), 99});
        basLibros::Vista(numero, filas, campos);
        return;
    }
    campos = {{QStringLiteral("fldinicio11"), p.dteDesde}, {QStringLiteral("fldfin11"), p.dtehasta}};
    if (unificado) campos.push_back({QStringLiteral("alta"), 99});
    else if (p.blnCliente) campos.push_back({QStringLiteral("alta"), QStringLiteral("1")});
    else if (p.blnOrdenCliente) campos.push_back({QStringLiteral("alta"), QStringLiteral("2")});
    const bool costos = CostosEmpresaMayor() || (Opcion(QStringLiteral("InstContabilidadCostos")) && p.intEst != TodosMayor);
    if (costos) {
        campos.push_back({QStringLiteral("UnidadNeg"), QStringLiteral("U.Negocio:") + conta.TextoEstablecimiento});
        campos.push_back({QStringLiteral("Lote"), QStringLiteral(" - Lote:") + conta.TextoLote});
    }
    basLibros::Vista(p.lbnResumenLote && !unificado ? 243 : 61, filas, campos);
}

} // namespace

void clsContabilidad::GetMayorCuentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId,
                                      bool blnampliado, bool blnGlobalizado, int Seccion, const QString& lngCtaContableId1,
                                      const QString& lngCtaContableId2, const QString& STRCtaContableId, bool blnCliente,
                                      bool blncostos, bool blnOrdenCliente, bool solocobranza, int intEst, int intLoteId,
                                      bool lbnResumenLote, bool blnDolar) {
    try {
        const PedidoMayor p{dteDesde, dtehasta, lngCtaContableId, blnampliado, blnGlobalizado, Seccion, lngCtaContableId1,
                            lngCtaContableId2, STRCtaContableId, blnCliente, blncostos, blnOrdenCliente, solocobranza,
                            intEst, intLoteId, lbnResumenLote, blnDolar};
        ImprimirMayor(*this, p, FilasMayor(p, false), false);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetMayorCuentas"))
}

void clsContabilidad::GetMayorCuentasUni(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId,
                                         bool blnampliado, bool blnGlobalizado, int Seccion,
                                         const QString& lngCtaContableId1, const QString& lngCtaContableId2,
                                         const QString& STRCtaContableId, bool blnCliente, bool blncostos,
                                         bool blnOrdenCliente, bool solocobranza) {
    try {
        baseNegro = SegundaBase();
        const PedidoMayor p{dteDesde, dtehasta, lngCtaContableId, blnampliado, blnGlobalizado, Seccion, lngCtaContableId1,
                            lngCtaContableId2, STRCtaContableId, blnCliente, blncostos, blnOrdenCliente, solocobranza,
                            TodosMayor, TodosMayor, false, false};
        ImprimirMayor(*this, p, FilasMayor(p, true), true);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetMayorCuentasUni"))
}

Recordset clsContabilidad::GetConsultaMayor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId) {
    try {
        CuentasMayor cuentas;
        cuentas.tipo = CuentasMayor::Lista;
        cuentas.ids = {lngCtaContableId};
        PedidoMayor p;
        p.dteDesde = dteDesde;
        p.dtehasta = dtehasta;
        SqlMayor s;
        s(QStringLiteral("SELECT PlanCuentas.ImpCaja AS ImpCaja, PlanCuentas.Codigo AS codigo, PlanCuentas.Nombre AS Cuenta, "
                         "Asientos.NroAsiento AS NroAsiento, Asientos.Fecha AS Fecha, %1 AS Concepto, Asientos.Debe AS Debe, "
                         "Asientos.Haber AS Haber, Asientos.DebeEsp AS Debe_Con, Asientos.HaberEsp AS Haber_Con, "
                         "COALESCE(SaldoIni.Saldo, 0) AS Saldo, %2 AS Cliente, Asientos.AsientoId AS AsientoId"
                         " FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                         " LEFT JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId")
              .arg(QLatin1String(ConceptoMayor), QLatin1String(ClienteMayor)));
        s(SaldoInicialMayor(BaseMayor(), MonedaMayor::Pesos, cuentas, dteDesde));
        s(CondicionesMayor(p, cuentas));
        s(QStringLiteral(" ORDER BY Asientos.Fecha, Asientos.NroAsiento, Asientos.AsientoId"));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetConsultaMayor"))
}
