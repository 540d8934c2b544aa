// Creación de comprobantes con la autorización electrónica (componente guionado): otorgada, rechazada
// (no queda nada, tampoco lo que agregó quien llama), conservada sin autorizar y sin respuesta; ninguna
// pregunta dentro de una transacción.
#include "ArticulosPrueba.h"
#include "AutorizacionPrueba.h"
#include "EntornoPrueba.h"
#include "FacturaElectronicaPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "invoicing/clsFacturador.h"

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// The fixture pins the clock to this day and the invoice uses it for its four dates, so an invoice
// is always issued "today" whenever the suite runs.
const QDate DiaElectronica(2026, 12, 14);

// Gives each test user 7 with the accounts, numbering, customer and article that an electronic FC
// A needs, plus a scripted authorisation component. A test sets the script, calls
// GetGeneraComprobante, and then checks the returned key, the messages shown and the rows left in
// the tables.
class ComprobantesElectronicos : public PruebaConSistema {
protected:
    // The installed component receives this same object, so answers set in a test body after SetUp
    // still take effect, and the count of authorisations can be read afterwards.
    std::shared_ptr<GuionFacturaElectronica> guion = std::make_shared<GuionFacturaElectronica>();
    std::unique_ptr<InstalarFacturaElectronica> instalado;

    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(DiaElectronica, QTime(10, 0)); });
        instalado = std::make_unique<InstalarFacturaElectronica>(guion);
        basAutorizacionElectronica::SetEsperas(0, 0);
        FijarInstalacion(QStringLiteral("AfipEntorno"), QStringLiteral("PRODUCCION"));
        Sistema().cuit = QStringLiteral("30-71111111-2");
        Sistema().UsuarioId = 7;
        // The accounts are created first because their ids are needed further down: iva by
        // Parametros, deudores by the customer's category and ventas by the article.
        const qint64 ventas = crearCuenta(CuentaPrueba("41010001", "VENTAS"));
        const qint64 deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES"));
        const qint64 iva = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO"));
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = ?"), {iva});
        Sistema().AbrirRs();
        // These options belong to user 7, the id just put in Sistema(), and are written to the
        // strBaseSistema database, not to the one that holds the invoices.
        for (const auto& [n, v] : std::vector<std::pair<int, QString>>{{7, "S"}, {26, "FACTURA A:11"}, {29, "33"}, {64, "S"}, {13, "N"}})
            EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, Estado) VALUES (7, ?, ?)"), {n, v}, Sistema().strBaseSistema);
        // Branch 6 is the ordinary one and 12 the electronic one, which is why the authorised
        // invoice is expected as FC-A-12-1. Both counters start at 1.
        crearNumeradores(NumeradoresPrueba(7).sucurs(6).columna(QStringLiteral("SucursElectronica"), 12).contador("numfca", 1).contador("NumAsiento", 1));
        crearCondicionesIva();
        // The table is emptied so that 21% is the only rate and id 3 cannot clash with an existing
        // row.
        EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (3, '21%', 21)"));
        crearLista(1, QStringLiteral("GENERAL"));
        crearSubLista(1, 1, QStringLiteral("CONTADO"));
        crearDeposito(1, QStringLiteral("CENTRAL"));
        const qint64 socios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores));
        // The document is stored with dashes, while the tests that script a rejection name it as
        // digits only, 20123456786.
        perez = crearClienteAfip(ClienteAfipPrueba(QStringLiteral("PEREZ JUAN")).responsable(1).documento(80, QStringLiteral("20-12345678-6")));
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ? WHERE ClienteId = ?"), {socios, perez});
        articulo = crearArticulo(ArticuloPrueba(101, "SERVICIO").columna("impvenid", ventas).columna("impcomid", ventas).precio(1, 1, 100));
        crearStock(articulo, 1, Importe(10));
    }
    // The clock, the options and the installed component outlive a single test object, so they are
    // put back here before the base class tears down; otherwise the next test would inherit them.
    void TearDown() override {
        instalado.reset();
        Entorno::SetReloj({});
        Opciones::Limpiar();
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    /// Una FC A de PEREZ de 121; `conPaso`: quien llama agrega un artículo propio en la transacción.
    PedidoComprobante factura(bool conPaso = false) {
        PedidoComprobante p;
        p.Clienteid = perez;
        p.TipoFacturaEmitir = QStringLiteral("FC");
        p.FechaEmision = p.FechaVencimiento = p.FechaPerDesde = p.FechaPerHasta = DiaElectronica;
        // The five Art lists are parallel: position n in each describes line n, so every line must
        // append one entry to all five, as PasoInicial does too.
        p.ArtId << articulo;
        p.ArtCant << Importe(1);
        p.ArtPeso << Importe();
        // The price includes VAT: 100 from the list plus 21% gives 121.
        p.ArtPre << Importe(121);
        p.ArtDto << Importe();
        if (conPaso) {
            // Adds a second line to the order it receives by reference. The new article copies its
            // VAT rate and accounts from article 101, so it can be invoiced and posted like the
            // first.
            p.PasoInicial = [](PedidoComprobante& q) {
                Ejecutar(QStringLiteral("INSERT INTO ArticulosFac (Codigo, Nombre, afipivaid, impvenid, impcomid) "
                                        "SELECT 999100001, 'INTERES', afipivaid, impvenid, impcomid FROM ArticulosFac WHERE Codigo = 101"));
                const QVariant id = GetRsT(QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 999100001")).Valor(0);
                // The list price is 0, yet two lines must total 242, so the amount charged is the
                // 121 in ArtPre and not this one.
                Ejecutar(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (1, 1, ?, 0)"), {id});
                q.ArtId << id.toLongLong();
                q.ArtCant << Importe(1);
                q.ArtPeso << Importe();
                q.ArtPre << Importe(121);
                q.ArtDto << Importe();
            };
            // Prices go first because they are found through the article's code; with the article
            // already deleted the subquery would be empty and the price row would stay behind.
            p.DeshacerPasoInicial = [](const PedidoComprobante&) {
                Ejecutar(QStringLiteral("DELETE FROM PreciosFac WHERE ArticuloFacId IN (SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 999100001)"));
                Ejecutar(QStringLiteral("DELETE FROM ArticulosFac WHERE Codigo = 999100001"));
            };
        }
        return p;
    }
    // Reduces the state to text lines of row counts, counters and stock, so two calls can be
    // compared with one EXPECT_EQ and a failure shows which line changed. It compares how many
    // rows there are, not their contents.
    static QStringList foto() {
        QStringList f;
        for (const char* t : {"CabFac", "DetFac", "TotFac", "Asientos", "IVA", "CtaCte", "ArticulosFac", "PreciosFac"})
            f << QStringLiteral("%1 %2").arg(QString::fromLatin1(t)).arg(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))).toLongLong());
        // The counters are included because a rejected invoice must not use up a number: if numfca
        // moved from 1 to 2, the row counts alone would not show it.
        f << QStringLiteral("numfca %1 asiento %2").arg(contadorUsuario(7, "numfca").toLongLong()).arg(contadorUsuario(7, "NumAsiento").toLongLong());
        f << QStringLiteral("stock %1").arg(ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac")).toDouble());
        return f;
    }
    // A question asked with a transaction open would hold its locks until somebody answers. Each
    // recorded dialog carries whether one was open at the time, and none may remain open at the
    // end.
    void sinPreguntasEnTransaccion() {
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
        EXPECT_FALSE(HayTransaccion());
    }
    qint64 perez = 0, articulo = 0;
};

TEST_P(ComprobantesElectronicos, OtorgadaDevuelveElNumeroAutorizado) {
    const QString r = clsFacturador().GetGeneraComprobante(factura(true));
    EXPECT_EQ(r, "FC-A-12-1") << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 12 AND numero_c = 1 AND NroCae_c IS NOT NULL")).toInt(), 1);
    // 9999 is the branch of an invoice without authorisation, so nothing may be left under it once
    // the number is granted.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 9999")).toInt(), 0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE Prefijo = 12 AND Nro = 1")).toInt(), 1);
    // Two lines of 121, the order's own and the one added by PasoInicial, make 242.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT totall_t FROM TotFac")).toDouble(), 242.0);
    EXPECT_EQ(guion->autorizadas, 1);
    sinPreguntasEnTransaccion();
}

// Uses the order with the caller's step, so the snapshot also proves that the extra article and
// its price are gone, besides the invoice, its entries, the counters and the stock.
TEST_P(ComprobantesElectronicos, RechazadaNoDejaNadaNiLoQueAgregoQuienLlama) {
    guion->rechazarDocumentos << QStringLiteral("20123456786");
    const QStringList antes = foto();
    EXPECT_EQ(clsFacturador().GetGeneraComprobante(factura(true)), "");
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No se genero Factura Electrónica!. Problema con WebService"))) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(foto(), antes);
    sinPreguntasEnTransaccion();
}

// Same rejection as above, but with the option active the invoice stays and its key is returned
// under branch 9999.
TEST_P(ComprobantesElectronicos, ConservadaSinAutorizarQuedaEnElNueveMil) {
    guion->rechazarDocumentos << QStringLiteral("20123456786");
    Opciones::Activar(QStringLiteral("OpcionConservarNoAutorizados"));
    EXPECT_EQ(clsFacturador().GetGeneraComprobante(factura()), "FC-A-9999-1");
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No se generó Factura Electrónica!. Problema con WebService de AFIP")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 9999")).toInt(), 1);
    sinPreguntasEnTransaccion();
}

// Neither the request nor the later query gets an answer, so the invoice may or may not have been
// granted. The key comes back empty as in a rejection, but here the row must stay: deleting it
// could lose an invoice that was authorised.
TEST_P(ComprobantesElectronicos, SinRespuestaQuedaPendienteYNoDevuelveClave) {
    guion->desconocida = true;
    guion->consultaDesconocida = true;
    EXPECT_EQ(clsFacturador().GetGeneraComprobante(factura()), "");
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("La autorización del comprobante FC-A-9999-1 quedó pendiente de verificación")))
        << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac")).toInt(), 1) << "el comprobante queda para la recuperación";
    sinPreguntasEnTransaccion();
}

} // namespace

// TEST_P bodies run only once their fixture is instantiated, which this macro does.
ERP_INSTANCIAR_MOTORES(ComprobantesElectronicos);
