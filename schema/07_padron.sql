-- Padrón: las partes (clientes, proveedores, asociados, transportistas) con sus tablas propias y
-- los códigos que las describen.

-- paso 1 empresa
-- Códigos de la AFIP: actividades, documentos, países, provincias y condiciones frente al IVA.
CREATE TABLE AFIPActividades (
  AFIPActividadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(255),
  Codigo VARCHAR(10)
);
CREATE INDEX ix_AFIPActividades_Codigo ON AFIPActividades (Codigo);
CREATE TABLE AFIPDocumentos (
  AFIPDocumentoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
@datos AFIPDocumentos afip_documentos.csv
CREATE TABLE AFIPPaises (
  AFIPPaisId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE AFIPProvincias (
  AFIPProvinciaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  Codigo VARCHAR(10)
);
CREATE TABLE AFIPResponsables (
  AFIPResponsableId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  abrevia VARCHAR(10),
  LetraFiscal VARCHAR(1),
  Codigo VARCHAR(10)
);

-- paso 2 empresa
-- Tablas del padrón: oficinas, rangos, rubros, ramas, formas de pago, parentescos, códigos del
-- organismo de granos, cuentas bancarias, subcuentas y marcas de camiones.
CREATE TABLE Oficinas (
  OficinaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE Rangos (
  RangoId INTEGER NOT NULL PRIMARY KEY,
  ZonaId INTEGER,
  Nombre VARCHAR(100),
  Desde INTEGER,
  Hasta INTEGER
);
CREATE INDEX ix_Rangos_ZonaId ON Rangos (ZonaId);
CREATE TABLE Rubros (
  RubroId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  Codigo VARCHAR(10),
  Direccion VARCHAR(100),
  Descripcion VARCHAR(255),
  Tel VARCHAR(50),
  Localidad VARCHAR(100),
  provincia VARCHAR(100),
  codpostal VARCHAR(10),
  calle VARCHAR(100),
  nro INTEGER,
  mail VARCHAR(100)
);
CREATE TABLE RamaActividad (
  RamaActividadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE FormasPago (
  FormaPagoId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
CREATE TABLE parentescos (
  parentescoid INTEGER NOT NULL PRIMARY KEY,
  nombre VARCHAR(50)
);
CREATE TABLE ONCCAActividades (
  ONCCAActividadId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCAClasificaciones (
  ONCCAClasificacionId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCADerechoReg (
  ONCCADerechoRegId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE ONCCADomicilios (
  ONCCADomicilioId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE TABLE TipoCtasBancarias (
  TipoCtaBancariaId INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
CREATE TABLE TiposSubCtas (
  TipoSubCtaId INTEGER NOT NULL PRIMARY KEY,
  NOMBRE VARCHAR(50)
);
CREATE TABLE T_Marcas (
  marcaid INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);

-- paso 3 empresa
-- Las partes y sus datos: camiones, campos, contactos, cuentas bancarias, domicilios, movimientos
-- de asociados, referencias y grupo familiar.
CREATE TABLE Clientes (
  ClienteId {IDENTIDAD},
  NroCtaCte INTEGER,
  Nombre VARCHAR(100),
  CategoriaId INTEGER,
  SeccionId INTEGER,
  VendedorId INTEGER,
  VendAutorizo VARCHAR(50),
  VendF {FECHA},
  zonaid INTEGER,
  Calle VARCHAR(100),
  Nro INTEGER,
  Piso VARCHAR(10),
  Dpto VARCHAR(10),
  CodPostal VARCHAR(10),
  CPA VARCHAR(10),
  Localidad VARCHAR(100),
  AFIPProvinciaId INTEGER,
  AFIPPaisId INTEGER,
  Tel1 VARCHAR(50),
  Tel2 VARCHAR(50),
  Fax VARCHAR(50),
  MOVIL VARCHAR(50),
  Email VARCHAR(100),
  WEB VARCHAR(100),
  NombreFantasia VARCHAR(100),
  RamoActividad VARCHAR(100),
  AntigFirma VARCHAR(50),
  Alquiler {LOGICO},
  AlquilerPorMes NUMERIC(18,2),
  AlquilerFVto {FECHA},
  ContSocialF {FECHA},
  ContSocialFInscrip {FECHA},
  ContSocialFVto {FECHA},
  Balance {LOGICO},
  BalanceF {FECHA},
  LegalDom VARCHAR(100),
  LegalNro VARCHAR(10),
  LegalLocalidad VARCHAR(100),
  LegalProvinciaId INTEGER,
  Observaciones VARCHAR(255),
  AFIPDocumentoId INTEGER,
  NroDoc VARCHAR(20),
  AFIPResponsableId INTEGER,
  CUIT VARCHAR(13),
  AFIPActividadId INTEGER,
  IngBrutosCondicionId INTEGER,
  IngBrutosConvenio {LOGICO},
  IngBrutosNro VARCHAR(20),
  IngBrutosJurisdiccionId INTEGER,
  IngBrutosAlicuota0 {LOGICO},
  IBFVtoInscripcion {FECHA},
  GanaciasCondicionId INTEGER,
  GanFVtoInscripcion {FECHA},
  PjeExclusion NUMERIC(9,4),
  BoletinExclusion VARCHAR(50),
  FVtoExclusion {FECHA},
  CodImpuestoId INTEGER,
  rgRegimenId INTEGER,
  cai VARCHAR(20),
  CreditoInic NUMERIC(18,2),
  CreditoAutorizo1 VARCHAR(50),
  CreditoF1 {FECHA},
  CreditoModif1 NUMERIC(18,2),
  CreditoAutorizo2 VARCHAR(50),
  CreditoF2 {FECHA},
  CreditoModif2 NUMERIC(18,2),
  CreditoAutorizo3 VARCHAR(50),
  CreditoF3 {FECHA},
  PersonaJuridica {LOGICO},
  ONCCADomicilioId INTEGER,
  InscriptoRFOGL SMALLINT,
  ONCCADerechoRegId INTEGER,
  ONCCAActividadId INTEGER,
  ONCCANroOperador INTEGER,
  ONCCAClasificacionId INTEGER,
  rodados {LOGICO},
  mercstock VARCHAR(100),
  mercpesos NUMERIC(18,2),
  instalaciones VARCHAR(100),
  instalpesos NUMERIC(18,2),
  bienestestimonio {LOGICO},
  bienespropiedad VARCHAR(100),
  bieneshipoteca NUMERIC(18,2),
  marca1 VARCHAR(50),
  modelo1 VARCHAR(50),
  dominio1 VARCHAR(20),
  marca2 VARCHAR(50),
  modelo2 VARCHAR(50),
  dominio2 VARCHAR(20),
  marca3 VARCHAR(50),
  modelo3 VARCHAR(50),
  dominio3 VARCHAR(20),
  FAlta {FECHA},
  FUltimaModif {FECHA},
  Baja {LOGICO},
  FBaja {FECHA},
  ListaPrecioId INTEGER,
  SubListaPrecioId INTEGER,
  ValoresA INTEGER,
  FormaPagoId INTEGER,
  calculaint {LOGICO},
  RubroID INTEGER,
  registro VARCHAR(50),
  autorizo VARCHAR(50),
  equipo VARCHAR(50),
  modifico VARCHAR(50),
  autorizomodif VARCHAR(50),
  EQUIPOMODIF VARCHAR(50),
  borrado {LOGICO} DEFAULT 0,
  AutorizaCtaCte {LOGICO},
  EnviaMail {LOGICO},
  FIngreso {FECHA},
  ActaIngreso VARCHAR(50),
  FBajaSocio {FECHA},
  ActaBaja VARCHAR(50),
  ObservaSocio VARCHAR(255),
  NOAPROSS {LOGICO},
  AFIPEXTERIOR INTEGER,
  CompradorId INTEGER,
  CobradorId INTEGER
);
CREATE INDEX ix_Clientes_NroCtaCte ON Clientes (NroCtaCte);
CREATE INDEX ix_Clientes_Nombre ON Clientes (Nombre);
CREATE INDEX ix_Clientes_CategoriaId ON Clientes (CategoriaId);
CREATE INDEX ix_Clientes_SeccionId ON Clientes (SeccionId);
CREATE INDEX ix_Clientes_VendedorId ON Clientes (VendedorId);
CREATE INDEX ix_Clientes_NroDoc ON Clientes (NroDoc);
CREATE INDEX ix_Clientes_CUIT ON Clientes (CUIT);
CREATE TABLE ClientesCamiones (
  ClienteCamionId {IDENTIDAD},
  ClienteId INTEGER,
  ChasisDominio VARCHAR(20),
  AcopladoDominio VARCHAR(20),
  ChasisMarca INTEGER,
  modelo VARCHAR(50),
  ChoferNombre VARCHAR(100),
  CUIL VARCHAR(13),
  cuit VARCHAR(13),
  borrado {LOGICO} DEFAULT 0,
  contratoId INTEGER,
  ChoferNacionalidad VARCHAR(50)
);
CREATE INDEX ix_ClientesCamiones_ClienteId ON ClientesCamiones (ClienteId);
CREATE TABLE ClientesCampos (
  ClienteCampoId {IDENTIDAD},
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  CalleRuta VARCHAR(100),
  Nro INTEGER,
  CodPostal VARCHAR(10),
  ONCCALocalidadId INTEGER,
  NroEstablecimiento VARCHAR(20),
  KmaPlanta NUMERIC(18,4),
  cuit VARCHAR(13),
  NroRENSPA VARCHAR(30),
  ContraFlete NUMERIC(18,2),
  EsDomicilioFiscal {LOGICO},
  baja {LOGICO},
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_ClientesCampos_ClienteId ON ClientesCampos (ClienteId);
CREATE TABLE ClientesContactos (
  ClienteContactoId {IDENTIDAD},
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  Tel VARCHAR(50),
  email VARCHAR(100),
  Cargo VARCHAR(50),
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_ClientesContactos_ClienteId ON ClientesContactos (ClienteId);
CREATE TABLE ClientesCtasBancarias (
  ClienteCtaBancariaId {IDENTIDAD},
  ClienteId INTEGER,
  CBU VARCHAR(22),
  BancoId VARCHAR(3),
  Sucursal VARCHAR(10),
  NroCuenta VARCHAR(30),
  TipoCtaBancariaId INTEGER,
  Cereales {LOGICO},
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_ClientesCtasBancarias_ClienteId ON ClientesCtasBancarias (ClienteId);
CREATE TABLE ClientesDomicilios (
  ClienteDomicilioId {IDENTIDAD},
  ClienteId INTEGER,
  calle VARCHAR(100),
  nro INTEGER,
  piso VARCHAR(10),
  dpto VARCHAR(10),
  CodPostal VARCHAR(10),
  CPA VARCHAR(10),
  Localidad VARCHAR(100),
  AFIPProvinciaId INTEGER,
  AFIPPaisId INTEGER,
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_ClientesDomicilios_ClienteId ON ClientesDomicilios (ClienteId);
CREATE TABLE clientesmovimiento (
  ClienteMovimientoId {IDENTIDAD},
  ClienteId INTEGER,
  ClienteSocioId INTEGER,
  FECHA {FECHA},
  movimiento INTEGER
);
CREATE INDEX ix_clientesmovimiento_ClienteId ON clientesmovimiento (ClienteId);
CREATE INDEX ix_clientesmovimiento_ClienteSocioId ON clientesmovimiento (ClienteSocioId);
CREATE TABLE ClientesReferencias (
  ClienteReferenciaId {IDENTIDAD},
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  NroCtaCte INTEGER,
  Tel VARCHAR(50),
  Localidad VARCHAR(100),
  Observaciones VARCHAR(255),
  NroDoc VARCHAR(20),
  baja {LOGICO},
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_ClientesReferencias_ClienteId ON ClientesReferencias (ClienteId);
CREATE TABLE ClientesSocios (
  ClienteSocioId {IDENTIDAD},
  ClienteId INTEGER,
  Nombre VARCHAR(100),
  CUIT VARCHAR(20),
  NroDoc VARCHAR(20),
  Cargo VARCHAR(50),
  borrado SMALLINT DEFAULT 0,
  finafi {FECHA},
  fegafi {FECHA},
  vtoafi {FECHA},
  obsafi VARCHAR(100),
  BajAfi INTEGER DEFAULT 0,
  fnaafi {FECHA},
  parentescoid INTEGER,
  CO1AFI NUMERIC(18,2),
  reiafi VARCHAR(20),
  NOAPROSS INTEGER DEFAULT 0,
  sexoid INTEGER,
  tdoafi VARCHAR(3),
  SOPAFI INTEGER
);
CREATE INDEX ix_ClientesSocios_ClienteId ON ClientesSocios (ClienteId);

-- paso 4 empresa
-- Campos de la exportación del padrón a los archivos de la contabilidad anterior.
CREATE TABLE RelacionFox (
  RelacionFoxId INTEGER NOT NULL PRIMARY KEY,
  CAMPOFOX VARCHAR(20),
  campoSQL VARCHAR(50),
  VALORALTA VARCHAR(50),
  valorverdadero VARCHAR(20),
  valorfalse VARCHAR(20),
  TablaBusqueda VARCHAR(50),
  Tabla VARCHAR(50),
  campo VARCHAR(50),
  Longitud INTEGER,
  formato VARCHAR(20)
);

-- paso 5 demostracion
-- Partes de la empresa de demostración.
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 1, 'GOMEZ JUAN CARLOS', CategoriaId, 'BELGRANO', 450, '2000', 'ROSARIO', 96, '12345678', '20-12345678-6',
    '(0341) 555-0120', 'jgomez@example.com', '2020-03-02 00:00:00', '2020-03-02 00:00:00', 1, 3, 0, 0
  FROM Categorias WHERE Nombre = 'ASOCIADOS';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 2, 'FERNANDEZ MARIA LAURA', CategoriaId, 'SAN LORENZO', 1280, '2000', 'ROSARIO', 96, '23456789', '27-23456789-1',
    '(0341) 555-0175', 'mlfernandez@example.com', '2021-07-15 00:00:00', '2021-07-15 00:00:00', 1, 3, 0, 0
  FROM Categorias WHERE Nombre = 'ASOCIADOS';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 3, 'O''HIGGINS HNOS. S.R.L.', CategoriaId, 'RUTA 33 KM 12', 0, '2170', 'CASILDA', 80, '', '30-70123456-8',
    '(03464) 42-1900', 'ventas@example.com', '2019-11-04 00:00:00', '2019-11-04 00:00:00', 0, 1, 0, 0
  FROM Categorias WHERE Nombre = 'CLIENTES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 4, 'AGROINSUMOS DEL SUR S.A.', CategoriaId, 'PELLEGRINI', 2300, '2000', 'ROSARIO', 80, '', '30-71555444-1',
    '(0341) 555-0300', 'compras@example.com', '2018-05-21 00:00:00', '2018-05-21 00:00:00', 0, 3, 0, 0
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, FBaja, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 5, 'PEREZ ROBERTO', CategoriaId, 'MITRE', 77, '2170', 'CASILDA', 96, '30111222', '20-30111222-0',
    '', '', '2015-02-10 00:00:00', '2023-09-30 00:00:00', '2023-09-30 00:00:00', 1, 3, 1, 0
  FROM Categorias WHERE Nombre = 'ASOCIADOS';

-- paso 6 demostracion
-- Marcas y camiones de la empresa de demostración: dos camiones de O'HIGGINS HNOS. y uno de GOMEZ.
INSERT INTO T_Marcas (marcaid, Nombre) VALUES (1, 'MERCEDES BENZ');
INSERT INTO T_Marcas (marcaid, Nombre) VALUES (2, 'IVECO');
INSERT INTO T_Marcas (marcaid, Nombre) VALUES (3, 'SCANIA');
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'AB123CD', 'AC456EF', 2, 'STRALIS 410', 'RIVAS HECTOR OMAR', '20-28456789-8', '30-70123456-8', 0,
    'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'OKR512', 'TDA908', 1, '1634 ATEGO', 'MOLINA DARIO', '20-31987654-6', '30-70123456-8', 0, 'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'AD870KL', '', 3, 'G 410', 'GOMEZ JUAN CARLOS', '20-12345678-6', '20-12345678-6', 0, 'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 1;

-- paso 7 empresa
-- La condición frente al IVA del comprador como la codifica la factura electrónica de la AFIP.
-- Las condiciones que llevan el mismo número que su código en la AFIP lo toman de entrada.
ALTER TABLE AFIPResponsables ADD COLUMN CondicionIVAReceptorId INTEGER;
UPDATE AFIPResponsables SET CondicionIVAReceptorId = AFIPResponsableId WHERE AFIPResponsableId IN (1, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16);

-- paso 8 empresa
-- Totales de la cuenta corriente de cada parte: cuántas filas de CtaCte tiene y la suma de sus
-- importes firmados (debe +, haber -) en diezmilésimos de peso, redondeada fila por fila como la
-- suma el resumen. Los lleva la base misma con disparadores en cada escritura de CtaCte (y al dar
-- de alta una parte o cambiarle el número, con las filas que ya tenga), así quedan exactos venga de
-- donde venga la escritura. Las filas sin parte o con una parte que no está no suman en ninguna.
ALTER TABLE Clientes ADD COLUMN CtaCteFilas INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Clientes ADD COLUMN CtaCteDiezmilesimos BIGINT NOT NULL DEFAULT 0;
@motor sqlite
CREATE TRIGGER tr_CtaCte_Totales_Alta AFTER INSERT ON CtaCte WHEN NEW.ClienteId IS NOT NULL
BEGIN
  UPDATE Clientes SET CtaCteFilas = CtaCteFilas + 1,
    CtaCteDiezmilesimos = CtaCteDiezmilesimos + CAST(ROUND((CASE WHEN COALESCE(NEW.DH, 0) <> 0 THEN COALESCE(NEW.Importe, 0)
      ELSE -COALESCE(NEW.Importe, 0) END) * 10000) AS BIGINT)
  WHERE ClienteId = NEW.ClienteId;
END;
CREATE TRIGGER tr_CtaCte_Totales_Baja AFTER DELETE ON CtaCte WHEN OLD.ClienteId IS NOT NULL
BEGIN
  UPDATE Clientes SET CtaCteFilas = CtaCteFilas - 1,
    CtaCteDiezmilesimos = CtaCteDiezmilesimos - CAST(ROUND((CASE WHEN COALESCE(OLD.DH, 0) <> 0 THEN COALESCE(OLD.Importe, 0)
      ELSE -COALESCE(OLD.Importe, 0) END) * 10000) AS BIGINT)
  WHERE ClienteId = OLD.ClienteId;
END;
CREATE TRIGGER tr_CtaCte_Totales_Cambio AFTER UPDATE OF ClienteId, DH, Importe ON CtaCte
  WHEN OLD.ClienteId IS NOT NEW.ClienteId OR OLD.DH IS NOT NEW.DH OR OLD.Importe IS NOT NEW.Importe
BEGIN
  UPDATE Clientes SET CtaCteFilas = CtaCteFilas - 1,
    CtaCteDiezmilesimos = CtaCteDiezmilesimos - CAST(ROUND((CASE WHEN COALESCE(OLD.DH, 0) <> 0 THEN COALESCE(OLD.Importe, 0)
      ELSE -COALESCE(OLD.Importe, 0) END) * 10000) AS BIGINT)
  WHERE ClienteId = OLD.ClienteId;
  UPDATE Clientes SET CtaCteFilas = CtaCteFilas + 1,
    CtaCteDiezmilesimos = CtaCteDiezmilesimos + CAST(ROUND((CASE WHEN COALESCE(NEW.DH, 0) <> 0 THEN COALESCE(NEW.Importe, 0)
      ELSE -COALESCE(NEW.Importe, 0) END) * 10000) AS BIGINT)
  WHERE ClienteId = NEW.ClienteId;
END;
CREATE TRIGGER tr_Clientes_CtaCte_Alta AFTER INSERT ON Clientes
  WHEN NEW.CtaCteFilas <> 0 OR NEW.CtaCteDiezmilesimos <> 0 OR EXISTS (SELECT 1 FROM CtaCte WHERE ClienteId = NEW.ClienteId)
BEGIN
  UPDATE Clientes SET CtaCteFilas = (SELECT COUNT(*) FROM CtaCte WHERE ClienteId = NEW.ClienteId),
    CtaCteDiezmilesimos = (SELECT COALESCE(SUM(CAST(ROUND((CASE WHEN COALESCE(DH, 0) <> 0 THEN COALESCE(Importe, 0)
      ELSE -COALESCE(Importe, 0) END) * 10000) AS BIGINT)), 0) FROM CtaCte WHERE ClienteId = NEW.ClienteId)
  WHERE ClienteId = NEW.ClienteId;
END;
CREATE TRIGGER tr_Clientes_CtaCte_Cambio AFTER UPDATE OF ClienteId ON Clientes WHEN OLD.ClienteId IS NOT NEW.ClienteId
BEGIN
  UPDATE Clientes SET CtaCteFilas = (SELECT COUNT(*) FROM CtaCte WHERE ClienteId = NEW.ClienteId),
    CtaCteDiezmilesimos = (SELECT COALESCE(SUM(CAST(ROUND((CASE WHEN COALESCE(DH, 0) <> 0 THEN COALESCE(Importe, 0)
      ELSE -COALESCE(Importe, 0) END) * 10000) AS BIGINT)), 0) FROM CtaCte WHERE ClienteId = NEW.ClienteId)
  WHERE ClienteId = NEW.ClienteId;
END;
@motor postgres
-- Una vez por sentencia, con las filas que tocó: cada parte se actualiza una vez con lo que cambió
-- (una carga de un millón de filas no deja un millón de versiones de la fila de la parte). Un
-- cambio que no mueve filas ni importes de ninguna parte (marcar Cancelado) no escribe nada. Las
-- funciones escriben en el esquema de la tabla que las dispara, no en el primero del camino.
CREATE FUNCTION ctacte_totales_partes() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  -- Si el camino de quien escribe empieza por la empresa de la fila (lo común), la actualización
  -- va escrita, con su plan guardado; si escribe en otra empresa, nombra el esquema de la fila.
  propio CONSTANT BOOLEAN := current_schema() = TG_TABLE_SCHEMA;
  partes REFCURSOR;
  parte RECORD;
BEGIN
  IF TG_OP = 'INSERT' THEN
    OPEN partes FOR SELECT n.ClienteId, COUNT(*) AS filas, SUM(CAST(ROUND((CASE WHEN COALESCE(n.DH, 0) <> 0 THEN COALESCE(n.Importe, 0)
        ELSE -COALESCE(n.Importe, 0) END) * 10000) AS BIGINT)) AS suma
      FROM ctacte_nuevas n WHERE n.ClienteId IS NOT NULL GROUP BY n.ClienteId;
  ELSIF TG_OP = 'DELETE' THEN
    OPEN partes FOR SELECT v.ClienteId, -COUNT(*) AS filas, -SUM(CAST(ROUND((CASE WHEN COALESCE(v.DH, 0) <> 0 THEN COALESCE(v.Importe, 0)
        ELSE -COALESCE(v.Importe, 0) END) * 10000) AS BIGINT)) AS suma
      FROM ctacte_viejas v WHERE v.ClienteId IS NOT NULL GROUP BY v.ClienteId;
  ELSE
    OPEN partes FOR SELECT m.ClienteId, SUM(m.filas) AS filas, SUM(m.suma) AS suma FROM (
      SELECT n.ClienteId, 1 AS filas, CAST(ROUND((CASE WHEN COALESCE(n.DH, 0) <> 0 THEN COALESCE(n.Importe, 0)
        ELSE -COALESCE(n.Importe, 0) END) * 10000) AS BIGINT) AS suma FROM ctacte_nuevas n
      UNION ALL
      SELECT v.ClienteId, -1, -CAST(ROUND((CASE WHEN COALESCE(v.DH, 0) <> 0 THEN COALESCE(v.Importe, 0)
        ELSE -COALESCE(v.Importe, 0) END) * 10000) AS BIGINT) FROM ctacte_viejas v) m
      WHERE m.ClienteId IS NOT NULL GROUP BY m.ClienteId HAVING SUM(m.filas) <> 0 OR SUM(m.suma) <> 0;
  END IF;
  LOOP
    FETCH partes INTO parte;
    EXIT WHEN NOT FOUND;
    IF propio THEN
      UPDATE Clientes SET CtaCteFilas = CtaCteFilas + parte.filas, CtaCteDiezmilesimos = CtaCteDiezmilesimos + parte.suma
        WHERE ClienteId = parte.ClienteId;
    ELSE
      EXECUTE format('UPDATE %I.Clientes SET CtaCteFilas = CtaCteFilas + $2, CtaCteDiezmilesimos = CtaCteDiezmilesimos + $3 '
        || 'WHERE ClienteId = $1', TG_TABLE_SCHEMA) USING parte.ClienteId, parte.filas, parte.suma;
    END IF;
  END LOOP;
  CLOSE partes;
  RETURN NULL;
END
$$;
CREATE TRIGGER tr_CtaCte_Totales_Alta AFTER INSERT ON CtaCte REFERENCING NEW TABLE AS ctacte_nuevas
  FOR EACH STATEMENT EXECUTE FUNCTION ctacte_totales_partes();
CREATE TRIGGER tr_CtaCte_Totales_Baja AFTER DELETE ON CtaCte REFERENCING OLD TABLE AS ctacte_viejas
  FOR EACH STATEMENT EXECUTE FUNCTION ctacte_totales_partes();
CREATE TRIGGER tr_CtaCte_Totales_Cambio AFTER UPDATE ON CtaCte REFERENCING OLD TABLE AS ctacte_viejas NEW TABLE AS ctacte_nuevas
  FOR EACH STATEMENT EXECUTE FUNCTION ctacte_totales_partes();
-- La parte nueva (o con otro número) toma los totales de las filas que ya tenga.
CREATE FUNCTION clientes_totales_ctacte() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  recalculo CONSTANT TEXT := 'UPDATE %1$I.Clientes c SET CtaCteFilas = t.filas, CtaCteDiezmilesimos = t.suma '
    || 'FROM (SELECT p.ClienteId, COUNT(m.ClienteId) AS filas, COALESCE(SUM(CAST(ROUND((CASE WHEN COALESCE(m.DH, 0) <> 0 '
    || 'THEN COALESCE(m.Importe, 0) ELSE -COALESCE(m.Importe, 0) END) * 10000) AS BIGINT)), 0) AS suma '
    || 'FROM (%2$s) p LEFT JOIN %1$I.CtaCte m ON m.ClienteId = p.ClienteId GROUP BY p.ClienteId) t '
    || 'WHERE c.ClienteId = t.ClienteId AND (c.CtaCteFilas <> t.filas OR c.CtaCteDiezmilesimos <> t.suma)';
BEGIN
  IF TG_LEVEL = 'ROW' THEN
    EXECUTE format(recalculo, TG_TABLE_SCHEMA, 'SELECT CAST($1 AS INTEGER) AS ClienteId') USING NEW.ClienteId;
  ELSE
    EXECUTE format(recalculo, TG_TABLE_SCHEMA, 'SELECT DISTINCT ClienteId FROM clientes_nuevos');
  END IF;
  RETURN NULL;
END
$$;
CREATE TRIGGER tr_Clientes_CtaCte_Alta AFTER INSERT ON Clientes REFERENCING NEW TABLE AS clientes_nuevos
  FOR EACH STATEMENT EXECUTE FUNCTION clientes_totales_ctacte();
CREATE TRIGGER tr_Clientes_CtaCte_Cambio AFTER UPDATE OF ClienteId ON Clientes FOR EACH ROW
  WHEN (OLD.ClienteId IS DISTINCT FROM NEW.ClienteId) EXECUTE FUNCTION clientes_totales_ctacte();
@motor todos
-- Las partes que ya tienen filas toman sus totales.
UPDATE Clientes SET CtaCteFilas = (SELECT COUNT(*) FROM CtaCte m WHERE m.ClienteId = Clientes.ClienteId),
  CtaCteDiezmilesimos = (SELECT COALESCE(SUM(CAST(ROUND((CASE WHEN COALESCE(m.DH, 0) <> 0 THEN COALESCE(m.Importe, 0)
    ELSE -COALESCE(m.Importe, 0) END) * 10000) AS BIGINT)), 0) FROM CtaCte m WHERE m.ClienteId = Clientes.ClienteId)
  WHERE EXISTS (SELECT 1 FROM CtaCte m WHERE m.ClienteId = Clientes.ClienteId);
