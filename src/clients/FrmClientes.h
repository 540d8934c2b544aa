#pragma once
// FrmClientes ("Padrones"): la ventana del padrón de partes. Una parte a la vez sobre la clase
// clsClientes y el controlador clsABM, repartida en cinco solapas ("General", "Datos
// Impositivos", "Datos ONCCA", "Datos Bancarios", "Patrimoniales"), con las grillas de sus
// subregistros y los botones que abren sus ventanas, y los botones de la ficha, el sobre, los
// listados, los descuentos, los CUIT apócrifos, el libro de capital y las secciones. La abre el
// ítem "Padron de Clientes" (mnuPadron) de la barra de menú o del menú árbol: el ítem fija el
// derecho de edición (mblnAcceso) y pide la clave de supervisor de "FrmClientes".
//
// La disposición (marcos, controles con su columna, botones y grillas con sus anchos) es la tabla
// de FrmClientesDiseno.cpp; esta clase es solo lo que la ventana hace.
//
// Estados: consultando ("&Agregar"/"&Editar") o editando ("&Grabar"/"&Cancelar"), los del
// controlador. Los datos se tipean solo mientras se agrega o edita; las grillas y sus botones se
// usan consultando. Después de grabar o cancelar los marcos de las solapas quedan deshabilitados
// hasta que se busca o se navega. La búsqueda ("B&uscar") no ofrece las partes deshabilitadas.
//
// Subregistros: el botón de agregar o editar de cada grilla abre la ventana del subregistro por
// su nombre (ver VentanaSubregistro.h y basPadron.h); una parte nueva sin grabar se graba antes
// (sin "Razón Social" o sin número de cuenta no se abre nada) y queda editándose. Al cerrarse, la
// ventana deja el nombre de su tabla en strRecargar y en la próxima activación se recarga solo
// esa grilla (strRecargar no se limpia: cada activación la vuelve a cargar).
//
// Derecho de edición: sin mblnAcceso no se ven "&Agregar", "&Editar" ni los botones de agregar y
// editar de los subregistros (tampoco los de los domicilios). Se lee cada vez que la ventana se
// muestra y cada vez que alguien lo fija (la propiedad Qt "mblnAcceso"): otro usuario, después de
// "Cerrar Cesión", tiene el suyo.
//
// Opciones de la instalación (todas apagadas por omisión): VerResponsables, ResponsablesDeCarga,
// VistaTransporte, CargaDeDescuentos, VistaLimitesDeSaldo (con su primera etiqueta como valor,
// "Caja" por omisión), VistaGrupoFamiliar, VistaBarrio, VistaBarrioMedica, EtiquetaCuitRut,
// EtiquetaPrecioGasOil, EtiquetasAlicuotaIB, SubListasComoListas, PlanesDeMensajes,
// BajaConSupervisor, CategoriasPorPerfil.
#include "core/abm/FormularioABM.h"
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class Grilla;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsClientes;

class FrmClientes : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool mblnAcceso MEMBER mblnAcceso NOTIFY AccesoCambiado)
    Q_PROPERTY(QString strRecargar MEMBER strRecargar)
public:
    explicit FrmClientes(QWidget* padre = nullptr);
    ~FrmClientes() override;

    /// El usuario puede agregar y editar partes y subregistros; el ítem del menú lo fija antes de
    /// mostrar la ventana.
    bool mblnAcceso = false;
    /// Tabla del subregistro cuya grilla se recarga en la próxima activación ("ClientesSocios", ...).
    QString strRecargar;
    /// Recarga las seis grillas de subregistros de la parte a la vista.
    void CargarGrillas();

    // ---- Controles (para las ventanas que se enchufan y las pruebas)
    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    clsClientes* Clase() const { return clase_.get(); }
    Grilla* FgrData(int indice) const { return grillas_.at(size_t(indice)); }
    QPushButton* CmdTabAux(int indice) const { return cmdTabAux_.at(size_t(indice)); }
    /// Lbl(43): el nombre y el número de la parte a la vista.
    QLabel* Encabezado() const { return encabezado_; }
    /// TxtActividad(0): el nombre de la actividad de la AFIP.
    QLineEdit* TxtActividad() const { return txtActividad_; }
    /// TxtUsuario(0) "Registró" y TxtUsuario(1) "Autorizó".
    QLineEdit* TxtUsuario(int indice) const { return txtUsuario_.at(size_t(indice)); }
    /// FraData(indice): las solapas 0, 1, 2, 3 y 14 y los marcos que contienen.
    QGroupBox* Marco(int indice) const;
    /// CmdTabAux de los domicilios (10 editar, 11 agregar): a la vista sin derecho de edición y
    /// habilitados también después de grabar o cancelar.
    static constexpr int BotonesDomicilios = 10;
    /// La etiqueta de un control (o nullptr).
    QLabel* EtiquetaDe(const QWidget* control) const;

    /// La disposición de la ventana: marcos, controles, botones y grillas.
    struct MarcoDef {
        int indice;         // FraData(indice)
        int padre;          // marco que lo contiene; -1 = la ventana
        const char* titulo;
        int izq, arriba, ancho, alto;
    };
    struct BotonDef {
        int indice;
        const char* titulo;
        int marco;          // FraData del botón; -1 = el marco de los botones (FraABM(6))
        int izq, arriba, ancho, alto;
    };
    struct GrillaDef {
        int marco;                       // FraData de la grilla
        int izq, arriba, ancho, alto;
        const char* tabla;               // tabla del subregistro (la que nombra strRecargar)
        const char* ventana;             // ventana del subregistro
        int agregar, editar;             // CmdTabAux de agregar y de editar
        std::vector<int> anchos;         // anchos al cargar todas (twips)
        std::vector<int> anchosRecarga;  // anchos al recargar después de cerrar su ventana
    };
    struct ComboDef {
        int indice;
        const char* tabla;
        const char* id;
    };
    struct Diseno {
        int ancho, alto;
        std::vector<ComboDef> combos;      // CmbData: tabla e id (nombre en orden alfabético)
        std::vector<MarcoDef> marcos;
        std::vector<DefControl> controles;
        std::vector<BotonDef> botones;     // CmdABM 0 a 18
        std::vector<BotonDef> auxiliares;  // CmdTabAux 0 a 11
        std::vector<GrillaDef> grillas;    // FgrData 0 a 5
    };
    static const Diseno& DisenoVentana();

signals:
    void AccesoCambiado();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Armar();
    void Activar();
    void Activacion();
    void AplicarOpciones();
    void AplicarAcceso();
    /// Habilita los marcos según el estado: los datos solo editando; las grillas editando o cuando
    /// están abiertas (después de buscar o navegar), la de los domicilios siempre.
    void AplicarMarcos();
    static bool EsDeDomicilios(const GrillaDef& g);
    /// Botones de ventanas y rutinas: deshabilitados mientras no estén registradas.
    void AplicarBotones();
    void LlenarCombos();
    void CategoriasDelPerfil();
    void MostrarEncabezado();

    void CmdABM_Click(int indice);
    /// El botón, sin el manejo de errores (una falla llega al llamador).
    void Pulsar(int indice);
    void CmdTabAux_Click(int indice);
    void FgrData_DblClick(int grilla);
    void AlDejar(const QString& grupo, int indice);
    void Txt_KeyPress(int indice, const QString& caracter);
    void AlMostrarFila();
    void SSTData_Click(int solapa);

    bool ValidarCuit();
    void ValidarNroCta();
    void Actividad();
    void BajaClick(bool marcada);
    void CambioLista();
    void LlenarSubListas(qint64 lista);
    void BuscarPlan(const QString& caracter);

    void Rutina(const char* nombre, const QVariant& argumento);
    void Ventana(const char* nombre);
    void Reproweb();
    void CargarGrilla(int indice, bool recarga);
    void AnchosGrilla(int indice, bool recarga);
    qint64 ClienteId() const;
    bool Editando() const;

    FormularioABM form_;
    std::unique_ptr<clsClientes> clase_;
    std::unique_ptr<clsABM> abm_;
    std::vector<Grilla*> grillas_;
    std::vector<QPushButton*> cmdTabAux_;
    QLabel* encabezado_ = nullptr;
    QLineEdit* txtActividad_ = nullptr;
    std::array<QLineEdit*, 2> txtUsuario_{};
    std::vector<QLabel*> etiquetasCreditos_;   // "Autorizó" y "Fecha" de los créditos
    QLabel* etiquetaAlquiler_ = nullptr;
    QLabel* etiquetaRodados_ = nullptr;
    QLabel* etiquetaCalculaInt_ = nullptr;
    QLabel* etiquetaSocios_ = nullptr;
    bool activado_ = false;          // la primera activación ya ligó la ventana
    bool marcosAbiertos_ = true;     // grillas habilitadas consultando
};
