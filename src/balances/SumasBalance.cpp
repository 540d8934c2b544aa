#include "balances/SumasBalance.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "ledger/clsContabilidad.h"
#include <QStringList>

using namespace basBalance;
using basLecturasCtaCte::CampoEnMemoria;

namespace basBalance {

Lectura LecturaDe(const Pedido& p) {
    return Lectura{p.Tope(), p.InicioPeriodo(), SeccionesExcluidas(p), p.moneda};
}

} // namespace basBalance

namespace {

constexpr int DecimalesSuma = 12;

__int128 PotenciaSuma(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// a / b redondeado, mitad lejos de cero (b > 0).
__int128 DividirSuma(__int128 a, __int128 b) {
    const __int128 q = a / b, r = a % b;
    if (r == 0) return q;
    const __int128 doble = (r < 0 ? -r : r) * 2;
    if (doble >= b) return a < 0 ? q - 1 : q + 1;
    return q;
}

// Un número escrito ("-12.5", "1.25e-05", "33.333333333333333333") en billonésimos; las cifras de
// más se redondean, mitad lejos de cero.
__int128 LeerTextoSuma(const QString& texto) {
    const QString t = texto.trimmed();
    bool negativo = false;
    __int128 mantisa = 0;
    int decimales = 0, cifras = 0, exponente = 0, descartadas = 0;
    bool enFraccion = false;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negativo = t[i++] == QLatin1Char('-');
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            if (cifras < 34) {
                mantisa = mantisa * 10 + c.digitValue();
                if (mantisa != 0) ++cifras;
                if (enFraccion) ++decimales;
            } else if (!enFraccion) {
                ++descartadas;   // cifras enteras que no entran: el orden de magnitud sigue
            }
        } else if (c == QLatin1Char('.')) {
            enFraccion = true;
        } else if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            bool ok = false;
            exponente = t.mid(i + 1).toInt(&ok);
            if (!ok) throw ErrorErp::Negocio(QStringLiteral("La suma del balance no es un número: ") + texto);
            break;
        } else {
            throw ErrorErp::Negocio(QStringLiteral("La suma del balance no es un número: ") + texto);
        }
    }
    const int escala = DecimalesSuma + exponente + descartadas - decimales;
    __int128 v = escala >= 0 ? mantisa * PotenciaSuma(escala) : DividirSuma(mantisa, PotenciaSuma(-escala));
    return negativo ? -v : v;
}

// Las columnas de la cuenta como las dan las consultas.
void CamposCuentaSumas(Recordset& r) {
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("CODIGO"), Ado::adVarWChar));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adVarWChar));
}

// Marcas y nombre: Null si la cuenta no tiene nombre (como el texto unido a un Null).
QVariant CuentaSumas(const QString& marcas, const QVariant& nombre) {
    if (nombre.isNull()) return QVariant();
    return marcas + nombre.toString();
}

QVariant ImporteSumas(const SumasBalance::Suma& s) { return QVariant::fromValue(s.Centavos()); }

// El código de un renglón cortado al prefijo del nivel y completado con ceros.
QString CortadoSumas(const QString& codigo, int prefijo, int ceros) {
    return codigo.left(prefijo) + QString(ceros, QLatin1Char('0'));
}

} // namespace

SumasBalance::Suma SumasBalance::Suma::Desde(const QVariant& valor) {
    Suma s;
    if (valor.isNull() || !valor.isValid()) return s;
    if (valor.metaType() == QMetaType::fromType<Importe>()) {
        s.v = __int128(valor.value<Importe>().Diezmilesimos()) * PotenciaSuma(DecimalesSuma - 4);
        return s;
    }
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: s.v = __int128(valor.toLongLong()) * PotenciaSuma(DecimalesSuma); return s;
    case QMetaType::Double: {
        const long double x = static_cast<long double>(valor.toDouble()) * 1e12L;
        s.v = static_cast<__int128>(x < 0 ? x - 0.5L : x + 0.5L);
        return s;
    }
    default: s.v = LeerTextoSuma(valor.toString()); return s;
    }
}

Importe SumasBalance::Suma::Centavos() const {
    const __int128 centavos = DividirSuma(v, PotenciaSuma(DecimalesSuma - 2));
    return Importe::DesdeDiezmilesimos(int64_t(centavos * 100));
}

basLibros::Sql SumasBalance::SqlPlan(const Disposicion& d) {
    basLibros::Sql s;
    QStringList marcas;
    QVariantList niveles;
    for (const Nivel& n : d.niveles) {
        marcas << QStringLiteral("?");
        niveles << n.tipCta;
    }
    s(QStringLiteral("SELECT CuentaContableId, Codigo, Nombre, Tip_Cta, Cosecha, ImpCaja, Presupuesto FROM PlanCuentas "
                     "WHERE Tip_Cta IN (%1) ORDER BY Codigo")
          .arg(marcas.join(QStringLiteral(", "))),
      niveles);
    return s;
}

basLibros::Sql SumasBalance::SqlRenglones(const Lectura& l) {
    using basConexiones::SoloFecha;
    const bool dolares = l.moneda == Moneda::Dolares;
    // Cada importe del renglón en la moneda pedida; en dólares dividido por la cotización de su día
    // ("* 1.0": nunca una división entera).
    auto importe = [dolares](const char* columna) {
        return dolares ? QStringLiteral("Asientos.%1 * 1.0 / NULLIF(C.Venta, 0)").arg(QLatin1String(columna))
                       : QStringLiteral("Asientos.%1").arg(QLatin1String(columna));
    };
    const QString importes[] = {importe("Debe"), importe("Haber"), importe("Debe") + QStringLiteral(" - ") + importe("Haber")};
    const char* const nombres[] = {"Debe", "Haber", "Saldo"};
    auto suma = [dolares](const QString& e) {
        const QString s = QStringLiteral("SUM(%1)").arg(e);
        return dolares ? basConexiones::TextoNumero(s) : s;
    };
    basLibros::Sql s;
    s(QStringLiteral("SELECT Asientos.CuentaContableId AS Cuenta, Asientos.Codigo AS Codigo"));
    if (l.inicioPeriodo.isValid())
        for (int i = 0; i < 3; ++i)
            s(QStringLiteral(", %1 AS %2P").arg(suma(QStringLiteral("CASE WHEN Asientos.Fecha >= ? THEN %1 END").arg(importes[i])),
                                                QLatin1String(nombres[i])),
              {l.inicioPeriodo});
    for (int i = 0; i < 3; ++i) s(QStringLiteral(", %1 AS %2A").arg(suma(importes[i]), QLatin1String(nombres[i])));
    if (dolares) s(QStringLiteral(", MIN(CASE WHEN C.Venta IS NULL OR C.Venta = 0 THEN Asientos.Fecha END) AS SinCotizacion"));
    s(QStringLiteral(" FROM Asientos"));
    // La cotización del día del renglón (una guardada con hora sirve para todo su día).
    if (dolares)
        s(QStringLiteral(" LEFT JOIN Cotizaciones C ON C.Fecha >= %1 AND C.Fecha < %2")
              .arg(SoloFecha(QStringLiteral("Asientos.Fecha")),
                   basConexiones::SumarDias(SoloFecha(QStringLiteral("Asientos.Fecha")), 1)));
    s(QStringLiteral(" WHERE Asientos.Fecha <= ?"), {l.tope});
    for (const Excluidos& e : l.excluidos) s(QStringLiteral(" AND (Asientos.NroAsiento < ? OR Asientos.NroAsiento > ?)"), {e.desde, e.hasta});
    s(QStringLiteral(" GROUP BY Asientos.CuentaContableId, Asientos.Codigo"));
    return s;
}

Recordset SumasBalance::LeerPlan(const Disposicion& d) {
    const basLibros::Sql s = SqlPlan(d);
    return basConexiones::GetRs(s.texto, s.valores);
}

Recordset SumasBalance::LeerRenglones(const Lectura& l) {
    const basLibros::Sql s = SqlRenglones(l);
    return basConexiones::GetRs(s.texto, s.valores);
}

SumasBalance::SumasBalance(const Disposicion& d, Recordset plan, Recordset renglones) : d_(d) {
    // Las cuentas de cada nivel y cómo se las encuentra: por id (el período del imputable) y por
    // código (todo lo demás).
    const int niveles = int(d_.niveles.size());
    cuentas_.resize(size_t(niveles));
    std::vector<QHash<QString, size_t>> porCodigo(static_cast<size_t>(niveles));
    QHash<qint64, size_t> porId;
    for (plan.MoveFirst(); !plan.Eof(); plan.MoveNext()) {
        const QString tip = plan.Valor(QStringLiteral("Tip_Cta")).toString();
        for (int i = 0; i < niveles; ++i) {
            if (tip != d_.niveles[size_t(i)].tipCta) continue;
            Cuenta c;
            c.codigo = plan.Valor(QStringLiteral("Codigo")).toString();
            c.nombre = plan.Valor(QStringLiteral("Nombre"));
            c.tipCta = plan.Valor(QStringLiteral("Tip_Cta"));
            c.cosecha = plan.Valor(QStringLiteral("Cosecha"));
            c.impCaja = plan.Valor(QStringLiteral("ImpCaja"));
            c.presupuesto = plan.Valor(QStringLiteral("Presupuesto"));
            auto& lista = cuentas_[size_t(i)];
            porCodigo[size_t(i)].insert(c.codigo, lista.size());
            if (i == 0) porId.insert(plan.Valor(QStringLiteral("CuentaContableId")).toLongLong(), lista.size());
            lista.push_back(std::move(c));
        }
    }

    const bool conPeriodo = renglones.Indice(QStringLiteral("DebeP")) >= 0;
    const bool dolares = d_.moneda == Moneda::Dolares;
    QDate sinCotizacion;
    for (renglones.MoveFirst(); !renglones.Eof(); renglones.MoveNext()) {
        Tramo acumulado{Suma::Desde(renglones.Valor(QStringLiteral("DebeA"))), Suma::Desde(renglones.Valor(QStringLiteral("HaberA"))),
                        Suma::Desde(renglones.Valor(QStringLiteral("SaldoA")))};
        Tramo periodo = acumulado;
        if (conPeriodo)
            periodo = Tramo{Suma::Desde(renglones.Valor(QStringLiteral("DebeP"))), Suma::Desde(renglones.Valor(QStringLiteral("HaberP"))),
                            Suma::Desde(renglones.Valor(QStringLiteral("SaldoP")))};
        if (dolares) {
            const QDate dia = clsContabilidad::FechaDe(renglones.Valor(QStringLiteral("SinCotizacion")));
            if (dia.isValid() && (!sinCotizacion.isValid() || dia < sinCotizacion)) sinCotizacion = dia;
        }
        totalPeriodo_ += periodo;
        totalAcumulado_ += acumulado;

        const QVariant id = renglones.Valor(QStringLiteral("Cuenta"));
        const QVariant codigoRenglon = renglones.Valor(QStringLiteral("Codigo"));
        if (!id.isNull()) {
            auto it = porId.find(id.toLongLong());
            if (it != porId.end()) cuentas_[0][*it].periodo += periodo;
        }
        if (codigoRenglon.isNull()) continue;
        const QString codigo = codigoRenglon.toString();
        for (int i = 0; i < niveles; ++i) {
            const Nivel& n = d_.niveles[size_t(i)];
            auto& lista = cuentas_[size_t(i)];
            const auto& indice = porCodigo[size_t(i)];
            if (!n.Imputable()) {
                auto it = indice.find(CortadoSumas(codigo, n.prefijoPeriodo, n.cerosPeriodo));
                if (it != indice.end()) lista[*it].periodo += periodo;
            }
            auto it = indice.find(n.Imputable() ? codigo : CortadoSumas(codigo, n.prefijoAcumulado, n.cerosAcumulado));
            if (it != indice.end()) {
                lista[*it].acumulado += acumulado;
                lista[*it].conRenglones = true;
            }
        }
    }
    if (sinCotizacion.isValid())
        throw ErrorErp::Negocio(QStringLiteral("No hay cotización del dólar para el día ") + Formato::Fecha(sinCotizacion));
}

Recordset SumasBalance::Consulta(int n) const {
    if (n == d_.Consultas()) return FilaTotal();
    const basBalance::Consulta c = d_.ConsultaNumero(n);
    if (c.nivel < 0) throw ErrorErp::Negocio(QStringLiteral("El balance no tiene la consulta número %1").arg(n));
    return c.clase == Clase::Periodo ? FilasPeriodo(c.nivel) : FilasAcumulado(c.nivel);
}

Recordset SumasBalance::FilasPeriodo(int nivel) const {
    const Nivel& n = d_.niveles[size_t(nivel)];
    const bool cosecha = d_.Extra() == QLatin1String("Cosecha");
    const bool conSaldo = !d_.DebeHaberAcumulados();
    Recordset r = Recordset::Nuevo();
    CamposCuentaSumas(r);
    if (n.Imputable()) r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adVarWChar));
    r.AgregarCampo(CampoEnMemoria(d_.Extra(), cosecha ? Ado::adVarWChar : Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("ImpCaja"), Ado::adVarWChar));
    for (const char* col : {"Debe", "Haber", "Saldo"})
        if (conSaldo || QLatin1String(col) != QLatin1String("Saldo")) r.AgregarCampo(CampoEnMemoria(QLatin1String(col), Ado::adCurrency));
    for (const Cuenta& c : cuentas_[size_t(nivel)]) {
        r.AddNew();
        int i = 0;
        r.Fields(i++).SetValue(c.codigo);
        r.Fields(i++).SetValue(CuentaSumas(n.sangriaPeriodo, c.nombre));
        if (n.Imputable()) r.Fields(i++).SetValue(c.tipCta);
        r.Fields(i++).SetValue(cosecha ? c.cosecha : c.presupuesto);
        r.Fields(i++).SetValue(c.impCaja);
        r.Fields(i++).SetValue(ImporteSumas(c.periodo.debe));
        r.Fields(i++).SetValue(ImporteSumas(c.periodo.haber));
        if (conSaldo) r.Fields(i++).SetValue(ImporteSumas(c.periodo.saldo));
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

Recordset SumasBalance::FilasAcumulado(int nivel) const {
    const Nivel& n = d_.niveles[size_t(nivel)];
    const bool cosecha = d_.Extra() == QLatin1String("Cosecha");
    const bool debeHaber = d_.DebeHaberAcumulados();
    Recordset r = Recordset::Nuevo();
    CamposCuentaSumas(r);
    r.AgregarCampo(CampoEnMemoria(d_.Extra(), cosecha ? Ado::adVarWChar : Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("IMPCAJA"), Ado::adVarWChar));
    if (debeHaber) {
        for (const char* col : {"Saldo", "saldoacumd", "saldoacumh"}) r.AgregarCampo(CampoEnMemoria(QLatin1String(col), Ado::adCurrency));
    } else {
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("SaldoAcum"), Ado::adCurrency));
    }
    for (const Cuenta& c : cuentas_[size_t(nivel)]) {
        if (!c.conRenglones) continue;
        r.AddNew();
        int i = 0;
        r.Fields(i++).SetValue(c.codigo);
        r.Fields(i++).SetValue(CuentaSumas(n.sangriaAcumulado, c.nombre));
        r.Fields(i++).SetValue(cosecha ? c.cosecha : c.presupuesto);
        r.Fields(i++).SetValue(c.impCaja);
        r.Fields(i++).SetValue(ImporteSumas(c.acumulado.saldo));
        if (debeHaber) {
            r.Fields(i++).SetValue(ImporteSumas(c.acumulado.debe));
            r.Fields(i++).SetValue(ImporteSumas(c.acumulado.haber));
        }
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

Recordset SumasBalance::FilaTotal() const {
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("codigo"), Ado::adVarWChar));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adVarWChar));
    const bool debeHaber = d_.DebeHaberAcumulados();
    const QStringList columnas = debeHaber ? QStringList{QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"),
                                                         QStringLiteral("Saldoacumd"), QStringLiteral("Saldoacumh")}
                                           : QStringList{QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"),
                                                         QStringLiteral("SaldoAcum")};
    for (const QString& c : columnas) r.AgregarCampo(CampoEnMemoria(c, Ado::adCurrency));
    r.AddNew();
    r.Fields(0).SetValue(QStringLiteral("TOTAL"));
    r.Fields(1).SetValue(QStringLiteral(" "));
    r.Fields(2).SetValue(ImporteSumas(totalPeriodo_.debe));
    r.Fields(3).SetValue(ImporteSumas(totalPeriodo_.haber));
    if (debeHaber) {
        r.Fields(4).SetValue(ImporteSumas(totalAcumulado_.saldo));
        r.Fields(5).SetValue(ImporteSumas(totalAcumulado_.debe));
        r.Fields(6).SetValue(ImporteSumas(totalAcumulado_.haber));
    } else {
        r.Fields(4).SetValue(ImporteSumas(totalPeriodo_.saldo));
        r.Fields(5).SetValue(ImporteSumas(totalAcumulado_.saldo));
    }
    r.MoveFirst();
    return r;
}
