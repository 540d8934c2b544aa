// Las cuotas de la aseguradora SanCor como débitos en la cuenta corriente de los afiliados, en los
// dos motores: los valores de cada renglón, los afiliados que no están, la misma cuota dos veces y
// los archivos que no se pueden leer (sin grabar nada).
#include "PadronPrueba.h"
#include "EntornoPrueba.h"
#include "clients/clsClientes.h"
#include "platform/CodigoPagina.h"
#include <QFile>

namespace {

// Un renglón del archivo de la aseguradora: los campos que se leen en su lugar, los demás con algo.
QString CuotaSancorPrueba(const QString& afiliado, const QString& nombre, const QString& prefijo, const QString& nro,
                          const QString& fecha, const QString& importe) {
    // Builds 16 tab separated fields and overwrites the six that matter. The filler is not
    // numeric, so reading a neighbouring column would give "X9" or "X14" instead of a plausible
    // value. Values are not trimmed, so tests can pass blanks around them.
    QStringList c;
    for (int i = 0; i < 16; ++i) c << QStringLiteral("X%1").arg(i);
    c[4] = afiliado;
    c[5] = nombre;
    c[10] = prefijo;
    c[11] = nro;
    c[12] = fecha;
    c[13] = importe;
    return c.join('\t');
}

const QString TitulosSancor = QStringLiteral("EMPRESA\tPLAN\tGRUPO\tCERT\tAFILIADO\tNOMBRE\tA\tB\tC\tD\tPV\tNRO\tFECHA\tIMPORTE\tE\tF");

class CuotasSancor : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        // The importer finds the client by ONCCANroOperador, 777 here, and not by the client
        // number, 10.
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10).columna("ONCCANroOperador", 777));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11).columna("ONCCANroOperador", 888));
    }
    // Writes the titles and the given lines in code page 1252, under a new name on each call. fin
    // is what follows the last line, so a test can leave a blank line at the end.
    QString Archivo(const QStringList& renglones, const QString& fin = QStringLiteral("\r\n")) {
        const QString archivo = carpeta() + QStringLiteral("/sancor%1.txt").arg(++archivos);
        QFile f(archivo);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CodigoPagina::Codificar((QStringList{TitulosSancor} + renglones).join("\r\n") + fin, 1252));
        return archivo;
    }
    // Each import uses a new object and starts with no recorded progress. The result is false when
    // a client is not found, while a file that cannot be read raises an error instead.
    bool Importar(const QString& archivo) {
        clsClientes c;
        avances.clear();
        c.Avance = [this](int n) { avances << n; };
        return c.ImportarPadronClientesSancor(archivo);
    }
    // Counts the whole table, which starts empty, so 0 means that nothing at all was recorded.
    static qint64 Renglones() { return ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(); }

    qint64 perez = 0, gomez = 0;
    int archivos = 0;
    QList<int> avances;
};

TEST_P(CuotasSancor, CadaCuotaEsUnDebitoEnLaCuentaDelAfiliado) {
    // The blanks around the date and the affiliate, and the zeros in "0003", must not change the
    // values read. An empty affiliate is not an error: its debit is recorded without a client.
    const QString archivo = Archivo({CuotaSancorPrueba("777", "PEREZ JUAN", "3", "12345678", " 20240305 ", "1234.56"),
                                     CuotaSancorPrueba("", "SIN AFILIADO", "3", "4521", "20231231", "10"),
                                     CuotaSancorPrueba(" 888 ", "GOMEZ ANA", "0003", "12345679", "20240229", "-5.5")});
    EXPECT_TRUE(Importar(archivo));
    EXPECT_EQ(avances, (QList<int>{30, 100}));
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();

    struct Esperado {
        QVariant cliente;
        qint64 nro;
        QDate fecha, vence;
        qint64 asiento;
        const char* importe;
        const char* detalle;
    };
    // The due date is day 15 of the cuota's own month if it falls on 31/12/2023, so it can come
    // before the date itself; NroAsiento is 99 followed by the last six digits of the invoice:
    // 12345678 gives 99345678, and 4521, with no padding, gives 994521.
    const Esperado esperados[] = {
        {perez, 12345678, QDate(2024, 3, 5), QDate(2024, 3, 15), 99345678, "1234.56", "CUOTA SANCOR mar/24"},
        {QVariant(), 4521, QDate(2023, 12, 31), QDate(2023, 12, 15), 994521, "10", "CUOTA SANCOR dic/23"},
        {gomez, 12345679, QDate(2024, 2, 29), QDate(2024, 2, 15), 99345679, "-5.5", "CUOTA SANCOR feb/24"},
    };
    // Ordering by key gives the order of insertion, which must be that of the file.
    Recordset r = basConexiones::GetRs("SELECT * FROM CtaCte ORDER BY CtaCteId");
    ASSERT_EQ(r.RecordCount(), 3);
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.nro);
        // Null is compared apart, because toLongLong turns a null into 0 and would hide the
        // difference.
        EXPECT_EQ(r.Valor("ClienteId").isNull(), e.cliente.isNull());
        if (!e.cliente.isNull()) {
            EXPECT_EQ(r.Valor("ClienteId").toLongLong(), e.cliente.toLongLong());
        }
        EXPECT_EQ(r.Valor("TipoComprobanteId").toLongLong(), 15);
        EXPECT_EQ(r.Valor("Prefijo").toLongLong(), 3);
        EXPECT_EQ(r.Valor("Nro").toLongLong(), e.nro);
        EXPECT_EQ(r.Valor("Fecha").toDateTime(), QDateTime(e.fecha, QTime(0, 0)));
        EXPECT_EQ(r.Valor("Fvto").toDateTime(), QDateTime(e.vence, QTime(0, 0)));
        EXPECT_EQ(r.Valor("NroAsiento").toLongLong(), e.asiento);
        // Compared as Importe to avoid floating point differences. The negative amount keeps its
        // sign and is still recorded with DH 1.
        EXPECT_EQ(Importe::Desde(r.Valor("Importe")), Importe::DesdeTexto(e.importe));
        EXPECT_EQ(r.Valor("DH").toLongLong(), 1);
        EXPECT_TRUE(Importe::Desde(r.Valor("Gravado")).EsCero());
        EXPECT_TRUE(Importe::Desde(r.Valor("Alicuota")).EsCero());
        EXPECT_EQ(r.Valor("Letra").toString(), "");
        EXPECT_EQ(r.Valor("Detalle").toString(), e.detalle);
        EXPECT_EQ(r.Valor("Cancelado").toLongLong(), 0);
        r.MoveNext();
    }
}

TEST_P(CuotasSancor, AfiliadosQueNoEstanUnMensajePorRenglonYNadaGrabado) {
    const QString archivo = Archivo({CuotaSancorPrueba("999", "LOPEZ X", "3", "1", "20240305", "10"),
                                     CuotaSancorPrueba("777", "PEREZ JUAN", "3", "2", "20240305", "10"),
                                     CuotaSancorPrueba("555", "DIAZ Y", "3", "3", "20240305", "10")});
    // The lines before and after the valid one both get their message, so the check goes on past
    // the first failure, and the valid cuota for 777 is not recorded either.
    EXPECT_FALSE(Importar(archivo));
    EXPECT_EQ(dialogos().Textos(),
              (QStringList{"No se ha encontrado el cliente en el padron del sistema 999-LOPEZ X. Por favor revisar?",
                           "No se ha encontrado el cliente en el padron del sistema 555-DIAZ Y. Por favor revisar?"}));
    EXPECT_EQ(Renglones(), 0);
}

TEST_P(CuotasSancor, UnaCuotaYaImportadaNoSeVuelveACargar) {
    // The second line has no client on purpose: in SQL a null never equals another null, so a
    // plain comparison would not recognise it as already imported.
    const QString marzo = Archivo({CuotaSancorPrueba("777", "PEREZ JUAN", "3", "100", "20240305", "10"),
                                   CuotaSancorPrueba("", "SIN AFILIADO", "3", "101", "20240305", "10")});
    EXPECT_TRUE(Importar(marzo));
    EXPECT_EQ(Renglones(), 2);
    EXPECT_TRUE(Importar(marzo));
    EXPECT_EQ(Renglones(), 2);
    // A single text after two imports also shows that the first one, with nothing to omit, gave no
    // message.
    EXPECT_EQ(dialogos().Textos(), QStringList{"Se omitieron 2 cuotas ya importadas"});
    // La misma factura de otra parte u otro punto de venta es otra cuota.
    dialogos().Limpiar();
    // Client, point of sale and number together identify a cuota here: the first two lines differ
    // in one of them and are loaded, taking the count from 2 to 4, and the third is omitted.
    EXPECT_TRUE(Importar(Archivo({CuotaSancorPrueba("888", "GOMEZ ANA", "3", "100", "20240305", "10"),
                                  CuotaSancorPrueba("777", "PEREZ JUAN", "4", "100", "20240305", "10"),
                                  CuotaSancorPrueba("777", "PEREZ JUAN", "3", "100", "20240305", "10")})));
    EXPECT_EQ(Renglones(), 4);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Se omitieron 1 cuotas ya importadas"});
}

TEST_P(CuotasSancor, UnArchivoQueNoSeLeeNoGrabaNada) {
    const QString buena = CuotaSancorPrueba("777", "PEREZ JUAN", "3", "100", "20240305", "10");
    struct Caso {
        const char* nombre;
        QStringList renglones;
        QString fin;
        QString mensaje;
    };
    const Caso casos[] = {
        {"solo los títulos", {}, "\r\n", "El archivo no tiene cuotas para importar"},
        {"renglón corto", {buena, buena.section('\t', 0, 12)}, "\r\n",
         "La línea 3 del archivo tiene 13 campos y una cuota lleva al menos 14"},
        {"renglón en blanco al final", {buena}, "\r\n\r\n", "La línea 3 del archivo tiene 1 campos y una cuota lleva al menos 14"},
        {"fecha que no es fecha", {CuotaSancorPrueba("777", "PEREZ JUAN", "3", "100", "20240231", "10")}, "\r\n",
         "La cuota de la línea 2 tiene una fecha que no es una fecha (aaaammdd) \"20240231\""},
        {"importe con coma", {CuotaSancorPrueba("777", "PEREZ JUAN", "3", "100", "20240305", "10,50")}, "\r\n",
         "La cuota de la línea 2 tiene un importe que no es un número \"10,50\""},
        {"afiliado que no es número", {CuotaSancorPrueba("A77", "PEREZ JUAN", "3", "100", "20240305", "10")}, "\r\n",
         "La cuota de la línea 2 tiene un número de afiliado que no es un número \"A77\""},
        {"factura que no es número", {buena, CuotaSancorPrueba("777", "PEREZ JUAN", "3", "1-2", "20240305", "10")}, "\r\n",
         "La cuota de la línea 3 tiene un número de factura que no es un número \"1-2\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString archivo = Archivo(c.renglones, c.fin);
        QString descripcion;
        // The failure arrives as an error with number 1, not as a false result, and its text names
        // the line and the value.
        EXPECT_EQ(NumeroDeError([&] { Importar(archivo); }, nullptr, &descripcion), 1);
        EXPECT_EQ(descripcion, c.mensaje);
        EXPECT_EQ(Renglones(), 0);
    }
}

ERP_INSTANCIAR_MOTORES(CuotasSancor);

} // namespace
