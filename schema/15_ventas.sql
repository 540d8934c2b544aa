-- Ventas del módulo anterior (estación de servicio).

-- paso 1 empresa
-- Artículos, tipos de comprobante, cuentas, secciones de gastos, ventas y renglones.
CREATE TABLE Articulos (
  ArticuloId {IDENTIDAD},
  Codigo VARCHAR(20),
  Nombre VARCHAR(100),
  Stock NUMERIC(18,4),
  CtaContableVtaId INTEGER,
  CtaContableCpraId INTEGER,
  articulolineaid VARCHAR(3)
);
CREATE INDEX ix_Articulos_Codigo ON Articulos (Codigo);
CREATE INDEX ix_Articulos_Nombre ON Articulos (Nombre);
CREATE INDEX ix_Articulos_CtaContableVtaId ON Articulos (CtaContableVtaId);
CREATE INDEX ix_Articulos_CtaContableCpraId ON Articulos (CtaContableCpraId);
CREATE TABLE ComprobantesTipos (
  ComprobanteTipoId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
CREATE TABLE Cuentas (
  CuentaId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE SeccionesGastos (
  SeccionGastoId {IDENTIDAD},
  Nombre VARCHAR(100),
  CuentaContableId INTEGER,
  ClienteId INTEGER
);
CREATE TABLE Ventas (
  VentaId {IDENTIDAD},
  ComprobanteTipoId SMALLINT,
  Letra VARCHAR(1),
  Sucursal SMALLINT,
  NroComprobante INTEGER,
  FComprobante {FECHA},
  Fvto {FECHA},
  UsuarioId SMALLINT,
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  CUIT VARCHAR(13),
  Direccion VARCHAR(100),
  Localidad VARCHAR(100),
  AFIPProvinciaId INTEGER,
  AFIPResponsableId INTEGER,
  SeccionGastoId INTEGER,
  ctacte {LOGICO},
  MontoGravado NUMERIC(18,2),
  MontoExcento NUMERIC(18,2),
  MontoInscripto NUMERIC(18,2),
  MontoNoInscripto NUMERIC(18,2),
  MontoImpuestoInt NUMERIC(18,2),
  MontoDtoRecXitem NUMERIC(18,2),
  MontoDtoRecGral NUMERIC(18,2),
  PjeDtoRecGral NUMERIC(9,4),
  MontoCliente NUMERIC(18,2),
  MontoFinal NUMERIC(18,2),
  Integrado {LOGICO} DEFAULT 0,
  NroAsiento INTEGER,
  Observacion VARCHAR(255),
  Suspendida {LOGICO} DEFAULT 0,
  Formulario VARCHAR(20),
  clientenombre VARCHAR(100),
  PendienteCobro {LOGICO}
);
CREATE INDEX ix_Ventas_NroComprobante ON Ventas (NroComprobante);
CREATE INDEX ix_Ventas_FComprobante ON Ventas (FComprobante);
CREATE TABLE VentasRenglones (
  VentaRenglonId {IDENTIDAD},
  VentaId INTEGER NOT NULL,
  Numero SMALLINT,
  ArticuloId INTEGER,
  Cantidad NUMERIC(18,4),
  Saldo NUMERIC(18,4),
  Precio NUMERIC(18,4),
  DtoPublico {LOGICO},
  PjeDtoFac NUMERIC(9,4),
  PjeIVAInscripto NUMERIC(9,4),
  PjeIVANoInscripto NUMERIC(9,4),
  PjeImpuestoInt NUMERIC(9,4),
  Fvto {FECHA},
  Detalle VARCHAR(255),
  MontoFinal NUMERIC(18,2)
);
CREATE INDEX ix_VentasRenglones_VentaId ON VentasRenglones (VentaId);
CREATE TABLE VentasRenglonesNombre (
  VentaId INTEGER,
  VentaRenglonNumero SMALLINT,
  Nombre VARCHAR(255),
  CuentaId SMALLINT,
  Observacion VARCHAR(255)
);
CREATE INDEX ix_VentasRenglonesNombre_VentaId ON VentasRenglonesNombre (VentaId);

-- paso 2 empresa
-- Asientos de la sección lácteos (comprobantes de facturación), datos de la instalación: la cuenta
-- de ventas de un renglón por la línea del artículo cuando esa línea tiene una cuenta fija
-- (LacteosCuentasLinea); si no, por el número de cuenta del comprador y la línea
-- (LacteosCuentasRango: la primera fila por Orden cuyo rango contiene al comprador; Comprobantes
-- vacío vale para todos, si no los tipos separados por comas); y la cuenta contable que representa
-- cada cuenta interna de las provisiones (LacteosCuentasInternas: el código del plan, comparado
-- como número).
CREATE TABLE LacteosCuentasLinea (
  LineaArtId INTEGER NOT NULL PRIMARY KEY,
  CuentaContableId INTEGER NOT NULL
);
CREATE TABLE LacteosCuentasRango (
  LacteosCuentaRangoId {IDENTIDAD},
  Orden INTEGER NOT NULL,
  NroCtaCteDesde INTEGER NOT NULL,
  NroCtaCteHasta INTEGER NOT NULL,
  Comprobantes VARCHAR(20),
  LineaArtId INTEGER NOT NULL,
  CuentaContableId INTEGER NOT NULL
);
CREATE INDEX ix_LacteosCuentasRango_Orden ON LacteosCuentasRango (Orden);
CREATE TABLE LacteosCuentasInternas (
  NroCtaCte INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(20) NOT NULL
);
@datos LacteosCuentasLinea lacteos_cuentas_linea.csv
@datos LacteosCuentasRango lacteos_cuentas_rango.csv
@datos LacteosCuentasInternas lacteos_cuentas_internas.csv

-- paso 3 empresa
-- Zonas de clientes del resumen de una línea de artículos por zona (ResumenEstadisticaZonas), datos
-- de la instalación: cada fila es un tramo de números de cuenta de la zona (Desde y Hasta incluidos);
-- una fila con Excluye 1 saca ese tramo de la zona. Sufijos: los sufijos de los costos de la zona
-- separados por comas (la misma lista en todas las filas de la zona; vacía o "0" = todos).
CREATE TABLE ZonasEstadistica (
  ZonaEstadisticaId {IDENTIDAD},
  Zona INTEGER NOT NULL,
  Desde INTEGER NOT NULL,
  Hasta INTEGER NOT NULL,
  Excluye INTEGER NOT NULL DEFAULT 0,
  Sufijos VARCHAR(50)
);
CREATE INDEX ix_ZonasEstadistica_Zona ON ZonasEstadistica (Zona);
@datos ZonasEstadistica zonas_estadistica.csv
