// El documento de actualización de la base (firmado por el servidor de actualizaciones), como lo lee
// la ventana de utilidades después de verificar su firma: sus comandos (FrmUtilerias::PartirComandos)
// y su versión (FrmUtilerias::VersionDocumento), los dos por XmlSeguro. Un documento que no se lee
// dice por qué y no da ningún comando ni versión; uno que se lee no trae comandos vacíos.
#include "Objetivo.h"
#include "core/principal/FrmUtilerias.h"

ERP_OBJETIVO(documento_actualizacion) {
    const QByteArray documento = Fuzz::Bytes(datos, largo);
    QString error;
    const QStringList comandos = FrmUtilerias::PartirComandos(documento, &error);
    const QString version = FrmUtilerias::VersionDocumento(documento);
    if (!error.isEmpty() && (!comandos.isEmpty() || !version.isEmpty()))
        Fuzz::Falla("documento_actualizacion", QStringLiteral("un documento que no se lee dio comandos o versión: ") + error);
    for (const QString& c : comandos)
        if (c.trimmed().isEmpty()) Fuzz::Falla("documento_actualizacion", QStringLiteral("un comando vacío"));
    return 0;
}
