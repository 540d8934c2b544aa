// La entrega de un comprobante en PDF: escribir las páginas de un reporte armado y mandar el archivo a
// un celular (subida al servidor de documentos y enlace del servicio de mensajes con el texto).
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/base/basWeb.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basEnviosComprobantes.h"
#include "reports/PaginasReporte.h"
#include "reports/basExportarReporte.h"
#include <QDir>
#include <QFileInfo>

using namespace basEnviosComprobantes;

// Writes an assembled report to a PDF file and shares such a file through a messaging link.
// ExportarPDF needs an existing folder and a report with pages, and judges success by the file
// found on disk. EnviarEnlaceMensaje uploads a given file first and only then builds and opens the
// link, so a failed upload stops it. The two do not call each other; the caller carries the path
// from one to the other.
bool clsFacturador::ExportarPDF(const Reportes::DocumentoPaginas& Report, const QString& Destino, const QString& NombreArchivo) {
    if (!QDir(Destino).exists()) {
        Dialogos::Mensaje(QStringLiteral("Rcuerde crear la carpeta FacturasPDF"), Dialogos::Critico);
        return false;
    }
    // Plain concatenation, so Destino must already end in a separator: "docs" and "a.pdf" would
    // give "docsa.pdf".
    const QString archivo = Destino + NombreArchivo;
    try {
        if (Report.paginas.empty()) return false;
        basExportarReporte::Filtro f = basExportarReporte::FiltroDelServidor(basExportarReporte::Formato::PDF, archivo);
        f.versionAcrobat = 1;
        f.calidadImagenes = 25;
        f.fuentesNoIncluidas.clear();
        basExportarReporte::Escribir(Report, f);
    } catch (...) {
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | clsFacturador.ExportarPDF"), 0);
        return false;
    }
    // Finishing without an exception is not enough; the result is true only if a regular file with
    // content is there.
    const QFileInfo escrito(archivo);
    return escrito.isFile() && escrito.size() > 0;
}

bool clsFacturador::EnviarEnlaceMensaje(const QString& NombreArchivo, const QString& RutaArchivo, const QString& NroCelu,
                                        const QString& NombreReporte) {
    // Only the length is tested, and a number of any other length ends silently, before anything
    // is uploaded.
    if (NroCelu.size() != 10) return false;
    basWeb::SubidaFtp s;
    s.servidor = Valor("ServidorFtpDocumentos");
    s.usuario = Valor("UsuarioFtpDocumentos");
    s.password = ValorSellado("ClaveFtpDocumentos");
    s.carpeta = QStringLiteral("/public_html/DocsPDF");
    s.archivo = RutaArchivo;
    s.nombre = NombreArchivo;
    s.segundos = 60;
    const basWeb::Respuesta r = basWeb::SubirFtp(s);
    if (!r.completa) {
        Dialogos::Mensaje(QStringLiteral("No se pudo enviar el archivo: ") + r.error, Dialogos::Critico);
        return false;
    }
    QString texto = QStringLiteral("Envío reporte ") + NombreReporte + QStringLiteral("  ");
    // Only names starting with Ftp_ get a download link; for others the text goes without one. The
    // DocsPDF segment has to agree with the upload folder set above.
    if (NombreArchivo.startsWith(QStringLiteral("Ftp_")))
        texto += QStringLiteral(" Adjunto link de descarga ") + QStringLiteral("http://") + Valor("ServidorDescargaDocumentos") +
                 QStringLiteral("/DocsPDF/") + NombreArchivo;
    texto += QStringLiteral(" *") + (HaySistema() ? Sistema().Empresa : QString()) +
             QStringLiteral("*     _Este mensaje es generado de manera automática desde ") + Valor("WebProveedor") + QStringLiteral("_");
    const QString enlace = EnlaceMensaje(NroCelu, texto);
    if (enlace.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("Falta la dirección del servicio de mensajes en la configuración de la instalación"), Dialogos::Critico);
        return false;
    }
    // True reports that the link was opened, not that the message was sent.
    return basWeb::AbrirEnlace(enlace);
}
