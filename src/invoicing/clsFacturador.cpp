#include "clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/principal/FrmUtilerias.h"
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

namespace {

const QString Regla = QString(39, QLatin1Char('-'));

// Valor del entorno del equipo; los que Windows da siempre salen del sistema si no están.
QString Ambiente(const char* nombre) {
    const QString v = qEnvironmentVariable(nombre);
    if (!v.isEmpty()) return v;
    const QByteArray n(nombre);
    if (n == "OS") return QSysInfo::prettyProductName();
    if (n == "PROCESSOR_ARCHITECTURE") return QSysInfo::currentCpuArchitecture();
    if (n == "COMPUTERNAME") return Entorno::NombreEquipo();
    if (n == "USERNAME") return Entorno::UsuarioSO();
    if (n == "NUMBER_OF_PROCESSORS") return QString::number(QThread::idealThreadCount());
    return QString();
}

QString FechaArchivo(const QDateTime& d) { return d.isValid() ? Formato::FechaHora(d) : QString(); }

} // namespace

QString clsFacturador::TextoVersion(QString* titulo) {
    const QString programa = QCoreApplication::applicationFilePath();
    const QFileInfo f(programa);
    const QDateTime creado = f.birthTime().isValid() ? f.birthTime() : f.metadataChangeTime();
    QString base, sistema, servidor, usuario;
    if (HaySistema()) {
        const clsSistema& s = Sistema();
        base = s.strBase;
        sistema = s.strBaseSistema;
        servidor = s.StrServer;
        usuario = s.Usuario.isEmpty() ? s.StrUser : s.Usuario;
    }
    const QStringList lineas{
        QStringLiteral("Creación del EXE: ") + FechaArchivo(creado),
        QStringLiteral("Modificación del EXE: ") + FechaArchivo(f.lastModified()),
        QStringLiteral("Ultimo Acceso al EXE: ") + FechaArchivo(f.lastRead()),
        QStringLiteral("Raiz de EXE: ") + programa,
        Regla,
        QStringLiteral("Fecha Enviada la Cls: 10/09/2019"),
        QStringLiteral("Fecha Enviada el Frm: 10/09/2019"),
        Regla,
        QStringLiteral("Base Central: ") + base,
        QStringLiteral("Base Sistemas: ") + sistema,
        Regla,
        QStringLiteral("Nombre Server ERP: ") + servidor,
        QStringLiteral("Nombre Usuario ERP: ") + usuario,
        Regla,
        QStringLiteral("Sistema Operativo: ") + Ambiente("OS"),
        QStringLiteral("Arquitectura Chip: ") + Ambiente("PROCESSOR_ARCHITECTURE"),
        QStringLiteral("Procesador: ") + Ambiente("PROCESSOR_ARCHITEW6432") + QStringLiteral(". Modelo: ") +
            Ambiente("PROCESSOR_IDENTIFIER"),
        QStringLiteral("Nombre PC : ") + Ambiente("COMPUTERNAME"),
        QStringLiteral("Nombre Usuario WIN: ") + Ambiente("USERNAME"),
        QStringLiteral("Dominio Usuario WIN: ") + Ambiente("USERDOMAIN"),
        QStringLiteral("Terminal Server: ") + Ambiente("ClientName"),
        QStringLiteral("Procesos instalados en su PC: ") + Ambiente("NUMBER_OF_PROCESSORS"),
    };
    if (titulo) *titulo = programa + QStringLiteral("\n");
    return lineas.join(QStringLiteral("\r\n"));
}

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
            const Dialogos::ResultadoEntrada r =
                Dialogos::Entrada(QStringLiteral("ingrese la fecha de inicio de stock"), QStringLiteral("Fecha inicio Stock"),
                                  Formato::Fecha(Entorno::Ahora().date()));
            bool ok = false;
            const QDate fecha = r.aceptado ? Formato::LeerFecha(r.texto.trimmed(), &ok) : QDate();
            if (!ok || !fecha.isValid()) {
                Dialogos::Mensaje(QStringLiteral("Fecha inválida"), Dialogos::Critico);
                return false;
            }
            basConexiones::Transaccion t;
            basConexiones::Ejecutar(
                QStringLiteral("UPDATE StockFac SET stkanterior = stkactual, stkactual = 0, fechastkinicial = ?"), {fecha});
            t.Commit();
            return true;
        }
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.EjecutarSQL_"))
}

ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("VERSION"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().GetVersionCls(); });
    // El listado de tasa vial llega con las consultas de la facturación.
    Palabras::Registrar(QStringLiteral("TASAVIAL"), QStringLiteral("mnuHerramientas"), {}, [](const Palabras::Respuestas&) {
        Dialogos::Mensaje(QStringLiteral("El listado de Tasa Vial llega con el módulo de consultas de facturación: "
                                         "todavía no está disponible en esta versión del sistema."),
                          Dialogos::Informacion);
    });
    FrmUtilerias::Comandos().Registrar(QStringLiteral("SQL_"), [](const QString& texto) {
        return clsFacturador().EjecutarSQL_(texto);
    });
}
