// La empresa de los objetivos que importan un archivo y graban lo que leen (Fuzz::PrepararEmpresa):
// aparte del apoyo común, porque pide el núcleo del programa, y los objetivos de los lectores de
// erp_platform se enlazan solo con esa biblioteca.
#include "Objetivo.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <memory>

namespace Fuzz {

QString PrepararEmpresa() {
    static std::shared_ptr<Dialogos::Guionado> dialogos;
    static const QString datos = [] {
        PrepararQt();
        const QString carpeta = Carpeta() + QStringLiteral("/empresa");
        QDir().mkpath(carpeta + QStringLiteral("/bases"));
        Entorno::FijarZonaHoraria();
        Entorno::SetCarpetaDatos(carpeta);
        // La configuración de la máquina nunca entra.
        qputenv("ERP_CONFIG", (carpeta + QStringLiteral("/ERP.ini")).toUtf8());
        qputenv("ERP_CONFIG_SISTEMA", (carpeta + QStringLiteral("/sistema.ini")).toUtf8());
        Entorno::SetTerminador([](int codigo) { Falla("PrepararEmpresa", QStringLiteral("el programa quiso terminar con %1").arg(codigo)); });
        dialogos = std::make_shared<Dialogos::Guionado>(false);
        Dialogos::Instalar(dialogos);
        const std::pair<const char*, const char*> bases[] = {
            {"Empresa", "empresa"}, {"Sistema", "sistema"}, {"Contabilidad", "contabilidad"}, {"CtaCte", "ctacte"}, {"Empresas", "empresas"}};
        for (const auto& [base, clase] : bases) basConexiones::RegistrarBase(QLatin1String(base), QLatin1String(clase));
        basConexiones::strConexion = basConexiones::ArmarCadena(QStringLiteral("SQLite"), carpeta + QStringLiteral("/bases"), QString(), QString(),
                                                                QStringLiteral("Empresa"));
        basConexiones::strBaseEmpresa = QStringLiteral("Empresa");
        SetSistema(std::make_unique<clsSistema>());
        Sistema().StrSistema = QStringLiteral("ERP");
        Sistema().strBase = QStringLiteral("Empresa");
        Sistema().strBaseSistema = QStringLiteral("Sistema");
        Sistema().strBaseContabilidad = QStringLiteral("Contabilidad");
        Sistema().strBaseCtaCte = QStringLiteral("CtaCte");
        // Las bases se crean al abrirlas por primera vez.
        (void)basConexiones::GetRs(QStringLiteral("SELECT 1"));
        Sistema().AbrirRs();   // los parámetros de la empresa
        DejarAplicacionAlSalir();
        return carpeta;
    }();
    dialogos->Limpiar();
    return datos;
}

} // namespace Fuzz
