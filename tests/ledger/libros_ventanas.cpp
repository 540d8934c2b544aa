// Las ventanas de los libros abiertas desde sus ítems del menú ("Mayor de Cuentas" y "Diario
// General"): el período del mes, la sección, la búsqueda de las cuentas con la tecla tipeada, las
// tres solapas de cuentas y lo que cada "Imprimir" pide; el libro y el folio del diario.
#include "libros_prueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/FrmLibroDiario.h"
#include "core/base/Formato.h"
#include "ledger/FrmLibroMayor.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

using namespace PantallaPrueba;

namespace {

class VentanasLibros : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 0)); });
    }
    void TearDown() override {
        basUsuarios::CerrarSesion();
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }
    /// Tipea una letra en el cuadro de cuenta y elige la fila que la búsqueda marca con ella.
    static BusquedaVista Buscar(QLineEdit* cuadro, char letra) {
        return ContestarBusqueda(-1, [&] { QTest::keyClick(cuadro, letra); });
    }
    /// Un asiento de caja contra ventas del 05/02/2024 y el diario abierto desde su ítem, con el usuario ingresado.
    FrmLibroDiario* DiarioConUnAsiento(MDIMenu& m) {
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).debe(100));
        crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 5), 12000001).haber(100));
        Ingresar();
        m.show();
        return Abrir<FrmLibroDiario>(m, "mnuLibroDiario");
    }
    static QStringList Cuentas(const PedidoReporte& p) {
        QStringList c = Filas(p.Filas, {"codigo"});
        c.removeDuplicates();
        return c;
    }
};

TEST_P(VentanasLibros, ElMayorDesdeSuItemConLasTresFormasDeElegirCuentas) {
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (12, 'TESORERIA')");
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (10, 'VENTAS')");
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).debe(100));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 6), 10000001).debe(7));
    crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 5), 12000001).haber(100));
    crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 9), 12000002).debe(3));
    Ingresar();
    MDIMenu m;
    m.show();
    auto* w = Abrir<FrmLibroMayor>(m, "mnuMayorCuentas");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Libro Mayor");
    EXPECT_EQ(w->Desde()->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w->Hasta()->date(), QDate(2024, 3, 15));
    QStringList secciones;
    for (int i = 0; i < w->Cmb(0)->count(); ++i) secciones << w->Cmb(0)->itemText(i);
    EXPECT_EQ(secciones, (QStringList{"-- T O D O S --", "TESORERIA", "VENTAS"}));
    // Sin contabilidad de costos, el establecimiento, el lote y el resumen no se ven.
    EXPECT_FALSE(w->Cmb(1)->isVisible());
    EXPECT_FALSE(w->Chk(FrmLibroMayor::ResumenLote)->isVisible());
    EXPECT_EQ(w->Chk(FrmLibroMayor::AgruparCliente)->text(), "Agrupar por cliente");
    w->Desde()->setDate(QDate(2024, 2, 1));
    w->Hasta()->setDate(QDate(2024, 2, 29));

    // "Una Cuenta": la tecla abre la búsqueda del plan por nombre y no se escribe.
    const BusquedaVista vista = Buscar(w->Cuenta(0), 'c');
    EXPECT_TRUE(vista.abrio);
    EXPECT_EQ(vista.titulo, "Plan de Cuentas");
    EXPECT_EQ(w->Cuenta(0)->text(), "CAJA");
    EXPECT_EQ(w->Cuenta(0)->property("Tag").toString(), QString::number(caja));
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 1u) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(g->Pedidos[0].Numero, 61);
        EXPECT_EQ(Filas(g->Pedidos[0].Filas, {"codigo", "NroAsiento"}), (QStringList{"11010001|12000001", "11010001|10000001"}));
        // La sección elegida.
        w->Cmb(0)->setCurrentIndex(1);
        w->Chk(FrmLibroMayor::AgruparCliente)->setChecked(true);
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(Filas(g->Pedidos[1].Filas, {"NroAsiento"}), QStringList{"12000001"});
        EXPECT_EQ(g->Pedidos[1].Valor("alta").value_or(QVariant()).toString(), "1");
        w->Cmb(0)->setCurrentIndex(0);
        w->Chk(FrmLibroMayor::AgruparCliente)->setChecked(false);
        // Retroceso vacía el cuadro: todas las cuentas.
        QTest::keyClick(w->Cuenta(0), Qt::Key_Backspace);
        EXPECT_TRUE(w->Cuenta(0)->text().isEmpty());
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 3u);
        EXPECT_EQ(Cuentas(g->Pedidos[2]), (QStringList{"11010001", "11020001", "41010001"}));
    }

    // "Rango de Cuentas": el código y el nombre a la vista, el código en el Tag.
    w->SSTab1->setCurrentIndex(FrmLibroMayor::RangoCuentas);
    Buscar(w->Cuenta(1), 'b');
    Buscar(w->Cuenta(2), 'c');
    EXPECT_EQ(w->Cuenta(1)->text(), "11020001-BANCO NACION");
    EXPECT_EQ(w->Cuenta(1)->property("Tag").toString(), "11020001");
    {
        // Del 11020001 al 11010001: ninguna cuenta.
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    }
    Buscar(w->Cuenta(1), 'c');
    Buscar(w->Cuenta(2), 'v');
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(Cuentas(g->Pedidos[0]), (QStringList{"11010001", "11020001", "41010001"}));
    }

    // "Varias Cuentas": "Agregar" pasa la cuenta a la lista; Supr quita la marcada; la lista vacía no imprime.
    w->SSTab1->setCurrentIndex(FrmLibroMayor::VariasCuentas);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_TRUE(g->Pedidos.empty());
    }
    Buscar(w->Cuenta(3), 'v');
    Pulsar(w->CmdData[0]);
    Buscar(w->Cuenta(3), 'b');
    Pulsar(w->CmdData[0]);
    Pulsar(w->CmdData[0]);   // el cuadro ya está vacío: nada
    ASSERT_EQ(w->lstdata->count(), 2);
    EXPECT_EQ(w->lstdata->item(0)->text(), "VENTAS");
    EXPECT_TRUE(w->Cuenta(3)->text().isEmpty());
    w->lstdata->setCurrentRow(0);
    QTest::keyClick(w->lstdata, Qt::Key_Delete);
    ASSERT_EQ(w->lstdata->count(), 1);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(Cuentas(g->Pedidos[0]), QStringList{"11020001"});
    }
    Pulsar(w->CmdData[2]);
    QApplication::processEvents();
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

TEST_P(VentanasLibros, ConCostosElEstablecimientoTraeSusLotesYVaAlEncabezado) {
    fijarCierres({.balance = QDate(2023, 12, 31), .costos = 1});
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (1, 'CAMPO NORTE', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (2, 'TAMBO', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (7, 'LOTE 7', 1, 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (8, 'LOTE 8', 1, 1)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (9, 'LOTE 9', 2, 0)");
    crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 5), 12000001).debe(100).costos(1, 7));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 6), 12000002).debe(5).costos(2, 9));
    Opciones::Activar("InstMayorSoloCobranzas");
    Ingresar();
    MDIMenu m;
    m.show();
    auto* w = Abrir<FrmLibroMayor>(m, "mnuMayorCuentas");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Cmb(1)->isVisible());
    EXPECT_TRUE(w->Chk(FrmLibroMayor::ResumenLote)->isVisible());
    EXPECT_EQ(w->Chk(FrmLibroMayor::AgruparCliente)->text(), "Solo Cobranzas");
    auto textos = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << QStringLiteral("%1=%2").arg(c->itemText(i)).arg(c->itemData(i).toInt());
        return l;
    };
    EXPECT_EQ(textos(w->Cmb(1)), (QStringList{"-- T O D O S --=9999", "CAMPO NORTE=1", "TAMBO=2"}));
    EXPECT_EQ(textos(w->Cmb(2)), QStringList{"-- T O D O S --=9999"});
    // El establecimiento trae sus lotes que no están de baja; "todos" deja solo "todos".
    w->Cmb(1)->setCurrentIndex(1);
    emit w->Cmb(1)->activated(1);
    EXPECT_EQ(textos(w->Cmb(2)), (QStringList{"-- T O D O S --=9999", "LOTE 7=7"}));
    w->Cmb(2)->setCurrentIndex(1);
    GrabadorReportes::Guardia g;
    Pulsar(w->CmdData[1]);
    ASSERT_EQ(g->Pedidos.size(), 1u) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Filas(g->Pedidos[0].Filas, {"NroAsiento"}), QStringList{"12000001"});
    EXPECT_EQ(g->Pedidos[0].Valor("UnidadNeg").value_or(QVariant()).toString(), "U.Negocio:CAMPO NORTE");
    EXPECT_EQ(g->Pedidos[0].Valor("Lote").value_or(QVariant()).toString(), " - Lote:LOTE 7");
    w->Cmb(1)->setCurrentIndex(0);
    emit w->Cmb(1)->activated(0);
    EXPECT_EQ(textos(w->Cmb(2)), QStringList{"-- T O D O S --=9999"});
}

TEST_P(VentanasLibros, ElDiarioDesdeSuItemConElLibroYElFolio) {
    MDIMenu m;
    auto* w = DiarioConUnAsiento(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Libro Diario");
    EXPECT_EQ(w->Desde()->date(), QDate(2024, 3, 1));
    w->Desde()->setDate(QDate(2024, 2, 1));
    w->Hasta()->setDate(QDate(2024, 2, 29));
    Tipear(w->Txt(FrmLibroDiario::Libro), "3");
    Tipear(w->Txt(FrmLibroDiario::Folio), "120");
    Tipear(w->Txt(FrmLibroDiario::Ejercicio), "2024/25");
    GrabadorReportes::Guardia g;
    Pulsar(w->CmdData[1]);
    ASSERT_EQ(g->Pedidos.size(), 1u) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(g->Pedidos[0].Numero, 63);
    EXPECT_EQ(g->Pedidos[0].Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 3);
    EXPECT_EQ(g->Pedidos[0].Valor("FLDHOJA").value_or(QVariant()).toLongLong(), 120);
    EXPECT_EQ(g->Pedidos[0].Valor("FLDEjercicio").value_or(QVariant()).toString(), "2024/25");
    EXPECT_FALSE(g->Pedidos[0].Valor("alta").has_value());
    Tipear(w->Txt(FrmLibroDiario::Renumerar), "41");
    Pulsar(w->CmdData[1]);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[1].Valor("alta").value_or(QVariant()).toLongLong(), 41);

    // Las letras no entran en el libro, el folio ni el asiento desde el que se renumera (antes se
    // imprimía "Libro N°: 0" o no se renumeraba, sin un aviso); un texto que no es un número entero,
    // llegado por donde sea, se dice y no se imprime.
    Tipear(w->Txt(FrmLibroDiario::Libro), "a");
    EXPECT_EQ(w->Txt(FrmLibroDiario::Libro)->text(), "3");
    EXPECT_FALSE(w->Txt(FrmLibroDiario::Libro)->property("AvisoEdicion").toString().isEmpty());
    for (const auto& [cuadro, texto, sujeto] : {std::tuple{FrmLibroDiario::Libro, "3x", "El Libro"}, std::tuple{FrmLibroDiario::Folio, "１２０", "El Folio"},
                                               std::tuple{FrmLibroDiario::Renumerar, "4.5", "El asiento desde el que se renumera"}}) {
        SCOPED_TRACE(texto);
        const QString antes = w->Txt(cuadro)->text();
        w->Txt(cuadro)->setText(QString::fromUtf8(texto));
        dialogos().Limpiar();
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(g->Pedidos.size(), 2u);
        EXPECT_TRUE(Mostro(dialogos(), Formato::LeerEntero(QString::fromUtf8(texto)).Aviso(QString::fromUtf8(sujeto))));
        w->Txt(cuadro)->setText(antes);
    }

    // Resumido: el folio y el libro tienen que ser números enteros.
    w->Chk(0)->setChecked(true);
    w->Txt(FrmLibroDiario::Folio)->clear();
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(g->Pedidos.size(), 2u);
    EXPECT_TRUE(Mostro(dialogos(), "El Folio debe ser un número entero"));
    Tipear(w->Txt(FrmLibroDiario::Folio), "120");
    Pulsar(w->CmdData[1]);
    ASSERT_EQ(g->Pedidos.size(), 3u);
    EXPECT_EQ(g->Pedidos[2].Numero, 64);
    EXPECT_EQ(g->Pedidos[2].Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 3);
    EXPECT_EQ(g->Pedidos[2].Valor("fldhoja").value_or(QVariant()).toLongLong(), 120);
    EXPECT_EQ(Filas(g->Pedidos[2].Filas, {"Cod", "Debe:N", "Haber:N"}), (QStringList{"11010001|100.00|0.00", "41010001|0.00|100.00"}));
    EXPECT_EQ(g->Pedidos[2].Valor("FLDEjercicio").value_or(QVariant()).toLongLong(), 2024);   // "2024/25"
}

TEST_P(VentanasLibros, ElEjercicioDelDiarioResumidoSeLeeEnteroOSeRechaza) {
    MDIMenu m;
    auto* w = DiarioConUnAsiento(m);
    ASSERT_NE(w, nullptr);
    w->Desde()->setDate(QDate(2024, 2, 1));
    w->Hasta()->setDate(QDate(2024, 2, 29));
    Tipear(w->Txt(FrmLibroDiario::Libro), "3");
    Tipear(w->Txt(FrmLibroDiario::Folio), "120");
    w->Chk(0)->setChecked(true);
    // El ejercicio: un año, dos seguidos (vale el primero) o vacío (0); otro texto se dice y no se
    // imprime (antes "2O26" era el ejercicio 2 y "abc" el 0, sin un aviso).
    const struct {
        const char* texto;
        qint64 ejercicio;   // -1: se rechaza
        const char* aviso;
    } casos[] = {
        {"2026", 2026, ""},        {"2024/25", 2024, ""}, {"2024-2025", 2024, ""}, {"", 0, ""},
        {"2O26", -1, nullptr},     {"abc", -1, nullptr},  {"20.5", -1, nullptr},  {"2024/", -1, nullptr},
        {"-2024", -1, "El Ejercicio debe ser un número entero"},
    };
    GrabadorReportes::Guardia g;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        w->Txt(FrmLibroDiario::Ejercicio)->setText(QString::fromUtf8(c.texto));
        dialogos().Limpiar();
        const size_t antes = g->Pedidos.size();
        Pulsar(w->CmdData[1]);
        if (c.ejercicio < 0) {
            EXPECT_EQ(g->Pedidos.size(), antes);
            const QString aviso = c.aviso ? QString::fromUtf8(c.aviso) : Formato::LeerEntero(QString::fromUtf8(c.texto)).Aviso("El Ejercicio");
            EXPECT_TRUE(Mostro(dialogos(), aviso)) << dialogos().Textos().join(" | ").toStdString();
        } else {
            ASSERT_EQ(g->Pedidos.size(), antes + 1) << dialogos().Textos().join(" | ").toStdString();
            EXPECT_EQ(g->Pedidos.back().Valor("FLDEjercicio").value_or(QVariant()).toLongLong(), c.ejercicio);
        }
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanasLibros);
