-- Artículos: catálogo, stock, precios y compras.

-- paso 1 empresa
-- Catálogo de artículos, unidades, depósitos, stock, lotes y combos.
CREATE TABLE ArticulosFac (
  ArticuloFacId {IDENTIDAD},
  Codigo INTEGER,
  Nombre VARCHAR(100),
  CodBarra VARCHAR(50),
  codbarra1 VARCHAR(50),
  codbarra2 VARCHAR(50),
  codbarra3 VARCHAR(50),
  codbarra4 VARCHAR(50),
  codbarra5 VARCHAR(50),
  codbarra6 VARCHAR(50),
  codbarra7 VARCHAR(50),
  codbarra8 VARCHAR(50),
  codbarra9 VARCHAR(50),
  codbarra10 VARCHAR(50),
  codbarra11 VARCHAR(50),
  codbarra12 VARCHAR(50),
  codbarra13 VARCHAR(50),
  codbarra14 VARCHAR(50),
  codbarra15 VARCHAR(50),
  codpro VARCHAR(50),
  seccionid INTEGER,
  lineaartid INTEGER,
  rubroartid INTEGER,
  marcaid INTEGER,
  modeloid INTEGER,
  Observacion VARCHAR(255),
  proveedorid INTEGER,
  afipivaid INTEGER,
  impuestointid INTEGER,
  impint NUMERIC(18,4),
  impvenid INTEGER,
  impcomid INTEGER,
  CNegocio INTEGER,
  CProducto INTEGER,
  CIva INTEGER,
  CMercado INTEGER,
  CFijoVariable INTEGER,
  CNegocioC INTEGER,
  CProductoC INTEGER,
  CIvaC INTEGER,
  CMercadoC INTEGER,
  CFijoVariableC INTEGER,
  unidadid INTEGER,
  unidadaltid INTEGER,
  coeficiente1 NUMERIC(18,4),
  coeficiente2 NUMERIC(18,4),
  CantBulto NUMERIC(18,4),
  Peso NUMERIC(18,4),
  Carga VARCHAR(1) DEFAULT 'U',
  TomaPesaje VARCHAR(2),
  PjeMinimo NUMERIC(9,4),
  PjeMaximo NUMERIC(9,4),
  movstock VARCHAR(2),
  pideprecio VARCHAR(2),
  prebase NUMERIC(18,4),
  escombo INTEGER DEFAULT 0,
  formato VARCHAR(20),
  estado VARCHAR(1) DEFAULT 'A',
  pendiente INTEGER,
  CatalogoWEB INTEGER DEFAULT 0,
  clasefito INTEGER,
  productoid INTEGER,
  StkMinimo NUMERIC(18,4),
  StkMaximo NUMERIC(18,4),
  PuntoPedido VARCHAR(20),
  TiempoReposicion VARCHAR(20),
  Est1 VARCHAR(20),
  Est2 VARCHAR(20),
  Est3 VARCHAR(20),
  DEMANDAPROMEDIO NUMERIC(18,4),
  BC_CP VARCHAR(20),
  BC_FP VARCHAR(20),
  BC_PAT VARCHAR(20),
  BC_FM VARCHAR(20),
  foto VARCHAR(255),
  fecalta {FECHA},
  fecmod {FECHA},
  borrado INTEGER DEFAULT 0,
  Rubro VARCHAR(100),
  impcompraid1 INTEGER,
  impcompraid2 INTEGER,
  cereal INTEGER DEFAULT 0,
  artvence INTEGER DEFAULT 0,
  PLUTipo VARCHAR(1),
  PLUDepto VARCHAR(10),
  PLUNose VARCHAR(10),
  PLUCodEtiqueta VARCHAR(10),
  PublicadoWeb INTEGER DEFAULT 0,
  FormatoFlete VARCHAR(1),
  CostoFlete NUMERIC(18,2)
);
CREATE INDEX ix_ArticulosFac_Codigo ON ArticulosFac (Codigo);
CREATE INDEX ix_ArticulosFac_Nombre ON ArticulosFac (Nombre);
CREATE INDEX ix_ArticulosFac_CodBarra ON ArticulosFac (CodBarra);
CREATE INDEX ix_ArticulosFac_codpro ON ArticulosFac (codpro);
CREATE INDEX ix_ArticulosFac_proveedorid ON ArticulosFac (proveedorid);
CREATE TABLE Unidades (
  UnidadId INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50),
  unidad VARCHAR(10)
);
CREATE TABLE DEPOSITOS (
  DepositoId INTEGER NOT NULL PRIMARY KEY,
  codigo VARCHAR(10),
  nombre VARCHAR(50),
  estado VARCHAR(1)
);
CREATE TABLE StockFac (
  ArticuloFacId INTEGER NOT NULL,
  DepositoId INTEGER NOT NULL,
  StkAnterior NUMERIC(18,4) DEFAULT 0,
  StkActual NUMERIC(18,4) DEFAULT 0,
  StkPedido NUMERIC(18,4) DEFAULT 0,
  FechaCorte {FECHA},
  StkInicial NUMERIC(18,4) DEFAULT 0,
  FechaStkInicial {FECHA},
  StkBackUp NUMERIC(18,4),
  PRIMARY KEY (ArticuloFacId, DepositoId)
);
CREATE TABLE StockFacLotes (
  StockFacLoteId {IDENTIDAD},
  lote VARCHAR(50)
);
CREATE TABLE combos (
  comboid {IDENTIDAD},
  articulofacid INTEGER,
  artcomboid INTEGER,
  cantidad NUMERIC(18,4),
  FechaVersion {FECHA},
  NroVersion INTEGER,
  Observacion VARCHAR(50),
  costo NUMERIC(18,2)
);
CREATE INDEX ix_combos_articulofacid_NroVersion ON combos (articulofacid, NroVersion);
CREATE TABLE CombosManoObra (
  Articulofacid INTEGER NOT NULL,
  NroVersion INTEGER NOT NULL,
  CostoMo NUMERIC(18,4),
  CantidadMo NUMERIC(18,4),
  GastosGrales NUMERIC(18,4),
  CargasSociales NUMERIC(18,4),
  Flete NUMERIC(18,4),
  Impuestos NUMERIC(18,4),
  Descuento NUMERIC(18,4),
  Utilidad NUMERIC(18,4),
  PRIMARY KEY (Articulofacid, NroVersion)
);
CREATE TABLE codbarratemp (
  codigo INTEGER,
  cbarra VARCHAR(50)
);

-- paso 2 empresa
-- Listas de precios, precios actuales y futuros, bonificaciones y ofertas.
CREATE TABLE listas (
  ListaId INTEGER NOT NULL PRIMARY KEY,
  codigo VARCHAR(10),
  nombre VARCHAR(50)
);
CREATE TABLE SubListas (
  SubListaId INTEGER NOT NULL,
  ListaId INTEGER NOT NULL,
  codigo VARCHAR(10),
  nombre VARCHAR(50),
  estado VARCHAR(1),
  PRIMARY KEY (ListaId, SubListaId)
);
CREATE TABLE PreciosFac (
  ListaId INTEGER NOT NULL,
  SubListaId INTEGER NOT NULL,
  ArticuloFacId INTEGER NOT NULL,
  PorBonificacion NUMERIC(9,4) DEFAULT 0,
  PorUtilidad NUMERIC(9,4) DEFAULT 0,
  PreUnitario NUMERIC(18,4),
  Fmodificado {FECHA},
  DtoFac1 NUMERIC(9,4),
  DtoFac2 NUMERIC(9,4),
  DtoFac3 NUMERIC(9,4),
  DtoFac4 NUMERIC(9,4),
  PreFinal NUMERIC(18,4),
  prebase NUMERIC(18,4),
  PRIMARY KEY (ListaId, SubListaId, ArticuloFacId)
);
CREATE INDEX ix_PreciosFac_ArticuloFacId ON PreciosFac (ArticuloFacId);
CREATE TABLE PreciosFacFuturo (
  listaid INTEGER,
  sublistaid INTEGER,
  articulofacid INTEGER,
  preunitario NUMERIC(18,4),
  fechavigencia {FECHA},
  actualizado INTEGER DEFAULT 0
);
CREATE INDEX ix_PreciosFacFuturo_listaid_sublistaid_articulofacid ON PreciosFacFuturo (listaid, sublistaid, articulofacid);
CREATE TABLE PreciosEstadisticos (
  listaid INTEGER,
  sublistaid INTEGER,
  articulofacid INTEGER,
  PreUnitario NUMERIC(18,4),
  fecha {FECHA}
);
CREATE INDEX ix_PreciosEstadisticos_articulofacid_listaid_sublistaid ON PreciosEstadisticos (articulofacid, listaid, sublistaid);
CREATE TABLE bonifmax (
  listaid INTEGER NOT NULL,
  articulofacid INTEGER NOT NULL,
  bonifmax NUMERIC(9,4),
  PRIMARY KEY (listaid, articulofacid)
);
CREATE TABLE Ofertas (
  OfertaId INTEGER NOT NULL PRIMARY KEY,
  FECHAINI {FECHA},
  FECHAFIN {FECHA},
  estado VARCHAR(1)
);
CREATE TABLE OfertasDetalle (
  OfertaId INTEGER NOT NULL,
  articuloid INTEGER NOT NULL,
  precio NUMERIC(18,4),
  PRIMARY KEY (OfertaId, articuloid)
);

-- paso 3 empresa
-- Compras: comprobantes de la pantalla de compras y comprobantes de proveedores.
CREATE TABLE Compras (
  CompraId {IDENTIDAD},
  TipoComprobanteId INTEGER,
  Letra VARCHAR(2),
  Prefijo INTEGER,
  Nro INTEGER,
  ProveedorId INTEGER,
  FComprobante {FECHA},
  Fvto {FECHA},
  FCarga {FECHA},
  MontoGravado NUMERIC(18,2),
  MontoExento NUMERIC(18,2),
  MontoDto NUMERIC(18,2),
  MontoInscripto NUMERIC(18,2),
  MontoNoInscripto NUMERIC(18,2),
  MontoImpInterno NUMERIC(18,2),
  MontoNeto NUMERIC(18,2),
  MontoPagar NUMERIC(18,2),
  CondicionPago VARCHAR(50),
  NCAplicada VARCHAR(50),
  MovCajaId INTEGER,
  borrado INTEGER DEFAULT 0
);
CREATE INDEX ix_Compras_ProveedorId ON Compras (ProveedorId);
CREATE INDEX ix_Compras_MovCajaId ON Compras (MovCajaId);
CREATE TABLE ComprasDetalle (
  CompraDetalleId {IDENTIDAD},
  CompraId INTEGER NOT NULL,
  Nro INTEGER,
  ArticuloId INTEGER,
  Cantidad NUMERIC(18,4),
  Dto1 NUMERIC(9,4),
  Dto2 NUMERIC(9,4),
  Dto3 NUMERIC(9,4),
  Dto4 NUMERIC(9,4),
  Dto5 NUMERIC(9,4),
  PrecioCompra NUMERIC(18,4),
  Margen NUMERIC(9,4),
  PrecioVenta NUMERIC(18,4)
);
CREATE INDEX ix_ComprasDetalle_CompraId ON ComprasDetalle (CompraId);
CREATE TABLE cabfacp (
  tipooo_cp VARCHAR(2) NOT NULL,
  letraa_cp VARCHAR(1) NOT NULL,
  sucurs_cp INTEGER NOT NULL,
  numero_cp INTEGER NOT NULL,
  codcli_cp INTEGER NOT NULL,
  fecemi_cp {FECHA},
  feciva_cp {FECHA},
  fecimp_cp {FECHA},
  fecvto_cp {FECHA},
  tipcom_cp INTEGER,
  formaa_cp INTEGER,
  estado_cp VARCHAR(1),
  seccio_cp INTEGER,
  depositoid_cp INTEGER,
  cotiza_cp NUMERIC(18,4),
  codven_cp INTEGER,
  moneda_cp INTEGER,
  leyend_cp VARCHAR(255),
  asient_cp INTEGER,
  PRIMARY KEY (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, codcli_cp)
);
CREATE TABLE detfacp (
  tipooo_dp VARCHAR(2) NOT NULL,
  letraa_dp VARCHAR(1) NOT NULL,
  sucurs_dp INTEGER NOT NULL,
  numero_dp INTEGER NOT NULL,
  fecemi_dp {FECHA},
  codcli_dp INTEGER NOT NULL,
  subnum_dp INTEGER NOT NULL,
  codart_dp INTEGER,
  articuloid_dp INTEGER,
  cantid_dp NUMERIC(18,4),
  canti2_dp NUMERIC(18,4),
  precde_dp NUMERIC(18,4),
  presde_dp NUMERIC(18,4),
  impint_dp NUMERIC(18,2),
  dtorgo_dp NUMERIC(9,4),
  totall_dp NUMERIC(18,2),
  tgravad_dp NUMERIC(18,2),
  texento_dp NUMERIC(18,2),
  tiva21_dp NUMERIC(18,2),
  tiva10_dp NUMERIC(18,2),
  movstk_dp VARCHAR(2),
  remfac_dp VARCHAR(100),
  LoteId_dp INTEGER,
  marca1_dp NUMERIC(18,4),
  penfac_dp NUMERIC(18,4),
  penrem_dp NUMERIC(18,4),
  PRIMARY KEY (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, codcli_dp, subnum_dp)
);
CREATE INDEX ix_detfacp_codart_dp ON detfacp (codart_dp);
CREATE INDEX ix_detfacp_articuloid_dp ON detfacp (articuloid_dp);
CREATE TABLE totfacp (
  tipooo_tp VARCHAR(2) NOT NULL,
  letraa_tp VARCHAR(1) NOT NULL,
  sucurs_tp INTEGER NOT NULL,
  numero_tp INTEGER NOT NULL,
  fecemi_tp {FECHA},
  codcli_tp INTEGER NOT NULL,
  gravad_tp NUMERIC(18,2),
  exento_tp NUMERIC(18,2),
  ivains_tp NUMERIC(18,2),
  ivanin_tp NUMERIC(18,2),
  impint_tp NUMERIC(18,2),
  dtorgo_tp NUMERIC(18,2),
  totall_tp NUMERIC(18,2),
  percep_tp NUMERIC(18,2),
  perpje_tp NUMERIC(9,4),
  PRIMARY KEY (tipooo_tp, letraa_tp, sucurs_tp, numero_tp, codcli_tp)
);

-- paso 4 empresa
-- La grilla de artículos de una sección, por nombre; la fecha del último reinicio del stock, que
-- toma cada artículo nuevo.
CREATE INDEX ix_ArticulosFac_seccionid_Nombre ON ArticulosFac (seccionid, Nombre);
CREATE INDEX ix_StockFac_FechaStkInicial ON StockFac (FechaStkInicial);

-- paso 5 demostracion
-- Depósitos de la empresa de demostración: cada artículo nuevo tiene su stock en los dos.
INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (1, '1', 'DEPOSITO CENTRAL', 'A');
INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (2, '2', 'DEPOSITO CASILDA', 'A');

-- paso 6 empresa
-- La búsqueda por el código de búsqueda (codbarra1) de los artículos; el stock de cada depósito de
-- los buscadores se suma leyendo solo el índice.
CREATE INDEX ix_ArticulosFac_codbarra1 ON ArticulosFac (codbarra1);
CREATE INDEX ix_StockFac_ArticuloFacId_DepositoId_StkActual ON StockFac (ArticuloFacId, DepositoId, StkActual);
