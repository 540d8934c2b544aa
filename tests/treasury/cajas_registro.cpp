// Comprobante de caja en memoria: columnas del encabezado y de los renglones, el comprobante
// nuevo, la lectura por clave, los renglones, los totales y la navegación.
#include "cajas_prueba.h"
#include "ledger/basCajas.h"

using namespace basConexiones;

namespace {

// Follows a cash voucher while clsCajas holds it in memory: Campos and SetCampos work on the
// header, CamposA and SetCamposA on the lines by line number. Agregar starts a new voucher and
// GetByKey or the Move methods load a saved header, but the lines of a saved voucher arrive only
// with FindDetalle. Writes stay in memory until the recordset of GetStructure is sent to the
// database. Saved vouchers are prepared with crearComprobanteCaja, and the tests compare the
// object with them or with the tables.
class RegistroCajas : public PruebaCajas {};

// One write to one column: the line number chooses between the header methods and the line
// methods.
struct CasoColumna {
    const char* nombre;
    qint64 renglon;      // 0 = encabezado
    const char* columna;
    QVariant valor;
    QVariant esperado;   // Null = Null
};

TEST_P(RegistroCajas, CadaColumnaGuardaElValorSegunSuTipo) {
    // 300 characters exceed both widths tried, 100 for Encabezado and 20 for NroCheque.
    const QString largo = QString(300, QLatin1Char('x'));
    // Conversion depends on the column and not on the type of the value given: "10.456" becomes
    // 10.46 in an amount, and the date 01/01/1900 stands for no date and is kept as Null. Null
    // itself differs by place: the header keeps it, and so does an amount of a line, but a text of
    // a line becomes an empty string.
    const std::vector<CasoColumna> casos = {
        {"importe con coma de miles", 0, "Debe", "1,234.50", QVariant::fromValue(Importe::DesdeTexto("1234.5"))},
        {"importe del renglon con coma de miles", 1, "Debe", "1,234.50", QVariant::fromValue(Importe::DesdeTexto("1234.5"))},
        {"importe redondeado a los centavos de la columna", 1, "Haber", "10.456", QVariant::fromValue(Importe::DesdeTexto("10.46"))},
        {"entero desde texto", 0, "ClienteId", " 42 ", 42},
        {"texto recortado", 0, "Nota", "  PAGO DE CUOTA  ", "PAGO DE CUOTA"},
        {"texto largo cortado al ancho", 0, "Encabezado", largo, QString(100, QLatin1Char('x'))},
        {"texto largo del renglon cortado al ancho", 1, "NroCheque", largo, QString(20, QLatin1Char('x'))},
        {"fecha escrita", 0, "Fvto", "10/04/2024", QDateTime(QDate(2024, 4, 10), QTime(0, 0))},
        {"fecha vacia", 0, "Fvto", "01/01/1900", QVariant()},
        {"Null en el encabezado queda Null", 0, "Nota", QVariant(), QVariant()},
        {"Null en un importe del encabezado", 0, "Cotizacion", QVariant(), QVariant()},
        {"Null en un importe del renglon queda Null", 1, "Debe", QVariant(), QVariant()},
        {"Null en un texto del renglon queda vacio", 1, "Detalle", QVariant(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        clsCajas cajas;
        cajas.Agregar();
        const QString columna = QString::fromLatin1(c.columna);
        // Un valor anterior distinto, así Null se ve.
        if (c.renglon == 0) {
            // "7" can be stored in the number, amount and text columns of the table above, but
            // Fvto needs a date as its earlier value.
            cajas.SetCampos(columna, columna == "Fvto" ? QVariant("01/02/2024") : QVariant("7"));
            cajas.SetCampos(columna, c.valor);
            EXPECT_EQ(cajas.Campos(columna), c.esperado);
        } else {
            cajas.SetCamposA(c.renglon, columna, "7");
            cajas.SetCamposA(c.renglon, columna, c.valor);
            EXPECT_EQ(cajas.CamposA(c.renglon, columna), c.esperado);
        }
    }

    // "NOMBRE" (una columna con ese nombre, como la de otras tablas) va recortado y en mayúsculas.
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM CodigosDetalle WHERE 1 = 0"), {}, true);
    rs.AddNew();
    // The column is asked for as "nombre" and read back as "Nombre", so the lookup and the upper
    // case rule must not depend on how the name is written.
    basCajas::EscribirValor(rs.Fields(QStringLiteral("nombre")), "  cheques de terceros ", false);
    EXPECT_EQ(rs.Valor(QStringLiteral("Nombre")), QVariant("CHEQUES DE TERCEROS"));

    // Un texto que no es número es un mensaje con la columna como origen, y el valor queda.
    clsCajas cajas;
    cajas.Agregar();
    cajas.SetCampos("Debe", "15");
    QString origen;
    // The failed conversion must leave the earlier 15 in place, which the check on Debe confirms.
    EXPECT_EQ(NumeroDeError([&] { cajas.SetCampos("Debe", "quince"); }, &origen), Err::Negocio);
    EXPECT_EQ(origen, QString("Debe"));
    EXPECT_EQ(Importe::Desde(cajas.Campos("Debe")), Importe(15));
    // Una cifra que ningún importe puede tener lo dice con el mayor importe, y el valor queda.
    QString mensaje;
    // The message text is what matters here. If nothing were thrown, mensaje would stay empty and
    // the two checks below would fail.
    try {
        cajas.SetCampos("Debe", "99,999,999,999,999,999");
    } catch (const ErrorErp& e) {
        mensaje = e.Description;
    }
    EXPECT_TRUE(mensaje.contains(QStringLiteral("es demasiado grande"))) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(QStringLiteral("922,337,203,685,477.58"))) << mensaje.toStdString();
    EXPECT_EQ(Importe::Desde(cajas.Campos("Debe")), Importe(15));
}

TEST_P(RegistroCajas, LosValoresCortadosSeGrabanEnLosDosMotores) {
    clsCajas cajas;
    cajas.Agregar();
    // 150 characters against a width of 100: the cut has to happen in memory, before the row
    // reaches the database.
    cajas.SetCampos("Encabezado", QString(150, QLatin1Char('a')));
    cajas.SetCampos("Debe", "1,234.50");
    cajas.SetCampos("Nota", "  NOTA  ");
    // This recordset carries what SetCampos wrote, so saving it saves the header of cajas.
    Recordset enc = cajas.GetStructure();
    Transaccion tr;
    enc.UpdateBatch();
    tr.Commit();
    // The key is given when the row is inserted, so it can be read only after UpdateBatch, which
    // brings it back into the recordset.
    const qint64 id = enc.Valor("MovCajaId").toLongLong();
    // Read with a separate query, so the value comes from the table and not from the recordset in
    // memory.
    EXPECT_EQ(ValorConsulta("SELECT Encabezado FROM MovCaja WHERE MovCajaId = ?", {id}).toString(), QString(100, QLatin1Char('a')));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Debe FROM MovCaja WHERE MovCajaId = ?", {id})), Importe::DesdeTexto("1234.5"));
    EXPECT_EQ(ValorConsulta("SELECT Nota FROM MovCaja WHERE MovCajaId = ?", {id}).toString(), QString("NOTA"));
}

TEST_P(RegistroCajas, UnRenglonQueNoEstaSeAgregaYLosTotalesLoSuman) {
    clsCajas cajas;
    cajas.Agregar();
    // Comprobante vacío: el primer renglón.
    EXPECT_TRUE(cajas.CamposA(1, "Nro").isNull());
    cajas.SetCamposA(3, "Debe", "10");
    EXPECT_EQ(cajas.CamposA(3, "Nro").toLongLong(), 3);
    cajas.SetCamposA(5, "Haber", "25.50");
    cajas.SetCamposA(3, "CuentaContableId", caja);   // el mismo renglón, no uno nuevo
    cajas.SetCamposA(3, "Debe", "15.50");
    cajas.CalcularTotales();
    EXPECT_EQ(Importe::Desde(cajas.Campos("Debe")), Importe::DesdeTexto("15.5"));
    EXPECT_EQ(Importe::Desde(cajas.Campos("Haber")), Importe::DesdeTexto("25.5"));
    EXPECT_EQ(cajas.CamposA(3, "CuentaContableId").toLongLong(), caja);

    // Un renglón quitado deja de sumar; quitar uno que no está no falla.
    cajas.BorrarRenglon(5);
    cajas.BorrarRenglon(9);
    cajas.CalcularTotales();
    EXPECT_TRUE(cajas.CamposA(5, "Nro").isNull());
    EXPECT_EQ(Importe::Desde(cajas.Campos("Haber")), Importe());
    EXPECT_EQ(Importe::Desde(cajas.Campos("Debe")), Importe::DesdeTexto("15.5"));
}

TEST_P(RegistroCajas, SinComprobanteLasEscriturasNoHacenNada) {
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(4).nota("GRABADO").renglon(caja, 10, 0));
    clsCajas cajas;
    // A key that does not exist returns false and leaves the object without a current voucher,
    // which is the state tested from here on.
    EXPECT_FALSE(cajas.GetByKey(id + 100));
    // Error number 0 means that nothing was thrown: the write is ignored silently, and the read
    // that follows gives Null.
    EXPECT_EQ(NumeroDeError([&] { cajas.SetCampos("Nota", "OTRA"); }), 0);
    EXPECT_TRUE(cajas.Campos("Nota").isNull());
    EXPECT_EQ(NumeroDeError([&] { cajas.CalcularTotales(); }), 0);
    // The voucher that does exist must not receive the ignored write.
    EXPECT_EQ(ValorConsulta("SELECT Nota FROM MovCaja WHERE MovCajaId = ?", {id}).toString(), QString("GRABADO"));
}

TEST_P(RegistroCajas, ElComprobanteNuevoTomaLaFechaDeLaCajaLaCotizacionYElUsuario) {
    struct Caso {
        const char* nombre;
        QDate ultimo;            // último comprobante de caja (los dos totales distintos de 0)
        QVariant cotizacion;     // parámetro de la empresa
        bool usuarioAlAgregar;
        QDate fecha;
        Importe cotizacionEsperada;
    };
    // The new voucher takes the later of today and the last cash voucher. With today at March 15,
    // a last voucher of March 18 gives March 18, and one of March 13 gives March 15. A rate
    // missing in the company settings gives 0.
    const std::vector<Caso> casos = {
        {"la caja ya trabaja tres dias adelante", Hoy().addDays(3), QVariant::fromValue(Importe::DesdeTexto("1012.25")), false,
         Hoy().addDays(3), Importe::DesdeTexto("1012.25")},
        {"el ultimo comprobante es de antes", Hoy().addDays(-2), QVariant(), false, Hoy(), Importe()},
        {"con el usuario que ingreso", Hoy().addDays(-2), QVariant(), true, Hoy(), Importe()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case needs its own last voucher; the March 18 one of the first case would otherwise
        // decide the date in the other two.
        EjecutarDirecto("DELETE FROM MovCaja");
        fijarParametrosCaja({.cotizacion = c.cotizacion});
        // Debit and credit are both 5 and the entry number belongs to section 12, so this is the
        // voucher that sets the date.
        crearComprobanteCaja(ComprobanteCajaPrueba().asiento(12000003).fecha(c.ultimo).renglon(caja, 5, 0).renglon(ventas, 0, 5));
        // Posteriores que no cuentan: de otra sección y con un total en 0.
        crearComprobanteCaja(ComprobanteCajaPrueba().asiento(13000001).fecha(Hoy().addDays(9)).renglon(caja, 5, 0).renglon(ventas, 0, 5));
        // Dated March 24, like the one before it. If either of them counted, the new voucher would
        // take that date in all three cases.
        crearComprobanteCaja(ComprobanteCajaPrueba().asiento(12000004).fecha(Hoy().addDays(9)).renglon(caja, 5, 0));
        // Options outlive the loop body, so they are cleared before the case turns on its own.
        Opciones::Limpiar();
        if (c.usuarioAlAgregar) Opciones::Activar("InstUsuarioAlAgregar");
        // The user is set in all the cases, so a Null UsuarioId shows that the option decides and
        // not the lack of a user.
        Sistema().UsuarioId = 7;

        clsCajas cajas;
        // Filled in beforehand to prove that Agregar clears the document left from earlier work.
        cajas.strDocumento = "factura.pdf";
        cajas.strRutaDoc = "/docs";
        cajas.Agregar();
        EXPECT_TRUE(cajas.mblnAlta);
        EXPECT_EQ(cajas.Campos("TipoComprobanteId").toInt(), 1);
        EXPECT_EQ(cajas.Campos("Fecha").toDateTime(), QDateTime(c.fecha, QTime(0, 0)));
        EXPECT_EQ(cajas.Campos("Fvto").toDateTime(), QDateTime(c.fecha, QTime(0, 0)));
        EXPECT_EQ(Importe::Desde(cajas.Campos("Cotizacion")), c.cotizacionEsperada);
        // Checked apart from the amount: a missing rate has to be stored as 0, not left Null.
        EXPECT_FALSE(cajas.Campos("Cotizacion").isNull());
        if (c.usuarioAlAgregar) {
            EXPECT_EQ(cajas.Campos("UsuarioId").toInt(), 7);
        } else {
            EXPECT_TRUE(cajas.Campos("UsuarioId").isNull());
        }
        EXPECT_TRUE(cajas.CamposA(1, "Nro").isNull());
        EXPECT_TRUE(cajas.strDocumento.isEmpty());
        EXPECT_TRUE(cajas.strRutaDoc.isEmpty());
    }
}

TEST_P(RegistroCajas, LaLecturaPorClaveTraeElEncabezadoYLosRenglonesAparte) {
    const qint64 cliente = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234));
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).cliente(cliente).nota("COBRO")
                                               .renglon(caja, 100, 0).renglon(deudores, 0, 100, QVariant(), "CUOTA", cliente));
    const qint64 vacio = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(46));
    clsCajas cajas;
    cajas.Agregar();
    // Fatal, because the checks that follow need a loaded header. Loading also ends the new
    // voucher state that Agregar had set.
    ASSERT_TRUE(cajas.GetByKey(id));
    EXPECT_FALSE(cajas.mblnAlta);
    EXPECT_EQ(cajas.Campos("Nota").toString(), QString("COBRO"));
    // Los renglones no vienen con el encabezado: los del alta siguen hasta FindDetalle.
    EXPECT_TRUE(cajas.CamposA(1, "Nro").isNull());
    ASSERT_TRUE(cajas.FindDetalle());
    EXPECT_EQ(cajas.CamposA(2, "Detalle").toString(), QString("CUOTA"));
    EXPECT_EQ(Importe::Desde(cajas.CamposA(1, "Debe")), Importe(100));

    // Para mostrar: en orden de renglón, con cuenta, código y parte.
    Recordset r = cajas.MostrarDetalle();
    ASSERT_EQ(r.RecordCount(), 2);
    r.MoveFirst();
    EXPECT_EQ(r.Valor(1).toString(), QString("01010101"));
    EXPECT_EQ(r.Valor(0).toString(), QString("0001"));
    r.MoveNext();
    EXPECT_EQ(r.Valor(2).toString(), QString("DEUDORES"));
    EXPECT_EQ(r.Valor(7).toString(), QString("PEREZ JUAN"));
    EXPECT_EQ(r.Valor(11).toString(), QString("CUOTA"));

    // El texto de los cuadros de búsqueda.
    EXPECT_EQ(cajas.PosicionarTxt("ClientesNro", "ClienteId"), QString("1234"));
    EXPECT_EQ(cajas.PosicionarTxt("Clientes", "ClienteId"), QString("PEREZ JUAN"));
    EXPECT_EQ(cajas.PosicionarTxt("PlanCuentasNro", "CuentaContableId"), QString());   // la columna está vacía
    // Setting the column in memory is enough for the lookup; the voucher is not saved.
    cajas.SetCampos("CuentaContableId", banco);
    EXPECT_EQ(cajas.PosicionarTxt("PlanCuentasNro", "CuentaContableId"), QString("01010102"));
    EXPECT_EQ(cajas.PosicionarTxt("PlanCuentas", "CuentaContableId"), QString("BANCO NACION"));

    // Un comprobante sin renglones.
    ASSERT_TRUE(cajas.GetByKey(vacio));
    // False means that no lines were found, and the two lines of the voucher read before must be
    // gone as well.
    EXPECT_FALSE(cajas.FindDetalle());
    EXPECT_TRUE(cajas.CamposA(1, "Nro").isNull());
}

TEST_P(RegistroCajas, LaNavegacionRecorreTodosPorNumeroYPorNombre) {
    // Números y nombres repetidos, y un nombre con comilla.
    std::vector<qint64> id;
    id.push_back(crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(3).columna("Encabezado", "PEREZ")));
    id.push_back(crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(1).columna("Encabezado", "O'BRIEN")));
    id.push_back(crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(2).columna("Encabezado", "ALVAREZ")));
    id.push_back(crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(2).columna("Encabezado", "O'BRIEN")));
    struct Caso {
        const char* orden;
        std::vector<qint64> esperado;
    };
    // Equal values follow the order of creation. By number the sequence is 1, 2, 2, 3, and by name
    // ALVAREZ, O'BRIEN twice and PEREZ. Without a second criterion, moving on from a repeated
    // value could skip its twin or never leave it.
    const std::vector<Caso> casos = {{"Nro", {id[1], id[2], id[3], id[0]}}, {"Encabezado", {id[2], id[1], id[3], id[0]}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        clsCajas cajas;
        cajas.Agregar();
        std::vector<qint64> adelante, atras;
        cajas.MoveFirst(c.orden);
        EXPECT_FALSE(cajas.mblnAlta);
        // At the end MoveNext stays on the same voucher, so seeing the same id twice in a row ends
        // the walk. The limit of 6, above the 4 vouchers, stops it if the navigation went round in
        // circles.
        for (int i = 0; i < 6 && (adelante.empty() || adelante.back() != cajas.Campos("MovCajaId").toLongLong()); ++i) {
            adelante.push_back(cajas.Campos("MovCajaId").toLongLong());
            cajas.MoveNext(c.orden);
        }
        cajas.MoveLast(c.orden);
        for (int i = 0; i < 6 && (atras.empty() || atras.back() != cajas.Campos("MovCajaId").toLongLong()); ++i) {
            atras.push_back(cajas.Campos("MovCajaId").toLongLong());
            cajas.MovePrevious(c.orden);
        }
        EXPECT_EQ(adelante, c.esperado);
        // Going back must give exactly the reverse, including the order within repeated values.
        EXPECT_EQ(atras, std::vector<qint64>(c.esperado.rbegin(), c.esperado.rend()));
    }

    // Move va al primero con ese valor; sin comprobante a la vista, "anterior" va al último cargado.
    clsCajas cajas;
    // The quote in the value must reach the search as data, and of the two O'BRIEN vouchers the
    // first one created is expected.
    cajas.Move("Encabezado", "O'BRIEN");
    EXPECT_EQ(cajas.Campos("MovCajaId").toLongLong(), id[1]);
    ASSERT_FALSE(cajas.GetByKey(-1));
    // Without a current voucher the order asked for does not decide: the result is id[3], the last
    // one created, although id[0] has the highest number.
    cajas.MovePrevious("Nro");
    EXPECT_EQ(cajas.Campos("MovCajaId").toLongLong(), id[3]);
    // These names are fixed text that does not follow the class: the module name is not clsCajas,
    // and the name column is the voucher type.
    EXPECT_EQ(cajas.ModuloName(), QString("clsMovCajas"));
    EXPECT_EQ(cajas.TablaName(), QString("MovCaja"));
    EXPECT_EQ(cajas.campoid(), QString("MovCajaId"));
    EXPECT_EQ(cajas.CampoNombre(), QString("TipoComprobanteId"));
}

// Runs the tests of this class on the database engines of the suite; a TEST_P without an
// instantiation would not run.
ERP_INSTANCIAR_MOTORES(RegistroCajas);

} // namespace
