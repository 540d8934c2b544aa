#pragma once
// clsLimitadoPorSeccion: la plantilla de registro de las tablas que se listan por la sección de
// artículos del usuario (SeccionUsuario, la opción 43): líneas y rubros de artículos y modelos
// del taller. Con una sección (distinta de 0; vacía cuenta como 0) la grilla, la búsqueda y la
// primera fila se limitan a las filas cuya columna seccionid es esa sección; la última, la
// siguiente, la anterior, Move, Buscar y GetByKey recorren todas. Una sección que no es un número
// es el error de NumeroSeccionUsuario (core/sesion/OpcionesUsuario.h) y no se lista nada.
//
// Las consultas de grilla y de búsqueda de la definición no llevan WHERE: la condición de la
// sección se pone delante de su ORDER BY.
#include "core/abm/clsRegistro.h"

class clsLimitadoPorSeccion : public clsRegistro {
public:
    using clsRegistro::clsRegistro;

    void Cargar_Grilla(Grilla& fgrGrilla) override;
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    void MoveFirst(const QString& strorden) override;

protected:
    /// La consulta de la definición limitada a la sección del usuario (sin sección, tal cual) y
    /// sus valores ligados.
    std::pair<QString, QVariantList> ConSeccion(const QString& sql) const;
    /// Búsqueda por nombre de las filas de una condición fija, sin mirar la sección del usuario:
    /// "Select <clave>,Nombre,codigo from <tabla> where <condicion> order by 2" con los títulos
    /// "Id#,Nombre,codigo". Txt1 recibe la clave y Txt2 el nombre; la fila elegida queda cargada.
    void BuscarDonde(const QString& condicion, const QVariantList& valores, QWidget* Txt1, QWidget* Txt2,
                     const QString& strBuscar);
};
