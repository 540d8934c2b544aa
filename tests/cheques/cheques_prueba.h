#pragma once
// Instancia de las pruebas de la cartera de cheques: la de los comprobantes de caja (plan chico con
// caja, banco, deudores y ventas; cierre al 31/12/2023; reloj en el 15/03/2024) más dos bancos
// ("011" BANCO NACION y "007" GALICIA), dos cuentas de cartera (la de valores a depositar, parámetro
// CajaValoresADepositar, y otra), una cuenta bancaria con el próximo número de cheque 100 y dos
// partes.
#include "../treasury/cajas_prueba.h"
#include "ChequesPrueba.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "ledger/VentanasDeCaja.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

class PruebaCheques : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010301", "VALORES A DEPOSITAR").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")),
                                       CuentaPrueba("01010302", "VALORES EN CARTERA SUCURSAL").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")),
                                       CuentaPrueba("01010103", "BANCO GALICIA CTA CTE").trabajaCon("BCO").columna(QStringLiteral("NroCheque"), 100)});
        deposito = ids[0];
        sucursal = ids[1];
        galicia = ids[2];
        fijarParametrosCaja({.valores = deposito});
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('007', 'GALICIA')"));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11));
        ClsCheques::blnChequesAdjuntos = false;
    }
    void TearDown() override {
        ClsCheques::blnChequesAdjuntos = false;
        PruebaCajas::TearDown();
    }

    /// Las columnas dadas de las filas de la cartera, por CarteraChequeId.
    static QStringList cartera(const QStringList& columnas, const QString& condicion = QStringLiteral("1 = 1")) {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT * FROM CarteraCheques WHERE %1 ORDER BY CarteraChequeId").arg(condicion)),
                          columnas);
    }
    /// El próximo número de cheque de una cuenta.
    static QVariant nroCheque(qint64 cuenta) {
        return ValorConsulta(QStringLiteral("SELECT NroCheque FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
    }

    qint64 deposito = 0, sucursal = 0, galicia = 0, perez = 0, gomez = 0;
};

/// Tipea en una celda de una grilla de cheques, tecla por tecla, y la deja con Enter.
inline void TipearCeldaCheques(Grilla& g, int fila, int col, const QString& texto) {
    g.setFocus();
    g.SetRow(fila);
    g.SetCol(col);
    g.scrollTo(g.currentIndex());
    QTest::keyClick(&g, texto.at(0).toLatin1());
    QWidget* editor = QApplication::focusWidget();
    if (texto.size() > 1) QTest::keyClicks(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

/// Una ventana suplente de las que abren las ventanas de cheques ("FrmMovCajas",
/// "FrmMovCajasAplicacion", "FrmFormaPagoNew"): anota a qué cargador la llamaron, con cuántas filas,
/// y guarda el último recordset. Su cuadro de la parte TxtBuscar(1), como el de la caja.
class VentanaSuplenteCheques : public QWidget, public ReceptorCheques {
public:
    explicit VentanaSuplenteCheques(const QString& nombre) {
        setObjectName(nombre);
        parte = new QLineEdit(this);
        parte->setObjectName(QStringLiteral("TxtBuscar"));
        parte->setProperty("Index", 1);
    }
    void CargarCheques(Recordset rs) override { anotar(QStringLiteral("CargarCheques"), rs); }
    void ObtieneValoresCheques(Recordset rs) override { anotar(QStringLiteral("ObtieneValoresCheques"), rs); }
    void CargarChequesPropios(Recordset rs) override { anotar(QStringLiteral("CargarChequesPropios"), rs); }
    void ObtieneValoresChequesPropios(Recordset rs) override { anotar(QStringLiteral("ObtieneValoresChequesPropios"), rs); }
    void CargarChequesCartera(Recordset rs) override { anotar(QStringLiteral("CargarChequesCartera"), rs); }
    void CargarChequesRechazados(Recordset rs) override { anotar(QStringLiteral("CargarChequesRechazados"), rs); }
    QStringList llamadas;
    Recordset recibido;
    QLineEdit* parte = nullptr;

private:
    void anotar(const QString& metodo, Recordset rs) {
        llamadas << QStringLiteral("%1 %2").arg(metodo).arg(rs.RecordCount());
        recibido = rs;
    }
};
