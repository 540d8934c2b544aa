// La carga de sufijos de costos: el control de cada parte del código con su mensaje, y la fila
// que "Aceptar" entrega a la ventana que la abrió (un suplente de la grilla de costos).
#include "plan_prueba.h"
#include "PantallaPrueba.h"
#include "ledger/FrmSufijos.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

/// Suplente de la ventana de caja: un renglón fijo y las filas que recibe.
class ReceptorPrueba : public IReceptorSufijos {
public:
    RenglonSufijos renglon{QStringLiteral("10000025"), 7, QStringLiteral("1,234.50"), QString(), 3};
    std::vector<FilaSufijos> filas;
    RenglonSufijos RenglonParaSufijos() const override { return renglon; }
    void AgregarFilaSufijos(const FilaSufijos& f) override { filas.push_back(f); }
};

class CargaSufijos : public PruebaPlan {
protected:
    void SetUp() override {
        PruebaPlan::SetUp();
        sufijosDePrueba();
    }
    /// La carga abierta para la sección dada.
    std::unique_ptr<FrmSufijos> Abrir(int seccion) {
        auto f = std::make_unique<FrmSufijos>(&receptor);
        f->intSeccion = seccion;
        Activar(f.get());
        return f;
    }
    /// Escribe el código y deja el cuadro.
    static void Codigo(FrmSufijos& f, const QString& codigo) {
        f.TxtData()->setText(codigo);
        f.TxtData()->setFocus();
        QApplication::processEvents();
        f.TxtData()->clearFocus();
        QApplication::processEvents();
    }
    ReceptorPrueba receptor;
};

TEST_P(CargaSufijos, CadaParteDelCodigoConSuMensaje) {
    auto f = Abrir(2);
    EXPECT_EQ(f->windowTitle(), "Carga de Sufijos");
    EXPECT_FALSE(f->CmdData(0)->isEnabled());
    EXPECT_EQ(f->Cmb(0)->count(), 2);   // CAMPO y TAMBO en la sección 2
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(f->Cmb(i)->isEnabled());
    // Sin 14 dígitos no se consulta nada: sin la tabla de unidades, solo el mensaje.
    basConexiones::EjecutarDirecto("DROP TABLE SufijosIngEgr");
    for (const char* codigo : {"0020010102010", "00200101020A02", "0020010102010 ", " 0200101020102"}) {
        dialogos().Limpiar();
        Codigo(*f, QString::fromLatin1(codigo));
        EXPECT_EQ(dialogos().Textos(), QStringList{"Código Incorrecto"}) << codigo;
        EXPECT_EQ(dialogos().Mostrados().front().codigo, int(Dialogos::Aceptar));
    }
    Pulsar(f->CmdData(1));
    Pulsar(f->CmdData(0));
    EXPECT_TRUE(receptor.filas.empty());
}

TEST_P(CargaSufijos, LaPrimeraParteQueNoExisteEnLaSeccion) {
    const struct {
        int seccion;
        const char* codigo;
        const char* mensaje;
    } casos[] = {
        {1, "00200101020102", "La unidad de negocio es incorrecta"},   // TAMBO solo está en la sección 2
        {2, "00200901020102", "El producto no es correcto"},
        {2, "00200109020102", "La localización no es correcta"},
        {2, "00200101090102", "El IVA no es correcto"},
        {2, "00200101020902", "El mercado no es correcto"},
        {2, "00200101020109", "El sifijo Fijo/Variable no es correcto"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        auto f = Abrir(k.seccion);
        dialogos().Limpiar();
        Codigo(*f, QString::fromLatin1(k.codigo));
        EXPECT_EQ(dialogos().Textos(), QStringList{QString::fromUtf8(k.mensaje)});
        EXPECT_EQ(dialogos().Mostrados().front().codigo, int(Dialogos::Informacion));
        // "Aceptar" sin un código que pasó todo no entrega nada.
        Pulsar(f->CmdData(1));
        EXPECT_TRUE(f->CmdData(0)->isEnabled());
        dialogos().Limpiar();
        Pulsar(f->CmdData(0));
        EXPECT_TRUE(Mostro(dialogos(), "Código Incorrecto"));
        EXPECT_TRUE(receptor.filas.empty());
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_P(CargaSufijos, AceptarEntregaLaFilaDelRepartoYCierra) {
    auto f = Abrir(2);
    // El producto "001" encuentra el guardado "1".
    Codigo(*f, "00200101020102");
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(f->Cmb(0)->currentText(), "TAMBO");
    EXPECT_EQ(f->Cmb(1)->currentText(), "ALIMENTO");
    EXPECT_EQ(f->Cmb(2)->currentText(), "NORTE");
    EXPECT_EQ(f->Cmb(3)->currentText(), "EXENTO");
    EXPECT_EQ(f->Cmb(4)->currentText(), "INTERNO");
    EXPECT_EQ(f->Cmb(5)->currentText(), "VARIABLE");
    Pulsar(f->CmdData(1));
    Pulsar(f->CmdData(0));
    ASSERT_EQ(receptor.filas.size(), 1u);
    EXPECT_EQ(receptor.filas[0].Columnas(),
              (QStringList{"10000025", "7", "30", "2", "31", "1", "103", "01", "203", "02", "303", "01", "402", "02",
                           "1,234.50", "0", "3"}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), int(QDialog::Accepted));

    // Un renglón del haber: "0" al debe; sin importes, los dos vacíos.
    receptor.renglon.debe.clear();
    receptor.renglon.haber = QStringLiteral("80.00");
    f = Abrir(2);
    Codigo(*f, "00200101020102");
    Pulsar(f->CmdData(1));
    Pulsar(f->CmdData(0));
    ASSERT_EQ(receptor.filas.size(), 2u);
    EXPECT_EQ(receptor.filas[1].debe, "0");
    EXPECT_EQ(receptor.filas[1].haber, "80.00");
    receptor.renglon.haber.clear();
    f = Abrir(2);
    Codigo(*f, "00200101020102");
    Pulsar(f->CmdData(1));
    Pulsar(f->CmdData(0));
    ASSERT_EQ(receptor.filas.size(), 3u);
    EXPECT_TRUE(receptor.filas[2].debe.isEmpty());
    EXPECT_TRUE(receptor.filas[2].haber.isEmpty());
}

} // namespace

ERP_INSTANCIAR_MOTORES(CargaSufijos);
