-- Contabilidad de la empresa.

-- paso 1 empresa
CREATE TABLE PlanCuentas (CuentaContableId {IDENTIDAD}, Codigo VARCHAR(20) NOT NULL, Nombre VARCHAR(100), Tip_Cta VARCHAR(2), Imputa VARCHAR(20), TrabajaCon VARCHAR(5), ImpCaja VARCHAR(10), Cosecha VARCHAR(20), Colectiva {LOGICO}, Tipo VARCHAR(1), cod_ind VARCHAR(5), cod_tab SMALLINT, saldo NUMERIC(18,2), fechasaldo {FECHA}, NroCheque INTEGER, Presupuesto NUMERIC(18,2), CtaCte VARCHAR(20), borrado SMALLINT DEFAULT 0);
CREATE UNIQUE INDEX ux_PlanCuentas_Codigo ON PlanCuentas (Codigo);
CREATE INDEX ix_PlanCuentas_Nombre ON PlanCuentas (Nombre);
CREATE INDEX ix_PlanCuentas_TipCta ON PlanCuentas (Tip_Cta, TrabajaCon);
CREATE INDEX ix_PlanCuentas_ImpCaja ON PlanCuentas (ImpCaja);
CREATE INDEX ix_PlanCuentas_Imputa ON PlanCuentas (Imputa);

-- paso 2 empresa contabilidad
-- Renglones de los asientos: una sola definición para la base de la empresa y la de contabilidad
-- (una base de las dos clases la recibe una vez).
CREATE TABLE Asientos (
  AsientoId {IDENTIDAD},
  CuentaContableId INTEGER,
  Codigo VARCHAR(20),
  Concepto VARCHAR(255),
  NotaExplicativa VARCHAR(255),
  Debe NUMERIC(18,2) DEFAULT 0,
  Haber NUMERIC(18,2) DEFAULT 0,
  NroAsiento INTEGER,
  Fecha {FECHA},
  ClienteId INTEGER DEFAULT 0,
  DebeEsp NUMERIC(18,4) DEFAULT 0,
  HaberEsp NUMERIC(18,4) DEFAULT 0,
  Fvto {FECHA},
  UnidadId SMALLINT,
  LoteId SMALLINT,
  Cotizacion NUMERIC(18,4),
  NroPlanilla INTEGER,
  ArqueoId INTEGER
);
CREATE INDEX ix_Asientos_NroAsiento ON Asientos (NroAsiento);
CREATE INDEX ix_Asientos_Fecha ON Asientos (Fecha);
CREATE INDEX ix_Asientos_ClienteId ON Asientos (ClienteId);
CREATE INDEX ix_Asientos_ArqueoId ON Asientos (ArqueoId);
CREATE INDEX ix_Asientos_CuentaContableId_Fecha ON Asientos (CuentaContableId, Fecha);

-- paso 3 empresa
-- Cuentas: impresión de cheques y porcentajes de costos. Secciones de asientos, cotizaciones y
-- contabilidad de costos (unidades, lotes, apertura de renglones, clasificadores).
ALTER TABLE PlanCuentas ADD COLUMN ImprimeCheque {LOGICO};
ALTER TABLE PlanCuentas ADD COLUMN PJEC NUMERIC(9,4);
ALTER TABLE PlanCuentas ADD COLUMN PJEL NUMERIC(9,4);
ALTER TABLE PlanCuentas ADD COLUMN PJEA NUMERIC(9,4);
ALTER TABLE PlanCuentas ADD COLUMN PJECE NUMERIC(9,4);
CREATE TABLE PrefijosSecciones (
  PrefijoSeccionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  SeccionId INTEGER
);
CREATE TABLE Cotizaciones (
  Fecha {FECHA} NOT NULL PRIMARY KEY,
  Venta NUMERIC(18,4)
);
CREATE TABLE AsientosUnidades (
  UnidadId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  Baja INTEGER DEFAULT 0
);
CREATE TABLE AsientosLotes (
  LoteId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  UnidadId SMALLINT,
  Baja INTEGER DEFAULT 0
);
CREATE TABLE AsientosFabrica (
  asientofabricaId {IDENTIDAD},
  AsientoId INTEGER,
  NroAsiento INTEGER,
  CuentaContableId INTEGER,
  SufijoIngEgr1Id INTEGER,
  Codigo1 INTEGER,
  SufijoIngEgr2Id INTEGER,
  Codigo2 INTEGER,
  Sufijo1Id INTEGER,
  Codigo3 INTEGER,
  Sufijo2Id INTEGER,
  Codigo4 INTEGER,
  Sufijo3Id INTEGER,
  Codigo5 INTEGER,
  Sufijo4Id INTEGER,
  Codigo6 INTEGER,
  Debe NUMERIC(18,2) DEFAULT 0,
  Haber NUMERIC(18,2) DEFAULT 0
);
CREATE INDEX ix_AsientosFabrica_AsientoId ON AsientosFabrica (AsientoId);
CREATE INDEX ix_AsientosFabrica_NroAsiento ON AsientosFabrica (NroAsiento);
CREATE INDEX ix_AsientosFabrica_CuentaContableId ON AsientosFabrica (CuentaContableId);
CREATE TABLE Sufijos (
  SufijoId INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(2),
  Nombre VARCHAR(100),
  Rubro INTEGER,
  Seccion INTEGER
);
CREATE TABLE SufijosIngEgr (
  SufijoIngEgrId INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(3),
  Nombre VARCHAR(100),
  Integracion INTEGER,
  Seccion INTEGER,
  UnidadNegocio INTEGER,
  Agrupa VARCHAR(50),
  Producto VARCHAR(100),
  linea INTEGER
);
CREATE TABLE UnidadesNegocio (
  UnidadNegocioId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);

-- paso 4 empresa
-- Bienes de uso: rubros, subrubros, bienes y cuotas de amortización.
CREATE TABLE BURubros (
  RubroId {IDENTIDAD},
  Nombre VARCHAR(50)
);
CREATE TABLE BUSubrubros (
  SubRubroId {IDENTIDAD},
  Nombre VARCHAR(50),
  RubroId INTEGER,
  ctacontablecompras VARCHAR(20),
  CtaContableRegActivo VARCHAR(20),
  CtaContablePerdidas VARCHAR(20),
  borrado {LOGICO} DEFAULT 0
);
CREATE TABLE BienesUso (
  BienUsoId {IDENTIDAD},
  Nombre VARCHAR(100),
  SubRubroId INTEGER,
  FCompra {FECHA},
  Anos INTEGER,
  ValorOrigen NUMERIC(18,2),
  Coef NUMERIC(18,4),
  AnosAmortizados INTEGER,
  Saldo NUMERIC(18,2),
  Amortiza {LOGICO},
  Baja {LOGICO},
  FBaja {FECHA},
  Aux NUMERIC(18,2),
  Proveedor VARCHAR(100),
  Codigo INTEGER,
  CUIT VARCHAR(13),
  IB VARCHAR(20),
  Letra VARCHAR(2),
  Sucursal INTEGER,
  NroFac INTEGER,
  Fecha {FECHA},
  FIVA {FECHA},
  Gravado NUMERIC(18,2),
  IVA NUMERIC(18,2),
  Neto NUMERIC(18,2),
  Alicuota NUMERIC(9,4)
);
CREATE INDEX ix_BienesUso_Nombre ON BienesUso (Nombre);
CREATE TABLE Amortizaciones (
  bienusoId INTEGER,
  Periodo {FECHA},
  Cuota INTEGER,
  Importe NUMERIC(18,2),
  Saldo NUMERIC(18,2)
);
CREATE INDEX ix_Amortizaciones_bienusoId_Periodo ON Amortizaciones (bienusoId, Periodo);

-- paso 5 demostracion
-- Plan de cuentas de la empresa de demostración (diseño estándar 2-2-2-2): caja, bancos, valores
-- en cartera, IVA y retenciones con su imputación de caja; la caja es del usuario ADMIN.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('01000000', 'ACTIVO', '01', NULL, '', NULL, 0, '', '', 1, NULL, 0),
  ('01010000', 'ACTIVO CORRIENTE', '02', '01000000', '', NULL, 0, '', '', 1, NULL, 0),
  ('01010100', 'CAJA Y BANCOS', '03', '01010000', '', NULL, 0, '', '', 1, NULL, 0),
  ('01010101', 'CAJA EFECTIVO', '04', '01010100', 'EFE', '0001', 0, 'A', '', 1, '1', 0),
  ('01010102', 'BANCO NACION CUENTA CORRIENTE', '04', '01010100', 'BCO', '0002', 0, 'A', '', 1, NULL, 0),
  ('01010103', 'VALORES A DEPOSITAR', '04', '01010100', '', '0003', 0, 'A', 'CH', 1, NULL, 0),
  ('01010200', 'CREDITOS', '03', '01010000', '', NULL, 0, '', '', 1, NULL, 0),
  ('01010201', 'DEUDORES POR SERVICIOS', '04', '01010200', '', '0004', 1, 'A', '', 1, NULL, 0),
  ('01010202', 'IVA CREDITO FISCAL', '04', '01010200', 'IVA', '0005', 0, 'A', '', 1, NULL, 0),
  ('01010203', 'RETENCIONES DE GANANCIAS SUFRIDAS', '04', '01010200', '', '0006', 0, 'A', 'RG', 1, NULL, 0),
  ('01010204', 'RETENCIONES DE INGRESOS BRUTOS SUFRIDAS', '04', '01010200', '', '0007', 0, 'A', 'RI', 1, NULL, 0),
  ('01010205', 'RETENCIONES DE IVA SUFRIDAS', '04', '01010200', '', '0008', 0, 'A', 'RV', 1, NULL, 0),
  ('02000000', 'PASIVO', '01', NULL, '', NULL, 0, '', '', 2, NULL, 0),
  ('02010000', 'PASIVO CORRIENTE', '02', '02000000', '', NULL, 0, '', '', 2, NULL, 0),
  ('02010100', 'DEUDAS COMERCIALES', '03', '02010000', '', NULL, 0, '', '', 2, NULL, 0),
  ('02010101', 'PROVEEDORES', '04', '02010100', '', '0009', 1, 'P', '', 2, NULL, 0),
  ('02010200', 'DEUDAS FISCALES', '03', '02010000', '', NULL, 0, '', '', 2, NULL, 0),
  ('02010201', 'IVA DEBITO FISCAL', '04', '02010200', 'IVA', '0010', 0, 'P', '', 2, NULL, 0),
  ('02010202', 'RETENCIONES DE GANANCIAS A DEPOSITAR', '04', '02010200', '', '0011', 0, 'P', 'RG', 2, NULL, 0),
  ('02010203', 'RETENCIONES DE INGRESOS BRUTOS A DEPOSITAR', '04', '02010200', '', '0012', 0, 'P', 'RI', 2, NULL, 0),
  ('03000000', 'PATRIMONIO NETO', '01', NULL, '', NULL, 0, '', '', 3, NULL, 0),
  ('03010000', 'CAPITAL', '02', '03000000', '', NULL, 0, '', '', 3, NULL, 0),
  ('03010100', 'CAPITAL SOCIAL', '03', '03010000', '', NULL, 0, '', '', 3, NULL, 0),
  ('03010101', 'CAPITAL SUSCRIPTO', '04', '03010100', '', '0013', 0, '', '', 3, NULL, 0),
  ('04000000', 'INGRESOS', '01', NULL, '', NULL, 0, '', '', 4, NULL, 0),
  ('04010000', 'INGRESOS OPERATIVOS', '02', '04000000', '', NULL, 0, '', '', 4, NULL, 0),
  ('04010100', 'SERVICIOS A ASOCIADOS', '03', '04010000', '', NULL, 0, '', '', 4, NULL, 0),
  ('04010101', 'CUOTAS SOCIALES', '04', '04010100', '', '0014', 0, '', '', 4, NULL, 0),
  ('04010102', 'VENTAS DE SERVICIOS', '04', '04010100', '', '0015', 0, '', '', 4, NULL, 0),
  ('05000000', 'EGRESOS', '01', NULL, '', NULL, 0, '', '', 6, NULL, 0),
  ('05010000', 'GASTOS OPERATIVOS', '02', '05000000', '', NULL, 0, '', '', 6, NULL, 0),
  ('05010100', 'GASTOS GENERALES', '03', '05010000', '', NULL, 0, '', '', 6, NULL, 0),
  ('05010101', 'SUELDOS Y JORNALES', '04', '05010100', '', '0016', 0, '', '', 6, NULL, 0),
  ('05010102', 'GASTOS BANCARIOS', '04', '05010100', '', '0017', 0, '', '', 6, NULL, 0),
  ('05010103', 'SERVICIOS PUBLICOS', '04', '05010100', '', '0018', 0, '', '', 6, NULL, 0);

-- paso 6 demostracion
-- Cuentas de la tesorería de la empresa de demostración: la caja de la sucursal, los valores en
-- garantía, los cheques rechazados y las retenciones que faltaban (IVA a depositar y seguridad
-- social sufridas).
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('01010104', 'CAJA SUCURSAL', '04', '01010100', 'EFE', '0019', 0, 'A', '', 1, NULL, 0),
  ('01010105', 'VALORES EN GARANTIA', '04', '01010100', '', '0020', 0, 'A', 'CH', 1, NULL, 0),
  ('01010206', 'CHEQUES RECHAZADOS', '04', '01010200', '', '0021', 0, 'A', '', 1, NULL, 0),
  ('01010207', 'RETENCIONES DE SEGURIDAD SOCIAL SUFRIDAS', '04', '01010200', '', '0022', 0, 'A', '', 1, NULL, 0),
  ('02010204', 'RETENCIONES DE IVA A DEPOSITAR', '04', '02010200', '', '0023', 0, 'P', 'RV', 2, NULL, 0);

-- paso 7 empresa contabilidad
-- El índice de la cuenta y la fecha lleva también el debe y el haber: el saldo de las cuentas hasta
-- una fecha (el saldo anterior del mayor, los saldos contables) se suma leyendo solo el índice.
DROP INDEX ix_Asientos_CuentaContableId_Fecha;
CREATE INDEX ix_Asientos_CuentaContableId_Fecha ON Asientos (CuentaContableId, Fecha, Debe, Haber);

-- paso 8 empresa
-- Bienes de uso: la cuota de amortización y el saldo a amortizar llevan cuatro decimales (el valor
-- de origen dividido por los años de vida útil no se redondea a centavos).
@tipo BienesUso Saldo NUMERIC(18,4)
@tipo BienesUso Aux NUMERIC(18,4)
@tipo Amortizaciones Importe NUMERIC(18,4)
@tipo Amortizaciones Saldo NUMERIC(18,4)

-- paso 9 demostracion
-- Bienes de uso de la empresa de demostración: las cuentas del activo no corriente y de las
-- amortizaciones, tres rubros con sus subrubros (cada uno con su cuenta de compras) y tres bienes.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('01020000', 'ACTIVO NO CORRIENTE', '02', '01000000', '', NULL, 0, '', '', 1, NULL, 0),
  ('01020100', 'BIENES DE USO', '03', '01020000', '', NULL, 0, '', '', 1, NULL, 0),
  ('01020101', 'RODADOS', '04', '01020100', '', '0024', 0, 'A', '', 1, NULL, 0),
  ('01020102', 'MUEBLES Y UTILES', '04', '01020100', '', '0025', 0, 'A', '', 1, NULL, 0),
  ('01020103', 'EQUIPOS DE COMPUTACION', '04', '01020100', '', '0026', 0, 'A', '', 1, NULL, 0),
  ('01020199', 'AMORTIZACIONES ACUMULADAS', '04', '01020100', '', '0027', 0, 'A', '', 1, NULL, 0),
  ('05010104', 'AMORTIZACIONES DE BIENES DE USO', '04', '05010100', '', '0028', 0, '', '', 6, NULL, 0);
INSERT INTO BURubros (Nombre) VALUES ('RODADOS'), ('MUEBLES Y UTILES'), ('EQUIPAMIENTO');
INSERT INTO BUSubrubros (Nombre, RubroId, ctacontablecompras, CtaContableRegActivo, CtaContablePerdidas, borrado)
  SELECT 'AUTOMOVILES', RubroId, '01020101', '01020199', '05010104', 0 FROM BURubros WHERE Nombre = 'RODADOS';
INSERT INTO BUSubrubros (Nombre, RubroId, ctacontablecompras, CtaContableRegActivo, CtaContablePerdidas, borrado)
  SELECT 'UTILITARIOS', RubroId, '01020101', '01020199', '05010104', 0 FROM BURubros WHERE Nombre = 'RODADOS';
INSERT INTO BUSubrubros (Nombre, RubroId, ctacontablecompras, CtaContableRegActivo, CtaContablePerdidas, borrado)
  SELECT 'MUEBLES DE OFICINA', RubroId, '01020102', '01020199', '05010104', 0 FROM BURubros WHERE Nombre = 'MUEBLES Y UTILES';
INSERT INTO BUSubrubros (Nombre, RubroId, ctacontablecompras, CtaContableRegActivo, CtaContablePerdidas, borrado)
  SELECT 'EQUIPOS DE COMPUTACION', RubroId, '01020103', '01020199', '05010104', 0 FROM BURubros WHERE Nombre = 'EQUIPAMIENTO';
INSERT INTO BienesUso (Nombre, SubRubroId, FCompra, Anos, ValorOrigen, Coef, AnosAmortizados, Saldo, Amortiza, Baja)
  SELECT 'UTILITARIO DE REPARTO', SubRubroId, '2022-03-01 00:00:00', 5, 9500000, 1, 0, 9500000, 1, 0 FROM BUSubrubros WHERE Nombre = 'UTILITARIOS';
INSERT INTO BienesUso (Nombre, SubRubroId, FCompra, Anos, ValorOrigen, Coef, AnosAmortizados, Saldo, Amortiza, Baja)
  SELECT 'ESCRITORIOS DE ADMINISTRACION', SubRubroId, '2023-06-15 00:00:00', 10, 850000, 1, 0, 850000, 1, 0 FROM BUSubrubros WHERE Nombre = 'MUEBLES DE OFICINA';
INSERT INTO BienesUso (Nombre, SubRubroId, FCompra, Anos, ValorOrigen, Coef, AnosAmortizados, Saldo, Amortiza, Baja)
  SELECT 'SERVIDOR DE DATOS', SubRubroId, '2024-02-20 00:00:00', 3, 2400000, 1, 0, 2400000, 1, 0 FROM BUSubrubros WHERE Nombre = 'EQUIPOS DE COMPUTACION';

-- paso 10 demostracion
-- Secciones de asientos de la empresa de demostración (las de la caja central, las minutas y la caja
-- de la sucursal) y las cuentas de resultados acumulados que recibe el cierre de ejercicio.
INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre, SeccionId) VALUES
  (12, 'CAJA CENTRAL', 12),
  (13, 'MINUTAS CONTABLES', 13),
  (14, 'CAJA SUCURSAL', 14);
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('03010200', 'RESULTADOS', '03', '03010000', '', NULL, 0, '', '', 3, NULL, 0),
  ('03010201', 'RESULTADOS NO ASIGNADOS', '04', '03010200', '', '0029', 0, '', '', 3, NULL, 0),
  ('03010202', 'RESULTADO DEL EJERCICIO', '04', '03010200', '', '0030', 0, '', '', 3, NULL, 0);

-- paso 11 demostracion
-- El balance de la empresa de demostración: el presupuesto del año de las cuentas de ingresos y de
-- gastos (el balance presupuestado) y la cotización del dólar de cada día de 2020 a 2026 (el balance
-- en dólares).
UPDATE PlanCuentas SET Presupuesto = 12000000 WHERE Codigo = '04010101';
UPDATE PlanCuentas SET Presupuesto = 8000000 WHERE Codigo = '04010102';
UPDATE PlanCuentas SET Presupuesto = 9000000 WHERE Codigo = '05010101';
UPDATE PlanCuentas SET Presupuesto = 400000 WHERE Codigo = '05010102';
UPDATE PlanCuentas SET Presupuesto = 1200000 WHERE Codigo = '05010103';
@datos Cotizaciones cotizaciones_demostracion.csv

-- paso 12 empresa contabilidad
-- El índice de la cuenta y la fecha lleva además el código y el número de asiento: el balance de
-- sumas y saldos agrupa los renglones por cuenta y código (y deja afuera secciones de ajuste por el
-- número) leyendo solo el índice.
DROP INDEX ix_Asientos_CuentaContableId_Fecha;
CREATE INDEX ix_Asientos_CuentaContableId_Fecha ON Asientos (CuentaContableId, Fecha, Debe, Haber, Codigo, NroAsiento);

-- paso 13 empresa contabilidad
-- Los renglones de una cuenta por arqueo: las cifras del arqueo de caja suman los renglones de la
-- cuenta de caja separando los arqueados de los que no, leyendo solo el índice, y las marcas del
-- arqueo buscan los renglones sin arquear de la cuenta por él.
CREATE INDEX ix_Asientos_CuentaContableId_ArqueoId ON Asientos (CuentaContableId, ArqueoId, NroAsiento, NroPlanilla, Debe, Haber);

-- paso 14 demostracion
-- Las cuentas de los arqueos de caja de la empresa de demostración: las diferencias de caja y la
-- tesorería que recibe lo retirado de la caja efectivo.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('05010105', 'DIFERENCIAS DE CAJA', '04', '05010100', '', NULL, 0, '', '', 6, NULL, 0),
  ('01010106', 'TESORERIA', '04', '01010100', '', NULL, 0, 'A', '', 1, NULL, 0);

-- paso 15 empresa contabilidad
-- El balance de sumas y saldos agrupa los renglones por cuenta y código en una pasada: PostgreSQL
-- estima los grupos de las dos columnas juntas por sus estadísticas (sin ellas multiplicaría las
-- cuentas por los códigos y ordenaría los renglones en lugar de juntarlos en memoria).
@motor postgres
CREATE STATISTICS st_Asientos_CuentaContableId_Codigo (ndistinct) ON CuentaContableId, Codigo FROM Asientos;
ANALYZE Asientos;

-- paso 16 empresa contabilidad
-- Un solo índice del diario que empieza por la cuenta: el de la cuenta y la fecha lleva además el
-- arqueo y la planilla, y reemplaza al de la cuenta y el arqueo. Cada renglón que se graba cae en la
-- hoja de su cuenta de un índice, no de dos. Las cifras del arqueo de caja siguen leyendo solo el
-- índice (los renglones de la cuenta, con su arqueo, número, planilla e importes) y los renglones de
-- un arqueo se buscan por el índice del arqueo.
DROP INDEX ix_Asientos_CuentaContableId_ArqueoId;
DROP INDEX ix_Asientos_CuentaContableId_Fecha;
CREATE INDEX ix_Asientos_CuentaContableId_Fecha ON Asientos (CuentaContableId, Fecha, Debe, Haber, Codigo, NroAsiento, ArqueoId, NroPlanilla);
