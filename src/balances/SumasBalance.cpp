#include "balances/SumasBalance.h"
#include "balances/SumasBalanceSQLite.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "ledger/clsContabilidad.h"
#include <QStringList>
#include <map>
#include <optional>
#include <tuple>

using namespace basBalance;
using basLecturasCtaCte::CampoEnMemoria;

namespace basBalance {

Lectura LecturaDe(const Pedido& p) {
    return Lectura{.tope = p.Tope(),
                   .inicioPeriodo = p.InicioPeriodo(),
                   .desdeAcumulado = p.EntreFechas() ? QDateTime(p.desde, QTime(0, 0)) : QDateTime(),
                   .excluidos = SeccionesExcluidas(p),
                   .moneda = p.moneda,
                   .segundaBase = p.segundaBase};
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
    // Una suma que no cabe en 128 bits (1e27 en billonésimos) no se da vuelta: se rechaza.
    const int64_t escala = int64_t(DecimalesSuma) + exponente + descartadas - decimales;
    __int128 v = 0;
    if (mantisa == 0 || escala < -38) v = 0;
    else if (escala < 0) v = DividirSuma(mantisa, PotenciaSuma(int(-escala)));
    else if (escala > 38 || __builtin_mul_overflow(mantisa, PotenciaSuma(int(escala)), &v))
        Importe::FueraDeRango(QStringLiteral("La suma del balance"));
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
    case QMetaType::UInt: s.v = __int128(valor.toLongLong()) * PotenciaSuma(DecimalesSuma); break;
    case QMetaType::ULongLong: s.v = __int128(valor.toULongLong()) * PotenciaSuma(DecimalesSuma); break;
    case QMetaType::Double:
        // Desde la forma decimal más corta del double; una que no cabe en 128 bits se rechaza.
        if (!Importe::EscaladoDeDouble(valor.toDouble(), DecimalesSuma, s.v)) Importe::FueraDeRango(QStringLiteral("La suma del balance"));
        break;
    default: s.v = LeerTextoSuma(valor.toString()); break;
    }
    // Una suma más grande que cualquier importe no llega a mostrarse: se rechaza acá, y así las que
    // se acumulan (cuentas, niveles, totales) nunca se salen de 128 bits.
    const __int128 tope = __int128(INT64_MAX) * PotenciaSuma(DecimalesSuma - 4);
    if (s.v > tope || s.v < -tope) Importe::FueraDeRango(QStringLiteral("La suma del balance"));
    return s;
}

Importe SumasBalance::Suma::Centavos() const {
    const __int128 centavos = DividirSuma(v, PotenciaSuma(DecimalesSuma - 2));
    return Importe::DesdeDiezmilesimos128(centavos * 100);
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

namespace {

// Un importe del renglón en la moneda pedida; en dólares por la inversa de la cotización de su día
// (con 24 decimales y Null si la cotización es 0: nunca una división entera ni por cero).
QString ImporteRenglonSumas(const Lectura& l, const char* columna) {
    return l.moneda == Moneda::Dolares ? QStringLiteral("Asientos.%1 * C.Inversa").arg(QLatin1String(columna))
                                       : QStringLiteral("Asientos.%1").arg(QLatin1String(columna));
}

// La suma de una expresión (con `filtro`, solo la de los renglones que lo cumplen); en dólares como
// texto, con todas sus cifras.
QString SumaSumas(const Lectura& l, const QString& e, const QString& filtro = {}) {
    const QString s = QStringLiteral("SUM(%1)").arg(e) + (filtro.isEmpty() ? QString() : QStringLiteral(" FILTER (WHERE %1)").arg(filtro));
    return l.moneda == Moneda::Dolares ? basConexiones::TextoNumero(s) : s;
}

// Debe y haber sumados (del período con `desdeSuma`: la suma solo desde esa fecha). El tramo va como
// filtro del agregado: los renglones de antes no llegan a la suma.
basLibros::Sql DebeHaberSumas(const Lectura& l, const char* sufijo, const QDateTime& desdeSuma = {}) {
    basLibros::Sql s;
    for (const char* col : {"Debe", "Haber"}) {
        const QString e = ImporteRenglonSumas(l, col);
        if (desdeSuma.isValid())
            s(QStringLiteral(", %1 AS %2%3").arg(SumaSumas(l, e, QStringLiteral("Asientos.Fecha >= ?")), QLatin1String(col), QLatin1String(sufijo)),
              {desdeSuma});
        else
            s(QStringLiteral(", %1 AS %2%3").arg(SumaSumas(l, e), QLatin1String(col), QLatin1String(sufijo)));
    }
    return s;
}

// Los renglones que se suman: hasta el tope (desde `desde`, si vale), sin las secciones excluidas;
// en dólares, con las cotizaciones de su día (una guardada con hora sirve para todo su día; dos del
// mismo día lo cuentan dos veces). Las cotizaciones van agrupadas por su clave, una fila por
// cotización: así el motor las junta una sola vez con su día (y les quita el 0 y les da decimales
// una vez por día) y cada renglón busca las suyas por igualdad, sin calcular un rango de fechas por
// renglón.
basLibros::Sql OrigenSumas(const Lectura& l, const QDateTime& desde = {}) {
    using basConexiones::ClaveDia;
    basLibros::Sql s;
    // El diario de la segunda base con el nombre del de la empresa: el resto de la consulta no cambia.
    s(l.segundaBase.isEmpty() ? QStringLiteral(" FROM Asientos")
                              : QStringLiteral(" FROM %1 Asientos").arg(basConexiones::Tabla(l.segundaBase, QStringLiteral("Asientos"))));
    if (l.moneda == Moneda::Dolares)
        s(QStringLiteral(" LEFT JOIN (SELECT %1 AS Dia, 1.000000000000000000000000 / NULLIF(MIN(Venta), 0) AS Inversa FROM Cotizaciones "
                         "GROUP BY Fecha) C ON C.Dia = %2")
              .arg(ClaveDia(QStringLiteral("Fecha")), ClaveDia(QStringLiteral("Asientos.Fecha"))));
    s(QStringLiteral(" WHERE Asientos.Fecha <= ?"), {l.tope});
    if (desde.isValid()) s(QStringLiteral(" AND Asientos.Fecha >= ?"), {desde});
    for (const Excluidos& e : l.excluidos) s(QStringLiteral(" AND (Asientos.NroAsiento < ? OR Asientos.NroAsiento > ?)"), {e.desde, e.hasta});
    return s;
}

// Entre fechas, en la misma pasada: debe y haber desde la fecha desde y cuántos renglones caen ahí.
basLibros::Sql DesdeAcumuladoSumas(const Lectura& l) {
    basLibros::Sql s;
    if (!l.desdeAcumulado.isValid()) return s;
    s(DebeHaberSumas(l, "R", l.desdeAcumulado));
    s(QStringLiteral(", COUNT(*) FILTER (WHERE Asientos.Fecha >= ?) AS RenglonesR"), {l.desdeAcumulado});
    return s;
}

// El acumulado de las cuentas de un grupo: entre fechas, el de sus columnas desde la fecha desde;
// si no, todo hasta el tope.
void AcumuladoSumas(SumasBalance::Grupo& g, const Recordset& r) {
    const int iDebe = r.Indice(QStringLiteral("DebeR"));
    if (iDebe < 0) {
        g.acumulado = g.total;
        return;
    }
    g.acumulado = SumasBalance::Tramo{SumasBalance::Suma::Desde(r.Valor(iDebe)), SumasBalance::Suma::Desde(r.Valor(QStringLiteral("HaberR")))};
    g.conAcumulado = r.Valor(QStringLiteral("RenglonesR")).toLongLong() > 0;
}

SumasBalance::Tramo TramoSumas(const Recordset& r, int debe, int haber) {
    return SumasBalance::Tramo{SumasBalance::Suma::Desde(r.Valor(debe)), SumasBalance::Suma::Desde(r.Valor(haber))};
}

} // namespace

basLibros::Sql SumasBalanceSQLite::SqlCotizaciones() {
    basLibros::Sql s;
    s(QStringLiteral("SELECT Fecha, MIN(Venta) AS Venta FROM Cotizaciones GROUP BY Fecha"));
    return s;
}

basLibros::Sql SumasBalanceSQLite::SqlCuentas(const Lectura& l, qint64 clave, bool periodo) {
    basLibros::Sql s;
    s(QStringLiteral("SELECT Asientos.CuentaContableId AS Cuenta, erp_sumas_balance(?, %1")
          .arg(clave != 0 ? QStringLiteral("Asientos.Fecha") : QStringLiteral("NULL")),
      {clave});
    // "+": la fecha sin su afinidad numérica, así el motor compara los textos sin intentar convertir
    // la fecha ligada en número en cada renglón.
    if (l.desdeAcumulado.isValid() && !periodo) s(QStringLiteral(", +Asientos.Fecha >= ?"), {l.desdeAcumulado});
    else s(QStringLiteral(", 1"));
    s(QStringLiteral(", Asientos.Debe, Asientos.Haber, Asientos.Codigo) AS Sumas"));
    // Las cotizaciones no se unen: la función divide cada día por las suyas. El período salta en el
    // índice de cada cuenta a su primer día.
    Lectura enPesos = l;
    enPesos.moneda = Moneda::Pesos;
    s(OrigenSumas(enPesos, periodo ? l.inicioPeriodo : QDateTime()));
    s(QStringLiteral(" GROUP BY Asientos.CuentaContableId"));
    return s;
}

basLibros::Sql SumasBalance::SqlCuentas(const Lectura& l, qint64 clave) {
    if (!basConexiones::EsPostgres()) return SumasBalanceSQLite::SqlCuentas(l, clave);
    basLibros::Sql s;
    // Agrupada por cuenta y código en una sola pasada, como suma la función de SQLite: cada código de
    // una cuenta ya es su grupo, sin comparar los renglones con el plan (el motor junta los grupos en
    // su tabla en memoria por la igualdad de los dos valores; las estadísticas de los dos juntos le
    // dicen que son tantos como las cuentas). En dólares cada renglón va por la inversa de la
    // cotización de su día.
    s(QStringLiteral("SELECT Asientos.CuentaContableId AS Cuenta, Asientos.Codigo AS Codigo"));
    // El período va en la misma pasada: leerlo aparte recorre otra vez el mes.
    if (l.inicioPeriodo.isValid()) s(DebeHaberSumas(l, "P", l.inicioPeriodo));
    s(DebeHaberSumas(l, "A"));
    s(DesdeAcumuladoSumas(l));
    // Un renglón de un día sin cotización.
    if (l.moneda == Moneda::Dolares) s(QStringLiteral(", MIN(Asientos.Fecha) FILTER (WHERE C.Inversa IS NULL) AS SinCotizacion"));
    s(OrigenSumas(l));
    s(QStringLiteral(" GROUP BY Asientos.CuentaContableId, Asientos.Codigo"));
    return s;
}

Recordset SumasBalance::LeerPlan(const Disposicion& d) {
    const basLibros::Sql s = SqlPlan(d);
    return basConexiones::GetRs(s.texto, s.valores);
}

std::vector<SumasBalance::Grupo> SumasBalance::LeerGrupos(const Lectura& l, const Lector& leer) {
    const Lector correr = leer ? leer : [](const basLibros::Sql& s) { return basConexiones::GetRs(s.texto, s.valores); };
    if (l.segundaBase.isEmpty()) return LeerDiario(l, correr);
    // Unificado: los grupos de cada diario, uno detrás del otro (se suman al repartirlos).
    Lectura empresa = l;
    empresa.segundaBase.clear();
    std::vector<Grupo> grupos = LeerDiario(empresa, correr);
    std::vector<Grupo> segunda = LeerDiario(l, correr);
    grupos.insert(grupos.end(), std::make_move_iterator(segunda.begin()), std::make_move_iterator(segunda.end()));
    return grupos;
}

std::vector<SumasBalance::Grupo> SumasBalance::LeerDiario(const Lectura& l, const Lector& correr) {
    const bool conPeriodo = l.inicioPeriodo.isValid();
    std::vector<Grupo> grupos;

    if (!basConexiones::EsPostgres()) {
        // SQLite: una sola pasada por el índice de la cuenta con la función de agregado del balance.
        std::optional<SumasBalanceSQLite::Cotizaciones> cotizaciones;
        if (l.moneda == Moneda::Dolares)
            cotizaciones.emplace(SumasBalanceSQLite::LeerCotizaciones(correr(SumasBalanceSQLite::SqlCotizaciones())));
        const qint64 clave = cotizaciones ? cotizaciones->Clave() : 0;
        QByteArray sinCotizacion;
        const auto leerGrupos = [&](const basLibros::Sql& sql, std::vector<Grupo>& destino) {
            Recordset r = correr(sql);
            const int iCuenta = r.Indice(QStringLiteral("Cuenta")), iSumas = r.Indice(QStringLiteral("Sumas"));
            for (r.MoveFirst(); r.RecordCount() > 0 && !r.Eof(); r.MoveNext())
                SumasBalanceSQLite::Leer(r.Valor(iSumas), r.Valor(iCuenta), l, destino, sinCotizacion);
        };
        leerGrupos(SqlCuentas(l, clave), grupos);
        if (conPeriodo) {
            // El período de cada grupo: el total de la misma lectura desde el inicio del período.
            std::vector<Grupo> delPeriodo;
            leerGrupos(SumasBalanceSQLite::SqlCuentas(l, clave, true), delPeriodo);
            using ClaveGrupo = std::tuple<bool, qint64, bool, QString>;
            const auto claveGrupo = [](const Grupo& g) {
                return ClaveGrupo{g.cuenta.isNull(), g.cuenta.toLongLong(), g.codigo.isNull(), g.codigo.toString()};
            };
            std::map<ClaveGrupo, Tramo> porGrupo;
            for (const Grupo& g : delPeriodo) porGrupo.emplace(claveGrupo(g), g.total);
            for (Grupo& g : grupos) {
                const auto it = porGrupo.find(claveGrupo(g));
                g.periodo = it == porGrupo.end() ? Tramo{} : it->second;
            }
        }
        if (!sinCotizacion.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("No hay cotización del dólar para el día ") +
                                    Formato::Fecha(QDate::fromString(QString::fromLatin1(sinCotizacion), QStringLiteral("yyyy-MM-dd"))));
        return grupos;
    }

    // PostgreSQL: cada fila de la lectura es un grupo.
    Recordset r = correr(SqlCuentas(l));
    const int iCuenta = r.Indice(QStringLiteral("Cuenta")), iCodigo = r.Indice(QStringLiteral("Codigo")),
              iDebe = r.Indice(QStringLiteral("DebeA")), iHaber = r.Indice(QStringLiteral("HaberA")),
              iDebeP = r.Indice(QStringLiteral("DebeP")), iHaberP = r.Indice(QStringLiteral("HaberP")),
              iSinCotizacion = r.Indice(QStringLiteral("SinCotizacion"));
    QDate sinCotizacion;
    for (r.MoveFirst(); r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        if (iSinCotizacion >= 0) {
            const QDate dia = clsContabilidad::FechaDe(r.Valor(iSinCotizacion));
            if (dia.isValid() && (!sinCotizacion.isValid() || dia < sinCotizacion)) sinCotizacion = dia;
        }
        Grupo g;
        g.cuenta = r.Valor(iCuenta);
        g.codigo = r.Valor(iCodigo);
        g.total = TramoSumas(r, iDebe, iHaber);
        AcumuladoSumas(g, r);
        g.periodo = conPeriodo ? TramoSumas(r, iDebeP, iHaberP) : g.total;
        grupos.push_back(std::move(g));
    }
    if (sinCotizacion.isValid())
        throw ErrorErp::Negocio(QStringLiteral("No hay cotización del dólar para el día ") + Formato::Fecha(sinCotizacion));
    return grupos;
}

SumasBalance SumasBalance::Leer(const Disposicion& d, const Lectura& l, const Lector& leer) {
    Recordset plan = leer ? leer(SqlPlan(d)) : LeerPlan(d);
    return SumasBalance(d, plan, LeerGrupos(l, leer));
}

SumasBalance::SumasBalance(const Disposicion& d, Recordset plan, const std::vector<Grupo>& grupos) : d_(d) {
    // Las cuentas de cada nivel y cómo se las encuentra: por id (el período del imputable) y por
    // código (todo lo demás).
    const int niveles = int(d_.niveles.size());
    cuentas_.resize(size_t(niveles));
    std::vector<QHash<QString, size_t>> porCodigo(static_cast<size_t>(niveles));
    QHash<qint64, size_t> porId;
    const int iId = plan.Indice(QStringLiteral("CuentaContableId")), iCodigo = plan.Indice(QStringLiteral("Codigo")),
              iNombre = plan.Indice(QStringLiteral("Nombre")), iTip = plan.Indice(QStringLiteral("Tip_Cta")),
              iCosecha = plan.Indice(QStringLiteral("Cosecha")), iCaja = plan.Indice(QStringLiteral("ImpCaja")),
              iPresupuesto = plan.Indice(QStringLiteral("Presupuesto"));
    for (plan.MoveFirst(); !plan.Eof(); plan.MoveNext()) {
        const QVariant tip = plan.Valor(iTip);
        const QString textoTip = tip.toString();
        for (int i = 0; i < niveles; ++i) {
            if (textoTip != d_.niveles[size_t(i)].tipCta) continue;
            Cuenta c;
            c.codigo = plan.Valor(iCodigo).toString();
            c.nombre = plan.Valor(iNombre);
            c.tipCta = tip;
            c.cosecha = plan.Valor(iCosecha);
            c.impCaja = plan.Valor(iCaja);
            c.presupuesto = plan.Valor(iPresupuesto);
            auto& lista = cuentas_[size_t(i)];
            porCodigo[size_t(i)].insert(c.codigo, lista.size());
            if (i == 0) porId.insert(plan.Valor(iId).toLongLong(), lista.size());
            lista.push_back(std::move(c));
        }
    }

    for (const Grupo& g : grupos) {
        totalPeriodo_ += g.periodo;
        totalAcumulado_ += g.total;
        if (!g.cuenta.isNull()) {
            auto it = porId.find(g.cuenta.toLongLong());
            if (it != porId.end()) cuentas_[0][*it].periodo += g.periodo;
        }
        if (g.codigo.isNull()) continue;
        const QString codigo = g.codigo.toString();
        for (int i = 0; i < niveles; ++i) {
            const Nivel& n = d_.niveles[size_t(i)];
            auto& lista = cuentas_[size_t(i)];
            const auto& indice = porCodigo[size_t(i)];
            if (!n.Imputable()) {
                auto it = indice.find(CortadoSumas(codigo, n.prefijoPeriodo, n.cerosPeriodo));
                if (it != indice.end()) lista[*it].periodo += g.periodo;
            }
            if (!g.conAcumulado) continue;
            auto it = indice.find(n.Imputable() ? codigo : CortadoSumas(codigo, n.prefijoAcumulado, n.cerosAcumulado));
            if (it != indice.end()) {
                lista[*it].acumulado += g.acumulado;
                lista[*it].conRenglones = true;
            }
        }
    }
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
        if (conSaldo) r.Fields(i++).SetValue(ImporteSumas(c.periodo.Saldo()));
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
        r.Fields(i++).SetValue(ImporteSumas(c.acumulado.Saldo()));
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
        r.Fields(4).SetValue(ImporteSumas(totalAcumulado_.Saldo()));
        r.Fields(5).SetValue(ImporteSumas(totalAcumulado_.debe));
        r.Fields(6).SetValue(ImporteSumas(totalAcumulado_.haber));
    } else {
        r.Fields(4).SetValue(ImporteSumas(totalPeriodo_.Saldo()));
        r.Fields(5).SetValue(ImporteSumas(totalAcumulado_.Saldo()));
    }
    r.MoveFirst();
    return r;
}
