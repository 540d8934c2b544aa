// La ventana "Arqueo de Caja" abierta desde su ítem del menú: conteo, reparto, colores, cuentas
// que faltan, planillas de turno y las preguntas de "Grabar".
#include "arqueo_prueba.h"
#include "PantallaPrueba.h"
#include "PrincipalPrueba.h"
#include "closing/FrmArqueo2.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include "reports/FrmCalculadora.h"
#include "reports/GrabadorReportes.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class VentanaArqueo : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        // ADMIN (usuario 1) es quien ingresa en la ventana principal de prueba.
        crearNumeradores(NumeradoresPrueba(1).contador(QStringLiteral("NumAsiento"), 12).contador(QStringLiteral("NumPlanilla"), 12));
        opcion(12, QString::number(diferencia), 1);
        opcion(28, QString::number(tesoreria), 1);
        opcion(29, QStringLiteral("1"), 1);
        opcion(31, QString::number(caja), 1);
    }
    /// Abre la ventana desde su ítem.
    FrmArqueo2* abrir() {
        if (!principal_) principal_ = VentanaPrincipalPrueba(dialogos());
        Sistema().AbrirRs();
        principal_->Accion(QStringLiteral("mnuArqueo"))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = principal_->Area()->activeSubWindow();
        return sub ? qobject_cast<FrmArqueo2*>(sub->widget()) : nullptr;
    }
    static QString celda(FrmArqueo2* f, int fila) { return f->FG1->TextMatrix(fila, 1); }
    static QStringList cajas(FrmArqueo2* f, int fila) {
        QStringList v;
        for (int c = 3; c < 6; ++c) v << f->FG2->TextMatrix(fila, c);
        return v;
    }
    std::unique_ptr<MDIMenu> principal_;
};

TEST_P(VentanaArqueo, ContarCambiarYRetirar) {
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lblPlanilla->text(), "Planilla N°: 12");
    EXPECT_EQ(celda(f, 2), "100.00");
    EXPECT_EQ(celda(f, 5), "100.00");
    // En reposo: arqueo en cero y la diferencia, arqueo menos saldo, menos el saldo (antes 0.00 al lado de
    // la tabla de cajas, donde la diferencia de cada caja es menos su total).
    EXPECT_EQ(celda(f, 6), "0.00");
    EXPECT_EQ(celda(f, 7), "-100.00");
    EXPECT_EQ(cajas(f, 1), (QStringList{"0.00", "0.00", "-100.00"}));
    EXPECT_EQ(f->FG2->TextMatrix(1, 0), "CAJA 1 $100.00");

    f->txtPieza[10]->setText(QStringLiteral("2"));   // 2 × 100.00
    f->txtPieza[3]->setText(QStringLiteral("3"));    // 3 × 0.50
    EXPECT_EQ(celda(f, 6), "201.50");
    EXPECT_EQ(celda(f, 7), "101.50");
    EXPECT_EQ(f->txtTotal->text(), "201.50");
    EXPECT_EQ(f->txtRetiro->text(), "201.50");
    f->txtCambio->setText(QStringLiteral("50.00"));
    EXPECT_EQ(f->txtRetiro->text(), "151.50");
    EXPECT_EQ(cajas(f, 1), (QStringList{"50.00", "151.50", "101.50"}));
    // Un total escrito reemplaza al contado.
    f->txtTotal->setText(QStringLiteral("90"));
    EXPECT_EQ(celda(f, 6), "90.00");
    EXPECT_EQ(celda(f, 7), "-10.00");
    EXPECT_EQ(f->txtRetiro->text(), "40.00");
    EXPECT_EQ(f->FG1->CellBackColor(7, 1), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(f->FG1->CellForeColor(7, 1), QColor(0xC0, 0, 0));
    // Una caja que no alcanza: su saldo negativo pasa a la caja 2, en rojo.
    f->txtCambio->setText(QStringLiteral("-60"));
    EXPECT_EQ(cajas(f, 1), (QStringList{"0.00", "150.00", "50.00"}));
    EXPECT_EQ(cajas(f, 2), (QStringList{"-60.00", "0.00", "-60.00"}));
    EXPECT_EQ(f->FG2->CellForeColor(2, 5), QColor(0xC0, 0, 0));
    EXPECT_EQ(f->FG2->CellForeColor(1, 5), QColor(Qt::black));

    // "C": la calculadora sobre el total; lo que devuelve es el cambio.
    f->txtTotal->setText(QStringLiteral("201.50"));
    QString mostrado;
    QTimer::singleShot(0, [&mostrado] {
        auto* c = qobject_cast<FrmCalculadora*>(QApplication::activeModalWidget());
        ASSERT_TRUE(c);
        mostrado = c->Display();
        Globales::ValorCalculadora = QStringLiteral("50.004");
        c->close();
    });
    f->cmdCalculadora->click();
    EXPECT_EQ(mostrado, "201.50");
    EXPECT_EQ(f->txtCambio->text(), "50.00");
    EXPECT_EQ(f->txtRetiro->text(), "151.50");
    // Sin valor devuelto no cambia nada.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    f->cmdCalculadora->click();
    EXPECT_EQ(f->txtCambio->text(), "50.00");
    // Las cajas de piezas solo toman dígitos.
    f->txtPieza[0]->clear();
    QTest::keyClicks(f->txtPieza[0], QStringLiteral("1a-2"));
    EXPECT_EQ(f->txtPieza[0]->text(), "12");
}

TEST_P(VentanaArqueo, RepartoEntreLasDosCajas) {
    struct Caso {
        int t1, t2, r, d;
        const char* esperado;   // saldo1|retiro1|dif1|saldo2|retiro2|dif2
    } casos[] = {
        {100, 0, 60, 0, "40.00|60.00|0.00|0.00|0.00|0.00"},              // sin segunda caja
        {100, 80, 50, -5, "95.00|0.00|-5.00|30.00|50.00|0.00"},         // la segunda alcanza
        {100, 30, 50, 0, "80.00|20.00|0.00|0.00|30.00|0.00"},           // la segunda no alcanza
        {100, -10, 50, 0, "50.00|50.00|0.00|0.00|0.00|0.00"},           // la segunda en negativo
        {-20, 0, 0, 0, "0.00|0.00|20.00|-20.00|0.00|-20.00"},           // caja 1 en negativo
    };
    for (const Caso& c : casos) {
        const RepartoArqueo x = clsArqueo::Repartir(c.t1, c.t2, c.r, c.d);
        EXPECT_EQ(QStringList({x.saldo1.Texto(), x.retiro1.Texto(), x.diferencia1.Texto(), x.saldo2.Texto(), x.retiro2.Texto(),
                               x.diferencia2.Texto()})
                      .join('|'),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_P(VentanaArqueo, ColoresYCuentasQueFaltan) {
    renglon(caja, 0, 40, 2000001);
    opcion(31, QStringLiteral("9999"), 1);
    opcion(28, QString(), 1);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FG1->TextMatrix(2, 0), "** FALTA CUENTA (31-CTA_VTA_CDO) DE CAJA **");
    EXPECT_EQ(f->FG1->TextMatrix(2, 2), "");
    EXPECT_EQ(f->lblCuentaImputar->text(), "No tiene cuenta de retiro de caja configurada");
    EXPECT_TRUE(dialogos().Textos().contains(
        "Para esta operación debe configurar una cuenta de retiro de caja (Parámetro 28-IMP_CTA_TESORERIA)"));
    EXPECT_EQ(f->FG1->TextMatrix(7, 0), "DIFERENCIAS DE CAJA");
    EXPECT_EQ(f->FG1->CellBackColor(0, 0), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(f->FG1->CellForeColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(f->FG1->CellForeColor(1, 1), QColor(0x40, 0x40, 0x40));   // cero
    EXPECT_FALSE(f->FG1->CellFontBold(1, 1));
    EXPECT_EQ(f->FG1->CellForeColor(6, 1), QColor(0, 0, 0xC0));
    EXPECT_EQ(f->FG1->CellBackColor(6, 1), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_TRUE(f->FG1->CellFontBold(6, 1));
    // Sin cuenta de caja no hay cifras de caja; sin cuenta de retiro no se graba.
    dialogos().Limpiar();
    EXPECT_EQ(f->GrabarArqueo(), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Falta configurar la cuenta de caja"});
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 0);
}

TEST_P(VentanaArqueo, PlanillasDeTurno) {
    opcion(15, QStringLiteral("S"), 1);
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Es_Responsables (nombre, pass, Estado) VALUES ('PEREZ', ?, '')"),
                                   {basFunciones::HashClave(QStringLiteral("pp"))});
    const qint64 perez = cuantos(QStringLiteral("SELECT MAX(Responsableid) FROM Es_Responsables"));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO es_planillas (nroplanilla, respid, estado) VALUES (8, ?, 'A'), (9, ?, 'C'), "
                                                  "(10, 77, 'C')"),
                                   {perez, perez});
    struct Caso {
        QStringList entradas;
        QStringList mensajes;
    } casos[] = {
        {{"x", "7"}, {"El número de planilla \"x\" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)",
                      "La planilla 7 no existe"}},
        {{"0", "4294967303"}, {"El número de planilla \"0\" no está entre 1 y 2,147,483,647",
                               "El número de planilla \"4294967303\" no está entre 1 y 2,147,483,647"}},
        {{}, {}},   // el cuadro cancelado: no se arquea ninguna planilla
        {{"8"}, {"Para poder hacer el Arqueo de la Planilla Nro 8 primero debe hacer el cambio de turno"}},
        {{"9", "mal"}, {"Contraseña Incorrecta!!!", "La contraseña de PEREZ no corresponde"}},
        {{"10", "mal"}, {"Contraseña Incorrecta!!!", "La planilla 10 tiene asignado un Vendedor"}},
    };
    for (const Caso& c : casos) {
        for (const QString& e : c.entradas) dialogos().ResponderEntrada(e);
        if (!principal_) principal_ = VentanaPrincipalPrueba(dialogos());
        Sistema().AbrirRs();
        dialogos().Limpiar();
        auto* f = new FrmArqueo2();
        QStringList mensajes;
        for (const auto& d : dialogos().Mostrados())
            if (d.tipo == QLatin1String("mensaje")) mensajes << d.texto;
        EXPECT_EQ(mensajes, c.mensajes);
        for (QPushButton* b : {f->cmdGrabar, f->cmdImprimir, f->cmdCierreZ, f->cmdCtrlCajas}) EXPECT_FALSE(b->isEnabled());
        QPointer<FrmArqueo2> vivo(f);
        f->show();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vivo.isNull()) << c.mensajes.join(' ').toStdString();   // se cierra al activarse
    }
    // Una planilla con arqueo válido: solo consulta, y la ventana queda.
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArqueoCaja (Nro, UsuarioId) VALUES (9, 1)"));
    dialogos().ResponderEntrada(QStringLiteral("9"));
    dialogos().ResponderEntrada(QStringLiteral("pp"));
    dialogos().Limpiar();
    QPointer<FrmArqueo2> f = new FrmArqueo2();
    EXPECT_TRUE(dialogos().Textos().contains("El arqueo de la planilla 9 ya existe. Solo podrá consultar"));
    EXPECT_EQ(f->windowTitle(), "Arqueo Caja Planilla Nro: 9 - Responsable: PEREZ");
    EXPECT_EQ(f->Planilla(), 9);
    EXPECT_EQ(f->ResponsableId(), perez);
    EXPECT_FALSE(f->cmdGrabar->isEnabled());
    EXPECT_FALSE(f->cmbResponsable->isEnabled());
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f.isNull());
}

TEST_P(VentanaArqueo, GrabarPreguntaTodoAntesYFueraDeLaTransaccion) {
    GrabadorReportes::Guardia g;
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    f->txtTotal->setText(QStringLiteral("100"));
    f->txtCambio->setText(QStringLiteral("20"));
    const auto filas = [] {
        return QStringList{QString::number(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos"))),
                           QString::number(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja"))),
                           contadorUsuario(1, QStringLiteral("NumAsiento")).toString()};
    };
    const QStringList antes = filas();

    // Un movimiento posterior a la carga: se rechaza y se ofrece actualizar.
    renglon(caja, 7, 0, 2000001);
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    f->cmdGrabar->click();
    ASSERT_EQ(dialogos().Textos().size(), 1u);
    EXPECT_EQ(dialogos().Textos()[0], "No se puede grabar el arqueo porque se registran movientos (Cobros por Caja) posteriores al abrir "
                                      "la pantalla del Arqueo. Desea actualizar los datos actuales...?");
    EXPECT_EQ(filas(), QStringList({"2", "0", "12"}));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdGrabar->click();   // Sí: carga de nuevo
    EXPECT_EQ(celda(f, 3), "7.00");
    EXPECT_EQ(f->txtTotal->text(), "");

    // Responsable obligatorio.
    Opciones::Activar(QStringLiteral("ArqueoResponsableObligatorio"));
    f->txtTotal->setText(QStringLiteral("107"));
    f->txtCambio->setText(QStringLiteral("20"));
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Está seguro que desea grabar el Arqueo...?", "Debe seleccionar un responsable"}));
    Opciones::Apagar(QStringLiteral("ArqueoResponsableObligatorio"));

    // Sin total ni cambio: tres preguntas; un No no graba.
    f->txtTotal->clear();
    f->txtCambio->clear();
    dialogos().Limpiar();
    for (int r : {Dialogos::RespSi, Dialogos::RespSi, Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Está seguro que desea grabar el Arqueo...?", "No ingresó IMPORTE TOTAL DE CAJA... Es correcto?",
                                                "No ingresó IMPORTE CAMBIO DE CAJA... Es correcto?",
                                                "El total de SALDO DE CAJA se enviará a la cuenta de diferencia de caja... Desea continuar?",
                                                "No se grabará el Arqueo"}));
    EXPECT_EQ(filas(), QStringList({"2", "0", "12"}));

    // Grabado: el asiento, la fila, la hoja impresa y la pantalla cargada de nuevo.
    f->txtTotal->setText(QStringLiteral("107"));
    f->txtCambio->setText(QStringLiteral("20"));
    dialogos().Limpiar();
    for (int r : {Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Está seguro que desea grabar el Arqueo...?", "Desea imprimir el detalle"}));
    EXPECT_EQ(filas(), QStringList({"6", "1", "13"}));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 585);
    EXPECT_EQ(f->lblPlanilla->text(), "Planilla N°: 13");
    EXPECT_EQ(celda(f, 1), "20.00");   // arrastra el cambio
    EXPECT_EQ(celda(f, 3), "0.00");
    EXPECT_EQ(f->txtPieza[0]->text(), "");

    // El mismo día pide confirmar otro arqueo.
    dialogos().Limpiar();
    for (int r : {Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos().value(1), "Ya se grabó un arqueo con fecha 10/03/2025. Desea generar uno nuevo...?");
    EXPECT_EQ(filas(), QStringList({"6", "1", "13"}));
    for (const auto& d : dialogos().Mostrados()) EXPECT_FALSE(d.enTransaccion) << d.texto.toStdString();
}

// Grabado el arqueo, la ventana es la planilla que sigue, vacía y de acuerdo consigo misma: antes las
// piezas contadas y la observación quedaban (la planilla siguiente las grababa como suyas) mientras el
// arqueo decía 0.00. Un arqueo que no se graba deja las piezas contadas con su total.
TEST_P(VentanaArqueo, GrabadoLaPlanillaQueSigueEmpiezaVaciaYSinGrabarQuedaLoContado) {
    GrabadorReportes::Guardia g;
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    const auto contar = [f] {
        QTest::keyClicks(f->txtPieza[10], QStringLiteral("2"));   // 2 × 100.00
        QTest::keyClicks(f->txtPieza[3], QStringLiteral("3"));    // 3 × 0.50
        QTest::keyClicks(f->txtObservacion, QStringLiteral("faltan monedas"));
    };
    const auto piezas = [f] {
        QStringList l;
        for (const QLineEdit* t : f->txtPieza) l << t->text();
        return l.join(QLatin1Char(','));
    };

    // Sin grabar (un retiro negativo se niega): las piezas quedan y el total vuelve a ser el suyo.
    contar();
    QTest::keyClicks(f->txtCambio, QStringLiteral("300"));
    EXPECT_EQ(f->txtRetiro->text(), "-98.50");
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Está seguro que desea grabar el Arqueo...?",
                                                "El importe de Retiro de Caja no debe ser menor que cero"}));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 0);
    EXPECT_EQ(piezas(), ",,,3,,,,,,,2,,,");
    EXPECT_EQ(f->txtTotal->text(), "201.50");
    EXPECT_EQ(f->txtCambio->text(), "");
    EXPECT_EQ(celda(f, 6), "201.50");
    EXPECT_EQ(celda(f, 7), "101.50");
    EXPECT_EQ(f->txtObservacion->text(), "faltan monedas");

    // Grabado: la planilla 13, vacía, con el arqueo en 0.00 y la diferencia igual a la de la tabla.
    QTest::keyClicks(f->txtCambio, QStringLiteral("20"));
    dialogos().Limpiar();
    for (int r : {Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    f->cmdGrabar->click();
    ASSERT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 1);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Observacion FROM ArqueoCaja")).toString(), "faltan monedas");
    EXPECT_EQ(f->lblPlanilla->text(), "Planilla N°: 13");
    EXPECT_EQ(piezas(), ",,,,,,,,,,,,,");
    for (const QLineEdit* t : {f->txtTotal, f->txtCambio, f->txtRetiro, f->txtObservacion}) EXPECT_EQ(t->text(), "") << t->objectName().toStdString();
    EXPECT_EQ(celda(f, 5), "20.00");   // arrastra el cambio
    EXPECT_EQ(celda(f, 6), "0.00");
    EXPECT_EQ(celda(f, 7), "-20.00");
    EXPECT_EQ(cajas(f, 1), (QStringList{"0.00", "0.00", "-20.00"}));
    EXPECT_EQ(f->FG2->TextMatrix(1, 0), "CAJA 1 $20.00");
}

// "Ctrl. Cajas" vuelve a leer las cifras sin perder lo escrito: el arqueo y la diferencia siguen siendo
// los del total escrito (antes volvían a 0.00 con el total a la vista).
TEST_P(VentanaArqueo, CtrlCajasVuelveALeerLasCifrasConElTotalEscrito) {
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    QTest::keyClicks(f->txtTotal, QStringLiteral("90"));
    QTest::keyClicks(f->txtCambio, QStringLiteral("30"));
    ASSERT_TRUE(f->cmdCtrlCajas->isEnabled());
    f->cmdCtrlCajas->click();
    QApplication::processEvents();
    EXPECT_EQ(f->txtTotal->text(), "90");
    EXPECT_EQ(celda(f, 6), "90.00");
    EXPECT_EQ(celda(f, 7), "-10.00");
    EXPECT_EQ(f->txtRetiro->text(), "60.00");
    EXPECT_EQ(cajas(f, 1), (QStringList{"30.00", "60.00", "-10.00"}));
}

TEST_P(VentanaArqueo, LasGrillasYLosCuadrosEscribenLosImportesSinMilesYSeLeenDeVuelta) {
    // "########0.00": dos decimales y ningún separador de miles, en las grillas y en los cuadros.
    renglon(caja, Importe::DesdeTexto("3926031.94"), 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(celda(f, 2), "3926031.94");
    EXPECT_EQ(celda(f, 5), "3926031.94");
    EXPECT_EQ(f->FG2->TextMatrix(1, 0), "CAJA 1 $3926031.94");
    EXPECT_EQ(f->FG2->TextMatrix(1, 2), "3926031.94");
    EXPECT_EQ(f->FG2->TextMatrix(1, 5), "-3926031.94");
    // Un total escrito se lee como toda cifra escrita: "3,926,000" con sus miles (antes 3.926) y
    // "3926000,00" con su coma decimal.
    for (const char* escrito : {"3,926,000", "3926000,00", "3.926.000"}) {
        f->txtTotal->setText(QLatin1String(escrito));
        EXPECT_EQ(celda(f, 6), "3926000.00") << escrito;
    }
    // La diferencia se calcula con la grilla.
    f->txtTotal->setText(QStringLiteral("3926000"));
    EXPECT_EQ(celda(f, 6), "3926000.00");
    EXPECT_EQ(celda(f, 7), "-31.94");
    f->txtCambio->setText(QStringLiteral("1000"));
    EXPECT_EQ(f->txtRetiro->text(), "3925000.00");
    EXPECT_EQ(cajas(f, 1), (QStringList{"1000.00", "3925000.00", "-31.94"}));
    // Las cifras de la grilla se comparan con las del diario como números: nada cambió, no se avisa.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Está seguro que desea grabar el Arqueo...?"});
}

TEST_P(VentanaArqueo, UnImporteQueNoSeLeeOQueNoEntraNoSeGraba) {
    // Un total o un cambio que no es un importe, que no entra en un importe o cuya resta no entra: la
    // ventana no hace cuentas con él (no muestra un retiro dado vuelta) y "Grabar" lo rechaza antes
    // de preguntar nada.
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    // El mayor importe en palabras del programa, no el rango interno del tipo.
    const QString rango = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, "
                                         "en más o en menos. No se grabará el Arqueo");
    const QString miles = QStringLiteral(" no es un número: los miles se separan de a tres cifras (1,234,567.50) y el decimal va una sola vez "
                                         "(1234.50 o 1234,50). No se grabará el Arqueo");
    const struct {
        const char* total;
        const char* cambio;
        const char* retiro;   // lo que muestra "IMPORTE RETIRO DE CAJA"
        QString mensaje;
    } casos[] = {
        {"100000000000000000000", "0", "", "El IMPORTE TOTAL DE CAJA \"100000000000000000000\"" + rango},
        {"1,2,3.4", "0", "", "El IMPORTE TOTAL DE CAJA \"1,2,3.4\"" + miles},
        {"100", "-1e20", "", "El IMPORTE CAMBIO DE CAJA \"-1e20\"" + rango},
        {"100", "2..5", "", "El IMPORTE CAMBIO DE CAJA \"2..5\"" + miles},
        {"922337203685477", "-922337203685477", "", "El IMPORTE RETIRO DE CAJA (IMPORTE TOTAL DE CAJA menos IMPORTE CAMBIO DE CAJA)" + rango},
        // (un múltiplo de 64: la lectura de un texto de quince cifras enteras pasa por un double, y este es exacto)
        {"-922337203685440", "0", "-922337203685440.00", "La diferencia de caja (IMPORTE TOTAL DE CAJA menos el saldo de caja)" + rango},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total + std::string(" / ") + c.cambio);
        f->txtTotal->setText(QString::fromLatin1(c.total));
        f->txtCambio->setText(QString::fromLatin1(c.cambio));
        EXPECT_EQ(f->txtRetiro->text(), QString::fromLatin1(c.retiro));
        dialogos().Limpiar();
        for (int i = 0; i < 6; ++i) dialogos().ResponderMensaje(Dialogos::RespSi);
        f->cmdGrabar->click();
        EXPECT_EQ(dialogos().Textos(), QStringList{c.mensaje});
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 1);
    }
}

// Lo que el usuario teclea de más en el total se dice donde lo escribe (el cuadro toma las quince cifras
// enteras de un importe) y esa cifra cortada no se graba. Después de una cifra enorme, una normal deja
// la grilla de cifras legible otra vez.
TEST_P(VentanaArqueo, UnaCifraDeMasSeDiceYNoSeGrabaYLaGrillaVuelveASerLegible) {
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    const QString veintiuna = QStringLiteral("100000000000000000000");
    f->txtTotal->clear();
    QTest::keyClicks(f->txtTotal, veintiuna);
    EXPECT_EQ(f->txtTotal->text(), veintiuna.left(15));
    EXPECT_EQ(f->txtTotal->property("AvisoEdicion").toString(), "El cuadro admite hasta 15 cifras enteras y 2 decimales");
    dialogos().Limpiar();
    for (int i = 0; i < 6; ++i) dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"El IMPORTE TOTAL DE CAJA escrito no entra en el cuadro, que admite hasta 15 cifras enteras y 2 "
                                               "decimales: se escribieron más cifras de las que se ven. No se grabará el Arqueo"});
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArqueoCaja")), 0);
    f->txtTotal->clear();

    // Una cifra enorme que entra ensancha la columna de los importes; corregida, vuelve a verse entera.
    const auto dibujar = [f] {
        for (int i = 0; i < 2; ++i) {
            f->FG1->grab();
            QApplication::processEvents();
        }
    };
    dibujar();
    const int dado = f->FG1->columnWidth(1);
    f->txtTotal->clear();
    QTest::keyClicks(f->txtTotal, QStringLiteral("922337203685"));
    EXPECT_EQ(celda(f, 6), "922337203685.00");
    dibujar();
    EXPECT_GT(f->FG1->columnWidth(1), dado);
    f->txtTotal->clear();
    QTest::keyClicks(f->txtTotal, QStringLiteral("1234.56"));
    dibujar();
    EXPECT_EQ(celda(f, 6), "1234.56");
    EXPECT_EQ(f->FG1->columnWidth(1), dado);
    EXPECT_LE(f->FG1->columnViewportPosition(1) + f->FG1->columnWidth(1), f->FG1->viewport()->width());
    for (int fila : {5, 6, 7}) EXPECT_LE(f->FG1->AnchoTexto(fila, 1), f->FG1->columnWidth(1) - f->FG1->LineaGrilla()) << fila;
}

// Los importes y las piezas escritos tecla por tecla, como los escribe un usuario de acá o una planilla,
// se leen enteros al dejar el cuadro y al grabar: antes el filtro propio del cuadro dejaba "1500,00" en
// 150000 (y "Grabar" guardaba 150,000.00 con una diferencia de 148,500.00), "150,50" en 15050 y
// "1.500,00" en 1.50.
TEST_P(VentanaArqueo, LoEscritoTeclaPorTeclaEnLosImportesSeLeeEntero) {
    GrabadorReportes::Guardia g;
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    PantallaPrueba::Activar(principal_.get());
    const auto escribir = [](QLineEdit* t, const QString& teclas, QLineEdit* despues) {
        PantallaPrueba::Tipear(t, QString());
        t->selectAll();
        QTest::keyClicks(t, teclas);
        despues->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    };
    const struct {
        const char* teclas;
        const char* arqueo;   // lo que la ventana lee: la celda ARQUEO
    } casos[] = {{"1500,00", "1500.00"}, {"150,50", "150.50"}, {"1.500,00", "1500.00"}, {"1,234.56", "1234.56"}, {"1.234,56", "1234.56"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        escribir(f->txtTotal, QString::fromLatin1(c.teclas), f->txtCambio);
        EXPECT_EQ(celda(f, 6), QString::fromLatin1(c.arqueo));
    }
    // Veinte cifras: el cuadro dice cuántas toma donde se escriben y, al dejarlo, lo dice y vuelve a lo
    // que tenía.
    dialogos().Limpiar();
    escribir(f->txtTotal, QStringLiteral("12345678901234567890"), f->txtCambio);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El importe escrito no entra en el cuadro, que admite hasta 15 cifras enteras y 2 decimales: se "
                                               "escribieron más cifras de las que se ven"});
    EXPECT_EQ(f->txtTotal->text(), "1234.56");
    // Las piezas, enteras: "1,5" billetes no se cuentan.
    dialogos().Limpiar();
    escribir(f->txtPieza[10], QStringLiteral("1,5"), f->txtPieza[11]);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El número \"1,5\" tiene decimales y el cuadro admite hasta 7 cifras, sin decimales"});
    EXPECT_EQ(f->txtPieza[10]->text(), "");
    escribir(f->txtPieza[10], QStringLiteral("15"), f->txtPieza[11]);
    EXPECT_EQ(celda(f, 6), "1500.00");
    // Grabado con "1500,00" escrito: el total y el retiro son 1,500.00.
    escribir(f->txtTotal, QStringLiteral("1500,00"), f->txtCambio);
    escribir(f->txtCambio, QStringLiteral("0"), f->txtTotal);
    dialogos().Limpiar();
    for (int r : {Dialogos::RespSi, Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    f->cmdGrabar->click();
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Está seguro que desea grabar el Arqueo...?", "No ingresó IMPORTE CAMBIO DE CAJA... Es correcto?",
                                                "Desea imprimir el detalle"}));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT ImpTotCaja, ImpRetiroCaja, bill100 FROM ArqueoCaja")),
                         {"ImpTotCaja:N", "ImpRetiroCaja:N", "bill100"}),
              QStringList{"1500.00|1500.00|15"});
}

TEST_P(VentanaArqueo, FallaAMitadMuestraLaExcepcionYNoDejaNada) {
    GrabadorReportes::Guardia g;
    renglon(caja, 100, 0, 1000001);
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    f->txtTotal->setText(QStringLiteral("100"));
    f->txtCambio->setText(QStringLiteral("20"));
    RechazarEnBase(bases().Cadena(), QStringLiteral("INSERT"), QStringLiteral("ArqueoCaja"), QStringLiteral("1 = 1"));
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdGrabar->click();
    ASSERT_EQ(dialogos().Textos().size(), 2u);
    EXPECT_TRUE(dialogos().Textos()[1].startsWith("Los datos no se grabaron. Se produjo una Excepción: ")) << dialogos().Textos()[1].toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 1);
    EXPECT_EQ(contadorUsuario(1, QStringLiteral("NumAsiento")).toLongLong(), 12);
    EXPECT_TRUE(g->Pedidos.empty());
    for (const auto& d : dialogos().Mostrados()) EXPECT_FALSE(d.enTransaccion) << d.texto.toStdString();
}

TEST_P(VentanaArqueo, ResponsableConClaveYAyuda) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Es_Responsables (nombre, pass, Estado) VALUES ('GOMEZ', ?, ''), ('BAJA', '', 'B')"),
                                   {basFunciones::HashClave(QStringLiteral("gg"))});
    FrmArqueo2* f = abrir();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->cmbResponsable->count(), 2);
    EXPECT_EQ(f->cmbResponsable->itemText(0), "-- T O D O S --");
    dialogos().ResponderEntrada(QStringLiteral("gg"));
    f->cmbResponsable->setCurrentIndex(1);
    f->Responsable_Click(1);
    EXPECT_EQ(f->ResponsableId(), f->cmbResponsable->itemData(1).toLongLong());
    const qint64 elegido = f->ResponsableId();
    dialogos().ResponderEntrada(QStringLiteral("mala"));
    f->Responsable_Click(1);
    EXPECT_EQ(f->cmbResponsable->currentIndex(), 0);
    EXPECT_EQ(f->ResponsableId(), elegido);   // queda el de antes
    dialogos().Limpiar();
    f->cmdAyuda->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{FrmArqueo2::TextoAyuda()});
    EXPECT_TRUE(FrmArqueo2::TextoAyuda().contains("\n\nParámetro 12 - CTA-DIF_CAJA = Cuenta de diferencia de caja\n"));
    QPointer<FrmArqueo2> vivo(f);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    f->cmdSalir->click();
    EXPECT_FALSE(vivo.isNull());
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->cmdSalir->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

ERP_INSTANCIAR_MOTORES(VentanaArqueo);

} // namespace
