// clsCajas: la exportación de un asiento de caja a la contabilidad de afuera. Tres tablas .dbf que
// el otro sistema carga: zcodia (los renglones del diario del asiento), zivareg (el libro de IVA de
// sus comprobantes) y zctamov (lo que sus comprobantes mueven en las cuentas corrientes, con los
// códigos del otro sistema).
//
// Dos formas, opciones de la instalación:
//   IntegracionDetallada  zctamov por medio de pago (códigos de pago del otro sistema); DH del IVA
//                         por los códigos de cuenta de la opción (valores "CodigoHaber" 01021001 y
//                         "CodigoDebe" 01021019) y la cuenta de la minuta sin IVA propio
//                         ("CuentaMinuta", 1203)
//   IntegracionResumida   zctamov por comprobante; el IVA va al Haber en la cuenta "CuentaHaber" de
//                         la opción (175), si no al Debe; CAI, monotributo e impuestos internos
// Carpetas (valores de la instalación, basGeneral::OpcionInstalacion): IntegracionPlantillas y
// IntegracionCarpeta; sin valor, las de cada forma (ver CarpetasIntegracion).
//
// Las tres tablas se arman sobre copias nuevas de las plantillas en una carpeta aparte, dentro de
// la de trabajo, y pasan juntas a su lugar solo cuando están completas: una corrida que falla deja
// la carpeta de trabajo como estaba (con el período anterior entero).
#include "treasury/clsCajas.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <map>

using basConexiones::GetRs;

namespace {

// These three names are at once the names looked up among the templates, the keys of the maps of
// paths and, with ".dbf" added, the file names in the work folder. The static list is built on the
// first call and returned by reference.
const QStringList& TablasIntegracion() {
    static const QStringList t{QStringLiteral("zcodia"), QStringLiteral("zivareg"), QStringLiteral("zctamov")};
    return t;
}

// El primer día del mes del período y el primero del siguiente: [desde, hasta).
struct MesIntegracion {
    // `hasta` is outside the range, so the queries compare with < and a voucher stamped at any
    // hour of the month's last day still falls inside.
    QDate desde, hasta;
};

// "no-breaks": sin los pares retorno de carro y salto de línea.
QString SinSaltosIntegracion(const QString& t) {
    // Only the pair is removed and nothing is put in its place: "A\r\nB" becomes "AB". A lone \r
    // or \n stays in the text.
    QString r = t;
    r.remove(QStringLiteral("\r\n"));
    return r;
}

// Un valor que no entra: el mensaje nombra la tabla, el campo y el valor.
[[noreturn]] void NoEntraIntegracion(const QString& tabla, const QString& campo, const QString& valor, const QString& motivo) {
    // The message can promise that the work folder did not change because every write happens on
    // the copies, before PonerJuntosIntegracion moves anything. The four texts go in one arg()
    // call, so a "%1" inside the offending value is not replaced in turn.
    throw ErrorErp::Negocio(QStringLiteral("Exportación a la contabilidad: %1 (tabla %2, campo %3, valor \"%4\"). "
                                           "La carpeta de trabajo no cambió.")
                                .arg(motivo, tabla, campo, valor));
}

// Una tabla de destino abierta sobre su copia, con las reglas de escritura de la exportación.
class TablaIntegracion {
public:
    // `archivo` must already be the copy, never the template itself, because the constructor
    // deletes the rows it finds. An unreadable file is reported with the table's name instead of
    // the bare ErrorDbf.
    TablaIntegracion(const QString& nombre, const QString& archivo) : nombre_(nombre) {
        try {
            t_ = TablaDbf::Abrir(archivo);
        } catch (const ErrorDbf& e) {
            throw ErrorErp::Negocio(QStringLiteral("La plantilla %1 no se puede leer: %2").arg(nombre, QString::fromStdString(e.what())));
        }
        // Se exporta vacía (el "Delete from" de cada corrida).
        for (qint64 r = 0; r < t_.Registros(); ++r) t_.Borrar(r);
    }

    // Every write goes to the row added here, so each record must begin with Nuevo(); the columns
    // can then be written in any order, and a later write to the same column replaces the earlier
    // one.
    void Nuevo() { fila_ = t_.Agregar(); }

    // "pad-n": el valor con ceros delante hasta n caracteres; uno más largo no entra.
    QString Ceros(const QString& campo, const QVariant& v, int n) const {
        // Null counts as 0. With n = 8, the value 12 has two digits, gets six zeros and gives
        // "00000012"; 123456789 has nine digits and stops the export instead of losing one.
        const qint64 x = v.isNull() ? 0 : v.toLongLong();
        const QString abs = QString::number(x < 0 ? -x : x);
        if (abs.size() > n) NoEntraIntegracion(nombre_, campo, QString::number(x), QStringLiteral("el número tiene más de %1 cifras").arg(n));
        return QString(n - abs.size(), QLatin1Char('0')) + QString::number(x);
    }

    void Texto(const QString& campo, const QString& valor) { Escribir(campo, valor); }
    // Writes what the other Ceros returns. The result is text, so for a character column it must
    // also pass the length check in Escribir.
    void Ceros(const QString& campo, int n, const QVariant& v) { Escribir(campo, Ceros(campo, v, n)); }
    void Numero(const QString& campo, const QVariant& v) {
        // Going through Importe gives exact decimals, counted in ten-thousandths.
        const Importe i = Importe::Desde(v);
        // En un campo de texto el número va sin decimales de más ("12000001", "10.50").
        const int c = t_.IndiceCampo(campo);
        // A column missing from the template gives c = -1 and counts as not text here; Escribir
        // then rejects it with the proper message.
        const bool texto = c >= 0 && t_.Campos().at(c).tipo == 'C';
        // The condition groups as (texto && whole) ? ... : .... In a text column 12000001 is
        // 120000010000 ten-thousandths, remainder 0, and goes without decimals; 10.5 is 105000,
        // remainder 5000, and goes with two. In other column types the number goes with four
        // decimals.
        Escribir(campo, texto && i.Diezmilesimos() % 10000 == 0 ? i.Texto(0) : i.Texto(texto ? 2 : 4));
    }
    void Fecha(const QString& campo, const QVariant& v) {
        // A Null or invalid date is written as an empty text, which leaves the column blank rather
        // than stopping the export.
        const QDate d = v.toDate();
        Escribir(campo, d.isValid() ? QVariant(d) : QVariant(QString()));
    }

    void Escribir(const QString& campo, const QVariant& valor) {
        // Texto, Ceros, Numero and Fecha all end here, so this is the one place where a value is
        // checked against the template: first that the column exists, then its type, then the
        // length of the text. Each refusal throws and ends the whole run.
        const int i = t_.IndiceCampo(campo);
        if (i < 0) NoEntraIntegracion(nombre_, campo, valor.toString(), QStringLiteral("la plantilla no tiene el campo"));
        const TablaDbf::Campo& c = t_.Campos().at(i);
        // Character, numeric, float, date and logical columns are accepted. Any other type, such
        // as a memo, is refused before the table is touched.
        if (c.tipo != 'C' && c.tipo != 'N' && c.tipo != 'F' && c.tipo != 'D' && c.tipo != 'L')
            NoEntraIntegracion(nombre_, campo, valor.toString(), QStringLiteral("el campo es de tipo %1, que no se escribe").arg(QLatin1Char(c.tipo)));
        // Un texto más largo que el campo no se corta: se detiene la exportación.
        if (c.tipo == 'C' && valor.typeId() == QMetaType::QString && valor.toString().size() > c.largo)
            NoEntraIntegracion(nombre_, campo, valor.toString(), QStringLiteral("el texto no entra en los %1 caracteres del campo").arg(c.largo));
        try {
            // Whatever TablaDbf refuses is turned into the same message, so the user still sees
            // the table, the column and the value.
            t_.Escribir(fila_, campo, valor);
        } catch (const ErrorDbf& e) {
            NoEntraIntegracion(nombre_, campo, valor.toString(), QString::fromStdString(e.what()));
        }
    }

    // It must run for the three tables before PonerJuntosIntegracion, which works with the paths
    // of the files and knows nothing of these objects.
    void Grabar() {
        try {
            t_.Grabar();
        } catch (const ErrorDbf& e) {
            throw ErrorErp::Negocio(QStringLiteral("No se puede escribir la tabla %1: %2").arg(nombre_, QString::fromStdString(e.what())));
        }
    }

private:
    // Used for the messages only; the file itself was opened by its path.
    QString nombre_;
    TablaDbf t_;
    // -1 until the first Nuevo(): there is no row to write on yet.
    qint64 fila_ = -1;
};

// Las carpetas de la forma de exportación: plantillas y trabajo.
struct CarpetasIntegracion {
    QString plantillas, trabajo;
};

// Each folder has its own option and its own default, so an installation can change one and leave
// the other. Some defaults end in a backslash and others do not; it makes no difference, since the
// paths are built with QDir::filePath or looked up by TablaDbf::Ubicar.
CarpetasIntegracion CarpetasDe(bool detallada) {
    const QString plantillas = detallada ? QStringLiteral("n:\\Comun\\ERP\\Integra\\") : QStringLiteral("c:\\Comun\\ERP\\Integra\\");
    const QString trabajo = detallada ? QStringLiteral("c:\\Cierre\\") : QStringLiteral("c:\\FTP-Unix\\Caja");
    return {basGeneral::RutaLocal(basGeneral::OpcionInstalacion(QStringLiteral("IntegracionPlantillas"), plantillas)),
            basGeneral::RutaLocal(basGeneral::OpcionInstalacion(QStringLiteral("IntegracionCarpeta"), trabajo))};
}

// Pone los archivos armados en `preparados` (tabla -> archivo) en la carpeta de trabajo, todos o
// ninguno: los anteriores se apartan primero y vuelven a su lugar si algo falla.
void PonerJuntosIntegracion(const QString& trabajo, const std::map<QString, QString>& preparados) {
    // Both lists record only what has really been moved, so undoing touches nothing else. An entry
    // is added after its rename succeeds, never before.
    std::vector<std::pair<QString, QString>> apartados;   // destino, apartado
    std::vector<QString> puestos;
    // The new files go first: QFile::rename does not overwrite, so an old table could not take its
    // name back while the new one still holds it.
    auto deshacer = [&] {
        for (const QString& p : puestos) QFile::remove(p);
        for (const auto& [destino, aparte] : apartados) QFile::rename(aparte, destino);
    };
    for (const auto& [tabla, archivo] : preparados) {
        // An empty result means the folder has no earlier table of that name, as in a first
        // export, so there is nothing to set aside or to restore.
        QString destino = TablaDbf::Ubicar(trabajo, tabla);
        if (destino.isEmpty()) continue;
        // The old table waits beside the prepared copy, for example as "zcodia.dbf.anterior". That
        // folder lies inside the work folder, so the move stays on the same volume.
        const QString aparte = archivo + QStringLiteral(".anterior");
        // If the second table cannot be moved, the first goes back to its name; the one that
        // failed never left its place.
        if (!QFile::rename(destino, aparte)) {
            deshacer();
            throw ErrorErp::Negocio(QStringLiteral("No se puede reemplazar %1 (¿está abierta en otro programa?). La carpeta de trabajo no cambió.")
                                        .arg(QDir::toNativeSeparators(destino)));
        }
        apartados.emplace_back(destino, aparte);
    }
    for (const auto& [tabla, archivo] : preparados) {
        // The new file takes the lowercase name of the table, whatever the exact name of the
        // earlier file was. On undoing, the old one returns to the name it was found with. This
        // second loop begins when all the old tables are out of the way, so no name is taken.
        const QString destino = QDir(trabajo).filePath(tabla + QStringLiteral(".dbf"));
        if (!QFile::rename(archivo, destino)) {
            deshacer();
            throw ErrorErp::Negocio(QStringLiteral("No se puede escribir %1. La carpeta de trabajo no cambió.").arg(QDir::toNativeSeparators(destino)));
        }
        puestos.push_back(destino);
    }
    // The old tables are deleted only once the three new ones are in place; from here on there is
    // no going back.
    for (const auto& ap : apartados) QFile::remove(ap.second);
}

// A due date in 1899 is not taken as a real one: rules 'A' and 'D' of VenceRegla treat it as up to
// date. So 1899-12-30 gives true, while 1900-01-01 and an invalid date give false.
bool AnioPlataformaIntegracion(const QDate& d) { return d.isValid() && d.year() == 1899; }

// Drops the time, so two dates of the same day compare equal whatever their hour. Null gives an
// invalid QDate, which the callers test with isValid().
QDate DiaIntegracion(const QVariant& v) { return v.isNull() ? QDate() : v.toDateTime().date(); }

// La descripción de un comprobante de IVA: el nombre de su tipo en mayúsculas, un blanco y el
// número "0003-00000012" (`corte` 0 = sin cortar el nombre).
QString ComprobanteIvaIntegracion(const TablaIntegracion& t, const QString& campo, const QString& nombreTipo,
                                  const QVariant& prefijo, const QVariant& nro, int corte) {
    // "Factura A" with prefix 3 and number 12 gives "FACTURA A 0003-00000012". `t` and `campo`
    // serve only to name the table and the column if one of the numbers has too many digits.
    QString nombre = nombreTipo.toUpper().trimmed();
    // The second trim removes the blank that remains when the cut falls just after a word. With
    // `corte` 30 the longest result is 30 + 1 + 13 = 44 characters.
    if (corte > 0) nombre = nombre.left(corte).trimmed();
    return nombre + QLatin1Char(' ') + t.Ceros(campo, prefijo, 4) + QLatin1Char('-') + t.Ceros(campo, nro, 8);
}

// El primer comprobante de IVA de cada comprobante de caja del asiento: MovCajaId -> fila.
struct IvaDeCajaIntegracion {
    // `cuenta` is the account of the VAT row, not that of the cash voucher. CtaMovDetallada
    // compares it with the minuta account to choose the code.
    qint64 cuenta = 0;
    QVariant prefijo, nro;
    QString tipo;
};

std::map<qint64, IvaDeCajaIntegracion> PrimerosIvaIntegracion(qint64 asiento) {
    std::map<qint64, IvaDeCajaIntegracion> r;
    Recordset rs = GetRs(QStringLiteral("SELECT IVA.MovCajaId, IVA.CuentaContableId, IVA.Prefijo, IVA.Nro, TiposComprobantes.Nombre AS Comprobante "
                                        "FROM IVA INNER JOIN TiposComprobantes ON IVA.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
                                        "INNER JOIN MovCaja ON IVA.MovCajaId = MovCaja.MovCajaId "
                                        "WHERE MovCaja.AsientoId = ? ORDER BY IVA.MovCajaId, IVA.IvaId"),
                         {asiento});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = rs.Valor(QStringLiteral("MovCajaId")).toLongLong();
        // The query comes ordered by IvaId within each voucher, so the first row seen is the one
        // with the lowest IvaId and the rest are skipped. Without that order the description of a
        // voucher with several VAT rows could change from run to run.
        if (r.count(id)) continue;
        r[id] = {rs.Valor(QStringLiteral("CuentaContableId")).toLongLong(), rs.Valor(QStringLiteral("Prefijo")),
                 rs.Valor(QStringLiteral("Nro")), rs.Valor(QStringLiteral("Comprobante")).toString()};
    }
    return r;
}

// Una fila de zctamov: las columnas comunes y las del tipo de fila.
struct FilaCtaMov {
    // A row is filled in three steps: FilaBaseCtaMov sets the columns on this line, the caller
    // chooses code, description, side and amount, and VenceRegla sets the last two fields. Then
    // EscribirCtaMov writes it.
    QVariant nroCtaCte, fecha, asiento, prefijo, nro, categoria;
    QString codigo, descripcion, dh;
    Importe importe;
    // Null is written as an empty date; it happens only with rule 'D' and a voucher without due
    // date.
    QVariant vence;
    int vencido = 0;
};

void EscribirCtaMov(TablaIntegracion& t, const FilaCtaMov& f, const QDate& carga, bool detallada) {
    // Both forms write the same columns through this function; `detallada` changes only how the
    // entry number goes into "nroasi".
    t.Nuevo();
    t.Ceros(QStringLiteral("Cliente"), 6, f.nroCtaCte);
    // FECHACARGA takes the date of the voucher. The load date that the user typed goes to FECCAR,
    // at the end.
    t.Fecha(QStringLiteral("FECHACARGA"), f.fecha);
    t.Numero(QStringLiteral("NROTRANSAC"), f.asiento);
    t.Texto(QStringLiteral("CODDETALLE"), f.codigo);
    t.Texto(QStringLiteral("DESDETALLE"), f.descripcion);
    t.Texto(QStringLiteral("DH"), f.dh);
    t.Numero(QStringLiteral("IMPORTE"), QVariant::fromValue(f.importe));
    t.Fecha(QStringLiteral("fechavto"), f.vence);
    t.Escribir(QStringLiteral("Vencido"), f.vencido);
    t.Ceros(QStringLiteral("DIGCOMPROB"), 4, f.prefijo);
    t.Ceros(QStringLiteral("nrocomprob"), 8, f.nro);
    t.Escribir(QStringLiteral("ALIINTACR"), 0);
    t.Escribir(QStringLiteral("ALIINTDEU"), 0);
    // Only the last two characters of the category code are sent, so "0115" gives "15"; a Null
    // category gives "21".
    t.Texto(QStringLiteral("CATEGOCLI"), f.categoria.isNull() ? QStringLiteral("21") : f.categoria.toString().right(2));
    t.Texto(QStringLiteral("CODRETORNO"), QStringLiteral("000"));
    t.Texto(QStringLiteral("DETRETORNO"), QStringLiteral(" "));
    t.Texto(QStringLiteral("CUOTAS"), QStringLiteral("00"));
    // Entry 12 goes here as the number 12; in the other form it is "00000012".
    if (detallada) t.Numero(QStringLiteral("nroasi"), f.asiento);
    else t.Ceros(QStringLiteral("nroasi"), 8, f.asiento);
    t.Texto(QStringLiteral("TIPCOMPROB"), QStringLiteral("00"));
    t.Texto(QStringLiteral("LETCOMPROB"), QStringLiteral(" "));
    t.Fecha(QStringLiteral("FECCOMPROB"), f.fecha);
    // Columns left empty are still written by name, so the template must have all of them:
    // Escribir stops the export at the first one missing.
    for (const char* vacio : {"CODBANCO", "NOMBANCO", "nroCheque", "DETALLE1", "TOMOCTACTE"})
        t.Texto(QString::fromLatin1(vacio), QString());
    t.Texto(QStringLiteral("PASADOPOR"), QStringLiteral("CAJA-CENT"));
    for (const char* hora : {"FECCARAN", "FECVTOAN", "FECPASE"}) t.Texto(QString::fromLatin1(hora), QStringLiteral("00:00:00"));
    t.Fecha(QStringLiteral("FECCAR"), carga);
}

// Las reglas del vencimiento de una fila de zctamov.
void VenceRegla(FilaCtaMov& f, char regla, const QVariant& comparada, const QDate& carga) {
    // Needs f.fecha already set. `comparada` is the due date to judge, and each rule says when the
    // row counts as up to date: then the due date becomes the voucher's own date and `vencido` is
    // 0; otherwise the given date is kept and `vencido` is 1. Voucher of May 10, load on May 15,
    // due on May 15: rule 'A' gives May 10 and 0, rule 'B' gives May 15 and 1.
    const QDate fecha = DiaIntegracion(f.fecha), d = DiaIntegracion(comparada);
    bool alDia = false;
    switch (regla) {
    // No due date, the load date itself or a date in 1899.
    case 'A': alDia = !d.isValid() || d == carga || AnioPlataformaIntegracion(d); break;
    // No due date, or the same day as the voucher; the load date plays no part.
    case 'B': alDia = !d.isValid() || d == fecha; break;
    // Always up to date, so callers pass an empty QVariant as the date.
    case 'C': alDia = true; break;
    // Unlike 'A', a missing due date is not up to date here: the row goes out with an empty due
    // date and `vencido` 1.
    default: alDia = (d.isValid() && d == carga) || AnioPlataformaIntegracion(d); break;   // 'D'
    }
    f.vence = alDia ? QVariant(fecha) : (d.isValid() ? QVariant(d) : QVariant());
    f.vencido = alDia ? 0 : 1;
}

FilaCtaMov FilaBaseCtaMov(Recordset& rs) {
    // Takes the columns that SelectCtaMov names, so it works on any query that begins with that
    // constant. It does not move the cursor.
    FilaCtaMov f;
    f.nroCtaCte = rs.Valor(QStringLiteral("NroCtaCte"));
    f.fecha = rs.Valor(QStringLiteral("Fecha"));
    f.asiento = rs.Valor(QStringLiteral("AsientoId"));
    f.prefijo = rs.Valor(QStringLiteral("Prefijo"));
    f.nro = rs.Valor(QStringLiteral("Nro"));
    f.categoria = rs.Valor(QStringLiteral("Categoria"));
    return f;
}

// The list of columns is left open: a query adds its own with a leading comma and then
// DesdeCtaMov. The totals of the voucher have an alias so they do not clash with Debe, Haber and
// Fvto of the detail lines. CtaCli is the current account of the client's category.
const QString SelectCtaMov = QStringLiteral(
    "SELECT MovCaja.MovCajaId, MovCaja.AsientoId, MovCaja.Fecha, MovCaja.Nro, MovCaja.Prefijo, MovCaja.TipoComprobanteId, "
    "MovCaja.Debe AS DebeComprobante, MovCaja.Haber AS HaberComprobante, MovCaja.Fvto AS FvtoComprobante, MovCaja.Nota, "
    "Clientes.NroCtaCte, Categorias.Codigo AS Categoria, Categorias.CuentaContableId AS CtaCli ");
// The inner joins leave out vouchers without a client, or whose client has no category.
const QString DesdeCtaMov = QStringLiteral(
    "FROM MovCaja INNER JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
    "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId ");
// Leaves out vouchers where either total is zero or Null. It begins with AND, so it must follow a
// condition, and it ends with a blank so the next piece can be joined on.
const QString ConMovimiento = QStringLiteral(" AND COALESCE(MovCaja.Debe, 0) <> 0 AND COALESCE(MovCaja.Haber, 0) <> 0 ");

// zctamov por medio de pago.
void CtaMovDetallada(TablaIntegracion& t, qint64 n, const MesIntegracion& mes, const QDate& carga, Progreso* progreso) {
    // The option holds an account id, compared later with IVA.CuentaContableId; blank means 1203.
    const qint64 cuentaMinuta = ValorOpcion(QStringLiteral("IntegracionDetallada"), QStringLiteral("CuentaMinuta")).trimmed().isEmpty()
                                    ? 1203
                                    : ValorOpcion(QStringLiteral("IntegracionDetallada"), QStringLiteral("CuentaMinuta")).trimmed().toLongLong();
    // Read once before the loop, so each minuta line finds its VAT row without another query.
    const auto ivas = PrimerosIvaIntegracion(n);
    // The three queries below share these values, so each must keep its placeholders in this
    // order: entry, start of the month, start of the next.
    const basConexiones::Valores periodo{n, mes.desde, mes.hasta};
    // 1. Órdenes de pago y minutas, renglón por renglón.
    Recordset rs = GetRs(SelectCtaMov + QStringLiteral(", MovCajaDetalle.Fvto AS FvtoRenglon, MovCajaDetalle.Debe, MovCajaDetalle.Haber, "
                                                       "MovCajaDetalle.BancoId, MovCajaDetalle.NroCheque, CodigosDetalle.Codigo AS Concepto, "
                                                       "MovCajaDetalle.CuentaContableId AS CtaMov ") +
                             DesdeCtaMov +
                             QStringLiteral("INNER JOIN MovCajaDetalle ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                                            "LEFT JOIN CodigosDetalle ON MovCajaDetalle.CodDetalleId = CodigosDetalle.CodigoDetalleId "
                                            "WHERE MovCaja.TipoComprobanteId <> 2 AND MovCaja.AsientoId = ?") +
                             ConMovimiento +
                             QStringLiteral("AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ? ORDER BY MovCaja.MovCajaId, MovCajaDetalle.Nro"),
                         periodo);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (progreso) progreso->Avanzar();
        const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe"))), haber = Importe::Desde(rs.Valor(QStringLiteral("Haber")));
        const int tipo = rs.Valor(QStringLiteral("TipoComprobanteId")).toInt();
        const qint64 movCajaId = rs.Valor(QStringLiteral("MovCajaId")).toLongLong();
        // A line without amounts does not stop the export: it is logged with its voucher and
        // skipped. The test comes before the type is looked at, so it covers every voucher that is
        // not a receipt.
        if (debe.EsCero() && haber.EsCero()) {
            basError::GrabarErrores(QStringLiteral("Exportación a la contabilidad: renglón sin importes del comprobante %1, no se exporta")
                                        .arg(movCajaId),
                                    0, QStringLiteral("clsMovCajas.GenerarArchivoIntegracion"), 0);
            continue;
        }
        FilaCtaMov f = FilaBaseCtaMov(rs);
        // In a payment order the lines on the credit side are the means of payment. Each one
        // becomes a debit of the same amount in the party's account; the lines with a debit amount
        // are not sent.
        if (tipo == 1 && debe.EsCero()) {
            const QString concepto = rs.Valor(QStringLiteral("Concepto")).toString().trimmed();
            const QString banco = rs.Valor(QStringLiteral("BancoId")).toString().trimmed();
            const QString cheque = rs.Valor(QStringLiteral("NroCheque")).toString().trimmed();
            // A cheque number made only of zeros, such as "00000000", counts as no cheque.
            const bool conCheque = !cheque.isEmpty() && cheque != QString(cheque.size(), QLatin1Char('0'));
            // The order of the tests matters. Concept 0012 is a ticket whatever else the line has;
            // 0001 and 0010 fall to cash even with a cheque number. For the others, a cheque with
            // a bank is 611, a cheque without one is 610, and the rest is cash. Concept "0005"
            // with cheque "00012345" and no bank gives 610. The commas keep both assignments in
            // one statement, so the if/else chain holds without braces.
            if (concepto == QLatin1String("0012")) f.codigo = QStringLiteral("608"), f.descripcion = QStringLiteral("O.PAGO-TICKET");
            else if (concepto != QLatin1String("0001") && concepto != QLatin1String("0010") && conCheque && !banco.isEmpty())
                f.codigo = QStringLiteral("611"), f.descripcion = QStringLiteral("O.PAGO-CHEQ.TERC.");
            else if (concepto != QLatin1String("0001") && concepto != QLatin1String("0010") && conCheque)
                f.codigo = QStringLiteral("610"), f.descripcion = QStringLiteral("O.PAGO-CHEQ.PROP.");
            else f.codigo = QStringLiteral("501"), f.descripcion = QStringLiteral("O.PAGO-EFECTIVO");
            f.dh = QStringLiteral("D");
            f.importe = haber;
        } else if (tipo == 3 && rs.Valor(QStringLiteral("CtaMov")).toLongLong() == rs.Valor(QStringLiteral("CtaCli")).toLongLong()) {
            // Only the minuta lines on the account of the client's category arrive here, since
            // they are the ones that move the current account. The side and the amount are those
            // of the line itself.
            f.dh = debe.EsCero() ? QStringLiteral("H") : QStringLiteral("D");
            f.importe = debe.EsCero() ? haber : debe;
            f.descripcion = QStringLiteral("MINUTA CONTABLE");
            const auto iva = ivas.find(movCajaId);
            if (iva == ivas.end()) {
                // Without a VAT row, the code depends on the side alone: 998 for debit, 999 for
                // credit.
                f.codigo = f.dh == QLatin1String("D") ? QStringLiteral("998") : QStringLiteral("999");
            } else if (iva->second.cuenta == cuentaMinuta) {
                // VAT on the minuta account is always sent as a credit, even if the line was a
                // debit; the amount does not change.
                f.codigo = QStringLiteral("999");
                f.dh = QStringLiteral("H");
            } else {
                // Any other VAT account: the row keeps the side of its line but is identified by
                // the VAT voucher, in the description and also in the prefix and number, which
                // replace those of the cash voucher.
                f.codigo = QStringLiteral("997");
                f.descripcion = ComprobanteIvaIntegracion(t, QStringLiteral("DESDETALLE"), iva->second.tipo, iva->second.prefijo, iva->second.nro, 30);
                f.prefijo = iva->second.prefijo;
                f.nro = iva->second.nro;
            }
        } else {
            // Neither case applies: a debit line of a payment order, a minuta line on another
            // account, or another voucher type. Type 4 is left out here, while CtaMovResumida does
            // export it.
            continue;
        }
        VenceRegla(f, 'A', rs.Valor(QStringLiteral("FvtoRenglon")), carga);
        EscribirCtaMov(t, f, carga, true);
    }
    // 2. Recibos de las cuentas de 19001 a 28500 y de más de 99000: una fila por recibo.
    rs = GetRs(SelectCtaMov + DesdeCtaMov + QStringLiteral("WHERE MovCaja.TipoComprobanteId = 2 AND MovCaja.AsientoId = ?") + ConMovimiento +
                   QStringLiteral("AND (Clientes.NroCtaCte BETWEEN 19001 AND 28500 OR Clientes.NroCtaCte > 99000) "
                                  "AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ? ORDER BY MovCaja.Prefijo, MovCaja.Nro, MovCaja.MovCajaId"),
               periodo);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (progreso) progreso->Avanzar();
        // The amount is the header's credit total, so however many means of payment the receipt
        // has, it gives one row, always up to date.
        const Importe haber = Importe::Desde(rs.Valor(QStringLiteral("HaberComprobante")));
        if (haber.EsCero()) continue;
        FilaCtaMov f = FilaBaseCtaMov(rs);
        f.codigo = QStringLiteral("518"), f.descripcion = QStringLiteral("RECIBO CAJA"), f.dh = QStringLiteral("H"), f.importe = haber;
        VenceRegla(f, 'C', QVariant(), carga);
        EscribirCtaMov(t, f, carga, true);
    }
    // 3. Recibos de las cuentas de 1 a 19000 y de 28501 a 99000: una fila por renglón al Debe.
    rs = GetRs(SelectCtaMov + QStringLiteral(", mc.Debe, mc.Fvto AS FvtoRenglon ") + DesdeCtaMov +
                   QStringLiteral("INNER JOIN MovCajaDetalle mc ON MovCaja.MovCajaId = mc.MovCajaId "
                                  "WHERE MovCaja.TipoComprobanteId = 2 AND MovCaja.AsientoId = ?") +
                   ConMovimiento +
                   QStringLiteral("AND (Clientes.NroCtaCte BETWEEN 1 AND 19000 OR Clientes.NroCtaCte BETWEEN 28501 AND 99000) "
                                  "AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ? ORDER BY MovCaja.Prefijo, MovCaja.Nro, MovCaja.MovCajaId, mc.Nro"),
               periodo);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (progreso) progreso->Avanzar();
        // The debit lines of a receipt are what came in, and each one is credited to the account.
        // A receipt with 600 in cash and 400 in a cheque gives two rows, 600 and 400, both "H".
        const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
        if (debe.EsCero()) continue;
        FilaCtaMov f = FilaBaseCtaMov(rs);
        f.codigo = QStringLiteral("518"), f.descripcion = QStringLiteral("RECIBO CAJA"), f.dh = QStringLiteral("H"), f.importe = debe;
        // A line that falls due on another day than the receipt's, such as a deferred cheque,
        // keeps its own due date and goes with `vencido` 1.
        VenceRegla(f, 'B', rs.Valor(QStringLiteral("FvtoRenglon")), carga);
        EscribirCtaMov(t, f, carga, true);
    }
}

// La nota de un recibo o de una orden: los primeros 20 caracteres sin saltos, salvo la nota que
// pone el programa ("SU ENTREGA SEGUN RECIBO ..."), que da la descripción fija.
QString NotaCtaMov(const QVariant& nota, const QString& automatica, const QString& fija) {
    // "SU ENTREGA SEGUN RECIBO 0001-00000012" begins with the automatic text, so a receipt gets
    // "RECIBO CAJA". The comparison is case sensitive.
    const QString n = nota.toString();
    if (nota.isNull() || n.isEmpty() || n.startsWith(automatica)) return fija;
    // The line breaks go before the cut; the other way round they would use up part of the 20
    // characters.
    return SinSaltosIntegracion(n).left(20);
}

// El importe de un comprobante sobre su propia cuenta (la del encabezado), de sus renglones.
struct MontoCtaCteIntegracion {
    // Has a meaning only when `dh` is not empty; otherwise it stays at zero.
    Importe importe;
    QString dh;   // vacío: sin parte o sin renglón en la cuenta del encabezado
};

// Ends in WHERE: the caller adds its condition and then OrdenMontoCtaCte, which
// MontoDeRenglonesIntegracion relies on.
const QString SelectMontoCtaCte = QStringLiteral(
    "SELECT MovCaja.MovCajaId, MovCaja.ClienteId, MovCaja.CuentaContableId AS CtaContableId, "
    "MovCajaDetalle.CuentaContableId AS CtaContableIdDetalle, MovCajaDetalle.Debe, MovCajaDetalle.Haber "
    "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId WHERE ");
// Ordering by voucher first keeps its lines together, as the reader needs. The line number decides
// which one is first, and the detail id settles equal numbers so the result is the same each time.
const QString OrdenMontoCtaCte = QStringLiteral(" ORDER BY MovCaja.MovCajaId, MovCajaDetalle.Nro, MovCajaDetalle.MovCajaDetalleId");

// Lee los renglones del comprobante de la fila actual (hasta el primero de otro comprobante): el
// primero en la cuenta del encabezado da su Debe ("D") o, con Debe 0, su Haber ("H").
MontoCtaCteIntegracion MontoDeRenglonesIntegracion(Recordset& rs) {
    MontoCtaCteIntegracion m;
    const qint64 id = rs.Valor(QStringLiteral("MovCajaId")).toLongLong();
    const bool conParte = rs.Valor(QStringLiteral("ClienteId")).toLongLong() != 0;
    for (; !rs.Eof() && rs.Valor(QStringLiteral("MovCajaId")).toLongLong() == id; rs.MoveNext()) {
        // Once the side is known, or if the voucher has no client, the remaining lines are still
        // walked through: leaving the loop early would make the caller take them for another
        // voucher.
        if (!conParte || !m.dh.isEmpty()) continue;
        if (rs.Valor(QStringLiteral("CtaContableIdDetalle")).toLongLong() != rs.Valor(QStringLiteral("CtaContableId")).toLongLong()) continue;
        const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
        m.dh = debe.EsCero() ? QStringLiteral("H") : QStringLiteral("D");
        m.importe = debe.EsCero() ? Importe::Desde(rs.Valor(QStringLiteral("Haber"))) : debe;
    }
    return m;
}

// zctamov por comprobante (sin límite de mes).
void CtaMovResumida(TablaIntegracion& t, qint64 n, const QDate& carga, Progreso* progreso) {
    const auto ivas = PrimerosIvaIntegracion(n);
    // Los importes de las minutas sobre su propia cuenta, en una lectura.
    std::map<qint64, MontoCtaCteIntegracion> montos;
    // The loop has no step of its own because MontoDeRenglonesIntegracion advances the cursor.
    for (Recordset m = GetRs(SelectMontoCtaCte + QStringLiteral("MovCaja.AsientoId = ? AND MovCaja.TipoComprobanteId IN (3, 4)") + OrdenMontoCtaCte, {n});
         !m.Eof();) {
        // The id is read before the call, since afterwards the cursor is already on the next
        // voucher.
        const qint64 id = m.Valor(QStringLiteral("MovCajaId")).toLongLong();
        montos[id] = MontoDeRenglonesIntegracion(m);
    }
    // EXISTS keeps the vouchers with some line on the account of the client's category. A join
    // with the lines would repeat the voucher once for each matching line.
    Recordset rs = GetRs(SelectCtaMov + DesdeCtaMov + QStringLiteral("WHERE MovCaja.AsientoId = ?") + ConMovimiento +
                             QStringLiteral("AND EXISTS (SELECT 1 FROM MovCajaDetalle d WHERE d.MovCajaId = MovCaja.MovCajaId "
                                            "AND d.CuentaContableId = Categorias.CuentaContableId) "
                                            "ORDER BY MovCaja.Prefijo, MovCaja.Nro, MovCaja.MovCajaId"),
                         {n});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (progreso) progreso->Avanzar();
        FilaCtaMov f = FilaBaseCtaMov(rs);
        const int tipo = rs.Valor(QStringLiteral("TipoComprobanteId")).toInt();
        const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("DebeComprobante"))),
                      haber = Importe::Desde(rs.Valor(QStringLiteral("HaberComprobante")));
        // Receipts and payment orders take the amount from the header; only the minutas need the
        // one computed from their lines.
        if (tipo == 2 && !haber.EsCero()) {
            f.codigo = QStringLiteral("104"), f.dh = QStringLiteral("H"), f.importe = haber;
            f.descripcion = NotaCtaMov(rs.Valor(QStringLiteral("Nota")), QStringLiteral("SU ENTREGA SEGUN RECIBO"), QStringLiteral("RECIBO CAJA"));
            VenceRegla(f, 'C', QVariant(), carga);
        } else if (tipo == 1 && !debe.EsCero()) {
            f.codigo = QStringLiteral("103"), f.dh = QStringLiteral("D"), f.importe = debe;
            f.descripcion = NotaCtaMov(rs.Valor(QStringLiteral("Nota")), QStringLiteral("NUESTRA ENTREGA SEGUN ORDEN DE PAGO"),
                                       QStringLiteral("ORDEN DE PAGO"));
            // The due date of the header decides, with rule 'D': a payment order without one goes
            // out with an empty due date and as overdue.
            VenceRegla(f, 'D', rs.Valor(QStringLiteral("FvtoComprobante")), carga);
        } else if (tipo == 3 || tipo == 4) {
            const qint64 id = rs.Valor(QStringLiteral("MovCajaId")).toLongLong();
            // An id that was not read gives a new empty entry, and the test on `dh` then skips it
            // like the others without a side.
            const MontoCtaCteIntegracion& m = montos[id];
            if (m.dh.isEmpty()) continue;   // sin renglón en la cuenta del comprobante: no se sabe el lado
            f.importe = m.importe;
            f.dh = m.dh;
            f.codigo = QStringLiteral("102");
            const auto iva = ivas.find(id);
            // The type name goes uncut here, unlike in the detailed form, so Escribir stops the
            // export if the whole description is too long for the column.
            f.descripcion = iva == ivas.end()
                                ? QStringLiteral("MINUTA CONTABLE")
                                : ComprobanteIvaIntegracion(t, QStringLiteral("DESDETALLE"), iva->second.tipo, iva->second.prefijo, iva->second.nro, 0);
            VenceRegla(f, 'C', QVariant(), carga);
        } else {
            continue;
        }
        EscribirCtaMov(t, f, carga, false);
    }
}

// Un texto de la fila o, vacío o Null, el de reemplazo.
QString TextoOIntegracion(const QVariant& v, const QString& otro) {
    // Blanks alone count as empty, and a text that is kept comes back trimmed.
    const QString s = v.toString().trimmed();
    return v.isNull() || s.isEmpty() ? otro : s;
}

void LibroIvaIntegracion(TablaIntegracion& t, qint64 n, const MesIntegracion& mes, bool detallada, Progreso* progreso) {
    // The client's columns carry the prefix Cli because IVA has its own Nombre, CUIT and so on,
    // used when there is no party. The LEFT JOIN with Clientes keeps those rows; a VAT row without
    // a known account or voucher type is left out by the other joins.
    QString sql = QStringLiteral(
        "SELECT IVA.*, Clientes.NroCtaCte AS CliNroCtaCte, Clientes.Nombre AS CliNombre, Clientes.CUIT AS CliCuit, "
        "Clientes.IngBrutosNro AS CliIngBrutos, Clientes.AFIPResponsableId AS CliResponsable, MovCaja.TipoComprobanteId AS Tipo, "
        "MovCaja.AsientoId AS MovAsiento, MovCaja.Fecha AS FechaCarga, PlanCuentas.Codigo AS CuentaCodigo, "
        "TiposComprobantes.CodigoUNIX, TiposComprobantes.DebeHaber, TiposComprobantes.Nombre AS TipoComp "
        "FROM IVA INNER JOIN MovCaja ON IVA.MovCajaId = MovCaja.MovCajaId LEFT JOIN Clientes ON IVA.ClienteId = Clientes.ClienteId "
        "INNER JOIN PlanCuentas ON IVA.CuentaContableId = PlanCuentas.CuentaContableId "
        "INNER JOIN TiposComprobantes ON IVA.TipoComprobanteId = TiposComprobantes.TipoComprobanteId ");
    basConexiones::Valores valores;
    // With n = 0 there is neither a WHERE nor values, so all the VAT rows of all entries and
    // months are taken.
    if (n != 0) {
        sql += QStringLiteral("WHERE MovCaja.AsientoId = ? AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ? ");
        valores = {n, mes.desde, mes.hasta};
    }
    sql += QStringLiteral("ORDER BY MovCaja.MovCajaId, IVA.IvaId");
    Recordset rs = GetRs(sql, valores);
    // An entry without VAT is normal: the table goes out without rows and still replaces the one
    // from the previous period.
    if (rs.Eof()) return;
    QHash<qint64, QString> leyendas;
    for (Recordset r = GetRs(QStringLiteral("SELECT AFIPResponsableId, Abrevia FROM AFIPResponsables")); !r.Eof(); r.MoveNext())
        leyendas.insert(r.Valor(0).toLongLong(), r.Valor(1).toString());
    // The detailed form recognises its two accounts by their code in the chart of accounts, while
    // the summary form below compares the internal account id.
    const QString codigoHaber = TextoOIntegracion(ValorOpcion(QStringLiteral("IntegracionDetallada"), QStringLiteral("CodigoHaber")), QStringLiteral("01021001"));
    const QString codigoDebe = TextoOIntegracion(ValorOpcion(QStringLiteral("IntegracionDetallada"), QStringLiteral("CodigoDebe")), QStringLiteral("01021019"));
    const qint64 cuentaHaber = TextoOIntegracion(ValorOpcion(QStringLiteral("IntegracionResumida"), QStringLiteral("CuentaHaber")), QStringLiteral("175")).toLongLong();
    for (; !rs.Eof(); rs.MoveNext()) {
        if (progreso) progreso->Avanzar();
        // No client id, or a client that is not found or has no account number. In all of these
        // the name, CUIT and gross income number come from the VAT row itself, and the account
        // goes as "000000".
        const bool sinParte = rs.Valor(QStringLiteral("ClienteId")).toLongLong() == 0 || rs.Valor(QStringLiteral("CliNroCtaCte")).isNull();
        // Captures the recordset by reference, so it reads the row where the cursor stands.
        auto v = [&rs](const char* c) { return rs.Valor(QString::fromLatin1(c)); };
        // The trimmed code is for comparing only; the "cuenta" column takes the code as stored.
        const QString cuenta = v("CuentaCodigo").toString().trimmed();
        t.Nuevo();
        t.Texto(QStringLiteral("cuenta"), v("CuentaCodigo").toString());
        t.Fecha(QStringLiteral("fecha"), v("Fecha"));
        t.Ceros(QStringLiteral("Sucur"), 4, v("Prefijo"));
        t.Ceros(QStringLiteral("NUMERO"), 8, v("Nro"));
        const QString unix = v("CodigoUNIX").toString().trimmed();
        // Code "12" gives "012" here and "12" in TipCom. An empty code leaves just "0".
        t.Texto(QStringLiteral("coddet"), (QLatin1Char('0') + unix).trimmed());
        t.Texto(QStringLiteral("CONCEP"), v("TipoComp").toString().left(30));
        QString dh;
        if (detallada) {
            // Only minutas have their side forced by the two configured codes; everything else
            // follows the DebeHaber of its voucher type.
            const int tipo = v("Tipo").toInt();
            if (tipo == 3 && cuenta == codigoHaber) dh = QStringLiteral("H");
            else if (tipo == 3 && cuenta == codigoDebe) dh = QStringLiteral("D");
            else dh = v("DebeHaber").toString();
        } else {
            dh = v("CuentaContableId").toLongLong() == cuentaHaber ? QStringLiteral("H") : QStringLiteral("D");
        }
        t.Texto(QStringLiteral("DH"), dh);
        t.Ceros(QStringLiteral("CLIENT"), 6, sinParte ? QVariant(0) : v("CliNroCtaCte"));
        t.Texto(QStringLiteral("NOMBRE"), (sinParte ? v("Nombre") : v("CliNombre")).toString().left(30));
        // A CUIT with its hyphens takes exactly 13 characters (2 + 1 + 8 + 1 + 1), so the cut does
        // not shorten it.
        t.Texto(QStringLiteral("cuit"), TextoOIntegracion(sinParte ? v("CUIT") : v("CliCuit"), QStringLiteral("0")).left(13));
        t.Texto(QStringLiteral("Ib"), TextoOIntegracion(sinParte ? v("IngBrutos") : v("CliIngBrutos"), QStringLiteral("0")).left(13));
        t.Numero(QStringLiteral("Neto"), v("Total"));
        t.Numero(QStringLiteral("EXENTO"), v("Exento"));
        t.Numero(QStringLiteral("NoGrab"), v("NoGravado"));
        t.Numero(QStringLiteral("Grabad"), v("Gravado"));
        t.Numero(QStringLiteral("RetenI"), v("RIVA"));
        t.Numero(QStringLiteral("PERCEP"), v("PercepIVA"));
        t.Numero(QStringLiteral("IVAI"), v("IVAInsc"));
        // The summary form writes this column again at the end of the row, with the internal
        // taxes, and that later value is the one that stays.
        t.Escribir(QStringLiteral("IVAni"), 0);
        t.Texto(QStringLiteral("TipCom"), unix.left(2));
        t.Texto(QStringLiteral("CODDOC"), QStringLiteral("80"));
        t.Numero(QStringLiteral("AliIva"), v("IVAInscPje"));
        const Importe noInsc = Importe::Desde(v("IVANoInsc"));
        // When the row has no value of its own, 10.5 is sent.
        t.Numero(QStringLiteral("Alini"), QVariant::fromValue(noInsc.EsCero() ? Importe::DesdeTexto(QStringLiteral("10.5")) : noInsc));
        t.Escribir(QStringLiteral("AliRet"), 12);
        t.Escribir(QStringLiteral("AliPer"), 7);
        // A known client with responsible code 6 goes as 5; everyone else, including rows without
        // a party, goes as 1. The result gives both TIPRES ("05" or "01") and the legend below.
        const int responsable = !sinParte && v("CliResponsable").toInt() == 6 ? 5 : 1;
        t.Texto(QStringLiteral("TIPRES"), QStringLiteral("0%1").arg(responsable));
        t.Texto(QStringLiteral("TIPCAM"), QStringLiteral("1"));
        t.Texto(QStringLiteral("CANHOJ"), QStringLiteral("01"));
        t.Texto(QStringLiteral("CODMON"), QStringLiteral("01"));
        t.Ceros(QStringLiteral("nroasi"), 8, v("MovAsiento"));
        const QString letra = v("Letra").toString();
        // A stored letter "0" means no letter and is sent as a blank.
        t.Texto(QStringLiteral("LETRA"), letra == QLatin1String("0") ? QStringLiteral(" ") : letra);
        // Only codes 1 and 5 are looked up, so those are the ones the table needs. If one is
        // missing the export stops rather than sending a row with an empty legend.
        if (!leyendas.contains(responsable))
            throw ErrorErp::Negocio(QStringLiteral("Exportación a la contabilidad: falta el responsable de IVA %1 en la tabla de responsables. "
                                                   "La carpeta de trabajo no cambió.")
                                        .arg(responsable));
        t.Texto(QStringLiteral("LEYEND"), leyendas.value(responsable));
        t.Texto(QStringLiteral("RESOLU"), QStringLiteral("3419"));
        // The tax return month: any day of March 2024 gives "202403", and no date gives an empty
        // text.
        const QDate ddjj = DiaIntegracion(v("DDJJ"));
        t.Texto(QStringLiteral("ANOMES"), ddjj.isValid() ? ddjj.toString(QStringLiteral("yyyyMM")) : QString());
        for (const char* vacio : {"DIACARGA", "carga", "CODSEC", "CTLIVA", "Zona"}) t.Texto(QString::fromLatin1(vacio), QString());
        t.Escribir(QStringLiteral("IVADIF"), 0);
        t.Numero(QStringLiteral("ALIIVADIF"), v("IVADifPje"));
        t.Texto(QStringLiteral("PASADOPOR"), QStringLiteral("CAJA"));
        t.Fecha(QStringLiteral("FECCARGA"), v("FechaCarga"));
        t.Texto(QStringLiteral("rendicion"), QStringLiteral(" "));
        // Here FECCAR repeats the date of the cash voucher; in the other two tables that column
        // carries the load date.
        t.Fecha(QStringLiteral("FECCAR"), v("FechaCarga"));
        t.Texto(QStringLiteral("TOMOIVA"), QStringLiteral(" "));
        // CAI and COM_NI are written only in this form, so the template of the detailed form does
        // not need to have them.
        if (!detallada) {
            t.Texto(QStringLiteral("CAI"), TextoOIntegracion(v("CAI"), QStringLiteral("0")));
            t.Numero(QStringLiteral("COM_NI"), v("Monotributo"));
            t.Numero(QStringLiteral("IVAni"), v("ImpInterno"));
        }
    }
}

} // namespace

// `blnDH` receives "D" or "H", a text despite its prefix. It is left untouched when the voucher
// does not exist, has no client or has no line on the header's account; the amount is then zero.
// The caller should give it a value beforehand to tell that case apart.
Importe clsCajas::GetMontoCtaCte(qint64 lngMovCajaId, QString& blnDH) {
    try {
        Recordset rs = GetRs(SelectMontoCtaCte + QStringLiteral("MovCaja.MovCajaId = ?") + OrdenMontoCtaCte, {lngMovCajaId});
        if (rs.Eof()) return Importe();
        const MontoCtaCteIntegracion m = MontoDeRenglonesIntegracion(rs);
        if (!m.dh.isEmpty()) blnDH = m.dh;
        return m.importe;
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetMontoCtaCte"))
}

// `dteDesde` does not select the period: it is the load date, written to FECCAR and used by the
// due date rules. The order of the steps is what protects the work folder: check options, folders
// and templates; fill the three copies; write them; swap them in; and only then record the date.
void clsCajas::GenerarArchivoIntegracion(const QDate& dteDesde, const QDate& /*dtehasta*/, qint64 lngNroASiento, Progreso* progreso) {
    try {
        // If both options are on, the detailed form wins.
        const bool detallada = Opcion(QStringLiteral("IntegracionDetallada"));
        if (!detallada && !Opcion(QStringLiteral("IntegracionResumida")))
            throw ErrorErp::Negocio(QStringLiteral("La instalación no tiene la exportación a la contabilidad (IntegracionDetallada o IntegracionResumida)."));
        const CarpetasIntegracion carpetas = CarpetasDe(detallada);
        if (!QDir(carpetas.trabajo).exists())
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra la carpeta de trabajo %1").arg(QDir::toNativeSeparators(carpetas.trabajo)));
        std::map<QString, QString> plantillas;
        // The three templates are located before anything is created, so a missing one is reported
        // without leaving traces.
        for (const QString& tabla : TablasIntegracion()) {
            const QString p = TablaDbf::Ubicar(carpetas.plantillas, tabla);
            if (p.isEmpty())
                throw ErrorErp::Negocio(QStringLiteral("No se encuentra la plantilla %1.dbf en %2")
                                            .arg(tabla, QDir::toNativeSeparators(carpetas.plantillas)));
            plantillas[tabla] = p;
        }
        // El período: el mes del último comprobante del asiento.
        const QVariant ultima = GetRs(QStringLiteral("SELECT MAX(Fecha) AS Fecha FROM MovCaja WHERE AsientoId = ?"), {lngNroASiento}).Valor(0);
        const QDate dia = DiaIntegracion(ultima);
        if (!dia.isValid()) throw ErrorErp::Negocio(QStringLiteral("El asiento %1 no tiene comprobantes de caja").arg(lngNroASiento));
        MesIntegracion mes;
        // A last voucher of December 17, 2023 gives from 2023-12-01 up to, but not including,
        // 2024-01-01. If the entry also has vouchers from earlier months, the queries that use
        // this range leave them out.
        mes.desde = QDate(dia.year(), dia.month(), 1);
        mes.hasta = mes.desde.addMonths(1);

        // Las copias nuevas de las plantillas, en una carpeta aparte dentro de la de trabajo.
        QTemporaryDir aparte(QDir(carpetas.trabajo).filePath(QStringLiteral(".integracion-XXXXXX")));
        // An invalid folder means it could not be created, which also shows that the work folder
        // cannot be written to. QTemporaryDir deletes the folder with its contents when the
        // function ends, also by an exception, so half-made copies do not remain.
        if (!aparte.isValid())
            throw ErrorErp::Negocio(QStringLiteral("No se puede escribir en la carpeta de trabajo %1").arg(QDir::toNativeSeparators(carpetas.trabajo)));
        std::map<QString, QString> copias;
        for (const auto& [tabla, p] : plantillas) {
            const QString copia = aparte.filePath(tabla + QStringLiteral(".dbf"));
            if (!QFile::copy(p, copia))
                throw ErrorErp::Negocio(QStringLiteral("No se puede copiar la plantilla %1").arg(QDir::toNativeSeparators(p)));
            // QFile::copy also copies the permissions, so a read-only template would give a copy
            // that could not be filled in.
            QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            copias[tabla] = copia;
        }
        TablaIntegracion diario(QStringLiteral("zcodia"), copias[QStringLiteral("zcodia")]);
        TablaIntegracion ctamov(QStringLiteral("zctamov"), copias[QStringLiteral("zctamov")]);
        TablaIntegracion iva(QStringLiteral("zivareg"), copias[QStringLiteral("zivareg")]);

        // Las partes de los comprobantes del asiento en el mes: ClienteId -> número de cuenta.
        QHash<qint64, QVariant> partes;
        // Reads the whole list once, so the diary loop does not query the client for each line.
        for (Recordset rs = GetRs(QStringLiteral("SELECT MovCaja.ClienteId, Clientes.NroCtaCte FROM MovCaja "
                                                 "INNER JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
                                                 "WHERE MovCaja.AsientoId = ? AND MovCaja.Fecha >= ? AND MovCaja.Fecha < ? ORDER BY MovCaja.ClienteId"),
                                  {lngNroASiento, mes.desde, mes.hasta});
             !rs.Eof(); rs.MoveNext())
            if (!partes.contains(rs.Valor(0).toLongLong())) partes.insert(rs.Valor(0).toLongLong(), rs.Valor(1));

        // El diario.
        Recordset rs = GetRs(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = ? AND Fecha >= ? AND Fecha < ? ORDER BY AsientoId"),
                             {lngNroASiento, mes.desde, mes.hasta});
        if (progreso) progreso->Total(int(rs.RecordCount()));
        for (; !rs.Eof(); rs.MoveNext()) {
            if (progreso) progreso->Avanzar();
            auto v = [&rs](const char* c) { return rs.Valor(QString::fromLatin1(c)); };
            diario.Nuevo();
            diario.Ceros(QStringLiteral("Nro_Asi"), 8, v("NroAsiento"));
            diario.Fecha(QStringLiteral("FECHA"), v("Fecha"));
            diario.Texto(QStringLiteral("CODIGO"), v("Codigo").toString().trimmed());
            diario.Numero(QStringLiteral("debe"), v("Debe"));
            diario.Numero(QStringLiteral("haber"), v("Haber"));
            // As in NotaCtaMov, the line breaks are removed before the cut, so the 30 characters
            // are all visible text.
            diario.Texto(QStringLiteral("detalle"), SinSaltosIntegracion(v("Concepto").toString()).left(30));
            diario.Texto(QStringLiteral("cod_con"), QStringLiteral("00"));
            diario.Numero(QStringLiteral("debes"), v("DebeEsp"));
            diario.Numero(QStringLiteral("habers"), v("HaberEsp"));
            diario.Texto(QStringLiteral("Sucur"), QStringLiteral("00"));
            diario.Texto(QStringLiteral("opera"), QString());
            diario.Texto(QStringLiteral("notaexpli"), SinSaltosIntegracion(v("NotaExplicativa").toString()).left(30));
            diario.Numero(QStringLiteral("atofinal"), v("NroAsiento"));
            const auto parte = partes.constFind(v("ClienteId").toLongLong());
            // A diary line without a client, or whose client has no voucher in the month, gets six
            // zeros. The Ceros used here only returns the text; Texto does the writing.
            diario.Texto(QStringLiteral("Cliente"), parte == partes.cend() ? QStringLiteral("000000") : diario.Ceros(QStringLiteral("Cliente"), *parte, 6));
            diario.Fecha(QStringLiteral("FECCAR"), dteDesde);
            diario.Texto(QStringLiteral("Tomoconta"), QString());
        }
        // The summary form does not receive the month: its movements are those of the whole entry,
        // while the diary and the VAT book are limited to the month in both forms.
        if (detallada) CtaMovDetallada(ctamov, lngNroASiento, mes, dteDesde, progreso);
        else CtaMovResumida(ctamov, lngNroASiento, dteDesde, progreso);
        LibroIvaIntegracion(iva, lngNroASiento, mes, detallada, progreso);

        // All three are written before the first one is moved, so an error in the last still finds
        // the work folder as it was.
        diario.Grabar();
        ctamov.Grabar();
        iva.Grabar();
        PonerJuntosIntegracion(carpetas.trabajo, copias);
        // Reached only when the three tables are in place: after a failed run the settlement date
        // stays as it was.
        Sistema().Campos(QStringLiteral("CajaFechaRendicion"), Entorno::Ahora().date());
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GenerarArchivoIntegracion"))
}

// Registers the word INTEGRACION with its two questions. The answers are read by position, so
// r.Entero(0) and r.Fecha(1) must follow the order of that list.
ERP_REGISTRAR {
    Palabras::RegistrarLarga(QStringLiteral("INTEGRACION"), QStringLiteral("mnuMovCaja"),
                             {Palabras::Entero(QStringLiteral("Número de asiento de caja")), Palabras::Fecha(QStringLiteral("Fecha de carga"))},
                             [](const Palabras::Respuestas& r, Progreso& p) {
                                 p.Texto(QStringLiteral("Exportando el asiento %1...").arg(r.Entero(0)));
                                 clsCajas().GenerarArchivoIntegracion(r.Fecha(1), r.Fecha(1), r.Entero(0), &p);
                                 // An error in the export leaves by exception, so this message
                                 // appears only after a complete run.
                                 Dialogos::Mensaje(QStringLiteral("Las tablas de la contabilidad quedaron listas."));
                             });
}
