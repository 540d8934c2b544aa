// La grilla de pendientes de "Carga de Cobranzas": la lista de la parte, F7, el código de barras (largo
// y corto), los rechazos, el número que comparten varios ítems, la copia de la fila de arriba, la fecha
// de pago de hoy y los comprobantes adeudados.
#include "cobranzas_prueba.h"

using namespace PantallaPrueba;

namespace {

class PendientesCobranza : public PruebaCobranzas {
protected:
    /// Una cobranza nueva sin parte.
    FrmMovCajasAplicacion* Nueva() {
        FrmMovCajasAplicacion* w = AbrirCobranzas();
        if (w && w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        return w;
    }
    static QStringList Fila(Grilla* g, int fila, int desde = 0, int hasta = 7) {
        QStringList t;
        for (int c = desde; c <= hasta; ++c) t << g->TextMatrix(fila, c);
        return t;
    }
};

TEST_P(PendientesCobranza, LaParteElegidaListaSusPendientesPorFecha) {
    factura(perez, 2, 77, QDate(2024, 2, 1), Importe(99));                                   // un recibo: no
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(101).fecha(QDate(2024, 2, 2)).importe(Importe(5)).cancelado()
                           .columna("Nro", 999));                                             // cancelado: no
    factura(gomez, 101, 2001, QDate(2024, 2, 3), Importe(7));                                // de otra parte: no
    const qint64 antes = factura(perez, 102, 3001, QDate(2024, 2, 28), Importe(15));        // el primero por fecha
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrCtaCte();
    EXPECT_EQ(Fila(g, 1), QStringList({"FACTURA ENERGIA", "102", "3001", "15.00", "0", "15/03/2024", "PEREZ JUAN", QString::number(antes)}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Fila(g, i + 1, 0, 3), QStringList({"FACTURA TELEFONO", "101", QString::number(1000 + i), Formato::Numero(Importe(10 * i))}));
    EXPECT_TRUE(g->TextMatrix(7, 0).isEmpty());
    EXPECT_GE(g->Rows(), 500);
    for (int c : {1, 4, 7}) EXPECT_TRUE(g->ColHidden(c)) << c;
    EXPECT_EQ(w->FgrCtaCte()->TextMatrix(0, 5), "Cancelación");
}

// F7 en el quinto ítem: el renglón 5 al Haber de la cuenta del servicio por su importe, con la parte del
// recibo; los renglones 1 a 4 sin ítem cobrado se ocultan.
TEST_P(PendientesCobranza, F7CobraElItemListadoYJuntaLosRenglonesArriba) {
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    F7(w, 5);
    Grilla* d = w->FgrData();
    EXPECT_EQ(Fila(d, 5, 1, 2), QStringList({"04010101", "VENTAS"}));
    EXPECT_EQ(d->TextMatrix(5, 6), "50.00");
    EXPECT_TRUE(d->TextMatrix(5, 7).isEmpty());
    EXPECT_EQ(w->Caja()->CamposA(5, "Haber").value<Importe>(), Importe(50));
    EXPECT_EQ(w->Caja()->CamposA(5, "Clienteid").toLongLong(), perez);
    EXPECT_EQ(w->Caja()->CamposA(5, "CuentaContableId").toLongLong(), ventas);
    EXPECT_TRUE(Cobrado(w, 5));
    EXPECT_EQ(w->FgrCtaCte()->TextMatrix(5, 6), "PEREZ JUAN");
    EXPECT_EQ(w->FgrCtaCte()->TextMatrix(5, 7), QString::number(items[4]));
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(d->RowHeight(f), 0) << f;
    EXPECT_GT(d->RowHeight(5), 0);
    // Después el segundo: su renglón se muestra otra vez; el quinto sigue.
    F7(w, 2);
    EXPECT_GT(d->RowHeight(2), 0);
    EXPECT_EQ(d->RowHeight(1), 0);
    const auto marcados = w->ItemsMarcados();
    ASSERT_EQ(marcados.size(), 2u);
    EXPECT_EQ(marcados[0].ctaCteId, items[1]);
    EXPECT_EQ(marcados[0].fechaPago, "15/03/2024");
    EXPECT_EQ(w->Form().TxtData[2]->text(), "70.00");
}

TEST_P(PendientesCobranza, UnCodigoLeidoCobraElItemYPasaALaFilaSiguiente) {
    basConexiones::EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId) VALUES (55, 'CUOTA SOCIAL', 7)");
    const qint64 cuota = factura(gomez, 55, 77, QDate(2024, 3, 2), Importe(25));
    struct Caso {
        const char* nombre;
        bool corto;
        const char* codigo;
        QStringList fila;   // columnas 0 a 3, 6 y 7
        qint64 parte;
    };
    const Caso casos[] = {
        {"15 caracteres", false, "101999900001003", {"FACTURA TELEFONO", "101", "00001003", "30.00", "PEREZ JUAN", QString::number(items[2])}, perez},
        {"14 con el código corto", true, "55123400000077", {"CUOTA SOCIAL", "55", "00000077", "25.00", "GOMEZ ANA", QString::number(cuota)}, gomez},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.corto) Opciones::Activar("InstCodigoCobranzaCorto");
        FrmMovCajasAplicacion* w = Nueva();
        ASSERT_NE(w, nullptr);
        w->FgrCtaCte()->SetRow(1);
        dialogos().Limpiar();
        Editar(w, 1, 2, c.codigo);
        Grilla* g = w->FgrCtaCte();
        EXPECT_EQ(Fila(g, 1, 0, 3) + Fila(g, 1, 6, 7), c.fila);
        EXPECT_EQ(g->TextMatrix(1, 5), "15/03/2024");
        EXPECT_TRUE(Cobrado(w, 1));
        EXPECT_EQ(g->Row(), 2);
        EXPECT_EQ(w->FgrData()->TextMatrix(1, 6), c.fila.at(3));
        EXPECT_EQ(w->FgrData()->TextMatrix(1, 7), c.fila.at(4));
        EXPECT_EQ(w->Caja()->CamposA(1, "Clienteid").toLongLong(), c.parte);
        EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
        Cerrar();
    }
}

// Cada rechazo dice su mensaje, deja la fila vacía y blanca y no escribe renglón.
TEST_P(PendientesCobranza, LosRechazosDicenSuMensajeYVacianLaFila) {
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(101).fecha(QDate(2024, 3, 3)).importe(Importe(8)).cancelado().columna("Nro", 2001));
    struct Caso {
        const char* servicio;
        const char* numero;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"FACTURA TELEFONO", "1003", "Comprobante ya seleccionado en esta operación"},
        {"FACTURA TELEFONO", "2001", "Comprobante ya Cancelado"},
        {"FACTURA TELEFONO", "9999", "Comptobante inexistente"},
        {"FACTURA TELEFONO", "10 OR 1=1", "Comptobante inexistente"},
        {"", "101999900001X03", "Comptobante inexistente"},
        {"", "1004", "Debe seleccionar el servicio a cancelar"},
        {"", "999000000001003", "Debe seleccionar el servicio a cancelar"},   // un tipo que no es de un servicio
    };
    FrmMovCajasAplicacion* w = Nueva();
    ASSERT_NE(w, nullptr);
    Editar(w, 1, 0, "FACTURA TELEFONO");
    Editar(w, 1, 2, "1003");
    ASSERT_TRUE(Cobrado(w, 1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        dialogos().Limpiar();
        Editar(w, 2, 0, c.servicio);
        Editar(w, 2, 2, c.numero);
        EXPECT_EQ(dialogos().Textos(), QStringList{c.mensaje});
        for (int col = 0; col < 8; ++col) {
            EXPECT_TRUE(w->FgrCtaCte()->TextMatrix(2, col).isEmpty()) << col;
            EXPECT_EQ(w->FgrCtaCte()->CellBackColor(2, col), QColor(Qt::white)) << col;
        }
        EXPECT_TRUE(w->FgrData()->TextMatrix(2, 1).isEmpty());
        EXPECT_TRUE(w->Caja()->CamposA(2, "Haber").isNull());
    }
    EXPECT_EQ(w->ItemsMarcados().size(), 1u);
}

// Un número que comparten dos ítems: se pregunta por la fecha de cada uno; sin ninguno confirmado, nada.
TEST_P(PendientesCobranza, UnNumeroCompartidoPreguntaPorLaFecha) {
    const qint64 primero = factura(gomez, 102, 500, QDate(2024, 2, 1), Importe(11));
    const qint64 segundo = factura(perez, 102, 500, QDate(2024, 3, 1), Importe(12));
    const struct {
        std::vector<int> respuestas;
        qint64 elegido;
    } casos[] = {{{Dialogos::RespSi}, primero}, {{Dialogos::RespNo, Dialogos::RespSi}, segundo}, {{Dialogos::RespNo, Dialogos::RespNo}, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elegido);
        FrmMovCajasAplicacion* w = Nueva();
        ASSERT_NE(w, nullptr);
        dialogos().Limpiar();
        for (int r : c.respuestas) dialogos().ResponderMensaje(r);
        Editar(w, 1, 0, "FACTURA ENERGIA");
        Editar(w, 1, 2, "500");
        const QStringList preguntas = {"La fecha de la factura es 01/02/2024?", "La fecha de la factura es 01/03/2024?"};
        EXPECT_EQ(dialogos().Textos(), preguntas.mid(0, int(c.respuestas.size())));
        EXPECT_EQ(w->FgrCtaCte()->TextMatrix(1, 7), c.elegido ? QString::number(c.elegido) : QString());
        EXPECT_EQ(Cobrado(w, 1), c.elegido != 0);
        Cerrar();
    }
}

TEST_P(PendientesCobranza, LaFilaVaciaCopiaServicioYFechaDeLaDeArriba) {
    FrmMovCajasAplicacion* w = Nueva();
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrCtaCte();
    Editar(w, 1, 0, "FACTURA TELEFONO");
    g->SetTextMatrix(1, 5, "16/03/2024");
    g->SetCol(2);
    g->SetRow(2);
    EXPECT_EQ(Fila(g, 2, 0, 2), QStringList({"FACTURA TELEFONO", "101", ""}));
    EXPECT_EQ(g->TextMatrix(2, 5), "16/03/2024");
    // Una fila que ya tiene servicio queda como está.
    Editar(w, 3, 0, "FACTURA ENERGIA");
    g->SetRow(3);
    EXPECT_EQ(g->TextMatrix(3, 0), "FACTURA ENERGIA");
}

TEST_P(PendientesCobranza, ConFechaDeHoyLaFechaPasadaPasaAHoy) {
    Opciones::Activar("InstFechaCancelacionHoy");
    FrmMovCajasAplicacion* w = Nueva();
    ASSERT_NE(w, nullptr);
    for (const auto& [escrita, queda] : std::vector<std::pair<QString, QString>>{{"14/03/2024", "15/03/2024"}, {"20/03/2024", "20/03/2024"}}) {
        Editar(w, 1, 5, escrita);
        EXPECT_EQ(w->FgrCtaCte()->TextMatrix(1, 5), queda);
    }
}

// La fecha de pago tipeada en la grilla se lee entera: una que no existe ya no queda en la celda sin
// decir nada (la grabación la rechazaba al final, con todo lo cargado): se dice y la celda sigue con la
// que tenía; una buena es la que se graba.
TEST_P(PendientesCobranza, UnaFechaDePagoTipeadaQueNoExisteSeDiceYLaCeldaSigueConLaQueTenia) {
    FrmMovCajasAplicacion* w = ReciboDePerez();
    ASSERT_NE(w, nullptr);
    F7(w, 1);
    ASSERT_TRUE(Cobrado(w, 1));
    Grilla* g = w->FgrCtaCte();
    ASSERT_EQ(g->TextMatrix(1, 5), "15/03/2024");
    const struct {
        const char* teclas;
        const char* aviso;   // vacío: se toma
        const char* celda;
    } pasos[] = {
        {"31/02/2024", "La fecha \"31/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda sigue con 15/03/2024.", "15/03/2024"},
        {"20/13/2024", "La fecha \"20/13/2024\" no existe: el mes va de 1 a 12. La celda sigue con 15/03/2024.", "15/03/2024"},
        {"20/03/2024", "", "20/03/2024"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.teclas);
        dialogos().Limpiar();
        TipearCelda(g, 1, 5, QString::fromLatin1(p.teclas));
        EXPECT_EQ(dialogos().Textos(), *p.aviso ? QStringList{QString::fromUtf8(p.aviso)} : QStringList());
        EXPECT_EQ(g->TextMatrix(1, 5), QString::fromLatin1(p.celda));
    }
    const auto marcados = w->ItemsMarcados();
    ASSERT_EQ(marcados.size(), 1u);
    EXPECT_EQ(marcados[0].fechaPago, "20/03/2024");
}

TEST_P(PendientesCobranza, ConGrillaDeDeudaMuestraLoAdeudadoDeAntes) {
    Opciones::Activar("InstGrillaDeuda");
    FrmMovCajasAplicacion* w = Nueva();
    ASSERT_NE(w, nullptr);
    dialogos().Limpiar();
    Editar(w, 1, 0, "FACTURA TELEFONO");
    Editar(w, 1, 2, "1003");
    EXPECT_EQ(dialogos().Textos(), QStringList{"El cliente adeuda comprobantes anteriores"});
    Grilla* deuda = w->FgrDeuda();
    ASSERT_EQ(deuda->Rows(), 3);
    EXPECT_EQ(deuda->TextMatrix(1, 2), "1001");
    EXPECT_EQ(deuda->TextMatrix(2, 2), "1002");
    EXPECT_EQ(deuda->ColWidth(0), 2500);
    // El primero no tiene nada antes: la grilla queda vacía.
    dialogos().Limpiar();
    Editar(w, 2, 0, "FACTURA TELEFONO");
    Editar(w, 2, 2, "1001");
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_EQ(deuda->Rows(), 0);
}

ERP_INSTANCIAR_MOTORES(PendientesCobranza);

} // namespace
