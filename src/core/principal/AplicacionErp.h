#pragma once
// La aplicación de ventanas del programa: ninguna excepción cruza el bucle de eventos (se
// reporta con basError::ManejarError) y una transacción que quedó abierta al terminar el
// evento que la abrió se deshace y se anota.
#include <QApplication>

class AplicacionErp : public QApplication {
    Q_OBJECT
public:
    AplicacionErp(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
    /// Prepara el entorno común a la aplicación de ventanas y a los trabajos desatendidos
    /// (nombre de la aplicación, formatos, tipos registrados).
    static void PrepararEntorno();
    /// Instala las traducciones al castellano de los diálogos y menús propios de Qt (paquete
    /// qt6-translations-l10n); false si no están en el equipo (quedan en inglés).
    static bool CargarTraducciones();
private:
    int profundidad_ = 0;
};

/// Ámbito de un trabajo desatendido: al salir deshace la transacción que haya quedado abierta.
class AmbitoTrabajo {
public:
    explicit AmbitoTrabajo(QString nombre) : nombre_(std::move(nombre)) {}
    ~AmbitoTrabajo();
private:
    QString nombre_;
};
