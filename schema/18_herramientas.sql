-- Tablas de trabajo de las herramientas de importación de datos.

-- paso 1 empresa
-- Ventas de combustible leídas de una planilla.
CREATE TABLE AAA_Ventas (
  CodigoCombustible INTEGER,
  Combustible VARCHAR(100),
  CodigoCliente VARCHAR(20),
  NombreCliente VARCHAR(100),
  cantidad NUMERIC(18,4),
  unitario NUMERIC(18,4),
  interno NUMERIC(18,2),
  TotSinIva NUMERIC(18,2),
  TotConIva NUMERIC(18,2),
  NroFactura VARCHAR(20),
  Fecha {FECHA}
);

-- paso 2 empresa
-- Socios de un club cargados desde una planilla por la ventana de herramientas.
CREATE TABLE SociosClub (
  SocioClubId {IDENTIDAD},
  NroSocio INTEGER,
  NroGrupo INTEGER,
  Tipo VARCHAR(100),
  Nombre VARCHAR(100),
  Dni INTEGER,
  Nacimiento VARCHAR(100),
  Direccion VARCHAR(100),
  Barrio VARCHAR(100),
  Telefono1 VARCHAR(100),
  Telefono2 VARCHAR(100),
  Inactivo VARCHAR(100),
  GrupoSang VARCHAR(100),
  Sexo VARCHAR(100),
  OcipacionP VARCHAR(100),
  OcipacionM VARCHAR(100),
  Medicamento VARCHAR(100),
  Recomend VARCHAR(100),
  Email VARCHAR(100)
);

-- paso 3 empresa
-- Lugares con su latitud y longitud (grados decimales, sur y oeste negativos), cargados desde un
-- archivo de texto por la ventana de herramientas.
CREATE TABLE Coordenadas (
  CoordenadaId {IDENTIDAD},
  Nombre VARCHAR(100),
  Latitud NUMERIC(18,4),
  Longitud NUMERIC(18,4)
);
