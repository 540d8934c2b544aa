// La cuenta de granos de los productores: la regla del saldo (SaldoProductores), los renglones que
// escribe la grabación de una carta, las búsquedas de productores y las listas de los combos.
#include "cereales_prueba.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "grain/SaldoProductores.h"
#include "grain/clsCtaCteKg.h"
#include "grain/clsCtaCteProductor.h"

using namespace PantallaPrueba;

namespace {

// Tests the rule that turns the rows of the producers' grain account into a balance, and the
// writing and searching done by clsCtaCteProductor. The tests load movements tied to a source
// document (waybill, deposit certificate, RT, boleto or transfer), and SaldoProductores adds Debe
// less Haber, taking species and harvest from that source. The selections are built by chaining
// filters and give a result only when Leer or LeerFilas is called. The writing test needs an open
// transaction before the first row and a commit before reading it back.
class CuentaProductores : public PruebaCartasPorte {
protected:
    static qint64 Carta(int especie, const QString& cosecha) {
        // The counter is static and is not reset between tests, so no two waybills made here share
        // a number.
        static qint64 nro = 0;
        return crearCartaPorte(CartaPortePrueba(1, ++nro).especie(especie).columna("Cosecha", cosecha));
    }
};

TEST_P(CuentaProductores, ElSaldoSumaLosRenglonesPorLaEspecieYLaCosechaDeSuOrigen) {
    const qint64 p = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    const qint64 q = crearCliente(ClientePrueba("FERNANDEZ MARIA").nro(2));
    const qint64 r = crearCliente(ClientePrueba("PEREZ ROBERTO").nro(5));
    const QString c24 = QStringLiteral("2023/2024"), c23 = QStringLiteral("2022/2023");
    // The day comes before the month, which is March unless given, so that most calls need a
    // single date argument.
    const auto mov = [](qint64 quien, int clase, qint64 origen, int dia, int mes = 3) {
        return MovimientoProductorPrueba(quien, clase, origen, QDate(2024, mes, dia));
    };
    crearMovimientoProductor(mov(p, 1, Carta(2, c24), 1).debe(30000));
    // The same type of row as the previous one but with a secondary number: counting it would
    // raise all the balances of p for this harvest by 5,000.
    crearMovimientoProductor(mov(p, 1, Carta(2, c24), 2).debe(5000).nroSec(77));              // con número secundario: no cuenta
    crearMovimientoProductor(mov(p, 2, crearCertificadoDeposito(2, c24, p), 5).debe(10000));
    // One RT gives two rows with the parties exchanged: 8,000 in the Haber of p and 8,000 in the
    // Debe of q. Each balance must take only the row of its own producer.
    const qint64 rt = crearRT(2, c24, p, q);
    crearMovimientoProductor(mov(p, 3, rt, 10).haber(8000).contraparte(q));                  // transfiere: su Haber
    crearMovimientoProductor(mov(q, 3, rt, 10).debe(8000).contraparte(p));                   // recibe: su Debe
    crearMovimientoProductor(mov(p, 105, crearBoleto(2, c24, p), 12).haber(12000));
    crearMovimientoProductor(mov(p, 106, crearBoleto(2, c24, p), 12).haber(3000).nroSec(9)); // no cuenta
    crearMovimientoProductor(mov(p, 1, Carta(3, c24), 4).debe(20000));                       // otra especie
    // Dated 1 February 2024. It enters the balance for all harvests, 27,000, and not the one for
    // 2023/2024, 20,000.
    crearMovimientoProductor(mov(p, 1, Carta(2, c23), 1, 2).debe(7000));                     // otra cosecha
    // Neither Debe nor Haber is loaded: the row must add zero and not turn the whole sum into
    // null.
    crearMovimientoProductor(mov(p, 1, Carta(2, c24), 6));                                   // sin Debe ni Haber
    // No boleto has this id, so there is nowhere to take the species and harvest from and the
    // 1,000 are left out of the balance.
    crearMovimientoProductor(mov(p, 105, 987654, 7).haber(1000));                            // sin origen
    // The two rows of this producer have a secondary number. Read alone, the balance is 0.00;
    // grouped by producer, there is no row for it.
    crearMovimientoProductor(mov(r, 1, Carta(2, c24), 3).debe(4000).nroSec(1));
    crearMovimientoProductor(mov(r, 105, crearBoleto(2, c24, r), 3).haber(4000).nroSec(2));

    struct Caso {
        const char* que;
        SaldoProductores seleccion;
        const char* saldo;
    };
    const QDate hoy(2024, 3, 15);
    // For p and harvest 2023/2024 the sum is 30,000 + 10,000 - 8,000 - 12,000 = 20,000, and the
    // older harvest adds 7,000. The cut on 10 March shows the two date limits: antesDe leaves out
    // the transfer of that day and gives 40,000, hasta includes it and gives 32,000. Trailing
    // blanks in the harvest must not change the result.
    const Caso casos[] = {
        {"todas las cosechas", SaldoProductores::Cuenta().productor(p).especie(2).hasta(hoy), "27000.00"},
        {"una cosecha", SaldoProductores::Cuenta().productor(p).especie(2).cosecha(c24).hasta(hoy), "20000.00"},
        {"la cosecha con blancos", SaldoProductores::Cuenta().productor(p).especie(2).cosecha(c24 + "  ").hasta(hoy), "20000.00"},
        {"saldo inicial: antes del primer día", SaldoProductores::Cuenta().productor(p).especie(2).cosecha(c24).antesDe(QDate(2024, 3, 10)),
         "40000.00"},
        {"al cierre: hasta el día inclusive", SaldoProductores::Cuenta().productor(p).especie(2).cosecha(c24).hasta(QDate(2024, 3, 10)),
         "32000.00"},
        {"otra especie", SaldoProductores::Cuenta().productor(p).especie(3).hasta(hoy), "20000.00"},
        {"quien recibe la transferencia", SaldoProductores::Cuenta().productor(q).especie(2).hasta(hoy), "8000.00"},
        {"todos los renglones con número secundario", SaldoProductores::Cuenta().productor(r).especie(2).hasta(hoy), "0.00"},
    };
    // The selections are read here, once all the movements are loaded, and compared as text with
    // two decimals and no thousands separator.
    for (const Caso& k : casos) EXPECT_EQ(Formato::Numero(k.seleccion.Leer(), 2, false), QString::fromLatin1(k.saldo)) << k.que;

    // Agrupado por especie y cosecha (la del origen).
    EXPECT_EQ(FilasTexto(SaldoProductores::Cuenta().productor(p).hasta(hoy).agrupar(SaldoProductores::Especie | SaldoProductores::Cosecha)
                             .LeerFilas(),
                         {"OnccaEspecieId", "Cosecha", "Saldo:N"}),
              (QStringList{"2|2022/2023|7000.00", "2|2023/2024|20000.00", "3|2023/2024|20000.00"}));
    // Por productor: quien no tiene saldo que cuente no aparece.
    EXPECT_EQ(FilasTexto(SaldoProductores::Cuenta().especie(2).agrupar(SaldoProductores::Productor).LeerFilas(), {"Clienteid", "Saldo:N"}),
              (QStringList{QStringLiteral("%1|27000.00").arg(p), QStringLiteral("%1|8000.00").arg(q)}));
}

TEST_P(CuentaProductores, LasSubcuentasSonLaPropiaYLaDeCadaReferencia) {
    const qint64 p = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    const qint64 ref = crearReferencia(ReferenciaPrueba(p, "GOMEZ HIJO"));
    const QString c24 = QStringLiteral("2023/2024");
    // A transfer between subaccounts of the same producer: the same source is in the Haber of his
    // own account (0) and in the Debe of the reference, so the total of the producer doesn't
    // change.
    const qint64 transf = crearTransfCta(2, c24);
    crearMovimientoSubCuenta(p, 0, 1, Carta(2, c24), QDate(2024, 3, 1), 30000);
    crearMovimientoSubCuenta(p, 0, 900, transf, QDate(2024, 3, 8), QVariant(), 5000);
    crearMovimientoSubCuenta(p, ref, 900, transf, QDate(2024, 3, 8), 5000);
    // If class 2 counted, the balance of the reference would be 14,000 and not 5,000.
    crearMovimientoSubCuenta(p, ref, 2, crearCertificadoDeposito(2, c24, p), QDate(2024, 3, 9), 9000);   // la clase 2 no es de subcuentas
    // His own subaccount: 30,000 delivered less the 5,000 transferred on 8 March. The antesDe
    // check on that same day gives back the 30,000.
    EXPECT_EQ(SaldoProductores::SubCuentas().productor(p).subCuenta(0).especie(2).hasta(QDate(2024, 3, 15)).Leer(), Importe(25000));
    EXPECT_EQ(SaldoProductores::SubCuentas().productor(p).subCuenta(ref).especie(2).cosecha(c24).Leer(), Importe(5000));
    EXPECT_EQ(SaldoProductores::SubCuentas().productor(p).subCuenta(0).especie(2).antesDe(QDate(2024, 3, 8)).Leer(), Importe(30000));
    EXPECT_EQ(FilasTexto(SaldoProductores::SubCuentas().productor(p).especie(2).agrupar(SaldoProductores::SubCuenta).LeerFilas(),
                         {"SubCtaId", "Saldo:N"}),
              (QStringList{"|25000.00", QStringLiteral("%1|5000.00").arg(ref)}));
}

TEST_P(CuentaProductores, LosRenglonesDeUnaCartaSeGrabanEnSuTransaccion) {
    const qint64 p = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    const qint64 carta = Carta(2, "2023/2024");
    clsCtaCteProductor prod;
    // Writing outside a transaction must raise an error, so this call goes before the transaction
    // is opened.
    EXPECT_NE(NumeroDeError([&] { prod.GrabarSubCuenta({p, 1, 5, QDate(2024, 3, 4), Importe(1), carta}); }), 0);
    basConexiones::Transaccion t;
    // Un remito X de salida lleva sus kilos en negativo: van como llegan.
    const qint64 id = prod.GrabarMovimiento({p, 1, 5, QDate(2024, 3, 4), Importe(-40000), Importe(-15000), Importe(-25000),
                                             Importe(-200), Importe(-24800), carta});
    // Receives the same net amount as the main account: -40,000 + 15,000 = -25,000, and with the
    // -200 of losses taken off, -24,800.
    prod.GrabarSubCuenta({p, 1, 5, QDate(2024, 3, 4), Importe(-24800), carta});
    t.Commit();
    // Haber and NroSec have to be left empty: a secondary number would take the row out of the
    // balance checked at the end.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT * FROM CtaCteProductores WHERE CtaCteProductorId = ?", {id}),
                         {"Clienteid", "TipoMovimientoId", "Prefijo", "Nro", "Fecha", "Bruto:N", "Tara:N", "Neto:N", "Mermas:N", "Debe:N",
                          "Haber:N", "IdTablaOrigen", "NroSec"}),
              QStringList{QStringLiteral("%1|1|1|5|04/03/2024|-40000.00|-15000.00|-25000.00|-200.00|-24800.00||%2|").arg(p).arg(carta)});
    // A single row also proves that the attempt without a transaction wrote nothing. SubCtaId is
    // empty for the producer's own account.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT * FROM CtaCteSubCta"), {"Clienteid", "SubCtaId", "TipoMovimientoId", "Debe:N", "IdTablaOrigen"}),
              QStringList{QStringLiteral("%1||1|-24800.00|%2").arg(p).arg(carta)});
    EXPECT_EQ(SaldoProductores::Cuenta().productor(p).especie(2).Leer(), Importe(-24800));
}

TEST_P(CuentaProductores, LaBusquedaDeProductoresListaCadaParteUnaVezYEncuentraLoEscrito) {
    // The apostrophe is part of the test: pasted unescaped into an SQL text it would close the
    // literal and break the search.
    const qint64 a = crearCliente(ClientePrueba("O'HIGGINS HNOS.").nro(3));
    const qint64 b = crearCliente(ClientePrueba("FERNANDEZ MARIA").nro(2));
    const qint64 c = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    // Has no movements and is nobody's counterpart, so it must not come out in the searches.
    crearCliente(ClientePrueba("SIN GRANOS").nro(9));
    const qint64 carta = Carta(2, "2023/2024");
    // a productor; b solo contraparte; c las dos cosas.
    crearMovimientoProductor(MovimientoProductorPrueba(a, 1, carta, QDate(2024, 3, 1)).debe(100));
    // Here c is the owner of the row and b the counterpart; in the next one c is the counterpart
    // of a. The search must join both roles without repeating c.
    crearMovimientoProductor(MovimientoProductorPrueba(c, 3, crearRT(2, "2023/2024"), QDate(2024, 3, 2)).haber(50).contraparte(b));
    crearMovimientoProductor(MovimientoProductorPrueba(a, 3, crearRT(2, "2023/2024"), QDate(2024, 3, 2)).debe(50).contraparte(c));
    clsCtaCteProductor prod;
    const BusquedaVista v = ContestarBusqueda(0, [&] { prod.FindProductor(&txt1, &txt2, &txt3); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.titulo, "Productores");
    // The first title is skipped because the checks are about the visible columns, client and
    // account number; in the search by account their order is reversed.
    EXPECT_EQ(v.titulos.mid(1), (QStringList{"Cliente", "NroCtaCte"}));
    EXPECT_EQ(v.Columna(1), (QStringList{"FERNANDEZ MARIA", "GOMEZ JUAN", "O'HIGGINS HNOS."}));
    // Un texto con comillas se busca tal como se escribió; los tres cuadros reciben id, nombre y cuenta.
    const BusquedaVista comillas = ContestarBusqueda(-1, [&] { prod.FindProductor(&txt1, &txt2, &txt3, "O'H"); });
    ASSERT_TRUE(comillas.abrio);
    EXPECT_EQ(txt1.text().toLongLong(), a);
    EXPECT_EQ(txt2.text(), "O'HIGGINS HNOS.");
    EXPECT_EQ(txt3.text(), "3");
    // Por número de cuenta, con sus títulos en el orden de sus columnas.
    const BusquedaVista cod = ContestarBusqueda(1, [&] { prod.FindCodProductor(&txt1, &txt2, &txt3); });
    EXPECT_EQ(cod.titulos.mid(1), (QStringList{"NroCtaCte", "Cliente"}));
    EXPECT_EQ(cod.Columna(1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(txt1.text().toLongLong(), c);
    EXPECT_EQ(txt2.text(), "GOMEZ JUAN");
    EXPECT_EQ(txt3.text(), "1");

    // Las listas de los combos: cada parte una vez, por nombre.
    EXPECT_EQ(FilasTexto(prod.GetProductores(), {"Nombre"}), (QStringList{"GOMEZ JUAN", "O'HIGGINS HNOS."}));
    // Two contracts with the same broker, so that a list without duplicates is told apart from one
    // row per contract. Unlike the searches, GetProductores leaves out b, who is only a
    // counterpart.
    const qint64 corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(30));
    crearContrato(ContratoPrueba("C-1", b, 2).corredor(corredor));
    crearContrato(ContratoPrueba("C-2", a, 2).corredor(corredor));
    EXPECT_EQ(FilasTexto(prod.getCorredores(), {"ClienteId", "Nombre"}), QStringList{QStringLiteral("%1|CORREDORES UNIDOS").arg(corredor)});
    EXPECT_EQ(prod.ModuloName(), "clsCtaCteProductor");
    EXPECT_EQ(prod.TablaName(), "CtaCteProductores");
    EXPECT_FALSE(prod.GetByKey(987654));
    // The structure comes back without rows even though the table already has movements at this
    // point.
    EXPECT_EQ(prod.GetStructure().RecordCount(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(CuentaProductores);
