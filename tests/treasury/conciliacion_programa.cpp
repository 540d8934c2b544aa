// La conciliación bancaria en el programa que arranca el usuario, sobre la empresa de demostración:
// el ítem de Tesorería › Procesos habilitado, la ventana abierta desde él, las dos palabras de la
// caja de comandos registradas con su ítem y "Conciliar Planilla" con un extracto .xlsx del banco.
#include "EntornoPrueba.h"
#include "LibroXlsxPrueba.h"
#include "ProgramaPrueba.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXlsx.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaConciliacion, ElItemAbreLaVentanaYLasPalabrasEstanRegistradas) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuConciliacionBancaria"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuConciliacionBancaria 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuConciliacionBancaria FrmConciliacionBanco")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("palabra CONCILIACION_CAJA mnuConciliacionBancaria"));
    EXPECT_TRUE(s.Tiene("palabra CONCILIACION_FLUJO mnuConciliacionBancaria"));
}

TEST(ProgramaConciliacion, ConciliarPlanillaEscribeLosResultadosEnElLibroDelBanco) {
    // El extracto de cheques del BANCO NACION: un título, los cheques 10000011 y 10000013 que la
    // demostración tiene pendientes (el importe del segundo, un texto en la forma local), uno que no
    // está y una segunda hoja con el saldo.
    QTemporaryDir dir;
    const QString extracto = dir.path() + "/extracto.xlsx";
    {
        GrillaPlanilla libro;
        const int h = libro.AgregarHoja(QStringLiteral("Cheques"));
        libro.Escribir(h, 0, 1, QStringLiteral("Importe"));
        libro.Escribir(h, 0, 2, QStringLiteral("Cheque"));
        libro.Letra(h, 0, 1, true);
        libro.AnchoColumna(h, 3, 30);
        const char* filas[][3] = {{"-1500000", "10000011", "DEBITO CHEQUE"}, {"-170.815,00", "10000013", "DEBITO CHEQUE"}, {"-999", "10009999", "DEBITO CHEQUE"}};
        for (int f = 0; f < 3; ++f) {
            if (f == 1) libro.Escribir(h, f + 1, 1, QString::fromLatin1(filas[f][0]));
            else libro.EscribirNumero(h, f + 1, 1, QString::fromLatin1(filas[f][0]));
            libro.Escribir(h, f + 1, 2, QString::fromLatin1(filas[f][1]));
            libro.Escribir(h, f + 1, 3, QString::fromLatin1(filas[f][2]));
        }
        const int r = libro.AgregarHoja(QStringLiteral("Saldo"));
        libro.Escribir(r, 0, 0, QStringLiteral("SALDO AL 30/11/2026"));
        libro.Guardar(extracto);
    }
    const QString pedido = "mnuConciliacionBancaria>?archivo=" + extracto + ">?mensaje=6>?entrada=CH>CmdData(5)";
    const Sonda s = CorrerPrograma(dir.path(), {pedido});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + pedido + " FrmConciliacionBanco")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje Proceso Realizado").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("La fila 1 del extracto tiene un importe o una fecha que no se pueden leer").size(), 1) << todo;
    const QString copia = dir.path() + "/extracto_Conciliado.xlsx";
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(copia), (HojaLeida{{"", "Importe", "Cheque"},
                                                                     {"", "-1500000", "10000011", "DEBITO CHEQUE", "VALOR ENCONTRADO"},
                                                                     {"", "-170.815,00", "10000013", "DEBITO CHEQUE", "VALOR ENCONTRADO"},
                                                                     {"", "-999", "10009999", "DEBITO CHEQUE", "VALOR NO ENCONTRADO"}}));
    EXPECT_EQ(HojasLibroXlsx(copia), (QStringList{"Cheques", "Saldo"}));
    EXPECT_EQ(ParteLibroXlsx(copia, QStringLiteral("xl/styles.xml")), ParteLibroXlsx(extracto, QStringLiteral("xl/styles.xml")));
}

} // namespace
