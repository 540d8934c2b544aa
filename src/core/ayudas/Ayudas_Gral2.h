#pragma once
// Búsqueda con filtro para tablas grandes: muestra hasta 50 filas de la consulta y deja armar
// una condición (columna, operador, valor) que se agrega a la consulta antes de volver a
// correrla en el servidor. El valor viaja siempre como parámetro ligado.
#include "core/datos/Recordset.h"
#include <QDialog>
#include <QStringList>

class Grilla;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class Ayudas_Gral2 : public QDialog {
    Q_OBJECT
public:
    explicit Ayudas_Gral2(QWidget* padre = nullptr);

    /// Carga, muestra modal y devuelve si se eligió una fila.
    bool Cargar(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                bool reposicionar, int maxFilas);
    /// Dispone la grilla después de cada consulta.
    void ActuGrilla();

    /// Arma la consulta con la condición: texto con "?" y el valor ligado. Vacía si el valor no
    /// sirve para la columna (número con guion o que no es número, fecha inválida).
    struct Consulta { QString sql; QVariantList valores; bool valida = false; };
    Consulta ArmarConsulta(int campo, int operador, const QString& valor) const;
    /// "DESC" para "ASC" (sin distinguir mayúsculas) y "ASC" para cualquier otro.
    static QString ObtenerTipoOrdenActual(const QString& direccion);

    Grilla* grilla() const { return Grilla_; }
    QComboBox* cboAlias() const { return cboAlias_; }
    QComboBox* cboOperador() const { return cboOperador_; }
    QLineEdit* txtParametro() const { return txtParametro_; }
    QPushButton* cmdBuscar() const { return cmdBuscar_; }
    QCheckBox* chkTodos() const { return chkTodos_; }
    QPushButton* botonAceptar() const { return Aceptar_; }
    QPushButton* botonCancelar() const { return Cmd_Salir_; }
    /// Consulta que corrió por última vez (para ver la condición armada).
    QString UltimaConsulta() const { return ultimaSql_; }
    int Limite() const { return limite_; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Correr(const QString& sql, const QVariantList& valores);
    void CargoFiltro();
    void Buscar();
    void ActuBusca();
    void Cancelar();

    Grilla* Grilla_;
    QComboBox* cboAlias_;
    QComboBox* cboOperador_;
    QLineEdit* txtParametro_;
    QPushButton* cmdBuscar_;
    QCheckBox* chkTodos_;
    QPushButton* Aceptar_;
    QPushButton* Cmd_Salir_;
    QStringList lstCampo_;
    Recordset rs_;
    QString sqlBase_;
    QString ultimaSql_;
    QVariantList ultimosValores_;
    int maxFilas_ = 50;
    int limite_ = 50;
    bool resultado_ = false;
    int colBusqueda_ = 1;
    QString orden_ = QStringLiteral("ASC");
};
