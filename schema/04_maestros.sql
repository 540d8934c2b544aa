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

-- paso 5 demostracion
-- Clasificación de artículos de la empresa de demostración (secciones, líneas y rubros) y las
-- marcas y modelos de maquinaria del taller.
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('FERRETERIA', 1, 'A', 1, 0);
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('AGROQUIMICOS', 2, 'A', 1, 0);
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('LUBRICANTES', 3, 'A', 1, 0);
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'HERRAMIENTAS', Seccionid, 10, 'A', 2, 0 FROM Seccion WHERE Codigo = 1;
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'BULONERIA', Seccionid, 11, 'A', 2, 0 FROM Seccion WHERE Codigo = 1;
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'HERBICIDAS', Seccionid, 20, 'A', 1.5, 0 FROM Seccion WHERE Codigo = 2;
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'FERTILIZANTES', Seccionid, 21, 'A', 1.5, 0 FROM Seccion WHERE Codigo = 2;
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'ACEITES', Seccionid, 30, 'A', 3, 0 FROM Seccion WHERE Codigo = 3;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'MANUALES', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 10;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'ELECTRICAS', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 10;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'BULONES', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 11;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'TUERCAS Y ARANDELAS', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 11;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'GLIFOSATOS', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 20;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'HORMONALES', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 20;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'NITROGENADOS', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 21;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'FOSFORADOS', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 21;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'MOTOR', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 30;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'HIDRAULICOS', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 30;
INSERT INTO OT_Marcas (Nombre, Codigo, estado, borrado) VALUES ('JOHN DEERE', 1, 'A', 0);
INSERT INTO OT_Marcas (Nombre, Codigo, estado, borrado) VALUES ('NEW HOLLAND', 2, 'A', 0);
INSERT INTO OT_Marcas (Nombre, Codigo, estado, borrado) VALUES ('MASSEY FERGUSON', 3, 'A', 0);
INSERT INTO OT_Modelos (Nombre, marcaid, Codigo, estado, borrado) SELECT '5090E', MarcaId, 1, 'A', 0 FROM OT_Marcas WHERE Codigo = 1;
INSERT INTO OT_Modelos (Nombre, marcaid, Codigo, estado, borrado) SELECT '6110J', MarcaId, 2, 'A', 0 FROM OT_Marcas WHERE Codigo = 1;
INSERT INTO OT_Modelos (Nombre, marcaid, Codigo, estado, borrado) SELECT 'TD5.90', MarcaId, 1, 'A', 0 FROM OT_Marcas WHERE Codigo = 2;
INSERT INTO OT_Modelos (Nombre, marcaid, Codigo, estado, borrado) SELECT 'T6.130', MarcaId, 2, 'A', 0 FROM OT_Marcas WHERE Codigo = 2;
INSERT INTO OT_Modelos (Nombre, marcaid, Codigo, estado, borrado) SELECT 'MF 4283', MarcaId, 1, 'A', 0 FROM OT_Marcas WHERE Codigo = 3;
