// Los resúmenes y las listas de cartas de porte: la consulta armada (filtros y órdenes), las cuentas
// del resumen ampliado, el saldo inicial de las unidades de almacenamiento, las transferencias de
// un contrato y lo impreso por cada diseño, comparado con el texto escrito a mano.
#include "cartas_listados_prueba.h"
#include "grain/ConsultaResumenCP.h"
#include "grain/clsCtaCteKg.h"
#include "core/base/Importe.h"

namespace {

using PantallaPrueba::Mostro;
using ConsultaResumenCP::ArgumentosCP;

// ---- la consulta del resumen, sin base

struct CasoOrdenCP {
    const char* nombre;
    std::function<void(ArgumentosCP&)> pedir;
    const char* orden;     // el final de la consulta
    int alta;
};

TEST(ConsultaResumenCartas, ElPrimerOrdenQueValeGanaYAltaQuedaConElUltimo) {
    const QString nro = QStringLiteral("CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    const std::vector<CasoOrdenCP> casos{
        {"por número y por fecha", [](ArgumentosCP& a) { a.nro = 1; a.ordenFecha = true; }, " ORDER BY %1", 3},
        {"por clase", [](ArgumentosCP& a) { a.nro = 2; a.transporte = true; }, " ORDER BY CartasPorte.TipoCartaPorte, %1", 2},
        {"por fecha de descarga", [](ArgumentosCP& a) { a.ordenFecha = true; a.fDescarga = true; a.remCom = true; },
         " ORDER BY CartasPorte.FDescarga, %1", 3},
        {"remitente comercial antes que transporte", [](ArgumentosCP& a) { a.remCom = true; a.transporte = true; a.mermas = true; },
         " ORDER BY COALESCE(Esp.Nombre, ''), COALESCE(RC.Nombre, ''), TRIM(COALESCE(Cam.ChasisDominio, '')) || '-' || "
         "TRIM(COALESCE(Cam.AcopladoDominio, '')), COALESCE(Proc.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1",
         0},
        {"mermas", [](ArgumentosCP& a) { a.mermas = true; }, " ORDER BY COALESCE(Esp.Nombre, ''), COALESCE(Productor.NroCtaCte, 0), CartasPorte.FEmision, %1", 0},
        {"ninguno", [](ArgumentosCP&) {}, " ORDER BY COALESCE(Esp.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1", 0},
        {"el completo no ordena por transporte", [](ArgumentosCP& a) { a.completo = true; a.transporte = true; },
         " ORDER BY COALESCE(Esp.Nombre, ''), CartasPorte.Cosecha, CartasPorte.FEmision, %1", 0}};
    for (const CasoOrdenCP& caso : casos) {
        ArgumentosCP a;
        a.desde = QDate(2024, 3, 1);
        a.hasta = QDate(2024, 3, 31);
        caso.pedir(a);
        const QString sql = ConsultaResumenCP::ResumenCP(a).sql;
        EXPECT_TRUE(sql.endsWith(QString::fromLatin1(caso.orden).arg(nro))) << caso.nombre << "\n" << sql.toStdString();
        EXPECT_EQ(ConsultaResumenCP::AltaResumenCP(a.nro, a.ordenFecha), caso.alta) << caso.nombre;
    }
}

TEST(ConsultaResumenCartas, LosFiltrosVanEnSuOrdenConSusValoresLigados) {
    ArgumentosCP a;
    a.desde = QDate(2024, 3, 1);
    a.hasta = QDate(2024, 3, 31);
    // Sin filtros: solo el período.
    ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenCP(a);
    EXPECT_EQ(c.valores.size(), 2);
    EXPECT_FALSE(c.sql.contains(QStringLiteral("TipoCartaPorte IN")));

    // Entradas: el productor, las clases de entrada y el origen por su campo.
    a.entradas = 1;
    a.comprador = 7;
    a.contrato = 9;
    a.cereal = 2;
    a.cosecha = QStringLiteral("2023/2024");
    a.planta = 4;
    a.origen = 5;
    a.no6 = true;
    c = ConsultaResumenCP::ResumenCP(a);
    const QString donde = c.sql.mid(c.sql.indexOf(QStringLiteral(" WHERE ")));
    const QStringList enOrden{QStringLiteral("CartasPorte.ProductorId = ?"), QStringLiteral("CartasPorte.FEmision >= ?"),
                              QStringLiteral("Contratos.ContratoId = ?"),    QStringLiteral("Contratos.ONCCAEspecieId = ?"),
                              QStringLiteral("IN (4, 6, 1, 2, 91, 81)"),     QStringLiteral("CartasPorte.Cosecha = ?"),
                              QStringLiteral("CartasPorte.PlantaId = ?"),    QStringLiteral("CartasPorte.ProcedCampoId = ?"),
                              QStringLiteral("TipoCartaPorte <> 6")};
    qsizetype desde = 0;
    for (const QString& parte : enOrden) {
        const qsizetype en = donde.indexOf(parte, desde);
        EXPECT_GT(en, -1) << parte.toStdString() << " falta o está fuera de orden";
        desde = en < 0 ? desde : en;
    }
    EXPECT_EQ(c.valores, (QVariantList{7, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 9, 2,
                                       QStringLiteral("2023/2024"), 4, 5}));

    // Salidas: el comprador, las clases de salida a otros que la empresa y el origen por su provincia.
    a.entradas = 2;
    c = ConsultaResumenCP::ResumenCP(a);
    EXPECT_TRUE(c.sql.contains(QStringLiteral("CartasPorte.CompradorId = ?")));
    EXPECT_TRUE(c.sql.contains(QStringLiteral("IN (4, 6, 5, 90, 80, 1) AND Clientes.NroCtaCte <> 99999")));
    EXPECT_TRUE(c.sql.contains(QStringLiteral("ProcLoc.ONCCAProvinciaId = ?")));
    // El completo no mira el destinatario de las salidas.
    a.completo = true;
    EXPECT_FALSE(ConsultaResumenCP::ResumenCP(a).sql.contains(QStringLiteral("Clientes.NroCtaCte <> 99999")));
}

// ---- con la base

class ListadosCartas : public PruebaListadosCartas {};

TEST_P(ListadosCartas, ElResumenAmpliadoCuentaLasAnuladasYLasDemas) {
    const std::vector<PedidoReporte> p = Pedidos([] {
        ClsCartasPorte().GetResumenCP(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 0, true, QStringLiteral("2023/2024"),
                                      QStringLiteral("TODAS LAS CARTAS"), 1, 0, 0, false, true, false, false, false, 0, 0, 0, 0, false, true);
    });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 18);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCPAnul")).toLongLong(), 1);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCP")).toLongLong(), 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("Alta")).toInt(), 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("label348")).toString(), QStringLiteral("MIC DTA"));
    EXPECT_EQ(Exportado(p[0]), Esperado(18, Exportado(p[0])));

    // Por número, aunque también se pidió por fecha.
    Recordset filas = p[0].Filas;
    QStringList numeros;
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) numeros << filas.Valor(QStringLiteral("Nro")).toString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0001-00000345"), QStringLiteral("0001-00000346"), QStringLiteral("0001-00000347"),
                                    QStringLiteral("0001-00000348")}));
}

TEST_P(ListadosCartas, ElCompletoSinFichaCuentaAntesDeFiltrar) {
    // La 345 tiene su movimiento de productor (la ficha): con blnNoFicha no sale, pero cuenta.
    crearMovimientoProductor(MovimientoProductorPrueba(productor, 1, a, QDate(2024, 3, 12)).debe(30000));
    const std::vector<PedidoReporte> p = Pedidos([] {
        ClsCartasPorte().GetResumenCPCompleto(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 0, true, QString(), QString(), 1, 0, 0, true,
                                              false, false, false, 0, 0, 0, 0);
    });
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 44);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCP")).toLongLong(), 3);
    EXPECT_EQ(Valor(p[0], QStringLiteral("fldCPAnul")).toLongLong(), 1);
    Recordset f = p[0].Filas;
    QStringList numeros;
    for (f.MoveFirst(); !f.Eof(); f.MoveNext()) numeros << f.Valor(QStringLiteral("Nro")).toString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0001-00000346"), QStringLiteral("0001-00000347"), QStringLiteral("0001-00000348")}));
}

TEST_P(ListadosCartas, LosResumenesImpresos) {
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    const auto resumen = [&](bool ampliado, bool remCom, bool mermas) {
        return [=] {
            ClsCartasPorte().GetResumenCP(desde, hasta, 0, 0, 0, 1, ampliado, QString(), QStringLiteral("ENTRADAS"), 0, 0, 0, false, false, false,
                                          remCom, false, 0, 0, 0, 0, mermas, false);
        };
    };
    QStringList t = Impreso(14, resumen(false, false, false));
    EXPECT_EQ(t, Esperado(14, t));
    t = Impreso(55, resumen(true, true, false));
    EXPECT_EQ(t, Esperado(55, t));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    const std::vector<PedidoReporte> m = Pedidos(resumen(true, false, true));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Imprime resumido")));
    EXPECT_EQ(Valor(m[0], QStringLiteral("Alta")).toInt(), 1);
    t = Exportado(m[0]);
    EXPECT_EQ(t, Esperado(86, t));
    t = Impreso(44, [&] {
        ClsCartasPorte().GetResumenCPCompleto(desde, hasta, 0, 0, 2, 0, false, QStringLiteral("2023/2024"), QString(), 1, 0, 0, false, false,
                                              false, false, 0, 0, 0, 0);
    });
    EXPECT_EQ(t, Esperado(44, t));
    t = Impreso(16, [&] { ClsCartasPorte().GetResumenProductor(desde, hasta, 0, 2, 0); });
    EXPECT_EQ(t, Esperado(16, t));
    t = Impreso(45, [&] { ClsCartasPorte().GetResumenTranporte(desde, hasta, 0, 0, 0, true, 0); });
    EXPECT_EQ(t, Esperado(45, t));
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET Tarifa = 12.5, KMRecorrer = 120, NroVale = 5101 WHERE CartaPorteId = ?", {a});
    t = Impreso(17, [&] { ClsCartasPorte().GetResumenTranporte(desde, hasta, transportista, 2, camion, false, 1); });
    EXPECT_EQ(t, Esperado(17, t));
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET paleo = 1 WHERE CartaPorteId = ?", {a});
    t = Impreso(39, [&] { ClsCartasPorte().GetResumenPaleo(desde, hasta, 0); });
    EXPECT_EQ(t, Esperado(39, t));

    // Un período sin cartas no imprime nada.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([] { ClsCartasPorte().GetResumenPaleo(QDate(2025, 1, 1), QDate(2025, 1, 31), 0); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay registros para mostrar")));
}

TEST_P(ListadosCartas, ElProductorDeLaEmpresaEsElPrimerIntermediario) {
    // La 346 es de la empresa por cuenta del intermediario: sale con su nombre y con su filtro.
    ClsCartasPorte cp;
    const std::vector<PedidoReporte> p = Pedidos([&] { cp.GetResumenProductor(QDate(2024, 3, 1), QDate(2024, 3, 31), intermediario, 0, 0); });
    ASSERT_EQ(p.size(), 1u);
    Recordset f = p[0].Filas;
    ASSERT_EQ(f.RecordCount(), 1);
    f.MoveFirst();
    EXPECT_EQ(f.Valor(QStringLiteral("Remitente")).toString(), QStringLiteral("CANJE SRL"));
    // Con el productor certificado, la cuenta de la empresa pide las suyas sin intermediario.
    Opciones::Activar(QStringLiteral("InstProductorCertificado"));
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ProductorId = ? WHERE CartaPorteId = ?", {empresa, c});
    const std::vector<PedidoReporte> q = Pedidos([&] { cp.GetResumenProductor(QDate(2024, 3, 1), QDate(2024, 3, 31), empresa, 0, 1); });
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].Filas.RecordCount(), 1);
}

TEST_P(ListadosCartas, LaUnidadDeAlmacenamientoMuestraSuSaldoInicialSinMovimientosDelPeriodo) {
    const qint64 pl = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", planta}, {"Nombre", "PLANTA PUERTO"}});
    basConexiones::EjecutarDirecto("INSERT INTO UnidadesAlmacenamiento (UnidadAlmacenamientoId, Nombre, PlantaId) VALUES (3, 'SILO 3', ?)", {pl});
    basConexiones::EjecutarDirecto("INSERT INTO UAMovimientos (UnidadAlmacenamientoId, CartaPorteId) VALUES (3, ?), (3, ?), (3, ?)", {a, b, c});
    // Abril: todo es saldo inicial (30.000 + 28.000 - 20.000).
    const std::vector<PedidoReporte> p = Pedidos([] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 0, 0); });
    ASSERT_EQ(p.size(), 1u);
    Recordset f = p[0].Filas;
    ASSERT_EQ(f.RecordCount(), 1);
    f.MoveFirst();
    EXPECT_EQ(f.Valor(QStringLiteral("Tipo")).toString(), QStringLiteral("Saldo Inicial"));
    EXPECT_EQ(Importe::Desde(f.Valor(QStringLiteral("Saldo"))), Importe(38000));
    EXPECT_EQ(f.Valor(QStringLiteral("FEmision")).toDateTime().date(), QDate(2024, 3, 31));
    // Marzo: los tres movimientos, sin saldo anterior.
    const QStringList t = Impreso(629, [] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 3, 1), QDate(2024, 3, 31), 2, 0, 3); });
    EXPECT_EQ(t, Esperado(629, t));
    // Una planta que nunca tuvo movimientos no muestra nada ni avisa.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { ClsCartasPorte().GetResumenUnidadAlmacenaje(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, pl + 1, 0); }).empty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(ListadosCartas, LasTransferenciasDeUnContratoYLasListas) {
    const qint64 otro = crearContrato(ContratoPrueba("C-22", comprador, 2).corredor(corredor).cosecha("2023/2024"));
    crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 12)).entrega(30000, 1, 345, a));
    clsCtaCteKg().GrabarTransferencias({{QDate(2024, 3, 15), contrato, otro, Importe(10000), Importe(20000), a}}, contrato, otro);
    ClsCartasPorte cp;
    // Sin fecha (01/01/1900) y por el contrato de la carta.
    Recordset r = cp.getConsultaAplicaciones(0, QDate(1900, 1, 1), QDate(1900, 1, 1), 2, QStringLiteral("2023/2024"), contrato);
    ASSERT_EQ(r.RecordCount(), 1);
    r.MoveFirst();
    EXPECT_EQ(r.Valor(QStringLiteral("Origen")).toString(), QStringLiteral("C-15"));
    EXPECT_EQ(r.Valor(QStringLiteral("Destino")).toString(), QStringLiteral("C-22"));
    EXPECT_EQ(Importe::Desde(r.Valor(QStringLiteral("KilosTransferidos"))), Importe(10000));
    EXPECT_FALSE(cp.UltimaConsultaResumen().contains(QStringLiteral("T.Fecha >=")));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(cp.getConsultaAplicaciones(0, QDate(2024, 4, 1), QDate(2024, 4, 30), 0, QString(), 0).RecordCount(), 0);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay transferencias realizadas para esta consulta")));

    // Las listas de partes: sin repetir, por nombre.
    const auto nombres = [](Recordset r) {
        QStringList n;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) n << r.Valor(QStringLiteral("Nombre")).toString();
        return n;
    };
    EXPECT_EQ(nombres(cp.GetTransportes()), QStringList{QStringLiteral("TRANSPORTES DEL SUR")});
    EXPECT_EQ(nombres(cp.GetEntregadores()), QStringList{QStringLiteral("ENTREGAS SA")});
    EXPECT_EQ(nombres(cp.getCorredores()), QStringList{QStringLiteral("CORREDORES UNIDOS")});
    // Los productores: el remitente, o el intermediario de la empresa; la anulada (100000) cuenta como remitente.
    EXPECT_EQ(nombres(cp.GetProductores(0)),
              (QStringList{QStringLiteral("ANULADO"), QStringLiteral("CANJE SRL"), QStringLiteral("GOMEZ JUAN")}));
    // Los vales por origen.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET ImporteVale = 1500 WHERE CartaPorteId IN (?, ?)", {a, b});
    Recordset o = cp.getResumenOrigenes(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 0, 2, false);
    ASSERT_EQ(o.RecordCount(), 1);
    o.MoveFirst();
    EXPECT_EQ(o.Valor(QStringLiteral("Procedencia")).toString(), QStringLiteral("SANTA FE"));
    EXPECT_EQ(Importe::Desde(o.Valor(QStringLiteral("ImporteVale"))), Importe(3000));
    EXPECT_EQ(o.Valor(QStringLiteral("dtedesde")).toString(), QStringLiteral("01/03/2024"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ListadosCartas);
