// La ventana "Carga de Cheques" fuera de pantalla, con ventanas suplentes de quienes la abren: las
// celdas que llenan el lote, la entrega por el modo de quien la abrió, la garantía, el cierre que
// solo la oculta y la importación de una planilla .xls.
#include "core/base/Formato.h"
#include "cheques_prueba.h"
#include "PlanillaXlsPrueba.h"
#include "cheques/FrmCheques.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

QDate LeerFechaCheques(const QString& texto) { return Formato::LeerFecha(texto); }

// Una ventana que recibe los cheques como la caja, la cobranza o la forma de pago.
class ReceptorSuplente : public QWidget, public ReceptorCheques {
public:
    explicit ReceptorSuplente(const QString& nombre) { setObjectName(nombre); }
    void CargarCheques(Recordset rs) override { anotar(QStringLiteral("CargarCheques"), rs); }
    void ObtieneValoresCheques(Recordset rs) override { anotar(QStringLiteral("ObtieneValoresCheques"), rs); }
    QStringList llamadas;
    Recordset recibido;
private:
    void anotar(const QString& metodo, Recordset rs) {
        llamadas << QStringLiteral("%1 %2").arg(metodo).arg(rs.RecordCount());
        recibido = rs;
    }
};

class VentanaCheques : public PruebaCheques {
protected:
    void SetUp() override {
        PruebaCheques::SetUp();
        for (const char* n : {"FrmMovCajas", "FrmMovCajasAplicacion", "FrmFormaPagoNew"})
            receptores.push_back(std::make_unique<ReceptorSuplente>(QLatin1String(n)));
    }
    void TearDown() override {
        receptores.clear();
        PruebaCheques::TearDown();
    }
    /// Lo que deja el usuario en una celda.
    static void editar(FrmCheques& w, int fila, int col, const QString& texto) {
        w.fgrData(0)->SetTextMatrix(fila, col, texto);
        w.fgrData_AfterEdit(fila, col);
    }
    /// Un cheque completo en el renglón dado.
    static void cheque(FrmCheques& w, int fila, const QString& nro, const QString& importe) {
        editar(w, fila, 0, QStringLiteral("011"));
        editar(w, fila, 2, nro);
        editar(w, fila, 4, QStringLiteral("10/04/2024"));
        editar(w, fila, 5, importe);
    }
    std::vector<std::unique_ptr<ReceptorSuplente>> receptores;
};

TEST_P(VentanaCheques, LasCeldasQueDejaElUsuarioPasanAlLoteConSusControles) {
    FrmCheques w;
    Grilla& g = *w.fgrData(0);
    ClsCheques& ch = w.Cheques();

    // La línea de código del cheque: banco, sucursal y número, y el cursor a la fecha de emisión.
    editar(w, 1, 0, QStringLiteral("011") + QStringLiteral("045") + QStringLiteral("0000") + QStringLiteral("12345678") +
                        QStringLiteral("12345678901"));
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2)}), (QStringList{"011", "045", "12345678"}));
    EXPECT_EQ((QStringList{ch.CamposA(1, "BancoId").toString(), ch.CamposA(1, "Sucursal").toString(), ch.CamposA(1, "NroCheque").toString()}),
              (QStringList{"011", "045", "12345678"}));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(dialogos().Mostrados().size(), 0u);

    // Un banco que no existe se borra; uno que existe (por su número) queda con su código guardado
    // ("7" es el "007": con "7" el cheque no se encontraba después con su banco).
    editar(w, 2, 0, QStringLiteral("999"));
    EXPECT_TRUE(Mostro(dialogos(), "Banco Inexistente"));
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    EXPECT_TRUE(ch.CamposA(2, "BancoId").isNull());
    editar(w, 2, 0, QStringLiteral("7"));
    EXPECT_EQ(ch.CamposA(2, "BancoId").toString(), "007");
    EXPECT_EQ(g.TextMatrix(2, 0), "007");

    // Una plaza que falta se pide y se guarda tal cual, con apóstrofo; la misma plaza después no se pide.
    dialogos().Limpiar();
    editar(w, 3, 0, QStringLiteral("011"));
    dialogos().ResponderEntrada(QStringLiteral("O'HIGGINS"));
    editar(w, 3, 1, QStringLiteral("2,10"));
    EXPECT_TRUE(Mostro(dialogos(), "Ingrese el Nombre de la plaza"));
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM BancosPlazas")), {"bancoid", "plazaid", "Nombre"}), QStringList{"011|210|O'HIGGINS"});
    EXPECT_EQ(ch.CamposA(3, "Sucursal").toString(), "210") << "sin comas";
    dialogos().Limpiar();
    editar(w, 4, 0, QStringLiteral("11"));
    editar(w, 4, 1, QStringLiteral("210"));
    EXPECT_FALSE(Mostro(dialogos(), "Ingrese el Nombre de la plaza")) << "la misma plaza, por su número";
    dialogos().ResponderEntrada(QString());
    editar(w, 4, 1, QStringLiteral("300"));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM BancosPlazas")).toInt(), 1) << "sin nombre no se agrega";

    // Número corto, fechas y su orden, importe y la casilla: avisan y se toman; una fecha mala se borra.
    dialogos().Limpiar();
    editar(w, 3, 2, QStringLiteral("1234567"));
    editar(w, 3, 3, QStringLiteral("10/04/2024"));
    editar(w, 3, 4, QStringLiteral("01/04/2024"));
    editar(w, 3, 5, QStringLiteral("1500.5"));
    editar(w, 4, 3, QStringLiteral("30/02/2024"));
    EXPECT_TRUE(Mostro(dialogos(), "Número de cheque mal ingresado"));
    EXPECT_TRUE(Mostro(dialogos(), "La fecha \"30/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda queda vacía."));
    // Un pago anterior a la emisión se dice y no se toma (un cheque no vence antes de emitirse).
    EXPECT_TRUE(Mostro(dialogos(), "La fecha de vencimiento no puede ser menor a la fecha de emisión. La celda queda vacía."));
    EXPECT_EQ(ch.CamposA(3, "NroCheque").toString(), "1234567");
    EXPECT_TRUE(ch.CamposA(3, "FVto").isNull());
    EXPECT_EQ(g.TextMatrix(3, 4), "");
    EXPECT_EQ(Importe::Desde(ch.CamposA(3, "Importe")), Importe::Desde(QStringLiteral("1500.5")));
    EXPECT_EQ(g.TextMatrix(3, 5), "1,500.50");
    // El importe se lee entero con la regla de la coma (antes se sacaban las comas: "150,50" era
    // 15,050.00); uno que no es una cifra se dice y la celda vuelve a lo que tenía.
    for (const auto& [escrito, esperado] : std::vector<std::pair<const char*, const char*>>{
             {"150,50", "150.50"}, {"1,500", "1,500.00"}, {"1.234,56", "1,234.56"}, {"12abc", "1,234.56"}, {"１２３", "1,234.56"}}) {
        SCOPED_TRACE(escrito);
        dialogos().Limpiar();
        editar(w, 3, 5, QString::fromUtf8(escrito));
        EXPECT_EQ(g.TextMatrix(3, 5), QString::fromUtf8(esperado));
        EXPECT_EQ(Importe::Desde(ch.CamposA(3, "Importe")), Formato::LeerCifra(QString::fromUtf8(esperado)).valor);
        const Formato::Cifra c = Formato::LeerCifra(QString::fromUtf8(escrito));
        EXPECT_EQ(Mostro(dialogos(), c.Aviso("El importe")), !c.Bien());
    }
    editar(w, 3, 5, QStringLiteral("1500.5"));
    EXPECT_EQ(g.TextMatrix(4, 3), "");
    EXPECT_TRUE(ch.CamposA(4, "FCheque").isNull());
    g.SetCellChecked(3, 7, true);
    w.fgrData_AfterEdit(3, 7);
    EXPECT_EQ(ch.CamposA(3, "ParaDepositar").toInt(), 1);
    g.SetCellChecked(3, 7, false);
    w.fgrData_AfterEdit(3, 7);
    EXPECT_EQ(ch.CamposA(3, "ParaDepositar").toInt(), 2);
}

// Las fechas tipeadas en la grilla se leen enteras: una que no existe ("31/02/2026" en F. Emisión) ya
// no vacía la celda sin decir nada; se dice y la celda sigue con la fecha que el renglón tenía. Un
// pago anterior a la emisión, o una emisión posterior al pago, tampoco se toman; vaciar la celda
// deja el renglón sin esa fecha.
TEST_P(VentanaCheques, UnaFechaTipeadaQueNoExisteSeDiceYLaCeldaSigueConLaQueTenia) {
    FrmCheques w;
    Activar(&w);
    Grilla& g = *w.fgrData(0);
    ClsCheques& ch = w.Cheques();
    const auto fecha = [&](int col) { return ch.CamposA(1, g.ColKey(col)).toDate(); };
    const struct {
        int col;
        const char* teclas;
        const char* aviso;   // vacío: se toma
        const char* celda;
    } pasos[] = {
        {3, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. La celda queda vacía.", ""},
        {3, "15/12/2026", "", "15/12/2026"},
        {3, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. La celda sigue con 15/12/2026.", "15/12/2026"},
        {3, "15/12/3026",
         "La fecha \"15/12/3026\" no se toma: la fecha 15/12/3026 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099). "
         "La celda sigue con 15/12/2026.",
         "15/12/2026"},
        {4, "20/02/2026", "La fecha de vencimiento no puede ser menor a la fecha de emisión. La celda queda vacía.", ""},
        {4, "1/1/27", "", "01/01/2027"},
        {3, "10/01/2027", "La fecha de vencimiento no puede ser menor a la fecha de emisión. La celda sigue con 15/12/2026.", "15/12/2026"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.teclas);
        dialogos().Limpiar();
        TipearCeldaCheques(g, 1, p.col, QString::fromUtf8(p.teclas));
        EXPECT_EQ(dialogos().Textos(), QString::fromUtf8(p.aviso).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(p.aviso)});
        EXPECT_EQ(g.TextMatrix(1, p.col), QString::fromUtf8(p.celda));
        EXPECT_EQ(fecha(p.col), LeerFechaCheques(QString::fromUtf8(p.celda)));
    }
    EXPECT_EQ(fecha(3), QDate(2026, 12, 15));
    EXPECT_EQ(fecha(4), QDate(2027, 1, 1));
    editar(w, 1, 4, QString());
    EXPECT_TRUE(ch.CamposA(1, "FVto").isNull()) << "la celda vaciada deja el renglón sin pago";
}

TEST_P(VentanaCheques, UnChequeRepetidoAvisaOPreguntaSiEsDevueltoYSeToma) {
    chequeEnCartera(2, QStringLiteral("12345678"), deposito);
    struct Caso {
        const char* nombre;
        const char* opcion;
        int respuesta;
        QString mensaje;
        int estado;
    };
    const std::vector<Caso> casos = {{"sin opciones: nada", nullptr, 0, QString(), 0},
                                     {"aviso de repetido", "optDuplicateChequeWarning", 0, QStringLiteral("Cheque ya ingresado"), 0},
                                     {"devuelto: si", "optReturnedChequeState", Dialogos::RespSi,
                                      QStringLiteral("Cheque ya ingresado. Es un cheque devuelto?"), 10},
                                     {"devuelto: no", "optReturnedChequeState", Dialogos::RespNo,
                                      QStringLiteral("Cheque ya ingresado. Es un cheque devuelto?"), 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        dialogos().Limpiar();
        if (caso.respuesta) dialogos().ResponderMensaje(caso.respuesta);
        FrmCheques w;
        editar(w, 1, 0, QStringLiteral("011"));
        editar(w, 1, 2, QStringLiteral(" 12345678 "));
        EXPECT_EQ(dialogos().Textos(), caso.mensaje.isEmpty() ? QStringList() : QStringList{caso.mensaje});
        EXPECT_EQ(w.Cheques().CamposA(1, "NroCheque").toString(), "12345678");
        EXPECT_EQ(w.Cheques().CamposA(1, "CarteraChequeEstadoId").toInt(), caso.estado);
    }
}

TEST_P(VentanaCheques, AceptarEntregaElLoteAQuienAbrioLaVentanaSegunSuModo) {
    struct Caso {
        const char* nombre;
        QString txtCob;
        QString tag;
        int receptor;
        QString llamada;
    };
    const std::vector<Caso> casos = {{"caja", QString(), QString(), 0, QStringLiteral("CargarCheques 2")},
                                     {"cobranzas", QStringLiteral("1"), QString(), 1, QStringLiteral("CargarCheques 2")},
                                     {"forma de pago por el cuadro", QStringLiteral("FP"), QString(), 2,
                                      QStringLiteral("ObtieneValoresCheques 2")},
                                     {"forma de pago por Tag", QString(), QStringLiteral("FP"), 2, QStringLiteral("ObtieneValoresCheques 2")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        for (auto& r : receptores) r->llamadas.clear();
        FrmCheques w;
        w.TxtCob()->setText(caso.txtCob);
        w.setProperty("Tag", caso.tag);
        cheque(w, 1, QStringLiteral("12345678"), QStringLiteral("100"));
        cheque(w, 2, QStringLiteral("12345679"), QStringLiteral("200"));
        Activar(&w);
        Pulsar(w.CmdABM(10));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(receptores[size_t(i)]->llamadas, i == caso.receptor ? QStringList{caso.llamada} : QStringList()) << i;
        }
        EXPECT_FALSE(w.isVisible()) << "se oculta";
    }

    // Sin cheques se cierra sin llamar a nadie.
    for (auto& r : receptores) r->llamadas.clear();
    auto* vacia = new FrmCheques();
    vacia->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmCheques> p(vacia);
    Activar(vacia);
    Pulsar(vacia->CmdABM(10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    for (auto& r : receptores) EXPECT_TRUE(r->llamadas.isEmpty());
}

TEST_P(VentanaCheques, LosChequesEnGarantiaLleganALaCajaYSeGrabanEnEstadoOnce) {
    FrmCheques sin;
    EXPECT_TRUE(sin.Chk(0)->isHidden()) << "sin la opción no se ofrece";

    Opciones::Activar(QStringLiteral("optGuaranteeCheques"));
    FrmCheques w;
    Activar(&w);
    EXPECT_TRUE(w.Chk(0)->isVisible());
    w.Chk(0)->setChecked(true);
    cheque(w, 1, QStringLiteral("12345678"), QStringLiteral("100"));
    w.Cmb(0)->setCurrentIndex(w.Cmb(0)->findData(sucursal));
    Pulsar(w.CmdABM(10));
    ASSERT_EQ(receptores[0]->llamadas, QStringList{"CargarCheques 1"});
    EXPECT_EQ(FilasTexto(receptores[0]->recibido, {"CarteraChequeEstadoId"}), QStringList{"11"});

    const qint64 recibo = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
    {
        Transaccion t;
        w.grabar(recibo, perez, QDateTime(Hoy(), QTime(0, 0)));
        t.Commit();
    }
    EXPECT_EQ(cartera({"MovCajaId", "Clienteid", "CarteraChequeEstadoId", "CtaCarteraId", "NroCheque", "Importe:N"}),
              QStringList{QStringLiteral("%1|0|11|%2|12345678|100.00").arg(recibo).arg(sucursal)});
}

TEST_P(VentanaCheques, CerrarConLaCruzSoloLaOcultaHastaQueLaCajaLaSuelta) {
    // Sin nada cargado se va (nada que guardar para la próxima vez).
    auto* vacia = new FrmCheques();
    vacia->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmCheques> pv(vacia);
    Activar(vacia);
    vacia->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pv.isNull());

    auto* w = new FrmCheques();
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FrmCheques> p(w);
    Activar(w);
    cheque(*w, 1, QStringLiteral("12345678"), QStringLiteral("100"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(p.isNull());
    EXPECT_FALSE(w->isVisible());
    Activar(w);
    EXPECT_EQ(w->Cheques().GetRsCheques().RecordCount(), 1) << "los cheques siguen para la próxima vez";
    EXPECT_EQ(w->fgrData(0)->TextMatrix(1, 2), "12345678");

    w->setProperty("blnDescargar", true);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

// Una letra en la columna del banco abre la búsqueda por nombre; las cifras escriben el código, que
// se toma al dejar la celda si el banco existe (antes cualquier tecla abría la búsqueda, también la
// primera cifra de un código exacto, y la línea de código del cheque no se podía escribir).
TEST_P(VentanaCheques, UnaLetraEnLaColumnaDelBancoAbreLaBusquedaYUnCodigoExactoSeToma) {
    FrmCheques w;
    Activar(&w);
    dialogos().Limpiar();
    TipearCeldaCheques(*w.fgrData(0), 3, 0, QStringLiteral("11"));
    EXPECT_EQ(dialogos().Mostrados().size(), 0u) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(w.fgrData(0)->TextMatrix(3, 0), "011");
    EXPECT_EQ(w.Cheques().CamposA(3, "BancoId").toString(), "011");
    TipearCeldaCheques(*w.fgrData(0), 4, 0, QStringLiteral("0110450000123456781234567890"));   // 28: no es la línea de código
    EXPECT_TRUE(Mostro(dialogos(), "Banco Inexistente"));
    int tecla = 'G';
    const BusquedaVista vista = ContestarBusqueda(2, [&] { w.fgrData_KeyPressEdit(1, 0, tecla); });
    EXPECT_TRUE(vista.abrio);
    EXPECT_EQ(vista.titulo, "Bancos");
    EXPECT_EQ(tecla, 0) << "la tecla no llega a la celda";
    EXPECT_EQ(w.fgrData(0)->TextMatrix(1, 0), "011");
    EXPECT_EQ(w.Cheques().CamposA(1, "BancoId").toString(), "011");
    EXPECT_EQ(w.TxtAux1()->text(), "011");

    tecla = '0';
    w.fgrData_KeyPressEdit(2, 0, tecla);
    EXPECT_EQ(tecla, '0') << "una cifra no abre la búsqueda";
    Opciones::Activar(QStringLiteral("optNoBankLookup"));
    tecla = 'G';
    w.fgrData_KeyPressEdit(2, 0, tecla);
    EXPECT_EQ(tecla, 'G');
}

TEST_P(VentanaCheques, ImportarPlanillaLlenaLaGrillaConLasFilasQueEmpiezanConUnNumero) {
    const QString ruta = QDir(carpeta()).filePath(QStringLiteral("cheques.xls"));
    EscribirXlsPrueba(ruta, {{QStringLiteral("Banco"), QStringLiteral("Sucursal"), QStringLiteral("Numero"), QStringLiteral("Emision"),
                              QStringLiteral("Pago"), QStringLiteral("Importe"), QStringLiteral("CUIT"), QStringLiteral("Nota")},
                             {11, QStringLiteral("045"), QStringLiteral("12345678"), QDate(2024, 3, 1), QDate(2024, 4, 10), 1500.5,
                              QStringLiteral("20-12345678-6"), QStringLiteral("no va")},
                             {QVariant(), QStringLiteral("subtotal")},
                             {7, 120, 87654321, QDate(2024, 3, 2), QDate(2024, 5, 2), 300}});
    FrmCheques w;
    Grilla& g = *w.fgrData(0);
    cheque(w, 1, QStringLiteral("99999999"), QStringLiteral("10"));
    dialogos().Limpiar();
    dialogos().ResponderArchivo(ruta);
    w.CmdABM_Click(0);
    ASSERT_EQ(g.Rows(), 1 + 2 + 10);
    QStringList filas;
    for (int f = 1; f < 4; ++f) {
        QStringList celdas;
        for (int c = 0; c < g.Cols(); ++c) celdas << g.TextMatrix(f, c);
        filas << celdas.join(QLatin1Char('|'));
    }
    // El importe como el de un cheque escrito (antes "1500.5" y "300" al lado de "1,500.00").
    EXPECT_EQ(filas, (QStringList{"11|045|12345678|01/03/2024|10/04/2024|1,500.50|20-12345678-6|",
                                  "7|120|87654321|02/03/2024|02/05/2024|300.00||", "|||||||"}));
    EXPECT_EQ(w.TxtAux1()->text(), "7");
    EXPECT_EQ(w.Cheques().GetRsCheques().RecordCount(), 0) << "el cheque de antes se fue con la grilla; los nuevos llegan al editarlos";

    // Otro archivo: mensaje; cancelar el diálogo: nada; un .xls que no es planilla: mensaje de negocio.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(QDir(carpeta()).filePath(QStringLiteral("cheques.csv")));
    w.CmdABM_Click(0);
    EXPECT_TRUE(Mostro(dialogos(), "Seleccione un archivo de planilla de cálculo (.xls)."));
    dialogos().Limpiar();
    dialogos().ResponderArchivo(QString());
    w.CmdABM_Click(0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Importar Planilla"}) << "solo el diálogo del archivo";
    EXPECT_EQ(g.Rows(), 13);
    const QString falsa = QDir(carpeta()).filePath(QStringLiteral("texto.xls"));
    QFile f(falsa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Banco;Sucursal\n11;045\n");
    f.close();
    dialogos().ResponderArchivo(falsa);
    EXPECT_EQ(NumeroDeError([&] { w.CmdABM_Click(0); }), Err::Negocio);
    EXPECT_EQ(g.Rows(), 13) << "la grilla queda como estaba";
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaCheques);
