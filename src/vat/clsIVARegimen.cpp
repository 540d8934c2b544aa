// Los archivos del régimen de información de compras y ventas: un renglón por comprobante
// (Compras.txt, Ventas.txt) y uno por alícuota de cada comprobante (ComprasAlicuotas.txt,
// VentasAlicuotas.txt), de ancho fijo, que se presentan a la AFIP.
//
// Un solo recorrido del libro arma los comprobantes: las filas seguidas con el mismo tipo, punto de
// venta, número y CUIT son un comprobante; dentro de él, las filas seguidas de la misma alícuota son
// un grupo de alícuota. Lo que distingue compras de ventas (redondeo, acumulados, identificación,
// código de documento, códigos de alícuota y de operación, diseños) es la política del régimen.
//
//  - Una fila de total 0 no cuenta: ni empieza, ni sigue, ni termina un comprobante.
//  - Signo: un total negativo (salvo el tipo 331) da vuelta los importes de la fila: una nota de
//    crédito guardada en negativo sale en positivo.
//  - Compras suma los importes tal como están y redondea cada suma (mitad lejos de cero); ventas
//    redondea cada importe de la fila al centavo par antes de sumarlo. Los grupos de alícuota suman
//    sin redondear.
//  - Una alícuota sin código (no 0, 10,5, 21, 27, 5 ni 2,5), un valor que no cabe en su campo o un
//    dato que falta detienen la exportación con el comprobante en el mensaje; los archivos de antes
//    quedan como estaban (se escriben en temporales que reemplazan juntos a los anteriores al
//    terminar bien) y no queda ningún temporal. Lo mismo al pulsar "Cancelar".
//
// Opción de la instalación que lee: OpcionLibroIVANoGravadoConImpInterno (el libro ya suma los
// impuestos internos al no gravado: compras escribe en cero los internos y el crédito computable).
#include "vat/clsIVA.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/ArchivoFijo.h"
#include "platform/Grilla.h"
#include <QDir>
#include <memory>
#include <vector>

namespace {

using ArchivoFijo::Blancos;
using ArchivoFijo::Ceros;

/// Lo que el régimen lee de una fila del libro.
struct FilaRegimen {
    QDate fecha;
    QVariant tipo, prefijo, nro, cuit, nroDoc, responsable, documento, cliente, pje;
    Importe total, noGravado, exento, percepIva, riva, ganancias, percepIb, percepOP, retIb, internos, iva, gravado;
    QString descripcion;   // para los mensajes: "FACTURA A 0003-00000001 del 05/03/2024, AGRO SA"
};

QString TextoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

FilaRegimen LeerFilaRegimen(const Recordset& rs, bool ventas) {
    FilaRegimen f;
    f.fecha = clsIVA::FechaDe(rs.Valor(QStringLiteral("FECHA")));
    f.tipo = rs.Valor(QStringLiteral("AfipComprobanteId"));
    f.prefijo = rs.Valor(QStringLiteral("Prefijo"));
    f.nro = rs.Valor(QStringLiteral("Nro"));
    f.cuit = rs.Valor(QStringLiteral("cuit"));
    f.nroDoc = rs.Valor(QStringLiteral("NroDoc"));
    f.responsable = rs.Valor(QStringLiteral("afipresponsableid"));
    if (ventas) f.documento = rs.Valor(QStringLiteral("afipdocumentoid"));
    f.cliente = rs.Valor(QStringLiteral("Cliente"));
    f.pje = rs.Valor(QStringLiteral("IvaInscPje"));
    auto imp = [&](const char* c) { return Importe::Desde(rs.Valor(QString::fromLatin1(c))); };
    f.total = imp("Total");
    f.noGravado = imp("NoGravado");
    f.exento = imp("EXENTO");
    f.percepIva = imp("percepiva");
    f.riva = imp("riva");
    f.ganancias = imp("RGanancias");
    f.percepIb = imp("percepib");
    f.percepOP = imp("IBPercepOP");
    if (!ventas) f.retIb = imp("ringbrutos");
    f.internos = imp("ImpInterno");
    f.iva = imp("IvaInsc");
    f.gravado = imp("Gravado");
    f.descripcion = QStringLiteral("%1 %2 del %3, %4")
                        .arg(TextoDe(rs.Valor(QStringLiteral("Comprobante"))).trimmed(), TextoDe(rs.Valor(QStringLiteral("numero"))).trimmed(),
                             Formato::Fecha(f.fecha), TextoDe(f.cliente).trimmed());
    return f;
}

struct GrupoAlicuota {
    QVariant pje;          // la alícuota de la primera fila (Null: sin alícuota)
    Importe tasa;          // la alícuota del grupo: con ella se juntan las filas siguientes
    Importe gravado, iva;  // sumas con signo, sin redondear
    int filas = 0;
};

/// Un comprobante: los datos de su primera fila, sus acumulados y sus grupos de alícuota.
struct ComprobanteRegimen {
    FilaRegimen primera;
    QString clave;
    int tipo = 0;
    qint64 puntoVenta = 0;   // el de salida: 0 se lee como 1
    QString identificacion;
    Importe total, noGravado, exento, percepIva, ganancias, ingBrutos, internos, iva;
    std::vector<GrupoAlicuota> grupos;
};

bool EsLiquidacionGranos(int tipo) { return tipo == 33 || tipo == 331 || tipo == 332; }

/// "20-12345678-6" → "20123456786".
QString SinGuiones(const QString& s) { return QString(s).remove(QLatin1Char('-')); }

/// Importe de 15 posiciones: centavos sin coma, "-" y 14 dígitos si es negativo.
QString Monto15(const Importe& i, const QString& campo) {
    return ArchivoFijo::ImporteSinComa(i.Centavos().Diezmilesimos() / 100, 15, campo);
}

const QString Ceros15 = QString(15, QLatin1Char('0'));

/// Lo que cambia de un régimen al otro.
class PoliticaRegimen {
public:
    virtual ~PoliticaRegimen() = default;
    virtual bool Ventas() const = 0;
    virtual QString Metodo() const = 0;            // para el origen de los errores
    virtual QString Titulo() const = 0;            // de la ventana de progreso
    virtual QString NombreComprobantes() const = 0;
    virtual QString NombreAlicuotas() const = 0;
    virtual int LargoComprobante() const = 0;
    virtual int LargoAlicuota() const = 0;
    virtual QStringList Titulos() const = 0;
    /// El importe de una fila tal como se suma.
    virtual Importe Monto(const Importe& i) const = 0;
    /// La identificación del comprobante, de su primera fila.
    virtual QString Identificacion(const FilaRegimen& f) const = 0;
    /// La alícuota de un grupo nuevo, con la que se juntan las filas siguientes (una fila sin
    /// alícuota en ventas detiene todo).
    virtual Importe TasaGrupo(const FilaRegimen& f) const = 0;
    /// Una fila se junta al grupo abierto cuando trae alícuota y es la del grupo.
    static bool SeJunta(const FilaRegimen& f, const GrupoAlicuota& g) { return !f.pje.isNull() && Importe::Desde(f.pje) == g.tasa; }
    /// La alícuota que da el código del grupo (`seguida`: la primera fila del grupo tiene otra
    /// fila del comprobante detrás).
    virtual Importe TasaCodigo(const GrupoAlicuota& g, bool seguida) const = 0;
    virtual bool LlevaAlicuotas(int tipo) const = 0;
    virtual QStringList CamposAlicuota(const ComprobanteRegimen& c, const GrupoAlicuota& g, const QString& codigo) const = 0;
    virtual QStringList CamposComprobante(const ComprobanteRegimen& c) const = 0;
};

/// Tipo, punto de venta y número: los tres primeros campos de las alícuotas y de los comprobantes.
QStringList NumeracionRegimen(const ComprobanteRegimen& c) {
    const FilaRegimen& f = c.primera;
    if (EsLiquidacionGranos(c.tipo))
        return {Ceros(c.tipo, 3, QStringLiteral("Tipo")), QStringLiteral("00000"),
                QStringLiteral("00000000") + Ceros(f.prefijo.toLongLong(), 4, QStringLiteral("Punto de venta")) +
                    Ceros(f.nro.toLongLong(), 8, QStringLiteral("Número"))};
    return {Ceros(c.tipo, 3, QStringLiteral("Tipo")), Ceros(c.puntoVenta, 5, QStringLiteral("Punto de venta")),
            Ceros(f.nro.toLongLong(), 20, QStringLiteral("Número"))};
}

QString CodigoOperacionAlicuotas(const ComprobanteRegimen& c) {
    if (!c.exento.EsCero() && c.iva.EsCero()) return QStringLiteral("E");
    if (!c.noGravado.EsCero() && c.iva.EsCero()) return QStringLiteral("N");
    return QString();
}

/// Texto de la alícuota para los mensajes ("10.50").
QString TextoTasa(const Importe& t) { return t.Texto(2); }

class PoliticaCompras : public PoliticaRegimen {
public:
    bool Ventas() const override { return false; }
    QString Metodo() const override { return QStringLiteral("clsIVA | .GetCompras"); }
    QString Titulo() const override { return QStringLiteral("Archivo para Compras"); }
    QString NombreComprobantes() const override { return QStringLiteral("Compras.txt"); }
    QString NombreAlicuotas() const override { return QStringLiteral("ComprasAlicuotas.txt"); }
    int LargoComprobante() const override { return 325; }
    int LargoAlicuota() const override { return 84; }
    QStringList Titulos() const override {
        return {QStringLiteral("F.Comprob"), QStringLiteral("Tipo"), QStringLiteral("Pto.Vta"), QStringLiteral("Nro"),
                QStringLiteral("N° Despacho Import"), QStringLiteral("Cód.Doc.Vendedor"), QStringLiteral("Nro Identif Vendedor"),
                QStringLiteral("Nombre Vendedor"), QStringLiteral("Imp Total"), QStringLiteral("Imp Total no gravado"),
                QStringLiteral("Imp Exento"), QStringLiteral("Imp Percep IVA"), QStringLiteral("Imp Percep Imp Nac"),
                QStringLiteral("Imp Percep Ing.Brutos"), QStringLiteral("Imp Percep Municipales"), QStringLiteral("Imp Imp.Internos"),
                QStringLiteral("Cód.Moneda"), QStringLiteral("Tipo de Cambio"), QStringLiteral("Cant.Alíc.IVA"),
                QStringLiteral("Cód.Operación"), QStringLiteral("Créd.Fiscal Computable"), QStringLiteral("Otros Tributos"),
                QStringLiteral("CUIT emisor/corredor"), QStringLiteral("Denom.emisor/corredor"), QStringLiteral("Iva comisión")};
    }
    Importe Monto(const Importe& i) const override { return i; }
    QString Identificacion(const FilaRegimen& f) const override {
        const QString cuit = TextoDe(f.cuit).trimmed();
        QString t;
        if (cuit.isEmpty() || cuit == QLatin1String("00-00000000-0") || cuit.section(QLatin1Char('-'), 0, 0).toLongLong() == 0) {
            const QString doc = TextoDe(f.nroDoc).remove(QLatin1Char('.'));
            t = doc.isEmpty() ? QStringLiteral("23111111111") : doc;
        } else {
            t = cuit;
        }
        return t.size() < 6 ? QString() : t;
    }
    Importe TasaGrupo(const FilaRegimen& f) const override { return f.iva.EsCero() ? Importe() : Importe::Desde(f.pje); }
    Importe TasaCodigo(const GrupoAlicuota& g, bool) const override { return g.iva.EsCero() ? Importe() : g.tasa; }
    bool LlevaAlicuotas(int tipo) const override { return tipo != 11 && tipo != 83; }

    /// Código de documento e identificación, iguales en el comprobante y sus alícuotas.
    static QStringList Documento(const ComprobanteRegimen& c) {
        if (c.identificacion == QLatin1String("23111111111"))
            return {QStringLiteral("80"), Ceros(c.identificacion, 20, QStringLiteral("Identificación"))};
        const FilaRegimen& f = c.primera;
        const QString codigo = f.cuit.isNull() && f.responsable.isNull() ? QStringLiteral("99") : QStringLiteral("80");
        const QString cuit = SinGuiones(TextoDe(f.cuit)).trimmed();
        return {codigo, cuit.isEmpty() ? QString(20, QLatin1Char('0')) : Ceros(cuit, 20, QStringLiteral("Identificación"))};
    }
    QStringList CamposAlicuota(const ComprobanteRegimen& c, const GrupoAlicuota& g, const QString& codigo) const override {
        return NumeracionRegimen(c) + Documento(c) +
               QStringList{Monto15(g.gravado, QStringLiteral("Neto gravado")), codigo, Monto15(g.iva, QStringLiteral("IVA"))};
    }
    QStringList CamposComprobante(const ComprobanteRegimen& c) const override {
        const bool sinDiscriminar = c.tipo == 11 || c.tipo == 15 || c.tipo == 83;
        const bool internosEnNoGravado = Opcion(QStringLiteral("OpcionLibroIVANoGravadoConImpInterno"));
        QString operacion = CodigoOperacionAlicuotas(c);
        if (operacion.isEmpty()) {
            bool conIva = false;
            for (const GrupoAlicuota& g : c.grupos) conIva = conIva || (!g.iva.EsCero() && !g.tasa.EsCero());
            operacion = conIva ? QStringLiteral("0") : QStringLiteral("A");
        }
        QString cuitEmisor = QString(11, QLatin1Char('0')), emisor = QString(30, QLatin1Char(' '));
        if (c.tipo == 33) {
            cuitEmisor = Ceros(SinGuiones(Sistema().cuit).trimmed(), 11, QStringLiteral("CUIT emisor"));
            emisor = Blancos(Sistema().Empresa.trimmed(), 30);
        }
        QStringList campos{c.primera.fecha.toString(QStringLiteral("yyyyMMdd"))};
        campos += NumeracionRegimen(c);
        campos << QString(16, QLatin1Char(' '));
        campos += Documento(c);
        campos << Blancos(TextoDe(c.primera.cliente).trimmed(), 30) << Monto15(c.total, QStringLiteral("Total"))
               << (sinDiscriminar ? Ceros15 : Monto15(c.noGravado, QStringLiteral("No gravado")))
               << (sinDiscriminar ? Ceros15 : Monto15(c.exento, QStringLiteral("Exento")))
               << Monto15(c.percepIva, QStringLiteral("Percepciones de IVA")) << Monto15(c.ganancias, QStringLiteral("Percepciones nacionales"))
               << Monto15(c.ingBrutos, QStringLiteral("Percepciones de ingresos brutos")) << Ceros15
               << (internosEnNoGravado ? Ceros15 : Monto15(c.internos, QStringLiteral("Impuestos internos"))) << QStringLiteral("PES")
               << QStringLiteral("0001000000")
               << (sinDiscriminar ? QStringLiteral("0") : Ceros(qint64(c.grupos.size()), 1, QStringLiteral("Cantidad de alícuotas")))
               << operacion << (internosEnNoGravado ? Ceros15 : Monto15(c.iva, QStringLiteral("Crédito fiscal computable"))) << Ceros15
               << cuitEmisor << emisor << Ceros15;
        return campos;
    }
};

class PoliticaVentas : public PoliticaRegimen {
public:
    bool Ventas() const override { return true; }
    QString Metodo() const override { return QStringLiteral("clsIVA | .GetVentas"); }
    QString Titulo() const override { return QStringLiteral("Archivo para Ventas"); }
    QString NombreComprobantes() const override { return QStringLiteral("Ventas.txt"); }
    QString NombreAlicuotas() const override { return QStringLiteral("VentasAlicuotas.txt"); }
    int LargoComprobante() const override { return 266; }
    int LargoAlicuota() const override { return 62; }
    // Un título por campo del renglón, en el orden del archivo.
    QStringList Titulos() const override {
        return {QStringLiteral("F.Comprob"), QStringLiteral("Tipo"), QStringLiteral("Pto.Vta"), QStringLiteral("Nro"),
                QStringLiteral("Nro Hasta"), QStringLiteral("Cód.Doc.Comprador"), QStringLiteral("Nro Identif Comprador"),
                QStringLiteral("Nombre Comprador"), QStringLiteral("Imp Total"), QStringLiteral("Imp Total no gravado"),
                QStringLiteral("Mto.No Cat"), QStringLiteral("Imp Exento"), QStringLiteral("Imp Nacionales"), QStringLiteral("Imp.Provinciales"),
                QStringLiteral("Imp.Municipales"), QStringLiteral("Imp Imp.Internos"), QStringLiteral("Cód.Moneda"),
                QStringLiteral("Tipo de Cambio"), QStringLiteral("Cant.Alíc.IVA"), QStringLiteral("Cód.Operación"),
                QStringLiteral("Otros Tributos"), QStringLiteral("F.Vto")};
    }
    Importe Monto(const Importe& i) const override { return i.CentavosPar(); }
    QString Identificacion(const FilaRegimen& f) const override {
        const QString cuit = TextoDe(f.cuit).trimmed();
        QString t;
        if (cuit.isEmpty() || cuit == QLatin1String("00-00000000-0")) {
            const QString doc = TextoDe(f.nroDoc).remove(QLatin1Char('.')).trimmed();
            t = doc.isEmpty() ? QStringLiteral("23111111111") : doc;
        } else {
            t = cuit;
        }
        return t.size() < 6 ? QString() : t;
    }
    // Una primera fila con alícuota y sin IVA hace un grupo de alícuota 0 cuando la sigue otra fila
    // del comprobante: solo se le juntan las de alícuota 0, y el grupo lleva el código de 0. Sola en
    // su comprobante conserva el código de su alícuota.
    Importe TasaGrupo(const FilaRegimen& f) const override {
        if (f.pje.isNull())
            throw ArchivoFijo::Error(QStringLiteral("Falta la alícuota de IVA en el comprobante %1").arg(f.descripcion));
        return f.iva.EsCero() ? Importe() : Importe::Desde(f.pje);
    }
    Importe TasaCodigo(const GrupoAlicuota& g, bool seguida) const override { return seguida ? g.tasa : Importe::Desde(g.pje); }
    bool LlevaAlicuotas(int) const override { return true; }
    QStringList CamposAlicuota(const ComprobanteRegimen& c, const GrupoAlicuota& g, const QString& codigo) const override {
        return NumeracionRegimen(c) + QStringList{Monto15(g.gravado, QStringLiteral("Neto gravado")), codigo, Monto15(g.iva, QStringLiteral("IVA"))};
    }
    static QString CodigoDocumento(const ComprobanteRegimen& c) {
        const QString& t = c.identificacion;
        const FilaRegimen& f = c.primera;
        const bool sinDocumento = f.documento.isNull();
        const QString documento = sinDocumento ? QString() : Ceros(f.documento.toLongLong(), 2, QStringLiteral("Código de documento"));
        const QString ceros11 = QStringLiteral("00000000000"), ceros13 = QStringLiteral("00-00000000-0");
        if (c.total > Importe(1000) && t == QLatin1String("23111111111")) return QStringLiteral("80");
        if ((t.isEmpty() || t == ceros11) && f.responsable.isNull()) return !sinDocumento && t == ceros11 ? documento : QStringLiteral("99");
        if (!f.responsable.isNull() && f.responsable.toLongLong() == 5) {
            if (sinDocumento) return !t.isEmpty() && t != ceros13 ? QStringLiteral("96") : QStringLiteral("99");
            return t.isEmpty() ? QStringLiteral("99") : documento;
        }
        if (sinDocumento) {
            if (t.isEmpty()) return QStringLiteral("80");
            return t == ceros13 ? QStringLiteral("99") : QStringLiteral("96");
        }
        return t.isEmpty() ? QStringLiteral("80") : documento;
    }
    QStringList CamposComprobante(const ComprobanteRegimen& c) const override {
        QString operacion = CodigoOperacionAlicuotas(c);
        if (operacion.isEmpty()) operacion = c.iva.EsCero() ? QStringLiteral("N") : QStringLiteral("0");
        const QString id = SinGuiones(c.identificacion);
        const QStringList numeracion = NumeracionRegimen(c);
        const bool sinVencimiento = EsLiquidacionGranos(c.tipo) || c.tipo == 34 || c.tipo == 81 || c.tipo == 82;
        QStringList campos{c.primera.fecha.toString(QStringLiteral("yyyyMMdd"))};
        campos += numeracion;
        campos << numeracion.at(2) << CodigoDocumento(c)
               << (id.isEmpty() ? QString(20, QLatin1Char('0')) : Ceros(id, 20, QStringLiteral("Identificación")))
               << Blancos(TextoDe(c.primera.cliente).trimmed(), 30) << Monto15(c.total, QStringLiteral("Total"))
               << Monto15(c.noGravado, QStringLiteral("No gravado")) << Ceros15 << Monto15(c.exento, QStringLiteral("Exento"))
               << Monto15(c.percepIva + c.ganancias, QStringLiteral("Percepciones nacionales"))
               << Monto15(c.ingBrutos, QStringLiteral("Percepciones provinciales")) << Ceros15
               << Monto15(c.internos, QStringLiteral("Impuestos internos")) << QStringLiteral("PES") << QStringLiteral("0001000000")
               << Ceros(qint64(c.grupos.size()), 1, QStringLiteral("Cantidad de alícuotas")) << operacion << Ceros15
               << (sinVencimiento ? QStringLiteral("00000000") : c.primera.fecha.toString(QStringLiteral("yyyyMMdd")));
        return campos;
    }
};

/// El código de la AFIP de una alícuota; una sin código detiene la exportación.
QString CodigoAlicuotaRegimen(const Importe& tasa, const ComprobanteRegimen& c) {
    static const std::pair<const char*, const char*> codigos[] = {{"0", "0003"},  {"10.5", "0004"}, {"21", "0005"},
                                                                  {"27", "0006"}, {"5", "0008"},    {"2.5", "0009"}};
    for (const auto& [t, codigo] : codigos)
        if (Importe::DesdeTexto(QString::fromLatin1(t)) == tasa) return QString::fromLatin1(codigo);
    throw ArchivoFijo::Error(QStringLiteral("Alícuota sin código para el régimen: %1 (comprobante %2)").arg(TextoTasa(tasa), c.primera.descripcion));
}

/// El recorrido del libro con la política de un régimen.
class RecorridoRegimen {
public:
    RecorridoRegimen(const PoliticaRegimen& pol, ArchivoFijo::Exportacion& exp, const QString& carpeta, Grilla* grilla)
        : pol_(pol), exp_(exp), grilla_(grilla) {
        comprobantes_ = exp_.Archivo(QDir(carpeta).filePath(pol.NombreComprobantes()), pol.LargoComprobante());
        alicuotas_ = exp_.Archivo(QDir(carpeta).filePath(pol.NombreAlicuotas()), pol.LargoAlicuota());
    }

    void Fila(const FilaRegimen& f) {
        if (f.total.EsCero()) return;
        for (const auto& [v, campo] : {std::pair{&f.tipo, "el código de la AFIP del tipo de comprobante"}, std::pair{&f.prefijo, "el punto de venta"},
                                       std::pair{&f.nro, "el número"}, std::pair{&f.cliente, "el nombre de la parte"}})
            if (v->isNull()) throw ArchivoFijo::Error(QStringLiteral("Falta %1 en el comprobante %2").arg(QString::fromUtf8(campo), f.descripcion));
        if (!f.fecha.isValid()) throw ArchivoFijo::Error(QStringLiteral("Falta la fecha en el comprobante %1").arg(f.descripcion));
        const int tipo = f.tipo.toInt();
        const QString clave = QStringLiteral("%1|%2|%3|%4").arg(tipo).arg(f.prefijo.toLongLong()).arg(f.nro.toLongLong()).arg(SinGuiones(TextoDe(f.cuit)));
        if (!actual_ || actual_->clave != clave) {
            Terminar();
            actual_ = std::make_unique<ComprobanteRegimen>();
            actual_->primera = f;
            actual_->clave = clave;
            actual_->tipo = tipo;
            actual_->puntoVenta = f.prefijo.toLongLong() == 0 ? 1 : f.prefijo.toLongLong();
            actual_->identificacion = pol_.Identificacion(f);
        }
        ComprobanteRegimen& c = *actual_;
        const int64_t signo = f.total < Importe() && tipo != 331 ? -1 : 1;
        auto suma = [&](Importe& acumulado, const Importe& monto) { acumulado += pol_.Monto(monto) * signo; };
        suma(c.total, f.total);
        suma(c.noGravado, f.noGravado);
        suma(c.exento, f.exento);
        suma(c.percepIva, f.percepIva);
        suma(c.percepIva, f.riva);
        suma(c.ganancias, f.ganancias);
        suma(c.ingBrutos, f.percepIb);
        suma(c.ingBrutos, f.percepOP);
        if (!pol_.Ventas()) suma(c.ingBrutos, f.retIb);
        suma(c.internos, f.internos);
        suma(c.iva, f.iva);
        if (c.grupos.empty() || !PoliticaRegimen::SeJunta(f, c.grupos.back())) {
            GrupoAlicuota g;
            g.tasa = pol_.TasaGrupo(f);
            g.pje = f.pje;
            c.grupos.push_back(g);
        }
        GrupoAlicuota& g = c.grupos.back();
        g.gravado += f.gravado * signo;
        g.iva += f.iva * signo;
        ++g.filas;
    }

    /// Escribe el comprobante abierto: sus alícuotas y después su renglón.
    void Terminar() {
        if (!actual_) return;
        const ComprobanteRegimen& c = *actual_;
        try {
            for (size_t i = 0; i < c.grupos.size(); ++i) {
                const GrupoAlicuota& g = c.grupos[i];
                const bool seguida = g.filas > 1 || i + 1 < c.grupos.size();
                const QString codigo = CodigoAlicuotaRegimen(pol_.TasaCodigo(g, seguida), c);
                if (!pol_.LlevaAlicuotas(c.tipo)) continue;
                const QStringList campos = pol_.CamposAlicuota(c, g, codigo);
                exp_.Escribir(alicuotas_, campos.join(QString()));
                Mostrar(campos);
            }
            const QStringList campos = pol_.CamposComprobante(c);
            exp_.Escribir(comprobantes_, campos.join(QString()));
            Mostrar(campos);
        } catch (const ArchivoFijo::Error& e) {
            if (e.Mensaje().contains(c.primera.descripcion)) throw;
            throw ArchivoFijo::Error(QStringLiteral("%1 (comprobante %2)").arg(e.Mensaje(), c.primera.descripcion));
        }
        actual_.reset();
    }

private:
    void Mostrar(const QStringList& campos) {
        if (!grilla_) return;
        grilla_->AgregarFila(campos);
    }

    const PoliticaRegimen& pol_;
    ArchivoFijo::Exportacion& exp_;
    Grilla* grilla_;
    int comprobantes_ = 0, alicuotas_ = 0;
    std::unique_ptr<ComprobanteRegimen> actual_;
};

/// Prepara la grilla de muestra: los títulos del régimen en la primera fila, sin otras filas.
void PrepararGrillaRegimen(Grilla* grilla, const QStringList& titulos) {
    if (!grilla) return;
    grilla->Clear();
    grilla->SetFixedCols(0);
    grilla->SetRows(1);
    grilla->SetFixedRows(1);
    grilla->SetCols(int(titulos.size()));
    for (int i = 0; i < titulos.size(); ++i) grilla->SetTextMatrix(0, i, titulos.at(i));
}

void CorrerRegimen(const PoliticaRegimen& pol, Recordset& rs, const QString& carpeta, Grilla* grilla) {
    try {
        PrepararGrillaRegimen(grilla, pol.Titulos());
        const bool completo = Progreso::Correr(
            pol.Titulo(),
            [&](Progreso& pr) {
                ArchivoFijo::Exportacion exp;
                RecorridoRegimen recorrido(pol, exp, carpeta, grilla);
                for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
                    pr.Avanzar();
                    recorrido.Fila(LeerFilaRegimen(rs, pol.Ventas()));
                }
                recorrido.Terminar();
                exp.Confirmar();
            },
            int(rs.RecordCount()));
        if (!completo) throw ErrorErp::Negocio(QStringLiteral("Exportación cancelada: los archivos quedaron como estaban"));
    } catch (const ArchivoFijo::Error& e) {
        ErrorErp err = ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
        throw err;
    }
    ERP_RELANZAR(pol.Metodo())
}

} // namespace

QString clsIVA::CarpetaArchivosIVA() const {
    if (!CarpetaArchivos.isEmpty()) return CarpetaArchivos;
    return basGeneral::RutaLocalParaEscribir(QStringLiteral("C:\\"));
}

void clsIVA::GetCompras(Recordset& rs) { CorrerRegimen(PoliticaCompras(), rs, CarpetaArchivosIVA(), fgrdata); }

void clsIVA::getVentas(Recordset& rs) { CorrerRegimen(PoliticaVentas(), rs, CarpetaArchivosIVA(), fgrdata); }
