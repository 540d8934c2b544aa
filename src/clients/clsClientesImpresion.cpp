// Impresiones del padrón: los listados (40, 114, 117, 124, 900, 901), la ficha de la parte (1 y
// 3), la ficha en blanco (2) y el sobre (59). Cada una arma sus filas con una consulta y las
// muestra en la vista previa del servidor de reportes; los diseños están en RPT/.
#include "clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"

// Prints client listings, record cards and envelopes by pairing a SQL query with a numbered report
// design. The listings grow text and bound values together in a ConsultaImpresion, pass both to
// basConexiones::GetRs and hand the rows to VistaPreviaImpresion, which stops on an empty result.
// System options and the caller's flags decide which query is built. The cards and the envelope
// skip that helper: they load their own fields into a clsReportServer and then show the report.
// The block registered here runs when report 1 formats its page header, and depends on the Alta
// value that GetFicha loads before showing it.
ERP_REGISTRAR {
    // El frente de la ficha dice si la parte es un alta (el campo "Alta" que pone GetFicha).
    rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QStringLiteral("1"), [](rptReporte& r) {
        // Buscar can come back empty, for instance if the design has no such label; the routine
        // then leaves the header as it is.
        Reportes::Control* tipo = r.Sections(Reportes::PageHeader).Buscar(QStringLiteral("lblTipoFicha"));
        if (!tipo) return;
        const auto alta = r.ValorNombrado(QStringLiteral("Alta"));
        // The label is written in both cases, so a card that is not a new client, or a report
        // shown without Alta, gets an empty text rather than whatever the design holds.
        rptReporte::SetTexto(*tipo, alta && alta->toInt() == 1 ? QStringLiteral("Alta de cliente") : QString());
    });
}

namespace {

// "Todos" en la categoría, el rango o la sección que elige la pantalla de los listados.
constexpr qint64 TodosImpresion = 999;

// La dirección de una parte: la calle y, si tiene número, el número alineado a la derecha en diez
// lugares (el formato de los listados de cuentas).
const QString DireccionImpresion = QStringLiteral(
    "Clientes.Calle || CASE WHEN Clientes.Nro IS NULL THEN '' ELSE SUBSTR('          ' || CAST(Clientes.Nro AS VARCHAR(10)), "
    "LENGTH(CAST(Clientes.Nro AS VARCHAR(10))) + 1, 10) END AS Direccion");

// Una consulta que se arma por partes, con sus valores ligados en el orden de los "?".
struct ConsultaImpresion {
    // SQL text so far. Pieces are joined with nothing between them, so each one must bring its own
    // leading or trailing space.
    QString sql;
    // One value per "?" in sql. A "?" appended with << would have no value and would shift the
    // ones that follow.
    QVariantList valores;
    // For text without placeholders; returns the same object so that calls can be chained.
    ConsultaImpresion& operator<<(const QString& texto) {
        sql += texto;
        return *this;
    }
    // Adds one value, so the text must hold exactly one "?". This is why a BETWEEN is added in two
    // calls, one per limit.
    ConsultaImpresion& Con(const QString& texto, const QVariant& valor) {
        sql += texto;
        valores << valor;
        return *this;
    }
};

// Filtros y órdenes comunes de los listados.
void CategoriaImpresion(ConsultaImpresion& q, qint64 categoria) {
    // 999 adds no condition, but 0 does: it asks for CategoriaId = 0. The leading AND means the
    // query must already have a WHERE.
    if (categoria != TodosImpresion) q.Con(QStringLiteral(" AND Clientes.CategoriaId = ?"), categoria);
}
// An empty localidad leaves the query unfiltered. The condition built by IgualSinMayusculas has to
// carry the single "?" that Con binds.
void LocalidadImpresion(ConsultaImpresion& q, const QString& localidad) {
    // La localidad elegida en la lista, sin distinguir mayúsculas (como la comparaba el servidor).
    if (!localidad.isEmpty())
        q.Con(QStringLiteral(" AND ") + basConexiones::IgualSinMayusculas(QStringLiteral("Clientes.Localidad")), localidad);
}
// Category code leads in both orders, which keeps the rows of a category together; the flag
// decides between account number and name inside it. The query must join Categorias, or the ORDER
// BY would name an unknown table.
QString OrdenImpresion(bool porCuenta) {
    return porCuenta ? QStringLiteral(" ORDER BY Categorias.Codigo, Clientes.NroCtaCte")
                     : QStringLiteral(" ORDER BY Categorias.Codigo, Clientes.Nombre");
}

// Muestra las filas en la vista previa del reporte con la fecha y hora de la impresión; sin filas
// avisa y no imprime nada. false si no había filas.
bool VistaPreviaImpresion(const QList<int>& reportes, Recordset rs,
                          const QList<std::pair<QString, QVariant>>& campos = {}) {
    // Checked before a report server is created, so an empty listing ends in a message and no
    // preview opens.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        basUsuarios::MostrarMensaje(QStringLiteral("No existen registros"), Dialogos::Aceptar);
        return false;
    }
    // Read once outside the loop, so that two reports printed from the same rows, such as 40 and
    // 114, carry the same date and time.
    const QDateTime ahora = Entorno::Ahora();
    for (int numero : reportes) {
        // Each report gets its own server, so its fields have to be loaded again before
        // ShowReportRS.
        clsReportServer srv;
        for (const auto& [nombre, valor] : campos) srv.AgregarDatosReporte(nombre, valor);
        srv.AgregarDatosReporte(QStringLiteral("fldfimp"), ahora);
        srv.ShowReportRS(numero, rs, true);
    }
    return true;
}

} // namespace

// ---- 40: el padrón

void clsClientes::getListadoClientes(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid, const QString& strSeccion,
                                     bool blnActividad, bool blnRI, bool blnProvi, const QString& strRama, bool Localidad,
                                     const QString& nomloc, qint64 SubListaId) {
    Q_UNUSED(strSeccion)
    try {
        const bool afiliados = Opcion(QStringLiteral("PadronAfiliados"));
        // Changes what Seccionid means in segundaLista: a rubro when the option is on, a seller
        // when it is off.
        const bool porRubro = Opcion(QStringLiteral("ListadoPorRubro"));
        ConsultaImpresion q;
        // Filtro por la segunda lista (rubro o vendedor) de las consultas por marca.
        auto segundaLista = [&](const QString& vendedor) {
            // Here 0 means no filter, unlike the category, where that value is 999.
            if (Seccionid == 0) return;
            // The argument names the seller column and is ignored when porRubro is on. With
            // porRubro off, Seccionid 7 and "Clientes.VendedorId", this appends " AND
            // Clientes.VendedorId = ?" and binds 7.
            q.Con(porRubro ? QStringLiteral(" AND Clientes.RubroID = ?") : QStringLiteral(" AND ") + vendedor + QStringLiteral(" = ?"),
                  Seccionid);
        };
        // Las columnas de los listados por provincia y por localidad.
        const QString selectProvincias =
            QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, AFIPProvincias.Nombre AS Provincia, "
                           "Clientes.NroCtaCte, Clientes.Nombre AS Nombre, ") +
            DireccionImpresion +
            QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.CUIT AS cuit, Clientes.FAlta, Clientes.IngBrutosNro, "
                           "Clientes.Email AS email, Clientes.MOVIL AS Movil, Vendedores.Nombre AS vendedor, "
                           "Rubros.Nombre AS Rubro FROM Clientes "
                           "INNER JOIN AFIPProvincias ON Clientes.AFIPProvinciaId = AFIPProvincias.AFIPProvinciaId "
                           "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                           "LEFT JOIN Vendedores ON Clientes.VendedorId = Vendedores.Vendedorid "
                           "LEFT JOIN Rubros ON Clientes.RubroID = Rubros.RubroId WHERE Clientes.ClienteId <> 0");

        // The order of these branches is a precedence. The options are tested first and win over
        // the caller's flags: with RangosDeCuentas on, blnRI, blnProvi and Localidad no longer
        // affect the query. Moving a branch changes which listing an installation with several
        // options gets.
        if (Opcion(QStringLiteral("RangosDeCuentas"))) {
            // Por rango de números de cuenta; "todos" lista todas las cuentas con el rango sin nombre.
            QString nombre;
            QVariant desde, hasta;
            // In this branch lngCategoriaid is not a category but the RangoId of a row in Rangos.
            if (lngCategoriaid != TodosImpresion) {
                Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Desde, Hasta, Nombre FROM Rangos WHERE RangoId = ?"),
                                                   {lngCategoriaid});
                if (r.RecordCount() > 0) {
                    desde = r.Valor(0);
                    hasta = r.Valor(1);
                    nombre = r.Valor(2).toString();
                }
            }
            // The "?" for the range name sits in the SELECT list, ahead of those in the WHERE, so
            // nombre must be bound first: the values end up as nombre, desde, hasta. The CAST
            // gives that parameter a type. DireccionImpresion brings its alias but no commas, so
            // the literals around it supply them. WHERE 1 <> 0 is true for each row and lets later
            // conditions start with AND.
            q.Con(QStringLiteral("SELECT Categorias.Codigo, CAST(? AS VARCHAR(100)) AS Categoria, Clientes.NroCtaCte, "
                                 "Clientes.Nombre AS Nombre, ") +
                      DireccionImpresion +
                      QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.Fax, Clientes.CUIT AS cuit, Clientes.FAlta, "
                                     "Clientes.IngBrutosNro, Vendedores.Nombre AS Vendedor, AFIPProvincias.Nombre AS provincia, "
                                     "AFIPResponsables.abrevia, Clientes.NombreFantasia AS Horario, Clientes.MOVIL AS Movil "
                                     "FROM Clientes INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                     "LEFT JOIN Vendedores ON Clientes.VendedorId = Vendedores.Vendedorid "
                                     "LEFT JOIN AFIPProvincias ON Clientes.AFIPProvinciaId = AFIPProvincias.AFIPProvinciaId "
                                     "LEFT JOIN AFIPResponsables ON Clientes.AFIPResponsableId = AFIPResponsables.AFIPResponsableId "
                                     "WHERE 1 <> 0"),
                  nombre);
            // Both 999 and 0 list the accounts without limits, though 0 still goes through the
            // lookup above and can pick up a name. For a range from 1000 to 1999 the condition
            // becomes BETWEEN 1000 AND 1999, both ends included.
            if (lngCategoriaid != TodosImpresion && lngCategoriaid != 0) {
                q.Con(QStringLiteral(" AND Clientes.NroCtaCte BETWEEN ?"), desde);
                q.Con(QStringLiteral(" AND ?"), hasta);
            }
            q << OrdenImpresion(blnNroCta);
        } else if (Opcion(QStringLiteral("ListadoConDocumento"))) {
            // Con el documento en lugar del CUIT; sin las partes de baja (ni las de baja sin dato).
            q << QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, "
                                "Clientes.Nombre AS Nombre, ") +
                     DireccionImpresion +
                     QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.NroDoc AS cuit, Clientes.FAlta, "
                                    "Clientes.IngBrutosNro, Clientes.Email AS email, Clientes.MOVIL AS Movil FROM Clientes "
                                    "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                    "WHERE Clientes.NroCtaCte <> 0 AND COALESCE(Clientes.Baja, 0) <> 1");
            // The fixed conditions before this already drop account 0 and the clients with Baja =
            // 1; the category narrows what is left.
            CategoriaImpresion(q, lngCategoriaid);
            q << OrdenImpresion(blnNroCta);
        } else if (afiliados) {
            // Por promotor; con blnActividad, agrupado por actividad (rubro).
            const QString seccion = QStringLiteral("Secciones.Nombre AS Promotor, Categorias.Nombre || Secciones.Nombre AS catprom, "
                                                   "Clientes.NroCtaCte, Clientes.Nombre AS Nombre, ") +
                                    DireccionImpresion +
                                    QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.NroDoc AS cuit, Clientes.FAlta, "
                                                   "Clientes.CodPostal FROM Clientes "
                                                   "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                                   "LEFT JOIN Secciones ON Clientes.SeccionId = Secciones.SeccionId ");
            // The two variants differ in their first columns and in one join. By activity,
            // Categoria holds the rubro name, and the INNER JOIN leaves out clients without a
            // matching rubro. The shared text ends in a space so that either the join or the WHERE
            // can follow it.
            if (blnActividad)
                q << QStringLiteral("SELECT Rubros.RubroId AS Categoriaid, Rubros.Nombre AS Categoria, ") + seccion +
                         QStringLiteral("INNER JOIN Rubros ON Clientes.RubroID = Rubros.RubroId ");
            else
                q << QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, ") + seccion;
            // COALESCE turns a null Baja into 0, so clients with no value there are listed; a
            // plain Baja <> 1 would lose them, since comparing with null is not true.
            q << QStringLiteral("WHERE Clientes.NroCtaCte <> 0 AND COALESCE(Clientes.Baja, 0) <> 1");
            // Works in the activity variant too, because the shared text joins Categorias in both.
            CategoriaImpresion(q, lngCategoriaid);
            if (Seccionid != TodosImpresion) q.Con(QStringLiteral(" AND Clientes.SeccionId = ?"), Seccionid);
            // The sort starts with the same key as the first column of the SELECT, RubroId or the
            // category code, so the two choices on blnActividad must change together.
            if (blnActividad)
                q << (blnNroCta ? QStringLiteral(" ORDER BY Rubros.RubroId, Clientes.NroCtaCte")
                                : QStringLiteral(" ORDER BY Rubros.RubroId, Clientes.Nombre"));
            else
                q << OrdenImpresion(blnNroCta);
        } else if (Opcion(QStringLiteral("ListadoPorZona")) || Opcion(QStringLiteral("ListadoGeneralPorZona"))) {
            // Por zona (sección), con la localidad y la sublista de precios.
            q << QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, Secciones.Nombre AS Zona, "
                                "Clientes.NroCtaCte, Clientes.Nombre AS Nombre, ") +
                     DireccionImpresion +
                     QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.CUIT AS Cuit, Clientes.CodPostal, "
                                    "Clientes.Email AS email, Clientes.* FROM Clientes "
                                    "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                    "LEFT JOIN Secciones ON Clientes.SeccionId = Secciones.SeccionId "
                                    "WHERE Clientes.NroCtaCte <> 0 AND COALESCE(Clientes.Baja, 0) <> 1");
            CategoriaImpresion(q, lngCategoriaid);
            // For zones the unfiltered value is 0, not the 999 used for promoters with the same
            // parameter.
            if (Seccionid != 0) q.Con(QStringLiteral(" AND Clientes.SeccionId = ?"), Seccionid);
            LocalidadImpresion(q, nomloc);
            // SubListaId has effect in this branch alone; 0 means no price sublist was chosen.
            if (SubListaId != 0) q.Con(QStringLiteral(" AND Clientes.SubListaPrecioId = ?"), SubListaId);
            // Localidad only adds a sort key here, between the zone and the account or name. The
            // filter on nomloc applies whether the flag is set or not.
            q << QStringLiteral(" ORDER BY Categorias.Codigo, Secciones.Nombre, ") +
                     (Localidad ? QStringLiteral("Clientes.Localidad, ") : QString()) +
                     (blnNroCta ? QStringLiteral("Clientes.NroCtaCte") : QStringLiteral("Clientes.Nombre"));
        } else if (blnRI) {
            // Los responsables inscriptos, todos y por nombre: no se filtra ni se ordena por otra cosa.
            q << QStringLiteral("SELECT 1 AS Codigo, 'Responsables Insctiptos' AS Categoria, Clientes.NroCtaCte, "
                                "Clientes.Nombre AS Nombre, ") +
                     DireccionImpresion +
                     QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.CUIT AS cuit, Clientes.FAlta, "
                                    "Clientes.IngBrutosNro, Clientes.Email AS email FROM Clientes "
                                    "WHERE Clientes.AFIPResponsableId = 1 ORDER BY Clientes.Nombre");
        } else if (blnProvi) {
            // This SELECT joins AFIPProvincias with an INNER JOIN, so a client without a matching
            // province does not appear, while the general listing further down would show it. Baja
            // is not looked at.
            q << selectProvincias;
            CategoriaImpresion(q, lngCategoriaid);
            segundaLista(QStringLiteral("Clientes.VendedorId"));
            // Positions 2 and 3 are Categoria and Provincia in selectProvincias, so adding or
            // moving a column there changes this order. By account number, the province code leads
            // and the category plays no part.
            q << (blnNroCta ? QStringLiteral(" ORDER BY AFIPProvincias.Codigo, Clientes.NroCtaCte")
                            : QStringLiteral(" ORDER BY 2, 3, Clientes.Nombre"));
        } else if (Localidad) {
            q << selectProvincias;
            CategoriaImpresion(q, lngCategoriaid);
            // With an empty nomloc the listing covers all localities, sorted by them.
            LocalidadImpresion(q, nomloc);
            segundaLista(QStringLiteral("Clientes.VendedorId"));
            // Position 2 is the category name, not its code, so categories come out alphabetically
            // here.
            q << (blnNroCta ? QStringLiteral(" ORDER BY 2, Clientes.Localidad, Clientes.NroCtaCte")
                            : QStringLiteral(" ORDER BY 2, Clientes.Localidad, Clientes.Nombre"));
        } else {
            q << QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, "
                                "Clientes.Nombre AS Nombre, ") +
                     DireccionImpresion +
                     QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.CUIT AS cuit, Clientes.FAlta, "
                                    "Clientes.IngBrutosNro, Clientes.RamoActividad, Clientes.Email AS email, "
                                    "Clientes.MOVIL AS Movil, Vendedores.Nombre AS vendedor, Rubros.Nombre AS Rubro FROM Clientes "
                                    "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                    "LEFT JOIN Vendedores ON Clientes.VendedorId = Vendedores.Vendedorid "
                                    "LEFT JOIN Rubros ON Clientes.RubroID = Rubros.RubroId WHERE Clientes.ClienteId <> 0");
            CategoriaImpresion(q, lngCategoriaid);
            // The filter is on the joined seller table, so choosing a seller requires a matching
            // row in Vendedores despite the LEFT JOIN. With Seccionid 0, clients without a seller
            // stay in.
            segundaLista(QStringLiteral("Vendedores.Vendedorid"));
            // El ramo de actividad elegido, tal cual (sin comodines), sin distinguir mayúsculas.
            if (!strRama.isEmpty())
                q.Con(QStringLiteral(" AND ") + basConexiones::IgualSinMayusculas(QStringLiteral("Clientes.RamoActividad")), strRama);
            LocalidadImpresion(q, nomloc);
            q << OrdenImpresion(blnNroCta);
        }

        Recordset rs = basConexiones::GetRs(q.sql, q.valores);
        // The design follows the flags, not the branch that built the query, and blnActividad
        // outranks blnProvi: both set gives 117, blnProvi alone 124, neither 40.
        QList<int> reportes{blnActividad ? 117 : blnProvi ? 124 : 40};
        // With PadronAfiliados on and no grouping by activity, the same rows are shown a second
        // time in design 114, after the first report.
        if (afiliados && !blnActividad) reportes << 114;
        VistaPreviaImpresion(reportes, rs);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getListadoClientes"))
}

// ---- 900, 901: los afiliados

void clsClientes::getListadoClientesAfiliados(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid,
                                              const QString& strSeccion, bool blnNroAfiliado) {
    // El orden es siempre por número de afiliado y cuenta.
    Q_UNUSED(blnNroCta)
    Q_UNUSED(strSeccion)
    try {
        // There is one row per member in ClientesSocios, so an account with four listed members
        // appears four times and one without members does not appear. A missing section or kinship
        // does not remove the row, as those are LEFT JOINs.
        ConsultaImpresion q;
        // Un integrante o un titular marcado como no afiliado a la obra social (NOAPROSS) no va; las
        // partes e integrantes sin dato de baja cuentan como no dados de baja.
        q << QStringLiteral("SELECT Categorias.Codigo, Categorias.Nombre AS Categoria, Secciones.Nombre AS Promotor, "
                            "Categorias.Nombre || Secciones.Nombre AS catprom, Clientes.NroCtaCte, Clientes.Nombre AS Nombre, ") +
                 DireccionImpresion +
                 QStringLiteral(", Clientes.Localidad, Clientes.Tel1, Clientes.NroDoc AS cuit, Clientes.FAlta, "
                                "ClientesSocios.Nombre AS Afiliado, ClientesSocios.CUIT AS nroafi, ClientesSocios.finafi, "
                                "ClientesSocios.fnaafi AS FNAAFI, ClientesSocios.NroDoc AS docafi, parentescos.nombre AS parentesco, "
                                "Clientes.SeccionId FROM Clientes "
                                "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                "LEFT JOIN Secciones ON Clientes.SeccionId = Secciones.SeccionId "
                                "INNER JOIN ClientesSocios ON Clientes.ClienteId = ClientesSocios.ClienteId "
                                "LEFT JOIN parentescos ON ClientesSocios.parentescoid = parentescos.parentescoid "
                                "WHERE Clientes.NroCtaCte <> 0 AND COALESCE(Clientes.Baja, 0) <> 1 "
                                "AND COALESCE(ClientesSocios.BajAfi, 0) <> 1 AND COALESCE(Clientes.NOAPROSS, 0) <> 1 "
                                "AND COALESCE(ClientesSocios.NOAPROSS, 0) <> 1");
        CategoriaImpresion(q, lngCategoriaid);
        // As in the promoter listing, 999 means all sections and 0 is taken as a real id.
        if (Seccionid != TodosImpresion) q.Con(QStringLiteral(" AND Clientes.SeccionId = ?"), Seccionid);
        // ClientesSocios.CUIT is the column the report receives as nroafi, which is why it leads
        // the order.
        q << QStringLiteral(" ORDER BY ClientesSocios.CUIT, Clientes.NroCtaCte");
        // The flag changes only the design; both reports receive the same columns and rows.
        VistaPreviaImpresion({blnNroAfiliado ? 901 : 900}, basConexiones::GetRs(q.sql, q.valores));
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getListadoClientesAfiliados"))
}

// Forwards to the listing above with the same arguments and has no error handling of its own; a
// failure is rethrown there, under that method's name.
void clsClientes::getListadoClientesAfiliadosABM(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid,
                                                 const QString& strSeccion, bool blnNroAfiliado) {
    getListadoClientesAfiliados(lngCategoriaid, blnNroCta, Seccionid, strSeccion, blnNroAfiliado);
}

// ---- 1, 2, 3: fichas

void clsClientes::GetFichaEnBlanco() {
    try {
        clsReportServer srv;
        // The rows are the AFIPResponsables table in id order, with no client data. The call is
        // direct, so there is no check for an empty result and no print date is loaded.
        srv.ShowReportRS(2, basConexiones::GetRs(QStringLiteral("SELECT * FROM AFIPResponsables ORDER BY AFIPResponsableId")),
                         true);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.GetFichaEnBlanco"))
}

// Prints the front (1) and then the back (3) from one recordset, so both sides show the same data
// even if the client is changed in between.
void clsClientes::GetFicha(qint64 lngClienteid) {
    try {
        // 0 stands for the client currently loaded, taken from ClaveActual.
        const qint64 id = lngClienteid != 0 ? lngClienteid : ClaveActual();
        const bool afiliados = Opcion(QStringLiteral("PadronAfiliados"));
        // AFIPProvincias is joined twice: once for the address province and once, as P1, for the
        // legal one. Most lookups are LEFT JOINs, so a blank code just leaves its name empty, but
        // the category is an INNER JOIN and a client without one yields no rows.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("SELECT Clientes.*, AFIPProvincias.Nombre AS Provincia, AFIPPaises.Nombre AS Pais, "
                           "AFIPDocumentos.Nombre AS TipoDoc, Categorias.Nombre AS Categoria, "
                           "IngBrutosJurisdicciones.Nombre AS IBJurisdiccion, AFIPActividades.Codigo AS CodigoActividad, "
                           "AFIPActividades.Nombre AS Actividad, P1.Nombre AS LegalProvincia, Clientes.rgRegimenId, "
                           "Clientes.CodImpuestoId") +
                (afiliados ? QStringLiteral(", Clientes.modelo1, Clientes.modelo2, Clientes.modelo3, Clientes.marca1, "
                                            "Clientes.marca2, Clientes.marca3")
                           : QString()) +
                QStringLiteral(" FROM Clientes LEFT JOIN AFIPDocumentos ON Clientes.AFIPDocumentoId = AFIPDocumentos.AFIPDocumentoId "
                               "LEFT JOIN AFIPProvincias ON Clientes.AFIPProvinciaId = AFIPProvincias.AFIPProvinciaId "
                               "LEFT JOIN AFIPPaises ON Clientes.AFIPPaisId = AFIPPaises.AFIPPaisId "
                               "LEFT JOIN AFIPActividades ON Clientes.AFIPActividadId = AFIPActividades.AFIPActividadId "
                               "LEFT JOIN IngBrutosJurisdicciones "
                               "ON Clientes.IngBrutosJurisdiccionId = IngBrutosJurisdicciones.IngBrutosJurisdiccionId "
                               "LEFT JOIN AFIPProvincias P1 ON Clientes.LegalProvinciaId = P1.AFIPProvinciaId "
                               "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                               "WHERE Clientes.ClienteId = ?"),
            {id});
        // Sistema() is called only after HaySistema confirms there is one; otherwise the user
        // field prints empty.
        const QString usuario = HaySistema() ? Sistema().Usuario : QString();
        // Creates a server per side, since fields loaded for one are not carried to the other, and
        // captures rs and usuario by reference to reuse them.
        auto ficha = [&](int numero) {
            clsReportServer srv;
            // Sent as 1 or 0 because the header routine of report 1 compares it with 1.
            srv.AgregarDatosReporte(QStringLiteral("Alta"), mblnAlta ? 1 : 0);
            srv.AgregarDatosReporte(QStringLiteral("fldUsuario"), usuario);
            srv.ShowReportRS(numero, rs, true);
        };
        ficha(1);
        // With PadronAfiliados the card has a front only, so neither the message nor report 3
        // follows.
        if (afiliados) return;
        // Must stay between the two calls: it asks the user to turn the sheet over before the back
        // is sent.
        basUsuarios::MostrarMensaje(QStringLiteral("De vuelta la hoja para imprimir en la parte posterior de la misma"));
        ficha(3);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.GetFicha"))
}

// ---- 59: el sobre

void clsClientes::ImprimirSobre(qint64 lngClienteid, const CuadrosSobre& cuadros) {
    try {
        clsReportServer srv;
        // Name and address come from the boxes passed by the caller, not from the database, so the
        // envelope shows what they contain at that moment.
        srv.AgregarDatosReporte(QStringLiteral("fldCliente"), cuadros.nombre.trimmed());
        // " Mitre " and "120" give "Mitre 120"; with no number the joining space remains at the
        // end.
        srv.AgregarDatosReporte(QStringLiteral("fldCalle"), cuadros.calle.trimmed() + QLatin1Char(' ') + cuadros.numero.trimmed());
        srv.AgregarDatosReporte(QStringLiteral("fldCP"), cuadros.codPostal.trimmed());
        // The separator is fixed: two filled boxes give "localidad - provincia", and two empty
        // ones still print " - ".
        srv.AgregarDatosReporte(QStringLiteral("fldlocalidad"),
                                cuadros.localidad.trimmed() + QStringLiteral(" - ") + cuadros.provincia.trimmed());
        // The id is used as received, with no fallback to the current client for 0. TRANSPORTE is
        // the name of the client's rubro, and the LEFT JOIN keeps the row when there is none.
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Clientes.*, Rubros.Nombre AS TRANSPORTE FROM Clientes "
                                                           "LEFT JOIN Rubros ON Clientes.RubroID = Rubros.RubroId "
                                                           "WHERE Clientes.ClienteId = ?"),
                                            {lngClienteid});
        // With the option off the field is not sent at all. With it on, the row count is checked
        // before reading, so an unknown client or one without a rubro prints the bare
        // "TRANSPORTE:" label.
        if (Opcion(QStringLiteral("TransporteEnSobre"))) {
            const QString transporte = rs.RecordCount() > 0 ? rs.Valor(QStringLiteral("TRANSPORTE")).toString() : QString();
            srv.AgregarDatosReporte(QStringLiteral("fldtransporte"), QStringLiteral("TRANSPORTE:") + transporte);
        }
        // Comes last because the fields, including the optional one, must be loaded before the
        // report is shown.
        srv.ShowReportRS(59, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ImprimirSobre"))
}
