// Un programa matado mientras cierra conciliaciones: la cuenta y sus renglones quedan siempre en el
// mismo cierre (ni la cuenta adelantada sin sus renglones ni renglones cerrados sin la cuenta).
#include "conciliacion_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosConciliacion : public PruebaConciliacion {
protected:
    /// Lo que no cuadra entre el último cierre de la cuenta y sus renglones (vacío: todo en orden).
    QStringList descuadres() {
        QStringList d;
        QDateTime f;
        Importe saldo;
        Recordset c = GetRs(QStringLiteral("SELECT fechasaldo, saldo FROM PlanCuentas WHERE CuentaContableId = ?"), {banco});
        f = c.Valor(0).toDateTime();
        saldo = Importe::Desde(c.Valor(1));
        const QDateTime limite = f.isValid() ? QDateTime(f.date().addDays(1), QTime(0, 0)) : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        const QString base = QStringLiteral("FROM MovCajaDetalle INNER JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                                            "WHERE MovCajaDetalle.CuentaContableId = ? ");
        if (cuantos(QStringLiteral("SELECT COUNT(*) ") + base + QStringLiteral("AND MovCaja.Fecha < ? AND (noconciliado <> 0 OR Fcierre >= ?)"),
                    {banco, limite, limite}) != 0)
            d << QStringLiteral("renglones hasta el cierre sin cerrar");
        if (cuantos(QStringLiteral("SELECT COUNT(*) ") + base + QStringLiteral("AND MovCaja.Fecha >= ? AND noconciliado <> 1"), {banco, limite}) != 0)
            d << QStringLiteral("renglones posteriores cerrados");
        const Importe suma = Importe::Desde(
            ValorConsulta(QStringLiteral("SELECT SUM(COALESCE(MovCajaDetalle.Debe, 0) - COALESCE(MovCajaDetalle.Haber, 0)) ") + base +
                              QStringLiteral("AND MovCaja.Fecha < ?"),
                          {banco, limite}));
        if (suma != saldo) d << QStringLiteral("saldo %1 y renglones %2").arg(saldo.Texto(2), suma.Texto(2));
        return d;
    }
};

TEST_P(ProcesosConciliacion, UnProgramaMatadoMientrasCierraNoDejaUnCierreAMedias) {
    for (int dia = 0; dia < 40; ++dia)
        for (int k = 0; k < 3; ++k) linea({QDate(2024, 1, 1).addDays(dia), k == 0 ? 100 : 0, k == 0 ? 0 : 10 + k, 1});
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 200);
    int cierres = 0;
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p =
            LanzarHijo({QStringLiteral("cajas"), bases().Cadena(), QStringLiteral("cierres"), QString::number(banco)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        cierres += int(salida.count("ok "));
        CerrarConexiones();   // como un programa que recién arranca
        EXPECT_EQ(descuadres(), QStringList());
    }
    EXPECT_GT(cierres, 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosConciliacion);
