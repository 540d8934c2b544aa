#pragma once
// El texto exportado (TXT) de un impreso pedido: el pedido que anotó el grabador de reportes (número,
// campos del encabezado, filas, saldos iniciales y cheques) se vuelve a pedir al servidor real como
// exportación, y se compara renglón a renglón con el texto esperado escrito a mano.
#include "ReportesPrueba.h"
#include "ExportadoPrueba.h"
#include "reports/GrabadorReportes.h"

inline QStringList TextoExportado(const PedidoReporte& p, const QString& carpeta) {
    return ExportadoTxt(carpeta, p.Numero, p.Filas, p.Valores, [&p](clsReportServer& srv) {
        srv.rsDatos = p.Datos;
        srv.rsCheques = p.Cheques;
    });
}
