#include "CajasPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

void fijarParametrosCaja(const ParametrosCajaPrueba& p) {
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaPrefijo = ?, MinutaPrefijo = ?, CajaPrefijoAsiento = ?, "
                                   "MinutaPrefijoAsiento = ?, Cotizacion = ?, CajaEfectivo = ?, CajaValoresADepositar = ?"),
                    {p.prefijo, p.minutaPrefijo, p.asientoCaja, p.asientoMinuta, p.cotizacion, p.efectivo, p.valores});
    if (HaySistema()) Sistema().AbrirRs();
}

void crearSeccionCaja(int seccion, const QString& nombre, const QVariant& efectivo, const QVariant& valores) {
    EjecutarDirecto(QStringLiteral("INSERT INTO ParametrosCaja (SeccionId, Nombre, CajaEfectivo, CajaValoresADepositar) "
                                   "VALUES (?, ?, ?, ?)"),
                    {seccion, nombre, efectivo, valores});
}

void crearCodigoDetalle(qint64 id, const QString& codigo, const QString& nombre) {
    EjecutarDirecto(QStringLiteral("INSERT INTO CodigosDetalle (CodigoDetalleId, Codigo, Nombre) VALUES (?, ?, ?)"),
                    {id, codigo, nombre});
}

qint64 crearComprobanteCaja(const ComprobanteCajaPrueba& c) {
    Transaccion tr;
    Recordset enc = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
    enc.AddNew();
    Importe debe, haber;
    for (const auto& r : c.renglones) {
        debe = debe + Importe::Desde(r.value(QStringLiteral("Debe")));
        haber = haber + Importe::Desde(r.value(QStringLiteral("Haber")));
    }
    enc.Fields(QStringLiteral("Debe")).SetValue(QVariant::fromValue(debe));
    enc.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(haber));
    enc.Fields(QStringLiteral("borrado")).SetValue(0);
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) enc.Fields(it.key()).SetValue(it.value());
    enc.UpdateBatch();
    const qint64 id = enc.Valor(QStringLiteral("MovCajaId")).toLongLong();
    Recordset ren = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
    int nro = 0;
    for (const auto& r : c.renglones) {
        ren.AddNew();
        ren.Fields(QStringLiteral("MovCajaId")).SetValue(id);
        ren.Fields(QStringLiteral("Nro")).SetValue(++nro);
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) ren.Fields(it.key()).SetValue(it.value());
    }
    if (!c.renglones.empty()) ren.UpdateBatch();
    tr.Commit();
    return id;
}
