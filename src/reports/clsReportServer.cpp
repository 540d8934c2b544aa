/*
 * Loads a report design, fills it with the caller's values and data, and then shows, prints or
 * exports it. The lists of values, query parameters and hidden controls are gathered first,
 * because they are applied while CrearReporte loads the design; entries added later wait for the
 * next load. The lists stay in the object, so a second call applies them again. The show and
 * export calls first look for an active recorder, which takes the request and gives the answer in
 * place of a real report. Otherwise they load, attach the recordset, produce the output and
 * unload, and on an error they drop the report and rethrow.
 */
#include "clsReportServer.h"
#include "CorreoReporte.h"
#include "GrabadorReportes.h"
#include "basExportarReporte.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/base/Formato.h"
#include <QDir>
#include <QFileInfo>

using namespace Reportes;

namespace {

/// Error de clave repetida de las listas (el número 457 de las colecciones con clave).
[[noreturn]] void ClaveRepetida(const QString& nombre) {
    throw ErrorErp(457, QStringLiteral("La clave %1 ya está asociada a un elemento de la colección").arg(nombre),
                   QStringLiteral("clsReportServer"));
}

/// Agrega nombre y valor a una lista de claves únicas.
void AgregarUnico(std::vector<std::pair<QString, QString>>& lista, const QString& nombre, const QString& valor) {
    // The comparison is case-sensitive, and a repeated name throws before anything is added, so
    // the list is left as it was.
    for (const auto& p : lista)
        if (p.first == nombre) ClaveRepetida(nombre);
    lista.emplace_back(nombre, valor);
}

/// Una imagen nombrada por la empresa, solo desde dentro de la carpeta del programa.
QString ImagenEmpresa(const QString& nombre, const QString& omision) {
    // The name is taken as relative to the data folder: "\logos\a.jpg" becomes "logos/a.jpg". A
    // blank name, a missing file or a path that leaves the folder, such as "../a.jpg", falls back
    // to `omision`, whose existence is not checked here.
    const QDir base(Entorno::CarpetaDatos());
    QString n = nombre.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    if (!n.isEmpty()) {
        const QString ruta = QDir::cleanPath(base.filePath(n));
        // The closing slash matters: without it, a sibling folder such as "/datos2" would pass the
        // prefix test for "/datos".
        const QString raiz = QDir::cleanPath(base.absolutePath()) + QLatin1Char('/');
        if (ruta.startsWith(raiz) && QFileInfo(ruta).isFile()) return ruta;
    }
    return base.filePath(omision);
}

QString TextoValor(const QVariant& v) { return Formatear(v); }

// A null column counts as false, so a definition with no value for Logo or Fondo prints without
// that image.
bool Verdadero(const QVariant& v) { return !v.isNull() && v.toBool(); }

} // namespace

clsReportServer::clsReportServer() = default;

clsReportServer::~clsReportServer() {
    // El objeto reporte se descarta después de cada llamada: no queda impresora que restaurar.
    try {
        Liberar();
    } catch (...) {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program. The failure of Unload is written to the error log instead.
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | clsReportServer.Terminate"), 0);
    }
}

// The pointer is moved out before Unload, so `rpt_` is already empty if Unload throws or comes
// back into this object. Calling it with nothing loaded does nothing, which lets CrearReporte and
// the destructor call it without checking.
void clsReportServer::Liberar() {
    if (rpt_) {
        auto r = std::move(rpt_);
        rpt_.reset();
        r->Unload();
    }
}

// ---------------------------------------------------------------- listas

void clsReportServer::AgregarDatosReporte(const QString& NombreControl, const QVariant& Valor) {
    try {
        const QVariant v = Valor.isNull() || !Valor.isValid() ? QVariant(QString()) : Valor;
        // Names are compared here with case, but CargarValoresComponentes ignores case. "Total"
        // and "total" are therefore two entries, and on a control that matches both the one added
        // last wins.
        for (auto& [n, x] : valores_)
            if (n == NombreControl) {
                x = v;
                return;
            }
        valores_.emplace_back(NombreControl, v);
    }
    ERP_RELANZAR("clsReportServer.AgregarDatosReporte")
}

void clsReportServer::AgregarParametro(const QString& strnombre, const QString& STRVALOR) {
    try {
        AgregarUnico(parametros_, strnombre, STRVALOR);
    }
    ERP_RELANZAR("clsReportServer.AgregarParametro")
}

void clsReportServer::AgregarControlaOcultar(const QString& strnombre, const QString& STRVALOR) {
    try {
        AgregarUnico(ocultar_, strnombre, STRVALOR);
    }
    ERP_RELANZAR("clsReportServer.AgregarControlaOcultar")
}

QString clsReportServer::TagReporte() const {
    if (!rpt_) return QString();
    return rpt_->Tag;
}

bool clsReportServer::FileExists(const QString& sFullPath) {
    return !sFullPath.isEmpty() && QFileInfo(sFullPath).isFile();
}

// ---------------------------------------------------------------- carga

std::shared_ptr<rptReporte> clsReportServer::CrearReporte(int CodigoReporte, bool sinBase) {
    try {
        // The previous report is unloaded first, so at most one report is held by the server and a
        // failed load leaves `rpt_` empty.
        Liberar();
        auto rpt = std::make_shared<rptReporte>();
        // Without the database the number itself names the design: 200 falls back to "200.rpx" in
        // the design folder when RutaDiseno gives no path. This branch leaves the printer, paper,
        // images, Tag and `definicion_` alone and applies just the values and the hidden controls.
        if (sinBase) {
            const QString ruta = basReportes::RutaDiseno(QString::number(CodigoReporte));
            rpt->LoadLayout(ruta.isEmpty() ? QDir(basReportes::CarpetaRPT()).filePath(QString::number(CodigoReporte) +
                                                                                      QStringLiteral(".rpx"))
                                           : ruta);
            rpt_ = rpt;
            CargarValoresComponentes(*rpt);
            OcultarControles(*rpt);
            return rpt;
        }
        const QString consulta = QStringLiteral("SELECT * FROM Reportes WHERE ReporteId = ?");
        definicion_ = basConexiones::GetRs(consulta, {CodigoReporte});
        // A number with no definition gets one on first use, with the number as its design name
        // (200 gives Archivo "200"), and is read again so that the steps below work on a real row.
        if (definicion_.Eof()) {
            basConexiones::Transaccion t;
            basConexiones::Ejecutar(QStringLiteral("Insert into Reportes (ReporteId,Nombre,Archivo) Values (?,?,?)"),
                                    {CodigoReporte, QStringLiteral("*************"), QString::number(CodigoReporte)});
            t.Commit();
            definicion_ = basConexiones::GetRs(consulta, {CodigoReporte});
        }
        const QString archivo = definicion_.Valor(QStringLiteral("Archivo")).toString().trimmed();
        const QString ruta = basReportes::RutaDiseno(archivo);
        // `rpt_` is still empty here, so callers can return false on nullptr with nothing to
        // unload.
        if (ruta.isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("Falta el archivo del reporte (%1)").arg(CodigoReporte), Dialogos::Critico);
            return nullptr;
        }
        rpt->LoadLayout(ruta);
        // Stored only after LoadLayout has succeeded. The server and the caller share this object,
        // so the changes made below through `rpt` are also seen through `rpt_`.
        rpt_ = rpt;
        const basReportes::DatosEmpresa emp = basReportes::Empresa();
        // Imágenes, impresora y papel: una falla en uno de estos pasos se pasa por alto.
        try {
            // A design without a control named "Image1" is left as it is. When Logo is off, the
            // picture that came with the design is removed too.
            if (Control* img = rpt->Layout().Buscar(QStringLiteral("Image1"))) {
                if (!Verdadero(definicion_.Valor(QStringLiteral("Logo")))) img->Picture = QImage();
                else img->Picture = QImage(ImagenEmpresa(emp.Encabezado, QStringLiteral("encabezado.jpg")));
            }
        } catch (...) {}
        try {
            if (!Verdadero(definicion_.Valor(QStringLiteral("Fondo")))) rpt->BackgroundPicture = QImage();
            else rpt->BackgroundPicture = QImage(ImagenEmpresa(emp.Fondo, QStringLiteral("fondo.jpg")));
        } catch (...) {}
        try {
            // The network printer is the default choice, and the local one is used when there is
            // no network name or when that name contains this computer's name. On "PC01", a
            // network name of "\\pc01\laser" selects ImpresoraLocal, since both sides are
            // upper-cased first. If the chosen local name is blank, the printer already set in the
            // report stays.
            const QString red = definicion_.Valor(QStringLiteral("ImpresoraRed")).toString();
            const QString local = definicion_.Valor(QStringLiteral("ImpresoraLocal")).toString();
            const QString equipo = basGeneral::ComputerName().toUpper();
            if (red.trimmed().isEmpty()) {
                if (!local.trimmed().isEmpty()) rpt->Printer.DeviceName = local;
            } else if (red.toUpper().contains(equipo)) {
                if (!local.trimmed().isEmpty()) rpt->Printer.DeviceName = local;
            } else if (rpt->Printer.DeviceName.compare(red, Qt::CaseInsensitive) != 0) {
                rpt->Printer.DeviceName = red;
            }
        } catch (...) {}
        try {
            // Zero, which is also what a null column converts to, keeps the paper of the design.
            // The layout's own measures change only when the paper row has both Ancho and Alto
            // above zero, so a half-filled row cannot give a page with no width or height.
            const int papel = definicion_.Valor(QStringLiteral("ReportePapelId")).toInt();
            if (papel != 0) {
                rpt->Printer.PaperSize = qint16(papel);
                Recordset p = basConexiones::GetRs(
                    QStringLiteral("SELECT Ancho, Alto FROM ReportesPapel WHERE ReportePapelId = ?"), {papel});
                if (!p.Eof() && p.Valor(QStringLiteral("Ancho")).toInt() > 0 && p.Valor(QStringLiteral("Alto")).toInt() > 0) {
                    rpt->Layout().Ancho = p.Valor(QStringLiteral("Ancho")).toInt();
                    rpt->Layout().Alto = p.Valor(QStringLiteral("Alto")).toInt();
                    rpt->Layout().Papel = papel;
                }
                impresoraGuardada_ = papel;
            }
        } catch (...) {}
        CargarValoresComponentes(*rpt);
        OcultarControles(*rpt);
        // Una definición que todavía no tiene nombre propio (la que el servidor crea con asteriscos)
        // se titula con el nombre de su diseño.
        QString nombre = definicion_.Valor(QStringLiteral("Nombre")).toString().trimmed();
        if ((nombre.isEmpty() || nombre == QLatin1String("*************")) && !rpt->Layout().Nombre.trimmed().isEmpty())
            nombre = rpt->Layout().Nombre.trimmed();
        // For example "Recibo(200)"; the messages about missing records use it in their title.
        rpt->Tag = nombre + QLatin1Char('(') + QString::number(CodigoReporte) + QLatin1Char(')');
        rpt->ArchivoReporte = archivo;
        return rpt;
    }
    ERP_RELANZAR("clsReportServer.CrearReporte")
}

// Copies the caller's values into the report twice: as a named list that the report can query, and
// as text on the labels and fields whose name matches without regard to case. Other kinds of
// control are skipped, but their value can still be found by name. The layout must already be
// loaded, since the sections are walked here.
void clsReportServer::CargarValoresComponentes(rptReporte& r) const {
    r.ValoresNombrados = valores_;
    r.rsDatos = rsDatos;
    r.rsCheques = rsCheques;
    for (auto& s : r.Layout().Secciones)
        for (const auto& [nombre, valor] : valores_)
            for (auto& c : s.Controles) {
                if (c.Nombre.compare(nombre, Qt::CaseInsensitive) != 0) continue;
                if (c.Tipo == TipoControl::Etiqueta) c.Caption = TextoValor(valor);
                else if (c.Tipo == TipoControl::Campo) c.Text = TextoValor(valor);
            }
    // El libro de granos recibe su especie y su saldo final por nombre.
    const auto especie = r.ValorNombrado(QStringLiteral("OnccaEspecieId"));
    const auto saldo = r.ValorNombrado(QStringLiteral("SaldoLibroMov"));
    // Both values must be present and not empty; with just one of them the ledger balance is not
    // set.
    if (especie && saldo && !especie->toString().isEmpty() && !saldo->toString().isEmpty())
        r.SetSaldoLibro(qint16(especie->toInt()), Importe::Desde(*saldo));
}

// Changes the loaded layout and not the list, so each new load has to hide the controls again. A
// name that matches no control is ignored.
void clsReportServer::OcultarControles(rptReporte& r) const {
    for (auto& s : r.Layout().Secciones)
        for (const auto& o : ocultar_)
            for (auto& c : s.Controles)
                if ((c.EsEtiqueta() || c.EsCampo()) && c.Nombre.compare(o.first, Qt::CaseInsensitive) == 0) c.Visible = false;
}

// Replaces the font of labels and fields, visible or not, with "Draft 10cpi" when `fuente` is
// empty. It works on the loaded layout, so a later load brings back the fonts of the design.
void clsReportServer::DraftAllControls(rptReporte& r, const QString& fuente) {
    const QString f = fuente.isEmpty() ? QStringLiteral("Draft 10cpi") : fuente;
    for (auto& s : r.Layout().Secciones)
        for (auto& c : s.Controles)
            if (c.EsEtiqueta() || c.EsCampo()) c.Fuente = f;
}

// ---------------------------------------------------------------- consultas guardadas

std::pair<QString, QVariantList> clsReportServer::ArmarSQL() const {
    // The text comes from the definition read by the last CrearReporte that used the database.
    // With no row loaded the query is empty and so is the list of values.
    const QString sql = definicion_.IsNothing() || definicion_.Eof()
                            ? QString() : definicion_.Valor(QStringLiteral("SQL")).toString();
    return ArmarSQL(sql, parametros_);
}

// Walks the query once and swaps known "[name]" marks for "?", collecting the values in the same
// order as the marks. With Desde = "01/02/2024" and Id = "7", "Fecha >= '[Desde]' AND Id = [Id]"
// becomes "Fecha >= ? AND Id = ?" with a date and the text "7". Values never enter the SQL text,
// so a quote inside one cannot change the statement.
std::pair<QString, QVariantList> clsReportServer::ArmarSQL(const QString& sql,
                                                           const std::vector<std::pair<QString, QString>>& parametros) {
    // Names must match exactly, including case. The pointer refers to an element of `parametros`,
    // which does not change during the call; nullptr means the name is unknown, which differs from
    // a known name with an empty value.
    auto valorDe = [&](const QString& nombre) -> const QString* {
        for (const auto& p : parametros)
            if (p.first == nombre) return &p.second;
        return nullptr;
    };
    // Only a text that is a complete date is bound as a date: "31/12/2024" is, while "31/12/2024%"
    // and "7" stay as text.
    auto ligar = [](const QString& texto) -> QVariant {
        // "dd/MM/yyyy" también toma un año negativo ("01/01/-2024"), que no es una fecha.
        const QDate f = QDate::fromString(texto.trimmed(), Formato::FechaCorta);
        if (f.isValid() && f.year() > 0) return f;
        return texto;
    };
    // Reemplaza los "[nombre]" grabados de un texto; dice si reemplazó alguno.
    auto sustituir = [&](const QString& t, bool& hubo) {
        QString r;
        for (qsizetype i = 0; i < t.size();) {
            if (t[i] == QLatin1Char('[')) {
                const qsizetype fin = t.indexOf(QLatin1Char(']'), i + 1);
                if (fin > 0) {
                    // The value is appended and the scan resumes after the bracket, so a "[name]"
                    // inside a value is not expanded again. An unknown name is copied through,
                    // brackets included.
                    if (const QString* v = valorDe(t.mid(i + 1, fin - i - 1))) {
                        r += *v;
                        hubo = true;
                        i = fin + 1;
                        continue;
                    }
                }
            }
            r += t[i++];
        }
        return r;
    };
    QString out;
    QVariantList valores;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            // Literal entre comillas: si tiene algún "[nombre]" grabado, todo el literal pasa a ser un parámetro.
            qsizetype j = i + 1;
            QString contenido;
            while (j < sql.size()) {
                if (sql[j] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside an SQL literal, so 'O''Higgins' is
                    // read as O'Higgins and does not end at the second quote.
                    if (j + 1 < sql.size() && sql[j + 1] == QLatin1Char('\'')) {
                        contenido += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                contenido += sql[j++];
            }
            bool hubo = false;
            const QString nuevo = sustituir(contenido, hubo);
            if (hubo) {
                // The quotes go away with the literal, because a "?" between quotes would be plain
                // text and not a parameter. '%[Nombre]%' with Nombre = "ana" gives one "?" bound
                // to "%ana%".
                out += QLatin1Char('?');
                valores << ligar(nuevo);
            } else {
                // A literal with no known mark is copied from the source, so its doubled quotes
                // are kept as they were.
                out += sql.mid(i, j - i + 1);
            }
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('[')) {
            // Brackets around an unknown name are left in place, so a bracketed column or table
            // name survives as long as no parameter has the same name.
            const qsizetype fin = sql.indexOf(QLatin1Char(']'), i + 1);
            if (fin > 0) {
                if (const QString* v = valorDe(sql.mid(i + 1, fin - i - 1))) {
                    out += QLatin1Char('?');
                    valores << ligar(*v);
                    i = fin + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return {out, valores};
}

// ---------------------------------------------------------------- mostrar, imprimir, exportar

// Lo que anota el grabador de las pruebas: la llamada con los valores y parámetros recibidos.
PedidoReporte clsReportServer::Pedido(const QString& llamada, int numero) const {
    PedidoReporte p;
    p.Llamada = llamada;
    p.Numero = numero;
    p.Valores = valores_;
    p.Parametros = parametros_;
    for (const auto& o : ocultar_) p.Ocultar << o.first;
    if (!rsDatos.IsNothing()) p.Datos = basConexiones::CopiarRs(rsDatos);
    if (!rsCheques.IsNothing()) p.Cheques = basConexiones::CopiarRs(rsCheques);
    return p;
}

bool clsReportServer::ShowReportSQL(int CodigoReporte, const QString& SQL, bool MostrarSinDatos,
                                    const QVariantList& valores) {
    try {
        // With a recorder active, no design is loaded and no query runs; the caller gets the
        // result set in the recorder.
        if (auto g = GrabadorReportes::Actual()) {
            PedidoReporte p = Pedido(QStringLiteral("ShowReportSQL"), CodigoReporte);
            p.SQL = SQL;
            p.MostrarSinDatos = MostrarSinDatos;
            p.Preview = true;
            g->Pedidos.push_back(p);
            return g->Resultado;
        }
        // The report is loaded before the query runs, so a missing design ends the call without
        // touching the data.
        auto rpt = CrearReporte(CodigoReporte, false);
        if (!rpt) return false;
        bool mostrado = false;
        Recordset rs = basConexiones::GetRs(SQL, valores);
        rpt->DataSource = rs;
        if (rs.RecordCount() > 0 || MostrarSinDatos) {
            rpt->Show();
            mostrado = true;
        } else {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar."), Dialogos::Informacion,
                              QStringLiteral("Reporte: ") + rpt->Tag);
        }
        Liberar();
        return mostrado;
    } catch (...) {
        // Drops the report without calling Unload, which could throw in turn and hide the error
        // being rethrown.
        rpt_.reset();
        Err::Relanzar(QStringLiteral("clsReportServer.ShowReportSQL"));
    }
}

bool clsReportServer::ShowReport(int CodigoReporte, bool MostrarSinDatos) {
    try {
        if (auto g = GrabadorReportes::Actual()) {
            PedidoReporte p = Pedido(QStringLiteral("ShowReport"), CodigoReporte);
            p.MostrarSinDatos = MostrarSinDatos;
            p.Preview = true;
            g->Pedidos.push_back(p);
            return g->Resultado;
        }
        // This first load serves to read the saved query into `definicion_`. ArmarSQL returns
        // copies, so they outlive the second load, which reads the definition again.
        auto rpt = CrearReporte(CodigoReporte, false);
        if (!rpt) return false;
        const auto [sql, valores] = ArmarSQL();
        rpt.reset();
        // ShowReportSQL vuelve a cargar el reporte sobre la consulta armada.
        return ShowReportSQL(CodigoReporte, sql, MostrarSinDatos, valores);
    } catch (...) {
        rpt_.reset();
        Err::Relanzar(QStringLiteral("clsReportServer.ShowReport"));
    }
}

bool clsReportServer::ShowReportRS(int CodigoReporte, Recordset rs, bool blnPreview, int intNroCopias, bool sinBase,
                                   const QString& Emails, QString* NroCelular) {
    try {
        QString celular;
        // The normalised number is written back to the caller's variable, and this happens even
        // when a recorder takes the call. A null pointer or a blank number leaves the report
        // without a phone.
        if (NroCelular && !NroCelular->trimmed().isEmpty()) {
            *NroCelular = basReportes::NormalizarCelular(*NroCelular);
            celular = *NroCelular;
        }
        if (auto g = GrabadorReportes::Actual()) {
            PedidoReporte p = Pedido(QStringLiteral("ShowReportRS"), CodigoReporte);
            p.Filas = rs.IsNothing() ? Recordset() : basConexiones::CopiarRs(rs);
            p.Preview = blnPreview;
            p.Copias = intNroCopias;
            p.SinBase = sinBase;
            p.Emails = Emails.trimmed().isEmpty() ? QString() : Emails;
            p.Celular = celular;
            g->Pedidos.push_back(p);
            return g->Resultado;
        }
        auto rpt = CrearReporte(CodigoReporte, sinBase);
        if (!rpt) return false;
        if (!rs.IsNothing() && rs.RecordCount() > 0) rs.MoveFirst();
        rpt->Emails = Emails.trimmed().isEmpty() ? QString() : Emails;
        rpt->NroCelu = celular;
        rpt->Printer.Copies = intNroCopias;   // entero: una cantidad grande no da vuelta a otra
        rpt->DataSource = rs;
        bool hecho = true;
        // A preview counts as done once Show returns; for printing, the result is that of
        // PrintReport.
        if (blnPreview) rpt->Show();
        else hecho = rpt->PrintReport(false);
        Liberar();
        return hecho;
    } catch (...) {
        rpt_.reset();
        Err::Relanzar(QStringLiteral("clsReportServer.ShowReportRS"));
    }
}

bool clsReportServer::ExportReport(int CodigoReporte, Recordset rs, const QString& strTipo, const QString& strarchivo) {
    try {
        if (auto g = GrabadorReportes::Actual()) {
            PedidoReporte p = Pedido(QStringLiteral("ExportReport"), CodigoReporte);
            p.Filas = rs.IsNothing() ? Recordset() : basConexiones::CopiarRs(rs);
            p.Tipo = strTipo;
            p.Archivo = strarchivo;
            g->Pedidos.push_back(p);
            return g->Resultado;
        }
        auto rpt = CrearReporte(CodigoReporte, false);
        if (!rpt) return false;
        bool escrito = false;
        rpt->DataSource = rs;
        // With no rows nothing is written and the answer is false, after a message to the user.
        if (rs.IsNothing() || rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para exportar."), Dialogos::Informacion,
                              QStringLiteral("Reporte: ") + rpt->Tag);
        } else if (!strTipo.isEmpty()) {
            static const QStringList tipos = {QStringLiteral("RTF"), QStringLiteral("PDF"), QStringLiteral("XLS"),
                                              QStringLiteral("TIF"), QStringLiteral("TXT")};
            // The type must match exactly, in capitals. Any other text, such as "pdf", writes
            // nothing and returns false without a message.
            if (tipos.contains(strTipo)) {
                rs.MoveFirst();
                // The pages are held by reference, so the report has to stay loaded until Exportar
                // has finished; that is why Liberar comes at the end.
                const auto& paginas = rpt->Run();
                escrito = basExportarReporte::Exportar(paginas, strTipo, strarchivo);
            }
        } else if (basReportes::DialogoExportacion()) {
            rs.MoveFirst();
            escrito = basReportes::DialogoExportacion()(*rpt);
        } else {
            // Sin tipo ni diálogo instalado: el usuario elige el archivo; el formato sale de la extensión.
            const QString archivo = Dialogos::Archivo(
                QStringLiteral("Exportar reporte"), Entorno::CarpetaDatos(),
                QStringLiteral("PDF (*.pdf);;Excel (*.xlsx);;RTF (*.rtf);;TIFF (*.tif);;Texto (*.txt)"), true);
            // Cancelling gives an empty path, and the call returns false with no message.
            if (!archivo.isEmpty()) {
                const QString ext = QFileInfo(archivo).suffix().toUpper();
                // "ventas.xlsx" gives the type XLS and "hoja.tiff" gives TIF. Other extensions go
                // through in capitals, and a false from Exportar brings up the message below.
                const QString tipo = ext == QLatin1String("XLSX") ? QStringLiteral("XLS")
                                   : ext == QLatin1String("TIFF") ? QStringLiteral("TIF") : ext;
                rs.MoveFirst();
                const auto& paginas = rpt->Run();
                escrito = basExportarReporte::Exportar(paginas, tipo, archivo);
                if (!escrito)
                    Dialogos::Mensaje(QStringLiteral("Elija un archivo PDF, XLSX, RTF, TIF o TXT."), Dialogos::Exclamacion);
            }
        }
        Liberar();
        return escrito;
    } catch (...) {
        rpt_.reset();
        Err::Relanzar(QStringLiteral("clsReportServer.ExportReport"));
    }
}

// ---------------------------------------------------------------- correo

void clsReportServer::Enviar_Mail(QString& Destino, QString& Asunto, QString& Mensaje, QString& Adjunto) {
    // Los datos de correo de la empresa, la clave sellada, los avisos y el envío: el módulo de correo.
    CorreoReporte::Enviar_Mail(basReportes::Empresa().BaseSistema, Destino, Asunto, Mensaje, Adjunto);
}

void clsReportServer::oMail_EnvioCompleto() {
    Dialogos::Mensaje(QStringLiteral("Mensaje enviado"), Dialogos::Informacion);
}

void clsReportServer::oMail_Error(const QString& Descripcion, int NUMERO) {
    Dialogos::Mensaje(Descripcion, Dialogos::Critico, QString::number(NUMERO));
}
