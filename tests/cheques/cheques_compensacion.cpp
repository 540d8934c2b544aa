// La compensación de los cheques de la base hermana (optSiblingPortfolio) al entregarlos con un
// comprobante de esta empresa: una minuta en cada base, los cheques de la hermana entregados con su
// minuta y su copia en esta base, todo o nada.
#include "cheques_prueba.h"

using namespace basConexiones;

namespace {

// Checks that delivering cheques that belong to the sister database leaves balanced books in both.
// ActualizarCartera is given own and sister ids, writes a minuta in each database against the
// compensation account, and copies the sister cheques here as already delivered. The helpers read
// the same tables from either database through Tabla, so both sides are compared in the same
// format. The last test breaks a step on this side and expects no trace on either.
class CompensacionCheques : public PruebaCheques {
protected:
    // The order matters. The sister database has to be registered before its tables can be filled,
    // and the compensation account has to exist before its id can be stored in Parametros.
    void SetUp() override {
        PruebaCheques::SetUp();
        Opciones::Activar(QStringLiteral("optSiblingPortfolio"), {{QString(), QStringLiteral("hermana")}});
        ClsCheques().GetChequesCartera(QString(), 1, 0);   // registra la base hermana
        compensacion = crearCuenta(CuentaPrueba("02010901", "COMPENSACION CARTERA"));
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaCompensacioCartera = ?"), {compensacion});
        // The system parameters are read again after the UPDATE, so the compensation account just
        // stored is the one in force.
        Sistema().AbrirRs();
        // La hermana tiene las mismas cuentas con los mismos ids (otros códigos no hacen falta).
        for (const auto& [id, codigo] : {std::pair{deposito, "01010301"}, std::pair{compensacion, "02010901"}})
            EjecutarDirecto(QStringLiteral("INSERT INTO %1 (CuentaContableId, Codigo, Nombre) VALUES (?, ?, 'CUENTA')").arg(Tabla("hermana", "PlanCuentas")),
                            {id, QLatin1String(codigo)});
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (BancoId, Nombre) VALUES ('011', 'BANCO NACION')").arg(Tabla("hermana", "Bancos")));
        // The amount equals the three sister cheques of the main test, 100 + 200 + 300.
        orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 600));
    }
    /// Los cheques de la hermana, con el titular dado al primero.
    std::vector<qint64> chequesHermana(const std::vector<int>& importes) {
        std::vector<qint64> ids;
        // The position becomes the last digit of the number, so the first cheque is 20000001. The
        // numbers keep eight digits only up to nine cheques.
        for (size_t i = 0; i < importes.size(); ++i)
            ids.push_back(chequeEnCartera(1, QStringLiteral("2000000%1").arg(i + 1), deposito, importes[i], QDate(2024, 4, 1),
                                          QStringLiteral("hermana")));
        // There is no condition, so each cheque in the sister table gets this holder and CUIT. The
        // copies can then show which of the two fields crosses over.
        EjecutarDirecto(QStringLiteral("UPDATE %1 SET titular = 'LOPEZ SA', CUITLibrador = '30111111118'").arg(Tabla("hermana", "CarteraCheques")));
        return ids;
    }
    // The ids are collected in a standard vector, but ActualizaSeleccion takes a QList.
    static QList<qint64> lista(const std::vector<qint64>& v) { return QList<qint64>(v.begin(), v.end()); }
    /// La minuta de compensación de una base y sus renglones.
    static QStringList minuta(const QString& base) {
        // Type 3 leaves out the payment order, which is in the same table of this database.
        return FilasTexto(GetRs(QStringLiteral("SELECT * FROM %1 WHERE TipoComprobanteId = 3").arg(Tabla(base, "MovCaja"))),
                          {"Nro", "Prefijo", "NroFormulario", "Fecha", "Fvto", "IngEgr", "AsientoId", "Nota", "Debe:N", "Haber:N"});
    }
    static QStringList renglones(const QString& base) {
        // Each detail line is joined to its accounting entry, so a line without one would be
        // missing from the result. The entry's amounts are renamed AD and AH because both tables
        // have Debe and Haber.
        return FilasTexto(GetRs(QStringLiteral("SELECT d.Nro, d.CuentaContableId, d.BancoId, d.NroCheque, d.Debe, d.Haber, a.Codigo, "
                                               "a.Concepto, a.NotaExplicativa, a.NroAsiento, a.Debe AS AD, a.Haber AS AH FROM %1 d "
                                               "INNER JOIN %2 a ON a.AsientoId = d.AsientoId ORDER BY d.Nro")
                                    .arg(Tabla(base, "MovCajaDetalle"), Tabla(base, "Asientos"))),
                          {"Nro", "CuentaContableId", "BancoId", "NroCheque", "Debe:N", "Haber:N", "Codigo", "Concepto", "NotaExplicativa",
                           "NroAsiento", "AD:N", "AH:N"});
    }
    // An empty base name stands for this company's own database.
    static qint64 cuantasFilas(const QString& base, const char* tabla) {
        return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabla(base, QLatin1String(tabla)))).toLongLong();
    }
    qint64 compensacion = 0, orden = 0;
};

TEST_P(CompensacionCheques, TresChequesDeLaHermanaDejanUnaMinutaEnCadaBaseYLaCopiaEntregadaConLaOrden) {
    const std::vector<qint64> hermanos = chequesHermana({100, 200, 300});
    // Una minuta anterior en esta base: la de compensación sigue a la más alta (de cualquier prefijo).
    crearComprobanteCaja(ComprobanteCajaPrueba(3).prefijo(5).nro(41).fecha(Hoy()).renglon(caja, 1, 0));
    // An own cheque travels in the same delivery, to check that the compensation does not alter
    // its normal treatment or include its 50 in the minutas.
    const qint64 propio = chequeEnCartera(1, QStringLiteral("10000001"), deposito, 50);
    ClsCheques ch;
    ch.ActualizaSeleccion({propio}, lista(hermanos));
    {
        Transaccion t;
        ch.ActualizarCartera(orden, gomez);
        t.Commit();
    }
    // Builds the expected text of one line. Places %5 and %6 appear twice because the detail and
    // its entry must carry the same debit and credit. The two numbers are filled first, and the
    // six texts then replace %3 to %8 in a single step.
    const auto linea = [&](int nro, qint64 cuenta, const char* banco, const char* cheque, const char* debe, const char* haber,
                           const char* codigo, const QString& minutaNro) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|Minuta Contable 1-%8|COPENSACION CARTERA|12000000|%5|%6")
            .arg(nro).arg(cuenta).arg(QLatin1String(banco), QLatin1String(cheque), QLatin1String(debe), QLatin1String(haber),
                                     QLatin1String(codigo), minutaNro);
    };
    // La hermana no tenía minutas: la suya es la 1; entrega los cheques contra la compensación.
    EXPECT_EQ(minuta("hermana"), QStringList{"1|1|0|15/03/2024|15/03/2024|0|12000000|COPENSACION CARTERA|600.00|600.00"});
    // The sister database gives up the cheques, so each one is a credit to deposito on its own
    // line: 100, 200 and 300. A single final debit of 600 to the compensation account closes the
    // minuta.
    EXPECT_EQ(renglones("hermana"), (QStringList{linea(1, deposito, "011", "20000001", "0.00", "100.00", "01010301", "1"),
                                                 linea(2, deposito, "011", "20000002", "0.00", "200.00", "01010301", "1"),
                                                 linea(3, deposito, "011", "20000003", "0.00", "300.00", "01010301", "1"),
                                                 linea(4, compensacion, "", "", "600.00", "0.00", "02010901", "1")}));
    // No filter is needed because the sister database contains only this one voucher.
    const qint64 minutaHermana = ValorConsulta(QStringLiteral("SELECT MovCajaId FROM %1").arg(Tabla("hermana", "MovCaja"))).toLongLong();
    // The sister cheques leave with the sister's own minuta. The payment order exists only in this
    // database, so its id would mean nothing there.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY CarteraChequeId").arg(Tabla("hermana", "CarteraCheques"))),
                         {"CarteraChequeEstadoId", "MovCajaIdEgreso"}),
              QStringList(3, QStringLiteral("2|%1").arg(minutaHermana)));

    // Esta base los recibe contra la misma cuenta; su minuta sigue a la 41.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM MovCaja WHERE Nota = 'COPENSACION CARTERA'")),
                         {"Nro", "Prefijo", "Debe:N", "Haber:N"}),
              QStringList{"42|1|600.00|600.00"});
    // The note is used to find the minuta because an earlier one of the same type, number 41, is
    // also in the table.
    const qint64 minutaPropia = ValorConsulta(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE Nota = 'COPENSACION CARTERA'")).toLongLong();
    QStringList propiosRenglones = FilasTexto(
        GetRs(QStringLiteral("SELECT d.Nro, d.CuentaContableId, d.Debe, d.Haber, a.Codigo, a.Concepto FROM MovCajaDetalle d INNER JOIN "
                             "Asientos a ON a.AsientoId = d.AsientoId WHERE d.MovCajaId = ? ORDER BY d.Nro"),
              {minutaPropia}),
        {"Nro", "CuentaContableId", "Debe:N", "Haber:N", "Codigo", "Concepto"});
    // This is the mirror image of the sister's lines: the cheques enter as debits to deposito and
    // the compensation account is credited with 600. Between the two databases that account nets
    // to zero.
    EXPECT_EQ(propiosRenglones, (QStringList{QStringLiteral("1|%1|100.00|0.00|01010301|Minuta Contable 1-42").arg(deposito),
                                             QStringLiteral("2|%1|200.00|0.00|01010301|Minuta Contable 1-42").arg(deposito),
                                             QStringLiteral("3|%1|300.00|0.00|01010301|Minuta Contable 1-42").arg(deposito),
                                             QStringLiteral("4|%1|0.00|600.00|02010901|Minuta Contable 1-42").arg(compensacion)}));
    // Las copias: entradas con la minuta, entregadas con la orden, sin CUIT, cuenta de cartera ni partes.
    EXPECT_EQ(cartera({"MovCajaId", "Nro", "NroCheque", "Importe:N", "titular", "CUITLibrador", "CtaCarteraId", "Clienteid",
                       "CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"},
                      QStringLiteral("MovCajaId = %1").arg(minutaPropia)),
              (QStringList{QStringLiteral("%1|1|20000001|100.00|LOPEZ SA||||2|%2|").arg(minutaPropia).arg(orden),
                           QStringLiteral("%1|1|20000002|200.00|LOPEZ SA||||2|%2|").arg(minutaPropia).arg(orden),
                           QStringLiteral("%1|1|20000003|300.00|LOPEZ SA||||2|%2|").arg(minutaPropia).arg(orden)}));
    // El cheque propio se entrega como siempre.
    EXPECT_EQ(cartera({"CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}, QStringLiteral("CarteraChequeId = %1").arg(propio)),
              QStringList{QStringLiteral("2|%1|%2").arg(orden).arg(gomez)});
}

// A sister cheque exists but is not selected. Having the option active and cheques available must
// not be enough to produce a minuta.
TEST_P(CompensacionCheques, SinChequesDeLaHermanaNoSeEscribeNadaEnNingunaBase) {
    chequesHermana({100});
    const qint64 propio = chequeEnCartera(1, QStringLiteral("10000001"), deposito, 50);
    ClsCheques ch;
    ch.ActualizaSeleccion({propio}, {});
    {
        Transaccion t;
        ch.ActualizarCartera(orden, gomez);
        t.Commit();
    }
    for (const char* tabla : {"MovCajaDetalle", "Asientos"}) {
        EXPECT_EQ(cuantasFilas("hermana", tabla), 0) << tabla;
    }
    EXPECT_EQ(cuantasFilas("hermana", "MovCaja"), 0);
    // The type filter is needed because the payment order created in SetUp is already in this
    // table.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE TipoComprobanteId = 3")).toLongLong(), 0);
    // Only the own cheque is counted, so no copy was made.
    EXPECT_EQ(cuantasFilas(QString(), "CarteraCheques"), 1);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT CarteraChequeEstadoId FROM %1").arg(Tabla("hermana", "CarteraCheques"))).toInt(), 1);
}

// Both failures happen in this database, at different points of the compensation, yet the sister
// database must end up untouched too. The cases run in sequence on the same cheques, which works
// only because each failed attempt leaves them as they were.
TEST_P(CompensacionCheques, UnaFallaEnEstaBaseNoDejaNadaEnNingunaYLaEntregaNoSeHace) {
    const std::vector<qint64> hermanos = chequesHermana({100, 200});
    const qint64 propio = chequeEnCartera(1, QStringLiteral("10000001"), deposito, 50);
    struct Caso {
        const char* nombre;
        // Runs just before each attempt and introduces the failure. Nothing restores the data
        // afterwards, so a later case has to undo the earlier change itself.
        std::function<void()> romper;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"la cuenta de compensación no está en el plan de esta base",
         [&] { EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET CuentaContableId = 999 WHERE CuentaContableId = ?"), {compensacion}); },
         QStringLiteral("La cuenta %1 no está en el plan de cuentas de la base de la empresa").arg(compensacion)},
        {"la copia del cheque falla en esta base",
         [&] {
             // Gives the compensation account back the id that the first case replaced with 999.
             // Otherwise this case would fail for the earlier reason and never reach the copy.
             EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET CuentaContableId = ? WHERE CuentaContableId = 999"), {compensacion});
             // Only inserts that arrive in state 2 are rejected. That matches the copies, which
             // are created already delivered, and not the own cheque, which is already in the
             // table and would only be updated.
             rechazarEnBase(QStringLiteral("INSERT"), QStringLiteral("CarteraCheques"), QStringLiteral("NEW.CarteraChequeEstadoId = 2"));
         },
         QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.romper();
        ClsCheques ch;
        // A new object with a new selection is used for each attempt, so nothing held by the
        // failed one influences the next.
        ch.ActualizaSeleccion({propio}, lista(hermanos));
        QString descripcion;
        const int32_t numero = NumeroDeError(
            [&] {
                Transaccion t;
                ch.ActualizarCartera(orden, gomez);
                t.Commit();
            },
            nullptr, &descripcion);
        EXPECT_NE(numero, 0);
        // An empty text means the error comes from the database itself, so only the fact that it
        // failed is checked and not its wording.
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(descripcion, caso.mensaje);
        }
        // Zero rows here show that whatever was written to the sister database was undone together
        // with the failure on this side.
        for (const char* tabla : {"MovCaja", "MovCajaDetalle", "Asientos"}) {
            EXPECT_EQ(cuantasFilas("hermana", tabla), 0) << tabla;
        }
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE TipoComprobanteId = 3")).toLongLong(), 0);
        // Both sister cheques are still in state 1 without an outgoing voucher, so they can be
        // chosen again.
        EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM %1").arg(Tabla("hermana", "CarteraCheques"))), {"CarteraChequeEstadoId", "MovCajaIdEgreso"}),
                  (QStringList{"1|", "1|"}));
        // A single row proves two things at once: no copy was left behind, and the own cheque was
        // not delivered although it had no problem of its own.
        EXPECT_EQ(cartera({"CarteraChequeEstadoId", "MovCajaIdEgreso"}), QStringList{"1|"}) << "ni copias ni el propio entregado";
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(CompensacionCheques);
