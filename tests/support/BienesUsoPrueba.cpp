/*
 * Creates fixed assets for the tests, either as plain rows through crearFila or through
 * clsBienesUso with their purchase invoice. cargarFacturaBien only loads the object, and the
 * caller decides when to save it. HijoBienesUso repeats that path without end in a child process,
 * and bienesIncompletos then checks that each saved invoice has its complete set of accounting
 * rows.
 */
#include "BienesUsoPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsBienesUso.h"
#include <cstdio>
#include <memory>

using namespace basConexiones;

qint64 crearRubroBU(const QString& nombre) {
    return crearFila(QStringLiteral("BURubros"), QStringLiteral("RubroId"), {{QStringLiteral("Nombre"), nombre}});
}

// The purchases account is the only one the test chooses; the other two codes are fixed, and
// borrado is written as 0 so the row counts as current.
qint64 crearSubrubroBU(const QString& nombre, qint64 rubroId, const QString& ctaCompras) {
    return crearFila(QStringLiteral("BUSubrubros"), QStringLiteral("SubRubroId"),
                     {{QStringLiteral("Nombre"), nombre},
                      {QStringLiteral("RubroId"), rubroId},
                      {QStringLiteral("ctacontablecompras"), ctaCompras},
                      {QStringLiteral("CtaContableRegActivo"), QStringLiteral("01020199")},
                      {QStringLiteral("CtaContablePerdidas"), QStringLiteral("05010104")},
                      {QStringLiteral("borrado"), 0}});
}

qint64 crearBien(const BienPrueba& b) { return crearFila(QStringLiteral("BienesUso"), QStringLiteral("BienUsoId"), b.columnas); }

// The new record has to be started before its fields are set. The map is walked in key order, so
// the order in which the test called the builder has no influence.
void cargarFacturaBien(clsBienesUso& b, const FacturaBienPrueba& f) {
    b.Agregar();
    for (auto it = f.columnas.constBegin(); it != f.columnas.constEnd(); ++it) b.SetCampos(it.key(), it.value());
}

// Counts whole tables at the end, so it holds only in a database whose entries, current account
// and IVA rows all come from these invoices.
QStringList bienesIncompletos() {
    QStringList problemas;
    auto contar = [](const QString& sql, const QVariantList& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); };
    Recordset bienes = GetRs(QStringLiteral("SELECT BienUsoId, NroFac, Neto, Letra FROM BienesUso WHERE NroFac IS NOT NULL ORDER BY BienUsoId"));
    const qint64 cantidad = bienes.RecordCount();
    for (; !bienes.Eof(); bienes.MoveNext()) {
        const qint64 nro = bienes.Valor(1).toLongLong();
        const QString quien = QStringLiteral("bien %1 (factura %2)").arg(bienes.Valor(0).toLongLong()).arg(nro);
        // The entry is found by its concept, such as FAC A COM.B.USO 0001-00000123. The 0001 is
        // fixed, so the check is meant for invoices of point of sale 1.
        const QString concepto =
            QStringLiteral("FAC %1 COM.B.USO 0001-%2").arg(bienes.Valor(3).toString().trimmed()).arg(nro, 8, 10, QLatin1Char('0'));
        Recordset a = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber), MIN(NroAsiento), MAX(NroAsiento) FROM Asientos "
                                           "WHERE Concepto = ?"),
                            {concepto});
        const qint64 asiento = a.Valor(3).toLongLong();
        // Equal lowest and highest entry numbers prove that the three rows belong to one entry and
        // that no second entry repeats the concept.
        if (a.Valor(0).toLongLong() != 3 || Importe::Desde(a.Valor(1)) != Importe::Desde(a.Valor(2)) ||
            asiento != a.Valor(4).toLongLong())
            problemas << quien + QStringLiteral(": asiento");
        if (contar(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Nro = ? AND NroAsiento = ? AND Importe = ?"),
                   {nro, asiento, bienes.Valor(2)}) != 1)
            problemas << quien + QStringLiteral(": cuenta corriente");
        if (contar(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE Nro = ? AND NroAsiento = ? AND BienUso = 1"), {nro, asiento}) != 1)
            problemas << quien + QStringLiteral(": IVA");
    }
    // The checks above look from the asset to its rows; these totals look the other way. Two
    // assets need exactly six entry rows, so a seventh belongs to no invoice.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM Asientos")) != 3 * cantidad) problemas << QStringLiteral("asientos sueltos");
    if (contar(QStringLiteral("SELECT COUNT(*) FROM CtaCte")) != cantidad) problemas << QStringLiteral("cuenta corriente suelta");
    if (contar(QStringLiteral("SELECT COUNT(*) FROM IVA")) != cantidad) problemas << QStringLiteral("IVA suelto");
    return problemas;
}

int HijoBienesUso(const QStringList& a) {
    // <programa> bienes <cadena> <subrubro> <proveedor>
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Opciones::Activar(QStringLiteral("InstFacturaBienesUso"));
    const qint64 subrubro = a.value(3).toLongLong(), proveedor = a.value(4).toLongLong();
    // COALESCE makes an empty table start at 1; otherwise a restarted child continues after the
    // highest number stored.
    const qint64 primera = GetRs(QStringLiteral("SELECT COALESCE(MAX(NroFac), 0) FROM BienesUso")).Valor(0).toLongLong() + 1;
    // There is no way out of this loop: the process runs until it is ended from outside.
    for (qint64 nro = primera;; ++nro) {
        clsBienesUso b;
        cargarFacturaBien(b, FacturaBienPrueba(QStringLiteral("BIEN %1").arg(nro), subrubro, proveedor).nro(nro));
        b.grabar();
        // Printed after grabar returns, and flushed at once, so the parent can match each line
        // with a finished save.
        std::printf("ok %lld\n", static_cast<long long>(b.Campos(QStringLiteral("BienUsoId")).toLongLong()));
        std::fflush(stdout);
    }
}
