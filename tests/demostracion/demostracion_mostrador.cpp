// Las ventas del mostrador de la demostración (punto de venta 7, el 14/12/2026, de CAJERO) son ventas
// enteras: cada una con su libro de IVA y su asiento que cuadra, la de cuenta corriente con su fila, y
// las facturas con las mismas filas que deja la creación de comprobantes si CAJERO las graba otra vez.
// El archivo de la impresora fiscal sale de una venta de hoy: la que el programa emite con REFACTURAR.
#include "demostracion_prueba.h"
#include "ArticulosPrueba.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"
#include "vat/clsIVA.h"
#include <QDir>
#include <QFileInfo>

using namespace basConexiones;

namespace {

/// Una venta del mostrador como la cuenta su cliente: el comprobante, la parte, sus importes y si
/// quedó en la cuenta corriente.
struct VentaMostrador {
    const char* tipo;
    int numero;
    int cuenta;   // número de cuenta corriente de la parte
    const char* neto;
    const char* iva;
    bool ctaCte;
};
const VentaMostrador VentasMostrador[] = {
    {"FC", 1, 2, "50000.00", "10500.00", false},
    {"FC", 2, 5, "20000.00", "4200.00", false},
    {"NC", 1, 5, "5000.00", "1050.00", false},
    {"FC", 3, 2, "100000.00", "21000.00", true},
};

class MostradorDemostracion : public PruebaDemostracion {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaDemostracion::SetUp();
    }
    /// Trabaja como el usuario de la demostración, con sus opciones.
    void Como(const char* usuario) {
        Sistema().UsuarioId = qint16(GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = ?"), {QString::fromLatin1(usuario)},
                                           false, S())
                                         .Valor(0)
                                         .toInt());
        Sistema().Usuario = QString::fromLatin1(usuario);
        basFunciones::CargarConfigUsuario();
    }
    static qint64 Asiento(const QString& tipo, int punto, qint64 numero) {
        return ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = 'B' AND sucurs_c = ? AND numero_c = ?"),
                             {tipo, punto, numero})
            .toLongLong();
    }
    /// Las filas de un comprobante de venta en una tabla, como texto y ordenadas, sin lo que cambia con
    /// cada grabación: sus números (el del comprobante, el del asiento, las identidades), la hora de la
    /// grabación, y su referencia en los textos ("FC-B-7-3" queda como "#"). Un texto vacío y uno nulo
    /// son lo mismo: los renglones del lote quedan con uno o con otro según el motor.
    static QStringList Forma(const QString& tabla, const QString& condicion, const Valores& v, const QString& referencia) {
        static const QStringList fuera{"numero_c", "numero_d", "numero_t", "asient_c", "fechor_c", "asientoid", "nroasiento",
                                       "nro",      "ivaid",    "ctacteid", "fcarga"};
        return FilasComoTexto(tabla, condicion, v, fuera, [&referencia](const QVariant& valor) {
            const QString texto = valor.isNull() ? QString() : Formato::Texto(valor);
            return texto == referencia ? QStringLiteral("#") : texto;
        });
    }
    /// Todas las filas de un comprobante de venta: encabezado, renglones, totales, asiento, libro de
    /// IVA y cuenta corriente.
    static QStringList FormaComprobante(const QString& tipo, int punto, qint64 numero) {
        const QString referencia = QStringLiteral("%1-B-%2-%3").arg(tipo).arg(punto).arg(numero);
        const qint64 asiento = Asiento(tipo, punto, numero);
        const Valores clave{tipo, punto, numero};
        QStringList r;
        r << Forma(QStringLiteral("CabFac"), QStringLiteral("tipooo_c = ? AND letraa_c = 'B' AND sucurs_c = ? AND numero_c = ?"), clave, referencia)
          << Forma(QStringLiteral("DetFac"), QStringLiteral("tipooo_d = ? AND letraa_d = 'B' AND sucurs_d = ? AND numero_d = ?"), clave, referencia)
          << Forma(QStringLiteral("TotFac"), QStringLiteral("tipooo_t = ? AND letraa_t = 'B' AND sucurs_t = ? AND numero_t = ?"), clave, referencia);
        for (const char* t : {"Asientos", "IVA", "CtaCte"})
            r << QString::fromLatin1(t) + QLatin1Char(':') +
                     Forma(QString::fromLatin1(t), QStringLiteral("NroAsiento = ?"), {asiento}, referencia).join(QStringLiteral(" / "));
        return r;
    }
};

TEST_P(MostradorDemostracion, CadaVentaTieneSuLibroDeIvaYSuAsientoQueCuadra) {
    clsIVA::PedidoLibro libro;
    libro.dteDesde = QDate(2026, 12, 1);
    libro.dtehasta = QDate(2026, 12, 31);
    libro.lngCtaContableId = QString::number(Cuenta("02010201"));
    QStringList enElLibro;
    for (Recordset l = clsIVA().FilasLibroIVA(libro); !l.Eof(); l.MoveNext())
        if (l.Valor(QStringLiteral("prefijo")).toInt() == 7)
            enElLibro << QStringLiteral("%1 %2 %3").arg(l.Valor(QStringLiteral("nro")).toString(),
                                                       Importe::Desde(l.Valor(QStringLiteral("Gravado"))).Texto(2),
                                                       Importe::Desde(l.Valor(QStringLiteral("IVAInsc"))).Texto(2));
    for (const VentaMostrador& v : VentasMostrador) {
        const QString tipo = QString::fromLatin1(v.tipo);
        SCOPED_TRACE(QStringLiteral("%1 B 0007-%2").arg(tipo).arg(v.numero).toStdString());
        const QString signo = tipo == QLatin1String("NC") ? QStringLiteral("-") : QString();
        const Importe neto = Importe::DesdeTexto(QString::fromLatin1(v.neto)), iva = Importe::DesdeTexto(QString::fromLatin1(v.iva));
        const qint64 asiento = Asiento(tipo, 7, v.numero);
        ASSERT_NE(asiento, 0);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT c.NroCtaCte FROM CabFac f JOIN Clientes c ON c.ClienteId = f.codcli_c WHERE "
                                               "f.tipooo_c = ? AND f.letraa_c = 'B' AND f.sucurs_c = 7 AND f.numero_c = ?"),
                                {tipo, v.numero})
                      .toInt(),
                  v.cuenta);
        // Sus totales son los de sus renglones.
        Recordset t = GetRs(QStringLiteral("SELECT t.gravad_t, t.ivains_t, t.totall_t, (SELECT SUM(d.tgravad_d) FROM DetFac d WHERE d.tipooo_d = "
                                           "t.tipooo_t AND d.letraa_d = t.letraa_t AND d.sucurs_d = t.sucurs_t AND d.numero_d = t.numero_t), "
                                           "(SELECT SUM(d.totall_d) FROM DetFac d WHERE d.tipooo_d = t.tipooo_t AND d.letraa_d = t.letraa_t AND "
                                           "d.sucurs_d = t.sucurs_t AND d.numero_d = t.numero_t) FROM TotFac t WHERE t.tipooo_t = ? AND "
                                           "t.letraa_t = 'B' AND t.sucurs_t = 7 AND t.numero_t = ?"),
                            {tipo, v.numero});
        ASSERT_FALSE(t.Eof());
        EXPECT_EQ(Importe::Desde(t.Valor(0)), neto);
        EXPECT_EQ(Importe::Desde(t.Valor(1)), iva);
        EXPECT_EQ(Importe::Desde(t.Valor(3)), neto);
        EXPECT_EQ(Importe::Desde(t.Valor(4)), neto + iva);
        // Su fila del libro de IVA (la nota de crédito resta) y el libro de diciembre la lista.
        Recordset i = GetRs(QStringLiteral("SELECT Gravado, IVAInsc, Total, IVAInscPje FROM IVA WHERE TipoComprobanteId = ? AND Letra = 'B' "
                                           "AND Prefijo = 7 AND Nro = ? AND NroAsiento = ?"),
                            {tipo == QLatin1String("NC") ? 18 : 16, v.numero, asiento});
        ASSERT_EQ(i.RecordCount(), 1);
        EXPECT_EQ(Importe::Desde(i.Valor(0)).Texto(2), signo + neto.Texto(2));
        EXPECT_EQ(Importe::Desde(i.Valor(1)).Texto(2), signo + iva.Texto(2));
        EXPECT_EQ(Importe::Desde(i.Valor(2)).Texto(2), signo + (neto + iva).Texto(2));
        EXPECT_EQ(Importe::Desde(i.Valor(3)), Importe(21));
        EXPECT_TRUE(enElLibro.contains(QStringLiteral("%1 %2%3 %2%4").arg(v.numero).arg(signo, neto.Texto(2), iva.Texto(2))))
            << enElLibro.join(QStringLiteral(", ")).toStdString();
        // Su asiento cuadra por el total: la venta y el IVA contra la caja de CAJERO o la cuenta de la
        // categoría de la parte (al revés la nota de crédito).
        Recordset a = GetRs(QStringLiteral("SELECT SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento});
        EXPECT_EQ(Importe::Desde(a.Valor(0)), neto + iva);
        EXPECT_EQ(Importe::Desde(a.Valor(1)), neto + iva);
        const QString contrapartida = v.ctaCte ? QStringLiteral("01010201") : QStringLiteral("01010104");
        const QString lado = tipo == QLatin1String("NC") ? QStringLiteral("Haber") : QStringLiteral("Debe");
        EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(%1) FROM Asientos WHERE NroAsiento = ? AND CuentaContableId = ?").arg(lado),
                                               {asiento, Cuenta(contrapartida.toLatin1().constData())})),
                  neto + iva);
        // La cuenta corriente: solo la venta que no se cobró en el mostrador.
        Recordset c = GetRs(QStringLiteral("SELECT Importe, DH FROM CtaCte WHERE NroAsiento = ?"), {asiento});
        ASSERT_EQ(c.RecordCount(), v.ctaCte ? 1 : 0);
        if (v.ctaCte) {
            EXPECT_EQ(Importe::Desde(c.Valor(0)), neto + iva);
            EXPECT_EQ(c.Valor(1).toInt(), 1);
        }
    }
}

// CAJERO graba otra vez, con la creación de comprobantes del programa, las dos facturas del
// mostrador (una de contado y una en cuenta corriente): quedan las mismas filas que trae la demostración.
TEST_P(MostradorDemostracion, LasFacturasSonLasQueGrabaLaCreacionDeComprobantes) {
    Como("CAJERO");
    struct Caso {
        int numero;
        bool contado;
        QDate vence;
        const char* leyenda;
    };
    for (const Caso& c : {Caso{1, true, Hoy(), "CONTADO"}, Caso{3, false, QDate(2027, 1, 13), ""}}) {
        SCOPED_TRACE(c.numero);
        PedidoComprobante p;
        p.Clienteid = ValorConsulta(QStringLiteral("SELECT codcli_c FROM CabFac WHERE tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = 7 "
                                                   "AND numero_c = ?"),
                                    {c.numero})
                          .toLongLong();
        p.Contado = c.contado;
        p.FechaEmision = p.FechaPerDesde = p.FechaPerHasta = Hoy();
        p.FechaVencimiento = c.vence;
        p.TipoFacturaEmitir = QStringLiteral("FC");
        p.LEYENDA = QString::fromLatin1(c.leyenda);
        for (Recordset d = GetRs(QStringLiteral("SELECT ArticuloId_d, cantid_d, totall_d, codlis_d, codsub_d FROM DetFac WHERE tipooo_d = 'FC' "
                                                "AND letraa_d = 'B' AND sucurs_d = 7 AND numero_d = ? ORDER BY subnum_d"),
                                 {c.numero});
             !d.Eof(); d.MoveNext()) {
            p.ArtId << d.Valor(0).toLongLong();
            p.ArtCant << Importe::Desde(d.Valor(1));
            p.ArtPre << Importe::Desde(d.Valor(2)).Dividir(Importe::Desde(d.Valor(1)), 4, Importe::Mitades::AlPar);
            p.ListaId = d.Valor(3).toInt();
            p.SubListaId = d.Valor(4).toInt();
        }
        ASSERT_FALSE(p.ArtId.isEmpty());
        const QString grabado = clsFacturador().GenerarComprobante(p);
        ASSERT_FALSE(grabado.isEmpty()) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
        const QStringList partes = grabado.split(QLatin1Char('-'));
        ASSERT_EQ(partes.mid(0, 3), (QStringList{"FC", "B", "7"}));
        EXPECT_EQ(FormaComprobante(QStringLiteral("FC"), 7, partes[3].toLongLong()), FormaComprobante(QStringLiteral("FC"), 7, c.numero));
    }
}

// El archivo de la impresora fiscal sale de un comprobante de hoy: el 14/12/2026 la venta del mostrador;
// otro día, la que el programa emite con la palabra REFACTURAR (ADMIN, la venta de contado otra vez con
// la fecha de hoy), entera como toda venta que graba. Ningún ingreso emite ventas.
TEST_P(MostradorDemostracion, ElArchivoFiscalSaleDeLaVentaDeHoy) {
    Como("ADMIN");
    QDir(carpeta()).mkpath(QStringLiteral("spool"));
    fijarOpcionUsuario(42, carpeta() + QStringLiteral("/"));
    fijarOpcionUsuario(46, QStringLiteral("spool"));
    const auto fiscal = [&](qint16 punto, qint32 numero) {
        basConexiones::Transaccion t;
        const QString r = clsFacturador().GeneraArchivoFiscal(QStringLiteral("FC"), QStringLiteral("B"), punto, numero, QString());
        t.Rollback();
        return r;
    };
    EXPECT_EQ(fiscal(7, 1), QString());
    EXPECT_TRUE(QFileInfo::exists(carpeta() + QStringLiteral("/spool/B1.txt")));
    QFile::remove(carpeta() + QStringLiteral("/spool/B1.txt"));
    const QDate otroDia(2026, 12, 17);
    Entorno::SetReloj([otroDia] { return QDateTime(otroDia, QTime(9, 0)); });
    EXPECT_EQ(fiscal(7, 1), QStringLiteral("Inconsistencia de Datos!!"));
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        clsFacturador().Factura_Movimientos(QStringLiteral("FC"), QStringLiteral("B"), 7, 1, otroDia, QStringLiteral("FC"), false, 0);
        EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Proceso Finalizado")});
    }
    // La creación de comprobantes vuelve a leer las opciones del usuario: la carpeta de la prueba otra vez.
    fijarOpcionUsuario(42, carpeta() + QStringLiteral("/"));
    fijarOpcionUsuario(46, QStringLiteral("spool"));
    // La venta de hoy, en el punto de venta de ADMIN, con su IVA y su asiento.
    Recordset hoy = GetRs(QStringLiteral("SELECT sucurs_c, numero_c, asient_c FROM CabFac WHERE tipooo_c = 'FC' AND letraa_c = 'B' AND fecemi_c >= ?"),
                          {QDateTime(otroDia, QTime(0, 0))});
    ASSERT_EQ(hoy.RecordCount(), 1);
    const qint16 punto = qint16(hoy.Valor(0).toInt());
    const qint32 numero = hoy.Valor(1).toInt();
    EXPECT_EQ(punto, 1);
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(IVAInsc) FROM IVA WHERE NroAsiento = ?"), {hoy.Valor(2)})).Texto(2),
              "10500.00");
    Recordset a = GetRs(QStringLiteral("SELECT SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {hoy.Valor(2)});
    EXPECT_EQ(Importe::Desde(a.Valor(0)).Texto(2), "60500.00");
    EXPECT_EQ(Importe::Desde(a.Valor(1)).Texto(2), "60500.00");
    dialogos().Limpiar();
    EXPECT_EQ(fiscal(punto, numero), QString()) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(QFileInfo::exists(carpeta() + QStringLiteral("/spool/B%1.txt").arg(numero)));
}

ERP_INSTANCIAR_MOTORES(MostradorDemostracion);

} // namespace
