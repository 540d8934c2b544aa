-- Fila de la empresa en la base de seguridad: los datos que el arranque copia al objeto
-- sistema y los del correo (cuenta, servidor SMTP, puerto, contraseña sellada y firma).
-- Puede haberla creado antes el núcleo; entonces este paso no la toca.
-- paso 1 sistema
CREATE TABLE IF NOT EXISTS Parametros (
  ParametroId {IDENTIDAD},
  Empresa VARCHAR(100),
  EmpresaFantasia VARCHAR(100),
  Direccion VARCHAR(100),
  Telefono VARCHAR(50),
  cuit VARCHAR(13),
  IngBrutos VARCHAR(20),
  Actividad VARCHAR(100),
  EmpresaId INTEGER,
  Localidad VARCHAR(60),
  provincia VARCHAR(60),
  codpostal VARCHAR(10),
  NroAgenteIBrutos VARCHAR(20),
  email VARCHAR(100),
  smtp VARCHAR(100),
  puerto INTEGER,
  PassWord VARCHAR(255),
  firma {TEXTO}
);
