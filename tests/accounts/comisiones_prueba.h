#pragma once
// Instancia de las pruebas de las comisiones: la de las lecturas de la cuenta corriente más los
// constructores de vendedores, zonas, líneas, artículos, facturas con sus renglones y aplicaciones de
// pago, y la lectura de las filas de un recordset con los importes a 2 o 4 decimales.
//
//   const qint64 v = Vendedor("LOPEZ", {{"pjeventa", "0.05"}});
//   Factura(FacturaPrueba{.cliente = gomez, .numero = 123}).Renglon(1, 700, "60").Renglon(2, 701, "70");
//   EXPECT_EQ(Celdas(rs, {"Nro", "totalf:2", "Comision:4"}), (QStringList{...}));
#include "ctacte_prueba.h"
#include "ExportadoPrueba.h"
#include "IvaPrueba.h"
#include "accounts/basLecturasCtaCte.h"

class PruebaComisiones : public PruebaCtaCte {
protected:
    static QVariant Imp(const char* texto) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(texto))); }
    static QVariant Momento(const char* ddMMyyyy) { return QDateTime(PruebaCtaCte::Dia(ddMMyyyy), QTime(0, 0)); }

    /// Un vendedor con sus tasas (columna, importe en texto).
    static qint64 Vendedor(const QString& nombre, const QMap<QString, const char*>& tasas = {}, const QVariant& zona = QVariant()) {
        QMap<QString, QVariant> m{{"Nombre", nombre}, {"seccionid", zona}};
        for (auto it = tasas.cbegin(); it != tasas.cend(); ++it) m[it.key()] = Imp(it.value());
        return crearFila("Vendedores", "Vendedorid", m);
    }
    static Recordset FilaVendedor(qint64 id) {
        return basConexiones::GetRs(QStringLiteral("SELECT * FROM Vendedores WHERE Vendedorid = ?"), {id});
    }
    /// Una zona (Secciones) con sus topes en porcentaje.
    static qint64 Zona(const QString& nombre, const char* maxBomba = "0", const char* maxOtros = "0", const QString& base = QString(),
                       const QVariant& localidad = QVariant(), const QVariant& pjeVenta = QVariant()) {
        return crearFila("Secciones", "SeccionId",
                         {{"Nombre", nombre}, {"MaxBomba", Imp(maxBomba)}, {"MaxOtros", Imp(maxOtros)}, {"Localidad", localidad}, {"PjeVenta", pjeVenta}},
                         base);
    }
    /// Una línea de artículos con su comisión en porcentaje.
    static qint64 Linea(const QString& nombre, const char* comision = "0", const QVariant& cuenta = QVariant(), const QVariant& seccion = QVariant(),
                        const QString& base = QString()) {
        return crearFila("LineaArt", "LineaArtid",
                         {{"Nombre", nombre}, {"Comision", Imp(comision)}, {"CuentaContableId", cuenta}, {"seccionid", seccion}}, base);
    }
    /// Un artículo de la facturación.
    struct ArticuloPrueba {
        int codigo = 0;
        QString nombre;
        qint64 linea = 0;
        QVariant rubro{}, codbarra = QStringLiteral("7790001"), seccion{}, proveedor{};
    };
    static qint64 Articulo(const ArticuloPrueba& a, const QString& base = QString()) {
        return crearFila("ArticulosFac", "ArticuloFacId",
                         {{"Codigo", a.codigo}, {"Nombre", a.nombre}, {"lineaartid", a.linea}, {"rubroartid", a.rubro}, {"CodBarra", a.codbarra},
                          {"seccionid", a.seccion}, {"proveedorid", a.proveedor}},
                         base);
    }

    /// Un comprobante de la facturación (CabFac y TotFac) con sus renglones.
    struct FacturaPrueba {
        qint64 cliente = 0;
        int numero = 1;
        const char* tipo = "FC";
        const char* letra = "A";
        int sucursal = 1;
        qint64 asiento = 20000001;
        const char* fecha = "05/03/2024";
        QVariant vendedor{}, forma = 2, tipoComprobante{}, seccion{}, vence{}, percepcion{};
        const char* gravado = "0";
        QString base{};
    };
    class Factura {
    public:
        explicit Factura(const FacturaPrueba& f) : f_(f) {
            crearFila("CabFac", "numero_c",
                      {{"tipooo_c", f.tipo}, {"letraa_c", f.letra}, {"sucurs_c", f.sucursal}, {"numero_c", f.numero}, {"fecemi_c", Momento(f.fecha)},
                       {"fecvto_c", f.vence}, {"codcli_c", f.cliente}, {"formaa_c", f.forma}, {"codven_c", f.vendedor}, {"asient_c", f.asiento},
                       {"tipcom_c", f.tipoComprobante}, {"seccio_c", f.seccion}},
                      f.base);
            crearFila("TotFac", "numero_t",
                      {{"tipooo_t", f.tipo}, {"letraa_t", f.letra}, {"sucurs_t", f.sucursal}, {"numero_t", f.numero}, {"fecemi_t", Momento(f.fecha)},
                       {"gravad_t", Imp(f.gravado)}, {"percep_t", f.percepcion}},
                      f.base);
        }
        /// Un renglón: neto gravado, exento, total e IVA 21 (el total por omisión es el neto).
        Factura& Renglon(int sub, int articulo, const char* gravado, const char* iva = "0", const char* total = nullptr,
                         const QMap<QString, QVariant>& otras = {}) {
            QMap<QString, QVariant> m{{"tipooo_d", f_.tipo},     {"letraa_d", f_.letra},      {"sucurs_d", f_.sucursal},
                                      {"numero_d", f_.numero},   {"subnum_d", sub},           {"codart_d", articulo},
                                      {"codcli_d", f_.cliente},  {"tgravad_d", Imp(gravado)}, {"texento_d", Imp("0")},
                                      {"totall_d", Imp(total ? total : gravado)}, {"tiva21_d", Imp(iva)}, {"cantid_d", Imp("1")},
                                      {"fecemi_d", Momento(f_.fecha)}};
            for (auto it = otras.cbegin(); it != otras.cend(); ++it) m[it.key()] = it.value();
            crearFila("DetFac", "subnum_d", m, f_.base);
            return *this;
        }
    private:
        FacturaPrueba f_;
    };

    /// Una aplicación de pago (con su renglón que aplica la fila de la cuenta `ctacte`).
    static qint64 Aplicacion(qint64 cliente, const char* fecha, qint64 ctacte, const char* debe, const char* haber = "0",
                             const QString& base = QString(), const char* saldo = "0") {
        const qint64 id = crearFila("AplicacionesPago", "AplicacionPagoId", {{"Fecha", Momento(fecha)}, {"ClienteId", cliente}}, base);
        Detalle(id, ctacte, debe, haber, base, saldo);
        return id;
    }
    static void Detalle(qint64 aplicacion, qint64 ctacte, const char* debe, const char* haber = "0", const QString& base = QString(),
                        const char* saldo = "0") {
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", aplicacion}, {"Nro", 1}, {"MoNumero", ctacte}, {"Debe", Imp(debe)}, {"Haber", Imp(haber)},
                   {"Saldo", Imp(saldo)}},
                  base);
    }

    /// Las filas con los importes a 2 (":2") o 4 (":4") decimales; lo demás como texto.
    static QStringList Celdas(Recordset rs, const QStringList& columnas) {
        QStringList l;
        if (rs.IsNothing() || rs.RecordCount() == 0) return l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (const QString& c : columnas) {
                const int decimales = c.endsWith(QLatin1String(":2")) ? 2 : c.endsWith(QLatin1String(":4")) ? 4 : -1;
                const QVariant v = rs.Valor(decimales < 0 ? c : c.chopped(2));
                f << (decimales >= 0 && !v.isNull() ? Importe::Desde(v).Texto(decimales) : Formato::Texto(v));
            }
            l << f.join(QLatin1Char('|'));
        }
        return l;
    }
    /// El único pedido de impresión de `f` (falla si hubo otro número de pedidos).
    static PedidoReporte UnPedido(const std::function<void()>& f) {
        const auto p = Pedidos(f);
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? PedidoReporte() : p.front();
    }
    /// Exporta el reporte en texto con las filas y los encabezados y lo compara con el esperado.
    void CompararExportado(int reporte, const Recordset& filas, const std::vector<std::pair<QString, QVariant>>& encabezados) {
        EXPECT_EQ(ExportadoTxt(carpeta(), reporte, filas, encabezados),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(reporte)));
    }
};
