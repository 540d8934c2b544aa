#pragma once
// Ventana principal: marco de ventanas hijas con la barra de menús (cada ítem es una QAction
// cuyo nombre de objeto es el nombre de control del menú), la barra de estado con la empresa y
// el usuario, y el aspecto ("Skin": una hoja de estilos de Qt) que aplican las demás ventanas.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTimer;
namespace basNoticias { struct Titulares; }

class MDIMenu : public QMainWindow {
    Q_OBJECT
public:
    /// Lo que hace cada entrada del menú.
    enum class Efecto {
        Grupo,              // grupo o subgrupo
        Ventana,            // muestra la ventana de la tarea
        VentanaSupervisor,  // control de supervisor de la ventana y después la muestra
        Padron,             // derecho de edición del padrón, control de supervisor, la muestra
        OperacionesVarias,  // con OpcionSupervisorOperacionesVarias, clave de supervisor primero
        Devengamiento,      // la ventana de caja preparada solo para minutas
        AnulaCaja,          // la anulación de caja sin la lista de secciones
        Hermano,            // arranca un programa hermano con el id del usuario
        Liquidadores,       // arranca el comando de ComandoLiquidadores
        CerrarSesion,       // vuelve a mostrar el ingreso
        CambiarClave,
        Salir,
        ListaVentanas,      // el menú de las ventanas abiertas
        Ninguno             // sin acción
    };
    struct ItemMenu {
        const char* nombre;    // nombre de control (nombre de objeto de la QAction)
        const char* titulo;
        const char* padre;     // nombre del grupo; vacío = la barra
        Efecto efecto;
        const char* destino;   // ventana, o la clave de instalación del programa hermano
    };
    /// El árbol del menú en orden.
    static const std::vector<ItemMenu>& Items();
    /// Código de nivel del ítem (lo lee la exportación del árbol del menú); 0 en todos los del
    /// menú tal como se entrega, así cada fila del árbol queda sin padre.
    static int CodigoNivel(const QString& nombre);
    /// La ventana principal abierta (la última creada que sigue viva), o nullptr.
    static MDIMenu* Principal();
    /// Título de diseño de la ventana.
    static QString TituloDiseno();
    /// Revisión del programa que muestra el título.
    static QString Revision();

    explicit MDIMenu(QWidget* padre = nullptr);

    /// Paso de carga: título, aspecto, ingreso (o el ingreso automático de la demostración),
    /// barra de estado y menú árbol. Un archivo de aspecto que falta es un aviso; false cuando
    /// nadie completó el ingreso (la ventana principal no se abre).
    bool Form_Load();
    /// Ejecuta la entrada del menú por su nombre de control (con el control de derechos).
    void EjecutarMenu(const QString& nombre);
    /// Muestra (o trae al frente) una ventana hija registrada con ese nombre. nullptr si no
    /// hay ventana registrada.
    QWidget* MostrarVentana(const QString& nombreVentana);
    /// La ventana hija abierta con ese nombre o, si no hay, una nueva del registro agregada al
    /// área sin mostrarla todavía (para prepararla). nullptr si no hay ventana registrada. Una
    /// ventana que se arma como ventana propia (propiedad "VentanaSuelta", el diseñador de
    /// reportes) no entra al área: se muestra sola, encima de la principal.
    QWidget* AbrirVentana(const QString& nombreVentana);
    /// Sin ventana principal (herramientas, pruebas): la ventana registrada con ese nombre, suelta y
    /// sin mostrar; la misma si ya está abierta a la vista. nullptr si no está registrada.
    static QWidget* VentanaSuelta(const QString& nombre);
    /// La ventana hija (o suelta y visible) abierta con ese nombre, o nullptr.
    QWidget* VentanaAbierta(const QString& nombreVentana) const;
    /// Barra de estado: panel 1 la empresa, panel 2 "Usuario:" y el nombre.
    void MostrarEstado();
    void SetPanel(int panel, const QString& texto);
    QString Panel(int panel) const;
    /// Carga y aplica un aspecto por nombre de archivo (vacío: nada).
    void CargarSkin(const QString& archivo);
    /// Aplica el aspecto cargado a otra ventana. Mientras esta es la ventana principal, toda
    /// ventana que se crea (hija o suelta) lo toma al nacer: ninguna lo pide.
    void AplicarSkin(QWidget* ventana) const;
    /// Aspecto de la empresa elegida: vacío conserva el actual.
    void AplicarSkinEmpresa(const QString& archivo, QWidget* ventana);
    QString HojaEstilo() const { return hoja_; }
    /// Muestra el ingreso modal (al cargar y en "Cerrar Cesión").
    void MostrarIngreso();
    /// Después de "Cerrar Cesión": una ventana que quedó abierta y cuyo ítem del menú no tiene el
    /// usuario que entró no actúa: un clic, un doble clic o una tecla dentro de ella muestra el
    /// rechazo (basUsuarios::MensajeSinDerecho) y no llega a la ventana; la cruz de su marco la
    /// cierra, y también sus botones que no escriben nada (BotonSinEscritura). Las ventanas de un
    /// ítem que sí tiene vuelven a actuar.
    void VigilarVentanasAbiertas();
    /// ¿Es un botón que deja la ventana, descarta lo escrito o se mueve entre los registros sin
    /// escribir nada? Los que dicen "Salir", "Cerrar", "Volver" o "Cancelar" y las flechas de los
    /// registros ("|<", "<", ">", ">|"). Los usa cualquier usuario, tenga o no el derecho de la ventana.
    static bool BotonSinEscritura(const QObject* objeto);
    /// Las ventanas abiertas que no actúan para el usuario que ingresó (las que vigila).
    QList<QWidget*> VentanasSinDerecho() const;
    /// Muestra la ventana de vendedores, suelta (no hija de esta); ningún ítem del menú la llama.
    void mnuVendedores_Click();

    /// Titulares de una fuente de noticias en la marquesina de la barra de estado. Sin fuente,
    /// o con una fuente sin líneas, no toca nada.
    void CargarNoticias(const QString& fuente);
    /// Pone las líneas en la marquesina (una a la vez, rotando) con su tamaño de letra.
    void MostrarNoticias(const basNoticias::Titulares& titulares);
    QStringList Noticias() const { return noticias_; }
    QLabel* Marquesina() const { return marquesina_; }

    QAction* Accion(const QString& nombre) const;
    QMdiArea* Area() const { return area_; }
    /// ¿La ventana de la entrada existe en esta versión? (las que no, quedan deshabilitadas)
    static bool Disponible(const ItemMenu& item);

    /// Reemplazo del ingreso modal (las pruebas); vacío = la ventana de ingreso.
    static void SetIngreso(std::function<void(MDIMenu*)> f);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    /// Cerrar la ventana principal cierra antes las ventanas hijas; si una no se deja cerrar
    /// (trabajo sin grabar), la ventana principal queda abierta.
    void closeEvent(QCloseEvent* e) override;

public:
    /// Abre una ventana por su nombre con el mismo control que la barra de menú: si un ítem la
    /// abre, pasa por ese ítem (derechos, supervisor, preparación); si no, la muestra por nombre.
    QWidget* AbrirPorNombre(const QString& ventana);
    /// ¿El usuario que ingresó puede abrir esa ventana por su nombre? La gobierna el ítem que la
    /// abre o, si ninguno la abre, el derecho registrado en Registro::DerechosVentanas(); sin
    /// ninguno de los dos, solo ADMIN.
    static bool PuedeAbrirPorNombre(const QString& ventana);
    /// El ítem del menú que abre esa ventana, o nullptr.
    static const ItemMenu* ItemDeVentana(const QString& ventana);
    /// Sonda del programa entregado: con ERP_SONDA (archivo) escribe el estado de cada ítem del
    /// menú, abre lo que nombra ERP_SONDA_ABRIR (ítems de menú o ventanas, separados por comas),
    /// anota qué ventana quedó activa tras cada apertura (la hija activa o la ventana suelta que
    /// se abrió) y termina el programa. Con ERP_SONDA_CAPTURA (carpeta) guarda además la imagen
    /// de cada apertura ("<pedido>.png": la ventana principal con la hija, o la ventana suelta). Con
    /// ERP_SONDA_RECORRIDO recorre el programa entero (core/principal/Sonda.h).
    void CorrerSonda(const QString& archivo, const QStringList& abrir);

private:
    int vigiladas_ = 0;   // ventanas abiertas que no actúan para el usuario de ahora
    void ArmarMenu();
    void SiguienteNoticia();
    void ArmarListaVentanas(QMenu* menu);
    void Ejecutar(const ItemMenu& item);
    void ArrancarHermano(const ItemMenu& item);
    void ArrancarLiquidadores();
    /// Pone una ventana en el área: su marco toma el tamaño de diseño de la ventana (el que se dio
    /// con resize o, si no se dio ninguno, el que pide su disposición). Cerrar la ventana (su
    /// "Salir" o "Cancelar") cierra también el marco; sus textos se ajustan al mostrarse.
    QMdiSubWindow* Alojar(QWidget* w, Qt::WindowFlags marco);
    /// Al mostrarse por primera vez: el marco dentro del área de trabajo y centrado en ella.
    void Ubicar(QMdiSubWindow* sub);
    QMdiArea* area_;
    QLabel* panel1_;
    QLabel* panel2_;
    QString hoja_;
    QLabel* marquesina_;
    QTimer* relojNoticias_;
    QStringList noticias_;
    int noticia_ = 0;
};
