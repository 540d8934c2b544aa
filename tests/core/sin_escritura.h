#pragma once
// Una base donde no se puede escribir, también para root (las pruebas corren como root en CI).
// SQLite: la carpeta de datos queda inmutable (chattr +i): los archivos se leen y toda escritura
// falla al crear el diario de la transacción, como en una carpeta de solo lectura.
// PostgreSQL: el servidor rechaza la escritura en la tabla dada con su código de permiso denegado
// (42501), como a un usuario sin ese permiso (el usuario de las pruebas es superusuario).
#include "core/datos/basConexiones.h"
#include <QProcess>
#include <QString>

class SinEscritura {
public:
    SinEscritura(bool pg, const QString& carpeta, const QString& base, const QString& tabla) : carpeta_(carpeta) {
        if (pg) {
            basConexiones::EjecutarDirecto(
                QStringLiteral("CREATE OR REPLACE FUNCTION sin_permiso() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'permission denied for table %1' USING ERRCODE = '42501'; "
                               "END $$ LANGUAGE plpgsql")
                    .arg(tabla.toLower()),
                {}, base);
            basConexiones::EjecutarDirecto(QStringLiteral("CREATE TRIGGER sin_permiso BEFORE INSERT OR UPDATE OR DELETE ON %1 "
                                                          "FOR EACH ROW EXECUTE FUNCTION sin_permiso()")
                                               .arg(tabla),
                                           {}, base);
            lista_ = true;
            return;
        }
        lista_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), carpeta_}) == 0;
        inmutable_ = lista_;
    }
    ~SinEscritura() {
        if (inmutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), carpeta_});
    }
    SinEscritura(const SinEscritura&) = delete;
    SinEscritura& operator=(const SinEscritura&) = delete;
    /// false: el sistema de archivos no admite chattr +i (la prueba se saltea).
    bool Lista() const { return lista_; }

private:
    QString carpeta_;
    bool lista_ = false, inmutable_ = false;
};
