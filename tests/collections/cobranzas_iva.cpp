// La grilla de detalle de la cobranza: el IVA que devuelve la ventana de IVA (CargarIva), los
// cargadores de cheques y cupones (filas de la tabla de la caja), las cuentas restringidas y la
// ventana de IVA abierta desde una cuenta de IVA.
#include "cobranzas_prueba.h"
#include "core/base/Formato.h"
#include "treasury/basGrillaCaja.h"
#include "vat/FrmIVA.h"

using namespace PantallaPrueba;

namespace {

TEST(CeldasIvaCobranza, ConHaberAlDebeSinHaberAlHaber) {
    using basGrillaCaja::CeldaIva;
    const struct {
        Importe haber, iva, gravado;
        std::vector<CeldaIva> celdas;
    } casos[] = {
        {Importe(121), Importe(21), Importe(100), {{3, 5, Importe(21), false}, {4, 5, Importe(100), false}}},
        {Importe(), Importe(21), Importe(100), {{3, 6, Importe(21), false}, {4, 6, Importe(100), false}}},
        {Importe(121), Importe(), Importe(), {{3, 5, Importe(), false}, {4, 5, Importe(), false}}},   // registro cancelado
    };
    for (const auto& c : casos) EXPECT_EQ(basGrillaCaja::CeldasIvaCobranza(c.haber, 3, c.iva, c.gravado), c.celdas);
}

// La ventana de IVA de la prueba: anota cómo la abrió la cobranza.
class IvaCobranzaPrueba : public QWidget, public IFrmIVA {
public:
    IvaCobranzaPrueba() { base_ = new QLineEdit(this); }
    void nuevo() override { llamadas << QStringLiteral("nuevo"); }
    void CargarDatos(qint64 clienteId, qint64 cuenta, const Importe& monto, const QString& letra, const QString& pv, const QString& nro,
                     const QString& alic, int tipo, const QDate& ddjj, const QDate& fecha, double) override {
        llamadas << QStringLiteral("CargarDatos %1 %2 %3 [%4] %5 %6 %7 %8 %9")
                        .arg(clienteId).arg(cuenta).arg(Formato::Numero(monto), letra, pv, nro, alic).arg(tipo)
                        .arg(Formato::Fecha(ddjj) + " " + Formato::Fecha(fecha));
    }
    void CargarDatosGasto(const QString& nombre, qint64 cuenta, const Importe&, const QString&, const QString&, const QString&,
                          const QString&, int, const QDate&, const QDate&) override {
        llamadas << QStringLiteral("CargarDatosGasto %1 %2").arg(nombre).arg(cuenta);
    }
    QVariant Campos(const QString&) const override { return QVariant(); }
    QLineEdit* Txta(int) override { return base_; }
    void FijarCobranza(bool valor) override { llamadas << QStringLiteral("FijarCobranza %1").arg(valor); }
    static inline QStringList llamadas;

private:
    QLineEdit* base_;
};

class GrillaCobranza : public PruebaCobranzas {
protected:
    void SetUp() override {
        PruebaCobranzas::SetUp();
        IvaCobranzaPrueba::llamadas.clear();
    }
    EntradaTemporal<Registro::FabricaVentana> iva{Registro::Ventanas(), QStringLiteral("FrmIVA"), [] { return new IvaCobranzaPrueba; }};
    EntradaTemporal<Registro::FabricaVentana> propios{Registro::Ventanas(), QStringLiteral("FrmChequesPropios"),
                                                      [] { return new QWidget; }};
};

TEST_P(GrillaCobranza, CargarIvaEscribeElIvaYLaBaseDelLadoQueCorresponde) {
    for (bool conHaber : {true, false}) {
        SCOPED_TRACE(conHaber);
        FrmMovCajasAplicacion* w = ReciboDePerez();
        ASSERT_NE(w, nullptr);
        if (conHaber) F7(w, 1);   // 10 al Haber
        Grilla* g = w->FgrData();
        g->SetRow(3);
        w->CargarIva(Importe(21), Importe(100), false, false);
        const int col = conHaber ? 5 : 6;
        EXPECT_EQ(g->TextMatrix(3, col), "21.00");
        EXPECT_EQ(g->TextMatrix(4, col), "100.00");
        EXPECT_EQ(w->Caja()->CamposA(3, conHaber ? "Debe" : "Haber").value<Importe>(), Importe(21));
        EXPECT_EQ(w->Caja()->CamposA(4, conHaber ? "Debe" : "Haber").value<Importe>(), Importe(100));
        // Un registro de IVA cancelado escribe ceros.
        w->CargarIva(Importe(), Importe(), true, false);
        EXPECT_EQ(g->TextMatrix(3, col), "0.00");
        EXPECT_EQ(g->TextMatrix(4, col), "0.00");
        // El último cancelado: la ventana se olvida y no se escribe nada.
        w->frmIVA = new QWidget(w);
        g->SetRow(8);
        w->CargarIva(Importe(5), Importe(5), true, true);
        EXPECT_EQ(w->frmIVA.data(), nullptr);
        EXPECT_TRUE(g->TextMatrix(8, col).isEmpty());
        Cerrar();
    }
}

// La ventana de IVA (de un módulo de abajo) llega a la cobranza abierta por el nombre que la cobranza
// registra: la ventana es la abierta y los importes van a su CargarIva, sin percepción.
TEST_P(GrillaCobranza, LaVentanaDeIvaLlegaALaCobranzaAbiertaPorSuNombre) {
    const FrmIVA::Cobranza* c = FrmIVA::Cobranzas().Buscar(QStringLiteral("FrmMovCajasAplicacion"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->ventana && c->cargarIva);
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c->ventana(), static_cast<FrmMovCajas*>(w));
    Grilla* g = w->FgrData();
    g->SetRow(3);
    c->cargarIva(Importe(21), Importe(100), false, false);
    EXPECT_EQ(g->TextMatrix(3, 6), "21.00");
    EXPECT_EQ(g->TextMatrix(4, 6), "100.00");
    Cerrar();
    EXPECT_EQ(c->ventana(), nullptr);
    c->cargarIva(Importe(21), Importe(100), false, false);   // sin cobranza abierta, nada
}

TEST_P(GrillaCobranza, UnaCuentaDeIvaAbreLaVentanaDeIvaDeLaCobranza) {
    const qint64 ivaCuenta = crearCuenta(CuentaPrueba("01010401", "IVA CREDITO FISCAL").trabajaCon("IVA").caja("0030"));
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    Elegir(w, 7, 2, 'I', "IVA CREDITO");
    EXPECT_EQ(w->Caja()->CamposA(7, "CuentaContableId").toLongLong(), ivaCuenta);
    ASSERT_NE(w->frmIVA.data(), nullptr);
    EXPECT_EQ(IvaCobranzaPrueba::llamadas,
              QStringList({"FijarCobranza 1", QStringLiteral("CargarDatos %1 %2 0.00 [ ] 0 0 0 0 15/03/2024 15/03/2024").arg(perez).arg(ivaCuenta)}));
    // Otra cuenta de IVA en el mismo comprobante pregunta antes.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Elegir(w, 8, 2, 'I', "IVA CREDITO");
    EXPECT_TRUE(Mostro(dialogos(), "Carga un nuevo registro de IVA?"));
    EXPECT_TRUE(IvaCobranzaPrueba::llamadas.contains("nuevo"));
}

// Los cargadores de la cobranza: los cheques recibidos solo en el recibo, al Debe de
// CajaValoresADepositar con el código "88"; los propios (cupones) en recibos con "99"; una segunda
// carga saca exactamente las filas de la primera (el renglón del usuario en la misma cuenta queda).
TEST_P(GrillaCobranza, LosCargadoresSonLasFilasDeLaCobranza) {
    const std::vector<std::pair<int, bool>> tipos = {{2, true}, {4, false}};
    for (const auto& [tipo, toma] : tipos) {
        SCOPED_TRACE(tipo);
        FrmMovCajasAplicacion* w = ReciboDePerez();
        ASSERT_NE(w, nullptr);
        if (tipo == 4) {
            QRadioButton* o = w->Form().OptData[3];
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        }
        Grilla* g = w->FgrData();
        // Un renglón del usuario en la cuenta de los cheques.
        g->SetTextMatrix(1, 1, "01010102");
        g->SetRowData(1, banco);
        w->Caja()->SetCamposA(1, "CuentaContableId", banco);
        g->SetTextMatrix(1, 5, "5");
        w->CargarCheques(chequesPrueba({{100, QDate(2024, 4, 1)}, {200, QDate(2024, 4, 2)}}));
        w->CargarCheques(chequesPrueba({{300, QDate(2024, 4, 3)}}));
        if (!toma) {
            EXPECT_TRUE(g->TextMatrix(2, 1).isEmpty());
            EXPECT_TRUE(w->rsCheques.IsNothing());
            Cerrar();
            continue;
        }
        EXPECT_EQ(g->RowHeight(2), 0);
        EXPECT_EQ(g->RowHeight(3), 0);
        EXPECT_EQ(g->TextMatrix(4, 1), "01010102");
        EXPECT_EQ(g->TextMatrix(4, 4), "88");
        EXPECT_EQ(g->TextMatrix(4, 5), "300.00");
        EXPECT_EQ(w->Caja()->CamposA(4, "CodDetalleId").toLongLong(), 150);
        EXPECT_TRUE(w->Caja()->CamposA(2, "Debe").isNull());
        EXPECT_EQ(w->Caja()->CamposA(1, "Debe").value<Importe>(), Importe(5)) << "el renglón del usuario queda";
        // Los cupones: al Debe de la cuenta de cada uno, código "99".
        w->CargarChequesPropios(cuponesPrueba(ventas, 40));
        EXPECT_EQ(g->TextMatrix(5, 1), "04010101");
        EXPECT_EQ(g->TextMatrix(5, 4), "99");
        EXPECT_EQ(g->TextMatrix(5, 5), "40.00");
        EXPECT_EQ(w->rsChequesProp.RecordCount(), 1);
        Cerrar();
    }
}

TEST_P(GrillaCobranza, UnaCuentaRestringidaPideLaClaveDelSupervisor) {
    crearCuenta(CuentaPrueba("02010101", "CUENTA RESTRINGIDA").columna("CuentaContableId", 200).caja("0040"));
    basConexiones::EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass, seccionid) VALUES ('JEFE', 1, 'A', 'S', ?, 1)",
                                   {basFunciones::HashClave("clave")});
    Opciones::Activar("InstClaveCuentasRestringidas");
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    dialogos().ResponderEntrada("otra");
    Elegir(w, 7, 2, 'C', "CUENTA RESTRINGIDA");
    EXPECT_TRUE(w->Caja()->CamposA(7, "CuentaContableId").isNull());
    dialogos().ResponderEntrada("clave");
    Elegir(w, 7, 2, 'C', "CUENTA RESTRINGIDA");
    EXPECT_EQ(w->Caja()->CamposA(7, "CuentaContableId").toLongLong(), 200);
}

ERP_INSTANCIAR_MOTORES(GrillaCobranza);

} // namespace
