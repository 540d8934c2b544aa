// La grabación de un bien de uso: sin la opción de la factura solo su fila; con InstFacturaBienesUso
// el alta graba también el asiento de la sección 15, la cuenta corriente del proveedor y el libro de
// IVA, todo o nada; un bien ya grabado cambia solo su fila.
#include "bienes_prueba.h"

using namespace basConexiones;

namespace {

// Checks what saving a fixed asset writes to four tables: the asset, the journal, the supplier's
// current account and the VAT book. Each test loads an invoice into a clsBienesUso, calls grabar()
// and reads the tables back with SQL, while Conteos() shows the four row counts as one string, so
// a partial write is visible. The option has to be active before the save for the invoice to be
// posted. The accounts, subcategories and supplier come from PruebaBienes::SetUp, and the expected
// account ids depend on them.
class GrabarBienes : public PruebaBienes {
protected:
    /// Graba un bien nuevo con su factura por la clase; devuelve su id.
    qint64 grabarFactura(const FacturaBienPrueba& f, clsBienesUso* clase = nullptr) {
        // Used when the caller only wants the id. A test that goes on editing the asset passes its
        // own object instead.
        clsBienesUso propia;
        clsBienesUso& b = clase ? *clase : propia;
        cargarFacturaBien(b, f);
        // An ASSERT cannot be used here because the function returns a value, so a failed save is
        // recorded and execution goes on to read the id.
        EXPECT_TRUE(b.grabar());
        return b.Campos(QStringLiteral("BienUsoId")).toLongLong();
    }
};

TEST_P(GrabarBienes, NombreObligatorioGuardadoEnMayusculasYSinFacturaSoloLaFila) {
    clsBienesUso b;
    b.Agregar();
    QString origen, texto;
    // The error's origin carries the name of the missing field and its text is the message for the
    // user, so both are checked besides the number.
    EXPECT_EQ(NumeroDeError([&] { b.grabar(); }, &origen, &texto), 1);
    EXPECT_EQ(origen, "Nombre");
    EXPECT_EQ(texto, "Ingrese Datos, es Obligatorio el Campo:  Nombre");
    EXPECT_EQ(Conteos(), "0|0|0|0");
    // Sin la opción, la factura es solo un dato del bien.
    cargarFacturaBien(b, FacturaBienPrueba(" torno ", utilitarios, proveedor));
    // This is the same object whose save has just failed: the rejected attempt must not stop it
    // from being loaded and saved as a new asset.
    ASSERT_TRUE(b.grabar());
    EXPECT_EQ(Conteos(), "1|0|0|0");
    EXPECT_EQ(b.Campos("Nombre").toString(), "TORNO");
    // The name was loaded as " torno ", so the stored value proves both the trimming and the upper
    // case.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM BienesUso WHERE Nombre = 'TORNO' AND NroFac = 123"), 1);
    // Once saved, the object must stop being a new asset.
    EXPECT_FALSE(b.EsAlta());
}

TEST_P(GrabarBienes, LaFacturaDeCompraGrabaAsientoCuentaCorrienteEIvaPorLetra) {
    Opciones::Activar("InstFacturaBienesUso");
    // The invoice letter decides the voucher type expected in both CtaCte and IVA.
    const struct {
        const char* letra;
        int tipo;
    } casos[] = {{"A", 502}, {"B", 503}, {"C", 918}};
    int nro = 123;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letra);
        const qint64 bien = grabarFactura(FacturaBienPrueba("CAMIONETA", utilitarios, proveedor).letra(c.letra).nro(nro));
        ASSERT_NE(bien, 0);
        // The number is padded to eight digits, so letter A with 123 gives "FAC A COM.B.USO
        // 0001-00000123". That text is how the queries below find the lines of this invoice alone.
        const QString concepto = QStringLiteral("FAC %1 COM.B.USO 0001-%2").arg(c.letra).arg(nro, 8, 10, QLatin1Char('0'));
        // El asiento de la sección 15, con el mes de IVA de abril: la fecha de la factura.
        Recordset a = GetRs("SELECT NroAsiento, CuentaContableId, Debe, Haber, Concepto, NotaExplicativa, ClienteId, Fecha "
                            "FROM Asientos WHERE Concepto = ? ORDER BY AsientoId",
                            {concepto});
        // The net 1000 is debited to the vehicles account, which comes from the asset's
        // subcategory, and the VAT 210 to account 13. Together they equal the 1210 credited to
        // account 42. Ordering by AsientoId makes the line order part of the check.
        EXPECT_EQ(Filas(a, {"CuentaContableId", "Debe:N", "Haber:N", "ClienteId", "Fecha"}),
                  (QStringList{QStringLiteral("%1|1000.00|0.00|%2|10/05/2024").arg(rodados).arg(proveedor),
                               QStringLiteral("13|210.00|0.00|%1|10/05/2024").arg(proveedor),
                               QStringLiteral("42|0.00|1210.00|%1|10/05/2024").arg(proveedor)}));
        // Goes back to the first line so that the reads below do not depend on where Filas left
        // the cursor.
        a.MoveFirst();
        const qint64 asiento = a.Valor("NroAsiento").toLongLong();
        // The section is held in the digits above the last six of the entry number: 15000001 /
        // 1000000 gives 15 by integer division.
        EXPECT_EQ(asiento / 1000000, 15);
        EXPECT_EQ(a.Valor("NotaExplicativa").toString(), concepto);
        // La cuenta corriente del proveedor: el neto a su haber, vence el día de la factura.
        EXPECT_EQ(Filas(GetRs("SELECT ClienteId, Fecha, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, Prefijo, "
                              "Detalle FROM CtaCte WHERE NroAsiento = ? AND Nro = ?",
                              {asiento, nro}),
                        {"ClienteId", "Fecha", "TipoComprobanteId", "Importe:N", "DH", "Gravado:N", "Alicuota:N", "Fvto", "Letra",
                         "Prefijo", "Detalle"}),
                  QStringList{QStringLiteral("%1|10/05/2024|%2|1210.00|0|1000.00|21.00|10/05/2024|%3|1|").arg(proveedor).arg(c.tipo).arg(c.letra)});
        // El libro de IVA compras, marcado como bien de uso, en el mes de IVA.
        EXPECT_EQ(Filas(GetRs("SELECT CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Gravado, IVAInsc, "
                              "IVAInscPje, Total, FCarga, BienUso FROM IVA WHERE NroAsiento = ? AND Nro = ?",
                              {asiento, nro}),
                        {"CuentaContableId", "ClienteId", "TipoComprobanteId", "Fecha", "DDJJ", "Letra", "Prefijo", "Gravado:N",
                         "IVAInsc:N", "IVAInscPje:N", "Total:N", "FCarga", "BienUso"}),
                  QStringList{QStringLiteral("13|%1|%2|10/05/2024|01/04/2024|%3|1|1000.00|210.00|21.00|1210.00|10/05/2024|1")
                                  .arg(proveedor)
                                  .arg(c.tipo)
                                  .arg(c.letra)});
        // The rows of earlier passes stay in the database, so each invoice needs its own number
        // for the filters by Nro to find one row.
        ++nro;
    }
    // Three invoices give three assets, three entry lines each, and one current account row and
    // one VAT row each.
    EXPECT_EQ(Conteos(), "3|9|3|3");
    EXPECT_EQ(bienesIncompletos(), QStringList());

    // Las cuentas y los tipos de comprobante son valores de la opción.
    Opciones::Activar("InstFacturaBienesUso", {{"cuentaIva", QString::number(muebles)}, {"cuentaProveedores", QString::number(caja)},
                                               {"tipoOtra", "2918"}});
    // Letter C is the one that takes its type from tipoOtra, and 900 keeps this invoice apart from
    // 123 to 125.
    grabarFactura(FacturaBienPrueba("CAMIONETA", utilitarios, proveedor).letra("C").nro(900));
    // Only the VAT and supplier accounts follow the option. The first debit still goes to the
    // account of the subcategory.
    EXPECT_EQ(Filas(GetRs("SELECT CuentaContableId, Debe, Haber FROM Asientos WHERE Concepto = 'FAC C COM.B.USO 0001-00000900' "
                          "ORDER BY AsientoId"),
                    {"CuentaContableId", "Debe:N", "Haber:N"}),
              (QStringList{QStringLiteral("%1|1000.00|0.00").arg(rodados), QStringLiteral("%1|210.00|0.00").arg(muebles),
                           QStringLiteral("%1|0.00|1210.00").arg(caja)}));
    // Joining by entry number checks that the configured type reached both the VAT book and the
    // current account of the same invoice.
    EXPECT_EQ(Filas(GetRs("SELECT i.CuentaContableId, i.TipoComprobanteId, c.TipoComprobanteId AS TipoCtaCte FROM IVA i "
                          "JOIN CtaCte c ON c.NroAsiento = i.NroAsiento WHERE i.Nro = 900"),
                    {"CuentaContableId", "TipoComprobanteId", "TipoCtaCte"}),
              QStringList{QStringLiteral("%1|2918|2918").arg(muebles)});
}

TEST_P(GrabarBienes, ElAsientoVaConLaFechaDeHoySoloEnElMesDeIvaDeEsteAnio) {
    Opciones::Activar("InstFacturaBienesUso");
    // The clock is fixed at 20/05/2024 and the invoice is dated 10/05/2024, so the date found
    // tells which of the two was used. The second case shares the month with today but not the
    // year, and would fail if only months were compared.
    const struct {
        QDate mesIva;
        QDate fecha;
    } casos[] = {{QDate(2024, 5, 1), Hoy()},                 // este mes: hoy
                 {QDate(2023, 5, 1), QDate(2024, 5, 10)},    // mayo del año pasado: la factura
                 {QDate(2024, 4, 1), QDate(2024, 5, 10)}};   // otro mes: la factura
    int nro = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mesIva.toString().toStdString());
        grabarFactura(FacturaBienPrueba("AUTO", utilitarios, proveedor).nro(nro).mesIva(c.mesIva));
        // The pattern becomes "%00000001" for number 1, matching the end of the concept. DISTINCT
        // reduces the entry to one row only if all its lines carry the same date.
        EXPECT_EQ(Filas(GetRs("SELECT DISTINCT Fecha FROM Asientos WHERE Concepto LIKE ?",
                              {QStringLiteral("%%1").arg(nro, 8, 10, QLatin1Char('0'))}),
                        {"Fecha"}),
                  QStringList{Formato::Fecha(c.fecha)});
        // The load date in the VAT book and the current account date must follow the same choice
        // as the entry.
        EXPECT_EQ(Formato::Fecha(ValorConsulta("SELECT FCarga FROM IVA WHERE Nro = ?", {nro}).toDateTime()), Formato::Fecha(c.fecha));
        EXPECT_EQ(Formato::Fecha(ValorConsulta("SELECT Fecha FROM CtaCte WHERE Nro = ?", {nro}).toDateTime()), Formato::Fecha(c.fecha));
        ++nro;
    }
}

TEST_P(GrabarBienes, CambiarUnBienGrabadoConFacturaCambiaSoloSuFila) {
    Opciones::Activar("InstFacturaBienesUso");
    clsBienesUso b;
    // Passing b keeps the saved asset in hand, so the next grabar() is a change and not a new
    // asset.
    const qint64 id = grabarFactura(FacturaBienPrueba("CAMIONETA", utilitarios, proveedor), &b);
    ASSERT_EQ(Conteos(), "1|3|1|1");
    // Both columns fed the posted invoice, so they are the ones that would show up if the change
    // were posted again.
    b.SetCampos("Gravado", "2000");
    b.SetCampos("NroFac", "999");
    ASSERT_TRUE(b.grabar());
    EXPECT_EQ(Conteos(), "1|3|1|1");
    EXPECT_EQ(Filas(GetRs("SELECT Gravado, NroFac FROM BienesUso WHERE BienUsoId = ?", {id}), {"Gravado:N", "NroFac"}),
              QStringList{"2000.00|999"});
    // The supplier's row keeps number 123 and amount 1210 although the asset now says 999 and
    // 2000.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE Nro = 123 AND Importe = 1210"), 1);
}

TEST_P(GrabarBienes, UnaFacturaQueNoSePuedeGrabarNoDejaNadaYElAltaSePuedeCorregir) {
    Opciones::Activar("InstFacturaBienesUso");
    // Account 09999999 is not in the chart, so the purchase has no account to debit.
    const qint64 sinCuenta = crearSubrubroBU("SIN CUENTA", rubroRodados, "09999999");
    // Each case has a single fault, the start of its message and the one column that cures it. The
    // corrected values sit at the limit where there is one: 1234 for four digits, 12345678 for
    // eight. In the last case the debit is 1000 + 210 = 1210 against a credit of 1500.
    const struct {
        const char* caso;
        FacturaBienPrueba factura;
        const char* mensaje;
        const char* columna;   // lo que se corrige
        QVariant valor;
    } casos[] = {
        {"cuenta de compras fuera del plan", FacturaBienPrueba("A", sinCuenta, proveedor),
         "La cuenta de compras del subrubro del bien no está en el plan de cuentas", "SubRubroId", utilitarios},
        {"punto de venta de cinco cifras", FacturaBienPrueba("B", utilitarios, proveedor).sucursal(12345),
         "El punto de venta de la factura no puede tener más de 4 cifras", "Sucursal", 1234},
        {"número de nueve cifras", FacturaBienPrueba("C", utilitarios, proveedor).nro(123456789),
         "El número de la factura no puede tener más de 8 cifras", "NroFac", 12345678},
        {"sin proveedor", FacturaBienPrueba("D", utilitarios, 0), "Debe llenar el campo proveedor", "Codigo", proveedor},
        {"factura sin letra", FacturaBienPrueba("E", utilitarios, proveedor).letra(""),
         "Debe llenar todos los datos para grabar el comprobante", "Letra", "A"},
        {"fecha en el ejercicio cerrado", FacturaBienPrueba("F", utilitarios, proveedor).fecha(QDate(2023, 12, 20)),
         "La contabilidad esta cerrada al 31/12/2023", "Fecha", QDate(2024, 1, 5)},
        {"neto que no es el gravado más el IVA",
         FacturaBienPrueba("G", utilitarios, proveedor).columna(QStringLiteral("Neto"), QVariant::fromValue(Importe(1500))),
         "El asiento no balancea: Debe 1,210.00 y Haber 1,500.00", "Neto", QVariant::fromValue(Importe(1210))},
    };
    // Counts the assets saved after correction, from which the expected row counts are worked out.
    int bienes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        clsBienesUso b;
        cargarFacturaBien(b, c.factura);
        QString texto;
        EXPECT_EQ(NumeroDeError([&] { b.grabar(); }, nullptr, &texto), 1);
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.mensaje))) << texto.toStdString();
        // The failed save must add nothing to what earlier cases left: in the third case that is
        // 2|6|2|2.
        EXPECT_EQ(Conteos(), QStringLiteral("%1|%2|%1|%1").arg(bienes).arg(bienes * 3));
        // El bien sigue siendo un alta: corregido, se graba con su factura.
        EXPECT_TRUE(b.EsAlta());
        b.SetCampos(QString::fromLatin1(c.columna), c.valor);
        // Only one column was changed, so this also proves that the failed save kept the rest of
        // the loaded data.
        ASSERT_TRUE(b.grabar());
        ++bienes;
    }
    // All seven cases end up saved, which gives 7|21|7|7.
    EXPECT_EQ(Conteos(), QStringLiteral("%1|%2|%1|%1").arg(bienes).arg(bienes * 3));
}

} // namespace

// The TEST_P bodies run only for the parameters the suite is instantiated with.
ERP_INSTANCIAR_MOTORES(GrabarBienes);
