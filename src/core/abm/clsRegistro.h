#pragma once
// clsRegistro: la plantilla de las clases de registro, una por tabla (categorías, vendedores,
// secciones, clientes y sus subregistros, ...). Una clase concreta es la definición de su tabla
// (DefinicionMantenimiento: tabla, clave, búsqueda y grilla) y lo que tiene de distinto; una
// tabla sin nada propio no tiene clase: la plantilla sobre su definición
// (clsMaestro<Maestros::Categorias>, core/abm/Mantenimientos.h).
//
// Reglas de la plantilla:
//  - La columna 0 de la tabla es la clave y la 1 el nombre (campoid y CampoNombre las leen de la
//    estructura); la columna Nombre se guarda en mayúsculas y sin blancos en los extremos; Borrar
//    marca `borrado` = 1 y ninguna consulta filtra por esa marca.
//  - Conjunto actual: el que tiene la fila a la vista (editable, desconectado); cada consulta lo
//    reemplaza. Antes de la primera consulta no está abierto: leer o escribir una columna, MoveNext
//    y MovePrevious fallan. Sin fila actual (tabla vacía, clave inexistente) Campos lee Null y no
//    escribe nada.
//  - La navegación compara el valor exacto de la columna de orden y desempata por la clave, con
//    los valores ligados: toda fila es alcanzable (nombres repetidos, prefijos, comillas).
//  - grabar manda los cambios pendientes en una transacción, en un solo lote; solo las columnas
//    que este usuario cambió, y solo si nadie las cambió mientras tanto. Una falla deshace todo y
//    llega al llamador (la pantalla la muestra y sigue editando).
//  - Subregistros (las filas de un titular): con mlngFiltro distinto de 0 la navegación recorre
//    solo las filas cuya columna mstrCampoFiltro vale mlngFiltro. Las clases maestras no lo usan;
//    las de subregistros lo hacen público (using) para que su ventana lo fije.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/IRegistro.h"
#include "core/abm/basNavegacion.h"

class clsRegistro : public IRegistro {
public:
    /// Lo que distingue a una clase de registro de otra: la parte de la clase de registro de la
    /// definición de su tabla.
    using Definicion = DefinicionMantenimiento;

    explicit clsRegistro(Definicion d);

    /// Valor de la columna en la fila actual ("NOMBRE" en mayúsculas); Null sin fila actual.
    QVariant Campos(const QString& strCampoNombre) override;
    /// Escribe la columna de la fila actual según su tipo: Nombre en mayúsculas y recortado; un
    /// número, el número con que empieza el texto (0 si no hay), salvo la columna que numera la
    /// base, que no se toca; un texto, como texto (Null da texto vacío; uno más largo que la
    /// columna no se escribe: es un mensaje de negocio con la columna como origen); el resto, tal cual.
    void SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) override;
    /// Fila nueva vacía en memoria; llega a la base con grabar.
    Recordset Agregar() override;
    /// Graba los cambios pendientes en una transacción. Si otro usuario cambió mientras tanto
    /// las columnas que este cambió, no graba nada y avisa con un mensaje de negocio.
    bool grabar() override;
    /// Marca la fila actual como borrada (`borrado` = 1) y la graba; la fila sigue siendo la actual.
    void Borrar(const QVariant& id = QVariant()) override;
    /// Conjunto actual = filas cuya columna `vntCampoId` es igual al valor.
    Recordset Buscar(const QVariant& vntcampovalor, const QString& vntCampoId) override;
    void MoveFirst(const QString& strorden) override;
    /// En una tabla vacía (o sin filas del titular del filtro) queda sin fila actual, como MoveFirst.
    void MoveLast(const QString& strorden) override;
    /// En el extremo la fila actual queda (se vuelve a leer); sin fila actual, nada.
    void MoveNext(const QString& strorden) override;
    void MovePrevious(const QString& strorden) override;
    Recordset GetStructure() override { return rs_; }
    /// Carga la fila de esa clave (o cuya columna `strCampo` vale ese número; una columna de
    /// texto se compara por su valor numérico, "007" = 7). true si la encontró.
    bool GetByKey(const QVariant& lngId, const QString& strCampo = QString()) override;
    /// Primera fila cuya columna de orden es igual al valor (la fila que estaba a la vista si
    /// todavía lo tiene); sin ninguna, la primera en ese orden.
    void Move(const QString& strorden, const QVariant& vntcampovalor) override;
    /// Búsqueda de la definición: Txt1 recibe la clave, Txt2 el nombre; con una clave elegida la
    /// fila pasa a ser la actual.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    QString CampoNombre() override;
    QString campoid() override;
    /// true cuando la tabla no tiene ninguna fila (no mira el conjunto actual).
    bool rsEOF() override;
    QString ModuloName() const override { return def_.modulo; }
    QString TablaName() const override { return def_.tabla; }
    /// Guarda los tres textos (nadie los lee).
    void Parametro(const QString& strNombreTabla, const QString& strNombreId,
                   const QVariant& vntPosicion = QVariant()) override;
    /// Nombre de la fila de `strTabla` (puede llevar alias) cuya clave es el valor de la columna
    /// `strid` de la fila actual; vacío si no hay o si falla.
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    bool TienePosicionarTxt() const override { return true; }
    void Cargar_Grilla(Grilla& fgrGrilla) override;

    /// Valor de orden de la fila actual (el que recuerda la navegación).
    QVariant ValorOrden() const { return mvntOrden; }
    /// true desde Agregar hasta que la fila se graba o se carga otra (búsqueda, clave, navegación):
    /// la grabación distingue así un alta de una modificación.
    bool EsAlta() const { return alta_; }

protected:
    /// Comprobaciones y valores derivados antes de mandar la fila (dentro de la transacción).
    virtual void AntesDeGrabar() {}
    /// Lo que se graba con la fila en la misma transacción, después de mandarla (un alta ya tiene
    /// su clave en la fila actual). Una falla deshace todo, la fila también.
    virtual void DespuesDeMandar() {}
    /// Una lectura (Buscar, GetByKey, la navegación) termina el alta: las clases que llevan su
    /// propia marca pública de alta (mblnAlta) la bajan acá.
    virtual void AltaTerminada() {}
    /// Condición fija de la navegación (primera, última, vecina e igual a un valor): por omisión
    /// el filtro de los subregistros; una clase puede limitarla de otra forma.
    virtual basNavegacion::Filtro FiltroActivo() const;
    /// Columna de la tabla referida que corresponde a la columna `strid` de la fila (PosicionarTxt);
    /// por omisión la misma.
    virtual QString ColumnaReferida(const QString& strid) const { return strid; }
    /// La grilla de la selección desde un recordset, como la cargan todas las clases de registro, con
    /// sus títulos en palabras (los de la definición, o el nombre de cada columna en palabras).
    void CargarGrillaRegistro(Grilla& fgrGrilla, const Recordset& rs) const;
    /// El cuerpo de grabar sin agregar nada al origen de una falla (para quien graba con su nombre).
    void GrabarFila();
    /// La tabla, verificada como identificador.
    QString T() const;
    /// Fila hallada por la navegación: conjunto actual y valor de orden.
    void CargarActual(Recordset rs, const QString& orden);
    /// Anota la clave de la fila actual (Move vuelve a ella).
    void RecordarClave();
    /// Cambia la tabla y la clave (clases que las reciben por Parametro).
    void SetTabla(const QString& tabla, const QString& clave);
    /// La búsqueda de la definición sobre otra consulta (con sus valores ligados), por ejemplo
    /// la de un subregistro limitada a su titular; la fila elegida pasa a ser la actual. Los
    /// títulos y los campos vacíos son los de la definición.
    void AbrirBusqueda(const QString& sql, const QVariantList& valores, QWidget* Txt1, QWidget* Txt2,
                       const QString& strBuscar, const QString& titulos = QString(),
                       const QString& campos = QString());

    Definicion def_;
    Recordset rs_;      // el conjunto actual
    Recordset rsAux_;   // estructura, tabla vacía y grilla
    QVariant mvntOrden;
    // Filtro de los subregistros (0 = sin filtro).
    qint64 mlngFiltro = 0;
    QString mstrCampoFiltro;
    qint64 mlngIdEdicion = 0;
    // Sin fila actual Campos lanza el error de fila inexistente en vez de leer Null (clsTablas).
    bool sinFilaLanza_ = false;

private:
    /// Baja la marca de alta y avisa a la clase (AltaTerminada).
    void TerminarAlta();
    /// Deja sin cambio las columnas que la base ya tiene con el valor nuevo.
    void QuitarCambiosYaGrabados();
    /// La fila siguiente o anterior a la actual en el orden dado; en el extremo, la misma.
    void Vecina(const QString& strorden, basNavegacion::Direccion d);

    QString strParametros_[3];
    bool alta_ = false;
    // Clave de la última fila cargada: Move vuelve a ella si todavía tiene el valor buscado.
    QVariant claveActual_;
};
