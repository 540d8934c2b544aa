#pragma once
// FrmSubregistro: la ventana de mantenimiento de los subregistros de una parte (contactos,
// integrantes, campos, cuentas bancarias, referencias, domicilios). Es la pantalla de la plantilla
// (FrmMantenimiento) sobre una clase de subregistro (clsSubregistro), limitada a la parte que le
// pide el padrón; cada ventana concreta es su definición (controles, consultas), su clase y lo
// que tiene de distinto.
//
// Pedido del padrón (VentanaSubregistro::PedidoPadron): queda en lngFiltro, strCampoFiltro y la
// variable de la fila (IdPedido: lngContactoId, lngSocioId, ...) y se aplica una sola vez, cuando
// la ventana ya está ligada (en su primera activación o, si ya estaba abierta, al llegar):
//  - el filtro llega a la clase antes de mostrar la primera fila y de cargar la grilla: desde el
//    principio se ven solo las filas de la parte (un pedido de otra parte cambia el filtro y
//    vuelve a cargar la grilla);
//  - con una fila, la carga y la edita; sin fila, empieza una nueva para la parte: el cuadro
//    "Razón Social" muestra la parte, deshabilitado, y la fila lleva su ClienteId;
//  - si había una fila a medio escribir, un pedido distinto pasa por "&Cancelar" (con su
//    pregunta); si el usuario sigue escribiendo, el pedido no se aplica. El mismo pedido que ya
//    se está haciendo solo trae la ventana al frente;
//  - volver a activar la ventana (pasar a otra y volver) no pulsa nada.
// Derechos: la abre quien tiene el padrón (su fábrica, basPadron::RegistrarVentana); agregar,
// editar y borrar piden además el derecho de edición del padrón (basPadron::DerechoEdicion): sin
// él esos botones no se ven. Sin parte (abierta por su nombre desde las utilidades) solo consulta.
// Grilla: anchos 825, 4815 y 2865 al abrir; 825 y 2000 para las columnas 1 a 4 después de grabar.
// Al cerrarse, abierta con una parte, deja el nombre de su tabla en strRecargar del padrón que
// la pidió (si sigue abierto): el padrón recarga esa grilla en su próxima activación.
//
// Una ventana nueva de subregistro:
//   class FrmClientesContactos : public FrmSubregistro {
//   public:
//       FrmClientesContactos() : FrmSubregistro(clsClientesContactos::Definicion()) {}
//       qint64 lngContactoId = 0;
//   protected:
//       qint64& IdPedido() override { return lngContactoId; }
//       std::unique_ptr<IRegistro> CrearClase() override { return std::make_unique<clsClientesContactos>(); }
//   };
//   ERP_REGISTRAR { FrmSubregistro::Registrar<FrmClientesContactos, clsClientesContactos>("FrmClientesContactos"); }
// Los cuadros de búsqueda (TxtBuscar) buscan en la tabla de su dataMember por su columna: la
// definición del control da la tabla ({"Banco", Control::Busqueda, "BancoId", "Bancos", ...}).
#include "clients/VentanaSubregistro.h"
#include "clients/basPadron.h"
#include "clients/clsSubregistro.h"
#include "core/abm/FrmMantenimiento.h"
#include "platform/Grilla.h"
#include <QPointer>

class FrmSubregistro : public FrmMantenimiento, public VentanaSubregistro {
    Q_OBJECT
public:
    explicit FrmSubregistro(const DefinicionSubregistro& d, QWidget* padre = nullptr);
    ~FrmSubregistro() override;

    /// La parte a la que se limita la ventana (su ClienteId; 0 = ninguna: solo consulta).
    qint64 lngFiltro = 0;
    /// La columna del filtro ("ClienteId").
    QString strCampoFiltro;

    void PedidoPadron(qint64 lngFiltro, const QString& strCampoFiltro, qint64 lngId, FrmClientes* padron) override;

    /// La clase de subregistro de la ventana (nullptr hasta la primera activación).
    clsSubregistro* ClaseSubregistro() const;

    /// Registra la ventana por su nombre (gobernada por el padrón) y la carga de la grilla de su
    /// tabla en el padrón.
    template <typename Ventana, typename Clase>
    static void Registrar(const QString& nombre) {
        basPadron::RegistrarVentana(nombre, [] { return new Ventana(); });
        basPadron::Grillas().Registrar(Clase().TablaName(), [](Grilla& grilla, qint64 clienteId) {
            Clase c;
            c.Cargar_Grilla(&grilla, clienteId);
        });
    }

protected:
    /// La variable de la fila a editar del pedido (0 = una fila nueva).
    virtual qint64& IdPedido() = 0;

    void AntesDeLigar() override;
    void MostrarPrimeraFila() override;
    void DespuesDeActivar() override;
    void AnchosGrilla(bool recarga) override;
    void NuevaFila() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    void AlCerrar() override;
    void showEvent(QShowEvent* e) override;

    /// La parte del filtro en el cuadro "Razón Social" (su nombre, y su id en el Tag) y en la fila;
    /// el cuadro queda deshabilitado.
    void getNombreFiltro();
    /// ¿Puede agregar, editar y borrar? Con una parte y el derecho de edición del padrón.
    bool PuedeEditar() const;

private:
    void PasarFiltro();
    void AplicarPedido();
    void AplicarDerechos();
    /// ¿El pedido es lo que la ventana ya está haciendo (agregar para la parte, editar la fila)?
    bool PedidoEnCurso();

    QPointer<FrmClientes> padron_;
    bool ligada_ = false;      // la primera activación ya ligó la ventana
    bool pendiente_ = false;   // un pedido espera la primera activación
    qint64 filtroClase_ = 0;   // el filtro que tiene la clase
};
