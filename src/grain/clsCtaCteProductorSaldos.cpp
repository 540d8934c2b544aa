// clsCtaCteProductor: los saldos de granos de los productores a una fecha (la lista de una especie,
// reporte 6140 o devuelta a quien la pide, y el saldo de uno) y el requerimiento de información con los
// CUIT sin guiones (reporte 632). Los saldos salen de la regla de SaldoProductores, en una lectura
// agrupada por productor.
#include "grain/clsCtaCteProductor.h"
#include "grain/SaldoProductores.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include <map>
#include <vector>

using basConexiones::GetRs;

Importe clsCtaCteProductor::getUNsaldo(qint64 lngproductorid, int intCereal, const QString& strCosecha, const QDate& DteFecha) {
    try {
        return SaldoProductores::Cuenta().productor(lngproductorid).especie(intCereal).cosecha(strCosecha).hasta(DteFecha).Leer();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.getUNsaldo"))
}

// Three readings are joined in memory: species names, grouped balances and the clients that have
// movements. lngproductorid is ignored, so the result covers the producers with movements whatever
// the caller passes. With NoImprime the rows go to rssaldo and the answer is true even when there
// are none, so the caller has to look at the recordset. Without it report 6140 is shown, and an
// empty list gives a message and false.
bool clsCtaCteProductor::GetSaldoProductor(const QDate& dtehasta, qint64 /*lngproductorid*/, int intcerealid, const QString& strCosecha,
                                           Recordset* rssaldo, bool NoImprime) {
    try {
        // Sin especie (0), un renglón por productor y especie: kilos de especies distintas no se suman.
        std::map<int, QString> especies;
        // A species that is not in the table leaves the map empty. Its balances are still listed,
        // with a blank name.
        Recordset e = intcerealid != 0 ? GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies WHERE OnccaEspecieId = ?"), {intcerealid})
                                       : GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies"));
        for (e.MoveFirst(); !e.Eof(); e.MoveNext()) especies[e.Valor(0).toInt()] = e.Valor(1).toString().trimmed();
        std::map<std::pair<qint64, int>, Importe> saldos;
        // The columns are read by position in the order of the grouping: 0 producer, 1 species, 2
        // balance. Changing agrupar means changing the indexes in the loop below.
        Recordset s = SaldoProductores::Cuenta().especie(intcerealid).cosecha(strCosecha).hasta(dtehasta)
                          .agrupar(SaldoProductores::Productor | SaldoProductores::Especie).LeerFilas();
        for (s.MoveFirst(); !s.Eof(); s.MoveNext()) saldos[{s.Valor(0).toLongLong(), s.Valor(1).toInt()}] = Importe::Desde(s.Valor(2));
        // This reading decides who can appear: a balance whose producer does not come back from
        // here is left out.
        Recordset p = GetRs(QStringLiteral("SELECT ClienteId, NroCtaCte, Nombre, CUIT FROM Clientes WHERE ClienteId IN "
                                           "(SELECT DISTINCT Clienteid FROM CtaCteProductores)"));
        const bool reemplazo = Opcion(QStringLiteral("InstCartaPorteReemplazo"));
        Recordset rs = Recordset::Nuevo();
        // GetRequerimiento reads Cuit, Cliente and SALDO by these names, so renaming one breaks it
        // as well as this list.
        rs.AgregarCampo({QStringLiteral("NroCtacte"), Ado::adBigInt});
        rs.AgregarCampo({QStringLiteral("Cliente"), Ado::adVarWChar, 100});
        rs.AgregarCampo({QStringLiteral("Cuit"), Ado::adVarWChar, 20});
        rs.AgregarCampo({QStringLiteral("CodCereal"), Ado::adInteger});
        rs.AgregarCampo({QStringLiteral("Cereal"), Ado::adVarWChar, 51});
        rs.AgregarCampo({QStringLiteral("SALDO"), Ado::adCurrency});
        // The balances are regrouped by producer so that each client finds all its species with
        // one lookup.
        std::map<qint64, std::vector<std::pair<int, Importe>>> porProductor;
        for (const auto& [clave, saldo] : saldos) porProductor[clave.first].emplace_back(clave.second, saldo);
        for (p.MoveFirst(); !p.Eof(); p.MoveNext()) {
            const auto x = porProductor.find(p.Valor(0).toLongLong());
            // A client can have movements and still no balance for the species, harvest and date
            // requested. It then gets no row.
            if (x == porProductor.end()) continue;
            const qint64 cuenta = p.Valor(1).toLongLong();
            for (const auto& [especie, saldo] : x->second) {
                // Solo los que no dan 0 (un negativo queda).
                if (saldo.Diezmilesimos() == 0) continue;
                const auto nombre = especies.find(especie);
                rs.AddNew();
                rs[QStringLiteral("NroCtacte")] = cuenta;
                rs[QStringLiteral("Cliente")] = p.Valor(2);
                rs[QStringLiteral("Cuit")] = p.Valor(3);
                rs[QStringLiteral("CodCereal")] = intcerealid != 0 ? intcerealid : especie;
                // With InstCartaPorteReemplazo on, account 1001 carries a hyphen before the
                // species name, as in "-Soja". Cereal is the first sort key, so those rows do not
                // sort together with the plain "Soja" ones.
                rs[QStringLiteral("Cereal")] = (reemplazo && cuenta == 1001 ? QStringLiteral("-") : QString()) +
                                               (nombre != especies.end() ? nombre->second : QString());
                rs[QStringLiteral("SALDO")] = QVariant::fromValue(saldo);
            }
        }
        // Por especie y, dentro de ella, por cuenta (por nombre con InstFichaCalidad): los totales del
        // listado son de cada especie.
        rs.SetSort(Opcion(QStringLiteral("InstFichaCalidad")) ? QStringLiteral("Cereal,Cliente") : QStringLiteral("Cereal,NroCtacte"));
        if (rs.RecordCount() > 0) rs.MoveFirst();
        if (NoImprime) {
            // The caller receives the recordset already sorted and, if it has rows, placed on the
            // first. A null rssaldo is accepted and nothing is handed over.
            if (rssaldo) *rssaldo = rs;
            return true;
        }
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldDesde612"), Formato::Fecha(dtehasta));
        srv.AgregarDatosReporte(QStringLiteral("FldCosecha"), strCosecha.trimmed().isEmpty() ? QStringLiteral("Todas") : strCosecha);
        return srv.ShowReportRS(6140, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetSaldoProductor"))
}

// GetSaldoProductor runs once for each species found in CartasPorte, for all harvests and without
// printing, and the rows are gathered into one recordset for report 632. A species with balances
// but no CartasPorte row does not get in. With no rows it returns false without a message.
bool clsCtaCteProductor::GetRequerimiento(const QDate& dtehasta, bool /*blnborrabase*/) {
    try {
        Recordset rs = Recordset::Nuevo();
        // The cuts with left() further down match these widths: 11, 50, 2 and 14. If a width
        // changes, its cut has to change too.
        rs.AgregarCampo({QStringLiteral("cuit"), Ado::adVarWChar, 11});
        rs.AgregarCampo({QStringLiteral("DENOMINAC"), Ado::adVarWChar, 50});
        rs.AgregarCampo({QStringLiteral("KILOS"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("grano"), Ado::adVarWChar, 2});
        rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
        rs.AgregarCampo({QStringLiteral("cuitdepos"), Ado::adVarWChar, 14});
        // The hyphens are removed from a copy, so the session's own value stays as it was. It is
        // worked out once because it is the same on every row.
        const QString depositario = QString(Sistema().cuit).remove(QLatin1Char('-')).trimmed().left(14);
        Recordset especies = GetRs(QStringLiteral("SELECT DISTINCT OnccaEspecieId FROM CartasPorte WHERE OnccaEspecieId IS NOT NULL ORDER BY 1"));
        for (especies.MoveFirst(); !especies.Eof(); especies.MoveNext()) {
            const int s = especies.Valor(0).toInt();
            Recordset saldos;
            // The result needs no check: in this mode it is true whenever the call returns, and an
            // error leaves as an exception.
            GetSaldoProductor(dtehasta, 0, s, QString(), &saldos, true);
            for (saldos.MoveFirst(); !saldos.Eof(); saldos.MoveNext()) {
                rs.AddNew();
                // A CUIT written with its two hyphens has 13 characters. Without them 11 are left,
                // exactly the width of the field.
                rs[QStringLiteral("cuit")] = saldos.Valor(QStringLiteral("Cuit")).toString().remove(QLatin1Char('-')).trimmed().left(11);
                rs[QStringLiteral("DENOMINAC")] = saldos.Valor(QStringLiteral("Cliente")).toString().left(50);
                rs[QStringLiteral("KILOS")] = saldos.Valor(QStringLiteral("SALDO"));
                rs[QStringLiteral("grano")] = QString::number(s).left(2);
                rs[QStringLiteral("Fecha")] = QDateTime(dtehasta, QTime(0, 0));
                rs[QStringLiteral("cuitdepos")] = depositario;
            }
        }
        if (rs.RecordCount() == 0) return false;
        // Fecha is the same on every row, so the order really comes from the grain and then the
        // CUIT.
        rs.SetSort(QStringLiteral("Fecha,Grano,Cuit"));
        rs.MoveFirst();
        clsReportServer srv;
        return srv.ShowReportRS(632, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetRequerimiento"))
}
