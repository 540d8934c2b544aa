// Los resúmenes y las listas de cartas de porte: la consulta armada (filtros y órdenes), las cuentas
// del resumen ampliado, el saldo inicial de las unidades de almacenamiento, las transferencias de
// un contrato y lo impreso por cada diseño, comparado con el texto escrito a mano.
#include "cartas_listados_prueba.h"
#include "grain/ConsultaResumenCP.h"
#include "grain/clsCtaCteKg.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"

namespace {

using PantallaPrueba::Mostro;
using ConsultaResumenCP::ArgumentosCP;

// ---- la consulta del resumen, sin base

struct CasoOrdenCP {
    const char* nombre;
    std::function<void(ArgumentosCP&)> pedir;
    const char* orden;     // el final de la consulta
    int alta;
};

// Several orders can be requested at once but the SQL uses one. The cases show number or class
// before date, date before remitente comercial, and remitente comercial before transport and
// mermas. Alta follows another rule: with nro = 1 and ordenFecha the SQL sorts by number, yet alta
// is 3, the value of the date order.
TEST(ConsultaResumenCartas, ElPrimerOrdenQueValeGanaYAltaQuedaConElUltimo) {
    // Common ending of the orders under test. The card id comes last so that two cards with the
    // same prefix and number still have a fixed order.
    const QString nro = QStringLiteral("CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    const std::vector<CasoOrdenCP> casos{
        {"por número y por fecha", [](ArgumentosCP& a) { a.nro = 1; a.ordenFecha = true; }, " ORDER BY %1", 3},
        {"por clase", [](ArgumentosCP& a) { a.nro = 2; a.transporte = true; }, " ORDER BY CartasPorte.TipoCartaPorte, %1", 2},
        {"por fecha de descarga", [](ArgumentosCP& a) { a.ordenFecha = true; a.fDescarga = true; a.remCom = true; },
         " ORDER BY CartasPorte.FDescarga, %1", 3},
        {"remitente comercial antes que transporte", [](ArgumentosCP& a) { a.remCom = true; a.transporte = true; a.mermas = true; },
         " ORDER BY COALESCE(Esp.Nombre, ''), COALESCE(RC.Nombre, ''), TRIM(COALESCE(Cam.ChasisDominio, '')) || '-' || "
         "TRIM(COALESCE(Cam.AcopladoDominio, '')), COALESCE(Proc.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1",
         0},
        {"mermas", [](ArgumentosCP& a) { a.mermas = true; }, " ORDER BY COALESCE(Esp.Nombre, ''), COALESCE(Productor.NroCtaCte, 0), CartasPorte.FEmision, %1", 0},
        {"ninguno", [](ArgumentosCP&) {}, " ORDER BY COALESCE(Esp.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1", 0},
        {"el completo no ordena por transporte", [](ArgumentosCP& a) { a.completo = true; a.transporte = true; },
         " ORDER BY COALESCE(Esp.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1", 0}};
    for (const CasoOrdenCP& caso : casos) {
        // A new object for each case, so that flags set by one lambda do not reach the next.
        ArgumentosCP a;
        a.desde = QDate(2024, 3, 1);
        a.hasta = QDate(2024, 3, 31);
        caso.pedir(a);
        const QString sql = ConsultaResumenCP::ResumenCP(a).sql;
        // endsWith also proves that nothing follows the order. The SQL is added to the failure
        // message because a bare false would not show which order was produced.
        EXPECT_TRUE(sql.endsWith(QString::fromLatin1(caso.orden).arg(nro))) << caso.nombre << "\n" << sql.toStdString();
        // AltaResumenCP receives just nro and ordenFecha, so the other flags of a case cannot
        // change its result. That is why the cases sorted by remitente comercial or mermas expect
        // 0.
        EXPECT_EQ(ConsultaResumenCP::AltaResumenCP(a.nro, a.ordenFecha), caso.alta) << caso.nombre;
    }
}

// The query uses positional placeholders, so the order of the conditions and the order of the
// bound values must agree. The test checks both lists separately; a condition moved without its
// value would bind it to the wrong column.
TEST(ConsultaResumenCartas, LosFiltrosVanEnSuOrdenConSusValoresLigados) {
    ArgumentosCP a;
    a.desde = QDate(2024, 3, 1);
    a.hasta = QDate(2024, 3, 31);
    // Sin filtros: solo el período.
    ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenCP(a);
    // The two values are the ends of the period. Filters left at zero or empty add neither a
    // condition nor a value.
    EXPECT_EQ(c.valores.size(), 2);
    EXPECT_FALSE(c.sql.contains(QStringLiteral("TipoCartaPorte IN")));

    // Entradas: el productor, las clases de entrada y el origen por su campo.
    a.entradas = 1;
    a.comprador = 7;
    a.contrato = 9;
    a.cereal = 2;
    a.cosecha = QStringLiteral("2023/2024");
    a.planta = 4;
    a.origen = 5;
    a.no6 = true;
    c = ConsultaResumenCP::ResumenCP(a);
    // Cuts the text at WHERE, because the same column names can appear earlier in the field list
    // or the joins and would give false matches.
    const QString donde = c.sql.mid(c.sql.indexOf(QStringLiteral(" WHERE ")));
    const QStringList enOrden{QStringLiteral("CartasPorte.ProductorId = ?"), QStringLiteral("CartasPorte.FEmision >= ?"),
                              QStringLiteral("Contratos.ContratoId = ?"),    QStringLiteral("Contratos.ONCCAEspecieId = ?"),
                              QStringLiteral("IN (4, 6, 1, 2, 91, 81)"),     QStringLiteral("CartasPorte.Cosecha = ?"),
                              QStringLiteral("CartasPorte.PlantaId = ?"),    QStringLiteral("CartasPorte.ProcedCampoId = ?"),
                              QStringLiteral("TipoCartaPorte <> 6")};
    qsizetype desde = 0;
    for (const QString& parte : enOrden) {
        // Each search starts where the previous fragment was found, so a fragment placed too early
        // is not found and gives -1. After a miss, desde keeps its last good position and the rest
        // are still checked.
        const qsizetype en = donde.indexOf(parte, desde);
        EXPECT_GT(en, -1) << parte.toStdString() << " falta o está fuera de orden";
        desde = en < 0 ? desde : en;
    }
    // The period is half open: hasta = 31/03 becomes less than 01/04 at 00:00, so cards issued at
    // any hour of the last day are included. The list of classes and the exclusion of class 6 are
    // written into the SQL as literals and bind nothing.
    EXPECT_EQ(c.valores, (QVariantList{7, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 9, 2,
                                       QStringLiteral("2023/2024"), 4, 5}));

    // Salidas: el comprador, las clases de salida a otros que la empresa y el origen por su provincia.
    a.entradas = 2;
    c = ConsultaResumenCP::ResumenCP(a);
    EXPECT_TRUE(c.sql.contains(QStringLiteral("CartasPorte.CompradorId = ?")));
    EXPECT_TRUE(c.sql.contains(QStringLiteral("IN (4, 6, 5, 90, 80, 1) AND Clientes.NroCtaCte <> 99999")));
    EXPECT_TRUE(c.sql.contains(QStringLiteral("ProcLoc.ONCCAProvinciaId = ?")));
    // El completo no mira el destinatario de las salidas.
    a.completo = true;
    EXPECT_FALSE(ConsultaResumenCP::ResumenCP(a).sql.contains(QStringLiteral("Clientes.NroCtaCte <> 99999")));
}

// ---- con la base

class ListadosCartas : public PruebaListadosCartas {};

// Asks for everything in March with both number and date order, so it also checks in the printed
// values what the query tests check in the SQL.
TEST_P(ListadosCartas, ElResumenAmpliadoCuentaLasAnuladasYLasDemas) {
    const std::vector<PedidoReporte> p = Pedidos([] {
        ClsCartasPorte().GetResumenCP(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 0, true, QStringLiteral("2023/2024"),
                                      QStringLiteral("TODAS LAS CARTAS"), 1, 0, 0, false, true, false, false, false, 0, 0, 0, 0, false, true);
    });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 18);
    // March has four cards: 348 is cancelled and the other three are counted apart, so the two
    // counters add up to the number of rows.
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCPAnul")).toLongLong(), 1);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCP")).toLongLong(), 3);
    // Number and date order were both requested, which gives 3, as in the first case of the order
    // table.
    EXPECT_EQ(Valor(p[0], QStringLiteral("Alta")).toInt(), 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("label348")).toString(), QStringLiteral("MIC DTA"));
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCosecha")).toString(), QStringLiteral("2023/2024"));
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldSalidas")).toString(), QStringLiteral("TODAS LAS CARTAS"));
    // Sacado a mano de los datos: el remitente de la 346 es el intermediario de la empresa; la 347 de la
    // empresa sin intermediario ni productor no lo tiene.
    EXPECT_EQ(FilasTexto(p[0].Filas, {"Nro", "Fecha", "Remitente", "Transportista", "Destino", "NroEstablecimiento", "PesoNetocarga:N", "Kilos:N"}),
              (QStringList{"0001-00000345|12/03/2024|GOMEZ JUAN|20-TRANSPORTES DEL SUR|PUERTO|12345|30200.00|30000.00",
                           "0001-00000346|14/03/2024|CANJE SRL|20-TRANSPORTES DEL SUR|PUERTO|12345|28200.00|28000.00",
                           "0001-00000347|13/03/2024||20-TRANSPORTES DEL SUR|PUERTO|12345|20200.00|20000.00",
                           "0001-00000348|14/03/2024|ANULADO|20-TRANSPORTES DEL SUR|PUERTO|12345|200.00|0.00"}));
    EXPECT_EQ(Exportado(p[0]), Esperado(18, Exportado(p[0])));

    // Por número, aunque también se pidió por fecha.
    Recordset filas = p[0].Filas;
    QStringList numeros;
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) numeros << filas.Valor(QStringLiteral("Nro")).toString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0001-00000345"), QStringLiteral("0001-00000346"), QStringLiteral("0001-00000347"),
                                    QStringLiteral("0001-00000348")}));
}

// The counters and the rows deliberately disagree: 3 + 1 cards are counted, but three rows are
// printed because the card with a producer movement is removed afterwards.
TEST_P(ListadosCartas, ElCompletoSinFichaCuentaAntesDeFiltrar) {
    // La 345 tiene su movimiento de productor (la ficha): con blnNoFicha no sale, pero cuenta.
    crearMovimientoProductor(MovimientoProductorPrueba(productor, 1, a, QDate(2024, 3, 12)).debe(30000));
    const std::vector<PedidoReporte> p = Pedidos([] {
        ClsCartasPorte().GetResumenCPCompleto(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 0, true, QString(), QString(), 1, 0, 0, true,
                                              false, false, false, 0, 0, 0, 0);
    });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 44);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCP")).toLongLong(), 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCPAnul")).toLongLong(), 1);
    Recordset f = p[0].Filas;
    QStringList numeros;
    for (f.MoveFirst(); !f.Eof(); f.MoveNext()) numeros << f.Valor(QStringLiteral("Nro")).toString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0001-00000346"), QStringLiteral("0001-00000347"), QStringLiteral("0001-00000348")}));
}

TEST_P(ListadosCartas, LosResumenesImpresos) {
    // Cada resumen con su texto escrito y, sacado a mano de los datos, lo principal de sus filas: las
    // entradas de marzo son la 345 (30.000 kg del productor), la 346 (28.000 de la empresa por cuenta del
    // intermediario) y la anulada 348 (0 kg); la salida 347 lleva 20.000.
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    // Runs one print and returns its single request after checking the design number. If nothing
    // was printed it returns an empty request, so the comparisons that follow fail without reading
    // past the end of the vector.
    const auto uno = [&](int numero, const std::function<void()>& imprimir) {
        const std::vector<PedidoReporte> p = Pedidos(imprimir);
        EXPECT_EQ(p.size(), 1u);
        if (p.empty()) return PedidoReporte();
        EXPECT_EQ(p[0].Numero, numero);
        return p[0];
    };
    // Three flags choose the design: all false gives 14, ampliado with remCom gives 55, and
    // ampliado with mermas gives 86. The call is restricted to entries, so the exit 347 is in none
    // of them.
    const auto resumen = [&](bool ampliado, bool remCom, bool mermas) {
        // Captures by value because the lambda is returned and runs later, when the parameters of
        // the outer one no longer exist.
        return [=] {
            ClsCartasPorte().GetResumenCP(desde, hasta, 0, 0, 0, 1, ampliado, QString(), QStringLiteral("ENTRADAS"), 0, 0, 0, false, false, false,
                                          remCom, false, 0, 0, 0, 0, mermas, false);
        };
    };
    const QStringList entradas{"0001-00000345|12/03/2024|GOMEZ JUAN|30200.00|30000.00|30000.00",
                               "0001-00000346|14/03/2024|CANJE SRL|28200.00|28000.00|28000.00",
                               "0001-00000348|14/03/2024|ANULADO|200.00|0.00|0.00"};
    const QStringList columnas{"Nro", "Fecha", "Remitente", "PesoNetocarga:N", "PesoNetoDescarga:N", "Kilos:N"};
    // Design 14 lists the three entries in date order. The two cards of 14/03 fall back on the
    // number, 346 before 348.
    PedidoReporte p = uno(14, resumen(false, false, false));
    EXPECT_EQ(FilasTexto(p.Filas, columnas), entradas);
    EXPECT_EQ(Formato::Texto(Valor(p, QStringLiteral("FLDDESDE1"))), QStringLiteral("01/03/2024"));
    EXPECT_EQ(Formato::Texto(Valor(p, QStringLiteral("FLDFIN2"))), QStringLiteral("31/03/2024"));
    QStringList t = Exportado(p);
    EXPECT_EQ(t, Esperado(14, t));
    p = uno(55, resumen(true, true, false));
    EXPECT_EQ(FilasTexto(p.Filas, {"Nro", "Transportista", "Camion", "chofer", "Procedencia", "Kilos:N"}),
              (QStringList{"0001-00000345|20-TRANSPORTES DEL SUR|AE512RT-AF100ZZ|RIVAS HECTOR|LA ESPERANZA|30000.00",
                           "0001-00000346|20-TRANSPORTES DEL SUR|AE512RT-AF100ZZ|RIVAS HECTOR|LA ESPERANZA|28000.00",
                           "0001-00000348|20-TRANSPORTES DEL SUR|AE512RT-AF100ZZ|RIVAS HECTOR|LA ESPERANZA|0.00"}));
    // With entries alone the counters are 2 and 1: cards 345 and 346, plus the cancelled 348.
    EXPECT_EQ(QStringList({Valor(p, QStringLiteral("fldCP")).toString(), Valor(p, QStringLiteral("fldCPAnul")).toString(),
                           Valor(p, QStringLiteral("fldSalidas")).toString()}),
              QStringList({"2", "1", "ENTRADAS"}));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(55, t));
    // The mermas report asks whether to print a summary, so the answer must be ready before the
    // call. Sí is what leaves Alta at 1.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    p = uno(86, resumen(true, false, true));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Imprime resumido")));
    EXPECT_EQ(Valor(p, QStringLiteral("Alta")).toInt(), 1);
    // Por productor: las dos sin productor primero.
    EXPECT_EQ(FilasTexto(p.Filas, {"Nro", "Humedadpje:N", "Humedadkg:N", "Zarandeokg:N", "TotalMermas:N", "Kilos:N"}),
              (QStringList{"0001-00000346|14.50|120.00|80.00|200.00|28000.00", "0001-00000348|14.50|120.00|80.00|200.00|0.00",
                           "0001-00000345|14.50|120.00|80.00|200.00|30000.00"}));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(86, t));
    // The complete report names the parties differently from the extended one: card 346 keeps the
    // company as Remitente and shows the intermediary in CtaOrden1 with its account in front,
    // 70-CANJE SRL. Entries and exits are both requested, so 347 is back.
    p = uno(44, [&] {
        ClsCartasPorte().GetResumenCPCompleto(desde, hasta, 0, 0, 2, 0, false, QStringLiteral("2023/2024"), QString(), 1, 0, 0, false, false,
                                              false, false, 0, 0, 0, 0);
    });
    EXPECT_EQ(FilasTexto(p.Filas, {"Nro", "Remitente", "CtaOrden1", "Productor", "Comprador", "CTG", "Kilos:N"}),
              (QStringList{"0001-00000345|GOMEZ JUAN||3-GOMEZ JUAN|ACOPIO NORTE SA|10100200300|30000.00",
                           "0001-00000346|COOPERATIVA PRUEBA|70-CANJE SRL||ACOPIO NORTE SA|10100200300|28000.00",
                           "0001-00000347|COOPERATIVA PRUEBA|||ACOPIO NORTE SA|10100200300|20000.00",
                           "0001-00000348|ANULADO|||ANULADO|10100200300|0.00"}));
    EXPECT_EQ(Valor(p, QStringLiteral("fldCosecha")).toString(), QStringLiteral("2023/2024"));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(44, t));
    // Sorted by the name shown, not by number: ANULADO, CANJE, COOPERATIVA, GOMEZ. The cancelled
    // card is therefore first although its number is the highest.
    p = uno(16, [&] { ClsCartasPorte().GetResumenProductor(desde, hasta, 0, 2, 0); });
    // La 347 de la empresa sin intermediario va con el nombre de la empresa.
    EXPECT_EQ(FilasTexto(p.Filas, {"Remitente", "Nro", "Fecha", "ChoferNombre", "Contrato", "Kilos:N"}),
              (QStringList{"ANULADO|0001-00000348|14/03/2024|RIVAS HECTOR|C-15|0.00", "CANJE SRL|0001-00000346|14/03/2024|RIVAS HECTOR|C-15|28000.00",
                           "COOPERATIVA PRUEBA|0001-00000347|13/03/2024|RIVAS HECTOR|C-15|20000.00",
                           "GOMEZ JUAN|0001-00000345|12/03/2024|RIVAS HECTOR|C-15|30000.00"}));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(16, t));
    p = uno(45, [&] { ClsCartasPorte().GetResumenTranporte(desde, hasta, 0, 0, 0, true, 0); });
    // Las tres con kilos: 78 toneladas, 26 por carta.
    EXPECT_EQ(FilasTexto(p.Filas, {"Transportista", "ChasisDominio", "ChoferNombre", "Cantidad", "kilos:N", "KgProm:N", "Monto:N"}),
              QStringList{"TRANSPORTES DEL SUR|AE512RT|RIVAS HECTOR|3|78.00|26.00|0.00"});
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(45, t));
    // Written after report 45 on purpose of order: that report expects no amount, and 17 needs one
    // card with a rate. Cards 346 and 348 are left without one.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET Tarifa = 12.5, KMRecorrer = 120, NroVale = 5101 WHERE CartaPorteId = ?", {a});
    p = uno(17, [&] { ClsCartasPorte().GetResumenTranporte(desde, hasta, transportista, 2, camion, false, 1); });
    // 30.000 kg a 12,50 la tonelada: 375; sin tarifa, 0.
    EXPECT_EQ(FilasTexto(p.Filas, {"Nro", "NroVale", "Origen", "destino", "KM", "kilos:N", "tarifa:N", "Importe:N"}),
              (QStringList{"0001-00000345|5101|CASILDA|ROSARIO|120|30000.00|12.50|375.00", "0001-00000346||CASILDA|ROSARIO||28000.00||0.00",
                           "0001-00000348||CASILDA|ROSARIO||0.00||0.00"}));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(17, t));
    // Report 39 selects by this mark, so card a is the one row expected.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET paleo = 1 WHERE CartaPorteId = ?", {a});
    p = uno(39, [&] { ClsCartasPorte().GetResumenPaleo(desde, hasta, 0); });
    EXPECT_EQ(FilasTexto(p.Filas, {"FEmision", "Nro", "Cereal", "PesoNetoDescarga:N"}), QStringList{"12/03/2024|0001-00000345|MAIZ|30000.00"});
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(39, t));

    // Un período sin cartas no imprime nada.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([] { ClsCartasPorte().GetResumenPaleo(QDate(2025, 1, 1), QDate(2025, 1, 31), 0); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay registros para mostrar")));
}

TEST_P(ListadosCartas, ElProductorDeLaEmpresaEsElPrimerIntermediario) {
    // La 346 es de la empresa por cuenta del intermediario: sale con su nombre y con su filtro.
    ClsCartasPorte cp;
    // The filter receives the intermediary's id, and card 346 matches through its intermediary and
    // not through its remitente, which is the company.
    const std::vector<PedidoReporte> p = Pedidos([&] { cp.GetResumenProductor(QDate(2024, 3, 1), QDate(2024, 3, 31), intermediario, 0, 0); });
    ASSERT_EQ(p.size(), 1u);
    Recordset f = p[0].Filas;
    ASSERT_EQ(f.RecordCount(), 1);
    f.MoveFirst();
    EXPECT_EQ(f.Valor(QStringLiteral("Remitente")).toString(), QStringLiteral("CANJE SRL"));
    // Con el productor certificado, la cuenta de la empresa pide las suyas sin intermediario.
    Opciones::Activar(QStringLiteral("InstProductorCertificado"));
    // Makes the company the producer of card 347, which has no intermediary. Card 346 also belongs
    // to the company, but its intermediary keeps it out, so one row is expected.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ProductorId = ? WHERE CartaPorteId = ?", {empresa, c});
    const std::vector<PedidoReporte> q = Pedidos([&] { cp.GetResumenProductor(QDate(2024, 3, 1), QDate(2024, 3, 31), empresa, 0, 1); });
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].Filas.RecordCount(), 1);
}

// Prints the same three movements twice, first with a period after them and then with the period
// that holds them, to separate the opening balance from the detail.
TEST_P(ListadosCartas, LaUnidadDeAlmacenamientoMuestraSuSaldoInicialSinMovimientosDelPeriodo) {
    const qint64 pl = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", planta}, {"Nombre", "PLANTA PUERTO"}});
    basConexiones::EjecutarDirecto("INSERT INTO UnidadesAlmacenamiento (UnidadAlmacenamientoId, Nombre, PlantaId) VALUES (3, 'SILO 3', ?)", {pl});
    // Two entries and one exit. The cancelled 348 is not linked to the unit, so it plays no part
    // in the balance.
    basConexiones::EjecutarDirecto("INSERT INTO UAMovimientos (UnidadAlmacenamientoId, CartaPorteId) VALUES (3, ?), (3, ?), (3, ?)", {a, b, c});
    // Abril: todo es saldo inicial (30.000 + 28.000 - 20.000).
    const std::vector<PedidoReporte> p = Pedidos([] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 0, 0); });
    ASSERT_EQ(p.size(), 1u);
    Recordset f = p[0].Filas;
    ASSERT_EQ(f.RecordCount(), 1);
    f.MoveFirst();
    EXPECT_EQ(f.Valor(QStringLiteral("Tipo")).toString(), QStringLiteral("Saldo Inicial"));
    // Entries add and exits subtract: 30000 + 28000 - 20000 = 38000.
    EXPECT_EQ(Importe::Desde(f.Valor(QStringLiteral("Saldo"))), Importe(38000));
    // The opening row carries the day before the period starts, so for 01/04 it is 31/03.
    EXPECT_EQ(f.Valor(QStringLiteral("FEmision")).toDateTime().date(), QDate(2024, 3, 31));
    // Marzo: los tres movimientos, sin saldo anterior.
    const std::vector<PedidoReporte> marzo = Pedidos([] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 3, 1), QDate(2024, 3, 31), 2, 0, 3); });
    ASSERT_EQ(marzo.size(), 1u);
    EXPECT_EQ(marzo[0].Numero, 629);
    // Rows go by date, so the exit 347 of 13/03 falls between the two entries. Entries fill
    // Movimientos and exits Movimientos1. Saldo is 0.00 on all three: it holds the opening
    // balance, not a running total.
    EXPECT_EQ(FilasTexto(marzo[0].Filas, {"Planta", "Unidad", "FEmision", "Tipo", "nro", "Movimientos:N", "Movimientos1:N", "Saldo:N"}),
              (QStringList{"PLANTA PUERTO|SILO 3|12/03/2024|CP Entrada|1-345|30000.00|0.00|0.00",
                           "PLANTA PUERTO|SILO 3|13/03/2024|CP Salida|1-347|0.00|20000.00|0.00",
                           "PLANTA PUERTO|SILO 3|14/03/2024|CP Entrada|1-346|28000.00|0.00|0.00"}));
    const QStringList t = Exportado(marzo[0]);
    EXPECT_EQ(t, Esperado(629, t));
    // Una planta que nunca tuvo movimientos no muestra nada ni avisa.
    dialogos().Limpiar();
    // pl + 1 is an id that this test did not create. The result is silent, unlike the empty period
    // of report 39, which does show a notice.
    EXPECT_TRUE(Pedidos([&] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, pl + 1, 0); }).empty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(ListadosCartas, LasTransferenciasDeUnContratoYLasListas) {
    const qint64 otro = crearContrato(ContratoPrueba("C-22", comprador, 2).corredor(corredor).cosecha("2023/2024"));
    // The delivery of card a has to be in the contract's account before part of it is transferred:
    // 10000 go to the other contract and 20000 stay.
    crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 12)).entrega(30000, 1, 345, a));
    clsCtaCteKg().GrabarTransferencias({{QDate(2024, 3, 15), contrato, otro, Importe(10000), Importe(20000), a}}, contrato, otro);
    ClsCartasPorte cp;
    // Sin fecha (01/01/1900) y por el contrato de la carta.
    Recordset r = cp.getConsultaAplicaciones(0, QDate(1900, 1, 1), QDate(1900, 1, 1), 2, QStringLiteral("2023/2024"), contrato);
    ASSERT_EQ(r.RecordCount(), 1);
    r.MoveFirst();
    EXPECT_EQ(r.Valor(QStringLiteral("Origen")).toString(), QStringLiteral("C-15"));
    EXPECT_EQ(r.Valor(QStringLiteral("Destino")).toString(), QStringLiteral("C-22"));
    EXPECT_EQ(Importe::Desde(r.Valor(QStringLiteral("KilosTransferidos"))), Importe(10000));
    EXPECT_FALSE(cp.UltimaConsultaResumen().contains(QStringLiteral("T.Fecha >=")));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // With real dates the period does apply: the transfer is from 15/03 and April finds none. The
    // check that no dialog was shown comes before this call because this one does show a notice.
    EXPECT_EQ(cp.getConsultaAplicaciones(0, QDate(2024, 4, 1), QDate(2024, 4, 30), 0, QString(), 0).RecordCount(), 0);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay transferencias realizadas para esta consulta")));

    // Las listas de partes: sin repetir, por nombre.
    const auto nombres = [](Recordset r) {
        QStringList n;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) n << r.Valor(QStringLiteral("Nombre")).toString();
        return n;
    };
    // All the cards share the same carrier, so a list that repeated names would have more than one
    // entry here.
    EXPECT_EQ(nombres(cp.GetTransportes()), QStringList{QStringLiteral("TRANSPORTES DEL SUR")});
    EXPECT_EQ(nombres(cp.GetEntregadores()), QStringList{QStringLiteral("ENTREGAS SA")});
    EXPECT_EQ(nombres(cp.getCorredores()), QStringList{QStringLiteral("CORREDORES UNIDOS")});
    // Los productores: el remitente, o el intermediario de la empresa; la anulada (100000) cuenta como remitente.
    EXPECT_EQ(nombres(cp.GetProductores(0)),
              (QStringList{QStringLiteral("ANULADO"), QStringLiteral("CANJE SRL"), QStringLiteral("GOMEZ JUAN")}));
    // Los vales por origen.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ImporteVale = 1500 WHERE CartaPorteId IN (?, ?)", {a, b});
    // Both cards come from the same province, so they form one row and their amounts are added:
    // 1500 + 1500 = 3000.
    Recordset o = cp.getResumenOrigenes(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 2, false);
    ASSERT_EQ(o.RecordCount(), 1);
    o.MoveFirst();
    EXPECT_EQ(o.Valor(QStringLiteral("Procedencia")).toString(), QStringLiteral("SANTA FE"));
    EXPECT_EQ(Importe::Desde(o.Valor(QStringLiteral("ImporteVale"))), Importe(3000));
    // The start of the period comes back as a column of the row, already formatted as
    // day/month/year text.
    EXPECT_EQ(o.Valor(QStringLiteral("dtedesde")).toString(), QStringLiteral("01/03/2024"));
}

} // namespace

// Runs the database tests of this suite. The query tests are plain TEST cases and do not depend on
// it.
ERP_INSTANCIAR_MOTORES(ListadosCartas);
