// Los libros de granos: las líneas del libro de movimientos (sin base), la contraparte de cada carta,
// el libro sobre las cartas de una y de varias empresas, la tabla de salidas .dbf y su libro, y el
// libro de pesaje, con sus impresos 19 y 89 contra tests/grain/esperados/.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Formato.h"
#include "grain/LibroMovimientos.h"
#include "platform/TablaDbf.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QFile>
#include <QCryptographicHash>

namespace {

using LM = LibroMovimientos;

// ---------------------------------------------------------------- las líneas, sin base

QString K(const std::optional<Importe>& i) { return i ? i->Texto(0) : QString(); }

// "dd/MM|tipo|nro|remitente|bruto|entradas|salidas|saldo|observaciones"
QStringList Texto(const std::vector<LM::Linea>& lineas) {
    // Nine fields per line. An invalid date or an amount without a value leaves its field empty,
    // so "0" and nothing are different results: "CIERRE DIARIO|0|0|0|1000|" carries totals of
    // zero, "CIERRE DIARIO||||1000|SIN MOVIMIENTOS" carries none.
    QStringList t;
    for (const LM::Linea& l : lineas)
        t << QStringList{l.fecha.isValid() ? l.fecha.toString(QStringLiteral("dd/MM")) : QString(), l.tipo, l.nro, l.remitente, K(l.bruto),
                         K(l.netoE), K(l.netoS), K(l.saldo), l.observaciones}
                 .join('|');
    return t;
}

// The movement that opens a book, dated the day before the period and with the earlier balance
// held in netoS. Its type and number do not reach the line, which comes out as
// "31/01|||||||1000|SALDO ANTERIOR".
LM::Movimiento Apertura(const QDate& desde, int saldo) {
    LM::Movimiento m;
    m.especie = 2;
    m.cereal = QStringLiteral("MAIZ");
    m.fecha = desde.addDays(-1);
    m.tipo = QStringLiteral("04");
    m.nro = QStringLiteral("234567");
    m.netoS = Importe(saldo);
    return m;
}

// Gross and net are the same kilos, so the balance rises by exactly the amount given and the
// expected lines can be worked out by eye.
LM::Movimiento Entrada(const QDate& d, int kilos, const QString& nombre = QStringLiteral("GOMEZ JUAN")) {
    LM::Movimiento m;
    m.especie = 2;
    m.cereal = QStringLiteral("MAIZ");
    m.fecha = d;
    m.tipo = QStringLiteral("01");
    m.nro = QStringLiteral("0001-00000001");
    m.nombre = nombre;
    m.bruto = Importe(kilos);
    m.netoE = Importe(kilos);
    m.observacion = QStringLiteral("SECO");
    return m;
}

struct Armado {
    QStringList lineas;        // sin el par "TRANSPORTE" de los cortes de hoja
    QStringList todas;
    // The position on the current sheet after the last line, not the number of lines: a book of 30
    // lines begun at 0 ends at 7.
    int renglon;
    Importe saldo;
};

// Puts the opening movement first and builds the book with no database. The vector comes by value,
// so the insertion does not touch the caller's. libro.Armar goes before Lineas, Renglon and Saldo,
// which are read for its result. The filter works on the word "TRANSPORTE", so a test movement
// must not carry it in its name or observations.
Armado Armar(const QDate& desde, const QDate& hasta, std::vector<LM::Movimiento> movimientos, int renglon = 0, bool noCierra = false,
             int saldo = 1000) {
    LM::Pedido p;
    p.desde = desde;
    p.hasta = hasta;
    p.saldoAnterior = Importe(saldo);
    p.renglon = renglon;
    p.noCierraMes = noCierra;
    movimientos.insert(movimientos.begin(), Apertura(desde, saldo));
    LM libro(p);
    libro.Armar(movimientos);
    const QStringList todas = Texto(libro.Lineas());
    QStringList lineas;
    for (const QString& l : todas)
        if (!l.contains(QStringLiteral("TRANSPORTE"))) lineas << l;
    return {lineas, todas, libro.Renglon(), libro.Saldo()};
}

int Cuantas(const QStringList& l, const QString& parte) {
    return int(std::count_if(l.begin(), l.end(), [&](const QString& s) { return s.contains(parte); }));
}

// 1 opening line + 28 days + 1 monthly closing = 30 lines. The first day closes with zeros and the
// other empty days with blanks and "SIN MOVIMIENTOS".
TEST(LibroMovimientosLineas, UnPeriodoSinCartasMuestraLaAperturaLosDiasYElCierreDelMes) {
    const Armado a = Armar(QDate(2026, 2, 1), QDate(2026, 2, 28), {});
    ASSERT_EQ(a.lineas.size(), 30);
    EXPECT_EQ(a.lineas.at(0), "31/01|||||||1000|SALDO ANTERIOR");
    EXPECT_EQ(a.lineas.at(1), "01/02|||CIERRE DIARIO|0|0|0|1000|");
    EXPECT_EQ(a.lineas.at(2), "02/02|||CIERRE DIARIO||||1000|SIN MOVIMIENTOS");
    EXPECT_EQ(a.lineas.at(28), "28/02|||CIERRE DIARIO||||1000|SIN MOVIMIENTOS");
    EXPECT_EQ(a.lineas.at(29), "28/02|||CIERRE MENSUAL|0|0|0|1000|");
    // El par del corte de hoja va después de la línea 24 (el contador en 23).
    EXPECT_EQ(a.todas.at(24), "|||TRANSPORTE||||1000|");
    EXPECT_EQ(a.todas.at(25), "|||TRANSPORTE||||1000|");
    EXPECT_EQ(a.renglon, 7);
}

TEST(LibroMovimientosLineas, ElRenglonDeLaHojaYElTransporte) {
    // 0 y 1 empiezan en el primer renglón; 5 deja cuatro renglones de relleno.
    for (const auto& [renglon, relleno] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {5, 4}}) {
        // One day and no monthly closing, so besides the filler there are just two lines: the
        // opening and the day.
        const Armado a = Armar(QDate(2026, 2, 10), QDate(2026, 2, 10), {}, renglon, true);
        for (int i = 0; i < relleno; ++i) EXPECT_EQ(a.lineas.at(i), "||||||||") << renglon;
        EXPECT_EQ(a.lineas.at(relleno), "09/02|||||||1000|SALDO ANTERIOR") << renglon;
        // The filler lines count as used: starting at 5 gives 4 + 2 = 6, while 0 and 1 both give
        // 2.
        EXPECT_EQ(a.renglon, std::max(renglon - 1, 0) + 2) << renglon;
    }
    // La línea escrita con el contador en 23 lleva detrás el par "TRANSPORTE" con los totales del
    // día que no son 0, y la siguiente cuenta como la 2.
    const Armado a = Armar(QDate(2026, 2, 10), QDate(2026, 2, 11), {Entrada(QDate(2026, 2, 10), 500)}, 23, true);
    EXPECT_EQ(a.todas.mid(22), (QStringList{"09/02|||||||1000|SALDO ANTERIOR", "10/02|01|0001-00000001|GOMEZ JUAN|500|500||1500|SECO",
                                             "|||TRANSPORTE|500|500||1500|", "|||TRANSPORTE|500|500||1500|",
                                             "10/02|||CIERRE DIARIO|500|500|0|1500|", "11/02|||CIERRE DIARIO||||1500|SIN MOVIMIENTOS"}));
    // After the cut only the daily closing and the empty day remain, counted as 2 and 3.
    EXPECT_EQ(a.renglon, 3);
}

TEST(LibroMovimientosLineas, AjustesMesesYElUltimoDia) {
    // Un ajuste de −300 es una salida negativa: el saldo sube y es un excedente.
    LM::Movimiento ajuste;
    ajuste.especie = 2;
    ajuste.fecha = QDate(2026, 2, 28);
    ajuste.tipo = QStringLiteral("04");
    ajuste.nro = QStringLiteral("A-1");
    ajuste.netoS = Importe(-300);
    // Subtracting a departure of -300 raises the balance: 1000 + 300 = 1300. The monthly closing
    // keeps the sign and shows -300 among the departures.
    Armado a = Armar(QDate(2026, 2, 1), QDate(2026, 2, 28), {ajuste});
    EXPECT_TRUE(a.lineas.contains("28/02|04|A-1||||-300|1300|AJUSTE POR EXCEDENTE")) << a.lineas.join('\n').toStdString();
    EXPECT_EQ(a.lineas.last(), "28/02|||CIERRE MENSUAL|0|0|-300|1300|");
    EXPECT_EQ(a.saldo, Importe(1300));

    // Dos movimientos a un mes de distancia el mismo día del mes: el cierre del día, los días
    // vacíos, el cierre del mes y los días vacíos del otro mes.
    a = Armar(QDate(2026, 1, 1), QDate(2026, 2, 28), {Entrada(QDate(2026, 1, 15), 100), Entrada(QDate(2026, 2, 15), 200)});
    const int i = int(a.lineas.indexOf("15/01|01|0001-00000001|GOMEZ JUAN|100|100||1100|SECO"));
    // The offsets below start from i, so an entry that was not found has to stop the test here.
    ASSERT_GE(i, 0);
    EXPECT_EQ(a.lineas.at(i + 1), "15/01|||CIERRE DIARIO|100|100||1100|");
    EXPECT_EQ(a.lineas.at(i + 2), "16/01|||CIERRE DIARIO||||1100|SIN MOVIMIENTOS");
    // The 15 empty days from 16 to 30 January take positions i + 2 to i + 16. Day 31 has no empty
    // line of its own here; its place is taken by the monthly closing.
    EXPECT_EQ(a.lineas.at(i + 17), "31/01|||CIERRE MENSUAL|100|100|0|1100|");
    EXPECT_EQ(a.lineas.at(i + 18), "01/02|||CIERRE DIARIO||||1100|SIN MOVIMIENTOS");
    // The 14 empty days of February take i + 18 to i + 31. The list compared has no sheet cuts,
    // which would otherwise move these positions.
    EXPECT_EQ(a.lineas.at(i + 32), "15/02|01|0001-00000001|GOMEZ JUAN|200|200||1300|SECO");
    EXPECT_EQ(Cuantas(a.lineas, "CIERRE MENSUAL"), 2);

    // El último movimiento en el último día de un mes cierra ese mes una vez y el libro sigue.
    a = Armar(QDate(2026, 1, 1), QDate(2026, 2, 28), {Entrada(QDate(2026, 1, 31), 100)});
    // With the last movement on the 31st, the month could be closed once after the movement and
    // again when the empty days are filled in. The count asks for exactly one closing.
    EXPECT_EQ(Cuantas(a.lineas, "31/01|||CIERRE MENSUAL"), 1);
    EXPECT_EQ(Cuantas(a.lineas, "28/02|||CIERRE MENSUAL"), 1);
    EXPECT_EQ(a.lineas.at(a.lineas.indexOf("31/01|||CIERRE DIARIO|100|100|0|1100|") + 1), "31/01|||CIERRE MENSUAL|100|100|0|1100|");
    // También cuando es el último mes del período.
    a = Armar(QDate(2026, 1, 1), QDate(2026, 1, 31), {Entrada(QDate(2026, 1, 31), 100)});
    EXPECT_EQ(a.lineas.last(), "31/01|||CIERRE MENSUAL|100|100|0|1100|");
    EXPECT_EQ(Cuantas(a.lineas, "CIERRE MENSUAL"), 1);

    // Sin cerrar el último mes: termina con el día vacío de `hasta`.
    a = Armar(QDate(2026, 1, 1), QDate(2026, 1, 31), {Entrada(QDate(2026, 1, 10), 100)}, 0, true);
    // The flag noCierraMes leaves out the monthly closing, but the days up to the end of the
    // period are still written.
    EXPECT_EQ(a.lineas.last(), "31/01|||CIERRE DIARIO||||1100|SIN MOVIMIENTOS");
    EXPECT_EQ(Cuantas(a.lineas, "CIERRE MENSUAL"), 0);
}

// Checks the two rules that choose the party named in a line. ContraparteCarta looks at the
// waybill type and the accounts, ContraparteSalida only at the accounts.
TEST(LibroMovimientosLineas, LaContraparteDeCadaCarta) {
    using P = LM::Parte;
    constexpr qint64 E = 99999, A = 100000, X = 5;   // la empresa, anulados, otra parte
    const std::optional<qint64> N;                    // sin la parte
    struct Caso {
        int tipo;
        // Optional, because a missing party and account 0 are different inputs: the sixth case has
        // no order accounts, the second has both at 0.
        std::optional<qint64> r, d, o1, o2;
        P carta, salida;
    };
    // Cases 8 and 9 have the same accounts and differ only in type: with 2 the waybill rule gives
    // Orden1, with 5 it gives Destinatario, and the departure rule gives Destinatario in both.
    // Cases 3 to 5 have the company on both sides: Orden2 if the second account is 7, Orden1 if it
    // is 1, and Remitente if the first account is 0.
    const Caso casos[] = {
        {2, E, X, E, 0, P::Remitente, P::Destinatario},      // 1
        {2, E, E, 0, 0, P::Remitente, P::Remitente},         // 2
        {2, E, E, X, 7, P::Orden2, P::Orden2},               // 3
        {2, E, E, X, 1, P::Orden1, P::Orden1},               // 4
        {2, E, E, 0, 1, P::Remitente, P::Remitente},         // 5
        {2, X, E, N, N, P::Remitente, P::Remitente},         // 6
        {2, E, X, 7, E, P::Orden1, P::Destinatario},         // 7
        {2, E, X, 7, 0, P::Orden1, P::Destinatario},         // 8
        {5, E, X, 7, 0, P::Destinatario, P::Destinatario},   // 9
        {2, X, X, E, 3, P::Remitente, P::Destinatario},      // 10
        {2, E, X, 1, 3, P::Destinatario, P::Destinatario},   // 11
        {2, X, X, 3, 0, P::Remitente, P::Destinatario},      // 12
        {2, N, A, N, N, P::Destinatario, P::Ninguna},        // 13
        {2, X, X, 3, 4, P::Ninguna, P::Ninguna},             // ninguna
        {2, N, N, N, N, P::Ninguna, P::Ninguna},             // sin partes
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        const LM::Cuentas k{c.r, c.d, c.o1, c.o2};
        // i + 1 matches the numbers written beside the cases, so a failure names its row.
        EXPECT_EQ(LM::ContraparteCarta(c.tipo, k), c.carta) << "caso " << i + 1;
        EXPECT_EQ(LM::ContraparteSalida(k), c.salida) << "caso " << i + 1;
    }
}

// ---------------------------------------------------------------- sobre la base

class LibrosGranos : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // Account 99999 is the company itself, the value the counterpart rules compare against.
        empresa = crearCliente(ClientePrueba("PLANTA PROPIA").nro(99999).cuit("30-70123456-8"));
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(3).cuit("20-12345678-6"));
        comprador = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(40).cuit("30-71111111-1"));
        corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(42).cuit("30-72222222-2"));
        transportista = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20).cuit("30-71234567-1"));
        camion = crearCamion(CamionPrueba(transportista, "AE512RT").chofer("RIVAS HECTOR"));
        // A real client row whose account number is set to 0 just below. The waybills store the id
        // of this row, so "no intermediary" is a party with account 0 and not a null column.
        nadie = crearCliente(ClientePrueba("SIN INTERMEDIARIO"));
        basConexiones::EjecutarDirecto("UPDATE Clientes SET NroCtaCte = 0 WHERE ClienteId = ?", {nadie});
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        // The cancelling test installs a pointer to a local object, already destroyed when
        // TearDown runs, so it has to be cleared here.
        Progreso::Guionar(nullptr);
        PruebaCartasPorte::TearDown();
    }
    /// Una carta con las cuentas de orden "sin intermediario" (la parte de cuenta 0), como las graba el programa.
    CartaPortePrueba Carta(int tipo, qint64 nro, const QDate& d, qint64 remitente, qint64 destinatario) const {
        // The discharge date starts equal to the issue date. The caller can chain more columns on
        // the result to replace this or the order accounts.
        CartaPortePrueba c(1, nro);
        c.tipo(tipo).emision(d).especie(2).remitente(remitente).columna("DestinatarioId", destinatario).fecha("FDescarga", d);
        c.columna("CtaOrden1Id", nadie).columna("CtaOrden2Id", nadie);
        return c;
    }
    /// El libro como texto (un pedido del reporte 19): "dd/MM|tipo|nro|cuit|remitente|bruto|E|S|saldo|obs".
    QStringList Libro(const std::function<void()>& correr, PedidoReporte* pedido = nullptr) {
        // Runs the call under its own recorder and gives back the rows of its only report. With
        // any other number of reports it returns one line such as "pedidos: 0", so the comparison
        // fails and says why.
        GrabadorReportes::Guardia reportes;
        correr();
        if (reportes->Pedidos.size() != 1) return {QStringLiteral("pedidos: %1").arg(reportes->Pedidos.size())};
        PedidoReporte p = reportes->Pedidos.at(0);
        // The whole request is handed over only when the caller asks for it, to look at the report
        // values or to print it afterwards.
        if (pedido) *pedido = p;
        QStringList t;
        Recordset r = p.Filas;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            const auto kg = [&](const char* c) {
                const QVariant v = r.Valor(QString::fromLatin1(c));
                // A null column becomes an empty field and a stored zero stays "0", the same
                // distinction the lines without a database make.
                return v.isNull() ? QString() : Importe::Desde(v).Texto(0);
            };
            const QVariant f = r.Valor(QStringLiteral("FEmision"));
            t << QStringList{f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd/MM")), r.Valor(QStringLiteral("Tipo")).toString(),
                             r.Valor(QStringLiteral("Nro")).toString(), r.Valor(QStringLiteral("CUIT")).toString(),
                             r.Valor(QStringLiteral("Remitente")).toString(), kg("Bruto"), kg("NetoE"), kg("NetoS"), kg("Saldo"),
                             r.Valor(QStringLiteral("Observaciones")).toString()}
                     .join('|');
        }
        return t;
    }
    // Drops closings and sheet cuts but keeps the opening line. It searches the whole text, so a
    // waybill whose counterpart were "TRANSPORTES DEL SUR" would vanish from the result too.
    static QStringList Movimientos(const QStringList& libro) {
        QStringList m;
        for (const QString& l : libro)
            if (!l.contains("CIERRE") && !l.contains("TRANSPORTE")) m << l;
        return m;
    }
    // Creates the folder and points the RutaFox parameter at its parent, with the final slash. The
    // table itself is not created, which lets a test see what happens when it is missing.
    QString RutaFox() {
        const QString carpeta = QDir(this->carpeta()).filePath(QStringLiteral("fox/FORC14"));
        QDir().mkpath(carpeta);
        Parametro(QStringLiteral("RutaFox"), QDir(this->carpeta()).filePath(QStringLiteral("fox")) + QLatin1Char('/'));
        return QDir(carpeta).filePath(QStringLiteral("MFORLIB.dbf"));
    }
    // The two name fields are 40 wide, more than the 30 characters expected in them, so the cut
    // seen later does not come from the field. NETOS has room for 6 digits, which makes a number
    // of 7 fail.
    static TablaDbf CrearMforlib(const QString& archivo) {
        using C = TablaDbf::Campo;
        return TablaDbf::Crear(archivo, {C{QStringLiteral("CODIGO"), 'C', 3}, C{QStringLiteral("NOMGRANO"), 'C', 40}, C{QStringLiteral("FECHAEMI"), 'D', 8},
                                         C{QStringLiteral("TIPO"), 'C', 2}, C{QStringLiteral("NROCPORTE"), 'C', 13}, C{QStringLiteral("CUITREMI"), 'C', 13},
                                         C{QStringLiteral("NOMBREMI"), 'C', 40}, C{QStringLiteral("BRUTOE"), 'N', 10}, C{QStringLiteral("NETOE"), 'N', 10},
                                         C{QStringLiteral("NETOS"), 'N', 6}});
    }
    // A digest of the whole content, used to see whether any byte changed. For a file that cannot
    // be opened it is the digest of no data.
    static QByteArray Hash(const QString& archivo) {
        QFile f(archivo);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    qint64 nadie = 0, empresa = 0, productor = 0, comprador = 0, corredor = 0, transportista = 0, camion = 0;
};

TEST_P(LibrosGranos, ElLibroDeLasCartasEligeKilosYContraparte) {
    // Una entrada del productor a la planta, una salida de clase 5 al comprador por el corredor, una
    // salida de clase 1 a otro (dos veces: su entrada y su salida) y una carta fuera de los libros.
    crearCartaPorte(Carta(2, 11, QDate(2026, 3, 2), productor, empresa).kilos(30000).columna("Kgnetosaplic", 29800)
                        .columna("Observaciones", "HUMEDAD 14"));
    // Loaded and applied kilos differ on purpose, 25000 and 24900, so the line shows which of the
    // two columns was used.
    crearCartaPorte(Carta(5, 12, QDate(2026, 3, 3), empresa, comprador).columna("CtaOrden1Id", corredor).columna("CtaOrden2Id", comprador)
                        .columna("PesoNetoCarga", 25000).columna("Kgnetosaplic", 24900));
    crearCartaPorte(Carta(1, 13, QDate(2026, 3, 3), productor, comprador).kilos(10000).columna("Kgnetosaplic", 10000)
                        .columna("PesoNetoCarga", 10050));
    crearCartaPorte(Carta(6, 14, QDate(2026, 3, 3), productor, empresa).kilos(777).columna("Kgnetosaplic", 777));
    Importe saldo(100000);
    int renglon = 0;
    PedidoReporte p;
    const QStringList libro = Libro(
        [&] {
            ClsCartasPorte().GetLibroMovimientos(QDate(2026, 3, 2), QDate(2026, 3, 4), 2, saldo, true, renglon, false, Importe(), "MAIZ",
                                                 QString(), false, 0, false);
        },
        &p);
    // 100000 + 29800 + 10000 - 25000 - 10050 = 104750. Waybill 13 adds 10000 as an entry and takes
    // off 10050, its loaded kilos, as a departure. Within 3 March the entry comes before the
    // departures, and waybill 14, of class 6, does not appear.
    EXPECT_EQ(Movimientos(libro),
              (QStringList{"01/03||||||||100000|SALDO ANTERIOR",
                           "02/03|01|0001-00000011|20-12345678-6|GOMEZ JUAN|30000|29800||129800|HUMEDAD 14",
                           "03/03|01|0001-00000013|20-12345678-6|GOMEZ JUAN|10000|10000||139800|",
                           "03/03|01|0001-00000012|30-71111111-1|ACOPIO NORTE SA|||25000|114800|",
                           "03/03|01|0001-00000013|30-71111111-1|ACOPIO NORTE SA|||10050|104750|"}))
        << libro.join('\n').toStdString();
    // saldo goes in as the earlier balance and comes back as the final one; renglon is likewise
    // read and written.
    EXPECT_EQ(saldo, Importe(104750));
    // True only while the book fits on one sheet: no cut adds lines or restarts the count.
    EXPECT_EQ(renglon, int(libro.size()));
    EXPECT_EQ(p.Valor("OnccaEspecieId")->toInt(), 2);
    EXPECT_EQ(Importe::Desde(*p.Valor("SaldoLibroMov")), Importe(104750));

    // Sin la primera cuenta de orden la salida de clase 5 no lleva kilos ni contraparte (ninguna regla
    // se cumple); las salidas por los kilos aplicados, y sin observaciones por la opción.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET CtaOrden1Id = ? WHERE Nro = 12", {QVariant::fromValue(QVariant())});
    Opciones::Activar("InstLibroSinObservaciones");
    // The first run left its own results in both variables, so they are set again before the
    // second.
    saldo = Importe(100000);
    renglon = 0;
    const QStringList aplicados = Movimientos(Libro([&] {
        ClsCartasPorte().GetLibroMovimientos(QDate(2026, 3, 2), QDate(2026, 3, 4), 2, saldo, true, renglon, true, Importe(), "MAIZ", QString(),
                                             true, 0, false);
    }));
    // The list now begins with waybill 11: this call passes true after renglon and there is no
    // opening line.
    EXPECT_EQ(aplicados.at(0), "02/03|01|0001-00000011|20-12345678-6|GOMEZ JUAN|30000|29800||129800|");
    EXPECT_EQ(aplicados.at(2), "03/03|01|0001-00000012||||||139800|");
    // 139800 - 10000 = 129800: the departure now uses the applied kilos and not the 10050 loaded.
    EXPECT_EQ(aplicados.at(3), "03/03|01|0001-00000013|30-71111111-1|ACOPIO NORTE SA|||10000|129800|");
}

TEST_P(LibrosGranos, LaPlantaYLaFechaDeDescarga) {
    // Las cartas de las plantas 7 y 8; una descargada al día siguiente de emitida.
    crearCartaPorte(Carta(2, 51, QDate(2026, 3, 2), productor, empresa).kilos(100).columna("Kgnetosaplic", 100).columna("PlantaId", 7));
    crearCartaPorte(Carta(2, 52, QDate(2026, 3, 2), productor, empresa).kilos(200).columna("Kgnetosaplic", 200).columna("PlantaId", 8)
                        .fecha("FDescarga", QDate(2026, 3, 3)));
    // Una planta con sus plantas transitorias y otra sin ellas (filtra por su campo).
    const qint64 conTransitorias = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", 99}, {"Nombre", "A"}, {"plantastransitorias", "7, 9"}});
    const qint64 sinTransitorias = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", 8}, {"Nombre", "B"}});
    // Runs the book for one plant and one choice of date, and reduces each movement to its day and
    // number.
    const auto nros = [&](qint64 planta, bool descarga) {
        Importe saldo;
        int renglon = 0;
        QStringList n;
        for (const QString& l : Movimientos(Libro([&] {
                 ClsCartasPorte().GetLibroMovimientos(QDate(2026, 3, 2), QDate(2026, 3, 3), 2, saldo, true, renglon, true, Importe(), "MAIZ",
                                                      QString(), false, planta, descarga);
             })))
            n << l.section('|', 0, 0) + ' ' + l.section('|', 2, 2);
        return n;
    };
    // Plant 0 does not filter. Both waybills were issued on the same day and number 52 comes
    // first.
    EXPECT_EQ(nros(0, false), (QStringList{"02/03 0001-00000052", "02/03 0001-00000051"}));
    EXPECT_EQ(nros(conTransitorias, false), QStringList{"02/03 0001-00000051"});
    EXPECT_EQ(nros(sinTransitorias, false), QStringList{"02/03 0001-00000052"});
    EXPECT_EQ(nros(0, true), (QStringList{"02/03 0001-00000051", "03/03 0001-00000052"}));
    Opciones::Activar("InstLibroFechaDescarga");
    // The option has the same effect as the last argument, which is false in this call.
    EXPECT_EQ(nros(0, false), (QStringList{"02/03 0001-00000051", "03/03 0001-00000052"}));
}

TEST_P(LibrosGranos, CancelarLaLecturaNoMuestraNada) {
    Progreso::Guion g;
    // The read is held for 2000 ms and cancelled after 0, so the cancellation arrives while it is
    // still going on.
    g.cancelarEnLecturaTrasMs = 0;
    g.demorarLecturaMs = 2000;
    Progreso::Guionar(&g);
    Importe saldo(5);
    int renglon = 7;
    GrabadorReportes::Guardia reportes;
    ClsCartasPorte().GetLibroMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), 2, saldo, false, renglon, false, Importe(), "MAIZ", QString(),
                                         false, 0, false);
    EXPECT_TRUE(reportes->Pedidos.empty());
    // Both variables go by reference. A cancelled book must leave them as the caller had them, or
    // the next one would start from a wrong balance or line.
    EXPECT_EQ(saldo, Importe(5));
    EXPECT_EQ(renglon, 7);
}

TEST_P(LibrosGranos, ElLibroDeVariasEmpresas) {
    // La empresa y tres bases más; la tercera sin rótulo. La misma carta en dos bases sale una vez.
    const QStringList bases{QStringLiteral("acopiouno"), QStringLiteral("acopiodos"), QStringLiteral("acopiotres")};
    Opciones::Activar("InstLibroEmpresasEtiquetas", {{"acopiouno", "SUC. UNO"}, {"acopiodos", "SUC. DOS"}});
    crearCartaPorte(Carta(2, 21, QDate(2026, 3, 10), productor, empresa).kilos(1000).columna("Kgnetosaplic", 1000));
    for (const QString& b : bases) {
        // Each base is registered before its first row is written, since the inserts below name
        // it.
        basConexiones::RegistrarBase(b, "empresa");
        crearFila("ONCCAEspecies", "ONCCAEspecieId", {{"ONCCAEspecieId", 2}, {"Nombre", "MAIZ"}}, b);
        // Every base gets its own company and producer, and the waybill uses the ids returned
        // there. What the bases have in common is the account numbers, 99999 and 3.
        const qint64 e = crearFila("Clientes", "ClienteId", {{"NroCtaCte", 99999}, {"Nombre", "PLANTA " + b}}, b);
        const qint64 p = crearFila("Clientes", "ClienteId", {{"NroCtaCte", 3}, {"Nombre", "GOMEZ JUAN"}, {"CUIT", "20-12345678-6"}}, b);
        const int nro = b == bases.at(2) ? 31 : 30;   // la de "acopiouno" y "acopiodos" es la misma carta
        crearFila("CartasPorte", "CartaPorteId",
                  {{"TipoCartaPorte", 2}, {"Prefijo", 1}, {"Nro", nro}, {"ONCCAEspecieId", 2}, {"FEmision", QDateTime(QDate(2026, 3, 20), QTime())},
                   {"RemitenteId", p}, {"DestinatarioId", e}, {"PesoNetoDescarga", 500}, {"Kgnetosaplic", 500}, {"borrado", 0}},
                  b);
    }
    Importe saldo;
    int renglon = 0;
    const QStringList libro = Libro([&] {
        ClsCartasPorte().GetLibroMovimientosEmpresas(QDate(2026, 3, 1), QDate(2026, 4, 30), 2, saldo, false, renglon, true, Importe(), "MAIZ",
                                                     QString(), false, 0, false, bases.at(0), bases.at(1), bases.at(2), QString(), 3);
    });
    // Waybill 30 is listed once for each base that holds it, told apart by the label, and each
    // time adds 500: 1000 + 500 + 500 + 500 = 2500. The company's own waybill and that of the base
    // without a label have no observation.
    EXPECT_EQ(Movimientos(libro), (QStringList{"10/03|01|0001-00000021|20-12345678-6|GOMEZ JUAN|1000|1000||1000|",
                                               "20/03|01|0001-00000030|20-12345678-6|GOMEZ JUAN|500|500||1500|SUC. UNO",
                                               "20/03|01|0001-00000030|20-12345678-6|GOMEZ JUAN|500|500||2000|SUC. DOS",
                                               "20/03|01|0001-00000031|20-12345678-6|GOMEZ JUAN|500|500||2500|"}))
        << libro.join('\n').toStdString();
    // Termina en el cierre del mes del último día, no en `hasta`.
    EXPECT_EQ(libro.last(), "31/03||||CIERRE MENSUAL|2500|2500|0|2500|");
    // Una base que no es de la instalación no llega al SQL.
    EXPECT_THROW(ClsCartasPorte().GetLibroMovimientosEmpresas(QDate(2026, 3, 1), QDate(2026, 3, 31), 2, saldo, false, renglon, true, Importe(),
                                                              "MAIZ", QString(), false, 0, false, "otra; DROP TABLE x", QString(), QString(),
                                                              QString(), 1),
                 ErrorErp);
}

TEST_P(LibrosGranos, ElReporteDelLibroArrastraElSaldoFinalSiSeContestaQueSi) {
    // Gives the printing a file inside the test folder as its destination.
    rptReporte::SetSalidaImpresion(QDir(carpeta()).filePath(QStringLiteral("libro.pdf")));
    crearCartaPorte(Carta(2, 11, QDate(2026, 3, 2), productor, empresa).kilos(300).columna("Kgnetosaplic", 300));
    // The refusal goes first: it must find the stored balance still at zero, and accepting writes
    // 1300 there.
    for (const int respuesta : {int(Dialogos::RespNo), int(Dialogos::RespSi)}) {
        Importe saldo(1000);
        int renglon = 0;
        PedidoReporte p;
        Libro([&] {
            ClsCartasPorte().GetLibroMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), 2, saldo, false, renglon, false, Importe(), "MAIZ",
                                                 QString(), false, 0, false);
        }, &p);
        // Lo mismo que recibió la vista previa, impreso por el servidor de verdad.
        dialogos().Limpiar();
        // The answer is prepared before printing because the question comes up inside
        // ShowReportRS.
        dialogos().ResponderMensaje(respuesta);
        clsReportServer srv;
        // The recorder kept the values apart from the rows, so they are given to the real server
        // one by one before it prints.
        for (const auto& [nombre, valor] : p.Valores) srv.AgregarDatosReporte(nombre, valor);
        ASSERT_TRUE(srv.ShowReportRS(19, p.Filas, false));
        EXPECT_EQ(dialogos().Textos(),
                  QStringList{QStringLiteral("Actualiza el Saldo Final para ser tomando como saldo inicial para la próxima impresión?")});
        // 1000 + 300 = 1300, the final balance of the book, is stored only after a yes.
        EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SaldoLibroMov FROM ONCCAEspecies WHERE ONCCAEspecieId = 2")),
                  respuesta == Dialogos::RespSi ? Importe(1300) : Importe());
    }
}

TEST_P(LibrosGranos, LaTablaDeSalidasDbfYSuLibro) {
    const QString archivo = RutaFox();
    // Sin la tabla: el mensaje de la tabla que falta.
    crearCartaPorte(Carta(5, 1, QDate(2026, 3, 2), empresa, comprador).columna("PesoNetoCarga", 25000).columna("Kgnetosaplic", 24900));
    try {
        ClsCartasPorte().ExportarSalidasDbf(QDate(2026, 3, 1), QDate(2026, 3, 31));
        // Reached only if the export did not raise the error for the missing table, and then the
        // test must fail.
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.startsWith("No se encuentra la tabla")) << e.Description.toStdString();
    }
    {
        // Leaves an old record in the table, to see what the export does with earlier content.
        TablaDbf t = CrearMforlib(archivo);
        const qint64 r = t.Agregar();
        t.Escribir(r, "CODIGO", "9");
        t.Escribir(r, "NOMGRANO", "VIEJO");
        t.Grabar();
    }
    // Un período sin cartas no toca la tabla ni dice nada.
    const QByteArray antes = Hash(archivo);
    ClsCartasPorte().ExportarSalidasDbf(QDate(2026, 4, 1), QDate(2026, 4, 30));
    // Equal digests mean that the old record was not even marked as deleted.
    EXPECT_EQ(Hash(archivo), antes);
    EXPECT_TRUE(dialogos().Mostrados().empty());

    basConexiones::EjecutarDirecto("UPDATE ONCCAEspecies SET Nombre = 'MAIZ COLORADO DURO FLINT DE EXPORTACION' WHERE ONCCAEspecieId = 2");
    basConexiones::EjecutarDirecto("UPDATE Clientes SET Nombre = 'ACOPIO NORTE SOCIEDAD ANONIMAS COMERCIAL E INDUSTRIAL' WHERE ClienteId = ?",
                                   {comprador});
    // Both rounds work on the same file and the same waybill; the second adds only the option for
    // the applied kilos.
    for (const bool aplicados : {false, true}) {
        if (aplicados) Opciones::Activar("InstSalidasDbfKgAplicados");
        dialogos().Limpiar();
        ClsCartasPorte().ExportarSalidasDbf(QDate(2026, 3, 1), QDate(2026, 3, 31));
        EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
        const TablaDbf t = TablaDbf::Abrir(archivo);
        // The table does not shrink: the old record stays, marked as deleted, and each export adds
        // its own. That makes 2 records after the first round and 3 after the second, with the
        // valid one last.
        ASSERT_EQ(t.Registros(), aplicados ? 3 : 2);
        EXPECT_TRUE(t.Borrado(0));
        const qint64 r = t.Registros() - 1;
        EXPECT_FALSE(t.Borrado(r));
        EXPECT_EQ(t.Valor(r, "CODIGO").toString(), "2");
        EXPECT_EQ(t.Valor(r, "NOMGRANO").toString(), "MAIZ COLORADO DURO FLINT DE EX");
        EXPECT_EQ(t.Valor(r, "NOMBREMI").toString(), "ACOPIO NORTE SOCIEDAD ANONIMAS");
        EXPECT_EQ(t.Valor(r, "NOMBREMI").toString().size(), 30);
        EXPECT_EQ(t.Valor(r, "NROCPORTE").toString(), "0001-00000001");
        EXPECT_EQ(t.Valor(r, "TIPO").toString(), "01");
        EXPECT_EQ(t.Valor(r, "FECHAEMI").toDate(), QDate(2026, 3, 2));
        // 25000 are the loaded kilos and 24900 the applied ones.
        EXPECT_EQ(t.Valor(r, "NETOS").toLongLong(), aplicados ? 24900 : 25000);
    }

    // Una falla después del décimo registro (un número que no entra) deja la tabla como estaba.
    for (int i = 2; i <= 11; ++i)
        crearCartaPorte(Carta(5, i, QDate(2026, 3, 5), empresa, comprador).columna("Kgnetosaplic", i == 11 ? 1234567 : 1000));
    // Taken before the export that fails. The option is still on, so the 1234567 applied kilos of
    // waybill 11 are the number that does not fit in 6 digits.
    const QByteArray completa = Hash(archivo);
    try {
        ClsCartasPorte().ExportarSalidasDbf(QDate(2026, 3, 1), QDate(2026, 3, 31));
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, "El valor de NETOS no entra en el archivo");
    }
    EXPECT_EQ(Hash(archivo), completa);
    // No working copy with the suffix ".nueva" may be left beside the table either.
    EXPECT_FALSE(QFile::exists(archivo + ".nueva"));

    // El libro leído de la tabla con 500 kg de mermas: el ajuste y el cierre del mes que lo suma.
    Importe saldo(30000);
    int renglon = 0;
    const QStringList libro = Libro([&] {
        ClsCartasPorte().GetLibroMovimientosDbf(QDate(2026, 3, 1), QDate(2026, 3, 31), 2, saldo, false, renglon, false, Importe(500), "MAIZ",
                                                QString());
    });
    EXPECT_EQ(libro.at(0), "28/02||||||||30000|STOCK LIBRO ANTERIOR");
    EXPECT_EQ(libro.at(1), "01/03||||CIERRE DIARIO||||30000|SIN MOVIMIENTOS");
    // 30000 - 24900 = 5100. The only departure read is the record of the last successful export;
    // those marked as deleted, one of them with 25000 kilos, do not count.
    EXPECT_EQ(libro.at(2), "02/03|01|0001-00000001|30-71111111-1|ACOPIO NORTE SOCIEDAD ANONIMAS|0|0|24900|5100|");
    // The loss is taken off at the end, 5100 - 500 = 4600, and is added to the departures of the
    // month: 24900 + 500 = 25400.
    EXPECT_EQ(libro.mid(libro.size() - 2), (QStringList{"31/03||||AJUSTE POR MERMAS|0|0|500|4600|", "31/03||||CIERRE MENSUAL|0|0|25400|4600|"}));
    EXPECT_EQ(saldo, Importe(4600));
    // Un cereal que la tabla no tiene: la apertura, el día de `desde` en cero y el mes.
    saldo = Importe(700);
    renglon = 0;
    const QStringList vacio = Libro([&] {
        ClsCartasPorte().GetLibroMovimientosDbf(QDate(2026, 3, 1), QDate(2026, 3, 31), 3, saldo, false, renglon, false, Importe(), "SOJA",
                                                QString());
    });
    EXPECT_EQ(vacio.at(1), "01/03||||CIERRE DIARIO|0|0|0|700|");
    EXPECT_EQ(vacio.last(), "31/03||||CIERRE MENSUAL|0|0|0|700|");
    EXPECT_EQ(vacio.size(), 34);
}

TEST_P(LibrosGranos, LosKilosDeLaTablaDeSalidasSeLeenEnterosYLoQueNoEsUnNumeroSeDice) {
    // MFORLIB es del programa del libro oficial, que fija los tipos de sus campos. Un campo numérico
    // (N) guarda cifras con el punto decimal y nada más: los bytes se escriben como los dejaría otro
    // programa. Uno de texto (C) guarda los kilos como se escribieron: "1.234,56" es 1234.56.
    const QString archivo = RutaFox();
    // A good number is checked through the balance: "+1500.5" leaves 30000 - 1500.5 = 28499.5. The
    // comma depends on the field type: in a text field "1,500" is 1500 and leaves 28500, while in
    // a numeric field "2,5" is refused. For a refused value the text holds the start of the
    // message.
    const struct {
        char tipo;
        const char* netos;
        const char* esperado;   // el saldo que deja el libro (30000 menos la salida), o el mensaje
    } casos[] = {
        {'N', "24900", "5100"},
        {'N', "+1500.5", "28499.5"},
        {'N', "2,5", "El campo de kilos NETOS del registro 1 de MFORLIB \"2,5\" no es un número: un campo numérico de una tabla .dbf "
                     "lleva cifras de 0 a 9 y el punto decimal, sin separador de miles (1234.56)"},
        {'N', "1,234.5", "El campo de kilos NETOS del registro 1 de MFORLIB \"1,234.5\" no es un número: un campo numérico"},
        {'N', "12 kg", "El campo de kilos NETOS del registro 1 de MFORLIB \"12 kg\" no es un número"},
        {'C', "1.234,56", "28765.44"},
        {'C', "1,500", "28500"},
        {'C', "12abc", "El campo de kilos NETOS del registro 1 de MFORLIB \"12abc\" no es un número"},
        {'C', "123456789012345678901234567890", "El campo de kilos NETOS del registro 1 de MFORLIB \"123456789012345678901234567890\" es "
                                                "demasiado grande"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + " " + c.netos);
        {
            using C = TablaDbf::Campo;
            // The table is created again for each case because the type of NETOS changes. As text
            // it is 40 wide, so that the number of 30 digits fits.
            TablaDbf t = TablaDbf::Crear(archivo, {C{QStringLiteral("CODIGO"), 'C', 3}, C{QStringLiteral("NOMGRANO"), 'C', 30},
                                                   C{QStringLiteral("FECHAEMI"), 'D', 8}, C{QStringLiteral("TIPO"), 'C', 2},
                                                   C{QStringLiteral("NROCPORTE"), 'C', 13}, C{QStringLiteral("CUITREMI"), 'C', 13},
                                                   C{QStringLiteral("NOMBREMI"), 'C', 30}, C{QStringLiteral("BRUTOE"), 'N', 10},
                                                   C{QStringLiteral("NETOE"), 'N', 10}, C{QStringLiteral("NETOS"), c.tipo, c.tipo == 'N' ? 10 : 40}});
            const qint64 r = t.Agregar();
            t.Escribir(r, "CODIGO", "2");
            t.Escribir(r, "NOMGRANO", "MAIZ");
            t.Escribir(r, "FECHAEMI", QDate(2026, 3, 2));
            t.Escribir(r, "TIPO", "01");
            t.Escribir(r, "NROCPORTE", "0001-00000001");
            t.Escribir(r, "NOMBREMI", "ACOPIO NORTE SA");
            t.Escribir(r, "BRUTOE", 0);
            t.Escribir(r, "NETOE", 0);
            // A numeric field is left unfilled here, and its bytes go straight into the file once
            // the table has been saved.
            if (c.tipo == 'C') t.Escribir(r, "NETOS", QString::fromLatin1(c.netos));
            t.Grabar();
        }
        if (c.tipo == 'N') {
            const TablaDbf::Campo campo = TablaDbf::Abrir(archivo).CampoDe(QStringLiteral("NETOS"));
            QFile f(archivo);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray cabeza = f.read(12);
            // Bytes 8 and 9 of a .dbf header hold its length, low byte first: 0x61 and 0x01 would
            // be 97 + 256 = 353. The first record starts there, and the position of the field is
            // added to it.
            f.seek((quint8(cabeza[8]) | (quint8(cabeza[9]) << 8)) + campo.posicion);
            // Padded to the exact width of the field, so the bytes of the neighbouring fields are
            // not touched.
            f.write(QByteArray(c.netos).rightJustified(campo.largo, ' '));
        }
        // Taken after the bytes were written and with f already closed by the end of its block, so
        // it describes the file that the book is going to read.
        const QByteArray antes = Hash(archivo);
        Importe saldo(30000);
        int renglon = 7;
        QString resultado;
        QStringList libro;
        try {
            libro = Libro([&] {
                ClsCartasPorte().GetLibroMovimientosDbf(QDate(2026, 3, 1), QDate(2026, 3, 31), 2, saldo, false, renglon, false, Importe(),
                                                        "MAIZ", QString());
            });
            resultado = Formato::Texto(QVariant::fromValue(saldo));
        } catch (const ErrorErp& e) {
            resultado = e.Description;
            // Nada se muestra ni cambia: ni el saldo, ni el renglón, ni la tabla.
            EXPECT_EQ(saldo, Importe(30000));
            EXPECT_EQ(renglon, 7);
        }
        // Compares only the beginning, which lets some cases give a shortened message.
        EXPECT_TRUE(resultado.startsWith(QString::fromUtf8(c.esperado))) << resultado.toStdString() << "\n" << libro.join('\n').toStdString();
        EXPECT_EQ(Hash(archivo), antes);
    }
}

TEST_P(LibrosGranos, ElLibroDePesaje) {
    basConexiones::EjecutarDirecto("INSERT INTO balanzas (balanzaid, Direccion) VALUES (1, 'RUTA 33 KM 3'), (2, 'PUERTO')");
    // The 1 in the loaded gross weight is bait: this is an arrival, and a line built from the
    // wrong group of weights would show it. The departure below does the same with the discharged
    // net weight.
    const qint64 entrada = crearCartaPorte(Carta(2, 41, QDate(2026, 3, 2), productor, empresa).transportista(transportista).camion(camion)
                                               .columna("PesoBrutoDescarga", 45000).columna("PesoTaraDescarga", 15000).kilos(30000)
                                               .columna("PesoBrutoCarga", 1).columna("NroTique", 71));
    const qint64 salida = crearCartaPorte(Carta(5, 42, QDate(2026, 3, 3), empresa, comprador).transportista(transportista).camion(camion)
                                              .columna("PesoBrutoCarga", 44000).columna("PesoTaraCarga", 14000).columna("PesoNetoCarga", 30000)
                                              .columna("PesoNetoDescarga", 1));
    CartaPortePrueba anulada(1, 0);
    // Without this column the waybill is inserted with no number at all, which is different from
    // storing the 0 passed above.
    anulada.columnas.remove("Nro");
    const qint64 sinNumero = crearCartaPorte(anulada.tipo(100).emision(QDate(2026, 3, 3)).especie(2).remitente(productor));
    for (const auto& [fecha, cp, balanza, nro] : std::vector<std::tuple<QDate, qint64, int, int>>{
             {QDate(2026, 3, 2), entrada, 1, 71}, {QDate(2026, 3, 3), salida, 2, 72}, {QDate(2026, 3, 3), sinNumero, 1, 73}})
        basConexiones::EjecutarDirecto("INSERT INTO CartasPortePesaje (Fecha, CartaPorteId, balanzaid, Nro) VALUES (?, ?, ?, ?)",
                                       {QDateTime(fecha, QTime(0, 0)), cp, balanza, nro});

    // Prints the book for one scale and returns its text. The request is copied before the
    // recorder is removed, so the export can still use it.
    const auto impreso = [&](qint64 balanza) {
        GrabadorReportes::Guardia reportes;
        ClsCartasPorte().GetLibroPesaje(QDate(2026, 3, 1), QDate(2026, 3, 31), 12, balanza);
        EXPECT_EQ(reportes->Pedidos.size(), 1u);
        const PedidoReporte p = reportes->Pedidos.at(0);
        EXPECT_EQ(p.Numero, 89);
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), 89, p.Filas, p.Valores);
    };
    const QStringList uno = impreso(1);
    EXPECT_EQ(uno, PruebaReportes::TextoEsperado(QStringLiteral("tests/grain/esperados/89.txt")));
    // La balanza elige solo la dirección del encabezado.
    QStringList dos = impreso(2);
    ASSERT_EQ(dos.size(), uno.size());
    EXPECT_NE(dos, uno);
    // Once one address is replaced by the other, the two texts must be equal, so nothing else in
    // them depends on the scale.
    dos.replaceInStrings("PUERTO", "RUTA 33 KM 3");
    EXPECT_EQ(dos, uno);

    // Con las cartas con tique en lugar de las pesadas: el tique de la carta y los pesos de la descarga.
    Opciones::Activar("InstLibroPesajeTiqueCP");
    GrabadorReportes::Guardia reportes;
    EXPECT_TRUE(ClsCartasPorte().GetLibroPesaje(QDate(2026, 3, 1), QDate(2026, 3, 31), 12, 1));
    ASSERT_EQ(reportes->Pedidos.size(), 1u);
    Recordset r = reportes->Pedidos.at(0).Filas;
    // Only waybill 41 has a ticket of its own, 71. The three weighings stored above no longer
    // produce rows.
    ASSERT_EQ(r.RecordCount(), 1);
    r.MoveFirst();
    // The prefix in four digits and the ticket in eight: 0001 and 00000071.
    EXPECT_EQ(r.Valor("NROTIQUE").toString(), "000100000071");
    EXPECT_EQ(Importe::Desde(r.Valor("PesoNetoDescarga")), Importe(30000));
    // Un período sin pesadas no muestra nada (la palabra de la caja de comandos lo dice).
    EXPECT_FALSE(ClsCartasPorte().GetLibroPesaje(QDate(2026, 5, 1), QDate(2026, 5, 31), 12, 1));
    // Still the request of the previous call, made under the same recorder.
    EXPECT_EQ(reportes->Pedidos.size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// El libro de pesaje es de hojas numeradas: cada hoja lleva el número del libro ("Libro Nro:") y su
// hoja ("Hoja:"), la primera la que da quien imprime (sin darla, la 1) y cada hoja siguiente una más.
TEST_P(LibrosGranos, ElLibroDePesajeNumeraSusHojasDesdeLaQueSeDa) {
    basConexiones::EjecutarDirecto("INSERT INTO balanzas (balanzaid, Direccion) VALUES (1, 'RUTA 33 KM 3')");
    const qint64 carta = crearCartaPorte(Carta(2, 41, QDate(2026, 3, 2), productor, empresa).kilos(30000));
    // The 60 weighings share one waybill; they are there only to make the book run on to a second
    // sheet.
    for (int nro = 1; nro <= 60; ++nro)
        basConexiones::EjecutarDirecto("INSERT INTO CartasPortePesaje (Fecha, CartaPorteId, balanzaid, Nro) VALUES (?, ?, 1, ?)",
                                       {QDateTime(QDate(2026, 3, 2), QTime(0, 0)), carta, nro});
    const struct {
        qint64 primera;
        QStringList hojas;
    } casos[] = {{12, {"Cooperativa Prueba;Hoja:;12", "Cooperativa Prueba;Hoja:;13"}},
                 {0, {"Cooperativa Prueba;Hoja:;1", "Cooperativa Prueba;Hoja:;2"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primera);
        PedidoReporte p;
        {
            // The recorder lives only in this block, so it is gone before the export; p is
            // declared outside in order to survive it.
            GrabadorReportes::Guardia reportes;
            ASSERT_TRUE(ClsCartasPorte().GetLibroPesaje(QDate(2026, 3, 1), QDate(2026, 3, 31), 7, 1, c.primera));
            ASSERT_EQ(reportes->Pedidos.size(), 1u);
            p = reportes->Pedidos.at(0);
        }
        const QStringList texto = ExportadoTxt(carpeta(), 89, p.Filas, p.Valores);
        // Keeps only the heading line with the sheet number, so the comparison checks both the
        // count of sheets and their numbers: 12 and 13, or 1 and 2 when 0 is given.
        EXPECT_EQ(texto.filter(QRegularExpression("^Cooperativa Prueba;")), c.hojas);
        EXPECT_EQ(texto.filter(QRegularExpression("^Libro Nro:;7;Desde:")).size(), 2) << texto.join('\n').toStdString();
    }
}

TEST_P(LibrosGranos, ElImpresoDelLibro) {
    crearCartaPorte(Carta(2, 11, QDate(2026, 2, 26), productor, empresa).kilos(30000).columna("Kgnetosaplic", 29800)
                        .columna("Observaciones", "HUMEDAD 14"));
    Importe saldo(100000);
    int renglon = 20;
    GrabadorReportes::Guardia reportes;
    // The adjustment is negative, so it is an excess and not a loss, and it carries the number
    // "AJ-1". The period ends on the last day of February, which brings in the monthly closing
    // too.
    ClsCartasPorte().GetLibroMovimientos(QDate(2026, 2, 25), QDate(2026, 2, 28), 2, saldo, false, renglon, false, Importe(-300), "MAIZ",
                                         "AJ-1", false, 0, false);
    ASSERT_EQ(reportes->Pedidos.size(), 1u);
    const PedidoReporte p = reportes->Pedidos.at(0);
    GrabadorReportes::Instalar(nullptr);
    EXPECT_EQ(ExportadoTxt(carpeta(), 19, p.Filas, p.Valores), PruebaReportes::TextoEsperado(QStringLiteral("tests/grain/esperados/19.txt")));
}

ERP_INSTANCIAR_MOTORES(LibrosGranos);

} // namespace
