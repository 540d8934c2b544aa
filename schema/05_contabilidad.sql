-- Contabilidad de la empresa.

-- paso 1 empresa
CREATE TABLE PlanCuentas (CuentaContableId {IDENTIDAD}, Codigo VARCHAR(20) NOT NULL, Nombre VARCHAR(100), Tip_Cta VARCHAR(2), Imputa VARCHAR(20), TrabajaCon VARCHAR(5), ImpCaja VARCHAR(10), Cosecha VARCHAR(20), Colectiva {LOGICO}, Tipo VARCHAR(1), cod_ind VARCHAR(5), cod_tab SMALLINT, saldo NUMERIC(18,2), fechasaldo {FECHA}, NroCheque INTEGER, Presupuesto NUMERIC(18,2), CtaCte VARCHAR(20), borrado SMALLINT DEFAULT 0);
CREATE UNIQUE INDEX ux_PlanCuentas_Codigo ON PlanCuentas (Codigo);
CREATE INDEX ix_PlanCuentas_Nombre ON PlanCuentas (Nombre);
CREATE INDEX ix_PlanCuentas_TipCta ON PlanCuentas (Tip_Cta, TrabajaCon);
CREATE INDEX ix_PlanCuentas_ImpCaja ON PlanCuentas (ImpCaja);
CREATE INDEX ix_PlanCuentas_Imputa ON PlanCuentas (Imputa);
