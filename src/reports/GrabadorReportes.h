#pragma once
// Suplente del servidor de reportes para las pruebas de los módulos: mientras está instalado,
// cada pedido de mostrar, imprimir o exportar queda anotado (número, valores con nombre,
// parámetros, filas, tipo y archivo de exportación) y no se arma ninguna página.
//
//   GrabadorReportes::Guardia g;                 // instala uno nuevo
//   ... el módulo imprime ...
//   EXPECT_EQ(g->Pedidos.at(0).Numero, 200);
//   EXPECT_EQ(g->Pedidos.at(0).Valor("lblTitulo").toString(), "Recibo");
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct PedidoReporte {
    QString Llamada;        // "ShowReport", "ShowReportSQL", "ShowReportRS", "ExportReport"
    int Numero = 0;
    std::vector<std::pair<QString, QVariant>> Valores;     // AgregarDatosReporte, en orden
    std::vector<std::pair<QString, QString>> Parametros;   // AgregarParametro, en orden
    QStringList Ocultar;                                   // AgregarControlaOcultar
    QString SQL;            // la consulta de ShowReportSQL
    Recordset Filas;        // copia de los datos del llamador (ShowReportRS, ExportReport)
    Recordset Datos;        // copias de rsDatos y rsCheques del servidor, si los tenía
    Recordset Cheques;
    bool Preview = false;
    bool MostrarSinDatos = false;
    int Copias = 1;
    bool SinBase = false;
    QString Emails;
    QString Celular;
    QString Tipo;           // ExportReport
    QString Archivo;        // ExportReport

    /// Valor grabado con ese nombre (sin distinguir mayúsculas).
    std::optional<QVariant> Valor(const QString& nombre) const;
};

class GrabadorReportes {
public:
    std::vector<PedidoReporte> Pedidos;
    /// Lo que contestan los pedidos (si se imprimió o se escribió algo).
    bool Resultado = true;

    static std::shared_ptr<GrabadorReportes> Actual();
    static void Instalar(std::shared_ptr<GrabadorReportes> g);   // nullptr = servidor real

    /// Instala un grabador nuevo y lo quita al salir del alcance.
    class Guardia {
    public:
        Guardia() : g_(std::make_shared<GrabadorReportes>()) { Instalar(g_); }
        ~Guardia() { Instalar(nullptr); }
        GrabadorReportes* operator->() const { return g_.get(); }
        GrabadorReportes& operator*() const { return *g_; }
    private:
        std::shared_ptr<GrabadorReportes> g_;
    };
};
