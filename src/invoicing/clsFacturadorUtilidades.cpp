// clsFacturador: los miembros de soporte que ninguna pantalla llama (novedades del programa,
// variables del entorno, búsqueda en una grilla, pase de códigos de barra, secciones de los
// usuarios) y la búsqueda genérica sobre una tabla.
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/Esquema.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/base/Registro.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QFile>
#include <QProcessEnvironment>
#include <array>
#include <map>

using namespace basConexiones;

namespace {

// Las once columnas de códigos de barra de un artículo, en el orden en que se llenan.
const std::array<const char*, 11> ColumnasCodBarra = {"CodBarra", "CodBarra1", "CodBarra2", "CodBarra3", "CodBarra4", "CodBarra5",
                                                      "CodBarra6", "CodBarra7", "CodBarra8", "CodBarra9", "CodBarra10"};

// El usuario que elige entre todas las secciones: valor de instUsuarioTodasSecciones (4 si no tiene).
qint64 UsuarioTodasSecciones() {
    // The ok flag separates a stored 0 from text that is not a number: "0" gives user 0, while a
    // blank or "abc" fails the conversion and falls back to user 4.
    bool ok = false;
    const qint64 v = ValorOpcion(QStringLiteral("instUsuarioTodasSecciones")).trimmed().toLongLong(&ok);
    return ok ? v : 4;
}

} // namespace

// Reads the news from a Qt resource (the ":/" path is built into the program, not a file on disk)
// and returns its lines joined with '#'. NovedadesParaLeer cuts on that same '#', so the separator
// has to change in both methods together and a news line cannot carry a '#' of its own.
QString clsFacturador::GetActualizacionesSistema() {
    try {
        QFile f(QStringLiteral(":/facturacion/actualizaciones.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw ErrorErp(53, QStringLiteral("No se encontraron las novedades del programa"), QStringLiteral("clsFacturador"));
        QStringList entradas;
        // Each line is trimmed before it is kept and blank ones are dropped, so empty lines that
        // space out the text never become empty entries between two '#'.
        for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) entradas << l.trimmed();
        return entradas.join(QLatin1Char('#'));
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.GetActualizacionesSistema"))
}

// Turns the joined entries into text for a message box, one line per entry. An entry has the form
// type|heading|text, and type is an index into tipos: "1|3.2|Nuevo listado" becomes "3.2 -
// Novedad: Nuevo listado". An entry that does not fit the form is shown as it came instead of
// being lost.
QString clsFacturador::NovedadesParaLeer(const QString& novedades) {
    static const char* const tipos[] = {"Corrección", "Novedad", "Nota"};
    QStringList renglones;
    for (const QString& entrada : novedades.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        const QStringList partes = entrada.split(QLatin1Char('|'));
        bool ok = false;
        // toInt gives 0 when it fails, and 0 is a valid type ("Corrección"), so ok must be tested
        // as well as the range. The upper limit of 2 is the last index of tipos; a new type needs
        // both changed.
        const int tipo = partes.value(0).trimmed().toInt(&ok);
        if (partes.size() < 3 || !ok || tipo < 0 || tipo > 2) {
            renglones << entrada.trimmed();
            continue;
        }
        // The text may contain '|' itself: everything from the third part on is joined again with
        // the same sign. The three values go in one arg call, so a "%1" inside a heading or a text
        // is not taken for a place marker.
        renglones << QStringLiteral("%1 - %2: %3").arg(partes[1].trimmed(), QString::fromUtf8(tipos[tipo]),
                                                      partes.mid(2).join(QLatin1Char('|')).trimmed());
    }
    return renglones.join(QStringLiteral("\r\n"));
}

void clsFacturador::ListEnvironVariables() {
    // Se recorren hasta la primera vacía (a lo sumo 255); no se guarda nada.
    const QStringList entorno = QProcessEnvironment::systemEnvironment().toStringList();
    for (int i = 0; i < entorno.size() && i < 255; ++i)
        if (entorno[i].isEmpty()) break;
}

QVariant clsFacturador::Exportador(const QString&, const QString&) { return QVariant(); }

// Looks for the value in one column from row 1 down; row 0 is not searched. On a match it moves
// the grid's current cell there, so a caller gets the position as well as the answer; without a
// match the current cell stays where it was.
bool clsFacturador::ExisteEnGrilla(Grilla& Grilla, qint16 Columna, const QVariant& Valor) {
    // Una columna que la grilla no tiene no se puede leer: no coincide.
    if (Columna < 0 || Columna >= Grilla.Cols()) return false;
    // The comparison is on text, exact and case-sensitive. A null value becomes an empty string
    // and therefore matches the first blank cell of the column.
    const QString buscado = Valor.toString();
    for (int fila = 1; fila < Grilla.Rows(); ++fila) {
        if (Grilla.TextMatrix(fila, Columna) == buscado) {
            Grilla.SetRow(fila);
            Grilla.SetCol(Columna);
            return true;
        }
    }
    return false;
}

// Copies the bar codes of codbarratemp into the bar code columns of the articles of section 12,
// one code per column in the order of ColumnasCodBarra. An article with 13 codes fills CodBarra to
// CodBarra10 and its last two rows are passed over; one with 3 codes has three columns written and
// the others left as they were.
void clsFacturador::pasajecodbarra() {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT b.ArticuloFacId, a.cbarra FROM codbarratemp a INNER JOIN ArticulosFac b ON a.codigo = b.Codigo "
                                           "WHERE b.seccionid = 12 ORDER BY a.codigo, b.ArticuloFacId"));
        // All the updates share one transaction, and Commit is reached only after the last row, so
        // an error halfway leaves the method before anything is confirmed.
        Transaccion t;
        qint64 articulo = 0;
        size_t cuenta = 0;
        for (; !r.Eof(); r.MoveNext()) {
            const qint64 id = r.Valor(0).toLongLong();
            // A change of article restarts the column counter. This relies on the ORDER BY of the
            // query, which keeps the rows of an article together; if they came mixed, the counter
            // would restart and overwrite columns already filled.
            if (id != articulo) {
                articulo = id;
                cuenta = 0;
            }
            // Los renglones de más de un artículo (desde el duodécimo) no se usan.
            if (cuenta >= ColumnasCodBarra.size()) continue;
            // A column name cannot be a bound parameter, so it is put into the text, taken from
            // the fixed list and not from data. The code and the article id are bound.
            Ejecutar(QStringLiteral("UPDATE ArticulosFac SET %1 = ? WHERE ArticuloFacId = ?").arg(QString::fromLatin1(ColumnasCodBarra[cuenta])),
                     {r.Valor(1).toString().trimmed(), id});
            ++cuenta;
        }
        t.Commit();
        Dialogos::Mensaje(QStringLiteral("Se cargaron los código de barra con éxito"), Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.pasajecodbarra"))
}

// Fills the combo with the section the user may work in, storing the section id as the item's
// data, with 0 standing for no particular section. The assignment is a configuser row named
// seccion_user whose Estado holds the section id as text; hence the join casts the id to text,
// which also lets a non-numeric Estado simply not match.
void clsFacturador::ObtieneSecciones(QComboBox& combo, qint16 UsuarioId) {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT a.usuarioid, b.Seccionid, b.Nombre FROM %1 a INNER JOIN Seccion b "
                                           "ON TRIM(a.Estado) = CAST(b.Seccionid AS VARCHAR(20)) "
                                           "WHERE LOWER(a.Nombre) = 'seccion_user' ORDER BY a.configuserid")
                                .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("configuser"))));
        // This is the case where no user at all has a valid section assigned, not just the one
        // asked for. The combo is then locked on an entry with id 0.
        if (r.Eof()) {
            combo.addItem(QStringLiteral("ADMINISTRADOR"), 0);
            combo.setEnabled(false);
            combo.setCurrentIndex(combo.count() - 1);
            return;
        }
        combo.clear();
        // The user named by the installation option is the one who keeps the combo enabled and can
        // choose. The entries come from the assignments read above, so a section assigned to
        // nobody is not offered.
        if (UsuarioId == UsuarioTodasSecciones()) {
            combo.setEnabled(true);
            combo.addItem(QStringLiteral("<< Todos >>"), 0);
            for (; !r.Eof(); r.MoveNext()) combo.addItem(r.Valor(2).toString().trimmed(), r.Valor(1).toLongLong());
            combo.setCurrentIndex(0);
            return;
        }
        // Other users get the first assignment in configuserid order and the combo is locked on
        // it. If the user has none, the combo stays empty and count() - 1 is -1, which means no
        // selection.
        for (; !r.Eof(); r.MoveNext()) {
            if (r.Valor(0).toLongLong() == UsuarioId) {
                combo.addItem(r.Valor(2).toString().trimmed(), r.Valor(1).toLongLong());
                break;
            }
        }
        combo.setEnabled(false);
        combo.setCurrentIndex(combo.count() - 1);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ObtieneSecciones"))
}

// Opens the help search over a table and columns chosen by the caller, with Txt1 and Txt2
// registered as its target objects. The returned value is always empty, so a caller must not look
// for the result there.
QVariant clsFacturador::FindGenerico(QWidget* Txt1, QWidget* Txt2, const QString& TablaName, const QString& Campos,
                                     const QString& strBuscar) {
    try {
        // La tabla y las columnas llegan de quien llama: solo entran al SQL las que el esquema declara.
        const QString tabla = Esquema::TablaDeclarada(TablaName.trimmed());
        if (tabla.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("La tabla %1 no existe").arg(TablaName.trimmed()));
        const QString pedidas = Campos.trimmed().isEmpty() ? QStringLiteral("nombre") : Campos;
        // The condition 1 = 0 returns no rows but still gives the column structure, which is used
        // to check the names requested.
        const Recordset estructura = GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        QStringList columnas;
        for (const QString& c : pedidas.split(QLatin1Char(','))) {
            // An empty name counts as unknown, so "codigo,,nombre" is rejected and not silently
            // shortened. The name that goes on to the SQL is the one in the structure, not the
            // text received.
            const int i = c.trimmed().isEmpty() ? -1 : estructura.Indice(c.trimmed());
            if (i < 0) throw ErrorErp::Negocio(QStringLiteral("La tabla %1 no tiene la columna %2").arg(tabla, c.trimmed()));
            columnas << estructura.Info(i).Name;
        }
        const QString lista = columnas.join(QLatin1Char(','));
        // The objects have to be set before PG_Ayudas is called, because that call does not
        // receive them. ORDER BY 1 sorts by the first column requested, whichever it is.
        basUsuarios::FijarObjetos({Txt1, Txt2});
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(lista, tabla), QStringLiteral("CAMPO1,CAMPO2,CAMPO3"),
                               QStringLiteral("Id#,CAMPO1,CAMPO2"), lista, false, strBuscar, false, false);
        return QVariant();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.FindGenerico"))
}

// The answers reach each action by position, in the order of the list of questions: for
// EXPORTADOR, 0 is the table and 1 the file. Reordering the questions means changing those indexes
// too.
ERP_REGISTRAR {
    // Los miembros de soporte que ninguna pantalla llama.
    Palabras::Registrar(QStringLiteral("GETVERSIONCLSSTR"), QStringLiteral("mnuHerramientas"), {}, [](const Palabras::Respuestas&) {
        Dialogos::Mensaje(clsFacturador().GetVersionClsStr(), Dialogos::Informacion);
    });
    Palabras::Registrar(QStringLiteral("GETACTUALIZACIONESSISTEMA"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) {
                            Dialogos::Mensaje(clsFacturador::NovedadesParaLeer(clsFacturador().GetActualizacionesSistema()),
                                              Dialogos::Informacion, QStringLiteral("Novedades del Sistema"));
                        });
    Palabras::Registrar(QStringLiteral("LISTENVIRONVARIABLES"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().ListEnvironVariables(); });
    Palabras::Registrar(QStringLiteral("EXPORTADOR"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Texto(QStringLiteral("Tabla")), Palabras::ArchivoNuevo(QStringLiteral("Archivo"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Exportador(r.Texto(0), r.Archivo(1)); });
    Palabras::Registrar(QStringLiteral("PASAJECODBARRA"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().pasajecodbarra(); });
}
