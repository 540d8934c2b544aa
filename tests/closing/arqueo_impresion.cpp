// La hoja del arqueo (585) y el detalle de sus movimientos (952).
#include "arqueo_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "PadronPrueba.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/GrabadorReportes.h"
#include "reports/PaginasReporte.h"
#include "reports/VisorPaginas.h"

namespace {

// Checks what clsFacturador prints for a saved arqueo: sheet 585, movement detail 952 and, with an
// option on, summary 973 by planillas. SetUp saves one arqueo through the model, and each test
// asks for it again by user, number and date. Some tests catch the report requests with
// GrabadorReportes and inspect their fields; others let the preview open or export the real
// designs. The answer to the question about the detail has to be queued before the call that
// prints, because the dialog appears inside it.
class ImpresionArqueo : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, apellidonombre, Deshabilitado) "
                                                      "VALUES (7, 'CAJERO', 'GOMEZ, ANA', 0)"),
                                       {}, S());
        Sistema().AbrirRs();
        // Un arqueo: 100 de ventas, 30 de un pago ajeno, 80 contados (2 × 20, 4 × 10), 10 de cambio.
        renglon(caja, 100, 0, 1000001, 0, 0, QString(), QStringLiteral("FC A 1"));
        renglon(caja, 0, 30, 2000001, 0, 0, QString(), QStringLiteral("OP 4"));
        renglon(banco, 25, 0, 1000002, 0, 0, QString(), QStringLiteral("TRANSF"));
        // Filled by hand so that the figures are fixed: saldo 100 - 30 = 70, counted 80, hence a
        // surplus of 10, and 80 - 10 of change = 70 withdrawn.
        DatosArqueo d;
        d.usuarioId = 7;
        d.usuario = QStringLiteral("CAJERO");
        d.prefijo = QStringLiteral("1");
        d.nro = 12;
        d.fecha = Hoy();
        d.caja = clsArqueo::LeerCuenta(QString::number(caja));
        d.diferencia = clsArqueo::LeerCuenta(QString::number(diferencia));
        d.retiro = clsArqueo::LeerCuenta(QString::number(tesoreria));
        d.piezas[8] = 2;
        d.piezas[7] = 4;
        d.totalCaja = 80;
        d.cambioCaja = 10;
        d.retiroCaja = 70;
        d.retiro1 = 70;
        d.diferencia1 = 10;
        d.ventas = 100;
        d.pagos = -30;
        d.saldo = 70;
        d.arqueo = 80;
        d.dif = 10;
        d.observacion = QStringLiteral("SIN NOVEDAD");
        arqueoId = modelo().Grabar(d);
        // Un quinto renglón del mismo asiento no entra en la hoja.
        renglon(banco, 1, 1, 1000012);
        // renglon() dates its rows 09/03. Putting the whole entry on 10/03 means the fifth row
        // cannot be left out merely for its date.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Asientos SET Fecha = ? WHERE NroAsiento = 1000012"),
                                       {QDateTime(Hoy(), QTime(0, 0))});
    }
    qint64 arqueoId = 0;
};

// The surplus of 10 appears as a credit on row 3, the difference account, and as a debit on row 4,
// the box. Answering yes yields two requests, the sheet first and the detail second.
TEST_P(ImpresionArqueo, HojaYDetalleConSusCampos) {
    GrabadorReportes::Guardia g;
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
    ASSERT_EQ(g->Pedidos.size(), 2u);
    const PedidoReporte& hoja = g->Pedidos[0];
    EXPECT_EQ(hoja.Numero, 585);
    EXPECT_TRUE(hoja.Preview);
    EXPECT_EQ(hoja.Valor("cta1_585")->toString(), "01010110 - TESORERIA");
    EXPECT_EQ(hoja.Valor("debe1_585")->toString(), "70.00");
    EXPECT_EQ(hoja.Valor("cta3_585")->toString(), "05010105 - DIFERENCIAS DE CAJA (DIFERENCIA DE CAJA)");
    EXPECT_EQ(hoja.Valor("haber3_585")->toString(), "10.00");
    EXPECT_EQ(hoja.Valor("debet4_585")->toString(), "10.00");
    EXPECT_FALSE(hoja.Valor("cta5_585").has_value());
    EXPECT_FALSE(hoja.Valor("deben1_585").has_value());
    EXPECT_EQ(hoja.Valor("nomuser_585")->toString(), "ARQUEO DE CAJA DE: GOMEZ, ANA");
    EXPECT_EQ(hoja.Valor("user_585")->toString(), "USUARIO: CAJERO");
    Recordset fila = hoja.Filas;
    fila.MoveFirst();
    EXPECT_EQ(fila.Valor(QStringLiteral("estado")).toString(), "PENDIENTE");
    // Total of the pieces counted in SetUp: 2 × 20 + 4 × 10 = 80.
    EXPECT_EQ(Importe::Desde(fila.Valor(QStringLiteral("TotMonBill"))).Texto(), "80.00");
    const PedidoReporte& detalle = g->Pedidos[1];
    EXPECT_EQ(detalle.Numero, 952);
    EXPECT_EQ(detalle.Valor("lbl1_952")->toString(), "DETALLE DE ARQUEO NRO: 12");
    // The cash lines add up to what stays in the box: 0 + 100 - 30 - 70 + 10 = 10, the change. The
    // bank movement goes apart under OTROS COBROS with the account name as its note. The extra
    // bank row of SetUp is absent: it was inserted after Grabar and carries no ArqueoId.
    EXPECT_EQ(FilasTexto(detalle.Filas, {"FORMA", "CONCEPTO", "NOTAEXPL", "IMPORTE:N"}),
              (QStringList{"EFECTIVO|SALDO INICIAL||0.00", "EFECTIVO|FC A 1||100.00", "EFECTIVO|OP 4||-30.00",
                           "EFECTIVO|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025||-70.00",
                           "EFECTIVO|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025|NETEO DE DIFERENCIA DE CAJA|10.00",
                           "OTROS COBROS|TRANSF|BANCO NACION|25.00"}));

    // Sin el arqueo pedido: el aviso; sin detalle, solo la hoja.
    g->Pedidos.clear();
    dialogos().Limpiar();
    clsFacturador().Imprimir_Arqueo2(7, 13, Hoy());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se encuentran datos"});
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
    ASSERT_EQ(g->Pedidos.size(), 1u);
}

TEST_P(ImpresionArqueo, ElDetalleSeImprimeDespuesDeLaHojaMostrada) {
    // Con el servidor de reportes de verdad: la vista previa de la hoja recorre sus filas; el
    // detalle que se pide después sale igual (antes leía la fila del arqueo ya recorrida: 3021).
    QStringList vistas;
    // A std::function, since the lambda has to name itself. It registers itself again before
    // closing the window, so that the second preview, opened after the first one ends, is also
    // caught and closed instead of waiting for a user.
    std::function<void(FrmVistaPrevia&)> cerrar = [&vistas, &cerrar](FrmVistaPrevia& v) {
        const auto* doc = v.Visor()->Documento();
        // A preview without pages still adds an empty text: the count then shows that the window
        // opened and the content checks show what was missing.
        vistas << (doc && doc->Cantidad() > 0 ? doc->TextoPagina(0) : QString());
        PantallaPrueba::AlAbrir<FrmVistaPrevia>(cerrar);
        v.reject();
    };
    PantallaPrueba::AlAbrir<FrmVistaPrevia>(cerrar);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_NO_THROW(clsFacturador().Imprimir_Arqueo2(7, 12, Hoy()));
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_TRUE(vistas[1].contains(QStringLiteral("DETALLE DE ARQUEO NRO: 12"))) << vistas[1].toStdString();
    EXPECT_TRUE(vistas[1].contains(QStringLiteral("FC A 1"))) << vistas[1].toStdString();
}

TEST_P(ImpresionArqueo, LosDisenosExportados) {
    auto esperado = [](int n) { return PruebaReportes::TextoEsperado(QStringLiteral("tests/closing/esperados/%1.txt").arg(n)); };
    // Copied out so that the requests outlive the recorder: the export below runs once the guard
    // is gone.
    std::vector<PedidoReporte> pedidos;
    {
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
        pedidos = g->Pedidos;
    }
    ASSERT_EQ(pedidos.size(), 2u);
    for (const PedidoReporte& p : pedidos) {
        SCOPED_TRACE(p.Numero);
        Recordset filas = p.Filas;
        // The rows may have been left at any position, so the export starts from the first.
        filas.MoveFirst();
        EXPECT_EQ(ExportadoTxt(carpeta(), p.Numero, filas, p.Valores), esperado(p.Numero));
    }
}

// Starts without item 31, the user's box account: the detail is replaced by a notice, yet sheet
// and summary still come out. Later the account is restored and the summary switched off to look
// at the other collections.
TEST_P(ImpresionArqueo, SinCuentaDeCajaOtrosCobrosYResumenPorPlanillas) {
    // El resumen por planillas de turno: la planilla del número del arqueo, su responsable y dos efectivos.
    Opciones::Activar(QStringLiteral("instResumenArqueoPlanillas"));
    const qint64 vendedor = crearVendedor(QStringLiteral("LOPEZ"), 1);
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE ArqueoCaja SET ResponsableId = ? WHERE arqueocajaid = ?"), {vendedor, arqueoId});
    // The number 12 links this planilla to the arqueo, which has the same Nro.
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO es_planillas (nroplanilla, nombre, fechaini, fechafin) VALUES (12, 'TURNO', ?, ?)"),
                                   {QDateTime(Hoy(), QTime(0, 0)), QDateTime(Hoy().addDays(1), QTime(0, 0))});
    // Two cash amounts for one arqueo must give two lines in the summary, each repeating number,
    // user and responsible person.
    for (const char* efectivo : {"120.50", "80"})
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO arqueocajaresumen (arqueocajaid, efectivo) VALUES (?, ?)"),
                                       {arqueoId, QString::fromLatin1(efectivo)});
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM configuser WHERE usuarioid = 7 AND item = 31"), {}, S());
    Recordset resumen973;
    {
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
        EXPECT_EQ(dialogos().Textos().last(), "El usuario no tiene cuenta de caja asignada");
        ASSERT_EQ(g->Pedidos.size(), 2u) << "la hoja y el resumen, sin detalle";
        EXPECT_EQ(g->Pedidos[0].Numero, 585);
        const PedidoReporte& resumen = g->Pedidos[1];
        EXPECT_EQ(resumen.Numero, 973);
        EXPECT_EQ(FilasTexto(resumen.Filas, {"Nro", "apellidonombre", "nombre_ven", "efectivo:N"}),
                  (QStringList{"12|GOMEZ, ANA|LOPEZ|120.50", "12|GOMEZ, ANA|LOPEZ|80.00"}));
        resumen973 = resumen.Filas;
        // No al detalle: el resumen igual.
        g->Pedidos.clear();
        dialogos().ResponderMensaje(Dialogos::RespNo);
        clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(g->Pedidos[1].Numero, 973);
    }
    resumen973.MoveFirst();
    EXPECT_EQ(ExportadoTxt(carpeta(), 973, resumen973, {}), PruebaReportes::TextoEsperado(QStringLiteral("tests/closing/esperados/973.txt")));
    // Con asiento de la segunda caja, los otros cobros son los de asientos que empiezan como el suyo.
    opcion(31, QString::number(caja));
    // With the summary off, the second request of each turn below is the detail.
    Opciones::Apagar(QStringLiteral("instResumenArqueoPlanillas"));
    // The ArqueoId is given by hand because Grabar does not mark bank rows of another prefix, and
    // this one is 2000003.
    renglon(banco, 40, 0, 2000003, arqueoId, 0, QString(), QStringLiteral("DEPOSITO"));
    // Asiento2 = 0 filters nothing, so both collections appear. 2000007 starts with 2 and keeps
    // DEPOSITO (2000003); 1000020 starts with 1 and keeps TRANSF (1000002).
    for (const auto& [asiento2, cobros] : std::vector<std::pair<qint64, QStringList>>{
             {0, {"TRANSF|25.00", "DEPOSITO|40.00"}}, {2000007, {"DEPOSITO|40.00"}}, {1000020, {"TRANSF|25.00"}}}) {
        SCOPED_TRACE(asiento2);
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE ArqueoCaja SET Asiento2 = ? WHERE arqueocajaid = ?"), {asiento2, arqueoId});
        // A recorder per turn, so that the expected two requests are those of this turn alone.
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsFacturador().Imprimir_Arqueo2(7, 12, Hoy());
        ASSERT_EQ(g->Pedidos.size(), 2u);
        QStringList otros;
        Recordset d = g->Pedidos[1].Filas;
        for (d.MoveFirst(); !d.Eof(); d.MoveNext())
            if (d.Valor(QStringLiteral("FORMA")).toString().trimmed() == QLatin1String("OTROS COBROS"))
                otros << d.Valor(QStringLiteral("CONCEPTO")).toString().trimmed() + "|" + Importe::Desde(d.Valor(QStringLiteral("IMPORTE"))).Texto(2);
        EXPECT_EQ(otros, cobros);
    }
}

// TEST_P only defines the cases; without this instantiation of the suite none of them would run.
ERP_INSTANCIAR_MOTORES(ImpresionArqueo);

} // namespace
