-- Tablas maestras del padrón: categorías (con la cuenta contable de sus cuentas corrientes y las
-- tasas de interés mensuales) y secciones o zonas. Los vendedores están en 03_maestros_vendedores.
-- La columna 0 es la clave y la 1 el nombre: las clases de registro las leen por posición.

-- paso 1 empresa
CREATE TABLE Categorias (CategoriaId {IDENTIDAD}, Nombre VARCHAR(50), Codigo VARCHAR(10), CuentaContableId INTEGER, CuentaContableAId INTEGER, TasaDebito NUMERIC(9,4), TasaCredito NUMERIC(9,4), borrado {LOGICO} DEFAULT 0);
CREATE INDEX ix_Categorias_Nombre ON Categorias (Nombre);
CREATE INDEX ix_Categorias_Codigo ON Categorias (Codigo);
CREATE INDEX ix_Categorias_Cuenta ON Categorias (CuentaContableId);
CREATE TABLE Secciones (SeccionId {IDENTIDAD}, Nombre VARCHAR(50), Codigo INTEGER, estado VARCHAR(1), Localidad VARCHAR(50), OficinaId INTEGER, GRUPOSECCION INTEGER, bajpro {LOGICO} DEFAULT 0, PjeVenta NUMERIC(9,4), MaxBomba NUMERIC(18,2), MaxOtros NUMERIC(18,2), borrado {LOGICO} DEFAULT 0);
CREATE INDEX ix_Secciones_Nombre ON Secciones (Nombre);
CREATE INDEX ix_Secciones_Codigo ON Secciones (Codigo);
CREATE INDEX ix_Secciones_Oficina ON Secciones (OficinaId);

-- paso 2 empresa
-- Localidades y códigos postales, y los del organismo de granos.
CREATE TABLE CodigosPostales (
  CodigoPostalId {IDENTIDAD},
  Nombre VARCHAR(10),
  LocalidadId INTEGER,
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_CodigosPostales_Nombre ON CodigosPostales (Nombre);
CREATE TABLE Localidades (
  LocalidadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  codpostal VARCHAR(10)
);
CREATE INDEX ix_Localidades_Nombre ON Localidades (Nombre);
CREATE INDEX ix_Localidades_codpostal ON Localidades (codpostal);
CREATE TABLE ONCCAProvincias (
  ONCCAProvinciaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCAPartidos (
  ONCCAPartidoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCALocalidades (
  ONCCALocalidadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  ONCCAProvinciaId INTEGER,
  ONCCAPartidoId INTEGER
);
CREATE INDEX ix_ONCCALocalidades_Nombre ON ONCCALocalidades (Nombre);

-- paso 3 empresa
-- Clasificación de los artículos: secciones, líneas, rubros, marcas y modelos, acciones
-- farmacológicas y descuentos por categoría.
CREATE TABLE Seccion (
  Seccionid {IDENTIDAD},
  Nombre VARCHAR(50),
  Codigo INTEGER,
  Estado VARCHAR(1),
  SeccionMonedaId INTEGER,
  CodigoVelut_Sec VARCHAR(2),
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_Seccion_Nombre ON Seccion (Nombre);
CREATE TABLE LineaArt (
  LineaArtid {IDENTIDAD},
  Nombre VARCHAR(50),
  seccionid INTEGER,
  Codigo INTEGER,
  Estado VARCHAR(1),
  Comision NUMERIC(9,4),
  CuentaContableId INTEGER,
  CodigoVelut_Lin VARCHAR(6),
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_LineaArt_Nombre ON LineaArt (Nombre);
CREATE INDEX ix_LineaArt_Codigo ON LineaArt (Codigo);
CREATE TABLE RubroArt (
  RubroArtid {IDENTIDAD},
  Nombre VARCHAR(50),
  LineaArtId INTEGER,
  seccionid INTEGER,
  Codigo INTEGER,
  leyenda VARCHAR(255),
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_RubroArt_Nombre ON RubroArt (Nombre);
CREATE TABLE OT_Marcas (
  MarcaId {IDENTIDAD},
  Nombre VARCHAR(50),
  Codigo INTEGER,
  estado VARCHAR(1),
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_OT_Marcas_Nombre ON OT_Marcas (Nombre);
CREATE TABLE OT_Modelos (
  ModeloId {IDENTIDAD},
  Nombre VARCHAR(50),
  marcaid INTEGER,
  Codigo INTEGER,
  estado VARCHAR(1),
  seccionid INTEGER,
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_OT_Modelos_Nombre ON OT_Modelos (Nombre);
CREATE TABLE AccionesFarmacologicas (
  AccionFarmacologicaId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE INDEX ix_AccionesFarmacologicas_Nombre ON AccionesFarmacologicas (Nombre);
CREATE TABLE DtoCategorias (
  Clienteid INTEGER,
  Descuento NUMERIC(9,4),
  Codlin INTEGER,
  Codrub INTEGER,
  DtoGral NUMERIC(9,4),
  Comision NUMERIC(9,4)
);
CREATE INDEX ix_DtoCategorias_Clienteid ON DtoCategorias (Clienteid);

-- paso 4 demostracion
-- Categorías de la empresa de demostración: asociados, clientes y proveedores.
INSERT INTO Categorias (Nombre, Codigo, TasaDebito, TasaCredito, borrado) VALUES ('ASOCIADOS', '1', 3, 0, 0);
INSERT INTO Categorias (Nombre, Codigo, TasaDebito, TasaCredito, borrado) VALUES ('CLIENTES', '2', 3, 0, 0);
INSERT INTO Categorias (Nombre, Codigo, TasaDebito, TasaCredito, borrado) VALUES ('PROVEEDORES', '3', 0, 0, 0);
