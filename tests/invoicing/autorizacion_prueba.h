#pragma once
// La base de las pruebas de la autorización electrónica: el fisco de prueba en el loopback con los
// valores de la instalación apuntando a él, la empresa (CUIT 30-71111111-2), el usuario 7 con su
// punto de venta electrónico 5, las condiciones frente al IVA y dos clientes: PEREZ (inscripto,
// CUIT) y GOMEZ (consumidor final, DNI).
#include "ArticulosPrueba.h"
#include "AutorizacionPrueba.h"
#include "EntornoPrueba.h"
#include "ServidorAfipPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "invoicing/clsAfipAcceso.h"
#include "invoicing/clsFacturador.h"
#include <QFile>
#include <QRegularExpression>
#include <memory>

/// El contenido de un archivo esperado de tests/invoicing/esperados.
inline QString EsperadoAutorizacion(const char* nombre) {
    QFile f(QStringLiteral(ERP_FUENTES "/tests/invoicing/esperados/") + QString::fromLatin1(nombre));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sin archivo)");
}

/// El fisco de prueba y la instalación que apunta a él; las esperas de las pruebas, cortas.
inline void PrepararFiscoDePrueba(const ServidorAfipPrueba& afip) {
    afip.Configurar();
    FijarInstalacion(QStringLiteral("ClaveSellado"), QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY="));
    clsAfipAcceso::SetEspera(50);
    basAutorizacionElectronica::SetEsperas(4000, 50);
}
/// La empresa (CUIT 30-71111111-2), el usuario con su punto de venta electrónico 5 y las
/// condiciones frente al IVA.
inline void PrepararEmpresaAfip(qint64 usuario) {
    Sistema().cuit = QStringLiteral("30-71111111-2");
    Sistema().UsuarioId = qint16(usuario);
    limpiarOpcionesUsuario();
    fijarOpcionUsuario(13, QStringLiteral("N"));
    crearNumeradores(NumeradoresPrueba(usuario).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5).contador(QStringLiteral("NumAsiento"), 1));
    crearCondicionesIva();
}

class PruebaAutorizacion : public PruebaConSistema {
protected:
    std::unique_ptr<ServidorAfipPrueba> afip;
    qint64 perez = 0, gomez = 0;

    void SetUp() override {
        PruebaConSistema::SetUp();
        afip = std::make_unique<ServidorAfipPrueba>(carpeta());
        ASSERT_TRUE(afip->Listo());
        PrepararFiscoDePrueba(*afip);
        PrepararEmpresaAfip(7);
        perez = crearClienteAfip(ClienteAfipPrueba(QStringLiteral("PEREZ JUAN")).responsable(1).documento(80, QStringLiteral("20-12345678-6")));
        gomez = crearClienteAfip(ClienteAfipPrueba(QStringLiteral("GOMEZ ANA")).responsable(5).documento(96, QStringLiteral("22333444")));
    }
    void TearDown() override {
        Entorno::SetReloj({});
        basAutorizacionElectronica::SetEsperas(0, 0);
        clsAfipAcceso::SetEspera(0);
        limpiarOpcionesUsuario();
        afip.reset();
        PruebaConSistema::TearDown();
    }

    /// La autorización después de grabar (sin imprimir).
    static clsFacturador::ResultadoAutorizacion autorizar(const QString& tipo, const QString& letra, qint64 numero,
                                                          const QString& desde = QString(), const QString& hasta = QString(),
                                                          qint64 asocNumero = 0, int asocPunto = 0, QString asocFecha = QString()) {
        return clsFacturador().GenerarFacturaElectronica_WsFactElecV1_Trans(tipo, letra, 9999, numero, true, desde, hasta, asocNumero,
                                                                           asocPunto, QString(), asocFecha);
    }
    /// Una factura A de PEREZ (21 % sobre `neto`) en el 9999.
    qint64 facturaA(qint64 numero, int neto = 100) {
        crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), numero, perez)
                                 .renglon(3, Importe(neto), (Importe(neto) * Importe::DesdeTexto(QStringLiteral("0.21"))).Centavos()));
        return 30000000 + numero;
    }
    /// El cuerpo de la última operación con el token y la firma reemplazados.
    QString cuerpo(const QString& operacion) const {
        QString c = QString::fromUtf8(afip->UltimoCuerpo(operacion));
        c.replace(QRegularExpression(QStringLiteral("<ar:Token>[^<]*</ar:Token>")), QStringLiteral("<ar:Token>TOKEN</ar:Token>"));
        c.replace(QRegularExpression(QStringLiteral("<ar:Sign>[^<]*</ar:Sign>")), QStringLiteral("<ar:Sign>FIRMA</ar:Sign>"));
        c.replace(QRegularExpression(QStringLiteral("<wsaa:in0>[^<]*</wsaa:in0>")), QStringLiteral("<wsaa:in0>CMS</wsaa:in0>"));
        return c;
    }
    static QString estadoAfip(const QString& tipo, const QString& letra, int punto, qint64 numero) {
        return ValorConsulta(QStringLiteral("SELECT AfipEstado_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                             {tipo, letra, punto, numero})
            .toString();
    }
};
