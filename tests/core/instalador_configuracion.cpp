// El instalador de los valores de la instalación (scripts/instalar-configuracion.sh): ninguna clave
// fija, las que da la instalación se respetan, nada se vuelve a escribir y, sin poder escribir el
// archivo, lo dice y termina con error.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct SalidaInstalador {
    int codigo = -1;
    QString errores;
};

SalidaInstalador Instalar(const QString& destino, const QStringList& entorno = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ERP_CONFIG_SISTEMA"), destino);
    e.insert(QStringLiteral("ERP_GRUPO"), QString());   // ningún grupo del sistema: solo el dueño lee
    for (const QString& kv : entorno) e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral("bash"), {QStringLiteral(ERP_FUENTES "/scripts/instalar-configuracion.sh")});
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QString Valor(const QString& archivo, const char* clave) {
    return QSettings(archivo, QSettings::IniFormat).value(QStringLiteral("Instalacion/") + QString::fromLatin1(clave)).toString();
}

} // namespace

TEST(InstaladorConfiguracion, LasClavesSeGeneranOSonLasDeLaInstalacionYNoSeMuestran) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a/ERP.ini")), b = dir.filePath(QStringLiteral("b/ERP.ini"));
    const SalidaInstalador sa = Instalar(a), sb = Instalar(b);
    ASSERT_EQ(sa.codigo, 0) << sa.errores.toStdString();
    ASSERT_EQ(sb.codigo, 0) << sb.errores.toStdString();
    // Las de siempre ya no están; cada instalación tiene las suyas, que nunca salen por pantalla.
    const struct { const char* clave; const char* vieja; } claves[] = {
        {"ClaveConexion", "tranviaroja"}, {"ClaveDeclaraciones", "kel.8307.tmb2"}, {"ClaveMaestraSupervisor", "r58k"},
        {"ClaveCertificadoCartaPorte", "qzt580"}};
    for (const auto& c : claves) {
        SCOPED_TRACE(c.clave);
        const QString va = Valor(a, c.clave);
        EXPECT_GE(va.size(), 12);
        EXPECT_NE(va, QString::fromLatin1(c.vieja));
        EXPECT_NE(va, Valor(b, c.clave));
        EXPECT_FALSE(sa.errores.contains(va));
        EXPECT_TRUE(sa.errores.contains(QStringLiteral("se generó %1").arg(QString::fromLatin1(c.clave))));
    }
    EXPECT_EQ(QFile::permissions(a) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // Otra vez: nada cambia ni se avisa.
    const QString conexion = Valor(a, "ClaveConexion");
    const SalidaInstalador otra = Instalar(a);
    EXPECT_EQ(otra.codigo, 0);
    EXPECT_TRUE(otra.errores.isEmpty()) << otra.errores.toStdString();
    EXPECT_EQ(Valor(a, "ClaveConexion"), conexion);

    // Las que da la instalación se escriben tal cual y no se avisan.
    const QString c = dir.filePath(QStringLiteral("c/ERP.ini"));
    const SalidaInstalador sc = Instalar(c, {QStringLiteral("ERP_CLAVE_CONEXION=propia123"), QStringLiteral("ERP_CLAVE_MAESTRA_SUPERVISOR=maestra9"),
                                             QStringLiteral("ERP_CLAVE_CERTIFICADO_CARTA_PORTE=certificado7")});
    ASSERT_EQ(sc.codigo, 0);
    EXPECT_EQ(Valor(c, "ClaveConexion"), QStringLiteral("propia123"));
    EXPECT_EQ(Valor(c, "ClaveMaestraSupervisor"), QStringLiteral("maestra9"));
    EXPECT_EQ(Valor(c, "ClaveCertificadoCartaPorte"), QStringLiteral("certificado7"));
    for (const char* nombre : {"ClaveConexion", "ClaveCertificadoCartaPorte", "propia123", "certificado7"})
        EXPECT_FALSE(sc.errores.contains(QString::fromLatin1(nombre))) << nombre;
}

TEST(InstaladorConfiguracion, SinPoderEscribirLoDiceYTerminaConError) {
    QTemporaryDir dir;
    // La carpeta del archivo no se puede crear (en su lugar hay un archivo).
    QFile ocupa(dir.filePath(QStringLiteral("ocupada")));
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    const SalidaInstalador s = Instalar(dir.filePath(QStringLiteral("ocupada/ERP.ini")));
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.errores.startsWith(QStringLiteral("Error: no se pudo escribir"))) << s.errores.toStdString();
    EXPECT_FALSE(s.errores.contains(QStringLiteral("Aviso")));
    // El destino es una carpeta.
    QDir().mkpath(dir.filePath(QStringLiteral("carpeta")));
    const SalidaInstalador c = Instalar(dir.filePath(QStringLiteral("carpeta")));
    EXPECT_EQ(c.codigo, 1);
    EXPECT_FALSE(c.errores.contains(QStringLiteral("Aviso")));
}
