#pragma once
// Constructores de las tablas maestras de artículos y del taller para las pruebas: secciones,
// líneas y rubros de artículos, marcas y modelos, escritos como los escribe el programa (la
// clave la numera la base).
//
//   const qint64 ferreteria = crearSeccionArticulos("FERRETERIA", 1);
//   const qint64 herramientas = crearLinea("HERRAMIENTAS", ferreteria, 10, cuentaVentas);
//   crearRubro("MANUALES", herramientas, 1);   // con la sección de su línea
//   const qint64 deere = crearMarcaTaller("JOHN DEERE", 1);
//   crearModelo("5090E", deere, 1);
#include <QString>
#include <QVariant>

/// Una sección de artículos activa; devuelve su Seccionid.
qint64 crearSeccionArticulos(const QString& nombre, qint64 codigo);
/// Una línea de una sección, con su cuenta contable (Null: sin cuenta); devuelve su LineaArtid.
qint64 crearLinea(const QString& nombre, const QVariant& seccionid, qint64 codigo, const QVariant& cuenta = QVariant());
/// Un rubro de una línea con la sección de la línea (o la dada); devuelve su RubroArtid.
qint64 crearRubro(const QString& nombre, qint64 lineaartid, qint64 codigo, const QVariant& seccionid = QVariant());
/// Una marca del taller; devuelve su MarcaId.
qint64 crearMarcaTaller(const QString& nombre, qint64 codigo, const QString& estado = QStringLiteral("A"));
/// Un modelo de una marca, de una sección de artículos (Null: ninguna); devuelve su ModeloId.
qint64 crearModelo(const QString& nombre, qint64 marcaid, qint64 codigo, const QVariant& seccionid = QVariant(),
                   const QString& estado = QStringLiteral("A"));
