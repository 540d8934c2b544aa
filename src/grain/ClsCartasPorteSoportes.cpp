// Los archivos de soporte: los formularios anulados (la parte de cuenta 100000 marca el formulario
// anulado), los números vencidos de un talonario, los viajes de los transportistas de afuera para el
// gremio de camioneros y la planilla de kilometrajes de los camiones propios.
#include "grain/ClsCartasPorte.h"
#include "grain/ArchivosCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "platform/ArchivoFijo.h"
#include <QDateTime>

namespace {

// Midnight of the given day, for the periods of the queries below: the first day is included, and
// the day after the last one is the excluded upper end.
QVariant SoporteDia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// Drops the hyphens and outer blanks of a CUIT or CUIL, so 20-12345678-9 becomes 20123456789. A
// null gives an empty text.
QString SoporteCuit(const QVariant& v) { return v.toString().remove(QLatin1Char('-')).trimmed(); }
QString SoporteFecha(const QVariant& v) { return v.isNull() ? QString() : Formato::Fecha(v.toDateTime()); }

/// Lee las filas en la ventana de progreso; false si se canceló.
Recordset SoporteLeer(const QString& titulo, const QString& sql, const basConexiones::Valores& valores) {
    // A cancelled read does not come back as a value: it throws, and the exporting method ends
    // there. Its callers read before they write, so the message that the files stay as they were
    // holds true.
    Recordset rs;
    if (!Progreso::Correr(titulo, [&](Progreso& p) { rs = p.Leer(sql, valores); }))
        throw ErrorErp::Negocio(QStringLiteral("Exportación cancelada: los archivos quedaron como estaban"));
    return rs;
}

} // namespace

// Gathers the cancelled forms of four tables into one list, shows it in a grid and then writes it
// to strarchivo. A form counts as cancelled when the party joined to it has account 100000, and
// that party is a different column in each table: the remitente, the depositario or the
// mandatario.
void ClsCartasPorte::GetAnulados(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    try {
        // Each branch of the union sets its own Tipo: 5 for cards, 1 for deposit certificates, 2
        // for RT, and 3 or 4 for settlements whose TipoMovimientoId is 5 or 6. The final ORDER BY
        // uses positions and sorts the whole union by type, prefix and number.
        const QString sql = QStringLiteral(
            "SELECT 5 AS Tipo, c.Prefijo, c.Nro FROM CartasPorte c INNER JOIN Clientes p ON p.ClienteId = c.RemitenteId "
            "WHERE p.NroCtaCte = 100000 AND c.FEmision >= ? AND c.FEmision < ? "
            "UNION ALL SELECT 1, cd.Prefijo, cd.Nro FROM CertificadosDeposito cd INNER JOIN Clientes p ON p.ClienteId = cd.DepositarioId "
            "WHERE p.NroCtaCte = 100000 AND cd.FEmision >= ? AND cd.FEmision < ? "
            "UNION ALL SELECT 2, rt.Prefijo, rt.Nro FROM RT rt INNER JOIN Clientes p ON p.ClienteId = rt.DepositarioId "
            "WHERE p.NroCtaCte = 100000 AND rt.FEmision >= ? AND rt.FEmision < ? "
            "UNION ALL SELECT CASE WHEN l.TipoMovimientoId = 5 THEN 3 ELSE 4 END, l.Prefijo, l.Nro FROM LiquidacionesCereal l "
            "INNER JOIN Clientes p ON p.ClienteId = l.MandatarioId "
            "WHERE p.NroCtaCte = 100000 AND l.TipoMovimientoId IN (5, 6) AND l.fecha >= ? AND l.fecha < ? "
            "ORDER BY 1, 2, 3");
        const QVariant d = SoporteDia(dteDesde), h = SoporteDia(dtehasta.addDays(1));
        // The pair of dates is repeated four times because each of the four branches has its own
        // two question marks.
        Recordset rs = SoporteLeer(QStringLiteral("Soporte anulados"), sql, {d, h, d, h, d, h, d, h});
        // With nothing to list, the method ends in ArchivoVacio and no grid is shown.
        if (rs.RecordCount() == 0) return ArchivosCartasPorte::ArchivoVacio(strarchivo);
        QList<QStringList> filas;
        QStringList lineas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString tipo = QString::number(rs.Valor(0).toLongLong());
            QString nro;
            // The numbers of every row are formatted before the grid appears or the file is
            // written, so one that raises ArchivoFijo::Error stops the export with nothing
            // touched. The error is turned into a business one that carries its message.
            try {
                nro = ArchivoFijo::Ceros(rs.Valor(1).toLongLong(), 4, QStringLiteral("Prefijo")) +
                      ArchivoFijo::Ceros(rs.Valor(2).toLongLong(), 8, QStringLiteral("Nro"));
            } catch (const ArchivoFijo::Error& e) {
                throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
            }
            filas << QStringList{tipo, nro, QStringLiteral("1")};
            // A line is a 0, the type, the prefix at width 4, the number at width 8 and the motive
            // 1. Type 5, prefix 12 and number 345 give 050012000003451.
            lineas << QStringLiteral("0") + tipo + nro + QStringLiteral("1");
        }
        ArchivosCartasPorte::MostrarGrilla(QStringLiteral("Soporte anulados"),
                                           {QStringLiteral("Tipo"), QStringLiteral("Nro"), QStringLiteral("Motivo")}, filas);
        ArchivosCartasPorte::EscribirLineas(strarchivo, lineas);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetAnulados"))
}

// Makes one line for each number from nrodesde to nrohasta, both included, without reading the
// database: 5 to 7 gives three lines. The layout is that of GetAnulados, with the type and the
// motive taken from the arguments instead of fixed by a query.
void ClsCartasPorte::GetVencidos(const QString& strTipo, qint64 Prefijo, qint64 nrodesde, qint64 nrohasta, int intMotivo,
                                 const QString& strarchivo) {
    try {
        QStringList lineas;
        // All the lines are built in memory first; a prefix or number that Ceros rejects ends the
        // method before EscribirLineas is reached.
        try {
            const QString inicio = QStringLiteral("0") + strTipo + ArchivoFijo::Ceros(Prefijo, 4, QStringLiteral("Prefijo"));
            const QString motivo = QString::number(intMotivo).trimmed();
            for (qint64 n = nrodesde; n <= nrohasta; ++n) lineas << inicio + ArchivoFijo::Ceros(n, 8, QStringLiteral("Nro")) + motivo;
        } catch (const ArchivoFijo::Error& e) {
            throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
        }
        ArchivosCartasPorte::EscribirLineas(strarchivo, lineas);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetVencidos"))
}

// Lists the trips of card types 1 and 2 with the CUIT of the transporter, the CUIL kept with the
// truck, the card number and the chassis plate. The same rows feed the grid and the
// comma-separated file.
void ClsCartasPorte::GetResumenGremio(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const QString archivo = ArchivosCartasPorte::RutaFija(QStringLiteral("c:\\Transportes.txt"));
        // The transporter is a left join, so cards without one stay in; COALESCE keeps the account
        // test from dropping them, since a null compared with 100000 would not be true. The truck
        // is an inner join, so a card without a truck is left out.
        Recordset rs = SoporteLeer(QStringLiteral("Soporte Gremio de Camioneros"),
                                   QStringLiteral("SELECT c.TransportistaId, t.CUIT, cam.CUIL, c.Prefijo, c.Nro, cam.ChasisDominio "
                                                  "FROM CartasPorte c LEFT JOIN Clientes t ON t.ClienteId = c.TransportistaId "
                                                  "INNER JOIN ClientesCamiones cam ON cam.ClienteCamionId = c.ClienteCamionId "
                                                  "WHERE c.TipoCartaPorte IN (1, 2) AND c.FEmision >= ? AND c.FEmision < ? "
                                                  "AND COALESCE(t.NroCtaCte, 0) <> 100000 ORDER BY c.Prefijo, c.Nro, c.CartaPorteId"),
                                   {SoporteDia(dteDesde), SoporteDia(dtehasta.addDays(1))});
        QList<QStringList> filas;
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
            const QString chasis = rs.Valor(5).toString().trimmed();
            if (chasis.contains(QLatin1String("PATE"))) continue;   // camión sin patente cargada
            // A missing transporter, whether null or 0, is written as eleven zeros, the length of
            // a CUIT without hyphens, so the column is not left blank.
            const bool sinTransportista = rs.Valor(0).isNull() || rs.Valor(0).toLongLong() == 0;
            filas << QStringList{sinTransportista ? QStringLiteral("00000000000") : SoporteCuit(rs.Valor(1)), SoporteCuit(rs.Valor(2)),
                                 basCartasPorte::Numero12(rs.Valor(3), rs.Valor(4)), chasis};
        }
        // The test is on filas and not on rs, because the plate filter above may have discarded
        // every row that was read.
        if (filas.isEmpty()) return ArchivosCartasPorte::ArchivoVacio(archivo);
        ArchivosCartasPorte::MostrarGrilla(QStringLiteral("Soporte Gremio de Camioneros"),
                                           {QStringLiteral("CUITTransportista"), QStringLiteral("Cuil"), QStringLiteral("Nro"),
                                            QStringLiteral("Chasis")},
                                           filas);
        QStringList lineas;
        for (const QStringList& f : filas) lineas << f.join(QLatin1Char(','));
        ArchivosCartasPorte::EscribirLineas(archivo, lineas);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenGremio"))
}

// Takes the cards whose transporter has account 99999 and whose valeimpreso is not zero, ordered
// by driver CUIL and issue date, and writes 18 columns per trip.
void ClsCartasPorte::GetResumenGremioPropios(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const QString archivo = ArchivosCartasPorte::RutaFija(QStringLiteral("c:\\PlanillaKm.txt"));
        // Origin and destination are reached through inner joins from field to locality to
        // province, so a card lacking any of those links does not appear. The column order
        // matters, since the loop reads by position: 0 to 3 are the CUIL, the two dates and the
        // KM, and 4 to 7 the place names.
        Recordset rs = SoporteLeer(
            QStringLiteral("Planilla de Kilometrajes"),
            QStringLiteral("SELECT cam.CUIL, c.FEmision, c.FDescarga, c.KM, pp.Nombre AS ProvOrigen, pl.Nombre AS LocOrigen, "
                           "dp.Nombre AS ProvDestino, dl.Nombre AS LocDestino "
                           "FROM CartasPorte c INNER JOIN Clientes t ON t.ClienteId = c.TransportistaId "
                           "INNER JOIN ClientesCamiones cam ON cam.ClienteCamionId = c.ClienteCamionId "
                           "INNER JOIN ClientesCampos pc ON pc.ClienteCampoId = c.ProcedCampoId "
                           "INNER JOIN ONCCALocalidades pl ON pl.ONCCALocalidadId = pc.ONCCALocalidadId "
                           "INNER JOIN ONCCAProvincias pp ON pp.ONCCAProvinciaId = pl.ONCCAProvinciaId "
                           "INNER JOIN ClientesCampos dc ON dc.ClienteCampoId = c.DestCampoId "
                           "INNER JOIN ONCCALocalidades dl ON dl.ONCCALocalidadId = dc.ONCCALocalidadId "
                           "INNER JOIN ONCCAProvincias dp ON dp.ONCCAProvinciaId = dl.ONCCAProvinciaId "
                           "WHERE c.FEmision >= ? AND c.FEmision < ? AND c.valeimpreso <> 0 AND t.NroCtaCte = 99999 "
                           "ORDER BY cam.CUIL, c.FEmision, c.CartaPorteId"),
            {SoporteDia(dteDesde), SoporteDia(dtehasta.addDays(1))});
        if (rs.RecordCount() == 0) return ArchivosCartasPorte::ArchivoVacio(archivo);
        QList<QStringList> filas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // The year and month columns come from the issue date. Without a valid date both stay
            // empty, but they are still added so that later columns do not shift.
            const QDate emision = rs.Valor(1).toDateTime().date();
            QStringList f{SoporteCuit(rs.Valor(0)),
                          emision.isValid() ? QString::number(emision.year()) : QString(),
                          emision.isValid() ? QString::number(emision.month()) : QString(),
                          SoporteFecha(rs.Valor(1)),
                          QStringLiteral("0"),
                          SoporteFecha(rs.Valor(2)),
                          QStringLiteral("0"),
                          QString::number(rs.Valor(3).toLongLong())};
            // Six fixed zeros fill C1 to C6. With the eight values before them and the four names
            // after them they make 18, the number of grid titles below; adding or removing a
            // column means changing both places.
            for (int i = 0; i < 6; ++i) f << QStringLiteral("0");
            for (int i = 4; i < 8; ++i) f << rs.Valor(i).toString().trimmed();
            filas << f;
        }
        ArchivosCartasPorte::MostrarGrilla(QStringLiteral("Planilla de Kilometrajes"),
                                           {QStringLiteral("CUIL"), QStringLiteral("Anio"), QStringLiteral("Mes"), QStringLiteral("FEmision"),
                                            QStringLiteral("Cero1"), QStringLiteral("FDescarga"), QStringLiteral("Cero2"), QStringLiteral("KM"),
                                            QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4"),
                                            QStringLiteral("C5"), QStringLiteral("C6"), QStringLiteral("ProvOrigen"),
                                            QStringLiteral("LocOrigen"), QStringLiteral("ProvDestino"), QStringLiteral("LocDestino")},
                                           filas);
        QStringList lineas;
        for (const QStringList& f : filas) {
            QString l;
            // The bar follows every field, the last one included, so each line ends in a bar and
            // holds 18 of them.
            for (const QString& c : f) l += c.trimmed() + QLatin1Char('|');
            lineas << l;
        }
        ArchivosCartasPorte::EscribirLineas(archivo, lineas);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenGremioPropios"))
}
