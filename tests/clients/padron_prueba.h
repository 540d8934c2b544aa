#pragma once
// Instancia de las pruebas de la ventana del padrón: seguridad de prueba con ADMIN ingresado, las
// condiciones frente al IVA que usan los controles del CUIT, grillas de subregistros de prueba
// (dos filas por parte, ocho columnas, cuentan sus cargas) y una ventana de subregistro de prueba
// que anota los pedidos del padrón y le devuelve su tabla al cerrarse.
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "clients/FrmClientes.h"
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

} // namespace padron_prueba
