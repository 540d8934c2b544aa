// El archivo de retenciones y percepciones del libro de IVA ("Exportar Archivo"): un registro de
// ancho fijo por fila del libro, para los aplicativos de la AFIP y de las provincias.
//
// La palabra del nombre (la clave del filtro, "RIVA", "PERCEPIB", ..., o el nombre de la cuenta
// tildada) decide la clase de archivo y su nombre:
//  - IVA: en mayúsculas tiene "RET", "PER" o "RIVA", y "IVA". Archivo palabra + ".Txt", 58
//    posiciones; retenciones si la palabra tiene "RET" o "RIVA" (así escrito), si no percepciones.
//  - Ingresos brutos: "RIngBrutos", o "RET"/"PER"/"PRE" con "DGR", "IIBB", "PERCEPIB", "II.BB" o
//    "PRECIO" (así escritos). "PERCEPIB" y "PRECIO" son las percepciones de Córdoba y de Santa Fe
//    (San Luis con OpcionPercepcionPrecioSanLuis), 51 posiciones; las demás son retenciones, con
//    la provincia en el nombre del archivo, 79 posiciones (59 sin el comprobante retenido).
//  - Ganancias: "RET" y "GAN" (así escritos). Palabra + ".Txt", 70 posiciones.
//  - Cualquier otra palabra no escribe archivo.
// Las cuentas de ingresos brutos (código, palabra de la provincia, jurisdicción) son datos de la
// tabla CuentasIngBrutosArchivo.
//
// El nombre del archivo es una copia saneada de la palabra (sin separadores de carpeta, "..", ":"
// ni caracteres de control) dentro de la carpeta de los archivos. Los textos van completos a su
// ancho y un importe negativo es "-" seguido del valor absoluto con ceros. Una falla o una
// cancelación deja el archivo anterior como estaba.
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionArchivoIVACodigosAlternativos  regímenes "783" (retenciones) y siempre "493" (percepciones)
//   OpcionPercepcionPrecioSanLuis        las percepciones "PRECIO" son de San Luis (archivo y 919)
//   OpcionArchivoIIBBCuentaCredito       las filas de la cuenta 175 son notas de crédito
//   OpcionLibroIVAComprobanteTexto       el comprobante retenido es el texto comp de la fila
#include "vat/clsIVA.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/ArchivoFijo.h"
#include <QDir>
#include <QHash>

namespace {

using ArchivoFijo::Blancos;
using ArchivoFijo::Ceros;

enum class ClaseArchivoLibro { Ninguno, IVA, IngBrutos, Ganancias };

/// ¿Tiene el texto alguna de las palabras (así escritas)?
bool TieneAlgunaArchivo(const QString& texto, std::initializer_list<const char*> palabras) {
    for (const char* t : palabras)
        if (texto.contains(QLatin1String(t))) return true;
    return false;
}

ClaseArchivoLibro ClaseDeArchivo(const QString& s) {
    const QString m = s.toUpper();
    auto tiene = [&](std::initializer_list<const char*> l) { return TieneAlgunaArchivo(s, l); };
    if ((m.contains(QLatin1String("RET")) || m.contains(QLatin1String("PER")) || m.contains(QLatin1String("RIVA"))) && m.contains(QLatin1String("IVA")))
        return ClaseArchivoLibro::IVA;
    if (s == QLatin1String("RIngBrutos") || (tiene({"RET", "PER", "PRE"}) && tiene({"DGR", "IIBB", "PERCEPIB", "II.BB", "PRECIO"})))
        return ClaseArchivoLibro::IngBrutos;
    if (s.contains(QLatin1String("RET")) && s.contains(QLatin1String("GAN"))) return ClaseArchivoLibro::Ganancias;
    return ClaseArchivoLibro::Ninguno;
}

struct CuentaIngBrutos {
    QString provincia;
    QString jurisdiccion;
};

/// Las cuentas de ingresos brutos de la tabla de referencia, por código.
QHash<QString, CuentaIngBrutos> CuentasIngBrutos() {
    QHash<QString, CuentaIngBrutos> r;
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Codigo, Provincia, Jurisdiccion FROM CuentasIngBrutosArchivo"));
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext())
        r.insert(rs.Valor(0).toString().trimmed(),
                 {rs.Valor(1).isNull() ? QString() : rs.Valor(1).toString().trimmed(), Ceros(rs.Valor(2).toLongLong(), 3, QStringLiteral("Jurisdicción"))});
    return r;
}

/// La provincia que nombra la palabra del archivo (en mayúsculas), o vacía.
QString ProvinciaDeNombre(const QString& s) {
    const QString m = s.toUpper();
    auto tiene = [&](std::initializer_list<const char*> l) { return TieneAlgunaArchivo(m, l); };
    if (tiene({"CBA", "CORDOBA", "PERCEPIB"})) return QStringLiteral("Cordoba");
    if (tiene({"FE", "PRECIO"})) return QStringLiteral("SantaFe");
    if (tiene({"LUIS"})) return QStringLiteral("SanLuis");
    if (tiene({"CAPI", "BUENOS"})) return QStringLiteral("CABA");
    return QString();
}

QString JurisdiccionDeProvincia(const QString& provincia, bool sanLuis) {
    if (provincia == QLatin1String("Cordoba")) return QStringLiteral("904");
    if (provincia == QLatin1String("SantaFe")) return sanLuis ? QStringLiteral("919") : QStringLiteral("921");
    if (provincia == QLatin1String("SanLuis")) return QStringLiteral("919");
    if (provincia == QLatin1String("CABA")) return QStringLiteral("901");
    return QString();
}

QString TextoFila(const Recordset& rs, const char* c) {
    const QVariant v = rs.Valor(QString::fromLatin1(c));
    return v.isNull() ? QString() : v.toString();
}
Importe ImporteFila(const Recordset& rs, const char* c) { return Importe::Desde(rs.Valor(QString::fromLatin1(c))); }
qint64 CentavosFila(const Importe& i) { return i.Centavos().Diezmilesimos() / 100; }

/// Lo común de los registros: fecha, punto de venta y número.
struct DatosComprobanteArchivo {
    QString fecha, cuit, puntoVenta;
    qint64 nro = 0;
};

DatosComprobanteArchivo LeerComprobanteArchivo(const Recordset& rs) {
    DatosComprobanteArchivo d;
    d.cuit = TextoFila(rs, "cuit");
    d.fecha = Blancos(Formato::Fecha(clsIVA::FechaDe(rs.Valor(QStringLiteral("FECHA")))), 10);
    d.puntoVenta = Ceros(rs.Valor(QStringLiteral("Prefijo")).toLongLong(), 4, QStringLiteral("Punto de venta"));
    d.nro = rs.Valor(QStringLiteral("Nro")).toLongLong();
    return d;
}

} // namespace

void clsIVA::ArchivoLibroIVA(Recordset& rs, const QString& strarchivo) {
    try {
        const QString& s = strarchivo;
        const ClaseArchivoLibro clase = ClaseDeArchivo(s);
        if (clase == ClaseArchivoLibro::Ninguno) return;
        const bool sanLuis = Opcion(QStringLiteral("OpcionPercepcionPrecioSanLuis"));
        const bool cuentaCredito = Opcion(QStringLiteral("OpcionArchivoIIBBCuentaCredito"));
        const bool comprobanteTexto = Opcion(QStringLiteral("OpcionLibroIVAComprobanteTexto"));
        const QString carpeta = CarpetaArchivosIVA();
        if (rs.RecordCount() > 0) rs.MoveFirst();

        QString nombre = s;
        QHash<QString, CuentaIngBrutos> cuentas;
        QString provinciaNombre;   // la provincia de la palabra, para las cuentas sin la suya
        const bool percepcionIb = s == QLatin1String("PERCEPIB") || s == QLatin1String("PRECIO");
        if (clase == ClaseArchivoLibro::IngBrutos) {
            cuentas = CuentasIngBrutos();
            provinciaNombre = ProvinciaDeNombre(s);
            if (s == QLatin1String("PERCEPIB")) {
                nombre = QStringLiteral("PercepIIBBCordoba");
            } else if (s == QLatin1String("PRECIO")) {
                nombre = sanLuis ? QStringLiteral("PercepIIBBSanLuis") : QStringLiteral("PercepIIBBStaFe");
            } else {
                QString provincia = provinciaNombre;
                if (rs.RecordCount() > 0) {
                    const auto c = cuentas.constFind(TextoFila(rs, "codcta").trimmed());
                    if (c != cuentas.constEnd() && !c->provincia.isEmpty()) provincia = c->provincia;
                }
                nombre = s + provincia;
            }
        }
        nombre = ArchivoFijo::NombreSeguro(nombre);
        if (nombre.isEmpty()) throw ArchivoFijo::Error(QStringLiteral("El nombre del archivo \"%1\" no sirve").arg(s));

        const bool completo = Progreso::Correr(
            QStringLiteral("Archivo %1").arg(nombre),
            [&](Progreso& pr) {
                ArchivoFijo::Exportacion exp;
                const int archivo = exp.Archivo(QDir(carpeta).filePath(nombre + QStringLiteral(".Txt")));
                for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
                    pr.Avanzar();
                    QString r;
                    try {
                        const DatosComprobanteArchivo d = LeerComprobanteArchivo(rs);
                        if (clase == ClaseArchivoLibro::IVA) {
                            const Importe riva = ImporteFila(rs, "riva"), percepcion = ImporteFila(rs, "percepiva");
                            if (riva.EsCero() && percepcion.EsCero()) continue;
                            const bool retencion = s.contains(QLatin1String("RET")) || s.contains(QLatin1String("RIVA"));
                            const bool alternativos = Opcion(QStringLiteral("OpcionArchivoIVACodigosAlternativos"));
                            QString regimen;
                            if (retencion) regimen = alternativos ? QStringLiteral("783") : QStringLiteral("784");
                            else regimen = !alternativos && rs.Valor(QStringLiteral("CANJE")).toBool() ? QStringLiteral("254") : QStringLiteral("493");
                            r = regimen + Blancos(d.cuit.left(13), 13) + d.fecha + QStringLiteral("0000") + d.puntoVenta +
                                Ceros(d.nro, 8, QStringLiteral("Número")) +
                                ArchivoFijo::ImporteConComa(CentavosFila(retencion ? riva : percepcion), 16, QLatin1Char('.'), QStringLiteral("Importe"));
                            exp.Escribir(archivo, r, 58);
                        } else if (clase == ClaseArchivoLibro::Ganancias) {
                            r = QStringLiteral("1") + Blancos(QString(d.cuit).remove(QLatin1Char('-')).left(11), 11) + d.fecha + QStringLiteral("026") +
                                ArchivoFijo::ImporteConComa(CentavosFila(ImporteFila(rs, "RGanancias")), 15, QLatin1Char('.'), QStringLiteral("Importe")) +
                                QStringLiteral("0000000000") + d.puntoVenta + Ceros(d.nro, 16, QStringLiteral("Número"));
                            exp.Escribir(archivo, r, 70);
                        } else {
                            const Importe percepib = ImporteFila(rs, "percepib"), precio = ImporteFila(rs, "Precio"),
                                          ringbrutos = ImporteFila(rs, "ringbrutos");
                            if (percepib.EsCero() && precio.EsCero() && ringbrutos.EsCero()) continue;
                            const qint64 cuentaId = rs.Valor(QStringLiteral("cuentacontableid")).toLongLong();
                            QString jurisdiccion;
                            if (s == QLatin1String("PERCEPIB")) {
                                jurisdiccion = QStringLiteral("904");
                            } else if (s == QLatin1String("PRECIO")) {
                                jurisdiccion = sanLuis ? QStringLiteral("919") : QStringLiteral("921");
                            } else {
                                const auto c = cuentas.constFind(TextoFila(rs, "codcta").trimmed());
                                jurisdiccion = c != cuentas.constEnd() ? c->jurisdiccion : JurisdiccionDeProvincia(provinciaNombre, sanLuis);
                            }
                            const QString comprobante = TextoFila(rs, "Comprobante");
                            QString claseComprobante = QStringLiteral("O");
                            if (comprobante.startsWith(QLatin1Char('F'))) {
                                claseComprobante = QStringLiteral("F");
                            } else if (comprobante.startsWith(QLatin1Char('N'))) {
                                bool credito = false;
                                if (percepcionIb) credito = cuentaCredito ? cuentaId == 175 : (percepib < Importe() || precio < Importe());
                                claseComprobante = credito ? QStringLiteral("C") : QStringLiteral("D");
                            }
                            QString retenido;
                            if (!percepcionIb) {
                                if (comprobanteTexto) {
                                    QString t = TextoFila(rs, "Comp");
                                    t = t.size() > 20 ? t.remove(QLatin1Char('-')).left(20) : t.trimmed();
                                    retenido = Blancos(t, 20);
                                } else if (s.contains(QLatin1String("RET"))) {
                                    retenido = d.puntoVenta + Ceros(d.nro, 16, QStringLiteral("Número"));
                                }
                            }
                            const Importe monto = s == QLatin1String("PERCEPIB") ? percepib : (s == QLatin1String("PRECIO") ? precio : ringbrutos);
                            const int tipo = rs.Valor(QStringLiteral("AfipComprobanteId")).toInt();
                            const bool negativo = monto < Importe() || tipo == 3 || tipo == 8 || (cuentaCredito && cuentaId == 175);
                            const qint64 centavos = CentavosFila(monto.Abs());
                            r = jurisdiccion + Blancos(d.cuit.left(13), 13) + d.fecha + d.puntoVenta +
                                Ceros(d.nro, percepcionIb ? 8 : 16, QStringLiteral("Número")) + claseComprobante + QStringLiteral("A") + retenido +
                                ArchivoFijo::ImporteConComa(negativo ? -centavos : centavos, 11, QLatin1Char(','), QStringLiteral("Importe"));
                            exp.Escribir(archivo, r, int(jurisdiccion.size()) + 13 + 10 + 4 + (percepcionIb ? 8 : 16) + 2 + int(retenido.size()) + 11);
                        }
                    } catch (const ArchivoFijo::Error& e) {
                        throw e.Del(QStringLiteral("comprobante %1 %2 del %3")
                                        .arg(TextoFila(rs, "Comprobante").trimmed(), TextoFila(rs, "numero").trimmed(),
                                             Formato::Fecha(clsIVA::FechaDe(rs.Valor(QStringLiteral("FECHA"))))),
                                    TextoFila(rs, "Cliente"));
                    }
                }
                exp.Confirmar();
            },
            int(rs.RecordCount()));
        if (!completo) throw ErrorErp::Negocio(QStringLiteral("Exportación cancelada: los archivos quedaron como estaban"));
    } catch (const ArchivoFijo::Error& e) {
        throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}
