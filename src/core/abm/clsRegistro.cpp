/*
 * Keeps one current row of a table in `rs_` and does on it what a maintenance screen needs:
 * reading and writing columns, adding, saving, marking as deleted, searching and moving in a given
 * order. Loads replace `rs_` whole, and `claveActual_` remembers the key of the last row shown so
 * that a later `Move` can return to it. Edits stay in `rs_` until `grabar` sends them inside a
 * transaction and reads the row again. Lookups that must not disturb the current row use `rsAux_`
 * or a local recordset. Table and column names are checked before they enter the SQL, while values
 * travel as parameters.
 */
#include "core/abm/clsRegistro.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/datos/basFunciones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include "core/base/Formato.h"
#include <QRegularExpression>

namespace {

ErrorErp NoEstablecido() {
    return ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o de bloque With no establecida"));
}



bool SinFila(const Recordset& rs) { return rs.Eof() || rs.Bof(); }

QString SinBlancosDerecha(QString s) {
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// Null equals only null, so null against 0 or an empty text counts as a change. One numeric side
// is enough to compare both as amounts; otherwise one date-time side makes both compare as
// date-times, and the rest compare as exact text.
bool MismoValor(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    const auto esNumero = [](const QVariant& v) {
        return v.userType() == qMetaTypeId<Importe>() || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
               v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Bool;
    };
    if (esNumero(a) || esNumero(b)) return Importe::Desde(a) == Importe::Desde(b);
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime) return a.toDateTime() == b.toDateTime();
    return a.toString() == b.toString();
}

const QString MensajeModificado = QStringLiteral(
    "Otro usuario modificó este registro mientras usted lo editaba. No se grabó ningún cambio: "
    "cancele para ver los datos actuales y vuelva a editarlo.");

} // namespace

clsRegistro::clsRegistro(Definicion d) : def_(d.Completa()) {}

// Goes straight into SQL text, where a table name cannot be a bound parameter; that is why it
// passes through `TablaValida` on each use and an empty name stops here with an error.
QString clsRegistro::T() const {
    if (def_.tabla.isEmpty()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Falta indicar la tabla (Parametro)"));
    return basNavegacion::TablaValida(def_.tabla);
}

// Changes the definition alone: the row already in `rs_` stays until the next load.
void clsRegistro::SetTabla(const QString& tabla, const QString& clave) {
    def_.tabla = tabla;
    def_.clave = clave;
}

// A filter needs both a non-zero number and a column; lacking either, navigation gets an empty
// filter and covers the table unrestricted.
basNavegacion::Filtro clsRegistro::FiltroActivo() const {
    if (mlngFiltro == 0 || mstrCampoFiltro.isEmpty()) return {};
    return {mstrCampoFiltro, mlngFiltro, {}};
}

// Called before `rs_` is replaced by a search or a move, so an unfinished new row is given up
// first. A successful save does not pass through here: `GrabarFila` clears `alta_` itself.
void clsRegistro::TerminarAlta() {
    alta_ = false;
    AltaTerminada();
}

// With no current row, or no key column in it, the previous key is kept on purpose: after an empty
// search or an abandoned new row, `Move` can still find the row that was on view.
void clsRegistro::RecordarClave() {
    const int i = rs_.IsNothing() || SinFila(rs_) ? -1 : rs_.Indice(def_.clave);
    if (i >= 0) claveActual_ = rs_.Valor(i);
}

// Common end of the navigation methods. `mvntOrden` takes the new row's value in the order column,
// or null when there is no row or the recordset lacks that column.
void clsRegistro::CargarActual(Recordset rs, const QString& orden) {
    alta_ = false;
    rs_ = std::move(rs);
    mvntOrden = rs_.RecordCount() > 0 && rs_.Indice(orden) >= 0 ? rs_.Valor(orden) : QVariant();
    RecordarClave();
}

// ---- 1, 2: Campos

QVariant clsRegistro::Campos(const QString& strCampoNombre) {
    try {
        if (rs_.IsNothing()) throw NoEstablecido();
        // Without a current row the read gives an empty value, unless `sinFilaLanza_` is set, in
        // which case the access goes on to the recordset. `SetCampos` follows the same rule and
        // ignores the write.
        if (SinFila(rs_) && !sinFilaLanza_) return QVariant();
        const QVariant v = rs_.Fields(strCampoNombre).Value();
        // The name is upper-cased only in what is returned: a stored "Caja" reads as "CAJA" and
        // the row is not marked as changed. A null stays null.
        if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 && !v.isNull())
            return v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Campos"))
}

void clsRegistro::SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    // Converts the value according to the column type and leaves it in the row held in memory; the
    // database sees it when `GrabarFila` calls `UpdateBatch`.
    try {
        if (rs_.IsNothing()) throw NoEstablecido();
        if (SinFila(rs_) && !sinFilaLanza_) return;
        Campo c = rs_.Fields(strCampoNombre);
        const int tipo = c.Type();
        QVariant nuevo;
        if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) {
            // Decided by column name, before looking at the type: " caja " is kept as "CAJA", and
            // a null becomes an empty text.
            nuevo = vntcampovalor.toString().toUpper().trimmed();
        } else if (Ado::EsNumero(tipo)) {
            // La columna que numera la base no se escribe (la pantalla copia el cuadro de la clave).
            if (c.EsIdentidad()) return;
            nuevo = basFunciones::NumeroParaCampo(c, Formato::NumeroInicial(basFunciones::detalle::TextoCelda(vntcampovalor)));
        } else if (Ado::EsTexto(tipo)) {
            // A null written to a text column is stored as an empty text, not as null.
            nuevo = vntcampovalor.isNull() ? QStringLiteral("") : basFunciones::detalle::TextoCelda(vntcampovalor);
        } else {
            nuevo = vntcampovalor;
        }
        // Un texto más largo que la columna no se corta sin decirlo: es un mensaje para el usuario
        // con el campo como origen (el control que lo muestra toma el foco) y no se escribe nada.
        try {
            c.SetValue(nuevo);
        } catch (const ErrorErp& e) {
            // Only an overflow in a text column turns into a message for the user; an overflow in
            // a numeric column, or another kind of error, goes on unchanged.
            if (e.Number != Err::Desborde || !Ado::EsTexto(tipo)) throw;
            throw ErrorErp::Negocio(e.Description, c.Name());
        }
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Campos"))
}

// ---- 3 a 6: Agregar, grabar, Borrar, Buscar

Recordset clsRegistro::Agregar() {
    try {
        // The condition is false for any row, so the query brings the columns without data and
        // `AddNew` has a structure to fill in.
        rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(T()), {}, true);
        rs_.AddNew();
        alta_ = true;
        return rs_;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Agregar"))
}

// Never returns false: a failed save comes out as an exception.
bool clsRegistro::grabar() {
    try {
        GrabarFila();
        return true;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Grabar"))
}

void clsRegistro::GrabarFila() {
    // Opened before the hooks so that whatever `AntesDeGrabar` and `DespuesDeMandar` do in the
    // database is confirmed together with the row; an exception at any step leaves before
    // `Commit`.
    basConexiones::Transaccion tr;
    if (rs_.IsNothing()) throw NoEstablecido();
    AntesDeGrabar();
    // Has to come after `AntesDeGrabar`, so that values the hook puts in the row are compared too,
    // and before `UpdateBatch`, which sends what is still changed.
    QuitarCambiosYaGrabados();
    try {
        rs_.UpdateBatch();
    } catch (const ErrorErp& e) {
        // Otro usuario cambió lo mismo: nada quedó grabado y el usuario lo sabe.
        if (e.Number == Err::RegistroModificado) throw ErrorErp::Negocio(MensajeModificado);
        throw;
    }
    DespuesDeMandar();
    tr.Commit();
    // Cleared only after the commit: if saving fails, the screen is still adding and the user can
    // correct and retry.
    alta_ = false;
    // La fila vuelve a leerse como quedó en la base (con lo que otro grabó en otras columnas).
    const int k = rs_.RecordCount() > 0 && !SinFila(rs_) ? rs_.Indice(def_.clave) : -1;
    // A row without a key value cannot be read again, and one that is no longer found leaves `rs_`
    // as it was sent.
    if (k >= 0 && !rs_.Valor(k).isNull()) {
        Recordset leida = basNavegacion::PorId(T(), def_.clave, rs_.Valor(k));
        if (leida.RecordCount() > 0) rs_ = leida;
    }
    RecordarClave();
}

void clsRegistro::QuitarCambiosYaGrabados() {
    // Una columna que la base ya tiene con el valor que este usuario le puso (otro hizo el mismo
    // cambio, o la pantalla puso 0 en una cuenta vacía) no se manda: no es un cambio que choque.
    if (rs_.RecordCount() == 0 || SinFila(rs_) || rs_.EstadoFila() != Recordset::Estado::Modificada) return;
    const int k = rs_.Indice(def_.clave);
    if (k < 0) return;
    // Searches by the key as it was read, because the user may have changed it in the row and the
    // database still has the old one.
    Recordset actual = basNavegacion::PorId(T(), def_.clave, rs_.Fields(k).OriginalValue());
    // If the row is gone there is nothing to compare; the changes stay as they are and
    // `UpdateBatch` decides the outcome.
    if (actual.RecordCount() == 0) return;
    for (int i = 0; i < rs_.FieldCount(); ++i) {
        Campo c = rs_.Fields(i);
        const int j = actual.Indice(c.Name());
        if (j < 0 || MismoValor(c.OriginalValue(), c.Value())) continue;
        // Vuelve al valor leído: la columna no se manda; después de grabar la fila se relee.
        if (MismoValor(actual.Valor(j), c.Value())) c.SetValue(c.OriginalValue());
    }
}

// The row is not removed from the table: `borrado` is set to 1 and saved. It acts on the current
// row and ignores the argument.
void clsRegistro::Borrar(const QVariant&) {
    basConexiones::Transaccion tr;
    if (rs_.IsNothing()) throw NoEstablecido();
    rs_.Fields(QStringLiteral("borrado")).SetValue(1);
    rs_.UpdateBatch();
    tr.Commit();
}

// Leaves in `rs_` all the rows that match, without applying the active filter or updating
// `mvntOrden`.
Recordset clsRegistro::Buscar(const QVariant& vntcampovalor, const QString& vntCampoId) {
    TerminarAlta();
    const QString t = T();
    const QString col = basNavegacion::ColumnaDe(def_.tabla, vntCampoId);
    const int tipo = basNavegacion::TipoColumna(def_.tabla, col);
    rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t, col),
                               {basNavegacion::ValorParaColumna(tipo, vntcampovalor)}, true);
    RecordarClave();
    return rs_;
}

// ---- 7 a 10: navegación

void clsRegistro::MoveFirst(const QString& strorden) {
    TerminarAlta();
    CargarActual(basNavegacion::Navegar(T(), def_.clave, strorden, basNavegacion::Direccion::Primera, {}, {}, {},
                                        FiltroActivo()),
                 strorden);
}

void clsRegistro::MoveLast(const QString& strorden) {
    TerminarAlta();
    // Sin filas (las del titular del filtro, o ninguna) queda sin fila actual, sin error, como MoveFirst.
    CargarActual(basNavegacion::Navegar(T(), def_.clave, strorden, basNavegacion::Direccion::Ultima, {}, {}, {},
                                        FiltroActivo()),
                 strorden);
}

void clsRegistro::MoveNext(const QString& strorden) { Vecina(strorden, basNavegacion::Direccion::Siguiente); }

void clsRegistro::MovePrevious(const QString& strorden) { Vecina(strorden, basNavegacion::Direccion::Anterior); }

void clsRegistro::Vecina(const QString& strorden, basNavegacion::Direccion d) {
    TerminarAlta();
    if (rs_.IsNothing()) throw NoEstablecido();
    // With no current row there is no neighbour to look for, so nothing is loaded and no error is
    // raised.
    if (SinFila(rs_)) return;
    const QVariant v = rs_.Fields(strorden).Value();
    // The key goes along with the order value because that value may be repeated, and alone it
    // would not identify the row to start from.
    const QVariant id = rs_.Fields(def_.clave).Value();
    Recordset r = basNavegacion::Navegar(T(), def_.clave, strorden, d, v, id, {}, FiltroActivo());
    // En el extremo la fila actual se vuelve a leer (los cambios sin grabar se pierden).
    if (r.RecordCount() == 0) r = basNavegacion::PorId(T(), def_.clave, id);
    CargarActual(r, strorden);
}

// ---- 12, 13: GetByKey, Move

bool clsRegistro::GetByKey(const QVariant& lngId, const QString& strCampo) {
    try {
        TerminarAlta();
        const QString t = T();
        const QString col = basNavegacion::ColumnaDe(def_.tabla, strCampo.isEmpty() ? def_.clave : strCampo);
        const int tipo = basNavegacion::TipoColumna(def_.tabla, col);
        bool numero = false;
        // `numero` is true only if the whole trimmed text is an integer: " 007 " gives 7, while
        // "7A" fails and is compared as ordinary text.
        const qint64 n = lngId.toString().trimmed().toLongLong(&numero);
        QString sql;
        QVariant valor;
        if (Ado::EsTexto(tipo) && numero) {
            // Un código de texto comparado con un número: vale su valor numérico ("007" = 7).
            sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                      .arg(t, basConexiones::CodigoComoNumero(col), basNavegacion::ColumnaDe(def_.tabla, def_.clave));
            valor = QString::number(n);
        } else {
            sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                      .arg(t, col, basNavegacion::ColumnaDe(def_.tabla, def_.clave));
            valor = basNavegacion::ValorParaColumna(tipo, lngId);
        }
        // Ordered by key and limited to one row: if several match, the lowest key wins. If none
        // does, `rs_` ends up empty although `claveActual_` keeps the earlier key.
        rs_ = basConexiones::GetRs(sql + basConexiones::Limite(1), {valor}, true);
        const bool hallada = rs_.RecordCount() > 0;
        if (hallada) rs_.MoveFirst();
        RecordarClave();
        return hallada;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".GetByKey"))
}

void clsRegistro::Move(const QString& strorden, const QVariant& vntcampovalor) {
    // Tries three things in order: the remembered row if it still has the value, then a row with
    // that value, and finally the first row in the order.
    TerminarAlta();
    const QString t = T();
    const QString col = basNavegacion::ColumnaDe(def_.tabla, strorden);
    // La fila que estaba a la vista, si todavía tiene ese valor (con nombres repetidos, la misma).
    if (claveActual_.isValid()) {
        Recordset r = basNavegacion::PorId(t, def_.clave, claveActual_);
        if (r.RecordCount() > 0) {
            // The value may arrive between single quotes, and 'CAJA' is compared as CAJA. The
            // length check keeps a lone quote from counting as both ends.
            QString buscado = vntcampovalor.toString();
            if (buscado.size() >= 2 && buscado.startsWith(QLatin1Char('\'')) && buscado.endsWith(QLatin1Char('\'')))
                buscado = buscado.mid(1, buscado.size() - 2);
            // Trailing blanks do not count, so "CAJA  " equals "CAJA"; upper and lower case do.
            if (SinBlancosDerecha(basFunciones::detalle::TextoCelda(r.Valor(col))) == SinBlancosDerecha(buscado)) {
                CargarActual(r, strorden);
                return;
            }
        }
    }
    Recordset r = basNavegacion::Igual(t, def_.clave, strorden, vntcampovalor, {}, FiltroActivo());
    if (r.RecordCount() == 0)
        r = basNavegacion::Navegar(t, def_.clave, strorden, basNavegacion::Direccion::Primera, {}, {}, {}, FiltroActivo());
    CargarActual(r, strorden);
}

// ---- 14: Find

void clsRegistro::AbrirBusqueda(const QString& sql, const QVariantList& valores, QWidget* Txt1, QWidget* Txt2,
                                const QString& strBuscar, const QString& titulos, const QString& campos) {
    // The destination boxes are registered before the search window opens, because the choice is
    // read back from `Txt1` afterwards.
    basUsuarios::FijarObjetos({Txt1, Txt2});
    basUsuarios::PG_Ayudas(sql, def_.tituloBusqueda, titulos.isEmpty() ? def_.titulosBusqueda : titulos,
                           campos.isEmpty() ? def_.camposBusqueda : campos, false, strBuscar, false, false, valores);
    const QString elegido = basUsuarios::LeerDestino(Txt1);
    // An empty box means nothing was chosen, and the current row stays.
    if (!elegido.trimmed().isEmpty()) GetByKey(basFunciones::PrefijoNumerico(elegido).toLongLong());
}

void clsRegistro::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        AbrirBusqueda(def_.sqlBusqueda, {}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

// ---- 15 a 22

QString clsRegistro::CampoNombre() {
    // Takes the name of the second column (index 1) from the recordset's structure, so it works
    // with an empty table too.
    rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1), {}, true);
    return rsAux_.FieldCount() > 1 ? rsAux_.Info(1).Name : QString();
}

QString clsRegistro::campoid() {
    rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1));
    return rsAux_.FieldCount() > 0 ? rsAux_.Info(0).Name : QString();
}

bool clsRegistro::rsEOF() {
    // Tells whether the table has no rows at all, not whether `rs_` is at its end; rows marked in
    // `borrado` count as rows.
    rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1").arg(T()) + basConexiones::Limite(1));
    return rsAux_.RecordCount() == 0;
}

void clsRegistro::Parametro(const QString& strNombreTabla, const QString& strNombreId, const QVariant& vntPosicion) {
    strParametros_[0] = strNombreTabla;
    strParametros_[1] = strNombreId;
    strParametros_[2] = vntPosicion.toString();
}

QString clsRegistro::PosicionarTxt(const QString& strTabla, const QString& strid) {
    try {
        // Looks up the `Nombre` that a column of the current row refers to in another table. Any
        // failure, including a database error, gives an empty text because of the `catch` below.
        if (rs_.IsNothing() || SinFila(rs_) || rs_.Indice(strid) < 0) return QString();
        // "Tabla" o "Tabla alias": dos identificadores, nunca texto libre.
        const QStringList partes = strTabla.simplified().split(QLatin1Char(' '));
        if (partes.isEmpty() || partes.size() > 2) return QString();
        for (const auto& p : partes) basNavegacion::TablaValida(p);
        const QString col = basNavegacion::ColumnaDe(partes.front(), ColumnaReferida(strid));
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM %1 WHERE %2 = ?").arg(partes.join(' '), col),
                                           {rs_.Valor(strid)});
        return r.RecordCount() > 0 ? basFunciones::detalle::TextoCelda(r.Valor(0)) : QString();
    } catch (...) {
        return QString();
    }
}

void clsRegistro::Cargar_Grilla(Grilla& fgrGrilla) {
    try {
        // Uses `rsAux_` so that filling the list does not move the current row.
        rsAux_ = basConexiones::GetRs(def_.sqlGrilla);
        CargarGrillaRegistro(fgrGrilla, rsAux_);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Cargar_Grilla"))
}

void clsRegistro::CargarGrillaRegistro(Grilla& fgrGrilla, const Recordset& rs) const {
    basFunciones::Sn_CargarGrilla(fgrGrilla, rs, QString(), QString(), 0, true, false, false);
    // Títulos en palabras en lugar de los nombres de columna: los de la definición o, sin ellos, el
    // nombre de cada columna en palabras; la clave de la tabla es el número de la fila ("Nº").
    const bool clave = fgrGrilla.Cols() > 0 && fgrGrilla.TextMatrix(0, 0).compare(def_.clave, Qt::CaseInsensitive) == 0;
    // Replaces the headings, so whether the first column is the key had to be found out before,
    // while the heading was still the column name.
    basFunciones::TitulosEnPalabras(fgrGrilla);
    if (clave) fgrGrilla.SetTextMatrix(0, 0, QStringLiteral("Nº"));
    // Goes last, so the definition's titles prevail even over "Nº". With 3 titles and 5 columns,
    // the last two keep their heading in words.
    for (int c = 0; c < def_.titulosGrilla.size() && c < fgrGrilla.Cols(); ++c) fgrGrilla.SetTextMatrix(0, c, def_.titulosGrilla.at(c));
}
