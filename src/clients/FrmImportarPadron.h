#pragma once
// FrmImportarPadron ("Importar Padron Clientes"): la importación de archivos al padrón. No tiene
// ítem del menú: la abre su nombre desde la caja de comandos de las utilidades, con el derecho de
// mnuHerramientas y el de modificar el padrón (importar reemplaza el padrón entero).
//
// "Importar" pide el archivo y elige la importación por el título de la ventana (quien la abre
// puede cambiarlo antes de mostrarla: basPadron::AbrirVentana, setWindowTitle,
// basPadron::MostrarVentana):
//   "Importar facturación"        la facturación de energía del módulo de IVA, con la carpeta del
//                                 archivo elegido y la fecha; la registra ese módulo
//                                 (SetImportarFacturacion) y avisa ella misma cómo terminó; sin
//                                 ella, "Esta opción todavía no está disponible".
//   "Importe facturación Sancor"  las cuotas de la aseguradora (clsClientes::ImportarPadronClientesSancor).
//   "Importar cuotas de la aseguradora"  lo mismo: el título con que la abre su segundo nombre,
//                                 FrmImportarCuotas (caja de comandos, los derechos de esta ventana),
//                                 que es también el nombre de la ventana abierta.
//   cualquier otro (el suyo)      el padrón (clsClientes::ImportarPadronClientes).
// Cuando el padrón o las cuotas quedaron grabados: "Proceso realizado" y la ventana se cierra. Una
// falla se informa y la ventana queda abierta. Al pulsar, antes de pedir el archivo, los derechos del
// usuario que ingresó entonces: el de la ventana y, salvo la facturación, el de modificar el padrón.
#include "clients/FrmArchivoPadron.h"
#include <QDate>
#include <array>
#include <functional>

class QDateEdit;

class FrmImportarPadron : public FrmArchivoPadron {
    Q_OBJECT
public:
    explicit FrmImportarPadron(QWidget* padre = nullptr);

    static const QString TituloPadron;        // "Importar Padron Clientes"
    static const QString TituloFacturacion;   // "Importar facturación"
    static const QString TituloSancor;        // "Importe facturación Sancor"
    static const QString TituloCuotas;        // "Importar cuotas de la aseguradora" (FrmImportarCuotas)

    /// La importación de la facturación de energía: la carpeta de los archivos (terminada en el
    /// separador), la fecha de la importación y el avance de la barra (0 a 100).
    using ImportacionFacturacion =
        std::function<void(const QString& carpeta, const QDate& fecha, const std::function<void(int)>& avance)>;
    static void SetImportarFacturacion(ImportacionFacturacion f);

    /// "Importar" (sin el manejo de errores: una falla llega al llamador).
    void Importar();

    std::array<QDateEdit*, 1> DTPdata{};     // "Fecha de Importación"
    // CmdData(1) "Importar", CmdData(2) "Salir" y la barra PB(0): FrmArchivoPadron.
};
