-- Cheques: bancos, cartera de cheques recibidos y propios, chequeras.

-- paso 1 empresa
-- Bancos, sus plazas y los estados de los cheques.
CREATE TABLE Bancos (
  BancoId VARCHAR(3) NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100)
);
CREATE INDEX ix_Bancos_Nombre ON Bancos (Nombre);
CREATE TABLE BancosPlazas (
  bancoid VARCHAR(3) NOT NULL,
  plazaid VARCHAR(10) NOT NULL,
  Nombre VARCHAR(100),
  PRIMARY KEY (bancoid, plazaid)
);
CREATE TABLE CarteraChequesEstados (
  CarteraChequeEstadoId SMALLINT NOT NULL PRIMARY KEY,
  Nombre VARCHAR(50)
);
@datos CarteraChequesEstados cartera_cheques_estados.csv

-- paso 2 empresa
-- Cartera de cheques y su gemela de la segunda tesorería.
CREATE TABLE CarteraCheques (
  CarteraChequeId {IDENTIDAD},
  Nro INTEGER,
  MovCajaId INTEGER,
  Clienteid INTEGER,
  FECHA {FECHA},
  CarteraChequeEstadoId SMALLINT,
  CtaCarteraId INTEGER,
  BancoId VARCHAR(3),
  Sucursal VARCHAR(10),
  NroCheque VARCHAR(20),
  FCheque {FECHA},
  FVto {FECHA},
  Importe NUMERIC(18,2),
  CUITLibrador VARCHAR(13),
  titular VARCHAR(100),
  ZonaId INTEGER,
  ParaDepositar SMALLINT,
  CuentaContableId INTEGER,
  ClienteCtaBancariaId SMALLINT,
  MovCajaIdEgreso INTEGER,
  ClienteIdEgreso INTEGER,
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_CarteraCheques_MovCajaId ON CarteraCheques (MovCajaId);
CREATE INDEX ix_CarteraCheques_CarteraChequeEstadoId ON CarteraCheques (CarteraChequeEstadoId);
CREATE INDEX ix_CarteraCheques_NroCheque ON CarteraCheques (NroCheque);
CREATE INDEX ix_CarteraCheques_FVto ON CarteraCheques (FVto);
CREATE INDEX ix_CarteraCheques_CuentaContableId ON CarteraCheques (CuentaContableId);
CREATE INDEX ix_CarteraCheques_MovCajaIdEgreso ON CarteraCheques (MovCajaIdEgreso);
CREATE TABLE CarteraCheques1 (
  CarteraChequeId {IDENTIDAD},
  Nro INTEGER,
  MovCajaId INTEGER,
  Clienteid INTEGER,
  FECHA {FECHA},
  CarteraChequeEstadoId SMALLINT,
  CtaCarteraId INTEGER,
  BancoId VARCHAR(3),
  Sucursal VARCHAR(10),
  NroCheque VARCHAR(20),
  FCheque {FECHA},
  FVto {FECHA},
  Importe NUMERIC(18,2),
  CUITLibrador VARCHAR(13),
  titular VARCHAR(100),
  ZonaId INTEGER,
  ParaDepositar SMALLINT,
  CuentaContableId INTEGER,
  ClienteCtaBancariaId SMALLINT,
  MovCajaIdEgreso INTEGER,
  ClienteIdEgreso INTEGER,
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_CarteraCheques1_MovCajaId ON CarteraCheques1 (MovCajaId);
CREATE INDEX ix_CarteraCheques1_CarteraChequeEstadoId ON CarteraCheques1 (CarteraChequeEstadoId);
CREATE INDEX ix_CarteraCheques1_NroCheque ON CarteraCheques1 (NroCheque);
CREATE INDEX ix_CarteraCheques1_FVto ON CarteraCheques1 (FVto);
CREATE INDEX ix_CarteraCheques1_CuentaContableId ON CarteraCheques1 (CuentaContableId);
CREATE INDEX ix_CarteraCheques1_MovCajaIdEgreso ON CarteraCheques1 (MovCajaIdEgreso);

-- paso 3 empresa
-- Chequeras de las cuentas bancarias.
CREATE TABLE Chequeras (
  ChequeraId {IDENTIDAD},
  Nombre VARCHAR(100),
  CuentaContableid INTEGER,
  Desde BIGINT,
  Hasta BIGINT,
  Activa {LOGICO},
  borrado {LOGICO} DEFAULT 0
);
CREATE INDEX ix_Chequeras_CuentaContableid ON Chequeras (CuentaContableid);

-- paso 4 empresa
-- Los cheques rechazados se atan a su parte por los renglones de caja que llevan su número.
CREATE INDEX ix_MovCajaDetalle_NroCheque ON MovCajaDetalle (NroCheque);
