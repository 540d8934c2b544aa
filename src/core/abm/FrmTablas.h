#pragma once
// FrmTablas: mantenimiento de cualquier tabla simple de códigos (un id y un Nombre) sobre
// clsTablas: la plantilla de las pantallas de mantenimiento con el id a la vista (se tipea
// cuando la base no lo numera) y el nombre. Quien la abre llama Parametro antes de mostrarla;
// al cerrarse avisa Terminado con el id de la fila a la vista (si la tabla no está vacía).
// Ningún menú la abre; se puede abrir por su nombre (Registro::Ventanas()).
#include "core/abm/FrmMantenimiento.h"

class clsTablas;

class FrmTablas : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmTablas(QWidget* padre = nullptr);

    /// Tabla, columna del id, posición (se guarda, no se usa) y si la base numera el id.
    QVariant Parametro(const QString& strNombreTabla, const QString& strNombreId,
                       const QString& strPosicion = QString(), bool blnIdentity = false);

    clsTablas* Clase() const;

signals:
    void Terminado(qint32 id, const QString& tabla);

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void AntesDeLigar() override;
    void DespuesDeActivar() override;
    void AnchosGrilla(bool recarga) override;
    void AlCerrar() override;
    /// Sin la tabla a mantener (abierta por su nombre, sin Parametro) lo dice una vez y se cierra.
    void showEvent(QShowEvent* e) override;

private:
    QString tabla_, id_, posicion_;
    bool mblnIdentity = false;
    bool sinTablaAvisado_ = false;
};
