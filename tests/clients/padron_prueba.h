#pragma once
// Instancia de las pruebas de la ventana del padrón: seguridad de prueba con ADMIN ingresado, las
// condiciones frente al IVA que usan los controles del CUIT, grillas de subregistros de prueba
// (dos filas por parte, ocho columnas, cuentan sus cargas) y una ventana de subregistro de prueba
// que anota los pedidos del padrón y le devuelve su tabla al cerrarse; para las ventanas de
// subregistros del programa, cada una con su tabla y sus botones en el padrón (Sub) y su instancia
// (PruebaSubregistros).
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "clients/FrmClientes.h"
#include "clients/FrmSubregistro.h"
#include "clients/VentanaSubregistro.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMap>
#include <QPointer>
#include <memory>
#include <vector>

namespace padron_prueba {

/// Las grillas de los seis subregistros con un cargador de prueba: cada parte tiene `filas` filas
/// (ids 11, 12, ...) de ocho columnas; `cargas` cuenta las cargas por tabla.
struct GrillasDePrueba {
    QMap<QString, int> cargas;
    int filas = 2;
    std::vector<std::unique_ptr<PantallaPrueba::EntradaTemporal<basPadron::CargaGrilla>>> entradas;
    GrillasDePrueba() {
        for (const auto& g : FrmClientes::DisenoVentana().grillas) {
            const QString tabla = QString::fromLatin1(g.tabla);
            entradas.push_back(std::make_unique<PantallaPrueba::EntradaTemporal<basPadron::CargaGrilla>>(
                basPadron::Grillas(), tabla, [this, tabla](Grilla& grilla, qint64 clienteId) {
                    ++cargas[tabla];
                    const int n = clienteId == 0 ? 0 : filas;
                    grilla.SetCols(8);
                    grilla.SetRows(1 + n);
                    for (int c = 0; c < 8; ++c) grilla.SetTextMatrix(0, c, QStringLiteral("C%1").arg(c));
                    for (int f = 1; f <= n; ++f) {
                        grilla.SetTextMatrix(f, 0, QString::number(10 + f));
                        grilla.SetTextMatrix(f, 1, QString::number(clienteId));
                    }
                }));
        }
    }
};

/// Un pedido que recibió la ventana de subregistro de prueba.
struct Pedido {
    QString ventana;
    qint64 filtro = 0;
    QString campo;
    qint64 id = 0;
};

/// Ventana de subregistro de prueba: anota los pedidos y, abierta con una parte, deja su tabla en
/// strRecargar del padrón al cerrarse.
class SubregistroDePrueba : public QWidget, public VentanaSubregistro {
public:
    SubregistroDePrueba(const QString& nombre, const QString& tabla, std::vector<Pedido>* pedidos)
        : tabla_(tabla), pedidos_(pedidos) {
        setObjectName(nombre);
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void PedidoPadron(qint64 lngFiltro, const QString& strCampoFiltro, qint64 lngId, FrmClientes* padron) override {
        pedidos_->push_back({objectName(), lngFiltro, strCampoFiltro, lngId});
        filtro_ = lngFiltro;
        padron_ = padron;
    }
protected:
    void closeEvent(QCloseEvent* e) override {
        if (padron_ && filtro_ != 0) padron_->strRecargar = tabla_;
        QWidget::closeEvent(e);
    }
private:
    QString tabla_;
    std::vector<Pedido>* pedidos_;
    qint64 filtro_ = 0;
    QPointer<FrmClientes> padron_;
};

class PruebaVentanaPadron : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        Sistema().AbrirRs();
        ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("admin"), QStringLiteral("clave")), basUsuarios::IngresoAceptado);
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre) VALUES "
                                                      "(1, 'RESPONSABLE INSCRIPTO'), (8, 'PROVEEDOR DEL EXTERIOR')"));
    }
    void TearDown() override {
        // Las ventanas se van antes que las bases (editando o no).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmClientes*>(w) || dynamic_cast<SubregistroDePrueba*>(w)) delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SeguridadPrueba::TearDown();
    }
    /// La ventana del padrón mostrada y activa, con el derecho de edición dado.
    FrmClientes* Abrir(bool acceso = true) {
        auto* w = new FrmClientes();
        w->mblnAcceso = acceso;
        PantallaPrueba::Activar(w);
        return w;
    }
    /// Registra por un rato la ventana de subregistro de prueba con el nombre dado.
    std::unique_ptr<PantallaPrueba::EntradaTemporal<Registro::FabricaVentana>> Subregistro(const QString& nombre,
                                                                                          const QString& tabla) {
        return std::make_unique<PantallaPrueba::EntradaTemporal<Registro::FabricaVentana>>(
            Registro::Ventanas(), nombre, [this, nombre, tabla] { return new SubregistroDePrueba(nombre, tabla, &pedidos); });
    }
    /// Elige en un combo el ítem de ese dato como el usuario (el combo se deja al pasar a otro control).
    static void Elegir(QComboBox* combo, const QVariant& dato) {
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        combo->setCurrentIndex(combo->findData(dato));
    }
    /// Pasa el foco a otro control (el que se deja valida y escribe su valor).
    static void Dejar(QWidget* siguiente) {
        siguiente->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    std::vector<Pedido> pedidos;
};

/// Un subregistro con su ventana, su tabla y los botones y la grilla que lo abren en el padrón.
struct Sub {
    const char* ventana;
    const char* tabla;
    const char* clave;
    int grilla, agregar, editar;
    const char* titulo;
};
inline const Sub Contactos{"FrmClientesContactos", "ClientesContactos", "ClienteContactoId", 0, 0, 1, "Contactos"};
inline const Sub Socios{"FrmClientesSocios", "ClientesSocios", "ClienteSocioId", 1, 2, 3, "Socios"};
inline const Sub CuentasBancarias{"FrmClientesCuentasBancarias", "ClientesCtasBancarias", "ClienteCtaBancariaId", 3, 6, 7,
                          "Cuentas Bancarias"};
inline const Sub Domicilios{"frmClientesDomicilios", "ClientesDomicilios", "ClienteDomicilioId", 5, 11, 10, "Domicilios"};
inline const Sub Campos{"FrmClientesCampos", "ClientesCampos", "ClienteCampoId", 2, 4, 5, "Establecimientos"};
inline const Sub Referencias{"FrmClientesReferencias", "ClientesReferencias", "ClienteReferenciaId", 4, 8, 9,
                             "Referencias Comerciales"};

/// Las ventanas de los subregistros abiertas desde el padrón: dos partes (GOMEZ JUAN, cuenta 1, y
/// PEREZ ANA, cuenta 2) y las ayudas para encontrar la ventana abierta, crear y contar filas,
/// entrar sin el derecho de edición y ver los botones de edición.
class PruebaSubregistros : public PruebaVentanaPadron {
protected:
    void SetUp() override {
        PruebaVentanaPadron::SetUp();
        gomez = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
        perez = crearCliente(ClientePrueba("PEREZ ANA").nro(2));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmSubregistro*>(w)) delete w;
        PruebaVentanaPadron::TearDown();
    }
    /// La ventana de subregistro abierta con ese nombre (activa), o nullptr.
    static FrmSubregistro* Abierta(const QString& nombre) {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->isVisible() && v->objectName() == nombre)
                if (auto* s = qobject_cast<FrmSubregistro*>(v)) {
                    (void)QTest::qWaitForWindowActive(s, 2000);
                    return s;
                }
        return nullptr;
    }
    /// Una fila del subregistro para una parte, con sus columnas.
    static qint64 Fila(const Sub& s, qint64 cliente, QMap<QString, QVariant> columnas) {
        columnas["ClienteId"] = cliente;
        return crearFila(s.tabla, s.clave, columnas);
    }
    static int Filas(const Sub& s, const QString& condicion = "1 = 1") {
        return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(s.tabla, condicion)).toInt();
    }
    /// El usuario VENTAS ve el padrón sin poder editarlo; Perez no tiene el padrón.
    void IngresarSinEdicion() {
        Usuario(30, "VENTAS", "ventas");
        Perfil(30, "Ventas", 0, {"mnuAbm", "mnuPadron"});
        Asignar(30, 30);
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                                       "SELECT 30, MenuId, 0, 4 FROM Menu WHERE Nombre = 'mnuPadron'"),
                        {}, S());
        ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("VENTAS"), QStringLiteral("ventas")), basUsuarios::IngresoAceptado);
    }
    /// ¿Se ven "&Agregar", "&Editar" y "&Borrar"?
    static QString BotonesDeEdicion(FrmSubregistro* v) {
        QString r;
        for (int i : {0, 1, 2}) r += v->Form().CmdABM[size_t(i)]->isHidden() ? '-' : 'x';
        return r;
    }

    qint64 gomez = 0, perez = 0;
};

} // namespace padron_prueba
