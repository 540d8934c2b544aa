#pragma once
// FrmClientesCampos ("Establecimientos"): los establecimientos de una parte, que el padrón abre
// desde su grilla de establecimientos para agregar uno o editar el elegido. La ventana de los
// subregistros (FrmSubregistro) sobre clsClientesCampos. Lo propio:
//  - la localidad se elige en la lista de la ONCCA por las primeras letras de su nombre
//    (clsONCCALocalidades); los cuadros "Partido/Dpto" y "Provincia" (de solo lectura) muestran
//    los de la localidad elegida y, después, los de cada fila que se muestra (navegación,
//    búsqueda, doble clic en la grilla, grabar, cancelar);
//  - el CUIT al dejar su cuadro: el control del padrón (basPadron::ValidarCuadroCuit) sin el de
//    los repetidos;
//  - con la opción CamposConBaja se ven "Contra Flete" (ligado a ContraFlete) y la casilla "Baja",
//    que no se liga: muestra la baja guardada de la fila a la vista y cada clic la graba en el
//    momento, en su propia transacción; en una fila que todavía no se grabó, "Grabe el
//    establecimiento antes de darlo de baja" y nada se escribe. Sin la opción los dos quedan
//    ocultos y ContraFlete no se muestra ni se escribe.
#include "clients/FrmSubregistro.h"
#include <array>

class QCheckBox;

class FrmClientesCampos : public FrmSubregistro {
    Q_OBJECT
public:
    explicit FrmClientesCampos(QWidget* padre = nullptr);
    /// El establecimiento a editar del pedido del padrón (0 = uno nuevo).
    qint64 lngCampoId = 0;

    /// Los cuadros del partido (0) y de la provincia (1): el nombre a la vista, el código en "Tag".
    QLineEdit* Txt(int indice) const { return txt_.at(size_t(indice)); }
    /// La casilla "Baja" (CamposConBaja).
    QCheckBox* ChkBaja() const { return chkBaja_; }

protected:
    qint64& IdPedido() override { return lngCampoId; }
    std::unique_ptr<IRegistro> CrearClase() override;
    void AlDejar(const QString& grupo, int indice) override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    void NuevaFila() override;

private:
    /// Partido, provincia y baja de la fila a la vista.
    void MostrarFila();
    /// El partido y la provincia de una localidad (vacíos sin localidad o si no está en la lista).
    void MostrarPartidoYProvincia(const QVariant& localidadId);
    /// Clic en "Baja": la graba en el momento.
    void CambioBaja(bool marcada);

    std::array<QLineEdit*, 2> txt_{};
    QCheckBox* chkBaja_ = nullptr;
};
