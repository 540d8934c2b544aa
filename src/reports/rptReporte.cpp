/*
 * Runs a printed report from start to finish: loads its design, hands design and data to a
 * MotorReporte that builds the pages, then previews or prints them. Run keeps the pages in
 * paginas_ and sets corrido_, which Show, PrintReport and the closing step rely on. While a
 * section is formatted, Formatear fills the page header and footer by design number, then calls
 * routines that other code registered in two program-wide tables. Folio and sheet counters live in
 * the text of the header controls, so each page continues from what the previous one left. Closing
 * a report that has run may also write a final balance to the database.
 */
#include "rptReporte.h"
#include "FrmVistaPrevia.h"
#include "SubReporte.h"
#include "basReportes.h"
#include "core/base/AjusteTextos.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <map>
#include <set>

using namespace Reportes;

namespace {

// The table is a static inside a function, so it is built on first use and other files can
// register while the program is still loading, in whatever order. A key joins event and design
// number, such as "PAGEFOOTER_FORMAT/591".
std::map<QString, std::vector<rptReporte::Rutina>>& Rutinas() {
    static std::map<QString, std::vector<rptReporte::Rutina>> m;
    return m;
}
// Keyed by the name in upper case, with one routine per name whatever the design.
std::map<QString, rptReporte::Rutina>& RutinasPublicas() {
    static std::map<QString, rptReporte::Rutina> m;
    return m;
}
// PDF path shared by every report in the process; while it is empty, printing goes to a printer.
QString& Salida() {
    static QString s;
    return s;
}

/// Número del principio del texto (vacío o sin número = 0).
qint64 NumeroInicial(const QString& t) { return NumeroDeTexto(t).Redondear(0).Diezmilesimos() / Importe::Escala; }

/// El valor de un contador al que se le suma 1: tiene que ser un número.
qint64 NumeroEstricto(const Control& c) {
    // Unlike NumeroInicial, which turns blank text into 0, this stops the report with error 13, so
    // a counter without a valid start is not printed as if it began at zero. The blank case is
    // tested apart from the parse result.
    bool ok = false;
    const Importe v = Importe::DesdeTexto(c.Mostrado().trimmed(), &ok);
    if (!ok || c.Mostrado().trimmed().isEmpty())
        throw ErrorErp(13, QStringLiteral("No coinciden los tipos: el control %1 no muestra un número").arg(c.Nombre),
                       QStringLiteral("rptReporte"));
    return v.Redondear(0).Diezmilesimos() / Importe::Escala;
}

// Designs whose "Page" control takes the page number directly. PageHeader_Format tests this set
// first in its chain, so a number added here no longer reaches the counter branches of step 2;
// step 4 still applies, as with 510.
const std::set<int> kConPagina = {
    9, 18, 34, 38, 40, 44, 60, 61, 62, 66, 68, 69, 71, 72, 73, 75, 80, 81, 82, 83, 84, 85, 107, 150, 151, 152,
    156, 162, 163, 164, 166, 167, 168, 170, 171, 172, 175, 179, 180, 181, 182, 184, 208, 217, 252, 260, 271,
    272, 325, 400, 405, 417, 418, 420, 422, 423, 424, 434, 436, 438, 441, 510, 513, 515, 565, 599, 611, 612,
    614, 620, 621, 632, 703, 706, 5150};
// Designs that print the date in "fldfecha". The test is independent of kConPagina, so a design
// can be in both, as 18 is.
const std::set<int> kConFecha = {11, 14, 18, 22, 43, 44, 62, 69, 71, 73, 75, 80, 81, 97, 109, 170, 171, 172,
                                 180, 182, 422, 438, 565, 614, 616, 617, 621, 622, 703, 706};

} // namespace

rptReporte::rptReporte() = default;

// Errors from closing only reach the log here. Code that must see them has to call Unload itself
// first; the call below then does nothing.
rptReporte::~rptReporte() {
    try {
        Unload();
    } catch (...) {
        // Un destructor no deja salir errores: quedan en el registro.
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source, 0);
    }
}

void rptReporte::Unload() {
    if (descargado_) return;
    // Marked before the closing work, so if that work throws, the destructor does not run it, or
    // ask its question, a second time.
    descargado_ = true;
    ActiveReport_Terminate();
}

// Labels and barcodes take their text in Caption, other controls in Text; writing through here
// spares callers from knowing the control type.
void rptReporte::SetTexto(Control& c, const QString& t) {
    if (c.Tipo == TipoControl::Etiqueta || c.Tipo == TipoControl::CodigoBarras) c.Caption = t;
    else c.Text = t;
}

// Reads back what TextoImporte writes: commas are dropped, so "1,234.50" becomes 1234.50. A blank
// control counts as zero, but text that is not a number throws error 13.
Importe rptReporte::ImporteDeControl(const Control& c) {
    const QString t = c.Mostrado().trimmed().remove(QLatin1Char(','));
    if (t.isEmpty()) return Importe();
    bool ok = false;
    const Importe v = Importe::DesdeTexto(t, &ok);
    if (!ok)
        throw ErrorErp(13, QStringLiteral("No coinciden los tipos: el control %1 no muestra un número").arg(c.Nombre),
                       QStringLiteral("rptReporte"));
    return v;
}

QString rptReporte::TextoImporte(const Importe& v) {
    return Reportes::Formatear(QVariant::fromValue(v), QStringLiteral("##,###,##0.00"));
}

Importe rptReporte::ImporteCampo(const QString& columna) const { return Importe::Desde(DataSource.Valor(columna)); }

void rptReporte::LoadLayout(const QString& ruta) {
    // Replaces the whole design, so changes made earlier to its controls or sections are lost.
    diseno_ = Diseno::Cargar(ruta);
    // Las imágenes fijas del diseño se leen de la carpeta del programa; una que falta no impide imprimir.
    for (auto& s : diseno_.Secciones)
        for (auto& c : s.Controles)
            if (c.Tipo == TipoControl::Imagen && !c.ArchivoImagen.isEmpty()) {
                try {
                    // With an empty folder name the data folder itself is the root for the image.
                    // A name that leads out of it and a file that cannot be read both throw
                    // ErrorErp and end as an empty picture.
                    c.Picture = ImagenDeCarpeta(QString(), c.ArchivoImagen);
                } catch (const ErrorErp&) {
                    c.Picture = QImage();
                }
            }
}

// Case is ignored and the first match wins if a name is repeated. An absent name gives nullopt,
// which differs from a name present with a null value.
std::optional<QVariant> rptReporte::ValorNombrado(const QString& nombre) const {
    for (const auto& [n, v] : ValoresNombrados)
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) return v;
    return std::nullopt;
}

void rptReporte::SetSaldoLibro(qint16 especie, Importe saldo) {
    OnccaEspecieId = especie;
    saldoLibro_ = saldo;
    // A separate flag, because a balance of zero is valid and must differ from one never supplied.
    saldoLibroConocido_ = true;
}

// Gives -1 when the report name is not a whole number; such reports get the company labels but no
// numbered behaviour or registered routines.
int rptReporte::NumeroClave() const {
    bool ok = false;
    const int n = ArchivoReporte.trimmed().toInt(&ok);
    return ok ? n : -1;
}

const DocumentoPaginas& rptReporte::Run() {
    MotorReporte motor(diseno_, DataSource, this);
    // The engine is a local object, so motor_ is valid only during Ejecutar and has to be cleared
    // on both the normal and the error path, or it would be left dangling.
    motor_ = &motor;
    try {
        paginas_ = motor.Ejecutar();
    } catch (...) {
        motor_ = nullptr;
        throw;
    }
    motor_ = nullptr;
    if (!BackgroundPicture.isNull()) paginas_.fondo = BackgroundPicture;
    // Reached only if the engine finished. After a failed run, Show and PrintReport try again and
    // closing skips its work.
    corrido_ = true;
    // Quien vigila los impresos (la sonda) recibe los textos que no caben en su lugar de la hoja.
    if (!esSubreporte_ && AjusteTextos::HayVigiaImpresos())
        AjusteTextos::AvisarImpreso(QStringLiteral("reporte %1").arg(ArchivoReporte.trimmed().isEmpty() ? diseno_.Nombre : ArchivoReporte.trimmed()),
                                    paginas_.Desajustes());
    return paginas_;
}

// The order matters: built-in header and footer code goes first, registered routines next and
// those named by the design last, so a later one can overwrite what an earlier one set. Subreports
// skip the built-in page code.
void rptReporte::Formatear(IndiceSeccion s) {
    const QString evento = NombreSeccion(s) + QStringLiteral("_Format");
    try {
        if (!esSubreporte_ && s == PageHeader) PageHeader_Format();
        if (!esSubreporte_ && s == PageFooter) PageFooter_Format();
        CorrerRegistradas(evento);
        // Las rutinas públicas que el diseño nombra en la sección (copia: una rutina puede tocar el diseño).
        const QStringList delDiseno = Sections(s).Rutinas;
        for (const QString& nombre : delDiseno) LlamarRutina(nombre);
    }
    ERP_RELANZAR(QStringLiteral("RptReporte.") + evento)
}

void rptReporte::CorrerRegistradas(const QString& evento) {
    const int n = NumeroClave();
    if (n < 0) return;
    auto it = Rutinas().find(evento.toUpper() + QLatin1Char('/') + QString::number(n));
    if (it == Rutinas().end()) return;
    for (auto& r : it->second) r(*this);
}

void rptReporte::RegistrarRutina(const QString& evento, const QString& clave, Rutina r) {
    // Routines under the same key accumulate and run in the order registered. The lookup builds
    // its key from an integer, so the design number must be given in plain digits, "591" and not
    // "0591".
    Rutinas()[evento.toUpper() + QLatin1Char('/') + clave.trimmed()].push_back(std::move(r));
}

void rptReporte::RegistrarRutinaPublica(const QString& nombre, Rutina r) {
    // Registering a name again replaces the earlier routine, unlike RegistrarRutina.
    RutinasPublicas()[nombre.toUpper()] = std::move(r);
}

void rptReporte::LlamarRutina(const QString& nombre) {
    auto it = RutinasPublicas().find(nombre.toUpper());
    // An unknown name in a design stops the report with an error instead of leaving the section
    // half filled.
    if (it == RutinasPublicas().end())
        throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("El reporte no tiene la rutina %1").arg(nombre),
                       QStringLiteral("rptReporte.LlamarRutina"));
    it->second(*this);
}

// ---------------------------------------------------------------- encabezados y folios

void rptReporte::PageHeader_Format() {
    const int pagina = PageNumber();
    // Most counters move only from the second page on, so the first page shows the starting value
    // that came in the control.
    const bool siguiente = pagina > 1;
    const int clave = NumeroClave();

    // 1. Rótulos de la empresa, en todo diseño.
    const basReportes::DatosEmpresa emp = basReportes::Empresa();
    SetTexto(Ctl(PageHeader, QStringLiteral("lblEmpresa")), emp.Empresa);
    SetTexto(Ctl(PageHeader, QStringLiteral("LblCUIT")), emp.cuit);
    SetTexto(Ctl(PageHeader, QStringLiteral("lblIngBrutos")), emp.IngBrutos);
    SetTexto(Ctl(PageHeader, QStringLiteral("LblDireccion")),
             emp.Direccion.trimmed() + QStringLiteral(" - ") + emp.Localidad.trimmed() + QStringLiteral(" - ") +
                 emp.provincia.trimmed());
    if (clave < 0) return;

    // 2. Números de página y contadores de hojas.
    auto suma1 = [&](const QString& nombre) {
        // Adds 1 to the control's own text: a start of "12" shows 13 on page 2 and 14 on page 3.
        Control& c = Ctl(PageHeader, nombre);
        SetTexto(c, QString::number(NumeroInicial(c.Mostrado()) + 1));
    };
    if (kConPagina.count(clave)) {
        SetTexto(Ctl(PageHeader, QStringLiteral("Page")), QString::number(pagina));
    } else if (clave == 41) {
        if (siguiente) suma1(QStringLiteral("fld7"));
    } else if (clave == 63 || clave == 64 || clave == 70) {
        if (siguiente) {
            Control& hoja = Ctl(PageHeader, QStringLiteral("fldhoja"));
            const qint64 proximo = NumeroInicial(hoja.Mostrado()) + 1;
            // Without the option, sheet 5000 is followed by sheet 2 of the next book: 5001 exceeds
            // the limit, so "fldhoja" restarts at 2 and "flddiario" goes up by 1.
            if (basReportes::Opcion(QStringLiteral("OpcionFolioDiarioSinLimite")) || proximo <= 5000) {
                SetTexto(hoja, QString::number(proximo));
            } else {
                SetTexto(hoja, QStringLiteral("2"));
                Control& diario = Ctl(PageHeader, QStringLiteral("flddiario"));
                SetTexto(diario, QString::number(NumeroInicial(diario.Mostrado()) + 1));
            }
        }
    } else if (clave == 89) {
        if (siguiente) {
            Control& c = Ctl(PageHeader, QStringLiteral("fldnro"));
            SetTexto(c, QString::number(NumeroEstricto(c) + 1));
        }
    } else if (clave == 173) {
        Control& c = Ctl(PageHeader, QStringLiteral("Page"));
        // An empty control receives the page number; once it has text, it counts up by 1 instead,
        // except while the data is on its first record.
        if (!c.Mostrado().isEmpty()) {
            if (DataSource.AbsolutePosition() != 1) SetTexto(c, QString::number(NumeroEstricto(c) + 1));
        } else {
            SetTexto(c, QString::number(pagina));
        }
    } else if (clave == 624 || clave == 625 || clave == 51) {
        if (siguiente) suma1(QStringLiteral("fldhojas"));
    } else if (clave == 250) {
        if (siguiente && NumeroInicial(Ctl(PageHeader, QStringLiteral("fldfin")).Mostrado()) == 2)
            Sections(PageHeader).Height = 0;
    } else if (clave == 585) {
        const QVariant anulado = DataSource.Valor(QStringLiteral("anulado"));
        // A null or zero "anulado" hides the label; it is set both ways on every page because the
        // control keeps its last state.
        Ctl(PageHeader, QStringLiteral("lblAnulado_585")).Visible = !anulado.isNull() && Importe::Desde(anulado) != Importe();
    }

    // 3. Fecha de impresión.
    if (kConFecha.count(clave))
        SetTexto(Ctl(PageHeader, QStringLiteral("fldfecha")), Formato::Fecha(Entorno::Ahora().date()));

    // 4. Libros y diseños especiales.
    if (clave == 250 || clave == 256 || clave == 266 || clave == 267) {
        if (siguiente) {
            Control& rubrica = Ctl(PageHeader, QStringLiteral("fldrubrica"));
            // Padded with zeros to eight digits: 41 becomes "00000042".
            SetTexto(rubrica, QStringLiteral("%1").arg(NumeroInicial(rubrica.Mostrado()) + 1, 8, 10, QLatin1Char('0')));
            Control& folio = Ctl(PageHeader, QStringLiteral("fldfolio"));
            // Folio 1000 is the last of a book: the next page shows folio 2 and raises the book
            // number by 1, while 999 simply becomes 1000.
            if (NumeroInicial(folio.Mostrado()) == 1000) {
                Control& libro = Ctl(PageHeader, QStringLiteral("fldNroLibro"));
                SetTexto(libro, QString::number(NumeroInicial(libro.Mostrado()) + 1));
                SetTexto(folio, QStringLiteral("2"));
            } else {
                SetTexto(folio, QString::number(NumeroInicial(folio.Mostrado()) + 1));
            }
        }
    } else if (clave == 157) {
        Control& c = Ctl(PageHeader, QStringLiteral("fldFolio"));
        SetTexto(c, QString::number(NumeroInicial(c.Mostrado()) + pagina - 1));
    } else if (clave == 204) {
        if (!DataSource.IsNothing() && DataSource.RecordCount() > 0) DataSource.MoveFirst();
    } else if (clave == 510) {
        if (NumeroInicial(Ctl(GroupHeader1, QStringLiteral("alta")).Mostrado()) == 1) Sections(PageHeader).Height = 2460;
    } else if (clave == 521) {
        Control& c = Ctl(PageHeader, QStringLiteral("pagee"));
        // Counts on the first page too, so the control must arrive holding the number before the
        // first one; "0" prints 1, and a blank throws error 13.
        SetTexto(c, QString::number(NumeroEstricto(c) + 1));
    } else if (clave == 514 || clave == 535) {
        // Los pendientes: "Pagee" trae la hoja anterior a la primera (la que se pidió menos 1, o nada
        // sin número de hoja) y cada hoja le suma 1: la hoja nunca queda en blanco.
        Control& c = Ctl(PageHeader, QStringLiteral("Pagee"));
        SetTexto(c, QString::number(NumeroInicial(c.Mostrado()) + 1));
    }
}

void rptReporte::PageFooter_Format() {
    const int clave = NumeroClave();
    if (clave == 250 || clave == 266 || clave == 267) {
        // A height of 0 removes the footer. There is no page test here, so it can apply from the
        // first page, whereas the header of 250 collapses only on later pages.
        if (NumeroInicial(Ctl(PageHeader, QStringLiteral("fldfin")).Mostrado()) == 2) Sections(PageFooter).Height = 0;
    } else if (clave == 157) {
        if (!DataSource.IsNothing() && DataSource.Eof()) Sections(PageFooter).Height = 0;
    }
}

// ---------------------------------------------------------------- fin del objeto

void rptReporte::ActiveReport_Terminate() {
    // A report that never completed a run has nothing to close, so its routines are not called and
    // no balance is offered.
    if (!corrido_) return;
    CorrerRegistradas(QStringLiteral("ActiveReport_Terminate"));
    if (NumeroClave() != 19) return;
    // El saldo se arrastra solo cuando el libro dio su especie y su saldo final.
    if (!saldoLibroConocido_ || OnccaEspecieId == 0) return;
    if (Dialogos::Mensaje(QStringLiteral("Actualiza el Saldo Final para ser tomando como saldo inicial para la próxima impresión?"),
                          Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    try {
        // Commit is reached only when the update did not throw; a failure leaves through the
        // rethrow below with this method's name added.
        basConexiones::Transaccion t;
        basConexiones::Ejecutar(QStringLiteral("Update ONCCAEspecies Set SaldoLibroMov = ? where OnccaEspecieId = ?"),
                                {QVariant::fromValue(saldoLibro_), int(OnccaEspecieId)});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("RptReporte.ActiveReport_Terminate"))
}

// ---------------------------------------------------------------- subreportes

std::shared_ptr<rptReporte> rptReporte::NuevoSubreporte(const QString& archivoDiseno, Recordset datos) {
    auto sub = std::make_shared<SubReporte>();
    const QString ruta = basReportes::RutaDiseno(archivoDiseno);
    if (ruta.isEmpty())
        throw ErrorErp(53, QStringLiteral("Falta el archivo del subreporte %1").arg(archivoDiseno),
                       QStringLiteral("rptReporte.NuevoSubreporte"));
    sub->LoadLayout(ruta);
    sub->DataSource = std::move(datos);
    // The design name doubles as the report number, so a subreport with a numeric name also gets
    // the routines registered for that number.
    sub->ArchivoReporte = archivoDiseno.trimmed();
    return sub;
}

QImage rptReporte::ImagenDeCarpeta(const QString& carpeta, const QString& nombre) {
    const QDir base(QDir(Entorno::CarpetaDatos()).filePath(carpeta));
    QString n = nombre.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);   // "\logo.jpg" del diseño es relativo a la carpeta
    // The ".." parts are resolved before the comparison below: "..\logo.jpg" asked of BITMAPS
    // resolves to the data folder, fails the prefix test and throws error 75.
    const QString ruta = QDir::cleanPath(base.absoluteFilePath(n));
    // The final slash keeps a sibling folder such as "BITMAPS2" from matching the prefix
    // "BITMAPS".
    const QString raiz = QDir::cleanPath(base.absolutePath()) + QLatin1Char('/');
    if (n.isEmpty() || QDir::isAbsolutePath(n) || !ruta.startsWith(raiz))
        throw ErrorErp(75, QStringLiteral("La imagen %1 no está en la carpeta %2").arg(nombre, carpeta),
                       QStringLiteral("rptReporte.ImagenDeCarpeta"));
    QImage img(ruta);
    if (img.isNull())
        throw ErrorErp(53, QStringLiteral("No se pudo leer la imagen %1").arg(ruta), QStringLiteral("rptReporte.ImagenDeCarpeta"));
    return img;
}

bool rptReporte::Subreporte(Control& c, DocumentoPaginas& salida) {
    if (!c.Reporte) return false;
    rptReporte& sub = *c.Reporte;
    // The same subreport can be printed more than once, and an earlier pass may have left its data
    // at the end.
    if (!sub.DataSource.IsNothing() && sub.DataSource.RecordCount() > 0) sub.DataSource.MoveFirst();
    MotorReporte motor(sub.diseno_, sub.DataSource, &sub);
    sub.motor_ = &motor;
    // Un subreporte corre sin márgenes ni encabezados de página: solo sus filas.
    const int mi = sub.diseno_.MargenIzq, ms = sub.diseno_.MargenSup;
    // The margins are cleared on the subreport's own design, so both exits must restore them, or
    // its next use would start from zero margins. This path does not set corrido_ either, so by
    // itself it does not enable the subreport's closing routines.
    sub.diseno_.MargenIzq = 0;
    sub.diseno_.MargenSup = 0;
    try {
        salida = motor.Ejecutar(true);
    } catch (...) {
        sub.motor_ = nullptr;
        sub.diseno_.MargenIzq = mi;
        sub.diseno_.MargenSup = ms;
        throw;
    }
    sub.motor_ = nullptr;
    sub.diseno_.MargenIzq = mi;
    sub.diseno_.MargenSup = ms;
    return true;
}

// ---------------------------------------------------------------- vista previa e impresión

void rptReporte::SetSalidaImpresion(const QString& archivoPdf) { Salida() = archivoPdf; }
QString rptReporte::SalidaImpresion() { return Salida(); }

void rptReporte::Show(QWidget* padre) {
    if (!corrido_) Run();
    FrmVistaPrevia vista(*this, padre);
    vista.exec();
}

bool rptReporte::PrintReport(bool dialogo, QWidget* padre) {
    // Pages already built are reused. Running again would repeat the effects of the routines;
    // imprimircbarra, for one, would lower the instalment balance twice.
    if (!corrido_) Run();
    return Imprimir(paginas_, Printer, dialogo, padre);
}

bool rptReporte::Imprimir(const DocumentoPaginas& paginas, const Impresora& impresora, bool dialogo, QWidget* padre) {
    QPrinter printer(QPrinter::HighResolution);
    // A PDF path takes priority over the named printer and also suppresses the print dialog. If
    // the named printer is not installed, the system default stays selected.
    if (!Salida().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Salida());
    } else if (!impresora.DeviceName.isEmpty() &&
               QPrinterInfo::availablePrinterNames().contains(impresora.DeviceName, Qt::CaseInsensitive)) {
        for (const QString& n : QPrinterInfo::availablePrinterNames())
            if (n.compare(impresora.DeviceName, Qt::CaseInsensitive) == 0) printer.setPrinterName(n);
    }
    const QSize tam = paginas.tamano;
    // Page sizes are in 1440ths of an inch: 12240 by 15840 gives 8.5 by 11 inches.
    printer.setPageSize(QPageSize(QSizeF(tam.width() / 1440.0, tam.height() / 1440.0), QPageSize::Inch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Drawing starts at the paper edge, since the pages already include their own margins.
    printer.setFullPage(true);
    // Copies are made by the loop at the end; setting them here as well would multiply them.
    printer.setCopyCount(1);
    if (dialogo && Salida().isEmpty()) {
        QPrintDialog dlg(&printer, padre);
        if (dlg.exec() != QDialog::Accepted) return false;
    }
    if (!printer.isValid()) {
        Dialogos::Mensaje(QStringLiteral("No hay una impresora disponible para imprimir el reporte."), Dialogos::Exclamacion);
        return false;
    }
    QPainter p;
    if (!p.begin(&printer)) {
        Dialogos::Mensaje(QStringLiteral("No se pudo imprimir el reporte en %1.").arg(printer.printerName()),
                          Dialogos::Exclamacion);
        return false;
    }
    // Converts report units to printer dots: at 600 dpi the factor is 600/1440, so 1440 units
    // cover 600 dots, one inch.
    const double esc = printer.resolution() / 1440.0;
    p.scale(esc, esc);
    // A count of zero or less still prints one copy. The outer loop repeats the full set, so
    // copies come out collated.
    const int copias = std::max(1, impresora.Copies);
    bool primera = true;
    for (int c = 0; c < copias; ++c)
        for (int i = 0; i < paginas.Cantidad(); ++i) {
            // The painter opens with a first page ready, so asking for a new one before it would
            // put out a blank sheet.
            if (!primera) printer.newPage();
            primera = false;
            paginas.Pintar(p, i);
        }
    p.end();
    return true;
}

// Buttons are recognised by their exact caption, including the "&"; changing a caption in the
// toolbar without changing it here leaves the button without effect.
void rptReporte::ToolbarClick(const QString& titulo) {
    if (titulo == QLatin1String("&Imprimir")) {
        PrintReport(false);
    } else if (titulo == QLatin1String("Salir")) {
        if (CerrarVista) CerrarVista();
    } else if (titulo == QLatin1String("Guardar")) {
        // Saves the design as it is in memory, with any heights or texts changed while the pages
        // were built, under the same file name each time.
        diseno_.Guardar(QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("Prueba.RPX")));
    } else if (titulo == QLatin1String("Exportar")) {
        // El diálogo de exportación sobre este reporte: escribe las páginas ya armadas.
        if (basReportes::DialogoExportacion()) basReportes::DialogoExportacion()(*this);
    }
}
