// Los textos técnicos que la sonda busca en el recorrido: reglas exactas sobre textos y títulos, y
// el recorrido de los controles visibles de una ventana.
#include "EntornoPrueba.h"
#include "core/principal/TextosTecnicos.h"
#include "platform/Grilla.h"
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

TEST(TextosTecnicos, TextosYTitulos) {
    struct { const char* texto; const char* motivo; } textos[] = {
        {"2026-12-01T00:00:00.000", "fecha ISO"},
        {"FechaIVA = 2026-12-01T10:15", "fecha ISO"},
        {"La cuota mensual es: 10046.2085472963", "más de cuatro decimales"},
        {"-0.000012", "más de cuatro decimales"},
        {"01/12/2026", ""},
        {"2026-12-01", ""},
        {"10,046.21", ""},
        {"12.3456", ""},                   // los cuatro decimales de un importe
        {"Versión 1.2.34567", ""},         // no es un número con decimales
        {"0001-00000012", ""},
        {"", ""},
    };
    for (const auto& c : textos) EXPECT_EQ(TextosTecnicos::EnTexto(c.texto), QString::fromUtf8(c.motivo)) << c.texto;

    struct { const char* titulo; bool tecnico; } titulos[] = {
        {"stock_comprometido_clientes", true}, {"nombre_art", true}, {"CarteraChequeId", true}, {"articulofacid", true},
        {"IVAID", true}, {"BancoId", true},
        {"Id", false}, {"ID", false}, {"Nro Cheque", false}, {"Cod. Proveedor", false}, {"Importe", false},
        {"Nombre Parámetro", false}, {"Fecha", false}, {"", false}, {"Saldo Id Cuenta", false},
    };
    for (const auto& c : titulos) EXPECT_EQ(!TextosTecnicos::EnTitulo(c.titulo).isEmpty(), c.tecnico) << c.titulo;
}

TEST(TextosTecnicos, VentanaConGrillaRotulosYCuadros) {
    QWidget ventana;
    ventana.setObjectName("Prueba");
    auto* g = new Grilla(&ventana);
    g->setObjectName("fgrData");
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetRows(1);
    g->SetTextMatrix(0, 0, "CarteraChequeId");
    g->SetTextMatrix(0, 1, "Fecha");
    g->SetTextMatrix(0, 2, "Nombre");
    g->AgregarFila({"12", "2026-12-01T00:00:00.000", "MARTILLO"});
    g->SetColWidth(0, 0);   // la clave oculta no cuenta
    auto* r = new QLabel("Total: 1429379.583333", &ventana);
    r->setObjectName("lblTotal");
    auto* t = new QLineEdit("01/12/2026", &ventana);
    t->setObjectName("txtFecha");
    auto* oculto = new QLabel("2026-12-01T00:00:00", &ventana);
    oculto->setObjectName("lblOculto");
    oculto->hide();
    ventana.show();

    auto hallados = TextosTecnicos::EnVentana(&ventana);
    QStringList l;
    for (const auto& h : hallados) l << h.control + ":" + h.motivo;
    l.sort();
    EXPECT_EQ(l, QStringList({"fgrData:fecha ISO", "lblTotal:más de cuatro decimales"})) << l.join(", ").toStdString();

    // Una columna visible con el nombre crudo de una columna de SQL.
    g->SetColWidth(0, 900);
    hallados = TextosTecnicos::EnVentana(&ventana);
    l.clear();
    for (const auto& h : hallados) l << h.control + ":" + h.motivo + ":" + h.texto;
    EXPECT_TRUE(l.contains("fgrData:nombre de columna SQL:CarteraChequeId")) << l.join(", ").toStdString();
}

} // namespace
