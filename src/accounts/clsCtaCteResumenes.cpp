// Los resúmenes de cuenta impresos: el de una parte o de todas (150, 156, 194 y la exportación en PDF
// del envío por correo), el unificado, el de pesos y dólares (199), el detalle de aplicación (197),
// el de la tabla de artículos y los totales por detalle del subreporte 161.
#include "accounts/clsCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/ProveedoresReporte.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace basLecturasCtaCte;

ERP_REGISTRAR {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::ResumenTipoComprobante, [](const QVariantList& a) {
        clsCtaCte cc;
        auto fecha = [&a](int i) { return a.value(i).toDateTime().isValid() ? a.value(i).toDateTime().date() : a.value(i).toDate(); };
        return cc.getResumenTipoComprobante(a.value(0).toLongLong(), fecha(1), fecha(2), a.value(3).toInt());
    });
}

namespace {

// Una fecha ligada como columna constante: SQLite la devuelve en la forma en que guarda las fechas
// (y se lee como fecha); PostgreSQL necesita el tipo.
QString FechaLigadaImpreso() {
    return basConexiones::EsPostgres() ? QStringLiteral("CAST(? AS TIMESTAMP)") : QStringLiteral("?");
}

QVariant ImporteImpreso(const Importe& i) { return QVariant::fromValue(i); }

// "A 0001-00000123": letra, blanco, punto de venta de 4 cifras, "-", número de 8.
QString ComprobanteImpreso(const QString& a) {
    return QStringLiteral("COALESCE(%1.Letra, '') || ' ' || %2 || '-' || %3")
        .arg(a, basConexiones::Relleno(a + QStringLiteral(".Prefijo"), 4), basConexiones::Relleno(a + QStringLiteral(".Nro"), 8));
}

// Una expresión de orden con los Null primero (los Null ordenan antes que todo valor).
QString NulosPrimeroImpreso(const QString& col, bool descendente = false) {
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END%2, %1%2")
        .arg(col, descendente ? QStringLiteral(" DESC") : QString());
}

// Las columnas de la parte (Clientes y AFIPResponsables).
const QString ColumnasParteImpreso = QStringLiteral(
    "Clientes.ClienteId AS Clienteid, Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, Clientes.Calle AS Calle, "
    "Clientes.Nro AS NroCalle, Clientes.Localidad AS Localidad, Clientes.CUIT AS CUIT, Clientes.IngBrutosNro AS IngBrutosNro, "
    "AFIPResponsables.Nombre AS AFIPResponsable, ");

// La disposición de las columnas y condiciones del resumen según la instalación.
enum class DisposicionImpreso {
    Comun,
    Corretaje,      // optBrokerageStatement: fecha del comprobante, comisiones, sin interés
    Vencimientos,   // optStatementDueDatePlacement: la fecha de vencimiento en lugar de la del comprobante
    Convenios,      // optAgreementAccounts: FEmision, la condición de los comprobantes de canje, garantia
};

DisposicionImpreso DisposicionDe(const clsCtaCte::PedidoImpreso& p) {
    if (p.porCuentas) return DisposicionImpreso::Comun;
    if (Opcion(QStringLiteral("optStatementDueDatePlacement"))) return DisposicionImpreso::Vencimientos;
    if (Opcion(QStringLiteral("optBrokerageStatement"))) return DisposicionImpreso::Corretaje;
    if (Opcion(QStringLiteral("optAgreementAccounts"))) return DisposicionImpreso::Convenios;
    return DisposicionImpreso::Comun;
}

// Las columnas de otras instalaciones que llevan también las filas 'SIN MOVIMIENTOS'.
bool ConPromotorImpreso(const clsCtaCte::PedidoImpreso& p) { return !p.porCuentas && Opcion(QStringLiteral("optPromoterColumns")); }
bool ConLoteImpreso(const clsCtaCte::PedidoImpreso& p) { return !p.porCuentas && Opcion(QStringLiteral("optEntryBatchColumn")); }

// La parte única del resumen (su ClienteId), o 0 cuando son varias.
qint64 UnaParteImpreso(const clsCtaCte::PedidoImpreso& p) {
    return p.porCuentas && p.lngcliente1id != 0 ? 0 : p.lngClienteid;
}

// La suma agrupada del saldo inicial de cada parte (alias si), o nada cuando el saldo inicial es 0.
Sql SaldosInicialesImpreso(const clsCtaCte::PedidoImpreso& p, Moneda moneda) {
    Sql s;
    s(QStringLiteral(" LEFT JOIN (SELECT cc.ClienteId, SUM(%1) AS SaldoIni FROM CtaCte cc WHERE ")
          .arg(SqlImporteFirmado(QStringLiteral("cc"), moneda)));
    if (const qint64 parte = UnaParteImpreso(p)) s(QStringLiteral("cc.ClienteId = ? AND "), {parte});
    if (p.blnAplicacion) {
        s(QStringLiteral("COALESCE(cc.Cancelado, 0) = 0 AND "))(Fecha(QStringLiteral("cc.FAplica"), Comparacion::Antes, p.dtehastaA));
    } else {
        s(CondicionSaldoInicial(QStringLiteral("cc"), p.dteDesde));
    }
    s(FiltroSeccion(p.Seccion, FormaSeccion::PorInstalacion, QStringLiteral("cc")));
    if (moneda == Moneda::Dolares) s(FiltroDolares(QStringLiteral("cc"), true));
    s(QStringLiteral(" GROUP BY cc.ClienteId) si ON si.ClienteId = Clientes.ClienteId"));
    return s;
}

// El pedido con que se lee el saldo inicial común (sin fecha de aplicación ni dólares).
clsCtaCte::PedidoImpreso PedidoSaldoComun(const clsCtaCte::PedidoImpreso& p) {
    clsCtaCte::PedidoImpreso c = p;
    c.blnAplicacion = false;
    c.blnDolar = false;
    return c;
}

// ¿Lleva saldo inicial el resumen? (Con un tipo elegido o "a vencer", 0.)
bool ConSaldoInicialImpreso(const clsCtaCte::PedidoImpreso& p) {
    if (DisposicionDe(p) == DisposicionImpreso::Vencimientos) return true;   // siempre el saldo inicial común
    return TipoElegido(p.strFiltro) == 0 && (p.blnAplicacion || p.porCuentas || !p.Avencer);
}

// Las columnas constantes del pedido: SaldoAnt, dteHasta, dtedesde, Categoria, Seccion.
Sql ConstantesImpreso(const clsCtaCte::PedidoImpreso& p) {
    Sql s;
    s(QStringLiteral("CAST(? AS NUMERIC(18,2)) AS SaldoAnt, %1 AS dteHasta, %1 AS dtedesde, CAST(? AS INTEGER) AS Categoria, "
                     "CAST(? AS INTEGER) AS Seccion, ")
          .arg(FechaLigadaImpreso()),
      {ImporteImpreso(p.sngSaldoAnterior), QDateTime(p.dtehasta, QTime(0, 0)), QDateTime(p.dteDesde, QTime(0, 0)), p.categoriaid,
       p.Seccion});
    return s;
}

// Las partes del resumen (Clientes): la parte, la categoría y el vendedor.
Sql PartesImpreso(const clsCtaCte::PedidoImpreso& p) {
    Sql s;
    if (const qint64 parte = UnaParteImpreso(p)) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {parte});
    if (p.porCuentas) {
        if (p.lngcliente1id != 0) s(QStringLiteral(" AND Clientes.NroCtaCte BETWEEN ? AND ?"), {p.lngClienteid, p.lngcliente1id});
        if (!p.strSeleccion.trimmed().isEmpty()) s(FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), 0, 0, p.strSeleccion));
    }
    if (p.categoriaid != 999) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {p.categoriaid});
    const DisposicionImpreso d = DisposicionDe(p);
    if (p.Vendedorid != 0 && d != DisposicionImpreso::Corretaje && d != DisposicionImpreso::Vencimientos)
        s(QStringLiteral(" AND Clientes.SeccionId = ?"), {p.Vendedorid});
    return s;
}

// La selección de las instalaciones que muestran la fecha de vencimiento en lugar de la del
// comprobante: lo vencido (del período vencido al fin o sin vencimiento, anterior que vence en el
// período, del período vencido antes de su comienzo), lo a vencer (hasta el fin, que vence
// después) o, si no, el período con lo anterior que vence desde su comienzo.
Sql SeleccionVencimientosImpreso(const clsCtaCte::PedidoImpreso& p) {
    const QString f = QStringLiteral("CtaCte.Fecha"), v = QStringLiteral("CtaCte.Fvto");
    Sql s;
    if (p.Vencido) {
        s(QStringLiteral("(("))(EnPeriodo(f, p.dteDesde, p.dtehasta))(QStringLiteral(" AND ("));
        s(Fecha(v, Comparacion::HastaInclusive, p.dtehasta))(QStringLiteral(" OR CtaCte.Fvto IS NULL)) OR ("));
        s(Fecha(f, Comparacion::Antes, p.dteDesde))(QStringLiteral(" AND "))(EnPeriodo(v, p.dteDesde, p.dtehasta))(QStringLiteral(") OR ("));
        s(EnPeriodo(f, p.dteDesde, p.dtehasta))(QStringLiteral(" AND "))(Fecha(v, Comparacion::Antes, p.dteDesde))(QStringLiteral("))"));
    } else if (p.Avencer) {
        s(QStringLiteral("("))(Fecha(f, Comparacion::HastaInclusive, p.dtehasta))(QStringLiteral(" AND "));
        s(Fecha(v, Comparacion::Despues, p.dtehasta))(QStringLiteral(")"));
    } else {
        s(QStringLiteral("(("))(EnPeriodo(f, p.dteDesde, p.dtehasta))(QStringLiteral(") OR ("));
        s(Fecha(f, Comparacion::Antes, p.dteDesde))(QStringLiteral(" AND "))(Fecha(v, Comparacion::DesdeInclusive, p.dteDesde))(QStringLiteral("))"));
    }
    return s;
}

// Interés de lo vencido y abierto (solo los débitos, con `soloDebitos`): importe × tasa diaria ×
// días desde el vencimiento (o la fecha) hasta el fin.
Sql InteresImpreso(const clsCtaCte::PedidoImpreso& p, bool soloDebitos) {
    Sql s;
    if (p.sngInteres == 0) return s(QStringLiteral("CAST(0 AS NUMERIC(18,2))"));
    s(QStringLiteral("CASE WHEN %1COALESCE(CtaCte.Cancelado, 0) = 0 AND (CtaCte.Fvto < ? OR (CtaCte.Fvto IS NULL AND CtaCte.Fecha < ?)) "
                     "THEN ROUND(CtaCte.Importe * CAST(? AS NUMERIC(18,8)) * %2 / 100, 2) ELSE 0 END")
          .arg(soloDebitos ? QStringLiteral("CtaCte.DH <> 0 AND ") : QString(),
               basConexiones::DiasEntre(QStringLiteral("COALESCE(CtaCte.Fvto, CtaCte.Fecha)"), QStringLiteral("?"))),
      {QDateTime(p.dtehasta, QTime(0, 0)), QDateTime(p.dtehasta, QTime(0, 0)), p.sngInteres, QDateTime(p.dtehasta, QTime(0, 0))});
    return s;
}

// Las instalaciones que venden por renglón: todas las filas de la parte (de cualquier fecha) con el
// artículo de su renglón de venta, sin saldo inicial ni filas sin movimientos. Llevan además las
// columnas que leen las rutinas del 150 (la parte, el tipo, el comienzo, la sección y un saldo
// inicial 0).
Sql ConsultaLineasVentaImpreso(const clsCtaCte::PedidoImpreso& p) {
    Sql s;
    s(QStringLiteral("SELECT ") + ColumnasParteImpreso);
    s(QStringLiteral("CtaCte.Fecha AS Fecha, CAST(CtaCte.Prefijo AS VARCHAR(10)) || '-' || CAST(CtaCte.Nro AS VARCHAR(10)) AS Comprobante, "
                     "CtaCte.TipoComprobanteId AS TipoComprobanteId, COALESCE(Articulos.Codigo, CAST(CtaCte.TipoComprobanteId AS VARCHAR(20))) AS Codigo, "
                     "CASE WHEN Articulos.Nombre IS NOT NULL THEN Articulos.Nombre WHEN RTRIM(COALESCE(CtaCte.Detalle, '')) <> '' THEN "
                     "RTRIM(CtaCte.Detalle) ELSE TiposComprobantes.Nombre END AS Articulo, "
                     "CASE WHEN CtaCte.DH <> 0 THEN CtaCte.Importe ELSE 0 END AS Debe, CASE WHEN CtaCte.DH <> 0 THEN 0 ELSE CtaCte.Importe END AS Haber, "));
    s(Vencimiento(QStringLiteral("CtaCte"), p.dtehasta))(QStringLiteral(" AS fvto, VentasRenglones.Detalle AS Detalle, "
                                                                      "COALESCE(CtaCte.Cancelado, 0) AS Cancelado, "));
    s(ConstantesImpreso(p));
    s(QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS SaldoIni, "));
    s(InteresImpreso(p, false))(QStringLiteral(" AS Interes, "));
    s(QStringLiteral("CtaCte.FCarga AS fcarga, CAST(? AS NUMERIC(18,2)) AS pend, CAST(? AS INTEGER) AS cance "),
      {ImporteImpreso(p.sngpen), p.Cancelado ? 1 : 0});
    s(QStringLiteral("FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                     "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                     "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "
                     "LEFT JOIN VentasRenglones ON VentasRenglones.VentaRenglonId = CtaCte.IdAux "
                     "LEFT JOIN Articulos ON Articulos.ArticuloId = VentasRenglones.ArticuloId WHERE CtaCte.ClienteId = ?"),
      {p.lngClienteid});
    if (p.blnpendiente) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
    s(QStringLiteral(" ORDER BY ") + NulosPrimeroImpreso(QStringLiteral("CtaCte.Fecha")) + QStringLiteral(", CtaCte.CtaCteId"));
    return s;
}

bool LineasVentaImpreso(const clsCtaCte::PedidoImpreso& p) { return !p.porCuentas && Opcion(QStringLiteral("optSalesLineStatement")); }

// Las filas de la cuenta del resumen, en una sola consulta (sin orden: quien la envuelve ordena).
Sql ConsultaFilasImpreso(const clsCtaCte::PedidoImpreso& p, bool conOrden = true) {
    const DisposicionImpreso d = DisposicionDe(p);
    const bool vencimientos = d == DisposicionImpreso::Vencimientos, corretaje = d == DisposicionImpreso::Corretaje;
    const bool convenios = d == DisposicionImpreso::Convenios;
    const Moneda moneda = p.blnDolar && !vencimientos ? Moneda::Dolares : Moneda::Pesos;
    const QString importe = SqlImporte(QStringLiteral("CtaCte"), moneda);
    const bool inicial = ConSaldoInicialImpreso(p);
    const QString fechaCarga = p.Carga && !p.porCuentas && !corretaje ? QStringLiteral("CtaCte.FCarga") : QStringLiteral("CtaCte.Fecha");
    QString detalle = SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes"), {.sinEntregas = true, .recortado = true});
    Sql s;
    s(QStringLiteral("SELECT ") + ColumnasParteImpreso);
    // La fecha que se ordena: la del comprobante, o la mostrada donde se muestra el vencimiento.
    Sql fechaOrden{QStringLiteral("CtaCte.Fecha"), {}};
    if (vencimientos || convenios) {
        // La fecha de vencimiento cuando vence después del comprobante y hasta el fin.
        Sql vencePrimero;
        vencePrimero(QStringLiteral("CtaCte.Fvto > CtaCte.Fecha AND "))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, p.dtehasta));
        fechaOrden = Sql{};
        fechaOrden(QStringLiteral("CASE WHEN "))(vencePrimero)(QStringLiteral(" THEN CtaCte.Fvto ELSE %1 END").arg(vencimientos ? fechaCarga : QStringLiteral("CtaCte.Fecha")));
        s(fechaOrden)(QStringLiteral(" AS Fecha, "));
        if (convenios) s(QStringLiteral("CASE WHEN "))(vencePrimero)(QStringLiteral(" THEN CtaCte.Fecha END AS FEmision, "));
    } else {
        s(QStringLiteral("%1 AS Fecha, ").arg(fechaCarga));
    }
    QString comprobante = ComprobanteImpreso(QStringLiteral("CtaCte"));
    if (vencimientos) {
        comprobante += QStringLiteral(" || CASE WHEN CAST(CtaCte.NroAsiento AS VARCHAR(20)) LIKE '67%' THEN '*' ELSE '' END");
        detalle = QStringLiteral("CASE WHEN CtaCte.TipoComprobanteId IN (1, 2) AND RTRIM(COALESCE(CtaCte.Detalle, '')) <> '' THEN "
                                 "RTRIM(TiposComprobantes.Nombre) || '-' || RTRIM(CtaCte.Detalle) ELSE %1 END")
                      .arg(detalle);
    } else if (corretaje) {
        // Sin detalle, la comisión del comprobante de venta vinculado antes que el nombre del tipo.
        const QString remito = QStringLiteral(
            "(SELECT MAX(UPPER(TRIM(cf.tiprem_c))) FROM CabFac cf WHERE cf.letraa_c = CtaCte.Letra AND cf.sucurs_c = CtaCte.Prefijo AND "
            "cf.numero_c = CtaCte.Nro AND cf.asient_c = CtaCte.NroAsiento)");
        const QString tipo = QStringLiteral(" ELSE RTRIM(TiposComprobantes.Nombre) END");
        detalle.replace(tipo, QStringLiteral(" WHEN %1 = 'VENDEDOR' THEN 'Comisión Vendedor' WHEN %1 = 'COMPRADOR' THEN 'Comisión Comprador'")
                                  .arg(remito) + tipo);
    }
    s(QStringLiteral("%1 AS Comprobante, CtaCte.TipoComprobanteId AS TipoComprobanteId, %2 AS Articulo, ").arg(comprobante, detalle));
    if (vencimientos) {
        s(SqlDebe(QStringLiteral("CtaCte"), Moneda::Pesos) + QStringLiteral(" AS Debe, ") + SqlHaber(QStringLiteral("CtaCte"), Moneda::Pesos) +
          QStringLiteral(" AS Haber, "));
        if (p.Carga) {
            s(QStringLiteral("CtaCte.Fvto AS fvto, "));
        } else {
            // La fecha del comprobante cuando la fecha mostrada es la de vencimiento; si no, el
            // vencimiento cuando lo hay y no es el día del comprobante.
            s(QStringLiteral("CASE WHEN CtaCte.Fvto > CtaCte.Fecha AND "))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, p.dtehasta));
            s(QStringLiteral(" THEN CtaCte.Fecha WHEN CtaCte.Fvto IS NULL OR %1 = %2 THEN NULL ELSE CtaCte.Fvto END AS fvto, ")
                  .arg(basConexiones::SoloFecha(QStringLiteral("CtaCte.Fvto")), basConexiones::SoloFecha(QStringLiteral("CtaCte.Fecha"))));
        }
    } else {
        s(QStringLiteral("CASE WHEN CtaCte.DH <> 0 THEN %1 ELSE 0 END AS Debe, CASE WHEN CtaCte.DH <> 0 THEN 0 ELSE %1 END AS Haber, ")
              .arg(importe));
        s(Vencimiento(QStringLiteral("CtaCte"), p.dtehasta))(QStringLiteral(" AS fvto, "));
    }
    s(ConstantesImpreso(p));
    s(QStringLiteral("%1%2 AS SaldoIni, COALESCE(CtaCte.Cancelado, 0) AS Cancelado, ")
          .arg(p.porCuentas || vencimientos ? QString() : QStringLiteral("CtaCte.CtaCteId AS CTACTEID, "),
               inicial ? QStringLiteral("COALESCE(si.SaldoIni, 0)") : QStringLiteral("CAST(0 AS NUMERIC(18,2))")));
    if (ConPromotorImpreso(p))
        s(QStringLiteral("RTRIM(LTRIM(Secciones.Nombre)) || '-' || RTRIM(LTRIM(Secciones.Localidad)) AS Promotor, Clientes.FBaja AS Fbaja, "));
    if (vencimientos) {
        // Sin columna de interés.
    } else if (corretaje) {
        s(QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS intereses, "));
    } else {
        s(InteresImpreso(p, true))(QStringLiteral(" AS Interes, "));
    }
    // Por números de cuenta sin pend; cance queda (las rutinas del 150 y del 156 la leen).
    if (p.porCuentas) s(QStringLiteral("CtaCte.FCarga AS fcarga, CAST(? AS INTEGER) AS cance "), {p.Cancelado ? 1 : 0});
    else s(QStringLiteral("CtaCte.FCarga AS fcarga, CAST(? AS NUMERIC(18,2)) AS pend, CAST(? AS INTEGER) AS cance "),
           {ImporteImpreso(p.sngpen), p.Cancelado ? 1 : 0});
    if (ConPromotorImpreso(p)) s(QStringLiteral(", CtaCte.FPago AS fpago "));
    // El lote del primer renglón del diario del asiento de la fila.
    if (ConLoteImpreso(p))
        s(QStringLiteral(", (SELECT al.Nombre FROM Asientos a LEFT JOIN AsientosLotes al ON al.LoteId = a.LoteId WHERE a.NroAsiento = "
                         "CtaCte.NroAsiento ORDER BY a.AsientoId%1) AS Lote ")
              .arg(basConexiones::Limite(1)));
    if (convenios) s(QStringLiteral(", CtaCte.Garantia AS garantia "));
    s(QStringLiteral("FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                     "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                     "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId"));
    if (ConPromotorImpreso(p)) s(QStringLiteral(" LEFT JOIN Secciones ON Secciones.SeccionId = Clientes.SeccionId"));
    if (inicial) s(SaldosInicialesImpreso(vencimientos ? PedidoSaldoComun(p) : p, moneda));
    s(QStringLiteral(" WHERE "));
    // El período: por fecha de aplicación o la ventana del resumen (la parte en cada rama).
    Sql parte;
    if (const qint64 una = UnaParteImpreso(p)) parte(QStringLiteral("CtaCte.ClienteId = ?"), {una});
    const bool porVencimientos = vencimientos || (p.porCuentas && Opcion(QStringLiteral("optStatementDueDatePlacement")));
    if (p.blnAplicacion) {
        s(QStringLiteral("("))(EnPeriodo(QStringLiteral("CtaCte.FAplica"), p.dtedesdeA, p.dtehastaA))(QStringLiteral(")"));
        if (!parte.texto.isEmpty()) s(QStringLiteral(" AND "))(parte);
    } else if (porVencimientos) {
        s(SeleccionVencimientosImpreso(p));
        if (!parte.texto.isEmpty()) s(QStringLiteral(" AND "))(parte);
    } else {
        s(Ventana(QStringLiteral("CtaCte"), p.dteDesde, p.dtehasta, parte));
        if (p.blnNoCancelado && !corretaje) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
    }
    s(PartesImpreso(p));
    if (p.blnpendiente && !Opcion(QStringLiteral("optStatementInvoicedView"))) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
    if (p.Tamberos && !corretaje) s(QStringLiteral(" AND Clientes.RubroID = 2"));
    s(FiltroTipo(p.strFiltro, QStringLiteral("CtaCte")));
    if (p.blnDolar && !vencimientos) s(FiltroDolares(QStringLiteral("CtaCte"), false));
    if (convenios) {
        // Los comprobantes de canje solo cuando vencen en el período y su importe no es su gravado
        // (a un decimal); los de garantía nunca.
        s(QStringLiteral(" AND (CtaCte.TipoComprobanteId NOT IN (24, 25, 37, 151, 90, 91) OR ("));
        s(EnPeriodo(QStringLiteral("CtaCte.Fvto"), p.dteDesde, p.dtehasta));
        s(QStringLiteral(" AND %1 <> %2)) AND COALESCE(CtaCte.Garantia, 0) <> 1")
              .arg(SqlDecimosPar(QStringLiteral("CtaCte.Importe")), SqlDecimosPar(QStringLiteral("CtaCte.Gravado"))));
    }
    if (!p.porCuentas && !vencimientos && !corretaje) {
        if (p.Vencido) s(QStringLiteral(" AND "))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, p.dtehasta));
        if (p.Avencer) s(QStringLiteral(" AND "))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, p.dtehasta));
    }
    s(FiltroSeccion(p.Seccion, FormaSeccion::PorInstalacion, QStringLiteral("CtaCte")));
    if (!conOrden) return s;
    // El orden: el primero pedido gana; el id desempata.
    Sql porFecha;
    porFecha(QStringLiteral("CASE WHEN "))(fechaOrden)(QStringLiteral(" IS NULL THEN 0 ELSE 1 END, "))(fechaOrden);
    s(QStringLiteral(" ORDER BY Clientes.NroCtaCte, "));
    if (p.vencimiento) s(NulosPrimeroImpreso(QStringLiteral("CtaCte.Fvto")));
    else if (p.Cancelado) s(QStringLiteral("COALESCE(CtaCte.Cancelado, 0) DESC, "))(porFecha);
    else if (p.Carga) s(NulosPrimeroImpreso(QStringLiteral("CtaCte.FCarga")) + QStringLiteral(", COALESCE(CtaCte.Cancelado, 0) DESC"));
    else s(porFecha)(QStringLiteral(", CASE WHEN CtaCte.DH <> 0 THEN 0 ELSE %1 END, %2").arg(importe, ComprobanteImpreso(QStringLiteral("CtaCte"))));
    s(QStringLiteral(", CtaCte.CtaCteId"));
    return s;
}

// Las filas 'SIN MOVIMIENTOS' de las partes sin filas en el período (a lo sumo dos: solo se
// imprimen cuando son una sola). Por números de cuenta, las de todas las partes sin movimientos
// cuyo saldo inicial no es 0.
Sql ConsultaSinMovimientosImpreso(const clsCtaCte::PedidoImpreso& p) {
    const Moneda moneda = p.blnDolar ? Moneda::Dolares : Moneda::Pesos;
    const bool inicial = TipoElegido(p.strFiltro) == 0;
    const DisposicionImpreso d = DisposicionDe(p);
    clsCtaCte::PedidoImpreso sinAplicacion = p;
    sinAplicacion.blnAplicacion = false;
    Sql s;
    s(QStringLiteral("SELECT ") + ColumnasParteImpreso);
    s(QStringLiteral("NULL AS Fecha, %1NULL AS Comprobante, 0 AS TipoComprobanteId, 'SIN MOVIMIENTOS' AS Articulo, "
                     "CAST(0 AS NUMERIC(18,2)) AS Debe, CAST(0 AS NUMERIC(18,2)) AS Haber, NULL AS fvto, ")
          .arg(d == DisposicionImpreso::Convenios ? QStringLiteral("NULL AS FEmision, ") : QString()));
    s(ConstantesImpreso(p));
    s(QStringLiteral("%1%2 AS SaldoIni, 0 AS Cancelado, ")
          .arg(p.porCuentas ? QString() : QStringLiteral("0 AS CTACTEID, "),
               inicial ? QStringLiteral("COALESCE(si.SaldoIni, 0)") : QStringLiteral("CAST(0 AS NUMERIC(18,2))")));
    if (ConPromotorImpreso(p))
        s(QStringLiteral("RTRIM(LTRIM(Secciones.Nombre)) || '-' || RTRIM(LTRIM(Secciones.Localidad)) AS Promotor, Clientes.FBaja AS Fbaja, "));
    s(QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS %1, %2 AS fcarga%3")
          .arg(d == DisposicionImpreso::Corretaje ? QStringLiteral("intereses") : QStringLiteral("Interes"), FechaLigadaImpreso(),
               p.porCuentas ? QStringLiteral(", 0 AS cance") : QStringLiteral(", CAST(0 AS NUMERIC(18,2)) AS pend, 0 AS cance")),
      {QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    if (ConPromotorImpreso(p)) s(QStringLiteral(", NULL AS fpago"));
    if (ConLoteImpreso(p)) s(QStringLiteral(", '' AS Lote"));
    if (d == DisposicionImpreso::Convenios) s(QStringLiteral(", 0 AS garantia"));
    s(QStringLiteral(" "));
    s(QStringLiteral("FROM Clientes LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId"));
    if (ConPromotorImpreso(p)) s(QStringLiteral(" LEFT JOIN Secciones ON Secciones.SeccionId = Clientes.SeccionId"));
    if (inicial) s(SaldosInicialesImpreso(sinAplicacion, moneda));
    s(QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM CtaCte w WHERE w.ClienteId = Clientes.ClienteId AND (("));
    s(EnPeriodo(QStringLiteral("w.Fecha"), p.dteDesde, p.dtehasta))(QStringLiteral(") OR ("));
    s(Fecha(QStringLiteral("w.Fecha"), Comparacion::Antes, p.dteDesde))(QStringLiteral(" AND "));
    s(Fecha(QStringLiteral("w.Fvto"), Comparacion::Despues, p.dteDesde))(QStringLiteral(")))"));
    s(PartesImpreso(p));
    if (p.porCuentas) {
        s(inicial ? QStringLiteral(" AND COALESCE(si.SaldoIni, 0) <> 0") : QStringLiteral(" AND 1 = 0"));
        return s;
    }
    s(QStringLiteral(" ORDER BY Clientes.NroCtaCte") + basConexiones::Limite(2));
    return s;
}

// Por números de cuenta: las filas y las de las partes sin movimientos con saldo, en el orden de las
// columnas mostradas (la fecha, el vencimiento y la carga que se ven).
Sql ConsultaPorCuentasImpreso(const clsCtaCte::PedidoImpreso& p) {
    Sql s;
    s(QStringLiteral("SELECT * FROM ("))(ConsultaFilasImpreso(p, false));
    if (!Opcion(QStringLiteral("optStatementDueDatePlacement"))) s(QStringLiteral(" UNION ALL "))(ConsultaSinMovimientosImpreso(p));
    s(QStringLiteral(") u ORDER BY NroCtaCte, "));
    if (p.vencimiento) s(NulosPrimeroImpreso(QStringLiteral("fvto")));
    else if (p.Cancelado) s(QStringLiteral("Cancelado DESC, ") + NulosPrimeroImpreso(QStringLiteral("Fecha")));
    else if (p.Carga) s(NulosPrimeroImpreso(QStringLiteral("fcarga")) + QStringLiteral(", Cancelado DESC"));
    else s(NulosPrimeroImpreso(QStringLiteral("Fecha")) + QStringLiteral(", Haber, Comprobante"));
    return s;
}

bool SinFilasSinMovimientosImpreso() {
    return Opcion(QStringLiteral("optStatementDueDatePlacement")) || Opcion(QStringLiteral("optOmitStatementWithoutMovements"));
}

// Lee las filas: las de la cuenta; si no hay, la fila 'SIN MOVIMIENTOS' cuando es una sola.
Recordset LeerImpreso(const clsCtaCte::PedidoImpreso& p, QString& sql, QVariantList& valores) {
    const Sql filas = p.porCuentas ? ConsultaPorCuentasImpreso(p) : LineasVentaImpreso(p) ? ConsultaLineasVentaImpreso(p) : ConsultaFilasImpreso(p);
    sql = filas.texto;
    valores = filas.valores;
    Recordset rs = basConexiones::GetRs(filas.texto, filas.valores);
    if (rs.RecordCount() > 0 || p.porCuentas || LineasVentaImpreso(p) || SinFilasSinMovimientosImpreso()) return rs;
    const Sql sin = ConsultaSinMovimientosImpreso(p);
    Recordset vacias = basConexiones::GetRs(sin.texto, sin.valores);
    return vacias.RecordCount() == 1 ? vacias : rs;
}

QString FechaTextoImpreso(const QDate& d) { return d.toString(Formato::FechaCorta); }

// Lo pendiente de los remitos de la parte hasta `hasta`: los renglones de remitos (RS) por facturar
// menos los de devoluciones (RE) por acreditar, por sus totales y a los precios de hoy (precio de
// la lista y sublista del renglón con su IVA, más el impuesto interno, por la cantidad). Con
// `preguntar`, "Imprime saldo con precios actualizados...?" elige los precios de hoy (No por omisión).
QString SaldoRemitosImpreso(qint64 cliente, const QDate& hasta, bool preguntar) {
    const QString hoy = QStringLiteral("((COALESCE(pf.PreUnitario, 0) * (1 + COALESCE(i.ivains, 0) / 100.0)) + COALESCE(a.impint, 0)) * "
                                       "COALESCE(d.cantid_d, 0)");
    Sql s;
    s(QStringLiteral("SELECT SUM(CASE WHEN c.tipooo_c = 'RS' THEN COALESCE(d.totall_d, 0) ELSE 0 END), SUM(CASE WHEN c.tipooo_c = 'RS' THEN %1 "
                     "ELSE 0 END), SUM(CASE WHEN c.tipooo_c = 'RE' THEN COALESCE(d.totall_d, 0) ELSE 0 END), SUM(CASE WHEN c.tipooo_c = 'RE' "
                     "THEN %1 ELSE 0 END) FROM CabFac c JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND "
                     "d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c LEFT JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                     "LEFT JOIN PreciosFac pf ON pf.ListaId = d.codlis_d AND pf.SubListaId = d.codsub_d AND pf.ArticuloFacId = a.ArticuloFacId "
                     "LEFT JOIN AFIPIVA i ON i.AfipIvaId = a.afipivaid WHERE c.codcli_c = ? AND COALESCE(c.estado_c, '') <> 'B' AND "
                     "((c.tipooo_c = 'RS' AND d.penfac_d > 0) OR (c.tipooo_c = 'RE' AND d.penacr_d > 0)) AND ")
          .arg(hoy),
      {cliente});
    s(Fecha(QStringLiteral("c.fecemi_c"), Comparacion::HastaInclusive, hasta));
    Recordset r = basConexiones::GetRs(s.texto, s.valores);
    // Cada suma va a centavos, como la escribe el formato del listado.
    auto suma = [&r](int i) { return Importe::Desde(r.Valor(i)).Centavos(); };
    const Importe porTotales = suma(0) - suma(2), aHoy = suma(1) - suma(3);
    bool actualizados = false;
    if (preguntar)
        actualizados = Dialogos::Mensaje(QStringLiteral("Imprime saldo con precios actualizados...?"), Dialogos::SiNo | Dialogos::Pregunta) ==
                       Dialogos::RespSi;
    return (actualizados ? aHoy : porTotales).Formato();
}

// Los saldos del acuerdo granario (kilos) y de los dólares billete de la parte hasta `hasta`, del
// diario: la primera cuenta (por nombre) de cada clase. Vacío si los dos son 0.
QString ConvenioImpreso(qint64 cliente, const QDate& hasta) {
    auto saldo = [&](const QString& cuenta, const QVariant& valor) {
        Sql s;
        s(QStringLiteral("SELECT SUM(COALESCE(a.DebeEsp, 0) - COALESCE(a.HaberEsp, 0)) FROM Asientos a INNER JOIN Clientes cl ON "
                         "cl.ClienteId = a.ClienteId INNER JOIN PlanCuentas pc ON pc.CuentaContableId = a.CuentaContableId WHERE "
                         "a.ClienteId = ? AND %1 AND ")
              .arg(cuenta),
          {cliente, valor});
        s(Fecha(QStringLiteral("a.Fecha"), Comparacion::HastaInclusive, hasta));
        s(QStringLiteral(" GROUP BY pc.Nombre ORDER BY pc.Nombre") + basConexiones::Limite(1));
        return Importe::Desde(Valor(s));
    };
    const Importe kilos = saldo(QStringLiteral("pc.Codigo = ?"), QStringLiteral("01020505"));
    const Importe dolares = saldo(QStringLiteral("pc.Codigo LIKE ?"), QStringLiteral("010220%"));
    QString texto;
    if (!kilos.EsCero()) texto = QStringLiteral("Saldo Acuerdo Granario Soja %1 Kgs.").arg(Formato::Texto(QVariant::fromValue(kilos)));
    if (!dolares.EsCero()) {
        if (!texto.isEmpty()) texto += QChar(13);
        texto += QStringLiteral("Saldo Dolar Billete %1 U$S").arg(Formato::Texto(QVariant::fromValue(dolares)));
    }
    return texto;
}

} // namespace

// ---------------------------------------------------------------- filas

Recordset clsCtaCte::FilasResumenImpreso(PedidoImpreso& p) {
    try {
        if (p.sngInteres != 0) p.sngInteres /= 30.0;
        const bool historia = Opcion(QStringLiteral("optOpenHistoryStatement")) && p.lngClienteid == 0 && !p.porCuentas;
        if (historia) p.dteDesde = QDate(1990, 1, 1);
        Recordset rs = LeerImpreso(p, strSQL, valoresSQL);
        if (historia && rs.RecordCount() > 0)
            rs = RehacerHistoriaAbierta(rs);
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenCtaImpreso"))
}

QString clsCtaCte::ArchivoResumenPDF(qint64 nroCtaCte, const QDate& hoy) {
    const QDate mes = hoy.addMonths(-1);
    const QString carpeta = QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("ExportarPDF"));
    return QDir(carpeta).filePath(QStringLiteral("%1_%2%3.pdf")
                                      .arg(QString::number(nroCtaCte), QLocale(QLocale::Spanish).monthName(mes.month()).toLower(),
                                           QString::number(mes.year())));
}

Recordset clsCtaCte::RehacerHistoriaAbierta(Recordset rs) {
    Recordset r = Recordset::Nuevo();
    auto campo = [&r](const char* nombre, int tipo, int tam = 0) {
        r.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QString::fromLatin1(nombre), tipo, tam));
    };
    for (const char* n : {"Clienteid", "nroctacte", "NroCalle", "TipoComprobanteId", "Debe", "Haber", "SaldoAnt", "Categoria", "Seccion",
                          "SaldoIni", "Interes", "CTACTEID"})
        campo(n, Ado::adCurrency);
    for (const char* n : {"Cliente", "Calle", "Localidad", "CUIT", "IngBrutosNro", "AFIPResponsable", "Comprobante", "Articulo"})
        campo(n, Ado::adVarWChar, 100);
    for (const char* n : {"Fecha", "FVto", "dteHasta", "dtedesde"}) campo(n, Ado::adDate);
    campo("Cancelado", Ado::adBoolean);
    campo("Cance", Ado::adBoolean);

    auto texto = [](const QVariant& v) { return v.isNull() ? QVariant(QString()) : QVariant(v.toString()); };
    auto numero = [](const QVariant& v) { return QVariant::fromValue(Importe::Desde(v)); };
    auto copiar = [&](Recordset& o) {
        // Una columna que el resumen no trae queda vacía.
        auto valor = [&o](const QString& nombre) {
            const int i = o.Indice(nombre);
            return i < 0 ? QVariant() : o.Valor(i);
        };
        r.AddNew();
        r.Fields(QStringLiteral("nroctacte")).SetValue(numero(valor(QStringLiteral("NroCtaCte"))));
        for (const char* n : {"Cliente", "Calle", "Localidad", "CUIT", "Articulo", "Comprobante"})
            r.Fields(QString::fromLatin1(n)).SetValue(texto(valor(QString::fromLatin1(n))));
        for (const char* n : {"Fecha", "dteHasta", "dtedesde"}) r.Fields(QString::fromLatin1(n)).SetValue(valor(QString::fromLatin1(n)));
        r.Fields(QStringLiteral("FVto")).SetValue(valor(QStringLiteral("fvto")));
        for (const char* n : {"Debe", "Haber", "Categoria", "Seccion", "Interes"})
            r.Fields(QString::fromLatin1(n)).SetValue(numero(valor(QString::fromLatin1(n))));
        r.Fields(QStringLiteral("Cancelado")).SetValue(!Importe::Desde(valor(QStringLiteral("Cancelado"))).EsCero());
        r.Fields(QStringLiteral("SaldoAnt")).SetValue(QVariant::fromValue(Importe()));
        r.Fields(QStringLiteral("SaldoIni")).SetValue(QVariant::fromValue(Importe()));
    };

    rs.MoveFirst();
    while (!rs.Eof()) {
        // Las filas de una cuenta: dónde llega a 0 por última vez la suma de Debe - Haber.
        const QVariant cuenta = rs.Valor(QStringLiteral("NroCtaCte"));
        const qint64 inicio = rs.AbsolutePosition();
        qint64 ultimoCero = -1, ultima = inicio;
        Importe suma;
        for (; !rs.Eof() && rs.Valor(QStringLiteral("NroCtaCte")) == cuenta; rs.MoveNext()) {
            suma += Importe::Desde(rs.Valor(QStringLiteral("Debe"))) - Importe::Desde(rs.Valor(QStringLiteral("Haber")));
            ultima = rs.AbsolutePosition();
            if (suma.EsCero()) ultimoCero = ultima;
        }
        const qint64 fin = rs.Eof() ? -1 : rs.AbsolutePosition();
        if (ultimoCero != ultima) {
            rs.SetAbsolutePosition(ultimoCero < 0 ? inicio : ultimoCero + 1);
            for (; !rs.Eof() && rs.AbsolutePosition() <= ultima; rs.MoveNext()) copiar(rs);
        }
        if (fin < 0) break;
        rs.SetAbsolutePosition(fin);
    }
    r.SetSort(QStringLiteral("Cliente"));
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

// ---------------------------------------------------------------- impresión

bool clsCtaCte::ResumenImpreso(PedidoImpreso& p) {
    try {
        Recordset rs;
        const bool todas = UnaParteImpreso(p) == 0;
        if (todas) {
            // Todas las partes: la lectura larga con la ventana de progreso; cancelar no imprime nada.
            PedidoImpreso copia = p;
            const bool completo = Progreso::Correr(QStringLiteral("Resumen de Cuenta"), [&](Progreso& pr) {
                pr.Texto(QStringLiteral("Leyendo los movimientos de las cuentas..."));
                clsCtaCte lector;
                rs = pr.Leer([&lector, &copia] { return lector.FilasResumenImpreso(copia); });
                strSQL = lector.strSQL;
                valoresSQL = lector.valoresSQL;
            });
            p = copia;
            if (!completo) return false;
        } else {
            rs = FilasResumenImpreso(p);
        }
        if (rs.RecordCount() == 0) {
            if (!p.blnEnviar) basSaldosCtaCte::SinRegistros();
            return false;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("Alta"), QVariant(float(p.sngInteres)));
        srv.AgregarDatosReporte(QStringLiteral("FLDFecha"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE1"), FechaTextoImpreso(p.dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN1"), FechaTextoImpreso(p.dtehasta));
        if (p.porCuentas) {
            const bool unaHoja = !todas || Opcion(QStringLiteral("optStatementDueDatePlacement"));
            return srv.ShowReportRS(unaHoja ? 150 : 156, rs, true);
        }
        srv.AgregarDatosReporte(QStringLiteral("fldpenagro"), Importe().Formato());
        rs.MoveFirst();
        if (!todas) {
            if (Opcion(QStringLiteral("optStatementDeliveryNoteBalance"))) {
                if (!p.textoInteres.trimmed().isEmpty()) srv.AgregarDatosReporte(QStringLiteral("FLDINTeres"), p.textoInteres);
                // En el envío por correo nadie contesta: los precios de los remitos.
                srv.AgregarDatosReporte(QStringLiteral("FLDRemitos"), SaldoRemitosImpreso(p.lngClienteid, p.dtehasta, !p.blnEnviar));
            }
            if (Opcion(QStringLiteral("optAgreementAccounts"))) {
                srv.AgregarDatosReporte(QStringLiteral("FLDRemitos"), Importe().Formato());
                const QString convenio = ConvenioImpreso(p.lngClienteid, p.dtehasta);
                if (!convenio.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("lblConvenio"), convenio);
            }
            if (p.blnDolar) {
                srv.AgregarDatosReporte(QStringLiteral("lbldolar"), QStringLiteral("E N  D O L A R E S "));
                for (const char* d : {"D1", "D2", "D3"}) srv.AgregarDatosReporte(QString::fromLatin1(d), QStringLiteral("U$S"));
            }
            if (p.Excel) return srv.ShowReportRS(194, rs, true, 1, false, p.email);
            if (Opcion(QStringLiteral("optStatementInvoicedView")) && p.blnpendiente) {
                // Los remitos vistos como facturas: esa vista imprime en lugar del 150 común.
                ReporteCambiado(rs);
                return true;
            }
            if (p.blnEnviar) {
                const QString archivo = ArchivoResumenPDF(rs.Valor(QStringLiteral("NroCtaCte")).toLongLong(), Entorno::Ahora().date());
                QDir().mkpath(QFileInfo(archivo).absolutePath());
                // Un archivo de una corrida anterior no debe confundirse con el de esta.
                QFile::remove(archivo);
                return srv.ExportReport(150, rs, QStringLiteral("PDF"), archivo) && QFile::exists(archivo);
            }
            return srv.ShowReportRS(150, rs, true, 1, false, p.email);
        }
        if (Opcion(QStringLiteral("optStatementDueDatePlacement"))) {
            if (p.categoriaid != 999 || p.Tamberos) srv.AgregarDatosReporte(QStringLiteral("Alta1"), 1);
            return srv.ShowReportRS(150, rs, true, 1, false, p.email);
        }
        return srv.ShowReportRS(p.Excel ? 194 : 156, rs, true, 1, false, p.email);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenCtaImpreso"))
}

void clsCtaCte::getResumenCtaImpreso(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                     const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid, int Seccion,
                                     bool vencimiento, bool Cancelado, bool Tamberos, bool Vencido, bool Avencer, double& sngInteres,
                                     bool Carga, bool blnDolar, bool blnNoCancelado, const Importe& sngpen, bool Excel, int Vendedorid,
                                     bool blnAplicacion, const QDate& dtedesdeA, const QDate& dtehastaA, const QString& email,
                                     bool blnEnviar) {
    PedidoImpreso p;
    p.lngClienteid = lngClienteid;
    p.dteDesde = dteDesde;
    p.dtehasta = dtehasta;
    p.blnpendiente = blnpendiente;
    p.strFiltro = strFiltro;
    p.sngSaldoAnterior = sngSaldoAnterior;
    p.categoriaid = categoriaid;
    p.Seccion = Seccion;
    p.vencimiento = vencimiento;
    p.Cancelado = Cancelado;
    p.Tamberos = Tamberos;
    p.Vencido = Vencido;
    p.Avencer = Avencer;
    p.sngInteres = sngInteres;
    p.Carga = Carga;
    p.blnDolar = blnDolar;
    p.blnNoCancelado = blnNoCancelado;
    p.sngpen = sngpen;
    p.Excel = Excel;
    p.Vendedorid = Vendedorid;
    p.blnAplicacion = blnAplicacion;
    p.dtedesdeA = dtedesdeA;
    p.dtehastaA = dtehastaA;
    p.email = email;
    p.blnEnviar = blnEnviar;
    ResumenImpreso(p);
    sngInteres = p.sngInteres;
}

bool clsCtaCte::getResumenCtaImpresoDH(qint64 lngClienteid, qint64 lngcliente1id, const QDate& dteDesde, const QDate& dtehasta,
                                       bool blnpendiente, const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid,
                                       int Seccion, bool vencimiento, bool Cancelado, bool Tamberos, bool Vencido, bool Avencer,
                                       double& sngInteres, bool Carga, const QString& strSeleccion) {
    PedidoImpreso p;
    p.porCuentas = true;
    p.lngClienteid = lngClienteid;
    p.lngcliente1id = lngcliente1id;
    p.strSeleccion = strSeleccion;
    p.dteDesde = dteDesde;
    p.dtehasta = dtehasta;
    p.blnpendiente = blnpendiente;
    p.strFiltro = strFiltro;
    p.sngSaldoAnterior = sngSaldoAnterior;
    p.categoriaid = categoriaid;
    p.Seccion = Seccion;
    p.vencimiento = vencimiento;
    p.Cancelado = Cancelado;
    p.Tamberos = Tamberos;
    // Lo vencido y lo a vencer solo con la selección por vencimientos.
    p.Vencido = Vencido && Opcion(QStringLiteral("optStatementDueDatePlacement"));
    p.Avencer = Avencer && Opcion(QStringLiteral("optStatementDueDatePlacement"));
    p.sngInteres = sngInteres;
    p.Carga = Carga;
    const bool impreso = ResumenImpreso(p);
    sngInteres = p.sngInteres;
    return impreso;
}

// ---------------------------------------------------------------- totales por detalle (161)

Recordset clsCtaCte::getResumenTipoComprobante(qint64 Clienteid, const QDate& dteDesde, const QDate& dtehasta, int Seccion) {
    try {
        const QString detalle = SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes"), {.sinEntregas = false, .recortado = true});
        Sql s;
        s(QStringLiteral("SELECT %1 AS Detalle, SUM(%2) AS Importe FROM CtaCte LEFT JOIN TiposComprobantes ON "
                         "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId WHERE CtaCte.ClienteId = ? AND (")
              .arg(detalle, SqlImporteFirmado(QStringLiteral("CtaCte"), Moneda::Pesos)),
          {Clienteid});
        s(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta))(QStringLiteral(" OR ("));
        s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, dteDesde))(QStringLiteral(" AND "));
        s(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, dteDesde))(QStringLiteral("))"));
        s(FiltroSeccion(Seccion, FormaSeccion::Fija, QStringLiteral("CtaCte")));
        if (Opcion(QStringLiteral("optBrokerageStatement"))) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
        s(QStringLiteral(" GROUP BY %1 ORDER BY 1").arg(detalle));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = basConexiones::GetRs(s.texto, s.valores);
        if (rs.RecordCount() > 0) return rs;
        return basConexiones::GetRs(QStringLiteral("SELECT '' AS Detalle, CAST(0 AS NUMERIC(18,2)) AS Importe"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenTipoComprobante"))
}
