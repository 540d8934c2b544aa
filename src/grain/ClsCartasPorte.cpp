// ClsCartasPorte: la fila de la carta y sus renglones de calidad, el alta, los textos de los cuadros
// de búsqueda y la grilla de contratos.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/abm/basNavegacion.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basCajas.h"
#include <array>

using basConexiones::GetRs;

namespace {

// The order matters: Eof and Bof are asked only of a set that exists.
bool SinFilaCP(const Recordset& rs) { return rs.IsNothing() || rs.Eof() || rs.Bof(); }

// Builds the error without throwing it. SetCamposA throws it; CamposA and DeleteDetalle take
// missing quality rows as nothing to do.
ErrorErp SinCalidadCP() {
    return ErrorErp(Err::ObjetoNoEstablecido,
                    QStringLiteral("La carta de porte no tiene su calidad cargada (Agregar o FindDetalle)."));
}

// Las tablas cuyos nombres muestran los cuadros de una carta.
const std::array<const char*, 12> TablasCP = {"Clientes",         "ClientesCampos",   "ClientesCamiones", "Contratos",
                                              "CartasPorte",      "ONCCAEspecies",    "ONCCALocalidades", "ONCCAProvincias",
                                              "OnccaCalidad",     "ONCCATipos",       "Plantas",          "UnidadesAlmacenamiento"};

// El nombre de la tabla como lo tiene la lista (vacío si no está).
QString TablaDeLaListaCP(const QString& tabla) {
    // Ignores case but returns the list's own spelling: "contratos" gives "Contratos".
    // PosicionarTxt needs that, because it compares the result with exact case and puts it into
    // the SQL text.
    for (const char* t : TablasCP)
        if (tabla.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t);
    return QString();
}

// La columna de la tabla referida que corresponde a una columna de la carta.
QString ClaveReferidaCP(const QString& strid) {
    // The card names a client by role, while the referred table has a single key: CorredorId is
    // looked up as ClienteID, and PlantaId as ClienteCampoID. A column outside these lists keeps
    // its name, since it is taken to be called the same in both tables.
    static const std::array<const char*, 11> partes = {"RemitenteId",    "CtaOrden1ID",     "CtaOrden2ID",    "EntregadorId",
                                                       "ProductorId",    "CorredorId",      "RespCupoId",     "DestinatarioId",
                                                       "ContratadoPorID", "TransportistaId", "ProveedorId"};
    static const std::array<const char*, 3> lugares = {"ProcedCampoId", "DestCampoId", "PlantaId"};
    for (const char* p : partes)
        if (strid.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return QStringLiteral("ClienteID");
    for (const char* l : lugares)
        if (strid.compare(QLatin1String(l), Qt::CaseInsensitive) == 0) return QStringLiteral("ClienteCampoID");
    if (strid.compare(QLatin1String("CPAsociadaId"), Qt::CaseInsensitive) == 0) return QStringLiteral("CartaPorteID");
    return strid;
}

QString TextoCP(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }

} // namespace

// The grid query lists contracts, not cards. ORDER BY 2, 1 goes by column position (NroContrato,
// then ContratoId), so reordering the columns changes the sort. The inner joins leave out a
// contract whose buyer or broker is not in Clientes.
ClsCartasPorte::ClsCartasPorte()
    : clsRegistro({.modulo = QStringLiteral("clsCartasPorte"),
                   .tabla = QStringLiteral("CartasPorte"),
                   .clave = QStringLiteral("CartaPorteId"),
                   .tituloBusqueda = QStringLiteral("Cartas de Porte"),
                   .sqlGrilla = QStringLiteral("SELECT ContratoId, NroContrato, C1.Nombre AS Comprador, C2.Nombre AS Corredor, "
                                               "FOperacion, Kg FROM Contratos C "
                                               "INNER JOIN Clientes C1 ON C.CompradorId = C1.ClienteId "
                                               "INNER JOIN Clientes C2 ON C.CorredorId = C2.ClienteId ORDER BY 2, 1")}) {}

// ---- la fila

Recordset ClsCartasPorte::Agregar() {
    try {
        clsRegistro::Agregar();
        // The condition that is never true brings the columns without rows, so SetCamposA has a
        // loaded set to add to.
        rsCalidad_ = GetRs(QStringLiteral("SELECT * FROM CartasPorteCalidad WHERE 1 = 0"), {}, true);
        mblnAlta = true;
        if (Opcion(QStringLiteral("InstCartaPorteTipo6")))
            rs_.Fields(QStringLiteral("TipoCartaPorte")).SetValue(int(basCartasPorte::CPProductorFueraDeLibros));
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.Agregar"))
}

// ---- calidad

QVariant ClsCartasPorte::CamposA(qint64 lngNro, const QString& strCampoNombre) {
    try {
        // IrAFila also moves the current row, and the read below depends on that.
        if (rsCalidad_.IsNothing() || !rsCalidad_.IrAFila(QStringLiteral("Nro"), lngNro)) return QVariant();
        const QVariant v = rsCalidad_.Fields(strCampoNombre).Value();
        if (!v.isNull() && strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) return v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.CamposA"))
}

void ClsCartasPorte::SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try {
        if (rsCalidad_.IsNothing()) throw SinCalidadCP();
        // Nro identifies the row: with only row 1 loaded, writing to Nro 2 adds a row, and further
        // writes to Nro 2 land on it. The new row gets just its Nro here, not the card's id.
        if (!rsCalidad_.IrAFila(QStringLiteral("Nro"), lngNro)) {
            rsCalidad_.AddNew();
            rsCalidad_.Fields(QStringLiteral("Nro")).SetValue(lngNro);
        }
        basCajas::EscribirValor(rsCalidad_.Fields(strCampoNombre), vntcampovalor, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.CamposA"))
}

bool ClsCartasPorte::FindDetalle() {
    try {
        // Column 0 of the card is taken as its id. Without a card the id is Null, which equals
        // nothing in SQL: the result is an empty but loaded set, and SetCamposA can work on it.
        const QVariant id = SinFilaCP(rs_) ? QVariant() : rs_.Valor(0);
        // Replaces rsCalidad_, so quality changes not yet saved are lost.
        rsCalidad_ = GetRs(QStringLiteral("SELECT * FROM CartasPorteCalidad WHERE CartaPorteId = ? ORDER BY Nro, CartaPorteCalidadId"),
                           {id}, true);
        return rsCalidad_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.FindDetalle"))
}

void ClsCartasPorte::DeleteDetalle(qint64 intNro) {
    try {
        // Quality not loaded, or a Nro that is not there, is accepted silently.
        if (rsCalidad_.IsNothing() || rsCalidad_.RecordCount() == 0) return;
        if (rsCalidad_.IrAFila(QStringLiteral("Nro"), intNro)) rsCalidad_.Delete();
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.DeleteDetalle"))
}

Recordset ClsCartasPorte::MostrarDetalle() {
    try {
        const QVariant id = SinFilaCP(rs_) ? QVariant() : rs_.Valor(0);
        // Reads the database and not rsCalidad_, so unsaved changes do not appear. The left join
        // keeps rows without a matching concept, with Concepto Null.
        return GetRs(QStringLiteral("SELECT OnccaCalidad.Nombre AS Concepto, Pje, CartasPorteCalidad.Bonifica, CartasPorteCalidad.Rebaja, "
                                    "CartaPorteCalidadId, CartasPorteCalidad.CartaPorteId FROM CartasPorteCalidad "
                                    "LEFT JOIN OnccaCalidad ON CartasPorteCalidad.OnccaCalidadId = OnccaCalidad.OnccaCalidadId "
                                    "WHERE CartaPorteId = ? ORDER BY Nro, CartaPorteCalidadId"),
                     {id});
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.MostrarDetalle"))
}

// ---- textos de los cuadros de búsqueda

QString ClsCartasPorte::PosicionarTxt(const QString& strTabla, const QString& strid) {
    try {
        // Without a card the result is empty before the arguments are checked, so a wrong table or
        // column raises no error then.
        if (SinFilaCP(rs_)) return QString();
        if (rs_.Indice(strid) < 0)
            throw ErrorErp::Negocio(QStringLiteral("La columna %1 no es de las cartas de porte.").arg(strid));
        // "Tabla" o "Tabla columna": la tabla de la lista y una columna suya, antes de leer nada.
        const QStringList partes = strTabla.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // value(0) gives an empty text when strTabla is blank, which finds no table and falls into
        // the error below.
        const QString tabla = TablaDeLaListaCP(partes.value(0));
        if (partes.isEmpty() || partes.size() > 2 || tabla.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("La tabla \"%1\" no se muestra en una carta de porte.").arg(strTabla.trimmed()));
        // "Contratos Kg" gives the table Contratos and the extra column Kg; three words were
        // already rejected.
        const QString extra = partes.size() == 2 ? basNavegacion::ColumnaDe(tabla, partes[1]) : QString();

        const QVariant valor = rs_.Valor(strid);
        // Only Null and blank text stop here; a numeric 0 goes on to the query.
        if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty())) return QString();
        const QString clave = ClaveReferidaCP(strid);
        const QString conExtra = extra.isEmpty() ? QString() : QStringLiteral(", ") + extra;
        // The value is bound as a parameter, but table and column names cannot be, so they are
        // joined to the text after passing through the list and ColumnaDe. With an extra column,
        // that one is shown instead of the one at the given position. No row gives an empty text.
        const auto leer = [&](const QString& sql, int columna) {
            Recordset r = GetRs(sql, {valor});
            if (r.RecordCount() == 0) return QString();
            return TextoCP(extra.isEmpty() ? r.Valor(columna) : r.Valor(extra));
        };
        // Trucks and contracts have their own queries because they are not shown by Nombre. These
        // two tests come before the ones on strid, so the table decides first.
        if (tabla == QLatin1String("ClientesCamiones"))
            return leer(QStringLiteral("SELECT ChasisDominio%1 FROM ClientesCamiones WHERE %2 = ?")
                            .arg(conExtra, basNavegacion::ColumnaDe(tabla, clave)),
                        0);
        if (tabla == QLatin1String("Contratos"))
            return leer(QStringLiteral("SELECT ContratoId, NroContrato%1 FROM Contratos WHERE %2 = ?")
                            .arg(conExtra, basNavegacion::ColumnaDe(tabla, clave)),
                        0);
        // From here strid decides: strTabla had to be valid, but its table and extra column do not
        // affect the result. Column 1 is NroEstablecimiento.
        if (strid.compare(QLatin1String("PlantaId"), Qt::CaseInsensitive) == 0) {
            Recordset r = GetRs(QStringLiteral("SELECT ClienteCampoId, NroEstablecimiento FROM ClientesCampos WHERE ClienteCampoId = ?"),
                                {valor});
            return r.RecordCount() > 0 ? TextoCP(r.Valor(1)) : QString();
        }
        if (strid.compare(QLatin1String("CPAsociadaId"), Qt::CaseInsensitive) == 0) {
            Recordset r = GetRs(QStringLiteral("SELECT CartaPorteId, Prefijo, Nro FROM CartasPorte WHERE CartaPorteId = ?"), {valor});
            // Prefix and number are joined by Numero12, the same helper for every caller that
            // wants the 12 digits.
            return r.RecordCount() > 0 ? basCartasPorte::Numero12(r.Valor(1), r.Valor(2)) : QString();
        }
        // For RemitenteId with "Clientes" this reads Nombre from Clientes by ClienteID. A table
        // added to the list needs a Nombre column or its own branch above.
        return leer(QStringLiteral("SELECT Nombre%1 FROM %2 WHERE %3 = ?").arg(conExtra, tabla, basNavegacion::ColumnaDe(tabla, clave)), 0);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.PosicionarTxt"))
}
