// El libro de capital de los asociados: la ventana "Capital de Asociados" fuera de pantalla (saldos
// corridos, teclas, grabación con sus controles, borrado) y sus impresos: el libro del año con el
// transporte (190) y los saldos a un día (191 con membrete, 193 sin él), con los textos exportados.
#include "ctacte_prueba.h"
#include "ExportadoPrueba.h"
#include "ContabilidadPrueba.h"
#include "PantallaPrueba.h"
#include "accounts/FrmCtaCteCapital.h"
#include "clients/basPadron.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace PantallaPrueba;
using F = FrmCtaCteCapital;

namespace {

class CapitalCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).doc("20123456").columna("Calle", "SAN MARTIN").columna("Nro", 120)
                                 .columna("Localidad", "RAFAELA").columna("FIngreso", QDateTime(QDate(2020, 5, 4), QTime()))
                                 .columna("ActaIngreso", "101").columna("ObservaSocio", "FUNDADOR"));
    }
    void TearDown() override {
        ventana.reset();
        PruebaCtaCte::TearDown();
    }
    F& Abrir() {
        ventana = std::make_unique<F>();
        ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        ventana->show();
        return *ventana;
    }
    /// Escribe una celda como la deja la edición (y lo que hace la ventana después).
    static void Escribir(F& w, int fila, int col, const QString& texto) {
        w.fgrData->SetTextMatrix(fila, col, texto);
        w.Recalcular(fila, col);
    }
    static QStringList FilasGrilla(F& w, std::initializer_list<int> columnas) {
        QStringList l;
        for (int f = 1; f < w.fgrData->Rows(); ++f) {
            QStringList c;
            for (int col : columnas) c << w.fgrData->TextMatrix(f, col);
            l << c.join('|');
        }
        return l;
    }
    static QStringList FilasTabla() {
        return FilasTexto(basConexiones::GetRs("SELECT Fecha, Detalle, Suscripto, Rescatado, Total, Realizado, RescatadoRe, TotalRe FROM "
                                               "CtaCteCapital ORDER BY CtaCteCapId"),
                          {"Fecha", "Detalle", "Suscripto:N", "Rescatado:N", "Total:N", "Realizado:N", "RescatadoRe:N", "TotalRe:N"});
    }
    /// Una fila del libro: (parte, fecha, detalle, los seis importes; vacío = Null).
    static void Capital(qint64 parte, const char* fecha, const char* detalle, std::initializer_list<const char*> importes) {
        QMap<QString, QVariant> m{{"Clienteid", parte}, {"Fecha", QDateTime(Dia(fecha), QTime())}, {"Detalle", QString::fromUtf8(detalle)}};
        const char* const columnas[] = {"Suscripto", "Rescatado", "Total", "Realizado", "RescatadoRe", "TotalRe"};
        int i = 0;
        for (const char* v : importes) {
            if (v && *v) m[columnas[i]] = QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(v)));
            ++i;
        }
        crearFila("CtaCteCapital", "CtaCteCapId", m);
    }
    qint64 perez = 0;
    std::unique_ptr<F> ventana;
};

TEST_P(CapitalCtaCte, ElSocioSusDatosYLosSaldosCorridosDeLasDosCuentas) {
    Capital(perez, "01/02/2024", "Suscripción", {"1000", "", "1000", "", "", ""});
    F& w = Abrir();
    EXPECT_EQ(w.windowTitle(), "Capital de Asociados");
    w.CargarSocio(perez);
    EXPECT_EQ(w.TxtData[F::TxtCuenta]->text(), "15");
    EXPECT_EQ(w.TxtData[F::TxtNombre]->text(), "PEREZ JUAN");
    EXPECT_EQ(w.TxtData[F::TxtFIngreso]->text(), "04/05/2020");
    EXPECT_EQ(w.TxtData[F::TxtActaIngreso]->text(), "101");
    EXPECT_EQ(w.TxtData[F::TxtFBaja]->text(), "");
    EXPECT_EQ(w.TxtData[F::TxtObserva]->text(), "FUNDADOR");
    // Las columnas de la tabla en su orden, la clave y el socio ocultos, y una fila vacía al final.
    EXPECT_EQ(w.fgrData->Cols(), int(F::ColumnasCapital));
    EXPECT_EQ(w.fgrData->ColWidth(F::ColId), 0);
    EXPECT_EQ(w.fgrData->ColWidth(F::ColCliente), 0);
    EXPECT_EQ(w.fgrData->ColWidth(F::ColDetalle), 3660);
    EXPECT_EQ(w.fgrData->TextMatrix(0, F::ColRescatadoRe), "Rescatado/Transf.");
    EXPECT_EQ(w.fgrData->TextMatrix(0, F::ColTotalRe), "Total");
    EXPECT_EQ(FilasGrilla(w, {F::ColFecha, F::ColDetalle, F::ColSuscripto, F::ColTotal}),
              (QStringList{"01/02/2024|Suscripción|1,000.00|1,000.00", "|||"}));

    // Suscripto 1000 (con separador) da 1000; rescatado 300 abajo da 700; lo realizado por su lado.
    Escribir(w, 2, F::ColFecha, "01/03/2024");
    Escribir(w, 2, F::ColRescatado, "300");
    EXPECT_EQ(w.fgrData->TextMatrix(2, F::ColTotal), "700.00");
    Escribir(w, 2, F::ColRealizado, "1,250.50");
    EXPECT_EQ(w.fgrData->TextMatrix(2, F::ColTotalRe), "1,250.50");
    EXPECT_EQ(w.fgrData->TextMatrix(2, F::ColTotal), "700.00");
    // Una celda que no es un número no cuenta 0: se dice y el saldo queda como estaba.
    EXPECT_EQ(NumeroDeError([&] { Escribir(w, 2, F::ColSuscripto, "abc"); }), Err::Negocio);
    EXPECT_EQ(w.fgrData->TextMatrix(2, F::ColTotal), "700.00");
    // Un saldo de arriba que no es un número: el error y el saldo como estaba.
    w.cmdAgregar->click();
    w.fgrData->SetTextMatrix(2, F::ColTotal, "x");
    EXPECT_EQ(NumeroDeError([&] { Escribir(w, 3, F::ColSuscripto, "5"); }), Err::Negocio);
    EXPECT_EQ(w.fgrData->TextMatrix(3, F::ColTotal), "");

    // F3 y F4 en el detalle, por el teclado de la grilla.
    w.fgrData->setFocus();
    w.fgrData->SetRow(3);
    w.fgrData->SetCol(F::ColDetalle);
    QTest::keyClick(w.fgrData, Qt::Key_F3);
    EXPECT_EQ(w.fgrData->TextMatrix(3, F::ColDetalle), "Suscripción");
    QTest::keyClick(w.fgrData, Qt::Key_F4);
    EXPECT_EQ(w.fgrData->TextMatrix(3, F::ColDetalle), "Retornos Combustible");
    // En otra columna no escriben nada.
    w.fgrData->SetCol(F::ColFecha);
    QTest::keyClick(w.fgrData, Qt::Key_F3);
    EXPECT_EQ(w.fgrData->TextMatrix(3, F::ColFecha), "");
}

TEST_P(CapitalCtaCte, AceptarGrabaLasFilasConFechaYLosDatosDelSocio) {
    F& w = Abrir();
    w.CargarSocio(perez);
    Escribir(w, 1, F::ColFecha, "01/03/2024");
    w.fgrData->SetTextMatrix(1, F::ColDetalle, "Suscripción");
    Escribir(w, 1, F::ColSuscripto, "1,000.00");
    w.Agregar();
    Escribir(w, 2, F::ColRescatado, "300");   // sin fecha: no se graba
    w.TxtData[F::TxtFIngreso]->clear();        // sin ingreso: su acta tampoco queda
    w.TxtData[F::TxtFBaja]->setText("10/03/2024");
    w.TxtData[F::TxtActaBaja]->setText("33");
    w.TxtData[F::TxtObserva]->setText("RENUNCIA");
    w.cmdAceptar->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
    EXPECT_EQ(FilasTabla(), QStringList{"01/03/2024|Suscripción|1000.00||1000.00|||"});
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT FIngreso, ActaIngreso, FBajaSocio, ActaBaja, ObservaSocio FROM Clientes WHERE ClienteId = ?",
                                              {perez}),
                         {"FIngreso", "ActaIngreso", "FBajaSocio", "ActaBaja", "ObservaSocio"}),
              QStringList{"||10/03/2024|33|RENUNCIA"});
    // La grilla se recarga: la fila grabada y la vacía.
    EXPECT_EQ(FilasGrilla(w, {F::ColFecha, F::ColTotal}), (QStringList{"01/03/2024|1,000.00", "|"}));
    // Una fila grabada se reescribe entera.
    Escribir(w, 1, F::ColRealizado, "400");
    w.fgrData->SetTextMatrix(1, F::ColDetalle, "");
    w.Aceptar();
    EXPECT_EQ(FilasTabla(), QStringList{"01/03/2024||1000.00||1000.00|400.00||400.00"});
}

TEST_P(CapitalCtaCte, UnaCeldaMalaNombraSuFilaYNoGrabaNada) {
    Capital(perez, "01/02/2024", "Suscripción", {"1000", "", "1000", "", "", ""});
    struct Caso {
        int fila, col;
        const char* texto;
    };
    for (const Caso& c : {Caso{2, F::ColFecha, "31/02/2024"}, Caso{2, F::ColRealizado, "12x"}, Caso{1, F::ColFecha, ""},
                          Caso{1, F::ColTotalRe, "1,23,4"}}) {
        SCOPED_TRACE(c.texto);
        F& w = Abrir();
        w.CargarSocio(perez);
        w.TxtData[F::TxtObserva]->setText("CAMBIADA");
        w.fgrData->SetTextMatrix(1, F::ColDetalle, "OTRO");
        w.fgrData->SetTextMatrix(2, F::ColFecha, "01/03/2024");
        w.fgrData->SetTextMatrix(c.fila, c.col, c.texto);
        dialogos().Limpiar();
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { w.Aceptar(); }, nullptr, &descripcion), Err::Negocio);
        EXPECT_EQ(descripcion, QStringLiteral("La fila %1 tiene una fecha o un importe inválido").arg(c.fila));
        EXPECT_EQ(FilasTabla(), QStringList{"01/02/2024|Suscripción|1000.00||1000.00|||"});
        EXPECT_EQ(ValorConsulta("SELECT ObservaSocio FROM Clientes WHERE ClienteId = ?", {perez}).toString(), "FUNDADOR");
        // La grilla sigue con lo escrito.
        EXPECT_EQ(w.fgrData->TextMatrix(1, F::ColDetalle), "OTRO");
    }
    // Por el botón: el mensaje, nada grabado.
    F& w = Abrir();
    w.CargarSocio(perez);
    w.fgrData->SetTextMatrix(1, F::ColSuscripto, "mil");
    dialogos().Limpiar();
    w.cmdAceptar->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"La fila 1 tiene una fecha o un importe inválido"});
}

// La fecha tipeada en la grilla se lee entera al dejar la celda: una que no existe ya no queda en la
// celda sin decir nada hasta "Aceptar" ("La fila 1 tiene una fecha o un importe inválido"): se dice
// por qué y la celda sigue con la que tenía; una buena queda escrita entera y es la que se graba.
TEST_P(CapitalCtaCte, UnaFechaTipeadaQueNoExisteSeDiceYLaCeldaSigueConLaQueTenia) {
    F& w = Abrir();
    Activar(&w);
    w.CargarSocio(perez);
    Grilla* g = w.fgrData;
    const struct {
        const char* teclas;
        const char* aviso;   // vacío: se toma
        const char* celda;
    } pasos[] = {
        {"31/02/2024", "La fecha \"31/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda queda vacía.", ""},
        {"1/3/24", "", "01/03/2024"},
        {"31/04/2024", "La fecha \"31/04/2024\" no existe: abril de 2024 tiene 30 días. La celda sigue con 01/03/2024.", "01/03/2024"},
        {"1 de marzo", "La fecha \"1 de marzo\" no es una fecha: se escribe día, mes y año (31/12/2024). La celda sigue con 01/03/2024.",
         "01/03/2024"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.teclas);
        dialogos().Limpiar();
        g->setFocus();
        g->SetRow(1);
        g->SetCol(F::ColFecha);
        QTest::keyClick(g, p.teclas[0]);
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClicks(editor, QString::fromLatin1(p.teclas + 1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(dialogos().Textos(), *p.aviso ? QStringList{QString::fromUtf8(p.aviso)} : QStringList());
        EXPECT_EQ(g->TextMatrix(1, F::ColFecha), QString::fromLatin1(p.celda));
    }
    Escribir(w, 1, F::ColSuscripto, "100");
    dialogos().Limpiar();
    w.cmdAceptar->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
    EXPECT_EQ(FilasTabla(), QStringList{"01/03/2024||100.00||100.00|||"});
}

TEST_P(CapitalCtaCte, SuprBorraLaFilaGrabadaEnSuTransaccionYLaNuevaSoloDeLaGrilla) {
    Capital(perez, "01/02/2024", "A", {"10", "", "10", "", "", ""});
    Capital(perez, "01/03/2024", "B", {"5", "", "15", "", "", ""});
    F& w = Abrir();
    w.CargarSocio(perez);
    w.fgrData->setFocus();
    w.fgrData->SetRow(1);
    w.fgrData->SetCol(F::ColDetalle);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    QTest::keyClick(w.fgrData, Qt::Key_Delete);
    EXPECT_EQ(FilasTabla().size(), 2);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    QTest::keyClick(w.fgrData, Qt::Key_Delete);
    EXPECT_EQ(FilasTabla(), QStringList{"01/03/2024|B|5.00||15.00|||"});
    EXPECT_EQ(FilasGrilla(w, {F::ColDetalle}), (QStringList{"B", ""}));
    // La fila nueva (sin clave) sale solo de la grilla.
    w.fgrData->SetTextMatrix(2, F::ColDetalle, "NUEVA");
    w.fgrData->SetRow(2);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    QTest::keyClick(w.fgrData, Qt::Key_Delete);
    EXPECT_EQ(FilasGrilla(w, {F::ColDetalle}), QStringList{"B"});
    EXPECT_EQ(FilasTabla().size(), 1);
    EXPECT_TRUE(Mostro(dialogos(), "Elimina este registro?"));
}

// Sin el derecho de modificar el padrón (la función de mnuPadron en 0 en su perfil) no se graba ni
// se borra nada.
TEST_P(CapitalCtaCte, SinElDerechoDeModificarElPadronNoGrabaNiBorra) {
    Capital(perez, "01/02/2024", "A", {"10", "", "10", "", "", ""});
    using basConexiones::EjecutarDirecto;
    EjecutarDirecto("INSERT INTO Menu (Nombre, sistemaid, borrado) VALUES ('mnuPadron', 4, 0)", {}, S());
    EjecutarDirecto("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (30, 'Ventas', 0)", {}, S());
    EjecutarDirecto("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) VALUES (30, 30, ?)", {Sistema().intSistemaId.toInt()}, S());
    EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) SELECT 30, MenuId, 0, 4 FROM Menu "
                    "WHERE Nombre = 'mnuPadron'",
                    {}, S());
    const QString usuario = Sistema().Usuario;
    const qint16 usuarioId = Sistema().UsuarioId;
    Sistema().Usuario = "VENTAS";
    Sistema().UsuarioId = 30;
    F& w = Abrir();
    w.CargarSocio(perez);
    w.fgrData->SetTextMatrix(1, F::ColDetalle, "CAMBIADO");
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { w.Aceptar(); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, "No tiene permiso para modificar el Padrón de Clientes");
    w.fgrData->setFocus();
    w.fgrData->SetRow(1);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    QTest::keyClick(w.fgrData, Qt::Key_Delete);
    EXPECT_EQ(FilasTabla(), QStringList{"01/02/2024|A|10.00||10.00|||"});
    Sistema().Usuario = usuario;
    Sistema().UsuarioId = usuarioId;
}

// ---- el libro del año (190)

class LibroCapital : public CapitalCtaCte {
protected:
    void SetUp() override {
        CapitalCtaCte::SetUp();
        fijarCierres({.balance = QDate(2023, 7, 31), .inicio = QDate(2024, 8, 1)});
        // Pérez: 1000 - 300 antes del año y un saldo inicial realizado de 200; en el año 50 más.
        Capital(perez, "01/05/2023", "Suscripción", {"1000", "", "1000", "", "", ""});
        Capital(perez, "01/06/2023", "Rescate", {"", "300", "700", "", "", ""});
        Capital(perez, "02/06/2023", "Saldo inicial", {"", "", "", "", "", "200"});
        Capital(perez, "10/09/2023", "Suscripción", {"50", "", "750", "50", "", "250"});
        // Gómez: arrastra 0 y no se movió (no sale); Ruiz: arrastra 500 sin movimientos (solo el transporte).
        const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).columna("Cuit", "27-11111111-1"));
        Capital(gomez, "01/05/2023", "Suscripción", {"100", "", "100", "", "", ""});
        Capital(gomez, "01/06/2023", "Rescate", {"", "100", "0", "", "", ""});
        const qint64 ruiz = crearCliente(ClientePrueba("RUIZ OMAR").nro(17));
        Capital(ruiz, "01/01/2020", "Saldo inicial", {"", "", "500", "", "", "500"});
        // Diaz: un movimiento del año cuyo saldo es 0 no sale.
        const qint64 diaz = crearCliente(ClientePrueba("DIAZ LUIS").nro(18));
        Capital(diaz, "05/10/2023", "Suscripción", {"0", "", "0", "", "", ""});
        // 153 va con 49; 49 solo no sale.
        const qint64 titular = crearCliente(ClientePrueba("ACOPIOS SA   ").nro(153));
        const qint64 cotitular = crearCliente(ClientePrueba("ACOPIOS SRL  ").nro(49));
        Capital(titular, "01/12/2023", "Suscripción", {"80", "", "80", "", "", ""});
        Capital(cotitular, "01/12/2023", "Suscripción", {"90", "", "90", "", "", ""});
    }
};

TEST_P(LibroCapital, ElLibroLlevaElTransporteDelPrimerDiaYDejaLoQueQuedaEnCero) {
    bool hay = false;
    Recordset rs = clsCtaCte::FilasLibroCapital(QDate(2023, 8, 1), QDate(2024, 7, 31), &hay);
    EXPECT_TRUE(hay);
    EXPECT_EQ(FilasTexto(rs, {"CtaCteCapId", "NroCtaCte", "Nombre", "Fecha", "Detalle", "Suscripto:N", "Total:N", "TotalRe:N"}).replaceInStrings(
                  QRegularExpression("^[1-9][0-9]*\\|"), "id|"),
              (QStringList{"id|153-49|ACOPIOS SA-ACOPIOS SRL|01/12/2023|Suscripción|80.00|80.00|",
                           "0|15|PEREZ JUAN|01/08/2023|Transporte||700.00|200.00",
                           "id|15|PEREZ JUAN|10/09/2023|Suscripción|50.00|750.00|250.00",
                           "0|17|RUIZ OMAR|01/08/2023|Transporte||500.00|500.00"}));
    EXPECT_EQ(FilasTexto(rs, {"Domicilio", "Documento", "FIngreso", "ActaIngreso", "ObservaSocio"}).value(1),
              "SAN MARTIN 120-RAFAELA|20123456|04/05/2020|101|FUNDADOR");
    // Sin filas en ni antes del año: nada.
    EXPECT_EQ(clsCtaCte::FilasLibroCapital(QDate(2019, 8, 1), QDate(2019, 7, 31), &hay).RecordCount(), 0);
    EXPECT_FALSE(hay);
    // Las cuentas unidas son valores de la instalación.
    Opciones::Activar("optCapitalJointAccounts", {{"Titular", "17"}, {"Cotitular", "15"}});
    EXPECT_EQ(FilasTexto(clsCtaCte::FilasLibroCapital(QDate(2023, 8, 1), QDate(2024, 7, 31)), {"NroCtaCte"}),
              (QStringList{"153", "49", "17-15"}));
}

TEST_P(LibroCapital, ImprimirLibroPideLibroYHojaYMuestraEl190) {
    F& w = Abrir();
    struct Caso {
        const char* libro;
        const char* hoja;
        const char* fldlibro;
        qint64 fldhoja;
    };
    for (const Caso& c : {Caso{"3", "12", "3", 12}, Caso{"", "1,200", "0", 1200}}) {
        SCOPED_TRACE(c.libro);
        dialogos().ResponderEntrada(c.libro);
        dialogos().ResponderEntrada(c.hoja);
        const auto pedidos = Pedidos([&] { w.cmdLibro->click(); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, 190);
        EXPECT_TRUE(pedidos[0].Preview);
        EXPECT_EQ(pedidos[0].Valor("fldlibro").value_or(QVariant()).toString(), c.fldlibro);
        EXPECT_EQ(pedidos[0].Valor("fldhoja").value_or(QVariant()).toLongLong(), c.fldhoja);
        EXPECT_EQ(pedidos[0].Filas.RecordCount(), 4);
    }
    // Un libro o una hoja que no es un número entero no se imprime como 0, 7 o 25: se dice por qué.
    for (const auto& [libro, hoja, aviso] : {std::tuple{"abc", "1", "El número de libro \"abc\" no es un número"},
                                            std::tuple{"7b", "1", "El número de libro \"7b\" no es un número"},
                                            std::tuple{"7", "25.9", "El número de hoja \"25.9\" no es un número entero"}}) {
        SCOPED_TRACE(libro);
        dialogos().Limpiar();
        dialogos().ResponderEntrada(libro);
        dialogos().ResponderEntrada(hoja);
        EXPECT_TRUE(Pedidos([&] { w.cmdLibro->click(); }).empty());
        ASSERT_FALSE(dialogos().Textos().isEmpty());
        EXPECT_TRUE(dialogos().Textos().last().startsWith(QString::fromUtf8(aviso))) << dialogos().Textos().last().toStdString();
    }
    // Cancelar la pregunta no imprime.
    dialogos().ResponderEntrada("1", false);
    EXPECT_TRUE(Pedidos([&] { w.cmdLibro->click(); }).empty());
}

// ---- los saldos a un día (191, 193)

TEST_P(LibroCapital, LosSaldosDeLosSociosAUnDia) {
    // Un saldo inicial único de 500; una fila con las dos columnas cuenta las dos.
    const qint64 sosa = crearCliente(ClientePrueba("SOSA ANA").nro(19));
    Capital(sosa, "01/01/2024", "Mixta", {"100", "40", "60", "", "", ""});
    bool hay = false;
    EXPECT_EQ(FilasTexto(clsCtaCte::FilasBalanceteCapital(QDate(2024, 7, 31), &hay), {"NroCtacte", "Cliente", "Total:N", "TotalRe:N"}),
              (QStringList{"153-49|ACOPIOS SA-ACOPIOS SRL|80.00|0.00", "15|PEREZ JUAN|750.00|250.00", "17|RUIZ OMAR|500.00|500.00",
                           "19|SOSA ANA|60.00|0.00"}));
    EXPECT_TRUE(hay);
    // El día cuenta inclusive; antes de todo, nada.
    EXPECT_EQ(FilasTexto(clsCtaCte::FilasBalanceteCapital(QDate(2023, 6, 1)), {"NroCtacte", "Total:N"}),
              (QStringList{"15|700.00", "17|500.00"}));
    EXPECT_EQ(clsCtaCte::FilasBalanceteCapital(QDate(2019, 1, 1), &hay).RecordCount(), 0);
    EXPECT_FALSE(hay);
}

TEST_P(LibroCapital, ImprimirBalanceteControlaLaFechaYPreguntaElMembrete) {
    F& w = Abrir();
    // Un mes trece: "Fecha Ivalida" y nada.
    dialogos().ResponderEntrada("15/13/2024");
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { w.cmdBalancete->click(); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "Fecha Ivalida"));
    for (const auto& [respuesta, numero] : std::vector<std::pair<int, int>>{{Dialogos::RespSi, 191}, {Dialogos::RespNo, 193}}) {
        SCOPED_TRACE(numero);
        dialogos().ResponderEntrada("31/07/2024");
        dialogos().ResponderEntrada("2");
        dialogos().ResponderEntrada("40");
        dialogos().ResponderMensaje(respuesta);
        dialogos().Limpiar();
        const auto pedidos = Pedidos([&] { w.cmdBalancete->click(); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, numero);
        EXPECT_EQ(pedidos[0].Valor("FECHA191").value_or(QVariant()).toString(), "31/07/2024");
        EXPECT_EQ(pedidos[0].Valor("fldlibro").value_or(QVariant()).toString(), "2");
        EXPECT_EQ(pedidos[0].Valor("fldhoja").value_or(QVariant()).toLongLong(), 40);
        EXPECT_TRUE(Mostro(dialogos(), "Imprime membrete?"));
    }
}

// La ventana se abre por su nombre, gobernada por el padrón.
TEST_P(CapitalCtaCte, SeAbrePorSuNombreDesdeElPadron) {
    EXPECT_EQ(Registro::DerechosVentanas().Buscar("FrmCtaCteCapital") ? *Registro::DerechosVentanas().Buscar("FrmCtaCteCapital") : QString(),
              "mnuPadron");
    EXPECT_TRUE(Registro::Ventanas().Existe("FrmCtaCteCapital"));
}


// Los diseños del libro y de los saldos: el texto exportado de cada uno.
TEST_P(LibroCapital, LosDisenosDelLibroYDeLosSaldos) {
    auto esperado = [](int n) { return PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(n)); };
    EXPECT_EQ(ExportadoTxt(carpeta(), 190, clsCtaCte::FilasLibroCapital(QDate(2023, 8, 1), QDate(2024, 7, 31)),
                           {{"fldlibro", "2"}, {"fldhoja", 40}}),
              esperado(190));
    for (int n : {191, 193}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ExportadoTxt(carpeta(), n, clsCtaCte::FilasBalanceteCapital(QDate(2024, 7, 31)),
                               {{"fldlibro", "2"}, {"fldhoja", 41}, {"FECHA191", "31/07/2024"}}),
                  esperado(n));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(CapitalCtaCte);
ERP_INSTANCIAR_MOTORES(LibroCapital);
