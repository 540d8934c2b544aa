// Las palabras de la caja de comandos de la rendición de sucursales (derecho del ítem mnuMovCaja):
//   RENDICION_EXPORTAR          en la sucursal: el juego de archivos por tabla de los movimientos sin rendir
//   RENDICION_EXPORTAR_CENTRO   en la sucursal: el archivo por secciones (segundo grupo de sucursales)
//   RENDICION_IMPORTAR          en la casa central: número y fecha de la rendición; lee el juego de archivos
//   RENDICION_IMPORTAR_CENTRO   en la casa central: número; lee el archivo por secciones
// Corren dentro de la ventana de progreso ("Cancelar" no marca ni importa nada) y avisan lo hecho.
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/principal/Palabras.h"
#include "platform/ArchivoSeparado.h"
#include "treasury/clsCajas.h"
#include <QDir>

namespace {

const QString ItemRendicion = QStringLiteral("mnuMovCaja");

void AvisarExportacionRendicion(const clsCajas::InformeRendicion& r) {
    QStringList archivos;
    for (const QString& a : r.archivos) archivos << QDir::toNativeSeparators(a);
    // El archivo no tiene escape: lo que no entra tal cual en un campo se cambió, y se dice dónde.
    const QString aviso = ArchivoSeparado::Cambios{r.camposCambiados, r.filasCambiadas}.Aviso();
    const QString cambios = aviso.isEmpty() ? QString() : QStringLiteral("\n\n") + aviso;
    Dialogos::Mensaje(QStringLiteral("Rendición %1 exportada: %2 movimientos.%3\n\n%4")
                          .arg(r.numero)
                          .arg(r.movimientos)
                          .arg(cambios, archivos.join('\n')),
                      Dialogos::Informacion);
}

void AvisarImportacionRendicion(const clsCajas::InformeRendicion& r, const QDate& fecha) {
    Dialogos::Mensaje(QStringLiteral("Rendición %1 importada con fecha %2: %3 movimientos.")
                          .arg(r.numero)
                          .arg(fecha.toString(QStringLiteral("dd/MM/yyyy")))
                          .arg(r.movimientos),
                      Dialogos::Informacion);
}

} // namespace

ERP_REGISTRAR {
    Palabras::RegistrarLarga(QStringLiteral("RENDICION_EXPORTAR"), ItemRendicion, {}, [](const Palabras::Respuestas&, Progreso& p) {
        clsCajas cajas;
        if (cajas.ExportarRendicion(&p)) AvisarExportacionRendicion(cajas.informeRendicion);
    });
    Palabras::RegistrarLarga(QStringLiteral("RENDICION_EXPORTAR_CENTRO"), ItemRendicion, {}, [](const Palabras::Respuestas&, Progreso& p) {
        clsCajas cajas;
        if (cajas.ExportarRendicionCentro(&p)) AvisarExportacionRendicion(cajas.informeRendicion);
    });
    Palabras::RegistrarLarga(QStringLiteral("RENDICION_IMPORTAR"), ItemRendicion,
                             {Palabras::Entero(QStringLiteral("Número de rendición")), Palabras::Fecha(QStringLiteral("Fecha de la rendición"))},
                             [](const Palabras::Respuestas& r, Progreso& p) {
                                 clsCajas cajas;
                                 qint64 n = r.Entero(0);
                                 QDate fecha = r.Fecha(1);
                                 if (cajas.ImportarRendicion(n, fecha, &p)) AvisarImportacionRendicion(cajas.informeRendicion, fecha);
                             });
    Palabras::RegistrarLarga(QStringLiteral("RENDICION_IMPORTAR_CENTRO"), ItemRendicion,
                             {Palabras::Entero(QStringLiteral("Número de rendición"))}, [](const Palabras::Respuestas& r, Progreso& p) {
                                 clsCajas cajas;
                                 qint64 n = r.Entero(0);
                                 QDate fecha;
                                 if (cajas.ImportarRendicionCentro(n, fecha, &p)) AvisarImportacionRendicion(cajas.informeRendicion, fecha);
                             });
}
