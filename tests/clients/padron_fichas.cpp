// La ficha de la parte, la ficha en blanco y el sobre, desde los botones de la ventana del padrón y
// desde la clase, en los dos motores, con el grabador de reportes; las ventanas de los listados y
// de los CUIT apócrifos se abren desde sus botones y las gobierna el derecho del padrón.
#include "impresion_prueba.h"
#include "clients/FrmImprimirPadron.h"
#include "clients/FrmReproweb.h"
#include <QLineEdit>
#include <QPushButton>

using namespace impresion_prueba;
using namespace PantallaPrueba;

namespace {

// Adds only a window cleanup to its base. The printing tests set up a GrabadorReportes guard
// before they press a button or call the class, then check what it recorded: report numbers, named
// values and rows.
class FichasPadron : public PruebaImpresionPadron {
protected:
    // The windows opened from the buttons are top-level and no test keeps a pointer to them, so
    // they are deleted here, before the base teardown, or they would still be listed in the next
    // test. topLevelWidgets() returns a list by value, so deleting inside the loop does not
    // disturb the iteration.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmImprimirPadron*>(w) || qobject_cast<FrmReproweb*>(w)) delete w;
        PruebaImpresionPadron::TearDown();
    }
};

// Button 9 prints the record on screen: report 1 is the front and report 3 the back, with a notice
// to turn the sheet over. Both requests must carry the same single row and Alta = 0, since the
// party was already stored.
TEST_P(FichasPadron, LaFichaDeLaParteALaVistaFrenteYDorso) {
    FrmClientes* w = Abrir();
    ASSERT_EQ(w->Encabezado()->text(), "ALVAREZ JUAN - 1");
    const FormularioABM& f = w->Form();
    ASSERT_TRUE(f.CmdABM[9]->isEnabled());
    GrabadorReportes::Guardia g;
    Pulsar(f.CmdABM[9]);
    // The extra parentheses are needed because the macro would split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(Numeros(*g), (QList<int>{1, 3}));
    EXPECT_EQ(dialogos().Textos(), QStringList{"De vuelta la hoja para imprimir en la parte posterior de la misma"});
    for (const auto& p : g->Pedidos) {
        SCOPED_TRACE(p.Numero);
        EXPECT_TRUE(p.Preview);
        EXPECT_EQ(p.Valor("Alta")->toInt(), 0);
        EXPECT_EQ(p.Valor("fldUsuario")->toString(), "ADMIN");
        Recordset rs = p.Filas;
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        EXPECT_EQ(rs.Valor("Nombre").toString(), "ALVAREZ JUAN");
        EXPECT_EQ(rs.Valor("Categoria").toString(), "SOCIOS");
        EXPECT_EQ(rs.Valor("Provincia").toString(), "SANTA FE");
        // Null because this party has no document type; the next test gives benitez type 80 and
        // expects "CUIT" here.
        EXPECT_TRUE(rs.Valor("TipoDoc").isNull());
    }

    // Con el padrón de afiliados, solo el frente y sin aviso.
    Opciones::Activar("PadronAfiliados");
    // The notice of the first print is still recorded, and the check for no notices below would
    // fail on it.
    dialogos().Limpiar();
    GrabadorReportes::Guardia g2;
    Pulsar(f.CmdABM[9]);
    EXPECT_EQ(Numeros(*g2), QList<int>{1});
    EXPECT_TRUE(dialogos().Textos().isEmpty());
}

// GetFicha has two modes: 0 prints the record the instance holds, here one just added, and another
// number prints the party with that id.
TEST_P(FichasPadron, LaFichaDeUnaParteQueEsUnAltaYDeOtraPorSuId) {
    basConexiones::EjecutarDirecto("UPDATE Clientes SET AFIPDocumentoId = 80, NroDoc = '12345678' WHERE ClienteId = ?",
                                   {benitez});
    clsClientes c;
    c.Agregar();
    c.SetCampos("Nombre", "GOMEZ NUEVO");
    c.SetCampos("NroCtaCte", 30);
    c.SetCampos("CategoriaId", socios);
    ASSERT_TRUE(c.grabar());
    ASSERT_TRUE(c.mblnAlta) << "la clase sigue en alta hasta que se la lee o navega";
    GrabadorReportes::Guardia g;
    // Must come straight after grabar(): Alta reaches the report as 1 only while mblnAlta is still
    // true, and reading or navigating would clear it.
    c.GetFicha(0);
    ASSERT_EQ(Numeros(*g), (QList<int>{1, 3}));
    EXPECT_EQ(g->Pedidos[0].Valor("Alta")->toInt(), 1);
    EXPECT_EQ(Cuentas(g->Pedidos[0].Filas), QList<qint64>{30});

    // Con un id, esa parte (la instancia no cambia).
    GrabadorReportes::Guardia g2;
    c.GetFicha(benitez);
    ASSERT_EQ(g2->Pedidos.size(), 2u);
    Recordset rs = g2->Pedidos[0].Filas;
    rs.MoveFirst();
    EXPECT_EQ(rs.Valor("Nombre").toString(), "BENITEZ ANA");
    EXPECT_EQ(rs.Valor("TipoDoc").toString(), "CUIT");
    EXPECT_EQ(rs.Valor("Provincia").toString(), "CORDOBA");
    // Printing benitez must not have moved the instance off its own record.
    EXPECT_EQ(c.Campos("Nombre").toString(), "GOMEZ NUEVO");
}

// Button 10 asks for report 2 with no party data: its rows are the VAT conditions, compared in the
// order in which the recordset gives them.
TEST_P(FichasPadron, LaFichaEnBlancoTraeLasCondicionesFrenteAlIva) {
    FrmClientes* w = Abrir();
    GrabadorReportes::Guardia g;
    Pulsar(w->Form().CmdABM[10]);
    ASSERT_EQ(Numeros(*g), QList<int>{2});
    QStringList condiciones;
    Recordset rs = g->Pedidos[0].Filas;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) condiciones << rs.Valor("Nombre").toString();
    EXPECT_EQ(condiciones, (QStringList{"RESPONSABLE INSCRIPTO", "MONOTRIBUTO", "PROVEEDOR DEL EXTERIOR"}));
}

// Each case prints the envelope, report 59, and compares its values in order. The street and
// number come joined, so "SAN MARTIN" and 120 give "SAN MARTIN 120", and the town and province are
// joined by a dash.
TEST_P(FichasPadron, ElSobreImprimeLoQueMuestranLosCuadros) {
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    struct Caso {
        const char* nombre;
        bool transporte;
        const char* calle;    // lo que se tipea en la calle mientras se edita (nullptr = no se edita)
        const char* numero;
        QStringList valores;
    };
    const Caso casos[] = {
        {"lo grabado", false, nullptr, nullptr,
         {"ALVAREZ JUAN", "SAN MARTIN 120", "2300", "RAFAELA - SANTA FE"}},
        {"con el transporte", true, nullptr, nullptr,
         {"ALVAREZ JUAN", "SAN MARTIN 120", "2300", "RAFAELA - SANTA FE", "TRANSPORTE:TRANSPORTES RIVAS"}},
        // Lo que se está tipeando, sin grabar; sin número queda la calle y un blanco.
        {"lo tipeado", false, "BELGRANO", "", {"ALVAREZ JUAN", "BELGRANO ", "2300", "RAFAELA - SANTA FE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set both ways in every pass, because the cases share one test and the second would leave
        // the option on for the third.
        if (c.transporte) Opciones::Activar("TransporteEnSobre");
        else Opciones::Apagar("TransporteEnSobre");
        // Button 1 starts the edit that lets boxes 3 and 4, street and number, be typed over.
        // Nothing saves it, so the envelope can only get "BELGRANO " from the boxes.
        if (c.calle) {
            Pulsar(f.CmdABM[1]);
            f.TxtData[3]->setText(QString::fromUtf8(c.calle));
            f.TxtData[4]->setText(QString::fromUtf8(c.numero));
        }
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(f.CmdABM[12]->isEnabled());
        Pulsar(f.CmdABM[12]);
        ASSERT_EQ(Numeros(*g), QList<int>{59});
        const PedidoReporte& p = g->Pedidos[0];
        QStringList valores;
        // Only the values are kept, not their names, so the comparison also fixes how many there
        // are and their order.
        for (const auto& [nombre, valor] : p.Valores) valores << valor.toString();
        EXPECT_EQ(valores, c.valores);
        // Without the option the value must be absent, not merely blank.
        if (!c.transporte) {
            EXPECT_FALSE(p.Valor("fldtransporte").has_value());
        }
        EXPECT_EQ(Cuentas(p.Filas), QList<qint64>{1});
    }
    // The typed street never reached the table.
    EXPECT_EQ(ValorConsulta("SELECT Calle FROM Clientes WHERE ClienteId = ?", {alvarez}).toString(), "SAN MARTIN");
}

TEST_P(FichasPadron, LosBotonesAbrenLasVentanasConElDerechoDelPadron) {
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    for (int b : {9, 10, 11, 12, 15, 16}) EXPECT_TRUE(f.CmdABM[size_t(b)]->isEnabled()) << b;
    FijarInstalacion("ServidorReproweb", "");
    Pulsar(f.CmdABM[11]);
    Pulsar(f.CmdABM[15]);
    QStringList abiertas;
    // Hidden top-level windows may exist too, so only visible ones of the two classes count. Their
    // order is not defined, hence the sort before comparing.
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->isVisible() && (qobject_cast<FrmImprimirPadron*>(v) || qobject_cast<FrmReproweb*>(v))) abiertas << v->windowTitle();
    abiertas.sort();
    EXPECT_EQ(abiertas, (QStringList{"Impresión de Padrones", "Reproweb"}));

    // Un usuario sin el derecho de mnuPadron no las abre, ni por su nombre.
    basUsuarios::CerrarSesion();
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("perez"), QStringLiteral("Secreta")), basUsuarios::IngresoAceptado);
    // Cleared so that the final list holds just the two refusals, one for each factory.
    dialogos().Limpiar();
    for (const char* nombre : {"FrmImprimirPadron", "FrmReproweb"}) {
        // The factory has to be registered for everyone; it is the call that refuses, returning
        // null and showing the notice.
        const Registro::FabricaVentana* fabrica = Registro::Ventanas().Buscar(QString::fromLatin1(nombre));
        ASSERT_NE(fabrica, nullptr) << nombre;
        EXPECT_EQ((*fabrica)(), nullptr) << nombre;
    }
    EXPECT_EQ(dialogos().Textos(), (QStringList{"No tiene permiso para abrir el Padrón de Clientes",
                                                "No tiene permiso para abrir el Padrón de Clientes"}));
}

} // namespace

// TEST_P only defines the tests; without this line none of them would run.
ERP_INSTANCIAR_MOTORES(FichasPadron);
