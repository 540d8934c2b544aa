#pragma once
// FrmArqueoCierreCajas ("Cierre de Caja"): el supervisor recibe el retiro de un arqueo, escribe lo
// que contó y cierra la caja (clsArqueoCierre::Supervisar). Las cuentas son las del cajero
// (ítems 28, 12 y 25); el número de asiento es del supervisor. La abre "Cerrar Caja" de
// FrmArqueoCajas con la fila del arqueo; abierta por su nombre toma el último arqueo sin cerrar.
#include "closing/clsArqueoCierre.h"
#include "core/datos/Recordset.h"
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmArqueoCierreCajas : public QWidget {
    Q_OBJECT
public:
    /// `arqueo`: la fila de clsArqueoCierre::LeerArqueo; vacía = el último arqueo sin cerrar.
    explicit FrmArqueoCierreCajas(const Recordset& arqueo = Recordset(), QWidget* padre = nullptr);

    QLabel *lblUsuario = nullptr, *lblResponsable = nullptr, *lblPlanilla = nullptr;
    QLineEdit* txtRendido = nullptr;
    QLineEdit* txtControlado = nullptr;
    QLineEdit* txtDiferencia = nullptr;
    std::array<QLabel*, 3> lblCuenta{};
    std::array<QLineEdit*, 3> txtDebe{}, txtHaber{};
    QLineEdit *txtTotalDebe = nullptr, *txtTotalHaber = nullptr;
    QPushButton *cmdCerrar = nullptr, *cmdCancelar = nullptr;

    /// La vista previa del asiento con lo rendido y lo controlado.
    void ArmarAsiento();
    /// "Cerrar Caja".
    void Command1_Click();

    static const QColor ColorNegativo, ColorPositivo;

private:
    void Construir();
    void Form_Load();

    qint64 arqueoId_ = 0;
    qint64 nro_ = 0;
    QString usuario_;
    std::array<CuentaArqueo, 3> cuentas_;
};
