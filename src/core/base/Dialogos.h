#pragma once
// La fachada de diálogos: todo mensaje, pregunta, cuadro de entrada y elección de archivo del
// programa pasa por acá. En uso normal los muestra la ventana de mensajes del programa
// (FrmMsg) y los diálogos del núcleo; las pruebas y los trabajos desatendidos instalan un
// proveedor guionado que responde por adelantado y anota lo que se mostró, así nada queda
// esperando un diálogo que nadie ve.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace Dialogos {

/// Códigos de botones e íconos de los mensajes (los de MsgBox).
enum Codigo : int {
    Aceptar = 0, AceptarCancelar = 1, AbortarReintentarIgnorar = 2, SiNoCancelar = 3, SiNo = 4,
    ReintentarCancelar = 5,
    Critico = 16, Pregunta = 32, Exclamacion = 48, Informacion = 64,
    Opciones = 100
};
/// Respuestas (las de MsgBox).
enum Respuesta : int {
    RespCerrada = 0, RespAceptar = 1, RespCancelar = 2, RespAbortar = 3, RespReintentar = 4,
    RespIgnorar = 5, RespSi = 6, RespNo = 7
};

/// Un botón de la ventana de mensajes: su título y la respuesta que da.
struct BotonMensaje {
    QString titulo;
    int respuesta = 0;
};
/// Lo que muestra la ventana de mensajes para un código. El código suma tres partes, cada una con
/// sus bits: el juego de botones (código & 7: 0 a 5), el ícono (código & 112: 16, 32, 48 o 64; no
/// cambia los botones) y el botón predeterminado (código & 768: 256 el segundo, 512 el tercero,
/// 768 el cuarto; uno que el juego no tiene deja el primero). El código 100 son las dos opciones.
struct FormaMensaje {
    std::vector<BotonMensaje> botones;   // en su orden; un juego fuera de la tabla muestra "&Aceptar"
    int predeterminado = 0;              // índice en `botones` del que toma el foco y responde a Enter
    int icono = 0;                       // 0, 16, 32, 48 o 64
    bool opciones = false;               // código 100: dos casillas que responden 0 y 1
};
FormaMensaje Forma(int codigo);
/// ¿La ventana de ese código puede dar esa respuesta? (Cerrarla con la cruz da 0, siempre.)
bool RespuestaPosible(int codigo, int respuesta);

struct ResultadoEntrada {
    QString texto;
    bool aceptado = false;
};

class Proveedor {
public:
    virtual ~Proveedor() = default;
    /// Mensaje o pregunta; `titulo` vacío = el nombre de la empresa. `opciones` solo para el
    /// código 100 ("primera,segunda"). Devuelve el código de la respuesta.
    virtual int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) = 0;
    /// Cuadro de entrada; `enmascarada` oculta lo que se escribe (contraseñas).
    virtual ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo,
                                     const QString& predeterminado, bool enmascarada) = 0;
    /// Elección de archivo: devuelve la ruta o vacío si se canceló. El filtro puede venir en la
    /// forma "Descripción|*.ext|Otra|*.otr".
    virtual QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro,
                            bool guardar) = 0;
    /// Elección de carpeta: devuelve la ruta o vacío si se canceló.
    virtual QString Carpeta(const QString& titulo, const QString& carpetaInicial) = 0;
};

/// La ventana de mensajes del programa (FrmMsg se instala al cargarse el núcleo); el proveedor
/// de ventanas reales muestra con ella los mensajes.
using VentanaMensajes = int (*)(const QString& texto, int codigo, const QString& titulo, const QString& opciones);
void SetVentanaMensajes(VentanaMensajes f);

/// Pregunta al acceso a datos si hay una transacción abierta (lo instala basConexiones al cargarse:
/// la sala de abajo no lo conoce). Sin instalar, ninguna.
using ConsultaTransaccion = bool (*)();
void SetConsultaTransaccion(ConsultaTransaccion f);
/// ¿Hay una transacción abierta en este momento? (Lo anota el guionado en cada diálogo.)
bool HayTransaccionAbierta();

/// Carpeta en que abre un diálogo de archivo o de carpeta de ventanas reales: la ruta completa
/// pedida; si no la hay (vacía, un nombre de archivo solo o la carpeta en que corre el programa),
/// la última carpeta elegida en esta sesión o, antes de la primera, la de documentos del usuario,
/// con el nombre de archivo propuesto.
QString CarpetaDeInicio(const QString& carpeta);

/// Lo que la barra del título de una ventana a la vista ocupa a lo ancho con ese título entero: el
/// texto en la letra del título más el ícono y los botones del marco (`MarcoDelTitulo`). Un cuadro
/// de entrada nunca es más angosto: su título (la palabra que pregunta) se lee entero.
inline constexpr int MarcoDelTitulo = 200;
int AnchoParaTitulo(const QString& titulo);

/// Instala el proveedor (nullptr = el de ventanas reales).
void Instalar(std::shared_ptr<Proveedor> p);
Proveedor& Actual();

int Mensaje(const QString& texto, int codigo = Aceptar, const QString& titulo = QString(),
            const QString& opciones = QString());
ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo = QString(),
                         const QString& predeterminado = QString(), bool enmascarada = false);
QString Archivo(const QString& titulo, const QString& carpeta = QString(),
                const QString& filtro = QString(), bool guardar = false);
QString Carpeta(const QString& titulo, const QString& carpetaInicial = QString());

/// Proveedor guionado: responde con lo que se le encoló (en orden) y anota cada diálogo (y si había
/// una transacción abierta).
/// Sin respuesta encolada, un mensaje devuelve la respuesta por omisión (Aceptar para los
/// avisos, Cancelar/No para las preguntas, 0 para las dos opciones) y una entrada vuelve cancelada.
/// Con el control encendido (Dialogos::ControlarGuion, core/base/ControlGuion.h) una respuesta encolada que la ventana
/// de ese mensaje no ofrece (un "Sí" a un mensaje que solo muestra "Aceptar") es un guion equivocado: detiene el programa
/// diciendo cuál. La sonda del programa entregado lo crea sin ese control (`estricto` false) aunque esté encendido.
class Guionado : public Proveedor {
public:
    explicit Guionado(bool estricto = true) : estricto_(estricto) {}
    struct Mostrado {
        QString tipo;       // "mensaje", "entrada", "archivo", "carpeta"
        QString texto;
        int codigo = 0;
        QString titulo;
        QString opciones;
        bool enmascarada = false;
        /// Había una transacción abierta cuando se mostró: una pregunta dentro de una transacción
        /// tiene el candado de escritura tomado mientras el usuario lee.
        bool enTransaccion = false;
    };

    void ResponderMensaje(int respuesta) { mensajes_.push_back(respuesta); }
    void ResponderEntrada(const QString& texto, bool aceptado = true) { entradas_.push_back({texto, aceptado}); }
    void ResponderArchivo(const QString& ruta) { archivos_.push_back(ruta); }

    const std::vector<Mostrado>& Mostrados() const { return mostrados_; }
    QStringList Textos() const;
    void Limpiar() { mostrados_.clear(); }

    int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) override;
    ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                             bool enmascarada) override;
    QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) override;
    QString Carpeta(const QString& titulo, const QString& carpetaInicial) override;

private:
    std::deque<int> mensajes_;
    std::deque<ResultadoEntrada> entradas_;
    std::deque<QString> archivos_;
    std::vector<Mostrado> mostrados_;
    bool estricto_ = true;
};

} // namespace Dialogos
