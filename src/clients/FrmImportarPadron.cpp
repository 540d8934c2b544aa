#include "clients/FrmImportarPadron.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace {

FrmImportarPadron::ImportacionFacturacion& FacturacionImportarPadron() {
    static FrmImportarPadron::ImportacionFacturacion f;
    return f;
}

} // namespace

ERP_REGISTRAR {
    basPadron::RegistrarHerramienta(QStringLiteral("FrmImportarPadron"), true, [] { return new FrmImportarPadron(); });
    // La misma ventana para las cuotas de la aseguradora, con su título: se abre por su nombre desde
    // la caja de comandos de las herramientas, con los derechos de la importación del padrón. Lleva
    // ese nombre: abierta, no es la que se trae al frente cuando se pide la del padrón.
    basPadron::RegistrarHerramienta(QStringLiteral("FrmImportarCuotas"), true, []() -> QWidget* {
        auto* f = new FrmImportarPadron();
        f->setObjectName(QStringLiteral("FrmImportarCuotas"));
        f->setWindowTitle(FrmImportarPadron::TituloCuotas);
        return f;
    });
}

const QString FrmImportarPadron::TituloPadron = QStringLiteral("Importar Padron Clientes");
const QString FrmImportarPadron::TituloFacturacion = QStringLiteral("Importar facturación");
const QString FrmImportarPadron::TituloSancor = QStringLiteral("Importe facturación Sancor");
const QString FrmImportarPadron::TituloCuotas = QStringLiteral("Importar cuotas de la aseguradora");

void FrmImportarPadron::SetImportarFacturacion(ImportacionFacturacion f) { FacturacionImportarPadron() = std::move(f); }

FrmImportarPadron::FrmImportarPadron(QWidget* padre)
    : FrmArchivoPadron(QStringLiteral("FrmImportarPadron"), TituloPadron, 5400, 2340, QStringLiteral("Importar"),
                       [this] { Importar(); }, padre) {
    Etiqueta(QStringLiteral("lblData"), 0, QStringLiteral("Fecha de Importación"), 240, 360, 2000);
    DTPdata[0] = Fecha(QStringLiteral("DTPdata"), 0, 2400, 360);
    Pie(1080);
}

void FrmImportarPadron::Importar() {
    const QString titulo = windowTitle();
    // Los derechos los pide el usuario que ingresó al pulsar (la ventana pudo abrirla otro antes de
    // "Cerrar Cesión"), antes de pedir el archivo: el de la ventana y, para el padrón y las cuotas, el
    // de modificar el padrón, el mismo que pide la ventana al abrirse. La facturación pide el suyo.
    const bool cuotas = titulo == TituloSancor || titulo == TituloCuotas;
    const QString accion = titulo == TituloFacturacion ? QStringLiteral("importar la facturación")
                         : cuotas                      ? QStringLiteral("importar las cuotas")
                                                       : QStringLiteral("importar el padrón");
    basUsuarios::ExigirDerecho(accion, this);
    if (titulo != TituloFacturacion) basUsuarios::ExigirDerecho(accion, basPadron::MenuPadron);
    const ImportacionFacturacion& facturacion = FacturacionImportarPadron();
    if (titulo == TituloFacturacion && !facturacion) {
        basUsuarios::MostrarMensaje(QStringLiteral("Esta opción todavía no está disponible"), Dialogos::Informacion);
        return;
    }
    const QString archivo = Dialogos::Archivo(titulo, basGeneral::AppPath(),
                                              QStringLiteral("Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*"));
    if (archivo.isEmpty()) return;
    PB[0]->setValue(0);
    clientes_->Avance = Avance();
    if (titulo == TituloFacturacion) {
        // La carpeta del archivo elegido, con su separador al final; la importación avisa cómo terminó.
        facturacion(QDir::toNativeSeparators(QFileInfo(archivo).absolutePath()) + QDir::separator(), DTPdata[0]->date(),
                    clientes_->Avance);
        return;
    }
    const bool hecho = cuotas ? clientes_->ImportarPadronClientesSancor(archivo) : clientes_->ImportarPadronClientes(archivo);
    if (!hecho) return;
    basUsuarios::MostrarMensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
    close();
}
