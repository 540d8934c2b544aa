// Grabación de las retenciones de un pago: ligadas a la aplicación, en la transacción del llamador
// o en una propia, con las filas descartadas borradas, una falla que no deja nada, y el número de
// certificado de ingresos brutos que dos programas a la vez no repiten.
#include "ConstructoresRetenciones.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "ProcesoHijo.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsRetenciones.h"
#include <QProcess>
#include <QSet>
#include <memory>

using namespace basConexiones;

namespace {

QString MontoGrabado(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : Importe::Desde(v).Texto(2); }

} // namespace

class RetencionesGrabacion : public PruebaRetenciones {
protected:
    void SetUp() override {
        PruebaRetenciones::SetUp();
        crearRegimen({.id = 78, .codigo = 78, .base = "10000", .pjeInscripto = "2", .minimoInscripto = "90"});
        crearCondicionIB(3, "1000", "2.5");
    }

    const QDate pago{2025, 3, 20};

    Recordset Items(const QStringList& importes) {
        std::vector<ItemPrueba> v;
        for (const QString& i : importes)
            v.push_back({QStringLiteral("A 1-%1").arg(v.size() + 1), QDate(2025, 3, 2), QString(), i, i});
        return itemsAplicacion(v);
    }
    void CalcularGanancias(clsRetenciones& r, qint64 parte, const QStringList& importes) {
        Recordset rs = Items(importes);
        Importe total;
        bool noBase = false;
        r.CalcularGanancias(rs, 78, true, parte, total, 1, noBase);
    }
    void CalcularIngBrutos(clsRetenciones& r, qint64 parte, const QStringList& importes) {
        Recordset rs = Items(importes);
        r.CalcularIngBrutos(rs, 3, false, parte, Importe(), 1, false);
    }
    // Un pago con su retención de ingresos brutos grabada, en un objeto propio (como la pantalla).
    void PagoIngBrutosGrabado(qint64 parte, const QStringList& importes) {
        clsRetenciones r;
        r.fpago = pago;
        r.getRetencionIngBrutos();
        CalcularIngBrutos(r, parte, importes);
        r.GrabarIngBrutos(crearAplicacionPago(parte, pago));
    }
    // Filas grabadas de una tabla de retenciones: "NroComprobante|MontoRetencion|AplicacionPagoId|NroRetencion".
    static QStringList Grabadas(const QString& tabla, const QString& clave) {
        QStringList filas;
        Recordset rs = GetRs(QStringLiteral("SELECT NroComprobante, MontoRetencion, AplicacionPagoId, NroRetencion FROM %1 "
                                            "ORDER BY %2").arg(tabla, clave));
        for (; !rs.Eof(); rs.MoveNext())
            filas << QStringLiteral("%1|%2|%3|%4").arg(rs.Valor(0).toString(), MontoGrabado(rs.Valor(1)),
                                                     rs.Valor(2).isNull() ? QStringLiteral("-") : rs.Valor(2).toString(),
                                                     rs.Valor(3).toString());
        return filas;
    }
};

TEST_P(RetencionesGrabacion, IngresosBrutosGrabaSoloElUltimoCalculoLigadoYNumeradoEnLaUltimaFila) {
    clsRetenciones r;
    r.fpago = pago;
    r.getRetencionIngBrutos();
    CalcularIngBrutos(r, 5, {"1500", "2500", "3500"});
    CalcularIngBrutos(r, 5, {"2000", "4000"});
    const qint64 aplicacion = crearAplicacionPago(5, pago);
    r.GrabarIngBrutos(aplicacion);
    const QString a = QString::number(aplicacion);
    EXPECT_EQ(Grabadas(QStringLiteral("RIBCtaCte"), QStringLiteral("RIBCtaCteId")),
              QStringList({"A 1-1|40.00|-|0", "A 1-2|80.00|" + a + "|1"}));
    // El pago siguiente de la misma serie toma el número siguiente; otra serie empieza en 1.
    PagoIngBrutosGrabado(6, {"2000"});
    Opciones::Activar(QStringLiteral("OpcionRetIBPrefijo02"));
    PagoIngBrutosGrabado(6, {"2000"});
    Recordset n = GetRs(QStringLiteral("SELECT prefijo2, NroRetencion FROM RIBCtaCte WHERE ClienteId = 6 ORDER BY RIBCtaCteId"));
    ASSERT_EQ(n.RecordCount(), 2);
    EXPECT_EQ(n.Valor(0).toString() + '/' + n.Valor(1).toString(), QStringLiteral("01/2"));
    n.MoveNext();
    EXPECT_EQ(n.Valor(0).toString() + '/' + n.Valor(1).toString(), QStringLiteral("02/1"));
}

TEST_P(RetencionesGrabacion, UnAgenteSinNumeroTambienNumeraSuSerie) {
    Sistema().NroAgenteIBrutos = QStringLiteral("   ");
    PagoIngBrutosGrabado(5, {"2000"});
    PagoIngBrutosGrabado(5, {"2000"});
    Recordset n = GetRs(QStringLiteral("SELECT MAX(NroRetencion), COUNT(*) FROM RIBCtaCte"));
    EXPECT_EQ(n.Valor(0).toInt(), 2);
    EXPECT_EQ(n.Valor(1).toInt(), 2);
}

TEST_P(RetencionesGrabacion, GananciasBorraLaFilaDelMesSinAplicacionQueDescarto) {
    // Una fila del mes sin aplicación (quedó suelta) y una de febrero ligada: ninguna da totales.
    EjecutarDirecto(QStringLiteral("INSERT INTO RGCtaCte (ClienteId, fpago, NroComprobante, MontoAcumulado, MontoRetAcum, "
                                   "AplicacionPagoId) VALUES (4, ?, 'FEB', 50000, 800, 77)"), {QDate(2025, 2, 27)});
    EjecutarDirecto(QStringLiteral("INSERT INTO RGCtaCte (ClienteId, fpago, NroComprobante, MontoAcumulado, MontoRetAcum) "
                                   "VALUES (4, ?, 'SUELTA', 40000, 600)"), {QDate(2025, 3, 5)});
    clsRetenciones r;
    r.fpago = pago;
    EXPECT_EQ(r.getRetencionGanancias(4).RecordCount(), 1);
    CalcularGanancias(r, 4, {"30000"});
    const qint64 aplicacion = crearAplicacionPago(4, pago);
    r.GrabarGanancias(aplicacion);
    EXPECT_EQ(Grabadas(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId")),
              QStringList({"FEB|-|77|0", "A 1-1|400.00|" + QString::number(aplicacion) + "|0"}));
    // El pago siguiente del mes parte de la fila ligada recién grabada.
    clsRetenciones siguiente;
    siguiente.fpago = pago.addDays(5);
    siguiente.getRetencionGanancias(4);
    CalcularGanancias(siguiente, 4, {"20000"});
    EXPECT_EQ(MontoGrabado(siguiente.CamposGanancias(QStringLiteral("MontoAcumulado"))), QStringLiteral("50000.00"));
    EXPECT_EQ(MontoGrabado(siguiente.CamposGanancias(QStringLiteral("MontoRetPracticada"))), QStringLiteral("400.00"));
}

TEST_P(RetencionesGrabacion, SinFilasNoAbreTransaccionYConFilasSeUneALaDelLlamador) {
    const auto calculado = [this](bool conFilas) {
        auto r = std::make_unique<clsRetenciones>();
        r->fpago = pago;
        r->getRetencionGanancias(9);
        r->getRetencionIngBrutos();
        if (conFilas) {
            CalcularGanancias(*r, 9, {"30000"});
            CalcularIngBrutos(*r, 9, {"2000"});
        }
        return r;
    };
    auto vacio = calculado(false);
    auto lleno = calculado(true);
    // En una transacción que ya se deshizo: sin filas nada la toca; con filas la grabación falla.
    BeginT();
    BeginT();
    RoolbackT();
    EXPECT_EQ(NumeroDeError([&] { vacio->GrabarGanancias(1); }), 0);
    EXPECT_EQ(NumeroDeError([&] { vacio->GrabarIngBrutos(1); }), 0);
    EXPECT_EQ(NumeroDeError([&] { lleno->GrabarGanancias(1); }), Err::TransaccionAbortada);
    RoolbackT();
    EXPECT_EQ(NivelTransaccion(), 0);

    // La aplicación y sus retenciones en una sola transacción: si el llamador la deshace, no queda nada.
    {
        Transaccion t;
        Ejecutar(QStringLiteral("INSERT INTO AplicacionesPago (Fecha, ClienteId, Tomado) VALUES (?, 9, 1)"), {pago});
        lleno->GrabarGanancias(31);
        lleno->GrabarIngBrutos(31);
        EXPECT_EQ(NivelTransaccion(), 1);
    }
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM RGCtaCte")).Valor(0).toInt() +
                  GetRs(QStringLiteral("SELECT COUNT(*) FROM RIBCtaCte")).Valor(0).toInt() +
                  GetRs(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago")).Valor(0).toInt(),
              0);
    // ... y si la confirma, quedan las tres.
    auto otra = calculado(true);
    {
        Transaccion t;
        Ejecutar(QStringLiteral("INSERT INTO AplicacionesPago (Fecha, ClienteId, Tomado) VALUES (?, 9, 1)"), {pago});
        otra->GrabarGanancias(32);
        otra->GrabarIngBrutos(32);
        t.Commit();
    }
    EXPECT_EQ(Grabadas(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId")), QStringList({"A 1-1|400.00|32|0"}));
    EXPECT_EQ(Grabadas(QStringLiteral("RIBCtaCte"), QStringLiteral("RIBCtaCteId")), QStringList({"A 1-1|40.00|32|1"}));
}

TEST_P(RetencionesGrabacion, UnaGrabacionQueFallaNoDejaNadaYLasFilasQuedanPendientes) {
    // Una fila de otra parte con el mismo comprobante y un índice único hacen fallar la segunda alta.
    EjecutarDirecto(QStringLiteral("CREATE UNIQUE INDEX ix_prueba_comprobante ON RGCtaCte (NroComprobante)"));
    EjecutarDirecto(QStringLiteral("INSERT INTO RGCtaCte (ClienteId, fpago, NroComprobante) VALUES (99, ?, 'A 1-2')"),
                    {QDate(2024, 1, 1)});
    clsRetenciones r;
    r.fpago = pago;
    r.getRetencionGanancias(3);
    CalcularGanancias(r, 3, {"15000", "10000"});
    EXPECT_NE(NumeroDeError([&] { r.GrabarGanancias(41); }), 0);
    EXPECT_EQ(NivelTransaccion(), 0);
    EXPECT_EQ(Grabadas(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId")), QStringList({"A 1-2|-|-|0"}));
    // Las dos filas siguen en el objeto, ligadas, y se graban cuando el obstáculo ya no está.
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("AplicacionPagoId")).toInt(), 41);
    EjecutarDirecto(QStringLiteral("DELETE FROM RGCtaCte WHERE ClienteId = 99"));
    r.GrabarGanancias(41);
    EXPECT_EQ(Grabadas(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId")),
              QStringList({"A 1-1|100.00|-|0", "A 1-2|300.00|41|0"}));
}

TEST_P(RetencionesGrabacion, ColumnasYMovimientosFueraDeLasFilas) {
    clsRetenciones r;
    r.fpago = pago;
    // Un conjunto sin abrir falla.
    EXPECT_EQ(NumeroDeError([&] { r.CamposGanancias(QStringLiteral("MontoRetencion")); }), Err::ObjetoNoEstablecido);
    r.getRetencionGanancias(3);
    r.getRetencionIVA();
    CalcularGanancias(r, 3, {"15000", "10000"});
    // Pasada la última fila se lee Null y escribir no hace nada.
    r.Move(1, 2);
    r.Move(1, 1);
    EXPECT_TRUE(r.CamposGanancias(QStringLiteral("MontoRetencion")).isNull());
    r.SetCamposGanancias(QStringLiteral("MontoRetencion"), QStringLiteral("5"));
    r.Move(1, -1);
    EXPECT_EQ(MontoGrabado(r.CamposGanancias(QStringLiteral("MontoRetencion"))), QStringLiteral("300.00"));
    r.Move(1, 7);   // un movimiento que no existe no mueve
    EXPECT_EQ(MontoGrabado(r.CamposGanancias(QStringLiteral("MontoRetencion"))), QStringLiteral("300.00"));
    r.Move(1, 0);
    EXPECT_EQ(MontoGrabado(r.CamposGanancias(QStringLiteral("MontoRetencion"))), QStringLiteral("100.00"));
    // Escritura por tipo: número del comienzo del texto a los decimales de la columna, texto
    // recortado; uno más largo que la columna no se corta: se rechaza y la fila queda como estaba.
    r.SetCamposGanancias(QStringLiteral("MontoRetencion"), QStringLiteral(" 12.345 pesos"));
    EXPECT_EQ(Importe::Desde(r.CamposGanancias(QStringLiteral("MontoRetencion"))).Texto(4), QStringLiteral("12.3500"));
    r.SetCamposGanancias(QStringLiteral("NroComprobante"), QStringLiteral("  ") + QString(50, QChar('9')) + QStringLiteral("  "));
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("NroComprobante")).toString(), QString(50, QChar('9')));
    EXPECT_EQ(NumeroDeError([&] { r.SetCamposGanancias(QStringLiteral("NroComprobante"), QString(60, QChar('8'))); }), Err::Negocio);
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("NroComprobante")).toString(), QString(50, QChar('9')));
    // Un conjunto de IVA vacío: mover no hace nada y la retención se lee Null.
    r.Move(3, 2);
    EXPECT_TRUE(r.CamposIVA(QStringLiteral("RIVA")).isNull());
    // El de ingresos brutos no se abrió: leerlo o grabarlo falla.
    EXPECT_EQ(NumeroDeError([&] { r.CamposIngBrutos(QStringLiteral("MontoRetPracticada")); }), Err::ObjetoNoEstablecido);
    EXPECT_EQ(NumeroDeError([&] { r.GrabarIngBrutos(1); }), Err::ObjetoNoEstablecido);
}

// Las dos consultas del período: las filas de la parte con fecha de pago entre las dos fechas (las dos
// incluidas, con hora), en el orden de su clave, que pasan a ser el conjunto de la clase.
TEST_P(RetencionesGrabacion, LasConsultasDelPeriodoListanLasFilasDeLaParteYQuedanComoConjunto) {
    for (const auto& [tabla, clave] : {std::pair{"RGCtaCte", "RGCtaCteId"}, std::pair{"RIBCtaCte", "RIBCtaCteId"}}) {
        SCOPED_TRACE(tabla);
        auto fila = [&](qint64 parte, const QDateTime& fpago, const char* comprobante) {
            crearFila(QString::fromLatin1(tabla), QString::fromLatin1(clave),
                      {{"ClienteId", parte}, {"fpago", fpago}, {"NroComprobante", QString::fromLatin1(comprobante)}, {"MontoRetencion", 10}});
        };
        fila(3, QDateTime(QDate(2025, 3, 31), QTime(18, 0)), "ULTIMO DIA");
        fila(3, QDateTime(QDate(2025, 3, 1), QTime(0, 0)), "PRIMER DIA");
        fila(3, QDateTime(QDate(2025, 2, 28), QTime(23, 0)), "ANTES");
        fila(3, QDateTime(QDate(2025, 4, 1), QTime(0, 0)), "DESPUES");
        fila(4, QDateTime(QDate(2025, 3, 10), QTime(0, 0)), "OTRA PARTE");
        clsRetenciones r;
        const bool ganancias = QLatin1String(tabla) == QLatin1String("RGCtaCte");
        Recordset rs = ganancias ? r.getRetencionGananciasConsulta(3, QDate(2025, 3, 1), QDate(2025, 3, 31))
                                 : r.getRetencionIngBrutosConsulta(3, QDate(2025, 3, 1), QDate(2025, 3, 31));
        QStringList leidas;
        for (; !rs.Eof(); rs.MoveNext()) leidas << rs.Valor("NroComprobante").toString();
        EXPECT_EQ(leidas, (QStringList{"ULTIMO DIA", "PRIMER DIA"}));
        // El conjunto de la clase es la consulta: sus columnas se leen por la clase.
        r.Move(ganancias ? 1 : 2, 2);
        const QVariant ultima = ganancias ? r.CamposGanancias(QStringLiteral("NroComprobante")) : r.CamposIngBrutos(QStringLiteral("NroComprobante"));
        EXPECT_EQ(ultima.toString(), "PRIMER DIA");
        // Sin filas: una lista vacía.
        Recordset vacia = ganancias ? r.getRetencionGananciasConsulta(5, QDate(2025, 3, 1), QDate(2025, 3, 31))
                                    : r.getRetencionIngBrutosConsulta(5, QDate(2025, 3, 1), QDate(2025, 3, 31));
        EXPECT_EQ(vacia.RecordCount(), 0);
    }
}

TEST_P(RetencionesGrabacion, DosProgramasALaVezNoRepitenElCertificadoDeIngresosBrutos) {
    constexpr int veces = 30;
    std::unique_ptr<QProcess> a = LanzarHijo({QStringLiteral("certificadoIB"), bases().Cadena(), QString::number(veces), "1"});
    std::unique_ptr<QProcess> b = LanzarHijo({QStringLiteral("certificadoIB"), bases().Cadena(), QString::number(veces), "2"});
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    QSet<int> numeros;
    Recordset rs = GetRs(QStringLiteral("SELECT NroRetencion, AplicacionPagoId, prefijo1 FROM RIBCtaCte"));
    int ligadas = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.Valor(2).toString(), QStringLiteral("901234"));
        if (rs.Valor(1).isNull()) {
            EXPECT_EQ(rs.Valor(0).toInt(), 0);
            continue;
        }
        ++ligadas;
        numeros.insert(rs.Valor(0).toInt());
    }
    EXPECT_EQ(ligadas, 2 * veces);
    QSet<int> esperados;
    for (int i = 1; i <= 2 * veces; ++i) esperados.insert(i);
    EXPECT_EQ(numeros, esperados);
}

ERP_INSTANCIAR_MOTORES(RetencionesGrabacion);
