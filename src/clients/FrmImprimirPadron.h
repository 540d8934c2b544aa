#pragma once
// FrmImprimirPadron ("Impresión de Padrones"): la pantalla de los listados del padrón. La abre
// el botón "&Imprimir Padrón" del padrón (o su nombre, con el derecho de mnuPadron). Cuatro
// listas (categoría o rango; promotor, zona, vendedor o rubro; ramo o localidad; sublista de
// precios), seis opciones de un solo grupo (el orden por cuenta o por nombre, o uno de los
// listados especiales) e "Imprimir", que llama a los listados de clsClientes.
//
// Lo que ofrece depende de la instalación (opciones, todas apagadas por omisión; la primera que
// esté encendida de las cuatro primeras manda):
//   RangosDeCuentas           la primera lista son los rangos de cuentas (Rangos) y nada más.
//   PadronAfiliados           categorías y promotores (secciones) con las cuatro opciones de los
//                             afiliados: los dos padrones de la obra social, "Listado para QERVA"
//                             y "Listado por Actividad".
//   ListadoPorZona            categorías y zonas (secciones); con ListadoConListaDePrecios,
//                             también "Clientes por Provincia", "Listado por Localidad", las
//                             localidades y las sublistas de precios (ListadoSinSubListas: solo
//                             "-- T O D O S --").
//   ListadoPorRubro           categorías, rubros (con la etiqueta "Zona") y ramos de actividad.
//   las demás                 categorías, vendedores, "Clientes por Provincia", "Listado por
//                             Localidad" y las localidades; SoloResponsablesInscriptos agrega
//                             "Solo Responsables Inscriptos".
//
// "Listado para QERVA" imprime la lista de afiliados de la facturación: la rutina "ListaAfiliados"
// de basPadron::Rutinas(), que registra ese módulo; sin ella, "Esta opción todavía no está
// disponible".
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsClientes;

class FrmImprimirPadron : public QWidget {
    Q_OBJECT
public:
    explicit FrmImprimirPadron(QWidget* padre = nullptr);
    ~FrmImprimirPadron() override;

    /// "Imprimir" (sin el manejo de errores: una falla llega al llamador).
    void Imprimir();

    std::array<QComboBox*, 4> cmbdata{};    // categoría, segunda lista, ramo o localidad, sublista
    std::array<QLabel*, 4> lblData{};       // sus etiquetas
    std::array<QRadioButton*, 6> Opdata{};
    std::array<QPushButton*, 3> CmdData{};  // 1 "Imprimir", 2 "Salir"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LlenarListas();
    /// Pone una debajo de la otra las listas y las opciones que se ven.
    void Acomodar();
    /// La lista de las localidades de las partes ("Localidad").
    void ListaLocalidades();

    std::unique_ptr<clsClientes> clientes_;
    bool localidades_ = false;   // la tercera lista tiene las localidades
    bool centrada_ = false;
};
