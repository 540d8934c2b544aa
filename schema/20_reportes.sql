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

-- paso 3 demostracion
-- Las definiciones de los diseños del padrón en la empresa de demostración: fichas, sobre y
-- listados (en una instalación son sus datos, como las del plan de cuentas).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 1, 'Ficha de Cliente', '1', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 1);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 2, 'Ficha de Cliente en Blanco', '2', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 2);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 3, 'Ficha de Cliente (dorso)', '3', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 3);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 40, 'Padrón de Clientes', '40', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 40);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 59, 'Sobre', '59', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 59);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 114, 'Padrón por Promotor', '114', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 114);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 117, 'Padrón por Actividad', '117', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 117);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 124, 'Padrón por Provincia', '124', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 124);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 900, 'Padrón de Grupos Afiliados', '900', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 900);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 901, 'Padrón por Número de Afiliado', '901', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 901);

-- paso 4 demostracion
-- Las definiciones de los libros de la contabilidad en la empresa de demostración: el mayor (61, 67 y
-- 68 ampliados, 243 por establecimiento y lote) y el diario (63, 70 sin asientos, 64 resumido, 76 en
-- una línea por cuenta, 65 de caja).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 61, 'Mayor de Cuentas', '61', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 61);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 63, 'Libro Diario', '63', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 63);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 64, 'Libro Diario Resumido', '64', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 64);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 65, 'Diario de Caja', '65', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 65);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 67, 'Mayor de Cuentas Ampliado', '67', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 67);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 68, 'Mayor de Cuentas Ampliado con Hojas', '68', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 68);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 70, 'Libro Diario sin Movimientos', '70', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 70);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 76, 'Resumen del Diario', '76', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 76);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 243, 'Mayor por Establecimiento y Lote', '243', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 243);

-- paso 5 demostracion
-- Las definiciones de los bienes de uso en la empresa de demostración: el listado, la planilla de
-- amortización y la ficha de un bien.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 325, 'Listado de Bienes de Uso', '325', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 325);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 326, 'Planilla de Amortización de Bienes de Uso', '326', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 326);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 327, 'Ficha de Bien de Uso', '327', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 327);

-- paso 6 demostracion
-- Las definiciones de los impresos de la tesorería en la empresa de demostración: el comprobante de
-- caja (200), los certificados de retención (203, 204), la minuta (205), la nota de débito de un
-- cheque rechazado (214), los comprobantes que canceló una cobranza (220), el detalle de cheques
-- (223), los formularios de cheques propios de cada banco (210, 288 a 291) y la nota de envío (595).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 200, 'Comprobante de Caja', '200', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 200);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 203, 'Certificado de Retención', '203', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 203);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 204, 'Certificado de Retención de Ingresos Brutos', '204', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 204);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 205, 'Minuta Contable', '205', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 205);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 210, 'Cheque Banco Macro', '210', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 210);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 214, 'Nota de Débito por Cheque Rechazado', '214', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 214);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 220, 'Detalle de Cancelación', '220', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 220);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 223, 'Detalle de Cheques', '223', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 223);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 288, 'Cheque Banco de la Nación Argentina', '288', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 288);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 289, 'Cheque Banco de Córdoba', '289', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 289);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 290, 'Cheque Banco Patagonia', '290', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 290);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 291, 'Cheque Banco Santander', '291', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 291);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 595, 'Nota de Envío', '595', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 595);

-- paso 7 demostracion
-- Las definiciones de la conciliación de la contabilidad en la empresa de demostración: los renglones del
-- diario de la selección (66) y los ingresos por concepto por parte (72) y por zona (108).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 66, 'Conciliación de Movimientos', '66', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 66);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 72, 'Resumen de Ingresos por Concepto', '72', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 72);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 108, 'Resumen de Ingresos por Zona', '108', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 108);

-- paso 8 demostracion
-- Las definiciones de los impresos de la cuenta corriente: el resumen de lo abierto con los
-- artículos de los remitos y la factura de energía en hoja preimpresa y con membrete.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 188, 'Resumen de Cuenta con Artículos', '188', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 188);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 547, 'Factura de Energía', '547', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 547);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 551, 'Factura de Energía con Membrete', '551', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 551);

-- paso 9 demostracion
-- Las definiciones de los saldos de las cuentas corrientes: la lista de saldos, los saldos por
-- vencimiento, por servicio (con y sin movimientos), del reparto, lo abierto del reparto y las
-- partes que superan su límite.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 151, 'Saldos de Cuentas Corrientes', '151', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 151);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 154, 'Saldos por Vencimiento', '154', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 154);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 173, 'Saldos por Servicio', '173', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 173);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 174, 'Saldos por Servicio con Movimientos', '174', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 174);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 179, 'Saldos del Reparto', '179', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 179);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 181, 'Saldos Abiertos del Reparto', '181', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 181);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 710, 'Clientes que Superan el Límite de Saldo', '710', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 710);

-- paso 10 demostracion
-- La definición del libro de IVA compras y ventas.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 250, 'Libro IVA', '250', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 250);

-- paso 11 demostracion
-- La definición de las aplicaciones de pago libres (la impresión de la aplicación de comprobantes).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 109, 'Aplicaciones de Pago Pendientes', '109', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 109);

-- paso 12 demostracion
-- Las definiciones de las variantes del libro de IVA (por localidad, retenciones, compras y ventas
-- por cuenta, por sucursal, por provincia y por país), del papel de trabajo con su detalle de
-- gasoil, del resumen de IVA y de la conciliación de IVA.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 261, 'Libro IVA por Localidad', '261', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 261);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 265, 'Libro IVA Retenciones', '265', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 265);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 266, 'Libro IVA Compras por Cuenta', '266', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 266);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 267, 'Libro IVA Ventas por Cuenta', '267', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 267);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 253, 'Libro IVA por Sucursal', '253', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 253);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 259, 'Libro IVA por Provincia', '259', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 259);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 275, 'Libro IVA por País', '275', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 275);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 159, 'Papel de Trabajo IVA', '159', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 159);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 272, 'Detalle de Ventas de GasOil', '272', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 272);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 168, 'Resumen de IVA', '168', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 168);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 252, 'Conciliación de IVA', '252', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 252);

-- paso 13 demostracion
-- Las definiciones del balance de sumas y saldos y del balance presupuestado.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 62, 'Balance de Sumas y Saldos', '62', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 62);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 1060, 'Balance de Sumas y Saldos Presupuestado', '1060', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 1060);

-- paso 14 demostracion
-- La definición de los vales de acarreo de los transportistas (la impresión de la ficha de transportes).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 110, 'Vales de Acarreo', '110', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 110);

-- paso 15 demostracion
-- Las definiciones de los impresos de los comprobantes guardados: ventas en pesos y en dólares, notas de
-- intereses, presupuesto sin precios, puntos de venta especiales, comprobantes por sección, compras y
-- talón de pago (el 500 es también el de la liquidación de teléfonos).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 500, 'Comprobante de Venta', '500', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 500);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 501, 'Comprobante en Dólares', '501', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 501);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 503, 'Nota de Intereses', '503', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 503);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 504, 'Nota de Intereses en Dólares', '504', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 504);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5041, 'Nota de Intereses en Dólares (varios renglones)', '5041', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5041);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 506, 'Presupuesto sin Precios', '506', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 506);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5030, 'Comprobante del Punto de Venta 7', '5030', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5030);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5051, 'Comprobante del Punto de Venta 21', '5051', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5051);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5001, 'Factura por Sección', '5001', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5001);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5002, 'Remito por Sección', '5002', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5002);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5003, 'Factura por Sección 11', '5003', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5003);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5004, 'Remito por Sección 11', '5004', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5004);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 505, 'Presupuesto por Sección', '505', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 505);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 507, 'Comprobante de Compra', '507', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 507);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5060, 'Orden de Compra', '5060', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5060);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 508, 'Remito de Compras', '508', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 508);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5470, 'Talón de Pago', '5470', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5470);

-- paso 16 demostracion
-- Las definiciones de los resúmenes de la cuenta de kilos de los contratos.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 9, 'Resumen de Kilos por Contrato', '9', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 9);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 35, 'Resumen de Kilos por Fecha', '35', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 35);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 10, 'Movimientos de Kilos por Comprador', '10', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 10);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 22, 'Comprobantes de Corredores', '22', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 22);

-- paso 18 demostracion
-- Las definiciones del análisis de costos de los artículos compuestos y de las listas de precios y
-- de stock.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5950, 'Análisis de Costos', '5950', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5950);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 421, 'Lista de Precios en Cuatro Columnas', '421', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 421);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 439, 'Lista de Contado y Cuenta Corriente', '439', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 439);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 515, 'Lista de Precios', '515', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 515);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 518, 'Listado de Stock', '518', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 518);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 521, 'Listado con Totales', '521', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 521);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 523, 'Listado de Stock Valorizado', '523', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 523);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 584, 'Stock por Depósito', '584', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 584);

-- paso 19 demostracion
-- Las definiciones de la hoja del arqueo de caja y del detalle de sus movimientos.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 585, 'Arqueo de Caja', '585', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 585);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 952, 'Detalle de Arqueo de Caja', '952', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 952);

-- paso 20 demostracion
-- Las definiciones de la conciliación bancaria: la planilla de conciliación (bancos y caja), el cierre
-- anterior y la conciliación del flujo de fondos.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 217, 'Conciliación Bancaria', '217', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 217);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 2940, 'Cierre de Conciliación Bancaria', '2940', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 2940);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 271, 'Conciliación de Flujo de Fondos', '271', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 271);

-- paso 22 demostracion
-- Las definiciones del balance del contador y del balance por centros de costos.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 69, 'Balance del Contador', '69', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 69);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 132, 'Balance por Centros de Costos', '132', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 132);

-- paso 23 demostracion
-- Las definiciones de los listados de tesorería: planilla de caja, resumen de pagos y cobranzas (y de
-- códigos financieros), pagos a proveedores, cancelaciones del día y detalle de pagos y cobranzas.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 208, 'Planilla de Caja', '208', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 208);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 215, 'Resumen de Pagos y Cobranzas', '215', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 215);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 219, 'Resumen de Pagos a Proveedores', '219', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 219);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 221, 'Cancelaciones del Día', '221', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 221);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 279, 'Detalle de Pagos y Cobranzas', '279', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 279);
-- paso 24 demostracion
-- Las definiciones de los impresos de los comprobantes autorizados (hoja completa, compacto y sus
-- variantes por instalación), el número de espera, los comprobantes de exportación, la factura de
-- exportación de granos y la cotización de exportación.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 591, 'Comprobante Autorizado', '591', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 591);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 966, 'Comprobante Autorizado Compacto', '966', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 966);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 420, 'Número de Espera', '420', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 420);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 461, 'Comprobante Autorizado con Leyendas', '461', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 461);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 462, 'Comprobante Autorizado por Puesto', '462', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 462);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 463, 'Comprobante Autorizado de Formulario Propio', '463', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 463);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 491, 'Comprobante Autorizado del Mostrador', '491', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 491);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4630, 'Comprobante de Exportación en Inglés', '4630', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4630);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 464, 'Comprobante de Exportación', '464', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 464);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 583, 'Factura de Exportación de Granos', '583', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 583);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 562, 'Cotización de Exportación', '562', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 562);

-- paso 25 demostracion
-- Las definiciones del vale de acarreo, el tique de pesada, las pesadas, las cartas por entregador,
-- las transferencias entre contratos y las aplicaciones a fijaciones.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 7, 'Vale de Acarreo', '7', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 7);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 37, 'Tique de Pesada', '37', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 37);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 87, 'Pesadas', '87', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 87);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 20, 'Cartas de Porte por Entregador', '20', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 20);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 38, 'Transferencias entre Contratos', '38', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 38);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 112, 'Aplicaciones a Fijaciones', '112', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 112);

-- paso 26 demostracion
-- La definición de las ventas de contado del día (arqueo diario de un punto de venta).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 520, 'Arqueo Diario de Ventas de Contado', '520', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 520);

-- paso 27 demostracion
-- Las definiciones de las declaraciones mensuales de granos (C14, C14 por tipo y C15) y de la
-- posición de granos contra las cuentas de los productores.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 615, 'Declaración C14', '615', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 615);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 640, 'Declaración C15', '640', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 640);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 642, 'Declaración C14 por Tipo', '642', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 642);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 635, 'Posición de Granos', '635', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 635);

-- paso 28 demostracion
-- La definición del stock por movimientos.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 540, 'Stock por Movimientos', '540', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 540);
-- Las definiciones de los listados de la estación de servicio: combustible vendido, salidas de los
-- surtidores y estado de los surtidores.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 533, 'Combustible Vendido', '533', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 533);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 543, 'Salidas de Combustible', '543', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 543);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 528, 'Estado de Surtidores', '528', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 528);
-- Las definiciones del consumo de energía: facturado y por lecturas.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 566, 'Consumo de Energía Facturado', '566', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 566);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 567, 'Consumo de Energía por Lecturas', '567', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 567);
-- Las definiciones de las rutas de visita por vendedor y del resumen de un embalaje.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 419, 'Rutas de Visitas por Vendedor', '419', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 419);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 401, 'Resumen de Embalaje', '401', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 401);
-- La definición del listado para pesaje (la 426 es la impresión de pedidos).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4260, 'Listado para Pesaje', '4260', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4260);
-- paso 29 demostracion
-- Las definiciones de las compras: renglón por renglón (95), órdenes de compra (550), resumen por
-- proveedor y artículo (5510), planilla de combustible (556) y ficha de stock de un artículo (513).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 95, 'Compras', '95', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 95);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 550, 'Ordenes de Compra', '550', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 550);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5510, 'Resumen de Compras', '5510', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5510);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 556, 'Consumo de Combustible', '556', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 556);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 513, 'Ficha de Stock', '513', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 513);

-- paso 30 demostracion
-- Las definiciones de los listados de las cobranzas de los entes recaudadores: los pagos aplicados o
-- sin aplicar y el resumen a acreditar.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 2000, 'Listado de Pagos de Cobranzas', '2000', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 2000);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 2001, 'Resumen a Acreditaciones', '2001', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 2001);

-- paso 31 demostracion
-- Las definiciones del remito y lo que viaja con él (tickets de embalaje y de balanza, remito como
-- carta de porte, receta fitosanitaria), de los demás documentos de un comprobante (guía de carga,
-- inscripción del vehículo, líquido producto, trasvase, facturas por origen, cupones de turismo) y de
-- los remitos y facturas de los puestos de cada instalación.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 402, 'Ticket de Embalaje', '402', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 402);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4200, 'Ticket de Balanza', '4200', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4200);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 502, 'Remito', '502', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 502);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5011, 'Remito del puesto 5011', '5011', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5011);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5012, 'Remito del puesto 5012', '5012', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5012);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5013, 'Remito del puesto 5013', '5013', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5013);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5024, 'Remito del puesto 5024', '5024', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5024);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5025, 'Remito del puesto 5025', '5025', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5025);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5026, 'Remito del puesto 5026', '5026', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5026);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5029, 'Remito del puesto 5029', '5029', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5029);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 618, 'Remito Carta de Porte', '618', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 618);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 516, 'Receta Fitosanitaria', '516', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 516);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 416, 'Guía de Carga', '416', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 416);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 451, 'Inscripción del Vehículo (hoja 1)', '451', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 451);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 452, 'Inscripción del Vehículo (hoja 2)', '452', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 452);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 582, 'Factura Líquido Producto', '582', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 582);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 425, 'Trasvase entre Secciones', '425', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 425);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 522, 'Facturas por Origen', '522', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 522);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 560, 'Cupones de Pago', '560', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 560);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5014, 'Factura de los puestos', '5014', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5014);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5015, 'Factura del puesto 5015', '5015', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5015);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5016, 'Factura con imputación 5016', '5016', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5016);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5017, 'Factura A con copias', '5017', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5017);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5018, 'Factura con copias e imputación', '5018', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5018);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5019, 'Factura con imputación 5019', '5019', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5019);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5038, 'Factura Duplicado y Triplicado', '5038', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5038);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 599, 'Factura B con imputación', '599', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 599);

-- paso 32 demostracion
-- Las definiciones de la provisión interna, de la orden de trabajo (sin y con artículos), del
-- presupuesto de un evento y sus invitados, del pedido y de la cotización y el contrato de exportación.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 509, 'Provisión Interna', '509', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 509);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 586, 'Orden de Trabajo', '586', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 586);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 576, 'Orden de Trabajo con Artículos', '576', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 576);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 588, 'Presupuesto de Evento', '588', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 588);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 590, 'Invitados del Evento', '590', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 590);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 426, 'Pedido', '426', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 426);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 542, 'Cotización de Exportación con Gastos', '542', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 542);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 546, 'Contrato de Exportación', '546', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 546);

-- paso 33 demostracion
-- Las definiciones del listado de tasa vial (la 416 es la guía de carga) y del resumen de arqueo por
-- planillas de turno.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4160, 'Listado de Tasa Vial', '4160', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4160);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 973, 'Resumen de Arqueo por Planillas', '973', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 973);

-- paso 34 demostracion
-- Las definiciones del libro de movimientos de granos y del libro de pesaje.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 19, 'Libro de Movimientos de Granos', '19', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 19);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 89, 'Libro de Pesaje', '89', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 89);

-- paso 35 demostracion
-- Las definiciones de los impresos de las ventas del módulo anterior: la provisión interna (en una
-- copia y en dos) y el remito interno.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 90, 'Provisión Interna', '90', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 90);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 24, 'Provisión Interna (dos copias)', '24', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 24);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 519, 'Remito Interno', '519', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 519);

-- paso 36 demostracion
-- Las definiciones de la carga de camiones: artículos a cargar, comprobantes de la carga, lo
-- entregado al 100 % y el pesaje de la carga (la 420 y la 421 son el número de espera y la lista de
-- precios).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4201, 'Carga de Camión por Artículo', '4201', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4201);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4210, 'Resumen de Comprobantes del Camión', '4210', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4210);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 423, 'Salida de Productos al 100% Detallado', '423', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 423);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 424, 'Pesaje de la Carga del Camión', '424', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 424);

-- paso 37 demostracion
-- Las definiciones de los balances de fábrica.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 75, 'Balance de Fabrica', '75', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 75);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 80, 'Balance de Fabrica por Producto', '80', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 80);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 81, 'Balance de Fabrica Agrupado por Producto', '81', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 81);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 82, 'Balance de Fabrica por Localizacion', '82', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 82);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 83, 'Ingresos y Egresos por Producto', '83', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 83);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 84, 'Balance de Fabrica por Cuentas', '84', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 84);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 85, 'Ventas por Unidad de Negocio', '85', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 85);

-- paso 41 demostracion
-- La definición de la lista de afiliados.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 559, 'Lista de Afiliados', '559', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 559);

-- paso 42 demostracion
-- Las definiciones de las consultas de ventas: comprobantes, ventas a futuro, pendientes, salidas de
-- stock, factura de comisión, ventas en consignación, saldos por sección y resumen de cobranza (la 421
-- es la lista de precios: el resumen de cobranza es la 4211).
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 510, 'Consulta de Comprobantes', '510', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 510);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 512, 'Comprobante Consultado', '512', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 512);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 597, 'Ventas a Futuro', '597', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 597);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 414, 'Salidas de Stock Acumuladas', '414', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 414);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 415, 'Salidas de Stock', '415', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 415);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 427, 'Listado de Pedidos', '427', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 427);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 514, 'Comprobantes Pendientes', '514', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 514);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 535, 'Comprobantes de Compra Pendientes', '535', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 535);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 526, 'Resumen de Artículos Pendientes', '526', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 526);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 524, 'Factura de Comisión', '524', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 524);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 575, 'Liquidación de Ventas en Consignación', '575', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 575);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 525, 'Saldos por Sección y Vencimiento', '525', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 525);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 4211, 'Resumen de Cobranza por Planilla', '4211', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 4211);

-- paso 44 demostracion
-- Las definiciones de la posición de granos, los saldos de kilos y de contratos, las fichas, saldos y
-- subcuentas de los productores, la conciliación de granos y el requerimiento de información.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 11, 'Saldos de Kilos por Comprador', '11', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 11);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 13, 'Saldos de Contratos', '13', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 13);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 43, 'Posición de Granos', '43', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 43);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 116, 'Saldos de Contratos de Exportación', '116', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 116);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 611, 'Ficha de Granos del Productor', '611', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 611);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 614, 'Saldos de Subcuentas de Productores', '614', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 614);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 6140, 'Saldos de Granos de Productores', '6140', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 6140);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 620, 'Ficha de Subcuenta', '620', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 620);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 621, 'Conciliación de Granos por Productor', '621', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 621);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 632, 'Requerimiento de Información: Granos Depositados', '632', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 632);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 634, 'Conciliación de Granos por Especie', '634', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 634);

-- paso 45 demostracion
-- Las definiciones de los impresos de las cartas de porte y de sus tiques, y de los resúmenes de
-- cartas, productores, transportes, unidades de almacenamiento y paleo.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5, 'Remito de Salida de Granos', '5', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 14, 'Resumen de Cartas de Porte', '14', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 14);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 15, 'Tique de Balanza', '15', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 15);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 16, 'Cartas de Porte por Productor', '16', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 16);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 17, 'Resumen de Transportes', '17', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 17);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 18, 'Resumen de Cartas de Porte Ampliado', '18', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 18);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 39, 'Cartas de Porte con Paleo', '39', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 39);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 44, 'Resumen Completo de Cartas de Porte', '44', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 44);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 45, 'Ranking de Transportes', '45', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 45);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 55, 'Resumen de Cartas de Porte por Transporte', '55', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 55);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 86, 'Resumen de Cartas de Porte con Mermas', '86', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 86);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 99, 'Tique de Pesaje', '99', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 99);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 601, 'Carta de Porte', '601', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 601);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 627, 'Carta de Porte - Formato de Planta', '627', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 627);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 629, 'Movimientos de Unidades de Almacenamiento', '629', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 629);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 638, 'Carta de Porte - Otro Formato', '638', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 638);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 641, 'Remito de Granos', '641', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 641);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 644, 'Carta de Porte con Adelantos', '644', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 644);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 680, 'Declaracion Jurada de Traslado de Granos', '680', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 680);

-- paso 47 demostracion
-- Las definiciones de los listados del módulo anterior de ventas: ventas de cereales (renglones y
-- por comprador), el resumen del día (financiero y completo) y las compras y ventas por artículo.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 25, 'Ventas de Cereales', '25', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 25);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 29, 'Ventas de Cereales por Comprador', '29', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 29);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 91, 'Resumen Financiero de Ventas del Día', '91', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 91);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 92, 'Resumen de Ventas del Día', '92', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 92);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 94, 'Compras y Ventas por Artículo', '94', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 94);

-- paso 48 demostracion
-- Las definiciones de las estadísticas y los ranquin de ventas: el ranquin de clientes y el de
-- productos, la estadística por línea y el resumen de una línea por zona.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 180, 'Ranquin de Ventas por Cliente', '180', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 180);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 182, 'Ranquin de Ventas por Producto', '182', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 182);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 422, 'Estadística de Ventas', '422', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 422);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 438, 'Resumen de Ventas por Zona', '438', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 438);

-- paso 49 demostracion
-- Las definiciones de la salida de productos del módulo anterior de ventas (agrupada por cuenta de
-- ventas y renglón por renglón) y de las notas de crédito por motivo.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 760, 'Salida de Productos por Cuenta de Ventas', '760', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 760);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 418, 'Salida de Productos', '418', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 418);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 953, 'Notas de Crédito por Motivo', '953', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 953);

-- paso 50 demostracion
-- Las definiciones de la demanda de los artículos: los pedidos contra lo facturado y los envíos a la
-- vinoteca contra sus ventas.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 593, 'Pedidos y Facturados', '593', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 593);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 196, 'Envíos y Ventas de la Vinoteca', '196', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 196);

-- paso 51 demostracion
-- Las definiciones de los listados de facturas adeudadas (teléfonos y servicios sociales; libros,
-- equipos celulares, útiles y deudores varios) y del detalle de vencimientos de una sección.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 245, 'Detalle de Vencimientos', '245', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 245);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 580, 'Facturas Adeudadas de Teléfonos y Servicios Sociales', '580', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 580);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 594, 'Facturas Adeudadas por Servicio', '594', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 594);

-- paso 52 demostracion
-- La definición de la lista de precios cruzada, con la columna de precio de cada sublista.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 5150, 'Lista de Precios por Sublista', '5150', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 5150);

-- paso 53 demostracion
-- Las definiciones de los listados que imprimen la conciliación de cuentas corrientes, el libro de
-- capital suscripto, el resumen de todas las cuentas y la cartera de cheques.
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 166, 'Conciliación de Cuentas Corrientes', '166', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 166);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 190, 'Libro de Capital Suscripto', '190', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 190);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 156, 'Resumen de Cuenta (todas las cuentas)', '156', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 156);
INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId, borrado)
  SELECT 209, 'Cartera de Cheques', '209', 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Reportes WHERE ReporteId = 209);
