-- paso 1 empresa
CREATE TABLE Reportes (ReporteId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(100), Archivo VARCHAR(100), SQL {TEXTO}, Logo {LOGICO}, Fondo {LOGICO}, ImpresoraRed VARCHAR(255), ImpresoraLocal VARCHAR(255), ReportePapelId INTEGER, borrado {LOGICO} DEFAULT 0);
CREATE TABLE ReportesPapel (ReportePapelId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NOT NULL, Ancho INTEGER NOT NULL, Alto INTEGER NOT NULL);
@datos ReportesPapel reportes_papel.csv
