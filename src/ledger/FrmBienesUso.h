#pragma once
// FrmBienesUso ("Bienes de Uso"): la pantalla de mantenimiento de los bienes de uso sobre
// clsBienesUso, que abre el ítem "Gestión Bienes de Uso" (MNUGBU). Es la plantilla de
// mantenimiento, más grande, con:
//  - los datos del bien (código a la vista sin edición, nombre, rubro, subrubro, fecha de compra,
//    años de vida útil, valor de compra, coeficiente, años amortizados, saldo a amortizar, las
//    casillas "Calcula Amortización" y "Dado de Baja" y la fecha de baja) y, en el marco "Datos
//    Factura Compra", proveedor, letra, punto de venta y número, fecha, mes de IVA (año y mes),
//    gravado, IVA, neto y alícuota;
//  - el rubro (TxtBuscar1(0), sin ligar: el bien guarda solo su subrubro): una tecla o un doble
//    clic lo vacía y, salvo Esc, abre la búsqueda de los rubros con esa letra; el elegido queda en
//    el cuadro y su RubroId en "Tag". Cada bien que se muestra (al abrir, desde la grilla, al
//    navegar, buscar, grabar o cancelar) pone el nombre de su rubro, no el "Tag";
//  - el subrubro (TxtBuscar(1)): la búsqueda abre solo con un rubro elegido en la ventana y se
//    limita a sus subrubros;
//  - el proveedor (TxtData(14)): una tecla (salvo Esc) abre la búsqueda de partes con esa letra
//    (Enter sin texto); la elegida deja en el bien su ClienteId (Codigo), su CUIT y su número de
//    ingresos brutos, y el nombre en Proveedor;
//  - con InstFacturaBienesUso, "&Grabar" de un bien nuevo pide la factura completa: un mensaje
//    por vez ("Debe llenar todos los datos para grabar el comprobante", "Debe llenar el campo
//    proveedor", "Debe llenar el campo fecha de compra", "Debe llenar el campo Mes IVA");
//  - los botones 10 "Imprimir" (el listado, con las fechas desde y hasta que pide), 11 "Eliminar"
//    (borra el bien para siempre, después de preguntar) y 12 "Imprimir Ficha"; se usan consultando.
// Una grabación que falla vacía el rubro; "&Borrar" y "Eliminar" pasan al último bien y recargan
// la grilla.
#include "core/abm/FrmMantenimiento.h"

class clsBienesUso;
class QLineEdit;
class QPushButton;

class FrmBienesUso : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmBienesUso(QWidget* padre = nullptr);

    /// El cuadro del rubro, TxtBuscar1(0).
    QLineEdit* Rubro() const { return rubro_; }
    /// Un botón de la fila CmdABM (0 a 12).
    QPushButton* Boton(int indice) const;
    /// La clase de registro (nullptr hasta la primera activación).
    clsBienesUso* Bienes() const;
    /// Muestra el rubro del subrubro del bien a la vista (sin tocar el "Tag" del cuadro). Corre con
    /// cada bien que muestra el controlador (su señal Display).
    void mostrardatos();

    /// La definición de la pantalla: la de la tabla con sus controles.
    static const DefinicionMantenimiento& Definicion();

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void DespuesDeActivar() override;
    void NuevaFila() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    bool AntesDePulsar(int indice) override;
    void DespuesDePulsar(int indice) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// Vacía el rubro y, salvo Esc, abre su búsqueda con la tecla.
    void TeclaRubro(const QString& inicial, bool escape);
    void BuscarProveedor(const QString& inicial);
    /// Los controles de la factura de un bien nuevo (InstFacturaBienesUso): false y su mensaje si falta algo.
    bool FacturaCompleta();
    /// El último bien (por BienUsoId) a la vista, con la grilla recargada.
    void MostrarUltimo();
    void Imprimir();
    void Eliminar();
    void ImprimirFicha();

    QLineEdit* rubro_ = nullptr;
    bool grabando_ = false;   // "&Grabar" pulsado: si sigue editando, la grabación falló
};
