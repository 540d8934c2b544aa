-- Base del sistema hermano de sueldos (solo lectura). El cargador no aplica estos pasos: sirven para
-- armar esa base con las columnas que el programa lee (pruebas, demostración).

-- paso 1 sueldos
-- Liquidaciones del sistema de sueldos con su asiento.
CREATE TABLE Liquidaciones (
  liquidacionid INTEGER NOT NULL PRIMARY KEY,
  NroAsiento INTEGER,
  EmpleadoId INTEGER
);
CREATE INDEX ix_Liquidaciones_NroAsiento ON Liquidaciones (NroAsiento);
