// Intereses sobre los débitos vencidos: la consulta por comprobante y por cliente, y la ventana
// "Cálculo de Intereses" (consulta, totales, tildes, cambio de interés y generación del débito con
// una creación de comprobantes de prueba).
#include "EntornoPrueba.h"
#include "core/base/basError.h"
#include <optional>
#include "IvaPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "collections/FrmIntereses1.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PantallaPrueba;

namespace {

const QString GeneraNombre = QStringLiteral("clsFacturador.GetGeneraComprobante");
const QDate HoyIntereses(2024, 4, 15);

QStringList FilasGrilla(const Grilla& g, const QList<int>& cols) {
    QStringList filas;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList celdas;
        for (int c : cols) celdas << g.TextMatrix(r, c);
        filas << celdas.join(QLatin1Char('|'));
    }
    return filas;
}

class InteresesVencidos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        if (const auto* f = clsFacturador::Generadores().Buscar(GeneraNombre)) real_ = *f;
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(HoyIntereses, QTime(10, 0)); });
        crearTipoComprobante(5, QStringLiteral("FACTURA"));
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (5, '21%', 21), (3, '0%', 0)"));
        socios = crearCategoria(CategoriaPrueba("SOCIOS").tasas(3, 1));
        otros = crearCategoria(CategoriaPrueba("OTROS").tasas(6, 2));
    }
    void TearDown() override {
        // La creación del programa vuelve a quedar registrada para las pruebas que siguen.
        if (real_) clsFacturador::Generadores().Registrar(GeneraNombre, *real_);
        else clsFacturador::Generadores().Quitar(GeneraNombre);
        clsFacturador::Impresiones().Quitar(QStringLiteral("clsFacturador.Imprimir_ProvInt"));
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    qint64 cliente(const char* nombre, qint64 categoria, qint64 nro = 0) {
        ClientePrueba c(QString::fromLatin1(nombre));
        c.categoria(categoria);
        if (nro) c.nro(nro);
        return crearCliente(c);
    }
    /// Un débito abierto de `importe` (saldo `saldo`, 0 = sin saldo) emitido y vencido esos días.
    qint64 debito(qint64 parte, const QDate& emision, const QDate& vence, int importe, int saldo = 0, int prefijo = 3, int nro = 45) {
        RenglonCtaCtePrueba r(parte);
        r.tipo(5).fecha(emision).vence(vence).importe(importe);
        r.columna(QStringLiteral("Saldo"), saldo).columna(QStringLiteral("Prefijo"), prefijo).columna(QStringLiteral("Nro"), nro);
        r.columna(QStringLiteral("Letra"), QStringLiteral("A"));
        return crearRenglonCtaCte(r);
    }
    qint64 socios = 0, otros = 0;
    std::optional<clsFacturador::GeneraComprobante> real_;
};

// ---------------------------------------------------------------- la consulta

// Por comprobante: días × tasa/30 × abierto/100 en centavos, por el factor de IVA; el saldo manda
// cuando es positivo; los cancelados, los créditos y los que vencen el día de emisión quedan fuera
// (salvo con MismaFecha).
TEST_P(InteresesVencidos, CadaComprobanteLlevaSuInteresConIva) {
    const qint64 perez = cliente("PEREZ", socios);
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 1), 1000, 0, 3, 45);             // 30 días sobre 1000
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 16), 1000, 400, 3, 46);          // 15 días sobre el saldo 400
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 2, 1)).vence(QDate(2024, 3, 1)).importe(500).cancelado());
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 2, 1)).vence(QDate(2024, 3, 1)).importe(500).credito());
    const qint64 mismo = debito(perez, QDate(2024, 3, 5), QDate(2024, 3, 5), 300, 0, 3, 47);
    debito(perez, QDate(2024, 3, 5), QDate(2024, 4, 5), 700, 0, 3, 48);              // vence fuera del rango

    Grilla g;
    g.SetCols(17);
    g.SetRows(1);
    clsFacturador f;
    const QDate desde(2024, 1, 1), hasta(2024, 3, 31);
    // 30 × 3/30 × 1000/100 = 30.00; 15 × 3/30 × 400/100 = 6.00; con 21 %: 36.30 y 7.26.
    // Hasta el 30/03: 29 × 3/30 × 1000/100 = 29.00 y 14 × 3/30 × 400/100 = 5.60 (sin IVA).
    EXPECT_EQ(f.getintereses(desde, QDate(2024, 3, 30), false, 5, false, perez, 0, g, true).Texto(2), "34.60");
    EXPECT_EQ(FilasGrilla(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15}),
              (QStringList{"1|01/02/2024|01/03/2024|29|FACTURA|A|3|45|1,000.00|1,000.00|35.09|1,035.09",
                           "1|01/02/2024|16/03/2024|14|FACTURA|A|3|46|1,000.00|400.00|6.78|406.78"}));
    EXPECT_EQ(f.getintereses(desde, hasta, false, 5, false, perez, 0, g, false).Texto(2), "36.00");
    EXPECT_EQ(FilasGrilla(g, {1, 4, 13}), (QStringList{"0|30|36.30", "0|15|7.26"}));
    // Con MismaFecha entra el del mismo día.
    f.getintereses(desde, hasta, false, 5, true, perez, 0, g, false);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 0).toLongLong(), mismo) << "por vencimiento";
    // Sin fila de alícuota el factor es 1.
    f.getintereses(desde, hasta, false, 99, false, perez, 0, g, false);
    EXPECT_EQ(FilasGrilla(g, {13}), (QStringList{"30.00", "6.00"}));
}

// Solo el interés va a centavos: con IVA es ese interés por el factor, y el formato de números del
// usuario (su opción 30) lo muestra con sus decimales. El resumen lleva la suma de los intereses por
// el factor, y el total del único cliente se lee de lo que muestra.
TEST_P(InteresesVencidos, ElInteresConIvaNoSeRedondeaOtraVez) {
    const qint64 perez = cliente("PEREZ", socios);
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 16), 1000, 400, 3, 46);   // 14 días sobre 400: 5.60; con 21 %: 6.776
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 29), 1000, 370, 3, 47);   // 1 día sobre 370: 0.37; con 21 %: 0.4477
    Globales::OpcionesUsuario[30] = QStringLiteral("#,##0.0000");
    Grilla g;
    g.SetCols(17);
    g.SetRows(1);
    clsFacturador f;
    const QDate desde(2024, 1, 1), hasta(2024, 3, 30);
    f.getintereses(desde, hasta, false, 5, false, perez, 0, g, true);
    EXPECT_EQ(FilasGrilla(g, {10, 13, 15}), (QStringList{"400.0000|6.7760|406.7760", "370.0000|0.4477|370.4477"}));
    g.SetCols(11);
    EXPECT_EQ(f.getintereses(desde, hasta, true, 5, false, perez, 0, g, false).Texto(4), "7.2237");
    EXPECT_EQ(FilasGrilla(g, {9}), (QStringList{"7.2237"}));
    Globales::OpcionesUsuario[30].clear();
}

// El interés de cada comprobante es días × tasa/30 × abierto/100 redondeado una sola vez a centavos:
// con la tasa 2.1234, 1 día sobre 332 da 0.2349896 (antes pasaba por 0.2350 y daba 0.24).
TEST_P(InteresesVencidos, ElInteresSeRedondeaUnaSolaVez) {
    const qint64 rara = crearCategoria(CategoriaPrueba("TASA RARA").tasas(QStringLiteral("2.1234"), 0));
    const qint64 perez = cliente("PEREZ", rara);
    struct Caso { QDate vence; int importe; const char* interes; };
    const Caso casos[] = {{QDate(2024, 3, 30), 332, "0.23"}, {QDate(2024, 3, 29), 166, "0.23"}, {QDate(2024, 3, 30), 333, "0.24"}};
    Grilla g;
    g.SetCols(17);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM CtaCte"));
        debito(perez, QDate(2024, 2, 1), c.vence, c.importe);
        g.SetRows(1);
        EXPECT_EQ(clsFacturador().getintereses(QDate(2024, 1, 1), QDate(2024, 3, 31), false, 99, false, perez, 0, g, true).Texto(2),
                  QLatin1String(c.interes));
        EXPECT_EQ(FilasGrilla(g, {13}), QStringList{QLatin1String(c.interes)});
    }
}

// Resumido: una fila por cliente, con el total del único cliente devuelto; el filtro de categoría.
TEST_P(InteresesVencidos, UnaFilaPorClienteYFiltroDeCategoria) {
    const qint64 perez = cliente("PEREZ", socios, 15);
    const qint64 gomez = cliente("GOMEZ", otros, 16);
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 1), 1000);
    debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 16), 1000, 400);
    debito(gomez, QDate(2024, 2, 1), QDate(2024, 3, 21), 100);   // 10 × 6/30 × 100/100 = 2.00

    Grilla g;
    g.SetCols(11);
    g.SetRows(1);
    clsFacturador f;
    const QDate desde(2024, 1, 1), hasta(2024, 3, 31);
    EXPECT_EQ(f.getintereses(desde, hasta, true, 3, false, 0, 0, g, false).Texto(2), "0.00") << "dos clientes";
    EXPECT_EQ(FilasGrilla(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              (QStringList{"0|16|GOMEZ|6.00|2.00|100.00|0.00|10|2.00|0.00",
                           "0|15|PEREZ|3.00|1.00|1,400.00|0.00|45|36.00|0.00"}));
    EXPECT_EQ(f.getintereses(desde, hasta, true, 5, false, perez, 0, g, false).Texto(2), "43.56");
    EXPECT_EQ(f.getintereses(desde, hasta, true, 3, false, 0, otros, g, false).Texto(2), "2.00");
    EXPECT_EQ(FilasGrilla(g, {0}), (QStringList{QString::number(gomez)}));
}

// ---------------------------------------------------------------- la ventana

class VentanaIntereses : public InteresesVencidos {
protected:
    void SetUp() override {
        InteresesVencidos::SetUp();
        crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
                  {{QStringLiteral("CuentaContableId"), 525}, {QStringLiteral("Codigo"), QStringLiteral("5.1.2")},
                   {QStringLiteral("Nombre"), QStringLiteral("INTERESES GANADOS")}});
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO SubListas (ListaId, SubListaId, nombre) VALUES (1, 1, 'GENERAL'), (1, 2, 'SOCIOS')"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, nombre) VALUES (1, 'CENTRAL'), (2, 'SUCURSAL'), (3, 'CAMPO')"));
        perez = cliente("PEREZ", socios, 15);
        debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 1), 1000, 0, 3, 45);
        debito(perez, QDate(2024, 2, 1), QDate(2024, 3, 16), 1000, 400, 3, 46);
    }
    /// Registra una creación de comprobantes que anota el pedido y responde `respuesta`.
    void Generador(const QString& respuesta) {
        clsFacturador::Generadores().Registrar(GeneraNombre, [this, respuesta](const PedidoComprobante& pedido) {
            // Como la creación: el paso de quien llama corre primero, dentro de la transacción.
            PedidoComprobante p = pedido;
            try {
                if (p.PasoInicial) p.PasoInicial(p);
            } catch (...) {
                basError::ManejarError(QStringLiteral("prueba"));
                return QString();
            }
            pedidos.push_back(p);
            articulosVistos = ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac")).toInt();
            return respuesta;
        });
        clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_ProvInt"),
                                               [this](const QVariantList& a) { impresos.push_back(a); });
    }
    /// La ventana con los comprobantes de PEREZ abiertos en FG2 (hasta el 31/03/2024, 21 %).
    std::unique_ptr<FrmIntereses1> Abierta() {
        auto w = std::make_unique<FrmIntereses1>();
        w->DTPData(1)->setDate(QDate(2024, 3, 31));
        w->Cmbiva()->setCurrentIndex(w->Cmbiva()->findData(5));
        w->Command(1)->click();
        EXPECT_EQ(w->FG1()->Rows(), 2);
        w->FG1()->SetRow(1);
        emit w->FG1()->DblClick();
        return w;
    }
    static void ClicEn(Grilla* g, int fila, int col, bool doble = false) {
        g->SetRow(fila);
        g->SetCol(col);
        if (doble) emit g->DblClick();
        else emit g->Click();
    }
    qint64 perez = 0;
    std::vector<PedidoComprobante> pedidos;
    std::vector<QVariantList> impresos;
    int articulosVistos = -1;
};

TEST_P(VentanaIntereses, LaCargaElDobleClicYElRenglonDeTotales) {
    Generador(QStringLiteral("PS-X-1-77"));
    auto w = Abierta();
    EXPECT_EQ(w->TxtData(1)->text(), "INTERESES GANADOS");
    EXPECT_EQ(w->DTPData(0)->date(), QDate(1900, 1, 1));
    EXPECT_TRUE(w->Option(2)->isChecked());
    EXPECT_EQ(w->CmbCatgorias()->itemText(0), "-- T O D O S --");
    EXPECT_TRUE(w->Command(3)->isEnabled());
    Grilla* g = w->FG2();
    ASSERT_EQ(g->Rows(), 4);
    // Los totales "#######0.00": sin separador de miles.
    EXPECT_EQ(FilasGrilla(*g, {0, 10, 13, 15}).last(), "|1400.00|43.56|1443.56");
    // Destildar resta del total, que queda como número llano; el renglón de totales y el de títulos no
    // cambian nada.
    ClicEn(g, 1, 1);
    EXPECT_EQ(g->TextMatrix(1, 1), "0");
    EXPECT_EQ(FilasGrilla(*g, {10, 13, 15}).last(), "400|7.26|407.26");
    ClicEn(g, 3, 1);
    ClicEn(g, 0, 1);
    EXPECT_EQ(FilasGrilla(*g, {10, 13, 15}).last(), "400|7.26|407.26");
    ClicEn(g, 1, 1);
    EXPECT_EQ(FilasGrilla(*g, {10, 13, 15}).last(), "1400|43.56|1443.56");
    // Otro cliente (otra fila actual) vacía FG2; cambiar la alícuota vacía las dos.
    w->FG1()->SetRow(0);
    emit w->FG1()->Click();
    EXPECT_EQ(g->Rows(), 1);
    emit w->Cmbiva()->activated(0);
    EXPECT_EQ(w->FG1()->Rows(), 1);
}

// La ventana, al abrirse del tamaño que tiene, muestra entero el saldo de cada cliente en su grilla
// ("374,000.00", no "374,000.0" cortado por el borde): el nombre deja lugar a la cuenta, las tasas y el
// saldo.
TEST_P(VentanaIntereses, ElSaldoDeCadaClienteSeVeEnteroAlAbrirse) {
    const qint64 grande = cliente("O'HIGGINS HERMANOS SOCIEDAD DE RESPONSABILIDAD LIMITADA", socios, 16);
    debito(grande, QDate(2024, 1, 1), QDate(2024, 2, 1), 3025000, 0, 3, 47);
    auto w = std::make_unique<FrmIntereses1>();
    w->show();
    w->DTPData(1)->setDate(QDate(2024, 3, 31));
    w->Command(1)->click();
    QApplication::processEvents();
    Grilla* g = w->FG1();
    ASSERT_EQ(g->Rows(), 3);
    g->repaint();
    QApplication::processEvents();
    const int saldo = 6;
    const int derecha = g->columnViewportPosition(saldo) + g->columnWidth(saldo);
    EXPECT_LE(derecha, g->viewport()->width()) << "el saldo queda cortado por el borde de la grilla";
    for (int f = 1; f < g->Rows(); ++f)
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->TextMatrix(f, saldo)), g->columnWidth(saldo)) << g->TextMatrix(f, saldo).toStdString();
}

TEST_P(VentanaIntereses, ElInteresSePideHastaQueSeaUnNumeroNoNegativo) {
    Generador(QStringLiteral("PS-X-1-77"));
    auto w = Abierta();
    dialogos().ResponderEntrada(QStringLiteral("abc"));
    dialogos().ResponderEntrada(QStringLiteral("-5"));
    dialogos().ResponderEntrada(QString());
    dialogos().ResponderEntrada(QStringLiteral("12.5"));
    ClicEn(w->FG2(), 2, 13, true);
    EXPECT_EQ(w->FG2()->TextMatrix(2, 13), "12.50");
    int preguntas = 0;
    for (const auto& m : dialogos().Mostrados())
        if (m.tipo == QStringLiteral("entrada") && m.titulo == QStringLiteral("Cambio de Interés")) ++preguntas;
    EXPECT_EQ(preguntas, 4);
    EXPECT_EQ(FilasGrilla(*w->FG2(), {13}).last(), "43.56") << "el total queda como estaba";
}

struct CasoGeneraFalla {
    const char* nombre;
    bool conCuenta;
    bool tildados;
    const char* mensaje;
};

TEST_P(VentanaIntereses, SinCuentaOSinTildadosNoSeEscribeNada) {
    const CasoGeneraFalla casos[] = {
        {"sin cuenta", false, true, "Debe seleccionar una cuenta contable de intereses para armar el asiento"},
        {"nada tildado", true, false, "No existen datos a liquidar"},
    };
    Generador(QStringLiteral("PS-X-1-77"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos().Limpiar();
        auto w = Abierta();
        if (!c.conCuenta) w->TxtData(1)->clear();
        if (!c.tildados) {
            ClicEn(w->FG2(), 1, 1);
            ClicEn(w->FG2(), 2, 1);
        }
        if (c.conCuenta) dialogos().ResponderMensaje(Dialogos::RespSi);
        w->Command(3)->click();
        EXPECT_TRUE(Mostro(dialogos(), QString::fromUtf8(c.mensaje)));
        EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Finalizado")));
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac")).toInt(), 0);
        EXPECT_TRUE(pedidos.empty());
        EXPECT_EQ(w->VentanaEspera(), nullptr);
    }
}

TEST_P(VentanaIntereses, GeneraArticulosConPreciosYStockYPideElMovimientoInterno) {
    Generador(QStringLiteral("PS-X-1-77"));
    auto w = Abierta();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w->Command(3)->click();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Proceso Finalizado")));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Codigo, Nombre, afipivaid, impvenid, impcomid, movstock, pideprecio, "
                                                             "estado, formato FROM ArticulosFac ORDER BY Codigo")),
                         {"Codigo", "Nombre", "afipivaid", "impvenid", "impcomid", "movstock", "pideprecio", "estado", "formato"}),
              (QStringList{"999100000|Interes FACTURA 3-45 30DV 3.00%TM|5|525|525|NO|SI|N|######0.00",
                           "999100001|Interes FACTURA 3-46 15DV 3.00%TM|5|525|525|NO|SI|N|######0.00"}));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM PreciosFac")).toInt(), 4) << "una por sublista";
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM StockFac")).toInt(), 6) << "una por depósito";
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoComprobante& p = pedidos.front();
    EXPECT_EQ(articulosVistos, 2) << "los artículos se ven en la transacción de la creación";
    EXPECT_EQ(p.TipoFacturaEmitir, "PS");
    EXPECT_EQ(p.Clienteid, perez);
    EXPECT_EQ(p.FechaEmision, HoyIntereses);
    ASSERT_EQ(p.ArtPre.size(), 2);
    EXPECT_EQ(p.ArtPre[0].Texto(2), "36.30");
    EXPECT_EQ(p.ArtPre[1].Texto(2), "7.26");
    EXPECT_EQ(p.ArtCant[0].Texto(2), "1.00");
    ASSERT_EQ(impresos.size(), 1u);
    EXPECT_EQ(impresos.front().value(2).toLongLong(), 77);
    EXPECT_EQ(w->lblInfo2()->text(), "PS-X-1-77");
    // Una segunda corrida sigue con los códigos.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ClicEn(w->FG2(), 2, 1);
    w->Command(3)->click();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT MAX(Codigo) FROM ArticulosFac")).toLongLong(), 999100002);
}

TEST_P(VentanaIntereses, UnRechazoDeLaCreacionNoDejaArticulos) {
    Generador(QString());
    auto w = Abierta();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w->Command(3)->click();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(articulosVistos, 2);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac")).toInt(), 0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM PreciosFac")).toInt(), 0);
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Finalizado")));
    EXPECT_FALSE(basConexiones::HayTransaccion());
}

TEST_P(VentanaIntereses, CodigosAgotadosNoGrabanNada) {
    Generador(QStringLiteral("PS-X-1-77"));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArticulosFac (Codigo, Nombre) VALUES (999999998, 'ULTIMO')"));
    auto w = Abierta();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w->Command(3)->click();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No existen mas códigos disponeibles, cierre el facturador. Informe a su Proveedor de Sistema")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac")).toInt(), 1);
    EXPECT_TRUE(pedidos.empty());
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Finalizado")));
    EXPECT_EQ(w->VentanaEspera(), nullptr);
}

// Una tecla en el cuadro del cliente abre la búsqueda por nombre; el elegido queda en su Tag y la
// consulta se limita a él.
TEST_P(VentanaIntereses, LaBusquedaDelClienteLimitaLaConsulta) {
    const qint64 gomez = cliente("GOMEZ", otros, 16);
    debito(gomez, QDate(2024, 2, 1), QDate(2024, 3, 21), 100);
    FrmIntereses1 w;
    Activar(&w);
    w.DTPData(1)->setDate(QDate(2024, 3, 31));
    ElegirEnBusqueda(1);
    QTest::keyClick(w.TxtData(0), Qt::Key_P);
    // La búsqueda ofrece por nombre: la primera fila es GOMEZ.
    EXPECT_EQ(w.TxtData(0)->property("Tag").toString(), QString::number(gomez));
    EXPECT_EQ(w.TxtData(0)->text(), "GOMEZ");
    w.Command(1)->click();
    EXPECT_EQ(FilasGrilla(*w.FG1(), {0}), (QStringList{QString::number(gomez)}));
}

TEST_P(VentanaIntereses, UnClienteDeNumeroAltoSePasaEntero) {
    Generador(QStringLiteral("ND-A-1-5"));
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CtaCte SET ClienteId = 40000"));
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET ClienteId = 40000"));
    auto w = Abierta();
    w->Option(1)->setChecked(true);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w->Command(3)->click();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos.front().Clienteid, 40000);
    EXPECT_EQ(pedidos.front().TipoFacturaEmitir, "ND");
}

TEST_P(VentanaIntereses, SinCreacionDeComprobantesGeneraQuedaDeshabilitado) {
    {
        FrmIntereses1 w;
        EXPECT_TRUE(w.Command(3)->isEnabled()) << "el programa registra la creación de comprobantes";
    }
    clsFacturador::Generadores().Quitar(GeneraNombre);
    FrmIntereses1 w;
    EXPECT_FALSE(w.Command(3)->isEnabled());
}

} // namespace

ERP_INSTANCIAR_MOTORES(InteresesVencidos);
ERP_INSTANCIAR_MOTORES(VentanaIntereses);
