-- Núcleo: la fila de parámetros de la empresa, las opciones de la instalación y los datos de la
-- empresa en la base de seguridad.

-- paso 1 empresa
CREATE TABLE Parametros (
  ParametroId {IDENTIDAD},
  Nombre VARCHAR(100),
  LEYENDA VARCHAR(255),
  RutaFox VARCHAR(255),
  ComandoLiquidadores VARCHAR(255),
  RutaArchivos VARCHAR(255),
  EnviaMail INTEGER,
  FechaIVA {FECHA},
  FCierreBalance {FECHA},
  FIniBalance {FECHA},
  ContabilidadCostos INTEGER,
  Cotizacion NUMERIC(18,4),
  CajaPrefijo INTEGER,
  MinutaPrefijo INTEGER,
  CajaPrefijoAsiento INTEGER,
  MinutaPrefijoAsiento INTEGER,
  CajaRendicion INTEGER,
  CajaFechaRendicion {FECHA},
  CajaEfectivo INTEGER,
  CajaValoresADepositar INTEGER,
  CajaValoresEnGarantia INTEGER,
  CajaChequesRechazados INTEGER,
  CajaCompensacioCartera INTEGER,
  CajaCtaContableRGanancias INTEGER,
  CajaCtaContableRGananciasS INTEGER,
  CajaCtaContableRIngBrutos INTEGER,
  CajaCtaContableRIngBrutosS INTEGER,
  CajaCtaContableRIVA INTEGER,
  CajaCtaContableRIVAS INTEGER,
  CajaCtaContableRContPatS INTEGER,
  IVADebito INTEGER,
  IVACredito INTEGER,
  VentasCtaContableIVAInsc INTEGER,
  VentasCtaContableIVACF INTEGER,
  VentasCtaContableIVAMon INTEGER,
  VentasCtaContableImpInt INTEGER,
  VentasCtaContablePercep INTEGER,
  ProvIntCtaContableImpInt INTEGER,
  IntCobradosSociosId INTEGER,
  IntCobradosNoSociosId INTEGER,
  IntAbonadosSociosId INTEGER,
  IntAbonadosNoSociosId INTEGER,
  NDAInteres INTEGER,
  NDBInteres INTEGER,
  NCAInteres INTEGER,
  NCBInteres INTEGER,
  LimiteSaldoFCE VARCHAR(20),
  NroCBU VARCHAR(22),
  PrefAjInflacion VARCHAR(2),
  PrefAjImpositivo VARCHAR(2),
  VentasNroFacA INTEGER,
  VentasNroFacB INTEGER,
  VentasNroProvInt INTEGER,
  AsientoVentas INTEGER,
  cosecha VARCHAR(10),
  CantRegCp INTEGER,
  CartaPortePef INTEGER,
  CartaPorteNro INTEGER,
  CartaPorteArancel NUMERIC(18,2),
  CartaPorteCAU VARCHAR(20),
  CartaPorteFVto {FECHA},
  CartaPortePef1 INTEGER,
  cartaporteNro1 INTEGER,
  CartaPorteArancel1 NUMERIC(18,2),
  CartaPorteCAU1 VARCHAR(20),
  CartaPorteFVto1 {FECHA},
  CartaPorteRemXNro INTEGER,
  CartaPorteRemXNro1 INTEGER,
  CartaPorteRemNro INTEGER,
  CartaPorteRemNro1 INTEGER,
  CartaPortePesadaNro INTEGER,
  CartaPorteTiquePesaje INTEGER,
  CartaPorteConfViaje INTEGER,
  TiqueBalanzaNro INTEGER,
  ValeAcarreoNro INTEGER,
  WSCTGMODO INTEGER,
  WSCTGCUIT VARCHAR(20),
  WSCTGCERTIFICADO {TEXTO},
  WSCTGTIQUECPE {TEXTO}
);
INSERT INTO Parametros (Nombre, LEYENDA) VALUES ('', '');
CREATE TABLE OpcionesInstalacion (
  Nombre VARCHAR(60) NOT NULL,
  Clave VARCHAR(60) NOT NULL,
  Valor VARCHAR(255),
  PRIMARY KEY (Nombre, Clave)
);

-- paso 2 sistema
CREATE TABLE Parametros (
  ParametroId {IDENTIDAD},
  Empresa VARCHAR(100),
  EmpresaFantasia VARCHAR(100),
  Direccion VARCHAR(100),
  Telefono VARCHAR(50),
  cuit VARCHAR(13),
  IngBrutos VARCHAR(20),
  Actividad VARCHAR(100),
  EmpresaId INTEGER,
  Localidad VARCHAR(60),
  provincia VARCHAR(60),
  codpostal VARCHAR(10),
  NroAgenteIBrutos VARCHAR(20),
  email VARCHAR(100),
  smtp VARCHAR(100),
  puerto INTEGER,
  PassWord VARCHAR(255),
  firma {TEXTO}
);

-- paso 3 empresa
-- Mapa de los ids de una persona en este sistema, en el de sueldos y en el de declaraciones juradas.
CREATE TABLE Id (
  IdCentral INTEGER,
  IdSueldos INTEGER,
  IdTribexa INTEGER
);
CREATE INDEX ix_Id_IdCentral ON Id (IdCentral);
CREATE INDEX ix_Id_IdSueldos ON Id (IdSueldos);
CREATE INDEX ix_Id_IdTribexa ON Id (IdTribexa);

-- paso 4 empresa
-- Los tickets de acceso a los servicios de la AFIP (uno por CUIT, servicio y entorno), sellados:
-- los comparten todos los equipos de la empresa.
ALTER TABLE Parametros ADD COLUMN AfipTickets {TEXTO};
