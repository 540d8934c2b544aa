// Pantallas de mantenimiento: FrmTablas de punta a punta sobre una tabla de códigos y el
// controlador sobre una pantalla armada con FormularioABM (números, Null, fechas, opciones).
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/abm/FormularioABM.h"
#include "core/abm/FrmTablas.h"
#include "core/base/basError.h"
#include "core/abm/clsTablas.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

using namespace PantallaPrueba;

namespace {





} // namespace

class PantallaTablas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("DROP TABLE IF EXISTS PruebaRubros");
        EjecutarDirecto("CREATE TABLE PruebaRubros (RubroId SMALLINT PRIMARY KEY, Nombre VARCHAR(50), borrado SMALLINT DEFAULT 0)");
    }
};

TEST_P(PantallaTablas, TablaVaciaAgregaCancelaGrabaYAvisaAlCerrar) {
    auto* w = new FrmTablas();
    QPointer<FrmTablas> vivo(w);
    w->Parametro("PruebaRubros", "RubroId", "", false);
    QList<QPair<qint32, QString>> terminados;
    QObject::connect(w, &FrmTablas::Terminado, [&](qint32 id, const QString& t) { terminados.append({id, t}); });
    Activar(w);
    const FormularioABM& f = w->Form();

    // Tabla vacía: arranca agregando, con el id habilitado (la base no lo numera).
    EXPECT_EQ(f.lblEstado->text(), QString("Agregando..."));
    EXPECT_EQ(f.CmdABM[0]->text(), QString("&Grabar"));
    EXPECT_TRUE(f.TxtData[0]->isEnabled());
    EXPECT_EQ(w->windowTitle(), QString("PruebaRubros"));
    EXPECT_EQ(f.TxtData[0]->property("dataField").toString().toLower(), QString("rubroid"));

    // Cancelar sin ninguna fila: mensaje 14 y sigue agregando.
    Pulsar(f.CmdABM[1]);
    EXPECT_TRUE(Mostro(dialogos(), 14));
    EXPECT_EQ(f.lblEstado->text(), QString("Agregando..."));

    // Alta: id y nombre tipeados (el nombre pasa a mayúsculas), Grabar escribe y recarga la grilla.
    Tipear(f.TxtData[0], "7");
    Tipear(f.TxtData[1], "bancos");
    EXPECT_EQ(f.TxtData[1]->text(), QString("BANCOS"));
    Pulsar(f.CmdABM[0]);
    Recordset rs = GetRs("SELECT RubroId, Nombre FROM PruebaRubros");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Valor(0).toInt(), 7);
    EXPECT_EQ(rs.Valor(1).toString(), QString("BANCOS"));
    EXPECT_EQ(f.lblEstado->text(), QString("Consultando..."));
    EXPECT_EQ(f.CmdABM[0]->text(), QString("&Agregar"));
    ASSERT_EQ(w->FgrData()->Rows(), 2);
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 1), QString("BANCOS"));
    EXPECT_EQ(w->FgrData()->ColWidth(2), 1550);

    // Salir mientras se edita: mensaje 5 y la ventana sigue.
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(f.lblEstado->text(), QString("Editando..."));
    dialogos().Limpiar();
    Pulsar(f.CmdABM[8]);
    EXPECT_TRUE(Mostro(dialogos(), 5));
    QApplication::processEvents();
    ASSERT_TRUE(vivo);
    EXPECT_TRUE(w->isVisible());
    // Cerrarla por otro camino (la cruz, la ventana principal que se cierra) tampoco la cierra.
    dialogos().Limpiar();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(Mostro(dialogos(), 5));
    EXPECT_TRUE(w->isVisible());

    // Cancelar confirmado vuelve a la fila guardada.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(f.lblEstado->text(), QString("Consultando..."));
    EXPECT_EQ(f.TxtData[1]->text(), QString("BANCOS"));

    // Salir con una fila a la vista: Terminado con su id.
    Pulsar(f.CmdABM[8]);
    ASSERT_EQ(terminados.size(), 1);
    EXPECT_EQ(terminados[0].first, 7);
    EXPECT_EQ(terminados[0].second, QString("PruebaRubros"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vivo);
}

TEST_P(PantallaTablas, CerrarUnaTablaVaciaNoAvisaYLaGrillaSeOrdenaConElBotonDerecho) {
    auto* w = new FrmTablas();
    w->Parametro("PruebaRubros", "RubroId", "", true);
    int avisos = 0;
    QObject::connect(w, &FrmTablas::Terminado, [&] { ++avisos; });
    Activar(w);
    EXPECT_FALSE(w->Form().TxtData[0]->isEnabled()) << "id numerado por la base";
    Pulsar(w->Form().CmdABM[8]);
    EXPECT_EQ(avisos, 0);

    EjecutarDirecto("INSERT INTO PruebaRubros (RubroId, Nombre) VALUES (2, 'ZETA'), (5, 'ALFA'), (9, 'MEDIO')");
    auto* v = new FrmTablas();
    v->Parametro("PruebaRubros", "RubroId", "", false);
    Activar(v);
    Grilla* g = v->FgrData();
    EXPECT_EQ(g->ColWidth(2), 0) << "la tercera columna empieza oculta";
    EXPECT_EQ(v->Form().TxtData[1]->text(), QString("ALFA")) << "navega por nombre";
    // Navegación por id al elegirlo en el combo de orden.
    v->Form().cmbOrden->setCurrentIndex(1);
    Pulsar(v->Form().CmdABM[6]);
    EXPECT_EQ(v->Form().TxtData[1]->text(), QString("MEDIO"));
    // Doble clic en una fila la muestra en la solapa Datos.
    g->SetRow(1);
    emit g->DblClick();
    EXPECT_EQ(v->Form().TxtData[0]->text(), g->TextMatrix(1, 0));
    EXPECT_EQ(v->Form().SSTData->currentIndex(), 1);
    // Botón derecho sobre la columna del nombre ordena por ella.
    const QRect celda = g->visualRect(g->model()->index(0, 1));
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, celda.center());
    EXPECT_EQ(g->TextMatrix(1, 1), QString("ALFA"));
    EXPECT_EQ(g->TextMatrix(3, 1), QString("ZETA"));
    v->close();
}

ERP_INSTANCIAR_MOTORES(PantallaTablas);

// Una pantalla armada con el constructor, sobre una tabla con importe, fecha, opción y código.
class ControladorABM : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("DROP TABLE IF EXISTS PruebaMontos");
        EjecutarDirecto("CREATE TABLE PruebaMontos (MontoId INTEGER PRIMARY KEY, Nombre VARCHAR(30), Monto NUMERIC(18,2),"
                        " Codigo VARCHAR(10), Fecha TIMESTAMP, Tipo INTEGER)");
        EjecutarDirecto("INSERT INTO PruebaMontos (MontoId, Nombre, Monto, Codigo, Fecha, Tipo) VALUES (1, 'UNO', 10, 'X1', NULL, -2)");
        clase.Parametro("PruebaMontos", "MontoId");
        form.Auxiliares();
        form.Estado(120, 60, 7800);
        form.Marco(0, 120, 700, 7800, 3000);
        form.Agregar({
            {"Id", Control::Texto, "MontoId", "N(8,0)", 0, 1800, 100, 900},
            {"Nombre", Control::Texto, "Nombre", "C(30)", 0, 1800, 500, 3000},
            {"Monto", Control::Texto, "Monto", "N(12,2)", 0, 1800, 900, 1500},
            {"Código", Control::Texto, "Codigo", "C(10)", 0, 1800, 1300, 1500},
            {"Fecha", Control::Fecha, "Fecha", "", 0, 1800, 1700, 1500},
            {"Tipo uno", Control::Opcion, "Tipo", "1", 0, 1800, 2100, 1500},
            {"Tipo dos", Control::Opcion, "Tipo", "2", 0, 3400, 2100, 1500},
            {"Fecha escrita", Control::Texto, "Fecha", "F()", 0, 4600, 1700, 1500},
        });
        form.Marco(1, 120, 3800, 7800, 600);
        form.Marco(2, 120, 4400, 7800, 600);
        form.BotonesABM(120, 5100);
        form.cmbOrden->addItems({"Nombre", "MontoId"});
        abm.Parameters(&ventana, &clase, "Montos", form, true, false, false);
        form.Conectar(abm);
        clase.MoveFirst("Nombre");
        abm.DisplayFields();
    }
    QWidget ventana;
    FormularioABM form{&ventana, "frmMontos"};
    clsTablas clase;
    clsABM abm;
};

TEST_P(ControladorABM, NumerosNullFechasYOpciones) {
    // Mostrar: fecha Null como 01/01/1900; la opción "Tipo,2" se elige con -2.
    EXPECT_EQ(form.DTPData[0]->date(), QDate(1900, 1, 1));
    EXPECT_TRUE(form.OptData[1]->isChecked());
    EXPECT_FALSE(form.OptData[0]->isChecked());
    EXPECT_EQ(form.lblEstado->text(), QString("Consultando..."));
    EXPECT_FALSE(form.FraData[0]->isEnabled());

    int i = 1;
    abm.cmdABMClick(i);
    EXPECT_EQ(form.lblEstado->text(), QString("Editando..."));
    EXPECT_TRUE(form.FraData[0]->isEnabled());
    for (int b = 0; b < 10; ++b) EXPECT_EQ(form.CmdABM[b]->isEnabled(), b == 0 || b == 1 || b == 8) << b;

    form.TxtData[2]->setText("1,234.5");
    abm.DataLostFocus("txt", 2);
    EXPECT_EQ(form.TxtData[2]->text(), QString("1,234.50"));
    form.TxtData[3]->setText("Null");
    abm.DataLostFocus("TXT", 3);
    abm.DataLostFocus("dtp", 0);
    abm.DataLostFocus("opt", 1);
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(form.lblEstado->text(), QString("Consultando..."));

    Recordset rs = GetRs("SELECT Monto, Codigo, Fecha, Tipo FROM PruebaMontos WHERE MontoId = 1");
    EXPECT_EQ(Importe::Desde(rs.Valor(0)), Importe::DesdeTexto("1234.5"));
    EXPECT_TRUE(rs.Valor(1).isNull()) << "la palabra Null escribe Null";
    EXPECT_TRUE(rs.Valor(2).isNull()) << "01/01/1900 nunca se escribe";
    EXPECT_EQ(rs.Valor(3).toInt(), 2);

    // Una fecha elegida sí se escribe.
    i = 1;
    abm.cmdABMClick(i);
    form.DTPData[0]->setDate(QDate(2024, 3, 15));
    abm.DataLostFocus("dtp", 0);
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(GetRs("SELECT Fecha FROM PruebaMontos").Valor(0).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(form.DTPData[0]->date(), QDate(2024, 3, 15));
}

// Una cifra que ningún importe puede tener (pegada en el cuadro) se rechaza con su mensaje; el cuadro
// vuelve a lo que tenía el registro y la grabación deja el importe de antes.
TEST_P(ControladorABM, UnaCifraQueNoCabeEnUnImporteSeRechazaYNoSeGraba) {
    int i = 1;
    abm.cmdABMClick(i);
    const QString antes = form.TxtData[2]->text();
    ASSERT_FALSE(antes.isEmpty());
    for (const char* texto : {"99999999999999999999", "123456789012345678901234567890.12345", "-922337203685478"}) {
        form.TxtData[2]->setText(QString::fromLatin1(texto));
        try {
            abm.DataLostFocus("txt", 2);
            ADD_FAILURE() << texto << " se tomó";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, Err::Negocio) << texto;
            EXPECT_TRUE(e.Description.contains(QStringLiteral("es demasiado grande"))) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QStringLiteral("922,337,203,685,477.58"))) << e.Description.toStdString();
            EXPECT_EQ(e.Source, QStringLiteral("Monto"));
        }
        EXPECT_EQ(form.TxtData[2]->text(), antes) << texto;
    }
    form.TxtData[2]->setText("25");
    abm.DataLostFocus("txt", 2);
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(Importe::Desde(GetRs("SELECT Monto FROM PruebaMontos WHERE MontoId = 1").Valor(0)), Importe(25));
}

// Una cifra escrita se lee entera: "12abc", "１２３" o "1,23,4" no se toman (antes "12abc" grababa 12 y
// "１２３" 0); "1500,00" es 1500 y "1.234,56" 1234.56. La fila queda con el importe de antes.
TEST_P(ControladorABM, UnaCifraQueNoSeLeeEnteraNoSeTomaYNoSeGraba) {
    int i = 1;
    abm.cmdABMClick(i);
    const QString antes = form.TxtData[2]->text();
    for (const char* texto : {"12abc", "１２３", "1,23,4", "0x10"}) {
        form.TxtData[2]->setText(QString::fromUtf8(texto));
        try {
            abm.DataLostFocus("txt", 2);
            ADD_FAILURE() << texto << " se tomó";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, Err::Negocio) << texto;
            EXPECT_EQ(e.Description, Formato::LeerCifra(QString::fromUtf8(texto)).Aviso(QStringLiteral("El número")));
            EXPECT_EQ(e.Source, QStringLiteral("Monto"));
        }
        EXPECT_EQ(form.TxtData[2]->text(), antes) << texto;
    }
    for (const auto& [texto, valor] : {std::pair{"1500,00", "1500.00"}, std::pair{"1.234,56", "1234.56"}, std::pair{"1,500", "1500.00"}}) {
        form.TxtData[2]->setText(QString::fromUtf8(texto));
        abm.DataLostFocus("txt", 2);
        EXPECT_EQ(Importe::Desde(clase.Campos("Monto")).Texto(2), QLatin1String(valor)) << texto;
    }
    // Veinte cifras escritas en un cuadro de doce: entran doce, y al dejarlo no se toman.
    form.TxtData[2]->clear();
    form.TxtData[2]->setFocus();
    QTest::keyClicks(form.TxtData[2], QStringLiteral("12345678901234567890"));
    EXPECT_EQ(form.TxtData[2]->text(), QStringLiteral("123456789012"));
    try {
        abm.DataLostFocus("txt", 2);
        ADD_FAILURE() << "la cifra cortada se tomó";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("El número escrito no entra en el cuadro, que admite hasta 12 cifras enteras y 2 "
                                                "decimales: se escribieron más cifras de las que se ven"));
    }
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(Importe::Desde(GetRs("SELECT Monto FROM PruebaMontos WHERE MontoId = 1").Valor(0)), Importe(1500));
}

// Una fecha escrita con un año negativo o cero no es una fecha: no se toma (antes quedaba el año -2024
// y cada cambio siguiente de la fila decía "Otro usuario modificó...").
TEST_P(ControladorABM, UnaFechaEscritaConAnioNegativoNoSeTomaYLaFilaSigueEditable) {
    int i = 1;
    abm.cmdABMClick(i);
    QLineEdit* fecha = form.TxtData[4];
    for (const char* texto : {"01/01/-2024", "01/01/0000", "31/02/2024", "15/03/2024x"}) {
        fecha->setText(QString::fromLatin1(texto));
        try {
            abm.DataLostFocus("txt", 4);
            ADD_FAILURE() << texto << " se tomó";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, Err::Negocio);
            EXPECT_EQ(e.Description, Formato::LeerFechaEscrita(QString::fromLatin1(texto)).motivo);
        }
        EXPECT_TRUE(clase.Campos("Fecha").isNull()) << texto;
    }
    // La columna tampoco toma el año negativo por otro camino.
    EXPECT_EQ(NumeroDeError([&] { clase.SetCampos("Fecha", QStringLiteral("01/01/-2024")); }), 3421);
    fecha->setText("15/03/2024");
    abm.DataLostFocus("txt", 4);
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(GetRs("SELECT Fecha FROM PruebaMontos WHERE MontoId = 1").Valor(0).toDate(), QDate(2024, 3, 15));
    // Y la fila se sigue cambiando.
    i = 1;
    abm.cmdABMClick(i);
    form.TxtData[2]->setText("7");
    abm.DataLostFocus("txt", 2);
    dialogos().Limpiar();
    i = 0;
    abm.cmdABMClick(i);
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Importe::Desde(GetRs("SELECT Monto FROM PruebaMontos WHERE MontoId = 1").Valor(0)), Importe(7));
}

// Una ventana que prepara sus entradas antes de mostrar una fila ve en sus fechas el día del reloj del
// programa, no el de la máquina.
TEST_P(ControladorABM, PrepararEntradasPoneElDiaDelRelojDelPrograma) {
    Entorno::SetReloj([] { return QDateTime(QDate(2030, 5, 20), QTime(10, 0)); });
    abm.PrepararEntradas();
    EXPECT_EQ(form.DTPData[0]->date(), QDate(2030, 5, 20));
    Entorno::SetReloj({});
}

TEST_P(ControladorABM, AltaCambiaElIndiceYGuardarSinNombreQuedaAgregando) {
    int i = 0;
    abm.cmdABMClick(i);
    EXPECT_EQ(i, 1) << "la ventana ve el índice 1 al empezar un alta";
    EXPECT_EQ(form.lblEstado->text(), QString("Agregando..."));
    EXPECT_TRUE(form.TxtData[1]->text().isEmpty());
    EXPECT_FALSE(form.cmbOrden->isEnabled());
    form.TxtData[0]->setText("5");
    abm.DataLostFocus("txt", 0);
    i = 0;
    try {
        abm.cmdABMClick(i);
        ADD_FAILURE() << "sin nombre no graba";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, 1);
        EXPECT_EQ(e.Source, QString("Nombre"));
    }
    EXPECT_EQ(form.CmdABM[0]->text(), QString("&Grabar"));
    EXPECT_EQ(form.TxtData[0]->text(), QString("5"));
    EXPECT_EQ(GetRs("SELECT count(*) FROM PruebaMontos").Valor(0).toInt(), 1);

    // Cancelar el alta confirmado: vuelve a la fila cuyo orden se guardó.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    i = 1;
    abm.cmdABMClick(i);
    EXPECT_EQ(form.TxtData[1]->text(), QString("UNO"));
    EXPECT_EQ(form.CmdABM[0]->text(), QString("&Agregar"));
    EXPECT_TRUE(form.cmbOrden->isEnabled());
    // Sin grilla, tras cancelar: marcos "001".
    EXPECT_FALSE(form.FraData[0]->isEnabled());
    EXPECT_FALSE(form.FraData[1]->isEnabled());
    EXPECT_TRUE(form.FraData[2]->isEnabled());
}

ERP_INSTANCIAR_MOTORES(ControladorABM);

TEST(LeyendaOrden, ElComboDeOrdenMuestraLeyendasLegibles) {
    const std::pair<const char*, const char*> casos[] = {
        {"CuentaContableId", "Nº de Cuenta Contable"}, {"Codigo", "Código"}, {"Nombre", "Nombre"},
        {"nombre", "Nombre"}, {"NroCtaCte", "Nro Cta Cte"}, {"IvaId", "Nº de Iva"}, {"", ""},
    };
    for (const auto& [campo, leyenda] : casos)
        EXPECT_EQ(FormularioABM::LeyendaOrden(QString::fromUtf8(campo)), QString::fromUtf8(leyenda)) << campo;
}
