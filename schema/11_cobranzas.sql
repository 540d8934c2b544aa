-- Cobranzas: aplicaciones de pago, créditos a asociados y liquidación de servicios.

-- paso 1 empresa
-- Aplicaciones de pago y sus renglones (con sus gemelas de la segunda tesorería).
CREATE TABLE AplicacionesPago (
  AplicacionPagoId {IDENTIDAD},
  Nro INTEGER,
  Fecha {FECHA},
  ClienteId INTEGER,
  MontoPago NUMERIC(18,2),
  MontoGravado NUMERIC(18,2),
  MontoRG NUMERIC(18,2),
  MontoRIB NUMERIC(18,2),
  MontoRIVA NUMERIC(18,2),
  MontoEfectivo NUMERIC(18,2),
  Tomado {LOGICO} DEFAULT 0,
  Cotizacion NUMERIC(18,4),
  Comision {LOGICO} DEFAULT 0
);
CREATE INDEX ix_AplicacionesPago_Nro ON AplicacionesPago (Nro);
CREATE INDEX ix_AplicacionesPago_ClienteId ON AplicacionesPago (ClienteId);
CREATE TABLE AplicacionesPago1 (
  AplicacionPagoId {IDENTIDAD},
  Nro INTEGER,
  Fecha {FECHA},
  ClienteId INTEGER,
  MontoPago NUMERIC(18,2),
  MontoGravado NUMERIC(18,2),
  MontoRG NUMERIC(18,2),
  MontoRIB NUMERIC(18,2),
  MontoRIVA NUMERIC(18,2),
  MontoEfectivo NUMERIC(18,2),
  Tomado {LOGICO} DEFAULT 0,
  Cotizacion NUMERIC(18,4),
  Comision {LOGICO} DEFAULT 0
);
CREATE INDEX ix_AplicacionesPago1_Nro ON AplicacionesPago1 (Nro);
CREATE INDEX ix_AplicacionesPago1_ClienteId ON AplicacionesPago1 (ClienteId);
CREATE TABLE AplicacionesPagoDetalle (
  AplicacionPagoDetalleId {IDENTIDAD},
  AplicacionPagoId INTEGER NOT NULL,
  Nro INTEGER,
  Detalle VARCHAR(255),
  NroComprob VARCHAR(50),
  Fecha {FECHA},
  FVto {FECHA},
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  Gravado NUMERIC(18,2),
  Alicuota NUMERIC(18,4),
  MoCliente INTEGER,
  MoNumero INTEGER,
  MoComprobante INTEGER,
  Saldo NUMERIC(18,2),
  MovCajaId INTEGER
);
CREATE INDEX ix_AplicacionesPagoDetalle_AplicacionPagoId ON AplicacionesPagoDetalle (AplicacionPagoId);
CREATE INDEX ix_AplicacionesPagoDetalle_MoCliente ON AplicacionesPagoDetalle (MoCliente);
CREATE INDEX ix_AplicacionesPagoDetalle_MoNumero ON AplicacionesPagoDetalle (MoNumero);
CREATE INDEX ix_AplicacionesPagoDetalle_MovCajaId ON AplicacionesPagoDetalle (MovCajaId);
CREATE TABLE AplicacionesPagoDetalle1 (
  AplicacionPagoDetalleId {IDENTIDAD},
  AplicacionPagoId INTEGER NOT NULL,
  Nro INTEGER,
  Detalle VARCHAR(255),
  NroComprob VARCHAR(50),
  Fecha {FECHA},
  FVto {FECHA},
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  Gravado NUMERIC(18,2),
  Alicuota NUMERIC(18,4),
  MoCliente INTEGER,
  MoNumero INTEGER,
  MoComprobante INTEGER,
  Saldo NUMERIC(18,2),
  MovCajaId INTEGER
);
CREATE INDEX ix_AplicacionesPagoDetalle1_AplicacionPagoId ON AplicacionesPagoDetalle1 (AplicacionPagoId);
CREATE INDEX ix_AplicacionesPagoDetalle1_MoCliente ON AplicacionesPagoDetalle1 (MoCliente);
CREATE INDEX ix_AplicacionesPagoDetalle1_MoNumero ON AplicacionesPagoDetalle1 (MoNumero);
CREATE INDEX ix_AplicacionesPagoDetalle1_MovCajaId ON AplicacionesPagoDetalle1 (MovCajaId);

-- paso 2 empresa
-- Créditos a asociados: tipos, tasas, créditos y cuotas.
CREATE TABLE TipoCredito (
  IdTipoCredito INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE TasaCredito (
  idTipoCredito INTEGER NOT NULL,
  idTipoAfiliado INTEGER NOT NULL,
  TNA NUMERIC(9,4),
  PRIMARY KEY (idTipoCredito, idTipoAfiliado)
);
CREATE TABLE Credito (
  idcredito {IDENTIDAD},
  IdTipoCredito INTEGER,
  idAfiliado INTEGER,
  monto NUMERIC(18,2),
  CUOTAS INTEGER
);
CREATE INDEX ix_Credito_idAfiliado ON Credito (idAfiliado);
CREATE TABLE CreditoDetalle (
  IDCredito INTEGER,
  Saldo NUMERIC(18,2),
  Cuota INTEGER,
  Valor NUMERIC(18,2),
  Intereses NUMERIC(18,2),
  Capital NUMERIC(18,2),
  FechaPago {FECHA},
  TNA NUMERIC(9,4),
  Afiliado INTEGER,
  IDTipoCreditoDetalle INTEGER,
  IDEstadoCreditoDetalle INTEGER
);
CREATE INDEX ix_CreditoDetalle_IDCredito_Cuota ON CreditoDetalle (IDCredito, Cuota);

-- paso 3 empresa
-- Servicios facturados, líneas telefónicas, planes y liquidaciones.
CREATE TABLE SV_Servicios (
  ServicioId INTEGER NOT NULL PRIMARY KEY,
  Codigo VARCHAR(10),
  Nombre VARCHAR(100),
  CuentaContableId INTEGER,
  Prefijo INTEGER,
  nrofaca INTEGER,
  nrofacb INTEGER,
  nrofacx INTEGER,
  cuentacontableiva INTEGER,
  CuentaContableIntereses INTEGER,
  CuentaContableGanancias INTEGER,
  pjeinteres NUMERIC(9,4)
);
CREATE TABLE PlanesTelefono (
  PlanTelefonoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  IVA NUMERIC(9,4),
  BOLETA VARCHAR(1)
);
CREATE TABLE PlanesMensaje (
  PlanMensajeId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE planesinternet (
  planinternetid INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE ClientesTelefonos (
  ClienteTelefonoId INTEGER NOT NULL PRIMARY KEY,
  Clienteid INTEGER,
  NroTelefono VARCHAR(30),
  Nombre VARCHAR(100),
  DOMICILIO VARCHAR(100),
  LOCALIDAD VARCHAR(100),
  CUIT VARCHAR(13),
  PlanTelefonoId INTEGER,
  PlanMensajeId INTEGER,
  planinternetid INTEGER
);
CREATE INDEX ix_ClientesTelefonos_Clienteid ON ClientesTelefonos (Clienteid);
CREATE TABLE LiquidacionesTelefono (
  LiquidacionTelefonoId {IDENTIDAD},
  Periodo {FECHA},
  FEmision {FECHA},
  FVto {FECHA},
  FCierre {FECHA}
);
CREATE TABLE LiquidacionesTelefonoDetalle (
  LiquidacionTelefonoDetalleId {IDENTIDAD},
  LiquidacionTelefonoId INTEGER NOT NULL,
  Nro INTEGER,
  ClienteTelefonoId INTEGER,
  Abono NUMERIC(18,2),
  Consumo NUMERIC(18,4),
  MinLibres NUMERIC(18,4),
  PrecioEcxendete NUMERIC(18,4),
  Excedente NUMERIC(18,4),
  Subtotal NUMERIC(18,2),
  Datos NUMERIC(18,2),
  MontoPlan NUMERIC(18,2),
  SMS NUMERIC(18,4),
  SMSLibres NUMERIC(18,4),
  ExcedenteSMS NUMERIC(18,4),
  PrecioEcxendeteSMS NUMERIC(18,4),
  TotalSMS NUMERIC(18,2),
  Internet NUMERIC(18,2),
  Intereses NUMERIC(18,2),
  Total NUMERIC(18,2),
  Prefijo INTEGER,
  NroFac INTEGER,
  NroAsiento INTEGER,
  IvaInsc NUMERIC(18,2),
  PjeIva NUMERIC(9,4),
  MontoTotal NUMERIC(18,2),
  Redondeo NUMERIC(18,2),
  CAE VARCHAR(20),
  VtoCae VARCHAR(10),
  obscae VARCHAR(100),
  FechaPerDesde {FECHA},
  FechaPerHasta {FECHA}
);
CREATE INDEX ix_LiquidacionesTelefonoDetalle_LiquidacionTelefonoId ON LiquidacionesTelefonoDetalle (LiquidacionTelefonoId);
CREATE INDEX ix_LiquidacionesTelefonoDetalle_ClienteTelefonoId ON LiquidacionesTelefonoDetalle (ClienteTelefonoId);
CREATE INDEX ix_LiquidacionesTelefonoDetalle_NroAsiento ON LiquidacionesTelefonoDetalle (NroAsiento);
CREATE TABLE LiquidacionesSSDetalle (
  nroasiento INTEGER,
  nrofac INTEGER
);
CREATE INDEX ix_LiquidacionesSSDetalle_nroasiento ON LiquidacionesSSDetalle (nroasiento);

-- paso 4 empresa
-- El pedido de autorización electrónica de la factura de un renglón: el número pedido, su estado
-- ("E" enviado, "C" concedido sin renumerar, "R" rechazado) y la hora del envío.
ALTER TABLE LiquidacionesTelefonoDetalle ADD COLUMN AfipNumero INTEGER;
ALTER TABLE LiquidacionesTelefonoDetalle ADD COLUMN AfipEstado VARCHAR(1);
ALTER TABLE LiquidacionesTelefonoDetalle ADD COLUMN AfipFecha {FECHA};
CREATE INDEX ix_LiquidacionesTelefonoDetalle_AfipEstado ON LiquidacionesTelefonoDetalle (AfipEstado) WHERE AfipEstado IS NOT NULL;
