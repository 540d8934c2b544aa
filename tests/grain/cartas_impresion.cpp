// Los impresos de la carta (el diseño, las copias, los datos del encabezado y los avisos de cada
// clase, opción y formato), el tique de balanza con los romaneos numerados y el tique de pesaje
// numerado por balanza; lo impreso, comparado con el texto escrito a mano.
#include "cartas_listados_prueba.h"

namespace {

using PantallaPrueba::Mostro;

// Works on the cards a, b and c that the base fixture provides. The tests change a card's row or
// switch options on and then print, comparing the recorded requests instead of real paper. Type,
// options and format flags together decide which designs come out, so a test has to set all of
// them before it prints.
class ImpresionCartas : public PruebaListadosCartas {
protected:
    /// Los diseños pedidos con sus copias: "601x3".
    static QStringList Disenos(const std::vector<PedidoReporte>& p) {
        QStringList d;
        for (const PedidoReporte& r : p) d << QStringLiteral("%1x%2").arg(r.Numero).arg(r.Copias);
        return d;
    }
    // Loads the card afresh on each call, so an UPDATE run just before is seen by the print. The
    // returned requests keep the order in which they were issued, and the tests index them by that
    // position. EXPECT is used because gtest's ASSERT macros cannot appear in a function that
    // returns a value.
    std::vector<PedidoReporte> Imprimir(qint64 id, bool matriz, bool vista, bool mirvane, bool otro) {
        ClsCartasPorte cp;
        EXPECT_TRUE(cp.GetByKey(id));
        return Pedidos([&] { cp.GetCartaPorte(matriz, vista, mirvane, otro); });
    }
};

// One row of the decision table: tipo is written to the card, opciones are switched on, the four
// flags go to GetCartaPorte, and disenos is the exact ordered list of requests that must come out.
struct CasoCarta {
    const char* nombre;
    int tipo;
    QStringList opciones;
    // Same order as the parameters of Imprimir. The rows are filled by position and all four are
    // bool, so swapping two of them would still compile and would test another format.
    bool matriz, vista, mirvane, otro;
    QStringList disenos;
    const char* titulo618;     // LBLTIPO_618 (vacío: no va)
};

TEST_P(ImpresionCartas, ElDisenoYLasCopiasDeCadaClaseYFormato) {
    // The full set for a card: 601 in three copies, 601 again in a single copy, and two 680
    // declarations. The planta and otro formats keep this shape and change just the first number,
    // to 627 or 638.
    const QStringList carta{QStringLiteral("601x3"), QStringLiteral("601x1"), QStringLiteral("680x1"), QStringLiteral("680x1")};
    // Several rows exist to fix precedence. With vista, mirvane and otro all true, 627 comes out,
    // so mirvane wins over the other two. InstCartaPorteCopiaUnica turns the mirvane request into
    // one 601 and drops the declarations. InstTransportistaAdelantos gives 644x3 even for type 90,
    // which otherwise prints 618x2.
    const std::vector<CasoCarta> casos{
        {"remito X de salida", 90, {}, false, false, false, false, {QStringLiteral("618x2")}, "SALIDA"},
        {"remito X de entrada", 91, {}, false, false, false, false, {QStringLiteral("618x2")}, "ENTRADA"},
        {"pesada", 100, {}, false, false, false, false, {QStringLiteral("618x2")}, "ENTRADA"},
        {"saldo inicial", 999, {QStringLiteral("InstRemitoUnaCopia")}, false, false, false, false, {QStringLiteral("618x1")}, "ENTRADA"},
        {"remito de salida", 80, {}, false, false, false, false, {QStringLiteral("5x3")}, ""},
        {"remito de entrada", 81, {}, false, false, false, false, {QStringLiteral("641x3")}, ""},
        {"fuera de libros como carta", 50, {}, false, true, false, false, carta, ""},
        {"matriz de punto", 2, {}, true, false, false, false, carta, ""},
        {"el formato de planta gana", 2, {}, false, true, true, true,
         {QStringLiteral("627x3"), QStringLiteral("627x1"), QStringLiteral("680x1"), QStringLiteral("680x1")}, ""},
        {"otro formato", 1, {}, false, false, false, true,
         {QStringLiteral("638x3"), QStringLiteral("638x1"), QStringLiteral("680x1"), QStringLiteral("680x1")}, ""},
        {"copia única", 2, {QStringLiteral("InstCartaPorteCopiaUnica")}, false, false, true, false, {QStringLiteral("601x1")}, ""},
        {"sin formato: solo las declaraciones", 2, {}, false, false, false, false, {QStringLiteral("680x1"), QStringLiteral("680x1")}, ""},
        {"con adelantos al transportista", 90, {QStringLiteral("InstTransportistaAdelantos")}, false, true, true, false,
         {QStringLiteral("644x3")}, ""}};
    for (const CasoCarta& caso : casos) {
        // Options outlive a pass of the loop. Without this, the single-copy option of one row
        // would still be on for the "sin formato" row that follows it.
        Opciones::Limpiar();
        for (const QString& o : caso.opciones) Opciones::Activar(o);
        // All the rows reuse card a and change just its type, so the rest of its data is constant
        // and a difference in the designs comes from the type, the options or the flags. It has to
        // run before Imprimir, which reads the row.
        basConexiones::EjecutarDirecto("UPDATE CartasPorte SET TipoCartaPorte = ? WHERE CartaPorteId = ?", {caso.tipo, a});
        const std::vector<PedidoReporte> p = Imprimir(a, caso.matriz, caso.vista, caso.mirvane, caso.otro);
        EXPECT_EQ(Disenos(p), caso.disenos) << caso.nombre;
        // A failed EXPECT does not stop the loop. This guard keeps p[0] from being read in an
        // empty vector and lets the remaining rows run.
        if (p.empty()) continue;
        // A null value converts to an empty QString, which equals "", so the rows with an empty
        // title also check that no title text was set.
        EXPECT_EQ(Valor(p[0], QStringLiteral("LBLTIPO_618")).toString(), QString::fromLatin1(caso.titulo618)) << caso.nombre;
        // Toda declaración jurada lleva el establecimiento de la planta; la segunda, solo "alta".
        if (p.size() >= 2 && p.back().Numero == 680) {
            // Counts from the end because the declarations come last: index 2 when four requests
            // were made, index 0 when only the two declarations were. The size test above keeps
            // the index from going below zero.
            EXPECT_EQ(Valor(p[p.size() - 2], QStringLiteral("PLANTA")).toString(), QStringLiteral("12345")) << caso.nombre;
            EXPECT_EQ(p.back().Valores.size(), 1u) << caso.nombre;
            EXPECT_EQ(Valor(p.back(), QStringLiteral("alta")).toInt(), 1) << caso.nombre;
        }
    }
}

// Uses the vista format with no options, which gives the full set of four requests, and checks the
// messages shown between them as well as the data on the first 601 and the first 680.
TEST_P(ImpresionCartas, LosAvisosEntreLasCopiasVanEnOrden) {
    const std::vector<PedidoReporte> p = Imprimir(a, false, true, false, false);
    // ASSERT, not EXPECT, because the lines below index up to p[2].
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(Valor(p[0], QStringLiteral("PLANTA")).toString(), QStringLiteral("12345"));
    // The two 601 requests differ in alta: null on the one with three copies and 1 on the single
    // copy.
    EXPECT_TRUE(Valor(p[0], QStringLiteral("alta")).isNull());
    EXPECT_EQ(Valor(p[1], QStringLiteral("alta")).toInt(), 1);
    // The whole sequence is compared, so a missing, extra or reordered message fails. The
    // parentheses around QStringList are needed because the preprocessor would take the commas
    // inside the braces as separators of macro arguments.
    EXPECT_EQ(dialogos().Textos(), (QStringList{QStringLiteral("Ingrese todas las copias menos la del transportista"),
                                                 QStringLiteral("Ingrese la copia para el transportista"),
                                                 QStringLiteral("Si el camión pasa por la provincia de Santa Fe, imprima la declaración "
                                                                "jurada siguiente")}));
    // A dialog waits for the user, and a transaction left open meanwhile would keep its locks for
    // as long as the answer takes.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion);
    // Lo que la carta tiene que llevar, sacado a mano de los datos: la 345 del productor, con 30.000 kg
    // descargados y 30.200 cargados; la declaración, los domicilios fiscales del remitente y del destinatario.
    EXPECT_EQ(FilasTexto(p[0].Filas, {"cartaportenro", "FEmision", "RemNombre", "REMITENTECUIT", "Destinatario", "DestinatarioCUIT",
                                      "Transportista", "Cereal", "NroContrato", "PesoNetoCarga:N", "PesoNetoDescarga:N"}),
              QStringList{QStringLiteral("0001-00000345|12/03/2024|GOMEZ JUAN|20-11111111-2|ACOPIO NORTE SA|30-44444444-5|TRANSPORTES DEL SUR|"
                                         "MAIZ  2023/2024|C-15|30200.00|30000.00")});
    EXPECT_EQ(FilasTexto(p[2].Filas, {"domremitente", "locrem", "DomicilioFiscalDest", "dloc"}),
              QStringList{QStringLiteral("BELGRANO 1450|CASILDA|AV. COSTANERA 500|ROSARIO")});
    QStringList t = Exportado(p[0]);
    EXPECT_EQ(t, Esperado(601, t));
    t = Exportado(p[2]);
    EXPECT_EQ(t, Esperado(680, t));
}

// The steps build on each other: types written to b and c stay, and so do options unless switched
// off. InstTransportistaAdelantos therefore comes last, because with it on a card of type 90
// prints 644 and the 618 step would fail.
TEST_P(ImpresionCartas, LosDemasDisenosDeLaCarta) {
    // Cada diseño con su texto escrito y, sacado a mano de los datos, lo principal de sus filas y su
    // encabezado: la carta, el remitente, el destino y los kilos cargados (bruto − tara).
    const QStringList principal{"cartaportenro", "FEmision", "RemNombre", "Destinatario", "Cereal", "PesoNetoCarga:N"};
    // Stays on for the rest of the test. The CUIT passed with it is the one the card prints for
    // its destinatario, and the 627, 601 and 638 requests below carry the postal code label.
    Opciones::Activar(QStringLiteral("InstCodPostalProcedencia"), {{QString(), QStringLiteral("30-44444444-5")}});
    // at(0) throws when nothing was printed, so the test fails there instead of reading past the
    // end of an empty vector.
    PedidoReporte p = Imprimir(a, false, false, true, false).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal), QStringList{"0001-00000345|12/03/2024|GOMEZ JUAN|ACOPIO NORTE SA|MAIZ  2023/2024|30200.00"});
    EXPECT_EQ(Valor(p, QStringLiteral("LBLCPP")).toString(), QStringLiteral("C.Post.2170"));
    EXPECT_EQ(Valor(p, QStringLiteral("PLANTA")).toString(), QStringLiteral("12345"));
    QStringList t = Exportado(p);
    EXPECT_EQ(t, Esperado(627, t));
    // La copia única del formato de planta también lleva el código postal.
    Opciones::Activar(QStringLiteral("InstCartaPorteCopiaUnica"));
    const std::vector<PedidoReporte> unica = Imprimir(a, false, false, true, false);
    ASSERT_EQ(Disenos(unica), QStringList{"601x1"});
    EXPECT_EQ(Valor(unica[0], QStringLiteral("LBLCPP")).toString(), QStringLiteral("C.Post.2170"));
    // Left on, this option could reduce the next print to a single 601 as it just did here, and
    // the 638 design would not be reached.
    Opciones::Apagar(QStringLiteral("InstCartaPorteCopiaUnica"));
    // La 346 de la empresa por cuenta del intermediario; su clase 1 lleva el establecimiento en la calle.
    p = Imprimir(b, false, false, false, true).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal + QStringList{"CtaOrden1", "CtaOrden1Cuit", "DestinoCalle"}),
              QStringList{"0001-00000346|14/03/2024|COOPERATIVA PRUEBA|ACOPIO NORTE SA|MAIZ  2023/2024|28200.00|CANJE SRL|30-70707070-7|"
                          "AV. COSTANERA   ESTABLECIMIENTO:12345"});
    EXPECT_EQ(Valor(p, QStringLiteral("LBLCPP")).toString(), QStringLiteral("C.Post.2170"));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(638, t));
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET TipoCartaPorte = 80 WHERE CartaPorteId = ?", {c});
    p = Imprimir(c, false, false, false, false).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal), QStringList{"0001-00000347|13/03/2024|COOPERATIVA PRUEBA|ACOPIO NORTE SA|MAIZ  2023/2024|20200.00"});
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(5, t));
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET TipoCartaPorte = 81 WHERE CartaPorteId = ?", {b});
    p = Imprimir(b, false, false, false, false).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal), QStringList{"0001-00000346|14/03/2024|COOPERATIVA PRUEBA|ACOPIO NORTE SA|MAIZ  2023/2024|28200.00"});
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(641, t));
    Opciones::Activar(QStringLiteral("InstFechaEmisionDesglosada"));
    // Card c was type 80 a few steps above, and this overwrites it. The new type takes effect
    // because Imprimir reads the card again.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET TipoCartaPorte = 90 WHERE CartaPorteId = ?", {c});
    p = Imprimir(c, false, false, false, false).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal), QStringList{"0001-00000347|13/03/2024|COOPERATIVA PRUEBA|ACOPIO NORTE SA|MAIZ  2023/2024|20200.00"});
    // The emission date 13/03/2024 is split into three labels, and the month comes out as 3,
    // without a leading zero.
    EXPECT_EQ(QStringList({Valor(p, QStringLiteral("LBLTIPO_618")).toString(), Valor(p, QStringLiteral("LBLDIA")).toString(),
                           Valor(p, QStringLiteral("LBLMES")).toString(), Valor(p, QStringLiteral("LBLANO")).toString()}),
              QStringList({"SALIDA", "13", "3", "2024"}));
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(618, t));
    Opciones::Activar(QStringLiteral("InstTransportistaAdelantos"));
    // The columns Productor and cuitprod need ProductorId, and the two amounts are stored so that
    // they can be told apart in the row. No format flag is passed in the print below, so the 644
    // comes from the option alone.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ProductorId = ?, Comision = 150, AdelantoPesos = 5000 WHERE CartaPorteId = ?",
                                   {productor, a});
    p = Imprimir(a, false, false, false, false).at(0);
    EXPECT_EQ(FilasTexto(p.Filas, principal + QStringList{"Productor", "cuitprod", "Comision:N", "AdelantoPesos:N"}),
              QStringList{"0001-00000345|12/03/2024|GOMEZ JUAN|ACOPIO NORTE SA|MAIZ  2023/2024|30200.00|GOMEZ JUAN|20-11111111-2|150.00|5000.00"});
    t = Exportado(p);
    EXPECT_EQ(t, Esperado(644, t));
}

TEST_P(ImpresionCartas, ElTiqueDePesajeSeNumeraPorBalanza) {
    // Seeds scale 2 with number 40 on another card. It proves two things later: scale 1 still
    // starts at 1, and the next ticket of scale 2 is 41.
    basConexiones::EjecutarDirecto("INSERT INTO CartasPortePesaje (Fecha, CartaPorteId, balanzaid, Nro) VALUES (?, ?, 2, 40)",
                                   {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), b});
    const std::vector<PedidoReporte> p = Pedidos([&] { ClsCartasPorte().GetTiquePesaje(a, 1); });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 99);
    // El primer tique de la balanza 1 para la 345 (clase 2: los pesos de la descarga), con la fecha de hoy (15/03/2024).
    EXPECT_EQ(FilasTexto(p[0].Filas, {"NROTIQUE", "Fecha", "nrocartaporte", "Remitente", "Destinatario", "Especie", "PesoBrutoDescarga:N",
                                      "PesoTaraDescarga:N", "PesoNetoDescarga:N"}),
              QStringList{"0001-00000001|15/03/2024|0001-00000345|GOMEZ JUAN|ACOPIO NORTE SA|MAIZ|45000.00|15000.00|30000.00"});
    const QStringList t = Exportado(p[0]);
    EXPECT_EQ(t, Esperado(99, t));
    // The number is stored when the ticket is printed, and the next call relies on this row to
    // know that the card already has one.
    EXPECT_EQ(ValorConsulta("SELECT Nro FROM CartasPortePesaje WHERE CartaPorteId = ?", {a}).toLongLong(), 1);

    // Otra impresión contestada No reimprime el mismo tique sin numerar otro.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    const std::vector<PedidoReporte> q = Pedidos([&] { ClsCartasPorte().GetTiquePesaje(a, 1); });
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("La carta de porte seleccionada ya posee un tique balanza impreso. Anula tique existente?")));
    ASSERT_EQ(q.size(), 1u);
    // Two rows are the seeded ticket of card b and the first one of card a. A third would mean
    // that the reprint had taken a new number.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CartasPortePesaje").toLongLong(), 2);
    // Contestada Sí: el viejo queda sin carta y el nuevo toma el número siguiente de su balanza.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    const std::vector<PedidoReporte> r = Pedidos([&] { ClsCartasPorte().GetTiquePesaje(a, 2); });
    ASSERT_EQ(r.size(), 1u);
    Recordset f = r[0].Filas;
    ASSERT_EQ(f.RecordCount(), 1);
    f.MoveFirst();
    // Scale 2 had reached 40, so 40 + 1 = 41, printed as four digits for the scale and eight for
    // the number.
    EXPECT_EQ(f.Valor(QStringLiteral("NROTIQUE")).toString(), QStringLiteral("0002-00000041"));
    // The cancelled ticket is not deleted: its row keeps scale 1 and number 1 and has its card set
    // to 0.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CartasPortePesaje WHERE CartaPorteId = 0 AND balanzaid = 1 AND Nro = 1").toLongLong(), 1);
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion);
}

TEST_P(ImpresionCartas, ElTiqueDeBalanzaYLosRomaneos) {
    // Sin romaneo: el tique por su número.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET NroTique = 7001, FTique = ? WHERE CartaPorteId = ?",
                                   {QDateTime(QDate(2024, 3, 12), QTime(0, 0)), a});
    // Finds the card by ticket number on a new object, with no card loaded first. The romaneo
    // calls further down pass 0 and work on the card loaded in cp.
    std::vector<PedidoReporte> tique = Pedidos([] { ClsCartasPorte().GetTiqueBalanza(7001); });
    ASSERT_EQ(tique.size(), 1u);
    EXPECT_EQ(tique[0].Numero, 15);
    // El remitente con su cuenta y cinco blancos; los kilos de la descarga y los aplicados.
    EXPECT_EQ(FilasTexto(tique[0].Filas, {"NroTique", "FTique", "nrocartaporte", "Remitente", "Especie", "campo", "KMaPlanta",
                                          "PesoNetoDescarga:N", "Humedadpje:N", "Humedadkg:N", "Kgnetosaplic:N"}),
              QStringList{"7001|12/03/2024|0001-00000345|3     GOMEZ JUAN|MAIZ|LA ESPERANZA|80|30000.00|14.50|120.00|30000.00"});
    QStringList t = Exportado(tique[0]);
    EXPECT_EQ(t, Esperado(15, t));
    EXPECT_TRUE(Pedidos([] { ClsCartasPorte().GetTiqueBalanza(7002); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Nro de Tique no encontrado")));

    // Con romaneo: ROE y su formulario se dan una vez; el de salida, otro número.
    Opciones::Activar(QStringLiteral("InstRomaneo"));
    Opciones::Activar(QStringLiteral("InstTiqueTresCopias"));
    // Starting values on card b. The numbers given to card a must follow them: 12 + 1 = 13 for ROE
    // and 30 + 1 = 31 for the form.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ROE = 12, NroForm = 30 WHERE CartaPorteId = ?", {b});
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(a));
    std::vector<PedidoReporte> p = Pedidos([&] { cp.GetTiqueBalanza(0, true, false); });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Copias, 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("lbltipo")).toString(), QStringLiteral("ROMANEO DE ENTRADA"));
    EXPECT_EQ(Columna(a, QStringLiteral("ROE")).toLongLong(), 13);
    EXPECT_EQ(Columna(a, QStringLiteral("NroForm")).toLongLong(), 31);
    // A second print of the entry romaneo must leave 13 and 31 as they were, so reprinting uses up
    // no numbers.
    p = Pedidos([&] { cp.GetTiqueBalanza(0, true, false); });
    EXPECT_EQ(Columna(a, QStringLiteral("ROE")).toLongLong(), 13);
    EXPECT_EQ(Columna(a, QStringLiteral("NroForm")).toLongLong(), 31);
    Recordset f = p.at(0).Filas;
    f.MoveFirst();
    // With a romaneo the NroTique column shows the ROE, 13, and not the 7001 stored on the card
    // above.
    EXPECT_EQ(f.Valor(QStringLiteral("NroTique")).toLongLong(), 13);
    EXPECT_EQ(f.Valor(QStringLiteral("Planta")).toString(), QStringLiteral("PUERTO"));
    p = Pedidos([&] { cp.GetTiqueBalanza(0, false, true); });
    EXPECT_EQ(Valor(p.at(0), QStringLiteral("lbltipo")).toString(), QStringLiteral("ROMANEO DE SALIDA"));
    // ROS has a sequence of its own and starts at 1, while the form number is shared with the
    // entry romaneo and moves on from 31 to 32.
    EXPECT_EQ(Columna(a, QStringLiteral("ROS")).toLongLong(), 1);
    EXPECT_EQ(Columna(a, QStringLiteral("NroForm")).toLongLong(), 32);
    // El de salida lleva los pesos de la carga.
    f = p.at(0).Filas;
    f.MoveFirst();
    // The column is still called PesoNetoDescarga, but for the exit romaneo it holds the net load,
    // 30200, instead of the 30000 unloaded.
    EXPECT_EQ(Importe::Desde(f.Valor(QStringLiteral("PesoNetoDescarga"))), Importe(30200));
    // El tique común renueva su formulario en cada impresión.
    Pedidos([&] { cp.GetTiqueBalanza(0, false, false); });
    EXPECT_EQ(Columna(a, QStringLiteral("NroForm")).toLongLong(), 33);
    p = Pedidos([&] { cp.GetTiqueBalanza(0, false, false); });
    EXPECT_EQ(Columna(a, QStringLiteral("NroForm")).toLongLong(), 34);
    EXPECT_EQ(Valor(p.at(0), QStringLiteral("lbltipo")).toString(), QStringLiteral("TIQUE BALANZA"));
}

} // namespace

// TEST_P cases run only once the suite is instantiated, so this line is what makes the tests above
// execute.
ERP_INSTANCIAR_MOTORES(ImpresionCartas);
