#pragma once
// clsABM: el controlador de las pantallas de mantenimiento. Cada ventana crea el suyo, le entrega
// sus grupos de controles (ControlesABM, que arma FormularioABM) y una clase de registro
// (IRegistro), y desde ahí el controlador:
//  - atiende la fila de botones CmdABM 0 a 9 (agregar/grabar, editar/cancelar, borrar, buscar,
//    primero, anterior, siguiente, último, salir, consultar);
//  - muestra la fila actual de la clase en los controles (DisplayFields) y los vacía (ClearFields);
//  - escribe en la clase el valor de un control cuando el usuario lo deja (DataLostFocus);
//  - lleva el estado de la pantalla (EstadoABM: consultando, agregando, editando), del que
//    salen los títulos de los botones 0 y 1 (consultando "&Agregar"/"&Editar", agregando o
//    editando "&Grabar"/"&Cancelar"), el rótulo de estado y los botones habilitados.
//
// Cada control lleva en propiedades del widget la columna que muestra ("dataField") y su tipo de
// entrada ("Tag": C(n), N(p,s), F(), H(), B()); los botones de opción llevan en "Tag" la columna,
// "," y el valor que representan; los cuadros de búsqueda la tabla en "dataMember".
#include "core/abm/IRegistro.h"
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <vector>

class QPushButton;
class QGroupBox;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QCheckBox;
class QDateEdit;
class QLabel;
class QTabBar;

/// Los controles de una pantalla de mantenimiento; cualquier grupo puede faltar.
struct ControlesABM {
    std::vector<QPushButton*> CmdABM;   // 0 a 9
    std::vector<QGroupBox*> FraData;    // 0 datos; 1 la grilla (o 0 a 2 sin grilla)
    std::vector<QLineEdit*> TxtData;    // 0 el id
    std::vector<QLineEdit*> TxtBuscar;  // cuadros de búsqueda: nombre a la vista, id en "Tag"
    std::vector<QComboBox*> CmbData;    // el dato del ítem es el valor guardado
    std::vector<QRadioButton*> OptData; // "Tag" = "Columna,valor"
    std::vector<QCheckBox*> ChkData;
    std::vector<QDateEdit*> DTPData;    // 01/01/1900 = sin fecha
    QLabel* lblEstado = nullptr;
    QTabBar* SSTData = nullptr;         // con grilla: solapa 1 la lista, solapa 2 los datos
    QWidget* fgrData = nullptr;         // la grilla de la lista (puede faltar)
    QComboBox* cmbOrden = nullptr;      // sin lista de orden (el objeto sistema) no se liga
    QLineEdit* TxtAux1 = nullptr;
    QLineEdit* TxtAux2 = nullptr;
    QVariant extraBusqueda;             // lo que "B&uscar" pasa a Find como último argumento
                                        // (el padrón de clientes pide ahí su búsqueda propia)
};

/// Estado de una pantalla de mantenimiento.
enum class EstadoABM { Consultando, Agregando, Editando };

class clsABM : public QObject {
    Q_OBJECT
public:
    static const QString Agregar;    // "&Agregar"
    static const QString Grabar;     // "&Grabar"
    static const QString Editar;     // "&Editar"
    static const QString Cancelar;   // "&Cancelar"
    static inline const QDate FechaNula{1900, 1, 1};

    explicit clsABM(QObject* padre = nullptr) : QObject(padre) {}
    ~clsABM() override;

    /// Liga la ventana, la clase de registro y los controles. Con `blnTxtIdDisabled` el cuadro
    /// del id queda deshabilitado (ids que numera la base).
    void Parameters(QWidget* frmTemp, IRegistro* objRecurso, const QString& NameObjRecursos,
                    const ControlesABM& controles, bool CargarIcons = true, bool BuscarNumero = false,
                    bool blnTxtIdDisabled = false);
    /// Ejecuta el botón; al empezar un alta `Index` pasa a 1. Devuelve true.
    bool cmdABMClick(int& Index);
    bool cmdABMClick(int&& Index) { int i = Index; return cmdABMClick(i); }
    void DisplayFields();
    /// Prepara una vez los cuadros según las columnas de la clase (tipo de entrada y largo
    /// máximo). DisplayFields lo hace la primera vez; una ventana que no muestra una fila antes
    /// de agregar lo pide ella.
    void PrepararEntradas();
    void ClearFields();
    /// `TipoControl`: "txt", "cmb", "txb", "opt", "chk" o "dtp" (sin distinguir mayúsculas).
    void DataGotFocus(const QString& TipoControl, int Index);
    void DataLostFocus(const QString& TipoControl, int Index);
    QString Orden() const { return orden_; }
    void SetOrden(const QString& v) { orden_ = v; }
    QString ValorCampo() const;
    void SetValorCampo(const QString& v) { valorCampo_ = v; }
    void KeyFieldsName(const QStringList& campos);
    void ReponerBoton();

    EstadoABM Estado() const { return estado_; }
    bool Consultando() const { return estado_ == EstadoABM::Consultando; }
    const ControlesABM& Controles() const { return c_; }
    IRegistro* Recurso() const { return rec_; }

signals:
    void Display();

protected:
    /// Cerrar la ventana por otro camino que "&Salir" (la cruz, la ventana principal que se
    /// cierra): mientras se agrega o edita en una tabla con filas, mensaje 5 y la ventana sigue.
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void EnableFrame(bool habilitar);
    void Solapa(int k);
    void MascaraBotones(const QString& m);
    void MascaraMarcos(const QString& m);
    /// Pasa al estado: títulos de los botones 0 y 1, rótulo de estado y botones habilitados.
    void Fijar(EstadoABM e);
    void SetCaption(int i, const QString& t);
    void Cerrar();
    static QString Texto(const QVariant& v);

    QPointer<QWidget> frm_;
    IRegistro* rec_ = nullptr;
    ControlesABM c_;
    QString orden_;
    QVariant valorCampo_;
    QStringList claves_;
    std::vector<QVariant> valoresClave_;
    EstadoABM estado_ = EstadoABM::Consultando;
    bool primeraVez_ = true;
    bool buscarNumero_ = false;
    bool cerrando_ = false;   // el cierre lo pidió el controlador mismo
};
