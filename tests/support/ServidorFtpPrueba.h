#pragma once
// Un servidor FTP mínimo para las pruebas de la subida de documentos: escucha en 127.0.0.1 (puerto
// libre), atiende una conexión por vez en su propio hilo, en modo pasivo, y guarda lo que recibió.
// Habla USER, PASS, PWD, CWD, TYPE, EPSV, PASV, STOR y QUIT. Sin TLS.
//
//   ServidorFtpPrueba ftp({});
//   ... subir a "127.0.0.1:" + QString::number(ftp.Puerto()) ...
//   EXPECT_EQ(ftp.Archivos().at(0).carpeta, "/public_html/DocsPDF");
#include "ServidorLoopback.h"
#include <QByteArray>
#include <QString>
#include <mutex>
#include <vector>

class ServidorFtpPrueba : public ServidorLoopback {
public:
    struct Opciones {
        QString usuario, password;   // vacío = acepta cualquier ingreso
        bool rechazarArchivos = false;   // contesta 553 a STOR
    };
    struct Archivo {
        QString usuario;
        QString carpeta;   // la última a la que entró (CWD)
        QString nombre;
        QByteArray contenido;
    };

    explicit ServidorFtpPrueba(Opciones o);
    ~ServidorFtpPrueba();
    std::vector<Archivo> Archivos() const;

private:
    void conversar(int fd);

    Opciones o_;
    mutable std::mutex m_;
    std::vector<Archivo> archivos_;
};
