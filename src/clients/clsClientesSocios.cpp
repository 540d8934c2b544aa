/*
 * Reads, checks and saves ClientesSocios rows and, when the PadronAfiliados option is on, keeps
 * their history in clientesmovimiento. The link between the steps is mintOperacion: Agregar sets
 * it, AntesDeGrabar checks the date it needs, and AnotarOperacion compares it with the last stored
 * movement. grabar runs the row save first and the movement second, inside one transaction,
 * because the movement needs the saved key. The two listing queries, SqlGrilla and
 * CargarGrillaReporte, only read and don't depend on that state.
 */
#include "clients/clsClientesSocios.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"

namespace {
const QString PadronAfiliadosSocios = QStringLiteral("PadronAfiliados");
// La columna "Baja" de las grillas y del listado.
const QString BajaSocios = QStringLiteral("CASE WHEN So.BajAfi = 1 THEN 'Si' ELSE 'No' END AS Baja");

// Null, invalid and non-numeric values all end as 0, which the callers treat as no pending
// operation; a text "2" gives 2.
int OperacionSocio(const QVariant& v) { return v.isNull() || !v.isValid() ? 0 : Formato::Texto(v).toInt(); }
} // namespace

const DefinicionSubregistro& clsClientesSocios::Definicion() {
    // Built once, on the first call. Being static, it can be passed to the base constructor before
    // the object itself exists.
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesSocios"),
                .tabla = QStringLiteral("ClientesSocios"),
                .clave = QStringLiteral("ClienteSocioId"),
                .sqlBusqueda = QStringLiteral("SELECT ClienteSocioId, Nombre FROM ClientesSocios"),
                .tituloBusqueda = QStringLiteral("Socios"),
                .titulosBusqueda = QStringLiteral("Código,Socio"),
                .camposBusqueda = QStringLiteral("ClienteSocioId,Nombre"),
                .sqlGrilla = QString(),   // SqlGrilla: las columnas dependen del padrón de afiliados
                .nombre = QStringLiteral("frmClientesSocios"),
                .objeto = QStringLiteral("FrmClientesSocios"),
                .titulo = QStringLiteral("Socios"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteSocioId"), QString(), 0, 1620, 240, 1275},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1605, 765, 6015},
                        {QStringLiteral("Nombre Socio"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1605, 1245, 6015},
                        {QStringLiteral("CUIT"), Control::Texto, QStringLiteral("CUIT"), QString(), 0, 1605, 1725, 2535},
                        {QStringLiteral("N° Documento"), Control::Texto, QStringLiteral("NroDoc"), QString(), 0, 1605, 2205, 2535},
                        {QStringLiteral("Cargo"), Control::Texto, QStringLiteral("Cargo"), QString(), 0, 1605, 2685, 4000},
                    },
            },
        .aliasBusqueda = QString(),
        .aliasGrilla = QStringLiteral("So"),
        .obligatoria = QStringLiteral("Nombre"),
        .rotuloObligatoria = QStringLiteral("Nombre"),
    };
    return d;
}

clsClientesSocios::clsClientesSocios() : clsSubregistro(Definicion()) {}

Recordset clsClientesSocios::Agregar() {
    Recordset rs = clsSubregistro::Agregar();
    // Set only after the base has returned, so if it throws the pending operation keeps its
    // earlier value.
    if (Opcion(PadronAfiliadosSocios)) mintOperacion = 1;
    return rs;
}

void clsClientesSocios::AntesDeGrabar() {
    // The base check goes first: a missing name is reported before any missing date, with or
    // without the option.
    clsSubregistro::AntesDeGrabar();
    if (!Opcion(PadronAfiliadosSocios)) return;
    SetCampos(QStringLiteral("obsafi"),
              basGeneral::ComputerName() + QStringLiteral("   ") + Entorno::Ahora().date().toString(Formato::FechaCorta));
    const int operacion = OperacionSocio(mintOperacion);
    // Only 2 and 3 are stopped for lack of a date; an alta (1) passes with finafi empty, and so
    // does a save with nothing pending (0).
    if (operacion == 2 && rs_.Valor(QStringLiteral("fegafi")).isNull())
        throw ErrorErp::Negocio(QStringLiteral("Debe ingresar la fecha de baja"), QStringLiteral("Fecha Baja"));
    if (operacion == 3 && rs_.Valor(QStringLiteral("vtoafi")).isNull())
        throw ErrorErp::Negocio(QStringLiteral("Debe ingresar la fecha de reincorporación"), QStringLiteral("Fecha Reincorporacion"));
}

bool clsClientesSocios::grabar() {
    try {
        // El integrante y su movimiento en una sola transacción (la de la fila se une a esta).
        basConexiones::Transaccion tr;
        // Must come before AnotarOperacion, which takes ClienteSocioId from rs_; a new member has
        // its key there only once saved.
        GrabarFila();
        if (Opcion(PadronAfiliadosSocios)) {
            // Un movimiento que no se puede anotar no deshace el integrante.
            try {
                AnotarOperacion();
            } catch (...) {
            }
        }
        // Also reached when the movement failed, since the inner catch swallows that error; an
        // exception from GrabarFila skips it.
        tr.Commit();
        return true;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(" | .Grabar"))
}

// Example: the last movement is 1 and the pending operation is 2, so a row with fegafi and 2 is
// inserted. If that row is then the newest, saving again with the same instance finds 2 equal to 2
// and adds nothing.
void clsClientesSocios::AnotarOperacion() {
    const qint64 cliente = Formato::Texto(rs_.Valor(QStringLiteral("ClienteId"))).toLongLong();
    const qint64 socio = Formato::Texto(rs_.Valor(def_.clave)).toLongLong();
    // El último movimiento: la fecha más nueva (sin fecha, la más vieja) y, a igual fecha, el id más alto.
    Recordset ultimo = basConexiones::GetRsT(
        QStringLiteral("SELECT movimiento FROM clientesmovimiento WHERE ClienteId = ? AND ClienteSocioId = ? "
                       "ORDER BY CASE WHEN FECHA IS NULL THEN 0 ELSE 1 END DESC, FECHA DESC, ClienteMovimientoId DESC") +
            basConexiones::Limite(1),
        {cliente, socio});
    // A first movement is logged as 1 whatever mintOperacion holds: a pending 2 on a member
    // without history records the alta with finafi, and the method ends there.
    if (ultimo.RecordCount() == 0) {
        const QVariant ingreso = rs_.Valor(QStringLiteral("finafi"));
        if (!ingreso.isNull()) AnotarMovimiento(cliente, socio, ingreso, 1);
        return;
    }
    const int operacion = OperacionSocio(mintOperacion);
    // The range test also protects the array index below, which is valid only for 1 to 3.
    if (operacion < 1 || operacion > 3 || operacion == Formato::Texto(ultimo.Valor(0)).toInt()) return;
    const char* columnas[] = {"finafi", "fegafi", "vtoafi"};
    // Operation 2 reads columnas[1], fegafi. For 1 the date may be null; that row then sorts as
    // the oldest in the query above.
    AnotarMovimiento(cliente, socio, rs_.Valor(QString::fromLatin1(columnas[operacion - 1])), operacion);
}

void clsClientesSocios::AnotarMovimiento(qint64 clienteId, qint64 socioId, const QVariant& fecha, int movimiento) {
    // Opens no transaction of its own, so the insert belongs to the caller's. The values are bound
    // by position and must keep the order of the column list.
    basConexiones::Ejecutar(
        QStringLiteral("INSERT INTO clientesmovimiento (ClienteId, ClienteSocioId, FECHA, movimiento) VALUES (?, ?, ?, ?)"),
        {clienteId, socioId, fecha, movimiento});
}

QString clsClientesSocios::SqlGrilla(bool conFiltro) const {
    // The single "?" receives the holder's id from Cargar_Grilla. The INNER JOIN leaves out
    // members whose ClienteId has no row in Clientes.
    const QString desde = QStringLiteral(" FROM ClientesSocios So INNER JOIN Clientes C ON So.ClienteId = C.ClienteId WHERE ") +
                          ColumnaTitular(QStringLiteral("So"), conFiltro) + QStringLiteral(" = ?");
    // ORDER BY goes by position: 5 is Baja, 2 the client and 1 the key, so moving a column means
    // renumbering. 'Si' sorts after 'No', which is why DESC puts it first.
    if (Opcion(PadronAfiliadosSocios))
        // Con filtro (la ventana) primero los de baja; sin filtro (el padrón) primero los que siguen.
        return QStringLiteral("SELECT So.ClienteSocioId, C.Nombre AS Cliente, So.Nombre AS Contacto, So.CUIT, ") + BajaSocios +
               QStringLiteral(", So.NroDoc") + desde +
               (conFiltro ? QStringLiteral(" ORDER BY 5 DESC, 2, 1") : QStringLiteral(" ORDER BY 5, 2, 1"));
    return QStringLiteral("SELECT So.ClienteSocioId, C.Nombre AS Cliente, So.Nombre AS Contacto, So.CUIT, So.NroDoc, So.Cargo") +
           desde + QStringLiteral(" ORDER BY 1");
}

Recordset clsClientesSocios::CargarGrillaReporte(Grilla*, qint64 lngClienteid) {
    try {
        // Position 6 is Baja, so 'No' rows come before 'Si', then by name. The LEFT JOIN keeps
        // members without a parentesco. BajaSocios requires the alias So, and neither the option
        // nor mlngFiltro is consulted.
        return basConexiones::GetRs(
            QStringLiteral("SELECT So.Nombre AS Contacto, So.NroDoc, So.fnaafi, P.nombre AS Parentesco, So.CUIT, ") + BajaSocios +
                QStringLiteral(", So.finafi FROM ClientesSocios So LEFT JOIN parentescos P ON So.parentescoid = P.parentescoid "
                               "WHERE So.ClienteId = ? ORDER BY 6, 1"),
            {lngClienteid});
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".CargarGrillaReporte"))
}
