// El resumen de una parte por fechas (GetResumenCtaFecha): la disposición común y las de las
// instalaciones que difieren (convenios, fecha de pago, vencimientos en su fecha, marca de
// exportador), todas con las reglas de basLecturasCtaCte.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "ledger/basCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

using namespace basLecturasCtaCte;

namespace {

// La disposición del resumen según la instalación.
enum class DisposicionResumen {
    Comun,           // la de todas las instalaciones (con las variantes de convenios, cotización, fecha de pago)
    Vencimientos,    // optStatementDueDatePlacement: los vencidos hasta hoy se muestran en su vencimiento
    Exportador,      // optStatementExporterMark: la marca del comprobante cancelado de la otra parte
};

DisposicionResumen ElegirDisposicionResumen() {
    if (Opcion(QStringLiteral("optStatementDueDatePlacement"))) return DisposicionResumen::Vencimientos;
    if (Opcion(QStringLiteral("optStatementExporterMark"))) return DisposicionResumen::Exportador;
    return DisposicionResumen::Comun;
}

// Los tipos de las facturas a futuro que los convenios muestran solo en el período de su vencimiento.
const char* const TiposFuturoResumen = "24, 25, 37, 151, 90, 91";

// El texto de la cotización con dos decimales ("1050.25"), igual en los dos motores.
QString TextoCotizacionResumen() {
    const QString c = QStringLiteral("CAST(ROUND(CtaCte.Cotizacion * 100) AS BIGINT)");
    return QStringLiteral("CAST(%1 / 100 AS VARCHAR(20)) || '.' || SUBSTR(CAST(100 + %1 % 100 AS VARCHAR(20)), 2, 2)").arg(c);
}

// Saldo inicial de la parte al día D con la sección y la moneda del resumen, sumado exacto en
// diezmilésimos (Null sin filas); `soloConvenio`: solo las filas de convenio (el saldo de convenios,
// sin sección).
Sql SqlSaldoInicialResumen(const clsCtaCte::PedidoResumen& p, Moneda moneda, bool dolaresConTasaUno, bool soloConvenio) {
    Sql s;
    s(QStringLiteral("SELECT %1 FROM CtaCte cc WHERE cc.ClienteId = ? AND ").arg(SqlSumaDiezmilesimos(SqlImporteFirmado(QStringLiteral("cc"), moneda))),
      {p.lngClienteId1});
    s(CondicionSaldoInicial(QStringLiteral("cc"), p.dteDesde));
    if (soloConvenio) s(QStringLiteral(" AND cc.Convenio = 1"));
    else s(FiltroSeccion(p.Seccion, FormaSeccion::PorInstalacion, QStringLiteral("cc")));
    if (moneda == Moneda::Dolares) s(FiltroDolares(QStringLiteral("cc"), dolaresConTasaUno));
    return s;
}

QVariant ImporteResumen(const QVariant& diezmilesimos) {
    return diezmilesimos.isNull() ? QVariant() : QVariant::fromValue(ImporteDeDiezmilesimos(diezmilesimos));
}

QVariant SaldoInicialResumen(const clsCtaCte::PedidoResumen& p, Moneda moneda, bool dolaresConTasaUno, bool soloConvenio) {
    return ImporteResumen(Valor(SqlSaldoInicialResumen(p, moneda, dolaresConTasaUno, soloConvenio)));
}

// ---- el resumen común desde los totales guardados de la parte
//
// Clientes.CtaCteFilas y CtaCteDiezmilesimos son cuántas filas tiene la parte y la suma de sus
// importes firmados (los mantiene la base en cada escritura). Las filas de la parte se reparten sin
// superponerse en: el saldo inicial (Fecha < D que venció antes de D o no vence), la ventana del
// resumen (Fecha en D..H, o Fecha < D que vence desde D), las posteriores (Fecha > H) y las sin
// fecha. Así:
//  - con pocas filas antes de D, el saldo inicial se suma de ellas y las cifras del período son el
//    total menos el saldo inicial, las posteriores y las sin fecha (si las posteriores son pocas);
//  - con muchas antes de D y pocas desde D, el saldo inicial es el total menos las de desde D, las
//    anteriores que vencen desde D y las sin fecha; las cifras del período se suman como siempre.
// Cada parte que se resta es un tramo de un índice de la parte: (ClienteId, Fecha...) o (ClienteId,
// Fvto, Fecha...). Se tantea antes cuántas filas tiene, hasta FilasFueraDeTotales.

// Cuántas filas del tramo `rango` de la parte cumplen `cumple` (vacía: todas) y su suma firmada en
// diezmilésimos (0 sin filas): columnas n y dz. `cumple` va dentro de las sumas, no en el WHERE, para
// que el motor lea solo el índice del tramo.
Sql TramoParte(qint64 parte, const Sql& rango, const Sql& cumple = {}) {
    const QString firmado = basCtaCte::SqlFirmado(QStringLiteral("CtaCte"));
    Sql s;
    if (cumple.texto.isEmpty()) {
        s(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(%1, 0) AS dz").arg(SqlSumaDiezmilesimos(firmado)));
    } else {
        s(QStringLiteral("SELECT COUNT(CASE WHEN "))(cumple)(QStringLiteral(" THEN 1 END) AS n, COALESCE("));
        s(QStringLiteral("CAST(SUM(CASE WHEN "))(cumple)(QStringLiteral(" THEN %1 END) AS BIGINT), 0) AS dz").arg(SqlDiezmilesimos(QLatin1Char('(') + firmado + QLatin1Char(')'))));
    }
    s(QStringLiteral(" FROM CtaCte WHERE CtaCte.ClienteId = ? AND "), {parte})(rango);
    return s;
}

// ¿Tiene el tramo `rango` de la parte a lo sumo `k` filas? (Lee a lo sumo k + 1.)
bool TramoCorto(qint64 parte, const Sql& rango, int k) {
    if (k < 0) return false;
    Sql s;
    s(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS uno FROM CtaCte WHERE CtaCte.ClienteId = ? AND "), {parte});
    s(rango)(basConexiones::Limite(k + 1))(QStringLiteral(") t"));
    return Valor(s).toLongLong() <= k;
}

struct TotalesResumen {
    std::optional<QVariant> saldoIni;   // el saldo inicial, si salió de aquí
    bool desdeTotales = false;          // el saldo inicial salió de los totales guardados
    Sql cifras;                          // las cifras del período (vacía: se suman las filas)
};

TotalesResumen ResumenDesdeTotales(const clsCtaCte::PedidoResumen& p, int k) {
    TotalesResumen r;
    const qint64 parte = p.lngClienteId1;
    const QString fecha = QStringLiteral("CtaCte.Fecha"), fvto = QStringLiteral("CtaCte.Fvto");
    const Sql antes = Fecha(fecha, Comparacion::Antes, p.dteDesde);
    const Sql desde = Fecha(fecha, Comparacion::DesdeInclusive, p.dteDesde);
    const Sql despues = Fecha(fecha, Comparacion::Despues, p.dtehasta);
    const Sql sinFecha{QStringLiteral("CtaCte.Fecha IS NULL"), {}};
    const Sql vencenDesde = Fecha(fvto, Comparacion::DesdeInclusive, p.dteDesde);
    Sql vencioAntes;
    vencioAntes(QStringLiteral("("))(Fecha(fvto, Comparacion::Antes, p.dteDesde))(QStringLiteral(" OR %1 IS NULL)").arg(fvto));
    auto entre = [](const Sql& tramo, const QString& alias) {
        Sql s;
        s(QStringLiteral("("))(tramo)(QStringLiteral(") ") + alias);
        return s;
    };

    if (TramoCorto(parte, antes, k)) {
        // Pocas filas antes de D: el saldo inicial, de ellas.
        const Sql tramoIni = TramoParte(parte, antes, vencioAntes);
        Recordset ini = basConexiones::GetRs(tramoIni.texto, tramoIni.valores);
        const qint64 nIni = ini.Valor(0).toLongLong(), dzIni = ini.Valor(1).toLongLong();
        r.saldoIni = nIni == 0 ? QVariant() : QVariant::fromValue(Importe::DesdeDiezmilesimos(dzIni));
        if (!TramoCorto(parte, despues, k)) return r;
        // Las cifras: el total menos el saldo inicial, las posteriores a H y las sin fecha; lo que
        // vence después de H (de la ventana: con fecha hasta H), un tramo del índice del vencimiento.
        Sql aVencer;
        aVencer(Fecha(fecha, Comparacion::HastaInclusive, p.dtehasta));
        Sql c;
        c(QStringLiteral("SELECT Clientes.CtaCteFilas - CAST(? AS BIGINT) - d.n - s.n AS Filas, "
                         "Clientes.CtaCteDiezmilesimos - CAST(? AS BIGINT) - d.dz - s.dz AS Movimiento, v.dz AS AVencer, "
                         "CAST(? AS NUMERIC(18,2)) AS SaldoIni FROM Clientes, "),
          {nIni, dzIni, r.saldoIni->isNull() ? QVariant() : *r.saldoIni});
        c(entre(TramoParte(parte, despues), QStringLiteral("d")))(QStringLiteral(", "));
        c(entre(TramoParte(parte, sinFecha), QStringLiteral("s")))(QStringLiteral(", "));
        c(entre(TramoParte(parte, Fecha(fvto, Comparacion::Despues, p.dtehasta), aVencer), QStringLiteral("v")));
        c(QStringLiteral(" WHERE Clientes.ClienteId = ?"), {parte});
        r.cifras = c;
        return r;
    }
    if (!TramoCorto(parte, desde, k) || !TramoCorto(parte, vencenDesde, k)) return r;
    // Muchas antes de D y pocas desde D: el saldo inicial es el total menos las de desde D, las
    // anteriores que vencen desde D y las sin fecha.
    Sql s;
    s(QStringLiteral("SELECT Clientes.CtaCteFilas - a.n - b.n - s.n, Clientes.CtaCteDiezmilesimos - a.dz - b.dz - s.dz FROM Clientes, "));
    s(entre(TramoParte(parte, desde), QStringLiteral("a")))(QStringLiteral(", "));
    s(entre(TramoParte(parte, vencenDesde, antes), QStringLiteral("b")))(QStringLiteral(", "));
    s(entre(TramoParte(parte, sinFecha), QStringLiteral("s")));
    s(QStringLiteral(" WHERE Clientes.ClienteId = ?"), {parte});
    Recordset t = basConexiones::GetRs(s.texto, s.valores);
    if (t.RecordCount() == 0) return r;   // la parte no está en Clientes: se suman las filas
    r.saldoIni = t.Valor(0).toLongLong() == 0 ? QVariant() : QVariant::fromValue(Importe::DesdeDiezmilesimos(t.Valor(1).toLongLong()));
    r.desdeTotales = true;
    return r;
}

} // namespace

int clsCtaCte::FilasFueraDeTotales = 50000;

Recordset clsCtaCte::GetResumenCtaFecha(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteId2,
                                       bool blnVencido, bool blnAVencer, const QString& strFiltro, int Seccion,
                                       bool vencimiento, bool Cancelados, bool Vencido, bool Avencer, bool carga, bool blnDolar,
                                       bool blnNoCancelados) {
    PedidoResumen p;
    p.lngClienteId1 = lngClienteId1;
    p.dteDesde = dteDesde;
    p.dtehasta = dtehasta;
    p.lngClienteId2 = lngClienteId2;
    p.blnVencido = blnVencido;
    p.blnAVencer = blnAVencer;
    p.strFiltro = strFiltro;
    p.Seccion = Seccion;
    p.vencimiento = vencimiento;
    p.Cancelados = Cancelados;
    p.Vencido = Vencido;
    p.Avencer = Avencer;
    p.carga = carga;
    p.blnDolar = blnDolar;
    p.blnNoCancelados = blnNoCancelados;
    return ResumenCtaFecha(p);
}

Recordset clsCtaCte::ResumenCtaFecha(const PedidoResumen& p) {
    try {
        const DisposicionResumen disp = ElegirDisposicionResumen();
        const bool comun = disp == DisposicionResumen::Comun;
        const bool convenios = comun && Opcion(QStringLiteral("optAgreementAccounts"));
        const Moneda moneda = disp != DisposicionResumen::Vencimientos && p.blnDolar ? Moneda::Dolares : Moneda::Pesos;
        // En dólares el saldo inicial cuenta las filas de cotización 1 a su importe en pesos, salvo
        // con la marca de exportador.
        const bool tasaUnoEnInicial = disp != DisposicionResumen::Exportador;
        const QString D = QStringLiteral("CtaCte");
        const QDate hasta = p.dtehasta;
        const Sql parte{QStringLiteral("CtaCte.ClienteId = ?"), {p.lngClienteId1}};
        // Los tipos de la opción de sección se leen (y se controlan) antes de toda consulta.
        const Sql seccion = FiltroSeccion(p.Seccion, FormaSeccion::PorInstalacion, D);
        const Sql tipo = FiltroTipo(p.strFiltro, D);

        // El resumen común de la ventana toma lo que puede de los totales guardados de la parte.
        cifrasSQL.clear();
        valoresCifrasSQL.clear();
        inicialSQL.clear();
        valoresInicialSQL.clear();
        TotalesResumen totales;
        if (p.soloConsulta && p.ids.isEmpty() && !p.saldoIni && comun && !convenios && moneda == Moneda::Pesos && tipo.texto.isEmpty() &&
            seccion.texto.isEmpty() && !p.blnNoCancelados && !p.blnVencido && !p.blnAVencer && p.dteDesde.isValid() && hasta.isValid() &&
            p.dteDesde <= hasta) {
            totales = ResumenDesdeTotales(p, FilasFueraDeTotales);
            cifrasSQL = totales.cifras.texto;
            valoresCifrasSQL = totales.cifras.valores;
            if (totales.desdeTotales) {
                const Sql directo = SqlSaldoInicialResumen(p, moneda, tasaUnoEnInicial, false);
                inicialSQL = directo.texto;
                valoresInicialSQL = directo.valores;
            }
        }

        // El saldo inicial, una vez por consulta; con "solo a vencer" las filas llevan 0.
        const bool inicialEnFilas = !(comun && p.blnAVencer);
        QVariant saldoIni;
        bool saldoLeido = false;
        auto saldoInicial = [&]() {
            if (!saldoLeido) {
                if (p.saldoIni) saldoIni = *p.saldoIni;
                else if (totales.saldoIni) saldoIni = *totales.saldoIni;
                else saldoIni = SaldoInicialResumen(p, moneda, tasaUnoEnInicial, false);
            }
            saldoLeido = true;
            return saldoIni;
        };
        const QVariant saldoFilas = inicialEnFilas ? saldoInicial() : QVariant::fromValue(Importe());
        // ¿Tiene la parte filas antes de D? (Una vez.)
        std::optional<bool> anteriores;
        auto hayAnteriores = [&]() {
            if (!anteriores) {
                Sql q;
                q(QStringLiteral("SELECT 1 FROM CtaCte WHERE "))(parte)(QStringLiteral(" AND "));
                q(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, p.dteDesde))(basConexiones::Limite(1));
                anteriores = !Valor(q).isNull();
            }
            return *anteriores;
        };
        // El de convenios, también una vez.
        std::optional<QVariant> saldoConv;
        auto saldoConvenios = [&]() {
            if (!saldoConv) saldoConv = SaldoInicialResumen(p, moneda, tasaUnoEnInicial, true);
            return *saldoConv;
        };

        // La consulta de las filas; con `sumas`, la de las mismas filas con solo lo que se suma (Debe,
        // Haber, el vencimiento, AVencer, SaldoIni; con convenios SaldoConv y Convenio), sin la fecha,
        // el detalle ni el nombre del tipo y sin orden: el motor la resuelve leyendo solo el índice de
        // la parte cuando no hace falta más.
        auto armar = [&](bool sumas) {
            Sql s;
            s(QStringLiteral("SELECT "));
            const QString vto = QStringLiteral("CtaCte.Fvto"), fecha = QStringLiteral("CtaCte.Fecha");
            QString columnaVencimiento = QStringLiteral("Vencimiento");
            if (!sumas && disp == DisposicionResumen::Vencimientos) {
                // Vencido hasta hoy y desde D: se muestra en su vencimiento, con su fecha en Vencimiento.
                const QDate hoy = Entorno::Ahora().date();
                Sql enSuVencimiento;
                enSuVencimiento(Fecha(vto, Comparacion::HastaInclusive, hoy))(QStringLiteral(" AND "))(
                    Fecha(vto, Comparacion::DesdeInclusive, p.dteDesde));
                if (p.carga) s(QStringLiteral("CtaCte.FCarga AS Fecha, "));
                else {
                    s(QStringLiteral("CASE WHEN %1 IS NULL OR %1 <= %2 THEN %2 WHEN ").arg(vto, fecha))(enSuVencimiento);
                    s(QStringLiteral(" THEN %1 ELSE %2 END AS Fecha, ").arg(vto, fecha));
                }
                s(QStringLiteral("CASE WHEN RTRIM(COALESCE(CtaCte.Detalle, '')) <> '' AND COALESCE(CtaCte.TipoComprobanteId, 0) NOT IN (1, 2) "
                                 "THEN CtaCte.Detalle WHEN RTRIM(COALESCE(CtaCte.Detalle, '')) <> '' THEN RTRIM(TiposComprobantes.Nombre) || "
                                 "'-' || RTRIM(CtaCte.Detalle) ELSE TiposComprobantes.Nombre END AS Detalle, "));
            } else if (!sumas) {
                if (convenios) {
                    // Una fila que vence dentro del período se muestra en su vencimiento.
                    Sql movida;
                    movida(QStringLiteral("%1 > %2 AND ").arg(vto, fecha))(Fecha(vto, Comparacion::HastaInclusive, hasta));
                    s(QStringLiteral("CASE WHEN "))(movida)(QStringLiteral(" THEN %1 ELSE %2 END AS Fecha, ").arg(vto, fecha));
                    s(QStringLiteral("CASE WHEN "))(movida)(QStringLiteral(" THEN %1 END AS FEmision, ").arg(fecha));
                } else {
                    s(QStringLiteral("CtaCte.Fecha AS Fecha, "));
                }
                QString detalle = SqlDetalle(D, QStringLiteral("TiposComprobantes"), {.sinEntregas = true, .recortado = comun});
                if (comun && Opcion(QStringLiteral("optRateInDetail")))
                    detalle = QStringLiteral("%1 || CASE WHEN COALESCE(CtaCte.Cotizacion, 0) > 1 THEN ' COTIZ. ' || %2 ELSE '' END")
                                  .arg(detalle, TextoCotizacionResumen());
                s(detalle + QStringLiteral(" AS Detalle, "));
            }
            if (!sumas) s(QStringLiteral("CtaCte.Letra AS L, CtaCte.Prefijo AS Suc, CtaCte.Nro AS Numero, "));
            s(QStringLiteral("%1 AS Debe, %2 AS Haber, ").arg(SqlDebe(D, moneda), SqlHaber(D, moneda)));
            if (!sumas) s(QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS Saldo, "));
            if (disp == DisposicionResumen::Vencimientos) {
                if (p.carga) s(QStringLiteral("CtaCte.Fvto AS Vencimiento, "));
                else {
                    s(QStringLiteral("CASE WHEN %1 IS NULL OR %1 = %2 THEN NULL WHEN %2 > %1 THEN %1 WHEN ").arg(vto, fecha));
                    s(Fecha(vto, Comparacion::HastaInclusive, Entorno::Ahora().date()))(QStringLiteral(" AND "));
                    s(Fecha(vto, Comparacion::DesdeInclusive, p.dteDesde))(QStringLiteral(" THEN %1 ELSE %2 END AS Vencimiento, ").arg(fecha, vto));
                }
            } else if (convenios) {
                columnaVencimiento = QStringLiteral("Vto");
                s(QStringLiteral("CASE WHEN %1 <> %2 AND ").arg(vto, fecha))(Fecha(vto, Comparacion::Despues, hasta));
                s(QStringLiteral(" THEN %1 END AS Vto, ").arg(vto));
            } else {
                s(Vencimiento(D, hasta))(QStringLiteral(" AS Vencimiento, "));
            }
            s(AVencer(D, hasta))(QStringLiteral(" AS AVencer, "));
            if (!sumas) s(QStringLiteral("CtaCte.CtaCteId AS ctacteid, CtaCte.TipoComprobanteId AS TipoComprobanteId, "));
            if (convenios)
                s(QStringLiteral("CAST(? AS NUMERIC(18,2)) AS SaldoConv, "), {saldoConvenios()});
            s(QStringLiteral("CAST(? AS NUMERIC(18,2)) AS SaldoIni"), {saldoFilas});
            if (sumas) {
                if (convenios) s(QStringLiteral(", CtaCte.Convenio AS Convenio"));
            } else {
                s(QStringLiteral(", CtaCte.Cancelado AS Cancelado, "));
                if (convenios) s(QStringLiteral("CtaCte.Convenio AS Convenio, CtaCte.Garantia AS Garantia, "));
                if (disp != DisposicionResumen::Comun) s(QStringLiteral("CtaCte.FCarga AS fcarga"));
                else if (Opcion(QStringLiteral("optPaymentDateColumn"))) s(QStringLiteral("CtaCte.FPago AS fpago"));
                else s(QStringLiteral("CtaCte.FCarga AS FCtaCte"));
            }
            if (disp == DisposicionResumen::Exportador && !sumas)
                s(QStringLiteral(", COALESCE((SELECT CASE WHEN COALESCE(o.Cancelado, 0) <> 0 THEN 1 ELSE 0 END FROM CtaCte o WHERE "
                                 "o.TipoComprobanteId = CtaCte.TipoComprobanteId AND o.Prefijo = CtaCte.Prefijo AND o.Nro = CtaCte.Nro "
                                 "AND o.Fecha = CtaCte.Fecha AND o.ClienteId <> CtaCte.ClienteId ORDER BY o.CtaCteId") +
                  basConexiones::Limite(1) + QStringLiteral("), 0) AS EstExportador"));

            // El nombre del tipo (su clave) no cambia cuántas filas hay: sin él en las sumas.
            s(QStringLiteral(" FROM CtaCte"));
            if (!sumas) s(QStringLiteral(" LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId"));
            if (disp != DisposicionResumen::Vencimientos)
                s(QStringLiteral(" JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId"));
            s(QStringLiteral(" WHERE "));

            if (!p.ids.isEmpty()) {
                // Las filas de un resumen ya leído por sus claves: por su id (cada una cumplió lo demás).
                const basListaIds::Condicion ids = basListaIds::En(QStringLiteral("CtaCte.CtaCteId"), p.ids);
                s(ids.sql, ids.valores);
            } else if (disp == DisposicionResumen::Vencimientos && (p.Vencido || p.Avencer)) {
                s(QStringLiteral("CtaCte.ClienteId = ? AND ("), {p.lngClienteId1});
                if (p.Vencido) {
                    // Del período vencido hasta H (o sin vencimiento), anterior que vence en el período, o
                    // del período vencido antes de D.
                    s(QStringLiteral("("))(EnPeriodo(fecha, p.dteDesde, hasta))(QStringLiteral(" AND ("));
                    s(Fecha(vto, Comparacion::HastaInclusive, hasta))(QStringLiteral(" OR %1 IS NULL)) OR (").arg(vto));
                    s(Fecha(fecha, Comparacion::Antes, p.dteDesde))(QStringLiteral(" AND "))(EnPeriodo(vto, p.dteDesde, hasta));
                    s(QStringLiteral(") OR ("))(EnPeriodo(fecha, p.dteDesde, hasta))(QStringLiteral(" AND "));
                    s(Fecha(vto, Comparacion::Antes, p.dteDesde))(QStringLiteral(")"));
                } else {
                    // Hasta H y vence después de H.
                    s(Fecha(fecha, Comparacion::HastaInclusive, hasta))(QStringLiteral(" AND "));
                    s(Fecha(vto, Comparacion::Despues, hasta));
                }
                s(QStringLiteral(")"));
            } else {
                // La parte también fuera de las dos ramas: con ella el motor puede recorrer el índice de la
                // parte y la fecha en orden (las últimas filas de una cuenta grande sin ordenarla entera).
                s(parte)(QStringLiteral(" AND "));
                // Sin filas de la parte antes de D, la rama de las anteriores que vencen en el período no
                // trae ninguna: las sumas leen solo las del período (un tramo del índice de la parte y
                // la fecha).
                if (sumas && !hayAnteriores()) s(EnPeriodo(fecha, p.dteDesde, hasta));
                else s(Ventana(D, p.dteDesde, hasta, parte));
            }
            s(tipo);
            if (comun) {
                if (p.blnNoCancelados) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
                if (moneda == Moneda::Dolares) s(FiltroDolares(D, false));
                if (convenios) {
                    s(QStringLiteral(" AND (COALESCE(CtaCte.TipoComprobanteId, 0) NOT IN (%1) OR (").arg(QString::fromLatin1(TiposFuturoResumen)));
                    s(EnPeriodo(vto, p.dteDesde, hasta));
                    s(QStringLiteral(" AND %1 <> %2)) AND COALESCE(CtaCte.Garantia, 0) <> 1")
                          .arg(SqlDecimosPar(QStringLiteral("CtaCte.Importe")), SqlDecimosPar(QStringLiteral("CtaCte.Gravado"))));
                }
                if (p.blnVencido) s(QStringLiteral(" AND "))(Fecha(vto, Comparacion::HastaInclusive, hasta));
                if (p.blnAVencer) s(QStringLiteral(" AND "))(Fecha(vto, Comparacion::Despues, hasta));
            } else if (disp == DisposicionResumen::Exportador && moneda == Moneda::Dolares) {
                s(FiltroDolares(D, false));
            }
            s(seccion);
            if (!p.sinOrden && !sumas)
                s(SqlOrden({.vencimiento = p.vencimiento,
                            .cancelados = p.Cancelados,
                            .carga = p.carga,
                            .columnaVencimiento = columnaVencimiento,
                            .columnaCarga = QStringLiteral("CtaCte.FCarga")}));
            return s;
        };
        const Sql s = armar(false);
        if (p.soloConsulta) {
            strSQL = s.texto;
            valoresSQL = s.valores;
            const Sql t = armar(true);
            sumasSQL = t.texto;
            valoresSumasSQL = t.valores;
            saldoIniResumen = saldoFilas;
            return Recordset();
        }
        Recordset r = Leer(s.texto, s.valores);
        if (r.RecordCount() > 0) return r;
        const Sql vacia = FilaSinMovimientos(Sql{QStringLiteral("Clientes.ClienteId = ?"), {p.lngClienteId1}}, saldoInicial(), convenios);
        return Leer(vacia.texto, vacia.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenCtaFecha"))
}
