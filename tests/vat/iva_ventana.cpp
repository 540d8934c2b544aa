// La ventana de IVA que maneja la caja (FrmIVA): lo que llena desde el renglón de caja, los
// controles de "Aceptar Comprobante" en su orden, lo que devuelve a la caja (un destino que anota
// las llamadas), "&Salir" con una y con varias filas, la parte sin registrar y la segunda alícuota.
#include "iva_prueba.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "vat/FrmIVA.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>

using namespace PantallaPrueba;

namespace {

// La caja de la prueba: anota lo que recibe ("IVAInsc|Gravado|DESCARGAR|blnTodos|percepción").
class DestinoGrabador : public DestinoIva {
public:
    // Each call becomes one string, so a test can compare both the number of calls and their
    // arguments. Amounts carry two decimals and the flags print as 0 or 1: accepting an invoice of
    // 1210 at 21 gives "210.00|1000.00|0|0|0.00", with the IVA before the Gravado.
    void CargarIva(const Importe& imp, const Importe& grav, bool descargar, bool todos, const Importe& percep) override {
        llamadas << QStringLiteral("%1|%2|%3|%4|%5").arg(imp.Texto(2), grav.Texto(2)).arg(descargar).arg(todos).arg(percep.Texto(2));
    }
    QString TipoComprobante() const override { return tipo; }
    QString Nota() const override { return nota; }
    // The note accumulates and Nota hands the accumulated text back to the window. That lets a
    // second acceptance find the voucher type already written and leave the note as it is.
    void AgregarNota(const QString& t) override { nota += t; }
    QStringList llamadas;
    QString tipo = QStringLiteral("FACTURA");
    QString nota;
};

// A null column gives an empty text and a stored zero gives "0.00". The expected rows depend on
// that difference: a retention leaves Gravado at 0.00, while an invoice with letter C leaves it
// null.
QString Monto(const QVariant& v) { return v.isNull() ? QString() : Importe::Desde(v).Texto(2); }

} // namespace

// Base of the window tests. Factura and Gasto open a window through Abrir, load it from a cash
// line and show it. The tests then press button 10 to accept or button 8 to leave, and read the
// outcome from the row (Campos), the dialogs and destino.
class VentanaIva : public PruebaIva {
protected:
    // The window goes before the base class tears down its own state and before destino, which the
    // window points to, is destroyed. If the window has already deleted itself the pointer is
    // null, and deleting null does nothing.
    void TearDown() override {
        delete ventana.data();
        PruebaIva::TearDown();
    }
    FrmIVA* Abrir() {
        // The pointer is overwritten without deleting the previous window, so a test that opens a
        // second one has to delete the first itself; TearDown reaches just the last one.
        ventana = new FrmIVA;
        ventana->FijarDestino(&destino);
        return ventana.data();
    }
    /// Una factura del proveedor desde un renglón de caja, a la vista.
    FrmIVA* Factura(qint64 cuenta, const Importe& monto, const QString& letra = "A", const QString& alicuota = "21",
                    double pjeOperacion = 0) {
        // The first date is the IVA period (DDJJ, 15 March) and the second the voucher date
        // (Fecha, 10 March). They differ on purpose, so that a swap shows up in the checks of both
        // columns.
        FrmIVA* w = Abrir();
        w->CargarDatos(proveedor, cuenta, monto, letra, "0003", "00001542", alicuota, PruebaIva::Factura, QDate(2024, 3, 15),
                       QDate(2024, 3, 10), pjeOperacion);
        Activar(w);
        return w;
    }
    /// Un gasto de una parte que no está en el padrón (sin ClienteId), desde un renglón de caja.
    FrmIVA* Gasto() {
        FrmIVA* w = Abrir();
        // Here the two dates go in the opposite order to CargarDatos: first the voucher date, then
        // the IVA period. Both are plain QDate values, so a swapped pair would still compile.
        w->CargarDatosGasto("kiosco la esquina", credito, Importe(1210), "A", "0003", "00001542", "21", PruebaIva::Factura,
                            QDate(2024, 3, 10), QDate(2024, 3, 15));
        Activar(w);
        return w;
    }
    /// Escribe en un cuadro como el usuario y lo deja (el foco pasa al combo de tipo).
    static void Escribir(FrmIVA* w, QLineEdit* t, const QString& texto) {
        // The window reads a box when the focus leaves it, so the text is set between two focus
        // changes, and the events are processed after each one. setText sends no key events, so
        // characters that a key filter would stop still arrive, as they would when pasted.
        t->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        t->setText(texto);
        w->CmbTipo()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    /// "IVAInsc|Gravado|..." de las columnas dadas de la fila a la vista.
    static QString Fila(FrmIVA* w, const QStringList& columnas) {
        // A null column keeps its place as an empty piece, so the position still tells the column:
        // for Total, Gravado, IVAInsc and NoGravado, "1234.56|||1234.56" means that the two in the
        // middle are null.
        QStringList l;
        for (const QString& c : columnas) l << Monto(w->Campos(c));
        return l.join('|');
    }
    DestinoGrabador destino;
    QPointer<FrmIVA> ventana;
};

TEST_P(VentanaIva, CargarDatosRepartePorCuentaLetraYOpciones) {
    // An account that is not 45, used to show that the option's value can name another account
    // whose amounts go to RIngBrutos.
    const qint64 otra = crearCuenta(CuentaPrueba("02010299", "PERCEPCIONES VARIAS").trabajaCon("IVA"));
    const QStringList columnas{"Total", "Gravado", "IVAInsc", "IVAInscPje", "Monotributo", "NoGravado", "RIVA", "RIVAPje",
                               "RIngBrutos", "RIngBrutosPje", "RGanancias"};
    // One row per way of splitting the amount. With letter A, 1210 / 1.21 gives Gravado 1000 and
    // IVA 210; with letter C the whole amount goes to Monotributo; on a retention account it goes
    // whole to that retention's column, the rate goes to its percentage column if it has one, and
    // Gravado, IVAInsc and NoGravado stay at 0.00.
    const struct {
        const char* caso;
        qint64 cuenta;
        const char* letra;
        const char* alicuota;
        const char* monto;
        // Option to switch on before the window opens, with its values; empty means none. The
        // value under the unnamed key is the account number, as in the row that uses otra.
        QString opcion;
        QMap<QString, QString> valores;
        // Only matters with OpcionIVAPorcentajeOperacion. At 50, a total of 1210 gives Gravado
        // 1498.15 and IVA 314.61, and NoGravado takes the balance, 1210 - 1498.15 - 314.61 =
        // -602.76, so the parts still add up to the total. At 100 the split is the usual one.
        double pjeOperacion;
        // The amounts in the order of columnas. The IVA is what remains of the total, not a second
        // rounded product: for 38 the Gravado is 31.40 and the IVA 6.60, although 31.40 × 0.21
        // would round to 6.59.
        QString esperado;
    } casos[] = {
        {"factura A", credito, "A", "21", "1210", {}, {}, 0, "1210.00|1000.00|210.00|21.00|||||||"},
        {"factura C", credito, "C", "21", "1210", {}, {}, 0, "1210.00|||21.00|1210.00||||||"},
        {"retención de IVA", retIva, "A", "10.5", "500", {}, {}, 0, "500.00|0.00|0.00|||0.00|500.00|10.50|||"},
        // La alícuota escrita en la caja con coma decimal (antes "10,5" era 10).
        {"retención de IVA con coma", retIva, "A", "10,5", "500", {}, {}, 0, "500.00|0.00|0.00|||0.00|500.00|10.50|||"},
        {"retención de ganancias", retGanancias, "A", "2", "80", {}, {}, 0, "80.00|0.00|0.00|||0.00|||||80.00"},
        {"cuenta 45 sin la opción", 45, "A", "21", "1210", {}, {}, 0, "1210.00|1000.00|210.00|21.00|||||||"},
        {"cuenta 45 fija", 45, "A", "3", "90", "OpcionIVARetencionIBCuentasFijas", {}, 0, "90.00|0.00|0.00|||0.00|||90.00|3.00|"},
        {"cuenta fija de la opción", otra, "A", "3", "90", "OpcionIVARetencionIBCuentasFijas", {{"", QString::number(otra)}}, 0,
         "90.00|0.00|0.00|||0.00|||90.00|3.00|"},
        {"porcentaje de la operación", credito, "A", "21", "1210", "OpcionIVAPorcentajeOperacion", {}, 50,
         "1210.00|1498.15|314.61|21.00||-602.76|||||"},
        {"porcentaje 100", credito, "A", "21", "1210", "OpcionIVAPorcentajeOperacion", {}, 100, "1210.00|1000.00|210.00|21.00|||||||"},
        // Un solo redondeo del cociente: 38 / 1.21 = 31.404958... (antes 31.41 y 6.59) y
        // 4.43 × 1498.1484 / 1210 = 5.484956... (antes 5.49).
        {"gravado en la mitad de un centavo", credito, "A", "21", "38", {}, {}, 0, "38.00|31.40|6.60|21.00|||||||"},
        {"porcentaje de la operación en la mitad", credito, "A", "21", "4.43", "OpcionIVAPorcentajeOperacion", {}, 50,
         "4.43|5.48|1.15|21.00||-2.20|||||"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The option has to be active before Factura, which both opens the window and loads the
        // amounts.
        if (!c.opcion.isEmpty()) Opciones::Activar(c.opcion, c.valores);
        FrmIVA* w = Factura(c.cuenta, Importe::DesdeTexto(c.monto), c.letra, c.alicuota, c.pjeOperacion);
        QStringList l;
        for (const QString& col : columnas) l << Monto(w->Campos(col));
        EXPECT_EQ(l.join('|'), c.esperado);
        EXPECT_EQ(w->Txt(FrmIVA::TxtTotal)->text(), Importe::DesdeTexto(c.monto).Formato());
        // The window and the options are dropped on every turn; otherwise the option of one case
        // would change the split of the next.
        delete w;
        Opciones::Limpiar();
    }
}

TEST_P(VentanaIva, CargarDatosLlenaLaParteLaNumeracionLasFechasYLaCuenta) {
    // The CAI is put on the party's record before loading, since the window is expected to bring
    // it from there to both the box and the row.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET cai = '61234' WHERE ClienteId = ?", {proveedor});
    FrmIVA* w = Factura(credito, 1210);
    EXPECT_EQ(w->Buscar(FrmIVA::BusParteNombre)->text(), "FERRETERIA SUR");
    // The boxes keep the identifier in the "Tag" property and show something else: the party's id
    // sits behind its number, and the account's id behind the account name.
    EXPECT_EQ(w->Buscar(FrmIVA::BusParteNro)->property("Tag").toString(), QString::number(proveedor));
    EXPECT_EQ(w->Txt(FrmIVA::TxtCuit)->text(), "20-12345678-6");
    EXPECT_EQ(w->Txt(FrmIVA::TxtIngBrutos)->text(), "901-123456-7");
    EXPECT_EQ(w->Txt(FrmIVA::TxtCAI)->text(), "61234");
    EXPECT_EQ(w->Campos("CAI").toString(), "61234");
    // The cash line passes "0003" and "00001542" as text; the row holds the numbers 3 and 1542
    // without the leading zeros.
    EXPECT_EQ(w->Campos("Prefijo").toLongLong(), 3);
    EXPECT_EQ(w->Campos("Nro").toLongLong(), 1542);
    EXPECT_EQ(w->CmbTipo()->currentText(), "FACTURA");
    EXPECT_EQ(clsIVA::FechaDe(w->Campos("DDJJ")), QDate(2024, 3, 15));
    EXPECT_EQ(w->DtpMes()->date(), QDate(2024, 3, 15));
    EXPECT_EQ(clsIVA::FechaDe(w->Campos("Fecha")), QDate(2024, 3, 10));
    EXPECT_EQ(w->Buscar(FrmIVA::BusCuentaCodigo)->text(), "01010401");
    EXPECT_EQ(w->Buscar(FrmIVA::BusCuentaNombre)->property("Tag").toString(), QString::number(credito));
    EXPECT_FALSE(w->Txt(FrmIVA::TxtPrefijo)->isEnabled());
    // Solo "Aceptar Comprobante" y "&Salir" a la vista.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(w->Boton(i)->isVisible(), i == 8 || i == 10) << i;
    EXPECT_FALSE(Mostro(dialogos(), "Comprobante ya ingresado"));
}

TEST_P(VentanaIva, CargarDatosSinParteNoHaceNadaYElDuplicadoSoloAvisa) {
    FrmIVA* w = Abrir();
    // With party 0 the load stops before creating the row object, so mobjRecurso stays null and
    // reading a column must still give an invalid or null value.
    w->CargarDatos(0, credito, 1210, "A", "3", "1542", "21", PruebaIva::Factura, Hoy(), Hoy(), 0);
    EXPECT_EQ(w->mobjRecurso, nullptr);
    EXPECT_FALSE(w->Campos("Total").isValid() && !w->Campos("Total").isNull());
    delete w;

    // The voucher already in the book has letter B and the one being loaded letter A, with the
    // same party, type and number. The warning appears all the same, so the letter does not tell
    // two vouchers apart here, and the amounts are loaded regardless.
    crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(proveedor).tipo(PruebaIva::Factura).letra("B").numero(3, 1542));
    w = Factura(credito, 1210);
    EXPECT_TRUE(Mostro(dialogos(), "Comprobante ya ingresado para este cliente"));
    EXPECT_EQ(Monto(w->Campos("Gravado")), "1000.00");
}

TEST_P(VentanaIva, AbiertaSolaSinLaCajaLoDiceYSeCierra) {
    // Por su nombre, sin comprobante de caja: no hay sobre qué trabajar (sus botones fallarían).
    Abrir()->show();
    // Several turns of the event loop give the window the chance to show its message and close
    // itself. Afterwards it may be destroyed or just hidden, and the last check admits both.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_EQ(dialogos().Textos().size(), 1) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_TRUE(dialogos().Textos().first().contains("\"Carga de Movimientos\" (Tesorería)"));
    EXPECT_TRUE(ventana.isNull() || !ventana->isVisible());
}

TEST_P(VentanaIva, CargarDatosGastoConLetraCEsNoGravadoYConLasOpcionesDeFechas) {
    // With letter C the expense goes to NoGravado, unlike the invoice of a registered party, which
    // goes to Monotributo. With letter A, 1234.56 / 1.21 = 1020.297... gives 1020.30 and the IVA
    // is the remaining 214.26.
    const struct {
        QString letra, opcion;
        QString esperado;   // Nombre|Total|Gravado|IVAInsc|NoGravado
        // The date the month selector shows, which may differ from the one in the row: with
        // OpcionIVAMesEnBlancoGastos the selector stands at 1 January 1900 while DDJJ keeps 15
        // March 2024.
        QDate mesAVista;
    } casos[] = {
        {"C", {}, "KIOSCO LA ESQUINA|1234.56|||1234.56", QDate(2024, 3, 15)},
        {"A", {}, "KIOSCO LA ESQUINA|1234.56|1020.30|214.26|", QDate(2024, 3, 15)},
        {"A", "OpcionIVAMesEnBlancoGastos", "KIOSCO LA ESQUINA|1234.56|1020.30|214.26|", QDate(1900, 1, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letra.toStdString() + c.opcion.toStdString());
        if (!c.opcion.isEmpty()) Opciones::Activar(c.opcion);
        FrmIVA* w = Abrir();
        w->CargarDatosGasto("kiosco la esquina", credito, Importe::DesdeTexto("1234.56"), c.letra, "1", "77", "21",
                            PruebaIva::Factura, QDate(2024, 3, 10), QDate(2024, 3, 15));
        EXPECT_EQ(w->Campos("Nombre").toString() + "|" + Fila(w, {"Total", "Gravado", "IVAInsc", "NoGravado"}), c.esperado);
        EXPECT_EQ(w->Buscar(FrmIVA::BusParteNro)->text(), "0");
        EXPECT_EQ(w->DtpMes()->date(), c.mesAVista);
        EXPECT_EQ(clsIVA::FechaDe(w->Campos("DDJJ")), QDate(2024, 3, 15));
        EXPECT_EQ(w->DtpFecha()->date(), QDate(2024, 3, 10));
        EXPECT_TRUE(w->Campos("Fecha").isNull()) << "la fecha pasa a la fila al dejar el selector";
        delete w;
        Opciones::Limpiar();
    }
}

TEST_P(VentanaIva, AceptarNiegaEnOrdenYDejaLaVentanaComoEstaba) {
    // Cada caso trae su falla y todas las de después: el mensaje es el de la primera.
    const QStringList mensajes{
        "Debe Ingresar el número del comprobante",
        "Debe Ingresar la fecha del comprobante",
        "Debe Ingresar el mes de IVA del comprobante",
        "No se puede agregar el comprobante porque la Declaración Jurada de IVA de este mes ya fue cerrada",
        "CUIT mal ingresado",
        "Debe Ingresar el porcentaje de la otra alícuota de IVA",
    };
    // The conditions below leave failure number caso and the later ones in place. In case 0 the
    // number is 0, the date and the month are null, the CUIT is wrong and the second rate is
    // missing; in case 5 just the missing rate remains.
    for (int caso = 0; caso < mensajes.size(); ++caso) {
        SCOPED_TRACE(caso);
        dialogos().Limpiar();
        // Un gasto: sin parte elegida (ClienteId vacío), el CUIT escrito se controla.
        FrmIVA* w = Gasto();
        clsIVA& r = *w->mobjRecurso;
        if (caso <= 0) r.SetCampos("Nro", 0);
        // A loaded expense has a null Fecha until its selector is left, so cases 0 and 1 fail on
        // the date with nothing more to do; from case 2 on it must be filled in.
        if (caso > 1) r.SetCampos("Fecha", QDate(2024, 3, 10));
        if (caso <= 2) r.SetCampos("DDJJ", QVariant());
        // The last day before 1 March 2024, the date from which the books are open in these tests.
        // From case 4 on, DDJJ keeps the 15 March given by the load.
        if (caso == 3) r.SetCampos("DDJJ", QDate(2024, 2, 29));
        // The check digit of 20-12345678 is 6: the weighted sum is 148, 148 mod 11 is 5, and 11 -
        // 5 = 6. Ending in 5, the number is well formed but wrong.
        w->Txt(FrmIVA::TxtCuit)->setText(caso <= 4 ? "20-12345678-5" : "20-12345678-6");
        // An amount for the second rate without its percentage. It is present in every case, so it
        // must be the last thing the window complains about.
        r.SetCampos("IVADif", 50);
        Pulsar(w->Boton(10));
        ASSERT_FALSE(dialogos().Mostrados().empty());
        EXPECT_EQ(dialogos().Mostrados().front().texto, mensajes.at(caso));
        // Exactly one message: acceptance stops at the first failure instead of listing them all.
        EXPECT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_TRUE(destino.llamadas.isEmpty());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Monto(w->Campos("Gravado")), "1000.00");
        delete w;
    }
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
}

// El CUIT se controla sin parte elegida; la parte 0 escrita a mano es el comprobante sin parte del
// padrón, que se acepta con el CUIT que tenga.
TEST_P(VentanaIva, AceptarConLaParteCeroNoControlaElCuit) {
    for (const bool cero : {false, true}) {
        SCOPED_TRACE(cero);
        dialogos().Limpiar();
        destino.llamadas.clear();
        FrmIVA* w = Gasto();
        // An expense is loaded with a null Fecha. Without this line acceptance would stop at the
        // missing date and never reach the CUIT.
        w->mobjRecurso->SetCampos("Fecha", QDate(2024, 3, 10));
        if (cero) {
            QLineEdit* nro = w->Buscar(FrmIVA::BusParteNro);
            nro->setFocus();
            QTest::keyClick(nro, '0');
            ASSERT_EQ(w->Campos("ClienteId").toLongLong(), 0);
            // toLongLong also returns 0 for a null value, so this second check is what separates
            // party 0, typed by hand, from no party chosen.
            ASSERT_FALSE(w->Campos("ClienteId").isNull());
        } else {
            ASSERT_TRUE(w->Campos("ClienteId").isNull());
        }
        w->Txt(FrmIVA::TxtCuit)->setText("20-12345678-5");
        Pulsar(w->Boton(10));
        EXPECT_EQ(Mostro(dialogos(), "CUIT mal ingresado"), !cero);
        EXPECT_EQ(w->isVisible(), !cero);
        EXPECT_EQ(destino.llamadas, cero ? QStringList{"210.00|1000.00|0|0|0.00"} : QStringList{});
        delete w;
    }
}

// Con la ficha de bienes de uso, aceptar un comprobante con "Bienes de Uso" tildado abre la ventana de
// bienes de uso; sin la opción o sin la casilla, no.
TEST_P(VentanaIva, ConLaFichaDeBienesDeUsoAceptarAbreSuVentana) {
    // Looks for the other window among the top-level widgets by its object name, because
    // acceptance returns no pointer to it. Only visible ones count.
    auto abiertas = [] {
        QList<QWidget*> l;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->objectName() == QLatin1String("FrmBienesUso") && v->isVisible()) l << v;
        return l;
    };
    const struct {
        const char* nombre;
        bool opcion, tildado, abre;
    } casos[] = {{"con la opción y la casilla", true, true, true},
                 {"sin la casilla", true, false, false},
                 {"sin la opción", false, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar("OpcionIVAFichaBienesUso");
        FrmIVA* w = Factura(credito, 1210);
        w->ChkBienUso()->setChecked(c.tildado);
        Pulsar(w->Boton(10));
        const QList<QWidget*> bienes = abiertas();
        EXPECT_EQ(bienes.size(), c.abre ? 1 : 0);
        // The windows found are deleted so that the next case counts just its own.
        qDeleteAll(bienes);
        EXPECT_EQ(destino.llamadas.size(), 1) << "el comprobante se acepta igual";
        destino.llamadas.clear();
        delete w;
    }
    Opciones::Limpiar();
}

TEST_P(VentanaIva, AceptarConElMesDeLaDeclaracionCerradaAbiertoYDevuelveLosImportes) {
    FrmIVA* w = Factura(credito, 1210);
    // This is the other side of the limit used in the refusal test: 29 February is closed and 1
    // March is already accepted.
    w->mobjRecurso->SetCampos("DDJJ", QDate(2024, 3, 1));   // el día mismo de FechaIVA: abierto
    Pulsar(w->Boton(10));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(destino.llamadas, QStringList{"210.00|1000.00|0|0|0.00"});
    // The note is type, letter, prefix and number, the last two without leading zeros: "0003" and
    // "00001542" become 3-1542.
    EXPECT_EQ(destino.nota, "FACTURA A 3-1542");
    // Otra vez: la nota ya tiene el tipo y no se repite.
    Pulsar(w->Boton(10));
    EXPECT_EQ(destino.nota, "FACTURA A 3-1542");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0) << "nada se graba hasta que graba la caja";
}

TEST_P(VentanaIva, LaPercepcionQueEsTodoElComprobanteVuelveComoPercepcion) {
    // When PercepIB or Precio equals the total (350 of 350), the cash desk receives it as the
    // perception. When it is a part of the total (350 of 400), the perception goes back as 0.00.
    const struct {
        const char* columna;
        bool esTotal;
        const char* esperado;
    } casos[] = {{"PercepIB", true, "0.00|0.00|0|0|350.00"}, {"Precio", true, "0.00|0.00|0|0|350.00"},
                 {"PercepIB", false, "0.00|0.00|0|0|0.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        destino.llamadas.clear();
        // The window is loaded with amount 0, so Gravado and IVA return as 0.00 and the result
        // depends just on the columns set below.
        FrmIVA* w = Factura(credito, 0);
        w->mobjRecurso->SetCampos(c.columna, 350);
        w->mobjRecurso->SetCampos("Total", c.esTotal ? 350 : 400);
        Pulsar(w->Boton(10));
        EXPECT_EQ(destino.llamadas, QStringList{c.esperado});
        delete w;
    }
}

TEST_P(VentanaIva, CobranzaDevuelveSinPercepcionYOtrosLlamadoresNada) {
    FrmIVA* w = Factura(credito, 1210);
    w->blnCobranza = true;
    Pulsar(w->Boton(10));
    EXPECT_EQ(destino.llamadas, QStringList{"210.00|1000.00|0|0|0.00"});
    // In collection mode the amounts are returned but the note stays empty, unlike an ordinary
    // acceptance, which appends "FACTURA A 3-1542".
    EXPECT_EQ(destino.nota, "") << "la nota es de la caja";
    delete w;
    destino.llamadas.clear();
    w = Factura(credito, 1210);
    w->blnCorredor = true;
    // This caller has no destination. Accepting must close the window without calling anyone.
    w->FijarDestino(nullptr);
    Pulsar(w->Boton(10));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(destino.llamadas.isEmpty());
}

TEST_P(VentanaIva, SalirEnLaSegundaFilaQuitaSusRenglonesYEnLaUnicaTodos) {
    FrmIVA* w = Factura(credito, 1210);
    // nuevo adds a second row, and the load that follows fills that one and leaves the first as it
    // was.
    w->nuevo();
    w->CargarDatos(proveedor, credito, 121, "A", "3", "1543", "21", PruebaIva::Factura, Hoy(), Hoy(), 0);
    ASSERT_EQ(w->mobjRecurso->Filas(), 2);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(8));
    EXPECT_TRUE(Mostro(dialogos(), "Cancela el comprobante de IVA cargado?"));
    // Leaving the second of two rows asks the cash desk to unload (third field 1) but not
    // everything (fourth field 0). The window hides and keeps the first row.
    EXPECT_EQ(destino.llamadas, QStringList{"0.00|0.00|1|0|0.00"});
    ASSERT_FALSE(ventana.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->mobjRecurso->Filas(), 1);

    // No: nada cambia.
    Activar(w);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(w->Boton(8));
    EXPECT_EQ(destino.llamadas.size(), 1);
    EXPECT_TRUE(w->isVisible());

    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(8));
    // With a single row left, the fourth field is 1: the cash desk must drop all the lines of the
    // voucher.
    EXPECT_EQ(destino.llamadas.last(), "0.00|0.00|1|1|0.00");
    // The window's deletion is deferred, and no event loop runs in the test to carry it out.
    // Sending those events by hand makes ventana null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull()) << "la ventana se descarga";
}

TEST_P(VentanaIva, LaTeclaCeroDejaElComprobanteSinParteYElNombreSeEscribe) {
    FrmIVA* w = Factura(credito, 1210);
    QLineEdit* nro = w->Buscar(FrmIVA::BusParteNro);
    QLineEdit* nombre = w->Buscar(FrmIVA::BusParteNombre);
    nro->setFocus();
    // A real key press is needed because the box reacts to the key itself: it sets party 0 at once
    // and clears the name, which can then be typed.
    QTest::keyClick(nro, '0');
    EXPECT_EQ(nro->text(), "0");
    EXPECT_EQ(nombre->text(), "");
    EXPECT_EQ(w->Campos("ClienteId").toLongLong(), 0);
    nombre->setFocus();
    QTest::keyClicks(nombre, "Kiosco");
    EXPECT_EQ(nombre->text(), "Kiosco");
    // The name reaches the row when its box loses the focus, and it arrives in capitals.
    w->CmbTipo()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->Campos("Nombre").toString(), "KIOSCO");
    // Sin parte, el CUIT se controla: uno malo se borra al dejarlo.
    Escribir(w, w->Txt(FrmIVA::TxtCuit), "20-12345678-5");
    EXPECT_TRUE(Mostro(dialogos(), "CUIT mal ingresado"));
    EXPECT_EQ(w->Txt(FrmIVA::TxtCuit)->text(), "");
}

TEST_P(VentanaIva, LaSegundaAlicuotaDaSuIvaSubtotalYTotalDelComprobante) {
    FrmIVA* w = Factura(credito, 1210);
    // The percentage goes first, because leaving the base box is what computes the IVA: 1000 ×
    // 10.5 / 100 = 105.00.
    Escribir(w, w->Txt(FrmIVA::TxtIVADifPje), "10.5");
    Escribir(w, w->Txta(0), "1000");
    EXPECT_EQ(w->Txt(FrmIVA::TxtIVADif)->text(), "105.00");
    EXPECT_EQ(Monto(w->Campos("IVADif")), "105.00");
    EXPECT_EQ(w->Txta(0)->text(), "1,000.00");
    EXPECT_EQ(w->Txta(1)->text(), "1,105.00");
    // The voucher total adds the row total and the second subtotal: 1210 + 1105 = 2315. After the
    // Gravado changes to 2000 it is 2420 + 1105 = 3525.
    EXPECT_EQ(w->Txta(2)->text(), "2,315.00");
    EXPECT_EQ(w->Txt(FrmIVA::TxtTotal)->text(), "1,210.00") << "el total de la fila no lleva la segunda alícuota";
    // Dejar "Gravado" con alícuota recalcula el IVA y el total.
    Escribir(w, w->Txt(FrmIVA::TxtGravado), "2000");
    EXPECT_EQ(w->Txt(FrmIVA::TxtIVAInsc)->text(), "420.00");
    EXPECT_EQ(w->Txt(FrmIVA::TxtTotal)->text(), "2,420.00");
    EXPECT_EQ(w->Txta(2)->text(), "3,525.00");
}

// Solo '0' a '9' son cifras, y un importe cabe en un importe: "Gravado" (y cada cuadro numérico)
// rechaza una cifra pegada de otro teclado y un número demasiado grande; la fila y el cuadro quedan
// como estaban. Antes "１２３" o "١٢٣" daban 0.00 y la fila se grababa sin importes, sin un aviso.
TEST_P(VentanaIva, UnaCifraQueNoSeLeeComoSeEscribioNoEntra) {
    FrmIVA* w = Factura(credito, 1210);
    const QString ajenas = QStringLiteral(" no es un número: lleva cifras que no son de 0 a 9");
    // Three kinds of rejected text: digits from other scripts, a mix of both, and numbers that are
    // too large. 922,337,203,685,478 lies just above 922,337,203,685,477.5807, the most a 64-bit
    // integer can count in ten-thousandths. The rate box says "El número" where the amount boxes
    // say "El importe".
    const struct {
        int cuadro;
        const char* texto;
        QString mensaje;
    } casos[] = {
        {FrmIVA::TxtGravado, "１２３", QStringLiteral("El importe \"１２３\"") + ajenas},
        {FrmIVA::TxtGravado, "١٢٣", QStringLiteral("El importe \"١٢٣\"") + ajenas},
        {FrmIVA::TxtGravado, "12٣", QStringLiteral("El importe \"12٣\"") + ajenas},
        {FrmIVA::TxtGravado, "99999999999999999999", Importe::DemasiadoGrande(QStringLiteral("El importe \"99999999999999999999\""))},
        {FrmIVA::TxtGravado, "922,337,203,685,478.12345",
         Importe::DemasiadoGrande(QStringLiteral("El importe \"922,337,203,685,478.12345\""))},
        {FrmIVA::TxtNoGravado, "٥٠", QStringLiteral("El importe \"٥٠\"") + ajenas},
        {FrmIVA::TxtIVAInscPje, "２１", QStringLiteral("El número \"２１\"") + ajenas},
    };
    const QStringList columnas{"Gravado", "IVAInsc", "IVAInscPje", "NoGravado", "Total"};
    // The row as loaded, taken once: since no case may change it, the same text serves for the
    // comparison after each of them.
    const QString fila = Fila(w, columnas);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        QLineEdit* t = w->Txt(c.cuadro);
        const QString antes = t->text();
        dialogos().Limpiar();
        // The literals hold characters outside Latin-1, so they are read as UTF-8.
        Escribir(w, t, QString::fromUtf8(c.texto));
        EXPECT_EQ(dialogos().Textos(), QStringList{c.mensaje});
        EXPECT_EQ(t->text(), antes);
        EXPECT_EQ(Fila(w, columnas), fila);
        EXPECT_EQ(w->Txt(FrmIVA::TxtTotal)->text(), "1,210.00");
    }
    // Con cifras de '0' a '9', como siempre.
    dialogos().Limpiar();
    Escribir(w, w->Txt(FrmIVA::TxtGravado), "2000");
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_EQ(Monto(w->Campos("Gravado")), "2000.00");
    EXPECT_EQ(w->Txt(FrmIVA::TxtIVAInsc)->text(), "420.00");
}

// El IVA de cada alícuota al dejar su base: base × alícuota / 100, redondeado una sola vez
// (1.19 × 10.5 / 100 = 0.12495 daba 0.13 al pasar por 0.1250).
TEST_P(VentanaIva, ElIvaDeLaBaseSeRedondeaUnaSolaVez) {
    struct Caso { const char *base, *iva; };
    // At 10.5, 1.19 gives 0.12495 and rounds to 0.12, while 1.21 gives 0.12705 and rounds to 0.13.
    // Both the first rate and the second must give the same result for the same base.
    for (const Caso& c : {Caso{"1.19", "0.12"}, Caso{"1.21", "0.13"}, Caso{"1000", "105.00"}}) {
        SCOPED_TRACE(c.base);
        FrmIVA* w = Factura(credito, 1210, "A", "10.5");
        Escribir(w, w->Txt(FrmIVA::TxtGravado), QLatin1String(c.base));
        EXPECT_EQ(w->Txt(FrmIVA::TxtIVAInsc)->text(), QLatin1String(c.iva));
        Escribir(w, w->Txt(FrmIVA::TxtIVADifPje), "10.5");
        Escribir(w, w->Txta(0), QLatin1String(c.base));
        EXPECT_EQ(w->Txt(FrmIVA::TxtIVADif)->text(), QLatin1String(c.iva));
        EXPECT_EQ(Monto(w->Campos("IVADif")), QLatin1String(c.iva));
        delete w;
    }
}

TEST_P(VentanaIva, GrabarDesdeLaCajaEscribeLasFilasYNoCierraLaVentana) {
    FrmIVA* w = Factura(credito, 1210);
    Pulsar(w->Boton(10));
    // From here on the window is used through the interface the cash desk sees. It is already
    // hidden by the acceptance but still holds its rows.
    IvaDeCaja* caja = w;
    EXPECT_EQ(caja->PeriodoDDJJ(), QDate(2024, 3, 15));
    EXPECT_EQ(caja->GetMontoGravado(), Importe(1000));
    {
        basConexiones::Transaccion t;
        // The caller owns the transaction, and grabar writes inside it. The first two arguments
        // end up in MovCajaId and NroAsiento, as the row read back below shows.
        caja->grabar(31, 12000031, QDateTime(Hoy(), QTime(0, 0)));
        t.Commit();
    }
    EXPECT_FALSE(ventana.isNull());
    // La caja la cierra después del Commit.
    EXPECT_TRUE(w->close());
    // La parte como la mostró la ventana: su nombre, su CUIT y su número de ingresos brutos (antes vacíos).
    EXPECT_EQ(filasIva({"ClienteId", "Nombre", "CUIT", "IngBrutos", "Gravado:N", "IVAInsc:N", "Total:N", "MovCajaId", "NroAsiento"}),
              QStringList{QStringLiteral("%1|FERRETERIA SUR|20-12345678-6|901-123456-7|1000.00|210.00|1210.00|31|12000031").arg(proveedor)});
}

TEST_P(VentanaIva, CancelarPorSuNombreSueltaLasFilasYCierraAunqueElLibroTengaFilas) {
    // A row already in the book for the same month. Cancelling must neither delete it nor be held
    // back by it, so the count stays at 1.
    crearComprobanteIva(ComprobanteIvaPrueba(credito).ddjj(QDate(2024, 3, 1)));
    FrmIVA* w = Factura(credito, 1210);
    // invokeMethod finds Cancelar by its name at run time and returns false if the method is not
    // invokable, so renaming it would fail here and not at compile time.
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "Cancelar"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_FALSE(Mostro(dialogos(), 5));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 1);
}

TEST_P(VentanaIva, LasOpcionesCambianRotulosYCasillas) {
    FrmIVA* w = Factura(credito, 1210);
    EXPECT_FALSE(w->ChkCanje()->isVisible());
    EXPECT_EQ(w->Rotulo(w->TxtComprobante())->text(), "Precio x Litro");
    EXPECT_TRUE(w->Txt(FrmIVA::TxtPrecio)->isVisible());
    delete w;
    // The options are set with no window open, and a new one is created afterwards to show their
    // effect on labels and boxes.
    for (const char* o : {"OpcionIVACanjeYBienesUso", "OpcionIVAComprobanteAfectado", "OpcionIVAPercepcionIBUnica",
                          "OpcionIVAImpuestoDebitosCreditos"})
        Opciones::Activar(o);
    w = Factura(credito, 1210);
    EXPECT_TRUE(w->ChkCanje()->isVisible());
    EXPECT_TRUE(w->ChkBienUso()->isVisible());
    EXPECT_EQ(w->Rotulo(w->TxtComprobante())->text(), "Comprobante Afectado");
    EXPECT_EQ(w->Rotulo(w->Txt(FrmIVA::TxtPercepIB))->text(), "Ing.Brutos Percep.");
    EXPECT_FALSE(w->Txt(FrmIVA::TxtPrecio)->isVisible());
    EXPECT_EQ(w->Etiqueta(QStringLiteral("lblPje%1").arg(FrmIVA::TxtRGanancias))->text(), "Imp.Deb/Cred");
    // With OpcionIVAComprobanteAfectado this box takes free text and writes it to Comprobante.
    // Without it the same box is a price and writes to PrecioComb.
    Escribir(w, w->TxtComprobante(), "FACTURA A 3-1200");
    EXPECT_EQ(w->Campos("Comprobante").toString(), "FACTURA A 3-1200");
}

// "Precio x Litro" (sin OpcionIVAComprobanteAfectado) es un precio: tecla por tecla la letra no entra, la
// cifra se lee entera al dejar el cuadro y una que no cabe se dice y no se escribe. Antes "12abc" y veinte
// cifras se escribían en PrecioComb como 0 sin un aviso.
TEST_P(VentanaIva, ElPrecioPorLitroSeLeeEnteroYUnoQueNoEsUnaCifraSeDice) {
    FrmIVA* w = Factura(credito, 1210);
    QLineEdit* t = w->TxtComprobante();
    // Types real keys, so the filter that stops letters takes part, which setText would skip.
    // Ctrl+A selects the previous content, and the first key replaces it.
    const auto teclear = [&](const QString& teclas) {
        t->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(t, teclas);
        w->CmbTipo()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    };
    teclear("12abc");
    EXPECT_EQ(Importe::Desde(w->Campos("PrecioComb")).Texto(4), "12.0000");
    // The dot is read as thousands and the comma as decimals, so the row gets 1234.5600, and the
    // box is rewritten in that same form.
    teclear("1.234,56");
    EXPECT_EQ(Importe::Desde(w->Campos("PrecioComb")).Texto(4), "1234.5600");
    EXPECT_EQ(t->text(), "1234.5600");
    dialogos().Limpiar();
    teclear("12345678901234567890");
    EXPECT_EQ(Importe::Desde(w->Campos("PrecioComb")).Texto(4), "1234.5600");
    EXPECT_EQ(t->text(), "1234.5600");
    EXPECT_TRUE(Mostro(dialogos(), "no entra en el cuadro")) << dialogos().Textos().join('\n').toStdString();
    // Con OpcionIVAComprobanteEnPrecioLitro el precio leído va a Comprobante, en su forma llana.
    delete w;
    Opciones::Activar("OpcionIVAComprobanteEnPrecioLitro");
    w = Factura(credito, 1210);
    // The box was destroyed with the previous window, so t has to point to the new one. teclear
    // captures t by reference and follows the change.
    t = w->TxtComprobante();
    teclear("2,5x");
    EXPECT_EQ(w->Campos("Comprobante").toString(), "2.5000");
    Opciones::Limpiar();
}

// TEST_P bodies run only once their suite is instantiated, and this macro does that for
// VentanaIva.
ERP_INSTANCIAR_MOTORES(VentanaIva);
