// La ventana de los bienes de uso abierta desde su ítem "Gestión Bienes de Uso": el nombre
// obligatorio, el rubro y el subrubro, el proveedor, los controles de la factura de compra con
// InstFacturaBienesUso y los botones de impresión y de borrado.
#include "bienes_prueba.h"
#include "PantallaPrueba.h"
#include "core/principal/MDIMenu.h"
#include "ledger/FrmBienesUso.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

class VentanaBienes : public PruebaBienes {
protected:
    void TearDown() override {
        basUsuarios::CerrarSesion();
        PruebaBienes::TearDown();
    }
    FrmBienesUso* Abrir(MDIMenu& m) {
        m.EjecutarMenu(QStringLiteral("MNUGBU"));
        QMdiSubWindow* sub = m.Area()->activeSubWindow();
        auto* w = sub ? qobject_cast<FrmBienesUso*>(sub->widget()) : nullptr;
        if (w) Activar(w);
        return w;
    }
    static QLineEdit* Txt(FrmBienesUso* w, int i) { return w->Form().TxtData.at(size_t(i)); }
    static QDateEdit* Dtp(FrmBienesUso* w, int i) { return w->Form().DTPData.at(size_t(i)); }
    /// Tipea una letra en un cuadro de búsqueda y elige la fila que la búsqueda marca con ella.
    static BusquedaVista Buscar(QLineEdit* cuadro, char letra) {
        cuadro->setFocus(Qt::TabFocusReason);
        const BusquedaVista v = ContestarBusqueda(-1, [&] { QTest::keyClick(cuadro, letra); });
        // Cerrada la búsqueda, la ventana principal vuelve a ser la activa (y el cursor, a moverse).
        Activar(cuadro->window());
        return v;
    }
    /// Pone una fecha como el usuario: el cuadro con el cursor (al dejarlo se escribe en el bien).
    static void PonerFecha(QDateEdit* d, const QDate& fecha) {
        d->setFocus(Qt::TabFocusReason);
        d->setDate(fecha);
    }
    /// Pulsa "&Grabar" y devuelve el último mensaje mostrado (vacío si no hubo).
    QString Grabar(FrmBienesUso* w) {
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        const QStringList t = dialogos().Textos();
        return t.isEmpty() ? QString() : t.last();
    }
};

TEST_P(VentanaBienes, ElNombreEsObligatorioSeGuardaEnMayusculasYEditarConFacturaCambiaSoloElBien) {
    Ingresar();
    MDIMenu m;
    m.show();
    FrmBienesUso* w = Abrir(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Bienes de Uso");
    // Sin bienes la ventana empieza agregando.
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_FALSE(Txt(w, 0)->isEnabled());
    EXPECT_EQ(Grabar(w), "Ingrese Datos, es Obligatorio el Campo:  Nombre");
    EXPECT_EQ(QApplication::focusWidget(), Txt(w, 1));
    EXPECT_EQ(Conteos(), "0|0|0|0");
    Tipear(Txt(w, 1), " torno ");
    Tipear(Txt(w, 2), "10");
    EXPECT_EQ(Grabar(w), QString()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(Filas(basConexiones::GetRs("SELECT Nombre, Anos FROM BienesUso"), {"Nombre", "Anos"}), QStringList{"TORNO|10"});
    EXPECT_EQ(Txt(w, 1)->text(), "TORNO");
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 1), "TORNO");

    // Con la factura de compra: editar un bien ya grabado no pide la factura ni la graba.
    Opciones::Activar("InstFacturaBienesUso");
    Pulsar(w->Boton(1));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Editando);
    for (int i = 10; i <= 12; ++i) EXPECT_FALSE(w->Boton(i)->isEnabled()) << i;
    Tipear(Txt(w, 10), "500");
    EXPECT_EQ(Grabar(w), QString()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Conteos(), "1|0|0|0");
    EXPECT_EQ(Filas(basConexiones::GetRs("SELECT Gravado FROM BienesUso"), {"Gravado:N"}), QStringList{"500.00"});
    for (int i = 10; i <= 12; ++i) EXPECT_TRUE(w->Boton(i)->isEnabled()) << i;
}

TEST_P(VentanaBienes, UnBienNuevoConFacturaPideCadaDatoYGrabaConRubroSubrubroYProveedor) {
    crearBien(BienPrueba("ESCRITORIO").subrubro(oficina).compra(QDate(2023, 2, 1)).valor(300).anos(10));
    Opciones::Activar("InstFacturaBienesUso");
    Ingresar();
    MDIMenu m;
    m.show();
    FrmBienesUso* w = Abrir(m);
    ASSERT_NE(w, nullptr);
    // El bien a la vista muestra su rubro (sin elegirlo: el subrubro no se puede buscar).
    EXPECT_EQ(w->Rubro()->text(), "MUEBLES");
    EXPECT_EQ(w->Form().TxtBuscar.at(1)->text(), "OFICINA");
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_TRUE(w->Rubro()->text().isEmpty());
    Tipear(Txt(w, 1), "Camioneta");
    EXPECT_FALSE(Buscar(w->Form().TxtBuscar.at(1), 'u').abrio);
    const BusquedaVista rubros = Buscar(w->Rubro(), 'r');
    EXPECT_TRUE(rubros.abrio);
    EXPECT_EQ(w->Rubro()->text(), "RODADOS");
    EXPECT_EQ(w->Rubro()->property("Tag").toString(), QString::number(rubroRodados));
    const BusquedaVista subrubros = Buscar(w->Form().TxtBuscar.at(1), 'u');
    EXPECT_EQ(subrubros.titulo, "BUSubrubros");
    EXPECT_EQ(subrubros.Columna(1), QStringList{"UTILITARIOS"}) << "solo los subrubros del rubro elegido";
    EXPECT_EQ(w->Form().TxtBuscar.at(1)->text(), "UTILITARIOS");

    // Cada falta es un mensaje y nada se graba.
    EXPECT_EQ(Grabar(w), clsBienesUso::FaltanDatosFactura);
    const char* factura[] = {"A", "1", "123", "1000", "210", "1210", "21"};
    for (int i = 7; i <= 13; ++i) {
        EXPECT_EQ(Grabar(w), clsBienesUso::FaltanDatosFactura) << i;
        Tipear(Txt(w, i), QString::fromLatin1(factura[i - 7]));
    }
    EXPECT_EQ(Grabar(w), clsBienesUso::FaltaProveedor);
    const BusquedaVista partes = Buscar(Txt(w, 14), 'a');
    EXPECT_TRUE(partes.abrio);
    EXPECT_EQ(Txt(w, 14)->text(), "AUTOMOTORES DEL SUR SA");
    EXPECT_EQ(Grabar(w), clsBienesUso::FaltaFechaCompra);
    PonerFecha(Dtp(w, 1), QDate(2024, 5, 10));
    EXPECT_EQ(Grabar(w), clsBienesUso::FaltaMesIva);
    PonerFecha(Dtp(w, 0), QDate(2024, 5, 10));
    EXPECT_EQ(Conteos(), "1|0|0|0");
    PonerFecha(Dtp(w, 2), QDate(2024, 4, 17));
    EXPECT_EQ(Grabar(w), QString()) << dialogos().Textos().join(" | ").toStdString();
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);

    EXPECT_EQ(Conteos(), "2|3|1|1");
    EXPECT_EQ(Filas(basConexiones::GetRs("SELECT Nombre, SubRubroId, Codigo, Proveedor, CUIT, IB, FIVA, Fecha FROM BienesUso "
                                         "WHERE NroFac = 123"),
                    {"Nombre", "SubRubroId", "Codigo", "Proveedor", "CUIT", "IB", "FIVA", "Fecha"}),
              QStringList{QStringLiteral("CAMIONETA|%1|%2|AUTOMOTORES DEL SUR SA|30-71234567-8|901-123456|01/04/2024|10/05/2024")
                              .arg(utilitarios)
                              .arg(proveedor)});
    EXPECT_EQ(bienesIncompletos(), QStringList());
    EXPECT_EQ(Filas(basConexiones::GetRs("SELECT CuentaContableId, Debe FROM Asientos WHERE Debe <> 0 ORDER BY AsientoId"),
                    {"CuentaContableId", "Debe:N"}),
              (QStringList{QStringLiteral("%1|1000.00").arg(rodados), "13|210.00"}));
}

TEST_P(VentanaBienes, ImprimirEliminarEImprimirFicha) {
    const qint64 torno = crearBien(BienPrueba("TORNO").subrubro(oficina).compra(QDate(2023, 2, 1)).valor(300).anos(10));
    crearBien(BienPrueba("AUTO").subrubro(utilitarios).compra(QDate(2024, 3, 1)).valor(9000).anos(5));
    crearBien(BienPrueba("MOTO").subrubro(utilitarios).compra(QDate(2022, 3, 1)).valor(900).anos(5).baja(QDate(2024, 1, 2)));
    Ingresar();
    MDIMenu m;
    m.show();
    FrmBienesUso* w = Abrir(m);
    ASSERT_NE(w, nullptr);
    // Cada bien que se muestra trae su rubro: al abrir, al navegar y desde la grilla.
    EXPECT_EQ(w->Rubro()->text(), "RODADOS");
    Pulsar(w->Boton(7));
    EXPECT_EQ(Txt(w, 1)->text(), "TORNO");
    EXPECT_EQ(w->Rubro()->text(), "MUEBLES");
    Pulsar(w->Boton(5));
    EXPECT_EQ(Txt(w, 1)->text(), "MOTO");
    EXPECT_EQ(w->Rubro()->text(), "RODADOS");
    w->FgrData()->SetRow(1);   // la grilla va por rubro: el torno primero
    emit w->FgrData()->DblClick();
    EXPECT_EQ(Txt(w, 1)->text(), "TORNO");
    EXPECT_EQ(w->Rubro()->text(), "MUEBLES");
    Pulsar(w->Boton(4));
    {
        GrabadorReportes::Guardia g;
        // Un rango: los anteriores en "SALDO ANTERIOR", sin los dados de baja.
        dialogos().ResponderEntrada("01/01/2024");
        dialogos().ResponderEntrada("31/12/2024");
        Pulsar(w->Boton(10));
        // Sin fecha desde: todos.
        dialogos().ResponderEntrada("");
        Pulsar(w->Boton(10));
        // Una fecha hasta que no es fecha.
        dialogos().ResponderEntrada("01/01/2024");
        dialogos().ResponderEntrada("mañana");
        Pulsar(w->Boton(10));
        EXPECT_TRUE(Mostro(dialogos(), "Fecha mal ingresada"));
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(g->Pedidos[0].Numero, 325);
        EXPECT_EQ(Filas(g->Pedidos[0].Filas, {"BienUso"}), (QStringList{"SALDO ANTERIOR", "AUTO"}));
        EXPECT_EQ(Filas(g->Pedidos[1].Filas, {"BienUso"}), (QStringList{"TORNO", "MOTO", "AUTO"}));
    }
    // El primero por nombre es AUTO: su ficha y después se lo elimina (con la pregunta).
    ASSERT_EQ(Txt(w, 1)->text(), "AUTO");
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->Boton(12));
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 327);
        EXPECT_EQ(Filas(g->Pedidos[0].Filas, {"Rubro", "Subrubro", "BienUso", "ValorOrigen:N"}),
                  QStringList{"RODADOS|UTILITARIOS|AUTO|9000.00"});
    }
    Pulsar(w->Boton(11));   // sin contestar: no
    EXPECT_TRUE(Mostro(dialogos(), "Esta seguro que decea elimiar el siguiene bien de uso: AUTO"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM BienesUso"), 3);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(11));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM BienesUso WHERE Nombre = 'AUTO'"), 0);
    // Queda a la vista el último bien (por código) y la grilla sin el eliminado.
    EXPECT_EQ(Txt(w, 1)->text(), "MOTO");
    EXPECT_EQ(w->FgrData()->Rows(), 3);
    // "&Borrar" también borra para siempre y pasa al último.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(2));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM BienesUso"), 1);
    EXPECT_EQ(Txt(w, 0)->text(), QString::number(torno));
    EXPECT_EQ(w->Rubro()->text(), "MUEBLES");
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaBienes);
