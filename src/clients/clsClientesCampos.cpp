/*
 * Describes the establishments of the clients (search, grid and entry form) and adds the queries
 * and the saving rule that belong to them. AntesDeGrabar keeps the fiscal address mark on a single
 * row per client. FindDestinos and FindOrigen take the client from mlngFiltro, while FindPartidos
 * and getDomicilioFiscal receive it as an argument. getDomicilioFiscal and GetPlanta share rs_:
 * the first replaces its rows, the second walks whatever rows it already holds.
 */
#include "clients/clsClientesCampos.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

namespace {
const QString CamposConBajaCampos = QStringLiteral("CamposConBaja");
} // namespace

// Titles and fields of the search pair up by position with the six selected columns, so adding or
// moving a column means changing the three lists together. Both queries name the table Ca, and
// aliasBusqueda and aliasGrilla must repeat that name. Because the joins are INNER, an
// establishment without a valid locality appears in neither result; the grid also needs a matching
// client, partido and provincia.
const DefinicionSubregistro& clsClientesCampos::Definicion() {
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesCampos"),
                .tabla = QStringLiteral("ClientesCampos"),
                .clave = QStringLiteral("ClienteCampoId"),
                .sqlBusqueda = QStringLiteral("SELECT Ca.ClienteCampoId, Ca.Nombre, Ca.NroEstablecimiento, Ca.CalleRuta, Ca.Nro, "
                                              "L.Nombre AS Localidad FROM ClientesCampos Ca "
                                              "INNER JOIN ONCCALocalidades L ON Ca.ONCCALocalidadId = L.ONCCALocalidadId"),
                .tituloBusqueda = QStringLiteral("Establecimientos"),
                .titulosBusqueda = QStringLiteral("Código,Nombre,Establecimiento,Calle,Nro,Localidad"),
                .camposBusqueda = QStringLiteral("ClienteCampoId,Nombre,NroEstablecimiento,CalleRuta,Nro,Localidad"),
                .sqlGrilla = QStringLiteral(
                    "SELECT Ca.ClienteCampoId, C.Nombre AS Cliente, Ca.Nombre AS Establecimiento, L.Nombre AS Localidad, "
                    "P.Nombre AS Partido, Pr.Nombre AS Provincia FROM ClientesCampos Ca "
                    "INNER JOIN Clientes C ON Ca.ClienteId = C.ClienteId "
                    "INNER JOIN ONCCALocalidades L ON Ca.ONCCALocalidadId = L.ONCCALocalidadId "
                    "INNER JOIN ONCCAPartidos P ON L.ONCCAPartidoId = P.ONCCAPartidoId "
                    "INNER JOIN ONCCAProvincias Pr ON L.ONCCAProvinciaId = Pr.ONCCAProvinciaId"),
                .nombre = QStringLiteral("frmClientesCampos"),
                .objeto = QStringLiteral("FrmClientesCampos"),
                .titulo = QStringLiteral("Establecimientos"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteCampoId"), QString(), 0, 1860, 240, 1275, 0},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1860, 270, 5835, 0},
                        {QStringLiteral("Nombre Campo"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1860, 645, 5835, 1},
                        {QStringLiteral("Calle/Ruta"), Control::Texto, QStringLiteral("CalleRuta"), QString(), 0, 1860, 1020, 5835, 2},
                        {QStringLiteral("Nro."), Control::Texto, QStringLiteral("Nro"), QString(), 0, 1860, 1380, 1440, 3},
                        {QStringLiteral("Código Postal"), Control::Texto, QStringLiteral("CodPostal"), QString(), 0, 4860, 1380, 1440, 4},
                        {QStringLiteral("Localidad"), Control::Busqueda, QStringLiteral("ONCCALocalidadId"),
                         QStringLiteral("ONCCALocalidades"), 0, 1860, 1770, 5835, 1},
                        // Partido y provincia: cuadros de la ventana (salen de la localidad), con su rótulo.
                        {QStringLiteral("Partido/Dpto"), Control::Etiqueta, QStringLiteral("lblPartido"), QStringLiteral(">"), 0, 60,
                         2145, 1740},
                        {QStringLiteral("Provincia"), Control::Etiqueta, QStringLiteral("lblProvincia"), QStringLiteral(">"), 0, 60,
                         2520, 1740},
                        {QStringLiteral("Km a Planta"), Control::Texto, QStringLiteral("KmaPlanta"), QString(), 0, 1860, 2895, 1740, 6},
                        {QStringLiteral("CUIT"), Control::Texto, QStringLiteral("cuit"), QString(), 0, 6195, 2895, 1500, 7},
                        {QStringLiteral("Nro. Planta ONCCA"), Control::Texto, QStringLiteral("NroEstablecimiento"), QString(), 0, 1860,
                         3270, 1740, 5},
                        // El rótulo del RENSPA va arriba de su cuadro.
                        {QStringLiteral("Nro. RENSPA"), Control::Etiqueta, QStringLiteral("lblRenspa"), QString(), 0, 3690, 3015,
                         1260},
                        {QString(), Control::Texto, QStringLiteral("NroRENSPA"), QString(), 0, 3690, 3270, 1260, 9},
                        {QStringLiteral("Contra Flete"), Control::Texto, QStringLiteral("ContraFlete"), QString(), 0, 6195, 3270, 1500,
                         8},
                        {QStringLiteral("Es domicilio Fiscal"), Control::Casilla, QStringLiteral("EsDomicilioFiscal"), QString(), 0,
                         1860, 3630, 2200, 0},
                    },
            },
        .aliasBusqueda = QStringLiteral("Ca"),
        .aliasGrilla = QStringLiteral("Ca"),
        .obligatoria = QStringLiteral("Nombre"),
        .rotuloObligatoria = QStringLiteral("Nombre"),
    };
    return d;
}

clsClientesCampos::clsClientesCampos() : clsSubregistro(Definicion()) {}

// Returns a fragment that starts with AND, so it can only follow a condition already written after
// WHERE. With the option off it is empty and the query keeps the establishments marked baja.
QString clsClientesCampos::CondicionFiltrada(const QString& alias) const {
    if (!Opcion(CamposConBajaCampos)) return QString();
    // A null baja counts as 0, so those rows stay in; a plain comparison with null would drop
    // them. For alias "Ca" the result is " AND COALESCE(Ca.baja, 0) <> 1"; with an empty alias the
    // column goes unqualified.
    return QStringLiteral(" AND COALESCE(") + (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) +
           QStringLiteral("baja, 0) <> 1");
}

// Clears the mark on the sibling rows before this one is written, and only when this one carries
// it. Saving a row without the mark leaves the others as they are, so a client may end up with no
// fiscal address at all.
void clsClientesCampos::AntesDeGrabar() {
    // The base step goes first: if it throws, no sibling row has been touched yet.
    clsSubregistro::AntesDeGrabar();
    if (!rs_.Fields(QStringLiteral("EsDomicilioFiscal")).Value().toBool()) return;
    // Un solo domicilio fiscal por parte: los demás establecimientos de la parte pierden la marca
    // en la misma transacción (si la fila no se graba, ellos tampoco cambian).
    QString sql = QStringLiteral("UPDATE ClientesCampos SET EsDomicilioFiscal = 0 WHERE ClienteId = ?");
    basConexiones::Valores valores{rs_.Fields(QStringLiteral("ClienteId")).Value()};
    const QVariant id = rs_.Fields(def_.clave).Value();
    // A null key means there is no stored row to exclude, and comparing with null would match
    // nothing, so the condition is left out. Example: saving key 12 of client 7 clears the rows of
    // client 7 except 12; with a null key it clears them all.
    if (!id.isNull()) {
        sql += QStringLiteral(" AND ClienteCampoId <> ?");
        // Values bind by position: ClienteId fills the first mark and the key the second, so text
        // and value are added together.
        valores << id;
    }
    basConexiones::Ejecutar(sql, valores);
}

// Opens a help window for queries whose columns differ from those of the definition, which is why
// titles and fields come from the caller.
void clsClientesCampos::Ayuda(const QString& sql, const QVariantList& valores, const QString& titulo,
                              const QString& titulos, const QString& campos, std::initializer_list<QWidget*> cuadros,
                              const QString& texto) {
    // The boxes are not among the arguments of PG_Ayudas, so they have to be registered before it
    // is called.
    basUsuarios::FijarObjetos(cuadros);
    basUsuarios::PG_Ayudas(sql, titulo, titulos, campos, false, texto, false, false, valores);
}

// Offers the establishments that appear as destination (DestCampoId) in some waybill and match the
// filter; without a filter it falls back to the ordinary search, which does not look at waybills.
void clsClientesCampos::FindDestinos(QWidget* Txt1, QWidget* Txt2) {
    try {
        if (mlngFiltro == 0) {
            Find(Txt1, Txt2);
            return;
        }
        // DISTINCT is needed because the join gives one row per waybill: an establishment used in
        // 30 of them would be listed 30 times. The columns keep the order of sqlBusqueda.
        const QString sql =
            QStringLiteral("SELECT DISTINCT Ca.ClienteCampoId, Ca.Nombre, Ca.NroEstablecimiento, Ca.CalleRuta, Ca.Nro, "
                           "L.Nombre AS Localidad FROM ClientesCampos Ca "
                           "INNER JOIN ONCCALocalidades L ON Ca.ONCCALocalidadId = L.ONCCALocalidadId "
                           "INNER JOIN CartasPorte CP ON Ca.ClienteCampoId = CP.DestCampoId WHERE ") +
            ColumnaTitular(QStringLiteral("Ca"), true) + QStringLiteral(" = ?") + CondicionFiltrada(QStringLiteral("Ca")) +
            QStringLiteral(" ORDER BY 2");
        AbrirBusqueda(sql, {mlngFiltro}, Txt1, Txt2, QString());
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".FindDestinos"))
}

// Lists the provinces from which goods were sent, reached through the origin establishment of each
// waybill. Here mlngFiltro is compared with the addressee of the waybill, not with the owner of
// the establishment.
void clsClientesCampos::FindOrigen(QWidget* Txt1, QWidget* Txt2) {
    try {
        Ayuda(QStringLiteral("SELECT DISTINCT OP.ONCCAProvinciaId, OP.Nombre FROM CartasPorte CP "
                             "INNER JOIN ClientesCampos Ca ON CP.ProcedCampoId = Ca.ClienteCampoId "
                             "INNER JOIN ONCCALocalidades L ON Ca.ONCCALocalidadId = L.ONCCALocalidadId "
                             "INNER JOIN ONCCAProvincias OP ON L.ONCCAProvinciaId = OP.ONCCAProvinciaId "
                             "WHERE CP.DestinatarioId = ? ORDER BY 2"),
              {mlngFiltro}, QStringLiteral("Origenes"), QStringLiteral("Código,Nombre"),
              QStringLiteral("OnccaprovinciaId,Nombre"), {Txt1, Txt2}, QString());
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".FindOrigen"))
}

// Lists the partidos where the given client has establishments, each once. The client comes from
// lngClienteid; mlngFiltro plays no part.
void clsClientesCampos::FindPartidos(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto,
                                     qint64 lngClienteid) {
    try {
        // The numeric ids are cast to text so they can be joined to the names. The second column
        // is therefore sorted as text: "10-..." comes before "9-...".
        Ayuda(QStringLiteral("SELECT DISTINCT P.ONCCAPartidoId, TRIM(CAST(P.ONCCAPartidoId AS VARCHAR(20))) || '-' || P.Nombre "
                             "AS Partido, TRIM(CAST(OP.ONCCAProvinciaId AS VARCHAR(20))) || '-' || OP.Nombre AS Provincia "
                             "FROM ClientesCampos Ca "
                             "INNER JOIN ONCCALocalidades L ON Ca.ONCCALocalidadId = L.ONCCALocalidadId "
                             "INNER JOIN ONCCAProvincias OP ON L.ONCCAProvinciaId = OP.ONCCAProvinciaId "
                             "INNER JOIN ONCCAPartidos P ON L.ONCCAPartidoId = P.ONCCAPartidoId "
                             "WHERE Ca.ClienteId = ? ORDER BY 2"),
              {lngClienteid}, QStringLiteral("Partidos/Dptos"), QStringLiteral("Código,Partido,Provincia"),
              QStringLiteral("ONCCAPartidoId,Partido,Provincia"), {Txt1, Txt2, Txt3}, strTexto);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".FindPartidos"))
}

// Leaves the result as the current rows of the object, even when nothing is found, so whatever rs_
// held before is replaced.
bool clsClientesCampos::getDomicilioFiscal(qint64 lngClienteid) {
    try {
        // If older data has several marked rows, the lowest key comes first. A null mark does not
        // pass the <> 0 test.
        CargarActual(basConexiones::GetRs(QStringLiteral("SELECT * FROM ClientesCampos WHERE ClienteId = ? AND "
                                                         "EsDomicilioFiscal <> 0 ORDER BY ClienteCampoId"),
                                          {lngClienteid}),
                     QString());
        return rs_.RecordCount() > 0;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".getDomicilioFiscal"))
}

// Tells whether some loaded row has an establishment number. It runs no query, so the answer
// depends on the last load: after getDomicilioFiscal it covers only the marked rows.
bool clsClientesCampos::GetPlanta() {
    try {
        if (rs_.IsNothing() || rs_.RecordCount() == 0) return false;
        // The walk moves the cursor of rs_ and does not restore it. With numbers null, "" and
        // "123" it returns true on the third row and stays there; when none has a number it ends
        // past the last row.
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) {
            const QVariant planta = rs_.Fields(QStringLiteral("NroEstablecimiento")).Value();
            if (!planta.isNull() && !planta.toString().isEmpty()) return true;
        }
        return false;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".GetPlanta"))
}
