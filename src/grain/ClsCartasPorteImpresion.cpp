// ClsCartasPorte: los impresos de la carta cargada: la carta misma en el diseño de su clase y de la
// instalación (GetCartaPorte), el tique de balanza o los romaneos de entrada y de salida
// (GetTiqueBalanza, 15) y el tique de pesaje de una balanza (GetTiquePesaje, 99).
//
// Los números que se dan al imprimir (ROE, ROS, NroForm, el tique de pesaje de la balanza) se toman
// y se graban en su propia transacción antes de armar el reporte: una falla del reporte deja los
// números dados. Ninguna pregunta espera con una transacción abierta.
//
// Opciones de la instalación (apagadas por omisión):
//   InstTransportistaAdelantos  la carta sale en el diseño 644, 3 copias
//   InstCodPostalProcedencia    "LBLCPP" = "C.Post." y el código postal del origen cuando el CUIT del
//                               destinatario es el valor de la opción (sin valor: siempre)
//   InstFechaEmisionDesglosada  el 618 lleva LBLDIA, LBLMES y LBLANO
//   InstRemitoUnaCopia          el 618 sale en 1 copia (si no, 2)
//   InstRemitoPlantaUnidad      el 618 lleva "planta" y "unidad" del movimiento de almacenamiento
//   InstCartaPorteCopiaUnica    el formato de planta (Mirvane) sale una sola vez en el 601
//   InstRomaneo                 el tique de balanza son los romaneos numerados
//   InstTiqueTresCopias         el tique de balanza sale en 3 copias
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

// IsNothing is tested first because the other checks need a recordset. The methods that print the
// loaded carta call this before reading rs_, since Valor needs a current row.
bool SinFilaImpresion(const Recordset& rs) { return rs.IsNothing() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof(); }
// Null, blank and text that is not a whole number all give 0. The numbering below relies on this:
// 0 means that the carta has no number yet.
qint64 EnteroImpresion(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() ? 0 : v.toLongLong(); }

// Joins Prefijo and Nro into one text column called `nombre`. The function runs against the source
// rows, so both columns must be in the query even when the result leaves them out.
basCartasPorte::ColumnaArmada NumeroImpresion(const QString& nombre) {
    return {nombre, Ado::adVarWChar, [](const Recordset& r) {
                return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
            }};
}

basCartasPorte::ColumnaArmada ConstanteImpresion(const QString& nombre, int tipo, const QVariant& v) {
    // The value is captured by copy, so the column outlives the caller's variable and gives the
    // same value in every row.
    return {nombre, tipo, [v](const Recordset&) { return v; }};
}

// Nombre de una parte vacío cuando su cuenta es 0 (sin intermediario).
QString ParteImpresion(const QString& alias, const QString& columna) {
    // A LEFT JOIN that finds no client gives a null account, which COALESCE turns into 0, so a
    // missing party and account 0 both print as empty text. The alias and the column go into the
    // SQL as they are, so they must be literals from the code.
    return QStringLiteral("CASE WHEN COALESCE(%1.NroCtaCte, 0) = 0 THEN '' ELSE %1.%2 END").arg(alias, columna);
}

// The joins are all LEFT, so a carta with no corredor, chofer or campo still gives its row. MIN in
// the RDF join picks one fiscal address, because a remitente with several would otherwise repeat
// the carta. When ChoferId is null or 0, the driver's name and CUIL come from the truck. Types 1
// and 5 add the establishment number to the destination street. The single parameter is
// CartaPorteId.
const QString CartaImpresion = QStringLiteral(
    "SELECT CartasPorte.*, ") + ParteImpresion(QStringLiteral("CO1"), QStringLiteral("Nombre")) + QStringLiteral(" AS CtaOrden1, ") +
    ParteImpresion(QStringLiteral("CO1"), QStringLiteral("CUIT")) + QStringLiteral(" AS CtaOrden1Cuit, CO1.NroCtaCte AS CtaOrden1Cta, ") +
    ParteImpresion(QStringLiteral("CO2"), QStringLiteral("Nombre")) + QStringLiteral(" AS CtaOrden2, ") +
    ParteImpresion(QStringLiteral("CO2"), QStringLiteral("CUIT")) + QStringLiteral(
    " AS CtaOrden2Cuit, Corr.Nombre AS Corredor, Corr.CUIT AS CorredorCuit, Ent.Nombre AS Entregador, Ent.CUIT AS EntregadorCuit, "
    "RCupo.Nombre AS ResCupo, Contr.Nombre AS ContratadoPor, Contr.CUIT AS cuitcontratado, Tr.Nombre AS Transportista, "
    "Tr.CUIT AS TransportistaCUIT, Dest.Nombre AS Destinatario, Dest.CUIT AS DestinatarioCUIT, Rem.Nombre AS RemNombre, "
    "Rem.CUIT AS REMITENTECUIT, Rem.Tel1 AS RemitenteTel, Rem.ONCCANroOperador, Tr.Calle AS TrCalle, Tr.Nro AS TrNro, "
    "Tr.Localidad AS TransportistaLocalidad, TrProv.Nombre AS TransportistaProvincia, TrIva.Nombre AS TransportistaIVA, "
    "DestIva.Nombre AS DestinatarioIVA, Cam.ChasisDominio, Cam.AcopladoDominio, "
    "CASE WHEN COALESCE(CartasPorte.ChoferId, 0) = 0 THEN Cam.ChoferNombre ELSE Chof.Nombre END AS ChoferNombre, "
    "CASE WHEN COALESCE(CartasPorte.ChoferId, 0) = 0 THEN Cam.CUIL ELSE Chof.CUIT END AS CUIL, "
    "Rem.Calle AS remcalle, Rem.Nro AS remnro, Rem.Localidad AS remlocalidad, "
    "Proc.CalleRuta AS ProcedenciaCalle, Proc.Nro AS ProcedenciaNro, Proc.CodPostal AS ProcedenciaCP, ProcLoc.Nombre AS ProcedenciaLocalidad, "
    "ProcPar.Nombre AS ProcedenciaPartido, ProcProv.Nombre AS ProcedenciaProvincia, "
    "DestC.Nombre AS DestinoLugar, DestC.cuit AS CUITDESTINO, DestC.Nro AS DestinoNro, DestLoc.Nombre AS DestinoLocalidad, "
    "DestPar.Nombre AS DestinoPartido, DestProv.Nombre AS DestinoProvincia, "
    "CASE WHEN CartasPorte.TipoCartaPorte IN (1, 5) THEN COALESCE(DestC.CalleRuta, '') || '   ESTABLECIMIENTO:' || "
    "COALESCE(DestC.NroEstablecimiento, '') ELSE DestC.CalleRuta END AS DestinoCalle, Contratos.NroContrato, "
    "TRIM(COALESCE(Esp.Nombre, '')) || '  ' || COALESCE(CartasPorte.Cosecha, '') AS Cereal, CartasPorte.Tipo AS ONCCATipo, "
    "DDF.CalleRuta AS DdfCalle, DDF.Nro AS DdfNro, RDF.CalleRuta AS RdfCalle, RDF.Nro AS RdfNro, RdfLoc.Nombre AS locrem, "
    "RdfProv.Nombre AS provrem, DdfLoc.Nombre AS dloc, DdfProv.Nombre AS dprov, Prod.Nombre AS Productor, Prod.CUIT AS cuitprod, "
    "Prov.Nombre AS Proveedor "
    "FROM CartasPorte LEFT JOIN Clientes CO1 ON CartasPorte.CtaOrden1Id = CO1.ClienteId "
    "LEFT JOIN Clientes CO2 ON CartasPorte.CtaOrden2Id = CO2.ClienteId LEFT JOIN Clientes Corr ON CartasPorte.CorredorId = Corr.ClienteId "
    "LEFT JOIN Clientes Ent ON CartasPorte.EntregadorId = Ent.ClienteId LEFT JOIN Clientes Contr ON CartasPorte.ContratadoPorID = Contr.ClienteId "
    "LEFT JOIN Clientes Dest ON CartasPorte.DestinatarioId = Dest.ClienteId LEFT JOIN Clientes Tr ON CartasPorte.TransportistaId = Tr.ClienteId "
    "LEFT JOIN Clientes RCupo ON CartasPorte.RespCupoId = RCupo.ClienteId LEFT JOIN Clientes Chof ON CartasPorte.ChoferId = Chof.ClienteId "
    "LEFT JOIN Clientes Rem ON CartasPorte.RemitenteId = Rem.ClienteId LEFT JOIN Clientes Prod ON CartasPorte.ProductorId = Prod.ClienteId "
    "LEFT JOIN Clientes Prov ON CartasPorte.ProveedorId = Prov.ClienteId "
    "LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
    "LEFT JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
    "LEFT JOIN AFIPResponsables TrIva ON Tr.AFIPResponsableId = TrIva.AFIPResponsableId "
    "LEFT JOIN AFIPResponsables DestIva ON Dest.AFIPResponsableId = DestIva.AFIPResponsableId "
    "LEFT JOIN AFIPProvincias TrProv ON Tr.AFIPProvinciaId = TrProv.AFIPProvinciaId "
    "LEFT JOIN ClientesCampos Proc ON CartasPorte.ProcedCampoId = Proc.ClienteCampoId "
    "LEFT JOIN ONCCALocalidades ProcLoc ON Proc.ONCCALocalidadId = ProcLoc.ONCCALocalidadId "
    "LEFT JOIN ONCCAPartidos ProcPar ON ProcLoc.ONCCAPartidoId = ProcPar.ONCCAPartidoId "
    "LEFT JOIN ONCCAProvincias ProcProv ON ProcLoc.ONCCAProvinciaId = ProcProv.ONCCAProvinciaId "
    "LEFT JOIN ClientesCampos DestC ON CartasPorte.DestCampoId = DestC.ClienteCampoId "
    "LEFT JOIN ONCCALocalidades DestLoc ON DestC.ONCCALocalidadId = DestLoc.ONCCALocalidadId "
    "LEFT JOIN ONCCAPartidos DestPar ON DestLoc.ONCCAPartidoId = DestPar.ONCCAPartidoId "
    "LEFT JOIN ONCCAProvincias DestProv ON DestLoc.ONCCAProvinciaId = DestProv.ONCCAProvinciaId "
    "LEFT JOIN ClientesCamiones Cam ON CartasPorte.ClienteCamionId = Cam.ClienteCamionId "
    "LEFT JOIN ClientesCampos DDF ON CartasPorte.DestDomFiscalId = DDF.ClienteCampoId "
    "LEFT JOIN ONCCALocalidades DdfLoc ON DDF.ONCCALocalidadId = DdfLoc.ONCCALocalidadId "
    "LEFT JOIN ONCCAProvincias DdfProv ON DdfLoc.ONCCAProvinciaId = DdfProv.ONCCAProvinciaId "
    "LEFT JOIN ClientesCampos RDF ON RDF.ClienteCampoId = (SELECT MIN(f.ClienteCampoId) FROM ClientesCampos f "
    "WHERE f.ClienteId = CartasPorte.RemitenteId AND f.EsDomicilioFiscal <> 0) "
    "LEFT JOIN ONCCALocalidades RdfLoc ON RDF.ONCCALocalidadId = RdfLoc.ONCCALocalidadId "
    "LEFT JOIN ONCCAProvincias RdfProv ON RdfLoc.ONCCAProvinciaId = RdfProv.ONCCAProvinciaId "
    "WHERE CartasPorte.CartaPorteId = ?");

// Calle y número, sin el número cuando está vacío o es 0.
basCartasPorte::ColumnaArmada DomicilioImpresion(const QString& nombre, const QString& calle, const QString& nro) {
    // The number is read with EnteroImpresion, so a text such as "S/N" counts as 0 and is left
    // out: "Belgrano" with 450 gives "Belgrano 450", and with "S/N" just "Belgrano".
    return {nombre, Ado::adVarWChar, [calle, nro](const Recordset& r) {
                const QString c = r.Valor(calle).toString().trimmed();
                const qint64 n = EnteroImpresion(r.Valor(nro));
                return QVariant(n == 0 ? c : c + QLatin1Char(' ') + QString::number(n));
            }};
}

// Reads the column named `nombre` plus "Leido", which must have been added in an earlier pass. For
// PesoNetoCarga it reads PesoNetoCargaLeido: -120 becomes 0 and 28500 stays as it is.
basCartasPorte::ColumnaArmada NoNegativoImpresion(const QString& nombre) {
    const QString leido = nombre + QStringLiteral("Leido");
    return {nombre, Ado::adNumeric, [leido](const Recordset& r) {
                const QVariant v = r.Valor(leido);
                // Returned before the conversion so that a weight not yet entered stays null
                // instead of turning into 0.
                if (v.isNull()) return v;
                const Importe i = Importe::Desde(v);
                return QVariant::fromValue(i < Importe() ? Importe() : i);
            }};
}

// Las filas de la carta con las columnas que arma el programa.
Recordset FilaCartaImpresion(qint64 id) {
    // Reads the carta from the database by its id, so the printout shows what is saved and not
    // what may be pending in the caller's recordset. With an unknown id the query gives no rows.
    Recordset leida = GetRs(CartaImpresion, {id});
    // Los pesos netos de la carta pasan por el nombre "Leido" para volver sin negativos.
    leida = basCartasPorte::ConColumnasArmadas(
        leida, {},
        {{QStringLiteral("PesoNetoCargaLeido"), Ado::adNumeric, [](const Recordset& r) { return r.Valor(QStringLiteral("PesoNetoCarga")); }},
         {QStringLiteral("PesoNetoDescargaLeido"), Ado::adNumeric,
          [](const Recordset& r) { return r.Valor(QStringLiteral("PesoNetoDescarga")); }}});
    // This second pass has to follow the one above: the new PesoNetoCarga and PesoNetoDescarga
    // take the names of the read ones, so their source must already exist under another name. The
    // list names the raw columns and the Leido copies, which the built columns replace.
    return basCartasPorte::ConColumnasArmadas(
        leida,
        {QStringLiteral("PesoNetoCarga"), QStringLiteral("PesoNetoDescarga"), QStringLiteral("TrCalle"), QStringLiteral("TrNro"),
         QStringLiteral("DdfCalle"), QStringLiteral("DdfNro"), QStringLiteral("RdfCalle"), QStringLiteral("RdfNro"),
         QStringLiteral("PesoNetoCargaLeido"), QStringLiteral("PesoNetoDescargaLeido")},
        {NoNegativoImpresion(QStringLiteral("PesoNetoCarga")), NoNegativoImpresion(QStringLiteral("PesoNetoDescarga")),
         NumeroImpresion(QStringLiteral("cartaportenro")),
         DomicilioImpresion(QStringLiteral("TransportistaDomicilio"), QStringLiteral("TrCalle"), QStringLiteral("TrNro")),
         DomicilioImpresion(QStringLiteral("DomicilioFiscalDest"), QStringLiteral("DdfCalle"), QStringLiteral("DdfNro")),
         DomicilioImpresion(QStringLiteral("domremitente"), QStringLiteral("RdfCalle"), QStringLiteral("RdfNro"))});
}

// El número de establecimiento de la planta de la carta (vacío si no tiene).
QString EstablecimientoImpresion(qint64 id) {
    // PlantaId points to a row of ClientesCampos. The INNER JOIN gives no row when the carta has
    // no planta.
    Recordset r = GetRs(QStringLiteral("SELECT ClientesCampos.NroEstablecimiento FROM CartasPorte INNER JOIN ClientesCampos ON "
                                       "CartasPorte.PlantaId = ClientesCampos.ClienteCampoId WHERE CartasPorte.CartaPorteId = ?"),
                        {id});
    // No row and a null establishment number both end as an empty string, so callers need no
    // separate check.
    return r.RecordCount() == 0 ? QString() : r.Valor(0).toString().trimmed();
}

// Leaves just the digits, so that a CUIT compares equal with or without separators:
// "30-00000000-7" and "30000000007" give the same text.
QString DigitosImpresion(const QString& s) {
    QString d;
    for (const QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

// Las copias de la carta en el diseño `diseno` (todas menos la del transportista, y esa) con los campos
// que ya trae `srv` (el código postal del origen), y las dos declaraciones juradas del 680, cada una
// con su propio servidor de reportes.
void SecuenciaCartaImpresion(clsReportServer& srv, const Recordset& filas, int diseno, const QString& planta, bool conCarta) {
    // When `conCarta` is false the carta itself is skipped, with its two messages, and just the
    // declarations are printed.
    if (conCarta) {
        // Each message comes before its ShowReportRS because it asks for the paper that the next
        // print will use; swapping them would print on the wrong form.
        Dialogos::Mensaje(QStringLiteral("Ingrese todas las copias menos la del transportista"));
        srv.AgregarDatosReporte(QStringLiteral("PLANTA"), planta);
        srv.ShowReportRS(diseno, filas, true, 3);
        // Added after the first print, so the three copies go out without "alta" and the
        // transportista's copy has it. PLANTA was given once and serves both prints, four copies
        // in all.
        srv.AgregarDatosReporte(QStringLiteral("alta"), 1);
        Dialogos::Mensaje(QStringLiteral("Ingrese la copia para el transportista"));
        srv.ShowReportRS(diseno, filas, true, 1);
    }
    {
        // A new server keeps "alta" and the postal code given to `srv` out of the declaration. The
        // braces end its life before the second server of the same name is created.
        clsReportServer declaracion;
        declaracion.AgregarDatosReporte(QStringLiteral("PLANTA"), planta);
        declaracion.ShowReportRS(680, filas, true, 1);
    }
    Dialogos::Mensaje(QStringLiteral("Si el camión pasa por la provincia de Santa Fe, imprima la declaración jurada siguiente"),
                      Dialogos::Informacion);
    clsReportServer declaracion;
    // The second declaration uses the same design and rows as the first; it differs in carrying
    // "alta" and in not being given PLANTA.
    declaracion.AgregarDatosReporte(QStringLiteral("alta"), 1);
    declaracion.ShowReportRS(680, filas, true, 1);
}

} // namespace

// Picks the design in a fixed order, and the first match wins: the 644 option, then the remitos by
// type, then the planta format, the other format and finally the 601. The order matters because
// most branches return at once. It reads rs_ just for the id and does not change it; no numbers
// are given here.
void ClsCartasPorte::GetCartaPorte(bool blnmatrizPunto, bool vistaprevia, bool Mirvane, bool Otroformato) {
    try {
        if (SinFilaImpresion(rs_)) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
        // The first column of rs_ is taken as CartaPorteId, so whatever loads the carta must keep
        // it in first place.
        const qint64 id = rs_.Valor(0).toLongLong();
        Recordset filas = FilaCartaImpresion(id);
        // A carta that is no longer in the database ends the call with no message and no report.
        if (filas.RecordCount() == 0) return;
        filas.MoveFirst();
        // A null type reads as 0 and so follows the path of the carta de porte proper.
        const int tipo = int(EnteroImpresion(filas.Valor(QStringLiteral("TipoCartaPorte"))));

        // One server serves the branches below, so the postal code label set here reaches
        // whichever design is chosen. The 680 does not get it, as it has servers of its own.
        clsReportServer srv;
        if (Opcion(QStringLiteral("InstCodPostalProcedencia"))) {
            const QString cuit = DigitosImpresion(ValorOpcion(QStringLiteral("InstCodPostalProcedencia")));
            // Both sides are compared by digits alone. An option value without any digit counts as
            // empty, and the label is then added for every destinatario.
            if (cuit.isEmpty() || cuit == DigitosImpresion(filas.Valor(QStringLiteral("DestinatarioCUIT")).toString()))
                srv.AgregarDatosReporte(QStringLiteral("LBLCPP"),
                                        QStringLiteral("C.Post.") + filas.Valor(QStringLiteral("ProcedenciaCP")).toString().trimmed());
        }
        // Stands before the test of the type, so with this option a remito also goes out in the
        // 644, with no messages and no declarations.
        if (Opcion(QStringLiteral("InstTransportistaAdelantos"))) {
            srv.ShowReportRS(644, filas, true, 3);
            return;
        }
        // Types above 7 are handled here as remitos, except FueraDeLibros, which carries on below
        // and prints like a carta de porte.
        if (tipo > 7 && tipo != basCartasPorte::FueraDeLibros) {
            // Depends on the numeric order of the type constants: whatever is above RemitoEntrada
            // uses the 618. Just RemitoXSalida is titled SALIDA, so a new type with a higher
            // number would come out as ENTRADA.
            if (tipo > basCartasPorte::RemitoEntrada) {
                const QString titulo = tipo == basCartasPorte::RemitoXSalida ? QStringLiteral("SALIDA") : QStringLiteral("ENTRADA");
                srv.AgregarDatosReporte(QStringLiteral("LBLTIPO_618"), titulo);
                srv.AgregarDatosReporte(QStringLiteral("LBLTIPO_6188"), titulo);
                if (Opcion(QStringLiteral("InstFechaEmisionDesglosada"))) {
                    // Day and month go without a leading zero: 5 March 2024 gives "5", "3" and
                    // "2024".
                    const QDate f = filas.Valor(QStringLiteral("FEmision")).toDateTime().date();
                    srv.AgregarDatosReporte(QStringLiteral("LBLDIA"), QString::number(f.day()));
                    srv.AgregarDatosReporte(QStringLiteral("LBLMES"), QString::number(f.month()));
                    srv.AgregarDatosReporte(QStringLiteral("LBLANO"), QString::number(f.year()));
                }
                if (Opcion(QStringLiteral("InstRemitoPlantaUnidad"))) {
                    Recordset pu = GetRs(QStringLiteral("SELECT Plantas.Nombre AS planta, UnidadesAlmacenamiento.Nombre AS unidad FROM CartasPorte "
                                                        "INNER JOIN UAMovimientos ON CartasPorte.CartaPorteId = UAMovimientos.CartaPorteId "
                                                        "INNER JOIN UnidadesAlmacenamiento ON UAMovimientos.UnidadAlmacenamientoId = "
                                                        "UnidadesAlmacenamiento.UnidadAlmacenamientoId INNER JOIN Plantas ON "
                                                        "UnidadesAlmacenamiento.PlantaId = Plantas.PlantaId WHERE CartasPorte.CartaPorteId = ?"),
                                         {id});
                    // The INNER JOINs give no row when the remito has no storage movement; it is
                    // then printed without the two fields. With several movements, the first row
                    // is the one used.
                    if (pu.RecordCount() > 0) {
                        pu.MoveFirst();
                        srv.AgregarDatosReporte(QStringLiteral("planta"), pu.Valor(0).toString());
                        srv.AgregarDatosReporte(QStringLiteral("unidad"), pu.Valor(1).toString());
                    }
                }
                srv.ShowReportRS(618, filas, true, Opcion(QStringLiteral("InstRemitoUnaCopia")) ? 1 : 2);
                return;
            }
            // What gets here is RemitoSalida, in design 5, or another type from 8 up to
            // RemitoEntrada, in the 641. Both print three copies.
            srv.ShowReportRS(tipo == basCartasPorte::RemitoSalida ? 5 : 641, filas, true, 3);
            return;
        }
        // La carta de porte propiamente dicha: el formato de planta gana sobre el otro formato. La
        // declaración jurada (680) lleva siempre el establecimiento de la planta.
        const QString planta = EstablecimientoImpresion(id);
        if (Mirvane) {
            // The single copy replaces the whole sequence: there are no messages, no separate copy
            // for the transportista and no 680.
            if (Opcion(QStringLiteral("InstCartaPorteCopiaUnica"))) {
                srv.AgregarDatosReporte(QStringLiteral("PLANTA"), planta);
                srv.ShowReportRS(601, filas, true, 1);
                return;
            }
            SecuenciaCartaImpresion(srv, filas, 627, planta, true);
        } else if (Otroformato) {
            SecuenciaCartaImpresion(srv, filas, 638, planta, true);
        } else {
            // blnmatrizPunto and vistaprevia count in this branch alone. With both false the carta
            // is not printed and just the two 680 declarations come out, which allows printing
            // them on their own.
            SecuenciaCartaImpresion(srv, filas, 601, planta, blnmatrizPunto || vistaprevia);
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetCartaPorte"))
}

namespace {

// Las columnas del tique de balanza (los pesos de la carga con `salida`).
QString ColumnasTiqueImpresion(bool salida, bool romaneo) {
    // Completes the names of the weight columns read: PesoBrutoCarga with `salida`,
    // PesoBrutoDescarga without it. The names given to the report end in Descarga in both cases,
    // so one design serves for entries and exits.
    const QString p = salida ? QStringLiteral("Carga") : QStringLiteral("Descarga");
    // arg replaces every %1 in the text, so one call fills the three weights. When the remitente's
    // account is 99999, the name and CUIT shown are those of CtaOrden1. Otherwise, account 1200
    // with the name Campo Sur gives "1200     Campo Sur".
    QString sql = QStringLiteral(
        "SELECT CASE WHEN Rem.NroCtaCte = 99999 THEN CAST(CO1.NroCtaCte AS VARCHAR(20)) || '     ' || COALESCE(CO1.Nombre, '') "
        "ELSE CAST(Rem.NroCtaCte AS VARCHAR(20)) || '     ' || COALESCE(Rem.Nombre, '') END AS Remitente, "
        "CASE WHEN Rem.NroCtaCte = 99999 THEN CO1.CUIT ELSE Rem.CUIT END AS RemitenteCUIT, Tr.Nombre AS Transportista, "
        "Tr.CUIT AS TransportistaCUIT, Cam.ChasisDominio, Cam.AcopladoDominio, "
        "COALESCE(CartasPorte.PesoBruto%1, 0) AS PesoBrutoDescarga, COALESCE(CartasPorte.PesoTara%1, 0) AS PesoTaraDescarga, "
        "COALESCE(CartasPorte.PesoNeto%1, 0) AS PesoNetoDescarga, ").arg(p);
    // These columns keep their own name as alias, and a null becomes 0. Each piece ends in a
    // comma, so more columns must follow the loop.
    for (const char* c : {"Humedadpje", "Humedadcoef", "Humedadkg", "Zarandeopje", "Zarandeokg", "danadospje", "danadoskg", "extranospje",
                          "extranoskg", "VolatilPje", "Volatilkg"})
        sql += QStringLiteral("COALESCE(CartasPorte.%1, 0) AS %1, ").arg(QLatin1String(c));
    sql += QStringLiteral("COALESCE(CartasPorte.OtrasPje, 0) AS OtrosPje, COALESCE(CartasPorte.OtrasKg, 0) AS Otroskg, "
                          "COALESCE(CartasPorte.Kgnetosaplic, 0) AS Kgnetosaplic, COALESCE(CartasPorte.Exportada, 0) AS GranosVerdes, "
                          "CartasPorte.FSalidaDiferida AS PJEGRANOSVERDES, Esp.Nombre AS Especie, CartasPorte.Prefijo, CartasPorte.Nro, "
                          "CartasPorte.Observaciones, Cam.ChoferNombre AS Chofer, Campo.Nombre AS campo, COALESCE(Campo.KmaPlanta, 0) AS KMaPlanta, "
                          "CartasPorte.FDescarga, CartasPorte.hDescarga");
    // The romaneo does not select FTique or NroTique because GetTiqueBalanza adds columns with
    // those names and its own values; selecting them here would give each name twice.
    if (romaneo) sql += QStringLiteral(", Pla.Nombre AS Planta, CartasPorte.ONCCAEspecieId AS OnccaEspecieId");
    else sql += QStringLiteral(", CartasPorte.FTique, CartasPorte.NroTique");
    // Contratos is an INNER JOIN, so a carta without a contract gives no row and cannot be printed
    // as a tique. The species is the contract's too. The text ends without a WHERE: the caller
    // adds it, starting with a space.
    sql += QStringLiteral(
        " FROM CartasPorte INNER JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
        "LEFT JOIN ONCCAEspecies Esp ON Contratos.ONCCAEspecieId = Esp.ONCCAEspecieId "
        "LEFT JOIN Clientes Rem ON CartasPorte.RemitenteId = Rem.ClienteId LEFT JOIN Clientes CO1 ON CartasPorte.CtaOrden1Id = CO1.ClienteId "
        "LEFT JOIN Clientes Tr ON CartasPorte.TransportistaId = Tr.ClienteId "
        "LEFT JOIN ClientesCamiones Cam ON CartasPorte.ClienteCamionId = Cam.ClienteCamionId "
        "LEFT JOIN ClientesCampos Campo ON CartasPorte.ProcedCampoId = Campo.ClienteCampoId "
        "LEFT JOIN ClientesCampos Pla ON CartasPorte.PlantaId = Pla.ClienteCampoId");
    return sql;
}

// Toma el mayor valor + 1 de cada columna (las que tienen 0 en `actuales`) y lo graba en la carta,
// todo en una transacción propia. Devuelve los valores que quedaron.
QList<qint64> NumerarTiqueImpresion(qint64 id, const QStringList& columnas, QList<qint64> actuales) {
    // One transaction covers all the columns, so the number of the romaneo and that of its form
    // are saved together. `actuales` must hold one value for each column, in the same order.
    basConexiones::Transaccion t;
    for (int i = 0; i < columnas.size(); ++i) {
        // A number already given is neither looked up nor written again, so a reprint repeats it.
        // With {0, 0} and maximums of 41 and 300 the result is {42, 301}; calling again with {42,
        // 301} changes nothing.
        if (actuales[i] != 0) continue;
        // The maximum is taken over the whole table, not just this carta. The column name becomes
        // part of the SQL, so it must come from a literal in the code.
        Recordset m = basConexiones::GetRsT(QStringLiteral("SELECT MAX(%1) FROM CartasPorte").arg(columnas[i]));
        // MAX gives null when there is no value yet; it reads as 0 and the first number is 1.
        actuales[i] = (m.RecordCount() == 0 ? 0 : EnteroImpresion(m.Valor(0))) + 1;
        basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET %1 = ? WHERE CartaPorteId = ?").arg(columnas[i]), {actuales[i], id});
    }
    t.Commit();
    return actuales;
}

} // namespace

// Works in two ways. Without InstRomaneo it looks up the cartas by tique number, ignores rs_ and
// saves nothing. With it, it needs a loaded carta, numbers it through NumerarTiqueImpresion,
// copies the numbers into rs_ and then prints. It returns false when there are no rows, otherwise
// what ShowReportRS answers.
bool ClsCartasPorte::GetTiqueBalanza(qint64 lngNroVale, bool blnEntradas, bool blnSalidas) {
    try {
        // 0 stands for "option off" and lets each way keep its own default: 1 copy for the plain
        // tique, 2 for the romaneo. With the option on, both print 3.
        const int copiasTres = Opcion(QStringLiteral("InstTiqueTresCopias")) ? 3 : 0;
        if (!Opcion(QStringLiteral("InstRomaneo"))) {
            // Several cartas can share a tique, and all of them go into the same report in order
            // of id. In this branch blnSalidas decides which weights are shown and blnEntradas has
            // no effect.
            Recordset filas = basCartasPorte::ConColumnasArmadas(
                GetRs(ColumnasTiqueImpresion(blnSalidas, false) + QStringLiteral(" WHERE CartasPorte.NroTique = ? ORDER BY CartasPorte.CartaPorteId"),
                      {lngNroVale}),
                {QStringLiteral("Prefijo"), QStringLiteral("Nro")}, {NumeroImpresion(QStringLiteral("nrocartaporte"))});
            if (filas.RecordCount() == 0) {
                Dialogos::Mensaje(QStringLiteral("Nro de Tique no encontrado"), Dialogos::Informacion);
                return false;
            }
            return clsReportServer().ShowReportRS(15, filas, true, copiasTres ? copiasTres : 1);
        }
        // Checked here and not at the start because the plain tique does not need a loaded carta.
        if (SinFilaImpresion(rs_)) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
        const qint64 id = rs_.Valor(0).toLongLong();
        QString titulo;
        // These values are for the common tique; a romaneo replaces `tique` with its ROE or ROS
        // further down.
        qint64 tique = lngNroVale;
        qint64 form = 0;
        // A romaneo carries the carta's issue date; the common tique replaces it below with the
        // current day.
        QVariant fecha = rs_.Valor(QStringLiteral("FEmision"));
        if (blnEntradas || blnSalidas) {
            // With both flags on, the entry wins. The column, the title and the weights chosen for
            // the query all follow this same rule, so change them together.
            const QString col = blnEntradas ? QStringLiteral("ROE") : QStringLiteral("ROS");
            // A carta without a romaneo number passes 0 for NroForm as well, so it gets a new form
            // even if it had one from a common tique. With ROE 0 and NroForm 300, and maximums of
            // 41 and 350, it ends with 42 and 351. With ROE 42 and NroForm 351 it keeps both.
            const QList<qint64> n = NumerarTiqueImpresion(id, {col, QStringLiteral("NroForm")},
                                                          {EnteroImpresion(rs_.Valor(col)),
                                                           EnteroImpresion(rs_.Valor(col)) == 0 ? 0 : EnteroImpresion(rs_.Valor(QStringLiteral("NroForm")))});
            // The database already has the numbers; rs_ is brought up to date so that printing the
            // same loaded carta again finds them and does not take new ones.
            rs_.Fields(col).SetValue(n[0]);
            rs_.Fields(QStringLiteral("NroForm")).SetValue(n[1]);
            tique = n[0];
            form = n[1];
            titulo = blnEntradas ? QStringLiteral("ROMANEO DE ENTRADA") : QStringLiteral("ROMANEO DE SALIDA");
        } else {
            // El tique de balanza común renueva su formulario en cada impresión.
            form = NumerarTiqueImpresion(id, {QStringLiteral("NroForm")}, {0})[0];
            rs_.Fields(QStringLiteral("NroForm")).SetValue(form);
            // Midnight is used so that the tique carries the day without the time.
            fecha = QDateTime(Entorno::Ahora().date(), QTime(0, 0));
            titulo = QStringLiteral("TIQUE BALANZA");
        }
        // With a tique number the report takes every carta that carries it; with 0 it takes just
        // the loaded one. The numbering above applies to the loaded carta in both cases.
        const QString donde = lngNroVale != 0 ? QStringLiteral(" WHERE CartasPorte.NroTique = ?") : QStringLiteral(" WHERE CartasPorte.CartaPorteId = ?");
        // The date, the tique and the form are constants, so all the rows of the report show the
        // same ones, whatever each carta has saved.
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            GetRs(ColumnasTiqueImpresion(blnSalidas && !blnEntradas, true) + donde + QStringLiteral(" ORDER BY CartasPorte.CartaPorteId"),
                  {lngNroVale != 0 ? lngNroVale : id}),
            {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
            {NumeroImpresion(QStringLiteral("nrocartaporte")), ConstanteImpresion(QStringLiteral("FTique"), Ado::adDBTimeStamp, fecha),
             ConstanteImpresion(QStringLiteral("NroTique"), Ado::adInteger, tique), ConstanteImpresion(QStringLiteral("NroForm"), Ado::adInteger, form)});
        // Unlike the plain tique, this gives no message. The numbers are already saved at this
        // point and stay with the carta.
        if (filas.RecordCount() == 0) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lbltipo"), titulo);
        return srv.ShowReportRS(15, filas, true, copiasTres ? copiasTres : 2);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetTiqueBalanza"))
}

// `lngNro` is the CartaPorteId, not a tique number, and rs_ is not used. A carta with no weighing
// tique gets one. If it already has one, the user chooses between annulling it and taking a new
// number, or printing again what is saved.
bool ClsCartasPorte::GetTiquePesaje(qint64 lngNro, int balanzaid) {
    try {
        Recordset previos = GetRs(QStringLiteral("SELECT Nro FROM CartasPortePesaje WHERE CartaPorteId = ?"), {lngNro});
        // Starts true for a carta with no tique. Otherwise the answer decides: yes annuls and
        // numbers, and any other answer goes straight to the report with the existing tique.
        bool numerar = previos.RecordCount() == 0;
        bool anular = false;
        if (!numerar) {
            // La pregunta antes de abrir la transacción.
            anular = Dialogos::Mensaje(QStringLiteral("La carta de porte seleccionada ya posee un tique balanza impreso. Anula tique existente?"),
                                       Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi;
            numerar = anular;
        }
        if (numerar) {
            // Annulling, finding the next number and inserting share one transaction, so the carta
            // does not lose its old tique without getting the new one.
            basConexiones::Transaccion t;
            // The annulled row is kept with CartaPorteId 0 instead of being deleted, so its number
            // still counts in MAX and is not given again: if 57 was the balanza's last, the new
            // tique is 58. This reaches all the carta's tiques, whichever balanza they came from.
            if (anular) basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPortePesaje SET CartaPorteId = 0 WHERE CartaPorteId = ?"), {lngNro});
            // Each balanza has its own series: with 57 as the last of balanza 1 and 12 as the last
            // of balanza 2, the next ones are 58 and 13. A balanza with no tiques starts at 1.
            Recordset m = basConexiones::GetRsT(QStringLiteral("SELECT MAX(Nro) FROM CartasPortePesaje WHERE balanzaid = ?"), {balanzaid});
            const qint64 nro = (m.RecordCount() == 0 ? 0 : EnteroImpresion(m.Valor(0))) + 1;
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO CartasPortePesaje (Fecha, CartaPorteId, balanzaid, Nro) VALUES (?, ?, ?, ?)"),
                                    {QDateTime(Entorno::Ahora().date(), QTime(0, 0)), lngNro, balanzaid, nro});
            t.Commit();
        }
        // Type 5 shows the weights of the load and the other types those of the unloading, under
        // the same Descarga names. The join with CartasPortePesaje gives one row per tique of the
        // carta, with no filter by balanza, and a carta with a null Nro prints the annulled text
        // in place of the remitente.
        const QString sql = QStringLiteral(
            "SELECT P.Fecha, P.balanzaid, P.Nro AS NroPesaje, CASE WHEN CartasPorte.Nro IS NULL THEN 'COMPROBATE ANULADO' ELSE Rem.Nombre END "
            "AS Remitente, Rem.CUIT AS RemitenteCUIT, Tr.Nombre AS Transportista, Tr.CUIT AS TransportistaCUIT, Cam.ChasisDominio, "
            "Cam.AcopladoDominio, Dest.Nombre AS Destinatario, Dest.CUIT AS DestinatarioCUIT, "
            "CASE WHEN CartasPorte.TipoCartaPorte = 5 THEN COALESCE(CartasPorte.PesoBrutoCarga, 0) ELSE COALESCE(CartasPorte.PesoBrutoDescarga, 0) END AS PesoBrutoDescarga, "
            "CASE WHEN CartasPorte.TipoCartaPorte = 5 THEN COALESCE(CartasPorte.PesoTaraCarga, 0) ELSE COALESCE(CartasPorte.PesoTaraDescarga, 0) END AS PesoTaraDescarga, "
            "CASE WHEN CartasPorte.TipoCartaPorte = 5 THEN COALESCE(CartasPorte.PesoNetoCarga, 0) ELSE COALESCE(CartasPorte.PesoNetoDescarga, 0) END AS PesoNetoDescarga, "
            "Esp.Nombre AS Especie, CartasPorte.Prefijo, CartasPorte.Nro, Cam.ChoferNombre AS Chofer "
            "FROM CartasPorte INNER JOIN CartasPortePesaje P ON CartasPorte.CartaPorteId = P.CartaPorteId "
            "LEFT JOIN Clientes Rem ON CartasPorte.RemitenteId = Rem.ClienteId LEFT JOIN Clientes Tr ON CartasPorte.TransportistaId = Tr.ClienteId "
            "LEFT JOIN Clientes Dest ON CartasPorte.DestinatarioId = Dest.ClienteId "
            "LEFT JOIN ClientesCamiones Cam ON CartasPorte.ClienteCamionId = Cam.ClienteCamionId "
            "LEFT JOIN ONCCAEspecies Esp ON CartasPorte.ONCCAEspecieId = Esp.ONCCAEspecieId "
            "WHERE CartasPorte.CartaPorteId = ? ORDER BY P.Fecha, P.balanzaid, P.Nro");
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            GetRs(sql, {lngNro}), {QStringLiteral("balanzaid"), QStringLiteral("NroPesaje")},
            {{QStringLiteral("NROTIQUE"), Ado::adVarWChar, [](const Recordset& r) {
                  // Pads the balanza to 4 digits and the number to 8: balanza 3 with tique 125
                  // gives "0003-00000125". Longer numbers are not cut.
                  return QVariant(QStringLiteral("%1-%2")
                                      .arg(EnteroImpresion(r.Valor(QStringLiteral("balanzaid"))), 4, 10, QLatin1Char('0'))
                                      .arg(EnteroImpresion(r.Valor(QStringLiteral("NroPesaje"))), 8, 10, QLatin1Char('0')));
              }}});
        filas = basCartasPorte::ConColumnasArmadas(filas, {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
                                                   {NumeroImpresion(QStringLiteral("nrocartaporte"))});
        // No rows means that `lngNro` matches no carta, since the INNER JOIN needs both sides. The
        // caller gets false and no message is shown.
        if (filas.RecordCount() == 0) return false;
        return clsReportServer().ShowReportRS(99, filas, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetTiquePesaje"))
}
