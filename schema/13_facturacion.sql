-- Facturación: comprobantes de venta, pedidos, monedas y numeradores por usuario.

-- paso 1 empresa
-- Comprobantes de venta (cabecera, renglones y totales) y sus tablas.
CREATE TABLE CabFac (
  tipooo_c VARCHAR(2) NOT NULL,
  letraa_c VARCHAR(1) NOT NULL,
  sucurs_c INTEGER NOT NULL,
  numero_c INTEGER NOT NULL,
  fecemi_c {FECHA},
  fecvto_c {FECHA},
  codcli_c INTEGER,
  formaa_c INTEGER,
  movstk_c VARCHAR(1),
  estado_c VARCHAR(1),
  codemp_c INTEGER,
  codven_c INTEGER,
  seccio_c INTEGER,
  tipcom_c INTEGER,
  leyend_c VARCHAR(255),
  moneda_c INTEGER,
  cotiza_c NUMERIC(18,4),
  asient_c INTEGER,
  remfac_c VARCHAR(100),
  tiprem_c VARCHAR(10),
  PlanillaId_C INTEGER,
  FechaPerDesde_c {FECHA},
  FechaPerHasta_c {FECHA},
  depositoid_c INTEGER,
  usuarioid_c INTEGER,
  FecHor_c {FECHA},
  NroCae_c VARCHAR(20),
  VtoCae_c {FECHA},
  obscae_c VARCHAR(255),
  transporteid_c INTEGER,
  camionid_c INTEGER,
  clientecampoid_c INTEGER,
  bruto_c NUMERIC(18,4),
  tara_c NUMERIC(18,4),
  neto_c NUMERIC(18,4),
  motivoncid_c INTEGER,
  OpcFac_c INTEGER,
  Ex_NroCAECAI VARCHAR(20),
  Ex_VtoCAECAI {FECHA},
  Contratoid_c INTEGER,
  fijacionid_c INTEGER,
  contro_c INTEGER,
  facturado_c INTEGER,
  PRIMARY KEY (tipooo_c, letraa_c, sucurs_c, numero_c)
);
CREATE INDEX ix_CabFac_fecemi_c ON CabFac (fecemi_c);
CREATE INDEX ix_CabFac_codcli_c ON CabFac (codcli_c);
CREATE INDEX ix_CabFac_asient_c ON CabFac (asient_c);
CREATE TABLE DetFac (
  tipooo_d VARCHAR(2) NOT NULL,
  letraa_d VARCHAR(1) NOT NULL,
  sucurs_d INTEGER NOT NULL,
  numero_d INTEGER NOT NULL,
  fecemi_d {FECHA},
  subnum_d INTEGER NOT NULL,
  codart_d INTEGER,
  ArticuloId_d INTEGER,
  codlis_d INTEGER,
  codsub_d INTEGER,
  cantid_d NUMERIC(18,4),
  canti2_d NUMERIC(18,4),
  pesaje_d VARCHAR(1),
  presde_d NUMERIC(18,4),
  precde_d NUMERIC(18,4),
  pordes_d NUMERIC(9,4),
  dtorgo_d NUMERIC(9,4),
  tgravad_d NUMERIC(18,2),
  texento_d NUMERIC(18,2),
  tiva21_d NUMERIC(18,2),
  tiva10_d NUMERIC(18,2),
  impint_d NUMERIC(18,2),
  totall_d NUMERIC(18,2),
  codiva_d INTEGER,
  codimp_d INTEGER,
  codund_d INTEGER,
  codemp_d INTEGER,
  codcli_d INTEGER,
  estado_d VARCHAR(1),
  movstk_d VARCHAR(2),
  remfac_d VARCHAR(100),
  penrem_d NUMERIC(18,4),
  penfac_d NUMERIC(18,4),
  penacr_d NUMERIC(18,4),
  prebas_d NUMERIC(18,4),
  marca1_d NUMERIC(18,4),
  marca3_d VARCHAR(50),
  marca2_d NUMERIC(18,4),
  acrfac_d NUMERIC(18,4),
  pidzin_d NUMERIC(18,4),
  porzin_d NUMERIC(9,4),
  cantidorig_d NUMERIC(18,4),
  prebas2_d NUMERIC(18,4),
  LoteId_d INTEGER,
  saldocomision_d NUMERIC(18,2),
  comision_d INTEGER,
  PRIMARY KEY (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d)
);
CREATE INDEX ix_DetFac_codart_d ON DetFac (codart_d);
CREATE INDEX ix_DetFac_ArticuloId_d ON DetFac (ArticuloId_d);
CREATE INDEX ix_DetFac_codcli_d ON DetFac (codcli_d);
CREATE TABLE TotFac (
  tipooo_t VARCHAR(2) NOT NULL,
  letraa_t VARCHAR(1) NOT NULL,
  sucurs_t INTEGER NOT NULL,
  numero_t INTEGER NOT NULL,
  fecemi_t {FECHA},
  gravad_t NUMERIC(18,2),
  exento_t NUMERIC(18,2),
  ivains_t NUMERIC(18,2),
  ivanin_t NUMERIC(18,2),
  impint_t NUMERIC(18,2),
  totall_t NUMERIC(18,2),
  saldoo_t NUMERIC(18,2),
  codcli_t INTEGER,
  dtorgo_t NUMERIC(18,2),
  estado_t VARCHAR(1),
  iva21_t NUMERIC(18,2),
  iva105_t NUMERIC(18,2),
  iva27_t NUMERIC(18,2),
  basImp21_t NUMERIC(18,2),
  basImp105_t NUMERIC(18,2),
  basImp27_t NUMERIC(18,2),
  total21_t NUMERIC(18,2),
  total105_t NUMERIC(18,2),
  total27_t NUMERIC(18,2),
  percep_t NUMERIC(18,2),
  perpje_t NUMERIC(9,4),
  codemp_t INTEGER,
  ivadif_t NUMERIC(18,2),
  PercepIIBBPje_t NUMERIC(9,4),
  TotallPesos_t NUMERIC(18,2),
  PRIMARY KEY (tipooo_t, letraa_t, sucurs_t, numero_t)
);
CREATE INDEX ix_TotFac_codcli_t ON TotFac (codcli_t);
CREATE TABLE monedas (
  monedaid INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50),
  simbolo VARCHAR(5),
  leyenda VARCHAR(100),
  cotizacion NUMERIC(18,4)
);
@datos monedas monedas.csv
CREATE TABLE MotivosNC (
  motivoncid INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(100)
);
CREATE TABLE OpcionalFAC (
  OpcionalFacId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ClientesServiciosLiquidados (
  ClienteServicioLiquidadoId {IDENTIDAD},
  comprobante VARCHAR(50),
  Tipooo_s VARCHAR(2),
  letraa_s VARCHAR(1),
  sucurs_s INTEGER,
  numero_s INTEGER
);
CREATE TABLE embalajes (
  NroEmbalaje INTEGER,
  clienteid INTEGER,
  vendedorid INTEGER,
  nrocaja INTEGER,
  peso NUMERIC(18,4),
  articuloid INTEGER,
  cantidad NUMERIC(18,4),
  comprobante VARCHAR(30)
);
CREATE INDEX ix_embalajes_NroEmbalaje ON embalajes (NroEmbalaje);

-- paso 2 empresa
-- Pedidos.
CREATE TABLE cabped (
  tipooo_cp VARCHAR(2) NOT NULL,
  letraa_cp VARCHAR(1) NOT NULL,
  sucurs_cp INTEGER NOT NULL,
  numero_cp INTEGER NOT NULL,
  fecemi_cp {FECHA},
  fecvto_cp {FECHA},
  codcli_cp INTEGER,
  formaa_cp INTEGER,
  codven_cp INTEGER,
  leyend_cp VARCHAR(255),
  estado_cp VARCHAR(1),
  contro_cp INTEGER,
  factur_cp INTEGER,
  pesado_cp INTEGER,
  PRIMARY KEY (tipooo_cp, letraa_cp, sucurs_cp, numero_cp)
);
CREATE INDEX ix_cabped_codcli_cp ON cabped (codcli_cp);
CREATE TABLE detped (
  tipooo_dp VARCHAR(2) NOT NULL,
  letraa_dp VARCHAR(1) NOT NULL,
  sucurs_dp INTEGER NOT NULL,
  numero_dp INTEGER NOT NULL,
  fecemi_dp {FECHA},
  subnum_dp INTEGER NOT NULL,
  codart_dp INTEGER,
  codlis_dp INTEGER,
  codsub_dp INTEGER,
  codund_dp INTEGER,
  cantid_dp NUMERIC(18,4),
  presde_dp NUMERIC(18,4),
  precde_dp NUMERIC(18,4),
  pordes_dp NUMERIC(9,4),
  impint_dp NUMERIC(18,2),
  dtorgo_dp NUMERIC(9,4),
  totall_dp NUMERIC(18,2),
  tgravad_dp NUMERIC(18,2),
  tiva21_dp NUMERIC(18,2),
  tiva10_dp NUMERIC(18,2),
  peso_dp NUMERIC(18,4),
  PRIMARY KEY (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, subnum_dp)
);
CREATE INDEX ix_detped_codart_dp ON detped (codart_dp);
CREATE TABLE totped (
  tipooo_tp VARCHAR(2) NOT NULL,
  letraa_tp VARCHAR(1) NOT NULL,
  sucurs_tp INTEGER NOT NULL,
  numero_tp INTEGER NOT NULL,
  ivains_tp NUMERIC(18,2),
  ivanin_tp NUMERIC(18,2),
  gravad_tp NUMERIC(18,2),
  exento_tp NUMERIC(18,2),
  impint_tp NUMERIC(18,2),
  dtorgo_tp NUMERIC(18,2),
  totall_tp NUMERIC(18,2),
  PRIMARY KEY (tipooo_tp, letraa_tp, sucurs_tp, numero_tp)
);

-- paso 3 sistema
-- Numeradores y puntos de venta de cada usuario.
CREATE TABLE numeros (
  coduse INTEGER NOT NULL PRIMARY KEY,
  SUCURS INTEGER,
  SucursElectronica INTEGER,
  SucursElectronicaAlt VARCHAR(100),
  numfca INTEGER,
  numfcb INTEGER,
  numnda INTEGER,
  numndb INTEGER,
  numpin INTEGER,
  numrem INTEGER,
  NumAsiento INTEGER,
  NumPlanilla INTEGER,
  numpre INTEGER,
  numreceta SMALLINT
);

-- paso 4 empresa
-- Ventas de otras secciones cargadas por la instalación (listado de comisiones).
CREATE TABLE mgevtad_agroquimicos (
  codcli INTEGER,
  tipfac INTEGER,
  linea VARCHAR(3),
  anulado VARCHAR(10),
  total NUMERIC(18,2),
  fecha {FECHA}
);
CREATE INDEX ix_mgevtad_agroquimicos_codcli ON mgevtad_agroquimicos (codcli);
CREATE TABLE mgevtad_ferreteria (
  codcli INTEGER,
  tipfac INTEGER,
  linea VARCHAR(3),
  anulado VARCHAR(10),
  total NUMERIC(18,2),
  fecha {FECHA}
);
CREATE INDEX ix_mgevtad_ferreteria_codcli ON mgevtad_ferreteria (codcli);

-- paso 5 empresa
-- El número provisorio de un comprobante (punto de venta 9999) es el mayor más uno: se lee por
-- el número.
CREATE INDEX ix_CabFac_numero_c ON CabFac (numero_c);

-- paso 6 demostracion
-- Tipos de comprobante de los remitos y de las provisiones internas de la empresa de demostración
-- (las facturas y las notas de débito y de crédito los trae el año de trabajo de la demostración;
-- las opciones de numeración de los usuarios los nombran después de ":").
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (60, 'Remito de Salida');
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (61, 'Provisión Interna de Salida');

-- paso 7 demostracionsistema
-- Numeradores de ADMIN (punto de venta 1, asientos con el prefijo 30) y de CAJERO (punto de venta
-- 2, prefijo 31), y sus opciones de facturación: letra C (11), prefijo de asientos (29), sección
-- de artículos (43), facturación electrónica (64) y los tipos de comprobante de cada contador (26,
-- 27, 61, 62, 63, 65).
INSERT INTO numeros (coduse, SUCURS, SucursElectronica, SucursElectronicaAlt, numfca, numfcb, numnda, numndb, numpin, numrem,
  NumAsiento, NumPlanilla, numpre, numreceta)
  SELECT UsuarioId, 1, 1, '', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 FROM Usuarios WHERE Nombre = 'ADMIN';
INSERT INTO numeros (coduse, SUCURS, SucursElectronica, SucursElectronicaAlt, numfca, numfcb, numnda, numndb, numpin, numrem,
  NumAsiento, NumPlanilla, numpre, numreceta)
  SELECT UsuarioId, 2, 2, '', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 FROM Usuarios WHERE Nombre = 'CAJERO';
INSERT INTO configuser (usuarioid, item, nombre, Estado)
  SELECT u.UsuarioId, o.item, o.nombre, o.Estado FROM Usuarios u,
    (SELECT 11 AS item, 'letra_c' AS nombre, 'N' AS Estado
     UNION ALL SELECT 26, 'tipo_fca', 'FACTURA A:11'
     UNION ALL SELECT 27, 'tipo_fcb', 'FACTURA B:16'
     UNION ALL SELECT 29, 'prefijo_asiento', '30'
     UNION ALL SELECT 43, 'seccion_user', '0'
     UNION ALL SELECT 61, 'tipo_nda', 'NOTA DE DEBITO A:12'
     UNION ALL SELECT 62, 'tipo_ndb', 'NOTA DE DEBITO B:17'
     UNION ALL SELECT 63, 'tipo_rem', 'REMITO:60'
     UNION ALL SELECT 64, 'factura_electronica', 'N'
     UNION ALL SELECT 65, 'tipo_pin', 'PROVISION INTERNA:61') o
  WHERE u.Nombre = 'ADMIN';
INSERT INTO configuser (usuarioid, item, nombre, Estado)
  SELECT u.UsuarioId, c.item, c.nombre, CASE WHEN c.item = 29 THEN '31' ELSE c.Estado END FROM Usuarios u, configuser c, Usuarios a
  WHERE u.Nombre = 'CAJERO' AND a.Nombre = 'ADMIN' AND c.usuarioid = a.UsuarioId;

-- paso 8 empresa
-- El pedido de autorización electrónica de un comprobante: código de la AFIP, punto de venta y
-- número pedidos, estado ("E" enviado, "C" concedido sin renumerar, "R" rechazado) y hora del envío.
-- La recuperación lee solo los comprobantes con estado: el índice lleva solo esos (la gran mayoría no
-- tiene ninguno y, contados, harían creer al motor que el índice no sirve).
ALTER TABLE CabFac ADD COLUMN AfipCodigo_c INTEGER;
ALTER TABLE CabFac ADD COLUMN AfipPtoVta_c INTEGER;
ALTER TABLE CabFac ADD COLUMN AfipNumero_c INTEGER;
ALTER TABLE CabFac ADD COLUMN AfipEstado_c VARCHAR(1);
ALTER TABLE CabFac ADD COLUMN AfipFecha_c {FECHA};
CREATE INDEX ix_CabFac_AfipEstado_c ON CabFac (AfipEstado_c) WHERE AfipEstado_c IS NOT NULL;

-- paso 9 demostracionsistema
-- Cuentas del arqueo de caja de la demostración (ids del plan de la empresa de demostración, que sus
-- pasos crean siempre en el mismo orden): ADMIN arquea la caja efectivo (31 = 4, 01010101) y retira
-- a la tesorería (28 = 52, 01010106); CAJERO arquea la caja de la sucursal (31 = 36, 01010104) y
-- retira a la caja efectivo (28 = 4). La diferencia va a "DIFERENCIAS DE CAJA" (12 = 51, 05010105).
INSERT INTO configuser (usuarioid, item, nombre, Estado)
  SELECT u.UsuarioId, o.item, o.nombre, CASE WHEN u.Nombre = 'ADMIN' THEN o.admin ELSE o.cajero END FROM Usuarios u,
    (SELECT 12 AS item, 'cta_dif_caja' AS nombre, '51' AS admin, '51' AS cajero
     UNION ALL SELECT 28, 'imp_cta_tesoreria', '52', '4'
     UNION ALL SELECT 31, 'cta_vta_cdo', '4', '36') o
  WHERE u.Nombre IN ('ADMIN', 'CAJERO');

-- paso 10 demostracionsistema
-- El usuario CONTADOR de la demostración está a cargo de la sección 6 de los comprobantes (ítem 43) y
-- emite comprobantes electrónicos (ítem 64): la reimpresión de sus comprobantes de la cuenta corriente
-- es la del comprobante autorizado.
INSERT INTO configuser (usuarioid, item, nombre, Estado)
  SELECT u.UsuarioId, o.item, o.nombre, o.Estado FROM Usuarios u,
    (SELECT 43 AS item, 'seccion_user' AS nombre, '6' AS Estado
     UNION ALL SELECT 64, 'factura_electronica', 'S') o
  WHERE u.Nombre = 'CONTADOR';

-- paso 11 demostracionsistema
-- Cuenta de tesorería del cierre supervisado (25): ADMIN supervisa su retiro depositándolo en BANCO
-- NACION (5, 01010102); CAJERO lo pasa a la tesorería (52, 01010106).
INSERT INTO configuser (usuarioid, item, nombre, Estado)
  SELECT u.UsuarioId, 25, 'imp_cpra_cdo', CASE WHEN u.Nombre = 'ADMIN' THEN '5' ELSE '52' END FROM Usuarios u
  WHERE u.Nombre IN ('ADMIN', 'CAJERO');

-- paso 12 empresa
-- Los renglones de venta que llevan la tasa vial: una vista de la instalación (qué artículos la
-- llevan y con qué tasa es suyo). Esta, la de omisión, tiene sus columnas y no lista ningún
-- renglón; la instalación la reemplaza por la suya.
CREATE VIEW ViewTasaVial AS SELECT CAST(NULL AS VARCHAR(2)) AS tipooo_c, CAST(NULL AS VARCHAR(1)) AS letraa_c,
  CAST(NULL AS INTEGER) AS sucurs_c, CAST(NULL AS INTEGER) AS numero_c, CAST(NULL AS {FECHA}) AS fecemi_c,
  CAST(NULL AS VARCHAR(100)) AS nombre, CAST(NULL AS NUMERIC(18,4)) AS cantid_d, CAST(NULL AS NUMERIC(18,4)) AS tasa,
  CAST(NULL AS NUMERIC(18,4)) AS Ttasa WHERE 1 = 0;

-- paso 13 empresa
-- Los listados de la facturación leen por período y artículo o por período y cliente.
CREATE INDEX ix_DetFac_fecemi_codart ON DetFac (fecemi_d, codart_d);
CREATE INDEX ix_CabFac_fecemi_codcli ON CabFac (fecemi_c, codcli_c);

-- paso 14 empresa
-- Las estadísticas de ventas recorren los comprobantes del período por su fecha y sus renglones por
-- el comprobante sin leer las filas: índices que cubren lo que suman.
CREATE INDEX ix_CabFac_fecemi_estadistica ON CabFac (fecemi_c, tipooo_c, letraa_c, sucurs_c, numero_c, estado_c, codcli_c, codemp_c);
CREATE INDEX ix_DetFac_estadistica ON DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, codart_d, cantid_d, marca1_d, tgravad_d);

-- paso 15 demostracionsistema
-- ADMIN ya grabó los arqueos 1 a 3 de la empresa de demostración: su contador de planillas sigue en el 4.
UPDATE numeros SET NumPlanilla = 4
  WHERE coduse = (SELECT UsuarioId FROM Usuarios WHERE Nombre = 'ADMIN') AND COALESCE(NumPlanilla, 0) < 4;

-- paso 16 demostracionsistema
-- Los asientos de esos arqueos y de la supervisión del primero son de la serie de ADMIN (su prefijo 30,
-- ítem 29): 30000001 a 30000004. Su contador de asientos sigue en el 5.
UPDATE numeros SET NumAsiento = 5
  WHERE coduse = (SELECT UsuarioId FROM Usuarios WHERE Nombre = 'ADMIN') AND COALESCE(NumAsiento, 0) < 5;

-- paso 17 demostracionsistema
-- CAJERO atiende el mostrador de ventas: factura en el punto de venta 7, donde ya grabó el 14/12/2026
-- las facturas B 0007-00000001 a 0007-00000003 y la nota de crédito B 0007-00000001 con los asientos
-- 31000001 a 31000004 de su serie (prefijo 31): su contador de facturas B sigue en el 4 y el de
-- asientos en el 5.
UPDATE numeros SET SUCURS = 7 WHERE coduse = (SELECT UsuarioId FROM Usuarios WHERE Nombre = 'CAJERO');
UPDATE numeros SET numfcb = 4
  WHERE coduse = (SELECT UsuarioId FROM Usuarios WHERE Nombre = 'CAJERO') AND COALESCE(numfcb, 0) < 4;
UPDATE numeros SET NumAsiento = 5
  WHERE coduse = (SELECT UsuarioId FROM Usuarios WHERE Nombre = 'CAJERO') AND COALESCE(NumAsiento, 0) < 5;
