/*
 * Launches the search windows and fills their grid. A caller first registers its destination
 * controls with FijarObjetos. Most launchers then get the rows, stop with a message when there are
 * none, store rows, titles and field names in the shared variables through Preparar, and show a
 * window. A guard empties the destination list when those launchers end, so the caller must
 * register its controls again before each search. The title, field and destination lists all leave
 * index 0 empty, so position k means the same column in the three.
 */
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/ayudas/Ayudas_Gral2.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace basUsuarios {

Recordset Rs_Ayuda;
QStringList vTitulos;
QStringList vCampoBusq;
QString strTituloAyuda;
QString strSqlAyuda;
bool blnMarcaAyuda = false;

namespace {
// While this is empty, Sn_CargarGrilla never installs the COSTO/PREBASE conversion, whatever the
// option says.
std::function<QString(const Importe&)> costoEnLetras;


// Vacía la lista de destinos al salir del lanzador, pase lo que pase.
struct VaciarAlSalir {
    ~VaciarAlSalir() { VaciarObjetos(); }
};

// Splits without trimming and keeps empty pieces, so positions never shift: "Id#,Categoria" gives
// {"", "Id#", "Categoria"}, and an empty text gives {"", ""}.
QStringList Partir(const QString& lista) {
    QStringList l{QString()};
    l += lista.split(QLatin1Char(','));
    return l;
}

// IsNothing goes first, so RecordCount is never asked of a recordset that does not exist.
bool SinFilas(Recordset& rs) { return rs.IsNothing() || rs.RecordCount() == 0; }
}

void SetCostoEnLetras(std::function<QString(const Importe&)> rutina) { costoEnLetras = std::move(rutina); }

// Replaces any earlier list. A null pointer still takes its place, so with {txtId, nullptr,
// txtNombre} the last control stays at index 3 and receives column 2.
void FijarObjetos(std::initializer_list<QWidget*> objetos) {
    auto& destinos = Globales::ObjetosDestino;
    destinos.clear();
    destinos.emplace_back();
    for (QWidget* o : objetos) destinos.emplace_back(o);
}

void VaciarObjetos() {
    Globales::ObjetosDestino.clear();
    Globales::ObjetosDestino.emplace_back();
}

// A null destination is skipped, which lets a caller leave a column without a control. Controls of
// other classes get the text through their "text" property.
void EscribirDestino(QObject* destino, const QString& texto) {
    if (!destino) return;
    if (auto* le = qobject_cast<QLineEdit*>(destino)) le->setText(texto);
    else if (auto* lb = qobject_cast<QLabel*>(destino)) lb->setText(texto);
    else if (auto* cb = qobject_cast<QComboBox*>(destino)) {
        if (cb->isEditable()) cb->setEditText(texto);
        else cb->setCurrentIndex(cb->findText(texto));
    } else destino->setProperty("text", texto);
}

// Reads back by the same class order as EscribirDestino, with an empty text for a null
// destination.
QString LeerDestino(QObject* destino) {
    if (!destino) return QString();
    if (auto* le = qobject_cast<QLineEdit*>(destino)) return le->text();
    if (auto* lb = qobject_cast<QLabel*>(destino)) return lb->text();
    if (auto* cb = qobject_cast<QComboBox*>(destino)) return cb->currentText();
    return destino->property("text").toString();
}

namespace {
// Muestra el mensaje (código 64, título "Busquedas...") sin pasar por el título de la empresa.
void MensajeSinFilas() {
    Dialogos::Mensaje(QStringLiteral("No existen registros para buscar"), 64, QStringLiteral("Busquedas..."));
}

// Every shared variable is set in one go, so no title or field list from an earlier search is
// mixed with the new rows. Call it before Mostrar and only once there is something to show.
void Preparar(Recordset rs, const QString& titulo, const QString& titulos, const QString& campos, bool marca,
              const QString& sql) {
    Rs_Ayuda = std::move(rs);
    strTituloAyuda = titulo;
    vTitulos = Partir(titulos);
    vCampoBusq = Partir(campos);
    strSqlAyuda = sql;
    blnMarcaAyuda = marca;
}
}

void PG_Ayudas(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
               bool marca, const QString& textoInicial, bool letraGrande, bool noOrdenar,
               const QVariantList& valores) {
    // Declared outside the try so that it covers the early return, the normal end and an exception
    // alike.
    VaciarAlSalir vaciar;
    try {
        Recordset rs = basConexiones::GetRs(sql, valores, false, QString());
        // Checked before Preparar, so a search without rows leaves the shared variables as they
        // were.
        if (SinFilas(rs)) {
            MensajeSinFilas();
            // Drops one level of override cursor, such as a wait cursor set by the caller; Qt
            // ignores the call when none is set.
            QApplication::restoreOverrideCursor();
            return;
        }
        Preparar(rs, titulo, titulos, campos, marca, sql);
        // The window is shared between searches, so its options are set again on each call and
        // before Mostrar.
        Ayudas_Gral& v = Ayudas_Gral::Compartida();
        v.SetLetraGrande(letraGrande);
        v.NoOrdenar = noOrdenar;
        v.strTexto = textoInicial;
        v.Mostrar();
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PG_Ayudas"))
}

void PG_AyudasRs(Recordset rs, const QString& titulo, const QString& titulos, const QString& campos, bool marca,
                 const QString& textoInicial) {
    VaciarAlSalir vaciar;
    try {
        if (SinFilas(rs)) {
            MensajeSinFilas();
            QApplication::restoreOverrideCursor();
            return;
        }
        // The rows come from the caller, so the shared query text is cleared rather than left from
        // an earlier search.
        Preparar(rs, titulo, titulos, campos, marca, QString());
        Ayudas_Gral& v = Ayudas_Gral::Compartida();
        v.strTexto = textoInicial;
        v.Mostrar();
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PG_Ayudas"))
}

void PG_AyudasRsColumna(Recordset rs, const QString& titulo, const QString& titulos, const QString& campos,
                        bool marca, const QString& textoInicial, int columna) {
    VaciarAlSalir vaciar;
    try {
        if (SinFilas(rs)) {
            MensajeSinFilas();
            return;
        }
        Preparar(rs, titulo, titulos, campos, marca, QString());
        Ayudas_Gral& v = Ayudas_Gral::Compartida();
        v.Columna = columna == 0 ? 2 : columna;
        v.strTexto = textoInicial;
        v.Mostrar();
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PG_Ayudas"))
}

void PG_AyudasInstancia(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                        bool marca, const QString& textoInicial, const QVariantList& valores) {
    VaciarAlSalir vaciar;
    try {
        Recordset rs = basConexiones::GetRs(sql, valores, false, QString());
        if (SinFilas(rs)) {
            MensajeSinFilas();
            QApplication::restoreOverrideCursor();
            return;
        }
        // The shared rows are left empty because this window carries its own. Title, query and
        // mark still go through the shared variables.
        Preparar(Recordset(), titulo, titulos, campos, marca, sql);
        Ayudas_Gral v;
        v.Rs_Ayuda = rs;
        v.vTitulos = vTitulos;
        v.vCampoBusq = vCampoBusq;
        // The destinations must be handed over before Mostrar, as the guard empties the global
        // list on return.
        v.oObjetos = Globales::ObjetosDestino;
        v.strTexto = textoInicial;
        v.Mostrar();
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PG_Ayudas"))
}

bool PG_Ayudas2(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                bool reposicionar) {
    try {
        // Everything travels as arguments to Cargar: unlike the other launchers, this function
        // does not call Preparar, check for rows or empty the destination list itself.
        Ayudas_Gral2 v;
        return v.Cargar(sql, titulo, titulos, campos, reposicionar, 50);
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.PG_Ayudas2"))
}

void FormatoColumnaAyuda(Grilla& g, int col, const InfoCampo& info) {
    switch (info.Type) {
    // Only the alignment is set; the column keeps whatever format the grid already had.
    case Ado::adDouble: case Ado::adSingle:
        g.SetColAlignment(col, Grilla::DerechaCentro);
        break;
    case Ado::adNumeric:
        // Un número declarado sin decimales es un número llano; uno con decimales (los importes,
        // NUMERIC(18,2)) o de escala desconocida (una columna de una consulta con juntas), un importe:
        // el formato "#" lo mostraría redondeado y sin separador de miles.
        if (info.Precision > 0 && info.NumericScale == 0) {
            g.SetColFormat(col, QStringLiteral("#"));
            g.SetColAlignment(col, Grilla::DerechaCentro);
            break;
        }
        // NUMERIC(10,0) stopped above with "#". NUMERIC(18,2) and a field reporting precision 0
        // get here and are shown as amounts.
        [[fallthrough]];
    case Ado::adDecimal: case Ado::adCurrency:
        g.SetColFormat(col, QStringLiteral("##,###,##0.00"));
        g.SetColAlignment(col, Grilla::DerechaCentro);
        break;
    case Ado::adInteger: case Ado::adLongVarBinary: case Ado::adBigInt:
        g.SetColFormat(col, QStringLiteral("#"));
        g.SetColAlignment(col, Grilla::DerechaCentro);
        break;
    case Ado::adDate: case Ado::adDBDate: case Ado::adDBTimeStamp:
        g.SetColFormat(col, Formato::FechaCorta);
        g.SetColAlignment(col, Grilla::CentroCentro);
        break;
    case Ado::adChar:
        g.SetColAlignment(col, Grilla::IzquierdaArriba);
        break;
    // Types not listed keep the grid's own format and alignment.
    default:
        break;
    }
}

// Only sets options and delegates to basFunciones::CargarGrilla. The unnamed parameters are
// ignored, so passing other values changes nothing.
void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString&, const QString& omitidas, int, bool, bool) {
    try {
        basFunciones::OpcionesCarga o;
        o.omitidas = omitidas;
        o.titulos = false;
        o.posicionar = false;
        o.textoImporte = [](const Importe& i) { return i.Formato(); };
        // The routine is tested first, so the option is not even looked up when none is
        // registered.
        if (costoEnLetras && Opcion(QStringLiteral("OpcionCostoEnLetras"))) {
            // Runs during the load and calls the registered routine directly, so that routine must
            // stay registered until the load ends.
            o.textoPropio = [](const InfoCampo& info, const QVariant& v) -> std::optional<QString> {
                // Upper case makes the match ignore case but it stays exact: "Costo" is converted,
                // "CostoTotal" is not. A field named COSTO that is not an amount is left out too.
                const QString n = info.Name.toUpper();
                if (!basFunciones::detalle::EsImporte(info) || (n != QLatin1String("COSTO") && n != QLatin1String("PREBASE")))
                    return std::nullopt;
                return costoEnLetras(Importe::Desde(v));
            };
        }
        basFunciones::CargarGrilla(grilla, std::move(rs), o);
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.Sn_CargarGrilla"))
}

} // namespace basUsuarios
