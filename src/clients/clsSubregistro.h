#pragma once
// clsSubregistro: la plantilla de las clases de registro de los subregistros de una parte
// (contactos, integrantes, campos, cuentas bancarias, referencias, domicilios): las filas de una
// tabla que llevan el ClienteId de su titular. Es clsRegistro con:
//  - el filtro público: mlngFiltro (el ClienteId del titular; 0 = todas las filas),
//    mstrCampoFiltro (la columna, "ClienteId") y mlngIdEdicion (la fila que la ventana abrió para
//    editar; la clase no lo lee). Con filtro, la navegación, la búsqueda y la grilla ven solo las
//    filas del titular;
//  - la búsqueda de la definición (sin WHERE ni ORDER BY en sqlBusqueda) limitada al titular y
//    ordenada por la segunda columna;
//  - la grilla de las filas de un titular (sqlGrilla sin WHERE ni ORDER BY, ordenada por la
//    clave), que también carga el padrón con el ClienteId de la parte a la vista;
//  - la columna obligatoria (el nombre, la calle): vacía o en blanco, el mensaje 7 con su rótulo
//    y el origen que enfoca su cuadro; no se graba nada;
//  - grabar pasa sus fallas al llamador: un mensaje de negocio tal cual, cualquier otra con
//    " | <clase> | .Grabar" agregado al origen.
// Un texto más largo que su columna se corta al tamaño de la columna (la plantilla, SetCampos).
//
//   clsClientesContactos c;
//   c.mlngFiltro = clienteId;
//   c.mstrCampoFiltro = "ClienteId";
//   c.Cargar_Grilla(&grilla, 0);   // los contactos de la parte
#include "core/abm/clsRegistro.h"

class Grilla;

struct DefinicionSubregistro {
    /// Tabla, clave, búsqueda y grilla de la clase, y título y controles de su ventana.
    DefinicionMantenimiento tabla;
    /// Alias de la tabla del subregistro en la búsqueda y en la grilla ("" = sin alias).
    QString aliasBusqueda;
    QString aliasGrilla;
    /// Columna que la grabación exige y cómo la nombra el mensaje ("Nombre", "Calle"); vacía = ninguna.
    QString obligatoria;
    QString rotuloObligatoria;
};

class clsSubregistro : public clsRegistro {
public:
    explicit clsSubregistro(const DefinicionSubregistro& d);

    // El filtro del titular: lo fija la ventana que abre el padrón.
    using clsRegistro::mlngFiltro;
    using clsRegistro::mstrCampoFiltro;
    using clsRegistro::mlngIdEdicion;

    /// Graba la fila; una falla deshace todo y llega al llamador.
    bool grabar() override;
    /// Búsqueda de las filas (del titular, con filtro): Txt1 recibe la clave y Txt2 la segunda
    /// columna; la fila elegida pasa a ser la actual.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    /// La grilla de las filas del titular del filtro (sin filtro: las de ninguno).
    void Cargar_Grilla(Grilla& fgrGrilla) override;
    /// Las filas del titular del filtro o, sin filtro, las de la parte `lngClienteid`; con una
    /// grilla, las carga en ella. La clase no guarda el conjunto.
    Recordset Cargar_Grilla(Grilla* fgrGrilla, qint64 lngClienteid);

    /// La definición del subregistro.
    const DefinicionSubregistro& Subregistro() const { return sub_; }

protected:
    /// La columna obligatoria; las subclases agregan lo suyo después.
    void AntesDeGrabar() override;
    /// La consulta de la grilla para las filas de un titular (un solo "?": su ClienteId).
    virtual QString SqlGrilla(bool conFiltro) const;
    /// El SELECT de la grilla sin WHERE ni ORDER BY; por omisión el de la definición.
    virtual QString SelectGrilla() const { return def_.sqlGrilla; }
    /// Condición que se agrega a la del titular cuando la clase está filtrada (búsqueda y
    /// grilla), con el alias de la tabla en esa consulta: " AND ..." sin valores ligados, o nada.
    virtual QString CondicionFiltrada(const QString& alias) const { Q_UNUSED(alias) return QString(); }
    /// "alias.columna" del titular en una consulta: la del filtro (verificada) o ClienteId.
    QString ColumnaTitular(const QString& alias, bool conFiltro) const;

    DefinicionSubregistro sub_;
};
