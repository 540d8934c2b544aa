// Las lecturas de la cuenta corriente de la cobranza (un comprobante por filtros, lo abierto en una
// grilla y como consulta) y la importación de movimientos del sistema anterior desde una tabla .dbf.
#include "aplicaciones_prueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/ErrorErp.h"
#include "platform/Grilla.h"
#include "platform/TablaDbf.h"
#include <QFile>
#include <random>

namespace {

// Checks clsCtaCte against real CtaCte rows. The read tests insert items with item(), call one
// query method and compare ids, grid cells or text rows. The import tests build a .dbf on disk
// with CrearFox, load it back through LeerFox and pass that recordset to ImportarMovimientosFOX,
// then look at what reached CtaCte. Both paths depend on SetUp, which adds the old system's codes
// to the voucher types created by the base fixture.
class CtaCteCobranza : public PruebaAplicaciones {
protected:
    void SetUp() override {
        PruebaAplicaciones::SetUp();
        // CODDETALLE in the imported table is matched against this code, not against the id: 7
        // must end up as type 5. The base SetUp has to run first, because it creates the rows
        // updated here.
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET CodigoCtacte = '7' WHERE TipoComprobanteId = 5");
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET CodigoCtacte = '12' WHERE TipoComprobanteId = 12");
    }
    // GoogleTest builds a new fixture for each test, so strSQL and other state in this object
    // never pass from one test to the next.
    clsCtaCte cc;

    // Reads from the cursor's current position and keeps row order, so comparisons with an
    // expected list also check the sort order.
    static QList<qint64> Ids(Recordset rs, const char* columna = "CtaCteId") {
        QList<qint64> ids;
        for (; !rs.Eof(); rs.MoveNext()) ids << rs.Valor(QLatin1String(columna)).toLongLong();
        return ids;
    }

    /// La tabla de movimientos del sistema anterior con sus filas, leída como recordset.
    static const QList<TablaDbf::Campo>& CamposFox() {
        // Order matters: CrearFox pairs values with these fields by position, and the bad-value
        // cases pick a field by its index here.
        static const QList<TablaDbf::Campo> c{{"CLIENTE", 'N', 8, 0},  {"FECHACARGA", 'D', 8, 0}, {"NROASI", 'N', 8, 0},
                                              {"CODDETALLE", 'N', 4, 0}, {"IMPORTE", 'N', 12, 2},  {"DH", 'C', 1, 0},
                                              {"FECHAVTO", 'D', 8, 0},  {"CUOTAS", 'N', 3, 0},     {"LETCOMPROB", 'C', 1, 0},
                                              {"DIGCOMPROB", 'N', 4, 0}, {"NROCOMPROB", 'N', 8, 0}, {"ALIINTACR", 'N', 10, 4}};
        return c;
    }
    // Each call uses the same file name, so read a table before creating the next. A row may be
    // shorter than the field list, but a longer one would index past its end.
    QString CrearFox(const QList<QVariantList>& filas) {
        const QString archivo = carpeta() + "/MMOVFOX.DBF";
        TablaDbf t = TablaDbf::Crear(archivo, CamposFox());
        for (const QVariantList& f : filas) {
            const qint64 r = t.Agregar();
            for (int k = 0; k < f.size(); ++k) t.Escribir(r, CamposFox()[k].nombre, f[k]);
        }
        t.Grabar();
        return archivo;
    }
    static Recordset LeerFox(const QString& archivo) {
        const TablaDbf t = TablaDbf::Abrir(archivo);
        Recordset rs = Recordset::Nuevo();
        for (const TablaDbf::Campo& c : t.Campos()) {
            InfoCampo i;
            i.Name = c.nombre;
            // Los números con decimales llegan como el texto exacto del archivo.
            i.Type = c.tipo == 'D' ? Ado::adDate : (c.tipo == 'N' && c.decimales == 0) ? Ado::adInteger : Ado::adVarWChar;
            rs.AgregarCampo(i);
        }
        for (qint64 r = 0; r < t.Registros(); ++r) {
            // Rows marked as deleted never reach the recordset, so the importer cannot see them.
            if (t.Borrado(r)) continue;
            rs.AddNew();
            for (int k = 0; k < t.Campos().size(); ++k) rs.Fields(k) = t.Valor(r, k);
        }
        return rs;
    }
};

// Cada filtro solo con su valor; con CtacteId, solo esa fila.
TEST_P(CtaCteCobranza, RegistroPorFiltros) {
    const qint64 a = item(perez, QDate(2024, 3, 1), Importe(10));
    const qint64 b = item(perez, QDate(2024, 3, 2), Importe(10), 1, {{"Letra", "B"}, {"Prefijo", 3}, {"Cancelado", 1}});
    const qint64 c = item(gomez, QDate(2024, 3, 3), Importe(10), 1, {{"TipoComprobanteId", 12}});
    // A 0 or an empty text means no filter. That includes cancelado: the first case expects b too,
    // although it is cancelled.
    const struct {
        int tipo; qint64 nro; const char* letra; int prefijo; qint64 parte; int cancelado; qint64 id;
        QList<qint64> esperado;
    } casos[] = {
        {0, 0, "", 0, 0, 0, 0, {a, b, c}},
        {5, 0, "", 0, 0, 0, 0, {a, b}},
        {0, 1002, "", 0, 0, 0, 0, {b}},
        {0, 0, "B", 0, 0, 0, 0, {b}},
        {0, 0, "", 3, 0, 0, 0, {b}},
        {0, 0, "", 0, gomez, 0, 0, {c}},
        {0, 0, "", 0, 0, 1, 0, {b}},
        {5, 1002, "A", 1, gomez, 0, c, {c}},   // el id gana
    };
    // In the last case the other filters contradict c, which is type 12 with Nro 1003, yet its id
    // alone still finds it.
    for (const auto& k : casos)
        EXPECT_EQ(Ids(cc.getRegistroCtaCte(k.tipo, k.nro, k.letra, k.prefijo, k.parte, k.cancelado, 0, k.id)), k.esperado)
            << k.tipo << " " << k.nro << " " << k.letra << " " << k.id;
}

TEST_P(CtaCteCobranza, GrillaDePendientesSinRecibosNiOrdenes) {
    item(perez, QDate(2024, 3, 1), Importe(10), 1, {{"TipoComprobanteId", 1}});
    item(perez, QDate(2024, 3, 2), Importe(10), 0, {{"TipoComprobanteId", 2}});
    Grilla g;
    cc.GetComprobantesPendientes(g, perez, "O'NOMBRE ESCRITO", QDate(2024, 4, 1));
    // With nothing to show, the grid may hold just its heading or a blank first row; both are
    // accepted.
    EXPECT_TRUE(g.Rows() <= 1 || g.TextMatrix(1, 0).isEmpty());
    const qint64 f = item(perez, QDate(2024, 3, 3), Importe(25));
    cc.GetComprobantesPendientes(g, perez, "O'NOMBRE ESCRITO", QDate(2024, 4, 1));
    EXPECT_EQ(g.TextMatrix(1, 0), "FACTURA");
    // This is the date passed to the call, not the item's own 03/03/2024.
    EXPECT_EQ(g.TextMatrix(1, 5), "01/04/2024");
    EXPECT_EQ(g.TextMatrix(1, 6), "PEREZ JUAN");   // el nombre de la parte, no el texto dado
    EXPECT_EQ(g.TextMatrix(1, 7), QString::number(f));
}

TEST_P(CtaCteCobranza, ConsultaDePendientesEnLosDosMotores) {
    const qint64 b = item(perez, QDate(2024, 3, 1), Importe(100), 1, {{"Letra", "B"}, {"Prefijo", 3}, {"Nro", 1542}, {"Cotizacion", 4}});
    const qint64 nc = item(perez, QDate(2024, 3, 2), Importe(10), 0, {{"Letra", QVariant()}, {"Cotizacion", 3}});
    item(perez, QDate(2024, 3, 3), Importe(10), 1, {{"TipoComprobanteId", 2}});
    // Currency 1 leaves amounts as stored; currency 2 divides by each item's rate: 100 ÷ 4 = 25.00
    // and 10 ÷ 3 = 3.33. Credits come out negative, and a null letter leaves just the space before
    // the number.
    const struct { int moneda; QStringList filas; } casos[] = {
        {1, {QString("%1|FACTURA|B 0003-00001542|100.00").arg(b), QString("%1|FACTURA| 0001-00001002|-10.00").arg(nc)}},
        {2, {QString("%1|FACTURA|B 0003-00001542|25.00").arg(b), QString("%1|FACTURA| 0001-00001002|-3.33").arg(nc)}},
    };
    for (const auto& c : casos) {
        const clsCtaCte::ConsultaPendientes q = cc.GetComprobantesPendientesRs(perez, c.moneda);
        EXPECT_EQ(cc.strSQL, q.sql);
        EXPECT_EQ(FilasTexto(basConexiones::GetRs(q.sql, q.valores), {"CtaCteId", "Tipo", "numero", "Importe:N"}), c.filas) << c.moneda;
    }
}

TEST_P(CtaCteCobranza, ImportaMovimientosDelSistemaAnterior) {
    // The second and third rows cover the gaps: a null entry number, amount or rate becomes 0, a
    // null due date stays empty, and a blank DH counts as a debit, like D.
    const QString fox = CrearFox({
        {15, QDate(2023, 5, 1), 120, 7, "150.25", "D", QDate(2023, 6, 1), 2, "A", 3, 77, "1.5"},
        {16, QDate(2023, 5, 2), QVariant(), 12, "40", "H", QVariant(), 0, "", 0, 78, QVariant()},
        {15, QDate(2023, 5, 3), 0, 7, QVariant(), "", QVariant(), 0, "B", 1, 79, 0},
    });
    cc.ImportarMovimientosFOX(LeerFox(fox));
    // Nro runs 77, 78, 79 in the order of the source rows, so sorting by it lines them up with the
    // expected list.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT * FROM CtaCte ORDER BY Nro"),
                         {"ClienteId", "Fecha", "NroAsiento", "TipoComprobanteId", "Importe:N", "Saldo:N", "DH", "Fvto", "Cuota",
                          "Letra", "Prefijo", "Nro", "Cotizacion:N", "Cancelado"}),
              (QStringList{QString("%1|01/05/2023|120|5|150.25|150.25|1|01/06/2023|2|A|3|77|1.50|0").arg(perez),
                           QString("%1|02/05/2023|0|12|40.00|40.00|0||0||0|78|0.00|0").arg(gomez),
                           QString("%1|03/05/2023|0|5|0.00|0.00|1||0|B|1|79|0.00|0").arg(perez)}));
}

// Una parte o un código que no existen, o un valor que no se convierte: un mensaje que nombra el
// movimiento y el campo, y nada escrito.
TEST_P(CtaCteCobranza, UnMovimientoMaloNoImportaNada) {
    const QVariantList bueno{15, QDate(2023, 5, 1), 1, 7, "10", "D", QVariant(), 0, "A", 1, 1, 0};
    const struct { int campo; QVariant valor; const char* mensaje; } casos[] = {
        {0, 999, "Movimiento 2, campo Cliente"},
        {3, 55, "Movimiento 2, campo CODDETALLE"},
    };
    for (const auto& c : casos) {
        QVariantList malo = bueno;
        malo[c.campo] = c.valor;
        // The good movement goes first, so a count of 0 also proves that it did not stay behind
        // when the second one failed.
        const QString fox = CrearFox({bueno, malo});
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { cc.ImportarMovimientosFOX(LeerFox(fox)); }, nullptr, &descripcion), 1);
        EXPECT_TRUE(descripcion.startsWith(c.mensaje)) << descripcion.toStdString();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM CtaCte"), 0);
    }
    // Un texto donde va un número.
    Recordset rs = LeerFox(CrearFox({bueno}));
    rs.MoveFirst();
    // The letter O sits between the digits. IMPORTE has decimals, so LeerFox made it a text column
    // and it can hold this value.
    rs.Fields("IMPORTE") = "1O0";
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { cc.ImportarMovimientosFOX(rs); }, nullptr, &descripcion), 1);
    EXPECT_TRUE(descripcion.startsWith("Movimiento 1, campo IMPORTE")) << descripcion.toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CtaCte"), 0);
}

// Bytes cambiados al azar (con semilla) en una tabla cuyas dos primeras filas son de una parte que
// no existe: la lectura o la importación fallan con un mensaje, nunca se cae y nada queda escrito.
TEST_P(CtaCteCobranza, TablaAlteradaNuncaEscribe) {
    const QVariantList malo{999999, QDate(2023, 5, 1), 1, 7, "10", "D", QVariant(), 0, "A", 1, 1, 0};
    QVariantList bueno = malo;
    bueno[0] = 15;
    // Two bad rows lead, so a change that marks one as deleted or alters its client still leaves
    // the other to stop the import.
    const QString fox = CrearFox({malo, malo, bueno, bueno});
    QFile f(fox);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    // The fixed seed repeats the same changes on every run, so a failing round can be reproduced.
    std::mt19937 azar(20240415);
    for (int vuelta = 0; vuelta < 60; ++vuelta) {
        QByteArray b = original;
        // Positions cover the whole file, header included, and may repeat, so a round changes at
        // most three bytes.
        for (int k = 0; k < 3; ++k) b[int(azar() % uint32_t(b.size()))] = char(azar() % 256);
        const QString alterada = carpeta() + QString("/ALT%1.DBF").arg(vuelta);
        QFile o(alterada);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly));
        o.write(b);
        o.close();
        // Finishing without an error is accepted too, provided nothing is written. Any exception
        // of another type fails the test.
        try {
            cc.ImportarMovimientosFOX(LeerFox(alterada));
        } catch (const ErrorDbf&) {
        } catch (const ErrorErp&) {
        }
        ASSERT_EQ(contar("SELECT COUNT(*) FROM CtaCte"), 0) << vuelta;
    }
}

ERP_INSTANCIAR_MOTORES(CtaCteCobranza);

} // namespace
