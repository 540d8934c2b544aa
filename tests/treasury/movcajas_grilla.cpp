// La grilla de detalle de "Caja y Bancos" más allá de la liga: las búsquedas por tecla, las reglas de
// kilos y cotización, la carga de un comprobante de IVA en renglones y los cargadores de cheques.
#include "movcajas_prueba.h"
#include "ledger/FrmSufijos.h"
#include <QTimer>
#include "ledger/VentanasDeCaja.h"
#include "treasury/basGrillaCaja.h"
#include <QPushButton>

using namespace PantallaPrueba;

// ---- la carga del IVA, sin ventana

TEST(CeldasIvaCaja, TablaDeLadosFilasYSignos) {
    using basGrillaCaja::CeldaIva;
    using basGrillaCaja::ValoresIva;
    const auto I = [](const char* t) { return Importe::DesdeTexto(QLatin1String(t)); };
    const int D = basGrillaCaja::ColDebe, H = basGrillaCaja::ColHaber;
    struct Caso {
        const char* nombre;
        ValoresIva v;
        bool lineaUnoAlHaber;
        std::vector<CeldaIva> esperadas;
    };
    ValoresIva comun;
    comun.IVAInsc = I("21");
    comun.Gravado = I("100");
    ValoresIva cSinIva;
    cSinIva.Letra = QStringLiteral("C");
    cSinIva.Gravado = I("100");
    cSinIva.RGanancias = I("5");
    ValoresIva bSinIva = cSinIva;
    bSinIva.Letra = QStringLiteral("B");
    ValoresIva percepcion = comun;
    percepcion.PercepIB = I("-7");
    ValoresIva diferencial = comun;
    diferencial.IVADif = I("10.5");
    diferencial.BaseDiferencial = I("50");
    const Caso casos[] = {
        {"renglón 1 al haber: IVA y base al debe", comun, true, {{2, D, I("21")}, {3, D, I("100")}}},
        {"renglón 1 al debe: IVA y base al haber", comun, false, {{2, H, I("21")}, {3, H, I("100")}}},
        {"C sin IVA: la fila de la cuenta de IVA queda vacía", cSinIva, false, {{3, D, I("5")}, {4, H, I("100")}}},
        {"B sin IVA: empieza en la fila de la cuenta", bSinIva, false, {{2, D, I("5")}, {3, H, I("100")}}},
        {"percepción negativa al haber (lado debe)", percepcion, true, {{2, D, I("21")}, {3, H, I("7")}, {4, D, I("100")}}},
        {"percepción negativa al haber (lado haber)", percepcion, false, {{2, H, I("21")}, {3, H, I("7")}, {4, H, I("100")}}},
        {"IVA diferencial: cuenta de arriba y base con la diferencial", diferencial, true,
         {{2, D, I("21")}, {3, D, I("10.5"), true}, {4, D, I("150")}}},
    };
    for (const Caso& c : casos) {
        const auto celdas = basGrillaCaja::CeldasIva(c.v, c.lineaUnoAlHaber, 2, [](int, int) { return Importe(); });
        EXPECT_EQ(celdas, c.esperadas) << c.nombre;
    }
    // Sin base, el IVA diferencial suma su base a lo que la celda ya tenía.
    ValoresIva soloDif;
    soloDif.IVADif = I("10");
    soloDif.BaseDiferencial = I("-40");
    const auto celdas = basGrillaCaja::CeldasIva(soloDif, false, 5, [](int f, int c) {
        return f == 6 && c == basGrillaCaja::ColHaber ? Importe::DesdeTexto(QStringLiteral("-60")) : Importe();
    });
    EXPECT_EQ(celdas, (std::vector<CeldaIva>{{5, H, I("10"), true}, {6, H, I("100")}}));
}

namespace {

struct ItemCheque {
    const char* importe;
    qint64 cuenta = 0;     // cuentacontableid (propios, cupones)
    qint64 cartera = 0;    // CtaCarteraId (cartera)
    int estado = 1;
    const char* nro = "1";
};

Recordset Cheques(const std::vector<ItemCheque>& items) {
    Recordset rs = Recordset::Nuevo();
    const auto campo = [&](const char* nombre, int tipo) {
        InfoCampo i;
        i.Name = QLatin1String(nombre);
        i.Type = tipo;
        i.DefinedSize = 20;
        rs.AgregarCampo(i);
    };
    campo("IMPORTE", Ado::adCurrency);
    campo("Fvto", Ado::adDBTimeStamp);
    campo("nroCheque", Ado::adVarWChar);
    campo("bancoId", Ado::adVarWChar);
    campo("cuentacontableid", Ado::adInteger);
    campo("CtaCarteraId", Ado::adInteger);
    campo("carterachequeestadoid", Ado::adInteger);
    for (const auto& it : items) {
        rs.AddNew();
        rs(QStringLiteral("IMPORTE")) = QVariant::fromValue(Importe::DesdeTexto(QLatin1String(it.importe)));
        rs(QStringLiteral("Fvto")) = QDateTime(QDate(2024, 4, 10), QTime(0, 0));
        rs(QStringLiteral("nroCheque")) = QLatin1String(it.nro);
        rs(QStringLiteral("bancoId")) = QStringLiteral("011");
        rs(QStringLiteral("cuentacontableid")) = it.cuenta == 0 ? QVariant() : QVariant(it.cuenta);
        rs(QStringLiteral("CtaCarteraId")) = it.cartera == 0 ? QVariant() : QVariant(it.cartera);
        rs(QStringLiteral("carterachequeestadoid")) = it.estado;
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

class GrillaCaja : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010301", "VALORES A DEPOSITAR").caja("0020"),
                                       CuentaPrueba("01010302", "VALORES EN GARANTIA").caja("0021"),
                                       CuentaPrueba("01010303", "CHEQUES RECHAZADOS").caja("0022"),
                                       CuentaPrueba("01010103", "BANCO PROVINCIA").trabajaCon("BCO").caja("0003")});
        aDepositar = ids[0];
        garantia = ids[1];
        rechazados = ids[2];
        provincia = ids[3];
        parametro(QStringLiteral("CajaValoresADepositar"), aDepositar);
        parametro(QStringLiteral("CajaValoresEnGarantia"), garantia);
        parametro(QStringLiteral("CajaChequesRechazados"), rechazados);
        crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
        crearCodigoDetalle(149, "99", "CHEQUES PROPIOS");
    }
    /// Un comprobante nuevo de ese tipo en una ventana recién abierta (la anterior se descarta).
    FrmMovCajas* Nuevo(int tipo) {
        for (QMdiSubWindow* sub : menu->Area()->subWindowList()) delete sub;
        QApplication::processEvents();
        FrmMovCajas* w = Abrir();
        if (!w) return nullptr;
        ElegirTipo(w, tipo);
        return w;
    }
    /// Los renglones visibles con cuenta: (cuenta, código de detalle, debe, haber) de la grilla y del renglón.
    struct Linea {
        qint64 cuenta;
        QVariant codDetalle;
        QString debe, haber;
        bool operator==(const Linea&) const = default;
    };
    static std::vector<Linea> Visibles(FrmMovCajas* w) {
        std::vector<Linea> l;
        Grilla* g = w->FgrData();
        for (int f = 1; f < g->Rows(); ++f) {
            if (g->RowHeight(f) == 0 || g->RowData(f).toLongLong() == 0) continue;
            l.push_back({w->Caja()->CamposA(f, "CuentaContableId").toLongLong(), w->Caja()->CamposA(f, "CodDetalleId"),
                         g->TextMatrix(f, 5), g->TextMatrix(f, 6)});
        }
        return l;
    }
    /// Los renglones del comprobante (los que se grabarían).
    static int Renglones(FrmMovCajas* w) {
        int n = 0;
        for (int f = 1; f < w->FgrData()->Rows(); ++f)
            if (!w->Caja()->CamposA(f, "CuentaContableId").isNull()) ++n;
        return n;
    }
    qint64 aDepositar = 0, garantia = 0, rechazados = 0, provincia = 0;
};

TEST_P(GrillaCaja, CargadoresDejanUnSoloJuegoEnLaCuentaYElLadoDeSuTabla) {
    FrmMovCajas* w = Nuevo(basMovCajas::Recibo);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Tipo(), basMovCajas::Recibo);
    // Cheques recibidos dos veces: queda la segunda carga, en garantía por el estado del primero.
    w->CargarCheques(Cheques({{"100", 0, 0, 11, "A1"}, {"200", 0, 0, 1, "A2"}}));
    w->CargarCheques(Cheques({{"300", 0, 0, 11, "B1"}}));
    EXPECT_EQ(Visibles(w), (std::vector<Linea>{{garantia, 150LL, "300.00", ""}}));
    EXPECT_EQ(Renglones(w), 1);
    const int filaCheque = 3;   // debajo de las dos filas ocultas de la primera carga
    EXPECT_EQ(w->FgrData()->TextMatrix(filaCheque, 4), "88");
    EXPECT_EQ(w->Caja()->CamposA(filaCheque, "NroCheque").toString(), "B1");
    EXPECT_EQ(w->Caja()->CamposA(filaCheque, "BancoId").toString(), "011");
    EXPECT_EQ(w->Caja()->CamposA(filaCheque, "Fvto").toDate(), QDate(2024, 4, 10));

    // Cheques propios en un recibo: al debe. El renglón que el usuario escribió en el mismo banco queda
    // al recargar con menos ítems; los de la carga anterior salen todos.
    FrmMovCajas* r = Nuevo(basMovCajas::Recibo);
    ASSERT_NE(r, nullptr);
    r->CargarChequesPropios(Cheques({{"10", banco}, {"20", provincia}, {"30", banco}}));
    Grilla* g = r->FgrData();
    const int filaUsuario = 4;
    r->FgrData()->SetTextMatrix(filaUsuario, 6, "55");
    // La cuenta la pone la búsqueda: aquí como la escribiría.
    g->SetTextMatrix(filaUsuario, 1, "01010102");
    g->SetRowData(filaUsuario, banco);
    r->Caja()->SetCamposA(filaUsuario, "CuentaContableId", banco);
    r->CargarChequesPropios(Cheques({{"40", banco}}));
    EXPECT_EQ(Visibles(r), (std::vector<Linea>{{banco, QVariant(), "", "55.00"}, {banco, 149LL, "40.00", ""}}));
    EXPECT_EQ(Renglones(r), 2);
}

TEST_P(GrillaCaja, TablaDeCuentasLadosYTiposDeCadaCargador) {
    struct Caso {
        const char* nombre;
        int tipo;
        std::function<void(FrmMovCajas*)> cargar;
        std::function<std::vector<Linea>()> esperadas;
        QVariant fvto;   // el vencimiento del primer renglón
    } casos[] = {
        {"cartera sin cuenta de cartera: a depositar, al haber", basMovCajas::OrdenDePago,
         [](FrmMovCajas* w) { w->CargarChequesCartera(Cheques({{"150", 0, 0}})); },
         [&] { return std::vector<Linea>{{aDepositar, 150LL, "", "150.00"}}; }, QDate(2024, 4, 10)},
        {"cartera con su cuenta", basMovCajas::OrdenDePago,
         [&](FrmMovCajas* w) { w->CargarChequesCartera(Cheques({{"150", 0, garantia}})); },
         [&] { return std::vector<Linea>{{garantia, 150LL, "", "150.00"}}; }, QDate(2024, 4, 10)},
        {"propios en una orden de pago: al haber", basMovCajas::OrdenDePago,
         [&](FrmMovCajas* w) { w->CargarChequesPropios(Cheques({{"70", provincia}})); },
         [&] { return std::vector<Linea>{{provincia, 149LL, "", "70.00"}}; }, QDate(2024, 4, 10)},
        {"rechazados: al haber, sin vencimiento ni código", basMovCajas::OrdenDePago,
         [](FrmMovCajas* w) { w->CargarChequesRechazados(Cheques({{"80"}})); },
         [&] { return std::vector<Linea>{{rechazados, QVariant(), "", "80.00"}}; }, QVariant()},
        {"recibidos con la cartera de valores a depositar: al debe", basMovCajas::Recibo,
         [](FrmMovCajas* w) {
             Opciones::Activar("InstCarteraValoresADepositar");
             w->CargarCheques(Cheques({{"90"}}));
             Opciones::Limpiar();
         },
         [&] { return std::vector<Linea>{{aDepositar, 150LL, "90.00", ""}}; }, QDate(2024, 4, 10)},
        {"recibidos en una orden de pago: fuera de sus tipos", basMovCajas::OrdenDePago,
         [](FrmMovCajas* w) { w->CargarCheques(Cheques({{"90"}})); }, [] { return std::vector<Linea>{}; }, QVariant()},
        {"cartera en un recibo: fuera de sus tipos", basMovCajas::Recibo,
         [](FrmMovCajas* w) { w->CargarChequesCartera(Cheques({{"90"}})); }, [] { return std::vector<Linea>{}; }, QVariant()},
    };
    for (const auto& c : casos) {
        FrmMovCajas* w = Nuevo(c.tipo);
        ASSERT_NE(w, nullptr);
        c.cargar(w);
        EXPECT_EQ(Visibles(w), c.esperadas()) << c.nombre;
        const QVariant fvto = w->Caja()->CamposA(1, "Fvto");
        EXPECT_EQ(fvto.isNull() ? QVariant() : QVariant(fvto.toDate()), c.fvto) << c.nombre;
    }
}

TEST_P(GrillaCaja, UnaTeclaEnUnaColumnaDeBusquedaAbreLaBusquedaYLlenaElRenglon) {
    FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData();
    const auto tecla = [&](int fila, int col, char t, int elegir) {
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(col);
        const BusquedaVista v = ContestarBusqueda(elegir, [&] { QTest::keyClick(g, t); });
        Activar(w);
        return v;
    };
    // Código de detalle: el código, su id, su nombre en el detalle; la tecla no queda en la celda.
    BusquedaVista v = tecla(2, 4, '8', -1);
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(g->TextMatrix(2, 4), "88");
    EXPECT_EQ(g->TextMatrix(2, 3), "150");
    EXPECT_EQ(g->TextMatrix(2, 11), "CHEQUES DE TERCEROS");
    EXPECT_EQ(w->Caja()->CamposA(2, "CodDetalleId").toLongLong(), 150);
    EXPECT_EQ(w->Caja()->CamposA(2, "Detalle").toString(), "CHEQUES DE TERCEROS");

    // Cuenta por nombre: columnas 0 a 2, el dato de la fila y la cuenta del renglón.
    v = tecla(3, 2, 'V', -1);
    ASSERT_TRUE(v.abrio);
    const qint64 elegida = w->Caja()->CamposA(3, "CuentaContableId").toLongLong();
    ASSERT_NE(elegida, 0);
    EXPECT_EQ(g->RowData(3).toLongLong(), elegida);
    EXPECT_FALSE(g->TextMatrix(3, 1).isEmpty());
    EXPECT_FALSE(g->TextMatrix(3, 2).startsWith(QLatin1Char('V')) && g->TextMatrix(3, 2).size() == 1);

    // Una búsqueda cancelada deja la fila como estaba.
    v = tecla(4, 1, '0', 0);
    EXPECT_TRUE(w->Caja()->CamposA(4, "CuentaContableId").isNull());
    EXPECT_TRUE(g->TextMatrix(4, 1).isEmpty());

    // Parte: su nombre y la cuenta de su categoría.
    const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    v = tecla(5, 7, 'P', -1);
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(g->TextMatrix(5, 7), "PEREZ JUAN");
    EXPECT_EQ(w->Caja()->CamposA(5, "Clienteid").toLongLong(), perez);
    EXPECT_EQ(w->Caja()->CamposA(5, "CuentaContableId").toLongLong(), deudores);
    EXPECT_EQ(g->TextMatrix(5, 1), "01010201");
}

// Con los asientos de fábrica, una cuenta de egresos ("E") o de ingresos ("Q") elegida en la grilla
// abre la carga de sufijos de su sección (1 o 2) sobre el renglón elegido; sin la opción no se abre.
TEST_P(GrillaCaja, UnaCuentaDeResultadoAbreLaCargaDeSufijosConLosAsientosDeFabrica) {
    crearCuenta(CuentaPrueba("05010109", "ZETA EGRESOS").columna("Tipo", "E"));
    crearCuenta(CuentaPrueba("04010109", "YACARE INGRESOS").columna("Tipo", "Q"));
    const struct {
        const char* nombre;
        bool opcion;
        char tecla;
        int seccion;   // 0: no se abre
    } casos[] = {{"egresos", true, 'Z', 1}, {"ingresos", true, 'Y', 2}, {"sin la opción", false, 'Z', 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar("InstAsientosFabrica");
        FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
        ASSERT_NE(w, nullptr);
        Grilla* g = w->FgrData();
        int seccion = 0, renglon = 0;
        QTimer mirar;
        mirar.setInterval(5);
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            if (auto* s = qobject_cast<FrmSufijos*>(QApplication::activeModalWidget()); s && s->isVisible()) {
                mirar.stop();
                seccion = s->intSeccion;
                renglon = w->RenglonParaSufijos().renglon;
                s->reject();
            }
        });
        mirar.start();
        g->setFocus();
        g->SetRow(3);
        g->SetCol(2);
        const BusquedaVista v = ContestarBusqueda(-1, [&] { QTest::keyClick(g, c.tecla); });
        mirar.stop();
        ASSERT_TRUE(v.abrio);
        EXPECT_EQ(seccion, c.seccion);
        if (c.seccion) {
            EXPECT_EQ(renglon, 3);
        }
    }
    Opciones::Limpiar();
}

TEST_P(GrillaCaja, KilosDelLadoEquivocadoYCotizacionPorKilo) {
    FrmMovCajas* w = Nuevo(basMovCajas::Minuta);
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData();
    // Renglón con haber: los kilos al debe no entran.
    TipearCelda(g, 1, 6, "300");
    TipearCelda(g, 1, 8, "15");
    EXPECT_TRUE(Mostro(dialogos(), "Se ha ingresado un valor en el haber. Los kilos deben ir en la columana haberesp"));
    EXPECT_TRUE(Importe::Desde(w->Caja()->CamposA(1, "DebeEsp")).EsCero());
    EXPECT_TRUE(g->TextMatrix(1, 8).isEmpty());

    // Renglón con código de detalle: 20 kilos a 50 son 1,000.00 al debe; la cotización queda propuesta.
    g->SetTextMatrix(2, 3, "150");
    dialogos().ResponderEntrada("50");
    TipearCelda(g, 2, 8, "20");
    EXPECT_EQ(g->TextMatrix(2, 5), "1,000.00");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(2, "Debe")), Importe(1000));
    EXPECT_EQ(w->TxtCotizacion()->text(), "50");
    EXPECT_EQ(w->Txt(1)->text(), "700.00");

    // Una respuesta que no es número deja el importe.
    dialogos().ResponderEntrada("abc");
    TipearCelda(g, 2, 8, "30");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(2, "Debe")), Importe(1000));
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(2, "DebeEsp")), Importe(30));
}

// El debe, el haber y los kilos son columnas de cifras: tecla por tecla con la edición común, la celda se
// lee entera al dejarla ("1.234,56" y "1,234.56" son 1,234.56) y lo que no cabe se dice y no llega al
// renglón. Antes "1.234" (un punto solo es el decimal) dejaba 1.234 en el debe de un importe de dos
// decimales, que se veía 1.23, y "5,1234567" kilos entraban redondeados a 5.1235 sin un aviso.
TEST_P(GrillaCaja, LosImportesYLosKilosSeLeenEnterosConLaEdicionComun) {
    FrmMovCajas* w = Nuevo(basMovCajas::Minuta);
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData();
    for (int col : {5, 6, 8, 9}) EXPECT_TRUE(g->ColumnaDeCifras(col)) << col;
    ASSERT_TRUE(TipearEnCelda(*g, 1, 5, QStringLiteral("1.234,56")));
    EXPECT_EQ(g->TextMatrix(1, 5), "1,234.56");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(1, "Debe")).Texto(4), "1234.5600");
    ASSERT_TRUE(TipearEnCelda(*g, 2, 6, QStringLiteral("1,234.56")));
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(2, "Haber")).Texto(4), "1234.5600");
    for (const char* teclas : {"1.234", "12345678901234567890"}) {
        SCOPED_TRACE(teclas);
        dialogos().Limpiar();
        ASSERT_TRUE(TipearEnCelda(*g, 1, 5, QString::fromLatin1(teclas)));
        EXPECT_EQ(g->TextMatrix(1, 5), "1,234.56");
        EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(1, "Debe")).Texto(4), "1234.5600");
        EXPECT_EQ(dialogos().Textos().size(), 1) << dialogos().Textos().join('\n').toStdString();
    }
    dialogos().Limpiar();
    ASSERT_TRUE(TipearEnCelda(*g, 3, 9, QStringLiteral("5,1234567")));
    EXPECT_TRUE(Importe::Desde(w->Caja()->CamposA(3, "HaberEsp")).EsCero());
    EXPECT_TRUE(Mostro(dialogos(), "no entra en el cuadro")) << dialogos().Textos().join('\n').toStdString();
    ASSERT_TRUE(TipearEnCelda(*g, 3, 9, QStringLiteral("5,1234")));
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(3, "HaberEsp")).Texto(4), "5.1234");
}

TEST_P(GrillaCaja, CostosSoloEnCuentasDeResultadoYUnidadesConLotes) {
    using basConexiones::EjecutarDirecto;
    EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (1, 'TAMBO', 0)");
    EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (2, 'FEEDLOT', 0)");
    EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (5, 'LOTE NORTE', 1, 0)");
    EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (6, 'LOTE VIEJO', 2, 1)");
    Opciones::Limpiar();
    Opciones::Activar("InstContabilidadCostos");
    Opciones::Activar("InstAsientosFabrica");
    FrmMovCajas* w = Nuevo(basMovCajas::Minuta);
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData();
    Grilla* costos = w->FgrCostos();
    ASSERT_TRUE(costos->isVisibleTo(w));
    const struct {
        const char* nombre;
        qint64 cuenta;
        const char* unidad;
        const char* mensaje;   // vacío: la unidad queda y la lista de lotes es la de la unidad
    } casos[] = {
        {"cuenta patrimonial", caja, "TAMBO(1)", "No se puede asignar un costo as una cuenta patrimonial"},
        {"sin cuenta", 0, "TAMBO(1)", "No se puede asignar un costo as una cuenta patrimonial"},
        {"unidad sin lotes activos", ventas, "FEEDLOT(2)", "No se han definido lotes para esta unidad"},
        {"unidad con lotes", ventas, "TAMBO(1)", ""},
    };
    int fila = 1;
    for (const auto& c : casos) {
        dialogos().Limpiar();
        if (c.cuenta != 0) {
            g->SetRowData(fila, c.cuenta);
            g->SetTextMatrix(fila, 1, c.cuenta == caja ? "01010101" : "04010101");
        }
        costos->SetTextMatrix(fila, 0, c.unidad);
        if (*c.mensaje) {
            EXPECT_TRUE(Mostro(dialogos(), c.mensaje)) << c.nombre;
            EXPECT_TRUE(costos->TextMatrix(fila, 0).isEmpty()) << c.nombre;
        } else {
            EXPECT_TRUE(dialogos().Mostrados().empty()) << c.nombre;
            EXPECT_EQ(costos->TextMatrix(fila, 0), c.unidad);
            EXPECT_EQ(costos->ColComboList(1), "LOTE NORTE(5)|");
        }
        ++fila;
    }

    // El reparto de fábrica de un renglón sigue a su importe.
    FilaSufijos reparto;
    reparto.renglon = 4;
    reparto.debe = "10.00";
    reparto.haber = "0";
    w->AgregarFilaSufijos(reparto);
    Grilla* fabrica = w->FlexFabrica();
    ASSERT_EQ(fabrica->Rows(), 2);
    TipearCelda(g, 4, 5, "250");
    EXPECT_EQ(fabrica->TextMatrix(1, 16), "250.00");
    EXPECT_EQ(fabrica->TextMatrix(1, 17), "0");
    TipearCelda(g, 4, 5, "0");
    TipearCelda(g, 4, 6, "75");
    EXPECT_EQ(fabrica->TextMatrix(1, 16), "0");
    EXPECT_EQ(fabrica->TextMatrix(1, 17), "75.00");
    Opciones::Limpiar();
}

ERP_INSTANCIAR_MOTORES(GrillaCaja);

// La ventana de IVA de la prueba: anota lo que recibe y da los importes que se le fijan.
class IvaDePrueba : public QWidget, public IFrmIVA {
public:
    IvaDePrueba() { base_ = new QLineEdit(this); }
    void nuevo() override { llamadas << QStringLiteral("nuevo"); }
    void CargarDatos(qint64 clienteId, qint64 cuenta, const Importe& monto, const QString& letra, const QString& pv,
                     const QString& nro, const QString& alic, int tipo, const QDate& ddjj, const QDate& fecha, double) override {
        llamadas << QStringLiteral("CargarDatos %1 %2 %3 %4 %5 %6 %7 %8 %9")
                        .arg(clienteId).arg(cuenta).arg(Formato::Numero(monto), letra, pv, nro, alic).arg(tipo)
                        .arg(ddjj.toString("dd/MM/yyyy") + " " + fecha.toString("dd/MM/yyyy"));
    }
    void CargarDatosGasto(const QString& nombre, qint64 cuenta, const Importe& monto, const QString& letra, const QString& pv,
                          const QString& nro, const QString& alic, int tipo, const QDate& fecha, const QDate& ddjj) override {
        llamadas << QStringLiteral("CargarDatosGasto %1 %2 %3 %4 %5 %6 %7 %8 %9")
                        .arg(nombre).arg(cuenta).arg(Formato::Numero(monto), letra, pv, nro, alic).arg(tipo)
                        .arg(ddjj.toString("dd/MM/yyyy") + " " + fecha.toString("dd/MM/yyyy"));
    }
    QVariant Campos(const QString& c) const override { return campos.value(c); }
    QLineEdit* Txta(int) override { return base_; }
    static inline QStringList llamadas;
    static inline QVariantMap campos;
private:
    QLineEdit* base_;
};

class SeguimientosCaja : public GrillaCaja {
protected:
    void SetUp() override {
        GrillaCaja::SetUp();
        ivaCuenta = crearCuenta(CuentaPrueba("01010401", "IVA CREDITO FISCAL").trabajaCon("IVA").caja("0030"));
        IvaDePrueba::llamadas.clear();
        IvaDePrueba::campos.clear();
    }
    /// Una tecla en la celda y, en la búsqueda, la fila cuyo texto contiene `elegir`.
    void Elegir(FrmMovCajas* w, int fila, int col, char tecla, const QString& elegir) {
        Grilla* g = w->FgrData();
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(col);
        AlAbrir<Ayudas_Gral>([elegir](Ayudas_Gral& v) {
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
        Activar(w);
    }
    qint64 ivaCuenta = 0;
    EntradaTemporal<Registro::FabricaVentana> iva{Registro::Ventanas(), QStringLiteral("FrmIVA"), [] { return new IvaDePrueba; }};
    EntradaTemporal<Registro::FabricaVentana> busqueda{Registro::Ventanas(), QStringLiteral("FrmChequesBusqueda"),
                                                       [] { return new QWidget; }};
    EntradaTemporal<Registro::FabricaVentana> propios{Registro::Ventanas(), QStringLiteral("FrmChequesPropios"),
                                                      [] { return new QWidget; }};
};

TEST_P(SeguimientosCaja, LaCuentaElegidaAbreSuVentanaYElIvaVuelveEnRenglones) {
    FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
    ASSERT_NE(w, nullptr);
    TxtBuscar(w, 1)->setText("FERRETERIA SUR");
    w->Txt(13)->setText("A");
    w->Txt(3)->setText("0001");
    w->Txt(11)->setText("00001234");
    w->Txt(10)->setText("21");
    Grilla* g = w->FgrData();
    TipearCelda(g, 1, 6, "121");

    // Sin parte: CargarDatosGasto con el nombre escrito.
    Elegir(w, 2, 1, '0', "IVA CREDITO FISCAL");
    ASSERT_EQ(IvaDePrueba::llamadas.size(), 1);
    EXPECT_TRUE(IvaDePrueba::llamadas.at(0).startsWith(QStringLiteral("CargarDatosGasto FERRETERIA SUR %1 121.00 A 0001 00001234 21 0 15/03/2024 ").arg(ivaCuenta)))
        << IvaDePrueba::llamadas.at(0).toStdString();
    EXPECT_EQ(w->Caja()->CamposA(2, "CuentaContableId").toLongLong(), ivaCuenta);
    // Una segunda cuenta de IVA pregunta; No deja la ventana como estaba y la cuenta en el renglón.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Elegir(w, 5, 1, '0', "IVA CREDITO FISCAL");
    EXPECT_TRUE(Mostro(dialogos(), "Carga un nuevo registro de IVA?"));
    EXPECT_EQ(IvaDePrueba::llamadas.size(), 1);
    EXPECT_EQ(w->Caja()->CamposA(5, "CuentaContableId").toLongLong(), ivaCuenta);

    // "Aceptar" de la ventana: IVA y base al debe (el renglón 1 es un haber), desde la fila actual.
    IvaDePrueba::campos = {{"IVAInsc", QVariant::fromValue(Importe(21))}, {"Gravado", QVariant::fromValue(Importe(100))},
                           {"Letra", "A"}};
    g->SetRow(2);
    w->CargarIva(Importe(), Importe(), false, false, Importe());
    EXPECT_EQ(g->TextMatrix(2, 5), "21.00");
    EXPECT_EQ(g->TextMatrix(3, 5), "100.00");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(3, "Debe")), Importe(100));
    // Se quita uno de varios registros: nada se escribe. Se cancela el único: la ventana se olvida.
    IvaDePrueba::campos["IVAInsc"] = QVariant::fromValue(Importe(99));
    w->CargarIva(Importe(), Importe(), true, false, Importe());
    EXPECT_EQ(g->TextMatrix(2, 5), "21.00");
    ASSERT_NE(w->frmIVA.data(), nullptr);
    w->CargarIva(Importe(), Importe(), true, true, Importe());
    EXPECT_EQ(w->frmIVA.data(), nullptr);
    EXPECT_EQ(g->TextMatrix(3, 5), "100.00");

    // La cuenta de cheques rechazados abre la elección de cartera con "REC".
    Elegir(w, 6, 1, '0', "CHEQUES RECHAZADOS");
    ASSERT_NE(w->VentanaCheques("FrmChequesBusqueda"), nullptr);
    EXPECT_EQ(w->VentanaCheques("FrmChequesBusqueda")->property("Tag").toString(), "REC");
}

TEST_P(SeguimientosCaja, LaBaseDelIvaDiferencialSeLeeEnteraConSuComaDecimal) {
    // La base de la segunda alícuota (Txta(0)) se suma a la celda de la base: la del registro o la que
    // el usuario escribió. "150,50" es 150.50 en los dos lados (antes la coma se sacaba: 15050).
    const struct {
        const char* celda;      // lo tipeado en el Debe de la fila de la base (vacío: ninguno)
        const char* gravado;    // el gravado del registro (vacío: ninguno)
        const char* base;       // Txta(0)
        const char* esperado;   // la celda de la base después de cargar; vacío: no se carga nada
    } casos[] = {
        {"150,50", "", "20,25", "170.75"},
        {"", "100", "150,50", "250.50"},
        {"1,234.50", "", "1.234,50", "2,469.00"},
        {"150,50", "", "12abc", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
        ASSERT_NE(w, nullptr);
        Grilla* g = w->FgrData();
        TipearCelda(g, 1, 6, "1000");
        if (*c.celda) {
            TipearCelda(g, 4, 5, QString::fromUtf8(c.celda));
            // La celda muestra lo que tomó, con su formato, como toda celda de importe.
            EXPECT_EQ(g->TextMatrix(4, 5), Formato::Numero(Formato::LeerCifra(QString::fromUtf8(c.celda)).valor));
        }
        auto* iva = new IvaDePrueba;
        iva->setParent(w);
        w->frmIVA = iva;
        IvaDePrueba::campos = {{"IVAInsc", QVariant::fromValue(Importe(21))}, {"IVADif", QVariant::fromValue(Importe(10))}, {"Letra", "A"}};
        if (*c.gravado) IvaDePrueba::campos["Gravado"] = QVariant::fromValue(Formato::LeerCifra(QString::fromUtf8(c.gravado)).valor);
        iva->Txta(0)->setText(QString::fromUtf8(c.base));
        const QString antes = g->TextMatrix(4, 5);
        dialogos().Limpiar();
        g->SetRow(2);
        w->CargarIva(Importe(), Importe(), false, false, Importe());
        if (*c.esperado) {
            EXPECT_EQ(g->TextMatrix(2, 5), "21.00");
            EXPECT_EQ(g->TextMatrix(4, 5), QString::fromUtf8(c.esperado));
            EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(4, "Debe")), Formato::LeerCifra(QString::fromUtf8(c.esperado)).valor);
        } else {
            EXPECT_TRUE(Mostro(dialogos(), Formato::LeerCifra(QString::fromUtf8(c.base)).Aviso("El Gravado Otra Alicuota")));
            EXPECT_EQ(g->TextMatrix(4, 5), antes);
            EXPECT_TRUE(g->TextMatrix(2, 5).isEmpty());
        }
    }
}

TEST_P(SeguimientosCaja, UnBancoPorSuImputacionEnUnReciboPreguntaPorChequesPropios) {
    const struct {
        int tipo, col;
        const char* elegir;
        bool pregunta;
    } casos[] = {
        {basMovCajas::Recibo, 0, "BANCO NACION", true},
        {basMovCajas::Recibo, 1, "BANCO NACION", false},
        {basMovCajas::OrdenDePago, 0, "BANCO NACION", false},
    };
    for (const auto& c : casos) {
        FrmMovCajas* w = Nuevo(c.tipo);
        ASSERT_NE(w, nullptr);
        dialogos().Limpiar();
        if (c.pregunta) dialogos().ResponderMensaje(Dialogos::RespNo);
        Elegir(w, 1, c.col, '0', c.elegir);
        EXPECT_EQ(w->Caja()->CamposA(1, "CuentaContableId").toLongLong(), banco) << c.col;
        EXPECT_EQ(Mostro(dialogos(), "Carga un cheque propio?"), c.pregunta) << c.tipo << " " << c.col;
    }
}

TEST_P(SeguimientosCaja, UnaCuentaRestringidaPideLaClaveDelSupervisor) {
    crearCuenta(CuentaPrueba("02010101", "CUENTA RESTRINGIDA").columna("CuentaContableId", 200).caja("0040"));
    basConexiones::EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass, seccionid) "
                                   "VALUES ('JEFE', 1, 'A', 'S', ?, 1)",
                                   {basFunciones::HashClave("clave")});
    Opciones::Limpiar();
    Opciones::Activar("InstClaveCuentasRestringidas");
    FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData();
    // Una clave equivocada deja el renglón como estaba.
    dialogos().ResponderEntrada("otra");
    Elegir(w, 1, 2, 'C', "CUENTA RESTRINGIDA");
    EXPECT_TRUE(w->Caja()->CamposA(1, "CuentaContableId").isNull());
    EXPECT_TRUE(g->TextMatrix(1, 2).isEmpty());
    EXPECT_EQ(g->RowData(1).toLongLong(), 0);
    dialogos().ResponderEntrada("clave");
    Elegir(w, 1, 2, 'C', "CUENTA RESTRINGIDA");
    EXPECT_EQ(w->Caja()->CamposA(1, "CuentaContableId").toLongLong(), 200);
    EXPECT_EQ(g->TextMatrix(1, 2), "CUENTA RESTRINGIDA");
    // Una cuenta cualquiera no pide nada.
    Elegir(w, 2, 2, 'C', "CAJA");
    EXPECT_EQ(w->Caja()->CamposA(2, "CuentaContableId").toLongLong(), caja);
    Opciones::Limpiar();
}

// Las cartas de porte de la prueba: anota lo que se le fija.
class FletesDePrueba : public QWidget, public IFrmFTransporteOrigen {
public:
    void camioneroid(qint64 id) override { llamadas << QStringLiteral("camioneroid %1").arg(id); }
    void cereal(const QString& c) override { llamadas << QStringLiteral("cereal ") + c; }
    void FechaPago(const QDate& f) override { llamadas << QStringLiteral("FechaPago ") + f.toString("dd/MM/yyyy"); }
    void SoloPendientes() override { llamadas << QStringLiteral("SoloPendientes"); }
    void Factura(const QString& t) override { llamadas << QStringLiteral("Factura ") + t; }
    static inline QStringList llamadas;
};

TEST_P(SeguimientosCaja, UnaCuentaDeCerealPreguntaPorCartasDePorteYLasPrepara) {
    crearCuenta(CuentaPrueba("05010101", "FLETES SOJA").trabajaCon("FSOJA").caja("0050"));
    EntradaTemporal<Registro::FabricaVentana> fletes{Registro::Ventanas(), QStringLiteral("FrmFTransporteOrigen"),
                                                     [] { return new FletesDePrueba; }};
    const struct {
        int col;
        QStringList esperadas;
    } casos[] = {
        {0, {"camioneroid 0", "cereal FSOJA", "FechaPago 15/03/2024", "SoloPendientes", "Factura A 0001-00001234"}},
        {1, {"camioneroid 0", "cereal FSOJA"}},
    };
    for (const auto& c : casos) {
        FrmMovCajas* w = Nuevo(basMovCajas::OrdenDePago);
        ASSERT_NE(w, nullptr);
        w->Txt(13)->setText("A");
        w->Txt(3)->setText("0001");
        w->Txt(11)->setText("00001234");
        FletesDePrueba::llamadas.clear();
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        Elegir(w, 1, c.col, '0', "FLETES SOJA");
        EXPECT_TRUE(Mostro(dialogos(), "Aplica cartas de porte al comprobante?")) << c.col;
        EXPECT_EQ(FletesDePrueba::llamadas, c.esperadas) << c.col;
    }
}

ERP_INSTANCIAR_MOTORES(SeguimientosCaja);

} // namespace
