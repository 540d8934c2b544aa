/*
 * Turns an error into what the user sees, what a listener hears and what the log keeps.
 * ManejarError saves the error, clears override cursors and splits by number: business errors may
 * sound the printer, end the program or focus a field; timeouts get a fixed text; the rest are
 * shown with their details and appended to a log file picked from their origin. MensajeErrorADO is
 * a separate path that shows messages from its own table and logs nothing. The listener, session
 * data, printer command and saved error are process-wide and have no locking.
 */
#include "core/base/basError.h"
#include "core/base/ReporteErrores.h"
#include "core/base/Formato.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTextStream>
#include <QWidget>

namespace basError {
namespace {
ErrorErp g_guardado;
QString g_usuarioId, g_sucursal;
QString g_estacionAviso, g_comandoAviso;

// The position is the number Mensajes takes, so inserting or reordering entries changes the text
// of existing numbers: 11 is "Introduzca Valores Numéricos". The upper bound in Mensajes, 30, must
// follow the last entry.
const char* const Catalogo[] = {
    "Esta por Eliminar el Registro, Seguro de Continuar?",
    "Seguro de Salir?",
    "Los Datos se Editaron Exitosamente",
    "Los Datos se Grabaron Exitosamente",
    "Los Datos se Borraron Exitosamente",
    "Debe Grabar o Cancelar los Cambios Antes de Salir",
    "Opcion No Disponible",
    "Ingrese Datos, es Obligatorio el Campo: ",
    "Seguro de Cancelar?",
    "Esta Seguro de los Datos Ingresados?",
    "Valor NO Encontrado!",
    "Introduzca Valores Numéricos",
    "Imposible Grabar, Ya existe un Registro con Esos Valores:",
    "El Registro ya está Borrado Lógicamente",
    "Imposible Cancelar, Ingrese algún registro",
    "El Sistema no Tiene los Parámetros Configurados",
    "Fecha Incorrecta :",
    "Imposible Cerrar la Caja, ya que es la Principal",
    "Imposible Continuar, no hay :",
    "Montos de transferencia Incorrectos ",
    "El usuario no tiene asignado ningún permiso para este sistema",
    "Contraseña incorrecta",
    "Usuario Inexistente",
    "Debe ingresar el nombre de usuario",
    "Usuario Deshabilitado",
    "No es coincidente la nueva clave",
    "La contraseña no puede estar vacia",
    "La contraseña anterior no es válida",
    "El numero de cuenta ya existe",
    "El numero de contrato ya existe",
    "El numero de la carta de porte ya existe",
};

// El aviso sonoro de la impresora: un comando remoto configurado (apagado por omisión).
void avisarImpresora(const QString& sonido) {
    // Both values must be set for the sound to play. The process runs detached, so the error
    // message does not wait for it.
    if (g_estacionAviso.isEmpty() || g_comandoAviso.isEmpty()) return;
    QProcess::startDetached(g_comandoAviso, {g_estacionAviso, sonido});
}
} // namespace

namespace {
AlReportar& alReportar() {
    static AlReportar f;
    return f;
}
} // namespace

AlReportar SetAlReportar(AlReportar f) {
    AlReportar anterior = std::move(alReportar());
    alReportar() = std::move(f);
    return anterior;
}

void Reportado(qint64 numero, const QString& texto) {
    if (alReportar()) alReportar()(numero, texto);
}

void SetDatosRegistro(const QString& usuarioId, const QString& sucursal) {
    g_usuarioId = usuarioId;
    g_sucursal = sucursal;
}

void SetAvisoImpresora(const QString& estacion, const QString& comando) {
    g_estacionAviso = estacion;
    g_comandoAviso = comando;
}

// The mode is compared ignoring case, and a value other than G restores. There is one slot, so a
// later save replaces the earlier error.
void GuardarError(ErrorErp& e, const QString& modo) {
    if (modo.compare(QStringLiteral("G"), Qt::CaseInsensitive) == 0) g_guardado = e;
    else {
        e.Number = g_guardado.Number;
        e.Description = g_guardado.Description;
        e.Source = g_guardado.Source;
    }
}

QString Mensajes(int numero) {
    if (numero < 0 || numero > 30) return QString();
    return QString::fromUtf8(Catalogo[numero]);
}

// The notice travels in HelpContext, where AvisoDe reads it back, and campo travels as Source,
// which ManejarError uses to find the widget to focus.
ErrorErp AvisoError(Aviso aviso, const QString& texto, const QString& campo) {
    return ErrorErp(Err::Negocio, texto, campo, int32_t(aviso));
}

// The number in HelpContext wins; the text is searched only when that number is none of the four.
// So context 9002 gives ImpresoraBloqueada whatever the text says, while context 0 with "ha
// bloqueado" in any letter case gives the same result. The inconsistent-data text must equal
// TextoInconsistente exactly.
Aviso AvisoDe(const ErrorErp& e) {
    if (e.Number != Err::Negocio) return Aviso::Ninguno;
    switch (Aviso(e.HelpContext)) {
    case Aviso::ImpresoraSinHojas:
    case Aviso::ImpresoraBloqueada:
    case Aviso::DatosInconsistentes:
    case Aviso::ErrorCritico:
        return Aviso(e.HelpContext);
    default:
        break;
    }
    // Sin número: los textos con que llegan esos mensajes.
    const QString& d = e.Description;
    if (d.contains(QStringLiteral("La Impresora no tiene hojas para imprimir"))) return Aviso::ImpresoraSinHojas;
    if (d.toLower().contains(QStringLiteral("ha bloqueado"))) return Aviso::ImpresoraBloqueada;
    if (d == QLatin1String(TextoInconsistente)) return Aviso::DatosInconsistentes;
    if (d.contains(QStringLiteral("Error Critico"))) return Aviso::ErrorCritico;
    return Aviso::Ninguno;
}

void ManejarError(const QString& nombre, int linea) {
    ManejarError(Err::Actual(), nombre, linea);
}

void ManejarError(const ErrorErp& original, const QString& nombre, int linea) {
    ErrorErp e = original;
    GuardarError(e, QStringLiteral("G"));
    // Override cursors form a stack and each restore pops one, hence the loop. The cast skips this
    // when the running application is not a QApplication, as in a console process.
    if (QApplication::instance() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Restores number, description and source but not HelpContext, which e still carries from
    // original and AvisoDe reads next.
    GuardarError(e, QStringLiteral("R"));
    // Cada mensaje del reporte se avisa con el número del error a quien escucha. Lleva el título de
    // todos los mensajes del programa, el que le da la fachada (la empresa), no un nombre fijo.
    const auto mostrar = [&e](const QString& texto, int icono) {
        Reportado(e.Number, texto);
        Dialogos::Mensaje(texto, icono);
    };

    if (e.Number == Err::Negocio) {
        const Aviso aviso = AvisoDe(e);
        if (aviso == Aviso::ImpresoraSinHojas) avisarImpresora(QStringLiteral("FaltanHojas.wav"));
        else if (aviso == Aviso::ImpresoraBloqueada) avisarImpresora(QStringLiteral("ImpresoraBloqueada.wav"));
        mostrar(e.Description, Dialogos::Critico);
        if (aviso == Aviso::DatosInconsistentes) Entorno::Terminar(1);
        if (aviso == Aviso::ErrorCritico) {
            // Logged before the call that ends the program. The other business errors leave no log
            // entry.
            GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" / ") + nombre, linea);
            Entorno::Terminar(1);
        }
        // A business error carries in Source the field to focus; without an active window the
        // focus is not moved.
        if (!e.Source.isEmpty()) {
            QWidget* activa = QApplication::activeWindow();
            if (activa) PosicionarCampo(activa, e.Source);
        }
        return;
    }
    if (e.Number == Err::Tiempo) {
        mostrar(QStringLiteral("El servidor está ocupado!!,\rPor Favor, intentelo más tarde"), Dialogos::Informacion);
        return;
    }
    mostrar(QStringLiteral(" Error: ") + e.Description + QStringLiteral("\r Nº: ") + QString::number(e.Number) +
                QStringLiteral("\rOrigen: ") + e.Source + QStringLiteral(" / ") + nombre + QStringLiteral("\rLinea: ") +
                QString::number(linea),
            Dialogos::Informacion);
    // The joined origin also picks the file: a handler name containing frmComm sends the entry to
    // ErroresComm.log even if Source does not mention it, unless "nocturno" appears too.
    GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" / ") + nombre, linea);
}

// Searches all descendants and stops at the first match, ignoring case, even if that widget is
// disabled and gets no focus. dataField is read only when Tag is unset, so a widget whose Tag
// differs is not matched through its dataField.
void PosicionarCampo(QWidget* ventana, const QString& origen) {
    if (!ventana || origen.isEmpty()) return;
    try {
        const auto hijos = ventana->findChildren<QWidget*>();
        for (QWidget* w : hijos) {
            QVariant tag = w->property("Tag");
            if (!tag.isValid()) tag = w->property("dataField");
            if (!tag.isValid()) continue;
            if (tag.toString().compare(origen, Qt::CaseInsensitive) == 0) {
                if (w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    } catch (...) {
        ManejarError(QStringLiteral("bAs adodb.Error.PosicionarCampo"), 0);
    }
}

// The checks run in order, so an origin with both "nocturno" and "frmcomm" goes to Errores.log.
// For other origins, a file directly in the logs folder selects ErroresOnline.log; the WinNt file
// is used only while that folder holds none and the WinNt file already exists.
QString ArchivoErrores(const QString& origen) {
    const QString logs = Entorno::CarpetaLogs();
    const QString o = origen.toLower();
    // Las rutas fijas con letra de unidad ("c:\Sistema\Errores.log", ...) viven todas en la
    // carpeta de registros del programa.
    if (o.contains(QStringLiteral("nocturno"))) return logs + QStringLiteral("/Sistema/Errores.log");
    if (o.contains(QStringLiteral("frmcomm"))) return logs + QStringLiteral("/Sistema/ErroresComm.log");
    if (!QDir(logs).entryList(QDir::Files).isEmpty()) return logs + QStringLiteral("/ErroresOnline.log");
    const QString winnt = logs + QStringLiteral("/WinNt/System32/Errores.log");
    if (QFile::exists(winnt)) return winnt;
    // En Windows "ErroresOnLine.log" y "ErroresOnline.log" son el mismo archivo: acá también.
    return logs + QStringLiteral("/ErroresOnline.log");
}

void GrabarErrores(const QString& descripcion, qint64 numero, const QString& origen, int linea) {
    const QString ruta = ArchivoErrores(origen);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    // A log that cannot be opened is skipped silently, and the entry is lost.
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly)) return;
    const QString fecha = Formato::FechaHora(Entorno::Ahora());
    QString r;
    r += QStringLiteral("Fecha:") + fecha + QStringLiteral("\r\n");
    r += QStringLiteral("Descripción: ") + descripcion + QStringLiteral("\r\n");
    r += QStringLiteral("Número: ") + QString::number(numero) + QStringLiteral("\r\n");
    r += QStringLiteral("Origen: ") + origen + QStringLiteral("\t\tLinea: ") + QString::number(linea) + QStringLiteral("\r\n");
    r += QStringLiteral("Terminal: ") + Entorno::NombreEquipo() + QStringLiteral("   UsuarioId: ") + g_usuarioId +
         QStringLiteral("   Suc: ") + g_sucursal + QStringLiteral("\r\n");
    r += QStringLiteral("Usuario NT: ") + Entorno::UsuarioSO() + QStringLiteral("\t\tSistema: ") + Entorno::NombrePrograma() +
         QStringLiteral("\r\n");
    r += QStringLiteral("\r\n\r\n");
    f.write(r.toUtf8());
}

// Looks up HelpContext, not Number, by exact value; a context outside the table shows nothing and
// tells the listener nothing. On a match the listener still gets e.Number.
void MensajeErrorADO(const ErrorErp& e) {
    struct M { int ctx; const char* texto; const char* titulo; };
    static const M tabla[] = {
        {5003000, "Cadena de Longitud Cero", "Error"},
        {5003022, "El Valor Ingresado ya Existe, por favor Verifique", "Error de Clave Unica Grabar"},
        {5003219, "Operación Invalida", "Error"},
        {5003251, "Operación no Soportada", "Error"},
        {5003265, "Campo no Encontrado", "Error"},
        {5003421, "Error en Conversion de Tipo de Datos", "Error"},
        {50003001, "Argumentos Invalidos", "Error"},
        {50003021, "No hay registros den la Tabla", "Error"},
    };
    for (const auto& m : tabla)
        if (m.ctx == e.HelpContext) {
            Reportado(e.Number, QString::fromUtf8(m.texto));
            Dialogos::Mensaje(QString::fromUtf8(m.texto), Dialogos::Critico, QString::fromUtf8(m.titulo));
            return;
        }
}

} // namespace basError
