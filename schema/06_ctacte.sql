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
