/*
 * Fills grids and edits their cells. Sn_CargarGrilla turns its flat parameter list into an options
 * object and leaves the work to basFunciones::CargarGrilla, while a static constant hands Grilla
 * the two editor hooks while the program loads. The entry type kept in ColData links both halves:
 * a load with decimals writes it per column, and Sn_EdicionTxt reads it back for each key, writing
 * a default when it is empty. Sn_EdicionTxt works on a copy of the editor's state and writes back
 * just what changed.
 */
#include "core/abm/basGeneralGrilla.h"
#include <QLineEdit>
#include <QClipboard>
#include <QApplication>
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/base/Importe.h"
#include "core/sesion/clsSistema.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "platform/Grilla.h"
#include <QDir>
#include <QPixmap>
#include <QTimer>

namespace {
// Toda grilla edita sus columnas de cifras con la edición común de las cifras: las teclas, el pegado y
// Ctrl+A como en un cuadro, y lo escrito leído entero cuando se toma la celda. Lo que no se toma se dice
// después de que la grilla cerró el editor (un mensaje mientras lo cierra lo cerraría dos veces).
const bool edicionCeldasDeCifras = [] {
    // The first hook equips an editor for figures; the second answers whether its text is
    // accepted, and an empty motivo means yes.
    Grilla::SetEdicionCifras({[](QLineEdit* editor) { basFunciones::InstalarEdicion(editor); },
                              [](QLineEdit* editor) {
                                  QString motivo;
                                  try { motivo = basFunciones::TomarCelda(editor); }
                                  ERP_MANEJAR(QStringLiteral("basGeneral.Sn_EdicionTxt"))
                                  if (motivo.isEmpty()) return true;
                                  // The reason is captured by value because the lambda runs on a
                                  // later turn of the event loop, when this local no longer
                                  // exists.
                                  QTimer::singleShot(0, qApp, [motivo] { Dialogos::Mensaje(motivo, Dialogos::Exclamacion); });
                                  return false;
                              }});
    // The value itself carries nothing; returning it lets the registration run as the initializer
    // of a constant.
    return true;
}();
} // namespace

namespace basGeneral {

using namespace basFunciones::detalle;

QString CarpetaIconos() {
    // HaySistema is asked first so that Sistema() is not called without a session. Callers join
    // the file name directly to the result: the fallback adds the slash, while a configured path
    // is returned unchanged and must bring its own.
    if (HaySistema() && !Sistema().StrPathIconos.isEmpty()) return Sistema().StrPathIconos;
    return QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("Iconos")) + QLatin1Char('/');
}

void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& ocultas, const QString& omitidas, int columnaClave,
                     bool quedarse, bool inverso, bool casillas, std::optional<int> decimales) {
    try {
        basFunciones::OpcionesCarga o;
        o.ocultas = ocultas;
        o.omitidas = omitidas;
        o.columnaClave = columnaClave;
        o.quedarse = quedarse;
        o.inverso = inverso;
        o.casillas = casillas;
        o.posicionarSinFilas = true;
        o.logicosComoCasilla = false;
        o.anchos = basFunciones::OpcionesCarga::Anchos::PorTipoCorto;
        // With decimals, a text column of size 40 is marked "C(40)" and other types "N(6,d)": 3
        // gives "N(6,3)", and 0 is taken as 2, so "N(6,2)". Without decimals no type is written
        // and amounts are formatted with two decimals instead.
        if (decimales) {
            // Cada columna lleva su tipo de entrada para la edición en la grilla.
            const int d = *decimales == 0 ? 2 : *decimales;
            o.datoColumna = [d](const InfoCampo& info) {
                return Ado::EsTexto(info.Type) ? QStringLiteral("C(%1)").arg(info.DefinedSize) : QStringLiteral("N(6,%1)").arg(d);
            };
        } else {
            o.textoImporte = [](const Importe& i) { return i.Texto(2); };
        }
        basFunciones::CargarGrilla(grilla, std::move(rs), o);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.Sn_CargarGrilla"))
}

void sn_CargarIconoGrilla(Grilla& grilla, const QString& archivo, int columna) {
    try {
        // A grid with nothing but fixed rows leaves here, before the image is read from disk.
        if (grilla.Rows() <= grilla.FixedRows()) return;
        // La carpeta de íconos del sistema seguida del nombre del archivo.
        const QPixmap imagen(CarpetaIconos() + archivo);
        for (int f = grilla.FixedRows(); f < grilla.Rows(); ++f) grilla.SetCellPicture(f, columna, imagen);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.sn_CargarIconoGrilla"))
}

void GraficarGrilla(Grilla&, int, int, int, int) {}

void Sn_EdicionTxt(Grilla& grilla, const QVariant& sinUso, int intColumna, int& KeyAscii, int& KeyCode,
                   int& intEnteros, int& intDecimales, bool& blnNegativo) {
    Q_UNUSED(sinUso)
    try {
        // The type is stored as well as used, so the next key in this column finds "C(30)" already
        // there.
        QString tipo = grilla.ColData(intColumna).toString().trimmed();
        if (tipo.isEmpty()) {
            tipo = QStringLiteral("C(30)");
            grilla.SetColData(intColumna, tipo);
        }
        // El editor abierto de la celda actual (sin editor: el texto de edición de la grilla).
        QLineEdit* editor = qobject_cast<QLineEdit*>(grilla.indexWidget(grilla.currentIndex()));
        // indexWidget knows just the widgets placed with setIndexWidget; an editor opened by a
        // delegate is a child of the viewport, so the visible one is looked for there.
        if (!editor)
            for (QLineEdit* e : grilla.viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
        basFunciones::CajaTexto c;
        c.Tag = tipo;
        c.Text = editor ? editor->text() : grilla.EditText();
        c.SelStart = editor ? (editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition())
                            : int(c.Text.size());
        c.SelLength = editor && editor->hasSelectedText() ? int(editor->selectedText().size()) : 0;
        // 32767 is QLineEdit's own default limit, so it is read as 0, no limit; the write-back
        // below makes the opposite conversion.
        c.MaxLength = editor && editor->maxLength() < 32767 ? editor->maxLength() : 0;
        c.Derecha = (grilla.ColAlignment(intColumna) == Grilla::DerechaCentro) ||
                    (grilla.ColAlignment(intColumna) == Grilla::DerechaArriba) ||
                    (grilla.ColAlignment(intColumna) == Grilla::DerechaAbajo);
        const basFunciones::CajaTexto antes = c;
        // C(n): un texto que ya pasa de n se corta y la tecla no entra.
        qint64 largoC = 0;
        if (tipo.startsWith(QLatin1String("C("), Qt::CaseInsensitive)) {
            const int z = tipo.indexOf(QLatin1Char(')'));
            // For "C(30)" z is 4 and mid(2, 2) gives 30. "C()" or a missing bracket gives 0, which
            // means no cut.
            largoC = tipo.mid(2, z > 2 ? z - 2 : 0).trimmed().toLongLong();
            // With C(5), "ABCDEFG" becomes "ABCDE" and a cursor at 7 moves to 5. Both key codes go
            // to 0, which skips the common editing below and tells the caller, through the
            // references, that the key was swallowed.
            if (largoC > 0 && c.Text.size() > largoC) {
                c.Text = c.Text.left(int(largoC));
                c.SelStart = std::min(c.SelStart, int(largoC));
                c.SelLength = 0;
                KeyAscii = 0;
                KeyCode = 0;
            }
        }
        if (KeyAscii != 0 || KeyCode != 0) {
            QString portapapeles;
            if (KeyAscii == basFunciones::TeclaPegar && QApplication::clipboard())
                portapapeles = QApplication::clipboard()->text();
            basFunciones::Sn_EdicionTxt(c, KeyAscii, KeyCode, intEnteros, intDecimales, blnNegativo, portapapeles);
            if (largoC > 65535) c.MaxLength = int(std::min<qint64>(largoC, 32767));
        }
        if (editor) {
            // The order matters: the limit goes first because setText cuts to it, then the text,
            // which sends the cursor to the end, then the cursor, and last the selection, which
            // moving the cursor would clear.
            if (c.MaxLength != antes.MaxLength) editor->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
            if (c.Text != antes.Text) editor->setText(c.Text);
            if (c.Text != antes.Text || c.SelStart != antes.SelStart || c.SelLength != antes.SelLength) {
                editor->setCursorPosition(c.SelStart);
                if (c.SelLength > 0) editor->setSelection(c.SelStart, c.SelLength);
            }
        } else if (c.Text != antes.Text) {
            grilla.SetEditText(c.Text);
        }
        if (!c.Aviso.isEmpty()) basFunciones::MostrarAviso(editor ? static_cast<QWidget*>(editor) : &grilla, c.Aviso);
        if (!c.Rechazo.isEmpty()) Dialogos::Mensaje(c.Rechazo, Dialogos::Exclamacion);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.Sn_EdicionTxt"))
}

} // namespace basGeneral
