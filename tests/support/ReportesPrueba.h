#pragma once
// Ayudas de las pruebas de reportes: datos en memoria, diseños chicos y el texto de un PDF.
#include "core/datos/Recordset.h"
#include "reports/DisenoReporte.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include "EntornoPrueba.h"
#include <QDir>
#include <QFile>
#include "PantallaPrueba.h"
#include <QAction>
#include <QToolBar>
#include <QProcess>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace PruebaReportes {

/// Recordset en memoria con las columnas dadas ("Nombre:T" texto, ":N" importe, ":I" entero, ":F" fecha).
inline Recordset Filas(const QStringList& columnas, const std::vector<QVariantList>& filas) {
    Recordset rs = Recordset::Nuevo();
    for (const QString& c : columnas) {
        InfoCampo i;
        i.Name = c.section(QLatin1Char(':'), 0, 0);
        const QString t = c.section(QLatin1Char(':'), 1, 1);
        i.Type = t == QLatin1String("N") ? Ado::adNumeric : t == QLatin1String("I") ? Ado::adInteger
               : t == QLatin1String("F") ? Ado::adDBTimeStamp : Ado::adVarWChar;
        if (t == QLatin1String("N")) { i.Precision = 18; i.NumericScale = 2; }
        rs.AgregarCampo(i);
    }
    for (const auto& f : filas) {
        rs.AddNew();
        for (int k = 0; k < f.size() && k < columnas.size(); ++k) rs.Fields(k).SetValue(f[k]);
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

inline Reportes::Control Ctl(Reportes::TipoControl tipo, const QString& nombre, int x, int y = 0, int ancho = 1800,
                             const QString& campo = QString(), const QString& formato = QString()) {
    Reportes::Control c;
    c.Tipo = tipo;
    c.Nombre = nombre;
    c.Left = x;
    c.Top = y;
    c.Width = ancho;
    c.Height = 250;
    c.DataField = campo;
    c.Formato = formato;
    return c;
}
inline Reportes::Control Etiqueta(const QString& nombre, int x, int y = 0, const QString& texto = QString()) {
    auto c = Ctl(Reportes::TipoControl::Etiqueta, nombre, x, y, 3000);
    c.Caption = texto;
    return c;
}
inline Reportes::Control CampoRep(const QString& nombre, int x, const QString& campo = QString(),
                               const QString& formato = QString(), int y = 0) {
    return Ctl(Reportes::TipoControl::Campo, nombre, x, y, 1800, campo, formato);
}

/// Diseño con los cuatro rótulos de la empresa en el encabezado de página.
inline Reportes::Diseno DisenoConEmpresa(int altoEncabezado = 1300) {
    Reportes::Diseno d;
    auto& ph = d.Sec(Reportes::PageHeader);
    ph.Height = altoEncabezado;
    ph.Controles.push_back(Etiqueta(QStringLiteral("lblEmpresa"), 0, 0));
    ph.Controles.push_back(Etiqueta(QStringLiteral("LblCUIT"), 0, 300));
    ph.Controles.push_back(Etiqueta(QStringLiteral("lblIngBrutos"), 3500, 300));
    ph.Controles.push_back(Etiqueta(QStringLiteral("LblDireccion"), 0, 600));
    return d;
}

/// Salida de un programa de poppler o zbar; `codigos` son las salidas que no son una falla.
inline QString SalidaHerramienta(const QString& programa, const QStringList& args, std::initializer_list<int> codigos = {0}) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(60000) || std::find(codigos.begin(), codigos.end(), p.exitCode()) == codigos.end()) {
        ADD_FAILURE() << programa.toStdString() << " falló: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// Texto de un PDF con pdftotext (una página por "\f").
inline QStringList PaginasPdf(const QString& archivo) {
    QStringList paginas = SalidaHerramienta(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")})
                              .split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

/// Las hojas de un PDF impreso como renglones sin blancos de más, cada hoja seguida de
/// "--- hoja ---" (salvo la última); las ligaduras de la letra ("ﬁ") vuelven a sus letras. Para
/// comparar un impreso con un archivo de renglones esperados escrito a mano.
inline QStringList RenglonesPdf(const QString& archivo) {
    QStringList renglones;
    const QStringList hojas = PaginasPdf(archivo);
    for (int i = 0; i < hojas.size(); ++i) {
        if (i > 0) renglones << QStringLiteral("--- hoja ---");
        for (const QString& r : hojas[i].split(QLatin1Char('\n')))
            if (!r.simplified().isEmpty()) renglones << r.normalized(QString::NormalizationForm_KC).simplified();
    }
    return renglones;
}

/// Los renglones no vacíos de un texto esperado escrito a mano (ruta desde la raíz de las fuentes,
/// "tests/ledger/esperados/60.txt").
inline QStringList TextoEsperado(const QString& ruta) {
    QFile f(QStringLiteral(ERP_FUENTES "/") + ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << ruta.toStdString();
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// Los códigos de barras que se leen en la página `pagina` (desde 1) de un PDF impreso, como
/// "I2/5:0010003...", "CODE-128:OT..00001234" o "EAN-13:779...", sin repetir y ordenados.
inline QStringList CodigosPdf(const QString& pdf, int pagina) {
    // La hoja va en TIFF sin comprimir: comprimirla en PNG y descomprimirla costaba más que dibujarla
    // y leer sus códigos.
    const QString imagen = pdf + QStringLiteral("-%1").arg(pagina);
    SalidaHerramienta(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"),
                                                    QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                                    QString::number(pagina), QStringLiteral("-tiff"),
                                                    QStringLiteral("-singlefile"), pdf, imagen});
    // zbarimg termina con 4 cuando la página no tiene ningún código.
    QStringList codigos = SalidaHerramienta(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagen + QStringLiteral(".tif")}, {0, 4})
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    codigos.removeDuplicates();
    codigos.sort();
    return codigos;
}

/// Cantidad de imágenes dibujadas en la página `pagina` (desde 1) de un PDF (sin contar las
/// máscaras de transparencia, que pdfimages lista aparte).
inline int ImagenesPdf(const QString& pdf, int pagina) {
    const QStringList filas = SalidaHerramienta(QStringLiteral("pdfimages"),
                                                {QStringLiteral("-list"), QStringLiteral("-f"), QString::number(pagina),
                                                 QStringLiteral("-l"), QString::number(pagina), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int n = 0;
    for (const QString& f : filas.mid(2))   // dos renglones de títulos
        if (f.simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image")) ++n;
    return n;
}

/// La empresa de las pruebas de reportes (rótulos de encabezado completos).
inline basReportes::DatosEmpresa EmpresaPrueba() {
    basReportes::DatosEmpresa e;
    e.Empresa = QStringLiteral("Cooperativa Prueba");
    e.cuit = QStringLiteral("30-11111111-5");
    e.IngBrutos = QStringLiteral("IB 901-1");
    e.Direccion = QStringLiteral("San Martin 10");
    e.Localidad = QStringLiteral("Rafaela");
    e.provincia = QStringLiteral("Santa Fe");
    return e;
}

/// Listado de socios de varias hojas: los rótulos de la empresa y, por fila, "Socio nn" y su
/// saldo (nn * 100) con el formato de los importes.
inline void ListadoSocios(rptReporte& rpt, int filas) {
    std::vector<QVariantList> f;
    for (int i = 1; i <= filas; ++i)
        f.push_back({QStringLiteral("Socio %1").arg(i, 2, 10, QLatin1Char('0')), QVariant::fromValue(Importe(i * 100))});
    Reportes::Diseno d = DisenoConEmpresa(1000);
    d.Alto = 9000;
    d.Sec(Reportes::Detail).Height = 250;
    d.Sec(Reportes::Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
    d.Sec(Reportes::Detail).Controles.push_back(
        CampoRep(QStringLiteral("fldSaldo"), 3000, QStringLiteral("Saldo"), QStringLiteral("##,###,##0.00")));
    rpt.SetLayout(d);
    rpt.DataSource = Filas({QStringLiteral("Nombre"), QStringLiteral("Saldo:N")}, f);
}

/// La empresa con solo su nombre (los otros rótulos del encabezado quedan vacíos).
inline basReportes::DatosEmpresa EmpresaSoloNombre() {
    basReportes::DatosEmpresa e;
    e.Empresa = QStringLiteral("Cooperativa Prueba");
    return e;
}

/// Prueba de reportes sobre una base: la empresa de prueba y la carpeta RPT de la instalación.
class PruebaReportesConBase : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        basReportes::SetProveedorEmpresa(EmpresaPrueba);
        QDir().mkpath(basReportes::CarpetaRPT());
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConBase::TearDown();
    }
    QString Ruta(const QString& n) const { return QDir(carpeta()).filePath(n); }
};

/// Cuando se abra la vista previa modal: marca `vista` y pulsa las acciones dadas, en orden.
inline void PulsarEnVistaPrevia(const QStringList& acciones, bool* vista) {
    PantallaPrueba::AlAbrir<FrmVistaPrevia>([acciones, vista](FrmVistaPrevia& v) {
        *vista = true;
        for (const QString& titulo : acciones)
            for (QAction* a : v.Barra()->actions())
                if (a->text() == titulo) a->trigger();
    });
}

/// Lo que `imprimir` muestra en la vista previa, impreso al PDF `pdf` con su botón "&Imprimir":
/// sus renglones (RenglonesPdf). Falla la prueba si no se abrió la vista previa.
inline QStringList ImpresoEnVistaPrevia(const QString& pdf, const std::function<void()>& imprimir) {
    rptReporte::SetSalidaImpresion(pdf);
    bool visto = false;
    PulsarEnVistaPrevia({QStringLiteral("&Imprimir"), QStringLiteral("Salir")}, &visto);
    imprimir();
    rptReporte::SetSalidaImpresion(QString());
    EXPECT_TRUE(visto);
    return RenglonesPdf(pdf);
}

} // namespace PruebaReportes
