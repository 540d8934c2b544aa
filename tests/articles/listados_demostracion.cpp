// Los listados de artículos sobre la empresa de demostración: cada artículo dice en qué se cuenta.
#include "../demostracion/demostracion_prueba.h"
#include "articles/clsArticulosFac.h"
#include "core/base/Dialogos.h"
#include "reports/GrabadorReportes.h"

namespace {

class ListadosDemostracion : public PruebaDemostracion {};

// El listado de stock de la demostración (523) no deja vacía la columna "Unidad": el litro de los
// combustibles, el kilo de lo que se vende por peso y la unidad de lo demás.
TEST_P(ListadosDemostracion, ElStockDiceLaUnidadDeCadaArticulo) {
    GrabadorReportes::Guardia g;
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsArticulosFac().Imprimir_List_Stock(FiltroListados(), EncabezadoListado());
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 523);
    Recordset r = g->Pedidos[0].Filas;
    ASSERT_GT(r.RecordCount(), 40);
    QStringList sinUnidad, porCodigo;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString unidad = r.Valor(QStringLiteral("nombre_uni")).toString().trimmed();
        if (unidad.isEmpty()) sinUnidad << r.Valor(QStringLiteral("nombre_art")).toString();
        const qint64 codigo = r.Valor(QStringLiteral("codigo_art")).toLongLong();
        if (codigo == 2811 || codigo == 1401 || codigo == 1001) porCodigo << QString::number(codigo) + QLatin1Char('|') + unidad;
    }
    EXPECT_EQ(sinUnidad, QStringList());
    porCodigo.sort();
    EXPECT_EQ(porCodigo, (QStringList{"1001|UNIDAD", "1401|KILO", "2811|LITRO"}));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ListadosDemostracion);
