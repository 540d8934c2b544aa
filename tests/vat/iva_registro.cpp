// El libro de IVA (clsIVA): la grabación de un conjunto de filas con el comprobante de caja (la
// segunda alícuota en su fila, la alícuota sin IVA, las cuentas según el asiento, el CAI de la
// parte), una grabación que falla no deja nada, y los miembros de lectura y de búsqueda.
#include "iva_prueba.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QLineEdit>

using namespace basConexiones;

// Adds nothing to PruebaIva; it gives these parameterised tests a suite of their own. Most tests
// load rows into a clsIVA with filaFactura, adjust single columns with SetCampos, save with grabar
// and compare what filasIva or cuantos read back from the IVA table.
class RegistroIva : public PruebaIva {};

// Covers two behaviours of grabar when it receives a cash voucher and an entry number: the second
// rate moves to a row of its own, and a row with a rate but no VAT amount loses its rate.
TEST_P(RegistroIva, ConComprobanteLaSegundaAlicuotaPasaASuFilaYLaUltimaSinIvaQuedaSinAlicuota) {
    const QDateTime fecha(QDate(2024, 3, 15), QTime(0, 0));
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    iva.SetCampos("Gravado", 2000);
    iva.SetCampos("IVAInscPje", 21);
    iva.SetCampos("IVAInsc", 420);
    iva.CalcularTotal();
    // With true, filaFactura adds another row to the set and leaves the first as it was. SetCampos
    // and CalcularTotal then act on this new row.
    filaFactura(iva, true, credito, proveedor);
    iva.SetCampos("Litros", "12.5");
    iva.SetCampos("IVADifPje", "10.5");
    iva.SetCampos("IVADif", 105);
    iva.SetCampos("IVAInscPje", 21);   // sin IVA: se graba sin alícuota
    iva.SetCampos("Exento", 30);
    iva.CalcularTotal();
    // Only Exento counts here: 30, not 135. The 105 of the second rate enters a total only in its
    // own row, once grabar has split it off.
    EXPECT_EQ(Importe::Desde(iva.Campos("Total")), Importe(30)) << "el IVA de la segunda alícuota no suma al total";
    ASSERT_TRUE(iva.grabar(77, 12000007, fecha));
    EXPECT_FALSE(iva.mblnAlta);

    // The first row totals 2000 + 420 = 2420, and its second-rate columns stay null because nobody
    // set them. The second keeps its total of 30, with those columns reset to 0.00. The split row
    // gets 105 × 100 / 10.5 = 1000 as Gravado, 105 as IVAInsc and a total of 1105. Litros appears
    // in both the source row and the split one.
    EXPECT_EQ(filasIva({"ClienteId", "TipoComprobanteId", "Letra", "Prefijo", "Nro", "Gravado:N", "IVAInsc:N", "IVAInscPje:N",
                        "IVADif:N", "IVADifPje:N", "Total:N", "Litros:N", "MovCajaId", "NroAsiento", "FCarga"}),
              (QStringList{
                  QStringLiteral("%1|11|A|3|1542|2000.00|420.00|21.00|||2420.00||77|12000007|15/03/2024").arg(proveedor),
                  QStringLiteral("%1|11|A|3|1542|||0.00|0.00|0.00|30.00|12.50|77|12000007|15/03/2024").arg(proveedor),
                  QStringLiteral("%1|11|A|3|1542|1000.00|105.00|10.50|||1105.00|12.50|77|12000007|15/03/2024").arg(proveedor),
              }));
    EXPECT_EQ(filasIva({"IvaId"}).size(), 3);
    // The split row must carry the same account and VAT month as the row it came from, so all
    // three match.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA WHERE CuentaContableId = ? AND DDJJ = ?", {credito, QDate(2024, 3, 1)}), 3);
}

// La fila de la segunda alícuota: Gravado = IVADif × 100 / IVADifPje, redondeado una sola vez
// (100.37 × 100 / 12.7 = 790.314960... pasaba por 790.3150 y daba 790.32).
TEST_P(RegistroIva, ElGravadoDeLaSegundaAlicuotaSeRedondeaUnaSolaVez) {
    struct Caso { const char *pje, *dif, *gravado; };
    // The second case divides exactly, 105 × 100 / 10.5 = 1000. The third gives 0.037..., which
    // must go up to 0.04.
    for (const Caso& c : {Caso{"12.7", "100.37", "790.31"}, Caso{"10.5", "105", "1000.00"}, Caso{"27", "0.01", "0.04"}}) {
        SCOPED_TRACE(c.dif);
        // The cases share one table, so it is emptied first; last() can then only return a row
        // written by this case.
        EjecutarDirecto(QStringLiteral("DELETE FROM IVA"));
        clsIVA iva;
        filaFactura(iva, false, credito, proveedor);
        iva.SetCampos("IVADifPje", QLatin1String(c.pje));
        iva.SetCampos("IVADif", QLatin1String(c.dif));
        ASSERT_TRUE(iva.grabar(77, 12000007, QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
        // The last row is the split one. Its VAT now sits in IVAInsc, which is why that column is
        // expected to equal the IVADif that was entered.
        EXPECT_EQ(filasIva({"Gravado:N", "IVAInsc:N"}).last(), QStringLiteral("%1|%2").arg(QLatin1String(c.gravado),
                                                                                            Importe::DesdeTexto(QLatin1String(c.dif)).Texto(2)));
    }
}

// Without arguments grabar has no voucher to link: the second rate stays in its own columns of the
// single row, the MovCajaId set by hand survives and NroAsiento stays null.
TEST_P(RegistroIva, SinComprobanteNoSeParteNiSeLigaNada) {
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    iva.SetCampos("IVADifPje", "10.5");
    iva.SetCampos("IVADif", 105);
    iva.SetCampos("MovCajaId", 12);
    ASSERT_TRUE(iva.grabar());
    EXPECT_EQ(filasIva({"IVADif:N", "IVADifPje:N", "MovCajaId", "NroAsiento"}), QStringList{"105.00|10.50|12|"});
}

TEST_P(RegistroIva, SinIvaEsNoGravadoConLaOpcion) {
    // No VAT amount is entered in either case, so the 21 % is saved as 0.00 both times. With the
    // option on, the taxed 500 also moves over to join the 20 already there: 520.
    const struct {
        bool opcion;
        QString esperado;   // Gravado|NoGravado|IVAInscPje
    } casos[] = {{false, "500.00|20.00|0.00"}, {true, "0.00|520.00|0.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        EjecutarDirecto(QStringLiteral("DELETE FROM IVA"));
        if (c.opcion) Opciones::Activar(QStringLiteral("OpcionIVASinIVAEsNoGravado"));
        clsIVA iva;
        filaFactura(iva, false, credito, proveedor);
        iva.SetCampos("Gravado", 500);
        iva.SetCampos("NoGravado", 20);
        iva.SetCampos("IVAInscPje", 21);
        ASSERT_TRUE(iva.grabar(0, 12000007, QDateTime(Hoy(), QTime(0, 0))));
        EXPECT_EQ(filasIva({"Gravado:N", "NoGravado:N", "IVAInscPje:N"}), QStringList{c.esperado});
        Opciones::Limpiar();
    }
}

TEST_P(RegistroIva, CuentaSegunElLadoDeLasLineasDeIvaDelAsiento) {
    Opciones::Activar(QStringLiteral("OpcionIVACuentaSegunAsiento"));
    // Un comprobante de caja con el IVA débito al Debe: las filas de IVA débito son compras.
    const qint64 mov = crearComprobanteCaja(ComprobanteCajaPrueba(1).asiento(12000009).fecha(QDate(2024, 3, 12))
                                                .renglon(debito, 21, 0).renglon(caja, 0, 21));
    {
        clsIVA iva;
        // Entered on the VAT debit account but expected back on the credit one, because the
        // voucher carries that debit account on the Debe side.
        filaFactura(iva, false, debito, proveedor);
        iva.SetCampos("IVADifPje", "10.5");
        iva.SetCampos("IVADif", 105);
        // An account that is neither VAT debit nor VAT credit must come through unchanged, even
        // with the option on.
        filaFactura(iva, true, retIva, proveedor);
        ASSERT_TRUE(iva.grabar(mov, 12000009, QDateTime(Hoy(), QTime(0, 0))));
    }
    // Un comprobante de corredor con el IVA crédito al Haber: las filas de IVA crédito son ventas.
    const qint64 corredor = crearFila("ComprobantesCorredor", "ComprobanteCorredorId",
                                      {{"NroAsiento", 60000001}, {"Fecha", QDate(2024, 3, 5)}});
    // The opposite case: VAT credit with 50 on the Haber side, so the row saved below under entry
    // 60000001 must move to the debit account.
    crearFila("ComprobantesAsiento", "ComprobanteAsientoId",
              {{"ComprobanteCorredorId", corredor}, {"CuentaContableId", credito}, {"Debe", 0}, {"Haber", 50}, {"nroasiento", 60000001}});
    {
        clsIVA iva;
        filaFactura(iva, false, credito, proveedor);
        ASSERT_TRUE(iva.grabar(0, 60000001, QDateTime(Hoy(), QTime(0, 0))));
    }
    // La segunda alícuota no se parte con la opción.
    EXPECT_EQ(filasIva({"CuentaContableId", "IVADif:N", "MovCajaId", "NroAsiento"}),
              (QStringList{QStringLiteral("%1|105.00|%2|12000009").arg(credito).arg(mov),
                           QStringLiteral("%1||%2|12000009").arg(retIva).arg(mov),
                           QStringLiteral("%1||0|60000001").arg(debito)}));

    // Una fila grabada sin asiento pero con número de asiento se liga al comprobante más nuevo de
    // ese asiento posterior al cierre del balance.
    crearComprobanteCaja(ComprobanteCajaPrueba(1).asiento(12000011).fecha(QDate(2023, 12, 20)).renglon(caja, 5, 0));
    const qint64 nuevo = crearComprobanteCaja(ComprobanteCajaPrueba(1).asiento(12000011).fecha(QDate(2024, 3, 1)).renglon(caja, 5, 0));
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    // The entry number goes in as a column, not as an argument to grabar; this is what makes the
    // save look for the voucher by itself.
    iva.SetCampos("NroAsiento", 12000011);
    ASSERT_TRUE(iva.grabar());
    // cuantos returns the first value of the query, so here it reads the linked voucher's id and
    // not a count.
    EXPECT_EQ(cuantos("SELECT MovCajaId FROM IVA WHERE NroAsiento = 12000011"), nuevo);
}

TEST_P(RegistroIva, ComillasEnNombreYCaiYElCaiQuedaEnLaParte) {
    clsIVA iva;
    // Party 0 means no registered party, so the typed name is what gets saved.
    filaFactura(iva, false, credito, 0);
    iva.SetCampos("Nombre", "  o'higgins ");
    iva.SetCampos("CUIT", "20-12345678-6");
    filaFactura(iva, true, credito, proveedor);
    iva.SetCampos("CAI", "0'12");
    ASSERT_TRUE(iva.grabar(5, 12000007, QDateTime(Hoy(), QTime(0, 0))));
    // The name is stored trimmed and in upper case, with its apostrophe intact. The second row has
    // a party and no name of its own.
    EXPECT_EQ(filasIva({"Nombre", "CAI"}), (QStringList{"O'HIGGINS|", "|0'12"}));
    // Saving also copies the row's CAI to the party's record, again with the apostrophe intact.
    EXPECT_EQ(columnaCliente(proveedor, "cai").toString(), "0'12");
}

TEST_P(RegistroIva, UnaGrabacionQueFallaNoDejaNingunaFila) {
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    iva.SetCampos("IVADifPje", "10.5");
    iva.SetCampos("IVADif", 105);
    filaFactura(iva, true, credito, proveedor);
    iva.SetCampos("CAI", "123");
    // Makes the database refuse the copy of the CAI to the party. The failure therefore comes from
    // a step other than writing the IVA rows, and those must be undone with it.
    RechazarEnBase(bases().Cadena(), "UPDATE", "Clientes", "NEW.cai = '123'");
    QString origen;
    EXPECT_NE(NumeroDeError([&] { iva.grabar(5, 12000007, QDateTime(Hoy(), QTime(0, 0))); }, &origen), 0);
    EXPECT_TRUE(origen.startsWith("clsIVA | .Grabar | ")) << origen.toStdString();
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0) << "ni las filas partidas ni el lote";
    // The failed save must also close the transaction it opened; otherwise later work would run
    // inside it.
    EXPECT_FALSE(HayTransaccion());
}

TEST_P(RegistroIva, LaSegundaAlicuotaSinPorcentajeSeNiegaSinEscribir) {
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    // The amount is given without its percentage. That percentage is the divisor that yields the
    // split row's Gravado, so the save has to stop before writing.
    iva.SetCampos("IVADif", 105);
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { iva.grabar(5, 12000007, QDateTime(Hoy(), QTime(0, 0))); }, nullptr, &descripcion), 1);
    EXPECT_EQ(descripcion, "Debe Ingresar el porcentaje de la otra alícuota de IVA");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
}

TEST_P(RegistroIva, DentroDeLaTransaccionDelLlamadorSeUneAElla) {
    for (bool confirma : {false, true}) {
        SCOPED_TRACE(confirma);
        clsIVA iva;
        filaFactura(iva, false, credito, proveedor);
        iva.SetCampos("IVADifPje", "10.5");
        iva.SetCampos("IVADif", 105);
        {
            // Leaving the block without Commit rolls everything back. This shows that grabar did
            // not commit on its own: no rows remain in the first pass, and two (the original and
            // the split one) in the second.
            Transaccion t;
            iva.grabar(9, 12000007, QDateTime(Hoy(), QTime(0, 0)));
            EXPECT_TRUE(HayTransaccion());
            if (confirma) t.Commit();
        }
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), confirma ? 2 : 0);
    }
}

TEST_P(RegistroIva, BorraruNoQuitaLaUnicaFilaYSiLaUltimaDeVarias) {
    clsIVA iva;
    filaFactura(iva, false, credito, proveedor);
    // True means that only one row was left and it was kept; false, further down, means that the
    // last row was removed.
    EXPECT_TRUE(iva.BORRARUNO());
    EXPECT_EQ(iva.Filas(), 1);
    filaFactura(iva, true, credito, proveedor);
    filaFactura(iva, true, debito, proveedor);
    EXPECT_FALSE(iva.BORRARUNO());
    EXPECT_EQ(iva.Filas(), 2);
    ASSERT_TRUE(iva.grabar());
    // The row dropped was the debit one, added last, so only the two credit rows reach the table.
    EXPECT_EQ(filasIva({"CuentaContableId"}), (QStringList{QString::number(credito), QString::number(credito)}));
}

TEST_P(RegistroIva, VerificaComprobanteNoMiraLaLetraYBorrarEsFisico) {
    const qint64 id = crearComprobanteIva(
        ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(Factura).letra("B").numero(3, 1542).ddjj(QDate(2024, 3, 1)));
    clsIVA iva;
    // The stored voucher has letter B, yet the call takes no letter and still finds it. False
    // means the voucher is already recorded; true means that number, or that type, is free.
    EXPECT_FALSE(iva.VerificaComprobante(proveedor, Factura, 3, 1542));
    EXPECT_TRUE(iva.VerificaComprobante(proveedor, Factura, 3, 1543));
    EXPECT_TRUE(iva.VerificaComprobante(proveedor, 2, 3, 1542));
    ASSERT_TRUE(iva.GetByKey(id));
    iva.Borrar();
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
}

TEST_P(RegistroIva, UnTextoMasLargoQueLaColumnaSeRechazaSinCortarlo) {
    clsIVA iva;
    filaFactura(iva, false, credito, 0);
    for (const auto& [columna, texto] : {std::pair{"Comprobante", QString(60, QLatin1Char('X'))}, std::pair{"Nombre", QString(120, QLatin1Char('n'))}}) {
        QString origen, mensaje;
        EXPECT_EQ(NumeroDeError([&] { iva.SetCampos(columna, texto); }, &origen, &mensaje), Err::Negocio) << columna;
        // The limits are 50 for Comprobante and 100 for Nombre, so texts of 60 and 120 both exceed
        // theirs; the size of the text tells which limit to expect.
        EXPECT_EQ(mensaje.toLower(), QStringLiteral("El texto es más largo que el campo %1 (%2 caracteres como máximo)")
                                         .arg(QString::fromLatin1(columna))
                                         .arg(texto.size() > 100 ? 100 : 50)
                                         .toLower());
        EXPECT_EQ(origen.toLower(), QString::fromLatin1(columna).toLower());
    }
    // Texts of exactly the maximum length are accepted, and the earlier rejections leave the same
    // object usable.
    iva.SetCampos("Comprobante", QString(50, QLatin1Char('X')));
    iva.SetCampos("Nombre", QString(100, QLatin1Char('n')));
    ASSERT_TRUE(iva.grabar());
    EXPECT_EQ(filasIva({"Comprobante"}), QStringList{QString(50, QLatin1Char('X'))});
    EXPECT_EQ(filasIva({"Nombre"}), QStringList{QString(100, QLatin1Char('N'))});
}

TEST_P(RegistroIva, GetByKeyUltimoTomaLaMasNuevaConAsientoDeHasta20) {
    // The accepted range ends between 20000001 and 21000001, and a row without an entry number
    // also qualifies. The two rows that don't are created last, so simply taking the newest row
    // would fail.
    const struct {
        QVariant asiento;
        bool elegible;
    } filas[] = {{12000007, true}, {QVariant(), true}, {20000001, true}, {91000001, false}, {21000001, false}};
    clsIVA iva;
    EXPECT_FALSE(iva.GetByKeyUltimo());
    qint64 esperado = 0;
    for (const auto& f : filas) {
        ComprobanteIvaPrueba c(credito);
        if (!f.asiento.isNull()) c.asiento(f.asiento.toLongLong());
        const qint64 id = crearComprobanteIva(c);
        // Overwritten on each eligible row, so it ends up with the id of entry 20000001.
        if (f.elegible) esperado = id;
    }
    ASSERT_TRUE(iva.GetByKeyUltimo());
    EXPECT_EQ(iva.CamposUltimo("IvaId").toLongLong(), esperado);
    EXPECT_EQ(iva.Filas(), 0) << "la propuesta no cambia el conjunto";
}

TEST_P(RegistroIva, PosicionarTxtDelComprobanteDeCajaYDeLaParte) {
    crearTipoComprobante(2, "Recibo");
    const qint64 mov = crearComprobanteCaja(ComprobanteCajaPrueba(2).prefijo(3).nro(1542).renglon(caja, 1, 0));
    // The row has both a party and a name of its own; the party's name must win over "OTRO".
    const qint64 conMov = crearComprobanteIva(ComprobanteIvaPrueba(credito).movimiento(mov).cliente(proveedor).nombre("OTRO"));
    const qint64 sinParte = crearComprobanteIva(ComprobanteIvaPrueba(credito).nombre("kiosco o'higgins"));
    clsIVA iva;
    ASSERT_TRUE(iva.GetByKey(conMov));
    // The text joins the voucher type in upper case, the prefix padded to four digits and the
    // number padded to eight.
    EXPECT_EQ(iva.PosicionarTxt("MovCaja", "MovCajaId"), "RECIBO 0003-00001542");
    EXPECT_EQ(iva.PosicionarTxt("Clientes", "ClienteId"), "FERRETERIA SUR");
    EXPECT_EQ(iva.PosicionarTxt("PlanCuentas", "CuentaContableId"), "IVA CREDITO FISCAL");
    ASSERT_TRUE(iva.GetByKey(sinParte));
    EXPECT_EQ(iva.PosicionarTxt("MovCaja", "MovCajaId"), "");
    EXPECT_EQ(iva.PosicionarTxt("Clientes", "ClienteId"), "KIOSCO O'HIGGINS");
}

TEST_P(RegistroIva, LaBusquedaMuestraSoloLosMesesAbiertosLaMasNuevaPrimero) {
    const qint64 cerrado = crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(Factura).numero(1, 1)
                                                   .ddjj(QDate(2024, 2, 1)).gravado(100, 21));
    const qint64 abierto = crearComprobanteIva(ComprobanteIvaPrueba(credito).nombre("KIOSCO").tipo(Factura).numero(1, 2)
                                                   .fecha(QDate(2024, 3, 4)).ddjj(QDate(2024, 3, 20)).gravado(1000, 21));
    const qint64 otro = crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(Factura).numero(1, 3)
                                                .ddjj(QDate(2024, 4, 1)).gravado(10, 21));
    Q_UNUSED(cerrado)
    clsIVA iva;
    QLineEdit id, nombre;
    // Answers the search with its second row, which is why the object ends up holding abierto.
    const auto vista = PantallaPrueba::ContestarBusqueda(2, [&] { iva.Find(&id, &nombre); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(vista.titulo, "Comprobantes de IVA");
    // The February row is left out because its VAT month is closed, and the April one comes before
    // the March one.
    EXPECT_EQ(vista.Columna(0), (QStringList{QString::number(otro), QString::number(abierto)}));
    EXPECT_EQ(vista.filas.value(1).mid(1, 3), (QStringList{"KIOSCO", "FACTURA", "1"}));
    // The VAT month is shown as year/month without the day: 20 March 2024 reads "2024/3".
    EXPECT_EQ(vista.filas.value(1).value(7), "2024/3");
    EXPECT_EQ(iva.Campos("IvaId").toLongLong(), abierto);
}

TEST_P(RegistroIva, GravadoDelConjuntoYFilaDeUnaLineaDeCompra) {
    clsIVA iva;
    EXPECT_FALSE(iva.Esta(2));
    filaFactura(iva, false, credito, proveedor);
    iva.SetCampos("Gravado", 100);
    iva.SetCampos("MovCajaId", 1);
    filaFactura(iva, true, credito, proveedor);
    iva.SetCampos("Gravado", "250.50");
    iva.SetCampos("MovCajaId", 2);
    filaFactura(iva, true, credito, proveedor);
    // The third row has no Gravado and adds nothing: 100 + 250.50 = 350.50.
    EXPECT_EQ(iva.GetMontoGravado(), Importe::DesdeTexto("350.50"));
    // Esta looks a row up by its MovCajaId and, when found, makes it the current one, so the next
    // Campos reads that row's 250.50.
    ASSERT_TRUE(iva.Esta(2));
    EXPECT_EQ(Importe::Desde(iva.Campos("Gravado")), Importe::DesdeTexto("250.50"));
    EXPECT_FALSE(iva.Esta(7));
}

// Tests written with TEST_P only run once their suite is instantiated, so this must name the same
// fixture class.
ERP_INSTANCIAR_MOTORES(RegistroIva);
