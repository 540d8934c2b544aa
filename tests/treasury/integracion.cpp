// La exportación de un asiento de caja a la contabilidad de afuera: las tres tablas .dbf leídas de
// vuelta (el diario, el libro de IVA y las cuentas corrientes en las dos formas), y las fallas que
// dejan la carpeta de trabajo como estaba.
#include "cajas_prueba.h"
#include "IntegracionPrueba.h"
#include "PlanPrueba.h"
#include "core/base/ErrorErp.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

constexpr qint64 AsientoIntegracion = 12000005;

class IntegracionCaja : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        plantillas = carpeta() + QStringLiteral("/plantillas");
        trabajo = carpeta() + QStringLiteral("/trabajo");
        QDir().mkpath(trabajo);
        crearPlantillasIntegracion(plantillas);
        FijarInstalacion(QStringLiteral("IntegracionPlantillas"), plantillas);
        FijarInstalacion(QStringLiteral("IntegracionCarpeta"), trabajo);
        crearFila(QStringLiteral("AFIPResponsables"), QStringLiteral("AFIPResponsableId"),
                  {{QStringLiteral("AFIPResponsableId"), 1}, {QStringLiteral("abrevia"), QStringLiteral("RI")}});
        crearFila(QStringLiteral("AFIPResponsables"), QStringLiteral("AFIPResponsableId"),
                  {{QStringLiteral("AFIPResponsableId"), 5}, {QStringLiteral("abrevia"), QStringLiteral("CF")}});
        crearFila(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"),
                  {{QStringLiteral("TipoComprobanteId"), 11}, {QStringLiteral("Nombre"), QStringLiteral("Factura A")},
                   {QStringLiteral("CodigoUNIX"), QStringLiteral("12")}, {QStringLiteral("DebeHaber"), 1}});
        ivaCredito = crearCuentas({CuentaPrueba("01021001", "IVA CREDITO FISCAL")})[0];
        asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").codigo(QStringLiteral("0105")).cuenta(deudores));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10).categoria(asociados).columna(QStringLiteral("AFIPResponsableId"), 6));
        ruiz = crearCliente(ClientePrueba("RUIZ ANA").nro(30).categoria(asociados));
        gomez = crearCliente(ClientePrueba("GOMEZ LUIS").nro(19500).categoria(asociados));
        lopez = crearCliente(ClientePrueba("LOPEZ EVA").nro(28500).categoria(asociados));
        proveedor = crearCliente(ClientePrueba("FERRETERIA SUR").nro(500).categoria(asociados));
        crearCodigoDetalle(150, QStringLiteral("0001"), QStringLiteral("EFECTIVO"));
    }

    static QDateTime Dia(int mes, int dia) { return QDateTime(QDate(2024, mes, dia), QTime(0, 0)); }

    // El período: recibos, una orden de pago, dos minutas (una con IVA), un recibo del mes anterior y
    // el diario del asiento.
    void crearPeriodo() {
        crearComprobanteCaja(ComprobanteCajaPrueba(2).asiento(AsientoIntegracion).nro(1).fecha(QDate(2024, 3, 5)).cliente(perez).cuenta(deudores)
                                 .nota(QStringLiteral("SU ENTREGA SEGUN RECIBO 0001-00000001"))
                                 .renglon(caja, 100, Importe()).renglon(banco, 50, Importe()).enRenglon(QStringLiteral("Fvto"), Dia(4, 10))
                                 .renglon(deudores, Importe(), 150));
        crearComprobanteCaja(ComprobanteCajaPrueba(2).asiento(AsientoIntegracion).nro(2).fecha(QDate(2024, 3, 6)).cliente(gomez).cuenta(deudores)
                                 .renglon(caja, 300, Importe()).renglon(deudores, Importe(), 300));
        crearComprobanteCaja(ComprobanteCajaPrueba(2).asiento(AsientoIntegracion).nro(3).fecha(QDate(2024, 3, 6)).cliente(lopez).cuenta(deudores)
                                 .renglon(caja, 40, Importe()).renglon(deudores, Importe(), 40));
        crearComprobanteCaja(ComprobanteCajaPrueba(1).asiento(AsientoIntegracion).nro(4).fecha(QDate(2024, 3, 7)).cliente(proveedor).cuenta(deudores)
                                 .columna(QStringLiteral("Fvto"), Dia(3, 20))
                                 .nota(QStringLiteral("PAGO DE HONORARIOS\r\nDE MARZO 2024"))
                                 .renglon(deudores, 200, Importe()).renglon(caja, Importe(), 120, 150)
                                 .renglon(banco, Importe(), 80).enRenglon(QStringLiteral("NroCheque"), QStringLiteral("123"))
                                 .renglon(caja, Importe(), Importe()));
        const qint64 minuta = crearComprobanteCaja(ComprobanteCajaPrueba(3).asiento(AsientoIntegracion).nro(5).fecha(QDate(2024, 3, 8)).cliente(perez)
                                                       .cuenta(deudores).renglon(deudores, 70, Importe()).renglon(ventas, Importe(), 70));
        crearComprobanteCaja(ComprobanteCajaPrueba(2).asiento(AsientoIntegracion).nro(6).fecha(QDate(2024, 2, 20)).cliente(perez).cuenta(deudores)
                                 .renglon(caja, 10, Importe()).renglon(deudores, Importe(), 10));
        crearComprobanteCaja(ComprobanteCajaPrueba(3).asiento(AsientoIntegracion).nro(7).fecha(QDate(2024, 3, 9)).cliente(perez).cuenta(deudores)
                                 .renglon(ventas, 25, Importe()).renglon(deudores, Importe(), 25));
        // Una minuta cuya cuenta propia no tiene renglón: no se sabe el lado.
        crearComprobanteCaja(ComprobanteCajaPrueba(3).asiento(AsientoIntegracion).nro(8).fecha(QDate(2024, 3, 9)).cliente(perez).cuenta(banco)
                                 .renglon(ventas, 15, Importe()).renglon(deudores, Importe(), 15));
        // Los comprobantes de IVA de la primera minuta: uno sin parte y uno de la parte.
        iva(minuta, 0, ivaCredito, {{QStringLiteral("Nombre"), QStringLiteral("CONSUMIDOR OCASIONAL")},
                                    {QStringLiteral("CUIT"), QStringLiteral("20-11111111-2")},
                                    {QStringLiteral("Letra"), QStringLiteral("0")}});
        iva(minuta, perez, ventas, {{QStringLiteral("Letra"), QStringLiteral("A")}, {QStringLiteral("IVANoInsc"), 3}});
        // El diario del asiento: un renglón de Pérez, uno de una parte sin comprobantes y uno del mes anterior.
        renglonDiario(Dia(3, 5), QStringLiteral(" 01010101 "), 150, 0, QStringLiteral("RECIBO 0001-00000001\r\nDE PEREZ JUAN POR CUOTAS"), perez);
        renglonDiario(Dia(3, 5), QStringLiteral("01010201"), 0, 150, QStringLiteral("CUOTA"), ruiz);
        renglonDiario(Dia(2, 20), QStringLiteral("01010101"), 10, 0, QStringLiteral("MES ANTERIOR"), perez);
    }
    void iva(qint64 movCajaId, qint64 cliente, qint64 cuenta, QMap<QString, QVariant> columnas) {
        columnas.insert(QStringLiteral("MovCajaId"), movCajaId);
        columnas.insert(QStringLiteral("ClienteId"), cliente);
        columnas.insert(QStringLiteral("CuentaContableId"), cuenta);
        columnas.insert(QStringLiteral("TipoComprobanteId"), 11);
        columnas.insert(QStringLiteral("Prefijo"), 3);
        columnas.insert(QStringLiteral("Nro"), 12);
        columnas.insert(QStringLiteral("Fecha"), Dia(3, 8));
        columnas.insert(QStringLiteral("DDJJ"), Dia(3, 31));
        columnas.insert(QStringLiteral("Total"), 121);
        columnas.insert(QStringLiteral("NroAsiento"), AsientoIntegracion);
        crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"), columnas);
    }
    static void renglonDiario(const QDateTime& fecha, const QString& codigo, int debe, int haber, const QString& concepto, qint64 cliente,
                              qint64 asiento = AsientoIntegracion) {
        crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                  {{QStringLiteral("NroAsiento"), asiento}, {QStringLiteral("Fecha"), fecha}, {QStringLiteral("Codigo"), codigo},
                   {QStringLiteral("Debe"), debe}, {QStringLiteral("Haber"), haber}, {QStringLiteral("Concepto"), concepto},
                   {QStringLiteral("ClienteId"), cliente}});
    }

    void exportar(qint64 asiento = AsientoIntegracion) { clsCajas().GenerarArchivoIntegracion(QDate(2024, 3, 31), QDate(2024, 3, 31), asiento); }

    // Las filas de una tabla de la carpeta de trabajo, con las columnas pedidas separadas por "|".
    QStringList filas(const QString& tabla, const QStringList& columnas) const {
        const TablaDbf t = TablaDbf::Abrir(TablaDbf::Ubicar(trabajo, tabla));
        QStringList r;
        for (qint64 i = 0; i < t.Registros(); ++i) {
            if (t.Borrado(i)) continue;
            QStringList f;
            for (const QString& c : columnas) {
                const QVariant v = t.Valor(i, c);
                f << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : v.toString());
            }
            r << f.join(QLatin1Char('|'));
        }
        return r;
    }
    QByteArray bytes(const QString& tabla) const {
        QFile f(QDir(trabajo).filePath(tabla + QStringLiteral(".dbf")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString plantillas, trabajo;
    qint64 ivaCredito = 0, asociados = 0, perez = 0, ruiz = 0, gomez = 0, lopez = 0, proveedor = 0;
};

TEST_P(IntegracionCaja, ElDiarioYElLibroDeIvaDelMesDelAsiento) {
    Opciones::Activar(QStringLiteral("IntegracionDetallada"));
    crearPeriodo();
    // Un renglón sin concepto va con el detalle vacío.
    crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
              {{QStringLiteral("NroAsiento"), AsientoIntegracion}, {QStringLiteral("Fecha"), Dia(3, 9)}, {QStringLiteral("Codigo"), QStringLiteral("04010101")},
               {QStringLiteral("Debe"), 0}, {QStringLiteral("Haber"), 0}});
    exportar();
    // Solo los renglones del mes del último comprobante; la parte sin comprobantes del asiento, "000000".
    EXPECT_EQ(filas(QStringLiteral("zcodia"), {"Nro_Asi", "FECHA", "CODIGO", "debe", "haber", "detalle", "Cliente", "FECCAR", "atofinal"}),
              (QStringList{"12000005|05/03/2024|01010101|150.00|0.00|RECIBO 0001-00000001DE PEREZ J|000010|31/03/2024|12000005",
                           "12000005|05/03/2024|01010201|0.00|150.00|CUOTA|000000|31/03/2024|12000005",
                           "12000005|09/03/2024|04010101|0.00|0.00||000000|31/03/2024|12000005"}));
    // IVA: el sin parte con su propio nombre y CUIT, letra "0" como un blanco, 10.5 sin IVA no inscripto;
    // el DH de la minuta por el código de la cuenta, el otro por el tipo de comprobante.
    EXPECT_EQ(filas(QStringLiteral("zivareg"), {"cuenta", "DH", "CLIENT", "NOMBRE", "cuit", "Ib", "TIPRES", "LEYEND", "LETRA", "Alini",
                                               "coddet", "TipCom", "Sucur", "NUMERO", "nroasi", "CODDOC", "AliRet", "AliPer", "RESOLU",
                                               "PASADOPOR", "ANOMES"}),
              (QStringList{"01021001|H|000000|CONSUMIDOR OCASIONAL|20-11111111-2|0|01|RI||10.50|012|12|0003|00000012|12000005|80|12.00|7.00|3419|CAJA|202403",
                           "04010101|1|000010|PEREZ JUAN|0|0|05|CF|A|3.00|012|12|0003|00000012|12000005|80|12.00|7.00|3419|CAJA|202403"}));
    // Los parámetros cargados anotan el día de la exportación (sin grabarlos).
    EXPECT_EQ(Sistema().Campos(QStringLiteral("CajaFechaRendicion")).toDate(), Hoy());
    EXPECT_TRUE(ValorConsulta(QStringLiteral("SELECT CajaFechaRendicion FROM Parametros")).isNull());
}

TEST_P(IntegracionCaja, CuentasCorrientesPorMedioDePago) {
    // El código de la cuenta que va al Debe es un valor de la opción.
    Opciones::Activar(QStringLiteral("IntegracionDetallada"), {{QStringLiteral("CodigoDebe"), QStringLiteral("04010101")}});
    crearPeriodo();
    exportar();
    EXPECT_EQ(filas(QStringLiteral("zivareg"), {"DH"}), (QStringList{"H", "D"}));
    // La orden de pago: sus medios de pago (no el renglón del proveedor ni uno en cero); las minutas: el
    // renglón en la cuenta de la parte; los recibos: 19500 uno por recibo, 28500 también, 10 uno por renglón.
    EXPECT_EQ(filas(QStringLiteral("zctamov"), {"Cliente", "CODDETALLE", "DESDETALLE", "DH", "IMPORTE", "fechavto", "Vencido", "DIGCOMPROB",
                                               "nrocomprob", "CATEGOCLI", "nroasi", "FECCAR"}),
              (QStringList{"000500|501|O.PAGO-EFECTIVO|D|120.00|07/03/2024|0|0001|00000004|05|12000005|31/03/2024",
                           "000500|610|O.PAGO-CHEQ.PROP.|D|80.00|07/03/2024|0|0001|00000004|05|12000005|31/03/2024",
                           "000010|997|FACTURA A 0003-00000012|D|70.00|08/03/2024|0|0003|00000012|05|12000005|31/03/2024",
                           "000010|999|MINUTA CONTABLE|H|25.00|09/03/2024|0|0001|00000007|05|12000005|31/03/2024",
                           "000010|999|MINUTA CONTABLE|H|15.00|09/03/2024|0|0001|00000008|05|12000005|31/03/2024",
                           "019500|518|RECIBO CAJA|H|300.00|06/03/2024|0|0001|00000002|05|12000005|31/03/2024",
                           "028500|518|RECIBO CAJA|H|40.00|06/03/2024|0|0001|00000003|05|12000005|31/03/2024",
                           "000010|518|RECIBO CAJA|H|100.00|05/03/2024|0|0001|00000001|05|12000005|31/03/2024",
                           "000010|518|RECIBO CAJA|H|50.00|10/04/2024|1|0001|00000001|05|12000005|31/03/2024"}));
}

TEST_P(IntegracionCaja, CuentasCorrientesPorComprobante) {
    Opciones::Activar(QStringLiteral("IntegracionResumida"));
    crearPeriodo();
    exportar();
    // Sin límite de mes; la nota del recibo puesta por el programa da la descripción fija, otra se corta
    // a 20 sin saltos; la minuta sin renglón en su propia cuenta no da fila.
    EXPECT_EQ(filas(QStringLiteral("zctamov"), {"Cliente", "CODDETALLE", "DESDETALLE", "DH", "IMPORTE", "fechavto", "Vencido", "nroasi"}),
              (QStringList{"000010|104|RECIBO CAJA|H|150.00|05/03/2024|0|12000005", "019500|104|RECIBO CAJA|H|300.00|06/03/2024|0|12000005",
                           "028500|104|RECIBO CAJA|H|40.00|06/03/2024|0|12000005",
                           "000500|103|PAGO DE HONORARIOSDE|D|200.00|20/03/2024|1|12000005",
                           "000010|102|FACTURA A 0003-00000012|D|70.00|08/03/2024|0|12000005",
                           "000010|104|RECIBO CAJA|H|10.00|20/02/2024|0|12000005",
                           "000010|102|MINUTA CONTABLE|H|25.00|09/03/2024|0|12000005"}));
    // El IVA: al Debe salvo en la cuenta de la opción (175 sin valor).
    EXPECT_EQ(filas(QStringLiteral("zivareg"), {"DH", "COM_NI", "CAI"}), (QStringList{"D|0.00|0", "D|0.00|0"}));
    Opciones::Activar(QStringLiteral("IntegracionResumida"), {{QStringLiteral("CuentaHaber"), QString::number(ivaCredito)}});
    exportar();
    EXPECT_EQ(filas(QStringLiteral("zivareg"), {"DH"}), (QStringList{"H", "D"}));
    // El importe de una minuta sobre su propia cuenta; sin ese renglón (o sin comprobante) el lado no cambia.
    QString dh = QStringLiteral("X");
    EXPECT_EQ(clsCajas::GetMontoCtaCte(cuantos(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE Nro = 7")), dh), Importe(25));
    EXPECT_EQ(dh, QStringLiteral("H"));
    EXPECT_EQ(clsCajas::GetMontoCtaCte(cuantos(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE Nro = 8")), dh), Importe());
    EXPECT_EQ(clsCajas::GetMontoCtaCte(999999, dh), Importe());
    EXPECT_EQ(dh, QStringLiteral("H"));
}

TEST_P(IntegracionCaja, UnaFallaDejaLaCarpetaDeTrabajoComoEstaba) {
    Opciones::Activar(QStringLiteral("IntegracionDetallada"));
    crearPeriodo();
    exportar();
    exportar();   // cada corrida empieza de copias nuevas: no se suman filas
    EXPECT_EQ(filas(QStringLiteral("zcodia"), {"Nro_Asi"}).size(), 2);
    const QByteArray antes[] = {bytes(QStringLiteral("zcodia")), bytes(QStringLiteral("zivareg")), bytes(QStringLiteral("zctamov"))};
    Sistema().Campos(QStringLiteral("CajaFechaRendicion"), QVariant());

    struct Caso {
        const char* nombre;
        std::function<void()> romper;
        qint64 asiento;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"número que no entra", [] {
             crearComprobanteCaja(ComprobanteCajaPrueba(2).asiento(123456789).nro(9).fecha(QDate(2024, 3, 5)).renglon(1, 5, Importe()));
             renglonDiario(Dia(3, 5), QStringLiteral("01010101"), 5, 0, QStringLiteral("X"), 0, 123456789);
         }, 123456789, "campo Nro_Asi, valor \"123456789\""},
        {"tipo de campo que no se escribe", [this] {
             // El primer campo de la plantilla pasa a ser de un tipo que no se escribe.
             QFile f(QDir(plantillas).filePath(QStringLiteral("zcodia.dbf")));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(32 + 11);
             f.write("T");
         }, AsientoIntegracion, "tabla zcodia, campo Nro_Asi"},
        {"asiento sin comprobantes de caja", [] {}, 999, "El asiento 999 no tiene comprobantes de caja"},
        {"plantilla que falta", [this] { QFile::remove(QDir(plantillas).filePath(QStringLiteral("zctamov.dbf"))); }, AsientoIntegracion,
         "No se encuentra la plantilla zctamov.dbf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.romper();
        try {
            exportar(c.asiento);
            ADD_FAILURE() << "la exportación no falló";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.mensaje))) << e.Description.toStdString();
        }
        EXPECT_EQ(bytes(QStringLiteral("zcodia")), antes[0]);
        EXPECT_EQ(bytes(QStringLiteral("zivareg")), antes[1]);
        EXPECT_EQ(bytes(QStringLiteral("zctamov")), antes[2]);
        EXPECT_EQ(QDir(trabajo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
        EXPECT_TRUE(Sistema().Campos(QStringLiteral("CajaFechaRendicion")).isNull());
    }
    // Sin ninguna de las dos formas no hay exportación.
    Opciones::Apagar(QStringLiteral("IntegracionDetallada"));
    EXPECT_THROW(exportar(), ErrorErp);
}

ERP_INSTANCIAR_MOTORES(IntegracionCaja);

} // namespace
