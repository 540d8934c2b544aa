#pragma once
// FrmFTransporteOrigen ("Ficha de Tranportes"): los vales de acarreo de las cartas de porte de un
// transportista que paga un comprobante de caja. La abre por su nombre "Caja y Bancos" en un renglón
// cuya cuenta trabaja con fletes (TrabajaCon "F" y la especie del cereal en dos cifras) y le fija el
// transportista (la parte del comprobante) y el cereal; cada vez que se activa con un transportista
// elige ese cereal y "Solo los pendientes" y consulta. Un doble clic marca o desmarca un vale (el
// total marcado sube o baja con su importe; desmarcar uno cancelado antes de este mes pide la clave
// de un supervisor) o, en la columna del importe, lo corrige. "Aplicar Cambios" graba en una sola
// transacción la cancelación de los marcados (CPAsociadaId 1, la fecha de pago y el comprobante,
// solo en los que no tenían fecha) y libera los cancelados que se desmarcaron. Al cerrarse deja el
// total marcado en Globales::ImporteFletes, que la caja escribe en el Debe de su renglón; cerrada con
// su cruz mientras "Salir" está deshabilitado (después de una consulta y antes de aplicar) deja 0.
// La gobierna "Carga de Movimientos" (mnuMovCaja).
//
// Controles (los índices son los de la ficha): txtData(0) el transportista (su Tag el ClienteId;
// cualquier tecla abre la búsqueda de dueños de camiones, Retroceso y Supr lo vacían: todos),
// CmbData(2) los camiones y choferes, CmbData(1) el cereal, DTPData(0) y DTPData(1) el período,
// OpData(0) "Todos los vales", OpData(1) "Solo los pendientes", OpData(2) "Solo los cancelados" (el
// período es el de pago), CmdData(0) "Consultar", DTPData(2) la fecha de pago, txtData(1) el
// comprobante, CmdData(3) "Aplicar Cambios", fgr(0) los vales, CmdData(1) "Imprimir" (reporte 110),
// CmdData(2) "Salir". Columnas de la grilla: 0 id (oculta), 1 transportista, 2 carta, 3 emisión,
// 4 dominio, 5 vale, 6 procedencia, 7 kilos, 8 cereal, 9 tarifa, 10 importe, 11 pagado (casilla).
#include "core/abm/FormularioABM.h"
#include "core/base/Importe.h"
#include "grain/ClsCartasPorte.h"
#include "ledger/VentanasDeCaja.h"
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class Grilla;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmFTransporteOrigen : public QWidget, public IFrmFTransporteOrigen {
    Q_OBJECT
public:
    explicit FrmFTransporteOrigen(QWidget* padre = nullptr);
    ~FrmFTransporteOrigen() override;

    // ---- IFrmFTransporteOrigen (lo que fija quien la abre, antes de mostrarla)
    /// El transportista (ClienteId); 0 = ninguno.
    void camioneroid(qint64 clienteId) override { camioneroid_ = clienteId; }
    /// El TrabajaCon de la cuenta: "F" y la especie del cereal en dos cifras.
    void cereal(const QString& trabajaCon) override { cereal_ = trabajaCon; }
    void FechaPago(const QDate& fecha) override;
    void SoloPendientes() override;
    void Factura(const QString& texto) override;

    // ---- controles
    QLineEdit* txtData(int indice) const { return form_.TxtData.at(size_t(indice)); }
    QComboBox* CmbData(int indice) const { return form_.CmbData.at(size_t(indice)); }
    QDateEdit* DTPData(int indice) const { return form_.DTPData.at(size_t(indice)); }
    QRadioButton* OpData(int indice) const { return form_.OptData.at(size_t(indice)); }
    QPushButton* CmdData(int indice) const { return cmdData_.at(size_t(indice)); }
    Grilla* fgr(int indice) const { return indice == 0 ? grilla_ : nullptr; }
    /// Lo marcado desde la última consulta, menos lo desmarcado.
    Importe TotalMarcado() const { return total_; }

    // ---- manejadores (los eventos; las pruebas los llaman igual)
    /// Cada vez que la ficha queda activa: con transportista lo muestra, elige el cereal de la cuenta y
    /// "Solo los pendientes" y consulta.
    void Form_Activate();
    void CmdData_Click(int indice);
    /// El doble clic en la celda actual de la grilla.
    void fgr_DblClick();
    /// Una tecla en el cuadro del transportista (el texto que escribe); devuelve si la atendió.
    bool txtData_KeyPress(int tecla, const QString& texto);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Consultar();
    void Imprimir();
    void AplicarCambios();
    void CorregirImporte(int fila);
    void Marcar(int fila);
    void Desmarcar(int fila);
    /// El importe de la columna 10 de la fila, si tiene un número.
    bool ImporteDeFila(int fila, Importe& importe) const;
    /// Los argumentos de la consulta y de la impresión, tomados de los controles.
    struct Filtros {
        qint64 cliente = 0;
        int cereal = 0;
        qint64 chofer = 0;
        int estado = ClsCartasPorte::ValesTodos;
        bool provincia = false;
    };
    Filtros LeerFiltros() const;
    void Salir();

    FormularioABM form_;
    std::vector<QPushButton*> cmdData_;
    Grilla* grilla_ = nullptr;
    std::unique_ptr<ClsCartasPorte> cp_;
    qint64 camioneroid_ = 0;
    QString cereal_;
    Importe total_;
    // Lo que cada fila llevó al total desde la consulta: su importe si se marcó, menos su importe si
    // era un vale cancelado que se desmarcó.
    std::map<int, Importe> contados_;
    bool conectada_ = false;
};
