// Los resúmenes de cuenta corriente impresos (150, 156 y 194) y los saldos a una fecha (170 a
// 172): saldo inicial de cada cuenta, saldo corrido, vencido y a vencer con su imagen de estado,
// los totales por tipo de comprobante en el subreporte "161" y el pie de página vacío de los
// saldos. Los totales por tipo llegan de un proveedor de prueba registrado con el nombre del
// módulo de cuentas corrientes.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "reports/ImgLst.h"
#include "reports/ProveedoresReporte.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <map>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Builds small account statements in memory, runs them through the report engine with test
// designs, and checks the printed rows, images, heights and PDF text against balances worked out
// by hand. In the main fixture a test fills accounts, movements and totals, Datos() flattens them
// into one recordset, and Correr() loads the design, runs it and keeps the report for the reading
// helpers. Group header events and provider calls are recorded on the side, so a test can also
// check how often things happened. The command line, options, providers and header pointer are
// global and are put back in TearDown. A second fixture goes through the report server and a
// database. Due dates are written relative to kHasta, the last day of the period.
const QDate kDesde(2026, 3, 1), kHasta(2026, 3, 31);

QString DisenoResumen(const QString& nombre) {
    return QStringLiteral(ERP_FUENTES "/tests/reports/disenos/") + nombre + QStringLiteral(".rpx");
}

// A null pointer becomes an invalid QVariant, which is how the test data expresses a database
// Null; "0" is a real zero amount and is not the same thing.
QVariant ImporteResumen(const char* t) { return t ? QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))) : QVariant(); }

// Account data, written once here and repeated by Datos() on each movement row of that account.
struct CuentaResumen {
    int nro;
    QString cliente;
    int clienteId;
    const char* saldoIni;   // nullptr = Null
};

struct MovimientoResumen {
    int nro;                // cuenta
    QString comprobante;
    const char* debe;
    const char* haber;
    QDate vto;              // inválida = sin vencimiento
    int cance = 0;
    // A QVariant rather than an int so that a test can pass Null, which the checkbox treats
    // differently from 0.
    QVariant cancelado = 0;
};

/// Lo que ve el encabezado del grupo en cada evento, anotado por la rutina de prueba del diseño.
struct EventoEncabezado {
    int hoja;
    // Height of the group header section at the moment the routine runs, which is what tells a new
    // account's header from a repeated one.
    int alto;
    QString saldoInicial;
    bool repetido;
};
// Points at the running fixture's list. The registered routine captures nothing and stays
// registered after a test ends, so it reaches the list through this pointer and does nothing while
// it is null.
std::vector<EventoEncabezado>* gEncabezadosResumen = nullptr;

/// Registra la rutina de prueba que el diseño de prueba nombra en su encabezado de grupo.
void RegistrarAnotadorResumen() {
    rptReporte::RegistrarRutinaPublica(QStringLiteral("PruebaAltoEncabezado"), [](rptReporte& r) {
        if (!gEncabezadosResumen) return;
        // The values are copied at event time because the same section and control are reused for
        // the next header.
        gEncabezadosResumen->push_back({r.PageNumber(), r.Sections(GroupHeader1).Height,
                                        rptReporte::Texto(r.Ctl(GroupHeader1, QStringLiteral("Field4"))),
                                        r.EncabezadoRepetido()});
    });
}

// Fixture for runs that need no database. Fill cuentas, movimientos and totales before calling
// Correr(), since the recordset is built inside it; then read the result with Renglones(), Pdf(),
// Imagenes() or rpt.
class ResumenCuenta : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        gEncabezadosResumen = &encabezados;
        RegistrarAnotadorResumen();
        // The lambda captures this, so the registration must not outlive the fixture; TearDown
        // replaces it with an empty one.
        ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::ResumenTipoComprobante, [this](const QVariantList& a) {
            // Each call is logged as its arguments joined by commas, with dates in ISO form
            // whether they arrive as QDate or QDateTime. Client 7 for the test period gives
            // "7,2026-03-01,2026-03-31,1".
            QStringList t;
            for (const QVariant& v : a)
                t << (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ? v.toDate().toString(Qt::ISODate)
                                                                                          : v.toString());
            llamadas << t.join(QLatin1Char(','));
            // Sin movimientos del período: una fila con el detalle vacío y el importe 0.
            std::vector<QVariantList> f;
            // The first argument is the client id, not the account number, so totales is keyed by
            // 7 and not by 101.
            const auto it = totales.find(a.value(0).toInt());
            if (it == totales.end()) f.push_back({QString(), ImporteResumen("0")});
            else
                for (const auto& [detalle, importe] : it->second) f.push_back({detalle, ImporteResumen(importe)});
            return Filas({QStringLiteral("Detalle"), QStringLiteral("Importe:N")}, f);
        });
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, because the registered lambda writes to its
        // members.
        ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::ResumenTipoComprobante, nullptr);
        gEncabezadosResumen = nullptr;
        // Some tests set the command line or switch on an option; clearing both here keeps the
        // next test from inheriting them, even when an assertion ended the test early.
        Globales::strLineaComandos.clear();
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }

    // Returns a reference into cuentas, valid until that vector changes. A movement that names an
    // undeclared account throws instead of producing a row with made-up data.
    const CuentaResumen& Cuenta(int nro) const {
        for (const auto& c : cuentas)
            if (c.nro == nro) return c;
        throw std::logic_error("cuenta de prueba inexistente");
    }
    // Joins movements to accounts, one row per movement in the order given. An account without
    // movements therefore yields no row and no group, and tests list the movements of an account
    // together.
    Recordset Datos() const {
        std::vector<QVariantList> f;
        for (const MovimientoResumen& m : movimientos) {
            const CuentaResumen& c = Cuenta(m.nro);
            // An invalid date is sent as Null. The last three columns are the same on every row:
            // the period limits and section 1, which come back as the final arguments of the
            // totals provider.
            f.push_back({c.nro, c.cliente, c.clienteId, ImporteResumen(c.saldoIni), m.comprobante, ImporteResumen(m.debe),
                         ImporteResumen(m.haber), m.vto.isValid() ? QVariant(m.vto) : QVariant(), m.cance, m.cancelado,
                         kDesde, kHasta, 1});
        }
        return Filas({QStringLiteral("nroctacte:I"), QStringLiteral("Cliente"), QStringLiteral("Clienteid:I"),
                      QStringLiteral("SaldoIni:N"), QStringLiteral("Comprobante"), QStringLiteral("Debe:N"),
                      QStringLiteral("Haber:N"), QStringLiteral("fvto:F"), QStringLiteral("cance:I"),
                      QStringLiteral("cancelado:I"), QStringLiteral("dtedesde:F"), QStringLiteral("dtehasta:F"),
                      QStringLiteral("Seccion:I")},
                     f);
    }

    /// Corre el diseño de prueba con la clave dada sobre las cuentas y movimientos armados.
    rptReporte& Correr(const QString& clave, const std::function<void(rptReporte&)>& ajustar = {},
                       const QString& diseno = QStringLiteral("resumen_cuenta")) {
        // The records describe the latest run only, so a test that loops over several runs can
        // compare exact lists each time.
        encabezados.clear();
        llamadas.clear();
        // Replaces the previous report, so take whatever is needed from its pages before calling
        // Correr() again. It is stored before anything can fail, which lets a test inspect the
        // report after Run() throws.
        rpt = std::make_unique<rptReporte>();
        rpt->LoadLayout(DisenoResumen(diseno));
        // Runs once the design is loaded and before Run(), the point where a test can remove
        // controls or add routines to a section.
        if (ajustar) ajustar(*rpt);
        rpt->ArchivoReporte = clave;
        // Any design other than "resumen_cuenta" reads datosSaldos, which the test must have
        // filled beforehand.
        rpt->DataSource = diseno == QLatin1String("resumen_cuenta") ? Datos() : datosSaldos;
        rpt->Run();
        return *rpt;
    }
    /// Los renglones de todas las hojas (textos separados por ";").
    QStringList Renglones() const {
        QStringList r;
        for (int i = 0; i < rpt->Pages().Cantidad(); ++i) r << rpt->Pages().TextoPagina(i).split(QLatin1Char('\n'));
        return r;
    }
    /// Hoja (desde 0) del primer renglón que contiene el texto; -1 si no está.
    int Hoja(const QString& texto) const {
        // Pages count from 0 here, while the calls to ImagenesPdf() count them from 1.
        for (int i = 0; i < rpt->Pages().Cantidad(); ++i)
            if (rpt->Pages().TextoPagina(i).contains(texto)) return i;
        return -1;
    }
    /// Las hojas exportadas a PDF y leídas de vuelta, con los blancos juntados.
    QStringList Pdf(const QString& nombre) const {
        // The file stays in the test folder under this name, so a caller can open it again to
        // count its images.
        const QString archivo = QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf"));
        basExportarReporte::PDF(rpt->Pages(), archivo);
        QStringList hojas;
        // Collapsing blanks also turns line breaks into single spaces, so an expected text may
        // span several printed rows.
        for (const QString& p : PaginasPdf(archivo)) hojas << p.simplified();
        return hojas;
    }
    /// Número (1 a 4) de cada imagen de estado dibujada, en el orden de los renglones.
    std::vector<int> Imagenes() const {
        std::vector<int> out;
        for (const auto& p : rpt->Pages().paginas)
            for (const auto& e : p.elementos) {
                // A drawn image carries no number, so it is identified by comparing its contents
                // with the four state images. One that matches none is reported as 0, which makes
                // the comparison with the expected list fail.
                if (e.tipo != Elemento::Imagen) continue;
                int n = 0;
                for (int i = 1; i <= 4; ++i)
                    if (e.imagen == ImgLst::ListImages(i)) n = i;
                out.push_back(n);
            }
        return out;
    }
    // Counts occurrences, not rows: a text found twice in one row adds 2.
    static int Veces(const QStringList& renglones, const QString& texto) {
        int n = 0;
        for (const QString& r : renglones) n += int(r.count(texto));
        return n;
    }

    std::vector<CuentaResumen> cuentas;
    std::vector<MovimientoResumen> movimientos;
    std::map<int, std::vector<std::pair<QString, const char*>>> totales;   // por ClienteId
    Recordset datosSaldos;
    std::vector<EventoEncabezado> encabezados;
    QStringList llamadas;
    std::unique_ptr<rptReporte> rpt;
};

} // namespace

// The running balance goes 1000 + 500 = 1500, then 1500 - 200 = 1300. The opening balance counts
// as overdue, so overdue is 1000 - 200 = 800 and the invoice due on 10 April leaves 500 still to
// fall due; the two parts add up to 1300.
TEST_F(ResumenCuenta, LaCuentaCorreDesdeSuSaldoInicialYSeparaLoVencidoDeLoQueVence) {
    cuentas = {{101, QStringLiteral("Juan Perez"), 7, "1000"}};
    movimientos = {{101, QStringLiteral("FC 0001-00000010"), "500", "0", kHasta.addDays(10)},
                   {101, QStringLiteral("RC 0001-00000004"), "0", "200", kHasta.addDays(-5)}};
    totales[7] = {{QStringLiteral("Facturas"), "500"}, {QStringLiteral("Recibos"), "-200"}};
    Correr(QStringLiteral("150"));
    // One account means exactly one request for totals, carrying client, period and section.
    EXPECT_EQ(llamadas, QStringList{QStringLiteral("7,2026-03-01,2026-03-31,1")});
    const QStringList hojas = Pdf(QStringLiteral("resumen"));
    ASSERT_EQ(hojas.size(), 1);
    for (const QString& t : {QStringLiteral("Cuenta 101 Juan Perez Saldo Inicial 1,000.00"),
                             QStringLiteral("FC 0001-00000010 10/04/2026 500.00 0.00 1,500.00"),
                             QStringLiteral("RC 0001-00000004 26/03/2026 0.00 200.00 1,300.00"),
                             QStringLiteral("Saldo 1,300.00 Vencido 800.00 A Vencer 500.00"),
                             QStringLiteral("Resumen por Tipo de Comprobante Importe Facturas 500.00 Recibos -200.00")})
        EXPECT_TRUE(hojas[0].contains(t)) << t.toStdString() << "\n" << hojas[0].toStdString();
    // La factura vence después del resumen (a vencer), el recibo ya venció.
    EXPECT_EQ(Imagenes(), (std::vector<int>{3, 1}));
    // Counts the images in the PDF itself, since Imagenes() only looks at the pages in memory.
    EXPECT_EQ(ImagenesPdf(QDir(carpeta()).filePath(QStringLiteral("resumen.pdf")), 1), 2);
}

TEST_F(ResumenCuenta, VencimientoImagenDeEstadoYCasillasDeCadaComprobante) {
    // The first three fields are input; imagen and tildada are the expected state image and
    // checkbox.
    struct Caso { QDate vto; int cance; QVariant cancelado; int imagen; bool tildada; };
    // Debe 1, 2, 4, ... por renglón: las sumas del pie dicen qué renglones fueron a cada lado.
    const std::vector<Caso> casos = {
        {kHasta, 0, 0, 3, false},                    // vence el último día: a vencer
        {QDate(), 0, 0, 1, false},                   // sin vencimiento: vencido
        {kHasta.addDays(-1), 0, 0, 1, false},        // venció el día anterior
        {kHasta.addDays(1), 1, 1, 4, true},          // cancelado del todo
        {kHasta.addDays(1), 1, QVariant(), 2, true}, // con una parte cancelada; Null deja la casilla como estaba
        {kHasta.addDays(-1), 1, 0, 2, false},        // con una parte cancelada, vencido
        {QDate(), 0, 1, 1, true},                    // cancelado sin la marca de parte: cuenta como no cancelado
    };
    cuentas = {{101, QStringLiteral("Juan Perez"), 7, "0"}};
    // Powers of two make each sum unique: a total of 25 can only be 1 + 8 + 16, so a row sent to
    // the wrong side shows up by its amount.
    static const char* const debe[] = {"1", "2", "4", "8", "16", "32", "64"};
    for (size_t i = 0; i < casos.size(); ++i)
        movimientos.push_back({101, QStringLiteral("Comprobante %1").arg(i + 1), debe[i], "0", casos[i].vto, casos[i].cance,
                               casos[i].cancelado});
    Correr(QStringLiteral("194"));
    std::vector<int> esperadas;
    for (const Caso& c : casos) esperadas.push_back(c.imagen);
    EXPECT_EQ(Imagenes(), esperadas);
    const QStringList renglones = Renglones();
    for (size_t i = 0; i < casos.size(); ++i) {
        const QString nombre = QStringLiteral("Comprobante %1").arg(i + 1);
        // The trailing ";" makes the whole first field match, not just a prefix of a longer name.
        const auto it = std::find_if(renglones.begin(), renglones.end(), [&](const QString& r) { return r.startsWith(nombre + QLatin1Char(';')); });
        ASSERT_NE(it, renglones.end()) << nombre.toStdString();
        // A ticked checkbox is printed as "X" in the last field. The fifth case expects it
        // although its value is Null, because the fourth row left the box ticked.
        EXPECT_EQ(it->endsWith(QStringLiteral(";X")), casos[i].tildada) << it->toStdString();
    }
    // A vencer 1 + 8 + 16 = 25; vencido 2 + 4 + 32 + 64 = 102.
    EXPECT_TRUE(renglones.contains(QStringLiteral("Saldo;127.00;Vencido;102.00;A Vencer;25.00"))) << renglones.join('\n').toStdString();
}

TEST_F(ResumenCuenta, CadaCuentaEmpiezaDesdeSuSaldoYCadaRenglonSaleUnaVezAunqueCorteDeHoja) {
    // La primera cuenta crece renglón a renglón: en algún largo su pie cae solo en la hoja siguiente.
    bool pieSolo = false;
    // Only the first account changes length, which moves every later row and footer down the page
    // step by step and tries many positions for the page break.
    for (int n1 = 1; n1 <= 16; ++n1) {
        SCOPED_TRACE(testing::Message() << n1 << " renglones en la primera cuenta");
        cuentas = {{101, QStringLiteral("Ana"), 7, "1000"}, {102, QStringLiteral("Beto"), 8, "-250.5"},
                   {103, QStringLiteral("Carla"), 9, nullptr}};
        movimientos.clear();
        const std::map<int, int> renglones = {{101, n1}, {102, 9}, {103, 3}};
        // Expected balances start from the opening ones and are carried forward in the loop below;
        // Carla's Null opening balance counts as zero.
        std::map<int, Importe> saldos = {{101, Importe(1000)}, {102, Importe::DesdeTexto(QStringLiteral("-250.5"))}, {103, Importe()}};
        std::vector<std::pair<QString, QString>> esperados;   // comprobante y saldo después de él
        for (const auto& [nro, n] : renglones)
            for (int i = 1; i <= n; ++i) {
                // Every third movement is a credit of 30 and the rest are debits of 100. Beto's
                // nine rows give -250.50 + 600 - 90 = 259.50, and Carla's three give 200 - 30 =
                // 170.00.
                const bool debito = i % 3 != 0;
                const QString comp = QStringLiteral("C%1-%2").arg(nro).arg(i, 2, 10, QLatin1Char('0'));
                // Odd rows fall due after the period and even ones before it, so both sides of the
                // footer receive amounts.
                movimientos.push_back({nro, comp, debito ? "100" : "0", debito ? "0" : "30", kHasta.addDays(i % 2 ? 5 : -5)});
                saldos[nro] += debito ? Importe(100) : -Importe(30);
                esperados.emplace_back(comp, Formatear(QVariant::fromValue(saldos[nro]), QStringLiteral("##,###,##0.00")));
            }
        Correr(QStringLiteral("150"));
        // The run must break across pages, otherwise the checks on repeated headers would have
        // nothing to look at.
        ASSERT_GT(rpt->Pages().Cantidad(), 2);
        const QStringList todos = Renglones();
        for (const auto& [comp, saldo] : esperados) {
            // Exactly one, so a row lost at a page break and a row printed again on the next page
            // both fail.
            EXPECT_EQ(Veces(todos, comp + QLatin1Char(';')), 1) << comp.toStdString();
            const auto it = std::find_if(todos.begin(), todos.end(), [&](const QString& r) { return r.startsWith(comp + QLatin1Char(';')); });
            if (it != todos.end()) {
                // The balance is the last field of the row. A row processed twice around a page
                // break would add its amount twice and shift this balance and the following ones.
                EXPECT_TRUE(it->endsWith(QLatin1Char(';') + saldo)) << it->toStdString() << " / " << saldo.toStdString();
            }
        }
        // Cada pie con lo de su cuenta, y los totales por tipo pedidos una vez por cliente.
        for (const auto& [nro, saldo] : saldos)
            EXPECT_EQ(Veces(todos, QStringLiteral("Saldo;") + Formatear(QVariant::fromValue(saldo), QStringLiteral("##,###,##0.00")) +
                                       QLatin1Char(';')),
                      1)
                << nro;
        // The list is compared whole: a footer moved to the next page must not ask for its totals
        // a second time.
        EXPECT_EQ(llamadas, (QStringList{QStringLiteral("7,2026-03-01,2026-03-31,1"), QStringLiteral("8,2026-03-01,2026-03-31,1"),
                                         QStringLiteral("9,2026-03-01,2026-03-31,1")}));
        // Encabezados: cuenta nueva 2115 con su saldo inicial; repetidos 1800 sin tocar el saldo.
        std::vector<QString> iniciales;
        for (const auto& e : encabezados) {
            if (e.repetido) {
                EXPECT_EQ(e.alto, 1800);
            } else {
                EXPECT_EQ(e.alto, 2115);
                iniciales.push_back(e.saldoInicial);
            }
        }
        EXPECT_EQ(iniciales, (std::vector<QString>{QStringLiteral("1,000.00"), QStringLiteral("-250.50"), QStringLiteral("0.00")}));
        // There are three accounts, so more than three header events proves that at least one was
        // a repeated header.
        EXPECT_GT(encabezados.size(), 3u);
        const int hojaUltimo = Hoja(QStringLiteral("C101-%1;").arg(n1, 2, 10, QLatin1Char('0')));
        const int hojaPie = Hoja(QStringLiteral("Saldo;") + Formatear(QVariant::fromValue(saldos[101]), QStringLiteral("##,###,##0.00")));
        // The footer starts on a later page than the account's last movement, the hardest case for
        // the balance and the totals.
        if (hojaPie > hojaUltimo) pieSolo = true;
    }
    // Without this check the loop could pass without ever reaching that case, for example after a
    // change of heights in the design.
    EXPECT_TRUE(pieSolo) << "ningún largo dejó el pie de la primera cuenta solo en la hoja siguiente";
}

TEST_F(ResumenCuenta, LosTotalesPorTipoSalenEnCadaCuentaDel150YDel156PeroNoDel194) {
    struct Caso { const char* clave; bool totales; int nueva, repetida; };
    // Each key has its own pair of header heights, new account first and repeated second; key 194
    // shares those of 150 but prints no totals.
    const std::vector<Caso> casos = {{"150", true, 2115, 1800}, {"156", true, 1250, 900}, {"194", false, 2115, 1800}};
    cuentas = {{101, QStringLiteral("Ana"), 7, "10"}, {102, QStringLiteral("Beto"), 8, "20"}};
    for (int i = 1; i <= 14; ++i)
        movimientos.push_back({i <= 12 ? 101 : 102, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), "1", "0", kHasta});
    totales[7] = {{QStringLiteral("Facturas"), "11"}, {QStringLiteral("Notas de Debito"), "1"}};   // Beto no tuvo movimientos
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        Correr(QLatin1String(c.clave));
        const QStringList todos = Renglones();
        EXPECT_EQ(Veces(todos, QStringLiteral("Resumen por Tipo de Comprobante;Importe")), c.totales ? 2 : 0);
        // Key 194 must not even ask the provider, besides not printing the table.
        EXPECT_EQ(llamadas.size(), c.totales ? 2 : 0);
        if (c.totales) {
            // Cada tabla justo debajo del pie de su cuenta; la de Beto con un solo renglón vacío.
            const int ana = int(todos.indexOf(QStringLiteral("Saldo;22.00;Vencido;10.00;A Vencer;12.00")));
            ASSERT_GE(ana, 0) << todos.join('\n').toStdString();
            EXPECT_EQ(todos.mid(ana + 1, 3), (QStringList{QStringLiteral("Resumen por Tipo de Comprobante;Importe"),
                                                        QStringLiteral("Facturas;11.00"), QStringLiteral("Notas de Debito;1.00")}));
            const int beto = int(todos.indexOf(QStringLiteral("Saldo;22.00;Vencido;20.00;A Vencer;2.00")));
            ASSERT_GE(beto, 0) << todos.join('\n').toStdString();
            // Beto has no entry in totales, so the provider answers with one row of empty text and
            // zero, of which only "0.00" appears.
            EXPECT_EQ(todos.mid(beto + 1, 2), (QStringList{QStringLiteral("Resumen por Tipo de Comprobante;Importe"), QStringLiteral("0.00")}));
            // Read after the run, so it is the height the control was left with once the last
            // account, with its single totals row, had been printed.
            EXPECT_EQ(rpt->Ctl(GroupFooter1, QStringLiteral("SubReportTipos")).Height, 345 + 225);
        }
        for (const auto& e : encabezados) EXPECT_EQ(e.alto, e.repetido ? c.repetida : c.nueva);
    }
}

TEST_F(ResumenCuenta, LosSaldosAUnaFechaImprimenElPieDePaginaVacioEnTodasLasHojas) {
    std::vector<QVariantList> f;
    for (int i = 1; i <= 40; ++i) f.push_back({QStringLiteral("Socio %1").arg(i), ImporteResumen("10")});
    // Key 900 is the control case: the same design and data under another key keep the footer
    // text, which shows that the design does contain it.
    for (const char* clave : {"170", "171", "172", "900"}) {
        SCOPED_TRACE(clave);
        datosSaldos = Filas({QStringLiteral("Cliente"), QStringLiteral("Saldo:N")}, f);
        Correr(QLatin1String(clave), {}, QStringLiteral("saldos_fecha"));
        const QStringList hojas = Pdf(QLatin1String(clave));
        ASSERT_GE(hojas.size(), 3);
        const bool conPie = QLatin1String(clave) == QLatin1String("900");
        for (const QString& h : hojas) {
            EXPECT_TRUE(h.contains(QStringLiteral("Cooperativa Prueba")));
            EXPECT_EQ(h.contains(QStringLiteral("Total de la hoja")), conPie) << h.toStdString();
        }
        // Blanking the footer must not lose or repeat rows at the page breaks.
        EXPECT_EQ(Veces(Renglones(), QStringLiteral("Socio ")), 40);
    }
}

TEST_F(ResumenCuenta, ElEnvioDesatendidoDeResumenesNoPoneImagenesYDaLosMismosSaldos) {
    cuentas = {{101, QStringLiteral("Ana"), 7, "1000"}, {102, QStringLiteral("Beto"), 8, "50"}};
    // The three rows cover images 3, 2 and 4: not yet due, partly cancelled, and fully cancelled
    // despite having no due date.
    movimientos = {{101, QStringLiteral("FC 1"), "500", "0", kHasta.addDays(3)}, {101, QStringLiteral("RC 1"), "0", "200", kHasta.addDays(-3), 1},
                   {102, QStringLiteral("FC 2"), "80", "0", QDate(), 1, 1}};
    Correr(QStringLiteral("150"));
    // Kept as the reference for the unattended runs, which must print the same text.
    const QStringList conVentanas = Renglones();
    EXPECT_EQ(Imagenes(), (std::vector<int>{3, 2, 4}));
    // Exports whatever report is current, so it has to be called before the next Correr().
    auto imagenesPdf = [this](const QString& nombre) {
        int n = 0;
        const int hojas = int(Pdf(nombre).size());
        for (int i = 1; i <= hojas; ++i) n += ImagenesPdf(QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf")), i);
        return n;
    };
    EXPECT_EQ(imagenesPdf(QStringLiteral("normal")), 3);
    // The mode applies to the bare word and also when a suffix follows it.
    for (const char* linea : {"RESUMEN_EMAIL", "RESUMEN_EMAIL_1"}) {
        SCOPED_TRACE(linea);
        Globales::strLineaComandos = QLatin1String(linea);
        Correr(QStringLiteral("150"));
        EXPECT_EQ(Renglones(), conVentanas);
        // Checked both in the pages and in the PDF, so the images are never placed rather than
        // only left out on export.
        EXPECT_TRUE(Imagenes().empty());
        EXPECT_EQ(imagenesPdf(QLatin1String(linea)), 0);
    }
    EXPECT_TRUE(conVentanas.contains(QStringLiteral("Saldo;1,300.00;Vencido;800.00;A Vencer;500.00")));
}

// With this option the opening balances of 1000 and 300 are left out: Ana ends at 12 x 10 = 120
// and Beto at 2 x 10 = 20, which also shows that nothing carries over from one account to the
// next.
TEST_F(ResumenCuenta, ConCabeceraFijaCadaCuentaEmpiezaEnCeroYElEncabezadoQuedaComoElDiseno) {
    Opciones::Activar(QStringLiteral("OpcionResumenCabeceraFija"));
    cuentas = {{101, QStringLiteral("Ana"), 7, "1000"}, {102, QStringLiteral("Beto"), 8, "300"}};
    for (int i = 1; i <= 14; ++i)
        movimientos.push_back({i <= 12 ? 101 : 102, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), "10", "0", kHasta.addDays(-1)});
    Correr(QStringLiteral("150"));
    const QStringList todos = Renglones();
    EXPECT_TRUE(todos.contains(QStringLiteral("Saldo;120.00;Vencido;120.00;A Vencer;0.00"))) << todos.join('\n').toStdString();
    EXPECT_TRUE(todos.contains(QStringLiteral("Saldo;20.00;Vencido;20.00;A Vencer;0.00")));
    EXPECT_TRUE(std::any_of(todos.begin(), todos.end(), [](const QString& r) { return r.startsWith(QStringLiteral("C13;")) && r.contains(QStringLiteral(";10.00;")); }));
    // More events than accounts, so at least one repeated header is covered by the loop below,
    // which expects the design height and an empty opening balance for new and repeated headers
    // alike.
    ASSERT_GT(encabezados.size(), 2u);
    for (const auto& e : encabezados) {
        EXPECT_EQ(e.alto, 2115);
        EXPECT_EQ(e.saldoInicial, QString());
    }
}

TEST_F(ResumenCuenta, UnDisenoQueLlamaAlRenglonDelResumenPorNombreLlevaElSaldo) {
    cuentas = {{101, QStringLiteral("Ana"), 7, "1000"}};
    movimientos = {{101, QStringLiteral("FC 1"), "500", "0", kHasta}, {101, QStringLiteral("RC 1"), "0", "200", kHasta}};
    // Otra clave: solo la rutina que el diseño nombra (sin saldo inicial, que es del encabezado).
    Correr(QStringLiteral("900"), [](rptReporte& r) { r.Sections(Detail).Rutinas << QStringLiteral("sub150156"); });
    const QStringList todos = Renglones();
    EXPECT_TRUE(std::any_of(todos.begin(), todos.end(), [](const QString& r) { return r.startsWith(QStringLiteral("FC 1;")) && r.endsWith(QStringLiteral(";500.00")); }));
    EXPECT_TRUE(std::any_of(todos.begin(), todos.end(), [](const QString& r) { return r.startsWith(QStringLiteral("RC 1;")) && r.endsWith(QStringLiteral(";300.00")); }));
}

// Removes one control at a time and expects the run to fail with an error that names it, leaving
// no page behind, even for footer controls that are reached after the header and detail have been
// processed.
TEST_F(ResumenCuenta, UnDisenoSinUnControlDeLasCuentasDetieneLaCorridaNombrandolo) {
    struct Caso { IndiceSeccion seccion; const char* control; const char* evento; };
    const std::vector<Caso> casos = {{GroupHeader1, "Field4", "GroupHeader1_Format"}, {Detail, "mosaldo", "Detail_Format"},
                                     {Detail, "Img", "Detail_Format"}, {GroupFooter1, "fldsaldov", "GroupFooter1_Format"},
                                     {GroupFooter1, "FLDSALDOVENCIDO", "GroupFooter1_Format"},
                                     {GroupFooter1, "FLDSALDOAVENCER", "GroupFooter1_Format"},
                                     {GroupFooter1, "SubReportTipos", "GroupFooter1_Format"}};
    cuentas = {{101, QStringLiteral("Ana"), 7, "1000"}};
    movimientos = {{101, QStringLiteral("FC 1"), "500", "0", kHasta}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        QString texto;
        const int numero = NumeroDeError([&] {
            // Correr() stores the report before running it, so rpt still points at the failed one
            // when its state is checked below.
            Correr(QStringLiteral("150"), [&c](rptReporte& r) { r.Sections(c.seccion).Quitar(QLatin1String(c.control)); });
        }, nullptr, &texto);
        EXPECT_EQ(numero, Err::ItemNoEncontrado);
        EXPECT_TRUE(texto.contains(QLatin1String(c.control))) << texto.toStdString();
        EXPECT_FALSE(rpt->Corrido());
        EXPECT_EQ(rpt->Pages().Cantidad(), 0);
    }
}

TEST_F(ResumenCuenta, LasImagenesDeEstadoSonDelProgramaYSeUsanSinLaVentanaPrincipal) {
    // Precondition of the test: with a main window present, it would not prove that the images are
    // available without one.
    ASSERT_EQ(MDIMenu::Principal(), nullptr);
    // The order matters, because image number i is the key at position i - 1; the reports choose
    // the state image by number.
    EXPECT_EQ(ImgLst::Claves(), (QStringList{QStringLiteral("abajo"), QStringLiteral("hoy"), QStringLiteral("arriba"), QStringLiteral("lt")}));
    for (int i = 1; i <= 4; ++i) {
        const QImage img = ImgLst::ListImages(i);
        EXPECT_FALSE(img.isNull()) << i;
        // Looking up by upper-case key must return the same image, so keys ignore case.
        EXPECT_EQ(img, ImgLst::ListImages(ImgLst::Claves()[i - 1].toUpper())) << i;
    }
    // Imagenes() tells overdue from not yet due by comparing contents, which would be useless if
    // these two images were equal.
    EXPECT_NE(ImgLst::ListImages(1), ImgLst::ListImages(3));
    // Valid numbers run from 1 to 4, so 0 and 5 are the nearest ones that must raise the error.
    for (int malo : {0, 5}) EXPECT_EQ(NumeroDeError([malo] { ImgLst::ListImages(malo); }), Err::ItemNoEncontrado) << malo;
    EXPECT_EQ(NumeroDeError([] { ImgLst::ListImages(QStringLiteral("carpeta")); }), Err::ItemNoEncontrado);
}

// ---------------------------------------------------------------- por el servidor de reportes

namespace {

// Fixture for runs through the report server, which needs the design file in the reports folder
// and a row in Reportes pointing to it. It leaves the header list pointer null, so the routine
// named by the design is registered but records nothing.
class ResumenCuentaServidor : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        RegistrarAnotadorResumen();
        // The folder has to exist first, because QFile::copy does not create it; the copy also
        // fails if the target file is already there.
        QDir().mkpath(basReportes::CarpetaRPT());
        ASSERT_TRUE(QFile::copy(DisenoResumen(QStringLiteral("resumen_cuenta")),
                                QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("150.rpx"))));
        // Archivo "150" matches the name of the copied design, and ReporteId 150 is the number the
        // test passes to ExportReport().
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId) VALUES (?, ?, ?, 0, 0, 0)"),
            {150, QStringLiteral("Resumen de Cuenta"), QStringLiteral("150")});
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConBase::TearDown();
    }
};

} // namespace

TEST_P(ResumenCuentaServidor, SinProveedorDeTotalesPorTipoNoSaleNingunaHojaYSeAvisaCualFalta) {
    // Sin el módulo de cuentas corrientes: su proveedor se quita durante la prueba.
    ProveedoresReporte::Proveedor registrado;
    // Copied before the registry is changed, because the pointer refers to the registered entry
    // itself.
    if (const auto* p = ProveedoresReporte::Proveedores().Buscar(ProveedoresReporte::ResumenTipoComprobante)) registrado = *p;
    // The destructor puts the provider back on every way out, including a failed ASSERT, which
    // returns from the test at once. If there was none to begin with, nothing is registered.
    struct Restaurar {
        ProveedoresReporte::Proveedor p;
        ~Restaurar() {
            if (p) ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::ResumenTipoComprobante, p);
        }
    } restaurar{registrado};
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::ResumenTipoComprobante, {});
    ASSERT_FALSE(ProveedoresReporte::Hay(ProveedoresReporte::ResumenTipoComprobante));
    const Recordset datos = Filas({QStringLiteral("nroctacte:I"), QStringLiteral("Cliente"), QStringLiteral("Clienteid:I"),
                                   QStringLiteral("SaldoIni:N"), QStringLiteral("Comprobante"), QStringLiteral("Debe:N"),
                                   QStringLiteral("Haber:N"), QStringLiteral("fvto:F"), QStringLiteral("cance:I"),
                                   QStringLiteral("cancelado:I"), QStringLiteral("dtedesde:F"), QStringLiteral("dtehasta:F"),
                                   QStringLiteral("Seccion:I")},
                                  {{101, QStringLiteral("Ana"), 7, ImporteResumen("10"), QStringLiteral("FC 1"), ImporteResumen("5"),
                                    ImporteResumen("0"), kHasta, 0, 0, kDesde, kHasta, 1}});
    const QString archivo = QDir(carpeta()).filePath(QStringLiteral("resumen.pdf"));
    clsReportServer srv;
    try {
        srv.ExportReport(150, datos, QStringLiteral("PDF"), archivo);
        // Reached only if no exception was thrown. It marks the failure without leaving the test,
        // so the checks on the file and the dialogs still run.
        ADD_FAILURE() << "el resumen se exportó sin el proveedor de los totales por tipo";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("Falta el proveedor de datos del reporte (clsCtaCte.getResumenTipoComprobante)"));
        // The source shows where the lack is noticed: in the footer event, when the totals are
        // requested, and not when the report is loaded.
        EXPECT_TRUE(e.Source.contains(QStringLiteral("RptReporte.GroupFooter1_Format"))) << e.Source.toStdString();
        // Handles the error as a calling form would, which is what produces the single dialog
        // checked below.
        basError::ManejarError(e, QStringLiteral("FrmCtaCteFechas.Imprimir"));
    }
    // A failed run must not leave a file, not even a partial one with the rows processed before
    // the footer.
    EXPECT_FALSE(QFile::exists(archivo));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.contains(
        QStringLiteral("Falta el proveedor de datos del reporte (clsCtaCte.getResumenTipoComprobante)")));
}

// TEST_P only defines the test body; without this instantiation it would not run for any
// parameter.
ERP_INSTANCIAR_MOTORES(ResumenCuentaServidor);
