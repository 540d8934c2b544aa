// Los asientos de la sección lácteos de los comprobantes de facturación: la cuenta de ventas por la
// línea del artículo y el rango del comprador (las tablas que trae la instalación), el contado, las
// provisiones internas, las cuentas internas y la carga de las provisiones de salida.
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PlanPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "sales/clsVentasImpresion.h"

namespace {

using basConexiones::EjecutarDirecto;

/// Un renglón de un comprobante de facturación.
struct RenglonFac {
    // Matched against ArticulosFac.Codigo in the expected entries: SetUp creates the articles 7,
    // 10, 17 and 99, each with the line of the same number.
    qint64 codigo;
    // A total left at zero means "add up gravado and exento", so {10, Importe(100)} is stored with
    // a total of 100. An intended total of zero cannot be told apart from an omitted one.
    Importe gravado, exento = Importe(), total = Importe();
    QString tipo = QString();   // vacío: el del comprobante
};

// Fixture for the dairy entries. SetUp ties the installation's account tables to accounts created
// for the test; each test then writes a document straight into CabFac, TotFac and DetFac with
// Comprobante, lets clsVentasImpresion load and post it, and compares the rows that Asiento reads
// back as text. The ids kept in the members are valid only after SetUp has run.
class VentasLacteos : public PruebaConSistema {
protected:
    // The order matters: accounts exist before the tables, parameter, category and option that
    // store their ids, and the cash customer exists before the option that names it.
    void SetUp() override {
        PruebaConSistema::SetUp();
        // Options are cleared here and again in TearDown, so that an option activated by one test
        // does not reach the next.
        Opciones::Limpiar();
        // Cada cuenta de las tablas de la instalación es acá una cuenta del plan de código "9" + su
        // número de siete cifras: el asiento muestra a cuál fue cada renglón.
        Recordset ids = basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId FROM LacteosCuentasLinea UNION "
                                                            "SELECT CuentaContableId FROM LacteosCuentasRango"));
        std::vector<CuentaPrueba> cuentas;
        // Old ids and new accounts are filled in step, one of each per row, so nuevas[i] replaces
        // viejas[i]. The UNION drops repeated ids; an account used by both tables is therefore
        // created once.
        QList<qint64> viejas;
        for (; !ids.Eof(); ids.MoveNext()) {
            viejas << ids.Valor(0).toLongLong();
            cuentas.push_back(CuentaPrueba(Codigo(viejas.last())));
        }
        // From here on come seven fixed accounts, behind the ones taken from the tables. Their
        // order is a contract with the indexes n to n + 6 used below: inserting one in the middle
        // shifts every id after it.
        cuentas.push_back(CuentaPrueba(Codigo(1221), QStringLiteral("CAJA LACTEOS")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("02010201"), QStringLiteral("IVA DEBITO")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("01030100"), QStringLiteral("DEUDORES")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("22040400"), QStringLiteral("PROVISION 22040400")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("05020600"), QStringLiteral("PROVISION 05020600")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("06010100"), QStringLiteral("SECCION QUESERIA")));
        cuentas.push_back(CuentaPrueba(QStringLiteral("04010100"), QStringLiteral("COMPRAS LACTEOS")));
        const std::vector<qint64> nuevas = crearCuentas(cuentas);
        // Los ids se cambian en dos pasos (primero a negativos): así un id nuevo no pisa uno viejo.
        for (const char* t : {"LacteosCuentasLinea", "LacteosCuentasRango"})
            EjecutarDirecto(QStringLiteral("UPDATE %1 SET CuentaContableId = -CuentaContableId").arg(QLatin1String(t)));
        // Second step: each negated id gets its new value. If 5 became 7 and 7 became 9 without
        // the negative stage, the rows just moved from 5 to 7 would be caught by the second update
        // and also end at 9.
        for (int i = 0; i < viejas.size(); ++i) {
            for (const char* t : {"LacteosCuentasLinea", "LacteosCuentasRango"})
                EjecutarDirecto(QStringLiteral("UPDATE %1 SET CuentaContableId = ? WHERE CuentaContableId = ?").arg(QLatin1String(t)),
                                {nuevas[size_t(i)], -viejas[i]});
        }
        // Number of accounts that came from the tables, and so the index in nuevas of the first
        // fixed one, the cash account.
        const size_t n = viejas.size();
        caja = nuevas[n], ivaDebito = nuevas[n + 1], deudores = nuevas[n + 2], cta22040400 = nuevas[n + 3], cta05020600 = nuevas[n + 4];
        seccionQueso = nuevas[n + 5], compras = nuevas[n + 6];
        // The parameter is written before AbrirRs is called, so whatever that call opens is read
        // with the VAT account of this test already in place.
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET IVADebito = ?"), {ivaDebito});
        Sistema().AbrirRs();
        // Deleting first leaves exactly the row inserted next, whether or not the installation
        // already brought one with id 1.
        EjecutarDirecto(QStringLiteral("DELETE FROM AFIPResponsables WHERE AFIPResponsableId = 1"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, LetraFiscal, Codigo) VALUES (1, 'IVA Responsable Inscripto', 'A', '1')"));
        // The category carries the receivables account. Customers created with it are expected to
        // post to 01030100 on current account, as the second case of the first test shows.
        const qint64 categoria = crearCategoria(CategoriaPrueba("LACTEOS").cuenta(deudores));
        contado = crearCliente(ClientePrueba("VENTAS DE CONTADO").nro(99990));
        // Both option values are row ids written as text, not the account code 90001221 nor the
        // customer number 99990.
        Opciones::Activar(QStringLiteral("InstVentasLacteos"), {{QStringLiteral("CuentaContado"), QString::number(caja)},
                                                              {QStringLiteral("Cliente"), QString::number(contado)}});
        // The customer numbers select the account range: 20500 lies in 20400-21099, 24300 lies
        // outside all ranges, and 100005 lies in the first one. Changing a number changes the
        // sales account that the tests expect.
        comprador20500 = crearCliente(ClientePrueba("ALMACEN 20500").nro(20500).categoria(categoria).columna("AFIPResponsableId", 1));
        comprador24300 = crearCliente(ClientePrueba("FUERA DE RANGO").nro(24300).categoria(categoria));
        interno100005 = crearCliente(ClientePrueba("CUENTA INTERNA").nro(100005).categoria(categoria));
        interno101342 = crearCliente(ClientePrueba("INTERNA 101342").nro(101342).categoria(categoria));
        // Links customer 101342 to the account 06010100. The link goes through the customer's id,
        // and it is what lets the internal entry of that customer be posted, while the one of
        // 20500 is refused.
        crearFila(QStringLiteral("SeccionesGastos"), QStringLiteral("SeccionGastoId"),
                  {{QStringLiteral("Nombre"), QStringLiteral("QUESERIA")}, {QStringLiteral("CuentaContableId"), seccionQueso},
                   {QStringLiteral("ClienteId"), interno101342}});
        // Artículos de la sección 4 por línea: 7, 10, 17 y 99 (sin cuenta).
        for (const auto& [codigo, linea] : std::vector<std::pair<int, int>>{{7, 7}, {10, 10}, {17, 17}, {99, 99}})
            crearFila(QStringLiteral("ArticulosFac"), QStringLiteral("ArticuloFacId"),
                      {{QStringLiteral("Codigo"), codigo}, {QStringLiteral("Nombre"), QStringLiteral("LACTEO %1").arg(codigo)},
                       {QStringLiteral("seccionid"), 4}, {QStringLiteral("lineaartid"), linea}, {QStringLiteral("impcomid"), compras}});
    }
    // Undoes the options before the base class takes down its own part, the reverse of SetUp.
    void TearDown() override {
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    // Pads the id to seven digits behind a 9: 435 gives "90000435" and 1221 gives "90001221".
    // SetUp and the expected entries both use it, so an original table id can be recognised in the
    // posted code.
    static QString Codigo(qint64 id) { return QStringLiteral("9%1").arg(id, 7, 10, QLatin1Char('0')); }

    /// Graba un comprobante de facturación con su total, su IVA y sus renglones.
    static void Comprobante(const QString& tipo, qint64 punto, qint64 numero, qint64 cliente, int forma, const Importe& total,
                            const Importe& iva, const std::vector<RenglonFac>& renglones) {
        // The four key values are shared by header, totals and rows, which is how the three tables
        // are joined. The letter is fixed to A, so two documents of the same type and point need
        // different numbers.
        const basConexiones::Valores clave{tipo, QStringLiteral("A"), punto, numero};
        // asient_c is not given a value here; the tests later read it as null for a document that
        // was not posted.
        EjecutarDirecto(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, formaa_c, estado_c) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 'A')"),
                        clave + basConexiones::Valores{QDateTime(QDate(2024, 3, 15), QTime(0, 0)), cliente, forma});
        EjecutarDirecto(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, totall_t, ivains_t) VALUES (?, ?, ?, ?, ?, ?)"),
                        clave + basConexiones::Valores{QVariant::fromValue(total), QVariant::fromValue(iva)});
        // Rows are numbered from 1, because the counter is raised before it is used. Their order
        // matters: a row without an account takes the one of the row before it.
        int sub = 0;
        for (const RenglonFac& r : renglones)
            EjecutarDirecto(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, tgravad_d, texento_d, totall_d) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {r.tipo.isEmpty() ? tipo : r.tipo, QStringLiteral("A"), punto, numero, ++sub, r.codigo, QVariant::fromValue(r.gravado),
                             QVariant::fromValue(r.exento), QVariant::fromValue(r.total.EsCero() ? r.gravado + r.exento : r.total)});
    }

    /// Los renglones del asiento: código, debe, haber, parte y concepto.
    static QStringList Asiento(qint64 nro) {
        // Ordering by AsientoId makes the expected lists depend on the order in which the rows
        // were written. Amounts come out with two decimals, so a debit of 180 reads "180.00|0.00".
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Codigo, Debe, Haber, ClienteId, Concepto FROM Asientos WHERE NroAsiento = ? ORDER BY AsientoId"),
                                               {nro}),
                          {"Codigo", "Debe:N", "Haber:N", "ClienteId", "Concepto"});
    }

    // Ids of the accounts as crearCuentas returned them, not codes; ObtenerCuenta is compared with
    // these.
    qint64 caja = 0, ivaDebito = 0, deudores = 0, cta22040400 = 0, cta05020600 = 0, seccionQueso = 0, compras = 0;
    // Ids of the customers. The digits in the names are the customer numbers, a different value:
    // entries store the id, while ObtenerCuenta is asked by number.
    qint64 contado = 0, comprador20500 = 0, comprador24300 = 0, interno100005 = 0, interno101342 = 0;
};

// Runs each case through the same path: store, load, post, read back. Debits and credits balance
// in each expected entry, for example 121 against 21 + 100 in the first one.
TEST_P(VentasLacteos, AsientaLasVentasConLaCuentaDeLaLineaYDelRangoDelComprador) {
    const QString c = QString::number(contado), b = QString::number(comprador20500);
    struct Caso {
        const char* nombre;
        QString tipo;
        qint64 cliente;
        // 1 is a cash sale and 2 a current account sale. With 1 the entry carries the cash
        // customer instead of the buyer, which is why the first case expects c although it was
        // stored for comprador20500.
        int forma;
        std::vector<RenglonFac> renglones;
        Importe total, iva;
        QStringList asiento;
    };
    // A zero VAT yields no VAT row, and rows are not merged by account: the credit note keeps 40
    // and 10 apart although both go to 365. The concepts are compared character by character,
    // including the missing space in "NC.LACTEOSA33-3".
    const std::vector<Caso> casos = {
        {"factura de contado: caja, IVA y la venta", "FC", comprador20500, 1, {{10, Importe(100)}}, Importe(121), Importe(21),
         {Codigo(1221) + "|121.00|0.00|" + c + "|FAC.LACTEOS A33-1", "02010201|0.00|21.00|" + c + "|FAC.LACTEOS A33-1",
          Codigo(435) + "|0.00|100.00|" + c + "|FAC.LACTEOS A33-1"}},
        {"cuenta corriente: deudores y las líneas 10, 7 y 17 del rango 20400-21099", "FC", comprador20500, 2,
         {{10, Importe(100)}, {7, Importe(50)}, {17, Importe(30)}}, Importe(180), Importe(),
         {"01030100|180.00|0.00|" + b + "|FAC.LACTEOS A33-2", Codigo(435) + "|0.00|100.00|" + b + "|FAC.LACTEOS A33-2",
          Codigo(365) + "|0.00|50.00|" + b + "|FAC.LACTEOS A33-2", Codigo(1281) + "|0.00|30.00|" + b + "|FAC.LACTEOS A33-2"}},
        {"nota de crédito: la venta al Debe; una línea sin cuenta lleva la del renglón anterior", "NC", comprador20500, 2,
         {{7, Importe(40)}, {99, Importe(10)}}, Importe(50), Importe(),
         {"01030100|0.00|50.00|" + b + "|NC.LACTEOSA33-3", Codigo(365) + "|40.00|0.00|" + b + "|NC.LACTEOSA33-3",
          Codigo(365) + "|10.00|0.00|" + b + "|NC.LACTEOSA33-3"}},
        {"la línea 17 va a 1281 también fuera de todo rango", "ND", comprador24300, 2, {{17, Importe(20)}}, Importe(20), Importe(),
         {"01030100|20.00|0.00|" + QString::number(comprador24300) + "|ND.LACTEOSA33-4",
          Codigo(1281) + "|0.00|20.00|" + QString::number(comprador24300) + "|ND.LACTEOSA33-4"}},
    };
    // Raised before each use, so the cases are documents 1 to 4, the numbers written in the
    // expected concepts. Reordering the cases means changing those texts.
    qint64 numero = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Comprobante(k.tipo, 33, ++numero, k.cliente, k.forma, k.total, k.iva, k.renglones);
        // A new object for each case, so nothing loaded for one document can influence the next.
        clsVentasImpresion v;
        ASSERT_TRUE(v.CargarComprobanteFac(k.tipo, "A", 33, numero));
        qint64 nro = 0;
        ASSERT_TRUE(v.GrabarAsiento(nro)) << dialogos().Textos().join("\n").toStdString();
        // Integer division drops the last six digits: any entry number from 82000000 to 82999999
        // gives 82.
        EXPECT_EQ(nro / 1000000, 82);
        EXPECT_EQ(Asiento(nro), k.asiento);
        // The header must keep the same number that GrabarAsiento returned through its argument;
        // this is the link from document to entry.
        EXPECT_EQ(ValorConsulta("SELECT asient_c FROM CabFac WHERE tipooo_c = ? AND numero_c = ?", {k.tipo, numero}).toLongLong(), nro);
    }
}

// The document is stored with payment form 2, yet the entry goes to cash under the cash customer,
// because 100005 is an internal account.
TEST_P(VentasLacteos, CuentaInternaEnCuentaCorrienteSeAsientaDeContado) {
    Comprobante("FC", 33, 10, interno100005, 2, Importe(121), Importe(21), {{10, Importe(100)}});
    clsVentasImpresion v;
    ASSERT_TRUE(v.CargarComprobanteFac("FC", "A", 33, 10));
    qint64 nro = 0;
    ASSERT_TRUE(v.GrabarAsiento(nro));
    const QString c = QString::number(contado);
    // 100005 está en el primer rango ("FC": línea 10 a 442).
    EXPECT_EQ(Asiento(nro), (QStringList{Codigo(1221) + "|121.00|0.00|" + c + "|FAC.LACTEOS A33-10", "02010201|0.00|21.00|" + c + "|FAC.LACTEOS A33-10",
                                         Codigo(442) + "|0.00|100.00|" + c + "|FAC.LACTEOS A33-10"}));
    // Posting also rewrites the stored header, from form 2 to form 1, so document and entry agree.
    EXPECT_EQ(ValorConsulta("SELECT formaa_c FROM CabFac WHERE numero_c = 10").toInt(), 1);
}

TEST_P(VentasLacteos, ProvisionesInternasYComprobantesSinCuenta) {
    // Una entrada de una parte que no representa ninguna sección no se asienta.
    Comprobante("PE", 33, 20, comprador20500, 2, Importe(100), Importe(), {{10, Importe(100)}});
    // One object serves the three documents of this test, so each load must fully replace the
    // previous one before GrabarAsiento is called.
    clsVentasImpresion v;
    ASSERT_TRUE(v.CargarComprobanteFac("PE", "A", 33, 20));
    qint64 nro = 0;
    // Loading succeeds and only posting refuses. The count of zero that follows shows that no
    // partial entry was left behind.
    EXPECT_FALSE(v.GrabarAsiento(nro));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), 0);

    // La de la quesería: la sección al Haber, la venta al Debe con la parte de contado.
    Comprobante("PE", 33, 21, interno101342, 1, Importe(100), Importe(), {{10, Importe(100)}});
    ASSERT_TRUE(v.CargarComprobanteFac("PE", "A", 33, 21));
    ASSERT_TRUE(v.GrabarAsiento(nro));
    EXPECT_EQ(Asiento(nro), (QStringList{"06010100|0.00|100.00|" + QString::number(interno101342) + "|PROV.INT.ENTRADA A33-21",
                                         Codigo(446) + "|100.00|0.00|" + QString::number(contado) + "|PROV.INT.ENTRADA A33-21"}));

    // Un comprador fuera de todo rango cuyo primer renglón no tiene cuenta: se rechaza con el aviso.
    Comprobante("FC", 33, 22, comprador24300, 2, Importe(10), Importe(), {{10, Importe(10)}});
    ASSERT_TRUE(v.CargarComprobanteFac("FC", "A", 33, 22));
    // Counted beforehand because the entry of document 21 is already in the table; the check is
    // that the refusal adds nothing.
    const int antes = ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt();
    EXPECT_FALSE(v.GrabarAsiento(nro));
    EXPECT_TRUE(dialogos().Textos().join("\n").contains("No se encontró la cuenta contable de la cuenta 24300 (comprobante FC 33-22)"))
        << dialogos().Textos().join("\n").toStdString();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), antes);
    EXPECT_TRUE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 22").isNull());
}

TEST_P(VentasLacteos, CuentasInternasYCargaDeLasProvisionesDeSalida) {
    clsVentasImpresion v;
    // ObtenerCuenta takes the customer number and returns an account id. A number without an
    // assigned account, such as 100030, gives 0 instead of an error.
    EXPECT_EQ(v.ObtenerCuenta(101342), cta22040400);
    EXPECT_EQ(v.ObtenerCuenta(100001), cta05020600);
    EXPECT_EQ(v.ObtenerCuenta(100030), 0);

    // Dos provisiones de salida de los puntos 33 y 39 desde el 326 (la 325 y la del punto 40 no).
    Comprobante("PS", 33, 326, interno101342, 1, Importe(150), Importe(), {{7, Importe(100)}, {10, Importe(50)}});
    Comprobante("PS", 39, 400, interno101342, 1, Importe(80), Importe(), {{17, Importe(80)}});
    Comprobante("PS", 33, 325, interno101342, 1, Importe(10), Importe(), {{7, Importe(10)}});
    Comprobante("PS", 40, 500, interno101342, 1, Importe(10), Importe(), {{7, Importe(10)}});
    // The result is the number of documents posted in this run: 326 and 400 out of the four
    // stored.
    EXPECT_EQ(v.Carga_Contabilidad(), 2);
    const qint64 a326 = ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 326").toLongLong();
    const QString p = QString::number(interno101342);
    // The internal account takes the whole 150 as a debit, and each row credits the article's
    // purchase account, the impcomid set in SetUp, not an account by line and range. Two rows give
    // two credits, 100 and 50.
    EXPECT_EQ(Asiento(a326), (QStringList{"22040400|150.00|0.00|" + p + "|PS -33-326", "04010100|0.00|100.00|" + p + "|PS -33-326",
                                          "04010100|0.00|50.00|" + p + "|PS -33-326"}));
    EXPECT_NE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 400").toLongLong(), 0);
    EXPECT_TRUE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 325").isNull());
    // Una segunda corrida no asienta de nuevo lo ya asentado.
    const int renglones = ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt();
    EXPECT_EQ(v.Carga_Contabilidad(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), renglones);

    // Una parte que no representa ninguna cuenta: ese comprobante queda sin asiento, los demás siguen.
    Comprobante("PS", 33, 327, comprador20500, 1, Importe(5), Importe(), {{7, Importe(5)}});
    Comprobante("PS", 33, 328, interno101342, 1, Importe(6), Importe(), {{7, Importe(6)}});
    // Only 328 counts. An account of 0 produces a notice and skips that document, whereas the
    // error in the next test ends the whole run.
    EXPECT_EQ(v.Carga_Contabilidad(), 1);
    EXPECT_TRUE(dialogos().Textos().join("\n").contains("No se encontró la cuenta contable de la cuenta 20500 (comprobante PS 33-327)"));
    EXPECT_TRUE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 327").isNull());
    EXPECT_NE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 328").toLongLong(), 0);
}

TEST_P(VentasLacteos, UnaCuentaInternaCuyoCodigoFaltaEnElPlanDetieneLaCarga) {
    // La 100002 es el código 05070600, que este plan no tiene: la lectura falla y llega a quien llama.
    clsVentasImpresion v;
    QString texto;
    // The call must raise an error, not return 0: a 0 would make the load treat the account as
    // merely unassigned and carry on. The text has to name the missing code.
    EXPECT_NE(NumeroDeError([&] { v.ObtenerCuenta(100002); }, nullptr, &texto), 0);
    EXPECT_TRUE(texto.contains("05070600")) << texto.toStdString();

    // La carga asienta la provisión anterior y se detiene en la de esa cuenta, sin asiento a la cuenta 0.
    const qint64 interno100002 = crearCliente(ClientePrueba("INTERNA 100002").nro(100002));
    Comprobante("PS", 33, 326, interno101342, 1, Importe(150), Importe(), {{7, Importe(150)}});
    Comprobante("PS", 33, 327, interno100002, 1, Importe(20), Importe(), {{7, Importe(20)}});
    Comprobante("PS", 33, 328, interno101342, 1, Importe(30), Importe(), {{7, Importe(30)}});
    // Documents are taken in order, so the error at 327 leaves 326 posted and 328 untouched. The
    // error reaches the caller, and no count is returned.
    EXPECT_NE(NumeroDeError([&] { v.Carga_Contabilidad(); }), 0);
    EXPECT_NE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 326").toLongLong(), 0);
    EXPECT_TRUE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 327").isNull());
    EXPECT_TRUE(ValorConsulta("SELECT asient_c FROM CabFac WHERE numero_c = 328").isNull());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE COALESCE(CuentaContableId, 0) = 0").toInt(), 0);
    // The two rows are the debit and the credit of 326, which has a single article row; 327 left
    // none, not even its debit.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), 2);
}

} // namespace

// TEST_P only declares the test bodies; this supplies the parameters they run with. A new TEST_P
// on this fixture is picked up without changes here.
ERP_INSTANCIAR_MOTORES(VentasLacteos);
