// El año de trabajo de la empresa de demostración es coherente como lo dejaría el programa: cada
// asiento cuadra, cada comprobante de caja con sus renglones y su asiento, las cuentas colectivas
// contra la cuenta corriente y las de IVA contra el libro (la conciliación del propio programa), los
// cheques en cartera contra su cuenta y las aplicaciones contra los ítems que cancelaron. Y las
// lecturas que miran lo mismo de distinto lado coinciden: el saldo de cada parte con lo abierto, la
// lista de aplicaciones libres, el arqueo que sigue a los grabados y la ficha de stock. Y las palabras
// de la caja de comandos que leen la demostración llegan a sus datos: el arqueo de la caja del día,
// los pagos a proveedores y el libro de IVA de la cuenta 886 (el archivo de la impresora fiscal, en
// demostracion_mostrador.cpp).
#include "demostracion_prueba.h"
#include "ArticulosPrueba.h"
#include "CajasPrueba.h"
#include "PadronPrueba.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "accounts/clsCtaCte.h"
#include "articles/ClsCompras.h"
#include "closing/FrmArqueo2.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include "vat/FrmLibroIVA.h"
#include "vat/clsIVA.h"
#include <QListWidget>
#include <QLabel>
#include <QMap>

using namespace basConexiones;

namespace {

class CoherenciaDemostracion : public PruebaDemostracion {};

qint64 Contar(const QString& sql, const Valores& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); }

TEST_P(CoherenciaDemostracion, CadaAsientoCuadraYCadaComprobanteConSuAsiento) {
    // Ningún asiento descuadrado, y hay asientos de cada sección del año.
    Recordset a = GetRs(QStringLiteral("SELECT NroAsiento, SUM(Debe), SUM(Haber), COUNT(*) FROM Asientos GROUP BY NroAsiento"));
    ASSERT_GT(a.RecordCount(), 100);
    for (; !a.Eof(); a.MoveNext()) {
        EXPECT_EQ(Importe::Desde(a.Valor(1)), Importe::Desde(a.Valor(2))) << "asiento " << a.Valor(0).toLongLong();
        EXPECT_GE(a.Valor(3).toLongLong(), 2) << "asiento " << a.Valor(0).toLongLong();
    }
    for (int seccion : {10, 12, 13, 50, 62})
        EXPECT_GT(Contar(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento BETWEEN ? AND ?"),
                         {seccion * 1000000, seccion * 1000000 + 999999}),
                  0)
            << "sección " << seccion;
    // Cada comprobante de caja: sus totales, los de sus renglones y su asiento, y cada renglón con su
    // renglón del asiento (misma cuenta e importes).
    Recordset m = GetRs(QStringLiteral(
        "SELECT m.MovCajaId, m.AsientoId, m.Debe, m.Haber, (SELECT SUM(d.Debe) FROM MovCajaDetalle d WHERE d.MovCajaId = m.MovCajaId), "
        "(SELECT SUM(d.Haber) FROM MovCajaDetalle d WHERE d.MovCajaId = m.MovCajaId), "
        "(SELECT SUM(x.Debe) FROM Asientos x WHERE x.NroAsiento = m.AsientoId) FROM MovCaja m"));
    ASSERT_GT(m.RecordCount(), 80);
    for (; !m.Eof(); m.MoveNext()) {
        SCOPED_TRACE("comprobante de caja, asiento " + m.Valor(1).toString().toStdString());
        const Importe total = Importe::Desde(m.Valor(2));
        EXPECT_EQ(Importe::Desde(m.Valor(3)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(4)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(5)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(6)), total);
    }
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle d JOIN MovCaja m ON m.MovCajaId = d.MovCajaId "
                                    "LEFT JOIN Asientos a ON a.AsientoId = d.AsientoId AND a.NroAsiento = m.AsientoId "
                                    "AND a.CuentaContableId = d.CuentaContableId AND a.Debe = d.Debe AND a.Haber = d.Haber "
                                    "WHERE a.AsientoId IS NULL")),
              0);
    // Los números de cada tipo de comprobante, sin repetir ni saltear.
    Recordset n = GetRs(QStringLiteral("SELECT TipoComprobanteId, COUNT(*), COUNT(DISTINCT Nro), MAX(Nro) FROM MovCaja GROUP BY TipoComprobanteId"));
    for (; !n.Eof(); n.MoveNext()) {
        EXPECT_EQ(n.Valor(1).toLongLong(), n.Valor(2).toLongLong()) << "tipo " << n.Valor(0).toInt();
        EXPECT_EQ(n.Valor(1).toLongLong(), n.Valor(3).toLongLong()) << "tipo " << n.Valor(0).toInt();
    }
}

TEST_P(CoherenciaDemostracion, LaConciliacionDelProgramaNoEncuentraDiferencias) {
    // Las colectivas contra la cuenta corriente de las partes de sus categorías (todo el año) y cada
    // cuenta de IVA contra el libro de su mes.
    int colectivas = 0, meses = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        Recordset r = clsContabilidad().FilasConciliacionFinal(QDate(2026, mes, 1));
        for (; !r.Eof(); r.MoveNext()) {
            const QString cuenta = r.Valor(QStringLiteral("Codigo")).toString();
            const Importe conta = Importe::Desde(r.Valor(QStringLiteral("Conta")));
            if (r.Valor(QStringLiteral("TrabajaCon")).toString().trimmed() == QLatin1String("IVA")) {
                EXPECT_EQ(conta.Abs(), Importe::Desde(r.Valor(QStringLiteral("IVA"))).Abs()) << cuenta.toStdString() << " mes " << mes;
                if (!conta.EsCero()) ++meses;
            } else if (mes == 12) {
                EXPECT_EQ(conta, Importe::Desde(r.Valor(QStringLiteral("CtaCte")))) << cuenta.toStdString();
                if (!conta.EsCero()) ++colectivas;
            }
        }
    }
    EXPECT_GE(colectivas, 3);
    EXPECT_GE(meses, 20);
    // Cada parte: el saldo de su cuenta corriente es el de sus renglones de la cuenta de su categoría.
    Recordset p = GetRs(QStringLiteral(
        "SELECT c.NroCtaCte, (SELECT SUM(CASE WHEN x.DH = 1 THEN x.Importe ELSE -x.Importe END) FROM CtaCte x WHERE x.ClienteId = c.ClienteId), "
        "(SELECT SUM(a.Debe - a.Haber) FROM Asientos a WHERE a.ClienteId = c.ClienteId AND a.CuentaContableId = k.CuentaContableId) "
        "FROM Clientes c JOIN Categorias k ON k.CategoriaId = c.CategoriaId"));
    for (; !p.Eof(); p.MoveNext())
        EXPECT_EQ(Importe::Desde(p.Valor(1)), Importe::Desde(p.Valor(2))) << "parte " << p.Valor(0).toInt();
    // Los totales de cuenta corriente que guarda cada parte son los de sus renglones.
    EXPECT_EQ(TotalesCtaCteDistintos(), QStringList());
    EXPECT_GE(Contar(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE CtaCteFilas > 10 AND CtaCteDiezmilesimos <> 0")), 3);
    // Los cheques de terceros en cartera son el saldo de valores a depositar.
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral(
                  "SELECT SUM(Importe) FROM CarteraCheques WHERE CarteraChequeEstadoId = 1 AND CuentaContableId IS NULL"))),
              Importe::Desde(ValorConsulta(QStringLiteral(
                  "SELECT SUM(a.Debe - a.Haber) FROM Asientos a JOIN PlanCuentas p ON p.CuentaContableId = a.CuentaContableId "
                  "WHERE p.Codigo = '01010103'"))));
    // Cada ítem aplicado quedó cancelado (un renglón con el importe escrito a mano no tiene ítem), y
    // cada aplicación tomada tiene su comprobante.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPagoDetalle d LEFT JOIN CtaCte c ON c.CtaCteId = d.MoNumero "
                                    "WHERE COALESCE(d.MoNumero, 0) <> 0 AND (c.CtaCteId IS NULL OR COALESCE(c.Cancelado, 0) <> 1)")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago a WHERE a.Tomado = 1 AND NOT EXISTS "
                                    "(SELECT 1 FROM MovCaja m WHERE m.AplicacionPagoId = a.AplicacionPagoId)")),
              0);
}

TEST_P(CoherenciaDemostracion, CadaParteDebeLoMismoEnCadaLectura) {
    // "Saldos" (y la palabra SALDOS_CTACTE, que lee lo mismo) contra lo abierto que lista el resumen
    // de la planilla de cobranza (la palabra RESUMEN_COBRANZA_PLANILLA), parte por parte.
    clsCtaCte::PedidoSaldos p;
    p.dtehasta = Hoy();
    p.blnSaldoCero = true;
    p.ordenPorCuenta = true;
    QMap<QString, Importe> saldos, abiertos;
    for (Recordset s = clsCtaCte().FilasSaldos(p); !s.Eof(); s.MoveNext())
        saldos[Formato::Texto(s.Valor(QStringLiteral("NroCtaCte")))] += Importe::Desde(s.Valor(QStringLiteral("saldo")));
    {
        GrabadorReportes::Guardia g;
        clsFacturador().GetResumenCobranzaPlanilla(QStringLiteral("0"), 0, 0, 0);
        ASSERT_EQ(g->Pedidos.size(), 1u) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
        Recordset r = g->Pedidos.front().Filas;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            abiertos[Formato::Texto(r.Valor(QStringLiteral("NroCtaCte")))] += Importe::Desde(r.Valor(QStringLiteral("Importe")));
    }
    ASSERT_GE(saldos.size(), 5);
    for (auto it = saldos.cbegin(); it != saldos.cend(); ++it)
        EXPECT_EQ(abiertos.value(it.key()).Texto(2), it.value().Texto(2)) << "cuenta " << it.key().toStdString();
    for (auto it = abiertos.cbegin(); it != abiertos.cend(); ++it) EXPECT_TRUE(saldos.contains(it.key())) << "cuenta " << it.key().toStdString();
    // AGROINSUMOS DEL SUR S.A. debe la factura de noviembre a la cooperativa: a ella se le debe, y el
    // cálculo de intereses no le encuentra débitos vencidos.
    EXPECT_EQ(saldos.value(QStringLiteral("4")).Texto(2), "-3025000.00");
    Grilla intereses;
    intereses.SetCols(11);
    intereses.SetRows(1);
    intereses.SetFixedRows(1);
    clsFacturador().getintereses(Desde(), Hoy(), true, 0, false, Parte(4), 0, intereses, false);
    EXPECT_EQ(intereses.Rows(), intereses.FixedRows());
}

TEST_P(CoherenciaDemostracion, LasAplicacionesLibresEsperanSuPagoYLasTomadasCancelan) {
    // La lista de "Aplicación de Comprobantes": lo que espera su orden de pago, con su importe.
    Recordset libres = ClsAplicacionesPagoSQL().Cargar_Grilla();
    ASSERT_GT(libres.RecordCount(), 0);
    for (; !libres.Eof(); libres.MoveNext())
        EXPECT_FALSE(Importe::Desde(libres.Valor(QStringLiteral("MontoPago"))).EsCero())
            << libres.Valor(QStringLiteral("Cliente")).toString().toStdString() << " " << libres.Valor(QStringLiteral("Fecha")).toString().toStdString();
    // El comprobante de caja que toma una aplicación con ítems deja sus filas canceladas, como la factura.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CtaCte c JOIN MovCaja m ON m.TipoComprobanteId = c.TipoComprobanteId "
                                    "AND m.Prefijo = c.Prefijo AND m.Nro = c.Nro AND m.AsientoId = c.NroAsiento AND m.ClienteId = c.ClienteId "
                                    "WHERE COALESCE(c.Cancelado, 0) <> 1 AND EXISTS (SELECT 1 FROM AplicacionesPagoDetalle d "
                                    "WHERE d.AplicacionPagoId = m.AplicacionPagoId AND COALESCE(d.MoNumero, 0) <> 0)")),
              0);
}

TEST_P(CoherenciaDemostracion, LaFichaDeStockDaElStockDeCadaArticulo) {
    // Lo que dice la ficha al final (saldo anterior, entradas y salidas) es el stock del artículo,
    // pedida desde el comienzo del año o desde diciembre, en su depósito o en todos.
    struct Caso {
        int codigo;
        int stock;
    };
    for (const Caso& c : {Caso{1101, 40}, Caso{1102, 60}, Caso{1103, 30}}) {
        const qint64 id = ValorConsulta(QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?"), {c.codigo}).toLongLong();
        ASSERT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(StkActual) FROM StockFac WHERE ArticuloFacId = ?"), {id})),
                  Importe(c.stock));
        for (const QDate& inicio : {Desde(), QDate(2026, 12, 1)})
            for (qint64 deposito : {0, 1}) {
                SCOPED_TRACE(QStringLiteral("%1 desde %2 depósito %3").arg(c.codigo).arg(Formato::Fecha(inicio)).arg(deposito).toStdString());
                QDate desde = inicio;
                Importe saldo;
                Recordset r = ClsCompras().MovimientosStock(desde, Hoy(), id, 0, deposito, 0, &saldo);
                if (inicio.month() == 12) {
                    EXPECT_EQ(saldo.Texto(2), Importe(c.stock).Texto(2));   // el saldo anterior ya es todo el stock
                }
                for (; !r.Eof(); r.MoveNext())
                    saldo += Importe::Desde(r.Valor(QStringLiteral("Entrada"))) - Importe::Desde(r.Valor(QStringLiteral("Salida")));
                EXPECT_EQ(saldo.Texto(2), Importe(c.stock).Texto(2));
            }
    }
}

// La caja numera cada comprobante con su propio asiento y no rinde: el arqueo de la caja de comandos
// (ARQUEO_CAJA) lista la caja del día pedido, la del año y la de un recibo que el programa graba hoy.
TEST_P(CoherenciaDemostracion, ElArqueoDeCajaListaLaCajaDelDia) {
    const auto ingresos = [](const QDate& dia) {
        QStringList r;
        for (Recordset rs = clsCajas::FilasArqueoCaja(dia); !rs.Eof(); rs.MoveNext())
            r << Formato::Fecha(rs.Valor(QStringLiteral("Fecha")).toDate()) + QLatin1Char(' ') +
                     Importe::Desde(rs.Valor(QStringLiteral("Ingreso"))).Texto(2);
        return r;
    };
    EXPECT_EQ(ingresos(QDate(2026, 12, 12)), QStringList{QStringLiteral("12/12/2026 27463.00")});
    const qint64 deudores = Cuenta("01010201");
    const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(2)
                                                .fecha(Hoy())
                                                .cliente(Parte(1))
                                                .cuenta(deudores)
                                                .nota(QStringLiteral("CUOTA DICIEMBRE"))
                                                .renglon(Cuenta("01010101"), 1234, 0)
                                                .renglon(deudores, 0, 1234, QVariant(), QStringLiteral("CUOTA DICIEMBRE"), Parte(1)));
    ASSERT_NE(id, 0);
    EXPECT_NE(ValorConsulta(QStringLiteral("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?"), {id}).toLongLong(),
              ValorConsulta(QStringLiteral("SELECT CajaPrefijoAsiento FROM Parametros")).toLongLong());
    EXPECT_EQ(ingresos(Hoy()), QStringList{QStringLiteral("14/12/2026 1234.00")});
}

// Las órdenes de pago a proveedores llevan el código de detalle de los pagos a proveedores: el resumen
// (PAGOS_PROVEEDORES) tiene las seis de AGROINSUMOS DEL SUR S.A.
TEST_P(CoherenciaDemostracion, ElResumenDePagosAProveedoresTieneLasOrdenes) {
    QMap<qint64, QStringList> ordenes;
    for (Recordset rs = clsCajas::FilasPagosProveedores(Desde(), QDate(2026, 12, 17)); !rs.Eof(); rs.MoveNext())
        ordenes[rs.Valor(QStringLiteral("NroCtaCte")).toLongLong()] << rs.Valor(QStringLiteral("OP")).toString();
    EXPECT_EQ(ordenes.value(4).size(), 6) << ordenes.value(4).join(QLatin1Char(',')).toStdString();
}

// La cuenta 886, donde la importación de la planilla de IVA ventas escribe sus comprobantes, es una
// cuenta de IVA del plan: el libro la ofrece y lista lo que tiene.
TEST_P(CoherenciaDemostracion, ElLibroDeIvaOfreceLaCuenta886) {
    FrmLibroIVA f;
    QList<qint64> cuentas;
    for (int i = 0; i < f.lstdata(0)->count(); ++i) cuentas << f.lstdata(0)->item(i)->data(Qt::UserRole).toLongLong();
    EXPECT_TRUE(cuentas.contains(886)) << cuentas.size();
    basConexiones::EjecutarDirecto(QStringLiteral(
        "INSERT INTO IVA (CuentaContableId, Nombre, CUIT, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, Gravado, IVAInscPje, IVAInsc, Total) "
        "VALUES (886, 'CLIENTE DE LA PLANILLA', '20-12345678-6', 10, 'A', 3, 901, '2026-12-10 00:00:00', '2026-12-10 00:00:00', 1000, 21, 210, 1210)"));
    clsIVA::PedidoLibro p;
    p.dteDesde = QDate(2026, 12, 1);
    p.dtehasta = QDate(2026, 12, 31);
    p.lngCtaContableId = QStringLiteral("886");
    EXPECT_EQ(clsIVA().FilasLibroIVA(p).RecordCount(), 1);
}

ERP_INSTANCIAR_MOTORES(CoherenciaDemostracion);

// Con la base de seguridad de la demostración (los contadores y las cuentas de caja de ADMIN).
class ArqueoDemostracion : public PruebaDemostracion {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaDemostracion::SetUp();
    }
};

TEST_P(ArqueoDemostracion, ElArqueoQueSigueEmpiezaDondeTerminoElUltimo) {
    // ADMIN grabó los arqueos 1 a 3: el siguiente es el 4, arranca con lo que dejó en la caja el último
    // y no vuelve a contar nada de lo que los arqueos grabados ya cubrieron (no hay movimientos de caja
    // después del 13/12/2026).
    Recordset u = GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = 'ADMIN'"), {}, false, S());
    ASSERT_FALSE(u.Eof());
    Sistema().UsuarioId = qint16(u.Valor(0).toInt());
    Sistema().Usuario = QStringLiteral("ADMIN");
    basFunciones::CargarConfigUsuario();
    const Importe cambio = Importe::Desde(ValorConsulta(QStringLiteral(
        "SELECT ImpCambioCaja FROM ArqueoCaja WHERE UsuarioId = ? AND COALESCE(Anulado, 0) = 0 ORDER BY arqueocajaid DESC"), {Sistema().UsuarioId}));
    ASSERT_EQ(cambio.Texto(2), "5000.00");
    FrmArqueo2 f;
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(f.lblPlanilla->property("Nro").toLongLong(), 4);
    EXPECT_EQ(Formato::LeerNumero(f.FG1->TextMatrix(1, 1)).Texto(2), cambio.Texto(2));   // saldo inicial
    for (int fila : {2, 3, 4}) EXPECT_EQ(f.FG1->TextMatrix(fila, 1), "0.00") << f.FG1->TextMatrix(fila, 0).toStdString();
}

// Los arqueos grabados y la supervisión del primero son asientos de la serie de ADMIN (su prefijo, ítem
// 29, y su contador): el arqueo siguiente sigue esa serie.
TEST_P(ArqueoDemostracion, LosArqueosSonDeLaSerieDelUsuario) {
    QStringList asientos;
    for (Recordset rs = GetRs(QStringLiteral("SELECT Asiento FROM ArqueoCaja WHERE UsuarioId = 1 ORDER BY Nro")); !rs.Eof(); rs.MoveNext())
        asientos << rs.Valor(0).toString();
    EXPECT_EQ(asientos, (QStringList{"30000001", "30000002", "30000003"}));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento BETWEEN 30000001 AND 30000004")), 15);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento BETWEEN 42000000 AND 42999999")), 0);
    Recordset n = GetRs(QStringLiteral("SELECT n.NumAsiento, c.Estado FROM numeros n JOIN configuser c ON c.usuarioid = n.coduse AND c.item = 29 "
                                       "JOIN Usuarios u ON u.UsuarioId = n.coduse WHERE u.Nombre = 'ADMIN'"),
                        {}, false, S());
    ASSERT_FALSE(n.Eof());
    const qint64 siguiente = (n.Valor(1).toString().trimmed() + QStringLiteral("%1").arg(n.Valor(0).toLongLong(), 6, 10, QLatin1Char('0'))).toLongLong();
    EXPECT_EQ(siguiente, 30000005);
}

ERP_INSTANCIAR_MOTORES(ArqueoDemostracion);

} // namespace
