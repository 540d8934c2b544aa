// Numeración de los comprobantes de venta: letra, contador, tipo de comprobante y punto de venta
// según el cliente y las opciones del usuario; el número y el asiento que se toman y suben en la
// transacción de quien graba; los textos de la clave; los rechazos.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basNumeracionVentas.h"

using namespace basConexiones;

namespace {

// Takes sales numbers for user 7 and checks both the number returned and what is left in the
// database. The customer's category and option 11 give the letter; type and letter give the
// counter; the counter names the option whose text holds the voucher type; option 64 can move the
// point of sale to 9999. Tests share the session user, the user's options and the counters row,
// which SetUp prepares again for each test. Whole numbers are taken through tomar(), which opens
// the transaction TomarNumero requires, so a test reads the counters afterwards to see what was
// kept.
class NumeracionVentas : public PruebaConSistema {
protected:
    // The options are cleared before opciones() loads them; in the reverse order the tests would
    // start without any. The counters start at different values, so a result such as 8 or 70 shows
    // which column it came from.
    void SetUp() override {
        PruebaConSistema::SetUp();
        limpiarOpcionesUsuario();
        opciones();
        crearNumeradores(NumeradoresPrueba(7)
                             .sucurs(3)
                             .contador("numfca", 125)
                             .contador("numfcb", 40)
                             .contador("numnda", 8)
                             .contador("numndb", 9)
                             .contador("numrem", 70)
                             .contador("numpin", 5)
                             .contador("NumAsiento", 345));
    }
    /// El usuario 7 con sus opciones de numeración.
    static void opciones() {
        // Puts user 7 back after a case that switched to 8. In the texts below the voucher type is
        // the number after the colon, with or without a space: "FACTURA B: 12" gives 12.
        Sistema().UsuarioId = 7;
        for (const auto& [n, valor] : std::vector<std::pair<int, QString>>{{26, "FACTURA A:11"},
                                                                           {27, "FACTURA B: 12"},
                                                                           {61, "ND A:13"},
                                                                           {62, "ND B:14"},
                                                                           {63, "REMITO:15"},
                                                                           {65, "PROVISION:16"},
                                                                           {29, "12"}})
            fijarOpcionUsuario(n, valor);
    }
    void TearDown() override {
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    // If TomarNumero throws, neither Commit nor Rollback is reached and t is destroyed during
    // unwinding; the rejection test relies on the counters being unchanged after that.
    static NumeroVenta tomar(const QString& tipo, const QString& letra, bool confirmar = true) {
        Transaccion t;
        const NumeroVenta n = basNumeracionVentas::TomarNumero(tipo, letra);
        if (confirmar) t.Commit();
        else t.Rollback();
        return n;
    }
};

TEST_P(NumeracionVentas, LetraContadorTipoYPuntoDeVentaSegunClienteYOpciones) {
    struct Caso {
        qint64 responsable;
        QString opcion11, tipo, opcion64;
        QString letra, contador;
        qint64 tipoComprobante;
        int punto;
    };
    // Letter C uses the B counters, numfcb and numndb, and their voucher types. With option 64 at
    // S, FC and ND go to 9999, while RS and PS stay at point 3.
    const Caso casos[] = {
        {1, "", "FC", "", "A", "numfca", 11, 3},
        {6, "N", "FC", "S", "A", "numfca", 11, 9999},
        {5, "", "FC", "N", "B", "numfcb", 12, 3},
        {1, "S", "FC", "", "C", "numfcb", 12, 3},
        {5, "S", "ND", "S", "C", "numndb", 14, 9999},
        {6, "", "ND", "", "A", "numnda", 13, 3},
        {1, "", "RS", "S", "R", "numrem", 15, 3},
        {5, "", "PS", "S", "B", "numpin", 16, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 %2 %3 %4").arg(c.responsable).arg(c.opcion11, c.tipo, c.opcion64).toStdString());
        fijarOpcionUsuario(11, c.opcion11);
        fijarOpcionUsuario(64, c.opcion64);
        const QString letra = basComprobantesVenta::Letra(c.tipo, c.responsable);
        EXPECT_EQ(letra, c.letra);
        // The letter just obtained chooses the counter, and its opcion leads to the type: FC with
        // B gives numfcb and option 27, whose text yields 12.
        const basNumeracionVentas::Contador contador = basNumeracionVentas::ContadorDe(c.tipo, letra);
        EXPECT_EQ(contador.columna, c.contador);
        EXPECT_EQ(basNumeracionVentas::TipoComprobanteId(contador.opcion), c.tipoComprobante);
        EXPECT_EQ(basNumeracionVentas::PuntoDeVenta(c.tipo, 3), c.punto);
    }
    fijarOpcionUsuario(64, "N");
    EXPECT_EQ(basNumeracionVentas::PuntoDeVenta("NC", 3), 3);
    fijarOpcionUsuario(64, "S");
    // NC follows option 64 although TomarNumero rejects it for lack of a counter, so a valid point
    // of sale does not mean that the type can be numbered.
    EXPECT_EQ(basNumeracionVentas::PuntoDeVenta("NC", 3), 9999);
    EXPECT_EQ(basComprobantesVenta::NombreTipo("nc"), "Nota de Cédito");
    EXPECT_EQ(basComprobantesVenta::SignoStock("RS"), -1);
    EXPECT_EQ(basComprobantesVenta::SignoStock("PE"), 1);
    // An unknown type yields 0, not an error.
    EXPECT_EQ(basComprobantesVenta::SignoStock("ZZ"), 0);
}

TEST_P(NumeracionVentas, UnaNotaDeDebitoTomaSusContadoresYLosSubeConLaTransaccionDeQuienGraba) {
    // The prefix counts in millions: 12 × 1,000,000 + 345 = 12000345. An empty prefix adds
    // nothing, and one with a letter is refused.
    EXPECT_EQ(basNumeracionVentas::NumeroAsiento("12", 345), 12000345);
    EXPECT_EQ(basNumeracionVentas::NumeroAsiento("", 7), 7);
    EXPECT_EQ(NumeroDeError([] { basNumeracionVentas::NumeroAsiento("1A", 7); }), Err::Negocio);
    // Fuera de una transacción no se toma ningún número.
    EXPECT_NE(NumeroDeError([] { basNumeracionVentas::TomarNumero("ND", "A"); }), 0);

    // Deshecha con la transacción: los contadores quedan.
    NumeroVenta n = tomar("ND", "A", false);
    EXPECT_EQ(n.numero, 8);
    EXPECT_EQ(contadorUsuario(7, "numnda").toLongLong(), 8);
    EXPECT_EQ(contadorUsuario(7, "NumAsiento").toLongLong(), 345);
    // Gets 8 again because the previous take was rolled back. The entry number joins option 29,
    // "12", with NumAsiento 345.
    n = tomar("ND", "A");
    EXPECT_EQ(n.tipo, "ND");
    EXPECT_EQ(n.letra, "A");
    EXPECT_EQ(n.punto, 3);
    EXPECT_EQ(n.numero, 8);
    EXPECT_EQ(n.asiento, 12000345);
    EXPECT_EQ(n.tipoComprobanteId, 13);
    // The reference keeps plain numbers, while the printed form pads the point to four digits and
    // the number to eight.
    EXPECT_EQ(n.Referencia(), "ND-A-3-8");
    EXPECT_EQ(n.NumeroImpreso(), "0003-00000008");
    EXPECT_EQ(contadorUsuario(7, "numnda").toLongLong(), 9);
    EXPECT_EQ(contadorUsuario(7, "NumAsiento").toLongLong(), 346);
    EXPECT_EQ(contadorUsuario(7, "numndb").toLongLong(), 9);   // los demás, como estaban
    EXPECT_EQ(contadorUsuario(7, "numfca").toLongLong(), 125);

    EXPECT_EQ(basComprobantesVenta::Referencia("FC", "A", 1, 7), "FC-A-1-7");
    EXPECT_EQ(basComprobantesVenta::PartesReferencia("FC-A-1-7"), (QStringList{"FC", "A", "1", "7"}));
    // Three parts instead of four give an empty list, so a caller must check for that before
    // indexing.
    EXPECT_TRUE(basComprobantesVenta::PartesReferencia("FC-A-1").isEmpty());

    // Con facturación electrónica: el mayor de ese tipo y letra en el 9999 más uno; el contador
    // del usuario avanza igual.
    fijarOpcionUsuario(64, "S");
    // Just the first row counts for FC-A: 41 + 1 = 42. The other two are decoys; ignoring the
    // letter would give 91, and ignoring the point of sale 501.
    EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c) VALUES ('FC', 'A', 9999, 41), "
                    "('FC', 'B', 9999, 90), ('FC', 'A', 3, 500)");
    n = tomar("FC", "A");
    EXPECT_EQ(n.punto, 9999);
    EXPECT_EQ(n.numero, 42);
    EXPECT_TRUE(n.Provisorio());
    EXPECT_EQ(contadorUsuario(7, "numfca").toLongLong(), 126);
    // Option 64 is still S, but a RS keeps its own point and takes 70 from numrem.
    n = tomar("RS", "R");
    EXPECT_EQ(n.punto, 3);
    EXPECT_EQ(n.numero, 70);
}

TEST_P(NumeracionVentas, LosRechazosNoEscribenNada) {
    struct Caso {
        const char* tipo;
        std::function<void()> preparar;
        QString mensaje;
    };
    // The duplicate case must stay last: opciones() does not remove the row it inserts, so a later
    // FC case with letter A would find number 125 already used.
    const Caso casos[] = {
        {"FC", [] { Sistema().UsuarioId = 8; }, "No se encuentran los numeradores para este usuario"},
        {"FC", [] { fijarOpcionUsuario(26, "FACTURA A"); }, "La opción 26 del usuario no tiene el tipo de comprobante"},
        {"ND", [] { fijarOpcionUsuario(61, ""); }, "La opción 61 del usuario no tiene el tipo de comprobante"},
        {"NC", [] {}, "El tipo de comprobante NC no tiene numerador"},
        {"FC",
         [] { EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c) VALUES ('FC', 'A', 3, 125)"); },
         "El comprobante FC-A-3-125 ya existe: revise los numeradores del usuario"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        opciones();
        c.preparar();
        QString texto;
        EXPECT_EQ(NumeroDeError([&] { tomar(c.tipo, "A"); }, nullptr, &texto), Err::Negocio);
        EXPECT_EQ(texto, c.mensaje);
        // The counters are read for user 7 explicitly, so the check also holds in the first case,
        // where the session user is 8.
        EXPECT_EQ(contadorUsuario(7, "numfca").toLongLong(), 125);
        EXPECT_EQ(contadorUsuario(7, "numnda").toLongLong(), 8);
        EXPECT_EQ(contadorUsuario(7, "NumAsiento").toLongLong(), 345);
    }
}

} // namespace

// GoogleTest runs TEST_P bodies only for an instantiated suite, so a new fixture needs its own
// line like this one.
ERP_INSTANCIAR_MOTORES(NumeracionVentas);
