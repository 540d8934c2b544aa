#pragma once
// FrmArticulosFac2: la segunda edición de "Artículos" (FrmArticulosFac). En la solapa General
// lleva, en lugar del código de barras y del código de búsqueda, cinco datos del vehículo
// ("MOTOR N°", "CHASIS N°", "INTERNO", "CERT. DE FAB.", "ORIGEN": CodBarra1 a CodBarra5); no tiene
// foto, "Ver Estructura" ni alturas de armado, y en la solapa Precio el cuadro de "Proveedor Base"
// está deshabilitado y muestra el nombre del artículo. Todo lo demás es igual.
#include "articles/FrmArticulosFac.h"

class FrmArticulosFac2 : public FrmArticulosFac {
    Q_OBJECT
public:
    explicit FrmArticulosFac2(QWidget* padre = nullptr) : FrmArticulosFac(true, padre) {}
};
