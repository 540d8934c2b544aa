#pragma once
// TransferenciaInet: el control de transferencias por Internet de la ventana de herramientas
// (Form1.Inet1), sobre la subida por FTP del programa (basWeb::SubirFtp). Toma la dirección, el
// usuario y la clave de un servidor FTP y corre las operaciones "CD <carpeta>" y
// "Put <archivo local> <nombre remoto>"; avisa cada cambio de estado con su número (los de
// siempre: 0 "icNada" ... 12 "icResponseCompleted"). Mientras sube, las ventanas siguen andando.
#include <QObject>
#include <QString>

class TransferenciaInet : public QObject {
    Q_OBJECT
public:
    enum Estado {
        icNada = 0, icHostResolvingHost, icHostResolved, icConnecting, icConnected, icRequesting, icRequestSent,
        icReceivingResponse, icResponseReceived, icDisconnecting, icDisconnected, icError, icResponseCompleted
    };
    explicit TransferenciaInet(QObject* padre = nullptr);

    QString URL, UserName, Password;
    /// Segundos máximos de una subida.
    int RequestTimeout = 60;

    /// Corre una operación ("CD carpeta", "Put local remoto"); `url` vacía = la de URL.
    void Execute(const QString& url, const QString& operacion);
    bool StillExecuting() const { return ocupado_; }
    /// Descripción de la última falla (vacía si no hubo).
    QString ResponseInfo() const { return error_; }
    /// Nombre de un estado ("icConnecting"); vacío si no es uno de los conocidos.
    static QString NombreEstado(int estado);

signals:
    void StateChanged(int estado);

private:
    void Estado_(int e) { emit StateChanged(e); }
    QString carpeta_;
    QString error_;
    bool ocupado_ = false;
};
