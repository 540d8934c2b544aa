#include "core/base/Dialogos.h"
#include "core/base/DialogosDesatendidos.h"
#include "core/base/ControlGuion.h"
#include "core/base/basError.h"
#include <atomic>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace Dialogos {
namespace {

VentanaMensajes g_ventanaMensajes = nullptr;
ConsultaTransaccion g_consultaTransaccion = nullptr;

/// Un filtro de archivos en la forma de pares ("Formato RTF (*.RTF)|*.rtf|Texto|*.txt": pares de
/// descripción y patrones) en la forma de los diálogos de Qt ("Formato RTF (*.rtf);;Texto (*.txt)").
QString FiltroDeDialogo(const QString& filtro) {
    if (!filtro.contains(QLatin1Char('|'))) return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i].trimmed();
        // La descripción que ya muestra sus patrones entre paréntesis los cambia por los del par.
        if (descripcion.endsWith(QLatin1Char(')')) && descripcion.contains(QLatin1Char('(')))
            descripcion = descripcion.left(descripcion.lastIndexOf(QLatin1Char('('))).trimmed();
        r << descripcion + QStringLiteral(" (") + QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed() +
                 QLatin1Char(')');
    }
    return r.join(QStringLiteral(";;"));
}

/// La última carpeta elegida en un diálogo de archivo o de carpeta (en esta sesión).
QString& ultimaCarpeta() {
    static QString c;
    return c;
}

void RecordarCarpeta(const QString& ruta, bool esCarpeta) {
    if (ruta.isEmpty()) return;
    ultimaCarpeta() = esCarpeta ? QFileInfo(ruta).absoluteFilePath() : QFileInfo(ruta).absolutePath();
}

/// El proveedor de ventanas reales: la ventana de mensajes del programa y los diálogos de Qt.
class Ventanas : public Proveedor {
public:
    int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) override {
        return g_ventanaMensajes ? g_ventanaMensajes(texto, codigo, titulo, opciones) : int(RespCerrada);
    }
    ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                             bool enmascarada) override {
        QInputDialog d(QApplication::activeWindow());
        const QString t = titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo;
        d.setWindowTitle(t);
        d.setLabelText(pregunta);
        d.setTextValue(predeterminado);
        d.setTextEchoMode(enmascarada ? QLineEdit::Password : QLineEdit::Normal);
        d.setOkButtonText(QStringLiteral("&Aceptar"));
        d.setCancelButtonText(QStringLiteral("&Cancelar"));
        // El cuadro es angosto (una pregunta corta): el marco cortaría el título ("SALDO… ACTE"). La
        // disposición del cuadro fija su ancho mínimo por el de sus controles: el del texto lo da.
        if (auto* texto = d.findChild<QLineEdit*>()) {
            const QMargins m = d.layout() ? d.layout()->contentsMargins() : QMargins();
            texto->setMinimumWidth(std::max(texto->minimumWidth(), AnchoParaTitulo(t) - m.left() - m.right()));
        }
        const bool ok = d.exec() == QDialog::Accepted;
        return {ok ? d.textValue() : QString(), ok};
    }
    QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) override {
        const QString f = FiltroDeDialogo(filtro);
        const QString inicial = CarpetaDeInicio(carpeta);
        const QString r = guardar ? QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, inicial, f)
                                  : QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, inicial, f);
        RecordarCarpeta(r, false);
        return r;
    }
    QString Carpeta(const QString& titulo, const QString& carpetaInicial) override {
        const QString r = QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, CarpetaDeInicio(carpetaInicial));
        RecordarCarpeta(r, true);
        return r;
    }
};

std::shared_ptr<Proveedor>& actual() {
    static std::shared_ptr<Proveedor> p;
    return p;
}

/// La ventana que levanta un diálogo recupera el frente y el foco cuando el diálogo se cierra. Al
/// cerrarse un diálogo, la ventana principal vuelve a activarse y el área de ventanas hijas activa
/// la que le parece (la "Caja y Bancos" que abrió la "Carga de Cheques", y lo que se escribía iba
/// a la otra ventana): se anota al abrirlo quién tenía el foco (el cuadro, su ventana hija y su
/// ventana) y al cerrarlo, si otra quedó adelante o con el foco, vuelven ellos. Si nada cambió
/// (el guionado de las pruebas no muestra nada), no se toca nada.
class DevolverFoco {
public:
    DevolverFoco() {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        foco_ = QApplication::focusWidget();
        ventana_ = foco_ ? foco_->window() : QApplication::activeWindow();
        for (QWidget* w = foco_; w; w = w->parentWidget())
            if (auto* s = qobject_cast<QMdiSubWindow*>(w)) {
                sub_ = s;
                break;
            }
        if (!sub_ && ventana_)
            if (auto* area = ventana_->findChild<QMdiArea*>()) sub_ = area->activeSubWindow();
    }
    ~DevolverFoco() {
        try {
            Devolver();
        } catch (...) {
        }
    }

private:
    void Devolver() {
        QWidget* v = ventana_.data();
        if (!v || !v->isVisible()) return;
        QMdiSubWindow* s = sub_.data();
        QMdiArea* area = s && s->isVisible() ? s->mdiArea() : nullptr;
        // Otro diálogo que sigue abierto (uno que levantó este) manda sobre la ventana.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != v) return;
        QWidget* f = foco_.data();
        const bool conFoco = f && f->isVisible() && f->isEnabled() && f->window() == v;
        if (QApplication::activeWindow() == v && (!area || area->activeSubWindow() == s) && (!conFoco || QApplication::focusWidget() == f))
            return;
        if (area && area->activeSubWindow() != s) area->setActiveSubWindow(s);
        if (!v->isActiveWindow()) {
            v->raise();
            v->activateWindow();
        }
        // El foco de una ventana que todavía no está activa queda para cuando lo esté.
        if (conFoco) f->setFocus(Qt::ActiveWindowFocusReason);
        else if (area && s->widget()) (s->widget()->focusWidget() ? s->widget()->focusWidget() : s->widget())->setFocus(Qt::ActiveWindowFocusReason);
    }

    QPointer<QWidget> foco_;
    QPointer<QWidget> ventana_;
    QPointer<QMdiSubWindow> sub_;
};
} // namespace

QString CarpetaDeInicio(const QString& carpeta) {
    const QString pedida = carpeta.trimmed();
    // Una ruta completa fuera de la carpeta en que corre el programa se respeta.
    const QFileInfo fi(pedida);
    if (!pedida.isEmpty() && fi.isAbsolute() && QDir(fi.isDir() ? pedida : fi.absolutePath()) != QDir::current()) return pedida;
    QString base = ultimaCarpeta();
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = QDir::homePath();
    // Solo el nombre del archivo propuesto (sin la carpeta que trajera) va a la carpeta elegida.
    const QString nombre = pedida.isEmpty() || fi.isDir() ? QString() : fi.fileName();
    return nombre.isEmpty() ? base : QDir(base).filePath(nombre);
}

int AnchoParaTitulo(const QString& titulo) {
    // La barra del título usa la letra de la aplicación en negrita; el marco agrega a los lados el
    // ícono y los botones de minimizar, maximizar y cerrar.
    QFont letra = QApplication::font();
    letra.setBold(true);
    return QFontMetrics(letra).horizontalAdvance(titulo) + MarcoDelTitulo;
}

void SetVentanaMensajes(VentanaMensajes f) { g_ventanaMensajes = f; }

void SetConsultaTransaccion(ConsultaTransaccion f) { g_consultaTransaccion = f; }
bool HayTransaccionAbierta() { return g_consultaTransaccion && g_consultaTransaccion(); }

void Instalar(std::shared_ptr<Proveedor> p) { actual() = std::move(p); }

bool DeVentanas() {
    const auto& p = actual();
    return !p || dynamic_cast<Ventanas*>(p.get()) != nullptr;
}

Proveedor& Actual() {
    auto& p = actual();
    if (!p) p = std::make_shared<Ventanas>();
    return *p;
}

int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) {
    const DevolverFoco foco;
    return Actual().Mensaje(texto, codigo, titulo, opciones);
}
ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                         bool enmascarada) {
    const DevolverFoco foco;
    return Actual().Entrada(pregunta, titulo, predeterminado, enmascarada);
}
QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) {
    const DevolverFoco foco;
    return Actual().Archivo(titulo, carpeta, filtro, guardar);
}
QString Carpeta(const QString& titulo, const QString& carpetaInicial) {
    const DevolverFoco foco;
    return Actual().Carpeta(titulo, carpetaInicial);
}

FormaMensaje Forma(int codigo) {
    FormaMensaje f;
    if (codigo == Opciones) {
        f.opciones = true;
        return f;
    }
    auto pon = [&f](const char* titulo, int respuesta) { f.botones.push_back({QString::fromUtf8(titulo), respuesta}); };
    switch (codigo & 7) {
    case AceptarCancelar: pon("&Aceptar", RespAceptar); pon("&Cancelar", RespCancelar); break;
    case AbortarReintentarIgnorar: pon("&Abortar", RespAbortar); pon("&Reintentar", RespReintentar); pon("&Ignorar", RespIgnorar); break;
    case SiNoCancelar: pon("&Si", RespSi); pon("&No", RespNo); pon("&Cancelar", RespCancelar); break;
    case SiNo: pon("&Si", RespSi); pon("&No", RespNo); break;
    case ReintentarCancelar: pon("&Reintentar", RespReintentar); pon("&Cancelar", RespCancelar); break;
    default: pon("&Aceptar", RespAceptar); break;   // ningún mensaje queda sin botón
    }
    const int icono = codigo & 112;
    f.icono = icono >= Critico && icono <= Informacion ? icono : 0;
    const int predeterminado = (codigo & 768) >> 8;
    f.predeterminado = predeterminado < int(f.botones.size()) ? predeterminado : 0;
    return f;
}

bool RespuestaPosible(int codigo, int respuesta) {
    if (respuesta == RespCerrada) return true;
    const FormaMensaje f = Forma(codigo);
    if (f.opciones) return respuesta == 1;
    for (const BotonMensaje& b : f.botones)
        if (b.respuesta == respuesta) return true;
    return false;
}

// ---- guionado

namespace {
std::atomic<bool> g_controlGuion{false};
}

void ControlarGuion(bool encendido) { g_controlGuion = encendido; }
bool GuionControlado() { return g_controlGuion; }

QStringList Guionado::Textos() const {
    QStringList l;
    for (const auto& m : mostrados_) l << m.texto;
    return l;
}

int Guionado::Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) {
    mostrados_.push_back({QStringLiteral("mensaje"), texto, codigo, titulo, opciones, false, HayTransaccionAbierta()});
    if (!mensajes_.empty()) {
        const int r = mensajes_.front();
        mensajes_.pop_front();
        if (estricto_ && GuionControlado() && !RespuestaPosible(codigo, r)) {
            QStringList botones;
            for (const BotonMensaje& b : Forma(codigo).botones) botones << QString(b.titulo).remove(QLatin1Char('&'));
            qFatal("El guion responde %d al mensaje \"%s\" (código %d), que solo ofrece: %s", r, qPrintable(texto), codigo,
                   qPrintable(codigo == Opciones ? QStringLiteral("las dos opciones (0 y 1)") : botones.join(QStringLiteral(", "))));
        }
        return r;
    }
    if (codigo == Opciones) return 0;
    switch (codigo & 7) {
    case AceptarCancelar: case ReintentarCancelar: case SiNoCancelar: return RespCancelar;
    case AbortarReintentarIgnorar: return RespAbortar;
    case SiNo: return RespNo;
    default: return RespAceptar;
    }
}

ResultadoEntrada Guionado::Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                                   bool enmascarada) {
    mostrados_.push_back({QStringLiteral("entrada"), pregunta, 0, titulo, predeterminado, enmascarada, HayTransaccionAbierta()});
    if (!entradas_.empty()) {
        auto r = entradas_.front();
        entradas_.pop_front();
        return r;
    }
    return {QString(), false};
}

QString Guionado::Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) {
    mostrados_.push_back({QStringLiteral("archivo"), titulo, guardar ? 1 : 0, carpeta, filtro, false, HayTransaccionAbierta()});
    if (!archivos_.empty()) {
        auto r = archivos_.front();
        archivos_.pop_front();
        return r;
    }
    return QString();
}

QString Guionado::Carpeta(const QString& titulo, const QString& carpetaInicial) {
    mostrados_.push_back({QStringLiteral("carpeta"), titulo, 0, carpetaInicial, QString(), false, HayTransaccionAbierta()});
    if (!archivos_.empty()) {
        auto r = archivos_.front();
        archivos_.pop_front();
        return r;
    }
    return QString();
}

// ---- desatendido

void Desatendido::Anotar(const QString& texto, bool error) const {
    // Los mensajes de la ventana cortan renglones con "\r": en la salida van de a uno por renglón.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // El registro de errores guarda errores: un aviso ("Proceso Realizado") va solo a la salida.
    if (error) {
        try {
            basError::GrabarErrores(t, 0, origen_, 0);
        } catch (...) {
        }
    }
    std::FILE* salida = error ? stderr : stdout;
    std::fprintf(salida, "%s\n", t.toLocal8Bit().constData());
    std::fflush(salida);
}

int Desatendido::Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) {
    const int icono = codigo == Opciones ? 0 : codigo & 112;
    Anotar(texto, icono == Critico || icono == Exclamacion);
    return Guionado::Mensaje(texto, codigo, titulo, opciones);
}

ResultadoEntrada Desatendido::Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                                      bool enmascarada) {
    Anotar(pregunta + QStringLiteral(" (sin respuesta: un trabajo de la línea de comandos no pregunta)"), true);
    return Guionado::Entrada(pregunta, titulo, predeterminado, enmascarada);
}

QString Desatendido::Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) {
    Anotar(titulo + QStringLiteral(" (sin archivo elegido: un trabajo de la línea de comandos no pregunta)"), true);
    return Guionado::Archivo(titulo, carpeta, filtro, guardar);
}

QString Desatendido::Carpeta(const QString& titulo, const QString& carpetaInicial) {
    Anotar(titulo + QStringLiteral(" (sin carpeta elegida: un trabajo de la línea de comandos no pregunta)"), true);
    return Guionado::Carpeta(titulo, carpetaInicial);
}

} // namespace Dialogos
