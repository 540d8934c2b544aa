// Cada diseño de los listados de stock, estación de servicio, energía, rutas y embalajes se carga de
// RPT/ y encuentra sus campos en las filas que le dan sus listados.
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"

namespace {

class DisenosListados : public PruebaConBase {};

TEST_P(DisenosListados, CadaDisenoMuestraLosCamposDeSusFilas) {
    struct Caso {
        int numero;
        QStringList columnas;
        QVariantList fila;
        QStringList esperados;
    };
    const std::vector<Caso> casos{
        {533, {"codigo:I", "nombre", "litros:N", "neto:N", "internos:N", "iva:N", "total:N", "precio:N"},
         {500, "NAFTA", 307, 244, 0, 51.24, 295.24, 1.2}, {"NAFTA", "307.00", "244.00", "51.24", "295.24"}},
        {528, {"surtidorid:I", "codigo:I", "nombre", "estadoi:N", "estadof:N"}, {3, 600, "GASOIL", 560, 600}, {"GASOIL", "560.00", "600.00"}},
        {566, {"CATEGORIA", "CONCEPTO", "NOMBRE", "MARCA", "CONSUMO:N", "SUMINISTROS:N"}, {"RESIDENCIAL", "URBANO", "", "", 150, 4},
         {"RESIDENCIAL", "URBANO", "150.00"}},
        {567, {"CATEGORIA", "CONCEPTO", "NOMBRE", "MARCA", "CONSUMO:N", "SUMINISTROS:N"}, {"RESIDENCIAL", "RURAL", "PAZ", "**", 2500, 1},
         {"RESIDENCIAL", "RURAL", "PAZ", "**", "2500.00"}},
        {419, {"reporte", "dia", "orden:I", "nroctacte:I", "NomCli", "direcc", "Tel", "NomZon"},
         {"LOPEZ 1", "LUNES", 2, 17, "GOMEZ", "SAN MARTIN 120 - ROSARIO", "341555", "NORTE"},
         {"LOPEZ 1", "LUNES", "GOMEZ", "SAN MARTIN 120 - ROSARIO", "341555", "NORTE"}},
        {401, {"NroEmbalaje:I", "codigo:I", "codbarra", "nombre", "NomVen", "CantidadTotal:N", "CantCajas:I"},
         {7, 10, "7790001000012", "YERBA", "LOPEZ", 8, 2}, {"7790001000012", "YERBA", "LOPEZ", "8.00"}},
        {4260, {"nroctacte:I", "nomcli", "Codigo:I", "nomart", "cantidad:N", "kilos:N", "bultos:N"}, {17, "GOMEZ", 10, "YERBA", 6, 3, 0.5},
         {"GOMEZ", "YERBA", "6.00", "3.00", "0.5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const QString texto = ExportadoTxt(carpeta(), c.numero, PruebaReportes::Filas(c.columnas, {c.fila}), {}).join('\n');
        for (const QString& e : c.esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(DisenosListados);
