#pragma once
// Enganche de los eventos de ventanas ajenas: un componente de pantalla (el dueño) pone su
// manejador delante del procesamiento propio de una ventana que no es suya (una lista, su
// encabezado, la ventana que la contiene) para los tipos de evento que elige, y convierte uno
// de sus métodos en una rutina que otro (un reloj) puede llamar.
//
// Cada enganche es un filtro de eventos de Qt instalado en la ventana; el registro del dueño
// los guarda por ventana (clave "h" y la dirección de la ventana en decimal). Por cada evento
// de la ventana:
//   1. se cuenta la entrada (anidamiento: un manejador puede causar otros eventos de la misma
//      ventana);
//   2. si el tipo está en la lista "antes" (o la lista los toma todos), se llama al manejador
//      con antes = verdadero;
//   3. el evento de destrucción (QEvent::Destroy) marca el enganche como liberado y sigue
//      siempre hacia la ventana, conteste lo que conteste el manejador;
//   4. si el manejador no lo dio por atendido, el evento sigue hacia la ventana; si lo atendió,
//      la ventana no lo ve y el evento queda aceptado según el valor de retorno del manejador;
//   5. si la ventana lo procesó y el tipo está en la lista "después", el evento se le entrega
//      a la ventana desde el filtro y después se llama al manejador con antes = falso;
//   6. se cuenta la salida; un enganche liberado se quita cuando termina el último evento que
//      lo estaba usando. Un enganche liberado no vuelve a llamar a su manejador.
//
// Cada negativa (ventana nula, manejador inexistente, ventana ya enganchada, lista llena, tipo
// que no está en la lista, ventana sin enganche, retrollamada inexistente) se anota en el
// registro de errores del programa, se muestra con el ícono de advertencia titulada "Error in "
// + clase del dueño + "." + rutina, y no cambia nada.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QEvent;

class SubclaseVentanas {
public:
    /// Todos los tipos de evento, para agregar o quitar.
    static constexpr int ALL_MESSAGES = -1;
    /// Tipos de evento que entran en cada lista.
    static constexpr int MSG_ENTRIES = 32;
    /// Listas: 1 antes del procesamiento de la ventana, 2 después, 3 las dos.
    enum Cuando { MSG_BEFORE = 1, MSG_AFTER = 2, MSG_BEFORE_AND_AFTER = 3 };

    /// Manejador de los eventos de una ventana: antes (falso = llamada de después), atendido
    /// (por referencia, empieza falso), valor de retorno (por referencia: si el evento queda
    /// aceptado), la ventana, el evento y el valor del usuario (por referencia).
    using Manejador = std::function<void(bool bBefore, bool& bHandled, bool& lReturn, QWidget* lng_hWnd,
                                         QEvent* uMsg, qintptr& lParamUser)>;
    /// Rutina de retrollamada: recibe sus parámetros en orden y devuelve su resultado.
    using Retrollamada = std::function<qintptr(const std::vector<qintptr>& parametros)>;

    /// El dueño de los enganches: ofrece sus métodos por número de orden.
    class Propietario {
    public:
        virtual ~Propietario() = default;
        /// El manejador de eventos de ese número; vacío si no tiene.
        virtual Manejador MetodoManejador(int ordinal);
        /// La rutina de retrollamada de ese número con esa cantidad de parámetros; vacía si no tiene.
        virtual Retrollamada MetodoRetrollamada(int ordinal, int cantidadParametros);
    };

    /// `nombreClase` es el de la clase del dueño, para los avisos.
    SubclaseVentanas(Propietario& duenio, const QString& nombreClase);
    /// Termina todos los enganches y libera todas las retrollamadas.
    ~SubclaseVentanas();
    SubclaseVentanas(const SubclaseVentanas&) = delete;
    SubclaseVentanas& operator=(const SubclaseVentanas&) = delete;

    /// Engancha la ventana con el manejador `nOrdinal` de `oCallback` (nullptr = el dueño).
    /// Verdadero si quedó enganchada.
    bool ssc_Subclass(QWidget* lng_hWnd, qintptr lParamUser = 0, int nOrdinal = 1, Propietario* oCallback = nullptr);
    /// Agrega tipos de evento (o ALL_MESSAGES) a la lista `cuando` de la ventana (zAddMsg).
    bool ssc_AddMsg(QWidget* lng_hWnd, int cuando, const std::vector<int>& mensajes);
    /// Quita tipos de evento (ALL_MESSAGES vacía la lista) de la lista `cuando` (zDelMsg).
    bool ssc_DelMsg(QWidget* lng_hWnd, int cuando, const std::vector<int>& mensajes);
    /// Termina el enganche de una ventana.
    bool ssc_UnSubclass(QWidget* lng_hWnd);
    /// Termina todos los enganches del dueño.
    void ssc_Terminate();

    /// La rutina del método `nOrdinal` de `oCallback` (nullptr = el dueño) con `nParamCount`
    /// parámetros; la misma cada vez para el mismo número. Vacía si no se puede.
    Retrollamada scb_SetCallbackAddr(int nParamCount, int nOrdinal = 1, Propietario* oCallback = nullptr);
    /// Libera la retrollamada de ese número.
    void scb_ReleaseCallback(int nOrdinal);
    /// Libera todas las retrollamadas del dueño.
    void scb_Terminate();

    // ---- estado (pruebas y diagnóstico)
    /// Ventanas enganchadas ahora.
    int Enganches() const { return int(tabla_.size()); }
    bool Enganchada(QWidget* ventana) const;
    /// Eventos de la ventana que se están atendiendo ahora (0 fuera de un evento).
    int Anidamiento(QWidget* ventana) const;
    int Retrollamadas() const { return int(retro_.size()); }

    class Enganche;

private:
    friend class Enganche;
    Enganche* zMap_VFunction(QWidget* ventana, const QString& llamador);
    void zError(const QString& rutina, const QString& mensaje) const;
    void Quitar(Enganche* e);

    Propietario& duenio_;
    QString clase_;
    bool iniciado_ = false;
    std::map<QString, Enganche*> tabla_;
    struct Llamada {
        Propietario* duenio;
        std::shared_ptr<Retrollamada> metodo;
        int parametros;
    };
    std::map<QString, Llamada> retro_;
};

/// Un enganche: el filtro de eventos de una ventana para un dueño.
class SubclaseVentanas::Enganche : public QObject {
public:
    struct Lista {
        int cuenta = 0;                     // -1 = todos, 0 = ninguno
        std::array<int, MSG_ENTRIES> mensajes{};   // 0 = lugar libre
        bool Contiene(int tipo) const;
    };
    Enganche(SubclaseVentanas* servicio, QWidget* ventana, Manejador manejador, qintptr usuario);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QPointer<QWidget> ventana;
    QString clave;
    Manejador manejador;
    qintptr usuario = 0;
    int anidamiento = 0;
    bool liberado = false;
    Lista antes, despues;
    SubclaseVentanas* servicio = nullptr;

    /// Marca el enganche como liberado y lo quita si no hay eventos en curso.
    void Liberar();

private:
    void Quitarse();
    std::vector<QEvent*> reenviando_;
};
