// Cada diseño de los listados de stock, estación de servicio, energía, rutas, embalajes y carga de
// camiones se carga de RPT/ y encuentra sus campos en las filas que le dan sus listados.
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"

namespace {

// Feeds one handwritten row to each design of the stock, fuel, energy, route, packing and truck
// loading listings and looks for its values in the exported text. The cases sit in a table, so a
// new design needs a new entry and no new code. The fixture adds nothing to PruebaConBase beyond
// its own name, under which the test is instantiated.
class DisenosListados : public PruebaConBase {};

TEST_P(DisenosListados, CadaDisenoMuestraLosCamposDeSusFilas) {
    // fila must follow the order of columnas; esperados holds fragments in printed form.
    struct Caso {
        int numero;
        QStringList columnas;
        QVariantList fila;
        QStringList esperados;
    };
    // The expected texts also fix the formats: 2500 prints as 2,500.00, a branch 1 as 0001, a
    // number 7 as 00000007, and bultos 2.8 with one decimal. In 533 the amounts agree: 244 + 0 +
    // 51.24 = 295.24. Values left out of esperados, such as the price in 533, are not checked.
    const std::vector<Caso> casos{
        {533, {"codigo:I", "nombre", "litros:N", "neto:N", "internos:N", "iva:N", "total:N", "precio:N"},
         {500, "NAFTA", 307, 244, 0, 51.24, 295.24, 1.2}, {"NAFTA", "307.00", "244.00", "51.24", "295.24"}},
        {528, {"surtidorid:I", "codigo:I", "nombre", "estadoi:N", "estadof:N"}, {3, 600, "GASOIL", 560, 600}, {"GASOIL", "560.00", "600.00"}},
        {566, {"CATEGORIA", "CONCEPTO", "NOMBRE", "MARCA", "CONSUMO:N", "SUMINISTROS:N"}, {"RESIDENCIAL", "URBANO", "", "", 150, 4},
         {"RESIDENCIAL", "URBANO", "150.00"}},
        {567, {"CATEGORIA", "CONCEPTO", "NOMBRE", "MARCA", "CONSUMO:N", "SUMINISTROS:N"}, {"RESIDENCIAL", "RURAL", "PAZ", "**", 2500, 1},
         {"RESIDENCIAL", "RURAL", "PAZ", "**", "2,500.00"}},
        {419, {"reporte", "dia", "orden:I", "nroctacte:I", "NomCli", "direcc", "Tel", "NomZon"},
         {"LOPEZ 1", "LUNES", 2, 17, "GOMEZ", "SAN MARTIN 120 - ROSARIO", "341555", "NORTE"},
         {"LOPEZ 1", "LUNES", "GOMEZ", "SAN MARTIN 120 - ROSARIO", "341555", "NORTE"}},
        {401, {"NroEmbalaje:I", "codigo:I", "codbarra", "nombre", "NomVen", "CantidadTotal:N", "CantCajas:I"},
         {7, 10, "7790001000012", "YERBA", "LOPEZ", 8, 2}, {"7790001000012", "YERBA", "LOPEZ", "8.00"}},
        {4260, {"nroctacte:I", "nomcli", "Codigo:I", "nomart", "cantidad:N", "kilos:N", "bultos:N"}, {17, "GOMEZ", 10, "YERBA", 6, 3, 0.5},
         {"GOMEZ", "YERBA", "6.00", "3.00", "0.5"}},
        {4201, {"Codigo:I", "Articulo", "Cereal:I", "Cantidad:N", "bultos:N", "Kilos:N", "nommarc", "nomsecion"},
         {10, "POLLO", 1, 12, 2, 24.5, "GRANJA", "ALIMENTOS"}, {"POLLO", "GRANJA", "ALIMENTOS", "12.00", "2.0", "24.50"}},
        {4210, {"nroctacte:I", "nomcli", "direntr", "tipooo_c", "letraa_c", "sucurs_c:I", "numero_c:I", "cantidad:N", "kilos:N", "bultos:N",
                "importe:N", "nomven"},
         {11, "GOMEZ", "ALMACEN", "FC", "A", 1, 7, 17, 33.5, 2.8, 1000, "LOPEZ"},
         {"GOMEZ", "ALMACEN", "FC", "0001", "00000007", "17.00", "33.50", "2.8", "1,000.00", "LOPEZ"}},
        {423, {"nomcli", "comprobante", "Codigo:I", "Articulo", "Cantidad:N", "bultos:N", "Kilos:N"},
         {"RUIZ", "FC-A-0001-00000002", 10, "POLLO", 1, 1, 2}, {"RUIZ", "FC-A-0001-00000002", "POLLO", "1.00", "2.00"}},
        {424, {"nroctacte:I", "nomcli", "Codigo:I", "nomart", "cantidad:N", "kilos:N", "bultos:N"}, {11, "GOMEZ", 10, "POLLO", 12, 24.5, 2},
         {"GOMEZ", "POLLO", "12.00", "24.50", "2.0"}},
    };
    for (const Caso& c : casos) {
        // Adds the design number to failure messages, which otherwise would all point to the same
        // line.
        SCOPED_TRACE(c.numero);
        // The lines are joined once and searched as a whole, so a fragment passes wherever it
        // appears: position and column are not checked.
        const QString texto = ExportadoTxt(carpeta(), c.numero, PruebaReportes::Filas(c.columnas, {c.fila}), {}).join('\n');
        // EXPECT and not ASSERT, so one run reports all the missing texts of all the designs.
        for (const QString& e : c.esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    }
}

} // namespace

// Without this instantiation the parameterised test would not run.
ERP_INSTANCIAR_MOTORES(DisenosListados);
