// El cierre del ejercicio: las cuentas de resultado se cierran contra la cuenta del resultado y,
// si se pide, las patrimoniales se cierran ese día a las 12:00 y se abren al día siguiente. Los
// renglones se escriben directo en Asientos con números fijos, fuera de la numeración por sección
// y de los cierres de la interfaz de asientos; todo en una sola transacción (un cierre queda
// entero o no queda), y los asientos se muestran con el diario resumido después del Commit.
#include "ledger/clsContabilidad.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "ledger/basLibros.h"
#include <vector>

using namespace basConexiones;

namespace {

constexpr qint64 CierreResultadosSolo = 99999999;    // el cierre de resultados sin el patrimonial
constexpr qint64 CierreResultadosAntes = 99999998;   // el cierre de resultados antes del patrimonial
constexpr qint64 CierrePatrimonial = 99999999;
constexpr qint64 AperturaEjercicio = 99000001;
// Los kilos de las cuentas de resultado se cierran solo desde el día siguiente a este.
const QDate CorteKilosResultado(2008, 7, 31);
// El cierre patrimonial va ese día a esta hora: queda después del cierre de resultados del mismo
// día y fuera de los saldos "hasta el día" del resto del programa.
const QTime HoraCierrePatrimonial(12, 0);

const char* const ConceptoCierreResultados = "ASIENTO DE CIERRE DE EJERCICIO";
const char* const ConceptoCierrePatrimonial = "CIERRE DE EJERCICIO";
const char* const ConceptoApertura = "APERTURA";

struct SaldoCierre {
    qint64 cuenta;
    QVariant codigo;
    Importe saldo;   // debe - haber
    Importe kilos;   // debeesp - haberesp
};

// Los saldos de las cuentas de unas clases (cod_tab) hasta el día del cierre inclusive, en orden de
// código, leídos en la transacción (una lectura agrupada). Los kilos desde `kilosDesde` (inválida:
// todos).
std::vector<SaldoCierre> SaldosCierre(const QDate& fecha, const char* clases, const QDate& kilosDesde) {
    basLibros::Sql s;
    s(QStringLiteral("SELECT Asientos.CuentaContableId AS CuentaContableId, Asientos.Codigo AS Codigo, "
                     "SUM(COALESCE(Asientos.Debe, 0) - COALESCE(Asientos.Haber, 0)) AS Saldo, "));
    if (kilosDesde.isValid())
        s(QStringLiteral("SUM(CASE WHEN Asientos.Fecha >= ? THEN COALESCE(Asientos.DebeEsp, 0) - COALESCE(Asientos.HaberEsp, 0) "
                         "ELSE 0 END) AS SaldoEsp"),
          {kilosDesde});
    else
        s(QStringLiteral("SUM(COALESCE(Asientos.DebeEsp, 0) - COALESCE(Asientos.HaberEsp, 0)) AS SaldoEsp"));
    s(QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = Asientos.CuentaContableId"
                     " WHERE Asientos.Fecha < ? AND PlanCuentas.cod_tab IN (%1)"
                     " GROUP BY Asientos.CuentaContableId, Asientos.Codigo ORDER BY Asientos.Codigo, Asientos.CuentaContableId")
          .arg(QLatin1String(clases)),
      {fecha.addDays(1)});
    std::vector<SaldoCierre> saldos;
    for (Recordset rs = GetRsT(s.texto, s.valores); !rs.Eof(); rs.MoveNext())
        saldos.push_back({rs.Valor(QStringLiteral("CuentaContableId")).toLongLong(), rs.Valor(QStringLiteral("Codigo")),
                          Importe::Desde(rs.Valor(QStringLiteral("Saldo"))), Importe::Desde(rs.Valor(QStringLiteral("SaldoEsp")))});
    return saldos;
}

// Un importe con signo en sus dos columnas: el negativo al debe, el positivo al haber (o al revés).
std::pair<Importe, Importe> LadosCierre(const Importe& v, bool negativoAlDebe) {
    const Importe nada;
    if (v < nada) return negativoAlDebe ? std::pair{v.Abs(), nada} : std::pair{nada, v.Abs()};
    return negativoAlDebe ? std::pair{nada, v} : std::pair{v, nada};
}

// Un renglón del cierre en el lote.
void RenglonCierre(Recordset& lote, qint64 cuenta, const QVariant& codigo, const char* concepto, qint64 nro, const QDateTime& fecha,
                   std::pair<Importe, Importe> importe, std::pair<Importe, Importe> kilos) {
    lote.AddNew();
    lote("CuentaContableId") = cuenta;
    lote("Codigo") = codigo;
    lote("Concepto") = QString::fromLatin1(concepto);
    lote("NotaExplicativa") = QString(QLatin1String(""));
    lote("Debe") = QVariant::fromValue(importe.first);
    lote("Haber") = QVariant::fromValue(importe.second);
    lote("NroAsiento") = nro;
    lote("Fecha") = fecha;
    lote("ClienteId") = 0;
    lote("DebeEsp") = QVariant::fromValue(kilos.first);
    lote("HaberEsp") = QVariant::fromValue(kilos.second);
}

} // namespace

void clsContabilidad::CierreEjercicio(const QDate& DteFecha, qint64 lngCtaContableIdGs, qint64 lngCtaContableIdPs,
                                      const QString& strCodigoGs, const QString& strcodigoPs, bool blnAsientoCierre) {
    try {
        if (lngCtaContableIdGs == 0 || lngCtaContableIdPs == 0)
            throw ErrorErp::Negocio(QStringLiteral("Debe elegir las dos cuentas de resultado"));
        if (!DteFecha.isValid()) throw ErrorErp::Negocio(QStringLiteral("Falta la fecha de cierre"));
        const qint64 nroResultados = blnAsientoCierre ? CierreResultadosAntes : CierreResultadosSolo;
        const QDateTime dia(DteFecha, QTime(0, 0));
        {
            Transaccion t;
            // Un cierre por día: con el candado de escritura tomado, nadie más lo está escribiendo.
            Recordset hecho = GetRsT(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE Asientos.NroAsiento IN (?, ?) "
                                                    "AND Asientos.Fecha >= ? AND Asientos.Fecha < ?"),
                                     {CierreResultadosAntes, CierreResultadosSolo, DteFecha, DteFecha.addDays(1)});
            if (hecho.Valor(0).toLongLong() > 0)
                throw ErrorErp::Negocio(QStringLiteral("Ya existe un cierre de ejercicio a esa fecha"));

            // Las cuentas de resultado contra la cuenta del resultado.
            const std::vector<SaldoCierre> resultados = SaldosCierre(DteFecha, "4, 5, 6, 7, 8", CorteKilosResultado.addDays(1));
            if (!resultados.empty()) {
                Recordset lote = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
                Importe total;
                for (const SaldoCierre& r : resultados) {
                    RenglonCierre(lote, r.cuenta, r.codigo, ConceptoCierreResultados, nroResultados, dia, LadosCierre(r.saldo, true),
                                  LadosCierre(r.kilos, true));
                    total += r.saldo;
                }
                // Ganancia (o cero): la cuenta del resultado positivo; pérdida: la del negativo.
                const bool ganancia = total <= Importe();
                RenglonCierre(lote, ganancia ? lngCtaContableIdGs : lngCtaContableIdPs, ganancia ? strCodigoGs : strcodigoPs,
                              ConceptoCierreResultados, nroResultados, dia, LadosCierre(total, false), {Importe(), Importe()});
                lote.UpdateBatch();
            }

            // Las patrimoniales, con el resultado ya imputado: cierre y apertura del día siguiente.
            if (blnAsientoCierre) {
                const std::vector<SaldoCierre> patrimonio = SaldosCierre(DteFecha, "1, 2, 3", QDate());
                Importe diferencia;
                for (const SaldoCierre& p : patrimonio) diferencia += p.saldo;
                if (!diferencia.EsCero())
                    throw ErrorErp::Negocio(QStringLiteral("El cierre de las cuentas patrimoniales no balancea (diferencia %1): "
                                                           "revise la clase de las cuentas del plan y los asientos que no balancean")
                                                .arg(Formato::Numero(diferencia, 2, true)));
                if (!patrimonio.empty()) {
                    Recordset lote = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
                    const QDateTime cierre(DteFecha, HoraCierrePatrimonial);
                    const QDateTime apertura(DteFecha.addDays(1), QTime(0, 0));
                    for (const SaldoCierre& p : patrimonio)
                        RenglonCierre(lote, p.cuenta, p.codigo, ConceptoCierrePatrimonial, CierrePatrimonial, cierre,
                                      LadosCierre(p.saldo, true), LadosCierre(p.kilos, true));
                    for (const SaldoCierre& p : patrimonio)
                        RenglonCierre(lote, p.cuenta, p.codigo, ConceptoApertura, AperturaEjercicio, apertura,
                                      LadosCierre(p.saldo, false), LadosCierre(p.kilos, false));
                    lote.UpdateBatch();
                }
            }
            t.Commit();
        }

        // Los asientos escritos, cada uno con el diario resumido.
        auto mostrar = [this](qint64 nro, const QDate& fecha) {
            qint64 asiento = nro;
            GetLibroDiarioResumido(fecha, fecha, 0, asiento, QString(), 0, false, QString(), 0, 0, 0);
        };
        mostrar(nroResultados, DteFecha);
        if (blnAsientoCierre) {
            mostrar(CierrePatrimonial, DteFecha);
            mostrar(AperturaEjercicio, DteFecha.addDays(1));
        }
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.CierreEjercicio"))
}
