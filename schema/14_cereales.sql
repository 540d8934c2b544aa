-- Cereales: cartas de porte, contratos, cuentas de kilos, productores, saldos de stock y corretaje.

-- paso 1 empresa
-- Especies, calidades, tipos, mermas por humedad, tarifas, balanzas, plantas y unidades de
-- almacenamiento.
CREATE TABLE ONCCAEspecies (
  ONCCAEspecieId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50),
  SaldoLibroMov NUMERIC(18,4),
  codigoviejo VARCHAR(10)
);
CREATE TABLE OnccaCalidad (
  OnccaCalidadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCATipos (
  ONCCATipoId VARCHAR(10) NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE Humedad (
  ONCCAEspecieId INTEGER NOT NULL,
  PjeHumedad NUMERIC(9,4) NOT NULL,
  Coef NUMERIC(18,4),
  PRIMARY KEY (ONCCAEspecieId, PjeHumedad)
);
CREATE TABLE TipoMovEntradas (
  TipoMovEntradaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
CREATE TABLE TiposMovimientos (
  TipoMovimientoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
@datos TiposMovimientos tipos_movimientos.csv
CREATE TABLE Tarifas (
  TarifaId INTEGER NOT NULL PRIMARY KEY,
  TIPOTarifa INTEGER,
  KM INTEGER,
  Localidad VARCHAR(100),
  tarifa NUMERIC(18,4)
);
CREATE TABLE balanzas (
  balanzaid INTEGER NOT NULL PRIMARY KEY,
  Direccion VARCHAR(255)
);
CREATE TABLE Plantas (
  PlantaId {IDENTIDAD},
  ClienteCampoId INTEGER,
  Nombre VARCHAR(100),
  plantamadre INTEGER,
  transitoria {LOGICO},
  plantastransitorias VARCHAR(255),
  CartaPortePef INTEGER,
  CartaPorteNro INTEGER,
  CartaPorteArancel NUMERIC(18,2),
  CartaPorteCAU VARCHAR(20),
  CartaPorteFVto {FECHA},
  CartaPorteRemXNro INTEGER,
  CartaPorteRemNro INTEGER
);
CREATE INDEX ix_Plantas_ClienteCampoId ON Plantas (ClienteCampoId);
CREATE TABLE UnidadesAlmacenamiento (
  UnidadAlmacenamientoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  PlantaId INTEGER
);
CREATE TABLE mn_mercaderias (
  mercaderiaid INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);

-- paso 2 empresa
-- Cartas de porte, su calidad, pesajes, análisis de descarga, certificados de depósito y
-- documentos de traslado.
CREATE TABLE CartasPorte (
  CartaPorteId {IDENTIDAD},
  TipoCartaPorte SMALLINT,
  Prefijo INTEGER,
  Nro INTEGER,
  NroR INTEGER,
  prefijor INTEGER,
  NroForm INTEGER,
  borrado INTEGER DEFAULT 0,
  CEE VARCHAR(20),
  CTG VARCHAR(20),
  ARANCEL NUMERIC(18,2),
  Cosecha VARCHAR(10),
  conforme NUMERIC(18,4),
  ONCCAEspecieId INTEGER,
  ContratoId INTEGER,
  FEmision {FECHA},
  Fvto {FECHA},
  FDescarga {FECHA},
  FTique {FECHA},
  FSalidaDiferida {FECHA},
  FVale {FECHA},
  FPagoVale {FECHA},
  RemitenteId INTEGER,
  CtaOrden1Id INTEGER,
  CtaOrden2Id INTEGER,
  DestinatarioId INTEGER,
  EntregadorId INTEGER,
  CorredorId INTEGER,
  ProductorId INTEGER,
  TransportistaId INTEGER,
  ChoferId INTEGER,
  ContratadoPorID INTEGER,
  RespCupoId INTEGER,
  ProveedorId INTEGER,
  DestDomFiscalId INTEGER,
  ProcedCampoId INTEGER,
  DestCampoId INTEGER,
  PlantaId INTEGER,
  ProcedObserv VARCHAR(255),
  ClienteCamionId INTEGER,
  KM INTEGER,
  KMRecorrer INTEGER,
  PesoBrutoCarga NUMERIC(18,4),
  PesoTaraCarga NUMERIC(18,4),
  PesoNetoCarga NUMERIC(18,4),
  PesoBrutoDescarga NUMERIC(18,4),
  PesoTaraDescarga NUMERIC(18,4),
  PesoNetoDescarga NUMERIC(18,4),
  TotalMermas NUMERIC(18,4),
  Kgnetosaplic NUMERIC(18,4),
  SaldoKgAplic NUMERIC(18,4),
  HumedadPje NUMERIC(9,4),
  HumedadKg NUMERIC(18,4),
  Humedadcoef NUMERIC(18,4),
  Zarandeopje NUMERIC(9,4),
  ZarandeoKg NUMERIC(18,4),
  VolatilPje NUMERIC(9,4),
  Volatilkg NUMERIC(18,4),
  danadospje NUMERIC(9,4),
  DanadosKg NUMERIC(18,4),
  extranospje NUMERIC(9,4),
  ExtranosKg NUMERIC(18,4),
  OtrasPje NUMERIC(9,4),
  OtrasKg NUMERIC(18,4),
  Tarifa NUMERIC(18,4),
  TarifaVale NUMERIC(18,4),
  NroVale INTEGER,
  ImporteVale NUMERIC(18,2),
  ObservacionVale VARCHAR(255),
  valeimpreso {LOGICO},
  CPAsociadaId INTEGER,
  NroFacVale VARCHAR(30),
  NroTique INTEGER,
  Pesada INTEGER,
  ROE INTEGER,
  ROS INTEGER,
  TurnoNro NUMERIC(18,4),
  AdelantoPesos NUMERIC(18,2),
  PagoPesos {LOGICO},
  adelantolitros NUMERIC(18,4),
  PagoLitros {LOGICO},
  litros NUMERIC(18,4),
  PrecioLitros NUMERIC(18,4),
  movcaja1id INTEGER,
  movcaja2id INTEGER,
  FCTLetra VARCHAR(2),
  FCTPref INTEGER,
  FCTNro INTEGER,
  FCTFecha {FECHA},
  FCTGravado NUMERIC(18,2),
  FCTComision NUMERIC(18,2),
  FCTGastos NUMERIC(18,2),
  FCTIVA NUMERIC(18,2),
  FCTTotal NUMERIC(18,2),
  FCPLetra VARCHAR(2),
  FCPPref INTEGER,
  FCPNro INTEGER,
  FCPFecha {FECHA},
  FCPGravado NUMERIC(18,2),
  FCPIVA NUMERIC(18,2),
  FCPTotal NUMERIC(18,2),
  NroFac VARCHAR(30),
  Tipo VARCHAR(10),
  CompradorId INTEGER,
  Contrato VARCHAR(30),
  CONTRATONRO VARCHAR(30),
  Comision NUMERIC(18,2),
  Tarifa1 NUMERIC(18,4),
  Tarifa2 NUMERIC(18,4),
  CupoNro INTEGER,
  FCupo {FECHA},
  hDescarga VARCHAR(8),
  paleo INTEGER,
  CertificadoDepositoId INTEGER,
  RTId INTEGER,
  Exportada INTEGER DEFAULT 0,
  Observaciones VARCHAR(255),
  CAU VARCHAR(20),
  KGEstimados NUMERIC(18,4),
  Clienteid INTEGER,
  asientoid INTEGER,
  FECHA {FECHA},
  tipocomprobanteid INTEGER,
  debe NUMERIC(18,2)
);
CREATE INDEX ix_CartasPorte_TipoCartaPorte ON CartasPorte (TipoCartaPorte);
CREATE INDEX ix_CartasPorte_ContratoId ON CartasPorte (ContratoId);
CREATE INDEX ix_CartasPorte_FEmision ON CartasPorte (FEmision);
CREATE INDEX ix_CartasPorte_RemitenteId ON CartasPorte (RemitenteId);
CREATE INDEX ix_CartasPorte_ProductorId ON CartasPorte (ProductorId);
CREATE INDEX ix_CartasPorte_CertificadoDepositoId ON CartasPorte (CertificadoDepositoId);
CREATE TABLE CartasPorteCalidad (
  CartaPorteCalidadId {IDENTIDAD},
  CartaPorteId INTEGER NOT NULL,
  Nro INTEGER,
  OnccaCalidadId INTEGER,
  Pje NUMERIC(9,4),
  Bonifica NUMERIC(18,4),
  Rebaja NUMERIC(18,4)
);
CREATE INDEX ix_CartasPorteCalidad_CartaPorteId ON CartasPorteCalidad (CartaPorteId);
CREATE TABLE CartasPortePesaje (
  Fecha {FECHA},
  CartaPorteId INTEGER,
  balanzaid INTEGER,
  Nro INTEGER
);
CREATE INDEX ix_CartasPortePesaje_CartaPorteId ON CartasPortePesaje (CartaPorteId);
CREATE INDEX ix_CartasPortePesaje_balanzaid_Nro ON CartasPortePesaje (balanzaid, Nro);
CREATE TABLE MN_ANALISIS_DESCARGA (
  cartaporteid INTEGER,
  porc_tierra_real NUMERIC(9,4),
  porc_palos_real NUMERIC(9,4),
  porc_granos_desc_real NUMERIC(9,4)
);
CREATE INDEX ix_MN_ANALISIS_DESCARGA_cartaporteid ON MN_ANALISIS_DESCARGA (cartaporteid);
CREATE TABLE UAMovimientos (
  UnidadAlmacenamientoId INTEGER DEFAULT 0,
  CartaPorteId INTEGER
);
CREATE INDEX ix_UAMovimientos_CartaPorteId ON UAMovimientos (CartaPorteId);
CREATE TABLE CertificadosDeposito (
  CertificadoDepositoId {IDENTIDAD},
  Prefijo INTEGER,
  Nro INTEGER,
  OnccaEspecieId INTEGER,
  Cosecha VARCHAR(10),
  DepositanteId INTEGER,
  DepositarioId INTEGER,
  FEmision {FECHA},
  Saldo NUMERIC(18,4)
);
CREATE INDEX ix_CertificadosDeposito_DepositanteId ON CertificadosDeposito (DepositanteId);
CREATE TABLE RT (
  RTId {IDENTIDAD},
  Prefijo INTEGER,
  Nro INTEGER,
  OnccaEspecieId INTEGER,
  Cosecha VARCHAR(10),
  DepositanteId INTEGER,
  ReceptorId INTEGER,
  DepositarioId INTEGER,
  Retira INTEGER,
  Saldo NUMERIC(18,4),
  TotalRetiro NUMERIC(18,4),
  FEmision {FECHA}
);

-- paso 3 empresa
-- Contratos, cuenta de kilos, fijaciones, transferencias y comprobantes de corredores.
CREATE TABLE Contratos (
  ContratoId {IDENTIDAD},
  NroContrato VARCHAR(30),
  CompradorId INTEGER,
  CorredorId INTEGER,
  ONCCAEspecieId INTEGER,
  Cosecha VARCHAR(10),
  KgPactados NUMERIC(18,4),
  KgEntregadosConf NUMERIC(18,4),
  KgFijados NUMERIC(18,4),
  KgAmpliados NUMERIC(18,4),
  KgAnulados NUMERIC(18,4),
  SaldoContrato NUMERIC(18,4),
  SaldoFijar NUMERIC(18,4),
  LibreCpoExtranos NUMERIC(18,4),
  FConcertacion {FECHA},
  FEntregaH {FECHA},
  Kgs NUMERIC(18,4),
  FEntregaH1 {FECHA},
  FEntregaH2 {FECHA},
  FEntregaH3 {FECHA},
  FEntregaH4 {FECHA},
  FEntregaH5 {FECHA},
  FEntregaH6 {FECHA},
  FEntregaH7 {FECHA},
  FEntregaH8 {FECHA},
  FEntregaH9 {FECHA},
  FEntregaH10 {FECHA},
  FEntregaH11 {FECHA},
  kg1 NUMERIC(18,4),
  kg2 NUMERIC(18,4),
  kg3 NUMERIC(18,4),
  kg4 NUMERIC(18,4),
  kg5 NUMERIC(18,4),
  kg6 NUMERIC(18,4),
  kg7 NUMERIC(18,4),
  kg8 NUMERIC(18,4),
  kg9 NUMERIC(18,4),
  kg10 NUMERIC(18,4),
  kg11 NUMERIC(18,4),
  ffijacion1 {FECHA},
  ffijacion2 {FECHA},
  ObservFij VARCHAR(255),
  Cumplido INTEGER DEFAULT 0,
  Recibido INTEGER DEFAULT 0,
  Exportacion INTEGER DEFAULT 0,
  Mercaderia INTEGER,
  precious NUMERIC(18,4),
  Porcentaje NUMERIC(9,4),
  NroConvenio VARCHAR(30),
  FOperacion {FECHA},
  Kg NUMERIC(18,4)
);
CREATE INDEX ix_Contratos_NroContrato ON Contratos (NroContrato);
CREATE INDEX ix_Contratos_CompradorId ON Contratos (CompradorId);
CREATE TABLE CtaCteKg (
  CtaCteKgId {IDENTIDAD},
  ContratoId INTEGER,
  FMovimiento {FECHA},
  TipoMovimientoId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  Debe NUMERIC(18,4),
  Haber NUMERIC(18,4),
  confirmado INTEGER DEFAULT 0,
  CartaPorteId INTEGER,
  ComprobSecId INTEGER,
  FComprobSec {FECHA},
  PrefijoSec INTEGER,
  NroSec INTEGER,
  Kilos NUMERIC(18,4),
  PrecioQuintal NUMERIC(18,4),
  MontoTotal NUMERIC(18,2),
  BonifDto NUMERIC(18,2),
  FijacionId INTEGER,
  ComprobanteCorredorId INTEGER,
  borrado INTEGER DEFAULT 0
);
CREATE INDEX ix_CtaCteKg_ContratoId ON CtaCteKg (ContratoId);
CREATE INDEX ix_CtaCteKg_CartaPorteId ON CtaCteKg (CartaPorteId);
CREATE INDEX ix_CtaCteKg_FijacionId ON CtaCteKg (FijacionId);
CREATE TABLE Fijaciones (
  FijacionId {IDENTIDAD},
  ContratoId INTEGER,
  FOperacion {FECHA},
  Kg NUMERIC(18,4),
  Precio NUMERIC(18,4),
  Observaciones VARCHAR(255),
  CondicionVenta VARCHAR(100)
);
CREATE INDEX ix_Fijaciones_ContratoId ON Fijaciones (ContratoId);
CREATE TABLE Transferencias (
  TransferenciaId {IDENTIDAD},
  Nro INTEGER,
  Fecha {FECHA},
  ContratoOrigenId BIGINT,
  ContratoDestinoId BIGINT,
  Kg NUMERIC(18,4),
  SaldoOrigen NUMERIC(18,4),
  CartaPorteId INTEGER
);
CREATE INDEX ix_Transferencias_Nro ON Transferencias (Nro);
CREATE INDEX ix_Transferencias_CartaPorteId ON Transferencias (CartaPorteId);
CREATE TABLE TransferenciasFijacion (
  Nro INTEGER,
  Fecha {FECHA},
  ContratoId INTEGER,
  FijacionId INTEGER,
  Kg NUMERIC(18,4),
  SaldoOrigen NUMERIC(18,4),
  CartaPorteId INTEGER
);
CREATE INDEX ix_TransferenciasFijacion_Nro ON TransferenciasFijacion (Nro);
CREATE INDEX ix_TransferenciasFijacion_FijacionId ON TransferenciasFijacion (FijacionId);
CREATE INDEX ix_TransferenciasFijacion_CartaPorteId ON TransferenciasFijacion (CartaPorteId);
CREATE TABLE ComprobantesCorredor (
  ComprobanteCorredorId {IDENTIDAD},
  ContratoId INTEGER,
  TipoMovimientoId INTEGER,
  NroAsiento INTEGER,
  Fecha {FECHA},
  Kilos NUMERIC(18,4),
  Total NUMERIC(18,2),
  FijacionId INTEGER,
  Observaciones VARCHAR(255)
);
CREATE INDEX ix_ComprobantesCorredor_ContratoId ON ComprobantesCorredor (ContratoId);
CREATE INDEX ix_ComprobantesCorredor_NroAsiento ON ComprobantesCorredor (NroAsiento);
CREATE TABLE ComprobantesAsiento (
  ComprobanteAsientoId {IDENTIDAD},
  ComprobanteCorredorId INTEGER,
  Nro INTEGER,
  CuentaContableId INTEGER,
  Alicuota NUMERIC(18,4),
  KILOS NUMERIC(18,4),
  Debe NUMERIC(18,2),
  Haber NUMERIC(18,2),
  nroasiento INTEGER,
  NoConciliado INTEGER DEFAULT 1
);
CREATE INDEX ix_ComprobantesAsiento_ComprobanteCorredorId ON ComprobantesAsiento (ComprobanteCorredorId);
CREATE INDEX ix_ComprobantesAsiento_CuentaContableId ON ComprobantesAsiento (CuentaContableId);
CREATE INDEX ix_ComprobantesAsiento_nroasiento ON ComprobantesAsiento (nroasiento);

-- paso 4 empresa
-- Cuenta de cereales de los productores, boletos y liquidaciones.
CREATE TABLE CtaCteProductores (
  CtaCteProductorId {IDENTIDAD},
  Clienteid INTEGER,
  TipoMovimientoId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  NroSec INTEGER,
  PrefijoSec INTEGER,
  FechaSec {FECHA},
  TipoMovimientoSecId INTEGER,
  ClienteSecId INTEGER,
  Fecha {FECHA},
  Bruto NUMERIC(18,4),
  Tara NUMERIC(18,4),
  Neto NUMERIC(18,4),
  Mermas NUMERIC(18,4),
  Debe NUMERIC(18,4),
  Haber NUMERIC(18,4),
  IdTablaOrigen INTEGER,
  Pizarra NUMERIC(18,4),
  Flete NUMERIC(18,2),
  GsAdmin NUMERIC(18,2),
  Comision NUMERIC(18,2),
  Precio NUMERIC(18,4),
  IVACBU NUMERIC(18,2),
  Pago NUMERIC(18,2),
  borrado INTEGER DEFAULT 0
);
CREATE INDEX ix_CtaCteProductores_Clienteid ON CtaCteProductores (Clienteid);
CREATE INDEX ix_CtaCteProductores_IdTablaOrigen ON CtaCteProductores (IdTablaOrigen);
CREATE TABLE CtaCteSubCta (
  Clienteid INTEGER,
  SubCtaId INTEGER,
  TipoMovimientoId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  Fecha {FECHA},
  Debe NUMERIC(18,4),
  Haber NUMERIC(18,4),
  IdTablaOrigen INTEGER
);
CREATE INDEX ix_CtaCteSubCta_Clienteid ON CtaCteSubCta (Clienteid);
CREATE INDEX ix_CtaCteSubCta_IdTablaOrigen ON CtaCteSubCta (IdTablaOrigen);
CREATE TABLE TransfCtas (
  TransfCtaId {IDENTIDAD},
  Prefijo INTEGER,
  Nro INTEGER,
  OnccaEspecieId INTEGER,
  Cosecha VARCHAR(10),
  observacion VARCHAR(255)
);
CREATE TABLE Boletos (
  BoletoId {IDENTIDAD},
  ProductorId INTEGER,
  VendedorId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER,
  fecha {FECHA},
  Fvto {FECHA},
  FVenta {FECHA},
  onccaespecieid INTEGER,
  cosecha VARCHAR(10),
  kilos NUMERIC(18,4),
  pizarra NUMERIC(18,4),
  comision NUMERIC(9,4),
  Produccion INTEGER,
  BOLETOESTADOID INTEGER,
  Observaciones VARCHAR(255),
  nrocomprobante VARCHAR(30)
);
CREATE INDEX ix_Boletos_ProductorId ON Boletos (ProductorId);
CREATE TABLE LiquidacionesCereal (
  boletoid INTEGER,
  fecha {FECHA},
  kilos NUMERIC(18,4),
  pizarra NUMERIC(18,4),
  factor1 NUMERIC(9,4),
  mandanteid INTEGER,
  MandatarioId INTEGER,
  onccaespecieid INTEGER,
  cosecha VARCHAR(10),
  TipoMovimientoId INTEGER,
  Prefijo INTEGER,
  Nro INTEGER
);
CREATE INDEX ix_LiquidacionesCereal_boletoid ON LiquidacionesCereal (boletoid);

-- paso 5 empresa
-- Saldos de stock de granos.
CREATE TABLE ONCCASaldos (
  ONCCAEspecieId INTEGER NOT NULL,
  Cosecha VARCHAR(10),
  Periodo {FECHA},
  EstablecimientoId INTEGER,
  SaldoIni NUMERIC(18,4),
  SaldoIniTn NUMERIC(18,4),
  SaldoFin NUMERIC(18,4),
  SaldoFinTn NUMERIC(18,4),
  Ajuste NUMERIC(18,4)
);
CREATE INDEX ix_ONCCASaldos_ONCCAEspecieId_Cosecha_Periodo ON ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo);
CREATE TABLE OnccaSaldosIni (
  onccaespecieid INTEGER,
  Finicio {FECHA},
  cosecha VARCHAR(10),
  saldo NUMERIC(18,4),
  Ajuste NUMERIC(18,4)
);
CREATE INDEX ix_OnccaSaldosIni_onccaespecieid_cosecha ON OnccaSaldosIni (onccaespecieid, cosecha);
CREATE TABLE OnccaSaldosTipo (
  ONCCAEspecieId INTEGER NOT NULL,
  Cosecha VARCHAR(10),
  Periodo {FECHA},
  EstablecimientoId INTEGER,
  SaldoIni NUMERIC(18,4),
  SaldoIniTn NUMERIC(18,4),
  SaldoFin NUMERIC(18,4),
  SaldoFinTn NUMERIC(18,4),
  Ajuste NUMERIC(18,4),
  Tipo VARCHAR(10)
);
CREATE INDEX ix_OnccaSaldosTipo_ONCCAEspecieId_Cosecha_Periodo ON OnccaSaldosTipo (ONCCAEspecieId, Cosecha, Periodo);

-- paso 6 empresa
-- Corretaje: contratos entre partes, comprobantes de liquidación y deducciones.
CREATE TABLE c_contratos (
  contratoid {IDENTIDAD},
  numero INTEGER,
  vendedorid INTEGER,
  compradorid INTEGER,
  comisvend NUMERIC(18,4),
  comiscomp NUMERIC(18,4),
  tipocomi INTEGER,
  onccaespecieid INTEGER
);
CREATE INDEX ix_c_contratos_numero ON c_contratos (numero);
CREATE INDEX ix_c_contratos_vendedorid ON c_contratos (vendedorid);
CREATE INDEX ix_c_contratos_compradorid ON c_contratos (compradorid);
CREATE TABLE c_comprobantes (
  comprobanteid {IDENTIDAD},
  contratoid INTEGER,
  TIPO INTEGER,
  letra VARCHAR(1),
  Prefijo INTEGER,
  NUMERO INTEGER,
  FECHA {FECHA},
  gravado NUMERIC(18,2),
  compvend VARCHAR(30),
  compcomp VARCHAR(30),
  Anulado {LOGICO}
);
CREATE INDEX ix_c_comprobantes_contratoid ON c_comprobantes (contratoid);
CREATE TABLE c_comprobdeducciones (
  comprobanteid INTEGER,
  cantidad NUMERIC(18,4),
  precio NUMERIC(18,4),
  deducir INTEGER
);
CREATE INDEX ix_c_comprobdeducciones_comprobanteid ON c_comprobdeducciones (comprobanteid);

-- paso 7 empresa
-- Las imágenes de una carta de porte (la clase de las cartas las guarda y las muestra), al final de la
-- tabla, que copia sus columnas por posición.
ALTER TABLE CartasPorte ADD COLUMN Imagen1 {BLOB};
ALTER TABLE CartasPorte ADD COLUMN Imagen2 {BLOB};

-- paso 8 empresa
-- Los vales de acarreo que paga la tesorería se buscan por transportista, por camión y, los
-- cancelados, por su fecha de pago.
CREATE INDEX ix_CartasPorte_TransportistaId ON CartasPorte (TransportistaId);
CREATE INDEX ix_CartasPorte_FPagoVale ON CartasPorte (FPagoVale);
CREATE INDEX ix_CartasPorte_ClienteCamionId ON CartasPorte (ClienteCamionId);

-- paso 9 empresa
-- Los resúmenes de kilos leen la cuenta de cada contrato por período, y los saldos de los productores
-- los renglones de cada productor hasta una fecha.
CREATE INDEX ix_CtaCteKg_ContratoId_FMovimiento ON CtaCteKg (ContratoId, FMovimiento);
CREATE INDEX ix_CtaCteProductores_Clienteid_Fecha ON CtaCteProductores (Clienteid, Fecha);

-- paso 10 empresa
-- Las declaraciones mensuales suman las cartas de cada especie y cosecha por fecha de emisión o de
-- descarga, y por planta.
CREATE INDEX ix_CartasPorte_Especie_Cosecha_FEmision ON CartasPorte (ONCCAEspecieId, Cosecha, FEmision);
CREATE INDEX ix_CartasPorte_Especie_Cosecha_FDescarga ON CartasPorte (ONCCAEspecieId, Cosecha, FDescarga);
CREATE INDEX ix_CartasPorte_PlantaId ON CartasPorte (PlantaId);

-- paso 11 empresa
-- Cada liquidación de granos guarda el número de su asiento, su importe bruto y lo que se paga: la
-- salida de productos la une a los renglones de su asiento.
ALTER TABLE LiquidacionesCereal ADD COLUMN NroAsiento INTEGER;
ALTER TABLE LiquidacionesCereal ADD COLUMN ImporteBruto NUMERIC(18,2);
ALTER TABLE LiquidacionesCereal ADD COLUMN ImporteAPagar NUMERIC(18,2);
CREATE INDEX ix_LiquidacionesCereal_NroAsiento ON LiquidacionesCereal (NroAsiento);
