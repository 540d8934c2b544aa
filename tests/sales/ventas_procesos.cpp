// Varios programas a la vez y un programa matado mientras graba: los números no se repiten y cada
// una de las dos transacciones de la grabación queda entera o no queda.
#include "ventas_prueba.h"
#include "ProcesoHijo.h"
#include <QSet>
#include <random>

namespace {

class ProcesosVentas : public PruebaVentas {
protected:
    QStringList Argumentos(const QStringList& resto) const { return QStringList{"ventas", bases().Cadena()} + resto; }
};

TEST_P(ProcesosVentas, DosProgramasGrabanCienComprobantesASinRepetirNumero) {
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int i = 0; i < 2; ++i) hijos.push_back(LanzarHijo(Argumentos({"numerar", "50", QString::number(cliente), QString::number(gasoil)})));
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas WHERE Letra = 'A'"), 100);
    EXPECT_EQ(Cuantos("SELECT COUNT(DISTINCT NroComprobante) FROM Ventas WHERE Letra = 'A'"), 100);
    EXPECT_EQ(Cuantos("SELECT MIN(NroComprobante) FROM Ventas"), 1532);
    EXPECT_EQ(Cuantos("SELECT MAX(NroComprobante) FROM Ventas"), 1631);
    EXPECT_EQ(Contador("VentasNroFacA"), 1631);
    EXPECT_EQ(Cuantos("SELECT COUNT(DISTINCT NroAsiento) FROM Ventas"), 100);
}

TEST_P(ProcesosVentas, UnProgramaMatadoMientrasGrabaNoDejaComprobantesAMedias) {
    std::mt19937 azar(20261215);
    std::uniform_int_distribution<int> espera(0, 300);
    QSet<qint64> informados;
    // Lo que no está entero: comprobantes sin su renglón o su texto (primera transacción), o con un
    // NroAsiento sin sus tres renglones del diario (segunda).
    const auto aMedias = [] {
        QStringList m;
        Recordset r = basConexiones::GetRs(
            "SELECT v.VentaId FROM Ventas v WHERE "
            "(SELECT COUNT(*) FROM VentasRenglones r WHERE r.VentaId = v.VentaId) <> 1 OR "
            "(SELECT COUNT(*) FROM VentasRenglonesNombre n WHERE n.VentaId = v.VentaId) <> 1 OR "
            "(v.NroAsiento IS NOT NULL AND (SELECT COUNT(*) FROM Asientos a WHERE a.NroAsiento = v.NroAsiento) <> 3)");
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) m << r.Valor(0).toString();
        return m;
    };
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo(Argumentos({"corte", QString::number(cliente), QString::number(gasoil)}));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        basConexiones::CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informados)
            EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas WHERE VentaId = ? AND NroAsiento IS NOT NULL", {id}), 1) << "se perdió el comprobante " << id;
        EXPECT_EQ(aMedias(), QStringList());
        // El stock salió exactamente por los comprobantes con su segunda transacción.
        const Importe salido = Importe::Desde(ValorConsulta("SELECT COALESCE(SUM(r.Cantidad), 0) FROM VentasRenglones r INNER JOIN Ventas v "
                                                            "ON v.VentaId = r.VentaId WHERE v.NroAsiento IS NOT NULL"));
        EXPECT_EQ(Stock(gasoil), Importe(1000) - salido);
    }
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosVentas);
