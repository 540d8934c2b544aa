// Descuentos por categoría de una parte, en su pantalla fuera de pantalla: los pares de línea y
// rubro que se ofrecen (con cuenta, guardados, huérfanos, ninguno con cuenta), la grabación que
// reemplaza el juego entero en la empresa y en la base compañera, las celdas que no son números,
// la pregunta, la parte que se elige con las búsquedas del padrón y "Grabar" sin parte.
#include "EntornoPrueba.h"
#include "MaestrosPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "clients/clsClientes.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "masters/FrmDtoCategorias.h"
#include "platform/Grilla.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;
using basConexiones::Tabla;
using namespace PantallaPrueba;

namespace {

class DescuentosCategorias : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        const qint64 seccion = crearSeccionArticulos("FERRETERIA", 1);
        herramientas = crearLinea("HERRAMIENTAS", seccion, 10, 500);
        crearRubro("ELECTRICAS", herramientas, 2);
        crearRubro("MANUALES", herramientas, 1);
        const qint64 bulones = crearLinea("BULONERIA", seccion, 20);   // sin cuenta
        crearRubro("BULONES", bulones, 1);
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(20));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmDtoCategorias*>(w)) delete w;
        PruebaConSistema::TearDown();
    }
    /// La pantalla abierta con la parte, como la abre el padrón.
    FrmDtoCategorias* Abrir(qint64 cliente) {
        auto* w = new FrmDtoCategorias();
        w->setProperty("lngClienteid", cliente);
        Activar(w);
        return w;
    }
    /// Línea, rubro, descuento y descuento general de cada renglón de la grilla.
    static QStringList Renglones(FrmDtoCategorias* w) {
        QStringList l;
        for (int f = 1; f < w->fgrdata->Rows(); ++f)
            l << QStringList{w->fgrdata->TextMatrix(f, 1), w->fgrdata->TextMatrix(f, 3), w->fgrdata->TextMatrix(f, 4),
                             w->fgrdata->TextMatrix(f, 5)}
                     .join('|');
        return l;
    }
    /// Las filas guardadas de una parte en una base: "línea/rubro descuento general", por línea y rubro.
    static QStringList Guardados(qint64 cliente, const QString& base = QString()) {
        Recordset rs = GetRs(QStringLiteral("SELECT Codlin, Codrub, Descuento, DtoGral FROM %1 WHERE Clienteid = ? ORDER BY 1, 2")
                                 .arg(Tabla(base, "DtoCategorias")),
                             {cliente});
        QStringList l;
        for (; !rs.Eof(); rs.MoveNext())
            l << QStringLiteral("%1/%2 %3 %4")
                     .arg(rs.Valor(0).toString(), rs.Valor(1).toString(), Formato::Texto(QVariant::fromValue(Importe::Desde(rs.Valor(2)))),
                          Formato::Texto(QVariant::fromValue(Importe::Desde(rs.Valor(3)))));
        return l;
    }
    static void Guardar(qint64 cliente, int codlin, int codrub, const QString& descuento, const QString& general,
                        const QString& base = QString()) {
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (Clienteid, Descuento, Codlin, Codrub, DtoGral) VALUES (?, ?, ?, ?, ?)")
                            .arg(Tabla(base, "DtoCategorias")),
                        {cliente, QVariant::fromValue(Importe::DesdeTexto(descuento)), codlin, codrub,
                         QVariant::fromValue(Importe::DesdeTexto(general))});
    }
    /// "Grabar" contestando la pregunta.
    void Grabar(FrmDtoCategorias* w, int respuesta) {
        dialogos().Limpiar();
        dialogos().ResponderMensaje(respuesta);
        Pulsar(w->cmdGrabar);
    }
    qint64 herramientas = 0, perez = 0, gomez = 0;
};

TEST_P(DescuentosCategorias, UnaParteSinDescuentosVeLosParesConCuentaYLosGrabaTodos) {
    FrmDtoCategorias* w = Abrir(perez);
    EXPECT_EQ(w->windowTitle(), "Descuentos por Categorias");
    EXPECT_EQ(w->TxtData[0]->text(), "10");
    EXPECT_EQ(w->TxtData[1]->text(), "PEREZ JUAN");
    EXPECT_EQ(w->TxtData[0]->property("Tag").toLongLong(), perez);
    EXPECT_EQ(Renglones(w), (QStringList{"HERRAMIENTAS|MANUALES|0|0", "HERRAMIENTAS|ELECTRICAS|0|0"}))
        << "la línea sin cuenta no se ofrece";
    EXPECT_EQ(w->fgrdata->ColWidth(0), 0);
    EXPECT_EQ(w->fgrdata->ColWidth(2), 0);
    EXPECT_EQ(w->fgrdata->ColWidth(1), 2700);
    EXPECT_EQ(w->fgrdata->ColWidth(3), 3000);

    // Solo los valores se escriben, y como números: un descuento con decimales tipeado en su
    // celda, un general en 0 y otro vacío (vale 100).
    Grilla* g = w->fgrdata;
    g->setFocus();
    g->SetRow(1);
    g->SetCol(1);
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_FALSE(g->Editando()) << "el nombre de la línea no se edita";
    g->SetCol(4);
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->Editando());
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "a2.125x");
    EXPECT_EQ(editor->text(), "2.125");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(g->Editando());
    EXPECT_EQ(g->TextMatrix(1, 4), "2.125");
    w->fgrdata->SetTextMatrix(1, 5, "0");
    w->fgrdata->SetTextMatrix(2, 5, "");
    Grabar(w, Dialogos::RespSi);
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados()[0].texto, "Confirma cambio?");
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, Dialogos::Pregunta | Dialogos::SiNo);
    EXPECT_TRUE(Mostro(dialogos(), "Operacion realizada"));
    EXPECT_EQ(Guardados(perez), (QStringList{"10/1 2.125 0", "10/2 0 100"}));
    // Sin CopiaCentral la base compañera no se toca.
    clsClientes::RegistrarBaseCompanera("durirodoriruv");
    EXPECT_TRUE(Guardados(perez, "durirodoriruv").isEmpty());
    // Lo que se ve después es lo guardado, con todos sus decimales.
    w->cargardto(perez);
    EXPECT_EQ(Renglones(w), (QStringList{"HERRAMIENTAS|MANUALES|2.125|0", "HERRAMIENTAS|ELECTRICAS|0|100"}));

    // Ninguna línea con cuenta y nada guardado: todos los pares, con 0.
    EjecutarDirecto("UPDATE LineaArt SET CuentaContableId = NULL");
    w->cargardto(gomez);
    EXPECT_EQ(Renglones(w), (QStringList{"HERRAMIENTAS|MANUALES|0|0", "HERRAMIENTAS|ELECTRICAS|0|0", "BULONERIA|BULONES|0|0"}));
}

TEST_P(DescuentosCategorias, LosParesGuardadosSeVenYElJuegoSeReemplazaEntero) {
    Guardar(perez, 20, 1, "5", "50");    // línea sin cuenta
    Guardar(perez, 10, 2, "7", "0");
    Guardar(perez, 99, 1, "3", "100");   // su línea ya no existe
    Guardar(gomez, 10, 1, "1", "100");
    FrmDtoCategorias* w = Abrir(perez);
    EXPECT_EQ(Renglones(w),
              (QStringList{"HERRAMIENTAS|MANUALES|0|0", "HERRAMIENTAS|ELECTRICAS|7|0", "BULONERIA|BULONES|5|50"}));

    // "No" no graba nada.
    w->fgrdata->SetTextMatrix(1, 4, "4");
    Grabar(w, Dialogos::RespNo);
    EXPECT_FALSE(Mostro(dialogos(), "Operacion realizada"));
    EXPECT_EQ(Guardados(perez), (QStringList{"10/2 7 0", "20/1 5 50", "99/1 3 100"}));

    Grabar(w, Dialogos::RespSi);
    EXPECT_EQ(Guardados(perez), (QStringList{"10/1 4 0", "10/2 7 0", "20/1 5 50"})) << "el huérfano se fue";
    EXPECT_EQ(Guardados(gomez), QStringList{"10/1 1 100"});
}

TEST_P(DescuentosCategorias, ConCopiaCentralLasDosBasesQuedanIgualesYUnaCeldaMalaNoTocaNinguna) {
    Opciones::Activar("CopiaCentral");
    clsClientes::RegistrarBaseCompanera("durirodoriruv");
    Guardar(perez, 10, 1, "9", "9", "durirodoriruv");   // lo que tenía la compañera se reemplaza
    Guardar(perez, 20, 1, "9", "9", "durirodoriruv");
    FrmDtoCategorias* w = Abrir(perez);
    w->fgrdata->SetTextMatrix(2, 4, "1.5");
    Grabar(w, Dialogos::RespSi);
    EXPECT_TRUE(Mostro(dialogos(), "Operacion realizada"));
    const QStringList grabados{"10/1 0 0", "10/2 1.5 0"};
    EXPECT_EQ(Guardados(perez), grabados);
    EXPECT_EQ(Guardados(perez, "durirodoriruv"), grabados);

    // Una celda que no es un número (o un descuento vacío): nada en ninguna base, ni la pregunta.
    for (const auto& [col, texto] : {std::pair{4, "abc"}, std::pair{5, "1.2.3"}, std::pair{4, ""}}) {
        w->cargardto(perez);
        w->fgrdata->SetTextMatrix(1, 4, "8");
        w->fgrdata->SetTextMatrix(2, col, texto);
        Grabar(w, Dialogos::RespSi);
        EXPECT_EQ(dialogos().Textos(), QStringList{"El valor de la línea 2 no es un número"}) << texto;
        EXPECT_EQ(Guardados(perez), grabados) << texto;
        EXPECT_EQ(Guardados(perez, "durirodoriruv"), grabados) << texto;
    }

    // La base compañera que falla deja la empresa grabada y lo dice.
    Opciones::Activar("CopiaCentral", {{"", "central garvo"}});
    w->cargardto(perez);
    w->fgrdata->SetTextMatrix(1, 4, "3");
    Grabar(w, Dialogos::RespSi);
    EXPECT_TRUE(Mostro(dialogos(), "Los descuentos quedaron grabados en la empresa, pero no se pudieron grabar en la base "
                                   "central garvo"))
        << dialogos().Textos().join(" / ").toStdString();
    EXPECT_FALSE(Mostro(dialogos(), "Operacion realizada"));
    EXPECT_EQ(Guardados(perez), (QStringList{"10/1 3 0", "10/2 1.5 0"}));
    EXPECT_EQ(Guardados(perez, "durirodoriruv"), grabados);
    EXPECT_FALSE(basConexiones::HayTransaccion());
}

TEST_P(DescuentosCategorias, LaParteSeEligeConLasBusquedasDelPadron) {
    FrmDtoCategorias* w = Abrir(0);
    EXPECT_EQ(w->fgrdata->Rows(), 1);
    // Sin parte, "Grabar" no pregunta ni graba nada.
    Grabar(w, Dialogos::RespSi);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Seleccione un cliente"});
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM DtoCategorias").toInt(), 0);

    // Por número de cuenta.
    BusquedaVista v = ContestarBusqueda(1, [&] { QTest::keyClick(w->TxtData[0], Qt::Key_1); });
    ASSERT_TRUE(v.abrio);
    Activar(w);
    EXPECT_EQ(w->TxtData[0]->property("Tag").toLongLong(), perez);
    EXPECT_EQ(w->TxtData[0]->text(), "10");
    EXPECT_EQ(w->TxtData[1]->text(), "PEREZ JUAN");
    EXPECT_EQ(w->fgrdata->Rows(), 3);
    // Por nombre.
    v = ContestarBusqueda(1, [&] { QTest::keyClick(w->TxtData[1], Qt::Key_G); });
    ASSERT_TRUE(v.abrio);
    Activar(w);
    EXPECT_EQ(w->TxtData[0]->property("Tag").toLongLong(), gomez);
    EXPECT_EQ(w->TxtData[0]->text(), "20");
    EXPECT_EQ(w->TxtData[1]->text(), "GOMEZ ANA");
    // Una búsqueda sin elegir vuelve a la parte que estaba, con su grilla.
    for (QLineEdit* cuadro : {w->TxtData[0], w->TxtData[1]}) {
        ContestarBusqueda(0, [&] { QTest::keyClick(cuadro, Qt::Key_P); });
        EXPECT_EQ(w->TxtData[0]->property("Tag").toLongLong(), gomez);
        EXPECT_EQ(w->TxtData[0]->text(), "20");
        EXPECT_EQ(w->TxtData[1]->text(), "GOMEZ ANA");
        EXPECT_EQ(w->fgrdata->Rows(), 3);
    }
    Grabar(w, Dialogos::RespSi);
    EXPECT_EQ(Guardados(gomez).size(), 2);
    EXPECT_TRUE(Guardados(perez).isEmpty());
}

ERP_INSTANCIAR_MOTORES(DescuentosCategorias);

} // namespace
