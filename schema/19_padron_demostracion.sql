-- Padrón de la empresa de demostración: las tablas que ofrecen las listas de la ventana del padrón
-- (condiciones frente al IVA, provincias, países, ingresos brutos, ganancias, organismo de granos,
-- rubros, listas de precios, formas de pago, secciones y vendedores) y los datos de las partes de
-- demostración en ellas. Va después de todas las áreas: sus tablas ya existen. Las provincias llevan
-- su código de la AFIP en Codigo (la clave 0 es "ninguna" para las ventanas).

-- paso 1 demostracion
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (1, 'IVA Responsable Inscripto', 'RI', 'A', '1');
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (4, 'IVA Sujeto Exento', 'EX', 'B', '4');
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (5, 'Consumidor Final', 'CF', 'B', '5');
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (6, 'Responsable Monotributo', 'MT', 'B', '6');
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (8, 'Proveedor del Exterior', 'PE', 'E', '8');
INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal, Codigo) VALUES (9, 'Cliente del Exterior', 'CE', 'E', '9');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (1, 'Ciudad Autónoma de Buenos Aires', '0');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (2, 'Buenos Aires', '1');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (4, 'Córdoba', '3');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (6, 'Entre Ríos', '5');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (13, 'Santa Fe', '12');
INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (15, 'Tucumán', '14');
INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (200, 'Argentina');
INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (203, 'Brasil');
INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (208, 'Chile');
INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (221, 'Paraguay');
INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (225, 'Uruguay');
INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre) VALUES (1, 'Contribuyente Local');
INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre) VALUES (2, 'Convenio Multilateral');
INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre) VALUES (3, 'Exento');
INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre) VALUES (4, 'No Inscripto');
INSERT INTO IngBrutosJurisdicciones (IngBrutosJurisdiccionId, Nombre) VALUES (901, 'Ciudad Autónoma de Buenos Aires');
INSERT INTO IngBrutosJurisdicciones (IngBrutosJurisdiccionId, Nombre) VALUES (902, 'Buenos Aires');
INSERT INTO IngBrutosJurisdicciones (IngBrutosJurisdiccionId, Nombre) VALUES (904, 'Córdoba');
INSERT INTO IngBrutosJurisdicciones (IngBrutosJurisdiccionId, Nombre) VALUES (921, 'Santa Fe');
INSERT INTO GanaciasCondiciones (GanaciasCondicionId, Nombre) VALUES (1, 'Inscripto');
INSERT INTO GanaciasCondiciones (GanaciasCondicionId, Nombre) VALUES (2, 'No Inscripto');
INSERT INTO GanaciasCondiciones (GanaciasCondicionId, Nombre) VALUES (3, 'Exento');
INSERT INTO CodigosImpuestos (CodImpuestoId, Nombre) VALUES (217, 'Impuesto a las Ganancias');
INSERT INTO CodigosImpuestos (CodImpuestoId, Nombre) VALUES (767, 'Impuesto al Valor Agregado');
INSERT INTO RGRegimen (RGRegimenId, CODIGO, Base, pjeinscripto, pjenoinscripto, MontoNoRetInsc, MontoNoRetNoInsc, Nombre)
  VALUES (78, 78, 0, 2, 10, 224000, 224000, 'Enajenación de bienes muebles y bienes de cambio');
INSERT INTO RGRegimen (RGRegimenId, CODIGO, Base, pjeinscripto, pjenoinscripto, MontoNoRetInsc, MontoNoRetNoInsc, Nombre)
  VALUES (94, 94, 0, 2, 28, 67170, 67170, 'Locaciones de obra y servicios');
INSERT INTO ONCCADomicilios (ONCCADomicilioId, Nombre) VALUES (1, 'Legal');
INSERT INTO ONCCADomicilios (ONCCADomicilioId, Nombre) VALUES (2, 'Comercial');
INSERT INTO ONCCADomicilios (ONCCADomicilioId, Nombre) VALUES (3, 'Fiscal');
INSERT INTO ONCCADerechoReg (ONCCADerechoRegId, Nombre) VALUES (1, 'Abonado');
INSERT INTO ONCCADerechoReg (ONCCADerechoRegId, Nombre) VALUES (2, 'Exento');
INSERT INTO ONCCAActividades (ONCCAActividadId, Nombre) VALUES (1, 'Productor');
INSERT INTO ONCCAActividades (ONCCAActividadId, Nombre) VALUES (2, 'Acopiador');
INSERT INTO ONCCAActividades (ONCCAActividadId, Nombre) VALUES (3, 'Corredor');
INSERT INTO ONCCAClasificaciones (ONCCAClasificacionId, Nombre) VALUES (1, 'Operador habitual');
INSERT INTO ONCCAClasificaciones (ONCCAClasificacionId, Nombre) VALUES (2, 'Operador eventual');
INSERT INTO Rubros (RubroId, Nombre, Codigo) VALUES (1, 'Agropecuario', '1');
INSERT INTO Rubros (RubroId, Nombre, Codigo) VALUES (2, 'Comercio', '2');
INSERT INTO Rubros (RubroId, Nombre, Codigo) VALUES (3, 'Servicios', '3');
INSERT INTO Rubros (RubroId, Nombre, Codigo) VALUES (4, 'Transporte', '4');
INSERT INTO listas (ListaId, codigo, nombre) VALUES (1, '1', 'Lista General');
INSERT INTO listas (ListaId, codigo, nombre) VALUES (2, '2', 'Lista Mayorista');
INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (1, 1, '1', 'Contado', 'A');
INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (2, 1, '2', 'Cuenta Corriente', 'A');
INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (3, 2, '3', 'Mayorista Contado', 'A');
INSERT INTO FormasPago (FormaPagoId, Nombre) VALUES (1, 'Contado');
INSERT INTO FormasPago (FormaPagoId, Nombre) VALUES (2, 'Cuenta Corriente 30 días');
INSERT INTO FormasPago (FormaPagoId, Nombre) VALUES (3, 'Cheque a 60 días');
INSERT INTO Secciones (Nombre, Codigo, estado, Localidad, borrado) VALUES ('ROSARIO', 1, 'A', 'ROSARIO', 0);
INSERT INTO Secciones (Nombre, Codigo, estado, Localidad, borrado) VALUES ('CASILDA', 2, 'A', 'CASILDA', 0);
INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, borrado) VALUES ('MARTINEZ LUCIA', 1, 'A', 'V', 0);
INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, borrado) VALUES ('SOSA RAMIRO', 2, 'A', 'V', 0);
UPDATE Clientes SET AFIPProvinciaId = 13, AFIPPaisId = 200, ListaPrecioId = 1, SubListaPrecioId = 1, FormaPagoId = 1;
UPDATE Clientes SET AFIPResponsableId = 6, RubroID = 1, IngBrutosCondicionId = 1, IngBrutosJurisdiccionId = 921,
  GanaciasCondicionId = 2, ONCCADomicilioId = 3, ONCCAActividadId = 1, Tel2 = '(0341) 555-0121', MOVIL = '(0341) 15-555-0122'
  WHERE NroCtaCte = 1;
UPDATE Clientes SET AFIPResponsableId = 5, RubroID = 3, SubListaPrecioId = 2, FormaPagoId = 2 WHERE NroCtaCte = 2;
UPDATE Clientes SET AFIPResponsableId = 1, RubroID = 4, IngBrutosCondicionId = 2, IngBrutosConvenio = 1, IngBrutosNro = '921-700123-4',
  IngBrutosJurisdiccionId = 921, GanaciasCondicionId = 1, CodImpuestoId = 217, rgRegimenId = 78, ListaPrecioId = 2,
  SubListaPrecioId = 3, PersonaJuridica = 1, NombreFantasia = 'TRANSPORTES O''HIGGINS', LegalDom = 'RUTA 33 KM 12',
  LegalLocalidad = 'CASILDA', LegalProvinciaId = 13, ContSocialF = '2009-06-01 00:00:00' WHERE NroCtaCte = 3;
UPDATE Clientes SET AFIPResponsableId = 1, RubroID = 2, IngBrutosCondicionId = 1, IngBrutosNro = '921-650987-2',
  IngBrutosJurisdiccionId = 921, GanaciasCondicionId = 1, CodImpuestoId = 217, rgRegimenId = 78, FormaPagoId = 3,
  PersonaJuridica = 1, NombreFantasia = 'AGROSUR', WEB = 'www.example.com' WHERE NroCtaCte = 4;
UPDATE Clientes SET AFIPResponsableId = 5 WHERE NroCtaCte = 5;
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 1),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1) WHERE Localidad = 'ROSARIO';
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 2),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2) WHERE Localidad = 'CASILDA';

-- paso 2 demostracion
-- Bancos (su código de tres dígitos, el que abre un CBU) y tipos de cuenta de las cuentas
-- bancarias de las partes (el tipo 1 es la cuenta corriente).
INSERT INTO Bancos (BancoId, Nombre) VALUES ('007', 'BANCO DE GALICIA Y BUENOS AIRES');
INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO DE LA NACION ARGENTINA');
INSERT INTO Bancos (BancoId, Nombre) VALUES ('014', 'BANCO DE LA PROVINCIA DE BUENOS AIRES');
INSERT INTO Bancos (BancoId, Nombre) VALUES ('191', 'BANCO CREDICOOP COOPERATIVO LIMITADO');
INSERT INTO Bancos (BancoId, Nombre) VALUES ('285', 'BANCO MACRO');
INSERT INTO Bancos (BancoId, Nombre) VALUES ('330', 'NUEVO BANCO DE SANTA FE');
INSERT INTO TipoCtasBancarias (TipoCtaBancariaId, Nombre) VALUES (1, 'CUENTA CORRIENTE');
INSERT INTO TipoCtasBancarias (TipoCtaBancariaId, Nombre) VALUES (2, 'CAJA DE AHORRO');

-- paso 3 demostracion
-- Provincias, partidos y localidades de la ONCCA de la zona de la demostración (las que ofrece la
-- ventana de los establecimientos) y los tipos de subcuenta de las referencias.
INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (1, 'BUENOS AIRES');
INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (3, 'CORDOBA');
INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'SANTA FE');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (1074, 'PERGAMINO');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (3049, 'MARCOS JUAREZ');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (3126, 'UNION');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (12014, 'CASEROS');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (12021, 'CONSTITUCION');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (12084, 'ROSARIO');
INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (12105, 'SAN LORENZO');
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (10125, 'PERGAMINO', 1, 1074);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (30410, 'MARCOS JUAREZ', 3, 3049);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (31207, 'BELL VILLE', 3, 3126);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (21405, 'CASILDA', 12, 12014);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (21412, 'SANFORD', 12, 12014);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (21510, 'VILLA CONSTITUCION', 12, 12021);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (22010, 'ROSARIO', 12, 12084);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (22250, 'SAN LORENZO', 12, 12105);
INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (22262, 'SAN JERONIMO SUD', 12, 12105);
INSERT INTO TiposSubCtas (TipoSubCtaId, NOMBRE) VALUES (1, 'PRODUCTOR');
INSERT INTO TiposSubCtas (TipoSubCtaId, NOMBRE) VALUES (2, 'ARRENDATARIO');

-- paso 4 demostracion
-- Oficinas de las secciones y zonas de números de cuenta, para exportar el padrón de una zona o de
-- una oficina.
INSERT INTO Oficinas (OficinaId, Nombre) VALUES (1, 'ROSARIO');
INSERT INTO Oficinas (OficinaId, Nombre) VALUES (2, 'CASILDA');
UPDATE Secciones SET OficinaId = 1 WHERE Codigo = 1;
UPDATE Secciones SET OficinaId = 2 WHERE Codigo = 2;
INSERT INTO Rangos (RangoId, ZonaId, Nombre, Desde, Hasta) VALUES (1, 1, 'ZONA ROSARIO', 1, 2);
INSERT INTO Rangos (RangoId, ZonaId, Nombre, Desde, Hasta) VALUES (2, 2, 'ZONA CASILDA', 3, 5);

-- paso 5 demostracion
-- Las condiciones frente al IVA de la demostración con su código de la factura electrónica.
UPDATE AFIPResponsables SET CondicionIVAReceptorId = AFIPResponsableId WHERE AFIPResponsableId IN (1, 4, 5, 6, 8, 9);
