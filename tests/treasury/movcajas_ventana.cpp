// La ventana "Caja y Bancos" abierta desde sus ítems del menú: el último comprobante a la vista, el
// alta con sus números provisorios, la elección del tipo, el devengamiento por secciones, la minuta
// del mes anterior, la liga de las celdas de la grilla con los renglones, "&Cancelar" y "&Salir".
#include "core/base/Formato.h"
#include <QClipboard>
#include "movcajas_prueba.h"
#include "ledger/clsContabilidad.h"
#include "ledger/basCajas.h"
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

class VentanaCaja : public PruebaVentanaCaja {};

TEST_P(VentanaCaja, CargaDeMovimientosMuestraElUltimoAgregaConNumerosProvisoriosYCadaTipoSeElige) {
    fijarParametrosCaja({.prefijo = 3});
    parametro("CajaRendicion", 5);
    for (int n = 1; n <= 6; ++n) grabado(n, QDate(2024, 3, n));
    // El último de la sección de caja es posterior a hoy: la fecha propuesta lo sigue.
    grabado(7, QDate(2024, 3, 20));
    Opciones::Activar("InstNotaPorTipo");

    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Caja y Bancos");
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(TxtData(w, 0)->text(), "00000007");
    EXPECT_EQ(TxtData(w, 4)->text(), "00000007");
    EXPECT_EQ(TxtData(w, 5)->text(), "12000007");
    EXPECT_EQ(TxtData(w, 6)->text(), "0003");
    EXPECT_EQ(Fecha(w, 0), QDate(2024, 3, 20));
    EXPECT_EQ(Fondo(TxtData(w, 4)), QColor(255, 128, 128));
    EXPECT_TRUE(w->Boton(1)->isHidden());
    Grilla* g = w->FgrData();
    EXPECT_EQ(g->Editable(), Grilla::NoEditable);
    EXPECT_GE(g->Rows(), 50);
    EXPECT_EQ(g->TextMatrix(1, 1), "01010101");
    EXPECT_EQ(g->TextMatrix(1, 5), "700.00");
    EXPECT_EQ(g->TextMatrix(2, 2), "DEUDORES");
    EXPECT_EQ(g->TextMatrix(2, 6), "700.00");
    EXPECT_EQ(g->RowData(1).toLongLong(), caja);
    EXPECT_EQ(g->RowData(2).toLongLong(), deudores);
    EXPECT_EQ(g->ColKey(5), "Debe");

    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(g->Rows(), 500);
    EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(g->Editable(), Grilla::EditaTecladoMouse);
    EXPECT_EQ(TxtData(w, 0)->text(), "00000008");
    EXPECT_EQ(TxtData(w, 5)->text(), basCajas::Ceros(clsContabilidad::SiguienteDeSeccion(12, Hoy(), false), 8));
    EXPECT_EQ(TxtData(w, 7)->text(), "00000005");
    EXPECT_FALSE(w->Boton(1)->isHidden());
    EXPECT_EQ(w->Boton(1)->text(), "&Cancelar");
    EXPECT_FALSE(w->Form().FraData[1]->isEnabled()) << "el encabezado espera el tipo";

    const struct {
        int tipo;
        QColor color;
        const char* boton;
        const char* nota;
    } tipos[] = {{1, QColor(255, 128, 128), "Ch.Propios/Transf.", "NUESTRA ENTREGA SEGUN ORDEN DE PAGO"},
                 {2, QColor(192, 192, 255), "Cupón Tarjeta/Transf.", "SU ENTREGA SEGUN RECIBO"},
                 {3, QColor(128, 255, 128), "Cupón Tarjeta", ""}};
    for (const auto& t : tipos) {
        ElegirTipo(w, t.tipo);
        EXPECT_TRUE(w->Form().FraData[1]->isEnabled()) << t.tipo;
        EXPECT_EQ(w->Caja()->Campos("TipoComprobanteId").toInt(), t.tipo);
        for (int i : {0, 4, 5, 6, 7}) EXPECT_EQ(Fondo(TxtData(w, i)), t.color) << t.tipo << " cuadro " << i;
        EXPECT_EQ(w->Boton(12)->text(), QString::fromUtf8(t.boton));
        EXPECT_EQ(TxtData(w, 3)->text(), QString::fromUtf8(t.nota));
        EXPECT_EQ(w->Caja()->Campos("Nota").toString(), QString::fromUtf8(t.nota));
        // La fecha es la más tardía entre hoy y el último comprobante de la sección de caja.
        EXPECT_EQ(Fecha(w, 0), QDate(2024, 3, 20)) << t.tipo;
        EXPECT_EQ(clsContabilidad::FechaDe(w->Caja()->Campos("Fecha")), QDate(2024, 3, 20));
        EXPECT_EQ(TxtData(w, 4)->text(), basCajas::Ceros(w->Caja()->Campos("Nro"), 8));
        EXPECT_EQ(TxtData(w, 6)->text(), "0003");
        EXPECT_EQ(TxtData(w, 7)->text(), "00000005");
        EXPECT_EQ(QApplication::focusWidget(), TxtBuscar(w, 0));
    }
    // La fecha de cuenta corriente: solo la minuta la ofrece (sin InstVencimientoCtaCte).
    EXPECT_FALSE(w->DTP()->isHidden());
    ElegirTipo(w, 1);
    EXPECT_TRUE(w->DTP()->isHidden());
    EXPECT_EQ(w->DTP()->date(), QDate(1900, 1, 1));
}

// "Rend." y su cuadro se ven solo donde la caja usa rendiciones: con el contador en 99999999 (la caja
// no rinde) ni el comprobante grabado a la vista ni el nuevo muestran un número de rendición
// ("00000000" del grabado, "99999999" del nuevo).
TEST_P(VentanaCaja, LaRendicionSeVeSoloDondeLaCajaUsaRendiciones) {
    fijarParametrosCaja({.prefijo = 3});
    grabado(1, QDate(2024, 3, 1));
    const struct {
        qint64 contador;
        bool visible;
    } casos[] = {{5, true}, {basCajas::SinRendiciones, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contador);
        parametro("CajaRendicion", c.contador);
        FrmMovCajas* w = Abrir();
        ASSERT_NE(w, nullptr);
        QLineEdit* rendicion = TxtData(w, 7);
        QLabel* rotulo = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() == rendicion) rotulo = l;
        ASSERT_NE(rotulo, nullptr);
        ASSERT_EQ(rotulo->text(), "Rend.");
        EXPECT_EQ(rendicion->isVisibleTo(w), c.visible) << "el grabado a la vista";
        EXPECT_EQ(rotulo->isVisibleTo(w), c.visible);
        Pulsar(w->Boton(0));
        ElegirTipo(w, 3);
        ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
        EXPECT_EQ(rendicion->isVisibleTo(w), c.visible) << "el nuevo";
        EXPECT_EQ(rotulo->isVisibleTo(w), c.visible);
        for (QMdiSubWindow* sub : menu->Area()->subWindowList()) {
            menu->Area()->removeSubWindow(sub);
            delete sub;
        }
    }
}

TEST_P(VentanaCaja, DevengamientoSoloMinutasNumeraPorSeccionYSigueEnEseModo) {
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (14, 'COMPRAS')");
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (15, 'SUELDOS')");
    FrmMovCajas* w = Abrir("mnudev");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Devengamientos de Comprobantes");
    EXPECT_TRUE(w->Devengamiento());
    for (int i : {0, 1, 3}) EXPECT_TRUE(w->Form().OptData[size_t(i)]->isHidden()) << i;
    EXPECT_FALSE(w->Form().OptData[2]->isHidden());
    EXPECT_TRUE(w->Boton(11)->isHidden());
    EXPECT_TRUE(w->Boton(12)->isHidden());
    EXPECT_FALSE(w->Cmb(1)->isHidden());
    // La primera sección numera los asientos; sin comprobantes la ventana empieza uno nuevo.
    EXPECT_EQ(Sistema().intSeccion, "14");
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(TxtData(w, 0)->text(), "00000000");
    EXPECT_EQ(TxtData(w, 7)->text(), "00000000");

    // Elegir la sección 15, en un ejercicio sin asientos suyos.
    QComboBox* secciones = w->Cmb(1);
    secciones->setFocus();
    secciones->setCurrentIndex(secciones->findData(15));
    Dejar(w->FgrData());   // el encabezado espera el tipo
    EXPECT_EQ(TxtData(w, 4)->text(), "00000001");
    EXPECT_EQ(TxtData(w, 5)->text(), "15000001");
    EXPECT_EQ(TxtData(w, 6)->text(), "0015");
    EXPECT_EQ(TxtData(w, 7)->text(), "00000000");
    EXPECT_EQ(w->Caja()->Campos("AsientoId").toLongLong(), 15000001);
    ElegirTipo(w, 3);
    EXPECT_EQ(TxtData(w, 5)->text(), "15000001");
    EXPECT_EQ(Fecha(w, 0), Hoy()) << "sin comprobantes de la sección, la del día";

    // "Carga de Movimientos" trae adelante la misma ventana, todavía para devengar.
    FrmMovCajas* otra = Abrir("mnuMovCaja");
    EXPECT_EQ(otra, w);
    EXPECT_TRUE(w->Devengamiento());
    EXPECT_EQ(w->windowTitle(), "Devengamientos de Comprobantes");
    EXPECT_EQ(menu->Area()->subWindowList().size(), 1);
}

TEST_P(VentanaCaja, MinutaDelMesAnteriorYCadaCeldaEnSuRenglon) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); });
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    // Sin comprobantes la ventana empieza uno; no hay a cuál volver.
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    Pulsar(w->Boton(1));
    EXPECT_TRUE(Mostro(dialogos(), "Imposible Cancelar, Ingrese algún registro"));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);

    ElegirTipo(w, 4);
    for (int i : {0, 1}) EXPECT_EQ(Fecha(w, i), QDate(2024, 2, 29)) << i;
    EXPECT_EQ(w->DTP()->date(), QDate(2024, 2, 29));
    EXPECT_EQ(clsContabilidad::FechaDe(w->Caja()->Campos("Fecha")), QDate(2024, 2, 29));
    EXPECT_EQ(clsContabilidad::FechaDe(w->Caja()->Campos("Fvto")), QDate(2024, 2, 29));
    EXPECT_EQ(TxtData(w, 6)->text(), "0002") << "la serie de las minutas del mes anterior";

    // Lo que se tipea en cada columna llega a su renglón (fila r = renglón r).
    Grilla* g = w->FgrData();
    const struct {
        int col;
        const char* tipeado;
        const char* celda;
        const char* campo;
        QVariant valor;
    } celdas[] = {
        {5, "1,234.5", "1,234.50", "Debe", QVariant::fromValue(Importe::DesdeTexto("1234.5"))},
        {6, "abc", "", "Haber", QVariant()},   // no es una cifra: no entra (antes daba 0.00)
        {8, "20", "20", "DebeEsp", QVariant::fromValue(Importe(20))},
        {10, "15042024", "15/04/2024", "Fvto", QDate(2024, 4, 15)},
        {11, "cuota marzo", "cuota marzo", "Detalle", QString("cuota marzo")},
    };
    int fila = 1;
    for (const auto& c : celdas) {
        TipearCelda(g, fila, c.col, QString::fromUtf8(c.tipeado));
        EXPECT_EQ(g->TextMatrix(fila, c.col), QString::fromUtf8(c.celda)) << c.campo;
        const QVariant v = w->Caja()->CamposA(fila, c.campo);
        if (c.valor.typeId() == QMetaType::QDate) {
            EXPECT_EQ(clsContabilidad::FechaDe(v), c.valor.toDate()) << c.campo;
        } else if (c.valor.typeId() == QMetaType::QString) {
            EXPECT_EQ(v.toString(), c.valor.toString()) << c.campo;
        } else {
            EXPECT_EQ(Importe::Desde(v), Importe::Desde(c.valor)) << c.campo;
        }
        ++fila;
    }
    // Los totales y lo que falta del otro lado siguen a los renglones.
    EXPECT_EQ(TxtData(w, 1)->text(), "1,234.50");
    EXPECT_EQ(TxtData(w, 2)->text(), "0.00");
    EXPECT_EQ(w->Txt(0)->text(), "0.00");
    EXPECT_EQ(w->Txt(1)->text(), "1,234.50");

    // Lo que escribe el programa pasa igual (el id del código de detalle, en su columna oculta).
    g->SetTextMatrix(fila, 3, "150");
    EXPECT_EQ(w->Caja()->CamposA(fila, "CodDetalleId").toInt(), 150);
    g->SetTextMatrix(fila, 6, "1234.5");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(fila, "Haber")), Importe::DesdeTexto("1234.5"));
    EXPECT_EQ(g->TextMatrix(fila, 6), "1,234.50");
    EXPECT_EQ(Importe::Desde(w->Caja()->Campos("Haber")), Importe::DesdeTexto("1234.5"));
    EXPECT_EQ(w->Txt(0)->text(), "0.00");
    EXPECT_EQ(w->Txt(1)->text(), "0.00");

    // Una fecha que no existe o fuera de las que admite el programa no entra: se dice por qué y la celda
    // queda como estaba. Una buena queda entera en la celda y en el renglón ("150124" es el 15/01/2024).
    const struct {
        const char* teclas;
        const char* aviso;   // vacío: se toma
        const char* celda;
    } fechas[] = {
        {"31022024", "La fecha \"31/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda queda vacía.", ""},
        {"150124", "", "15/01/2024"},
        {"15013024",
         "La fecha \"15/01/3024\" no se toma: la fecha 15/01/3024 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099). "
         "La celda sigue con 15/01/2024.",
         "15/01/2024"},
    };
    for (const auto& f : fechas) {
        SCOPED_TRACE(f.teclas);
        dialogos().Limpiar();
        TipearCelda(g, fila + 1, 10, QString::fromLatin1(f.teclas));
        EXPECT_EQ(dialogos().Textos(), *f.aviso ? QStringList{QString::fromUtf8(f.aviso)} : QStringList());
        EXPECT_EQ(g->TextMatrix(fila + 1, 10), QString::fromLatin1(f.celda));
    }
    EXPECT_EQ(w->Caja()->CamposA(fila + 1, "Fvto").toDateTime().date(), QDate(2024, 1, 15));
}

// Una cifra que un importe no puede tener no entra en la grilla: la celda, el renglón y los totales
// quedan como estaban y se dice por qué (antes 922337203685478.12345 en Debe mostraba
// -922,337,203,685,477.58 en la celda, el renglón y el total, y 99999999999999999999 daba 0.00). La
// columna de cifras no toma más de quince cifras enteras y lo dice; quince que pasan del mayor importe se
// rechazan con él. Tampoco entra la que haría que la suma de los renglones no quepa.
TEST_P(VentanaCaja, UnaCifraQueNoCabeEnUnImporteNoEntraEnLaGrilla) {
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    Grilla* g = w->FgrData();
    TipearCelda(g, 1, 5, "100");
    TipearCelda(g, 2, 6, "25.5");
    const struct {
        int fila, col;
        const char* tipeado;
        const char* sujeto;
    } rechazos[] = {
        {1, 5, "123456789012345678901234567890.12345", ""},
        {1, 5, "922337203685478.12345", ""},
        {2, 6, "99999999999999999999", ""},
        {3, 5, "-922,337,203,685,478", "El importe \"-922,337,203,685,478\""},
        {3, 8, "99999999999999999999", ""},
        // Cada renglón cabe, la suma del Debe con el renglón 1 no.
        {3, 5, "922337203685477.58", "La suma"},
    };
    const QString largo = QStringLiteral("%1 no entra en el cuadro, que admite hasta %2: se escribieron más cifras de las que se ven");
    for (const auto& c : rechazos) {
        SCOPED_TRACE(c.tipeado);
        const QString celda = g->TextMatrix(c.fila, c.col);
        const QVariant renglon = w->Caja()->CamposA(c.fila, g->ColKey(c.col));
        dialogos().Limpiar();
        TipearCelda(g, c.fila, c.col, QString::fromLatin1(c.tipeado));
        const QString mensaje = *c.sujeto ? Importe::DemasiadoGrande(QString::fromUtf8(c.sujeto))
                              : c.col == 8 ? largo.arg(QStringLiteral("El número escrito"), QStringLiteral("14 cifras enteras y 4 decimales"))
                                           : largo.arg(QStringLiteral("El importe escrito"), QStringLiteral("15 cifras enteras y 2 decimales"));
        EXPECT_EQ(dialogos().Textos(), QStringList{mensaje});
        EXPECT_EQ(g->TextMatrix(c.fila, c.col), celda);
        EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(c.fila, g->ColKey(c.col))), Importe::Desde(renglon));
        EXPECT_EQ(TxtData(w, 1)->text(), "100.00");
        EXPECT_EQ(TxtData(w, 2)->text(), "25.50");
        EXPECT_EQ(w->Txt(1)->text(), "74.50");
    }
    EXPECT_TRUE(w->Caja()->CamposA(3, "Debe").isNull());
    // El mayor importe entra, y los totales lo muestran entero.
    dialogos().Limpiar();
    TipearCelda(g, 2, 6, "922337203685477.58");
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_EQ(g->TextMatrix(2, 6), "922,337,203,685,477.58");
    EXPECT_EQ(TxtData(w, 2)->text(), "922,337,203,685,477.58");
    EXPECT_EQ(w->Txt(0)->text(), "922,337,203,685,377.58");
}

// La cifra tipeada o pegada en una celda se lee entera: "150,50" es 150.50 (antes 15,050.00) y
// "1.234,56" 1234.56 (antes 1.234); "1,23,4", "1.234" (tres decimales en un importe), kilos con cinco
// decimales o lo pegado "１２３" (antes 0) no entran: la celda, el renglón y
// los totales quedan como estaban y se dice por qué.
TEST_P(VentanaCaja, LaCifraDeUnaCeldaSeLeeEnteraOSeRechazaConSuMotivo) {
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    Grilla* g = w->FgrData();
    TipearCelda(g, 1, 5, "150,50");
    EXPECT_EQ(g->TextMatrix(1, 5), "150.50");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(1, "Debe")), Importe::DesdeTexto("150.5"));
    TipearCelda(g, 2, 6, "1.234,56");
    EXPECT_EQ(g->TextMatrix(2, 6), "1,234.56");
    EXPECT_EQ(TxtData(w, 2)->text(), "1,234.56");
    const struct {
        int fila, col;
        const char* tipeado;
        const char* sujeto;
    } rechazos[] = {
        {1, 5, "1,23,4",
         "El importe escrito no se toma: los miles se separan de a tres cifras (1,234,567.50 o 1.234.567,50) y el decimal va una sola vez (el "
         "cuadro no tomó un separador)"},
        {2, 6, "1.234",
         "El importe \"1.234\" tiene 3 decimales y el cuadro admite hasta 15 cifras enteras y 2 decimales (un punto solo es el decimal; los "
         "miles se separan con coma: 1,234 o 1.234,00)"},
        {1, 8, "5,12345", "El número escrito no entra en el cuadro, que admite hasta 14 cifras enteras y 4 decimales: se escribieron más cifras de las que se ven"}};
    const auto quedo = [&](int fila, int col, const QString& celda, const QVariant& renglon) {
        EXPECT_EQ(g->TextMatrix(fila, col), celda);
        EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(fila, g->ColKey(col))), Importe::Desde(renglon));
        EXPECT_EQ(TxtData(w, 1)->text(), "150.50");
        EXPECT_EQ(TxtData(w, 2)->text(), "1,234.56");
    };
    for (const auto& c : rechazos) {
        SCOPED_TRACE(c.tipeado);
        const QString celda = g->TextMatrix(c.fila, c.col);
        const QVariant renglon = w->Caja()->CamposA(c.fila, g->ColKey(c.col));
        dialogos().Limpiar();
        TipearCelda(g, c.fila, c.col, QString::fromLatin1(c.tipeado));
        EXPECT_EQ(dialogos().Textos(), QStringList{QString::fromUtf8(c.sujeto)});
        quedo(c.fila, c.col, celda, renglon);
    }
    // Ctrl+V en la celda que se edita: lo pegado pasa por la misma lectura.
    for (const char* pegado : {"１２３", "nan", "1e20"}) {
        SCOPED_TRACE(pegado);
        const QVariant renglon = w->Caja()->CamposA(1, "Debe");
        g->setFocus();
        g->SetRow(1);
        g->SetCol(5);
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
        qobject_cast<QLineEdit*>(editor)->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(pegado));
        dialogos().Limpiar();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Lo pegado pasa por el pegado de la edición común de las cifras, que lo dice así.
        EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QString::fromUtf8(pegado)).Aviso(QStringLiteral("Lo pegado"))});
        quedo(1, 5, QStringLiteral("150.50"), renglon);
    }
}

// Un cierre que recuerda si la ventana se fue con permiso para descargarse.
class VentanaSustituta : public QWidget {
public:
    explicit VentanaSustituta(bool* cerrada = nullptr, bool* descargar = nullptr) : cerrada_(cerrada), descargar_(descargar) {}
protected:
    void closeEvent(QCloseEvent* e) override {
        if (cerrada_) *cerrada_ = true;
        if (descargar_) *descargar_ = property("blnDescargar").toBool();
        QWidget::closeEvent(e);
    }
private:
    bool* cerrada_;
    bool* descargar_;
};

TEST_P(VentanaCaja, CancelarSueltaChequesEIvaSoloConSiYSalirNoDejaUnComprobanteAbierto) {
    grabado(1, QDate(2024, 3, 1), 2);
    bool chequesCerrada = false, chequesDescargar = false, ivaCerrada = false;
    PantallaPrueba::EntradaTemporal<Registro::FabricaVentana> cheques(Registro::Ventanas(), "FrmCheques", [&] {
        return static_cast<QWidget*>(new VentanaSustituta(&chequesCerrada, &chequesDescargar));
    });
    PantallaPrueba::EntradaTemporal<Registro::FabricaVentana> sinPropios(Registro::Ventanas(), "FrmChequesPropios");
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Boton(11)->isEnabled());
    EXPECT_TRUE(w->Boton(10)->isEnabled()) << "la ventana de aplicaciones está registrada";
    EXPECT_FALSE(w->Boton(12)->isEnabled()) << "sin la ventana de cheques propios";
    Pulsar(w->Boton(0));
    ElegirTipo(w, 2);
    Pulsar(w->Boton(11));
    QMdiSubWindow* sub = menu->Area()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget()->objectName(), "FrmCheques");
    // Lo que entregarían la ventana de cheques y la de IVA.
    w->rsCheques = chequesPrueba({{300, QDate(2024, 4, 10)}});
    auto* iva = new VentanaSustituta(&ivaCerrada);
    iva->setAttribute(Qt::WA_DeleteOnClose);
    iva->show();
    w->frmIVA = iva;
    Activar(w);

    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(w->Boton(1));
    EXPECT_TRUE(Mostro(dialogos(), "Seguro de Cancelar?"));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(w->rsCheques.RecordCount(), 1);
    EXPECT_EQ(w->frmIVA.data(), iva);
    EXPECT_FALSE(chequesCerrada);
    EXPECT_FALSE(ivaCerrada);
    EXPECT_TRUE(w->Caja()->mblnAlta);

    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(1));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_TRUE(w->rsCheques.IsNothing() || w->rsCheques.RecordCount() == 0);
    EXPECT_EQ(w->frmIVA.data(), nullptr);
    EXPECT_TRUE(chequesCerrada);
    EXPECT_TRUE(chequesDescargar);
    EXPECT_TRUE(ivaCerrada);
    EXPECT_FALSE(w->Caja()->mblnAlta);
    EXPECT_TRUE(w->Boton(1)->isHidden());
    // Vuelve el comprobante que se veía antes.
    EXPECT_EQ(TxtData(w, 4)->text(), "00000001");
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 5), "100.00");
    EXPECT_EQ(Fondo(TxtData(w, 4)), QColor(192, 192, 255));

    // "&Salir" con un comprobante abierto: el mensaje y la ventana queda.
    Pulsar(w->Boton(0));
    dialogos().Limpiar();
    QPointer<FrmMovCajas> abierta(w);
    Pulsar(w->Boton(8));
    EXPECT_TRUE(Mostro(dialogos(), "Debe Grabar o Cancelar los Cambios Antes de Salir"));
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(abierta->isVisible());
    EXPECT_EQ(abierta->Controlador()->Estado(), EstadoABM::Agregando);
}

ERP_INSTANCIAR_MOTORES(VentanaCaja);

} // namespace
