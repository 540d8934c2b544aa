// La segunda base de la empresa: el cambio de par de bases (y su vuelta), la copia X de un
// comprobante de la segunda base en la principal y el complemento de un asiento en la otra base.
#include "ArticulosPrueba.h"
#include "core/principal/Palabras.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ProgramaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace basConexiones;

namespace {

// Las dos bases de la otra empresa existen (las crea su registro); el aspecto aplicado se anota.
void PrepararSegundoPar(QStringList& aspectos) {
    RegistrarBase("Segunda", "empresa");
    RegistrarBase("Sistema2", "sistema");
    GetRs("SELECT COUNT(*) FROM " + Tabla("Segunda", "CabFac"));
    GetRs("SELECT COUNT(*) FROM " + Tabla("Sistema2", "numeros"));
    for (const auto& [clave, valor] : std::vector<std::pair<const char*, const char*>>{
             {"DataBase", "Empresa"}, {"DataBaseSistema", "Sistema"}, {"Central2", "Segunda"}, {"Sistemas2", "Sistema2"},
             {"Skin", "principal.skn"}, {"Skin2", "segunda.skn"}})
        basGeneral::FG_GrabarOpcion("Rutas", clave, valor);
    FrmUtilerias::SetCambiarAspecto([&aspectos](const QString& archivo) { aspectos << archivo; });
}

class SegundaBase : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        limpiarOpcionesUsuario();
        PrepararSegundoPar(aspectos);
    }
    void TearDown() override {
        FrmUtilerias::SetCambiarAspecto({});
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    static QString par() { return Sistema().strBase + "/" + Sistema().strBaseSistema + "/" + strBaseEmpresa; }
    QStringList aspectos;
};

TEST_P(SegundaBase, DosCambiosVuelvenAlParYAlAspectoDeAntes) {
    const QString cadena = strConexion;
    clsFacturador().CambiaBaseDatos();
    EXPECT_EQ(par(), "Segunda/Sistema2/Segunda");
    EXPECT_TRUE(strConexion.endsWith("DATABASE=Segunda")) << strConexion.toStdString();
    // Lo que se escribe ahora va a la segunda base.
    EjecutarDirecto("INSERT INTO Depositos (DepositoId, Nombre) VALUES (7, 'SEGUNDO')");
    clsFacturador().CambiaBaseDatos();
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    EXPECT_EQ(strConexion, cadena);
    EXPECT_EQ(aspectos, (QStringList{"segunda.skn", "principal.skn"}));
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM " + Tabla("Segunda", "Depositos") + " WHERE DepositoId = 7"), "SEGUNDO");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Depositos WHERE DepositoId = 7").toLongLong(), 0);

    // "Empresas" no cambia nada; con una grabación en curso o sin la otra base, el error y el mismo par.
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresas");
    clsFacturador().CambiaBaseDatos();
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresa");
    {
        Transaccion t;
        EXPECT_EQ(NumeroDeError([] { clsFacturador().CambiaBaseDatos(); }), Err::Negocio);
    }
    basGeneral::FG_GrabarOpcion("Rutas", "Central2", "noexiste");
    QString descripcion;
    EXPECT_EQ(NumeroDeError([] { clsFacturador().CambiaBaseDatos(); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, "No se encuentra la base de datos noexiste");
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    EXPECT_EQ(strConexion, cadena);
    EXPECT_EQ(aspectos.size(), 2);
}

TEST_P(SegundaBase, CambioLaBaseSoloCambiaLosNombresSalvoConLaOpcion39) {
    const QString cadena = strConexion;
    fijarOpcionUsuario(39, "G");
    EXPECT_TRUE(clsFacturador().CambioLaBase());
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    fijarOpcionUsuario(39, "N");
    EXPECT_TRUE(clsFacturador().CambioLaBase());
    EXPECT_EQ(Sistema().strBase + "/" + Sistema().strBaseSistema, "Segunda/Sistema2");
    EXPECT_EQ(strConexion, cadena);
    EXPECT_TRUE(aspectos.isEmpty());
    EXPECT_TRUE(clsFacturador().CambioLaBase());
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
}

// ---- el complemento de un asiento en la otra base

class ComplementoSegundaBase : public SegundaBase {
protected:
    void SetUp() override {
        SegundaBase::SetUp();
        cliente = crearCliente(ClientePrueba("PEREZ JUAN"));
        // La cuenta 200 es la de ventas de un artículo; la 100 la contrapartida.
        crearArticulo(ArticuloPrueba(10, "TORNILLO").columna("ImpVenId", 200).columna("ImpComId", 300));
        // Las mismas cuentas en el plan de la otra base.
        for (const auto& [id, codigo] : std::vector<std::pair<int, const char*>>{{100, "11010001"}, {200, "41010001"}, {300, "51010001"}})
            EjecutarDirecto("INSERT INTO " + Tabla("Segunda", "PlanCuentas") + " (CuentaContableId, Codigo, Nombre, borrado) VALUES (?, ?, 'CUENTA', 0)",
                            {id, codigo});
    }
    void renglon(qint64 nro, qint64 cuenta, const char* debe, const char* haber, const char* debeEsp, const char* haberEsp) {
        EjecutarDirecto("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber, DebeEsp, HaberEsp, Concepto, ClienteId, "
                        "NotaExplicativa) VALUES (?, ?, ?, ?, ?, ?, ?, 'FC A 1-7', ?, 'NOTA')",
                        {nro, QDateTime(Dia, QTime(0, 0)), cuenta, debe, haber, debeEsp, haberEsp, cliente});
    }
    static QStringList asientosSegunda() {
        return FilasTexto(GetRs("SELECT NroAsiento, CuentaContableId, Debe, Haber, DebeEsp FROM " + Tabla("Segunda", "Asientos") +
                                " ORDER BY CuentaContableId"),
                          {"NroAsiento", "CuentaContableId", "Debe:N", "Haber:N", "DebeEsp:N"});
    }
    static QStringList ctacteSegunda() {
        return FilasTexto(GetRs("SELECT ClienteId, NroAsiento, Importe, DH, Letra, Prefijo, Nro FROM " + Tabla("Segunda", "CtaCte")),
                          {"ClienteId", "NroAsiento", "Importe:N", "DH", "Letra", "Prefijo", "Nro"});
    }
    const QDate Dia{2026, 3, 2};
    qint64 cliente = 0;
};

TEST_P(ComplementoSegundaBase, UnaVentaAl40PorCientoLlevaSuComplementoALaOtraBase) {
    renglon(54000001, 100, "400", "0", "0", "0");
    renglon(54000001, 200, "0", "400", "0", "40");
    clsFacturador().CargaContabilidad2(54000001, Dia, 1, "A", 1, 7);
    EXPECT_EQ(asientosSegunda(), (QStringList{"54000001|100|600.00|0.00|0.00", "54000001|200|0.00|600.00|60.00"}))
        << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ctacteSegunda(), QStringList{QString("%1|54000001|600.00|1|A|1|7").arg(cliente)});
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    EXPECT_EQ(aspectos, (QStringList{"segunda.skn", "principal.skn"}));
}

// El complemento es importe × (100 − p) / p, redondeado una sola vez: 1.65 al 33.3 % da
// 3.304954... → 3.30 (antes pasaba por 4.9550 − 1.65 y daba 3.31).
TEST_P(ComplementoSegundaBase, ElComplementoSeRedondeaUnaSolaVez) {
    renglon(54000004, 100, "1.65", "0", "0", "0");
    renglon(54000004, 200, "0", "1.65", "0", "33.3");
    clsFacturador().CargaContabilidad2(54000004, Dia, 1, "A", 1, 10);
    EXPECT_EQ(asientosSegunda(), (QStringList{"54000004|100|3.30|0.00|0.00", "54000004|200|0.00|3.30|66.60"}))
        << dialogos().Textos().join(" | ").toStdString();
}

// Una mitad justa del complemento va al centavo par: 1.03 al 40 % da 1.545 → 1.54 (antes 1.55).
TEST_P(ComplementoSegundaBase, LaMitadDelComplementoVaAlCentavoPar) {
    renglon(54000005, 100, "1.03", "0", "0", "0");
    renglon(54000005, 200, "0", "1.03", "0", "40");
    clsFacturador().CargaContabilidad2(54000005, Dia, 1, "A", 1, 11);
    EXPECT_EQ(asientosSegunda(), (QStringList{"54000005|100|1.54|0.00|0.00", "54000005|200|0.00|1.54|59.81"}))
        << dialogos().Textos().join(" | ").toStdString();
}

TEST_P(ComplementoSegundaBase, SinComplementoNoSeGrabaNadaYUnaFallaVuelveAlParDeAntes) {
    // Al 100 % (y sin porcentaje) no hay complemento: nada allá, y cambia dos veces igual.
    renglon(54000002, 100, "400", "0", "0", "0");
    renglon(54000002, 200, "0", "300", "0", "100");
    renglon(54000002, 200, "0", "100", "0", "0");
    clsFacturador().CargaContabilidad2(54000002, Dia, 1, "A", 1, 8);
    EXPECT_TRUE(asientosSegunda().isEmpty());
    EXPECT_EQ(aspectos.size(), 2);
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");

    // La cuenta corriente de la otra base rechaza la fila: nada queda allá y el programa vuelve.
    const QString cadenaSegunda = ArmarCadena(Cadena::Leer(strConexion).driver, Cadena::Leer(strConexion).server, Cadena::Leer(strConexion).uid,
                                              Cadena::Leer(strConexion).pwd, "Segunda");
    RechazarEnBase(cadenaSegunda, "INSERT", "CtaCte", "NEW.Importe > 0");
    renglon(54000003, 100, "400", "0", "0", "0");
    renglon(54000003, 200, "0", "400", "0", "40");
    EXPECT_NE(NumeroDeError([&] { clsFacturador().CargaContabilidad2(54000003, Dia, 1, "A", 1, 9); }), 0);
    EXPECT_TRUE(asientosSegunda().isEmpty());
    EXPECT_TRUE(ctacteSegunda().isEmpty());
    EXPECT_EQ(par(), "Empresa/Sistema/Empresa");
    EXPECT_FALSE(HayTransaccion());
}

// ---- la copia X en la base principal

class CopiaXPrincipal : public SegundaBase {
protected:
    void SetUp() override {
        SegundaBase::SetUp();
        // La base en uso (la de la prueba) hace de segunda; "Principal" es la principal.
        RegistrarBase("Principal", "empresa");
        GetRs("SELECT COUNT(*) FROM " + Tabla("Principal", "CabFac"));
        basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Principal");
        crearNumeradores(NumeradoresPrueba(Sistema().UsuarioId).sucurs(4));
        cliente = crearCliente(ClientePrueba("PEREZ JUAN"));
        const qint64 local = crearArticulo(ArticuloPrueba(10, "TORNILLO"));
        EjecutarDirecto("INSERT INTO " + Tabla("Principal", "ArticulosFac") + " (ArticuloFacId, Codigo, Nombre) VALUES (41, 10, 'TORNILLO')");
        EjecutarDirecto("INSERT INTO " + Tabla("Principal", "StockFac") + " (ArticuloFacId, DepositoId, StkActual) VALUES (41, 1, 100), (41, 2, 100)");
        for (const char* tipo : {"RS", "RE"})
            crearComprobanteVenta(ComprobanteVentaPrueba(tipo, "R", 1, 5).fecha(QDate(2026, 3, 2)).cliente(cliente).cabecera("estado_c", "A")
                                      .cabecera("depositoid_c", 2).totales("300", "63", "363")
                                      .renglon(RenglonVentaPrueba(1, 10).cantidad("3").importes("300", "63", "363").columna("ArticuloId", local)));
    }
    static QString stockPrincipal() {
        return FilasTexto(GetRs("SELECT DepositoId, StkActual FROM " + Tabla("Principal", "StockFac") + " ORDER BY DepositoId"),
                          {"DepositoId", "StkActual:N"})
            .join(' ');
    }
    static QStringList cabecerasPrincipal() {
        return FilasTexto(GetRs("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, leyend_c, remfac_c FROM " + Tabla("Principal", "CabFac") +
                                " ORDER BY numero_c"),
                          {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "leyend_c", "remfac_c"});
    }
    qint64 cliente = 0;
};

TEST_P(CopiaXPrincipal, UnRemitoDeLaSegundaBaseEsUnXEnLaPrincipalConSuStock) {
    ASSERT_TRUE(clsFacturador().GeneraX("RS", "R", 1, 5)) << dialogos().Textos().join(" | ").toStdString();
    ASSERT_TRUE(clsFacturador().GeneraX("RE", "R", 1, 5));
    EXPECT_EQ(cabecerasPrincipal(), (QStringList{"XS|B|4|1|Movimiento RSR15|RS-R-1-5", "XE|B|4|2|Movimiento RER15|RE-R-1-5"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT numero_d, codart_d, cantid_d, totall_d FROM " + Tabla("Principal", "DetFac") + " ORDER BY numero_d"),
                         {"numero_d", "codart_d", "cantid_d:N", "totall_d:N"}),
              (QStringList{"1|10|3.00|363.00", "2|10|3.00|363.00"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT numero_t, totall_t FROM " + Tabla("Principal", "TotFac") + " ORDER BY numero_t"), {"numero_t", "totall_t:N"}),
              (QStringList{"1|363.00", "2|363.00"}));
    // La salida y la entrada en el depósito del comprobante; con la opción, en el 1.
    EXPECT_EQ(stockPrincipal(), "1|100.00 2|100.00");
    Opciones::Activar("OpcionCopiaXDepositoUno");
    ASSERT_TRUE(clsFacturador().GeneraX("RS", "R", 1, 5));
    Opciones::Apagar("OpcionCopiaXDepositoUno");
    EXPECT_EQ(stockPrincipal(), "1|97.00 2|100.00");
    // Nada escribe en la base en uso.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE tipooo_c IN ('XS', 'XE')").toLongLong(), 0);
}

TEST_P(CopiaXPrincipal, EnLaPrincipalOSinComprobanteNoQuedaNada) {
    // En la base principal (o eligiendo empresa), y con un tipo sin copia: true sin escribir.
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresa");
    EXPECT_TRUE(clsFacturador().GeneraX("RS", "R", 1, 5));
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresas");
    EXPECT_TRUE(clsFacturador().GeneraX("RS", "R", 1, 5));
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Principal");
    EXPECT_TRUE(clsFacturador().GeneraX("OC", "R", 1, 5));
    EXPECT_TRUE(cabecerasPrincipal().isEmpty());
    // Un comprobante que no está: los tres mensajes juntos y false.
    EXPECT_FALSE(clsFacturador().GeneraX("FC", "A", 1, 99));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Error al grabar en Principal..cabfac - Error al grabar en Principal..detfac - "
                                               "Error al grabar en Principal..totfac"});
    // Una falla a mitad de la copia no deja nada en la principal.
    const Cadena c = Cadena::Leer(strConexion);
    RechazarEnBase(ArmarCadena(c.driver, c.server, c.uid, c.pwd, "Principal"), "INSERT", "TotFac", "NEW.tipooo_t = 'XS'");
    dialogos().Limpiar();
    EXPECT_FALSE(clsFacturador().GeneraX("RS", "R", 1, 5));
    EXPECT_TRUE(cabecerasPrincipal().isEmpty());
    EXPECT_EQ(stockPrincipal(), "1|100.00 2|100.00");
}

// La anulación de un comprobante en la segunda base anula su X en la principal: el X que nombra a un
// comprobante anulado, o el gemelo (la misma clave) de un X que no lo está. Cada X se anula una sola
// vez; en la base principal no hace nada.
TEST_P(CopiaXPrincipal, AnulaXCancelaElXDeLaPrincipalUnaSolaVez) {
    ASSERT_TRUE(clsFacturador().GeneraX("RS", "R", 1, 5));
    ASSERT_TRUE(clsFacturador().GeneraX("RE", "R", 1, 5));
    const auto estados = [] {
        return FilasTexto(GetRs("SELECT tipooo_c, numero_c, estado_c, leyend_c FROM " + Tabla("Principal", "CabFac") + " ORDER BY numero_c"),
                          {"tipooo_c", "numero_c", "estado_c", "leyend_c"});
    };
    const QString estadoDetalle = "SELECT estado_d, totall_d FROM " + Tabla("Principal", "DetFac") + " WHERE numero_d = ?";
    // El remito sin anular no es un X: nada.
    clsFacturador().AnulaX("RS", "R", 1, 5, 0);
    EXPECT_EQ(estados(), (QStringList{"XS|1|A|Movimiento RSR15", "XE|2|A|Movimiento RER15"}));
    // Anulado el remito, su X vuelve el stock a todos los depósitos y queda anulado.
    EjecutarDirecto("UPDATE CabFac SET estado_c = 'B' WHERE tipooo_c = 'RS'");
    clsFacturador().AnulaX("RS", "R", 1, 5, 0);
    EXPECT_EQ(estados(), (QStringList{"XS|1|B|COMPROBANTE CANCELADO", "XE|2|A|Movimiento RER15"}));
    EXPECT_EQ(FilasTexto(GetRs(estadoDetalle, {1}), {"estado_d", "totall_d:N"}), QStringList{"B|0.00"});
    EXPECT_EQ(stockPrincipal(), "1|103.00 2|103.00");
    clsFacturador().AnulaX("RS", "R", 1, 5, 0);
    EXPECT_EQ(stockPrincipal(), "1|103.00 2|103.00");

    // Un X de esta base sin anular: se anula su gemelo de la principal (el XE saca lo que entró).
    crearComprobanteVenta(ComprobanteVentaPrueba("XE", "B", 4, 2).fecha(QDate(2026, 3, 2)).cliente(cliente).cabecera("estado_c", "A")
                              .totales("300", "63", "363").renglon(RenglonVentaPrueba(1, 10).cantidad("3")));
    clsFacturador().AnulaX("XE", "B", 4, 2, 0);
    EXPECT_EQ(estados(), (QStringList{"XS|1|B|COMPROBANTE CANCELADO", "XE|2|B|COMPROBANTE CANCELADO"}));
    EXPECT_EQ(FilasTexto(GetRs(estadoDetalle, {2}), {"estado_d", "totall_d:N"}), QStringList{"B|0.00"});
    EXPECT_EQ(stockPrincipal(), "1|100.00 2|100.00");
    // Ya anulado allá: el stock no se mueve otra vez.
    clsFacturador().AnulaX("XE", "B", 4, 2, 0);
    EXPECT_EQ(stockPrincipal(), "1|100.00 2|100.00");
    // Trabajando en la base principal, nada.
    EjecutarDirecto("UPDATE " + Tabla("Principal", "CabFac") + " SET estado_c = 'A'");
    basGeneral::FG_GrabarOpcion("Rutas", "DataBase", "Empresa");
    clsFacturador().AnulaX("XE", "B", 4, 2, 0);
    EXPECT_EQ(stockPrincipal(), "1|100.00 2|100.00");
    EXPECT_FALSE(HayTransaccion());
}

// ---- las palabras de la caja de comandos

class PalabrasSegundaBase : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        PrepararSegundoPar(aspectos);
    }
    void TearDown() override {
        FrmUtilerias::SetCambiarAspecto({});
        SeguridadPrueba::TearDown();
    }
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    QStringList aspectos;
    FrmUtilerias caja;
};

TEST_P(PalabrasSegundaBase, SoloConSuDerechoYConElCambianDeBase) {
    ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), 0);   // tesorería: sin herramientas ni comprobantes
    for (const char* p : {"CAMBIABASE", "GENERAR_X", "CONTABILIZAR_SEGUNDA_BASE"}) {
        dialogos().Limpiar();
        ejecutar(QString::fromLatin1(p).toLower());
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }
    EXPECT_EQ(Sistema().strBase, "Empresa");
    ASSERT_EQ(basUsuarios::VrificaUsuario("ADMIN", "clave"), 0);
    dialogos().Limpiar();
    ejecutar("CAMBIABASE");
    EXPECT_EQ(dialogos().Textos(), QStringList{"Trabajando en la base de datos Segunda"});
    ejecutar("CAMBIABASE");
    EXPECT_EQ(Sistema().strBase, "Empresa");
    EXPECT_EQ(aspectos, (QStringList{"segunda.skn", "principal.skn"}));
}

// En el programa entregado, sobre la demostración (que trabaja en su base principal y no tiene
// segunda): la copia X no tiene nada que copiar y el cambio de base avisa que no hay otra base.
TEST(ProgramaEntregado, LasPalabrasDeLaSegundaBase) {
    QTemporaryDir dir;
    const QString copia = QStringLiteral("mnuHerramientas>Text1=GENERAR_X>?entrada=RS>?entrada=R>?entrada=1>?entrada=1>Command1");
    const QString cambio = QStringLiteral("mnuHerramientas>Text1=CAMBIABASE>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {copia, cambio});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("palabra GENERAR_X mnuIntereses")) << todo;
    EXPECT_TRUE(s.Tiene("palabra CONTABILIZAR_SEGUNDA_BASE mnuIntereses")) << todo;
    EXPECT_TRUE(s.Tiene("palabra CAMBIABASE mnuHerramientas")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Proceso Finalizado")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje La instalación no tiene configurada la otra base de la empresa (\"Central2\" y \"Sistemas2\" de \"Rutas\")"))
        << todo;
}

ERP_INSTANCIAR_MOTORES(SegundaBase);
ERP_INSTANCIAR_MOTORES(ComplementoSegundaBase);
ERP_INSTANCIAR_MOTORES(CopiaXPrincipal);
ERP_INSTANCIAR_MOTORES(PalabrasSegundaBase);

} // namespace
