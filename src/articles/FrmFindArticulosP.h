#pragma once
// "Buscador de Artículos de Proveedores": el buscador reducido (ver BuscadorArticulos) que abre
// clsArticulosFac::FindNewP (la pantalla de artículos compuestos). Siempre la lista 1 y la
// sublista 1; costo y venta con IVA; "No lo Encuetro" busca cada palabra en la columna elegida, la
// observación y el código del proveedor. Sin teclas F1 a F3, sin marca de reemplazo, sin condición
// de quien abre, sin grilla de precios ni cotización: la lista muestra todas las columnas como se
// leen y los datos de la fila se ven al elegirla.
#include "articles/BuscadorArticulos.h"

class FrmFindArticulosP : public BuscadorArticulos {
    Q_OBJECT
public:
    explicit FrmFindArticulosP(QWidget* padre = nullptr);

    /// El texto, el campo y el modo que deja quien lo abre (FindNewP).
    void Preparar(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda);
};
