// Parámetros de la sección de caja, la forma de pago, los controles antes de grabar (fecha
// posterior y renglones sin cuenta) y la tesorería de la empresa de demostración.
#include "cajas_prueba.h"

using namespace basConexiones;

namespace {

// Exercises the settings and pre-save checks of clsCajas against a real database. Choosing a cash
// section copies its two accounts into the company row and marks the voucher, so database,
// Sistema() and voucher are read back together. The date check talks to the operator through
// scripted dialogs, whose answer must be queued before the call. The account check works on lines
// held in memory, and the last test reads the demonstration company with plain queries. The
// accounts, clock and closing date come from PruebaCajas.
class ParametrosCajas : public PruebaCajas {};

TEST_P(ParametrosCajas, LaSeccionElegidaPasaSusCuentasALaEmpresa) {
    const qint64 sucursal = crearCuenta(CuentaPrueba("01010104", "CAJA SUCURSAL").trabajaCon("EFE"));
    const qint64 valores = crearCuenta(CuentaPrueba("01010103", "VALORES A DEPOSITAR"));
    crearSeccionCaja(1, "CAJA CENTRAL", caja, banco);
    crearSeccionCaja(2, "CAJA SUCURSAL", sucursal, valores);
    // The company starts with the accounts of section 1, so a SetParametrosCaja(2) that changed
    // nothing would fail the checks below.
    fijarParametrosCaja({.efectivo = caja, .valores = banco});
    clsCajas cajas;
    cajas.Agregar();
    cajas.SetParametrosCaja(2);
    EXPECT_EQ(ValorConsulta("SELECT CajaEfectivo FROM Parametros").toLongLong(), sucursal);
    EXPECT_EQ(ValorConsulta("SELECT CajaValoresADepositar FROM Parametros").toLongLong(), valores);
    EXPECT_EQ(Sistema().Campos("CajaEfectivo").toLongLong(), sucursal);
    // The chosen section also stays in the voucher header, not only in the company row.
    EXPECT_EQ(cajas.Campos("imputacionid").toInt(), 2);

    // Una sección sin fila: un mensaje, y nada cambia (ni la empresa ni el comprobante).
    QString texto;
    // Only sections 1 and 2 were created. The error has to be raised before anything is written,
    // because the checks that follow still expect section 2 in both places.
    EXPECT_EQ(NumeroDeError([&] { cajas.SetParametrosCaja(9); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains("9")) << texto.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT CajaEfectivo FROM Parametros").toLongLong(), sucursal);
    EXPECT_EQ(cajas.Campos("imputacionid").toInt(), 2);

    cajas.SetFormaPago(4);
    EXPECT_EQ(cajas.FormaPago(), 4);
}

TEST_P(ParametrosCajas, UnaFechaPosteriorAlUltimoComprobanteSePregunta) {
    const QString pregunta = "Esta por ingresar un movimiento con fecha superior a la fecha del día. Continúa?";
    const QDate ultimo(2024, 3, 10);
    clsCajas cajas;
    // Sin comprobantes también pregunta.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // With MovCaja empty there is no date to compare with, so one question is shown and the queued
    // Yes makes the result true.
    EXPECT_TRUE(cajas.validafecha(QDateTime(ultimo, QTime(0, 0))));
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);

    crearComprobanteCaja(ComprobanteCajaPrueba().fecha(ultimo).renglon(caja, 10, 0).renglon(ventas, 0, 10));
    // Its debit total is 10 and its credit total 0. If it counted, the reference date would be
    // March 15 instead of March 10, and the two cases of March 11 would pass without a question.
    crearComprobanteCaja(ComprobanteCajaPrueba().fecha(ultimo.addDays(5)).renglon(caja, 10, 0));   // un total en 0: no cuenta
    struct Caso {
        const char* nombre;
        QDate fecha;
        int respuesta;   // 0 = no se pregunta
        bool esperado;
    };
    for (const Caso& c : std::vector<Caso>{{"el mismo dia", ultimo, 0, true},
                                           {"antes", ultimo.addDays(-3), 0, true},
                                           {"despues, si", ultimo.addDays(1), Dialogos::RespSi, true},
                                           {"despues, no", ultimo.addDays(1), Dialogos::RespNo, false}}) {
        SCOPED_TRACE(c.nombre);
        // Drops the messages of the previous case; otherwise the second March 11 case would find
        // two messages where it expects one.
        dialogos().Limpiar();
        if (c.respuesta) dialogos().ResponderMensaje(c.respuesta);
        // The hour is 11:00 on purpose: the same-day case expects no question, so the time of day
        // must not make a date count as later.
        EXPECT_EQ(cajas.validafecha(QDateTime(c.fecha, QTime(11, 0))), c.esperado);
        if (c.respuesta) {
            // A fatal check, because the next line reads element 0 and the list could be empty.
            ASSERT_EQ(dialogos().Mostrados().size(), 1u);
            EXPECT_EQ(dialogos().Mostrados()[0].texto, pregunta);
        } else {
            EXPECT_TRUE(dialogos().Mostrados().empty());
        }
    }
}

TEST_P(ParametrosCajas, UnRenglonConImporteNecesitaCuenta) {
    struct Renglon {
        QVariant cuenta;
        const char* debe;
        const char* haber;
    };
    struct Caso {
        const char* nombre;
        std::vector<Renglon> renglones;
        bool esperado;
    };
    const QVariant sin;
    // A line fails when it carries an amount on either side and its account is Null or 0. An empty
    // text amount counts as zero, so the line with "0" and "" may lack an account, and a voucher
    // without lines passes.
    for (const Caso& c : std::vector<Caso>{
             {"todos con cuenta", {{caja, "10", "0"}, {ventas, "0", "10"}}, true},
             {"al Debe sin cuenta", {{caja, "0", "10"}, {sin, "10", "0"}}, false},
             {"al Haber con la cuenta borrada", {{caja, "10", "0"}, {0, "", "10"}}, false},
             {"en cero y sin cuenta", {{caja, "10", "0"}, {ventas, "0", "10"}, {sin, "0", ""}}, true},
             {"sin renglones", {}, true}}) {
        SCOPED_TRACE(c.nombre);
        clsCajas cajas;
        cajas.Agregar();
        qint64 nro = 0;
        for (const auto& r : c.renglones) {
            // Line numbers start at 1. The first SetCamposA for a number adds that line and the
            // next two calls fill the same one.
            ++nro;
            cajas.SetCamposA(nro, "CuentaContableId", r.cuenta);
            cajas.SetCamposA(nro, "Debe", r.debe);
            cajas.SetCamposA(nro, "Haber", r.haber);
        }
        EXPECT_EQ(cajas.ValidarCuentasContables(), c.esperado);
    }
}

TEST_P(ParametrosCajas, LaDemostracionTraeSuTesoreria) {
    RegistrarBase("democaja", "empresa");
    RegistrarBase("democaja", "demostracion");
    const QString parametros = Tabla("democaja", "Parametros");
    const QString plan = Tabla("democaja", "PlanCuentas");
    Recordset p = GetRs(QStringLiteral("SELECT CajaPrefijo, MinutaPrefijo, CajaPrefijoAsiento, MinutaPrefijoAsiento, CajaRendicion FROM %1")
                            .arg(parametros));
    // The values are read from the current row without moving, so exactly one row is required
    // first.
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.Valor(0).toInt(), 1);
    EXPECT_EQ(p.Valor(1).toInt(), 2);
    EXPECT_EQ(p.Valor(2).toLongLong(), 12000000);
    EXPECT_EQ(p.Valor(3).toLongLong(), 13000000);
    EXPECT_EQ(p.Valor(4).toLongLong(), 99999999);   // sin rendiciones: cada comprobante con su asiento
    // Cada cuenta de caja de la empresa es una cuenta imputable del plan.
    for (const char* columna : {"CajaEfectivo", "CajaValoresADepositar", "CajaValoresEnGarantia", "CajaChequesRechazados",
                                "CajaCtaContableRGanancias", "CajaCtaContableRGananciasS", "CajaCtaContableRIngBrutos",
                                "CajaCtaContableRIngBrutosS", "CajaCtaContableRIVA", "CajaCtaContableRIVAS",
                                "CajaCtaContableRContPatS"}) {
        SCOPED_TRACE(columna);
        // Parametros has one row, so the join counts 1 only if the column holds the id of an
        // account with Tip_Cta '04'. A Null or an id missing from the plan gives 0. The column
        // name is put into the text because a bound parameter cannot stand for an identifier.
        EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM %1 p INNER JOIN %2 c ON c.CuentaContableId = p.%3 WHERE c.Tip_Cta = '04'")
                            .arg(parametros, plan, QString::fromLatin1(columna)))
                      .Valor(0)
                      .toInt(),
                  1);
    }
    // The plan is joined twice, once for each account of the section. A section with either
    // account missing drops out, so 2 means that two sections have both.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM %1 s INNER JOIN %2 e ON e.CuentaContableId = s.CajaEfectivo "
                                   "INNER JOIN %2 v ON v.CuentaContableId = s.CajaValoresADepositar")
                        .arg(Tabla("democaja", "ParametrosCaja"), plan))
                  .Valor(0)
                  .toInt(),
              2);
    Recordset codigos = GetRs(QStringLiteral("SELECT CodigoDetalleId, Codigo FROM %1 ORDER BY CodigoDetalleId").arg(Tabla("democaja", "CodigosDetalle")));
    QStringList filas;
    for (codigos.MoveFirst(); !codigos.Eof(); codigos.MoveNext())
        filas << codigos.Valor(0).toString() + QLatin1Char('=') + codigos.Valor(1).toString();
    // The comparison depends on order, which the ORDER BY on the id fixes. Codes are compared as
    // text, so the leading zero of "01" matters.
    EXPECT_EQ(filas, (QStringList{"147=01", "148=02", "149=99", "150=88", "151=03", "152=30", "5601=0105"}));
}

// TEST_P bodies run only through an instantiation, so without this line none of the tests above
// would execute.
ERP_INSTANCIAR_MOTORES(ParametrosCajas);

} // namespace
