// La ventana "Conciliación de Bancos" abierta desde Tesorería › Procesos › "Conciliación Bancaria":
// carga de la cuenta, marcas y saldo corrido, guardado provisorio con subgrupos, cierre (y su falla
// sin dejar nada a medias), búsquedas F11/F3, el cierre anterior impreso, el cruce de un extracto y
// las palabras de la caja de comandos.
#include "conciliacion_prueba.h"
#include "LibroXlsxPrueba.h"
#include "PlanillaXlsPrueba.h"
#include "AplicacionesPrueba.h"
#include "PlazoPrueba.h"
#include "PrincipalPrueba.h"
#include "closing/ConciliacionPlanilla.h"
#include "closing/FrmConciliacionBanco.h"
#include "core/principal/Palabras.h"
#include "platform/GrillaPlanilla.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

const QDate D(2024, 2, 10);

class VentanaConciliacion : public PruebaConciliacion {
protected:
    void SetUp() override {
        PruebaConciliacion::SetUp();
        cierre(D, 1000);
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        a = linea({D.addDays(1), 500, 0, 1, {}, {}, "DEPOSITO"});                  // 11/02
        b = linea({D.addDays(2), 0, 200, 1, "01234567", {}, "NOTA", perez});    // 12/02
        c = linea({D.addDays(5), 0, 100, 2, "777"});                              // 15/02
        e = linea({D.addDays(30), 50, 0, 1});                                     // 11/03
        principal_ = VentanaPrincipalPrueba(dialogos());
        principal_->Accion("mnuConciliacionBancaria")->trigger();
        QApplication::processEvents();
        v = qobject_cast<FrmConciliacionBanco*>(principal_->VentanaAbierta("FrmConciliacionBanco"));
        ASSERT_NE(v, nullptr);
        g = v->Grid();
        // El foco en la grilla, como quien marca renglones: dejar la lista de cuentas vuelve a cargar.
        g->setFocus();
        QApplication::processEvents();
    }
    int fila(qint64 id) const {
        for (int f = 1; f < g->Rows(); ++f)
            if (g->Id(f) == id) return f;
        return -1;
    }
    QStringList saldos() const {
        QStringList l;
        for (int f = 1; f < g->Rows(); ++f) l << g->TextMatrix(f, GrillaConciliacion::ColSaldo);
        return l;
    }
    std::unique_ptr<MDIMenu> principal_;
    FrmConciliacionBanco* v = nullptr;
    GrillaConciliacion* g = nullptr;
    qint64 perez = 0, a = 0, b = 0, c = 0, e = 0;
};

TEST_P(VentanaConciliacion, ElSaldoContableSeMuestraComoNumeroLlano) {
    // El saldo de la contabilidad sin separador de miles ni ceros de más; el del cierre y el técnico
    // con dos decimales y miles.
    struct Caso {
        const char* debe;
        const char* haber;
        const char* texto;
    } casos[] = {{"1234.5", "0", "1234.5"}, {"2000000", "0", "2000000"}, {"0", "1500.25", "-1500.25"}};
    for (const Caso& c : casos) {
        EjecutarDirecto("DELETE FROM Asientos WHERE CuentaContableId = ?", {banco});
        EjecutarDirecto("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber) VALUES (1, ?, ?, ?, ?)",
                        {QDateTime(D, QTime(0, 0)), banco, QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(c.debe))),
                         QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(c.haber)))});
        v->CargarCuenta();
        EXPECT_EQ(v->TxtSaldoContable()->text(), QString::fromLatin1(c.texto));
        EXPECT_EQ(v->TxtSaldo()->text(), QStringLiteral("1,000.00"));
    }
}

TEST_P(VentanaConciliacion, CargaMarcaYGuardaConSubgrupos) {
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Conciliación de Bancos"));
    EXPECT_EQ(v->CmbCuenta()->currentText(), QStringLiteral("BANCO NACION"));
    EXPECT_EQ(v->TxtFecha()->text(), QStringLiteral("10/02/2024"));
    EXPECT_EQ(v->TxtSaldo()->text(), QStringLiteral("1,000.00"));
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(fila(b), GrillaConciliacion::ColCliente), QStringLiteral("10-PEREZ JUAN"));
    // Solo el 777 está conciliado: el saldo corrido lo descuenta.
    EXPECT_EQ(saldos(), (QStringList{"", "", "900.00", ""}));
    EXPECT_EQ(v->TxtSaldoTecnico()->text(), QStringLiteral("900.00"));
    // Destildar el depósito (ya está en el extracto) mueve el saldo corrido y el técnico.
    g->SetTextMatrix(fila(a), GrillaConciliacion::ColMarca, QStringLiteral("0"));
    g->ClicMarca(fila(a));
    EXPECT_EQ(saldos(), (QStringList{"1,500.00", "", "1,400.00", ""}));
    EXPECT_EQ(v->TxtSaldoTecnico()->text(), QStringLiteral("1,400.00"));
    g->InvertirMarca(fila(e));
    EXPECT_EQ(v->TxtSaldoTecnico()->text(), QStringLiteral("1,450.00"));
    g->InvertirMarca(fila(e));
    // Un importe de la grilla solo toma números.
    const QModelIndex celda = g->model()->index(fila(a) - 1, GrillaConciliacion::ColDebe);
    EXPECT_FALSE(g->model()->setData(celda, QStringLiteral("abc"), Qt::EditRole));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Debe ingresar un valor numerico")));
    EXPECT_EQ(g->TextMatrix(fila(a), GrillaConciliacion::ColDebe), QStringLiteral("500.00"));
    // Se lee como toda cifra escrita: "500,00" es 500 (antes la coma se tiraba y quedaba 50000.00).
    EXPECT_FALSE(g->model()->setData(celda, QStringLiteral("5,00,0"), Qt::EditRole));
    EXPECT_TRUE(g->model()->setData(celda, QStringLiteral("500,00"), Qt::EditRole));
    EXPECT_EQ(g->TextMatrix(fila(a), GrillaConciliacion::ColDebe), QStringLiteral("500.00"));
    // Un subgrupo nuevo con apóstrofo.
    dialogos().ResponderEntrada(QStringLiteral("Caja O'Neil"));
    g->SetTextMatrix(fila(b), GrillaConciliacion::ColSubGrupo, QStringLiteral("NUEVO"));
    g->AfterEditGrilla(fila(b), GrillaConciliacion::ColSubGrupo);
    EXPECT_EQ(g->TextMatrix(fila(b), GrillaConciliacion::ColSubGrupo), QStringLiteral("Caja O'Neil"));
    EXPECT_TRUE(g->ListaSubGrupos().contains(QStringLiteral("Caja O'Neil")));
    Pulsar(v->Cmd(FrmConciliacionBanco::Aceptar));
    EXPECT_EQ(estado(a), QStringLiteral("2|15/03/2024|0.00"));
    EXPECT_EQ(estado(b), QStringLiteral("1||"));
    EXPECT_EQ(estado(c), QStringLiteral("2|15/03/2024|0.00"));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SubGrupo FROM MovCajaDetalle WHERE MovCajaDetalleId = ?"), {b}).toString(),
              QStringLiteral("Caja O'Neil"));
    EXPECT_EQ(g->ListaSubGrupos(), QStringLiteral("Caja O'Neil|NUEVO|BORRAR"));
    // "BORRAR" lo quita.
    g->SetTextMatrix(fila(b), GrillaConciliacion::ColSubGrupo, QStringLiteral("BORRAR"));
    Pulsar(v->Cmd(FrmConciliacionBanco::Aceptar));
    EXPECT_TRUE(ValorConsulta(QStringLiteral("SELECT SubGrupo FROM MovCajaDetalle WHERE MovCajaDetalleId = ?"), {b}).isNull());
    EXPECT_EQ(g->ListaSubGrupos(), QStringLiteral("|NUEVO|BORRAR"));
}

TEST_P(VentanaConciliacion, CierraHastaLaFechaYSoloEso) {
    g->SetPendiente(fila(a), false);   // depósito conciliado
    g->Recalcular();
    // Fechas rechazadas: nada cambia.
    for (const char* mala : {"32/02/2024", "10/02/2024", "01/02/2024"}) {
        SCOPED_TRACE(mala);
        dialogos().Limpiar();
        dialogos().ResponderEntrada(QString::fromLatin1(mala));
        Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
        EXPECT_TRUE(Mostro(dialogos(), QString::fromLatin1(mala) == QLatin1String("32/02/2024") ? QStringLiteral("Fecha mal ingresada")
                                                                                               : QStringLiteral("La fecha ingresada es menor a la ultima conciliación")));
        EXPECT_EQ(estado(a), QStringLiteral("1||"));
    }
    // Una falla a mitad del cierre no deja ni la cuenta ni los renglones a medias.
    rechazarEnBase(QStringLiteral("UPDATE"), QStringLiteral("MovCajaDetalle"), QStringLiteral("NEW.noconciliado = 1"));
    dialogos().ResponderEntrada(QStringLiteral("20/02/2024"));
    Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT fechasaldo, saldo FROM PlanCuentas WHERE CuentaContableId = ?"), {banco}),
                         {"fechasaldo", "saldo:N"}),
              QStringList{"10/02/2024|1000.00"});
    EXPECT_EQ(estado(a), QStringLiteral("1||"));
    EXPECT_EQ(estado(c), QStringLiteral("2||"));
    QuitarRechazoEnBase(QStringLiteral("UPDATE"), QStringLiteral("MovCajaDetalle"));
    // El cierre al 20/02: a (500) y c (-100) cerrados con el saldo 1.400 a esa fecha; b pendiente; e (marzo) como estaba.
    g->SetPendiente(fila(a), false);
    g->Recalcular();
    dialogos().ResponderEntrada(QStringLiteral("20/02/2024"));
    Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
    EXPECT_EQ(estado(a), QStringLiteral("0|20/02/2024|1400.00"));
    EXPECT_EQ(estado(c), QStringLiteral("0|20/02/2024|1400.00"));
    EXPECT_EQ(estado(b), QStringLiteral("1||"));
    EXPECT_EQ(estado(e), QStringLiteral("1||"));
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT fechasaldo, saldo FROM PlanCuentas WHERE CuentaContableId = ?"), {banco}),
                         {"fechasaldo", "saldo:N"}),
              QStringList{"20/02/2024|1400.00"});
    // Recargada: el nuevo cierre y los renglones que siguen.
    EXPECT_EQ(v->TxtFecha()->text(), QStringLiteral("20/02/2024"));
    EXPECT_EQ(v->TxtSaldo()->text(), QStringLiteral("1,400.00"));
    EXPECT_EQ(g->Rows(), 3);   // b pendiente y e posterior
    // Todo pendiente: el saldo a la fecha es el del cierre anterior (también 0).
    dialogos().ResponderEntrada(QStringLiteral("25/02/2024"));
    Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT fechasaldo, saldo FROM PlanCuentas WHERE CuentaContableId = ?"), {banco}),
                         {"fechasaldo", "saldo:N"}),
              QStringList{"25/02/2024|1400.00"});
}

TEST_P(VentanaConciliacion, PorVencimientoCierraLoQueVenceHastaLaFecha) {
    Opciones::Activar(QStringLiteral("ConciliacionPorVencimiento"));
    const qint64 diferido = linea({D.addDays(2), 0, 40, 1, "888", {}, "NOTA", {}, QDate(2024, 2, 25)});
    v->CargarCuenta();
    for (int f = 1; f < g->Rows(); ++f) g->SetPendiente(f, false);
    dialogos().ResponderEntrada(QStringLiteral("20/02/2024"));
    Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
    // a, b y c vencen hasta el 20/02 (1000 + 500 - 200 - 100); el diferido vence después y queda como estaba.
    EXPECT_EQ((QStringList{estado(a), estado(b), estado(c)}),
              (QStringList{"0|20/02/2024|1200.00", "0|20/02/2024|1200.00", "0|20/02/2024|1200.00"}));
    EXPECT_EQ(estado(diferido), QStringLiteral("1||"));
    EXPECT_EQ(estado(e), QStringLiteral("1||"));
}

// Una fecha tipeada en la grilla se lee entera al dejar la celda: una que no existe se dice y la
// celda sigue con la que tenía. Antes quedaba escrita sin decir nada y el cierre, que elige los
// renglones por esa fecha, dejaba el renglón afuera (y "15/02/2024x" se leía 15/02/2024).
TEST_P(VentanaConciliacion, UnaFechaTipeadaQueNoExisteSeDiceYElRenglonSigueEnElCierre) {
    const struct {
        qint64 linea;
        int col;
        const char* teclas;
        const char* aviso;   // vacío: se toma
        const char* celda;
    } pasos[] = {
        {a, GrillaConciliacion::ColFecha, "31/02/2024",
         "La fecha \"31/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda sigue con 11/02/2024.", "11/02/2024"},
        {a, GrillaConciliacion::ColFecha, "15/02/2024x",
         "La fecha \"15/02/2024x\" no es una fecha: se escribe día, mes y año (31/12/2024). La celda sigue con 11/02/2024.",
         "11/02/2024"},
        {a, GrillaConciliacion::ColFecha, "11/02/3024",
         "La fecha \"11/02/3024\" no se toma: la fecha 11/02/3024 está fuera de las que admite el programa (del 01/01/1900 al "
         "31/12/2099). La celda sigue con 11/02/2024.",
         "11/02/2024"},
        {e, GrillaConciliacion::ColFecha, "18/2/24", "", "18/02/2024"},
        {e, GrillaConciliacion::ColVto, "30/02/2024",
         "La fecha \"30/02/2024\" no existe: febrero de 2024 tiene 29 días. La celda sigue con 11/03/2024.", "11/03/2024"},
        {e, GrillaConciliacion::ColVto, "1/3/2024", "", "01/03/2024"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.teclas);
        dialogos().Limpiar();
        g->setFocus();
        g->SetRow(fila(p.linea));
        g->SetCol(p.col);
        QTest::keyClick(g, p.teclas[0]);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, g);
        QTest::keyClicks(editor, QString::fromLatin1(p.teclas + 1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(dialogos().Textos(), *p.aviso ? QStringList{QString::fromUtf8(p.aviso)} : QStringList());
        EXPECT_EQ(g->TextMatrix(fila(p.linea), p.col), QString::fromLatin1(p.celda));
    }
    // El cierre al 20/02 con el depósito y el renglón de marzo (que ahora es del 18/02) conciliados: los
    // dos entran, con c; el saldo es 1000 + 500 - 100 + 50.
    g->SetPendiente(fila(a), false);
    g->SetPendiente(fila(e), false);
    g->Recalcular();
    dialogos().ResponderEntrada(QStringLiteral("20/02/2024"));
    Pulsar(v->Cmd(FrmConciliacionBanco::CerrarConciliacion));
    EXPECT_EQ((QStringList{estado(a), estado(c), estado(e), estado(b)}),
              (QStringList{"0|20/02/2024|1450.00", "0|20/02/2024|1450.00", "0|20/02/2024|1450.00", "1||"}));
}

TEST_P(VentanaConciliacion, BuscaConF11YSigueConF3DandoLaVuelta) {
    g->Select(1, GrillaConciliacion::ColCheque);
    dialogos().ResponderEntrada(QStringLiteral("7"));
    int tecla = 122;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_EQ(g->Row(), fila(b));   // "01234567" es el primero con un 7
    EXPECT_EQ(dialogos().Mostrados().back().texto, QStringLiteral("Ingrese el valor buscado en Nro Cheque"));
    tecla = 114;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_EQ(g->Row(), fila(c));
    tecla = 114;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_EQ(g->Row(), fila(b));   // da la vuelta
    // En los importes, sin las comas de los miles.
    g->Select(1, GrillaConciliacion::ColSaldo);
    dialogos().ResponderEntrada(QStringLiteral("900"));
    tecla = 122;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_EQ(g->Row(), fila(c));
    g->Select(1, GrillaConciliacion::ColCliente);
    dialogos().ResponderEntrada(QStringLiteral("perez"));
    tecla = 122;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_EQ(g->Row(), fila(b));
    dialogos().ResponderEntrada(QStringLiteral("NADIE"));
    tecla = 122;
    g->KeyDownGrilla(tecla, 0);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No se encuentra el valor ingresado")));
    EXPECT_EQ(g->Row(), fila(b));
}

TEST_P(VentanaConciliacion, ImprimeLaPlanillaYElCierreAnterior) {
    {
        GrabadorReportes::Guardia rep;
        dialogos().ResponderEntrada(QString(), false);        // hasta qué fecha: sin límite
        dialogos().ResponderMensaje(Dialogos::RespSi);        // solo pendientes
        Pulsar(v->Cmd(FrmConciliacionBanco::Imprimir));
        ASSERT_EQ(rep->Pedidos.size(), 1u);
        EXPECT_EQ(rep->Pedidos[0].Numero, 217);
        EXPECT_EQ(FilasTexto(rep->Pedidos[0].Filas, {"nrocheque", "NoIngreso"}), (QStringList{"|1", "01234567|1", "|1"}));
        EXPECT_EQ(rep->Pedidos[0].Valor(QStringLiteral("fldbanco"))->toString(), QStringLiteral("BANCO NACION"));
    }
    // El guardado de "Imprimir" dejó c con la fecha de hoy: el cierre anterior de ese día.
    GrabadorReportes::Guardia rep;
    const BusquedaVista vista = ContestarBusqueda(1, [&] { Pulsar(v->Cmd(FrmConciliacionBanco::ImprimirCierreAnterior)); });
    EXPECT_EQ(vista.titulo, QStringLiteral("Cierres"));
    ASSERT_EQ(rep->Pedidos.size(), 1u);
    EXPECT_EQ(rep->Pedidos[0].Numero, 2940);
    EXPECT_EQ(FilasTexto(rep->Pedidos[0].Filas, {"nrocheque"}), QStringList{"777"});
}

TEST_P(VentanaConciliacion, CruzaUnExtractoDeCheques) {
    // Un título arriba, el cheque de b, uno que no está y otra vez el de b (la búsqueda no saltea lo marcado).
    const QString xls = QDir(carpeta()).filePath(QStringLiteral("cheques.xls"));
    EscribirXlsPrueba(xls, {{QVariant(), QStringLiteral("Importe"), QStringLiteral("Cheque")},
                            {QVariant(), 200, QStringLiteral("99001234567")},
                            {QVariant(), 5, QStringLiteral("1")},
                            {QVariant(), 200, QStringLiteral("01234567")}});
    // Un extracto de solo títulos no marca nada: la copia sin resultados y el aviso de la fila salteada.
    const QString malo = QDir(carpeta()).filePath(QStringLiteral("malo.xls"));
    EscribirXlsPrueba(malo, {{QVariant(), QStringLiteral("Importe"), QStringLiteral("Cheque")}});
    dialogos().ResponderArchivo(malo);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    const QString unaIlegible = QStringLiteral("Proceso Realizado\nLa fila 1 del extracto tiene un importe o una fecha que no se pueden leer: no se cruzó.");
    EXPECT_TRUE(Mostro(dialogos(), unaIlegible));
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(QDir(carpeta()).filePath(QStringLiteral("malo_Conciliado.xlsx"))),
              (HojaLeida{{"", "Importe", "Cheque"}}));
    EXPECT_TRUE(g->Pendiente(fila(b)));
    // Cancelar el archivo no hace nada.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(QString());
    v->ConciliarPlanilla();
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);

    dialogos().Limpiar();
    dialogos().ResponderArchivo(xls);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    EXPECT_TRUE(Mostro(dialogos(), unaIlegible));
    EXPECT_FALSE(g->Pendiente(fila(b)));
    EXPECT_EQ(g->TextMatrix(fila(b), GrillaConciliacion::ColSubGrupo), QStringLiteral("CH"));
    EXPECT_EQ(v->TxtSaldoTecnico()->text(), QStringLiteral("700.00"));
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(QDir(carpeta()).filePath(QStringLiteral("cheques_Conciliado.xlsx"))),
              (HojaLeida{{"", "Importe", "Cheque"},
                                  {"", "200", "99001234567", "", "VALOR ENCONTRADO"},
                                  {"", "5", "1", "", "VALOR NO ENCONTRADO"},
                                  {"", "200", "01234567", "", "VALOR ENCONTRADO"}}));
    // Sin cuenta cargada: el aviso.
    v->TxtSaldo()->clear();
    v->ConciliarPlanilla();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Debe mostrar los movimientos de la cuenta antes")));
}

TEST_P(VentanaConciliacion, UnExtractoXlsConDosLibrosSeRechazaSinCruzarNinguno) {
    // Un .xls cuyo directorio trae dos secuencias "Workbook": antes se revisaba la segunda (solo
    // títulos) y se leía la primera, con el cheque de b, que se marcaba y se copiaba. Ahora el aviso
    // del directorio dañado, que nombra el archivo; la grilla queda como estaba y no hay copia.
    const QString xls = QDir(carpeta()).filePath(QStringLiteral("dos.xls"));
    QFile f(xls);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ContenedorXlsPrueba({{QStringLiteral("Workbook"), LibroXlsPrueba({{QVariant(), QStringLiteral("Importe"), QStringLiteral("Cheque")},
                                                                               {QVariant(), 200, QStringLiteral("99001234567")}})},
                                 {QStringLiteral("Workbook"), LibroXlsPrueba({{QVariant(), QStringLiteral("Importe"), QStringLiteral("Cheque")}})}}));
    f.close();
    dialogos().ResponderArchivo(xls);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer: está dañado o cortado (su "
                                                  "directorio nombra dos veces la secuencia del libro)")
                                       .arg(xls)));
    EXPECT_TRUE(g->Pendiente(fila(b)));
    EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("dos_Conciliado.xlsx"))));
}

TEST_P(VentanaConciliacion, UnExtractoDemasiadoGrandeSeRechazaSinTocarNada) {
    // Un libro de pocos bytes cuya hoja se descomprimiría en 150 millones: el mensaje del lector, que
    // nombra el archivo; la grilla queda como estaba y no se escribe la copia.
    const QString extracto = QDir(carpeta()).filePath(QStringLiteral("inflado.xlsx"));
    EscribirLibroXlsxInflado(extracto, 150'000'000);
    dialogos().ResponderArchivo(extracto);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El libro %1 es demasiado grande para leerlo: su parte xl/worksheets/sheet1.xml pasa de "
                                                  "100000000 bytes descomprimida. Ningún extracto ni lista de precios llega a tanto; revise "
                                                  "que sea el archivo correcto.")
                                       .arg(extracto)));
    EXPECT_TRUE(g->Pendiente(fila(b)));
    EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("inflado_Conciliado.xlsx"))));
}

TEST_P(VentanaConciliacion, UnExtractoDanadoSeRechazaSinTocarNada) {
    // El extracto del banco con 60 bytes de los datos comprimidos de la hoja sobrescritos y el
    // directorio del zip intacto: antes la lectura esperaba para siempre datos que no venían. Ahora
    // el aviso, que nombra el archivo; la grilla queda como estaba y no se escribe la copia.
    const QString extracto = QDir(carpeta()).filePath(QStringLiteral("extracto.xlsx"));
    GrillaPlanilla libro;
    const int h = libro.AgregarHoja(QStringLiteral("Hoja1"));
    for (int f = 0; f < 200; ++f) {
        libro.Escribir(h, f, 0, QStringLiteral("%1/02/2024").arg(f % 28 + 1, 2, 10, QLatin1Char('0')));
        libro.EscribirNumero(h, f, 1, QString::number(f * 37 % 1000));
        libro.Escribir(h, f, 2, QStringLiteral("%1").arg(f * 7919 % 100000000, 8, 10, QLatin1Char('0')));
    }
    libro.Guardar(extracto);
    DanarParteLibroXlsx(extracto, QStringLiteral("xl/worksheets/sheet1.xml"), 10, 60);
    dialogos().ResponderArchivo(extracto);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    {
        PlazoPrueba plazo(10000, "la conciliación con un extracto dañado");
        v->ConciliarPlanilla();
    }
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El libro %1 está dañado: su parte xl/worksheets/sheet1.xml no se puede descomprimir.").arg(extracto)));
    EXPECT_EQ(dialogos().Mostrados().back().codigo, int(Dialogos::Exclamacion));
    EXPECT_TRUE(g->Pendiente(fila(b)));
    EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("extracto_Conciliado.xlsx"))));
}

TEST_P(VentanaConciliacion, UnExtractoConUnaReferenciaQueNoApuntaANingunLadoNoCruzaNada) {
    // Veinte cheques con su número entre los textos compartidos: el de la fila 2 es el de b y el de la
    // fila 4 nombra el texto compartido 99 de un libro que tiene 2. Antes la fila 4 se leía como una
    // fila sin número: el cruce se cortaba ahí con b encontrado, escribía la copia y decía "Proceso
    // Realizado". Ahora el aviso, que nombra la parte y la celda; la grilla queda como estaba y no se
    // escribe la copia.
    const QString extracto = QDir(carpeta()).filePath(QStringLiteral("referencias.xlsx"));
    QByteArray hoja("<worksheet><sheetData>");
    for (int f = 1; f <= 20; ++f)
        hoja += QStringLiteral("<row r=\"%1\"><c r=\"B%1\"><v>%2</v></c><c r=\"C%1\" t=\"s\"><v>%3</v></c></row>")
                    .arg(f)
                    .arg(f == 2 ? 200 : f)
                    .arg(f == 2 ? 0 : f == 4 ? 99 : 1)
                    .toUtf8();
    hoja += "</sheetData></worksheet>";
    EscribirLibroXlsxPartes(extracto, {{QStringLiteral("xl/worksheets/sheet1.xml"), hoja},
                                       {QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>01234567</t></si><si><t>1</t></si></sst>"}});
    dialogos().ResponderArchivo(extracto);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    EXPECT_EQ(dialogos().Mostrados().back().texto,
              QStringLiteral("El libro %1 está dañado: su parte xl/worksheets/sheet1.xml nombra en la celda C4 el texto compartido \"99\", "
                             "y los del libro van del 0 al 1.")
                  .arg(extracto));
    EXPECT_EQ(dialogos().Mostrados().back().codigo, int(Dialogos::Exclamacion));
    EXPECT_TRUE(g->Pendiente(fila(b)));
    EXPECT_EQ(g->TextMatrix(fila(b), GrillaConciliacion::ColSubGrupo), QString());
    EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("referencias_Conciliado.xlsx"))));
}

TEST_P(VentanaConciliacion, UnExtractoCuyoDirectorioMienteSeRechazaEnseguidaSinEscribirLaCopia) {
    // El extracto del banco (el cheque de b en la fila 2) con trescientos registros del directorio del
    // zip sobre los datos de una parte, con su hoja dos veces, o con más partes de las que tiene un
    // libro: antes se cruzaba y la copia llevaba cientos de veces los mismos bytes. Ahora el aviso, que
    // nombra el archivo, enseguida; la grilla queda como estaba y no se escribe la copia.
    const QString sano = QDir(carpeta()).filePath(QStringLiteral("sano.xlsx"));
    GrillaPlanilla libro;
    const int h = libro.AgregarHoja(QStringLiteral("Hoja1"));
    libro.Escribir(h, 0, 1, QStringLiteral("Importe"));
    libro.Escribir(h, 0, 2, QStringLiteral("Cheque"));
    libro.EscribirNumero(h, 1, 1, QStringLiteral("200"));
    libro.Escribir(h, 1, 2, QStringLiteral("01234567"));
    libro.Guardar(sano);
    const QList<EntradaZipPrueba> partes = EntradasLibroXlsx(sano);
    ASSERT_FALSE(partes.isEmpty());
    const QList<DirectorioQueMientePrueba> casos = DirectoriosQueMienten(partes, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        const QString extracto = QDir(carpeta()).filePath(QStringLiteral("extracto.xlsx"));
        EscribirZipPrueba(extracto, c.entradas);
        dialogos().Limpiar();
        dialogos().ResponderArchivo(extracto);
        dialogos().ResponderMensaje(Dialogos::RespSi);
        dialogos().ResponderEntrada(QStringLiteral("CH"));
        {
            PlazoPrueba plazo(3000, "la conciliación con un extracto cuyo directorio miente");
            v->ConciliarPlanilla();
        }
        ASSERT_FALSE(dialogos().Mostrados().empty());
        EXPECT_EQ(dialogos().Mostrados().back().texto, QStringLiteral("El libro %1 está dañado: %2.").arg(extracto, c.motivo));
        EXPECT_EQ(dialogos().Mostrados().back().codigo, int(Dialogos::Exclamacion));
        EXPECT_TRUE(g->Pendiente(fila(b)));
        EXPECT_FALSE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("extracto_Conciliado.xlsx"))));
    }
    // El libro sano se cruza y se copia.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(sano);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("CH"));
    v->ConciliarPlanilla();
    EXPECT_FALSE(g->Pendiente(fila(b)));
    EXPECT_TRUE(QFile::exists(QDir(carpeta()).filePath(QStringLiteral("sano_Conciliado.xlsx"))));
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaConciliacion);
