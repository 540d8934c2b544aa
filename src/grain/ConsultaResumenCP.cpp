/*
 * Builds the SELECT statements behind the summaries and pick lists of cartas de porte and hands
 * each back as a Consulta, SQL text plus the values to bind; nothing is run here. The builders
 * grow the text left to right and push a value each time a question mark goes in, so values match
 * placeholders by position only and the order of the steps is part of the logic. Small helpers
 * supply the shared pieces: the date range, the optional filter, the padded number and the
 * account-name text. Zero, an empty string or a false flag generally means that a filter is left
 * out. The builders share no changing state, so they can be called in any order.
 */
#include "grain/ConsultaResumenCP.h"
#include "grain/basCartasPorte.h"
#include <QDateTime>

namespace ConsultaResumenCP {

namespace {

// Gives the day at 00:00, so a bound date compares correctly with columns that also hold a time.
QVariant DiaResumenCP(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// "col >= desde AND col < hasta + 1 día".
QString PeriodoResumenCP(const QString& columna, const QDate& desde, const QDate& hasta, basConexiones::Valores& v) {
    // Pushes the values while the caller is still joining text, so the returned condition must go
    // in after all earlier placeholders and before all later ones. For 1 to 31 March it binds 1
    // March 00:00 and 1 April 00:00, which keeps a carta of 31 March at 18:30 inside the range.
    v << DiaResumenCP(desde) << DiaResumenCP(hasta.addDays(1));
    return columna + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" < ?");
}

// Adds a condition and its value together or not at all, which keeps placeholders and values in
// step. The condition must hold exactly one question mark and start with its own " AND ", because
// it is appended as it stands.
void SiResumenCP(QString& sql, basConexiones::Valores& v, bool cuando, const QString& condicion, const QVariant& valor) {
    if (!cuando) return;
    sql += condicion;
    v << valor;
}

// "NroCtaCte-Nombre" de una parte (vacío sin parte).
QString CuentaNombreResumenCP(const QString& alias) {
    // The test on ClienteId tells a party that the LEFT JOIN did not find from one without a name:
    // the first gives Null, the second, with account 120, gives "120-". The alias replaces every
    // %1, so it must be one the calling query has joined.
    return QStringLiteral("CASE WHEN %1.ClienteId IS NULL THEN NULL ELSE CAST(%1.NroCtaCte AS VARCHAR(20)) || '-' || COALESCE(%1.Nombre, '') END")
        .arg(alias);
}

// El número de la carta en la consulta: "0001-00000345" (el punto y el número, Null como 0).
QString NumeroResumenCP() {
    // The text already carries its alias Nro, so callers add only the comma and cannot use it
    // inside an ORDER BY. They sort by Prefijo and Nro instead.
    return basConexiones::Relleno(QStringLiteral("COALESCE(CartasPorte.Prefijo, 0)"), 4) + QStringLiteral(" || '-' || ") +
           basConexiones::Relleno(QStringLiteral("COALESCE(CartasPorte.Nro, 0)"), 8) + QStringLiteral(" AS Nro");
}

// Needs ClientesCamiones joined as Cam. Missing plates count as empty text, so a carta without a
// truck gives "-" and not Null; ResumenCP uses the same expression to show and to sort.
const QString CamionResumenCP =
    QStringLiteral("TRIM(COALESCE(Cam.ChasisDominio, '')) || '-' || TRIM(COALESCE(Cam.AcopladoDominio, ''))");

} // namespace

// Turns the order flags into a code from 0 to 3. The tests are not exclusive and the last one that
// holds wins: nro 2 gives 2, but nro 2 with ordenFecha gives 3.
int AltaResumenCP(int nro, bool ordenFecha) {
    int alta = 0;
    if (nro == 1) alta = 1;
    if (nro == 2) alta = 2;
    if (ordenFecha) alta = 3;
    return alta;
}

// Assembles the general listing in one pass: columns, joins, filters, order. The columns and joins
// hold no placeholders, so binding starts at the WHERE. The completo flag picks between two column
// sets and also affects the type filter and the available orders.
Consulta ResumenCP(const ArgumentosCP& a) {
    Consulta c;
    // The chosen date column is used for the Fecha column, the period filter and the sort, so all
    // three agree on which date counts.
    const QString fecha = a.fDescarga ? QStringLiteral("CartasPorte.FDescarga") : QStringLiteral("CartasPorte.FEmision");
    QString sql = QStringLiteral("SELECT CartasPorte.ONCCAEspecieId AS OnccaEspecieid, Esp.Nombre AS Cereal, CartasPorte.TipoCartaPorte, ") +
                  NumeroResumenCP() + QStringLiteral(", ") + fecha +
                  QStringLiteral(" AS Fecha, Clientes.Nombre AS Comprador, Clientes.NroCtaCte, Contratos.NroContrato AS Contrato, "
                                 "Corr.Nombre AS Corredor, CartasPorte.Kgnetosaplic AS Kilos, ");
    // The short form looks for a party to show. A sender with an account other than 99999 is
    // taken; otherwise CO1 if its account is not 0, then Productor, and Null if none fits. A
    // missing sender also falls through, since comparing Null with 99999 is not true.
    if (a.completo)
        sql += QStringLiteral("Rem.Nombre AS Remitente, ");
    else
        sql += QStringLiteral("CASE WHEN Rem.NroCtaCte <> 99999 THEN Rem.Nombre WHEN CO1.NroCtaCte <> 0 THEN CO1.Nombre "
                              "WHEN Productor.ClienteId IS NOT NULL THEN Productor.Nombre END AS Remitente, ");
    // Ficha is a subquery with MAX so that it yields one value per carta; a join to
    // CtaCteProductores could repeat the carta once for each matching entry and inflate the kilos.
    sql += QStringLiteral("CartasPorte.PesoNetoCarga, CartasPorte.PesoNetoDescarga, CartasPorte.TotalMermas, CartasPorte.Cosecha, "
                          "(SELECT MAX(Ficha.Debe) FROM CtaCteProductores Ficha WHERE Ficha.IdTablaOrigen = CartasPorte.CartaPorteId "
                          "AND Ficha.TipoMovimientoId = 1 AND Ficha.NroSec IS NULL) AS Ficha, ") +
           CuentaNombreResumenCP(QStringLiteral("Tr")) + QStringLiteral(" AS Transportista, ") + CamionResumenCP +
           QStringLiteral(" AS Camion, Cam.ChoferNombre AS chofer, ");
    // Both branches must leave the column list without a trailing comma, because the FROM text
    // follows directly.
    if (a.completo) {
        sql += CuentaNombreResumenCP(QStringLiteral("CO1")) + QStringLiteral(" AS CtaOrden1, ") +
               CuentaNombreResumenCP(QStringLiteral("Productor")) + QStringLiteral(" AS Productor, ") +
               CuentaNombreResumenCP(QStringLiteral("RC")) +
               QStringLiteral(" AS CtaOrden2, Proc.Nombre AS Procedencia, DestC.Nombre AS Destino, CartasPorte.HumedadPje AS humedadpje, "
                              "CartasPorte.NroVale, CartasPorte.CTG, CartasPorte.CONTRATONRO AS CTGARRIBO, CartasPorte.CEE");
        // Read only in the full form. CpReemp is Null when NroR is Null or 0; with prefijor 1 and
        // NroR 345 it reads "Reemp.1-345", without the zero padding used for Nro.
        if (a.reemplazo)
            sql += QStringLiteral(", CASE WHEN COALESCE(CartasPorte.NroR, 0) <> 0 THEN 'Reemp.' || CAST(COALESCE(CartasPorte.prefijor, 0) "
                                  "AS VARCHAR(10)) || '-' || CAST(CartasPorte.NroR AS VARCHAR(20)) END AS CpReemp");
    } else {
        // Exportada comes out as GranosVerdes and FSalidaDiferida as pjeGranosVerdes, so code that
        // reads this result has to use the aliases.
        sql += QStringLiteral("Pla.NroEstablecimiento, Proc.Nombre AS Procedencia, RC.Nombre AS RemCom, DestC.Nombre AS Destino, "
                              "CartasPorte.Volatilkg, CartasPorte.HumedadPje AS Humedadpje, CartasPorte.HumedadKg AS Humedadkg, "
                              "CartasPorte.ZarandeoKg AS Zarandeokg, CartasPorte.OtrasKg AS Otraskg, CartasPorte.DanadosKg, "
                              "CartasPorte.ExtranosKg, CartasPorte.Exportada AS GranosVerdes, CartasPorte.FSalidaDiferida AS pjeGranosVerdes");
    }
    // LEFT JOINs keep a carta in the list when a party, contract, truck or field is missing.
    // Clientes is joined once per role, each time under its own alias, and the filters below
    // depend on those aliases. The text ends in "WHERE ", so a condition must follow.
    sql += QStringLiteral(
        " FROM CartasPorte LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
        "LEFT JOIN Clientes ON CartasPorte.DestinatarioId = Clientes.ClienteId "
        "LEFT JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
        "LEFT JOIN Clientes Corr ON Contratos.CorredorId = Corr.ClienteId "
        "LEFT JOIN Clientes Rem ON CartasPorte.RemitenteId = Rem.ClienteId "
        "LEFT JOIN Clientes CO1 ON CartasPorte.CtaOrden1Id = CO1.ClienteId "
        "LEFT JOIN Clientes RC ON CartasPorte.CtaOrden2Id = RC.ClienteId "
        "LEFT JOIN Clientes Productor ON CartasPorte.ProductorId = Productor.ClienteId "
        "LEFT JOIN Clientes Tr ON CartasPorte.TransportistaId = Tr.ClienteId "
        "LEFT JOIN ClientesCamiones Cam ON CartasPorte.ClienteCamionId = Cam.ClienteCamionId "
        "LEFT JOIN ClientesCampos Pla ON CartasPorte.PlantaId = Pla.ClienteCampoId "
        "LEFT JOIN ClientesCampos Proc ON CartasPorte.ProcedCampoId = Proc.ClienteCampoId "
        "LEFT JOIN ONCCALocalidades ProcLoc ON Proc.ONCCALocalidadId = ProcLoc.ONCCALocalidadId "
        "LEFT JOIN ClientesCampos DestC ON CartasPorte.DestCampoId = DestC.ClienteCampoId WHERE ");
    basConexiones::Valores& v = c.valores;
    // This condition goes before the period, so its value must be pushed first. It ends in " AND
    // ", which works because the period always follows. With entradas 1 the id is matched against
    // ProductorId, otherwise against CompradorId.
    if (a.comprador != 0) {
        sql += a.entradas == 1 ? QStringLiteral("CartasPorte.ProductorId = ? AND ") : QStringLiteral("CartasPorte.CompradorId = ? AND ");
        v << a.comprador;
    }
    // The period is the one condition that is always present, which lets every later filter begin
    // with " AND ".
    sql += PeriodoResumenCP(fecha, a.desde, a.hasta, v);
    // This filter and the cereal one test columns of the joined contract, so using either also
    // drops the cartas that have no contract.
    SiResumenCP(sql, v, a.contrato != 0, QStringLiteral(" AND Contratos.ContratoId = ?"), a.contrato);
    SiResumenCP(sql, v, a.cereal != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), a.cereal);
    // Other values of entradas leave the types open. For entradas 2 in the short form, the extra
    // test on Clientes removes account 99999 and also cartas whose destinatario is not found,
    // because a Null account does not pass the comparison.
    if (a.entradas == 1)
        sql += QStringLiteral(" AND CartasPorte.TipoCartaPorte IN (4, 6, 1, 2, 91, 81)");
    else if (a.entradas == 2)
        sql += a.completo ? QStringLiteral(" AND CartasPorte.TipoCartaPorte IN (4, 6, 5, 90, 80, 1)")
                          : QStringLiteral(" AND CartasPorte.TipoCartaPorte IN (4, 6, 5, 90, 80, 1) AND Clientes.NroCtaCte <> 99999");
    SiResumenCP(sql, v, !a.cosecha.isEmpty(), QStringLiteral(" AND CartasPorte.Cosecha = ?"), a.cosecha);
    // From here on the ids are tested with > 0, so a negative id means no filter, just like 0.
    SiResumenCP(sql, v, a.planta > 0, QStringLiteral(" AND CartasPorte.PlantaId = ?"), a.planta);
    SiResumenCP(sql, v, a.corredor > 0, QStringLiteral(" AND CartasPorte.CorredorId = ?"), a.corredor);
    SiResumenCP(sql, v, a.ctaOrden1 > 0, QStringLiteral(" AND CartasPorte.CtaOrden1Id = ?"), a.ctaOrden1);
    SiResumenCP(sql, v, a.ctaOrden2 > 0, QStringLiteral(" AND CartasPorte.CtaOrden2Id = ?"), a.ctaOrden2);
    // The same argument means two things: a field id when entradas is 1 and a province id when it
    // is 2. With other values it is ignored.
    if (a.origen > 0) {
        SiResumenCP(sql, v, a.entradas == 1, QStringLiteral(" AND CartasPorte.ProcedCampoId = ?"), a.origen);
        SiResumenCP(sql, v, a.entradas == 2, QStringLiteral(" AND ProcLoc.ONCCAProvinciaId = ?"), a.origen);
    }
    SiResumenCP(sql, v, a.destino > 0, QStringLiteral(" AND CartasPorte.DestCampoId = ?"), a.destino);
    // Both type lists above include 6, so this flag narrows them further.
    if (a.no6) sql += QStringLiteral(" AND CartasPorte.TipoCartaPorte <> 6");

    // El orden: el primero que vale. "nro" es el punto y el número.
    const QString nro = QStringLiteral("CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    // Los nombres que pueden faltar ordenan como vacíos (igual en los dos motores).
    const QString porCereal = QStringLiteral(" ORDER BY COALESCE(Esp.Nombre, ''), ");
    // The remCom, transporte and mermas orders apply only to the short form; with completo they
    // fall to the last branch, by cereal, cosecha and date. Every branch ends in the point, number
    // and CartaPorteId, so rows that tie on the earlier keys still come out in a fixed order.
    if (a.nro == 1)
        sql += QStringLiteral(" ORDER BY ") + nro;
    else if (a.nro == 2)
        sql += QStringLiteral(" ORDER BY CartasPorte.TipoCartaPorte, ") + nro;
    else if (a.ordenFecha)
        sql += QStringLiteral(" ORDER BY ") + fecha + QStringLiteral(", ") + nro;
    else if (!a.completo && a.remCom)
        sql += porCereal + QStringLiteral("COALESCE(RC.Nombre, ''), ") + CamionResumenCP + QStringLiteral(", COALESCE(Proc.Nombre, ''), CartasPorte.Cosecha, ") + fecha +
               QStringLiteral(", ") + nro;
    else if (!a.completo && a.transporte)
        sql += porCereal + CamionResumenCP + QStringLiteral(", COALESCE(RC.Nombre, ''), COALESCE(Proc.Nombre, ''), CartasPorte.Cosecha, ") + fecha + QStringLiteral(", ") +
               nro;
    else if (!a.completo && a.mermas)
        sql += porCereal + QStringLiteral("COALESCE(Productor.NroCtaCte, 0), ") + fecha + QStringLiteral(", ") + nro;
    else
        sql += porCereal + QStringLiteral("CartasPorte.Cosecha, ") + fecha + QStringLiteral(", ") + nro;
    c.sql = sql;
    return c;
}

// Lists cartas by party within an emission date range. The certificado flag decides which client
// Clientes stands for, so the name column, the join and the client filter all have to switch
// together.
Consulta ResumenProductor(const QDate& desde, const QDate& hasta, qint64 cliente, qint64 cuentaCliente, int cereal, int estado,
                          bool certificado) {
    Consulta c;
    basConexiones::Valores& v = c.valores;
    // La parte: el productor de la carta (con certificado) o el remitente, que cede su lugar al primer
    // intermediario cuando es la empresa misma.
    QString sql = QStringLiteral("SELECT Esp.Nombre AS Cereal, ") + NumeroResumenCP() + QStringLiteral(", CartasPorte.FEmision AS Fecha, "
                                 "CartasPorte.NroTique, Cam.ChoferNombre, Cam.ChasisDominio, Cam.AcopladoDominio, "
                                 "Contratos.NroContrato AS Contrato, CartasPorte.Kgnetosaplic AS Kilos, ");
    // Without certificado, a sender with account 99999 gives way to C2 only if C2 has a name;
    // otherwise the sender's own name stays. Both variants use the alias Remitente, which the
    // ORDER BY relies on.
    sql += certificado ? QStringLiteral("Clientes.Nombre AS Remitente, Clientes.NroCtaCte AS Nroctacte, Clientes.CUIT AS Cuit")
                       : QStringLiteral("CASE WHEN Clientes.NroCtaCte = 99999 AND C2.Nombre IS NOT NULL THEN C2.Nombre ELSE Clientes.Nombre "
                                        "END AS Remitente");
    // The INNER JOINs leave out cartas without a contract or whose contract has no known cereal.
    // The cereal shown and filtered is the contract's, not the one stored on the carta.
    sql += QStringLiteral(" FROM CartasPorte INNER JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
                          "INNER JOIN ONCCAEspecies Esp ON Contratos.ONCCAEspecieId = Esp.ONCCAEspecieId ") +
           (certificado ? QStringLiteral("LEFT JOIN Clientes ON CartasPorte.ProductorId = Clientes.ClienteId ")
                        : QStringLiteral("LEFT JOIN Clientes ON CartasPorte.RemitenteId = Clientes.ClienteId ")) +
           QStringLiteral("LEFT JOIN Clientes C2 ON CartasPorte.CtaOrden1Id = C2.ClienteId "
                          "LEFT JOIN ClientesCamiones Cam ON CartasPorte.ClienteCamionId = Cam.ClienteCamionId WHERE ");
    if (cliente != 0) {
        // The company is recognised by its account and not by its id, so this branch binds
        // nothing. It keeps the cartas where no intermediary takes its place: C2 is missing or has
        // account 0.
        if (cuentaCliente == basCartasPorte::CuentaEmpresa) {
            sql += QStringLiteral("(Clientes.NroCtaCte = 99999 AND (C2.ClienteId IS NULL OR C2.NroCtaCte = 0)) AND ");
        } else if (certificado) {
            sql += QStringLiteral("Clientes.ClienteId = ? AND ");
            v << cliente;
        } else {
            sql += QStringLiteral("(Clientes.ClienteId = ? OR C2.ClienteId = ?) AND ");
            // The client may be the sender or the first intermediary. The id is pushed twice
            // because each question mark consumes one value.
            v << cliente << cliente;
        }
    }
    sql += PeriodoResumenCP(QStringLiteral("CartasPorte.FEmision"), desde, hasta, v);
    // The estado argument counts only with certificado: 1 keeps cartas without a deposit
    // certificate, 2 those with one, and other values keep both.
    if (certificado && estado == 1) sql += QStringLiteral(" AND CartasPorte.CertificadoDepositoId IS NULL");
    if (certificado && estado == 2) sql += QStringLiteral(" AND CartasPorte.CertificadoDepositoId IS NOT NULL");
    SiResumenCP(sql, v, cereal != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), cereal);
    sql += QStringLiteral(" ORDER BY Remitente, Esp.Nombre, CartasPorte.FEmision, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    c.sql = sql;
    return c;
}

// Gives either a ranking grouped by carrier, truck and driver or a detail line per carta. Both
// start from the same joins, where the INNER JOIN on TransportistaId drops cartas without a
// carrier.
Consulta ResumenTransporte(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 camion, bool ranking, int tipo) {
    Consulta c;
    basConexiones::Valores& v = c.valores;
    const QString desdeTablas = QStringLiteral(
        " FROM CartasPorte INNER JOIN Clientes ON CartasPorte.TransportistaId = Clientes.ClienteId "
        "LEFT JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId ");
    // The ranking returns before the optional filters, so only the dates and a nonzero unloaded
    // weight limit it. Leaving out zero weights stops them from lowering the average: loads of
    // 30000 and 20000 give kilos 50, Cantidad 2 and KgProm 25. A truck with two driver names gets
    // two rows.
    if (ranking) {
        QString sql = QStringLiteral(
                          "SELECT Clientes.Nombre AS Transportista, ClientesCamiones.ChasisDominio, ClientesCamiones.AcopladoDominio, "
                          "ClientesCamiones.ChoferNombre, SUM(COALESCE(CartasPorte.PesoNetoDescarga, 0)) / 1000 AS kilos, COUNT(*) AS Cantidad, "
                          "SUM(COALESCE(CartasPorte.PesoNetoDescarga, 0)) / COUNT(*) / 1000 AS KgProm, "
                          "SUM(COALESCE(CartasPorte.ImporteVale, 0)) AS Monto") +
                      desdeTablas + QStringLiteral("WHERE ") + PeriodoResumenCP(QStringLiteral("CartasPorte.FEmision"), desde, hasta, v) +
                      QStringLiteral(" AND COALESCE(CartasPorte.PesoNetoDescarga, 0) <> 0 GROUP BY Clientes.Nombre, ClientesCamiones.ChasisDominio, "
                                     "ClientesCamiones.AcopladoDominio, ClientesCamiones.ChoferNombre "
                                     "ORDER BY Cantidad DESC, kilos DESC, Clientes.Nombre, ClientesCamiones.ChoferNombre");
        c.sql = sql;
        return c;
    }
    // Here kilos is the stored weight, while the ranking divides it by 1000. Importe does divide
    // it: 30000 at a tarifa of 12.5 gives 375, and a missing weight or tarifa gives 0.
    QString sql = QStringLiteral(
                      "SELECT Clientes.Nombre AS Transportista, ") + NumeroResumenCP() + QStringLiteral(", CartasPorte.FEmision, "
                      "ClientesCamiones.ChasisDominio, ClientesCamiones.AcopladoDominio, ClientesCamiones.ChoferNombre, CartasPorte.NroVale, "
                      "CartasPorte.PesoNetoDescarga AS kilos, LocO.Nombre AS Origen, LocD.Nombre AS destino, Esp.Nombre AS Cereal, "
                      "CartasPorte.KMRecorrer AS KM, CartasPorte.Tarifa AS tarifa, "
                      "ROUND(COALESCE(CartasPorte.PesoNetoDescarga, 0) / 1000 * COALESCE(CartasPorte.Tarifa, 0), 2) AS Importe") +
                  desdeTablas +
                  QStringLiteral("LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
                                 "LEFT JOIN ClientesCampos CO ON CartasPorte.ProcedCampoId = CO.ClienteCampoId "
                                 "LEFT JOIN ONCCALocalidades LocO ON CO.ONCCALocalidadId = LocO.ONCCALocalidadId "
                                 "LEFT JOIN ClientesCampos CD ON CartasPorte.DestCampoId = CD.ClienteCampoId "
                                 "LEFT JOIN ONCCALocalidades LocD ON CD.ONCCALocalidadId = LocD.ONCCALocalidadId WHERE ") +
                  PeriodoResumenCP(QStringLiteral("CartasPorte.FEmision"), desde, hasta, v);
    SiResumenCP(sql, v, cliente != 0, QStringLiteral(" AND Clientes.ClienteId = ?"), cliente);
    SiResumenCP(sql, v, cereal != 0, QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?"), cereal);
    SiResumenCP(sql, v, camion != 0, QStringLiteral(" AND ClientesCamiones.ClienteCamionId = ?"), camion);
    // Any value other than 0 and 1 selects types 5 and 6; 0 applies no type filter.
    if (tipo == 1) sql += QStringLiteral(" AND CartasPorte.TipoCartaPorte IN (1, 2, 3, 4)");
    else if (tipo != 0) sql += QStringLiteral(" AND CartasPorte.TipoCartaPorte IN (5, 6)");
    sql += QStringLiteral(" ORDER BY CartasPorte.FEmision, Clientes.Nombre, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    c.sql = sql;
    return c;
}

// Joins two SELECTs by UNION: the movements inside the period, and one opening balance per unit
// and cereal from everything before it. Both must return the same 12 columns in the same order.
Consulta ResumenUnidadAlmacenaje(const QDate& desde, const QDate& hasta, int cereal, qint64 planta, qint64 unidad) {
    Consulta c;
    basConexiones::Valores& v = c.valores;
    // Shared by both halves so that they count the same cartas. It ends in "AND ", so each half
    // must continue with its date condition.
    const QString tablas = QStringLiteral(
        " FROM UAMovimientos UAM INNER JOIN CartasPorte ON UAM.CartaPorteId = CartasPorte.CartaPorteId "
        "INNER JOIN UnidadesAlmacenamiento UA ON UAM.UnidadAlmacenamientoId = UA.UnidadAlmacenamientoId "
        "INNER JOIN Plantas Pl ON UA.PlantaId = Pl.PlantaId LEFT JOIN ClientesCampos PC ON Pl.ClienteCampoId = PC.ClienteCampoId "
        "LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
        "WHERE CartasPorte.TipoCartaPorte IN (1, 2, 3, 4, 5, 90, 91, 999) AND ");
    // Key of unit and cereal, used to sort each pair together: unit 3 with cereal 15 gives "3-15".
    const QString unicer = QStringLiteral("CAST(UA.UnidadAlmacenamientoId AS VARCHAR(20)) || '-' || CAST(CartasPorte.ONCCAEspecieId AS VARCHAR(20))");
    const QString kilos = QStringLiteral("COALESCE(CartasPorte.Kgnetosaplic, 0)");
    // Runs once for each half, since each half has its own placeholders. It must be called right
    // after that half's date values are pushed.
    const auto filtros = [&](QString& sql) {
        SiResumenCP(sql, v, cereal != 0, QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?"), cereal);
        SiResumenCP(sql, v, unidad != 0, QStringLiteral(" AND UA.UnidadAlmacenamientoId = ?"), unidad);
        SiResumenCP(sql, v, planta != 0, QStringLiteral(" AND Pl.PlantaId = ?"), planta);
    };
    // Types 5 and 90 put their kilos in Movimientos1 and the others in Movimientos, with 0 on the
    // opposite side. Saldo is 0 on these rows; only the opening rows carry a balance. Type 999 is
    // the only one that can reach the ELSE label, given the type list in the joins.
    QString sql = QStringLiteral("SELECT Pl.Nombre AS Planta, PC.NroEstablecimiento AS Nroestablecimiento, UA.Nombre AS Unidad, "
                                 "CartasPorte.ONCCAEspecieId, Esp.Nombre AS Cereal, CartasPorte.FEmision, "
                                 "CASE WHEN CartasPorte.TipoCartaPorte IN (1, 2, 3, 4) THEN 'CP Entrada' WHEN CartasPorte.TipoCartaPorte = 5 "
                                 "THEN 'CP Salida' WHEN CartasPorte.TipoCartaPorte = 90 THEN 'Rem.X Salida' WHEN CartasPorte.TipoCartaPorte = 91 "
                                 "THEN 'Rem.X Entrada' ELSE 'Saldo Incial' END AS Tipo, "
                                 "CAST(COALESCE(CartasPorte.Prefijo, 0) AS VARCHAR(10)) || '-' || CAST(COALESCE(CartasPorte.Nro, 0) AS VARCHAR(20)) AS nro, "
                                 "CASE WHEN CartasPorte.TipoCartaPorte IN (5, 90) THEN 0 ELSE ") +
                  kilos + QStringLiteral(" END AS Movimientos, CASE WHEN CartasPorte.TipoCartaPorte IN (5, 90) THEN ") + kilos +
                  QStringLiteral(" ELSE 0 END AS Movimientos1, 0 AS Saldo, ") + unicer + QStringLiteral(" AS unicer") + tablas +
                  PeriodoResumenCP(QStringLiteral("CartasPorte.FEmision"), desde, hasta, v);
    filtros(sql);
    // The opening balance adds entries and subtracts types 5 and 90: earlier entries of 1000 and
    // 500 with an exit of 300 give 1200. The date is Null and the number '0' to fill the columns a
    // movement would have.
    sql += QStringLiteral(" UNION SELECT Pl.Nombre, PC.NroEstablecimiento, UA.Nombre, CartasPorte.ONCCAEspecieId, Esp.Nombre, NULL, "
                          "'Saldo Inicial', '0', 0, 0, SUM(CASE WHEN CartasPorte.TipoCartaPorte IN (5, 90) THEN -") +
           kilos + QStringLiteral(" ELSE ") + kilos + QStringLiteral(" END), ") + unicer + tablas +
           QStringLiteral("CartasPorte.FEmision < ?");
    // Strictly before desde, while the first half starts at desde, so no movement is counted in
    // both halves. The full order of values is desde, day after hasta, filters, desde, filters.
    v << DiaResumenCP(desde);
    filtros(sql);
    // The unit id is grouped as well because the key in column 12 is built from it. A UNION is
    // sorted by column position: plant, key, date, number.
    sql += QStringLiteral(" GROUP BY Pl.Nombre, PC.NroEstablecimiento, UA.Nombre, CartasPorte.ONCCAEspecieId, Esp.Nombre, UA.UnidadAlmacenamientoId "
                          "ORDER BY 1, 12, 6, 8");
    c.sql = sql;
    return c;
}

// Lists the cartas with a nonzero paleo in the period; a Null paleo counts as 0 and is left out.
Consulta ResumenPaleo(const QDate& desde, const QDate& hasta, int cereal) {
    Consulta c;
    QString sql = QStringLiteral("SELECT CartasPorte.FEmision, ") + NumeroResumenCP() + QStringLiteral(", CartasPorte.PesoNetoDescarga, Esp.Nombre AS Cereal "
                                 "FROM CartasPorte LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId WHERE ") +
                  PeriodoResumenCP(QStringLiteral("CartasPorte.FEmision"), desde, hasta, c.valores) +
                  QStringLiteral(" AND COALESCE(CartasPorte.paleo, 0) <> 0");
    SiResumenCP(sql, c.valores, cereal != 0, QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?"), cereal);
    c.sql = sql + QStringLiteral(" ORDER BY CartasPorte.FEmision, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    return c;
}

// Adds up ImporteVale by province of origin and cereal. Cartas whose field, locality or province
// is not found stay in the total, grouped under a Null name.
Consulta ResumenOrigenes(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 camion, int estado, bool provincia) {
    Consulta c;
    basConexiones::Valores& v = c.valores;
    QString sql = QStringLiteral("SELECT Prov.Nombre AS Procedencia, Esp.Nombre AS Cereal, SUM(CartasPorte.ImporteVale) AS ImporteVale "
                                 "FROM CartasPorte LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
                                 "LEFT JOIN ClientesCampos CO ON CartasPorte.ProcedCampoId = CO.ClienteCampoId "
                                 "LEFT JOIN ONCCALocalidades LocO ON CO.ONCCALocalidadId = LocO.ONCCALocalidadId "
                                 "LEFT JOIN ONCCAProvincias Prov ON LocO.ONCCAProvinciaId = Prov.ONCCAProvinciaId WHERE ") +
                  PeriodoResumenCP(provincia ? QStringLiteral("CartasPorte.FPagoVale") : QStringLiteral("CartasPorte.FEmision"), desde, hasta, v);
    SiResumenCP(sql, v, cliente != 0, QStringLiteral(" AND CartasPorte.TransportistaId = ?"), cliente);
    SiResumenCP(sql, v, cereal != 0, QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?"), cereal);
    SiResumenCP(sql, v, camion != 0, QStringLiteral(" AND CartasPorte.ClienteCamionId = ?"), camion);
    // With estado 2, a CPAsociadaId of Null or 0 passes; with 3 it must be exactly 1. Other values
    // do not filter.
    if (estado == 2) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 0");
    if (estado == 3) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 1");
    c.sql = sql + QStringLiteral(" GROUP BY Prov.Nombre, Esp.Nombre ORDER BY 1, 2");
    return c;
}

// Lists transfers of kilos between contracts. Contratos is the origin contract and CD the
// destination, so the cereal and cosecha filters look at the origin side only.
Consulta ConsultaAplicaciones(qint64 cartaPorteId, const QDate& desde, const QDate& hasta, int cereal, const QString& cosecha,
                              qint64 contrato) {
    Consulta c;
    basConexiones::Valores& v = c.valores;
    // No filter is compulsory here, so the always-true "1 <> 0" gives each of them something to
    // follow with " AND ".
    QString sql = QStringLiteral(
        "SELECT CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.Kgnetosaplic, Contratos.NroContrato AS Origen, CD.NroContrato AS Destino, "
        "T.Kg AS KilosTransferidos, COALESCE(T.SaldoOrigen, 0) AS SaldoOrigen, T.Fecha AS FechaTransferencia "
        "FROM Transferencias T INNER JOIN CartasPorte ON T.CartaPorteId = CartasPorte.CartaPorteId "
        "INNER JOIN Contratos ON T.ContratoOrigenId = Contratos.ContratoId "
        "INNER JOIN Contratos CD ON T.ContratoDestinoId = CD.ContratoId WHERE 1 <> 0");
    SiResumenCP(sql, v, cartaPorteId != 0, QStringLiteral(" AND T.CartaPorteId = ?"), cartaPorteId);
    // An invalid desde or 1 January 1900 stands for no date limit, and hasta is then ignored too.
    if (desde.isValid() && desde != QDate(1900, 1, 1)) sql += QStringLiteral(" AND ") + PeriodoResumenCP(QStringLiteral("T.Fecha"), desde, hasta, v);
    SiResumenCP(sql, v, cereal != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), cereal);
    SiResumenCP(sql, v, !cosecha.isEmpty(), QStringLiteral(" AND Contratos.Cosecha = ?"), cosecha);
    // El contrato de la carta es su ContratoId.
    SiResumenCP(sql, v, contrato != 0, QStringLiteral(" AND CartasPorte.ContratoId = ?"), contrato);
    c.sql = sql + QStringLiteral(" ORDER BY CartasPorte.Nro, T.TransferenciaId");
    return c;
}

// Lists the distinct parties of one role that appear on cartas and have a name. Any value other
// than Entregadores and Transportes selects the corredor.
Consulta ListaPartes(Partes p) {
    const QString columna = p == Partes::Entregadores ? QStringLiteral("EntregadorId")
                            : p == Partes::Transportes ? QStringLiteral("TransportistaId")
                                                       : QStringLiteral("CorredorId");
    const QString alias = p == Partes::Entregadores ? QStringLiteral("Entregadorid")
                          : p == Partes::Transportes ? QStringLiteral("Transportistaid")
                                                     : QStringLiteral("Corredorid");
    Consulta c;
    // Column names cannot be bound as values, so they are inserted as text, taken only from the
    // literals above. Passing both to one arg call fills %1 in its two places and %2 in a single
    // pass.
    c.sql = QStringLiteral("SELECT DISTINCT CartasPorte.%1 AS %2, Clientes.Nombre FROM CartasPorte INNER JOIN Clientes ON "
                           "CartasPorte.%1 = Clientes.ClienteId WHERE Clientes.Nombre IS NOT NULL AND Clientes.Nombre <> '' ORDER BY Nombre")
                .arg(columna, alias);
    return c;
}

// Lists producers to choose from, with the party decided much as in ResumenProductor. The tipo
// argument matters only with certificado, where 1 means without a deposit certificate and 2 with
// one.
Consulta ListaProductores(int tipo, bool certificado) {
    Consulta c;
    if (certificado) {
        c.sql = QStringLiteral("SELECT DISTINCT Clientes.ClienteId AS Clienteid, Clientes.Nombre FROM CartasPorte INNER JOIN Clientes ON "
                               "CartasPorte.ProductorId = Clientes.ClienteId WHERE CartasPorte.TipoCartaPorte IN (1, 2, 3, 4, 6)");
        if (tipo == 1) c.sql += QStringLiteral(" AND CartasPorte.CertificadoDepositoId IS NULL");
        if (tipo == 2) c.sql += QStringLiteral(" AND CartasPorte.CertificadoDepositoId IS NOT NULL");
        c.sql += QStringLiteral(" ORDER BY Nombre");
        return c;
    }
    // The inner SELECT picks the party and the outer one can then filter and remove duplicates on
    // the result. Account 99999 is replaced by C2, while account 1001 or a missing sender yields
    // Null and is dropped by the name test. For example, sender 99999 with a C2 of account 250
    // lists that C2.
    c.sql = QStringLiteral(
        "SELECT DISTINCT Clienteid, Nombre FROM (SELECT CASE WHEN Rem.NroCtaCte NOT IN (99999, 1001) THEN Rem.ClienteId "
        "WHEN Rem.NroCtaCte = 99999 THEN C2.ClienteId END AS Clienteid, CASE WHEN Rem.NroCtaCte NOT IN (99999, 1001) THEN Rem.Nombre "
        "WHEN Rem.NroCtaCte = 99999 THEN C2.Nombre END AS Nombre FROM CartasPorte LEFT JOIN Clientes Rem ON CartasPorte.RemitenteId = "
        "Rem.ClienteId LEFT JOIN Clientes C2 ON CartasPorte.CtaOrden1Id = C2.ClienteId WHERE CartasPorte.TipoCartaPorte IN (1, 2, 3, 4)) "
        "Productores WHERE Nombre IS NOT NULL AND Nombre <> '' ORDER BY Nombre");
    return c;
}

} // namespace ConsultaResumenCP
