// La grabación del arqueo: asiento de cuatro renglones por caja, fila de ArqueoCaja, contadores y marcas.
#include "arqueo_prueba.h"
#include "core/base/Formato.h"

namespace {

// Saves cash counts through clsArqueo and reads the tables back to check what each one leaves
// behind. datos() takes the current balance from the model and derives withdrawal and difference
// from the counted amount, Grabar() writes, and asiento() turns the resulting entry into text that
// compares against literals. Since datos() reads the database, a test has to insert its movements
// before calling it. Entry numbers follow from prefix 1 and a counter at 12: the first is 1000012,
// the next 1000013.
class GrabarArqueo : public PruebaArqueo {
protected:
    /// Los datos de un arqueo de la caja 1 sobre las cifras de ahora: contado, cambio y el reparto
    /// sin segunda caja (todo a la caja 1).
    DatosArqueo datos(const Importe& contado, const Importe& cambio, qint64 planilla = 0) const {
        // Read at the moment of the call, because the difference is measured against it. With 100
        // in the box, contado 90 and cambio 20 give a withdrawal of 70 and a difference of -10.
        const SaldoArqueo s = modelo(planilla).CalcularSaldo(false);
        DatosArqueo d;
        d.usuarioId = 7;
        d.usuario = QStringLiteral("CAJERO");
        d.prefijo = QStringLiteral("1");
        // A turn planilla lends the arqueo its own number; without one it is 12, where the fixture
        // starts the NumPlanilla counter.
        d.nro = planilla > 0 ? planilla : 12;
        d.fecha = Hoy();
        d.planilla = planilla;
        d.caja = clsArqueo::LeerCuenta(QString::number(caja));
        d.diferencia = clsArqueo::LeerCuenta(QString::number(diferencia));
        d.retiro = clsArqueo::LeerCuenta(QString::number(tesoreria));
        d.totalCaja = contado;
        d.cambioCaja = cambio;
        d.retiroCaja = contado - cambio;
        d.retiro1 = d.retiroCaja;
        d.diferencia1 = contado - s.Saldo();
        d.inicial = s.inicial;
        d.ventas = s.ventas;
        d.cobros = s.cobros;
        d.pagos = s.pagos;
        d.saldo = s.Saldo();
        d.arqueo = contado;
        d.dif = d.diferencia1;
        d.piezas[10] = 2;
        return d;
    }
    /// Los renglones de un asiento: "codigo|nota|debe|haber|concepto".
    static QStringList asiento(qint64 nro, const QString& base = QString()) {
        // Ordering by AsientoId makes position meaningful: rows 2 and 4 share the box account, so
        // the code alone would not tell them apart.
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Codigo, NotaExplicativa, Debe, Haber, Concepto, NroPlanilla FROM Asientos "
                                                          "WHERE NroAsiento = ? ORDER BY AsientoId"),
                                           {nro}, false, base);
        return FilasTexto(r, {"Codigo", "NotaExplicativa", "Debe:N", "Haber:N", "Concepto", "NroPlanilla"});
    }
};

// Shortage: the box held 100, loses 70 to the withdrawal and 10 to the netting row, and keeps 20,
// the change. Surplus: 100 - 110 + 10 leaves 0. The last case fixes that the four rows are written
// even when all amounts are zero.
TEST_P(GrabarArqueo, FaltanteSobranteYCeroEscribenSusCuatroRenglones) {
    const QString concepto = QStringLiteral("ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025");
    struct Caso {
        const char* nombre;
        int contado, cambio;
        QStringList renglones;
    } casos[] = {
        {"faltante: debita la diferencia", 90, 20,
         {"01010110||70.00|0.00|", "01010101||0.00|70.00|", "05010105|DIFERENCIA DE CAJA|10.00|0.00|",
          "01010101|NETEO DE DIFERENCIA DE CAJA|0.00|10.00|"}},
        {"sobrante: acredita la diferencia", 110, 0,
         {"01010110||110.00|0.00|", "01010101||0.00|110.00|", "05010105|DIFERENCIA DE CAJA|0.00|10.00|",
          "01010101|NETEO DE DIFERENCIA DE CAJA|10.00|0.00|"}},
        {"todo en cero", 100, 100,
         {"01010110||0.00|0.00|", "01010101||0.00|0.00|", "05010105|DIFERENCIA DE CAJA|0.00|0.00|",
          "01010101|NETEO DE DIFERENCIA DE CAJA|0.00|0.00|"}},
    };
    qint64 nro = 1000012;
    for (Caso& c : casos) {
        // ArqueoCaja is emptied too, or the change of the previous case (20 after the first) would
        // enter the next balance as its initial amount. The counters are not reset, hence the
        // growing nro.
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM ArqueoCaja"));
        renglon(caja, 100, 0, 1000001);
        modelo().Grabar(datos(c.contado, c.cambio));
        // The table of cases omits what its rows have in common: the concept and the NroPlanilla,
        // 0 when there is no turn planilla.
        for (QString& r : c.renglones) r = r + concepto + QStringLiteral("|0");
        EXPECT_EQ(asiento(nro), c.renglones) << c.nombre;
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {nro}).toDouble(), 0.0)
            << c.nombre;
        ++nro;
    }
    // Three saves starting from 12 leave both counters at 15, the next free number.
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumAsiento")).toLongLong(), 15);
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumPlanilla")).toLongLong(), 15);
}

// Box rows enter whatever their prefix, so the balance is 100 - 30 = 70 and counting 60 gives -10.
// The apostrophe in the remark must reach the column unchanged.
TEST_P(GrabarArqueo, LaFilaLasMarcasYElIdDeSuAlta) {
    const qint64 propio = renglon(caja, 100, 0, 1000001);
    const qint64 ajeno = renglon(caja, 0, 30, 2000001);
    const qint64 bancoPropio = renglon(banco, 40, 0, 1000002);
    const qint64 bancoAjeno = renglon(banco, 40, 0, 2000002);
    const qint64 otraCuenta = renglon(caja2, 5, 0, 1000003);
    DatosArqueo d = datos(60, 10);
    d.observacion = QStringLiteral("O'Higgins");
    d.responsableId = 3;
    const qint64 id = modelo().Grabar(d);
    EXPECT_EQ(id, cuantos(QStringLiteral("SELECT MAX(arqueocajaid) FROM ArqueoCaja")));
    Recordset a = basConexiones::GetRs(QStringLiteral("SELECT * FROM ArqueoCaja WHERE arqueocajaid = ?"), {id});
    EXPECT_EQ(FilasTexto(a, {"Nro", "UsuarioId", "Fecha", "bill100", "ImpTotCaja:N", "ImpCambioCaja:N", "ImpRetiroCaja:N", "Inicial:N",
                             "Caja:N", "Cobro:N", "Pago:N", "Saldo:N", "Arqueo:N", "Diferencia:N", "Asiento", "Asiento2", "Observacion",
                             "ResponsableId"}),
              QStringList{"12|7|10/03/2025|2|60.00|10.00|50.00|0.00|100.00|0.00|-30.00|70.00|60.00|-10.00|1000012|0|O'Higgins|3"});
    // FilasTexto has already walked the recordset, so it goes back to the first row before single
    // fields are read.
    a.MoveFirst();
    EXPECT_EQ(Formato::FechaHora(a.Valor(QStringLiteral("FechaHora")).toDateTime()), "10/03/2025 18:30:05");
    EXPECT_TRUE(a.Valor(QStringLiteral("Anulado")).isNull());
    EXPECT_TRUE(a.Valor(QStringLiteral("Pendiente")).isNull());
    const auto marca = [](qint64 asientoId) {
        return ValorConsulta(QStringLiteral("SELECT COALESCE(ArqueoId, 0) FROM Asientos WHERE AsientoId = ?"), {asientoId}).toLongLong();
    };
    // The box account is covered for both prefixes, the bank account just for the user's own
    // prefix 1, and another box account not at all.
    EXPECT_EQ(marca(propio), id);
    EXPECT_EQ(marca(ajeno), id);
    EXPECT_EQ(marca(bancoPropio), id);
    EXPECT_EQ(marca(bancoAjeno), 0);
    EXPECT_EQ(marca(otraCuenta), 0);
    // Los renglones 2 y 4 del asiento (la caja) quedan cubiertos; el retiro y la diferencia no.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Codigo, COALESCE(ArqueoId, 0) AS A FROM Asientos WHERE NroAsiento = 1000012 "
                                                             "ORDER BY AsientoId")),
                         {"Codigo", "A"}),
              (QStringList{"01010110|0", QStringLiteral("01010101|%1").arg(id), "05010105|0", QStringLiteral("01010101|%1").arg(id)}));
    // El próximo arqueo arrastra lo contado menos el retiro: el cambio.
    EXPECT_EQ(modelo().CalcularSaldo(false).inicial.Texto(), "10.00");
}

// With a turn planilla the rows are chosen by NroPlanilla instead of prefix: the bank row numbered
// 2000001 is marked because it belongs to planilla 7, while a box row of planilla 8 stays free
// although its prefix is 1.
TEST_P(GrabarArqueo, PlanillaDeTurnoMarcaSusRenglonesYNoMueveElNumeroDeArqueo) {
    const qint64 dePlanilla = renglon(banco, 50, 0, 2000001, 0, 7);
    const qint64 deOtra = renglon(caja, 50, 0, 1000001, 0, 8);
    renglon(caja, 80, 0, 1000002, 0, 7);
    const qint64 id = modelo(7).Grabar(datos(80, 0, 7));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COALESCE(ArqueoId, 0) FROM Asientos WHERE AsientoId = ?"), {dePlanilla}).toLongLong(), id);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COALESCE(ArqueoId, 0) FROM Asientos WHERE AsientoId = ?"), {deOtra}).toLongLong(), 0);
    EXPECT_EQ(asiento(1000012).value(0), "01010110||80.00|0.00|ARQUEO CAJA (CAJERO) N° 7 - 10/03/2025|7");
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumAsiento")).toLongLong(), 13);
    // NumAsiento moves on to 13 since an entry was written, but NumPlanilla stays at 12: the
    // arqueo used the planilla's number and took none from the counter.
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumPlanilla")).toLongLong(), 12);
}

TEST_P(GrabarArqueo, SegundaCajaEnLaMismaTransaccion) {
    segundaCaja();
    const qint64 segundo = renglon(caja, 30, 0, 1000005, 0, 0, QStringLiteral("caja2"));
    DatosArqueo d = datos(100, 0);
    // Replaces the split made by datos(), which gives everything to box 1. The parts must still
    // add up to the withdrawal: 70 + 30 = 100.
    d.retiro1 = 70;
    d.diferencia1 = 0;
    d.retiro2 = 30;
    d.diferencia2 = -2;
    clsArqueo dos = modelo(0, QStringLiteral("caja2"));
    // Base2 receives the second entry and Sistemas2 supplies its number: the counter there is at
    // 40, which with prefix 1 gives 1000040 and leaves 41.
    dos.Sistemas2 = QStringLiteral("seg2");
    const qint64 id = dos.Grabar(d);
    EXPECT_EQ(asiento(1000040, QStringLiteral("caja2")),
              (QStringList{"01010110||30.00|0.00|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025|0", "01010101||0.00|30.00|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025|0",
                           "05010105|DIFERENCIA DE CAJA|2.00|0.00|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025|0",
                           "01010101|NETEO DE DIFERENCIA DE CAJA|0.00|2.00|ARQUEO CAJA (CAJERO) N° 12 - 10/03/2025|0"}));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT Asiento2 FROM ArqueoCaja WHERE arqueocajaid = ?"), {id}), 1000040);
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT ArqueoId FROM Asientos WHERE AsientoId = ?"), {segundo}, false, QStringLiteral("caja2"))
                  .Valor(0)
                  .toLongLong(),
              id);
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT NumAsiento FROM numeros WHERE coduse = 7"), {}, false, QStringLiteral("seg2"))
                  .Valor(0)
                  .toLongLong(),
              41);

    // Una falla después de los renglones de la segunda caja no deja nada de este arqueo.
    RechazarEnBase(bases().Cadena(), QStringLiteral("INSERT"), QStringLiteral("ArqueoCaja"), QStringLiteral("1 = 1"));
    const qint64 renglones = cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos"));
    EXPECT_NE(NumeroDeError([&] { dos.Grabar(datos(100, 0)); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), renglones);
    // Five are the movement inserted above plus the four rows of the first, successful arqueo.
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM Asientos"), {}, false, QStringLiteral("caja2")).Valor(0).toLongLong(), 5);
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumAsiento")).toLongLong(), 13);
}

ERP_INSTANCIAR_MOTORES(GrabarArqueo);

} // namespace
