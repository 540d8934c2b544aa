#pragma once
// El texto de un impreso exportado a "TXT" (un renglón por línea, sin la marca de orden de bytes ni
// los retornos de carro), para compararlo con su texto esperado.
//
//   EXPECT_EQ(ExportadoTxt(carpeta(), 166, filas, {{"FLDSeccion", "TESORERIA"}}),
//             PruebaReportes::TextoEsperado("el esperado/166.txt"));
//
// `preparar` da al servidor lo que no son campos ni filas (rsDatos, rsCheques) antes de exportar.
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

inline QStringList ExportadoTxt(const QString& carpeta, int numero, Recordset filas,
                                const std::vector<std::pair<QString, QVariant>>& campos,
                                const std::function<void(clsReportServer&)>& preparar = {}) {
    const QString archivo = QDir(carpeta).filePath(QString::number(numero) + QStringLiteral(".txt"));
    clsReportServer srv;
    for (const auto& [nombre, valor] : campos) srv.AgregarDatosReporte(nombre, valor);
    if (preparar) preparar(srv);
    EXPECT_TRUE(srv.ExportReport(numero, std::move(filas), QStringLiteral("TXT"), archivo));
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// El texto exportado de un diseño con una fila de las columnas dadas contiene cada texto esperado.
inline void DisenoMuestraCampos(const QString& carpeta, int numero, Recordset fila, const QStringList& esperados) {
    SCOPED_TRACE(numero);
    const QString texto = ExportadoTxt(carpeta, numero, std::move(fila), {}).join(QLatin1Char('\n'));
    for (const QString& e : esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
}
