#pragma once
// clsLineaArt: la clase de registro de las líneas de artículos (tabla LineaArt), sin pantalla.
// Su grilla, su búsqueda y su primera fila se limitan a la sección de artículos del usuario
// (clsLimitadoPorSeccion); FindNom busca las líneas de una sección dada.
#include "masters/clsLimitadoPorSeccion.h"

class clsLineaArt : public clsLimitadoPorSeccion {
public:
    clsLineaArt();

    /// Las líneas de la sección `Seccion` (sea cual sea la del usuario) por nombre, con su código
    /// (ventana "LineaArt"): Txt1 recibe la clave y Txt2 el nombre; la línea elegida queda cargada
    /// y se lee con Campos.
    void FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, const QString& strBuscar = QString());
};
