#include "closing/basProyecciones.h"
#include "core/base/ErrorErp.h"

namespace basProyecciones {

namespace {

const char* const MesesCortos[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
const char* const MesesLargos[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                   "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Cada consulta se arma en dos pasos. El de adentro da a cada fila el número de su columna (0 la del
// día anterior al inicio, 1 a N los períodos, N + 1 en adelante las de cierre, -1 ninguna) con una
// sola expresión CASE cuyas ramas están en orden de fecha (una fila se compara hasta su rama, no
// contra todos los períodos) y suma por número de columna; el de afuera reparte esas pocas sumas en
// las columnas. Las columnas de fecha pueden traer hora: un día es [d, d + 1).

// "CASE WHEN <col> < ? THEN 1 WHEN <col> < ? THEN 2 ... END" para una fecha ya sabida dentro del
// rango de los períodos.
QString IndicePeriodo(const QString& columna, const std::vector<Periodo>& periodos, basConexiones::Valores& valores) {
    QString r = QStringLiteral("CASE");
    for (size_t i = 0; i < periodos.size(); ++i) {
        r += QStringLiteral(" WHEN %1 < ? THEN %2").arg(columna).arg(i + 1);
        valores << periodos[i].hasta.addDays(1);
    }
    return r + QStringLiteral(" END");
}

// Las columnas de importes: la suma de cada número de columna (vacía si no tiene filas).
QString Pivote(int columnas) {
    QStringList l;
    for (int i = 0; i < columnas; ++i) l << QStringLiteral("SUM(CASE WHEN t.periodo = %1 THEN t.importe END) AS c%1").arg(i);
    return l.join(QStringLiteral(", "));
}

} // namespace

std::vector<Periodo> Periodos(const QDate& inicio, const QDate& fin, Corte corte) {
    if (!inicio.isValid() || !fin.isValid() || inicio >= fin) throw ErrorErp::Negocio(QStringLiteral("Periodo incorrecto"));
    std::vector<Periodo> r;
    QDate a = inicio;
    while (a <= fin) {
        QDate b = a;
        if (corte == Corte::Semanal) b = a.addDays(6);
        else if (corte == Corte::Mensual) b = a.addMonths(1);
        if (b > fin) b = fin;
        r.push_back({a, b});
        a = b.addDays(1);
    }
    return r;
}

QString NombreDia(const QDate& d) {
    return QString::fromLatin1(MesesCortos[d.month() - 1]) + QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString NombrePeriodo(const Periodo& p, Corte corte) {
    if (corte == Corte::Diario) return NombreDia(p.desde);
    return NombreDia(p.desde) + QStringLiteral("_a_") + NombreDia(p.hasta);
}

QString NombreMes(const QDate& d) { return QString::fromLatin1(MesesLargos[d.month() - 1]); }

Proyeccion Armar(const QDate& inicio, const QDate& fin, Corte corte) {
    const std::vector<Periodo> periodos = Periodos(inicio, fin, corte);
    const int n = int(periodos.size());
    const QDate anterior = inicio.addDays(-1), despues = fin.addDays(1);
    QStringList titulosPeriodos;
    for (const Periodo& p : periodos) titulosPeriodos << NombrePeriodo(p, corte);
    const QString cierre = QStringLiteral(">") + NombreDia(fin);
    Proyeccion q;

    // Cuentas corrientes: débitos positivos, créditos negativos. La primera columna, lo cargado y
    // vencido hasta el día anterior al inicio (o sin vencimiento); la última, lo que vence después
    // del fin. Sale la parte cuya cuenta entera no da cero.
    {
        Consulta& c = q.ctacte;
        c.valores << inicio << inicio << despues;
        const QString indice = IndicePeriodo(QStringLiteral("CtaCte.Fvto"), periodos, c.valores);
        c.sql = QStringLiteral("SELECT Clientes.CategoriaId, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, Clientes.Nombre, %1 "
                               "FROM (SELECT CtaCte.ClienteId, CASE "
                               "WHEN CtaCte.Fvto IS NULL OR CtaCte.Fvto < ? THEN CASE WHEN CtaCte.Fecha < ? THEN 0 ELSE -1 END "
                               "WHEN CtaCte.Fvto >= ? THEN %2 ELSE %3 END AS periodo, "
                               "SUM(CASE WHEN CtaCte.DH = 0 THEN -CtaCte.Importe ELSE CtaCte.Importe END) AS importe "
                               "FROM CtaCte GROUP BY CtaCte.ClienteId, 2) t "
                               "INNER JOIN Clientes ON Clientes.ClienteId = t.ClienteId "
                               "INNER JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId "
                               "GROUP BY Clientes.ClienteId, Clientes.CategoriaId, Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre "
                               "HAVING SUM(t.importe) <> 0 ORDER BY Categorias.Nombre, Clientes.NroCtaCte, Clientes.ClienteId")
                    .arg(Pivote(n + 2))
                    .arg(n + 1)
                    .arg(indice);
        c.titulos = QStringList{QStringLiteral("CategoriaId"), QStringLiteral("Categoria"), QStringLiteral("NroCtaCte"),
                                QStringLiteral("Nombre"), NombreDia(anterior)}
                    + titulosPeriodos + QStringList{cierre};
        c.columnasTexto = 4;
    }

    // Bancos: lo que falta pagar (créditos pendientes de conciliar, NoConciliado 1) por
    // vencimiento; el mes siguiente al del fin toma lo ya conciliado (0 o 2), los otros dos lo
    // pendiente, el último todo lo que vence desde el primer día del tercer mes.
    {
        Consulta& c = q.bancos;
        const QDate mes(fin.year(), fin.month(), 1);
        const QDate m1 = mes.addMonths(1), m2 = mes.addMonths(2), m3 = mes.addMonths(3);
        const QString pendiente = QStringLiteral("d.NoConciliado = 1");
        c.valores << inicio;
        c.valores << despues;
        basConexiones::Valores indiceValores;
        const QString indice = IndicePeriodo(QStringLiteral("d.Fvto"), periodos, indiceValores);
        c.valores += indiceValores;
        c.valores << m1 << m2 << m2 << m3 << m3 << anterior;
        c.sql = QStringLiteral("SELECT PlanCuentas.Codigo, PlanCuentas.Nombre, %1 FROM PlanCuentas "
                               "LEFT JOIN (SELECT d.CuentaContableId, CASE "
                               "WHEN d.Fvto < ? THEN CASE WHEN %2 THEN 0 ELSE -1 END "
                               "WHEN d.Fvto < ? THEN CASE WHEN %2 THEN %3 ELSE -1 END "
                               "WHEN d.Fvto >= ? AND d.Fvto < ? THEN CASE WHEN d.NoConciliado IN (0, 2) THEN %4 ELSE -1 END "
                               "WHEN d.Fvto >= ? AND d.Fvto < ? THEN CASE WHEN %2 THEN %5 ELSE -1 END "
                               "WHEN d.Fvto >= ? THEN CASE WHEN %2 THEN %6 ELSE -1 END ELSE -1 END AS periodo, "
                               "SUM(d.Haber) AS importe FROM MovCajaDetalle d "
                               "WHERE d.Fvto >= ? AND d.CuentaContableId IN (SELECT CuentaContableId FROM PlanCuentas WHERE TrabajaCon = 'BCO') "
                               "GROUP BY d.CuentaContableId, 2) t ON t.CuentaContableId = PlanCuentas.CuentaContableId "
                               "WHERE PlanCuentas.TrabajaCon = 'BCO' "
                               "GROUP BY PlanCuentas.CuentaContableId, PlanCuentas.Codigo, PlanCuentas.Nombre "
                               "ORDER BY PlanCuentas.Nombre, PlanCuentas.CuentaContableId")
                    .arg(Pivote(n + 4), pendiente, indice)
                    .arg(n + 1)
                    .arg(n + 2)
                    .arg(n + 3);
        c.titulos = QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre"), NombreDia(anterior)} + titulosPeriodos
                    + QStringList{NombreMes(m1), NombreMes(m2), QStringLiteral(">=01/%1/%2").arg(m3.month()).arg(m3.year())};
        c.columnasTexto = 2;
    }

    // Cheques de terceros en cartera (estado 1, sin depositar) por vencimiento: siempre una fila.
    {
        Consulta& c = q.cheques;
        c.valores << inicio << despues;
        const QString indice = IndicePeriodo(QStringLiteral("FVto"), periodos, c.valores);
        c.sql = QStringLiteral("SELECT 'Cheques de Tercero en Cartera' AS Nombre, %1 FROM (SELECT CASE WHEN FVto < ? THEN 0 "
                               "WHEN FVto >= ? THEN %2 ELSE %3 END AS periodo, SUM(Importe) AS importe FROM CarteraCheques "
                               "WHERE CarteraChequeEstadoId = 1 AND COALESCE(CuentaContableId, 0) = 0 AND FVto IS NOT NULL "
                               "GROUP BY 1) t")
                    .arg(Pivote(n + 2))
                    .arg(n + 1)
                    .arg(indice);
        c.titulos = QStringList{QStringLiteral("Nombre"), NombreDia(anterior)} + titulosPeriodos + QStringList{cierre};
        c.columnasTexto = 1;
    }

    // Saldos de las cuentas de efectivo al día de inicio (incluido).
    {
        Consulta& c = q.cajas;
        c.sql = QStringLiteral("SELECT PlanCuentas.Codigo, PlanCuentas.Nombre, "
                               "SUM(COALESCE(Asientos.Debe, 0) - COALESCE(Asientos.Haber, 0)) AS saldo FROM PlanCuentas "
                               "LEFT JOIN Asientos ON Asientos.CuentaContableId = PlanCuentas.CuentaContableId AND Asientos.Fecha < ? "
                               "WHERE PlanCuentas.TrabajaCon = 'EFE' "
                               "GROUP BY PlanCuentas.CuentaContableId, PlanCuentas.Codigo, PlanCuentas.Nombre "
                               "ORDER BY PlanCuentas.Codigo, PlanCuentas.CuentaContableId");
        c.valores << inicio.addDays(1);
        c.titulos = QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("saldo")};
        c.columnasTexto = 2;
    }

    // Ítems proyectados a mano (los borrados no cuentan), por grupo; solo los grupos con algún
    // ítem en el rango. La primera columna, los del día anterior al inicio.
    {
        Consulta& c = q.proyectos;
        c.valores << inicio << anterior << despues;
        const QString indice = IndicePeriodo(QStringLiteral("Proyectos.Fecha"), periodos, c.valores);
        c.sql = QStringLiteral("SELECT PConceptos.Nombre, %1 FROM (SELECT Proyectos.PConceptoId, CASE "
                               "WHEN Proyectos.Fecha < ? THEN CASE WHEN Proyectos.Fecha >= ? THEN 0 ELSE -1 END "
                               "WHEN Proyectos.Fecha >= ? THEN %2 ELSE %3 END AS periodo, SUM(Proyectos.Importe) AS importe "
                               "FROM Proyectos WHERE COALESCE(Proyectos.borrado, 0) = 0 GROUP BY Proyectos.PConceptoId, 2) t "
                               "INNER JOIN PConceptos ON PConceptos.PConceptoId = t.PConceptoId "
                               "GROUP BY PConceptos.PConceptoId, PConceptos.Nombre "
                               "HAVING SUM(CASE WHEN t.periodo BETWEEN 1 AND %4 THEN 1 ELSE 0 END) > 0 "
                               "ORDER BY PConceptos.Nombre, PConceptos.PConceptoId")
                    .arg(Pivote(n + 2))
                    .arg(n + 1)
                    .arg(indice)
                    .arg(n);
        c.titulos = QStringList{QStringLiteral("Nombre"), NombreDia(anterior)} + titulosPeriodos + QStringList{cierre};
        c.columnasTexto = 1;
    }
    return q;
}

} // namespace basProyecciones
