#pragma once
// clsONCCALocalidades: la clase de registro de las localidades de la ONCCA (tabla
// ONCCALocalidades, clave ONCCALocalidadId: el código oficial, que no numera la base). Las tres
// listas de la ONCCA (provincias, partidos y localidades) son datos de la instalación: ninguna
// pantalla las escribe. La ventana de los establecimientos de una parte elige una localidad por
// las primeras letras de su nombre y muestra su partido y su provincia:
//
//   clsONCCALocalidades l;
//   l.Find(txtCodigo, txtNombre, "S");                 // no carga la fila elegida
//   if (!txtCodigo->text().isEmpty() && l.GetByKey(txtCodigo->text())) {
//       partido = l.Campos("ONCCAPartidoId");
//       provincia = l.Campos("ONCCAProvinciaId");
//   }
//
// Es la plantilla (clsRegistro) con el filtro público de los subregistros (mlngFiltro,
// mstrCampoFiltro: con filtro la navegación, la búsqueda y la grilla ven solo las localidades cuya
// columna del filtro vale mlngFiltro; nadie lo fija), la búsqueda por prefijo del nombre con la
// provincia, grabar que pasa sus fallas al llamador y la grilla de código, localidad y provincia.
#include "core/abm/clsRegistro.h"

class clsONCCALocalidades : public clsRegistro {
public:
    clsONCCALocalidades();

    using clsRegistro::mlngFiltro;
    using clsRegistro::mstrCampoFiltro;

    /// Búsqueda "Localidades": las localidades cuyo nombre empieza con strTexto (sin distinguir
    /// mayúsculas; "%" y "_" valen como comodines), con su provincia (una localidad sin provincia
    /// no se lista), por nombre. Txt1 recibe el código y Txt2 el nombre como está guardado; la
    /// fila elegida no se carga (quien llama usa GetByKey).
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(),
              const QVariant& extra = QVariant()) override;
    /// Graba la fila; sin nombre, el mensaje 7 con "Nombre" (origen "Nombre") y nada grabado.
    /// Una falla deshace todo y llega al llamador (con " | clsONCCALocalidades | .Grabar" si no
    /// es de negocio).
    bool grabar() override;
    /// Código, localidad y provincia (las del filtro o todas), por código.
    void Cargar_Grilla(Grilla& fgrGrilla) override;
    /// Lo mismo, con una grilla o sin ella; la parte no se usa (las localidades no son de una parte).
    Recordset Cargar_Grilla(Grilla* fgrGrilla, qint64 lngClienteid);

protected:
    void AntesDeGrabar() override;

private:
    /// " WHERE columna del filtro = ?" con su valor, o nada sin filtro.
    QString CondicionFiltro(const QString& alias, QVariantList& valores) const;
};
