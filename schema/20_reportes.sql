-- paso 1 empresa
CREATE TABLE Reportes (ReporteId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(100), Archivo VARCHAR(100), SQL {TEXTO}, Logo {LOGICO}, Fondo {LOGICO}, ImpresoraRed VARCHAR(255), ImpresoraLocal VARCHAR(255), ReportePapelId INTEGER, borrado {LOGICO} DEFAULT 0);
CREATE TABLE ReportesPapel (ReportePapelId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NOT NULL, Ancho INTEGER NOT NULL, Alto INTEGER NOT NULL);
@datos ReportesPapel reportes_papel.csv

-- paso 2 empresa
-- Diseños que trae el programa: la impresión del plan de cuentas y el listado de sufijos de
-- costos. Una instalación que ya tiene su fila de ese número la conserva.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 60, 'Plan de Cuentas', '60', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 60);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 107, 'Listado de Sufijos', '107', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 107);
