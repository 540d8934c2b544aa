#pragma once
// Instancia de las pruebas de "Carga de Cobranzas": la de la ventana de caja (ADMIN ingresado, reloj en
// el 15/03/2024, prefijo de caja 1 y de minutas 2, CajaValoresADepositar = banco) con dos servicios
// ("FACTURA TELEFONO" 101 y "FACTURA ENERGIA" 102, que se cobran a VENTAS) y una parte, PEREZ JUAN
// (cuenta 1234), con cinco facturas abiertas del teléfono por 10, 20, 30, 40 y 50 (Nro 1001 a 1005,
// del 1 al 5 de marzo). La ventana se abre por su nombre desde la ventana principal.
#include "../treasury/movcajas_prueba.h"
#include "collections/FrmMovCajasAplicacion.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "reports/GrabadorReportes.h"
#include "ledger/VentanasDeCaja.h"
#include <QPushButton>
#include <tuple>

/// La ventana de cheques recibidos de la prueba: escribe su cheque en la cartera dentro de la
/// transacción abierta (o falla, si se le pide).
class ChequesCobranzaPrueba : public QWidget, public ChequesDeCaja {
public:
    explicit ChequesCobranzaPrueba(bool* falla) : falla_(falla) {}
    void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) override {
        if (*falla_) throw ErrorErp::Negocio(QStringLiteral("La cartera rechazó el cheque"));
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO CarteraCheques (MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, "
                                               "Importe) VALUES (?, ?, ?, 1, 60)"),
                                {lngMovCajaId, Clienteid, DteFecha});
    }
    void ActualizarCartera(qint64, qint64) override {}

private:
    bool* falla_;
};

/// Lo que entrega una ventana de cheques: IMPORTE, una columna entera (`cuentacontableid` de los
/// cupones, `bancoId` de los cheques recibidos) y nroCheque; una fila por (importe, entero, número).
inline Recordset ItemsDeCheques(const char* columnaEntera, const std::vector<std::tuple<int, qint64, QString>>& filas) {
    Recordset rs = Recordset::Nuevo();
    const std::pair<const char*, int> campos[] = {{"IMPORTE", Ado::adCurrency}, {columnaEntera, Ado::adInteger}, {"nroCheque", Ado::adVarWChar}};
    for (const auto& [nombre, tipo] : campos) {
        InfoCampo i;
        i.Name = QLatin1String(nombre);
        i.Type = tipo;
        rs.AgregarCampo(i);
    }
    for (const auto& [importe, entero, nro] : filas) {
        rs.AddNew();
        rs("IMPORTE") = QVariant::fromValue(Importe(importe));
        rs(QLatin1String(columnaEntera)) = entero;
        rs("nroCheque") = nro;
    }
    rs.MoveFirst();
    return rs;
}
/// Un cupón de tarjeta de una cuenta.
inline Recordset cuponesPrueba(qint64 cuenta, int importe) { return ItemsDeCheques("cuentacontableid", {{importe, cuenta, "C-1"}}); }

class PruebaCobranzas : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        fijarParametrosCaja({.valores = banco});
        using basConexiones::EjecutarDirecto;
        EjecutarDirecto("INSERT INTO SV_Servicios (ServicioId, Codigo, Nombre, CuentaContableId) VALUES (7, 'TEL', 'SERVICIOS', ?)",
                        {ventas});
        EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId) VALUES (101, 'FACTURA TELEFONO', 7)");
        EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId) VALUES (102, 'FACTURA ENERGIA', 7)");
        const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(1300).categoria(asociados));
        for (int i = 1; i <= 5; ++i)
            items.push_back(factura(perez, 101, 1000 + i, QDate(2024, 3, i), Importe(10 * i)));
        cheques_ = std::make_unique<PantallaPrueba::EntradaTemporal<Registro::FabricaVentana>>(Registro::Ventanas(), "FrmCheques", [this] {
            return static_cast<QWidget*>(new ChequesCobranzaPrueba(&fallaCheques));
        });
    }
    void TearDown() override {
        cheques_.reset();
        PruebaVentanaCaja::TearDown();
        Opciones::Limpiar();
    }

    /// Una factura abierta de un servicio.
    static qint64 factura(qint64 parte, int tipo, qint64 nro, const QDate& fecha, const Importe& importe) {
        return crearRenglonCtaCte(RenglonCtaCtePrueba(parte).tipo(tipo).fecha(fecha).importe(importe).columna("Nro", nro));
    }
    /// La ventana de cobranzas abierta por su nombre (activa), o nullptr.
    FrmMovCajasAplicacion* AbrirCobranzas() {
        menu->AbrirPorNombre(QStringLiteral("FrmMovCajasAplicacion"));
        QMdiSubWindow* sub = menu->Area()->activeSubWindow();
        auto* w = sub ? qobject_cast<FrmMovCajasAplicacion*>(sub->widget()) : nullptr;
        if (w) PantallaPrueba::Activar(w);
        return w;
    }
    /// Cierra las ventanas abiertas (y las borra ya: la próxima apertura arma una nueva).
    void Cerrar() {
        // Un comprobante nuevo se cancela antes (la ventana no se cierra con uno a medio cargar).
        for (QMdiSubWindow* sub : menu->Area()->subWindowList())
            if (auto* w = qobject_cast<FrmMovCajas*>(sub->widget()); w && !w->Controlador()->Consultando()) {
                dialogos().ResponderMensaje(Dialogos::RespSi);
                PantallaPrueba::Pulsar(w->Boton(1));
            }
        menu->Area()->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    /// Un recibo nuevo con PEREZ JUAN elegido por su número de cuenta (la grilla de pendientes llena).
    FrmMovCajasAplicacion* ReciboDePerez() {
        FrmMovCajasAplicacion* w = AbrirCobranzas();
        if (!w) return nullptr;
        if (w->Controlador()->Consultando()) PantallaPrueba::Pulsar(w->Boton(0));
        QLineEdit* cuenta = TxtBuscar(w, 0);
        cuenta->setFocus();
        const auto vista = PantallaPrueba::ContestarBusqueda(1, [&] { QTest::keyClick(cuenta, '1'); });
        EXPECT_TRUE(vista.abrio);
        PantallaPrueba::Activar(w);
        return w;
    }
    /// Escribe una celda de la grilla de pendientes como si la hubiera editado el usuario.
    static void Editar(FrmMovCajasAplicacion* w, int fila, int col, const QString& texto) {
        w->FgrCtaCte()->SetTextMatrix(fila, col, texto);
        w->fgrCtaCte_AfterEdit(fila, col);
    }
    /// F7 en una fila de la grilla de pendientes.
    static void F7(FrmMovCajasAplicacion* w, int fila) {
        Grilla* g = w->FgrCtaCte();
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(2);
        QTest::keyClick(g, Qt::Key_F7);
        QApplication::processEvents();
    }
    /// El renglón de efectivo que equilibra la cobranza, en la fila dada.
    void Efectivo(FrmMovCajasAplicacion* w, int fila, const QString& importe) {
        Grilla* g = w->FgrData();
        g->SetTextMatrix(fila, 1, "01010101");
        g->SetRowData(fila, caja);
        w->Caja()->SetCamposA(fila, "CuentaContableId", caja);
        g->SetTextMatrix(fila, 5, importe);
    }
    /// Una tecla en una celda de la grilla de detalle y, en la búsqueda, la fila que contiene `elegir`.
    static void Elegir(FrmMovCajasAplicacion* w, int fila, int col, char tecla, const QString& elegir) {
        Grilla* g = w->FgrData();
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(col);
        PantallaPrueba::AlAbrir<Ayudas_Gral>([elegir](Ayudas_Gral& v) {
            Grilla* b = v.grilla();
            for (int r = 1; r < b->Rows(); ++r)
                for (int c = 0; c < b->Cols(); ++c)
                    if (b->TextMatrix(r, c).contains(elegir)) {
                        b->SetRow(r);
                        v.botonAceptar()->click();
                        return;
                    }
            v.botonCancelar()->click();
        });
        QTest::keyClick(g, tecla);
        QApplication::processEvents();
        PantallaPrueba::Activar(w);
    }
    static bool Cobrado(FrmMovCajasAplicacion* w, int fila) {
        Grilla* g = w->FgrCtaCte();
        for (int c = 0; c < 8; ++c)
            if (g->CellBackColor(fila, c) != QColor(255, 0, 0) || !g->CellFontBold(fila, c)) return false;
        return true;
    }

    qint64 perez = 0, gomez = 0;
    std::vector<qint64> items;
    bool fallaCheques = false;
    std::unique_ptr<PantallaPrueba::EntradaTemporal<Registro::FabricaVentana>> cheques_;
};
