// La conciliación de la contabilidad: los renglones del diario de una sección, un asiento, un
// usuario o unas planillas (66), los ingresos por concepto por parte y comprobante (72) y por
// zona (108), y las cuentas colectivas y de IVA contra la cuenta corriente y el libro de IVA (70).
// Nada se escribe. Los resúmenes por concepto se arman en el programa desde una sola lectura
// agrupada por clave y concepto: los conceptos se comparan por igualdad y cada uno es una columna
// con su texto sin puntos ni blancos, sea cual sea el texto.
#include "ledger/clsContabilidad.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <vector>

using namespace basConexiones;

namespace {

using SqlConciliacion = basLibros::Sql;

// Los renglones de ingresos y los de deudores (por sus códigos copiados en el renglón).
const char* const IngresosConciliacion = "Asientos.Codigo LIKE '04%'";
const char* const DeudoresConciliacion = "Asientos.Codigo LIKE '01%'";
// El neto de un renglón.
const char* const NetoConciliacion = "COALESCE(Asientos.Debe, 0) - COALESCE(Asientos.Haber, 0)";
// Las secciones de cobranza que resume el resumen por zonas.
const QList<qint64> SeccionesPromotor = {10, 11, 12, 13, 14, 15, 17};

QDate HoyConciliacion() { return Entorno::Ahora().date(); }

// La sección como rango de números de asiento.
SqlConciliacion SeccionConciliacion(qint64 seccion) {
    const basLibros::Rango r = basLibros::RangoSeccion(seccion);
    return SqlConciliacion{QStringLiteral("Asientos.NroAsiento BETWEEN ? AND ?"), {r.desde, r.hasta}};
}

// Las secciones del resumen por zonas: una condición por rango.
SqlConciliacion SeccionesPromotorConciliacion() {
    SqlConciliacion s;
    s(QStringLiteral("("));
    for (qsizetype i = 0; i < SeccionesPromotor.size(); ++i) {
        if (i > 0) s(QStringLiteral(" OR "));
        s(SeccionConciliacion(SeccionesPromotor[i]));
    }
    s(QStringLiteral(")"));
    return s;
}

// El comprobante de un renglón en los resúmenes: los últimos ocho caracteres de su nota.
const char* const ComprobanteConciliacion =
    "CASE WHEN LENGTH(Asientos.NotaExplicativa) > 8 THEN SUBSTR(Asientos.NotaExplicativa, LENGTH(Asientos.NotaExplicativa) - 7) "
    "ELSE Asientos.NotaExplicativa END";

// ---- resúmenes por concepto

// Los conceptos de ingresos de una selección (período y secciones), en orden alfabético (el del
// programa: igual en los dos motores).
QStringList ConceptosIngresos(const SqlConciliacion& seleccion) {
    SqlConciliacion s;
    s(QStringLiteral("SELECT DISTINCT Asientos.Concepto AS Concepto FROM Asientos WHERE %1 AND Asientos.Concepto IS NOT NULL AND ")
          .arg(QLatin1String(IngresosConciliacion)));
    s(seleccion);
    QStringList l;
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) l << rs.Valor(0).toString();
    l.removeDuplicates();
    std::sort(l.begin(), l.end());
    return l;
}

// Columnas de un resumen: las fijas del reporte y una por concepto (su texto sin puntos ni
// blancos; un nombre que ya está lleva "_2", "_3", ...; un concepto que queda sin nombre no tiene
// columna y cuenta solo en el total).
class ResumenConceptos {
public:
    struct Fija {
        QString nombre;
        int tipo;
    };
    ResumenConceptos(std::vector<Fija> fijas, const QStringList& conceptos) : fijas_(std::move(fijas)) {
        QSet<QString> usados;
        for (const Fija& f : fijas_) usados.insert(f.nombre.toUpper());
        usados.insert(QStringLiteral("TOTAL"));
        for (const QString& c : conceptos) {
            const QString base = clsContabilidad::ColumnaConcepto(c);
            if (base.isEmpty()) continue;
            QString nombre = base;
            for (int n = 2; usados.contains(nombre.toUpper()); ++n) nombre = base + QStringLiteral("_%1").arg(n);
            usados.insert(nombre.toUpper());
            columna_.insert(c, int(columnas_.size()));
            columnas_ << nombre;
        }
    }

    /// Una lectura agrupada por la clave y el concepto (las filas salen en el orden en que aparece
    /// cada clave), con las columnas
    /// `Concepto`, `Neto` (todas sus cuentas), `Neto04` y `Renglones04` (sus renglones de ingresos);
    /// `clave` da la clave de la fila y `fijas` sus valores fijos (la primera vez que aparece).
    void Sumar(Recordset rs, const std::function<QString(const Recordset&)>& clave,
               const std::function<QVariantList(const Recordset&)>& fijas) {
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString k = clave(rs);
            auto donde = indice_.constFind(k);
            if (donde == indice_.constEnd()) {
                donde = indice_.insert(k, filas_.size());
                filas_.push_back({fijas(rs), {}, Importe(), false});
            }
            Fila& f = filas_[donde.value()];
            const auto it = columna_.constFind(rs.Valor(QStringLiteral("Concepto")).toString());
            if (!rs.Valor(QStringLiteral("Concepto")).isNull() && it != columna_.constEnd())
                f.netos[it.value()] += Importe::Desde(rs.Valor(QStringLiteral("Neto")));
            if (rs.Valor(QStringLiteral("Renglones04")).toLongLong() > 0) {
                f.hayIngresos = true;
                f.total += Importe::Desde(rs.Valor(QStringLiteral("Neto04")));
            }
        }
    }
    /// Cambia un valor fijo de una fila ya sumada (por su clave).
    void Fijar(const QString& clave, int fija, const QVariant& valor) {
        const auto donde = indice_.constFind(clave);
        if (donde != indice_.constEnd()) filas_[donde.value()].fijas[fija] = valor;
    }
    /// Las filas: las columnas fijas, los conceptos (el neto absoluto; Null sin renglones del
    /// concepto) y `Total` (el neto absoluto de los ingresos; Null sin ellos).
    Recordset Filas() const {
        Recordset rs = Recordset::Nuevo();
        auto agregar = [&rs](const QString& nombre, int tipo) {
            InfoCampo i;
            i.Name = nombre;
            i.Type = tipo;
            if (tipo == Ado::adNumeric) {
                i.Precision = 18;
                i.NumericScale = 2;
            }
            rs.AgregarCampo(i);
        };
        for (const Fija& f : fijas_) agregar(f.nombre, f.tipo);
        for (const QString& c : columnas_) agregar(c, Ado::adNumeric);
        agregar(QStringLiteral("Total"), Ado::adNumeric);
        const int primera = int(fijas_.size());
        for (const Fila& f : filas_) {
            rs.AddNew();
            for (int i = 0; i < primera; ++i) rs.Fields(i).SetValue(f.fijas.value(i));
            for (auto it = f.netos.constBegin(); it != f.netos.constEnd(); ++it)
                rs.Fields(primera + it.key()).SetValue(QVariant::fromValue(it.value().Abs()));
            if (f.hayIngresos) rs.Fields(primera + int(columnas_.size())).SetValue(QVariant::fromValue(f.total.Abs()));
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }

private:
    struct Fila {
        QVariantList fijas;
        QHash<int, Importe> netos;
        Importe total;
        bool hayIngresos;
    };
    std::vector<Fija> fijas_;
    QStringList columnas_;
    QHash<QString, int> columna_;   // concepto -> columna
    std::vector<Fila> filas_;
    QHash<QString, size_t> indice_;   // clave -> fila
};

// Las sumas de la lectura agrupada de un resumen: el neto del concepto, el de los ingresos, la
// cantidad de renglones de ingresos y la de deudores.
QString SumasConceptos() {
    return QStringLiteral("Asientos.Concepto AS Concepto, SUM(%1) AS Neto, SUM(CASE WHEN %2 THEN %1 ELSE 0 END) AS Neto04, "
                          "SUM(CASE WHEN %2 THEN 1 ELSE 0 END) AS Renglones04, SUM(CASE WHEN %3 THEN 1 ELSE 0 END) AS Renglones01")
        .arg(QLatin1String(NetoConciliacion), QLatin1String(IngresosConciliacion), QLatin1String(DeudoresConciliacion));
}

// ---- conciliación con fábrica

// El reparto de fábrica de un renglón: la unidad de negocio en tres cifras y, separados por un
// blanco, el producto y los cuatro clasificadores; Null sin reparto.
QString FabricaConciliacion() {
    return QStringLiteral("CASE WHEN AsientosFabrica.asientofabricaId IS NULL THEN NULL ELSE COALESCE(%1, '') || ' ' || "
                          "COALESCE(ie2.Codigo, '') || ' ' || COALESCE(s1.Codigo, '') || ' ' || COALESCE(s2.Codigo, '') || ' ' || "
                          "COALESCE(s3.Codigo, '') || ' ' || COALESCE(s4.Codigo, '') END")
        .arg(basLibros::Relleno(QStringLiteral("ie1.Integracion"), 3, QLatin1Char('0')));
}

} // namespace

QString clsContabilidad::ColumnaConcepto(const QString& concepto) {
    QString c = concepto;
    c.remove(QLatin1Char('.'));
    c.remove(QLatin1Char(' '));
    return c;
}

// ---------------------------------------------------------------- renglones (66)

Recordset clsContabilidad::FilasConciliacionConta(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                                  qint64 UnAsiento, int intUsuario, const QString& lngNroPlanilla) {
    try {
        basLibros::Seleccion sel{.desde = dteDesde, .hasta = dtehasta, .seccion = LNGPrefijoAsiento, .asiento = UnAsiento,
                                 .usuario = intUsuario, .planillas = lngNroPlanilla, .seccionSiempre = true,
                                 .cierreEnUsuario = true};
        const SqlConciliacion condicion = basLibros::CondicionSeleccion(sel);
        const bool fabrica = Opcion(QStringLiteral("InstConciliacionFabrica"));
        SqlConciliacion s;
        s(QStringLiteral("SELECT %1 AS Codigo, PlanCuentas.Nombre AS Cuenta, PlanCuentas.Cosecha AS Cosecha, "
                         "Asientos.Concepto AS Concepto, Asientos.Debe AS Debe, Asientos.Haber AS Haber, "
                         "Asientos.NroAsiento AS NroAsiento, Asientos.Fecha AS Fecha, %2 AS Cliente, ")
              .arg(fabrica ? QStringLiteral("RTRIM(PlanCuentas.Codigo) || '-' || COALESCE(PlanCuentas.ImpCaja, '')")
                           : QStringLiteral("PlanCuentas.Codigo"),
                   basLibros::ColumnaCliente()));
        if (fabrica) s(QStringLiteral("Asientos.AsientoId AS asientoid, "));
        s(QStringLiteral("Asientos.DebeEsp AS Debeesp, Asientos.HaberEsp AS Haberesp, Asientos.NotaExplicativa AS NotaExplicativa"));
        if (fabrica)
            s(QStringLiteral(", %1 AS Fabrica, AsientosFabrica.Debe AS DebeF, AsientosFabrica.Haber AS HaberF").arg(FabricaConciliacion()));
        s(QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                         " LEFT JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId"));
        if (fabrica)
            s(QStringLiteral(" LEFT JOIN AsientosFabrica ON AsientosFabrica.AsientoId = Asientos.AsientoId"
                             " AND AsientosFabrica.NroAsiento = Asientos.NroAsiento"
                             " LEFT JOIN SufijosIngEgr ie1 ON ie1.SufijoIngEgrId = AsientosFabrica.SufijoIngEgr1Id"
                             " LEFT JOIN SufijosIngEgr ie2 ON ie2.SufijoIngEgrId = AsientosFabrica.SufijoIngEgr2Id"
                             " LEFT JOIN Sufijos s1 ON s1.SufijoId = AsientosFabrica.Sufijo1Id"
                             " LEFT JOIN Sufijos s2 ON s2.SufijoId = AsientosFabrica.Sufijo2Id"
                             " LEFT JOIN Sufijos s3 ON s3.SufijoId = AsientosFabrica.Sufijo3Id"
                             " LEFT JOIN Sufijos s4 ON s4.SufijoId = AsientosFabrica.Sufijo4Id"));
        s(QStringLiteral(" WHERE "));
        s(condicion);
        // Los asientos en orden de número y sus renglones en el orden en que se escribieron.
        s(QStringLiteral(" ORDER BY Asientos.NroAsiento, Asientos.AsientoId"));
        if (fabrica) s(QStringLiteral(", AsientosFabrica.asientofabricaId"));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasConciliacionConta"))
}

void clsContabilidad::GetConciliacionConta(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento, qint64 UnAsiento,
                                           const QString& strSeccion, int intUsuario, const QString& lngNroPlanilla) {
    try {
        basLibros::Vista(66, FilasConciliacionConta(dteDesde, dtehasta, LNGPrefijoAsiento, UnAsiento, intUsuario, lngNroPlanilla),
                         {{QStringLiteral("FLDINICIO"), dteDesde},
                          {QStringLiteral("FLDFIN"), dtehasta},
                          {QStringLiteral("FLDFECHA"), HoyConciliacion()},
                          {QStringLiteral("FLDSeccion"), strSeccion}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetConciliacionConta"))
}

// ---------------------------------------------------------------- ingresos por concepto (72)

Recordset clsContabilidad::FilasResumenConceptos(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento) {
    try {
        SqlConciliacion seleccion = basLibros::Periodo(dteDesde, dtehasta);
        seleccion(QStringLiteral(" AND "));
        seleccion(SeccionConciliacion(LNGPrefijoAsiento));
        const QStringList conceptos = ConceptosIngresos(seleccion);
        if (conceptos.isEmpty()) return Recordset();

        ResumenConceptos resumen({{QStringLiteral("Nroctacte"), Ado::adInteger},
                                  {QStringLiteral("Cliente"), Ado::adVarWChar},
                                  {QStringLiteral("CONCEPTO"), Ado::adVarWChar}},
                                 conceptos);
        // Una fila por parte y comprobante, en orden de comprobante.
        const QString comprobante = QLatin1String(ComprobanteConciliacion);
        SqlConciliacion s;
        s(QStringLiteral("SELECT Clientes.ClienteId AS ClienteId, Clientes.NroCtaCte AS Nroctacte, Clientes.Nombre AS Cliente, "
                         "%1 AS Comprobante, %2 FROM Asientos INNER JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId WHERE ")
              .arg(comprobante, SumasConceptos()));
        s(seleccion);
        s(QStringLiteral(" GROUP BY Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre, %1, Asientos.Concepto"
                         " ORDER BY CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1, Clientes.NroCtaCte, Clientes.ClienteId")
              .arg(comprobante));
        resumen.Sumar(
            Consultar(s),
            [](const Recordset& r) {
                const QVariant comprobante = r.Valor(QStringLiteral("Comprobante"));
                return r.Valor(QStringLiteral("ClienteId")).toString() + (comprobante.isNull() ? QStringLiteral("#") : QStringLiteral("|")) +
                       comprobante.toString();
            },
            [](const Recordset& r) {
                return QVariantList{r.Valor(QStringLiteral("Nroctacte")), r.Valor(QStringLiteral("Cliente")),
                                    r.Valor(QStringLiteral("Comprobante"))};
            });
        return resumen.Filas();
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasResumenConceptos"))
}

void clsContabilidad::GetResumenConceptos(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                          const QVariant& strcat) {
    try {
        Recordset filas = FilasResumenConceptos(dteDesde, dtehasta, LNGPrefijoAsiento);
        const qint64 cantidad = filas.IsNothing() ? 0 : filas.RecordCount();
        basLibros::Vista(72, filas,
                         {{QStringLiteral("FLDFECHA"), HoyConciliacion()},
                          {QStringLiteral("FLDDESDE"), dteDesde},
                          {QStringLiteral("FLDFIN72"), dtehasta},
                          {QStringLiteral("FLDcat"), strcat},
                          {QStringLiteral("FLDCantCup"), cantidad}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetResumenConceptos"))
}

// ---------------------------------------------------------------- ingresos por zona (108)

Recordset clsContabilidad::FilasResumenConceptosPromotor(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        SqlConciliacion seleccion = basLibros::Periodo(dteDesde, dtehasta);
        seleccion(QStringLiteral(" AND "));
        seleccion(SeccionesPromotorConciliacion());
        const QStringList conceptos = ConceptosIngresos(seleccion);
        if (conceptos.isEmpty()) return Recordset();

        constexpr int IntegPromotor = 3;   // la columna fija de los integrantes
        ResumenConceptos resumen({{QStringLiteral("Nroctacte"), Ado::adInteger},
                                  {QStringLiteral("Cliente"), Ado::adVarWChar},
                                  {QStringLiteral("Grupos"), Ado::adInteger},
                                  {QStringLiteral("Integ"), Ado::adInteger}},
                                 conceptos);
        // Una fila por zona del padrón: sus partes con renglones en la selección.
        SqlConciliacion s;
        s(QStringLiteral("SELECT Secciones.SeccionId AS SeccionId, Secciones.Localidad AS Localidad, %1 FROM Asientos "
                         "INNER JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId "
                         "INNER JOIN Secciones ON Secciones.SeccionId = Clientes.SeccionId WHERE ")
              .arg(SumasConceptos()));
        s(seleccion);
        s(QStringLiteral(" GROUP BY Secciones.SeccionId, Secciones.Localidad, Asientos.Concepto ORDER BY Secciones.SeccionId"));
        Recordset grupos = Consultar(s);
        // Los renglones de deudores de cada zona (sumados sobre sus conceptos).
        QHash<qint64, qint64> renglones;
        for (; !grupos.Eof(); grupos.MoveNext())
            renglones[grupos.Valor(QStringLiteral("SeccionId")).toLongLong()] += grupos.Valor(QStringLiteral("Renglones01")).toLongLong();
        if (grupos.RecordCount() > 0) grupos.MoveFirst();
        resumen.Sumar(
            grupos, [](const Recordset& r) { return QString::number(r.Valor(QStringLiteral("SeccionId")).toLongLong()); },
            [&renglones](const Recordset& r) {
                const qint64 zona = r.Valor(QStringLiteral("SeccionId")).toLongLong();
                return QVariantList{zona, r.Valor(QStringLiteral("Localidad")), renglones.value(zona), 0};
            });

        // Los integrantes activos de las partes, uno por renglón de deudores y por integrante.
        SqlConciliacion i;
        i(QStringLiteral("SELECT Clientes.SeccionId AS SeccionId, COUNT(*) AS Integ FROM Asientos "
                         "INNER JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId "
                         "INNER JOIN ClientesSocios ON ClientesSocios.ClienteId = Clientes.ClienteId "
                         "WHERE COALESCE(ClientesSocios.BajAfi, 0) <> 1 AND %1 AND ")
              .arg(QLatin1String(DeudoresConciliacion)));
        i(seleccion);
        i(QStringLiteral(" GROUP BY Clientes.SeccionId"));
        for (Recordset r = GetRs(i.texto, i.valores); !r.Eof(); r.MoveNext())
            resumen.Fijar(QString::number(r.Valor(QStringLiteral("SeccionId")).toLongLong()), IntegPromotor,
                          r.Valor(QStringLiteral("Integ")).toLongLong());
        return resumen.Filas();
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasResumenConceptosPromotor"))
}

void clsContabilidad::GetResumenConceptosPromotor(const QDate& dteDesde, const QDate& dtehasta, qint64, const QVariant&) {
    try {
        basLibros::Vista(108, FilasResumenConceptosPromotor(dteDesde, dtehasta),
                         {{QStringLiteral("FLDFECHA"), HoyConciliacion()},
                          {QStringLiteral("FLDDESDE"), dteDesde},
                          {QStringLiteral("FLDFIN72"), dtehasta}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetResumenConceptosPromotor"))
}

// ---------------------------------------------------------------- cuentas colectivas y de IVA (70)

Recordset clsContabilidad::FilasConciliacionFinal(const QDate& dtehasta) {
    try {
        const QDate mes(dtehasta.year(), dtehasta.month(), 1);
        const QDate siguiente = mes.addMonths(1);
        SqlConciliacion s;
        // Cada colectiva con su saldo contable y el de la cuenta corriente de las partes de las
        // categorías que la tienen por cuenta (todas las fechas).
        s(QStringLiteral("SELECT PlanCuentas.Codigo AS Codigo, PlanCuentas.Nombre AS Nombre, PlanCuentas.TrabajaCon AS TrabajaCon, "
                         "COALESCE(conta.Saldo, 0) AS Conta, COALESCE(cc.Saldo, 0) AS CtaCte, 0 AS IVA FROM PlanCuentas "
                         "LEFT JOIN (SELECT Asientos.CuentaContableId AS CuentaContableId, SUM(%1) AS Saldo FROM Asientos "
                         "GROUP BY Asientos.CuentaContableId) conta ON conta.CuentaContableId = PlanCuentas.CuentaContableId "
                         "LEFT JOIN (SELECT Categorias.CuentaContableId AS CuentaContableId, "
                         "SUM(CASE WHEN CtaCte.DH = 1 THEN COALESCE(CtaCte.Importe, 0) ELSE -COALESCE(CtaCte.Importe, 0) END) AS Saldo "
                         "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                         "INNER JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId "
                         "GROUP BY Categorias.CuentaContableId) cc ON cc.CuentaContableId = PlanCuentas.CuentaContableId "
                         "WHERE PlanCuentas.Colectiva = 1")
              .arg(QLatin1String(NetoConciliacion)));
        // Cada cuenta de IVA con su saldo contable del mes y el IVA del libro declarado ese mes.
        s(QStringLiteral(" UNION ALL SELECT PlanCuentas.Codigo, PlanCuentas.Nombre, PlanCuentas.TrabajaCon, COALESCE(conta.Saldo, 0), 0, "
                         "COALESCE(iva.IVA, 0) FROM PlanCuentas "
                         "LEFT JOIN (SELECT Asientos.CuentaContableId AS CuentaContableId, SUM(%1) AS Saldo FROM Asientos "
                         "WHERE Asientos.Fecha >= ? AND Asientos.Fecha < ? GROUP BY Asientos.CuentaContableId) conta "
                         "ON conta.CuentaContableId = PlanCuentas.CuentaContableId "
                         "LEFT JOIN (SELECT IVA.CuentaContableId AS CuentaContableId, SUM(COALESCE(IVA.IVAInsc, 0)) AS IVA FROM IVA "
                         "WHERE IVA.DDJJ >= ? AND IVA.DDJJ < ? GROUP BY IVA.CuentaContableId) iva "
                         "ON iva.CuentaContableId = PlanCuentas.CuentaContableId "
                         "WHERE TRIM(PlanCuentas.TrabajaCon) = 'IVA'")
              .arg(QLatin1String(NetoConciliacion)),
          {mes, siguiente, mes, siguiente});
        s(QStringLiteral(" ORDER BY 3, 1"));
        return Consultar(s);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasConciliacionFinal"))
}

void clsContabilidad::GetConciliacionFinal(const QDate& dtehasta) {
    try {
        basLibros::Vista(70, FilasConciliacionFinal(dtehasta), {});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetConciliacionFinal"))
}
