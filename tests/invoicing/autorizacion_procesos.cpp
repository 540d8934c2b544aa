// Autorizaciones desde varios programas: dos usuarios que graban y autorizan facturas A a la vez
// reciben claves provisorias y números distintos; un programa que autoriza sin parar y se mata en
// momentos elegidos por una semilla nunca deja un número otorgado sin su comprobante ni pide dos
// veces el mismo comprobante.
#include "autorizacion_prueba.h"
#include "ProcesoHijo.h"
#include <QSet>
#include <random>

namespace {

class AutorizacionProcesos : public PruebaAutorizacion {
protected:
    void SetUp() override {
        PruebaAutorizacion::SetUp();
        for (qint64 u : {8, 9})
            crearNumeradores(NumeradoresPrueba(u).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5).contador(QStringLiteral("NumAsiento"), 1));
    }
    /// Lo que un "reinicio" encuentra: con el reloj más allá de los pedidos en curso, la recuperación.
    static void reiniciar() {
        const QDateTime despues = QDateTime::currentDateTime().addSecs(6 * 60);
        Entorno::SetReloj([despues] { return despues; });
        clsFacturador::RecuperarAutorizaciones();
        Entorno::SetReloj({});
    }
    /// Cada número otorgado está una sola vez en los comprobantes, con su código y su total, y
    /// ningún comprobante se otorgó dos veces.
    void cadaOtorgadoUnaVez() {
        const std::vector<ServidorAfipPrueba::Otorgado> otorgados = afip->Otorgados();
        QSet<QString> totales;
        for (const auto& o : otorgados) {
            SCOPED_TRACE(o.numero);
            EXPECT_FALSE(totales.contains(o.total)) << "otorgado dos veces: " << o.total.toStdString();
            totales.insert(o.total);
            Recordset r = basConexiones::GetRs(QStringLiteral("SELECT c.NroCae_c, t.totall_t FROM CabFac c INNER JOIN TotFac t ON "
                                                              "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                                                              "AND t.numero_t = c.numero_c WHERE c.tipooo_c = 'FC' AND c.sucurs_c = 5 AND "
                                                              "c.numero_c = ?"),
                                               {o.numero});
            ASSERT_EQ(r.RecordCount(), 1);
            EXPECT_EQ(r.Valor(0).toString(), o.cae);
            EXPECT_EQ(Importe::Desde(r.Valor(1)).Texto(2), o.total);
        }
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 5").toLongLong(), qint64(otorgados.size()));
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE AfipEstado_c IN ('E', 'C')").toLongLong(), 0);
    }
};

TEST_P(AutorizacionProcesos, DosUsuariosAutorizanALaVezConClavesYNumerosDistintos) {
    constexpr int veces = 5;
    afip->Demorar(20);
    std::vector<std::unique_ptr<QProcess>> hijos;
    hijos.push_back(LanzarHijo({QStringLiteral("autorizar"), bases().Cadena(), QStringLiteral("8"), QString::number(veces), QStringLiteral("100"),
                                QString::number(perez)}));
    hijos.push_back(LanzarHijo({QStringLiteral("autorizar"), bases().Cadena(), QStringLiteral("9"), QString::number(veces), QStringLiteral("200"),
                                QString::number(perez)}));
    QStringList provisorios;
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& l : p->readAllStandardOutput().split('\n'))
            if (l.startsWith("ok ")) {
                const QList<QByteArray> partes = l.split(' ');
                provisorios << QString::fromLatin1(partes.value(1));
                EXPECT_EQ(partes.value(2), "0") << l.constData();   // autorizado
            }
    }
    // Ninguna grabación chocó con la clave provisoria del otro: las diez se grabaron y autorizaron.
    EXPECT_EQ(provisorios.size(), 2 * veces);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(DISTINCT numero_c) FROM CabFac WHERE sucurs_c = 5").toInt(), 2 * veces);
    EXPECT_EQ(ValorConsulta("SELECT MAX(numero_c) FROM CabFac WHERE sucurs_c = 5").toInt(), 2 * veces);
    cadaOtorgadoUnaVez();
}

TEST_P(AutorizacionProcesos, UnProgramaMatadoNoPierdeNiRepiteAutorizaciones) {
    afip->Demorar(25);
    std::mt19937 semilla(20240305);
    std::uniform_int_distribution<int> momento(30, 450);
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        auto hijo = LanzarHijo({QStringLiteral("autorizar"), bases().Cadena(), QStringLiteral("8"), QStringLiteral("100000"),
                                QString::number(1000 * (vuelta + 1)), QString::number(perez)});
        const QByteArray salida = CortarHijo(*hijo, static_cast<unsigned long>(momento(semilla)));
        EXPECT_TRUE(salida.contains("ok ")) << hijo->readAllStandardError().toStdString();
        reiniciar();
    }
    ASSERT_FALSE(afip->Otorgados().empty());
    cadaOtorgadoUnaVez();
}

} // namespace

ERP_INSTANCIAR_MOTORES(AutorizacionProcesos);
