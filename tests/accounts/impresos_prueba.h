#pragma once
// El texto exportado (TXT) de un impreso pedido: el pedido que anotó el grabador de reportes (número,
// campos del encabezado, filas, saldos iniciales y cheques) se vuelve a pedir al servidor real como
// exportación, y se compara renglón a renglón con el texto esperado escrito a mano.
#include "ReportesPrueba.h"
#include "reports/GrabadorReportes.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>

inline QStringList TextoExportado(const PedidoReporte& p, const QString& carpeta) {
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("%1.txt").arg(p.Numero));
    clsReportServer srv;
    for (const auto& [nombre, valor] : p.Valores) srv.AgregarDatosReporte(nombre, valor);
    srv.rsDatos = p.Datos;
    srv.rsCheques = p.Cheques;
    EXPECT_TRUE(srv.ExportReport(p.Numero, p.Filas, QStringLiteral("TXT"), archivo));
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
