// Saldos por número de cuenta: el saldo, lo vencido y lo que vence de un rango, una lista o todas
// las cuentas a un día (reportes 170, 171 y 172, con los saldos iniciales y los cheques a vencer de
// las mismas partes), el saldo de una cuenta en la empresa y en la base compañera, y los límites de
// un rango de cuentas.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include "ledger/basCtaCte.h"
#include <QStringList>

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

constexpr int ReporteSaldosCheques = 170;
constexpr int ReporteSaldosAcreditacion = 171;
constexpr int ReporteSaldosFecha = 172;
// Los saldos iniciales que acompañan a los saldos a una fecha.
const QDate InicioSaldosCuenta(1998, 1, 1);
// Los tamberos: cuentas 1 a 9000 del rubro 2.
constexpr int UltimaCuentaTamberos = 9000;
constexpr int RubroTamberos = 2;

// Las partes elegidas, sobre el alias Clientes; `conCategoria`: la categoría en lugar del rango.
Sql RestriccionSaldosCuenta(qint64 id1, qint64 id2, const QString& seleccion, bool tamberos, bool conCategoria) {
    if (id1 != 0 && id2 != 0) {
        if (conCategoria) return Sql{QStringLiteral(" AND Clientes.CategoriaId = ?"), {id1}};
        return FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), id1, id2, {});
    }
    if (id1 != 0) return FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), id1, 0, {});
    if (!seleccion.trimmed().isEmpty()) return FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), 0, 0, seleccion);
    if (tamberos)
        return Sql{QStringLiteral(" AND Clientes.NroCtaCte BETWEEN 1 AND ? AND Clientes.RubroId = ?"), {UltimaCuentaTamberos, RubroTamberos}};
    return {};
}

// Vencido al día d: fechado y vencido hasta d, o fechado hasta d sin vencimiento.
Sql VencidoAl(const QDate& d) {
    Sql s;
    s(QStringLiteral("(("))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, d))(QStringLiteral(" AND "));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, d))(QStringLiteral(") OR ("));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, d))(QStringLiteral(" AND CtaCte.Fvto IS NULL))"));
    return s;
}

// A vencer al día d: fechado hasta d y vence después, o vencido hasta d y fechado después.
Sql AVencerAl(const QDate& d) {
    Sql s;
    s(QStringLiteral("(("))(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, d))(QStringLiteral(" AND "));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, d))(QStringLiteral(") OR ("));
    s(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, d))(QStringLiteral(" AND "));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Despues, d))(QStringLiteral("))"));
    return s;
}

QString CuentaDeSaldo(const Recordset& r, int i) { return QString::number(r.Valor(i).toLongLong()); }

// El número de cuenta de la fila de los datos del reporte y la fila de `rs` (ordenado por cuenta en
// su primera columna) con esa cuenta: avanza desde donde quedó y vuelve a empezar si se pasó.
bool BuscarCuentaSaldos(Recordset& rs, qint64 cuenta) {
    if (rs.IsNothing() || rs.RecordCount() == 0) return false;
    if (rs.Eof() || rs.Bof() || rs.Valor(0).toLongLong() > cuenta) rs.MoveFirst();
    while (!rs.Eof() && rs.Valor(0).toLongLong() < cuenta) rs.MoveNext();
    return !rs.Eof() && rs.Valor(0).toLongLong() == cuenta;
}

bool Marcado(const rptReporte& r, const char* nombre) {
    const auto v = r.ValorNombrado(QLatin1String(nombre));
    if (!v) return false;
    const QString t = v->toString().trimmed();
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0 ||
           t == QLatin1String("1") || t == QLatin1String("-1");
}

// El renglón de los saldos a una fecha: el saldo inicial y los cheques de su cuenta, la parte sin
// saldo oculta con FldSaldoCero y sin las columnas de vencido y a vencer con FldDetalleVencido.
void DetalleSaldosCuenta(rptReporte& r) {
    // Un diseño con otros datos (sin la cuenta) no tiene nada que buscar.
    if (r.DataSource.IsNothing() || r.DataSource.Indice(QStringLiteral("mocliente")) < 0) return;
    Reportes::Seccion& detalle = r.Sections(Reportes::Detail);
    const qint64 cuenta = r.DataSource.Valor(QStringLiteral("mocliente")).toLongLong();
    auto poner = [&](const char* control, const QVariant& v) {
        if (Reportes::Control* c = r.Layout().Buscar(QLatin1String(control))) rptReporte::SetTexto(*c, rptReporte::TextoImporte(Importe::Desde(v)));
    };
    poner("fldSaldoIni", BuscarCuentaSaldos(r.rsDatos, cuenta) ? r.rsDatos.Valor(1) : QVariant());
    if (BuscarCuentaSaldos(r.rsCheques, cuenta)) {
        poner("fldRecibidos", r.rsCheques.Valor(1));
        poner("fldEntregados", r.rsCheques.Valor(2));
    } else {
        poner("fldRecibidos", QVariant());
        poner("fldEntregados", QVariant());
    }
    const bool sinDetalle = Marcado(r, "FldDetalleVencido");
    for (const char* c : {"fldSaldoVencido", "fldSaldoaVencer"})
        if (Reportes::Control* x = r.Layout().Buscar(QLatin1String(c))) x->Visible = !sinDetalle;
    detalle.Visible = !(Marcado(r, "FldSaldoCero") && Importe::Desde(r.DataSource.Valor(QStringLiteral("Saldo"))).EsCero());
}

} // namespace

ERP_REGISTRAR {
    for (const char* clave : {"170", "171", "172"})
        rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QLatin1String(clave), DetalleSaldosCuenta);
}

void clsCtaCte::GetSaldosFecha(qint64 lngClteId1, qint64 lngClteId2, const QDate& dtphasta, const QString& strSeleccion,
                               const QString& strRango, bool blnNoDetalle, bool blnNoSinSaldo, bool blnCheques,
                               bool blnSaldoDeudor, bool blnSaldoAcreedor, bool blUltimaAcreditacion, bool saldosdeudores,
                               bool blnTamberos, bool Cero, bool saldosacreedores) {
    try {
        const QDate& H = dtphasta;
        const bool conCategoria = !strRango.trimmed().isEmpty() && !Opcion(QStringLiteral("optAccountRangeIgnoresCategory"));
        const Sql partes = RestriccionSaldosCuenta(lngClteId1, lngClteId2, strSeleccion, blnTamberos, conCategoria);
        const QString firmado = basCtaCte::SqlFirmado(QStringLiteral("CtaCte"));

        // Una consulta agrupada por cuenta; las partes sin filas, en cero, como su segunda mitad.
        Sql s;
        s(QStringLiteral("SELECT * FROM (SELECT Clientes.NroCtaCte AS mocliente, Clientes.Nombre AS clinombre, SUM(%1) AS Saldo, "
                         "SUM(CASE WHEN ")
              .arg(firmado));
        s(VencidoAl(H))(QStringLiteral(" THEN %1 ELSE 0 END) AS SaldoVencido, SUM(CASE WHEN ").arg(firmado));
        s(AVencerAl(H))(QStringLiteral(" THEN %1 ELSE 0 END) AS SaldoaVencer").arg(firmado));
        if (blUltimaAcreditacion) {
            // La fecha y el importe del último crédito hasta H; lo vencido al último día del mes anterior.
            const QDate finMesAnterior = QDate(H.year(), H.month(), 1).addDays(-1);
            s(QStringLiteral(", MAX(CASE WHEN COALESCE(CtaCte.DH, 0) = 0 AND "));
            s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, H))(QStringLiteral(" THEN CtaCte.Fecha END) AS FAcred"));
            s(QStringLiteral(", COALESCE((SELECT u.Importe FROM CtaCte u WHERE u.ClienteId = Clientes.ClienteId AND COALESCE(u.DH, 0) = 0 AND "));
            s(Fecha(QStringLiteral("u.Fecha"), Comparacion::HastaInclusive, H));
            s(QStringLiteral(" ORDER BY u.Fecha DESC, u.CtaCteId DESC%1), 0) AS MtoAcreditacion").arg(Limite(1)));
            s(QStringLiteral(", SUM(CASE WHEN "))(VencidoAl(finMesAnterior))(QStringLiteral(" THEN %1 ELSE 0 END) AS SaldoVencidoMA").arg(firmado));
        }
        s(QStringLiteral(" FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId WHERE CtaCte.ClienteId <> 0"))(partes);
        s(QStringLiteral(" AND ("))(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, H))(QStringLiteral(" OR ("));
        s(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, H))(QStringLiteral(" AND "));
        s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Despues, H))(QStringLiteral("))"));
        s(QStringLiteral(" GROUP BY Clientes.NroCtaCte, Clientes.Nombre"));
        if (blUltimaAcreditacion) s(QStringLiteral(", Clientes.ClienteId"));
        if (Cero) s(QStringLiteral(" HAVING SUM(%1) <> 0").arg(firmado));
        if (!blUltimaAcreditacion && !blnTamberos) {
            const QString cero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
            s(QStringLiteral(" UNION SELECT Clientes.NroCtaCte, Clientes.Nombre, %1, %1, %1 FROM Clientes WHERE NOT EXISTS (SELECT 1 "
                             "FROM CtaCte x WHERE x.ClienteId = Clientes.ClienteId)")
                  .arg(cero));
            s(partes);
        }
        s(QStringLiteral(") t"));
        if (saldosdeudores || blnSaldoDeudor) s(QStringLiteral(" WHERE SaldoVencido > 0"));
        else if (saldosacreedores) s(QStringLiteral(" WHERE SaldoVencido < 0"));
        s(QStringLiteral(" ORDER BY 1, clinombre"));
        Recordset rs = LeerLista(s.texto, s.valores);

        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FldInicio"), H.toString(QStringLiteral("dd-MM-yyyy")));
        srv.AgregarDatosReporte(QStringLiteral("lblRango"), strRango.toUpper());
        srv.AgregarDatosReporte(QStringLiteral("FldDetalleVencido"), blnNoDetalle);
        srv.AgregarDatosReporte(QStringLiteral("FldSaldoCero"), blnNoSinSaldo);
        srv.AgregarDatosReporte(QStringLiteral("FldSaldoDeudor"), blnSaldoDeudor);
        srv.AgregarDatosReporte(QStringLiteral("FldSaldoAcreedor"), blnSaldoAcreedor);

        if (rs.RecordCount() == 0) {
            // Las partes pedidas en cero (la categoría no entra: solo el rango, la cuenta o la lista).
            Sql z;
            z(QStringLiteral("SELECT Clientes.NroCtaCte AS mocliente, Clientes.Nombre AS clinombre, CAST(0 AS NUMERIC(18,2)) AS Saldo, "
                             "CAST(0 AS NUMERIC(18,2)) AS SaldoVencido, CAST(0 AS NUMERIC(18,2)) AS SaldoaVencer FROM Clientes WHERE "
                             "Clientes.NroCtaCte <> 0"));
            z(RestriccionSaldosCuenta(lngClteId1, lngClteId2, strSeleccion, false, false));
            z(QStringLiteral(" ORDER BY 1, 2"));
            Recordset ceros = LeerLista(z.texto, z.valores);
            if (ceros.RecordCount() == 0) {
                Dialogos::Mensaje(QStringLiteral("No hay datos para mostrar"), Dialogos::Informacion);
                return;
            }
            srv.ShowReportRS(ReporteSaldosFecha, ceros, true, 1);
            return;
        }

        // Los saldos iniciales de las mismas partes, en una sola lectura: la categoría por la lista de
        // las cuentas leídas.
        QString lista = strSeleccion;
        qint64 desde = lngClteId1, hasta = lngClteId2;
        if (conCategoria && lngClteId1 != 0 && lngClteId2 != 0) {
            QStringList cuentas;
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) cuentas << CuentaDeSaldo(rs, 0);
            rs.MoveFirst();
            lista = cuentas.join(QLatin1Char(','));
            desde = hasta = 0;
        } else if (lngClteId1 == 0) {
            hasta = 0;   // sin primera cuenta, la segunda no elige partes aquí
        }
        auto bajoProgreso = [this](const std::function<Recordset()>& f) { return progreso ? progreso->Leer(f) : f(); };
        const bool tamberos = blnTamberos && lista.trimmed().isEmpty() && desde == 0;
        srv.rsDatos = bajoProgreso([&] { return getSaldoInicial(desde, InicioSaldosCuenta, hasta, lista, tamberos); });
        if (blnCheques) {
            srv.rsCheques = bajoProgreso([&] { return GetChequesSaldos(desde, H, hasta, lista); });
            srv.ShowReportRS(ReporteSaldosCheques, rs, true, 1);
        } else if (blUltimaAcreditacion) {
            srv.ShowReportRS(ReporteSaldosAcreditacion, rs, true, 1);
        } else {
            srv.ShowReportRS(ReporteSaldosFecha, rs, true, 1);
        }
        // La última consulta del objeto es la de los saldos (no la de los saldos iniciales).
        strSQL = s.texto;
        valoresSQL = s.valores;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosFecha"))
}

Importe clsCtaCte::getSaldo12(qint64 lngClienteid, const QDate& dtehasta, int intT, int dias) {
    try {
        const QDate corte = dtehasta.addDays(-dias);
        auto parte = [&](const QString& ctacte, const QString& clientes) {
            Sql p;
            p(QStringLiteral("SELECT SUM(%1) FROM %2 ctacte JOIN %3 clientes ON clientes.ClienteId = ctacte.ClienteId WHERE ")
                  .arg(basCtaCte::SqlFirmado(QStringLiteral("ctacte")), ctacte, clientes));
            p(Fecha(QStringLiteral("ctacte.Fecha"), Comparacion::HastaInclusive, corte));
            p(QStringLiteral(" AND clientes.NroCtaCte = ?"), {lngClienteid});
            return p;
        };
        Sql s;
        if (intT == 0 || intT == 1) s(parte(QStringLiteral("CtaCte"), QStringLiteral("Clientes")));
        if (intT == 0) s(QStringLiteral(" UNION ALL "));
        if (intT == 0 || intT == 2) {
            const QString base = BaseCompanera(false);
            s(parte(TablaCompanera(base, QStringLiteral("CtaCte")), TablaCompanera(base, QStringLiteral("Clientes"))));
        }
        if (s.texto.isEmpty()) return Importe();
        Recordset r = LeerLista(s.texto, s.valores);
        Importe total;
        for (; !r.Eof(); r.MoveNext()) total += Importe::Desde(r.Valor(0));
        return total;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getSaldo12"))
}

void clsCtaCte::GetRangos(int intRangoId, qint64& lngRango1, qint64& lngRango2) {
    try {
        Recordset r = LeerLista(QStringLiteral("SELECT * FROM Rangos WHERE RangoId = ?"), {intRangoId});
        lngRango1 = r.Fields(QStringLiteral("Desde")).Value().toLongLong();
        lngRango2 = r.Fields(QStringLiteral("Hasta")).Value().toLongLong();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetRangos"))
}
