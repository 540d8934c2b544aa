// El cruce del extracto del banco con los renglones de la conciliación: la regla sola (tabla de
// casos), la lectura de libros .xls y .xlsx chicos escritos por la prueba, y extractos alterados al
// azar (con semilla) que nunca hacen caer nada: o se cruzan o se rechazan sin marcar nada.
#include "closing/ConciliacionPlanilla.h"
#include "PlanillaXlsPrueba.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXlsx.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

Importe ImporteCruce(const char* t) { return Importe::DesdeTexto(QLatin1String(t)); }

const std::vector<ConciliacionPlanilla::Renglon> RenglonesCruce{
    {"05/03/2024", "NOTA", "12345678", ImporteCruce("0"), ImporteCruce("1500")},             // 0 cheque
    {"05/03/2024", "NOTA", "555", ImporteCruce("0"), ImporteCruce("80")},                    // 1 cheque corto
    {"06/03/2024", "10-Transferencia Perez SA", "", ImporteCruce("1500"), ImporteCruce("0")},  // 2 transferencia que entra
    {"06/03/2024", "10-Transferencia Perez SA", "", ImporteCruce("0"), ImporteCruce("1500")},  // 3 transferencia que sale
    {"07/03/2024", "11-GOMEZ ANA", "", ImporteCruce("200"), ImporteCruce("0")},              // 4
};

TEST(CruceExtracto, LaReglaDeCadaClaseDeExtracto) {
    struct Caso {
        const char* nombre;
        ConciliacionPlanilla::Clase clase;
        QList<QStringList> extracto;
        std::vector<int> encontrados;
        std::map<int, QString> textos;
        int invalida = 0;
    } casos[] = {
        {"cheque largo por sus últimos 8", ConciliacionPlanilla::Clase::Cheques, {{"", "1500", "  0012345678 "}}, {0}, {{0, ConciliacionPlanilla::Encontrado}}},
        {"cheque corto entero, importe sin signo", ConciliacionPlanilla::Clase::Cheques, {{"", "-80", "555"}}, {1}, {{0, ConciliacionPlanilla::Encontrado}}},
        {"cheque con otro importe", ConciliacionPlanilla::Clase::Cheques, {{"", "81", "555"}}, {}, {{0, ConciliacionPlanilla::NoEncontrado}}},
        {"un renglón se encuentra una vez", ConciliacionPlanilla::Clase::Cheques, {{"", "1500", "12345678"}, {"", "1500", "12345678"}}, {0},
         {{0, ConciliacionPlanilla::Encontrado}, {1, ConciliacionPlanilla::NoEncontrado}}},
        {"importe vacío después de una fila procesada: sin resultado", ConciliacionPlanilla::Clase::Cheques, {{"", "80", "555"}, {"", "", "12345678"}}, {1},
         {{0, ConciliacionPlanilla::Encontrado}}},
        {"termina en la primera fila sin número", ConciliacionPlanilla::Clase::Cheques, {{"", "80", ""}, {"", "1500", "12345678"}}, {}, {}},
        {"negativo: se compara el Haber", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "-1500", "", "", "transferencia"}}, {3}, {{0, ConciliacionPlanilla::Encontrado}}},
        {"positivo: se compara el Debe", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1500.00", "", "", "TRANSFERENCIA PEREZ"}}, {2},
         {{0, ConciliacionPlanilla::Encontrado}}},
        {"referencia cortada en 11", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1500", "", "", "TransferencXYZ"}}, {2}, {{0, ConciliacionPlanilla::Encontrado}}},
        {"la fecha tiene que ser igual", ConciliacionPlanilla::Clase::Transferencias, {{"07/03/2024", "1500", "", "", "PEREZ"}}, {}, {{0, ConciliacionPlanilla::NoEncontrado}}},
        {"fecha e importe de la fila anterior", ConciliacionPlanilla::Clase::Transferencias,
         {{"07/03/2024", "200", "", "", "GOMEZ"}, {"", "", "", "", "X"}, {"", "200", "", "", "gomez ana"}}, {4},
         {{0, ConciliacionPlanilla::Encontrado}, {2, ConciliacionPlanilla::NoEncontrado}}},
        {"título en el importe", ConciliacionPlanilla::Clase::Cheques, {{"Fecha", "Importe", "Cheque"}, {"", "80", "555"}}, {}, {}, 1},
        {"fecha imposible", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1", "", "", "A"}, {"31/02/2024", "1", "", "", "A"}}, {}, {}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(c.extracto, RenglonesCruce, c.clase);
        EXPECT_EQ(r.filaInvalida, c.invalida);
        EXPECT_EQ(r.encontrados, c.encontrados);
        EXPECT_EQ(r.textos, c.textos);
    }
    EXPECT_EQ(ConciliacionPlanilla::MensajeFilaInvalida(3), QStringLiteral("La fila 3 del extracto tiene un importe o una fecha inválida"));
    EXPECT_EQ(ConciliacionPlanilla::NombreCopia(QStringLiteral("/tmp/a/extracto.marzo.xls")), QStringLiteral("/tmp/a/extracto.marzo_Conciliado.xlsx"));
}

// Los dos extractos de las pruebas: cheques en .xls, transferencias en .xlsx.
const QList<QVariantList> ChequesXls{{QVariant(), 1500.0, QStringLiteral("0012345678")}, {QVariant(), 80, QStringLiteral("555")}};

void EscribirTransferenciasXlsx(const QString& ruta) {
    GrillaPlanilla libro;
    const int h = libro.AgregarHoja(QStringLiteral("Extracto"));
    libro.Escribir(h, 0, 0, QStringLiteral("06/03/2024"));
    libro.EscribirNumero(h, 0, 1, QStringLiteral("-1500"));
    libro.Escribir(h, 0, 4, QStringLiteral("TRANSFERENCIA PEREZ"));
    libro.Escribir(h, 1, 0, QStringLiteral("07/03/2024"));
    libro.EscribirNumero(h, 1, 1, QStringLiteral("999"));
    libro.Escribir(h, 1, 4, QStringLiteral("NADIE"));
    libro.Guardar(ruta);
}

TEST(CruceExtracto, LeeLosLibrosXlsYXlsx) {
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("cheques.xls")), xlsx = dir.filePath(QStringLiteral("transf.xlsx"));
    EscribirXlsPrueba(xls, ChequesXls);
    EscribirTransferenciasXlsx(xlsx);
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(xls), (QList<QStringList>{{"", "1500", "0012345678"}, {"", "80", "555"}}));
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(xlsx), (QList<QStringList>{{"06/03/2024", "-1500", "", "", "TRANSFERENCIA PEREZ"}, {"07/03/2024", "999", "", "", "NADIE"}}));
    // La copia: el resultado en la quinta columna.
    const QList<QStringList> filas = ConciliacionPlanilla::LeerExtracto(xlsx);
    const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, ConciliacionPlanilla::Clase::Transferencias);
    ConciliacionPlanilla::GuardarCopia(filas, r, ConciliacionPlanilla::NombreCopia(xlsx));
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(dir.filePath(QStringLiteral("transf_Conciliado.xlsx"))),
              (QList<QStringList>{{"06/03/2024", "-1500", "", "", "VALOR ENCONTRADO"}, {"07/03/2024", "999", "", "", "VALOR NO ENCONTRADO"}}));
    // Un libro que no es libro: el mensaje del lector.
    QFile basura(dir.filePath(QStringLiteral("basura.xlsx")));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("PK\x03\x04 no es un zip");
    basura.close();
    EXPECT_THROW(ConciliacionPlanilla::LeerExtracto(basura.fileName()), ErrorXls);
    EXPECT_THROW(ConciliacionPlanilla::LeerExtracto(dir.filePath(QStringLiteral("no-esta.xls"))), ErrorXls);
}

TEST(CruceExtracto, ExtractosAlteradosNuncaHacenCaerNada) {
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("c.xls")), xlsx = dir.filePath(QStringLiteral("t.xlsx"));
    EscribirXlsPrueba(xls, ChequesXls);
    EscribirTransferenciasXlsx(xlsx);
    QRandomGenerator azar(20241214);
    const QStringList raros{"abc", "31/02/2024", "1e999", "--5", "", "99/99/9999", "1,2,3", "\t"};
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        const bool cheques = vuelta % 2 == 0;
        QList<QStringList> filas = ConciliacionPlanilla::LeerExtracto(cheques ? xls : xlsx);
        switch (azar.bounded(4)) {
        case 0: filas = filas.mid(0, int(azar.bounded(filas.size() + 1))); break;                  // filas cortadas
        case 1: filas[int(azar.bounded(filas.size()))][1] = raros.at(int(azar.bounded(raros.size()))); break;   // importe
        case 2: filas[int(azar.bounded(filas.size()))][0] = raros.at(int(azar.bounded(raros.size()))); break;   // fecha
        default: filas.clear(); break;                                                               // hoja vacía
        }
        const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, cheques ? ConciliacionPlanilla::Clase::Cheques : ConciliacionPlanilla::Clase::Transferencias);
        if (!r.Valido()) {
            EXPECT_TRUE(r.encontrados.empty());
            EXPECT_GE(r.filaInvalida, 1);
            EXPECT_LE(r.filaInvalida, filas.size());
        }
    }
    // Bytes al azar: el lector lo rechaza con su mensaje.
    for (int vuelta = 0; vuelta < 30; ++vuelta) {
        const QString ruta = dir.filePath(QStringLiteral("azar%1.%2").arg(vuelta).arg(vuelta % 2 ? QStringLiteral("xls") : QStringLiteral("xlsx")));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(int(azar.bounded(1, 2000)), '\0');
        for (char& b : bytes) b = char(azar.bounded(256));
        if (vuelta % 3 == 0) bytes.replace(0, 2, "PK");
        f.write(bytes);
        f.close();
        try {
            const QList<QStringList> filas = ConciliacionPlanilla::LeerExtracto(ruta);
            (void)ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, ConciliacionPlanilla::Clase::Cheques);
        } catch (const ErrorXls& e) {
            EXPECT_FALSE(e.Mensaje().isEmpty());
        }
    }
}

} // namespace
