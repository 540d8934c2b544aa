// Las entradas de camiones para el programa de planta: la tabla FoxPro "romaneo.dbf" de la carpeta
// "c:\Entradas" (de la instalación), armada desde la tabla vacía que está en la carpeta de datos del
// programa con un registro por carta descargada que todavía no se exportó. La tabla se arma en una
// copia temporal y reemplaza a la anterior solo completa; confirmado "Datos bien?", se marcan
// exportadas las cartas escritas (y solo ellas).
#include "grain/ArchivosCartasPorte.h"
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "platform/TablaDbf.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

/// Los campos que lleva cada registro, en el orden de la tabla de la planta; los de la tabla que
/// vienen después de estos llevan "0".
const QStringList& EntradasCampos() {
    // ExportarEntradas builds its values in this same order and pairs the two lists by position,
    // so a name added, removed or moved here needs the same change there. The length of this list
    // also marks where the "0" filling of the remaining table fields begins.
    static const QStringList c = {
        "CodPlanta", "CodProduct", "NomProduct", "CodCereal", "cosecha", "NomCereal", "CodMovim", "FecTicket", "CodTicket",
        "LetTicket", "DigTicket", "NroTicket", "CodRoeRos", "LetRoeRos", "digroeros", "Nroroeros", "correlcere", "CodEmpresa",
        "codCamion", "marcacha", "patencha", "patenaco", "chofer", "kmstierra", "kmsasfalto", "bolsas", "Bruto", "Tara", "Neto",
        "PorHum", "CoeHum", "MerHum", "PorZar", "MerZar", "porext", "merext", "pordan", "merdan", "taraenvase", "Netoneto",
        "Observa1", "Observa2", "Observa3", "tubo", "celda", "galpon", "horaentra", "turno", "HoraSalid", "Ejercicio", "Anulado",
        "Fechentra", "FechSalid", "Completo", "Impreso", "CodRoeRosC", "LetRoeRosC", "DigRoeRosc", "Nroroerosc", "campo", "codtique",
        "lettique", "digtique", "proceden", "nrotique", "clasecomp", "nrocomp"};
    return c;
}

/// El año de dos cifras en cuatro: 00 a 29 son del 2000, 30 a 99 del 1900.
QString EntradasAnio(const QString& dos) {
    bool ok = false;
    const int a = dos.trimmed().toInt(&ok);
    // Text that is not a number, or is longer than two characters, comes back trimmed instead of
    // failing.
    if (!ok || dos.trimmed().size() > 2) return dos.trimmed();
    // With the cut at 30, "08" gives 2008, "29" gives 2029 and "97" gives 1997.
    return QString::number(a < 30 ? 2000 + a : 1900 + a);
}

/// La cosecha "08/09" como "2008/2009": sus dos primeros y sus dos últimos caracteres.
QString EntradasCosecha(const QString& cosecha) {
    const QString c = cosecha.trimmed();
    if (c.isEmpty()) return QString();
    // Only the two ends of the text are read, so the separator does not matter: "08-09" also gives
    // "2008/2009".
    return EntradasAnio(c.left(2)) + QLatin1Char('/') + EntradasAnio(c.right(2));
}

// The whole part of a number, padded with zeros on the left up to `ancho`; null counts as 0. The
// integer division drops decimals, so 12.9 at width 4 gives "0012". A number wider than `ancho` is
// not cut: 1234567 at width 6 keeps its seven digits.
QString EntradasCeros(const QVariant& v, int ancho) {
    const qint64 n = v.isNull() ? 0 : Importe::Desde(v).Diezmilesimos() / Importe::Escala;
    return QString::number(n).rightJustified(ancho, QLatin1Char('0'));
}

/// Un número sin ceros de más; vacío sin valor (o "0" con `ceroSiVacio`).
QString EntradasNumero(const QVariant& v, bool ceroSiVacio = false) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return ceroSiVacio ? QStringLiteral("0") : QString();
    // The text starts with four decimals and loses its tail one character at a time. "12.5000"
    // ends as "12.5"; "100.0000" loses its zeros and then the point, and the loop stops there
    // because no point is left, so the zeros of 100 survive.
    QString t = Importe::Desde(v).Texto(4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t;
}

// A null date becomes empty text, which the export later skips instead of writing.
QString EntradasFecha(const QVariant& v) { return v.isNull() ? QString() : Formato::Fecha(v.toDateTime()); }

/// Marca exportadas las cartas, en una transacción (en tandas de ids ligados).
void EntradasMarcar(const QList<qint64>& ids) {
    // One transaction covers all the batches, so a failure in a later one does not leave the
    // earlier cards marked.
    basConexiones::Transaccion t;
    // Batches of 500 keep the number of bound values per statement bounded: 1200 ids go as 500,
    // 500 and 200, since `mid` returns just what remains.
    for (qsizetype i = 0; i < ids.size(); i += 500) {
        const QList<qint64> tanda = ids.mid(i, 500);
        QStringList marcas;
        basConexiones::Valores v;
        for (qint64 id : tanda) {
            marcas << QStringLiteral("?");
            v << id;
        }
        // The text carries one "?" per id and the ids travel in `v` in the same order, so both
        // must grow together in the loop above.
        basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET Exportada = 1 WHERE CartaPorteId IN (%1)").arg(marcas.join(QLatin1Char(','))),
                                v);
    }
    t.Commit();
}

} // namespace

// Works in two stages: first it writes and swaps the table, noting in `escritas` the id of each
// card written; then it asks the user and marks those ids. A failure, an interrupted run or any
// answer other than yes leaves Exportada as it was, so the same cards come out again in the next
// export.
void ClsCartasPorte::ExportarEntradas() {
    try {
        const QString plantilla = ArchivosCartasPorte::PlantillaEntradas();
        const QString carpeta = ArchivosCartasPorte::CarpetaEntradas();
        // Both paths are checked before anything is created, so a wrong installation ends with a
        // clear message and the previous table untouched.
        if (!QFileInfo(plantilla).isFile()) throw ErrorErp::Negocio(QStringLiteral("No se encuentra la tabla %1").arg(QDir::toNativeSeparators(plantilla)));
        if (!QFileInfo(carpeta).isDir()) throw ErrorErp::Negocio(QStringLiteral("No existe la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
        const QString destino = QDir(carpeta).filePath(QStringLiteral("romaneo.dbf"));
        // The copy lives in the same folder as the final table, so the last step is a plain rename
        // within one directory.
        const QString copia = destino + QStringLiteral(".nueva");
        // Los mensajes de la tabla nombran la tabla, no su copia temporal.
        const auto mensajeDbf = [&copia](const ErrorDbf& e) {
            return QString::fromUtf8(e.what()).replace(QFileInfo(copia).fileName(), QStringLiteral("romaneo.dbf"));
        };

        QList<qint64> escritas;
        bool completo = false;
        try {
            completo = Progreso::Correr(QStringLiteral("Exportar entradas"), [&](Progreso& p) {
                p.Texto(QStringLiteral("Leyendo cartas de porte..."));
                // A null Exportada counts as pending, and a card needs a net unloading weight
                // other than zero. It must also have account 99999 or 1001 as addressee or in
                // either order party, or account 99999 as sender with a first order party set. The
                // joins to `d` and `o2` serve this filter alone. LEFT JOIN keeps cards that lack a
                // truck, a field or a carrier; those columns arrive null.
                Recordset rs = p.Leer(QStringLiteral(
                    "SELECT DISTINCT c.CartaPorteId, c.FEmision, c.Cosecha, c.NroTique, c.Prefijo, c.Nro, c.ClienteCamionId, "
                    "c.PesoBrutoDescarga, c.PesoTaraDescarga, c.PesoNetoDescarga, c.HumedadPje, c.Humedadcoef, c.HumedadKg, "
                    "c.Zarandeopje, c.ZarandeoKg, c.extranospje, c.ExtranosKg, c.danadospje, c.DanadosKg, c.Kgnetosaplic, "
                    "c.TipoCartaPorte, c.CtaOrden1Id, e.codigoviejo, e.Nombre AS Cereal, r.NroCtaCte AS RemCta, r.Nombre AS RemNombre, "
                    "o1.NroCtaCte AS O1Cta, o1.Nombre AS O1Nombre, t.NroCtaCte AS TraCta, m.Nombre AS Marca, cam.ChasisDominio, "
                    "cam.AcopladoDominio, cam.ChoferNombre, pc.Nombre AS Campo, pc.KmaPlanta "
                    "FROM CartasPorte c LEFT JOIN ONCCAEspecies e ON e.OnccaEspecieId = c.ONCCAEspecieId "
                    "LEFT JOIN Clientes r ON r.ClienteId = c.RemitenteId LEFT JOIN Clientes o1 ON o1.ClienteId = c.CtaOrden1Id "
                    "LEFT JOIN Clientes o2 ON o2.ClienteId = c.CtaOrden2Id LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId "
                    "LEFT JOIN Clientes t ON t.ClienteId = c.TransportistaId "
                    "LEFT JOIN ClientesCamiones cam ON cam.ClienteCamionId = c.ClienteCamionId "
                    "LEFT JOIN T_Marcas m ON m.marcaid = cam.ChasisMarca "
                    "LEFT JOIN ClientesCampos pc ON pc.ClienteCampoId = c.ProcedCampoId "
                    "WHERE COALESCE(c.Exportada, 0) = 0 AND c.PesoNetoDescarga IS NOT NULL AND c.PesoNetoDescarga <> 0 AND "
                    "(d.NroCtaCte IN (99999, 1001) OR o1.NroCtaCte IN (99999, 1001) OR o2.NroCtaCte IN (99999, 1001) OR "
                    "(r.NroCtaCte = 99999 AND COALESCE(c.CtaOrden1Id, 0) <> 0)) "
                    "ORDER BY c.FEmision, c.CartaPorteId"));
                p.Total(int(rs.RecordCount()));
                p.Texto(QStringLiteral("Escribiendo romaneo.dbf..."));
                // QFile::copy does not overwrite, so a copy left behind by an earlier run would
                // make the next line fail.
                QFile::remove(copia);
                if (!QFile::copy(plantilla, copia))
                    throw ErrorErp::Negocio(QStringLiteral("No se puede escribir la tabla %1").arg(QDir::toNativeSeparators(destino)));
                TablaDbf t = TablaDbf::Abrir(copia);
                // Any record the template brings is marked deleted, so the live records are just
                // the ones added below.
                for (qint64 i = 0; i < t.Registros(); ++i)
                    if (!t.Borrado(i)) t.Borrar(i);
                const QStringList& nombres = EntradasCampos();
                // With no pending cards the loop does not run, but the table without live records
                // still replaces the previous one.
                for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
                    const auto V = [&rs](const char* c) { return rs.Valor(QString::fromLatin1(c)); };
                    const auto T = [&](const char* c) { return V(c).toString().trimmed(); };
                    // A missing sender converts to 0, so the null check keeps it from being taken
                    // for the company's own account, whatever that number is.
                    const bool propio = V("RemCta").toLongLong() == basCartasPorte::CuentaEmpresa && !V("RemCta").isNull();
                    const bool conOrden = !V("O1Cta").isNull() && V("CtaOrden1Id").toLongLong() != 0;
                    QString productor, nombre = T("RemNombre");
                    // When the sender is the company, the producer is the first order party, or
                    // the fixed "001001" if there is none or it is the company again. With any
                    // other sender, that sender is the producer. For example, own sender and order
                    // account 2345 give "002345"; a sender with account 512 gives "000512".
                    if (propio && (!conOrden || V("O1Cta").toLongLong() == basCartasPorte::CuentaEmpresa))
                        productor = QStringLiteral("001001");
                    else if (propio)
                        productor = EntradasCeros(V("O1Cta"), 6);
                    else
                        productor = EntradasCeros(V("RemCta"), 6);
                    if (propio && conOrden) nombre = T("O1Nombre");
                    const QString emision = EntradasFecha(V("FEmision"));
                    const QString km = EntradasNumero(V("KmaPlanta"), true);
                    // Each position matches one name in EntradasCampos, and the empty strings are
                    // there to hold the places of fields that are not filled. Removing one would
                    // shift all the values after it into the wrong fields. In the text with the
                    // kilometres, the suffix takes at least 15 characters, which leaves the name
                    // 25 before the cut at 40.
                    const QStringList valores = {
                        "01", productor, nombre, T("codigoviejo"), EntradasCosecha(T("Cosecha")), T("Cereal"), "01", emision, "01", "T",
                        "0001", EntradasCeros(V("NroTique"), 8), "02", "E", EntradasCeros(V("Prefijo"), 4), EntradasCeros(V("Nro"), 8),
                        QString(), EntradasCeros(V("TraCta"), 6), EntradasCeros(V("ClienteCamionId"), 3), T("Marca"), T("ChasisDominio"),
                        T("AcopladoDominio"), T("ChoferNombre"), "0", "0", "0", EntradasNumero(V("PesoBrutoDescarga")),
                        EntradasNumero(V("PesoTaraDescarga")), EntradasNumero(V("PesoNetoDescarga")), EntradasNumero(V("HumedadPje"), true),
                        EntradasNumero(V("Humedadcoef"), true), EntradasNumero(V("HumedadKg"), true), EntradasNumero(V("Zarandeopje")),
                        EntradasNumero(V("ZarandeoKg")), EntradasNumero(V("extranospje")), EntradasNumero(V("ExtranosKg")),
                        EntradasNumero(V("danadospje")), EntradasNumero(V("DanadosKg")), "0", EntradasNumero(V("Kgnetosaplic")),
                        T("Campo") + QStringLiteral("- KM ") + km.rightJustified(10, QLatin1Char(' ')), QString(), QString(), QString(),
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(), emision, emision, "COMPLETO",
                        "IMPRESO", QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        V("NroTique").isNull() ? QString() : QString::number(V("NroTique").toLongLong()),
                        EntradasCeros(V("TipoCartaPorte"), 3), EntradasCeros(V("Nro"), 8)};
                    const qint64 reg = t.Agregar();
                    const QString numero = basCartasPorte::NumeroTexto(V("Prefijo"), V("Nro"));
                    // Adds the field and the card number to a table error, so the user knows which
                    // card to correct. As it leaves as an ErrorErp, the ErrorDbf handler further
                    // down does not translate it a second time.
                    const auto escribir = [&](const QString& campo, const QString& valor) {
                        try {
                            t.Escribir(reg, campo, valor);
                        } catch (const ErrorDbf& e) {
                            throw ErrorErp::Negocio(QStringLiteral("%1 (campo %2, carta de porte %3)").arg(mensajeDbf(e), campo, numero));
                        }
                    };
                    for (int i = 0; i < nombres.size(); ++i) {
                        const QString v = valores[i].trimmed().left(40);
                        // An empty value is not written; the field stays as Agregar left it.
                        if (!v.isEmpty()) escribir(nombres[i], v);
                    }
                    // Los campos de la tabla que siguen a los de la lista llevan "0".
                    for (int i = int(nombres.size()); i < t.Campos().size(); ++i) {
                        const TablaDbf::Campo& c = t.Campos()[i];
                        // Only character, numeric, float and logical fields take the "0"; other
                        // types, such as dates, are left alone.
                        if (c.tipo == 'C' || c.tipo == 'N' || c.tipo == 'F' || c.tipo == 'L') escribir(c.nombre, QStringLiteral("0"));
                    }
                    // Noted after all the fields of the record are written, so a card that failed
                    // halfway never enters the list to be marked.
                    escritas << V("CartaPorteId").toLongLong();
                    p.Avanzar();
                }
                // The content is saved and the run checked before the old table is removed; an
                // exception up to that point leaves the old table in place.
                t.Grabar();
                p.Verificar();
                // QFile::rename does not replace an existing file, so the old table has to go
                // first. If it cannot be removed, the export stops here and the old table stays.
                if (QFile::exists(destino) && !QFile::remove(destino))
                    throw ErrorErp::Negocio(QStringLiteral("No se puede escribir la tabla %1").arg(QDir::toNativeSeparators(destino)));
                if (!QFile::rename(copia, destino))
                    throw ErrorErp::Negocio(QStringLiteral("No se puede escribir la tabla %1").arg(QDir::toNativeSeparators(destino)));
            });
        } catch (const ErrorDbf& e) {
            // The unfinished copy is removed on both error paths, and the message is rewritten to
            // name the real table.
            QFile::remove(copia);
            throw ErrorErp::Negocio(mensajeDbf(e));
        } catch (...) {
            QFile::remove(copia);
            throw;
        }
        // After a good run the copy has already been renamed and there is nothing to remove; this
        // clears what an incomplete run left.
        QFile::remove(copia);
        if (!completo) return;
        Dialogos::Mensaje(QStringLiteral("Realice el proceso de Importacion para verificar que los datos se hayan grabado correctamente"),
                          Dialogos::Informacion);
        // Answering no keeps the new romaneo.dbf in the folder but leaves its cards pending.
        if (Dialogos::Mensaje(QStringLiteral("Datos bien?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;
        if (!escritas.isEmpty()) EntradasMarcar(escritas);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.ExportarEntradas"))
}
