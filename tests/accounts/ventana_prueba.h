#pragma once
// Instancia de las pruebas de la ventana "Cuenta Corriente": la de las lecturas (reloj en el
// 15/04/2024, tipos de comprobante con nombre, período de marzo de 2024), una parte PEREZ (cuenta 15),
// un supervisor con la clave "sup" y la ventana abierta fuera de pantalla, con la parte y el período
// puestos como los deja la búsqueda.
#include "ctacte_prueba.h"
#include "PantallaPrueba.h"
#include "accounts/FrmCtaCteFechas.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

class PruebaVentanaCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).columna("Email", "perez@correo.com").columna("Observaciones", "PAGA LOS JUEVES"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass) VALUES ('JEFE', 1, 'A', 'S', ?)"),
                                       {basFunciones::HashClave(QStringLiteral("sup"))});
    }
    void TearDown() override {
        w_.reset();
        FrmCtaCteFechas::SetCobranza({});
        FrmCtaCteFechas::SetAbridorDocumentos({});
        PruebaCtaCte::TearDown();
    }
    FrmCtaCteFechas& Abrir() {
        w_ = std::make_unique<FrmCtaCteFechas>();
        PantallaPrueba::Activar(w_.get());
        return *w_;
    }
    /// La parte en los cuadros (como la deja la búsqueda) y el período.
    void Parte(qint64 clienteId, qint64 cuenta, const QDate& desde = D, const QDate& hasta = H) {
        w_->TxtData(0)->setText(QString::number(cuenta));
        w_->TxtData(0)->setProperty("Tag", clienteId);
        w_->DTPData(0)->setDate(desde);
        w_->DTPData(1)->setDate(hasta);
    }
    /// "Consultar", con la grilla del resumen entera y lo de las otras solapas leído.
    void Consultar() {
        PantallaPrueba::Pulsar(w_->CmdData(0));
        w_->CompletarGrilla();
        w_->CompletarConsulta();
    }
    static int Columna(const Grilla& g, const QString& titulo) {
        for (int c = 0; c < g.Cols(); ++c)
            if (g.TextMatrix(0, c).compare(titulo, Qt::CaseInsensitive) == 0) return c;
        return -1;
    }
    /// Los textos de una columna (por su título) de las filas de datos.
    static QStringList Celdas(const Grilla& g, const QString& titulo) {
        QStringList l;
        const int c = Columna(g, titulo);
        for (int r = 1; r < g.Rows(); ++r) l << (c < 0 ? QStringLiteral("?") : g.TextMatrix(r, c));
        return l;
    }
    /// Las cuatro cifras: inicial, actual, vencido, a vencer.
    QStringList Cifras() const {
        return {w_->TxtData(3)->text(), w_->TxtData(5)->text(), w_->TxtData(2)->text(), w_->TxtData(4)->text()};
    }
    /// La fila de la grilla del resumen cuyo ctacteid es `id` (-1 si no está).
    int FilaDe(qint64 id) const {
        const Grilla& g = *w_->fgrData;
        const int c = Columna(g, QStringLiteral("ctacteid"));
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, c).toLongLong() == id) return r;
        return -1;
    }
    /// Doble clic en una celda de la grilla del resumen.
    void DobleClic(int fila, int col) {
        w_->fgrData->Select(fila, col);
        emit w_->fgrData->DblClick();
        QApplication::processEvents();
    }
    void Tecla(Qt::Key k) {
        QTest::keyClick(w_->fgrData, k);
        QApplication::processEvents();
    }
    /// Una columna de una fila de CtaCte como texto.
    static QString EnCtaCte(qint64 id, const char* columna) {
        return Formato::Texto(ValorConsulta(QStringLiteral("SELECT %1 FROM CtaCte WHERE CtaCteId = ?").arg(QLatin1String(columna)), {id}));
    }

    std::unique_ptr<FrmCtaCteFechas> w_;
    qint64 perez = 0;
};
