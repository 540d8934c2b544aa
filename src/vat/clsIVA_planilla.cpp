// La planilla de ventas para el programa impositivo de los contadores: las filas de IVA de ventas
// (cuenta IVADebito) de las fechas de comprobante del período, un comprobante por fila de la hoja,
// con la fila de títulos arriba y "FIN" debajo del último. Se guarda como "Ventas AAAA-MM al
// AAAA-MM.xlsx" en la carpeta de datos del programa. Los importes, la alícuota, el punto de venta,
// el número y el tipo de documento van como números de la planilla; la fecha, como texto.
//
// La fila de títulos deja sin título la columna 10 (el código postal), como la espera el programa
// que la importa: de "C.P." a "Conceptos NG/EX" cada título queda una columna a la derecha de su dato.
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/GrillaPlanilla.h"
#include "vat/clsIVA.h"

namespace {

/// El importe sin ceros de más ("850.5").
QString NumeroPlanillaVentas(const Importe& v) { return Formato::Texto(QVariant::fromValue(v)); }

} // namespace

QString clsIVA::ArchivoVentasPlanilla(const QDate& dteDesde, const QDate& dtehasta) {
    return basGeneral::AppPath() + QStringLiteral("/Ventas %1 al %2.xlsx").arg(dteDesde.toString(QStringLiteral("yyyy-MM")),
                                                                              dtehasta.toString(QStringLiteral("yyyy-MM")));
}

void clsIVA::ExportaVentasPlanilla(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const QVariant cuenta = Sistema().Campos(QStringLiteral("IVADebito"));
        // La parte es obligatoria (las filas sin parte quedan fuera); el nombre es el de la fila de
        // IVA, o el de la parte cuando la fila no tiene uno propio.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("SELECT IVA.Fecha, IVA.Letra, IVA.Prefijo, IVA.Nro, IVA.Gravado, IVA.IVAInscPje, IVA.IVAInsc, IVA.Exento, "
                           "IVA.NoGravado, IVA.Total, CASE WHEN COALESCE(IVA.Nombre, '') <> '' THEN IVA.Nombre ELSE c.Nombre END AS Nombre, "
                           "CASE WHEN c.AFIPResponsableId IN (1, 6) THEN c.CUIT ELSE c.NroDoc END AS Cuitt, c.AFIPDocumentoId, "
                           "CASE WHEN c.Calle IS NULL THEN NULL ELSE c.Calle || ' ' || "
                           "CAST(COALESCE(c.Nro, 0) AS VARCHAR(12)) END AS Direccion, c.AFIPProvinciaId, c.CodPostal, c.AFIPResponsableId, "
                           "r.abrevia AS Abrevia, CASE WHEN t.AfipComprobanteId IN (1, 6) THEN 'F' WHEN t.AfipComprobanteId IN (2, 7) THEN 'D' "
                           "WHEN t.AfipComprobanteId IN (3, 8) THEN 'C' ELSE '' END AS Comprob FROM IVA INNER JOIN Clientes c ON "
                           "c.ClienteId = IVA.ClienteId LEFT JOIN TiposComprobantes t ON t.TipoComprobanteId = IVA.TipoComprobanteId "
                           "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = c.AFIPResponsableId WHERE IVA.CuentaContableId = ? "
                           "AND IVA.Fecha >= ? AND IVA.Fecha < ? ORDER BY IVA.Fecha, IVA.IvaId"),
            {cuenta, QDateTime(dteDesde, QTime(0, 0)), QDateTime(dtehasta.addDays(1), QTime(0, 0))});
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion);
            return;
        }

        GrillaPlanilla libro;
        const int hoja = libro.AgregarHoja(QStringLiteral("Hoja1"));
        const QStringList titulos = {QStringLiteral("Fecha"), QStringLiteral("Cpbte"), QStringLiteral("Tipo"), QStringLiteral("Suc"),
                                     QStringLiteral("Numero"), QStringLiteral("Razón Social o Denominación Cliente "),
                                     QStringLiteral("Tipo Doc"), QStringLiteral("Cuit"), QStringLiteral("Domicilio"), QString(),
                                     QStringLiteral("C.P."), QStringLiteral("Pcia"), QStringLiteral("Cond Fisc"), QStringLiteral("Cód. Neto"),
                                     QStringLiteral("Neto Gravado"), QStringLiteral("Alíc."), QStringLiteral("IVA Liquidado"),
                                     QStringLiteral("IVA Débito"), QStringLiteral("Cód. NG/EX"), QStringLiteral("Conceptos NG/EX"),
                                     QStringLiteral("Cód. P/R"), QStringLiteral("Perc./Ret."), QStringLiteral("Pcia P/R"), QStringLiteral("Total")};
        for (int c = 0; c < titulos.size(); ++c) libro.Escribir(hoja, 0, c, titulos[c]);

        auto texto = [&](const char* col) { const QVariant v = rs.Valor(QLatin1String(col)); return v.isNull() ? QString() : v.toString().trimmed(); };
        auto monto = [&](const char* col) { return Importe::Desde(rs.Valor(QLatin1String(col))); };
        int fila = 1;
        for (; !rs.Eof(); rs.MoveNext(), ++fila) {
            libro.Escribir(hoja, fila, 0, Formato::Fecha(clsIVA::FechaDe(rs.Valor(QStringLiteral("Fecha")))) + QLatin1Char(' '));
            libro.Escribir(hoja, fila, 1, texto("Comprob"));
            libro.Escribir(hoja, fila, 2, texto("Letra"));
            libro.EscribirNumero(hoja, fila, 3, NumeroPlanillaVentas(monto("Prefijo")));
            libro.EscribirNumero(hoja, fila, 4, NumeroPlanillaVentas(monto("Nro")));
            libro.Escribir(hoja, fila, 5, texto("Nombre"));
            const QVariant doc = rs.Valor(QStringLiteral("AFIPDocumentoId"));
            const qint64 tipoDoc = !doc.isNull() && doc.toLongLong() != 0 ? doc.toLongLong()
                                   : rs.Valor(QStringLiteral("AFIPResponsableId")).toInt() == 5 ? 96 : 80;
            libro.EscribirNumero(hoja, fila, 6, QString::number(tipoDoc));
            const QString cuitt = texto("Cuitt");
            libro.Escribir(hoja, fila, 7, cuitt.isEmpty() ? QStringLiteral("00-00000000-0") : cuitt);
            libro.Escribir(hoja, fila, 8, texto("Direccion"));
            libro.Escribir(hoja, fila, 9, texto("CodPostal"));
            const QString provincia = texto("AFIPProvinciaId");
            libro.Escribir(hoja, fila, 10, provincia.isEmpty() ? QStringLiteral("3") : provincia);
            const QString abrevia = texto("Abrevia");
            libro.Escribir(hoja, fila, 11, abrevia.isEmpty() ? QStringLiteral("CF") : abrevia);
            libro.Escribir(hoja, fila, 12, QStringLiteral("VTA"));
            libro.EscribirNumero(hoja, fila, 13, NumeroPlanillaVentas(monto("Gravado")));
            libro.EscribirNumero(hoja, fila, 14, NumeroPlanillaVentas(monto("IVAInscPje")));
            libro.EscribirNumero(hoja, fila, 15, NumeroPlanillaVentas(monto("IVAInsc")));
            libro.EscribirNumero(hoja, fila, 16, NumeroPlanillaVentas(monto("IVAInsc")));
            const Importe exento = monto("Exento"), noGravado = monto("NoGravado");
            if (exento != Importe() || noGravado != Importe()) {
                libro.Escribir(hoja, fila, 17, QStringLiteral("VNG"));
                libro.EscribirNumero(hoja, fila, 18, NumeroPlanillaVentas(exento + noGravado));
            }
            libro.EscribirNumero(hoja, fila, 23, NumeroPlanillaVentas(monto("Total")));
        }
        libro.Escribir(hoja, fila, 0, QStringLiteral("FIN"));
        try {
            libro.Guardar(ArchivoVentasPlanilla(dteDesde, dtehasta));
        } catch (const std::exception&) {
            throw ErrorErp::Negocio(QStringLiteral("No se pudo guardar la planilla %1").arg(ArchivoVentasPlanilla(dteDesde, dtehasta)));
        }
        Dialogos::Mensaje(QStringLiteral("Fin!!"), Dialogos::Informacion);
    }
    ERP_MANEJAR(QStringLiteral("clsIVA.ExportaVentasPlanilla"))
}
