#pragma once
// Ayudas de las pruebas del arranque: un almacén de configuración propio por prueba, la
// instalación configurada contra el juego de bases de la prueba y el que contesta la ventana
// que pide los valores faltantes.
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "core/principal/FRM_NoBase.h"
#include "core/sesion/Globales.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <deque>

namespace arranque_prueba {

/// Apunta el almacén de configuración y el archivo de valores por omisión a la carpeta dada.
inline void UsarAlmacen(const QString& carpeta) {
    qputenv(basGeneral::VariableConfiguracion, (carpeta + QStringLiteral("/erp.ini")).toUtf8());
    qputenv(basGeneral::VariableConfiguracionSistema, (carpeta + QStringLiteral("/sistema.ini")).toUtf8());
}
inline void SoltarAlmacen() {
    qunsetenv(basGeneral::VariableConfiguracion);
    qunsetenv(basGeneral::VariableConfiguracionSistema);
}

/// Escribe la configuración de una instalación que trabaja sobre el juego de bases de la prueba.
inline void ConfigurarInstalacion(const QString& cadena) {
    const auto c = basConexiones::Cadena::Leer(cadena);
    QSettings s(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat);
    s.setValue(QStringLiteral("Rutas/Server"), c.server);
    s.setValue(QStringLiteral("Rutas/DataBase"), c.database);
    s.setValue(QStringLiteral("Rutas/User"), c.uid.isEmpty() ? QStringLiteral("erp") : c.uid);
    s.setValue(QStringLiteral("Rutas/DataBaseContabilidad"), QString::fromLatin1(BasesPrueba::Contabilidad));
    s.setValue(QStringLiteral("Rutas/DataBaseCtaCte"), QString::fromLatin1(BasesPrueba::CtaCte));
    s.setValue(QStringLiteral("Rutas/DataBaseSistema"), QString::fromLatin1(BasesPrueba::Sistema));
    s.setValue(QStringLiteral("Rutas/Server2"), c.server);
    {
        QSettings i(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat);
        i.setValue(QStringLiteral("Instalacion/Motor"), c.driver);
        i.setValue(QStringLiteral("Instalacion/ClaveConexion"), c.pwd);
    }
    // Regional guardada ya como la pide el programa: el arranque no avisa nada.
    s.setValue(QStringLiteral("Regional/FechaCorta"), QStringLiteral("dd/MM/yyyy"));
    s.setValue(QStringLiteral("Regional/SimboloDecimal"), QStringLiteral("."));
    s.setValue(QStringLiteral("Regional/SeparadorMiles"), QStringLiteral(","));
    s.setValue(QStringLiteral("Regional/MonedaDecimal"), QStringLiteral("."));
    s.setValue(QStringLiteral("Regional/MonedaMiles"), QStringLiteral(","));
    s.sync();
}

/// La instalación de la prueba completa: almacén en `carpeta`, configuración contra el juego de
/// bases y la fila de la empresa ("Cooperativa") en la base de seguridad.
inline void PrepararInstalacion(const QString& carpeta, const QString& cadena) {
    UsarAlmacen(carpeta);
    ConfigurarInstalacion(cadena);
    basConexiones::EjecutarDirecto(
        "Insert into Parametros"
            " (Empresa, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId, Localidad, provincia, codpostal)"
            " values (?,?,?,?,?,?,?,?,?,?)",
        {QString("Cooperativa"), QString("Calle 1"), QString("1"), QString("30"), QString("IB"), QString("A"), 7,
         QString("L"), QString("P"), QString("1000")},
        QString::fromLatin1(BasesPrueba::Sistema));
}

/// Contesta FRM_NoBase cada vez que aparece: anota la pregunta y aprieta el botón del guion.
class RespondedorNoBase {
public:
    struct Respuesta { QString boton; QString texto; };
    struct Visto { QString pregunta; bool buscarVisible; QString titulo; };

    RespondedorNoBase() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Revisar(); });
        timer_.start();
    }
    void Responder(const QString& boton, const QString& texto = QString()) { guion_.push_back({boton, texto}); }
    const std::vector<Visto>& Vistos() const { return vistos_; }
    QStringList Preguntas() const {
        QStringList l;
        for (const auto& v : vistos_) l << v.pregunta;
        return l;
    }

private:
    void Revisar() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<FRM_NoBase*>(w);
            if (!f || !f->isVisible() || f->property("respondida").toBool()) continue;
            f->setProperty("respondida", true);
            vistos_.push_back({f->LBL_Msg->toPlainText(), f->CMD_Buscar->isVisible(), f->windowTitle()});
            Respuesta r = guion_.empty() ? Respuesta{QStringLiteral("CMD_Cancelar"), QString()} : guion_.front();
            if (!guion_.empty()) guion_.pop_front();
            f->TXT_Path->setText(r.texto);
            if (auto* b = f->findChild<QPushButton*>(r.boton)) b->click();
        }
    }
    QTimer timer_;
    std::deque<Respuesta> guion_;
    std::vector<Visto> vistos_;
};

} // namespace arranque_prueba
