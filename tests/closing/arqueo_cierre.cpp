// Los arqueos grabados: consulta, anulación del último arqueo y cierre supervisado.
#include "arqueo_prueba.h"
#include "AplicacionesPrueba.h"
#include "closing/clsArqueoCierre.h"
#include "core/base/Formato.h"

namespace {

// Checks the rules behind saved counts without any window: which count may be annulled, what
// annulling undoes in both cash bases, how a supervision entry is split and numbered, and how the
// query filters and sorts. Tests insert ArqueoCaja and Asientos rows, call clsArqueoCierre, and
// compare rows flattened to text such as "0|150.00|0.00". Failures are forced by making the
// database reject updates of ArqueoCaja, which shows that each operation is kept whole or not at
// all. User 7 is the cashier under test, user 8 another cashier and user 1 the supervisor.
class CierreArqueo : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        usuario(1, "SUPER", "SUPERVISOR GENERAL");
        usuario(7, "CAJERO", "CAJERO PEREZ");
        usuario(8, "OTRO", "CAJERO GOMEZ");
        // The supervisor's counter starts at 30, which together with prefix 2 gives entry 2000030
        // in the supervision test. It differs from the cashier's own counter, which stands at 12,
        // so using the wrong user's counter would show.
        crearNumeradores(NumeradoresPrueba(1).contador(QStringLiteral("NumAsiento"), 30));
        opcion(29, QStringLiteral("2"), 1);
        opcion(25, QString::number(caja2));
    }
    static void usuario(qint64 id, const char* nombre, const char* apellido) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, apellidonombre, Deshabilitado) VALUES (?, ?, ?, 0)"),
                                       {id, QString::fromLatin1(nombre), QString::fromLatin1(apellido)}, S());
    }
    /// Una fila de ArqueoCaja; devuelve su id.
    static qint64 arqueo(qint64 usuarioId, qint64 nro, qint64 asiento, int pendiente = 0, int anulado = 0, const char* retiro = "150.00",
                         qint64 asiento2 = 0, qint64 responsable = 0) {
        // The state and amount columns are bound as given, with no check that they fit together,
        // so a test can build a closed or annulled count directly instead of going through the
        // class.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArqueoCaja (Nro, UsuarioId, Fecha, Asiento, Asiento2, Pendiente, Anulado, "
                                                      "ImpRetiroCaja, ResponsableId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                       {nro, usuarioId, QDateTime(Hoy(), QTime(0, 0)), asiento, asiento2, pendiente, anulado,
                                        QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(retiro))), responsable});
        // Valid as the new id because rows are inserted one after another.
        return cuantos(QStringLiteral("SELECT MAX(arqueocajaid) FROM ArqueoCaja"));
    }
    /// Un renglón del asiento propio de un arqueo (con la fecha del arqueo).
    qint64 propio(qint64 cuenta, const Importe& debe, qint64 nroAsiento, const QString& base = QString()) {
        // ArqueoId is left out, so fila() reads it as 0. That sets these lines apart from the
        // movements a count covers, which carry its id. What ties them to the count is the entry
        // number, which must equal its Asiento, or its Asiento2 for lines in the second base.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, "
                                                      "ClienteId) VALUES (?, '', 'ARQUEO', ?, 0, ?, ?, 0)"),
                                       {cuenta, QVariant::fromValue(debe), nroAsiento, QDateTime(Hoy(), QTime(0, 0))}, base);
        return basConexiones::GetRs(QStringLiteral("SELECT MAX(AsientoId) FROM Asientos"), {}, false, base).Valor(0).toLongLong();
    }
    // Gives "ArqueoId|Debe|Haber" for one line, with a missing ArqueoId read as 0. The base must
    // be the one the line was inserted in, because ids are separate in each base.
    static QString fila(qint64 asientoId, const QString& base = QString()) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT COALESCE(ArqueoId, 0), Debe, Haber FROM Asientos WHERE AsientoId = ?"),
                                           {asientoId}, false, base);
        return r.Valor(0).toString() + QLatin1Char('|') + Importe::Desde(r.Valor(1)).Texto(2) + QLatin1Char('|') +
               Importe::Desde(r.Valor(2)).Texto(2);
    }
    // Returns the lines of an entry in the order they were inserted, so a test checks the sequence
    // of accounts as well as the amounts.
    static QStringList asiento(qint64 nro) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Codigo, Debe, Haber, Concepto, NroPlanilla FROM Asientos WHERE NroAsiento = ? "
                                                          "ORDER BY AsientoId"),
                                           {nro});
        return FilasTexto(r, {"Codigo", "Debe:N", "Haber:N", "Concepto", "NroPlanilla"});
    }
    // Builds a request by user 1 with 150 handed in, the same as the default withdrawal of
    // arqueo(), so that only the counted amount varies. The sheet number is fixed at 12 whatever
    // the id; the test that passes sheet 13 expects a refusal, so the mismatch is never posted.
    DatosSupervision supervision(qint64 id, const char* controlado) const {
        DatosSupervision d;
        d.arqueoId = id;
        d.nro = 12;
        d.supervisorId = 1;
        d.supervisor = QStringLiteral("SUPER");
        d.prefijo = QStringLiteral("2");
        // The order of the accounts decides the lines: treasury is credited with the amount handed
        // in, the difference account takes the gap, and caja2 is debited with the amount counted.
        d.renglones = clsArqueoCierre::Renglones(Importe::DesdeTexto(QStringLiteral("150")), Importe::DesdeTexto(QString::fromLatin1(controlado)),
                                                 clsArqueo::LeerCuenta(QString::number(tesoreria)),
                                                 clsArqueo::LeerCuenta(QString::number(diferencia)), clsArqueo::LeerCuenta(QString::number(caja2)));
        return d;
    }
    // Gives "Pendiente|Anulado": "0|0" is open, "1|0" closed and "0|1" annulled.
    static QString estado(qint64 id) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT COALESCE(Pendiente, 0), COALESCE(Anulado, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"),
                                           {id});
        return r.Valor(0).toString() + QLatin1Char('|') + r.Valor(1).toString();
    }
};

TEST_P(CierreArqueo, AnularSoloElUltimoAbiertoYEnLasDosCajas) {
    segundaCaja();
    // Id 0 with no rows saved yet gives a reason of its own, so this has to run before the first
    // insert.
    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(0, 7), "No tiene arqueos para anular");
    const qint64 viejo = arqueo(7, 11, 1000011);
    // The last argument is the second entry number, 1000040, whose line is created below in caja2.
    const qint64 ultimo = arqueo(7, 12, 1000012, 0, 0, "150.00", 1000040);
    arqueo(8, 30, 1000030);   // el de otro cajero no cuenta
    // Lines made with renglon() carry the id of the count that covers them; those made with
    // propio() belong to the count's own entry. Annulling treats the two kinds differently, so
    // both are set up in each base.
    const qint64 cubierto = renglon(caja, 100, 0, 1000001, ultimo);
    const qint64 cubiertoViejo = renglon(caja, 5, 0, 1000002, viejo);
    const qint64 propio1 = propio(tesoreria, 150, 1000012);
    const qint64 cubierto2 = renglon(caja, 20, 0, 1000003, ultimo, 0, QStringLiteral("caja2"));
    const qint64 propio2 = propio(tesoreria, 20, 1000040, QStringLiteral("caja2"));

    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(viejo, 7),
              "No se puede anular Arqueo, Solo se puede anular el último arqueo registrado. Ultimo arqueo: Panilla 00000012");
    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(ultimo, 7), "");

    clsArqueoCierre c;
    // Names the second base, where Anular also has to undo its work; it must be set before the
    // call.
    c.Base2 = QStringLiteral("caja2");
    // Una falla a mitad de camino no cambia nada.
    RechazarEnBase(bases().Cadena(), QStringLiteral("UPDATE"), QStringLiteral("ArqueoCaja"), QStringLiteral("1 = 1"));
    // The rejected update is in the main base, yet the caja2 line checked below must also keep its
    // count id, so both bases have to be undone together.
    EXPECT_NE(NumeroDeError([&] { c.Anular(ultimo); }), 0);
    EXPECT_EQ(fila(cubierto), QString::number(ultimo) + "|100.00|0.00");
    EXPECT_EQ(fila(propio1), "0|150.00|0.00");
    EXPECT_EQ(fila(cubierto2, QStringLiteral("caja2")), QString::number(ultimo) + "|20.00|0.00");
    EXPECT_EQ(estado(ultimo), "0|0");
    // The rejection stays in force until removed, and the annulment below needs that same update
    // to succeed.
    QuitarRechazoEnBase(QStringLiteral("UPDATE"), QStringLiteral("ArqueoCaja"));

    c.Anular(ultimo);
    EXPECT_EQ(estado(ultimo), "0|1");
    // Covered movements are released: ArqueoId goes back to 0 and the 100.00 is kept, so a later
    // count can take them up.
    EXPECT_EQ(fila(cubierto), "0|100.00|0.00");
    // The count's own entry is not deleted; its line stays with debit and credit at zero.
    EXPECT_EQ(fila(propio1), "0|0.00|0.00");
    EXPECT_EQ(fila(cubierto2, QStringLiteral("caja2")), "0|20.00|0.00");
    EXPECT_EQ(fila(propio2, QStringLiteral("caja2")), "0|0.00|0.00");
    // The line covered by the earlier count keeps its id, so the release is limited to the count
    // being annulled.
    EXPECT_EQ(fila(cubiertoViejo), QString::number(viejo) + "|5.00|0.00");
    // Anulado el último, el anterior pasa a ser el último válido.
    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(viejo, 7), "");
}

TEST_P(CierreArqueo, UnArqueoCerradoNoSeAnula) {
    const qint64 id = arqueo(7, 12, 1000012, 1);
    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(id, 7), "No se puede anular arqueo porque se encuentra cerrado");
    QString texto;
    // Anular repeats the check and raises an error by itself, so a caller that skips
    // MotivoNoAnular still cannot annul a closed count.
    EXPECT_NE(NumeroDeError([&] { clsArqueoCierre().Anular(id); }, nullptr, &texto), 0);
    EXPECT_TRUE(texto.contains("se encuentra cerrado")) << texto.toStdString();
    EXPECT_EQ(estado(id), "1|0");
}

TEST_P(CierreArqueo, RenglonesDeLaSupervision) {
    const CuentaArqueo a{1, "A", "A"}, b{2, "B", "B"}, t{3, "T", "T"};
    struct Caso {
        const char *rendido, *controlado;
        QStringList esperado;   // debe/haber de los renglones 1, 2 y 3
    };
    // The first line credits what was handed in, the third debits what was counted, and the second
    // takes the gap: a debit when money is short, a credit when there is too much. With 150
    // against 140.50 the debits are 9.50 + 140.50 = 150; with 150 against 160 the credits are 150
    // + 10 = 160.
    const Caso casos[] = {
        {"150", "150", {"0.00/150.00", "0.00/0.00", "150.00/0.00"}},
        {"150", "0", {"0.00/150.00", "150.00/0.00", "0.00/0.00"}},
        {"150", "140.50", {"0.00/150.00", "9.50/0.00", "140.50/0.00"}},
        {"150", "160", {"0.00/150.00", "0.00/10.00", "160.00/0.00"}},
    };
    for (const Caso& c : casos) {
        const auto r = clsArqueoCierre::Renglones(Importe::DesdeTexto(QString::fromLatin1(c.rendido)),
                                                  Importe::DesdeTexto(QString::fromLatin1(c.controlado)), a, b, t);
        QStringList v;
        Importe debe, haber;
        for (const auto& x : r) {
            v << x.debe.Texto(2) + "/" + x.haber.Texto(2);
            debe += x.debe;
            haber += x.haber;
        }
        EXPECT_EQ(v, c.esperado) << c.controlado;
        // The entry has to balance in each case, whatever the sign of the difference.
        EXPECT_EQ(debe, haber) << c.controlado;
    }
    EXPECT_EQ(clsArqueoCierre::Concepto("SUPER", 12), "SUPERVISION DE CAJA (SUPER) N° Planilla: 00000012");
}

TEST_P(CierreArqueo, SupervisarConElContadorDelSupervisorYUnaSolaVez) {
    const qint64 id = arqueo(7, 12, 1000012);
    const qint64 e = clsArqueoCierre::Supervisar(supervision(id, "140.50"));
    // Prefix 2 followed by the supervisor's counter 30 padded to six digits.
    EXPECT_EQ(e, 2000030);
    const QString concepto = QStringLiteral("SUPERVISION DE CAJA (SUPER) N° Planilla: 00000012");
    EXPECT_EQ(asiento(e), (QStringList{"01010110|0.00|150.00|" + concepto + "|12", "05010105|9.50|0.00|" + concepto + "|12",
                                       "01010104|140.50|0.00|" + concepto + "|12"}));
    EXPECT_EQ(estado(id), "1|0");
    // The supervisor's counter moves on by one, and the cashier's stays at 12 although the count
    // is the cashier's.
    EXPECT_EQ(contadorUsuario(1, QStringLiteral("NumAsiento")).toLongLong(), 31);
    EXPECT_EQ(contadorUsuario(7, QStringLiteral("NumAsiento")).toLongLong(), 12);

    // Una segunda vez se rechaza sin escribir nada.
    const qint64 renglones = cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos"));
    QString texto;
    EXPECT_NE(NumeroDeError([&] { clsArqueoCierre::Supervisar(supervision(id, "150")); }, nullptr, &texto), 0);
    EXPECT_EQ(texto, "La caja ya se encuentra cerrada");
    // Line count and counter are both compared, because a refusal that had already taken a number
    // would leave a gap in the numbering.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), renglones);
    EXPECT_EQ(contadorUsuario(1, QStringLiteral("NumAsiento")).toLongLong(), 31);

    // Una anulada tampoco.
    const qint64 anulado = arqueo(7, 13, 1000013, 0, 1);
    EXPECT_NE(NumeroDeError([&] { clsArqueoCierre::Supervisar(supervision(anulado, "150")); }, nullptr, &texto), 0);
    EXPECT_EQ(texto, "La caja se encuentra anulada. No se puede Activar ni Cerrar");
}

TEST_P(CierreArqueo, UnaFallaNoDejaNadaDeLaSupervision) {
    const qint64 id = arqueo(7, 12, 1000012);
    // The count is marked closed by an update of ArqueoCaja, so rejecting it makes the supervision
    // fail. The entry lines and the counter step must then be undone too, leaving 0 lines and the
    // counter at 30.
    RechazarEnBase(bases().Cadena(), QStringLiteral("UPDATE"), QStringLiteral("ArqueoCaja"), QStringLiteral("1 = 1"));
    EXPECT_NE(NumeroDeError([&] { clsArqueoCierre::Supervisar(supervision(id, "150")); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 0);
    EXPECT_EQ(estado(id), "0|0");
    EXPECT_EQ(contadorUsuario(1, QStringLiteral("NumAsiento")).toLongLong(), 30);
}

TEST_P(CierreArqueo, ConsultaPorFiltros) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Es_Responsables (nombre) VALUES ('ZAPATA')"));
    const qint64 zapata = cuantos(QStringLiteral("SELECT MAX(ResponsableId) FROM Es_Responsables"));
    const qint64 a = arqueo(7, 12, 1000012, 0, 0, "1", 0, zapata);
    const qint64 b = arqueo(8, 30, 1000030, 1);
    const qint64 c = arqueo(7, 13, 1000013, 0, 1);
    // Keeps the ids in the order the query returns them, so the comparisons below check the
    // sorting as well as the filter.
    const auto ids = [](const FiltroArqueos& f) {
        QList<qint64> v;
        for (Recordset r = clsArqueoCierre::Consultar(f); !r.Eof(); r.MoveNext()) v << r.Valor(QStringLiteral("arqueocajaid")).toLongLong();
        return v;
    };
    FiltroArqueos f;
    f.desde = QDate(1900, 1, 1);
    f.hasta = Hoy();
    // Por fecha, usuario y número; sin "todas" las cerradas no salen.
    EXPECT_EQ(ids(f), (QList<qint64>{a, c}));
    // Adds the closed count b. The annulled c was listed before, so this switch concerns closed
    // counts and not annulled ones.
    f.todas = true;
    EXPECT_EQ(ids(f), (QList<qint64>{b, a, c}));   // CAJERO GOMEZ antes que CAJERO PEREZ
    f.usuarioId = 8;
    EXPECT_EQ(ids(f), (QList<qint64>{b}));
    // Zero turns a filter off. Without this reset the next query would ask for user 8 and for a
    // responsible person who is only on a count of user 7, and would return nothing.
    f.usuarioId = 0;
    f.responsableId = zapata;
    EXPECT_EQ(ids(f), (QList<qint64>{a}));
    f.responsableId = 0;
    // The counts are dated today, so an upper limit of yesterday leaves none.
    f.hasta = Hoy().addDays(-1);
    EXPECT_TRUE(ids(f).isEmpty());
    // The single-count reading also brings the names of the cashier and the responsible person,
    // which ArqueoCaja holds just as ids.
    Recordset r = clsArqueoCierre::LeerArqueo(a);
    EXPECT_EQ(r.Valor(QStringLiteral("APELLIDONOMBRE")).toString(), "CAJERO PEREZ");
    EXPECT_EQ(r.Valor(QStringLiteral("RESPONSABLE")).toString(), "ZAPATA");

    // Quién ve los arqueos de todos: el valor de instalación, por omisión el usuario 4.
    EXPECT_TRUE(clsArqueoCierre::VeTodos(4));
    // User 7 gets in when the setting lists that id, as "4,7" does in the window tests; here it is
    // not written.
    EXPECT_FALSE(clsArqueoCierre::VeTodos(7));
}

ERP_INSTANCIAR_MOTORES(CierreArqueo);

} // namespace
