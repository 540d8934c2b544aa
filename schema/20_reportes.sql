-- paso 1 empresa
CREATE TABLE Reportes (ReporteId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(100), Archivo VARCHAR(100), SQL {TEXTO}, Logo {LOGICO}, Fondo {LOGICO}, ImpresoraRed VARCHAR(255), ImpresoraLocal VARCHAR(255), ReportePapelId INTEGER, borrado {LOGICO} DEFAULT 0);
CREATE TABLE ReportesPapel (ReportePapelId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NOT NULL, Ancho INTEGER NOT NULL, Alto INTEGER NOT NULL);
@datos ReportesPapel reportes_papel.csv

-- paso 2 demostracion
-- Las definiciones de los diseños del plan de cuentas en la empresa de demostración: la impresión
-- del plan y el listado de sufijos de costos. En una instalación son sus datos (sin la fila, el
-- servidor de reportes la crea al imprimir con el diseño del mismo número).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 60, 'Plan de Cuentas', '60', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 60);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 107, 'Listado de Sufijos', '107', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 107);
