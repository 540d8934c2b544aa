// Las filas de diseño de cada instalación para los comprobantes en pesos: opción, puesto, letra o tipo
// y vista previa dan el diseño, las copias, la leyenda de cada copia y el correo; los campos del asiento,
// de las condiciones de pago, del período y de la mercadería; las palabras de los documentos sin el
// derecho de su ítem.
#include "impresion_prueba.h"
#include "SeguridadPrueba.h"
#include "core/base/Dialogos.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basUsuarios.h"
#include "masters/clsSeccion.h"
#include <QLineEdit>
#include <QPushButton>

using namespace basConexiones;

namespace {

// Prepares three documents that the tests print again and again under different options and user
// ids. The user id acts as the workstation, so it is saved at the start and restored at the end.
class ImpresionInstalaciones : public PruebaImpresion {
protected:
    void SetUp() override {
        PruebaImpresion::SetUp();
        usuario = Sistema().UsuarioId;
        // The due date is in another year than the issue date on purpose: the period field must
        // show March 2025, not March 2026.
        crearComprobanteVenta(FacturaDosRenglones(123).vence(QDate(2025, 3, 31)));
        // Payment form 1 and letter B make it the cash counterpart of invoice 123, which is a
        // credit sale with letter A.
        crearComprobanteVenta(ComprobanteVentaPrueba("FC", "B", 1, 124).cliente(gomez).cabecera("formaa_c", 1).totales("100", "21", "121")
                                  .renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
        crearComprobanteVenta(FacturaDosRenglones(5, "PR"));
    }
    void TearDown() override {
        // Sistema() outlives the test, so the id that the cases changed has to go back before the
        // base finishes.
        Sistema().UsuarioId = usuario;
        PruebaImpresion::TearDown();
    }
    // Calls Imprimir_Facturas directly to control the preview argument, and returns all the
    // requests because a rule may give several papers or none.
    static std::vector<PedidoReporte> Imprimir(const QString& tipo, const QString& letra, qint64 numero, bool vista) {
        return Pedidos([&] {
            Importe cotizacion(1);
            clsFacturador().Imprimir_Facturas(tipo, letra, 1, qint32(numero), QStringLiteral("01/03/2026"), cotizacion, 1, 0, vista);
        });
    }
    qint64 usuario = 0;
};

// Cada papel impreso como "diseño/copias/vista/correo/leyenda".
QString Papeles(const std::vector<PedidoReporte>& p, const char* leyenda = nullptr) {
    // One invoice printed as 5014, one copy, on screen and with e-mail gives
    // "5014/1/vista/correo". Several papers are separated by a space, and no paper gives an empty
    // text.
    QStringList r;
    for (const PedidoReporte& x : p) {
        // Only whether there is an address is recorded, not which one.
        QString s = QStringLiteral("%1/%2/%3/%4").arg(x.Numero).arg(x.Copias).arg(x.Preview ? "vista" : "directo").arg(x.Emails.isEmpty() ? "-" : "correo");
        if (leyenda) {
            // A request without that field gives "?", so a wrong field name does not pass for an
            // empty caption.
            const auto v = x.Valor(QLatin1String(leyenda));
            s += QLatin1Char('/') + (v ? v->toString() : QStringLiteral("?"));
        }
        r << s;
    }
    return r.join(QStringLiteral(" "));
}

TEST_P(ImpresionInstalaciones, CadaOpcionPuestoYLetraDaSuDisenoSusCopiasYSusLeyendas) {
    // A null caption name leaves out the last part of the text. An empty "papeles" means that the
    // rule prints nothing for that user.
    struct Caso {
        const char* opcion;
        qint64 usuario;
        const char* tipo;
        const char* letra;
        qint64 numero;
        bool vista;
        const char* leyenda;
        const char* papeles;
    };
    // Some rules change with the preview: user 34 without it gets three papers, the original on
    // screen and the other two straight to the printer, while user 7 with it gets only the
    // original. User 38 gets two papers without preview and none with it. The caption field need
    // not carry the number of the paper: 5038 uses lbloriginal_500.
    const Caso casos[] = {
        {"FacturaPorPuesto", 24, "FC", "A", 123, true, nullptr, "5014/1/vista/correo"},
        {"FacturaPorPuesto", 44, "FC", "A", 123, true, nullptr, "5015/2/vista/-"},
        {"FacturaPorPuesto", 45, "FC", "A", 123, true, nullptr, "5016/3/vista/-"},
        {"FacturaPorPuesto", 48, "FC", "B", 124, true, nullptr, "599/2/vista/-"},
        {"FacturaPorPuesto", 46, "FC", "A", 123, true, nullptr, "5018/2/vista/-"},
        {"FacturaPorPuesto", 50, "FC", "A", 123, true, nullptr, "5019/3/vista/-"},
        {"FacturaPorPuesto", 99, "FC", "A", 123, true, nullptr, ""},
        {"FacturaPuesto5004", 27, "FC", "A", 123, true, nullptr, "5004/1/vista/-"},
        {"FacturaPuesto5004", 25, "FC", "A", 123, true, nullptr, "505/1/vista/correo"},
        {"FacturaPuesto5004", 31, "FC", "A", 123, true, nullptr, ""},
        {"FacturaPuesto5004", 12, "FC", "A", 123, true, nullptr, "500/1/vista/correo"},
        {"FacturaPorPuestoCopias", 7, "FC", "A", 123, true, "lbloriginal_500", "500/1/vista/-/Original"},
        {"FacturaPorPuestoCopias", 34, "FC", "A", 123, false, "lbloriginal_500",
         "500/1/vista/-/Original 500/1/directo/-/Duplicado 500/1/directo/-/Triplicado"},
        {"FacturaPorPuestoCopias", 37, "FC", "A", 123, true, "lbloriginal_5017", "5017/1/vista/-/Original"},
        {"FacturaPorPuestoCopias", 37, "FC", "B", 124, false, "lbloriginal_5018",
         "5018/1/vista/-/Original 5018/1/directo/-/Duplicado 5018/1/directo/-/Triplicado"},
        {"FacturaPorPuestoCopias", 38, "FC", "A", 123, false, "lbloriginal_500", "5038/1/vista/-/Duplicado 5038/1/directo/-/Triplicado"},
        {"FacturaPorPuestoCopias", 38, "FC", "A", 123, true, nullptr, ""},
        {"FacturaPorPuestoCopias", 36, "FC", "A", 123, true, nullptr, "5016/3/vista/-"},
        {"FacturaCondicionesPago", 1, "PR", "A", 5, true, nullptr, "5003/1/vista/-"},
        {"FacturaCondicionesPago", 1, "FC", "A", 123, true, nullptr, "500/2/vista/-"},
        {"FacturaRecibiPesos", 26, "FC", "A", 123, true, nullptr, "5001/1/vista/correo"},
        {"FacturaRecibiPesos", 27, "FC", "A", 123, true, nullptr, "500/1/vista/correo"},
        {"FacturaPuestoBaseCentral", 28, "FC", "A", 123, true, nullptr, "5003/1/vista/-"},
        {"FacturaPuestoBaseCentral", 29, "FC", "A", 123, true, nullptr, "5002/1/vista/-"},
        {"FacturaPuestoBaseCentral", 30, "FC", "A", 123, true, nullptr, "500/1/vista/-"},
        {"FacturaSinImporteLetras", 1, "FC", "A", 123, true, nullptr, "500/1/vista/correo"},
        {"PresupuestoFormato504", 1, "PR", "A", 5, true, nullptr, "504/1/vista/correo"},
        {"FacturaAsientoContable", 1, "FC", "A", 123, true, nullptr, "501/1/vista/correo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + " usuario " + std::to_string(c.usuario) + " " + c.tipo + c.letra);
        // Options and user are set again for each row, so the order of the table does not matter
        // and a new case can go anywhere.
        Opciones::Limpiar();
        Opciones::Activar(QLatin1String(c.opcion));
        Sistema().UsuarioId = qint16(c.usuario);
        dialogos().Limpiar();
        EXPECT_EQ(Papeles(Imprimir(QLatin1String(c.tipo), QLatin1String(c.letra), c.numero, c.vista), c.leyenda), QLatin1String(c.papeles));
        // Also true for the rows with no papers: a user outside the rule gets no report and no
        // warning.
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
    // Los puestos son valores de la opción: otra lista cambia quién imprime.
    Opciones::Limpiar();
    // Replaces the list of users for 5014 with 99 alone. In the table 24 printed and 99 did not;
    // now it is the other way round.
    Opciones::Activar(QStringLiteral("FacturaPorPuesto"), {{QStringLiteral("Usuarios5014"), QStringLiteral("99")}});
    Sistema().UsuarioId = 99;
    EXPECT_EQ(Papeles(Imprimir("FC", "A", 123, true)), "5014/1/vista/correo");
    Sistema().UsuarioId = 24;
    EXPECT_EQ(Papeles(Imprimir("FC", "A", 123, true)), "");
}

TEST_P(ImpresionInstalaciones, ElAsientoLasCondicionesDePagoYElPeriodoConSuMercaderia) {
    // The second row has extra characters after the code and spaces around the name; the expected
    // "05010101 - VENTAS" shows that neither is printed.
    for (const auto& [codigo, nombre, debe, haber] : std::vector<std::tuple<const char*, const char*, int, int>>{
             {"01030101", "DEUDORES POR VENTAS", 1452, 0}, {"05010101  X", " VENTAS ", 150, 0}, {"02040101", "IVA DEBITO FISCAL", 0, 252}}) {
        const qint64 cuenta = crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
                                        {{"Codigo", QString::fromLatin1(codigo)}, {"Nombre", QString::fromLatin1(nombre)}});
        crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                  {{"NroAsiento", 30000123}, {"Fecha", QDateTime(QDate(2026, 3, 1), QTime())}, {"CuentaContableId", cuenta},
                   {"Codigo", QString::fromLatin1(codigo)}, {"Debe", debe}, {"Haber", haber}});
    }
    Opciones::Activar(QStringLiteral("FacturaPorPuesto"));
    // User 45 gets the 5016, the design whose numbered entry fields are checked next.
    Sistema().UsuarioId = 45;
    const auto conAsiento = Imprimir("FC", "A", 123, true);
    // Makes sure that there is a request before element 0 is read.
    ASSERT_EQ(conAsiento.size(), 1u);
    // The numbered fields begin with the sales account: the customer's account 01030101 is not
    // among them, so the third one does not exist.
    EXPECT_EQ(Campo(conAsiento[0], "asiento_nom1"), "05010101 - VENTAS");
    // Debit and credit share one text with a space between them, so a debit ends in a space and a
    // credit begins with one.
    EXPECT_EQ(Campo(conAsiento[0], "asiento_imp1"), "150.00 ");
    EXPECT_EQ(Campo(conAsiento[0], "asiento_nom2"), "02040101 - IVA DEBITO FISCAL");
    EXPECT_EQ(Campo(conAsiento[0], "asiento_imp2"), " 252.00");
    EXPECT_EQ(Campo(conAsiento[0], "asiento_nom3"), "<sin campo>");
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("FacturaAsientoContable"));
    // This design uses a single field without a number, and here it holds the customer's account
    // that the numbered ones leave out.
    EXPECT_EQ(Campo(Imprimir("FC", "A", 123, true).front(), "asiento_nom"), "01030101 - DEUDORES POR VENTAS");

    // Condiciones de pago en la base central: la venta en cuenta corriente de letra A lleva el texto en el
    // 5002; la de contado de letra B va al 5001 sin texto; las dos tres veces, directo a la impresora.
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("FacturaCondicionesPago"));
    // Both prints run under the central base, and its name is put back before any check, so a
    // failure does not leave it changed.
    const QString base = Sistema().strBase;
    Sistema().strBase = QStringLiteral("Central");
    const auto a = Imprimir("FC", "A", 123, true);
    const auto b = Imprimir("FC", "B", 124, true);
    Sistema().strBase = base;
    // The preview was requested, but in the central base this rule ignores it. Outside it, the
    // same option gave the 500 with two copies in the table above.
    EXPECT_EQ(Papeles(a), "5002/3/directo/-");
    EXPECT_TRUE(Campo(a.front(), "lblleyenda_5002").startsWith("CONDICIONES DE PAGO:\n10 días   30% de descuento\n"));
    EXPECT_EQ(Papeles(b), "5001/3/directo/-");
    EXPECT_EQ(Campo(b.front(), "lblleyenda_5001"), "<sin campo>");

    // Período y mercadería: el mes del vencimiento y la sección del artículo de la primera fila.
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("FacturaPeriodoMercaderia"));
    // The spaces around the name are there to check that the printed text comes out trimmed.
    const qint64 ferreteria = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral(" FERRETERIA ")}});
    // Article 10 is on the first line of the invoice, the one whose section gives the merchandise.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ? WHERE Codigo = 10"), {ferreteria});
    const auto periodo = Imprimir("FC", "A", 123, true);
    EXPECT_EQ(Campo(periodo.front(), "LblPeriodo_500"), "Período: MARZO/2025");
    EXPECT_EQ(Campo(periodo.front(), "LblMercaderia_500"), "Mercaderia: FERRETERIA");
    // Sin sección del artículo, el campo no se pone.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = 9999 WHERE Codigo = 10"));
    EXPECT_EQ(Campo(Imprimir("FC", "A", 123, true).front(), "LblMercaderia_500"), "<sin campo>");
}

TEST_P(ImpresionInstalaciones, LasOrdenesDeTrabajoDeUnComprobanteDeArticulosGenerados) {
    // The article's name ends in 00000012, and the order saved below has CODIGO 12; that number is
    // the link between the note and the order.
    const qint64 ot = crearArticulo(ArticuloPrueba(999100050, QStringLiteral("Orden Trabajo Nro 00000012")));
    crearComprobanteVenta(Factura(200, "ND").totales("100", "21", "121")
                              .renglon(Renglon(1, 999100050, "1", "100", "100", "21", "121").columna("articuloid", ot)));
    const qint64 orden = crearFila(QStringLiteral("OT_OrdenesTrabajo"), QStringLiteral("ordentrabajoid"), {{"CODIGO", 12}});
    // La impresión de la orden de trabajo, por su nombre: la de la prueba mientras dura.
    auto& registro = clsFacturador::Impresiones();
    const QString nombre = QStringLiteral("clsFacturador.Imprimir_OT");
    const auto* instalada = registro.Buscar(nombre);
    // A copy and not the pointer, because registering under the same name may change what the
    // pointer refers to. An empty function means that there was nothing registered.
    const clsFacturador::RutinaImpresion anterior = instalada ? *instalada : clsFacturador::RutinaImpresion();
    QVariantList pedidas;
    // The routine writes to a local variable, so it must leave the registry before the test ends.
    registro.Registrar(nombre, [&](const QVariantList& a) { pedidas = a; });
    Opciones::Activar(QStringLiteral("FacturaOrdenesTrabajo"));
    const auto p = Imprimir("ND", "A", 200, true);
    // Done before the ASSERT, which would leave the function on failure and keep the routine
    // registered. If there was no earlier one, the entry is removed and not left empty.
    if (anterior) registro.Registrar(nombre, anterior);
    else registro.Quitar(nombre);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.front().Numero, 500);
    // The routine receives the id of the order row, found from the number in the article's name.
    EXPECT_EQ(pedidas, (QVariantList{orden, 0}));
}

// ---------------------------------------------------------------- palabras de la caja

class PalabrasDocumentos : public SeguridadPrueba {};

// Goes through the real window: the word is typed, the button is pressed and the only text shown
// must be the refusal, without any question before it.
TEST_P(PalabrasDocumentos, SinElDerechoDeMnuResumenCtaSeRechazanSinPreguntar) {
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("Perez"), QStringLiteral("Secreta")), 0);
    // A precondition: if this user had the right, the refusals below would prove nothing.
    ASSERT_FALSE(basUsuarios::AccesoMenu(QStringLiteral("mnuResumenCta")));
    FrmUtilerias caja;
    for (const char* palabra : {"PEDIDO", "TRASVASE", "ORIGEN", "TURISMO", "EMBALAJE", "REMITO_X", "RECETA"}) {
        dialogos().Limpiar();
        // Typed in lower case while the words are listed in capitals, so the case of what is typed
        // must not matter.
        caja.Text1->setText(QString::fromLatin1(palabra).toLower());
        caja.Command1->click();
        // Comparing the whole list also shows that no other dialog appeared.
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(palabra))});
        // Must stop the test when the word is not found, since the next line dereferences the
        // pointer.
        ASSERT_NE(Palabras::Buscar(QLatin1String(palabra)), nullptr);
        // Ties each word to the menu item whose right was checked above; a word moved to another
        // item has to leave this list.
        EXPECT_EQ(Palabras::Buscar(QLatin1String(palabra))->item, "mnuResumenCta");
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionInstalaciones);
// This suite has a different base class and needs its own instantiation; the line above does not
// cover it.
ERP_INSTANCIAR_MOTORES(PalabrasDocumentos);
