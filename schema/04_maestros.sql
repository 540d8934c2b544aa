-- Tablas maestras del padrón: categorías (con la cuenta contable de sus cuentas corrientes y las
-- tasas de interés mensuales) y secciones o zonas. Los vendedores están en 03_maestros_vendedores.
-- La columna 0 es la clave y la 1 el nombre: las clases de registro las leen por posición.

-- paso 1 empresa
CREATE TABLE Categorias (CategoriaId {IDENTIDAD}, Nombre VARCHAR(50), Codigo VARCHAR(10), CuentaContableId INTEGER, CuentaContableAId INTEGER, TasaDebito NUMERIC(9,4), TasaCredito NUMERIC(9,4), borrado {LOGICO} DEFAULT 0);
CREATE INDEX ix_Categorias_Nombre ON Categorias (Nombre);
CREATE INDEX ix_Categorias_Codigo ON Categorias (Codigo);
CREATE INDEX ix_Categorias_Cuenta ON Categorias (CuentaContableId);
CREATE TABLE Secciones (SeccionId {IDENTIDAD}, Nombre VARCHAR(50), Codigo INTEGER, estado VARCHAR(1), Localidad VARCHAR(50), OficinaId INTEGER, GRUPOSECCION INTEGER, bajpro {LOGICO} DEFAULT 0, PjeVenta NUMERIC(9,4), MaxBomba NUMERIC(18,2), MaxOtros NUMERIC(18,2), borrado {LOGICO} DEFAULT 0);
CREATE INDEX ix_Secciones_Nombre ON Secciones (Nombre);
CREATE INDEX ix_Secciones_Codigo ON Secciones (Codigo);
CREATE INDEX ix_Secciones_Oficina ON Secciones (OficinaId);
