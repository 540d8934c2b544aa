#pragma once
// FrmDtoCategorias: "Descuentos por Categorias". Para una parte del padrón, cada par de línea y
// rubro de artículos con el descuento de la parte y su descuento general; se cambian en la
// grilla y "Grabar" reemplaza el juego entero de la parte en DtoCategorias.
//
// La abre por su nombre el botón "Cargar Descuentos" del padrón, con la parte a la vista:
//
//   if (QWidget* w = FrmUtilerias::MuestraForma("FrmDtoCategorias", true, "F"))
//       w->setProperty("lngClienteid", clienteId);
//
// (o SetClienteId antes de mostrarla: la parte se muestra al activarse). La gobierna el derecho
// del padrón (mnuPadron). Otra parte se elige tipeando en el cuadro de la cuenta (búsqueda por
// número) o en el del nombre (por nombre), bajas incluidas; una búsqueda sin elegir vuelve a la
// parte que estaba. El id de la parte a la vista queda en el Tag del cuadro de la cuenta y solo
// puede ser el de una parte elegida o recibida.
//
// La grilla: las líneas y rubros guardados de la parte con sus valores y todos los demás pares
// cuya línea tiene cuenta contable, con 0 y 0, por código de línea y de rubro (un par guardado
// cuya línea o rubro ya no existe no se ve y la próxima grabación lo borra). Sin ningún par así,
// todos los pares con 0. Se editan el descuento y el descuento general (números).
//
// "Grabar" lee cada renglón como números (una celda que no lo es no graba nada y lo dice con el
// número de renglón; un descuento general vacío vale 100), pregunta "Confirma cambio?" y, en una
// transacción, borra los descuentos de la parte y graba un renglón por par. Con la opción
// CopiaCentral repite lo mismo en la base compañera del padrón (clsClientes::BaseCopiaCentral),
// en su propia transacción y después de la de la empresa: si ésa falla, la empresa queda grabada
// y se informa.
#include <QWidget>
#include <array>

class Grilla;
class QLineEdit;
class QPushButton;

class FrmDtoCategorias : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint64 lngClienteid READ ClientePendiente WRITE SetClienteId)
public:
    explicit FrmDtoCategorias(QWidget* padre = nullptr);

    /// La parte a mostrar al activarse (0 = ninguna); con la ventana a la vista, enseguida.
    void SetClienteId(qint64 lngClienteid);
    qint64 ClientePendiente() const { return lngClienteid_; }
    /// Carga la grilla con los pares de la parte.
    void cargardto(qint64 lngClienteid);
    /// El botón "Grabar".
    void Grabar();

    // Columnas de la grilla.
    enum Columna : int { ColCodLin = 0, ColLinea = 1, ColCodRub = 2, ColRubro = 3, ColDescuento = 4, ColDtoGral = 5 };

    std::array<QLineEdit*, 2> TxtData{};   // 0 la cuenta (Tag = ClienteId), 1 el nombre
    QLineEdit* txtaux1 = nullptr;
    Grilla* fgrdata = nullptr;
    QPushButton* cmdGrabar = nullptr;
    QPushButton* cmdSalir = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// Columnas de la grilla: los códigos ocultos, los nombres y los dos valores numéricos.
    void AnchosGrilla();
    /// Muestra la parte pendiente, si hay.
    void Activar();
    /// La parte a la vista: id en el Tag de la cuenta, número de cuenta y nombre.
    void MostrarParte(const QString& id, const QString& nro, const QString& nombre);
    /// Búsqueda de otra parte por número de cuenta o por nombre con la tecla tipeada.
    void BuscarParte(bool porCuenta, const QString& tecla);
    qint64 lngClienteid_ = 0;
};
