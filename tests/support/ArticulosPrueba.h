#pragma once
// Constructores del catálogo de artículos y de la numeración de ventas para las pruebas:
//
//   crearLista(1, "GENERAL");
//   crearSubLista(1, 1, "CONTADO");
//   crearDeposito(1, "CENTRAL");
//   const qint64 tornillo = crearArticulo(ArticuloPrueba(10, "TORNILLO").columna("afipivaid", 3).precio(1, 1, 100));
//   crearNumeradores(NumeradoresPrueba(7).sucurs(3).contador("numfca", 125));
//   fijarOpcionUsuario(26, "FACTURA A:11");
#include "core/base/Importe.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <tuple>
#include <vector>

void crearLista(qint64 listaId, const QString& nombre);
void crearSubLista(qint64 listaId, qint64 subListaId, const QString& nombre, const QString& estado = QStringLiteral("A"));
/// Un depósito; estado "B" = dado de baja.
void crearDeposito(qint64 depositoId, const QString& nombre, const QString& estado = QStringLiteral("A"));

/// Un artículo escrito como queda en la base (sin pasar por clsArticulosFac): código, nombre,
/// IVA 21 % (afipivaid 3) y las columnas y filas de precios que se le den.
struct ArticuloPrueba {
    ArticuloPrueba(qint64 codigo, const QString& nombre) {
        columnas[QStringLiteral("Codigo")] = codigo;
        columnas[QStringLiteral("Nombre")] = nombre;
        columnas[QStringLiteral("afipivaid")] = 3;
    }
    ArticuloPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    ArticuloPrueba& seccion(qint64 id) { return columna(QStringLiteral("seccionid"), id); }
    /// Una fila de PreciosFac (bonificación y utilidad 0 si no se dan).
    ArticuloPrueba& precio(qint64 lista, qint64 sublista, const Importe& preunitario, const Importe& utilidad = Importe()) {
        precios.push_back({lista, sublista, preunitario, utilidad});
        return *this;
    }
    QMap<QString, QVariant> columnas;
    std::vector<std::tuple<qint64, qint64, Importe, Importe>> precios;
};
qint64 crearArticulo(const ArticuloPrueba& a);
/// La fila de stock de un artículo en un depósito.
void crearStock(qint64 articulo, qint64 deposito, const Importe& cantidad);
/// Una moneda con su cotización (Null sin cotización) y una sección en esa moneda; devuelve la sección.
qint64 crearSeccionEnMoneda(const QString& nombre, qint64 monedaId, const QVariant& cotizacion);

/// Los artículos a medias: los que no tienen exactamente una fila de precios por sublista con lista
/// y una de stock por depósito (o la del depósito 0), y las filas de precios o stock sin artículo.
/// Vacía si todo está bien.
QStringList articulosIncompletos();

/// La fila de `numeros` de un usuario en la base de seguridad del objeto sistema.
struct NumeradoresPrueba {
    explicit NumeradoresPrueba(qint64 usuario) { columnas[QStringLiteral("coduse")] = usuario; }
    NumeradoresPrueba& sucurs(qint64 punto) { return columna(QStringLiteral("SUCURS"), punto); }
    NumeradoresPrueba& contador(const QString& nombre, const QVariant& valor) { return columna(nombre, valor); }
    NumeradoresPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
void crearNumeradores(const NumeradoresPrueba& n);
/// Un contador del usuario (Null = Null).
QVariant contadorUsuario(qint64 usuario, const QString& columna);

/// Pone una opción del usuario en memoria (Globales::OpcionesUsuario[n]; la 43 también en
/// SeccionUsuario). limpiarOpcionesUsuario las deja todas vacías.
void fijarOpcionUsuario(int n, const QString& valor);
void limpiarOpcionesUsuario();

/// Proceso hijo: erp_prueba_hijo articulos <cadena> graba artículos nuevos sin parar (códigos
/// después del mayor) y escribe "ok <ArticuloFacId>" después de cada uno.
int HijoArticulos(const QStringList& a);
/// Proceso hijo: erp_prueba_hijo numeracion <cadena> <usuario> <veces> <electronica S/N> toma
/// <veces> números de FC A como ese usuario, cada uno con su CabFac en su transacción.
int HijoNumeracion(const QStringList& a);
