#pragma once
// FrmTablas: mantenimiento de cualquier tabla simple de códigos (un id y un Nombre) sobre
// clsTablas: la lista en una grilla (solapa "Selección"), la fila en dos cuadros (solapa
// "Datos") y la fila de botones del controlador. Quien la abre llama Parametro antes de
// mostrarla; al cerrarse avisa Terminado con el id de la fila a la vista (si la tabla no está
// vacía). Ningún menú la abre; se puede abrir por su nombre (Registro::Ventanas()).
#include "FormularioABM.h"
#include <QWidget>
#include <memory>

class clsTablas;
class Grilla;

class FrmTablas : public QWidget {
    Q_OBJECT
public:
    explicit FrmTablas(QWidget* padre = nullptr);
    ~FrmTablas() override;

    /// Tabla, columna del id, posición (se guarda, no se usa) y si la base numera el id.
    QVariant Parametro(const QString& strNombreTabla, const QString& strNombreId,
                       const QString& strPosicion = QString(), bool blnIdentity = false);

    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    clsTablas* Clase() const { return clase_.get(); }
    Grilla* FgrData() const { return grilla_; }

signals:
    void Terminado(qint32 id, const QString& tabla);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Activar();
    void Pulsar(int indice);
    void ElegirFila();
    void AnchosGrilla(int tercera);

    QString tabla_, id_, posicion_;
    bool mblnIdentity = false;
    bool activado_ = false;
    FormularioABM form_;
    Grilla* grilla_ = nullptr;
    std::unique_ptr<clsTablas> clase_;
    std::unique_ptr<clsABM> abm_;
};
