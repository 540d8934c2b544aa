#pragma once
// El objeto reporte: el diseño cargado, los datos, la impresora y las rutinas de sección que
// corren mientras el motor arma cada página. El servidor de reportes crea uno nuevo por
// impresión y lo descarta al terminar.
//
// Rutinas por clave de diseño: cada evento de sección ("PageHeader_Format", ...) corre
// primero las reglas propias del objeto (encabezados de página y folios) y después las que
// los módulos registran para la clave del diseño (RegistrarRutina). Las rutinas públicas que
// llaman los diseños por nombre (CARGARFOTO, imprimircbarra, ...) se registran con
// RegistrarRutinaPublica y se llaman con LlamarRutina; el diseño las nombra en la sección
// (rutina="...") y corren al final del evento de esa sección.
#include "DisenoReporte.h"
#include "MotorReporte.h"
#include "PaginasReporte.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

class rptReporte : public Reportes::EventosMotor {
public:
    using Rutina = std::function<void(rptReporte&)>;

    rptReporte();
    ~rptReporte() override;
    /// Descarga el objeto (ActiveReport_Terminate); una sola vez.
    void Unload();
    rptReporte(const rptReporte&) = delete;
    rptReporte& operator=(const rptReporte&) = delete;

    // ---- diseño
    /// Reemplaza el diseño por el del archivo (lanza si no está o no es un diseño). Las
    /// imágenes fijas del diseño se leen de la carpeta del programa.
    void LoadLayout(const QString& ruta);
    void SetLayout(Reportes::Diseno d) { diseno_ = std::move(d); }
    Reportes::Diseno& Layout() { return diseno_; }
    const Reportes::Diseno& Layout() const { return diseno_; }
    Reportes::Seccion& Sections(const QString& nombre) { return diseno_.Sec(nombre); }
    Reportes::Seccion& Sections(Reportes::IndiceSeccion i) { return diseno_.Sec(i); }
    /// Control de una sección por nombre (sin distinguir mayúsculas); lanza 3265 si falta.
    Reportes::Control& Ctl(Reportes::IndiceSeccion s, const QString& nombre) { return diseno_.Sec(s).Item(nombre); }
    /// Lo que muestra un control (título o texto) y su cambio.
    static QString Texto(const Reportes::Control& c) { return c.Mostrado(); }
    static void SetTexto(Reportes::Control& c, const QString& t);
    /// Importe que muestra un control: su texto sin las "," (vacío = 0). Un texto que no es un
    /// número lanza el error de tipos (13) con el nombre del control.
    static Importe ImporteDeControl(const Reportes::Control& c);
    /// Un importe como lo escriben las rutinas en los controles: "##,###,##0.00".
    static QString TextoImporte(const Importe& v);
    /// Importe de una columna de la fila actual de los datos (Null = 0; lanza si no está).
    Importe ImporteCampo(const QString& columna) const;

    // ---- miembros que fija el servidor
    QString ArchivoReporte;
    QString Tag;
    QString Emails;
    QString NroCelu;
    QString NomCliWS;
    Recordset rsCheques;
    Recordset rsDatos;
    QImage BackgroundPicture;
    struct Impresora {
        QString DeviceName;
        int Copies = 1;
        int PaperSize = 0;
    } Printer;
    /// Datos del reporte.
    Recordset DataSource;
    /// Valores con nombre que el llamador grabó (AgregarDatosReporte), en orden.
    std::vector<std::pair<QString, QVariant>> ValoresNombrados;
    std::optional<QVariant> ValorNombrado(const QString& nombre) const;

    // ---- valores de la corrida
    Importe SaldoCorriente, SaldoVencido, SaldoAVencer, SaldoGrupo;
    bool PieImpreso = false;
    QString CuentaAnterior;
    qint32 NroCtaCteAnterior = 0;
    qint16 NroCupon = 0;
    qint16 OnccaEspecieId = 0;
    /// Libro de existencias de granos (diseño 19): especie y saldo final, cuando se conocen.
    void SetSaldoLibro(qint16 especie, Importe saldo);

    // ---- corrida
    /// Arma las páginas sobre DataSource.
    const Reportes::DocumentoPaginas& Run();
    const Reportes::DocumentoPaginas& Pages() const { return paginas_; }
    bool Corrido() const { return corrido_; }
    /// Número de la página que se arma (1 en la primera).
    int PageNumber() const { return motor_ ? motor_->PaginaActual() : 0; }
    /// ¿El encabezado de grupo que se formatea es la repetición de un grupo que sigue en una
    /// página nueva? (Su cursor está en la próxima fila por imprimir, que puede ser ya la del
    /// grupo siguiente cuando la página la abrió el pie.)
    bool EncabezadoRepetido() const { return motor_ && motor_->Repitiendo(); }
    /// Número de la clave de diseño, o -1 si la clave no es un número.
    int NumeroClave() const;

    /// Vista previa modal; vuelve cuando el usuario la cierra.
    void Show(QWidget* padre = nullptr);
    /// Imprime en la impresora elegida sin diálogo (con `dialogo`, pasando por el de la
    /// impresora). Devuelve si imprimió.
    bool PrintReport(bool dialogo = false, QWidget* padre = nullptr);
    /// Imprime unas páginas ya armadas en la impresora dada (la de SetSalidaImpresion si hay).
    static bool Imprimir(const Reportes::DocumentoPaginas& paginas, const Impresora& impresora, bool dialogo,
                         QWidget* padre = nullptr);
    /// Acción de un botón de la barra de la vista previa, por su título.
    void ToolbarClick(const QString& titulo);
    /// Pedido de cerrar la vista previa (lo atiende la ventana).
    std::function<void()> CerrarVista;

    /// Imprimir a un PDF en lugar de la impresora (pruebas, equipos sin impresora); vacío = impresora.
    static void SetSalidaImpresion(const QString& archivoPdf);
    static QString SalidaImpresion();

    // ---- rutinas por clave
    /// `evento`: "PageHeader_Format", "GroupHeader1_Format", ..., "ActiveReport_Terminate".
    static void RegistrarRutina(const QString& evento, const QString& clave, Rutina r);
    static void RegistrarRutinaPublica(const QString& nombre, Rutina r);
    /// Llama una rutina pública por nombre (lanza 3265 si no existe).
    void LlamarRutina(const QString& nombre);
    /// Subreporte de un control: un objeto SubReporte nuevo con el diseño de RPT dado y sus
    /// datos. Su clave es el nombre del diseño; no lleva los encabezados de la empresa.
    static std::shared_ptr<rptReporte> NuevoSubreporte(const QString& archivoDiseno, Recordset datos);
    bool EsSubreporte() const { return esSubreporte_; }
    /// Imagen `nombre` leída solo desde dentro de `carpeta` (relativa a la carpeta del
    /// programa, "BITMAPS" por ejemplo). Lanza si el nombre sale de la carpeta o no se lee.
    static QImage ImagenDeCarpeta(const QString& carpeta, const QString& nombre);

    // EventosMotor
    void Formatear(Reportes::IndiceSeccion s) override;
    bool Subreporte(Reportes::Control& c, Reportes::DocumentoPaginas& salida) override;

protected:
    /// Los subreportes corren sin las reglas del encabezado y del pie de página.
    void MarcarSubreporte() { esSubreporte_ = true; }

private:
    void PageHeader_Format();
    void PageFooter_Format();
    void ActiveReport_Terminate();
    void CorrerRegistradas(const QString& evento);

    Reportes::Diseno diseno_;
    Reportes::DocumentoPaginas paginas_;
    Reportes::MotorReporte* motor_ = nullptr;
    bool corrido_ = false;
    bool descargado_ = false;
    bool esSubreporte_ = false;
    bool saldoLibroConocido_ = false;
    Importe saldoLibro_;
};
