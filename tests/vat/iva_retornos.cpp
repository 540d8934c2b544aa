// Retornos a los asociados: la base de cada sección sobre un juego chico de sus fuentes (ventas
// anteriores, renglones de facturación, filas de IVA por prefijo de asiento, liquidaciones de
// cereal), con facturas, notas de crédito y de débito y lo que no cuenta; el mes de solo notas de
// crédito negativo; el resumen por asociado sin los que no lo son, con el capital y la cuenta 153
// unida a la 49; "RETORNOS.Txt" byte a byte y el informe 260 exportado a texto.
#include "iva_prueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include <QFile>

using PantallaPrueba::Mostro;
using basConexiones::EjecutarDirecto;

namespace {

QVariant M(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

class Retornos : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        fijarCierres({.iva = QDate(2024, 3, 1), .balance = QDate(2023, 12, 31), .inicio = QDate(2024, 1, 1)});
        socio = crearCliente(ClientePrueba("SOCIO UNO").nro(10));
        tercero = crearCliente(ClientePrueba("TERCERO SA").nro(1500));
        nro1 = proveedor;   // la cuenta 1
    }

    static void Venta(const char* tabla, int codcli, int tipfac, const char* linea, const char* total, const QDate& fecha,
                      const char* anulado = "") {
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (codcli, tipfac, linea, anulado, total, fecha) VALUES (?, ?, ?, ?, ?, ?)").arg(tabla),
                        {codcli, tipfac, linea, anulado, M(total), fecha});
    }
    void Iva(qint64 cliente, int tipo, qint64 asiento, const char* gravado, const QDate& fecha, const char* nogravado = "0",
             const char* exento = "0", const QVariant& cuenta = QVariant(), const QDate& ddjj = QDate(2024, 3, 1)) {
        crearComprobanteIva(ComprobanteIvaPrueba(cuenta.isNull() ? QVariant(debito) : cuenta).cliente(cliente).tipo(tipo).letra("A")
                                .numero(1, ++nroIva).fecha(fecha).ddjj(ddjj).asiento(asiento).columna("Gravado", M(gravado))
                                .columna("NoGravado", M(nogravado)).columna("Exento", M(exento)));
    }
    /// Una factura de un renglón de un artículo de la sección 10 (o la dada) y su línea.
    void Factura(const char* tipo, qint64 cliente, int lineaArt, const char* tgravad, const QDate& fecha, const char* estado = "",
                 int seccion = 10, qint64 asiento = 0, const QVariant& cuentaVentas = QVariant()) {
        const int nro = ++nroFactura;
        const qint64 codigo = 5000 + nro;
        crearFila("ArticulosFac", "ArticuloFacId",
                  {{"Codigo", codigo}, {"Nombre", "ARTICULO"}, {"seccionid", seccion}, {"lineaartid", lineaArt}, {"impvenid", cuentaVentas}});
        crearFila("CabFac", "numero_c", {{"tipooo_c", tipo}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", nro}, {"fecemi_c", fecha},
                                         {"codcli_c", cliente}, {"estado_c", estado}, {"seccio_c", seccion}, {"asient_c", asiento ? QVariant(asiento) : QVariant()}});
        crearFila("DetFac", "numero_d", {{"tipooo_d", tipo}, {"letraa_d", "A"}, {"sucurs_d", 1}, {"numero_d", nro}, {"subnum_d", 1},
                                         {"fecemi_d", fecha}, {"codart_d", codigo}, {"codcli_d", cliente}, {"tgravad_d", M(tgravad)}});
    }
    static QStringList Base(Recordset rs) {
        return FilasTexto(rs, {"Categoria", "NroCtaCte", "Cliente", "Fecha", "TotFac:N", "TotNC:N", "TotND:N", "TG:N"});
    }
    QStringList BaseDe(const QString& seccion) {
        clsIVA iva;
        return Base(iva.GetRetornos(QDate(2024, 3, 1), QDate(2024, 4, 30), "", "", "", false, seccion, true));
    }

    qint64 socio = 0, tercero = 0, nro1 = 0;
    int nroIva = 0, nroFactura = 0;
};

const QDate Mar(2024, 3, 10), Abr(2024, 4, 10);

TEST_P(Retornos, FerreteriaSumaLasVentasAnterioresYLasFilasDeIvaDeSusAsientos) {
    Venta("mgevtad_ferreteria", 10, 50, "001", "1000", Mar);
    Venta("mgevtad_ferreteria", 10, 60, "001", "-100", Mar);               // nota de crédito: su valor absoluto
    Venta("mgevtad_ferreteria", 10, 51, "001", "999", Mar, "ANULADA");     // anulada
    Venta("mgevtad_ferreteria", 10, 70, "001", "999", Mar);                // código que no cuenta
    Venta("mgevtad_ferreteria", 10, 32, "001", "40", Abr);                 // abril: solo una nota de crédito
    Venta("mgevtad_ferreteria", 1500, 50, "001", "300", Mar);              // no asociado
    Iva(socio, 11, 30000001, "200", Mar);
    Iva(socio, 51, 35000002, "20", Mar);                                   // nota de débito
    Iva(socio, 52, 30000003, "30", Mar);                                   // solo en la base
    Iva(socio, 11, 40000001, "999", Mar);                                  // otro prefijo de asiento
    Iva(nro1, 11, 30000004, "70", Mar);                                    // la cuenta 1: asociado de 2 a 999 en el IVA
    Venta("mgevtad_ferreteria", 1, 50, "001", "5", Mar);                   // en las ventas, de 0 a 999
    EXPECT_EQ(BaseDe("FERRETERIA"), (QStringList{" ASOCIADOS|1|FERRETERIA SUR|3/2024|5.00|0.00|0.00|5.00",
                                                 " ASOCIADOS|10|SOCIO UNO|3/2024|1200.00|100.00|20.00|1150.00",
                                                 " ASOCIADOS|10|SOCIO UNO|4/2024|0.00|40.00|0.00|-40.00",
                                                 "NO ASOCIADOS|1|FERRETERIA SUR|3/2024|70.00|0.00|0.00|70.00",
                                                 "NO ASOCIADOS|1500|TERCERO SA|3/2024|300.00|0.00|0.00|300.00"}));
}

TEST_P(Retornos, LasSeccionesDeLasVentasAnterioresYDeLaFacturacionPorLinea) {
    Venta("mgevtad_agroquimicos", 10, 50, "007", "100", Mar);
    Venta("mgevtad_agroquimicos", 10, 61, "999", "10", Mar);
    Venta("mgevtad_agroquimicos", 10, 50, "008", "200", Mar);   // semillas
    Venta("mgevtad_agroquimicos", 10, 60, "8", "-20", Mar);     // semillas: la nota de crédito como está
    Venta("mgevtad_agroquimicos", 10, 51, "009", "300", Mar);   // bolsas
    Factura("FC", socio, 252, "1000", Mar);
    Factura("NC", socio, 260, "100", Mar);
    Factura("ND", socio, 252, "50", Mar);
    Factura("FC", socio, 252, "999", Mar, "B");                 // anulada
    Factura("FC", socio, 252, "999", Mar, "", 11);              // otra sección
    Factura("FC", socio, 253, "400", Mar);                      // semillas
    Factura("FC", socio, 255, "500", Abr);                      // bolsas
    EXPECT_EQ(BaseDe("AGROQUIMICOS"), QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|1100.00|110.00|50.00|1040.00"});
    EXPECT_EQ(BaseDe("SEMILLAS"), QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|600.00|-20.00|0.00|580.00"});
    EXPECT_EQ(BaseDe("BOLSAS"), (QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|300.00|0.00|0.00|300.00",
                                             " ASOCIADOS|10|SOCIO UNO|4/2024|500.00|0.00|0.00|500.00"}));
}

TEST_P(Retornos, CerealesCompraDeCerealYCombustible) {
    // Cereales: gravado y no gravado de los asientos 90, sin los asientos apartados ni los de las
    // facturas con artículos de la sección 11 de cuentas de ventas 06 o 15.
    const qint64 cta06 = crearCuenta(CuentaPrueba("06010101", "VENTAS CEREAL"));
    Iva(socio, 90, 90000001, "1000", Mar, "50");
    Iva(socio, 94, 90000002, "100", Mar);
    Iva(socio, 90, 90000105, "999", Mar);          // asiento apartado
    Iva(socio, 93, 90000200, "999", Mar);          // asiento de una factura con artículos de la sección 11
    Factura("FC", socio, 1, "999", Mar, "", 11, 90000200, cta06);
    EXPECT_EQ(BaseDe("CEREALES"), QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|1050.00|100.00|0.00|950.00"});

    // Compra de cereal: las liquidaciones a precio de pizarra y las filas de los asientos 51 por mes de IVA.
    const qint64 c34 = crearCuenta(CuentaPrueba("05010134", "CEREAL A PAGAR"));
    const qint64 c175 = crearCuenta(CuentaPrueba("05010175", "DESCUENTOS CEREAL"));
    EjecutarDirecto("UPDATE RetornosReglas SET Cuenta = ? WHERE Seccion = 'COMPRA CEREAL' AND Cuenta = 34", {c34});
    EjecutarDirecto("UPDATE RetornosReglas SET Cuenta = ? WHERE Seccion = 'COMPRA CEREAL' AND Cuenta = 175", {c175});
    crearFila("LiquidacionesCereal", "boletoid", {{"boletoid", 1}, {"fecha", Mar}, {"kilos", M("1000")}, {"pizarra", M("250")}, {"mandanteid", socio}});
    const qint64 grande = crearCliente(ClientePrueba("ACOPIO GRANDE").nro(100000));
    crearFila("LiquidacionesCereal", "boletoid", {{"boletoid", 2}, {"fecha", Mar}, {"kilos", M("1000")}, {"pizarra", M("250")}, {"mandanteid", grande}});
    Iva(socio, 906, 51000001, "100", QDate(2024, 2, 20), "10", "0", c34, QDate(2024, 3, 1));   // por su mes de IVA
    Iva(socio, 907, 51000002, "40", Mar, "5", "0", c175);                                     // crédito: la base resta solo el gravado
    EXPECT_EQ(BaseDe("COMPRA CEREAL"), QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|2610.00|45.00|0.00|2570.00"});

    // Combustible: gravado y exento de los asientos 55 y 56.
    Iva(socio, 550, 55000001, "300", Mar, "0", "10");
    Iva(socio, 562, 56000001, "30", Mar);
    Iva(socio, 554, 55000002, "5", Mar);
    EXPECT_EQ(BaseDe("COMBUSTIBLE"), QStringList{" ASOCIADOS|10|SOCIO UNO|3/2024|310.00|30.00|5.00|285.00"});
}

TEST_P(Retornos, UnaSeccionDesconocidaSeRechaza) {
    QString descripcion;
    EXPECT_EQ(NumeroDeError([] { clsIVA().GetRetornos(QDate(2024, 3, 1), QDate(2024, 3, 31), "", "", "", false, "PANADERIA", true); }, nullptr,
                            &descripcion),
              Err::Negocio);
    EXPECT_EQ(descripcion, "Sección de retornos desconocida: PANADERIA");
}

TEST_P(Retornos, ElInformeDeUnaSeccionConSuTextoExportado) {
    basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    Venta("mgevtad_ferreteria", 10, 50, "001", "1000", Mar);
    Venta("mgevtad_ferreteria", 10, 60, "001", "-100", Abr);
    Venta("mgevtad_ferreteria", 1500, 50, "001", "300", Mar);
    {
        GrabadorReportes::Guardia g;
        clsIVA().GetRetornos(QDate(2024, 3, 1), QDate(2024, 4, 30), "", "", "", false, "FERRETERIA");
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 260);
        EXPECT_EQ(g->Pedidos[0].Valor("FldSeccion").value_or(QVariant()).toString(), "FERRETERIA");
    }
    {
        // Sin imprimir y "no socios": lo muestra con "alta" y no lo deja en la clase.
        GrabadorReportes::Guardia g;
        clsIVA iva;
        EXPECT_TRUE(iva.GetRetornos(QDate(2024, 3, 1), QDate(2024, 4, 30), "", "", "", false, "FERRETERIA", true, true).IsNothing());
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Valor("alta").value_or(QVariant()).toInt(), 1);
        EXPECT_TRUE(iva.GetReg().IsNothing());
    }
    clsIVA iva;
    Recordset base = iva.GetRetornos(QDate(2024, 3, 1), QDate(2024, 4, 30), "", "", "", false, "FERRETERIA", true);
    EXPECT_EQ(iva.GetReg().RecordCount(), 3);
    clsReportServer srv;
    srv.AgregarDatosReporte("FldSeccion", "FERRETERIA");
    srv.AgregarDatosReporte("Flddesde", QDate(2024, 3, 1));
    srv.AgregarDatosReporte("FldFin11", QDate(2024, 4, 30));
    const QString archivo = carpeta() + "/260.txt";
    ASSERT_TRUE(srv.ExportReport(260, base, "TXT", archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), PruebaReportes::TextoEsperado("tests/vat/esperados/260.txt"));
    basReportes::SetProveedorEmpresa(nullptr);
}

TEST_P(Retornos, ElResumenSoloDeLosAsociadosConSuCapitalEnElArchivoYLaGrilla) {
    const qint64 c153 = crearCliente(ClientePrueba("FAMILIA GOMEZ").nro(153));
    const qint64 c49 = crearCliente(ClientePrueba("GOMEZ HNOS").nro(49).categoria(3));
    const qint64 mil = crearCliente(ClientePrueba("SOCIO MIL").nro(1000));
    const qint64 cat = crearCliente(ClientePrueba("ADHERENTE").nro(20).categoria(2));
    const qint64 baja = crearCliente(ClientePrueba("SOCIO DE BAJA").nro(30).baja());
    auto capital = [](qint64 cliente, const QDate& fecha, const QVariantList& v) {
        crearFila("CtaCteCapital", "CtaCteCapId", {{"Clienteid", cliente}, {"Fecha", fecha}, {"Suscripto", v[0]}, {"Rescatado", v[1]},
                                                    {"Total", v[2]}, {"Realizado", v[3]}, {"RescatadoRe", v[4]}, {"TotalRe", v[5]}});
    };
    const QVariant n;
    capital(socio, QDate(2023, 5, 1), {n, n, M("500"), n, n, M("400")});              // saldo inicial
    capital(socio, QDate(2023, 6, 1), {M("100"), n, n, M("80"), M("30"), n});          // movimiento: suma
    capital(socio, QDate(2023, 7, 1), {M("0"), M("0"), n, n, n, n});                   // sin movimiento ni saldo: no borra lo sumado
    capital(socio, QDate(2024, 2, 1), {M("999"), n, n, M("999"), n, n});               // después del inicio del ejercicio
    capital(c153, QDate(2023, 5, 1), {n, n, M("50"), n, n, M("70")});
    capital(c49, QDate(2023, 5, 1), {n, n, M("900"), n, n, M("900")});                 // la 49 no suma capital
    for (qint64 c : {mil, cat, baja}) capital(c, QDate(2023, 5, 1), {n, n, M("10"), n, n, M("10")});
    Venta("mgevtad_ferreteria", 10, 50, "001", "1000", Mar);
    Venta("mgevtad_ferreteria", 153, 50, "001", "10", Mar);
    Venta("mgevtad_agroquimicos", 10, 60, "007", "25", Mar);   // solo crédito: negativo
    Venta("mgevtad_ferreteria", 1000, 50, "001", "777", Mar);
    Venta("mgevtad_ferreteria", 20, 50, "001", "777", Mar);
    Iva(socio, 550, 55000001, "300", Mar);

    bool grilla = false;
    PantallaPrueba::AlAbrir<FrmGrilla>([&](FrmGrilla& g) {
        grilla = true;
        EXPECT_EQ(g.windowTitle(), "Retornos");
        QStringList fila;
        for (int c = 0; c < g.fgrdata->Cols(); ++c) fila << g.fgrdata->TextMatrix(1, c);
        EXPECT_TRUE(fila.contains("153-49")) << fila.join('|').toStdString();
        EXPECT_TRUE(fila.contains("FAMILIA GOMEZ-GOMEZ HNOS")) << fila.join('|').toStdString();
        g.close();
    });
    clsIVA().GetResumenRetornos(QDate(2024, 3, 1), QDate(2024, 4, 30), Importe(1), Importe(2), Importe(3), Importe(4), Importe(5), Importe(6));
    EXPECT_TRUE(grilla);

    QFile f(basGeneral::RutaLocal("c:\\RETORNOS.Txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile e(ERP_FUENTES "/tests/vat/esperados/RETORNOS.txt");
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QString::fromUtf8(e.readAll()).replace("\n", "\r\n").toLatin1());
}

} // namespace

ERP_INSTANCIAR_MOTORES(Retornos);
