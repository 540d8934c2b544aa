// La marca de la demostración en los dos motores: una base es la demostración si su creación dejó
// anotados en ella los pasos de la demostración, no por su nombre. Con el nombre de la demostración,
// una base que todavía no existe se crea como la demostración; una que ya existe sin la marca no
// recibe nada de ella. La base de seguridad se mira por separado.
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include <QSettings>

namespace {

class MarcaDemostracion : public PruebaConBase {
protected:
    /// La configuración del usuario con esas bases en "Rutas", y la empresa nombrada como la segunda
    /// base de demostración de la instalación.
    static void Rutas(const QString& empresa, const QString& seguridad) {
        QSettings ini(qEnvironmentVariable("ERP_CONFIG"), QSettings::IniFormat);
        ini.setValue("Rutas/DataBase", empresa);
        ini.setValue("Rutas/DataBaseSistema", seguridad);
        ini.sync();
        FijarInstalacion(QStringLiteral("BaseDemostracion2"), empresa);
    }
    static bool DeClase(const QString& base, const char* clase) {
        return basConexiones::ClasesDeBase(base).contains(QString::fromLatin1(clase));
    }
};

TEST_P(MarcaDemostracion, SoloLaBaseQueSeCreaComoLaDemostracionOLaTieneRecibeSusPasos) {
    const QString empresa = QString::fromLatin1(BasesPrueba::Empresa), seguridad = QString::fromLatin1(BasesPrueba::Sistema);
    // Con los pasos de la demostración aplicados, la base tiene la marca: es la demostración; la de
    // seguridad, sin los suyos, no.
    EXPECT_FALSE(basDemostracion::EsBaseDemostracion(empresa));
    basConexiones::RegistrarBase(empresa, QStringLiteral("demostracion"));
    EXPECT_GT(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM MovCaja")).toInt(), 0);
    EXPECT_TRUE(basDemostracion::EsBaseDemostracion(empresa));
    EXPECT_FALSE(basDemostracion::EsBaseDemostracion(seguridad));
    // Con el nombre de la demostración en "Rutas": la base que existe sin la marca no recibe los pasos
    // de la demostración; la que todavía no existe sí (se crea como la demostración). Las bases se
    // registran como las registra el arranque, con su clase de siempre antes.
    struct Caso {
        QString empresa, seguridad;
        bool empresaDemo, seguridadDemo;
    };
    const Caso casos[] = {
        {QStringLiteral("EMPRESAREAL"), seguridad, false, false},
        {QStringLiteral("DEMONUEVA"), seguridad, true, false},   // la empresa se crea; la seguridad ya existe
        {QStringLiteral("DEMONUEVA2"), QStringLiteral("DEMOSEGNUEVA"), true, true},
    };
    // Una empresa que ya existe, sin la marca.
    basConexiones::RegistrarBase(QStringLiteral("EMPRESAREAL"), QStringLiteral("empresa"));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(basConexiones::Tabla(QStringLiteral("EMPRESAREAL"), QStringLiteral("MovCaja"))))
                  .toInt(),
              0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa.toStdString() + " " + c.seguridad.toStdString());
        basConexiones::RegistrarBase(c.empresa, QStringLiteral("empresa"));
        basConexiones::RegistrarBase(c.seguridad, QStringLiteral("sistema"));
        Rutas(c.empresa, c.seguridad);
        basDemostracion::RegistrarBases();
        EXPECT_EQ(DeClase(c.empresa, "demostracion"), c.empresaDemo);
        EXPECT_EQ(DeClase(c.seguridad, "demostracionsistema"), c.seguridadDemo);
        EXPECT_FALSE(basDemostracion::EsBaseDemostracion(c.empresa));   // nada se creó todavía
    }
}

ERP_INSTANCIAR_MOTORES(MarcaDemostracion);

} // namespace
