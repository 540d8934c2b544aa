#include "CerealesPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "grain/clsCtaCteKg.h"
#include <QStringList>
#include <cstdio>

void crearEspecie(int especieId, const QString& nombre) {
    crearFila(QStringLiteral("ONCCAEspecies"), QStringLiteral("ONCCAEspecieId"),
              {{QStringLiteral("ONCCAEspecieId"), especieId}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearCartaPorte(const CartaPortePrueba& c) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(QStringLiteral("CartasPorte"), QStringLiteral("CartaPorteId"), m);
}

namespace {

qint64 AltaCerealesPrueba(const QString& tabla, const QString& clave, const QMap<QString, QVariant>& columnas,
                          const QMap<QString, QVariant>& fijas = {}) {
    QMap<QString, QVariant> m = fijas;
    for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(tabla, clave, m);
}

qint64 OrigenPrueba(const QString& tabla, const QString& clave, int especie, const QString& cosecha,
                    const QMap<QString, QVariant>& otras = {}) {
    QMap<QString, QVariant> m = otras;
    m.insert(QStringLiteral("OnccaEspecieId"), especie);
    m.insert(QStringLiteral("Cosecha"), cosecha);
    return crearFila(tabla, clave, m);
}

} // namespace

void crearTipoMovimiento(int id, const QString& nombre) {
    crearFila(QStringLiteral("TiposMovimientos"), QStringLiteral("TipoMovimientoId"),
              {{QStringLiteral("TipoMovimientoId"), id}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearContrato(const ContratoPrueba& c) {
    return AltaCerealesPrueba(QStringLiteral("Contratos"), QStringLiteral("ContratoId"), c.columnas,
                              {{QStringLiteral("Cumplido"), 0}, {QStringLiteral("Recibido"), 0}, {QStringLiteral("Exportacion"), 0}});
}

qint64 crearFijacion(const FijacionPrueba& f) {
    return AltaCerealesPrueba(QStringLiteral("Fijaciones"), QStringLiteral("FijacionId"), f.columnas);
}

qint64 crearComprobanteCorredor(const ComprobanteCorredorPrueba& c) {
    return AltaCerealesPrueba(QStringLiteral("ComprobantesCorredor"), QStringLiteral("ComprobanteCorredorId"), c.columnas);
}

qint64 crearMovimientoKg(const MovimientoKgPrueba& m) {
    return AltaCerealesPrueba(QStringLiteral("CtaCteKg"), QStringLiteral("CtaCteKgId"), m.columnas,
                              {{QStringLiteral("confirmado"), 0}, {QStringLiteral("borrado"), 0}});
}

qint64 crearCertificadoDeposito(int especie, const QString& cosecha, qint64 depositante) {
    return OrigenPrueba(QStringLiteral("CertificadosDeposito"), QStringLiteral("CertificadoDepositoId"), especie, cosecha,
                        {{QStringLiteral("DepositanteId"), depositante}});
}

qint64 crearRT(int especie, const QString& cosecha, qint64 depositante, qint64 receptor, bool retira) {
    return OrigenPrueba(QStringLiteral("RT"), QStringLiteral("RTId"), especie, cosecha,
                        {{QStringLiteral("DepositanteId"), depositante}, {QStringLiteral("ReceptorId"), receptor},
                         {QStringLiteral("Retira"), retira ? 1 : 0}});
}

qint64 crearBoleto(int especie, const QString& cosecha, qint64 productor) {
    return OrigenPrueba(QStringLiteral("Boletos"), QStringLiteral("BoletoId"), especie, cosecha,
                        {{QStringLiteral("ProductorId"), productor}, {QStringLiteral("BOLETOESTADOID"), 1}});
}

qint64 crearTransfCta(int especie, const QString& cosecha) {
    return OrigenPrueba(QStringLiteral("TransfCtas"), QStringLiteral("TransfCtaId"), especie, cosecha);
}

qint64 crearMovimientoProductor(const MovimientoProductorPrueba& m) {
    return AltaCerealesPrueba(QStringLiteral("CtaCteProductores"), QStringLiteral("CtaCteProductorId"), m.columnas,
                              {{QStringLiteral("borrado"), 0}});
}

void crearMovimientoSubCuenta(qint64 productor, qint64 subCuenta, int clase, qint64 origen, const QDate& fecha,
                              const QVariant& debe, const QVariant& haber) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CtaCteSubCta (Clienteid, SubCtaId, TipoMovimientoId, Fecha, Debe, Haber, "
                                                  "IdTablaOrigen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                   {productor, subCuenta == 0 ? QVariant() : QVariant(subCuenta), clase,
                                    QDateTime(fecha, QTime(0, 0)), debe, haber, origen});
}

int HijoCereales(const QStringList& a) {
    const int veces = a.value(3).toInt();
    const qint64 contrato = a.value(4).toLongLong();
    for (int i = 1; i <= veces; ++i) {
        basConexiones::Transaccion t;
        const qint64 id = clsCtaCteKg().GrabarEntrega({contrato, QDate(2024, 3, 1), 1, i, Importe(1000 * i), 0});
        t.Commit();
        std::printf("k %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
    return 0;
}

