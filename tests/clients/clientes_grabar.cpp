// Grabación de una parte: controles que la rechazan sin grabar nada, lo que la fila recibe sola, y
// las opciones de la instalación (responsables de la carga, padrón de afiliados, zona del vendedor,
// fecha de alta automática).
#include "clientes_prueba.h"
#include "core/datos/basConexiones.h"

using basConexiones::EjecutarDirecto;

// Saves rows through clsClientes.grabar and reads the result back with direct SQL, so a check does
// not depend on what the object itself remembers. A test gets a current row with Agregar or
// GetByKey, changes it with SetCampos and calls grabar; falla turns a thrown ErrorErp into a value
// whose Number is 0 when nothing was thrown. The inherited fixture starts with the installation
// options off, the clock at 20 May 2024 10:30 and the machine name CAJA-2. Tests switch options on
// and move the clock themselves, and those settings must be in place before the call that reads
// them.
class GrabarCliente : public PruebaPadron {};

TEST_P(GrabarCliente, LosControlesRechazanSinGrabarNadaYLaFilaQuedaParaCorregir) {
    // Account 40 belongs to a disabled row, 41 to an enabled one and 42 to the row being edited.
    // These three rows are also the baseline for the count after the loop.
    const qint64 deshabilitada = crearCliente(ClientePrueba("VIEJO SA").nro(40).baja());
    const qint64 habilitada = crearCliente(ClientePrueba("O'HIGGINS SRL").nro(41));
    const qint64 editada = crearCliente(ClientePrueba("EDITADA").nro(42));
    struct Caso {
        const char* nombre;
        qint64 clave;         // 0 = parte nueva
        QVariant nombreParte;
        qint64 nro;
        // Expected ErrorErp.Source, which for these checks is the name of the offending column.
        const char* origen;
        QString texto;
    };
    // The account number rule depends on the kind of save. A new row is refused both 40 and 41,
    // while an existing row is refused 41 with a message naming its holder and, as the end of the
    // test shows, may take 40.
    const Caso casos[] = {
        {"nombre en blanco", 0, "   ", 50, "Nombre", "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
        {"nombre Null", 0, QVariant(), 50, "Nombre", "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
        {"nueva con el número de una deshabilitada", 0, "NUEVO", 40, "NroCtaCte", "El numero de cuenta ya existe"},
        {"nueva con el número de una habilitada", 0, "NUEVO", 41, "NroCtaCte", "El numero de cuenta ya existe"},
        {"existente con el número de una habilitada", editada, "EDITADA", 41, "NroCtaCte",
         "Este número de cuenta ya lo posee el cliente O'HIGGINS SRL"},
        {"existente con nombre en blanco", editada, "", 42, "Nombre", "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
    };
    for (const auto& caso : casos) {
        clsClientes c;
        // ASSERT_TRUE leaves the whole test on failure, not just this case. The else below still
        // pairs with this if because the gtest macros guard against the ambiguous else.
        if (caso.clave) ASSERT_TRUE(c.GetByKey(caso.clave));
        else c.Agregar();
        c.SetCampos("NroCtaCte", caso.nro);
        // The Null is put straight into the field instead of going through SetCampos, so the
        // required-name check is tried with a real Null as well as with blank text.
        if (caso.nombreParte.isNull()) c.GetStructure().Fields("Nombre").SetValue(QVariant());
        else c.SetCampos("Nombre", caso.nombreParte);
        const ErrorErp e = falla([&] { c.grabar(); });
        EXPECT_EQ(e.Number, 1) << caso.nombre;
        EXPECT_EQ(e.Source, caso.origen) << caso.nombre;
        EXPECT_EQ(e.Description, caso.texto) << caso.nombre;
        // The rejected number is still in the current row, so the user can correct the entry and
        // save again without retyping it.
        EXPECT_EQ(c.Campos("NroCtaCte").toLongLong(), caso.nro) << caso.nombre << ": la fila sigue en edición";
        EXPECT_FALSE(basConexiones::HayTransaccion()) << caso.nombre;
    }
    // Still three rows, so none of the new-row cases was inserted; the two reads that follow show
    // that the rejected edits did not reach the stored row either.
    EXPECT_EQ(cantidadClientes(), 3);
    EXPECT_EQ(columnaCliente(editada, "NroCtaCte").toLongLong(), 42);
    EXPECT_EQ(columnaCliente(editada, "Nombre").toString(), "EDITADA");

    // Una existente sí puede tomar el número de una deshabilitada.
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(editada));
    c.SetCampos("NroCtaCte", 40);
    EXPECT_TRUE(c.grabar());
    // Two rows now hold 40. Account numbers are therefore not unique in the table, and a plain
    // unique index on NroCtaCte would break this permitted save.
    EXPECT_EQ(columnaCliente(editada, "NroCtaCte").toLongLong(), 40);
    EXPECT_EQ(columnaCliente(deshabilitada, "NroCtaCte").toLongLong(), 40);
    EXPECT_EQ(columnaCliente(habilitada, "NroCtaCte").toLongLong(), 41);
}

TEST_P(GrabarCliente, LaFilaGrabadaRecibeSusValoresYLaClaveNueva) {
    crearCliente(ClientePrueba("PRIMERO").nro(1));
    clsClientes c;
    c.Agregar();
    EXPECT_TRUE(c.mblnAlta);
    // Text is normalised on its way to the table: outer spaces go, letters become upper case
    // (accented ones too) and carriage returns are removed, not replaced by a space. So "
    // SAN\rMARTIN " ends as SANMARTIN, while VILLA\r\nELOISA keeps its line feed.
    c.SetCampos("Nombre", "  pérez\r juan  ");
    c.SetCampos("NroCtaCte", "7");
    c.SetCampos("Calle", " SAN\rMARTIN ");
    c.SetCampos("Localidad", "VILLA\r\nELOISA");
    ASSERT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteId").toLongLong();
    ASSERT_GT(id, 0) << "la fila actual lleva la clave nueva";
    // Looks the row up by account number to confirm that the key left in the current row is the
    // stored one, and that the text "7" was saved as a number.
    EXPECT_EQ(uno("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 7").toLongLong(), id);
    EXPECT_EQ(columnaCliente(id, "Nombre").toString(), "PÉREZ JUAN");
    EXPECT_EQ(columnaCliente(id, "Calle").toString(), "SANMARTIN");
    EXPECT_EQ(columnaCliente(id, "Localidad").toString(), "VILLA\nELOISA");
    EXPECT_EQ(columnaCliente(id, "FUltimaModif").toDate(), hoy());
    EXPECT_EQ(columnaCliente(id, "calculaint").toInt(), 0);
    // toInt also gives 0 for Null, so the line above cannot tell a stored 0 from an empty column;
    // this check does.
    EXPECT_FALSE(columnaCliente(id, "calculaint").isNull());
    EXPECT_EQ(columnaCliente(id, "InscriptoRFOGL").toInt(), 3);
    EXPECT_TRUE(columnaCliente(id, "FAlta").isNull()) << "sin la opción, la fecha de alta no se pone sola";

    // Una modificación conserva lo que se escribió; mblnAlta termina con la lectura.
    ASSERT_TRUE(c.GetByKey(id));
    EXPECT_FALSE(c.mblnAlta);
    // Both values differ from the ones a new row received, 3 and 0, so the test would notice if a
    // modification applied those defaults again.
    c.SetCampos("InscriptoRFOGL", 1);
    c.SetCampos("calculaint", true);
    fijarAhora(QDateTime(QDate(2024, 6, 3), QTime(8, 0)));
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(columnaCliente(id, "InscriptoRFOGL").toInt(), 1);
    EXPECT_EQ(columnaCliente(id, "calculaint").toInt(), 1);
    EXPECT_EQ(columnaCliente(id, "FUltimaModif").toDate(), QDate(2024, 6, 3));
    // The second grabar updated the row read by GetByKey; an insert would have made the count 3.
    EXPECT_EQ(cantidadClientes(), 2);
}

TEST_P(GrabarCliente, OtraFallaLlegaConElNombreDeLaGrabacionYNoDejaNada) {
    // Una restricción que la base hace cumplir (un índice único de la instalación).
    EjecutarDirecto("CREATE UNIQUE INDEX ux_prueba_cuit ON Clientes (CUIT)");
    crearCliente(ClientePrueba("UNO").nro(1).cuit("20-12345678-6"));
    clsClientes c;
    nueva(c, "DOS", 2);
    c.SetCampos("CUIT", "20-12345678-6");
    const ErrorErp e = falla([&] { c.grabar(); });
    EXPECT_NE(e.Number, 0);
    // Number 1 marks a rejection by the class's own checks. A database failure must arrive with
    // another number, and with a Source ending in the class and method, so callers can tell the
    // two apart.
    EXPECT_NE(e.Number, 1);
    EXPECT_TRUE(e.Source.endsWith(" | clsClientes | .Grabar")) << e.Source.toStdString();
    EXPECT_EQ(cantidadClientes(), 1);
    EXPECT_FALSE(basConexiones::HayTransaccion());
    // The failed insert leaves the typed row current, just as a rejected check does.
    EXPECT_EQ(c.Campos("Nombre").toString(), "DOS");
}

TEST_P(GrabarCliente, ResponsablesDeCargaExigenLosDosYAnotanQuienYDonde) {
    Opciones::Activar("ResponsablesDeCarga");
    const qint64 existente = crearCliente(ClientePrueba("EXISTENTE").nro(1));
    struct Caso {
        bool alta;
        const char* carga;
        const char* autorizo;
        const char* origen;
        const char* texto;
    };
    // Exactly one of the two names is blank in each case, so the message shows which check fired.
    // Spaces alone count as blank, and new rows and modifications have their own texts.
    const Caso casos[] = {
        {true, "", "GERENTE", "Ingreso del Responsable de carga",
         "Debe ingresar el responsable de ingreso de este cliente en la seccion Patrimoniales"},
        {true, "ANA", "  ", "Ingreso del Responsable de Autorización de carga",
         "Debe ingresar el responsable de Autorizar el ingreso de este cliente en la seccion Patrimoniales"},
        {false, " ", "GERENTE", "Ingreso del responsable de modificación",
         "Debe ingresar el responsable de la modificación de este cliente en la seccion Patrimoniales"},
        {false, "ANA", "", "Ingreso del responsable de autorización de carga",
         "Debe ingresar el responsable de autorizar la modificación de este cliente en la seccion Patrimoniales"},
    };
    for (const auto& caso : casos) {
        clsClientes c;
        // Account 2 can be reused for each new row because the earlier attempts saved nothing.
        if (caso.alta) nueva(c, "NUEVO", 2);
        else ASSERT_TRUE(c.GetByKey(existente));
        c.strResponsableCarga = caso.carga;
        c.strResponsableAutorizo = caso.autorizo;
        const ErrorErp e = falla([&] { c.grabar(); });
        EXPECT_EQ(e.Number, 1) << caso.origen;
        EXPECT_EQ(e.Source, caso.origen);
        EXPECT_EQ(e.Description, caso.texto);
    }
    EXPECT_EQ(cantidadClientes(), 1);

    clsClientes c;
    nueva(c, "NUEVO", 2);
    c.strResponsableCarga = "ANA";
    c.strResponsableAutorizo = "GERENTE";
    ASSERT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteId").toLongLong();
    EXPECT_EQ(columnaCliente(id, "registro").toString(), "ANA");
    EXPECT_EQ(columnaCliente(id, "autorizo").toString(), "GERENTE");
    EXPECT_EQ(columnaCliente(id, "equipo").toString(), "CAJA-2");
    // FechaAltaAutomatica is off here, so this option on its own is enough to date the new row.
    EXPECT_EQ(columnaCliente(id, "FAlta").toDate(), hoy());
    EXPECT_TRUE(columnaCliente(id, "modifico").isNull());

    // The clock and the machine name both change before the modification, so values written now
    // cannot be mistaken for those of the first save. From here hoy() is 1 July, which is why the
    // original date is written out below.
    fijarAhora(QDateTime(QDate(2024, 7, 1), QTime(9, 0)));
    Entorno::SetNombreEquipo([] { return QStringLiteral("ADMIN-1"); });
    ASSERT_TRUE(c.GetByKey(id));
    c.strResponsableCarga = "LUIS";
    c.strResponsableAutorizo = "SOCIO GERENTE";
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(columnaCliente(id, "modifico").toString(), "LUIS");
    EXPECT_EQ(columnaCliente(id, "autorizomodif").toString(), "SOCIO GERENTE");
    EXPECT_EQ(columnaCliente(id, "EQUIPOMODIF").toString(), "ADMIN-1");
    EXPECT_EQ(columnaCliente(id, "FUltimaModif").toDate(), QDate(2024, 7, 1));
    EXPECT_EQ(columnaCliente(id, "registro").toString(), "ANA") << "la carga no cambia";
    EXPECT_EQ(columnaCliente(id, "FAlta").toDate(), QDate(2024, 5, 20)) << "la fecha de alta no cambia";
}

TEST_P(GrabarCliente, PadronAfiliadosAnotaEquipoYMomentoEnTresLugaresPisandoElMasViejo) {
    Opciones::Activar("PadronAfiliados");
    // Renders the three slots as marca@modelo. An unused slot reads as a bare @, whether its
    // columns are Null or empty.
    auto marcas = [](qint64 id) {
        QStringList l;
        for (int i = 1; i <= 3; ++i)
            l << columnaCliente(id, QStringLiteral("marca%1").arg(i)).toString() + "@" +
                     columnaCliente(id, QStringLiteral("modelo%1").arg(i)).toString();
        return l.join(" | ");
    };
    // Alta y tres modificaciones que cruzan un fin de mes: la cuarta vuelve al primer lugar.
    fijarAhora(QDateTime(QDate(2024, 1, 30), QTime(17, 5, 9)));
    clsClientes c;
    nueva(c, "AFILIADO", 1);
    ASSERT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteId").toLongLong();
    EXPECT_EQ(marcas(id), "CAJA-2@30/01/2024 17:05:09 | @ | @");
    // Each step starts from the slots the previous one left, so the order matters. Empty slots are
    // filled first, then the oldest moment is replaced. On 2 February the slots hold 30/01, 31/01
    // and 01/02: by date the first is oldest, whereas comparing the text would pick 01/02 in the
    // third.
    const struct {
        QDateTime momento;
        const char* esperado;
    } pasos[] = {
        {QDateTime(QDate(2024, 1, 31), QTime(9, 0, 0)), "CAJA-2@30/01/2024 17:05:09 | CAJA-2@31/01/2024 09:00:00 | @"},
        {QDateTime(QDate(2024, 2, 1), QTime(8, 0, 0)),
         "CAJA-2@30/01/2024 17:05:09 | CAJA-2@31/01/2024 09:00:00 | CAJA-2@01/02/2024 08:00:00"},
        {QDateTime(QDate(2024, 2, 2), QTime(23, 59, 59)),
         "CAJA-2@02/02/2024 23:59:59 | CAJA-2@31/01/2024 09:00:00 | CAJA-2@01/02/2024 08:00:00"},
        {QDateTime(QDate(2024, 2, 3), QTime(0, 0, 1)),
         "CAJA-2@02/02/2024 23:59:59 | CAJA-2@03/02/2024 00:00:01 | CAJA-2@01/02/2024 08:00:00"},
        {QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)),
         "CAJA-2@02/02/2024 23:59:59 | CAJA-2@03/02/2024 00:00:01 | CAJA-2@01/03/2024 12:00:00"},
    };
    for (const auto& p : pasos) {
        fijarAhora(p.momento);
        ASSERT_TRUE(c.GetByKey(id));
        ASSERT_TRUE(c.grabar());
        EXPECT_EQ(marcas(id), p.esperado);
    }
    // Lugares escritos a mano: el del momento más viejo es el segundo aunque como texto no lo parezca.
    EjecutarDirecto("UPDATE Clientes SET marca1 = 'A', modelo1 = '05/03/2024 10:00:00', marca2 = 'B', "
                    "modelo2 = '28/02/2024 10:00:00', marca3 = 'C', modelo3 = '10/03/2024 10:00:00' WHERE ClienteId = ?",
                    {id});
    // As text, 05/03/2024 sorts lowest and would select slot 1. As dates, 28/02/2024 comes before
    // 5 and 10 March, so slot 2 is overwritten and the other two stay.
    fijarAhora(QDateTime(QDate(2024, 3, 11), QTime(7, 0, 0)));
    ASSERT_TRUE(c.GetByKey(id));
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(marcas(id), "A@05/03/2024 10:00:00 | CAJA-2@11/03/2024 07:00:00 | C@10/03/2024 10:00:00");
}

TEST_P(GrabarCliente, PadronAfiliadosLosIntegrantesSiguenLaBajaYLaRehabilitacionDelTitular) {
    Opciones::Activar("PadronAfiliados");
    const QDateTime antes(QDate(2023, 8, 14), QTime(0, 0));
    const qint64 titular = crearCliente(ClientePrueba("TITULAR").nro(1));
    const qint64 otro = crearCliente(ClientePrueba("OTRO TITULAR").nro(2));
    // HIJO and ESPOSA are the only active members of the holder. The other three must stay
    // untouched for different reasons: one left earlier, one belongs to another holder and one has
    // a Null BajAfi.
    const qint64 hijo = crearSocio(SocioPrueba(titular, "HIJO"));
    const qint64 esposa = crearSocio(SocioPrueba(titular, "ESPOSA"));
    const qint64 yaIdo = crearSocio(SocioPrueba(titular, "YA IDO").baja(antes.date()));
    const qint64 ajeno = crearSocio(SocioPrueba(otro, "AJENO"));
    const qint64 sinMarca = crearSocio(SocioPrueba(titular, "SIN MARCA"));   // BajAfi vacío: queda
    EjecutarDirecto("UPDATE ClientesSocios SET BajAfi = NULL WHERE ClienteSocioId = ?", {sinMarca});
    // A column name cannot be a bound parameter, so it is inserted into the SQL text; the callers
    // here pass literals. The key is bound.
    auto socio = [](qint64 id, const char* col) { return uno(QStringLiteral("SELECT %1 FROM ClientesSocios WHERE ClienteSocioId = ?").arg(col), {id}); };
    auto movimientos = [] { return uno("SELECT COUNT(*) FROM clientesmovimiento").toLongLong(); };

    clsClientes c;
    ASSERT_TRUE(c.GetByKey(titular));
    c.SetCampos("Baja", true);
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(columnaCliente(titular, "FBaja").toDate(), hoy());
    for (qint64 s : {hijo, esposa}) {
        EXPECT_EQ(socio(s, "BajAfi").toInt(), 1);
        EXPECT_EQ(socio(s, "fegafi").toDate(), hoy());
        Recordset m = basConexiones::GetRs("SELECT ClienteId, FECHA, movimiento FROM clientesmovimiento WHERE ClienteSocioId = ?", {s});
        ASSERT_EQ(m.RecordCount(), 1);
        EXPECT_EQ(m.Valor("ClienteId").toLongLong(), titular);
        EXPECT_EQ(m.Valor("FECHA").toDate(), hoy());
        EXPECT_EQ(m.Valor("movimiento").toInt(), 2);
    }
    EXPECT_EQ(socio(yaIdo, "fegafi").toDate(), antes.date()) << "el que ya se había ido no cambia";
    EXPECT_EQ(socio(ajeno, "BajAfi").toInt(), 0);
    EXPECT_TRUE(socio(sinMarca, "BajAfi").isNull()) << "un integrante con BajAfi vacío no se da de baja";
    EXPECT_NE(socio(sinMarca, "fegafi").toDate(), hoy());
    // One movement each for HIJO and ESPOSA. The count covers the whole table, so a movement for
    // any other member would show up here.
    EXPECT_EQ(movimientos(), 2);

    // Grabar otra vez al titular deshabilitado no anota de nuevo a los que ya se fueron.
    fijarAhora(QDateTime(hoy().addDays(3), QTime(11, 0)));
    ASSERT_TRUE(c.GetByKey(titular));
    c.SetCampos("Observaciones", "SIGUE DE BAJA");
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(movimientos(), 2);
    // The clock is now at 23 May, but FBaja keeps the 20th: saving a row that was already disabled
    // does not date it again.
    EXPECT_EQ(columnaCliente(titular, "FBaja").toDate(), QDate(2024, 5, 20));

    // Rehabilitarlo trae de vuelta a los que se fueron con él, no al que ya se había ido; también
    // cuando un primer intento falló al escribir la fila y se corrigió.
    EjecutarDirecto("CREATE UNIQUE INDEX ux_prueba_cuit ON Clientes (CUIT)");
    // The other holder takes the CUIT that the next save will use, so the unique index makes that
    // save fail while writing the row.
    EjecutarDirecto("UPDATE Clientes SET CUIT = '20-12345678-6' WHERE ClienteId = ?", {otro});
    ASSERT_TRUE(c.GetByKey(titular));
    c.SetCampos("Baja", false);
    c.SetCampos("CUIT", "20-12345678-6");
    EXPECT_NE(falla([&] { c.grabar(); }).Number, 0);
    EXPECT_EQ(columnaCliente(titular, "Baja").toInt(), 1);
    // The same object is corrected without another GetByKey. It must still know after the failure
    // that the stored row was disabled, or the members would not be brought back.
    c.SetCampos("CUIT", "27-23456789-1");
    ASSERT_TRUE(c.grabar());
    // Re-enabling stores 1 January 1900 in the date column instead of Null, and the returning
    // members get the same date.
    EXPECT_EQ(columnaCliente(titular, "FBaja").toDate(), QDate(1900, 1, 1));
    for (qint64 s : {hijo, esposa}) {
        EXPECT_EQ(socio(s, "BajAfi").toInt(), 0);
        EXPECT_EQ(socio(s, "fegafi").toDate(), QDate(1900, 1, 1));
        EXPECT_EQ(socio(s, "CO1AFI").toInt(), 0);
    }
    EXPECT_EQ(socio(yaIdo, "BajAfi").toInt(), 1);
    // Bringing members back adds no movement; the two recorded when they left remain.
    EXPECT_EQ(movimientos(), 2);
}

TEST_P(GrabarCliente, PadronAfiliadosUnaFallaDeLosIntegrantesNoImpideGrabarAlTitular) {
    Opciones::Activar("PadronAfiliados");
    const qint64 titular = crearCliente(ClientePrueba("TITULAR").nro(1));
    crearSocio(SocioPrueba(titular, "HIJO"));
    // Renaming the table makes any statement on ClientesSocios fail. Nothing restores the name,
    // which relies on the fixture providing new databases.
    EjecutarDirecto("ALTER TABLE ClientesSocios RENAME TO ClientesSocios_fuera");
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(titular));
    c.SetCampos("Baja", true);
    c.SetCampos("Observaciones", "BAJA POR MUDANZA");
    // The members' failure neither reaches the caller nor undoes the holder's row, and no
    // transaction may be left open after it.
    EXPECT_TRUE(c.grabar());
    EXPECT_FALSE(basConexiones::HayTransaccion());
    EXPECT_EQ(columnaCliente(titular, "Baja").toInt(), 1);
    EXPECT_EQ(columnaCliente(titular, "FBaja").toDate(), hoy());
    EXPECT_EQ(columnaCliente(titular, "Observaciones").toString(), "BAJA POR MUDANZA");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM clientesmovimiento").toLongLong(), 0);
}

TEST_P(GrabarCliente, ZonaDelVendedorYFechaDeAltaAutomatica) {
    const qint64 vendedor = crearVendedor("RUIZ", 7);
    const qint64 sinZona = crearVendedor("SOSA");
    struct Caso {
        bool zona;
        bool fechaAlta;
        QVariant vendedorId;
        // A null variant means zonaid must stay Null, which is different from the 0 expected for a
        // seller without a zone.
        QVariant zonaEsperada;
        bool conFechaAlta;
    };
    const Caso casos[] = {
        {false, false, vendedor, QVariant(), false},
        {true, false, vendedor, 7, false},
        {true, false, sinZona, 0, false},      // un vendedor sin zona deja la parte sin zona (0)
        {true, true, 0, QVariant(), true},
        {false, true, vendedor, QVariant(), true},
    };
    // Rows from earlier cases stay in the table, so each case needs its own account number, 101 to
    // 105, or the duplicate check would reject it.
    qint64 nro = 100;
    for (const auto& caso : casos) {
        // Clears the previous case's options. This has to come before nueva, because the automatic
        // date is already in the row when nueva returns, as the FAlta check below shows before any
        // save.
        Opciones::Limpiar();
        if (caso.zona) Opciones::Activar("ZonaDesdeVendedor");
        if (caso.fechaAlta) Opciones::Activar("FechaAltaAutomatica");
        clsClientes c;
        nueva(c, "CON VENDEDOR", ++nro);
        EXPECT_EQ(c.Campos("FAlta").isNull(), !caso.conFechaAlta) << nro;
        c.SetCampos("VendedorId", caso.vendedorId);
        ASSERT_TRUE(c.grabar());
        const qint64 id = c.Campos("ClienteId").toLongLong();
        EXPECT_EQ(columnaCliente(id, "zonaid").isNull(), caso.zonaEsperada.isNull()) << nro;
        EXPECT_EQ(columnaCliente(id, "zonaid").toInt(), caso.zonaEsperada.toInt()) << nro;
        // A Null column converts to an invalid QDate, which equals QDate(), so one comparison
        // covers both outcomes.
        EXPECT_EQ(columnaCliente(id, "FAlta").toDate(), caso.conFechaAlta ? hoy() : QDate()) << nro;
    }
}

// TEST_P only registers test patterns; without this instantiation for the database engines none of
// the tests above would run.
ERP_INSTANCIAR_MOTORES(GrabarCliente);
