-- Solo la empresa de demostración: un año de trabajo (2026, hasta el 14 de diciembre) que muestra cada
-- ventana y cada listado. Las fechas son fijas (el cargador no las corre): en los años siguientes los
-- listados se piden con fechas de 2026. Va después de todas las áreas: sus tablas ya existen. Cada
-- fila es la que deja la pantalla que la graba (la carga de movimientos de caja con su comprobante
-- de IVA y sus cheques, la cobranza de la cuenta corriente, la aplicación de comprobantes, la
-- liquidación de teléfonos, los intereses), y cada referencia se busca por su número (de cuenta,
-- de parte, de comprobante, de asiento): ningún paso escribe una identidad.

-- paso 1 demostracion
-- Lo que el año necesita: las cuentas que faltaban (deudores por ventas, intereses, teléfonos, recupero
-- de gastos e insumos), la cuenta de cada categoría, dos proveedores más, los tipos de comprobante
-- usuales con su código de la AFIP, las secciones de asientos de las cobranzas, los teléfonos y los
-- intereses, las formas de pago de la cuenta corriente, los cierres (ejercicio 2025 cerrado, IVA
-- declarado hasta noviembre), el régimen de ganancias con su mínimo no sujeto, la chequera del banco,
-- el servicio de teléfonos con sus planes y líneas, los préstamos, el capital de los asociados y las
-- amortizaciones de los bienes de uso hasta 2025.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('01010210', 'DEUDORES POR VENTAS', '04', '01010200', '', '0041', 1, 'A', '', 1, NULL, 0),
  ('04010110', 'INTERESES COBRADOS', '04', '04010100', '', '0042', 0, '', '', 4, NULL, 0),
  ('04010111', 'SERVICIO TELEFONICO', '04', '04010100', '', '0043', 0, '', '', 4, NULL, 0),
  ('04010112', 'RECUPERO DE GASTOS', '04', '04010100', '', '0044', 0, '', '', 4, NULL, 0),
  ('05010110', 'INSUMOS Y MATERIALES', '04', '05010100', '', '0045', 0, '', '', 6, NULL, 0);
UPDATE Categorias SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') WHERE Codigo = '1';
UPDATE Categorias SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') WHERE Codigo = '2';
UPDATE Categorias SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') WHERE Codigo = '3';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 6, 'EMPRESA PROVINCIAL DE LA ENERGIA', CategoriaId, 'FRANCIA', 1155, '2000', 'ROSARIO', 80, '', '30-99903208-3',
    '0800-777-4444', 'facturacion@example.com', '2018-01-10 00:00:00', '2018-01-10 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 2, 1, 3, 1,
    '921-000452-0', 921, 1, 217, 94, 1, 'EPE'
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 7, 'INFORMATICA DEL LITORAL S.R.L.', CategoriaId, 'CORDOBA', 2040, '2000', 'ROSARIO', 80, '', '30-71888999-1',
    '(0341) 555-0410', 'ventas-informatica@example.com', '2022-08-01 00:00:00', '2022-08-01 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 1,
    1, 2, 1, '921-811345-9', 921, 1, 217, 78, 1, 'INFOLIT'
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 1),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1) WHERE NroCtaCte IN (6, 7);
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId, AfipComprobanteId, CitiVentas, DebeHaber) VALUES
  (11, 'Factura A', NULL, 1, 1, 1),
  (12, 'Nota de Débito A', NULL, 2, 1, 1),
  (13, 'Nota de Crédito A', NULL, 3, 1, 0),
  (16, 'Factura B', NULL, 6, 1, 1),
  (17, 'Nota de Débito B', NULL, 7, 1, 1),
  (18, 'Nota de Crédito B', NULL, 8, 1, 0),
  (21, 'Factura C', NULL, 11, 0, 1),
  (23, 'Nota de Crédito C', NULL, 13, 0, 0),
  (40, 'Certificado de Retención', NULL, NULL, 0, 0),
  (50, 'Factura A Telefonía', 1, 1, 1, 1),
  (51, 'Factura B Telefonía', 1, 6, 1, 1),
  (52, 'Liquidación Telefonía', 1, NULL, 0, 1);
INSERT INTO AfipComprobantes (AfipComprobanteId, Nombre) VALUES
  (1, 'FACTURAS A'), (2, 'NOTAS DE DEBITO A'), (3, 'NOTAS DE CREDITO A'), (6, 'FACTURAS B'), (7, 'NOTAS DE DEBITO B'),
  (8, 'NOTAS DE CREDITO B'), (11, 'FACTURAS C'), (13, 'NOTAS DE CREDITO C');
INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre, SeccionId) VALUES
  (10, 'COBRANZAS Y PAGOS EN CUENTA CORRIENTE', 10),
  (50, 'LIQUIDACION DE TELEFONOS', 50),
  (62, 'INTERESES', 62);
INSERT INTO MovCajaFPago (MCFPagoId, Nombre, PideNro, PideBco, PideSuc, PideFecha, PideVto, PideCuit, PideNombre, GrupoCuentas,
  TipoComprobanteId) VALUES
  (1, 'EFECTIVO', 0, 0, 0, 0, 0, 0, 0, 'EFE', NULL),
  (2, 'CHEQUE', 1, 1, 1, 1, 1, 1, 1, 'CH', NULL),
  (3, 'TRANSFERENCIA', 1, 0, 0, 0, 0, 0, 0, 'BCO', NULL),
  (6, 'RETENCION GANANCIAS', 1, 0, 0, 1, 0, 0, 0, 'RG', 40),
  (7, 'RETENCION INGRESOS BRUTOS', 1, 0, 0, 1, 0, 0, 0, 'RI', 40),
  (8, 'RETENCION IVA', 1, 0, 0, 1, 0, 0, 0, 'RV', 40);
UPDATE Parametros SET FCierreBalance = '2025-12-31 00:00:00', FIniBalance = '2026-01-01 00:00:00',
  FechaIVA = '2026-12-01 00:00:00',
  IntCobradosSociosId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010110'),
  IntCobradosNoSociosId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010110'),
  NDAInteres = 0, NDBInteres = 0, NCAInteres = 0, NCBInteres = 0;
-- El mínimo no sujeto a retención es la base del régimen; el mínimo a retener, 240 pesos.
UPDATE RGRegimen SET Base = MontoNoRetInsc, MontoNoRetInsc = 240, MontoNoRetNoInsc = 240 WHERE RGRegimenId IN (78, 94);
INSERT INTO Chequeras (Nombre, CuentaContableid, Desde, Hasta, Activa, borrado)
  SELECT 'BANCO NACION - CHEQUERA 1', CuentaContableId, 10000001, 10000050, 1, 0 FROM PlanCuentas WHERE Codigo = '01010102';
INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId, Prefijo, nrofaca, nrofacb, nrofacx, cuentacontableiva,
  CuentaContableIntereses, CuentaContableGanancias, pjeinteres)
  SELECT 1, '01', 'TELEFONIA', d.CuentaContableId, 12, 1, 1, 1, i.CuentaContableId, n.CuentaContableId, t.CuentaContableId, 3
  FROM PlanCuentas d, PlanCuentas i, PlanCuentas n, PlanCuentas t
  WHERE d.Codigo = '01010201' AND i.Codigo = '02010201' AND n.Codigo = '04010110' AND t.Codigo = '04010111';
INSERT INTO PlanesTelefono (PlanTelefonoId, Nombre, IVA, BOLETA) VALUES
  (1, '01 PLAN HOGAR', 21, 'B'),
  (2, '02 PLAN COMERCIO', 21, 'A');
INSERT INTO ClientesTelefonos (ClienteTelefonoId, Clienteid, NroTelefono, Nombre, DOMICILIO, LOCALIDAD, CUIT, PlanTelefonoId)
  SELECT 1, ClienteId, '(0341) 455-0120', Nombre, 'BELGRANO 450', 'ROSARIO', CUIT, 1 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesTelefonos (ClienteTelefonoId, Clienteid, NroTelefono, Nombre, DOMICILIO, LOCALIDAD, CUIT, PlanTelefonoId)
  SELECT 2, ClienteId, '(0341) 455-0175', Nombre, 'SAN LORENZO 1280', 'ROSARIO', CUIT, 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO CtaCteCapital (Clienteid, Fecha, Detalle, Suscripto, Rescatado, Total, Realizado, RescatadoRe, TotalRe)
  SELECT ClienteId, FAlta, 'SUSCRIPCION DE CUOTAS SOCIALES', 2500000, 0, 2500000, 2500000, 0, 2500000
  FROM Clientes WHERE NroCtaCte IN (1, 2);
INSERT INTO TipoCredito (IdTipoCredito, Nombre) VALUES (1, 'PRESTAMO PERSONAL'), (2, 'PRESTAMO PARA VIVIENDA');
INSERT INTO TasaCredito (idTipoCredito, idTipoAfiliado, TNA) SELECT 1, CategoriaId, 60 FROM Categorias WHERE Codigo = '1';
INSERT INTO TasaCredito (idTipoCredito, idTipoAfiliado, TNA) SELECT 2, CategoriaId, 45 FROM Categorias WHERE Codigo = '1';
INSERT INTO Credito (IdTipoCredito, idAfiliado, monto, CUOTAS) SELECT 2, ClienteId, 2000000.00, 24 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO CreditoDetalle (IDCredito, Saldo, Cuota, Valor, Intereses, Capital, FechaPago, TNA, Afiliado, IDTipoCreditoDetalle, IDEstadoCreditoDetalle) VALUES
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 2000000.00, 0, 0.00, 0.00, 0.00, '2026-03-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1947162.19, 1, 127837.81, 75000.00, 52837.81, '2026-04-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1892342.97, 2, 127837.81, 73018.58, 54819.22, '2026-05-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1835468.02, 3, 127837.81, 70962.86, 56874.95, '2026-06-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1776460.26, 4, 127837.81, 68830.05, 59007.76, '2026-07-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1715239.71, 5, 127837.81, 66617.26, 61220.55, '2026-08-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1651723.39, 6, 127837.81, 64321.49, 63516.32, '2026-09-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1585825.21, 7, 127837.81, 61939.63, 65898.18, '2026-10-10 00:00:00', 45.00, 1, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND IdTipoCredito = 2), 1517455.85, 8, 127837.81, 59468.45, 68369.36, '2026-11-10 00:00:00', 45.00, 1, 1, 1);
INSERT INTO Credito (IdTipoCredito, idAfiliado, monto, CUOTAS) SELECT 1, ClienteId, 1200000.00, 12 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO CreditoDetalle (IDCredito, Saldo, Cuota, Valor, Intereses, Capital, FechaPago, TNA, Afiliado, IDTipoCreditoDetalle, IDEstadoCreditoDetalle) VALUES
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 1200000.00, 0, 0.00, 0.00, 0.00, '2026-06-10 00:00:00', 60.00, 2, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 1124609.51, 1, 135390.49, 60000.00, 75390.49, '2026-07-10 00:00:00', 60.00, 2, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 1045449.49, 2, 135390.49, 56230.48, 79160.02, '2026-08-10 00:00:00', 60.00, 2, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 962331.47, 3, 135390.49, 52272.47, 83118.02, '2026-09-10 00:00:00', 60.00, 2, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 875057.55, 4, 135390.49, 48116.57, 87273.92, '2026-10-10 00:00:00', 60.00, 2, 1, 1),
  ((SELECT idcredito FROM Credito WHERE idAfiliado = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND IdTipoCredito = 1), 783419.94, 5, 135390.49, 43752.88, 91637.61, '2026-11-10 00:00:00', 60.00, 2, 1, 1);
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2022-12-31 00:00:00', 1, 1900000.00, 7600000.00 FROM BienesUso WHERE Nombre = 'UTILITARIO DE REPARTO';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2023-12-31 00:00:00', 2, 1900000.00, 5700000.00 FROM BienesUso WHERE Nombre = 'UTILITARIO DE REPARTO';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2024-12-31 00:00:00', 3, 1900000.00, 3800000.00 FROM BienesUso WHERE Nombre = 'UTILITARIO DE REPARTO';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2025-12-31 00:00:00', 4, 1900000.00, 1900000.00 FROM BienesUso WHERE Nombre = 'UTILITARIO DE REPARTO';
UPDATE BienesUso SET AnosAmortizados = 4, Saldo = 1900000.00 WHERE Nombre = 'UTILITARIO DE REPARTO';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2023-12-31 00:00:00', 1, 85000.00, 765000.00 FROM BienesUso WHERE Nombre = 'ESCRITORIOS DE ADMINISTRACION';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2024-12-31 00:00:00', 2, 85000.00, 680000.00 FROM BienesUso WHERE Nombre = 'ESCRITORIOS DE ADMINISTRACION';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2025-12-31 00:00:00', 3, 85000.00, 595000.00 FROM BienesUso WHERE Nombre = 'ESCRITORIOS DE ADMINISTRACION';
UPDATE BienesUso SET AnosAmortizados = 3, Saldo = 595000.00 WHERE Nombre = 'ESCRITORIOS DE ADMINISTRACION';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2024-12-31 00:00:00', 1, 800000.00, 1600000.00 FROM BienesUso WHERE Nombre = 'SERVIDOR DE DATOS';
INSERT INTO Amortizaciones (bienusoId, Periodo, Cuota, Importe, Saldo) SELECT BienUsoId, '2025-12-31 00:00:00', 2, 800000.00, 800000.00 FROM BienesUso WHERE Nombre = 'SERVIDOR DE DATOS';
UPDATE BienesUso SET AnosAmortizados = 2, Saldo = 800000.00 WHERE Nombre = 'SERVIDOR DE DATOS';

-- paso 2 demostracion
-- El año 2026 de la empresa de demostración, hasta el 14 de diciembre, como lo dejan las pantallas: la
-- apertura, las cuotas sociales, las facturas, notas de crédito y de débito con su IVA, las compras, las
-- cobranzas y pagos de la cuenta corriente con sus aplicaciones, los cheques recibidos, depositados,
-- entregados y propios, los sueldos y gastos bancarios, un pago con retención de ganancias, los intereses
-- de un asociado y tres liquidaciones de teléfonos. Las referencias van por número de cuenta, de
-- comprobante y de asiento (ninguna identidad escrita).
-- 02/01/2026 MINUTA 0001-00000001 (asiento 12000001): ASIENTO DE APERTURA EJERCICIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 1, 1, 12000001, '2026-01-02 00:00:00', '2026-01-02 00:00:00', NULL, 28700000.00, 28700000.00, 0, 'ASIENTO DE APERTURA EJERCICIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'MTA 0001-00000001-CAJA', 'ASIENTO DE APERTURA EJERCICIO 2026', 850000.00, 0.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000001-BANCO NACION', 'ASIENTO DE APERTURA EJERCICIO 2026', 12000000.00, 0.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020101'), '01020101', 'MTA 0001-00000001-RODADOS', 'ASIENTO DE APERTURA EJERCICIO 2026', 9500000.00, 0.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020102'), '01020102', 'MTA 0001-00000001-MUEBLES Y UTILES', 'ASIENTO DE APERTURA EJERCICIO 2026', 850000.00, 0.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103'), '01020103', 'MTA 0001-00000001-EQUIPOS DE COMPUTACION', 'ASIENTO DE APERTURA EJERCICIO 2026', 2400000.00, 0.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000001-SALDO INICIAL', 'ASIENTO DE APERTURA EJERCICIO 2026', 45000.00, 0.00, 12000001, '2026-01-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-01-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000001-SALDO INICIAL', 'ASIENTO DE APERTURA EJERCICIO 2026', 30000.00, 0.00, 12000001, '2026-01-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-01-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000001-SALDO INICIAL', 'ASIENTO DE APERTURA EJERCICIO 2026', 3025000.00, 0.00, 12000001, '2026-01-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, '2026-01-05 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020199'), '01020199', 'MTA 0001-00000001-AMORTIZACIONES ACUMULADAS', 'ASIENTO DE APERTURA EJERCICIO 2026', 0.00, 9455000.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000001-SALDO INICIAL', 'ASIENTO DE APERTURA EJERCICIO 2026', 0.00, 3025000.00, 12000001, '2026-01-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, '2026-01-20 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010101'), '03010101', 'MTA 0001-00000001-CAPITAL SUSCRIPTO', 'ASIENTO DE APERTURA EJERCICIO 2026', 0.00, 5000000.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010201'), '03010201', 'MTA 0001-00000001-RESULTADOS NO ASIGNADOS', 'ASIENTO DE APERTURA EJERCICIO 2026', 0.00, 11220000.00, 12000001, '2026-01-02 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), NULL, 'CAJA', 850000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 850000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'BANCO NACION', 12000000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 12000000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020101'), NULL, 'RODADOS', 9500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020101') AND Debe = 9500000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 4, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020102'), NULL, 'MUEBLES Y UTILES', 850000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020102') AND Debe = 850000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 5, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103'), NULL, 'EQUIPOS DE COMPUTACION', 2400000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103') AND Debe = 2400000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 6, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'SALDO INICIAL', 45000.00, 0.00, '2026-01-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 45000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 7, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'SALDO INICIAL', 30000.00, 0.00, '2026-01-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 30000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 8, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'SALDO INICIAL', 3025000.00, 0.00, '2026-01-05 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 9, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020199'), NULL, 'AMORTIZACIONES ACUMULADAS', 0.00, 9455000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020199') AND Debe = 0.00 AND Haber = 9455000.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 10, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'SALDO INICIAL', 0.00, 3025000.00, '2026-01-20 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 11, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010101'), NULL, 'CAPITAL SUSCRIPTO', 0.00, 5000000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010101') AND Debe = 0.00 AND Haber = 5000000.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1), 12, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010201'), NULL, 'RESULTADOS NO ASIGNADOS', 0.00, 11220000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '03010201') AND Debe = 0.00 AND Haber = 11220000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-02 00:00:00', '2026-01-02 00:00:00', 'MINUTA 0001-00000001', '', 'ASIENTO DE APERTURA EJERCICIO 2026', '', 12000000.00, 0.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-01-02 00:00:00', 12000001, 3, 45000.00, 1, 45000.00, 0.00, '2026-01-15 00:00:00', ' ', 1, 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', 0, 0.00, '2026-01-02 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-01-02 00:00:00', 12000001, 3, 30000.00, 1, 30000.00, 0.00, '2026-01-15 00:00:00', ' ', 1, 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', 0, 0.00, '2026-01-02 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-01-02 00:00:00', 12000001, 3, 3025000.00, 1, 3025000.00, 0.00, '2026-01-05 00:00:00', ' ', 1, 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', 0, 0.00, '2026-01-02 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-01-02 00:00:00', 12000001, 3, 3025000.00, 0, 3025000.00, 0.00, '2026-01-20 00:00:00', ' ', 1, 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', 0, 0.00, '2026-01-02 00:00:00');
-- 05/01/2026 MINUTA 0001-00000002 (asiento 12000002): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 2, 2, 12000002, '2026-01-05 00:00:00', '2026-01-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000002-ENERO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000002, '2026-01-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-01-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000002-ENERO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000002, '2026-01-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-01-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000002-ENERO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000002, '2026-01-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'ENERO 2026', 15000.00, 0.00, '2026-01-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'ENERO 2026', 15000.00, 0.00, '2026-01-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'ENERO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-01-05 00:00:00', 12000002, 3, 15000.00, 1, 15000.00, 0.00, '2026-01-15 00:00:00', ' ', 1, 2, 'CUOTAS SOCIALES-ENERO 2026', 0, 0.00, '2026-01-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-01-05 00:00:00', 12000002, 3, 15000.00, 1, 15000.00, 0.00, '2026-01-15 00:00:00', ' ', 1, 2, 'CUOTAS SOCIALES-ENERO 2026', 0, 0.00, '2026-01-05 00:00:00');
-- 06/01/2026 MINUTA 0001-00000003 (asiento 12000003): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 3, 3, 12000003, '2026-01-06 00:00:00', '2026-02-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000003-FACTURA A 0003-00000101', 'SERVICIO DE ALMACENAJE ENERO 2026', 3025000.00, 0.00, 12000003, '2026-01-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000003-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE ENERO 2026', 0.00, 2500000.00, 12000003, '2026-01-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000003-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE ENERO 2026', 0.00, 525000.00, 12000003, '2026-01-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 3), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000101', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 3), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 3), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 101, '2026-01-06 00:00:00', '2026-01-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 3), 12000003, '2026-01-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-01-06 00:00:00', 12000003, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-02-05 00:00:00', 'A', 3, 101, 'SERVICIO DE ALMACENAJE ENERO 2026', 0.00, '2026-01-06 00:00:00');
-- 08/01/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 1
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (1, '2026-01-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -3025000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 1), 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', '-1-1', '2026-01-02 00:00:00', '2026-01-02 00:00:00', 3025000.00, 0.00, 3025000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 3025000.00 AND DH = 1), 1, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-01-08 00:00:00', 2, 1, 1, 1, 10000001, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-01-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 1), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 1), NULL, '2026-01-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '011', '101', '45120037', '2026-01-08 00:00:00', '2026-02-07 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-1', 'RECIBO N°1-1', 0.00, 3025000.00, 10000001, '2026-01-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-1', 'RECIBO N°1-1', 3025000.00, 0.00, 10000001, '2026-01-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 1), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 1), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120037', '2026-01-08 00:00:00', '011');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-01-08 00:00:00', 10000001, 2, 3025000.00, 0, 0.00, 0.00, '2026-01-08 00:00:00', '', 1, 1, 1);
-- 10/01/2026 MINUTA 0001-00000004 (asiento 12000004): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 4, 4, 12000004, '2026-01-10 00:00:00', '2026-01-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 151765.00, 151765.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000004-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA ENERO 2026', 119500.00, 0.00, 12000004, '2026-01-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000004-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA ENERO 2026', 32265.00, 0.00, 12000004, '2026-01-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000004-FACTURA A 0012-00044001', 'ENERGIA ELECTRICA ENERO 2026', 0.00, 151765.00, 12000004, '2026-01-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 4), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 119500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 119500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 4), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 32265.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 32265.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 4), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044001', 0.00, 151765.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 151765.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44001, '2026-01-10 00:00:00', '2026-01-01 00:00:00', 0, 0, 119500.00, 27.00, 32265.00, 0, 0, 0, 0, 0, 0, 0, 0, 151765.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 4), 12000004, '2026-01-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-01-10 00:00:00', 12000004, 11, 151765.00, 0, 119500.00, 27.00, '2026-01-20 00:00:00', 'A', 12, 44001, 'ENERGIA ELECTRICA ENERO 2026', 0.00, '2026-01-10 00:00:00');
-- 12/01/2026 MINUTA 0001-00000005 (asiento 12000005): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 5, 5, 12000005, '2026-01-12 00:00:00', '2026-02-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000005-INSUMOS', 'COMPRA DE INSUMOS ENERO 2026', 2500000.00, 0.00, 12000005, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000005-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS ENERO 2026', 525000.00, 0.00, 12000005, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000005-FACTURA A 0005-00002301', 'COMPRA DE INSUMOS ENERO 2026', 0.00, 3025000.00, 12000005, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 5), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000005 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 5), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000005 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 5), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002301', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000005 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2301, '2026-01-12 00:00:00', '2026-01-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 5), 12000005, '2026-01-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-01-12 00:00:00', 12000005, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-02-11 00:00:00', 'A', 5, 2301, 'COMPRA DE INSUMOS ENERO 2026', 0.00, '2026-01-12 00:00:00');
-- 12/01/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 2
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (2, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 45000.00, -45000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 2), 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', '-1-1', '2026-01-02 00:00:00', '2026-01-02 00:00:00', 30000.00, 0.00, 30000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 30000.00 AND DH = 1), 1, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 2), 2, 'CUOTAS SOCIALES-ENERO 2026', '-1-2', '2026-01-05 00:00:00', '2026-01-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2 AND NroAsiento = 12000002 AND Importe = 15000.00 AND DH = 1), 2, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 30000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2 AND NroAsiento = 12000002 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-01-12 00:00:00', 2, 1, 2, 2, 10000002, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 45000.00, 45000.00, '2026-01-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 2), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-2', 'RECIBO N°1-2', 0.00, 45000.00, 10000002, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-2', 'RECIBO N°1-2', 45000.00, 0.00, 10000002, '2026-01-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 2), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 45000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 45000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 2), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 45000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 45000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-01-12 00:00:00', 10000002, 2, 45000.00, 0, 0.00, 0.00, '2026-01-12 00:00:00', '', 1, 2, 1);
-- 20/01/2026 ORDEN DE PAGO 0001-00000001 (asiento 12000006): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 1, 6, 12000006, '2026-01-20 00:00:00', '2026-01-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 151765.00, 151765.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000001-FACTURA A 0012-00044001', 'PAGO ENERGIA ENERO 2026', 151765.00, 0.00, 12000006, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000001-CHEQUE 10000001', 'PAGO ENERGIA ENERO 2026', 0.00, 151765.00, 12000006, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 1), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044001', 151765.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000006 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 151765.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 1), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000001', 0.00, 151765.00, '2026-01-20 00:00:00', '10000001', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000006 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 151765.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-20 00:00:00', '2026-01-20 00:00:00', 'ORDEN DE PAGO 0001-00000001', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA ENERO 2026', '10000001', 0.00, 151765.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-01-20 00:00:00', 12000006, 1, 151765.00, 1, 151765.00, 0.00, '2026-01-20 00:00:00', '', 1, 1, 'PAGO ENERGIA ENERO 2026', 0, 0.00, '2026-01-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 1), 0, '2026-01-20 00:00:00', 1, 0, NULL, NULL, '10000001', '2026-01-20 00:00:00', '2026-01-20 00:00:00', 151765.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/01/2026 Aplicación 3 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (3, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 271265.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 3), 1, 'ENERGIA ELECTRICA ENERO 2026', 'A 12-44001', '2026-01-10 00:00:00', '2026-01-20 00:00:00', 0.00, 151765.00, 119500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44001 AND NroAsiento = 12000004 AND Importe = 151765.00 AND DH = 0), 44001, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 3), 2, 'PAGO ENERGIA ENERO 2026', '   1', '2026-01-20 00:00:00', '2026-01-20 00:00:00', 151765.00, 0.00, -151765.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000006 AND Importe = 151765.00 AND DH = 1), 1, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44001 AND NroAsiento = 12000004 AND Importe = 151765.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000006 AND Importe = 151765.00 AND DH = 1);
-- 20/01/2026 Pago de AGROINSUMOS DEL SUR S.A. en la cuenta corriente, con su aplicación 4
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (4, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 4), 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', '-1-1', '2026-01-02 00:00:00', '2026-01-02 00:00:00', 0.00, 3025000.00, 3025000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 3025000.00 AND DH = 0), 1, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-01-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-01-20 00:00:00', 1, 1, 2, 2, 10000003, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, '2026-01-20 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 4), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-2', 'ORDEN DE PAGO N°1-2', 3025000.00, 0.00, 10000003, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'ORDEN DE PAGO N°1-2', 'ORDEN DE PAGO N°1-2', 0.00, 3025000.00, 10000003, '2026-01-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 2), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 2), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 2, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-01-20 00:00:00', 10000003, 1, 3025000.00, 1, 0.00, 0.00, '2026-01-20 00:00:00', '', 1, 2, 1);
-- 22/01/2026 MINUTA 0001-00000006 (asiento 12000007): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 6, 7, 12000007, '2026-01-22 00:00:00', '2026-01-22 00:00:00', NULL, 3025000.00, 3025000.00, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000006-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 3025000.00, 0.00, 12000007, '2026-01-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000006-CHEQUE 45120037', 'DEPOSITO DE VALORES', 0.00, 3025000.00, 12000007, '2026-01-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 6), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000007 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 6), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 45120037', 0.00, 3025000.00, '2026-02-07 00:00:00', '45120037', '011', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000007 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-22 00:00:00', '2026-01-22 00:00:00', 'MINUTA 0001-00000006', '', 'DEPOSITO DE VALORES', '', 3025000.00, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 6), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120037') AND CarteraChequeEstadoId = 1;
-- 25/01/2026 ORDEN DE PAGO 0001-00000003 (asiento 12000008): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 3, 8, 12000008, '2026-01-25 00:00:00', '2026-01-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000003-SUELDOS ENERO 2026', 'SUELDOS ENERO 2026', 1200000.00, 0.00, 12000008, '2026-01-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000003-TRANSFERENCIA', 'SUELDOS ENERO 2026', 0.00, 1200000.00, 12000008, '2026-01-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 3), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS ENERO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000008 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 3), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000008 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-25 00:00:00', '2026-01-25 00:00:00', 'ORDEN DE PAGO 0001-00000003', '', 'SUELDOS ENERO 2026', '', 0.00, 1200000.00);
-- 28/01/2026 MINUTA 0001-00000007 (asiento 12000009): GASTOS BANCARIOS ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 7, 9, 12000009, '2026-01-28 00:00:00', '2026-01-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000007-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS ENERO 2026', 18500.00, 0.00, 12000009, '2026-01-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000007-DEBITO BANCARIO', 'GASTOS BANCARIOS ENERO 2026', 0.00, 18500.00, 12000009, '2026-01-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 7), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000009 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 7), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000009 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-28 00:00:00', '2026-01-28 00:00:00', 'MINUTA 0001-00000007', '', 'GASTOS BANCARIOS ENERO 2026', '', 0.00, 18500.00);
-- 31/01/2026 MINUTA MES 0001-00000001 (asiento 13000001): AJUSTE GASTOS BANCARIOS ENERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (4, 1, 1, 10, 13000001, '2026-01-31 00:00:00', '2026-01-31 00:00:00', NULL, 2300.00, 2300.00, 0, 'AJUSTE GASTOS BANCARIOS ENERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA MES 0001-00000001-COMISION TRANSFERENCIAS ENERO', 'AJUSTE GASTOS BANCARIOS ENERO 2026', 2300.00, 0.00, 13000001, '2026-01-31 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA MES 0001-00000001-DEBITO BANCARIO', 'AJUSTE GASTOS BANCARIOS ENERO 2026', 0.00, 2300.00, 13000001, '2026-01-31 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 4 AND Prefijo = 1 AND Nro = 1), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISION TRANSFERENCIAS ENERO', 2300.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 13000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 2300.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 4 AND Prefijo = 1 AND Nro = 1), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 2300.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 13000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 2300.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-01-31 00:00:00', '2026-01-31 00:00:00', 'MINUTA MES 0001-00000001', '', 'AJUSTE GASTOS BANCARIOS ENERO 2026', '', 0.00, 2300.00);
-- 05/02/2026 MINUTA 0001-00000008 (asiento 12000010): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 8, 11, 12000010, '2026-02-05 00:00:00', '2026-02-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000008-FEBRERO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000010, '2026-02-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-02-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000008-FEBRERO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000010, '2026-02-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-02-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000008-FEBRERO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000010, '2026-02-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'FEBRERO 2026', 15000.00, 0.00, '2026-02-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000010 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'FEBRERO 2026', 15000.00, 0.00, '2026-02-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000010 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'FEBRERO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000010 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-02-05 00:00:00', 12000010, 3, 15000.00, 1, 15000.00, 0.00, '2026-02-15 00:00:00', ' ', 1, 8, 'CUOTAS SOCIALES-FEBRERO 2026', 0, 0.00, '2026-02-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-02-05 00:00:00', 12000010, 3, 15000.00, 1, 15000.00, 0.00, '2026-02-15 00:00:00', ' ', 1, 8, 'CUOTAS SOCIALES-FEBRERO 2026', 0, 0.00, '2026-02-05 00:00:00');
-- 06/02/2026 MINUTA 0001-00000009 (asiento 12000011): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE FEBRERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 9, 12, 12000011, '2026-02-06 00:00:00', '2026-03-08 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE FEBRERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000009-FACTURA A 0003-00000102', 'SERVICIO DE ALMACENAJE FEBRERO 2026', 3025000.00, 0.00, 12000011, '2026-02-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000009-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE FEBRERO 2026', 0.00, 2500000.00, 12000011, '2026-02-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000009-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE FEBRERO 2026', 0.00, 525000.00, 12000011, '2026-02-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 9), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000102', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000011 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 9), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000011 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 9), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000011 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 102, '2026-02-06 00:00:00', '2026-02-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 9), 12000011, '2026-02-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-02-06 00:00:00', 12000011, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-03-08 00:00:00', 'A', 3, 102, 'SERVICIO DE ALMACENAJE FEBRERO 2026', 0.00, '2026-02-06 00:00:00');
-- 08/02/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 5
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (5, '2026-02-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 5), 1, 'SERVICIO DE ALMACENAJE ENERO 2026', 'A-3-101', '2026-01-06 00:00:00', '2026-01-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 101 AND NroAsiento = 12000003 AND Importe = 3025000.00 AND DH = 1), 101, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-02-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 101 AND NroAsiento = 12000003 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-02-08 00:00:00', 2, 1, 3, 3, 10000004, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-02-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 5), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 3), NULL, '2026-02-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '191', '102', '45120074', '2026-02-08 00:00:00', '2026-03-10 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-3', 'RECIBO N°1-3', 0.00, 3025000.00, 10000004, '2026-02-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-3', 'RECIBO N°1-3', 3025000.00, 0.00, 10000004, '2026-02-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 3), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 3), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120074', '2026-02-08 00:00:00', '191');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-02-08 00:00:00', 10000004, 2, 3025000.00, 0, 0.00, 0.00, '2026-02-08 00:00:00', '', 1, 3, 1);
-- 10/02/2026 MINUTA 0001-00000010 (asiento 12000012): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA FEBRERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 10, 13, 12000012, '2026-02-10 00:00:00', '2026-02-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 153670.00, 153670.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA FEBRERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000010-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA FEBRERO 2026', 121000.00, 0.00, 12000012, '2026-02-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000010-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA FEBRERO 2026', 32670.00, 0.00, 12000012, '2026-02-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000010-FACTURA A 0012-00044002', 'ENERGIA ELECTRICA FEBRERO 2026', 0.00, 153670.00, 12000012, '2026-02-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 10), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 121000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000012 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 121000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 10), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 32670.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000012 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 32670.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 10), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044002', 0.00, 153670.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000012 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 153670.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44002, '2026-02-10 00:00:00', '2026-02-01 00:00:00', 0, 0, 121000.00, 27.00, 32670.00, 0, 0, 0, 0, 0, 0, 0, 0, 153670.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 10), 12000012, '2026-02-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-02-10 00:00:00', 12000012, 11, 153670.00, 0, 121000.00, 27.00, '2026-02-20 00:00:00', 'A', 12, 44002, 'ENERGIA ELECTRICA FEBRERO 2026', 0.00, '2026-02-10 00:00:00');
-- 12/02/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 6
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (6, '2026-02-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 6), 1, 'CUOTAS SOCIALES-FEBRERO 2026', '-1-8', '2026-02-05 00:00:00', '2026-02-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8 AND NroAsiento = 12000010 AND Importe = 15000.00 AND DH = 1), 8, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-02-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8 AND NroAsiento = 12000010 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-02-12 00:00:00', 2, 1, 4, 4, 10000005, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-02-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 6), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-4', 'RECIBO N°1-4', 0.00, 15000.00, 10000005, '2026-02-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-4', 'RECIBO N°1-4', 15000.00, 0.00, 10000005, '2026-02-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 4), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000005 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 4), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000005 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-02-12 00:00:00', 10000005, 2, 15000.00, 0, 0.00, 0.00, '2026-02-12 00:00:00', '', 1, 4, 1);
-- 20/02/2026 ORDEN DE PAGO 0001-00000004 (asiento 12000013): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA FEBRERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 4, 14, 12000013, '2026-02-20 00:00:00', '2026-02-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 153670.00, 153670.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA FEBRERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000004-FACTURA A 0012-00044002', 'PAGO ENERGIA FEBRERO 2026', 153670.00, 0.00, 12000013, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000004-CHEQUE 10000002', 'PAGO ENERGIA FEBRERO 2026', 0.00, 153670.00, 12000013, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 4), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044002', 153670.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000013 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 153670.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 4), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000002', 0.00, 153670.00, '2026-02-20 00:00:00', '10000002', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000013 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 153670.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-02-20 00:00:00', '2026-02-20 00:00:00', 'ORDEN DE PAGO 0001-00000004', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA FEBRERO 2026', '10000002', 0.00, 153670.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-02-20 00:00:00', 12000013, 1, 153670.00, 1, 153670.00, 0.00, '2026-02-20 00:00:00', '', 1, 4, 'PAGO ENERGIA FEBRERO 2026', 0, 0.00, '2026-02-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 4), 0, '2026-02-20 00:00:00', 1, 0, NULL, NULL, '10000002', '2026-02-20 00:00:00', '2026-02-20 00:00:00', 153670.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/02/2026 Aplicación 7 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (7, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 274670.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 7), 1, 'ENERGIA ELECTRICA FEBRERO 2026', 'A 12-44002', '2026-02-10 00:00:00', '2026-02-20 00:00:00', 0.00, 153670.00, 121000.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44002 AND NroAsiento = 12000012 AND Importe = 153670.00 AND DH = 0), 44002, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 7), 2, 'PAGO ENERGIA FEBRERO 2026', '   4', '2026-02-20 00:00:00', '2026-02-20 00:00:00', 153670.00, 0.00, -153670.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 4 AND NroAsiento = 12000013 AND Importe = 153670.00 AND DH = 1), 4, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-02-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44002 AND NroAsiento = 12000012 AND Importe = 153670.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-02-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 4 AND NroAsiento = 12000013 AND Importe = 153670.00 AND DH = 1);
-- 20/02/2026 Pago de AGROINSUMOS DEL SUR S.A. en la cuenta corriente, con su aplicación 8
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (8, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 8), 1, 'COMPRA DE INSUMOS ENERO 2026', 'A-5-2301', '2026-01-12 00:00:00', '2026-01-12 00:00:00', 0.00, 3025000.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2301 AND NroAsiento = 12000005 AND Importe = 3025000.00 AND DH = 0), 2301, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-02-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2301 AND NroAsiento = 12000005 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-02-20 00:00:00', 1, 1, 5, 5, 10000006, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, '2026-02-20 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 8), 1);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 5), ClienteIdEgreso = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120074') AND CarteraChequeEstadoId = 1;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-5', 'ORDEN DE PAGO N°1-5', 3025000.00, 0.00, 10000006, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'ORDEN DE PAGO N°1-5', 'ORDEN DE PAGO N°1-5', 0.00, 3025000.00, 10000006, '2026-02-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 5), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000006 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 5), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000006 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-02-20 00:00:00', 10000006, 1, 3025000.00, 1, 0.00, 0.00, '2026-02-20 00:00:00', '', 1, 5, 1);
-- 25/02/2026 ORDEN DE PAGO 0001-00000006 (asiento 12000014): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS FEBRERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 6, 15, 12000014, '2026-02-25 00:00:00', '2026-02-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS FEBRERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000006-SUELDOS FEBRERO 2026', 'SUELDOS FEBRERO 2026', 1200000.00, 0.00, 12000014, '2026-02-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000006-TRANSFERENCIA', 'SUELDOS FEBRERO 2026', 0.00, 1200000.00, 12000014, '2026-02-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 6), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS FEBRERO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000014 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 6), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000014 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-02-25 00:00:00', '2026-02-25 00:00:00', 'ORDEN DE PAGO 0001-00000006', '', 'SUELDOS FEBRERO 2026', '', 0.00, 1200000.00);
-- 28/02/2026 MINUTA 0001-00000011 (asiento 12000015): GASTOS BANCARIOS FEBRERO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 11, 16, 12000015, '2026-02-28 00:00:00', '2026-02-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS FEBRERO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000011-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS FEBRERO 2026', 18500.00, 0.00, 12000015, '2026-02-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000011-DEBITO BANCARIO', 'GASTOS BANCARIOS FEBRERO 2026', 0.00, 18500.00, 12000015, '2026-02-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 11), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000015 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 11), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000015 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-02-28 00:00:00', '2026-02-28 00:00:00', 'MINUTA 0001-00000011', '', 'GASTOS BANCARIOS FEBRERO 2026', '', 0.00, 18500.00);
-- 05/03/2026 MINUTA 0001-00000012 (asiento 12000016): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 12, 17, 12000016, '2026-03-05 00:00:00', '2026-03-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000012-MARZO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000016, '2026-03-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-03-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000012-MARZO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000016, '2026-03-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-03-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000012-MARZO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000016, '2026-03-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'MARZO 2026', 15000.00, 0.00, '2026-03-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000016 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'MARZO 2026', 15000.00, 0.00, '2026-03-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000016 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'MARZO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000016 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-03-05 00:00:00', 12000016, 3, 15000.00, 1, 15000.00, 0.00, '2026-03-15 00:00:00', ' ', 1, 12, 'CUOTAS SOCIALES-MARZO 2026', 0, 0.00, '2026-03-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-03-05 00:00:00', 12000016, 3, 15000.00, 1, 15000.00, 0.00, '2026-03-15 00:00:00', ' ', 1, 12, 'CUOTAS SOCIALES-MARZO 2026', 0, 0.00, '2026-03-05 00:00:00');
-- 06/03/2026 MINUTA 0001-00000013 (asiento 12000017): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 13, 18, 12000017, '2026-03-06 00:00:00', '2026-04-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000013-FACTURA A 0003-00000103', 'SERVICIO DE ALMACENAJE MARZO 2026', 3025000.00, 0.00, 12000017, '2026-03-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000013-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE MARZO 2026', 0.00, 2500000.00, 12000017, '2026-03-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000013-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE MARZO 2026', 0.00, 525000.00, 12000017, '2026-03-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 13), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000103', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000017 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 13), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000017 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 13), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000017 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 103, '2026-03-06 00:00:00', '2026-03-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 13), 12000017, '2026-03-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-03-06 00:00:00', 12000017, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-04-05 00:00:00', 'A', 3, 103, 'SERVICIO DE ALMACENAJE MARZO 2026', 0.00, '2026-03-06 00:00:00');
-- 08/03/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 9
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (9, '2026-03-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 9), 1, 'SERVICIO DE ALMACENAJE FEBRERO 2026', 'A-3-102', '2026-02-06 00:00:00', '2026-02-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 102 AND NroAsiento = 12000011 AND Importe = 3025000.00 AND DH = 1), 102, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-03-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 102 AND NroAsiento = 12000011 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-03-08 00:00:00', 2, 1, 5, 5, 10000007, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-03-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 9), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 5), NULL, '2026-03-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '285', '103', '45120111', '2026-03-08 00:00:00', '2026-04-07 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-5', 'RECIBO N°1-5', 0.00, 3025000.00, 10000007, '2026-03-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-5', 'RECIBO N°1-5', 3025000.00, 0.00, 10000007, '2026-03-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 5), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000007 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 5), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000007 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120111', '2026-03-08 00:00:00', '285');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-03-08 00:00:00', 10000007, 2, 3025000.00, 0, 0.00, 0.00, '2026-03-08 00:00:00', '', 1, 5, 1);
-- 10/03/2026 MINUTA 0001-00000014 (asiento 12000018): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 14, 19, 12000018, '2026-03-10 00:00:00', '2026-03-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 155575.00, 155575.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000014-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA MARZO 2026', 122500.00, 0.00, 12000018, '2026-03-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000014-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA MARZO 2026', 33075.00, 0.00, 12000018, '2026-03-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000014-FACTURA A 0012-00044003', 'ENERGIA ELECTRICA MARZO 2026', 0.00, 155575.00, 12000018, '2026-03-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 14), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 122500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000018 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 122500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 14), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 33075.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000018 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 33075.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 14), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044003', 0.00, 155575.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000018 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 155575.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44003, '2026-03-10 00:00:00', '2026-03-01 00:00:00', 0, 0, 122500.00, 27.00, 33075.00, 0, 0, 0, 0, 0, 0, 0, 0, 155575.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 14), 12000018, '2026-03-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-03-10 00:00:00', 12000018, 11, 155575.00, 0, 122500.00, 27.00, '2026-03-20 00:00:00', 'A', 12, 44003, 'ENERGIA ELECTRICA MARZO 2026', 0.00, '2026-03-10 00:00:00');
-- 12/03/2026 MINUTA 0001-00000015 (asiento 12000019): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 15, 20, 12000019, '2026-03-12 00:00:00', '2026-04-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000015-INSUMOS', 'COMPRA DE INSUMOS MARZO 2026', 2500000.00, 0.00, 12000019, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000015-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS MARZO 2026', 525000.00, 0.00, 12000019, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000015-FACTURA A 0005-00002303', 'COMPRA DE INSUMOS MARZO 2026', 0.00, 3025000.00, 12000019, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 15), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000019 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 15), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000019 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 15), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002303', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000019 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2303, '2026-03-12 00:00:00', '2026-03-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 15), 12000019, '2026-03-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-03-12 00:00:00', 12000019, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-04-11 00:00:00', 'A', 5, 2303, 'COMPRA DE INSUMOS MARZO 2026', 0.00, '2026-03-12 00:00:00');
-- 12/03/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 10
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (10, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 10), 1, 'CUOTAS SOCIALES-MARZO 2026', '-1-12', '2026-03-05 00:00:00', '2026-03-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000016 AND Importe = 15000.00 AND DH = 1), 12, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-03-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000016 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-03-12 00:00:00', 2, 1, 6, 6, 10000008, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-03-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 10), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-6', 'RECIBO N°1-6', 0.00, 15000.00, 10000008, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-6', 'RECIBO N°1-6', 15000.00, 0.00, 10000008, '2026-03-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 6), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000008 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 6), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000008 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-03-12 00:00:00', 10000008, 2, 15000.00, 0, 0.00, 0.00, '2026-03-12 00:00:00', '', 1, 6, 1);
-- 20/03/2026 ORDEN DE PAGO 0001-00000007 (asiento 12000020): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 7, 21, 12000020, '2026-03-20 00:00:00', '2026-03-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 155575.00, 155575.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000007-FACTURA A 0012-00044003', 'PAGO ENERGIA MARZO 2026', 155575.00, 0.00, 12000020, '2026-03-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000007-CHEQUE 10000003', 'PAGO ENERGIA MARZO 2026', 0.00, 155575.00, 12000020, '2026-03-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 7), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044003', 155575.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000020 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 155575.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 7), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000003', 0.00, 155575.00, '2026-03-20 00:00:00', '10000003', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000020 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 155575.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-03-20 00:00:00', '2026-03-20 00:00:00', 'ORDEN DE PAGO 0001-00000007', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA MARZO 2026', '10000003', 0.00, 155575.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-03-20 00:00:00', 12000020, 1, 155575.00, 1, 155575.00, 0.00, '2026-03-20 00:00:00', '', 1, 7, 'PAGO ENERGIA MARZO 2026', 0, 0.00, '2026-03-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 7), 0, '2026-03-20 00:00:00', 1, 0, NULL, NULL, '10000003', '2026-03-20 00:00:00', '2026-03-20 00:00:00', 155575.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/03/2026 Aplicación 11 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (11, '2026-03-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 278075.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 11), 1, 'ENERGIA ELECTRICA MARZO 2026', 'A 12-44003', '2026-03-10 00:00:00', '2026-03-20 00:00:00', 0.00, 155575.00, 122500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44003 AND NroAsiento = 12000018 AND Importe = 155575.00 AND DH = 0), 44003, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 11), 2, 'PAGO ENERGIA MARZO 2026', '   7', '2026-03-20 00:00:00', '2026-03-20 00:00:00', 155575.00, 0.00, -155575.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 7 AND NroAsiento = 12000020 AND Importe = 155575.00 AND DH = 1), 7, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-03-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44003 AND NroAsiento = 12000018 AND Importe = 155575.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-03-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 7 AND NroAsiento = 12000020 AND Importe = 155575.00 AND DH = 1);
-- 22/03/2026 MINUTA 0001-00000016 (asiento 12000021): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 16, 22, 12000021, '2026-03-22 00:00:00', '2026-03-22 00:00:00', NULL, 3025000.00, 3025000.00, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000016-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 3025000.00, 0.00, 12000021, '2026-03-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000016-CHEQUE 45120111', 'DEPOSITO DE VALORES', 0.00, 3025000.00, 12000021, '2026-03-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 16), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000021 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 16), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 45120111', 0.00, 3025000.00, '2026-04-07 00:00:00', '45120111', '285', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000021 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-03-22 00:00:00', '2026-03-22 00:00:00', 'MINUTA 0001-00000016', '', 'DEPOSITO DE VALORES', '', 3025000.00, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 16), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120111') AND CarteraChequeEstadoId = 1;
-- 25/03/2026 ORDEN DE PAGO 0001-00000008 (asiento 12000022): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 8, 23, 12000022, '2026-03-25 00:00:00', '2026-03-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000008-SUELDOS MARZO 2026', 'SUELDOS MARZO 2026', 1200000.00, 0.00, 12000022, '2026-03-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000008-TRANSFERENCIA', 'SUELDOS MARZO 2026', 0.00, 1200000.00, 12000022, '2026-03-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 8), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS MARZO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000022 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 8), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000022 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-03-25 00:00:00', '2026-03-25 00:00:00', 'ORDEN DE PAGO 0001-00000008', '', 'SUELDOS MARZO 2026', '', 0.00, 1200000.00);
-- 28/03/2026 MINUTA 0001-00000017 (asiento 12000023): GASTOS BANCARIOS MARZO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 17, 24, 12000023, '2026-03-28 00:00:00', '2026-03-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS MARZO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000017-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS MARZO 2026', 18500.00, 0.00, 12000023, '2026-03-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000017-DEBITO BANCARIO', 'GASTOS BANCARIOS MARZO 2026', 0.00, 18500.00, 12000023, '2026-03-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 17), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000023 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 17), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000023 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-03-28 00:00:00', '2026-03-28 00:00:00', 'MINUTA 0001-00000017', '', 'GASTOS BANCARIOS MARZO 2026', '', 0.00, 18500.00);
-- 05/04/2026 MINUTA 0001-00000018 (asiento 12000024): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 18, 25, 12000024, '2026-04-05 00:00:00', '2026-04-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000018-ABRIL 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000024, '2026-04-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-04-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000018-ABRIL 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000024, '2026-04-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-04-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000018-ABRIL 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000024, '2026-04-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'ABRIL 2026', 15000.00, 0.00, '2026-04-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000024 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'ABRIL 2026', 15000.00, 0.00, '2026-04-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000024 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'ABRIL 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000024 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-04-05 00:00:00', 12000024, 3, 15000.00, 1, 15000.00, 0.00, '2026-04-15 00:00:00', ' ', 1, 18, 'CUOTAS SOCIALES-ABRIL 2026', 0, 0.00, '2026-04-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-04-05 00:00:00', 12000024, 3, 15000.00, 1, 15000.00, 0.00, '2026-04-15 00:00:00', ' ', 1, 18, 'CUOTAS SOCIALES-ABRIL 2026', 0, 0.00, '2026-04-05 00:00:00');
-- 06/04/2026 MINUTA 0001-00000019 (asiento 12000025): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE ABRIL 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 19, 26, 12000025, '2026-04-06 00:00:00', '2026-05-06 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE ABRIL 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000019-FACTURA A 0003-00000104', 'SERVICIO DE ALMACENAJE ABRIL 2026', 3025000.00, 0.00, 12000025, '2026-04-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000019-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE ABRIL 2026', 0.00, 2500000.00, 12000025, '2026-04-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000019-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE ABRIL 2026', 0.00, 525000.00, 12000025, '2026-04-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 19), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000104', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000025 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 19), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000025 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 19), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000025 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 104, '2026-04-06 00:00:00', '2026-04-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 19), 12000025, '2026-04-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-04-06 00:00:00', 12000025, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-05-06 00:00:00', 'A', 3, 104, 'SERVICIO DE ALMACENAJE ABRIL 2026', 0.00, '2026-04-06 00:00:00');
-- 08/04/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 12
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (12, '2026-04-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 12), 1, 'SERVICIO DE ALMACENAJE MARZO 2026', 'A-3-103', '2026-03-06 00:00:00', '2026-03-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 103 AND NroAsiento = 12000017 AND Importe = 3025000.00 AND DH = 1), 103, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 103 AND NroAsiento = 12000017 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-04-08 00:00:00', 2, 1, 7, 7, 10000009, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-04-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 12), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 7), NULL, '2026-04-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '330', '104', '45120148', '2026-04-08 00:00:00', '2026-05-08 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-7', 'RECIBO N°1-7', 0.00, 3025000.00, 10000009, '2026-04-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-7', 'RECIBO N°1-7', 3025000.00, 0.00, 10000009, '2026-04-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 7), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000009 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 7), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000009 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120148', '2026-04-08 00:00:00', '330');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-04-08 00:00:00', 10000009, 2, 3025000.00, 0, 0.00, 0.00, '2026-04-08 00:00:00', '', 1, 7, 1);
-- 10/04/2026 MINUTA 0001-00000020 (asiento 12000026): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA ABRIL 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 20, 27, 12000026, '2026-04-10 00:00:00', '2026-04-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 157480.00, 157480.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA ABRIL 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000020-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA ABRIL 2026', 124000.00, 0.00, 12000026, '2026-04-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000020-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA ABRIL 2026', 33480.00, 0.00, 12000026, '2026-04-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000020-FACTURA A 0012-00044004', 'ENERGIA ELECTRICA ABRIL 2026', 0.00, 157480.00, 12000026, '2026-04-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 20), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 124000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000026 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 124000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 20), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 33480.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000026 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 33480.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 20), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044004', 0.00, 157480.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000026 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 157480.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44004, '2026-04-10 00:00:00', '2026-04-01 00:00:00', 0, 0, 124000.00, 27.00, 33480.00, 0, 0, 0, 0, 0, 0, 0, 0, 157480.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 20), 12000026, '2026-04-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-04-10 00:00:00', 12000026, 11, 157480.00, 0, 124000.00, 27.00, '2026-04-20 00:00:00', 'A', 12, 44004, 'ENERGIA ELECTRICA ABRIL 2026', 0.00, '2026-04-10 00:00:00');
-- 12/04/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 13
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (13, '2026-04-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 13), 1, 'CUOTAS SOCIALES-ABRIL 2026', '-1-18', '2026-04-05 00:00:00', '2026-04-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000024 AND Importe = 15000.00 AND DH = 1), 18, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000024 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-04-12 00:00:00', 2, 1, 8, 8, 10000010, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-04-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 13), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-8', 'RECIBO N°1-8', 0.00, 15000.00, 10000010, '2026-04-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-8', 'RECIBO N°1-8', 15000.00, 0.00, 10000010, '2026-04-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 8), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000010 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 8), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000010 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-04-12 00:00:00', 10000010, 2, 15000.00, 0, 0.00, 0.00, '2026-04-12 00:00:00', '', 1, 8, 1);
-- 14/04/2026 Cobranza de GOMEZ JUAN CARLOS en la cuenta corriente, con su aplicación 14
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (14, '2026-04-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 90000.00, -90000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 14), 1, 'ASIENTO DE APERTURA EJERCICIO 2026-SALDO INICIAL', '-1-1', '2026-01-02 00:00:00', '2026-01-02 00:00:00', 45000.00, 0.00, 45000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 45000.00 AND DH = 1), 1, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 14), 2, 'CUOTAS SOCIALES-ENERO 2026', '-1-2', '2026-01-05 00:00:00', '2026-01-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2 AND NroAsiento = 12000002 AND Importe = 15000.00 AND DH = 1), 2, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 14), 3, 'CUOTAS SOCIALES-FEBRERO 2026', '-1-8', '2026-02-05 00:00:00', '2026-02-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8 AND NroAsiento = 12000010 AND Importe = 15000.00 AND DH = 1), 8, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 14), 4, 'CUOTAS SOCIALES-MARZO 2026', '-1-12', '2026-03-05 00:00:00', '2026-03-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000016 AND Importe = 15000.00 AND DH = 1), 12, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 12000001 AND Importe = 45000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 2 AND NroAsiento = 12000002 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 8 AND NroAsiento = 12000010 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000016 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-04-14 00:00:00', 2, 1, 9, 9, 10000011, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 90000.00, 90000.00, '2026-04-14 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 14), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-9', 'RECIBO N°1-9', 0.00, 90000.00, 10000011, '2026-04-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-9', 'RECIBO N°1-9', 90000.00, 0.00, 10000011, '2026-04-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 9), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 90000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000011 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 90000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 9), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 90000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000011 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 90000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-04-14 00:00:00', 10000011, 2, 90000.00, 0, 0.00, 0.00, '2026-04-14 00:00:00', '', 1, 9, 1);
-- 20/04/2026 ORDEN DE PAGO 0001-00000009 (asiento 12000027): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA ABRIL 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 9, 28, 12000027, '2026-04-20 00:00:00', '2026-04-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 157480.00, 157480.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA ABRIL 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000009-FACTURA A 0012-00044004', 'PAGO ENERGIA ABRIL 2026', 157480.00, 0.00, 12000027, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000009-CHEQUE 10000004', 'PAGO ENERGIA ABRIL 2026', 0.00, 157480.00, 12000027, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 9), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044004', 157480.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000027 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 157480.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 9), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000004', 0.00, 157480.00, '2026-04-20 00:00:00', '10000004', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000027 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 157480.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-04-20 00:00:00', '2026-04-20 00:00:00', 'ORDEN DE PAGO 0001-00000009', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA ABRIL 2026', '10000004', 0.00, 157480.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-04-20 00:00:00', 12000027, 1, 157480.00, 1, 157480.00, 0.00, '2026-04-20 00:00:00', '', 1, 9, 'PAGO ENERGIA ABRIL 2026', 0, 0.00, '2026-04-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 9), 0, '2026-04-20 00:00:00', 1, 0, NULL, NULL, '10000004', '2026-04-20 00:00:00', '2026-04-20 00:00:00', 157480.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/04/2026 Aplicación 15 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (15, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 281480.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 15), 1, 'ENERGIA ELECTRICA ABRIL 2026', 'A 12-44004', '2026-04-10 00:00:00', '2026-04-20 00:00:00', 0.00, 157480.00, 124000.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44004 AND NroAsiento = 12000026 AND Importe = 157480.00 AND DH = 0), 44004, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 15), 2, 'PAGO ENERGIA ABRIL 2026', '   9', '2026-04-20 00:00:00', '2026-04-20 00:00:00', 157480.00, 0.00, -157480.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 9 AND NroAsiento = 12000027 AND Importe = 157480.00 AND DH = 1), 9, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44004 AND NroAsiento = 12000026 AND Importe = 157480.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 9 AND NroAsiento = 12000027 AND Importe = 157480.00 AND DH = 1);
-- 20/04/2026 Pago de AGROINSUMOS DEL SUR S.A. en la cuenta corriente, con su aplicación 16
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (16, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 16), 1, 'COMPRA DE INSUMOS MARZO 2026', 'A-5-2303', '2026-03-12 00:00:00', '2026-03-12 00:00:00', 0.00, 3025000.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2303 AND NroAsiento = 12000019 AND Importe = 3025000.00 AND DH = 0), 2303, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-04-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2303 AND NroAsiento = 12000019 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-04-20 00:00:00', 1, 1, 10, 10, 10000012, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, '2026-04-20 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 16), 1);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 10), ClienteIdEgreso = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120148') AND CarteraChequeEstadoId = 1;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-10', 'ORDEN DE PAGO N°1-10', 3025000.00, 0.00, 10000012, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'ORDEN DE PAGO N°1-10', 'ORDEN DE PAGO N°1-10', 0.00, 3025000.00, 10000012, '2026-04-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 10), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000012 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 10), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000012 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-04-20 00:00:00', 10000012, 1, 3025000.00, 1, 0.00, 0.00, '2026-04-20 00:00:00', '', 1, 10, 1);
-- 25/04/2026 ORDEN DE PAGO 0001-00000011 (asiento 12000028): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS ABRIL 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 11, 29, 12000028, '2026-04-25 00:00:00', '2026-04-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS ABRIL 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000011-SUELDOS ABRIL 2026', 'SUELDOS ABRIL 2026', 1200000.00, 0.00, 12000028, '2026-04-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000011-TRANSFERENCIA', 'SUELDOS ABRIL 2026', 0.00, 1200000.00, 12000028, '2026-04-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 11), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS ABRIL 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000028 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 11), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000028 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-04-25 00:00:00', '2026-04-25 00:00:00', 'ORDEN DE PAGO 0001-00000011', '', 'SUELDOS ABRIL 2026', '', 0.00, 1200000.00);
-- 28/04/2026 MINUTA 0001-00000021 (asiento 12000029): GASTOS BANCARIOS ABRIL 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 21, 30, 12000029, '2026-04-28 00:00:00', '2026-04-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS ABRIL 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000021-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS ABRIL 2026', 18500.00, 0.00, 12000029, '2026-04-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000021-DEBITO BANCARIO', 'GASTOS BANCARIOS ABRIL 2026', 0.00, 18500.00, 12000029, '2026-04-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 21), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000029 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 21), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000029 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-04-28 00:00:00', '2026-04-28 00:00:00', 'MINUTA 0001-00000021', '', 'GASTOS BANCARIOS ABRIL 2026', '', 0.00, 18500.00);
-- 05/05/2026 MINUTA 0001-00000022 (asiento 12000030): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 22, 31, 12000030, '2026-05-05 00:00:00', '2026-05-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000022-MAYO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000030, '2026-05-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-05-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000022-MAYO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000030, '2026-05-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-05-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000022-MAYO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000030, '2026-05-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'MAYO 2026', 15000.00, 0.00, '2026-05-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000030 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'MAYO 2026', 15000.00, 0.00, '2026-05-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000030 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'MAYO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000030 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-05-05 00:00:00', 12000030, 3, 15000.00, 1, 15000.00, 0.00, '2026-05-15 00:00:00', ' ', 1, 22, 'CUOTAS SOCIALES-MAYO 2026', 0, 0.00, '2026-05-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-05-05 00:00:00', 12000030, 3, 15000.00, 1, 15000.00, 0.00, '2026-05-15 00:00:00', ' ', 1, 22, 'CUOTAS SOCIALES-MAYO 2026', 0, 0.00, '2026-05-05 00:00:00');
-- 06/05/2026 MINUTA 0001-00000023 (asiento 12000031): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 23, 32, 12000031, '2026-05-06 00:00:00', '2026-06-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000023-FACTURA A 0003-00000105', 'SERVICIO DE ALMACENAJE MAYO 2026', 3025000.00, 0.00, 12000031, '2026-05-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000023-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE MAYO 2026', 0.00, 2500000.00, 12000031, '2026-05-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000023-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE MAYO 2026', 0.00, 525000.00, 12000031, '2026-05-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 23), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000105', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000031 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 23), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000031 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 23), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000031 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 105, '2026-05-06 00:00:00', '2026-05-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 23), 12000031, '2026-05-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-05-06 00:00:00', 12000031, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-06-05 00:00:00', 'A', 3, 105, 'SERVICIO DE ALMACENAJE MAYO 2026', 0.00, '2026-05-06 00:00:00');
-- 08/05/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 17
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (17, '2026-05-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 17), 1, 'SERVICIO DE ALMACENAJE ABRIL 2026', 'A-3-104', '2026-04-06 00:00:00', '2026-04-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 104 AND NroAsiento = 12000025 AND Importe = 3025000.00 AND DH = 1), 104, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-05-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 104 AND NroAsiento = 12000025 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-05-08 00:00:00', 2, 1, 10, 10, 10000013, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-05-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 17), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 10), NULL, '2026-05-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '014', '105', '45120185', '2026-05-08 00:00:00', '2026-06-07 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-10', 'RECIBO N°1-10', 0.00, 3025000.00, 10000013, '2026-05-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-10', 'RECIBO N°1-10', 3025000.00, 0.00, 10000013, '2026-05-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 10), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000013 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 10), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000013 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120185', '2026-05-08 00:00:00', '014');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-05-08 00:00:00', 10000013, 2, 3025000.00, 0, 0.00, 0.00, '2026-05-08 00:00:00', '', 1, 10, 1);
-- 10/05/2026 MINUTA 0001-00000024 (asiento 12000032): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 24, 33, 12000032, '2026-05-10 00:00:00', '2026-05-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 159385.00, 159385.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000024-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA MAYO 2026', 125500.00, 0.00, 12000032, '2026-05-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000024-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA MAYO 2026', 33885.00, 0.00, 12000032, '2026-05-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000024-FACTURA A 0012-00044005', 'ENERGIA ELECTRICA MAYO 2026', 0.00, 159385.00, 12000032, '2026-05-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 24), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 125500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000032 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 125500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 24), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 33885.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000032 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 33885.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 24), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044005', 0.00, 159385.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000032 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 159385.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44005, '2026-05-10 00:00:00', '2026-05-01 00:00:00', 0, 0, 125500.00, 27.00, 33885.00, 0, 0, 0, 0, 0, 0, 0, 0, 159385.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 24), 12000032, '2026-05-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-05-10 00:00:00', 12000032, 11, 159385.00, 0, 125500.00, 27.00, '2026-05-20 00:00:00', 'A', 12, 44005, 'ENERGIA ELECTRICA MAYO 2026', 0.00, '2026-05-10 00:00:00');
-- 12/05/2026 MINUTA 0001-00000025 (asiento 12000033): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 25, 34, 12000033, '2026-05-12 00:00:00', '2026-06-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000025-INSUMOS', 'COMPRA DE INSUMOS MAYO 2026', 2500000.00, 0.00, 12000033, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000025-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS MAYO 2026', 525000.00, 0.00, 12000033, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000025-FACTURA A 0005-00002305', 'COMPRA DE INSUMOS MAYO 2026', 0.00, 3025000.00, 12000033, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 25), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000033 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 25), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000033 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 25), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002305', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000033 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2305, '2026-05-12 00:00:00', '2026-05-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 25), 12000033, '2026-05-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-05-12 00:00:00', 12000033, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-06-11 00:00:00', 'A', 5, 2305, 'COMPRA DE INSUMOS MAYO 2026', 0.00, '2026-05-12 00:00:00');
-- 12/05/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 18
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (18, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 18), 1, 'CUOTAS SOCIALES-MAYO 2026', '-1-22', '2026-05-05 00:00:00', '2026-05-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22 AND NroAsiento = 12000030 AND Importe = 15000.00 AND DH = 1), 22, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-05-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22 AND NroAsiento = 12000030 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-05-12 00:00:00', 2, 1, 11, 11, 10000014, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-05-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 18), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-11', 'RECIBO N°1-11', 0.00, 15000.00, 10000014, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-11', 'RECIBO N°1-11', 15000.00, 0.00, 10000014, '2026-05-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 11), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000014 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 11), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000014 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-05-12 00:00:00', 10000014, 2, 15000.00, 0, 0.00, 0.00, '2026-05-12 00:00:00', '', 1, 11, 1);
-- 20/05/2026 ORDEN DE PAGO 0001-00000012 (asiento 12000034): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 12, 35, 12000034, '2026-05-20 00:00:00', '2026-05-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 159385.00, 159385.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000012-FACTURA A 0012-00044005', 'PAGO ENERGIA MAYO 2026', 159385.00, 0.00, 12000034, '2026-05-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000012-CHEQUE 10000005', 'PAGO ENERGIA MAYO 2026', 0.00, 159385.00, 12000034, '2026-05-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 12), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044005', 159385.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000034 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 159385.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 12), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000005', 0.00, 159385.00, '2026-05-20 00:00:00', '10000005', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000034 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 159385.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-05-20 00:00:00', '2026-05-20 00:00:00', 'ORDEN DE PAGO 0001-00000012', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA MAYO 2026', '10000005', 0.00, 159385.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-05-20 00:00:00', 12000034, 1, 159385.00, 1, 159385.00, 0.00, '2026-05-20 00:00:00', '', 1, 12, 'PAGO ENERGIA MAYO 2026', 0, 0.00, '2026-05-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 12), 0, '2026-05-20 00:00:00', 1, 0, NULL, NULL, '10000005', '2026-05-20 00:00:00', '2026-05-20 00:00:00', 159385.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/05/2026 Aplicación 19 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (19, '2026-05-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 284885.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 19), 1, 'ENERGIA ELECTRICA MAYO 2026', 'A 12-44005', '2026-05-10 00:00:00', '2026-05-20 00:00:00', 0.00, 159385.00, 125500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44005 AND NroAsiento = 12000032 AND Importe = 159385.00 AND DH = 0), 44005, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 19), 2, 'PAGO ENERGIA MAYO 2026', '   12', '2026-05-20 00:00:00', '2026-05-20 00:00:00', 159385.00, 0.00, -159385.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000034 AND Importe = 159385.00 AND DH = 1), 12, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-05-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44005 AND NroAsiento = 12000032 AND Importe = 159385.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-05-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 12 AND NroAsiento = 12000034 AND Importe = 159385.00 AND DH = 1);
-- 22/05/2026 MINUTA 0001-00000026 (asiento 12000035): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 26, 36, 12000035, '2026-05-22 00:00:00', '2026-05-22 00:00:00', NULL, 3025000.00, 3025000.00, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000026-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 3025000.00, 0.00, 12000035, '2026-05-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000026-CHEQUE 45120185', 'DEPOSITO DE VALORES', 0.00, 3025000.00, 12000035, '2026-05-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 26), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000035 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 26), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 45120185', 0.00, 3025000.00, '2026-06-07 00:00:00', '45120185', '014', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000035 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-05-22 00:00:00', '2026-05-22 00:00:00', 'MINUTA 0001-00000026', '', 'DEPOSITO DE VALORES', '', 3025000.00, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 26), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120185') AND CarteraChequeEstadoId = 1;
-- 25/05/2026 ORDEN DE PAGO 0001-00000013 (asiento 12000036): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 13, 37, 12000036, '2026-05-25 00:00:00', '2026-05-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000013-SUELDOS MAYO 2026', 'SUELDOS MAYO 2026', 1200000.00, 0.00, 12000036, '2026-05-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000013-TRANSFERENCIA', 'SUELDOS MAYO 2026', 0.00, 1200000.00, 12000036, '2026-05-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 13), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS MAYO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000036 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 13), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000036 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-05-25 00:00:00', '2026-05-25 00:00:00', 'ORDEN DE PAGO 0001-00000013', '', 'SUELDOS MAYO 2026', '', 0.00, 1200000.00);
-- 28/05/2026 MINUTA 0001-00000027 (asiento 12000037): GASTOS BANCARIOS MAYO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 27, 38, 12000037, '2026-05-28 00:00:00', '2026-05-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS MAYO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000027-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS MAYO 2026', 18500.00, 0.00, 12000037, '2026-05-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000027-DEBITO BANCARIO', 'GASTOS BANCARIOS MAYO 2026', 0.00, 18500.00, 12000037, '2026-05-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 27), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000037 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 27), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000037 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-05-28 00:00:00', '2026-05-28 00:00:00', 'MINUTA 0001-00000027', '', 'GASTOS BANCARIOS MAYO 2026', '', 0.00, 18500.00);
-- 05/06/2026 MINUTA 0001-00000028 (asiento 12000038): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 28, 39, 12000038, '2026-06-05 00:00:00', '2026-06-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000028-JUNIO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000038, '2026-06-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-06-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000028-JUNIO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000038, '2026-06-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-06-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000028-JUNIO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000038, '2026-06-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'JUNIO 2026', 15000.00, 0.00, '2026-06-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000038 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'JUNIO 2026', 15000.00, 0.00, '2026-06-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000038 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'JUNIO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000038 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-06-05 00:00:00', 12000038, 3, 15000.00, 1, 15000.00, 0.00, '2026-06-15 00:00:00', ' ', 1, 28, 'CUOTAS SOCIALES-JUNIO 2026', 0, 0.00, '2026-06-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-06-05 00:00:00', 12000038, 3, 15000.00, 1, 15000.00, 0.00, '2026-06-15 00:00:00', ' ', 1, 28, 'CUOTAS SOCIALES-JUNIO 2026', 0, 0.00, '2026-06-05 00:00:00');
-- 06/06/2026 MINUTA 0001-00000029 (asiento 12000039): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE JUNIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 29, 40, 12000039, '2026-06-06 00:00:00', '2026-07-06 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE JUNIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000029-FACTURA A 0003-00000106', 'SERVICIO DE ALMACENAJE JUNIO 2026', 3025000.00, 0.00, 12000039, '2026-06-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000029-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE JUNIO 2026', 0.00, 2500000.00, 12000039, '2026-06-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000029-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE JUNIO 2026', 0.00, 525000.00, 12000039, '2026-06-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 29), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000106', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000039 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 29), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000039 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 29), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000039 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 106, '2026-06-06 00:00:00', '2026-06-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 29), 12000039, '2026-06-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-06-06 00:00:00', 12000039, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-07-06 00:00:00', 'A', 3, 106, 'SERVICIO DE ALMACENAJE JUNIO 2026', 0.00, '2026-06-06 00:00:00');
-- 08/06/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 20
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (20, '2026-06-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 20), 1, 'SERVICIO DE ALMACENAJE MAYO 2026', 'A-3-105', '2026-05-06 00:00:00', '2026-05-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 105 AND NroAsiento = 12000031 AND Importe = 3025000.00 AND DH = 1), 105, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 105 AND NroAsiento = 12000031 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-06-08 00:00:00', 2, 1, 12, 12, 10000015, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-06-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 20), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 12), NULL, '2026-06-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '007', '106', '45120222', '2026-06-08 00:00:00', '2026-07-08 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-12', 'RECIBO N°1-12', 0.00, 3025000.00, 10000015, '2026-06-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-12', 'RECIBO N°1-12', 3025000.00, 0.00, 10000015, '2026-06-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 12), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000015 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 12), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000015 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120222', '2026-06-08 00:00:00', '007');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-06-08 00:00:00', 10000015, 2, 3025000.00, 0, 0.00, 0.00, '2026-06-08 00:00:00', '', 1, 12, 1);
-- 10/06/2026 MINUTA 0001-00000030 (asiento 12000040): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA JUNIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 30, 41, 12000040, '2026-06-10 00:00:00', '2026-06-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 161290.00, 161290.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA JUNIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000030-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA JUNIO 2026', 127000.00, 0.00, 12000040, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000030-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA JUNIO 2026', 34290.00, 0.00, 12000040, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000030-FACTURA A 0012-00044006', 'ENERGIA ELECTRICA JUNIO 2026', 0.00, 161290.00, 12000040, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 30), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 127000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000040 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 127000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 30), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 34290.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000040 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 34290.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 30), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044006', 0.00, 161290.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000040 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 161290.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44006, '2026-06-10 00:00:00', '2026-06-01 00:00:00', 0, 0, 127000.00, 27.00, 34290.00, 0, 0, 0, 0, 0, 0, 0, 0, 161290.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 30), 12000040, '2026-06-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-06-10 00:00:00', 12000040, 11, 161290.00, 0, 127000.00, 27.00, '2026-06-20 00:00:00', 'A', 12, 44006, 'ENERGIA ELECTRICA JUNIO 2026', 0.00, '2026-06-10 00:00:00');
-- 10/06/2026 MINUTA 0001-00000031 (asiento 12000041): INFORMATICA DEL LITORAL S.R.L. - COMPRA NOTEBOOK ADMINISTRACION
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 31, 42, 12000041, '2026-06-10 00:00:00', '2026-06-30 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1815000.00, 1815000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 'COMPRA NOTEBOOK ADMINISTRACION');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103'), '01020103', 'MTA 0001-00000031-NOTEBOOK ADMINISTRACION', 'COMPRA NOTEBOOK ADMINISTRACION', 1500000.00, 0.00, 12000041, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000031-IVA CREDITO FISCAL', 'COMPRA NOTEBOOK ADMINISTRACION', 315000.00, 0.00, 12000041, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000031-FACTURA A 0002-00008812', 'COMPRA NOTEBOOK ADMINISTRACION', 0.00, 1815000.00, 12000041, '2026-06-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 31), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103'), NULL, 'NOTEBOOK ADMINISTRACION', 1500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000041 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01020103') AND Debe = 1500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 31), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 315000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000041 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 315000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 31), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0002-00008812', 0.00, 1815000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000041 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 1815000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 'INFORMATICA DEL LITORAL S.R.L.', '30-71888999-1', '921-811345-9', 11, 'A', 2, 8812, '2026-06-10 00:00:00', '2026-06-01 00:00:00', 0, 0, 1500000.00, 21.00, 315000.00, 0, 0, 0, 0, 0, 0, 0, 0, 1815000.00, 1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 31), 12000041, '2026-06-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), '2026-06-10 00:00:00', 12000041, 11, 1815000.00, 0, 1500000.00, 21.00, '2026-06-30 00:00:00', 'A', 2, 8812, 'COMPRA NOTEBOOK ADMINISTRACION', 0.00, '2026-06-10 00:00:00');
INSERT INTO BienesUso (Nombre, SubRubroId, FCompra, Anos, ValorOrigen, Coef, AnosAmortizados, Saldo, Amortiza, Baja, Proveedor, Codigo, CUIT, IB, Letra, Sucursal, NroFac, Fecha, FIVA, Gravado, IVA, Neto, Alicuota) SELECT 'NOTEBOOK ADMINISTRACION', SubRubroId, '2026-06-10 00:00:00', 3, 1500000.00, 1, 0, 1500000.00, 1, 0, 'INFORMATICA DEL LITORAL S.R.L.', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), '30-71888999-1', '921-811345-9', 'A', 2, 8812, '2026-06-10 00:00:00', '2026-06-01 00:00:00', 1500000.00, 315000.00, 1815000.00, 21 FROM BUSubrubros WHERE Nombre = 'EQUIPOS DE COMPUTACION';
-- 12/06/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 21
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (21, '2026-06-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 21), 1, 'CUOTAS SOCIALES-JUNIO 2026', '-1-28', '2026-06-05 00:00:00', '2026-06-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000038 AND Importe = 15000.00 AND DH = 1), 28, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000038 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-06-12 00:00:00', 2, 1, 13, 13, 10000016, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-06-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 21), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-13', 'RECIBO N°1-13', 0.00, 15000.00, 10000016, '2026-06-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-13', 'RECIBO N°1-13', 15000.00, 0.00, 10000016, '2026-06-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 13), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000016 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 13), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000016 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-06-12 00:00:00', 10000016, 2, 15000.00, 0, 0.00, 0.00, '2026-06-12 00:00:00', '', 1, 13, 1);
-- 15/06/2026 MINUTA 0001-00000032 (asiento 12000042): O'HIGGINS HNOS. S.R.L. - BONIFICACION POR VOLUMEN PRIMER SEMESTRE
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 32, 43, 12000042, '2026-06-15 00:00:00', '2026-06-15 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 242000.00, 242000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000032-BONIFICACION POR VOLUMEN', 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE', 200000.00, 0.00, 12000042, '2026-06-15 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000032-IVA DEBITO FISCAL', 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE', 42000.00, 0.00, 12000042, '2026-06-15 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000032-NOTA DE CREDITO A 0003-00000007', 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE', 0.00, 242000.00, 12000042, '2026-06-15 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 32), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'BONIFICACION POR VOLUMEN', 200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000042 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 200000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 32), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 42000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000042 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 42000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 32), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'NOTA DE CREDITO A 0003-00000007', 0.00, 242000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000042 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 242000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 13, 'A', 3, 7, '2026-06-15 00:00:00', '2026-06-01 00:00:00', 0, 0, -200000.00, 21.00, -42000.00, 0, 0, 0, 0, 0, 0, 0, 0, -242000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 32), 12000042, '2026-06-15 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-06-15 00:00:00', 12000042, 13, 242000.00, 0, -200000.00, 21.00, '2026-06-15 00:00:00', 'A', 3, 7, 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE', 0.00, '2026-06-15 00:00:00');
-- 20/06/2026 ORDEN DE PAGO 0001-00000014 (asiento 12000043): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA JUNIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 14, 44, 12000043, '2026-06-20 00:00:00', '2026-06-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 161290.00, 161290.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA JUNIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000014-FACTURA A 0012-00044006', 'PAGO ENERGIA JUNIO 2026', 161290.00, 0.00, 12000043, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000014-CHEQUE 10000006', 'PAGO ENERGIA JUNIO 2026', 0.00, 161290.00, 12000043, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 14), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044006', 161290.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000043 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 161290.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 14), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000006', 0.00, 161290.00, '2026-06-20 00:00:00', '10000006', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000043 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 161290.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-06-20 00:00:00', '2026-06-20 00:00:00', 'ORDEN DE PAGO 0001-00000014', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA JUNIO 2026', '10000006', 0.00, 161290.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-06-20 00:00:00', 12000043, 1, 161290.00, 1, 161290.00, 0.00, '2026-06-20 00:00:00', '', 1, 14, 'PAGO ENERGIA JUNIO 2026', 0, 0.00, '2026-06-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 14), 0, '2026-06-20 00:00:00', 1, 0, NULL, NULL, '10000006', '2026-06-20 00:00:00', '2026-06-20 00:00:00', 161290.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/06/2026 Aplicación 22 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (22, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 288290.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 22), 1, 'ENERGIA ELECTRICA JUNIO 2026', 'A 12-44006', '2026-06-10 00:00:00', '2026-06-20 00:00:00', 0.00, 161290.00, 127000.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44006 AND NroAsiento = 12000040 AND Importe = 161290.00 AND DH = 0), 44006, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 22), 2, 'PAGO ENERGIA JUNIO 2026', '   14', '2026-06-20 00:00:00', '2026-06-20 00:00:00', 161290.00, 0.00, -161290.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 14 AND NroAsiento = 12000043 AND Importe = 161290.00 AND DH = 1), 14, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44006 AND NroAsiento = 12000040 AND Importe = 161290.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 14 AND NroAsiento = 12000043 AND Importe = 161290.00 AND DH = 1);
-- 20/06/2026 Pago de AGROINSUMOS DEL SUR S.A. en la cuenta corriente, con su aplicación 23
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (23, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 23), 1, 'COMPRA DE INSUMOS MAYO 2026', 'A-5-2305', '2026-05-12 00:00:00', '2026-05-12 00:00:00', 0.00, 3025000.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2305 AND NroAsiento = 12000033 AND Importe = 3025000.00 AND DH = 0), 2305, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2305 AND NroAsiento = 12000033 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-06-20 00:00:00', 1, 1, 15, 15, 10000017, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, '2026-06-20 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 23), 1);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 15), ClienteIdEgreso = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120222') AND CarteraChequeEstadoId = 1;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-15', 'ORDEN DE PAGO N°1-15', 3025000.00, 0.00, 10000017, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'ORDEN DE PAGO N°1-15', 'ORDEN DE PAGO N°1-15', 0.00, 3025000.00, 10000017, '2026-06-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 15), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000017 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 15), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000017 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-06-20 00:00:00', 10000017, 1, 3025000.00, 1, 0.00, 0.00, '2026-06-20 00:00:00', '', 1, 15, 1);
-- 25/06/2026 ORDEN DE PAGO 0001-00000016 (asiento 12000044): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS JUNIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 16, 45, 12000044, '2026-06-25 00:00:00', '2026-06-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS JUNIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000016-SUELDOS JUNIO 2026', 'SUELDOS JUNIO 2026', 1200000.00, 0.00, 12000044, '2026-06-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000016-TRANSFERENCIA', 'SUELDOS JUNIO 2026', 0.00, 1200000.00, 12000044, '2026-06-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 16), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS JUNIO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000044 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 16), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000044 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-06-25 00:00:00', '2026-06-25 00:00:00', 'ORDEN DE PAGO 0001-00000016', '', 'SUELDOS JUNIO 2026', '', 0.00, 1200000.00);
-- 28/06/2026 MINUTA 0001-00000033 (asiento 12000045): GASTOS BANCARIOS JUNIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 33, 46, 12000045, '2026-06-28 00:00:00', '2026-06-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS JUNIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000033-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS JUNIO 2026', 18500.00, 0.00, 12000045, '2026-06-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000033-DEBITO BANCARIO', 'GASTOS BANCARIOS JUNIO 2026', 0.00, 18500.00, 12000045, '2026-06-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 33), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000045 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 33), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000045 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-06-28 00:00:00', '2026-06-28 00:00:00', 'MINUTA 0001-00000033', '', 'GASTOS BANCARIOS JUNIO 2026', '', 0.00, 18500.00);
-- 30/06/2026 Pago de INFORMATICA DEL LITORAL S.R.L. en la cuenta corriente, con su aplicación 24
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (24, '2026-06-30 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 1815000.00, 1500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 24), 1, 'COMPRA NOTEBOOK ADMINISTRACION', 'A-2-8812', '2026-06-10 00:00:00', '2026-06-10 00:00:00', 0.00, 1815000.00, 1500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7) AND TipoComprobanteId = 11 AND Prefijo = 2 AND Nro = 8812 AND NroAsiento = 12000041 AND Importe = 1815000.00 AND DH = 0), 8812, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-06-30 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7) AND TipoComprobanteId = 11 AND Prefijo = 2 AND Nro = 8812 AND NroAsiento = 12000041 AND Importe = 1815000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-06-30 00:00:00', 1, 1, 17, 17, 10000018, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 1815000.00, 1815000.00, '2026-06-30 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 24), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-17', 'ORDEN DE PAGO N°1-17', 1815000.00, 0.00, 10000018, '2026-06-30 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'ORDEN DE PAGO N°1-17', 'ORDEN DE PAGO N°1-17', 0.00, 1815000.00, 10000018, '2026-06-30 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 17), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 1815000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000018 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 1815000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 17), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 2, 0.00, 1815000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000018 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1815000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), '2026-06-30 00:00:00', 10000018, 1, 1815000.00, 1, 0.00, 0.00, '2026-06-30 00:00:00', '', 1, 17, 1);
-- 30/06/2026 Intereses sobre el saldo deudor de GOMEZ JUAN CARLOS (asiento 62000001)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010110'), '04010110', 'INTERES S/SALDO DEUDOR 1', 'INTERES S/SALDO DEUDOR 1', 0.00, 1987.40, 62000001, '2026-06-30 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'INTERES S/SALDO DEUDOR 1', 'INTERES S/SALDO DEUDOR 1', 1987.40, 0.00, 62000001, '2026-06-30 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-06-30 00:00:00', 62000001, 3, 1987.40, 1, 1987.40, 0.00, '2026-06-30 00:00:00', '', 1, 1, 'INTERES S/SALDO DEUDOR');
-- 05/07/2026 MINUTA 0001-00000034 (asiento 12000046): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 34, 47, 12000046, '2026-07-05 00:00:00', '2026-07-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000034-JULIO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000046, '2026-07-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-07-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000034-JULIO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000046, '2026-07-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-07-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000034-JULIO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000046, '2026-07-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'JULIO 2026', 15000.00, 0.00, '2026-07-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000046 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'JULIO 2026', 15000.00, 0.00, '2026-07-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000046 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'JULIO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000046 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-07-05 00:00:00', 12000046, 3, 15000.00, 1, 15000.00, 0.00, '2026-07-15 00:00:00', ' ', 1, 34, 'CUOTAS SOCIALES-JULIO 2026', 0, 0.00, '2026-07-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-07-05 00:00:00', 12000046, 3, 15000.00, 1, 15000.00, 0.00, '2026-07-15 00:00:00', ' ', 1, 34, 'CUOTAS SOCIALES-JULIO 2026', 0, 0.00, '2026-07-05 00:00:00');
-- 06/07/2026 MINUTA 0001-00000035 (asiento 12000047): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 35, 48, 12000047, '2026-07-06 00:00:00', '2026-08-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000035-FACTURA A 0003-00000107', 'SERVICIO DE ALMACENAJE JULIO 2026', 3025000.00, 0.00, 12000047, '2026-07-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000035-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE JULIO 2026', 0.00, 2500000.00, 12000047, '2026-07-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000035-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE JULIO 2026', 0.00, 525000.00, 12000047, '2026-07-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 35), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000107', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000047 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 35), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000047 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 35), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000047 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 107, '2026-07-06 00:00:00', '2026-07-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 35), 12000047, '2026-07-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-07-06 00:00:00', 12000047, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-08-05 00:00:00', 'A', 3, 107, 'SERVICIO DE ALMACENAJE JULIO 2026', 0.00, '2026-07-06 00:00:00');
-- 08/07/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 25
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (25, '2026-07-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2783000.00, -2700000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 25), 1, 'SERVICIO DE ALMACENAJE JUNIO 2026', 'A-3-106', '2026-06-06 00:00:00', '2026-06-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 106 AND NroAsiento = 12000039 AND Importe = 3025000.00 AND DH = 1), 106, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 25), 2, 'BONIFICACION POR VOLUMEN PRIMER SEMESTRE', 'A-3-7', '2026-06-15 00:00:00', '2026-06-15 00:00:00', 0.00, 242000.00, -200000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 13 AND Prefijo = 3 AND Nro = 7 AND NroAsiento = 12000042 AND Importe = 242000.00 AND DH = 0), 7, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 106 AND NroAsiento = 12000039 AND Importe = 3025000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 13 AND Prefijo = 3 AND Nro = 7 AND NroAsiento = 12000042 AND Importe = 242000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-07-08 00:00:00', 2, 1, 14, 14, 10000019, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2783000.00, 2783000.00, '2026-07-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 25), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 14), NULL, '2026-07-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '011', '107', '45120259', '2026-07-08 00:00:00', '2026-08-07 00:00:00', 2783000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-14', 'RECIBO N°1-14', 0.00, 2783000.00, 10000019, '2026-07-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-14', 'RECIBO N°1-14', 2783000.00, 0.00, 10000019, '2026-07-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 14), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 2783000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000019 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 2783000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 14), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 2783000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000019 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 2783000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120259', '2026-07-08 00:00:00', '011');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-07-08 00:00:00', 10000019, 2, 2783000.00, 0, 0.00, 0.00, '2026-07-08 00:00:00', '', 1, 14, 1);
-- 10/07/2026 MINUTA 0001-00000036 (asiento 12000048): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 36, 49, 12000048, '2026-07-10 00:00:00', '2026-07-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 163195.00, 163195.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000036-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA JULIO 2026', 128500.00, 0.00, 12000048, '2026-07-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000036-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA JULIO 2026', 34695.00, 0.00, 12000048, '2026-07-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000036-FACTURA A 0012-00044007', 'ENERGIA ELECTRICA JULIO 2026', 0.00, 163195.00, 12000048, '2026-07-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 36), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 128500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000048 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 128500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 36), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 34695.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000048 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 34695.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 36), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044007', 0.00, 163195.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000048 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 163195.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44007, '2026-07-10 00:00:00', '2026-07-01 00:00:00', 0, 0, 128500.00, 27.00, 34695.00, 0, 0, 0, 0, 0, 0, 0, 0, 163195.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 36), 12000048, '2026-07-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-07-10 00:00:00', 12000048, 11, 163195.00, 0, 128500.00, 27.00, '2026-07-20 00:00:00', 'A', 12, 44007, 'ENERGIA ELECTRICA JULIO 2026', 0.00, '2026-07-10 00:00:00');
-- 12/07/2026 MINUTA 0001-00000037 (asiento 12000049): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 37, 50, 12000049, '2026-07-12 00:00:00', '2026-08-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000037-INSUMOS', 'COMPRA DE INSUMOS JULIO 2026', 2500000.00, 0.00, 12000049, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000037-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS JULIO 2026', 525000.00, 0.00, 12000049, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000037-FACTURA A 0005-00002307', 'COMPRA DE INSUMOS JULIO 2026', 0.00, 3025000.00, 12000049, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 37), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000049 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 37), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000049 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 37), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002307', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000049 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2307, '2026-07-12 00:00:00', '2026-07-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 37), 12000049, '2026-07-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-07-12 00:00:00', 12000049, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-08-11 00:00:00', 'A', 5, 2307, 'COMPRA DE INSUMOS JULIO 2026', 0.00, '2026-07-12 00:00:00');
-- 12/07/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 26
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (26, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 26), 1, 'CUOTAS SOCIALES-JULIO 2026', '-1-34', '2026-07-05 00:00:00', '2026-07-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34 AND NroAsiento = 12000046 AND Importe = 15000.00 AND DH = 1), 34, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34 AND NroAsiento = 12000046 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-07-12 00:00:00', 2, 1, 15, 15, 10000020, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-07-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 26), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-15', 'RECIBO N°1-15', 0.00, 15000.00, 10000020, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-15', 'RECIBO N°1-15', 15000.00, 0.00, 10000020, '2026-07-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 15), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000020 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 15), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000020 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-07-12 00:00:00', 10000020, 2, 15000.00, 0, 0.00, 0.00, '2026-07-12 00:00:00', '', 1, 15, 1);
-- 14/07/2026 Cobranza de GOMEZ JUAN CARLOS en la cuenta corriente, con su aplicación 27
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (27, '2026-07-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 46987.40, -46987.40, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 27), 1, 'CUOTAS SOCIALES-ABRIL 2026', '-1-18', '2026-04-05 00:00:00', '2026-04-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000024 AND Importe = 15000.00 AND DH = 1), 18, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 27), 2, 'CUOTAS SOCIALES-MAYO 2026', '-1-22', '2026-05-05 00:00:00', '2026-05-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22 AND NroAsiento = 12000030 AND Importe = 15000.00 AND DH = 1), 22, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 27), 3, 'CUOTAS SOCIALES-JUNIO 2026', '-1-28', '2026-06-05 00:00:00', '2026-06-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000038 AND Importe = 15000.00 AND DH = 1), 28, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 27), 4, 'INTERES S/SALDO DEUDOR', '-1-1', '2026-06-30 00:00:00', '2026-06-30 00:00:00', 1987.40, 0.00, 1987.40, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 62000001 AND Importe = 1987.40 AND DH = 1), 1, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000024 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 22 AND NroAsiento = 12000030 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000038 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 1 AND NroAsiento = 62000001 AND Importe = 1987.40 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-07-14 00:00:00', 2, 1, 16, 16, 10000021, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 46987.40, 46987.40, '2026-07-14 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 27), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 16), NULL, '2026-07-14 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '191', '045', '00771204', '2026-07-14 00:00:00', '2026-08-14 00:00:00', 46987.40, '20-12345678-6', 'GOMEZ JUAN CARLOS', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-16', 'RECIBO N°1-16', 0.00, 46987.40, 10000021, '2026-07-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-16', 'RECIBO N°1-16', 46987.40, 0.00, 10000021, '2026-07-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 16), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 46987.40, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000021 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 46987.40 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 16), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 46987.40, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000021 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 46987.40 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), '00771204', '2026-07-14 00:00:00', '191');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-07-14 00:00:00', 10000021, 2, 46987.40, 0, 0.00, 0.00, '2026-07-14 00:00:00', '', 1, 16, 1);
-- 20/07/2026 ORDEN DE PAGO 0001-00000018 (asiento 12000050): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 18, 51, 12000050, '2026-07-20 00:00:00', '2026-07-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 163195.00, 163195.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000018-FACTURA A 0012-00044007', 'PAGO ENERGIA JULIO 2026', 163195.00, 0.00, 12000050, '2026-07-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000018-CHEQUE 10000007', 'PAGO ENERGIA JULIO 2026', 0.00, 163195.00, 12000050, '2026-07-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 18), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044007', 163195.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000050 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 163195.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 18), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000007', 0.00, 163195.00, '2026-07-20 00:00:00', '10000007', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000050 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 163195.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-07-20 00:00:00', '2026-07-20 00:00:00', 'ORDEN DE PAGO 0001-00000018', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA JULIO 2026', '10000007', 0.00, 163195.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-07-20 00:00:00', 12000050, 1, 163195.00, 1, 163195.00, 0.00, '2026-07-20 00:00:00', '', 1, 18, 'PAGO ENERGIA JULIO 2026', 0, 0.00, '2026-07-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 18), 0, '2026-07-20 00:00:00', 1, 0, NULL, NULL, '10000007', '2026-07-20 00:00:00', '2026-07-20 00:00:00', 163195.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/07/2026 Aplicación 28 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (28, '2026-07-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 291695.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 28), 1, 'ENERGIA ELECTRICA JULIO 2026', 'A 12-44007', '2026-07-10 00:00:00', '2026-07-20 00:00:00', 0.00, 163195.00, 128500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44007 AND NroAsiento = 12000048 AND Importe = 163195.00 AND DH = 0), 44007, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 28), 2, 'PAGO ENERGIA JULIO 2026', '   18', '2026-07-20 00:00:00', '2026-07-20 00:00:00', 163195.00, 0.00, -163195.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000050 AND Importe = 163195.00 AND DH = 1), 18, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44007 AND NroAsiento = 12000048 AND Importe = 163195.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-07-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 18 AND NroAsiento = 12000050 AND Importe = 163195.00 AND DH = 1);
-- 22/07/2026 MINUTA 0001-00000038 (asiento 12000051): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 38, 52, 12000051, '2026-07-22 00:00:00', '2026-07-22 00:00:00', NULL, 2783000.00, 2783000.00, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000038-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 2783000.00, 0.00, 12000051, '2026-07-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000038-CHEQUE 45120259', 'DEPOSITO DE VALORES', 0.00, 2783000.00, 12000051, '2026-07-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 38), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 2783000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000051 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 2783000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 38), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 45120259', 0.00, 2783000.00, '2026-08-07 00:00:00', '45120259', '011', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000051 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 2783000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-07-22 00:00:00', '2026-07-22 00:00:00', 'MINUTA 0001-00000038', '', 'DEPOSITO DE VALORES', '', 2783000.00, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 38), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120259') AND CarteraChequeEstadoId = 1;
-- 25/07/2026 ORDEN DE PAGO 0001-00000019 (asiento 12000052): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 19, 53, 12000052, '2026-07-25 00:00:00', '2026-07-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000019-SUELDOS JULIO 2026', 'SUELDOS JULIO 2026', 1200000.00, 0.00, 12000052, '2026-07-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000019-TRANSFERENCIA', 'SUELDOS JULIO 2026', 0.00, 1200000.00, 12000052, '2026-07-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 19), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS JULIO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000052 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 19), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000052 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-07-25 00:00:00', '2026-07-25 00:00:00', 'ORDEN DE PAGO 0001-00000019', '', 'SUELDOS JULIO 2026', '', 0.00, 1200000.00);
-- 28/07/2026 MINUTA 0001-00000039 (asiento 12000053): GASTOS BANCARIOS JULIO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 39, 54, 12000053, '2026-07-28 00:00:00', '2026-07-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS JULIO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000039-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS JULIO 2026', 18500.00, 0.00, 12000053, '2026-07-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000039-DEBITO BANCARIO', 'GASTOS BANCARIOS JULIO 2026', 0.00, 18500.00, 12000053, '2026-07-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 39), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000053 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 39), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000053 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-07-28 00:00:00', '2026-07-28 00:00:00', 'MINUTA 0001-00000039', '', 'GASTOS BANCARIOS JULIO 2026', '', 0.00, 18500.00);
-- 05/08/2026 MINUTA 0001-00000040 (asiento 12000054): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 40, 55, 12000054, '2026-08-05 00:00:00', '2026-08-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000040-AGOSTO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000054, '2026-08-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-08-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000040-AGOSTO 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000054, '2026-08-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-08-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000040-AGOSTO 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000054, '2026-08-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'AGOSTO 2026', 15000.00, 0.00, '2026-08-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000054 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'AGOSTO 2026', 15000.00, 0.00, '2026-08-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000054 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'AGOSTO 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000054 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-08-05 00:00:00', 12000054, 3, 15000.00, 1, 15000.00, 0.00, '2026-08-15 00:00:00', ' ', 1, 40, 'CUOTAS SOCIALES-AGOSTO 2026', 0, 0.00, '2026-08-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-08-05 00:00:00', 12000054, 3, 15000.00, 1, 15000.00, 0.00, '2026-08-15 00:00:00', ' ', 1, 40, 'CUOTAS SOCIALES-AGOSTO 2026', 0, 0.00, '2026-08-05 00:00:00');
-- 06/08/2026 MINUTA 0001-00000041 (asiento 12000055): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE AGOSTO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 41, 56, 12000055, '2026-08-06 00:00:00', '2026-09-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE AGOSTO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000041-FACTURA A 0003-00000108', 'SERVICIO DE ALMACENAJE AGOSTO 2026', 3025000.00, 0.00, 12000055, '2026-08-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000041-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE AGOSTO 2026', 0.00, 2500000.00, 12000055, '2026-08-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000041-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE AGOSTO 2026', 0.00, 525000.00, 12000055, '2026-08-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 41), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000108', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000055 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 41), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000055 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 41), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000055 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 108, '2026-08-06 00:00:00', '2026-08-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 41), 12000055, '2026-08-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-08-06 00:00:00', 12000055, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-09-05 00:00:00', 'A', 3, 108, 'SERVICIO DE ALMACENAJE AGOSTO 2026', 0.00, '2026-08-06 00:00:00');
-- 08/08/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 29
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (29, '2026-08-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 29), 1, 'SERVICIO DE ALMACENAJE JULIO 2026', 'A-3-107', '2026-07-06 00:00:00', '2026-07-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 107 AND NroAsiento = 12000047 AND Importe = 3025000.00 AND DH = 1), 107, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-08-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 107 AND NroAsiento = 12000047 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-08-08 00:00:00', 2, 1, 17, 17, 10000022, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-08-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 29), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 17), NULL, '2026-08-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '191', '108', '45120296', '2026-08-08 00:00:00', '2026-09-07 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-17', 'RECIBO N°1-17', 0.00, 3025000.00, 10000022, '2026-08-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-17', 'RECIBO N°1-17', 3025000.00, 0.00, 10000022, '2026-08-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 17), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000022 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 17), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000022 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120296', '2026-08-08 00:00:00', '191');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-08-08 00:00:00', 10000022, 2, 3025000.00, 0, 0.00, 0.00, '2026-08-08 00:00:00', '', 1, 17, 1);
-- 10/08/2026 MINUTA 0001-00000042 (asiento 12000056): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA AGOSTO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 42, 57, 12000056, '2026-08-10 00:00:00', '2026-08-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 165100.00, 165100.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA AGOSTO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000042-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA AGOSTO 2026', 130000.00, 0.00, 12000056, '2026-08-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000042-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA AGOSTO 2026', 35100.00, 0.00, 12000056, '2026-08-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000042-FACTURA A 0012-00044008', 'ENERGIA ELECTRICA AGOSTO 2026', 0.00, 165100.00, 12000056, '2026-08-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 42), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 130000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000056 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 130000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 42), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 35100.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000056 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 35100.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 42), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044008', 0.00, 165100.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000056 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 165100.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44008, '2026-08-10 00:00:00', '2026-08-01 00:00:00', 0, 0, 130000.00, 27.00, 35100.00, 0, 0, 0, 0, 0, 0, 0, 0, 165100.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 42), 12000056, '2026-08-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-08-10 00:00:00', 12000056, 11, 165100.00, 0, 130000.00, 27.00, '2026-08-20 00:00:00', 'A', 12, 44008, 'ENERGIA ELECTRICA AGOSTO 2026', 0.00, '2026-08-10 00:00:00');
-- 12/08/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 30
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (30, '2026-08-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 30), 1, 'CUOTAS SOCIALES-AGOSTO 2026', '-1-40', '2026-08-05 00:00:00', '2026-08-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40 AND NroAsiento = 12000054 AND Importe = 15000.00 AND DH = 1), 40, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-08-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40 AND NroAsiento = 12000054 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-08-12 00:00:00', 2, 1, 18, 18, 10000023, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-08-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 30), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-18', 'RECIBO N°1-18', 0.00, 15000.00, 10000023, '2026-08-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-18', 'RECIBO N°1-18', 15000.00, 0.00, 10000023, '2026-08-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 18), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000023 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 18), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000023 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-08-12 00:00:00', 10000023, 2, 15000.00, 0, 0.00, 0.00, '2026-08-12 00:00:00', '', 1, 18, 1);
-- 20/08/2026 ORDEN DE PAGO 0001-00000020 (asiento 12000057): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA AGOSTO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 20, 58, 12000057, '2026-08-20 00:00:00', '2026-08-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 165100.00, 165100.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA AGOSTO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000020-FACTURA A 0012-00044008', 'PAGO ENERGIA AGOSTO 2026', 165100.00, 0.00, 12000057, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000020-CHEQUE 10000008', 'PAGO ENERGIA AGOSTO 2026', 0.00, 165100.00, 12000057, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 20), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044008', 165100.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000057 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 165100.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 20), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000008', 0.00, 165100.00, '2026-08-20 00:00:00', '10000008', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000057 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 165100.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-08-20 00:00:00', '2026-08-20 00:00:00', 'ORDEN DE PAGO 0001-00000020', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA AGOSTO 2026', '10000008', 0.00, 165100.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-08-20 00:00:00', 12000057, 1, 165100.00, 1, 165100.00, 0.00, '2026-08-20 00:00:00', '', 1, 20, 'PAGO ENERGIA AGOSTO 2026', 0, 0.00, '2026-08-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 20), 0, '2026-08-20 00:00:00', 1, 0, NULL, NULL, '10000008', '2026-08-20 00:00:00', '2026-08-20 00:00:00', 165100.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/08/2026 Aplicación 31 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (31, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 295100.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 31), 1, 'ENERGIA ELECTRICA AGOSTO 2026', 'A 12-44008', '2026-08-10 00:00:00', '2026-08-20 00:00:00', 0.00, 165100.00, 130000.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44008 AND NroAsiento = 12000056 AND Importe = 165100.00 AND DH = 0), 44008, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 31), 2, 'PAGO ENERGIA AGOSTO 2026', '   20', '2026-08-20 00:00:00', '2026-08-20 00:00:00', 165100.00, 0.00, -165100.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 20 AND NroAsiento = 12000057 AND Importe = 165100.00 AND DH = 1), 20, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-08-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44008 AND NroAsiento = 12000056 AND Importe = 165100.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-08-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 20 AND NroAsiento = 12000057 AND Importe = 165100.00 AND DH = 1);
-- 20/08/2026 Pago de AGROINSUMOS DEL SUR S.A. en la cuenta corriente, con su aplicación 32
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (32, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 32), 1, 'COMPRA DE INSUMOS JULIO 2026', 'A-5-2307', '2026-07-12 00:00:00', '2026-07-12 00:00:00', 0.00, 3025000.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2307 AND NroAsiento = 12000049 AND Importe = 3025000.00 AND DH = 0), 2307, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-08-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2307 AND NroAsiento = 12000049 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-08-20 00:00:00', 1, 1, 21, 21, 10000024, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 3025000.00, '2026-08-20 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 32), 1);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 21), ClienteIdEgreso = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120296') AND CarteraChequeEstadoId = 1;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'ORDEN DE PAGO N°1-21', 'ORDEN DE PAGO N°1-21', 3025000.00, 0.00, 10000024, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'ORDEN DE PAGO N°1-21', 'ORDEN DE PAGO N°1-21', 0.00, 3025000.00, 10000024, '2026-08-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 21), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 1, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000024 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 21), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000024 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-08-20 00:00:00', 10000024, 1, 3025000.00, 1, 0.00, 0.00, '2026-08-20 00:00:00', '', 1, 21, 1);
-- 22/08/2026 MINUTA 0001-00000043 (asiento 12000058): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 43, 59, 12000058, '2026-08-22 00:00:00', '2026-08-22 00:00:00', NULL, 46987.40, 46987.40, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000043-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 46987.40, 0.00, 12000058, '2026-08-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000043-CHEQUE 00771204', 'DEPOSITO DE VALORES', 0.00, 46987.40, 12000058, '2026-08-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 43), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 46987.40, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000058 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 46987.40 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 43), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 00771204', 0.00, 46987.40, '2026-08-14 00:00:00', '00771204', '191', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000058 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 46987.40 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-08-22 00:00:00', '2026-08-22 00:00:00', 'MINUTA 0001-00000043', '', 'DEPOSITO DE VALORES', '', 46987.40, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 43), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '00771204') AND CarteraChequeEstadoId = 1;
-- 25/08/2026 ORDEN DE PAGO 0001-00000022 (asiento 12000059): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS AGOSTO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 22, 60, 12000059, '2026-08-25 00:00:00', '2026-08-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS AGOSTO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000022-SUELDOS AGOSTO 2026', 'SUELDOS AGOSTO 2026', 1200000.00, 0.00, 12000059, '2026-08-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000022-TRANSFERENCIA', 'SUELDOS AGOSTO 2026', 0.00, 1200000.00, 12000059, '2026-08-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 22), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS AGOSTO 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000059 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 22), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000059 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-08-25 00:00:00', '2026-08-25 00:00:00', 'ORDEN DE PAGO 0001-00000022', '', 'SUELDOS AGOSTO 2026', '', 0.00, 1200000.00);
-- 28/08/2026 MINUTA 0001-00000044 (asiento 12000060): GASTOS BANCARIOS AGOSTO 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 44, 61, 12000060, '2026-08-28 00:00:00', '2026-08-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS AGOSTO 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000044-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS AGOSTO 2026', 18500.00, 0.00, 12000060, '2026-08-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000044-DEBITO BANCARIO', 'GASTOS BANCARIOS AGOSTO 2026', 0.00, 18500.00, 12000060, '2026-08-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 44), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000060 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 44), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000060 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-08-28 00:00:00', '2026-08-28 00:00:00', 'MINUTA 0001-00000044', '', 'GASTOS BANCARIOS AGOSTO 2026', '', 0.00, 18500.00);
-- 05/09/2026 MINUTA 0001-00000045 (asiento 12000061): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 45, 62, 12000061, '2026-09-05 00:00:00', '2026-09-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000045-SEPTIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000061, '2026-09-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-09-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000045-SEPTIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000061, '2026-09-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-09-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000045-SEPTIEMBRE 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000061, '2026-09-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 45), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'SEPTIEMBRE 2026', 15000.00, 0.00, '2026-09-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000061 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 45), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'SEPTIEMBRE 2026', 15000.00, 0.00, '2026-09-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000061 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 45), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'SEPTIEMBRE 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000061 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-09-05 00:00:00', 12000061, 3, 15000.00, 1, 15000.00, 0.00, '2026-09-15 00:00:00', ' ', 1, 45, 'CUOTAS SOCIALES-SEPTIEMBRE 2026', 0, 0.00, '2026-09-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-09-05 00:00:00', 12000061, 3, 15000.00, 1, 15000.00, 0.00, '2026-09-15 00:00:00', ' ', 1, 45, 'CUOTAS SOCIALES-SEPTIEMBRE 2026', 0, 0.00, '2026-09-05 00:00:00');
-- 06/09/2026 MINUTA 0001-00000046 (asiento 12000062): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 46, 63, 12000062, '2026-09-06 00:00:00', '2026-10-06 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000046-FACTURA A 0003-00000109', 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026', 3025000.00, 0.00, 12000062, '2026-09-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000046-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026', 0.00, 2500000.00, 12000062, '2026-09-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000046-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026', 0.00, 525000.00, 12000062, '2026-09-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 46), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000109', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000062 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 46), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000062 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 46), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000062 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 109, '2026-09-06 00:00:00', '2026-09-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 46), 12000062, '2026-09-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-09-06 00:00:00', 12000062, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-10-06 00:00:00', 'A', 3, 109, 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026', 0.00, '2026-09-06 00:00:00');
-- 08/09/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 33
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (33, '2026-09-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 33), 1, 'SERVICIO DE ALMACENAJE AGOSTO 2026', 'A-3-108', '2026-08-06 00:00:00', '2026-08-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 108 AND NroAsiento = 12000055 AND Importe = 3025000.00 AND DH = 1), 108, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 108 AND NroAsiento = 12000055 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-09-08 00:00:00', 2, 1, 19, 19, 10000025, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-09-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 33), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 19), NULL, '2026-09-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '285', '109', '45120333', '2026-09-08 00:00:00', '2026-10-08 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-19', 'RECIBO N°1-19', 0.00, 3025000.00, 10000025, '2026-09-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-19', 'RECIBO N°1-19', 3025000.00, 0.00, 10000025, '2026-09-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 19), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000025 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 19), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000025 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120333', '2026-09-08 00:00:00', '285');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-09-08 00:00:00', 10000025, 2, 3025000.00, 0, 0.00, 0.00, '2026-09-08 00:00:00', '', 1, 19, 1);
-- 10/09/2026 MINUTA 0001-00000047 (asiento 12000063): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 47, 64, 12000063, '2026-09-10 00:00:00', '2026-09-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 167005.00, 167005.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000047-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA SEPTIEMBRE 2026', 131500.00, 0.00, 12000063, '2026-09-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000047-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA SEPTIEMBRE 2026', 35505.00, 0.00, 12000063, '2026-09-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000047-FACTURA A 0012-00044009', 'ENERGIA ELECTRICA SEPTIEMBRE 2026', 0.00, 167005.00, 12000063, '2026-09-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 47), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 131500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000063 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 131500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 47), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 35505.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000063 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 35505.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 47), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044009', 0.00, 167005.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000063 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 167005.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44009, '2026-09-10 00:00:00', '2026-09-01 00:00:00', 0, 0, 131500.00, 27.00, 35505.00, 0, 0, 0, 0, 0, 0, 0, 0, 167005.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 47), 12000063, '2026-09-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-09-10 00:00:00', 12000063, 11, 167005.00, 0, 131500.00, 27.00, '2026-09-20 00:00:00', 'A', 12, 44009, 'ENERGIA ELECTRICA SEPTIEMBRE 2026', 0.00, '2026-09-10 00:00:00');
-- 12/09/2026 MINUTA 0001-00000048 (asiento 12000064): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 48, 65, 12000064, '2026-09-12 00:00:00', '2026-10-12 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000048-INSUMOS', 'COMPRA DE INSUMOS SEPTIEMBRE 2026', 2500000.00, 0.00, 12000064, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000048-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS SEPTIEMBRE 2026', 525000.00, 0.00, 12000064, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000048-FACTURA A 0005-00002309', 'COMPRA DE INSUMOS SEPTIEMBRE 2026', 0.00, 3025000.00, 12000064, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 48), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000064 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 48), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000064 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 48), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002309', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000064 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2309, '2026-09-12 00:00:00', '2026-09-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 48), 12000064, '2026-09-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-09-12 00:00:00', 12000064, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-10-12 00:00:00', 'A', 5, 2309, 'COMPRA DE INSUMOS SEPTIEMBRE 2026', 0.00, '2026-09-12 00:00:00');
-- 12/09/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 34
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (34, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, -15000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 34), 1, 'CUOTAS SOCIALES-SEPTIEMBRE 2026', '-1-45', '2026-09-05 00:00:00', '2026-09-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 45 AND NroAsiento = 12000061 AND Importe = 15000.00 AND DH = 1), 45, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 45 AND NroAsiento = 12000061 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-09-12 00:00:00', 2, 1, 20, 20, 10000026, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 15000.00, 15000.00, '2026-09-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 34), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-20', 'RECIBO N°1-20', 0.00, 15000.00, 10000026, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-20', 'RECIBO N°1-20', 15000.00, 0.00, 10000026, '2026-09-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 20), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 15000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000026 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 15000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 20), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 15000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000026 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-09-12 00:00:00', 10000026, 2, 15000.00, 0, 0.00, 0.00, '2026-09-12 00:00:00', '', 1, 20, 1);
-- 14/09/2026 Cobranza de GOMEZ JUAN CARLOS en la cuenta corriente, con su aplicación 35
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (35, '2026-09-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 30000.00, -30000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 35), 1, 'CUOTAS SOCIALES-JULIO 2026', '-1-34', '2026-07-05 00:00:00', '2026-07-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34 AND NroAsiento = 12000046 AND Importe = 15000.00 AND DH = 1), 34, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 35), 2, 'CUOTAS SOCIALES-AGOSTO 2026', '-1-40', '2026-08-05 00:00:00', '2026-08-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40 AND NroAsiento = 12000054 AND Importe = 15000.00 AND DH = 1), 40, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 34 AND NroAsiento = 12000046 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-14 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 40 AND NroAsiento = 12000054 AND Importe = 15000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-09-14 00:00:00', 2, 1, 21, 21, 10000027, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 30000.00, 30000.00, '2026-09-14 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 35), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-21', 'RECIBO N°1-21', 0.00, 30000.00, 10000027, '2026-09-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-21', 'RECIBO N°1-21', 30000.00, 0.00, 10000027, '2026-09-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 21), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 30000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000027 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 21), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 30000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000027 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 30000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-09-14 00:00:00', 10000027, 2, 30000.00, 0, 0.00, 0.00, '2026-09-14 00:00:00', '', 1, 21, 1);
-- 20/09/2026 ORDEN DE PAGO 0001-00000023 (asiento 12000065): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 23, 66, 12000065, '2026-09-20 00:00:00', '2026-09-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 167005.00, 167005.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000023-FACTURA A 0012-00044009', 'PAGO ENERGIA SEPTIEMBRE 2026', 167005.00, 0.00, 12000065, '2026-09-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000023-CHEQUE 10000009', 'PAGO ENERGIA SEPTIEMBRE 2026', 0.00, 167005.00, 12000065, '2026-09-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 23), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044009', 167005.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000065 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 167005.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 23), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000009', 0.00, 167005.00, '2026-09-20 00:00:00', '10000009', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000065 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 167005.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-09-20 00:00:00', '2026-09-20 00:00:00', 'ORDEN DE PAGO 0001-00000023', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA SEPTIEMBRE 2026', '10000009', 0.00, 167005.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-09-20 00:00:00', 12000065, 1, 167005.00, 1, 167005.00, 0.00, '2026-09-20 00:00:00', '', 1, 23, 'PAGO ENERGIA SEPTIEMBRE 2026', 0, 0.00, '2026-09-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 23), 0, '2026-09-20 00:00:00', 1, 0, NULL, NULL, '10000009', '2026-09-20 00:00:00', '2026-09-20 00:00:00', 167005.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/09/2026 Aplicación 36 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (36, '2026-09-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 298505.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 36), 1, 'ENERGIA ELECTRICA SEPTIEMBRE 2026', 'A 12-44009', '2026-09-10 00:00:00', '2026-09-20 00:00:00', 0.00, 167005.00, 131500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44009 AND NroAsiento = 12000063 AND Importe = 167005.00 AND DH = 0), 44009, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 36), 2, 'PAGO ENERGIA SEPTIEMBRE 2026', '   23', '2026-09-20 00:00:00', '2026-09-20 00:00:00', 167005.00, 0.00, -167005.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 23 AND NroAsiento = 12000065 AND Importe = 167005.00 AND DH = 1), 23, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44009 AND NroAsiento = 12000063 AND Importe = 167005.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-09-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 23 AND NroAsiento = 12000065 AND Importe = 167005.00 AND DH = 1);
-- 21/09/2026 MINUTA 0001-00000049 (asiento 12000066): O'HIGGINS HNOS. S.R.L. - RECUPERO DE FLETES SEPTIEMBRE
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 49, 67, 12000066, '2026-09-21 00:00:00', '2026-10-21 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 48400.00, 48400.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'RECUPERO DE FLETES SEPTIEMBRE');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000049-NOTA DE DEBITO A 0003-00000012', 'RECUPERO DE FLETES SEPTIEMBRE', 48400.00, 0.00, 12000066, '2026-09-21 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010112'), '04010112', 'MTA 0001-00000049-FLETES', 'RECUPERO DE FLETES SEPTIEMBRE', 0.00, 40000.00, 12000066, '2026-09-21 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000049-IVA DEBITO FISCAL', 'RECUPERO DE FLETES SEPTIEMBRE', 0.00, 8400.00, 12000066, '2026-09-21 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 49), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'NOTA DE DEBITO A 0003-00000012', 48400.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000066 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 48400.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 49), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010112'), NULL, 'FLETES', 0.00, 40000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000066 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010112') AND Debe = 0.00 AND Haber = 40000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 49), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 8400.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000066 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 8400.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 12, 'A', 3, 12, '2026-09-21 00:00:00', '2026-09-01 00:00:00', 0, 0, 40000.00, 21.00, 8400.00, 0, 0, 0, 0, 0, 0, 0, 0, 48400.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 49), 12000066, '2026-09-21 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-09-21 00:00:00', 12000066, 12, 48400.00, 1, 40000.00, 21.00, '2026-10-21 00:00:00', 'A', 3, 12, 'RECUPERO DE FLETES SEPTIEMBRE', 0.00, '2026-09-21 00:00:00');
-- 22/09/2026 MINUTA 0001-00000050 (asiento 12000067): DEPOSITO DE VALORES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 50, 68, 12000067, '2026-09-22 00:00:00', '2026-09-22 00:00:00', NULL, 3025000.00, 3025000.00, 0, 'DEPOSITO DE VALORES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000050-DEPOSITO DE VALORES', 'DEPOSITO DE VALORES', 3025000.00, 0.00, 12000067, '2026-09-22 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'MTA 0001-00000050-CHEQUE 45120333', 'DEPOSITO DE VALORES', 0.00, 3025000.00, 12000067, '2026-09-22 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 50), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEPOSITO DE VALORES', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000067 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 50), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 150, 'CHEQUE 45120333', 0.00, 3025000.00, '2026-10-08 00:00:00', '45120333', '285', NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000067 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-09-22 00:00:00', '2026-09-22 00:00:00', 'MINUTA 0001-00000050', '', 'DEPOSITO DE VALORES', '', 3025000.00, 0.00);
UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 50), ClienteIdEgreso = 0 WHERE CarteraChequeId = (SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '45120333') AND CarteraChequeEstadoId = 1;
-- 25/09/2026 ORDEN DE PAGO 0001-00000024 (asiento 12000068): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 24, 69, 12000068, '2026-09-25 00:00:00', '2026-09-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000024-SUELDOS SEPTIEMBRE 2026', 'SUELDOS SEPTIEMBRE 2026', 1200000.00, 0.00, 12000068, '2026-09-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000024-TRANSFERENCIA', 'SUELDOS SEPTIEMBRE 2026', 0.00, 1200000.00, 12000068, '2026-09-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 24), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS SEPTIEMBRE 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000068 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 24), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000068 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-09-25 00:00:00', '2026-09-25 00:00:00', 'ORDEN DE PAGO 0001-00000024', '', 'SUELDOS SEPTIEMBRE 2026', '', 0.00, 1200000.00);
-- 28/09/2026 MINUTA 0001-00000051 (asiento 12000069): GASTOS BANCARIOS SEPTIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 51, 70, 12000069, '2026-09-28 00:00:00', '2026-09-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS SEPTIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000051-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS SEPTIEMBRE 2026', 18500.00, 0.00, 12000069, '2026-09-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000051-DEBITO BANCARIO', 'GASTOS BANCARIOS SEPTIEMBRE 2026', 0.00, 18500.00, 12000069, '2026-09-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 51), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000069 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 51), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000069 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-09-28 00:00:00', '2026-09-28 00:00:00', 'MINUTA 0001-00000051', '', 'GASTOS BANCARIOS SEPTIEMBRE 2026', '', 0.00, 18500.00);
-- 05/10/2026 MINUTA 0001-00000052 (asiento 12000070): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 52, 71, 12000070, '2026-10-05 00:00:00', '2026-10-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000052-OCTUBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000070, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-10-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000052-OCTUBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000070, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-10-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000052-OCTUBRE 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000070, '2026-10-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 52), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'OCTUBRE 2026', 15000.00, 0.00, '2026-10-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000070 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 52), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'OCTUBRE 2026', 15000.00, 0.00, '2026-10-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000070 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 52), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'OCTUBRE 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000070 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-10-05 00:00:00', 12000070, 3, 15000.00, 1, 15000.00, 0.00, '2026-10-15 00:00:00', ' ', 1, 52, 'CUOTAS SOCIALES-OCTUBRE 2026', 0, 0.00, '2026-10-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-10-05 00:00:00', 12000070, 3, 15000.00, 1, 15000.00, 0.00, '2026-10-15 00:00:00', ' ', 1, 52, 'CUOTAS SOCIALES-OCTUBRE 2026', 0, 0.00, '2026-10-05 00:00:00');
-- Liquidación de teléfonos de septiembre, emitida el 05/10/2026
INSERT INTO LiquidacionesTelefono (Periodo, FEmision, FVto, FCierre) VALUES ('2026-09-01 00:00:00', '2026-10-05 00:00:00', '2026-10-20 00:00:00', '2026-09-30 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000001', '', 12100.00, 0.00, 50000001, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000001', '', 0.00, 2100.00, 50000001, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000001', '', 0.00, 10000.00, 50000001, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-10-05 00:00:00', 50000001, 51, 12100.00, 1, 10000.00, 21.00, '2026-10-20 00:00:00', 'B', 9999, 1, 'LIQ.TELEFONO OCTUBRE-2026', 12100.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 51, '2026-10-05 00:00:00', '2026-10-05 00:00:00', '2026-10-05 00:00:00', 'B', 9999, 1, 0, 10000.00, 2100.00, 21, 12100.00, 50000001);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-09-01 00:00:00'), 1, 1, 8000.00, 320.00, 300.00, 25.00, 20.00, 8500.00, 1500.00, 0, 0, 10000.00, 9999, 1, 50000001, 2100.00, 21, 12100.00, 0, '2026-09-01 00:00:00', '2026-09-30 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000002', '', 12100.00, 0.00, 50000002, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000002', '', 0.00, 2100.00, 50000002, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000002', '', 0.00, 10000.00, 50000002, '2026-10-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-10-05 00:00:00', 50000002, 51, 12100.00, 1, 10000.00, 21.00, '2026-10-20 00:00:00', 'B', 9999, 2, 'LIQ.TELEFONO OCTUBRE-2026', 12100.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 51, '2026-10-05 00:00:00', '2026-10-05 00:00:00', '2026-10-05 00:00:00', 'B', 9999, 2, 0, 10000.00, 2100.00, 21, 12100.00, 50000002);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-09-01 00:00:00'), 2, 2, 8000.00, 250.00, 300.00, 25.00, -50.00, 8000.00, 2000.00, 0, 0, 10000.00, 9999, 2, 50000002, 2100.00, 21, 12100.00, 0, '2026-09-01 00:00:00', '2026-09-30 00:00:00');
-- 06/10/2026 MINUTA 0001-00000053 (asiento 12000071): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE OCTUBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 53, 72, 12000071, '2026-10-06 00:00:00', '2026-11-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE OCTUBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000053-FACTURA A 0003-00000110', 'SERVICIO DE ALMACENAJE OCTUBRE 2026', 3025000.00, 0.00, 12000071, '2026-10-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000053-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE OCTUBRE 2026', 0.00, 2500000.00, 12000071, '2026-10-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000053-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE OCTUBRE 2026', 0.00, 525000.00, 12000071, '2026-10-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 53), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000110', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000071 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 53), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000071 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 53), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000071 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 110, '2026-10-06 00:00:00', '2026-10-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 53), 12000071, '2026-10-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-10-06 00:00:00', 12000071, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-11-05 00:00:00', 'A', 3, 110, 'SERVICIO DE ALMACENAJE OCTUBRE 2026', 0.00, '2026-10-06 00:00:00');
-- 08/10/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 37
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (37, '2026-10-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3073400.00, -2540000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 37), 1, 'SERVICIO DE ALMACENAJE SEPTIEMBRE 2026', 'A-3-109', '2026-09-06 00:00:00', '2026-09-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 109 AND NroAsiento = 12000062 AND Importe = 3025000.00 AND DH = 1), 109, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 37), 2, 'RECUPERO DE FLETES SEPTIEMBRE', 'A-3-12', '2026-09-21 00:00:00', '2026-09-21 00:00:00', 48400.00, 0.00, 40000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 12 AND Prefijo = 3 AND Nro = 12 AND NroAsiento = 12000066 AND Importe = 48400.00 AND DH = 1), 12, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 109 AND NroAsiento = 12000062 AND Importe = 3025000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 12 AND Prefijo = 3 AND Nro = 12 AND NroAsiento = 12000066 AND Importe = 48400.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-10-08 00:00:00', 2, 1, 22, 22, 10000028, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3073400.00, 3073400.00, '2026-10-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 37), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 22), NULL, '2026-10-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '330', '110', '45120370', '2026-10-08 00:00:00', '2026-11-07 00:00:00', 3073400.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-22', 'RECIBO N°1-22', 0.00, 3073400.00, 10000028, '2026-10-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-22', 'RECIBO N°1-22', 3073400.00, 0.00, 10000028, '2026-10-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 22), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3073400.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000028 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3073400.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 22), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3073400.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000028 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3073400.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120370', '2026-10-08 00:00:00', '330');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-10-08 00:00:00', 10000028, 2, 3073400.00, 0, 0.00, 0.00, '2026-10-08 00:00:00', '', 1, 22, 1);
-- 10/10/2026 MINUTA 0001-00000054 (asiento 12000072): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA OCTUBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 54, 73, 12000072, '2026-10-10 00:00:00', '2026-10-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 168910.00, 168910.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA OCTUBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000054-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA OCTUBRE 2026', 133000.00, 0.00, 12000072, '2026-10-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000054-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA OCTUBRE 2026', 35910.00, 0.00, 12000072, '2026-10-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000054-FACTURA A 0012-00044010', 'ENERGIA ELECTRICA OCTUBRE 2026', 0.00, 168910.00, 12000072, '2026-10-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 54), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 133000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000072 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 133000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 54), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 35910.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000072 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 35910.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 54), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044010', 0.00, 168910.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000072 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 168910.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44010, '2026-10-10 00:00:00', '2026-10-01 00:00:00', 0, 0, 133000.00, 27.00, 35910.00, 0, 0, 0, 0, 0, 0, 0, 0, 168910.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 54), 12000072, '2026-10-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-10-10 00:00:00', 12000072, 11, 168910.00, 0, 133000.00, 27.00, '2026-10-20 00:00:00', 'A', 12, 44010, 'ENERGIA ELECTRICA OCTUBRE 2026', 0.00, '2026-10-10 00:00:00');
-- 12/10/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 38
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (38, '2026-10-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27100.00, -25000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 38), 1, 'CUOTAS SOCIALES-OCTUBRE 2026', '-1-52', '2026-10-05 00:00:00', '2026-10-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 52 AND NroAsiento = 12000070 AND Importe = 15000.00 AND DH = 1), 52, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 38), 2, 'LIQ.TELEFONO OCTUBRE-2026', 'B-9999-2', '2026-10-05 00:00:00', '2026-10-05 00:00:00', 12100.00, 0.00, 10000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 2 AND NroAsiento = 50000002 AND Importe = 12100.00 AND DH = 1), 2, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 52 AND NroAsiento = 12000070 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 2 AND NroAsiento = 50000002 AND Importe = 12100.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-10-12 00:00:00', 2, 1, 23, 23, 10000029, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27100.00, 27100.00, '2026-10-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 38), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-23', 'RECIBO N°1-23', 0.00, 27100.00, 10000029, '2026-10-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-23', 'RECIBO N°1-23', 27100.00, 0.00, 10000029, '2026-10-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 23), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 27100.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000029 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 27100.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 23), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 27100.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000029 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 27100.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-10-12 00:00:00', 10000029, 2, 27100.00, 0, 0.00, 0.00, '2026-10-12 00:00:00', '', 1, 23, 1);
-- 20/10/2026 ORDEN DE PAGO 0001-00000025 (asiento 12000073): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA OCTUBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 25, 74, 12000073, '2026-10-20 00:00:00', '2026-10-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 168910.00, 168910.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA OCTUBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000025-FACTURA A 0012-00044010', 'PAGO ENERGIA OCTUBRE 2026', 168910.00, 0.00, 12000073, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000025-CHEQUE 10000010', 'PAGO ENERGIA OCTUBRE 2026', 0.00, 168910.00, 12000073, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 25), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044010', 168910.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000073 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 168910.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 25), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000010', 0.00, 168910.00, '2026-10-20 00:00:00', '10000010', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000073 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 168910.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-10-20 00:00:00', '2026-10-20 00:00:00', 'ORDEN DE PAGO 0001-00000025', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA OCTUBRE 2026', '10000010', 0.00, 168910.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-10-20 00:00:00', 12000073, 1, 168910.00, 1, 168910.00, 0.00, '2026-10-20 00:00:00', '', 1, 25, 'PAGO ENERGIA OCTUBRE 2026', 0, 0.00, '2026-10-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 25), 0, '2026-10-20 00:00:00', 1, 0, NULL, NULL, '10000010', '2026-10-20 00:00:00', '2026-10-20 00:00:00', 168910.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/10/2026 Aplicación 39 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (39, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 301910.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 39), 1, 'ENERGIA ELECTRICA OCTUBRE 2026', 'A 12-44010', '2026-10-10 00:00:00', '2026-10-20 00:00:00', 0.00, 168910.00, 133000.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44010 AND NroAsiento = 12000072 AND Importe = 168910.00 AND DH = 0), 44010, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 39), 2, 'PAGO ENERGIA OCTUBRE 2026', '   25', '2026-10-20 00:00:00', '2026-10-20 00:00:00', 168910.00, 0.00, -168910.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 25 AND NroAsiento = 12000073 AND Importe = 168910.00 AND DH = 1), 25, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44010 AND NroAsiento = 12000072 AND Importe = 168910.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 25 AND NroAsiento = 12000073 AND Importe = 168910.00 AND DH = 1);
-- 20/10/2026 Aplicación 40 de comprobantes de AGROINSUMOS DEL SUR S.A., con la retención de ganancias del pago
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (40, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 3025000.00, 2500000.00, 45520.00, 0, 0, 2979480.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 40), 1, 'COMPRA DE INSUMOS SEPTIEMBRE 2026', 'A 5-2309', '2026-09-12 00:00:00', '2026-10-12 00:00:00', 0.00, 3025000.00, 2500000.00, 21.00, 4, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2309 AND NroAsiento = 12000064 AND Importe = 3025000.00 AND DH = 0), 2309, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-10-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 11 AND Prefijo = 5 AND Nro = 2309 AND NroAsiento = 12000064 AND Importe = 3025000.00 AND DH = 0);
INSERT INTO RGCtaCte (ClienteId, prefijo1, prefijo2, NroRetencion, fpago, ddjj, NroComprobante, MontoNeto, MontoGravado, MontoAcumulado, CodRegimen, BaseRegimen, pjeregimen, Diferencia, MontoRetencion, MontoRetAcum, MontoRetPracticada, AplicacionPagoId) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '000000', 2026, 1, '2026-10-20 00:00:00', '2026-10-01 00:00:00', 'A 5-2309', 3025000.00, 2500000.00, 2500000.00, 78, 224000.00, 2.00, 2276000.00, 45520.00, 45520.00, 45520.00, (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 40));
-- 20/10/2026 ORDEN DE PAGO 0001-00000026 (asiento 12000074): AGROINSUMOS DEL SUR S.A. - PAGO FACTURA A 0005-00002309
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota, AplicacionPagoId) VALUES (1, 1, 26, 75, 12000074, '2026-10-20 00:00:00', '2026-10-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'PAGO FACTURA A 0005-00002309', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 40));
UPDATE AplicacionesPago SET Tomado = 1 WHERE Nro = 40;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000026-FACTURA A 0005-00002309', 'PAGO FACTURA A 0005-00002309', 3025000.00, 0.00, 12000074, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010202'), '02010202', 'OP  0001-00000026-RETENCION GANANCIAS', 'PAGO FACTURA A 0005-00002309', 0.00, 45520.00, 12000074, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000026-CHEQUE 10000011', 'PAGO FACTURA A 0005-00002309', 0.00, 1500000.00, 12000074, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000026-CHEQUE 10000012', 'PAGO FACTURA A 0005-00002309', 0.00, 1479480.00, 12000074, '2026-10-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002309', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000074 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010202'), NULL, 'RETENCION GANANCIAS', 0.00, 45520.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000074 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010202') AND Debe = 0.00 AND Haber = 45520.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000011', 0.00, 1500000.00, '2026-10-20 00:00:00', '10000011', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000074 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 4, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000012', 0.00, 1479480.00, '2026-11-20 00:00:00', '10000012', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000074 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1479480.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-10-20 00:00:00', '2026-10-20 00:00:00', 'ORDEN DE PAGO 0001-00000026', '4-AGROINSUMOS DEL SUR S.A.', 'PAGO FACTURA A 0005-00002309', '10000011', 0.00, 1500000.00);
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-10-20 00:00:00', '2026-11-20 00:00:00', 'ORDEN DE PAGO 0001-00000026', '4-AGROINSUMOS DEL SUR S.A.', 'PAGO FACTURA A 0005-00002309', '10000012', 0.00, 1479480.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-10-20 00:00:00', 12000074, 1, 1500000.00, 1, 1500000.00, 0.00, '2026-10-20 00:00:00', '', 1, 26, 'PAGO FACTURA A 0005-00002309', 0, 0.00, '2026-10-20 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-10-20 00:00:00', 12000074, 1, 1479480.00, 1, 1479480.00, 0.00, '2026-11-20 00:00:00', '', 1, 26, 'PAGO FACTURA A 0005-00002309', 0, 0.00, '2026-10-20 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-10-20 00:00:00', 12000074, 1, 45520.00, 1, 45520.00, 0.00, '2026-10-20 00:00:00', '', 1, 26, 'PAGO FACTURA A 0005-00002309', 0, 0.00, '2026-10-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 0, '2026-10-20 00:00:00', 1, 0, NULL, NULL, '10000011', '2026-10-20 00:00:00', '2026-10-20 00:00:00', 1500000.00, NULL, 'AGROINSUMOS DEL SUR S.A.', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (2, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26), 0, '2026-10-20 00:00:00', 1, 0, NULL, NULL, '10000012', '2026-10-20 00:00:00', '2026-11-20 00:00:00', 1479480.00, NULL, 'AGROINSUMOS DEL SUR S.A.', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 25/10/2026 ORDEN DE PAGO 0001-00000027 (asiento 12000075): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS OCTUBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 27, 76, 12000075, '2026-10-25 00:00:00', '2026-10-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS OCTUBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000027-SUELDOS OCTUBRE 2026', 'SUELDOS OCTUBRE 2026', 1200000.00, 0.00, 12000075, '2026-10-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000027-TRANSFERENCIA', 'SUELDOS OCTUBRE 2026', 0.00, 1200000.00, 12000075, '2026-10-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 27), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS OCTUBRE 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000075 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 27), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000075 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-10-25 00:00:00', '2026-10-25 00:00:00', 'ORDEN DE PAGO 0001-00000027', '', 'SUELDOS OCTUBRE 2026', '', 0.00, 1200000.00);
-- 28/10/2026 MINUTA 0001-00000055 (asiento 12000076): GASTOS BANCARIOS OCTUBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 55, 77, 12000076, '2026-10-28 00:00:00', '2026-10-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS OCTUBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000055-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS OCTUBRE 2026', 18500.00, 0.00, 12000076, '2026-10-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000055-DEBITO BANCARIO', 'GASTOS BANCARIOS OCTUBRE 2026', 0.00, 18500.00, 12000076, '2026-10-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 55), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000076 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 55), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000076 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-10-28 00:00:00', '2026-10-28 00:00:00', 'MINUTA 0001-00000055', '', 'GASTOS BANCARIOS OCTUBRE 2026', '', 0.00, 18500.00);
-- 05/11/2026 MINUTA 0001-00000056 (asiento 12000077): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 56, 78, 12000077, '2026-11-05 00:00:00', '2026-11-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000056-NOVIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000077, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-11-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000056-NOVIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000077, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-11-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000056-NOVIEMBRE 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000077, '2026-11-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 56), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'NOVIEMBRE 2026', 15000.00, 0.00, '2026-11-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000077 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 56), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'NOVIEMBRE 2026', 15000.00, 0.00, '2026-11-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000077 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 56), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'NOVIEMBRE 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000077 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-11-05 00:00:00', 12000077, 3, 15000.00, 1, 15000.00, 0.00, '2026-11-15 00:00:00', ' ', 1, 56, 'CUOTAS SOCIALES-NOVIEMBRE 2026', 0, 0.00, '2026-11-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-05 00:00:00', 12000077, 3, 15000.00, 1, 15000.00, 0.00, '2026-11-15 00:00:00', ' ', 1, 56, 'CUOTAS SOCIALES-NOVIEMBRE 2026', 0, 0.00, '2026-11-05 00:00:00');
-- Liquidación de teléfonos de octubre, emitida el 05/11/2026
INSERT INTO LiquidacionesTelefono (Periodo, FEmision, FVto, FCierre) VALUES ('2026-10-01 00:00:00', '2026-11-05 00:00:00', '2026-11-20 00:00:00', '2026-10-31 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000003', '', 14157.00, 0.00, 50000003, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000003', '', 0.00, 2457.00, 50000003, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000003', '', 0.00, 11700.00, 50000003, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-11-05 00:00:00', 50000003, 51, 14157.00, 1, 11700.00, 21.00, '2026-11-20 00:00:00', 'B', 9999, 3, 'LIQ.TELEFONO NOVIEMBRE-2026', 14157.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 51, '2026-11-05 00:00:00', '2026-11-05 00:00:00', '2026-11-05 00:00:00', 'B', 9999, 3, 0, 11700.00, 2457.00, 21, 14157.00, 50000003);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-10-01 00:00:00'), 1, 1, 8000.00, 388.00, 300.00, 25.00, 88.00, 10200.00, 1500.00, 0, 0, 11700.00, 9999, 3, 50000003, 2457.00, 21, 14157.00, 0, '2026-10-01 00:00:00', '2026-10-31 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000004', '', 12100.00, 0.00, 50000004, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000004', '', 0.00, 2100.00, 50000004, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000004', '', 0.00, 10000.00, 50000004, '2026-11-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-05 00:00:00', 50000004, 51, 12100.00, 1, 10000.00, 21.00, '2026-11-20 00:00:00', 'B', 9999, 4, 'LIQ.TELEFONO NOVIEMBRE-2026', 12100.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 51, '2026-11-05 00:00:00', '2026-11-05 00:00:00', '2026-11-05 00:00:00', 'B', 9999, 4, 0, 10000.00, 2100.00, 21, 12100.00, 50000004);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-10-01 00:00:00'), 2, 2, 8000.00, 296.00, 300.00, 25.00, -4.00, 8000.00, 2000.00, 0, 0, 10000.00, 9999, 4, 50000004, 2100.00, 21, 12100.00, 0, '2026-10-01 00:00:00', '2026-10-31 00:00:00');
-- 06/11/2026 MINUTA 0001-00000057 (asiento 12000078): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 57, 79, 12000078, '2026-11-06 00:00:00', '2026-12-06 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000057-FACTURA A 0003-00000111', 'SERVICIO DE ALMACENAJE NOVIEMBRE 2026', 3025000.00, 0.00, 12000078, '2026-11-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000057-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE NOVIEMBRE 2026', 0.00, 2500000.00, 12000078, '2026-11-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000057-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE NOVIEMBRE 2026', 0.00, 525000.00, 12000078, '2026-11-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 57), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000111', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000078 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 57), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000078 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 57), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000078 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 111, '2026-11-06 00:00:00', '2026-11-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 57), 12000078, '2026-11-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-11-06 00:00:00', 12000078, 11, 3025000.00, 1, 2500000.00, 21.00, '2026-12-06 00:00:00', 'A', 3, 111, 'SERVICIO DE ALMACENAJE NOVIEMBRE 2026', 0.00, '2026-11-06 00:00:00');
-- 08/11/2026 Cobranza de O'HIGGINS HNOS. S.R.L. en la cuenta corriente, con su aplicación 41
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (41, '2026-11-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, -2500000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 41), 1, 'SERVICIO DE ALMACENAJE OCTUBRE 2026', 'A-3-110', '2026-10-06 00:00:00', '2026-10-06 00:00:00', 3025000.00, 0.00, 2500000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 110 AND NroAsiento = 12000071 AND Importe = 3025000.00 AND DH = 1), 110, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-11-08 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3) AND TipoComprobanteId = 11 AND Prefijo = 3 AND Nro = 110 AND NroAsiento = 12000071 AND Importe = 3025000.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-11-08 00:00:00', 2, 1, 24, 24, 10000030, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 3025000.00, 3025000.00, '2026-11-08 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 41), 1);
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 24), NULL, '2026-11-08 00:00:00', 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '014', '111', '45120407', '2026-11-08 00:00:00', '2026-12-08 00:00:00', 3025000.00, '30-70123456-8', 'O''HIGGINS HNOS. S.R.L.', NULL, NULL, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECIBO N°1-24', 'RECIBO N°1-24', 0.00, 3025000.00, 10000030, '2026-11-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), '01010103', 'RECIBO N°1-24', 'RECIBO N°1-24', 3025000.00, 0.00, 10000030, '2026-11-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 24), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 1, 0.00, 3025000.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000030 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 24), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103'), 2, 3025000.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000030 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010103') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)), '45120407', '2026-11-08 00:00:00', '014');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-11-08 00:00:00', 10000030, 2, 3025000.00, 0, 0.00, 0.00, '2026-11-08 00:00:00', '', 1, 24, 1);
-- 10/11/2026 MINUTA 0001-00000058 (asiento 12000079): EMPRESA PROVINCIAL DE LA ENERGIA - ENERGIA ELECTRICA NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 58, 80, 12000079, '2026-11-10 00:00:00', '2026-11-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 170815.00, 170815.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'ENERGIA ELECTRICA NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), '05010103', 'MTA 0001-00000058-ENERGIA ELECTRICA', 'ENERGIA ELECTRICA NOVIEMBRE 2026', 134500.00, 0.00, 12000079, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000058-IVA CREDITO FISCAL', 'ENERGIA ELECTRICA NOVIEMBRE 2026', 36315.00, 0.00, 12000079, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000058-FACTURA A 0012-00044011', 'ENERGIA ELECTRICA NOVIEMBRE 2026', 0.00, 170815.00, 12000079, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 58), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103'), NULL, 'ENERGIA ELECTRICA', 134500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000079 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010103') AND Debe = 134500.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 58), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 36315.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000079 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 36315.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 58), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044011', 0.00, 170815.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000079 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 170815.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'EMPRESA PROVINCIAL DE LA ENERGIA', '30-99903208-3', '921-000452-0', 11, 'A', 12, 44011, '2026-11-10 00:00:00', '2026-11-01 00:00:00', 0, 0, 134500.00, 27.00, 36315.00, 0, 0, 0, 0, 0, 0, 0, 0, 170815.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 58), 12000079, '2026-11-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-11-10 00:00:00', 12000079, 11, 170815.00, 0, 134500.00, 27.00, '2026-11-20 00:00:00', 'A', 12, 44011, 'ENERGIA ELECTRICA NOVIEMBRE 2026', 0.00, '2026-11-10 00:00:00');
-- 12/11/2026 MINUTA 0001-00000059 (asiento 12000080): AGROINSUMOS DEL SUR S.A. - COMPRA DE INSUMOS NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 59, 81, 12000080, '2026-11-12 00:00:00', '2026-12-12 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'COMPRA DE INSUMOS NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'MTA 0001-00000059-INSUMOS', 'COMPRA DE INSUMOS NOVIEMBRE 2026', 2500000.00, 0.00, 12000080, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'MTA 0001-00000059-IVA CREDITO FISCAL', 'COMPRA DE INSUMOS NOVIEMBRE 2026', 525000.00, 0.00, 12000080, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'MTA 0001-00000059-FACTURA A 0005-00002311', 'COMPRA DE INSUMOS NOVIEMBRE 2026', 0.00, 3025000.00, 12000080, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 59), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), NULL, 'INSUMOS', 2500000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000080 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110') AND Debe = 2500000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 59), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), NULL, 'IVA CREDITO FISCAL', 525000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000080 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202') AND Debe = 525000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 59), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0005-00002311', 0.00, 3025000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000080 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 0.00 AND Haber = 3025000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), 'AGROINSUMOS DEL SUR S.A.', '30-71555444-1', '921-650987-2', 11, 'A', 5, 2311, '2026-11-12 00:00:00', '2026-11-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 59), 12000080, '2026-11-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), '2026-11-12 00:00:00', 12000080, 11, 3025000.00, 0, 2500000.00, 21.00, '2026-12-12 00:00:00', 'A', 5, 2311, 'COMPRA DE INSUMOS NOVIEMBRE 2026', 0.00, '2026-11-12 00:00:00');
-- 12/11/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 42
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (42, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27100.00, -25000.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 42), 1, 'CUOTAS SOCIALES-NOVIEMBRE 2026', '-1-56', '2026-11-05 00:00:00', '2026-11-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 56 AND NroAsiento = 12000077 AND Importe = 15000.00 AND DH = 1), 56, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 42), 2, 'LIQ.TELEFONO NOVIEMBRE-2026', 'B-9999-4', '2026-11-05 00:00:00', '2026-11-05 00:00:00', 12100.00, 0.00, 10000.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 4 AND NroAsiento = 50000004 AND Importe = 12100.00 AND DH = 1), 4, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-11-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 56 AND NroAsiento = 12000077 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-11-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 4 AND NroAsiento = 50000004 AND Importe = 12100.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-11-12 00:00:00', 2, 1, 25, 25, 10000031, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27100.00, 27100.00, '2026-11-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 42), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-25', 'RECIBO N°1-25', 0.00, 27100.00, 10000031, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-25', 'RECIBO N°1-25', 27100.00, 0.00, 10000031, '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 25), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 27100.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000031 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 27100.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 25), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 27100.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000031 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 27100.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-12 00:00:00', 10000031, 2, 27100.00, 0, 0.00, 0.00, '2026-11-12 00:00:00', '', 1, 25, 1);
-- 20/11/2026 ORDEN DE PAGO 0001-00000028 (asiento 12000081): EMPRESA PROVINCIAL DE LA ENERGIA - PAGO ENERGIA NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (1, 1, 28, 82, 12000081, '2026-11-20 00:00:00', '2026-11-20 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), 170815.00, 170815.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 'PAGO ENERGIA NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'OP  0001-00000028-FACTURA A 0012-00044011', 'PAGO ENERGIA NOVIEMBRE 2026', 170815.00, 0.00, 12000081, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000028-CHEQUE 10000013', 'PAGO ENERGIA NOVIEMBRE 2026', 0.00, 170815.00, 12000081, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 28), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), NULL, 'FACTURA A 0012-00044011', 170815.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000081 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101') AND Debe = 170815.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 28), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'CHEQUE 10000013', 0.00, 170815.00, '2026-11-20 00:00:00', '10000013', NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000081 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 170815.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6)));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 'ORDEN DE PAGO 0001-00000028', '6-EMPRESA PROVINCIAL DE LA ENERGIA', 'PAGO ENERGIA NOVIEMBRE 2026', '10000013', 0.00, 170815.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), '2026-11-20 00:00:00', 12000081, 1, 170815.00, 1, 170815.00, 0.00, '2026-11-20 00:00:00', '', 1, 28, 'PAGO ENERGIA NOVIEMBRE 2026', 0, 0.00, '2026-11-20 00:00:00');
INSERT INTO CarteraCheques (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, titular, ParaDepositar, CuentaContableId, borrado) VALUES (1, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 28), 0, '2026-11-20 00:00:00', 1, 0, NULL, NULL, '10000013', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 170815.00, NULL, 'EMPRESA PROVINCIAL DE LA ENERGIA', NULL, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 0);
-- 20/11/2026 Aplicación 43 de comprobantes de EMPRESA PROVINCIAL DE LA ENERGIA
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (43, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6), 0.00, 305315.00, 0.00, 0, 0, 0.00, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 43), 1, 'ENERGIA ELECTRICA NOVIEMBRE 2026', 'A 12-44011', '2026-11-10 00:00:00', '2026-11-20 00:00:00', 0.00, 170815.00, 134500.00, 27.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44011 AND NroAsiento = 12000079 AND Importe = 170815.00 AND DH = 0), 44011, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 43), 2, 'PAGO ENERGIA NOVIEMBRE 2026', '   28', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 170815.00, 0.00, -170815.00, 0.00, 6, (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000081 AND Importe = 170815.00 AND DH = 1), 28, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-11-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 11 AND Prefijo = 12 AND Nro = 44011 AND NroAsiento = 12000079 AND Importe = 170815.00 AND DH = 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-11-20 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 6) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 28 AND NroAsiento = 12000081 AND Importe = 170815.00 AND DH = 1);
-- 25/11/2026 ORDEN DE PAGO 0001-00000029 (asiento 12000082): PERSONAL EN RELACION DE DEPENDENCIA - SUELDOS NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Encabezado, Nota) VALUES (1, 1, 29, 83, 12000082, '2026-11-25 00:00:00', '2026-11-25 00:00:00', NULL, 1200000.00, 1200000.00, 0, 'PERSONAL EN RELACION DE DEPENDENCIA', 'SUELDOS NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), '05010101', 'OP  0001-00000029-SUELDOS NOVIEMBRE 2026', 'SUELDOS NOVIEMBRE 2026', 1200000.00, 0.00, 12000082, '2026-11-25 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'OP  0001-00000029-TRANSFERENCIA', 'SUELDOS NOVIEMBRE 2026', 0.00, 1200000.00, 12000082, '2026-11-25 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 29), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101'), NULL, 'SUELDOS NOVIEMBRE 2026', 1200000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000082 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010101') AND Debe = 1200000.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 29), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'TRANSFERENCIA', 0.00, 1200000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000082 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 1200000.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-11-25 00:00:00', '2026-11-25 00:00:00', 'ORDEN DE PAGO 0001-00000029', '', 'SUELDOS NOVIEMBRE 2026', '', 0.00, 1200000.00);
-- 28/11/2026 MINUTA 0001-00000060 (asiento 12000083): GASTOS BANCARIOS NOVIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 60, 84, 12000083, '2026-11-28 00:00:00', '2026-11-28 00:00:00', NULL, 18500.00, 18500.00, 0, 'GASTOS BANCARIOS NOVIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), '05010102', 'MTA 0001-00000060-COMISIONES Y MANTENIMIENTO', 'GASTOS BANCARIOS NOVIEMBRE 2026', 18500.00, 0.00, 12000083, '2026-11-28 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'MTA 0001-00000060-DEBITO BANCARIO', 'GASTOS BANCARIOS NOVIEMBRE 2026', 0.00, 18500.00, 12000083, '2026-11-28 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 60), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102'), NULL, 'COMISIONES Y MANTENIMIENTO', 18500.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000083 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010102') AND Debe = 18500.00 AND Haber = 0.00 AND ClienteId = 0)),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 60), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), NULL, 'DEBITO BANCARIO', 0.00, 18500.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000083 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 0.00 AND Haber = 18500.00 AND ClienteId = 0));
INSERT INTO PlanillaBanco (ImpCaja, Banco, Fecha, Fvto, Comprobante, Cliente, Nota, NroCheque, Debe, Haber) VALUES ('2', 'BANCO NACION CUENTA CORRIENTE', '2026-11-28 00:00:00', '2026-11-28 00:00:00', 'MINUTA 0001-00000060', '', 'GASTOS BANCARIOS NOVIEMBRE 2026', '', 0.00, 18500.00);
-- 05/12/2026 MINUTA 0001-00000061 (asiento 12000084): CUOTAS SOCIALES
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 61, 85, 12000084, '2026-12-05 00:00:00', '2026-12-05 00:00:00', NULL, 30000.00, 30000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000061-DICIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000084, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-12-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000061-DICIEMBRE 2026', 'CUOTAS SOCIALES', 15000.00, 0.00, 12000084, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-12-15 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000061-DICIEMBRE 2026', 'CUOTAS SOCIALES', 0.00, 30000.00, 12000084, '2026-12-05 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 61), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'DICIEMBRE 2026', 15000.00, 0.00, '2026-12-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000084 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 61), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'DICIEMBRE 2026', 15000.00, 0.00, '2026-12-15 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000084 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 15000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 61), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'DICIEMBRE 2026', 0.00, 30000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000084 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 30000.00 AND ClienteId = 0));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-05 00:00:00', 12000084, 3, 15000.00, 1, 15000.00, 0.00, '2026-12-15 00:00:00', ' ', 1, 61, 'CUOTAS SOCIALES-DICIEMBRE 2026', 0, 0.00, '2026-12-05 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-05 00:00:00', 12000084, 3, 15000.00, 1, 15000.00, 0.00, '2026-12-15 00:00:00', ' ', 1, 61, 'CUOTAS SOCIALES-DICIEMBRE 2026', 0, 0.00, '2026-12-05 00:00:00');
-- Liquidación de teléfonos de noviembre, emitida el 05/12/2026
INSERT INTO LiquidacionesTelefono (Periodo, FEmision, FVto, FCierre) VALUES ('2026-11-01 00:00:00', '2026-12-05 00:00:00', '2026-12-20 00:00:00', '2026-11-30 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000005', '', 12826.00, 0.00, 50000005, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000005', '', 0.00, 2226.00, 50000005, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000005', '', 0.00, 10600.00, 50000005, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-05 00:00:00', 50000005, 51, 12826.00, 1, 10600.00, 21.00, '2026-12-20 00:00:00', 'B', 9999, 5, 'LIQ.TELEFONO DICIEMBRE-2026', 12826.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 51, '2026-12-05 00:00:00', '2026-12-05 00:00:00', '2026-12-05 00:00:00', 'B', 9999, 5, 0, 10600.00, 2226.00, 21, 12826.00, 50000005);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-11-01 00:00:00'), 1, 1, 8000.00, 344.00, 300.00, 25.00, 44.00, 9100.00, 1500.00, 0, 0, 10600.00, 9999, 5, 50000005, 2226.00, 21, 12826.00, 0, '2026-11-01 00:00:00', '2026-11-30 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIQ. TELEFONO FAC B9999-00000006', '', 12463.00, 0.00, 50000006, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'LIQ. TELEFONO FAC B9999-00000006', '', 0.00, 2163.00, 50000006, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010111'), '04010111', 'LIQ. TELEFONO FAC B9999-00000006', '', 0.00, 10300.00, 50000006, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-05 00:00:00', 50000006, 51, 12463.00, 1, 10300.00, 21.00, '2026-12-20 00:00:00', 'B', 9999, 6, 'LIQ.TELEFONO DICIEMBRE-2026', 12463.00);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 51, '2026-12-05 00:00:00', '2026-12-05 00:00:00', '2026-12-05 00:00:00', 'B', 9999, 6, 0, 10300.00, 2163.00, 21, 12463.00, 50000006);
INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Abono, Consumo, MinLibres, PrecioEcxendete, Excedente, Subtotal, Datos, MontoPlan, Intereses, Total, Prefijo, NroFac, NroAsiento, IvaInsc, PjeIva, MontoTotal, Redondeo, FechaPerDesde, FechaPerHasta) VALUES ((SELECT LiquidacionTelefonoId FROM LiquidacionesTelefono WHERE Periodo = '2026-11-01 00:00:00'), 2, 2, 8000.00, 312.00, 300.00, 25.00, 12.00, 8300.00, 2000.00, 0, 0, 10300.00, 9999, 6, 50000006, 2163.00, 21, 12463.00, 0, '2026-11-01 00:00:00', '2026-11-30 00:00:00');
-- 06/12/2026 MINUTA 0001-00000062 (asiento 12000085): O'HIGGINS HNOS. S.R.L. - SERVICIO DE ALMACENAJE DICIEMBRE 2026
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, ClienteId, Nota) VALUES (3, 1, 62, 86, 12000085, '2026-12-06 00:00:00', '2027-01-05 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), 3025000.00, 3025000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'SERVICIO DE ALMACENAJE DICIEMBRE 2026');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'MTA 0001-00000062-FACTURA A 0003-00000112', 'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 3025000.00, 0.00, 12000085, '2026-12-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'MTA 0001-00000062-SERVICIO DE ALMACENAJE', 'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 0.00, 2500000.00, 12000085, '2026-12-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'MTA 0001-00000062-IVA DEBITO FISCAL', 'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 0.00, 525000.00, 12000085, '2026-12-06 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 62), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), NULL, 'FACTURA A 0003-00000112', 3025000.00, 0.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000085 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210') AND Debe = 3025000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 62), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), NULL, 'SERVICIO DE ALMACENAJE', 0.00, 2500000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000085 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102') AND Debe = 0.00 AND Haber = 2500000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 62), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), NULL, 'IVA DEBITO FISCAL', 0.00, 525000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000085 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201') AND Debe = 0.00 AND Haber = 525000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3)));
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, MovCajaId, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 3, 112, '2026-12-06 00:00:00', '2026-12-01 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 0, 0, 0, 0, 0, 3025000.00, 0, (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 62), 12000085, '2026-12-06 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-06 00:00:00', 12000085, 11, 3025000.00, 1, 2500000.00, 21.00, '2027-01-05 00:00:00', 'A', 3, 112, 'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 0.00, '2026-12-06 00:00:00');
-- 12/12/2026 Cobranza de FERNANDEZ MARIA LAURA en la cuenta corriente, con su aplicación 44
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (44, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27463.00, -25300.00, 0, 0, 0, 0, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 44), 1, 'CUOTAS SOCIALES-DICIEMBRE 2026', '-1-61', '2026-12-05 00:00:00', '2026-12-05 00:00:00', 15000.00, 0.00, 15000.00, 0.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 61 AND NroAsiento = 12000084 AND Importe = 15000.00 AND DH = 1), 61, 0);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) VALUES ((SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 44), 2, 'LIQ.TELEFONO DICIEMBRE-2026', 'B-9999-6', '2026-12-05 00:00:00', '2026-12-05 00:00:00', 12463.00, 0.00, 10300.00, 21.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 6 AND NroAsiento = 50000006 AND Importe = 12463.00 AND DH = 1), 6, 0);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-12-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 61 AND NroAsiento = 12000084 AND Importe = 15000.00 AND DH = 1);
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-12-12 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2) AND TipoComprobanteId = 51 AND Prefijo = 9999 AND Nro = 6 AND NroAsiento = 50000006 AND Importe = 12463.00 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, MonedaId) VALUES ('2026-12-12 00:00:00', 2, 1, 26, 26, 10000032, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 27463.00, 27463.00, '2026-12-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 44), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-26', 'RECIBO N°1-26', 0.00, 27463.00, 10000032, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'RECIBO N°1-26', 'RECIBO N°1-26', 27463.00, 0.00, 10000032, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, AsientoId, NroCheque, Fvto, BancoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 26), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 27463.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000032 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 27463.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 26), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), 2, 27463.00, 0.00, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 10000032 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Debe = 27463.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)), NULL, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-12 00:00:00', 10000032, 2, 27463.00, 0, 0.00, 0.00, '2026-12-12 00:00:00', '', 1, 26, 1);

-- paso 3 demostracion
-- Los números que siguen al año de trabajo: la chequera del banco, las facturas del servicio de teléfonos y las
-- notas de intereses.
UPDATE PlanCuentas SET NroCheque = 10000014 WHERE Codigo = '01010102';
UPDATE SV_Servicios SET Prefijo = 12, nrofacb = 7 WHERE ServicioId = 1;
UPDATE Parametros SET NDAInteres = 1;

-- paso 4 demostracion
-- Los fletes de granos: las especies, una cuenta de fletes de maíz que trabaja con cartas de porte
-- ("F02", la especie 2), un transportista (cuenta 20) con dos camiones, dos establecimientos de origen
-- y los vales de acarreo de sus cartas de porte: cuatro de diciembre sin pagar (tres de maíz y uno de
-- soja) y uno de noviembre ya pagado. Tesorería > Carga de Movimientos, una orden de pago al
-- transportista con la cuenta de fletes en la imputación, los lista.
INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre, SaldoLibroMov) VALUES
  (1, 'TRIGO PAN', 0), (2, 'MAIZ', 0), (3, 'SOJA', 0), (4, 'GIRASOL', 0), (5, 'SORGO GRANIFERO', 0);
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('05010120', 'FLETES DE MAIZ', '04', '05010100', 'F02', '0050', 0, '', '', 6, NULL, 0);
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 20, 'TRANSPORTES DEL SUR S.R.L.', CategoriaId, 'RUTA 33 KM 7', 0, '2170', 'CASILDA', 80, '', '30-71234567-1',
    '(03464) 42-2210', 'fletes@example.com', '2021-04-12 00:00:00', '2021-04-12 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 1, 1, 3, 1,
    '921-734512-6', 921, 1, 217, 94, 1, 'TDS'
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 2),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2) WHERE NroCtaCte = 20;
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'AE512RT', 'AE513RT', 3, 'R 450', 'SOSA RAMON ALBERTO', '20-25987654-1', '30-71234567-1', 0, 'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 20;
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'AF077PK', 'AF078PK', 1, 'ACTROS 2042', 'LEDESMA CARLOS DANIEL', '20-30456788-1', '30-71234567-1', 0, 'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 20;
INSERT INTO ClientesCampos (ClienteId, Nombre, CalleRuta, Nro, CodPostal, ONCCALocalidadId, NroEstablecimiento, KmaPlanta, cuit,
  EsDomicilioFiscal, baja, borrado)
  SELECT ClienteId, 'ESTABLECIMIENTO LA ESPERANZA', 'RUTA 33 KM 21', 0, '2170', 21405, '821405001', 35, '30-70123456-8', 0, 0, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO ClientesCampos (ClienteId, Nombre, CalleRuta, Nro, CodPostal, ONCCALocalidadId, NroEstablecimiento, KmaPlanta, cuit,
  EsDomicilioFiscal, baja, borrado)
  SELECT ClienteId, 'CAMPO EL CARDAL', 'RUTA 9 KM 443', 0, '2580', 30410, '330410007', 120, '20-12345678-6', 0, 0, 0
  FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, FVale, FPagoVale,
  RemitenteId, ProductorId, TransportistaId, ProcedCampoId, ClienteCamionId, KM, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, Tarifa, TarifaVale, NroVale, ImporteVale, valeimpreso, CPAsociadaId, NroFacVale)
  SELECT 2, 1, 1188, 0, '2025/2026', 2, '2026-11-18 00:00:00', '2026-11-18 00:00:00', '2026-11-18 00:00:00', '2026-11-25 00:00:00',
    p.ClienteId, p.ClienteId, t.ClienteId, cc.ClienteCampoId, cm.ClienteCamionId, 35, 44400, 15000, 29400, 29400, 29400,
    38500, 38500, 4987, 1131900.00, 1, 1, 'A 0003-00000415'
  FROM Clientes p, Clientes t, ClientesCampos cc, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND t.NroCtaCte = 20 AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA' AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, FVale,
  RemitenteId, ProductorId, TransportistaId, ProcedCampoId, ClienteCamionId, KM, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, Tarifa, TarifaVale, NroVale, ImporteVale, valeimpreso)
  SELECT 2, 1, 1201, 0, '2025/2026', 2, '2026-12-02 00:00:00', '2026-12-02 00:00:00', '2026-12-02 00:00:00',
    p.ClienteId, p.ClienteId, t.ClienteId, cc.ClienteCampoId, cm.ClienteCamionId, 35, 44850, 15000, 29850, 29850, 29850,
    38500, 38500, 5001, 1149225.00, 1
  FROM Clientes p, Clientes t, ClientesCampos cc, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND t.NroCtaCte = 20 AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA' AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, FVale,
  RemitenteId, ProductorId, TransportistaId, ProcedCampoId, ClienteCamionId, KM, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, Tarifa, TarifaVale, NroVale, ImporteVale, valeimpreso)
  SELECT 2, 1, 1202, 0, '2025/2026', 2, '2026-12-04 00:00:00', '2026-12-04 00:00:00', '2026-12-04 00:00:00',
    p.ClienteId, p.ClienteId, t.ClienteId, cc.ClienteCampoId, cm.ClienteCamionId, 35, 45320, 15200, 30120, 30120, 30120,
    38500, 38500, 5002, 1159620.00, 1
  FROM Clientes p, Clientes t, ClientesCampos cc, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND t.NroCtaCte = 20 AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA' AND cm.ChasisDominio = 'AF077PK';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, FVale,
  RemitenteId, ProductorId, TransportistaId, ProcedCampoId, ClienteCamionId, KM, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, Tarifa, TarifaVale, NroVale, ImporteVale, valeimpreso)
  SELECT 2, 1, 1203, 0, '2025/2026', 2, '2026-12-09 00:00:00', '2026-12-09 00:00:00', '2026-12-09 00:00:00',
    p.ClienteId, p.ClienteId, t.ClienteId, cc.ClienteCampoId, cm.ClienteCamionId, 120, 43760, 15000, 28760, 28760, 28760,
    45200, 45200, 5003, 1299952.00, 1
  FROM Clientes p, Clientes t, ClientesCampos cc, ClientesCamiones cm
  WHERE p.NroCtaCte = 1 AND t.NroCtaCte = 20 AND cc.Nombre = 'CAMPO EL CARDAL' AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, FVale,
  RemitenteId, ProductorId, TransportistaId, ProcedCampoId, ClienteCamionId, KM, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, Tarifa, TarifaVale, NroVale, ImporteVale, valeimpreso)
  SELECT 2, 1, 1204, 0, '2025/2026', 3, '2026-12-11 00:00:00', '2026-12-11 00:00:00', '2026-12-11 00:00:00',
    p.ClienteId, p.ClienteId, t.ClienteId, cc.ClienteCampoId, cm.ClienteCamionId, 35, 46240, 15200, 31040, 31040, 31040,
    38500, 38500, 5004, 1195040.00, 1
  FROM Clientes p, Clientes t, ClientesCampos cc, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND t.NroCtaCte = 20 AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA' AND cm.ChasisDominio = 'AF077PK';

-- paso 5 demostracion
-- El catálogo de artículos: veinticuatro artículos de las cuatro secciones (la de repuestos, en
-- dólares a 1050 pesos) con sus códigos del proveedor y de barras, sus precios en las tres
-- sublistas y su stock en los dos depósitos; uno dado de baja y uno reemplazado por otro ("USE").
-- Los códigos de artículo van del 1001 al 1024.
UPDATE monedas SET cotizacion = 1050 WHERE monedaid = 2;
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('REPUESTOS', 4, 'A', 2, 0);
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'REPUESTOS DE TRACTOR', Seccionid, 40, 'A', 2, 0 FROM Seccion WHERE Codigo = 4;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'FILTROS', LineaArtid, seccionid, 1, 0 FROM LineaArt WHERE Codigo = 40;
INSERT INTO RubroArt (Nombre, LineaArtId, seccionid, Codigo, borrado) SELECT 'CORREAS', LineaArtid, seccionid, 2, 0 FROM LineaArt WHERE Codigo = 40;
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1001, 'MARTILLO CARPINTERO 500 GR', 'HM-500', '7790001000012', '7790001000111', NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 8500, 'Mango de madera', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1002, 'DESTORNILLADOR PHILLIPS 6 X 150', 'DP-6150', '7790001000029', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 2300, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1003, 'PINZA UNIVERSAL 8 PULGADAS', 'PU-8', '7790001000036', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 3900, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1004, 'LLAVE COMBINADA 13 MM', 'LC-13', '7790001000043', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 2100, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1005, 'TALADRO PERCUTOR 650 W', 'TP-650', '7790001000050', '7790001000500', '7790001000517', '7790001000524', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), NULL, NULL, NULL, 3, 65000, 'Garantia 12 meses', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1006, 'AMOLADORA ANGULAR 115 MM 850 W', 'AA-115', '7790001000067', '7790001000609', NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), NULL, NULL, NULL, 3, 72000, 'Garantia 12 meses', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1007, 'BULON CABEZA HEXAGONAL 1/2 X 2', 'BH-12-2', '7790001000074', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 11),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 11 AND r.Codigo = 1), NULL, NULL, NULL, 3, 180, 'Venta por unidad', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1008, 'BULON CABEZA HEXAGONAL 3/8 X 1 1/2', 'BH-38-112', '7790001000081', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 11),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 11 AND r.Codigo = 1), NULL, NULL, NULL, 3, 120, 'Venta por unidad', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1009, 'TUERCA HEXAGONAL 1/2', 'TH-12', '7790001000098', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 11),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 11 AND r.Codigo = 2), NULL, NULL, NULL, 3, 45, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1010, 'ARANDELA PLANA 1/2', 'AP-12', '7790001000104', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 11),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 11 AND r.Codigo = 2), NULL, NULL, NULL, 3, 20, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1011, 'GLIFOSATO 48 % BIDON 20 LT', 'GLI-48-20', '7791002000019', '7791002000118', NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 20),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 20 AND r.Codigo = 1), NULL, NULL, (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 4), 3, 98000, 'Banda verde', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1012, 'GLIFOSATO 66,2 % BIDON 20 LT', 'GLI-66-20', '7791002000026', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 20),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 20 AND r.Codigo = 1), NULL, NULL, (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 4), 3, 125000, 'Banda verde', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1013, '2,4-D AMINA 60 % BIDON 20 LT', '24D-60-20', '7791002000033', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 20),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 20 AND r.Codigo = 2), NULL, NULL, (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 4), 3, 76000, 'Banda amarilla', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1014, 'UREA GRANULADA BOLSA 50 KG', 'UR-50', '7791002000040', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 21),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 21 AND r.Codigo = 1), NULL, NULL, (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 4), 2, 42000, '46 % de nitrogeno', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1015, 'FOSFATO MONOAMONICO BOLSA 50 KG', 'MAP-50', '7791002000057', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 21),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 21 AND r.Codigo = 2), NULL, NULL, (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 4), 2, 61000, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1016, 'ACEITE MOTOR 15W40 BIDON 4 LT', 'AM-1540-4', '7792003000018', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 3), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 30),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 30 AND r.Codigo = 1), NULL, NULL, NULL, 3, 23000, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1017, 'ACEITE MOTOR 15W40 TAMBOR 205 LT', 'AM-1540-205', '7792003000025', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 3), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 30),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 30 AND r.Codigo = 1), NULL, NULL, NULL, 3, 980000, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1018, 'ACEITE HIDRAULICO 68 BIDON 20 LT', 'AH-68-20', '7792003000032', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 3), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 30),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 30 AND r.Codigo = 2), NULL, NULL, NULL, 3, 88000, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1019, 'FILTRO DE ACEITE MOTOR 5090E', 'RE504836', '7793004000017', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 4), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 40),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 40 AND r.Codigo = 1), (SELECT MIN(MarcaId) FROM OT_Marcas WHERE Codigo = 1), (SELECT MIN(m.ModeloId) FROM OT_Modelos m INNER JOIN OT_Marcas k ON m.marcaid = k.MarcaId WHERE k.Codigo = 1 AND m.Codigo = 1), NULL, 3, 28, 'Precio en dolares', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1020, 'FILTRO DE COMBUSTIBLE TD5.90', '84565867', '7793004000024', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 4), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 40),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 40 AND r.Codigo = 1), (SELECT MIN(MarcaId) FROM OT_Marcas WHERE Codigo = 2), (SELECT MIN(m.ModeloId) FROM OT_Modelos m INNER JOIN OT_Marcas k ON m.marcaid = k.MarcaId WHERE k.Codigo = 2 AND m.Codigo = 1), NULL, 3, 35, 'Precio en dolares', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1021, 'CORREA DE ALTERNADOR MF 4283', '3712419M1', '7793004000031', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 4), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 40),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 40 AND r.Codigo = 2), (SELECT MIN(MarcaId) FROM OT_Marcas WHERE Codigo = 3), (SELECT MIN(m.ModeloId) FROM OT_Modelos m INNER JOIN OT_Marcas k ON m.marcaid = k.MarcaId WHERE k.Codigo = 3 AND m.Codigo = 1), NULL, 3, 22, 'Precio en dolares', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1022, 'PINZA PICO DE LORO 10 PULGADAS', 'PL-10', '7790001000142', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 5200, 'Discontinuado', 'B', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1023, 'LLAVE COMBINADA 17 MM USE LC-17N', 'LC-17', '7790001000128', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 2600, 'Reemplazada por la cromada', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, codbarra1, codbarra2, codbarra3, seccionid, lineaartid, rubroartid, marcaid, modeloid, proveedorid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (1024, 'LLAVE COMBINADA CROMADA 17 MM', 'LC-17N', '7790001000135', NULL, NULL, NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 1), NULL, NULL, NULL, 3, 3400, '', 'A', 'SI', 'NO', '######0.00', 0, '2026-02-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, Fmodificado, prebase)
  SELECT s.ListaId, s.SubListaId, a.ArticuloFacId, CASE WHEN a.proveedorid IS NULL THEN 0 ELSE 10 END,
    CASE s.SubListaId WHEN 1 THEN 35 WHEN 2 THEN 40 ELSE 20 END,
    ROUND(a.prebase * CASE s.SubListaId WHEN 1 THEN 1.35 WHEN 2 THEN 1.40 ELSE 1.20 END, 2), '2026-11-20 00:00:00', a.prebase
  FROM ArticulosFac a CROSS JOIN SubListas s INNER JOIN listas l ON l.ListaId = s.ListaId
  WHERE a.Codigo BETWEEN 1001 AND 1024;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, FechaCorte, StkInicial, FechaStkInicial)
  SELECT a.ArticuloFacId, d.DepositoId, 0, (a.Codigo % 7) * 6 + d.DepositoId * 4, 0, '1900-01-01 00:00:00', 0, '1900-01-01 00:00:00'
  FROM ArticulosFac a CROSS JOIN DEPOSITOS d
  WHERE a.Codigo BETWEEN 1001 AND 1024;

-- paso 6 demostracion
-- Los comprobantes de venta y de compra guardados por la facturación en diciembre (punto de venta 5 del
-- mostrador de ventas, asientos de la sección 35): cada uno con sus renglones y totales, su asiento, su
-- fila del libro de IVA y sus filas de la cuenta corriente (la factura a O'HIGGINS en tres cuotas, una
-- factura B a un asociado y una en dólares), y la factura de compra de insumos de INFORMATICA DEL
-- LITORAL. Los artículos que venden (códigos 1101 a 1105), con sus precios en cada sublista y su stock en los dos depósitos.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('04010113', 'VENTAS DE MERCADERIAS', '04', '04010100', '', '0046', 0, '', '', 4, NULL, 0);
INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre, SeccionId) VALUES (35, 'VENTAS DEL MOSTRADOR', 35);
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, impint, coeficiente1, coeficiente2, CantBulto, estado, borrado, fecalta, fecmod) VALUES (1101, 'ALAMBRE GALVANIZADO 17/15 X 1000 M', 1, 3, 0, 0, 0, 1, 'A', 0, '2026-11-02 00:00:00', '2026-11-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 1, ArticuloFacId, 0, 0, 85000.00, 85000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1101;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 2, ArticuloFacId, 0, 0, 89000.00, 85000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1101;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 2, 3, ArticuloFacId, 0, 0, 80000.00, 85000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1101;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 1, 0, 40, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1101;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 2, 0, 0, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1101;
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, impint, coeficiente1, coeficiente2, CantBulto, estado, borrado, fecalta, fecmod) VALUES (1102, 'GLIFOSATO 48% X 20 L', 2, 3, 0, 0, 0, 1, 'A', 0, '2026-11-02 00:00:00', '2026-11-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 1, ArticuloFacId, 0, 0, 62000.00, 62000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1102;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 2, ArticuloFacId, 0, 0, 65000.00, 62000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1102;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 2, 3, ArticuloFacId, 0, 0, 59000.00, 62000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1102;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 1, 0, 60, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1102;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 2, 0, 0, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1102;
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, impint, coeficiente1, coeficiente2, CantBulto, estado, borrado, fecalta, fecmod) VALUES (1103, 'ACEITE HIDRAULICO X 20 L', 3, 3, 0, 0, 0, 1, 'A', 0, '2026-11-02 00:00:00', '2026-11-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 1, ArticuloFacId, 0, 0, 48000.00, 48000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1103;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 2, ArticuloFacId, 0, 0, 50000.00, 48000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1103;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 2, 3, ArticuloFacId, 0, 0, 45000.00, 48000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1103;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 1, 0, 30, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1103;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 2, 0, 0, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1103;
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, impint, coeficiente1, coeficiente2, CantBulto, estado, borrado, fecalta, fecmod) VALUES (1105, 'TONER PARA IMPRESORA LASER', 1, 3, 0, 0, 0, 1, 'A', 0, '2026-11-02 00:00:00', '2026-11-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 1, ArticuloFacId, 0, 0, 95000.00, 95000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1105;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 1, 2, ArticuloFacId, 0, 0, 99000.00, 95000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1105;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado) SELECT 2, 3, ArticuloFacId, 0, 0, 90000.00, 95000.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1105;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 1, 0, 4, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1105;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial) SELECT ArticuloFacId, 2, 0, 0, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1105;
-- 03/12/2026 FACTURA A 0005-00000001 (asiento 35000001): O'HIGGINS HNOS. S.R.L.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES ('FC', 'A', 5, 1, '2026-12-03 00:00:00', '2027-03-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 11, 'EN TRES CUOTAS MENSUALES', 1, 1, 35000001, '', 0, 1, 1, '2026-12-03 10:00:00', 0, 0);
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 5, 1, '2026-12-03 00:00:00', 1, 1101, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1101), 1, 3, 10, 85000.00, 85000.00, 0, 0, 850000.00, 0, 178500.00, 0, 0, 1028500.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 5, 1, '2026-12-03 00:00:00', 2, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 3, 5, 48000.00, 48000.00, 0, 0, 240000.00, 0, 50400.00, 0, 0, 290400.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES ('FC', 'A', 5, 1, '2026-12-03 00:00:00', 1090000.00, 0, 228900.00, 0, 0, 1318900.00, 1318900.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 228900.00, 1090000.00, 1318900.00, 0, 0, 1, 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FAC A 0005-00000001', 'O''HIGGINS HNOS. S.R.L.', 1318900.00, 0.00, 35000001, '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FAC A 0005-00000001', 'VENTAS DE MERCADERIAS', 0.00, 1090000.00, 35000001, '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FAC A 0005-00000001', 'IVA DEBITO FISCAL', 0.00, 228900.00, 35000001, '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL);
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 5, 1, '2026-12-03 00:00:00', '2026-12-01 00:00:00', 0, 0, 1090000.00, 21.00, 228900.00, 0, 0, 0, 0, 0, 0, 0, 0, 1318900.00, 0, 35000001, '2026-12-03 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-03 00:00:00', 35000001, 11, 439633.34, 1, 363333.34, 21.00, '2027-01-02 00:00:00', 1, 'A', 5, 1, 'FACTURA A 0005-00000001 CUOTA 1/3', 439633.34, 0, 0, '2026-12-03 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-03 00:00:00', 35000001, 11, 439633.33, 1, 363333.33, 21.00, '2027-02-02 00:00:00', 2, 'A', 5, 1, 'FACTURA A 0005-00000001 CUOTA 2/3', 439633.33, 0, 0, '2026-12-03 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-03 00:00:00', 35000001, 11, 439633.33, 1, 363333.33, 21.00, '2027-03-02 00:00:00', 3, 'A', 5, 1, 'FACTURA A 0005-00000001 CUOTA 3/3', 439633.33, 0, 0, '2026-12-03 00:00:00');
-- 07/12/2026 FACTURA B 0005-00000001 (asiento 35000002): FERNANDEZ MARIA LAURA
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES ('FC', 'B', 5, 1, '2026-12-07 00:00:00', '2027-01-07 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 16, '', 1, 1, 35000002, '', 0, 1, 1, '2026-12-07 10:00:00', 0, 0);
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'B', 5, 1, '2026-12-07 00:00:00', 1, 1102, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1102), 1, 2, 2, 62000.00, 62000.00, 0, 0, 124000.00, 0, 26040.00, 0, 0, 150040.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES ('FC', 'B', 5, 1, '2026-12-07 00:00:00', 124000.00, 0, 26040.00, 0, 0, 150040.00, 150040.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 26040.00, 124000.00, 150040.00, 0, 0, 1, 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'FAC B 0005-00000001', 'FERNANDEZ MARIA LAURA', 150040.00, 0.00, 35000002, '2026-12-07 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FAC B 0005-00000001', 'VENTAS DE MERCADERIAS', 0.00, 124000.00, 35000002, '2026-12-07 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FAC B 0005-00000001', 'IVA DEBITO FISCAL', 0.00, 26040.00, 35000002, '2026-12-07 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL, NULL);
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'FERNANDEZ MARIA LAURA', '', '', 16, 'B', 5, 1, '2026-12-07 00:00:00', '2026-12-01 00:00:00', 0, 0, 124000.00, 21.00, 26040.00, 0, 0, 0, 0, 0, 0, 0, 0, 150040.00, 0, 35000002, '2026-12-07 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-07 00:00:00', 35000002, 16, 150040.00, 1, 124000.00, 21.00, '2027-01-07 00:00:00', 1, 'B', 5, 1, 'FACTURA B 0005-00000001', 150040.00, 0, 0, '2026-12-07 00:00:00');
-- 10/12/2026 FACTURA A 0005-00000002 (asiento 35000003): O'HIGGINS HNOS. S.R.L.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES ('FC', 'A', 5, 2, '2026-12-10 00:00:00', '2027-01-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), 1, 11, 'PRECIOS EN DOLARES AL TIPO DE CAMBIO DEL DIA', 2, 1050.00, 35000003, '', 0, 1, 1, '2026-12-10 10:00:00', 0, 0);
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 5, 2, '2026-12-10 00:00:00', 1, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 3, 4, 48000.00, 48000.00, 0, 0, 192000.00, 0, 40320.00, 0, 0, 232320.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES ('FC', 'A', 5, 2, '2026-12-10 00:00:00', 192000.00, 0, 40320.00, 0, 0, 232320.00, 232320.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 40320.00, 192000.00, 232320.00, 0, 0, 1, 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FAC A 0005-00000002', 'O''HIGGINS HNOS. S.R.L.', 232320.00, 0.00, 35000003, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, 1050.00),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FAC A 0005-00000002', 'VENTAS DE MERCADERIAS', 0.00, 192000.00, 35000003, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, 1050.00),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FAC A 0005-00000002', 'IVA DEBITO FISCAL', 0.00, 40320.00, 35000003, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, 1050.00);
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'O''HIGGINS HNOS. S.R.L.', '30-70123456-8', '921-700123-4', 11, 'A', 5, 2, '2026-12-10 00:00:00', '2026-12-01 00:00:00', 0, 0, 192000.00, 21.00, 40320.00, 0, 0, 0, 0, 0, 0, 0, 0, 232320.00, 0, 35000003, '2026-12-10 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-10 00:00:00', 35000003, 11, 232320.00, 1, 192000.00, 21.00, '2027-01-09 00:00:00', 1, 'A', 5, 2, 'FACTURA A 0005-00000002', 232320.00, 0, 1050.00, '2026-12-10 00:00:00');
-- 09/12/2026 FACTURA DE COMPRA A 0003-00001520 (asiento 35000004): INFORMATICA DEL LITORAL S.R.L. - TONER
INSERT INTO cabfacp (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, codcli_cp, fecemi_cp, feciva_cp, fecimp_cp, fecvto_cp, tipcom_cp, formaa_cp, estado_cp, seccio_cp, depositoid_cp, cotiza_cp, codven_cp, moneda_cp, leyend_cp, asient_cp) VALUES ('FC', 'A', 3, 1520, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), '2026-12-09 00:00:00', '2026-12-09 00:00:00', '2026-12-09 00:00:00', '2027-01-08 00:00:00', 11, 2, 'A', 1, 1, 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), 1, 'TONER PARA LAS IMPRESORAS DE ADMINISTRACION', 35000004);
INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, fecemi_dp, codcli_dp, subnum_dp, codart_dp, articuloid_dp, cantid_dp, canti2_dp, precde_dp, presde_dp, impint_dp, dtorgo_dp, totall_dp, tgravad_dp, texento_dp, tiva21_dp, tiva10_dp, movstk_dp, remfac_dp) VALUES ('FC', 'A', 3, 1520, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 1, 1105, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1105), 2, 0, 90000.00, 90000.00, 0, 0, 217800.00, 180000.00, 0, 37800.00, 0, 'S', '');
INSERT INTO totfacp (tipooo_tp, letraa_tp, sucurs_tp, numero_tp, fecemi_tp, codcli_tp, gravad_tp, exento_tp, ivains_tp, ivanin_tp, impint_tp, dtorgo_tp, totall_tp, percep_tp, perpje_tp) VALUES ('FC', 'A', 3, 1520, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 180000.00, 0, 37800.00, 0, 0, 0, 217800.00, 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'FAC. COMPRA A 0003-00001520', 'TONER PARA IMPRESORA LASER', 180000.00, 0.00, 35000004, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), '01010202', 'FAC. COMPRA A 0003-00001520', 'IVA CREDITO FISCAL', 37800.00, 0.00, 35000004, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101'), '02010101', 'FAC. COMPRA A 0003-00001520', 'INFORMATICA DEL LITORAL S.R.L.', 0.00, 217800.00, 35000004, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 0, 0, NULL);
INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, CUIT, IngBrutos, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, RIVA, RGanancias, RIngBrutos, PercepIVA, PercepIB, ImpInterno, Total, BienUso, NroAsiento, FCarga) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010202'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), 'INFORMATICA DEL LITORAL S.R.L.', '30-71888999-1', '921-811345-9', 11, 'A', 3, 1520, '2026-12-09 00:00:00', '2026-12-01 00:00:00', 0, 0, 180000.00, 21.00, 37800.00, 0, 0, 0, 0, 0, 0, 0, 0, 217800.00, 0, 35000004, '2026-12-09 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7), '2026-12-09 00:00:00', 35000004, 11, 217800.00, 0, 180000.00, 21.00, '2027-01-08 00:00:00', 'A', 3, 1520, 'FACTURA A 0003-00001520', 217800.00, 0, 0, '2026-12-09 00:00:00');

-- paso 7 demostracion
-- Una factura electrónica A del 11/12/2026 a O'HIGGINS HNOS. S.R.L. grabada en el punto de venta 9999,
-- a la espera de su autorización (la palabra "AUTORIZAR" de las utilidades la autoriza y la renumera):
-- encabezado, renglón y totales, su asiento 32000001 (fuera de los contadores de ADMIN y CAJERO), su
-- IVA de diciembre y su cuenta corriente.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c,
  codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, FecHor_c)
  SELECT 'FC', 'A', 9999, 1, '2026-12-11 00:00:00', '2027-01-10 00:00:00', ClienteId, 2, 'S', 'A', 0, 0, 0, 11,
    'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 1, 1, 32000001, '', '2026-12-11 10:15:00'
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  canti2_d, pesaje_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d,
  codimp_d, codund_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d)
  SELECT 'FC', 'A', 9999, 1, '2026-12-11 00:00:00', 1, 0, 0, 1, 1, 1, 0, 'N', 2500000.00, 2500000.00, 0, 0, 2500000.00, 0, 525000.00,
    0, 0, 3025000.00, 3, 0, 0, 0, ClienteId, 'A', 'NO', '', 0, 1, 1, 0, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t,
  saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, iva105_t, iva27_t, basImp21_t, basImp105_t, basImp27_t, total21_t, total105_t,
  total27_t)
  SELECT 'FC', 'A', 9999, 1, '2026-12-11 00:00:00', 2500000.00, 0, 525000.00, 0, 0, 3025000.00, 3025000.00, ClienteId, 0, 'A',
    525000.00, 0, 0, 2500000.00, 0, 0, 3025000.00, 0, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FC-A-9999-1', 'Factura - A', 3025000.00, 0.00, 32000001, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, '2027-01-10 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010102'), '04010102', 'FC-A-9999-1', 'Factura A', 0.00, 2500000.00, 32000001, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, '2027-01-10 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-A-9999-1', 'Factura -A', 0.00, 525000.00, 32000001, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, '2027-01-10 00:00:00');
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje,
  IVAInsc, IVANoInscPje, IVANoInsc, ImpInterno, Total, NroAsiento, FCarga) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 11, 'A', 9999, 1,
   '2026-12-11 00:00:00', '2026-12-11 00:00:00', 0, 0, 2500000.00, 21.00, 525000.00, 0, 0, 0, 3025000.00, 32000001, '2026-12-11 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle,
  Cotizacion, FCarga) VALUES
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-11 00:00:00', 32000001, 11, 3025000.00, 1, 2500000.00, 21.00,
   '2027-01-10 00:00:00', 'A', 9999, 1, 'SERVICIO DE ALMACENAJE DICIEMBRE 2026', 0.00, '2026-12-11 00:00:00');

-- paso 8 demostracion
-- Las cuentas de kilos y de productores: un comprador de granos (cuenta 21) y un corredor (cuenta 22),
-- un contrato de maíz y uno de soja de la cosecha 2025/2026 con las cartas de porte del paso 4
-- entregadas a cuenta (su renglón de entrega y el movimiento de su productor, como los deja la
-- grabación de la carta), una fijación de 60.000 kg del contrato de maíz con su venta y la liquidación
-- primaria del corredor, y un boleto de venta de maíz del productor de la cuenta 3. Los totales y los
-- saldos de los contratos son los que calcula la cuenta de kilos. Los resúmenes de kilos (palabras
-- GETRESUMENKG, GETRESUMENKGSELECCION y GETRESUMENCOMPROBANTES de Sistema > Herramientas) los muestran.
INSERT INTO TiposMovimientos (TipoMovimientoId, Nombre) VALUES (8, 'LIQUIDACION PRIMARIA');
INSERT INTO TipoMovEntradas (TipoMovEntradaId, Nombre) VALUES
  (1, 'CARTA DE PORTE'), (2, 'CERTIFICADO C1116A'), (3, 'TRANSFERENCIA C1116RT'), (105, 'BOLETO DE COMPRAVENTA'),
  (106, 'BOLETO A FIJAR'), (900, 'TRANSFERENCIA ENTRE SUBCUENTAS');
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 21, 'ACEITERA DEL LITORAL S.A.', CategoriaId, 'AV. COSTANERA SUR 1450', 0, '2200', 'SAN LORENZO', 80, '', '30-70654321-6',
    '(0341) 427-5500', 'granos@example.com', '2019-03-01 00:00:00', '2019-03-01 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 1, 1, 3, 1,
    '921-605432-1', 921, 1, 217, 94, 1, 'ADL'
  FROM Categorias WHERE Nombre = 'CLIENTES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 22, 'CORREDORES DEL ROSARIO S.A.', CategoriaId, 'CORDOBA 1402 PISO 3', 0, '2000', 'ROSARIO', 80, '', '30-69876543-3',
    '(0341) 421-0880', 'corretaje@example.com', '2018-07-16 00:00:00', '2018-07-16 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 1, 1, 3, 1,
    '921-698765-4', 921, 1, 217, 94, 1, 'CDR'
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 2),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2) WHERE NroCtaCte IN (21, 22);
INSERT INTO Contratos (NroContrato, CompradorId, CorredorId, ONCCAEspecieId, Cosecha, KgPactados, KgEntregadosConf, KgFijados,
  KgAmpliados, KgAnulados, SaldoContrato, SaldoFijar, LibreCpoExtranos, FConcertacion, FEntregaH, Kgs, ffijacion1, ObservFij,
  Cumplido, Recibido, Exportacion, FOperacion, Kg)
  SELECT 'C-2026/0101', c.ClienteId, k.ClienteId, 2, '2025/2026', 150000, 118130, 60000, 0, 0, 31870, 90000, 0,
    '2026-10-20 00:00:00', '2026-12-31 00:00:00', 150000, '2027-01-31 00:00:00', 'A FIJAR HASTA EL 31/01/2027', 0, 0, 0,
    '2026-10-20 00:00:00', 150000
  FROM Clientes c, Clientes k WHERE c.NroCtaCte = 21 AND k.NroCtaCte = 22;
INSERT INTO Contratos (NroContrato, CompradorId, CorredorId, ONCCAEspecieId, Cosecha, KgPactados, KgEntregadosConf, KgFijados,
  KgAmpliados, KgAnulados, SaldoContrato, SaldoFijar, LibreCpoExtranos, FConcertacion, FEntregaH, Kgs, ffijacion1, ObservFij,
  Cumplido, Recibido, Exportacion, FOperacion, Kg)
  SELECT 'C-2026/0102', c.ClienteId, k.ClienteId, 3, '2025/2026', 60000, 31040, 0, 0, 0, 28960, 60000, 0,
    '2026-11-15 00:00:00', '2027-01-31 00:00:00', 60000, '2027-02-28 00:00:00', 'A FIJAR HASTA EL 28/02/2027', 0, 0, 0,
    '2026-11-15 00:00:00', 60000
  FROM Clientes c, Clientes k WHERE c.NroCtaCte = 21 AND k.NroCtaCte = 22;
-- Las cartas del paso 4 entregadas a los contratos, con su renglón de entrega y el movimiento de su productor.
UPDATE CartasPorte SET ContratoId = (SELECT MIN(ContratoId) FROM Contratos WHERE NroContrato = 'C-2026/0101')
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1188, 1201, 1202, 1203);
UPDATE CartasPorte SET ContratoId = (SELECT MIN(ContratoId) FROM Contratos WHERE NroContrato = 'C-2026/0102')
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro = 1204;
INSERT INTO CtaCteKg (ContratoId, FMovimiento, TipoMovimientoId, Prefijo, Nro, Debe, Haber, confirmado, CartaPorteId, borrado)
  SELECT ContratoId, FEmision, 1, Prefijo, Nro, Kgnetosaplic, 0, 0, CartaPorteId, 0 FROM CartasPorte
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1188, 1201, 1202, 1203, 1204);
INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, Fecha, Bruto, Tara, Neto, Mermas, Debe, IdTablaOrigen, borrado)
  SELECT ProductorId, 1, Prefijo, Nro, FEmision, PesoBrutoDescarga, PesoTaraDescarga, PesoNetoDescarga, COALESCE(TotalMermas, 0),
    Kgnetosaplic, CartaPorteId, 0 FROM CartasPorte
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1188, 1201, 1202, 1203, 1204);
-- La fijación de 60.000 kg del contrato de maíz, su venta y la liquidación primaria del corredor.
INSERT INTO Fijaciones (ContratoId, FOperacion, Kg, Precio, Observaciones, CondicionVenta)
  SELECT ContratoId, '2026-12-10 00:00:00', 60000, 24500, 'FC-A-0005-00000231', 'CONTADO CONTRA ENTREGA'
  FROM Contratos WHERE NroContrato = 'C-2026/0101';
INSERT INTO CtaCteKg (ContratoId, FMovimiento, TipoMovimientoId, Prefijo, Nro, Debe, Haber, confirmado, FijacionId, borrado)
  SELECT f.ContratoId, f.FOperacion, 2, 5, 231, 0, 60000, 0, f.FijacionId, 0
  FROM Fijaciones f WHERE f.Observaciones = 'FC-A-0005-00000231';
INSERT INTO ComprobantesCorredor (ContratoId, TipoMovimientoId, Fecha, Kilos, Total, FijacionId, Observaciones)
  SELECT f.ContratoId, 8, '2026-12-12 00:00:00', 60000, 14700000.00, f.FijacionId, 'LPG 3301-00004512'
  FROM Fijaciones f WHERE f.Observaciones = 'FC-A-0005-00000231';
INSERT INTO CtaCteKg (ContratoId, FMovimiento, TipoMovimientoId, Nro, Debe, Haber, confirmado, ComprobSecId, FComprobSec,
  PrefijoSec, NroSec, Kilos, PrecioQuintal, MontoTotal, BonifDto, FijacionId, ComprobanteCorredorId, borrado)
  SELECT cc.ContratoId, cc.Fecha, 2, cc.FijacionId, 0, 0, 0, 8, cc.Fecha, 3301, 4512, 60000, 24500, 14700000.00, -73500.00,
    cc.FijacionId, cc.ComprobanteCorredorId, 0
  FROM ComprobantesCorredor cc WHERE cc.Observaciones = 'LPG 3301-00004512';
-- El boleto de venta de maíz del productor de la cuenta 3 y su salida de la cuenta de granos.
INSERT INTO Boletos (ProductorId, Prefijo, Nro, fecha, FVenta, onccaespecieid, cosecha, kilos, pizarra, BOLETOESTADOID, Observaciones)
  SELECT ClienteId, 1, 87, '2026-12-12 00:00:00', '2026-12-12 00:00:00', 2, '2025/2026', 50000, 24500, 1,
    'VENTA A ACEITERA DEL LITORAL S.A.'
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, Fecha, Haber, IdTablaOrigen, Pizarra, borrado)
  SELECT b.ProductorId, 105, b.Prefijo, b.Nro, b.fecha, b.kilos, b.BoletoId, b.pizarra, 0
  FROM Boletos b WHERE b.Prefijo = 1 AND b.Nro = 87;

-- paso 9 demostracion
-- La creación de comprobantes de la demostración: la cuenta de IVA ventas de los parámetros, las
-- cuentas de venta y de compra de los artículos que vende el mostrador (1101 a 1105) y una factura A
-- 0008-00000001 del 11/12/2026 a O'HIGGINS HNOS. S.R.L. como la deja la creación (dos rollos de
-- alambre de un usuario que no mueve stock; asiento 33000001, su IVA y su cuenta corriente), para anularla con la palabra "ANULAR_COMPROBANTE" de las utilidades.
UPDATE Parametros SET VentasCtaContableIVAInsc = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201');
UPDATE ArticulosFac SET impvenid = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'),
  impcomid = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110')
  WHERE Codigo IN (1101, 1102, 1103, 1104, 1105);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c,
  codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, FechaPerDesde_c, FechaPerHasta_c,
  depositoid_c, usuarioid_c, FecHor_c)
  SELECT 'FC', 'A', 8, 1, '2026-12-11 00:00:00', '2027-01-10 00:00:00', ClienteId, 2, 'S', 'A', 0, 0, 0, 11, '', 1, 1, 33000001,
    '', 0, '2026-12-11 00:00:00', '2026-12-11 00:00:00', 1, 1,
    '2026-12-11 11:30:00'
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  canti2_d, pesaje_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d,
  codimp_d, codund_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d)
  SELECT 'FC', 'A', 8, 1, '2026-12-11 00:00:00', 1, 1101, a.ArticuloFacId, 1, 1, 2, 0, 'N', 85000.00, 85000.00, 0, 0, 170000.00, 0,
    35700.00, 0, 0, 205700.00, 3, 0, 0, 0, c.ClienteId, 'A', 'NO', '', 0, 2, 2, 85000.00, 0
  FROM Clientes c, ArticulosFac a WHERE c.NroCtaCte = 3 AND a.Codigo = 1101;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t,
  saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, iva105_t, iva27_t, basImp21_t, basImp105_t, basImp27_t, total21_t, total105_t,
  total27_t)
  SELECT 'FC', 'A', 8, 1, '2026-12-11 00:00:00', 170000.00, 0, 35700.00, 0, 0, 205700.00, 205700.00, ClienteId, 0, 'A',
    35700.00, 0, 0, 170000.00, 0, 0, 205700.00, 0, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto)
  SELECT p.CuentaContableId, p.Codigo, 'FC-A-8-1', 'Factura A', 0.00, 170000.00, 33000001, '2026-12-11 00:00:00', c.ClienteId, 0, 0,
    '2027-01-10 00:00:00'
  FROM PlanCuentas p, Clientes c WHERE p.Codigo = '04010113' AND c.NroCtaCte = 3;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto)
  SELECT p.CuentaContableId, p.Codigo, 'FC-A-8-1', 'Factura -A', 0.00, 35700.00, 33000001, '2026-12-11 00:00:00', c.ClienteId, 0, 0,
    '2027-01-10 00:00:00'
  FROM PlanCuentas p, Clientes c WHERE p.Codigo = '02010201' AND c.NroCtaCte = 3;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto)
  SELECT p.CuentaContableId, p.Codigo, 'FC-A-8-1', 'Factura - A', 205700.00, 0.00, 33000001, '2026-12-11 00:00:00', c.ClienteId, 0, 0,
    '2027-01-10 00:00:00'
  FROM PlanCuentas p, Clientes c WHERE p.Codigo = '01010210' AND c.NroCtaCte = 3;
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado,
  IVAInscPje, IVAInsc, IVANoInscPje, IVANoInsc, ImpInterno, Total, NroAsiento, FCarga)
  SELECT p.CuentaContableId, c.ClienteId, 11, 'A', 8, 1, '2026-12-11 00:00:00', '2026-12-11 00:00:00', 0, 0, 170000.00, 21, 35700.00,
    0, 0, 0, 205700.00, 33000001, '2026-12-11 00:00:00'
  FROM PlanCuentas p, Clientes c WHERE p.Codigo = '02010201' AND c.NroCtaCte = 3;
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro,
  Cancelado, Cotizacion)
  SELECT ClienteId, '2026-12-11 00:00:00', 33000001, 11, 205700.00, 1, 170000.00, 21, '2027-01-10 00:00:00', 'A', 8, 1, 0, 1
  FROM Clientes WHERE NroCtaCte = 3;

-- paso 10 demostracion
-- Los artículos de la herrería y del vivero (códigos 1201 a 1205, en dos secciones) con sus
-- precios en las tres sublistas y su stock en los dos depósitos, y el portón compuesto (1201):
-- su versión 1 con tres componentes y la mano de obra, que "ANALISIS DE COSTOS" muestra.
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, seccionid, lineaartid, rubroartid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, escombo, pendiente, StkMinimo, StkMaximo, Carga, TomaPesaje, borrado, fecalta) VALUES
  (1201, 'PORTON DE CHAPA 3 M', 'PCH-3', '7790001002016', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), 3, 250000, 'Fabricacion propia', 'A', 'SI', 'NO', '#######0.00', 1, 1, 0, 99999, 'U', 'NO', 0, '2026-03-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, seccionid, lineaartid, rubroartid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, escombo, pendiente, StkMinimo, StkMaximo, Carga, TomaPesaje, borrado, fecalta) VALUES
  (1202, 'CHAPA LISA N 18 DE 1 X 2 M', 'CL-18', '7790001002023', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), 3, 36000, '', 'A', 'SI', 'NO', '#######0.00', 0, 1, 0, 99999, 'U', 'NO', 0, '2026-03-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, seccionid, lineaartid, rubroartid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, escombo, pendiente, StkMinimo, StkMaximo, Carga, TomaPesaje, borrado, fecalta) VALUES
  (1203, 'CANO ESTRUCTURAL 40 X 40 X 6 M', 'CE-40', '7790001002030', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), 3, 21000, '', 'A', 'SI', 'NO', '#######0.00', 0, 1, 0, 99999, 'U', 'NO', 0, '2026-03-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, seccionid, lineaartid, rubroartid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, escombo, pendiente, StkMinimo, StkMaximo, Carga, TomaPesaje, borrado, fecalta) VALUES
  (1204, 'BISAGRA PESADA 3/4', 'BP-34', '7790001002047', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 10),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 10 AND r.Codigo = 2), 3, 4500, '', 'A', 'SI', 'NO', '#######0.00', 0, 1, 0, 99999, 'U', 'NO', 0, '2026-03-02 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, CodBarra, seccionid, lineaartid, rubroartid, afipivaid, prebase, Observacion, estado, movstock, pideprecio, formato, escombo, pendiente, StkMinimo, StkMaximo, Carga, TomaPesaje, borrado, fecalta) VALUES
  (1205, 'TELA MEDIA SOMBRA 80 % ROLLO 50 M', 'MS-80', '7791002002011', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 2), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 21),
   (SELECT MIN(r.RubroArtid) FROM RubroArt r INNER JOIN LineaArt l ON r.LineaArtId = l.LineaArtid WHERE l.Codigo = 21 AND r.Codigo = 1), 3, 145000, '', 'A', 'SI', 'NO', '#######0.00', 0, 1, 0, 99999, 'U', 'NO', 0, '2026-03-02 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, Fmodificado, prebase)
  SELECT s.ListaId, s.SubListaId, a.ArticuloFacId, 0, CASE s.SubListaId WHEN 1 THEN 35 WHEN 2 THEN 40 ELSE 20 END,
    ROUND(a.prebase * CASE s.SubListaId WHEN 1 THEN 1.35 WHEN 2 THEN 1.40 ELSE 1.20 END, 2), '2026-11-20 00:00:00', a.prebase
  FROM ArticulosFac a CROSS JOIN SubListas s INNER JOIN listas l ON l.ListaId = s.ListaId
  WHERE a.Codigo BETWEEN 1201 AND 1205;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, FechaCorte, StkInicial, FechaStkInicial)
  SELECT a.ArticuloFacId, d.DepositoId, 0, (a.Codigo % 5) * 3 + d.DepositoId * 2, 0, '1900-01-01 00:00:00', 0, '1900-01-01 00:00:00'
  FROM ArticulosFac a CROSS JOIN DEPOSITOS d
  WHERE a.Codigo BETWEEN 1201 AND 1205;
INSERT INTO combos (articulofacid, artcomboid, cantidad, FechaVersion, NroVersion, Observacion)
  SELECT p.ArticuloFacId, c.ArticuloFacId, CASE c.Codigo WHEN 1202 THEN 2 WHEN 1203 THEN 6 ELSE 3 END, '2026-03-02 00:00:00', 1,
    CASE c.Codigo WHEN 1202 THEN 'Hojas del porton' WHEN 1203 THEN 'Marco y refuerzos' ELSE 'Dos hojas' END
  FROM ArticulosFac p CROSS JOIN ArticulosFac c
  WHERE p.Codigo = 1201 AND c.Codigo IN (1202, 1203, 1204);
UPDATE combos SET costo = (SELECT SUM(ROUND(b.cantidad * r.PreUnitario, 2)) FROM combos b INNER JOIN PreciosFac r ON r.ArticuloFacId = b.artcomboid AND r.ListaId = 1 AND r.SubListaId = 1
                           WHERE b.articulofacid = combos.articulofacid AND b.NroVersion = combos.NroVersion)
  WHERE articulofacid = (SELECT MIN(ArticuloFacId) FROM ArticulosFac WHERE Codigo = 1201);
INSERT INTO CombosManoObra (Articulofacid, NroVersion, CostoMo, CantidadMo, GastosGrales, CargasSociales, Flete, Impuestos, Descuento, Utilidad)
  SELECT ArticuloFacId, 1, 12000, 8, 10, 20, 5, 0, 0, 30 FROM ArticulosFac WHERE Codigo = 1201;

-- paso 12 demostracion
-- La conciliación del BANCO NACION CUENTA CORRIENTE: cerrada al 30/09/2026 (todos los renglones hasta
-- esa fecha menos el cheque 10000009, que el banco todavía no debitó), con el saldo del banco a esa
-- fecha en la cuenta y en los renglones cerrados; los de octubre ya vistos en el extracto, guardados
-- el 05/11/2026 (salvo el cheque 10000011); los cheques y las transferencias desde octubre en sus
-- subgrupos.
UPDATE PlanCuentas SET
  saldo = (SELECT SUM(COALESCE(d.Debe, 0) - COALESCE(d.Haber, 0)) FROM MovCajaDetalle d INNER JOIN MovCaja m ON m.MovCajaId = d.MovCajaId
           WHERE d.CuentaContableId = PlanCuentas.CuentaContableId AND m.Fecha < '2026-10-01 00:00:00'
             AND COALESCE(d.NroCheque, '') <> '10000009'),
  fechasaldo = '2026-09-30 00:00:00'
  WHERE Codigo = '01010102';
UPDATE MovCajaDetalle SET noconciliado = 0, Fcierre = '2026-09-30 00:00:00',
  Saldo = (SELECT saldo FROM PlanCuentas WHERE Codigo = '01010102')
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102')
    AND MovCajaId IN (SELECT MovCajaId FROM MovCaja WHERE Fecha < '2026-10-01 00:00:00')
    AND (COALESCE(Debe, 0) <> 0 OR COALESCE(Haber, 0) <> 0)
    AND COALESCE(NroCheque, '') <> '10000009';
UPDATE MovCajaDetalle SET noconciliado = 2, Fcierre = '2026-11-05 00:00:00'
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102')
    AND MovCajaId IN (SELECT MovCajaId FROM MovCaja WHERE Fecha >= '2026-10-01 00:00:00' AND Fecha < '2026-11-01 00:00:00')
    AND (COALESCE(Debe, 0) <> 0 OR COALESCE(Haber, 0) <> 0)
    AND COALESCE(NroCheque, '') <> '10000011';
UPDATE MovCajaDetalle SET SubGrupo = 'CHEQUES'
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102')
    AND MovCajaId IN (SELECT MovCajaId FROM MovCaja WHERE Fecha >= '2026-10-01 00:00:00')
    AND COALESCE(NroCheque, '') <> '';
UPDATE MovCajaDetalle SET SubGrupo = 'TRANSFERENCIAS'
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102')
    AND MovCajaId IN (SELECT MovCajaId FROM MovCaja WHERE Fecha >= '2026-10-01 00:00:00')
    AND Detalle = 'TRANSFERENCIA';

-- paso 14 demostracion
-- Las categorías de las cuentas imputables de patrimonio, ingresos y egresos (el balance del
-- contador las pone en Pasivo, Excedente y Quebranto) y los porcentajes de los centros de costos de
-- las de resultado (combustibles, lubricantes, agroquímicos y cereales), para el balance por centros
-- de costos de las instalaciones que lo usan.
UPDATE PlanCuentas SET Tipo = 'P' WHERE Tip_Cta = '04' AND (Tipo IS NULL OR Tipo = '') AND Codigo LIKE '03%';
UPDATE PlanCuentas SET Tipo = 'E' WHERE Tip_Cta = '04' AND (Tipo IS NULL OR Tipo = '') AND Codigo LIKE '04%';
UPDATE PlanCuentas SET Tipo = 'Q' WHERE Tip_Cta = '04' AND (Tipo IS NULL OR Tipo = '') AND Codigo LIKE '05%';
UPDATE PlanCuentas SET PJEC = 40, PJEL = 20, PJEA = 25, PJECE = 15 WHERE Tip_Cta = '04' AND (Codigo LIKE '04%' OR Codigo LIKE '05%');

-- paso 15 demostracion
-- La proyección financiera: los grupos de los ítems proyectados y lo que el tesorero espera sin
-- comprobante todavía, de diciembre de 2026 a marzo de 2027 (los gastos en negativo). Uno quedó
-- borrado desde la pantalla "Proyectos" y ya no cuenta.
INSERT INTO PConceptos (Nombre) VALUES ('SUELDOS Y CARGAS SOCIALES'), ('IMPUESTOS Y TASAS'), ('CUOTAS SOCIALES'),
  ('PRESTAMO BANCARIO');
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'SUELDOS DICIEMBRE', PConceptoId, '2026-12-31 00:00:00', -4850000.00, 0 FROM PConceptos WHERE Nombre = 'SUELDOS Y CARGAS SOCIALES';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'AGUINALDO SEGUNDA CUOTA', PConceptoId, '2026-12-18 00:00:00', -2425000.00, 0 FROM PConceptos WHERE Nombre = 'SUELDOS Y CARGAS SOCIALES';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'SUELDOS ENERO', PConceptoId, '2027-01-29 00:00:00', -5100000.00, 0 FROM PConceptos WHERE Nombre = 'SUELDOS Y CARGAS SOCIALES';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'INGRESOS BRUTOS NOVIEMBRE', PConceptoId, '2026-12-16 00:00:00', -612000.00, 0 FROM PConceptos WHERE Nombre = 'IMPUESTOS Y TASAS';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'IVA NOVIEMBRE', PConceptoId, '2026-12-21 00:00:00', -1380000.00, 0 FROM PConceptos WHERE Nombre = 'IMPUESTOS Y TASAS';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'TASA MUNICIPAL ANUAL', PConceptoId, '2027-01-15 00:00:00', -240000.00, 0 FROM PConceptos WHERE Nombre = 'IMPUESTOS Y TASAS';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'CUOTAS SOCIALES DICIEMBRE', PConceptoId, '2026-12-22 00:00:00', 1950000.00, 0 FROM PConceptos WHERE Nombre = 'CUOTAS SOCIALES';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'CUOTAS SOCIALES ENERO', PConceptoId, '2027-01-20 00:00:00', 2010000.00, 0 FROM PConceptos WHERE Nombre = 'CUOTAS SOCIALES';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'PRESTAMO CUOTA 7', PConceptoId, '2026-12-28 00:00:00', -830000.00, 0 FROM PConceptos WHERE Nombre = 'PRESTAMO BANCARIO';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'PRESTAMO CUOTA 8', PConceptoId, '2027-01-28 00:00:00', -830000.00, 0 FROM PConceptos WHERE Nombre = 'PRESTAMO BANCARIO';
INSERT INTO Proyectos (Nombre, PConceptoId, Fecha, Importe, borrado)
  SELECT 'PRESTAMO CANCELACION ANTICIPADA', PConceptoId, '2026-12-30 00:00:00', -9000000.00, 1 FROM PConceptos WHERE Nombre = 'PRESTAMO BANCARIO';
-- paso 16 demostracion
-- Los comprobantes autorizados y sus variantes, para ver sus impresos:
-- * la factura electrónica A 0006-00000001 del 12/12/2026 a O'HIGGINS HNOS. S.R.L. (cuenta 3), autorizada
--   (código, vencimiento y observación del fisco), con una percepción de ingresos brutos, su asiento
--   40000001, su IVA y su cuenta corriente. Es de la sección 6, a cargo del usuario CONTADOR, que emite
--   comprobantes electrónicos (paso 9 de 13_facturacion.sql): su fila de "Resúmen de Cuenta" se
--   reimprime en el comprobante autorizado (591) con el código de barras; la palabra "PERCEPCION" de
--   Sistema > Herramientas imprime su percepción;
-- * la factura de exportación E 0007-00000001 del 14/12/2026 a ACEITERA DEL LITORAL S.A. (cuenta 21), en
--   dólares a 1050, autorizada, del contrato C-2026/0101 (asiento 40000002, su cuenta corriente): las
--   palabras "EXPORTACION" y "EXPORTACION_CEREAL";
-- * la factura B 0006-00000002 del 12/12/2026 a FERNANDEZ MARIA LAURA (cuenta 2, la paciente) a cargo de
--   O'HIGGINS HNOS. S.R.L. (asiento 40000003): la palabra "PACIENTE";
-- * la cotización de exportación número 1 de 500 toneladas de maíz a ACEITERA DEL LITORAL S.A., FOB: la
--   palabra "COTIZACION_EXPORTACION" (se pide por su número de registro, 1 en la demostración).
-- 12/12/2026 FACTURA A 0006-00000001 (asiento 40000001): O'HIGGINS HNOS. S.R.L., autorizada.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c,
  codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, FecHor_c, NroCae_c, VtoCae_c, obscae_c, depositoid_c)
  SELECT 'FC', 'A', 6, 1, '2026-12-12 00:00:00', '2027-01-11 00:00:00', ClienteId, 2, 'S', 'A', 0, 0, 6, 11,
    'ENTREGA EN DEPOSITO DEL CLIENTE', 1, 1, 40000001, '', '2026-12-12 09:40:00', '76501234567890', '2026-12-22 00:00:00',
    'Comprobante autorizado por el fisco', 1
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  canti2_d, pesaje_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d,
  codimp_d, codund_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d)
  SELECT 'FC', 'A', 6, 1, '2026-12-12 00:00:00', 1, 1101, a.ArticuloFacId, 1, 1, 2, 0, 'N', 85000.00, 85000.00, 0, 0, 170000.00, 0,
    35700.00, 0, 0, 205700.00, 3, 0, 0, 0, c.ClienteId, 'A', 'S', '', 0, 0, 0, 0, 0
  FROM ArticulosFac a, Clientes c WHERE a.Codigo = 1101 AND c.NroCtaCte = 3;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t,
  saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, iva105_t, iva27_t, basImp21_t, basImp105_t, basImp27_t, total21_t, total105_t,
  total27_t, percep_t, perpje_t)
  SELECT 'FC', 'A', 6, 1, '2026-12-12 00:00:00', 170000.00, 0, 35700.00, 0, 0, 210800.00, 210800.00, ClienteId, 0, 'A',
    35700.00, 0, 0, 170000.00, 0, 0, 205700.00, 0, 0, 5100.00, 3.00
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FC-A-0006-00000001', 'O''HIGGINS HNOS. S.R.L.', 210800.00, 0.00, 40000001, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-A-0006-00000001', 'VENTAS DE MERCADERIAS', 0.00, 170000.00, 40000001, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-A-0006-00000001', 'IVA DEBITO FISCAL', 0.00, 35700.00, 40000001, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010203'), '02010203', 'FC-A-0006-00000001', 'PERCEPCION INGRESOS BRUTOS', 0.00, 5100.00, 40000001, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje,
  IVAInsc, IVANoInscPje, IVANoInsc, PercepIB, ImpInterno, Total, NroAsiento, FCarga) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 11, 'A', 6, 1,
   '2026-12-12 00:00:00', '2026-12-12 00:00:00', 0, 0, 170000.00, 21.00, 35700.00, 0, 0, 5100.00, 0, 210800.00, 40000001, '2026-12-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle,
  Saldo, Cotizacion, FCarga) VALUES
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-12 00:00:00', 40000001, 11, 210800.00, 1, 170000.00, 21.00,
   '2027-01-11 00:00:00', 'A', 6, 1, 'FAC A 0006-00000001', 210800.00, 0.00, '2026-12-12 00:00:00');
-- 14/12/2026 FACTURA DE EXPORTACION E 0007-00000001 (asiento 40000002): ACEITERA DEL LITORAL S.A., en dólares.
INSERT INTO mn_mercaderias (mercaderiaid, Nombre) VALUES (1601, 'MAIZ');
UPDATE Contratos SET Mercaderia = 1601 WHERE NroContrato = 'C-2026/0101';
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c,
  codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, FecHor_c, NroCae_c, VtoCae_c, obscae_c,
  Ex_NroCAECAI, Ex_VtoCAECAI, Contratoid_c)
  SELECT 'FC', 'E', 7, 1, '2026-12-14 00:00:00', '2027-01-13 00:00:00', c.ClienteId, 2, 'N', 'A', 0, 0, 0, 11,
    'EMBARQUE PUERTO SAN LORENZO', 2, 1050, 40000002, '', '2026-12-14 11:00:00', '76509876543210', '2026-12-24 00:00:00', '',
    '76509876543210', '2026-12-24 00:00:00', k.ContratoId
  FROM Clientes c, Contratos k WHERE c.NroCtaCte = 21 AND k.NroContrato = 'C-2026/0101';
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  canti2_d, pesaje_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d,
  codimp_d, codund_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d)
  SELECT 'FC', 'E', 7, 1, '2026-12-14 00:00:00', 1, 1101, a.ArticuloFacId, 1, 1, 10, 0, 'N', 84000.00, 84000.00, 0, 0, 0, 840000.00,
    0, 0, 0, 840000.00, 1, 0, 0, 0, c.ClienteId, 'A', 'N', '', 0, 0, 0, 0, 0
  FROM ArticulosFac a, Clientes c WHERE a.Codigo = 1101 AND c.NroCtaCte = 21;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t,
  saldoo_t, codcli_t, dtorgo_t, estado_t, percep_t, perpje_t, TotallPesos_t)
  SELECT 'FC', 'E', 7, 1, '2026-12-14 00:00:00', 0, 840000.00, 0, 0, 0, 840000.00, 840000.00, ClienteId, 0, 'A', 0, 0, 840000.00
  FROM Clientes WHERE NroCtaCte = 21;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FC-E-0007-00000001', 'ACEITERA DEL LITORAL S.A.', 840000.00, 0.00, 40000002, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 21), 800.00, 0, NULL, 1050.00),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-E-0007-00000001', 'VENTAS DE MERCADERIAS', 0.00, 840000.00, 40000002, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 21), 0, 800.00, NULL, 1050.00);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle,
  Saldo, Cotizacion, FCarga) VALUES
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 21), '2026-12-14 00:00:00', 40000002, 11, 840000.00, 1, 0, 0,
   '2027-01-13 00:00:00', 'E', 7, 1, 'FAC E 0007-00000001', 840000.00, 1050.00, '2026-12-14 00:00:00');
-- 12/12/2026 FACTURA B 0006-00000002 (asiento 40000003): FERNANDEZ MARIA LAURA, a cargo de O'HIGGINS HNOS. S.R.L.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c,
  codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, FecHor_c)
  SELECT 'FC', 'B', 6, 2, '2026-12-12 00:00:00', '2027-01-11 00:00:00', p.ClienteId, 2, 'N', 'A', o.ClienteId, 0, 0, 16,
    'PRESTACION A CARGO DE LA EMPRESA', 1, 1, 40000003, '', '2026-12-12 10:05:00'
  FROM Clientes p, Clientes o WHERE p.NroCtaCte = 2 AND o.NroCtaCte = 3;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  canti2_d, pesaje_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d,
  codimp_d, codund_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d)
  SELECT 'FC', 'B', 6, 2, '2026-12-12 00:00:00', 1, 1103, a.ArticuloFacId, 1, 1, 1, 0, 'N', 48000.00, 48000.00, 0, 0, 39669.42, 0,
    8330.58, 0, 0, 48000.00, 3, 0, 0, o.ClienteId, p.ClienteId, 'A', 'N', '', 0, 0, 0, 0, 0
  FROM ArticulosFac a, Clientes p, Clientes o WHERE a.Codigo = 1103 AND p.NroCtaCte = 2 AND o.NroCtaCte = 3;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t,
  saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t)
  SELECT 'FC', 'B', 6, 2, '2026-12-12 00:00:00', 39669.42, 0, 8330.58, 0, 0, 48000.00, 48000.00, ClienteId, 0, 'A', 8330.58, 39669.42,
    48000.00, 0, 0
  FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'FC-B-0006-00000002', 'FERNANDEZ MARIA LAURA', 48000.00, 0.00, 40000003, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-B-0006-00000002', 'VENTAS DE MERCADERIAS', 0.00, 39669.42, 40000003, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-B-0006-00000002', 'IVA DEBITO FISCAL', 0.00, 8330.58, 40000003, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Exento, NoGravado, Gravado, IVAInscPje,
  IVAInsc, IVANoInscPje, IVANoInsc, ImpInterno, Total, NroAsiento, FCarga) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 16, 'B', 6, 2,
   '2026-12-12 00:00:00', '2026-12-12 00:00:00', 0, 0, 39669.42, 21.00, 8330.58, 0, 0, 0, 48000.00, 40000003, '2026-12-12 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle,
  Saldo, Cotizacion, FCarga) VALUES
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-12 00:00:00', 40000003, 16, 48000.00, 1, 39669.42, 21.00,
   '2027-01-11 00:00:00', 'B', 6, 2, 'FAC B 0006-00000002', 48000.00, 0.00, '2026-12-12 00:00:00');
-- La cotización de exportación número 1: 500 toneladas de maíz, FOB.
INSERT INTO Ex_Cotizacion (numero, fecha, compradorid, corredorid, Observacion, cotizacion, fleteinter, pseguro, seguro, pderechos,
  derechos, utilidad, tipocotizacion, cotizacionfinal, netomercaderia, incoterms)
  SELECT 1, '2026-12-10 00:00:00', c.ClienteId, k.ClienteId, 'ENTREGA DICIEMBRE 2026 / ENERO 2027', 1050, 9500.00, 0.5, 1050.00, 12,
    25200.00, 4000.00, 1050, 218.50, 210000.00, 2
  FROM Clientes c, Clientes k WHERE c.NroCtaCte = 21 AND k.NroCtaCte = 22;
INSERT INTO ex_mercaderia (CotizacionId, codmerca, nommerca, cantidad)
  SELECT MAX(CotizacionId), 'MAI', 'MAIZ', 500 FROM Ex_Cotizacion;
INSERT INTO Ex_CotizacionProductos (CotizacionId, productoid, precio, sdto, dto, scontraflete, contraflete, sdesactivado, desactivado,
  neto, mezcla, total)
  SELECT (SELECT MAX(CotizacionId) FROM Ex_Cotizacion), ArticuloFacId, 229425.00, '-', 2, '+', 1.5, '-', 0, 224836.50, 100, 224836.50
  FROM ArticulosFac WHERE Codigo = 1101;

-- paso 17 demostracion
-- Alrededor de las cartas de porte: la tabla de tarifas de fletes por distancia (chacra - galpón, campo -
-- exportador y planta), los coeficientes de humedad del maíz, el entregador de las cartas de
-- diciembre (el corredor de la cuenta 22, que las entregó al comprador de la cuenta 21) con sus pesos de
-- la carga y su factura en dos de ellas, y dos cartas del contrato de maíz aplicadas a su fijación de 60.000 kg (una entera
-- y otra en parte). Las palabras GETVALEACARREO (vale 5001), GETPRIMERPESADA (carta 1 - 1201),
-- GETPESADAS, GETRESUMENENTREGADOR y GETAPLICACIONESFIJACION (contrato C-2026/0101) de Sistema >
-- Herramientas las muestran. Nada de esto cambia los kilos de los contratos.
INSERT INTO Tarifas (TarifaId, TIPOTarifa, KM, Localidad, tarifa) VALUES
  (1, 1, 10, NULL, 21000), (2, 1, 20, NULL, 21000), (3, 1, 30, NULL, 32000), (4, 1, 35, NULL, 38500), (5, 1, 40, NULL, 38500),
  (6, 2, 100, NULL, 42000), (7, 2, 120, NULL, 45200), (8, 3, 0, 'SAN LORENZO', 15000), (9, 3, 0, 'ROSARIO', 17500);
INSERT INTO Humedad (ONCCAEspecieId, PjeHumedad, Coef) VALUES
  (2, 14.5, 0), (2, 15, 0.69), (2, 15.5, 1.38), (2, 16, 2.07), (2, 16.5, 2.76), (2, 17, 3.45);
UPDATE CartasPorte SET EntregadorId = (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 22),
  DestinatarioId = (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 21)
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1201, 1202, 1203, 1204);
UPDATE CartasPorte SET PesoBrutoCarga = PesoBrutoDescarga + 100, PesoTaraCarga = PesoTaraDescarga,
  PesoNetoCarga = PesoNetoDescarga + 100 WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1201, 1202, 1203, 1204);
UPDATE CartasPorte SET NroFac = 'A 0004-00001187' WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1201, 1202);
INSERT INTO TransferenciasFijacion (Nro, Fecha, ContratoId, FijacionId, Kg, SaldoOrigen, CartaPorteId)
  SELECT 1, '2026-12-10 00:00:00', f.ContratoId, f.FijacionId, cp.Kgnetosaplic, NULL, cp.CartaPorteId
  FROM Fijaciones f, CartasPorte cp
  WHERE f.Observaciones = 'FC-A-0005-00000231' AND cp.TipoCartaPorte = 2 AND cp.Prefijo = 1 AND cp.Nro = 1201;
INSERT INTO TransferenciasFijacion (Nro, Fecha, ContratoId, FijacionId, Kg, SaldoOrigen, CartaPorteId)
  SELECT 1, '2026-12-10 00:00:00', f.ContratoId, f.FijacionId, 20000, cp.Kgnetosaplic - 20000, cp.CartaPorteId
  FROM Fijaciones f, CartasPorte cp
  WHERE f.Observaciones = 'FC-A-0005-00000231' AND cp.TipoCartaPorte = 2 AND cp.Prefijo = 1 AND cp.Nro = 1202;
UPDATE CartasPorte SET TurnoNro = Kgnetosaplic - 20000 WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro = 1202;

-- paso 18 demostracion
-- Arqueos grabados de ADMIN (usuario 1, prefijo de asientos 30): el del 11/12/2026 ya supervisado, el
-- del 12/12/2026 anulado (su asiento quedó en cero) y el del 13/12/2026 esperando la supervisión,
-- con su responsable. Y las ventas del 14/12/2026 en el punto de venta 7: dos facturas y una nota de
-- crédito de contado y una factura en cuenta corriente (el arqueo diario y su cierre fiscal).
INSERT INTO Es_Responsables (nombre, Estado) SELECT 'GOMEZ ANALIA', 'A' WHERE NOT EXISTS (SELECT 1 FROM Es_Responsables WHERE nombre = 'GOMEZ ANALIA');
INSERT INTO ArqueoCaja (Nro, UsuarioId, Fecha, bill100, bill1000, ImpTotCaja, ImpCambioCaja, ImpRetiroCaja, Inicial, Caja, Cobro, Pago,
  Saldo, Arqueo, Diferencia, Asiento, Asiento2, Observacion, FechaHora, ResponsableId, Anulado, Pendiente) VALUES
  (1, 1, '2026-12-11 00:00:00', 5, 80, 80500.00, 5000.00, 75500.00, 0, 80500.00, 0, 0, 80500.00, 80500.00, 0, 42000001, 0,
   'CAJA DEL JUEVES', '2026-12-11 19:05:00', 0, 0, 1),
  (2, 1, '2026-12-12 00:00:00', 0, 10, 10000.00, 0, 10000.00, 5000.00, 5000.00, 0, 0, 10000.00, 10000.00, 0, 42000002, 0,
   'CARGADO POR ERROR', '2026-12-12 18:40:00', 0, 1, 0),
  (3, 1, '2026-12-13 00:00:00', 10, 120, 121000.00, 5000.00, 116000.00, 5000.00, 117500.00, 0, 0, 122500.00, 121000.00, -1500.00,
   42000003, 0, 'FALTANTE DE 1500', '2026-12-13 19:15:00', (SELECT MIN(Responsableid) FROM Es_Responsables WHERE nombre = 'GOMEZ ANALIA'), 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, NroPlanilla) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010106'), '01010106', 'ARQUEO CAJA (ADMIN) N° 1 - 11/12/2026', '', 75500.00, 0, 42000001, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 1 - 11/12/2026', '', 0, 75500.00, 42000001, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010106'), '01010106', 'ARQUEO CAJA (ADMIN) N° 2 - 12/12/2026', '', 0, 0, 42000002, '2026-12-12 00:00:00', 0, 0, 0, '2026-12-12 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 2 - 12/12/2026', '', 0, 0, 42000002, '2026-12-12 00:00:00', 0, 0, 0, '2026-12-12 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010106'), '01010106', 'ARQUEO CAJA (ADMIN) N° 3 - 13/12/2026', '', 116000.00, 0, 42000003, '2026-12-13 00:00:00', 0, 0, 0, '2026-12-13 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 3 - 13/12/2026', '', 0, 116000.00, 42000003, '2026-12-13 00:00:00', 0, 0, 0, '2026-12-13 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010105'), '05010105', 'ARQUEO CAJA (ADMIN) N° 3 - 13/12/2026', 'DIFERENCIA DE CAJA', 1500.00, 0, 42000003, '2026-12-13 00:00:00', 0, 0, 0, '2026-12-13 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 3 - 13/12/2026', 'NETEO DE DIFERENCIA DE CAJA', 0, 1500.00, 42000003, '2026-12-13 00:00:00', 0, 0, 0, '2026-12-13 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010106'), '01010106', 'SUPERVISION DE CAJA (ADMIN) N° Planilla: 00000001', '', 0, 75500.00, 42000004, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 1),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010105'), '05010105', 'SUPERVISION DE CAJA (ADMIN) N° Planilla: 00000001', '', 0, 0, 42000004, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 1),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'SUPERVISION DE CAJA (ADMIN) N° Planilla: 00000001', '', 75500.00, 0, 42000004, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 1);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES
  ('FC', 'B', 7, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 16, 'CONTADO', 1, 1, 0, '', 0, 1, 1, '2026-12-14 09:30:00', 0, 0),
  ('FC', 'B', 7, 2, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 16, 'CONTADO', 1, 1, 0, '', 0, 1, 1, '2026-12-14 11:10:00', 0, 0),
  ('NC', 'B', 7, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 18, 'DEVOLUCION', 1, 1, 0, '', 0, 1, 1, '2026-12-14 12:00:00', 0, 0),
  ('FC', 'B', 7, 3, '2026-12-14 00:00:00', '2027-01-13 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 16, '', 1, 1, 0, '', 0, 1, 1, '2026-12-14 16:45:00', 0, 0);
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES
  ('FC', 'B', 7, 1, '2026-12-14 00:00:00', 50000.00, 0, 10500.00, 0, 0, 60500.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 10500.00, 50000.00, 60500.00, 0, 0, 1, 0, 0),
  ('FC', 'B', 7, 2, '2026-12-14 00:00:00', 20000.00, 0, 4200.00, 0, 0, 24200.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 4200.00, 20000.00, 24200.00, 0, 0, 1, 0, 0),
  ('NC', 'B', 7, 1, '2026-12-14 00:00:00', 5000.00, 0, 1050.00, 0, 0, 6050.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 1050.00, 5000.00, 6050.00, 0, 0, 1, 0, 0),
  ('FC', 'B', 7, 3, '2026-12-14 00:00:00', 100000.00, 0, 21000.00, 0, 0, 121000.00, 121000.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 21000.00, 100000.00, 121000.00, 0, 0, 1, 0, 0);

-- paso 19 demostracion
-- Las declaraciones mensuales de granos: la planta de acopio de la cooperativa (la parte "empresa",
-- cuenta 99999, con su establecimiento fiscal 214050) y los saldos mensuales de maíz y soja de la
-- cosecha 2025/2026: noviembre cerrado y diciembre abierto con la apertura que dejó el cierre. Sistema
-- > Herramientas, "GETC14" del 01/12/2026 al 31/12/2026 suma las cartas de diciembre; "GETC15" del mes
-- y "GETPOSICIONGRANOS" al 31/12/2026 también las muestran.
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia)
  SELECT 99999, 'PLANTA DE ACOPIO DE LA COOPERATIVA', CategoriaId, 'RUTA 33 KM 3', 0, '2170', 'CASILDA', 80, '', '30-70123456-8',
    '(03464) 42-1000', 'acopio@example.com', '2021-04-12 00:00:00', '2021-04-12 00:00:00', 0, 3, 0, 0, 13, 200, 1, 1, 1, 1, 3, 1,
    '921-700001-2', 921, 1, 217, 94, 1, 'ACOPIO'
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
UPDATE Clientes SET SeccionId = (SELECT MIN(SeccionId) FROM Secciones WHERE Codigo = 2),
  VendedorId = (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2) WHERE NroCtaCte = 99999;
INSERT INTO ClientesCampos (ClienteId, Nombre, CalleRuta, Nro, CodPostal, ONCCALocalidadId, NroEstablecimiento, KmaPlanta, cuit,
  EsDomicilioFiscal, baja, borrado)
  SELECT ClienteId, 'PLANTA CASILDA', 'RUTA 33 KM 3', 0, '2170', 21405, '214050', 0, '30-70123456-8', 1, 0, 0
  FROM Clientes WHERE NroCtaCte = 99999;
INSERT INTO Plantas (ClienteCampoId, Nombre, transitoria)
  SELECT ClienteCampoId, 'PLANTA CASILDA', 0 FROM ClientesCampos WHERE Nombre = 'PLANTA CASILDA';
INSERT INTO ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo, SaldoIni, SaldoIniTn, SaldoFin, SaldoFinTn) VALUES
  (2, '2025/2026', '2026-11-01 00:00:00', 410000, 410.00, 439400, 439.40),
  (3, '2025/2026', '2026-11-01 00:00:00', 185000, 185.00, 185000, 185.00);
INSERT INTO ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo, SaldoIni, SaldoIniTn) VALUES
  (2, '2025/2026', '2026-12-01 00:00:00', 439400, 439.40),
  (3, '2025/2026', '2026-12-01 00:00:00', 185000, 185.00);

-- paso 20 demostracion
-- La estación de servicio: la sección de combustibles (código 12) con su línea (código 281), nafta y
-- gasoil (códigos 2810 y 2811), un tanque por combustible con sus surtidores (dos de nafta), tres
-- planillas de turno cerradas del 1 al 3 de diciembre con los lectores de cada surtidor y las ventas
-- de esas planillas (facturas, una nota de crédito, una salida por stock y un remito del punto 77).
-- La instalación nombra la sección y la línea de los combustibles.
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('COMBUSTIBLES', 12, 'A', 1, 0);
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'COMBUSTIBLES LIQUIDOS', Seccionid, 281, 'A', 0, 0 FROM Seccion WHERE Codigo = 12;
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'instEstacionServicio', 'SECCION', CAST(MIN(Seccionid) AS VARCHAR(20)) FROM Seccion WHERE Codigo = 12;
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'instEstacionServicio', 'LINEA', CAST(MIN(LineaArtid) AS VARCHAR(20)) FROM LineaArt WHERE Codigo = 281;
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, lineaartid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (2810, 'NAFTA SUPER', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 12), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 281), 3, 1100, 'A', 'SI', 'NO', '######0.00', 0, '2026-11-30 00:00:00');
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, lineaartid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (2811, 'GASOIL GRADO 2', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 12), (SELECT MIN(LineaArtid) FROM LineaArt WHERE Codigo = 281), 3, 1050, 'A', 'SI', 'NO', '######0.00', 0, '2026-11-30 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, Fmodificado, prebase)
  SELECT s.ListaId, s.SubListaId, a.ArticuloFacId, 0, 0, a.prebase, '2026-11-30 00:00:00', a.prebase
  FROM ArticulosFac a CROSS JOIN SubListas s INNER JOIN listas l ON l.ListaId = s.ListaId WHERE a.Codigo IN (2810, 2811);
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial)
  SELECT a.ArticuloFacId, d.DepositoId, 0, 0, 0, 0, '2026-11-30 00:00:00' FROM ArticulosFac a CROSS JOIN DEPOSITOS d WHERE a.Codigo IN (2810, 2811);
INSERT INTO es_tanques (tanqueid, codigo, nombre, stock, estado) VALUES (2001, 'T1', 'TANQUE NAFTA', 18500, 'A');
INSERT INTO es_tanques (tanqueid, codigo, nombre, stock, estado) VALUES (2002, 'T2', 'TANQUE GASOIL', 24000, 'A');
INSERT INTO es_surtidores (surtidorid, tanqueid, articulofacid, estado) SELECT 2001, 2001, ArticuloFacId, 'A' FROM ArticulosFac WHERE Codigo = 2810;
INSERT INTO es_surtidores (surtidorid, tanqueid, articulofacid, estado) SELECT 2002, 2001, ArticuloFacId, 'A' FROM ArticulosFac WHERE Codigo = 2810;
INSERT INTO es_surtidores (surtidorid, tanqueid, articulofacid, estado) SELECT 2003, 2002, ArticuloFacId, 'A' FROM ArticulosFac WHERE Codigo = 2811;
INSERT INTO es_planillas (nroplanilla, nombre, estado, fechaini, fechafin, usuarioid) VALUES (501, 'TURNO 1/12', 'C', '2026-12-01 06:00:00', '2026-12-01 22:00:00', 27);
INSERT INTO es_planillas (nroplanilla, nombre, estado, fechaini, fechafin, usuarioid) VALUES (502, 'TURNO 2/12', 'C', '2026-12-02 06:00:00', '2026-12-02 22:00:00', 27);
INSERT INTO es_planillas (nroplanilla, nombre, estado, fechaini, fechafin, usuarioid) VALUES (503, 'TURNO 3/12', 'C', '2026-12-03 06:00:00', '2026-12-03 22:00:00', 27);
INSERT INTO es_estados (planillaid, surtidorid, estadoi, estadof) SELECT planillaid, 2001, 120000 + (nroplanilla - 501) * 400, 120400 + (nroplanilla - 501) * 400 FROM es_planillas WHERE nroplanilla BETWEEN 501 AND 503;
INSERT INTO es_estados (planillaid, surtidorid, estadoi, estadof) SELECT planillaid, 2002, 98000 + (nroplanilla - 501) * 350, 98350 + (nroplanilla - 501) * 350 FROM es_planillas WHERE nroplanilla BETWEEN 501 AND 503;
INSERT INTO es_estados (planillaid, surtidorid, estadoi, estadof) SELECT planillaid, 2003, 54000 + (nroplanilla - 501) * 900, 54900 + (nroplanilla - 501) * 900 FROM es_planillas WHERE nroplanilla BETWEEN 501 AND 503;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'FC', 'B', 77, 1, '2026-12-01 00:00:00', '2026-12-01 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', MIN(Seccionid), 1, 1, 501, 1, 1 FROM Seccion WHERE Codigo = 12;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'FC', 'B', 77, 2, '2026-12-02 00:00:00', '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', MIN(Seccionid), 1, 1, 502, 1, 1 FROM Seccion WHERE Codigo = 12;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'NC', 'B', 77, 1, '2026-12-02 00:00:00', '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', MIN(Seccionid), 1, 1, 502, 1, 1 FROM Seccion WHERE Codigo = 12;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'PS', 'X', 77, 1, '2026-12-03 00:00:00', '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', MIN(Seccionid), 1, 1, 503, 1, 1 FROM Seccion WHERE Codigo = 12;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'RS', 'X', 77, 1, '2026-12-03 00:00:00', '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 1, 'S', 'A', MIN(Seccionid), 1, 1, 503, 1, 1 FROM Seccion WHERE Codigo = 12;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t) SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c FROM CabFac WHERE sucurs_c = 77 AND PlanillaId_C BETWEEN 501 AND 503;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, presde_d, precde_d, impint_d, tgravad_d, tiva21_d, totall_d) VALUES
  ('FC', 'B', 77, 1, 1, '2026-12-01 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2810, 700, 1100, 1100, 42000, 770000, 161700, 973700),
  ('FC', 'B', 77, 1, 2, '2026-12-01 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2811, 850, 1050, 1050, 51000, 892500, 187425, 1130925),
  ('FC', 'B', 77, 2, 1, '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2810, 640, 1100, 1100, 38400, 704000, 147840, 890240),
  ('NC', 'B', 77, 1, 1, '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2810, 20, 1100, 1100, 1200, 22000, 4620, 27820),
  ('PS', 'X', 77, 1, 1, '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2811, 60, 1050, 1050, 0, 0, 0, 0),
  ('RS', 'X', 77, 1, 1, '2026-12-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2811, 1800, 1050, 1050, 0, 0, 0, 0);

-- paso 21 demostracion
-- Las compras de la herrería: el proveedor de chapas y caños (copiado del proveedor 7), una factura
-- del 05/12/2026 de chapas y caños y una nota de crédito del 09/12/2026 por dos chapas devueltas. El
-- stock del depósito más bajo de cada artículo lleva lo que movieron y el costo, el de la factura.
-- Con ellas se ven el resumen de compras ("RESUMEN_COMPRAS") y la ficha de stock ("FICHA_STOCK").
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  Tel1, Email, FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado, AFIPProvinciaId, AFIPPaisId, ListaPrecioId,
  SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID, IngBrutosCondicionId, IngBrutosNro, IngBrutosJurisdiccionId,
  GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, NombreFantasia, SeccionId)
  SELECT 5101, 'METALURGICA SAN LORENZO S.A.', CategoriaId, 'SAN MARTIN', 880, '2200', 'SAN LORENZO', AFIPDocumentoId, '', '30-71555124-8',
    '(03476) 42-1180', 'ventas-metalurgica@example.com', '2024-02-01 00:00:00', '2024-02-01 00:00:00', calculaint, InscriptoRFOGL,
    0, 0, AFIPProvinciaId, AFIPPaisId, ListaPrecioId, SubListaPrecioId, FormaPagoId, AFIPResponsableId, RubroID,
    IngBrutosCondicionId, '921-733201-5', IngBrutosJurisdiccionId, GanaciasCondicionId, CodImpuestoId, rgRegimenId, PersonaJuridica, 'METALSL',
    SeccionId
  FROM Clientes WHERE NroCtaCte = 7;
INSERT INTO Compras (TipoComprobanteId, Letra, Prefijo, Nro, ProveedorId, FComprobante, Fvto, FCarga, MontoGravado, MontoExento,
  MontoDto, MontoInscripto, MontoNoInscripto, MontoImpInterno, MontoNeto, borrado)
  SELECT 1, 'A', 12, 4471, ClienteId, '2026-12-05 00:00:00', '2027-01-04 00:00:00', '2026-12-05 00:00:00', 576000, 0, 0, 120960, 0, 0,
    696960, 0 FROM Clientes WHERE NroCtaCte = 5101;
INSERT INTO Compras (TipoComprobanteId, Letra, Prefijo, Nro, ProveedorId, FComprobante, Fvto, FCarga, MontoGravado, MontoExento,
  MontoDto, MontoInscripto, MontoNoInscripto, MontoImpInterno, MontoNeto, borrado)
  SELECT 3, 'A', 12, 118, ClienteId, '2026-12-09 00:00:00', '2026-12-09 00:00:00', '2026-12-09 00:00:00', 64000, 0, 0, 13440, 0, 0,
    77440, 0 FROM Clientes WHERE NroCtaCte = 5101;
INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, Dto1, Dto2, Dto3, Dto4, Dto5, PrecioCompra, Margen, PrecioVenta)
  SELECT c.CompraId, 1, a.ArticuloFacId, 12, 0, 0, 0, 0, 0, 32000, 0, 0
  FROM Compras c CROSS JOIN ArticulosFac a WHERE c.Prefijo = 12 AND c.Nro = 4471 AND a.Codigo = 1202;
INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, Dto1, Dto2, Dto3, Dto4, Dto5, PrecioCompra, Margen, PrecioVenta)
  SELECT c.CompraId, 2, a.ArticuloFacId, 10, 0, 0, 0, 0, 0, 19200, 0, 0
  FROM Compras c CROSS JOIN ArticulosFac a WHERE c.Prefijo = 12 AND c.Nro = 4471 AND a.Codigo = 1203;
INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, Dto1, Dto2, Dto3, Dto4, Dto5, PrecioCompra, Margen, PrecioVenta)
  SELECT c.CompraId, 1, a.ArticuloFacId, 2, 0, 0, 0, 0, 0, 32000, 0, 0
  FROM Compras c CROSS JOIN ArticulosFac a WHERE c.Prefijo = 12 AND c.Nro = 118 AND a.Codigo = 1202;
UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + 10
  WHERE ArticuloFacId = (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1202)
    AND DepositoId = (SELECT MIN(s.DepositoId) FROM StockFac s INNER JOIN ArticulosFac a ON a.ArticuloFacId = s.ArticuloFacId WHERE a.Codigo = 1202);
UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + 10
  WHERE ArticuloFacId = (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1203)
    AND DepositoId = (SELECT MIN(s.DepositoId) FROM StockFac s INNER JOIN ArticulosFac a ON a.ArticuloFacId = s.ArticuloFacId WHERE a.Codigo = 1203);
UPDATE ArticulosFac SET prebase = 32000, ProveedorId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5101), FecMod = '2026-12-05 00:00:00'
  WHERE Codigo = 1202;
UPDATE ArticulosFac SET prebase = 19200, ProveedorId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5101), FecMod = '2026-12-05 00:00:00'
  WHERE Codigo = 1203;

-- paso 22 demostracion
-- Las cobranzas de los entes recaudadores: la minuta de las cuotas sociales de diciembre (asiento
-- 46000001, minuta 63) y las planillas de "BANCO ROELA" (10/12, una fila cancela la cuota del asociado 1 y la otra
-- es un pago parcial del 2) y de "RED LINK" (12/12), grabadas el 11 y el 13 de diciembre como recibos
-- 27 a 29 al banco, con sus renglones de banco pendientes de conciliar. La cuota del asociado 2
-- queda abierta para el archivo de prueba data/cobranzas_roela_demostracion.txt.
INSERT INTO Id (IdCentral, IdSueldos, IdTribexa) SELECT ClienteId, 0, 9000 + NroCtaCte FROM Clientes c WHERE NroCtaCte IN (1, 2) AND NOT EXISTS (SELECT 1 FROM Id WHERE Id.IdCentral = c.ClienteId);
INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, Fecha, Fvto, CuentaContableId, Debe, Haber, Cotizacion, Nota) VALUES (3, 1, 63, 87, 46000001, '2026-12-01 00:00:00', '2026-12-10 00:00:00', NULL, 24000.00, 24000.00, 0, 'CUOTAS SOCIALES');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000063-DICIEMBRE 2026', 'CUOTAS SOCIALES', 12000.00, 0.00, 46000001, '2026-12-01 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-12-10 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'MTA 0001-00000063-DICIEMBRE 2026', 'CUOTAS SOCIALES', 12000.00, 0.00, 46000001, '2026-12-01 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-12-10 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), '04010101', 'MTA 0001-00000063-DICIEMBRE 2026', 'CUOTAS SOCIALES', 0.00, 24000.00, 46000001, '2026-12-01 00:00:00', 0, 0, 0, NULL);
INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, CodDetalleId, Detalle, Debe, Haber, Fvto, NroCheque, BancoId, ClienteId, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 63), 1, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'DICIEMBRE 2026', 12000.00, 0.00, '2026-12-10 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 12000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 63), 2, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), NULL, 'DICIEMBRE 2026', 12000.00, 0.00, '2026-12-10 00:00:00', NULL, NULL, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 12000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 3 AND Prefijo = 1 AND Nro = 63), 3, (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101'), NULL, 'DICIEMBRE 2026', 0.00, 24000.00, NULL, NULL, NULL, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000001 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010101') AND Debe = 0.00 AND Haber = 24000.00));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-01 00:00:00', 46000001, 3, 12000.00, 1, 12000.00, 0.00, '2026-12-10 00:00:00', ' ', 1, 63, 'CUOTAS SOCIALES-DICIEMBRE 2026', 0, 0.00, '2026-12-01 00:00:00');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-01 00:00:00', 46000001, 3, 12000.00, 1, 12000.00, 0.00, '2026-12-10 00:00:00', ' ', 1, 63, 'CUOTAS SOCIALES-DICIEMBRE 2026', 0, 0.00, '2026-12-01 00:00:00');
-- 09/12/2026 BANCO ROELA: recibo 0001-00000027 (asiento 46000002)
INSERT INTO ArchivoRoela (idAfiliado, FechaPago, FechaVcto, Importe, CompLink, Boleta, ReferenciaLink, tomado, Encontrado, FechaProceso, CuentaContableid) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-09 00:00:00', '2026-12-10 00:00:00', 12000.00, '', '', 'ROELA 0000000001 CUOTA DICIEMBRE ASOCIADO 1', -1, -1, '2026-12-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'));
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (45, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 12000.00, 0, 0, 0, 0, 12000.00, 1);
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente, MoNumero, MoComprobante, Saldo) SELECT (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 45), 1, '', CAST(CtaCteId AS VARCHAR(20)), '2026-12-09 00:00:00', '2026-12-10 00:00:00', 12000.00, 0, 0, 0, ClienteId, CtaCteId, CtaCteId, 0 FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND NroAsiento = 46000001 AND DH = 1;
UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = '2026-12-10 00:00:00' WHERE CtaCteId = (SELECT CtaCteId FROM CtaCte WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1) AND NroAsiento = 46000001 AND DH = 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, Rendicion) VALUES ('2026-12-09 00:00:00', 2, 1, 27, 27, 46000002, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 12000.00, 12000.00, '2026-12-10 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 45), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-27', '', 0.00, 12000.00, 46000002, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'RECIBO N°1-27', '', 12000.00, 0.00, 46000002, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, Fvto, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 27), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 12000.00, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 12000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 27), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 2, 12000.00, 0.00, '2026-12-10 00:00:00', (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000002 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 12000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1)));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-09 00:00:00', 46000002, 2, 12000.00, 0, 0.00, 0.00, '2026-12-09 00:00:00', '', 1, 27, 1);
-- 09/12/2026 BANCO ROELA: recibo 0001-00000028 (asiento 46000003)
INSERT INTO ArchivoRoela (idAfiliado, FechaPago, FechaVcto, Importe, CompLink, Boleta, ReferenciaLink, tomado, Encontrado, FechaProceso, CuentaContableid) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-09 00:00:00', '2026-12-10 00:00:00', 8000.00, '', '', 'ROELA 0000000002 PAGO A CUENTA ASOCIADO 2', -1, 0, '2026-12-11 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'));
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (46, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 8000.00, 0, 0, 0, 0, 8000.00, 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, Rendicion) VALUES ('2026-12-09 00:00:00', 2, 1, 28, 28, 46000003, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 8000.00, 8000.00, '2026-12-10 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 46), 1);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-28', '', 0.00, 8000.00, 46000003, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'RECIBO N°1-28', '', 8000.00, 0.00, 46000003, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, Fvto, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 28), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 8000.00, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 8000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 28), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 2, 8000.00, 0.00, '2026-12-10 00:00:00', (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000003 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 8000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-09 00:00:00', 46000003, 2, 8000.00, 0, 0.00, 0.00, '2026-12-09 00:00:00', '', 1, 28, 0);
-- 11/12/2026 RED LINK: recibo 0001-00000029 (asiento 46000004)
INSERT INTO ArchivoBancor (idAfiliado, FechaPago, FechaVcto, Importe, CompLink, Boleta, ReferenciaLink, tomado, Encontrado, FechaProceso, CuentaContableid) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-11 00:00:00', '2026-12-12 00:00:00', 4000.00, '', '', 'LNK00100000002XXXXXXXXX000000400000202612110000000000000000000000', -1, 0, '2026-12-13 00:00:00', (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'));
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado) VALUES (47, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 4000.00, 0, 0, 0, 0, 4000.00, 1);
INSERT INTO MovCaja (Fecha, TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber, Fvto, AplicacionPagoId, Rendicion) VALUES ('2026-12-11 00:00:00', 2, 1, 29, 29, 46000004, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 4000.00, 4000.00, '2026-12-12 00:00:00', (SELECT AplicacionPagoId FROM AplicacionesPago WHERE Nro = 47), 2);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECIBO N°1-29', '', 0.00, 4000.00, 46000004, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), '01010102', 'RECIBO N°1-29', '', 4000.00, 0.00, 46000004, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0);
INSERT INTO MovCajaDetalle (MovCajaId, CuentaContableId, Nro, Debe, Haber, Fvto, AsientoId) VALUES
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 29), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), 1, 0.00, 4000.00, NULL, (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201') AND Debe = 0.00 AND Haber = 4000.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2))),
  ((SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2 AND Prefijo = 1 AND Nro = 29), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'), 2, 4000.00, 0.00, '2026-12-12 00:00:00', (SELECT AsientoId FROM Asientos WHERE NroAsiento = 46000004 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102') AND Debe = 4000.00 AND Haber = 0.00 AND ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2)));
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cancelado) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-11 00:00:00', 46000004, 2, 4000.00, 0, 0.00, 0.00, '2026-12-11 00:00:00', '', 1, 29, 0);

-- paso 23 demostracion
-- El remito y lo que viaja con él, y los demás documentos de un comprobante: dos agroquímicos (6601 y 6602, de
-- clase toxicológica 4 y 2) con su modo de uso, el remito de salida R 0041-00000001 que los lleva en
-- el camión AE512RT con sus pesos de balanza, el pedido A 0041-00000001 controlado y sin facturar, el
-- embalaje 4101 de dos cajas y el trasvase 4101 entre la salida y la entrada de la sección 1.
INSERT INTO RubroArt (Nombre, seccionid, Codigo, leyenda, borrado)
  VALUES ('HERBICIDAS E INSECTICIDAS', 1, 6601, 'Aplicar con equipo de protección personal; no aplicar con viento mayor a 15 km/h.', 0);
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, rubroartid, afipivaid, prebase, clasefito, Observacion, estado, movstock, pideprecio, formato, borrado, fecalta) VALUES
  (6601, 'GLIFOSATO 66% X 20 L', 1, (SELECT MIN(RubroArtid) FROM RubroArt WHERE Codigo = 6601), 3, 52000, 4, 'ENTREGAR CON HOJA DE SEGURIDAD', 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00'),
  (6602, 'CLORPIRIFOS 48% X 5 L', 1, (SELECT MIN(RubroArtid) FROM RubroArt WHERE Codigo = 6601), 3, 31000, 2, 'MANTENER EN ENVASE ORIGINAL', 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00');
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado)
  SELECT 1, 1, ArticuloFacId, 0, 0, prebase, prebase, '2026-12-01 00:00:00' FROM ArticulosFac WHERE Codigo IN (6601, 6602);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c,
  leyend_c, moneda_c, cotiza_c, depositoid_c, usuarioid_c, transporteid_c, camionid_c, bruto_c, tara_c, neto_c)
  SELECT 'RS', 'R', 41, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', c.ClienteId, 2, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1,
    'ENTREGA EN ESTABLECIMIENTO LA ESPERANZA', 1, 1, 1, 1, c.ClienteId, (SELECT MIN(ClienteCamionId) FROM ClientesCamiones WHERE ChasisDominio = 'AE512RT'),
    16450, 15760, 690
  FROM Clientes c WHERE c.NroCtaCte = 20;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c,
  leyend_c, moneda_c, cotiza_c, depositoid_c, usuarioid_c, contro_c, facturado_c)
  SELECT 'PD', 'A', 41, 1, '2026-12-14 00:00:00', '2026-12-21 00:00:00', ClienteId, 2, 'N', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1,
    'RETIRA EL CLIENTE', 1, 1, 1, 1, 1, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  depositoid_c, usuarioid_c)
  SELECT t.tipo, 'X', 41, 4101, '2026-12-14 00:00:00', '2026-12-14 00:00:00', c.ClienteId, 1, 'S', 'A', 1, 1, 1, 1, 1
  FROM Clientes c CROSS JOIN (SELECT 'XS' AS tipo UNION ALL SELECT 'XE') t WHERE c.NroCtaCte = 1;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t,
  dtorgo_t, estado_t, percep_t, perpje_t, ivadif_t, PercepIIBBPje_t)
  SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c,
    CASE tipooo_c WHEN 'RS' THEN 644000 WHEN 'PD' THEN 166000 ELSE 0 END, 0,
    CASE tipooo_c WHEN 'RS' THEN 135240 WHEN 'PD' THEN 34860 ELSE 0 END, 0, 0,
    CASE tipooo_c WHEN 'RS' THEN 779240 WHEN 'PD' THEN 200860 ELSE 0 END, 0, codcli_c, 0, 'A', 0, 0, 0, 0
  FROM CabFac WHERE sucurs_c = 41;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d,
  pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d, remfac_d)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, r.subnum, r.codigo, a.ArticuloFacId, 1, 1, r.cantidad, a.prebase, a.prebase, 0, 0,
    r.cantidad * a.prebase, 0, r.cantidad * a.prebase * 0.21, 0, 0, r.cantidad * a.prebase * 1.21, 3, c.codcli_c, 'A', 'S', ''
  FROM CabFac c INNER JOIN (SELECT 'RS' AS tipo, 1 AS subnum, 6601 AS codigo, 10 AS cantidad UNION ALL SELECT 'RS', 2, 6602, 4
    UNION ALL SELECT 'PD', 1, 6601, 2 UNION ALL SELECT 'PD', 2, 6602, 2) r ON r.tipo = c.tipooo_c
  INNER JOIN ArticulosFac a ON a.Codigo = r.codigo
  WHERE c.sucurs_c = 41 AND c.numero_c = 1;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d,
  pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d, remfac_d)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, r.subnum, r.codigo, a.ArticuloFacId, 1, 1, r.cantidad, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3,
    c.codcli_c, 'A', 'S', ''
  FROM CabFac c CROSS JOIN (SELECT 1 AS subnum, 1101 AS codigo, 3 AS cantidad UNION ALL SELECT 2, 6601, 5) r
  INNER JOIN ArticulosFac a ON a.Codigo = r.codigo
  WHERE c.sucurs_c = 41 AND c.numero_c = 4101;
INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso, articuloid, cantidad, comprobante)
  SELECT 4101, c.ClienteId, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), b.caja, b.peso, a.ArticuloFacId, b.cantidad, 'RS-R-0041-00000001'
  FROM Clientes c CROSS JOIN (SELECT 1 AS caja, 6601 AS codigo, 210 AS peso, 10 AS cantidad UNION ALL SELECT 2, 6602, 24, 4) b
  INNER JOIN ArticulosFac a ON a.Codigo = b.codigo
  WHERE c.NroCtaCte = 20;

-- paso 24 demostracion
-- 09/12/2026 PROVISION INTERNA DE SALIDA X 0009-00000001 (asiento 48000001): FERNANDEZ MARIA LAURA, en
-- cuenta corriente, con el período de servicio de noviembre (sin IVA: mercadería en consignación); se
-- reimprime desde "Cuenta Corriente".
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, FechaPerDesde_c, FechaPerHasta_c, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES ('PS', 'X', 9, 1, '2026-12-09 00:00:00', '2027-01-08 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 61, 'MANTENIMIENTO DEL MES DE NOVIEMBRE', 1, 1, 48000001, '', 0, '2026-11-01 00:00:00', '2026-11-30 00:00:00', 1, 1, '2026-12-09 10:00:00', 0, 0);
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('PS', 'X', 9, 1, '2026-12-09 00:00:00', 1, 1001, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1001), 1, 1, 2, 85000.00, 85000.00, 0, 0, 170000.00, 0, 0, 0, 0, 170000.00, 1, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'S', '');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('PS', 'X', 9, 1, '2026-12-09 00:00:00', 2, 1005, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1005), 1, 1, 1, 48000.00, 48000.00, 0, 0, 48000.00, 0, 0, 0, 0, 48000.00, 1, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES ('PS', 'X', 9, 1, '2026-12-09 00:00:00', 218000.00, 0, 0, 0, 0, 218000.00, 218000.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 0, 218000.00, 218000.00, 0, 0, 1, 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'PS X 0009-00000001', 'FERNANDEZ MARIA LAURA', 218000.00, 0.00, 48000001, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'PS X 0009-00000001', 'VENTAS DE MERCADERIAS', 0.00, 218000.00, 48000001, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Cuota, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-09 00:00:00', 48000001, 61, 218000.00, 1, 218000.00, 0, '2027-01-08 00:00:00', 1, 'X', 9, 1, 'PROVISION INTERNA X 0009-00000001', 218000.00, 0, 0, '2026-12-09 00:00:00');
-- Taller: la orden 12 (sin artículos, una motobomba descartada) y la orden 13 (con artículos, terminada).
INSERT INTO OT_TipoOrdenes (tipoordenid, nombre) VALUES (1, 'REPARACION'), (2, 'SERVICE');
INSERT INTO OT_EstadosOrdenes (estadoordenid, nombre) VALUES (1, 'EN REVISION'), (2, 'TERMINADA');
INSERT INTO OT_Artefactos (nombre, marcaid, modeloid)
  SELECT 'MOTOBOMBA 2 HP', m.marcaid, m.ModeloId FROM OT_Modelos m INNER JOIN OT_Marcas k ON m.marcaid = k.MarcaId WHERE k.Codigo = 1 AND m.Codigo = 1;
INSERT INTO OT_Artefactos (nombre, marcaid, modeloid)
  SELECT 'GRUPO ELECTROGENO 5 KVA', m.marcaid, m.ModeloId FROM OT_Modelos m INNER JOIN OT_Marcas k ON m.marcaid = k.MarcaId WHERE k.Codigo = 2 AND m.Codigo = 1;
INSERT INTO OT_OrdenesTrabajo (CODIGO, fechaingreso, clienteid, proveedorid, artefactoid, tipoordenid, estadoordenid, responsableid, tecnicoid,
  estado, descarte, Final, Pactado, Garantia, FechaPactado, SegunCliente, SegunTecnico, NroSerie, Total, Prioridad, facturanro, remitonro)
  SELECT 12, '2026-12-04 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), NULL, (SELECT MIN(artefactoid) FROM OT_Artefactos WHERE nombre = 'MOTOBOMBA 2 HP'),
    1, 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2),
    'A', 1, 0, 0, 0, NULL, 'NO ARRANCA', 'BOBINADO QUEMADO, NO CONVIENE REPARAR', 'MB-2026-0412', 0, 2, '', '';
INSERT INTO OT_OrdenesTrabajo (CODIGO, fechaingreso, clienteid, proveedorid, artefactoid, tipoordenid, estadoordenid, responsableid, tecnicoid,
  estado, descarte, Final, Pactado, Garantia, FechaPactado, SegunCliente, SegunTecnico, NroSerie, Total, Prioridad, facturanro, remitonro)
  SELECT 13, '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), NULL, (SELECT MIN(artefactoid) FROM OT_Artefactos WHERE nombre = 'GRUPO ELECTROGENO 5 KVA'),
    2, 2, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2),
    'A', 0, 1, 1, 1, '2026-12-11 00:00:00', 'SERVICE DE LAS 200 HORAS', 'CAMBIO DE ACEITE Y BUJIA, PROBADO CON CARGA', 'GE-5-88017', 133000.00, 1, '', '';
INSERT INTO OT_detalle (ordentrabajoid, articuloid, precio, cantidad)
  SELECT o.ordentrabajoid, a.ArticuloFacId, 85000.00, 1 FROM OT_OrdenesTrabajo o, ArticulosFac a WHERE o.CODIGO = 13 AND a.Codigo = 1001;
INSERT INTO OT_detalle (ordentrabajoid, articuloid, precio, cantidad)
  SELECT o.ordentrabajoid, a.ArticuloFacId, 48000.00, 1 FROM OT_OrdenesTrabajo o, ArticulosFac a WHERE o.CODIGO = 13 AND a.Codigo = 1005;
-- Eventos: un casamiento en el salón principal con artículos de dos secciones y tres invitados.
INSERT INTO Ev_TiposEventos (TipoEventoId, nombre) VALUES (1, 'CASAMIENTO'), (2, 'CUMPLEAÑOS');
INSERT INTO Ev_EstadosEventos (EstadoEventoId, nombre) VALUES (1, 'PRESUPUESTADO'), (2, 'CONFIRMADO');
INSERT INTO Ev_Salones (SalonId, nombre) VALUES (1, 'SALON PRINCIPAL'), (2, 'QUINCHO');
INSERT INTO Ev_eventos (nombre, ClienteId, SalonId, TipoEventoId, EstadoEventoId)
  SELECT 'CASAMIENTO FERNANDEZ - LOPEZ', ClienteId, 1, 1, 2 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO Ev_EventoDetalles (EventoId, ArticuloId, cantidad, precio)
  SELECT e.EventoId, a.ArticuloFacId, 4, 85000.00 FROM Ev_eventos e, ArticulosFac a WHERE e.nombre = 'CASAMIENTO FERNANDEZ - LOPEZ' AND a.Codigo = 1001;
INSERT INTO Ev_EventoDetalles (EventoId, ArticuloId, cantidad, precio)
  SELECT e.EventoId, a.ArticuloFacId, 2, 48000.00 FROM Ev_eventos e, ArticulosFac a WHERE e.nombre = 'CASAMIENTO FERNANDEZ - LOPEZ' AND a.Codigo = 1005;
INSERT INTO Ev_EventoDetalles (EventoId, ArticuloId, cantidad, precio)
  SELECT e.EventoId, a.ArticuloFacId, 1, 62000.00 FROM Ev_eventos e, ArticulosFac a WHERE e.nombre = 'CASAMIENTO FERNANDEZ - LOPEZ' AND a.Codigo = 1011;
INSERT INTO ev_invitados (EventoId, Nombre, pago)
  SELECT EventoId, 'ACOSTA PABLO', 15000.00 FROM Ev_eventos WHERE nombre = 'CASAMIENTO FERNANDEZ - LOPEZ';
INSERT INTO ev_invitados (EventoId, Nombre, pago)
  SELECT EventoId, 'BENITEZ CAROLINA', NULL FROM Ev_eventos WHERE nombre = 'CASAMIENTO FERNANDEZ - LOPEZ';
INSERT INTO ev_invitados (EventoId, Nombre, pago)
  SELECT EventoId, 'CASTRO DIEGO', 0 FROM Ev_eventos WHERE nombre = 'CASAMIENTO FERNANDEZ - LOPEZ';
-- El pedido PD X 0009-00000001 de O'HIGGINS HNOS. S.R.L.
INSERT INTO cabped (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp, fecvto_cp, codcli_cp, formaa_cp, codven_cp, leyend_cp, estado_cp, contro_cp, factur_cp, pesado_cp)
  SELECT 'PD', 'X', 9, 1, '2026-12-11 00:00:00', '2026-12-18 00:00:00', ClienteId, 2, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 'ENTREGA EN OBRA', 'A', 0, 0, 0
  FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO detped (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, fecemi_dp, subnum_dp, codart_dp, codlis_dp, codsub_dp, codund_dp, cantid_dp, presde_dp, precde_dp, pordes_dp, impint_dp, dtorgo_dp, totall_dp, tgravad_dp, tiva21_dp, tiva10_dp, peso_dp) VALUES
  ('PD', 'X', 9, 1, '2026-12-11 00:00:00', 1, 1001, 1, 1, 1, 3, 85000.00, 85000.00, 0, 0, 0, 308550.00, 255000.00, 53550.00, 0, 0),
  ('PD', 'X', 9, 1, '2026-12-11 00:00:00', 2, 1005, 1, 1, 1, 2, 48000.00, 48000.00, 0, 0, 0, 116160.00, 96000.00, 20160.00, 0, 0);
INSERT INTO totped (tipooo_tp, letraa_tp, sucurs_tp, numero_tp, ivains_tp, ivanin_tp, gravad_tp, exento_tp, impint_tp, dtorgo_tp, totall_tp) VALUES
  ('PD', 'X', 9, 1, 73710.00, 0, 351000.00, 0, 0, 0, 424710.00);
-- Los gastos de la cotización de exportación número 1 y su contrato número 1.
INSERT INTO Ex_Gastos (gastoid) VALUES (1), (2);
INSERT INTO Ex_CotizacionGastos (CotizacionId, gastoid) SELECT CotizacionId, 1 FROM Ex_Cotizacion WHERE numero = 1;
INSERT INTO Ex_CotizacionGastos (CotizacionId, gastoid) SELECT CotizacionId, 2 FROM Ex_Cotizacion WHERE numero = 1;
INSERT INTO Ex_CONTRATOS (numero, CotizacionId, compradorid, corredorid) SELECT 1, CotizacionId, compradorid, corredorid FROM Ex_Cotizacion WHERE numero = 1;

-- paso 26 demostracion
-- Los libros de granos: el girasol de octubre de 2026 en la planta de acopio (la parte "empresa",
-- cuenta 99999), con su saldo de libro de 250.000 kg: cuatro entradas de productores (la última el
-- 31, que cierra el mes una vez) y una salida al comprador de cuenta 21 por el corredor de cuenta 22,
-- cada una con su tique de la balanza 1, y una pesada anulada (sin número). Sistema > Herramientas:
-- "GETLIBROMOVIMIENTOS" del 01/10/2026 al 31/10/2026 de la especie 4 con saldo 250000 muestra el
-- libro (reporte 19); "GETLIBROPESAJE" del mismo mes, el libro de pesaje (reporte 89).
UPDATE ONCCAEspecies SET SaldoLibroMov = 250000 WHERE ONCCAEspecieId = 4;
INSERT INTO balanzas (balanzaid, Direccion) VALUES (1, 'BALANZA PLANTA CASILDA - RUTA 33 KM 3 - CASILDA');
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga,
  RemitenteId, ProductorId, DestinatarioId, TransportistaId, ClienteCamionId, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, NroTique, Observaciones)
  SELECT 2, 1, 1301, 0, '2025/2026', 4, '2026-10-05 00:00:00', '2026-10-05 00:00:00', p.ClienteId, p.ClienteId, e.ClienteId, t.ClienteId,
    cm.ClienteCamionId, 45500, 15000, 30500, 30200, 30200, 7001, 'HUMEDAD 9,5%'
  FROM Clientes p, Clientes e, Clientes t, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND e.NroCtaCte = 99999 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga,
  RemitenteId, ProductorId, DestinatarioId, TransportistaId, ClienteCamionId, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, NroTique, Observaciones)
  SELECT 2, 1, 1302, 0, '2025/2026', 4, '2026-10-05 00:00:00', '2026-10-05 00:00:00', p.ClienteId, p.ClienteId, e.ClienteId, t.ClienteId,
    cm.ClienteCamionId, 43900, 15000, 28900, 28750, 28750, 7002, ''
  FROM Clientes p, Clientes e, Clientes t, ClientesCamiones cm
  WHERE p.NroCtaCte = 1 AND e.NroCtaCte = 99999 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga,
  RemitenteId, ProductorId, DestinatarioId, TransportistaId, ClienteCamionId, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, NroTique, Observaciones)
  SELECT 2, 1, 1303, 0, '2025/2026', 4, '2026-10-14 00:00:00', '2026-10-14 00:00:00', p.ClienteId, p.ClienteId, e.ClienteId, t.ClienteId,
    cm.ClienteCamionId, 46200, 15000, 31200, 31000, 31000, 7003, ''
  FROM Clientes p, Clientes e, Clientes t, ClientesCamiones cm
  WHERE p.NroCtaCte = 3 AND e.NroCtaCte = 99999 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga,
  RemitenteId, ProductorId, DestinatarioId, TransportistaId, ClienteCamionId, PesoBrutoDescarga, PesoTaraDescarga,
  PesoNetoDescarga, Kgnetosaplic, SaldoKgAplic, NroTique, Observaciones)
  SELECT 2, 1, 1304, 0, '2025/2026', 4, '2026-10-31 00:00:00', '2026-10-31 00:00:00', p.ClienteId, p.ClienteId, e.ClienteId, t.ClienteId,
    cm.ClienteCamionId, 42600, 15000, 27600, 27500, 27500, 7005, 'ULTIMA DEL MES'
  FROM Clientes p, Clientes e, Clientes t, ClientesCamiones cm
  WHERE p.NroCtaCte = 1 AND e.NroCtaCte = 99999 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga,
  RemitenteId, DestinatarioId, CtaOrden1Id, CtaOrden2Id, TransportistaId, ClienteCamionId, PesoBrutoCarga, PesoTaraCarga,
  PesoNetoCarga, Kgnetosaplic, NroTique)
  SELECT 5, 1, 2101, 0, '2025/2026', 4, '2026-10-21 00:00:00', '2026-10-21 00:00:00', e.ClienteId, c.ClienteId, k.ClienteId,
    c.ClienteId, t.ClienteId, cm.ClienteCamionId, 44000, 15000, 29000, 29000, 7004
  FROM Clientes e, Clientes c, Clientes k, Clientes t, ClientesCamiones cm
  WHERE e.NroCtaCte = 99999 AND c.NroCtaCte = 21 AND k.NroCtaCte = 22 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AF077PK';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, borrado, ONCCAEspecieId, FEmision, TransportistaId, ClienteCamionId,
  PesoBrutoDescarga, PesoTaraDescarga, PesoNetoDescarga, Observaciones)
  SELECT 100, 1, 0, 4, '2026-10-14 00:00:00', t.ClienteId, cm.ClienteCamionId, 41000, 15000, 26000, 'PESADA ANULADA'
  FROM Clientes t, ClientesCamiones cm WHERE t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT';
INSERT INTO CartasPortePesaje (Fecha, CartaPorteId, balanzaid, Nro)
  SELECT FEmision, CartaPorteId, 1, COALESCE(NroTique, 7006) FROM CartasPorte
  WHERE ONCCAEspecieId = 4 AND FEmision >= '2026-10-01 00:00:00' AND FEmision < '2026-11-01 00:00:00';

-- paso 27 demostracion
-- Las ventas del módulo anterior: gasoil y nafta con su cuenta de ventas (VENTAS DE MERCADERIAS) y de
-- compras (INSUMOS Y MATERIALES), la sección de gastos del transporte de cereales (FLETES DE MAIZ) y
-- tres provisiones internas de combustible a esa sección (letra I, punto de venta 1): las del 3 y el
-- 7 de diciembre contabilizadas (asientos 51000001 y 51000002), la del 10 todavía sin asiento (la
-- contabiliza la palabra GENERARCONTAVENTAS). El stock ya descuenta las tres.
INSERT INTO Articulos (Codigo, Nombre, Stock, CtaContableVtaId, CtaContableCpraId, articulolineaid)
  SELECT 'GO', 'GASOIL GRADO 2', 19500, v.CuentaContableId, c.CuentaContableId, '000' FROM PlanCuentas v, PlanCuentas c
  WHERE v.Codigo = '04010113' AND c.Codigo = '05010110';
INSERT INTO Articulos (Codigo, Nombre, Stock, CtaContableVtaId, CtaContableCpraId, articulolineaid)
  SELECT 'NS', 'NAFTA SUPER', 7880, v.CuentaContableId, c.CuentaContableId, '000' FROM PlanCuentas v, PlanCuentas c
  WHERE v.Codigo = '04010113' AND c.Codigo = '05010110';
INSERT INTO SeccionesGastos (Nombre, CuentaContableId, ClienteId)
  SELECT 'TRANSPORTE DE CEREALES', CuentaContableId, 0 FROM PlanCuentas WHERE Codigo = '05010120';
INSERT INTO Ventas (ComprobanteTipoId, Letra, Sucursal, NroComprobante, FComprobante, Fvto, UsuarioId, ClienteId, SeccionGastoId, ctacte,
                    MontoGravado, MontoExcento, MontoInscripto, MontoNoInscripto, MontoImpuestoInt, MontoDtoRecXitem, MontoDtoRecGral, PjeDtoRecGral,
                    MontoCliente, MontoFinal, Integrado, NroAsiento, Observacion, Suspendida)
  SELECT 99, 'I', 1, 1, '2026-12-03 08:15:00', '2026-12-03 08:15:00', 1, 0, SeccionGastoId, 0, 0, 285000, 0, 0, 0, 0, 0, 0, 285000, 0, 0, 51000001,
         'CAMION SCANIA AB123CD', 0 FROM SeccionesGastos WHERE Nombre = 'TRANSPORTE DE CEREALES';
INSERT INTO Ventas (ComprobanteTipoId, Letra, Sucursal, NroComprobante, FComprobante, Fvto, UsuarioId, ClienteId, SeccionGastoId, ctacte,
                    MontoGravado, MontoExcento, MontoInscripto, MontoNoInscripto, MontoImpuestoInt, MontoDtoRecXitem, MontoDtoRecGral, PjeDtoRecGral,
                    MontoCliente, MontoFinal, Integrado, NroAsiento, Observacion, Suspendida)
  SELECT 99, 'I', 1, 2, '2026-12-07 17:40:00', '2026-12-07 17:40:00', 1, 0, SeccionGastoId, 0, 0, 120000, 0, 0, 0, 0, 0, 0, 120000, 0, 0, 51000002,
         'CAMIONETA DE RECORRIDA', 0 FROM SeccionesGastos WHERE Nombre = 'TRANSPORTE DE CEREALES';
INSERT INTO Ventas (ComprobanteTipoId, Letra, Sucursal, NroComprobante, FComprobante, Fvto, UsuarioId, ClienteId, SeccionGastoId, ctacte,
                    MontoGravado, MontoExcento, MontoInscripto, MontoNoInscripto, MontoImpuestoInt, MontoDtoRecXitem, MontoDtoRecGral, PjeDtoRecGral,
                    MontoCliente, MontoFinal, Integrado, NroAsiento, Observacion, Suspendida)
  SELECT 99, 'I', 1, 3, '2026-12-10 09:05:00', '2026-12-10 09:05:00', 1, 0, SeccionGastoId, 0, 0, 190000, 0, 0, 0, 0, 0, 0, 190000, 0, 0, NULL,
         'CAMION SCANIA AB123CD', 0 FROM SeccionesGastos WHERE Nombre = 'TRANSPORTE DE CEREALES';
INSERT INTO VentasRenglones (VentaId, Numero, ArticuloId, Cantidad, Saldo, Precio, DtoPublico, PjeDtoFac, PjeIVAInscripto, PjeIVANoInscripto, PjeImpuestoInt)
  SELECT v.VentaId, 1, a.ArticuloId, 300, 300, 950, 0, 0, 0, 0, 0 FROM Ventas v, Articulos a
  WHERE v.Letra = 'I' AND v.Sucursal = 1 AND v.NroComprobante = 1 AND a.Codigo = 'GO';
INSERT INTO VentasRenglones (VentaId, Numero, ArticuloId, Cantidad, Saldo, Precio, DtoPublico, PjeDtoFac, PjeIVAInscripto, PjeIVANoInscripto, PjeImpuestoInt)
  SELECT v.VentaId, 1, a.ArticuloId, 120, 120, 1000, 0, 0, 0, 0, 0 FROM Ventas v, Articulos a
  WHERE v.Letra = 'I' AND v.Sucursal = 1 AND v.NroComprobante = 2 AND a.Codigo = 'NS';
INSERT INTO VentasRenglones (VentaId, Numero, ArticuloId, Cantidad, Saldo, Precio, DtoPublico, PjeDtoFac, PjeIVAInscripto, PjeIVANoInscripto, PjeImpuestoInt)
  SELECT v.VentaId, 1, a.ArticuloId, 200, 200, 950, 0, 0, 0, 0, 0 FROM Ventas v, Articulos a
  WHERE v.Letra = 'I' AND v.Sucursal = 1 AND v.NroComprobante = 3 AND a.Codigo = 'GO';
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010120'), '05010120', 'PROV.INTERNA I1-1', '', 285000.00, 0.00, 51000001, '2026-12-03 00:00:00', 5397, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'PROV.INTERNA I1-1', 'CAMION SCANIA AB123CD', 0.00, 285000.00, 51000001, '2026-12-03 00:00:00', 5397, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010120'), '05010120', 'PROV.INTERNA I1-2', '', 120000.00, 0.00, 51000002, '2026-12-07 00:00:00', 5397, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'), '05010110', 'PROV.INTERNA I1-2', 'CAMIONETA DE RECORRIDA', 0.00, 120000.00, 51000002, '2026-12-07 00:00:00', 5397, 0, 0, NULL);
UPDATE Parametros SET VentasNroProvInt = 3;

-- paso 28 demostracion
-- La distribución con camiones: la sección de alimentos (código 13) con sus líneas avícola y almacén
-- (códigos 130 y 131) y la marca "GRANJA DEL SUR" (código 13); pollo y milanesas congelados que se
-- pesan al cargar, huevos, harina (seco) y fideos sin bulto (códigos 2901 a 2905). Las planillas de
-- carga del 9 de diciembre: la 601 de los pollos (remitos del punto de venta 20) y la 602 de la
-- preventa (salidas y una devolución del punto 21), para los repartos de Rosario y Casilda, con un
-- renglón entregado al 100 %. Las rutas de visita de los dos vendedores
-- (zonas 1 y 2), el embalaje 1 en dos cajas y el consumo de energía de diciembre de tres suministros
-- en dos categorías del servicio 2.
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('ALIMENTOS', 13, 'A', 1, 0);
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'AVICOLA', Seccionid, 130, 'A', 0, 0 FROM Seccion WHERE Codigo = 13;
INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado, Comision, borrado) SELECT 'ALMACEN', Seccionid, 131, 'A', 0, 0 FROM Seccion WHERE Codigo = 13;
INSERT INTO OT_Marcas (Nombre, Codigo, estado, borrado) VALUES ('GRANJA DEL SUR', 13, 'A', 0);
INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra, seccionid, lineaartid, marcaid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, cereal, artvence, CantBulto, Peso, TomaPesaje)
  SELECT 2901, 'POLLO ENTERO CONGELADO', '7790013029010', s.Seccionid, l.LineaArtid, m.MarcaId, 3, 4200, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 1, 0, 6, 2.5, 'SI'
  FROM Seccion s, LineaArt l, OT_Marcas m WHERE s.Codigo = 13 AND l.Codigo = 130 AND m.Codigo = 13;
INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra, seccionid, lineaartid, marcaid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, cereal, artvence, CantBulto, Peso, TomaPesaje)
  SELECT 2902, 'MILANESA DE POLLO X KG', '7790013029027', s.Seccionid, l.LineaArtid, m.MarcaId, 3, 6100, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 1, 0, 10, 1, 'SI'
  FROM Seccion s, LineaArt l, OT_Marcas m WHERE s.Codigo = 13 AND l.Codigo = 130 AND m.Codigo = 13;
INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra, seccionid, lineaartid, marcaid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, cereal, artvence, CantBulto, Peso, TomaPesaje)
  SELECT 2903, 'HUEVOS BLANCOS MAPLE X 30', '7790013029034', s.Seccionid, l.LineaArtid, m.MarcaId, 3, 5400, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 0, 0, 12, 1.8, 'NO'
  FROM Seccion s, LineaArt l, OT_Marcas m WHERE s.Codigo = 13 AND l.Codigo = 130 AND m.Codigo = 13;
INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra, seccionid, lineaartid, marcaid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, cereal, artvence, CantBulto, Peso, TomaPesaje)
  SELECT 2904, 'HARINA 000 X 1 KG', '7790013029041', s.Seccionid, l.LineaArtid, NULL, 3, 950, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 0, 1, 10, 1, 'NO'
  FROM Seccion s, LineaArt l WHERE s.Codigo = 13 AND l.Codigo = 131;
INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra, seccionid, lineaartid, marcaid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, cereal, artvence, CantBulto, Peso, TomaPesaje)
  SELECT 2905, 'FIDEOS TALLARIN X 500 GR', '7790013029058', s.Seccionid, l.LineaArtid, NULL, 3, 1300, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 0, 1, 0, 0.5, 'NO'
  FROM Seccion s, LineaArt l WHERE s.Codigo = 13 AND l.Codigo = 131;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'RS', 'X', 20, 1, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), MIN(Seccionid), 1, 1, 601, 1, 1, 'ENTREGAR ANTES DE LAS 10' FROM Seccion WHERE Codigo = 13;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'RS', 'X', 20, 2, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), MIN(Seccionid), 1, 1, 601, 1, 1, '' FROM Seccion WHERE Codigo = 13;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'RS', 'X', 20, 3, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 21), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), MIN(Seccionid), 1, 1, 601, 1, 1, '' FROM Seccion WHERE Codigo = 13;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'PS', 'X', 21, 1, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), MIN(Seccionid), 1, 1, 602, 1, 1, '' FROM Seccion WHERE Codigo = 13;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'PE', 'X', 21, 1, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), MIN(Seccionid), 1, 1, 602, 1, 1, 'DEVOLUCION' FROM Seccion WHERE Codigo = 13;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codven_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c, leyend_c)
  SELECT 'PS', 'X', 21, 2, '2026-12-09 00:00:00', '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 1, 'S', 'A', (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), MIN(Seccionid), 1, 1, 602, 1, 1, '' FROM Seccion WHERE Codigo = 13;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, canti2_d, presde_d, precde_d, dtorgo_d, totall_d) VALUES
  ('RS', 'X', 20, 1, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 2901, 12, 30.4, 4200, 4200, 0, 50400),
  ('RS', 'X', 20, 1, 2, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 2902, 20, 20.6, 6100, 6100, 0, 122000),
  ('RS', 'X', 20, 1, 3, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 2903, 4, 7.2, 5400, 5400, 0, 21600),
  ('RS', 'X', 20, 2, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2901, 6, 15.1, 4200, 4200, 0, 25200),
  ('RS', 'X', 20, 2, 2, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2904, 20, 20, 950, 950, 0, 19000),
  ('RS', 'X', 20, 3, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 21), 2901, 30, 75.3, 4200, 4200, 0, 126000),
  ('PS', 'X', 21, 1, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2903, 24, 43.2, 5400, 5400, 0, 129600),
  ('PS', 'X', 21, 1, 2, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2904, 30, 30, 950, 950, 0, 28500),
  ('PS', 'X', 21, 1, 3, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2905, 10, 5, 1300, 1300, -100, 0),
  ('PE', 'X', 21, 1, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2904, 5, 5, 950, 950, 0, 4750),
  ('PS', 'X', 21, 2, 1, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2901, 6, 14.8, 4200, 4200, 0, 25200),
  ('PS', 'X', 21, 2, 2, '2026-12-09 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2904, 10, 10, 950, 950, 0, 9500);
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, totall_t)
  SELECT tipooo_d, letraa_d, sucurs_d, numero_d, MIN(fecemi_d), SUM(totall_d) FROM DetFac
  WHERE (sucurs_d = 20 AND tipooo_d = 'RS' AND letraa_d = 'X') OR (sucurs_d = 21 AND tipooo_d IN ('PS', 'PE') AND letraa_d = 'X')
  GROUP BY tipooo_d, letraa_d, sucurs_d, numero_d;
INSERT INTO Zonas (ZonaId, Nombre) VALUES (1, 'ZONA NORTE');
INSERT INTO Zonas (ZonaId, Nombre) VALUES (2, 'ZONA SUR');
UPDATE Vendedores SET zonaid = 1 WHERE Codigo = 1;
UPDATE Vendedores SET zonaid = 2 WHERE Codigo = 2;
INSERT INTO rutas (clienteid, zonaid, diasemana, orden) SELECT ClienteId, 1, 1, 1 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO rutas (clienteid, zonaid, diasemana, orden) SELECT ClienteId, 1, 1, 2 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO rutas (clienteid, zonaid, diasemana, orden) SELECT ClienteId, 1, 4, 1 FROM Clientes WHERE NroCtaCte = 4;
INSERT INTO rutas (clienteid, zonaid, diasemana, orden) SELECT ClienteId, 2, 3, 1 FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO rutas (clienteid, zonaid, diasemana, orden) SELECT ClienteId, 2, 3, 2 FROM Clientes WHERE NroCtaCte = 21;
INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso, articuloid, cantidad, comprobante)
  SELECT 1, c.ClienteId, v.Vendedorid, 1, 30.4, a.ArticuloFacId, 12, 'RS X 0020-00000001' FROM Clientes c, Vendedores v, ArticulosFac a
  WHERE c.NroCtaCte = 1 AND v.Codigo = 1 AND a.Codigo = 2901;
INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso, articuloid, cantidad, comprobante)
  SELECT 1, c.ClienteId, v.Vendedorid, 2, 20.6, a.ArticuloFacId, 20, 'RS X 0020-00000001' FROM Clientes c, Vendedores v, ArticulosFac a
  WHERE c.NroCtaCte = 1 AND v.Codigo = 1 AND a.Codigo = 2902;
INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso, articuloid, cantidad, comprobante)
  SELECT 1, c.ClienteId, v.Vendedorid, 2, 7.2, a.ArticuloFacId, 4, 'RS X 0020-00000001' FROM Clientes c, Vendedores v, ArticulosFac a
  WHERE c.NroCtaCte = 1 AND v.Codigo = 1 AND a.Codigo = 2903;
INSERT INTO sv_categorias (categoriaid, codigo, nombre, servicioid, ConsumoMinimo, KWHBonificados) VALUES (201, 1, 'RESIDENCIAL', 2, 50, 0);
INSERT INTO sv_categorias (categoriaid, codigo, nombre, servicioid, ConsumoMinimo, KWHBonificados) VALUES (202, 2, 'COMERCIAL', 2, 100, 0);
INSERT INTO sv_conceptos (categoriaid, nombre, Formula, Formulalistado) VALUES (201, 'HASTA 300 KWH', '', 'sv_lecturas.consumo <= 300');
INSERT INTO sv_conceptos (categoriaid, nombre, Formula, Formulalistado) VALUES (201, 'MAS DE 300 KWH', '', 'sv_lecturas.consumo > 300');
INSERT INTO sv_conceptos (categoriaid, nombre, Formula, Formulalistado) VALUES (202, 'GENERAL', 'sv_lecturas.consumo > 0', '');
INSERT INTO SV_Suministros (suministroid, clienteid, categoriaid, afipletra, direccion, ruta, codigo, orden, medidorid, coeficientem)
  SELECT 901, ClienteId, 201, 'B', 'BELGRANO 450', '1', '0901', 1, 'M-55120', 1 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO SV_Suministros (suministroid, clienteid, categoriaid, afipletra, direccion, ruta, codigo, orden, medidorid, coeficientem)
  SELECT 902, ClienteId, 201, 'B', 'SAN LORENZO 1280', '1', '0902', 2, 'M-55121', 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO SV_Suministros (suministroid, clienteid, categoriaid, afipletra, direccion, ruta, codigo, orden, medidorid, coeficientem)
  SELECT 903, ClienteId, 202, 'A', 'PELLEGRINI 2300', '1', '0903', 3, 'M-80400', 1 FROM Clientes WHERE NroCtaCte = 4;
INSERT INTO sv_lecturas (suministroid, FECHA, consumo, lecanterior, lecactual, fechalectura, fechalecturaanterior) VALUES
  (901, '2026-12-01 00:00:00', 245, 10230, 10475, '2026-12-01 00:00:00', '2026-11-01 00:00:00'),
  (902, '2026-12-01 00:00:00', 412, 8800, 9212, '2026-12-01 00:00:00', '2026-11-01 00:00:00'),
  (903, '2026-12-01 00:00:00', 2350, 40100, 42450, '2026-12-01 00:00:00', '2026-11-01 00:00:00');

-- paso 29 demostracion
-- Los granos de la cooperativa en cantidades y su reparto de fábrica: las existencias de soja y maíz
-- (kilos y pesos) y de trigo (conceptos) que imputan a "CEREALES EN PLANTA", la venta de cereales y
-- las compras de cereales; la compra de soja y de maíz y la venta de soja de diciembre con sus kilos,
-- y el reparto de cada renglón de venta y de compra por unidad de negocio (acopio e insumos), clase
-- (ingresos o egresos), producto y localización. Las cuentas fijas de ventas y de compras de los
-- balances de fábrica son las de esta venta y esta compra.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, Cosecha, borrado) VALUES
  ('01030000', 'BIENES DE CAMBIO', '02', '01000000', '', NULL, 0, '', '', 1, NULL, NULL, 0),
  ('01030100', 'CEREALES EN PLANTA', '03', '01030000', '', NULL, 0, '', '', 1, NULL, '2025/26', 0),
  ('01030101', 'SOJA EN PLANTA', '04', '01030100', 'KL$', '0101', 0, 'A', '', 1, NULL, '2025/26', 0),
  ('01030102', 'MAIZ EN PLANTA', '04', '01030100', 'KL$', '0102', 0, 'A', '', 1, NULL, '2025/26', 0),
  ('01030103', 'TRIGO EN DEPOSITO DE TERCEROS', '04', '01030100', 'CON', '0103', 0, 'A', '', 1, NULL, '2026/27', 0),
  ('04020000', 'INGRESOS POR ACOPIO', '02', '04000000', '', NULL, 0, '', '', 4, NULL, NULL, 0),
  ('04020100', 'VENTAS DE CEREALES', '03', '04020000', '', NULL, 0, '', '', 4, NULL, NULL, 0),
  ('04020101', 'VENTA DE SOJA', '04', '04020100', '', '0104', 0, '', '', 4, NULL, NULL, 0),
  ('05020000', 'COSTOS DE ACOPIO', '02', '05000000', '', NULL, 0, '', '', 6, NULL, NULL, 0),
  ('05020100', 'COMPRAS DE CEREALES', '03', '05020000', '', NULL, 0, '', '', 6, NULL, NULL, 0),
  ('05020101', 'COMPRA DE CEREALES A PRODUCTORES', '04', '05020100', '', '0105', 0, '', '', 6, NULL, NULL, 0);
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'instCuentasFabrica', 'Ventas', CAST(CuentaContableId AS VARCHAR(20)) FROM PlanCuentas WHERE Codigo = '04020101';
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'instCuentasFabrica', 'Compras', CAST(CuentaContableId AS VARCHAR(20)) FROM PlanCuentas WHERE Codigo = '05020101';
INSERT INTO UnidadesNegocio (UnidadNegocioId, Nombre) VALUES (1, 'ACOPIO'), (2, 'INSUMOS');
INSERT INTO SufijosIngEgr (SufijoIngEgrId, Codigo, Nombre, Integracion, Seccion, UnidadNegocio, Agrupa, Producto, linea) VALUES
  (1, 'VAI', 'VENTAS DE ACOPIO I', 0, 0, 1, 'OTROS', 'ACOPIO', 0),
  (2, 'CAE', 'COMPRAS DE ACOPIO E', 0, 0, 1, 'OTROS', 'ACOPIO', 0),
  (3, 'SJ', 'SOJA', 0, 0, 1, 'OLEAGINOSAS', 'SOJA', 0),
  (4, 'MZ', 'MAIZ', 0, 0, 1, 'OTROS', 'MAIZ', 0),
  (5, 'TRS', 'Transitorio de acopio', 0, 0, 1, 'OTROS', 'TRANSITORIO', 0),
  (6, 'VII', 'VENTAS DE INSUMOS I', 0, 0, 2, 'OTROS', 'INSUMOS', 0);
INSERT INTO Sufijos (SufijoId, Codigo, Nombre, Rubro, Seccion) VALUES
  (1, '01', 'PLANTA CENTRAL', 0, 0), (2, '02', 'PLANTA NORTE', 0, 0), (3, '21', 'GRAVADO 10,5%', 0, 0),
  (4, 'MI', 'MERCADO INTERNO', 0, 0), (5, 'ME', 'MERCADO EXTERNO', 0, 0), (6, 'VA', 'VARIABLE', 0, 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01030101'), '01030101', 'COMPRA SOJA PRODUCTORES', 'INGRESO DE SOJA A PLANTA', 4200000.00, 0.00, 53000001, '2026-12-02 00:00:00', 0, 12000, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01030102'), '01030102', 'COMPRA MAIZ PRODUCTORES', 'INGRESO DE MAIZ A PLANTA', 1800000.00, 0.00, 53000001, '2026-12-02 00:00:00', 0, 9000, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05020101'), '05020101', 'COMPRA DE CEREALES', 'INGRESO DE CEREALES A PLANTA', 0.00, 6000000.00, 53000001, '2026-12-02 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'VENTA SOJA', 'VENTA DE SOJA A EXPORTADOR', 2800000.00, 0.00, 53000002, '2026-12-09 00:00:00', 0, 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04020101'), '04020101', 'VENTA SOJA', 'VENTA DE SOJA A EXPORTADOR', 0.00, 2800000.00, 53000002, '2026-12-09 00:00:00', 0, 0, 7000, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01030101'), '01030101', 'SALIDA SOJA', 'SALIDA DE SOJA VENDIDA', 0.00, 0.00, 53000002, '2026-12-09 00:00:00', 0, 0, 7000, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01030103'), '01030103', 'TRIGO DEPOSITADO', 'TRIGO DE LA COSECHA NUEVA EN DEPOSITO', 0.00, 0.00, 53000003, '2026-12-14 00:00:00', 0, 4000, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05020101'), '05020101', 'TRIGO DEPOSITADO', 'TRIGO DE LA COSECHA NUEVA EN DEPOSITO', 0.00, 0.00, 53000003, '2026-12-14 00:00:00', 0, 0, 0, NULL);
INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, Codigo1, SufijoIngEgr2Id, Codigo2, Sufijo1Id, Codigo3, Sufijo2Id, Codigo4, Sufijo3Id, Codigo5, Sufijo4Id, Codigo6, Debe, Haber)
  SELECT AsientoId, NroAsiento, CuentaContableId, 1, 0, 3, 0, 1, 0, 3, 0, 5, 0, 6, 0, 0, 2000000.00 FROM Asientos WHERE NroAsiento = 53000002 AND Codigo = '04020101';
INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, Codigo1, SufijoIngEgr2Id, Codigo2, Sufijo1Id, Codigo3, Sufijo2Id, Codigo4, Sufijo3Id, Codigo5, Sufijo4Id, Codigo6, Debe, Haber)
  SELECT AsientoId, NroAsiento, CuentaContableId, 1, 0, 3, 0, 2, 0, 3, 0, 4, 0, 6, 0, 0, 800000.00 FROM Asientos WHERE NroAsiento = 53000002 AND Codigo = '04020101';
INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, Codigo1, SufijoIngEgr2Id, Codigo2, Sufijo1Id, Codigo3, Sufijo2Id, Codigo4, Sufijo3Id, Codigo5, Sufijo4Id, Codigo6, Debe, Haber)
  SELECT AsientoId, NroAsiento, CuentaContableId, 2, 0, 3, 0, 1, 0, 3, 0, 4, 0, 6, 0, 4200000.00, 0 FROM Asientos WHERE NroAsiento = 53000001 AND Codigo = '05020101';
INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, Codigo1, SufijoIngEgr2Id, Codigo2, Sufijo1Id, Codigo3, Sufijo2Id, Codigo4, Sufijo3Id, Codigo5, Sufijo4Id, Codigo6, Debe, Haber)
  SELECT AsientoId, NroAsiento, CuentaContableId, 2, 0, 4, 0, 2, 0, 3, 0, 4, 0, 6, 0, 1800000.00, 0 FROM Asientos WHERE NroAsiento = 53000001 AND Codigo = '05020101';

-- paso 31 demostracion
-- El período de tesorería hacia afuera y hacia adentro (palabras INTEGRACION, SUELDOS y
-- COPIA_ASIENTO de la caja de comandos). La instalación exporta sus asientos de caja a la
-- contabilidad de afuera por comprobante (IntegracionResumida; las plantillas de las tablas las da
-- la instalación). La lista de sueldos de diciembre que dejó el sistema de sueldos en MOVIMIEN:
-- tres empleados de la categoría PERSONAL (cuenta colectiva Sueldos a pagar) con el concepto 05 (código
-- de detalle 0105 SUELDOS) y un renglón en cero que no se incorpora.
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES ('IntegracionResumida', '', '');
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('02010301', 'SUELDOS A PAGAR', '04', '02010000', '', '0056', 1, 'P', '', 2, NULL, 0);
INSERT INTO Categorias (Nombre, Codigo, CuentaContableId, TasaDebito, TasaCredito, borrado)
  SELECT 'PERSONAL', '56', CuentaContableId, 0, 0, 0 FROM PlanCuentas WHERE Codigo = '02010301';
INSERT INTO CodigosDetalle (CodigoDetalleId, Codigo, Nombre) VALUES (5601, '0105', 'SUELDOS');
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  FAlta, FUltimaModif, calculaint, Baja, borrado)
  SELECT 56001, 'ALVAREZ SILVIA NOEMI', CategoriaId, 'SARMIENTO', 1220, '2000', 'ROSARIO', 96, '28111222', '27-28111222-3',
    '2019-04-01 00:00:00', '2019-04-01 00:00:00', 0, 0, 0
  FROM Categorias WHERE Codigo = '56';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  FAlta, FUltimaModif, calculaint, Baja, borrado)
  SELECT 56002, 'BENITEZ CARLOS ALBERTO', CategoriaId, 'MITRE', 845, '2000', 'ROSARIO', 96, '30444555', '20-30444555-7',
    '2021-08-02 00:00:00', '2021-08-02 00:00:00', 0, 0, 0
  FROM Categorias WHERE Codigo = '56';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  FAlta, FUltimaModif, calculaint, Baja, borrado)
  SELECT 56003, 'CORIA LUCIA BEATRIZ', CategoriaId, 'URQUIZA', 310, '2000', 'ROSARIO', 96, '33666777', '27-33666777-7',
    '2023-02-01 00:00:00', '2023-02-01 00:00:00', 0, 0, 0
  FROM Categorias WHERE Codigo = '56';
UPDATE Clientes SET AFIPResponsableId = 5, AFIPProvinciaId = (SELECT MIN(AFIPProvinciaId) FROM Clientes WHERE NroCtaCte = 2),
  AFIPPaisId = (SELECT MIN(AFIPPaisId) FROM Clientes WHERE NroCtaCte = 2), SeccionId = (SELECT MIN(SeccionId) FROM Clientes WHERE NroCtaCte = 2)
  WHERE NroCtaCte BETWEEN 56001 AND 56003;
INSERT INTO MOVIMIEN (COMPROB, cuenta, IMPORTE) VALUES
  ('56001', '05', 612500.00), ('56002', '05', 548300.00), ('56003', '05', 0), ('56003', '05', 497850.00);

-- paso 32 demostracion
-- La etiqueta de precio (palabra ETIQUETA de la caja de comandos): posiciones y tamaños de una
-- etiqueta de 50 x 30 mm a 8 puntos por milímetro, el texto adicional y el exterior.
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES ('EtiquetaPrecio', '', ''), ('EtiquetaPrecio', 'AlturaArticulo', '20'),
  ('EtiquetaPrecio', 'AlturaPrecio', '90'), ('EtiquetaPrecio', 'DosRenglones', '1'), ('EtiquetaPrecio', 'AnchoArticulo', '24'),
  ('EtiquetaPrecio', 'MargenIzqArt', '20'), ('EtiquetaPrecio', 'AlturaCodBar', '150'), ('EtiquetaPrecio', 'FontSizeArt', '25'),
  ('EtiquetaPrecio', 'FontSizePre', '45'), ('EtiquetaPrecio', 'MargenIzqPre', '20'), ('EtiquetaPrecio', 'HeightCodBar', '50'),
  ('EtiquetaPrecio', 'MargenIzqCodBar', '20'), ('EtiquetaPrecio', 'SizeCodBarra', '2'), ('EtiquetaPrecio', 'AlturaAdicional', '130'),
  ('EtiquetaPrecio', 'MargenIzqAdic', '20'), ('EtiquetaPrecio', 'FontSizeAdic', '20'), ('EtiquetaPrecio', 'TextoAdicional', 'PRECIO CONTADO'),
  ('EtiquetaPrecio', 'AlturaExterno', '210'), ('EtiquetaPrecio', 'MargenIzqExterno', '20'), ('EtiquetaPrecio', 'FontSizeExterno', '20'),
  ('EtiquetaPrecio', 'TextoExterno', 'COOPERATIVA DEMO');

-- paso 33 demostracion
-- Los afiliados de dos partes (el titular y su familia) para la lista de afiliados de la impresión
-- del padrón y los archivos de afiliados; tres herramientas que venden las balanzas del mostrador; y
-- los valores de instalación de los archivos para otros (nombres de archivo y libro, planes,
-- convenio y el cliente ante el proveedor), que en una instalación real da cada institución.
INSERT INTO parentescos (parentescoid, nombre) SELECT 0, 'TITULAR' WHERE NOT EXISTS (SELECT 1 FROM parentescos WHERE parentescoid = 0);
INSERT INTO parentescos (parentescoid, nombre) SELECT 1, 'CONYUGE' WHERE NOT EXISTS (SELECT 1 FROM parentescos WHERE parentescoid = 1);
INSERT INTO parentescos (parentescoid, nombre) SELECT 2, 'HIJO/A' WHERE NOT EXISTS (SELECT 1 FROM parentescos WHERE parentescoid = 2);
INSERT INTO ClientesSocios (ClienteId, Nombre, CUIT, NroDoc, borrado, finafi, BajAfi, fnaafi, parentescoid, reiafi, NOAPROSS, sexoid, tdoafi, SOPAFI)
  SELECT ClienteId, 'GOMEZ JUAN CARLOS', '20-12345678-6', '12345678', 0, '2020-03-02 00:00:00', 0, '1961-04-18 00:00:00', 0, 'PLAN A', 0, 1, 'DU', 1
  FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, CUIT, NroDoc, borrado, finafi, BajAfi, fnaafi, parentescoid, reiafi, NOAPROSS, sexoid, tdoafi, SOPAFI)
  SELECT ClienteId, 'RUIZ ANA MARIA', '27-14555666-2', '14555666', 0, '2020-03-02 00:00:00', 0, '1963-09-02 00:00:00', 1, 'PLAN A', 0, 2, 'DU', 1
  FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, CUIT, NroDoc, borrado, finafi, BajAfi, fnaafi, parentescoid, reiafi, NOAPROSS, sexoid, tdoafi, SOPAFI)
  SELECT ClienteId, 'GOMEZ LUCIA', '27-40111222-5', '40111222', 0, '2020-03-02 00:00:00', 0, '1998-11-25 00:00:00', 2, 'PLAN A', 0, 2, 'DU', 1
  FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, CUIT, NroDoc, borrado, finafi, BajAfi, fnaafi, parentescoid, reiafi, NOAPROSS, sexoid, tdoafi, SOPAFI)
  SELECT ClienteId, 'FERNANDEZ MARIA LAURA', '27-23456789-1', '23456789', 0, '2021-07-15 00:00:00', 0, '1973-06-30 00:00:00', 0, 'PLAN B', 0, 2, 'DU', 1
  FROM Clientes WHERE NroCtaCte = 2;
UPDATE ArticulosFac SET PLUTipo = 'P', PLUDepto = '1', PLUCodEtiqueta = '1' WHERE Codigo IN (1001, 1002, 1003);
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES
  ('AfiliadosAgencia', 'Archivo', 'AGENCIA PROVINCIAL '),
  ('AfiliadosPlanilla', 'Libro', 'AFILIADOS'),
  ('AfiliadosPlanes', 'Libro', 'PLANES'),
  ('AfiliadosPlanes', 'Titulo', 'LISTADO DE AFILIADOS POR PLAN'),
  ('AfiliadosPlanes', 'Planes', 'PLAN A,PLAN B'),
  ('AfiliadosAseguradora', 'Archivo', 'ASEGURADORA.txt'),
  ('AfiliadosAseguradora', 'Convenio', '00000000001'),
  ('VentasProveedor', 'Carpeta', 'C:\PROVEEDOR\'),
  ('VentasProveedor', 'Cliente', '0000000001');

-- paso 34 demostracion
-- Las consultas de ventas. Los tipos de comprobante de las secciones de negocio (ferretería y
-- agroquímicos) con lo que O'HIGGINS debe a vencer en 2027 (asientos 59000001 a 59000003); la venta
-- en consignación del vino del proveedor 5101 (factura y nota de crédito del punto 34 con el precio de
-- compra de cada renglón); el contrato de corretaje 3401 de soja con su liquidación final, la comisión
-- ya facturada al vendedor (factura A 0034-00000004 con el contrato en su referencia) y la del
-- comprador pendiente; y el remito R 0034-00000001 con alambre pendiente de facturar.
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES
  (341, 'Factura A Ferret. '), (342, 'Factura A Agroquimicos'), (343, 'Nota de Crédito A Agroquimicos');
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-11 00:00:00', 59000001, 341, 250000.00, 1, 0.00, 0.00, '2027-01-15 00:00:00', 'A', 34, 1, 'FERRETERIA A 0034-00000001', 250000.00, 0, 0, '2026-12-11 00:00:00'),
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-12 00:00:00', 59000002, 342, 800000.00, 1, 0.00, 0.00, '2027-03-10 00:00:00', 'A', 34, 2, 'AGROQUIMICOS A 0034-00000002', 800000.00, 0, 0, '2026-12-12 00:00:00'),
  ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-12-13 00:00:00', 59000003, 343, 50000.00, 0, 0.00, 0.00, '2027-03-10 00:00:00', 'A', 34, 1, 'DEVOLUCION AGROQUIMICOS A 0034-00000001', 50000.00, 0, 0, '2026-12-13 00:00:00');
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, Cotizacion) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'FERRETERIA A 0034-00000001', 'O''HIGGINS HNOS. S.R.L.', 250000.00, 0.00, 59000001, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FERRETERIA A 0034-00000001', 'VENTAS DE MERCADERIAS', 0.00, 250000.00, 59000001, '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'AGROQUIMICOS A 0034-00000002', 'O''HIGGINS HNOS. S.R.L.', 800000.00, 0.00, 59000002, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'AGROQUIMICOS A 0034-00000002', 'VENTAS DE MERCADERIAS', 0.00, 800000.00, 59000002, '2026-12-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'DEVOLUCION AGROQUIMICOS', 'VENTAS DE MERCADERIAS', 50000.00, 0.00, 59000003, '2026-12-13 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'DEVOLUCION AGROQUIMICOS', 'O''HIGGINS HNOS. S.R.L.', 0.00, 50000.00, 59000003, '2026-12-13 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL, NULL);
INSERT INTO ArticulosFac (Codigo, Nombre, codpro, seccionid, proveedorid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, pendiente, peso, cantbulto) VALUES
  (3401, 'VINO MALBEC EN CONSIGNACION', 'VM-750', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5101), 3, 6000, 'A', 'NO', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 0, 1.2, 6),
  (3402, 'COMISION DE CORRETAJE', NULL, (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), NULL, 3, 0, 'A', 'NO', 'SI', '######0.00', 0, '2026-12-01 00:00:00', 0, 0, 0),
  (3403, 'ALAMBRE LISO 17/15 ROLLO', 'AL-1715', (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), NULL, 3, 12000, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', 1, 45, 1);
INSERT INTO c_contratos (numero, vendedorid, compradorid, comisvend, comiscomp, tipocomi, onccaespecieid)
  SELECT 3401, v.ClienteId, c.ClienteId, 1, 1, 2, 3 FROM Clientes v, Clientes c WHERE v.NroCtaCte = 3 AND c.NroCtaCte = 2;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado)
  SELECT 1, 1, ArticuloFacId, 0, 0, 16000.00, 12000.00, '2026-12-01 00:00:00' FROM ArticulosFac WHERE Codigo = 3403;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) VALUES
  ('FC', 'A', 34, 3, '2026-12-11 00:00:00', '2026-12-11 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), 11, 'VENTA POR CUENTA Y ORDEN', 1, 1, 0, '', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5101), 1, 1, '2026-12-11 10:00:00', 0, 0),
  ('NC', 'A', 34, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), 13, 'DEVOLUCION POR CUENTA Y ORDEN', 1, 1, 0, '', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5101), 1, 1, '2026-12-14 10:00:00', 0, 0),
  ('FC', 'A', 34, 4, '2026-12-10 00:00:00', '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 1, 'N', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), 11, 'COMISION CONTRATO 3401', 1, 1, 0, '', 0, 1, 1, '2026-12-10 10:00:00', 0, 0),
  ('RS', 'R', 34, 1, '2026-12-05 00:00:00', '2026-12-05 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), (SELECT MIN(Seccionid) FROM Seccion WHERE Codigo = 1), 60, 'ENTREGA EN OBRA', 1, 1, 0, '', 0, 1, 1, '2026-12-05 10:00:00', 0, 0);
UPDATE CabFac SET remfac_c = (SELECT CAST(MIN(contratoid) AS VARCHAR(12)) FROM c_contratos WHERE numero = 3401) || '/1'
  WHERE tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 34 AND numero_c = 4;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, prebas_d, marca1_d, penfac_d, penrem_d, penacr_d) VALUES
  ('FC', 'A', 34, 3, '2026-12-11 00:00:00', 1, 3401, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 3401), 1, 1, 6, 10000.00, 10000.00, 0, 0, 60000.00, 0, 12600.00, 0, 0, 72600.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'N', '', 6000.00, 7.2, 0, 0, 0),
  ('NC', 'A', 34, 1, '2026-12-14 00:00:00', 1, 3401, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 3401), 1, 1, 1, 10000.00, 10000.00, 0, 0, 10000.00, 0, 2100.00, 0, 0, 12100.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'N', '', 6000.00, 1.2, 0, 0, 0),
  ('FC', 'A', 34, 4, '2026-12-10 00:00:00', 1, 3402, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 3402), 1, 1, 1, 28000.00, 28000.00, 0, 0, 28000.00, 0, 5880.00, 0, 0, 33880.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'N', '', 0, 0, 0, 0, 0),
  ('RS', 'R', 34, 1, '2026-12-05 00:00:00', 1, 3403, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 3403), 1, 1, 10, 15000.00, 15000.00, 0, 0, 150000.00, 0, 0, 0, 0, 150000.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '', 0, 450, 4, 0, 0);
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES
  ('FC', 'A', 34, 3, '2026-12-11 00:00:00', 60000.00, 0, 12600.00, 0, 0, 72600.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 12600.00, 60000.00, 72600.00, 0, 0, 1, 0, 0),
  ('NC', 'A', 34, 1, '2026-12-14 00:00:00', 10000.00, 0, 2100.00, 0, 0, 12100.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 2100.00, 10000.00, 12100.00, 0, 0, 1, 0, 0),
  ('FC', 'A', 34, 4, '2026-12-10 00:00:00', 28000.00, 0, 5880.00, 0, 0, 33880.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 5880.00, 28000.00, 33880.00, 0, 0, 1, 0, 0),
  ('RS', 'R', 34, 1, '2026-12-05 00:00:00', 150000.00, 0, 0, 0, 0, 150000.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 0, 0, 0, 0, 0, 1, 0, 0);
INSERT INTO c_comprobantes (contratoid, TIPO, letra, Prefijo, NUMERO, FECHA, gravado, compvend, compcomp, Anulado)
  SELECT MIN(contratoid), 4, 'A', 1, 3401, '2026-12-09 00:00:00', 2800000.00, 'FC A 0034-00000004', NULL, 0 FROM c_contratos WHERE numero = 3401;
INSERT INTO c_comprobdeducciones (comprobanteid, cantidad, precio, deducir)
  SELECT MIN(comprobanteid), 1, 28000.00, 0 FROM c_comprobantes WHERE NUMERO = 3401 AND TIPO = 4;

-- paso 35 demostracion
-- Los archivos de las cartas de porte de octubre: una carta emitida por la planta (clase 5) a un
-- exportador con transportista, su código de trazabilidad y su CEE; una recibida de un productor
-- descargada en la planta y todavía no exportada a la tabla de entradas; una carta anulada (la parte
-- de cuenta 100000) y un viaje de un camión propio con su vale impreso. Sistema > Herramientas,
-- "GETCIERREEMITIDAS", "GETCIERRERECIBIDASAFIP", "GETANULADOS", "GETRESUMENGREMIO",
-- "GETRESUMENGREMIOPROPIOS" y "EXPORTARCP" del 01/10/2026 al 31/10/2026 las escriben.
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT,
  FAlta, FUltimaModif, calculaint, Baja, borrado, AFIPProvinciaId, AFIPPaisId, AFIPResponsableId, ONCCAClasificacionId)
  SELECT 35035, 'EXPORTADORA DEL PARANA S.A.', CategoriaId, 'AV. COLON', 1500, '2000', 'ROSARIO', 80, '', '30-70999888-5',
    '2022-03-01 00:00:00', '2022-03-01 00:00:00', 0, 0, 0, 12, 200, 1, 1
  FROM Categorias WHERE Nombre = 'PROVEEDORES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, CUIT, FAlta, FUltimaModif, calculaint, Baja, borrado, AFIPResponsableId,
  AFIPProvinciaId, AFIPPaisId, SeccionId)
  SELECT 100000, 'FORMULARIOS ANULADOS', g.CategoriaId, p.CUIT, '2021-04-12 00:00:00', '2021-04-12 00:00:00', 0, 0, 0, p.AFIPResponsableId,
    p.AFIPProvinciaId, p.AFIPPaisId, p.SeccionId
  FROM Categorias g, Clientes p WHERE g.Nombre = 'PROVEEDORES' AND p.NroCtaCte = 99999
    AND NOT EXISTS (SELECT 1 FROM Clientes WHERE NroCtaCte = 100000);
UPDATE Clientes SET SeccionId = (SELECT SeccionId FROM Clientes WHERE NroCtaCte = 99999) WHERE NroCtaCte = 35035 AND SeccionId IS NULL;
INSERT INTO ClientesCamiones (ClienteId, ChasisDominio, AcopladoDominio, ChasisMarca, modelo, ChoferNombre, CUIL, cuit,
  borrado, ChoferNacionalidad)
  SELECT ClienteId, 'AD350QP', 'AD351QP', 1, 'ATEGO 1726', 'MOLINA HECTOR RAUL', '20-27111222-0', '30-70123456-8', 0, 'ARGENTINA'
  FROM Clientes WHERE NroCtaCte = 99999;
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, CEE, CTG, Cosecha, conforme, ONCCAEspecieId, Tipo, FEmision, Fvto,
  RemitenteId, DestinatarioId, TransportistaId, ClienteCamionId, PlantaId, ProcedCampoId, KMRecorrer, PesoBrutoCarga,
  PesoTaraCarga, PesoNetoCarga, Tarifa, CAU, Exportada)
  SELECT 5, 1, 35001, 0, '30123456789012', 'FC 1012.345.678', '2025/2026', 1, 3, '1', '2026-10-14 00:00:00', '2026-11-13 00:00:00',
    e.ClienteId, d.ClienteId, t.ClienteId, cm.ClienteCamionId, pc.ClienteCampoId, pc.ClienteCampoId, 320, 45000, 15000, 30000,
    38500, '74123456789012', 0
  FROM Clientes e, Clientes d, Clientes t, ClientesCamiones cm, ClientesCampos pc
  WHERE e.NroCtaCte = 99999 AND d.NroCtaCte = 35035 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AE512RT'
    AND pc.Nombre = 'PLANTA CASILDA';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, CTG, Cosecha, conforme, ONCCAEspecieId, Tipo, FEmision, Fvto,
  FDescarga, RemitenteId, DestinatarioId, TransportistaId, ClienteCamionId, ProcedCampoId, DestCampoId, KM, KMRecorrer,
  PesoBrutoDescarga, PesoTaraDescarga, PesoNetoDescarga, Kgnetosaplic, HumedadPje, Humedadcoef, HumedadKg, NroTique, Exportada)
  SELECT 1, 1, 35002, 0, '10203040506', '25/26', 1, 2, '2', '2026-10-20 00:00:00', '2026-11-19 00:00:00', '2026-10-20 00:00:00',
    p.ClienteId, e.ClienteId, t.ClienteId, cm.ClienteCamionId, cc.ClienteCampoId, dc.ClienteCampoId, 35, 35, 44600, 15100, 29500,
    29400, 14.5, 1.2, 100, 8801, 0
  FROM Clientes p, Clientes e, Clientes t, ClientesCamiones cm, ClientesCampos cc, ClientesCampos dc
  WHERE p.NroCtaCte = 3 AND e.NroCtaCte = 99999 AND t.NroCtaCte = 20 AND cm.ChasisDominio = 'AF077PK'
    AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA' AND dc.Nombre = 'PLANTA CASILDA';
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, ONCCAEspecieId, FEmision, RemitenteId, Exportada)
  SELECT 1, 1, 35003, 0, 2, '2026-10-21 00:00:00', a.ClienteId, 0 FROM Clientes a WHERE a.NroCtaCte = 100000;
INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, Cosecha, ONCCAEspecieId, FEmision, FDescarga, RemitenteId,
  DestinatarioId, TransportistaId, ClienteCamionId, ProcedCampoId, DestCampoId, KM, PesoNetoDescarga, Kgnetosaplic, valeimpreso,
  Exportada)
  SELECT 2, 1, 35004, 0, '2025/2026', 2, '2026-10-22 00:00:00', '2026-10-22 00:00:00', p.ClienteId, e.ClienteId, e.ClienteId,
    cm.ClienteCamionId, cc.ClienteCampoId, dc.ClienteCampoId, 35, 30100, 30100, 1, 1
  FROM Clientes p, Clientes e, ClientesCamiones cm, ClientesCampos cc, ClientesCampos dc
  WHERE p.NroCtaCte = 3 AND e.NroCtaCte = 99999 AND cm.ChasisDominio = 'AD350QP' AND cc.Nombre = 'ESTABLECIMIENTO LA ESPERANZA'
    AND dc.Nombre = 'PLANTA CASILDA';

-- paso 36 demostracion
-- Los granos de los productores alrededor de las cartas de maíz de noviembre y diciembre: el saldo
-- inicial del maíz de la cosecha 2025/2026 al 01/12/2026, un certificado de depósito C1116A del
-- productor de la cuenta 3, una transferencia C1116RT de 10.000 kg de la cuenta 3 a la cuenta 1 y un
-- retiro de 5.000 kg de la cuenta 1, la liquidación del boleto de la cuenta 3, y las subcuentas de la
-- cuenta 3 (la propia con sus cartas y dos lotes, uno con 20.000 kg pasados desde la propia). Lo muestran
-- las palabras de Sistema > Herramientas: GETPOSICIONCEREALES (especie 2 al 31/12/2026 con el saldo
-- inicial del 01/12/2026), GETFICHAPRODUCTORTODOS (cuenta 3, diciembre), GETFICHATRANSFERENCIAS,
-- GETSALDOTRANSFERENCIAS, GETCONCILIACIONCEREAL, GETSALDOPRODUCTOR, GETREQUERIMIENTO, GETSALDOKG y
-- GETSALDOCONTRATOS.
INSERT INTO OnccaSaldosIni (onccaespecieid, Finicio, cosecha, saldo, Ajuste)
  VALUES (2, '2026-12-01 00:00:00', '2025/2026', 420000, 1500);
INSERT INTO CertificadosDeposito (Prefijo, Nro, OnccaEspecieId, Cosecha, DepositanteId, DepositarioId, FEmision, Saldo)
  SELECT 1, 5501, 2, '2025/2026', p.ClienteId, e.ClienteId, '2026-12-03 00:00:00', 40000
  FROM Clientes p, Clientes e WHERE p.NroCtaCte = 3 AND e.NroCtaCte = 99999;
INSERT INTO RT (Prefijo, Nro, OnccaEspecieId, Cosecha, DepositanteId, ReceptorId, DepositarioId, Retira, Saldo, TotalRetiro, FEmision)
  SELECT 1, 701, 2, '2025/2026', d.ClienteId, r.ClienteId, e.ClienteId, 0, 10000, 0, '2026-12-16 00:00:00'
  FROM Clientes d, Clientes r, Clientes e WHERE d.NroCtaCte = 3 AND r.NroCtaCte = 1 AND e.NroCtaCte = 99999;
INSERT INTO RT (Prefijo, Nro, OnccaEspecieId, Cosecha, DepositanteId, ReceptorId, DepositarioId, Retira, Saldo, TotalRetiro, FEmision)
  SELECT 1, 702, 2, '2025/2026', d.ClienteId, d.ClienteId, e.ClienteId, 1, 0, 5000, '2026-12-17 00:00:00'
  FROM Clientes d, Clientes e WHERE d.NroCtaCte = 1 AND e.NroCtaCte = 99999;
-- La transferencia en la cuenta de los dos productores (quien la da en Haber, quien la recibe en Debe) y el retiro.
INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, ClienteSecId, Fecha, Haber, IdTablaOrigen, borrado)
  SELECT rt.DepositanteId, 3, rt.Prefijo, rt.Nro, rt.ReceptorId, rt.FEmision, 10000, rt.RTId, 0 FROM RT rt WHERE rt.Prefijo = 1 AND rt.Nro = 701;
INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, ClienteSecId, Fecha, Debe, IdTablaOrigen, borrado)
  SELECT rt.ReceptorId, 3, rt.Prefijo, rt.Nro, rt.DepositanteId, rt.FEmision, 10000, rt.RTId, 0 FROM RT rt WHERE rt.Prefijo = 1 AND rt.Nro = 701;
INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, Fecha, Haber, IdTablaOrigen, borrado)
  SELECT rt.DepositanteId, 3, rt.Prefijo, rt.Nro, rt.FEmision, 5000, rt.RTId, 0 FROM RT rt WHERE rt.Prefijo = 1 AND rt.Nro = 702;
-- La liquidación C1116B del boleto de venta de la cuenta 3.
INSERT INTO LiquidacionesCereal (boletoid, fecha, kilos, pizarra, factor1, mandanteid, MandatarioId, onccaespecieid, cosecha,
  TipoMovimientoId, Prefijo, Nro)
  SELECT b.BoletoId, '2026-12-18 00:00:00', 50000, 24500, 98, b.ProductorId, e.ClienteId, 2, '2025/2026', 5, 2, 1834
  FROM Boletos b, Clientes e WHERE b.Prefijo = 1 AND b.Nro = 87 AND e.NroCtaCte = 99999;
-- Las subcuentas de la cuenta 3: la propia con sus cartas, y dos lotes; 20.000 kg pasan de la propia al lote norte.
INSERT INTO ClientesReferencias (ClienteId, Nombre, NroCtaCte, Localidad, baja, borrado)
  SELECT ClienteId, 'LOTE NORTE - LA ESPERANZA', 31, 'CASILDA', 0, 0 FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO ClientesReferencias (ClienteId, Nombre, NroCtaCte, Localidad, baja, borrado)
  SELECT ClienteId, 'LOTE SUR - LA ESPERANZA', 32, 'CASILDA', 0, 0 FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO TransfCtas (Prefijo, Nro, OnccaEspecieId, Cosecha, observacion)
  VALUES (1, 41, 2, '2025/2026', 'AL LOTE NORTE');
INSERT INTO CtaCteSubCta (Clienteid, SubCtaId, TipoMovimientoId, Prefijo, Nro, Fecha, Debe, IdTablaOrigen)
  SELECT ProductorId, NULL, 1, Prefijo, Nro, FEmision, Kgnetosaplic, CartaPorteId FROM CartasPorte
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1188, 1201, 1202, 1204);
INSERT INTO CtaCteSubCta (Clienteid, SubCtaId, TipoMovimientoId, Prefijo, Nro, Fecha, Haber, IdTablaOrigen)
  SELECT c.ClienteId, NULL, 900, t.Prefijo, t.Nro, '2026-12-10 00:00:00', 20000, t.TransfCtaId
  FROM Clientes c, TransfCtas t WHERE c.NroCtaCte = 3 AND t.Prefijo = 1 AND t.Nro = 41;
INSERT INTO CtaCteSubCta (Clienteid, SubCtaId, TipoMovimientoId, Prefijo, Nro, Fecha, Debe, IdTablaOrigen)
  SELECT c.ClienteId, r.ClienteReferenciaId, 900, t.Prefijo, t.Nro, '2026-12-10 00:00:00', 20000, t.TransfCtaId
  FROM Clientes c, ClientesReferencias r, TransfCtas t
  WHERE c.NroCtaCte = 3 AND r.ClienteId = c.ClienteId AND r.NroCtaCte = 31 AND t.Prefijo = 1 AND t.Nro = 41;

-- paso 37 demostracion
-- Los impresos y los resúmenes de las cartas de porte: las cartas de diciembre (1201 a 1204) llegan a
-- la planta de acopio (establecimiento 214050) con su CTG, su CEE, su comprador (cuenta 21) y un tique
-- de balanza (7101 a 7104); la 1203 vino con paleo; las cuatro y la de noviembre (1188) quedaron en
-- la celda 1 de la planta. Los datos del servicio web de cartas de porte van en homologación, con un
-- certificado que esta instalación no tiene. Sistema > Herramientas: "GETCARTAPORTE" de la carta
-- 1-1201 (vista previa Sí) muestra la carta en tres copias, la del transportista y las dos
-- declaraciones juradas; "GETRESUMENCP" de diciembre, el resumen (reporte 14);
-- "GETRESUMENUNIDADALMACENAJE" de diciembre, la celda con el saldo de noviembre (reporte 629);
-- "GETTIQUEBALANZA" 7101, el tique de balanza (reporte 15); "WSCTG" dice que no encuentra el
-- certificado.
UPDATE CartasPorte SET PlantaId = (SELECT MIN(ClienteCampoId) FROM ClientesCampos WHERE Nombre = 'PLANTA CASILDA'),
  DestCampoId = (SELECT MIN(ClienteCampoId) FROM ClientesCampos WHERE Nombre = 'PLANTA CASILDA'),
  CompradorId = (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 21),
  CTG = CAST(10100000000 + Nro AS VARCHAR(20)), CEE = '30701234568123', NroTique = 5900 + Nro, FTique = FEmision,
  Observaciones = 'DESCARGA SIN NOVEDAD'
  WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1201, 1202, 1203, 1204);
UPDATE CartasPorte SET paleo = 1 WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro = 1203;
INSERT INTO UnidadesAlmacenamiento (UnidadAlmacenamientoId, Nombre, PlantaId)
  SELECT 1, 'CELDA 1', MIN(PlantaId) FROM Plantas WHERE Nombre = 'PLANTA CASILDA';
INSERT INTO UAMovimientos (UnidadAlmacenamientoId, CartaPorteId)
  SELECT 1, CartaPorteId FROM CartasPorte WHERE TipoCartaPorte = 2 AND Prefijo = 1 AND Nro IN (1188, 1201, 1202, 1203, 1204);
UPDATE Parametros SET WSCTGMODO = 2, WSCTGCUIT = '30-70123456-8', WSCTGCERTIFICADO = 'certificados/cartaporte.pem';

-- paso 38 demostracion
-- La rendición de ventas de la sucursal: AsientoVentas al comienzo de la sección 51, así
-- EXPORTARRENDICION escribe las provisiones internas de combustible (asientos 51000001 y 51000002).
-- Las ventas de chatarra: el artículo 7 (CHATARRA DE HIERRO) y la factura A 0055-00000001 del 4 de
-- diciembre a la metalúrgica (EXPORTARCHATARRA del 04/12/2026 al 04/12/2026). Lácteos: la sección
-- LACTEOS (código 14) con el queso cremoso (1401), la planta de acopio de la cooperativa como cuenta
-- interna del consumo de lácteos (05010130) y la provisión de salida X 0033-00000326 del 11 de
-- diciembre todavía sin asiento (la asienta CARGA_CONTABILIDAD, en la sección 82).
UPDATE Parametros SET AsientoVentas = 51000000;
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Cosecha, Colectiva, Tipo, cod_ind, cod_tab, borrado)
  SELECT '05010130', 'CONSUMO INTERNO DE LACTEOS', '04', Imputa, TrabajaCon, '', Cosecha, Colectiva, Tipo, cod_ind, cod_tab, 0
  FROM PlanCuentas WHERE Codigo = '05010110';
INSERT INTO Seccion (Nombre, Codigo, Estado, SeccionMonedaId, borrado) VALUES ('LACTEOS', 14, 'A', 1, 0);
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'InstVentasLacteos', 'SeccionArticulos', CAST(Seccionid AS VARCHAR(20)) FROM Seccion WHERE Codigo = 14;
INSERT INTO LacteosCuentasInternas (NroCtaCte, Codigo) VALUES (99999, '05010130');
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta, impvenid, impcomid)
  SELECT 1401, 'QUESO CREMOSO POR KILO', s.Seccionid, 3, 9000, 'A', 'SI', 'NO', '######0.00', 0, '2026-12-01 00:00:00', v.CuentaContableId, c.CuentaContableId
  FROM Seccion s, PlanCuentas v, PlanCuentas c WHERE s.Codigo = 14 AND v.Codigo = '04010113' AND c.Codigo = '05010110';
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, prebase, estado, movstock, pideprecio, formato, borrado, fecalta)
  SELECT 7, 'CHATARRA DE HIERRO', Seccionid, 3, 400, 'A', 'NO', 'SI', '######0.00', 0, '2026-12-01 00:00:00' FROM Seccion WHERE Codigo = 1;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'FC', 'A', 55, 1, '2026-12-04 00:00:00', '2026-12-04 00:00:00', ClienteId, 1, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 5101;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d)
  SELECT 'FC', 'A', 55, 1, '2026-12-04 00:00:00', 1, 7, a.ArticuloFacId, 2500, 400, 400, 0, 0, 1000000.00, 0, 210000.00, 0, 0, 1210000.00, 3, c.ClienteId, 'A', 'N'
  FROM ArticulosFac a, Clientes c WHERE a.Codigo = 7 AND c.NroCtaCte = 5101;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t)
  SELECT 'FC', 'A', 55, 1, '2026-12-04 00:00:00', 1000000.00, 0, 210000.00, 0, 0, 1210000.00, 0, ClienteId, 0, 'A', 210000.00, 1000000.00, 1210000.00 FROM Clientes WHERE NroCtaCte = 5101;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'PS', 'X', 33, 326, '2026-12-11 00:00:00', '2026-12-11 00:00:00', ClienteId, 1, 'S', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 99999;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d)
  SELECT 'PS', 'X', 33, 326, '2026-12-11 00:00:00', 1, 1401, a.ArticuloFacId, 5, 9000, 9000, 0, 0, 45000.00, 0, 0, 0, 0, 45000.00, 3, c.ClienteId, 'A', 'S'
  FROM ArticulosFac a, Clientes c WHERE a.Codigo = 1401 AND c.NroCtaCte = 99999;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t)
  SELECT 'PS', 'X', 33, 326, '2026-12-11 00:00:00', 45000.00, 0, 0, 0, 0, 45000.00, 0, ClienteId, 0, 'A' FROM Clientes WHERE NroCtaCte = 99999;

-- paso 39 demostracion
-- El grupo familiar de dos socios, para la cuenta de socios jóvenes por titular de la ventana de
-- herramientas (Form1, botón "Socios por titular"): dos hijos entre 17 y 35 años del socio 1, uno
-- menor y el titular mismo; un hijo del socio 2 dado de baja.
INSERT INTO ClientesSocios (ClienteId, Nombre, NroDoc, BajAfi, fnaafi, parentescoid, NOAPROSS)
  SELECT ClienteId, 'PEREZ MARTIN', '42111222', 0, '2000-05-10 00:00:00', 2, 0 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, NroDoc, BajAfi, fnaafi, parentescoid, NOAPROSS)
  SELECT ClienteId, 'PEREZ LUCIA', '38999111', 0, '1995-03-01 00:00:00', 52, 0 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, NroDoc, BajAfi, fnaafi, parentescoid, NOAPROSS)
  SELECT ClienteId, 'PEREZ TOMAS', '55123456', 0, '2015-08-20 00:00:00', 2, 0 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, NroDoc, BajAfi, fnaafi, parentescoid, NOAPROSS)
  SELECT ClienteId, 'PEREZ JUAN', '20333444', 0, '1970-01-15 00:00:00', 1, 0 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO ClientesSocios (ClienteId, Nombre, NroDoc, BajAfi, fnaafi, parentescoid, NOAPROSS)
  SELECT ClienteId, 'GARCIA ANA', '40222333', 1, '1999-11-30 00:00:00', 2, 0 FROM Clientes WHERE NroCtaCte = 2;

-- paso 41 demostracion
-- La ventana de herramientas (Form1): tres lugares en la tabla de coordenadas ("Calcula KM",
-- "Importar desde archivo") y una factura de diciembre de 2019 del punto de venta 30 con 50.00
-- exentos sin su fila de IVA exenta ni el exento en su asiento, que tiene una línea en cero: "Arregla
-- Iva exento" agrega la fila exenta, asienta el exento en esa línea y marca la factura con 55.
INSERT INTO Coordenadas (Nombre, Latitud, Longitud) VALUES ('RAFAELA', -31.2503, -61.4867);
INSERT INTO Coordenadas (Nombre, Latitud, Longitud) VALUES ('SANTA FE', -31.6333, -60.7000);
INSERT INTO Coordenadas (Nombre, Latitud, Longitud) VALUES ('ESPERANZA', -31.4488, -60.9317);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c, asient_c, PlanillaId_C, depositoid_c, usuarioid_c)
  SELECT 'FC', 'B', 30, 1, '2019-12-10 00:00:00', '2019-12-10 00:00:00', ClienteId, 1, 'N', 'A', 1, 1, 1, 65000001, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t)
  SELECT 'FC', 'B', 30, 1, '2019-12-10 00:00:00', 100.00, 50.00, 21.00, 0, 0, 171.40, 0, ClienteId, 0, 'A', 0 FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, Exento, Gravado, IVAInscPje, IVAInsc, ImpInterno, Total, NroAsiento, FCarga)
  SELECT 300, ClienteId, 1, 'B', 30, 1, '2019-12-10 00:00:00', 0, 100.00, 21, 21.00, 0, 121.00, 65000001, '2019-12-10 00:00:00' FROM Clientes WHERE NroCtaCte = 1;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) VALUES (100, '', 'FC-B-30-1', 171.40, 0, 65000001, '2019-12-10 00:00:00', 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) VALUES (400, '', 'FC-B-30-1', 0, 171.40, 65000001, '2019-12-10 00:00:00', 0);
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) VALUES (410, '', 'FC-B-30-1', 0, 0, 65000001, '2019-12-10 00:00:00', 0);

-- paso 42 demostracion
-- Ventas de noviembre en el punto de venta 42 para las estadísticas y los ranquin de ventas: dos
-- clientes nuevos en las zonas 2 (cuenta 19750) y 3 (20450) del resumen por zona, facturas de
-- agroquímicos (sección 2) y de repuestos (sección 4), una devolución y una nota de crédito de valor.
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT, VendedorId,
  FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 19750, 'LACTEOS LA PAZ S.R.L.', CategoriaId, 'SARMIENTO', 455, '2170', 'CASILDA', 80, '', '30-71888777-8',
    (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), '2026-10-01 00:00:00', '2026-10-01 00:00:00', 0, 1, 0, 0
  FROM Categorias WHERE Nombre = 'CLIENTES';
INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId, Calle, Nro, CodPostal, Localidad, AFIPDocumentoId, NroDoc, CUIT, VendedorId,
  FAlta, FUltimaModif, calculaint, InscriptoRFOGL, Baja, borrado)
  SELECT 20450, 'ALMACEN EL TREBOL', CategoriaId, 'ESPAÑA', 1020, '2000', 'ROSARIO', 80, '', '30-71999667-8',
    (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), '2026-10-01 00:00:00', '2026-10-01 00:00:00', 0, 1, 0, 0
  FROM Categorias WHERE Nombre = 'CLIENTES';
-- su condición frente al IVA, provincia, país y sección, los del cliente 3
UPDATE Clientes SET AFIPResponsableId = (SELECT AFIPResponsableId FROM Clientes WHERE NroCtaCte = 3),
  AFIPProvinciaId = (SELECT AFIPProvinciaId FROM Clientes WHERE NroCtaCte = 3),
  AFIPPaisId = (SELECT AFIPPaisId FROM Clientes WHERE NroCtaCte = 3),
  SeccionId = (SELECT SeccionId FROM Clientes WHERE NroCtaCte = 3)
  WHERE NroCtaCte IN (19750, 20450);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, moneda_c, cotiza_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c) VALUES ('FC', 'A', 42, 1, '2026-11-04 00:00:00', '2026-11-04 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 1, 1, '', 0, 1, 1, '2026-11-04 10:00:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 1, '2026-11-04 00:00:00', 1, 1011, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1011), 1, 1, 20, 45000.00, 45000.00, 0, 0, 900000.00, 0, 189000.00, 0, 0, 1089000.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 1, '2026-11-04 00:00:00', 2, 1019, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1019), 1, 1, 6, 15000.00, 15000.00, 0, 0, 90000.00, 0, 18900.00, 0, 0, 108900.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t) VALUES ('FC', 'A', 42, 1, '2026-11-04 00:00:00', 990000.00, 0, 207900.00, 0, 0, 1197900.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 1);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, moneda_c, cotiza_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c) VALUES ('FC', 'A', 42, 2, '2026-11-12 00:00:00', '2026-11-12 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 1, 1, '', 0, 1, 1, '2026-11-12 10:00:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 2, '2026-11-12 00:00:00', 1, 1014, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1014), 1, 1, 40, 38000.00, 38000.00, 0, 0, 1520000.00, 0, 319200.00, 0, 0, 1839200.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 'A', 'S', '');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 2, '2026-11-12 00:00:00', 2, 1020, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1020), 1, 1, 4, 12000.00, 12000.00, 0, 0, 48000.00, 0, 10080.00, 0, 0, 58080.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t) VALUES ('FC', 'A', 42, 2, '2026-11-12 00:00:00', 1568000.00, 0, 329280.00, 0, 0, 1897280.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 0, 'A', 1);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, moneda_c, cotiza_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c) VALUES ('FC', 'A', 42, 3, '2026-11-18 00:00:00', '2026-11-18 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 20450), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), 1, 1, 1, '', 0, 1, 1, '2026-11-18 10:00:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 3, '2026-11-18 00:00:00', 1, 1012, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1012), 1, 1, 10, 52000.00, 52000.00, 0, 0, 520000.00, 0, 109200.00, 0, 0, 629200.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 20450), 'A', 'S', '');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('FC', 'A', 42, 3, '2026-11-18 00:00:00', 2, 1021, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1021), 1, 1, 3, 9000.00, 9000.00, 0, 0, 27000.00, 0, 5670.00, 0, 0, 32670.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 20450), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t) VALUES ('FC', 'A', 42, 3, '2026-11-18 00:00:00', 547000.00, 0, 114870.00, 0, 0, 661870.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 20450), 0, 'A', 1);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, moneda_c, cotiza_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c) VALUES ('NC', 'A', 42, 4, '2026-11-20 00:00:00', '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 1, 1, '', 0, 1, 1, '2026-11-20 10:00:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('NC', 'A', 42, 4, '2026-11-20 00:00:00', 1, 1011, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1011), 1, 1, 2, 45000.00, 45000.00, 0, 0, 90000.00, 0, 18900.00, 0, 0, 108900.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t) VALUES ('NC', 'A', 42, 4, '2026-11-20 00:00:00', 90000.00, 0, 18900.00, 0, 0, 108900.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 1);
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, moneda_c, cotiza_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c) VALUES ('NC', 'A', 42, 5, '2026-11-25 00:00:00', '2026-11-25 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 2, 'S', 'A', 3, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 1, 1, '', 0, 1, 1, '2026-11-25 10:00:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) VALUES ('NC', 'A', 42, 5, '2026-11-25 00:00:00', 1, 1020, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1020), 1, 1, 0, 5000.00, 5000.00, 0, 0, 5000.00, 0, 1050.00, 0, 0, 6050.00, 3, 3, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 'A', 'S', '');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, codemp_t) VALUES ('NC', 'A', 42, 5, '2026-11-25 00:00:00', 5000.00, 0, 1050.00, 0, 0, 6050.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 19750), 0, 'A', 3);

-- paso 43 demostracion
-- Las consultas de ventas del módulo anterior (CONSULTACOMPROBANTES, GETSALIDAPRODUCTOS,
-- GETRESUMENCOBRANZA, GETRESUMENNC): los motivos de las notas de crédito; la cuenta de ventas de los
-- artículos 1101 a 1103 (la salida de productos por cuenta de ventas); en el punto de venta 33 (el de
-- la cobranza) de noviembre de 2026, sin asiento: dos facturas en cuenta corriente (A de O'HIGGINS,
-- B de FERNANDEZ), una de contado, una anulada y dos notas de crédito con motivo, la B sin vendedor.
INSERT INTO MotivosNC (motivoncid, nombre) SELECT 1, 'DEVOLUCION DE MERCADERIA' WHERE NOT EXISTS (SELECT 1 FROM MotivosNC WHERE motivoncid = 1);
INSERT INTO MotivosNC (motivoncid, nombre) SELECT 2, 'DIFERENCIA DE PRECIO' WHERE NOT EXISTS (SELECT 1 FROM MotivosNC WHERE motivoncid = 2);
UPDATE ArticulosFac SET impvenid = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113') WHERE Codigo IN (1101, 1102, 1103) AND impvenid IS NULL;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c, motivoncid_c) VALUES
  ('FC', 'A', 33, 101, '2026-11-20 00:00:00', '2026-12-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 11, '', 1, 1, 0, '', 0, 1, 1, '2026-11-20 10:00:00', 0, 0, NULL),
  ('FC', 'B', 33, 102, '2026-11-24 00:00:00', '2026-12-24 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), 1, 16, '', 1, 1, 0, '', 0, 1, 1, '2026-11-24 10:00:00', 0, 0, NULL),
  ('FC', 'B', 33, 103, '2026-11-25 00:00:00', '2026-11-25 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 2), 1, 16, 'CONTADO', 1, 1, 0, '', 0, 1, 1, '2026-11-25 10:00:00', 0, 0, NULL),
  ('FC', 'A', 33, 104, '2026-11-26 00:00:00', '2026-12-26 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'B', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 11, 'ANULADA', 1, 1, 0, '', 0, 1, 1, '2026-11-26 10:00:00', 0, 0, NULL),
  ('NC', 'A', 33, 105, '2026-11-27 00:00:00', '2026-11-27 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 2, 'S', 'A', 1, (SELECT MIN(Vendedorid) FROM Vendedores WHERE Codigo = 1), 1, 13, 'DEVOLUCION', 1, 1, 0, '', 0, 1, 1, '2026-11-27 10:00:00', 0, 0, 1),
  ('NC', 'B', 33, 106, '2026-11-27 00:00:00', '2026-11-27 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'N', 'A', 1, NULL, 1, 18, 'DIFERENCIA DE PRECIO', 1, 1, 0, '', 0, 1, 1, '2026-11-27 11:00:00', 0, 0, 2);
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d, marca1_d) VALUES
  ('FC', 'A', 33, 101, '2026-11-20 00:00:00', 1, 1101, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1101), 1, 3, 4, 85000.00, 85000.00, 0, 0, 340000.00, 0, 71400.00, 0, 0, 411400.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '', 20),
  ('FC', 'A', 33, 101, '2026-11-20 00:00:00', 2, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 3, 2, 48000.00, 48000.00, 0, 0, 96000.00, 0, 20160.00, 0, 0, 116160.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '', 6),
  ('FC', 'B', 33, 102, '2026-11-24 00:00:00', 1, 1102, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1102), 1, 2, 1, 62000.00, 62000.00, 0, 0, 62000.00, 0, 13020.00, 0, 0, 75020.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'S', '', 3),
  ('FC', 'B', 33, 103, '2026-11-25 00:00:00', 1, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 2, 1, 48000.00, 48000.00, 0, 0, 48000.00, 0, 10080.00, 0, 0, 58080.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'S', '', 3),
  ('FC', 'A', 33, 104, '2026-11-26 00:00:00', 1, 1101, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1101), 1, 3, 2, 85000.00, 85000.00, 0, 0, 170000.00, 0, 35700.00, 0, 0, 205700.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'B', 'S', '', 10),
  ('NC', 'A', 33, 105, '2026-11-27 00:00:00', 1, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 3, 1, 48000.00, 48000.00, 0, 0, 48000.00, 0, 10080.00, 0, 0, 58080.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 'A', 'S', '', 3),
  ('NC', 'B', 33, 106, '2026-11-27 00:00:00', 1, 1102, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1102), 1, 2, 1, 5000.00, 5000.00, 0, 0, 5000.00, 0, 1050.00, 0, 0, 6050.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'N', '', 0);
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, PercepIIBBPje_t) VALUES
  ('FC', 'A', 33, 101, '2026-11-20 00:00:00', 436000.00, 0, 91560.00, 0, 0, 527560.00, 527560.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 91560.00, 436000.00, 527560.00, 0, 0, 1, 0, 0),
  ('FC', 'B', 33, 102, '2026-11-24 00:00:00', 62000.00, 0, 13020.00, 0, 0, 75020.00, 75020.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 13020.00, 62000.00, 75020.00, 0, 0, 1, 0, 0),
  ('FC', 'B', 33, 103, '2026-11-25 00:00:00', 48000.00, 0, 10080.00, 0, 0, 58080.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 10080.00, 48000.00, 58080.00, 0, 0, 1, 0, 0),
  ('FC', 'A', 33, 104, '2026-11-26 00:00:00', 170000.00, 0, 35700.00, 0, 0, 205700.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'B', 35700.00, 170000.00, 205700.00, 0, 0, 1, 0, 0),
  ('NC', 'A', 33, 105, '2026-11-27 00:00:00', 48000.00, 0, 10080.00, 0, 0, 58080.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 'A', 10080.00, 48000.00, 58080.00, 0, 0, 1, 0, 0),
  ('NC', 'B', 33, 106, '2026-11-27 00:00:00', 5000.00, 0, 1050.00, 0, 0, 6050.00, 0, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 'A', 1050.00, 5000.00, 6050.00, 0, 0, 1, 0, 0);

-- paso 44 demostracion
-- La demanda de los artículos (punto de venta 68): dos pedidos PD de noviembre y diciembre (uno con la
-- cantidad original cargada) y una factura de contado de diciembre que vence en febrero de 2027, para
-- los pedidos contra lo facturado (COMPARADEMANDA), la demanda promedio (CALCULADEMANDA) y las ventas
-- a futuro (CONSULTAVENTASFUTURO); los remitos RS y RE de noviembre y diciembre a la cuenta 2, la
-- vinoteca de la opción InstDemandaVinoteca (su cuenta de ventas, VENTAS DE MERCADERIAS), con la venta
-- de contado de noviembre asentada (68000001), para COMPARADEMANDAVINOTECA; y dos pedidos controlados
-- del 14/12/2026 para la carga del camión (GETRESUMENCAMION).
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'PD', 'A', 68, 1, '2026-11-20 00:00:00', '2026-11-27 00:00:00', ClienteId, 2, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'PD', 'A', 68, 2, '2026-12-02 00:00:00', '2026-12-09 00:00:00', ClienteId, 2, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'FC', 'A', 68, 1, '2026-12-05 00:00:00', '2027-02-05 00:00:00', ClienteId, 1, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 3;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'RS', 'R', 68, 1, '2026-11-10 00:00:00', '2026-11-10 00:00:00', ClienteId, 2, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'RE', 'R', 68, 2, '2026-11-25 00:00:00', '2026-11-25 00:00:00', ClienteId, 2, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'RS', 'R', 68, 3, '2026-12-03 00:00:00', '2026-12-03 00:00:00', ClienteId, 2, 'N', 'A', 1, 1, 1, 0, 1, 1 FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, cantidorig_d,
  presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d, remfac_d)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, r.subnum, r.codigo, a.ArticuloFacId, 1, 1, r.cantidad, r.original, a.prebase, a.prebase,
    0, 0, r.cantidad * a.prebase, 0, r.cantidad * a.prebase * 0.21, 0, 0, r.cantidad * a.prebase * 1.21, 3, c.codcli_c, 'A', 'N', ''
  FROM CabFac c INNER JOIN (
    SELECT 'PD' AS tipo, 1 AS numero, 1 AS subnum, 1001 AS codigo, 10 AS cantidad, 12 AS original
    UNION ALL SELECT 'PD', 1, 2, 1005, 2, NULL
    UNION ALL SELECT 'PD', 2, 1, 1002, 20, NULL
    UNION ALL SELECT 'PD', 2, 2, 1001, 5, NULL
    UNION ALL SELECT 'FC', 1, 1, 1001, 8, NULL
    UNION ALL SELECT 'FC', 1, 2, 1005, 2, NULL
    UNION ALL SELECT 'RS', 1, 1, 1001, 6, NULL
    UNION ALL SELECT 'RS', 1, 2, 1002, 10, NULL
    UNION ALL SELECT 'RE', 2, 1, 1002, 2, NULL
    UNION ALL SELECT 'RS', 3, 1, 1001, 4, NULL) r ON r.tipo = c.tipooo_c AND r.numero = c.numero_c
  INNER JOIN ArticulosFac a ON a.Codigo = r.codigo
  WHERE c.sucurs_c = 68;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t,
  dtorgo_t, estado_t)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, SUM(d.tgravad_d), 0, SUM(d.tiva21_d), 0, 0, SUM(d.totall_d), 0, c.codcli_c, 0, 'A'
  FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c
  WHERE c.sucurs_c = 68
  GROUP BY c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, c.codcli_c;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp)
  SELECT CuentaContableId, Codigo, 'VENTAS VINOTECA NOVIEMBRE', Nombre, CASE WHEN Codigo = '01010101' THEN 90000.00 ELSE 0 END,
    CASE WHEN Codigo = '01010101' THEN 0 ELSE 90000.00 END, 68000001, '2026-11-30 00:00:00', 0, 0, 0
  FROM PlanCuentas WHERE Codigo IN ('01010101', '04010113');
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) SELECT 'InstDemandaVinoteca', 'Cliente', CAST(ClienteId AS VARCHAR(20)) FROM Clientes WHERE NroCtaCte = 2;
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor)
  SELECT 'InstDemandaVinoteca', 'Cuenta', CAST(CuentaContableId AS VARCHAR(20)) FROM PlanCuentas WHERE Codigo = '04010113';
INSERT INTO cabped (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp, fecvto_cp, codcli_cp, formaa_cp, codven_cp, leyend_cp, estado_cp, contro_cp, factur_cp, pesado_cp)
  SELECT 'PD', 'X', 68, p.numero, '2026-12-14 00:00:00', '2026-12-21 00:00:00', c.ClienteId, 2, c.VendedorId, 'REPARTO DEL LUNES', 'A', 1, 0, 0
  FROM Clientes c INNER JOIN (SELECT 1 AS numero, 3 AS cuenta UNION ALL SELECT 2, 2) p ON p.cuenta = c.NroCtaCte;
INSERT INTO detped (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, fecemi_dp, subnum_dp, codart_dp, codlis_dp, codsub_dp, codund_dp, cantid_dp, presde_dp, precde_dp,
  pordes_dp, impint_dp, dtorgo_dp, totall_dp, tgravad_dp, tiva21_dp, tiva10_dp, peso_dp) VALUES
  ('PD', 'X', 68, 1, '2026-12-14 00:00:00', 1, 1001, 1, 1, 1, 10, 8500.00, 8500.00, 0, 0, 0, 102850.00, 85000.00, 17850.00, 0, 5.0),
  ('PD', 'X', 68, 1, '2026-12-14 00:00:00', 2, 1005, 1, 1, 1, 1, 65000.00, 65000.00, 0, 0, 0, 78650.00, 65000.00, 13650.00, 0, 2.5),
  ('PD', 'X', 68, 2, '2026-12-14 00:00:00', 1, 1002, 1, 1, 1, 30, 2300.00, 2300.00, 0, 0, 0, 83490.00, 69000.00, 14490.00, 0, 6.0);

-- paso 45 demostracion
-- Lo que deben los asociados por los servicios de la cooperativa, para los listados de facturas
-- adeudadas y el detalle de vencimientos (sección de asientos 69, servicios a los asociados): las
-- liquidaciones de servicios sociales de noviembre y diciembre (una factura por asociado, con su línea
-- de la liquidación), facturas de libros, útiles escolares y equipos celulares (estas con IVA) y dos
-- de deudores varios, todas sin pagar al 14/12/2026. Cada factura con su asiento (la cuenta de la
-- categoría de la parte contra la del servicio y el IVA) y su fila de la cuenta corriente. Los tipos
-- 691 a 694 llevan el servicio de su listado (11 libros, 7 equipos celulares, 17 útiles, 5 deudores
-- varios); el 695 es la factura de la liquidación de servicios sociales.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado) VALUES
  ('04010161', 'SERVICIOS SOCIALES', '04', '04010100', '', NULL, 0, '', '', 4, NULL, 0),
  ('04010162', 'LIBROS Y UTILES ESCOLARES', '04', '04010100', '', NULL, 0, '', '', 4, NULL, 0),
  ('04010163', 'EQUIPOS CELULARES', '04', '04010100', '', NULL, 0, '', '', 4, NULL, 0);
INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId, Prefijo)
  SELECT 5, '05', 'DEUDORES VARIOS', CuentaContableId, 1 FROM PlanCuentas WHERE Codigo = '04010112';
INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId, Prefijo)
  SELECT 7, '07', 'EQUIPOS CELULARES', CuentaContableId, 1 FROM PlanCuentas WHERE Codigo = '04010163';
INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId, Prefijo)
  SELECT 11, '11', 'LIBROS', CuentaContableId, 1 FROM PlanCuentas WHERE Codigo = '04010162';
INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId, Prefijo)
  SELECT 17, '17', 'UTILES ESCOLARES', CuentaContableId, 1 FROM PlanCuentas WHERE Codigo = '04010162';
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId, AfipComprobanteId, CitiVentas, DebeHaber) VALUES
  (691, 'Factura Libros', 11, NULL, 0, 1),
  (692, 'Factura B Equipos Celulares', 7, 6, 1, 1),
  (693, 'Factura Utiles Escolares', 17, NULL, 0, 1),
  (694, 'Factura Deudores Varios', 5, NULL, 0, 1),
  (695, 'Liquidación Servicios Sociales', NULL, NULL, 0, 1);
INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre, SeccionId) VALUES (69, 'SERVICIOS A LOS ASOCIADOS', 69);
-- 10/11/2026 SERVICIOS SOCIALES NOVIEMBRE 2026 (tipo 695, B 0001-00000001, asiento 69000001)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'SERVICIOS SOCIALES NOVIEMBRE 2026', '', 18500.00, 0.00, 69000001, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-11-25 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010161'), '04010161', 'SERVICIOS SOCIALES NOVIEMBRE 2026', '', 0.00, 18500.00, 69000001, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-11-10 00:00:00', 69000001, 695, 18500.00, 1, 18500.00, 0.00, '2026-11-25 00:00:00', 'B', 1, 1, 'SERVICIOS SOCIALES NOVIEMBRE 2026', 18500.00, 0, 0.00, '2026-11-10 00:00:00');
INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (69000001, 1);
-- 10/11/2026 SERVICIOS SOCIALES NOVIEMBRE 2026 (tipo 695, B 0001-00000002, asiento 69000002)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'SERVICIOS SOCIALES NOVIEMBRE 2026', '', 18500.00, 0.00, 69000002, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-11-25 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010161'), '04010161', 'SERVICIOS SOCIALES NOVIEMBRE 2026', '', 0.00, 18500.00, 69000002, '2026-11-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-10 00:00:00', 69000002, 695, 18500.00, 1, 18500.00, 0.00, '2026-11-25 00:00:00', 'B', 1, 2, 'SERVICIOS SOCIALES NOVIEMBRE 2026', 18500.00, 0, 0.00, '2026-11-10 00:00:00');
INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (69000002, 2);
-- 10/12/2026 SERVICIOS SOCIALES DICIEMBRE 2026 (tipo 695, B 0001-00000003, asiento 69000003)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 19200.00, 0.00, 69000003, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-12-28 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010161'), '04010161', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 0.00, 19200.00, 69000003, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-12-10 00:00:00', 69000003, 695, 19200.00, 1, 19200.00, 0.00, '2026-12-28 00:00:00', 'B', 1, 3, 'SERVICIOS SOCIALES DICIEMBRE 2026', 19200.00, 0, 0.00, '2026-12-10 00:00:00');
INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (69000003, 3);
-- 10/12/2026 SERVICIOS SOCIALES DICIEMBRE 2026 (tipo 695, B 0001-00000004, asiento 69000004)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 19200.00, 0.00, 69000004, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-12-28 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010161'), '04010161', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 0.00, 19200.00, 69000004, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-10 00:00:00', 69000004, 695, 19200.00, 1, 19200.00, 0.00, '2026-12-28 00:00:00', 'B', 1, 4, 'SERVICIOS SOCIALES DICIEMBRE 2026', 19200.00, 0, 0.00, '2026-12-10 00:00:00');
INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (69000004, 4);
-- 10/12/2026 SERVICIOS SOCIALES DICIEMBRE 2026 (tipo 695, B 0001-00000005, asiento 69000005)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 19200.00, 0.00, 69000005, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, '2026-12-28 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010161'), '04010161', 'SERVICIOS SOCIALES DICIEMBRE 2026', '', 0.00, 19200.00, 69000005, '2026-12-10 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), '2026-12-10 00:00:00', 69000005, 695, 19200.00, 1, 19200.00, 0.00, '2026-12-28 00:00:00', 'B', 1, 5, 'SERVICIOS SOCIALES DICIEMBRE 2026', 19200.00, 0, 0.00, '2026-12-10 00:00:00');
INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (69000005, 5);
-- 02/03/2026 LIBROS CICLO LECTIVO 2026 (tipo 691, B 0001-00000001, asiento 69000006)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIBROS CICLO LECTIVO 2026', '', 64000.00, 0.00, 69000006, '2026-03-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-04-02 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010162'), '04010162', 'LIBROS CICLO LECTIVO 2026', '', 0.00, 64000.00, 69000006, '2026-03-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-03-02 00:00:00', 69000006, 691, 64000.00, 1, 64000.00, 0.00, '2026-04-02 00:00:00', 'B', 1, 1, 'LIBROS CICLO LECTIVO 2026', 64000.00, 0, 0.00, '2026-03-02 00:00:00');
-- 03/08/2026 LIBROS SEGUNDO CUATRIMESTRE 2026 (tipo 691, B 0001-00000002, asiento 69000007)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIBROS SEGUNDO CUATRIMESTRE 2026', '', 27500.00, 0.00, 69000007, '2026-08-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-09-03 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010162'), '04010162', 'LIBROS SEGUNDO CUATRIMESTRE 2026', '', 0.00, 27500.00, 69000007, '2026-08-03 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-08-03 00:00:00', 69000007, 691, 27500.00, 1, 27500.00, 0.00, '2026-09-03 00:00:00', 'B', 1, 2, 'LIBROS SEGUNDO CUATRIMESTRE 2026', 27500.00, 0, 0.00, '2026-08-03 00:00:00');
-- 02/03/2026 LIBROS CICLO LECTIVO 2026 (tipo 691, B 0001-00000003, asiento 69000008)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'LIBROS CICLO LECTIVO 2026', '', 41000.00, 0.00, 69000008, '2026-03-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-04-02 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010162'), '04010162', 'LIBROS CICLO LECTIVO 2026', '', 0.00, 41000.00, 69000008, '2026-03-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-03-02 00:00:00', 69000008, 691, 41000.00, 1, 41000.00, 0.00, '2026-04-02 00:00:00', 'B', 1, 3, 'LIBROS CICLO LECTIVO 2026', 41000.00, 0, 0.00, '2026-03-02 00:00:00');
-- 23/02/2026 UTILES ESCOLARES 2026 (tipo 693, B 0001-00000001, asiento 69000009)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'UTILES ESCOLARES 2026', '', 36800.00, 0.00, 69000009, '2026-02-23 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, '2026-03-23 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010162'), '04010162', 'UTILES ESCOLARES 2026', '', 0.00, 36800.00, 69000009, '2026-02-23 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), '2026-02-23 00:00:00', 69000009, 693, 36800.00, 1, 36800.00, 0.00, '2026-03-23 00:00:00', 'B', 1, 1, 'UTILES ESCOLARES 2026', 36800.00, 0, 0.00, '2026-02-23 00:00:00');
-- 23/02/2026 UTILES ESCOLARES 2026 (tipo 693, B 0001-00000002, asiento 69000010)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'UTILES ESCOLARES 2026', '', 22400.00, 0.00, 69000010, '2026-02-23 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, '2026-03-23 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010162'), '04010162', 'UTILES ESCOLARES 2026', '', 0.00, 22400.00, 69000010, '2026-02-23 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1), '2026-02-23 00:00:00', 69000010, 693, 22400.00, 1, 22400.00, 0.00, '2026-03-23 00:00:00', 'B', 1, 2, 'UTILES ESCOLARES 2026', 22400.00, 0, 0.00, '2026-02-23 00:00:00');
-- 20/11/2026 EQUIPO CELULAR CUOTA 1 DE 2 (tipo 692, B 0001-00000001, asiento 69000011)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'EQUIPO CELULAR CUOTA 1 DE 2', '', 302500.00, 0.00, 69000011, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2026-12-20 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010163'), '04010163', 'EQUIPO CELULAR CUOTA 1 DE 2', '', 0.00, 250000.00, 69000011, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'EQUIPO CELULAR CUOTA 1 DE 2', '', 0.00, 52500.00, 69000011, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-20 00:00:00', 69000011, 692, 302500.00, 1, 250000.00, 21.00, '2026-12-20 00:00:00', 'B', 1, 1, 'EQUIPO CELULAR CUOTA 1 DE 2', 302500.00, 0, 0.00, '2026-11-20 00:00:00');
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 692, '2026-11-20 00:00:00', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 'B', 1, 1, 0, 250000.00, 52500.00, 21, 302500.00, 69000011);
-- 20/11/2026 EQUIPO CELULAR CUOTA 2 DE 2 (tipo 692, B 0001-00000002, asiento 69000012)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'EQUIPO CELULAR CUOTA 2 DE 2', '', 302500.00, 0.00, 69000012, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, '2027-01-20 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010163'), '04010163', 'EQUIPO CELULAR CUOTA 2 DE 2', '', 0.00, 250000.00, 69000012, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'EQUIPO CELULAR CUOTA 2 DE 2', '', 0.00, 52500.00, 69000012, '2026-11-20 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-11-20 00:00:00', 69000012, 692, 302500.00, 1, 250000.00, 21.00, '2027-01-20 00:00:00', 'B', 1, 2, 'EQUIPO CELULAR CUOTA 2 DE 2', 302500.00, 0, 0.00, '2026-11-20 00:00:00');
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, NoGravado, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) VALUES ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 692, '2026-11-20 00:00:00', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 'B', 1, 2, 0, 250000.00, 52500.00, 21, 302500.00, 69000012);
-- 27/11/2026 RECUPERO DE GASTOS DE ANALISIS DE SUELO (tipo 694, B 0001-00000001, asiento 69000013)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010210'), '01010210', 'RECUPERO DE GASTOS DE ANALISIS DE SUELO', '', 95000.00, 0.00, 69000013, '2026-11-27 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, '2026-12-27 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010112'), '04010112', 'RECUPERO DE GASTOS DE ANALISIS DE SUELO', '', 0.00, 95000.00, 69000013, '2026-11-27 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 3), '2026-11-27 00:00:00', 69000013, 694, 95000.00, 1, 95000.00, 0.00, '2026-12-27 00:00:00', 'B', 1, 1, 'RECUPERO DE GASTOS DE ANALISIS DE SUELO', 95000.00, 0, 0.00, '2026-11-27 00:00:00');
-- 02/12/2026 RECUPERO DE GASTOS DE ENVIO (tipo 694, B 0001-00000002, asiento 69000014)
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'RECUPERO DE GASTOS DE ENVIO', '', 12600.00, 0.00, 69000014, '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, '2026-12-17 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010112'), '04010112', 'RECUPERO DE GASTOS DE ENVIO', '', 0.00, 12600.00, 69000014, '2026-12-02 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0, NULL);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Detalle, Saldo, Cancelado, Cotizacion, FCarga) VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), '2026-12-02 00:00:00', 69000014, 694, 12600.00, 1, 12600.00, 0.00, '2026-12-17 00:00:00', 'B', 1, 2, 'RECUPERO DE GASTOS DE ENVIO', 12600.00, 0, 0.00, '2026-12-02 00:00:00');

-- paso 46 demostracion
-- Lo comprometido del aceite 15W40 en bidón (artículo 1016), para el stock con lo comprometido y lo
-- pedido (STOCK_COMPROMETIDO): en el punto de venta 71, sin asiento, una factura A de 5 bidones del
-- 10/12/2026 a la cuenta 3 con 3 todavía sin entregar y un pedido de 2 de la cuenta 2 que vence el
-- 29/01/2027; y una orden de compra de 12 bidones al proveedor de la cuenta 7, sin recibir.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'FC', 'A', 71, 1, '2026-12-10 00:00:00', '2027-01-09 00:00:00', c.ClienteId, 2, 'N', 'A', a.seccionid, 1, 1, 0, 1, 1
  FROM Clientes c, ArticulosFac a WHERE c.NroCtaCte = 3 AND a.Codigo = 1016;
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, seccio_c, moneda_c, cotiza_c,
  asient_c, depositoid_c, usuarioid_c)
  SELECT 'PD', 'A', 71, 2, '2026-12-11 00:00:00', '2027-01-29 00:00:00', c.ClienteId, 2, 'N', 'A', a.seccionid, 1, 1, 0, 1, 1
  FROM Clientes c, ArticulosFac a WHERE c.NroCtaCte = 2 AND a.Codigo = 1016;
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, precde_d,
  pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codcli_d, estado_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, 1, a.Codigo, a.ArticuloFacId, 1, 1, r.cantidad, a.prebase, a.prebase, 0, 0,
    r.cantidad * a.prebase, 0, r.cantidad * a.prebase * 0.21, 0, 0, r.cantidad * a.prebase * 1.21, 3, c.codcli_c, 'A', 'N', '', r.pendiente, 0, 0
  FROM CabFac c INNER JOIN (SELECT 'FC' AS tipo, 5 AS cantidad, 3 AS pendiente UNION ALL SELECT 'PD', 2, 2) r ON r.tipo = c.tipooo_c
  INNER JOIN ArticulosFac a ON a.Codigo = 1016
  WHERE c.sucurs_c = 71;
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, codcli_t,
  dtorgo_t, estado_t)
  SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, d.tgravad_d, 0, d.tiva21_d, 0, 0, d.totall_d, 0, c.codcli_c, 0, 'A'
  FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c
  WHERE c.sucurs_c = 71;
INSERT INTO cabfacp (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, codcli_cp, fecemi_cp, fecvto_cp, formaa_cp, estado_cp, seccio_cp, depositoid_cp, cotiza_cp,
  moneda_cp, leyend_cp, asient_cp)
  SELECT 'OC', 'A', 3, 1540, c.ClienteId, '2026-12-12 00:00:00', '2027-01-11 00:00:00', 2, 'A', a.seccionid, 1, 1, 1, 'ACEITE PARA EL TALLER', 0
  FROM Clientes c, ArticulosFac a WHERE c.NroCtaCte = 7 AND a.Codigo = 1016;
INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, fecemi_dp, codcli_dp, subnum_dp, codart_dp, articuloid_dp, cantid_dp, canti2_dp, precde_dp,
  presde_dp, impint_dp, dtorgo_dp, totall_dp, tgravad_dp, texento_dp, tiva21_dp, tiva10_dp, movstk_dp, remfac_dp, penfac_dp, penrem_dp)
  SELECT 'OC', 'A', 3, 1540, '2026-12-12 00:00:00', c.ClienteId, 1, a.Codigo, a.ArticuloFacId, 12, 0, a.prebase, a.prebase, 0, 0, 12 * a.prebase * 1.21,
    12 * a.prebase, 0, 12 * a.prebase * 0.21, 0, 'N', '', 0, 12
  FROM Clientes c, ArticulosFac a WHERE c.NroCtaCte = 7 AND a.Codigo = 1016;

-- paso 47 demostracion
-- La liquidación (tipo 8, factura) de la venta de 7.000 kg de soja del 09/12/2026 a ACEITERA DEL
-- LITORAL S.A. (cuenta 21), con su asiento 53000002 (VENTA DE SOJA): la salida de productos por
-- cuenta de ventas (GETSALIDAPRODUCTOS agrupado, 760) la lista bajo VENTAS DE CEREALES.
INSERT INTO LiquidacionesCereal (boletoid, fecha, kilos, pizarra, factor1, mandanteid, MandatarioId, onccaespecieid, cosecha,
  TipoMovimientoId, Prefijo, Nro, NroAsiento, ImporteBruto, ImporteAPagar)
  SELECT NULL, '2026-12-09 00:00:00', 7000, 40000, 100, c.ClienteId, e.ClienteId, 3, '2025/2026', 8, 3, 1902, 53000002, 2800000.00, 2800000.00
  FROM Clientes c, Clientes e WHERE c.NroCtaCte = 21 AND e.NroCtaCte = 99999;

-- paso 48 demostracion
-- La cosecha con el código que llevan los archivos oficiales de granos: "25/26", los dos últimos
-- dígitos de cada año (el campo de 5 caracteres de las declaraciones C14 y C15, el que la salida a la
-- tabla de la balanza escribe "2025/2026"). Los pasos anteriores la escribieron "2025/2026", que las
-- declaraciones no pueden llevar. La cosecha de la empresa, la que toman las cartas nuevas, es la misma.
UPDATE CartasPorte SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE CertificadosDeposito SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE RT SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE Contratos SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE TransfCtas SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE Boletos SET cosecha = '25/26' WHERE cosecha = '2025/2026';
UPDATE LiquidacionesCereal SET cosecha = '25/26' WHERE cosecha = '2025/2026';
UPDATE ONCCASaldos SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE OnccaSaldosIni SET cosecha = '25/26' WHERE cosecha = '2025/2026';
UPDATE OnccaSaldosTipo SET Cosecha = '25/26' WHERE Cosecha = '2025/2026';
UPDATE Parametros SET cosecha = '25/26' WHERE cosecha IS NULL OR cosecha = '' OR cosecha = '2025/2026';

-- paso 49 demostracion
-- La factura de diciembre de 2019 del punto de venta 30 (paso 41) con sus cuentas: el asiento
-- 65000001 toma la caja (venta de contado) y las ventas de mercaderías, con sus códigos, y su fila
-- de IVA la cuenta de IVA débito fiscal; y la cotización del dólar de cada día de diciembre de 2019,
-- así el balance en dólares tiene la de cada renglón. Las cuentas de resultados de los pasos 29 y 45
-- con su categoría (ingresos "E", egresos "Q"), que el balance del contador pide a cada cuenta con
-- renglones.
UPDATE PlanCuentas SET Tipo = 'E' WHERE Codigo IN ('04010161', '04010162', '04010163', '04020101') AND COALESCE(Tipo, '') = '';
UPDATE PlanCuentas SET Tipo = 'Q' WHERE Codigo = '05020101' AND COALESCE(Tipo, '') = '';
UPDATE Asientos SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), Codigo = '01010101'
  WHERE NroAsiento = 65000001 AND CuentaContableId = 100;
UPDATE Asientos SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), Codigo = '04010113'
  WHERE NroAsiento = 65000001 AND CuentaContableId IN (400, 410);
UPDATE IVA SET CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201')
  WHERE NroAsiento = 65000001 AND CuentaContableId = 300;
INSERT INTO Cotizaciones (Fecha, Venta) VALUES
  ('2019-12-01 00:00:00', 58.50),
  ('2019-12-02 00:00:00', 58.55),
  ('2019-12-03 00:00:00', 58.60),
  ('2019-12-04 00:00:00', 58.65),
  ('2019-12-05 00:00:00', 58.70),
  ('2019-12-06 00:00:00', 58.75),
  ('2019-12-07 00:00:00', 58.80),
  ('2019-12-08 00:00:00', 58.85),
  ('2019-12-09 00:00:00', 58.90),
  ('2019-12-10 00:00:00', 58.95),
  ('2019-12-11 00:00:00', 59.00),
  ('2019-12-12 00:00:00', 59.05),
  ('2019-12-13 00:00:00', 59.10),
  ('2019-12-14 00:00:00', 59.15),
  ('2019-12-15 00:00:00', 59.20),
  ('2019-12-16 00:00:00', 59.25),
  ('2019-12-17 00:00:00', 59.30),
  ('2019-12-18 00:00:00', 59.35),
  ('2019-12-19 00:00:00', 59.40),
  ('2019-12-20 00:00:00', 59.45),
  ('2019-12-21 00:00:00', 59.50),
  ('2019-12-22 00:00:00', 59.55),
  ('2019-12-23 00:00:00', 59.60),
  ('2019-12-24 00:00:00', 59.65),
  ('2019-12-25 00:00:00', 59.70),
  ('2019-12-26 00:00:00', 59.75),
  ('2019-12-27 00:00:00', 59.80),
  ('2019-12-28 00:00:00', 59.85),
  ('2019-12-29 00:00:00', 59.90),
  ('2019-12-30 00:00:00', 59.95),
  ('2019-12-31 00:00:00', 60.00);

-- paso 50 demostracion
-- El responsable de caja GOMEZ ANALIA con su clave ("analia", guardada como hash con sal como las de
-- los usuarios): el arqueo no lo acepta sin ella.
UPDATE Es_Responsables SET pass = '$argon2id$v=19$m=65536,t=2,p=1$nM/6L4tlDBVYcvjNuvU7yw$SFE0hxI8r8qGISBPA//nl3ZYZ+sEv+h/fb3myDnX0Uc'
  WHERE nombre = 'GOMEZ ANALIA' AND COALESCE(pass, '') = '';

-- paso 51 demostracion
-- Lo que los pasos anteriores dejaron distinto de lo que graba el programa, visto en las lecturas que
-- se contradecían.
-- 1. La instalación cancela lo que paga una orden de pago o un recibo de caja que toma una aplicación
-- (InstCanceladoSiAplicado, tipos 1 y 2): la aplicación cancela la factura y el comprobante que la toma
-- queda cancelado. La orden 0001-00000026 de AGROINSUMOS DEL SUR S.A. (aplicación 40) queda así.
INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES ('InstCanceladoSiAplicado', '', '');
UPDATE CtaCte SET Cancelado = 1
  WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4) AND TipoComprobanteId = 1 AND Prefijo = 1 AND Nro = 26
    AND NroAsiento = 12000074;
-- 2. Cada mes la orden de pago de EMPRESA PROVINCIAL DE LA ENERGIA toma la aplicación de su factura,
-- grabada con su importe de pago (la factura sola): la aplicación queda tomada y la orden cancelada por
-- la opción, sin fecha de pago ni saldo. Antes la aplicación juntaba la factura y la orden ya grabada
-- (pago 0.00) y quedaba libre para siempre.
UPDATE MovCaja SET AplicacionPagoId = (
    SELECT MIN(d.AplicacionPagoId) FROM AplicacionesPagoDetalle d
      JOIN AplicacionesPago a ON a.AplicacionPagoId = d.AplicacionPagoId
      JOIN CtaCte c ON c.CtaCteId = d.MoNumero
    WHERE COALESCE(a.Tomado, 0) = 0 AND a.MontoPago = 0 AND c.TipoComprobanteId = 1 AND c.Prefijo = MovCaja.Prefijo
      AND c.Nro = MovCaja.Nro AND c.NroAsiento = MovCaja.AsientoId AND c.ClienteId = MovCaja.ClienteId)
  WHERE TipoComprobanteId = 1 AND COALESCE(AplicacionPagoId, 0) = 0 AND EXISTS (
    SELECT 1 FROM AplicacionesPagoDetalle d
      JOIN AplicacionesPago a ON a.AplicacionPagoId = d.AplicacionPagoId
      JOIN CtaCte c ON c.CtaCteId = d.MoNumero
    WHERE COALESCE(a.Tomado, 0) = 0 AND a.MontoPago = 0 AND c.TipoComprobanteId = 1 AND c.Prefijo = MovCaja.Prefijo
      AND c.Nro = MovCaja.Nro AND c.NroAsiento = MovCaja.AsientoId AND c.ClienteId = MovCaja.ClienteId);
UPDATE CtaCte SET Saldo = NULL, FPago = NULL
  WHERE TipoComprobanteId = 1 AND CtaCteId IN (
    SELECT d.MoNumero FROM AplicacionesPagoDetalle d JOIN AplicacionesPago a ON a.AplicacionPagoId = d.AplicacionPagoId
    WHERE COALESCE(a.Tomado, 0) = 0 AND a.AplicacionPagoId IN (SELECT m.AplicacionPagoId FROM MovCaja m));
DELETE FROM AplicacionesPagoDetalle
  WHERE MoNumero IN (SELECT CtaCteId FROM CtaCte WHERE TipoComprobanteId = 1)
    AND AplicacionPagoId IN (SELECT a.AplicacionPagoId FROM AplicacionesPago a
                             WHERE COALESCE(a.Tomado, 0) = 0 AND a.AplicacionPagoId IN (SELECT m.AplicacionPagoId FROM MovCaja m));
UPDATE AplicacionesPago SET
    MontoPago = (SELECT SUM(d.Haber - d.Debe) FROM AplicacionesPagoDetalle d WHERE d.AplicacionPagoId = AplicacionesPago.AplicacionPagoId),
    MontoGravado = (SELECT SUM(CASE WHEN d.Debe = 0 THEN d.Gravado ELSE -d.Gravado END) FROM AplicacionesPagoDetalle d
                    WHERE d.AplicacionPagoId = AplicacionesPago.AplicacionPagoId),
    MontoEfectivo = (SELECT SUM(d.Haber - d.Debe) FROM AplicacionesPagoDetalle d WHERE d.AplicacionPagoId = AplicacionesPago.AplicacionPagoId)
      - COALESCE(MontoRG, 0) - COALESCE(MontoRIB, 0) - COALESCE(MontoRIVA, 0),
    Tomado = 1
  WHERE COALESCE(Tomado, 0) = 0 AND AplicacionPagoId IN (SELECT m.AplicacionPagoId FROM MovCaja m);
-- La aplicación libre de la lista de "Aplicación de Comprobantes": el 14/12/2026 un pago a cuenta de
-- 100.000,00 (alícuota 21) a INFORMATICA DEL LITORAL S.R.L. con el importe escrito a mano, sin
-- retenciones, que espera su orden de pago (no toca la cuenta corriente).
INSERT INTO AplicacionesPago (Nro, Fecha, ClienteId, MontoPago, MontoGravado, MontoRG, MontoRIB, MontoRIVA, MontoEfectivo, Tomado)
  SELECT 48, '2026-12-14 00:00:00', ClienteId, 100000.00, 82644.63, 0, 0, 0, 100000.00, 0 FROM Clientes WHERE NroCtaCte = 7;
INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Nro, Detalle, NroComprob, Fecha, FVto, Debe, Haber, Gravado, Alicuota, MoCliente,
  MoNumero, MoComprobante, Saldo)
  SELECT AplicacionPagoId, 1, 'ORDEN DE PAGO', '0000', '2026-12-14 00:00:00', '2026-12-14 00:00:00', 0, 100000.00, 82644.63, 21.00, 0, 0, 0, 0
  FROM AplicacionesPago WHERE Nro = 48;
-- 3. Los arqueos de ADMIN con las cifras que saca la ventana de los renglones de la caja efectivo
-- (01010101) y las marcas que deja al grabar: el del 11/12/2026 cubre todo lo anterior de la caja (sin
-- arqueos antes: 4.079.371,40 cobrados por caja), se cuenta entero y se retira a la tesorería dejando
-- 5.000,00 de cambio (el retiro supervisado va al banco), el del 12/12/2026 se cargó mal y se anuló (sus
-- renglones quedaron en cero y sin marca) y el del 13/12/2026 cubre el recibo del 12/12/2026 con un
-- faltante de 1.500,00 y deja otra vez 5.000,00. Cada asiento de arqueo tiene sus cuatro renglones
-- (retiro, caja, diferencia y neteo). El arqueo siguiente empieza con los 5.000,00 y solo lo posterior.
UPDATE ArqueoCaja SET mon05 = 1, mon10 = 1, mon25 = 1, mon50 = 0, mon1 = 1, bill2 = 0, bill5 = 0, bill10 = 0, bill20 = 1, bill50 = 1,
    bill100 = 1, bill200 = 1, bill500 = 0, bill1000 = 4079, ImpTotCaja = 4079371.40, ImpCambioCaja = 5000.00, ImpRetiroCaja = 4074371.40,
    Inicial = 0, Caja = 0, Cobro = 4079371.40, Pago = 0, Saldo = 4079371.40, Arqueo = 4079371.40, Diferencia = 0
  WHERE Nro = 1 AND UsuarioId = 1;
UPDATE ArqueoCaja SET mon05 = 0, mon10 = 0, mon25 = 0, mon50 = 0, mon1 = 0, bill2 = 0, bill5 = 0, bill10 = 0, bill20 = 0, bill50 = 0,
    bill100 = 0, bill200 = 0, bill500 = 0, bill1000 = 10, ImpTotCaja = 10000.00, ImpCambioCaja = 0, ImpRetiroCaja = 10000.00,
    Inicial = 5000.00, Caja = 0, Cobro = 27463.00, Pago = 0, Saldo = 32463.00, Arqueo = 10000.00, Diferencia = -22463.00
  WHERE Nro = 2 AND UsuarioId = 1;
UPDATE ArqueoCaja SET mon05 = 0, mon10 = 0, mon25 = 0, mon50 = 0, mon1 = 3, bill2 = 0, bill5 = 0, bill10 = 1, bill20 = 0, bill50 = 1,
    bill100 = 0, bill200 = 2, bill500 = 1, bill1000 = 30, ImpTotCaja = 30963.00, ImpCambioCaja = 5000.00, ImpRetiroCaja = 25963.00,
    Inicial = 5000.00, Caja = 0, Cobro = 27463.00, Pago = 0, Saldo = 32463.00, Arqueo = 30963.00, Diferencia = -1500.00
  WHERE Nro = 3 AND UsuarioId = 1;
UPDATE Asientos SET Debe = 4074371.40 WHERE NroAsiento = 42000001 AND Codigo = '01010106' AND Debe = 75500.00;
UPDATE Asientos SET Haber = 4074371.40 WHERE NroAsiento = 42000001 AND Codigo = '01010101' AND Haber = 75500.00;
UPDATE Asientos SET Haber = 4074371.40 WHERE NroAsiento = 42000004 AND Codigo = '01010106' AND Haber = 75500.00;
UPDATE Asientos SET Debe = 4074371.40 WHERE NroAsiento = 42000004 AND Codigo = '01010102' AND Debe = 75500.00;
UPDATE Asientos SET Debe = 25963.00 WHERE NroAsiento = 42000003 AND Codigo = '01010106' AND Debe = 116000.00;
UPDATE Asientos SET Haber = 25963.00 WHERE NroAsiento = 42000003 AND Codigo = '01010101' AND Haber = 116000.00;
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, NroPlanilla) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010105'), '05010105', 'ARQUEO CAJA (ADMIN) N° 1 - 11/12/2026', 'DIFERENCIA DE CAJA', 0, 0, 42000001, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 1 - 11/12/2026', 'NETEO DE DIFERENCIA DE CAJA', 0, 0, 42000001, '2026-12-11 00:00:00', 0, 0, 0, '2026-12-11 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010105'), '05010105', 'ARQUEO CAJA (ADMIN) N° 2 - 12/12/2026', 'DIFERENCIA DE CAJA', 0, 0, 42000002, '2026-12-12 00:00:00', 0, 0, 0, '2026-12-12 00:00:00', 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'), '01010101', 'ARQUEO CAJA (ADMIN) N° 2 - 12/12/2026', 'NETEO DE DIFERENCIA DE CAJA', 0, 0, 42000002, '2026-12-12 00:00:00', 0, 0, 0, '2026-12-12 00:00:00', 0);
UPDATE Asientos SET ArqueoId = (SELECT arqueocajaid FROM ArqueoCaja WHERE Nro = 1 AND UsuarioId = 1)
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Fecha < '2026-12-12 00:00:00'
    AND COALESCE(ArqueoId, 0) = 0;
UPDATE Asientos SET ArqueoId = (SELECT arqueocajaid FROM ArqueoCaja WHERE Nro = 3 AND UsuarioId = 1)
  WHERE CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101') AND Fecha < '2026-12-14 00:00:00'
    AND COALESCE(ArqueoId, 0) = 0;
-- 4. El stock de los artículos del mostrador entró por la compra: la factura A 0005-00002311 del
-- 12/11/2026 de AGROINSUMOS DEL SUR S.A. (la de la minuta 0001-00000059) cargada en "Compras" con sus
-- renglones (40 rollos de alambre, 60 bidones de glifosato y 30 de aceite) suma ese stock en el depósito
-- de compras y deja el costo y el proveedor en cada artículo. La ficha de stock lo muestra desde ese día.
INSERT INTO Compras (TipoComprobanteId, Letra, Prefijo, Nro, ProveedorId, FComprobante, Fvto, FCarga, MontoGravado, MontoExento,
  MontoDto, MontoInscripto, MontoNoInscripto, MontoImpInterno, MontoNeto, MovCajaId, borrado)
  SELECT 1, 'A', 5, 2311, c.ClienteId, '2026-11-12 00:00:00', '2026-12-12 00:00:00', '2026-11-12 00:00:00', 2500000.00, 0, 0, 525000.00, 0, 0,
    3025000.00, m.MovCajaId, 0
  FROM Clientes c, MovCaja m WHERE c.NroCtaCte = 4 AND m.TipoComprobanteId = 3 AND m.Prefijo = 1 AND m.Nro = 59;
INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, PrecioCompra, PrecioVenta)
  SELECT c.CompraId, r.nro, a.ArticuloFacId, r.cantidad, r.costo, 0
  FROM Compras c CROSS JOIN (SELECT 1 AS nro, 1101 AS codigo, 40 AS cantidad, 25000.00 AS costo
                             UNION ALL SELECT 2, 1102, 60, 20000.00 UNION ALL SELECT 3, 1103, 30, 10000.00) r
    INNER JOIN ArticulosFac a ON a.Codigo = r.codigo
  WHERE c.Prefijo = 5 AND c.Nro = 2311 AND c.TipoComprobanteId = 1;
UPDATE ArticulosFac SET PreBase = (SELECT d.PrecioCompra FROM ComprasDetalle d INNER JOIN Compras c ON c.CompraId = d.CompraId
                                   WHERE c.Prefijo = 5 AND c.Nro = 2311 AND d.ArticuloId = ArticulosFac.ArticuloFacId),
    ProveedorId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 4), FecMod = '2026-11-12 00:00:00'
  WHERE Codigo IN (1101, 1102, 1103);

-- paso 52 demostracion
-- 1. Los arqueos de ADMIN y la supervisión del primero llevan los asientos de su serie (prefijo 30 del
-- ítem 29, contador NumAsiento): 30000001 a 30000003 y 30000004, como los numera la ventana.
UPDATE ArqueoCaja SET Asiento = Asiento - 12000000 WHERE UsuarioId = 1 AND Asiento BETWEEN 42000001 AND 42000003;
UPDATE Asientos SET NroAsiento = NroAsiento - 12000000
  WHERE NroAsiento BETWEEN 42000001 AND 42000004 AND (Concepto LIKE 'ARQUEO CAJA (ADMIN)%' OR Concepto LIKE 'SUPERVISION DE CAJA (ADMIN)%');
-- 2. Los pagos a proveedores de las órdenes de pago: el renglón que cancela la cuenta de PROVEEDORES
-- lleva el código de detalle 30 (los códigos 29 a 38 son los del resumen de pagos a proveedores).
INSERT INTO CodigosDetalle (CodigoDetalleId, Codigo, Nombre) VALUES (152, '30', 'PAGO A PROVEEDORES');
UPDATE MovCajaDetalle SET CodDetalleId = 152
  WHERE CodDetalleId IS NULL AND Debe > 0
    AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010101')
    AND MovCajaId IN (SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND ClienteId IS NOT NULL);
-- 3. La cuenta 886 del plan: la del IVA de las ventas que trae la planilla de IVA ventas de las
-- importaciones de la ventana de herramientas (el libro de IVA la ofrece con las otras cuentas de IVA).
INSERT INTO PlanCuentas (CuentaContableId, Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado)
  VALUES (886, '02010205', 'IVA DEBITO FISCAL VENTAS IMPORTADAS', '04', '02010200', 'IVA', '0886', 0, 'P', '', 2, NULL, 0);
@motor postgres
SELECT setval(pg_get_serial_sequence('plancuentas', 'cuentacontableid'), (SELECT MAX(CuentaContableId) FROM PlanCuentas));
@motor todos
-- 4. El renglón de la venta de contado FC B 0007-00000001 del mostrador (un bidón de aceite hidráulico):
-- el comprobante que el mostrador copia para el día (ver VentasMostradorDemostracion).
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, codcli_d,
  estado_d, movstk_d, remfac_d)
  SELECT 'FC', 'B', 7, 1, '2026-12-14 00:00:00', 1, 1103, ArticuloFacId, 1, 2, 1, 50000.00, 50000.00, 0, 0, 50000.00, 0, 10500.00, 0, 0,
    60500.00, 3, 1, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 'A', 'N', ''
  FROM ArticulosFac WHERE Codigo = 1103;

-- paso 53 demostracion
-- Las ventas del mostrador del 14/12/2026 (punto de venta 7) enteras, como las deja la creación de
-- comprobantes de venta cuando las graba CAJERO (usuario 2 de la base de seguridad de la demostración,
-- que sus pasos crean siempre en el mismo orden): el cajero del mostrador, con su punto de venta 7, su
-- serie de asientos 31 y su caja, la caja sucursal 01010104. Cada una con su encabezado, sus renglones
-- y sus totales, su asiento (la venta y el IVA contra la caja, o contra la cuenta de la categoría de la
-- parte en la venta en cuenta corriente), su fila del libro de IVA y, la venta que no se cobró, su
-- fila de la cuenta corriente. Ningún usuario de la demostración mueve stock al facturar (ítem 7 del
-- usuario): los renglones no lo mueven y la ficha de stock de cualquier usuario sigue dando el stock
-- de cada artículo.
--   FC B 0007-00000001 (asiento 31000001) FERNANDEZ MARIA LAURA, contado: un bidón de aceite hidráulico.
--   FC B 0007-00000002 (asiento 31000002) PEREZ ROBERTO, contado: cuatro potes de grasa.
--   NC B 0007-00000001 (asiento 31000003) PEREZ ROBERTO, contado: la devolución de un pote; la nota de
--     crédito es la factura al revés (sus importes restan en el libro de IVA).
--   FC B 0007-00000003 (asiento 31000004) FERNANDEZ MARIA LAURA, en cuenta corriente: veinte potes de grasa.
-- Los dos clientes son consumidores finales (letra B). Las copias sin asiento de la venta de contado que
-- el ingreso escribía cada día en una demostración ya creada (facturas B del punto 7 desde la 4) se quitan.
INSERT INTO ArticulosFac (Codigo, Nombre, seccionid, afipivaid, impint, coeficiente1, coeficiente2, CantBulto, estado, borrado, fecalta,
  fecmod, prebase, impvenid, impcomid)
  VALUES (1106, 'GRASA MULTIPROPOSITO POTE 1 KG', 3, 3, 0, 0, 0, 1, 'A', 0, '2026-11-02 00:00:00', '2026-11-02 00:00:00', 4800,
    (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110'));
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado)
  SELECT 1, 1, ArticuloFacId, 0, 0, 4800.00, 4800.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1106;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado)
  SELECT 1, 2, ArticuloFacId, 0, 0, 5000.00, 4800.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1106;
INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, prebase, Fmodificado)
  SELECT 2, 3, ArticuloFacId, 0, 0, 4500.00, 4800.00, '2026-11-02 00:00:00' FROM ArticulosFac WHERE Codigo = 1106;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial)
  SELECT ArticuloFacId, 1, 0, 48, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1106;
INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, StkInicial, FechaStkInicial)
  SELECT ArticuloFacId, 2, 0, 0, 0, 0, '2026-01-01 00:00:00' FROM ArticulosFac WHERE Codigo = 1106;
DELETE FROM DetFac WHERE sucurs_d = 7 AND letraa_d = 'B' AND ((tipooo_d = 'FC' AND numero_d <= 3) OR (tipooo_d = 'NC' AND numero_d = 1)
  OR (tipooo_d = 'FC' AND EXISTS (SELECT 1 FROM CabFac WHERE tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 7 AND numero_c = numero_d
    AND numero_c > 3 AND COALESCE(asient_c, 0) = 0)));
DELETE FROM TotFac WHERE sucurs_t = 7 AND letraa_t = 'B' AND ((tipooo_t = 'FC' AND numero_t <= 3) OR (tipooo_t = 'NC' AND numero_t = 1)
  OR (tipooo_t = 'FC' AND EXISTS (SELECT 1 FROM CabFac WHERE tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 7 AND numero_c = numero_t
    AND numero_c > 3 AND COALESCE(asient_c, 0) = 0)));
DELETE FROM CabFac WHERE sucurs_c = 7 AND letraa_c = 'B' AND ((tipooo_c = 'FC' AND numero_c <= 3) OR (tipooo_c = 'NC' AND numero_c = 1)
  OR (tipooo_c = 'FC' AND numero_c > 3 AND COALESCE(asient_c, 0) = 0));
-- Encabezados, renglones y totales.
INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c,
  seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, FechaPerDesde_c, FechaPerHasta_c, depositoid_c,
  usuarioid_c, FecHor_c) VALUES
  ('FC', 'B', 7, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 1, 'S', 'A', 0, (SELECT COALESCE(VendedorId, 0) FROM Clientes WHERE NroCtaCte = 2), 0, 16, 'CONTADO', 1, 1, 31000001,
   NULL, 0, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 1, 2, '2026-12-14 09:30:00'),
  ('FC', 'B', 7, 2, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 1, 'S', 'A', 0, (SELECT COALESCE(VendedorId, 0) FROM Clientes WHERE NroCtaCte = 5), 0, 16, 'CONTADO', 1, 1, 31000002,
   NULL, 0, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 1, 2, '2026-12-14 11:10:00'),
  ('NC', 'B', 7, 1, '2026-12-14 00:00:00', '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 1, 'S', 'A', 0, (SELECT COALESCE(VendedorId, 0) FROM Clientes WHERE NroCtaCte = 5), 0, 18, 'DEVOLUCION', 1, 1, 31000003,
   NULL, 0, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 1, 2, '2026-12-14 12:00:00'),
  ('FC', 'B', 7, 3, '2026-12-14 00:00:00', '2027-01-13 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 2, 'S', 'A', 0, (SELECT COALESCE(VendedorId, 0) FROM Clientes WHERE NroCtaCte = 2), 0, 16, '', 1, 1, 31000004,
   NULL, 0, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 1, 2, '2026-12-14 16:45:00');
INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d,
  presde_d, totall_d, precde_d, pordes_d, dtorgo_d, estado_d, impint_d, codemp_d, codund_d, codcli_d, tgravad_d, texento_d, tiva21_d,
  tiva10_d, codiva_d, codimp_d, movstk_d, remfac_d, penrem_d, penfac_d, penacr_d, prebas_d, marca1_d, canti2_d, pesaje_d) VALUES
  ('FC', 'B', 7, 1, '2026-12-14 00:00:00', 1, 1103, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1103), 1, 2, 1, 50000.00, 60500.00, 50000.00, 0, 0, 'A', 0, 0,
   (SELECT unidadid FROM ArticulosFac WHERE Codigo = 1103), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 50000.00, 0, 10500.00, 0, 3, 0, 'NO', '', 0, 1, 1, (SELECT prebase FROM ArticulosFac WHERE Codigo = 1103), 0, 0, 'N'),
  ('FC', 'B', 7, 2, '2026-12-14 00:00:00', 1, 1106, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1106), 1, 2, 4, 5000.00, 24200.00, 5000.00, 0, 0, 'A', 0, 0,
   (SELECT unidadid FROM ArticulosFac WHERE Codigo = 1106), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 20000.00, 0, 4200.00, 0, 3, 0, 'NO', '', 0, 4, 4, (SELECT prebase FROM ArticulosFac WHERE Codigo = 1106), 0, 0, 'N'),
  ('NC', 'B', 7, 1, '2026-12-14 00:00:00', 1, 1106, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1106), 1, 2, 1, 5000.00, 6050.00, 5000.00, 0, 0, 'A', 0, 0,
   (SELECT unidadid FROM ArticulosFac WHERE Codigo = 1106), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 5000.00, 0, 1050.00, 0, 3, 0, 'NO', '', 1, 1, 1, (SELECT prebase FROM ArticulosFac WHERE Codigo = 1106), 0, 0, 'N'),
  ('FC', 'B', 7, 3, '2026-12-14 00:00:00', 1, 1106, (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 1106), 1, 2, 20, 5000.00, 121000.00, 5000.00, 0, 0, 'A', 0, 0,
   (SELECT unidadid FROM ArticulosFac WHERE Codigo = 1106), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 100000.00, 0, 21000.00, 0, 3, 0, 'NO', '', 0, 20, 20, (SELECT prebase FROM ArticulosFac WHERE Codigo = 1106), 0, 0, 'N');
INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, ivains_t, ivanin_t, gravad_t, exento_t, totall_t, estado_t, impint_t,
  saldoo_t, codcli_t, dtorgo_t, iva21_t, iva105_t, iva27_t, basImp21_t, basImp105_t, basImp27_t, total21_t, total105_t, total27_t) VALUES
  ('FC', 'B', 7, 1, '2026-12-14 00:00:00', 10500.00, 0, 50000.00, 0, 60500.00, 'A', 0, 60500.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 10500.00, 0, 0, 50000.00, 0, 0, 60500.00, 0, 0),
  ('FC', 'B', 7, 2, '2026-12-14 00:00:00', 4200.00, 0, 20000.00, 0, 24200.00, 'A', 0, 24200.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 4200.00, 0, 0, 20000.00, 0, 0, 24200.00, 0, 0),
  ('NC', 'B', 7, 1, '2026-12-14 00:00:00', 1050.00, 0, 5000.00, 0, 6050.00, 'A', 0, 6050.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 1050.00, 0, 0, 5000.00, 0, 0, 6050.00, 0, 0),
  ('FC', 'B', 7, 3, '2026-12-14 00:00:00', 21000.00, 0, 100000.00, 0, 121000.00, 'A', 0, 121000.00, (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 21000.00, 0, 0, 100000.00, 0, 0, 121000.00, 0, 0);
-- Los asientos: la venta y el IVA contra la caja de CAJERO o la cuenta de la categoría de la parte (la
-- nota de crédito al revés), cada renglón con la parte y el vencimiento del comprobante.
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-B-7-1', 'Factura B', 0, 50000.00, 31000001, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-B-7-1', 'Factura -B', 0, 10500.00, 31000001, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010104'), '01010104', 'FC-B-7-1', 'Factura - B', 60500.00, 0, 31000001, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-B-7-2', 'Factura B', 0, 20000.00, 31000002, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-B-7-2', 'Factura -B', 0, 4200.00, 31000002, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010104'), '01010104', 'FC-B-7-2', 'Factura - B', 24200.00, 0, 31000002, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'NC-B-7-1', 'Nota de Crédito B', 5000.00, 0, 31000003, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'NC-B-7-1', 'Nota de Crédito -B', 1050.00, 0, 31000003, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010104'), '01010104', 'NC-B-7-1', 'Nota de Crédito - B', 0, 6050.00, 31000003, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 0, 0,
   '2026-12-14 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113'), '04010113', 'FC-B-7-3', 'Factura B', 0, 100000.00, 31000004, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2027-01-13 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), '02010201', 'FC-B-7-3', 'Factura -B', 0, 21000.00, 31000004, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2027-01-13 00:00:00'),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010201'), '01010201', 'FC-B-7-3', 'Factura - B', 121000.00, 0, 31000004, '2026-12-14 00:00:00', (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 0, 0,
   '2027-01-13 00:00:00');
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, NroAsiento, FCarga, IVANoInsc, IVANoInscPje,
  Exento, Gravado, IVAInsc, Total, IVAInscPje, ImpInterno) VALUES
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 16, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 'B', 7, 1, 31000001,
   '2026-12-14 00:00:00', 0, 0, 0, 50000.00, 10500.00, 60500.00, 21, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 16, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 'B', 7, 2, 31000002,
   '2026-12-14 00:00:00', 0, 0, 0, 20000.00, 4200.00, 24200.00, 21, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 5), 18, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 'B', 7, 1, 31000003,
   '2026-12-14 00:00:00', 0, 0, 0, -5000.00, -1050.00, -6050.00, 21, 0),
  ((SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '02010201'), (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), 16, '2026-12-14 00:00:00', '2026-12-14 00:00:00', 'B', 7, 3, 31000004,
   '2026-12-14 00:00:00', 0, 0, 0, 100000.00, 21000.00, 121000.00, 21, 0);
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cotizacion)
  VALUES ((SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2), '2026-12-14 00:00:00', 31000004, 16, 121000.00, 1, 100000.00, 21, '2027-01-13 00:00:00', 'B', 7, 3, 1);

-- paso 54 demostracion
-- Lo que escriben las importaciones y una parte por CUIT.
-- 1. Los tipos de comprobante de las filas del libro de IVA que escriben las importaciones: la planilla
--    de IVA ventas del botón 36 de la ventana de herramientas (10 la letra A, 20 las demás) y la
--    facturación de energía de la importación del padrón (800 la letra A, 801 las demás). El papel de
--    trabajo de IVA los une por su tipo: sin el tipo, la fila no aparece.
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId, AfipComprobanteId, CitiVentas, DebeHaber) VALUES
  (10, 'Ventas A Importadas', NULL, 1, 1, 1),
  (20, 'Ventas B Importadas', NULL, 6, 1, 1),
  (800, 'Factura A Energía', NULL, 1, 1, 1),
  (801, 'Factura B Energía', NULL, 6, 1, 1);
-- 2. Cada parte con su CUIT: TRANSPORTES DEL SUR S.R.L. (cuenta 20) y sus camiones tenían el de la
--    cooperativa; la planta de acopio de la cooperativa (cuenta 99999, la parte "empresa" de los
--    granos), su camión y su establecimiento, y el CUIT con que la cooperativa pide los códigos de las
--    cartas de porte, tenían el de O'HIGGINS HNOS. S.R.L.: ahora el de la cooperativa; FORMULARIOS
--    ANULADOS (cuenta 100000) el suyo.
UPDATE Clientes SET CUIT = '30-71456789-2' WHERE NroCtaCte = 20;
UPDATE ClientesCamiones SET cuit = '30-71456789-2' WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 20);
UPDATE Clientes SET CUIT = '30-71234567-1' WHERE NroCtaCte = 99999;
UPDATE ClientesCamiones SET cuit = '30-71234567-1' WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 99999);
UPDATE ClientesCampos SET cuit = '30-71234567-1' WHERE ClienteId = (SELECT ClienteId FROM Clientes WHERE NroCtaCte = 99999);
UPDATE Clientes SET CUIT = '30-71610450-4' WHERE NroCtaCte = 100000;
UPDATE Parametros SET WSCTGCUIT = '30-71234567-1' WHERE WSCTGCUIT = '30-70123456-8';

-- paso 55 demostracion
-- Cada factura y nota de crédito de la demostración entera, como la deja la creación de comprobantes de
-- venta (encabezado, renglones y totales, asiento, libro de IVA y, la que no se cobró, la cuenta
-- corriente). Las de los puntos de venta 33, 34, 42, 55, 68, 71 y 77 no tenían asiento ni fila del
-- libro de IVA (las del 77 tampoco sus totales) y la factura de exportación E 0007-00000001 tenía su
-- asiento sin su fila exenta del libro. Las grabó ADMIN (usuario de sus encabezados): la de contado va
-- contra su caja, la caja efectivo 01010101 (ítem 31 de sus opciones); la de cuenta corriente contra la
-- cuenta de la categoría de la parte. Sus asientos, 36000001 a 36000020 por fecha, van fuera de los
-- contadores de los usuarios (como los de las secciones 35 y 40). La nota de crédito es la factura al
-- revés: su asiento acredita la caja o la cuenta de la parte y debita la venta y el IVA, sus importes
-- restan en el libro de IVA y su fila de la cuenta corriente va al haber.
-- 1. Lo que la creación necesita: la cuenta de los impuestos internos de los parámetros (los renglones
--    de combustible llevan 60,00 por litro, el impuesto interno de la nafta y el gasoil) y la cuenta de
--    venta y de compra de cada artículo que se factura.
INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, Imputa, TrabajaCon, ImpCaja, Colectiva, Tipo, cod_ind, cod_tab, CtaCte, borrado)
  SELECT '02010206', 'IMPUESTOS INTERNOS A PAGAR', '04', '02010200', '', '', 0, 'P', '', 2, NULL, 0
  WHERE NOT EXISTS (SELECT 1 FROM PlanCuentas WHERE Codigo = '02010206');
UPDATE Parametros SET VentasCtaContableImpInt = (SELECT MIN(CuentaContableId) FROM PlanCuentas WHERE Codigo = '02010206')
  WHERE VentasCtaContableImpInt IS NULL;
UPDATE ArticulosFac SET impint = 60 WHERE Codigo IN (2810, 2811) AND COALESCE(impint, 0) = 0;
UPDATE ArticulosFac SET impvenid = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '04010113')
  WHERE impvenid IS NULL AND Codigo IN (SELECT codart_d FROM DetFac WHERE tipooo_d IN ('FC', 'NC', 'ND'));
UPDATE ArticulosFac SET impcomid = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '05010110')
  WHERE impcomid IS NULL AND Codigo IN (SELECT codart_d FROM DetFac WHERE tipooo_d IN ('FC', 'NC', 'ND'));
-- 2. Los encabezados: el tipo de comprobante de cada uno (el de las opciones de numeración: 11 y 16 las
--    facturas A y B, 13 y 18 las notas de crédito); la venta en consignación a FERNANDEZ MARIA LAURA,
--    consumidora final, es B (factura B 0034-00000003 y su nota de crédito B 0034-00000001, que acredita
--    la devolución en su cuenta corriente).
UPDATE CabFac SET tipcom_c = CASE tipooo_c || letraa_c WHEN 'FCA' THEN 11 WHEN 'NDA' THEN 12 WHEN 'NCA' THEN 13 WHEN 'NDB' THEN 17
    WHEN 'NCB' THEN 18 ELSE 16 END
  WHERE tipcom_c IS NULL AND tipooo_c IN ('FC', 'NC', 'ND') AND letraa_c IN ('A', 'B');
UPDATE DetFac SET letraa_d = 'B'
  WHERE letraa_d = 'A' AND sucurs_d = 34 AND ((tipooo_d = 'FC' AND numero_d = 3) OR (tipooo_d = 'NC' AND numero_d = 1))
    AND EXISTS (SELECT 1 FROM CabFac c WHERE c.tipooo_c = DetFac.tipooo_d AND c.letraa_c = 'A' AND c.sucurs_c = 34 AND c.numero_c = DetFac.numero_d
      AND COALESCE(c.asient_c, 0) = 0 AND c.estado_c = 'A')
    AND NOT EXISTS (SELECT 1 FROM CabFac c WHERE c.tipooo_c = DetFac.tipooo_d AND c.letraa_c = 'B' AND c.sucurs_c = 34 AND c.numero_c = DetFac.numero_d);
UPDATE TotFac SET letraa_t = 'B'
  WHERE letraa_t = 'A' AND sucurs_t = 34 AND ((tipooo_t = 'FC' AND numero_t = 3) OR (tipooo_t = 'NC' AND numero_t = 1))
    AND EXISTS (SELECT 1 FROM CabFac c WHERE c.tipooo_c = TotFac.tipooo_t AND c.letraa_c = 'A' AND c.sucurs_c = 34 AND c.numero_c = TotFac.numero_t
      AND COALESCE(c.asient_c, 0) = 0 AND c.estado_c = 'A')
    AND NOT EXISTS (SELECT 1 FROM CabFac c WHERE c.tipooo_c = TotFac.tipooo_t AND c.letraa_c = 'B' AND c.sucurs_c = 34 AND c.numero_c = TotFac.numero_t);
UPDATE CabFac SET letraa_c = 'B', tipcom_c = CASE tipooo_c WHEN 'FC' THEN 16 ELSE 18 END, formaa_c = CASE tipooo_c WHEN 'FC' THEN formaa_c ELSE 2 END
  WHERE letraa_c = 'A' AND sucurs_c = 34 AND ((tipooo_c = 'FC' AND numero_c = 3) OR (tipooo_c = 'NC' AND numero_c = 1))
    AND COALESCE(asient_c, 0) = 0 AND estado_c = 'A'
    AND NOT EXISTS (SELECT 1 FROM CabFac b WHERE b.tipooo_c = CabFac.tipooo_c AND b.letraa_c = 'B' AND b.sucurs_c = 34 AND b.numero_c = CabFac.numero_c);
-- 3. Los renglones: cada uno con su artículo, su alícuota de IVA y sus columnas en cero, como los
--    escribe la creación (la urea de la factura A 0042-00000002 es del 10,5 %, su alícuota).
UPDATE DetFac SET ArticuloId_d = (SELECT MIN(a.ArticuloFacId) FROM ArticulosFac a WHERE a.Codigo = DetFac.codart_d)
  WHERE ArticuloId_d IS NULL AND EXISTS (SELECT 1 FROM ArticulosFac a WHERE a.Codigo = DetFac.codart_d);
UPDATE DetFac SET codiva_d = (SELECT a.afipivaid FROM ArticulosFac a WHERE a.ArticuloFacId = DetFac.ArticuloId_d)
  WHERE codiva_d IS NULL AND tipooo_d IN ('FC', 'NC', 'ND');
UPDATE DetFac SET codlis_d = COALESCE(codlis_d, 1), codsub_d = COALESCE(codsub_d, 1), pordes_d = COALESCE(pordes_d, 0),
    dtorgo_d = COALESCE(dtorgo_d, 0), texento_d = COALESCE(texento_d, 0), tiva10_d = COALESCE(tiva10_d, 0), impint_d = COALESCE(impint_d, 0)
  WHERE tipooo_d IN ('FC', 'NC', 'ND')
    AND (codlis_d IS NULL OR codsub_d IS NULL OR pordes_d IS NULL OR dtorgo_d IS NULL OR texento_d IS NULL OR tiva10_d IS NULL OR impint_d IS NULL);
UPDATE DetFac SET codiva_d = 2, tiva21_d = 159600.00, totall_d = 1679600.00
  WHERE tipooo_d = 'FC' AND letraa_d = 'A' AND sucurs_d = 42 AND numero_d = 2 AND codart_d = 1014 AND tgravad_d = 1520000.00 AND tiva21_d = 319200.00;
-- 4. Los totales de los comprobantes sin asiento, los de sus renglones: el IVA de cada alícuota con su
--    base y su total (sin el impuesto interno), el total con el impuesto interno y el saldo igual al
--    total. Los de la salida y el remito del punto 77, sin importes, en cero.
UPDATE TotFac SET gravad_t = s.gravado, exento_t = s.exento, ivains_t = s.iva, impint_t = s.interno, totall_t = s.total, saldoo_t = s.total,
    iva21_t = s.iva21, iva105_t = s.iva105, iva27_t = s.iva27, basImp21_t = s.base21, basImp105_t = s.base105, basImp27_t = s.base27,
    total21_t = s.total21, total105_t = s.total105, total27_t = s.total27, ivanin_t = 0, dtorgo_t = 0,
    codcli_t = COALESCE(TotFac.codcli_t, s.cliente), estado_t = COALESCE(TotFac.estado_t, s.estado)
  FROM (
    SELECT d.tipooo_d AS tipo, d.letraa_d AS letra, d.sucurs_d AS punto, d.numero_d AS numero, MIN(c.codcli_c) AS cliente, MIN(c.estado_c) AS estado,
      SUM(d.tgravad_d) AS gravado, SUM(d.texento_d) AS exento, SUM(d.tiva21_d) AS iva, SUM(d.impint_d) AS interno, SUM(d.totall_d) AS total,
      SUM(CASE WHEN d.codiva_d = 3 THEN d.tiva21_d ELSE 0 END) AS iva21, SUM(CASE WHEN d.codiva_d = 2 THEN d.tiva21_d ELSE 0 END) AS iva105,
      SUM(CASE WHEN d.codiva_d = 4 THEN d.tiva21_d ELSE 0 END) AS iva27, SUM(CASE WHEN d.codiva_d = 3 THEN d.tgravad_d ELSE 0 END) AS base21,
      SUM(CASE WHEN d.codiva_d = 2 THEN d.tgravad_d ELSE 0 END) AS base105, SUM(CASE WHEN d.codiva_d = 4 THEN d.tgravad_d ELSE 0 END) AS base27,
      SUM(CASE WHEN d.codiva_d = 3 THEN d.totall_d - d.impint_d ELSE 0 END) AS total21,
      SUM(CASE WHEN d.codiva_d = 2 THEN d.totall_d - d.impint_d ELSE 0 END) AS total105,
      SUM(CASE WHEN d.codiva_d = 4 THEN d.totall_d - d.impint_d ELSE 0 END) AS total27
    FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c
    WHERE c.tipooo_c IN ('FC', 'NC', 'ND') AND COALESCE(c.asient_c, 0) = 0
    GROUP BY d.tipooo_d, d.letraa_d, d.sucurs_d, d.numero_d) s
  WHERE TotFac.tipooo_t = s.tipo AND TotFac.letraa_t = s.letra AND TotFac.sucurs_t = s.punto AND TotFac.numero_t = s.numero;
UPDATE TotFac SET gravad_t = 0, exento_t = 0, ivains_t = 0, ivanin_t = 0, impint_t = 0, totall_t = 0, saldoo_t = 0, dtorgo_t = 0,
    codcli_t = COALESCE(TotFac.codcli_t, c.codcli_c), estado_t = COALESCE(TotFac.estado_t, c.estado_c)
  FROM CabFac c
  WHERE c.tipooo_c = TotFac.tipooo_t AND c.letraa_c = TotFac.letraa_t AND c.sucurs_c = TotFac.sucurs_t AND c.numero_c = TotFac.numero_t
    AND TotFac.totall_t IS NULL AND TotFac.sucurs_t = 77 AND TotFac.tipooo_t IN ('PS', 'RS')
    AND NOT EXISTS (SELECT 1 FROM DetFac d WHERE d.tipooo_d = TotFac.tipooo_t AND d.letraa_d = TotFac.letraa_t AND d.sucurs_d = TotFac.sucurs_t
      AND d.numero_d = TotFac.numero_t AND COALESCE(d.totall_d, 0) <> 0);
-- 5. Los números de asiento, por fecha (la factura A 0033-00000104, anulada, también: su asiento quedó
--    en cero al anularla).
UPDATE CabFac SET asient_c = CASE
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 42 AND numero_c = 1 THEN 36000001
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 42 AND numero_c = 2 THEN 36000002
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 42 AND numero_c = 3 THEN 36000003
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 33 AND numero_c = 101 THEN 36000004
    WHEN tipooo_c = 'NC' AND letraa_c = 'A' AND sucurs_c = 42 AND numero_c = 4 THEN 36000005
    WHEN tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 33 AND numero_c = 102 THEN 36000006
    WHEN tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 33 AND numero_c = 103 THEN 36000007
    WHEN tipooo_c = 'NC' AND letraa_c = 'A' AND sucurs_c = 42 AND numero_c = 5 THEN 36000008
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 33 AND numero_c = 104 THEN 36000009
    WHEN tipooo_c = 'NC' AND letraa_c = 'A' AND sucurs_c = 33 AND numero_c = 105 THEN 36000010
    WHEN tipooo_c = 'NC' AND letraa_c = 'B' AND sucurs_c = 33 AND numero_c = 106 THEN 36000011
    WHEN tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 77 AND numero_c = 1 THEN 36000012
    WHEN tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 77 AND numero_c = 2 THEN 36000013
    WHEN tipooo_c = 'NC' AND letraa_c = 'B' AND sucurs_c = 77 AND numero_c = 1 THEN 36000014
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 55 AND numero_c = 1 THEN 36000015
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 68 AND numero_c = 1 THEN 36000016
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 34 AND numero_c = 4 THEN 36000017
    WHEN tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 71 AND numero_c = 1 THEN 36000018
    WHEN tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 34 AND numero_c = 3 THEN 36000019
    WHEN tipooo_c = 'NC' AND letraa_c = 'B' AND sucurs_c = 34 AND numero_c = 1 THEN 36000020 ELSE asient_c END
  WHERE COALESCE(asient_c, 0) = 0 AND tipooo_c IN ('FC', 'NC') AND sucurs_c IN (33, 34, 42, 55, 68, 71, 77)
    AND NOT EXISTS (SELECT 1 FROM Asientos a WHERE a.NroAsiento BETWEEN 36000001 AND 36000020);
-- 6. Los asientos: por renglón la venta (y su impuesto interno, que vence el día de la grabación), el IVA
--    y la contrapartida por el total, cada renglón con la parte y el vencimiento del comprobante. El de la
--    anulada, con sus renglones en cero y "Cancelado" en la nota, como los deja la anulación.
INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, DebeEsp, HaberEsp, Fvto)
  SELECT r.cuenta, p.Codigo,
    c.tipooo_c || '-' || c.letraa_c || '-' || CAST(c.sucurs_c AS VARCHAR(10)) || '-' || CAST(c.numero_c AS VARCHAR(10)),
    CASE WHEN c.tipooo_c = 'NC' THEN 'Nota de Crédito' ELSE 'Factura' END || r.nota || c.letraa_c
      || CASE WHEN c.estado_c = 'B' THEN ' Cancelado' ELSE '' END,
    CASE WHEN c.estado_c <> 'B' AND ((c.tipooo_c = 'NC' AND r.contrapartida = 0) OR (c.tipooo_c <> 'NC' AND r.contrapartida = 1)) THEN r.importe
      ELSE 0 END,
    CASE WHEN c.estado_c <> 'B' AND ((c.tipooo_c = 'NC' AND r.contrapartida = 1) OR (c.tipooo_c <> 'NC' AND r.contrapartida = 0)) THEN r.importe
      ELSE 0 END,
    c.asient_c, c.fecemi_c, c.codcli_c, 0, 0, CASE WHEN r.vencehoy = 1 THEN c.fecemi_c ELSE c.fecvto_c END
  FROM (
    SELECT c.asient_c AS asiento, d.subnum_d * 2 AS orden, a.impvenid AS cuenta, d.tgravad_d + d.texento_d AS importe, ' ' AS nota,
      0 AS contrapartida, 0 AS vencehoy
    FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c
      INNER JOIN ArticulosFac a ON a.ArticuloFacId = d.ArticuloId_d
    WHERE c.asient_c BETWEEN 36000001 AND 36000020
    UNION ALL
    SELECT c.asient_c, d.subnum_d * 2 + 1, (SELECT MIN(VentasCtaContableImpInt) FROM Parametros), d.impint_d, ' -', 0, 1
    FROM CabFac c INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c
    WHERE c.asient_c BETWEEN 36000001 AND 36000020 AND d.impint_d > 0
    UNION ALL
    SELECT c.asient_c, 100000, (SELECT MIN(VentasCtaContableIVAInsc) FROM Parametros), t.ivains_t, ' -', 0, 0
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE c.asient_c BETWEEN 36000001 AND 36000020 AND t.ivains_t > 0
    UNION ALL
    SELECT c.asient_c, 100001,
      CASE WHEN c.formaa_c = 1 THEN (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101')
        ELSE (SELECT k.CuentaContableId FROM Clientes x INNER JOIN Categorias k ON k.CategoriaId = x.CategoriaId WHERE x.ClienteId = c.codcli_c) END,
      t.totall_t, ' - ', 1, 0
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE c.asient_c BETWEEN 36000001 AND 36000020) r
  INNER JOIN CabFac c ON c.asient_c = r.asiento AND c.tipooo_c IN ('FC', 'NC')
  INNER JOIN PlanCuentas p ON p.CuentaContableId = r.cuenta
  WHERE NOT EXISTS (SELECT 1 FROM Asientos x WHERE x.NroAsiento = r.asiento)
  ORDER BY r.asiento, r.orden;
-- 7. El libro de IVA de cada factura y nota de crédito válida que no lo tenía (también la factura de
--    exportación): una fila por alícuota con IVA (21 %, 10,5 %, 27 %) y una exenta, en la cuenta de IVA
--    ventas de los parámetros; la primera lleva el impuesto interno del comprobante y, si es de una
--    alícuota, lo suma a su total. La de la factura anulada queda en cero a nombre de FORMULARIOS
--    ANULADOS, como la deja la anulación.
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, NroAsiento, FCarga, IVANoInsc, IVANoInscPje,
  Exento, Gravado, IVAInsc, Total, IVAInscPje, ImpInterno)
  SELECT (SELECT MIN(VentasCtaContableIVAInsc) FROM Parametros), r.cliente, r.tipo, r.fecha, r.fecha, r.letra, r.punto, r.numero, r.asiento, r.fecha,
    0, 0, r.signo * r.exento, r.signo * r.gravado, r.signo * r.iva, r.signo * r.total, r.pje, r.signo * r.interno
  FROM (
    SELECT c.codcli_c AS cliente, c.tipcom_c AS tipo, c.fecemi_c AS fecha, c.letraa_c AS letra, c.sucurs_c AS punto, c.numero_c AS numero,
      c.asient_c AS asiento, CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END AS signo, 1 AS orden, 0 AS exento, t.basImp21_t AS gravado,
      t.iva21_t AS iva, t.total21_t + t.impint_t AS total, 21 AS pje, t.impint_t AS interno
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE t.iva21_t > 0
    UNION ALL
    SELECT c.codcli_c, c.tipcom_c, c.fecemi_c, c.letraa_c, c.sucurs_c, c.numero_c, c.asient_c, CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END, 2, 0,
      t.basImp105_t, t.iva105_t, t.total105_t + CASE WHEN COALESCE(t.iva21_t, 0) > 0 THEN 0 ELSE t.impint_t END, 10.5,
      CASE WHEN COALESCE(t.iva21_t, 0) > 0 THEN 0 ELSE t.impint_t END
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE t.iva105_t > 0
    UNION ALL
    SELECT c.codcli_c, c.tipcom_c, c.fecemi_c, c.letraa_c, c.sucurs_c, c.numero_c, c.asient_c, CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END, 3, 0,
      t.basImp27_t, t.iva27_t,
      t.total27_t + CASE WHEN COALESCE(t.iva21_t, 0) > 0 OR COALESCE(t.iva105_t, 0) > 0 THEN 0 ELSE t.impint_t END, 27,
      CASE WHEN COALESCE(t.iva21_t, 0) > 0 OR COALESCE(t.iva105_t, 0) > 0 THEN 0 ELSE t.impint_t END
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE t.iva27_t > 0
    UNION ALL
    SELECT c.codcli_c, c.tipcom_c, c.fecemi_c, c.letraa_c, c.sucurs_c, c.numero_c, c.asient_c, CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END, 4,
      t.exento_t, 0, 0, t.exento_t, 0,
      CASE WHEN COALESCE(t.iva21_t, 0) > 0 OR COALESCE(t.iva105_t, 0) > 0 OR COALESCE(t.iva27_t, 0) > 0 THEN 0 ELSE COALESCE(t.impint_t, 0) END
    FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
    WHERE t.exento_t > 0) r
  WHERE EXISTS (SELECT 1 FROM CabFac c WHERE c.tipooo_c IN ('FC', 'NC', 'ND') AND c.estado_c <> 'B' AND c.letraa_c = r.letra
      AND c.sucurs_c = r.punto AND c.numero_c = r.numero AND c.asient_c = r.asiento AND COALESCE(c.asient_c, 0) <> 0)
    AND NOT EXISTS (SELECT 1 FROM IVA i WHERE i.NroAsiento = r.asiento AND i.Letra = r.letra AND i.Prefijo = r.punto AND i.Nro = r.numero)
  ORDER BY r.asiento, r.orden;
INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, NroAsiento, FCarga, IVANoInsc, IVANoInscPje,
  Exento, Gravado, IVAInsc, Total, IVAInscPje, ImpInterno, NoGravado, PercepIVA, PercepIVAPje)
  SELECT (SELECT MIN(VentasCtaContableIVAInsc) FROM Parametros), (SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = 100000), c.tipcom_c,
    c.fecemi_c, c.fecemi_c, c.letraa_c, c.sucurs_c, c.numero_c, c.asient_c, c.fecemi_c, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM CabFac c
  WHERE c.estado_c = 'B' AND c.asient_c BETWEEN 36000001 AND 36000020
    AND NOT EXISTS (SELECT 1 FROM IVA i WHERE i.NroAsiento = c.asient_c AND i.Letra = c.letraa_c AND i.Prefijo = c.sucurs_c AND i.Nro = c.numero_c);
-- 8. La cuenta corriente de las que no se cobraron: la factura al debe, la nota de crédito al haber.
INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, Nro, Cotizacion)
  SELECT c.codcli_c, c.fecemi_c, c.asient_c, c.tipcom_c, t.totall_t, CASE WHEN c.tipooo_c = 'NC' THEN 0 ELSE 1 END, t.gravad_t, 21, c.fecvto_c,
    c.letraa_c, c.sucurs_c, c.numero_c, 1
  FROM CabFac c INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c
  WHERE c.asient_c BETWEEN 36000001 AND 36000020 AND c.formaa_c = 2 AND c.estado_c <> 'B'
    AND NOT EXISTS (SELECT 1 FROM CtaCte k WHERE k.ClienteId = c.codcli_c AND k.NroAsiento = c.asient_c);
-- 9. La factura A 0033-00000104 como la deja la anulación: su leyenda, sus totales y sus renglones en cero.
UPDATE TotFac SET gravad_t = 0, ivains_t = 0, totall_t = 0
  WHERE tipooo_t = 'FC' AND letraa_t = 'A' AND sucurs_t = 33 AND numero_t = 104 AND estado_t = 'B';
UPDATE DetFac SET presde_d = 0, precde_d = 0, totall_d = 0, tiva21_d = 0, tiva10_d = 0, tgravad_d = 0, texento_d = 0
  WHERE tipooo_d = 'FC' AND letraa_d = 'A' AND sucurs_d = 33 AND numero_d = 104 AND estado_d = 'B';
UPDATE CabFac SET leyend_c = 'COMPROBANTE CANCELADO'
  WHERE tipooo_c = 'FC' AND letraa_c = 'A' AND sucurs_c = 33 AND numero_c = 104 AND estado_c = 'B' AND asient_c = 36000009;
-- 10. El arqueo de ADMIN del 11/12/2026 cubre todo lo anterior de su caja, también lo que entró por las
--     ventas de contado hasta ese día (4.609.005,00 cobrados y 33.870,00 devueltos por las notas de
--     crédito): la ventana lo cuenta entero (8.654.506,40), lo retira a la tesorería dejando los 5.000,00
--     de cambio y la supervisión lo deposita en el banco. Los renglones de esas ventas quedan con su marca.
UPDATE ArqueoCaja SET mon05 = 1, mon10 = 1, mon25 = 1, mon50 = 0, mon1 = 1, bill2 = 0, bill5 = 1, bill10 = 0, bill20 = 0, bill50 = 0,
    bill100 = 0, bill200 = 0, bill500 = 1, bill1000 = 8654, ImpTotCaja = 8654506.40, ImpRetiroCaja = 8649506.40, Cobro = 8688376.40,
    Pago = 33870.00, Saldo = 8654506.40, Arqueo = 8654506.40
  WHERE Nro = 1 AND UsuarioId = 1 AND ImpTotCaja = 4079371.40 AND Cobro = 4079371.40 AND Pago = 0
    AND EXISTS (SELECT 1 FROM Asientos WHERE NroAsiento = 36000012 AND Codigo = '01010101' AND Debe = 2104625.00);
UPDATE Asientos SET Debe = CASE WHEN Debe = 4074371.40 THEN 8649506.40 ELSE Debe END,
    Haber = CASE WHEN Haber = 4074371.40 THEN 8649506.40 ELSE Haber END
  WHERE NroAsiento IN (30000001, 30000004) AND Codigo IN ('01010101', '01010102', '01010106') AND (Debe = 4074371.40 OR Haber = 4074371.40)
    AND EXISTS (SELECT 1 FROM ArqueoCaja WHERE Nro = 1 AND UsuarioId = 1 AND ImpRetiroCaja = 8649506.40);
UPDATE Asientos SET ArqueoId = (SELECT arqueocajaid FROM ArqueoCaja WHERE Nro = 1 AND UsuarioId = 1)
  WHERE NroAsiento BETWEEN 36000001 AND 36000020 AND CuentaContableId = (SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101')
    AND Fecha < '2026-12-12 00:00:00' AND COALESCE(ArqueoId, 0) = 0
    AND EXISTS (SELECT 1 FROM ArqueoCaja WHERE Nro = 1 AND UsuarioId = 1 AND ImpRetiroCaja = 8649506.40);
-- paso 60 demostracion
-- Las unidades de los artículos: la columna "Unidad" de las listas de precios y de stock dice en qué
-- se cuenta cada uno (el litro de los combustibles, el kilo de lo que se vende por peso y la unidad
-- de lo demás).
INSERT INTO Unidades (UnidadId, nombre, unidad) VALUES (1, 'UNIDAD', 'UN'), (2, 'LITRO', 'LT'), (3, 'KILO', 'KG');
UPDATE ArticulosFac SET unidadid = 1 WHERE unidadid IS NULL;
UPDATE ArticulosFac SET unidadid = 2 WHERE Codigo IN (2810, 2811);
UPDATE ArticulosFac SET unidadid = 3 WHERE Codigo IN (7, 1401, 2902);
-- Los renglones de venta llevan la unidad de su artículo, como los graba la creación de comprobantes.
UPDATE DetFac SET codund_d = (SELECT a.unidadid FROM ArticulosFac a WHERE a.Codigo = DetFac.codart_d)
  WHERE codund_d IS NULL AND codart_d IN (SELECT Codigo FROM ArticulosFac);

-- paso 61 demostracion
-- La factura de exportación E 0007-00000001 es una factura E (código 19 del fisco), no una factura A:
-- el tipo de comprobante "Factura E" (29, con su código de la AFIP y en el régimen de información de
-- ventas, como las facturas A y B) y el tipo en su encabezado, su fila exenta del libro de IVA y su
-- cuenta corriente, como los graba la creación con ese tipo. Así los libros de IVA y el papel de
-- trabajo la listan como factura E. Una demostración que ya tenía el año recibe el cambio entero: cada
-- fila se busca por su comprobante y su asiento, y solo cambia la que todavía dice 11.
INSERT INTO AfipComprobantes (AfipComprobanteId, Nombre)
  SELECT 19, 'FACTURAS E' WHERE NOT EXISTS (SELECT 1 FROM AfipComprobantes WHERE AfipComprobanteId = 19);
INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId, AfipComprobanteId, CitiVentas, DebeHaber)
  SELECT 29, 'Factura E', NULL, 19, 1, 1 WHERE NOT EXISTS (SELECT 1 FROM TiposComprobantes WHERE TipoComprobanteId = 29);
UPDATE CabFac SET tipcom_c = 29
  WHERE tipooo_c = 'FC' AND letraa_c = 'E' AND sucurs_c = 7 AND numero_c = 1 AND asient_c = 40000002 AND tipcom_c = 11;
UPDATE IVA SET TipoComprobanteId = 29
  WHERE Letra = 'E' AND Prefijo = 7 AND Nro = 1 AND NroAsiento = 40000002 AND TipoComprobanteId = 11;
UPDATE CtaCte SET TipoComprobanteId = 29
  WHERE Letra = 'E' AND Prefijo = 7 AND Nro = 1 AND NroAsiento = 40000002 AND TipoComprobanteId = 11;
