// La copia de un asiento de caja al segundo servidor: otra carpeta de SQLite u otro esquema del
// servidor PostgreSQL con la base de la empresa. Se copian los renglones posteriores al cierre con
// ids nuevos, en una transacción allá; los rechazos y las fallas no dejan nada y no suben el asiento.
#include "cajas_prueba.h"
#include "core/base/ErrorErp.h"
#include "core/datos/SegundoServidor.h"
#include "ProcesoHijo.h"
#include <QDir>
#include <random>

using namespace basConexiones;

namespace {

constexpr qint64 AsientoCopia = 12000005;

class CopiaAsiento : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        // El segundo servidor: la base "segunda" (con las tablas de la empresa) en otra carpeta o esquema.
        RegistrarBase(QStringLiteral("segunda"), QStringLiteral("empresa"));
        const Cadena c = Cadena::Leer(strConexion);
        const QString servidor = c.motor == Motor::SQLite ? carpeta() + QStringLiteral("/segundo") : c.server;
        QDir().mkpath(carpeta() + QStringLiteral("/segundo"));
        destino = ArmarCadena(c.driver, servidor, c.uid, c.pwd, QStringLiteral("segunda"));
        strConexionSegundoServidor = destino;
        GetRsSegundoServidor(QStringLiteral("SELECT 1"));   // la crea con sus tablas
        // Relleno: los ids de la empresa no son los que numerará el segundo servidor.
        renglon(QDateTime(QDate(2023, 12, 20), QTime(0, 0)), 5, AsientoCopia);   // antes del cierre: no se copia
        renglon(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), 100, AsientoCopia);
        renglon(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), -100, AsientoCopia);
        crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                  {{QStringLiteral("NroAsiento"), AsientoCopia}, {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                   {QStringLiteral("Importe"), 100}, {QStringLiteral("Detalle"), QStringLiteral("CUOTA")}});
        crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
                  {{QStringLiteral("NroAsiento"), AsientoCopia}, {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                   {QStringLiteral("Total"), 121}, {QStringLiteral("Nombre"), QStringLiteral("PROVEEDOR")}});
        renglon(QDateTime(QDate(2024, 3, 6), QTime(0, 0)), 40, AsientoCopia + 1);   // un asiento solo con diario
    }
    void renglon(const QDateTime& fecha, int importe, qint64 asiento) {
        crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                  {{QStringLiteral("NroAsiento"), asiento}, {QStringLiteral("Fecha"), fecha}, {QStringLiteral("CuentaContableId"), caja},
                   {QStringLiteral("Debe"), importe > 0 ? importe : 0}, {QStringLiteral("Haber"), importe < 0 ? -importe : 0},
                   {QStringLiteral("Concepto"), QStringLiteral("RENGLON %1").arg(importe)}});
    }
    static qint64 alla(const QString& sql, const QVariantList& valores = {}) {
        return GetRsSegundoServidor(sql, valores).Valor(0).toLongLong();
    }
    static qint64 prefijo() {
        Sistema().AbrirRs();
        return Sistema().Campos(QStringLiteral("CajaPrefijoAsiento")).toLongLong();
    }
    void copiarFalla(qint64 asiento, const QString& mensaje) {
        try {
            clsCajas().ExportarCajaZevor(asiento);
            ADD_FAILURE() << "la copia no falló";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(mensaje)) << e.Description.toStdString();
        }
    }
    QString destino;
};

TEST_P(CopiaAsiento, CopiaLosRenglonesPosterioresAlCierreYSubeElAsiento) {
    clsCajas().ExportarCajaZevor(AsientoCopia);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {AsientoCopia}), 2);
    EXPECT_EQ(alla(QStringLiteral("SELECT MIN(AsientoId) FROM Asientos")), 1);   // numerados allá
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE Concepto = 'RENGLON 100' AND Debe = 100")), 1);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ? AND Detalle = 'CUOTA'"), {AsientoCopia}), 1);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE NroAsiento = ? AND Nombre = 'PROVEEDOR'"), {AsientoCopia}), 1);
    EXPECT_EQ(prefijo(), 12000001);
    // La segunda vez se niega y no sube.
    copiarFalla(AsientoCopia, QStringLiteral("El asiento 12000005 ya fue copiado al segundo servidor"));
    EXPECT_EQ(prefijo(), 12000001);
    // Un asiento solo con diario copia solo el diario y sube igual.
    clsCajas().ExportarCajaZevor(AsientoCopia + 1);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {AsientoCopia + 1}), 1);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), 1);
    EXPECT_EQ(prefijo(), 12000002);
    // La consulta siguiente de la empresa lee su propia base.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 4);
}

TEST_P(CopiaAsiento, LosRechazosYLasFallasNoDejanNada) {
    // El mismo servidor de origen.
    strConexionSegundoServidor = strConexion;
    copiarFalla(AsientoCopia, QStringLiteral("El servidor de destino es el mismo de origen"));
    strConexionSegundoServidor = destino;
    // Un asiento sin renglones posteriores al cierre.
    copiarFalla(999, QStringLiteral("El asiento 999 no tiene renglones posteriores al cierre de balance"));
    // Una falla a mitad de la copia (el IVA, lo último) deshace también el diario y la cuenta corriente.
    RechazarEnBase(destino, QStringLiteral("INSERT"), QStringLiteral("IVA"), QStringLiteral("1 = 1"));
    EXPECT_THROW(clsCajas().ExportarCajaZevor(AsientoCopia), ErrorErp);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 0);
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), 0);
    EXPECT_FALSE(HayTransaccion());
    EXPECT_EQ(prefijo(), 12000000);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 4);
    // Tablas con otras columnas.
    BeginTSegundoServidor();
    Ejecutar(QStringLiteral("ALTER TABLE CtaCte ADD COLUMN Extra INTEGER"));
    CommitT();
    copiarFalla(AsientoCopia, QStringLiteral("Las tablas del segundo servidor no coinciden (CtaCte)"));
    EXPECT_EQ(alla(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 0);
    EXPECT_EQ(prefijo(), 12000000);
    // Sin segundo servidor configurado.
    strConexionSegundoServidor.clear();
    copiarFalla(AsientoCopia, QStringLiteral("No está configurado el segundo servidor"));
}

TEST_P(CopiaAsiento, UnProgramaMatadoMientrasCopiaDejaElAsientoEnteroONada) {
    std::mt19937 azar(20240318);
    std::uniform_int_distribution<int> espera(0, 40);
    for (int corte = 0; corte < 6; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("periodocaja"), bases().Cadena(), QStringLiteral("copia"), destino,
                                                  QString::number(AsientoCopia)});
        QByteArray salida;
        while (!salida.contains("lista") && p->waitForReadyRead(60000)) salida += p->readAllStandardOutput();
        QThread::msleep(static_cast<unsigned long>(espera(azar)));
        p->kill();
        p->waitForFinished(10000);
        CerrarConexiones();
        const qint64 diario = alla(QStringLiteral("SELECT COUNT(*) FROM Asientos"));
        const qint64 resto = alla(QStringLiteral("SELECT COUNT(*) FROM CtaCte")) + alla(QStringLiteral("SELECT COUNT(*) FROM IVA"));
        EXPECT_TRUE((diario == 0 && resto == 0) || (diario == 2 && resto == 2)) << diario << " " << resto;
        // Sin la copia el asiento no subió; con ella puede no haber llegado a subir (se corta después del Commit).
        if (diario == 0) {
            EXPECT_EQ(prefijo(), 12000000);
        }
        // Se deja el segundo servidor vacío y el asiento como estaba para el corte siguiente.
        BeginTSegundoServidor();
        for (const char* t : {"Asientos", "CtaCte", "IVA"}) Ejecutar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        CommitT();
        fijarParametrosCaja({});
    }
}

ERP_INSTANCIAR_MOTORES(CopiaAsiento);

} // namespace
