#pragma once
// clsOrdModelos: la clase de registro de los modelos del taller (tabla OT_Modelos); su pantalla
// es frmOrdModelos. La grilla, la búsqueda y la primera fila se limitan a la sección de artículos
// del usuario (clsLimitadoPorSeccion); un modelo que agrega un usuario con sección recibe esa
// sección, así lo ve quien lo cargó. FindNom busca los modelos de una marca.
#include "masters/clsLimitadoPorSeccion.h"

class clsOrdModelos : public clsLimitadoPorSeccion {
public:
    clsOrdModelos();

    /// Los modelos de la marca `Marca` (su MarcaId) por nombre, con su código (ventana
    /// "OT_Modelos"), de todas las secciones: Txt1 recibe la clave y Txt2 el nombre; el modelo
    /// elegido queda cargado.
    void FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Marca, const QString& strBuscar = QString());

protected:
    void AntesDeGrabar() override;
};
