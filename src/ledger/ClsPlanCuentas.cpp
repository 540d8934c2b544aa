/*
 * Maintains the chart of accounts: edits and saves accounts, searches them, builds the rows for
 * two printed reports and keeps reconciliation balances. Editing works on the current row of rs_,
 * which SetCampos normalizes and AntesDeGrabar validates before it is written; when an option is
 * on, the saved row is then copied to a second database in a separate transaction. The searches
 * share one path that builds the SQL, opens the help window and loads the chosen account by its
 * id. The listings are assembled in memory recordsets and handed to the report server.
 */
#include "ledger/ClsPlanCuentas.h"
#include "ledger/basPlanCuentas.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "reports/clsReportServer.h"
#include <optional>

using basConexiones::GetRs;

namespace {

const QString BaseCopiaPlanPorOmision = QStringLiteral("durirodoriruv");
const QString OrigenCuentaPlan = QStringLiteral("Cuenta");

// Nombre del nivel por Tip_Cta en SQL (los nombres son del programa, no de afuera).
QString NombreNivelSql(basPlanCuentas::Diseno d) {
    // Each level accepts its number with or without a leading zero: level 4 yields WHEN
    // TRIM(Tip_Cta) IN ('4', '04'). Levels without a name in the design add no branch and end up
    // in the ELSE as an empty text.
    QString s = QStringLiteral("CASE");
    for (int n = 1; n <= 6; ++n) {
        const QString nombre = basPlanCuentas::NombreNivelBusqueda(d, n);
        if (!nombre.isEmpty()) s += QStringLiteral(" WHEN TRIM(Tip_Cta) IN ('%1', '0%1') THEN '%2'").arg(n).arg(nombre);
    }
    return s + QStringLiteral(" ELSE '' END");
}

// Null, an empty text and one made of blanks alone count equally as empty.
bool VacioPlan(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

InfoCampo CampoTextoPlan(const QString& nombre, int largo) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = Ado::adVarWChar;
    i.DefinedSize = largo;
    return i;
}

// Fila del listado de sufijos.
void AgregarRenglonListadoPlan(Recordset& listado, const QString& un, const QVariant& codigo, const QVariant& nombre, int lado) {
    // lado completes the column names, so it must be 1 (Codigo1, Sufijo1) or 2 (Codigo2, Sufijo2).
    // The other side of the new row is not written here.
    listado.AddNew();
    listado.Fields(QStringLiteral("UN")).SetValue(un);
    const QString n = QString::number(lado);
    listado.Fields(QStringLiteral("Codigo") + n).SetValue(codigo.toString().trimmed());
    listado.Fields(QStringLiteral("Sufijo") + n).SetValue(nombre.toString().trimmed());
}

// Empareja las filas leídas (columnas UN, Codigo, Nombre, Seccion) en el listado: en cada grupo
// de filas seguidas con el mismo UN, las primeras de la sección 1 van a la izquierda, una por
// renglón; desde la primera de otra sección, las que quedan van a la derecha de los renglones del
// grupo desde el primero, y agregan renglones cuando el grupo no tiene más.
void EmparejarListadoPlan(Recordset& listado, Recordset filas) {
    // Example: a group with A and B in section 1 followed by C, D and E in section 2 gives three
    // rows: A with C, B with D, and E alone on the right. Groups are recognized by a change of UN
    // between neighbouring rows, so the query must return the rows of a group together.
    QString grupo;
    bool hayGrupo = false;
    qint64 primera = 0;       // posición (desde 1) del primer renglón del grupo
    qint64 renglones = 0;     // renglones del grupo
    qint64 derecha = 0;       // renglones del grupo con la derecha llena
    bool aLaDerecha = false;
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        const QString un = filas.Valor(QStringLiteral("UN")).toString().trimmed();
        if (!hayGrupo || un != grupo) {
            hayGrupo = true;
            grupo = un;
            // Taken before the group adds its first row: with 4 rows already in the listing, the
            // group starts at position 5.
            primera = listado.RecordCount() + 1;
            renglones = derecha = 0;
            aLaDerecha = false;
        }
        const QVariant codigo = filas.Valor(QStringLiteral("Codigo"));
        const QVariant nombre = filas.Valor(QStringLiteral("Nombre"));
        // The switch lasts until the group changes, so a section 1 row that arrives after one from
        // another section also goes to the right.
        if (!aLaDerecha && filas.Valor(QStringLiteral("Seccion")).toInt() != 1) aLaDerecha = true;
        if (!aLaDerecha) {
            AgregarRenglonListadoPlan(listado, un, codigo, nombre, 1);
            ++renglones;
        } else if (derecha < renglones) {
            // Goes back to a row that already has its left side. With primera = 5 and derecha = 1,
            // the second right-hand item is written on row 6.
            listado.SetAbsolutePosition(primera + derecha);
            listado.Fields(QStringLiteral("Codigo2")).SetValue(codigo.toString().trimmed());
            listado.Fields(QStringLiteral("Sufijo2")).SetValue(nombre.toString().trimmed());
            ++derecha;
        } else {
            // Here derecha equals renglones, so no row has a free right side. Both counters go up
            // together, and the items that follow in the group also take new rows.
            AgregarRenglonListadoPlan(listado, un, codigo, nombre, 2);
            ++renglones;
            ++derecha;
        }
    }
}

} // namespace

ClsPlanCuentas::ClsPlanCuentas()
    : clsRegistro({.modulo = QStringLiteral("clsPlanCuentas"),
                   .tabla = QStringLiteral("PlanCuentas"),
                   .clave = QStringLiteral("CuentaContableId"),
                   .tituloBusqueda = QStringLiteral("Plan de Cuentas"),
                   .sqlGrilla = QStringLiteral("SELECT CuentaContableId, Codigo, Nombre, ImpCaja FROM PlanCuentas ORDER BY Codigo"),
                   .titulosGrilla = {QStringLiteral("Nº"), QStringLiteral("Código"), QStringLiteral("Nombre"),
                                     QStringLiteral("Imputa en Caja")}}) {}

// SQL expression that turns the text column ImpCaja into a number, so that it sorts and compares
// by value: as text, '10' would come before '9'. vaciaEsCero decides whether a blank counts as 0
// or stays Null. The CAST relies on AntesDeGrabar, which accepts digits alone.
QString ClsPlanCuentas::ImpCajaComoNumero(bool vaciaEsCero) {
    return QStringLiteral("CASE WHEN ImpCaja IS NULL OR TRIM(ImpCaja) = '' THEN %1 ELSE CAST(TRIM(ImpCaja) AS INTEGER) END")
        .arg(vaciaEsCero ? QStringLiteral("0") : QStringLiteral("NULL"));
}

QString ClsPlanCuentas::NivelImputable() { return basPlanCuentas::TipCtaImputable(basPlanCuentas::DisenoVigente()); }

QString ClsPlanCuentas::BaseCopiaPlan() {
    const QString v = ValorOpcion(QStringLiteral("InstCopiaPlanSegundaBase")).trimmed();
    return v.isEmpty() ? BaseCopiaPlanPorOmision : v;
}

// ---- 1, 2: Campos

QVariant ClsPlanCuentas::Campos(const QString& strCampoNombre) {
    // Without a current row it answers a null value instead of going on to the base class, so
    // callers can read a field without checking the position first.
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return QVariant();
    return clsRegistro::Campos(strCampoNombre);
}

void ClsPlanCuentas::SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try {
        // Without a current row the assignment is dropped silently. Otherwise the value is adapted
        // to the column's type: texts are trimmed and dates typed as text are converted. Nulls and
        // columns that rs_ does not have go to the base class as they came.
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return;
        QVariant valor = vntcampovalor;
        const int i = rs_.Indice(strCampoNombre);
        if (i >= 0 && !valor.isNull()) {
            const int tipo = rs_.Info(i).Type;
            if (Ado::EsTexto(tipo)) {
                valor = basFunciones::detalle::TextoCelda(valor).trimmed();
            } else if (Ado::EsFecha(tipo) && valor.typeId() == QMetaType::QString) {
                // Una fecha escrita en un cuadro: "dd/MM/yyyy"; vacía (o la fecha vacía) es Null.
                const QString t = valor.toString().trimmed();
                // An empty date box means no date, so Null is stored instead of being rejected as
                // unreadable text.
                if (t.isEmpty() || t == Formato::FechaVacia) {
                    valor = QVariant();
                } else {
                    bool ok = false;
                    const QDate f = Formato::LeerFecha(t, &ok);
                    if (!ok) throw ErrorErp::Negocio(QStringLiteral("La fecha ingresada no es válida: ") + t, OrigenCuentaPlan);
                    valor = QDateTime(f, QTime(0, 0));
                }
            }
        }
        clsRegistro::SetCampos(strCampoNombre, valor);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.Campos"))
}

// ---- 4: grabar

bool ClsPlanCuentas::grabar() {
    CursorEspera reloj;
    copiaFallida_ = false;
    // Taken before GrabarFila so that the copy knows whether the account was new: that decides
    // between inserting and updating in the second database.
    const bool alta = EsAlta();
    try {
        GrabarFila();
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas | .Grabar"))
    if (Opcion(QStringLiteral("InstCopiaPlanSegundaBase"))) {
        // The account is already written when the copy starts, so a failure here does not undo it.
        // The error is still thrown, with a text that says so, and copiaFallida_ lets the caller
        // tell this case from a failed save. The flag is cleared at the start of each call so that
        // an earlier failure does not linger.
        try {
            CopiarASegundaBase(alta);
        } catch (...) {
            ErrorErp e = Err::Actual();
            copiaFallida_ = true;
            e.Description = QStringLiteral("La cuenta quedó grabada, pero no se pudo copiar a la base %1: %2")
                                .arg(BaseCopiaPlan(), e.Description);
            e.Propagar(QStringLiteral("clsPlanCuentas | .Grabar"));
            throw e;
        }
    }
    return true;
}

// Validates the current row and leaves it in its stored form. A new account must have a code that
// is not in use, and its parent, when given, must exist. The level, the parent and ImpCaja are
// then treated alike for new and changed accounts.
void ClsPlanCuentas::AntesDeGrabar() {
    const QString codigo = Campos(QStringLiteral("Codigo")).toString().trimmed();
    if (EsAlta()) {
        if (codigo.isEmpty())
            throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral("Cuenta"), OrigenCuentaPlan);
        // Dentro de la transacción, con el candado de escritura: dos altas del mismo código a la
        // vez no pasan las dos.
        if (GetRs(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {codigo}).RecordCount() > 0)
            throw ErrorErp::Negocio(basError::Mensajes(28), OrigenCuentaPlan);
        const QVariant nivel = Campos(QStringLiteral("Tip_Cta"));
        const QString padre = Campos(QStringLiteral("Imputa")).toString().trimmed();
        // A level 1 account is a title and may name a parent that does not exist. An empty level
        // does not count as a title, so its parent is checked.
        const bool titulo = !VacioPlan(nivel) && basPlanCuentas::NumeroNivel(nivel.toString()) == 1;
        if (!titulo && !padre.isEmpty() &&
            GetRs(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {padre}).RecordCount() == 0)
            throw ErrorErp::Negocio(QStringLiteral("La Cuenta Integradora no Existe"), OrigenCuentaPlan);
    }
    const QVariant nivel = Campos(QStringLiteral("Tip_Cta"));
    // The level is stored as a zero and its number, so level 3 becomes "03"; an empty one becomes
    // "04". This fixed form matters because BuscarImputables compares Tip_Cta by equality.
    const QString tipCta = VacioPlan(nivel) ? QStringLiteral("04")
                                            : QStringLiteral("0%1").arg(basPlanCuentas::NumeroNivel(nivel.toString()));
    // Written just when it differs, so a level already in its stored form does not mark the field
    // as changed.
    if (nivel.toString() != tipCta) rs_.Fields(QStringLiteral("Tip_Cta")).SetValue(tipCta);
    // A blank parent is stored as Null, so that no parent has a single representation.
    if (!Campos(QStringLiteral("Imputa")).isNull() && VacioPlan(Campos(QStringLiteral("Imputa"))))
        rs_.Fields(QStringLiteral("Imputa")).SetValue(QVariant());
    // Las búsquedas y la próxima imputación leen ImpCaja como número.
    const QString impCaja = Campos(QStringLiteral("ImpCaja")).toString().trimmed();
    // Blank is allowed; anything else must be digits, since a sign, a point or a letter would
    // break the numeric reading in ImpCajaComoNumero.
    if (!impCaja.isEmpty() && !Formato::SoloCifras(impCaja))
        throw ErrorErp::Negocio(QStringLiteral("La Imputación Caja debe ser un número entero: ") + impCaja, OrigenCuentaPlan);
}

// Repeats the current row of rs_ in the second database. The checks come first, then the
// transaction on that database, and the fields are set in memory before the single UpdateBatch. An
// error on the way leaves before the commit.
void ClsPlanCuentas::CopiarASegundaBase(bool alta) {
    const QString base = BaseCopiaPlan();
    // Una base que la instalación no tiene no se crea: la copia iría a una base que nadie lee.
    if (!basConexiones::ExisteBase(base))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + base);
    // La copia es una transacción propia sobre la otra base: dentro de la de quien llamó se uniría
    // a ella y escribiría en la empresa.
    if (basConexiones::HayTransaccion())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("la copia necesita su propia transacción y hay otra abierta"));
    basConexiones::RegistrarBase(base, QStringLiteral("empresa"));
    const QVariant id = rs_.Valor(def_.clave);
    basConexiones::Transaccion tr(base);
    // For a new account the query that matches nothing brings just the columns, ready for AddNew.
    // For an existing one the row is located by id, not by code, so a changed code still reaches
    // the right account.
    Recordset copia = alta ? basConexiones::GetRsT(QStringLiteral("SELECT * FROM PlanCuentas WHERE 1 = 0"))
                           : basConexiones::GetRsT(QStringLiteral("SELECT * FROM PlanCuentas WHERE CuentaContableId = ?"), {id});
    if (alta) {
        copia.AddNew();
    } else if (copia.RecordCount() == 0) {
        // An account missing from the second database is reported, not inserted, when the change
        // is to an existing account.
        throw ErrorErp::Negocio(QStringLiteral("la cuenta %1 no está en esa base").arg(rs_.Valor(QStringLiteral("Codigo")).toString()));
    }
    // Columna por columna, por nombre; el id solo en el alta (las dos bases guardan los mismos ids).
    for (int i = 0; i < rs_.FieldCount(); ++i) {
        const QString nombre = rs_.Info(i).Name;
        if (!alta && nombre.compare(def_.clave, Qt::CaseInsensitive) == 0) continue;
        const int j = copia.Indice(nombre);
        // Extra columns in the second database are tolerated, but one that is missing there stops
        // the copy before anything is written, so no row is copied in part.
        if (j < 0)
            throw ErrorErp(Err::FallaGeneral,
                           QStringLiteral("La tabla PlanCuentas de la base %1 no tiene la columna %2").arg(base, nombre));
        copia.Fields(j).SetValue(rs_.Valor(i));
    }
    copia.UpdateBatch();
    tr.Commit();
}

// ---- lectura dentro de una transacción

bool ClsPlanCuentas::GetByKeyT(const QVariant& lngId, const QString& strCampo) {
    try {
        // Without this check the read would go ahead outside a transaction, and the caller would
        // not see its own pending changes as it expects.
        if (!basConexiones::HayTransaccion())
            throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una transacción abierta"));
        // Dentro de la transacción las lecturas de la empresa van por su conexión: ven lo que
        // ella escribió.
        return GetByKey(lngId, strCampo);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetByKeyT"))
}

// ---- búsquedas

void ClsPlanCuentas::AbrirBusquedaPlan(const QString& sql, const QVariantList& valores, const QString& titulos,
                                       const QString& campos, std::initializer_list<QWidget*> destinos,
                                       const QString& texto) {
    // The first destination receives the first column of the query, which must be CuentaContableId
    // because its text is used as the key for GetByKey. The list of destinations cannot be empty.
    // The destinations are set before the window opens, and a blank first one afterwards means
    // there is no account to load.
    QWidget* primero = *destinos.begin();
    basUsuarios::FijarObjetos(destinos);
    basUsuarios::PG_Ayudas(sql, QStringLiteral("Plan de Cuentas"), titulos, campos, false, texto, false, false, valores);
    const QString elegido = basUsuarios::LeerDestino(primero);
    if (!elegido.trimmed().isEmpty()) GetByKey(elegido.trimmed());
}

void ClsPlanCuentas::BuscarImputables(const QString& columnas, const QString& titulos, const QString& campos,
                                      std::initializer_list<QWidget*> destinos, const QString& texto,
                                      const QString& trabajaCon, const QString& orden, const QString& condicion,
                                      const QVariantList& valoresCondicion) {
    // The placeholders are positional, so values must be added in the order of the text: first
    // those of the extra condition, then the level, then TrabajaCon. An empty trabajaCon adds no
    // filter. The columns and the order are inserted as SQL text, so they must come from the
    // program and not from what the user types.
    QString sql = QStringLiteral("SELECT %1 FROM PlanCuentas WHERE ").arg(columnas);
    QVariantList valores = valoresCondicion;
    if (!condicion.isEmpty()) sql += condicion + QStringLiteral(" AND ");
    sql += QStringLiteral("Tip_Cta = ?");
    valores << NivelImputable();
    if (!trabajaCon.isEmpty()) {
        sql += QStringLiteral(" AND TrabajaCon = ?");
        valores << trabajaCon;
    }
    AbrirBusquedaPlan(sql + QStringLiteral(" ORDER BY ") + orden, valores, titulos, campos, destinos, texto);
}

void ClsPlanCuentas::Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, const QVariant&) {
    try {
        // Unlike the other searches, this one shows accounts of all levels, with the name of the
        // level as Tipo. ORDER BY 3 is the third column, Codigo, so moving the columns would
        // change the order. The titles and the field names follow the same sequence as the SELECT.
        AbrirBusquedaPlan(QStringLiteral("SELECT CuentaContableId, ImpCaja, Codigo, Nombre, %1 AS Tipo FROM PlanCuentas ORDER BY 3")
                              .arg(NombreNivelSql(basPlanCuentas::DisenoVigente())),
                          {}, QStringLiteral("ID#,ImpCaja*,NroCta,Nombre,Tipo"),
                          QStringLiteral("CuentaContableId,ImpCaja,NroCta,Nombre,Tipo"), {Txt1, Txt2}, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.Find"))
}

void ClsPlanCuentas::FindImp(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto) {
    try {
        // Blank ImpCaja values are shown as blank, but the order treats them as 0: accounts with
        // blank, 2 and 10 come out in that sequence.
        BuscarImputables(QStringLiteral("CuentaContableId, %1 AS ImpCaja, Codigo, Nombre, Cosecha").arg(ImpCajaComoNumero(false)),
                         QStringLiteral("ID#,ImpCaja*,NroCta,Nombre,Cosecha"),
                         QStringLiteral("CuentaContableId,ImpCaja,NroCta,Nombre,Cosecha"), {Txt1, Txt2, Txt3, txt4}, strTexto,
                         QString(), ImpCajaComoNumero(true));
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindImp"))
}

void ClsPlanCuentas::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto,
                             const QString& Trabajacon) {
    try {
        // Here a blank ImpCaja is shown as 0, unlike in FindImp. Codigo comes right after the id,
        // as the column marked with an asterisk in the titles.
        BuscarImputables(QStringLiteral("CuentaContableId, Codigo, %1 AS ImpCaja, Nombre, Cosecha").arg(ImpCajaComoNumero(true)),
                         QStringLiteral("ID#,NroCta*,ImpCaja,Nombre,Cosecha"),
                         QStringLiteral("CuentaContableId,NroCta,ImpCaja,Nombre,Cosecha"), {Txt1, Txt2, Txt3, txt4}, strTexto,
                         Trabajacon);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindCod"))
}

void ClsPlanCuentas::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto,
                             const QString& Trabajacon) {
    try {
        BuscarImputables(QStringLiteral("CuentaContableId, Nombre, %1 AS ImpCaja, Codigo, Cosecha").arg(ImpCajaComoNumero(true)),
                         QStringLiteral("ID#,Nombre*,ImpCaja,NroCta,Cosecha"),
                         QStringLiteral("CuentaContableId,Nombre,ImpCaja,NroCta,Cosecha"), {Txt1, Txt2, Txt3, txt4}, strTexto,
                         Trabajacon);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindNom"))
}

void ClsPlanCuentas::FindNomZona(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& tipo,
                                 qint64 NroCta, const QString& strTexto, const QString& Trabajacon) {
    try {
        // Restricts the search by name to the accounts of a zone. Three ids produce
        // CuentaContableId IN (?,?,?), and their values go ahead of the level's because the
        // condition comes first in the WHERE. The order "2" is the second column, Nombre.
        const QList<qint64> ids = basPlanCuentas::CuentasZona(tipo, NroCta);
        QStringList marcas;
        QVariantList valores;
        for (qint64 id : ids) {
            marcas << QStringLiteral("?");
            valores << id;
        }
        BuscarImputables(QStringLiteral("CuentaContableId, Nombre, %1 AS ImpCaja, Codigo, Cosecha").arg(ImpCajaComoNumero(true)),
                         QStringLiteral("ID#,Nombre*,ImpCaja,NroCta,Cosecha"),
                         QStringLiteral("CuentaContableId,Nombre,ImpCaja,NroCta,Cosecha"), {Txt1, Txt2, Txt3, txt4}, strTexto,
                         Trabajacon, QStringLiteral("2"), QStringLiteral("CuentaContableId IN (%1)").arg(marcas.join(QLatin1Char(','))),
                         valores);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.FindNomZona"))
}

// ---- lecturas e impresiones

Recordset ClsPlanCuentas::GetPlanCuentas() {
    try {
        return GetRs(QStringLiteral("SELECT * FROM PlanCuentas ORDER BY Codigo"));
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetPlanCuentas"))
}

QString ClsPlanCuentas::GetImputacion() {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT MAX(%1) AS nro FROM PlanCuentas").arg(ImpCajaComoNumero(true)));
        const QVariant v = r.RecordCount() > 0 ? r.Valor(0) : QVariant();
        // The highest number plus one, as text of at least four digits: 37 gives "0038" and 12345
        // gives "12346", which is not cut. Blank accounts count as 0, and with no accounts the
        // maximum is Null and the result is "0001". The number is not reserved, so two calls
        // without a save between them return the same one.
        const qint64 proximo = v.isNull() ? 1 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala + 1;
        return QStringLiteral("%1").arg(proximo, 4, 10, QLatin1Char('0'));
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetImputacion"))
}

QString ClsPlanCuentas::GetNombre(const QString& codigo) {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT Nombre, Tip_Cta FROM PlanCuentas WHERE Codigo = ?"), {codigo.trimmed()});
        // An unknown code gives an empty text, not an error. For a known one, the suffix of its
        // level is added to the name, so the result is meant for display and not for comparing
        // with Nombre.
        if (r.RecordCount() == 0) return QString();
        return r.Valor(0).toString() + basPlanCuentas::SufijoNivel(basPlanCuentas::NumeroNivel(r.Valor(1).toString()));
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetNombre"))
}

Recordset ClsPlanCuentas::FilasImpresionPlan() {
    const basPlanCuentas::Diseno d = basPlanCuentas::DisenoVigente();
    Recordset plan = GetRs(QStringLiteral("SELECT ImpCaja, Codigo, Nombre, Imputa, TrabajaCon, Colectiva, Cosecha, Tip_Cta "
                                          "FROM PlanCuentas ORDER BY Codigo"));
    // The report receives a recordset built in memory because the indented text and the level name
    // come from C++ functions and not from the table. Fields are filled by position below, so the
    // order of these AgregarCampo calls must match the indexes in the loop.
    Recordset filas = Recordset::Nuevo();
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("ImpCaja"), 10));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("codigo"), 20));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("Cod"), 140));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("Imputa"), 20));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("TrabajaCon"), 5));
    InfoCampo colectiva;
    colectiva.Name = QStringLiteral("Colectiva");
    colectiva.Type = Ado::adBoolean;
    filas.AgregarCampo(colectiva);
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("Tipo"), 15));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("Cosecha"), 20));
    filas.AgregarCampo(CampoTextoPlan(QStringLiteral("Tip_Cta"), 2));
    for (; !plan.Eof(); plan.MoveNext()) {
        const QString codigo = plan.Valor(1).toString().trimmed();
        filas.AddNew();
        filas.Fields(0).SetValue(plan.Valor(0));
        filas.Fields(1).SetValue(codigo);
        // Account and name in one text, indented according to the code: with an indent of 4, code
        // 1101 and name Caja give four blanks and "1101-Caja".
        filas.Fields(2).SetValue(QString(basPlanCuentas::Sangria(d, codigo), QLatin1Char(' ')) + codigo + QLatin1Char('-') +
                                 plan.Valor(2).toString().trimmed());
        filas.Fields(3).SetValue(plan.Valor(3));
        filas.Fields(4).SetValue(plan.Valor(4));
        filas.Fields(5).SetValue(plan.Valor(5));
        // From here the positions no longer match those of the query: Tipo is inserted at 6 from
        // the level in column 7, so Cosecha moves from 6 to 7 and Tip_Cta from 7 to 8.
        filas.Fields(6).SetValue(basPlanCuentas::NombreNivelImpresion(d, basPlanCuentas::NumeroNivel(plan.Valor(7).toString())));
        filas.Fields(7).SetValue(plan.Valor(6));
        filas.Fields(8).SetValue(plan.Valor(7));
    }
    // AddNew leaves the position on the last row, so it goes back for the reader. With an empty
    // plan there is no row to go to, and the caller checks the count.
    if (filas.RecordCount() > 0) filas.MoveFirst();
    return filas;
}

void ClsPlanCuentas::GetImpresionPlanCuentas() {
    try {
        Recordset filas = FilasImpresionPlan();
        // With no accounts a message is shown and the report is not opened.
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(60, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetImpresionPlanCuentas"))
}

Recordset ClsPlanCuentas::FilasListadoSufijos() {
    Recordset listado = Recordset::Nuevo();
    listado.AgregarCampo(CampoTextoPlan(QStringLiteral("UN"), 50));
    listado.AgregarCampo(CampoTextoPlan(QStringLiteral("Codigo1"), 3));
    listado.AgregarCampo(CampoTextoPlan(QStringLiteral("Sufijo1"), 50));
    listado.AgregarCampo(CampoTextoPlan(QStringLiteral("Codigo2"), 3));
    listado.AgregarCampo(CampoTextoPlan(QStringLiteral("Sufijo2"), 50));
    // Primero las unidades de negocio con sus productos, después los cuatro clasificadores.
    EmparejarListadoPlan(listado, GetRs(QStringLiteral(
                                  "SELECT u.Nombre AS UN, s.Codigo, s.Nombre, s.Seccion FROM SufijosIngEgr s "
                                  "INNER JOIN UnidadesNegocio u ON s.UnidadNegocio = u.UnidadNegocioId "
                                  "ORDER BY s.UnidadNegocio, s.Integracion, s.Seccion, s.Codigo")));
    // Added after the business units in the same listing. A Rubro other than 1, 2 or 3, Null
    // included, falls under FIJO/VARIABLE. Sorting by Rubro first keeps each heading's rows
    // together, as EmparejarListadoPlan needs.
    EmparejarListadoPlan(listado, GetRs(QStringLiteral(
                                  "SELECT CASE WHEN Rubro = 1 THEN 'LOCALIZACION' WHEN Rubro = 2 THEN 'IVA' "
                                  "WHEN Rubro = 3 THEN 'MERCADO' ELSE 'FIJO/VARIABLE' END AS UN, Codigo, Nombre, Seccion "
                                  "FROM Sufijos ORDER BY Rubro, Seccion, Codigo")));
    if (listado.RecordCount() > 0) listado.MoveFirst();
    return listado;
}

void ClsPlanCuentas::GetListadoSufijos() {
    try {
        Recordset listado = FilasListadoSufijos();
        if (listado.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(107, listado, true);
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetListadoSufijos"))
}

// ---- saldos

void ClsPlanCuentas::GetSaldoBanco(QDateTime& DteFecha, Importe& sngSaldo, qint64 lngCuentaContableId) {
    try {
        // Reads the balance saved by ActualizaSaldoConciliacion, not one computed from the
        // entries; for that there is GetSaldoContable. An account that does not exist gives an
        // invalid date and a zero balance, so the caller cannot tell it from the error-free case
        // by an exception.
        Recordset r = GetRs(QStringLiteral("SELECT saldo, fechasaldo FROM PlanCuentas WHERE CuentaContableId = ?"),
                            {lngCuentaContableId});
        DteFecha = r.RecordCount() > 0 ? r.Valor(1).toDateTime() : QDateTime();
        sngSaldo = r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetSaldoBanco"))
}

Importe ClsPlanCuentas::GetSaldoContable(qint64 lngCuentaContableId, const QDate& DteFecha) {
    try {
        // Hasta el día inclusive, sea cual sea la hora de cada renglón: antes del día siguiente.
        Recordset r = GetRs(QStringLiteral("SELECT SUM(COALESCE(Debe, 0) - COALESCE(Haber, 0)) AS saldo FROM Asientos "
                                           "WHERE CuentaContableId = ? AND Fecha < ?"),
                            {lngCuentaContableId, QDateTime(DteFecha.addDays(1), QTime(0, 0))});
        return r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetSaldoContable"))
}

void ClsPlanCuentas::ActualizaSaldoConciliacion(const QDateTime& DteFecha, const Importe& sngSaldo,
                                                qint64 lngCuentaContableId) {
    // Balance and date change in one statement, so they stay paired. The amount is sent through
    // Centavos(), and an id that matches no account updates nothing and raises no error here.
    basConexiones::Transaccion tr;
    basConexiones::Ejecutar(QStringLiteral("UPDATE PlanCuentas SET saldo = ?, fechasaldo = ? WHERE CuentaContableId = ?"),
                            {QVariant::fromValue(sngSaldo.Centavos()), DteFecha, lngCuentaContableId});
    tr.Commit();
}

void ClsPlanCuentas::GetSaldoCaja(QDateTime& DteFecha, Importe& sngSaldo, qint64 UsuarioId) {
    try {
        // Cash balances belong to a user, not to an account, and are kept in the system database;
        // hence the table name qualified with that database. A user who is not found gives an
        // invalid date and zero, as in GetSaldoBanco.
        Recordset r = GetRs(QStringLiteral("SELECT saldo, fechasaldo FROM %1 WHERE UsuarioId = ?")
                                .arg(basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("Usuarios"))),
                            {UsuarioId});
        DteFecha = r.RecordCount() > 0 ? r.Valor(1).toDateTime() : QDateTime();
        sngSaldo = r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsPlanCuentas.GetSaldoCaja"))
}

void ClsPlanCuentas::ActualizaSaldoConciliacionCaja(const QDateTime& DteFecha, const Importe& sngSaldo, qint64 UsuarioId) {
    // The transaction is opened on the system database, which is why the UPDATE can name Usuarios
    // without qualifying it; on the default connection it would look for the table in the
    // company's database.
    basConexiones::Transaccion tr(Sistema().strBaseSistema);
    basConexiones::Ejecutar(QStringLiteral("UPDATE Usuarios SET saldo = ?, fechasaldo = ? WHERE UsuarioId = ?"),
                            {QVariant::fromValue(sngSaldo.Centavos()), DteFecha, UsuarioId});
    tr.Commit();
}
