// El rehecho de facturas desde las respuestas del controlador fiscal: la lectura de los archivos de
// respuesta, el comprobante llevado a los totales impresos (número fiscal, totales, líneas, asiento,
// IVA y cuenta corriente), la nota de crédito con los lados del asiento al revés, los impuestos
// internos con su cuenta, las cuotas con la diferencia en la última y el recorrido "Check Fiscal".
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ProcesoHijo.h"
#include "RehechoPrueba.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "tools/Form1.h"
#include "tools/RehaceComprobantes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <random>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;
using RehaceComprobantes::TotalesFiscales;

namespace {

Importe I(const char* t) { return Importe::DesdeTexto(QString::fromLatin1(t)); }

/// Un registro del archivo de respuesta: el tipo, 35 caracteres de relleno y los datos desde el 37.
QByteArray Registro(char tipo, const char* datos) { return QByteArray(1, tipo) + QByteArray(35, '.') + datos + "\r\n"; }

// Builds response files in memory and compares each total that LeerRespuesta takes out of them,
// then covers the files it declines and the ones it rejects with an error.
TEST(RespuestaFiscal, LecturaDeLosRegistros) {
    struct Caso {
        const char* nombre;
        QByteArray archivo;
        const char *total, *iva, *iva21, *iva10, *grav21, *grav10, *gravado, *exento, *internos;
        int numero;
    };
    // Counting fields from zero, C carries the total in 1, the IVA in 2 and the internal taxes in
    // 5; p carries the rate in 1, its IVA in 2 and its base in 5. With both rates, 21.00 + 10.50
    // gives 31.50 and 100 + 100 gives 200. In the exempt case the rate is 0.00, so 30.00 goes to
    // the exempt amount and 150 - 21 - 5 - 30 leaves 94.00 taxed. A p record with too few fields
    // adds nothing and is no error.
    const Caso casos[] = {
        {"al 21", Registro('C', "0|121.00|21.00|0|0|0") + Registro('A', "nada") + Registro('p', "0|21.00|21.00|0|0|100.00") + Registro('@', "700"),
         "121.00", "21.00", "21.00", "0.00", "100.00", "0.00", "100.00", "0.00", "0.00", 700},
        {"otra alícuota", Registro('C', "0|110.50|10.50|0|0|0") + Registro('p', "0|10.50|10.50|0|0|100.00"),
         "110.50", "10.50", "0.00", "10.50", "0.00", "100.00", "100.00", "0.00", "0.00", 0},
        {"las dos", Registro('C', "0|231.50|31.50|0|0|0") + Registro('p', "0|10.50|10.50|0|0|100.00") + Registro('p', "0|21.00|21.00|0|0|100.00"),
         "231.50", "31.50", "21.00", "10.50", "100.00", "100.00", "200.00", "0.00", "0.00", 0},
        {"solo exento", Registro('C', "0|150.00|21.00|0|0|5.00") + Registro('p', "0|0.00|0|0|0|30.00"),
         "150.00", "21.00", "0.00", "0.00", "0.00", "0.00", "94.00", "30.00", "5.00", 0},
        {"registro corto", Registro('C', "0|50.00") + Registro('p', "0|21|1"), "50.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto t = RehaceComprobantes::LeerRespuesta(c.archivo, "A15.ANS");
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->T_total.Texto(2), c.total);
        EXPECT_EQ(t->T_iva.Texto(2), c.iva);
        EXPECT_EQ(t->T_iva21.Texto(2), c.iva21);
        EXPECT_EQ(t->T_iva10.Texto(2), c.iva10);
        EXPECT_EQ(t->T_grav21.Texto(2), c.grav21);
        EXPECT_EQ(t->T_grav10.Texto(2), c.grav10);
        EXPECT_EQ(t->T_gravado.Texto(2), c.gravado);
        EXPECT_EQ(t->T_Exento.Texto(2), c.exento);
        EXPECT_EQ(t->T_ImpInt.Texto(2), c.internos);
        EXPECT_EQ(t->T_numero, c.numero);
    }
    // El byte 0x80 en cualquier línea: el comprobante no se toca.
    EXPECT_FALSE(RehaceComprobantes::LeerRespuesta(Registro('C', "0|121.00|21.00") + Registro('p', "0|21|21|0|0|100") + Registro('\x80', "fin"), "A1.ANS"));
    // Un registro sin datos o un campo que no es un número: "Archivo <nombre>, línea N: ...".
    const std::pair<QByteArray, const char*> malos[] = {
        {Registro('C', "0|1|1") + "p corto\r\n", "Archivo A1.ANS, línea 2: "},
        {Registro('p', "0|21|veinte|0|0|100"), "Archivo A1.ANS, línea 1: el campo 2"},
        {Registro('@', "siete"), "Archivo A1.ANS, línea 1: "},
    };
    // Only the start of each message is compared: the file name, the line number counted from 1
    // and, for a bad number, the field counted from 0.
    for (const auto& [archivo, mensaje] : malos) {
        try {
            RehaceComprobantes::LeerRespuesta(archivo, "A1.ANS");
            // Reached only when the bad file raised no ErrorErp, which is itself the failure.
            ADD_FAILURE() << mensaje;
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.startsWith(QString::fromUtf8(mensaje))) << e.Description.toStdString();
        }
    }
}

// The parts add up to 121 without the last argument and to 126 with it, and either total needs no
// adjustment. A total of 125 matches neither and gives 125 - 126 = -1.
TEST(RespuestaFiscal, AjusteRedondeo) {
    EXPECT_EQ(RehaceComprobantes::Ajuste_Redondeo(I("121"), I("21"), I("0"), I("100"), I("5")), I("0"));
    EXPECT_EQ(RehaceComprobantes::Ajuste_Redondeo(I("126"), I("21"), I("0"), I("100"), I("5")), I("0"));
    EXPECT_EQ(RehaceComprobantes::Ajuste_Redondeo(I("125"), I("21"), I("0"), I("100"), I("5")), I("-1"));
}

class RehechoFacturas : public PruebaConSistema {
protected:
    // The base SetUp goes first because the customer row needs the database it prepares.
    void SetUp() override {
        PruebaConSistema::SetUp();
        cliente = crearFila("Clientes", "ClienteId", {{"Nombre", "CLIENTE FISCAL"}, {"NroCtaCte", 4100}});
    }

    // The branch is only checked, since crearFacturaRehecho takes no branch and the tests look for
    // its invoices under 98. The state is updated by number alone, so each invoice within a test
    // needs its own number. A failed ASSERT here leaves this helper but not the test that called
    // it.
    void Factura(int suc, int num, qint64 asiento, int cuotas = 1, const char* estado = "A") {
        ASSERT_EQ(suc, 98);
        crearFacturaRehecho(cliente, num, asiento, cuotas);
        EjecutarDirecto("UPDATE CabFac SET estado_c = ? WHERE numero_c = ?", {estado, num});
    }
    /// Los totales impresos al 21 %: total, IVA y gravado.
    static TotalesFiscales Al21(const char* total, const char* iva, const char* gravado) {
        TotalesFiscales t;
        t.T_total = I(total);
        t.T_iva = t.T_iva21 = I(iva);
        t.T_gravado = t.T_grav21 = I(gravado);
        return t;
    }
    /// Rehace el comprobante A 98-`numero` del tipo dado con los totales `t` (quien llama ve lo que cambie).
    static void Rehacer(TotalesFiscales& t, qint32 numero, const char* tipoComprobante = "FC") {
        // Type, letter, branch and number identify the stored invoice to look for; the fiscal
        // number it should end up with travels apart, in T_numero.
        QString tipo = QString::fromLatin1(tipoComprobante), letra = QStringLiteral("A");
        qint16 suc = 98;
        Form1::EdtaImportes(t.T_numero, t.T_iva, t.T_iva21, t.T_iva10, t.T_gravado, t.T_grav21, t.T_grav10, t.T_ImpInt, t.T_TasaVial, t.T_Exento,
                            t.T_total, tipo, letra, suc, numero);
    }
    // Each row becomes one text with its columns joined by a bar, and columns marked :N come out
    // with two decimals, so whole tables can be compared as lists whatever the engine returns.
    QStringList Filas(const QString& sql, const QStringList& columnas, const QVariantList& v = {}) {
        return FilasTexto(basConexiones::GetRs(sql, v), columnas);
    }
    qint64 cliente = 0;
};

// The fiscal number 700 differs from the stored 15, so the invoice must move to 27-700 in every
// table checked here, while its totals go from 121 to the printed 242.
TEST_P(RehechoFacturas, AlNumeroFiscalConLosTotalesImpresos) {
    Factura(98, 15, 5500001);
    TotalesFiscales t;
    t.T_numero = 700;
    t.T_total = I("242");
    t.T_iva = t.T_iva21 = I("42");
    t.T_gravado = t.T_grav21 = I("200");
    QString tipo = "FC", letra = "A";
    qint16 suc = 98;
    qint32 num = 15;
    Form1::EdtaImportes(t.T_numero, t.T_iva, t.T_iva21, t.T_iva10, t.T_gravado, t.T_grav21, t.T_grav10, t.T_ImpInt, t.T_TasaVial, t.T_Exento, t.T_total,
                        tipo, letra, suc, num);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 27 AND numero_c = 700").toInt(), 1);
    // Together with the count above, this proves the header was renumbered and not copied.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 98").toInt(), 0);
    // The renumbering and the new totals have to arrive together in the totals row.
    EXPECT_EQ(Filas("SELECT * FROM TotFac", {"sucurs_t", "numero_t", "gravad_t:N", "ivains_t:N", "totall_t:N", "iva21_t:N", "basImp21_t:N"}),
              QStringList{"27|700|200.00|42.00|242.00|42.00|200.00"});
    // La diferencia va a la última línea de la alícuota.
    EXPECT_EQ(Filas("SELECT * FROM DetFac ORDER BY subnum_d", {"sucurs_d", "numero_d", "subnum_d", "totall_d:N", "tgravad_d:N", "tiva21_d:N"}),
              (QStringList{"27|700|1|60.50|50.00|10.50", "27|700|2|181.50|150.00|31.50"}));
    // Sales and IVA take the credit side and the customer the debit side, so 200 + 42 balances
    // 242. The Concepto text must also carry the new number.
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY AsientoId", {"CuentaContableId", "Concepto", "Debe:N", "Haber:N"}),
              (QStringList{"400|FC-A-27-700|0.00|200.00", "300|FC-A-27-700|0.00|42.00", "100|FC-A-27-700|242.00|0.00"}));
    EXPECT_EQ(Filas("SELECT * FROM IVA", {"Prefijo", "Nro", "Gravado:N", "IVAInsc:N", "Total:N"}), QStringList{"27|700|200.00|42.00|242.00"});
    // With a single instalment, its amount and its balance are both the full printed total.
    EXPECT_EQ(Filas("SELECT * FROM CtaCte", {"Prefijo", "Nro", "Importe:N", "Gravado:N", "Saldo:N"}), QStringList{"27|700|242.00|200.00|242.00"});
    EXPECT_FALSE(Mostro(dialogos(), "Error"));
}

// Shows that the detail is corrected only when the totals differ, while the current account and
// the ledger entry are brought to the printed total even when they match.
TEST_P(RehechoFacturas, TotalesIgualesCuotasYAsientoDeUnaLinea) {
    Factura(98, 16, 5500002, 3);
    // Una línea de la factura que no suma: con los totales iguales no se toca.
    EjecutarDirecto("UPDATE DetFac SET totall_d = 99 WHERE subnum_d = 2");
    // Leaves only the customer line in the entry, to check that an entry of one line is still
    // corrected.
    EjecutarDirecto("DELETE FROM Asientos WHERE CuentaContableId <> 100");
    TotalesFiscales t;
    t.T_numero = 16;   // el mismo número: no se renumera
    t.T_total = I("121");
    t.T_iva = t.T_iva21 = I("21");
    t.T_gravado = t.T_grav21 = I("100");
    t.T_total = I("121");
    QString tipo = "FC", letra = "A";
    qint16 suc = 98;
    qint32 num = 16;
    // 100.00 en tres cuotas: 33.33, 33.33 y 33.34 (el gravado 82.64: 27.55, 27.55, 27.54).
    EjecutarDirecto("UPDATE TotFac SET totall_t = 100, gravad_t = 82.64, ivains_t = 17.36");
    // These are the same amounts just stored in TotFac, which is what makes the printed and stored
    // totals equal.
    t.T_total = I("100");
    t.T_gravado = t.T_grav21 = I("82.64");
    t.T_iva = t.T_iva21 = I("17.36");
    Form1::EdtaImportes(t.T_numero, t.T_iva, t.T_iva21, t.T_iva10, t.T_gravado, t.T_grav21, t.T_grav10, t.T_ImpInt, t.T_TasaVial, t.T_Exento, t.T_total,
                        tipo, letra, suc, num);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 98 AND numero_c = 16").toInt(), 1);
    // The second line keeps the 99.00 planted above; had the detail been adjusted, it would have
    // changed.
    EXPECT_EQ(Filas("SELECT * FROM DetFac ORDER BY subnum_d", {"totall_d:N"}), (QStringList{"60.50", "99.00"}));
    // The last instalment absorbs the rounding: 100 - 2 x 33.33 = 33.34, and 82.64 - 2 x 27.55 =
    // 27.54.
    EXPECT_EQ(Filas("SELECT * FROM CtaCte ORDER BY CtaCteId", {"Importe:N", "Gravado:N", "Saldo:N", "Prefijo", "Nro"}),
              (QStringList{"33.33|27.55|33.33|98|16", "33.33|27.55|33.33|98|16", "33.34|27.54|33.34|98|16"}));
    // The lone line takes the printed total on its debit side.
    EXPECT_EQ(Filas("SELECT * FROM Asientos", {"Debe:N"}), QStringList{"100.00"});
    EXPECT_FALSE(Mostro(dialogos(), "Error"));
}

// Three situations in a row with the same call: no such invoice, an invoice in state B, and an
// active one without ledger entry or IVA rows.
TEST_P(RehechoFacturas, ComprobanteQueFaltaAnuladoOSinAsiento) {
    TotalesFiscales t;
    t.T_total = I("121");
    QString tipo = "FC", letra = "A";
    qint16 suc = 98;
    qint32 num = 99;
    // Captures by reference, so the changes to num and T_numero between calls reach the next one.
    auto rehacer = [&] {
        Form1::EdtaImportes(t.T_numero, t.T_iva, t.T_iva21, t.T_iva10, t.T_gravado, t.T_grav21, t.T_grav10, t.T_ImpInt, t.T_TasaVial, t.T_Exento,
                            t.T_total, tipo, letra, suc, num);
    };
    rehacer();
    EXPECT_TRUE(Mostro(dialogos(), "Error de integridad, no se encuentra comprobante en Base de Datos"));
    // Without this, the message of the first call would spoil the check for no dialogs that
    // follows.
    dialogos().Limpiar();
    Factura(98, 17, 5500003, 1, "B");
    num = 17;
    t.T_numero = 800;
    rehacer();
    // State B is skipped silently: no dialog appears and the invoice stays at 98-17.
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 98 AND numero_c = 17").toInt(), 1);
    // Back to the active state, now with the entry and the IVA rows deleted, so the next call does
    // go ahead.
    EjecutarDirecto("UPDATE CabFac SET estado_c = 'A'");
    EjecutarDirecto("DELETE FROM Asientos");
    EjecutarDirecto("DELETE FROM IVA");
    rehacer();
    EXPECT_TRUE(Mostro(dialogos(), "El comprobante no generó asiento"));
    EXPECT_TRUE(Mostro(dialogos(), "El comprobante no generó IVA"));
    // A dialog shown inside a transaction would keep it open, with its locks, until somebody
    // answers; the warnings must come outside it.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    // The missing rows only cause warnings, and the invoice is still moved to its fiscal number
    // 800.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 27 AND numero_c = 800").toInt(), 1);
}

// Checks that the type decides the sides of the entry: for NC the customer goes to the credit and
// sales and IVA to the debit.
TEST_P(RehechoFacturas, LaNotaDeCreditoCorrigeElDebeYElHaberAlReves) {
    // La factura 98-20 vuelta nota de crédito: su asiento con los lados cambiados.
    Factura(98, 20, 5500020);
    EjecutarDirecto("UPDATE CabFac SET tipooo_c = 'NC'");
    EjecutarDirecto("UPDATE DetFac SET tipooo_d = 'NC'");
    EjecutarDirecto("UPDATE TotFac SET tipooo_t = 'NC'");
    // In standard SQL both right-hand sides read the row as it was, so one statement swaps the two
    // columns.
    EjecutarDirecto("UPDATE Asientos SET Debe = Haber, Haber = Debe");
    // T_numero is left unset, so only the amounts change and the credit note stays at 98-20.
    TotalesFiscales t = Al21("242", "42", "200");
    Rehacer(t, 20, "NC");
    // La última línea (la del cliente) lleva el total en el haber, la del IVA y la de la venta en el debe.
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY AsientoId", {"CuentaContableId", "Debe:N", "Haber:N"}),
              (QStringList{"400|200.00|0.00", "300|42.00|0.00", "100|0.00|242.00"}));
    EXPECT_EQ(Filas("SELECT * FROM TotFac", {"sucurs_t", "numero_t", "gravad_t:N", "ivains_t:N", "totall_t:N"}), QStringList{"98|20|200.00|42.00|242.00"});
    EXPECT_EQ(Filas("SELECT * FROM DetFac ORDER BY subnum_d", {"totall_d:N", "tgravad_d:N", "tiva21_d:N"}),
              (QStringList{"60.50|50.00|10.50", "181.50|150.00|31.50"}));
    EXPECT_EQ(Filas("SELECT * FROM IVA", {"Gravado:N", "IVAInsc:N", "Total:N"}), QStringList{"200.00|42.00|242.00"});
    EXPECT_EQ(Filas("SELECT * FROM CtaCte", {"Importe:N", "Gravado:N", "Saldo:N"}), QStringList{"242.00|200.00|242.00"});
    EXPECT_FALSE(Mostro(dialogos(), "Error"));
}

// For each case the stored entry is replaced by one with an internal tax line, then rebuilt to see
// which account takes the tax and how much is left for sales.
TEST_P(RehechoFacturas, LosImpuestosInternosVanASuCuentaYLaVentaLlevaElResto) {
    EjecutarDirecto("UPDATE Parametros SET VentasCtaContableImpInt = 850");
    // Comes after the UPDATE so that account 850 is already stored when the system opens its
    // recordsets.
    Sistema().AbrirRs();
    // In the second case the printed tax is 15 and account 913 already holds 4, so 850 takes 11
    // and sales keep 146 - 21 - 4 - 11 = 110. In the other two, 142 - 21 - 11 also gives 110.
    struct Caso {
        const char* nombre;
        bool porUsuario;
        qint16 usuario;
        int cuentaInternos;
        bool con913;
        const char *total, *internos, *internosQueQuedan;
        QStringList asiento;   // cuenta|debe|haber, en el orden en que se escribieron
    };
    // El impreso: 110 gravado, 21 de IVA y los internos; el asiento guardado trae 100 de venta y 10 de internos.
    const std::vector<Caso> casos{
        {"la cuenta de los parámetros", false, 1, 850, false, "142", "11", "11.00",
         {"400|0.00|110.00", "850|0.00|11.00", "300|0.00|21.00", "100|142.00|0.00"}},
        {"el usuario 27 descuenta los de la 913", true, 27, 850, true, "146", "15", "11.00",
         {"400|0.00|110.00", "913|0.00|4.00", "850|0.00|11.00", "300|0.00|21.00", "100|146.00|0.00"}},
        {"el usuario 28 usa la 824", true, 28, 824, false, "142", "11", "11.00",
         {"400|0.00|110.00", "824|0.00|11.00", "300|0.00|21.00", "100|142.00|0.00"}},
    };
    int numero = 30;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The option is set either way in each case because it would otherwise carry over from the
        // case before.
        if (c.porUsuario) Opciones::Activar("InstImpIntPorUsuario");
        else Opciones::Apagar("InstImpIntPorUsuario");
        Sistema().UsuarioId = c.usuario;
        // Earlier invoices stay in the tables, so each case has its own entry number, from 5500030
        // on, and the queries below filter by it.
        const qint64 asiento = 5500000 + numero;
        Factura(98, numero, asiento);
        // Drops the entry the helper created, to write one with the accounts of the case in its
        // place.
        EjecutarDirecto("DELETE FROM Asientos WHERE NroAsiento = ?", {asiento});
        // The order of insertion matters: the rows are read back by AsientoId and the customer
        // line goes last, as in the entries of the other tests.
        std::vector<std::tuple<int, const char*, const char*>> lineas{{400, "0", "100"}};
        if (c.con913) lineas.emplace_back(913, "0", "4");
        lineas.emplace_back(c.cuentaInternos, "0", "10");
        lineas.emplace_back(300, "0", "21");
        // The customer's debit balances the stored entry: 100 + 10 + 21 = 131, or 135 with the 4
        // of account 913.
        lineas.emplace_back(100, c.con913 ? "135" : "131", "0");
        for (const auto& [cuenta, debe, haber] : lineas)
            EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Debe, Haber, NroAsiento, Fecha) VALUES (?, ?, ?, ?, ?)",
                            {cuenta, QVariant::fromValue(I(debe)), QVariant::fromValue(I(haber)), asiento, QDateTime(QDate(2026, 3, 10), QTime(0, 0))});
        TotalesFiscales t = Al21(c.total, "21", "110");
        // The same number as the stored one, so the invoice is not renumbered.
        t.T_numero = numero;
        t.T_ImpInt = I(c.internos);
        Rehacer(t, numero);
        EXPECT_EQ(Filas("SELECT * FROM Asientos WHERE NroAsiento = ? ORDER BY AsientoId", {"CuentaContableId", "Debe:N", "Haber:N"}, {asiento}),
                  c.asiento);
        // Quien llama ve los internos sin los de la 913; la fila de IVA también los lleva así.
        EXPECT_EQ(t.T_ImpInt.Texto(2), c.internosQueQuedan);
        EXPECT_EQ(Filas("SELECT * FROM IVA WHERE NroAsiento = ?", {"ImpInterno:N", "Gravado:N"}, {asiento}),
                  QStringList{QStringLiteral("%1|110.00").arg(QLatin1String(c.internosQueQuedan))});
        EXPECT_FALSE(Mostro(dialogos(), "Error"));
        ++numero;
    }
}

// With InstRehaceSinIva on, the IVA row keeps its original amounts although the totals row does
// change. The deleted current account rows bring a warning and do not stop the rest.
TEST_P(RehechoFacturas, SinIvaLasFilasDeIvaQuedanYFaltaLaCuentaCorrienteSeAvisa) {
    Opciones::Activar("InstRehaceSinIva");
    Factura(98, 40, 5500040);
    EjecutarDirecto("DELETE FROM CtaCte");
    TotalesFiscales t = Al21("242", "42", "200");
    Rehacer(t, 40);
    EXPECT_EQ(Filas("SELECT * FROM IVA", {"Gravado:N", "IVAInsc:N", "Total:N"}), QStringList{"100.00|21.00|121.00"});
    EXPECT_EQ(Filas("SELECT * FROM TotFac", {"totall_t:N"}), QStringList{"242.00"});
    EXPECT_TRUE(Mostro(dialogos(), "El comprobante no generó CTACTE"));
}

// Goes through the button of the window instead of calling EdtaImportes: three response files, of
// which only one should change its invoice.
TEST_P(RehechoFacturas, CheckFiscalRecorreLasRespuestas) {
    Factura(98, 15, 5500001);
    Factura(98, 16, 5500002);
    Factura(98, 18, 5500004);
    // The file is closed when the lambda returns, so it is complete on disk before the button is
    // pressed. The Windows path is translated to a local one for writing.
    auto escribir = [](const QString& nombre, const QByteArray& contenido) {
        const QString ruta = basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\rfiscal\\FC\\") + nombre);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
        f.write(contenido);
    };
    // The good file: invoice 15 goes to number 700 with a total of 242. Its name, A15, carries the
    // letter and the stored number.
    escribir("A15.ANS", Registro('C', "0|242.00|42.00|0|0|0") + Registro('p', "0|21.00|42.00|0|0|200.00") + Registro('@', "700"));
    // Has valid totals and the number 701, but the 0x80 record at the end rules out the whole
    // file.
    escribir("A16.ANS", Registro('C', "0|242.00|42.00|0|0|0") + Registro('@', "701") + Registro('\x80', ""));
    // The rate is valid but the IVA amount is a word, so reading stops with an error at the second
    // record.
    escribir("A18.ANS", Registro('C', "0|242.00|42.00") + Registro('p', "0|21.00|cuarenta|0|0|200.00"));
    // A QPointer turns null if the form destroys itself, which keeps the delete at the end
    // harmless.
    QPointer<Form1> w = new Form1();
    // Sin la opción 23 del usuario no hace nada.
    w->Command(22)->click();
    // The three invoices are still under branch 98, so the first press changed nothing.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 98").toInt(), 3);
    // The permission belongs to the current user and is stored in the system database, not in the
    // one that holds the invoices.
    crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", 23}, {"nombre", "FISCAL"}, {"Estado", "S "}},
              Sistema().strBaseSistema);
    w->Command(22)->click();
    // Only invoice 15 moved. Branch 27 sorts first, so the same order serves to read the totals
    // below.
    EXPECT_EQ(Filas("SELECT * FROM CabFac ORDER BY sucurs_c, numero_c", {"sucurs_c", "numero_c"}), (QStringList{"27|700", "98|16", "98|18"}));
    EXPECT_EQ(Filas("SELECT * FROM TotFac ORDER BY sucurs_t, numero_t", {"totall_t:N"}), (QStringList{"242.00", "121.00", "121.00"}));
    // The faulty file is reported by name, line and field, while the good one was still processed
    // in the same pass.
    EXPECT_TRUE(Mostro(dialogos(), "Archivo A18.ANS, línea 2: el campo 2"));
    delete w.data();
}

// A child process rebuilds invoices 101 to 106 and is killed at varying moments; after each cut no
// invoice may be left with some tables changed and others not.
TEST_P(RehechoFacturas, UnProgramaMatadoMientrasRehaceDejaCadaFacturaEntera) {
    const int primero = 101, cantidad = 6;
    for (int i = 0; i < cantidad; ++i) crearFacturaRehecho(cliente, primero + i, 5501000 + i);
    // The fixed seed repeats the same waits on each run with the same library, though where the
    // child is at that moment still depends on the machine.
    std::mt19937 azar(20261215);
    std::uniform_int_distribution<int> espera(0, 250);
    int vueltas = 0;
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        // The child receives the connection text of this test's databases, so it works on the very
        // invoices checked below, along with the first number and the count.
        std::unique_ptr<QProcess> p = LanzarHijo({"rehecho", bases().Cadena(), QString::number(primero), QString::number(cantidad)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        // Each "ok " in the child's output counts as finished work, added up over the four cuts.
        vueltas += int(salida.count("ok "));
        basConexiones::CerrarConexiones();   // como un programa que recién arranca
        // An empty list means each of the six invoices is whole, either as before or fully
        // rebuilt.
        EXPECT_EQ(facturasRehechoAMedias(primero, cantidad), QStringList());
    }
    // Guards against a hollow pass: if the child never finished anything, the checks above would
    // hold without having tested a rebuild.
    EXPECT_GT(vueltas, 0);
}

// A TEST_P suite runs only when instantiated, so this line is what makes the tests of the class
// run, once per engine.
ERP_INSTANCIAR_MOTORES(RehechoFacturas);

} // namespace
