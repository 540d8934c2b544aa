// Las variantes del libro de IVA y lo que se imprime después: el libro por provincia, por país y por
// sucursal, lo que la ventana corre según lo elegido, el libro de la instalación de liquidaciones de
// granos, el papel de trabajo (con el gasoil de productores y transportistas), el resumen de IVA, el
// IVA por alícuota y la conciliación de IVA pedida por el registro de la conciliación. Al final, el
// texto exportado de cada diseño sobre un mes chico.
#include "iva_prueba.h"
#include "SumasInexactasPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basConciliacion.h"
#include "reports/GrabadorReportes.h"
#include "reports/MotorReporte.h"
#include "libro_impreso.h"
#include "vat/FrmLibroIVA.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <algorithm>
#include <tuple>

using PantallaPrueba::Mostro;

namespace {

// Amounts go from text to Importe without passing through double, so a figure such as "131.01"
// reaches the row exactly and a one-cent difference in an expectation comes from the code under
// test.
QVariant MontoVariante(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

// Keeps the order in which the reports were requested, so one comparison with a list such as {259,
// 159} checks which reports ran, how many, and that the book came before the working paper.
QList<int> NumerosVariante(const std::vector<PedidoReporte>& pedidos) {
    QList<int> l;
    for (const auto& p : pedidos) l << p.Numero;
    return l;
}

// Base fixture for the whole suite. PapelTrabajoIva and ResumenIva derive from it and call its
// SetUp first, because their own rows refer to the provider, the mill and the credit note type
// created here. It adds no IVA rows itself; each test or derived fixture loads the ones it needs,
// so the expected lists can be exact.
class VariantesIva : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        // The provider is set through a static call and so outlives the fixture object. TearDown
        // puts it back to nullptr, otherwise the next suite in the same process would still get
        // the test company.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // The ids inserted below are fixed, so any rows already holding them are removed first.
        // Without this the inserts could collide, or the books could print names other than the
        // ones expected.
        for (const char* sql : {"DELETE FROM AFIPProvincias WHERE AFIPProvinciaId IN (2, 3)", "DELETE FROM AFIPPaises WHERE AFIPPaisId IN (200, 203)",
                                "DELETE FROM AFIPResponsables WHERE AFIPResponsableId IN (1, 5, 6)"})
            basConexiones::EjecutarDirecto(QString::fromLatin1(sql));
        basConexiones::EjecutarDirecto("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (2, 'Buenos Aires')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (3, 'Santa Fe')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (200, 'Argentina')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (203, 'Brasil')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal) VALUES (1, 'RESPONSABLE INSCRIPTO', 'RI', 'I')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal) VALUES (5, 'CONSUMIDOR FINAL', 'CF', 'F')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia, LetraFiscal) VALUES (6, 'MONOTRIBUTO', 'MT', 'M')");
        crearTipoComprobante(NotaCredito, QStringLiteral("NOTA DE CREDITO"));
        // The provider comes from the base fixture and gets its province, country and locality
        // here. Locality RAFAELA matters to the tests that filter by locality, while the mill
        // stays outside that filter with SUNCHALES.
        basConexiones::EjecutarDirecto("UPDATE Clientes SET AFIPProvinciaId = 3, AFIPPaisId = 200, AFIPResponsableId = 1, Localidad = 'RAFAELA' "
                                       "WHERE ClienteId = ?",
                                       {proveedor});
        // Province and country are crossed on purpose. By province the mill comes first (Buenos
        // Aires before Santa Fe), by country the provider does (Argentina before Brasil), so the
        // two orders of the same book cannot be confused.
        molino = crearCliente(ClientePrueba("MOLINO NORTE").cuit("30-70000000-1").columna("AFIPProvinciaId", 2).columna("AFIPPaisId", 203)
                                  .columna("AFIPResponsableId", 1).columna("Localidad", "SUNCHALES"));
        // Registered as a client but with neither province nor country. It must be missing from
        // the book by province and present in the one by branch.
        sinProvincia = crearCliente(ClientePrueba("SIN PROVINCIA SA").cuit("30-80000000-1").columna("AFIPResponsableId", 1));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaIva::TearDown();
    }

    // Sorts after the invoice type, which shows as 11 in the expected rows, so credit notes close
    // each list ordered by type.
    static constexpr int NotaCredito = 12;
    qint64 molino = 0, sinProvincia = 0;

    // Common starting point for an IVA row: an invoice with letter A whose document date and ddjj
    // date are the same day. The builder is returned by value, and callers chain further calls on
    // it to change the defaults, for instance tipo(NotaCredito) or letra("B").
    static ComprobanteIvaPrueba Fila(qint64 cuenta, qint64 prefijo, qint64 nro, const QDate& fecha) {
        ComprobanteIvaPrueba c(cuenta);
        c.tipo(Factura).letra("A").numero(prefijo, nro).fecha(fecha).ddjj(fecha);
        return c;
    }
    /// Marzo en compras: el proveedor de Santa Fe (Argentina) con una factura y una nota de crédito,
    /// el molino de Buenos Aires (Brasil) en otro punto de venta, un proveedor escrito a mano sin
    /// padrón y uno del padrón sin provincia; abril queda fuera.
    void ComprasMarzo() {
        // The total is consistent with its parts: 1000 taxed + 210 of IVA at 21% + 10 exempt + 4
        // of internal tax = 1224. The 10 and the 4 are then traceable in the columns NoGravEXE and
        // IVANoInsc of the book by province.
        crearComprobanteIva(Fila(credito, 3, 1, QDate(2024, 3, 5)).cliente(proveedor).gravado(1000, 21).columna("Exento", MontoVariante("10"))
                                .columna("ImpInterno", MontoVariante("4")).columna("Total", MontoVariante("1224")));
        crearComprobanteIva(Fila(credito, 5, 2, QDate(2024, 3, 6)).cliente(molino).gravado(200, Importe::DesdeTexto("10.5")));
        crearComprobanteIva(Fila(credito, 3, 3, QDate(2024, 3, 7)).nombre("SIN PADRON").columna("CUIT", "20-99999999-1").gravado(100, 21));
        crearComprobanteIva(Fila(credito, 3, 4, QDate(2024, 3, 8)).cliente(sinProvincia).gravado(300, 21));
        crearComprobanteIva(Fila(credito, 3, 5, QDate(2024, 3, 9)).cliente(proveedor).tipo(NotaCredito).gravado(50, 21));
        // Differs from the other provider rows by its April date, so it would show up as a sixth
        // row in a March listing if the upper end of the period were not applied.
        crearComprobanteIva(Fila(credito, 3, 6, QDate(2024, 4, 2)).cliente(proveedor).gravado(70, 21));
    }
    // The queries take the accounts as text because several can be given, separated by commas;
    // here a single id is enough.
    static QString Cuentas(qint64 c) { return QString::number(c); }
};

// ---- libros por provincia, país y sucursal

TEST_P(VariantesIva, ElLibroPorProvinciaDejaFueraLoSinProvinciaYElDeSucursalAgrupaPorTipoYPuntoDeVenta) {
    ComprasMarzo();
    clsIVA iva;
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    const QStringList columnas = {"Provincia", "Pais", "Cliente", "Comprobante", "numero", "LetraFiscal", "Gravado:N", "NoGravEXE:N", "IVANoInsc:N"};
    // Three of the five March rows remain: the handwritten provider and the client without a
    // province drop out. The credit note is listed with a positive 50.00, so its sign is not
    // applied in these rows. The internal tax of 4 appears under IVANoInsc.
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), 0, false), columnas),
              (QStringList{"Buenos Aires|Brasil|MOLINO NORTE|FACTURA|A 0005-00000002|I|200.00|0.00|0.00",
                           "Santa Fe|Argentina|FERRETERIA SUR|FACTURA|A 0003-00000001|I|1000.00|10.00|4.00",
                           "Santa Fe|Argentina|FERRETERIA SUR|NOTA DE CREDITO|A 0003-00000005|I|50.00|0.00|0.00"}));
    // Por país, y un solo tipo.
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), 0, true), {"Pais", "numero"}),
              (QStringList{"Argentina|A 0003-00000001", "Argentina|A 0003-00000005", "Brasil|A 0005-00000002"}));
    // The fourth argument filters by document type and 0 means no filter. With the credit note
    // type only number 5 is left.
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), NotaCredito, false), {"numero"}),
              QStringList{"A 0003-00000005"});

    // Por sucursal: el proveedor sin padrón está; el tipo y el punto de venta a la derecha en 10.
    Recordset suc = iva.FilasLibroIVASucursal(desde, hasta, Cuentas(credito));
    // The order is type, then point of sale, then number: 11/3 with numbers 1, 3 and 4, then 11/5,
    // then 12/3. Number 2 therefore follows number 4, and the provider appears in two separate
    // groups.
    EXPECT_EQ(FilasTexto(suc, {"Cliente", "numero", "TipoComprobanteid", "Prefijo"}),
              (QStringList{"FERRETERIA SUR|A 0003-00000001|11|3", "SIN PADRON|A 0003-00000003|11|3", "SIN PROVINCIA SA|A 0003-00000004|11|3",
                           "MOLINO NORTE|A 0005-00000002|11|5", "FERRETERIA SUR|A 0003-00000005|12|3"}));
    suc.MoveFirst();
    // The group key is one text made of both numbers, each padded to ten places: eight spaces and
    // 11, then nine spaces and 3. Padding makes a text comparison agree with the numeric order, so
    // point of sale 5 would sort before 10.
    EXPECT_EQ(suc.Valor(QStringLiteral("tipo")).toString(), QStringLiteral("        11         3"));
    // Una lista de cuentas que no es de números no llega al SQL.
    EXPECT_THROW(iva.FilasLibroIVASucursal(desde, hasta, QStringLiteral("7) OR (1=1")), ErrorErp);
}

TEST_P(VariantesIva, LosLibrosPorProvinciaYSucursalImprimenSuDisenoOLaHojaVacia) {
    ComprasMarzo();
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    // fldfin is a QVariant because the designs use that field for two things: in the books by
    // province and country it is the totals-only switch (0 or 1), in the book by branch it is the
    // closing date as text.
    struct Caso {
        const char* caso;
        bool sucursal, pais, soloTotales, vacio;
        int reporte;
        QVariant fldfin;
        const char* cliente;   // el primer renglón
    };
    // Both empty cases ask for report 250, whatever variant was requested, but they differ in
    // content: the one by province prints SIN MOVIMIENTOS and keeps 0 in fldfin, while the one by
    // branch has an empty client and the date in fldfin. The first client also proves the order,
    // since by country the provider leads and by province the mill does.
    const Caso casos[] = {
        {"provincia", false, false, false, false, 259, 0, "MOLINO NORTE"},
        {"provincia, solo totales", false, false, true, false, 259, 1, "MOLINO NORTE"},
        {"país", false, true, false, false, 275, 0, "FERRETERIA SUR"},
        {"provincia vacía", false, false, false, true, 250, 0, "SIN MOVIMIENTOS"},
        {"sucursal", true, false, false, false, 253, "31/03/2024", "FERRETERIA SUR"},
        {"sucursal vacía: sin texto", true, false, false, true, 250, "31/05/2024", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The empty cases run over May, a month for which ComprasMarzo loads nothing.
        const QDate d = c.vacio ? QDate(2024, 5, 1) : desde, h = c.vacio ? QDate(2024, 5, 31) : hasta;
        PedidoReporte r;
        {
            // While the guard lives, requested reports are collected in Pedidos. The request is
            // copied to r because it is still needed after the guard has gone out of scope, when
            // the rows are exported to text.
            GrabadorReportes::Guardia g;
            clsIVA iva;
            if (c.sucursal) iva.getLibroIVASucursal(d, h, Cuentas(credito), 7, QStringLiteral("COMPRAS"), 12, 3);
            else iva.getLibroIVAProvincia(d, h, Cuentas(credito), 7, QStringLiteral("COMPRAS"), 12, 3, 0, c.soloTotales, c.pais);
            // An ASSERT and not an EXPECT, since the next line indexes the first request and would
            // read past the end if nothing had been printed.
            ASSERT_EQ(g->Pedidos.size(), 1u);
            r = g->Pedidos[0];
        }
        EXPECT_EQ(r.Numero, c.reporte);
        EXPECT_TRUE(r.Preview);
        // El mes no va en mayúsculas en estas variantes.
        EXPECT_EQ(r.Valor("FldPeriodo").value_or(QVariant()).toString(), c.vacio ? "mayo-2024" : "marzo-2024");
        // The 12 passed in the call reaches the design padded with zeros to eight digits.
        EXPECT_EQ(r.Valor("fldRubrica").value_or(QVariant()).toString(), "00000012");
        EXPECT_EQ(r.Valor("fldInicio").value_or(QVariant()).toString(), c.vacio ? "01/05/2024" : "01/03/2024");
        EXPECT_EQ(r.Valor("fldfin").value_or(QVariant()).toString(), c.fldfin.toString());
        EXPECT_EQ(r.Valor("lbltit").value_or(QVariant()).toString(), "COMPRAS");
        // El encabezado impreso lleva el período entero, su comienzo y su fin (también la hoja vacía).
        const QString inicio = c.vacio ? "01/05/2024" : "01/03/2024", fin = c.vacio ? "31/05/2024" : "31/03/2024";
        // Exports the captured rows and values through the real design, so the check covers what
        // ends up on paper and not only the fields handed to the report. Exactly one line may hold
        // the heading with month, start and end, which also catches a heading printed twice.
        const QStringList impreso = ExportadoTxt(carpeta(), r.Numero, r.Filas, r.Valores);
        EXPECT_EQ(impreso.filter(QStringLiteral("Período:;%1;%2;%3").arg(c.vacio ? "mayo-2024" : "marzo-2024", inicio, fin)).size(), 1)
            << impreso.join('\n').toStdString();
        Recordset f = r.Filas;
        f.MoveFirst();
        EXPECT_EQ(f.Valor(QStringLiteral("Cliente")).toString(), QString::fromUtf8(c.cliente));
        // The empty sheet is a single made-up row dated on the first day of the period, so the
        // design has something to print. It has no Nrodoc column, and litros exists only in the
        // variant by province; a negative index means the column is absent.
        if (c.vacio) {
            EXPECT_EQ(f.RecordCount(), 1);
            EXPECT_EQ(f.Valor(QStringLiteral("ddjj")).toDate(), QDate(2024, 5, 1));
            EXPECT_LT(f.Indice(QStringLiteral("Nrodoc")), 0);
            EXPECT_EQ(f.Indice(QStringLiteral("litros")) >= 0, !c.sucursal);
        }
    }
}

// Works on the finished pages and not on the rows, because the heading repeated after a page break
// is produced by the report engine. It tries many page heights instead of one, so it does not
// depend on the exact size of each band.
TEST_P(VariantesIva, ElTotalDeUnPuntoDeVentaQuePasaAOtraHojaSaleDebajoDeSuPropioEncabezado) {
    // El libro por sucursal (253) en hojas de distinto alto: en alguna, el total de un grupo (tipo y
    // punto de venta) cae en la hoja siguiente a sus renglones. El encabezado repetido que lo precede
    // es el de su grupo (antes, el del grupo siguiente: "Nota de Crédito B — P.Vta.: 34" sobre los
    // totales del punto 7).
    ComprasMarzo();
    const Recordset filas = clsIVA().FilasLibroIVASucursal(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(credito));
    bool solo = false;
    // Sixty-one heights, from 3600 to 6000 in steps of 40. Small steps make the page break fall at
    // different places, among them between the last detail line of a group and its total.
    for (int alto = 3600; alto <= 6000; alto += 40) {
        SCOPED_TRACE(alto);
        // The design is fetched again on each round, so the height set below applies to this run
        // only.
        Reportes::Diseno d = ImpresoLibro::Diseno(253);
        d.Alto = alto;
        Recordset f = filas;
        f.MoveFirst();
        const Reportes::DocumentoPaginas doc = Reportes::MotorReporte(d, f, nullptr).Ejecutar();
        // El encabezado a la vista en cada renglón, y el que estaba en el último renglón de detalle.
        QString ultimo, delGrupo;
        int hojaDetalle = -1, totales = 0;
        for (int p = 0; p < doc.Cantidad(); ++p)
            for (const auto& l : doc.paginas[size_t(p)].Lineas()) {
                // A printed line is recognised by its text: headings start with "Comprobante:",
                // totals with "Total:;", and a detail line has a valid dd/MM/yyyy date as its
                // first element. Changing those texts or the first column of design 253 means
                // changing this scan too. Taking the front element requires that the line holds at
                // least one.
                QStringList t;
                for (const Reportes::Elemento* e : l) t << e->texto;
                const QString r = t.join(QLatin1Char(';'));
                if (r.startsWith(QStringLiteral("Comprobante:"))) ultimo = r;
                else if (QDate::fromString(t.front(), QStringLiteral("dd/MM/yyyy")).isValid()) {
                    delGrupo = ultimo;
                    hojaDetalle = p;
                } else if (r.startsWith(QStringLiteral("Total:;"))) {
                    ++totales;
                    EXPECT_EQ(ultimo, delGrupo) << "hoja " << p + 1;
                    // The total is on a later page than its last detail line, which is the
                    // situation under test. Recording it allows the check after the loop that some
                    // height really produced it.
                    if (p > hojaDetalle) solo = true;
                }
            }
        // The five March rows form three groups: type 11 at points of sale 3 and 5, and type 12 at
        // 3. Counting the totals prevents the heading check from passing because no total line was
        // recognised.
        EXPECT_EQ(totales, 3);
    }
    // Without this the test could pass without exercising its case, for example if a change in the
    // design moved all the breaks elsewhere.
    EXPECT_TRUE(solo) << "ningún alto dejó un total solo en la hoja siguiente";
}

// Drives one window through several choices, as a user would, and checks the sequence of reports.
// A book is followed by the working paper (159), except when exporting to a file or when the book
// has no rows.
TEST_P(VariantesIva, LaVentanaCorreElLibroElegidoYDespuesElPapelDeTrabajo) {
    ComprasMarzo();
    auto* v = new FrmLibroIVA();
    // Becomes null if the window is destroyed in the meantime. The delete at the end goes through
    // it, so it either frees the window or does nothing.
    QPointer<FrmLibroIVA> guarda(v);
    PantallaPrueba::Activar(v);
    v->DTPData(0)->setDate(QDate(2024, 3, 1));
    v->DTPData(1)->setDate(QDate(2024, 3, 31));
    // The list keeps the account id of each item under Qt::UserRole. Only the purchases account is
    // ticked, which limits the books below to the rows of ComprasMarzo.
    QListWidget* l = v->lstdata(0);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toLongLong() == credito) l->item(i)->setCheckState(Qt::Checked);
    struct Caso {
        const char* caso;
        std::vector<int> casillas;
        bool tipo;
        QList<int> reportes;
        int filas;   // renglones del libro
    };
    // The row counts tell the filters apart. By province there are 3 rows even with a type chosen,
    // because the credit note is still included. By branch there are the 5 of March, and the
    // general book limited to invoices has 4.
    const Caso casos[] = {
        {"un tipo con Por Provincia: el libro por provincia de todos los tipos", {2}, true, {259, 159}, 3},
        {"Por Pais", {11}, false, {275, 159}, 3},
        {"Por Sucursal", {0}, false, {253, 159}, 5},
        {"un tipo solo: el libro general de ese tipo", {}, true, {250, 159}, 4},
        {"Exportar Archivo: el libro sin el papel de trabajo (sin asientos de la cuenta: la hoja vacía)", {5}, false, {250}, 1},
        {"Archivo para Compras: los archivos en lugar del libro, sin papel de trabajo", {8}, false, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The same window serves the whole table, so the twelve boxes are set each time, the
        // unticked ones included. Otherwise a choice from the previous case would carry over. The
        // type combo is reset for the same reason, with index 0 as no type.
        for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(std::find(c.casillas.begin(), c.casillas.end(), i) != c.casillas.end());
        v->CmbData(0)->setCurrentIndex(c.tipo ? v->CmbData(0)->findData(Factura) : 0);
        GrabadorReportes::Guardia g;
        v->Imprimir();
        EXPECT_EQ(NumerosVariante(g->Pedidos), c.reportes);
        // The last case requests no report, so there is no first request whose rows could be
        // counted.
        if (!g->Pedidos.empty()) {
            EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), c.filas);
        }
    }
    // Con la localidad de la instalación la casilla 10 filtra el libro y el papel de trabajo.
    Opciones::Activar("OpcionLibroIVAPorLocalidad", {{"localidad", "RAFAELA"}, {"nombreCorto", "RAF"}});
    for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(i == 10);
    v->CmbData(0)->setCurrentIndex(0);
    v->TxtData(3)->setText("IVA COMPRAS");
    {
        // Decidir gives the choice without printing, so the decision can be checked apart from its
        // effect. Imprimir then runs on the same state and must produce the matching reports.
        const FrmLibroIVA::Orden o = v->Decidir();
        EXPECT_EQ(o.libro, FrmLibroIVA::Orden::Libro::General);
        EXPECT_TRUE(o.pedido.blnSoloLocalidad);
        EXPECT_TRUE(o.papelTrabajo);
        EXPECT_TRUE(o.papelSoloLocalidad);
        GrabadorReportes::Guardia g;
        v->Imprimir();
        ASSERT_EQ(NumerosVariante(g->Pedidos), (QList<int>{250, 159}));
        // The provider's March invoice and credit note. The mill is in SUNCHALES, the other two
        // rows do not belong to a client in RAFAELA, and the April row is outside the period.
        EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), 2);   // las dos del proveedor de Rafaela
        // The title typed in the window gets the short name from the option appended with a
        // hyphen, so a filtered working paper can be told from a complete one.
        EXPECT_EQ(g->Pedidos[1].Valor("FldTitulo").value_or(QVariant()).toString(), "IVA COMPRAS-RAF");
    }
    // Options outlive the block in which they were activated, so the locality filter is removed
    // before the empty month is tried.
    Opciones::Limpiar();
    // Un mes sin filas: la hoja vacía del libro y ningún papel de trabajo.
    v->DTPData(0)->setDate(QDate(2024, 5, 1));
    v->DTPData(1)->setDate(QDate(2024, 5, 31));
    for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(false);
    v->CmbData(0)->setCurrentIndex(0);
    {
        GrabadorReportes::Guardia g;
        v->Imprimir();
        EXPECT_EQ(NumerosVariante(g->Pedidos), QList<int>{250});
    }
    delete guarda.data();
}

// ---- liquidaciones de granos

TEST_P(VariantesIva, ElLibroDeGranosTieneMenosColumnasYSinRetencionDeIvaEnLasLiquidacionesDeCompras) {
    crearTipoComprobante(13, QStringLiteral("LIQUIDACION PRIMARIA"));
    // Balanced purchase settlement: 1000 + 105 of IVA at 10.5% + 30 withheld = 1135. In the
    // listing Riva shows 0.00 and the 30 appears under Retenciones, and tot is still 0.00, so the
    // withheld amount has not dropped out of the balance.
    crearComprobanteIva(Fila(credito, 3, 2, QDate(2024, 3, 6)).cliente(proveedor).tipo(13).gravado(1000, Importe::DesdeTexto("10.5"))
                            .columna("RIVA", MontoVariante("30")).columna("Total", MontoVariante("1135")));
    // One cent off on purpose: 100 + 21 + 10 = 131 against a total of 131.01. The tot column is
    // the sum of the parts minus the total, hence -0.01. This is also the row that the correction
    // at the end of the test has to change.
    crearComprobanteIva(Fila(credito, 3, 1, QDate(2024, 3, 5)).cliente(proveedor).gravado(100, 21).columna("RIVA", MontoVariante("10"))
                            .columna("Total", MontoVariante("131.01")));
    // The same settlement type on the sales account, 500 + 105 + 5 = 610, to show that the
    // withholding is emptied only in purchases.
    crearComprobanteIva(Fila(debito, 4, 1, QDate(2024, 3, 7)).nombre("CLIENTE").tipo(13).gravado(500, 21).columna("RIVA", MontoVariante("5"))
                            .columna("Total", MontoVariante("610")));
    Opciones::Activar("OpcionLibroIVALiquidacionesGranos");
    clsIVA::PedidoLibro p;
    p.dteDesde = QDate(2024, 3, 1);
    p.dtehasta = QDate(2024, 3, 31);
    p.lngCtaContableId = Cuentas(credito);
    clsIVA iva;
    Recordset rs = iva.FilasLibroIVA(p);
    EXPECT_EQ(FilasTexto(rs, {"Comprobante", "Riva:N", "Retenciones:N", "Cuenta", "tot:N"}),
              (QStringList{"FACTURA|10.00|10.00||-0.01", "LIQUIDACION PRIMARIA|0.00|30.00||0.00"}));
    // These columns must be in the result even though this variant returns fewer than the general
    // book. IvaInsc21, checked next, is one of those it leaves out.
    for (const char* c : {"ivaid", "CodCta", "Prefijo", "NroDoc", "IBPercepOP", "afipdocumentoid", "NroAsiento", "fcarga", "AfipResponsableId"})
        EXPECT_GE(rs.Indice(QString::fromLatin1(c)), 0) << c;
    EXPECT_LT(rs.Indice(QStringLiteral("IvaInsc21")), 0);
    // En ventas la retención queda.
    p.lngCtaContableId = Cuentas(debito);
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(p), {"Riva:N"}), QStringList{"5.00"});
    // La corrección de diferencias también corre en esta instalación.
    p.lngCtaContableId = Cuentas(credito);
    // With Diferencia set, getLibroIVA corrects rows instead of printing. It asks first, so the
    // affirmative answer has to be queued before the call. The missing cent goes to the taxed
    // amount, 100 to 100.01. The invoice is at index 1 because it was inserted second.
    p.Diferencia = true;
    dialogos().ResponderMensaje(Dialogos::RespSi);
    GrabadorReportes::Guardia g;
    iva.getLibroIVA(p);
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_EQ(filasIva({"Gravado:N"}).value(1), "100.01");
}

// ---- papel de trabajo

class PapelTrabajoIva : public VariantesIva {
protected:
    void SetUp() override {
        VariantesIva::SetUp();
        // Only the invoice gets CitiVentas, which is what puts the asterisk in front of its name.
        // Both types point to the same AFIP code, so grouping by code merges rows that grouping by
        // type keeps apart.
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET CitiVentas = 1, AfipComprobanteId = 1 WHERE TipoComprobanteId = ?", {Factura});
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET CitiVentas = 0, AfipComprobanteId = 1 WHERE TipoComprobanteId = ?", {NotaCredito});
        basConexiones::EjecutarDirecto("DELETE FROM AfipComprobantes WHERE AfipComprobanteId = 1");
        basConexiones::EjecutarDirecto("INSERT INTO AfipComprobantes (AfipComprobanteId, Nombre) VALUES (1, 'FACTURAS A')");
        // One of these two is in RAFAELA and the other in SUNCHALES, so the locality filter
        // separates them as it does the provider and the mill.
        consumidor = crearCliente(ClientePrueba("CONSUMIDOR FINAL").columna("AFIPResponsableId", 5).columna("Localidad", "RAFAELA"));
        monotributista = crearCliente(ClientePrueba("KIOSCO").columna("AFIPResponsableId", 6).columna("Localidad", "SUNCHALES"));
    }
    /// Ventas de marzo: un consumidor final 'B' (con impuestos internos), un monotributista 'B', dos
    /// facturas 'A' al 21 y al 10,5 y una nota de crédito.
    void VentasMarzo() {
        // The internal tax of 5 and the IVANoInsc of 2 are added together in the working paper and
        // show as 7.00 under ImpInternoCF.
        crearComprobanteIva(Fila(debito, 1, 1, QDate(2024, 3, 4)).cliente(consumidor).letra("B").gravado(100, 21)
                                .columna("ImpInterno", MontoVariante("5")).columna("IVANoInsc", MontoVariante("2")));
        crearComprobanteIva(Fila(debito, 1, 2, QDate(2024, 3, 5)).cliente(monotributista).letra("B").gravado(300, 21));
        crearComprobanteIva(Fila(debito, 1, 3, QDate(2024, 3, 6)).cliente(proveedor).gravado(1000, 21).columna("RGanancias", MontoVariante("7")));
        crearComprobanteIva(Fila(debito, 1, 4, QDate(2024, 3, 7)).cliente(molino).gravado(200, Importe::DesdeTexto("10.5")));
        crearComprobanteIva(Fila(debito, 1, 5, QDate(2024, 3, 8)).cliente(proveedor).tipo(NotaCredito).gravado(50, 21));
    }
    qint64 consumidor = 0, monotributista = 0;
};

// Comprobantes cuyos gravados sumados en double dan otra cifra (las facturas y las notas de crédito):
// los totales del papel de trabajo son los exactos en los dos motores.
TEST_P(PapelTrabajoIva, LasSumasQueEnDoubleSeCorrenDanLosTotalesExactos) {
    clsIVA iva;
    for (const SumaInexacta& c : SumasInexactas()) {
        SCOPED_TRACE(c.caso);
        // The table outlives each round of the loop. Rows left from the previous case would be
        // added to the totals of this one.
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM IVA"));
        qint64 nro = 0;
        for (const Importe& i : c.renglones) {
            // A negative amount becomes a credit note with its sign removed, because the working
            // paper totals each type separately and as a positive figure. The negative entries
            // therefore end up in the expected haber and the others in debe.
            if (i < Importe()) crearComprobanteIva(Fila(debito, 1, ++nro, QDate(2024, 3, 8)).cliente(proveedor).tipo(NotaCredito).gravado(-i, 10));
            else crearComprobanteIva(Fila(debito, 1, ++nro, QDate(2024, 3, 6)).cliente(proveedor).gravado(i, 10));
        }
        // A type without rows gives no line in the result, so a side whose total is 0.00 is taken
        // out. The 11 line is removed last, while it is still the first in the list; if both sides
        // are zero the expectation is an empty list.
        QStringList esperado{"11|" + c.debe};
        if (c.haber != QLatin1String("0.00")) esperado << "12|" + c.haber;
        if (c.debe == QLatin1String("0.00")) esperado.removeFirst();
        EXPECT_EQ(FilasTexto(iva.FilasPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), false), {"CODDET", "GRABADO:N"}), esperado);
    }
}

TEST_P(PapelTrabajoIva, SumaPorTipoYAlicuotaConConsumidoresFinalesYMonotributo) {
    VentasMarzo();
    const QStringList columnas = {"CODDET", "CONCEP", "ALIIVA:N", "NETO:N", "GRABADO:N", "IVA:N", "RG:N", "VentasCF:N", "ImpInternoCF:N", "Monotributo:N"};
    clsIVA iva;
    // El consumidor final 'B' va en VentasCF, no en Monotributo; el tipo del CITI lleva asterisco.
    EXPECT_EQ(FilasTexto(iva.FilasPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), false), columnas),
              (QStringList{"11|*FACTURA|10.50|221.00|200.00|21.00|0.00|0.00|0.00|0.00",
                           "11|*FACTURA|21.00|1694.00|1400.00|294.00|7.00|100.00|7.00|300.00",
                           "12|NOTA DE CREDITO|21.00|60.50|50.00|10.50|0.00|0.00|0.00|0.00"}));
    // Por código de la AFIP: la factura y la nota comparten código.
    Opciones::Activar("OpcionPapelTrabajoPorCodigoAfip");
    // The credit note is added and not subtracted: 1694 + 60.50 = 1754.50. The row at 10.5% stays
    // at 221.00, because the rate still separates groups.
    EXPECT_EQ(FilasTexto(iva.FilasPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), false), {"CODDET", "CONCEP", "ALIIVA:N", "NETO:N"}),
              (QStringList{"1|FACTURAS A|10.50|221.00", "1|FACTURAS A|21.00|1754.50"}));
    Opciones::Limpiar();
    // Solo la localidad de la instalación (por nombre o código postal).
    Opciones::Activar("OpcionLibroIVAPorLocalidad", {{"localidad", "rafaela"}, {"codigoPostal", "2300"}, {"nombreCorto", "RAF"}});
    // The option has the name in lower case and the clients in upper case, and they still match.
    // The consumer's 100 and the provider's 1000 give 1100, and the note gives 50. The 10.5% line
    // disappears because its only sale was to the mill.
    EXPECT_EQ(FilasTexto(iva.FilasPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), true), {"CODDET", "ALIIVA:N", "GRABADO:N"}),
              (QStringList{"11|21.00|1100.00", "12|21.00|50.00"}));
    {
        GrabadorReportes::Guardia g;
        iva.GetPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), QStringLiteral("IVA VENTAS"), true);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 159);
        EXPECT_EQ(g->Pedidos[0].Valor("FldTitulo").value_or(QVariant()).toString(), "IVA VENTAS-RAF");
        EXPECT_EQ(g->Pedidos[0].Valor("FldInicio").value_or(QVariant()).toString(), "01/03/2024");
        EXPECT_EQ(g->Pedidos[0].Valor("FldFin").value_or(QVariant()).toString(), "31/03/2024");
    }
    // Un período sin filas: nada impreso y ningún mensaje.
    {
        GrabadorReportes::Guardia g;
        // Clears the messages shown before, so the empty list checked below speaks of this call
        // alone.
        dialogos().Limpiar();
        iva.GetPapelTrabajo(QDate(2024, 5, 1), QDate(2024, 5, 31), Cuentas(debito), QStringLiteral("IVA VENTAS"), false);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
}

// Checks the two fuel totals, their detail report and how the option drives both. The lines are
// built so that each exclusion rule is met by one row, which makes a wrong total point to the rule
// that failed.
TEST_P(PapelTrabajoIva, ElGasOilDeProductoresYTransportistasYSuDetalle) {
    VentasMarzo();
    // Each client qualifies in a different way: the first because a CartasPorte row names it as
    // producer, the second through its account number 1146, and the third through gross income
    // condition 8. The last has condition 1 and none of the other marks, so its 500 litres must
    // not count.
    const qint64 productor = crearCliente(ClientePrueba("PRODUCTOR").nro(500));
    const qint64 fija = crearCliente(ClientePrueba("COOPERATIVA").nro(1146));
    const qint64 transportista = crearCliente(ClientePrueba("TRANSPORTE").nro(2000).columna("IngBrutosCondicionId", 8));
    const qint64 otro = crearCliente(ClientePrueba("OTRO").nro(3000).columna("IngBrutosCondicionId", 1));
    crearFila("CartasPorte", "CartaPorteId", {{"ProductorId", productor}, {"Nro", 1}});
    struct Linea {
        const char* tipo;
        int sucursal, numero;
        qint64 cliente;
        int litros;
        const char* gravado;
        const char* interno;
        const char* estado;
        int articulo;
    };
    // Producers: 1000 - 840 + 1200 = 1360 taxed and 100 - 84 + 120 = 136 of internal tax.
    // Hauliers: only the 120 litres sold at branch 5, 480 and 48. The amounts are multiples of 4
    // per litre, so an extra row in a total is easy to identify.
    const Linea lineas[] = {
        {"FC", 5, 1, productor, 250, "1000", "100", "A", 3},       // productor
        {"FC", 16, 2, fija, 300, "1200", "120", "A", 3},           // la cuenta fija, otro punto de venta del total
        {"FC", 5, 3, productor, 150, "600", "60", "A", 3},         // menos de 200 litros
        {"NC", 5, 4, productor, 210, "840", "84", "A", 3},         // la nota resta
        {"FC", 5, 5, transportista, 120, "480", "48", "A", 3},     // transportista
        {"FC", 7, 6, transportista, 500, "2000", "200", "A", 3},   // otro punto de venta
        {"FC", 5, 7, otro, 500, "2000", "200", "A", 3},            // ni productor ni transportista
        {"FC", 5, 8, productor, 300, "1200", "120", "B", 3},       // anulada
        {"FC", 5, 9, productor, 300, "1200", "120", "A", 4},       // otro artículo
    };
    for (const Linea& x : lineas) {
        // Header and detail are joined by type, letter, branch and number, so the two rows must
        // agree in those four fields. The state and the client are in the header, the article and
        // the litres in the detail.
        crearFila("CabFac", "numero_c", {{"tipooo_c", x.tipo}, {"letraa_c", "A"}, {"sucurs_c", x.sucursal}, {"numero_c", x.numero},
                                         {"fecemi_c", QDate(2024, 3, 10)}, {"codcli_c", x.cliente}, {"estado_c", x.estado}});
        crearFila("DetFac", "numero_d", {{"tipooo_d", x.tipo}, {"letraa_d", "A"}, {"sucurs_d", x.sucursal}, {"numero_d", x.numero},
                                         {"subnum_d", 1}, {"fecemi_d", QDate(2024, 3, 10)}, {"codart_d", x.articulo}, {"cantid_d", x.litros},
                                         {"precde_d", MontoVariante("4")}, {"tgravad_d", MontoVariante(x.gravado)}, {"impint_d", MontoVariante(x.interno)}});
    }
    clsIVA iva;
    const clsIVA::TotalesGasOil t = iva.GasOilPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(t.gravadoProductores, Importe(1360));
    EXPECT_EQ(t.impIntProductores, Importe(136));
    EXPECT_EQ(t.gravadoTransportistas, Importe(480));
    EXPECT_EQ(t.impIntTransportistas, Importe(48));
    // The detail is narrower than the totals: the sale to account 1146 at branch 16 counts in the
    // 1360 but has no line here. The producer lines therefore add up to 160. The credit note
    // appears with a negative amount.
    EXPECT_EQ(FilasTexto(iva.FilasDetalleGasOil(QDate(2024, 3, 1), QDate(2024, 3, 31)), {"Grupo", "NroCtaCte", "Tipo", "Numero", "Gravado:N"}),
              (QStringList{"Facturas de GasOil de Productores de mas de 200 litros|500|FC|1|1000.00",
                           "Facturas de GasOil de Productores de mas de 200 litros|500|NC|4|-840.00",
                           "Facturas de GasOil de Transportistas de mas de 100 litros|2000|FC|5|480.00"}));

    Opciones::Activar("OpcionPapelTrabajoGasOil");
    {
        // Sí: el papel de trabajo con los cuatro totales y el detalle.
        GrabadorReportes::Guardia g;
        // The answer is queued before the call because GetPapelTrabajo asks in the middle of its
        // work whether to print the detail. A yes adds report 272 after 159; a no, as in the next
        // block, leaves 159 alone.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        iva.GetPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), QStringLiteral("IVA VENTAS"), false);
        EXPECT_EQ(NumerosVariante(g->Pedidos), (QList<int>{159, 272}));
        EXPECT_TRUE(Mostro(dialogos(), "Imprime detalle de ventas de GasOil para Ingresos Brutos"));
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(g->Pedidos[0].Valor("fldgasoilprod").value_or(QVariant()).toString(), "1,360.00");
        EXPECT_EQ(g->Pedidos[0].Valor("fldimpinttransp").value_or(QVariant()).toString(), "48.00");
        EXPECT_EQ(g->Pedidos[1].Valor("fldInicio1").value_or(QVariant()).toString(), "01/03/2024");
    }
    {
        // Los valores de la opción cambian la regla: 300 litros para productores.
        Opciones::Activar("OpcionPapelTrabajoGasOil", {{"litrosProductores", "300"}});
        // With the limit at 300 the producer's 250 and 210 litre lines drop out, and only the 300
        // litres of account 1146 remain, worth 1200. A sale exactly at the limit is therefore
        // counted.
        EXPECT_EQ(iva.GasOilPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31)).gravadoProductores, Importe(1200));
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespNo);
        iva.GetPapelTrabajo(QDate(2024, 3, 1), QDate(2024, 3, 31), Cuentas(debito), QStringLiteral("IVA VENTAS"), false);
        EXPECT_EQ(NumerosVariante(g->Pedidos), QList<int>{159});
    }
}

// ---- resumen, alícuotas y conciliación

class ResumenIva : public VariantesIva {
protected:
    void SetUp() override {
        VariantesIva::SetUp();
        // The prefix fixes which entry numbers belong to the cash section: 12000001 and 12000002
        // are in section 12, 20000001 is in section 20. AbrirRs has to come after the update for
        // the session to work with the new value.
        basConexiones::EjecutarDirecto("UPDATE Parametros SET CajaPrefijoAsiento = 12000000");
        Sistema().AbrirRs();
        // Caja (sección 12): el comprobante del usuario 1 en marzo con IVA cargado en febrero, y el
        // del usuario 2 de febrero cargado en marzo. Sección 20: una fila cargada en marzo y otra en
        // febrero.
        m1 = crearFila("MovCaja", "MovCajaId", {{"Fecha", QDate(2024, 3, 10)}, {"AsientoId", 12000001}, {"UsuarioId", 1}});
        m2 = crearFila("MovCaja", "MovCajaId", {{"Fecha", QDate(2024, 2, 20)}, {"AsientoId", 12000002}, {"UsuarioId", 2}});
        crearComprobanteIva(Fila(debito, 1, 1, QDate(2024, 2, 1)).nombre("CAJA MARZO").gravado(100, 21).asiento(12000001).movimiento(m1));
        crearComprobanteIva(Fila(credito, 1, 2, QDate(2024, 3, 10)).nombre("CAJA FEBRERO").gravado(100, Importe::DesdeTexto("10.5"))
                                .asiento(12000002).movimiento(m2).columna("Fecha", QDate(2024, 2, 20)));
        crearComprobanteIva(Fila(credito, 1, 3, QDate(2024, 3, 12)).nombre("SECCION VEINTE").gravado(200, 21).asiento(20000001));
        // Carries 63 of IVA in February and has no ledger entry. If the section 20 queries took in
        // more than the closing month, this amount would break the expected 42.
        crearComprobanteIva(Fila(credito, 1, 4, QDate(2024, 2, 12)).nombre("VEINTE FEBRERO").gravado(300, 21).asiento(20000002));
        asiento(12000001, QDate(2024, 3, 10), debito, false, "21");
        asiento(12000002, QDate(2024, 2, 20), credito, true, "10.50");
        asiento(20000001, QDate(2024, 3, 12), credito, true, "42");
    }
    // Writes the amount on one side of the entry and an explicit zero on the other. IVA on sales
    // is entered as Haber and IVA on purchases as Debe, as the calls above do.
    void asiento(qint64 nro, const QDate& fecha, qint64 cuenta, bool debe, const char* importe) {
        crearFila("Asientos", "AsientoId", {{"NroAsiento", nro}, {"Fecha", fecha}, {"CuentaContableId", cuenta},
                                            {debe ? "Debe" : "Haber", MontoVariante(importe)}, {debe ? "Haber" : "Debe", MontoVariante("0")}});
    }
    qint64 m1 = 0, m2 = 0;
};

// The first pair of amounts comes from the IVA rows and the second from the ledger, so equal
// figures in a line mean that both agree.
TEST_P(ResumenIva, ElResumenCubreElMesDeHastaUnAsientoOLaCajaPorLaFechaDelComprobante) {
    clsIVA iva;
    const QStringList columnas = {"cuenta", "IVADebito:N", "IVACredito:N", "DebitoCont:N", "CreditoCont:N"};
    struct Caso {
        const char* caso;
        QDate desde;
        qint64 seccion, asiento;
        int usuario;
        QStringList filas;
    };
    // In the first two cases the period begins in January or February, yet only March is returned,
    // because the month of the closing date decides. When an entry is given the month no longer
    // matters, but the year of the opening date does: 12000002 is found for 2024 and not for 2023.
    const Caso casos[] = {
        {"la caja: por la fecha del comprobante de caja, solo el mes de hasta", QDate(2024, 1, 1), 12, 0, 0,
         {"IVA DEBITO FISCAL|21.00|0.00|21.00|0.00"}},
        {"otra sección: por la fecha de carga", QDate(2024, 2, 1), 20, 0, 0, {"IVA CREDITO FISCAL|0.00|42.00|0.00|42.00"}},
        {"un asiento: el del año de desde, cualquiera sea el período", QDate(2024, 3, 1), 12, 12000002, 0,
         {"IVA CREDITO FISCAL|0.00|10.50|0.00|10.50"}},
        {"un asiento de otro año: nada", QDate(2023, 3, 1), 12, 12000002, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(FilasTexto(iva.FilasResumenIVA(c.desde, QDate(2024, 3, 31), c.seccion, c.asiento, c.usuario), columnas), c.filas);
    }
    {
        GrabadorReportes::Guardia g;
        iva.getResumenIVA(QDate(2024, 3, 1), QDate(2024, 3, 31), 12, 0, QStringLiteral("TESORERIA"), 0);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 168);
        EXPECT_EQ(g->Pedidos[0].Valor("fldIni2").value_or(QVariant()).toString(), "01/3/2024");
        EXPECT_EQ(g->Pedidos[0].Valor("fldfin2").value_or(QVariant()).toString(), "31/03/2024");
        EXPECT_EQ(g->Pedidos[0].Valor("FLDSeccion").value_or(QVariant()).toString(), "TESORERIA");
    }
    // Por usuario: solo sus comprobantes; uno sin comprobantes recibe el aviso y nada más.
    Opciones::Activar("OpcionConciliacionIVAPorUsuario");
    // User 1 has the March movement. User 2 has one too, but from February, so the March summary
    // is empty. User 3, used below, has no movement at all.
    EXPECT_EQ(FilasTexto(iva.FilasResumenIVA(QDate(2024, 3, 1), QDate(2024, 3, 31), 12, 0, 1), {"cuenta"}), QStringList{"IVA DEBITO FISCAL"});
    EXPECT_TRUE(FilasTexto(iva.FilasResumenIVA(QDate(2024, 3, 1), QDate(2024, 3, 31), 12, 0, 2), {"cuenta"}).isEmpty());
    {
        GrabadorReportes::Guardia g;
        // Messages from earlier calls are cleared so that the notice found below can only come
        // from this one.
        dialogos().Limpiar();
        iva.getResumenIVA(QDate(2024, 3, 1), QDate(2024, 3, 31), 12, 0, QStringLiteral("TESORERIA"), 3);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    }
}

TEST_P(ResumenIva, ElIvaPorAlicuotaLeeElMesDeDesdeDelAnioDeHastaYSumaLaCompanera) {
    clsIVA iva;
    const QStringList columnas = {"IVAInscPje:N", "Gravado:N", "IVA:N", "Total:N"};
    const QString cuentas = QStringLiteral("%1,%2").arg(debito).arg(credito);
    // Marzo de 2024 aunque desde sea de 2023.
    EXPECT_EQ(FilasTexto(iva.GetIVAporAlicuota(QDate(2023, 3, 1), QDate(2024, 3, 31), cuentas), columnas),
              (QStringList{"10.50|100.00|10.50|110.50", "21.00|200.00|42.00|242.00"}));
    // A second database is registered under this alias, and the next row is written straight into
    // it. It stays out of the main IVA table, so it can only enter a result when the query reads
    // the companion as well.
    const QString companera = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(companera, "empresa");
    ComprobanteIvaPrueba c = Fila(debito, 9, 1, QDate(2024, 3, 3)).nombre("COMPANERA").gravado(1000, 21);
    crearFila("IVA", "IvaId", c.columnas, companera);
    Opciones::Activar("CopiaCentral");
    // Sin la opción del unificado la compañera no cuenta; con ella, junta por alícuota.
    EXPECT_EQ(FilasTexto(iva.GetIVAporAlicuota(QDate(2024, 3, 1), QDate(2024, 3, 31), cuentas, true), columnas).size(), 2);
    Opciones::Activar("OpcionIVAporAlicuotaUnificado");
    // Rows of equal rate from the two databases merge into one: 200 + 1000 = 1200 taxed, 42 + 210
    // = 252 of IVA and 1452 in total. The 10.5% line does not change, since the companion has
    // nothing at that rate.
    EXPECT_EQ(FilasTexto(iva.GetIVAporAlicuota(QDate(2024, 3, 1), QDate(2024, 3, 31), cuentas, true), columnas),
              (QStringList{"10.50|100.00|10.50|110.50", "21.00|1200.00|252.00|1452.00"}));
}

TEST_P(ResumenIva, LaConciliacionSeleccionaPorSeccionAsientoPlanillasYUsuario) {
    // Three forms linked to entries of section 20: the first to an IVA row in March, the second to
    // an entry that has no IVA row, and the third to one from February. Asking for 1,2,3 must
    // therefore return only the first.
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 1}, {"planillaid_c", 1}, {"asient_c", 20000001}});
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 2}, {"planillaid_c", 2}, {"asient_c", 20000009}});
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 3}, {"planillaid_c", 3}, {"asient_c", 20000002}});
    clsIVA iva;
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    struct Caso {
        const char* caso;
        const char* opcion;
        qint64 seccion, asiento;
        int usuario;
        const char* planillas;
        QStringList filas;
    };
    // With the forms option on, a form selects entries but does not replace the other conditions.
    // Entry 20000002 is dropped for being outside the period, and asking for section 12 returns
    // nothing because the forms lead to section 20.
    const Caso casos[] = {
        {"la caja: por la fecha del comprobante de caja", nullptr, 12, 0, 0, "", {"02010101|CAJA MARZO|12000001|01/03/2024"}},
        {"otra sección: por la fecha de carga", nullptr, 20, 0, 0, "", {"01010401|SECCION VEINTE|20000001|01/03/2024"}},
        {"un asiento: el del año del período", nullptr, 12, 12000002, 0, "", {"01010401|CAJA FEBRERO|12000002|01/03/2024"}},
        {"planillas sin la opción: el período", nullptr, 20, 0, 0, "1,2,3", {"01010401|SECCION VEINTE|20000001|01/03/2024"}},
        {"planillas: sus asientos dentro del período", "OpcionConciliacionIVAPorPlanilla", 20, 0, 0, "1,2,3",
         {"01010401|SECCION VEINTE|20000001|01/03/2024"}},
        {"planillas sin facturas de la sección: nada", "OpcionConciliacionIVAPorPlanilla", 12, 0, 0, "1,2", {}},
        {"el usuario de la caja", "OpcionConciliacionIVAPorUsuario", 12, 0, 1, "", {"02010101|CAJA MARZO|12000001|01/03/2024"}},
        {"un usuario sin comprobantes: nada", "OpcionConciliacionIVAPorUsuario", 12, 0, 3, "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Options are global to the run, so each case starts from none and activates at most its
        // own.
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QString::fromLatin1(c.opcion));
        EXPECT_EQ(FilasTexto(iva.FilasConciliacionIVA(desde, hasta, c.seccion, c.asiento, c.usuario, QString::fromLatin1(c.planillas)),
                             {"cuenta", "Cliente", "nroasiento", "dtedesde"}),
                  c.filas);
    }
    Opciones::Limpiar();
    // The totals variant gives one line per account with the account name, in place of one line
    // per document.
    EXPECT_EQ(FilasTexto(iva.getConciliacionIVATotales(desde, hasta, 20, 0, QStringLiteral("VEINTE"), 0), {"cuenta", "NomCta", "Gravado:N", "IVAInsc:N"}),
              QStringList{"01010401|IVA CREDITO FISCAL|200.00|42.00"});

    // Por el registro de la conciliación, como la pide la ventana.
    Opciones::Activar("OpcionConciliacionIVAPorPlanilla");
    // The register receives a single request object, which the rest of the test reuses by changing
    // one or two fields at a time. What is not touched, such as the period, remains from the
    // previous step.
    basConciliacion::Pedido p;
    p.desde = desde;
    p.hasta = hasta;
    p.seccion = 20;
    p.nombreSeccion = QStringLiteral("VEINTE");
    p.planillas = QStringLiteral("1,2");
    {
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(basConciliacion::Correr(basConciliacion::ConciliacionIVA, p));
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 252);
        EXPECT_TRUE(g->Pedidos[0].Preview);
        EXPECT_EQ(g->Pedidos[0].Valor("fldInicio").value_or(QVariant()).toString(), "01/03/2024");
        EXPECT_EQ(g->Pedidos[0].Valor("FLDSeccion").value_or(QVariant()).toString(), "VEINTE");
        // A fixed date and time is expected here, so the test relies on the fixture holding the
        // clock at that instant.
        EXPECT_EQ(g->Pedidos[0].Valor("fldfecha").value_or(QVariant()).toString(), "15/03/2024 10:30:00");
    }
    p.planillas = QStringLiteral("1) or (1=1");
    {
        GrabadorReportes::Guardia g;
        // Written as try and catch because the text of the error is checked too, not only its
        // type. ADD_FAILURE marks the case in which the call returns normally. The empty request
        // list afterwards shows that the refusal comes before anything is printed.
        try {
            basConciliacion::Correr(basConciliacion::ConciliacionIVA, p);
            ADD_FAILURE() << "la lista de planillas se aceptó";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Description, "Los números de planilla deben ser números enteros separados por comas");
        }
        EXPECT_TRUE(g->Pedidos.empty());
    }
    // Sin filas: ni reporte ni mensaje; el usuario sin comprobantes, el aviso.
    p.planillas.clear();
    p.seccion = 16;
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        // Two different empty results are compared. A section without rows ends in silence, while
        // a user without movements, once the user option is on, gets a notice. Neither prints a
        // report.
        basConciliacion::Correr(basConciliacion::ConciliacionIVA, p);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(dialogos().Mostrados().empty());
        Opciones::Activar("OpcionConciliacionIVAPorUsuario");
        p.seccion = 12;
        p.usuario = 3;
        basConciliacion::Correr(basConciliacion::ConciliacionIVA, p);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    }
}

// Compares the exported text of each design with a stored file named after the report number. A
// change in a design, a query or the sample rows shows up here. Purchases and sales are loaded
// together and stay apart because they use different accounts.
TEST_P(PapelTrabajoIva, LosDisenosDeLasVariantesYDelPapelDeTrabajo) {
    ComprasMarzo();
    VentasMarzo();
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    // fldfin has to remain the last pair: the lists for the branch book and for the totals-only
    // book copy this one and overwrite its last element.
    const std::vector<std::pair<QString, QVariant>> libro = {
        {"FldPeriodo", "marzo-2024"}, {"FldFolio", 7},          {"lbltit", "LIBRO IVA COMPRAS"}, {"fldRubrica", "00000012"},
        {"fldInicio", "01/03/2024"},  {"fldfecha", "15/03/2024"}, {"fldNroLibro", 3},             {"fldfin", 0}};
    // Runs the general book for one account over the same month, so the four designs of that book
    // share a query and differ only in the account they print.
    auto general = [&](qint64 cuenta) {
        clsIVA::PedidoLibro p;
        p.dteDesde = desde;
        p.dtehasta = hasta;
        p.lngCtaContableId = Cuentas(cuenta);
        return clsIVA().FilasLibroIVA(p);
    };
    // In these designs the printed period comes from two fields of their own, added here, while
    // fldfin keeps the 0 it has in the common list.
    std::vector<std::pair<QString, QVariant>> general250 = libro;
    general250.emplace_back("fldInicio250", "01/03/2024");
    general250.emplace_back("fldfin250", "31/03/2024");
    clsIVA iva;
    struct Caso {
        int numero;
        Recordset filas;
        std::vector<std::pair<QString, QVariant>> campos;
    };
    std::vector<std::pair<QString, QVariant>> sucursal = libro;
    sucursal.back() = {"fldfin", "31/03/2024"};
    // The fuel amounts are given as ready-made text and not computed, because what is being
    // checked is where the design places them.
    const std::vector<std::pair<QString, QVariant>> papel = {{"FldInicio", "01/03/2024"}, {"FldFin", "31/03/2024"}, {"FldTitulo", "IVA VENTAS"},
                                                             {"fldgasoilprod", "1,360.00"}, {"fldimpintprod", "136.00"},
                                                             {"fldgasoiltransp", "480.00"}, {"fldimpinttransp", "48.00"}};
    const Caso casos[] = {
        {259, iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), 0, false), libro},
        {275, iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), 0, true), libro},
        {253, iva.FilasLibroIVASucursal(desde, hasta, Cuentas(credito)), sucursal},
        {261, general(debito), general250},
        {265, general(credito), general250},
        {266, general(credito), general250},
        {267, general(debito), general250},
        {159, iva.FilasPapelTrabajo(desde, hasta, Cuentas(debito), false), papel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(ExportadoTxt(carpeta(), c.numero, c.filas, c.campos),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/vat/esperados/%1.txt").arg(c.numero)));
    }
    // Solo totales: el libro por provincia sin renglones, con los totales de cada provincia.
    std::vector<std::pair<QString, QVariant>> totales = libro;
    // With 1 in fldfin design 259 hides the document lines but still prints the totals of each
    // province. The number of the first invoice must therefore be missing while the name Santa Fe
    // is present.
    totales.back() = {"fldfin", 1};
    const QStringList conTotales = ExportadoTxt(carpeta(), 259, iva.FilasLibroIVAProvincia(desde, hasta, Cuentas(credito), 0, false), totales);
    EXPECT_FALSE(conTotales.join('\n').contains("A 0003-00000001"));
    EXPECT_TRUE(conTotales.join('\n').contains("Santa Fe"));
}

TEST_P(ResumenIva, LosDisenosDelResumenDeLaConciliacionYDelGasOil) {
    clsIVA iva;
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    EXPECT_EQ(ExportadoTxt(carpeta(), 168, iva.FilasResumenIVA(desde, hasta, 20, 0, 0),
                               {{"fldIni2", "01/3/2024"}, {"fldfin2", "31/03/2024"}, {"fldfecha", "15/03/2024 10:30:00"}, {"FLDSeccion", "VEINTE"}}),
              PruebaReportes::TextoEsperado("tests/vat/esperados/168.txt"));
    EXPECT_EQ(ExportadoTxt(carpeta(), 252, iva.FilasConciliacionIVA(desde, hasta, 12, 0, 0, QString()),
                               {{"fldInicio", "01/03/2024"}, {"fldfin", "31/03/2024"}, {"fldfecha", "15/03/2024 10:30:00"}, {"FLDSeccion", "TESORERIA"}}),
              PruebaReportes::TextoEsperado("tests/vat/esperados/252.txt"));
    const qint64 productor = crearCliente(ClientePrueba("PRODUCTOR").nro(500));
    crearFila("CartasPorte", "CartaPorteId", {{"ProductorId", productor}, {"Nro", 1}});
    // A producer sale of 250 litres and a credit note of 210, both above the limit of 200, so the
    // detail has one positive and one negative line under the same heading.
    for (const auto& [tipo, numero, litros, gravado] : std::vector<std::tuple<const char*, int, int, const char*>>{{"FC", 1, 250, "1000"}, {"NC", 2, 210, "840"}}) {
        crearFila("CabFac", "numero_c", {{"tipooo_c", tipo}, {"letraa_c", "A"}, {"sucurs_c", 5}, {"numero_c", numero}, {"fecemi_c", QDate(2024, 3, 10)},
                                         {"codcli_c", productor}, {"estado_c", "A"}});
        crearFila("DetFac", "numero_d", {{"tipooo_d", tipo}, {"letraa_d", "A"}, {"sucurs_d", 5}, {"numero_d", numero}, {"subnum_d", 1},
                                         {"fecemi_d", QDate(2024, 3, 10)}, {"codart_d", 3}, {"cantid_d", litros}, {"precde_d", MontoVariante("4")},
                                         {"tgravad_d", MontoVariante(gravado)}, {"impint_d", MontoVariante("10")}});
    }
    EXPECT_EQ(ExportadoTxt(carpeta(), 272, iva.FilasDetalleGasOil(desde, hasta), {{"fldInicio1", "01/03/2024"}, {"fldFin2", "31/03/2024"}}),
              PruebaReportes::TextoEsperado("tests/vat/esperados/272.txt"));
}

} // namespace

// The bodies written with TEST_P run only for suites that are instantiated. The derived fixtures
// do not inherit the tests of their base, so each of the three needs its own line, and a new
// fixture would need another.
ERP_INSTANCIAR_MOTORES(VariantesIva);
ERP_INSTANCIAR_MOTORES(PapelTrabajoIva);
ERP_INSTANCIAR_MOTORES(ResumenIva);
