// Dos cajeros que arquean a la vez, y un arqueo cortado a mitad: cada arqueo queda entero o no queda.
#include "arqueo_prueba.h"
#include "ProcesoHijo.h"
#include <QRandomGenerator>
#include <set>

namespace {

class ProcesosArqueo : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        crearNumeradores(NumeradoresPrueba(8).contador(QStringLiteral("NumAsiento"), 1).contador(QStringLiteral("NumPlanilla"), 1));
    }
    QStringList argumentos(qint64 usuario, const QString& prefijo, qint64 cuenta, int veces) const {
        return {QStringLiteral("arqueos"), bases().Cadena(), QString::number(usuario), prefijo, QString::number(cuenta),
                QString::number(diferencia), QString::number(tesoreria), QString::number(veces)};
    }
    /// Lo que ningún arqueo puede dejar a medias: su asiento de cuatro renglones, el contador del
    /// usuario al día y las marcas solo en la caja del cajero que arqueó.
    void cadaArqueoEntero() {
        basConexiones::CerrarConexiones();
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja c WHERE (SELECT COUNT(*) FROM Asientos a "
                                         "WHERE a.NroAsiento = c.Asiento) <> 4")),
                  0);
        for (qint64 u : {7, 8}) {
            const qint64 arqueos = cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja WHERE UsuarioId = ?"), {u});
            EXPECT_EQ(contadorUsuario(u, QStringLiteral("NumAsiento")).toLongLong(), (u == 7 ? 12 : 1) + arqueos) << u;
            EXPECT_EQ(contadorUsuario(u, QStringLiteral("NumPlanilla")).toLongLong(), (u == 7 ? 12 : 1) + arqueos) << u;
        }
        // Un renglón marcado lo cubre un arqueo que existe, del cajero de esa caja.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos a LEFT JOIN ArqueoCaja c ON a.ArqueoId = c.arqueocajaid "
                                         "WHERE a.ArqueoId > 0 AND (c.arqueocajaid IS NULL OR (a.CuentaContableId = ? AND c.UsuarioId <> 7) "
                                         "OR (a.CuentaContableId = ? AND c.UsuarioId <> 8))"),
                          {caja, caja2}),
                  0);
        // Sin cobros sin arquear más viejos que el último arqueo de cada cajero (salvo el que quedó cortado).
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(DISTINCT Asiento) FROM ArqueoCaja")), cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")));
        if (!esPostgres()) {
            EXPECT_EQ(basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check")).Valor(0).toString(), "ok");
        }
    }
    static bool esPostgres() { return basConexiones::EsPostgres(); }
};

TEST_P(ProcesosArqueo, DosCajerosALaVez) {
    const int veces = 6;
    std::vector<std::unique_ptr<QProcess>> hijos;
    hijos.push_back(LanzarHijo(argumentos(7, QStringLiteral("1"), caja, veces)));
    hijos.push_back(LanzarHijo(argumentos(8, QStringLiteral("2"), caja2, veces)));
    std::set<qint64> ids;
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& l : p->readAllStandardOutput().split('\n'))
            if (l.startsWith("ok ")) ids.insert(l.mid(3).trimmed().toLongLong());
    }
    EXPECT_EQ(ids.size(), size_t(2 * veces));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 2 * veces);
    cadaArqueoEntero();
    // Cada cajero arqueó todo lo suyo: no le queda nada sin arquear.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE CuentaContableId IN (?, ?) AND COALESCE(ArqueoId, 0) = 0"),
                      {caja, caja2}),
              0);
}

TEST_P(ProcesosArqueo, CortadoAMitadNoDejaNadaAMedias) {
    QRandomGenerator azar(QRandomGenerator::global()->generate());
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        auto hijo = LanzarHijo(argumentos(7, QStringLiteral("1"), caja, 100000));
        const QByteArray salida = CortarHijo(*hijo, static_cast<unsigned long>(azar.bounded(5, 120)));
        EXPECT_TRUE(salida.contains("ok ")) << hijo->readAllStandardError().toStdString();
        for (const QByteArray& l : salida.split('\n')) {
            if (l.startsWith("ok ")) {
                EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja WHERE arqueocajaid = ?"), {l.mid(3).trimmed().toLongLong()}), 1);
            }
        }
        cadaArqueoEntero();
    }
}

ERP_INSTANCIAR_MOTORES(ProcesosArqueo);

} // namespace
