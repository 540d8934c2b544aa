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
// y su tipo de entrada en "Tag"; la etiqueta va a su izquierda, en lblData.
#include "core/abm/clsABM.h"
#include <QStringList>
#include <functional>
#include <initializer_list>

class QLabel;

enum class Control { Texto, Busqueda, Combo, Opcion, Casilla, Fecha };

struct DefControl {
    QString etiqueta;
    ::Control tipo = ::Control::Texto;   // calificado: en un lote puede haber otro Control a la vista
    QString campo;        // columna de la clase de registro (DataField)
    QString tipoEntrada;  // Tag: C(n), N(p,s), F() ...; en una opción, el valor que representa;
                          // en un cuadro de búsqueda, la tabla de la que se lee el nombre
    int marco = 0;        // índice de FraData
    int izq = 0;          // posición del control (twips, dentro del marco)
    int arriba = 0;
    int ancho = 1500;
};

class FormularioABM : public ControlesABM {
public:
    static constexpr int TwipsPorPixel = 15;
    static int Px(int twips) { return twips / TwipsPorPixel; }

    /// `nombre` es el de la ventana para los errores ("frmTablas.txtData_Validate").
    FormularioABM(QWidget* ventana, QString nombre);

    /// Marco de datos FraData(indice) (se crean en orden de índice).
    QGroupBox* Marco(int indice, int izq, int arriba, int ancho, int alto);
    /// Un control con su etiqueta, en su grupo y su marco.
    QWidget* Agregar(const DefControl& d);
    void Agregar(std::initializer_list<DefControl> defs);
    /// Fila de botones CmdABM 0 a 9 con los títulos de siempre, de izquierda a derecha.
    void BotonesABM(int izq, int arriba, int anchoBoton = 780);
    /// Marco superior con la etiqueta de estado y el combo de orden de navegación.
    void Estado(int izq, int arriba, int ancho);
    /// Solapas (con grilla: "Selección" la lista, "Datos" el registro).
    QTabBar* Solapas(const QStringList& titulos, int izq, int arriba, int ancho, int alto);
    /// Pone la grilla de la lista en FraData(marco), ocupándolo.
    void Grilla(QWidget* grilla, int marco = 1);
    /// Cuadros ocultos TxtAux1 y TxtAux2 que reciben el id y el nombre de una búsqueda.
    void Auxiliares();

    /// Conecta los eventos de los controles con el controlador: entrada y salida de cada control,
    /// edición tipada de TxtData, el combo de orden, Enter como Tab, las solapas (con grilla, la
    /// lista se ve en la solapa 1) y los botones. `alPulsar` reemplaza el manejo por omisión de
    /// los botones (cmdABMClick) cuando la ventana hace algo después.
    void Conectar(clsABM& abm, std::function<void(int)> alPulsar = {});

    QWidget* ventana;
    QString nombre;
    std::vector<QLabel*> lblData;
    QWidget* fraOrden = nullptr;
    QWidget* fraABM = nullptr;
};
