-- Tesorería: comprobantes de caja y bancos, arqueos, archivos de cobranza y proyección de fondos.

-- paso 1 empresa
-- Tipos de comprobante, códigos de detalle y secciones de caja.
CREATE TABLE TiposComprobantes (
  TipoComprobanteId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  ServicioId INTEGER,
  seccion INTEGER,
  AfipComprobanteId INTEGER,
  CitiVentas INTEGER,
  Codigoiva VARCHAR(10),
  CodigoCtacte VARCHAR(10),
  CodigoUNIX VARCHAR(10),
  DebeHaber INTEGER
);
@datos TiposComprobantes tipos_comprobantes.csv
CREATE TABLE CodigosDetalle (
  CodigoDetalleId INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(4),
  Nombre VARCHAR(100),
  SECCIONID INTEGER
);
CREATE TABLE ParametrosCaja (
  SeccionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50),
  CajaEfectivo INTEGER,
  CajaValoresADepositar INTEGER
);

-- paso 2 empresa
-- Comprobantes de caja y sus renglones (con sus gemelas de la segunda tesorería) y formas de pago.
CREATE TABLE MovCaja (
  MovCajaId {IDENTIDAD},
  TipoComprobanteId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  NroFormulario INTEGER,
  AsientoId INTEGER,
  Fecha {FECHA},
  Fvto {FECHA},
  ClienteId INTEGER,
  Encabezado VARCHAR(100),
  CuentaContableId INTEGER,
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  Nota VARCHAR(1000),
  Rendicion INTEGER,
  Cotizacion NUMERIC(18,4),
  MonedaId INTEGER,
  AplicacionPagoId INTEGER,
  imputacionid INTEGER,
  UsuarioId INTEGER,
  Usuario VARCHAR(50),
  PC VARCHAR(100),
  borrado {LOGICO} DEFAULT 0,
  IngEgr INTEGER,
  FechaRendicion {FECHA}
);
CREATE INDEX ix_MovCaja_AsientoId ON MovCaja (AsientoId);
CREATE INDEX ix_MovCaja_Fecha ON MovCaja (Fecha);
CREATE INDEX ix_MovCaja_ClienteId ON MovCaja (ClienteId);
CREATE INDEX ix_MovCaja_Rendicion ON MovCaja (Rendicion);
CREATE INDEX ix_MovCaja_AplicacionPagoId ON MovCaja (AplicacionPagoId);
CREATE INDEX ix_MovCaja_UsuarioId ON MovCaja (UsuarioId);
CREATE INDEX ix_MovCaja_TipoComprobanteId_Prefijo_Nro ON MovCaja (TipoComprobanteId, Prefijo, Nro);
CREATE TABLE MovCaja1 (
  MovCajaId {IDENTIDAD},
  TipoComprobanteId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  NroFormulario INTEGER,
  AsientoId INTEGER,
  Fecha {FECHA},
  Fvto {FECHA},
  ClienteId INTEGER,
  Encabezado VARCHAR(100),
  CuentaContableId INTEGER,
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  Nota VARCHAR(1000),
  Rendicion INTEGER,
  Cotizacion NUMERIC(18,4),
  MonedaId INTEGER,
  AplicacionPagoId INTEGER,
  imputacionid INTEGER,
  UsuarioId INTEGER,
  Usuario VARCHAR(50),
  PC VARCHAR(100),
  borrado {LOGICO} DEFAULT 0,
  IngEgr INTEGER,
  FechaRendicion {FECHA}
);
CREATE INDEX ix_MovCaja1_AsientoId ON MovCaja1 (AsientoId);
CREATE INDEX ix_MovCaja1_Fecha ON MovCaja1 (Fecha);
CREATE INDEX ix_MovCaja1_ClienteId ON MovCaja1 (ClienteId);
CREATE INDEX ix_MovCaja1_Rendicion ON MovCaja1 (Rendicion);
CREATE INDEX ix_MovCaja1_AplicacionPagoId ON MovCaja1 (AplicacionPagoId);
CREATE INDEX ix_MovCaja1_UsuarioId ON MovCaja1 (UsuarioId);
CREATE INDEX ix_MovCaja1_TipoComprobanteId_Prefijo_Nro ON MovCaja1 (TipoComprobanteId, Prefijo, Nro);
CREATE TABLE MovCajaDetalle (
  MovCajaDetalleId {IDENTIDAD},
  MovCajaId INTEGER NOT NULL,
  Nro INTEGER,
  CuentaContableId INTEGER,
  CodDetalleId INTEGER,
  Detalle VARCHAR(255),
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  DebeEsp NUMERIC(18,4),
  HaberEsp NUMERIC(18,4),
  Fvto {FECHA},
  NroCheque VARCHAR(20),
  BancoId VARCHAR(3),
  ClienteId INTEGER,
  AsientoId INTEGER,
  Codigo INTEGER,
  noconciliado INTEGER DEFAULT 1,
  Fcierre {FECHA},
  Saldo NUMERIC(18,2),
  SubGrupo VARCHAR(50)
);
CREATE INDEX ix_MovCajaDetalle_MovCajaId ON MovCajaDetalle (MovCajaId);
CREATE INDEX ix_MovCajaDetalle_CuentaContableId ON MovCajaDetalle (CuentaContableId);
CREATE INDEX ix_MovCajaDetalle_AsientoId ON MovCajaDetalle (AsientoId);
CREATE TABLE MovCajaDetalle1 (
  MovCajaDetalleId {IDENTIDAD},
  MovCajaId INTEGER NOT NULL,
  Nro INTEGER,
  CuentaContableId INTEGER,
  CodDetalleId INTEGER,
  Detalle VARCHAR(255),
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  DebeEsp NUMERIC(18,4),
  HaberEsp NUMERIC(18,4),
  Fvto {FECHA},
  NroCheque VARCHAR(20),
  BancoId VARCHAR(3),
  ClienteId INTEGER,
  AsientoId INTEGER,
  Codigo INTEGER,
  noconciliado INTEGER DEFAULT 1,
  Fcierre {FECHA},
  Saldo NUMERIC(18,2),
  SubGrupo VARCHAR(50)
);
CREATE INDEX ix_MovCajaDetalle1_MovCajaId ON MovCajaDetalle1 (MovCajaId);
CREATE INDEX ix_MovCajaDetalle1_CuentaContableId ON MovCajaDetalle1 (CuentaContableId);
CREATE INDEX ix_MovCajaDetalle1_AsientoId ON MovCajaDetalle1 (AsientoId);
CREATE TABLE MovCajaFPago (
  MCFPagoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50),
  PideNro {LOGICO},
  PideBco {LOGICO},
  PideSuc {LOGICO},
  PideFecha {LOGICO},
  PideVto {LOGICO},
  PideCuit {LOGICO},
  PideNombre {LOGICO},
  GrupoCuentas VARCHAR(3),
  TipoComprobanteId INTEGER
);

-- paso 3 empresa
-- Arqueos de caja.
CREATE TABLE ArqueoCaja (
  arqueocajaid {IDENTIDAD},
  Nro INTEGER,
  UsuarioId INTEGER,
  Fecha {FECHA},
  mon05 INTEGER,
  mon10 INTEGER,
  mon25 INTEGER,
  mon50 INTEGER,
  mon1 INTEGER,
  bill2 INTEGER,
  bill5 INTEGER,
  bill10 INTEGER,
  bill20 INTEGER,
  bill50 INTEGER,
  bill100 INTEGER,
  bill200 INTEGER,
  bill500 INTEGER,
  bill1000 INTEGER,
  ImpTotCaja NUMERIC(18,2),
  ImpCambioCaja NUMERIC(18,2),
  ImpRetiroCaja NUMERIC(18,2),
  Inicial NUMERIC(18,2),
  Caja NUMERIC(18,2),
  Cobro NUMERIC(18,2),
  Pago NUMERIC(18,2),
  Saldo NUMERIC(18,2),
  Arqueo NUMERIC(18,2),
  Diferencia NUMERIC(18,2),
  Asiento INTEGER,
  Asiento2 INTEGER,
  Observacion VARCHAR(255),
  FechaHora {FECHA},
  ResponsableId INTEGER,
  Anulado {LOGICO},
  Pendiente {LOGICO}
);
CREATE INDEX ix_ArqueoCaja_Nro ON ArqueoCaja (Nro);
CREATE INDEX ix_ArqueoCaja_UsuarioId ON ArqueoCaja (UsuarioId);
CREATE INDEX ix_ArqueoCaja_Fecha ON ArqueoCaja (Fecha);
CREATE TABLE arqueocajaresumen (
  arqueocajaresumenid {IDENTIDAD},
  arqueocajaid INTEGER,
  efectivo NUMERIC(18,2)
);
CREATE INDEX ix_arqueocajaresumen_arqueocajaid ON arqueocajaresumen (arqueocajaid);

-- paso 4 empresa
-- Archivos de cobranza de los bancos y redes de pago, y pagos de sueldos a importar.
CREATE TABLE ArchivoBancor (
  IDBancor {IDENTIDAD},
  idAfiliado INTEGER,
  FechaPago {FECHA},
  FechaVcto {FECHA},
  Importe NUMERIC(18,2),
  CompLink VARCHAR(50),
  Boleta VARCHAR(50),
  ReferenciaLink VARCHAR(255),
  tomado INTEGER,
  Encontrado INTEGER,
  FechaProceso {FECHA},
  CuentaContableid INTEGER
);
CREATE INDEX ix_ArchivoBancor_idAfiliado ON ArchivoBancor (idAfiliado);
CREATE INDEX ix_ArchivoBancor_ReferenciaLink ON ArchivoBancor (ReferenciaLink);
CREATE INDEX ix_ArchivoBancor_CuentaContableid ON ArchivoBancor (CuentaContableid);
CREATE TABLE ArchivoConvenio (
  IDConvenio {IDENTIDAD},
  idAfiliado INTEGER,
  FechaPago {FECHA},
  FechaVcto {FECHA},
  Importe NUMERIC(18,2),
  CompLink VARCHAR(50),
  Boleta VARCHAR(50),
  ReferenciaLink VARCHAR(255),
  tomado INTEGER,
  Encontrado INTEGER,
  FechaProceso {FECHA},
  CuentaContableid INTEGER
);
CREATE INDEX ix_ArchivoConvenio_idAfiliado ON ArchivoConvenio (idAfiliado);
CREATE INDEX ix_ArchivoConvenio_ReferenciaLink ON ArchivoConvenio (ReferenciaLink);
CREATE INDEX ix_ArchivoConvenio_CuentaContableid ON ArchivoConvenio (CuentaContableid);
CREATE TABLE ArchivoRoela (
  IDRoela {IDENTIDAD},
  idAfiliado INTEGER,
  FechaPago {FECHA},
  FechaVcto {FECHA},
  Importe NUMERIC(18,2),
  CompLink VARCHAR(50),
  Boleta VARCHAR(50),
  ReferenciaLink VARCHAR(255),
  tomado INTEGER,
  Encontrado INTEGER,
  FechaProceso {FECHA},
  CuentaContableid INTEGER
);
CREATE INDEX ix_ArchivoRoela_idAfiliado ON ArchivoRoela (idAfiliado);
CREATE INDEX ix_ArchivoRoela_ReferenciaLink ON ArchivoRoela (ReferenciaLink);
CREATE INDEX ix_ArchivoRoela_CuentaContableid ON ArchivoRoela (CuentaContableid);
CREATE TABLE MOVIMIEN (
  COMPROB VARCHAR(20),
  cuenta VARCHAR(10),
  IMPORTE NUMERIC(18,2)
);

-- paso 5 empresa
-- Planilla de bancos, flujo de fondos y proyección de ingresos y egresos.
CREATE TABLE PlanillaBanco (
  ImpCaja VARCHAR(10),
  Banco VARCHAR(100),
  Fecha {FECHA},
  Fvto {FECHA},
  Comprobante VARCHAR(50),
  Cliente VARCHAR(100),
  Nota VARCHAR(1000),
  NroCheque VARCHAR(20),
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2)
);
CREATE INDEX ix_PlanillaBanco_ImpCaja ON PlanillaBanco (ImpCaja);
CREATE INDEX ix_PlanillaBanco_Fvto ON PlanillaBanco (Fvto);
CREATE TABLE CashFlow (
  CfId {IDENTIDAD},
  Fecha {FECHA},
  CuentaContableId INTEGER,
  Cliente VARCHAR(100),
  Concepto VARCHAR(255),
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  Estado INTEGER DEFAULT 0,
  MovCajaId INTEGER
);
CREATE INDEX ix_CashFlow_Fecha ON CashFlow (Fecha);
CREATE INDEX ix_CashFlow_CuentaContableId ON CashFlow (CuentaContableId);
CREATE INDEX ix_CashFlow_MovCajaId ON CashFlow (MovCajaId);
CREATE TABLE PConceptos (
  PConceptoId {IDENTIDAD},
  Nombre VARCHAR(100)
);
CREATE TABLE Proyectos (
  ProyectoId {IDENTIDAD},
  Nombre VARCHAR(100),
  PConceptoId INTEGER,
  Fecha {FECHA},
  Importe NUMERIC(18,2),
  borrado INTEGER DEFAULT 0
);

-- paso 6 empresa
-- El número de formulario sigue por prefijo: su mayor se lee por este índice.
CREATE INDEX ix_MovCaja_Prefijo_NroFormulario ON MovCaja (Prefijo, NroFormulario);

-- paso 7 demostracion
-- Tesorería de la empresa de demostración: prefijos de comprobantes y de asientos (caja en la
-- sección 12, minutas del mes anterior en la 13), la próxima rendición, las cuentas de caja,
-- valores, cheques y retenciones, las dos secciones de caja y los códigos de detalle que usan
-- los renglones de cheques (88 de terceros, 99 propios y cupones) y las marcas de sección.
UPDATE Parametros SET CajaPrefijo = 1, MinutaPrefijo = 2, CajaPrefijoAsiento = 12000000, MinutaPrefijoAsiento = 13000000,
  CajaRendicion = 1,
  CajaEfectivo = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'),
  CajaValoresADepositar = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'),
  CajaValoresEnGarantia = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010105'),
  CajaChequesRechazados = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010206'),
  CajaCtaContableRGanancias = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010202'),
  CajaCtaContableRGananciasS = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010203'),
  CajaCtaContableRIngBrutos = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010203'),
  CajaCtaContableRIngBrutosS = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010204'),
  CajaCtaContableRIVA = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010204'),
  CajaCtaContableRIVAS = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010205'),
  CajaCtaContableRContPatS = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010207');
INSERT INTO ParametrosCaja (SeccionId, Nombre, CajaEfectivo, CajaValoresADepositar)
  SELECT 12, 'CAJA CENTRAL', e.CuentaContableId, d.CuentaContableId FROM PlanCuentas e, PlanCuentas d
  WHERE e.Codigo = '01010101' AND d.Codigo = '01010103';
INSERT INTO ParametrosCaja (SeccionId, Nombre, CajaEfectivo, CajaValoresADepositar)
  SELECT 14, 'CAJA SUCURSAL', e.CuentaContableId, d.CuentaContableId FROM PlanCuentas e, PlanCuentas d
  WHERE e.Codigo = '01010104' AND d.Codigo = '01010103';
INSERT INTO CodigosDetalle (CodigoDetalleId, Codigo, Nombre) VALUES
  (147, '01', 'SECCION 1'),
  (148, '02', 'SECCION 2'),
  (149, '99', 'CHEQUES PROPIOS Y CUPONES'),
  (150, '88', 'CHEQUES DE TERCEROS'),
  (151, '03', 'SECCION 3');

-- paso 8 demostracion
-- La caja de la demostración numera cada comprobante con su propio asiento (no junta los de una
-- rendición en el asiento CajaPrefijoAsiento) y no rinde a una casa central: el contador de
-- rendiciones queda en 99999999, sin rendiciones. Así el arqueo de la caja de comandos lista la caja
-- del día pedido con el saldo de la caja efectivo hasta la víspera, y el diario de caja, la del día.
UPDATE Parametros SET CajaRendicion = 99999999;
