#include "core/abm/basGeneralGrilla.h"
#include <QLineEdit>
#include <QClipboard>
#include <QApplication>
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/datos/Importe.h"
#include "core/sesion/clsSistema.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "platform/Grilla.h"
#include <QDir>
#include <QPixmap>

namespace basGeneral {

using namespace basFunciones::detalle;

QString CarpetaIconos() {
    if (HaySistema() && !Sistema().StrPathIconos.isEmpty()) return Sistema().StrPathIconos;
    return QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("Iconos")) + QLatin1Char('/');
}

void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& ocultas, const QString& omitidas, int columnaClave,
                     bool quedarse, bool inverso, bool casillas, std::optional<int> decimales) {
    static const QStringList palabrasImporte{QStringLiteral("total"), QStringLiteral("importe"), QStringLiteral("monto")};
    bool dibujo = grilla.Redraw();
    try {
        if (rs.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        const int campos = rs.FieldCount();
        const int desplazo = casillas ? 1 : 0;
        std::vector<int> cargados;
        std::vector<char> importe;
        for (int i = 0; i < campos; ++i) {
            const InfoCampo& info = rs.Info(i);
            if (EnLista(omitidas, info.Name)) continue;
            cargados.push_back(i);
            importe.push_back(EsImporte(info, palabrasImporte));
        }
        grilla.SetBackColorSel(QColor(0x00, 0xFF, 0xFF));
        grilla.SetForeColorSel(Qt::black);
        QString claveAnterior;
        const bool hayClave = columnaClave > 0 && grilla.Row() > 0;
        if (hayClave) claveAnterior = grilla.TextMatrix(grilla.Row(), columnaClave);
        grilla.SetRedraw(false);
        dibujo = false;
        if (grilla.FixedRows() < 1) grilla.SetFixedRows(1);
        grilla.SetRows(1);
        grilla.SetRow(0);
        grilla.SetCols(int(cargados.size()) + desplazo);
        const int unidad = UnidadAncho(grilla);
        if (casillas) {
            grilla.SetTextMatrix(0, 0, QString());
            grilla.SetColDataType(0, Grilla::Booleano);
            grilla.SetColWidth(0, 4 * unidad);
        }
        for (size_t k = 0; k < cargados.size(); ++k) {
            const InfoCampo& info = rs.Info(cargados[k]);
            const int c = int(k) + desplazo;
            grilla.SetColDataType(c, Grilla::Texto);
            grilla.SetColHidden(c, false);
            const bool texto = info.Type == Ado::adChar || info.Type == Ado::adVarWChar;
            if (EnLista(ocultas, info.Name)) grilla.SetColWidth(c, 0);
            else if (texto) grilla.SetColWidth(c, info.DefinedSize > 30 ? 15 * unidad : (info.DefinedSize == 1 ? 2 * unidad : unidad * std::max(1, info.DefinedSize)));
            else grilla.SetColWidth(c, 10 * unidad);
            if (decimales) {
                if (Ado::EsTexto(info.Type)) grilla.SetColData(c, QStringLiteral("C(%1)").arg(info.DefinedSize));
                else grilla.SetColData(c, QStringLiteral("N(6,%1)").arg(*decimales == 0 ? 2 : *decimales));
            }
            grilla.SetTextMatrix(0, c, info.Name);
        }
        if (rs.RecordCount() > 0) {
            QStringList fila;
            auto agregar = [&] {
                fila.clear();
                if (casillas) fila << QStringLiteral("False");
                for (size_t k = 0; k < cargados.size(); ++k) {
                    const QVariant v = rs.Valor(cargados[k]);
                    if (v.isNull()) fila << QString();
                    else if (importe[k] && !decimales) fila << Importe::Desde(v).Texto(2);
                    else fila << TextoCelda(v);
                }
                grilla.AgregarFila(fila);
            };
            if (inverso) {
                rs.MoveLast();
                while (!rs.Bof()) { agregar(); rs.MovePrevious(); }
            } else {
                rs.MoveFirst();
                while (!rs.Eof()) { agregar(); rs.MoveNext(); }
            }
        }
        grilla.SetRedraw(true);
        dibujo = true;
        basFunciones::detalle::PosicionarTrasCarga(grilla, hayClave, columnaClave, claveAnterior, quedarse);
    } catch (...) {
        if (!dibujo) grilla.SetRedraw(true);
        Err::Relanzar(QStringLiteral("basGeneral.Sn_CargarGrilla"));
    }
}

void sn_CargarIconoGrilla(Grilla& grilla, const QString& archivo, int columna) {
    try {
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
        QString tipo = grilla.ColData(intColumna).toString().trimmed();
        if (tipo.isEmpty()) {
            tipo = QStringLiteral("C(30)");
            grilla.SetColData(intColumna, tipo);
        }
        // El editor abierto de la celda actual (sin editor: el texto de edición de la grilla).
        QLineEdit* editor = qobject_cast<QLineEdit*>(grilla.indexWidget(grilla.currentIndex()));
        if (!editor)
            for (QLineEdit* e : grilla.viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
        basFunciones::CajaTexto c;
        c.Tag = tipo;
        c.Text = editor ? editor->text() : grilla.EditText();
        c.SelStart = editor ? (editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition())
                            : int(c.Text.size());
        c.SelLength = editor && editor->hasSelectedText() ? int(editor->selectedText().size()) : 0;
        c.MaxLength = editor && editor->maxLength() < 32767 ? editor->maxLength() : 0;
        c.Derecha = (grilla.ColAlignment(intColumna) == Grilla::DerechaCentro) ||
                    (grilla.ColAlignment(intColumna) == Grilla::DerechaArriba) ||
                    (grilla.ColAlignment(intColumna) == Grilla::DerechaAbajo);
        const basFunciones::CajaTexto antes = c;
        // C(n): un texto que ya pasa de n se corta y la tecla no entra.
        qint64 largoC = 0;
        if (tipo.startsWith(QLatin1String("C("), Qt::CaseInsensitive)) {
            const int z = tipo.indexOf(QLatin1Char(')'));
            largoC = tipo.mid(2, z > 2 ? z - 2 : 0).trimmed().toLongLong();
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
            if (c.MaxLength != antes.MaxLength) editor->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
            if (c.Text != antes.Text) editor->setText(c.Text);
            if (c.Text != antes.Text || c.SelStart != antes.SelStart || c.SelLength != antes.SelLength) {
                editor->setCursorPosition(c.SelStart);
                if (c.SelLength > 0) editor->setSelection(c.SelStart, c.SelLength);
            }
        } else if (c.Text != antes.Text) {
            grilla.SetEditText(c.Text);
        }
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.Sn_EdicionTxt"))
}

} // namespace basGeneral
