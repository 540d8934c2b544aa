// La cuenta de kilos de los contratos: los totales del contrato (ActualizarKilos), el renglón de
// entrega que escribe la grabación de una carta de porte dentro de su transacción y la fila de la
// clase.
#include "cereales_prueba.h"
#include "ProcesoHijo.h"
#include "core/base/ErrorErp.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "grain/clsCtaCteProductor.h"
#include <QRegularExpression>
#include <QSet>

using namespace PantallaPrueba;

namespace {

// Checks how the kilos of a contract are totalled and how a delivery row is written together with
// its waybill. The tests create contracts and movements, call clsCtaCteKg and read the tables back
// with plain queries, so what they compare is what was stored. Writing a delivery needs an open
// transaction; recalculating the totals is a separate call made on the contract. Other tests make
// the database reject a row, run two programs at once, and go through the lookup and search
// methods of the class.
class CuentaKilos : public PruebaCartasPorte {
protected:
    // Creates the buyer on first use and keeps its id, with 0 meaning not created yet. The
    // contracts of one test therefore share one client row, however many times this is called.
    qint64 Comprador() {
        if (comprador_ == 0) comprador_ = crearCliente(ClientePrueba("ACEITERA DEL PARANA").nro(21));
        return comprador_;
    }
    // Reads the stored totals of one contract as a single text joined by bars, in the order used
    // by the cases below. If the contract does not exist, value(0) gives an empty string, so the
    // comparison fails without reading out of range.
    static QString Totales(qint64 contrato) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT KgEntregadosConf, KgFijados, KgAmpliados, KgAnulados, LibreCpoExtranos, "
                                                          "SaldoContrato, SaldoFijar FROM Contratos WHERE ContratoId = ?"),
                                           {contrato});
        return FilasTexto(r, {"KgEntregadosConf:N", "KgFijados:N", "KgAmpliados:N", "KgAnulados:N", "LibreCpoExtranos:N",
                              "SaldoContrato:N", "SaldoFijar:N"})
            .value(0);
    }
    qint64 comprador_ = 0;
};

TEST_P(CuentaKilos, ActualizarKilosRecalculaLosCincoTotalesYLosDosSaldos) {
    const QDate d(2024, 3, 4);
    crearTipoMovimiento(7, "LIBRE CPOS. EXTRAÑOS");
    crearTipoMovimiento(8, "LIQUIDACION PRIMARIA");
    struct Caso {
        const char* que;
        // A QVariant, so that a case can leave the agreed kilos null, which is not the same as
        // storing 0.
        QVariant pactados;
        // Plain function pointers, which lambdas without captures convert to. They receive the
        // contract because its id is only known once the loop has created it.
        std::vector<MovimientoKgPrueba (*)(qint64, QDate)> renglones;
        const char* totales;   // entregados|fijados|ampliados|anulados|libre|saldo contrato|saldo a fijar
    };
    // Contract balance is agreed less delivered; balance to fix is agreed less fixed less extended
    // plus annulled. "entregas y ventas": 30000 + 29500 = 59500 delivered, 100000 - 59500 = 40500,
    // and 100000 - 40000 = 60000. The delivery with a broker's voucher counts as delivered and as
    // annulled too: 50000 - 30000 = 20000, but 50000 + 30000 = 80000 left to fix. Null agreed
    // kilos count as 0, and neither balance stops at zero.
    const Caso casos[] = {
        {"sin renglones", 100000, {}, "0.00|0.00|0.00|0.00|0.00|100000.00|100000.00"},
        {"sin renglones ni pactados", QVariant(), {}, "0.00|0.00|0.00|0.00|0.00|0.00|0.00"},
        {"entregas y ventas",
         100000,
         {[](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).entrega(30000, 1, 10); },
          [](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).entrega(29500, 1, 11); },
          [](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).venta(40000); }},
         "59500.00|40000.00|0.00|0.00|0.00|40500.00|60000.00"},
        {"una entrega con comprobante de corredor cuenta como entregada",
         50000,
         {[](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).entrega(30000, 1, 12).comprobante(8, f, 3, 1); }},
         "30000.00|0.00|0.00|30000.00|0.00|20000.00|80000.00"},
        {"una venta con comprobante de corredor amplía, no fija",
         50000,
         {[](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).venta(5000).comprobante(8, f, 3, 2); }},
         "0.00|0.00|5000.00|0.00|0.00|50000.00|45000.00"},
        {"los kilos de la clase 7 son libres de cuerpos extraños",
         50000,
         {[](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).comprobante(7, f, 3, 3).liquidacion(1200, QVariant(), QVariant()); }},
         "0.00|0.00|0.00|0.00|1200.00|50000.00|50000.00"},
        {"más fijado que pactado deja el saldo a fijar negativo",
         10000,
         {[](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).venta(15000); },
          [](qint64 c, QDate f) { return MovimientoKgPrueba(c, f).entrega(12000, 1, 13); }},
         "12000.00|15000.00|0.00|0.00|0.00|-2000.00|-5000.00"},
    };
    clsCtaCteKg kg;
    int n = 0;
    for (const Caso& k : casos) {
        // Lo que tenía el contrato se reemplaza.
        const qint64 c = crearContrato(ContratoPrueba(QStringLiteral("C-%1").arg(++n), Comprador(), 2).pactados(k.pactados)
                                           .columna("KgFijados", 999).columna("SaldoContrato", 999));
        for (auto r : k.renglones) crearMovimientoKg(r(c, d));
        // KgFijados and SaldoContrato start at 999, so a calculation that added to the stored
        // figure, or skipped a total with no rows, would show up even in the case without
        // movements.
        kg.ActualizarKilos(c);
        EXPECT_EQ(Totales(c), QString::fromLatin1(k.totales)) << k.que;
    }
    // Un contrato que no existe no cambia nada ni es un error.
    const QString antes = FilasTexto(basConexiones::GetRs("SELECT ContratoId, SaldoFijar FROM Contratos ORDER BY ContratoId"),
                                     {"ContratoId", "SaldoFijar:N"}).join(';');
    // NumeroDeError gives 0 when the call raises nothing; the snapshot taken before then proves
    // that no other contract was touched.
    EXPECT_EQ(NumeroDeError([&] { kg.ActualizarKilos(987654); }), 0);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT ContratoId, SaldoFijar FROM Contratos ORDER BY ContratoId"),
                         {"ContratoId", "SaldoFijar:N"}).join(';'),
              antes);
}

// Covers GrabarEntrega alone: first refused without a transaction, then two rows in one
// transaction, each returning its own key.
TEST_P(CuentaKilos, LaEntregaSeGrabaEnLaTransaccionDeLaCartaYDevuelveSuClave) {
    const qint64 c = crearContrato(ContratoPrueba("C-1", Comprador(), 2).pactados(100000));
    clsCtaCteKg kg;
    // Sin la transacción de la carta no escribe nada.
    QString descripcion;
    EXPECT_NE(NumeroDeError([&] { kg.GrabarEntrega({c, QDate(2024, 3, 4), 1, 345, Importe(30000), 77}); }, nullptr, &descripcion), 0);
    EXPECT_TRUE(descripcion.contains("transacción de la carta de porte")) << descripcion.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg").toInt(), 0);

    // From here the same call is accepted. Both deliveries are committed together, and they are
    // read back only after the commit.
    basConexiones::Transaccion t;
    const qint64 primera = kg.GrabarEntrega({c, QDate(2024, 3, 4), 1, 345, Importe(30000), 77});
    const qint64 segunda = kg.GrabarEntrega({c, QDate(2024, 3, 5), 1, 346, Importe::DesdeTexto("29500.5"), 78});
    t.Commit();
    EXPECT_NE(primera, segunda);
    // The kilos go to Debe, and the last value passed, 77, is stored as CartaPorteId. ComprobSecId
    // stays empty, which is the gap between 77 and the final 0.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT * FROM CtaCteKg WHERE CtaCteKgId = ?", {primera}),
                         {"ContratoId", "FMovimiento", "TipoMovimientoId", "Prefijo", "Nro", "Debe:N", "Haber:N", "confirmado",
                          "CartaPorteId", "ComprobSecId", "borrado"}),
              QStringList{QString::number(c) + "|04/03/2024|1|1|345|30000.00|0.00|0|77||0"});
    EXPECT_EQ(ValorConsulta("SELECT CartaPorteId FROM CtaCteKg WHERE CtaCteKgId = ?", {segunda}).toInt(), 78);
    kg.ActualizarKilos(c);
    // 30000 + 29500.5 = 59500.50 delivered, so 100000 - 59500.50 = 40499.50 remain. There is no
    // sale, so the balance to fix is still the whole 100000.
    EXPECT_EQ(Totales(c), "59500.50|0.00|0.00|0.00|0.00|40499.50|100000.00");
}

// La grabación de una carta: la carta primero, después sus movimientos, todo en una transacción.
void GrabarCartaConMovimientos(qint64 contrato, qint64 productor, qint64 nro) {
    basConexiones::Transaccion t;
    // The condition is never true: the query brings only the columns, to have an empty recordset
    // where AddNew can put the new row.
    Recordset cp = basConexiones::GetRsT(QStringLiteral("SELECT * FROM CartasPorte WHERE 1 = 0"));
    cp.AddNew();
    cp.Fields("TipoCartaPorte").SetValue(2);
    cp.Fields("Prefijo").SetValue(1);
    cp.Fields("Nro").SetValue(nro);
    cp.Fields("borrado").SetValue(0);
    cp.UpdateBatch();
    // The key is read after UpdateBatch, once the row has been inserted. Both movements below need
    // it, which is why the waybill has to go first.
    const qint64 id = cp.Valor("CartaPorteId").toLongLong();
    clsCtaCteKg().GrabarEntrega({contrato, QDate(2024, 3, 4), 1, nro, Importe(30000), id});
    clsCtaCteProductor().GrabarMovimiento({productor, 1, nro, QDate(2024, 3, 4), Importe(44000), Importe(14000), Importe(30000),
                                           Importe(), Importe(30000), id});
    // Reached only if neither movement raised an error. Otherwise t is destroyed without a commit
    // and the waybill goes with it.
    t.Commit();
}

// A good waybill, number 100, is stored first, so that every later count of 1 means that it
// survived and that nothing else was added.
TEST_P(CuentaKilos, UnMovimientoQueFallaDeshaceLaCartaYNoTocaLoGrabadoAntes) {
    const qint64 c = crearContrato(ContratoPrueba("C-1", Comprador(), 2));
    const qint64 productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    GrabarCartaConMovimientos(c, productor, 100);
    // Makes the database itself refuse the delivery row of contract 999. The failure thus comes
    // after the waybill has been inserted, which is the moment that matters here.
    RechazarEnBase(bases().Cadena(), "INSERT", "CtaCteKg", "NEW.ContratoId = 999");

    QString origen;
    EXPECT_NE(NumeroDeError([&] { GrabarCartaConMovimientos(999, productor, 101); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsCtaCteKg.GrabarEntrega")) << origen.toStdString();
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Nro FROM CartasPorte ORDER BY Nro"), {"Nro"}), QStringList{"100"});
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg").toInt(), 1);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteProductores").toInt(), 1);

    // Aunque quien graba pase por alto la falla, la transacción ya no graba nada.
    {
        basConexiones::Transaccion t;
        basConexiones::Ejecutar("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado) VALUES (2, 1, 102, 0)");
        // The error is swallowed on purpose, as a careless caller would do. The commit below must
        // still fail, or waybill 102 would remain without its delivery.
        try {
            clsCtaCteKg().GrabarEntrega({999, QDate(2024, 3, 4), 1, 102, Importe(30000), 0});
        } catch (const ErrorErp&) {
        }
        EXPECT_NE(NumeroDeError([&] { t.Commit(); }), 0);
    }
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CartasPorte").toInt(), 1);
    EXPECT_FALSE(basConexiones::HayTransaccion());

    // Lo muestra quien grabó, ya sin la transacción: un error de negocio como "Error al Grabar".
    dialogos().Limpiar();
    // Called with no transaction open; enTransaccion, checked below, records whether the message
    // was shown inside one.
    basCartasPorte::MostrarErrorGrabar(ErrorErp::Negocio("El contrato de la carta de porte no existe", "ContratoId"),
                                       "clsCartasPorte.Grabar");
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    const auto& m = dialogos().Mostrados().front();
    EXPECT_EQ(m.texto, "El contrato de la carta de porte no existe");
    EXPECT_EQ(m.titulo, "Error al Grabar");
    EXPECT_EQ(m.codigo & 16, 16);
    EXPECT_FALSE(m.enTransaccion);
}

// Each child process inserts 25 rows for its own contract and prints one line per row. A key
// obtained by asking for the last one in the table could belong to the other process, and the
// check of contract and kilos would catch it.
TEST_P(CuentaKilos, DosProgramasQueGrabanALaVezRecibenLaClaveDeSuPropioRenglon) {
    const qint64 c1 = crearContrato(ContratoPrueba("C-1", Comprador(), 2));
    const qint64 c2 = crearContrato(ContratoPrueba("C-2", Comprador(), 2));
    constexpr int veces = 25;
    // Both are started before waiting for either one, so that their inserts can overlap.
    std::unique_ptr<QProcess> hijos[] = {
        LanzarHijo({QStringLiteral("cereales"), bases().Cadena(), QString::number(veces), QString::number(c1)}),
        LanzarHijo({QStringLiteral("cereales"), bases().Cadena(), QString::number(veces), QString::number(c2)})};
    QSet<qint64> todas;
    for (int h = 0; h < 2; ++h) {
        ASSERT_TRUE(hijos[h]->waitForFinished(120000));
        ASSERT_EQ(hijos[h]->exitCode(), 0) << hijos[h]->readAllStandardError().toStdString();
        const QStringList claves = QString::fromUtf8(hijos[h]->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(claves.size(), veces);
        int i = 0;
        for (const QString& l : claves) {
            // The key is what follows the first space of the line. Since i has gone up by the time
            // of the check, the third line must point to a row of 3000.00 kilos.
            const qint64 id = l.section(' ', 1).toLongLong();
            todas.insert(id);
            ++i;
            // La clave es la del renglón que grabó ese programa: su contrato y sus kilos.
            EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT ContratoId, Debe FROM CtaCteKg WHERE CtaCteKgId = ?", {id}),
                                 {"ContratoId", "Debe:N"}),
                      QStringList{QStringLiteral("%1|%2.00").arg(h == 0 ? c1 : c2).arg(1000 * i)});
        }
    }
    // 50 different keys in the set and 50 rows in the table: no key was given twice and no row was
    // lost.
    EXPECT_EQ(todas.size(), 2 * veces);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg").toInt(), 2 * veces);
}

TEST_P(CuentaKilos, LaFilaEsLaDeLaPlantillaYLaBusquedaEsLaDeCamiones) {
    clsCtaCteKg kg;
    EXPECT_EQ(kg.ModuloName(), "clsCtaCteKg");
    EXPECT_EQ(kg.TablaName(), "CtaCteKg");
    EXPECT_TRUE(kg.rsEOF());
    EXPECT_FALSE(kg.GetByKey(12345));
    EXPECT_EQ(kg.GetStructure().RecordCount(), 0);
    EXPECT_TRUE(kg.Campos("Debe").isNull());
    EXPECT_EQ(kg.campoid().toLower(), "ctactekgid");
    EXPECT_EQ(kg.CampoNombre().toLower(), "contratoid");

    const qint64 c = crearContrato(ContratoPrueba("C-1", Comprador(), 2));
    const qint64 id = crearMovimientoKg(MovimientoKgPrueba(c, QDate(2024, 3, 4)).entrega(30000, 1, 345));
    // The same object answered true while the table was empty. Now it answers false with no key
    // loaded yet.
    EXPECT_FALSE(kg.rsEOF());
    ASSERT_TRUE(kg.GetByKey(id));
    EXPECT_EQ(Importe::Desde(kg.Campos("Debe")), Importe(30000));
    // Deleting marks the row and leaves it in the table, so the query below can still find it.
    kg.Borrar(id);
    EXPECT_EQ(ValorConsulta("SELECT borrado FROM CtaCteKg WHERE CtaCteKgId = ?", {id}).toInt(), 1);

    // La búsqueda es la de los camiones de las partes; el id elegido va a GetByKey.
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    crearCamion(CamionPrueba(t, "AE512RT").acoplado("AE513RT").chofer("SOSA RAMON"));
    const BusquedaVista v = ContestarBusqueda(1, [&] { kg.Find(&txt1, &txt2, QString()); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.titulo, "Camiones");
    // mid(1) leaves out the first column heading, which this test does not check.
    EXPECT_EQ(v.titulos.mid(1), (QStringList{"Camion", "Acoplado", "Chofer"}));
    EXPECT_EQ(txt2.text(), "AE512RT");
}

} // namespace

ERP_INSTANCIAR_MOTORES(CuentaKilos);
