#pragma once
// El servidor de reportes: la única forma de imprimir del sistema. Un objeto por reporte:
//
//   clsReportServer srv;
//   srv.AgregarDatosReporte("lblTitulo", "Recibo");
//   srv.ShowReportRS(200, rs, true);
//
// El número elige la definición de la tabla Reportes, que nombra el diseño de RPT, las
// imágenes, la impresora y el papel. Las llamadas de mostrar, imprimir y exportar devuelven si
// se mostró, imprimió o escribió algo (un trabajo desatendido no adjunta un archivo que no se
// escribió).
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class rptReporte;
struct PedidoReporte;

class clsReportServer {
public:
    clsReportServer();
    ~clsReportServer();
    clsReportServer(const clsReportServer&) = delete;
    clsReportServer& operator=(const clsReportServer&) = delete;

    /// Valor para toda etiqueta y campo con ese nombre; Null = texto vacío; repetir reemplaza.
    void AgregarDatosReporte(const QString& NombreControl, const QVariant& Valor);
    /// Valor para "[strnombre]" de la consulta guardada (ShowReport). Repetir el nombre lanza.
    void AgregarParametro(const QString& strnombre, const QString& STRVALOR);
    /// Control a ocultar: toda etiqueta y campo con ese nombre (sin distinguir mayúsculas) queda sin
    /// imprimir en lo que se muestre, imprima o exporte después (OcultarControles, al cargar el
    /// diseño). El valor se guarda y no se lee. Repetir el nombre lanza.
    void AgregarControlaOcultar(const QString& strnombre, const QString& STRVALOR);

    bool ShowReport(int CodigoReporte, bool MostrarSinDatos = false);
    bool ShowReportRS(int CodigoReporte, Recordset rs, bool blnPreview, int intNroCopias = 1, bool sinBase = false,
                      const QString& Emails = QString(), QString* NroCelular = nullptr);
    bool ShowReportSQL(int CodigoReporte, const QString& SQL, bool MostrarSinDatos = false,
                       const QVariantList& valores = {});
    bool ExportReport(int CodigoReporte, Recordset rs, const QString& strTipo, const QString& strarchivo);
    static bool FileExists(const QString& sFullPath);

    /// Recordsets que algunos diseños imprimen aparte (saldos iniciales y cheques de los saldos a una
    /// fecha): se fijan antes de mostrar o exportar y el objeto reporte los recibe con esos nombres.
    Recordset rsDatos;
    Recordset rsCheques;

    /// Envía un correo con los datos SMTP de la empresa (el envío lo hace el módulo de correo).
    void Enviar_Mail(QString& Destino, QString& Asunto, QString& Mensaje, QString& Adjunto);
    void oMail_EnvioCompleto();
    void oMail_Error(const QString& Descripcion, int NUMERO);

    // ---- internas (públicas para las pruebas)
    /// Carga el reporte en un objeto nuevo; nullptr si falta el diseño (ya avisado).
    std::shared_ptr<rptReporte> CrearReporte(int CodigoReporte, bool sinBase);
    /// La consulta guardada con los "[nombre]" grabados convertidos en parámetros ligados.
    std::pair<QString, QVariantList> ArmarSQL() const;
    static std::pair<QString, QVariantList> ArmarSQL(const QString& sql,
                                                     const std::vector<std::pair<QString, QString>>& parametros);
    void CargarValoresComponentes(rptReporte& r) const;
    /// Oculta los controles de AgregarControlaOcultar; la carga lo hace después de los valores.
    void OcultarControles(rptReporte& r) const;
    static void DraftAllControls(rptReporte& r, const QString& fuente);
    /// El objeto reporte de la última carga (vacío después de cada llamada).
    std::shared_ptr<rptReporte> Reporte() const { return rpt_; }

private:
    PedidoReporte Pedido(const QString& llamada, int numero) const;
    QString TagReporte() const;
    void Liberar();

    std::vector<std::pair<QString, QString>> parametros_;
    std::vector<std::pair<QString, QVariant>> valores_;
    std::vector<std::pair<QString, QString>> ocultar_;
    Recordset definicion_;
    int impresoraGuardada_ = 0;
    std::shared_ptr<rptReporte> rpt_;
};
