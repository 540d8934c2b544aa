#pragma once
// La base común de las pruebas de artículos: dos listas con tres sublistas y una sublista de una
// lista que no existe (no recibe precios), el objeto sistema y las opciones del usuario vacías.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "articles/clsArticulosFac.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

class PruebaArticulos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        limpiarOpcionesUsuario();
        crearLista(1, "GENERAL");
        crearLista(2, "MAYORISTA");
        crearSubLista(1, 1, "CONTADO");
        crearSubLista(1, 2, "CUENTA CORRIENTE");
        crearSubLista(2, 1, "MAYORISTA CONTADO");
        crearSubLista(9, 1, "HUERFANA");
    }
    void TearDown() override {
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    /// Un artículo nuevo grabado por la clase (precio base 150 si no se da otro).
    static qint64 grabarArticulo(clsArticulosFac& a, qint64 codigo, const QString& nombre, const QVariant& prebase = 150,
                                 const QVariant& seccion = QVariant()) {
        a.Agregar();
        a.SetCampos("Codigo", codigo);
        a.SetCampos("Nombre", nombre);
        a.SetCampos("prebase", prebase);
        if (!seccion.isNull()) a.SetCampos("seccionid", seccion);
        EXPECT_TRUE(a.grabar());
        return a.Campos("ArticuloFacId").toLongLong();
    }
    static QStringList precios(qint64 id, const QString& base = QString()) {
        return FilasTexto(basConexiones::GetRs(QString("SELECT * FROM %1 WHERE ArticuloFacId = ? ORDER BY ListaId, SubListaId")
                                                   .arg(basConexiones::Tabla(base, "PreciosFac")),
                                               {id}),
                          {"ListaId", "SubListaId", "PorBonificacion:N", "PorUtilidad:N", "PreUnitario:N"});
    }
    static QStringList stock(qint64 id, const QString& base = QString()) {
        return FilasTexto(basConexiones::GetRs(QString("SELECT * FROM %1 WHERE ArticuloFacId = ? ORDER BY DepositoId")
                                                   .arg(basConexiones::Tabla(base, "StockFac")),
                                               {id}),
                          {"DepositoId", "StkAnterior:N", "StkActual:N", "StkPedido:N", "FechaCorte", "StkInicial:N", "FechaStkInicial"});
    }
};
