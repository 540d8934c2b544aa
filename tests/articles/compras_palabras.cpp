// Las palabras de las compras en la caja de comandos de las utilidades: solo con el derecho de la
// carga de movimientos de caja (mnuMovCaja); con él piden sus datos e imprimen.
#include "ArticulosPrueba.h"
#include "core/principal/Palabras.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ProgramaPrueba.h"
#include "SeguridadPrueba.h"
#include "articles/ClsCompras.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "reports/GrabadorReportes.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Runs the purchase words through the command box of the utilities window and checks who may run
// them and which reports come out. SetUp loads one article, its stock and one purchase; each test
// logs a user in, queues the answers to the dialogs and then runs a word. Rights are judged by the
// exact dialog texts, printing by the requests the report recorder holds. The last test starts the
// whole program instead and reads the lines it writes.
class PalabrasCompras : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        crearLista(1, "GENERAL");
        crearSubLista(1, 1, "CONTADO");
        crearDeposito(1, "CENTRAL");
        // Code 77 is what the stock card test types later; the id returned here is the database
        // key, which the stock and the purchase line use instead.
        const qint64 a = crearArticulo(ArticuloPrueba(77, "ALFA").columna("estado", "A").precio(1, 1, Importe(10)));
        crearStock(a, 1, Importe(4));
        const qint64 p = crearCliente(ClientePrueba("PROVEEDOR UNO"));
        // The date falls inside the range 01/03/2024 to 31/03/2024 that the tests answer; outside
        // it the purchase would not belong to the period asked for.
        basConexiones::EjecutarDirecto("INSERT INTO Compras (TipoComprobanteId, Letra, Prefijo, Nro, ProveedorId, FComprobante) VALUES (1, 'A', 1, 5, ?, ?)",
                                       {p, QDateTime(QDate(2024, 3, 10), QTime(0, 0))});
        // CompraId is read back from Compras because the insert above does not set it. The select
        // writes one line per purchase, so a second purchase added before this point would get the
        // same line too.
        basConexiones::EjecutarDirecto("INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, PrecioCompra) "
                                       "SELECT CompraId, 1, ?, 3, 9 FROM Compras", {a});
    }
    // Clearing the dialogs after the login keeps its messages out of the exact comparisons that
    // follow. A failed ASSERT here leaves only this helper, and the test goes on.
    void ingresar(const char* usuario, const char* clave) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
    }
    // The click runs the word before it returns, so the answers must already be queued when this
    // is called.
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    // Built with the fixture, before any login, and kept through the change of user: the same box
    // refuses Gomez and then obeys ADMIN, so the right has to be looked up when the word runs.
    FrmUtilerias caja;
};

TEST_P(PalabrasCompras, SoloConElDerechoDeLaCajaYConElImprimen) {
    GrabadorReportes::Guardia g;
    ingresar("Gomez", "ocho");   // facturación: sin mnuMovCaja
    for (const char* p : {"RESUMEN_COMPRAS", "RESUMEN_COMBUSTIBLE", "FICHA_STOCK"}) {
        dialogos().Limpiar();
        // Typed in lower case while the message carries the word in capitals, so the box must not
        // depend on case.
        ejecutar(QString::fromLatin1(p).toLower());
        // Comparing the whole list also proves that no other dialog appeared besides the refusal.
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }
    EXPECT_TRUE(g->Pedidos.empty());

    ingresar("ADMIN", "clave");
    // Answers are taken in the order queued: from, to and two filters left at 0.
    for (const char* r : {"01/03/2024", "31/03/2024", "0", "0"}) dialogos().ResponderEntrada(QString::fromLatin1(r));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ejecutar(QStringLiteral("RESUMEN_COMPRAS"));
    // One answer more than the summary: the article code, 77, goes third, right after the dates.
    for (const char* r : {"01/03/2024", "31/03/2024", "77", "0", "0"}) dialogos().ResponderEntrada(QString::fromLatin1(r));
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ejecutar(QStringLiteral("FICHA_STOCK"));
    std::vector<int> numeros;
    for (const auto& p : g->Pedidos) numeros.push_back(p.Numero);
    // The recorder keeps the requests in order, so the summary gave 5510 and the stock card 513.
    // On failure the dialog texts show where a word stopped.
    EXPECT_EQ(numeros, (std::vector<int>{5510, 513})) << dialogos().Textos().join(" | ").toStdString();
    // Un código de artículo que no existe no imprime nada.
    dialogos().Limpiar();
    for (const char* r : {"01/03/2024", "31/03/2024", "999", "0", "0"}) dialogos().ResponderEntrada(QString::fromLatin1(r));
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ejecutar(QStringLiteral("FICHA_STOCK"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existe el artículo de código 999"));
    // The recorder was not emptied, so the count stays at the two earlier requests.
    EXPECT_EQ(g->Pedidos.size(), 2u);
}

TEST_P(PalabrasCompras, ElRemitoDeUnComprobanteSoloConElDerechoDeLosComprobantes) {
    ingresar("Perez", "Secreta");   // tesorería: sin mnuIntereses
    ejecutar(QStringLiteral("generar_remito"));
    EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QStringLiteral("GENERAR_REMITO"))});
    ingresar("ADMIN", "clave");
    for (const char* r : {"FC", "A", "1", "99"}) dialogos().ResponderEntrada(QString::fromLatin1(r));
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ejecutar(QStringLiteral("GENERAR_REMITO"));
    // Reaching this error shows that ADMIN got past the check of the right; the next line makes
    // sure the failure is not also announced as finished.
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Error al grabar en cabfac")) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_FALSE(PantallaPrueba::Mostro(dialogos(), "Proceso Finalizado"));
}

// En el programa entregado, sobre la demostración: "Compras" de una orden de pago nueva abre la carga
// de la compra; el resumen de compras y la ficha de stock de la chapa lisa se ven.
TEST(ProgramaEntregado, LaCompraDeUnaOrdenDePagoYLosResumenesDeCompras) {
    QTemporaryDir dir;
    const QString orden = QStringLiteral("mnuMovCaja>CmdABM(0)>OptData(0)>CmdABM(15)");
    // The steps run from left to right, so the answers stand before Command1, in the same order as
    // in the first test.
    const QString resumen = QStringLiteral("mnuHerramientas>Text1=RESUMEN_COMPRAS>?entrada=01/12/2026>?entrada=31/12/2026>?entrada=0>"
                                           "?entrada=0>?mensaje=6>Command1>tool_Zoom+");
    const QString ficha = QStringLiteral("mnuHerramientas>Text1=FICHA_STOCK>?entrada=01/12/2026>?entrada=31/12/2026>?entrada=1202>"
                                         "?entrada=0>?entrada=0>?mensaje=7>Command1>tool_Zoom+");
    // The three paths go in a single run of the program; its exit code is checked first, since the
    // lines mean little if it failed.
    const Sonda s = CorrerPrograma(dir.path(), {orden, resumen, ficha});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + orden + " FrmArticulosCompras")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + resumen + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + ficha + " FrmVistaPrevia")) << todo;
    // The program also lists its words with the menu right each one asks for, which covers
    // RESUMEN_COMBUSTIBLE without running it.
    for (const char* p : {"RESUMEN_COMPRAS", "RESUMEN_COMBUSTIBLE", "FICHA_STOCK"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuMovCaja").arg(QLatin1String(p)))) << todo;
}

} // namespace

ERP_INSTANCIAR_MOTORES(PalabrasCompras);
