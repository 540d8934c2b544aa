#pragma once
// Instancia de las pruebas de las cobranzas de los entes recaudadores: el banco y los deudores de
// PruebaCajas, una categoría con la cuenta de deudores y los renglones de los tres archivos armados
// por posición.
#include "cajas_prueba.h"
#include "treasury/ArchivosCobranza.h"
#include "treasury/clsCobranzasBancarias.h"
#include <QFile>

namespace CobranzasPrueba {

/// El pago y el vencimiento de los archivos de las pruebas.
inline const QDate PagoCob(2024, 3, 10), VenceCob(2024, 3, 15);

inline QByteArray Ancho(const QByteArray& b, int n, char relleno = ' ') { return b.leftJustified(n, relleno, true); }
inline QByteArray Cifras(qint64 v, int n) { return QByteArray::number(v).rightJustified(n, '0'); }
inline QByteArray Dia(const QDate& d, bool dosCifras = false) {
    return d.toString(dosCifras ? QStringLiteral("yyMMdd") : QStringLiteral("yyyyMMdd")).toLatin1();
}

/// "BANCO ROELA": pago, vencimiento, relleno, centavos, cuenta, relleno y referencia de 59.
inline QByteArray LineaRoela(const QDate& pago, const QDate& vence, qint64 centavos, qint64 cuenta, const QByteArray& ref) {
    return Dia(pago) + Dia(vence) + "00000000" + Cifras(centavos, 11) + Cifras(cuenta, 8) + " " + Ancho(ref, 59);
}
/// "RED LINK": encabezado con la fecha en 5-12; pago con la referencia en 1-67.
inline QByteArray LinkCabecera(const QDate& d) { return "HDR0" + Dia(d) + "CABECERA"; }
inline QByteArray LineaLink(const QByteArray& pre, qint64 cuenta, qint64 centavos, const QDate& pago, const QByteArray& resto) {
    return Ancho(pre, 6) + Cifras(cuenta, 8) + "XXXXXXXXX" + Cifras(centavos, 12) + Dia(pago) + Ancho(resto, 24);
}
/// "CONVENIO": encabezado con la fecha en 12-17 (AAMMDD); pago con el afiliado en 8-11.
inline QByteArray ConvenioCabecera(const QDate& d) { return "CONVENIO001" + Dia(d, true) + "CAB"; }
inline QByteArray LineaConvenio(qint64 afiliado, qint64 centavos, const QDate& pago, const QByteArray& resto = "FIN") {
    return "1000000" + Cifras(afiliado, 4) + "XXXXXX" + Cifras(centavos, 9) + Dia(pago, true) + resto;
}
inline QByteArray Lineas(const QList<QByteArray>& l, const QByteArray& fin = "\r\n") { return l.join(fin) + fin; }

} // namespace CobranzasPrueba

class PruebaCobranzas : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        categoria = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
    }
    qint64 afiliado(qint64 nro, const QString& nombre, bool conId = true) {
        const qint64 id = crearCliente(ClientePrueba(nombre).nro(nro).categoria(categoria));
        if (conId) basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Id (IdCentral, IdSueldos, IdTribexa) VALUES (?, ?, ?)"), {id, 500 + id, 7000 + id});
        return id;
    }
    /// Un ítem abierto de la cuenta corriente.
    qint64 item(qint64 cliente, const char* importe, qint64 asiento, int dh = 1) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Cancelado, "
                                                      "Saldo) VALUES (?, ?, ?, 3, ?, ?, 0, ?)"),
                                       {cliente, QDateTime(QDate(2024, 2, 1), QTime(0, 0)), asiento,
                                        QVariant::fromValue(Importe::DesdeTexto(QLatin1String(importe))), dh,
                                        QVariant::fromValue(Importe::DesdeTexto(QLatin1String(importe)))});
        return cuantos(QStringLiteral("SELECT MAX(CtaCteId) FROM CtaCte"));
    }
    QString archivo(const QByteArray& contenido, const QString& nombre = QStringLiteral("pagos.txt")) {
        const QString ruta = carpeta() + QLatin1Char('/') + nombre;
        QFile f(ruta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenido);
        return ruta;
    }
    /// Las filas de la tabla de un ente: "cliente|pago|vence|importe|referencia|tomado|encontrado".
    QStringList tabla(int medio) {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                                   .arg(ArchivosCobranza::Tabla(medio), ArchivosCobranza::ColumnaId(medio))),
                          {"idAfiliado", "FechaPago", "FechaVcto", "Importe:N", "ReferenciaLink", "tomado", "Encontrado"});
    }
    qint64 categoria = 0;
};
