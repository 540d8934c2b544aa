// Las reglas de la elección del tipo y de la sección en un comprobante de caja nuevo, sin ventana:
// la fecha propuesta, los números provisorios, la fecha de cuenta corriente y los colores.
#include "cajas_prueba.h"
#include "ledger/clsContabilidad.h"
#include "treasury/basMovCajas.h"

namespace {

// Runs against the database fixture without opening a window. Hoy() is the fixture's clock,
// 15/03/2024, and the dates in the tables below are chosen around it.
class ReglasCaja : public PruebaCajas {};

// Without a section the proposal is the later of today and the last cash voucher: 20/03 beats
// 15/03, but 01/03 gives today. With section 15 the last voucher of that section wins even when it
// is older, and today is used only if there is none.
TEST_P(ReglasCaja, LaFechaPropuestaSigueALaSeccion) {
    const struct {
        const char* caso;
        // The millions of the asiento carry the section: 12000001 is section 12, the one used when
        // no section is given, and 15000003 is section 15.
        std::vector<std::pair<qint64, QDate>> comprobantes;   // asiento y fecha, con movimiento
        std::optional<int> seccion;
        QDate esperada;
    } casos[] = {
        {"caja con uno posterior", {{12000001, QDate(2024, 3, 1)}, {12000002, QDate(2024, 3, 20)}}, std::nullopt, QDate(2024, 3, 20)},
        {"caja con uno anterior", {{12000001, QDate(2024, 3, 1)}}, std::nullopt, Hoy()},
        {"caja sin ninguno", {}, std::nullopt, Hoy()},
        {"caja: otra sección no cuenta", {{13000001, QDate(2024, 4, 2)}}, std::nullopt, Hoy()},
        {"devengamiento: el último aunque sea anterior", {{15000003, QDate(2024, 2, 1)}, {15000001, QDate(2024, 1, 10)}}, 15,
         QDate(2024, 2, 1)},
        {"devengamiento sin ninguno", {{12000001, QDate(2024, 3, 20)}}, 15, Hoy()},
    };
    for (const auto& c : casos) {
        // Each case needs an empty table, since a voucher left by the previous one could become
        // the latest date.
        basConexiones::EjecutarDirecto("DELETE FROM MovCaja");
        // These vouchers get lines of 10 and so have movement; the one added after them has no
        // lines, and its June date would win in every case if it counted.
        for (const auto& [asiento, fecha] : c.comprobantes)
            crearComprobanteCaja(ComprobanteCajaPrueba(3).asiento(asiento).fecha(fecha).renglon(caja, 10, 0).renglon(ventas, 0, 10));
        // Un comprobante en 0 (anulado) de la sección, más tarde, no cuenta.
        crearComprobanteCaja(ComprobanteCajaPrueba(3).asiento(c.seccion ? *c.seccion * 1000000 + 9 : 12000009).fecha(QDate(2024, 6, 1)));
        EXPECT_EQ(basMovCajas::FechaPropuesta(c.seccion), c.esperada) << c.caso;
    }
    // The day of the month does not matter; the two dates cover a leap February and the step back
    // into the previous year.
    EXPECT_EQ(basMovCajas::FinMesAnterior(QDate(2024, 3, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(basMovCajas::FinMesAnterior(QDate(2024, 1, 15)), QDate(2023, 12, 31));
}

TEST_P(ReglasCaja, LaEleccionDejaNumerosFechasYNotaEnElComprobante) {
    basConexiones::EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 5");
    Sistema().AbrirRs();
    // Stored numbers decide the expected ones: type 4 goes from 41 to 42 and keeps prefix 2, type
    // 1 goes from 7 to 8, and types with nothing stored start at 1.
    crearComprobanteCaja(ComprobanteCajaPrueba(4).prefijo(2).nro(41).asiento(13000004).fecha(QDate(2024, 2, 20)));
    crearComprobanteCaja(ComprobanteCajaPrueba(1).prefijo(1).nro(7).asiento(12000007).fecha(QDate(2024, 3, 1)));
    Opciones::Activar("InstNotaPorTipo");
    Opciones::Activar("InstSinVencimientoMinuta");
    const struct {
        int tipo;
        std::optional<int> seccion;
        qint64 nro, prefijo, rendicion;
        QDate fecha;
        bool vencimiento, ctaCte;
        // nullopt means the choice leaves the note as it was, while an empty string means it is
        // overwritten with nothing.
        std::optional<QString> nota;
    } casos[] = {
        {1, std::nullopt, 8, 1, 5, Hoy(), false, false, QString("NUESTRA ENTREGA SEGUN ORDEN DE PAGO")},
        {2, std::nullopt, 1, 1, 5, Hoy(), false, false, QString("SU ENTREGA SEGUN RECIBO")},
        {3, std::nullopt, 1, 1, 5, Hoy(), true, false, QString()},
        {4, std::nullopt, 42, 2, 5, QDate(2024, 2, 29), true, false, std::nullopt},
        {3, 15, 1, 15, 0, Hoy(), true, false, QString()},
    };
    for (const auto& c : casos) {
        clsCajas cajas;
        cajas.Agregar();
        // A marker text, so that a note left untouched can be told from one that was cleared.
        cajas.SetCampos("Nota", "ANTERIOR");
        const basMovCajas::Eleccion e = basMovCajas::ElegirTipo(cajas, c.tipo, c.seccion);
        const std::string caso = std::to_string(c.tipo) + (c.seccion ? " en la sección" : "");
        EXPECT_EQ(e.nro, c.nro) << caso;
        EXPECT_EQ(e.prefijo, c.prefijo) << caso;
        EXPECT_EQ(e.rendicion, c.rendicion) << caso;
        EXPECT_EQ(e.fecha, c.fecha) << caso;
        EXPECT_EQ(e.conVencimiento, c.vencimiento) << caso;
        EXPECT_EQ(e.ctaCteVisible, c.ctaCte) << caso;
        EXPECT_EQ(e.nota, c.nota) << caso;
        // El comprobante ya los tiene.
        EXPECT_EQ(cajas.Campos("TipoComprobanteId").toInt(), c.tipo) << caso;
        EXPECT_EQ(cajas.Campos("Nro").toLongLong(), c.nro) << caso;
        EXPECT_EQ(cajas.Campos("AsientoId").toLongLong(), e.asiento) << caso;
        EXPECT_EQ(cajas.Campos("Prefijo").toLongLong(), c.prefijo) << caso;
        EXPECT_EQ(clsContabilidad::FechaDe(cajas.Campos("Fecha")), c.fecha) << caso;
        EXPECT_EQ(cajas.Campos("Nota").toString(), c.nota.value_or("ANTERIOR")) << caso;
        if (c.vencimiento) {
            EXPECT_EQ(clsContabilidad::FechaDe(cajas.Campos("Fvto")), c.fecha) << caso;
        }
    }
    // La sección de devengamiento elegida: fecha y números, como una minuta de esa sección.
    clsCajas cajas;
    cajas.Agregar();
    // The vouchers of the loop were never saved, so section 15 is still empty and its first
    // asiento is 15 * 1000000 + 1.
    const basMovCajas::Eleccion e = basMovCajas::ElegirSeccion(cajas, 15);
    EXPECT_EQ(e.asiento, 15000001);
    EXPECT_EQ(e.prefijo, 15);
    EXPECT_EQ(e.rendicion, 0);
    EXPECT_EQ(e.fechaCtaCte, Hoy());
    // Los colores de los cuadros de número y el botón de cheques propios.
    EXPECT_EQ(basMovCajas::ColorNumeros(3, true), QColor(128, 255, 128));
    EXPECT_EQ(basMovCajas::ColorNumeros(3, false), QColor(0, 128, 0));
    EXPECT_FALSE(basMovCajas::ColorNumeros(4, false).isValid());
    EXPECT_EQ(basMovCajas::TituloCheques(4), "Cupón Tarjeta");
}

// TEST_P only defines the pattern; the tests run once the suite is instantiated with its
// parameters.
ERP_INSTANCIAR_MOTORES(ReglasCaja);

} // namespace
