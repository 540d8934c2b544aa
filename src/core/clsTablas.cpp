/*
 * Reads and edits, one row at a time, a table whose name is given at run time. Parametro has to
 * come first, since T() throws while there is no table. Agregar, Buscar, GetByKey and the Move
 * methods then load rs_, which Campos and SetCampos read and change and which grabar and Borrar
 * write inside a transaction. The Find methods show a help list, read the choice back from a
 * widget and move to that row. Queries about the table as a whole use rsEsquema_ or a separate
 * recordset, so they leave the current row alone.
 */
#include "clsTablas.h"
#include "ErrorErp.h"
#include "Importe.h"
#include "basConexiones.h"
#include "basError.h"
#include "basFuncionesGrilla.h"
#include "basNavegacion.h"
#include "basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// El número con que empieza un texto (blancos al comienzo salteados, punto decimal); 0 si no empieza con un número.
Importe NumeroInicial(const QString& texto) {
    // Whatever follows the number is ignored: " 12.5abc" gives 12.5, and "1,234" gives 1 because a
    // comma ends the match.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return Importe();
    QString n = m.captured(1);
    // Más de cuatro decimales: se redondea a los diezmilésimos del importe.
    const int punto = int(n.indexOf(QLatin1Char('.')));
    // "1.2345" has 7 - 1 - 2 = 4 decimals at most and is converted from its text; "1.23456" has 5
    // and goes through a double.
    if (punto >= 0 && n.size() - punto - 1 > 4) {
        bool ok = false;
        const double d = n.toDouble(&ok);
        return ok ? Importe::DesdeDouble(d) : Importe();
    }
    bool ok = false;
    const Importe i = Importe::DesdeTexto(n, &ok);
    return ok ? i : Importe();
}

bool EsEnteroAdo(int tipo) {
    return tipo == Ado::adInteger || tipo == Ado::adSmallInt || tipo == Ado::adTinyInt || tipo == Ado::adBigInt;
}

} // namespace

// The table name is placed in the SQL text, where it cannot be a bound value, so the queries take
// it from here and not straight from tabla_.
QString clsTablas::T() const {
    if (tabla_.isEmpty()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Falta indicar la tabla (Parametro)"));
    return basNavegacion::TablaValida(tabla_);
}

// Only stores the names. rs_ and valorOrden_ stay as they were until the next load, and the third
// argument is not used.
void clsTablas::Parametro(const QString& tabla, const QString& id, const QVariant&) {
    tabla_ = tabla;
    id_ = id;
}

QVariant clsTablas::Campos(const QString& campo) {
    try {
        if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        const QVariant v = rs_.Fields(campo).Value();
        // The name is shown in capitals however it is stored; a null stays null instead of turning
        // into an empty text.
        if (campo.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 && !v.isNull()) return v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Campos"))
}

void clsTablas::SetCampos(const QString& campo, const QVariant& valor) {
    try {
        if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        // An empty string leaves the field as it was. To clear a field pass a null QVariant: it
        // writes null to a numeric column and an empty text to a text column.
        if (valor.metaType().id() == QMetaType::QString && valor.toString().isEmpty()) return;
        Campo c = rs_.Fields(campo);
        const int tipo = c.Type();
        QVariant nuevo;
        // The name is recognised before the type is looked at, so it is always trimmed and put in
        // capitals. A text of blanks becomes empty here, and grabar will then refuse it.
        if (campo.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) {
            nuevo = valor.toString().trimmed().toUpper();
        } else if (Ado::EsNumero(tipo)) {
            // Las columnas que numera la base no se escriben.
            if (c.EsIdentidad()) return;
            if (valor.isNull()) {
                nuevo = QVariant();
            } else {
                // Text that does not start with a number is written as 0, not reported as an
                // error.
                const Importe n = NumeroInicial(basFunciones::detalle::TextoCelda(valor));
                if (EsEnteroAdo(tipo)) {
                    // Rounds first and then turns ten-thousandths into units: 12.6 becomes 13,
                    // that is 130000 ten-thousandths, and 13 is stored.
                    nuevo = qlonglong(n.Redondear(0).Diezmilesimos() / Importe::Escala);
                } else {
                    // Redondeado a los decimales de la columna: los dos motores guardan lo mismo.
                    const int escala = c.Info().NumericScale;
                    // With 2 decimals in the column, 1.239 is stored as 1.24. A scale of 0, or of
                    // 4 and more, leaves the amount as it is.
                    nuevo = QVariant::fromValue(escala > 0 && escala < 4 ? n.Redondear(escala) : n);
                }
            }
        } else if (Ado::EsTexto(tipo)) {
            nuevo = valor.isNull() ? QString() : basFunciones::detalle::TextoCelda(valor);
        } else {
            nuevo = valor;
        }
        // The whole value is tried first, and only an overflow in a variable-length text column
        // leads to a cut: "ABCDEF" in a column of 4 ends as "ABCD".
        try {
            c.SetValue(nuevo);
        } catch (const ErrorErp& e) {
            // Texto más largo que la columna: se corta al tamaño de la columna y se escribe.
            if (e.Number == Err::Desborde && (tipo == Ado::adVarChar || tipo == Ado::adVarWChar) && c.DefinedSize() > 0) {
                c.SetValue(nuevo.toString().left(c.DefinedSize()));
            } else {
                // Other failures must reach the caller; a number that does not fit, for example,
                // cannot be shortened without changing its value.
                throw;
            }
        }
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Campos"))
}

Recordset clsTablas::Agregar() {
    try {
        const QString t = T();
        // For these two tables the id is worked out here; for the others the first column is left
        // as AddNew sets it.
        const bool numeraSola = tabla_.compare(QLatin1String("ComprobantesTipos"), Qt::CaseInsensitive) == 0
                                || tabla_.compare(QLatin1String("AccionesFarmacologicas"), Qt::CaseInsensitive) == 0;
        qint64 siguiente = 0;
        if (numeraSola) {
            Recordset ultimo = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1 DESC").arg(t) + basConexiones::Limite(1));
            // The descending order puts the highest id first, so 41 gives 42, and an empty table
            // starts at 1.
            siguiente = ultimo.RecordCount() > 0 ? qint16(ultimo.Valor(0).toLongLong() + 1) : 1;
        }
        // The impossible condition brings the columns without any row, so the new row is the only
        // one in the set. Nothing is stored until grabar.
        rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t), {}, true);
        rs_.AddNew();
        // Must follow AddNew, so that the value goes into the new row.
        if (numeraSola) rs_.Fields(0).SetValue(siguiente);
        // The new row has no place in the navigation order yet.
        valorOrden_ = QVariant();
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Agregar"))
}

bool clsTablas::grabar() {
    try {
        basConexiones::Transaccion tr;
        if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        const QVariant nombre = rs_.Fields(QStringLiteral("Nombre")).Value();
        // A null name, or one made only of blanks, stops the save before anything is written; the
        // error carries the field name.
        if (nombre.isNull() || nombre.toString().trimmed().isEmpty())
            throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral(" Nombre"), QStringLiteral("Nombre"));
        rs_.UpdateBatch();
        // Reached only if UpdateBatch did not throw, so a failed write is not committed.
        tr.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Grabar"))
}

// Marks the loaded row instead of deleting it. The argument is ignored, so the row must have been
// loaded before, and the queries of this class will still find it afterwards.
void clsTablas::Borrar(const QVariant&) {
    basConexiones::Transaccion tr;
    if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    rs_.Fields(QStringLiteral("borrado")).SetValue(1);
    rs_.UpdateBatch();
    tr.Commit();
}

Recordset clsTablas::Buscar(const QVariant& valor, const QString& campoId) {
    const QString col = basNavegacion::ColumnaDe(T(), campoId);
    // The type of the column decides how valor is converted before it is bound to the query.
    const int tipo = basNavegacion::TipoColumna(tabla_, col);
    rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(T(), col),
                               {basNavegacion::ValorParaColumna(tipo, valor)}, true);
    return rs_;
}

void clsTablas::CargarActual(Recordset rs, const QString& orden) {
    // From here on the rows are in rs_, no longer in the parameter, so the order value is read
    // from rs_. It stays null when there are no rows or the set has no such column.
    rs_ = std::move(rs);
    valorOrden_ = rs_.RecordCount() > 0 && rs_.Indice(orden) >= 0 ? rs_.Valor(orden) : QVariant();
}

void clsTablas::MoveFirst(const QString& orden) {
    CargarActual(basNavegacion::Navegar(T(), id_, orden, basNavegacion::Direccion::Primera), orden);
}

void clsTablas::MoveLast(const QString& orden) {
    CargarActual(basNavegacion::Navegar(T(), id_, orden, basNavegacion::Direccion::Ultima), orden);
}

void clsTablas::MoveNext(const QString& orden) {
    // Without a current row there is no starting point, so nothing moves and nothing is reported.
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return;
    const QVariant v = rs_.Fields(orden).Value();
    // The id goes along with the order value because several rows can share that value: two rows
    // named "A" with ids 3 and 7 differ only in this.
    const QVariant id = rs_.Fields(id_).Value();
    Recordset r = basNavegacion::Navegar(T(), id_, orden, basNavegacion::Direccion::Siguiente, v, id);
    // En el extremo la fila actual se vuelve a leer (los cambios sin grabar se pierden).
    if (r.RecordCount() == 0) r = basNavegacion::PorId(T(), id_, id);
    CargarActual(r, orden);
}

void clsTablas::MovePrevious(const QString& orden) {
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return;
    const QVariant v = rs_.Fields(orden).Value();
    const QVariant id = rs_.Fields(id_).Value();
    Recordset r = basNavegacion::Navegar(T(), id_, orden, basNavegacion::Direccion::Anterior, v, id);
    // No rows means that the current one was already the first; it is read again so that the set
    // does not end up empty.
    if (r.RecordCount() == 0) r = basNavegacion::PorId(T(), id_, id);
    CargarActual(r, orden);
}

bool clsTablas::GetByKey(const QVariant& id, const QString& campo) {
    if (id.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = id.toString().trimmed().toLongLong(&ok);
        // The text is searched as it came, without trimming: "A1" goes this way, while " 12 " is
        // searched as the number 12. An empty text also fails to convert and ends as a search for
        // 0, because the other overload uses the number when idTexto is empty.
        if (!ok) return GetByKey(0, id.toString(), campo);
        return GetByKey(n, QString(), campo);
    }
    return GetByKey(id.toLongLong(), QString(), campo);
}

bool clsTablas::GetByKey(qint64 lngId, const QString& idTexto, const QString& campo) {
    const QString t = T();
    QString col;
    QVariant valor;
    if (!campo.isEmpty()) {
        col = basNavegacion::ColumnaDe(tabla_, campo);
        // With another column the number travels as text, and ValorParaColumna adapts it to the
        // type of that column.
        valor = idTexto.isEmpty() ? QVariant(QString::number(lngId)) : QVariant(idTexto);
    } else {
        col = basNavegacion::ColumnaDe(tabla_, id_);
        valor = idTexto.isEmpty() ? QVariant(lngId) : QVariant(idTexto);
    }
    const int tipo = basNavegacion::TipoColumna(tabla_, col);
    // Replaces the current row even when nothing is found; a caller that gets false no longer has
    // the earlier one.
    rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t, col),
                               {basNavegacion::ValorParaColumna(tipo, valor)}, true);
    valorOrden_ = QVariant();
    return rs_.RecordCount() > 0;
}

void clsTablas::Move(const QString& orden, const QVariant& valor) {
    CargarActual(basNavegacion::Igual(T(), id_, orden, valor), orden);
}

void clsTablas::MoverSiEligio(QWidget* txt1, bool exigirNumero) {
    // A set with columns must already be loaded. If not, the choice stays in the widgets and the
    // record does not change.
    if (rs_.IsNothing() || rs_.FieldCount() == 0) return;
    // The choice is read from the widget, not from the help call; blank text counts as no choice
    // and the current row stays.
    const QString elegido = basUsuarios::LeerDestino(txt1);
    if (elegido.trimmed().isEmpty()) return;
    // NumeroInicial gives 0 for "abc" as well, so with a numeric id such text is dropped too.
    if (exigirNumero) {
        // Un id numérico 0 no es una elección; un id de texto se busca tal cual.
        const int tipo = basNavegacion::TipoColumna(tabla_, id_);
        if (Ado::EsNumero(tipo) && NumeroInicial(elegido).EsCero()) return;
    }
    Move(id_, elegido);
}

void clsTablas::Find(QWidget* txt1, QWidget* txt2, const QString& buscar, const QVariant&) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(tabla_, id_);
    // Has to come before PG_Ayudas, which receives no widgets among its arguments.
    basUsuarios::FijarObjetos({txt1, txt2});
    // ORDER BY 2 sorts by Nombre. The query, the titles and the field list name the columns in the
    // same order, so a change in one needs the same change in the other two.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,Nombre FROM %2 ORDER BY 2").arg(id, t), tabla_,
                           QStringLiteral("Código#,Nombre"), id + QStringLiteral(",Nombre"), false, buscar, false, false);
    MoverSiEligio(txt1, true);
}

void clsTablas::FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(tabla_, id_);
    const QString c = basNavegacion::ColumnaDe(tabla_, campo);
    basUsuarios::FijarObjetos({txt1, txt2, txt3});
    // Unlike in Find, the list is sorted by id, its first column.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,%2,Nombre FROM %3 ORDER BY 1").arg(id, c, t), tabla_,
                           QStringLiteral("ID#,%1,Nombre").arg(campo), QStringLiteral("%1,%2,Nombre").arg(id, c), false,
                           texto, false, false);
    MoverSiEligio(txt1, false);
}

void clsTablas::FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(tabla_, id_);
    const QString c = basNavegacion::ColumnaDe(tabla_, campo);
    basUsuarios::FijarObjetos({txt1, txt2, txt3});
    // Las columnas son `campo`, Nombre, id: los títulos acompañan ese orden y se busca por Nombre.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,Nombre,%2 FROM %3 ORDER BY 1").arg(c, id, t), tabla_,
                           QStringLiteral("%1#,Nombre*,ID#").arg(campo), QStringLiteral("%1,Nombre,%2").arg(c, id), false,
                           texto, false, false);
    MoverSiEligio(txt1, false);
}

void clsTablas::FindConFiltro(QWidget* txt1, QWidget* txt2, const QString& filtro, const QString& buscar) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(tabla_, id_);
    basUsuarios::FijarObjetos({txt1, txt2});
    // filtro becomes part of the SQL text and is not a bound value. The three texts are replaced
    // in one pass, so a "%1" inside filtro is left untouched.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,Nombre FROM %2 WHERE %3 ORDER BY 2").arg(id, t, filtro), tabla_,
                           QStringLiteral("Código#,Nombre"), id + QStringLiteral(",Nombre"), false, buscar, false, false);
    MoverSiEligio(txt1, true);
}

void clsTablas::FindConLinea(QWidget* txt1, QWidget* txt2, qint64 lineaId, const QString& buscar) {
    // lineaId is an integer, so the condition can only contain a number: 5 gives "lineaartid=5".
    // The table must have that column.
    FindConFiltro(txt1, txt2, QStringLiteral("lineaartid=%1").arg(lineaId), buscar);
}

QString clsTablas::CampoNombre() {
    rsEsquema_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1), {}, true);
    // Takes the second column by position, whatever its name; a table with a single column gives
    // an empty text. The column data is there even if the table has no rows.
    return rsEsquema_.FieldCount() > 1 ? rsEsquema_.Info(1).Name : QString();
}

QString clsTablas::campoid() {
    rsEsquema_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1));
    // The first column as the database names it, which does not depend on the id given to
    // Parametro.
    return rsEsquema_.FieldCount() > 0 ? rsEsquema_.Info(0).Name : QString();
}

bool clsTablas::rsEOF() {
    rsEsquema_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1));
    // Tells whether the table is empty, not whether rs_ has reached its end.
    return rsEsquema_.RecordCount() == 0;
}

Recordset clsTablas::GetAllDatos() {
    return basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(T()), {}, true);
}

void clsTablas::Cargar_Grilla(Grilla& grilla) {
    // Brings all the rows, those marked by Borrar included.
    rsEsquema_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(T()));
    basFunciones::Sn_CargarGrilla(grilla, rsEsquema_, QString(), QString(), 0, true, false, false);
}
