#pragma once
// "Buscador de Artículos": el buscador completo (ver BuscadorArticulos). Lo abre
// clsArticulosFac::FindNew con el texto, el campo, el modo, la lista y sublista de precios, el
// margen de quien lo abre (la columna del precio sin IVA lo suma) y una condición con su nombre.
// Además del buscador común:
//  - F1, F2 y F3 en el cuadro del texto eligen nombre, código interno y código del proveedor;
//  - la sección del usuario (opción 43) fija la sección;
//  - "Discont." (txtDiscont): la marca de los códigos de reemplazo ("USE" con
//    OpcionUbicacionBusqueda): un nombre encontrado con la marca seguida de una palabra suma los
//    artículos cuyo código del proveedor contiene esa palabra;
//  - TxtFiltro muestra el nombre de la condición de quien abrió (en rojo) o "SIN FILTROS", y
//    lbl(2) el margen ("% 10");
//  - con dos o más sublistas activas, la grilla FG2 muestra cada precio del artículo elegido con
//    IVA e impuesto interno (clsFacturador::PrecioVenta), cada renglón con los colores del cuadro
//    de su lado;
//  - con OpcionOfertasBusqueda la lista suma las ofertas vigentes ("OFERTA!!-" delante del nombre,
//    salvo al buscar por nombre) y aceptar una enciende Globales::blnOfertaElegida (otra fila la
//    apaga).
#include "articles/BuscadorArticulos.h"
#include "core/base/Importe.h"

class FrmFindArticulos : public BuscadorArticulos {
    Q_OBJECT
public:
    explicit FrmFindArticulos(QWidget* padre = nullptr);

    /// Lo que deja quien lo abre (FindNew). La condición y su nombre van juntos: sin los dos,
    /// "SIN FILTROS".
    void Preparar(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda, qint64 ListaId, qint64 SubListaId,
                  const Importe& UtilidadMovil, const QList<CondicionArticulos>& SqlFiltro, const QString& NombreFiltro);

    QLineEdit* txtDiscont() const { return discont_; }
    QLineEdit* TxtFiltro() const { return filtro_; }
    Grilla* FG2() const { return precios_; }
    /// Sublistas activas contadas al abrir.
    int SubListasActivas() const { return sublistas_; }

protected:
    qint64 Lista() const override { return listaId_; }
    qint64 SubLista() const override { return sublistaId_; }
    QList<CondicionArticulos> CondicionesDeQuienAbre() const override { return condiciones_; }
    QString Marca() const override;
    ModeloListaArticulos::Muestra MuestraLista() const override;
    void MostrarPrecios(qint64 articulo) override;
    void VaciarPrecios() override;
    void AlAceptar(int fila) override;

private:
    void DisponerPrecios();

    QLineEdit* discont_ = nullptr;
    QLineEdit* filtro_ = nullptr;
    Grilla* precios_ = nullptr;
    qint64 listaId_ = 1, sublistaId_ = 1;
    Importe margen_;
    QList<CondicionArticulos> condiciones_;
    int sublistas_ = 0;
};
