// ClsCartasPorte: la búsqueda de cartas (con el número escrito por el programa) y las de contratos.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basCajas.h"

using basConexiones::GetRs;

namespace {

// Días hacia atrás de la búsqueda de cartas sin `todos`: las emitidas hace menos de 730.
constexpr int DiasBusquedaCP = 730;

// Ends without WHERE or ORDER BY because Find appends them according to the mode. The LEFT JOINs
// keep cards that have no contract, producer, sender or species. Clientes is joined twice, as
// producer and as sender; the sender's account, NroR and prefijor are read only to build the
// displayed number.
const QString CartasBusquedaCP = QStringLiteral(
    "SELECT CP.CartaPorteId, CP.Prefijo, CP.Nro, CP.NroR, CP.prefijor, remitente.NroCtaCte AS NroCtaCteRemitente, "
    "CP.FEmision AS Fecha, Contratos.NroContrato, ONCCAEspecies.Nombre AS Cereal, CP.NroVale, CP.NroTique, "
    "pro.Nombre AS Productor FROM CartasPorte CP "
    "LEFT JOIN Contratos ON CP.ContratoId = Contratos.ContratoId "
    "LEFT JOIN Clientes pro ON CP.ProductorId = pro.ClienteId "
    "LEFT JOIN Clientes remitente ON CP.RemitenteId = remitente.ClienteId "
    "LEFT JOIN ONCCAEspecies ON CP.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId");

// Nine fields in the same order as the nine titles in Find. A column added here also needs its
// title in both title lists and its place in the query.
const QString CamposBusquedaCP = QStringLiteral("CartaPorteId,Prefijo,Nro,Fecha,NroContrato,Cereal,NroVale,NroTique,Productor");

// ¿Busca las últimas cartas este usuario? La opción sin valor vale para todos; con valor, para el
// usuario que nombra (por su id o por su nombre).
bool BuscaUltimasCP() {
    if (!Opcion(QStringLiteral("InstBusquedaUltimas"))) return false;
    // Trimmed so that a value made only of blanks counts as no value and applies to everyone.
    const QString usuario = ValorOpcion(QStringLiteral("InstBusquedaUltimas")).trimmed();
    if (usuario.isEmpty()) return true;
    bool numero = false;
    const qint64 id = usuario.toLongLong(&numero);
    // A value that parses as a number is compared only with the id: "12" matches user id 12 and
    // never a user whose name is "12".
    if (numero) return id == Sistema().UsuarioId;
    return usuario.compare(Sistema().Usuario.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

void ClsCartasPorte::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant& extra) {
    Find(Txt1, Txt2, extra.toBool(), strBuscar);
}

void ClsCartasPorte::Find(QWidget* Txt1, QWidget* Txt2, bool todos, const QString& strBuscar) {
    try {
        QString sql = CartasBusquedaCP;
        basConexiones::Valores valores;
        QString titulos = QStringLiteral("ID#,Prefijo,Nro*,Fecha,Contrato,Cereal,Vale_Acarreo,Tique_Balanza,Productor");
        if (!BuscaUltimasCP()) {
            if (!todos) {
                sql += QStringLiteral(" WHERE CP.FEmision >= ?");
                // Today counts as one of the 730 days, so 729 are subtracted and the time is set
                // to midnight to take in the whole first day. On 31 December 2024 the limit is 2
                // January 2023 at 00:00. Cards with no issue date fail the comparison and stay
                // out.
                valores << QDateTime(Entorno::Ahora().date().addDays(-(DiasBusquedaCP - 1)), QTime(0, 0));
            }
            sql += QStringLiteral(" ORDER BY CP.Prefijo, CP.Nro, CP.CartaPorteId");
        } else if (todos) {
            sql += QStringLiteral(" ORDER BY CP.Prefijo DESC, CP.Nro DESC, CP.CartaPorteId DESC");
        } else {
            // The row count comes from a parameter, and a negative value is raised to 0. The limit
            // goes after the ORDER BY, so the rows kept are the most recently issued among those
            // with no net kilos applied or no printed voucher.
            const qint64 cantidad = basCajas::ParametroEntero(QStringLiteral("CantRegCp"));
            sql += QStringLiteral(" WHERE (COALESCE(CP.Kgnetosaplic, 0) = 0 OR CP.valeimpreso IS NULL) "
                                  "ORDER BY CP.FEmision DESC, CP.CartaPorteId DESC") +
                   basConexiones::Limite(int(std::max<qint64>(0, cantidad)));
            titulos = QStringLiteral("ID#,Prefijo,Nro,Fecha,Contrato,Cereal,Vale_Acarreo,Tique_Balanza,Productor");
        }
        // Prefijo and Nro are replaced by text built from the raw columns named in the first list.
        // The sorting was already done in SQL on the stored values, not on this text.
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            GetRs(sql, valores),
            {QStringLiteral("Prefijo"), QStringLiteral("Nro"), QStringLiteral("NroR"), QStringLiteral("prefijor"),
             QStringLiteral("NroCtaCteRemitente")},
            {{QStringLiteral("Prefijo"), Ado::adVarWChar,
              [](const Recordset& r) { return QVariant(basCajas::Ceros(r.Valor(QStringLiteral("Prefijo")), 4)); }},
             {QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
                  // The sender's account is null when the card has no sender, because of the LEFT
                  // JOIN.
                  return QVariant(basCartasPorte::NumeroMostrado(r.Valor(QStringLiteral("Nro")), r.Valor(QStringLiteral("NroCtaCteRemitente")),
                                                                 r.Valor(QStringLiteral("prefijor")), r.Valor(QStringLiteral("NroR"))));
              }}});
        ElegirCarta(filas, Txt1, Txt2, titulos, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.Find"))
}

void ClsCartasPorte::ElegirCarta(Recordset filas, QWidget* Txt1, QWidget* Txt2, const QString& titulos, const QString& strBuscar) {
    basUsuarios::FijarObjetos({Txt1, Txt2});
    // Las filas van en el orden de la consulta (las últimas, de la más nueva a la más vieja): la
    // ventana no las vuelve a ordenar.
    Ayudas_Gral& ventana = Ayudas_Gral::Compartida();
    // The window is shared by other searches, so its previous setting is saved and put back on
    // both ways out, normal return and exception.
    const bool ordenaba = ventana.NoOrdenar;
    ventana.NoOrdenar = true;
    try {
        basUsuarios::PG_AyudasRs(filas, QStringLiteral("Cartas de Porte"), titulos, CamposBusquedaCP, false, strBuscar);
    } catch (...) {
        ventana.NoOrdenar = ordenaba;
        throw;
    }
    ventana.NoOrdenar = ordenaba;
    // La carta elegida pasa a ser la actual cuando la clase ya tiene una fila leída.
    const QString elegido = basUsuarios::LeerDestino(Txt1).trimmed();
    // The chosen id comes back through Txt1, so it is read from there. Without an open recordset
    // there is no row to move to, and the choice stays only in the boxes.
    if (!elegido.isEmpty() && !rs_.IsNothing()) Move(QStringLiteral("CartaPorteId"), elegido.toLongLong());
}

// ---- contratos

void ClsCartasPorte::BuscarContrato(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool porNombre) {
    // The query sorts by column position (ORDER BY 2, 1), so this order also decides the sorting:
    // by name or by contract number, then by id. The titles and fields passed below must follow
    // the same order.
    const QString columnas = porNombre ? QStringLiteral("C.ContratoId, C1.Nombre AS Nombre, C.NroContrato")
                                       : QStringLiteral("C.ContratoId, C.NroContrato, C1.Nombre AS Nombre");
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1 FROM Contratos C LEFT JOIN Clientes C1 ON C.CompradorId = C1.ClienteId "
                                          "ORDER BY 2, 1")
                               .arg(columnas),
                           QStringLiteral("Contratos"),
                           porNombre ? QStringLiteral("ID#,Nombre*,NroContato") : QStringLiteral("ID#,NroContato,Nombre"),
                           porNombre ? QStringLiteral("ContratoId,Nombre,NroContrato") : QStringLiteral("ContratoId,NroContrato,Nombre"),
                           false, strTexto);
}

// Search with the contract number as second column; FindNom differs only in the flag. The macro
// after the try block supplies its catch, so nothing can go between them.
void ClsCartasPorte::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    try {
        BuscarContrato(Txt1, Txt2, Txt3, strTexto, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.FindCod"))
}

void ClsCartasPorte::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    try {
        BuscarContrato(Txt1, Txt2, Txt3, strTexto, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.FindNom"))
}
