-- Cuentas corrientes de todas las partes (clientes y proveedores): una fila por comprobante, o
-- por parte de un comprobante, que mueve la cuenta. El importe va siempre positivo y DH da el
-- lado (1 debe, 0 haber). Las cinco primeras columnas van en este orden: la corrección manual
-- de asientos las lee por posición.

-- paso 1 empresa
CREATE TABLE CtaCte (
  CtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  Fecha {FECHA},
  NroAsiento INTEGER,
  TipoComprobanteId INTEGER,
  Importe NUMERIC(18,2),
  DH SMALLINT,
  Gravado NUMERIC(18,2),
  Alicuota NUMERIC(18,4),
  Fvto {FECHA},
  Cuota INTEGER,
  Letra VARCHAR(2),
  Prefijo INTEGER,
  Nro INTEGER,
  Detalle VARCHAR(255),
  Saldo NUMERIC(18,2),
  Cancelado SMALLINT DEFAULT 0,
  Cotizacion NUMERIC(18,4),
  FCarga {FECHA},
  FPago {FECHA},
  FAplica {FECHA},
  MovCajaId INTEGER,
  Seccion INTEGER,
  Garantia SMALLINT,
  Documento VARCHAR(255),
  FormaPagoId INTEGER,
  IdAux INTEGER,
  Convenio SMALLINT,
  Intereses SMALLINT,
  suministroid INTEGER,
  periodo {FECHA}
);
CREATE INDEX ix_CtaCte_Cliente ON CtaCte (ClienteId, Fecha);
CREATE INDEX ix_CtaCte_Comprobante ON CtaCte (TipoComprobanteId, Prefijo, Nro);
CREATE INDEX ix_CtaCte_NroAsiento ON CtaCte (NroAsiento);
CREATE INDEX ix_CtaCte_Pendientes ON CtaCte (Cancelado, Fecha);
CREATE INDEX ix_CtaCte_MovCaja ON CtaCte (MovCajaId);

-- paso 2 empresa
-- Intereses guarda el interés cobrado en la fila (un importe, en su misma posición); tres columnas
-- nuevas al final. CtaCte1 y CtaCte99 tienen las mismas columnas en el mismo orden.
@tipo CtaCte Intereses NUMERIC(18,2)
ALTER TABLE CtaCte ADD COLUMN CaducaFinanciado {FECHA};
ALTER TABLE CtaCte ADD COLUMN financiado NUMERIC(18,2);
ALTER TABLE CtaCte ADD COLUMN AdicionalEdad NUMERIC(18,2);
CREATE INDEX ix_CtaCte_IdAux ON CtaCte (IdAux);
CREATE INDEX ix_CtaCte_suministroid ON CtaCte (suministroid);
CREATE TABLE CtaCte1 (
  CtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  Fecha {FECHA},
  NroAsiento INTEGER,
  TipoComprobanteId INTEGER,
  Importe NUMERIC(18,2),
  DH SMALLINT,
  Gravado NUMERIC(18,2),
  Alicuota NUMERIC(18,4),
  Fvto {FECHA},
  Cuota INTEGER,
  Letra VARCHAR(2),
  Prefijo INTEGER,
  Nro INTEGER,
  Detalle VARCHAR(255),
  Saldo NUMERIC(18,2),
  Cancelado SMALLINT DEFAULT 0,
  Cotizacion NUMERIC(18,4),
  FCarga {FECHA},
  FPago {FECHA},
  FAplica {FECHA},
  MovCajaId INTEGER,
  Seccion INTEGER,
  Garantia SMALLINT,
  Documento VARCHAR(255),
  FormaPagoId INTEGER,
  IdAux INTEGER,
  Convenio SMALLINT,
  Intereses NUMERIC(18,2),
  suministroid INTEGER,
  periodo {FECHA},
  CaducaFinanciado {FECHA},
  financiado NUMERIC(18,2),
  AdicionalEdad NUMERIC(18,2)
);
CREATE INDEX ix_CtaCte1_NroAsiento ON CtaCte1 (NroAsiento);
CREATE INDEX ix_CtaCte1_MovCajaId ON CtaCte1 (MovCajaId);
CREATE INDEX ix_CtaCte1_IdAux ON CtaCte1 (IdAux);
CREATE INDEX ix_CtaCte1_suministroid ON CtaCte1 (suministroid);
CREATE INDEX ix_CtaCte1_ClienteId_Fecha ON CtaCte1 (ClienteId, Fecha);
CREATE INDEX ix_CtaCte1_TipoComprobanteId_Prefijo_Nro ON CtaCte1 (TipoComprobanteId, Prefijo, Nro);
CREATE INDEX ix_CtaCte1_Cancelado_Fecha ON CtaCte1 (Cancelado, Fecha);
CREATE TABLE CtaCte99 (
  CtaCteId {IDENTIDAD},
  ClienteId INTEGER,
  Fecha {FECHA},
  NroAsiento INTEGER,
  TipoComprobanteId INTEGER,
  Importe NUMERIC(18,2),
  DH SMALLINT,
  Gravado NUMERIC(18,2),
  Alicuota NUMERIC(18,4),
  Fvto {FECHA},
  Cuota INTEGER,
  Letra VARCHAR(2),
  Prefijo INTEGER,
  Nro INTEGER,
  Detalle VARCHAR(255),
  Saldo NUMERIC(18,2),
  Cancelado SMALLINT DEFAULT 0,
  Cotizacion NUMERIC(18,4),
  FCarga {FECHA},
  FPago {FECHA},
  FAplica {FECHA},
  MovCajaId INTEGER,
  Seccion INTEGER,
  Garantia SMALLINT,
  Documento VARCHAR(255),
  FormaPagoId INTEGER,
  IdAux INTEGER,
  Convenio SMALLINT,
  Intereses NUMERIC(18,2),
  suministroid INTEGER,
  periodo {FECHA},
  CaducaFinanciado {FECHA},
  financiado NUMERIC(18,2),
  AdicionalEdad NUMERIC(18,2)
);
CREATE INDEX ix_CtaCte99_NroAsiento ON CtaCte99 (NroAsiento);
CREATE INDEX ix_CtaCte99_MovCajaId ON CtaCte99 (MovCajaId);
CREATE INDEX ix_CtaCte99_IdAux ON CtaCte99 (IdAux);
CREATE INDEX ix_CtaCte99_suministroid ON CtaCte99 (suministroid);
CREATE INDEX ix_CtaCte99_ClienteId_Fecha ON CtaCte99 (ClienteId, Fecha);
CREATE INDEX ix_CtaCte99_TipoComprobanteId_Prefijo_Nro ON CtaCte99 (TipoComprobanteId, Prefijo, Nro);
CREATE INDEX ix_CtaCte99_Cancelado_Fecha ON CtaCte99 (Cancelado, Fecha);

-- paso 3 ctacte empresa
-- Movimientos de cuentas corrientes del sistema anterior: en la base de cuentas corrientes y en la
-- de la empresa, con una sola definición.
CREATE TABLE MMOVIM (
  MOCLIENTE INTEGER,
  MONUMERO INTEGER,
  MOCOMPROBANTE INTEGER,
  MOSUC INTEGER,
  MOLETRA VARCHAR(2),
  MODETALLE VARCHAR(100),
  MOFECHA {FECHA},
  MOFECHAVTO {FECHA},
  MOIMPORTEDEBE NUMERIC(18,2),
  MOIMPORTEHABER NUMERIC(18,2),
  GRAVADO NUMERIC(18,2),
  ALICUOTA NUMERIC(18,4),
  cerrado INTEGER DEFAULT 0
);
CREATE INDEX ix_MMOVIM_MOCLIENTE ON MMOVIM (MOCLIENTE);

-- paso 4 ctacte
-- Marcas de la aplicación de pagos anterior.
CREATE TABLE MMOVIMAPLIC (
  MOCLIENTE INTEGER NOT NULL,
  MONUMERO INTEGER NOT NULL,
  MOCOMPROBANTE INTEGER NOT NULL,
  SALDO NUMERIC(18,2),
  CANCELADO INTEGER
);
CREATE INDEX ix_MMOVIMAPLIC_MOCLIENTE_MONUMERO_MOCOMPROBANTE ON MMOVIMAPLIC (MOCLIENTE, MONUMERO, MOCOMPROBANTE);

-- paso 5 empresa
-- Cuenta de capital de los asociados.
CREATE TABLE CtaCteCapital (
  CtaCteCapId {IDENTIDAD},
  Clienteid INTEGER,
  Fecha {FECHA},
  Detalle VARCHAR(100),
  Suscripto NUMERIC(18,2),
  Rescatado NUMERIC(18,2),
  Total NUMERIC(18,2),
  Realizado NUMERIC(18,2),
  RescatadoRe NUMERIC(18,2),
  TotalRe NUMERIC(18,2)
);
CREATE INDEX ix_CtaCteCapital_Clienteid ON CtaCteCapital (Clienteid);

-- paso 6 empresa
-- Zonas, recorridos y planillas de cobranza (con sus gemelas de la segunda cuenta corriente).
CREATE TABLE Zonas (
  ZonaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE rutas (
  rutaid {IDENTIDAD},
  clienteid INTEGER,
  zonaid INTEGER,
  diasemana INTEGER,
  orden INTEGER
);
CREATE INDEX ix_rutas_clienteid ON rutas (clienteid);
CREATE INDEX ix_rutas_zonaid ON rutas (zonaid);
CREATE TABLE planilla (
  planillaid {IDENTIDAD},
  Confirmada INTEGER DEFAULT 0,
  zonaid INTEGER,
  clienteid INTEGER
);
CREATE TABLE planilla1 (
  planillaid {IDENTIDAD},
  Confirmada INTEGER DEFAULT 0,
  zonaid INTEGER,
  clienteid INTEGER
);
CREATE TABLE planillad (
  planillaid INTEGER,
  ctacteid INTEGER,
  monto NUMERIC(18,2),
  Canc INTEGER
);
CREATE INDEX ix_planillad_planillaid ON planillad (planillaid);
CREATE INDEX ix_planillad_ctacteid ON planillad (ctacteid);
CREATE TABLE planillad1 (
  planillaid INTEGER,
  ctacteid INTEGER,
  monto NUMERIC(18,2),
  Canc INTEGER
);
CREATE INDEX ix_planillad1_planillaid ON planillad1 (planillaid);
CREATE INDEX ix_planillad1_ctacteid ON planillad1 (ctacteid);

-- paso 7 empresa
-- Comisiones de vendedores por línea y por sección.
CREATE TABLE comisiones (
  vendedorid INTEGER NOT NULL,
  lineaartid INTEGER NOT NULL,
  Pje NUMERIC(9,4),
  PjeW NUMERIC(9,4),
  PRIMARY KEY (vendedorid, lineaartid)
);
CREATE TABLE comisionseccion (
  seccionid INTEGER NOT NULL,
  listaid INTEGER NOT NULL,
  Pje NUMERIC(9,4),
  Productor NUMERIC(9,4),
  Comercio NUMERIC(9,4),
  CtaDirecta NUMERIC(9,4),
  Kiosco NUMERIC(9,4),
  autoservicio NUMERIC(9,4),
  supermercado NUMERIC(9,4),
  PRIMARY KEY (seccionid, listaid)
);

-- paso 8 empresa
-- Las lecturas de la cuenta corriente: el índice de la parte y la fecha lleva también el
-- vencimiento, el lado y el importe (el saldo inicial de un resumen y el saldo a un día se suman
-- leyendo solo el índice); las filas anteriores a un período que vencen en él se buscan por la
-- parte y el vencimiento.
DROP INDEX ix_CtaCte_Cliente;
CREATE INDEX ix_CtaCte_Cliente ON CtaCte (ClienteId, Fecha, Fvto, DH, Importe);
CREATE INDEX ix_CtaCte_Cliente_Fvto ON CtaCte (ClienteId, Fvto, Fecha);

-- paso 9 empresa
-- La posición del envío mensual de resúmenes por correo (la cuenta del próximo cliente a enviar;
-- 0 = empezar de nuevo). Columna propia: cartaporteNro1 sigue siendo el contador de granos.
ALTER TABLE Parametros ADD COLUMN ResumenEmailNroCtaCte INTEGER DEFAULT 0;

-- paso 10 empresa
-- La conciliación con el diario: las filas de un período (por fecha o por fecha de carga) se
-- agrupan por día o asiento y parte leyendo solo el índice.
CREATE INDEX ix_CtaCte_Fecha_Asiento ON CtaCte (Fecha, NroAsiento, ClienteId, DH, Importe);
CREATE INDEX ix_CtaCte_FCarga ON CtaCte (FCarga, NroAsiento);

-- paso 11 empresa
-- Las partes que superan su límite de saldo: una vista de la instalación (cómo se calculan el
-- límite y las marcas es suyo). Esta, la de omisión, tiene sus columnas y no lista ninguna parte;
-- la instalación la reemplaza por la suya.
CREATE VIEW SuperaSaldoCtaCte AS SELECT CAST(NULL AS INTEGER) AS clienteid, CAST(NULL AS INTEGER) AS nroctacte,
  CAST(NULL AS VARCHAR(100)) AS nombre, CAST(NULL AS INTEGER) AS marca3, CAST(NULL AS NUMERIC(18,2)) AS saldoctacte,
  CAST(NULL AS NUMERIC(18,2)) AS maximosaldoctacte, CAST(NULL AS NUMERIC(18,2)) AS saldo WHERE 1 = 0;

-- paso 12 empresa
-- El índice de la parte y el vencimiento lleva también el lado y el importe: las sumas de un resumen
-- (las filas anteriores al período que vencen en él) se leen solo de los índices.
DROP INDEX ix_CtaCte_Cliente_Fvto;
CREATE INDEX ix_CtaCte_Cliente_Fvto ON CtaCte (ClienteId, Fvto, Fecha, DH, Importe);
