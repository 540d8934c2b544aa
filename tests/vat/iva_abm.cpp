// La ventana de IVA del menú (FrmIVAABM): abre agregando con el libro vacío, propone la fila nueva
// desde la más nueva, controla la grabación de una fila nueva en su orden (no la de una corregida),
// pregunta por un comprobante repetido, anula fuera de los meses cerrados y toma el asiento y la
// fecha de un comprobante de caja elegido.
#include "iva_prueba.h"
#include "core/abm/clsABM.h"
#include "vat/FrmIVAABM.h"
#include <QApplication>
#include <QClipboard>
#include "core/base/Formato.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

using namespace PantallaPrueba;

// Fixture for tests that drive the VAT window through its widgets and then compare three things:
// what the boxes show, what the current row of mobjRecurso holds, and what reached the IVA table.
// Rows a test needs at opening must be created before Abrir, because the window picks its starting
// state then: Agregando on an empty table, Consultando when rows exist.
class VentanaIvaMenu : public PruebaIva {
protected:
    // The window goes before the base fixture is torn down. WA_DeleteOnClose is switched off first
    // so that a close during destruction cannot schedule a second deletion. Nothing is done if the
    // test never opened a window or it has already gone.
    void TearDown() override {
        if (ventana) {
            ventana->setAttribute(Qt::WA_DeleteOnClose, false);
            delete ventana.data();
        }
        PruebaIva::TearDown();
    }
    // Overwrites the pointer without releasing an earlier window, so a test that opens twice has
    // to delete the first one itself before calling again.
    FrmIVAABM* Abrir() {
        ventana = new FrmIVAABM;
        Activar(ventana.data());
        return ventana.data();
    }
    // Imitates a user filling a box and tabbing out of it. setText alone emits no textEdited and
    // leaves the focus where it was, so the move to CmbTipo is what makes the box lose focus and
    // the window process the value. Tests about the typing itself, such as digit limits, must send
    // keys instead.
    static void Escribir(FrmIVAABM* w, QLineEdit* t, const QString& texto) {
        t->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        t->setText(texto);
        w->CmbTipo()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static EstadoABM Estado(FrmIVAABM* w) { return w->Controlador()->Estado(); }
    // La parte 0 (sin cuenta) con el nombre tipeado y su CUIT.
    static void ElegirParteSinCuenta(FrmIVAABM* w, const char* nombreTipeado) {
        QLineEdit* nro = w->Buscar(FrmIVAABM::BusParteNro);
        nro->setFocus();
        // A real key press, not setText, since the window reacts to keys in this box; see the
        // party search test, where '1' opens a search.
        QTest::keyClick(nro, '0');
        QLineEdit* nombre = w->Buscar(FrmIVAABM::BusParteNombre);
        nombre->setFocus();
        QTest::keyClicks(nombre, nombreTipeado);
        // Written last: giving the focus to the CUIT box also takes it away from the name box, so
        // the typed name is finished as well.
        Escribir(w, w->Txt(FrmIVAABM::TxtCuit), "20-12345678-6");
    }
    // QPointer turns null when the window is destroyed by other means, for instance after being
    // closed, which is why TearDown and the cancel test check it before use.
    QPointer<FrmIVAABM> ventana;
};

TEST_P(VentanaIvaMenu, ConElLibroVacioAbreAgregandoConLasFechasDeHoy) {
    FrmIVAABM* w = Abrir();
    EXPECT_EQ(Estado(w), EstadoABM::Agregando);
    // Boton(0) has two roles: it starts a new row in Consultando and saves in Agregando or
    // Editando. Its caption here shows that the window is already in the second role.
    EXPECT_EQ(w->Boton(0)->text(), clsABM::Grabar);
    EXPECT_EQ(w->DtpFecha()->date(), Hoy());
    EXPECT_EQ(w->Form().DTPData.at(2)->date(), Hoy());
    // The row must carry the date too, not just the picker, because a save with no Fecha in the
    // row is refused.
    EXPECT_EQ(clsIVA::FechaDe(w->mobjRecurso->Campos("Fecha")), Hoy());
    EXPECT_TRUE(w->Txt(FrmIVAABM::TxtPrefijo)->isEnabled());
    // No type is preselected: an index of -1 is how QComboBox reports an empty choice.
    EXPECT_EQ(w->CmbTipo()->currentIndex(), -1);
    EXPECT_FALSE(w->Txta(0)->isVisible()) << "sin base de la segunda alícuota";
    EXPECT_EQ(w->Rotulo(w->Txt(FrmIVAABM::TxtIVADifPje))->text(), "IVA Diferencial");
}

// The two rows differ in type, account, month and rate, so the expected values reveal which one
// was copied. The second is newer both by insertion and by DDJJ, yet the proposal has to come from
// the first: asiento 12000007 is eligible and 91000001 is not.
TEST_P(VentanaIvaMenu, AgregarProponeLaFilaMasNuevaConAsientoDeHasta20) {
    crearComprobanteIva(ComprobanteIvaPrueba(credito).tipo(Factura).ddjj(QDate(2024, 3, 1)).asiento(12000007)
                            .columna("IVAInscPje", "10.5").nombre("PRIMERA"));
    crearComprobanteIva(ComprobanteIvaPrueba(debito).tipo(2).ddjj(QDate(2024, 4, 1)).asiento(91000001).columna("IVAInscPje", 27));
    FrmIVAABM* w = Abrir();
    EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    Pulsar(w->Boton(0));
    ASSERT_EQ(Estado(w), EstadoABM::Agregando);
    clsIVA& r = *w->mobjRecurso;
    EXPECT_EQ(r.Campos("TipoComprobanteId").toLongLong(), Factura);
    EXPECT_EQ(w->CmbTipo()->currentText(), "FACTURA");
    EXPECT_EQ(r.Campos("CuentaContableId").toLongLong(), credito);
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusCuentaCodigo)->text(), "01010401");
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusCuentaNombre)->text(), "IVA CREDITO FISCAL");
    EXPECT_EQ(clsIVA::FechaDe(r.Campos("DDJJ")), QDate(2024, 3, 1));
    EXPECT_EQ(w->DtpMes()->date(), QDate(2024, 3, 1));
    // Compared as Importe so that the number of decimals the database returns does not matter; the
    // box, checked next, must show exactly two.
    EXPECT_EQ(Importe::Desde(r.Campos("IVAInscPje")), Importe::DesdeTexto("10.5"));
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtIVAInscPje)->text(), "10.50");
    // The dates of the new row are not copied from the model row: Fecha and FCarga start at today,
    // while DDJJ does keep the copied month.
    EXPECT_EQ(clsIVA::FechaDe(r.Campos("Fecha")), Hoy());
    EXPECT_EQ(clsIVA::FechaDe(r.Campos("FCarga")), Hoy());
    EXPECT_EQ(w->Form().DTPData.at(2)->date(), Hoy());
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusParteNombre)->text(), "") << "la parte no se propone";
}

// Case n leaves field n and those after it missing or wrong, with the earlier ones filled in.
// Several checks would therefore fail at once, and the first message shown proves their order. In
// case 2 the number and type are present but date, month and account are missing, and the date
// must be the one reported.
TEST_P(VentanaIvaMenu, GrabarUnaFilaNuevaNiegaEnOrdenYNoGrabaNada) {
    const QStringList mensajes{
        "Debe Ingresar el número del comprobante",
        "Debe Ingresar el tipo de comprobante",
        "Debe Ingresar la fecha del comprobante",
        "Debe Ingresar el mes de IVA del comprobante",
        "No se puede agregar el comprobante porque la Declaración Jurada de IVA de este mes ya fue cerrada",
        "Debe Ingresar la cuenta contable para el comprobante",
        "CUIT mal ingresado",
    };
    FrmIVAABM* w = Abrir();
    for (int caso = 0; caso < mensajes.size(); ++caso) {
        SCOPED_TRACE(caso);
        dialogos().Limpiar();
        clsIVA& r = *w->mobjRecurso;
        // A number of 0 counts as missing, just like a null in the other fields.
        r.SetCampos("Nro", caso <= 0 ? 0 : 1542);
        r.SetCampos("TipoComprobanteId", caso <= 1 ? QVariant() : QVariant(Factura));
        r.SetCampos("Fecha", caso <= 2 ? QVariant() : QVariant(QDate(2024, 3, 10)));
        // Case 4 needs a month that is present but closed, so it uses February 2024; from case 5
        // on, March is used, which is open.
        r.SetCampos("DDJJ", caso <= 3 ? QVariant() : QVariant(caso == 4 ? QDate(2024, 2, 1) : QDate(2024, 3, 1)));
        r.SetCampos("CuentaContableId", caso <= 5 ? QVariant() : QVariant(credito));
        // Sin parte elegida (la fila nueva no tiene ClienteId) el CUIT escrito se controla.
        ASSERT_TRUE(r.Campos("ClienteId").isNull());
        // The last digit of a CUIT is a modulo 11 check digit. For 20-12345678 the weighted sum is
        // 148, which leaves 5, and 11 - 5 = 6. So the ending -5 is wrong in all seven cases, but
        // is reported only in the last, when nothing earlier fails.
        w->Txt(FrmIVAABM::TxtCuit)->setText("20-12345678-5");
        Pulsar(w->Boton(0));
        ASSERT_FALSE(dialogos().Mostrados().empty());
        EXPECT_EQ(dialogos().Mostrados().front().texto, mensajes.at(caso));
        EXPECT_EQ(Estado(w), EstadoABM::Agregando);
    }
    // Counted once after the loop: none of the seven refused attempts may have left a row behind.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);

    // Con todo en regla se graba, sin parte y con su CUIT.
    dialogos().Limpiar();
    w->Txt(FrmIVAABM::TxtCuit)->setText("20-12345678-6");
    // The row still holds the number, type, dates and account set by the last case, so just the
    // party, its CUIT and the amounts remain to be entered.
    ElegirParteSinCuenta(w, "kiosco o'higgins");
    Escribir(w, w->Txt(FrmIVAABM::TxtGravado), "1000");
    Escribir(w, w->Txt(FrmIVAABM::TxtIVAInscPje), "21");
    // The base is entered again now that the rate is in place, so leaving the box works out the
    // tax with both: 1000 x 21 / 100 = 210.00, and the total is 1000 + 210 = 1,210.00.
    Escribir(w, w->Txt(FrmIVAABM::TxtGravado), "1000");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtIVAInsc)->text(), "210.00");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtTotal)->text(), "1,210.00");
    Pulsar(w->Boton(0));
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" / ").toStdString();
    EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    // The name was typed in lower case and is stored in capitals. Its apostrophe also checks that
    // quoting survives the trip to the database.
    EXPECT_EQ(filasIva({"ClienteId", "Nombre", "CUIT", "TipoComprobanteId", "Nro", "Gravado:N", "IVAInsc:N", "Total:N", "DDJJ"}),
              QStringList{"0|KIOSCO O'HIGGINS|20-12345678-6|11|1542|1000.00|210.00|1210.00|01/03/2024"});
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusParteNombre)->text(), "KIOSCO O'HIGGINS");
}

// Ctrl+V de "１２３" en "Gravado" no pega (antes daba 0.00 y "Grabar" guardaba Gravado, IVA y Total en
// cero sin un aviso), y veinte cifras escritas en "Gravado" no se toman cortadas en nueve (antes
// "Grabar" guardaba 123,456,789.00 con su IVA): se graba lo que el cuadro tenía.
TEST_P(VentanaIvaMenu, LoPegadoOEscritoQueNoEntraEnGravadoNoSeGraba) {
    FrmIVAABM* w = Abrir();
    clsIVA& r = *w->mobjRecurso;
    r.SetCampos("Nro", 1542);
    r.SetCampos("TipoComprobanteId", Factura);
    r.SetCampos("Fecha", QDate(2024, 3, 10));
    r.SetCampos("DDJJ", QDate(2024, 3, 1));
    r.SetCampos("CuentaContableId", credito);
    ElegirParteSinCuenta(w, "kiosco");
    // The rate goes in before the base so that leaving Gravado already gives the tax; the checks
    // on the saved row depend on that 210.00.
    Escribir(w, w->Txt(FrmIVAABM::TxtIVAInscPje), "21");
    Escribir(w, w->Txt(FrmIVAABM::TxtGravado), "1000");
    ASSERT_EQ(w->Txt(FrmIVAABM::TxtIVAInsc)->text(), "210.00");

    QLineEdit* gravado = w->Txt(FrmIVAABM::TxtGravado);
    gravado->setFocus();
    QApplication::processEvents();
    // Texts that a lenient reader could take for numbers: full-width digits, "nan" and "1e20",
    // which a floating point parser accepts, and ordinary digits mixed with one from another
    // script.
    for (const char* pegado : {"１２３", "nan", "1e20", "12٣"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(pegado));
        dialogos().Limpiar();
        QTest::keyClick(gravado, Qt::Key_V, Qt::ControlModifier);
        // The expected notice is built with the same Formato::LeerCifra, so this checks that the
        // paste shows that notice exactly once, not how it is worded.
        EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QString::fromUtf8(pegado)).Aviso(QStringLiteral("Lo pegado"))});
        EXPECT_EQ(gravado->text(), "1,000.00") << pegado;
    }
    // Lo que una planilla argentina escribe como 1234.56 se pega como 1234.56.
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    QTest::keyClick(gravado, Qt::Key_V, Qt::ControlModifier);
    // The paste replaces the whole previous content, and no thousands separator appears while the
    // box still has the focus.
    EXPECT_EQ(gravado->text(), "1234.56");
    // Puts the base back to 1000, so the row to be saved at the end again has 210.00 of tax.
    Escribir(w, gravado, "1000");

    gravado->setFocus();
    // Focus handling finishes before selectAll; otherwise it could still alter the selection, and
    // the digits would be added to the old text instead of replacing it.
    QApplication::processEvents();
    gravado->selectAll();
    QTest::keyClicks(gravado, QStringLiteral("12345678901234567890"));
    // Of the twenty digits the box keeps the first nine. The cut leaves a valid looking number, so
    // the window has to remember that digits were lost.
    EXPECT_EQ(gravado->text(), "123456789");
    EXPECT_EQ(gravado->property("AvisoEdicion").toString(), "El cuadro admite hasta 9 cifras enteras y 2 decimales");
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("El importe escrito no entra en el cuadro, que admite hasta 9 cifras "
                                                              "enteras y 2 decimales: se escribieron más cifras de las que se ven")});
    // One press both warns and saves. The stored amounts are the last accepted ones, 1000.00 with
    // 210.00 of tax, and not the visible 123456789.
    EXPECT_EQ(filasIva({"Gravado:N", "IVAInsc:N", "Total:N"}), QStringList{"1000.00|210.00|1210.00"});
}

// La parte 0 escrita es el comprobante sin parte del padrón: se graba sin controlar el CUIT.
TEST_P(VentanaIvaMenu, GrabarConLaParteCeroNoControlaElCuit) {
    FrmIVAABM* w = Abrir();
    // Saving the empty new row is refused because its number is missing, so the window must stay
    // in Agregando. The row is filled in afterwards.
    Pulsar(w->Boton(0));
    ASSERT_EQ(Estado(w), EstadoABM::Agregando);
    clsIVA& r = *w->mobjRecurso;
    r.SetCampos("Nro", 1542);
    r.SetCampos("TipoComprobanteId", Factura);
    r.SetCampos("Fecha", QDate(2024, 3, 10));
    r.SetCampos("DDJJ", QDate(2024, 3, 1));
    r.SetCampos("CuentaContableId", credito);
    // Zero is not the same as null here: with a null ClienteId this same wrong CUIT is rejected,
    // as the test of the ordered checks shows.
    r.SetCampos("ClienteId", 0);
    w->Txt(FrmIVAABM::TxtCuit)->setText("20-12345678-5");
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    EXPECT_FALSE(Mostro(dialogos(), "CUIT mal ingresado"));
    EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    EXPECT_EQ(filasIva({"ClienteId", "Nro"}), QStringList{"0|1542"});
}

// La parte elegida en su búsqueda deja en la fila lo que la ventana muestra de ella: el nombre, el CUIT
// y el número de ingresos brutos (antes la fila se grababa con los tres vacíos y al volver a abrirla
// "Ing.Br" salía vacío). El número escrito encima se graba como se escribió, con su cero adelante, y
// una búsqueda cancelada deja a la vista la parte que la fila tiene.
TEST_P(VentanaIvaMenu, LaParteElegidaQuedaEnLaFilaConSuNombreCuitEIngresosBrutos) {
    FrmIVAABM* w = Abrir();
    const struct {
        qint64 nro;
        const char* tecleado;   // en "Ing.Br", sobre el de la parte (nada: queda el de la parte)
    } casos[] = {{1542, ""}, {1543, "0921605432"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nro);
        // The second pass reuses the window, which is back in Consultando after the first save, so
        // a new row has to be started. On the first pass the empty table has already left it
        // adding.
        if (Estado(w) == EstadoABM::Consultando) Pulsar(w->Boton(0));
        ASSERT_EQ(Estado(w), EstadoABM::Agregando);
        QLineEdit* nro = w->Buscar(FrmIVAABM::BusParteNro);
        QLineEdit* nombre = w->Buscar(FrmIVAABM::BusParteNombre);
        nro->setFocus();
        // The choice is arranged before the key is sent, because the key itself opens the search.
        // An argument of 1 picks a result and 0 cancels.
        ElegirEnBusqueda(1);
        QTest::keyClick(nro, '1');
        EXPECT_EQ(nombre->text(), "FERRETERIA SUR");
        EXPECT_EQ(w->Txt(FrmIVAABM::TxtCuit)->text(), "20-12345678-6");
        EXPECT_EQ(w->Txt(FrmIVAABM::TxtIngBrutos)->text(), "901-123456-7");
        // Una tecla en el nombre abre la búsqueda; cancelada, la parte elegida sigue a la vista.
        nombre->setFocus();
        ElegirEnBusqueda(0);
        QTest::keyClick(nombre, 'F');
        EXPECT_EQ(nombre->text(), "FERRETERIA SUR");
        EXPECT_EQ(nro->text(), "1");
        // An empty literal starts with the null character, so the first case skips the typing and
        // keeps the party's own number.
        if (*c.tecleado) {
            QLineEdit* ib = w->Txt(FrmIVAABM::TxtIngBrutos);
            Activar(w);   // de vuelta en la ventana después de la búsqueda
            ib->setFocus();
            ib->selectAll();
            QTest::keyClicks(ib, QLatin1String(c.tecleado));
            // Moving the focus away completes the edit of the gross income number before the row
            // is saved.
            w->CmbTipo()->setFocus();
            QApplication::processEvents();
        }
        clsIVA& r = *w->mobjRecurso;
        // Set after the party has been chosen, directly in the row: these fields are needed to
        // pass the save checks but are not what is being tested.
        r.SetCampos("Nro", c.nro);
        r.SetCampos("TipoComprobanteId", Factura);
        r.SetCampos("Fecha", QDate(2024, 3, 10));
        r.SetCampos("DDJJ", QDate(2024, 3, 1));
        r.SetCampos("CuentaContableId", credito);
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" / ").toStdString();
        EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    }
    const QString p = QString::number(proveedor);
    EXPECT_EQ(filasIva({"ClienteId", "Nombre", "CUIT", "IngBrutos", "Nro"}),
              (QStringList{p + "|FERRETERIA SUR|20-12345678-6|901-123456-7|1542", p + "|FERRETERIA SUR|20-12345678-6|0921605432|1543"}));

    // Abierta otra vez, cada fila muestra lo que se grabó.
    delete ventana.data();
    w = Abrir();
    // Same order as the saves: the window opens on the row numbered 1542, and the button at the
    // end of the pass moves on to 1543.
    for (const char* ingBrutos : {"901-123456-7", "0921605432"}) {
        SCOPED_TRACE(ingBrutos);
        EXPECT_EQ(w->Buscar(FrmIVAABM::BusParteNombre)->text(), "FERRETERIA SUR");
        EXPECT_EQ(w->Txt(FrmIVAABM::TxtCuit)->text(), "20-12345678-6");
        EXPECT_EQ(w->Txt(FrmIVAABM::TxtIngBrutos)->text(), QLatin1String(ingBrutos));
        Pulsar(w->Boton(6));   // ">"
    }
}

// Las dos percepciones de ingresos brutos se ven al abrir como los demás importes ("1,500.00"; antes la
// de otras provincias salía "1500").
TEST_P(VentanaIvaMenu, LasPercepcionesDeIngresosBrutosSeVenComoLosDemasImportes) {
    // The column Precio holds one of the two perceptions here, not a price. Both values lack the
    // two decimals, so the format must come from the window.
    crearComprobanteIva(ComprobanteIvaPrueba(credito).tipo(Factura).nombre("KIOSCO").ddjj(QDate(2024, 3, 1)).gravado(1000, 21)
                            .columna("PercepIB", "1234.5").columna("Precio", "1500"));
    FrmIVAABM* w = Abrir();
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtGravado)->text(), "1,000.00");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtPercepIB)->text(), "1,234.50");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtPrecio)->text(), "1,500.00");
}

TEST_P(VentanaIvaMenu, UnComprobanteRepetidoPreguntaYNoNoGraba) {
    // The stored row has letter B and the new one letter A, with the same party, type, prefix and
    // number. The question is still expected, so a different letter does not make the receipt
    // distinct.
    crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(Factura).letra("B").numero(3, 1542)
                            .ddjj(QDate(2024, 3, 1)).fecha(QDate(2024, 3, 2)));
    FrmIVAABM* w = Abrir();
    // "No" has to come first: it must leave the single original row, and the following "Yes" then
    // raises the count to 2. In the reverse order the expected counts would not hold.
    for (int respuesta : {int(Dialogos::RespNo), int(Dialogos::RespSi)}) {
        SCOPED_TRACE(respuesta);
        if (Estado(w) == EstadoABM::Consultando) Pulsar(w->Boton(0));
        clsIVA& r = *w->mobjRecurso;
        r.SetCampos("ClienteId", proveedor);
        r.SetCampos("Letra", "A");
        r.SetCampos("Prefijo", 3);
        r.SetCampos("Nro", 1542);
        r.SetCampos("TipoComprobanteId", Factura);
        r.SetCampos("DDJJ", QDate(2024, 3, 1));
        r.SetCampos("CuentaContableId", credito);
        dialogos().Limpiar();
        // The answer is queued before the press because the question appears while the press is
        // being handled.
        dialogos().ResponderMensaje(respuesta);
        Pulsar(w->Boton(0));
        EXPECT_TRUE(Mostro(dialogos(), "Comprobante ya ingresado para este cliente. Graba de todos modos?"));
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), respuesta == Dialogos::RespSi ? 2 : 1);
    }
}

TEST_P(VentanaIvaMenu, UnaFilaCorregidaSeGrabaSinLosControlesDeUnaNueva) {
    // This row has no receipt number, which would stop a new row at the first check. Correcting it
    // must still save without a message.
    const qint64 id = crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(Factura).ddjj(QDate(2024, 1, 1))
                                              .gravado(100, 21));
    FrmIVAABM* w = Abrir();
    ASSERT_EQ(w->mobjRecurso->Campos("IvaId").toLongLong(), id);
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusParteNombre)->text(), "FERRETERIA SUR");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtCuit)->text(), "20-12345678-6");
    // Boton(1) also depends on the state: it starts the correction in Consultando and cancels
    // while a row is being added.
    Pulsar(w->Boton(1));
    ASSERT_EQ(Estado(w), EstadoABM::Editando);
    Escribir(w, w->Txt(FrmIVAABM::TxtRGananciasPje), "2");
    Escribir(w, w->Txt(FrmIVAABM::TxtRIngBrutosPje), "3");
    // The amount is typed after its percentage, and the typed 40 is what must be stored. The total
    // is 100 + 21 + 40 = 161.00; the two percentages add nothing to it by themselves.
    Escribir(w, w->Txt(FrmIVAABM::TxtRGanancias), "40");
    Pulsar(w->Boton(0));
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" / ").toStdString();
    EXPECT_EQ(filasIva({"Nro", "RGananciasPje:N", "RIngBrutosPje:N", "RGanancias:N", "Total:N"}),
              QStringList{"|2.00|3.00|40.00|161.00"});
}

TEST_P(VentanaIvaMenu, AnularNoBorraEnUnMesCerradoYEnUnoAbiertoBorraLaFila) {
    const qint64 cerrado = crearComprobanteIva(ComprobanteIvaPrueba(credito).tipo(Factura).nombre("A").ddjj(QDate(2024, 2, 1)));
    const qint64 abierto = crearComprobanteIva(ComprobanteIvaPrueba(credito).tipo(Factura).nombre("B").ddjj(QDate(2024, 3, 1)));
    FrmIVAABM* w = Abrir();
    // Moves straight to the row by its key, without the navigation buttons. Boton(10) acts on
    // whichever row mobjRecurso is standing on.
    ASSERT_TRUE(w->mobjRecurso->GetByKey(cerrado));
    Pulsar(w->Boton(10));
    EXPECT_TRUE(Mostro(dialogos(), "No se puede eliminar el comprobante porque la Declaración Jurada de IVA de este mes ya fue cerrada"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 2);

    ASSERT_TRUE(w->mobjRecurso->GetByKey(abierto));
    dialogos().Limpiar();
    // An open month still needs confirmation: "No" must leave both rows, and the same press
    // answered with "Yes" deletes the one selected.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(w->Boton(10));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 2);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(10));
    EXPECT_TRUE(Mostro(dialogos(), "Elimina este comprobante?"));
    EXPECT_TRUE(Mostro(dialogos(), "Proceso Realizado"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA WHERE IvaId = ?", {abierto}), 0);
    EXPECT_EQ(w->mobjRecurso->Campos("IvaId").toLongLong(), cerrado) << "queda a la vista la última";
}

TEST_P(VentanaIvaMenu, ElComprobanteDeCajaElegidoDaElAsientoYLaFechaDeCarga) {
    // The type has to exist for the cash receipt, and its name, in capitals, becomes the first
    // part of the text shown in the box.
    crearTipoComprobante(2, "Recibo");
    const qint64 mov = crearComprobanteCaja(ComprobanteCajaPrueba(2).prefijo(1).nro(88).asiento(12000021).fecha(QDate(2024, 3, 12))
                                                .renglon(caja, 50, 0));
    FrmIVAABM* w = Abrir();
    QLineEdit* cuadro = w->Buscar(FrmIVAABM::BusComprobanteCaja);
    cuadro->setFocus();
    ElegirEnBusqueda(1);
    QTest::keyClick(cuadro, Qt::Key_Return);
    EXPECT_EQ(w->mobjRecurso->Campos("MovCajaId").toLongLong(), mov);
    // The prefix is padded to four digits and the number to eight: 1 and 88 become 0001-00000088.
    EXPECT_EQ(cuadro->text(), "RECIBO 0001-00000088");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtAsiento)->text(), "12000021");
    EXPECT_EQ(w->mobjRecurso->Campos("NroAsiento").toLongLong(), 12000021);
    // This picker showed today's date when the window opened. Choosing the receipt must replace it
    // with the receipt's date, both here and in FCarga of the row.
    EXPECT_EQ(w->Form().DTPData.at(2)->date(), QDate(2024, 3, 12));
    EXPECT_EQ(clsIVA::FechaDe(w->mobjRecurso->Campos("FCarga")), QDate(2024, 3, 12));
}

TEST_P(VentanaIvaMenu, CancelarUnaFilaNuevaSinGrabarSoloLaLimpia) {
    // Libro vacío: la ventana abre agregando; "Cancelar" limpia sin grabar ni errores y "Salir" cierra.
    FrmIVAABM* w = Abrir();
    ASSERT_EQ(Estado(w), EstadoABM::Agregando);
    w->Txt(FrmIVAABM::TxtNro)->setText("1542");
    dialogos().Limpiar();
    Pulsar(w->Boton(1));
    // On an empty table cancelling asks nothing. With rows present, further down, the same button
    // asks for confirmation first.
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtNro)->text(), "");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
    Pulsar(w->Boton(8));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    // After leaving, the window may be already destroyed or just hidden, and both are accepted. If
    // it still exists it is deleted next, before Abrir reuses the pointer.
    EXPECT_FALSE(ventana && ventana->isVisible());
    if (ventana) delete ventana.data();

    // Con filas: vuelve a la fila que se veía antes de agregar, sin errores (y sus importes con formato).
    crearComprobanteIva(ComprobanteIvaPrueba(credito).tipo(Factura).ddjj(QDate(2024, 3, 1)).nombre("PRIMERA").columna("Gravado", "1234.5"));
    w = Abrir();
    Pulsar(w->Boton(0));
    ASSERT_EQ(Estado(w), EstadoABM::Agregando);
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(1));
    // Comparing the whole list proves that the confirmation was the only dialog, so going back to
    // the earlier row raised no error.
    EXPECT_EQ(dialogos().Textos(), QStringList{"Seguro de Cancelar?"});
    EXPECT_EQ(Estado(w), EstadoABM::Consultando);
    EXPECT_EQ(w->Buscar(FrmIVAABM::BusParteNombre)->text(), "PRIMERA");
    EXPECT_EQ(w->Txt(FrmIVAABM::TxtGravado)->text(), "1,234.50");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 1);
}

TEST_P(VentanaIvaMenu, ElMesDeIvaEmpiezaEnElDelComprobanteYTomaLoQueSeEscribe) {
    FrmIVAABM* w = Abrir();
    QDateEdit* mes = w->DtpMes();
    // The month is represented by its first day, both in the picker and in DDJJ.
    const QDate inicio(Hoy().year(), Hoy().month(), 1);
    EXPECT_EQ(mes->date(), inicio) << "no 190001";
    EXPECT_EQ(clsIVA::FechaDe(w->mobjRecurso->Campos("DDJJ")), inicio);
    // Un año y un mes escritos (el año cambia entero, sin pasar dígitos al mes), y al dejarlo la fila lo toma.
    struct Caso {
        QDate antes;
        QDateTimeEdit::Section seccion;
        const char* escrito;
        QDate despues;
    } casos[] = {
        {QDate(2023, 5, 1), QDateTimeEdit::YearSection, "2024", QDate(2024, 5, 1)},
        {QDate(2024, 5, 1), QDateTimeEdit::MonthSection, "3", QDate(2024, 3, 1)},
        {clsABM::FechaNula, QDateTimeEdit::YearSection, "2025", QDate(2025, 1, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        mes->setDate(c.antes);
        mes->setFocus();
        // Chosen after the focus, since receiving the focus can itself select another section and
        // the keys would then go there.
        mes->setSelectedSection(c.seccion);
        QTest::keyClicks(mes, c.escrito);
        EXPECT_EQ(mes->date(), c.despues);
        w->CmbTipo()->setFocus();
        QApplication::processEvents();
        // The picker was checked while still being edited; the row is checked only after the focus
        // has left, which is when it has to have the new month.
        EXPECT_EQ(clsIVA::FechaDe(w->mobjRecurso->Campos("DDJJ")), c.despues);
    }
}

// TEST_P cases run only for the parameters their fixture is instantiated with, so another fixture
// of this kind needs its own instantiation.
ERP_INSTANCIAR_MOTORES(VentanaIvaMenu);
