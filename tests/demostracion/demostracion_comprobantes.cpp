// Cada factura y nota de crédito de la demostración es entera: sus totales son los de sus renglones,
// tiene su libro de IVA y su asiento que cuadra por su total, y la de cuenta corriente su fila; el
// libro de IVA ventas de diciembre suma lo que suman las facturas de diciembre. Las facturas son las
// que deja la creación de comprobantes si ADMIN, que las grabó, las graba otra vez (la nota de crédito,
// la factura al revés). Las cuatro ventas del mostrador las mira demostracion_mostrador.cpp.
#include "demostracion_prueba.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "vat/clsIVA.h"
#include <QMap>

using namespace basConexiones;

namespace {

/// La clave de un comprobante de venta.
struct ClaveVenta {
    const char* tipo;
    const char* letra;
    int punto;
    qint64 numero;
    QString Texto() const { return QStringLiteral("%1 %2 %3-%4").arg(QLatin1String(tipo), QLatin1String(letra)).arg(punto).arg(numero); }
    QString Referencia() const { return QStringLiteral("%1-%2-%3-%4").arg(QLatin1String(tipo), QLatin1String(letra)).arg(punto).arg(numero); }
    basConexiones::Valores Clave() const { return {QLatin1String(tipo), QLatin1String(letra), punto, numero}; }
};

/// Las facturas y notas de crédito que los pasos de la demostración escribieron sin asiento ni libro
/// de IVA (las del punto 77 también sin totales): cada una, de contado o en cuenta corriente.
const ClaveVenta Completadas[] = {
    {"FC", "A", 33, 101}, {"FC", "B", 33, 102}, {"FC", "B", 33, 103}, {"NC", "A", 33, 105}, {"NC", "B", 33, 106},
    {"FC", "B", 34, 3},   {"FC", "A", 34, 4},   {"NC", "B", 34, 1},   {"FC", "A", 42, 1},   {"FC", "A", 42, 2},
    {"FC", "A", 42, 3},   {"NC", "A", 42, 4},   {"NC", "A", 42, 5},   {"FC", "A", 55, 1},   {"FC", "A", 68, 1},
    {"FC", "A", 71, 1},   {"FC", "B", 77, 1},   {"FC", "B", 77, 2},   {"NC", "B", 77, 1},
};

const QString CondicionCab = QStringLiteral("tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?");
const QString CondicionDet = QStringLiteral("tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?");
const QString CondicionTot = QStringLiteral("tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?");

/// Un valor como texto comparable entre dos grabaciones del mismo motor: los números por su importe.
QString TextoValor(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("<nulo>");
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return Importe::Desde(v).Texto(4);
    default:
        if (v.metaType() == QMetaType::fromType<Importe>()) return Importe::Desde(v).Texto(4);
        return Formato::Texto(v).trimmed();
    }
}

/// Las filas de una tabla como columna → valor, sin las columnas `fuera` (en minúsculas).
using Fila = QMap<QString, QVariant>;
QList<Fila> Filas(const QString& tabla, const QString& condicion, const Valores& v, const QStringList& fuera) {
    QList<Fila> r;
    for (Recordset rs = GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla, condicion), v); !rs.Eof(); rs.MoveNext()) {
        Fila f;
        for (int i = 0; i < rs.FieldCount(); ++i)
            if (!fuera.contains(rs.Info(i).Name.toLower())) f.insert(rs.Info(i).Name.toLower(), rs.Valor(i));
        r << f;
    }
    return r;
}

/// Las filas como texto ordenado; la referencia del comprobante en un texto ("FC-A-33-101") queda "#".
QStringList Texto(const QList<Fila>& filas, const QString& referencia) {
    QStringList r;
    for (const Fila& f : filas) {
        QStringList celdas;
        for (auto it = f.cbegin(); it != f.cend(); ++it) {
            const QString t = TextoValor(it.value());
            celdas << it.key() + QLatin1Char('=') + (t == referencia ? QStringLiteral("#") : t);
        }
        r << celdas.join(QLatin1Char('|'));
    }
    r.sort();
    return r;
}

class ComprobantesDemostracion : public PruebaDemostracion {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaDemostracion::SetUp();
    }
    static qint64 Asiento(const ClaveVenta& c) {
        return ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac WHERE ") + CondicionCab, c.Clave()).toLongLong();
    }
    /// Las filas de un comprobante grabado en cada tabla, sin lo que cambia con cada grabación (sus
    /// números, el de su asiento, las identidades y la fecha de carga) ni la marca del arqueo que
    /// después cubrió su caja.
    struct Forma {
        QList<Fila> totales, renglones, asiento, iva, ctacte;
    };
    static Forma FormaDe(const ClaveVenta& c) {
        const qint64 a = Asiento(c);
        Forma f;
        f.totales = Filas(QStringLiteral("TotFac"), CondicionTot, c.Clave(),
                          {"tipooo_t", "letraa_t", "sucurs_t", "numero_t", "codemp_t", "percep_t", "perpje_t", "ivadif_t",
                           "percepiibbpje_t", "totallpesos_t"});
        // Los renglones por lo que calcula la creación (no el depósito, los pendientes ni la lista).
        const QStringList calculados{"subnum_d", "articuloid_d", "cantid_d", "presde_d", "precde_d", "pordes_d", "dtorgo_d", "tgravad_d",
                                     "texento_d", "tiva21_d", "tiva10_d", "impint_d", "totall_d", "codiva_d", "codcli_d", "fecemi_d"};
        for (Fila r : Filas(QStringLiteral("DetFac"), CondicionDet, c.Clave(), {})) {
            for (const QString& k : r.keys())
                if (!calculados.contains(k)) r.remove(k);
            f.renglones << r;
        }
        f.asiento = Filas(QStringLiteral("Asientos"), QStringLiteral("NroAsiento = ?"), {a}, {"asientoid", "nroasiento", "arqueoid"});
        f.iva = Filas(QStringLiteral("IVA"), QStringLiteral("NroAsiento = ?"), {a}, {"ivaid", "nroasiento", "nro", "prefijo", "fcarga"});
        f.ctacte = Filas(QStringLiteral("CtaCte"), QStringLiteral("NroAsiento = ?"), {a}, {"ctacteid", "nroasiento", "nro", "prefijo", "fcarga"});
        return f;
    }
    /// La nota de crédito es la factura al revés: su asiento con el debe y el haber cambiados, sus
    /// importes del libro de IVA restando y su fila de la cuenta corriente al haber, con su tipo.
    static void AlReves(Forma& f, const QVariant& tipoNota) {
        const auto negar = [](Fila& r, const char* col) {
            if (!r.value(QLatin1String(col)).isNull()) r[QLatin1String(col)] = QVariant::fromValue(Importe() - Importe::Desde(r.value(QLatin1String(col))));
        };
        for (Fila& r : f.asiento) {
            std::swap(r[QStringLiteral("debe")], r[QStringLiteral("haber")]);
            r[QStringLiteral("notaexplicativa")] =
                r.value(QStringLiteral("notaexplicativa")).toString().replace(QStringLiteral("Factura"), QStringLiteral("Nota de Crédito"));
        }
        for (Fila& r : f.iva) {
            for (const char* col : {"exento", "gravado", "ivainsc", "total", "impinterno"}) negar(r, col);
            r[QStringLiteral("tipocomprobanteid")] = tipoNota;
        }
        for (Fila& r : f.ctacte) {
            r[QStringLiteral("dh")] = 0;
            r[QStringLiteral("tipocomprobanteid")] = tipoNota;
        }
    }
};

// Cada factura y nota de crédito válida: sus totales son los de sus renglones, su libro de IVA suma su
// total (la nota resta), su asiento cuadra por su total y, la de cuenta corriente, su fila lo debe (la
// nota, al haber). La anulada quedó como la deja la anulación: asiento e IVA en cero, sin cuenta
// corriente.
TEST_P(ComprobantesDemostracion, CadaFacturaYNotaDeCreditoTieneSuLibroDeIvaYSuAsientoQueCuadra) {
    Recordset c = GetRs(QStringLiteral(
        "SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.estado_c, c.formaa_c, COALESCE(c.asient_c, 0), c.tipcom_c, c.codcli_c, "
        "t.totall_t, t.gravad_t, t.ivains_t, COALESCE(t.percep_t, 0), "
        "(SELECT SUM(d.totall_d) FROM DetFac d WHERE d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c), "
        "(SELECT SUM(d.tgravad_d) FROM DetFac d WHERE d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c), "
        "(SELECT SUM(d.tiva21_d) FROM DetFac d WHERE d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c), "
        "c.fecemi_c FROM CabFac c LEFT JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND "
        "t.numero_t = c.numero_c WHERE c.tipooo_c IN ('FC', 'NC', 'ND')"));
    int validas = 0;
    for (; !c.Eof(); c.MoveNext()) {
        const QString clave = QStringLiteral("%1 %2 %3-%4").arg(c.Valor(0).toString(), c.Valor(1).toString(), c.Valor(2).toString(), c.Valor(3).toString());
        SCOPED_TRACE(clave.toStdString());
        const bool nota = c.Valor(0).toString() == QLatin1String("NC");
        const qint64 asiento = c.Valor(6).toLongLong();
        if (asiento == 0) {
            ADD_FAILURE() << "sin asiento";
            continue;
        }
        const Valores delAsiento{asiento, c.Valor(1), c.Valor(2), c.Valor(3)};
        Recordset iva = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Total), MIN(TipoComprobanteId), MAX(TipoComprobanteId), MIN(ClienteId), "
                                             "SUM(CASE WHEN Total = 0 THEN 0 ELSE 1 END) FROM IVA WHERE NroAsiento = ? AND Letra = ? AND "
                                             "Prefijo = ? AND Nro = ?"),
                              delAsiento);
        Recordset a = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento});
        Recordset k = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Importe), MIN(DH), MAX(DH) FROM CtaCte WHERE NroAsiento = ? AND Letra = ? AND "
                                           "Prefijo = ? AND Nro = ?"),
                            delAsiento);
        EXPECT_GE(iva.Valor(0).toLongLong(), 1) << "sin libro de IVA";
        EXPECT_GE(a.Valor(0).toLongLong(), 2) << "sin asiento";
        if (c.Valor(4).toString().trimmed() == QLatin1String("B")) {
            // Anulada: el asiento y el IVA en cero (a nombre de FORMULARIOS ANULADOS), sin cuenta corriente.
            EXPECT_TRUE(Importe::Desde(a.Valor(1)).EsCero() && Importe::Desde(a.Valor(2)).EsCero());
            EXPECT_EQ(iva.Valor(5).toLongLong(), 0);
            EXPECT_EQ(iva.Valor(4).toLongLong(), Parte(100000));
            EXPECT_EQ(k.Valor(0).toLongLong(), 0);
            continue;
        }
        ++validas;
        const Importe total = Importe::Desde(c.Valor(9));
        ASSERT_FALSE(c.Valor(9).isNull()) << "sin totales";
        EXPECT_FALSE(total.EsCero());
        // La factura de diciembre de 2019 del punto 30 no tiene renglones ni su fila exenta: es la que
        // arregla "Arregla Iva exento" de la ventana de herramientas.
        const bool arreglo = c.Valor(16).toDate().year() == 2019;
        if (!arreglo) {
            EXPECT_EQ(Importe::Desde(c.Valor(13)) + Importe::Desde(c.Valor(12)), total) << "el total no es el de sus renglones";
            EXPECT_EQ(Importe::Desde(c.Valor(14)), Importe::Desde(c.Valor(10)));
            EXPECT_EQ(Importe::Desde(c.Valor(15)), Importe::Desde(c.Valor(11)));
            EXPECT_EQ(Importe::Desde(iva.Valor(1)), nota ? Importe() - total : total) << "el libro de IVA no suma su total";
        }
        if (!arreglo) {
            EXPECT_EQ(iva.Valor(2).toLongLong(), c.Valor(7).toLongLong());
            EXPECT_EQ(iva.Valor(3).toLongLong(), c.Valor(7).toLongLong());
        }
        EXPECT_EQ(iva.Valor(4).toLongLong(), c.Valor(8).toLongLong());
        EXPECT_EQ(Importe::Desde(a.Valor(1)), total) << "el asiento no es por su total";
        EXPECT_EQ(Importe::Desde(a.Valor(2)), total) << "el asiento no cuadra";
        if (c.Valor(5).toInt() == 2) {
            EXPECT_EQ(Importe::Desde(k.Valor(1)), total) << "sin su cuenta corriente";
            EXPECT_EQ(k.Valor(2).toInt(), nota ? 0 : 1);
            EXPECT_EQ(k.Valor(3).toInt(), nota ? 0 : 1);
        } else {
            EXPECT_EQ(k.Valor(0).toLongLong(), 0) << "de contado con cuenta corriente";
        }
    }
    EXPECT_EQ(validas, 32);
}

// El libro de IVA ventas de diciembre de 2026 (su selección) lista cada factura y nota de crédito de
// diciembre con su total (la nota restando): lo que suman es lo que suman las facturas. Sus otras filas
// son comprobantes de caja (minutas con su comprobante de IVA) y facturas de un servicio (teléfonos).
TEST_P(ComprobantesDemostracion, ElLibroDeIvaDeDiciembreSumaLasFacturasDeDiciembre) {
    const QDate desde(2026, 12, 1), hasta(2026, 12, 31);
    clsIVA::PedidoLibro p;
    p.dteDesde = desde;
    p.dtehasta = hasta;
    p.lngCtaContableId = ValorConsulta(QStringLiteral("SELECT VentasCtaContableIVAInsc FROM Parametros")).toString();
    QMap<QString, Importe> enElLibro;
    Importe libro, otros;
    for (Recordset l = clsIVA().FilasLibroIVA(p); !l.Eof(); l.MoveNext()) {
        const Importe total = Importe::Desde(l.Valor(QStringLiteral("Total")));
        libro += total;
        Recordset fila = GetRs(QStringLiteral("SELECT NroAsiento, Letra, Prefijo, Nro, TipoComprobanteId FROM IVA WHERE IvaId = ?"),
                               {l.Valor(QStringLiteral("ivaid"))});
        ASSERT_FALSE(fila.Eof());
        const Valores clave{fila.Valor(0), fila.Valor(1), fila.Valor(2), fila.Valor(3)};
        Recordset f = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c FROM CabFac WHERE asient_c = ? AND letraa_c = ? AND "
                                           "sucurs_c = ? AND numero_c = ? AND tipooo_c IN ('FC', 'NC', 'ND')"),
                            clave);
        if (!f.Eof()) {
            enElLibro[QStringLiteral("%1 %2 %3-%4").arg(f.Valor(0).toString(), f.Valor(1).toString(), f.Valor(2).toString(), f.Valor(3).toString())] +=
                total;
            continue;
        }
        otros += total;
        const bool caja = ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE AsientoId = ?"), {clave[0]}).toLongLong() > 0;
        const bool servicio =
            ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM TiposComprobantes WHERE TipoComprobanteId = ? AND ServicioId IS NOT NULL"), {fila.Valor(4)})
                .toLongLong() > 0;
        EXPECT_TRUE(caja || servicio) << "fila del libro que no es de un comprobante: asiento " << clave[0].toLongLong() << " "
                                      << clave[1].toString().toStdString() << " " << clave[2].toLongLong() << "-" << clave[3].toLongLong();
    }
    Importe facturas;
    int cuantas = 0;
    for (Recordset f = GetRs(QStringLiteral("SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, t.totall_t FROM CabFac c INNER JOIN TotFac t ON "
                                            "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c "
                                            "WHERE c.tipooo_c IN ('FC', 'NC', 'ND') AND c.estado_c <> 'B' AND c.fecemi_c >= ? AND c.fecemi_c < ?"),
                             {QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
         !f.Eof(); f.MoveNext(), ++cuantas) {
        const QString clave = QStringLiteral("%1 %2 %3-%4").arg(f.Valor(0).toString(), f.Valor(1).toString(), f.Valor(2).toString(), f.Valor(3).toString());
        const Importe total = f.Valor(0).toString() == QLatin1String("NC") ? Importe() - Importe::Desde(f.Valor(4)) : Importe::Desde(f.Valor(4));
        facturas += total;
        EXPECT_EQ(enElLibro.value(clave).Texto(2), total.Texto(2)) << clave.toStdString();
    }
    EXPECT_EQ(cuantas, 21);
    EXPECT_EQ(enElLibro.size(), cuantas);
    EXPECT_EQ((libro - otros).Texto(2), facturas.Texto(2));
}

// ADMIN graba otra vez, con la creación de comprobantes del programa, los renglones de cada factura
// que la demostración completó: quedan los mismos totales, renglones, asiento, libro de IVA y cuenta
// corriente. La nota de crédito es esa factura al revés.
TEST_P(ComprobantesDemostracion, LasFacturasSonLasQueGrabaLaCreacionDeComprobantes) {
    const qint16 admin = qint16(GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = 'ADMIN'"), {}, false, S()).Valor(0).toInt());
    Sistema().UsuarioId = admin;
    Sistema().Usuario = QStringLiteral("ADMIN");
    // Las de noviembre se grabaron antes de declarar el IVA del mes.
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET FechaIVA = NULL"));
    Sistema().AbrirRs();
    for (const ClaveVenta& c : Completadas) {
        SCOPED_TRACE(c.Texto().toStdString());
        Recordset cab = GetRs(QStringLiteral("SELECT codcli_c, formaa_c, fecemi_c, fecvto_c, leyend_c, usuarioid_c, tipcom_c FROM CabFac WHERE ") +
                                  CondicionCab,
                              c.Clave());
        ASSERT_FALSE(cab.Eof());
        EXPECT_EQ(cab.Valor(5).toInt(), admin);
        const QDate emision = cab.Valor(2).toDate();
        Entorno::SetReloj([emision] { return QDateTime(emision, QTime(10, 0)); });
        PedidoComprobante p;
        p.Clienteid = cab.Valor(0).toLongLong();
        p.Contado = cab.Valor(1).toInt() == 1;
        p.FechaEmision = p.FechaPerDesde = p.FechaPerHasta = emision;
        p.FechaVencimiento = cab.Valor(3).toDate();
        p.TipoFacturaEmitir = QStringLiteral("FC");
        p.LEYENDA = cab.Valor(4).toString();
        bool valor = false;   // la nota de crédito de valor (sin cantidad) se graba por una unidad
        for (Recordset d = GetRs(QStringLiteral("SELECT ArticuloId_d, cantid_d, totall_d FROM DetFac WHERE ") + CondicionDet +
                                     QStringLiteral(" ORDER BY subnum_d"),
                                 c.Clave());
             !d.Eof(); d.MoveNext()) {
            Importe cantidad = Importe::Desde(d.Valor(1));
            if (cantidad.EsCero()) {
                cantidad = Importe(1);
                valor = true;
            }
            p.ArtId << d.Valor(0).toLongLong();
            p.ArtCant << cantidad;
            p.ArtPre << Importe::Desde(d.Valor(2)).Dividir(cantidad, 4, Importe::Mitades::AlPar);
            // El precio del renglón manda; la creación pide que el artículo esté en la lista.
            if (ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM PreciosFac WHERE ArticuloFacId = ? AND ListaId = 1 AND SubListaId = 1"),
                              {d.Valor(0)})
                    .toLongLong() == 0)
                EjecutarDirecto(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario, "
                                               "prebase) VALUES (1, 1, ?, 0, 0, 0, 0)"),
                                {d.Valor(0)});
        }
        ASSERT_FALSE(p.ArtId.isEmpty());
        dialogos().Limpiar();
        const QString grabado = clsFacturador().GenerarComprobante(p);
        ASSERT_FALSE(grabado.isEmpty()) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
        const QStringList partes = grabado.split(QLatin1Char('-'));
        ASSERT_EQ(partes.size(), 4);
        const QByteArray letra = partes[1].toLatin1();
        const ClaveVenta nueva{"FC", letra.constData(), partes[2].toInt(), partes[3].toLongLong()};
        Forma esperada = FormaDe(nueva);
        const Forma demo = FormaDe(c);
        EXPECT_EQ(partes[1], QLatin1String(c.letra));
        if (QLatin1String(c.tipo) == QLatin1String("NC")) AlReves(esperada, cab.Valor(6));
        EXPECT_EQ(Texto(demo.totales, QString()), Texto(esperada.totales, QString()));
        if (!valor) {
            EXPECT_EQ(Texto(demo.renglones, QString()), Texto(esperada.renglones, QString()));
        }
        EXPECT_EQ(Texto(demo.asiento, c.Referencia()), Texto(esperada.asiento, nueva.Referencia()));
        EXPECT_EQ(Texto(demo.iva, QString()), Texto(esperada.iva, QString()));
        EXPECT_EQ(Texto(demo.ctacte, QString()), Texto(esperada.ctacte, QString()));
    }
}

// La factura de exportación E 0007-00000001 (en dólares, exenta) tiene su asiento y su fila exenta del
// libro de IVA por su total en pesos, como la fila exenta que escribe la creación; es una factura E
// (código 19 del fisco) en su encabezado, su libro de IVA y su cuenta corriente, y así la lista el libro.
TEST_P(ComprobantesDemostracion, LaFacturaDeExportacionTieneSuFilaExenta) {
    const ClaveVenta e{"FC", "E", 7, 1};
    Recordset i = GetRs(QStringLiteral("SELECT Exento, Gravado, IVAInsc, Total, IVAInscPje, ImpInterno, TipoComprobanteId, CuentaContableId FROM IVA "
                                       "WHERE NroAsiento = ? AND Letra = 'E' AND Prefijo = 7 AND Nro = 1"),
                        {Asiento(e)});
    ASSERT_EQ(i.RecordCount(), 1);
    EXPECT_EQ(Importe::Desde(i.Valor(0)).Texto(2), "840000.00");
    for (int k : {1, 2, 4, 5}) EXPECT_TRUE(Importe::Desde(i.Valor(k)).EsCero()) << k;
    EXPECT_EQ(Importe::Desde(i.Valor(3)).Texto(2), "840000.00");
    const qint64 tipo = i.Valor(6).toLongLong();
    EXPECT_EQ(i.Valor(7).toLongLong(), ValorConsulta(QStringLiteral("SELECT VentasCtaContableIVAInsc FROM Parametros")).toLongLong());
    Recordset t = GetRs(QStringLiteral("SELECT t.Nombre, t.AfipComprobanteId, a.Nombre, t.CitiVentas, t.DebeHaber FROM TiposComprobantes t "
                                       "LEFT JOIN AfipComprobantes a ON a.AfipComprobanteId = t.AfipComprobanteId WHERE t.TipoComprobanteId = ?"),
                        {tipo});
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Valor(0).toString(), "Factura E");
    EXPECT_EQ(t.Valor(1).toLongLong(), 19);
    EXPECT_EQ(t.Valor(2).toString(), "FACTURAS E");
    EXPECT_EQ(t.Valor(3).toLongLong(), 1);
    EXPECT_EQ(t.Valor(4).toLongLong(), 1);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT tipcom_c FROM CabFac WHERE ") + CondicionCab, e.Clave()).toLongLong(), tipo);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT TipoComprobanteId FROM CtaCte WHERE NroAsiento = ? AND Letra = 'E' AND Prefijo = 7 AND Nro = 1"),
                            {Asiento(e)})
                  .toLongLong(),
              tipo);
    // El libro de IVA ventas de diciembre la lista como factura E, con el código del fisco.
    clsIVA::PedidoLibro p;
    p.dteDesde = QDate(2026, 12, 1);
    p.dtehasta = QDate(2026, 12, 31);
    p.lngCtaContableId = ValorConsulta(QStringLiteral("SELECT VentasCtaContableIVAInsc FROM Parametros")).toString();
    QStringList exportacion;
    for (Recordset l = clsIVA().FilasLibroIVA(p); !l.Eof(); l.MoveNext())
        if (l.Valor(QStringLiteral("numero")).toString() == QLatin1String("E 0007-00000001"))
            exportacion << l.Valor(QStringLiteral("Comprobante")).toString() + QLatin1Char('|') + QString::number(l.Valor(QStringLiteral("AfipComprobanteid")).toLongLong());
    EXPECT_EQ(exportacion, QStringList{QStringLiteral("Factura E|19")});
}

ERP_INSTANCIAR_MOTORES(ComprobantesDemostracion);

} // namespace
