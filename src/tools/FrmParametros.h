#pragma once
// FrmParametros ("Parametros del Sistema"): cada columna de la fila de parámetros de la empresa
// como una lista de nombre y valor. Un valor cambiado pasa enseguida a la fila en memoria del
// objeto sistema (todo el programa lo ve); solo "&Salir" lo graba en la base. "Cambiar Cta
// Contable" elige una cuenta del plan y guarda su id, mostrando su nombre en una tercera columna.
//
// La abre el menú "Parametros Generales" (mnuSegParametrosGenerales) o su nombre; en todos los
// casos solo para ADMIN o un usuario con ese ítem en sus perfiles, porque desde acá se cambia,
// entre otras cosas, el comando de liquidación que arranca la ventana principal.
#include <QWidget>
#include <vector>

class Grilla;
class QPushButton;
class QLineEdit;

class FrmParametros : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* ItemMenu = "mnuSegParametrosGenerales";
    explicit FrmParametros(QWidget* padre = nullptr);

    /// ¿Puede el usuario conectado abrir la ventana?
    static bool PuedeAbrir();

    Grilla* fgrdata() const { return grilla_; }
    /// CmdABM(0) "Cambiar Valor", CmdABM(8) "&Salir", CmdABM(10) "Cambiar Cta Contable".
    QPushButton* CmdABM(int i) const;
    QLineEdit* TxtAux(int i) const { return aux_.at(i - 1); }
    void cmdAbm_Click(int indice);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Cargar();
    Grilla* grilla_ = nullptr;
    QPushButton* valor_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* cuenta_ = nullptr;
    std::vector<QLineEdit*> aux_;
};
