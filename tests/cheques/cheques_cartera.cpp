// La lista de cheques en cartera, la entrega de los elegidos con un comprobante (también desde dos
// programas a la vez) y la sección de cheques del comprobante impreso.
#include "cheques_prueba.h"
#include "ProcesoHijo.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;
using PantallaPrueba::BusquedaVista;
using PantallaPrueba::ContestarBusqueda;

namespace {

// Follows a cheque through the portfolio: listed, selected, delivered with a voucher, printed in
// its section and, if it bounces, posted as rejected. The tests insert cheques directly in a given
// state, pass their ids to ActualizaSeleccion and then call ActualizarCartera, which works on that
// selection. The outcome is read from the CarteraCheques rows, not from the object. One test
// repeats the delivery from two separate processes to check that a cheque cannot leave twice.
class CarteraCheques : public PruebaCheques {};

// The new state depends on the state the cheque had and on the devuelto flag. States 1 and 12
// become 2, state 10 becomes 6 even without the flag, and state 2 becomes 6 only because the flag
// is given.
TEST_P(CarteraCheques, EntregarCambiaElEstadoSegunElQueTeniaYAnotaElComprobanteYLaParte) {
    struct Caso {
        const char* nombre;
        int antes;
        bool devuelto;
        int despues;
    };
    const std::vector<Caso> casos = {{"en cartera: entregado", 1, false, 2},
                                     {"fuera de la cuenta de depositar: entregado", 12, false, 2},
                                     {"devuelto que se entrega: rechazado", 10, false, 6},
                                     {"entregado tomado como rechazado", 2, true, 6}};
    // One voucher serves all the cases, since each case starts with new cheques and none of them
    // changes the voucher.
    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 10));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
        const qint64 id = chequeEnCartera(caso.antes, QStringLiteral("12345678"), deposito);
        // This second cheque is never selected. It shows that the update is limited to the chosen
        // ids and does not reach others in the same account.
        const qint64 otro = chequeEnCartera(1, QStringLiteral("99999999"), deposito);
        ClsCheques ch;
        ch.ActualizaSeleccion({id});
        // The changes are committed before the row is read back, so the comparison is made on what
        // was finally stored.
        Transaccion t;
        EXPECT_TRUE(ch.ActualizarCartera(orden, gomez, caso.devuelto));
        t.Commit();
        EXPECT_EQ(cartera({"CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}, QStringLiteral("CarteraChequeId = %1").arg(id)),
                  QStringList{QStringLiteral("%1|%2|%3").arg(caso.despues).arg(orden).arg(gomez)});
        // The empty text after the bar is a null MovCajaIdEgreso: the cheque has no outgoing
        // voucher.
        EXPECT_EQ(cartera({"CarteraChequeEstadoId", "MovCajaIdEgreso"}, QStringLiteral("CarteraChequeId = %1").arg(otro)),
                  QStringList{"1|"}) << "un cheque no elegido no cambia";
    }
}

// The state seen when choosing can be out of date by the time of delivery. ActualizarCartera
// therefore has to check the row again, and a single mismatch must cancel the whole group,
// including cheques that were still available.
TEST_P(CarteraCheques, UnChequeQueYaNoEstaEnElEstadoElegidoFrenaLaEntregaEntera) {
    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 10));
    const qint64 a = chequeEnCartera(1, QStringLiteral("11111111"), deposito);
    const qint64 b = chequeEnCartera(1, QStringLiteral("22222222"), deposito);
    ClsCheques ch;
    // Two separate calls build one selection: the second adds to the first and does not replace
    // it, as the error about cheque 22222222 comes from the same delivery.
    ch.ActualizaSeleccion({a});
    ch.ActualizaSeleccion({b});
    // Mientras tanto otro puesto entregó el segundo.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = 999 WHERE CarteraChequeId = ?"), {b});
    QString descripcion;
    // The error leaves the lambda before Commit is reached, so the transaction ends without being
    // confirmed.
    EXPECT_EQ(NumeroDeError(
                  [&] {
                      Transaccion t;
                      ch.ActualizarCartera(orden, gomez);
                      t.Commit();
                  },
                  nullptr, &descripcion),
              Err::Negocio);
    EXPECT_EQ(descripcion, "El cheque 22222222 ya no está en cartera");
    // The first cheque was valid, yet it remains in state 1 with no voucher. The second keeps 999,
    // the voucher of whoever delivered it first.
    EXPECT_EQ(cartera({"NroCheque", "CarteraChequeEstadoId", "MovCajaIdEgreso"}), (QStringList{"11111111|1|", "22222222|2|999"}));

    // Elegido cuando ya estaba entregado: tampoco se entrega otra vez.
    ClsCheques otra;
    // Here the selection is made when the cheque is already in state 2, so nothing changed between
    // choosing and delivering. The refusal comes from the state itself, because devuelto is not
    // given.
    otra.ActualizaSeleccion({b});
    EXPECT_EQ(NumeroDeError([&] { otra.ActualizarCartera(orden, gomez); }), Err::Negocio);
    EXPECT_EQ(cartera({"MovCajaIdEgreso"}, QStringLiteral("CarteraChequeId = %1").arg(b)), QStringList{"999"});
}

// Real processes are used, so each has its own connection and the conflict is resolved in the
// database and not by shared memory. Each child tries to deliver the same id with its own voucher
// and its own party, which makes the winner recognisable in the row.
TEST_P(CarteraCheques, DosProgramasEntreganElMismoChequeALaVezYSoloUnoLoLogra) {
    const qint64 id = chequeEnCartera(1, QStringLiteral("12345678"), deposito);
    const qint64 ordenes[2] = {
        crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(perez).renglon(caja, 0, 10)),
        crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(8).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 10))};
    const qint64 partes[2] = {perez, gomez};
    // Both children receive this path. The file does not exist yet and is created later as the
    // common starting signal.
    const QString senal = QDir(carpeta()).filePath(QStringLiteral("ya"));
    std::unique_ptr<QProcess> hijos[2];
    QByteArray salidas[2];
    for (int i = 0; i < 2; ++i)
        hijos[i] = LanzarHijo({QStringLiteral("cheques"), bases().Cadena(), QStringLiteral("entregar"), QString::number(id),
                               QString::number(ordenes[i]), QString::number(partes[i]), senal});
    // Output arrives in pieces, so it is accumulated until it contains "listo". The wait also ends
    // if nothing arrives within a minute or the process stops, which keeps a child that failed to
    // start from blocking the test.
    for (int i = 0; i < 2; ++i)
        while (!salidas[i].contains("listo") && hijos[i]->waitForReadyRead(60000)) salidas[i] += hijos[i]->readAllStandardOutput();
    // Opening for writing creates an empty file and the temporary object closes it at once. This
    // comes after both waits, so neither child gets a head start while the other is still loading.
    QFile(senal).open(QIODevice::WriteOnly);
    QStringList resultados;
    int ganador = -1;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(hijos[i]->waitForFinished(120000));
        salidas[i] += hijos[i]->readAllStandardOutput();
        EXPECT_EQ(hijos[i]->exitCode(), 0) << hijos[i]->readAllStandardError().toStdString();
        // The outcome is the last non-empty line, which skips "listo" and whatever else was
        // printed before it.
        const QString ultima = QString::fromUtf8(salidas[i]).split('\n', Qt::SkipEmptyParts).last();
        resultados << ultima;
        if (ultima == QLatin1String("entregado")) ganador = i;
    }
    // Either child may win, so the results are sorted before comparing. The index kept in ganador
    // preserves which one it was.
    resultados.sort();
    EXPECT_EQ(resultados, (QStringList{"entregado", "rechazado El cheque 12345678 ya no está en cartera"}));
    ASSERT_GE(ganador, 0);
    // Voucher and party must both belong to the winner. A row with the voucher of one child and
    // the party of the other would mean that the two updates were mixed.
    EXPECT_EQ(cartera({"CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}),
              QStringList{QStringLiteral("2|%1|%2").arg(ordenes[ganador]).arg(partes[ganador])});
}

// The due dates are deliberately out of step with the insertion order: devuelto falls on day 1,
// fuera on 2, sinCuenta on 5, enSucursal on 12 and enDeposito on 20. Each expected list can then
// only match if the query sorts by due date.
TEST_P(CarteraCheques, LaListaDeCarteraOfreceLosEstadosYLasCuentasQueCorresponden) {
    const qint64 enDeposito = chequeEnCartera(1, QStringLiteral("10000001"), deposito, 100, QDate(2024, 4, 20));
    // An empty QVariant is stored as null, so this cheque has no portfolio account.
    const qint64 sinCuenta = chequeEnCartera(1, QStringLiteral("10000002"), QVariant(), 100, QDate(2024, 4, 5));
    const qint64 enSucursal = chequeEnCartera(1, QStringLiteral("10000003"), sucursal, 100, QDate(2024, 4, 12));
    const qint64 devuelto = chequeEnCartera(10, QStringLiteral("10000004"), deposito, 100, QDate(2024, 4, 1));
    const qint64 fuera = chequeEnCartera(12, QStringLiteral("10000005"), sucursal, 100, QDate(2024, 4, 2));
    // Already delivered, so its id is not kept: it must not appear in any of the lists.
    chequeEnCartera(2, QStringLiteral("10000006"), deposito);
    const auto ids = [](Recordset rs) {
        QList<qint64> l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.Valor(QStringLiteral("CarteraChequeId")).toLongLong();
        return l;
    };
    struct Caso {
        const char* nombre;
        const char* opcion;
        qint64 cuenta;
        QList<qint64> esperados;   // por vencimiento
    };
    // Account 0 means no account filter. With the deposit account the result also includes the
    // cheque without an account, while the branch account returns only its own. Each option adds
    // one more state to the list and removes none.
    const std::vector<Caso> casos = {
        {"en cartera, todas las cuentas", nullptr, 0, {sinCuenta, enSucursal, enDeposito}},
        {"con los devueltos", "optReturnedChequeState", 0, {devuelto, sinCuenta, enSucursal, enDeposito}},
        {"con los de fuera de la cuenta de depositar", "optDepositAccountOnly", 0, {fuera, sinCuenta, enSucursal, enDeposito}},
        {"la cuenta de depositar ofrece tambien los que no tienen cuenta", nullptr, deposito, {sinCuenta, enDeposito}},
        {"otra cuenta: solo los suyos", nullptr, sucursal, {enSucursal}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Options outlive a case. Without this, the returned cheque of the second case would also
        // appear in the third.
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        ClsCheques ch;
        EXPECT_EQ(ids(ch.GetChequesCartera(QString(), 1, caso.cuenta)), caso.esperados);
    }

    // Una condición de quien llama, con su valor ligado; la parte es la del comprobante de entrada.
    Opciones::Limpiar();
    const qint64 recibo = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
    // The party in the list comes from the incoming voucher, so the cheque is linked to a receipt
    // from perez before the query.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET MovCajaId = ? WHERE CarteraChequeId = ?"), {recibo, enSucursal});
    ClsCheques ch;
    // The extra condition begins with AND because it is appended to an existing filter. Its value
    // travels separately, in the same order as the question marks.
    Recordset rs = ch.GetChequesCartera(QStringLiteral(" AND CarteraCheques.NroCheque = ?"), 1, 0, {QStringLiteral("10000003")});
    EXPECT_EQ(FilasTexto(rs, {"Banco", "Sucursal", "NroCheque", "FVto", "Importe:N", "Seleccion", "Clienteid"}),
              QStringList{QStringLiteral("BANCO NACION|045|10000003|12/04/2024|100.00|0|%1").arg(perez)});
}

// Cheques from both databases share one list, and the asterisk tells them apart: before the bank
// name in the list to choose from, after it in the list of those chosen.
TEST_P(CarteraCheques, ConLaCarteraHermanaLaListaSumaSusChequesMarcadosYLosEligeAparte) {
    Opciones::Activar(QStringLiteral("optSiblingPortfolio"), {{QString(), QStringLiteral("hermana")}});
    ClsCheques ch;
    ch.GetChequesCartera(QString(), 1, 0);   // registra la base hermana
    EjecutarDirecto(QStringLiteral("INSERT INTO %1 (BancoId, Nombre) VALUES ('011', 'BANCO NACION')").arg(Tabla("hermana", "Bancos")));
    const qint64 propio = chequeEnCartera(1, QStringLiteral("10000001"), deposito, 100, QDate(2024, 4, 20));
    const qint64 hermano = chequeEnCartera(1, QStringLiteral("20000001"), deposito, 300, QDate(2024, 4, 1), QStringLiteral("hermana"));
    // The sister cheque comes first because it is due on 1 April and the own one on 20 April, so
    // the order by due date spans both databases.
    EXPECT_EQ(FilasTexto(ch.GetChequesCartera(QString(), 1, deposito), {"Banco", "NroCheque", "CarteraChequeId"}),
              (QStringList{QStringLiteral("*BANCO NACION|20000001|%1").arg(hermano), QStringLiteral("BANCO NACION|10000001|%1").arg(propio)}));

    // The ids go in two separate lists because each database numbers its own rows and the same id
    // can exist in both.
    ch.ActualizaSeleccion({propio}, {hermano});
    Importe total;
    // The total is returned through the argument and adds both databases: 100 + 300 = 400.
    EXPECT_EQ(FilasTexto(ch.MostrarChequesSeleccionados(total), {"Banco", "NroCheque", "Importe:N"}),
              (QStringList{"BANCO NACION|10000001|100.00", "BANCO NACION*|20000001|300.00"}));
    EXPECT_EQ(total, Importe(400));
}

TEST_P(CarteraCheques, LaSeccionDelComprobanteMuestraLosPropiosDeUnReciboEnNegativoYLosEntregadosEnSuOrden) {
    const qint64 recibo = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
    ClsCheques entrada;
    // Agregar opens the batch that SetCamposA then fills. The first argument of SetCamposA is the
    // cheque number within the batch, starting at 1.
    entrada.Agregar();
    entrada.SetCamposA(1, "BancoId", "011");
    entrada.SetCamposA(1, "NroCheque", "12345678");
    entrada.SetCamposA(1, "Importe", "300");
    entrada.SetCamposA(1, "FVto", "10/04/2024");
    // What makes this an own cheque is the bank account in CuentaContableId, where the first one
    // carries a BancoId.
    entrada.SetCamposA(2, "CuentaContableId", galicia);
    entrada.SetCamposA(2, "NroCheque", "150");
    entrada.SetCamposA(2, "Importe", "40");
    entrada.SetCamposA(2, "FVto", "20/04/2024");
    entrada.grabar(recibo, 0, QDateTime(Hoy(), QTime(0, 0)), deposito, false);
    const QStringList columnas{"Tipo", "Banco", "NroCheque", "Importe:N", "TipoC"};
    // Own cheques are listed first although this one was loaded second. Its 40 appears as -40.00
    // because in a receipt an own cheque is money going out, while the third-party 300 keeps its
    // sign.
    EXPECT_EQ(FilasTexto(ClsCheques::GetCheques(recibo, 0, false), columnas),
              (QStringList{"Cheques Propios|BANCO GALICIA CTA CTE|150|-40.00|RECIBO",
                           "Cheques de Terceros|BANCO NACION|12345678|300.00|RECIBO"}));

    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 300));
    ClsCheques salida;
    // The id is looked up by number because grabar inserted the row and the test has no other
    // reference to it.
    salida.ActualizaSeleccion({ValorConsulta(QStringLiteral("SELECT CarteraChequeId FROM CarteraCheques WHERE NroCheque = '12345678'"))
                                   .toLongLong()});
    salida.ActualizarCartera(orden, gomez);
    // The same cheque now appears under the voucher that took it out, with that voucher's type in
    // TipoC and a positive amount.
    EXPECT_EQ(FilasTexto(ClsCheques::GetCheques(orden, 0, false), columnas),
              QStringList{"Cheques de Terceros|BANCO NACION|12345678|300.00|ORDEN DE PAGO"});
}

TEST_P(CarteraCheques, LasBusquedasComparanLosCodigosPorSuNumeroYLlenanLosCuadros) {
    ClsCheques ch;
    struct Caso {
        const char* codigo;
        bool existe;
    };
    // Codes match by value: "11" finds the bank stored as "011" and the blanks in " 7 " are
    // ignored. Text that is not a number, or no text, finds nothing and raises no error.
    for (const Caso& c : std::vector<Caso>{{"011", true}, {"11", true}, {" 7 ", true}, {"999", false}, {"ABC", false}, {"", false}}) {
        EXPECT_EQ(ch.GetBanco(QLatin1String(c.codigo)), c.existe) << c.codigo;
    }
    EjecutarDirecto(QStringLiteral("INSERT INTO BancosPlazas (bancoid, plazaid, Nombre) VALUES ('011', '045', 'CENTRO')"));
    EXPECT_TRUE(ch.FindPlaza(QStringLiteral("11"), QStringLiteral("45")));
    // The branch code 045 exists, but under bank 011. The pair has to match as a whole.
    EXPECT_FALSE(ch.FindPlaza(QStringLiteral("007"), QStringLiteral("045")));
    EXPECT_FALSE(ch.FindPlaza(QString(), QString()));

    const BusquedaVista cuentas = ContestarBusqueda(1, [&] { ch.FindCuentaBancaria(&txt1, &txt2, &txt3, &txt4); });
    EXPECT_EQ(cuentas.titulo, "Cuentas Bancarias");
    EXPECT_EQ(cuentas.filas.size(), 2) << "las cuentas que trabajan con bancos";
    EXPECT_EQ(txt1.text(), cuentas.filas.value(0).value(0));
    // The test does not rely on which of the two accounts is listed first. It sees which id was
    // loaded and expects the matching name and fourth field for that one.
    const bool esGalicia = txt1.text().toLongLong() == galicia;
    EXPECT_EQ(txt3.text(), esGalicia ? "BANCO GALICIA CTA CTE" : "BANCO NACION");
    EXPECT_EQ(txt4.text(), esGalicia ? "100" : "");

    // FindDetalle: el lote pasa a ser el cheque de la fila actual.
    const qint64 id = chequeEnCartera(1, QStringLiteral("12345678"), deposito);
    // GetByKey has to come first, since it sets the current row from which FindDetalle takes the
    // cheque.
    ASSERT_TRUE(ch.GetByKey(id));
    EXPECT_TRUE(ch.FindDetalle());
    EXPECT_EQ(FilasTexto(ch.GetRsCheques(), {"CarteraChequeId", "NroCheque"}), QStringList{QStringLiteral("%1|12345678").arg(id)});
    EXPECT_EQ(ch.TablaName(), "CarteraCheques");
    EXPECT_EQ(ch.ModuloName(), "clsCheques");
}

TEST_P(CarteraCheques, ElChequeRechazadoLlevaSuAsientoYPasaARechazado) {
    // The debit goes to the account of the client's category, so perez is given a category that
    // points to deudores before the posting.
    const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ? WHERE ClienteId = ?"), {asociados, perez});
    const qint64 id = chequeEnCartera(2, QStringLiteral("12345678"), deposito);
    ClsCheques ch;
    {
        Transaccion t;
        // The client is debited with the full 121, and the credits split it into 5 to ventas, 95
        // to banco and 21 to caja. As 5 + 95 + 21 = 121, the entry balances.
        ch.GrabarChequeDevuelto(perez, 121, ventas, 5, banco, 95, QStringLiteral("011"), QStringLiteral("045"),
                                QStringLiteral("12345678"), caja, 21, id);
        t.Commit();
    }
    // The cheque started in state 2, delivered, and its id is the last argument above, which is
    // how the posting and the change of state stay tied to the same cheque.
    EXPECT_EQ(cartera({"CarteraChequeEstadoId"}), QStringList{"6"});
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM Asientos ORDER BY AsientoId")),
                         {"CuentaContableId", "Debe:N", "Haber:N", "Concepto"}),
              (QStringList{QStringLiteral("%1|121.00|0.00|Cheque Rechazado N12345678").arg(deudores),
                           QStringLiteral("%1|0.00|5.00|Cheque Rechazado N12345678").arg(ventas),
                           QStringLiteral("%1|0.00|95.00|Cheque Rechazado N12345678").arg(banco),
                           QStringLiteral("%1|0.00|21.00|Cheque Rechazado N12345678").arg(caja)}));
}

} // namespace

ERP_INSTANCIAR_MOTORES(CarteraCheques);
