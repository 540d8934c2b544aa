// ClsCartasPorte: los vales de acarreo que la tesorería paga a un transportista (la lista de la ficha
// de transportes y su impresión, reporte 110) y los camiones con su chofer.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"
#include "core/base/Entorno.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QPalette>

using basConexiones::GetRs;

namespace {

// The condition CartaPorteId <> 0 also gives the text a WHERE, so that LeerVales can add each
// filter with AND. Every join is a left one, so a card lacking its truck, transporter, species or
// origin is still listed, with those columns null.
const QString ValesCP = QStringLiteral(
    "SELECT CartasPorte.CartaPorteId AS cartaporteid, Clientes.Nombre AS Transportista, CartasPorte.Prefijo, CartasPorte.Nro, "
    "CartasPorte.FEmision, ClientesCamiones.ChasisDominio, CartasPorte.NroVale, ONCCAProvincias.Nombre AS Procedencia, "
    "CartasPorte.PesoNetoDescarga AS kilos, ONCCAEspecies.Nombre AS Cereal, CartasPorte.Tarifa AS tarifa, "
    "CartasPorte.ImporteVale, CartasPorte.CPAsociadaId AS FletePago FROM CartasPorte "
    "LEFT JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId "
    "LEFT JOIN Clientes ON CartasPorte.TransportistaId = Clientes.ClienteId "
    "LEFT JOIN ONCCAEspecies ON CartasPorte.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
    "LEFT JOIN ClientesCampos proce ON CartasPorte.ProcedCampoId = proce.ClienteCampoId "
    "LEFT JOIN ONCCALocalidades pol ON proce.ONCCALocalidadId = pol.ONCCALocalidadId "
    "LEFT JOIN ONCCAProvincias ON pol.ONCCAProvinciaId = ONCCAProvincias.ONCCAProvinciaId "
    "WHERE CartasPorte.CartaPorteId <> 0");

// Midnight of the day. Used with an excluded upper end, as in LeerVales, it makes 31 March at
// 18:30 fall inside a period that ends on 31 March.
QVariant DiaCP(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// Reads the vouchers for both the list and the printout. The flag provincia changes the date that
// is filtered: the payment date of the voucher instead of the issue date of the card, which leaves
// out cards with no payment date. A zero cliente, cereal or chofer does not filter. Values are
// added in the order of their question marks.
Recordset ClsCartasPorte::LeerVales(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 chofer, int estado,
                                    bool provincia, bool paraImprimir) {
    // El período en días enteros: de la primera hora de `desde` a antes del día siguiente a `hasta`.
    QString sql = ValesCP + (provincia ? QStringLiteral(" AND CartasPorte.FPagoVale >= ? AND CartasPorte.FPagoVale < ?")
                                       : QStringLiteral(" AND CartasPorte.FEmision >= ? AND CartasPorte.FEmision < ?"));
    basConexiones::Valores valores{DiaCP(desde), DiaCP(hasta.addDays(1))};
    if (cliente != 0) {
        sql += QStringLiteral(" AND CartasPorte.TransportistaId = ?");
        valores << cliente;
    }
    if (cereal != 0) {
        sql += QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?");
        valores << cereal;
    }
    if (chofer != 0) {
        sql += QStringLiteral(" AND CartasPorte.ClienteCamionId = ?");
        valores << chofer;
    }
    // Pending means that CPAsociadaId is null or 0, and cancelled that it is 1. Any other estado
    // adds no condition and lists them all.
    if (estado == ValesPendientes) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 0");
    else if (estado == ValesCancelados) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 1");
    // Only the printout by province is sorted by transporter, species and province; the other
    // lists go by card number. CartaPorteId comes last so that cards with equal numbers keep a
    // stable order.
    sql += paraImprimir && provincia ? QStringLiteral(" ORDER BY Clientes.Nombre, ONCCAEspecies.Nombre, ONCCAProvincias.Nombre, "
                                                      "CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId")
                                     : QStringLiteral(" ORDER BY CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    // Keeps the text of the last query, with its question marks; the values bound to them are not
    // stored in it.
    strSqlVales_ = sql;
    // Prefijo and Nro leave the result and one text column Nro takes their place, built from the
    // two original values of the row.
    return basCartasPorte::ConColumnasArmadas(
        GetRs(sql, valores), {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
              return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

Recordset ClsCartasPorte::GetValesPendientes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                             qint64 lngchofer, int intEstado, bool provincia) {
    try {
        return LeerVales(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, intEstado, provincia, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetValesPendientes"))
}

// Reads the same vouchers as GetValesPendientes, but with the printing order, and sends them to
// report 110. When there are none it shows a message and returns false.
bool ClsCartasPorte::GetValesPendientesImp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                           qint64 lngchofer, int intEstado, bool provincia) {
    try {
        Recordset vales = LeerVales(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, intEstado, provincia, true);
        if (vales.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        // Los argumentos van también como columnas, para el encabezado del reporte.
        const QVariant textoDesde = Formato::Fecha(dteDesde), textoHasta = Formato::Fecha(dtehasta);
        // Builds a column that ignores the row and repeats one value in all of them. The value is
        // captured by copy, so the column does not depend on the local variables of this method.
        const auto constante = [](const QString& nombre, int tipo, const QVariant& v) {
            return basCartasPorte::ColumnaArmada{nombre, tipo, [v](const Recordset&) { return v; }};
        };
        // This second pass removes nothing, hence the empty list: it adds the seven arguments to
        // the rows that LeerVales has already put together.
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            vales, {},
            {constante(QStringLiteral("detdesde"), Ado::adVarWChar, textoDesde),
             constante(QStringLiteral("dtehasta"), Ado::adVarWChar, textoHasta),
             constante(QStringLiteral("INTCEREAL"), Ado::adInteger, intCereal),
             constante(QStringLiteral("LNGCLIENTE"), Ado::adInteger, lngCliente),
             constante(QStringLiteral("lngchofer"), Ado::adInteger, lngchofer),
             constante(QStringLiteral("intEstado"), Ado::adInteger, intEstado),
             constante(QStringLiteral("PROVINCIA"), Ado::adInteger, provincia ? 1 : 0)});
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), textoDesde);
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), textoHasta);
        return srv.ShowReportRS(110, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetValesPendientesImp"))
}

// The choices come from the trucks of the client: each row is a truck with the name of its driver,
// and the id is that of the truck. That is the id LeerVales compares when it receives a chofer.
Recordset ClsCartasPorte::Getchoferes(qint64 lngClienteid) {
    try {
        return GetRs(QStringLiteral("SELECT ClienteCamionId, ChoferNombre FROM ClientesCamiones WHERE ClienteId = ? ORDER BY ClienteCamionId"),
                     {lngClienteid});
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.Getchoferes"))
}

// ---- el vale de acarreo, las pesadas, las tarifas y las cartas a liquidar

namespace {

// IsNothing is asked first, so the other questions are put only to a recordset that exists. True
// means there is no current row to read.
bool SinFilaVal(const Recordset& rs) { return rs.IsNothing() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof(); }
// Null and blank text count as 0, which lets callers treat a number never assigned and a zero
// alike.
qint64 EnteroVal(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() ? 0 : v.toLongLong(); }
Importe ImporteVal(const QVariant& v) { return v.isNull() ? Importe() : Importe::Desde(v); }

// Los nombres unidos con " - "; si falta uno, el texto queda vacío (como la suma de textos con un Null).
// `recortar`: sin los blancos del final de cada nombre.
basCartasPorte::ColumnaArmada UnidosVal(const QString& nombre, const QStringList& partes, bool recortar) {
    // Each part is read by column name from the row. With the parts Lote 3 and Rojas the result is
    // Lote 3 - Rojas. Only a null empties the whole text; a name that is empty but not null still
    // takes its place between separators.
    return {nombre, Ado::adVarWChar, [partes, recortar](const Recordset& r) {
                QStringList t;
                for (const QString& p : partes) {
                    const QVariant v = r.Valor(p);
                    if (v.isNull()) return QVariant(QString());
                    QString s = v.toString();
                    if (recortar) {
                        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
                    }
                    t << s;
                }
                return QVariant(t.join(QStringLiteral(" - ")));
            }};
}

// Joins prefix and number into one column. With conCeros the format is that of NumeroTexto;
// without it the plain numbers are used, so 1 and 234 give 1-234, and nulls count as 0.
basCartasPorte::ColumnaArmada NumeroVal(const QString& nombre, bool conCeros) {
    return {nombre, Ado::adVarWChar, [conCeros](const Recordset& r) {
                const QVariant p = r.Valor(QStringLiteral("Prefijo")), n = r.Valor(QStringLiteral("Nro"));
                return QVariant(conCeros ? basCartasPorte::NumeroTexto(p, n)
                                         : QStringLiteral("%1-%2").arg(EnteroVal(p)).arg(EnteroVal(n)));
            }};
}

// El mayor valor de la columna + 1, leído y escrito en la carta en una transacción (bajo su candado).
qint64 NumerarCartaVal(const QString& columna, qint64 cartaPorteId) {
    // The read of the maximum and the update belong to one transaction, because two cards numbered
    // at once could otherwise get the same value. A maximum of 41 gives 42, and a column with no
    // values yet gives 1.
    basConexiones::Transaccion t;
    Recordset m = basConexiones::GetRsT(QStringLiteral("SELECT MAX(%1) FROM CartasPorte").arg(columna));
    const qint64 nro = (m.RecordCount() == 0 ? 0 : EnteroVal(m.Valor(0))) + 1;
    // The column name is placed in the text because a question mark can stand for a value but not
    // for a name. It must therefore be a fixed column name, as both callers pass, and never typed
    // text.
    basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET %1 = ? WHERE CartaPorteId = ?").arg(columna), {nro, cartaPorteId});
    t.Commit();
    return nro;
}

// Las pesadas: los pesos de la descarga (o los de la carga con los mismos nombres).
QString PesosVal(bool descarga) {
    // A single arg call replaces all three marks. The result names always end in Descarga,
    // whichever weights are read, so the report finds the same columns in both cases; null weights
    // become 0.
    const QString c = descarga ? QStringLiteral("Descarga") : QStringLiteral("Carga");
    return QStringLiteral("COALESCE(CartasPorte.PesoBruto%1, 0) AS PesoBrutoDescarga, COALESCE(CartasPorte.PesoTara%1, 0) AS PesoTaraDescarga, "
                          "COALESCE(CartasPorte.PesoNeto%1, 0) AS PesoNetoDescarga")
        .arg(c);
}

// The species is an inner join, so a card without one gives no row in either weighing report,
// while a missing transporter or truck only leaves blanks.
const QString PesadasDesdeVal = QStringLiteral(
    " FROM CartasPorte LEFT JOIN Clientes Transportista ON CartasPorte.TransportistaId = Transportista.ClienteId "
    "INNER JOIN ONCCAEspecies Cereal ON CartasPorte.ONCCAEspecieId = Cereal.ONCCAEspecieId "
    "LEFT JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId");

} // namespace

// Prints report 7 in one of two ways, chosen by the option InstValeFormulario. With the form, it
// works on the card loaded in rs_, ignores lngNroVale and gives the card a new NroForm. Without
// it, it looks up the cards whose NroVale is the argument and numbers nothing.
bool ClsCartasPorte::GetValeAcarreo(qint64 lngNroVale) {
    try {
        const bool formulario = Opcion(QStringLiteral("InstValeFormulario"));
        Importe descuento;
        QString donde;
        basConexiones::Valores valores;
        if (formulario) {
            if (SinFilaVal(rs_)) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
            const qint64 id = rs_.Valor(0).toLongLong();
            // The number must be stored before the main query, which reads NroForm back from the
            // table. It is taken on each call, so printing the same card again gives it another
            // one.
            const qint64 form = NumerarCartaVal(QStringLiteral("NroForm"), id);
            // The loaded row is brought up to date as well, so that rs_ and the table agree on the
            // number.
            rs_.Fields(QStringLiteral("NroForm")).SetValue(form);
            // Lo que descargó la carta que nombra a ésta como asociada se descuenta.
            Recordset asociada = GetRs(QStringLiteral("SELECT PesoNetoDescarga FROM CartasPorte WHERE CPAsociadaId = ? ORDER BY CartaPorteId"), {id});
            // Only the first associated card counts, by lowest CartaPorteId. If this card unloaded
            // 30000 and that one 12000, the voucher shows 18000. With no associated card, or in
            // the other mode, the discount stays at zero.
            if (asociada.RecordCount() > 0) descuento = ImporteVal(asociada.Valor(0));
            donde = QStringLiteral(" WHERE CartasPorte.CartaPorteId = ?");
            valores << id;
        } else {
            donde = QStringLiteral(" WHERE CartasPorte.NroVale = ?");
            valores << lngNroVale;
        }
        // The transporter join depends on the mode: with the form a card without a transporter is
        // still printed, while a search by voucher number requires one. The unloaded weight is
        // read under the name PesoNetoLeido, leaving PesoNetoDescarga free for the column that
        // carries the discount.
        const QString sql =
            QStringLiteral("SELECT CartasPorte.NroVale, CartasPorte.FVale, CartasPorte.KM, CartasPorte.ImporteVale, CartasPorte.ObservacionVale, "
                           "ClientesCampos.Nombre AS DestinoCampo, ONCCALocalidades.Nombre AS DestinoLocalidad, Clientes.Nombre AS Transportista, "
                           "ONCCAEspecies.Nombre AS Especie, CartasPorte.Prefijo, CartasPorte.Nro, Contratos.NroContrato, "
                           "CartasPorte.PesoNetoDescarga AS PesoNetoLeido, CartasPorte.TarifaVale, ClientesCamiones.ChoferNombre AS Chofer, "
                           "ClientesCamiones.ChasisDominio AS Chasis, ClientesCamiones.AcopladoDominio AS Acoplado, Productor.Nombre AS OrigenProductor, "
                           "Origen.Nombre AS OrigenCampo, ONCCALocalidades1.Nombre AS OrigenLocalidad, CartasPorte.NroForm FROM CartasPorte ") +
            (formulario ? QStringLiteral("LEFT JOIN") : QStringLiteral("INNER JOIN")) +
            QStringLiteral(" Clientes ON Clientes.ClienteId = CartasPorte.TransportistaId "
                           "INNER JOIN ONCCAEspecies ON CartasPorte.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
                           "LEFT JOIN ClientesCampos ON CartasPorte.DestCampoId = ClientesCampos.ClienteCampoId "
                           "LEFT JOIN ONCCALocalidades ON ClientesCampos.ONCCALocalidadId = ONCCALocalidades.ONCCALocalidadId "
                           "LEFT JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
                           "LEFT JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId "
                           "LEFT JOIN ClientesCampos Origen ON CartasPorte.ProcedCampoId = Origen.ClienteCampoId "
                           "LEFT JOIN ONCCALocalidades ONCCALocalidades1 ON Origen.ONCCALocalidadId = ONCCALocalidades1.ONCCALocalidadId "
                           "LEFT JOIN Clientes Productor ON Origen.ClienteId = Productor.ClienteId") +
            donde + QStringLiteral(" ORDER BY CartasPorte.CartaPorteId");
        // These columns only serve to build Destino, nrocartaporte, PesoNetoDescarga and Origen,
        // so they are removed from what the report receives.
        QStringList quitar{QStringLiteral("DestinoCampo"),     QStringLiteral("DestinoLocalidad"), QStringLiteral("Prefijo"),
                           QStringLiteral("Nro"),              QStringLiteral("PesoNetoLeido"),    QStringLiteral("OrigenProductor"),
                           QStringLiteral("OrigenCampo"),      QStringLiteral("OrigenLocalidad")};
        // The plates and the form number reach the report only in form mode.
        if (!formulario) quitar << QStringLiteral("Chasis") << QStringLiteral("Acoplado") << QStringLiteral("NroForm");
        Recordset vale = basCartasPorte::ConColumnasArmadas(
            GetRs(sql, valores), quitar,
            {UnidosVal(QStringLiteral("Destino"), {QStringLiteral("DestinoCampo"), QStringLiteral("DestinoLocalidad")}, false),
             NumeroVal(QStringLiteral("nrocartaporte"), true),
             {QStringLiteral("PesoNetoDescarga"), Ado::adNumeric,
              [descuento](const Recordset& r) { return QVariant::fromValue(ImporteVal(r.Valor(QStringLiteral("PesoNetoLeido"))) - descuento); }},
             UnidosVal(QStringLiteral("Origen"),
                       {QStringLiteral("OrigenProductor"), QStringLiteral("OrigenCampo"), QStringLiteral("OrigenLocalidad")}, true)});
        if (vale.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("Nro de Vale no encontrado"), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        if (formulario) {
            srv.AgregarDatosReporte(QStringLiteral("fldORIGINAL"), QStringLiteral("ORIGINAL"));
            // The last argument is 3 when InstValeTresCopias is set and 2 otherwise.
            return srv.ShowReportRS(7, vale, true, Opcion(QStringLiteral("InstValeTresCopias")) ? 3 : 2);
        }
        // The date sent here is today's, taken from Entorno; the voucher's own date travels in the
        // FVale column.
        srv.AgregarDatosReporte(QStringLiteral("FLDFECHAVALE"), Formato::Fecha(Entorno::Ahora().date()));
        return srv.ShowReportRS(7, vale, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetValeAcarreo"))
}

// Prints the weighing of the loaded card in report 37. BLNENTRADA true takes the unloading weights
// and false the loading ones, both under the same column names. Without a loaded card it throws.
bool ClsCartasPorte::GetPrimerPesada(bool BLNENTRADA) {
    try {
        if (SinFilaVal(rs_)) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
        const qint64 id = rs_.Valor(0).toLongLong();
        // The weighing number is assigned once: when Pesada already has a value the card keeps it,
        // so a second printing shows the same number. A new one is stored in the table and in rs_
        // before the query below reads it.
        if (EnteroVal(rs_.Valor(QStringLiteral("Pesada"))) == 0)
            rs_.Fields(QStringLiteral("Pesada")).SetValue(NumerarCartaVal(QStringLiteral("Pesada"), id));
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            GetRs(QStringLiteral("SELECT CartasPorte.FEmision AS Femision, CartasPorte.Pesada, CartasPorte.Prefijo, CartasPorte.Nro, "
                                 "Transportista.Nombre AS Transportista, Cereal.Nombre AS especie, ClientesCamiones.ChasisDominio, "
                                 "ClientesCamiones.AcopladoDominio, ") +
                      PesosVal(BLNENTRADA) + PesadasDesdeVal + QStringLiteral(" WHERE CartasPorte.CartaPorteId = ?"),
                  {id}),
            {QStringLiteral("Prefijo"), QStringLiteral("Nro")}, {NumeroVal(QStringLiteral("nrocartaporte"), false)});
        // No message here: the caller learns only from the false that nothing was printed.
        if (filas.RecordCount() == 0) return false;
        return clsReportServer().ShowReportRS(37, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetPrimerPesada"))
}

// Lists the unloading weights of the period in report 87, whole days included as in LeerVales. It
// depends on no loaded card and assigns no numbers, unlike GetPrimerPesada.
bool ClsCartasPorte::GetPesadas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer) {
    try {
        QString sql = QStringLiteral("SELECT CartasPorte.FEmision AS Femision, CartasPorte.Prefijo, CartasPorte.Nro, Transportista.Nombre AS Transportista, "
                                     "Cereal.Nombre AS especie, ClientesCamiones.ChasisDominio, ClientesCamiones.AcopladoDominio, ") +
                      PesosVal(true) + PesadasDesdeVal + QStringLiteral(" WHERE CartasPorte.FEmision >= ? AND CartasPorte.FEmision < ?");
        basConexiones::Valores valores{DiaCP(dteDesde), DiaCP(dtehasta.addDays(1))};
        // A filter on the transporter or the truck compares a column of a left-joined table, so
        // cards without one drop out only when that filter is in use.
        if (lngCliente != 0) {
            sql += QStringLiteral(" AND Transportista.ClienteId = ?");
            valores << lngCliente;
        }
        if (intCereal != 0) {
            sql += QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?");
            valores << intCereal;
        }
        if (lngchofer != 0) {
            sql += QStringLiteral(" AND ClientesCamiones.ClienteCamionId = ?");
            valores << lngchofer;
        }
        sql += QStringLiteral(" ORDER BY CartasPorte.FEmision, CartasPorte.Nro, CartasPorte.CartaPorteId");
        Recordset filas = basCartasPorte::ConColumnasArmadas(GetRs(sql, valores), {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
                                                             {NumeroVal(QStringLiteral("nrocartaporte"), false)});
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen registros"), Dialogos::Informacion);
            return false;
        }
        return clsReportServer().ShowReportRS(87, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetPesadas"))
}

// Looks for the exact distance, with no approximation to the nearest one. If several rows share
// the KM, the one with the lowest TarifaId decides; if there is none, or its rate is null, the
// result is zero.
Importe ClsCartasPorte::GetTarifa(qint64 intKM) {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT tarifa FROM Tarifas WHERE KM = ? ORDER BY TarifaId"), {intKM});
        if (r.RecordCount() == 0) return Importe();
        r.MoveFirst();
        return ImporteVal(r.Valor(0));
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetTarifa"))
}

void ClsCartasPorte::GetTablaTarifas(Grilla* fgrData) {
    try {
        Recordset t = GetRs(QStringLiteral("SELECT TarifaId, TIPOTarifa, KM, Localidad, tarifa FROM Tarifas ORDER BY TarifaId"));
        // With no rates, or no grid to fill, the method leaves before changing anything, so the
        // grid keeps what it had.
        if (t.RecordCount() == 0 || fgrData == nullptr) return;
        struct Fila {
            qint64 tipo, km;
            QString localidad;
            Importe tarifa;
        };
        // The rows are copied to memory because the grouping below looks ahead at the next row and
        // compares it with the first of its run.
        std::vector<Fila> filas;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext())
            filas.push_back({EnteroVal(t.Valor(1)), EnteroVal(t.Valor(2)), t.Valor(3).toString().trimmed(), ImporteVal(t.Valor(4))});

        const QColor fondo = QApplication::palette().color(QPalette::Button);
        Grilla& g = *fgrData;
        // Rows 0 and 1 exist from the start and each line is added after them, so the first class
        // heading lands on row 2. Row 1 gets its titles at the end.
        g.SetRows(2);
        g.SetCols(4);
        g.SetColWidth(0, 2000);
        const auto agregar = [&g]() {
            g.SetRows(g.Rows() + 1);
            return g.Rows() - 1;
        };
        // The loop has no increment of its own: the inner one moves i forward at least one row,
        // since the first row always matches its own type. Classes are runs of consecutive rows in
        // TarifaId order, so a type that reappears later gets a second heading.
        for (size_t i = 0; i < filas.size();) {
            // Encabezado de la clase de tarifa.
            const qint64 tipo = filas[i].tipo;
            const int encabezado = agregar();
            g.SetTextMatrix(encabezado, 0, tipo == 1 ? QStringLiteral("Chacra - Galpon")
                                           : tipo == 2 ? QStringLiteral("Campo - Exportador")
                                                       : QStringLiteral("Planta"));
            for (int c = 0; c < g.Cols(); ++c) {
                g.SetCellBackColor(encabezado, c, fondo);
                g.SetCellFontBold(encabezado, c, true);
            }
            // Dentro de la clase, las distancias seguidas de igual tarifa van en una línea.
            while (i < filas.size() && filas[i].tipo == tipo) {
                // fin moves to the last row of the run with the same type and rate. Distances 10,
                // 11 and 12 at one rate, followed by 13 at another, end the run at 12.
                size_t fin = i;
                while (fin + 1 < filas.size() && filas[fin + 1].tipo == tipo && filas[fin + 1].tarifa == filas[i].tarifa) ++fin;
                const int r = agregar();
                QString texto = filas[i].localidad.isEmpty() ? QString::number(filas[i].km) : filas[i].localidad;
                // When the last row of the run has no locality, the text is the range of
                // distances, 10-12 in that example. Otherwise it stays as the text of the first
                // row: its locality or, lacking that, its distance.
                if (filas[fin].localidad.isEmpty()) texto = QStringLiteral("%1-%2").arg(filas[i].km).arg(filas[fin].km);
                g.SetTextMatrix(r, 0, texto);
                g.SetTextMatrix(r, 2, filas[i].tarifa.Formato());
                g.SetCellBackColor(r, 1, fondo);
                g.SetCellBackColor(r, 2, fondo);
                // Skips the whole run just written, so none of its rows is repeated on a line of
                // its own.
                i = fin + 1;
            }
        }
        g.SetTextMatrix(1, 0, QStringLiteral("KM/Localidad"));
        g.SetTextMatrix(1, 2, QStringLiteral("Tarifa"));
        g.SetCellFontBold(1, 0, true);
        g.SetCellFontBold(1, 2, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetTablaTarifas"))
}

// Lists the cards with the data of their two invoices, the FCT and the FCP columns, for
// settlement. CartaPorteId stays in each row to identify it, and Prefijo and Nro are merged into
// one text column at the end.
Recordset ClsCartasPorte::getCPaLiquidar(bool blnPendientes, qint64 lngTransportistaId, qint64 lngproductorid) {
    try {
        // Producer, transporter, truck and species are inner joins, so a card lacking one of them
        // cannot appear; origin and destination may be missing. Seleccion is a constant 0, so
        // every row starts unselected.
        QString sql = QStringLiteral(
            "SELECT CartasPorte.Prefijo, CartasPorte.Nro, Clientes.Nombre AS Productor, Transportistas.Nombre AS Transportista, "
            "ClientesCamiones.ChasisDominio AS Camion, ONCCAEspecies.Nombre AS Cereal, olo.Nombre AS Origen, old.Nombre AS Destino, 0 AS Seleccion, "
            "FCTLetra, FCTPref, FCTNro, FCTFecha, FCTGravado, FCTComision, FCTGastos, FCTIVA, FCTTotal, FCPLetra, FCPPref, FCPNro, FCPFecha, "
            "FCPGravado, FCPIVA, FCPTotal, CartasPorte.CartaPorteId FROM CartasPorte "
            "INNER JOIN Clientes ON CartasPorte.ProductorId = Clientes.ClienteId "
            "INNER JOIN Clientes Transportistas ON CartasPorte.TransportistaId = Transportistas.ClienteId "
            "INNER JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId "
            "INNER JOIN ONCCAEspecies ON CartasPorte.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
            "LEFT JOIN ClientesCampos cpo ON CartasPorte.ProcedCampoId = cpo.ClienteCampoId "
            "LEFT JOIN ONCCALocalidades olo ON cpo.ONCCALocalidadId = olo.ONCCALocalidadId "
            "LEFT JOIN ClientesCampos cpd ON CartasPorte.DestCampoId = cpd.ClienteCampoId "
            "LEFT JOIN ONCCALocalidades old ON cpd.ONCCALocalidadId = old.ONCCALocalidadId "
            "WHERE CartasPorte.CartaPorteId <> 0");
        basConexiones::Valores valores;
        // A card is pending while either of its two invoice numbers is null, so one with FCTNro
        // filled in and FCPNro still null remains on the list. The parentheses keep the OR from
        // escaping the other conditions.
        if (blnPendientes) sql += QStringLiteral(" AND (FCTNro IS NULL OR FCPNro IS NULL)");
        // A zero transporter or producer does not filter. Each value is added together with its
        // condition, so the order of the question marks holds whether one, both or neither is
        // used.
        if (lngTransportistaId != 0) {
            sql += QStringLiteral(" AND CartasPorte.TransportistaId = ?");
            valores << lngTransportistaId;
        }
        if (lngproductorid != 0) {
            sql += QStringLiteral(" AND CartasPorte.ProductorId = ?");
            valores << lngproductorid;
        }
        return basCartasPorte::ConColumnasArmadas(GetRs(sql + QStringLiteral(" ORDER BY CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId"), valores),
                                                  {QStringLiteral("Prefijo"), QStringLiteral("Nro")}, {NumeroVal(QStringLiteral("Nro"), true)});
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.getCPaLiquidar"))
}
