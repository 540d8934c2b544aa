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
