/*
 * Fills grids and combo boxes from a Recordset and holds the small grid routines used around them.
 * CargarGrilla does the main work: it chooses the fields to load, rebuilds the columns unless it
 * is told to keep them, appends the rows and hands the cursor to PosicionarTrasCarga.
 * Sn_CargarGrilla just turns its parameters into OpcionesCarga. Combos store their ids so that
 * Sn_PosicionarCombo can find them again by comparing TextoCelda texts. Titles live in row 0,
 * where Sn_GrillaValor looks up a column and TitulosEnPalabras rewrites the names.
 */
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QHash>
#include <QDateTime>
#include <QRegularExpression>

namespace basFunciones {

namespace detalle {

bool EsImporte(const InfoCampo& campo) {
    return campo.Type == Ado::adCurrency || campo.Type == Ado::adNumeric || campo.Type == Ado::adDecimal;
}

QString TipoDeCifra(const InfoCampo& campo) {
    if (!EsImporte(campo) && campo.Type != Ado::adDouble && campo.Type != Ado::adSingle) return QString();
    // Money and floating types ignore NumericScale and take 4 decimals. A NUMERIC with scale 3
    // gives min(15, 18 - 3) = 15, so "N(-15,3)"; scale 6 is clamped to 4 and gives "N(-14,4)".
    // Scale 0 counts as an integer column and returns empty.
    const int escala = (campo.Type == Ado::adNumeric || campo.Type == Ado::adDecimal) ? qBound(0, campo.NumericScale, 4) : 4;
    if (escala == 0) return QString();
    // Un importe tiene hasta quince cifras enteras (con cuatro decimales, catorce).
    return QStringLiteral("N(-%1,%2)").arg(std::min(15, 18 - escala)).arg(escala);
}

QString TextoCelda(const QVariant& v) { return Formato::Texto(v); }

// Both sides are wrapped in commas so that whole names match: "Id" is not found in
// "ClienteId,Nombre". Blanks are not trimmed, so the list must have none next to its commas.
bool EnLista(const QString& lista, const QString& nombre) {
    if (lista.isEmpty()) return false;
    return (QLatin1Char(',') + lista.toUpper() + QLatin1Char(','))
        .contains(QLatin1Char(',') + nombre.toUpper() + QLatin1Char(','));
}

// A 9 point font gives 135. The max keeps the unit positive if the grid reports size 0.
int UnidadAncho(const Grilla& grilla) { return qint16(15 * std::max(1, grilla.FontSize())); }

} // namespace detalle

using namespace detalle;

namespace {

// With a unit of 135, a text field of size 20 gets 2700, one of size 1 gets 270, and one of size
// 40 gets 4050 when largoMaximo is 30 or 2025 when it is 15. A size of 0 counts as one letter, so
// the column does not vanish.
int AnchoPorTipo(const InfoCampo& info, bool logico, int unidad, int largoMaximo) {
    if (logico) return 6 * unidad;
    if (info.Type != Ado::adChar && info.Type != Ado::adVarWChar) return 10 * unidad;
    const int tam = info.DefinedSize;
    return tam > 30 ? largoMaximo * unidad : (tam == 1 ? 2 * unidad : unidad * std::max(tam, 1));
}

} // namespace

void CargarGrilla(Grilla& grilla, Recordset rs, const OpcionesCarga& o) {
    // Tells the catch whether drawing is on. It lives outside the try so that the catch can read
    // it. A finished load leaves drawing on even if the caller had it off, so a caller chaining
    // loads must turn it off again.
    bool dibujo = grilla.Redraw();
    // Thrown before the grid is touched, so a missing recordset leaves its old rows in place.
    if (rs.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    try {
        const int campos = rs.FieldCount();
        const int desplazo = o.casillas ? 1 : 0;
        // The three vectors run in parallel: entry k describes grid column k + desplazo. With
        // fields Id, Clave and Nombre, Clave omitted and casillas on, cargados is {0, 2} and
        // Nombre (k = 1) goes to column 2.
        std::vector<int> cargados;            // índices de campo que van a la grilla, en orden
        std::vector<char> importe, logico;
        for (int i = 0; i < campos; ++i) {
            const InfoCampo& info = rs.Info(i);
            if (EnLista(o.omitidas, info.Name)) continue;
            cargados.push_back(i);
            importe.push_back(EsImporte(info));
            logico.push_back(o.logicosComoCasilla && info.Type == Ado::adBoolean);
        }
        QString claveAnterior;
        bool hayClave = false;
        grilla.SetRedraw(false);
        dibujo = false;
        if (!o.mantener) {
            grilla.SetBackColorSel(QColor(0x00, 0xFF, 0xFF));
            grilla.SetForeColorSel(Qt::black);
            // The key text has to be read before SetRows(1) discards the rows. Row 0 is the title
            // row, so a cursor there means there is no key to return to. columnaClave is a grid
            // column, so it counts the checkbox column when there is one.
            if (o.columnaClave > 0 && grilla.Row() > 0) {
                claveAnterior = grilla.TextMatrix(grilla.Row(), o.columnaClave);
                hayClave = true;
            }
            if (grilla.FixedRows() < 1) grilla.SetFixedRows(1);
            grilla.SetRows(1);
            grilla.SetRow(0);
            if (!o.titulos) {
                grilla.SetCols(campos);
                for (int c = 0; c < campos; ++c) {
                    grilla.SetTextMatrix(0, c, QString());
                    grilla.SetColFormat(c, QString());
                    grilla.SetColAlignment(c, Grilla::General);
                    grilla.SetColHidden(c, false);
                    // logico has one entry per loaded field and is shorter than campos when some
                    // are omitted; the bound check keeps the index inside it.
                    grilla.SetColDataType(c, size_t(c) < logico.size() && logico[size_t(c)] ? Grilla::Booleano : Grilla::Texto);
                }
            } else {
                grilla.SetCols(int(cargados.size()) + desplazo);
                const int unidad = UnidadAncho(grilla);
                if (o.casillas) {
                    grilla.SetTextMatrix(0, 0, QString());
                    grilla.SetColDataType(0, Grilla::Booleano);
                    grilla.SetColWidth(0, 4 * unidad);
                }
                for (size_t k = 0; k < cargados.size(); ++k) {
                    const InfoCampo& info = rs.Info(cargados[k]);
                    const int c = int(k) + desplazo;
                    // Una columna reusada no debe arrastrar el tipo ni la marca de oculta anteriores.
                    grilla.SetColDataType(c, logico[k] ? Grilla::Booleano : Grilla::Texto);
                    grilla.SetColHidden(c, false);
                    // The first branch that applies decides: a field listed in ocultas gets width
                    // 0 whatever the width mode, and the last two branches are reached just with
                    // Conservar.
                    if (EnLista(o.ocultas, info.Name)) grilla.SetColWidth(c, 0);
                    else if (o.anchos == OpcionesCarga::Anchos::PorTipo) grilla.SetColWidth(c, AnchoPorTipo(info, logico[k], unidad, 30));
                    else if (o.anchos == OpcionesCarga::Anchos::PorTipoCorto) grilla.SetColWidth(c, AnchoPorTipo(info, false, unidad, 15));
                    // Una columna a la que la pantalla nunca le dio ancho toma el de su tipo (un texto,
                    // hasta 30 letras): con el de omisión un nombre se veía "EMPRE…".
                    else if (!grilla.AnchoDado(c)) grilla.SetColWidth(c, AnchoPorTipo(info, logico[k], unidad, 30));
                    else if (grilla.ColWidth(c) == 0) grilla.SetColWidth(c, 960);   // la dejó oculta otra carga
                    if (o.datoColumna) grilla.SetColData(c, o.datoColumna(info));
                    grilla.SetTextMatrix(0, c, info.Name);
                }
            }
            // Las columnas de cifras (importes, cantidades, tasas) se declaran con su tipo: si la grilla
            // se edita, su celda lleva la edición común de las cifras. Una columna reusada no arrastra el
            // tipo de cifra de la carga anterior.
            if (!o.datoColumna)
                for (size_t k = 0; k < cargados.size(); ++k) {
                    const int c = int(k) + desplazo;
                    const QString tipo = TipoDeCifra(rs.Info(cargados[k]));
                    // An empty type is written just over a leftover type of figures. Other column
                    // data that the screen had set stays untouched.
                    if (!tipo.isEmpty() || grilla.ColumnaDeCifras(c)) grilla.SetColData(c, tipo);
                }
        }
        if (rs.RecordCount() > 0) {
            QStringList fila;
            // Builds one row from the current record, with the cells in the same order as the
            // columns: checkbox first, then cargados. The order of the tests matters: a null
            // becomes an empty cell before textoPropio is called, and textoPropio wins over
            // textoImporte. A true value in a checkbox column is written as "-1".
            auto agregar = [&] {
                fila.clear();
                if (o.casillas) fila << QStringLiteral("False");
                for (size_t k = 0; k < cargados.size(); ++k) {
                    const QVariant v = rs.Valor(cargados[k]);
                    std::optional<QString> propio;
                    if (v.isNull()) fila << QString();
                    else if (o.textoPropio && (propio = o.textoPropio(rs.Info(cargados[k]), v))) fila << *propio;
                    else if (importe[k] && o.textoImporte) fila << o.textoImporte(Importe::Desde(v));
                    else if (logico[k]) fila << (v.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
                    else fila << TextoCelda(v);
                }
                grilla.AgregarFila(fila);
            };
            // Both directions set their own starting record, so the position in which the caller
            // left the recordset does not matter.
            if (o.inverso) {
                for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) agregar();
            } else {
                for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) agregar();
            }
        }
        grilla.SetRedraw(true);
        dibujo = true;
        // With mantener the cursor is left alone: no key was saved, so positioning would jump to
        // the last row. An empty result also skips positioning unless posicionarSinFilas asks for
        // it.
        if (o.mantener || !o.posicionar || (rs.RecordCount() == 0 && !o.posicionarSinFilas)) return;
        PosicionarTrasCarga(grilla, hayClave, o.columnaClave, claveAnterior, o.quedarse);
    } catch (...) {
        // La grilla queda con las filas cargadas hasta la falla, pero visible.
        if (!dibujo) grilla.SetRedraw(true);
        throw;
    }
}

void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& ocultas, const QString& omitidas,
                     int columnaClave, bool quedarse, bool anchos, bool mantener) {
    try {
        // Fields not assigned below keep their defaults: titles on, records in forward order, and
        // logical fields shown as checkboxes.
        OpcionesCarga o;
        o.ocultas = ocultas;
        o.omitidas = omitidas;
        o.columnaClave = columnaClave;
        o.quedarse = quedarse;
        o.mantener = mantener;
        o.anchos = anchos ? OpcionesCarga::Anchos::PorTipo : OpcionesCarga::Anchos::Conservar;
        o.textoImporte = [](const Importe& i) { return i.Formato(); };
        CargarGrilla(grilla, std::move(rs), o);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_CargarGrilla"))
}

void Sn_CargarCombo(QComboBox& combo, Recordset rs, QString& campoId, QString& campoTexto, bool todos,
                    int& tamanio) {
    try {
        combo.clear();
        if (todos) combo.addItem(QStringLiteral("-- T O D O S --"), 0);
        if (rs.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        // With no records the "-- T O D O S --" entry, if requested, stays in the list but nothing
        // is selected. The field names and tamanio keep the values the caller passed.
        if (rs.RecordCount() == 0) {
            combo.setCurrentIndex(-1);
            return;
        }
        // An empty campoTexto sets both names and replaces a campoId that was given. A campoTexto
        // with an empty campoId is valid too: the entries are then loaded without data.
        if (campoTexto.isEmpty()) {
            campoTexto = rs.Info(1).Name.trimmed();
            campoId = rs.Info(0).Name;
        }
        const int iTexto = rs.Indice(campoTexto);
        if (iTexto < 0) throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se encontró el elemento %1 en la colección").arg(campoTexto));
        const int iId = campoId.isEmpty() ? -1 : rs.Indice(campoId);
        if (!campoId.isEmpty() && iId < 0)
            throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se encontró el elemento %1 en la colección").arg(campoId));
        tamanio = rs.Info(iTexto).DefinedSize;
        rs.MoveFirst();
        while (!rs.Eof()) {
            const QVariant id = iId >= 0 ? rs.Valor(iId) : QVariant(0);
            if (!id.isNull()) {
                const QVariant t = rs.Valor(iTexto);
                const QString texto = t.isNull() ? QString() : TextoCelda(t).trimmed();
                // An Importe id is stored as its text. Sn_PosicionarCombo also compares texts, so
                // an Importe value still finds its entry.
                if (iId >= 0) combo.addItem(texto, id.metaType() == QMetaType::fromType<Importe>() ? QVariant(TextoCelda(id)) : id);
                else combo.addItem(texto);
            }
            rs.MoveNext();
        }
        combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_CargarCombo"))
}

void Sn_CargarCombo(QComboBox& combo, Recordset rs, bool todos) {
    // The empty names make the long overload take field 0 as id and field 1 as text, so a
    // recordset with rows needs at least two fields here.
    QString id, texto;
    int tam = 0;
    Sn_CargarCombo(combo, std::move(rs), id, texto, todos, tam);
}

void Sn_PosicionarCombo(QComboBox& combo, const QVariant& valor) {
    try {
        // The type of the value picks the search: the string "12" looks for an entry that shows
        // 12, the integer 12 for an entry whose data is 12. With duplicates the first match wins.
        if (valor.metaType().id() == QMetaType::QString) {
            const QString buscado = valor.toString().trimmed().toUpper();
            for (int i = 0; i < combo.count(); ++i) {
                if (combo.itemText(i).trimmed().toUpper() == buscado) {
                    combo.setCurrentIndex(i);
                    return;
                }
            }
        } else if (!valor.isNull()) {
            const QString buscado = TextoCelda(valor);
            for (int i = 0; i < combo.count(); ++i) {
                const QVariant dato = combo.itemData(i);
                if (dato.isValid() && !dato.isNull() && TextoCelda(dato) == buscado) {
                    combo.setCurrentIndex(i);
                    return;
                }
            }
        }
        // Reached with a null value or when no entry matches; clearing the selection avoids
        // showing the previous value as if it were the one sought.
        combo.setCurrentIndex(-1);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_PosicionarCombo"))
}

QString TituloLegible(const QString& campo) {
    const QString t = campo.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('.'))) return t;
    // Las palabras: separadas por "_" y por el paso de minúscula a mayúscula ("NroCheque"); una sigla
    // termina donde empieza una palabra ("IVAId", "CUITLibrador").
    QStringList palabras;
    QString palabra;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('_')) {
            if (!palabra.isEmpty()) palabras << palabra;
            palabra.clear();
            continue;
        }
        const bool corta = !palabra.isEmpty() && c.isUpper() &&
                           (palabra.back().isLower() || palabra.back().isDigit() ||
                            (i + 1 < t.size() && t.at(i + 1).isLower()));
        if (corta) {
            palabras << palabra;
            palabra.clear();
        }
        palabra += c;
    }
    if (!palabra.isEmpty()) palabras << palabra;
    // Las palabras que se escriben con tilde, las abreviaturas y las siglas.
    static const QHash<QString, QString> propias = {
        {QStringLiteral("codigo"), QStringLiteral("Código")},     {QStringLiteral("numero"), QStringLiteral("Número")},
        {QStringLiteral("categoria"), QStringLiteral("Categoría")}, {QStringLiteral("linea"), QStringLiteral("Línea")},
        {QStringLiteral("telefono"), QStringLiteral("Teléfono")},  {QStringLiteral("razon"), QStringLiteral("Razón")},
        {QStringLiteral("credito"), QStringLiteral("Crédito")},    {QStringLiteral("debito"), QStringLiteral("Débito")},
        {QStringLiteral("deposito"), QStringLiteral("Depósito")},  {QStringLiteral("periodo"), QStringLiteral("Período")},
        {QStringLiteral("dia"), QStringLiteral("Día")},            {QStringLiteral("ultimo"), QStringLiteral("Último")},
        {QStringLiteral("pais"), QStringLiteral("País")},          {QStringLiteral("titulo"), QStringLiteral("Título")},
        {QStringLiteral("nro"), QStringLiteral("Nro.")},           {QStringLiteral("cta"), QStringLiteral("Cta.")},
        {QStringLiteral("cte"), QStringLiteral("Cte.")},           {QStringLiteral("vto"), QStringLiteral("Vto.")},
        {QStringLiteral("cod"), QStringLiteral("Cód.")},           {QStringLiteral("fvto"), QStringLiteral("Fecha Vto.")},
        {QStringLiteral("iva"), QStringLiteral("IVA")},
        {QStringLiteral("cuit"), QStringLiteral("CUIT")},          {QStringLiteral("cbu"), QStringLiteral("CBU")},
        {QStringLiteral("afip"), QStringLiteral("AFIP")},          {QStringLiteral("sql"), QStringLiteral("SQL")},
    };
    bool esId = false;
    // The id suffix is removed here and returns as a leading "Id" at the end. A name that is just
    // "Id" has one word and is left as it is.
    if (palabras.size() > 1 && palabras.back().compare(QLatin1String("id"), Qt::CaseInsensitive) == 0) {
        palabras.removeLast();
        esId = true;
    } else if (palabras.size() == 1 && palabras.front().size() > 4 && palabras.front().endsWith(QLatin1String("id"))) {
        palabras.front().chop(2);   // "Clienteid", "articulofacid"
        esId = true;
    }
    QStringList l;
    for (int k = 0; k < palabras.size(); ++k) {
        const QString& w = palabras.at(k);
        const QString minuscula = w.toLower();
        // The order of the tests matters. A leading F counts as a date just when more words
        // follow, and the table is consulted before the acronym test, so "NRO" becomes "Nro."
        // instead of staying in capitals.
        if (k == 0 && w == QLatin1String("F") && palabras.size() > 1) {
            l << QStringLiteral("Fecha");   // FVto, FCarga: la fecha de algo
        } else if (const auto it = propias.constFind(minuscula); it != propias.constEnd()) {
            l << *it;
        } else if (w.size() > 1 && w == w.toUpper()) {
            l << w;   // una sigla: DDJJ, NC
        } else {
            QString x = minuscula;
            // The o is the second letter from the end: "descripcion" has 11 letters, so index 9
            // changes and the result is "Descripción".
            if (x.endsWith(QLatin1String("cion")) || x.endsWith(QLatin1String("sion"))) x[x.size() - 2] = QChar(0x00F3);   // ó
            // Index 0 exists because the split stores no empty words and the chop above leaves at
            // least three letters.
            x[0] = x.at(0).toUpper();
            l << x;
        }
    }
    if (esId) l.prepend(QStringLiteral("Id"));
    return l.join(QLatin1Char(' '));
}

void TitulosEnPalabras(Grilla& grilla) {
    // Without a fixed row, row 0 may hold data and must not be rewritten. After this call
    // Sn_GrillaValor finds the columns by their new titles, no longer by the field names.
    if (grilla.FixedRows() < 1) return;
    for (int c = 0; c < grilla.Cols(); ++c) grilla.SetTextMatrix(0, c, TituloLegible(grilla.TextMatrix(0, c)));
}

void Sn_GrillaDefinicionColumnas(Grilla& grilla, const QString& definicion, int columnasFijas, int filas) {
    try {
        grilla.SetFixedCols(columnasFijas);
        grilla.SetRows(filas);
        // "||" separates columns and "|" the parts of one: "Codigo|900|<||Importe|1500|>" gives
        // two columns. An empty part in the middle would therefore read as a column break.
        const QStringList columnas = definicion.split(QStringLiteral("||"));
        grilla.SetCols(int(columnas.size()));
        for (int c = 0; c < columnas.size(); ++c) {
            const QStringList partes = columnas[c].split(QLatin1Char('|'));
            grilla.SetTextMatrix(0, c, partes.value(0));
            const QString ancho = partes.value(1).trimmed();
            // A missing width keeps the one the column has. The text is read with a decimal point
            // and rounded, so "12.5" gives 13; text that is not a number raises error 13.
            if (!ancho.isEmpty()) {
                bool ok = false;
                const double twips = ancho.toDouble(&ok);
                if (!ok) throw ErrorErp(13, QStringLiteral("No coinciden los tipos"));
                grilla.SetColWidth(c, int(std::lround(twips)));
            }
            const QString alin = partes.value(2).trimmed();
            if (alin == QLatin1String("<")) grilla.SetColAlignment(c, Grilla::IzquierdaCentro);
            else if (alin == QLatin1String(">")) grilla.SetColAlignment(c, Grilla::DerechaCentro);
        }
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_GrillaDefinicionColumnas"))
}

QString Sn_GrillaValor(Grilla& grilla, const QString& titulo) {
    try {
        const QString buscado = titulo.trimmed().toUpper();
        // The first column with that title wins, and its text comes from the current row. With the
        // cursor on row 0 the result is the title itself. An unknown title returns empty, just
        // like an empty cell.
        for (int c = 0; c < grilla.Cols(); ++c)
            if (grilla.TextMatrix(0, c).trimmed().toUpper() == buscado) return grilla.TextMatrix(grilla.Row(), c);
        return QString();
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_GrillaValor"))
}

QString ValorFormateado(QString& nombre, const QVariant& valor) {
    try {
        nombre = nombre.trimmed().toUpper();
        // An Importe leaves here as Texto(4) gives it; the trimming of zeros further down applies
        // to numbers of other types.
        if (valor.metaType() == QMetaType::fromType<Importe>()) return valor.value<Importe>().Texto(4);
        const QString texto = TextoCelda(valor);
        static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
        // The test is made on the text, so a string such as "12" also goes out without quotes.
        // "1e5" and "1,5" do not match and are quoted. Booleans are kept out of the numeric branch
        // whatever their text.
        if (valor.metaType().id() != QMetaType::Bool && numero.match(texto).hasMatch()) {
            bool ok = false;
            const Importe i = Importe::DesdeTexto(texto.trimmed(), &ok);
            if (ok) {
                // The loop stops once the point is gone, which protects the zeros of the integer
                // part: "100.0000" ends as "100" and "12.5000" as "12.5".
                QString t = i.Texto(4);
                while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
                return t;
            }
        }
        // Trailing blanks go, leading ones stay. The inner quotes are doubled before the outer
        // ones are added, so that the outer pair stays single: D'Arco becomes 'D''Arco'.
        QString t = texto;
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        t.replace(QLatin1String("'"), QLatin1String("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.ValorFormateado"))
}

void ColorearFila(Grilla& grilla, const QColor& fondo, const QColor& letra, bool negrita, int fila) {
    grilla.SetRow(fila);
    // Starts at column 0, so fixed columns are painted as well.
    for (int c = 0; c < grilla.Cols(); ++c) {
        grilla.SetCellBackColor(fila, c, fondo);
        grilla.SetCellForeColor(fila, c, letra);
        if (negrita) grilla.SetCellFontBold(fila, c, true);
    }
}

void FormatearCelda(Grilla& grilla, const QColor& fondo, const QColor& letra, bool negrita, int fila, int col,
                    bool cursiva, bool subrayado) {
    grilla.SetRow(fila);
    grilla.SetCol(col);
    grilla.SetCellBackColor(fila, col, fondo);
    grilla.SetCellForeColor(fila, col, letra);
    if (negrita) grilla.SetCellFontBold(fila, col, true);
    // Italic and underline are written on each call, so false removes them. Bold is just ever
    // added, and false leaves it as it was.
    grilla.SetCellFontItalic(fila, col, cursiva);
    grilla.SetCellFontUnderline(fila, col, subrayado);
}

} // namespace basFunciones

namespace basFunciones::detalle {

void PosicionarTrasCarga(Grilla& grilla, bool hayClave, int columnaClave, const QString& claveAnterior,
                         bool quedarse) {
    // The key takes priority over quedarse. The search starts at row 1 to skip the titles and
    // stops at the first match.
    if (hayClave) {
        for (int f = 1; f < grilla.Rows(); ++f) {
            if (grilla.TextMatrix(f, columnaClave) == claveAnterior) {
                grilla.SetTopRow(f);
                grilla.SetRow(f);
                break;
            }
        }
        // Returns even when the key was not found, so a record that is gone does not send the
        // cursor to the last row.
        return;
    }
    if (quedarse) return;
    const int r = grilla.Rows();
    if (r > 1) grilla.SetRow(r - 1);
    const int n = grilla.FilasVisibles();
    // Two rows of the visible count are held back. With 101 rows and 20 visible, the top row is
    // 101 - 18 = 83, which leaves rows 83 to 100 in view; with 10 rows, 18 > 8 and the grid starts
    // at row 1.
    if (n - 2 > r - 2) grilla.SetTopRow(1);
    else grilla.SetTopRow(std::max(1, r - (n - 2)));
}

} // namespace basFunciones::detalle
