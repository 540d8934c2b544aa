/*
 * Talks to the fiscal printer's spooler through files: a request is written locally, copied to the
 * spool folder and, for the drawer state, answered in another file. The drawer, status and daily
 * closing operations only compose the content, and all of them go out through Enviar and
 * EnviarBytes. The folders come from RutaFiscal and CarpetaFiscal, which have to be loaded before
 * anything is sent, as DelUsuario does from the user's options.
 */
#include "invoicing/SpoolerFiscal.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
QString Unir(const QString& carpeta, const QString& nombre) { return QDir(carpeta).filePath(nombre); }
} // namespace

SpoolerFiscal SpoolerFiscal::DelUsuario() {
    SpoolerFiscal s;
    s.RutaFiscal = basFunciones::OpcionUsuario(42).trimmed();
    s.CarpetaFiscal = basFunciones::OpcionUsuario(46).trimmed();
    return s;
}

// The two parts are joined as they are, so the separator between them has to come in one of the
// options.
QString SpoolerFiscal::CarpetaSpool() const { return basGeneral::RutaLocal(RutaFiscal + CarpetaFiscal); }

QString SpoolerFiscal::ArchivoRespuesta() const {
    return Unir(basGeneral::RutaLocal(RutaFiscal + QStringLiteral("rfiscal")), QStringLiteral("STATUS.ANS"));
}

// Every line, the last one included, ends in CR LF, and the text is encoded in code page 1252.
void SpoolerFiscal::Enviar(const QString& preparado, const QString& nombre, const QStringList& lineas) const {
    QByteArray bytes;
    for (const QString& l : lineas) bytes += CodigoPagina::Codificar(l, 1252) + QByteArrayLiteral("\r\n");
    EnviarBytes(preparado, nombre, bytes);
}

void SpoolerFiscal::EnviarBytes(const QString& preparado, const QString& nombre, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(preparado).absolutePath());
    QFile f(preparado);
    // A short write counts as a failure, and the flush brings out pending write errors before the
    // file is copied.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw ErrorErp::Negocio(QStringLiteral("No se pudo escribir el archivo %1").arg(preparado));
    f.close();
    const QString carpeta = CarpetaSpool();
    if (!QFileInfo(carpeta).isDir())
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la carpeta de la impresora fiscal %1").arg(carpeta));
    // La copia reemplaza el pedido anterior del mismo nombre: se copia a un nombre provisorio que
    // el spooler no mira y se renombra, para que nunca vea un pedido a medio copiar.
    const QString destino = Unir(carpeta, nombre), provisorio = destino + QStringLiteral(".tmp~");
    // QFile::copy does not overwrite, so a provisional file left by an interrupted send would
    // block this one.
    QFile::remove(provisorio);
    if (!QFile::copy(preparado, provisorio))
        throw ErrorErp::Negocio(QStringLiteral("No se pudo copiar %1 a %2").arg(preparado, carpeta));
    // QFile::rename does not replace an existing file either, so the previous request is removed
    // first.
    QFile::remove(destino);
    if (!QFile::rename(provisorio, destino)) {
        QFile::remove(provisorio);
        throw ErrorErp::Negocio(QStringLiteral("No se pudo copiar %1 a %2").arg(preparado, carpeta));
    }
}

void SpoolerFiscal::AbrirCajon() const {
    Enviar(Unir(Entorno::CarpetaDatos(), QStringLiteral("cajon.erp")), QStringLiteral("cajon.erp"), {QString(QChar(123))});
}

bool SpoolerFiscal::CajonCerrado() const {
    const QString respuesta = ArchivoRespuesta();
    // 1. La respuesta de un pedido anterior se borra antes de pedir.
    if (QFile::exists(respuesta)) {
        QFile::remove(respuesta);
        for (int i = 0; i < 9 && QFile::exists(respuesta); ++i) QFile::remove(respuesta);
    }
    // 2. El pedido.
    Enviar(Unir(Entorno::CarpetaDatos(), QStringLiteral("status.erp")), QStringLiteral("status.erp"), {QString(QChar(42))});
    // 3. Diez miradas, con un segundo entre una y otra.
    const auto pausa = Pausa ? Pausa : std::function<void(double)>(&clsFacturador::DELAY);
    // Waits ten seconds at most and stops as soon as the file appears. Pausa, when set, replaces
    // the real wait.
    for (int i = 0; i < 10 && !QFile::exists(respuesta); ++i) pausa(1.0);
    // 4. La primera línea.
    QFile f(respuesta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorErp::Negocio(QStringLiteral("La impresora fiscal no respondió el estado del cajón (%1)").arg(respuesta));
    // Solo el principio de la primera línea: un archivo sin saltos no se lee entero.
    const QString linea = CodigoPagina::Decodificar(f.readLine(4096), 1252).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return RespuestaCerrado(linea);
}

void SpoolerFiscal::CierreDiario(QChar tipo) const {
    Enviar(Unir(Entorno::CarpetaDatos(), QStringLiteral("fiscal.txt")), QStringLiteral("fiscal.txt"),
           {QStringLiteral("9") + QChar(28) + tipo});
}

// Only the third and fourth characters count: "AB00" gives true and "AB01" false. An empty line
// gives false.
bool SpoolerFiscal::RespuestaCerrado(const QString& linea) {
    const QString cuatro = linea.left(4);
    return cuatro.right(2) == QLatin1String("00");
}
