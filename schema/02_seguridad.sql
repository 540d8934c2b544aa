-- Seguridad: sistemas, usuarios, perfiles, menú, auditoría y personas de los usuarios (base de
-- seguridad); la lista de empresas de una instalación multiempresa; y la empresa de demostración.

-- paso 1 sistema
CREATE TABLE Sistemas (SistemaId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NOT NULL);
CREATE TABLE Usuarios (
  UsuarioId {IDENTIDAD},
  Nombre VARCHAR(50) NOT NULL,
  PassWord VARCHAR(255),
  Nro VARCHAR(30),
  Deshabilitado {LOGICO},
  ClienteId INTEGER
);
CREATE INDEX ix_Usuarios_Nombre ON Usuarios (Nombre);
CREATE TABLE Perfiles (PerfilId {IDENTIDAD}, Nombre VARCHAR(50), UsuarioFacturacion INTEGER);
CREATE TABLE PerfilesUsuarios (PerfilId INTEGER NOT NULL, UsuarioId INTEGER NOT NULL, SistemaId INTEGER NOT NULL);
CREATE INDEX ix_PerfilesUsuarios_Usuario ON PerfilesUsuarios (UsuarioId, SistemaId);
CREATE TABLE Menu (
  MenuId {IDENTIDAD},
  Nombre VARCHAR(100) NOT NULL,
  NombreReal VARCHAR(100),
  Padre VARCHAR(100),
  sistemaid INTEGER,
  borrado {LOGICO},
  Nro INTEGER
);
CREATE INDEX ix_Menu_Nombre ON Menu (Nombre);
CREATE TABLE perfilesmenu (PerfilId INTEGER NOT NULL, MenuId INTEGER NOT NULL, nombremenu VARCHAR(100), sistemaid INTEGER);
CREATE INDEX ix_perfilesmenu_Perfil ON perfilesmenu (PerfilId);
CREATE TABLE PerfilesFunciones (PerfilId INTEGER NOT NULL, MenuId INTEGER NOT NULL, FuncionId INTEGER);
CREATE TABLE Auditoria (
  AuditoriaId {IDENTIDAD},
  Sistemaid INTEGER,
  UsuarioId INTEGER,
  Terminal VARCHAR(100),
  Fecha {FECHA},
  AccionId SMALLINT,
  Valor1 VARCHAR(255),
  Valor2 VARCHAR(255)
);
CREATE INDEX ix_Auditoria_Fecha ON Auditoria (Fecha);
CREATE TABLE UsuariosPersonas (
  UsuarioPersonaId {IDENTIDAD},
  UsuarioId INTEGER NOT NULL,
  Nombre VARCHAR(100) NOT NULL,
  deshabilitado {LOGICO}
);
CREATE INDEX ix_UsuariosPersonas_Usuario ON UsuariosPersonas (UsuarioId);
INSERT INTO Sistemas (SistemaId, Nombre) VALUES (4, 'ERP');

-- paso 2 empresas
CREATE TABLE empresas (
  empresaid INTEGER NOT NULL PRIMARY KEY,
  Nombre VARCHAR(100),
  servidor VARCHAR(255),
  basecentral VARCHAR(100),
  Usuario VARCHAR(100),
  BaseSistema VARCHAR(100),
  Encabezado VARCHAR(255),
  fondo VARCHAR(255),
  Skin VARCHAR(255)
);

-- paso 3 demostracion
UPDATE Parametros SET Nombre = 'DEMO', RutaFox = '', ComandoLiquidadores = '',
  LEYENDA = 'Empresa de demostración: los datos son de ejemplo y pueden cambiarse libremente.';

-- paso 4 demostracionsistema
INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId,
  Localidad, provincia, codpostal, NroAgenteIBrutos)
  VALUES ('Cooperativa de Demostración Ltda.', 'Coop. Demo', 'Av. San Martín 1234', '(0341) 555-0101',
  '30-71234567-1', '021-123456-7', 'Servicios a asociados', 1, 'Rosario', 'Santa Fe', '2000', '0');
@datos Menu demo_menu.csv
@datos Usuarios demo_usuarios.csv
INSERT INTO Perfiles (Nombre, UsuarioFacturacion) VALUES ('Administración', 0);
INSERT INTO Perfiles (Nombre, UsuarioFacturacion) VALUES ('Tesorería', 0);
INSERT INTO Perfiles (Nombre, UsuarioFacturacion) VALUES ('Consultas', 0);
INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId)
  SELECT p.PerfilId, u.UsuarioId, 4 FROM Perfiles p, Usuarios u WHERE p.Nombre = 'Tesorería' AND u.Nombre = 'CAJERO';
INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId)
  SELECT p.PerfilId, u.UsuarioId, 4 FROM Perfiles p, Usuarios u WHERE p.Nombre = 'Consultas' AND u.Nombre = 'CONSULTA';
INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId)
  SELECT p.PerfilId, u.UsuarioId, 4 FROM Perfiles p, Usuarios u WHERE p.Nombre = 'Administración' AND u.Nombre = 'CONTADOR';
INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid)
  SELECT p.PerfilId, m.MenuId, m.Nombre, 4 FROM Perfiles p, Menu m
  WHERE p.Nombre = 'Administración' AND m.Nombre NOT IN ('MNUServiciosmEdicos', 'mnuPracticas', 'MNUAU', 'MNURE', 'MNUHI',
    'mnuAo', 'MNIFCO', 'MNUCAA', 'MNUDP', 'MNUCP');
INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid)
  SELECT p.PerfilId, m.MenuId, m.Nombre, 4 FROM Perfiles p, Menu m
  WHERE p.Nombre = 'Tesorería' AND m.Nombre IN ('mnuCajas', 'mnuMovCaja', 'mnudev', 'mnuAplicacion', 'mnuCobranza',
    'mnuChequesConsulta', 'mnuArqueo', 'mnuListadosCaja', 'mnuResumenChequesTerceros', 'mnuChequesPropios',
    'mnurutacheques', 'mnucuentacorriente', 'mnuResumenCta', 'mnuSaldos', 'mnuSistema', 'mnuCerrarCesion',
    'mnuSegCambiarClave', 'mnuSalir', 'mnuAyuda');
INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid)
  SELECT p.PerfilId, m.MenuId, m.Nombre, 4 FROM Perfiles p, Menu m
  WHERE p.Nombre = 'Consultas' AND m.Nombre IN ('mnuAbm', 'mnuPadron', 'mnucuentacorriente', 'mnuResumenCta', 'mnuSaldos',
    'mnuSistema', 'mnuCerrarCesion', 'mnuSegCambiarClave', 'mnuSalir', 'mnuAyuda');

-- paso 5 sistema
-- Visibilidad del menú árbol por usuario: una fila por ítem y usuario (Valor distinto de 0 oculta
-- el ítem a ese usuario). Un usuario sin filas no tiene configurado el menú árbol.
CREATE TABLE MenuUsuarios (MenuId INTEGER NOT NULL, UsuarioId INTEGER NOT NULL, Valor INTEGER);
CREATE INDEX ix_MenuUsuarios_Usuario ON MenuUsuarios (UsuarioId, MenuId);
-- Accesos directos del menú árbol, por usuario y equipo.
CREATE TABLE accesosdirectos (
  accesodirectoid {IDENTIDAD},
  pc VARCHAR(100),
  mnu VARCHAR(100),
  nombre VARCHAR(255),
  usuarioid INTEGER
);
CREATE INDEX ix_accesosdirectos_Usuario ON accesosdirectos (usuarioid, pc);

-- paso 6 demostracionsistema
INSERT INTO MenuUsuarios (MenuId, UsuarioId, Valor) SELECT m.MenuId, u.UsuarioId, 0 FROM Menu m, Usuarios u;

-- paso 7 sistema
-- Saldo de la caja del usuario y su nombre completo; los perfiles guardan también las categorías
-- que pueden consultar (filas con sistemaid y Categorias, MenuId 0).
ALTER TABLE Usuarios ADD COLUMN saldo NUMERIC(18,2);
ALTER TABLE Usuarios ADD COLUMN fechasaldo {FECHA};
ALTER TABLE Usuarios ADD COLUMN apellidonombre VARCHAR(100);
ALTER TABLE PerfilesFunciones ADD COLUMN sistemaid INTEGER;
ALTER TABLE PerfilesFunciones ADD COLUMN Categorias VARCHAR(255);

-- paso 8 demostracionsistema
-- El perfil de consultas de la demostración consulta el padrón sin agregar ni editar partes.
INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid)
  SELECT p.PerfilId, m.MenuId, 0, 4 FROM Perfiles p, Menu m WHERE p.Nombre = 'Consultas' AND m.Nombre = 'mnuPadron';

-- paso 9 demostracionsistema
-- Nombres completos de los usuarios de la demostración (los listan la consulta de cajas y el cierre).
UPDATE Usuarios SET apellidonombre = 'ADMINISTRADOR DEL SISTEMA' WHERE Nombre = 'ADMIN' AND apellidonombre IS NULL;
UPDATE Usuarios SET apellidonombre = 'CAJERO DE MOSTRADOR' WHERE Nombre = 'CAJERO' AND apellidonombre IS NULL;
UPDATE Usuarios SET apellidonombre = 'CONSULTAS' WHERE Nombre = 'CONSULTA' AND apellidonombre IS NULL;
UPDATE Usuarios SET apellidonombre = 'CONTADOR' WHERE Nombre = 'CONTADOR' AND apellidonombre IS NULL;

-- paso 10 demostracionsistema
-- El perfil de consultas de la demostración tampoco modifica las cuentas corrientes: ve resúmenes y
-- saldos, no graba cobranzas, intereses ni cambios de las filas.
INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid)
  SELECT p.PerfilId, m.MenuId, 0, 4 FROM Perfiles p, Menu m
  WHERE p.Nombre = 'Consultas' AND m.Nombre IN ('mnuResumenCta', 'mnuSaldos');

-- paso 11 demostracionsistema
-- El perfil de consultas de la demostración abre también las herramientas (la caja de comandos y las
-- ventanas por su nombre), solo para consultar: no corre sus comandos ni herramientas, y lo que cada
-- ventana graba pide además su propio derecho.
INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid)
  SELECT p.PerfilId, m.MenuId, m.Nombre, 4 FROM Perfiles p, Menu m WHERE p.Nombre = 'Consultas' AND m.Nombre = 'mnuHerramientas';
INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid)
  SELECT p.PerfilId, m.MenuId, 0, 4 FROM Perfiles p, Menu m WHERE p.Nombre = 'Consultas' AND m.Nombre = 'mnuHerramientas';

-- paso 12 demostracionsistema
-- El inicio de actividades de la cooperativa de demostración (el dato "Actividad" de la empresa, que los
-- comprobantes imprimen en "Inicio de actividades:") es una fecha: el 01/03/1998. La creación había
-- escrito ahí el rubro.
UPDATE Parametros SET Actividad = '01/03/1998' WHERE Actividad = 'Servicios a asociados';
