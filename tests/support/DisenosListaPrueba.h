#pragma once
// Los diseños de RPT/ armados por la lista común (reports/DisenoLista.h): cada archivo debe ser
// exactamente lo que arma su descripción. Con ERP_ESCRIBIR_DISENOS=1 la prueba reescribe los archivos
// en lugar de compararlos (para cambiar un diseño se cambia su descripción y se corre la prueba así).
//
//   TEST(DisenosAlgo, CadaArchivoDeRPTEsElQueArmaSuDescripcion) { ComprobarDisenosLista({{245, Diseno245()}}); }
//
// Un diseño que se retoca después de armarlo (una rutina, un renglón de más) se compara por su XML
// con ComprobarDisenos.
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Un diseño ya armado: su número, el XML (el de la lista o el retocado después) y el título que
// debe leerse del archivo (vacío: basta con que el programa lo lea).
struct DisenoArmado {
    int numero;
    QByteArray xml;
    QString titulo;
};

inline void ComprobarDisenos(const std::vector<DisenoArmado>& disenos) {
    const bool escribir = qEnvironmentVariableIsSet("ERP_ESCRIBIR_DISENOS");
    for (const auto& [numero, armado, titulo] : disenos) {
        const QString ruta = QStringLiteral(ERP_FUENTES "/RPT/%1.rpx").arg(numero);
        QFile f(ruta);
        if (escribir) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
            f.write(armado);
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        EXPECT_EQ(f.readAll(), armado) << "RPT/" << numero << ".rpx no es el que arma su descripción";
        // Y el programa lo lee.
        if (titulo.isEmpty()) EXPECT_NO_THROW(Reportes::Diseno::Cargar(ruta)) << numero;
        else EXPECT_EQ(Reportes::Diseno::Cargar(ruta).Nombre, titulo);
    }
}

inline void ComprobarDisenosLista(const std::vector<std::pair<int, Reportes::Lista>>& disenos) {
    std::vector<DisenoArmado> armados;
    for (const auto& [numero, lista] : disenos) armados.push_back({numero, lista.Xml(), lista.titulo});
    ComprobarDisenos(armados);
}
