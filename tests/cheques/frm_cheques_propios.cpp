// "Carga de Cheques" propios y de cupones fuera de pantalla, con ventanas suplentes de quienes la
// abren: la cuenta bancaria con su número propuesto, la fecha de emisión y el beneficiario, los
// e-cheqs, los números de las chequeras, la columna de tipo, los cupones y a quién entrega.
#include "cheques_prueba.h"
#include "cheques/FrmChequesPropios.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QPushButton>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

// Cuando se abra la búsqueda, elige la fila que tiene ese texto en alguna celda (si no hay, cancela).
void ElegirConTextoPropios(const QString& texto) {
    AlAbrir<Ayudas_Gral>([texto](Ayudas_Gral& v) {
        const Grilla& g = *v.grilla();
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                if (g.TextMatrix(r, c).trimmed() == texto) {
                    v.grilla()->SetRow(r);
                    v.botonAceptar()->click();
                    return;
                }
        v.botonCancelar()->click();
    });
}

class ChequesPropios : public PruebaCheques {
protected:
    void SetUp() override {
        PruebaCheques::SetUp();
        for (const char* n : {"FrmMovCajas", "FrmMovCajasAplicacion", "FrmFormaPagoNew"})
            ventanas.push_back(std::make_unique<VentanaSuplenteCheques>(QLatin1String(n)));
        EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET NroCheque = 501 WHERE CuentaContableId = ?"), {galicia});
    }
    void TearDown() override {
        ventanas.clear();
        PruebaCheques::TearDown();
    }
    /// La tecla `letra` en la celda de cuenta del renglón, eligiendo la cuenta de ese nombre.
    static void elegirCuenta(FrmChequesPropios& w, int fila, const QString& cuenta) {
        ElegirConTextoPropios(cuenta);
        int tecla = 'B';
        w.fgrData_KeyPressEdit(fila, 0, tecla);
        EXPECT_EQ(tecla, 0) << "la tecla no entra en la celda";
        w.fgrData_AfterEdit(fila, 0);
    }
    static void editar(FrmChequesPropios& w, int fila, int col, const QString& texto) {
        w.fgrData(0)->SetTextMatrix(fila, col, texto);
        w.fgrData_AfterEdit(fila, col);
    }
    VentanaSuplenteCheques& ventana(int i) { return *ventanas[size_t(i)]; }
    std::vector<std::unique_ptr<VentanaSuplenteCheques>> ventanas;
};

// La columna "CUIT" (CUITLibrador, de 13 letras) lleva el CUIT de la parte elegida en la caja, en la
// celda y en el renglón; antes llevaba el nombre que muestra el cuadro de la parte ("FERNANDEZ MARIA
// LAURA" se grababa cortado, "FERNANDEZ MAR"). Una parte ocasional (sin número) no pone nada.
TEST_P(ChequesPropios, LaCuentaProponeSuNumeroElDeArribaMasUnoLaEmisionYElCuitDeLaParteDeLaCaja) {
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CUIT = '20-12345678-6' WHERE ClienteId = ?"), {perez});
    ventana(0).parte->setText(QStringLiteral("PEREZ JUAN"));
    ventana(0).parte->setProperty("Tag", QString::number(perez));
    FrmChequesPropios w;
    Grilla& g = *w.fgrData(0);
    ClsCheques& ch = w.Cheques();
    EXPECT_EQ(g.TextMatrix(0, 5), "CUIT");
    elegirCuenta(w, 1, QStringLiteral("BANCO GALICIA CTA CTE"));
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 5)}),
              (QStringList{"BANCO GALICIA CTA CTE", "501", "14/03/2024", "20-12345678-6"}));
    EXPECT_EQ(ch.CamposA(1, "CuentaContableId").toLongLong(), galicia);
    EXPECT_EQ(ch.CamposA(1, "NroCheque").toString(), "501");
    EXPECT_EQ(ch.CamposA(1, "FCheque").toDate(), QDate(2024, 3, 14)) << "ayer";
    EXPECT_EQ(ch.CamposA(1, "CUITLibrador").toString(), "20-12345678-6") << "el renglón guarda lo que muestra la celda";

    // El segundo de la misma cuenta sigue al de arriba, diga lo que diga la cuenta. La parte es ahora
    // una ocasional: su nombre no va a la columna del CUIT.
    ventana(0).parte->setText(QStringLiteral("FERNANDEZ MARIA LAURA"));
    ventana(0).parte->setProperty("Tag", QString());
    EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET NroCheque = 900 WHERE CuentaContableId = ?"), {galicia});
    Opciones::Activar(QStringLiteral("optOwnChequeToday"));
    elegirCuenta(w, 2, QStringLiteral("BANCO GALICIA CTA CTE"));
    EXPECT_EQ(g.TextMatrix(2, 5), "");
    EXPECT_TRUE(ch.CamposA(2, "CUITLibrador").isNull());
    EXPECT_EQ(g.TextMatrix(2, 1), "502");
    EXPECT_EQ(ch.CamposA(2, "NroCheque").toString(), "502");
    EXPECT_EQ(g.TextMatrix(2, 2), "15/03/2024") << "hoy con la opción";

    // Grabar: la cuenta queda con el último más uno (los dos tienen vencimiento).
    editar(w, 1, 3, QStringLiteral("20/03/2024"));
    editar(w, 1, 4, QStringLiteral("1,250.5"));
    editar(w, 2, 3, QStringLiteral("30/03/2024"));
    editar(w, 2, 4, QStringLiteral("100"));
    EXPECT_EQ(g.TextMatrix(1, 4), "1,250.50");
    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, Importe::DesdeTexto(QStringLiteral("1350.50"))));
    {
        Transaccion t;
        w.grabar(orden, gomez, QDateTime(Hoy(), QTime(0, 0)));
        t.Commit();
    }
    EXPECT_EQ(cartera({"MovCajaId", "Clienteid", "CuentaContableId", "NroCheque", "FCheque", "FVto", "Importe:N", "CarteraChequeEstadoId", "CUITLibrador"}),
              (QStringList{QStringLiteral("%1|0|%2|501|14/03/2024|20/03/2024|1250.50|1|20-12345678-6").arg(orden).arg(galicia),
                           QStringLiteral("%1|0|%2|502|15/03/2024|30/03/2024|100.00|1|").arg(orden).arg(galicia)}));
    EXPECT_EQ(nroCheque(galicia).toLongLong(), 503);
}

// "31/02/2026" tipeado en F. Emisión de un cheque propio borraba la fecha que había puesto el programa
// al elegir la cuenta, sin decir nada: ahora se dice y la celda y el renglón siguen con ella.
TEST_P(ChequesPropios, UnaFechaTipeadaQueNoExisteNoBorraLaEmisionQuePusoElPrograma) {
    FrmChequesPropios w;
    Activar(&w);
    Grilla& g = *w.fgrData(0);
    elegirCuenta(w, 1, QStringLiteral("BANCO GALICIA CTA CTE"));
    ASSERT_EQ(g.TextMatrix(1, 2), "14/03/2024");
    Activar(&w);   // la búsqueda de la cuenta ya se cerró
    dialogos().Limpiar();
    TipearCeldaCheques(g, 1, 2, QStringLiteral("31/02/2026"));
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. La celda sigue con 14/03/2024."});
    EXPECT_EQ(g.TextMatrix(1, 2), "14/03/2024");
    EXPECT_EQ(w.Cheques().CamposA(1, "FCheque").toDate(), QDate(2024, 3, 14));
    TipearCeldaCheques(g, 1, 3, QStringLiteral("13/03/2024"));
    EXPECT_TRUE(Mostro(dialogos(), "La fecha de vencimiento no puede ser menor a la fecha de emisión. La celda queda vacía."));
    EXPECT_TRUE(w.Cheques().CamposA(1, "FVto").isNull());
}

TEST_P(ChequesPropios, ConECheqsNoSeProponeNumeroYLaCuentaNoAvanza) {
    FrmChequesPropios w;
    w.Chk(0)->setChecked(true);
    elegirCuenta(w, 1, QStringLiteral("BANCO GALICIA CTA CTE"));
    elegirCuenta(w, 2, QStringLiteral("BANCO GALICIA CTA CTE"));
    EXPECT_EQ(w.fgrData(0)->TextMatrix(1, 1), "");
    EXPECT_TRUE(w.Cheques().CamposA(1, "NroCheque").isNull());
    EXPECT_TRUE(w.Cheques().CamposA(2, "NroCheque").isNull());
    editar(w, 1, 1, QStringLiteral("E-7781"));
    editar(w, 1, 3, QStringLiteral("20/03/2024"));
    editar(w, 1, 4, QStringLiteral("300"));
    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).renglon(caja, 0, 300));
    {
        Transaccion t;
        w.grabar(orden, 0, QDateTime(Hoy(), QTime(0, 0)));
        t.Commit();
    }
    EXPECT_EQ(cartera({"NroCheque", "Importe:N"}), (QStringList{"E-7781|300.00", "|"}));
    EXPECT_EQ(nroCheque(galicia).toLongLong(), 501);
}

TEST_P(ChequesPropios, LaTeclaEnElNumeroOfreceLosLibresDeLasChequerasDeLaCuenta) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Chequeras (Nombre, CuentaContableid, Desde, Hasta, Activa, borrado) VALUES ('G', ?, 101, 110, 1, 0)"),
                    {galicia});
    EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, CarteraChequeEstadoId, CuentaContableId, NroCheque, Importe, "
                                   "borrado) VALUES (1, 0, 1, ?, '103', 10, 0)"),
                    {galicia});
    FrmChequesPropios w;
    Grilla& g = *w.fgrData(0);
    // Sin cuenta en el renglón no hay lista y la tecla entra.
    int tecla = '1';
    EXPECT_FALSE(ContestarBusqueda(1, [&] { w.fgrData_KeyPressEdit(1, 1, tecla); }).abrio);
    EXPECT_EQ(tecla, '1');

    elegirCuenta(w, 1, QStringLiteral("BANCO GALICIA CTA CTE"));
    tecla = '1';
    const BusquedaVista v = ContestarBusqueda(2, [&] { w.fgrData_KeyPressEdit(1, 1, tecla); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.titulo, "Nro Cheques");
    EXPECT_EQ(v.Columna(0), (QStringList{"101", "102", "104", "105", "106", "107", "108", "109", "110"}));
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(g.TextMatrix(1, 1), "102");
    EXPECT_EQ(w.Cheques().CamposA(1, "NroCheque").toString(), "102");
    EXPECT_EQ(w.TxtAux(1)->text(), QString::number(galicia)) << "la cuenta sigue elegida para la celda de cuenta";

    // Todos usados: no hay lista y la celda queda como estaba.
    EjecutarDirecto(QStringLiteral("UPDATE Chequeras SET Hasta = 103, Desde = 103"));
    tecla = '1';
    EXPECT_FALSE(ContestarBusqueda(1, [&] { w.fgrData_KeyPressEdit(1, 1, tecla); }).abrio);
    EXPECT_EQ(g.TextMatrix(1, 1), "102");
    EXPECT_EQ(tecla, '1');
}

TEST_P(ChequesPropios, LaColumnaDeTipoGuardaElTipoTambienEnParaDepositarYLaCasillaNoEscribe) {
    struct Caso {
        const char* opcion;
        const char* texto;
        int cuentaBancaria;
        int paraDepositar;
    };
    for (const Caso& c : std::vector<Caso>{{"optChequeDepositKind", "Financiero", 1, 1},
                                           {"optChequeDepositKind", "Producción", 2, 2},
                                           {"optChequeDepositKind", "Retiro", 3, 3},
                                           {nullptr, "SI", 1, 1},
                                           {nullptr, "NO", 0, 1}}) {
        SCOPED_TRACE(c.texto);
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        FrmChequesPropios w;
        EXPECT_EQ(w.fgrData(0)->TextMatrix(0, 7), c.opcion ? "Tipo" : "Cta. Bancaria");
        w.fgrData(0)->SetCellChecked(1, 6, true);
        w.fgrData_AfterEdit(1, 6);
        EXPECT_EQ(w.Cheques().CamposA(1, "ParaDepositar").isNull(), c.opcion != nullptr) << "con tipos la casilla no escribe";
        editar(w, 1, 7, QString::fromUtf8(c.texto));
        EXPECT_EQ(w.Cheques().CamposA(1, "ClienteCtaBancariaId").toInt(), c.cuentaBancaria);
        EXPECT_EQ(w.Cheques().CamposA(1, "ParaDepositar").toInt(), c.paraDepositar);
    }
}

TEST_P(ChequesPropios, LosCuponesSeMuestranConCerosNoGuardanNadaYSeEntreganSegunQuienAbrio) {
    FrmChequesPropios w;
    w.setProperty("Tag", QStringLiteral("Cupon"));
    w.Form_Activate();
    Grilla& g = *w.fgrData(0);
    EXPECT_EQ(w.windowTitle(), "Cupones de Tarjeta de Crédito");
    EXPECT_EQ(w.CmdABM(10)->text(), "Aceptar Cupones");
    EXPECT_EQ(g.TextMatrix(0, 1), "Nro Cupón");
    EXPECT_EQ((QList<int>{g.ColWidth(2), g.ColWidth(3), g.ColWidth(5), g.ColWidth(6)}), (QList<int>{0, 0, 0, 0}));

    elegirCuenta(w, 1, QStringLiteral("BANCO GALICIA CTA CTE"));
    EXPECT_EQ(g.TextMatrix(1, 1), "") << "en cupones no se propone el número de la cuenta";
    struct Caso {
        const char* escrito;
        const char* mostrado;
    };
    for (const Caso& c : std::vector<Caso>{{"5/12", "005/0012"}, {"12345/123456", "12345/1234"}, {"77", "77"}}) {
        editar(w, 1, 1, QLatin1String(c.escrito));
        g.Select(1, 1);
        w.fgrData_LeaveCell();
        EXPECT_EQ(g.TextMatrix(1, 1), QLatin1String(c.mostrado)) << c.escrito;
        EXPECT_EQ(w.Cheques().CamposA(1, "NroCheque").toString(), QLatin1String(c.escrito)) << "el lote queda como se escribió";
    }
    editar(w, 1, 1, QStringLiteral("5/12"));
    editar(w, 1, 4, QStringLiteral("80"));

    // A quién entrega: la forma de pago ("Tag" FP), la caja (TxtCob vacío), la cobranza (otro TxtCob);
    // con TxtCob "FP", a nadie.
    struct Entrega {
        const char* tag;
        const char* cob;
        int ventana;
        const char* llamada;
    };
    for (const Entrega& e : std::vector<Entrega>{{"Cupon", "", 0, "CargarChequesPropios 1"},
                                                 {"Cupon", "1", 1, "CargarChequesPropios 1"},
                                                 {"FP", "", 2, "ObtieneValoresChequesPropios 1"},
                                                 {"FP", "1", 2, "ObtieneValoresChequesPropios 1"},
                                                 {"Cupon", "FP", -1, nullptr}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(e.tag), QLatin1String(e.cob)).toStdString());
        for (auto& v : ventanas) v->llamadas.clear();
        w.setProperty("Tag", QLatin1String(e.tag));
        w.TxtCob()->setText(QLatin1String(e.cob));
        w.show();
        Pulsar(w.CmdABM(10));
        EXPECT_FALSE(w.isVisible()) << "se oculta";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ventana(i).llamadas, i == e.ventana ? QStringList{QLatin1String(e.llamada)} : QStringList{}) << i;
        }
    }
    EXPECT_EQ(FilasTexto(ventana(2).recibido, {"CuentaContableId", "NroCheque", "Importe:N"}),
              QStringList{QStringLiteral("%1|5/12|80.00").arg(galicia)});

    // Grabar el comprobante no lleva los cupones a la cartera.
    w.setProperty("Tag", QStringLiteral("Cupon"));
    {
        Transaccion t;
        w.grabar(55, 0, QDateTime(Hoy(), QTime(0, 0)));
        t.Commit();
    }
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques")).toInt(), 0);
}

TEST_P(ChequesPropios, AceptarSinChequesLaCierraYSinLaVentanaQueLaAbrioAvisa) {
    auto* w = new FrmChequesPropios();
    QPointer<FrmChequesPropios> vive(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    Pulsar(w->CmdABM(10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vive.isNull());

    FrmChequesPropios otra;
    editar(otra, 1, 4, QStringLiteral("10"));
    ventanas.clear();
    otra.show();
    dialogos().Limpiar();
    Pulsar(otra.CmdABM(10));
    EXPECT_TRUE(Mostro(dialogos(), "La ventana que abrió la carga de cheques (FrmMovCajas) ya no está abierta"));
    EXPECT_TRUE(otra.isVisible());
}

} // namespace

ERP_INSTANCIAR_MOTORES(ChequesPropios);
