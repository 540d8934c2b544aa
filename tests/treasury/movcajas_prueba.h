#pragma once
// Instancia de las pruebas de la ventana de caja ("Caja y Bancos"): la de los comprobantes de caja
// (plan chico, cierre al 31/12/2023, reloj en el 15/03/2024, parámetros de caja) con el usuario
// ADMIN ingresado; la ventana se abre desde su ítem del menú de una ventana principal de la prueba.
#include "cajas_prueba.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include "treasury/FrmMovCajas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

class PruebaVentanaCaja : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        using basConexiones::EjecutarDirecto;
        EjecutarDirecto("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                        "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', 'Mitre 10', "
                        "'4444', '30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')",
                        {}, S());
        EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)",
                        {basFunciones::HashClave("clave")}, S());
        ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), 0);
        menu = std::make_unique<MDIMenu>();
        menu->show();
    }
    void TearDown() override {
        menu.reset();
        basUsuarios::CerrarSesion();
        PruebaCajas::TearDown();
    }

    /// La ventana que deja abierta el ítem del menú (activa).
    FrmMovCajas* Abrir(const char* item = "mnuMovCaja") {
        menu->EjecutarMenu(QLatin1String(item));
        QMdiSubWindow* sub = menu->Area()->activeSubWindow();
        auto* w = sub ? qobject_cast<FrmMovCajas*>(sub->widget()) : nullptr;
        if (w) PantallaPrueba::Activar(w);
        return w;
    }
    static QLineEdit* TxtData(FrmMovCajas* w, int i) { return w->Form().TxtData.at(size_t(i)); }
    static QLineEdit* TxtBuscar(FrmMovCajas* w, int i) { return w->Form().TxtBuscar.at(size_t(i)); }
    static QDate Fecha(FrmMovCajas* w, int i) { return w->Form().DTPData.at(size_t(i))->date(); }
    static QColor Fondo(QWidget* t) { return t->palette().color(QPalette::Base); }
    /// Elige un tipo como el usuario (un clic en su opción).
    static void ElegirTipo(FrmMovCajas* w, int tipo) {
        QRadioButton* o = w->Form().OptData.at(size_t(tipo - 1));
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QApplication::processEvents();
    }
    /// Tipea en una celda de la grilla de detalle y la deja con Enter.
    static void TipearCelda(Grilla* g, int fila, int col, const QString& texto) {
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(col);
        g->scrollTo(g->currentIndex());
        QTest::keyClick(g, texto.at(0).toLatin1());
        QWidget* editor = QApplication::focusWidget();
        if (texto.size() > 1) QTest::keyClicks(editor, texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // La grilla toma la celda en un aviso encolado, y lo que no toma lo dice en otro.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    /// Pasa el foco a otro control (el que se deja escribe su valor).
    static void Dejar(QWidget* hacia) {
        hacia->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    /// Un comprobante grabado del prefijo 3.
    qint64 grabado(qint64 nro, const QDate& fecha, int tipo = 1) {
        return crearComprobanteCaja(ComprobanteCajaPrueba(tipo).prefijo(3).nro(nro).formulario(nro).asiento(12000000 + nro)
                                        .fecha(fecha).rendicion(1).renglon(caja, 100 * nro, 0).renglon(deudores, 0, 100 * nro));
    }
    /// Un parámetro de la empresa, ya leído por el objeto sistema.
    void parametro(const QString& columna, const QVariant& valor) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET %1 = ?").arg(columna), {valor});
        Sistema().AbrirRs();
    }

    std::unique_ptr<MDIMenu> menu;
};
