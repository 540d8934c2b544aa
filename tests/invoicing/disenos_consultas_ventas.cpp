// Los diseños de las consultas de la venta: el texto exportado de la lista de comprobantes (510), la
// factura de comisión (524), la liquidación de consignación (575), los saldos por sección (525) y el
// resumen de cobranza (4211) contra su texto esperado; los demás diseños se cargan de RPT/ y
// encuentran sus campos en las filas.
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"

namespace {

// Checks the printed designs of the sales queries with rows written by hand, so no sales data is
// needed. Five tests pass rows and loose fields through exportar() and compare the whole text with
// a stored file through comparar(). The last test covers other designs more lightly: one row each,
// and a list of texts that must appear. A change of layout therefore breaks the first group, while
// the last one reacts to fields that stop showing.
class DisenosConsultasVentas : public PruebaConBase {
protected:
    QStringList exportar(int numero, const QStringList& columnas, const std::vector<QVariantList>& filas,
                         const std::vector<std::pair<QString, QVariant>>& campos) {
        return ExportadoTxt(carpeta(), numero, PruebaReportes::Filas(columnas, filas), campos);
    }
    // The number gives the file name, so 510 is compared with tests/invoicing/esperados/510.txt.
    // On a mismatch the whole exported text is printed, ready to set against that file.
    void comparar(int numero, const QStringList& texto) {
        EXPECT_EQ(texto, PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/%1.txt").arg(numero)))
            << texto.join('\n').toStdString();
    }
};

// Takes day and then month, as the printed dates read: Dia(10, 3) is 10 March 2026.
const QDateTime Dia(int d, int m) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

TEST_P(DisenosConsultasVentas, TextoDeLaConsultaDeComprobantes) {
    // The credit note comes with negative amounts, so the three rows add up to quantity 2, kilos 0
    // and total 100. It shares account 10 with the first row, while PAZ sits between them.
    comparar(510, exportar(510, {"Comprobante", "Fecha:F", "Nro", "NroCtaCte:I", "Cliente", "Condicion", "Codigo:I", "Articulo", "Cantidad:N",
                                 "Kilos:N", "Total:N"},
                           {{"Factura A", Dia(10, 3), "FC A 1-1", 10, "GOMEZ", "Cuenta Corriente", 100, "SEMILLA", 2, 5, 100},
                            {"Factura A", Dia(11, 3), "FC A 1-2", 12, "PAZ", "Contado", 100, "SEMILLA", 1, 0, 50},
                            {"Nota de Crédito A", Dia(12, 3), "NC A 1-3", 10, "GOMEZ", "Cuenta Corriente", 100, "SEMILLA", -1, -5, -50}},
                           {{"fldinicio1", "01/03/2026"}, {"fldfin1", "31/03/2026"}, {"alta", 1}}));
}

TEST_P(DisenosConsultasVentas, TextoDeLaFacturaDeComision) {
    // The amounts agree with each other: 1000 net plus 210 tax and 0 exempt gives 1210, and the
    // unit price goes from 1000 to 1210 with the same 21%. The contract and second party data
    // arrive as fields, since the row does not hold them.
    comparar(524, exportar(524, {"tipooo1_c", "letraa_c", "sucurs_c:I", "numero_c:I", "fecemi_c:F", "nroctacte:I", "nombre_cli", "direcc", "cuit",
                                 "nombre_iva", "codart_d:I", "nombre_art", "cantid_d:N", "precde_d:N", "presiv:N", "gravad_t:N", "ivains_t:N",
                                 "exento_t:N", "totall_t:N"},
                           {{"Factura", "A", 3, 77, Dia(10, 3), 10, "GOMEZ", "SAN MARTIN 120 - ROSARIO", "20-11222333-4", "Responsable Inscripto",
                             900, "COMISION CONTRATO 345", 1, 1000, 1210, 1000, 210, 0, 1210}},
                           {{"LblCopia", "ORIGINAL"}, {"field94rpt524", "Cta. Cte."}, {"field97rpt524", 21}, {"field11rpt524", 10},
                            {"field12rpt524", "GOMEZ"}, {"field34rpt524", 20}, {"field35rpt524", "ACOPIO SUR"}, {"field92rpt524", 345},
                            {"field93rpt524", "SOJA"}, {"LblImporteLetra", "Son Pesos: MIL DOSCIENTOS DIEZ CON 00/100"}}));
}

TEST_P(DisenosConsultasVentas, TextoDeLaLiquidacionDeConsignacion) {
    // Saldo is sales less purchases: 300 - 180 = 120, and for the credit note -150 - (-180) = 30.
    // The credit note keeps a positive quantity and has no remito, which covers the blank column.
    comparar(575, exportar(575, {"Fecha:F", "Comprobante", "numero", "Nremito", "producto", "Cantidad:N", "Tventas:N", "TCompras:N", "Saldo:N"},
                           {{Dia(10, 3), "Factura A", "A-0001-00000001", "R-0001-00000012", "VINO", 3, 300, 180, 120},
                            {Dia(10, 3), "Nota de Crédito A", "A-0001-00000002", "", "VINO", 3, -150, -180, 30}},
                           {{"lbltitulo_575", "Liquidación por Cuenta y Orden de 800 - BODEGA NORTE"},
                            {"lblsubtitulo_575", "Período liquidado del 01/03/2026 hasta 31/03/2026"}}));
}

TEST_P(DisenosConsultasVentas, TextoDeLosSaldosPorSeccion) {
    // Agroquimicos has two due months, 40 and 60, so the section repeats before Ferret. begins.
    // Rows of one section must come together for a break by section to work.
    comparar(525, exportar(525, {"Seccion", "mesvencimiento:I", "aniovencimiento:I", "monto:N"},
                           {{"Agroquimicos", 2, 2026, 40}, {"Agroquimicos", 6, 2026, 60}, {"Ferret. ", 4, 2026, 70}},
                           {{"FldInicio", "01-01-2026"}, {"fldFecha", "14/12/2026 18:30:00"}}));
}

TEST_P(DisenosConsultasVentas, TextoDelResumenDeCobranza) {
    // The days run from the issue date to 24/03/2026, not from the due date: 1 March gives 23, 2
    // March 22 and 5 March 19. The row marked with an asterisk brings a negative amount into
    // GOMEZ's account.
    comparar(4211, exportar(4211, {"NroCtaCte:I", "Cliente", "Nro", "Fecha:F", "fvto:F", "dias:I", "Importe:N"},
                            {{10, "GOMEZ", "A 0001-00000007", Dia(1, 3), Dia(31, 3), 23, 100},
                             {10, "GOMEZ", "A 0001-00000009*", Dia(2, 3), Dia(1, 4), 22, -30},
                             {12, "PAZ", "B 0002-00000001", Dia(5, 3), Dia(4, 4), 19, 250}},
                            {{"fecha", "24/03/2026"}, {"fldFin11", "24/03/2026"}, {"fldZona", ""}}));
}

TEST_P(DisenosConsultasVentas, CadaDisenoMuestraLosCamposDeSusFilas) {
    // One design with a single row; fila follows the order of columnas, and esperados holds texts
    // as they are printed, so 10 is expected as 10.00.
    struct Caso {
        int numero;
        QStringList columnas;
        QVariantList fila;
        QStringList esperados;
    };
    // Columns missing from esperados are passed but not checked. In 514 and 535 the amount goes
    // with the pending quantity and not with the full one: 2 pending for 200, 4 pending for 400.
    const std::vector<Caso> casos{
        {512, {"Comprobante", "Nro", "Fecha:F", "NroCtaCte:I", "Cliente", "Condicion", "Codigo:I", "Articulo", "Cantidad:N", "Precio:N", "Total:N",
               "totall_t:N"},
         {"Factura A", "FC A 1-4", Dia(10, 3), 7000, "LEJANO", "Cuenta Corriente", 100, "SEMILLA", 1, 100, 100, 121},
         {"Factura A", "FC A 1-4", "LEJANO", "SEMILLA", "100.00", "121.00"}},
        {597, {"NroCtaCte:I", "Nombre", "fecemi_c:F", "fecvto_c:F", "numero_c:I", "Codigo:I", "Articulo", "cantid_d:N", "totall_d:N"},
         {10, "GOMEZ", Dia(10, 3), Dia(30, 6), 1, 300, "GASOIL", 10, 500}, {"GOMEZ", "GASOIL", "30/06/2026", "10.00", "500.00"}},
        {414, {"codigo:I", "articulo", "cantidad:N"}, {100, "SEMILLA", 12}, {"SEMILLA", "12.00"}},
        {415, {"fecemi:F", "tipooo", "letraa", "sucurs:I", "numero:I", "cliente", "codigo:I", "articulo", "cantidad:N"},
         {Dia(2, 3), "RS", "R", 1, 12, "GOMEZ", 100, "SEMILLA", 5}, {"RS", "GOMEZ", "SEMILLA", "5.00"}},
        {427, {"fecemi:F", "tipooo", "letraa", "sucurs:I", "numero:I", "cliente", "codigo:I", "articulo", "cantidad:N", "pendiente:N"},
         {Dia(2, 3), "PD", "X", 1, 33, "GOMEZ", 100, "SEMILLA", 5, 2}, {"PD", "GOMEZ", "SEMILLA", "5.00", "2.00"}},
        {514, {"fecemi:F", "tipooo", "sucurs:I", "numero:I", "cliente", "codigo:I", "articulo", "cantidad:N", "pendiente:N", "importe:N"},
         {Dia(2, 3), "RS", 1, 12, "GOMEZ", 100, "SEMILLA", 5, 2, 200}, {"RS", "GOMEZ", "SEMILLA", "5.00", "2.00", "200.00"}},
        {535, {"fecemi:F", "tipooo", "sucurs:I", "numero:I", "cliente", "codigo:I", "articulo", "cantidad:N", "pendiente:N", "importe:N"},
         {Dia(2, 3), "OC", 1, 8, "PROVEEDOR", 100, "SEMILLA", 5, 4, 400}, {"OC", "PROVEEDOR", "SEMILLA", "4.00", "400.00"}},
        {526, {"codigo:I", "articulo", "cantidad:N", "pendiente:N"}, {100, "SEMILLA", 5, 2}, {"SEMILLA", "5.00", "2.00"}},
    };
    for (const Caso& c : casos) DisenoMuestraCampos(carpeta(), c.numero, PruebaReportes::Filas(c.columnas, {c.fila}), c.esperados);
}

} // namespace

// Runs the tests of the fixture on the engines the macro supplies; a TEST_P without an
// instantiation is never run.
ERP_INSTANCIAR_MOTORES(DisenosConsultasVentas);
