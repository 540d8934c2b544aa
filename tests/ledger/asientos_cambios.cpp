// Cambios sobre asientos grabados: anular, cambiar el concepto y cambiar una columna de un renglón.
#include "asientos_prueba.h"

using namespace basConexiones;

namespace {

class CambiosAsiento : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        n = grabarAsientoPrueba({{caja, true, Importe(40)}, {deudores, true, Importe(60)}, {ventas, false, Importe(100)}},
                                QDate(2024, 3, 1));
        otro = grabarAsientoPrueba({{caja, true, Importe(15)}, {ventas, false, Importe(15)}}, QDate(2024, 3, 2));
    }
    QString sumas(qint64 nro, const QString& base = QString()) {
        Recordset rs = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM %1 WHERE NroAsiento = ?")
                                 .arg(Tabla(base, QStringLiteral("Asientos"))),
                             {nro});
        return QStringLiteral("%1 %2 %3").arg(rs.Valor(0).toLongLong()).arg(Importe::Desde(rs.Valor(1)).Texto(),
                                                                                Importe::Desde(rs.Valor(2)).Texto());
    }
    qint64 n = 0, otro = 0;
};

TEST_P(CambiosAsiento, AnularDejaLosRenglonesEnCeroYCambiarPoneElConcepto) {
    // La base de contabilidad del sistema vacía o "0" es la de la empresa.
    for (const char* base : {"", "0"}) {
        SCOPED_TRACE(base);
        Sistema().strBaseContabilidad = QString::fromLatin1(base);
        clsContabilidad conta;
        conta.AnularAsiento(n);
        EXPECT_EQ(sumas(n), QStringLiteral("3 0.00 0.00"));
        EXPECT_EQ(sumas(otro), QStringLiteral("2 15.00 15.00"));
        const QString texto = QStringLiteral("ANULADO: O'Brien'; DROP TABLE Asientos; --");
        conta.ModificarAsiento(n, texto);
        EXPECT_EQ(renglones(QStringLiteral("NroAsiento = ? AND Concepto = ?"), {n, texto}), 3);
        EXPECT_EQ(renglones(QStringLiteral("NroAsiento = ? AND Concepto = 'ASIENTO DE PRUEBA'"), {otro}), 2);
        // Un número sin renglones no cambia nada y no es un error.
        EXPECT_EQ(NumeroDeError([&] { conta.AnularAsiento(12999999); }), 0);
        EXPECT_EQ(NumeroDeError([&] { conta.ModificarAsiento(12999999, QStringLiteral("NADA")); }), 0);
    }
    // Con una base de contabilidad propia, los cambios van a esa base.
    Sistema().strBaseContabilidad = QString::fromLatin1(BasesPrueba::Contabilidad);
    EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber, Concepto) "
                                   "VALUES (?, ?, ?, 25, 0, 'X')"),
                    {otro, Dia(2024, 3, 2), caja}, Sistema().strBaseContabilidad);
    clsContabilidad conta;
    conta.AnularAsiento(otro);
    conta.ModificarAsiento(otro, QStringLiteral("EN CONTABILIDAD"));
    EXPECT_EQ(sumas(otro, Sistema().strBaseContabilidad), QStringLiteral("1 0.00 0.00"));
    EXPECT_EQ(sumas(otro), QStringLiteral("2 15.00 15.00"));
    EXPECT_EQ(renglones(QStringLiteral("Concepto = 'EN CONTABILIDAD'")), 0);
}

TEST_P(CambiosAsiento, AnularYCambiarElConceptoNoTocanUnEjercicioCerrado) {
    // La numeración vuelve a empezar después del cierre: el número n también es de un asiento de
    // 2023, y 12000500 solo tiene renglones cerrados (uno del mismo día del cierre).
    const QString cerrada = QStringLiteral("La contabilidad esta cerrada al 31/12/2023. No se podrán ingresar movimientos anteriores a esta fecha");
    const QString alta = QStringLiteral("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber, Concepto) VALUES (?, ?, ?, ?, ?, "
                                        "'CERRADO')");
    EjecutarDirecto(alta, {n, Dia(2023, 11, 30), caja, 25, 0});
    EjecutarDirecto(alta, {n, Dia(2023, 11, 30), ventas, 0, 25});
    EjecutarDirecto(alta, {12000500, Dia(2023, 12, 31, 12), caja, 10, 0});
    EjecutarDirecto(alta, {12000500, Dia(2023, 11, 2), ventas, 0, 10});
    auto cerrados = [&] {
        return sumas(12000500) + QLatin1Char(' ') +
               QString::number(renglones(QStringLiteral("Concepto = 'CERRADO' AND (Debe = 25 OR Haber = 25)"))) +
               QLatin1Char(' ') + QString::number(renglones(QStringLiteral("Concepto = 'CERRADO'")));
    };
    const QString antes = cerrados();
    EXPECT_EQ(antes, QStringLiteral("2 10.00 10.00 2 4"));
    Sistema().strBaseContabilidad.clear();   // la contabilidad en la base de la empresa
    clsContabilidad conta;
    for (const auto& cambio : std::vector<std::function<void()>>{[&] { conta.AnularAsiento(12000500); },
                                                                  [&] { conta.ModificarAsiento(12000500, QStringLiteral("X")); }}) {
        QString texto;
        EXPECT_EQ(NumeroDeError(cambio, nullptr, &texto), Err::Negocio);
        EXPECT_EQ(texto, cerrada);
    }
    // Del número repetido cambia solo el asiento del ejercicio abierto.
    conta.AnularAsiento(n);
    conta.ModificarAsiento(n, QStringLiteral("ANULADO"));
    EXPECT_EQ(renglones(QStringLiteral("NroAsiento = ? AND Concepto = 'ANULADO' AND Debe = 0 AND Haber = 0"), {n}), 3);
    EXPECT_EQ(cerrados(), antes);

    // Un asiento anterior al cierre de IVA tampoco cambia, salvo que quien llama lo permita.
    fijarCierres({.iva = QDate(2024, 3, 2), .balance = QDate(2023, 12, 31)});
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { conta.ModificarAsiento(n, QStringLiteral("OTRO")); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("La contabilidad esta cerrada al 02/03/2024. No se podrán ingresar movimientos anteriores a esta fecha"));
    EXPECT_EQ(renglones(QStringLiteral("Concepto = 'OTRO'")), 0);
    conta.NoFechaIva = true;
    conta.ModificarAsiento(n, QStringLiteral("OTRO"));
    EXPECT_EQ(renglones(QStringLiteral("Concepto = 'OTRO'")), 3);
    EXPECT_FALSE(HayTransaccion());
}

TEST_P(CambiosAsiento, ModificaDatosCambiaSoloUnaColumnaDeLosAsientosConElValorTalCual) {
    const qint64 id = ValorConsulta(QStringLiteral("SELECT MIN(AsientoId) FROM Asientos WHERE NroAsiento = ?"), {n}).toLongLong();
    EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, AsientoId) VALUES (1, 1, ?, ?)"),
                    {caja, id});
    const QString hostil = QStringLiteral("O'Brien'); DROP TABLE Asientos; --");
    const struct {
        const char* columna;
        QVariant valor;
        const char* consulta;   // lee el valor guardado
        QVariant esperado;
    } cambios[] = {
        {"Concepto", hostil, "SELECT Concepto FROM Asientos WHERE AsientoId = ?", hostil},
        {"codigo", QStringLiteral("1' OR '1'='1"), "SELECT Codigo FROM Asientos WHERE AsientoId = ?", QStringLiteral("1' OR '1'='1")},
        {"NotaExplicativa", QStringLiteral("0; DELETE FROM Asientos"), "SELECT NotaExplicativa FROM Asientos WHERE AsientoId = ?",
         QStringLiteral("0; DELETE FROM Asientos")},
        {"ClienteId", QStringLiteral("77"), "SELECT ClienteId FROM Asientos WHERE AsientoId = ?", 77},
        {"CuentaContableId", QString::number(ventas), "SELECT CuentaContableId FROM MovCajaDetalle WHERE AsientoId = ?", ventas},
    };
    for (const auto& c : cambios) {
        SCOPED_TRACE(c.columna);
        clsContabilidad().ModificaDatos(QString::fromLatin1(c.columna), c.valor, id);
        EXPECT_EQ(ValorConsulta(QString::fromLatin1(c.consulta), {id}).toString(), c.esperado.toString());
    }
    clsContabilidad().ModificaDatos(QStringLiteral("Fvto"), QStringLiteral("10/04/2024"), id);
    Recordset f = GetRs(QStringLiteral("SELECT Fvto FROM Asientos WHERE AsientoId = ?"), {id});
    EXPECT_EQ(f.Fields(0).toDate(), QDate(2024, 4, 10));
    EXPECT_EQ(renglones(QStringLiteral("CuentaContableId = ?"), {ventas}), 3);   // el renglón cambiado y los dos de haber

    // Un nombre que no es una columna de Asientos, un valor que no sirve para la columna, un
    // importe o un número que deja sin cuadrar el asiento (o el asiento al que pasa el renglón) y
    // una fecha en el ejercicio cerrado se rechazan y no cambian nada.
    const QString antes = sumas(n) + sumas(otro);
    const QString cerrada = QStringLiteral("La contabilidad esta cerrada al 31/12/2023. No se podrán ingresar movimientos anteriores a esta fecha");
    const struct {
        const char* columna;
        QVariant valor;
        QString mensaje;   // vacío: cualquiera
    } rechazos[] = {
        {"NoExiste", QStringLiteral("1"), QString()},
        {"Concepto = 'x'; DROP TABLE Asientos; --", QStringLiteral("1"), QString()},
        {"Debe = 0 WHERE 1 = 1 --", QStringLiteral("0"), QString()},
        {"Debe", QStringLiteral("mucho"), QString()},
        {"Fecha", QStringLiteral("31/02/2024"), QString()},
        {"Debe", QStringLiteral("12.5"), QStringLiteral("El asiento no balancea: Debe 72.50 y Haber 100.00")},
        {"Haber", QStringLiteral("40"), QStringLiteral("El asiento no balancea: Debe 100.00 y Haber 140.00")},
        {"NroAsiento", QString::number(otro), QStringLiteral("El asiento no balancea: Debe 60.00 y Haber 100.00")},
        {"Fecha", QStringLiteral("31/12/2023"), cerrada},
        {"Fecha", QDate(2023, 6, 1), cerrada},
    };
    for (const auto& r : rechazos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(r.columna), r.valor.toString()).toStdString());
        QString texto;
        EXPECT_EQ(NumeroDeError([&] { clsContabilidad().ModificaDatos(QString::fromLatin1(r.columna), r.valor, id); }, nullptr,
                                &texto),
                  Err::Negocio);
        EXPECT_FALSE(texto.isEmpty());
        if (!r.mensaje.isEmpty()) {
            EXPECT_EQ(texto, r.mensaje);
        }
    }
    EXPECT_EQ(sumas(n) + sumas(otro), antes);
    // Un renglón del ejercicio cerrado tampoco se cambia.
    renglonDirecto(12000500, Dia(2023, 11, 30), caja);
    const qint64 cerradoId = ValorConsulta(QStringLiteral("SELECT AsientoId FROM Asientos WHERE NroAsiento = 12000500")).toLongLong();
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { clsContabilidad().ModificaDatos(QStringLiteral("Concepto"), QStringLiteral("X"), cerradoId); }, nullptr,
                            &texto),
              Err::Negocio);
    EXPECT_EQ(texto, cerrada);
    EjecutarDirecto(QStringLiteral("DELETE FROM Asientos WHERE AsientoId = ?"), {cerradoId});
    EXPECT_EQ(renglones(), 5);
    EXPECT_FALSE(HayTransaccion());
}

} // namespace

ERP_INSTANCIAR_MOTORES(CambiosAsiento);
