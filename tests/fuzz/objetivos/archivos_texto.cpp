// Los archivos de texto que el programa importa, según el primer byte de la entrada:
//   0: los archivos de pagos de los entes recaudadores (ArchivosCobranza, los tres medios);
//   1: un archivo de rendición de una sucursal (RendicionArchivos::Lector), fila por fila y cada
//      campo convertido a columnas de cada tipo;
//   2: un archivo del padrón (basArchivosPadron: renglones, campos y valores), y sus renglones como los
//      da LectorRenglones (de a tramos, del archivo y de la memoria, con los dos fines de línea),
//      iguales a los del archivo cortado entero de una vez;
//   3: la respuesta de la impresora fiscal (SpoolerFiscal::RespuestaCerrado).
// Lo que no se puede leer es un ErrorErp con su mensaje (o una lectura con su renglón y su campo).
#include "Objetivo.h"
#include "clients/basArchivosPadron.h"
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include "invoicing/SpoolerFiscal.h"
#include "treasury/ArchivosCobranza.h"
#include "treasury/RendicionArchivos.h"

namespace {

const QList<InfoCampo>& ColumnasTexto() {
    static const QList<InfoCampo> c = [] {
        QList<InfoCampo> l;
        for (int tipo : {Ado::adVarWChar, Ado::adInteger, Ado::adBigInt, Ado::adCurrency, Ado::adNumeric, Ado::adDouble, Ado::adDBTimeStamp,
                         Ado::adBoolean, Ado::adSmallInt, Ado::adTinyInt}) {
            InfoCampo i;
            i.Name = QStringLiteral("col%1").arg(tipo);
            i.Type = tipo;
            i.DefinedSize = tipo == Ado::adVarWChar ? 20 : 0;
            i.Precision = tipo == Ado::adNumeric ? 18 : 0;
            i.NumericScale = tipo == Ado::adNumeric ? 4 : 0;
            l << i;
        }
        return l;
    }();
    return c;
}

void Cobranza(const QByteArray& bytes) {
    for (int medio = ArchivosCobranza::Roela; medio <= ArchivosCobranza::Convenio; ++medio) {
        const ArchivosCobranza::Lectura l = ArchivosCobranza::Leer(medio, bytes);
        if (!l.Ok() && (!l.pagos.empty() || l.campoError.isEmpty()))
            Fuzz::Falla("archivos_texto", QStringLiteral("una lectura fallida con pagos o sin el campo que falló"));
        if (!l.Ok()) l.Mensaje();
    }
}

void Rendicion(const QByteArray& bytes) {
    if (bytes.size() < 2) return;
    using namespace RendicionArchivos;
    const int columnas = 1 + uchar(bytes[0]) % 40;
    const Tabla tabla = Tabla(uchar(bytes[1]) % 7);
    const Disposicion d = uchar(bytes[1]) & 0x80 ? Disposicion::Secciones : Disposicion::Tablas;
    Lector lector(QStringLiteral("entrada.txt"), bytes.mid(2));
    lector.Vacio();
    const QStringList marcas{QStringLiteral("[FIN]"), QStringLiteral("*")};
    for (int fila = 0; fila < 5000; ++fila) {
        QStringList campos;
        Lector::Resultado r;
        try {
            r = lector.Leer(columnas, tabla, d, campos, marcas, (bytes[1] & 0x40) != 0);
        } catch (const ErrorErp&) {
            return;
        }
        if (r == Lector::Resultado::Marca) {
            lector.Marca(lector.Proxima());
            continue;
        }
        if (r != Lector::Resultado::Fila) return;
        for (const QString& campo : campos)
            for (const InfoCampo& c : ColumnasTexto())
                for (Regla regla : {Regla::Comun, Regla::LogicoCheque, Regla::Redondeo2, Regla::NumeroInicial, Regla::Recortado}) try {
                        lector.Convertir(campo, c, regla);
                    } catch (const ErrorErp&) {
                    }
    }
}

/// Los renglones de los bytes cortados de una vez: en cada LF (sin el CR de antes) o, con `crSolo`, en
/// CR LF, LF o CR solo; el último fin de línea no abre un renglón.
std::vector<QByteArray> Cortados(const QByteArray& c, bool crSolo) {
    std::vector<QByteArray> r;
    qsizetype ini = 0;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const char x = c[i];
        if (x != '\n' && (!crSolo || x != '\r')) continue;
        QByteArray l = c.mid(ini, i - ini);
        if (!crSolo && l.endsWith('\r')) l.chop(1);
        r.push_back(l);
        if (crSolo && x == '\r' && i + 1 < c.size() && c[i + 1] == '\n') ++i;
        ini = i + 1;
    }
    if (ini < c.size()) {
        QByteArray l = c.mid(ini);
        if (!crSolo && l.endsWith('\r')) l.chop(1);
        r.push_back(l);
    }
    return r;
}

void CompararRenglones(LectorRenglones& l, const std::vector<QByteArray>& esperados, const char* cual) {
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        QByteArray r;
        size_t n = 0;
        while (l.Siguiente(r)) {
            if (n >= esperados.size() || r != esperados[n] || l.Numero() != qint64(n + 1))
                Fuzz::Falla("archivos_texto", QStringLiteral("LectorRenglones (%1) da otro renglón %2").arg(QLatin1String(cual)).arg(n + 1));
            ++n;
        }
        if (n != esperados.size() || !l.AlFinal())
            Fuzz::Falla("archivos_texto", QStringLiteral("LectorRenglones (%1) da %2 renglones de %3").arg(QLatin1String(cual)).arg(n).arg(esperados.size()));
        l.Volver();
    }
}

void Padron(const uint8_t* datos, size_t largo) {
    // El archivo es la entrada repetida hasta pasar del primer tramo de lectura (64 kB): los renglones
    // y sus fines caen en el borde de un tramo, en otro lugar según el largo de la entrada.
    const QByteArray entrada = Fuzz::Bytes(datos, largo);
    const QByteArray bytes = entrada.isEmpty() ? entrada : entrada.repeated(1 + 70000 / entrada.size());
    const QString ruta = Fuzz::Archivo(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), QStringLiteral("txt"));
    for (bool crSolo : {false, true}) {
        const std::vector<QByteArray> esperados = Cortados(bytes, crSolo);
        LectorRenglones delArchivo(crSolo);
        if (!delArchivo.Abrir(ruta)) Fuzz::Falla("archivos_texto", QStringLiteral("no se abre ") + ruta);
        CompararRenglones(delArchivo, esperados, crSolo ? "archivo, CR solo" : "archivo");
        LectorRenglones deMemoria(bytes, QStringLiteral("entrada.txt"), crSolo);
        CompararRenglones(deMemoria, esperados, crSolo ? "memoria, CR solo" : "memoria");
    }
    const QString corta = Fuzz::Archivo(datos, largo, QStringLiteral("padron"));
    try {
        basArchivosPadron::Renglones renglones(corta);
        QString r;
        int n = 0;
        while (renglones.Siguiente(r) && ++n <= 2000) {
            for (const QString& campo : basArchivosPadron::Partir(r))
                for (const InfoCampo& c : ColumnasTexto())
                    for (bool recortar : {false, true}) try {
                            basArchivosPadron::LeerValor(campo, c, n, recortar);
                        } catch (const ErrorErp&) {
                        }
        }
    } catch (const ErrorErp&) {
    }
}

} // namespace

ERP_OBJETIVO(archivos_texto) {
    if (largo == 0) return 0;
    const QByteArray resto = Fuzz::Bytes(datos + 1, largo - 1);
    switch (datos[0] % 4) {
    case 0: Cobranza(resto); break;
    case 1: Rendicion(resto); break;
    case 2: Padron(datos + 1, largo - 1); break;
    case 3:
        for (const QByteArray& linea : resto.split('\n')) SpoolerFiscal::RespuestaCerrado(QString::fromLatin1(linea));
        break;
    }
    return 0;
}
