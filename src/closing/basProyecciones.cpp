#include "closing/basProyecciones.h"
#include "core/base/ErrorErp.h"

namespace basProyecciones {

namespace {

const char* const MesesCortos[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
const char* const MesesLargos[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                   "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Las columnas de fecha pueden traer hora: un día es [d, d + 1).
struct Suma {
    QString expresion;   // lo que se suma
    QString condicion;   // condición fija de la fila (además del rango)
    QString columna;     // columna de fecha del rango
};

// SUM(CASE WHEN <fila> AND <columna> >= ? AND <columna> < ? THEN <expresión> END): vacía (Null)
// cuando ninguna fila cae en el rango.
void AgregarSuma(Consulta& c, QStringList& columnas, const Suma& s, const QDate& desde, const QDate& hastaIncluido) {
    QString cond = s.condicion;
    auto y = [&cond](const QString& t) { cond = cond.isEmpty() ? t : cond + QStringLiteral(" AND ") + t; };
    if (desde.isValid()) {
        y(s.columna + QStringLiteral(" >= ?"));
        c.valores << desde;
    }
    if (hastaIncluido.isValid()) {
        y(s.columna + QStringLiteral(" < ?"));
        c.valores << hastaIncluido.addDays(1);
    }
    columnas << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END) AS c%3").arg(cond, s.expresion).arg(columnas.size());
}

QString Lista(const QStringList& l) { return l.join(QStringLiteral(", ")); }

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
    const QDate anterior = inicio.addDays(-1);
    QStringList titulosPeriodos;
    for (const Periodo& p : periodos) titulosPeriodos << NombrePeriodo(p, corte);
    const QString cierre = QStringLiteral(">") + NombreDia(fin);
    Proyeccion q;

    // Cuentas corrientes: débitos positivos, créditos negativos.
    {
        Consulta& c = q.ctacte;
        const QString importe = QStringLiteral("CASE WHEN CtaCte.DH = 0 THEN -CtaCte.Importe ELSE CtaCte.Importe END");
        QStringList cols;
        // Lo abierto hasta el día anterior al inicio: cargado y vencido hasta ese día (o sin vencimiento).
        AgregarSuma(c, cols, {importe, QStringLiteral("CtaCte.Fecha < ? AND (CtaCte.Fvto IS NULL OR CtaCte.Fvto < ?)"), QString()}, {}, {});
        c.valores << inicio << inicio;
        for (const Periodo& p : periodos) AgregarSuma(c, cols, {importe, QString(), QStringLiteral("CtaCte.Fvto")}, p.desde, p.hasta);
        AgregarSuma(c, cols, {importe, QString(), QStringLiteral("CtaCte.Fvto")}, fin.addDays(1), {});
        c.sql = QStringLiteral("SELECT Clientes.CategoriaId, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, Clientes.Nombre, %1 "
                               "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                               "INNER JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId "
                               "GROUP BY Clientes.ClienteId, Clientes.CategoriaId, Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre "
                               "HAVING SUM(%2) <> 0 ORDER BY Categorias.Nombre, Clientes.NroCtaCte, Clientes.ClienteId")
                    .arg(Lista(cols), importe);
        c.titulos = QStringList{QStringLiteral("CategoriaId"), QStringLiteral("Categoria"), QStringLiteral("NroCtaCte"),
                                QStringLiteral("Nombre"), NombreDia(anterior)}
                    + titulosPeriodos + QStringList{cierre};
        c.columnasTexto = 4;
    }

    // Bancos: lo que falta pagar (créditos pendientes de conciliar) por vencimiento.
    {
        Consulta& c = q.bancos;
        const QString haber = QStringLiteral("d.Haber");
        const QString pendiente = QStringLiteral("d.NoConciliado = 1");
        const QString fvto = QStringLiteral("d.Fvto");
        QStringList cols;
        AgregarSuma(c, cols, {haber, pendiente, fvto}, anterior, anterior);
        for (const Periodo& p : periodos) AgregarSuma(c, cols, {haber, pendiente, fvto}, p.desde, p.hasta);
        const QDate mes1(fin.year(), fin.month(), 1);
        const QDate m1 = mes1.addMonths(1), m2 = mes1.addMonths(2), m3 = mes1.addMonths(3);
        // El primer mes toma lo ya conciliado; los otros dos, lo pendiente.
        AgregarSuma(c, cols, {haber, QStringLiteral("d.NoConciliado IN (0, 2)"), fvto}, m1, m2.addDays(-1));
        AgregarSuma(c, cols, {haber, pendiente, fvto}, m2, m3.addDays(-1));
        AgregarSuma(c, cols, {haber, pendiente, fvto}, m3, {});
        c.sql = QStringLiteral("SELECT PlanCuentas.Codigo, PlanCuentas.Nombre, %1 FROM PlanCuentas "
                               "LEFT JOIN MovCajaDetalle d ON d.CuentaContableId = PlanCuentas.CuentaContableId AND d.Fvto >= ? "
                               "WHERE PlanCuentas.TrabajaCon = 'BCO' "
                               "GROUP BY PlanCuentas.CuentaContableId, PlanCuentas.Codigo, PlanCuentas.Nombre "
                               "ORDER BY PlanCuentas.Nombre, PlanCuentas.CuentaContableId")
                    .arg(Lista(cols));
        c.valores << anterior;
        c.titulos = QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre"), NombreDia(anterior)} + titulosPeriodos
                    + QStringList{NombreMes(m1), NombreMes(m2), QStringLiteral(">=01/%1/%2").arg(m3.month()).arg(m3.year())};
        c.columnasTexto = 2;
    }

    // Cheques de terceros en cartera (estado 1, sin depositar) por vencimiento: siempre una fila.
    {
        Consulta& c = q.cheques;
        const Suma s{QStringLiteral("Importe"), QString(), QStringLiteral("Fvto")};
        QStringList cols;
        AgregarSuma(c, cols, s, {}, anterior);
        for (const Periodo& p : periodos) AgregarSuma(c, cols, s, p.desde, p.hasta);
        AgregarSuma(c, cols, s, fin.addDays(1), {});
        c.sql = QStringLiteral("SELECT 'Cheques de Tercero en Cartera' AS Nombre, %1 FROM CarteraCheques "
                               "WHERE CarteraChequeEstadoId = 1 AND COALESCE(CuentaContableId, 0) = 0")
                    .arg(Lista(cols));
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

    // Ítems proyectados a mano (los borrados no cuentan), por grupo.
    {
        Consulta& c = q.proyectos;
        const Suma s{QStringLiteral("Proyectos.Importe"), QString(), QStringLiteral("Proyectos.Fecha")};
        QStringList cols;
        AgregarSuma(c, cols, s, anterior, anterior);
        for (const Periodo& p : periodos) AgregarSuma(c, cols, s, p.desde, p.hasta);
        AgregarSuma(c, cols, s, fin.addDays(1), {});
        c.sql = QStringLiteral("SELECT PConceptos.Nombre, %1 FROM PConceptos "
                               "INNER JOIN Proyectos ON Proyectos.PConceptoId = PConceptos.PConceptoId "
                               "WHERE COALESCE(Proyectos.borrado, 0) = 0 "
                               "GROUP BY PConceptos.PConceptoId, PConceptos.Nombre "
                               "HAVING SUM(CASE WHEN Proyectos.Fecha >= ? AND Proyectos.Fecha < ? THEN 1 ELSE 0 END) > 0 "
                               "ORDER BY PConceptos.Nombre, PConceptos.PConceptoId")
                    .arg(Lista(cols));
        c.valores << inicio << fin.addDays(1);
        c.titulos = QStringList{QStringLiteral("Nombre"), NombreDia(anterior)} + titulosPeriodos + QStringList{cierre};
        c.columnasTexto = 1;
    }
    return q;
}

} // namespace basProyecciones
