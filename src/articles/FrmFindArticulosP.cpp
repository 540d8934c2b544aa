/*
 * Selects the supplier variant of the article search by passing true to BuscadorArticulos, and
 * forwards the opener's search to PrepararBusqueda.
 */
#include "articles/FrmFindArticulosP.h"

FrmFindArticulosP::FrmFindArticulosP(QWidget* padre)
    : BuscadorArticulos(true, QStringLiteral("FrmFindArticulosP"), QStringLiteral("Buscador de Artículos de Proveedores"), padre) {}

void FrmFindArticulosP::Preparar(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda) {
    PrepararBusqueda(Cadena, Codigo0Nombre1, CodigoProveedor, TipoBusqueda);
}
