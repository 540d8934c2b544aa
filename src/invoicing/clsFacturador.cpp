/*
 * Builds the plain-text support report about the running program and its machine, and runs two
 * bulk updates requested by name. TextoSoporte assembles both forms of the report from the dates
 * of the executable, the session data and the environment values. TextoVersion hands that text to
 * GetVersionCls, which shows it, while GetVersionClsStr returns the other form without a message.
 * The block at the end ties typed words and the "SQL_" commands to these methods, using a new
 * clsFacturador for each call, so nothing is kept between one command and the next.
 */
#include "clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include "core/base/basError.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>

namespace {

const QString Regla = QString(39, QLatin1Char('-'));

// Valor del entorno del equipo; los que Windows da siempre salen del sistema si no están.
QString Ambiente(const char* nombre) {
    // A variable that exists but is empty counts as missing, so it also falls through to the
    // system values below.
    const QString v = qEnvironmentVariable(nombre);
    if (!v.isEmpty()) return v;
    const QByteArray n(nombre);
    if (n == "OS") return QSysInfo::prettyProductName();
    if (n == "PROCESSOR_ARCHITECTURE") return QSysInfo::currentCpuArchitecture();
    if (n == "COMPUTERNAME") return Entorno::NombreEquipo();
    if (n == "USERNAME") return Entorno::UsuarioSO();
    if (n == "NUMBER_OF_PROCESSORS") return QString::number(QThread::idealThreadCount());
    // Names without a fallback, such as USERDOMAIN or ClientName, give empty text: the report
    // keeps the label with nothing after it.
    return QString();
}

// Turns a date the file system does not keep into empty text, so the report line still appears.
QString FechaArchivo(const QDateTime& d) { return d.isValid() ? Formato::FechaHora(d) : QString(); }

enum class FechaDeArchivo { Creacion, Modificacion, Acceso };

// Una fecha del archivo según el sistema de archivos; la creación, donde el sistema no la guarda,
// es la del último cambio de sus datos de archivo. Un archivo que no existe es un error.
QDateTime LeerFechaArchivo(const QString& ruta, FechaDeArchivo cual) {
    const QFileInfo f(ruta);
    // Without this check a wrong path would give invalid dates, which callers could not tell from
    // a date the system does not store.
    if (!f.exists())
        throw ErrorErp(53, QStringLiteral("No se encontró el archivo %1").arg(ruta), QStringLiteral("clsFacturador"));
    switch (cual) {
    case FechaDeArchivo::Creacion: return f.birthTime().isValid() ? f.birthTime() : f.metadataChangeTime();
    case FechaDeArchivo::Modificacion: return f.lastModified();
    case FechaDeArchivo::Acceso: return f.lastRead();
    }
    return QDateTime();
}

// El texto de soporte: `conVersion` da el de GetVersionClsStr (la versión en lugar de las fechas de
// envío, una regla antes de "Terminal Server" y sin la cantidad de procesadores).
QString TextoSoporte(bool conVersion, QString* titulo) {
    // Needs a live QCoreApplication: without one Qt returns an empty path and the date reading
    // below throws.
    const QString programa = QCoreApplication::applicationFilePath();
    QString base, sistema, servidor, usuario;
    // Without a session the four texts stay empty and the report is still built, so it also works
    // before the system is loaded.
    if (HaySistema()) {
        const clsSistema& s = Sistema();
        base = s.strBase;
        sistema = s.strBaseSistema;
        servidor = s.StrServer;
        usuario = s.Usuario.isEmpty() ? s.StrUser : s.Usuario;
    }
    // Each date is a separate read of the executable; if one throws, no partial text is returned.
    QStringList lineas{
        QStringLiteral("Creación del EXE: ") + FechaArchivo(LeerFechaArchivo(programa, FechaDeArchivo::Creacion)),
        QStringLiteral("Modificación del EXE: ") + FechaArchivo(LeerFechaArchivo(programa, FechaDeArchivo::Modificacion)),
        QStringLiteral("Ultimo Acceso al EXE: ") + FechaArchivo(LeerFechaArchivo(programa, FechaDeArchivo::Acceso)),
        QStringLiteral("Raiz de EXE: ") + programa,
        Regla,
    };
    if (conVersion) {
        // La versión del programa, la misma que muestra el título de la ventana principal.
        const QVersionNumber v = QVersionNumber::fromString(MDIMenu::Revision());
        // Segments that are missing count as 0: "5.2" prints 5.2.0, and "5.2.17-b" prints 5.2.17
        // because the suffix is ignored.
        lineas << QStringLiteral("Versión ERP: %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
    } else {
        lineas << QStringLiteral("Fecha Enviada la Cls: 10/09/2019") << QStringLiteral("Fecha Enviada el Frm: 10/09/2019");
    }
    lineas << Regla << QStringLiteral("Base Central: ") + base << QStringLiteral("Base Sistemas: ") + sistema << Regla
           << QStringLiteral("Nombre Server ERP: ") + servidor << QStringLiteral("Nombre Usuario ERP: ") + usuario << Regla
           << QStringLiteral("Sistema Operativo: ") + Ambiente("OS")
           << QStringLiteral("Arquitectura Chip: ") + Ambiente("PROCESSOR_ARCHITECTURE")
           << QStringLiteral("Procesador: ") + Ambiente("PROCESSOR_ARCHITEW6432") + QStringLiteral(". Modelo: ") +
                  Ambiente("PROCESSOR_IDENTIFIER")
           << QStringLiteral("Nombre PC : ") + Ambiente("COMPUTERNAME") << QStringLiteral("Nombre Usuario WIN: ") + Ambiente("USERNAME")
           << QStringLiteral("Dominio Usuario WIN: ") + Ambiente("USERDOMAIN");
    if (conVersion) lineas << Regla;
    lineas << QStringLiteral("Terminal Server: ") + Ambiente("ClientName");
    if (!conVersion) lineas << QStringLiteral("Procesos instalados en su PC: ") + Ambiente("NUMBER_OF_PROCESSORS");
    // Written only once all the reads have succeeded; a null pointer means the caller wants no
    // title.
    if (titulo) *titulo = programa + QStringLiteral("\n");
    return lineas.join(QStringLiteral("\r\n"));
}

} // namespace

QString clsFacturador::TextoVersion(QString* titulo) { return TextoSoporte(false, titulo); }

// Unlike TextoVersion, which lets errors reach its caller, any exception here becomes an empty
// string, so empty means failure.
QString clsFacturador::GetVersionClsStr() {
    try {
        return TextoSoporte(true, nullptr);
    } catch (...) {
        return QString();
    }
}

QDateTime clsFacturador::FechaCreacionEXE(const QString& strRuta) { return LeerFechaArchivo(strRuta, FechaDeArchivo::Creacion); }
QDateTime clsFacturador::FechaModificacionEXE(const QString& strRuta) { return LeerFechaArchivo(strRuta, FechaDeArchivo::Modificacion); }
QDateTime clsFacturador::FechaUltimoAccesoEXE(const QString& strRuta) { return LeerFechaArchivo(strRuta, FechaDeArchivo::Acceso); }

int clsFacturador::GetVersionCls() {
    try {
        QString titulo;
        const QString texto = TextoVersion(&titulo);
        Dialogos::Mensaje(texto, Dialogos::Informacion, titulo);
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.GetVersionCls"))
}

bool clsFacturador::EjecutarSQL_(const QString& Comando) {
    try {
        if (Comando == QLatin1String("SQL_FormaPagoClientes")) {
            basConexiones::Transaccion t;
            basConexiones::Ejecutar(QStringLiteral("UPDATE Clientes SET formapagoid = 0"));
            t.Commit();
            return true;
        }
        if (Comando == QLatin1String("SQL_IniciaStock")) {
            // The date is asked for before the transaction is opened, so no transaction stays open
            // while the user decides. Today is the suggested value.
            const Dialogos::ResultadoEntrada r =
                Dialogos::Entrada(QStringLiteral("ingrese la fecha de inicio de stock"), QStringLiteral("Fecha inicio Stock"),
                                  Formato::Fecha(Entorno::Ahora().date()));
            // Starts false so that a cancelled prompt, which never calls LeerFecha, ends in the
            // same message and false result as an unreadable date.
            bool ok = false;
            const QDate fecha = r.aceptado ? Formato::LeerFecha(r.texto.trimmed(), &ok) : QDate();
            if (!ok || !fecha.isValid()) {
                Dialogos::Mensaje(QStringLiteral("Fecha inválida"), Dialogos::Critico);
                return false;
            }
            basConexiones::Transaccion t;
            // Both columns change in one statement, with stkanterior assigned first, so it takes
            // the stock before the reset: a row with stkactual 120 ends with stkanterior 120 and
            // stkactual 0.
            basConexiones::Ejecutar(
                QStringLiteral("UPDATE StockFac SET stkanterior = stkactual, stkactual = 0, fechastkinicial = ?"), {fecha});
            t.Commit();
            return true;
        }
        // An unknown command changes nothing and shows no message; the caller learns it only from
        // this false.
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.EjecutarSQL_"))
}

// EjecutarSQL_ compares whole names, so the text passed to the "SQL_" handler must still carry
// that prefix. A new maintenance command needs only another branch there, not another registration
// here.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("VERSION"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().GetVersionCls(); });
    Palabras::Registrar(QStringLiteral("TASAVIAL"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().Imprimir_TasaVial(); },
                        {QStringLiteral("Ingrese Fecha desde (dd/MM/yyyy)"), QStringLiteral("Ingrese Fecha hasta (dd/MM/yyyy)")});
    FrmUtilerias::Comandos().Registrar(QStringLiteral("SQL_"), [](const QString& texto) {
        return clsFacturador().EjecutarSQL_(texto);
    });
}
