#pragma once
// FormularioABM: arma una pantalla de mantenimiento a partir de una tabla de controles y la
// conecta con su controlador (clsABM). Una ventana nueva es, casi toda, una lista así:
//
//   FormularioABM f(this, QStringLiteral("frmCategorias"));
//   f.Estado(120, 60, 7800);                   // lblEstado y cmbOrden
//   f.Solapas({"Selección", "Datos"}, 120, 600, 7800, 4000);
//   f.Marco(0, 240, 1000, 7560, 3400);
//   f.Agregar({
//       {"Código", Control::Texto, "CategoriaId", "N(4,0)", 0, 1800, 300, 900},
//       {"Nombre", Control::Texto, "Nombre", "C(50)", 0, 1800, 700, 4500},
//       {"Activa", Control::Casilla, "Activa", "", 0, 1800, 1100, 1500},
//   });
//   f.BotonesABM(120, 4700);
//   abm.Parameters(this, &clase, "Categorias", f, ...);
//   f.Conectar(abm);
//
// Medidas en twips (15 por píxel), como las de los diseños de pantalla. Cada control queda en su
// grupo (TxtData, CmbData, ...) con su índice en la propiedad "Index", su columna en "dataField"
// y su tipo de entrada en "Tag"; la etiqueta va a su izquierda, en lblData. El índice es el
// siguiente del grupo, o el que da el control (los grupos de una ventana grande tienen huecos:
// un lugar sin control queda nulo). Un marco puede ir dentro de otro (las solapas de una ventana
// con varios marcos por solapa) y llevar título; una etiqueta sola (Control::Etiqueta) es un
// rótulo del marco que no acompaña a ningún control.
#include "core/abm/clsABM.h"
#include <QStringList>
#include <functional>
#include <initializer_list>

class QLabel;

enum class Control { Texto, Busqueda, Combo, Opcion, Casilla, Fecha, Etiqueta };

struct DefControl {
    QString etiqueta;
    ::Control tipo = ::Control::Texto;   // calificado: en un lote puede haber otro Control a la vista
    QString campo;        // columna de la clase de registro (DataField); en una etiqueta sola, su
                          // nombre de objeto (vacío = "lblData")
    QString tipoEntrada;  // Tag: C(n), N(p,s), F() ...; en una opción, el valor que representa;
                          // en un cuadro de búsqueda, la tabla de la que se lee el nombre; en una
                          // etiqueta sola, ">" la alinea a la derecha
    int marco = 0;        // índice de FraData
    int izq = 0;          // posición del control (twips, dentro del marco)
    int arriba = 0;
    int ancho = 1500;
    int indice = -1;      // lugar en su grupo; -1 = el siguiente
};

class FormularioABM : public ControlesABM {
public:
    static constexpr int TwipsPorPixel = 15;
    static int Px(int twips) { return twips / TwipsPorPixel; }

    /// `nombre` es el de la ventana para los errores ("frmTablas.txtData_Validate").
    FormularioABM(QWidget* ventana, QString nombre);

    /// Marco de datos FraData(indice), dentro de la ventana o de otro marco, con su título.
    QGroupBox* Marco(int indice, int izq, int arriba, int ancho, int alto, QWidget* padre = nullptr,
                     const QString& titulo = QString());
    /// Un control con su etiqueta, en su grupo y su marco.
    QWidget* Agregar(const DefControl& d);
    void Agregar(std::initializer_list<DefControl> defs);
    /// Fila de botones CmdABM 0 a 9 con los títulos de siempre, de izquierda a derecha.
    void BotonesABM(int izq, int arriba, int anchoBoton = 780);
    /// Un botón del grupo `grupo` (objeto `nombre`) en el lugar `indice`, dentro de `padre`.
    QPushButton* Boton(std::vector<QPushButton*>& grupo, const QString& nombre, int indice, const QString& titulo,
                       QWidget* padre, int izq, int arriba, int ancho, int alto);
    /// Marco superior con la etiqueta de estado y el combo de orden de navegación. Los elementos del
    /// combo son nombres de columna (los lee el controlador); se ven con su leyenda (LeyendaOrden).
    void Estado(int izq, int arriba, int ancho);
    /// La leyenda legible de una columna de orden: "CuentaContableId" -> "Nº de Cuenta Contable".
    static QString LeyendaOrden(const QString& campo);
    /// Solapas (con grilla: "Selección" la lista, "Datos" el registro).
    QTabBar* Solapas(const QStringList& titulos, int izq, int arriba, int ancho, int alto);
    /// Pone la grilla de la lista en FraData(marco), ocupándolo; el marco, con fondo propio, tapa lo
    /// que quede debajo (el marco de los datos, en el mismo lugar).
    void Grilla(QWidget* grilla, int marco = 1);
    /// Cuadros ocultos TxtAux1 y TxtAux2 que reciben el id y el nombre de una búsqueda.
    void Auxiliares();

    /// Una etiqueta nunca tapa un control de su renglón (se achica hasta su borde) y, si su texto
    /// no entra, crece hacia la izquierda hasta el control anterior de su renglón o el borde del
    /// marco. Se llama después de agregar los controles (y de cambiar textos).
    void AjustarEtiquetas();

    /// Conecta los eventos de los controles con el controlador: entrada y salida de cada control,
    /// edición tipada de TxtData (salvo los cuadros con la propiedad "EdicionLibre"), el combo de
    /// orden, Enter como Tab, las solapas (con grilla, la lista se ve en la solapa 1), los botones
    /// y las teclas de los cuadros de búsqueda. `alPulsar` reemplaza el manejo por omisión de los
    /// botones (cmdABMClick) cuando la ventana hace algo después.
    void Conectar(clsABM& abm, std::function<void(int)> alPulsar = {});

    /// Alto de los controles que se agregan (twips).
    int altoControl = 315;
    /// Al entrar a un TxtData el controlador lo resalta (DataGotFocus); false = no.
    bool resaltarAlEntrar = true;
    /// Salida de un control ligado ("txt", "cmb", "txb", "opt", "chk", "dtp" y su índice): vacío =
    /// el controlador escribe su valor (DataLostFocus); la ventana que valida antes lo reemplaza y
    /// llama ella al controlador.
    std::function<void(const QString& grupo, int indice)> alDejar;
    /// Búsqueda de un cuadro TxtBuscar: una tecla lo vacía y llama con esa letra (Enter y
    /// Retroceso con texto vacío; Escape no hace nada), doble clic con un blanco. Vacío = nada.
    std::function<void(int indice, const QString& caracter)> alBuscar;

    QWidget* ventana;
    QString nombre;
    std::vector<QLabel*> lblData;
    QWidget* fraOrden = nullptr;
    QWidget* fraABM = nullptr;
};
