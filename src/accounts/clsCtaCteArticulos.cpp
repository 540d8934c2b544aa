// El resumen de lo abierto con los artículos de los remitos (GetResumenAplicacionArticulos, reporte
// 188): lo abierto de la empresa y de la base compañera en una lista, con los renglones de artículos
// detrás de cada comprobante y las cobranzas del período por día. Cada clase de lectura es una sola
// consulta (las filas de cada base, los remitos de la compañera, los renglones de remitos, los de
// facturas de la compañera y las cobranzas); lo demás se arma en memoria.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

using namespace basLecturasCtaCte;

namespace {

// ---- importes con las mitades al par

// a × b con `decimales` decimales (0 a 4), las mitades al par.
Importe ProductoPar(const Importe& a, const Importe& b, int decimales) {
    return Importe::Proporcion(a, b, Importe(1), decimales, Importe::Mitades::AlPar);
}

// a ÷ b redondeado a un entero, las mitades al par (b distinto de 0).
Importe CocienteEnteroPar(const Importe& a, const Importe& b) { return a.Dividir(b, 0, Importe::Mitades::AlPar); }

// ---- las filas del resumen

struct ParteArticulos {
    QVariant nroCtaCte, nombre, calle, nroCalle, localidad;
    QString cuit, ingBrutos;
};

struct RenglonArticulo {
    QVariant codigo, nombre;
    Importe cantidad, kilos, precio, preciow;
};

struct FilaArticulos {
    QDate fecha;
    QString detalle, nro;
    std::optional<Importe> importe, importew, pagos, saldo;
    ParteArticulos parte;
    QVariant ctacteid;
    std::optional<RenglonArticulo> articulo;
    QString detalle1;
    std::optional<Importe> cobranza;
};

// Un comprobante de una base: lo que se lee de cada fila de cuenta corriente.
struct ComprobanteArticulos {
    qint64 id = 0, tipo = 0, prefijo = 0, nro = 0, cliente = 0;
    QDate fecha;
    QString detalle, nroTexto;
    Importe importe;        // sin signo, como está
    int dh = 0;
    std::optional<Importe> saldo;   // Null = nunca aplicado
    bool cancelado = false;
    ParteArticulos parte;
    Importe Firmado() const { return dh == 1 ? importe : -importe; }
};

QString TextoArticulos(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }

// La tabla de la base (vacía = la empresa) con su nombre como alias.
QString TablaArticulos(const QString& base, const QString& tabla) {
    return base.isEmpty() ? tabla : TablaCompanera(base, tabla) + QLatin1Char(' ') + tabla;
}

// El filtro de las partes: una parte, o las partes de una categoría.
Sql FiltroParteArticulos(const QString& columnaParte, qint64 cliente, int categoria) {
    if (cliente != 0) return Sql{columnaParte + QStringLiteral(" = ?"), {cliente}};
    return Sql{QStringLiteral("Clientes.CategoriaId = ?"), {categoria}};
}

// Las filas de cuenta corriente de una base con su parte, en orden de cuenta y fecha.
std::vector<ComprobanteArticulos> LeerComprobantesArticulos(const QString& base, const Sql& condicion, qint64 cliente, int categoria) {
    Sql s;
    s(QStringLiteral("SELECT CtaCte.CtaCteId, CtaCte.TipoComprobanteId, CtaCte.Prefijo, CtaCte.Nro, CtaCte.ClienteId, CtaCte.Fecha, %1, "
                     "CtaCte.Letra, CtaCte.Importe, CtaCte.DH, CtaCte.Saldo, CtaCte.Cancelado, Clientes.NroCtaCte, Clientes.Nombre, "
                     "Clientes.Calle, Clientes.Nro, Clientes.Localidad, Clientes.CUIT, Clientes.IngBrutosNro FROM %2 JOIN %3 ON "
                     "Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN %4 ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                     "WHERE ")
          .arg(SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes")), TablaArticulos(base, QStringLiteral("CtaCte")),
               TablaArticulos(base, QStringLiteral("Clientes")), TablaArticulos(base, QStringLiteral("TiposComprobantes"))));
    s(FiltroParteArticulos(QStringLiteral("CtaCte.ClienteId"), cliente, categoria))(QStringLiteral(" AND ("))(condicion);
    s(QStringLiteral(") ORDER BY Clientes.NroCtaCte, CtaCte.Fecha, CtaCte.CtaCteId"));
    Recordset r = basConexiones::GetRs(s.texto, s.valores);
    std::vector<ComprobanteArticulos> l;
    for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        ComprobanteArticulos c;
        c.id = r.Valor(0).toLongLong();
        c.tipo = r.Valor(1).toLongLong();
        c.prefijo = r.Valor(2).toLongLong();
        c.nro = r.Valor(3).toLongLong();
        c.cliente = r.Valor(4).toLongLong();
        c.fecha = r.Valor(5).toDate();
        c.detalle = TextoArticulos(r.Valor(6));
        c.nroTexto = TextoArticulos(r.Valor(7)) + QString::number(c.prefijo) + QLatin1Char('-') + QString::number(c.nro);
        c.importe = Importe::Desde(r.Valor(8));
        c.dh = r.Valor(9).toInt();
        if (!r.Valor(10).isNull()) c.saldo = Importe::Desde(r.Valor(10));
        c.cancelado = r.Valor(11).toInt() != 0;
        c.parte = {r.Valor(12), r.Valor(13), r.Valor(14), r.Valor(15), r.Valor(16), TextoArticulos(r.Valor(17)), TextoArticulos(r.Valor(18))};
        l.push_back(std::move(c));
    }
    return l;
}

// Clave de un comprobante por prefijo, número y parte.
QString ClaveArticulos(qint64 prefijo, qint64 nro, qint64 cliente) {
    return QStringLiteral("%1|%2|%3").arg(prefijo).arg(nro).arg(cliente);
}

// Los renglones de artículos de un tipo de comprobante de una base, por prefijo, número y parte.
QHash<QString, std::vector<RenglonArticulo>> LeerRenglonesArticulos(const QString& base, const QString& tipo, qint64 cliente, int categoria,
                                                                   bool remito) {
    Sql s;
    s(QStringLiteral("SELECT d.sucurs_d, d.numero_d, d.codcli_d, ArticulosFac.Codigo, ArticulosFac.Nombre, d.cantid_d, d.marca1_d, "
                     "d.marca2_d, d.precde_d, d.tgravad_d FROM %1 d JOIN %2 ON ArticulosFac.Codigo = d.codart_d LEFT JOIN %3 ON "
                     "Clientes.ClienteId = d.codcli_d WHERE d.tipooo_d = ? AND ")
          .arg(base.isEmpty() ? QStringLiteral("DetFac") : TablaCompanera(base, QStringLiteral("DetFac")),
               TablaArticulos(base, QStringLiteral("ArticulosFac")), TablaArticulos(base, QStringLiteral("Clientes"))),
      {tipo});
    s(FiltroParteArticulos(QStringLiteral("d.codcli_d"), cliente, categoria));
    s(QStringLiteral(" ORDER BY d.sucurs_d, d.numero_d, d.codcli_d, d.subnum_d"));
    Recordset r = basConexiones::GetRs(s.texto, s.valores);
    QHash<QString, std::vector<RenglonArticulo>> h;
    for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        RenglonArticulo a;
        a.codigo = r.Valor(3);
        a.nombre = r.Valor(4);
        a.cantidad = Importe::Desde(r.Valor(5));
        a.kilos = Importe::Desde(r.Valor(6));
        const Importe unitario = Importe::Desde(r.Valor(8));
        if (remito) {
            // Los remitos: el precio con IVA a centavos y el segundo precio de la marca.
            a.precio = ProductoPar(unitario, Importe::DesdeTexto(QStringLiteral("1.21")), 2);
            a.preciow = Importe::Desde(r.Valor(7));
        } else {
            // Las facturas de la compañera: el precio por kilo cuando la línea es el total.
            const Importe gravado = Importe::Desde(r.Valor(9));
            if (gravado != unitario) a.preciow = unitario;
            else if (!a.kilos.EsCero()) a.preciow = CocienteEnteroPar(unitario, a.kilos);
            else a.preciow = ProductoPar(a.cantidad, unitario, 0);
        }
        h[ClaveArticulos(r.Valor(0).toLongLong(), r.Valor(1).toLongLong(), r.Valor(2).toLongLong())].push_back(std::move(a));
    }
    return h;
}

// La fila de un comprobante con sus datos de parte y sus importes.
FilaArticulos FilaDeComprobante(const ComprobanteArticulos& c) {
    FilaArticulos f;
    f.fecha = c.fecha;
    f.detalle = c.detalle;
    f.nro = c.nroTexto;
    f.parte = c.parte;
    return f;
}

// Agrega la fila y, detrás, una por cada renglón de artículos después del primero (que va en ella).
void AgregarConRenglones(std::vector<FilaArticulos>& filas, FilaArticulos f, const std::vector<RenglonArticulo>* renglones) {
    if (!renglones || renglones->empty()) {
        filas.push_back(std::move(f));
        return;
    }
    FilaArticulos base = f;
    f.articulo = renglones->front();
    filas.push_back(std::move(f));
    for (size_t i = 1; i < renglones->size(); ++i) {
        FilaArticulos extra;
        extra.fecha = base.fecha;
        extra.detalle = base.detalle;
        extra.nro = base.nro;
        extra.parte = base.parte;
        extra.articulo = (*renglones)[i];
        filas.push_back(std::move(extra));
    }
}

// La referencia de un remito escrita en el detalle ("... (RS 1 123)"): el prefijo es el primer
// carácter no blanco de los diez que siguen a "RS", el número los diez desde la cuarta posición
// después de "RS", sin blancos y sin su último carácter. Sin "RS", o sin lugar para los dos, no hay.
std::optional<std::pair<qint64, qint64>> RemitoDelDetalle(const QString& detalle) {
    const qsizetype p = detalle.indexOf(QStringLiteral("RS"));
    if (p < 0 || detalle.size() < p + 4) return std::nullopt;
    const QString prefijo = detalle.mid(p + 2, 10).trimmed().left(1);
    QString numero = detalle.mid(p + 4, 10).trimmed();
    numero.chop(1);
    bool ok1 = false, ok2 = false;
    const qint64 pre = prefijo.toLongLong(&ok1), nro = numero.toLongLong(&ok2);
    if (!ok1 || !ok2) return std::nullopt;
    return std::make_pair(pre, nro);
}

// La referencia de una factura en el número "A1-123": el prefijo es el carácter antes del primer
// "-", el número los diez que siguen.
std::optional<std::pair<qint64, qint64>> FacturaDelNumero(const QString& nro) {
    const qsizetype g = nro.indexOf(QLatin1Char('-'));
    if (g < 1) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const qint64 pre = nro.mid(g - 1, 1).toLongLong(&ok1), numero = nro.mid(g + 1, 10).trimmed().toLongLong(&ok2);
    if (!ok1 || !ok2) return std::nullopt;
    return std::make_pair(pre, numero);
}

// Los importes de la empresa: el firmado; lo pagado y lo abierto según la fila.
void ImportesEmpresa(FilaArticulos& f, const ComprobanteArticulos& c) {
    f.importe = c.Firmado();
    if (c.cancelado) {
        f.pagos = c.Firmado();
        f.saldo = Importe();
    } else if (!c.saldo) {
        f.pagos = Importe();
        f.saldo = c.Firmado();
    } else {
        f.pagos = c.importe - *c.saldo;
        f.saldo = c.dh == 0 ? -*c.saldo : *c.saldo;
    }
}

// Suma al saldo y a lo pagado de la fila lo del remito de la compañera.
void SumarCompanera(FilaArticulos& f, const ComprobanteArticulos& w) {
    f.importew = w.importe;
    f.ctacteid = w.id;
    if (w.cancelado) {
        f.pagos = f.pagos.value_or(Importe()) + w.importe;
    } else if (!w.saldo) {
        f.saldo = f.saldo.value_or(Importe()) + w.importe;
    } else {
        f.saldo = f.saldo.value_or(Importe()) + *w.saldo;
        f.pagos = f.pagos.value_or(Importe()) + (w.importe - *w.saldo);
    }
}

// Orden del resumen: cuenta, fecha, número, importe e importe de la compañera (Null primero).
int CompararOpcional(const std::optional<Importe>& a, const std::optional<Importe>& b) {
    if (!a || !b) return bool(a) == bool(b) ? 0 : (a ? 1 : -1);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}
bool AntesArticulos(const FilaArticulos& a, const FilaArticulos& b) {
    const qint64 ca = a.parte.nroCtaCte.toLongLong(), cb = b.parte.nroCtaCte.toLongLong();
    if (ca != cb) return ca < cb;
    if (a.fecha != b.fecha) return a.fecha < b.fecha;
    if (const int n = QString::compare(a.nro, b.nro, Qt::CaseInsensitive)) return n < 0;
    if (const int i = CompararOpcional(a.importe, b.importe)) return i < 0;
    return CompararOpcional(a.importew, b.importew) < 0;
}

InfoCampo CampoArticulos(const char* nombre, int tipo, int tamano = 0) {
    InfoCampo i;
    i.Name = QString::fromLatin1(nombre);
    i.Type = tipo;
    i.DefinedSize = tamano;
    if (tipo == Ado::adNumeric) {
        i.Precision = 18;
        i.NumericScale = 4;
    }
    return i;
}

QVariant ImporteArticulos(const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); }

Recordset RecordsetArticulos(const std::vector<FilaArticulos>& filas) {
    Recordset rs = Recordset::Nuevo();
    using namespace Ado;
    for (const InfoCampo& c : {CampoArticulos("Fecha", adDBTimeStamp), CampoArticulos("Detalle", adVarWChar, 200),
                               CampoArticulos("Nro", adVarWChar, 100), CampoArticulos("Importe", adNumeric),
                               CampoArticulos("Importew", adNumeric), CampoArticulos("Pagos", adNumeric), CampoArticulos("Saldo", adNumeric),
                               CampoArticulos("Nroctacte", adNumeric), CampoArticulos("Cliente", adVarWChar, 200),
                               CampoArticulos("calle", adVarWChar, 200), CampoArticulos("NroCalle", adNumeric),
                               CampoArticulos("localidad", adVarWChar, 100), CampoArticulos("cuit", adVarWChar, 30),
                               CampoArticulos("ingbrutosnro", adVarWChar, 30), CampoArticulos("ctacteid", adNumeric),
                               CampoArticulos("codigo", adVarWChar, 20), CampoArticulos("articulo", adVarWChar, 200),
                               CampoArticulos("cantidad", adNumeric), CampoArticulos("kilos", adNumeric), CampoArticulos("precio", adNumeric),
                               CampoArticulos("preciow", adNumeric), CampoArticulos("preciot", adNumeric), CampoArticulos("TOTLIN", adNumeric),
                               CampoArticulos("Detalle1", adVarWChar, 200), CampoArticulos("COBRANZA", adNumeric)})
        rs.AgregarCampo(c);
    auto numero = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(v)); };
    for (const FilaArticulos& f : filas) {
        rs.AddNew();
        int i = 0;
        auto poner = [&rs, &i](const QVariant& v) { rs.Fields(i++).SetValue(v); };
        poner(f.fecha.isValid() ? QVariant(QDateTime(f.fecha, QTime(0, 0))) : QVariant());
        poner(f.detalle.left(200));
        poner(f.nro.left(100));
        poner(ImporteArticulos(f.importe));
        poner(ImporteArticulos(f.importew));
        poner(ImporteArticulos(f.pagos));
        poner(ImporteArticulos(f.saldo));
        poner(numero(f.parte.nroCtaCte));
        poner(TextoArticulos(f.parte.nombre).left(200));
        poner(TextoArticulos(f.parte.calle).left(200));
        poner(numero(f.parte.nroCalle));
        poner(TextoArticulos(f.parte.localidad).left(100));
        poner(f.parte.cuit.left(30));
        poner(f.parte.ingBrutos.left(30));
        poner(numero(f.ctacteid));
        if (f.articulo) {
            const RenglonArticulo& a = *f.articulo;
            const Importe preciot = a.precio + a.preciow;
            poner(TextoArticulos(a.codigo).left(20));
            poner(TextoArticulos(a.nombre).left(200));
            poner(QVariant::fromValue(a.cantidad));
            poner(QVariant::fromValue(a.kilos));
            poner(QVariant::fromValue(a.precio));
            poner(QVariant::fromValue(a.preciow));
            poner(QVariant::fromValue(preciot));
            poner(QVariant::fromValue(ProductoPar(a.kilos, preciot, 4)));
        } else {
            for (int k = 0; k < 8; ++k) poner(QVariant());
        }
        poner(f.detalle1.isEmpty() ? QVariant() : QVariant(f.detalle1));
        poner(ImporteArticulos(f.cobranza));
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

} // namespace

Recordset clsCtaCte::FilasResumenAplicacionArticulos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid, bool blnUni,
                                                     int categoriaid) {
    try {
        const QString companera = BaseCompanera(false);
        std::vector<FilaArticulos> filas;

        // Lo de la empresa: lo no cancelado y, con blnUni, lo cancelado desde el comienzo (salvo recibos).
        Sql abiertas{QStringLiteral("COALESCE(CtaCte.Cancelado, 0) = 0"), {}};
        if (blnUni) {
            abiertas(QStringLiteral(" OR (COALESCE(CtaCte.TipoComprobanteId, 0) <> 2 AND "));
            abiertas(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::DesdeInclusive, dteDesde))(QStringLiteral(")"));
        }
        const std::vector<ComprobanteArticulos> empresa = LeerComprobantesArticulos(QString(), abiertas, lngClienteid, categoriaid);

        // Los remitos de la compañera (todos: el paso del remito busca uno no cancelado; el del detalle, cualquiera).
        QHash<QString, ComprobanteArticulos> remitosAbiertos, remitosTodos;
        for (const ComprobanteArticulos& w :
             LeerComprobantesArticulos(companera, Sql{QStringLiteral("CtaCte.TipoComprobanteId = 99"), {}}, lngClienteid, categoriaid)) {
            const QString k = ClaveArticulos(w.prefijo, w.nro, w.cliente);
            if (!remitosTodos.contains(k)) remitosTodos.insert(k, w);
            if (!w.cancelado && !remitosAbiertos.contains(k)) remitosAbiertos.insert(k, w);
        }
        const auto renglonesRemitos = LeerRenglonesArticulos(QString(), QStringLiteral("RS"), lngClienteid, categoriaid, true);
        auto renglonesRemito = [&renglonesRemitos](qint64 prefijo, qint64 nro, qint64 cliente) -> const std::vector<RenglonArticulo>* {
            auto it = renglonesRemitos.constFind(ClaveArticulos(prefijo, nro, cliente));
            return it == renglonesRemitos.cend() ? nullptr : &it.value();
        };

        QSet<qint64> tomadas;   // los ids de la compañera que ya están en una fila de la empresa
        for (const ComprobanteArticulos& c : empresa) {
            FilaArticulos f = FilaDeComprobante(c);
            ImportesEmpresa(f, c);
            const std::vector<RenglonArticulo>* renglones = nullptr;
            if (c.tipo == 99) {
                auto it = remitosAbiertos.constFind(ClaveArticulos(c.prefijo, c.nro, c.cliente));
                if (it != remitosAbiertos.cend()) {
                    SumarCompanera(f, it.value());
                    tomadas << it->id;
                    renglones = renglonesRemito(c.prefijo, c.nro, c.cliente);
                }
            } else if (c.detalle != QLatin1String("Recibo")) {
                if (const auto ref = RemitoDelDetalle(c.detalle)) {
                    auto it = remitosTodos.constFind(ClaveArticulos(ref->first, ref->second, c.cliente));
                    if (it != remitosTodos.cend()) {
                        SumarCompanera(f, it.value());
                        tomadas << it->id;
                        renglones = renglonesRemito(ref->first, ref->second, c.cliente);
                    }
                }
            }
            AgregarConRenglones(filas, std::move(f), renglones);
        }

        // Lo abierto de la compañera que no quedó en una fila de la empresa.
        const auto renglonesFacturas = LeerRenglonesArticulos(companera, QStringLiteral("FC"), lngClienteid, categoriaid, false);
        for (const ComprobanteArticulos& w :
             LeerComprobantesArticulos(companera, Sql{QStringLiteral("COALESCE(CtaCte.Cancelado, 0) = 0"), {}}, lngClienteid, categoriaid)) {
            if (tomadas.contains(w.id)) continue;
            FilaArticulos f = FilaDeComprobante(w);
            f.importe = Importe();
            f.importew = w.Firmado();
            if (!w.saldo) {
                f.pagos = Importe();
                f.saldo = w.Firmado();
            } else {
                f.pagos = w.importe - *w.saldo;
                f.saldo = w.dh == 0 ? -*w.saldo : *w.saldo;
            }
            const std::vector<RenglonArticulo>* renglones = nullptr;
            if (w.tipo == 99) {
                renglones = renglonesRemito(w.prefijo, w.nro, w.cliente);
            } else if (w.detalle != QLatin1String("Recibo")) {
                if (const auto ref = FacturaDelNumero(w.nroTexto)) {
                    auto it = renglonesFacturas.constFind(ClaveArticulos(ref->first, ref->second, w.cliente));
                    if (it != renglonesFacturas.cend()) renglones = &it.value();
                }
            }
            AgregarConRenglones(filas, std::move(f), renglones);
        }

        // Las cobranzas del período de las dos bases, sumadas por cuenta y día.
        Sql cobranzas{QStringLiteral("CtaCte.TipoComprobanteId = 2 AND "), {}};
        cobranzas(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        std::vector<ComprobanteArticulos> cobros = LeerComprobantesArticulos(QString(), cobranzas, lngClienteid, categoriaid);
        for (ComprobanteArticulos& w : LeerComprobantesArticulos(companera, cobranzas, lngClienteid, categoriaid)) cobros.push_back(std::move(w));
        std::stable_sort(cobros.begin(), cobros.end(), [](const ComprobanteArticulos& a, const ComprobanteArticulos& b) {
            const qint64 ca = a.parte.nroCtaCte.toLongLong(), cb = b.parte.nroCtaCte.toLongLong();
            return ca != cb ? ca < cb : a.fecha < b.fecha;
        });
        for (size_t i = 0; i < cobros.size();) {
            FilaArticulos f;
            f.fecha = cobros[i].fecha;
            f.parte = cobros[i].parte;
            f.detalle1 = QStringLiteral("COBRANZA");
            Importe suma;
            size_t j = i;
            for (; j < cobros.size() && cobros[j].parte.nroCtaCte.toLongLong() == f.parte.nroCtaCte.toLongLong() && cobros[j].fecha == f.fecha; ++j)
                suma += cobros[j].importe;
            f.cobranza = suma;
            filas.push_back(std::move(f));
            i = j;
        }

        // En orden, solo las filas con parte.
        std::stable_sort(filas.begin(), filas.end(), AntesArticulos);
        filas.erase(std::remove_if(filas.begin(), filas.end(), [](const FilaArticulos& f) { return TextoArticulos(f.parte.nombre).isEmpty(); }),
                    filas.end());
        return RecordsetArticulos(filas);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenAplicacionArticulos"))
}

void clsCtaCte::GetResumenAplicacionArticulos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid, bool blnUni, int categoriaid,
                                              bool todos) {
    try {
        Recordset rs = FilasResumenAplicacionArticulos(dteDesde, dtehasta, lngClienteid, blnUni, categoriaid);
        if (rs.RecordCount() == 0) {
            if (!todos) Dialogos::Mensaje(QStringLiteral("No se encontraron datos"), Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Formato::FechaHora(Entorno::Ahora()));
        srv.AgregarDatosReporte(QStringLiteral("flddesde1"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(188, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenAplicacionArticulos"))
}
