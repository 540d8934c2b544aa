// Las tablas FoxPro que leen las entradas a la planta y el libro de salidas, y las que trae la empresa
// de demostración (al ingresar, si faltan).
#include "grain/ArchivosCartasPorte.h"
#include "core/base/Registro.h"
#include "core/principal/basDemostracion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFileInfo>

namespace ArchivosCartasPorte {

QString PlantillaEntradas() { return QDir(basGeneral::AppPath()).filePath(QStringLiteral("romaneo.dbf")); }

QString CarpetaEntradas() { return basGeneral::RutaLocal(QStringLiteral("c:\\Entradas\\")); }

QString CarpetaSalidasDbf() {
    return basGeneral::RutaLocal(Sistema().Campos(QStringLiteral("RutaFox")).toString().trimmed() + QStringLiteral("FORC14"));
}

namespace {

// Los campos de la tabla de entradas de la planta, en su orden: todos de texto de 40 (lo que la
// exportación corta) y dos libres al final, que la exportación llena con "0".
QList<TablaDbf::Campo> CamposEntradas() {
    static const char* const nombres[] = {
        "CodPlanta", "CodProduct", "NomProduct", "CodCereal", "cosecha", "NomCereal", "CodMovim", "FecTicket", "CodTicket",
        "LetTicket", "DigTicket", "NroTicket", "CodRoeRos", "LetRoeRos", "digroeros", "Nroroeros", "correlcere", "CodEmpresa",
        "codCamion", "marcacha", "patencha", "patenaco", "chofer", "kmstierra", "kmsasfalto", "bolsas", "Bruto", "Tara", "Neto",
        "PorHum", "CoeHum", "MerHum", "PorZar", "MerZar", "porext", "merext", "pordan", "merdan", "taraenvase", "Netoneto",
        "Observa1", "Observa2", "Observa3", "tubo", "celda", "galpon", "horaentra", "turno", "HoraSalid", "Ejercicio", "Anulado",
        "Fechentra", "FechSalid", "Completo", "Impreso", "CodRoeRosC", "LetRoeRosC", "DigRoeRosc", "Nroroerosc", "campo", "codtique",
        "lettique", "digtique", "proceden", "nrotique", "clasecomp", "nrocomp", "Extra1", "Extra2"};
    QList<TablaDbf::Campo> c;
    for (const char* n : nombres) c << TablaDbf::Campo{QString::fromLatin1(n), 'C', 40};
    return c;
}

// Los campos de la tabla de salidas MFORLIB que escribe y lee el libro.
QList<TablaDbf::Campo> CamposSalidas() {
    using C = TablaDbf::Campo;
    return {C{QStringLiteral("CODIGO"), 'C', 3},     C{QStringLiteral("NOMGRANO"), 'C', 30}, C{QStringLiteral("FECHAEMI"), 'D', 8},
            C{QStringLiteral("TIPO"), 'C', 2},       C{QStringLiteral("NROCPORTE"), 'C', 13}, C{QStringLiteral("CUITREMI"), 'C', 13},
            C{QStringLiteral("NOMBREMI"), 'C', 30},  C{QStringLiteral("BRUTOE"), 'N', 10},   C{QStringLiteral("NETOE"), 'N', 10},
            C{QStringLiteral("NETOS"), 'N', 10}};
}

} // namespace

void PrepararDemostracion() {
    if (!QFileInfo::exists(PlantillaEntradas())) {
        QDir().mkpath(QFileInfo(PlantillaEntradas()).absolutePath());
        TablaDbf::Crear(PlantillaEntradas(), CamposEntradas());
    }
    QDir().mkpath(CarpetaEntradas());
    const QString salidas = CarpetaSalidasDbf();
    if (TablaDbf::Ubicar(salidas, QStringLiteral("MFORLIB")).isEmpty()) {
        QDir().mkpath(salidas);
        TablaDbf::Crear(QDir(salidas).filePath(QStringLiteral("MFORLIB.dbf")), CamposSalidas());
    }
}

} // namespace ArchivosCartasPorte

ERP_REGISTRAR {
    Registro::TareasIngreso().Registrar(QStringLiteral("ArchivosCartasPorte.PrepararDemostracion"), [] {
        if (basDemostracion::EsBaseDemostracion(Sistema().strBase)) ArchivosCartasPorte::PrepararDemostracion();
    });
}
