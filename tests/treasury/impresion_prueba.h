/*
 * Sets up what a printed cash voucher draws on and gives the tests short ways to build and check
 * one. SetUp leaves the accounts, the company data and one party ready. From there orden() writes
 * the payment application first, then the retention row through certificado(), and last the
 * voucher, because the later rows carry the application's id. Numeros and
 * SinPreguntasEnTransaccion reduce the recorded reports and dialogs to something a test can
 * compare. Limpiar clears the movements between rounds while keeping the party and the accounts.
 */
#pragma once
// Instancia de las pruebas del comprobante de caja impreso: la de los comprobantes de caja con las
// cuentas de retención de ganancias, IVA e ingresos brutos en los parámetros, la empresa con sus
// datos, una parte (PEREZ JUAN, cuenta 10, con correo, domicilio, provincia, condición de IVA y
// régimen de ganancias) y el constructor de una orden de pago con su aplicación y su certificado.
#include "cajas_prueba.h"
#include "cheques/ClsCheques.h"
#include "reports/GrabadorReportes.h"

inline const QString NoValidoPrueba = QStringLiteral("COMPROBANTE NO VALIDO PARA USO OFICIAL");

class ImpresionCajas : public PruebaCajas {
protected:
    void SetUp() override {
        // The base has to run first: the caja account used in the parameters below is not created
        // here.
        PruebaCajas::SetUp();
        rg = crearCuenta(CuentaPrueba("02010101", "RETENCION GANANCIAS").caja("0021"));
        riva = crearCuenta(CuentaPrueba("02010102", "RETENCION IVA").caja("0022"));
        rib = crearCuenta(CuentaPrueba("02010103", "RETENCION INGRESOS BRUTOS").caja("0023"));
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaCtaContableRGanancias = ?, CajaCtaContableRIVA = ?, "
                                       "CajaCtaContableRIngBrutos = ?, CajaEfectivo = ?"),
                        {rg, riva, rib, caja});
        // Comes after the UPDATE so that the loaded parameters include the new accounts. The
        // company data that follows is assigned on the shared object only; nothing here writes it
        // to the table.
        Sistema().AbrirRs();
        clsSistema& s = Sistema();
        s.Empresa = QStringLiteral("COOPERATIVA DE PRUEBA");
        s.cuit = QStringLiteral("30-11111111-5");
        s.IngBrutos = QStringLiteral("901-123456-7");
        s.Direccion = QStringLiteral("SAN MARTIN 10");
        s.Localidad = QStringLiteral("RAFAELA");
        s.provincia = QStringLiteral("SANTA FE");
        s.codpostal = QStringLiteral("2300");
        using namespace basConexiones;
        // The ids 1, 21 and 78 of these three lookup rows are the ones the client below refers to.
        // Change them in both places.
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre) VALUES (1, 'IVA Responsable Inscripto')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (21, 'SANTA FE')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO RGRegimen (RGRegimenId, Nombre, IvaId, NombreIVA) VALUES "
                                       "(78, 'ENAJENACION DE BIENES MUEBLES', 3, 'OPERACIONES DE COMPRA VENTA')"));
        perez = crearCliente(ClientePrueba("PEREZ JUAN")
                                 .nro(10)
                                 .cuit("20-12345678-6")
                                 .columna(QStringLiteral("AFIPResponsableId"), 1)
                                 .columna(QStringLiteral("AFIPProvinciaId"), 21)
                                 .columna(QStringLiteral("rgRegimenId"), 78)
                                 .columna(QStringLiteral("IngBrutosNro"), QStringLiteral("921-555555-1"))
                                 .columna(QStringLiteral("Email"), QStringLiteral("proveedor@ejemplo.com"))
                                 .columna(QStringLiteral("Calle"), QStringLiteral("BELGRANO"))
                                 .columna(QStringLiteral("Nro"), 250)
                                 .columna(QStringLiteral("Localidad"), QStringLiteral("SUNCHALES"))
                                 .columna(QStringLiteral("CodPostal"), QStringLiteral("2322")));
        // This flag is static and outlives the fixture, so it is reset here and again in TearDown;
        // a test that turns it on would otherwise affect the next one.
        ClsCheques::blnChequesAdjuntos = false;
    }
    void TearDown() override {
        ClsCheques::blnChequesAdjuntos = false;
        PruebaCajas::TearDown();
    }

    /// Una orden de pago de 1.000 a Pérez con su aplicación de pago (5.000 gravados) y el renglón
    /// de su retención de ganancias (prefijo1, año y número del certificado dados).
    struct Orden {
        // Serves as the order number, the form number and the end of the entry number: 45 gives
        // entry 12000045. Orders with different numbers therefore also get different entries.
        qint64 nro = 45;
        int prefijo = 3;
        Importe retenido = 100;
        // When false, only the voucher loses its retention line; the RGCtaCte row is still
        // written.
        bool renglonRetencion = true;
        // Number and year are variants, so a test can also leave them empty in the certificate.
        QVariant nroRetencion = 0;
        QVariant anio = 2024;
        QString prefijo1 = QStringLiteral("000312");
        qint64 cliente = 0;   // 0 = Pérez
    };
    // Returns what crearComprobanteCaja gives for the voucher. The id of the retention row comes
    // back through rgCtaCte, which may be null when the test does not need it.
    qint64 orden(const Orden& o, qint64* rgCtaCte = nullptr) {
        const qint64 cliente = o.cliente ? o.cliente : perez;
        // Created first because both the certificate and the voucher store its id. The payment of
        // 1000 and the taxed 5000 are fixed, whatever the amount retained.
        const qint64 ap = crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"),
                                    {{QStringLiteral("Nro"), o.nro},
                                     {QStringLiteral("Fecha"), QDateTime(Hoy(), QTime(0, 0))},
                                     {QStringLiteral("ClienteId"), cliente},
                                     {QStringLiteral("MontoPago"), 1000},
                                     {QStringLiteral("MontoGravado"), 5000},
                                     {QStringLiteral("Tomado"), 1}});
        const qint64 fila = certificado(o.anio, o.nroRetencion, ap, o.retenido, o.prefijo1, cliente);
        if (rgCtaCte) *rgCtaCte = fila;
        ComprobanteCajaPrueba c(1);
        c.prefijo(o.prefijo)
            .nro(o.nro)
            .formulario(o.nro)
            .asiento(12000000 + o.nro)
            .fecha(Hoy())
            .cliente(cliente)
            .cuenta(deudores)
            .aplicacion(ap)
            .nota(QStringLiteral("PAGO FACTURAS"))
            .renglon(deudores, 1000, 0, QVariant(), QString(), cliente);
        if (o.renglonRetencion) c.renglon(rg, 0, o.retenido);
        // The bank line takes whatever the retention leaves, so debit and credit match: 1000
        // against 100 + 900 by default, or 1000 against 1000 without the retention line. enRenglon
        // acts on the line just added, so TR1 belongs to the bank line.
        c.renglon(banco, 0, o.renglonRetencion ? Importe(1000) - o.retenido : Importe(1000)).enRenglon(QStringLiteral("NroCheque"), QStringLiteral("TR1"));
        return crearComprobanteCaja(c);
    }
    /// Un renglón de retención de ganancias (RGCtaCte) de la aplicación dada; devuelve su id.
    qint64 certificado(const QVariant& anio, const QVariant& nro, qint64 aplicacion = 0, const Importe& retenido = 100,
                       const QString& prefijo1 = QStringLiteral("000312"), qint64 cliente = 0) {
        // Called on its own, it writes a certificate with application 0, not tied to any order,
        // and a client of 0 stands for Pérez. The net amount and the difference are constants and
        // do not follow the amount retained.
        return crearFila(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId"),
                         {{QStringLiteral("ClienteId"), cliente ? cliente : perez},
                          {QStringLiteral("prefijo1"), prefijo1},
                          {QStringLiteral("prefijo2"), anio},
                          {QStringLiteral("NroRetencion"), nro},
                          {QStringLiteral("NroComprobante"), QStringLiteral("")},
                          {QStringLiteral("MontoNeto"), 5000},
                          {QStringLiteral("MontoRetPracticada"), QVariant::fromValue(retenido)},
                          {QStringLiteral("Diferencia"), 4000},
                          {QStringLiteral("AplicacionPagoId"), aplicacion}});
    }
    // Gives one text per requested report, call and number, in the order recorded, so a comparison
    // also catches repeated or reordered prints.
    static QStringList Numeros(const GrabadorReportes& g) {
        QStringList n;
        for (const PedidoReporte& p : g.Pedidos) n << QStringLiteral("%1 %2").arg(p.Llamada).arg(p.Numero);
        return n;
    }
    static void SinPreguntasEnTransaccion(const Dialogos::Guionado& d) {
        // A question shown inside a transaction would hold it open until someone answers. EXPECT
        // lets the loop go on, so every offending dialog is reported with its text.
        for (const auto& m : d.Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    }
    // Clients, accounts and parameters are kept, so perez and the account ids stay valid for
    // another round in the same test.
    static void Limpiar() {
        for (const char* t : {"RGCtaCte", "AplicacionesPago", "MovCaja", "MovCajaDetalle", "CtaCte", "CarteraCheques"})
            basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }

    // Ids filled in by SetUp; 0 until then. rg is also the account of the retention line in
    // orden(), while riva and rib are used here only in the parameters.
    qint64 rg = 0, riva = 0, rib = 0, perez = 0;
};
