-- Taller (órdenes de trabajo), eventos y cotizaciones de exportación.

-- paso 1 empresa
-- Órdenes de trabajo del taller.
CREATE TABLE OT_TipoOrdenes (
  tipoordenid INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE OT_EstadosOrdenes (
  estadoordenid INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE OT_Artefactos (
  artefactoid {IDENTIDAD},
  nombre VARCHAR(100),
  marcaid INTEGER,
  modeloid INTEGER
);
CREATE TABLE OT_OrdenesTrabajo (
  ordentrabajoid {IDENTIDAD},
  CODIGO INTEGER,
  fechaingreso {FECHA},
  clienteid INTEGER,
  proveedorid INTEGER,
  artefactoid INTEGER,
  tipoordenid INTEGER,
  estadoordenid INTEGER,
  responsableid INTEGER,
  tecnicoid INTEGER,
  estado VARCHAR(1),
  descarte INTEGER,
  Final INTEGER,
  Pactado INTEGER,
  Garantia INTEGER,
  FechaPactado {FECHA},
  SegunCliente VARCHAR(255),
  SegunTecnico VARCHAR(255),
  NroSerie VARCHAR(50),
  Total NUMERIC(18,2),
  Prioridad INTEGER,
  facturanro VARCHAR(30),
  remitonro VARCHAR(30)
);
CREATE INDEX ix_OT_OrdenesTrabajo_CODIGO ON OT_OrdenesTrabajo (CODIGO);
CREATE INDEX ix_OT_OrdenesTrabajo_clienteid ON OT_OrdenesTrabajo (clienteid);
CREATE TABLE OT_detalle (
  ordentrabajoid INTEGER,
  articuloid INTEGER,
  precio NUMERIC(18,4),
  cantidad NUMERIC(18,4)
);
CREATE INDEX ix_OT_detalle_ordentrabajoid ON OT_detalle (ordentrabajoid);

-- paso 2 empresa
-- Eventos: tipos, estados, salones, eventos, artículos e invitados.
CREATE TABLE Ev_TiposEventos (
  TipoEventoId INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE Ev_EstadosEventos (
  EstadoEventoId INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE Ev_Salones (
  SalonId INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE Ev_eventos (
  EventoId {IDENTIDAD},
  nombre VARCHAR(100),
  ClienteId INTEGER,
  SalonId INTEGER,
  TipoEventoId INTEGER,
  EstadoEventoId INTEGER
);
CREATE INDEX ix_Ev_eventos_ClienteId ON Ev_eventos (ClienteId);
CREATE TABLE Ev_EventoDetalles (
  EventoId INTEGER,
  ArticuloId INTEGER,
  cantidad NUMERIC(18,4),
  precio NUMERIC(18,4)
);
CREATE INDEX ix_Ev_EventoDetalles_EventoId ON Ev_EventoDetalles (EventoId);
CREATE TABLE ev_invitados (
  EventoId INTEGER,
  Nombre VARCHAR(100),
  pago NUMERIC(18,2)
);
CREATE INDEX ix_ev_invitados_EventoId ON ev_invitados (EventoId);

-- paso 3 empresa
-- Cotizaciones de exportación, sus productos, gastos y mercaderías, y los contratos que salen de ellas.
CREATE TABLE Ex_Gastos (
  gastoid INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE Ex_Cotizacion (
  CotizacionId {IDENTIDAD},
  numero INTEGER,
  fecha {FECHA},
  compradorid INTEGER,
  corredorid INTEGER,
  Observacion VARCHAR(255),
  cotizacion NUMERIC(18,4),
  fleteinter NUMERIC(18,2),
  pseguro NUMERIC(9,4),
  seguro NUMERIC(18,2),
  pderechos NUMERIC(9,4),
  derechos NUMERIC(18,2),
  utilidad NUMERIC(18,2),
  tipocotizacion NUMERIC(18,4),
  cotizacionfinal NUMERIC(18,4),
  netomercaderia NUMERIC(18,2),
  incoterms INTEGER
);
CREATE INDEX ix_Ex_Cotizacion_numero ON Ex_Cotizacion (numero);
CREATE INDEX ix_Ex_Cotizacion_compradorid ON Ex_Cotizacion (compradorid);
CREATE TABLE Ex_CotizacionProductos (
  CotizacionId INTEGER,
  productoid INTEGER,
  precio NUMERIC(18,4),
  sdto VARCHAR(1),
  dto NUMERIC(18,2),
  scontraflete VARCHAR(1),
  contraflete NUMERIC(18,2),
  sdesactivado VARCHAR(1),
  desactivado NUMERIC(18,2),
  neto NUMERIC(18,2),
  mezcla NUMERIC(18,4),
  total NUMERIC(18,2)
);
CREATE INDEX ix_Ex_CotizacionProductos_CotizacionId ON Ex_CotizacionProductos (CotizacionId);
CREATE TABLE Ex_CotizacionGastos (
  CotizacionId INTEGER,
  gastoid INTEGER
);
CREATE INDEX ix_Ex_CotizacionGastos_CotizacionId ON Ex_CotizacionGastos (CotizacionId);
CREATE TABLE ex_mercaderia (
  CotizacionId INTEGER,
  codmerca VARCHAR(20),
  nommerca VARCHAR(100),
  cantidad NUMERIC(18,4)
);
CREATE INDEX ix_ex_mercaderia_CotizacionId ON ex_mercaderia (CotizacionId);
CREATE TABLE Ex_CONTRATOS (
  numero INTEGER,
  CotizacionId INTEGER,
  compradorid INTEGER,
  corredorid INTEGER
);
CREATE INDEX ix_Ex_CONTRATOS_numero ON Ex_CONTRATOS (numero);
CREATE INDEX ix_Ex_CONTRATOS_CotizacionId ON Ex_CONTRATOS (CotizacionId);
