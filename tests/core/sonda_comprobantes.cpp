// El control de lo que escribe una grabación del recorrido: después de la marca, un comprobante de
// caja sin renglones (y sin parte), uno con importe sin su asiento y una fila de cuenta corriente sin
// parte se nombran; lo completo y lo escrito antes de la marca, no.
#include "EntornoPrueba.h"
#include "core/principal/SondaComprobantes.h"

using namespace basConexiones;

namespace {

class ControlComprobantes : public PruebaConBase {
protected:
    // Un encabezado de caja (con su renglón si `renglon`) y su id.
    static qint64 caja(int tipo, int nro, const QVariant& parte, int importe, bool renglon) {
        EjecutarDirecto("INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, AsientoId, ClienteId, Debe, Haber) VALUES (?, 1, ?, ?, ?, ?, ?)",
                        {tipo, nro, 1000000 + nro, parte, importe, importe});
        const qint64 id = ValorConsulta("SELECT MAX(MovCajaId) FROM MovCaja").toLongLong();
        if (renglon)
            EjecutarDirecto("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, Debe, Haber) VALUES (?, 1, 10, ?, 0)", {id, importe});
        return id;
    }
    static void asiento(int nro, int importe) {
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, NroAsiento, Debe, Haber) VALUES (10, ?, ?, 0), (20, ?, 0, ?)",
                        {1000000 + nro, importe, 1000000 + nro, importe});
    }
    static qint64 ctacte(const QVariant& parte, int nro) {
        EjecutarDirecto("INSERT INTO CtaCte (ClienteId, TipoComprobanteId, Prefijo, Nro, Importe, DH) VALUES (?, 1, 1, ?, 10, 1)", {parte, nro});
        return ValorConsulta("SELECT MAX(CtaCteId) FROM CtaCte").toLongLong();
    }
};

TEST_P(ControlComprobantes, LoEscritoIncompletoDespuesDeLaMarcaSeNombra) {
    // Lo de antes de la marca no cuenta, aunque esté incompleto.
    caja(3, 1, QVariant(), 0, false);
    ctacte(0, 1);
    const Sonda::MarcaComprobantes marca = Sonda::MarcarComprobantes();
    EXPECT_TRUE(marca.falla.isEmpty()) << marca.falla.toStdString();
    EXPECT_EQ(Sonda::ComprobantesIncompletos(marca), QStringList());

    // Completos: con renglones, parte y asiento; con importes en cero, sin asiento (no se contabiliza).
    caja(1, 10, 5, 100, true);
    asiento(10, 100);
    caja(3, 11, QVariant(), 0, true);
    ctacte(5, 10);
    // Incompletos.
    const qint64 vacio = caja(1, 30, QVariant(), 0, false);
    const qint64 sinRenglones = caja(2, 31, 5, 0, false);
    const qint64 sinAsiento = caja(2, 32, 5, 50, true);
    const qint64 ceroSinParte = ctacte(0, 33), nulaSinParte = ctacte(QVariant(), 34);
    EXPECT_EQ(Sonda::ComprobantesIncompletos(marca),
              (QStringList{QStringLiteral("comprobante de caja %1 (tipo 1, 0001-00000030) sin renglones ni parte").arg(vacio),
                           QStringLiteral("comprobante de caja %1 (tipo 2, 0001-00000031) sin renglones").arg(sinRenglones),
                           QStringLiteral("comprobante de caja %1 (tipo 2, 0001-00000032) con importe y sin asiento (número 1000032)")
                               .arg(sinAsiento),
                           QStringLiteral("fila de cuenta corriente %1 (tipo 1, 0001-00000033) sin parte").arg(ceroSinParte),
                           QStringLiteral("fila de cuenta corriente %1 (tipo 1, 0001-00000034) sin parte").arg(nulaSinParte)}));

    // Una marca nueva deja todo eso atrás; una marca que no se pudo tomar no pasa callada.
    EXPECT_EQ(Sonda::ComprobantesIncompletos(Sonda::MarcarComprobantes()), QStringList());
    Sonda::MarcaComprobantes fallida;
    fallida.falla = QStringLiteral("sin base");
    EXPECT_EQ(Sonda::ComprobantesIncompletos(fallida), QStringList{QStringLiteral("no se pudo leer lo grabado: sin base")});
}

} // namespace

ERP_INSTANCIAR_MOTORES(ControlComprobantes);
