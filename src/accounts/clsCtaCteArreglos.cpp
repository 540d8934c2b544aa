// clsCtaCte: la corrección manual de las filas de un asiento (diario, cuenta corriente, IVA y
// reparto de fábrica): la carga en grillas crudas y su grabación en una transacción.
#include "accounts/clsCtaCte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/clsContabilidad.h"
#include <QHash>
#include <QSet>
#include <optional>

using basConexiones::GetRs;
using basConexiones::GetRsT;

ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("InstArreglosCorredor"), QStringLiteral("OpcionComprobantesCorredor")});
}

namespace {

const QString CierreArreglo = QStringLiteral("No se puede ingresar este movimiento a un ejercicio ya cerrado");
const QString CierreIvaArreglo = QStringLiteral("No se puede modificar este movimiento porque la fecha de cierre de iva es superior");

// Una fecha de parámetro vacía no deja nada afuera.
QDate ParametroFechaArreglo(const QString& campo) {
    const QDate d = clsContabilidad::FechaParametro(campo);
    return d.isValid() ? d : QDate(1900, 1, 1);
}

QDate CierreBalanceArreglo() { return ParametroFechaArreglo(QStringLiteral("FCierreBalance")); }

// Ventana de fechas de un asiento elegido por número: lo posterior a este día.
QDate LimiteArreglo(int actual) {
    if (actual == 1) return ParametroFechaArreglo(QStringLiteral("FIniBalance")).addDays(-1);
    return CierreBalanceArreglo();
}

bool FabricaArreglo() { return Opcion(QStringLiteral("InstAsientosFabrica")); }

// Una consulta con sus valores.
struct ConsultaArreglo {
    QString sql;
    QVariantList valores;
};

// Lo que lee y graba cada tabla: su clave, la fecha de su ventana (la de un asiento por número y
// la de un comprobante de caja; vacía: sin fecha propia), las columnas de fecha que no pueden ir a
// un período cerrado y si también cuenta el cierre del IVA.
struct TablaArreglo {
    QString tabla;
    QString clave;
    QString fechaNro;
    QString fechaCaja;
    QStringList fechas;
    bool iva = false;
};
const TablaArreglo AsientosArreglo{QStringLiteral("Asientos"), QStringLiteral("AsientoId"), QStringLiteral("Fecha"),
                                   QStringLiteral("Fecha"), {QStringLiteral("FECHA")}, false};
const TablaArreglo CtaCteArreglo{QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), QStringLiteral("Fecha"),
                                 QStringLiteral("Fecha"), {QStringLiteral("FECHA"), QStringLiteral("FCARGA")}, false};
const TablaArreglo IvaArreglo{QStringLiteral("IVA"), QStringLiteral("IvaId"), QStringLiteral("DDJJ"),
                              QStringLiteral("FCarga"), {QStringLiteral("DDJJ"), QStringLiteral("FCARGA")}, true};
const TablaArreglo FabricaTablaArreglo{QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"), QString(),
                                       QString(), {}, false};

// ---- selecciones: las filas que graba cada grabación (la carga usa las mismas para saber cuáles
// de las que muestra no se van a grabar)

ConsultaArreglo SeleccionNroArreglo(const TablaArreglo& t, qint64 nro, const QDate& limite) {
    if (t.fechaNro.isEmpty())
        return {QStringLiteral("SELECT * FROM %1 WHERE NroAsiento = ? AND AsientoId IN "
                               "(SELECT AsientoId FROM Asientos WHERE NroAsiento = ? AND Fecha > ?) ORDER BY %2")
                    .arg(t.tabla, t.clave),
                {nro, nro, limite}};
    return {QStringLiteral("SELECT * FROM %1 WHERE NroAsiento = ? AND %2 > ? ORDER BY %3").arg(t.tabla, t.fechaNro, t.clave),
            {nro, limite}};
}

ConsultaArreglo SeleccionCajaArreglo(const TablaArreglo& t, qint64 nro, const QList<qint64>& ids) {
    const basListaIds::Condicion en = basListaIds::En(t.clave, ids);
    QVariantList valores{nro};
    valores += en.valores;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE NroAsiento = ? AND %2").arg(t.tabla, en.sql);
    if (!t.fechaCaja.isEmpty()) {
        sql += QStringLiteral(" AND %1 >= ?").arg(t.fechaCaja);
        valores << CierreBalanceArreglo();
    }
    return {sql + QStringLiteral(" ORDER BY ") + t.clave, valores};
}

// ---- celdas

// El texto de un valor en la grilla: los números con los decimales de su columna y la coma de
// miles, los lógicos 1/0, lo demás como lo muestra el programa.
QString TextoCeldaArreglo(const InfoCampo& c, const QVariant& v) {
    if (v.isNull()) return QString();
    if (c.Type == Ado::adBoolean) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (basFunciones::detalle::EsImporte(c) || c.Type == Ado::adDouble || c.Type == Ado::adSingle) {
        const int escala = (c.Type == Ado::adNumeric || c.Type == Ado::adDecimal) ? qBound(0, c.NumericScale, 4) : 4;
        return Formato::Numero(Importe::Desde(v), escala, true);
    }
    return Formato::Texto(v);
}

// Las filas de una consulta como grilla: los nombres de las columnas y los textos.
GrillaArreglo GrillaDeFilasArreglo(Recordset rs, const QMap<int, int>& anchos) {
    GrillaArreglo g;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const InfoCampo c = rs.Info(i);
        g.titulos << c.Name;
        // Las columnas de cifras con decimales, con los de su columna (las enteras son ids y números).
        const QString tipo = basFunciones::detalle::TipoDeCifra(c);
        if (!tipo.isEmpty()) g.tipos[i] = tipo;
    }
    g.anchos = anchos;
    if (rs.RecordCount() == 0) return g;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        GrillaArreglo::Fila f;
        for (int i = 0; i < rs.FieldCount(); ++i) f.celdas << TextoCeldaArreglo(rs.Info(i), rs.Valor(i));
        g.filas.push_back(f);
    }
    return g;
}

QList<qint64> IdsArreglo(Recordset rs, const QString& columna) {
    QList<qint64> ids;
    if (rs.RecordCount() == 0) return ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant v = rs.Valor(columna);
        if (!v.isNull() && v.toLongLong() != 0 && !ids.contains(v.toLongLong())) ids << v.toLongLong();
    }
    return ids;
}

// Carga una grilla y marca de solo lectura las filas que su grabación no va a escribir (las que no
// están en la selección `guardables`).
GrillaArreglo CargarGrillaArreglo(const ConsultaArreglo& muestra, const ConsultaArreglo& guardables, const TablaArreglo& t,
                                  const QMap<int, int>& anchos) {
    GrillaArreglo g = GrillaDeFilasArreglo(GetRs(muestra.sql, muestra.valores), anchos);
    if (g.filas.empty() || (muestra.sql == guardables.sql && muestra.valores == guardables.valores)) return g;
    const QList<qint64> l = IdsArreglo(GetRs(guardables.sql, guardables.valores), t.clave);
    const QSet<qint64> escribibles(l.begin(), l.end());
    for (GrillaArreglo::Fila& f : g.filas) f.soloLectura = !escribibles.contains(f.celdas.value(0).toLongLong());
    return g;
}

// Anchos de cada grilla: columnas 3 y 4 del diario a 2000; ids de las demás y códigos de la
// fábrica, ocultos.
QMap<int, int> AnchosArreglo(const TablaArreglo& t) {
    if (t.tabla == AsientosArreglo.tabla) return {{3, 2000}, {4, 2000}};
    if (t.tabla == FabricaTablaArreglo.tabla) return {{0, 0}, {5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 0}, {15, 0}};
    return {{0, 0}};
}

QString TextoRechazoArreglo(const QString& texto, const QString& columna, const QString& tabla) {
    return QStringLiteral("El valor \"%1\" no sirve para la columna %2 de %3.").arg(texto, columna, tabla);
}

// El valor de una celda para su columna (el texto ya sin blancos a los costados). Lo que la
// columna no admite es un mensaje de negocio.
QVariant ValorDeCeldaArreglo(const InfoCampo& c, const QString& texto, const QString& tabla) {
    auto rechazo = [&] { return ErrorErp::Negocio(TextoRechazoArreglo(texto, c.Name, tabla), tabla); };
    if (Ado::EsTexto(c.Type)) {
        if (c.DefinedSize > 0 && texto.size() > c.DefinedSize)
            throw ErrorErp::Negocio(QStringLiteral("El texto \"%1\" es más largo que la columna %2 de %3 (%4 letras).")
                                        .arg(texto, c.Name, tabla)
                                        .arg(c.DefinedSize),
                                    tabla);
        return texto;
    }
    if (c.Type == Ado::adBoolean) {
        const QString t = texto.toUpper();
        if (t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("TRUE") || t == QLatin1String("VERDADERO") ||
            t == QLatin1String("SI") || t == QStringLiteral("SÍ"))
            return true;
        if (t == QLatin1String("0") || t == QLatin1String("FALSE") || t == QLatin1String("FALSO") || t == QLatin1String("NO"))
            return false;
        throw rechazo();
    }
    if (Ado::EsFecha(c.Type)) {
        bool ok = false;
        const QDate dia = Formato::LeerFecha(texto, &ok);
        if (ok) return QDateTime(dia, QTime(0, 0));
        const QDateTime momento = Formato::LeerFechaHora(texto, &ok);
        if (ok) return momento;
        throw rechazo();
    }
    if (Ado::EsNumero(c.Type)) {
        bool ok = false;
        const Importe n = Formato::LeerNumero(texto, &ok);
        if (!ok) throw rechazo();
        const bool entero = c.Type == Ado::adInteger || c.Type == Ado::adSmallInt || c.Type == Ado::adTinyInt ||
                            c.Type == Ado::adBigInt;
        if (entero) {
            if (n.Redondear(0) != n) throw rechazo();
            const qint64 v = n.Diezmilesimos() / Importe::Escala;
            const qint64 tope = c.Type == Ado::adSmallInt ? 32767 : c.Type == Ado::adTinyInt ? 255 : c.Type == Ado::adInteger ? 2147483647 : 0;
            if (tope != 0 && (v > tope || v < (c.Type == Ado::adTinyInt ? 0 : -tope - 1))) throw rechazo();
            return qlonglong(v);
        }
        const int escala = (c.Type == Ado::adNumeric || c.Type == Ado::adDecimal) && c.NumericScale > 0 ? qBound(0, c.NumericScale, 4) : 4;
        return QVariant::fromValue(n.Redondear(escala));
    }
    throw rechazo();
}

bool MismoValorArreglo(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    if (a.metaType() == QMetaType::fromType<Importe>() || b.metaType() == QMetaType::fromType<Importe>())
        return Importe::Desde(a) == Importe::Desde(b);
    if (a.metaType().id() == QMetaType::QDateTime || b.metaType().id() == QMetaType::QDateTime ||
        a.metaType().id() == QMetaType::QDate || b.metaType().id() == QMetaType::QDate)
        return a.toDateTime() == b.toDateTime();
    // Un texto guardado con blancos a los costados se muestra igual: no cuenta como cambiado.
    if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString)
        return a.toString().trimmed() == b.toString().trimmed();
    if (a.metaType().id() == QMetaType::Bool || b.metaType().id() == QMetaType::Bool) return a.toBool() == b.toBool();
    return a.toLongLong() == b.toLongLong();
}

// El id de una fila de la grilla (0 = fila nueva).
qint64 ClaveDeFilaArreglo(const GrillaArreglo::Fila& f, const TablaArreglo& t) {
    const QString texto = f.celdas.value(0).trimmed();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const Importe n = Formato::LeerNumero(texto, &ok);
    if (!ok || n.Redondear(0) != n)
        throw ErrorErp::Negocio(QStringLiteral("El id \"%1\" de %2 no es un número.").arg(texto, t.tabla), t.tabla);
    return n.Diezmilesimos() / Importe::Escala;
}

// Graba una grilla sobre las filas guardadas de su selección (un recordset editable de la
// transacción), en memoria: cambios, altas y bajas. Devuelve los ids guardados que quedan.
QSet<qint64> EscribirGrillaArreglo(Recordset& rs, const GrillaArreglo& g, const TablaArreglo& t) {
    QSet<qint64> quedan;
    if (g.SinColumnas()) {
        if (rs.RecordCount() > 0)
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) quedan.insert(rs.Valor(t.clave).toLongLong());
        return quedan;
    }
    // Cada título tiene que ser una columna de la tabla; la primera, su id.
    if (g.titulos.value(0).compare(t.clave, Qt::CaseInsensitive) != 0)
        throw ErrorErp::Negocio(QStringLiteral("La primera columna de la grilla de %1 tiene que ser %2.").arg(t.tabla, t.clave), t.tabla);
    std::vector<int> campos(size_t(g.titulos.size()), -1);
    for (int c = 1; c < g.titulos.size(); ++c) {
        const int i = rs.Indice(g.titulos[c].trimmed());
        if (i < 0)
            throw ErrorErp::Negocio(QStringLiteral("La columna \"%1\" no es de la tabla %2.").arg(g.titulos[c], t.tabla), t.tabla);
        const InfoCampo& info = rs.Info(i);
        if (!info.Identidad && info.Name.compare(t.clave, Qt::CaseInsensitive) != 0) campos[size_t(c)] = i;
    }
    const QDate cierre = CierreBalanceArreglo();
    const QDate cierreIva = clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));

    QHash<qint64, Recordset::Marcador> guardadas;
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) guardadas.insert(rs.Valor(t.clave).toLongLong(), rs.Bookmark());

    QSet<qint64> nombradas;
    for (const GrillaArreglo::Fila& f : g.filas) {
        const qint64 clave = ClaveDeFilaArreglo(f, t);
        if (clave != 0) nombradas.insert(clave);
        if (f.soloLectura) continue;
        const bool alta = clave == 0;
        if (alta) {
            // Una fila agregada sin ningún dato no es un alta.
            bool algo = false;
            for (int c = 1; c < g.titulos.size() && !algo; ++c) algo = !f.celdas.value(c).trimmed().isEmpty();
            if (!algo) continue;
            rs.AddNew();
        } else if (guardadas.contains(clave)) {
            rs.SetBookmark(guardadas.value(clave));
        } else {
            continue;   // un id que no está en la selección no se graba
        }
        for (int c = 1; c < g.titulos.size(); ++c) {
            const QString texto = f.celdas.value(c).trimmed();
            const int i = campos[size_t(c)];
            if (texto.isEmpty() || i < 0) continue;
            const InfoCampo& info = rs.Info(i);
            const QVariant valor = ValorDeCeldaArreglo(info, texto, t.tabla);
            if (!alta && MismoValorArreglo(valor, rs.Valor(i))) continue;
            if (t.fechas.contains(info.Name.toUpper())) {
                const QDate dia = valor.toDateTime().date();
                if (dia <= cierre) throw ErrorErp::Negocio(CierreArreglo, info.Name);
                if (t.iva && cierreIva.isValid() && dia < cierreIva) throw ErrorErp::Negocio(CierreIvaArreglo, info.Name);
            }
            rs.Fields(i).SetValue(valor);
        }
    }
    // Las guardadas que ninguna fila nombra se borran.
    for (auto it = guardadas.cbegin(); it != guardadas.cend(); ++it) {
        if (nombradas.contains(it.key())) {
            quedan.insert(it.key());
            continue;
        }
        rs.SetBookmark(it.value());
        rs.Delete();
    }
    return quedan;
}

// Las filas que quedan (sin las borradas), en orden.
template <typename F>
void PorFilaQuedaArreglo(Recordset& rs, F f) {
    if (rs.RecordCount() == 0) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (rs.EstadoFila() != Recordset::Estado::Borrada) f();
}

Importe ImporteArreglo(const QVariant& v) { return v.isNull() ? Importe() : Importe::Desde(v); }

ErrorErp NoBalanceaArreglo() { return ErrorErp::Negocio(QStringLiteral("El asiento no balancea"), QStringLiteral("Asientos")); }

// Los renglones que quedan con el número del asiento tienen que cuadrar: Debe - Haber, a centavos,
// en 0. Devuelve los otros números que llevan renglones de la grilla (un renglón que pasó a otro
// asiento o se agregó con otro número): esos asientos se controlan en la base, con el renglón ya
// escrito (ControlarOtrosAsientosArreglo).
QSet<qint64> ControlarBalanceArreglo(Recordset& rs, qint64 nro) {
    Importe saldo;
    QSet<qint64> otros;
    PorFilaQuedaArreglo(rs, [&] {
        const QVariant n = rs.Valor(QStringLiteral("NroAsiento"));
        if (n.isNull()) throw ErrorErp::Negocio(QStringLiteral("Un renglón del diario no tiene número de asiento"), QStringLiteral("Asientos"));
        if (n.toLongLong() != nro) {
            otros.insert(n.toLongLong());
            return;
        }
        saldo += ImporteArreglo(rs.Valor(QStringLiteral("Debe"))) - ImporteArreglo(rs.Valor(QStringLiteral("Haber")));
    });
    if (!saldo.Centavos().EsCero()) throw NoBalanceaArreglo();
    return otros;
}

// Cada asiento que recibió un renglón de la grilla sigue cuadrando entre sus renglones del
// ejercicio abierto.
void ControlarOtrosAsientosArreglo(const QSet<qint64>& otros) {
    for (const qint64 n : otros) {
        Recordset r = GetRsT(QStringLiteral("SELECT SUM(COALESCE(Debe, 0) - COALESCE(Haber, 0)) FROM Asientos WHERE NroAsiento = ? AND Fecha > ?"),
                             {n, CierreBalanceArreglo()});
        if (!ImporteArreglo(r.Valor(0)).Centavos().EsCero()) throw NoBalanceaArreglo();
    }
}

// Escribe en la columna el valor del renglón del diario cuando es distinto (vacío cuenta como 0).
void CopiarSiDifiereArreglo(Recordset& destino, const QString& columna, const QVariant& valor) {
    if (ImporteArreglo(destino.Valor(columna)) == ImporteArreglo(valor)) return;
    destino.Fields(columna).SetValue(valor.isNull() ? QVariant(0) : valor);
}

// Un renglón del diario que queda, con lo que su renglón de tesorería copia.
struct RenglonDiarioArreglo {
    qint64 asientoId = 0;
    QMap<QString, QVariant> valores;
};

const QStringList ColumnasTesoreriaNroArreglo{QStringLiteral("CuentaContableId"), QStringLiteral("Debe"), QStringLiteral("Haber"),
                                              QStringLiteral("ClienteId")};
const QStringList ColumnasTesoreriaCajaArreglo{QStringLiteral("CuentaContableId"), QStringLiteral("Debe"), QStringLiteral("Haber"),
                                               QStringLiteral("DebeEsp"), QStringLiteral("HaberEsp"), QStringLiteral("ClienteId")};

std::vector<RenglonDiarioArreglo> RenglonesQuedanArreglo(Recordset& rs) {
    std::vector<RenglonDiarioArreglo> r;
    PorFilaQuedaArreglo(rs, [&] {
        RenglonDiarioArreglo d;
        d.asientoId = rs.Valor(QStringLiteral("AsientoId")).toLongLong();
        for (const QString& c : ColumnasTesoreriaCajaArreglo) d.valores.insert(c, rs.Valor(c));
        d.valores.insert(QStringLiteral("NroAsiento"), rs.Valor(QStringLiteral("NroAsiento")));
        d.valores.insert(QStringLiteral("Fecha"), rs.Valor(QStringLiteral("Fecha")));
        r.push_back(d);
    });
    return r;
}

// Lee (en la transacción) las filas de `tabla` cuya columna está en la lista, de a tandas, y corre
// `f` sobre cada tanda antes de enviarla.
template <typename F>
void PorTandasArreglo(const QString& tabla, const QString& columna, const QList<qint64>& ids, F f) {
    constexpr int tanda = 500;
    for (qsizetype desde = 0; desde < ids.size(); desde += tanda) {
        const basListaIds::Condicion en = basListaIds::En(columna, ids.mid(desde, tanda));
        Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY 1").arg(tabla, en.sql), en.valores);
        f(rs);
        rs.UpdateBatch();
    }
}

// Los renglones de tesorería de los renglones del diario siguen a su renglón: cuenta, importes
// (y kilos) y parte. Con `agregar`, un renglón sin renglón de tesorería recibe uno del comprobante.
void SeguirTesoreriaArreglo(const std::vector<RenglonDiarioArreglo>& renglones, const QStringList& columnas,
                            qint64 movCajaId, bool agregar) {
    QList<qint64> ids;
    QHash<qint64, const RenglonDiarioArreglo*> porId;
    for (const auto& r : renglones) {
        if (r.asientoId == 0) continue;
        ids << r.asientoId;
        porId.insert(r.asientoId, &r);
    }
    QSet<qint64> conTesoreria;
    PorTandasArreglo(QStringLiteral("MovCajaDetalle"), QStringLiteral("AsientoId"), ids, [&](Recordset& rs) {
        if (rs.RecordCount() == 0) return;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const qint64 id = rs.Valor(QStringLiteral("AsientoId")).toLongLong();
            conTesoreria.insert(id);
            const RenglonDiarioArreglo* r = porId.value(id);
            for (const QString& c : columnas) CopiarSiDifiereArreglo(rs, c, r->valores.value(c));
        }
    });
    if (!agregar) return;
    Recordset nuevos = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
    for (size_t i = 0; i < renglones.size(); ++i) {
        const RenglonDiarioArreglo& r = renglones[i];
        if (conTesoreria.contains(r.asientoId)) continue;
        nuevos.AddNew();
        nuevos.Fields(QStringLiteral("MovCajaId")).SetValue(movCajaId);
        nuevos.Fields(QStringLiteral("Nro")).SetValue(qlonglong(i + 1));
        nuevos.Fields(QStringLiteral("AsientoId")).SetValue(r.asientoId);
        for (const QString& c : columnas) {
            const QVariant v = r.valores.value(c);
            nuevos.Fields(c).SetValue(v.isNull() ? QVariant(0) : v);
        }
    }
    nuevos.UpdateBatch();
}

// El comprobante de corretaje de un asiento 88 (mismo asiento y día del primer renglón) sigue a
// los renglones en su orden: cuenta, importes y kilos; los renglones que sobran agregan líneas.
void SeguirCorredorArreglo(const std::vector<RenglonDiarioArreglo>& renglones) {
    if (renglones.empty()) return;
    const RenglonDiarioArreglo& primero = renglones.front();
    const qint64 nro = primero.valores.value(QStringLiteral("NroAsiento")).toLongLong();
    if (!QString::number(nro).startsWith(QLatin1String("88"))) return;
    const QDate dia = clsContabilidad::FechaDe(primero.valores.value(QStringLiteral("Fecha")));
    if (!dia.isValid()) return;
    Recordset lineas = GetRsT(QStringLiteral("SELECT * FROM ComprobantesAsiento WHERE ComprobanteCorredorId IN "
                                             "(SELECT ComprobanteCorredorId FROM ComprobantesCorredor WHERE NroAsiento = ? "
                                             "AND Fecha >= ? AND Fecha < ?) ORDER BY ComprobanteAsientoId"),
                              {nro, dia, dia.addDays(1)});
    if (lineas.RecordCount() == 0) return;
    auto kilos = [](const RenglonDiarioArreglo& r) -> std::optional<Importe> {
        const Importe d = ImporteArreglo(r.valores.value(QStringLiteral("DebeEsp")));
        const Importe h = ImporteArreglo(r.valores.value(QStringLiteral("HaberEsp")));
        if (d.EsCero() && h.EsCero()) return std::nullopt;
        return d.EsCero() ? h : d;
    };
    size_t i = 0;
    qint64 comprobante = 0, ultimoNro = 0;
    for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext()) {
        comprobante = lineas.Valor(QStringLiteral("ComprobanteCorredorId")).toLongLong();
        ultimoNro = std::max(ultimoNro, lineas.Valor(QStringLiteral("Nro")).toLongLong());
        if (i >= renglones.size()) continue;
        const RenglonDiarioArreglo& r = renglones[i++];
        for (const char* c : {"CuentaContableId", "Debe", "Haber"})
            CopiarSiDifiereArreglo(lineas, QString::fromLatin1(c), r.valores.value(QString::fromLatin1(c)));
        if (const auto k = kilos(r)) CopiarSiDifiereArreglo(lineas, QStringLiteral("KILOS"), QVariant::fromValue(*k));
    }
    for (; i < renglones.size(); ++i) {
        const RenglonDiarioArreglo& r = renglones[i];
        lineas.AddNew();
        lineas.Fields(QStringLiteral("ComprobanteCorredorId")).SetValue(comprobante);
        lineas.Fields(QStringLiteral("Nro")).SetValue(++ultimoNro);
        lineas.Fields(QStringLiteral("CuentaContableId")).SetValue(r.valores.value(QStringLiteral("CuentaContableId")));
        lineas.Fields(QStringLiteral("Alicuota")).SetValue(QVariant::fromValue(Importe()));
        if (const auto k = kilos(r)) lineas.Fields(QStringLiteral("KILOS")).SetValue(QVariant::fromValue(*k));
        lineas.Fields(QStringLiteral("Debe")).SetValue(r.valores.value(QStringLiteral("Debe")));
        lineas.Fields(QStringLiteral("Haber")).SetValue(r.valores.value(QStringLiteral("Haber")));
    }
    lineas.UpdateBatch();
}

// Graba una grilla sobre su selección y la envía.
void GrabarGrillaArreglo(const ConsultaArreglo& seleccion, const GrillaArreglo& g, const TablaArreglo& t) {
    if (g.SinColumnas()) return;
    Recordset rs = GetRsT(seleccion.sql, seleccion.valores);
    EscribirGrillaArreglo(rs, g, t);
    rs.UpdateBatch();
}

} // namespace

void clsCtaCte::ControlarFechaMovimiento(const QDate& fecha, bool conIva) {
    if (fecha <= CierreBalanceArreglo()) throw ErrorErp::Negocio(CierreArreglo);
    const QDate iva = clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));
    if (conIva && iva.isValid() && fecha < iva) throw ErrorErp::Negocio(CierreIvaArreglo);
}

void clsCtaCte::getRegistrosAsiento(qint64 lngNroASiento, GrillaArreglo& fgr1, GrillaArreglo& fgr2, GrillaArreglo& fgr3,
                                    GrillaArreglo& fgr4, int Actual) {
    try {
        const QDate limite = LimiteArreglo(Actual);
        auto cargar = [&](const TablaArreglo& t) {
            const ConsultaArreglo s = SeleccionNroArreglo(t, lngNroASiento, limite);
            return CargarGrillaArreglo(s, s, t, AnchosArreglo(t));
        };
        fgr1 = cargar(AsientosArreglo);
        fgr2 = cargar(CtaCteArreglo);
        fgr3 = cargar(IvaArreglo);
        fgr4.Vaciar();
        // El reparto de fábrica se muestra siempre desde el cierre de balance; lo que la grabación
        // (por la ventana de `Actual`) no va a escribir queda de solo lectura.
        if (FabricaArreglo())
            fgr4 = CargarGrillaArreglo(SeleccionNroArreglo(FabricaTablaArreglo, lngNroASiento, CierreBalanceArreglo()),
                                       SeleccionNroArreglo(FabricaTablaArreglo, lngNroASiento, limite), FabricaTablaArreglo,
                                       AnchosArreglo(FabricaTablaArreglo));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte.getRegistrosAsiento"))
}

void clsCtaCte::getRegistrosAsientoCaja(qint64 lngNroASiento, qint64 lngMovCajaId, GrillaArreglo& fgr1, GrillaArreglo& fgr2,
                                        GrillaArreglo& fgr3, GrillaArreglo& fgr4) {
    try {
        cajaCargada_ = CargaCaja{};
        cajaCargada_.movCajaId = lngMovCajaId;
        for (GrillaArreglo* g : {&fgr1, &fgr2, &fgr3, &fgr4}) g->Vaciar();
        Recordset comprobante = GetRs(QStringLiteral("SELECT TipoComprobanteId, Prefijo, Nro, AsientoId, Fecha FROM MovCaja "
                                                     "WHERE MovCajaId = ?"),
                                      {lngMovCajaId});
        Recordset renglones = GetRs(QStringLiteral("SELECT AsientoId FROM MovCajaDetalle WHERE MovCajaId = ? ORDER BY Nro, MovCajaDetalleId"),
                                    {lngMovCajaId});
        if (comprobante.RecordCount() == 0 || renglones.RecordCount() == 0) return;

        // El diario: los renglones de sus renglones de tesorería.
        cajaCargada_.asientos = IdsArreglo(renglones, QStringLiteral("AsientoId"));
        {
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("AsientoId"), cajaCargada_.asientos);
            fgr1 = CargarGrillaArreglo({QStringLiteral("SELECT * FROM Asientos WHERE %1 ORDER BY AsientoId").arg(en.sql), en.valores},
                                       SeleccionCajaArreglo(AsientosArreglo, lngNroASiento, cajaCargada_.asientos), AsientosArreglo,
                                       AnchosArreglo(AsientosArreglo));
        }

        // El IVA del comprobante.
        const ConsultaArreglo iva{QStringLiteral("SELECT * FROM IVA WHERE MovCajaId = ? ORDER BY IvaId"), {lngMovCajaId}};
        Recordset filasIva = GetRs(iva.sql, iva.valores);
        cajaCargada_.iva = IdsArreglo(filasIva, QStringLiteral("IvaId"));
        if (!cajaCargada_.iva.isEmpty())
            fgr3 = CargarGrillaArreglo(iva, SeleccionCajaArreglo(IvaArreglo, lngNroASiento, cajaCargada_.iva), IvaArreglo,
                                       AnchosArreglo(IvaArreglo));

        // La cuenta corriente: una orden de pago o un recibo por su día, tipo y número en el asiento;
        // otro tipo por la identidad de su primer IVA o, si no hay o no da nada, por la suya.
        const int tipo = comprobante.Valor(QStringLiteral("TipoComprobanteId")).toInt();
        const QDate dia = clsContabilidad::FechaDe(comprobante.Valor(QStringLiteral("Fecha")));
        ConsultaArreglo ctacte;
        QList<qint64> idsCtaCte;
        auto probar = [&](const QString& sql, const QVariantList& valores) {
            ctacte = {sql, valores};
            idsCtaCte = IdsArreglo(GetRs(sql, valores), QStringLiteral("CtaCteId"));
        };
        if (tipo < 3) {
            probar(QStringLiteral("SELECT * FROM CtaCte WHERE NroAsiento = ? AND Fecha >= ? AND Fecha < ? AND TipoComprobanteId = ? "
                                  "AND Nro = ? ORDER BY CtaCteId"),
                   {lngNroASiento, dia, dia.addDays(1), tipo, comprobante.Valor(QStringLiteral("Nro"))});
        } else {
            const QString porIdentidad = QStringLiteral("SELECT * FROM CtaCte WHERE TipoComprobanteId = ? AND Prefijo = ? AND Nro = ? "
                                                        "AND NroAsiento = ?");
            if (filasIva.RecordCount() > 0) {
                filasIva.MoveFirst();
                probar(porIdentidad + QStringLiteral(" AND ClienteId = ? ORDER BY CtaCteId"),
                       {filasIva.Valor(QStringLiteral("TipoComprobanteId")), filasIva.Valor(QStringLiteral("Prefijo")),
                        filasIva.Valor(QStringLiteral("Nro")), filasIva.Valor(QStringLiteral("NroAsiento")),
                        filasIva.Valor(QStringLiteral("ClienteId"))});
            }
            if (idsCtaCte.isEmpty())
                probar(porIdentidad + QStringLiteral(" ORDER BY CtaCteId"),
                       {tipo, comprobante.Valor(QStringLiteral("Prefijo")), comprobante.Valor(QStringLiteral("Nro")),
                        comprobante.Valor(QStringLiteral("AsientoId"))});
        }
        cajaCargada_.ctacte = idsCtaCte;
        if (!idsCtaCte.isEmpty())
            fgr2 = CargarGrillaArreglo(ctacte, SeleccionCajaArreglo(CtaCteArreglo, lngNroASiento, idsCtaCte), CtaCteArreglo,
                                       AnchosArreglo(CtaCteArreglo));

        // El reparto de fábrica de sus renglones.
        if (FabricaArreglo()) {
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("AsientoId"), cajaCargada_.asientos);
            const ConsultaArreglo fabrica{QStringLiteral("SELECT * FROM AsientosFabrica WHERE %1 ORDER BY asientofabricaId").arg(en.sql),
                                          en.valores};
            cajaCargada_.fabrica = IdsArreglo(GetRs(fabrica.sql, fabrica.valores), QStringLiteral("asientofabricaId"));
            if (!cajaCargada_.fabrica.isEmpty())
                fgr4 = CargarGrillaArreglo(fabrica, SeleccionCajaArreglo(FabricaTablaArreglo, lngNroASiento, cajaCargada_.fabrica),
                                           FabricaTablaArreglo, AnchosArreglo(FabricaTablaArreglo));
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte.getRegistrosAsientoCaja"))
}

void clsCtaCte::GrabarArreglos(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                               const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, int Actual) {
    try {
        const QDate limite = LimiteArreglo(Actual);
        basConexiones::Transaccion t;
        // El diario: cuadrado antes de enviarlo; después, los renglones de tesorería de los
        // renglones guardados que quedan y, con la opción, el comprobante de corretaje.
        const ConsultaArreglo s = SeleccionNroArreglo(AsientosArreglo, lngNroASiento, limite);
        Recordset asientos = GetRsT(s.sql, s.valores);
        const QSet<qint64> guardados = EscribirGrillaArreglo(asientos, fgr1, AsientosArreglo);
        const QSet<qint64> otros = ControlarBalanceArreglo(asientos, lngNroASiento);
        asientos.UpdateBatch();
        ControlarOtrosAsientosArreglo(otros);
        const std::vector<RenglonDiarioArreglo> renglones = RenglonesQuedanArreglo(asientos);
        std::vector<RenglonDiarioArreglo> deAntes;
        for (const auto& r : renglones)
            if (guardados.contains(r.asientoId)) deAntes.push_back(r);
        SeguirTesoreriaArreglo(deAntes, ColumnasTesoreriaNroArreglo, 0, false);
        if (Opcion(QStringLiteral("InstArreglosCorredor"))) SeguirCorredorArreglo(renglones);

        GrabarGrillaArreglo(SeleccionNroArreglo(CtaCteArreglo, lngNroASiento, limite), fgr2, CtaCteArreglo);
        GrabarGrillaArreglo(SeleccionNroArreglo(IvaArreglo, lngNroASiento, limite), fgr3, IvaArreglo);
        if (FabricaArreglo())
            GrabarGrillaArreglo(SeleccionNroArreglo(FabricaTablaArreglo, lngNroASiento, limite), fgr4, FabricaTablaArreglo);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte.GrabarArreglos"))
}

void clsCtaCte::GrabarArreglosCaja(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                                   const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, qint64 movcajaid) {
    try {
        if (movcajaid == 0 || movcajaid != cajaCargada_.movCajaId)
            throw ErrorErp::Negocio(QStringLiteral("Busque el comprobante de caja antes de grabar sus correcciones."));
        basConexiones::Transaccion t;
        const ConsultaArreglo s = SeleccionCajaArreglo(AsientosArreglo, lngNroASiento, cajaCargada_.asientos);
        Recordset asientos = GetRsT(s.sql, s.valores);
        EscribirGrillaArreglo(asientos, fgr1, AsientosArreglo);
        const QSet<qint64> otros = ControlarBalanceArreglo(asientos, lngNroASiento);
        asientos.UpdateBatch();
        ControlarOtrosAsientosArreglo(otros);
        SeguirTesoreriaArreglo(RenglonesQuedanArreglo(asientos), ColumnasTesoreriaCajaArreglo, movcajaid, true);

        if (!cajaCargada_.ctacte.isEmpty())
            GrabarGrillaArreglo(SeleccionCajaArreglo(CtaCteArreglo, lngNroASiento, cajaCargada_.ctacte), fgr2, CtaCteArreglo);
        if (!cajaCargada_.iva.isEmpty())
            GrabarGrillaArreglo(SeleccionCajaArreglo(IvaArreglo, lngNroASiento, cajaCargada_.iva), fgr3, IvaArreglo);
        if (FabricaArreglo() && !cajaCargada_.fabrica.isEmpty())
            GrabarGrillaArreglo(SeleccionCajaArreglo(FabricaTablaArreglo, lngNroASiento, cajaCargada_.fabrica), fgr4,
                                FabricaTablaArreglo);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte.GrabarArreglosCaja"))
}
