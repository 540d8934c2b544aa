#pragma once
// clsRubroArt: la clase de registro de los rubros de artículos (tabla RubroArt), sin pantalla.
// Su grilla, su búsqueda y su primera fila se limitan a la sección de artículos del usuario por
// la sección que el rubro repite de su línea (clsLimitadoPorSeccion); FindNom busca los rubros
// de una sección y una línea dadas.
#include "masters/clsLimitadoPorSeccion.h"

class clsRubroArt : public clsLimitadoPorSeccion {
public:
    clsRubroArt();

    /// Los rubros de la sección `Seccion` y la línea `Linea` (su LineaArtid) por nombre, con su
    /// código (ventana "RubroArt"): Txt1 recibe la clave y Txt2 el nombre; el rubro elegido queda
    /// cargado. Una línea de otra sección no encuentra nada.
    void FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, qint64 Linea, const QString& strBuscar = QString());
};
