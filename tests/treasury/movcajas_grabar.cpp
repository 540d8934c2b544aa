// "&Grabar" de "Caja y Bancos" de punta a punta: el comprobante, su asiento, su cuenta corriente, las
// filas de IVA y de cheques de las ventanas que los cargaron, en una sola transacción; las
// preguntas antes de ella, la impresión después del Commit. Las ventanas de cheques y de IVA son
// suplentes que escriben su fila con el id del comprobante y se les puede pedir que fallen.
#include "movcajas_prueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "reports/GrabadorReportes.h"
#include "ledger/VentanasDeCaja.h"
#include <QGroupBox>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

// Drives the cash voucher window through its buttons and grid cells, then checks the tables, the
// dialogs shown and the reports requested. GrabarCaja registers the cheque substitute in the
// window registry for the length of a test and gives both substitutes pointers to its own failure
// flags, so a failure can be switched on and off while the window stays open. ReciboConCheque
// builds a starting receipt and Conteos condenses six tables into one string to compare around a
// save. Button 0 has two roles: it saves while a voucher is being added and starts a new one while
// the window is consulting, so the loops check the state before pressing it.
class ChequesSuplente : public QWidget, public ChequesDeCaja {
public:
    explicit ChequesSuplente(bool* falla) : falla_(falla) {}
    // Throws before inserting, so a simulated failure adds no cheque row of its own, and the rows
    // written by earlier steps can disappear only through the rollback. On success it writes one
    // row of 300 whatever the window's recordset holds.
    void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) override {
        if (*falla_) throw ErrorErp::Negocio(QStringLiteral("La cartera rechazó el cheque"));
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO CarteraCheques (MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, "
                                               "Importe) VALUES (?, ?, ?, 1, 300)"),
                                {lngMovCajaId, Clienteid, DteFecha});
    }
    // Left empty so that the number of CarteraCheques rows depends on grabar alone.
    void ActualizarCartera(qint64, qint64) override {}
private:
    // Points to the fixture's flag instead of copying it: the value is read on each grabar, so a
    // test can change it after the window exists. The flag must outlive this widget.
    bool* falla_;
};

class IvaSuplente : public QWidget, public IvaDeCaja {
public:
    explicit IvaSuplente(bool* falla) : falla_(falla) {}
    // First day of March 2024, the same date grabar writes in DDJJ and the month of the 5 March
    // date returned by Campos.
    QDate PeriodoDDJJ() const override { return QDate(2024, 3, 1); }
    Importe GetMontoGravado() const override { return Importe(826); }
    // The name is lowercased before comparing, so callers may write "Gravado" or "gravado", but a
    // key added here must be in lower case or it never matches. A name not listed gives an invalid
    // QVariant, which reads as null.
    QVariant Campos(const QString& campo) const override {
        const QString c = campo.toLower();
        if (c == "ivainscpje") return 21;
        if (c == "tipocomprobanteid") return 1;
        if (c == "letra") return QStringLiteral("A");
        if (c == "prefijo") return 3;
        if (c == "nro") return 77;
        if (c == "gravado") return QVariant::fromValue(Importe(826));
        if (c == "fecha") return QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        return QVariant();
    }
    // Fails before its insert, like the cheque substitute. The lngNroAsiento received goes to
    // NroAsiento, which the failure test later compares with AsientoId of the saved voucher. The
    // 826 in the SQL repeats GetMontoGravado, so change both together.
    void grabar(qint64 lngCajaId, qint64 lngNroAsiento, const QDateTime& dteFecha) override {
        if (*falla_) throw ErrorErp::Negocio(QStringLiteral("El comprobante de IVA no se grabó"));
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO IVA (MovCajaId, NroAsiento, Fecha, DDJJ, Gravado, Total) "
                                               "VALUES (?, ?, ?, ?, 826, 1000)"),
                                {lngCajaId, lngNroAsiento, dteFecha, QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
    }
private:
    bool* falla_;
};

class GrabarCaja : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        // The factory captures this fixture and hands out the address of fallaCheques, so the
        // registration must not outlive the test object.
        cheques_ = std::make_unique<EntradaTemporal<Registro::FabricaVentana>>(Registro::Ventanas(), "FrmCheques", [this] {
            return static_cast<QWidget*>(new ChequesSuplente(&fallaCheques));
        });
    }
    void TearDown() override {
        // Ended before the base TearDown, in the reverse order of SetUp. Holding it in a
        // unique_ptr makes that possible; a plain member would last until the fixture's
        // destructor, which runs after TearDown.
        cheques_.reset();
        PruebaVentanaCaja::TearDown();
    }
    // The order is MovCaja, MovCajaDetalle, Asientos, CtaCte, CarteraCheques, IVA. "1|2|2|2|1|0"
    // therefore reads as one voucher with two lines, two entry rows, two account rows, one cheque
    // and no IVA. It counts whole tables, so a test that starts with rows must compare against an
    // earlier result.
    static QString Conteos() {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(cuantos("SELECT COUNT(*) FROM MovCaja"))
            .arg(cuantos("SELECT COUNT(*) FROM MovCajaDetalle"))
            .arg(cuantos("SELECT COUNT(*) FROM Asientos"))
            .arg(cuantos("SELECT COUNT(*) FROM CtaCte"))
            .arg(cuantos("SELECT COUNT(*) FROM CarteraCheques"))
            .arg(cuantos("SELECT COUNT(*) FROM IVA"));
    }
    /// Un recibo de 1000 de PEREZ JUAN a la caja, con un cheque recibido de 300 cargado en la ventana
    /// de cheques (suplente).
    FrmMovCajas* ReciboConCheque() {
        const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
        FrmMovCajas* w = Abrir();
        // ASSERT macros need a function returning void, so a window that did not open is reported
        // as nullptr and each caller asserts on it.
        if (!w) return nullptr;
        ElegirTipo(w, 2);
        QLineEdit* cuenta = TxtBuscar(w, 0);
        cuenta->setFocus();
        // The key press goes inside the callback because it is what opens the search to be
        // answered; typed beforehand, the search would open with nothing prepared to choose from
        // it.
        EXPECT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(cuenta, '1'); }).abrio);
        Activar(w);
        // Column 6 is the credit and column 5 the debit: 1000 credited on the party's line against
        // 1000 debited on the cash line, so the entry balances.
        TipearCelda(w->FgrData(), 1, 6, "1000");
        TipearCelda(w->FgrData(), 2, 5, "1000");
        // Choosing an account through the search fills the cell text, the row data and the voucher
        // line. Setting it by hand has to do all three, or the grid and the record to be saved
        // would disagree.
        w->FgrData()->SetTextMatrix(2, 1, "01010101");
        w->FgrData()->SetRowData(2, caja);
        w->Caja()->SetCamposA(2, "CuentaContableId", caja);
        Pulsar(w->Boton(11));
        // The recordset is assigned directly because the substitute window has no fields from
        // which to load a cheque. Its 300 leaves 700 of the 1000 receipt for the other current
        // account row.
        w->rsCheques = chequesPrueba({{300, QDate(2024, 4, 10)}});
        Activar(w);
        return w;
    }
    /// Quita un rechazo de rechazarEnBase.
    void quitarRechazo(const QString& operacion, const QString& tabla) {
        // Must produce the same trigger name that rechazarEnBase used. The table goes first and
        // all is lowercased: ("INSERT", "CtaCte") gives rechazo_ctacte_insert.
        const QString nombre = QStringLiteral("rechazo_%1_%2").arg(tabla, operacion).toLower();
        {
            // The inner block destroys the connection and the query before removeDatabase runs; Qt
            // warns that the connection is still in use if either object is alive at that point.
            QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), QStringLiteral("rechazo"));
            QSqlQuery q(db);
            // PostgreSQL requires the table in DROP TRIGGER because trigger names belong to a
            // table there; the other branch drops by name alone.
            EXPECT_TRUE(q.exec(esPostgres() ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(nombre, tabla)
                                            : QStringLiteral("DROP TRIGGER %1").arg(nombre)))
                << q.lastError().text().toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rechazo"));
    }

    bool fallaCheques = false;
    bool fallaIva = false;
    qint64 perez = 0;
    std::unique_ptr<EntradaTemporal<Registro::FabricaVentana>> cheques_;
};

TEST_P(GrabarCaja, UnReciboConChequeGrabaTodoEnUnaTransaccionEImprimeDespues) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = ReciboConCheque();
    ASSERT_NE(w, nullptr);
    // Discards what was shown while building the receipt, so the loop at the end examines just the
    // dialogs of the save.
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Conteos(), "1|2|2|2|1|0");
    const qint64 id = cuantos("SELECT MovCajaId FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ? AND Clienteid = ?", {id, perez}), 1);
    // Una fila por el cheque y otra por lo que el neto deja después de él.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE ClienteId = ?", {perez}), 2);
    // Asserted, not merely expected, because front() on an empty list is undefined.
    ASSERT_EQ(reportes->Pedidos.size(), 1u);
    EXPECT_EQ(reportes->Pedidos.front().Numero, 200);
    // The loaded cheques and their window must be gone after saving; left behind, they could be
    // written again with the next voucher.
    EXPECT_TRUE(w->rsCheques.IsNothing() || w->rsCheques.RecordCount() == 0);
    EXPECT_EQ(w->VentanaCheques("FrmCheques"), nullptr);
    // A dialog waits for the user, and one shown inside the transaction would keep its locks for
    // as long as nobody answers.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
}

// El saldo de la parte que muestra la ventana, después de grabar, es el de su cuenta corriente con el
// comprobante grabado (el recibo de 1000 la deja en -1,000.00), no el que tenía al elegirla.
TEST_P(GrabarCaja, AlGrabarElSaldoDeLaParteCuentaElComprobante) {
    GrabadorReportes::Guardia reportes;   // el recibo impreso después de grabar
    FrmMovCajas* w = ReciboConCheque();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LblSaldo()->text(), "Saldo Cuenta Corriente:0.00");
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(w->LblSaldo()->text(), "Saldo Cuenta Corriente:-1,000.00");
}

// Cada paso que falla deshace todo; quitada la falla, un segundo "&Grabar" graba el comprobante una
// sola vez, con su comprobante de IVA.
TEST_P(GrabarCaja, UnaFallaEnCualquierPasoNoDejaNadaYElSegundoGrabarGrabaUnaVez) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = ReciboConCheque();
    ASSERT_NE(w, nullptr);
    // Placed straight in frmIVA, without going through the registry. WA_DeleteOnClose makes
    // closing the widget destroy it, which is why the test can expect frmIVA to be null after the
    // successful save.
    auto* iva = new IvaSuplente(&fallaIva);
    iva->setAttribute(Qt::WA_DeleteOnClose);
    w->frmIVA = iva;

    // One way of making the save fail: poner sets it up and quitar undoes it. A null error means
    // the specific text is not checked, just the general warning that follows it.
    struct Caso {
        const char* paso;
        std::function<void()> poner, quitar;
        const char* error;
    };
    // Read before the first case moves the date to December 2023, so that its quitar can restore
    // the voucher's own date.
    const QVariant fecha = w->Caja()->Campos("Fecha");
    // The failures strike at different points, from the period check to the cheque rows. In the
    // current account case the condition "1 = 1" holds for every row, so the database refuses any
    // insert in CtaCte.
    const std::vector<Caso> casos = {
        {"período cerrado", [&] { w->Caja()->SetCampos("Fecha", QDateTime(QDate(2023, 12, 20), QTime(0, 0))); },
         [&] { w->Caja()->SetCampos("Fecha", fecha); }, nullptr},
        {"cuenta corriente", [&] { rechazarEnBase("INSERT", "CtaCte", "1 = 1"); }, [&] { quitarRechazo("INSERT", "CtaCte"); }, nullptr},
        {"IVA", [&] { fallaIva = true; }, [&] { fallaIva = false; }, "El comprobante de IVA no se grabó"},
        {"cheques", [&] { fallaCheques = true; }, [&] { fallaCheques = false; }, "La cartera rechazó el cheque"},
    };
    // The same window goes through the four failures without being rebuilt, so anything a failed
    // attempt leaves behind would show in the next one or in the final save.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        c.poner();
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        // Undone right after the press and before any check: ASSERT_GE leaves the test at once,
        // and a trigger still in place would remain in the database.
        c.quitar();
        EXPECT_EQ(Conteos(), "0|0|0|0|0|0");
        const QStringList textos = dialogos().Textos();
        // The specific error comes next to last and the general warning last, so at(size - 2)
        // needs at least two messages.
        ASSERT_GE(textos.size(), 2) << textos.join(" | ").toStdString();
        if (c.error) {
            EXPECT_EQ(textos.at(textos.size() - 2), c.error);
        }
        EXPECT_EQ(textos.last(), "Es probable que el comprobante no se haya grabado correctamente. Por favor controlelo.");
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
        EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
        EXPECT_EQ(w->Boton(0)->text(), "&Grabar");
        // An id kept from the undone insert would name a row that no longer exists; it must be
        // null again for the retry to start as a new voucher.
        EXPECT_TRUE(w->Caja()->Campos("MovCajaId").isNull());
        EXPECT_EQ(w->FgrData()->TextMatrix(1, 6), "1,000.00");
        EXPECT_EQ(w->rsCheques.RecordCount(), 1);
        EXPECT_EQ(w->frmIVA.data(), iva);
        EXPECT_TRUE(reportes->Pedidos.empty());
    }
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    // The first six characters cover vouchers, lines and entry rows. The current account count is
    // left open here because it varies with an IVA voucher, and the IVA and cheque rows are
    // checked below by voucher id.
    EXPECT_EQ(Conteos().left(6), "1|2|2|");
    const qint64 id = cuantos("SELECT MovCajaId FROM MovCaja");
    const qint64 asiento = cuantos("SELECT AsientoId FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA WHERE MovCajaId = ? AND NroAsiento = ?", {id, asiento}), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?", {id}), 1);
    // Con comprobante de IVA la cuenta corriente lleva su identidad (GrabarCtaCteIVA).
    EXPECT_GE(cuantos("SELECT COUNT(*) FROM CtaCte WHERE ClienteId = ?", {perez}), 1);
    EXPECT_EQ(cuantos("SELECT Nro FROM MovCaja"), 1) << "los intentos deshechos no gastan números";
    EXPECT_EQ(reportes->Pedidos.size(), 1u);
    EXPECT_EQ(w->frmIVA.data(), nullptr);
}

// Movimiento de fondos de las minutas: una fila por renglón de cuentas de código mayor que "02", con
// la fecha confirmada o corregida; todas las preguntas antes de la transacción.
TEST_P(GrabarCaja, LasMinutasEscribenSuMovimientoDeFondosConLaFechaConfirmada) {
    GrabadorReportes::Guardia reportes;
    Opciones::Activar("InstCashFlowMinutas");
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    struct Caso {
        const char* nombre;
        int confirma;          // respuesta a "La fecha de pago es correcta?"
        const char* escrita;   // lo que se escribe en "Ingrese la fecha de pago"
        QDate esperada;        // inválida: el vencimiento del comprobante
    };
    // The first case keeps the due date. The second answers No and types 31/05/2024, which must be
    // stored. The third answers No and types "pronto", which cannot be read as a date, so the due
    // date is expected again.
    const std::vector<Caso> casos = {
        {"fecha confirmada", Dialogos::RespSi, nullptr, QDate()},
        {"fecha corregida", Dialogos::RespNo, "31/05/2024", QDate(2024, 5, 31)},
        {"lo escrito no es fecha", Dialogos::RespNo, "pronto", QDate()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A window just opened is already adding. From the second case on it is consulting the
        // voucher saved before, and this press starts the next one.
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        ElegirTipo(w, 3);
        Grilla* g = w->FgrData();
        // Of these two codes only "04010101" is greater than "02", so each voucher must leave a
        // single CashFlow row, for the sales account and with the 500 on the credit side.
        const std::vector<std::pair<qint64, QString>> cuentas = {{caja, "01010101"}, {ventas, "04010101"}};
        for (int f = 1; f <= 2; ++f) {
            // Grid row 0 is the heading, so rows 1 and 2 take elements 0 and 1 of the list.
            g->SetTextMatrix(f, 1, cuentas[size_t(f - 1)].second);
            g->SetRowData(f, cuentas[size_t(f - 1)].first);
            w->Caja()->SetCamposA(f, "CuentaContableId", cuentas[size_t(f - 1)].first);
        }
        TipearCelda(g, 1, 5, "500");
        TipearCelda(g, 2, 6, "500");
        TxtData(w, 3)->setText("ALQUILER");
        Dejar(TxtData(w, 4));
        const QDate vencimiento = Fecha(w, 1);
        dialogos().Limpiar();
        // Answers are used in the order they are queued: this Yes goes to the question about
        // including the data in the budget, the next to the payment date question, and the typed
        // text to the input box that a No brings up.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        dialogos().ResponderMensaje(c.confirma);
        if (c.escrita) dialogos().ResponderEntrada(QString::fromLatin1(c.escrita));
        Pulsar(w->Boton(0));
        ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
        // Vouchers pile up over the loop, so the highest id identifies the one just saved.
        const qint64 id = cuantos("SELECT MAX(MovCajaId) FROM MovCaja");
        Recordset r = basConexiones::GetRs(
            "SELECT Fecha, CuentaContableId, Concepto, Debe, Haber, Estado FROM CashFlow WHERE MovCajaId = ?", {id});
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(r.Valor(0).toDate(), c.esperada.isValid() ? c.esperada : vencimiento);
        EXPECT_EQ(r.Valor(1).toLongLong(), ventas);
        EXPECT_EQ(r.Valor(2).toString(), "ALQUILER");
        EXPECT_EQ(Importe::Desde(r.Valor(3)), Importe());
        EXPECT_EQ(Importe::Desde(r.Valor(4)), Importe(500));
        EXPECT_EQ(r.Valor(5).toInt(), 0);
        EXPECT_TRUE(Mostro(dialogos(), "La fecha de pago es correcta?"));
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    }
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CashFlow"), 3);
}

// Las opciones de la grabación, un caso por opción sobre la misma ventana: la cotización obligatoria,
// la nota con el tipo del comprobante de la parte, la fecha del comprobante de IVA en la cuenta
// corriente, sin impresión al grabar (y el correo de la orden de pago), sin impresión de la minuta y
// el movimiento de fondos que el usuario no incluye en el presupuesto.
TEST_P(GrabarCaja, LasOpcionesDeLaGrabacion) {
    const qint64 proveedores = crearCategoria(CategoriaPrueba("PROVEEDORES").cuenta(deudores).columna("CategoriaId", 2));
    // The address and EnviaMail are there for the cases that send the payment order by mail.
    perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(proveedores).columna("Email", "perez@correo.com")
                             .columna("EnviaMail", 1));
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    // Captured by reference in nuevo, so the loop must set it before calling nuevo for that case.
    bool conIva = false;
    // Un comprobante nuevo del tipo dado por 1000 (recibo u orden de pago de PEREZ, o minuta).
    auto nuevo = [&](int tipo) {
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        ElegirTipo(w, tipo);
        Grilla* g = w->FgrData();
        if (tipo <= 2) {
            QLineEdit* cuenta = TxtBuscar(w, 0);
            cuenta->setFocus();
            EXPECT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(cuenta, '1'); }).abrio);
            Activar(w);
            TipearCelda(g, 1, tipo == 2 ? 6 : 5, "1000");
            TipearCelda(g, 2, tipo == 2 ? 5 : 6, "1000");
            g->SetTextMatrix(2, 1, "01010101");
            g->SetRowData(2, caja);
            w->Caja()->SetCamposA(2, "CuentaContableId", caja);
        } else {
            const std::vector<std::pair<qint64, QString>> cuentas = {{caja, "01010101"}, {ventas, "04010101"}};
            for (int f = 1; f <= 2; ++f) {
                g->SetTextMatrix(f, 1, cuentas[size_t(f - 1)].second);
                g->SetRowData(f, cuentas[size_t(f - 1)].first);
                w->Caja()->SetCamposA(f, "CuentaContableId", cuentas[size_t(f - 1)].first);
            }
            TipearCelda(g, 1, 5, "1000");
            TipearCelda(g, 2, 6, "1000");
            TxtData(w, 3)->setText("ALQUILER");
            Dejar(TxtData(w, 4));
        }
        w->Caja()->SetCampos("Nota", "ALQUILER");
        if (conIva) {
            w->Cmb(0)->setCurrentIndex(0);   // el tipo del comprobante de la parte
            auto* iva = new IvaSuplente(&fallaIva);
            iva->setAttribute(Qt::WA_DeleteOnClose);
            w->frmIVA = iva;
        }
        Activar(w);
    };
    // The column name is pasted into the SQL text, since a name cannot be a bound parameter; pass
    // only literal column names.
    auto ultimo = [](const char* columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM MovCaja WHERE MovCajaId = (SELECT MAX(MovCajaId) FROM MovCaja)").arg(columna));
    };
    struct Caso {
        const char* nombre;
        QStringList opciones;
        int tipo;
        bool iva;
        std::function<void(GrabadorReportes::Guardia&)> controlar;
    };
    // Order matters for the first case, which counts the whole MovCaja table and expects 0 and
    // then 1. The last one expects an empty CashFlow, so no earlier case may activate
    // InstCashFlowMinutas and accept the budget.
    const std::vector<Caso> casos = {
        {"cotización obligatoria", {"InstCotizacionObligatoria"}, 2, false,
         [&](GrabadorReportes::Guardia& r) {
             EXPECT_TRUE(Mostro(dialogos(), "Debe ingresar una cotizacion"));
             EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
             EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), 0);
             EXPECT_TRUE(r->Pedidos.empty());
             // Con su cotización se graba.
             w->Caja()->SetCampos("Cotizacion", 1);
             dialogos().Limpiar();
             // This second press also leaves the window consulting, the state in which nuevo
             // starts a fresh voucher for the following case.
             Pulsar(w->Boton(0));
             EXPECT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
             EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), 1);
         }},
        {"sin impresión al grabar", {"InstSinImpresionAlGrabar"}, 2, false,
         [&](GrabadorReportes::Guardia& r) { EXPECT_TRUE(r->Pedidos.empty()); }},
        {"sin impresión al grabar, la orden de pago va por correo", {"InstSinImpresionAlGrabar", "InstMailOrdenPago"}, 1, false,
         [&](GrabadorReportes::Guardia& r) {
             ASSERT_FALSE(r->Pedidos.empty());
             EXPECT_EQ(r->Pedidos.front().Numero, 200);
             EXPECT_EQ(r->Pedidos.front().Llamada, "ExportReport");
         }},
        {"sin impresión al grabar, el recibo no va por correo", {"InstSinImpresionAlGrabar", "InstMailOrdenPago"}, 2, false,
         [&](GrabadorReportes::Guardia& r) { EXPECT_TRUE(r->Pedidos.empty()); }},
        {"la minuta se imprime", {}, 3, false,
         [&](GrabadorReportes::Guardia& r) {
             ASSERT_EQ(r->Pedidos.size(), 1u);
             EXPECT_EQ(r->Pedidos.front().Llamada, "ShowReportRS");
         }},
        {"sin impresión de la minuta", {"InstSinImpresionMinuta"}, 3, false,
         [&](GrabadorReportes::Guardia& r) { EXPECT_TRUE(r->Pedidos.empty()); }},
        {"el recibo se imprime con la opción de la minuta", {"InstSinImpresionMinuta"}, 2, false,
         [&](GrabadorReportes::Guardia& r) { EXPECT_EQ(r->Pedidos.size(), 1u); }},
        {"nota con el tipo del comprobante de la parte", {"InstNotaConTipoIva"}, 3, true,
         [&](GrabadorReportes::Guardia&) {
             // With an empty item text the comparison below would accept a plain "ALQUILER" and
             // prove nothing about the added type.
             ASSERT_FALSE(w->Cmb(0)->itemText(0).trimmed().isEmpty());
             EXPECT_EQ(ultimo("Nota").toString().trimmed(), QStringLiteral("ALQUILER") + w->Cmb(0)->itemText(0).trimmed());
         }},
        {"nota sin el tipo: sin comprobante de IVA", {"InstNotaConTipoIva"}, 3, false,
         [&](GrabadorReportes::Guardia&) { EXPECT_EQ(ultimo("Nota").toString().trimmed(), "ALQUILER"); }},
        {"fecha de carga: la del comprobante de IVA", {"InstFechaIvaEnCtaCte", "InstFechaCargaDada"}, 2, true,
         [&](GrabadorReportes::Guardia&) {
             // 5 March 2024 is the "fecha" returned by IvaSuplente::Campos. The next case drops
             // InstFechaIvaEnCtaCte and expects the voucher's own date instead.
             EXPECT_EQ(ValorConsulta("SELECT MIN(FCarga) FROM CtaCte WHERE NroAsiento = ?", {ultimo("AsientoId")}).toDate(), QDate(2024, 3, 5));
         }},
        {"fecha de carga: la de la ventana", {"InstFechaCargaDada"}, 2, true,
         [&](GrabadorReportes::Guardia&) {
             EXPECT_EQ(ValorConsulta("SELECT MIN(FCarga) FROM CtaCte WHERE NroAsiento = ?", {ultimo("AsientoId")}).toDate(),
                       ultimo("Fecha").toDate());
         }},
        {"el presupuesto no incluye la minuta", {"InstCashFlowMinutas"}, 3, false,
         [&](GrabadorReportes::Guardia&) {
             // The No queued by the loop answers this question, so the payment date is not asked
             // and no row is written.
             EXPECT_TRUE(Mostro(dialogos(), "Incluye los datos ingresados en el presupuesto?"));
             EXPECT_FALSE(Mostro(dialogos(), "La fecha de pago es correcta?"));
             EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CashFlow"), 0);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Options are global and would add up from one case to the next; each case starts with its
        // own list and nothing more.
        Opciones::Limpiar();
        for (const QString& o : c.opciones) Opciones::Activar(o);
        conIva = c.iva;
        nuevo(c.tipo);
        // A new recorder per case, so Pedidos holds just the reports of this save.
        GrabadorReportes::Guardia reportes;
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespNo);   // el presupuesto y el correo: no
        Pulsar(w->Boton(0));
        // The first case is meant to be refused and checks the state itself. It is recognised by
        // its name, so renaming it in the table requires the same change here.
        if (QLatin1String(c.nombre) != QLatin1String("cotización obligatoria")) {
            ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
        }
        c.controlar(reportes);
    }
    Opciones::Limpiar();
}

// Un comprobante sin el tipo elegido, sin parte (órdenes de pago y recibos) o sin renglones con importe
// no se graba: se dice qué falta antes de escribir o numerar nada y sigue abierto. Una minuta no pide
// parte; alcanzan una parte ocasional (0 y el nombre), la de un renglón o el comprobante de IVA (que la
// lleva).
TEST_P(GrabarCaja, UnComprobanteIncompletoNoSeGrabaNiGastaNumeros) {
    const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
    perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    grabado(1, QDate(2024, 3, 1));   // con un comprobante grabado, "&Cancelar" deja empezar otro
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    enum Parte { Ninguna, DelEncabezado, Ocasional, DeUnRenglon };
    struct Caso {
        const char* nombre;
        int tipo;            // 0: ninguno elegido
        Parte parte;
        const char* importe;   // el de los dos renglones (nullptr: sin renglones)
        const char* falta;     // nullptr: se graba
        bool iva = false;      // con comprobante de IVA
    };
    // The rows also fix the order of the checks: type, then party, then lines. A voucher lacking
    // all three reports "sin tipo", and a receipt lacking party and lines reports "sin parte".
    // Lines with amount 0 count as no lines.
    const Caso casos[] = {
        {"nada elegido ni escrito", 0, Ninguna, nullptr, "sin tipo"},
        {"sin tipo, con todo lo demás", 0, DelEncabezado, "500", "sin tipo"},
        {"orden de pago sin parte", 1, Ninguna, "500", "sin parte"},
        {"recibo sin parte ni renglones", 2, Ninguna, nullptr, "sin parte"},
        {"recibo sin renglones", 2, DelEncabezado, nullptr, "sin renglones"},
        {"recibo con renglones en cero", 2, DelEncabezado, "0", "sin renglones"},
        {"minuta sin parte", 3, Ninguna, "500", nullptr},
        {"orden de pago a una parte ocasional", 1, Ocasional, "500", nullptr},
        {"recibo con la parte en un renglón", 2, DeUnRenglon, "500", nullptr},
        {"orden de pago con su comprobante de IVA", 1, Ninguna, "500", nullptr, true},
        {"comprobante de IVA sin renglones", 1, Ninguna, nullptr, "sin renglones", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A refused case leaves its voucher open. Button 1 cancels it, with the Yes answering the
        // confirmation, and the next press of button 0 begins an empty one.
        if (!w->Controlador()->Consultando()) {
            dialogos().ResponderMensaje(Dialogos::RespSi);
            Pulsar(w->Boton(1));
        }
        Pulsar(w->Boton(0));
        ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
        if (c.tipo) ElegirTipo(w, c.tipo);
        if (c.parte == DelEncabezado) w->Caja()->SetCampos("ClienteId", perez);
        if (c.parte == Ocasional) {
            Tipear(TxtBuscar(w, 0), "0");
            Tipear(TxtBuscar(w, 1), "ana de paso");
            Dejar(TxtData(w, 3));
        }
        if (c.importe) {
            Grilla* g = w->FgrData();
            const std::pair<qint64, const char*> cuentas[] = {{caja, "01010101"}, {ventas, "04010101"}};
            for (int f = 1; f <= 2; ++f) {
                g->SetTextMatrix(f, 1, cuentas[f - 1].second);
                g->SetRowData(f, cuentas[f - 1].first);
                w->Caja()->SetCamposA(f, "CuentaContableId", cuentas[f - 1].first);
            }
            TipearCelda(g, 1, 5, c.importe);
            TipearCelda(g, 2, 6, c.importe);
        }
        if (c.parte == DeUnRenglon) w->Caja()->SetCamposA(2, "ClienteId", perez);
        if (c.iva) {
            auto* iva = new IvaSuplente(&fallaIva);
            iva->setAttribute(Qt::WA_DeleteOnClose);
            w->frmIVA = iva;
        }
        Activar(w);
        // Taken after filling the voucher and before saving. The table already holds the initial
        // voucher and those of the accepted cases, so the checks compare with this string and not
        // with fixed counts.
        const QString antes = Conteos();
        GrabadorReportes::Guardia reportes;
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        if (!c.falta) {
            EXPECT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
            // The first field of the string is the MovCaja count: "1|..." before the save requires
            // 2 after it.
            EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), antes.section('|', 0, 0).toLongLong() + 1);
            continue;
        }
        // Exactly one message: the save stops at the first thing missing and does not add the
        // general warning given when a transaction fails.
        ASSERT_EQ(dialogos().Textos().size(), 1) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_TRUE(dialogos().Textos().front().contains(QLatin1String(c.falta))) << dialogos().Textos().front().toStdString();
        EXPECT_EQ(Conteos(), antes) << "nada escrito";
        EXPECT_TRUE(reportes->Pedidos.empty());
        EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
        EXPECT_EQ(w->Boton(0)->text(), "&Grabar");
    }
}

// TEST_P only defines the tests; without this instantiation over the database engines none of them
// would run.
ERP_INSTANCIAR_MOTORES(GrabarCaja);

} // namespace
