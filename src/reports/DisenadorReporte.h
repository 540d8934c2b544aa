#pragma once
// DisenadorReporte: el control de diseño del diseñador de reportes (frmARDesigner.ard). Trabaja
// sobre un diseño de la carpeta RPT (Reportes::Diseno, XML propio en twips):
//  - a la izquierda el árbol del reporte: el reporte, sus nueve secciones y los controles de cada
//    una;
//  - en el centro las secciones dibujadas a escala, una debajo de la otra con su nombre; un clic
//    elige el control (o la sección) y las flechas mueven el control elegido 15 twips (con
//    Mayúsculas, 150);
//  - a la derecha la tabla de propiedades de lo elegido: del reporte (tamaño de hoja, márgenes,
//    papel, identificación), de la sección (alto, visible, nueva página, columna del grupo,
//    repetir, rutinas) o del control (nombre, tipo, posición y tamaño, título, texto, dato o
//    expresión, formato, suma, fuente, alineación, visible, imagen, simbología, subdiseño, ...).
//    Un valor que no vale (un número que no es número, una expresión no permitida, un nombre
//    repetido) se avisa y no se aplica;
//  - arriba sus comandos: nuevo, abrir, guardar y guardar como (archivos .rpx), agregar un
//    control de cada tipo, agregar un grupo, copiar y quitar.
// Las preguntas del control llevan el título "Diseñador de Reportes"; sus fallas se muestran con
// número, "-" y descripción con el título "Report Designer Error".
#include "DisenoReporte.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class LienzoDiseno;

class DisenadorReporte : public QWidget {
    Q_OBJECT
public:
    explicit DisenadorReporte(QWidget* padre = nullptr);

    // ---- el diseño
    const Reportes::Diseno& Diseno() const { return diseno_; }
    /// Reemplaza el diseño (sin archivo, sin cambios).
    void SetDiseno(const Reportes::Diseno& d);
    /// Diseño vacío.
    void Nuevo();
    /// Carga el diseño de un archivo; lanza si no es un diseño o tiene una expresión no
    /// permitida, y en ese caso el diseño que había queda como estaba.
    void CargarArchivo(const QString& ruta);
    /// Guarda el diseño en el archivo (que pasa a ser el suyo).
    void GuardarArchivo(const QString& ruta);
    QString Archivo() const { return archivo_; }
    bool Modificado() const { return modificado_; }
    /// Pregunta si guarda los cambios pendientes; false si el usuario cancela.
    bool ConfirmarCambios();

    // ---- comandos (los de la barra)
    void Abrir();
    bool Guardar();
    bool GuardarComo();
    /// Agrega un control del tipo en la sección elegida (el detalle si no hay) y lo elige.
    void AgregarControl(Reportes::TipoControl tipo);
    /// Define el primer grupo libre (encabezado y pie) y elige su encabezado.
    void AgregarGrupo();
    void CopiarControl();
    /// Quita el control elegido; con un encabezado o pie de grupo elegido, quita el grupo.
    void Quitar();
    /// Mueve el control elegido (twips).
    void Mover(int dx, int dy);

    // ---- elección
    /// Elige una sección (-1 = el reporte) y un control de ella (-1 = la sección).
    void Seleccionar(int seccion, int control = -1);
    /// Elige un control por su nombre; false si no está.
    bool Seleccionar(const QString& nombreControl);
    int SeccionElegida() const { return seccion_; }
    int ControlElegido() const { return control_; }
    Reportes::Control* ControlActual();

    // ---- propiedades
    /// Nombres de las propiedades de lo elegido, en el orden de la tabla.
    QStringList Propiedades() const;
    QString Propiedad(const QString& nombre) const;
    /// Cambia una propiedad de lo elegido como si el usuario la escribiera en la tabla. false (y
    /// el aviso) si el valor no vale.
    bool FijarPropiedad(const QString& nombre, const QString& valor);

    QToolBar* Barra() const { return barra_; }
    QTreeWidget* Arbol() const { return arbol_; }
    QTableWidget* TablaPropiedades() const { return tabla_; }
    QWidget* Lienzo() const;

signals:
    /// El diseño cambió (o se cargó otro).
    void Cambio();
    /// Texto para la barra de estado.
    void Estado(const QString& texto);

private:
    friend class LienzoDiseno;
    struct Prop {
        QString nombre;
        enum Clase { Texto, Entero, Decimal, Logico, Lista } clase = Texto;
        QStringList opciones;
        std::function<QString()> leer;
        std::function<void(const QString&)> escribir;   // lanza ErrorErp para rechazar
    };
    std::vector<Prop> PropsDe() const;
    bool Aplicar(const Prop& p, const QString& valor);
    void ArmarArbol();
    void ArmarTabla();
    void RefrescarTabla();
    void Cambiado(bool estructura);
    void Falla();
    QString NombreLibre(const QString& base) const;
    bool NombreUsado(const QString& nombre, const Reportes::Control* salvo) const;
    bool GrupoDefinido(int grupo) const;

    Reportes::Diseno diseno_;
    QString archivo_;
    bool modificado_ = false;
    int seccion_ = Reportes::Detail;
    int control_ = -1;
    QToolBar* barra_ = nullptr;
    QTreeWidget* arbol_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    LienzoDiseno* lienzo_ = nullptr;
    bool armando_ = false;
};
