/*
 * Inserts the rows that withholding tests start from, builds applied items in memory and prepares
 * the global system object. Text amounts pass through ImportePrueba before they reach a row. The
 * fixture surrounds each test with clean options, while the child process sets up its own system
 * object and then computes and saves in a loop.
 */
#include "ConstructoresRetenciones.h"
#include "core/sesion/Globales.h"
#include "core/base/Importe.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsRetenciones.h"
#include <memory>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {
// Empty text becomes a null value and not a zero, so "" and "0" leave different data in the
// column.
QVariant ImportePrueba(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant::fromValue(Importe::DesdeTexto(texto));
}
} // namespace

void crearRegimen(const RegimenPrueba& r) {
    EjecutarDirecto(QStringLiteral("INSERT INTO RGRegimen (RGRegimenId, CODIGO, Base, pjeinscripto, pjenoinscripto, "
                                   "MontoNoRetInsc, MontoNoRetNoInsc, Nombre) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.id, r.codigo, ImportePrueba(r.base), ImportePrueba(r.pjeInscripto), ImportePrueba(r.pjeNoInscripto),
                     ImportePrueba(r.minimoInscripto), ImportePrueba(r.minimoNoInscripto), r.nombre});
}

// Brackets go in as given, one insert each, with no check for gaps or overlaps; an empty list
// inserts nothing.
void crearEscala(const std::vector<TramoPrueba>& tramos) {
    for (const TramoPrueba& t : tramos)
        EjecutarDirecto(QStringLiteral("INSERT INTO rgescala (montodesde, montohasta, monto, pjeexcedente) VALUES (?, ?, ?, ?)"),
                        {ImportePrueba(t.desde), ImportePrueba(t.hasta), ImportePrueba(t.monto), ImportePrueba(t.pjeExcedente)});
}

void crearCondicionIB(int id, const QString& base, const QString& alicuota) {
    EjecutarDirecto(QStringLiteral("INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre, Base, Alicuota, "
                                   "codigoconcepto) VALUES (?, ?, ?, ?, ?)"),
                    {id, QStringLiteral("CONDICION %1").arg(id), ImportePrueba(base), ImportePrueba(alicuota), QStringLiteral("1")});
}

qint64 crearAplicacionPago(qint64 clienteId, const QDate& fecha) {
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("INSERT INTO AplicacionesPago (Fecha, ClienteId, Tomado) VALUES (?, ?, 0)"),
                            {fecha, clienteId});
    // Read inside the same transaction, before the commit; taking the highest id relies on ids
    // that grow with each insert.
    Recordset r = basConexiones::GetRsT(QStringLiteral("SELECT MAX(AplicacionPagoId) FROM AplicacionesPago"));
    const qint64 id = r.Valor(0).toLongLong();
    t.Commit();
    return id;
}

Recordset itemsAplicacion(const std::vector<ItemPrueba>& items) {
    // The condition matches no row, so the query supplies only the columns that the loop fills.
    Recordset rs = GetRs(QStringLiteral("SELECT NroComprob, Fecha, Debe, Haber, Gravado FROM AplicacionesPagoDetalle WHERE 1 = 0"),
                         {}, true);
    for (const ItemPrueba& i : items) {
        rs.AddNew();
        rs.Fields(QStringLiteral("NroComprob")) = i.nroComprob;
        // An invalid date leaves Fecha unassigned.
        if (i.fecha.isValid()) rs.Fields(QStringLiteral("Fecha")) = i.fecha;
        rs.Fields(QStringLiteral("Debe")) = ImportePrueba(i.debe);
        rs.Fields(QStringLiteral("Haber")) = ImportePrueba(i.haber);
        rs.Fields(QStringLiteral("Gravado")) = ImportePrueba(i.gravado);
    }
    // Adding leaves the cursor on the newest item; readers need to start from the first.
    rs.MoveFirst();
    return rs;
}

void PruebaRetenciones::SetUp() {
    PruebaConBase::SetUp();
    Opciones::Limpiar();
    SetSistema(std::make_unique<clsSistema>());
    Sistema().NroAgenteIBrutos = QStringLiteral("901234");
}

// The system object goes before the base class closes the databases, the reverse of SetUp.
void PruebaRetenciones::TearDown() {
    Opciones::Limpiar();
    SetSistema(nullptr);
    PruebaConBase::TearDown();
}

int HijoCertificadosIngBrutos(const QStringList& a) {
    const int veces = a.value(3).toInt();
    const int proceso = a.value(4).toInt();
    SetSistema(std::make_unique<clsSistema>());
    Sistema().NroAgenteIBrutos = QStringLiteral(" 901234 ");
    const QDate fecha(2025, 3, 10);
    for (int i = 0; i < veces; ++i) {
        clsRetenciones r;
        r.fpago = fecha;
        r.getRetencionIngBrutos();
        Recordset items = itemsAplicacion({{QStringLiteral("A 1-%1").arg(i), fecha, QString(), QStringLiteral("2000"), QString()},
                                           {QStringLiteral("A 2-%1").arg(i), fecha, QString(), QStringLiteral("3000"), QString()}});
        r.CalcularIngBrutos(items, 3, false, 100 + proceso, Importe(), 1, false);
        // Each process gets its own block of 1000 numbers: process 2 with three rounds uses 2000,
        // 2001 and 2002. Blocks stay apart while veces is at most 1000.
        r.GrabarIngBrutos(qint64(proceso) * 1000 + i);
    }
    return 0;
}
