-- Vendedores (los supervisores contestan las claves de supervisor con su clave), las reglas de
-- clave por ventana y botón, los responsables de caja, los impuestos internos y las opciones de
-- cada usuario. Las claves se guardan como hash (hasta 128 caracteres).

-- paso 1 empresa
CREATE TABLE Vendedores (Vendedorid {IDENTIDAD}, Nombre VARCHAR(50), Codigo INTEGER, estado VARCHAR(1), tipo VARCHAR(1), pass VARCHAR(128), seccionid INTEGER, zonaid INTEGER, borrado {LOGICO});
CREATE INDEX ix_Vendedores_Nombre ON Vendedores (Nombre);
CREATE INDEX ix_Vendedores_Codigo ON Vendedores (Codigo);
CREATE INDEX ix_Vendedores_tipo ON Vendedores (tipo, seccionid);
CREATE TABLE ClavesSupervisor (ClaveSupervisorId {IDENTIDAD}, NombreFormulario VARCHAR(100) NOT NULL, NombreBoton VARCHAR(100), vendedoresid VARCHAR(255), accesousuarios {LOGICO}, Seccionid INTEGER);
CREATE INDEX ix_ClavesSupervisor_Formulario ON ClavesSupervisor (NombreFormulario);
CREATE TABLE Es_Responsables (Responsableid {IDENTIDAD}, nombre VARCHAR(50), pass VARCHAR(128));
CREATE TABLE ImpuestoInt (ImpuestoIntId {IDENTIDAD}, nombre VARCHAR(50), IMPORTE NUMERIC(18,4), Porcentaje NUMERIC(9,4));
CREATE INDEX ix_ImpuestoInt_nombre ON ImpuestoInt (nombre);

-- paso 2 sistema
CREATE TABLE configuser (configuserid {IDENTIDAD}, usuarioid INTEGER NOT NULL, item INTEGER NOT NULL, nombre VARCHAR(50), Estado VARCHAR(255));
CREATE INDEX ix_configuser_usuario ON configuser (usuarioid, item);

-- paso 3 empresa
-- Porcentajes de comisión de los vendedores; estado de los responsables de caja.
ALTER TABLE Vendedores ADD COLUMN pjeventa NUMERIC(9,4);
ALTER TABLE Vendedores ADD COLUMN PJECOBRANZA NUMERIC(9,4);
ALTER TABLE Vendedores ADD COLUMN pjecobro NUMERIC(9,4);
ALTER TABLE Vendedores ADD COLUMN pjeobjetivo NUMERIC(9,4);
ALTER TABLE Vendedores ADD COLUMN pjecereales NUMERIC(9,4);
ALTER TABLE Es_Responsables ADD COLUMN Estado VARCHAR(1);
