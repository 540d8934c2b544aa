// La reimpresión del comprobante de una fila de la cuenta corriente, con las rutinas de impresión de
// los otros módulos reemplazadas por unas que anotan el pedido: las búsquedas de las filas de caja,
// los casos de cada instalación, las facturas de venta y de compra, el comprobante de caja del
// asiento, las búsquedas de respaldo, el corretaje, una rutina que falta y una fila de la base
// compañera. Y la factura de energía: los kWh, la lectura que falta, la hoja con o sin membrete y los
// textos exportados de los dos diseños, comparados con los esperados escritos a mano.
#include "ctacte_prueba.h"
#include "CajasPrueba.h"
#include "PantallaPrueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <memory>

using PantallaPrueba::EntradaTemporal;
using PantallaPrueba::Mostro;

namespace {

const char* const RutinasDeImpresion[] = {"clsCajas.GetComprobante", "clsFacturador.Imprimir_Talon", "ClsLiquidacionTelefonos.ImprimirLiquidacion",
                                          "clsFacturador.Imprimir_Compras", "clsFacturador.Imprimir_ProvInt", "clsFacturador.Imprimir_Facturas",
                                          "clsFacturador.Imprimir_Facturas_Electronica", "clsFacturador.Imprimir_Financiera"};

class ReimpresionCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        // Las secciones de caja: los asientos de caja de la 12 y el prefijo de minutas 2.
        fijarParametrosCaja({});
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        for (const char* nombre : RutinasDeImpresion) {
            const QString n = QString::fromLatin1(nombre);
            registradas_.push_back(std::make_unique<EntradaTemporal<clsCtaCte::RutinaImpresion>>(
                clsCtaCte::RutinasImpresion(), n, [this, n](const QVariantList& a) {
                    QStringList l;
                    for (const QVariant& v : a) l << (v.metaType().id() == QMetaType::Bool ? (v.toBool() ? "true" : "false") : Formato::Texto(v));
                    pedidos << QStringLiteral("%1(%2)").arg(n.section('.', 1), l.join(','));
                    return QVariant(true);
                }));
        }
    }
    void TearDown() override {
        registradas_.clear();
        PruebaCtaCte::TearDown();
    }
    /// Una fila de la cuenta de Pérez con su asiento, tipo, letra, prefijo y número.
    qint64 Fila(const char* fecha, qint64 asiento, int tipo, const char* letra, int prefijo, int nro, const QString& detalle = QString()) {
        qint64 id = 0;
        fila(perez, fecha, &id).tipo(tipo).numero(QString::fromLatin1(letra), prefijo, nro).columna("NroAsiento", asiento).detalle(detalle);
        return id;
    }
    static qint64 MovCaja(const QMap<QString, QVariant>& columnas) { return crearFila("MovCaja", "MovCajaId", columnas); }
    static QVariant DiaV(const char* d) { return QDateTime(Dia(d), QTime(0, 0)); }
    /// Reimprime la fila (de la empresa o de la compañera) y devuelve los pedidos.
    QStringList Reimprimir(qint64 id, bool companera = false) {
        pedidos.clear();
        clsCtaCte cc;
        EXPECT_TRUE(companera ? cc.GetByKey1(id) : cc.GetByKey(id));
        cc.GetComprobante();
        return pedidos;
    }
    QStringList pedidos;
    qint64 perez = 0;
private:
    std::vector<std::unique_ptr<EntradaTemporal<clsCtaCte::RutinaImpresion>>> registradas_;
};

TEST_P(ReimpresionCtaCte, LasFilasDeCajaBuscanPorComprobantePorLibroDeIvaYPorAsiento) {
    // T1: el comprobante del mismo tipo, prefijo, número y día (otro día no).
    MovCaja({{"TipoComprobanteId", 2}, {"Prefijo", 1}, {"Nro", 45}, {"Fecha", DiaV("04/03/2024")}});
    const qint64 recibo = MovCaja({{"TipoComprobanteId", 2}, {"Prefijo", 1}, {"Nro", 45}, {"Fecha", DiaV("05/03/2024")}});
    EXPECT_EQ(Reimprimir(Fila("05/03/2024", 12000045, 2, "", 1, 45)), QStringList{QStringLiteral("GetComprobante(%1,true)").arg(recibo)});
    // T2: el del primer IVA del tipo, prefijo, número y día de carga.
    const qint64 minuta = MovCaja({{"TipoComprobanteId", 3}, {"Prefijo", 2}, {"Nro", 88}, {"Fecha", DiaV("06/03/2024")}});
    crearFila("IVA", "IvaId", {{"TipoComprobanteId", 6}, {"Prefijo", 2}, {"Nro", 301}, {"FCarga", DiaV("06/03/2024")}, {"MovCajaId", minuta}});
    EXPECT_EQ(Reimprimir(Fila("06/03/2024", 2000046, 6, "", 2, 301)), QStringList{QStringLiteral("GetComprobante(%1,false)").arg(minuta)});
    // T3: el del asiento y la parte con la nota igual al detalle (sin comodines).
    MovCaja({{"AsientoId", 12000047}, {"ClienteId", perez}, {"Nota", "AJUSTE DE SALDO"}});
    const qint64 ajuste = MovCaja({{"AsientoId", 12000047}, {"ClienteId", perez}, {"Nota", "AJUSTE"}});
    EXPECT_EQ(Reimprimir(Fila("07/03/2024", 12000047, 3, "", 9, 9, "AJUSTE")), QStringList{QStringLiteral("GetComprobante(%1,false)").arg(ajuste)});
    // Sin nada: el respaldo (el IVA de la parte con su comprobante de caja).
    const qint64 otro = MovCaja({{"TipoComprobanteId", 1}, {"Prefijo", 1}, {"Nro", 3}});
    crearFila("IVA", "IvaId", {{"TipoComprobanteId", 5}, {"Prefijo", 4}, {"Nro", 44}, {"ClienteId", perez}, {"MovCajaId", otro}});
    EXPECT_EQ(Reimprimir(Fila("08/03/2024", 12000048, 5, "", 4, 44)), QStringList{QStringLiteral("GetComprobante(%1,false)").arg(otro)});
    // Ni eso: nada, sin avisos.
    EXPECT_TRUE(Reimprimir(Fila("09/03/2024", 12000049, 5, "", 4, 45)).isEmpty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(ReimpresionCtaCte, LosCasosDeCadaInstalacionImprimenLoSuyoYSiguenConElRespaldo) {
    // El talón de pago (secciones 10 a 21, 56 y 60) y además el comprobante de caja de su IVA.
    const qint64 caja = MovCaja({{"TipoComprobanteId", 2}, {"Prefijo", 1}, {"Nro", 9}});
    crearFila("IVA", "IvaId", {{"TipoComprobanteId", 5}, {"Prefijo", 1}, {"Nro", 500}, {"ClienteId", perez}, {"MovCajaId", caja}});
    const qint64 talon = Fila("08/03/2024", 15000001, 5, "A", 1, 500);
    Opciones::Activar("optReprintPaymentStub");
    EXPECT_EQ(Reimprimir(talon), (QStringList{QStringLiteral("Imprimir_Talon(%1,08/03/2024)").arg(talon), QStringLiteral("GetComprobante(%1,false)").arg(caja)}));
    EXPECT_EQ(Reimprimir(Fila("08/03/2024", 56000001, 5, "A", 7, 1)), QStringList{"Imprimir_Talon(" + QString::number(talon + 1) + ",08/03/2024)"});
    // Con prefijo 40 o más, el respaldo busca también por asiento, día, prefijo y número.
    const qint64 porPrefijo = MovCaja({{"AsientoId", 60000002}, {"Prefijo", 41}, {"Nro", 8}, {"Fecha", DiaV("09/03/2024")}});
    const qint64 fila41 = Fila("09/03/2024", 60000002, 5, "A", 41, 8);
    EXPECT_EQ(Reimprimir(fila41), (QStringList{QStringLiteral("Imprimir_Talon(%1,09/03/2024)").arg(fila41),
                                               QStringLiteral("GetComprobante(%1,false)").arg(porPrefijo)}));
    Opciones::Apagar("optReprintPaymentStub");
    // La liquidación de teléfonos (por su otro nombre), sección 50.
    Opciones::Activar("OpcionLiquidacionTelefonos");
    EXPECT_EQ(Reimprimir(Fila("10/03/2024", 50000003, 5, "B", 3, 77)), QStringList{"ImprimirLiquidacion(B,3,77,77)"});
    Opciones::Apagar("optReprintPhoneLiquidation");
    // La energía: la sección 20 imprime la factura de energía (sin lectura, el aviso); la 80 va
    // directo al respaldo aunque haya una factura de venta igual.
    Opciones::Activar("optReprintEnergyBill");
    EXPECT_TRUE(Reimprimir(Fila("11/03/2024", 20000004, 5, "A", 2, 345)).isEmpty());
    EXPECT_TRUE(Mostro(dialogos(), "No se encuentran datos"));
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 2}, {"numero_c", 346}, {"fecemi_c", DiaV("11/03/2024")},
                                     {"codcli_c", perez}});
    EXPECT_TRUE(Reimprimir(Fila("11/03/2024", 80000004, 5, "A", 2, 346)).isEmpty());
    Opciones::Apagar("optReprintEnergyBill");
    EXPECT_EQ(Reimprimir(Fila("11/03/2024", 80000004, 5, "A", 2, 346)), QStringList{"Imprimir_Facturas(FC,A,2,346,11/03/2024,0,1,0,true)"});
}

TEST_P(ReimpresionCtaCte, LaFacturaDeVentaSeImprimeSegunSuTipoLaInstalacionYElUsuarioDeSuSeccion) {
    auto factura = [&](const char* tipo, int numero, const QVariant& cae = QVariant()) {
        crearFila("CabFac", "numero_c", {{"tipooo_c", tipo}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", numero}, {"fecemi_c", DiaV("05/03/2024")},
                                         {"codcli_c", perez}, {"seccio_c", 7}, {"cotiza_c", QVariant::fromValue(Importe::DesdeTexto("1.5"))},
                                         {"NroCae_c", cae}});
        return Fila("05/03/2024", 30000000 + numero, 5, "A", 1, numero);
    };
    const qint64 comun = factura("FC", 100);
    const qint64 provision = factura("PS", 101);
    const qint64 conCae = factura("FC", 102, "74123456789012");
    struct Caso {
        const char* titulo;
        qint64 fila;
        QStringList esperado;
    };
    const std::vector<Caso> comunes = {
        {"común", comun, {"Imprimir_Facturas(FC,A,1,100,05/03/2024,1.5,1,0,true)"}},
        {"provisión interna", provision, {"Imprimir_ProvInt(PS,1,101,05/03/2024,true,0,0)"}},
    };
    for (const Caso& c : comunes) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(Reimprimir(c.fila), c.esperado);
    }
    // El usuario a cargo de la sección 7 factura en forma electrónica: solo para esta decisión.
    Globales::OpcionesUsuario.clear();
    for (int i = 0; i <= CantidadOpcionesUsuario; ++i) Globales::OpcionesUsuario << QString();
    Globales::OpcionesUsuario[64] = QStringLiteral("N");
    const QString s = S();
    crearFila("configuser", "configuserid", {{"usuarioid", 9}, {"item", 43}, {"nombre", "SECCION_USER"}, {"Estado", "7"}}, s);
    crearFila("configuser", "configuserid", {{"usuarioid", 9}, {"item", 64}, {"nombre", "FACTURA ELECTRONICA"}, {"Estado", "S"}}, s);
    EXPECT_EQ(Reimprimir(comun), QStringList{"Imprimir_Facturas_Electronica(FC,A,1,100,true,0,0)"});
    EXPECT_EQ(basFunciones::OpcionUsuario(64), "N");
    EXPECT_EQ(Reimprimir(provision), QStringList{"Imprimir_ProvInt(PS,1,101,05/03/2024,true,0,0)"});
    // Por sección: con CAE la electrónica en el formato 3; sin CAE, la de su sección.
    Opciones::Activar("FinancieraSecciones");
    EXPECT_EQ(Reimprimir(conCae), QStringList{"Imprimir_Facturas_Electronica(FC,A,1,102,true,0,3)"});
    EXPECT_EQ(Reimprimir(comun), QStringList{"Imprimir_Financiera(FC,A,1,100,05/03/2024,1.5,7)"});
}

TEST_P(ReimpresionCtaCte, LaCompraElComprobanteDelAsientoYElRespaldo) {
    // La factura de compra: letra, prefijo, número, parte y el tipo de la fila.
    crearFila("cabfacp", "numero_cp", {{"tipooo_cp", "FC"}, {"letraa_cp", "A"}, {"sucurs_cp", 3}, {"numero_cp", 200}, {"codcli_cp", perez},
                                       {"fecemi_cp", DiaV("02/03/2024")}, {"tipcom_cp", 10}, {"cotiza_cp", 1}});
    EXPECT_EQ(Reimprimir(Fila("02/03/2024", 40000001, 10, "A", 3, 200)),
              QStringList{QStringLiteral("Imprimir_Compras(FC,A,3,200,02/03/2024,%1,1,0,0,false)").arg(perez)});
    EXPECT_TRUE(Reimprimir(Fila("02/03/2024", 40000001, 11, "A", 3, 200)).isEmpty());   // otro tipo
    // El comprobante de caja del asiento, el día y la parte, con sus renglones.
    const qint64 delAsiento = MovCaja({{"AsientoId", 40000002}, {"Fecha", DiaV("03/03/2024")}, {"ClienteId", perez}});
    EXPECT_EQ(Reimprimir(Fila("03/03/2024", 40000002, 5, "B", 1, 1)), QStringList{QStringLiteral("GetComprobante(%1,true)").arg(delAsiento)});
    // Respaldo: sin IVA, el del asiento, el día, la parte y la nota.
    const qint64 conNota = MovCaja({{"AsientoId", 40000003}, {"Fecha", DiaV("04/03/2024")}, {"ClienteId", 999}, {"Nota", "VARIOS"}});
    EXPECT_TRUE(Reimprimir(Fila("04/03/2024", 40000003, 5, "B", 1, 2, "VARIOS")).isEmpty());   // otra parte
    basConexiones::EjecutarDirecto("UPDATE MovCaja SET ClienteId = ? WHERE MovCajaId = ?", {perez, conNota});
    // (con la parte ya es el del asiento y el día: lo encuentra antes, con renglones)
    EXPECT_EQ(Reimprimir(Fila("04/03/2024", 40000003, 5, "B", 1, 3, "VARIOS")), QStringList{QStringLiteral("GetComprobante(%1,true)").arg(conNota)});
    // Sin la búsqueda en el libro, nada.
    Opciones::Activar("optReprintNoBookSearch");
    crearFila("IVA", "IvaId", {{"TipoComprobanteId", 5}, {"Prefijo", 1}, {"Nro", 4}, {"ClienteId", perez}, {"MovCajaId", conNota}});
    EXPECT_TRUE(Reimprimir(Fila("05/03/2024", 40000004, 5, "B", 1, 4)).isEmpty());
    Opciones::Apagar("optReprintNoBookSearch");
    EXPECT_EQ(Reimprimir(Fila("05/03/2024", 40000004, 5, "B", 1, 4)), QStringList{QStringLiteral("GetComprobante(%1,false)").arg(conNota)});
}

TEST_P(ReimpresionCtaCte, ElCorretajeSinComprobanteImprimeLaCajaDelAsientoYConComprobanteNada) {
    // Un IVA sin comprobante de caja lleva al paso del corretaje.
    crearFila("IVA", "IvaId", {{"TipoComprobanteId", 5}, {"Prefijo", 8}, {"Nro", 1}, {"ClienteId", perez}, {"MovCajaId", 0}});
    const qint64 caja = MovCaja({{"AsientoId", 88000001}, {"Fecha", DiaV("12/03/2024")}, {"ClienteId", 999}, {"Nota", "CORRETAJE"}});
    EXPECT_EQ(Reimprimir(Fila("12/03/2024", 88000001, 5, "", 8, 1, "CORRETAJE")), QStringList{QStringLiteral("GetComprobante(%1,true)").arg(caja)});
    // ... y no a la búsqueda por asiento y nota, que sí encuentra el comprobante cuando no hay IVA.
    Opciones::Activar("optReprintPaymentStub");
    MovCaja({{"AsientoId", 15000009}, {"Fecha", DiaV("12/03/2024")}, {"ClienteId", perez}, {"Nota", "CUOTA"}});
    const qint64 talon = Fila("12/03/2024", 15000009, 5, "", 8, 1, "CUOTA");
    EXPECT_EQ(Reimprimir(talon), QStringList{QStringLiteral("Imprimir_Talon(%1,12/03/2024)").arg(talon)});
    const qint64 sinIva = Fila("12/03/2024", 15000009, 5, "", 8, 99, "CUOTA");
    EXPECT_EQ(Reimprimir(sinIva).size(), 2);
    Opciones::Apagar("optReprintPaymentStub");
    // Con su comprobante de corretaje no se imprime nada.
    crearFila("ComprobantesCorredor", "ComprobanteCorredorId", {{"NroAsiento", 88000001}, {"Fecha", DiaV("12/03/2024")}});
    EXPECT_TRUE(Reimprimir(Fila("12/03/2024", 88000001, 5, "", 8, 2, "CORRETAJE")).isEmpty());
    // Un asiento vacío es la sección 0: pasa por las búsquedas de venta.
    crearFila("CabFac", "numero_c", {{"tipooo_c", "ND"}, {"letraa_c", "A"}, {"sucurs_c", 5}, {"numero_c", 5}, {"fecemi_c", DiaV("12/03/2024")},
                                     {"codcli_c", perez}});
    qint64 sinAsiento = 0;
    fila(perez, "12/03/2024", &sinAsiento).tipo(6).numero("A", 5, 5);
    EXPECT_EQ(Reimprimir(sinAsiento), QStringList{"Imprimir_Facturas(ND,A,5,5,12/03/2024,0,1,0,true)"});
}

TEST_P(ReimpresionCtaCte, UnaRutinaQueFaltaAvisaYLaFilaDeLaCompaneraSeBuscaEnLaEmpresa) {
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 7}, {"fecemi_c", DiaV("05/03/2024")},
                                     {"codcli_c", perez}});
    const qint64 id = Fila("05/03/2024", 30000001, 5, "A", 1, 7);
    {
        EntradaTemporal<clsCtaCte::RutinaImpresion> falta(clsCtaCte::RutinasImpresion(), "clsFacturador.Imprimir_Facturas");
        EXPECT_TRUE(Reimprimir(id).isEmpty());
        EXPECT_TRUE(Mostro(dialogos(), "La reimpresión de este comprobante todavía no está disponible"));
    }
    // La compañera: la misma parte (mismo id) con una fila igual; otra sin factura en la empresa.
    const QString companera = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(companera, "empresa");
    crearCliente(ClientePrueba("PEREZ JUAN").nro(15).en(companera));
    qint64 igual = 0, sinFactura = 0;
    fila(perez, "05/03/2024", &igual, companera).numero("A", 1, 7).columna("NroAsiento", 30000001);
    fila(perez, "06/03/2024", &sinFactura, companera).numero("A", 1, 8).columna("NroAsiento", 30000002);
    EXPECT_EQ(Reimprimir(igual, true), QStringList{"Imprimir_Facturas(FC,A,1,7,05/03/2024,0,1,0,true)"});
    EXPECT_TRUE(Reimprimir(sinFactura, true).isEmpty());
    // Por nombre, para quien no tiene la clase a mano.
    pedidos.clear();
    const auto* porNombre = clsCtaCte::RutinasImpresion().Buscar("clsCtaCte.GetComprobante");
    ASSERT_NE(porNombre, nullptr);
    EXPECT_TRUE((*porNombre)({id}).toBool());
    EXPECT_EQ(pedidos, QStringList{"Imprimir_Facturas(FC,A,1,7,05/03/2024,0,1,0,true)"});
    EXPECT_FALSE((*clsCtaCte::RutinasImpresion().Buscar("clsCtaCte.GetByKey"))({id + 1000}).toBool());
    EXPECT_TRUE((*clsCtaCte::RutinasImpresion().Buscar("clsCtaCte.GetByKey"))({id}).toBool());
}

// ---- la factura de energía

class EnergiaCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", 30}, {"Nombre", "FACTURA ENERGIA"}});
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).cuit("20-12345678-6").columna("Calle", "SAN MARTIN").columna("Nro", 120)
                                 .columna("Piso", "2").columna("Dpto", "B").columna("CodPostal", "2300").columna("Localidad", "RAFAELA"));
        crearFila("sv_categorias", "categoriaid", {{"categoriaid", 2}, {"nombre", "RURAL"}, {"ConsumoMinimo", 100}, {"KWHBonificados", 20}});
        crearFila("SV_Suministros", "suministroid", {{"suministroid", 1}, {"clienteid", perez}, {"categoriaid", 2}, {"afipletra", "RI"},
                                                     {"direccion", "RUTA 34 KM 5"}, {"ruta", "R1"}, {"codigo", "C9"}, {"orden", 3},
                                                     {"medidorid", "M-100"}, {"coeficientem", QVariant::fromValue(Importe::DesdeTexto("1.5"))}});
        fila(perez, "20/03/2024", &bill).tipo(30).numero("A", 2, 345).vence("10/04/2024").debe(Importe::DesdeTexto("5432.1"))
            .columna("NroAsiento", 20000005).columna("suministroid", 1).columna("periodo", QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    }
    static void Lectura(const char* fecha, const char* consumo) {
        crearFila("sv_lecturas", "suministroid", {{"suministroid", 1}, {"FECHA", QDateTime(Dia(fecha), QTime(0, 0))},
                                                  {"consumo", QVariant::fromValue(Importe::DesdeTexto(consumo))}, {"lecanterior", 1000},
                                                  {"lecactual", QVariant::fromValue(Importe(1000) + Importe::DesdeTexto(consumo))},
                                                  {"fechalectura", QDateTime(Dia(fecha).addDays(-1), QTime(0, 0))},
                                                  {"fechalecturaanterior", QDateTime(Dia(fecha).addMonths(-1), QTime(0, 0))}});
    }
    qint64 perez = 0, bill = 0;
};

TEST_P(EnergiaCtaCte, LosKwhFacturadosSonElMinimoOElConsumoMenosLosBonificadosPorElCoeficiente) {
    clsCtaCte cc;
    // Sin lectura del mes de la factura: el aviso y nada.
    Lectura("15/02/2024", "500");
    EXPECT_TRUE(Pedidos([&] { cc.ImprimirEnergia(bill, Dia("20/03/2024")); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No se encuentran datos"));
    // Debajo del mínimo: (100 - 20) x 1,5.
    Lectura("15/03/2024", "80");
    Recordset rs = cc.FilasEnergia(bill, Dia("20/03/2024"));
    EXPECT_EQ(Filas(rs, {"nroctacte", "cliente", "direccion", "localidad", "afipresponsable", "periodo", "periodo1", "categoria", "consumo:N",
                         "KWHFact:N", "importe:N", "nroasiento"}),
              QStringList{"15|PEREZ JUAN|SAN MARTIN 120 2 B|2300 - RAFAELA|RESPONSABLE INSCRIPTO|MARZO/2024|01/03/2024|RURAL|80.00|120.00|5432.10|20000005"});
    // Arriba del mínimo: (150 - 20) x 1,5; una condición que no es RI ni I es consumidor final.
    basConexiones::EjecutarDirecto("UPDATE sv_lecturas SET consumo = 150");
    basConexiones::EjecutarDirecto("UPDATE SV_Suministros SET afipletra = 'CF'");
    EXPECT_EQ(Filas(cc.FilasEnergia(bill, Dia("20/03/2024")), {"KWHFact:N", "afipresponsable"}), QStringList{"195.00|CONSUMIDOR FINAL"});
    // Más bonificados que consumo: nunca negativo.
    basConexiones::EjecutarDirecto("UPDATE sv_categorias SET ConsumoMinimo = 0, KWHBonificados = 400");
    EXPECT_EQ(Filas(cc.FilasEnergia(bill, Dia("20/03/2024")), {"KWHFact:N"}), QStringList{"0.00"});
    // La hoja: con membrete el 551, sin él el 547, en vista previa.
    for (const auto& [respuesta, reporte] : {std::pair{int(Dialogos::RespSi), 551}, std::pair{int(Dialogos::RespNo), 547}}) {
        dialogos().ResponderMensaje(respuesta);
        const auto pedidos = Pedidos([&] { cc.ImprimirEnergia(bill, Dia("20/03/2024")); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, reporte);
        EXPECT_EQ(pedidos[0].Llamada, "ShowReportRS");
        EXPECT_TRUE(pedidos[0].Preview);
        EXPECT_EQ(pedidos[0].Filas.RecordCount(), 1);
    }
    EXPECT_TRUE(Mostro(dialogos(), "Imprime con membrete?"));
}

TEST_P(EnergiaCtaCte, LosDisenosConYSinMembreteMuestranLaFactura) {
    Lectura("15/03/2024", "80");
    clsCtaCte cc;
    for (int reporte : {551, 547}) {
        SCOPED_TRACE(reporte);
        const QString archivo = QDir(carpeta()).filePath(QStringLiteral("%1.txt").arg(reporte));
        clsReportServer srv;
        ASSERT_TRUE(srv.ExportReport(reporte, cc.FilasEnergia(bill, Dia("20/03/2024")), "TXT", archivo));
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(reporte)));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ReimpresionCtaCte);
ERP_INSTANCIAR_MOTORES(EnergiaCtaCte);
