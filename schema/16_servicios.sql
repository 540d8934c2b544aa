-- Estación de servicio (tanques, surtidores, planillas de turno) y servicios medidos (suministros,
-- lecturas, categorías).

-- paso 1 empresa
-- Tanques, surtidores, planillas de turno y lecturas de los surtidores.
CREATE TABLE es_tanques (
  tanqueid INTEGER NOT NULL PRIMARY KEY,
  codigo VARCHAR(10),
  nombre VARCHAR(50),
  stock NUMERIC(18,4),
  estado VARCHAR(1)
);
CREATE TABLE es_surtidores (
  surtidorid INTEGER NOT NULL PRIMARY KEY,
  tanqueid INTEGER,
  articulofacid INTEGER,
  estado VARCHAR(1)
);
CREATE INDEX ix_es_surtidores_articulofacid ON es_surtidores (articulofacid);
CREATE TABLE es_planillas (
  planillaid {IDENTIDAD},
  nroplanilla INTEGER,
  nombre VARCHAR(100),
  respid INTEGER,
  estado VARCHAR(1),
  fechaini {FECHA},
  fechafin {FECHA},
  usuarioid INTEGER
);
CREATE INDEX ix_es_planillas_nroplanilla ON es_planillas (nroplanilla);
CREATE TABLE es_estados (
  planillaid INTEGER,
  surtidorid INTEGER,
  estadoi NUMERIC(18,4),
  estadof NUMERIC(18,4)
);
CREATE INDEX ix_es_estados_planillaid ON es_estados (planillaid);

-- paso 2 empresa
-- Suministros, lecturas, categorías y conceptos de los servicios medidos.
CREATE TABLE SV_Suministros (
  suministroid INTEGER NOT NULL PRIMARY KEY,
  clienteid INTEGER,
  categoriaid INTEGER,
  afipletra VARCHAR(2),
  direccion VARCHAR(100),
  ruta VARCHAR(20),
  codigo VARCHAR(20),
  orden INTEGER,
  medidorid VARCHAR(20),
  coeficientem NUMERIC(18,4)
);
CREATE INDEX ix_SV_Suministros_clienteid ON SV_Suministros (clienteid);
CREATE TABLE sv_lecturas (
  suministroid INTEGER,
  FECHA {FECHA},
  consumo NUMERIC(18,4),
  lecanterior NUMERIC(18,4),
  lecactual NUMERIC(18,4),
  fechalectura {FECHA},
  fechalecturaanterior {FECHA}
);
CREATE INDEX ix_sv_lecturas_suministroid_FECHA ON sv_lecturas (suministroid, FECHA);
CREATE TABLE sv_categorias (
  categoriaid INTEGER NOT NULL PRIMARY KEY,
  codigo INTEGER,
  nombre VARCHAR(100),
  servicioid INTEGER,
  ConsumoMinimo NUMERIC(18,4),
  KWHBonificados NUMERIC(18,4)
);
CREATE TABLE sv_clientesservicios (
  clienteid INTEGER,
  categoriaid INTEGER
);
CREATE INDEX ix_sv_clientesservicios_clienteid ON sv_clientesservicios (clienteid);
CREATE TABLE sv_conceptos (
  categoriaid INTEGER,
  nombre VARCHAR(100),
  Formula {TEXTO},
  Formulalistado {TEXTO}
);
