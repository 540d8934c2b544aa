// Búsquedas y lecturas de los comprobantes de caja: todos los de los últimos 180 días, la búsqueda
// por número con sus cuatro límites, las cuentas imputables, los códigos de detalle, las
// imputaciones del comprobante impreso (el proveedor del reporte 200), las órdenes de pago del
// día de una parte y los usuarios con movimientos.
#include "cajas_prueba.h"
#include "reports/ProveedoresReporte.h"

using namespace basConexiones;
using PantallaPrueba::ContestarBusqueda;

namespace {

// Fixture of the searches. ContestarBusqueda runs a call that opens the search window, records
// title and rows, and picks the row given, counted from 1; with 0 the cases look at the rows
// without choosing.
class BusquedasCajas : public PruebaCajas {
protected:
    /// Las notas de los comprobantes que ofreció la búsqueda (columna 6 de Find).
    static std::set<QString> Notas(const PantallaPrueba::BusquedaVista& v) {
        // A set, so the comparison ignores the order of the rows and merges equal notes. The cases
        // therefore give each document a distinct note.
        std::set<QString> notas;
        for (const auto& f : v.filas) notas.insert(f.value(6));
        return notas;
    }
};

TEST_P(BusquedasCajas, TodosLosComprobantesSonLosDeLosUltimos180Dias) {
    const qint64 cliente = crearCliente(ClientePrueba("PEREZ JUAN"));
    // The dates sit on both sides of the limit: 179 days back enters and 180 does not, so today
    // counts as one of the 180. There is no upper limit, as the document dated two days ahead
    // shows.
    const qint64 hoy = crearComprobanteCaja(ComprobanteCajaPrueba(2).prefijo(3).nro(45).asiento(12000010).fecha(Hoy()).cliente(cliente));
    const qint64 limite = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).asiento(12000002).fecha(Hoy().addDays(-179)));
    const qint64 futuro = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(8).asiento(13000001).fecha(Hoy().addDays(2)));
    crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(6).asiento(12000001).fecha(Hoy().addDays(-180)));
    // Too old to be offered, but it has the number and the entry that the texts below look for.
    crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(5).asiento(12000010).fecha(Hoy().addDays(-400)));

    // The text does not filter: with no text, with a document number or with an entry, the same
    // three appear, and the old document that matches both texts stays out.
    for (const QString& texto : {QString(), QStringLiteral("Orden de Pago0001-00000005"), QStringLiteral("12000010")}) {
        SCOPED_TRACE(texto.toStdString());
        clsCajas cajas;
        const auto v = ContestarBusqueda(0, [&] { cajas.FindAll(&txt1, &txt2, false, texto, 0, 0); });
        ASSERT_TRUE(v.abrio);
        EXPECT_EQ(v.titulo, QString("Comprobantes"));
        EXPECT_EQ(Ids(v), (std::set<qint64>{hoy, limite, futuro}));
    }

    // La sección y el asiento limitan; el tipo va con el número armado y la parte con su nombre.
    clsCajas cajas;
    // The section is the leading part of the entry number: 12000010 and 12000002 belong to 12,
    // while 13000001 belongs to 13.
    auto v = ContestarBusqueda(0, [&] { cajas.FindAll(&txt1, &txt2, false, QString(), 12, 0); });
    EXPECT_EQ(Ids(v), (std::set<qint64>{hoy, limite}));
    // Two documents have entry 12000010, but the one from 400 days ago remains excluded: the entry
    // narrows the search and does not lift the limit of days.
    v = ContestarBusqueda(1, [&] { cajas.FindAll(&txt1, &txt2, false, QString(), 0, 12000010); });
    ASSERT_EQ(v.filas.size(), 1);
    EXPECT_EQ(v.filas[0].value(1), QString("Recibo0003-00000045"));
    EXPECT_EQ(v.filas[0].value(2), QString("12000010"));
    EXPECT_EQ(v.filas[0].value(3), QString("PEREZ JUAN"));
    // El elegido queda cargado.
    EXPECT_EQ(txt1.text().toLongLong(), hoy);
    EXPECT_EQ(cajas.Campos("MovCajaId").toLongLong(), hoy);
}

TEST_P(BusquedasCajas, LaBusquedaPorNumeroTieneSusCuatroLimites) {
    struct Comprobante {
        const char* nota;
        qint64 asiento;
        QDate fecha;
        // Null by default, which means the document has not been rendered yet.
        QVariant rendicion = QVariant();
    };
    struct Caso {
        const char* nombre;
        std::vector<Comprobante> comprobantes;
        bool cumplido;
        int seccion;
        bool mesCaja;   // InstBusquedaMesCaja
        std::set<QString> esperadas;
    };
    const QDate cerrado(2023, 12, 20), abierto(2024, 2, 5);
    // A section combines with the closing date, so the closed document of 12 is left out. Without
    // a section, cumplido asks just for a Null Rendicion and even a closed document enters. The
    // month option takes entry 12000000 of the current month and section 13 of the previous one.
    // The last case is strict: the closing day itself stays out.
    const std::vector<Caso> casos = {
        {"la seccion, despues del cierre",
         {{"S12", 12000004, abierto}, {"S12 CERRADO", 12000090, cerrado}, {"S13", 13000001, abierto}},
         true, 12, false, {"S12"}},
        {"sin rendir",
         {{"SIN RENDIR", 12000004, cerrado}, {"RENDIDO", 12000005, abierto, 3}},
         true, 0, false, {"SIN RENDIR"}},
        {"el mes de caja y las minutas del mes anterior",
         {{"CAJA DEL MES", 12000000, QDate(2024, 3, 2)}, {"CAJA DEL MES PASADO", 12000000, QDate(2024, 2, 27)},
          {"OTRO ASIENTO DEL MES", 12000001, QDate(2024, 3, 3)}, {"MINUTA DEL MES PASADO", 13000007, QDate(2024, 2, 10)},
          {"MINUTA DEL MES", 13000008, QDate(2024, 3, 10)}},
         false, 0, true, {"CAJA DEL MES", "MINUTA DEL MES PASADO"}},
        {"despues del cierre",
         {{"ABIERTO", 12000004, abierto}, {"CERRADO", 12000090, cerrado}, {"EL DIA DEL CIERRE", 12000091, QDate(2023, 12, 31)}},
         false, 0, false, {"ABIERTO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The search reads the whole table, so documents and options of the previous case would
        // mix with this one.
        EjecutarDirecto("DELETE FROM MovCaja");
        Opciones::Limpiar();
        if (c.mesCaja) Opciones::Activar("InstBusquedaMesCaja");
        for (const auto& k : c.comprobantes) {
            ComprobanteCajaPrueba p(1);
            p.nota(QString::fromLatin1(k.nota)).asiento(k.asiento).fecha(k.fecha).columna("Rendicion", k.rendicion);
            crearComprobanteCaja(p);
        }
        clsCajas cajas;
        const auto v = ContestarBusqueda(0, [&] { cajas.Find(&txt1, &txt2, c.cumplido, c.seccion); });
        ASSERT_TRUE(v.abrio);
        EXPECT_EQ(Notas(v), c.esperadas);
    }
}

TEST_P(BusquedasCajas, LaBusquedaDelControladorElige) {
    crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(11).fecha(QDate(2024, 1, 5)).nota("PRIMERO").totales(250, 250));
    clsCajas cajas;
    // This overload takes a text and keeps type with prefix and number in separate columns,
    // whereas FindAll joins them as in "Recibo0003-00000045". Choosing the row leaves the document
    // loaded in the object.
    const auto v = ContestarBusqueda(1, [&] { cajas.Find(&txt1, &txt2, QString()); });
    ASSERT_EQ(v.filas.size(), 1);
    EXPECT_EQ(v.filas[0].value(1), QString("Recibo0001"));
    EXPECT_EQ(v.filas[0].value(2), QString("11"));
    EXPECT_EQ(cajas.Campos("Nota").toString(), QString("PRIMERO"));
}

TEST_P(BusquedasCajas, CuentasImputablesYCodigosDeDetalle) {
    // A six-level account beside the ordinary ones of the fixture, to see that each kind of plan
    // offers its own.
    const qint64 seis = crearCuenta(CuentaPrueba("0101010101", "CAJA DE SEIS NIVELES").nivel(6).trabajaCon("EFE").caja("0040"));
    struct Caso {
        bool seisNiveles;
        int campos;
        QStringList fila;   // la de la cuenta buscada, desde la columna del id
        int filas;
    };
    const QString c = QString::number(caja);
    // The mode moves the searched column next to the id: 1 puts the cash code first, 2 the account
    // number and 3 the name. The ordinary plan gives 4 accounts without the six-level one, and
    // with the option that one is alone. Cash codes appear without leading zeros, 0040 as 40.
    for (const Caso& k : std::vector<Caso>{{false, 1, {c, "1", "01010101", "CAJA", "EFE"}, 4},
                                           {false, 2, {c, "01010101", "1", "CAJA", "EFE"}, 4},
                                           {false, 3, {c, "CAJA", "1", "01010101", "EFE"}, 4},
                                           {true, 1, {QString::number(seis), "40", "0101010101", "CAJA DE SEIS NIVELES", "EFE"}, 1}}) {
        SCOPED_TRACE(k.campos);
        Opciones::Limpiar();
        if (k.seisNiveles) Opciones::Activar("InstPlanSeisNiveles");
        clsCajas cajas;
        const auto v = ContestarBusqueda(0, [&] { cajas.FindCtaContable(&txt1, &txt2, &txt3, &txt4, QString(), k.campos); });
        ASSERT_TRUE(v.abrio);
        EXPECT_EQ(v.titulo, QString("Plan de Cuentas"));
        EXPECT_EQ(int(v.filas.size()), k.filas);
        // Without this flag the case would pass even if the account were not among the rows, since
        // the comparison would not run.
        bool hallada = false;
        for (const auto& f : v.filas) {
            if (f.value(0) != k.fila.value(0)) continue;
            hallada = true;
            EXPECT_EQ(f.mid(0, k.fila.size()), k.fila);
        }
        EXPECT_TRUE(hallada);
    }
    Opciones::Limpiar();

    // Un orden de columnas que no existe es un error, sin ventana.
    clsCajas cajas;
    // The error is caught inside the call, so the search helper returns normally and can still
    // report that no window opened.
    const auto v = ContestarBusqueda(0, [&] {
        EXPECT_NE(NumeroDeError([&] { cajas.FindCtaContable(&txt1, &txt2, &txt3, &txt4, QString(), 4); }), 0);
    });
    EXPECT_FALSE(v.abrio);

    // Los códigos de detalle, por su valor numérico; el elegido llena los tres cuadros.
    crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
    crearCodigoDetalle(149, "99", "CHEQUES PROPIOS");
    crearCodigoDetalle(147, "01", "SECCION 1");
    crearCodigoDetalle(160, "10", "VARIOS");
    crearCodigoDetalle(161, "3", "OTROS");
    const auto d = ContestarBusqueda(1, [&] { cajas.FindCodigosDetalle(&txt1, &txt2, &txt3, QString()); });
    EXPECT_EQ(d.titulo, QString("Codigos de Detalle"));
    EXPECT_EQ(d.Columna(1), (QStringList{"1", "3", "10", "88", "99"}));
    EXPECT_EQ(txt1.text(), QString("147"));
    EXPECT_EQ(txt3.text(), QString("SECCION 1"));

    // La cuenta de un renglón en sus tres cuadros; una que no existe los vacía.
    cajas.GetCtaContable(&txt1, &txt2, &txt3, banco);
    EXPECT_EQ((QStringList{txt1.text(), txt2.text(), txt3.text()}), (QStringList{"0002", "01010102", "BANCO NACION"}));
    // The boxes still show the bank from the call before, so this proves they are emptied and not
    // just left alone.
    cajas.GetCtaContable(&txt1, &txt2, &txt3, banco + 1000);
    EXPECT_EQ((QStringList{txt1.text(), txt2.text(), txt3.text()}), (QStringList{"", "", ""}));
}

TEST_P(BusquedasCajas, LasImputacionesImpresasSonLasDelLadoDelComprobante) {
    crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
    // The id is forced to 832 because the option adds that account when it has no value of its
    // own. The ASSERT makes sure the insertion respected the id.
    const qint64 fija = crearCuenta(CuentaPrueba("05010101", "DIFERENCIAS").caja("0099").columna("CuentaContableId", 832));
    ASSERT_EQ(fija, 832);
    const qint64 otra = crearCuenta(CuentaPrueba("05010102", "REDONDEOS").caja("0098"));
    // Both documents include the two special accounts with zero amounts. Lines without an amount
    // on the printed side are normally left out, so these appear only when the option asks for
    // them.
    ComprobanteCajaPrueba pago(1);
    pago.renglon(ventas, 70, 0).renglon(deudores, 30, 0).renglon(caja, 0, 100, 150).renglon(fija, 0, 0).renglon(otra, 0, 0);
    const qint64 op = crearComprobanteCaja(pago);
    ComprobanteCajaPrueba cobro(2);
    cobro.renglon(caja, 100, 0).renglon(deudores, 0, 60).renglon(ventas, 0, 40, 150).renglon(fija, 0, 0).renglon(otra, 0, 0);
    const qint64 recibo = crearComprobanteCaja(cobro);

    struct Caso {
        const char* nombre;
        qint64 id;
        int tipo;
        QString opcion;   // valor de InstDetalleCuenta832 (sin opción: nada)
        QStringList cuentas;
    };
    // The receipt rows come by rising Haber, not in the order they were saved: 40 for VENTAS
    // before 60 for DEUDORES. The account added by the option has 0 and so goes first.
    for (const Caso& c : std::vector<Caso>{
             {"orden de pago: el Debe", op, 1, QString(), {"0015-VENTAS", "0004-DEUDORES"}},
             {"recibo: el Haber, por Haber", recibo, 2, QString(), {"0015-VENTAS", "0004-DEUDORES"}},
             {"con la cuenta fija", recibo, 2, QStringLiteral("-"), {"0099-DIFERENCIAS", "0015-VENTAS", "0004-DEUDORES"}},
             {"con otra cuenta fija", recibo, 2, QString::number(otra), {"0098-REDONDEOS", "0015-VENTAS", "0004-DEUDORES"}}}) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        // "-" stands for the option switched on without a value, which adds account 832; a number
        // names another account to add in its place. An empty text leaves the option off.
        if (!c.opcion.isEmpty())
            Opciones::Activar("InstDetalleCuenta832", c.opcion == "-" ? QMap<QString, QString>{} : QMap<QString, QString>{{"", c.opcion}});
        Recordset r = clsCajas::GetDetalleComprobante(c.id, c.tipo);
        // El reporte lo pide por su nombre y recibe las mismas filas.
        Recordset p = ProveedoresReporte::Pedir(ProveedoresReporte::DetalleComprobante, {c.id, c.tipo});
        QStringList cuentas, delProveedor;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) cuentas << r.Valor("Cuenta").toString();
        for (p.MoveFirst(); !p.Eof(); p.MoveNext()) delProveedor << p.Valor("Cuenta").toString();
        EXPECT_EQ(cuentas, c.cuentas);
        EXPECT_EQ(delProveedor, cuentas);
    }
    Opciones::Limpiar();
    // Columnas: el código de detalle con su nombre, y los importes sin Null.
    Recordset r = clsCajas::GetDetalleComprobante(recibo, 2);
    r.MoveFirst();
    EXPECT_EQ(r.Valor("Cuenta").toString(), QString("0015-VENTAS"));
    EXPECT_EQ(r.Valor("Codigo").toString(), QString("88-CHEQUES DE TERCEROS"));
    EXPECT_EQ(Importe::Desde(r.Valor("Haber")), Importe(40));
    EXPECT_EQ(Importe::Desde(r.Valor("Debe")), Importe());
    EXPECT_TRUE(ProveedoresReporte::Hay(QStringLiteral("clsCajas.GetDetalleComprobante")));
}

TEST_P(BusquedasCajas, OrdenesDePagoDelDiaYUsuariosConMovimientos) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ"));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ"));
    // PEREZ has a payment order today. GOMEZ has a receipt today and an order from yesterday, so
    // neither one alone may count as an order of the day.
    crearComprobanteCaja(ComprobanteCajaPrueba(1).cliente(perez).asiento(12000000).fecha(Hoy()).usuario(5));
    crearComprobanteCaja(ComprobanteCajaPrueba(2).cliente(gomez).asiento(12000000).fecha(Hoy()).usuario(6));
    crearComprobanteCaja(ComprobanteCajaPrueba(1).cliente(gomez).asiento(12000000).fecha(Hoy().addDays(-1)).usuario(5));
    crearComprobanteCaja(ComprobanteCajaPrueba(3).usuario(99));   // un usuario que ya no está
    struct Caso {
        const char* nombre;
        QVariant cliente;
        qint64 asiento;
        bool esperado;
    };
    for (const Caso& c : std::vector<Caso>{{"ya tiene una orden de pago hoy", perez, 12000000, true},
                                           {"otro asiento", perez, 12000001, false},
                                           {"solo un recibo hoy", gomez, 12000000, false},
                                           {"sin parte", QVariant(), 12000000, false}}) {
        SCOPED_TRACE(c.nombre);
        clsCajas cajas;
        // The question is asked from a new record that has not been saved; client, entry and date
        // are read from its fields. The 15:00 shows that the day is compared and not the time.
        cajas.Agregar();
        cajas.SetCampos("ClienteId", c.cliente);
        cajas.SetCampos("AsientoId", c.asiento);
        cajas.SetCampos("Fecha", QDateTime(Hoy(), QTime(15, 0)));
        EXPECT_EQ(cajas.getmovimientosdiarios(), c.esperado);
    }

    for (const auto& [id, nombre] : std::vector<std::pair<int, QString>>{{5, "PEREZ"}, {6, "ALVAREZ"}, {7, "SIN MOVIMIENTOS"}})
        EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre) VALUES (?, ?)", {id, nombre}, S());
    Recordset u = clsCajas::GetUsuarios();
    QStringList filas;
    for (u.MoveFirst(); !u.Eof(); u.MoveNext())
        filas << u.Valor("usuarioid").toString() + QLatin1Char('-') + u.Valor("nombre").toString();
    // Ordered by name, and user 5 appears once despite having two documents. User 7 has no
    // movements and 99 has no row in Usuarios, so both are missing.
    EXPECT_EQ(filas, (QStringList{"6-ALVAREZ", "5-PEREZ"}));
}

// Needed for googletest to run the parameterised cases of this suite.
ERP_INSTANCIAR_MOTORES(BusquedasCajas);

} // namespace
