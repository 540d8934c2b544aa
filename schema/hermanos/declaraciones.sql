-- Base del sistema hermano de declaraciones juradas. El cargador no aplica estos pasos: el
-- programa no crea tablas en esa base. Sirven para armarla con las columnas que el programa lee y
-- escribe (pruebas, demostración).

-- paso 1 declaraciones
-- Tablas del sistema de declaraciones juradas que el programa lee y marca.
CREATE TABLE DDJJCab (
  idddjjcab INTEGER NOT NULL PRIMARY KEY,
  idAfiliado INTEGER,
  Periodo VARCHAR(10),
  IDEstado INTEGER,
  Total3 NUMERIC(18,2),
  Total03 NUMERIC(18,2),
  TotalI NUMERIC(18,2),
  IDARCHIVOBANCOR INTEGER
);
CREATE INDEX ix_DDJJCab_idAfiliado ON DDJJCab (idAfiliado);
CREATE TABLE DDJJPago (
  IDDDJJPago INTEGER NOT NULL PRIMARY KEY,
  IDDDJJCab INTEGER,
  NumeroBoleta VARCHAR(20),
  FechaPago {FECHA},
  IDTipoPago INTEGER,
  Importe NUMERIC(18,2),
  IDLugarPago INTEGER,
  Fecha {FECHA},
  IDUsuario INTEGER
);
CREATE INDEX ix_DDJJPago_IDDDJJCab ON DDJJPago (IDDDJJCab);
CREATE TABLE ddjjcanc (
  id INTEGER,
  liq NUMERIC(18,2),
  nro INTEGER
);
CREATE TABLE Id (
  IdCentral INTEGER,
  IdTribexa INTEGER
);
CREATE INDEX ix_Id_IdCentral ON Id (IdCentral);
CREATE INDEX ix_Id_IdTribexa ON Id (IdTribexa);
CREATE TABLE liqCan (
  id INTEGER,
  liq INTEGER
);
CREATE TABLE Liquidacion (
  IDLiquidacion INTEGER NOT NULL PRIMARY KEY,
  idAfiliado INTEGER
);
CREATE INDEX ix_Liquidacion_idAfiliado ON Liquidacion (idAfiliado);
CREATE TABLE LiqudacionDetalle (
  IDLiquidacion INTEGER,
  Saldo NUMERIC(18,2),
  IDEstadoComprobante INTEGER,
  IDARCHIVOBANCOR INTEGER
);
CREATE INDEX ix_LiqudacionDetalle_IDLiquidacion ON LiqudacionDetalle (IDLiquidacion);
