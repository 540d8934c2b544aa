/*
 * Gives one record class to any simple table with an id and a Nombre column: Parametro names the
 * table, and every query afterwards is built from the table and key kept in def_. Lookups load the
 * row into the inherited rs_, where reading and writing columns act on it. The search methods fix
 * the destination controls, open the shared search window and then read the first control to make
 * the chosen row current. Parametro must therefore come before any other use, and the controls
 * must be set before each search opens.
 */
#include "core/abm/clsTablas.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/abm/basNavegacion.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// El número con que empieza un texto; 0 si no empieza con un número.
bool EsCeroInicial(const QString& texto) {
    // A text with no leading number counts as zero too, so both "0" and "abc" give true.
    const QString n = basFunciones::PrefijoNumerico(texto);
    return n.isEmpty() || n.toDouble() == 0;
}

} // namespace

// Only the module name is filled in; table and key stay empty until Parametro sets them.
clsTablas::clsTablas() : clsRegistro({QStringLiteral("clsTablas"), {}, {}, {}, {}, {}, {}, {}}) {
    sinFilaLanza_ = true;
}

void clsTablas::Parametro(const QString& tabla, const QString& id, const QVariant& posicion) {
    // The base method only stores the three texts. SetTabla is what changes the table and key that
    // the queries read.
    clsRegistro::Parametro(tabla, id, posicion);
    SetTabla(tabla, id);
}

void clsTablas::SetCampos(const QString& campo, const QVariant& valor) {
    try {
        // Empty text returns before touching the row, so the column keeps its old value. A null
        // QString ends here too, because the variant's type is still QString; only a variant
        // without text reaches the Null branch below.
        if (valor.metaType().id() == QMetaType::QString && valor.toString().isEmpty()) return;
        // Un Null deja Null en una columna numérica o de texto (la plantilla escribe 0 o texto vacío).
        if (valor.isNull() && !rs_.IsNothing()) {
            Campo c = rs_.Fields(campo);
            // An identity column is left out and falls through to the template, which does not
            // touch it. Null for other types, such as dates, also takes the template's path.
            if ((Ado::EsNumero(c.Type()) && !c.EsIdentidad()) || Ado::EsTexto(c.Type())) {
                c.SetValue(QVariant());
                return;
            }
        }
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Campos"))
    clsRegistro::SetCampos(campo, valor);
}

Recordset clsTablas::Agregar() {
    try {
        const QString t = T();
        const bool numeraSola = def_.tabla.compare(QLatin1String("ComprobantesTipos"), Qt::CaseInsensitive) == 0
                                || def_.tabla.compare(QLatin1String("AccionesFarmacologicas"), Qt::CaseInsensitive) == 0;
        qint64 siguiente = 0;
        if (numeraSola) {
            // The highest id is read before the new row is created: with 41 as the last one the
            // new row gets 42, and an empty table starts at 1.
            Recordset ultimo = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1 DESC").arg(t) + basConexiones::Limite(1));
            siguiente = ultimo.RecordCount() > 0 ? qint16(ultimo.Valor(0).toLongLong() + 1) : 1;
        }
        clsRegistro::Agregar();
        // The number goes straight to the first field, and only after the base Agregar has put the
        // new row in rs_.
        if (numeraSola) rs_.Fields(0).SetValue(siguiente);
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsTablas.Agregar"))
}

void clsTablas::AntesDeGrabar() {
    const QVariant nombre = rs_.Fields(QStringLiteral("Nombre")).Value();
    // A name made only of blanks counts as missing. This runs inside the transaction of grabar, so
    // throwing here leaves nothing saved.
    if (nombre.isNull() || nombre.toString().trimmed().isEmpty())
        throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral(" Nombre"), QStringLiteral("Nombre"));
}

void clsTablas::MoveLast(const QString& orden) {
    // En una tabla vacía queda sin fila actual, sin error.
    CargarActual(basNavegacion::Navegar(T(), def_.clave, orden, basNavegacion::Direccion::Ultima), orden);
}

bool clsTablas::GetByKey(const QVariant& id, const QString& campo) {
    if (id.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = id.toString().trimmed().toLongLong(&ok);
        // Text that is not a whole number, such as "A12", is searched as it came, untrimmed, while
        // " 12 " becomes the number 12. Empty text also fails the conversion, but the other
        // overload then sees no text id and searches for 0.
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
        col = basNavegacion::ColumnaDe(def_.tabla, campo);
        // For a column other than the key the number travels as text, and ValorParaColumna then
        // fits it to the type of that column.
        valor = idTexto.isEmpty() ? QVariant(QString::number(lngId)) : QVariant(idTexto);
    } else {
        col = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
        valor = idTexto.isEmpty() ? QVariant(lngId) : QVariant(idTexto);
    }
    const int tipo = basNavegacion::TipoColumna(def_.tabla, col);
    // Names cannot be bound in SQL, so table and column are put into the text and only the value
    // is bound. The result replaces rs_ even when no row matches; reading a column then raises the
    // missing row error.
    rs_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t, col),
                               {basNavegacion::ValorParaColumna(tipo, valor)}, true);
    RecordarClave();
    return rs_.RecordCount() > 0;
}

void clsTablas::MoverSiEligio(QWidget* txt1, bool exigirNumero) {
    // With no set loaded yet there is nothing to move, and the choice stays only in the controls.
    if (rs_.IsNothing() || rs_.FieldCount() == 0) return;
    // The choice is read from the control and not from the result of the search window, so
    // whatever the control holds at this point is what counts.
    const QString elegido = basUsuarios::LeerDestino(txt1);
    if (elegido.trimmed().isEmpty()) return;
    if (exigirNumero) {
        // Un id numérico 0 no es una elección; un id de texto se busca tal cual.
        const int tipo = basNavegacion::TipoColumna(def_.tabla, def_.clave);
        // For a numeric key, "0" or "abc" leaves the current row alone; for a text key "0" is a
        // valid id and is searched.
        if (Ado::EsNumero(tipo) && EsCeroInicial(elegido)) return;
    }
    Move(def_.clave, elegido);
}

void clsTablas::Find(QWidget* txt1, QWidget* txt2, const QString& buscar, const QVariant&) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
    basUsuarios::FijarObjetos({txt1, txt2});
    // The "#" hides the code column in the list, but its value is still written to txt1 when a row
    // is accepted.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,Nombre FROM %2 ORDER BY 2").arg(id, t), def_.tabla,
                           QStringLiteral("Código#,Nombre"), id + QStringLiteral(",Nombre"), false, buscar, false, false);
    MoverSiEligio(txt1, true);
}

void clsTablas::BuscarTres(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto,
                           const QStringList& columnas, const QString& titulos) {
    const QString t = T();
    // The order of the columns decides which control gets which value: the first goes to txt1, the
    // second to txt2, the third to txt3.
    const QString lista = columnas.join(QLatin1Char(','));
    basUsuarios::FijarObjetos({txt1, txt2, txt3});
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(lista, t), def_.tabla, titulos, lista,
                           false, texto, false, false);
    MoverSiEligio(txt1, false);
}

void clsTablas::FindCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo) {
    const QString id = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
    const QString c = basNavegacion::ColumnaDe(def_.tabla, campo);
    // Only the id carries a mark, so the window falls back to the second column and searches by
    // `campo`.
    BuscarTres(txt1, txt2, txt3, texto, {id, c, QStringLiteral("Nombre")}, QStringLiteral("ID#,%1,Nombre").arg(campo));
}

void clsTablas::FindNom(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& texto, const QString& campo) {
    const QString id = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
    const QString c = basNavegacion::ColumnaDe(def_.tabla, campo);
    // Las columnas son `campo`, Nombre, id: los títulos acompañan ese orden y se busca por Nombre.
    BuscarTres(txt1, txt2, txt3, texto, {c, QStringLiteral("Nombre"), id}, QStringLiteral("%1#,Nombre*,ID#").arg(campo));
}

void clsTablas::FindConFiltro(QWidget* txt1, QWidget* txt2, const QString& filtro, const QString& buscar) {
    const QString t = T();
    const QString id = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
    basUsuarios::FijarObjetos({txt1, txt2});
    // The condition is inserted in the WHERE as it stands, with no bound values, so it must be
    // complete, valid SQL for this table.
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1,Nombre FROM %2 WHERE %3 ORDER BY 2").arg(id, t, filtro), def_.tabla,
                           QStringLiteral("Código#,Nombre"), id + QStringLiteral(",Nombre"), false, buscar, false, false);
    MoverSiEligio(txt1, true);
}

void clsTablas::FindConLinea(QWidget* txt1, QWidget* txt2, qint64 lineaId, const QString& buscar) {
    // The line is a qint64, so it can only add digits to the condition: 5 gives "lineaartid=5".
    // The table must have that column.
    FindConFiltro(txt1, txt2, QStringLiteral("lineaartid=%1").arg(lineaId), buscar);
}

Recordset clsTablas::GetAllDatos() {
    return basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(T()), {}, true);
}

void clsTablas::Cargar_Grilla(Grilla& grilla) {
    // The rows go to rsAux_, so filling the grid does not disturb the row being edited in rs_.
    rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(T()));
    CargarGrillaRegistro(grilla, rsAux_);
}
