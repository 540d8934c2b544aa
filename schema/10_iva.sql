-- IVA y retenciones: libro de IVA, códigos impositivos y renglones de retenciones.

-- paso 1 empresa
-- Códigos impositivos: comprobantes de la AFIP, alícuotas, condiciones de ganancias e ingresos brutos,
-- jurisdicciones y regímenes de retención.
CREATE TABLE AfipComprobantes (
  AfipComprobanteId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE AFIPIVA (
  AfipIvaId INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50),
  ivains NUMERIC(9,4),
  ivanoins NUMERIC(9,4),
  alicuota NUMERIC(9,4)
);
@datos AFIPIVA afip_iva.csv
CREATE TABLE CodigosImpuestos (
  CodImpuestoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE GanaciasCondiciones (
  GanaciasCondicionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
CREATE TABLE IngBrutosCondiciones (
  IngBrutosCondicionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50),
  Base NUMERIC(18,2),
  Alicuota NUMERIC(9,4),
  codigoconcepto VARCHAR(10)
);
CREATE TABLE IngBrutosJurisdicciones (
  IngBrutosJurisdiccionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE RGRegimen (
  RGRegimenId INTEGER NOT NULL PRIMARY KEY,
  CODIGO INTEGER,
  Base NUMERIC(18,2),
  pjeinscripto NUMERIC(9,4),
  pjenoinscripto NUMERIC(9,4),
  MontoNoRetInsc NUMERIC(18,2),
  MontoNoRetNoInsc NUMERIC(18,2),
  Nombre VARCHAR(100),
  IvaId INTEGER,
  NombreIVA VARCHAR(100)
);
CREATE TABLE rgescala (
  montodesde NUMERIC(18,2) NOT NULL PRIMARY KEY,
  montohasta NUMERIC(18,2),
  monto NUMERIC(18,2),
  pjeexcedente NUMERIC(9,4)
);

-- paso 2 empresa
-- Libro de IVA: un renglón por alícuota, retención o percepción de un comprobante.
CREATE TABLE IVA (
  IvaId {IDENTIDAD},
  CuentaContableId INTEGER,
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  CUIT VARCHAR(13),
  IngBrutos VARCHAR(20),
  TipoComprobanteId INTEGER,
  Letra VARCHAR(2),
  Prefijo INTEGER,
  Nro INTEGER,
  Fecha {FECHA},
  DDJJ {FECHA},
  CAI VARCHAR(20),
  Exento NUMERIC(18,2),
  NoGravado NUMERIC(18,2),
  Gravado NUMERIC(18,2),
  IVAInscPje NUMERIC(9,4),
  IVAInsc NUMERIC(18,2),
  IVANoInscPje NUMERIC(9,4),
  IVANoInsc NUMERIC(18,2),
  IVADifPje NUMERIC(9,4),
  IVADif NUMERIC(18,2),
  RIVA NUMERIC(18,2),
  RIVAPje NUMERIC(9,4),
  RGanancias NUMERIC(18,2),
  RGananciasPje NUMERIC(9,4),
  RIngBrutos NUMERIC(18,2),
  RIngBrutosPje NUMERIC(9,4),
  PercepIVA NUMERIC(18,2),
  PercepIVAPje NUMERIC(9,4),
  PercepIB NUMERIC(18,2),
  Precio NUMERIC(18,2),
  ImpInterno NUMERIC(18,2),
  Monotributo NUMERIC(18,2),
  Total NUMERIC(18,2),
  Litros NUMERIC(18,4),
  PrecioComb NUMERIC(18,4),
  Comprobante VARCHAR(50),
  Detalle VARCHAR(255),
  obs VARCHAR(255),
  Cereales {LOGICO},
  BienUso {LOGICO},
  MovCajaId INTEGER,
  NroAsiento INTEGER,
  FCarga {FECHA}
);
CREATE INDEX ix_IVA_CuentaContableId ON IVA (CuentaContableId);
CREATE INDEX ix_IVA_ClienteId ON IVA (ClienteId);
CREATE INDEX ix_IVA_DDJJ ON IVA (DDJJ);
CREATE INDEX ix_IVA_MovCajaId ON IVA (MovCajaId);
CREATE INDEX ix_IVA_NroAsiento ON IVA (NroAsiento);

-- paso 3 empresa
-- Retenciones de ganancias, ingresos brutos e IVA de las aplicaciones de pago.
CREATE TABLE RGCtaCte (
  RgCtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  prefijo1 VARCHAR(6),
  prefijo2 INTEGER,
  NroRetencion INTEGER DEFAULT 0,
  fpago {FECHA},
  ddjj {FECHA},
  NroComprobante VARCHAR(50),
  MontoNeto NUMERIC(18,2),
  MontoGravado NUMERIC(18,2),
  MontoAcumulado NUMERIC(18,2),
  CodRegimen INTEGER,
  BaseRegimen NUMERIC(18,2),
  pjeregimen NUMERIC(9,4),
  Diferencia NUMERIC(18,2),
  MontoRetencion NUMERIC(18,2),
  MontoRetAcum NUMERIC(18,2),
  MontoRetPracticada NUMERIC(18,2),
  AplicacionPagoId INTEGER
);
CREATE INDEX ix_RGCtaCte_ClienteId ON RGCtaCte (ClienteId);
CREATE INDEX ix_RGCtaCte_AplicacionPagoId ON RGCtaCte (AplicacionPagoId);
CREATE TABLE RIBCtaCte (
  RIBCtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  prefijo1 VARCHAR(20),
  prefijo2 VARCHAR(2),
  prefijo3 VARCHAR(2),
  NroRetencion INTEGER DEFAULT 0,
  ddjj {FECHA},
  fpago {FECHA},
  NroComprobante VARCHAR(50),
  MontoGravado NUMERIC(18,2),
  MontoAcumulado NUMERIC(18,2),
  CodRegimen INTEGER,
  BaseRegimen NUMERIC(18,2),
  pjeregimen NUMERIC(9,4),
  Diferencia NUMERIC(18,2),
  MontoRetencion NUMERIC(18,2),
  MontoRetAcum NUMERIC(18,2),
  MontoRetPracticada NUMERIC(18,2),
  AplicacionPagoId INTEGER
);
CREATE INDEX ix_RIBCtaCte_ClienteId ON RIBCtaCte (ClienteId);
CREATE INDEX ix_RIBCtaCte_AplicacionPagoId ON RIBCtaCte (AplicacionPagoId);
CREATE TABLE RICtaCte (
  RICtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  prefijo1 VARCHAR(6),
  prefijo2 INTEGER,
  NroRetencion INTEGER DEFAULT 0,
  fpago {FECHA},
  ddjj {FECHA},
  NroComprobante VARCHAR(50),
  MontoNeto NUMERIC(18,2),
  MontoGravado NUMERIC(18,2),
  MontoAcumulado NUMERIC(18,2),
  CodRegimen INTEGER,
  BaseRegimen NUMERIC(18,2),
  pjeregimen NUMERIC(9,4),
  Diferencia NUMERIC(18,2),
  MontoRetencion NUMERIC(18,2),
  MontoRetAcum NUMERIC(18,2),
  MontoRetPracticada NUMERIC(18,2),
  AplicacionPagoId INTEGER
);
CREATE INDEX ix_RICtaCte_ClienteId ON RICtaCte (ClienteId);
CREATE INDEX ix_RICtaCte_AplicacionPagoId ON RICtaCte (AplicacionPagoId);

-- paso 4 empresa
-- Retenciones: la última fila de la parte en el mes se lee por parte y fecha de pago; el número
-- de certificado de ingresos brutos, por serie.
CREATE INDEX ix_RGCtaCte_ClienteId_fpago ON RGCtaCte (ClienteId, fpago);
CREATE INDEX ix_RIBCtaCte_ClienteId_fpago ON RIBCtaCte (ClienteId, fpago);
CREATE INDEX ix_RIBCtaCte_Serie ON RIBCtaCte (prefijo3, prefijo2, prefijo1);

-- paso 5 empresa
-- Libro de IVA: las lecturas por fecha de carga.
CREATE INDEX ix_IVA_FCarga ON IVA (FCarga);

-- paso 6 empresa
-- Archivos de retenciones y percepciones de ingresos brutos: las cuentas del plan que los llevan,
-- con la palabra de la provincia del nombre del archivo (vacía: decide el nombre) y la
-- jurisdicción del Convenio Multilateral.
CREATE TABLE CuentasIngBrutosArchivo (
  Codigo VARCHAR(20) NOT NULL PRIMARY KEY,
  Provincia VARCHAR(20),
  Jurisdiccion INTEGER NOT NULL
);
@datos CuentasIngBrutosArchivo cuentas_ingbrutos_archivo.csv

-- paso 7 empresa
-- Declaraciones: el código CITI de compras de cada tipo de comprobante según el mapa de la
-- instalación (mapa 0: el de las cuentas fijas; un tipo que el mapa no nombra es "01") y el código
-- provincial de ingresos brutos de cada provincia.
CREATE TABLE CitiCodigosCompras (
  Mapa INTEGER NOT NULL,
  TipoComprobanteId INTEGER NOT NULL,
  Codigo VARCHAR(2) NOT NULL,
  PRIMARY KEY (Mapa, TipoComprobanteId)
);
@datos CitiCodigosCompras citi_codigos_compras.csv
CREATE TABLE IngBrutosProvincias (
  AFIPProvinciaId INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(2) NOT NULL
);
@datos IngBrutosProvincias ingbrutos_provincias.csv

-- paso 8 empresa
-- Asiento de la facturación de energía: cada renglón del asiento con su cuenta y, en los que
-- suman conceptos de la rendición, una fila por concepto con el importe que aporta (DETALLE el
-- importe del renglón de detalle, NETO el neto de la alícuota por ítem, REEMPLAZO el detalle
-- reemplazado por ese neto, IVA el IVA de las alícuotas, NINGUNO sin conceptos, DEBE la
-- contrapartida por la suma de los demás).
CREATE TABLE EnergiaAsiento (
  EnergiaAsientoId {IDENTIDAD},
  Renglon INTEGER NOT NULL,
  CuentaContableId INTEGER NOT NULL,
  Origen VARCHAR(10) NOT NULL,
  Concepto VARCHAR(15)
);
CREATE INDEX ix_EnergiaAsiento_Renglon ON EnergiaAsiento (Renglon);
@datos EnergiaAsiento energia_asiento.csv
-- Reglas de la base de los retornos a los asociados: de dónde sale cada sección (Fuente VENTAS las
-- tablas de ventas anteriores por Tabla y Lineas; FACTURAS los renglones de facturación por línea
-- de artículo y SeccionArt; IVA las filas del libro por prefijo de asiento, cuenta y PorFecha;
-- LIQUIDACIONES las liquidaciones de cereal), con sus códigos de comprobante (Codigos), la columna
-- que suma (Clase FC, NC o ND; vacía: solo la base) con Importe, y lo que suma a la base TG
-- (SignoTG por ImporteTG). SocioDesde y SocioHasta: los números de cuenta de los asociados;
-- Excluir*: partes, asientos y artículos que no cuentan. Fuente RESUMEN: las columnas del resumen
-- por sección en su orden (Columna) y, en la fila de Seccion '*', la cuenta que se omite y se une
-- (Cuenta), la que la lleva unida (Codigos) y el límite de los asociados (SocioHasta).
CREATE TABLE RetornosReglas (
  RetornosReglaId {IDENTIDAD},
  Seccion VARCHAR(20) NOT NULL,
  Orden INTEGER NOT NULL,
  Fuente VARCHAR(15) NOT NULL,
  Clase VARCHAR(2),
  Codigos VARCHAR(100),
  Importe VARCHAR(20),
  SignoTG INTEGER,
  ImporteTG VARCHAR(20),
  Tabla VARCHAR(30),
  Lineas VARCHAR(50),
  Prefijos VARCHAR(50),
  Cuenta INTEGER,
  PorFecha VARCHAR(5),
  SocioDesde INTEGER,
  SocioHasta INTEGER,
  ExcluirNroCtaCte INTEGER,
  ExcluirAsientoDesde INTEGER,
  ExcluirAsientoHasta INTEGER,
  ExcluirSeccionArt INTEGER,
  ExcluirCuentas VARCHAR(50),
  SeccionArt INTEGER,
  Columna VARCHAR(20)
);
CREATE INDEX ix_RetornosReglas_Seccion ON RetornosReglas (Seccion, Orden);
@datos RetornosReglas retornos_reglas.csv

-- paso 9 demostracion
-- Las cuentas de IVA débito y crédito fiscal de la empresa de demostración (las proponen el libro,
-- sus archivos y el CITI).
UPDATE Parametros SET IVADebito = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'),
                      IVACredito = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202');
