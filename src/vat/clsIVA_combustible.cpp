// Las exportaciones mensuales de combustible: las ventas de la estación de servicio (registros "A4",
// de los renglones de las facturas de venta) y las compras de combustible del libro de IVA
// (registros "C"). Las dos escriben el mismo archivo del mes en la carpeta del programa ("marzo2024.TXT"),
// con los campos separados por ";", en la página 1252 y con CR LF. Un registro al que le falta un
// dato sale como renglón vacío. El archivo nuevo reemplaza al anterior solo al terminar: una falla
// deja el anterior como estaba.
//
// Opciones de la instalación (valores; vacíos: los de la instalación por omisión):
//   OpcionEstacionArticuloUnico   nombre, cuit, domicilio de la estación; articulos "987654710",
//                                 puntos (vacío: todos), productos "5" (código del producto de
//                                 todo artículo). Un comprador sin nombre, CUIT, calle o provincia
//                                 da un renglón vacío.
//   OpcionEstacionMultiproducto   los mismos datos; articulos "1,3,4,7", puntos "5,10,16",
//                                 productos "1=2,3=5,4=3,7=5". CUIT, calle y provincia del
//                                 comprador vacíos se escriben vacíos; sin nombre, renglón vacío.
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/ArchivoFijo.h"
#include "vat/clsIVA.h"
#include <QMap>
#include <optional>

using basConexiones::GetRs;

namespace {

const QString OpcionArticuloUnicoComb = QStringLiteral("OpcionEstacionArticuloUnico");
const QString OpcionMultiproductoComb = QStringLiteral("OpcionEstacionMultiproducto");

/// Lo que define la exportación de la estación en la instalación.
struct EstacionComb {
    bool multiproducto = false;
    QString nombre, cuit, domicilio;
    QList<qint64> articulos, puntos;     // puntos vacío: todos
    QMap<qint64, QString> productos;     // artículo -> código; clave 0: todo artículo
};

QList<qint64> ListaComb(const QString& texto, const QString& omision) {
    const QString lista = texto.trimmed().isEmpty() ? omision : texto;
    return basListaIds::Leer(lista, QStringLiteral("Valor inválido en la opción de la estación: %1").arg(lista.trimmed()));
}

std::optional<EstacionComb> LeerEstacionComb() {
    EstacionComb e;
    QString opcion;
    if (Opcion(OpcionArticuloUnicoComb)) {
        opcion = OpcionArticuloUnicoComb;
    } else if (Opcion(OpcionMultiproductoComb)) {
        opcion = OpcionMultiproductoComb;
        e.multiproducto = true;
    } else {
        return std::nullopt;
    }
    e.nombre = ValorOpcion(opcion, QStringLiteral("nombre"));
    e.cuit = ValorOpcion(opcion, QStringLiteral("cuit"));
    e.domicilio = ValorOpcion(opcion, QStringLiteral("domicilio"));
    e.articulos = ListaComb(ValorOpcion(opcion, QStringLiteral("articulos")), e.multiproducto ? QStringLiteral("1,3,4,7") : QStringLiteral("987654710"));
    e.puntos = ListaComb(ValorOpcion(opcion, QStringLiteral("puntos")), e.multiproducto ? QStringLiteral("5,10,16") : QString());
    QString productos = ValorOpcion(opcion, QStringLiteral("productos"));
    if (productos.trimmed().isEmpty()) productos = e.multiproducto ? QStringLiteral("1=2,3=5,4=3,7=5") : QStringLiteral("5");
    for (const QString& p : productos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = p.split(QLatin1Char('='));
        if (kv.size() == 1) e.productos.insert(0, kv[0].trimmed());
        else e.productos.insert(ListaComb(kv[0], QString()).value(0), kv[1].trimmed());
    }
    return e;
}

/// Texto de una columna; nullopt si está vacía (el registro sale como renglón vacío).
std::optional<QString> TextoComb(const Recordset& rs, const QString& col) {
    const QVariant v = rs.Valor(col);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    return v.toString().trimmed();
}

QString FechaComb(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

QString ProvinciaComb(qint64 p) { return p <= 9 ? QStringLiteral("0%1").arg(p) : QString::number(p); }

/// Un precio con coma decimal, sin ceros de más ("850,5").
QString PrecioComb(const Importe& v) { return Formato::Texto(QVariant::fromValue(v)).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString EnteroComb(const Importe& v) { return QString::number(v.Redondear(0).Diezmilesimos() / Importe::Escala); }

QString CerosComb(qint64 n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')); }

/// El código del comprobante por clase y letra: FC A 001, FC B 006, NC A 003, NC B 008.
std::optional<QString> CodigoComb(const QString& tipo, const QString& letra) {
    const QString t = tipo.trimmed().toUpper(), l = letra.trimmed().toUpper();
    if (t == QLatin1String("FC") && l == QLatin1String("A")) return QStringLiteral("001");
    if (t == QLatin1String("FC") && l == QLatin1String("B")) return QStringLiteral("006");
    if (t == QLatin1String("NC") && l == QLatin1String("A")) return QStringLiteral("003");
    if (t == QLatin1String("NC") && l == QLatin1String("B")) return QStringLiteral("008");
    return std::nullopt;
}

/// El archivo del mes en la carpeta del programa: el nombre del mes en minúsculas y el año.
QString ArchivoComb(const QDate& desde) {
    static const char* meses[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                                  "noviembre", "diciembre"};
    return basGeneral::AppPath() + QLatin1Char('/') + QString::fromLatin1(meses[desde.month() - 1]) + QString::number(desde.year()) +
           QStringLiteral(".TXT");
}

/// Escribe los renglones en el archivo del mes (todos o ninguno) y avisa.
void GrabarComb(const QDate& desde, const QStringList& renglones) {
    try {
        ArchivoFijo::Exportacion exp;
        const int a = exp.Archivo(ArchivoComb(desde));
        for (const QString& r : renglones) exp.Escribir(a, r);
        exp.Confirmar();
    } catch (const ArchivoFijo::Error& e) {
        throw ErrorErp::Negocio(e.Mensaje());
    }
    Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
}

} // namespace

QString clsIVA::ArchivoCombustible(const QDate& dteDesde) { return ArchivoComb(dteDesde); }

void clsIVA::ExportarCombustibleEstacion(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const std::optional<EstacionComb> est = LeerEstacionComb();
        if (!est) {
            Dialogos::Mensaje(QStringLiteral("La exportación de la estación no está configurada"), Dialogos::Exclamacion);
            return;
        }
        basConexiones::Valores valores{QDateTime(dteDesde, QTime(0, 0)), QDateTime(dtehasta.addDays(1), QTime(0, 0))};
        QString sql = QStringLiteral("SELECT d.tipooo_d, d.letraa_d, d.sucurs_d, d.numero_d, d.fecemi_d, d.codart_d, d.cantid_d, d.precde_d, "
                                     "c.Nombre, c.CUIT, c.Calle, c.Nro, c.AFIPProvinciaId FROM DetFac d INNER JOIN Clientes c ON "
                                     "c.ClienteId = d.codcli_d WHERE d.fecemi_d >= ? AND d.fecemi_d < ? AND d.tipooo_d IN ('FC', 'NC') "
                                     "AND UPPER(COALESCE(d.estado_d, '')) <> 'B' AND COALESCE(d.precde_d, 0) <> 0");
        const basListaIds::Condicion articulos = basListaIds::En(QStringLiteral("d.codart_d"), est->articulos);
        sql += QStringLiteral(" AND ") + articulos.sql;
        valores += articulos.valores;
        if (!est->puntos.isEmpty()) {
            const basListaIds::Condicion puntos = basListaIds::En(QStringLiteral("d.sucurs_d"), est->puntos);
            sql += QStringLiteral(" AND ") + puntos.sql;
            valores += puntos.valores;
        }
        sql += QStringLiteral(" ORDER BY d.fecemi_d, d.sucurs_d, d.numero_d, d.subnum_d");
        Recordset rs = GetRs(sql, valores);
        QStringList renglones;
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto codigo = CodigoComb(rs.Valor(QStringLiteral("tipooo_d")).toString(), rs.Valor(QStringLiteral("letraa_d")).toString());
            const auto nombre = TextoComb(rs, QStringLiteral("Nombre"));
            auto cuit = TextoComb(rs, QStringLiteral("CUIT"));
            auto calle = TextoComb(rs, QStringLiteral("Calle"));
            const QVariant prov = rs.Valor(QStringLiteral("AFIPProvinciaId"));
            std::optional<QString> provincia = prov.isNull() ? std::nullopt : std::optional<QString>(ProvinciaComb(prov.toLongLong()));
            const QDate fecha = clsIVA::FechaDe(rs.Valor(QStringLiteral("fecemi_d")));
            const qint64 articulo = rs.Valor(QStringLiteral("codart_d")).toLongLong();
            const QString producto = est->productos.value(articulo, est->productos.value(0));
            if (est->multiproducto) {
                if (!cuit) cuit = QString();
                if (!calle) calle = QString();
                if (!provincia) provincia = QString();
            }
            if (!codigo || !nombre || !cuit || !calle || !provincia || !fecha.isValid() || producto.isEmpty() ||
                rs.Valor(QStringLiteral("cantid_d")).isNull()) {
                renglones << QString();
                continue;
            }
            const qint64 suc = rs.Valor(QStringLiteral("sucurs_d")).toLongLong(), nro = rs.Valor(QStringLiteral("numero_d")).toLongLong();
            const QVariant puerta = rs.Valor(QStringLiteral("Nro"));
            const QString domicilio = *calle + QLatin1Char(' ') + QString::number(puerta.isNull() ? 0 : puerta.toLongLong());
            QStringList f{QStringLiteral("A4"), *nombre, QString(*cuit).remove(QLatin1Char('-')), QStringLiteral("6"), est->domicilio,
                          QStringLiteral("03"), *codigo, CerosComb(suc, 7) + CerosComb(nro, 8), FechaComb(fecha), domicilio, *provincia,
                          est->nombre, est->cuit, QStringLiteral("03"), *codigo, CerosComb(suc, 4) + CerosComb(nro, 8), FechaComb(fecha), producto,
                          EnteroComb(Importe::Desde(rs.Valor(QStringLiteral("cantid_d")))),
                          PrecioComb(Importe::Desde(rs.Valor(QStringLiteral("precde_d"))))};
            renglones << f.join(QLatin1Char(';'));
        }
        GrabarComb(dteDesde, renglones);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.ExportarCombustibleEstacion"))
}

void clsIVA::ExportarCombustibleConsumidor(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        Recordset rs = GetRs(QStringLiteral("SELECT IVA.Fecha, IVA.Prefijo, IVA.Nro, IVA.Litros, IVA.PrecioComb, c.Nombre, c.CUIT, "
                                            "c.AFIPProvinciaId, t.AfipComprobanteId FROM IVA INNER JOIN Clientes c ON c.ClienteId = "
                                            "IVA.ClienteId INNER JOIN TiposComprobantes t ON t.TipoComprobanteId = IVA.TipoComprobanteId "
                                            "WHERE IVA.Fecha >= ? AND IVA.Fecha < ? AND COALESCE(IVA.PrecioComb, 0) <> 0 "
                                            "ORDER BY IVA.Fecha, IVA.IvaId"),
                             {QDateTime(dteDesde, QTime(0, 0)), QDateTime(dtehasta.addDays(1), QTime(0, 0))});
        QStringList renglones;
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto nombre = TextoComb(rs, QStringLiteral("Nombre"));
            const auto cuit = TextoComb(rs, QStringLiteral("CUIT"));
            const QVariant prov = rs.Valor(QStringLiteral("AFIPProvinciaId"));
            const QDate fecha = clsIVA::FechaDe(rs.Valor(QStringLiteral("Fecha")));
            const QVariant pre = rs.Valor(QStringLiteral("Prefijo")), nro = rs.Valor(QStringLiteral("Nro")),
                           litros = rs.Valor(QStringLiteral("Litros"));
            if (!nombre || !cuit || prov.isNull() || !fecha.isValid() || pre.isNull() || nro.isNull() || litros.isNull()) {
                renglones << QString();
                continue;
            }
            QString codigo = QStringLiteral("001");
            switch (rs.Valor(QStringLiteral("AfipComprobanteId")).toInt()) {
            case 6: codigo = QStringLiteral("006"); break;
            case 3: codigo = QStringLiteral("003"); break;
            case 8: codigo = QStringLiteral("008"); break;
            default: break;
            }
            const QString sinGuiones = QString(*cuit).remove(QLatin1Char('-'));
            QStringList f{QStringLiteral("C"), *nombre, sinGuiones, QStringLiteral("3"), codigo,
                          CerosComb(pre.toLongLong(), 7) + CerosComb(nro.toLongLong(), 8), FechaComb(fecha), *nombre + QLatin1Char(' ') + sinGuiones,
                          ProvinciaComb(prov.toLongLong()), EnteroComb(Importe::Desde(litros)),
                          PrecioComb(Importe::Desde(rs.Valor(QStringLiteral("PrecioComb"))))};
            renglones << f.join(QLatin1Char(';'));
        }
        GrabarComb(dteDesde, renglones);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.ExportarCombustibleConsumidor"))
}
