#pragma once
// Los diseños de RPT/ armados por la lista común (reports/DisenoLista.h): cada archivo debe ser
// exactamente lo que arma su descripción. Con ERP_ESCRIBIR_DISENOS=1 la prueba reescribe los archivos
// en lugar de compararlos (para cambiar un diseño se cambia su descripción y se corre la prueba así).
//
//   TEST(DisenosAlgo, CadaArchivoDeRPTEsElQueArmaSuDescripcion) { ComprobarDisenosLista({{245, Diseno245()}}); }
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

inline void ComprobarDisenosLista(const std::vector<std::pair<int, Reportes::Lista>>& disenos) {
    const bool escribir = qEnvironmentVariableIsSet("ERP_ESCRIBIR_DISENOS");
    for (const auto& [numero, lista] : disenos) {
        const QString ruta = QStringLiteral(ERP_FUENTES "/RPT/%1.rpx").arg(numero);
        const QByteArray armado = lista.Xml();
        QFile f(ruta);
        if (escribir) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
            f.write(armado);
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        EXPECT_EQ(f.readAll(), armado) << "RPT/" << numero << ".rpx no es el que arma su descripción";
        EXPECT_EQ(Reportes::Diseno::Cargar(ruta).Nombre, lista.titulo);
    }
}
