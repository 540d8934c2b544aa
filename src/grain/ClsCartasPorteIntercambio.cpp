// El intercambio de cartas de porte entre dos instalaciones: "CP.txt" (cada columna de CartasPorte
// por su posición) y "CtaCteKg.txt" (las entregas de la cuenta de kilos), separados por
// tabuladores, en 1252 con CR LF. Los valores se escriben y se leen con las reglas de
// basArchivosPadron, salvo que un salto de línea dentro de un texto viaja (la lectura junta la
// línea partida con la siguiente) y las imágenes viajan vacías.
//
// La importación lee y revisa los dos archivos enteros antes de grabar: una línea mal formada
// (campos de menos o de más, un número, una fecha o un lógico que no se leen, una carta repetida)
// detiene todo con "Archivo <nombre>, línea N: <motivo>". Después graba todo en una transacción:
// las cartas con id nuevo, los renglones de kilos apuntados a las cartas nuevas y la fila de la
// cuenta corriente de cada carta con cliente y cargo; una falla cualquiera no deja nada.
#include "grain/ClsCartasPorte.h"
#include "clients/basArchivosPadron.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "ledger/basCtaCte.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <vector>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

const QString IntercambioNotas = QStringLiteral("CP.txt");
const QString IntercambioKilos = QStringLiteral("CtaCteKg.txt");

bool IntercambioEsImagen(int tipo) {
    return tipo == Ado::adBinary || tipo == Ado::adVarBinary || tipo == Ado::adLongVarBinary;
}

/// Los campos de la fila actual: las reglas del padrón, con los saltos de línea de los textos tal
/// cual (un tabulador es un blanco) y las imágenes vacías.
QStringList IntercambioCampos(const Recordset& rs) {
    QStringList l;
    l.reserve(rs.FieldCount());
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const InfoCampo& c = rs.Info(i);
        const QVariant v = rs.Valor(i);
        if (IntercambioEsImagen(c.Type))
            l << QString();
        else if (Ado::EsTexto(c.Type) && !v.isNull())
            l << v.toString().replace(QLatin1Char('\t'), QLatin1Char(' '));
        else
            l << basArchivosPadron::Texto(v, c.Type);
    }
    return l;
}

QByteArray IntercambioContenido(Recordset rs, Progreso& p) {
    QByteArray b;
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        b += basArchivosPadron::Renglon(IntercambioCampos(rs));
        p.Avanzar();
    }
    return b;
}

/// Un renglón lógico del archivo: sus campos y la línea física donde empieza.
struct IntercambioLinea {
    int numero = 0;
    QStringList campos;
};

ErrorErp IntercambioFalla(const QString& archivo, int linea, const QString& motivo) {
    return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(archivo).arg(linea).arg(motivo));
}

/// Las líneas físicas del archivo, de a una, menos las vacías del final: una corrida de líneas vacías
/// se cuenta (no se guarda) hasta ver si le sigue otra con algo.
class IntercambioFisicas {
public:
    explicit IntercambioFisicas(const QString& ruta) : r_(ruta) {}
    /// La línea siguiente y su número; false al final (o si solo quedan vacías).
    bool Siguiente(QString& linea, int& numero) {
        if (vacias_ == 0 && !haySiguiente_) {
            if (!r_.Siguiente(linea)) return false;
            if (linea.isEmpty()) {
                // ¿Le sigue algo a esta corrida de vacías?
                qint64 corrida = 1;
                while (r_.Siguiente(siguiente_)) {
                    if (!siguiente_.isEmpty()) {
                        haySiguiente_ = true;
                        break;
                    }
                    ++corrida;
                }
                if (!haySiguiente_) return false;
                vacias_ = corrida - 1;
            }
        } else if (vacias_ > 0) {
            --vacias_;
            linea.clear();
        } else {
            linea = siguiente_;
            haySiguiente_ = false;
        }
        numero = ++dadas_;
        return true;
    }

private:
    basArchivosPadron::Renglones r_;
    qint64 vacias_ = 0;          // las vacías que quedan por dar antes de `siguiente_`
    QString siguiente_;
    bool haySiguiente_ = false;
    int dadas_ = 0;
};

/// Parte el archivo en renglones de `columnas` campos: un renglón corto (un texto con un salto de
/// línea) se junta con la línea siguiente, sin nada entre ellas, hasta dos veces. Las líneas vacías
/// del final no cuentan. El archivo se lee de a una línea.
std::vector<IntercambioLinea> IntercambioLeer(const QString& ruta, const QString& nombre, int columnas, Progreso& p) {
    IntercambioFisicas fisicas(ruta);
    std::vector<IntercambioLinea> r;
    QString texto, otra;
    int numero = 0, otraNumero = 0;
    while (fisicas.Siguiente(texto, numero)) {
        IntercambioLinea l{numero, basArchivosPadron::Partir(texto)};
        for (int juntadas = 0; l.campos.size() < columnas && juntadas < 2 && fisicas.Siguiente(otra, otraNumero); ++juntadas) {
            texto += otra;
            l.campos = basArchivosPadron::Partir(texto);
        }
        if (l.campos.size() < columnas)
            throw IntercambioFalla(nombre, l.numero, QStringLiteral("tiene %1 campos y debe tener %2").arg(l.campos.size()).arg(columnas));
        if (l.campos.size() > columnas)
            throw IntercambioFalla(nombre, l.numero, QStringLiteral("tiene %1 campos y debe tener %2").arg(l.campos.size()).arg(columnas));
        r.push_back(std::move(l));
        p.Avanzar();
    }
    return r;
}

/// Los valores de un renglón para las columnas [desde, hasta) de la tabla; un valor que la columna
/// no acepta es la falla de la línea. Las imágenes quedan vacías.
QVariantList IntercambioValores(const IntercambioLinea& l, const std::vector<InfoCampo>& info, int desde, int hasta, const QString& nombre) {
    QVariantList v;
    for (int i = desde; i < hasta; ++i) {
        if (IntercambioEsImagen(info[size_t(i)].Type)) {
            v << QVariant();
            continue;
        }
        try {
            v << basArchivosPadron::LeerValor(l.campos[i], info[size_t(i)], l.numero, false);
        } catch (const ErrorErp& e) {
            // El motivo sin la línea, que ya la nombra el mensaje del archivo.
            QString motivo = e.Description;
            motivo.remove(QStringLiteral(" (línea %1)").arg(l.numero));
            if (!motivo.isEmpty()) motivo[0] = motivo[0].toLower();
            throw IntercambioFalla(nombre, l.numero, motivo);
        }
    }
    return v;
}

std::vector<InfoCampo> IntercambioColumnas(const QString& tabla) {
    Recordset r = GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    std::vector<InfoCampo> info;
    for (int i = 0; i < r.FieldCount(); ++i) info.push_back(r.Info(i));
    return info;
}

int IntercambioIndice(const std::vector<InfoCampo>& info, const QString& nombre) {
    for (size_t i = 0; i < info.size(); ++i)
        if (info[i].Name.compare(nombre, Qt::CaseInsensitive) == 0) return int(i);
    throw ErrorErp::Negocio(QStringLiteral("Falta la columna %1").arg(nombre));
}

qint64 IntercambioEntero(const QVariant& v) { return v.isNull() ? 0 : Importe::Desde(v).Diezmilesimos() / Importe::Escala; }

} // namespace

void ClsCartasPorte::ExportarCP(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const QString carpeta = basGeneral::AppPath();
        QByteArray notas, kilos;
        const bool completo = Progreso::Correr(QStringLiteral("Exportar cartas de porte"), [&](Progreso& p) {
            p.Texto(QStringLiteral("Leyendo cartas de porte..."));
            const QVariant d = QDateTime(dteDesde, QTime(0, 0)), h = QDateTime(dtehasta.addDays(1), QTime(0, 0));
            Recordset cp = p.Leer(QStringLiteral("SELECT * FROM CartasPorte WHERE FEmision >= ? AND FEmision < ? ORDER BY CartaPorteId"), {d, h});
            Recordset kg = p.Leer(QStringLiteral("SELECT * FROM CtaCteKg WHERE FMovimiento >= ? AND FMovimiento < ? AND TipoMovimientoId = 1 "
                                                 "ORDER BY CtaCteKgId"),
                                  {d, h});
            p.Total(int(cp.RecordCount() + kg.RecordCount()));
            notas = IntercambioContenido(cp, p);
            kilos = IntercambioContenido(kg, p);
        });
        if (!completo) return;
        // Los dos archivos se escriben enteros (cada uno reemplaza al anterior solo completo).
        basArchivosPadron::Grabar(QDir(carpeta).filePath(IntercambioNotas), notas);
        basArchivosPadron::Grabar(QDir(carpeta).filePath(IntercambioKilos), kilos);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.ExportarCP"))
}

void ClsCartasPorte::ImportarCP(const QString& strarchivo) {
    try {
        const QString rutaNotas = QDir::fromNativeSeparators(strarchivo);
        // El de kilos, al lado: la ruta sin su "CP.txt" final y el nombre del archivo de kilos.
        const QString rutaKilos = rutaNotas.left(qMax<qsizetype>(0, rutaNotas.size() - IntercambioNotas.size())) + IntercambioKilos;
        const QString nombreNotas = QFileInfo(rutaNotas).fileName();
        if (!QFileInfo::exists(rutaNotas)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el archivo %1").arg(QDir::toNativeSeparators(rutaNotas)));
        if (!QFileInfo::exists(rutaKilos)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el archivo %1").arg(QDir::toNativeSeparators(rutaKilos)));
        const std::vector<InfoCampo> infoCP = IntercambioColumnas(QStringLiteral("CartasPorte"));
        const std::vector<InfoCampo> infoKg = IntercambioColumnas(QStringLiteral("CtaCteKg"));
        const int kgCarta = IntercambioIndice(infoKg, QStringLiteral("CartaPorteId"));

        Progreso::Correr(QStringLiteral("Importar cartas de porte"), [&](Progreso& p) {
            // 1. Los dos archivos leídos y revisados enteros, antes de grabar nada.
            p.Texto(QStringLiteral("Leyendo %1...").arg(nombreNotas));
            const std::vector<IntercambioLinea> lineasCP = IntercambioLeer(rutaNotas, nombreNotas, int(infoCP.size()), p);
            const std::vector<IntercambioLinea> lineasKg = IntercambioLeer(rutaKilos, IntercambioKilos, int(infoKg.size()), p);
            std::vector<QVariantList> notas, kilos;
            std::vector<qint64> viejos;
            QHash<qint64, int> vistos;
            notas.reserve(lineasCP.size());
            for (const IntercambioLinea& l : lineasCP) {
                bool ok = false;
                const qint64 viejo = l.campos[0].trimmed().toLongLong(&ok);
                if (!ok) throw IntercambioFalla(nombreNotas, l.numero, QStringLiteral("el id de la carta \"%1\" no es un número").arg(l.campos[0]));
                if (vistos.contains(viejo))
                    throw IntercambioFalla(nombreNotas, l.numero, QStringLiteral("la carta %1 ya está en la línea %2").arg(viejo).arg(vistos.value(viejo)));
                vistos.insert(viejo, l.numero);
                viejos.push_back(viejo);
                notas.push_back(IntercambioValores(l, infoCP, 1, int(infoCP.size()), nombreNotas));
                p.Avanzar();
            }
            for (const IntercambioLinea& l : lineasKg) {
                // Las columnas de la segunda a la anteúltima: la última (borrado) toma su valor por omisión.
                kilos.push_back(IntercambioValores(l, infoKg, 1, int(infoKg.size()) - 1, IntercambioKilos));
                p.Avanzar();
            }

            // 2. Todo en una transacción.
            p.Texto(QStringLiteral("Grabando cartas de porte..."));
            basConexiones::Transaccion t;
            Recordset cp = GetRsT(QStringLiteral("SELECT * FROM CartasPorte WHERE 1 = 0"));
            for (const QVariantList& v : notas) {
                cp.AddNew();
                for (int i = 0; i < v.size(); ++i)
                    if (!v[i].isNull()) cp.Fields(i + 1) = v[i];
                p.Avanzar();
            }
            if (!notas.empty()) cp.UpdateBatch();
            QHash<qint64, qint64> nuevos;   // id de la otra instalación -> id nuevo
            size_t n = 0;
            for (cp.MoveFirst(); cp.RecordCount() > 0 && !cp.Eof(); cp.MoveNext(), ++n) nuevos.insert(viejos.at(n), cp.Valor(0).toLongLong());

            Recordset kg = GetRsT(QStringLiteral("SELECT * FROM CtaCteKg WHERE 1 = 0"));
            for (QVariantList v : kilos) {
                QVariant& carta = v[kgCarta - 1];
                if (!carta.isNull() && nuevos.contains(IntercambioEntero(carta))) carta = nuevos.value(IntercambioEntero(carta));
                kg.AddNew();
                for (int i = 0; i < v.size(); ++i)
                    if (!v[i].isNull()) kg.Fields(i + 1) = v[i];
                p.Avanzar();
            }
            if (!kilos.empty()) kg.UpdateBatch();

            // La fila de la cuenta corriente de cada carta con cliente y cargo.
            const int iCliente = IntercambioIndice(infoCP, QStringLiteral("Clienteid")) - 1;
            const int iAsiento = IntercambioIndice(infoCP, QStringLiteral("asientoid")) - 1;
            const int iFecha = IntercambioIndice(infoCP, QStringLiteral("FECHA")) - 1;
            const int iTipo = IntercambioIndice(infoCP, QStringLiteral("tipocomprobanteid")) - 1;
            const int iDebe = IntercambioIndice(infoCP, QStringLiteral("debe")) - 1;
            const int iPrefijo = IntercambioIndice(infoCP, QStringLiteral("Prefijo")) - 1;
            const int iNro = IntercambioIndice(infoCP, QStringLiteral("Nro")) - 1;
            basCtaCte::Filas filas;
            for (const QVariantList& v : notas) {
                const qint64 cliente = IntercambioEntero(v[iCliente]);
                const Importe debe = v[iDebe].isNull() ? Importe() : Importe::Desde(v[iDebe]);
                if (cliente == 0 || debe.EsCero()) continue;
                basCtaCte::Fila& f = filas.Agregar();
                f.clienteId = cliente;
                f.nroAsiento = IntercambioEntero(v[iAsiento]);
                f.fecha = v[iFecha].toDateTime();
                f.tipoComprobanteId = int(IntercambioEntero(v[iTipo]));
                f.importe = debe;
                f.dh = f.tipoComprobanteId == 1 ? basCtaCte::Debe : basCtaCte::Haber;
                f.prefijo = IntercambioEntero(v[iPrefijo]);
                f.nro = IntercambioEntero(v[iNro]);
                f.saldo = QVariant::fromValue(debe);
            }
            if (!filas.Vacia()) filas.Grabar();
            p.Verificar();   // "Cancelar" hasta acá no deja nada
            t.Commit();
        });
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.ImportarCP"))
}
